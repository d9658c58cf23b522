#pragma once
// The small figure generators of the drawing window, each a modal dialog:
//   - `TEscalierDialog` ("D_COLIMACON", 616) and `T_spiraleDialog`
//     ("D_SPIRALE", 617): the staircase and spiral settings the commands
//     then build from (`ppr.Rec_escalier`, `ppr.Rec_Param_Spirale`);
//   - `Tdial_parallelograme` ("D_PARALLELOGRAME", 10705): the selected
//     segment turned into a parallelogram, live; Cancel gives the segment back;
//   - `TCylindreDialog` ("DIALOG_CYLINDRE", 853): a shaded cylinder along
//     the selected line, grouped as "Cylindre" on OK;
//   - `T_dial_arc_en_ciel` ("D_ARC_EN_CIEL", 861): an arc, a rainbow band
//     or compass graduations around a typed centre;
//   - `TRepartirDialog` ("D_REPARTITION", 876): the regular distribution's
//     values, kept in the settings;
//   - `TDamierDialog` ("D_DAMIER", 9182): a grid of cells in the selected
//     rectangle.
// The previews are the elements added to the layer since the dialog
// opened; each change replaces them.
//
// Units: lengths typed in tenths of a millimetre unless stated, drawn in
// twips; angles in degrees, counter-clockwise on the page.

#include <cstdint>  // int32_t

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "framework/cadre_button.h"            // TCadre_button
#include "framework/color_button.h"            // Tcolor_degra_button
#include "foundation/unit_initialisation.h"   // Trec_damier, rec_damier
#include "framework/help_dialogs.h"            // ThelpDialog

class TCalque;
class TNumEdit_plus_moins;
class TscrollBar;
class Tcontrol;
class Tforme_dessin;
class tcol_plan;

// ---- staircase and spiral ---------------------------------------------------------------------

extern COLORREF couleur_escalier_contour;      // 0x00FF00 at every opening
extern COLORREF couleur_escalier_remplissage;  // 0xFF0000 at every opening

class TColor_escalier_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  HCURSOR Get_Cursor() override;
};

class TEscalierDialog : public ThelpDialog {
 public:
  TEscalierDialog(TWinbase* owner, double angle_a_parcourir);
  TscrollBar* Scroll_nb_marche = nullptr;  // 101
  // The template's own statics, radios and check boxes: they keep their
  // state and look, these objects give each its help bubble (F1, "?").
  Tcontrol* Static_nb_marche = nullptr;                // 100
  Tcontrol* Static_angle_marche = nullptr;             // 102
  Tcontrol* Radio_de_simple_segment = nullptr;         // 103
  Tcontrol* Radio_un_secteur_marche = nullptr;         // 104
  Tcontrol* Radio_des_secteur_arrondis = nullptr;      // 105
  Tcontrol* check_construction = nullptr;              // 150
  Tcontrol* check_egal = nullptr;                      // 122
  Tcontrol* check_variation_remplissage = nullptr;     // 121
  Tcontrol* escalier_a_bord_droit = nullptr;           // 107
  Tcontrol* supprimer_ligne_construction = nullptr;    // 106
  TColor_escalier_button* Color_contour = nullptr;     // 110
  TColor_escalier_button* Color_remplissage = nullptr; // 120
  double angle_a_parcourir = 0;            // degrees between the two lines
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;  // the record `ppr.Rec_escalier`
 private:
  void Actualiser();
};

class T_spiraleDialog : public ThelpDialog {
 public:
  explicit T_spiraleDialog(TWinbase* owner);
  TNumEdit_plus_moins* nombre_circonvolution = nullptr;  // 100
  // The template's own check boxes (Cocher and Est_coche read and set them).
  Tcontrol* check_Segment_colorer = nullptr;          // 200
  Tcontrol* check_Segment_rectangle = nullptr;        // 201
  Tcontrol* check_Couleur_bordure_inverse = nullptr;  // 202
  Tcontrol* check_Couleur_profil = nullptr;           // 203
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;  // the record `ppr.Rec_Param_Spirale`
};

// ---- parallelogram ---------------------------------------------------------------------------

struct Trec_parallelogramme {
  std::int32_t angle = 90;     // degrees
  std::int32_t largeur = 50;   // millimetres
  bool bizeau = false, coins_courbes = false;
  std::int32_t taille_bizeau = 12, taille_coins = 24;  // % of the segment
};
extern Trec_parallelogramme rec_parallelogramme;

// The segment A (node 0) B (node 1) of `d` rebuilt as the parallelogram;
// the nodes after node 1 are replaced.
void Construire_le_parallelogramme(Tforme_dessin* d, const Trec_parallelogramme& r);
// The nodes after node 1 removed: the segment again.
void Rendre_le_segment(Tforme_dessin* d);

class Tdial_parallelograme : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  Tdial_parallelograme(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins *angle = nullptr, *largeur = nullptr;           // 100, 101
  TNumEdit_plus_moins *taille_bizeau = nullptr, *taille_coins = nullptr;  // 300, 301
  TCalque* calque = nullptr;
  Tforme_dessin* forme = nullptr;  // the segment's shape (nil: nothing to build)
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Construire();
};

// ---- cylinder -------------------------------------------------------------------------------

