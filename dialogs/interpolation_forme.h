#pragma once
// The blend editor (`TInterpolation_Forme`; "Interpolation de formes",
// DIALOG_INTERPOLATION, help 1405, modeless): edits one blend while it
// stays in the drawing, every change written into the blend at once.
// Pen widths are tenths of a millimetre in the dialog, twips in the
// members; transparencies percent. The two colour-stop lists edited are
// the program-wide ones of view/interpolation.h. The dialog closes itself
// when its blend leaves the drawing.

#include <cstdint>

#include "framework/wdialog.h"  // TDialup

class tforme_Interpolation;
class tcol_plan;
class TScrollBar;
class TscrollBar;

// The stops of n equally spaced red stops ("2 intermédiaires" .. "10
// intermédiaires"): positions round(i / (n - 1) x 1000).
void Stops_reguliers(std::int32_t n, std::int32_t positions[]);

class TInterpolation_Forme : public TDialup {
 public:
  TInterpolation_Forme(TWinbase* owner, tforme_Interpolation* blend);

  tforme_Interpolation* blend = nullptr;
  tcol_plan* dessin = nullptr;  // the drawing of the window that opened it

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void wminvalide_previsualisation(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void Ok() override;
  void wmdestroy(TMessage& msg) override;

  // The blend is still in the drawing's layers.
  bool Blend_present() const;
  void Actualiser_l_ecran();

 private:
  TscrollBar* barre_ = nullptr;
  bool modifie_ = false;  // the blend was changed since the editor opened
  void set_text_nb_forme();
  void remplacer_la_liste(std::int32_t editeur);
  void repeindre_les_degrades();
};

// The open editor, nil when none.
TInterpolation_Forme* Editeur_d_interpolation_ouvert();
// Opens the modeless editor on the blend (a previous one closes first).
void Editer_l_interpolation(TWinbase* owner, tforme_Interpolation* blend);
