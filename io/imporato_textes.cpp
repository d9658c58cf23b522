// The text blocks of the native text form: the stroke-font text
// ("text{"), the small label ("Little_text{"), the text line ("string{"),
// the TrueType block ("block{"), the older one-block text line ("bloc{")
// and the axes ("axes{").

#include <algorithm>  // clamp
#include <cmath>  // lround
#include <memory>

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/font_ob2.h"        // elementlist
#include "model/index_color.h"     // T_Col_point_couleur, T_index_color
#include "model/tforme_textes.h"
#include "platform/vcl/encoding.h"  // utf8_to_cp1252

namespace {

// Reads the text blocks of a drawing, one function per block, and turns each into a single element
// handed to ajouter_element. All of them work on one shared current line: lire_ligne_courante
// replaces it, line_contain tests it and the extract and decode helpers take the value from it, so
// a value must be taken before the next line is read. Tests run in order and the first that
// matches takes the line, which makes the order of the keys part of the format. A block that meets
// the end of the file before its closing brace adds no element and returns
// IMPATO_end_of_file_premature.
bool est_1() { return extract_integer() == 1; }

// The lines of a block up to "}" (true) or "*EOF" (false), each handed to
// `cle`.
template <typename F>
bool lignes(Tlecture_ato& l, F cle) {
  // Both ends are exact comparisons, so a brace followed by other characters is passed to cle as
  // an ordinary line. A return inside cle leaves only the handling of that line; the loop goes on
  // to the next one.
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return false;
    if (ligne_courante == "}") return true;
    cle();
  }
}

}  // namespace

