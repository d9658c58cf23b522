#pragma once
// The surface of revolution ("Une surface de révolution", D_REVOLUTION,
// command 727): the selected open profile swept towards the axis through
// its first and second-to-last points, in facets, lines or a dot screen,
// lit by one of four rules.

#include <cstdint>

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TaideDialog
#include "platform/base/types.h"     // LongBool

class TCalque;
class TDisque_window;
class Tforme_dessin;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;

struct Trec_revolution {
  std::int32_t etapes = 12;         // 1..320
  LongBool filaire = 0;             // "Des segments filliaires"
  LongBool pleine = -1;             // "Des surfaces pleines"
  LongBool incidente = -1;          // the four light rules
  LongBool surfacique = 0;
  LongBool volumique = 0;
  LongBool par_facette = 0;
  LongBool hemispherique = -1;      // 0..π instead of 0..π/2
  LongBool bufferise = -1;          // one dot screen instead of facets
  std::int32_t lumiere_max = 99;    // percent
  std::int32_t lumiere_min = 0;
  std::int32_t incidence = 45;      // degrees
};
extern Trec_revolution rec_revolution;
extern COLORREF couleur_de_revolution;  // "Révolution couleur" of "Config Tool"

// Sweeps the profile's single flattened array into `calque` with those
// values; the number of elements added, -1 when no segment could be
// projected on the axis (its two points coincide).
std::int32_t Construire_la_revolution(TCalque& calque, Tforme_dessin& profil, const Trec_revolution& r,
                                      COLORREF couleur);

// Runs "Une surface de révolution" over `rec_revolution`, owned by `fenetre`;
// true after OK.
bool Afficher_le_dialogue_revolution(TDisque_window& fenetre);

// The command: a profile path that can be closed and has one flattened
// array; the dialog; then the surface. True after OK.
bool do_revolution_tour(TDisque_window& fenetre, TCalque& calque);

// The light's direction: the shadow's direction button, whose angle in
// degrees is the record's 32-bit incidence.
class Trevolution_direction_button : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};

class Tcolor_revolution_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_de_revolution; }
  HCURSOR Get_Cursor() override;  // "PEINTURE"
  // The colour chosen becomes the surface's; the button repaints.
  void WMSet_Painture_Control(TMessage& msg) override;
};

class T_revolution_Dialog : public TaideDialog {
 public:
  explicit T_revolution_Dialog(TWinbase* owner);

  TNumEdit_plus_moins* num_nombre_d_etape = nullptr;
  Tradiobutton *radio_Segment_filiaire = nullptr, *radio_Surface_pleine = nullptr, *radio_lumiere_incidente = nullptr,
               *radio_lumiere_surfacique = nullptr, *radio_lumiere_volumique = nullptr,
               *radio_couleur_par_facette = nullptr;
  Tcheckbox *check_projection_hemispherique = nullptr, *check_Surface_bufferise = nullptr;
  Trevolution_direction_button* ctrl_angle_incidence = nullptr;
  Tcolor_revolution_button* color_revolution = nullptr;
  TNumEdit_plus_moins *num_lumiere_max = nullptr, *num_lumiere_min = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

 private:
  void regles();
};

void Inscrire_la_revolution();
