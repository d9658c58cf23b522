// Text following a curve: the glyph outlines of a text (or of another
// path) laid along the first outline of a path, each moved by the height
// of the curve where it falls and, on request, turned by its direction.
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/utile.h"  // angle_radian_2pt, distance_2pt, distance
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

// Lays the outlines of one selected shape along the first outline of the other. For each glyph it
// finds the stretch of curve that matches the glyph's horizontal place, shifts the glyph by the
// curve's height there and, if asked, turns it about its own centre. The results are new paths
// added to the layer, which are selected at the end; the two source shapes are left as they are.
constexpr std::int32_t kUndoSuivre = 1762;
constexpr std::int32_t kQuestionRotation = 8378;


TPoint point(const o_tabpt* t, std::int32_t i) { return TPoint{t->tab[i].x, t->tab[i].y}; }

}  // namespace

void TDisque_window::Suivre_la_courbe() {
  // Asked once, before the selection is examined; the answer holds for all the glyphs.
  const bool rotation = MessageBox(hwindow, kQuestionRotation, kBoiteOuiNon) == kReponseOui;
  TCalque* c = calque_actif();
  if (c != nullptr && c->count_sel() == 2) {
    TForme* L = c->last_selection();
    TForme* F = c->first_selection();
    TForme* guide = L;
    TForme* suiveur = F;
    // By default the last selected shape is the guide and the first one follows it. The roles are
    // swapped when the last is a text and the first a path, so a text follows a path in whichever
    // order they were picked.
    if (dynamic_cast<tforme_text*>(L) != nullptr && dynamic_cast<Tforme_dessin*>(F) != nullptr) {
      guide = F;
      suiveur = L;
    }
    // The results are dropped: these calls are made for their effect on the outlines, and so come
    // before get_listtabpt() is read.
    Contour_du_chemin(dynamic_cast<Tforme_dessin*>(guide));
    Contour_du_chemin(dynamic_cast<Tforme_dessin*>(suiveur));
    o_tabpt* courbe = nullptr;
    if (guide != nullptr && guide->get_listtabpt() != nullptr && guide->get_listtabpt()->compte_nb_point() >= 3)
      courbe = dynamic_cast<o_tabpt*>(guide->get_listtabpt()->at_tab(0));
    if (courbe != nullptr && courbe->tab != nullptr && courbe->Npt >= 1 && suiveur != nullptr &&
        suiveur->get_listtabpt() != nullptr) {
      // The layer's size before anything is added; the shapes from this index on are the new ones
      // and get selected at the end.
      const std::int32_t n0 = c->count();
      const std::int32_t N = courbe->Npt;
      // The segment and angle of the previous glyph; before the first one,
      // the curve's start, unturned.
      std::int32_t s = 0;
      double alpha = 0;
      for (std::int32_t g = 0; g < suiveur->get_listtabpt()->count(); ++g) {
        auto* glyphe = dynamic_cast<o_tabpt*>(suiveur->get_listtabpt()->at_tab(g));
        if (glyphe == nullptr || glyphe->nw != 1 || glyphe->tab == nullptr || glyphe->Npt < 1) continue;
        std::int32_t maxX = -2147483647, maxY = -2147483647, minX = 2147483647, minY = 2147483647;
        for (std::int32_t i = 0; i < glyphe->Npt; ++i) {
          maxX = std::max(maxX, glyphe->tab[i].x);
          maxY = std::max(maxY, glyphe->tab[i].y);
          minX = std::min(minX, glyphe->tab[i].x);
          minY = std::min(minY, glyphe->tab[i].y);
        }
        // Measured from the follower's left edge, the glyph's extent can be compared with a length
        // travelled along the curve.
        minX -= suiveur->rect.left;
        maxX -= suiveur->rect.left;
        double longueur = 0;
        for (std::int32_t k = 1; k < N; ++k) {
          const TPoint a = point(courbe, k - 1), b = point(courbe, k);
          longueur += distance_2pt(a, b);
          // Stops at the first curve point whose travelled length falls within the glyph's width.
          // For a glyph from 30 to 45 and segments of 20, the length 20 is too short and 40 fits,
          // so s = 2 and the angle is that of the second segment. If no point falls inside, the
          // previous glyph's values remain.
          if (minX <= longueur && longueur <= maxX) {
            s = k;
            alpha = angle_radian_2pt(a, b);
            break;
          }
        }
        // Height of the curve relative to the guide's top: a curve point at y = 120 under a top of
        // 100 moves the glyph down by 20.
        const std::int32_t dy = courbe->tab[s].y - guide->rect.top;
        c->Ds_Start_path(glyphe->tab[0].x, glyphe->tab[0].y + dy);
        for (std::int32_t i = 1; i < glyphe->Npt; ++i)
          c->Ds_Add_relative_ligne(glyphe->tab[i].x, glyphe->tab[i].y + dy, true);
        c->Ds_Clean_tag_cotation();
        c->Ds_Close_path();
        c->Ds_Set_Fill_color(suiveur->brush1.lbColor);
        c->Ds_Set_stroke_color(suiveur->couleur_pinceau);
        c->Ds_Calcul();
        if (!rotation) {
          c->Ds_Add_ce_chemin();
          continue;
        }
        // When turning, the shifted glyph is just a draft and is not added to the layer. Its
        // outline is read back, and a second path is started from the turned points.
        Tforme_dessin* place = c->Ds_chemin();
        Contour_du_chemin(place);
        auto* contour = place->listtabpt != nullptr ? dynamic_cast<o_tabpt*>(place->listtabpt->at_tab(0)) : nullptr;
        if (contour == nullptr || contour->tab == nullptr || contour->Npt < 1) continue;
        std::int32_t ax = -2147483647, ay = -2147483647, ix = 2147483647, iy = 2147483647;
        for (std::int32_t i = 0; i < contour->Npt; ++i) {
          ax = std::max(ax, contour->tab[i].x);
          ay = std::max(ay, contour->tab[i].y);
          ix = std::min(ix, contour->tab[i].x);
          iy = std::min(iy, contour->tab[i].y);
        }
        // Centre of the outline's bounding box, so that the glyph turns on the spot instead of
        // swinging round a far origin.
        const TPoint C{(ax + ix) / 2, (ay + iy) / 2};
        std::vector<TPoint> tournes;
        for (std::int32_t i = 0; i < contour->Npt; ++i) {
          const TPoint p = point(contour, i);
          const double d = distance_2pt(C, p), b = angle_radian_2pt(C, p);
          // Keeps each point's distance from C and adds alpha to its direction; y is subtracted
          // because it grows downwards. With C at (0,0), the point (10,0) turned by a quarter turn
          // lands on (0,-10), which is above C.
          tournes.push_back({rnd(std::cos(b + alpha) * d + C.x), rnd(C.y - std::sin(b + alpha) * d)});
        }
        c->Ds_Start_path(tournes[0].x, tournes[0].y);
        for (std::size_t i = 1; i < tournes.size(); ++i) c->Ds_Add_relative_ligne(tournes[i].x, tournes[i].y, true);
        c->Ds_Add_ce_chemin();
      }
      c->Ds_Oublier_le_chemin();
      c->vide_selection();
      for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
    }
  }
  Redraw(kUndoSuivre);
}
