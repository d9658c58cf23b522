// The path shape's blocks of the native text form: the full "rozo{" block
// with its dimension lines, the older "line{" block of a polyline and the
// mixed one-line form "Mix{". Keys are tried in a fixed order, longer keys
// before the shorter ones they begin with.

#include <array>    // the keys by letter
#include <cstdint>
#include <memory>
#include <vector>
#include <string_view>  // the keys

#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/font_ob2.h"       // elementlist
#include "model/index_color.h"    // T_Col_point_couleur, T_index_color
#include "model/lecture_ato_state.h"  // cotation_de_reference_trouvee
#include "model/noeuds_chemin.h"  // Creer_noeud_du_code
#include "model/noms_par_defaut.h" // Nom_d_un_chemin_sans_nom
#include "model/style_marqueur.h" // TStyle_marqueur
#include "model/tforme_dessin.h"

namespace {

bool est_1() { return extract_integer() == 1; }
bool non_0() { return extract_integer() != 0; }
LongBool drapeau(bool v) { return v ? -1 : 0; }

// The values a rozo block keeps until its end.
struct Tattente : Tfondu_lu {
  std::int32_t went = 6;
  bool progressive = false;
  // Unequal widths without the progression: the block says so, or the
  // widths alone would turn it on.
  bool sans_progression = false;
  bool x_lu = false;
  std::int32_t x_couleur = 0;
  Tpremieres_lignes_lues style;
};

using Teffet = void (*)(Tforme_dessin&, Tattente&);
// The keys are views of their literals: their lengths are known when
// compiled instead of measured at every line a path has.
struct Tcle_rozo {
  std::string_view cle;
  Teffet effet;
};

// The path's own lines, and the style's first lines it reads its own way
// (the widths wait for the block's end, the transparency goes through the
// path's setter); the other first lines are read as every kind reads them.
const Tcle_rozo cles_rozo[] = {
    {"tangente active", [](Tforme_dessin& f, Tattente&) { f.cotation.boolean_tangente_activer = drapeau(est_1()); }},
    {"tangente diameter", [](Tforme_dessin& f, Tattente&) { f.cotation.integer_tangente_diametre = extract_coordinate(); }},
    {"tangente tiretet", [](Tforme_dessin& f, Tattente&) { f.cotation.boolean_tangente_tiretet = drapeau(est_1()); }},
    {"tangente ronde", [](Tforme_dessin& f, Tattente&) { f.cotation.boolean_tangente_rondes = drapeau(est_1()); }},
    {"tangente demi", [](Tforme_dessin& f, Tattente&) { f.cotation.boolean_tangente_demi_distance = drapeau(est_1()); }},
    {"tangente randomise=", [](Tforme_dessin& f, Tattente&) { f.cotation.tangente_aleatoire = drapeau(est_1()); }},
    {"tangente color", [](Tforme_dessin& f, Tattente&) { f.cotation.couleur_de_la_tangente = std::uint32_t(extract_integer()); }},
    {"Afficher le filet", [](Tforme_dessin& f, Tattente&) { f.degrader.bool_sur_les_chemins = est_1(); }},
    {"indicate angle", [](Tforme_dessin& f, Tattente&) { f.bool_indiquer_les_angles = est_1(); }},
    {"murette", [](Tforme_dessin& f, Tattente&) { f.attrib_murette = extract_coordinate(); }},
    {"extra", [](Tforme_dessin& f, Tattente&) { f.Normal_extra_style_ligne = TDLN_Normal_extra_style_ligne(extract_integer()); }},
    {"line width", [](Tforme_dessin& f, Tattente& a) { f.epaisseur = f.epaisseur_went = a.went = extract_coordinate(); }},
    {"progressive", [](Tforme_dessin&, Tattente& a) { a.progressive = non_0(); }},
    {kCle_sans_progression, [](Tforme_dessin&, Tattente& a) { a.sans_progression = est_1(); }},
    {"line went", [](Tforme_dessin&, Tattente& a) { a.went = extract_coordinate(); }},
    {"transparency", [](Tforme_dessin& f, Tattente&) { f.Set_transparent(std::uint8_t(extract_integer())); }},
    {"raster", [](Tforme_dessin& f, Tattente&) { f.rop2 = extract_integer(); }},
    {"mode tracer", [](Tforme_dessin& f, Tattente&) { f.mode_tracer = TDM_Tracer(extract_integer()); }},
    {"effect_symetric_vertical", [](Tforme_dessin& f, Tattente&) { f.symetrie_vertical_auto = est_1(); }},
    {"effect_symetric_horizontal", [](Tforme_dessin& f, Tattente&) { f.symetrie_horizontal_auto = est_1(); }},
    {"symetrie_vertical", [](Tforme_dessin& f, Tattente&) { f.symetrie_vertical_auto = non_0(); }},
    {"symetrie_horizontal", [](Tforme_dessin& f, Tattente&) { f.symetrie_horizontal_auto = non_0(); }},
    {"masque", [](Tforme_dessin& f, Tattente&) { f.fond = extract_integer(); }},
    {"Colorimetrie", [](Tforme_dessin& f, Tattente&) { f.Colorimetrie = extract_integer(); }},
    {"Luminosite", [](Tforme_dessin& f, Tattente&) { f.Luminosite = extract_integer() / 1000.0; }},
    {"Contraste", [](Tforme_dessin& f, Tattente&) { f.Contraste = extract_integer() / 1000.0; }},
    {"Succession", [](Tforme_dessin& f, Tattente&) { f.Succession_progressive = est_1(); }},
    {"Active Temporisation", [](Tforme_dessin& f, Tattente&) { f.temporisation_active = drapeau(est_1()); }},
    {"Temporisation", [](Tforme_dessin& f, Tattente&) { f.temporisation_went = extract_integer(); }},
    {"Revenir_au_millieu", [](Tforme_dessin& f, Tattente&) { f.revenir_au_millieu = est_1(); }},
    {"quotation angulary state",
     [](Tforme_dessin& f, Tattente&) {
       // The writer puts "state=0" for a path without angle marks.
       if (extract_integer() == 0) return;
       f.bool_indiquer_les_angles = true;
       f.angle_cotation.degre = f.angle_cotation.grade = f.angle_cotation.radian = false;
     }},
    {"quotation angulary color=", [](Tforme_dessin& f, Tattente&) { f.angle_cotation.couleur_cotation = std::uint32_t(extract_integer()); }},
    {"quotation text color=", [](Tforme_dessin& f, Tattente&) { f.angle_cotation.couleur_des_textes_de_cotation = std::uint32_t(extract_integer()); }},
    {"quotation angulary unit=",
     [](Tforme_dessin& f, Tattente&) {
       const std::int32_t u = extract_integer();
       if (u == 1) f.angle_cotation.degre = true;
       else if (u == 2) f.angle_cotation.grade = true;
       else if (u == 3) f.angle_cotation.radian = true;
     }},
    {"quotation angulary length", [](Tforme_dessin& f, Tattente&) { f.angle_cotation.distance = extract_coordinate(); }},
    {"quotation angulary angulary", [](Tforme_dessin& f, Tattente&) { f.angle_cotation.angle_des_fleches = extract_integer(); }},
    {"quotation angulary font name", [](Tforme_dessin& f, Tattente&) { copier_dans(f.angle_cotation.logfont.lfFaceName, decode_name(ligne_courante)); }},
    {"quotation angulary sizefont", [](Tforme_dessin& f, Tattente&) { f.angle_cotation.logfont.lfHeight = extract_coordinate(); }},
    {"Evider", [](Tforme_dessin& f, Tattente&) { f.remplissage_evider = drapeau(est_1()); }},
};

// The dimension lines, into the shape's `cotation`.
using Tcotation_effet = void (*)(T_forme_cotation&);
struct Tcle_cotation {
  std::string_view cle;
  Tcotation_effet effet;
};
const Tcle_cotation cles_cotation[] = {
    {"cotation start", [](T_forme_cotation& c) { c.debut = extract_integer(); }},
    {"cotation end", [](T_forme_cotation& c) { c.fin = extract_integer(); }},
    {"cotation invers", [](T_forme_cotation& c) { c.bool_check_inverse = drapeau(non_0()); }},
    {"cotation close", [](T_forme_cotation& c) { c.bool_check_ferme = drapeau(non_0()); }},
    // The writer's own key for the curved switch.
    {"cotation sharp", [](T_forme_cotation& c) { c.bool_check_incurver = drapeau(non_0()); }},
    {"cotation color", [](T_forme_cotation& c) { c.bool_check_colore = drapeau(non_0()); }},
    {"Cotation incurvé", [](T_forme_cotation& c) { c.bool_check_incurver = drapeau(non_0()); }},
    {"cotation multi", [](T_forme_cotation& c) { c.bool_check_multiligne = drapeau(non_0()); }},
    {"cotation double superieur", [](T_forme_cotation& c) { c.cota_taquet_sup_double = extract_coordinate(); }},
    {"cotation double inferieur", [](T_forme_cotation& c) { c.cota_taquet_inf_double = extract_coordinate(); }},
    {"cotation taquet superieur", [](T_forme_cotation& c) { c.cota_taquet_superieur = extract_coordinate(); }},
    {"cotation taquet inferieur", [](T_forme_cotation& c) { c.cota_taquet_inferieur = extract_coordinate(); }},
    {"cotation taquet sup", [](T_forme_cotation& c) { c.cota_taquet_superieur = c.cota_taquet_sup_double = extract_coordinate(); }},
    {"cotation taquet inf", [](T_forme_cotation& c) { c.cota_taquet_inferieur = c.cota_taquet_inf_double = extract_coordinate(); }},
    {"cotation taquet", [](T_forme_cotation& c) { c.bool_check_Taquet = drapeau(non_0()); }},
    {"cotation opaque", [](T_forme_cotation& c) { c.bool_check_opaque = drapeau(non_0()); }},
    {"cotation corner", [](T_forme_cotation& c) { c.bool_check_avec_des_coins = drapeau(non_0()); }},
    {"cotation afficher", [](T_forme_cotation& c) { c.bool_check_afficher_la_position = drapeau(non_0()); }},
    {"cotation caractere baton", [](T_forme_cotation& c) { c.bool_utiliser_les_caractere_baton = drapeau(non_0()); }},
    {"cotation selon l'écran", [](T_forme_cotation& c) { c.bool_selon_lecran = drapeau(non_0()); }},
    {"cotation dessous", [](T_forme_cotation& c) { c.check_symbole_dessous = drapeau(non_0()); }},
    {"cotation element of reference",
     [](T_forme_cotation& c) {
       c.check_cet_element_de_reference = drapeau(non_0());
       // The drawing read has a reference: its dimensions follow it.
       if (c.check_cet_element_de_reference) cotation_de_reference_trouvee = true;
     }},
    {"cotation numerique distance", [](T_forme_cotation& c) { c.cota_numeric_reference = extract_coordinate(); }},
    {"cotation background", [](T_forme_cotation& c) { c.la_couleur_de_fond = std::uint32_t(extract_integer()); }},
    {"cotation text", [](T_forme_cotation& c) { c.bool_check_cote = drapeau(non_0()); }},
    {"cotation size", [](T_forme_cotation& c) { c.cota_taille = extract_coordinate(); }},
    {"cotation angle", [](T_forme_cotation& c) { c.cota_angle = extract_coordinate(); }},
    {"cotation dist text", [](T_forme_cotation& c) { c.cota_cote_position = extract_coordinate(); }},
    // The writer names the two fields the other way round.
    {"cotation denominator", [](T_forme_cotation& c) { c.rec_echelle.numerateur = extract_integer(); }},
    {"cotation numerator", [](T_forme_cotation& c) { c.rec_echelle.denominateur = extract_integer(); }},
    {"cotation unit", [](T_forme_cotation& c) { copier_dans(c.rec_echelle.unite, decode_name(ligne_courante)); }},
    {"cotation entier", [](T_forme_cotation& c) { c.rec_echelle.nb_entier = extract_integer(); }},
    {"cotation decimal cut", [](T_forme_cotation& c) { c.rec_echelle.nb_decimal_tronquer = extract_integer(); }},
    {"cotation decimal vis", [](T_forme_cotation& c) { c.rec_echelle.nb_decimal_visible = extract_integer(); }},
    {"cotation font size", [](T_forme_cotation& c) { c.rec_echelle.logfont.lfHeight = extract_coordinate(); }},
    {"cotation font name", [](T_forme_cotation& c) { copier_dans(c.rec_echelle.logfont.lfFaceName, decode_name(ligne_courante)); }},
    {"cotation arrow color", [](T_forme_cotation& c) { c.une_couleur_bien_choisie = std::uint32_t(extract_integer()); }},
    {"cotation string color", [](T_forme_cotation& c) { c.la_couleur_texte_cotation = std::uint32_t(extract_integer()); }},
    {"tolerance_plus", [](T_forme_cotation& c) { c.rec_tolerance.check_plus = drapeau(est_1()); }},
    {"tolerance_moins", [](T_forme_cotation& c) { c.rec_tolerance.check_moins = drapeau(est_1()); }},
    {"cotation_encadrer", [](T_forme_cotation& c) { c.rec_tolerance.check_encadrer = drapeau(est_1()); }},
    {"cotation_colorier", [](T_forme_cotation& c) { c.rec_tolerance.check_colorier_le_cadre = drapeau(est_1()); }},
    {"tolerance_libeler_plus", [](T_forme_cotation& c) { copier_dans(c.rec_tolerance.plus, decode_name(ligne_courante)); }},
    {"tolerance_libeler_moins", [](T_forme_cotation& c) { copier_dans(c.rec_tolerance.moins, decode_name(ligne_courante)); }},
    {"cotation uno taquet", [](T_forme_cotation& c) { c.angle_un_des_taquets = decode_real(); }},
    {"cotation dos taquet", [](T_forme_cotation& c) { c.angle_dos_des_taquets = decode_real(); }},
};

bool lecture_des_cotations(Tforme_dessin& f) {
  if (line_contain(kCle_de_la_valeur_mesuree)) {
    f.valeur_mesuree = decode_name(ligne_courante);
    return true;
  }
  if (line_contain(kCle_du_prefixe_de_la_cote)) {
    f.prefixe_de_la_cote = decode_name(ligne_courante);
    return true;
  }
  T_forme_cotation& c = f.cotation;
  for (const Tcle_cotation& k : cles_cotation)
    if (line_contain(k.cle)) {
      k.effet(c);
      return true;
    }
  return false;
}

// The state a fresh rozo or line block starts from.
void etat_initial(Tforme_dessin& f) {
  f.Set_transparent(255);
  f.rec_motif_plume.activer = false;
  f.rec_relief.activer = f.rec_lumiere.activer = f.rec_ombre.activer = 0;
  f.rec_gradian.activer = f.rec_mirroir.activer = f.rec_outline.activer = 0;
  f.degrader.degrader = degra_nul;
  T_forme_cotation& c = f.cotation;
  c.debut = c.fin = 0;
  c.bool_check_inverse = c.bool_check_cote = c.bool_check_avec_des_coins = 0;
  c.bool_check_afficher_la_position = c.bool_utiliser_les_caractere_baton = 0;
  c.rec_tolerance.check_plus = c.rec_tolerance.check_moins = 0;
  c.rec_tolerance.check_encadrer = c.rec_tolerance.check_colorier_le_cadre = 0;
  c.rec_tolerance.plus[0] = c.rec_tolerance.moins[0] = 0;
  f.Dans_ce_cas_afficher_une_division_concentrique = false;
  // The laser's width and steps are left as a new element has them: the
  // writer leaves them out when they are a new element's, and a laser that
  // is off keeps them for when it is turned on again.
  f.avec_bordure = false;
}

// The end of a rozo or line block: fade, style operations, name, geometry.
void finir(Tforme_dessin& f, const Tattente& a) {
  a.appliquer(f);
  f.set_stroke_width(f.epaisseur);
  f.set_epaisseur_seconde(f.epaisseur_seconde);
  f.set_epaisseur_went(a.went);
  // The colours are the element's as read: their setters would also make
  // them the user's current pen and fills.
  f.Set_Avec_deuxieme_passage(f.avec_deuxieme_passage ? -1 : 0);
  // The transparency was set when its line was read: setting it again here
  // would overwrite the line transparency and the stops read after it.
  f.definitif_progressive = a.progressive || (f.epaisseur != f.epaisseur_went && !a.sans_progression);
  if (f.name[0] == '?') f.set_name(Nom_d_un_chemin_sans_nom(f.elements->count()));
  f.calcul();
}

// The name of a head line: a name holding "#" is cut at its first blank,
// or at the "#" when there is none.
std::string nom_de_tete(std::string nom) {
  if (nom.find('#') != std::string::npos) {
    const std::size_t blanc = nom.find(' ');
    nom = nom.substr(0, blanc != std::string::npos ? blanc : nom.find('#'));
  }
  return couper_a(nom, 32);
}

}  // namespace

