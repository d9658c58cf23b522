// The path shape's native writers: its element in the text format (the
// full "rozo{" block, a compact one-line form, the "line{" block or the
// plain block) and its records in the binary format.
//
// The text writer also runs on the document's worker threads: it reads its
// shape and the compatibility preference and writes only to its stream.

#include <cmath>    // lrint (halves to even)
#include <cstring>  // strcmp
#include <string>

#include "foundation/kv_ini.h"  // compatibilite_des_fichiers
#include "foundation/wutil.h"   // Real_to_pchar_format
#include "model/tforme_dessin.h"
#include "model/noms_par_defaut.h"  // Nom_ecrit_en_texte
#include "platform/vcl/streams.h"
#include "platform/win/resources.h"  // LoadStringA

namespace {

// The 64-bit parameter takes signed and unsigned 32-bit fields alike, so an unsigned colour above
// 2147483647 is written as a positive number and does not wrap to a negative one.
std::string n(std::int64_t v) { return std::to_string(v); }
// Folds any non-zero value to "1": a LongBool holding -1 is written as 1, never as -1.
std::string b(std::int64_t v) { return v != 0 ? "1" : "0"; }
void ligne(TStream* s, const std::string& t) { write_crlf_line_ansi(s, t); }

// The text of a string-table entry (at most size - 1 characters).
std::string lecture_res_string(std::int32_t id) {
  // The buffer starts zeroed, so when the load puts nothing in it the result is an empty string; a
  // caller that uses it as a key then writes the bare value.
  char buffer[1025] = {};
  LoadStringA(nullptr, UINT(id), buffer, int(sizeof buffer));
  return buffer;
}

// Reads a fixed-size character array that may be filled to its last byte: strnlen stops at the
// first zero or at size, so a field without a terminator is not read past its end.
std::string c_str(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// One end is enough: debut 0 with fin 3 counts as a dimension, and both at 0 means there is none.
bool dimension(const T_forme_cotation& c) { return c.debut != 0 || c.fin != 0; }

std::string reel(double v) {
  char buffer[64];
  return std::string(Real_to_pchar_format(v, buffer, 5, 5));
}

}  // namespace

// Stops at the first named node it meets, going from the last to the first. A path without a node
// list, null nodes and empty names all count as unnamed.
bool Tforme_dessin::un_nom_aux_points_de_controles() const {
  if (!elements) return false;
  for (std::int32_t i = elements->count() - 1; i >= 0; --i)
    if (const TestNode* p = elements->noeud(i); p && p->relational_name[0]) return true;
  return false;
}

// A measured value counts even when both ends are 0, so a shape that carries only that text still
// gets its dimension fields written in both formats.
bool Tforme_dessin::avec_une_cote_a_ecrire() const { return dimension(cotation) || !valeur_mesuree.empty(); }

// Gate for the shorter forms: one true term forces the complete text block and rules out the
// compact binary line. A new property that those forms have no place for needs a term here, or it
// would be dropped on saving. The lists elements and ses_variables may be null, while deforme must
// exist because it is read directly.
bool Tforme_dessin::avec_des_effets_a_ecrire() const {
  return !visible || !texture.empty() || avec_une_cote_a_ecrire() || degrader.degrader != degra_nul ||
         rec_hachure.activer_uno || rec_hachure.activer_dos || rec_ombre.activer || rec_mirroir.activer ||
         rec_relief.activer || rec_lumiere.activer || rec_gradian.activer || rec_outline.activer ||
         rec_rayon.activer || rec_motif_plume.activer || rec_point_de_fuite.activer || attrib_murette != 0 ||
         bool_indiquer_les_angles || avec_deuxieme_passage || second_Style_line != 0 ||
         Dans_ce_cas_afficher_une_division_concentrique || with_regular_circle_on_the_rozo ||
         epaisseur != epaisseur_went || deforme->count() > 0 || symetrie_vertical_auto ||
         symetrie_horizontal_auto || avec_bordure || (ses_variables && ses_variables->count() > 0) ||
         (elements && elements->Contient_des_noms_dans_les_nodes()) || Case_afficher_le_vecteur ||
         // The shorter forms carry one transparency, which the reader gives
         // to the fill and the line alike.
         transparence_ligne != transparent;
}

// Writes all the fixed fields as soon as there is something to write, zeros included; a shape with
// only a measured value thus gets both ends written as 0. Only the last two texts, the measured
// value and the prefix, are left out when empty.
void Tforme_dessin::Export_ato_cotation(TStream* s) {
  if (!avec_une_cote_a_ecrire()) return;
  const T_forme_cotation& c = cotation;
  // Nothing is put between key and value, so any separator has to come from the string-table entry
  // itself. Changing the text of one of these entries changes the file format.
  auto cle = [s](std::int32_t id, const std::string& valeur) { ligne(s, lecture_res_string(id) + valeur); };
  cle(389, n(c.debut));
  cle(390, n(c.fin));
  cle(391, b(c.bool_check_inverse));
  cle(392, b(c.bool_check_ferme));
  cle(393, b(c.bool_check_colore));
  cle(587, b(c.bool_check_incurver));
  cle(394, b(c.bool_check_multiligne));
  cle(395, b(c.bool_check_Taquet));
  // Comes straight after its switch and adds its two lines only if that switch is on and the
  // dimension has at least one end.
  Export_ato_taquets(s);
  cle(396, b(c.bool_check_cote));
  cle(882, b(c.bool_check_opaque));
  cle(1020, b(c.bool_utiliser_les_caractere_baton));
  cle(1021, b(c.bool_selon_lecran));
  cle(1023, b(c.check_symbole_dessous));
  cle(1119, b(c.check_cet_element_de_reference));
  cle(885, b(c.bool_check_afficher_la_position));
  cle(884, b(c.bool_check_avec_des_coins));
  cle(397, n(c.cota_taille));
  cle(398, n(c.cota_angle));
  cle(880, n(c.cota_taquet_sup_double));
  cle(881, n(c.cota_taquet_inf_double));
  cle(399, n(c.cota_taquet_superieur));
  cle(420, n(c.cota_taquet_inferieur));
  cle(421, n(c.cota_cote_position));
  cle(1127, n(c.cota_numeric_reference));
  // The key says denominator and holds the numerator; the reader reads it
  // back into the same field.
  cle(422, n(c.rec_echelle.numerateur));
  cle(423, n(c.rec_echelle.denominateur));
  cle(424, "\"" + c_str(c.rec_echelle.unite, sizeof c.rec_echelle.unite) + "\"");
  cle(425, n(c.rec_echelle.nb_entier));
  cle(426, n(c.rec_echelle.nb_decimal_tronquer));
  cle(427, n(c.rec_echelle.nb_decimal_visible));
  cle(429, n(c.rec_echelle.logfont.lfHeight));
  cle(430, "\"" + c_str(c.rec_echelle.logfont.lfFaceName, sizeof c.rec_echelle.logfont.lfFaceName) + "\"");
  cle(453, n(c.une_couleur_bien_choisie));
  cle(491, n(c.la_couleur_texte_cotation));
  cle(883, n(c.la_couleur_de_fond));
  ligne(s, "tolerance_plus=" + b(c.rec_tolerance.check_plus));
  ligne(s, "tolerance_moins=" + b(c.rec_tolerance.check_moins));
  ligne(s, "cotation_encadrer=" + b(c.rec_tolerance.check_encadrer));
  ligne(s, "cotation_colorier=" + b(c.rec_tolerance.check_colorier_le_cadre));
  ligne(s, "tolerance_libeler_plus=\"" + c_str(c.rec_tolerance.plus, sizeof c.rec_tolerance.plus) + "\"");
  ligne(s, "tolerance_libeler_moins=\"" + c_str(c.rec_tolerance.moins, sizeof c.rec_tolerance.moins) + "\"");
  if (!valeur_mesuree.empty()) ligne(s, std::string(kCle_de_la_valeur_mesuree) + "=\"" + valeur_mesuree + "\"");
  // A prefix does not bring the dimension block by itself: with both ends at 0 and no measured
  // value the method has already returned, and the prefix is not written.
  if (!prefixe_de_la_cote.empty())
    ligne(s, std::string(kCle_du_prefixe_de_la_cote) + "=\"" + prefixe_de_la_cote + "\"");
}

// Stricter than its caller, which also goes on for a measured value alone: with both ends at 0 no
// angle is written, even if the switch is set.
void Tforme_dessin::Export_ato_taquets(TStream* s) {
  const T_forme_cotation& c = cotation;
  if (!dimension(c) || !c.bool_check_Taquet) return;
  ligne(s, "cotation uno taquet=" + reel(c.angle_un_des_taquets));
  ligne(s, "cotation dos taquet=" + reel(c.angle_dos_des_taquets));
}

// The off state is written out as state=0 and the other settings are then left out, so a shape
// that shows no angles keeps none of its angle colours, lengths or fonts in the text.
void Tforme_dessin::Export_ato_angles(TStream* s) {
  if (!bool_indiquer_les_angles) {
    ligne(s, "quotation angulary state=0");
    return;
  }
  const T_forme_angle_cotation& a = angle_cotation;
  ligne(s, "quotation angulary state=1");
  ligne(s, "quotation angulary color=" + n(a.couleur_cotation));
  ligne(s, "quotation text color=" + n(a.couleur_des_textes_de_cotation));
  // The three flags become one number and the first one set wins: grade and radian together give
  // 2. With none set the line is left out instead of naming a unit.
  if (a.degre || a.grade || a.radian)
    ligne(s, std::string("quotation angulary unit=") + (a.degre ? "1" : a.grade ? "2" : "3"));
  ligne(s, "quotation angulary length=" + n(a.distance));
  ligne(s, "quotation angulary angulary=" + n(a.angle_des_fleches));
  ligne(s, "quotation angulary font name=\"" + c_str(a.logfont.lfFaceName, sizeof a.logfont.lfFaceName) + "\"");
  ligne(s, "quotation angulary sizefont=" + n(a.logfont.lfHeight));
}

// Works out whether the shape has a written name by the same rule as Export_ato, where an empty
// name or "?" means unnamed, so both arrive at the same form. The effects are tested first because
// they settle the answer without the name.
Tforme_dessin::Forme_texte Tforme_dessin::forme_texte() {
  if (avec_des_effets_a_ecrire()) return Forme_texte::complete;
  const std::string ecrit = Nom_ecrit_en_texte(*this);
  return forme_texte(!ecrit.empty() && ecrit != "?");
}

// Picks the shortest form that loses nothing, from the most specific to the most general. A
// lines-only path with style 0, cap 1 and transparency 255 gives Mov; with style 2 it gives line;
// with the compatibility preference on it gives rozo, since that preference rules out all the
// short forms.
Tforme_dessin::Forme_texte Tforme_dessin::forme_texte(bool nomme) {
  if (avec_des_effets_a_ecrire()) return Forme_texte::complete;
  // The one-line exporters are given no style, cap or transparency, so only a path with exactly
  // these values can use them. The test on elements also lets Export_ato use the list unchecked
  // for those forms.
  if (style_line == 0 && pen_terminated_style == 1 && transparent == 255 && !compatibilite_des_fichiers &&
      elements) {
    // The first match wins, so a path accepted by several of these tests takes the earliest form.
    // Reordering them would change how such paths are saved.
    if (is_que_des_lignes()) return Forme_texte::Mov;
    if (is_polygone()) return Forme_texte::Poly;
    if (is_un_disque()) return Forme_texte::Disk;
    if (is_un_cercle()) return Forme_texte::Cir;
    // The mixed short form has no place for a name: a named path (the
    // ellipse tool names its shapes) takes the full form, or an undo, a
    // save and a reopen would give it the reader's name for unnamed paths.
    if (!nomme &&
        elements->is_contenir_ces_elements_seulement_point_move_ligne_spline_quadra_bezier_arc_quart_cercle_diametre_poly())
      return Forme_texte::Mix;
  }
  // A named node needs the node block, which carries the names.
  TestNode* noeud_nomme = nullptr;
  if (elements && is_que_des_lignes() && !elements->Node_name_egal_false(noeud_nomme) && !compatibilite_des_fichiers)
    return Forme_texte::line;
  // Takes everything left over, including a path without a node list; its block writes the
  // properties one by one and can leave the nodes out.
  return Forme_texte::rozo;
}

// Tells whether the text form the shape would take now keeps its fill colour. It must agree with
// Export_ato, where Mov and Cir pass an empty fill text and line passes none, while Poly, Disk,
// Mix and rozo pass the brush colour. The switch has no default, so a compiler that checks enum
// switches can point out a new form left undecided.
bool Tforme_dessin::forme_texte_porte_le_fond() {
  switch (forme_texte()) {
    case Forme_texte::Mov:
    case Forme_texte::Cir:
    case Forme_texte::line: return false;
    case Forme_texte::complete:
    case Forme_texte::Poly:
    case Forme_texte::Disk:
    case Forme_texte::Mix:
    case Forme_texte::rozo: break;
  }
  return true;
}

// Writes the shape in the form chosen by forme_texte. An exception inside the try is not passed
// on: it is turned into flag = true. This method never sets flag back to false, so the caller has
// to start with it false and test it afterwards.
void Tforme_dessin::Export_ato(TStream* s, bool& flag, HWND window) {
  const std::string ecrit = Nom_ecrit_en_texte(*this);
  const bool nomme = !ecrit.empty() && ecrit != "?";
  const std::string nom = nomme ? ecrit : std::string();
  // An unnamed shape gets no name line at all, rather than an empty one.
  auto ligne_du_nom = [&] {
    if (nomme) ligne(s, "name=\"" + nom + "\"");
    // The head's name line is read cut at its first blank when it holds
    // "#" (older names): the whole name follows on a line of its own.
    if (nomme && nom.find('#') != std::string::npos) ligne(s, std::string(kCle_du_nom_entier) + "=\"" + nom + "\"");
  };
  // Shared by the two rozo blocks. The settings are written only for a path made of Béziers alone
  // with the tangents switched on; otherwise no line appears, not even active=0.
  auto tangentes = [&] {
    if (!(is_que_des_beziers() && cotation.boolean_tangente_activer)) return;
    ligne(s, "tangente active=1");
    ligne(s, "tangente diameter=" + n(cotation.integer_tangente_diametre));
    ligne(s, "tangente color=" + n(cotation.couleur_de_la_tangente));
    ligne(s, "tangente tiretet=" + b(cotation.boolean_tangente_tiretet));
    ligne(s, "tangente ronde=" + b(cotation.boolean_tangente_rondes));
    ligne(s, "tangente demi=" + b(cotation.boolean_tangente_demi_distance));
    ligne(s, "tangente randomise=" + b(cotation.tangente_aleatoire));
  };
  try {
    const std::int32_t nb = elements ? elements->count() : 0;
    // Passes the name test made above, so that the choice of form and the name lines rest on the
    // same answer.
    const Forme_texte forme = forme_texte(nomme);
    if (forme == Forme_texte::complete) {
      ligne(s, "rozo{");
      ligne_du_nom();
      ligne(s, "xpos=" + n(x));
      ligne(s, "ypos=" + n(y));
      ligne(s, "mode tracer=" + n(mode_tracer));
      ligne(s, "raster=" + n(rop2));
      Export_ato_Color(s);
      tangentes();
      Export_ato_cotation(s);
      Export_ato_angles(s);
      if (attrib_murette != 0) ligne(s, "murette=" + n(attrib_murette));
      ligne(s, "extra=" + n(Normal_extra_style_ligne));
      ligne(s, "progressive=" + b(definitif_progressive));
      // Two differing widths are enough to force this complete block; this extra key records that
      // they differ although progressive was just written as 0.
      if (!definitif_progressive && epaisseur != epaisseur_went) ligne(s, std::string(kCle_sans_progression) + "=1");
      ligne(s, "indicate angle=" + b(bool_indiquer_les_angles));
      if (symetrie_vertical_auto) ligne(s, "effect_symetric_vertical=1");
      if (symetrie_horizontal_auto) ligne(s, "effect_symetric_horizontal=1");
      Export_ato_fondu(s);
      if (elements) elements->export_ato(s);
      // The window handle serves only this call; the other forms ignore it.
      tforme_tab::Export_ato_du_tableau(s, flag, window);
      ligne(s, "}");
      return;
    }
    const std::string vide;
    // The digits after "$" are decimal, not hexadecimal: a brush colour of 255 gives "$255".
    const std::string plein = "$" + n(brush1.lbColor);
    switch (forme) {
      case Forme_texte::Mov:
        // No null test is needed on elements in this switch: Mov, Poly, Disk, Cir, Mix and line
        // are returned only when the list exists. For a path of 5 nodes Poly is given 3 where Mov,
        // Disk, Cir and line are given 4.
        elements->exporter_les_segments_relatif(s, "Mov{", nb - 1, &vide, nom, couleur_pinceau, epaisseur, x, y);
        return;
      case Forme_texte::Poly:
        elements->exporter_les_segments(s, "Poly{", nb - 2, &plein, nom, couleur_pinceau, epaisseur, x, y);
        return;
      case Forme_texte::Disk:
        elements->exporter_les_segments(s, "Disk{", nb - 1, &plein, nom, couleur_pinceau, epaisseur, x, y);
        return;
      case Forme_texte::Cir:
        elements->exporter_les_segments(s, "Cir{", nb - 1, &vide, nom, couleur_pinceau, epaisseur, x, y);
        return;
      case Forme_texte::Mix:
        elements->exporter_les_mixtes(s, x, y, couleur_pinceau, brush1.lbColor, epaisseur);
        return;
      case Forme_texte::line:
        // Each property here is written only when it differs from a fixed value: width 6, colour
        // 0, style 0, cap 0, transparency 255. A missing line stands for that value, so these
        // numbers have to match what the reader assumes. With width 6, colour 0, style 2, cap 0
        // and transparency 255, only the style line appears.
        ligne(s, "line{");
        ligne_du_nom();
        elements->exporter_les_segments(s, "mve{", nb - 1, nullptr, nom, couleur_pinceau, epaisseur, x, y);
        if (epaisseur != 6) ligne(s, "line width=" + n(epaisseur));
        if (couleur_pinceau != 0) Export_Ato_rgb(s, couleur_pinceau, "line color RGB=");
        if (style_line != 0) ligne(s, "style line=" + n(style_line));
        if (pen_terminated_style != 0) ligne(s, "line cap=" + n(pen_terminated_style));
        if (transparent != 255) ligne(s, "transparency=" + n(transparent));
        Export_ato_fondu(s);
        ligne(s, "}");
        return;
      case Forme_texte::complete:
      case Forme_texte::rozo: break;
    }
    // Only the rozo form gets here, the complete one having returned before the switch. Unlike the
    // line block it writes width, colours, style and cap whatever their values; only transparency
    // 255 is left out.
    ligne(s, "rozo{");
    ligne_du_nom();
    ligne(s, "xpos=" + n(x));
    ligne(s, "ypos=" + n(y));
    ligne(s, "line width=" + n(epaisseur));
    Export_Ato_rgb(s, couleur_pinceau, "line color RGB=");
    Export_Ato_rgb(s, brush1.lbColor, "fill color RGB=");
    ligne(s, "style line=" + n(style_line));
    ligne(s, "mode tracer=" + n(mode_tracer));
    ligne(s, "line cap=" + n(pen_terminated_style));
    if (transparent != 255) ligne(s, "transparency=" + n(transparent));
    Export_ato_fondu(s);
    if (elements) elements->export_ato(s);
    tangentes();
    ligne(s, "show rect cadre=" + b(show_rect_cadre));
    ligne(s, "cadre color rect=" + n(show_rect_cadre_avec_cette_couleur));
    ligne(s, "Evider=" + b(remplissage_evider));
    ligne(s, "}");
  } catch (...) {
    // The block ends where the failure happened; the document writer is
    // told through the flag instead of taking a cut element for a saved one.
    flag = true;
  }
}

// Tries the compact record for a two-node path whose second node is a line. All the refusals come
// before the first write, so on false nothing has been written and the caller can go on with the
// general record. A null variable list is refused as well as a filled one.
bool Tforme_dessin::Export_ato_binaire_ligne(node* t) {
  if (!elements || elements->count() != 2 || avec_une_cote_a_ecrire()) return false;
  const TestNode* premier = elements->noeud(0);
  const TestNode* second = elements->noeud(1);
  if (!premier || !second || !dynamic_cast<const ligneNode*>(second)) return false;
  if (!ses_variables || ses_variables->count() != 0) return false;
  // The same tag frames the record: 2800 with 1 opens it, and 2800 with 0 closes it.
  t->Export_ato_binaire_integer(2800, 1);
  t->Export_ato_binaire_pchar(2801, name);
  // The start is absolute, the shape's origin plus the first node. With x 100 and nodes at 5 and
  // 25, 105 is written here and 20 as the relative end, which gives back 125, the same as 100 +
  // 25.
  t->Export_ato_binaire_integer(2802, x + premier->x);
  t->Export_ato_binaire_integer(2803, y + premier->y);
  // The nodes' own names (a node's Get_name is its kind's keyword).
  t->Export_ato_binaire_pchar(2844, premier->relational_name);
  // The reader puts the first node at the start point: the end goes
  // relative to it, so that a line whose first node is off the origin
  // reads back where it was.
  t->Export_ato_binaire_integer(2805, second->x - premier->x);
  t->Export_ato_binaire_integer(2806, second->y - premier->y);
  t->Export_ato_binaire_pchar(2855, second->relational_name);
  t->Export_ato_binaire_integer(2808, epaisseur);
  t->Export_ato_binaire_couleur(2809, std::int32_t(couleur_pinceau));
  // Style and cap are left out at 0, so a missing record means 0; transparency and both widths are
  // always written.
  if (style_line != 0) t->Export_ato_binaire_integer(2810, style_line);
  if (pen_terminated_style != 0) t->Export_ato_binaire_integer(2811, pen_terminated_style);
  t->Export_ato_binaire_integer(2812, transparent);
  t->Export_ato_binaire_integer(2813, epaisseur_seconde);
  t->Export_ato_binaire_integer(2800, 0);
  return true;
}

// Writes nothing for a null node. The compact line is tried only when the shape has no effects,
// because that record has no place for them; every other shape takes the general record.
void Tforme_dessin::Export_ato_binaire(node* t) {
  if (t == nullptr) return;
  if (!avec_des_effets_a_ecrire() && Export_ato_binaire_ligne(t)) return;
  auto entier = [t](std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_integer(tag, std::int32_t(v)); };
  auto couleur = [t](std::int32_t tag, std::uint32_t c) { t->Export_ato_binaire_couleur(tag, std::int32_t(c)); };
  // Passes a true bool for any non-zero value, as LongBool fields may hold something other than 1.
  auto drapeau = [t](std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_bool(tag, v != 0); };
  entier(98, 1);
  TForme::Export_ato_binaire(t);
  entier(0, x);
  entier(1, y);
  // The count goes ahead of the node records and is 0 when there is no list.
  entier(3, elements ? elements->count() : 0);
  if (elements)
    for (std::int32_t i = 0; i < elements->count(); ++i)
      if (TestNode* p = elements->noeud(i)) p->Export_ato_binaire(t);
  const T_forme_cotation& c = cotation;
  // The start is always written, but its value does not tell whether the dimension block follows:
  // with debut 0 the block still comes if fin is set or a measured value exists. The other end
  // goes inside the block, under tag 18.
  entier(4, c.debut);
  if (avec_une_cote_a_ecrire()) {
    entier(5, c.cota_taille);
    entier(6, c.cota_angle);
    entier(7, c.cota_angle);
    entier(8, c.cota_taquet_superieur);
    entier(9, c.cota_taquet_inferieur);
    entier(10, c.cota_taquet_sup_double);
    entier(11, c.cota_taquet_inf_double);
    entier(12, c.cota_cote_position);
    entier(14, c.cota_numeric_reference);
    entier(15, c.integer_tangente_diametre);
    entier(16, c.integer_tangente_diametre);
    couleur(17, c.couleur_de_la_tangente);
    // The order of this array is part of the file format, since the position gives the tag: the
    // first switch takes 19, bool_check_Taquet at index 5 takes 24 and the last takes 32.
    // Reordering it would give saved switches another meaning, and a fifteenth entry would land on
    // 33, already used by the colour that follows.
    const LongBool interrupteurs[14] = {
        c.bool_check_inverse,        c.bool_check_ferme,        c.bool_check_colore,
        c.bool_check_multiligne,     c.bool_check_incurver,     c.bool_check_Taquet,
        c.bool_check_cote,           c.bool_check_opaque,       c.bool_check_avec_des_coins,
        c.bool_check_afficher_la_position, c.bool_utiliser_les_caractere_baton, c.bool_selon_lecran,
        c.check_symbole_dessous,     c.check_cet_element_de_reference};
    for (std::int32_t i = 0; i < 14; ++i) drapeau(19 + i, interrupteurs[i]);
    couleur(33, c.une_couleur_bien_choisie);
    entier(34, c.rec_echelle.numerateur);
    entier(35, c.rec_echelle.denominateur);
    entier(36, c.rec_echelle.nb_entier);
    entier(37, c.rec_echelle.nb_decimal_tronquer);
    entier(38, c.rec_echelle.nb_decimal_visible);
    entier(39, c.rec_echelle.logfont.lfHeight);
    t->Export_ato_binaire_string(40, c_str(c.rec_echelle.logfont.lfFaceName, sizeof c.rec_echelle.logfont.lfFaceName));
    drapeau(41, c.rec_tolerance.check_plus);
    drapeau(42, c.rec_tolerance.check_moins);
    drapeau(50, c.rec_tolerance.check_encadrer);
    drapeau(43, c.rec_tolerance.check_colorier_le_cadre);
    t->Export_ato_binaire_string(44, c_str(c.rec_tolerance.plus, sizeof c.rec_tolerance.plus));
    t->Export_ato_binaire_string(45, c_str(c.rec_tolerance.moins, sizeof c.rec_tolerance.moins));
    couleur(46, c.la_couleur_texte_cotation);
    couleur(47, c.la_couleur_de_fond);
    entier(18, c.fin);
    // These records hold whole numbers, so the fraction is lost here: 12.5 becomes 12 and 13.5
    // becomes 14, whereas the text format writes the same angles as reals.
    entier(95, std::lrint(c.angle_un_des_taquets));
    entier(96, std::lrint(c.angle_dos_des_taquets));
    if (!valeur_mesuree.empty()) t->Export_ato_binaire_string(kTag_de_la_valeur_mesuree, valeur_mesuree);
    if (!prefixe_de_la_cote.empty()) t->Export_ato_binaire_string(kTag_du_prefixe_de_la_cote, prefixe_de_la_cote);
  }
  // The switch is written even when off, and its settings only when on. Unlike the text format,
  // this does not ask whether the path is made of Béziers alone, so the binary record keeps the
  // tangent settings of other paths too.
  drapeau(48, c.boolean_tangente_activer);
  if (c.boolean_tangente_activer) {
    entier(49, c.integer_tangente_diametre);
    drapeau(90, c.boolean_tangente_tiretet);
    drapeau(91, c.boolean_tangente_rondes);
    drapeau(92, c.boolean_tangente_demi_distance);
    drapeau(93, c.tangente_aleatoire);
    couleur(94, c.couleur_de_la_tangente);
  }
  drapeau(97, show_rect_cadre);
  couleur(98, show_rect_cadre_avec_cette_couleur);
  entier(99, 0);
}