// The element exists from the start and its fields are filled as their lines come, in whatever
// order the file has them. What depends on the whole block (the fondu values, the caret's limit,
// the computation) waits until the loop has ended.
IMPATO lecture_texte(Tlecture_ato& l) {
  // Held by a unique_ptr so that the early return on a short file frees the half-filled element.
  auto t = std::make_unique<tforme_text>(0, 0);
  r_af& a = t->af.raf;
  // These values are set before any line is read, so a block that leaves out one of these keys
  // gets the value given here and not the one the constructor left.
  t->degrader.degrader = degra_nul;
  t->rec_relief.activer = t->rec_lumiere.activer = t->rec_ombre.activer = 0;
  t->rec_gradian.activer = t->rec_mirroir.activer = t->rec_outline.activer = 0;
  a.fond_du_cadre = false;
  a.Couleur_du_cadre = 0x808080;
  a.int_value_de_debordement = 0;
  a.int_value_de_transparence = 50;
  a.Check_10eme_de_millimetre = a.Check_arrondi_des_rectarond = a.Check_ellipse = false;
  a.le_bizeau_des_textes = a.Transition_vertical_aleatoire = false;
  t->definitif_progressive = false;
  bool inverser = false, fin_du_fichier = false;
  Tfondu_lu fondu;
  Tpremieres_lignes_lues style;
  // A curve point takes two lines: node_x is kept here until node_y uses it. A node_y without a
  // new node_x reuses the last one, or 0 at the start.
  std::int32_t x_couleur = 0;
  const bool fini = lignes(l, [&]() {
    // The flag is handed to bloc_de_style_d_element, which can raise it. From then on the
    // remaining lines are ignored, and the test after the loop refuses the block even if a closing
    // brace was found.
    if (fin_du_fichier) return;
    // The style's first lines before the text's own keys: "size" and
    // "text" begin the style's "size laser" and "texture".
    if (style.lire(*t)) {
    } else if (line_contain("font")) t->af.nom = decode_string();
    else if (line_contain("text")) a.texte = decode_string();
    else if (line_contain("xpos")) a.x = extract_coordinate();
    else if (line_contain("ypos")) a.y = extract_coordinate();
    else if (line_contain("percent")) a.pourcent = extract_integer();
    else if (line_contain("italique") || line_contain("italic")) a.italique = extract_integer();
    else if (line_contain("sousligner")) a.sousligner = est_1();
    else if (line_contain("barrer")) a.barrer = est_1();
    else if (line_contain("filet")) a.filet = extract_integer();
    else if (line_contain("encadrer")) a.encadrer = est_1();
    else if (line_contain("decendant")) a.descendant = est_1();
    else if (line_contain("fond_du_cadre")) a.fond_du_cadre = est_1();
    else if (line_contain("couleur_du_cadre")) a.Couleur_du_cadre = extract_integer();
    else if (line_contain("int_du_cadre")) a.int_value_de_debordement = extract_coordinate();
    else if (line_contain("int_transparance_cadre")) a.int_value_de_transparence = extract_integer();
    else if (line_contain("Check_10eme_de_millimetre")) a.Check_10eme_de_millimetre = est_1();
    else if (line_contain("Check_rectarond")) a.Check_arrondi_des_rectarond = est_1();
    else if (line_contain("Check_ellipse")) a.Check_ellipse = est_1();
    else if (line_contain("Transition_vertical_aleatoire")) a.Transition_vertical_aleatoire = est_1();
    else if (line_contain("Check_le_bizeau_des_textes")) a.le_bizeau_des_textes = est_1();
    else if (line_contain("intercar")) a.interlettre = extract_coordinate();
    else if (line_contain("invert_xy")) inverser = est_1();
    else if (line_contain("index")) {
      // A line without a number gives the marker kPas_de_valeur, which must not reach the clamp
      // below as if it were a position; it becomes 0, the start of the text.
      const std::int32_t v = extract_integer();
      a.index = v == kPas_de_valeur ? 0 : v;
    }
    else if (line_contain("progressive")) t->definitif_progressive = est_1();
    else if (line_contain("raster")) t->rop2 = extract_integer();
    else if (bloc_de_style_d_element(l, *t, true, fin_du_fichier)) {
    } else if (cle_du_tableau(*t)) {
    } else if (line_contain("node_x")) x_couleur = extract_integer();
    else if (line_contain("node_y")) {
      // Kept for the drawing's life, as the path's colour curve.
      if (t->is_a_color_list == nullptr) {
        // The first pair creates the list and goes in with add_point, later ones with add_spline.
        // With pairs (0, 10) then (50, 80), the first is the starting point and the second extends
        // the curve from it.
        t->is_a_color_list = new elementlist;
        t->is_a_color_list->add_point(x_couleur, extract_integer());
      } else {
        t->is_a_color_list->add_spline(x_couleur, extract_integer());
      }
    } else if (line_contain("size")) a.taille = extract_coordinate();
    else if (fondu.cle()) {
    }
  });
  if (!fini || fin_du_fichier) return IMPATO_end_of_file_premature;
  // Collected aside during the loop and put on the element only once the block is known to be
  // complete.
  fondu.appliquer(*t);
  t->invert_xy = inverser;
  // The caret where it was written (an undo step gives it back), within the
  // text read.
  a.index = std::clamp(a.index, 0, std::int32_t(a.texte.size()));
  // Must follow the last field read, since it works from the element's fields, and precede the
  // handover to the drawing.
  t->calcul();
  // From release() on, the unique_ptr no longer frees the element.
  ajouter_element(l, t.release());
  return IMPATO_Text;
}

