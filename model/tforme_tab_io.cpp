// The point-array shape's writers: its native text lines and every export
// format handed to the arrays with the element's style, then the base's
// hatching.

#include <algorithm>  // max
#include "foundation/pascal_math.h"  // pas_round

#include "model/pov_stream.h"        // TpovStream
#include "model/scribus_stream.h"    // TStream_scribus
#include "model/postscript_xara.h"   // Xara_color
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/points.h"         // TDPoint
#include "model/tforme_tab.h"
#include "model/tforme_tab_bio.h"

namespace {
// Writes a shape made of point arrays to the native text and binary forms and to the export
// formats. The two native forms walk listtabpt themselves, giving each array's ring and point
// counts before its values. The other writers hand the list either the shape itself or its pen,
// brush and width. A null list writes no arrays, though several writers still run the base class's
// part. Where both produce output, the order of the two calls fixes their order in the result.
std::string b(bool v) { return v ? "1" : "0"; }
}  // namespace

// Export_ato calls this after the arrays and before the closing brace, so every line here lands
// inside the "tableau{" block.
void tforme_tab::Export_ato_du_tableau(TStream* stream, bool& flag, HWND window) {
  TForme::Export_ato(stream, flag, window);
  auto ligne = [stream](const std::string& t) { write_crlf_line(stream, t); };
  if (is_a_color_list) {
    ligne("show rect cadre=" + b(show_rect_cadre));
    ligne("cadre color rect=" + std::to_string(show_rect_cadre_avec_cette_couleur));
    // With a colour list the stroke colour lines come here, after the frame lines. Export_ato
    // skips them in that case, so they appear once per block.
    Export_ato_des_couleurs_du_trait(stream);
    for (std::int32_t i = 0; i < is_a_color_list->count(); ++i)
      if (auto* n = dynamic_cast<TDPoint*>(is_a_color_list->at(i))) {
        // No count precedes these pairs, unlike the arrays. An entry that is not a TDPoint adds no
        // line.
        ligne("node_x=" + std::to_string(n->x));
        ligne("node_y=" + std::to_string(n->y));
      }
  }
  if (!texture.empty()) ligne("Afficher le filet=" + b(degrader.bool_sur_les_chemins));
  ligne("Evider=" + b(remplissage_evider != 0));
}

void tforme_tab::Export_ato_des_couleurs_du_trait(TStream* stream) {
  auto ligne = [stream](const std::string& t) { write_crlf_line(stream, t); };
  ligne("Colorimetrie=" + std::to_string(Colorimetrie));
  // Thousandths, rounded to nearest with halves to even.
  ligne("Luminosite=" + std::to_string(pas_round(Luminosite * 1000.0L)));
  // A Contraste of 1.25 is written as "Contraste=1250", so whoever reads it back must divide by
  // 1000.
  ligne("Contraste=" + std::to_string(pas_round(Contraste * 1000.0L)));
  ligne("Succession=" + b(Succession_progressive));
  ligne("Temporisation=" + std::to_string(temporisation_went));
  ligne("Active Temporisation=" + b(temporisation_active != 0));
  ligne("Revenir_au_millieu=" + b(revenir_au_millieu));
}

// A point-array element of no other kind has no block of the design's:
// it writes its own, which the native reader reads back, with its style,
// its own fields and every array (points and ring counts).
void tforme_tab::Export_ato(TStream* stream, bool& flag, HWND window) {
  auto ligne = [stream](const std::string& t) { write_crlf_line(stream, t); };
  ligne("tableau{");
  Export_ato_Color(stream);
  if (!is_a_color_list) Export_ato_des_couleurs_du_trait(stream);
  if (listtabpt)
    for (std::int32_t i = 0; i < listtabpt->count(); ++i) {
      auto* t = dynamic_cast<o_tabpt*>(listtabpt->at(i));
      // Skipped before the header line is written, so each "tableau:" line belongs to an array
      // whose values follow.
      if (t == nullptr) continue;
      // A null pointer or a negative count becomes 0, which keeps the announced counts equal to
      // the lines the loops below write.
      const std::int32_t n = t->tab ? std::max(t->Npt, 0) : 0;
      const std::int32_t w = t->tabw ? std::max(t->nw, 0) : 0;
      // With Npt 4 and nw 1 this gives "tableau:4,1", then one "anneau=" line and four "pt:"
      // lines. Rings come before points, as in the binary form.
      ligne("tableau:" + std::to_string(n) + "," + std::to_string(w));
      for (std::int32_t k = 0; k < w; ++k) ligne("anneau=" + std::to_string(t->tabw[k]));
      for (std::int32_t k = 0; k < n; ++k)
        ligne("pt:" + std::to_string(t->tab[k].x) + "," + std::to_string(t->tab[k].y));
    }
  Export_ato_du_tableau(stream, flag, window);
  ligne("}");
}

