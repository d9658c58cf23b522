// The count of the elements that meet the selection, and the approach
// marks between the selection and the elements near it.

#include <algorithm>  // max, min

#include "model/col_plan_intersections.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/calque.h"          // TCalque
#include "model/col_plan.h"        // tcol_plan
#include "model/points.h"          // T2DPOINT
#include "model/positionnement_fwd.h"  // positionnement_afficher
#include "model/selection_list.h"  // tcol_select
#include "model/view_mapping.h"    // Quel_est_cette_distance
#include "model/wformes.h"         // TForme
#include "platform/gdi/gdi.h"      // regions, brushes
#include "foundation/trec_pref.h"       // bool_check_Afficher_les_bulles, zorid options, control-point size

namespace {

// The elements of one layer that meet the selection region; with a device
// context the overlaps are painted, with a list the reference element adds
// its approach marks to each other element.
std::int32_t compter_dans_le_calque(HDC dc, TCalque* calque, HRGN selection, const TRect& cadre, metalist* liste,
                                    TForme* reference, double& minimum) {
  std::int32_t n = 0;
  HRGN ou = CreateRectRgn(cadre.left, cadre.top, cadre.right, cadre.bottom);
  HRGN et = CreateRectRgn(cadre.left, cadre.top, cadre.right, cadre.bottom);
  HBRUSH pinceaux[4] = {};
  std::int32_t bord = trec_pref.edit_taille_point_controle / 6;
  if (bord < 1) bord = 1;
  if (dc != nullptr) {
    SetROP2(dc, R2_XORPEN);
    const COLORREF zorid[4] = {0x6075F9, 0x0000FF, 0xFF0000, 0x00FF00};
    const COLORREF autres[4] = {0xFFFF00, 0x6075F9, 0x00FF00, 0xE0E0E0};
    for (int i = 0; i < 4; ++i)
      pinceaux[i] = CreateSolidBrush(trec_pref.bool_Options_a_zorid_cochers_par_default ? zorid[i] : autres[i]);
  }
  try {
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      TForme* f = calque->forme(i);
      if (f == nullptr || !f->visible || f == reference) continue;
      if (calque->col_select && calque->col_select->Is_found_this_index(i)) continue;
      HRGN region = f->get_region();
      if (region == nullptr) continue;
      if (dc != nullptr) {
        CombineRgn(ou, selection, region, RGN_XOR);
        FillRgn(dc, ou, pinceaux[2]);
        FrameRgn(dc, ou, pinceaux[3], bord, bord);
      }
      const int genre = CombineRgn(et, selection, region, RGN_AND);
      if (genre == SIMPLEREGION || genre == COMPLEXREGION) {
        ++n;
        if (dc != nullptr) {
          FillRgn(dc, et, pinceaux[0]);
          FrameRgn(dc, et, pinceaux[1], bord, bord);
        }
      }
      DeleteObject(region);
      if (liste != nullptr && reference != nullptr) {
        T2DPOINT p{};
        reference->indiquer_la_distance_mini_d_approche(liste, f, minimum, p);
      }
    }
  } catch (...) {
    // The count so far stands: the hover must go on.
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Compte des intersections");
    deja_dit = true;
  }
  for (HBRUSH b : pinceaux)
    if (b != nullptr) DeleteObject(b);
  DeleteObject(ou);
  DeleteObject(et);
  return n;
}

}  // namespace

std::int32_t Nombre_d_element_en_intersection_entre_la_selection(tcol_plan* dessin, HDC dc, metalist* liste) {
  if (dessin == nullptr) return -1;
  // Hovering runs this at each move: only small drawings are searched.
  if (!trec_pref.bool_check_Afficher_les_bulles) return -1;
  const std::int32_t total = dessin->count_tout();
  if (total < 2 || total > 52) return -1;
  double minimum = 1e36;
  std::int32_t resultat = 0;
  for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = dessin->calque(c);
    if (calque == nullptr || calque->visible == 0 || calque->count() > 40) continue;
    const std::int32_t choisis = calque->count_sel();
    if (choisis == 0 || choisis == calque->count()) continue;
    HRGN region = nullptr;
    TRect cadre{0, 0, 0, 0};
    TForme* reference = nullptr;
    for (std::int32_t k = 0; k < choisis; ++k) {
      TForme* f = calque->formindex(k);
      if (f == nullptr) continue;
      HRGN r = f->get_region();
      if (r == nullptr) continue;
      if (region == nullptr) {
        region = r;
        cadre = f->rect;
        reference = f;
      } else {
        // The design narrows the frame to the common part of the frames
        // while the region grows by each element.
        cadre.left = std::max(cadre.left, f->rect.left);
        cadre.top = std::max(cadre.top, f->rect.top);
        cadre.right = std::min(cadre.right, f->rect.right);
        cadre.bottom = std::min(cadre.bottom, f->rect.bottom);
        CombineRgn(region, region, r, RGN_OR);
        DeleteObject(r);
      }
    }
    if (region == nullptr) continue;
    resultat += compter_dans_le_calque(dc, calque, region, cadre, liste, reference, minimum);
    DeleteObject(region);
  }
  // The nearest approach of the selection to another element, in the
  // display unit; an empty text when none was measured.
  positionnement_afficher(minimum < 1e34 ? Quel_est_cette_distance(minimum, true, 2) : std::string());
  return resultat;
}
