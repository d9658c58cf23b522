#pragma once
// The flow-chart button dialog `TButtonDialog` ("D_CHOOSE_BITMAP",
// "Choisir un bouton"), modeless, toggled by command 811: it reads the
// button library "bin\boutonato.ato" beside the program (a native drawing,
// one layer per family of buttons, each button a bitmap shape), shows the
// chosen family, inserts the button clicked into the active layer next to
// the selected connector line, draws connector arrows out of the selected
// button, recolours it and opens its editor. Open state: "Afficher
// l'Ordinogamme" in section "Attributs".
//
// The library is outside input like any opened drawing: a missing or
// refused file leaves the list empty and every action inert.

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/placer_composants.h"  // the arrow buttons
#include "framework/help_dialogs.h"     // Taidedlgwindow_mini
#include "model/gradient_editor.h"      // T_button_owner_rozo

class TBitmap;
class TCalque;
class TDisque_window;
class TListBox;
class Tcheckbox;
class Tforme_TBitMap;
class tcol_plan;

// Where the library is read: empty (the default) for the program's
// "bin\boutonato.ato"; a test names its own file here.
extern std::string fichier_des_boutons;
std::string Fichier_de_la_bibliotheque_des_boutons();

// Twips per preview pixel, both ways.
inline constexpr std::int32_t kTwipsParPixelDesBoutons = 30;

// Every pixel of the picture takes hue `teinte` (degrees) with its own
// lightness and saturation: a grey pixel stays grey.
void Recolorer_l_image(TBitmap& image, double teinte);

// The arrow of command 102..105 (down, left, up, right) out of the bitmap
// `e` into `calque`, selected alone; false (nothing added) for another id.
bool Ajouter_une_fleche_au_bouton(TCalque& calque, const Tforme_TBitMap& e, std::int32_t commande);

// Places the button `n` (the layer's last element) against the path `s`
// selected before the insertion: after its line going right, left, down or
// up. False when `s` is not a path.
bool Placer_le_bouton_contre(TForme* s, TForme& n);

class TVisu_bouton : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  Tforme_TBitMap* une_forme_bitmap_a_copier = nullptr;  // the button under the last right click

  void WMPaint(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
};

class TButtonDialog : public Taidedlgwindow_mini {
 public:
  explicit TButtonDialog(TWinbase* owner);
  ~TButtonDialog() override;

  TListBox* une_liste_de_calque = nullptr;            // 100
  TVisu_bouton* une_visualisation_des_bouton = nullptr;  // 101
  TFleche_button_right* une_fleche_right = nullptr;   // 104
  TFleche_button_left* une_fleche_left = nullptr;     // 103
  TFleche_button_upper* une_fleche_upper = nullptr;   // 105
  TFleche_button_lower* une_fleche_lower = nullptr;   // 102
  Tcheckbox* check_avec_des_fleches = nullptr;        // 300 (not read)
  bool load_ok = false;                               // the library was read
  std::unique_ptr<tcol_plan> une_col_bouton;          // the library

  std::string GetClassName() override { return "dial_placer_des_bouton"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;

  void Lecture_du_fichier();
  void Remplir_la_tree_liste();
  std::int32_t Get_list_index_actif();
  // The family shown, nil without a library or a choice.
  TCalque* Calque_montre();
  // The buttons 1234 and 1001 enabled when the selected element holds a
  // bitmap; the preview repainted.
  void Actualiser_le_bouton_colorisation();
  void Changer_de_couleur();
  // A click at (x, y) preview pixels: the button there inserted.
  void Inserer_le_bouton(std::int32_t x, std::int32_t y);
};

// The open dialog (nil when closed).
extern TButtonDialog* dialogue_des_boutons;
// Command 811 (help page 1116 in help mode).
void Do_Add_some_bitmap(TDisque_window& fenetre);
// The drawing window's WM_USER+1019: the dialog freed and forgotten, its
// setting 0.
void Fermeture_des_boutons();
