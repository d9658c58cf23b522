// Lists of point arrays: VML and Illustrator writers. The members write
// only their geometry; the list wraps each one in its VML shape element
// with the style's fill and stroke, and renders the style's drop shadow
// itself as a stack of shifted copies whose colour runs from the shadow's
// back colour (farthest) to its front colour (nearest).

#include <cmath>  // cos, sin, M_PI
#include <string>
#include <typeinfo>

#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "model/ai_stream.h"              // TAI_Stream
#include "model/cotation_export.h"
#include "model/vml_writers.h"            // vml_put_*
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/o_cote_pt.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"  // GetRValue...

namespace {

// Copies of the shadow: 100 in VML, 256 in Illustrator (then 101 and 257
// copies, the farthest first).
constexpr std::int32_t kEtapes_ombre_vml = 100;
constexpr std::int32_t kEtapes_ombre_ai = 256;

void ecrire(TStream* s, const std::string& t) { vml_ecrire(s, t); }

void couleur_vml(TStream* s, std::uint32_t c) {
  vml_put_color(s, GetRValue(c), GetGValue(c), GetBValue(c));
}

// The near and far offsets of the shadow (twips).
struct Decalages {
  std::int32_t x0, y0, x1, y1;
};

Decalages decalages_ombre(const Trec_Ombre& o) {
  const double t = o.angle * M_PI / 180.0;
  const double d = o.decalage, l = double(o.decalage) + o.longeur;
  return {std::int32_t(pas_round(std::cos(t) * d)), std::int32_t(pas_round(std::sin(t) * d)),
          std::int32_t(pas_round(std::cos(t) * l)), std::int32_t(pas_round(std::sin(t) * l))};
}

// With `sinus`: the back colour at both ends of the stack, the front colour
// in its middle.
std::uint32_t couleur_sinus(const Trec_Ombre& o, std::int32_t h, std::int32_t total) {
  const std::int32_t w = total / 2;
  if (h < w) return IN_Between_longint_RGB(o.color_fond, o.color_devant, h, w);
  return IN_Between_longint_RGB(o.color_devant, o.color_fond, h - w, w);
}

}  // namespace

// The fill element's gradient attributes.
static void vml_put_degrader_type(TStream* s, tforme_color* style) {
  const std::uint32_t c2 = style->brush2.lbColor;
  auto couleur2 = [&] {
    ecrire(s, "color2=\"");
    vml_put_rgb(s, GetRValue(c2), GetGValue(c2), GetBValue(c2));
    ecrire(s, "\" ");
  };
  switch (style->degrader.degrader) {
    case degra_nul:
      ecrire(s, " type=\"solid\" ");
      break;
    case degra_parallele:
      ecrire(s, " type=\"gradient\" ");
      couleur2();
      break;
    case degra_deux_point:
      ecrire(s, " ");
      break;
    case degra_circulaire:
    case degra_carre:
      ecrire(s, " type=\"gradientradial\" ");
      couleur2();
      vml_put_focus_position(s, style->degrader.centrex, style->degrader.centrey);
      ecrire(s, " focussize = \"0,0\"");
      ecrire(s, " method = \"linear sigma\" ");
      break;
    default:  // the stroboscopic kinds
      ecrire(s, " type=\"gradientradial\" ");
      couleur2();
      break;
  }
}

// The shadow of one member: 101 shape elements, the farthest first.
static void vml_put_ombre(TStream* s, const char* title, tforme_color* style, o_tab_generique& m) {
  const Trec_Ombre& o = style->rec_ombre;
  const Decalages dec = decalages_ombre(o);
  const bool tabpt = typeid(m) == typeid(o_tabpt);
  for (std::int32_t h = kEtapes_ombre_vml; h >= 0; --h) {
    vml_put_shape(s, title, style->rect.right, style->rect.bottom);
    vml_put_strokeweight(s, 0);
    ecrire(s, ">\r\n");
    const std::int32_t dx = IN_Between(dec.x0, dec.x1, h, kEtapes_ombre_vml);
    const std::int32_t dy = IN_Between(dec.y0, dec.y1, h, kEtapes_ombre_vml);
    m.deplace(dx, -dy);
    m.Save_VML(s);
    m.deplace(-dx, dy);

    std::uint32_t c;
    if (o.sinus) {
      c = couleur_sinus(o, h, kEtapes_ombre_vml);
    } else if (o.col_ombre) {
      // A stack of one step or less has no finite position per step: the
      // copies are then spread over the stops as the 100 steps are.
      const double pas = o.nbetape > 1 ? double(o.nbetape - 1) : double(kEtapes_ombre_vml);
      std::int32_t transparence = 255;
      c = o.col_ombre->in_between_color(double(pas_round(h * 1000.0 / pas)), o.Check_HLS != 0, o.Check_Exp != 0,
                                        transparence);
    } else {
      c = IN_Between_longint_RGB(o.color_devant, o.color_fond, h, kEtapes_ombre_vml);
    }

    if (tabpt) {
      if (static_cast<o_tabpt&>(m).nw != 0) {
        ecrire(s, "\t<v:fill");
        ecrire(s, " type=\"solid\" ");
        couleur_vml(s, c);
        ecrire(s, "></v:fill>\r\n");
        ecrire(s, "\t<v:stroke on=\"false\"></v:stroke>\r\n");
      } else {
        ecrire(s, "\t<v:fill");
        vml_put_bool(s, " on", false);
        ecrire(s, "></v:fill>\r\n");
        ecrire(s, "<v:stroke on=\"true\" ");
        couleur_vml(s, c);
        ecrire(s, "></v:stroke>\r\n");
      }
    }
    ecrire(s, "</v:shape>\r\n");
  }
}