extern COLORREF couleur_du_cylindre;  // 0xA0A0FF

struct Trec_cylindre {
  std::int32_t module = 200;  // diameter, tenths of a millimetre
  std::int32_t debut = 0;     // 0 plane, 1 round, 2 conical
  std::int32_t fin = 0;
  std::int32_t lumiere = 0;   // degrees 0..180
};
extern Trec_cylindre rec_cylindre;

// The parts of the cylinder along the last selected line of `calque`; the
// number of shapes added. A light above 90 degrees draws as 180 - it.
std::int32_t Generer_le_cylindre(TCalque* calque, const Trec_cylindre& r);
// The selected line deleted, the shapes from `depuis` grouped as "Cylindre".
void Grouper_le_cylindre(TCalque* calque, std::int32_t depuis, HWND fenetre);

class TColor_cylindre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// A half dial 0..180 degrees dragged with the mouse.
class Tdemi_direction_button : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  bool capture = false;
  std::int32_t angle = 0;  // degrees 0..180
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
};

class TCylindreDialog : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  TCylindreDialog(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins* module = nullptr;      // 102
  Tdemi_direction_button* lumiere = nullptr;  // 101
  TCalque* calque = nullptr;
  std::int32_t count_before = 0;
  std::int32_t nombre_ajoute = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;
  void Generer_le_cylindre();
  void Effacer_le_cylindre();
};

// ---- rainbow arc ----------------------------------------------------------------------------

struct Trec_arc_en_ciel {
  std::int32_t depart = 180, arrivee = 0;  // degrees
  std::int32_t rayon = 1000;               // tenths of a millimetre
  std::int32_t x = 500, y = 500;           // centre, tenths of a millimetre
  // 0 "Un seul fil", 1 along the length, 2 across the depth, 3 from one
  // colour to another, 4 random, 5 compass graduations.
  std::int32_t mode = 1;
  bool ondulatoire = false;
  std::int32_t pas = 10;                   // degrees
  std::int32_t ondes = 12;
};
extern Trec_arc_en_ciel rec_arc_en_ciel;
extern COLORREF couleur_arc_un, couleur_arc_deux;  // 0

// The arc into `calque`; the number of elements added.
std::int32_t Afficher_larc_en_ciel(TCalque* calque, const Trec_arc_en_ciel& r);

class T_color_un : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class T_color_deux : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class T_color_control : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// A round dial showing one angle (degrees).
class TAngle : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  bool capture = false;
  std::int32_t angle = 0;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
};

class T_dial_arc_en_ciel : public ThelpDialog, public TProprietaire_du_positionnement {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  T_dial_arc_en_ciel(TWinbase* owner, tcol_plan* dessin);
  TNumEdit_plus_moins *depart = nullptr, *arrivee = nullptr, *rayon = nullptr;  // 100, 101, 102
  TNumEdit_plus_moins *Num_positionnent_horizontal = nullptr, *Num_positionnent_vertical = nullptr;  // 103, 104
  TNumEdit_plus_moins *pas = nullptr, *ondes = nullptr;                        // 250, 251
  TPositionnment* centre = nullptr;                                            // 157
  TAngle *cadran_depart = nullptr, *cadran_arrivee = nullptr;                  // 700, 701
  tcol_plan* dessin = nullptr;
  std::int32_t count_before = 0;
  bool edition_en_cours = false;  // an angle written by a dial: no redraw from its edit
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;  // WM_USER+1002 from the dials: (id, angle)
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;
  void Afficher();
  void Retirer();
 private:
  void Etats();
  void Statiques();
};

// ---- regular distribution ------------------------------------------------------------------------

struct Trec_repartir {
  std::int32_t nombre = 10, depart = 1, arrivee = 10;  // copies; widths in tenths of a millimetre
  COLORREF filet_depart = 0x0000FF, filet_arrivee = 0xFF0000;
  COLORREF remplissage_depart = 0x0000FF, remplissage_arrivee = 0xFF0000;
};
extern Trec_repartir rec_repartir;
void Lire_les_reglages_de_repartition();
void Ecrire_les_reglages_de_repartition();

class TRepartirDialog : public ThelpDialog {
 public:
  explicit TRepartirDialog(TWinbase* owner);
  TNumEdit_plus_moins *nombre = nullptr, *depart = nullptr, *arrivee = nullptr;  // 100, 101, 102
  void Setupwindow() override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;
};

// ---- checkerboard --------------------------------------------------------------------------------

// The values live in `rec_damier` (foundation/unit_initialisation.h).

// The cells in the rectangle (twips) into `calque`; the number added.
std::int32_t Creer_un_damier(TCalque* calque, const TRect& r, const Trec_damier& d);

class Tcolor_damier_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDamierDialog : public ThelpDialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  TDamierDialog(TWinbase* owner, const TRect& rectangle, TCalque* calque);
  TNumEdit_plus_moins *hori = nullptr, *verti = nullptr;  // 1000, 1001
  TCalque* calque = nullptr;
  TRect rectangle{0, 0, 0, 0};
  std::int32_t count_before = 0;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  // The help tip in a 26 x 28 square at the bottom-right corner.
  void Placer_la_bulle_d_aide(HDC dc) override;
  void Creer();
 private:
  void Lire();
  void Etats();
};
