// The text line's native text block and binary records, its export writers
// and property tree.

#include <cstdio>  // snprintf
#include <string>

#include "foundation/echappements.h"  // echapper_xml, nom_de_police_css, chaine_javascript
#include "foundation/pascal_math.h"  // pas_round
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "model/inkscape_stream.h"      // TInkscapeStream
#include "model/processing_stream.h"    // TProcessing_Stream
#include "model/scribus_stream.h"       // TStream_scribus
#include "model/deformations.h"      // node_tree_objet
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "model/vrml_solids.h"       // Exporter_text_vrml
#include "platform/vcl/encoding.h"   // utf8 helpers

using textes::bit;

void tforme_ligne::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  if (ligne.empty()) return;
  auto l = [stream](const std::string& t) { textes::ligne(stream, t); };
  auto n = [](std::int32_t v) { return std::to_string(v); };
  l("string{");
  l("xpos=" + n(position.x));
  l("ypos=" + n(position.y));
  l("size=" + n(size));
  l("string=\"" + ligne + "\"");
  l("font=\"" + fonte + "\"");
  Export_rgb_ato(stream, brush1.lbColor);
  Export_rgb_ato_pencil(stream, couleur_pinceau);
  l("xscale=" + n(coef_horizontal));
  l(std::string("bold=") + bit(bold));
  l(std::string("italic=") + bit(italic));
  l(std::string("underline=") + bit(souslaligne));
  l(std::string("strikeout=") + bit(stylebarrer));
  Export_ato_fondu(stream);
  l(std::string("Color=") + bit(une_couleur_par_lettre));
  l("rotation=" + n(rotation));
  l("}");
}

void tforme_ligne::Export_ato_binaire(node* t) {
  if (!t || ligne.empty()) return;
  t->Export_ato_binaire_integer(199, 1);
  t->Export_ato_binaire_integer(200, position.x);
  t->Export_ato_binaire_integer(201, position.y);
  t->Export_ato_binaire_string(203, ligne);
  t->Export_ato_binaire_string(204, fonte);
  t->Export_ato_binaire_integer(205, size);
  t->Export_ato_binaire_bool(206, bold);
  t->Export_ato_binaire_bool(207, italic);
  t->Export_ato_binaire_bool(208, souslaligne);
  t->Export_ato_binaire_bool(209, stylebarrer);
  t->Export_ato_binaire_integer(210, rotation);
  t->Export_ato_binaire_bool(211, une_couleur_par_lettre);
  t->Export_ato_binaire_integer(212, coef_horizontal);
  t->Export_ato_binaire_integer(213, transparent);
  t->Export_ato_binaire_couleur(214, std::int32_t(brush1.lbColor));
  // Stored files carry the stretch a second time here, through the colour
  // writer; readers skip it.
  t->Export_ato_binaire_couleur(215, coef_horizontal);
  t->Export_ato_binaire_integer(199, 0);
}

void tforme_ligne::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool /*detail*/,
                             std::int32_t /*count*/, bool expand, std::int32_t number) {
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  node_tree::entry h = tree->AddChildObject(parent, std::to_string(number) + " True type", this);
  Tree_enum_add_rect(tree, h, "Rectangle=", false);
  tree->AddChildObject(h, "Texte='" + ligne + "'", this);
  tree->AddChildObject(h, "Fonte=" + fonte + "\u00b0", this);
  tree->AddChildObject(h, "Hauteur=" + std::to_string(size) + " points", this);
  char r[32];
  std::snprintf(r, sizeof r, "%3.1f", rotation / 10.0);
  tree->AddChildObject(h, std::string("Rotation=") + r + "\u00b0", this);
  tree->AddChildObject(h, "Couleur remplissage : \"" + Recherche_couleur_plus_proche(brush1.lbColor) + "\"", this);
  tree->AddChildObject(h, "Couleur contour : \"" + Recherche_couleur_plus_proche(couleur_pinceau) + "\"", this);
  TForme::Tree_enum(dc, tree, h, true, 1, expand, number);
}

void tforme_ligne::Save_Processing_File(TProcessing_Stream* s, Barre_Tempo* progress) {
  if (!s || s->passage_processing != TPPC_for_drawing) return;
  tforme_color::Save_Processing_File(s, progress);
  const std::uint32_t c = brush1.lbColor;
  s->Ecrire("myFont = createFont(\"" + chaine_javascript(fonte) + "\", " + std::to_string(size) + ");\r\n");
  s->Ecrire("textFont(myFont);\r\n");
  s->Ecrire("fill(" + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " +
            std::to_string(GetBValue(c)) + ");");
  const auto x = pas_round(position.x / 20.0L);
  const auto y = pas_round(position.y / 20.0L + size * 0.8L);
  s->Ecrire("text(\"" + chaine_javascript(ligne) + "\", " + std::to_string(x) + ", " + std::to_string(y) + ");\r\n");
}

void tforme_ligne::save_inkscape_svg(TInkscapeStream* svg) {
  TForme::save_inkscape_svg(svg);
  if (!svg) return;
  // Apostrophes become the acute accent U+00B4, as this export always gave them;
  // the markup characters become entities. The file is UTF-8.
  std::string t;
  for (std::size_t i = 0; i < ligne.size();) {
    const char32_t c = platform::vcl::next_code_point(ligne, i);
    platform::vcl::append_utf8(t, c == '\'' ? U'\u00b4' : c);
  }
  t = echapper_xml(t);
  const std::uint32_t c = brush1.lbColor;
  char couleur[8];
  std::snprintf(couleur, sizeof couleur, "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  // The numbers go through a fixed buffer; the font name, of any length,
  // is added around them.
  char taille[64], xy[128], tourne[192] = "";
  std::snprintf(taille, sizeof taille, "%g", double(size) * 4);
  const double x = position.x / 1440.0 * 254, y = position.y / 1440.0 * 254;
  // The window turns the line about its position and stretches it along
  // its run: the same transform about the same point, the text's own x and
  // y left as they are.
  const double etire = coef_horizontal / 1000.0;
  if (rotation != 0 || coef_horizontal != 1000)
    std::snprintf(tourne, sizeof tourne, " transform=\"translate(%g %g) rotate(%g) scale(%g 1) translate(%g %g)\"", x, y,
                  -rotation / 10.0, etire, -x, -y);
  std::snprintf(xy, sizeof xy, "\"\r\n\tx=\"%g\" y=\"%g\"", x, y + size * 1440.0 / 254 / 2);
  // Bold and italic as the window draws them.
  svg->Ecrire(std::string("<text style=\"font-size:") + taille + "px;font-style:" + (italic ? "italic" : "normal") +
              ";font-weight:" + (bold ? "bold" : "normal") + ";fill:#" + couleur +
              ";fill-opacity:1;stroke:none;stroke-width:1px;stroke-linecap:butt;stroke-linejoin:miter;"
              "stroke-opacity:1;font-family:" +
              echapper_xml(nom_de_police_css(fonte)) + xy + tourne + ">" + t + "</text>\r\n");
}

void tforme_ligne::Scribus_out(TStream_scribus* s) {
  if (s && s->passage == TScribus_passage_graphics)
    Scribus_out_ligne_texte(s, ligne, brush1.lbColor, size);
  else
    TForme::Scribus_out(s);
}

void tforme_ligne::Reality_virtuel(TStream* f) {
  Exporter_text_vrml(f, position, ligne, fonte, size, brush1.lbColor);
}