bool cle_propre_du_chemin(Tforme_dessin& f) {
  static const std::string_view kLargeurs[] = {"line width", "progressive", kCle_sans_progression, "line went"};
  for (const Tcle_rozo& k : cles_rozo) {
    if (!line_contain(k.cle)) continue;
    for (std::string_view l : kLargeurs)
      if (k.cle == l) return false;
    Tattente a;
    k.effet(f, a);
    return true;
  }
  return lecture_des_cotations(f);
}

bool Tfondu_lu::cle() {
  // Every key below begins with an "f" or an "S": the block's other lines
  // (nearly all of it) are told at their first letter.
  if (ligne_courante.empty()) return false;
  const char premiere = ligne_courante_detail::majuscule(ligne_courante[0]);
  if (premiere != 'F' && premiere != 'S') return false;
  if (line_contain("fondu_enchainer")) enchainer = est_1();
  else if (line_contain("fondu_au_clair")) au_clair = est_1();
  else if (line_contain("fondu_hls")) hls = est_1();
  else if (line_contain("fondu_inverser") || line_contain("Send_Message(")) inverser = est_1();
  else if (line_contain("fondu_courbe")) courbe = est_1();
  else if (line_contain("fondu_etape")) etapes = extract_integer();
  else if (line_contain("fondu_intervalle")) intervalle = extract_integer();
  else return false;
  return true;
}

