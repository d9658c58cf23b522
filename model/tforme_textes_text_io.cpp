// The stroke-font text's native text block and binary records, its export
// writers, listing and property tree.

#include <algorithm>  // max
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/lec_color.h"    // Recherche_couleur_plus_proche
#include "model/inkscape_stream.h"     // TInkscapeStream
#include "model/processing_stream.h"   // TProcessing_Stream
#include "model/deformations.h"     // node_tree_objet
#include "model/o_listtabpt.h"
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"

using textes::bit;

// An empty text writes nothing at all, not even the opening line, so a block that is begun always
// gets its closing brace. The text's own settings come first, then the lines of the point arrays,
// the colours and the fade, all inside the same braces.
void tforme_text::Export_ato(TStream* stream, bool& flag, HWND window) {
  const r_af& a = af.raf;
  if (a.texte.empty()) return;
  // Each line is converted to Windows-1252 and ended with CR LF on its way out. calcul has already
  // replaced the characters that code page lacks, so a text that has been laid out loses nothing
  // more here.
  auto l = [stream](const std::string& t) { textes::ligne(stream, t); };
  auto n = [](std::int32_t v) { return std::to_string(v); };
  l("text{");
  l("font=" + af.nom);
  l(std::string("progressive=") + bit(definitif_progressive));
  l("text=" + a.texte);
  l("xpos=" + n(a.x));
  // The origin of the layout, not the corner of the painted frame: with exchanged axes the painted
  // text lies elsewhere, which is why invert_xy has to be written along with it.
  l("ypos=" + n(a.y));
  l("size=" + n(a.taille));
  l("percent=" + n(a.pourcent));
  l("italique=" + n(a.italique));
  l("intercar=" + n(a.interlettre));
  l("filet=" + n(a.filet));
  l(std::string("sousligner=") + bit(a.sousligner));
  l(std::string("barrer=") + bit(a.barrer));
  l(std::string("encadrer=") + bit(a.encadrer));
  // The key lacks the "s" of the field's name. It is part of the written format, so correcting the
  // spelling would change the files.
  l(std::string("decendant=") + bit(a.descendant));
  l(std::string("fond_du_cadre=") + bit(a.fond_du_cadre));
  l("couleur_du_cadre=" + n(a.Couleur_du_cadre));
  // The unit depends on Check_10eme_de_millimetre, written below: tenths of a millimetre when it
  // is set, whole millimetres otherwise. A value of 5 gives a margin of 50 tenths, or 283 twips,
  // without the flag and 5 tenths, or 28 twips, with it.
  l("int_du_cadre=" + n(a.int_value_de_debordement));
  l("int_transparance_cadre=" + n(a.int_value_de_transparence));
  l(std::string("Check_10eme_de_millimetre=") + bit(a.Check_10eme_de_millimetre));
  l(std::string("Check_rectarond=") + bit(a.Check_arrondi_des_rectarond));
  l(std::string("Check_le_bizeau_des_textes=") + bit(a.le_bizeau_des_textes));
  l(std::string("Check_ellipse=") + bit(a.Check_ellipse));
  l(std::string("Transition_vertical_aleatoire=") + bit(a.Transition_vertical_aleatoire));
  // The caret position, counted in characters and not in bytes.
  l("index=" + n(a.index));
  l("raster=" + n(rop2));
  l(std::string("invert_xy=") + bit(invert_xy));
  tforme_tab::Export_ato_du_tableau(stream, flag, window);
  Export_ato_Color(stream);
  Export_ato_fondu(stream);
  l("}");
}

// Each value goes out under its own number, which identifies the field, so an existing number must
// not be reused for another value. A null node or an empty text adds no record.
void tforme_text::Export_ato_binaire(node* t) {
  const r_af& a = af.raf;
  if (!t || a.texte.empty()) return;
  t->Export_ato_binaire_integer(99, 1);
  TForme::Export_ato_binaire(t);
  t->Export_ato_binaire_string(100, af.nom);
  // Handed over as UTF-8, whereas the text block converts it to Windows-1252.
  t->Export_ato_binaire_string(97, a.texte);
  t->Export_ato_binaire_bool(101, definitif_progressive);
  t->Export_ato_binaire_bool(102, invert_xy);
  t->Export_ato_binaire_bool(103, bordure_du_texte);
  t->Export_ato_binaire_integer(104, std::int32_t(couleur_de_bordure));
  t->Export_ato_binaire_integer(105, dimension);
  t->Export_ato_binaire_integer(106, a.x);
  t->Export_ato_binaire_integer(107, a.y);
  t->Export_ato_binaire_integer(109, a.taille);
  t->Export_ato_binaire_integer(110, a.pourcent);
  t->Export_ato_binaire_integer(111, a.italique);
  t->Export_ato_binaire_integer(112, a.interlettre);
  t->Export_ato_binaire_integer(113, a.filet);
  t->Export_ato_binaire_bool(114, a.sousligner);
  t->Export_ato_binaire_bool(115, a.barrer);
  t->Export_ato_binaire_bool(116, a.encadrer);
  t->Export_ato_binaire_bool(117, a.descendant);
  t->Export_ato_binaire_bool(118, a.fond_du_cadre);
  // The whole colour value, never packed like the style colours.
  t->Export_ato_binaire_integer(119, a.Couleur_du_cadre);
  t->Export_ato_binaire_integer(120, a.int_value_de_debordement);
  t->Export_ato_binaire_integer(121, a.int_value_de_transparence);
  t->Export_ato_binaire_bool(122, a.Check_10eme_de_millimetre);
  t->Export_ato_binaire_bool(123, a.Check_arrondi_des_rectarond);
  t->Export_ato_binaire_bool(124, a.le_bizeau_des_textes);
  t->Export_ato_binaire_bool(125, a.Check_ellipse);
  t->Export_ato_binaire_integer(126, a.index);
  // The same flag as record 102, written a second time: a change to one has to be made to the
  // other.
  t->Export_ato_binaire_bool(127, invert_xy);
  t->Export_ato_binaire_bool(128, a.Transition_vertical_aleatoire);
}

