#pragma once
// The arc placement dialog `TDial_Placer_un_arc_de_cercle`
// ("DIAL_PLACE_ARC"), a floating singleton of the drawing window (command
// 879, "Attributs" key "Placer un arc de cercle"): a circular arc (equal
// semi-axes, "arc de cercle") or an elliptical one ("arc d'ellipse", back
// to the centre unless "Une corde") from a centre, two angles (degrees,
// counter-clockwise on the page) and two semi-axes (tenths of a
// millimetre), filled in the arc colour with "Colorier". The colour-ring
// dial `TPosit_un_arc` shows an angle that "Set" copies into an edit; the
// slider `TRegle_decalage` sets the ring's width.

#include <cstdint>  // int32_t

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/placement_commun.h"          // TCadre_a_glisser
#include "framework/color_button.h"            // Tcolor_degra_button
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class Tcheckbox;

struct TRec_arc {
  std::int32_t x = 0, y = 0;                 // centre, tenths of a millimetre
  std::int32_t debut = 0, arrivee = 180;     // degrees
  std::int32_t grand_axe = 100, petit_axe = 100;
  bool colorier = false, corde = false;
};
extern TRec_arc rec_arc;
extern COLORREF couleur_de_l_arc;  // blue

class Tcolor_arc_de_cercle : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TRegle_decalage : public TCadre_a_glisser {
 public:
  // valeur := "Zizire N°15", key "1" (12).
  TRegle_decalage(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  std::int32_t valeur = 12;  // pixels
  void Sous_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
};

class TPosit_un_arc : public TCadre_a_glisser {
 public:
  using TCadre_a_glisser::TCadre_a_glisser;
  double angle = 90;  // degrees
  TRegle_decalage* regle = nullptr;  // the ring's width; nil: 12
  void Sous_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
};

class TDial_Placer_un_arc_de_cercle : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit TDial_Placer_un_arc_de_cercle(TWinbase* owner);
  ~TDial_Placer_un_arc_de_cercle() override;

  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr;    // 100, 101
  TNumEdit_plus_moins *angle_debut = nullptr, *angle_fin = nullptr;    // 200, 201
  TNumEdit_plus_moins *grand_axe = nullptr, *petit_axe = nullptr;      // 300, 301
  Tcheckbox *colorier = nullptr, *corde = nullptr;                     // 521, 1000
  TPositionnment* centre = nullptr;                                    // 161
  TPosit_un_arc* cadran = nullptr;                                     // 400
  TRegle_decalage* regle = nullptr;                                    // 410
  Tcolor_arc_de_cercle* couleur = nullptr;                             // 520

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  void Lire_les_valeurs();
  bool Placer_un_arc();
};

extern TDial_Placer_un_arc_de_cercle* my_dialogue_placer_un_arc_de_cercle;

// Command 879: opened, or closed when open.
void Placer_arc_de_cercle();
