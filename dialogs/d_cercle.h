#pragma once
// The live editors of the parametric circle figures: the Phong hemisphere
// ("Réglage Phong"), the moon ("Phase de la lune"), the ray circle
// ("Paramètre des rayons "), the marine frame ("Paramèter votre cadre") and
// the tree ("Paramètre du dessin d'un arbre"). Every control writes its
// field into the shape at once and the drawing repaints, so the drawing is
// the preview. Each editor keeps a copy of the shapes it edits from its
// opening, and Annuler gives them back whole.
//
// The drawing window's commands 832, 833, 871, 880 and 881 (the tool
// windows send them on) open them on the last selected element.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_date.h"       // T_DATE
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TaideDialog

class TForme;
class TCalque;
class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class TscrollBar;
class Tstatic;
class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class tformedk_demisphere;
class tformedk_evolution_lune;
class tformedk_raycircle;
class Tformedk_cadre_marin;
class tformedb_arbo;
class node;
class T_define_gradian;
class T_previsu_linear_gradiant;

// ---- the moon's calendar ------------------------------------------------------------------
// The synodic month, milliseconds (29.530591 days).
inline constexpr std::int64_t kMoisSynodiqueMs = 2551443072LL;
// The fraction 0..1 of the synodic month at `hour` of the date `d` days after
// the full moon of 30 January 2010 (d may be negative: the months are counted
// backwards from the reference as well).
double Fraction_du_mois_lunaire(std::int32_t jours, std::int32_t heure);
// The phase bar's value for that fraction: 0..100 when simulated, else
// -180..180.
std::int32_t Phase_de_la_fraction(double fraction, bool simulation);
// The phase of a typed date; false (and nothing computed) when the day is
// not in 1..31, the month not in 1..12 or the hour not in 0..24.
bool Phase_de_la_date(const T_DATE& date, bool simulation, std::int32_t& phase);

// ---- entry points (owner: the drawing window) ----------------------------------------------
// Each beeps for an element of another class (the marine frame does
// nothing) and returns the dialog's result, 0 when none ran.
std::int32_t Edit_and_show_Change_phong_demisphere(TDisque_window& dessin, TForme* element);
std::int32_t Edit_and_show_changement_phase_lune(TDisque_window& dessin, TForme* element);
std::int32_t Edit_and_param_raycircle(TDisque_window& dessin, TForme* element);
std::int32_t Edit_and_show_cadre_marine(TDisque_window& dessin, TForme* element);
std::int32_t Edit_and_param_arbre(TDisque_window& dessin, TForme* element);

// Installs commands 832, 833, 871, 880 and 881 in the drawing window, and
// the generators built around circles (spirograph, edge thickening,
// cycloid, pursuit curve, needles, balls).
void Inscrire_les_editeurs_de_cercle();

// ---- the Phong hemisphere ------------------------------------------------------------------
class TD_Phong_edit;

// The light positioner: a small square showing the sphere, the light's two
// angles as an inverted cross, and random dots; a drag moves the light.
class TC_positionnement_Phong : public Tbutton {
 public:
  TC_positionnement_Phong(TD_Phong_edit* dialog, std::int32_t id);
  bool bool_capture = false;
  std::int32_t nb_pixel = 0;
  bool Allow_paint() override { return true; }
  void Sous_classement() override;  // the mouse comes to the object
  // The subclassing procedure sends WM_PAINT to the object's own double
  // buffer, which paints through here.
  void Paint(HDC dc, PAINTSTRUCT&) override { Sous_Paint(dc); }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  // The light under the pixel (x, y) of the square: 0..180 both ways.
  void Deplacement_des_controles(std::int32_t x, std::int32_t y);

 private:
  TD_Phong_edit* dialogue_;
};

class Tcolor_phong_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  // The right button opens the colour wheel on the sphere's colour; a
  // colour accepted there reaches the dialog as WM_USER+42.
  void WMRBUTTONUP(TMessage& msg) override;
  // A colour sent from the colour window goes on to the dialog.
  void WMAttribuer_une_couleur(TMessage& msg) override;
};