// Values are gathered in locals because the constructor needs position, size and text together. A
// block that omits them still makes a label, with a thickness of 6, a transparency of 255 and
// black colours.
IMPATO lecture_Little_text(Tlecture_ato& l) {
  std::int32_t x = 0, y = 0, taille = 0, epaisseur = 6, seconde = 6, transparence = 255, transparence_ligne = 255;
  bool inverser = false, passage = false, ligne_lue = false;
  COLORREF pinceau = 0, seconde_couleur = 0;
  std::string texte;
  const bool fini = lignes(l, [&]() {
    if (line_contain("xpos")) x = extract_coordinate();
    else if (line_contain("ypos")) y = extract_coordinate();
    else if (line_contain("size")) taille = extract_coordinate();
    else if (line_contain("thickness")) epaisseur = extract_coordinate();
    else if (line_contain("transparency")) transparence = extract_integer();
    else if (line_contain("line transparency")) transparence_ligne = extract_integer(), ligne_lue = true;
    else if (line_contain("seconde_thickness")) seconde = extract_coordinate();
    else if (line_contain("string")) texte = decode_name(ligne_courante);
    else if (line_contain("invert_xy")) inverser = est_1();
    else if (line_contain("deuxieme_passage=")) passage = est_1();
    else if (line_contain("seconde_couleur")) seconde_couleur = COLORREF(extract_integer());
    else if (line_contain("RGB")) pinceau = extract_RGB();
  });
  if (!fini) return IMPATO_end_of_file_premature;
  auto t = std::make_unique<tforme_little_texte>(x, y, 0, taille, texte);
  t->couleur_pinceau = pinceau;
  t->brush2.lbColor = seconde_couleur;
  t->epaisseur = t->epaisseur_went = epaisseur;
  t->epaisseur_seconde = seconde;
  t->Set_transparent(std::uint8_t(transparence));
  t->transparence_ligne = std::uint8_t(transparence_ligne);
  t->invert_xy = inverser;
  t->calcul();
  // Called before the line's own transparency is assigned again below, so that the file's value
  // for the line is the last one written.
  t->Set_transparence(transparence);
  // The line's own transparency, written when it is not the label's.
  if (ligne_lue) t->transparence_ligne = std::uint8_t(transparence_ligne);
  // The setter takes an integer here: on is passed as -1, off as 0.
  t->Set_Avec_deuxieme_passage(passage ? -1 : 0);
  // (The pen and second colour set above: their setters would also make
  // them the user's current ones.)
  t->set_epaisseur_seconde(seconde);
  t->set_stroke_width(epaisseur);
  // A name starting with "?" is replaced by the label's text, cut by couper_a at 31; another name
  // stays as it is.
  if (t->name[0] == '?') t->set_name(couper_a(texte, 31));
  ajouter_element(l, t.release());
  return IMPATO_Little_text;
}

// The whole block is read into locals first, as the constructor takes most of them at once;
// rotation, pencil colour and horizontal scale are then set on the element before calcul().
IMPATO lecture_String_text(Tlecture_ato& l) {
  std::int32_t x = 0, y = 0, z = 0, taille = 12, rotation = 0, echelle = 1000;
  bool gras = false, italique = false, souligne = false, barre = false, par_lettre = false;
  Tfondu_lu fondu;
  COLORREF couleur = 0, pinceau = 0;
  std::string texte, fonte;
  // fondu.cle() is offered the line before "Color", "rotation", "xscale" and "pencil", so a line
  // it accepts never reaches those keys. Moving it would change which of them takes a shared
  // match.
  const bool fini = lignes(l, [&]() {
    if (line_contain("xpos")) x = extract_coordinate();
    else if (line_contain("ypos")) y = extract_coordinate();
    else if (line_contain("zpos")) z = extract_coordinate();
    else if (line_contain("size")) taille = extract_coordinate();
    else if (line_contain("string")) texte = decode_name(ligne_courante);
    else if (line_contain("font")) fonte = decode_name(ligne_courante);
    else if (line_contain("RGB")) couleur = extract_RGB();
    else if (line_contain("bold")) gras = est_1();
    else if (line_contain("italic")) italique = est_1();
    else if (line_contain("underline")) souligne = est_1();
    else if (line_contain("strikeout")) barre = est_1();
    else if (fondu.cle()) {
    } else if (line_contain("Color")) par_lettre = est_1();
    else if (line_contain("rotation")) rotation = extract_integer();
    else if (line_contain("xscale")) echelle = extract_integer();
    else if (line_contain("pencil")) pinceau = extract_RGB();
  });
  if (!fini) return IMPATO_end_of_file_premature;
  auto t = std::make_unique<tforme_ligne>(x, y, z, texte, fonte, taille, gras, italique, souligne, barre, couleur);
  fondu.appliquer(*t);
  t->rotation = rotation;
  t->une_couleur_par_lettre = par_lettre;
  t->couleur_pinceau = pinceau;
  t->coef_horizontal = echelle;
  t->calcul();
  ajouter_element(l, t.release());
  return IMPATO_string_text;
}

