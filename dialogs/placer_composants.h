#pragma once
// The component placement dialog `TDial_placer_des_composant`
// ("D_PLACER_DES_COMPO", "Placer des symboles électriques"), modeless,
// toggled by command 814: the user selects a wire, picks a component and
// presses an arrow; the layer's component command draws the component from
// the wire in that direction and leaves its last lead selected, so that the
// next press chains onto it. The arrow buttons (`TFleche_button_*`) send
// their command as soon as the mouse button goes down; the flow-chart
// button dialog uses them too.

#include <cstdint>
#include <string>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/gradient_editor.h"   // T_button_owner_rozo

class TCalque;
class TListBox;
class TNumEdit_plus_moins;
class Tcheckbox;

// The list's entries: text, component kind (the layer's organigram codes).
struct Tentree_composant {
  const char* texte;
  std::int32_t genre;
};
inline constexpr std::int32_t kNombreDeComposants = 31;
extern const Tentree_composant kComposants[kNombreDeComposants];
// Which arrows a kind leaves visible: bit 0 up, 1 down, 2 left (right is
// always shown); and whether it shows the branch count.
std::int32_t Fleches_du_genre(std::int32_t genre);
bool Branches_du_genre(std::int32_t genre);

class TFleche_button_Base : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  bool bool_show_button_pressed = false;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMPaint(TMessage& msg) override;
  virtual void Dessiner_la_fleche(HDC dc, int x, int y) = 0;
};
class TFleche_button_right : public TFleche_button_Base {
 public:
  using TFleche_button_Base::TFleche_button_Base;
  void Dessiner_la_fleche(HDC dc, int x, int y) override;
};
class TFleche_button_left : public TFleche_button_Base {
 public:
  using TFleche_button_Base::TFleche_button_Base;
  void Dessiner_la_fleche(HDC dc, int x, int y) override;
};
class TFleche_button_upper : public TFleche_button_Base {
 public:
  using TFleche_button_Base::TFleche_button_Base;
  void Dessiner_la_fleche(HDC dc, int x, int y) override;
};
class TFleche_button_lower : public TFleche_button_Base {
 public:
  using TFleche_button_Base::TFleche_button_Base;
  void Dessiner_la_fleche(HDC dc, int x, int y) override;
};

class TDial_placer_des_composant : public Taidedlgwindow_mini {
 public:
  TDial_placer_des_composant(TWinbase* owner, TCalque* calque);

  TFleche_button_right* une_fleche_right = nullptr;  // 104
  TFleche_button_left* une_fleche_left = nullptr;    // 103
  TFleche_button_upper* une_fleche_upper = nullptr;  // 101
  TFleche_button_lower* une_fleche_lower = nullptr;  // 102
  TListBox* list_box_choix_symbole = nullptr;        // 200
  TNumEdit_plus_moins* edit_nombre_de_branche = nullptr;  // 301
  Tcheckbox* check_utiliser_des_effets = nullptr;    // 99
  TCalque* une_col_plan = nullptr;

  std::string GetClassName() override { return "dial_composant"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
};

// The open dialog (nil when closed).
extern TDial_placer_des_composant* dialogue_des_composants;
// Command 814.
void Placer_des_composant();
// The drawing window's WM_USER+1018: the dialog closed, forgotten, its
// tool-bar button released.
void Fermeture_des_composants();
