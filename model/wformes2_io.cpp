// The group shape's writers: the native text block and binary records, the
// export formats (each wraps its members' output in the format's group,
// when it has one), the listings and the property tree.

#include "model/ecriture_de_repli.h"  // Ecrire_l_element
#include <cstdio>  // snprintf
#include <string>

#include "foundation/echappements.h"  // echapper_xml
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "model/text_stream.h"  // Ligne_en_ansi
#include "model/noms_par_defaut.h"         // Nom_ecrit_en_texte
#include "model/ai_stream.h"              // TAI_Stream
#include "model/dxf_file.h"               // TDXF_File
#include "model/inkscape_stream.h"        // TInkscapeStream
#include "model/k_dll.h"                  // DLL_Remplace_accent_par_des_lettre
#include "model/postscript.h"             // TPostScript
#include "model/export_options.h"             // rec_svg
#include "model/deformations.h"        // node_tree_objet
#include "model/wformes2.h"
#include "model/lecture_ato_state.h"  // Ecrire_l_element_ato
#include "model/propres_bio.h"        // Ecrire_l_element_bio
#include "platform/vcl/classes.h"      // TStrings
#include "platform/vcl/streams.h"      // TStream
#include "model/view_mapping.h"         // Quel_est_cette_surface, Quel_est_cette_distance

namespace {

// A null stream makes this a no-op, so Out_xaml and Out_xml can run their whole walk without
// testing the stream at each write. Nothing is appended: line ends are part of the text passed in.
void ecrire(TStream* s, const std::string& t) {
  if (s) s->WriteBuffer(t.data(), std::int64_t(t.size()));
}

// Visits the members in index order, which is also the order in which they are written. An entry
// for which membre gives null is skipped, so f may take a reference and needs no test.
template <typename F>
void pour_chaque(const tforme_groupe& g, F f) {
  for (std::int32_t i = 0; i < g.groupe->count(); ++i)
    if (TForme* m = g.membre(i)) f(*m);
}

// Inserts the spaces from the right, so the positions still to come do not shift: 1234567 becomes
// "1234 567", then "1 234 567". The sign is put aside first; left in the string, -123456 would
// come out as "- 123 456".
std::string par_milliers(std::int64_t n) {
  std::string s = std::to_string(n < 0 ? -n : n);
  for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(std::size_t(i), " ");
  return n < 0 ? "-" + s : s;
}

}  // namespace

// ---- native text block

void tforme_groupe::Export_ato_membres(TStream* stream, bool& flag, HWND window) {
  const std::int32_t dernier = groupe->count() - 1;
  // Progress is shown only for large groups: with dernier at 10000 a line appears every 80
  // members, about 125 in all. Zero means no progress, and the test on pas below must come before
  // the modulo, which would otherwise divide by zero.
  const std::int32_t pas = dernier > 5000 ? dernier / 125 : 0;
  for (std::int32_t i = 0; i <= dernier; ++i) {
    TForme* m = membre(i);
    if (!m) continue;
    try {
      Ecrire_l_element_ato(m, stream, flag, window);
    } catch (...) {
      // A member that fails is skipped; the group goes on with the next, and
      // the writer's caller learns that the block is not whole.
      if (!flag) Signaler_l_echec("Écriture de l'élément « " + std::string(m->name) + " » du groupe « " + std::string(name) + " »");
      // The flag is only raised here, never lowered, so a later member that succeeds cannot hide
      // an earlier failure. As the message above is sent only while the flag is still down, a run
      // of failing members gives one message, not one each.
      flag = true;
    }
    // The product is taken in 64 bits because i * 100 leaves the 32-bit range once i passes about
    // 21 million. For i = 8000 and dernier = 10000 the line shows 80.
    if (pas > 0 && i % pas == 0) Affiche_une_ligne_de_progression(std::int32_t(std::int64_t(i) * 100 / dernier), false, 0, i, dernier);
  }
}

// Common frame of the native text blocks: opening word, the caller's header lines, the group's own
// keys, variables, members, deformation, closing word. The word is written on both sides, as in
// "group{" and "}group", so mot must be the same for both.
template <typename Entete>
void tforme_groupe::Export_ato_bloc(TStream* stream, bool& flag, HWND window, const char* mot, Entete entete) {
  write_crlf_line(stream, std::string(mot) + "{");
  entete();
  // The container's own pen, fill and transparency, which its members do
  // not give back.
  write_crlf_line(stream, std::string(kCles_propres_du_groupe[0]) + "=" + std::to_string(couleur_pinceau));
  // The three keys come from the table that Export_ato_binaire_cadre also uses, in the same order:
  // pen, fill, transparency. A change to the table or to its order touches both writers.
  write_crlf_line(stream, std::string(kCles_propres_du_groupe[1]) + "=" + std::to_string(brush1.lbColor));
  write_crlf_line(stream, std::string(kCles_propres_du_groupe[2]) + "=" + std::to_string(transparent));
  Export_ato_variable(stream);
  Export_ato_membres(stream, flag, window);
  // A deformation that reports failure marks the block as incomplete, but the closing line is
  // still written so that the braces stay balanced for whatever follows.
  if (!Export_ato_deformation(stream)) flag = true;
  write_crlf_line(stream, "}" + std::string(mot));
}