std::string tforme_text::Listage() { return "Texte: " + af.raf.texte + ", Fonte: " + af.nom; }

// Counts code points, so an accented letter held in two UTF-8 bytes counts once.
std::string tforme_text::Get_texte_length() { return std::to_string(textes::nombre_de_caracteres(af.raf.texte)); }

void tforme_text::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool /*detail*/,
                            std::int32_t /*count*/, bool expand, std::int32_t number) {
  try {
    // A null tree or one of another class gives null here, and nothing is added.
    auto* tree = dynamic_cast<node_tree_objet*>(arbre);
    if (!tree) return;
    const r_af& a = af.raf;
    node_tree::entry h = tree->AddChildObject(parent, std::to_string(number) + " Texte", this);
    // This entry is kept because the base class hangs its own entries under it at the end.
    node_tree::entry coord =
        tree->AddChildObject(h, "Coordonn\u00e9es :  = " + mm_data(a.x) + ";" + mm_data(a.y) + " mm", this);
    if (expand) tree->Expand(coord);
    tree->AddChildObject(h, "Texte= \"" + a.texte + "\" ", this);
    tree->AddChildObject(h, "Fonte=" + af.nom, this);
    tree->AddChildObject(h, "Taille=" + std::to_string(a.taille), this);
    tree->AddChildObject(h, "Pourcent=" + std::to_string(a.pourcent) + "%", this);
    tree->AddChildObject(h, "Italique=" + std::to_string(a.italique) + "%", this);
    tree->AddChildObject(h, "Interlettre=" + std::to_string(a.interlettre), this);
    tree->AddChildObject(h, "Couleur remplissage : \"" + Recherche_couleur_plus_proche(brush1.lbColor) + "\"", this);
    tree->AddChildObject(h, "Couleur contour : \"" + Recherche_couleur_plus_proche(couleur_pinceau) + "\"", this);
    TForme::Tree_enum(dc, tree, coord, true, 1, expand, number);
  } catch (...) {
    // A tree left as far as it was built.
    Signaler_l_echec("Arbre du texte « " + std::string(name) + " »");
  }
}

// In vector table mode only the arrays are written, whatever the pass, with no colour or stroke
// setting. Otherwise the text is written during the drawing pass alone.
void tforme_text::Save_Processing_File(TProcessing_Stream* s, Barre_Tempo* progress) {
  if (!s) return;
  if (Processing_tableau_de_vecteurs) {
    if (listtabpt) listtabpt->Save_Processing_File(s, this);
    return;
  }
  if (s->passage_processing != TPPC_for_drawing) return;
  tforme_color::Save_Processing_File(s, progress);
  // Integer division, held to at least 1 so that a thin stroke stays visible: 30 gives 2, 5 gives
  // 1, and only a thickness of 0 gives 0.
  const std::int32_t w = epaisseur != 0 ? std::max(1, epaisseur / 12) : 0;
  s->Ecrire("strokeWeight(" + std::to_string(w) + ");\r\n");
  if (!listtabpt) return;
  // Closes the call that its caller opened: red with transparent at 255 completes "stroke(" as
  // "stroke(255,0,0,255);". Stroke and fill share the same fourth value.
  auto rgba = [this](std::uint32_t c) {
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c)) +
           "," + std::to_string(transparent) + ");\r\n";
  };
  // Processing applies the current stroke and fill to what is drawn afterwards, so both must
  // precede the arrays.
  s->Ecrire("stroke(" + rgba(couleur_pinceau));
  s->Ecrire("fill(" + rgba(brush1.lbColor));
  listtabpt->Save_Processing_File(s, this);
}

void tforme_text::Save_VML(TStream* html, std::int32_t /*display_mode*/, std::int32_t /*writing_mode*/,
                           std::int32_t /*tag_mode*/, Barre_Tempo* /*progress*/) {
  _Save_VML(html, true);
}

void tforme_text::save_inkscape_svg(TInkscapeStream* svg) {
  TForme::save_inkscape_svg(svg);
  // The base class part is written even when there are no arrays yet; only the outlines depend on
  // them.
  if (listtabpt)
    listtabpt->save_inkscape(svg, brush1.lbColor, couleur_pinceau, epaisseur, transparent, style_line, name,
                             pen_terminated_style, transparence_ligne);
}
