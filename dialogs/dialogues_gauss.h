#pragma once
// The bay list (`TtraverDialog`, "_D_TRAVER") and the Gauss curve
// (`TGaussDialog`, "_GAUSS"): modal generators on a layer that remove what
// they drew before drawing again, so the layer holds only the latest
// result, which stays when the dialog closes.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class Tcheckbox;
class TListBox;
class Tedit;
class TNumEdit_plus_moins;
class TDisque_window;

// ---- bays ---------------------------------------------------------------------------------

// A typed spacing: digits with one ',' or '.', which becomes the system's
// decimal separator; false for anything else (letters, empty).
bool Lire_un_ecartement(const std::string& texte, std::string& normalise);
// The list line of bay `numero`.
std::string Ligne_de_travee(std::int32_t numero, const std::string& ecartement);
// Draws the bays along the x axis from (1000, 1000): a post at each end of
// each bay and the span between them, labelled with its spacing; spacings
// in centimetres.
void Dessiner_les_travees(TCalque& calque, const std::vector<double>& ecartements_cm);

class TtraverDialog : public ThelpDialog {
 public:
  TtraverDialog(TWinbase* owner, TCalque* calque);
  Tedit* edition;
  TListBox* listbox;
  TCalque* collec_plan;
  std::int32_t count_before;

  void WMCOMMAND(TMessage& msg) override;
  void Actualiser_le_dessin();
};

// ---- Gauss ---------------------------------------------------------------------------------

struct TGauss_options {
  std::int32_t pas = 10;
  bool axes = false, colorier = false, prolonger = false, inverser = false;
};
// Draws the curve (and bars, and axes through `fenetre` when given) into
// the layer after removing what was there past `garder`; the number of
// points of the curve.
std::int32_t Dessiner_la_courbe_de_gauss(TCalque& calque, std::int32_t garder, const TGauss_options& o,
                                         TDisque_window* fenetre);

class TGaussDialog : public ThelpDialog {
 public:
  TGaussDialog(TWinbase* owner, TCalque* calque);
  TNumEdit_plus_moins* Tesselisation;
  Tcheckbox *check_dessiner_les_axes, *check_colorier_la_courbe, *check_prolonger_la_courbe,
      *check_inverser_les_couleur;
  std::int32_t count_before;
  TCalque* collec_plan;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Actualiser_le_dessin();
};
