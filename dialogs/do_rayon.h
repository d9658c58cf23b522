#pragma once
// The fan of rays ("Ajouter un arc de cercle", DO_RAYON, command 9490) and
// the concentric circles (commands 12600..12620), both from the selected
// path's origin and its second node.

#include <cstdint>

#include "dialogs/generateurs_commun.h"  // TAjouts_du_generateur
#include "framework/help_dialogs.h"      // ThelpDialog

class TCalque;
class Tcheckbox;
class TNumEdit_plus_moins;
class TDisque_window;
class Tforme_dessin;
class T_define_gradian;
class T_previsu_linear_gradiant;

struct TEventail {
  std::int32_t angle = 90;       // total turn, degrees
  std::int32_t epaisseur = 1;    // tenths of a millimetre
  std::int32_t segments = 100;   // S: S + 1 rays
  std::int32_t increment = 0;    // growth of the length per ray, twips
  bool sinusoidale = false;
  bool par_teinte = false;       // the gradient in HLS
};
// The rays of `chemin` (its origin and second node) into `calque`; the
// number added (0 when the path has no second node).
std::int32_t Construire_l_eventail(TCalque& calque, Tforme_dessin& chemin, const TEventail& e);

class TDial_do_rayon : public ThelpDialog {
 public:
  TDial_do_rayon(TWinbase* owner, TCalque* calque);

  TNumEdit_plus_moins *int_angle_de_variation = nullptr, *int_epaisseur_des_filets = nullptr,
                      *int_le_nombre_de_segment = nullptr, *int_increment_de_distance = nullptr;
  T_define_gradian* Define_gradian = nullptr;  // 1002, the shared colour-stop list
  T_previsu_linear_gradiant* Preview = nullptr;
  TCalque* ma_col_plan;
  std::int32_t count_before = 0;
  Tcheckbox *check_variation_sinusoidale = nullptr, *check_Supprimer_la_ligne_de_construction = nullptr,
            *check_Transition_de_la_couleur_par_teinte = nullptr;
  TAjouts_du_generateur ajouts;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void Appliquer_le_calcul();

 private:
  bool pret_ = false;
};

// Circles about the selected path's origin dividing the distance to its
// second node in `nombre` parts; 0 shows the pop-up of counts. Records the
// undo step "Cercle concentrique".
void Ck_ajouter_des_cercles_concentric(TDisque_window& w, std::int32_t nombre);
// The circles alone, with or without rainbow colours; the number added.
std::int32_t Construire_les_cercles_concentriques(TCalque& calque, Tforme_dessin& chemin, std::int32_t nombre,
                                                 bool couleurs);

// Command 9490 ("Ajouter un arc de cercle..."): the fan dialog on the active
// layer; OK redraws with the step "Un arc de cercle".
void Menu_ajouter_un_arc_de_cercle(TDisque_window& w);
// Installs command 9490 and the concentric circles of 12600..12620.
void Inscrire_les_eventails();