class TD_Phong_edit : public TaideDialog {
 public:
  TD_Phong_edit(TWinbase* owner, tformedk_demisphere* sphere, TCalque* calque);
  ~TD_Phong_edit() override;

  TscrollBar *scroll_hori = nullptr, *scroll_verti = nullptr, *scroll_phong = nullptr;
  Tstatic *static_hori = nullptr, *static_verti = nullptr, *static_phong = nullptr;
  Tcheckbox *Check_perturbation = nullptr, *Check_concentrique = nullptr, *Check_paralelle = nullptr,
            *Check_avec_effet_fondu = nullptr, *Check_avec_effet_ligne = nullptr, *Check_avec_des_axes = nullptr;
  TNumEdit_plus_moins* Edit_number_of_ramdom_pixel = nullptr;
  TC_positionnement_Phong* Positionnement_Phong = nullptr;
  Tcolor_phong_button* color_Phong = nullptr;
  tformedk_demisphere* phong_obj;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMAttribuer_une_couleur(TMessage& msg) override;

  // The edited values to the other selected hemispheres, then the repaint.
  void Appliquer_a_la_selection();
  // "Mouvement Aléatoire": a hundred random steps of the light.
  void Mouvement_aleatoire();
  // Every edited hemisphere as it was at the opening.
  void Restaurer();
  // The drawing window the hemisphere is shown in (nil without one).
  TServices_de_la_fenetre* fenetre_du_dessin() const { return fenetre_; }
  // The selection's area of the drawing window repainted (the whole window
  // without a layer to measure).
  void Invalider_la_selection();

 private:
  void etiquettes();
  bool pret_ = false;  // set-up over: typed changes act
  TServices_de_la_fenetre* fenetre_;
  TCalque* calque_;
  struct Copie {
    tformedk_demisphere* forme;
    std::unique_ptr<node> avant;
  };
  std::vector<Copie> copies_;
};

// ---- the moon ------------------------------------------------------------------------------
class TD_Lune_Reglage;

class TC_preview_positionnement : public Tbutton {
 public:
  TC_preview_positionnement(TD_Lune_Reglage* dialog, std::int32_t id);
  bool bool_capture = false;
  bool Allow_paint() override { return true; }
  void Sous_classement() override;  // the mouse comes to the object
  // The subclassing procedure sends WM_PAINT to the object's own double
  // buffer, which paints through here.
  void Paint(HDC dc, PAINTSTRUCT&) override { Sous_Paint(dc); }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void Deplacer(std::int32_t x, std::int32_t y);

 private:
  TD_Lune_Reglage* dialogue_;
};

class TD_Lune_Reglage : public ThelpDialog {
 public:
  TD_Lune_Reglage(TWinbase* owner, tformedk_evolution_lune* lune);
  ~TD_Lune_Reglage() override;

  TscrollBar *scroll_phase = nullptr, *scroll_vertigo = nullptr, *scroll_fondu = nullptr, *scroll_rotation = nullptr;
  Tstatic *static_phase = nullptr, *static_vertigo = nullptr, *static_fondu = nullptr,
          *static_rotation = nullptr;  // 200..203, their bars' values
  Tcheckbox *check_terre_scanner = nullptr, *check_byzance = nullptr, *check_lune_scanner = nullptr,
            *check_couleur = nullptr, *check_total_obscur = nullptr, *check_simulation_de_sa_position = nullptr,
            *check_abstrait = nullptr;
  TNumEdit_plus_moins *edit_lune_day = nullptr, *edit_lune_month = nullptr, *edit_lune_year = nullptr,
                      *edit_lune_hour = nullptr;
  TStatic_center* static_day_week = nullptr;  // 606
  TC_preview_positionnement* preview_positionnement = nullptr;
  tformedk_evolution_lune* lune_obj;
  bool une_initialisation_est_prete = false;
  T_DATE une_date;
  bool timer_moon = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

