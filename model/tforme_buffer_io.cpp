// The dot screen in files: the native text block and binary records, and
// the export writers (most join each row to the one before it).

#include <cmath>  // cos, sin
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"          // tcolorref_to_hls
#include "foundation/pascal_math.h"      // pas_round
#include "framework/help_pages.h"        // Show_horloge_curseur
#include "framework/progress_bar.h"      // Barre_Tempo
#include "model/scribus_stream.h"           // TStream_scribus
#include "model/o_tabpt.h"               // o_tabpt
#include "model/noms_par_defaut.h"  // Nom_ecrit_en_texte
#include "model/tforme_buffer.h"
#include "model/u_object.h"         // write_crlf_line_ansi
#include "platform/vcl/streams.h"        // TStream
#include "foundation/table_des_chaines.h"     // Texte_de_la_chaine

namespace {


// Writes the dot screen as a native text block, as native binary records and in the export
// formats. The native forms go through all rows and dots, whatever the opacity. The exporters work
// on neighbouring rows or start at the second one, except the HPGL writer, which takes every row.
// Scribus output is built here glyph by glyph, while the other formats leave most of the shape to
// the row. The order of the write calls is the order in the file.
std::string n(std::int64_t v) { return std::to_string(v); }

void ecrire(TStream* s, const std::string& t) {
  if (s && !t.empty()) s->WriteBuffer(t.data(), std::int64_t(t.size()));
}

T2DPOINT pt(const TPoint& p) { return T2DPOINT{p.x, p.y}; }

// Red is the low byte: 0xFF8000 gives "0,128,255".
std::string rgb(std::uint32_t c) { return n(c & 0xFF) + "," + n((c >> 8) & 0xFF) + "," + n((c >> 16) & 0xFF); }

// The wait cursor at row i of `rows`; nothing for a single row.
void horloge(std::int32_t i, std::int32_t rows) {
  // A percentage that runs from 0 at the first row to 100 at the last: row 2 of 5 gives 50. The
  // product is taken in 64 bits so that a large row index cannot overflow it.
  if (rows > 1) Show_horloge_curseur(std::int32_t(std::int64_t(i) * 100 / (rows - 1)));
}

}  // namespace

// ---- native text block

void tforme_buffer::Export_ato(TStream* stream, bool&, HWND) {
  write_crlf_line(stream, "buffer{");
  write_crlf_line(stream, filiaire ? "filiaire=1" : "filiaire=0");
  write_crlf_line(stream, "pinceau=" + n(couleur_pinceau));
  write_crlf_line(stream, "epaisseur=" + n(epaisseur));
  write_crlf_line(stream, "terminal=" + n(pen_terminated_style));
  write_crlf_line(stream, std::string("kind=\"") + nom_de_la_sorte_de_trame(Kind_of_trame) + "\"");
  // Only a name the user gave (older readers pass over the line).
  const std::string nom = Nom_ecrit_en_texte(*this);
  if (!nom.empty() && nom != "?") write_crlf_line_ansi(stream, "name=\"" + nom + "\"");
  Export_ato_rect(stream);
  const std::int32_t rows = groupe->count();
  write_crlf_line(stream, "maxy=" + n(rows));
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) {
    horloge(i, rows);
    // The dots per row are known only once a row is at hand, so this line is written inside the
    // loop, ahead of the first dot.
    if (i == 0) write_crlf_line(stream, "maxx=" + n(row.nombre));
    for (std::int32_t k = 0; k < row.nombre; ++k) {
      const T_pos_and_color& d = row.dot(k);
      // A dot takes three lines: position, colour and radius. No line marks where a new row
      // begins.
      write_crlf_line(stream, "Plot:" + n(d.pos.x) + "," + n(d.pos.y));
      write_crlf_line(stream, "RGB=" + rgb(d.color));
      write_crlf_line(stream, "ray=" + n(d.rayon));
    }
  });
  write_crlf_line(stream, "}");
}

// ---- native binary records