void tforme_groupe::Export_ato(TStream* stream, bool& flag, HWND window) {
  Export_ato_bloc(stream, flag, window, "group", [&] {
    write_crlf_line(stream, plier ? "fold=1" : "fold=0");
    write_crlf_line_ansi(stream, "name=\"" + Nom_ecrit_en_texte(*this) + "\"");
  });
}

void Tforme_indice::Export_ato(TStream* stream, bool& flag, HWND window) {
  Export_ato_bloc(stream, flag, window, "index", [&] {
    write_crlf_line_ansi(stream, "name=\"" + nom_de_la_forme() + "\"");
    write_crlf_line(stream, "indice=\"" + std::to_string(indice) + "\"");
  });
}

// Members that keep their mirrored outline are turned back before the block is written and
// mirrored again afterwards, even if the writing throws, because the second turn sits in a
// destructor. Without this, the file would hold mirrored data that the next calcul after loading
// would mirror again.
void tforme_symetrie_horizontale::Export_ato(TStream* stream, bool& flag, HWND window) {
  avec_les_membres_d_origine([&] {
    Export_ato_bloc(stream, flag, window, mot_cle(),
                    [&] { write_crlf_line_ansi(stream, "name=\"" + nom_de_la_forme() + "\""); });
  });
}

// ---- native binary records

void tforme_groupe::Export_ato_binaire_cadre(node* out) {
  out->Export_ato_binaire_integer(2930, rect.left);
  out->Export_ato_binaire_integer(2931, rect.top);
  out->Export_ato_binaire_integer(2932, rect.right);
  out->Export_ato_binaire_integer(2933, rect.bottom);
  {
    // Lines of the text form, each in its bytes: a line break within the
    // name is written as the text form writes it, not as a line of its own.
    std::string propres = Ligne_en_ansi(kEntete_bio_du_groupe) + "\r\n" +
                          Ligne_en_ansi("name=\"" + nom_de_la_forme() + "\"") + "\r\n" + (plier ? "fold=1" : "fold=0");
    // k follows the order of the key table. The casts to 64 bits give the three branches one
    // common type, so none of the values is converted to the signedness of another.
    for (int k = 0; k < 3; ++k)
      propres += "\r\n" + std::string(kCles_propres_du_groupe[k]) + "=" +
                 std::to_string(k == 0 ? std::int64_t(couleur_pinceau)
                                : k == 1 ? std::int64_t(brush1.lbColor)
                                         : std::int64_t(transparent));
    // The text travels as integers under a single tag: first its length in bytes, then one record
    // per byte. For "fold=1" alone that would be 6, then 102, 111, 108, 100, 61, 49. Length and
    // bytes share the tag, so only the order tells them apart.
    out->Export_ato_binaire_integer(595, std::int32_t(propres.size()));
    // Reading the bytes as unsigned char keeps accented letters positive: 0xE9 is written as 233,
    // not as -23.
    for (unsigned char c : propres) out->Export_ato_binaire_integer(595, c);
  }
  pour_chaque(*this, [out](TForme& m) { Ecrire_l_element_bio(&m, out); });
}

// The same index brackets the record, with 1 to open and 0 to close.
// Under_Export_ato_binaire_integer comes after the frame and the members; that is where
// tforme_pavage adds its offsets and rectangles. The null test here also covers those two calls,
// which use the pointer untested.
void tforme_groupe::Export_ato_binaire(node* out) {
  if (!out) return;
  out->Export_ato_binaire_integer(Get_Bin_Index(), 1);
  Export_ato_binaire_cadre(out);
  Under_Export_ato_binaire_integer(out);
  out->Export_ato_binaire_integer(Get_Bin_Index(), 0);
}

void Tforme_indice::Export_ato_binaire(node* out) {
  if (!out) return;
  out->Export_ato_binaire_integer(1500, 1);
  out->Export_ato_binaire_integer(1501, indice);
  Export_ato_binaire_cadre(out);
  out->Export_ato_binaire_integer(1500, 0);
}

// ---- export formats

