#pragma once
// The exported-file finder: the documents and images the usage log names,
// one 48-pixel owner-drawn row per file with its thumbnail, filtered,
// sorted, previewed, opened with an outside program or inserted into the
// drawing. Four variants of one class: every day's log for "Importer" /
// "Exporter" lines, for pixelised images, for published files, and today's
// window, which shows one day at a time and follows the log live (the usage
// log's hook posts it command kCmdActualiserAujourdhui after each line).
//
// The rows' thumbnails come from a cache shared by every finder window for
// the whole run (Miniatures_52_x_40); a JPEG that failed to decode is noted
// in Exceptions_du_jour and never decoded again during the run.
// User-interface thread only.

#include <cstdint>  // int32_t
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "files/d_tracelog.h"               // TException_relever_aujourd_hui
#include "foundation/u_date.h"              // T_DATE
#include "framework/owner_list_dialogs.h"   // Tancestor_of_owner_liste_dialog
#include "model/file_names.h"               // T_nom_date
#include "model/u_object.h"                 // metalist
#include "view/wpreview.h"                  // Tpreview_filename
#include "view/numeros_des_commandes.h"  // kCmd...

class TListBox;
class Tstatic;
class Tbutton;
class tcol_plan;
class TBitmap;

// The command today's window is posted when the log wrote a line.

// Filter kinds (menu ids) and their settings.
inline constexpr std::int32_t kFiltreAucun = 499;
inline constexpr std::int32_t kFiltreRezuzarisSeulement = 507;
inline constexpr std::int32_t kFiltreRetirerIllisibles = 508;
// True when a record of that lower-case extension is kept by the filter.
bool Passe_le_filtre(const std::string& extension, std::int32_t genre);
// Destroys the filter menu with the item pictures it holds.
void Detruire_le_menu_genre_de_fichier(HMENU menu);

enum t_trier : std::int32_t { ttrier_date = 0, ttrier_nom = 1, ttrier_extension = 2, ttrier_repertoire = 3 };

// The day after and before (month table, year changes).
T_DATE Jour_suivant(T_DATE d);
T_DATE Jour_precedent(T_DATE d);

class TDialogue_Found_Exported_File : public Tancestor_of_owner_liste_dialog {
 public:
  explicit TDialogue_Found_Exported_File(TWinbase* owner);
  ~TDialogue_Found_Exported_File() override;

  TListBox* une_list_file_exported = nullptr;               // 100
  Tstatic* un_static_nombre_de_fichier = nullptr;           // 200
  Tbutton* un_bouton_ouvrir_un_fichier = nullptr;           // 300
  Tstatic* un_static_ouvrir_ce_fichier = nullptr;           // 301
  Tbutton* un_bouton_multiple_extension = nullptr;          // 700
  Tstatic* un_static_ouvrir_avec_multiple_extention = nullptr;  // 701
  Tstatic* un_static_propriete_tout_cours = nullptr;        // 501
  Tstatic* un_static_propriete_du_fichier = nullptr;        // 500
  std::int32_t global_le_nombre_de_fichier_decouvert = 0;
  T_DATE mon_jour{0, 0, 0, 0};
  metalist collection_des_noms_et_dates;  // T_nom_date, owned
  std::string la_date_afficher;
  std::string nom_complet_du_fichier;
  std::string pc_nom_de_ce_fichier_du_jour;
  std::mutex Dialogue_Found_Exported_File_Lock;  // one WebP decoding at a time

  // "Importer" here; the other variants their own keyword.
  virtual std::string Obtenir_le_nom_rechercher();
  // Whether a log line is read by this variant.
  virtual bool Admettre_la_ligne(const std::string& ligne);

