#pragma once
// Two small option dialogs of the circle family:
// - "Paramètrage du tracer du disque" (`Tracer_un_disque`, D_TRACER_UN_DISQUE,
//   help 1305), modal over `rec_tracer_un_disque`: the spacing of the chords
//   with which the oval tool traces a disc and their colour progression
//   (angular rainbow, or the two colours mixed in RGB or HLS). The two
//   colour buttons write their colour into `couleur_de_depart_du_disque`
//   and `couleur_d_arrivee_du_disque` as soon as it is chosen.
// - "Choisir..." (`TDial_Quatre_couleur_up`, DIAL_QUATRE), modeless: the four
//   corner colours of a bicubic patch, each written into the patch as soon
//   as it is chosen, the drawing repainted.

#include "framework/help_dialogs.h"  // TaideDialog
#include "framework/wdialog.h"       // TDialup

class TNumEdit_plus_moins;
class Tradiobutton;
class tforme_bicubic;

class Tracer_un_disque : public TaideDialog {
 public:
  explicit Tracer_un_disque(TWinbase* owner);

  TNumEdit_plus_moins* edit_espace = nullptr;  // 100, tenths of a millimetre
  Tradiobutton *radio_angulaire = nullptr, *radio_rvb = nullptr, *radio_hls = nullptr;  // 300..302
};

// Runs the dialog, owned by `owner`; true after OK.
bool Demander_le_tracer_du_disque(HWND owner);

class TDial_Quatre_couleur_up : public TDialup {
 public:
  // `fenetre` is the drawing window whose drawing holds `surface`.
  TDial_Quatre_couleur_up(TWinbase* fenetre, tforme_bicubic* surface);

  tforme_bicubic* un_dial_quad_bicubic;
  TWinbase* fenetre_du_dessin;

  // The patch while the drawing still holds it (an undo or a deletion may
  // have taken it away since the opening), else nil.
  tforme_bicubic* surface_vivante() const;
  void WMSet_Painture_Control(TMessage& msg) override;  // the drawing repainted
};

// Opens the chooser for `surface` of the drawing window `fenetre`, modeless
// and shown; an earlier chooser is closed first.
void Afficher_les_quatre_couleurs(TWinbase* fenetre, tforme_bicubic* surface);