void o_listtabpt::Save_VML(TStream* stream, const char* title, tforme_color* style, bool filled) {
  if (!stream || !style) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    if (style->rec_ombre.activer) vml_put_ombre(stream, title, style, *m);
    if (style->rec_relief.activer) m->Save_VML_Relief(stream, style->rec_relief);
    if (style->avec_bordure) m->Save_VML_bordure(stream, style);
    vml_put_shape(stream, title, style->rect.right, style->rect.bottom);
    auto* cote = dynamic_cast<o_cote_pt*>(m);
    if (cote)
      cote->vml_put_textpath(stream);
    else
      vml_put_strokeweight(stream, style->epaisseur);
    ecrire(stream, ">\r\n");
    m->Save_VML(stream);
    if (cote) {
      ecrire(stream, "\t<v:fill");
      vml_put_bool(stream, " on", true);
      ecrire(stream, "></v:fill>\r\n");
      vml_put_stroke(stream, 1, 0, 0, 0);
    } else {
      ecrire(stream, "\t<v:fill");
      if (filled) {
        vml_put_degrader_type(stream, style);
        couleur_vml(stream, style->brush1.lbColor);
      } else {
        vml_put_bool(stream, " on", false);
      }
      ecrire(stream, "></v:fill>\r\n");
      const std::uint32_t p = style->couleur_pinceau;
      vml_put_stroke(stream, style->epaisseur, GetRValue(p), GetGValue(p), GetBValue(p));
    }
    ecrire(stream, "</v:shape>\r\n");
  }
}

// ---- Illustrator --------------------------------------------------------------------------

// The shadow of one member: 257 copies, the farthest first; the whole list
// is moved for each copy and moved back, and the style's two colours are
// put back after each.
static void save_epsai_ombre(o_listtabpt& liste, TAI_Stream* ai, tforme_color* style, o_tab_generique& m) {
  const Trec_Ombre& o = style->rec_ombre;
  const Decalages dec = decalages_ombre(o);
  for (std::int32_t k = kEtapes_ombre_ai; k >= 0; --k) {
    const std::uint32_t c =
        o.sinus ? couleur_sinus(o, k, kEtapes_ombre_ai) : IN_Between_longint_RGB(o.color_devant, o.color_fond, k,
                                                                                  kEtapes_ombre_ai);
    const std::uint32_t fond_avant = style->brush1.lbColor;
    const std::uint32_t pinceau_avant = style->couleur_pinceau;
    style->brush1.lbColor = c;
    style->couleur_pinceau = c;
    const std::int32_t dx = IN_Between(dec.x0, dec.x1, k, kEtapes_ombre_ai);
    const std::int32_t dy = IN_Between(dec.y0, dec.y1, k, kEtapes_ombre_ai);
    liste.deplace(dx, -dy);
    m.Save_epsai(ai, style);
    liste.deplace(-dx, dy);
    style->brush1.lbColor = fond_avant;
    style->couleur_pinceau = pinceau_avant;
  }
}

void o_listtabpt::save_epsai(TAI_Stream* ai, tforme_color* style) {
  if (!ai || !style) return;
  const std::int32_t n = count();
  auto progression = [&](std::int32_t index) {
    if (n > 1) Show_horloge_curseur(double(pas_round(double(index) / (n - 1) * 100)));
  };
  for (std::int32_t i = 0; i < n; ++i) {
    o_tab_generique* m = at_tab(i);
    if (!m) continue;
    if (style->rec_relief.activer) {
      progression(i);
      m->Save_epsai_relief(ai, style->rec_relief, style->col_degra.get());
    }
    if (style->rec_ombre.activer) {
      progression(i);
      save_epsai_ombre(*this, ai, style, *m);
    }
    m->Save_epsai(ai, style);
  }
}