void Tfondu_lu::appliquer(TForme& f) const {
  f.fondu_enchainer = enchainer;
  f.fondu_au_clair = au_clair;
  f.fondu_hls = hls;
  f.fondu_inverser = inverser;
  f.fondu_suivre_une_courbe = courbe;
  f.fondu_nombre_d_etape = etapes;
  f.fondu_intervalle_de_temps = intervalle;
}

namespace {

// The keys of cles_rozo that can start a line beginning with `c`, in the
// table's order: line_contain compares the first letter in upper case
// before the rest, so a key of another letter never matches, and the first
// key of the table that matches is the first of its letter that does. A
// line of a path's full block tried the eighty-odd keys in turn.
const std::vector<std::uint8_t>& cles_de_la_lettre(char c) {
  using ligne_courante_detail::majuscule;
  static_assert(std::size(cles_rozo) <= 256);
  static const std::array<std::vector<std::uint8_t>, 256> index = [] {
    std::array<std::vector<std::uint8_t>, 256> par_lettre;
    for (std::size_t k = 0; k < std::size(cles_rozo); ++k)
      if (!cles_rozo[k].cle.empty())
        par_lettre[static_cast<unsigned char>(majuscule(cles_rozo[k].cle[0]))].push_back(std::uint8_t(k));
    return par_lettre;
  }();
  return index[static_cast<unsigned char>(majuscule(c))];
}

}  // namespace

