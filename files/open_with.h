#pragma once
// Opening a file in outside programs: the program's single entry
// (Ouvrir_avec_de_multiple_programme, installed into the framework's hook
// by installer_les_programmes_exterieurs), the command that opens the
// current drawing in a text program, and the open-with chooser
// "Editer cette image avec..." that lists the candidates of the extension
// (files/programmes_exterieurs.h) with their icons and names and starts
// the one the user picks.
//
// A program the desktop knows (a desktop entry, or a program found on the
// PATH) starts from its Exec line as an argument vector; the others start
// through the platform's command mapper, their file always one argument
// of its own. User-interface thread only.

#include <cstdint>  // int32_t, int64_t
#include <memory>
#include <string>
#include <vector>

#include "files/programmes_exterieurs.h"
#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "platform/base/types.h"           // HWND, HICON

class Tstatic;
class TListBox;
class TWinbase;

// One line of the chooser.
struct TNom_icone {
  TNom_icone(const std::string& un_nom, const std::string& une_commande, HICON une_icone);
  ~TNom_icone();
  TNom_icone(const TNom_icone&) = delete;
  TNom_icone& operator=(const TNom_icone&) = delete;

  char nom[101] = {};         // display name
  char lancement[1025] = {};  // the command that starts it
  HICON icone = nullptr;      // owned: destroyed with the line
  std::string candidat;       // the candidate text it was made of, letter case kept
};

class TD_Open_with : public Tdialog_with_owner_liste_dialog {
 public:
  // `liste` is borrowed: the chooser removes the candidates it does not show.
  TD_Open_with(TWinbase* owner, std::vector<std::string>& liste, const std::string& fichier, std::int32_t x,
               std::int32_t y);

  Tstatic* static_mon_nom_fichier = nullptr;  // 300
  Tstatic* Static_mon_nom_runable = nullptr;  // 400
  Tstatic* Static_resolution = nullptr;       // 120
  Tstatic* static_nom = nullptr;              // 600
  TListBox* list_exe_box = nullptr;           // 200
  std::vector<std::string>& ma_stringList;
  std::vector<std::string> ma_liste_de_filename;  // the candidates kept, as displayed
  std::vector<std::unique_ptr<TNom_icone>> ma_liste_de_nom_et_d_icone;
  std::string File_to_open_with;
  std::string Dir_where_the_file_is;  // with its trailing backslash
  std::int32_t hauteur_item = 0;
  std::int32_t x = -1, y = -1;
  std::int64_t refexion_time = 0;
  std::vector<TEntree_de_bureau> entrees;  // the desktop's entries, read at set-up

  // "Résolution  x  x  y = n Pixels Taille du fichier : ..."; empty when x
  // and y do not give a size.
  std::string Texte_de_resolution() const;
  // Removes repeated and unusable candidates; fills ma_liste_de_filename.
  void Rechercher_les_extensions();
  // Names, commands and icons of the kept candidates, sorted, and the items.
  void Lecture_des_icones();
  // The line a display text makes (the naming rules).
  std::unique_ptr<TNom_icone> Ligne_du_candidat(const std::string& candidat) const;
  // Starts the program of the line on the file; the launch name ("" when no
  // rule knew the command).
  std::string Lancer(const TNom_icone& ligne);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void Ok() override;
};

// Orders two lines by the file-name part of their names (ordinal).
int methode_de_trie(const TNom_icone& a, const TNom_icone& b);

// The entry: the candidates of the extension; with only the explorer
// counted, the registered program after a question; otherwise the chooser.
// True only when the chooser was closed with OK.
bool Ouvrir_avec_de_multiple_programme_et_choisir(HWND owner, const std::string& extension,
                                                  const std::string& fichier, std::int32_t x, std::int32_t y);
// The current drawing in a text program; 8902 when it was never saved.
void Ouvrir_avec_textpad(HWND fenetre, const std::string& nom_du_dessin);

// Puts the entry into the framework's Ouvrir_avec_de_multiple_programme and
// the drawing window's commands of this folder into its installed rows.
void installer_les_programmes_exterieurs();
