#pragma once
// The projection dialog "Projection..." (`TProjectDialog`,
// DIALOG_POINT_DE_FUITE, help 510): the selected shapes projected towards
// a vanishing point (its direction and distance), as a truncated cone
// (joined, teepee) and coloured in one of several ways; Enter may leave
// the projection's segments as elements of the active layer. Opening it
// turns the projection of the selection on. Toggled by command 518; open
// while "Attributs"/"Afficher la projection" is 1.

#include <cstdint>  // int32_t

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/transferts_effets.h"  // Trec_transfert_projection

class Tcheckbox;
class TscrollBar;
class TProjectDialog;
class TForme;
class TCalque;

// The dialog's values: direction 45 degrees, distance 500 and cone 100
// tenths of a millimetre (0 to 2000), rainbow colouring.
extern Trec_transfert_projection rec_transfert_projection;
void init_rec_transfert_projection();

// The open dialog; nil while it is closed.
extern TProjectDialog* dialogue_projection;

// A single straight segment gets its end turned into a spline node at the
// same place (the projection needs a curve to follow); any other element
// is left alone. True when it changed.
bool Preparer_le_segment_pour_la_projection(TForme& f);

// The projection's segments of `f` (projected with the record) added to
// `calque` as path elements; `f`'s projection is off afterwards. Answers
// how many were added.
std::int32_t Generer_les_segments_de_projection(TForme& f, TCalque& calque, const Trec_transfert_projection& r);

class TProject_direction_button : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};

class TProjectDialog : public Taidedlgwindow_mini {
 public:
  explicit TProjectDialog(TWinbase* owner);
  ~TProjectDialog() override;

  TProject_direction_button* direction = nullptr;  // 101
  TscrollBar* direction_length = nullptr;          // 102
  Tcheckbox* check_tronc_de_cone = nullptr;        // 400
  Tcheckbox* check_relier = nullptr;               // 402
  Tcheckbox* check_teepee = nullptr;               // 401
  TscrollBar* longeur_du_tronc_cone = nullptr;     // 104
  Tcheckbox* check_arc_en_ciel = nullptr;          // 301
  Tcheckbox* check_gradians_gris = nullptr;        // 302
  Tcheckbox* check_intensite = nullptr;            // 303
  Tcheckbox* check_plus_clair = nullptr;           // 304
  Tcheckbox* check_inverse_le_border = nullptr;    // 305
  Tcheckbox* check_generer_les_segments = nullptr; // 306
  Tcheckbox* check_fermer_les_polygones = nullptr; // 307

  void Setupwindow() override;
  // The last selected element's projection shown (nothing without one).
  void Actualisation();
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;

  // The controls into the record, the record into the controls.
  void Lire_les_controles();
  void Montrer_le_record();

 private:
  void oublier(bool enregistrer);
  void mise_en_page();
  bool chargement_ = false;
  bool oublie_ = false;
};

void Inscrire_le_dialogue_projection();