// Order matters in this block: "rect" creates the element, "typo" starts an attribute that the
// following Size, RGB, Bold and similar lines modify, and "Carac" appends one character.
// Attributes and characters share une_collection in the order read.
IMPATO lecture_block(Tlecture_ato& l) {
  std::unique_ptr<TForme_bloc_de_true_type> b;
  COLORREF fond = 0xFFFFFF;
  bool transparent = false, debogue = false;
  std::uint8_t alignement = 0;
  // The latest attribute, not owned here: it belongs to the block's collection, or to
  // attribut_seul when no block existed yet. Null until the first "typo" line, hence the tests
  // before each use.
  TUn_attrib* attribut = nullptr;
  std::unique_ptr<TUn_attrib> attribut_seul;  // one met before the block exists
  std::int32_t curseur = 0;
  const bool fini = lignes(l, [&]() {
    if (line_contain("rect")) {
      const TRect r = decode_rect();
      // Only the first rectangle counts; a second one would otherwise replace the block and lose
      // the characters already inserted.
      if (!b) b = std::make_unique<TForme_bloc_de_true_type>(r.left, r.top, r.right, r.bottom);
    } else if (line_contain("alignement")) {
      const std::string a = decode_string();
      // An unknown word leaves the alignment as it was, 0 if none was read before.
      if (a == "Gauche") alignement = 0;
      else if (a == "Centre") alignement = 1;
      else if (a == "Droite") alignement = 2;
      else if (a == "Justifier") alignement = 3;
    } else if (line_contain("debug")) debogue = est_1();
    else if (line_contain("Fond transparent")) transparent = est_1();
    else if (line_contain("Background RGB")) fond = extract_RGB();
    else if (line_contain("cursor=")) {
      const std::int32_t c = extract_integer();
      if (c != kPas_de_valeur) curseur = c;
    } else if (line_contain("typo")) {
      auto* a = new TUn_attrib(20, decode_text());
      attribut = a;
      // An attribute met before the block still receives its following lines, but it is freed with
      // this function or by the next such attribute, and never enters the collection.
      if (b) b->une_collection->insert(a);
      else attribut_seul.reset(a);
    } else if (line_contain("Size")) {
      if (attribut) attribut->size_font = extract_coordinate();
    } else if (line_contain("justification")) {
      if (b) b->justification = extract_integer();
    } else if (line_contain("Backgroud")) {
      if (b) b->brush1.lbColor = extract_RGB();
    } else if (line_contain("RGB")) {
      if (attribut) attribut->de_cette_couleur = extract_RGB();
    } else if (line_contain("Bold")) {
      if (attribut) attribut->typography_grasse = est_1();
    } else if (line_contain("Italic")) {
      if (attribut) attribut->typographie_italic = est_1();
    } else if (line_contain("Under")) {
      if (attribut) attribut->typographie_sousligner = est_1();
    } else if (line_contain("Strike")) {
      if (attribut) attribut->typographie_strikeout = est_1();
    } else if (line_contain("Carac")) {
      // Without a block there is no collection to insert into, so the character is skipped and the
      // reading goes on.
      if (!b) return;
      // The file's byte: the line is held as UTF-8 here.
      const std::string v = platform::vcl::utf8_to_cp1252(decode_string());
      if (v.empty()) return;
      // A single byte is the character itself, so "A" gives 65 and a lone "#" gives 35. Only a
      // longer value is read as a code: "#65" turns the current line into "=65", from which
      // extract_integer takes 65. Overwriting the shared line does no harm, as the next turn of
      // the loop reads a new one.
      std::uint8_t c = static_cast<std::uint8_t>(v[0]);
      if (v.size() > 1) {
        // "#" and the decimal code.
        ligne_courante = "=" + v.substr(1);
        const std::int32_t code = extract_integer();
        if (code == kPas_de_valeur) return;
        c = std::uint8_t(code);
      }
      b->une_collection->insert(new Tun_carac(c));
    }
  });
  if (!fini) return IMPATO_end_of_file_premature;
  // A block closed without a "rect" line has no element to add and is reported with the same code
  // as a short file.
  if (!b) return IMPATO_end_of_file_premature;
  // Kept in locals until now because these lines may come before "rect", when there is no block to
  // set them on.
  b->brush1.lbColor = fond;
  b->alignement = alignement;
  b->debogue = debogue;
  b->fond_transparent = transparent;
  // The caret where it was written (an undo step gives it back), within the
  // characters read.
  b->posit_cursor = std::clamp(curseur, 0, b->Compte_tous_les_caracteres());
  ajouter_element(l, b.release());
  return IMPATO_Block;
}

