#pragma once
// The usage analysis dialog "Analyser les traces logiques": every day file of
// the usage log read at once; the number of day files, the first and last
// day, the total usage time, the drawings read, and the distinct files still
// present that the log names as written drawings or as exported images of a
// kind. A chosen file is previewed in a large picture button, its size
// shown, and it can be opened, copied to the clipboard or shown in the file
// manager; "Statistiques..." opens the start-count table.
// Modal, user-interface thread only.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "framework/cadre_button.h"       // TCadre_button
#include "framework/wcontrol.h"
#include "model/u_object.h"                // metalist, node
#include "view/numeros_des_commandes.h"  // kCmd...

class TDisque_window;
class TListBox;
class Tedit;
class Tcheckbox;

enum Ttype_ato_jpeg : std::int32_t {
  TTYPE_Ato = 0, TTYPE_All = 1, TTYPE_JPG = 2, TTYPE_BMP = 3, TTYPE_PNG = 4, TTYPE_GIF = 5, TTYPE_TGA = 6
};

// One file found.
class Trecord_nom_de_fichier : public node {
 public:
  explicit Trecord_nom_de_fichier(const std::string& nom) : nom_du_fichier(nom) {}
  std::string nom_du_fichier;  // at most 1024 characters
  node* Clone() override { return new Trecord_nom_de_fichier(nom_du_fichier); }
};
// Paths ascending, byte order.
int Sort_by_filename(void* item1, void* item2);

// What a scan of every day file found.
struct TAnalyse_des_traces {
  std::int32_t fichiers_du_journal = 0;   // day files
  std::string premier_jour, dernier_jour;  // "dd/mm/yyyy" from the names
  std::int64_t secondes = 0;               // usage time, start to closing of one file
  std::int32_t lectures = 0;               // lines naming a drawing read
  std::vector<std::string> fichiers;       // distinct files present, sorted
};
// The scan. A line that does not read (a broken time, no path) is skipped;
// a file whose drive does not answer is left out without a prompt.
TAnalyse_des_traces Analyser_les_traces(Ttype_ato_jpeg genre);
// "12:5:3": hours, minutes, seconds without leading zeros.
std::string Duree_sans_zero(std::int64_t secondes);

// The preview: the picture or drawing of a file, scaled into the button.
// A framed button of the program, so that its control procedure paints it
// and routes its right button.
class Tbouton_visualisation : public TCadre_button {
 public:
  Tbouton_visualisation(TWinbase* owner, std::int32_t identifiant) : TCadre_button(owner, identifiant, 0) {}
  std::string nom_du_fichier_image;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
};
// Where a w x h picture goes in a Wc x Hc client: the rule of the preview.
RECT Place_de_l_image(std::int32_t w, std::int32_t h, std::int32_t Wc, std::int32_t Hc);

class TDialogue_analyse_des_traces_logiques : public Tdialog_with_owner_liste_dialog {
 public:
  explicit TDialogue_analyse_des_traces_logiques(TWinbase* owner);
  ~TDialogue_analyse_des_traces_logiques() override;

  Tedit* edit_Nombre_de_fichier = nullptr;                      // 1000
  Tedit* edit_Nombre_de_fichier_ouvert = nullptr;               // 1007
  Tedit* edit_Durer_cumuler_du_temps_d_utilisation = nullptr;   // 1001
  Tedit* edit_taille_du_fichier = nullptr;                      // 1005
  TListBox* ListBox_Nom_des_fichiers = nullptr;                 // 1002
  metalist collection_de_fichier;                               // Trecord_nom_de_fichier, list order
  Tbouton_visualisation* bouton_visualisation = nullptr;        // 1004
  Tcheckbox* check_box_valider_la_visualisation = nullptr;      // 1003
  Tedit* edit_date_de_debut = nullptr;                          // 1008
  Tedit* edit_date_de_fin = nullptr;                            // 1009
  Tedit* edit_nombre_de_lecture = nullptr;                      // 1010
  std::string pc_nom_du_fichier_courant;
  std::int32_t nombre_de_fichier_ouvert = 0;

  void Explorer_les_fichier(Ttype_ato_jpeg genre);
  void Copier_les_fichiers_dans_le_presse_papier();
  // The list as copied: one path a line, then "Soit n fichier(s)".
  std::string Texte_de_la_liste();
  void Ajustement_de_la_taille_du_dialogue();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

 private:
  void Ouvrir(const std::string& chemin);
  void Selection();
};

// The drawing window's command: the dialog (help 111 in help mode).
void Show_analyser_les_traces_logiques(TDisque_window& w);