void tforme_buffer::Export_ato_binaire(node* out) {
  if (!out) return;
  // Record 2920 brackets the block, with 1 to open and 0 to close; the records of the rows have to
  // stay between the two.
  out->Export_ato_binaire_integer(2920, 1);
  out->Export_ato_binaire_integer(2930, rect.left);
  out->Export_ato_binaire_integer(2931, rect.top);
  out->Export_ato_binaire_integer(2932, rect.right);
  out->Export_ato_binaire_integer(2933, rect.bottom);
  out->Export_ato_binaire_integer(2921, filiaire ? 1 : 0);
  // The kind is stored as its enumerator number, whereas the text block stores its name.
  // Reordering T_Kind_Of_Trame would change what existing files mean.
  out->Export_ato_binaire_integer(2922, std::int32_t(Kind_of_trame));
  // These two sizes are the ones given at creation; the text block counts the list instead.
  out->Export_ato_binaire_integer(2923, nombrex);
  out->Export_ato_binaire_integer(2924, nombrey);
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Export_ato_binaire(out); });
  out->Export_ato_binaire_integer(2920, 0);
}

// ---- export writers

// A dot screen of no opacity paints nothing on screen: every writer leaves
// it out.

void tforme_buffer::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  if (transparent == 0) return;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.hpgl_out(output, r.bottom); });
  // The whole screen takes one reference number, not one for each row.
  ++reference;
}

void tforme_buffer::Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo*) {
  if (transparent == 0) return;
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) {
    // The first row has no predecessor to join and writes nothing.
    if (i > 0) row.Save_Processing_File(stream);
  });
}

void tforme_buffer::Export_POV(TpovStream* pov) {
  if (transparent == 0) return;
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) {
    if (i > 0) row.Export_pov(pov, Kind_of_trame, transparent);
  });
}

void tforme_buffer::save_inkscape_svg(TInkscapeStream* svg) {
  if (transparent == 0) return;
  pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) {
    c.Save_inkscape(svg, &p, pen_terminated_style, Kind_of_trame);
  });
}

void tforme_buffer::Postscript_out_xara(TPostScript* ps) {
  if (transparent == 0) return;
  pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) { c.Postscript_out_xara(ps, &p); });
}

void tforme_buffer::Out_xaml(TStream* f, std::int32_t& reference) {
  if (transparent == 0) return;
  ecrire(f, "<Canvas>");
  pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) { c.out_xaml(f, reference, Kind_of_trame, &p); });
  ecrire(f, "</Canvas>");
}

void tforme_buffer::Save_VML(TStream* html, std::int32_t, std::int32_t, std::int32_t, Barre_Tempo* progress) {
  // The bar advances before the opacity test, so a screen that is left out still counts as
  // progress.
  if (progress) progress->augmente();
  if (transparent == 0) return;
  // The fixed pieces of the tag are fetched once, since every cell uses the same ones.
  const std::string t320 = Texte_de_la_chaine(320), t321 = Texte_de_la_chaine(321), t322 = Texte_de_la_chaine(322),
                    t323 = Texte_de_la_chaine(323), t324 = Texte_de_la_chaine(324), t325 = Texte_de_la_chaine(325),
                    t326 = Texte_de_la_chaine(326);
  pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) {
    const std::int32_t count = std::min(p.nombre, c.nombre);
    for (std::int32_t i = 0; i + 1 < count; ++i) {
      const T_pos_and_color& a = p.dot(i);
      // A cell becomes an upright box from dot i of the previous row to dot i + 1 of the current
      // one. From 100,200 to 130,260 the sizes written are 30 and 60.
      const TPoint b = c.dot(i + 1).pos;
      ecrire(html, t320 + n(a.pos.x) + t321 + n(a.pos.y) + t322 + n(b.x - a.pos.x) + t323 + n(b.y - a.pos.y) +
                       t324 + rgb(a.color) + t325 + rgb(a.color) + t326 + "\r\n");
    }
  });
}