// The binary counterpart of the array block: tag kTableau_bio with 1 opens it and with 0 closes
// it. Frame settings, colour list nodes and the texture line are not written here.
void Ecrire_le_tableau_bio(tforme_tab& f, node* t) {
  if (t == nullptr) return;
  auto entier = [t](std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_integer(tag, std::int32_t(v)); };
  entier(kTableau_bio, 1);
  entier(2941, f.Colorimetrie);
  // Thousandths, rounded to nearest with halves to even, as in the text form.
  entier(2942, pas_round(f.Luminosite * 1000.0L));
  entier(2943, pas_round(f.Contraste * 1000.0L));
  entier(2944, f.Succession_progressive ? 1 : 0);
  entier(2945, f.temporisation_went);
  entier(2946, f.temporisation_active != 0 ? 1 : 0);
  entier(2947, f.revenir_au_millieu ? 1 : 0);
  entier(2948, f.remplissage_evider != 0 ? 1 : 0);
  if (f.listtabpt)
    for (std::int32_t i = 0; i < f.listtabpt->count(); ++i) {
      auto* a = dynamic_cast<o_tabpt*>(f.listtabpt->at(i));
      if (a == nullptr) continue;
      const std::int32_t n = a->tab ? std::max(a->Npt, 0) : 0;
      const std::int32_t w = a->tabw ? std::max(a->nw, 0) : 0;
      // Both counts go out before any value. Three points without rings give 2950 = 3, 2951 = 0,
      // then three pairs of 2953 and 2954.
      entier(2950, n);
      entier(2951, w);
      for (std::int32_t k = 0; k < w; ++k) entier(2952, a->tabw[k]);
      for (std::int32_t k = 0; k < n; ++k) {
        entier(2953, a->tab[k].x);
        entier(2954, a->tab[k].y);
      }
    }
  entier(kTableau_bio, 0);
}

void tforme_tab::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  if (listtabpt) {
    hpgl_out_plume(output);
    listtabpt->hpgl_out(output, &r);
  }
  // Runs even without arrays, and is the only call here that receives reference.
  TForme::hpgl_out(output, reference, r);
}

void tforme_tab::DXF_out(TDXF_File* dxf) {
  // No base call follows, because the hatching record travels with the arrays as the last
  // argument.
  if (listtabpt)
    listtabpt->DXF_out(dxf, couleur_pinceau, brush1.lbColor, std::uint16_t(style_line), epaisseur, &rec_hachure);
}

void tforme_tab::Postscript_out(TPostScript* ps, std::int32_t mode) {
  if (listtabpt) listtabpt->Postscript_out(ps, this);
  TForme::Postscript_out(ps, mode);
}

void tforme_tab::Postscript_out_xara(TPostScript* ps) {
  // Set before the arrays are written, and also when there are none.
  Xara_color(ps, brush1.lbColor);
  if (listtabpt) listtabpt->Postscript_out_xara(ps, this);
  TForme::Postscript_out_xara(ps);
}

void tforme_tab::Out_xaml(TStream* f, std::int32_t& reference) {
  if (!listtabpt) return;
  // A second width means two passes over the same arrays. The first uses brush2's colour and the
  // second width, so the normal stroke comes later and lies over it. With widths 20 and 60, the
  // arrays are written at 60, then at 20.
  if (epaisseur_seconde != 0) {
    const std::uint32_t pinceau = couleur_pinceau;
    const std::int32_t e = epaisseur;
    // The list takes its style from the shape it is given, so the pen fields are swapped for this
    // pass and put back before the normal one.
    couleur_pinceau = brush2.lbColor;
    epaisseur = epaisseur_seconde;
    listtabpt->Out_xaml(f, &reference, this);
    couleur_pinceau = pinceau;
    epaisseur = e;
  }
  listtabpt->Out_xaml(f, &reference, this);
}

void tforme_tab::Export_POV(TpovStream* pov) {
  TForme::Export_POV(pov);
  if (!pov) return;
  // The arrays belong to the graphic pass alone, while relief is requested on every pass for which
  // it is active.
  if (pov->passage == TPasPOV_graphic && listtabpt) listtabpt->Export_POV(pov, this);
  if (rec_relief.activer) pov->Do_relief(this, pov->passage);
}

// The pass is ignored; whether relief is written depends on rec_relief.activer and on there being
// arrays.
void tforme_tab::Export_POV_Do_relief(TpovStream* pov, t_passage_pov /*pass*/) {
  if (rec_relief.activer && listtabpt) listtabpt->Export_POV_relief(pov, this);
}

void tforme_tab::save_epsai(TAI_Stream* ai) {
  if (listtabpt) listtabpt->save_epsai(ai, this);
}

void tforme_tab::Reality_virtuel(TStream* f) {
  if (listtabpt) listtabpt->Reality_virtuel(f, epaisseur, couleur_pinceau);
}

void tforme_tab::Out_canvas(TStream* stream, TPoint origin, Point2D scale) {
  if (listtabpt) listtabpt->Tab_Out_canvas(stream, origin, scale, this);
}

void tforme_tab::Out_graphity_aime_elle(TStream* stream, const TRect& frame) {
  if (listtabpt) listtabpt->out_graphity_aime_elle(stream, couleur_pinceau, frame);
}

void tforme_tab::Scribus_out(TStream_scribus* s) {
  TForme::Scribus_out(s);
  if (s && s->passage == TScribus_passage_graphics && listtabpt) {
    // This flag lives on the stream, which outlasts the shape. It is cleared after the arrays so
    // that an unfilled shape does not affect the next one.
    s->sans_remplissage = !remplit_le_fond();
    listtabpt->Scribus_out(s, rect, couleur_pinceau, brush1.lbColor, epaisseur, style_line, transparent);
    s->sans_remplissage = false;
  }
}

void tforme_tab::_Save_VML(TStream* stream, bool filled) {
  if (listtabpt) listtabpt->Save_VML(stream, "Vector Table", this, filled);
}
