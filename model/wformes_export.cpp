// The export writers of the shape base: the hatching segments in every
// format, the HPGL line type and pen, the Scribus colours and text frames,
// the VML marker of kinds without a VML form, and the POV-Ray colours and
// shadow copies. The kinds write their own body and call these.

#include <algorithm>  // min, max
#include <cstdio>   // snprintf
#include <string>

#include "framework/progress_bar.h"  // Barre_Tempo
#include "foundation/echappements.h"  // echapper_xml
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/pascal_math.h"    // pas_round
#include "model/hpgl_options.h"         // rec_hpgl
#include "model/inkscape_stream.h"      // TInkscapeStream
#include "model/postscript.h"           // TPostScript
#include "model/postscript_xara.h"      // Xara_color_filet
#include "model/pov_stream.h"           // TpovStream
#include "model/scribus_stream.h"       // TStream_scribus
#include "model/o_tabpt.h"           // o_tabpt
#include "model/tforme_tab.h"        // the temporary element of a hatching segment
#include "platform/vcl/sysutils.h"   // DecimalSeparator
#include "platform/vcl/streams.h"    // TStream

namespace {

// Writes the parts of an export that shapes share: hatching, pen choice, colours, text frames and
// shadow copies, for PostScript, HPGL, SVG, VML, Scribus and POV-Ray. Hatching takes one of two
// routes: some formats receive the bare segments with their width and colour, others get each
// segment wrapped in a temporary one-line element that runs through its own exporter. Scribus and
// POV-Ray work in passes chosen by the stream's `passage` field, with colours collected in a pass
// of their own. The POV-Ray shadow calls the element's export again for each copy, with changed
// fields that are put back afterwards.
void ecrire(TStream* s, const std::string& text) {
  if (s && !text.empty()) s->WriteBuffer(text.data(), std::int64_t(text.size()));
}

// This is the same test as in the drawing passes: an all-zero segment marks the change to the
// second hatching set and is never exported as a line.
bool separateur(const tbipoint& s) { return s.a.x == 0 && s.a.y == 0 && s.b.x == 0 && s.b.y == 0; }

// Walks the hatching segments with the width and colour of their set.
template <typename F>
void pour_chaque_segment(const TForme& f, F&& faire) {
  if (!f.array_hachure) return;
  // Width and colour start with the first set and switch at the separator, so the callback gets
  // the right pair without knowing about the two sets.
  std::int32_t largeur = f.rec_hachure.num_width_une;
  std::uint32_t couleur = f.rec_hachure.color_hach_uno;
  for (std::int32_t i = 0; i < f.nombre_d_arrete; ++i) {
    const tbipoint& s = f.array_hachure[i];
    if (separateur(s)) {
      largeur = f.rec_hachure.num_width_dos;
      couleur = f.rec_hachure.color_hach_dos;
      continue;
    }
    faire(s, largeur, couleur);
  }
}

// Each hatching segment as a one-segment element handed to `ecrire_element`;
// the element is plain (no effect, no gradient, no laser border).
template <typename F>
void hachures_par_element(const TForme& f, F&& ecrire_element) {
  if (!f.array_hachure) return;
  // A single element serves all the segments; the settings that stay the same are made once here,
  // and the loop replaces only points, width and colour.
  tforme_tab trait(0, 0);
  trait.Desactiver_tous_les_effets(0);
  trait.degrader.degrader = degra_nul;
  trait.avec_bordure = false;
  trait.avec_deuxieme_passage = false;
  trait.style_line = 0;
  trait.rec_hachure.activer_uno = trait.rec_hachure.activer_dos = 0;
  pour_chaque_segment(f, [&](const tbipoint& s, std::int32_t largeur, std::uint32_t couleur) {
    const T2DPOINT pts[2] = {s.a, s.b};
    // The previous segment is removed first, otherwise each export would repeat all the earlier
    // lines.
    trait.listtabpt->DeleteAll();
    trait.listtabpt->insert(o_tabpt::Create_tab(2, 0, pts, nullptr));
    trait.epaisseur = trait.epaisseur_went = largeur;
    trait.couleur_pinceau = couleur;
    // `calcul` runs after the points and the width are set, so that what it works out belongs to
    // this segment and not to the one before.
    trait.calcul();
    ecrire_element(trait);
  });
}

std::string trois_decimales(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.3f", v);
  return b;
}

std::size_t nombre_de_caracteres(const std::string& s) {
  std::size_t n = 0;
  // Counts characters of UTF-8 text, not bytes, by skipping continuation bytes, whose top two bits
  // are 10: "é" takes two bytes and counts as one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string echapper(const std::string& s) { return echapper_xml(s); }

}  // namespace

// ---- PostScript

void TForme_Postscript::Postscript_out(TPostScript* ps, std::int32_t mode) {
  // The PostScript base is a class apart from TForme, so the cast finds the shape behind it; an
  // object that is no TForme writes nothing.
  if (auto* f = dynamic_cast<TForme*>(this))
    hachures_par_element(*f, [&](tforme_tab& t) { t.Postscript_out(ps, mode); });
}

void TForme_Postscript::Postscript_out_xara(TPostScript* ps) {
  auto* f = dynamic_cast<TForme*>(this);
  if (!f || !ps) return;
  pour_chaque_segment(*f, [&](const tbipoint& s, std::int32_t largeur, std::uint32_t couleur) {
    // Colour and width are set before each path and the "s" operator strokes it, so every segment
    // is complete in itself and the change of set needs no special case.
    Xara_color_filet(ps, couleur);
    ps->Write_epaisseur_filet(largeur);
    ps->Xara_Move_to_xara(s.a);
    ps->Xara_ligne_to_xara(s.b);
    ps->Ecrire_crlf("s");
  });
}

// ---- HPGL

void TForme::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  hachures_par_element(*this, [&](tforme_tab& t) { t.hpgl_out(output, reference, r); });
}