void tforme_buffer::Scribus_out(TStream_scribus* s) {
  if (!s || transparent == 0) return;
  const std::int32_t rows = groupe->count();
  // The colour pass only registers colours and draws nothing; the shapes are written when the
  // method is called for another pass.
  if (s->passage == TScribus_passage_color) {
    pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) {
      const std::int32_t count = std::min(p.nombre, c.nombre);
      for (std::int32_t i = 0; i + 1 < count; ++i) s->Ajouter_cette_couleur(p.dot(i).color);
    });
    return;
  }
  // One point array per glyph, in the dot's colour.
  auto tableau = [&](const std::vector<T2DPOINT>& points, bool ferme, std::uint32_t colour, std::int32_t width) {
    const std::int32_t count = std::int32_t(points.size());
    // The array lives only for this one glyph and is freed when the lambda returns.
    std::unique_ptr<o_tabpt> t(o_tabpt::Create_tab(count, ferme ? 1 : 0, points.data(), nullptr));
    t->Scribus_out(s, t->rect, colour, colour, width, 0, transparent);
  };
  for (std::int32_t row = 1; row < rows; ++row) {
    horloge(row, rows);
    tarray_trame* pp = rangee(row - 1);
    tarray_trame* cc = rangee(row);
    if (!pp || !cc) continue;
    const std::int32_t count = std::min(pp->nombre, cc->nombre);
    // Kinds that join dots need dot i + 1, so the last dot of a row gets no glyph of its own,
    // whatever the kind.
    for (std::int32_t i = 0; i + 1 < count; ++i) {
      const T_pos_and_color& p = pp->dot(i);
      const T_pos_and_color& c = cc->dot(i);
      const T_pos_and_color& c1 = cc->dot(i + 1);
      double h = 0, l = 0, sat = 0;
      // Only the lightness is used: the lighter the dot, the smaller its square or circle.
      tcolorref_to_hls(p.color, h, l, sat);
      const std::int32_t x = p.pos.x, y = p.pos.y, r = p.rayon;
      switch (Kind_of_trame) {
        case KOT_carre: {
          // Half the side of a square centred on the dot. With lightness 0.5 and radius 100 the
          // product is 55, halved to 27, so the side is 54; at lightness 1 the square shrinks to a
          // point.
          const std::int32_t g = rnd((1 - l) * r * 1.1) / 2;
          tableau({{x - g, y - g}, {x + g, y - g}, {x + g, y + g}, {x - g, y + g}, {x - g, y - g}}, true, p.color, 1);
          break;
        }
        case KOT_cercle: {
          const double rayon = (1 - l) * r * 1.1;
          std::vector<T2DPOINT> v;
          // Steps of 10 degrees; k = 36 repeats the first point and closes the outline. The sine
          // is subtracted because y grows downwards.
          for (int k = 0; k <= 36; ++k)
            v.push_back({x + rnd(rayon * std::cos(k * 2 * std::numbers::pi / 36)), y - rnd(rayon * std::sin(k * 2 * std::numbers::pi / 36))});
          tableau(v, true, p.color, 1);
          break;
        }
        case KOT_losange:
          // Sized by the radius alone, with the dot at the top left of its box: radius 100 at 0,0
          // gives the corners 50,0, 100,50, 50,100 and 0,50.
          tableau({{x + r / 2, y}, {x + r, y + r / 2}, {x + r / 2, y + r}, {x, y + r / 2}, {x + r / 2, y}}, true,
                  p.color, 1);
          break;
        case KOT_Relier_hori: {
          const std::int32_t rc = c.rayon;
          // A band hanging below the current row. Both ends take their depth from the left dot's
          // radius, so its sides are equally high.
          tableau({pt(c.pos), pt(c1.pos), {c1.pos.x, c1.pos.y + 2 * rc}, {c.pos.x, c.pos.y + 2 * rc}, pt(c.pos)}, true,
                  c.color, 1);
          break;
        }
        case KOT_relier_total:
          // The same four corners and the same colour choice as the mesh on screen.
          tableau({pt(p.pos), pt(pp->dot(i + 1).pos), pt(c1.pos), pt(c.pos), pt(p.pos)}, true, c.color, 1);
          break;
        case KOT_relier_ligne_vertical: {
          // The lightness sets the thickness here, not the length: with lightness 0.25 and radius
          // 20 the line is 40 long and 30 thick. It has two points and stays open.
          const double lc = clarte_de(c.color);
          const std::int32_t rc = c.rayon;
          tableau({{c.pos.x + rc / 2, c.pos.y}, {c.pos.x + rc / 2, c.pos.y + 2 * rc}}, false, c.color,
                  rnd((1 - lc) * rc * 2));
          break;
        }
        // Other kinds write no shape in this format.
        default:
          break;
      }
    }
  }
}
