#pragma once
// The rays dialog "Rayon" (`TRayonDialog`, DIALOG_RAYON, help 505): a live
// generator of rays leaving the selected shapes in one direction, with a
// length and a number of elements, optionally coloured along the
// transition colours (the ruler and preview of the gradient's stops). Each
// change removes the rays this dialog generated before and generates them
// again into the active layer; closing keeps the last ones and records the
// undo step "Les rayons". Toggled by command 517; open while
// "Attributs"/"Afficher les rayons" is 1.

#include <cstdint>  // int32_t
#include <vector>

#include "framework/cadre_button.h"   // Tombre_direction_button
#include "framework/help_dialogs.h"   // Taidedlgwindow_mini
#include "model/transferts_effets.h"  // Trec_transfert_rayon

class Tbutton;
class Tcheckbox;
class Tstatic;
class TscrollBar;
class T_define_gradian;
class T_previsu_linear_gradiant;
class TForme;
class TCalque;
class tcol_plan;
class TRayonDialog;

// The dialog's values: direction 45 degrees, length 100 tenths of a
// millimetre (1 to 2000), 40 elements (1 to 200), transitions in TLS.
extern Trec_transfert_rayon rec_transfert_rayon;
void init_rec_transfert_rayon();

// The open dialog; nil while it is closed.
extern TRayonDialog* dialogue_rayon;

class Trayon_direction_button : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};

class TRayonDialog : public Taidedlgwindow_mini {
 public:
  explicit TRayonDialog(TWinbase* owner);
  ~TRayonDialog() override;

  Trayon_direction_button* une_direction_des_rayons = nullptr;  // 101
  TscrollBar* une_longeur_de_projection = nullptr;              // 102
  TscrollBar* un_nombre_delement = nullptr;                     // 103
  Tstatic* static_longeur_de_projection = nullptr;              // 201, the length's position
  Tstatic* static_nombre_delement = nullptr;                    // 202, the number's position
  Tcheckbox* check_couleur_transition = nullptr;                // 301
  Tcheckbox* check_Exponentiel = nullptr;                       // 304
  Tcheckbox* check_Generer_putot_que_dessiner = nullptr;        // 600
  Tcheckbox* check_Par_segment = nullptr;                       // 601
  Tcheckbox* check_teinte_lumiere_saturation = nullptr;         // 302
  T_define_gradian* reglette_couleur_transition = nullptr;      // 310
  T_previsu_linear_gradiant* preview_couleur_transition = nullptr;  // 300
  Tbutton* bouton_centrer_indice_reglette = nullptr;            // 303 "||", spreads the stops

  // The elements this dialog generated and still owns the right to remove;
  // the shape they were generated from when it was the only one selected.
  std::vector<TForme*> generes;
  TForme* forme_selectionnee = nullptr;

  void Setupwindow() override;
  // A new single selection keeps the rays generated so far: the next
  // change generates from the new shape without removing them.
  void Actualisation();
  // The first selected shape with transition colours gives them, its TLS
  // and exponential switches to the dialog.
  void Affecter_aussi_la_selection_au_dialogue_les_indices();
  // Removes the generated elements still in the active layer (the
  // selection keeps pointing at the same shapes).
  void Supprimer_les_elements();
  // The controls into the record, the rays of every selected shape into
  // the active layer; answers how many elements were generated.
  std::int32_t Applique_le_calcul();

  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;

 private:
  void montrer_le_record();
  void lire_les_controles();
  void mise_en_page();
  bool chargement_ = false;
  // The layer the generated elements were put in: another layer or drawing
  // (New, Open, an undo) makes them none of this dialog's business.
  const TCalque* calque_des_generes_ = nullptr;
};

void Inscrire_le_dialogue_rayon();