IMPATO lecture_rozo(Tlecture_ato& l) {
  std::string nom = "?", nom_entier;
  bool x_lu = false, y_lu = false;
  std::int32_t x = 0, y = 0;
  while (!(x_lu && y_lu)) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") return IMPATO_Rozo_Ok;
    if (line_contain("name")) nom = nom_de_tete(decode_name(ligne_courante));
    else if (line_contain(kCle_du_nom_entier)) nom_entier = couper_a(decode_name(ligne_courante), 32);
    else if (line_contain("xpos")) x = extract_coordinate(), x_lu = true;
    else if (line_contain("ypos")) y = extract_coordinate(), y_lu = true;
  }
  auto f = std::make_unique<Tforme_dessin>(x, y);
  etat_initial(*f);
  f->set_name(nom_entier.empty() ? nom : nom_entier);
  Tattente a;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") break;
    bool lu = a.cle();
    if (!lu && !ligne_courante.empty())
      for (const std::uint8_t k : cles_de_la_lettre(ligne_courante[0]))
        if (line_contain(cles_rozo[k].cle)) {
          cles_rozo[k].effet(*f, a);
          lu = true;
          break;
        }
    // The style's name line repeats the head's, which was read cut as a
    // head's name is.
    if (lu || line_contain("name") || a.style.lire(*f)) continue;
    IMPATO r = IMPATO_Ok;
    if (lecture_d_un_bloc_de_style(l, *f, true, r)) {
      if (r == IMPATO_end_of_file_premature) return r;
      continue;
    }
    if (line_contain("Variables")) {
      if (lecture_des_Variables(l, *f) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
      continue;
    }
    if (ligne_courante == "Elements:") {
      if (Lecture_des_elements(l, *f->elements) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
      continue;
    }
    if (line_contain("deform")) {
      if (lecture_des_deformations(l, *f) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
      continue;
    }
    if (line_contain("node_x")) {
      a.x_couleur = extract_integer();
      a.x_lu = true;
      continue;
    }
    if (line_contain("node_y")) {
      if (!a.x_lu) continue;
      // The colour curve belongs to the path, which never frees it: it is
      // made once and kept for the drawing's life.
      if (f->is_a_color_list == nullptr) {
        f->is_a_color_list = new elementlist;
        f->is_a_color_list->add_point(a.x_couleur, extract_integer());
      } else {
        f->is_a_color_list->add_spline(a.x_couleur, extract_integer());
      }
      continue;
    }
    if (line_contain("cota") || line_contain("tolerance")) lecture_des_cotations(*f);
  }
  finir(*f, a);
  ajouter_element(l, f.release());
  return IMPATO_Rozo_Ok;
}

namespace {

// The pairs of "{x;y;x;y;...}" from position i, each number ended by ";";
// a pair left open at "}" is completed. Adds one pair per call of `paire`.
template <typename F>
void paires_de_ligne(const std::string& t, F paire) {
  std::size_t i = t.find('{');
  if (i == std::string::npos) return;
  std::string nombre;
  std::int32_t valeurs[2];
  int n = 0;
  auto finir_nombre = [&]() {
    ligne_courante = "=" + nombre;
    valeurs[n++] = extract_coordinate();
    nombre.clear();
    if (n == 2) {
      paire(valeurs[0], valeurs[1]);
      n = 0;
    }
  };
  for (++i; i < t.size(); ++i) {
    const char c = t[i];
    if (c == ';') finir_nombre();
    else if (c == '}') {
      if (!nombre.empty()) finir_nombre();
      break;
    } else if (nombre.size() < 16) nombre += c;
  }
}

}  // namespace

IMPATO lecture_line(Tlecture_ato& l) {
  std::unique_ptr<Tforme_dessin> f;
  bool x_lu = false, y_lu = false, xx_lu = false, yy_lu = false;
  std::int32_t x = 0, y = 0, xx = 0, yy = 0;
  std::int32_t largeur = 6, style = 0, second_style = 0, bout = 1;
  COLORREF couleur = 0;
  std::int32_t transparence = 255;
  std::string nom;
  Tattente a;
  a.etapes = a.intervalle = 0;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") break;
    const bool mve = line_contain("mve{"), seg = line_contain("seg{");
    if (mve || seg) {
      const std::string ligne = ligne_courante;
      paires_de_ligne(ligne, [&](std::int32_t px, std::int32_t py) {
        if (!f) {
          f = std::make_unique<Tforme_dessin>(px, py);
          return;
        }
        if (seg) f->elements->add_ligne(px - f->x, py - f->y);
        else f->elements->add_ligne(px, py);
      });
      ligne_courante = ligne;
      continue;
    }
    if (!f && line_contain("xpos")) x = extract_coordinate(), x_lu = true;
    else if (!f && line_contain("ypos")) y = extract_coordinate(), y_lu = true;
    else if (!f && line_contain("xxpos")) xx = extract_coordinate(), xx_lu = true;
    else if (!f && line_contain("yypos")) yy = extract_coordinate(), yy_lu = true;
    else if (line_contain("progressive")) a.progressive = non_0();
    else if (line_contain("line width")) largeur = extract_coordinate();
    else if (line_contain("line color RGB")) couleur = extract_RGB();
    else if (line_contain("style line")) style = extract_integer();
    else if (line_contain("second style line")) second_style = extract_integer();
    else if (line_contain("line cap")) bout = extract_integer();
    else if (line_contain("name")) nom = couper_a(decode_name(ligne_courante), 32);
    else if (line_contain("transparency")) transparence = extract_integer();  // a translucent line's
    else a.cle();
  }
  if (!f) {
    if (!x_lu || !y_lu) return IMPATO_Line_Ok;
    f = std::make_unique<Tforme_dessin>(x, y);
    if (xx_lu && yy_lu) f->elements->add_ligne(xx, yy);
  }
  etat_initial(*f);
  f->cotation.bool_check_opaque = 0;
  f->epaisseur = f->epaisseur_went = a.went = largeur;
  if (!nom.empty()) f->set_name(nom);
  f->couleur_pinceau = couleur;
  f->style_line = style;
  f->second_Style_line = second_style;
  f->pen_terminated_style = std::uint8_t(bout);
  f->Set_transparent(std::uint8_t(transparence));
  Tforme_dessin* forme = f.get();
  finir(*forme, a);
  forme->definitif_progressive = a.progressive;
  ajouter_element(l, f.release());
  return IMPATO_Line_Ok;
}