  // The typed date into the phase (command 605); a day, month or hour out
  // of range leaves everything as it is and says so in the status line.
  void Set_lune_move_with_date();
  // Today's day, month and year and the clock's hour into the four edits.
  void Set_Date_Automaticely_to_today();
  void Set_Day_week();
  void Donner_moi_le_jour_de_la_semaine_dans_la_ligne_des_statuts();
  void Ajustement_si_simulation();
  // A bar's value into its field, then the repaint.
  void Stocker(TscrollBar* barre);
  void Restaurer();

 private:
  void etiquettes();
  T_DATE date_tapee() const;
  std::unique_ptr<node> avant_;
};

// ---- the ray circle ------------------------------------------------------------------------
class TD_Ray_circle : public TaideDialog {
 public:
  TD_Ray_circle(TWinbase* owner, tformedk_raycircle* forme);
  ~TD_Ray_circle() override;

  tformedk_raycircle* object_Ray_circle;
  TNumEdit_plus_moins *edit_nombre_branche = nullptr, *edit_profondeur = nullptr, *Barioler = nullptr;
  Tradiobutton *radio_onduler = nullptr, *radio_rectligne = nullptr, *radio_tubulaire = nullptr,
               *radio_brillant = nullptr, *radio_etoile = nullptr, *radio_pastille = nullptr;
  Tcheckbox *check_de_forme_carre = nullptr, *check_de_forme_rayon = nullptr, *check_de_forme_sirius = nullptr,
            *check_une_transparence_de_surface = nullptr, *check_apparence_du_soleil = nullptr,
            *check_multicolor = nullptr, *check_with_this_definite_color = nullptr,
            *check_hue_lum_sat_variation = nullptr, *check_this_variation_is_exponentielle = nullptr;
  T_define_gradian* define_gradian = nullptr;
  T_previsu_linear_gradiant* preview = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;

  // The colour stops of the current gradient into the shape.
  void Prendre_le_degrade();
  void Restaurer();

 private:
  void regles();
  void nommer(const char* nom);
  bool pret_ = false;
  std::unique_ptr<node> avant_;
};

// ---- the marine frame ----------------------------------------------------------------------
class Tcolor_cadre_marin_button : public Tcolor_degra_button {
 public:
  Tcolor_cadre_marin_button(TWinbase* dialog, std::int32_t id, COLORREF* couleur)
      : Tcolor_degra_button(dialog, id, 0), couleur_(couleur) {}
  COLORREF get_color() override { return *couleur_; }

 private:
  COLORREF* couleur_;
};

class TD_Edit_cadre_marin : public TaideDialog {
 public:
  TD_Edit_cadre_marin(TWinbase* owner, Tformedk_cadre_marin* cadre);
  ~TD_Edit_cadre_marin() override;

  Tradiobutton *radio_centimetric = nullptr, *radio_division_imposer = nullptr;
  TNumEdit_plus_moins *edit_centimetric_hori = nullptr, *edit_centimetric_verti = nullptr,
                      *edit_div_imposer_hori = nullptr, *edit_div_imposer_verti = nullptr,
                      *edit_stroke_width_border = nullptr;
  Tcolor_cadre_marin_button *color_coins = nullptr, *color_marque = nullptr, *color_separation = nullptr;
  Tformedk_cadre_marin* carte_marine;
  bool bool_modification = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  // The help tip in a 26 x 28 square at the bottom right of the dialog.
  void Placer_la_bulle_d_aide(HDC dc) override;

  void Appliquer_les_changement();
  void Revenir_changement();

 private:
  void axe(bool horizontal);
  void regles();
  std::unique_ptr<node> avant_;
};

// ---- the tree ------------------------------------------------------------------------------
class TD_arbre_Reglage : public TaideDialog {
 public:
  TD_arbre_Reglage(TWinbase* owner, tformedb_arbo* arbre);

  tformedb_arbo* object_arbre;
  TscrollBar *scroll_nombre_branche = nullptr, *scroll_profondeur = nullptr, *scroll_angle_variation = nullptr,
             *scroll_decalage_angulaire = nullptr;
  Tcheckbox* check_en_couleur = nullptr;
  Tradiobutton *radio_arc_en_ciel = nullptr, *radio_au_hazard = nullptr;
  Tcheckbox* check_afficher_les_feuilles = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
};
