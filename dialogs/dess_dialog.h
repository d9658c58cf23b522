#pragma once
// The drawing attributes dialog `TDessDialog` ("DIALOG_DESSIN", "Attributs
// de dessin"): a modeless dialog over the drawing window that edits the
// drawing attributes of the selection on the shared record `ppr.Rec_dess`
// (the defaults of new elements too) and the current colours. "Appliquer"
// copies them into every selected element; closing after an Apply records
// one undo step "Les attributs de dessin". The global `DessDialog` is nil
// while the dialog is closed.

#include <cstdint>  // int32_t
#include <functional>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/tool_defaults.h"     // Trec_dess

class Tcheckbox;
class TNumEdit_plus_moins;
class Tcolor_dessin_button;
class tpopup_button;
class T_define_gradian;
class T_previsu_round_gradiant;
class T_previsu_round_transparence;
class TSlide_left_to_right;

class TDessDialog : public Taidedlgwindow_mini {
 public:
  // Builds the controls in the record's order, writes "Attributs"/"Afficher
  // le dessin" = 1. Without colours the colour buttons are hidden and the
  // laser button shown.
  TDessDialog(TWinbase* owner, bool avec_couleur);
  ~TDessDialog() override;  // clears DessDialog and dialogue_dessin_ouvert

  Tcheckbox *ch_fermer = nullptr, *ch_remplit = nullptr, *ch_progressive = nullptr, *ch_bordure = nullptr;
  Tcheckbox *ch_copy = nullptr, *ch_and = nullptr, *ch_or = nullptr, *ch_xor = nullptr;
  Tcheckbox *ch_alternate = nullptr, *ch_winding = nullptr;
  Tcheckbox *ch_transparent = nullptr, *ch_opaque = nullptr, *ch_masque = nullptr;
  Tcolor_dessin_button *color1 = nullptr, *color2 = nullptr, *color_bordure = nullptr;
  TNumEdit_plus_moins *P_epaisseur = nullptr, *P_epaisseur_progressive = nullptr, *P_epaisseur_bordure = nullptr;
  TNumEdit_plus_moins *P_etape = nullptr, *P_tranparence = nullptr;
  Tcheckbox* Ch_deuxieme_passage = nullptr;
  TNumEdit_plus_moins* P_epaisseur_seconde = nullptr;
  Tcolor_dessin_button* Color_seconde = nullptr;
  tpopup_button* popup_button = nullptr;
  T_define_gradian* define_gradian = nullptr;
  T_previsu_round_gradiant* show_gradian = nullptr;
  T_previsu_round_transparence* transparence_gradiant_cocarde = nullptr;
  Tcheckbox* avec_des_des_extremites_circulaires_aux_intersections_des_segments = nullptr;
  TNumEdit_plus_moins* valeur_numerique_du_dessin_du_rayon = nullptr;
  Tcolor_dessin_button* couleur_numerique_du_dessin_des_cercles = nullptr;
  Tcheckbox* check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = nullptr;
  Tcheckbox* with_regular_circle_on_the_rozo = nullptr;
  TNumEdit_plus_moins* with_circle_who_as_diameter_of = nullptr;
  Tcheckbox* Dans_ce_cas_afficher_une_division_concentrique = nullptr;
  TNumEdit_plus_moins* Nombre_de_division_concentrique = nullptr;
  Tcheckbox* Afficher_une_ligne_avec_une_apparence_floue = nullptr;
  TSlide_left_to_right* Move_de_droite_a_gauche = nullptr;
  bool avec_couleur;
  bool boolean_modifier = false;
  Trec_dess private_Rec_dessin{};
  LongBool taille_petite = 0;

  std::string GetClassName() override;  // "Design Dialog"
  // The window goes: DessDialog and the lower folders' reference are cleared.
  void wmdestroy(TMessage& msg) override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;          // WM_USER+63
  void WMSet_Painture_Control(TMessage& msg) override;     // WM_USER+42
  void wmset_laser(TMessage& msg) override;                // WM_USER+146
  void wmtell_parent_slider_move(TMessage& msg) override;  // WM_USER+1002
  void wmactualise_transparence(TMessage& msg) override;   // WM_USER+1009

  // Copies the last selected element's attributes into the record and the
  // controls, then redraws.
  void Actualisation();
  // The help mark: at (width - 14, 1) in the small layout (its click
  // rectangle to (width, 18)), the base's place in the large one.
  void Placer_la_bulle_d_aide(HDC dc) override;
  // Small (335 pixels) or large (740) layout, stored.
  void Nom_du_bouton_plus_moins(bool petit);
  // Command 1000: the record and the current colours into every selected
  // element of the active layer; true when one changed.
  bool Appliquer();
  // Command 2: the undo step when an Apply changed elements, then closed.
  void Fermer();
  // Shows, hides, enables and disables the controls by the ticks.
  void Visibilite();

 private:
  std::function<void()> refresh_precedent_;
  bool refresh_installe_ = false;
  // True while the dialog itself writes into its numeric edits: their
  // text's change is then no change of the user's.
  bool ecrit_par_le_dialogue_ = false;
  // Runs `ecrire` with the edits' own changes taken as the dialog's.
  template <class F>
  void ecrire_les_valeurs(F&& ecrire) {
    const bool avant = ecrit_par_le_dialogue_;
    ecrit_par_le_dialogue_ = true;
    ecrire();
    ecrit_par_le_dialogue_ = avant;
  }
  void oublier();
  bool coche(std::int32_t id);
  void cocher(std::int32_t id, bool oui);
  void montrer(std::int32_t id, bool oui);
  void activer(std::int32_t id, bool oui);
};

// The dialog while it is open, nil otherwise.
extern TDessDialog* DessDialog;

// The drawing window's "Attributs de dessin..." (502): the last selected
// element's attributes into the record, then the dialog closed when open
// or created with colours over `owner` and shown.
void Ouvrir_ou_fermer_le_dialogue_dessin(TWinbase* owner);