void sans_style_de_ligne(Tforme_dessin& f) {
  f.style_line = 0;
  f.pen_terminated_style = 1;
  f.transparent = f.transparence_ligne = 255;
}

bool lecture_multiples(Tlecture_ato& l) {
  const std::string ligne = ligne_courante;
  if (ligne.size() < 5) return false;
  // The writer's letters of the node kinds (its codes for the binary form).
  auto code_de = [](char c) -> std::int32_t {
    switch (c) {
      case 'P': return 1;
      case 'Y': return 2;
      case 'L': return 3;
      case 'C': return 4;
      case 'S': return 5;
      case 'D': return 6;
      case 'B': return 7;
      case 'Q': return 8;
      case 'U': return 9;
      case 'A': return 10;
      case 'I': return 11;
      case 'R': return 15;
      case 'i': return 16;
      case 'j': return 17;
      case 'T': return 18;
      case 'H': return 19;
      case 'V': return 20;
      case 'Z': return 21;
      case 'E': return kCode_connectVertiObliqueNode;
      case 'O': return 22;
      case 'M': return 0;
      default: return -1;
    }
  };
  std::unique_ptr<Tforme_dessin> f;
  std::int32_t code = -1;  // the kind of the item being read
  std::string nombres[2];
  int axe = 0;
  auto finir_item = [&]() {
    if (code < 0) return;
    ligne_courante = "=" + nombres[0];
    const std::int32_t x = nombres[0].empty() ? 0 : extract_coordinate();
    ligne_courante = "=" + nombres[1];
    const std::int32_t y = nombres[1].empty() ? 0 : extract_coordinate();
    if (!f) {
      f = std::make_unique<Tforme_dessin>(x, y);
    } else if (code > 0) {
      if (TestNode* n = Creer_noeud_du_code(code, x, y)) f->elements->insert(n);
    }
    nombres[0].clear();
    nombres[1].clear();
    axe = 0;
  };
  std::size_t i = 4;
  for (; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c == '}') {
      finir_item();
      ++i;
      break;
    }
    if ((c >= '0' && c <= '9') || c == '-') {
      if (nombres[axe].size() < 16) nombres[axe] += c;
    } else if (c == ',') {
      axe = 1 - axe;
    } else if (code_de(c) >= 0) {
      finir_item();
      code = code_de(c);
    }
  }
  std::string couleurs[3];
  int champ = 0;
  for (; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c == ':') champ = 1;
    else if (c == '/') champ = 2;
    else if (((c >= '0' && c <= '9') || c == '-') && couleurs[champ].size() < 16) couleurs[champ] += c;
  }
  ligne_courante = ligne;
  if (!f) return false;
  auto valeur = [](const std::string& t, std::int32_t defaut) {
    if (t.empty()) return defaut;
    ligne_courante = "=" + t;
    const std::int32_t v = extract_integer();
    return v == kPas_de_valeur ? defaut : v;
  };
  sans_style_de_ligne(*f);
  f->couleur_pinceau = std::uint32_t(valeur(couleurs[0], 0));
  f->brush1.lbColor = std::uint32_t(valeur(couleurs[1], 0));
  f->epaisseur = f->epaisseur_went = valeur(couleurs[2], f->epaisseur);
  ligne_courante = ligne;
  f->calcul();
  ajouter_element(l, f.release());
  return true;
}
