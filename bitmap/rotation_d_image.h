#pragma once
// `TRotation_d_image`, the modal window "Effectuer une rotation" (template
// DO_ROTATION, string 1789, help topic 1166): it turns the picture of a
// bitmap element by any angle through `Tforme_TBitMap::do_rotation` after
// every change — scroll bar, dial `TRotation_visu`, "Plus 5°" / "Moins 5°",
// remarkable angles, fine "+" / "-", the two step pictures with auto-repeat
// and an animation timer. Every turn starts from the picture and frame the
// element had when the window opened, so angles never add up.
//
// OK keeps the last turn, writes the check boxes to "Zizire N°15" and may
// add four angular guides along the turned picture's edges. Cancel gives the
// picture of the opening back whatever the options shown (the caller then
// records nothing).

#include <cstdint>  // int32_t
#include <memory>

#include "framework/cadre_button.h"   // TCadre_button
#include "framework/color_button.h"   // Tcolor_degra_button
#include "framework/help_dialogs.h"   // ThelpDialog
#include "platform/base/types.h"      // TRect, COLORREF

class TBitmap;
class Tcheckbox;
class TNumEdit_plus_moins;
class Tcollec_guide;
class Tedit;
class Tforme_TBitMap;
class TscrollBar;
class Tstatic;
class TRotation_d_image;

// The background colour of the turn, shared with the bands dialog (white at start).
extern COLORREF couleur_des_bandes_et_du_fond;
// The dial's colour ("Avec mon interface"; 16777215: rainbow rings).
extern COLORREF couleur_du_cadran_de_rotation;
// "Anti-Crénaux": kept for the program's run; cleared while a turn runs.
extern bool rotation_anti_crenaux;

// The background colour's button of the turn and of the bands dialog: it
// shows `couleur_des_bandes_et_du_fond`.
class Tcolor_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The dial (control 500): the angle from its centre to the pointer.
class TRotation_visu : public TCadre_button {
 public:
  TRotation_visu(TRotation_d_image* dialogue, std::int32_t identifiant);
  double angle = 0;         // degrees
  bool captured = false;
  double old_angle = -999;  // radians of the last turn it asked for

  void Setupwindow() override;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void Set_Angle(std::int32_t degres);

 private:
  TRotation_d_image* dialogue_;
};

// The dial's angle for a pointer at (x, y) of a client W × H: degrees
// anticlockwise from the right, 0 .. 360; multiples of 5 with Ctrl, whole
// degrees with Shift.
double Angle_du_cadran_de_rotation(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool ctrl,
                                   bool shift);

class TRotation_d_image : public ThelpDialog {
 public:
  // `guides`: the drawing window's angular guides (may be nil).
  TRotation_d_image(TWinbase* owner, Tforme_TBitMap* image, Tcollec_guide* guides);
  ~TRotation_d_image() override;

  bool bool_down = false;
  std::int32_t timer_step = 1;
  bool timer_actif = false;
  TscrollBar* scroll_rotation;
  Tstatic* static_angle_degree;
  Tstatic* static_nom_de_la_couleur;
  Tstatic* static_html_color;
  Tcheckbox *check_placer_des_guides_angulaires, *check_Augmenter_la_taille_de_l_image,
      *check_Adapter_la_taille_du_cadre, *check_Au_lieu_d_utiliser_la_couleur_de_fond,
      *check_ajouter_un_gradian_radial, *check_ajouter_un_gradian_lineaire, *check_5_passage_par_pixels_ecrit_par_db,
      *check_anti_crenaux;
  TNumEdit_plus_moins* num_edit_the_modulation;
  Tedit* num_Show_execution_time;  // the last turn's milliseconds
  Tcolor_degra_button* inter_color;
  Tcolor_degra_button* color;
  TRotation_visu* rotation;
  Tforme_TBitMap* une_forme;
  std::unique_ptr<TBitmap> bitmap_before_rotation;
  Tcollec_guide* colec_guide_anglulaire;
  TRect ancien_rectangle{0, 0, 0, 0};
  TNumEdit_plus_moins *Table_x, *table_y, *table_xx, *table_yy;
  Tcheckbox *Check_effecture_un_filre_Multilinaire, *Check_variation_hls, *Check_interpolation_2x2,
      *Check_Plus_d_option;
  TRect rect_help{0, 0, 0, 0};
  TRect rect_up{316, 239, 346, 259};
  TRect rect_down{356, 239, 386, 259};
  std::int32_t coeurs = 1;     // the bands of the last turn
  std::int32_t duree = 0;      // the last turn's milliseconds
  std::int32_t tours = 0;      // turns made (for the tests)
  std::int32_t derniere_modulation = 0;

  void Setupwindow() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMSetcursor(TMessage& msg) override;
  void WMKeyDown(TMessage&) override {}
  void Ok() override;

  // Turns the element from its first state by `a` radians.
  void Faire_une_rotation(std::int32_t& nombre_de_coeurs, double a);
  // Shows the angle with three decimals, sets the scroll bar and the dial
  // to its rounded value, turns.
  void Appliquer_cette_angle(double degres);
  // The exact angle, read back from control 1001 (0 when unreadable).
  double Get_angle_degree();
  // Dial from the scroll bar (when asked), then control 1001 with two decimals.
  void Affecter_l_angle(bool depuis_l_ascenseur);
  void Affecter_le_nom_de_la_couleur();
  void Enregistrer_les_parametres_dans_regedit();
  void Ajuster_la_taille_de_la_fenetre();
  // Gives the picture and frame of the opening back.
  void Revenir();
  // The four angular guides of OK (when 1003, 1006 and 1007 are checked).
  void Placer_les_guides();

 private:
  // The status line's hint for the button `id` under the pointer (0: none).
  void Montrer_l_aide_du_bouton(std::int32_t id);
  void tourner_a_la_position();
  void regles_d_activation();
  void montrer_l_angle(double degres, int decimales);
};