void TForme::hpgl_out_plume(TStream* output) {
  // This option governs the whole method: when it is off, neither the line type nor the pen
  // selection is written.
  if (!rec_hpgl.check_type_de_ligne) return;
  switch (style_line) {
    case 0: ecrire(output, "LP0;"); break;
    case 1: case 102: ecrire(output, "LP3,4;"); break;
    case 2: case 101: ecrire(output, "LP5,4;"); break;
    case 3: case 103: ecrire(output, "LP4,4;"); break;
    case 4: case 104: ecrire(output, "LP1,4;"); break;
    default: break;
  }
  // The first of the eight table colours equal to the pen colour wins. Pens are stored from 0 and
  // written from 1, so a stored 2 gives "SP3;". Without a match no pen command is written and the
  // plotter keeps its current pen.
  for (std::size_t i = 0; i < 8; ++i)
    if (rec_hpgl.color[i] == couleur_pinceau) {
      ecrire(output, "SP" + std::to_string(rec_hpgl.num_plume[i] + 1) + ";");
      break;
    }
}

// ---- SVG

void TForme::save_inkscape_svg(TInkscapeStream* svg) {
  hachures_par_element(*this, [&](tforme_tab& t) {
    t.listtabpt->save_inkscape(svg, t.brush1.lbColor, t.couleur_pinceau, t.epaisseur, t.transparent, t.style_line,
                               t.name, t.pen_terminated_style, t.transparence_ligne);
  });
}

// ---- VML

void TForme::Save_VML(TStream* html, std::int32_t, std::int32_t, std::int32_t, Barre_Tempo* progress) {
  if (progress) progress->augmente();
  ecrire(html, "<null=\"tforme dans wformes code_line=690\">");
}

// ---- Scribus

void TForme::Scribus_out(TStream_scribus* s) {
  if (!s) return;
  // The colour pass only registers colours and returns before any drawing is written. Both
  // hatching colours are registered, even if the segments use just one set.
  if (s->passage == TScribus_passage_color) {
    s->Ajouter_cette_couleur(couleur_pinceau);
    s->Ajouter_cette_couleur(brush1.lbColor);
    if (array_hachure) {
      s->Ajouter_cette_couleur(rec_hachure.color_hach_uno);
      s->Ajouter_cette_couleur(rec_hachure.color_hach_dos);
    }
    return;
  }
  hachures_par_element(*this, [&](tforme_tab& t) { t.Scribus_out(s); });
}

void TForme::Scribus_out_ligne_texte(TStream_scribus* s, const std::string& text, std::uint32_t colour,
                                     std::int32_t size) {
  if (!s) return;
  // DecimalSeparator is global to the program, so the old value is kept and put back on the normal
  // path as well as when a write throws.
  const char separateur_avant = DecimalSeparator;
  DecimalSeparator = '.';
  try {
    // Shape units are divided by 20 and the frame is shifted by 100 across and 20 down: left 400
    // gives "120.000" and top 400 gives "40.000".
    const std::string x = trois_decimales(rect.left / 20.0 + 100), y = trois_decimales(rect.top / 20.0 + 20);
    const std::string w = trois_decimales((rect.right - rect.left) / 20.0);
    const std::string h = trois_decimales((rect.bottom - rect.top) / 20.0);
    s->Ecrire("\t<PAGEOBJECT XPOS=\"" + x + "\" YPOS=\"" + y + "\" OwnPage=\"0\" ItemID=\"162106336\" PTYPE=\"4\" WIDTH=\"" +
              w + "\" HEIGHT=\"" + h +
              "\" FRTYPE=\"0\" CLIPEDIT=\"0\" PWIDTH=\"1\" PLINEART=\"1\" LOCALSCX=\"1\"");
    s->Ecrire(" LOCALSCY=\"1\" LOCALX=\"0\" LOCALY=\"0\" LOCALROT=\"0\" PICART=\"1\" SCALETYPE=\"1\" RATIO=\"1\" "
              "COLUMNS=\"1\" COLGAP=\"0\" AUTOTEXT=\"0\" EXTRA=\"0\" TEXTRA=\"0\" BEXTRA=\"0\"");
    s->Ecrire(" REXTRA=\"0\" VAlign=\"0\" FLOP=\"0\" PLTSHOW=\"0\" BASEOF=\"0\" textPathType=\"0\" "
              "textPathFlipped=\"0\" path=\"M0 0 L" + w + " 0 L" + w + " " + h + " L0 " + h + " L0 0 Z\">\r\n");
    if (text.find('\r') == std::string::npos) {
      // Text without a carriage return is written as a single run if it has at most 980
      // characters, since 980 + 44 = 1024 is the last sum below 1025. Beyond that the frame is
      // written without a run.
      if (nombre_de_caracteres(text) + 44 < 1025) {
        std::string nom;
        s->Obtenir_le_nom_de_cette_couleur(colour, nom);
        // The font size at nine tenths, rounded to nearest with halves to even.
        s->Ecrire("\t\t<ITEXT FONTSIZE=\"" + std::to_string(pas_round(size * 0.9L)) + "\" FCOLOR=\"" + nom +
                  "\" CH=\"" + echapper(text) + "\"/>");
      }
    } else {
      std::size_t debut = 0;
      for (std::size_t p = text.find('\r'); p != std::string::npos; p = text.find('\r', debut)) {
        // The piece before each carriage return becomes one run followed by a paragraph mark; the
        // return itself is left out.
        s->Ecrire("\t\t<ITEXT CH=\"" + echapper(text.substr(debut, p - debut)) + "\"/>\r\n\t\t<para/>\r\n");
        debut = p + 1;
      }
    }
    s->Ecrire("</PAGEOBJECT>\r\n");
  } catch (...) {
    DecimalSeparator = separateur_avant;
    throw;
  }
  DecimalSeparator = separateur_avant;
}

