#pragma once
// Searches over the drives: the generic walk of drives C to Z with its Stop
// window at the right end of the status line (the user points at it to
// stop), the drawing search that lists the program's drawings with size
// and date, and the disk-space distribution drawing of one drive's
// top-level folders. User-interface thread only: the walks keep the
// program alive by dispatching messages as they go.

#include <cstdint>  // int32_t, int64_t
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "framework/wbase.h"               // Twindow

class TCalque;
class Tstatic;
class TListBox;
#include "model/file_names.h"  // T_String_Sorted_path, the found files
#include "view/numeros_des_commandes.h"  // kCmd...

// The Stop window: cyan, green once pointed at, red when the walk stops.
class t_window_stop : public Twindow {
 public:
  explicit t_window_stop(TWinbase* owner);
  bool warning = false;
  bool stopping = false;
  std::string GetClassName() override { return "k_corva_stop"; }
  DWORD Getstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Sets the flags when the pointer lies over the window's client area.
  void Surveiller();
};

// The walk shared by the searches: every file whose name contains the text
// sought (in any letter case) and is not empty, on drives C to Z.
class TParcours_des_disques {
 public:
  explicit TParcours_des_disques(const std::string& extension) : extent_to_find(extension) {}
  virtual ~TParcours_des_disques() = default;

  std::string extent_to_find;
  std::int32_t int_nombre_de_dossier = 0;
  std::int32_t int_nb_fichier_trouver = 0;
  std::int32_t int_nb_dossier_trouver = 0;
  std::int32_t before_max_dossier = 0;
  std::vector<std::unique_ptr<T_String_Sorted_path>> une_string_liste;
  t_window_stop* bouton_stop = nullptr;  // not owned
  HWND fenetre_a_servir = nullptr;       // one of its messages is dispatched per entry

  void reset_position();
  // Every drive from c to z; the folder counts stored per drive unless stopped.
  void Parcourir_les_disques();
  void Chercher_dans_repertoire(const std::string& dossier, std::int32_t profondeur, std::int64_t& total);
  bool Arret() const { return bouton_stop != nullptr && bouton_stop->stopping; }
  // Sorts the found files by their short names.
  void Trier();

 private:
  std::vector<std::pair<std::uint64_t, std::uint64_t>> vus_;  // folders walked, against link loops
  bool deja_vu(const std::string& dossier);
};

// The searching dialog "Rechercher des fichiers" (resource string 1661):
// the walk runs in its set-up, then it lists the files found.
class dial_generic_found : public Tdialog_with_owner_liste_dialog {
 public:
  // `ressource`: the dialog template ("D_FOUND_FILE", string 1661; the
  // image search's "D_FOUND_IMAGES", string 1699).
  dial_generic_found(TWinbase* owner, const std::string& extension, const char* ressource = "D_FOUND_FILE");
  ~dial_generic_found() override;

  TListBox* listbox = nullptr;  // 101
  TParcours_des_disques parcours;
  std::unique_ptr<t_window_stop> bouton_stop_;  // shown during the walk
  // The tool palette hidden while the search dialog is up, shown again as
  // it goes; nil when it was not showing.
  HWND palette_cachee_ = nullptr;

  void Setupwindow() override;
};

class Tdial_recher_mes_zadi : public dial_generic_found {
 public:
  explicit Tdial_recher_mes_zadi(TWinbase* owner);
  Tstatic* static_nombre_de_fichier = nullptr;  // 200
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
};

// The size text of a found file: "2 Kio", "1 023Octets".
std::string Texte_de_taille_trouvee(std::int64_t octets);
// The drawing window's command: the question 8341, then the dialog.
void Rechercher_mes_zadi(TWinbase* fenetre);

// The disk-space distribution of a drive drawn into the layer: one bar per
// top-level folder (2000 twips for the largest), its text line, and two
// total lines.
void Afficher_la_distribution_de_l_espace_disque(char lettre, TCalque& calque);
// The drawing window's command: the disk chooser, the question 8341, the
// drawing, its undo step "L'espace disque".
void Distribuer_lespace_disque(TWinbase* fenetre);

