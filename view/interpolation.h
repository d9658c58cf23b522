#pragma once
// The blends between two selected elements: the count dialog the Phong and
// group interpolations ask, the test that tells whether two paths can be
// blended, the interpolation count and the two colour-stop lists the blend
// editor reads, and the dialogs of other folders the blend commands open
// (the blend editor, the edge growth, the linking of two curves), which
// those folders install when they are built.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TForme;
class TWinbase;
class T_Col_point_couleur;
class tcol_plan;
class Tforme_dessin;
class tforme_Interpolation;
class TDisque_window;

// The number of shapes the Phong and group interpolations place, 10 at
// start, kept while the program runs (the count dialog's transfer record):
// the start-up values' record (foundation/unit_initialisation.h).
extern std::int32_t& nombre_d_interpolation;

// The stroke and fill colour stops of the blend being made or edited; the
// blend editor reads and changes them. Never nil.
T_Col_point_couleur& Stops_du_contour_de_l_interpolation();
T_Col_point_couleur& Stops_du_remplissage_de_l_interpolation();
// Replaces a list by a copy of `source` (nothing when `source` is nil).
void Remplacer_les_stops(T_Col_point_couleur& liste, const T_Col_point_couleur* source);

// "Déterminer le nombre d'intermédiaire": one number, 1 .. 1000, read into
// `nombre_d_interpolation` on OK.
class T_Inter_Count_Dialog : public ThelpDialog {
 public:
  explicit T_Inter_Count_Dialog(TWinbase* owner);
};

// Two paths can be blended: both exist, both are exactly path shapes,
// different, with as many nodes, node i of one of the same kind as node i
// of the other. Two empty node lists pass.
bool Check_Menu_projection_In_between_with(TForme* a, TForme* b);

// "Différencier l'interpolation" (777): the blend selected alone becomes
// its steps, plain paths in its place in the layer, selected; one step.
void Differencier_l_interpolation(TDisque_window& fenetre);

// "Animation de l'interpolation" (9022): the blend selected alone plays its
// steps, first to last, one a tick of timer kTimerAnimationInterpolation,
// each drawn alone in the blend's place; after the last the blend shows
// again. The drawing keeps no trace of it (no undo step, nothing to save).
// The command again while it plays stops it.
inline constexpr unsigned kTimerAnimationInterpolation = 15;
inline constexpr unsigned kPeriodeAnimationInterpolation = 100;  // ms
void Animer_l_interpolation(TDisque_window& fenetre);
// One tick: the next step on show, or the end after the last step (also
// when the blend left its layer meanwhile).
void Pas_de_l_animation_de_l_interpolation(TDisque_window& fenetre);
void Arreter_l_animation_de_l_interpolation(TDisque_window& fenetre);

// The dialogs of the figure generators and the aid dialogs that the blend
// commands open. Empty: the command that needs one is not offered.
struct Tdialogues_d_interpolation {
  // The modeless blend editor over the window and the blend.
  std::function<void(TWinbase*, tforme_Interpolation*)> editer_l_interpolation;
  // The modal edge-growth dialog on the layer; 1 after OK.
  std::function<std::int32_t(TWinbase*, TCalque*)> croissance_des_bords;
  // The modal dialog that links two curves of the layer.
  std::function<std::int32_t(TWinbase*, TCalque*)> relier_deux_courbes;
};
extern Tdialogues_d_interpolation dialogues_d_interpolation;
