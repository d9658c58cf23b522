#pragma once
// Joining two curves: `TReligarerDialog` ("D_RELIGARER", "Relier deux
// courbes"), modal, run by command 9615 on the two selected paths. The band
// between their flattened outlines is filled with one quadrilateral per
// pair of corresponding points, coloured along the gradient being edited or
// the rainbow ("Tronqué" stops it at hue 300); keys can stand on the first
// curve toward the second: piano keys (five in seven), wedges, backgammon
// points or rounded keys. The preview is rebuilt at every change; "Fermer"
// keeps it, "Annuler" removes it.

#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "framework/color_button.h"     // Tcolor_degra_button
#include "framework/help_dialogs.h"     // TDialog

class TCalque;
class TNumEdit_plus_moins;
class T_define_gradian;
class T_previsu_linear_gradiant;

// The options of one build.
struct Toptions_relier {
  bool arc_en_ciel = false;      // else the transition colours
  bool transition = true;        // "Selon cet éventaille de couleurs"
  bool tronquer = false;
  bool xor_plume = false;
  bool pianos = false;
  bool turque = false;
  bool pointues = false;
  bool splines = false;
  double longueur = 0.6;  // length factor of the keys
  double largeur = 1.0;   // width factor
  COLORREF couleur_des_touches = 0;
};

// The key colour (unit-wide, black at start).
extern COLORREF couleur_des_touches_relier;

// Adds the bands and keys between the point runs `a` (the shorter one) and
// `b`; the number of paths added.
std::int32_t Relier_ces_points(TCalque& calque, const std::vector<T2DPOINT>& a, const std::vector<T2DPOINT>& b,
                               const Toptions_relier& o);
// The two selected curves' first point arrays (the shorter first): false
// when the first and last selected elements are not both paths with
// flattened outlines without rings.
bool Courbes_a_relier(TCalque& calque, std::vector<T2DPOINT>& a, std::vector<T2DPOINT>& b);

class Tcolor_relier_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_touches_relier; }
};

class TReligarerDialog : public TDialog {
 public:
  TReligarerDialog(TWinbase* owner, TCalque* calque);

  TCalque* ma_collection_plan = nullptr;
  std::int32_t count_before = 0;
  TNumEdit_plus_moins* int_longeur_des_touches = nullptr;  // 1007
  TNumEdit_plus_moins* int_largeur_des_touches = nullptr;  // 1009
  T_define_gradian* Define_gradian = nullptr;               // 310
  T_previsu_linear_gradiant* Preview = nullptr;             // 399
  Tcolor_relier_button* color_des_touches = nullptr;        // 1008
  bool pret = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;

  void Appliquer_ce_calcul();
  void Retirer_l_apercu();
  Toptions_relier Options() const;
  bool coche(std::int32_t id) const;
};

// The drawing window's entry for 9615; 1 after "Fermer".
std::int32_t Relier_deux_courbes(TWinbase* fenetre, TCalque* calque);