void tforme_groupe::Postscript_out(TPostScript* ps, std::int32_t number) {
  if (!ps) return;
  ps->Write_line_car("\r\n%%Group #" + std::to_string(number), true);
  ps->Write_line_car("gsave", true);
  // A masked group is walked twice. The first walk lets only the members with fond 4 add their
  // outlines to one path, with Masque raised for its duration; the second walk below then paints
  // all the members through the resulting clip.
  if (index_masque != -1) {
    ps->Masque = -1;
    ps->Write_line_car("newpath", true);
    pour_chaque(*this, [&](TForme& m) {
      ps->inc_objet();
      if (m.fond == 4) m.Postscript_out(ps, number + 1);
    });
    // The even-odd rule makes an area covered by two of the outlines fall outside the clip. The
    // clip lasts until the grestore that pairs with the gsave above, so it does not reach the
    // shapes after the group.
    ps->Write_line_car("eoclip", true);
    ps->Masque = 0;
  }
  pour_chaque(*this, [&](TForme& m) {
    Ecrire_l_element(m, Format_de_repli::postscript, ps->afile.get(), ps, [&] { m.Postscript_out(ps, number); });
  });
  ps->Write_line_car("grestore", true);
  // The closing comment carries the member count, not the group's number: group 2 with five
  // members opens with "%%Group #2" and ends with "%%EndGroup #5".
  ps->Write_line_car("\r\n%%EndGroup #" + std::to_string(groupe->count()), true);
}

void tforme_groupe::Postscript_out_xara(TPostScript* ps) {
  pour_chaque(*this, [&](TForme& m) { m.Postscript_out_xara(ps); });
}
void tforme_groupe::Postscript_buffer(TPostScript* ps) {
  pour_chaque(*this, [&](TForme& m) { m.Postscript_buffer(ps); });
}
void tforme_groupe::save_epsai(TAI_Stream* ai) {
  pour_chaque(*this, [&](TForme& m) { m.save_epsai(ai); });
}

// Stops at the first member that answers yes and records it in ps. Once that field is set, later
// calls return false at once, so the lasting answer is the field in ps, not the return value of a
// repeated call.
bool tforme_groupe::Contain_digitales_formes(TPostScript* ps) {
  if (!ps || ps->comporte_des_formes_digitales) return false;
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i); m && m->Contain_digitales_formes(ps)) {
      ps->comporte_des_formes_digitales = -1;
      return true;
    }
  return false;
}

void tforme_groupe::DXF_out(TDXF_File* dxf) {
  pour_chaque(*this, [&](TForme& m) {
    if (dxf) dxf->inc_objet();
    Ecrire_l_element(m, Format_de_repli::dxf, dxf ? dxf->afile.get() : nullptr, dxf, [&] { m.DXF_out(dxf); });
  });
}

// reference is shared with the members and then raised by one after each. A nested group of three
// simple members therefore adds three inside its own walk and one more here, four in all, provided
// the members leave it alone.
void tforme_groupe::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  pour_chaque(*this, [&](TForme& m) {
    Tcible_hpgl cible{output, r};
    Ecrire_l_element(m, Format_de_repli::hpgl, output, &cible, [&] { m.hpgl_out(output, reference, r); });
    reference += 1;
  });
}

void tforme_groupe::save_inkscape_svg(TInkscapeStream* svg) {
  if (!svg) return;
  // Read once, so the opening and closing tags stay paired. Without the option the members are
  // written straight into the enclosing level, with neither group nor title.
  const bool garder = rec_svg.exporter_aussi_les_groupes != 0;
  if (garder) {
    svg->Ecrire("<g>\r\n");
    const std::string nom = nom_de_la_forme();
    // The first test looks at the stored name itself, so a text that nom_de_la_forme might supply
    // for an unnamed group does not become a title.
    if (name[0] != 0 && !nom.empty())
      svg->Ecrire("\t<title>" + echapper_xml_utf8(DLL_Remplace_accent_par_des_lettre(nom)) + "</title>\r\n");
  }
  pour_chaque(*this, [&](TForme& m) {
    Ecrire_l_element(m, Format_de_repli::svg, svg, svg, [&] { m.save_inkscape_svg(svg); });
  });
  if (garder) svg->Ecrire("</g>\r\n");
}

void tforme_groupe::Out_xaml(TStream* f, std::int32_t& reference) {
  ecrire(f, "<Canvas>");
  pour_chaque(*this, [&](TForme& m) { m.Out_xaml(f, reference); });
  ecrire(f, "</Canvas>");
}

void tforme_groupe::Out_xml(TStream* stream) {
  ecrire(stream, "<group>\r\n");
  pour_chaque(*this, [&](TForme& m) { m.Out_xml(stream); });
  ecrire(stream, "</group>\r\n");
}