// Has its own loop because a line that merely begins with a brace ends this form, where the other
// blocks need the brace alone.
IMPATO lecture_bloc(Tlecture_ato& l) {
  bool cadre_lu = false;
  TRect cadre{0, 0, 0, 0};
  std::string texte, face;
  std::int32_t taille = 0, alignement = -1;
  COLORREF couleur = 0;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (!ligne_courante.empty() && ligne_courante[0] == '}') break;
    if (line_contain("rect")) cadre = decode_rect(), cadre_lu = true;
    else if (line_contain("text")) texte = decode_text();
    else if (line_contain("size")) taille = extract_coordinate();
    else if (line_contain("align")) alignement = extract_integer();
    else if (line_contain("face")) face = decode_name(ligne_courante);
    else if (line_contain("RGB")) couleur = extract_RGB();
  }
  // Frame, text, face, size and alignment must all have been read, otherwise the block is an error
  // and nothing is added. The starting values 0 and -1 stand for "not read"; the colour is
  // optional and stays black.
  if (!cadre_lu || texte.empty() || face.empty() || taille == 0 || taille == kPas_de_valeur || alignement == -1)
    return IMPATO_error_in_file;
  // Sizes of this old form are in pixels of 3/4 point.
  const auto corps = std::int32_t(std::nearbyint(taille * 3.0 / 4.0));
  // Only the frame's left and top corner is used. A size of 16 gives a body of 12; a half goes to
  // the even number in the default rounding mode, so 10 gives 7.5 and then 8, while 14 gives 10.5
  // and then 10.
  ajouter_element(l, new tforme_ligne(cadre.left, cadre.top, 0, texte, face, corps, false, false, false, false, couleur));
  return IMPATO_Bloc;
}

IMPATO lecture_axe(Tlecture_ato& l) {
  // An axis the block does not mention keeps this converted length.
  std::int32_t x = _10mm_to_log_pouce(1000), y = _10mm_to_log_pouce(1000);
  std::string nom;
  const bool fini = lignes(l, [&]() {
    if (line_contain("x")) x = extract_coordinate();
    else if (line_contain("y")) y = extract_coordinate();
    else if (line_contain("name")) nom = decode_name(ligne_courante);
  });
  if (!fini) return IMPATO_end_of_file_premature;
  // Created only after the block has been read to its end, so the early return has nothing to
  // free.
  auto* axes = new tforme_axe_repere(x, y);
  // Without a name in the file, the element keeps the one it was constructed with.
  if (!nom.empty()) axes->set_name(nom);
  ajouter_element(l, axes);
  return IMPATO_Axe;
}
