#pragma once
// The actions the extra mouse buttons (X1, X2) and the function keys F3 to
// F9 and F11 run, chosen in the dialog "Fonctions attribuées aux touches X
// & Y" (`TAction_Dialog_x_y`) and kept by name in section "Zizire 15".

#include <array>
#include <cstdint>  // int32_t
#include <string>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

struct TAction_xy {
  const char* nom;      // the list box text, and what the settings keep
  std::int32_t commande;
};
// The forty actions, in list order.
extern const std::array<TAction_xy, 40> kActions_xy;
// The command of the action of that name; 0 for none.
std::int32_t Commande_de_l_action(const std::string& nom);

// The ten keys: X1, X2, then F3 to F9 and F11.
enum : std::int32_t { kToucheX1 = 0, kToucheX2 = 1, kNombreDeTouches_xy = 10 };
// The settings key of each ("xbutton", "ybutton", "function_key_3"...).
const char* Cle_de_la_touche(std::int32_t touche);
// The assignments in memory (empty: none), read from the settings at the
// start and by Lire_les_actions_xy.
extern std::array<std::string, kNombreDeTouches_xy> actions_attribuees;
void Lire_les_actions_xy();
// Assigns the action to the key, in memory and in the settings.
void Attribuer_l_action(std::int32_t touche, const std::string& nom);
// The command of the action assigned to a function key (VK_F3..VK_F9,
// VK_F11); 0 for another key or a key with no action.
std::int32_t Commande_de_la_touche_de_fonction(std::uint32_t vk);

// The floating dialog of the assignments (resource "DIALOG_XY", help 434);
// command 9614 opens it.
class TAction_Dialog_x_y : public Taidedlgwindow_mini {
 public:
  explicit TAction_Dialog_x_y(TWinbase* owner);
  HWND Listbox_action = nullptr;  // control 1000
  HWND edit_xx = nullptr;         // 1003: the X1 action
  HWND edit_yy = nullptr;         // 1004: the X2 action
  std::array<HWND, 8> edit_tab{}; // F3..F9, F11
  TRect rect_touche_aide{0, 0, 0, 0};

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void _Paint(HDC dc) override;
  // The glyph _Paint draws is the dialog's help tip: no second one.
  void Placer_la_bulle_d_aide(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;

  // The edit and the button of each key, in key order.
  static constexpr std::int32_t kEdits[kNombreDeTouches_xy] = {1003, 1004, 1009, 1010, 1011,
                                                               1012, 1017, 1018, 1019, 1021};
  static constexpr std::int32_t kBoutons[kNombreDeTouches_xy] = {1001, 1002, 1005, 1006, 1007,
                                                                 1008, 1013, 1014, 1015, 1016};

 private:
  std::string action_choisie() const;
  void afficher_les_attributions();
};

// Reads the assignments from the settings the first time it is called.
void Lire_les_actions_xy_une_fois();