void tforme_groupe::Export_POV(TpovStream* pov) {
  TForme::Export_POV(pov);
  pour_chaque(*this, [&](TForme& m) { m.Export_POV(pov); });
}

void tforme_groupe::Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode,
                             std::int32_t tag_mode, Barre_Tempo* progress) {
  pour_chaque(*this, [&](TForme& m) { m.Save_VML(html, display_mode, writing_mode, tag_mode, progress); });
}
void tforme_groupe::Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) {
  pour_chaque(*this, [&](TForme& m) { m.Save_Processing_File(stream, progress); });
}
void tforme_groupe::Out_inkml(TStream* stream) {
  pour_chaque(*this, [&](TForme& m) { m.Out_inkml(stream); });
}
void tforme_groupe::Out_canvas(TStream* stream, TPoint origin, Point2D scale) {
  pour_chaque(*this, [&](TForme& m) { m.Out_canvas(stream, origin, scale); });
}
void tforme_groupe::Scribus_out(TStream_scribus* s) {
  pour_chaque(*this, [&](TForme& m) { m.Scribus_out(s); });
}
void tforme_groupe::Reality_virtuel(TStream* f) {
  pour_chaque(*this, [&](TForme& m) { m.Reality_virtuel(f); });
}
void tforme_groupe::File_derodez() {
  pour_chaque(*this, [](TForme& m) { m.File_derodez(); });
}

// ---- listings and property tree

std::string tforme_groupe::Listage() {
  char n[8];
  // The count is padded to three places, which also separates it from the word: 12 gives "Groupe
  // 12 éléments ", while 1234 gives "Groupe1234 éléments ". The buffer holds seven digits and the
  // terminator.
  std::snprintf(n, sizeof n, "%3d", groupe->count());
  return std::string("Groupe") + n + " éléments ";
}

void tforme_groupe::Listage_Memo(std::uint16_t level, TStrings* memo) {
  node::Listage_Memo(level, memo);
  groupe->Listage_Memo(std::uint16_t(level + 1), memo);
}

void tforme_groupe::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool /*detail*/,
                              std::int32_t /*count*/, bool flag, std::int32_t number) {
  // Any other kind of tree, or a null one, is left untouched.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  const std::int32_t n = groupe->count();
  node_tree::entry moi = tree->AddChildObject(
      parent, std::to_string(number) + " " + Get_name_sa_specialisation() + " " + std::to_string(n) + " éléments",
      this);
  tree->AddChildObject(moi, "nom=" + nom_de_la_forme(), this);
  Tree_enum_add_rect(tree, moi, "Rectangle=", false);
  if (deforme->count() > 0) deforme->Tree_enum(tree, moi);
  if (ses_variables && ses_variables->count() > 0) ses_variables->Tree_enum(dc, tree, moi, true, 1, flag, number);
  // Up to 16 entries the members are listed under a node of their own, each numbered by its index.
  // Beyond that only a total is shown, gathered by Compte_tout through the members, so it can
  // differ from the entry count in the title.
  if (n <= 16) {
    node_tree::entry liste = tree->AddChildObjectFirst(moi, "Liste du Groupe", this);
    for (std::int32_t i = 0; i < n; ++i)
      if (TForme* m = membre(i)) m->Tree_enum(dc, tree, liste, true, 0, typeid(*m) == typeid(tforme_groupe), i);
  } else {
    std::int32_t total = 0;
    pour_chaque(*this, [&](TForme& m) { m.Compte_tout(total); });
    tree->AddChildObject(moi, "Nombre d'élément = " + std::to_string(total), this);
  }
  double surface = 0, perimetre = 0;
  std::int32_t resolution = 0;
  // The three sums start at zero and are filled by this call; a sum that stays at zero gets no
  // line in the tree.
  Calcul_surface_et_perimetre(surface, perimetre, resolution);
  if (resolution > 0) tree->AddChildObject(moi, "Somme des Résolutions = " + par_milliers(resolution) + " Pixels", this);
  if (surface != 0) tree->AddChildObject(moi, "Somme des surfaces = " + Quel_est_cette_surface(surface, true, 2), this);
  if (perimetre != 0)
    tree->AddChildObject(moi, "Somme des périmètres = " + Quel_est_cette_distance(perimetre, true, 2), this);
  // Converting before subtracting avoids a 32-bit overflow on very wide frames: from -2000000000
  // to 2000000000 the width is 4000000000, which an int32 cannot hold.
  tree->AddChildObject(moi, "Largeur = " + Quel_est_cette_distance(double(rect.right) - rect.left, true, 2), this);
  tree->AddChildObject(moi, "Hauteur = " + Quel_est_cette_distance(double(rect.bottom) - rect.top, true, 2), this);
}
