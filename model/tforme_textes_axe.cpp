// The coordinate axes: geometry, the three renderers and the native forms.

#include <algorithm>  // clamp
#include <climits>    // INT32_MIN, INT32_MAX
#include <cmath>    // cos, sin
#include <numbers>  // pi
#include <string>

#include "foundation/entier_borne.h"      // borne32
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/gdi_cache.h"               // create_gdi_handles, cache_des_pinceaux
#include "foundation/echappements.h"  // echapper_xml
#include "model/inkscape_stream.h"
#include "model/noms_par_defaut.h"  // Nom_ecrit_en_texte
#include "model/path_export_services.h"  // texte_hexa_rgb, texte_reel_point
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid

namespace {

std::int32_t twips(std::int32_t dixiemes) { return static_cast<std::int32_t>(pas_round(dixiemes * 1440.0L / 254.0L)); }

const std::int32_t L = twips(1000);  // half-length of an axis, 10 cm
const std::int32_t T = twips(20);    // half-length of a tick, length of a barb, 2 mm
std::int32_t graduation(std::int32_t i) { return twips(i * 100); }

struct Segment {
  std::int32_t x1, y1, x2, y2;
};

// The pen-coloured strokes: ticks, and the arrow heads at the positive
// ends unless `fleches` is false (then the end ticks instead).
template <typename F>
void pour_chaque_trait(std::int32_t x, std::int32_t y, bool fleches, F f) {
  auto barbe = [&](std::int32_t px, std::int32_t py, double degres) {
    const double a = degres * std::numbers::pi / 180;
    f(Segment{px, py, px + static_cast<std::int32_t>(pas_round(std::cos(a) * T)),
              py - static_cast<std::int32_t>(pas_round(std::sin(a) * T))});
  };
  for (std::int32_t i = -10; i <= 10; ++i) {
    if (i == 10 && fleches) {
      barbe(x + L, y, 135);
      barbe(x + L, y, -135);
    } else {
      f(Segment{x + graduation(i), y - T, x + graduation(i), y + T});
    }
    if (i == -10 && fleches) {
      barbe(x, y - L, -45);
      barbe(x, y - L, 225);
    } else {
      f(Segment{x - T, y + graduation(i), x + T, y + graduation(i)});
    }
  }
}

// Each label with its right edge and top: i at (x + s_i, y), and for i
// other than 0 at (x, y - s_i).
template <typename F>
void pour_chaque_libelle(std::int32_t x, std::int32_t y, F f) {
  for (std::int32_t i = -10; i <= 10; ++i) {
    const std::string t = std::to_string(i);
    f(t, x + graduation(i), y);
    if (i != 0) f(t, x, y - graduation(i));
  }
}

}  // namespace

void tforme_axe_repere::calcul() {
  // A centre read from a damaged file may sit at the end of the coordinate
  // range, where every graduation would wrap round: it is brought back by
  // the axis' half-length, so frame, strokes and labels stay in range.
  const std::int32_t marge = 3 * L;
  x = std::clamp(x, INT32_MIN + marge, INT32_MAX - marge);
  y = std::clamp(y, INT32_MIN + marge, INT32_MAX - marge);
  rect = TRect{x - L, y - L, x + L, y + L};
}

void tforme_axe_repere::deplace(std::int32_t dx, std::int32_t dy) {
  x = borne32(std::int64_t(x) + dx);
  y = borne32(std::int64_t(y) + dy);
  calcul();
}

void tforme_axe_repere::paint(HDC dc, TRect* /*clip*/) {
  if (!dc || !visible) return;
  // While a metafile of the drawing is recorded the pens come from the
  // shared cache, dashed, and the labels (which would need a font of their
  // own) are left out.
  const bool creer = create_gdi_handles;
  HPEN axe = creer ? CreatePen(PS_SOLID, 1, brush1.lbColor)
                   : cache_des_pinceaux()->get_pinceau(brush1.lbColor, 0, PS_DASH);
  HPEN trait = creer ? CreatePen(PS_SOLID, 1, couleur_pinceau)
                     : cache_des_pinceaux()->get_pinceau(couleur_pinceau, 0, PS_DASH);
  HGDIOBJ p0 = SelectObject(dc, axe);
  MoveToEx(dc, x - L, y, nullptr);
  LineTo(dc, x + L, y);
  MoveToEx(dc, x, y - L, nullptr);
  LineTo(dc, x, y + L);
  SelectObject(dc, trait);
  pour_chaque_trait(x, y, true, [dc](const Segment& s) {
    MoveToEx(dc, s.x1, s.y1, nullptr);
    LineTo(dc, s.x2, s.y2);
  });
  if (creer) {
    HFONT f = CreateFontA(240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
    HGDIOBJ f0 = SelectObject(dc, f);
    SetBkMode(dc, transparent);
    SetTextColor(dc, couleur_pinceau);
    pour_chaque_libelle(x, y, [dc](const std::string& t, std::int32_t droite, std::int32_t haut) {
      SIZE e{0, 0};
      GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &e);
      TextOutA(dc, droite - e.cx, haut, t.c_str(), std::int32_t(t.size()));
    });
    SelectObject(dc, f0);
    DeleteObject(f);
  }
  SelectObject(dc, p0);
  if (creer) {
    DeleteObject(trait);
    DeleteObject(axe);
  }
}

