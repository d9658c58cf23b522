#pragma once
// The line and circle placement dialogs, floating singletons of the drawing
// window (commands 484, 496 and 896; "Attributs" keys "Placer une ligne",
// "Placer un cercle", "Placer un cercle definie par trois point"):
// - `TRozoALigneDialog` ("DIAL_PLACE_LIGNE"): a segment by two points or
//   by a start, an angle and a distance; a rectangle by two corners; with
//   "Poursuivre" a polyline continued segment by segment, then closed;
// - `TCircleDialog` ("DIAL_PLACE_CIRCLE"): a circle by centre and
//   diameter, as a disc, with axes, as Bezier curves, with a slot or cross;
// - `TCircle_3Point_Dialog` ("DIAL_PLACE_3CERCLE"): a circle through three
//   points, optionally with axes and a mini guide at its centre.
// Coordinates are tenths of a millimetre; each point has an anchor button.

#include <cstdint>  // int32_t

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/placement_commun.h"          // Tcolor_placement
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class Tedit;

struct TRec_ligne {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tenths of a millimetre
  bool poursuivre = false;
  bool deux_points = true;  // "Selon deux coordonnés"; else by angle and distance
  std::int32_t angle = 0;       // degrees
  std::int32_t distance = 100;  // tenths of a millimetre
};
struct TRec_cercle {
  std::int32_t x = 0, y = 0, diametre = 500;
  bool disque = true, axes = true, bezier = false, encoche = false, cruciforme = false;
};
struct TRec_cercle_3 {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  bool axes = false, mini_guide = false;
};
extern TRec_ligne rec_ligne;
extern TRec_cercle rec_cercle;
extern TRec_cercle_3 rec_cercle_3;
// The axes' colour of the three-point circle (green).
extern COLORREF couleur_des_axes;
class Tcolor_axes : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TRozoALigneDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit TRozoALigneDialog(TWinbase* owner);
  ~TRozoALigneDialog() override;

  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr;    // 100, 101
  TNumEdit_plus_moins *coordonnexx = nullptr, *coordonneyy = nullptr;  // 102, 103
  TNumEdit_plus_moins* distance = nullptr;                             // 104
  TNumEdit_plus_moins* angle = nullptr;                                // 105
  Tradiobutton *deux_points = nullptr, *angle_distance = nullptr;      // 1000, 1001
  Tcheckbox* poursuivre = nullptr;                                     // 200
  TPositionnment *debut = nullptr, *fin = nullptr;                     // 151, 152
  Tcolor_placement* couleur = nullptr;                                 // 300

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  void Lire_les_valeurs();
  void Montrer_les_valeurs();
  // The buttons; each false when nothing was placed.
  bool Placer_une_ligne();
  bool Placer_un_rectangle();
  bool Cloturer_le_polygone();
  void Afficher_le_mode();
};

class TCircleDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit TCircleDialog(TWinbase* owner);
  ~TCircleDialog() override;

  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr, *diametre = nullptr;  // 100..102
  Tcheckbox *disque = nullptr, *axes = nullptr, *bezier = nullptr;                         // 555, 200, 500
  Tradiobutton *encoche = nullptr, *cruciforme = nullptr;                                  // 300, 301
  TPositionnment* centre = nullptr;                                                        // 153
  Tcolor_placement* couleur = nullptr;                                                     // 228

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  void Lire_les_valeurs();
  bool Placer_un_cercle();
  // The "Ø" menu: 50 diameters of 1 to 50 mm, the current one checked.
  void Menu_des_diametres();
};

class TCircle_3Point_Dialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit TCircle_3Point_Dialog(TWinbase* owner);
  ~TCircle_3Point_Dialog() override;

  TNumEdit_plus_moins *coordonnex_un = nullptr, *coordonney_un = nullptr;        // 100, 101
  TNumEdit_plus_moins *coordonnex_deux = nullptr, *coordonney_deux = nullptr;    // 102, 103
  TNumEdit_plus_moins *coordonnex_trois = nullptr, *coordonney_trois = nullptr;  // 104, 105
  Tcheckbox *placer_des_axes = nullptr, *mini_guide = nullptr;                   // 301, 302
  Tedit* rayon = nullptr;                                                        // 201
  TPositionnment *un = nullptr, *deux = nullptr, *trois = nullptr;               // 158..160
  Tcolor_placement* couleur = nullptr;                                           // 228
  Tcolor_axes* couleur_axes = nullptr;                                           // 230

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;

  void Lire_les_valeurs();
  // The three x pairwise different and the three y pairwise different.
  bool Points_utilisables() const;
  bool Placer();
  void Calculer_son_rayon();
};

extern TRozoALigneDialog* dialogue_placer_une_ligne;
extern TCircleDialog* my_dialogue_placer_un_cercle;
extern TCircle_3Point_Dialog* my_dialogue_placer_un_cercle_definit_par_trois_point;

// Commands 484, 496, 896: opened, or closed when open.
void Placer_un_segment_de_droite();
void Placer_un_cercle();
void Placer_un_cercle_definit_par_trois_points();
