// The TrueType block's native text block and binary records, its Scribus
// text and its property tree.

#include <cctype>  // toupper
#include <string>

#include "model/scribus_stream.h"   // TStream_scribus
#include "model/deformations.h"  // node_tree_objet
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "platform/vcl/encoding.h"  // cp1252_to_utf8

namespace {

// Zero and any value above 3 read as "Gauche". The words go into the saved text as well as the
// property tree, so rewording one changes what is written to file.
const char* nom_de_l_alignement(std::uint8_t a) {
  switch (a) {
    case 1: return "Centre";
    case 2: return "Droite";
    case 3: return "Justifier";
    default: return "Gauche";
  }
}

}  // namespace

void TForme_bloc_de_true_type::Export_ato(TStream* stream, bool& flag, HWND window) {
  textes::ligne(stream, "block{");
  Export_ato_rect(stream);
  textes::ligne(stream, "cursor=" + std::to_string(posit_cursor));
  Export_Ato_rgb_named(stream, brush1.lbColor, "Background RGB=");
  textes::ligne(stream, std::string("Fond transparent=") + textes::bit(fond_transparent));
  textes::ligne(stream, std::string("alignement=") + nom_de_l_alignement(alignement));
  textes::ligne(stream, std::string("debug=") + textes::bit(debogue));
  textes::ligne(stream, "justification=" + std::to_string(justification));
  // Items are written in collection order, since a run applies to the characters that follow it.
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (node* item = une_collection->at(i)) item->Export_ato(stream, flag, window);
  textes::ligne(stream, "}");
}

void TForme_bloc_de_true_type::Export_ato_binaire(node* t) {
  if (!t) return;
  // Tag 710 brackets the block: written with 1 here and with 0 at the end, with the items' records
  // and the block's own in between.
  t->Export_ato_binaire_integer(710, 1);
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (node* item = une_collection->at(i)) item->Export_ato_binaire(t);
  t->Export_ato_binaire_integer(711, posit_cursor);
  // Unlike the text form, the binary form also keeps this result of the last layout.
  t->Export_ato_binaire_integer(712, bottom_posit);
  t->Export_ato_binaire_bool(713, fond_transparent);
  t->Export_ato_binaire_integer(714, alignement);
  t->Export_ato_binaire_bool(715, debogue);
  t->Export_ato_binaire_integer(716, justification);
  t->Export_ato_binaire_rect(725, rect);
  t->Export_ato_binaire_couleur(740, std::int32_t(brush1.lbColor));
  t->Export_ato_binaire_integer(710, 0);
}

void TForme_bloc_de_true_type::Scribus_out(TStream_scribus* s) {
  // Only the graphics pass writes the text, converted to UTF-8 and closed by a return; the other
  // passes are left to the base class.
  if (s && s->passage == TScribus_passage_graphics)
    Scribus_out_ligne_texte(s, platform::vcl::cp1252_to_utf8(get_texte()) + "\r", 0, 20);
  else
    TForme::Scribus_out(s);
}

void TForme_bloc_de_true_type::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool /*detail*/,
                                         std::int32_t /*count*/, bool expand, std::int32_t number) {
  // Any other kind of tree, or a null one, is left untouched.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  node_tree::entry h = tree->AddChildObject(
      parent, std::to_string(number) + " Bloc de texte \"" + nom_de_la_forme() + "\"", this);
  // The base class adds its own entries under this block's entry, ahead of the typographic ones.
  TForme::Tree_enum(dc, tree, h, true, 1, expand, number);
  for (std::int32_t i = 0; i < une_collection->count(); ++i) {
    // Only the runs get an entry each; characters appear just as a total further down.
    TUn_attrib* a = attrib(i);
    if (!a) continue;
    std::string face = a->font_name;
    // The cast matters because toupper is undefined for a negative char, which an accented first
    // letter could be. "arial" is shown as "Arial".
    if (!face.empty()) face[0] = char(std::toupper(static_cast<unsigned char>(face[0])));
    std::string t = "Typographie : " + face + " Corps : " + std::to_string(a->size_font);
    if (a->typography_grasse) t += " Gras";
    if (a->typographie_italic) t += " Italique";
    if (a->typographie_sousligner) t += " Soulign\u00e9";
    if (a->typographie_strikeout) t += " Barr\u00e9";
    tree->AddChildObject(h, t, this);
  }
  const std::int32_t nc = Compte_tous_les_caracteres(), na = Compte_les_attributs();
  // The plural starts at 2, so both 0 and 1 keep the singular.
  tree->AddChildObject(h, std::string("Nombre de caract\u00e8re") + (nc > 1 ? "s" : "") + " = " + std::to_string(nc),
                       this);
  tree->AddChildObject(h, std::string("Nombre d'attribut") + (na > 1 ? "s" : "") + " = " + std::to_string(na), this);
  tree->AddChildObject(h, "Interlettrage = " + std::to_string(justification), this);
  tree->AddChildObject(h, std::string("Alignement : ") + nom_de_l_alignement(alignement), this);
}