// ---- POV-Ray

void TForme::Export_POV(TpovStream* pov) {
  if (!pov) return;
  switch (pov->passage) {
    // This pass only grows the limits to take in the element's rectangle; nothing is written for
    // it yet.
    case TPasPOV_encadrement:
      pov->limit_rect.left = std::min(pov->limit_rect.left, rect.left);
      pov->limit_rect.top = std::min(pov->limit_rect.top, rect.top);
      pov->limit_rect.right = std::max(pov->limit_rect.right, rect.right);
      pov->limit_rect.bottom = std::max(pov->limit_rect.bottom, rect.bottom);
      break;
    case TPasPOV_couleur:
      // An element of thickness 0 has no outline, so its pen colour is not registered.
      if (epaisseur != 0) pov->Ajoute_couleur(couleur_pinceau, transparent);
      pov->Ajoute_couleur(brush1.lbColor, transparent);
      if (array_hachure) {
        pov->Ajoute_couleur(rec_hachure.color_hach_uno, transparent);
        pov->Ajoute_couleur(rec_hachure.color_hach_dos, transparent);
      }
      break;
    case TPasPOV_graphic:
      pour_chaque_segment(*this, [&](const tbipoint& s, std::int32_t largeur, std::uint32_t couleur) {
        pov->Out_cylinder_point(s.a, s.b, largeur, couleur, transparent, "");
      });
      break;
  }
  if (rec_ombre.activer) {
    // The shadow export calls `Export_POV` for every copy, so the flag must be off meanwhile or
    // the calls would never end. This happens in every pass, which lets the copies also widen the
    // limits and register their colours.
    rec_ombre.activer = 0;
    try {
      Export_POV_ombre(pov);
    } catch (...) {
      // The flag goes back to -1 on failure too, otherwise the element would lose its shadow for
      // good after one failed export.
      rec_ombre.activer = -1;
      throw;
    }
    rec_ombre.activer = -1;
  }
}

void TForme::Export_POV_ombre(TpovStream* pov) {
  const std::int32_t n = rec_ombre.nbetape;
  if (!pov || n < 1) return;
  const bool bordure = avec_bordure;
  const std::int32_t e = epaisseur, ew = epaisseur_went;
  const std::uint32_t pinceau = couleur_pinceau;
  avec_bordure = false;
  epaisseur = epaisseur_went = 132;
  TPoint pres, loin;
  decalages_ombre(pres, loin);
  pov->Limiter_ce_rectangle(pov->limit_rect, rect.left + pres.x, rect.top + pres.y);
  pov->Limiter_ce_rectangle(pov->limit_rect, rect.left + loin.x, rect.top + loin.y);
  // Border flag, thicknesses and pen colour are restored by one function, shared by the normal end
  // and the failure path so that both put back the same fields.
  auto remettre = [&] {
    avec_bordure = bordure;
    epaisseur = e;
    epaisseur_went = ew;
    couleur_pinceau = pinceau;
  };
  try {
    // Here the loop starts at n - 1, so there are n copies and the far end itself is not reached:
    // with n = 10 the steps run from 9 down to 0.
    for (std::int32_t i = n - 1; i >= 0; --i) {
      const std::int32_t dx = IN_Between(pres.x, loin.x, i, n), dy = IN_Between(pres.y, loin.y, i, n);
      deplace(dx, dy);
      couleur_pinceau = couleur_ombre_etape(i, n);
      // This call does the work of the current pass for the moved and recoloured copy. The caller
      // has switched the shadow off, so it does not come back here.
      Export_POV(pov);
      deplace(-dx, -dy);
    }
  } catch (...) {
    remettre();
    throw;
  }
  remettre();
}