  void Recherche(bool aujourd_hui);
  void Recherche_dans_ce_fichier(const std::string& chemin);
  void Sort_and_actualize_and_filter(std::int32_t tri);
  void Trier_les_fichiers(t_trier ordre);
  void Preview_miniature(const std::string& chemin);
  void Afficher_ce_fichier_avec_l_extention(const std::string& chemin, bool lancer);
  void Afficher_les_proprietes_de_ce_fichier(const std::string& chemin);
  void Affiche_le_nombre_occurance(const std::string& chemin);
  void Inserer_une_collection_de_plan_dans_le_document(std::unique_ptr<tcol_plan>& plan);
  void Affiche_le_menu_genre_de_fichier();
  // The filter menu as button 1001 and the right click show it (items
  // checked by the stored filter, the day items, the item pictures); the
  // caller tracks it and gives it to Detruire_le_menu_genre_de_fichier.
  HMENU Menu_genre_de_fichier();
  void Genre_rechercher_le_jour_pictures();
  bool Si_ce_jour_ci_il_n_y_en_a_des_pictures_bitmap();
  void Show_chaine_of_size_information(std::int32_t nombre, std::int64_t debut);

  // Rows and thumbnails.
  void Parcourir_la_collection_d_image();
  bool Preparer_pour_52_x_40(T_nom_date* fiche);
  void Realiser_des_miniatures();

  // The records of the rows, top first.
  std::vector<T_nom_date*> Lignes();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

 protected:
  // Hourglass, buttons hidden, the log files read one after the other.
  void Balayer_tous_les_journaux();
  void Selection();
  void Ouvrir_ou_inserer();
  void Caracteristique_du_bitmap(const std::string& chemin, TBitmap& image);
  void Montrer(std::int32_t id, bool montrer);
};

class TDialogue_Found_Pixelisated : public TDialogue_Found_Exported_File {
 public:
  using TDialogue_Found_Exported_File::TDialogue_Found_Exported_File;
  std::string Obtenir_le_nom_rechercher() override { return "Pixelisée"; }
  bool Admettre_la_ligne(const std::string& ligne) override;
};

class TDialogue_Found_Publish_files : public TDialogue_Found_Exported_File {
 public:
  using TDialogue_Found_Exported_File::TDialogue_Found_Exported_File;
  std::string Obtenir_le_nom_rechercher() override { return "Publication"; }
  bool Admettre_la_ligne(const std::string& ligne) override;
};

class TDialogue_Found_Exported_File_Today : public TDialogue_Found_Exported_File {
 public:
  explicit TDialogue_Found_Exported_File_Today(TWinbase* owner);
  ~TDialogue_Found_Exported_File_Today() override;

  std::string la_denomination_de_ce_dialogue;
  TRect rect_help{0, 0, 0, 0};

  // Reads today's log again and rebuilds the list (the caption is kept).
  void Actualiser_la_liste();
  void Indiquer_ce_jour();
  void Afficher_le_logarythme_du_jour();
  void Fermeture();

  bool Admettre_la_ligne(const std::string&) override { return true; }
  std::string GetClassName() override { return "Dial_Today"; }
  void Setupwindow() override;
  void wmclose(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void _Paint(HDC dc) override;

 private:
  bool ferme_ = false;
};

// Keeps a finder's object for as long as its window lives (the dialog
// procedure does not free modeless dialogs): the objects of the finders
// whose windows are gone are freed when the next one is kept. Returns d.
TDialogue_Found_Exported_File* Garder_le_finder(TDialogue_Found_Exported_File* d);

// Today's window while it is open, else nullptr.
extern TDialogue_Found_Exported_File_Today* Dialogue_Found_Exported_File_Today;

// The thumbnails made this run (one per path, compared without regard to
// case) and the JPEG files that failed to decode, shared by every finder.
extern std::vector<std::unique_ptr<Tpreview_filename>> Miniatures_52_x_40;
extern TException_relever_aujourd_hui Exceptions_du_jour;
// JPEG decodings the finders attempted this run (for the tests).
extern std::int32_t Nombre_de_decodages_jpeg;
// Adds the cache entry of a path from a picture loaded from it.
void initialiser_pour_52_x_40(const std::string& chemin, TBitmap& image);
// Paints the cached thumbnail of the path at the row's top; false when none.
bool Obtenir_une_image(HDC dc, std::int32_t haut, const std::string& chemin);