void tforme_axe_repere::rozo(void* /*bitmap*/, HDC dc, Gdiplus::Graphics* g, TRect* /*clip*/, float zoom,
                             bool /*force*/, std::uint32_t /*colour*/) {
  if (!g || !dc || zoom <= 0 || !visible) return;
  const double s = zoom;
  auto couleur = [this](std::uint32_t c) { return Gdiplus::Color(transparent, GetRValue(c), GetGValue(c), GetBValue(c)); };
  Gdiplus::Pen axe(couleur(brush1.lbColor), 1.0f);
  Gdiplus::Pen trait(couleur(couleur_pinceau), 1.0f);
  auto ligne = [&](Gdiplus::Pen& p, const Segment& v) {
    g->DrawLine(&p, float(v.x1 / s), float(v.y1 / s), float(v.x2 / s), float(v.y2 / s));
  };
  ligne(axe, Segment{x - L, y, x + L, y});
  ligne(axe, Segment{x, y - L, x, y + L});
  pour_chaque_trait(x, y, true, [&](const Segment& v) { ligne(trait, v); });
  HFONT hf = CreateFontA(static_cast<std::int32_t>(pas_round(240 / s)), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  {
    Gdiplus::Font font(dc, hf);
    Gdiplus::SolidBrush brosse(couleur(couleur_pinceau));
    pour_chaque_libelle(x, y, [&](const std::string& t, std::int32_t droite, std::int32_t haut) {
      Gdiplus::RectF box;
      g->MeasureString(t.c_str(), -1, &font, Gdiplus::PointF(0, 0), &box);
      g->DrawString(t.c_str(), -1, &font, Gdiplus::PointF(float(droite / s - box.Width), float(haut / s)), &brosse);
    });
  }
  DeleteObject(hf);
}

void tforme_axe_repere::Zorid(Tdbbitmap* bitmap, Tdbbitmap* /*mask*/, double scale, TRect* /*clip*/,
                              TRect* /*view*/) {
  if (!bitmap || scale <= 0 || !visible) return;
  auto ligne = [&](const Segment& v, COLORREF c) {
    bitmap->Zorid_line(v.x1 / scale - origine_zorid.x, v.y1 / scale - origine_zorid.y, v.x2 / scale - origine_zorid.x,
                       v.y2 / scale - origine_zorid.y, c);
  };
  ligne(Segment{x - L, y, x + L, y}, brush1.lbColor);
  ligne(Segment{x, y - L, x, y + L}, brush1.lbColor);
  pour_chaque_trait(x, y, false, [&](const Segment& v) { ligne(v, couleur_pinceau); });
}

void tforme_axe_repere::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  textes::ligne(stream, "axes{");
  textes::ligne(stream, "x=" + std::to_string(x));
  textes::ligne(stream, "y=" + std::to_string(y));
  // Only a name the user gave: unnamed axes keep the block they always had,
  // and older readers pass over a line they do not know.
  const std::string nom = Nom_ecrit_en_texte(*this);
  if (!nom.empty() && nom != "?") textes::ligne(stream, "name=\"" + nom + "\"");
  textes::ligne(stream, "}");
}

void tforme_axe_repere::Export_ato_binaire(node* t) {
  if (!t) return;
  t->Export_ato_binaire_integer(700, 1);
  TForme::Export_ato_binaire(t);
  t->Export_ato_binaire_integer(701, x);
  t->Export_ato_binaire_integer(702, y);
  t->Export_ato_binaire_integer(700, 0);
}

// Without a writer of their own the axes left nothing in the SVG while the
// window, the JPEG and the print show them: the same strokes and labels,
// in tenths of a millimetre, the labels right-aligned on their tick.
void tforme_axe_repere::save_inkscape_svg(TInkscapeStream* svg) {
  if (!svg || !visible) return;
  TForme::save_inkscape_svg(svg);
  auto u = [](std::int32_t v) { return texte_reel_point(en_unites_svg(v)); };
  // The window draws one-pixel lines: about 15 twips on a 96 dpi screen.
  constexpr std::int32_t kTraitFin = 15;
  const std::string opacite = texte_reel_point(transparent / 255.0);
  auto trait = [&](std::uint32_t c, const std::string& d) {
    return "<path style=\"fill:none;stroke:#" + texte_hexa_rgb(c) + ";stroke-width:" + u(kTraitFin) +
           "px;stroke-opacity:" + opacite + "\"\r\n\td=\"" + d + "\" />\r\n";
  };
  auto segment = [&](const Segment& v) { return "M " + u(v.x1) + "," + u(v.y1) + " L " + u(v.x2) + "," + u(v.y2) + " "; };
  std::string out = "<g id=\"" + echapper_xml_utf8(nom_de_la_forme()) + "\">\r\n";
  out += trait(brush1.lbColor, segment(Segment{x - L, y, x + L, y}) + segment(Segment{x, y - L, x, y + L}));
  std::string traits;
  pour_chaque_trait(x, y, true, [&](const Segment& v) { traits += segment(v); });
  out += trait(couleur_pinceau, traits);
  // The label font is 240 twips high, its top on the given line: the
  // baseline lies at Arial's ascent, about 0.81 of that height, below it.
  const std::int32_t hauteur = 240, ascendante = 194;
  pour_chaque_libelle(x, y, [&](const std::string& t, std::int32_t droite, std::int32_t haut) {
    out += "<text style=\"font-size:" + u(hauteur * 2048 / 2288) + "px;font-family:Arial;text-anchor:end;fill:#" +
           texte_hexa_rgb(couleur_pinceau) + ";fill-opacity:" + opacite + "\" x=\"" + u(droite) + "\" y=\"" +
           u(haut + ascendante) + "\">" + t + "</text>\r\n";
  });
  out += "</g>\r\n";
  svg->Ecrire(out);
}
