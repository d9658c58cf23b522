// The numbered marker and the mirror groups: small specialisations of the
// group. At every calcul each member rebuilds its outline from its data,
// which is then mirrored about the frame's centre. A member whose data is
// its outline keeps the mirroring: the group takes it back before the next
// calcul and before writing, so repeated calculs never accumulate.


#include "foundation/pascal_math.h"       // rnd
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/tforme_textes.h"          // tforme_ligne
#include "model/wformes2.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid

bool symetrie_axe_vertical_visible = true;

// ---- the numbered marker

Tforme_indice::Tforme_indice(std::int32_t indice_, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                             std::int32_t y2, std::int32_t masque)
    : tforme_groupe(x1, y1, x2, y2, masque), indice(indice_) {}

void Tforme_indice::get_dess_attributs(TQA_Quelle_attributs which) {
  // The marker itself takes only the ink and the fill; its hemispheres take
  // every attribute, as they would outside the marker.
  const bool couleur = which == TQA_encre || which == TQA_fond;
  if (couleur) tforme_color::get_dess_attributs(which);
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    // Texts are styled elements but not all are shapes yet: take any.
    auto* m = dynamic_cast<tforme_color*>(groupe->at(i));
    if (!m) continue;
    if (m->Est_de_la_classe("tformedk_demisphere")) {
      m->get_dess_attributs(which);
    } else if (!couleur) {
      continue;
    } else if (m->Est_de_la_classe("tforme_ligne")) {
      if (which == TQA_fond) m->Set_brush(brush1.lbColor ^ 0xFFFFFFu);
    } else if (which == TQA_encre) {
      m->Set_couleur_pinceau(couleur_pinceau);
    } else {
      m->Set_brush(brush1.lbColor);
    }
  }
}

void Tforme_indice::Zorid(Tdbbitmap* bitmap, Tdbbitmap* /*mask*/, double scale, TRect* /*clip*/, TRect* /*view*/) {
  if (!bitmap || scale == 0) return;
  // Pixel ends rounded to nearest, halves to even, as every own-renderer
  // coordinate.
  auto px = [&](std::int32_t v, std::int32_t o) { return rnd(v / scale) - o; };
  bitmap->Drawrect(px(rect.left, origine_zorid.x), px(rect.top, origine_zorid.y), px(rect.right, origine_zorid.x),
                   px(rect.bottom, origine_zorid.y), RGB(249, 117, 96));
}

// ---- mirror groups

bool tforme_symetrie::Is_selection(const TPoint& p, double& distance) {
  if (!inPt(p)) return false;
  distance = 0;
  return true;
}

void tforme_symetrie_horizontale::retourner_les_membres(type_paver_grouper kind) {
  std::int32_t a = 0;
  if (kind == gp_symetrie_vertical) a = rect.top + rect.bottom;
  if (kind == gp_symetrie_horizontal) a = rect.left + rect.right;
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i)) m->symetrie(kind, a);
}

void tforme_symetrie_horizontale::inverse_forme(type_paver_grouper kind) {
  // Mirroring twice about the same axis gives every point back exactly:
  // the members the calcul does not rebuild are mirrored once whatever
  // the number of layouts.
  if (membres_retournes_) retourner_les_membres(sens_);
  membres_retournes_ = false;
  tforme_groupe::calcul();
  if (groupe->count() == 0) return;
  retourner_les_membres(kind);
  membres_retournes_ = true;
  sens_ = kind;
}

void tforme_symetrie_horizontale::avec_les_membres_d_origine(const std::function<void()>& ecrire) {
  if (!membres_retournes_) return ecrire();
  struct Remettre {
    tforme_symetrie_horizontale& g;
    ~Remettre() { g.retourner_les_membres(g.sens_); }
  };
  retourner_les_membres(sens_);
  const Remettre remettre{*this};
  ecrire();
}

void tforme_symetrie_horizontale::Export_ato_binaire(node* target) {
  avec_les_membres_d_origine([&] { tforme_groupe::Export_ato_binaire(target); });
}

void tforme_symetrie_horizontale::axe(TPoint& a, TPoint& b) const {
  a = TPoint{get_millieu_x(), rect.top};
  b = TPoint{get_millieu_x(), rect.bottom};
}

void tforme_symetrie_verticale::axe(TPoint& a, TPoint& b) const {
  a = TPoint{rect.left, get_millieu_y()};
  b = TPoint{rect.right, get_millieu_y()};
}

void tforme_symetrie_horizontale::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip,
                                        TRect* view) {
  tforme_groupe::Zorid(bitmap, mask, scale, clip, view);
  if (!bitmap || scale == 0) return;
  TPoint a, b;
  axe(a, b);
  // Pixel ends rounded to nearest, halves to even, as every own-renderer
  // coordinate.
  auto px = [&](std::int32_t v, std::int32_t o) { return rnd(v / scale) - o; };
  bitmap->Zorid_line(px(a.x, origine_zorid.x), px(a.y, origine_zorid.y), px(b.x, origine_zorid.x),
                     px(b.y, origine_zorid.y), RGB(0, 255, 0));
}

namespace {
void tracer_l_axe(Gdiplus::Graphics* g, float scale, TPoint a, TPoint b) {
  if (!g || scale == 0) return;
  Gdiplus::Pen pen(Gdiplus::Color(255, 255, 0, 0), 0.0f);
  pen.SetDashStyle(Gdiplus::DashStyleDashDotDot);
  g->DrawLine(&pen, a.x / scale, a.y / scale, b.x / scale, b.y / scale);
}
}  // namespace

void tforme_symetrie_horizontale::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused,
                                                 bool pastille, bool frame) {
  tforme_groupe::Rozo_selection(dc, g, scale, unused, pastille, frame);
  if (!symetrie_axe_vertical_visible) return;
  TPoint a, b;
  tforme_symetrie_horizontale::axe(a, b);
  tracer_l_axe(g, scale, a, b);
}

void tforme_symetrie_verticale::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused,
                                               bool pastille, bool frame) {
  symetrie_axe_vertical_visible = false;
  tforme_symetrie_horizontale::Rozo_selection(dc, g, scale, unused, pastille, frame);
  symetrie_axe_vertical_visible = true;
  TPoint a, b;
  axe(a, b);
  tracer_l_axe(g, scale, a, b);
}
