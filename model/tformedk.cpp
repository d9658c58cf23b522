// The parametric shape base: creation, geometry, copy, property tree and
// the three records every parametric kind writes through it (native text,
// native binary, XML).

#include "foundation/entier_borne.h"  // borne32_symetrique
#include "model/tformedk.h"

#include <algorithm>  // clamp
#include <cmath>    // cos, sin
#include <cstring>  // strnlen
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"        // pas_round
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/unity.h"              // Convertir_cette_string_en_string_num_separer_par_des_points
#include "foundation/utile.h"              // angle_radian, distance
#include "model/deformations.h"            // node_tree_objet
#include "model/index_color.h"             // T_Col_point_couleur
#include "model/noms_par_defaut.h"          // Nom_ecrit_en_texte
#include "model/points.h"                  // tresize, un_resize
#include "model/view_mapping.h"            // Quel_est_cette_distance, _surface, _volume
#include "platform/vcl/streams.h"          // TStream

namespace {



// The program's own texts of the string-table entries the records use, for
// a table that lacks them: the files are read back by these very texts.
const char* texte_propre(std::int32_t id) {
  // An id without a case gives an empty text rather than an error, so a caller cannot tell an
  // unknown id from a blank entry. A few texts (662, 663, 693) already end in "=", which
  // `Export_ato_data` allows for.
  switch (id) {
    case 329: return "posx";
    case 330: return "posy";
    case 331: return "rayon";
    case 332: return "inter";
    case 333: return "nb_branche";
    case 334: return "nb_circum";
    case 335: return "mono";
    case 336: return "formdisk";
    case 337: return "formtore";
    case 338: return "formspi";
    case 339: return "formray";
    case 341: return "formvbomb";
    case 342: return "formhbomb";
    case 343: return "formmoon";
    case 344: return "color";
    case 345: return "formphong";
    case 346: return "light_hori";
    case 347: return "light_verti";
    case 348: return "phong_size";
    case 349: return "disturb";
    case 350: return "around";
    case 351: return "parallel";
    case 352: return "phase";
    case 353: return "vertic";
    case 354: return "fade";
    case 355: return "byzance";
    case 356: return "scanner";
    case 357: return "color";
    case 358: return "dark";
    case 359: return "forminimitable";
    case 360: return "formgoute";
    case 361: return "width";
    case 362: return "height";
    case 363: return "inverse";
    case 364: return "multi";
    case 365: return "formvarm";
    case 366: return "formharm";
    case 367: return "formvpiston";
    case 368: return "formhpiston";
    case 369: return "formvland";
    case 370: return "formhland";
    case 371: return "delta";
    case 477: return "light_source";
    case 479: return "cone";
    case 505: return "Cible";
    case 506: return "Nucléaire";
    case 507: return "Division";
    case 508: return "Hélice";
    case 578: return "Arbre";
    case 579: return "profondeur";
    case 580: return "angle offset";
    case 581: return "angle default";
    case 582: return "colored";
    case 583: return "rainbow";
    case 584: return "sheet visible";
    case 586: return "formblackholl";
    case 588: return "formcadremarine";
    case 589: return "Horizontal division";
    case 590: return "Vertical division";
    case 591: return "color corner";
    case 606: return "border size";
    case 611: return "color mark";
    case 612: return "color separation";
    case 613: return "formraycircle";
    case 615: return "Choose";
    case 616: return "simuler";
    case 662: return "rect=";
    case 663: return "angle=";
    case 693: return "pos=";
    case 728: return "FormFloodFill";
    case 768: return "Abstrait";
    case 798: return "Red lines";
    case 799: return "With axis";
    case 864: return "formring";
    case 865: return "pencil";
    case 870: return "brillant";
    case 871: return "square";
    case 872: return "étoile";
    case 873: return "multiple coins";
    case 874: return "Hue_lum_sat";
    case 875: return "Exponentielle";
    case 876: return "Sirius";
    case 877: return "transparence";
    case 878: return "soleil";
    case 1011: return "With fade";
    case 1150: return "Orientation de la lune";
    case 1151: return "Terre";
    case 1152: return "etoile_afficher_les_segments";
    case 1153: return "Couleurs_de_transitions";
    default: return "";
  }
}

void ligne(TStream* s, const std::string& texte) { write_crlf_line_ansi(s, texte); }

// Writes the three low bytes in decimal, lowest byte first, and ignores the top byte. This is the
// COLORREF order, red in the low byte: 0x0000FF gives "255,0,0" and 0xFF8000 gives "0,128,255".
std::string canaux(std::uint32_t c) {
  return std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," + std::to_string((c >> 16) & 0xFF);
}

}  // namespace

// The string table wins. An entry that is present but empty counts as missing and falls back to
// the built-in text, so the result is empty only when neither source has the id.
std::string Texte_des_formes_digitales(std::int32_t id) {
  std::string t = Texte_de_la_chaine(id);
  return t.empty() ? std::string(texte_propre(id)) : t;
}

std::string Mot_cle_du_genre(std::uint16_t kid) { return Texte_des_formes_digitales(kid); }

// ---- creation ------------------------------------------------------------------------

tformedk::tformedk(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_, bool disque)
    : TForme(x_ - r_, y_ - r_, x_ + r_, y_ + r_), x(x_), y(y_), r(r_), r2(r2_), bool_disque(disque) {}

tformedk* tformedk::Create_xy(std::int32_t x_, std::int32_t y_, std::int32_t radius, bool disque) {
  // The shape part over +- radius, as `Create` makes it for r = radius.
  auto* f = new tformedk(x_, y_, radius, radius, disque);
  // The radii change only after the constructor has set the rectangle from the full radius. With
  // radius = 101, the rectangle spans +-101, r becomes 50 (integer division) and r2 stays 101, so
  // the band reaches 151 from the centre until `calcul` widens the rectangle to match.
  f->r = radius / 2;
  f->r2 = radius;
  f->view_progress = false;
  return f;
}

// ---- geometry -------------------------------------------------------------------------

// In 64 bits, held to the coordinates' range: radii read from a damaged
// file may be anything.
void tformedk::calcul() {
  // Widening r before the addition makes the sum 64-bit, and the subtractions from x and y below
  // follow suit, so nothing wraps before the clamp. With x = 1000, r = 300 and r2 = 200, the left
  // edge is 500 and the right edge 1500.
  const std::int64_t e = std::int64_t(r) + r2;
  rect = TRect{borne32_symetrique(x - e), borne32_symetrique(y - e), borne32_symetrique(x + e),
               borne32_symetrique(y + e)};
}

void tformedk::deplace(std::int32_t dx, std::int32_t dy) {
  // The base knows nothing of x and y, so the centre has to be shifted here by the same step.
  // Otherwise it would part from what the base moves.
  TForme::deplace(dx, dy);
  x += dx;
  y += dy;
}

// The shape base's protocol runs as well, so that the frame and the stroke
// widths it puts back at the end are the ones it kept at the start.
void tformedk::Preparer_un_redimmensionnement() {
  // The flag tells whether a copy is already held: if so, the kept values are put back, else the
  // present ones are kept. A resize that follows a repeated call therefore starts from the
  // original: with r = 100 kept, a factor of 1.5 gives 150 each time, not 150 and then 225. The
  // flag is read before the base call, so the branch does not depend on what the base does to it.
  if (af_clone_effectuer) {
    TForme::Preparer_un_redimmensionnement();
    r = clone_r, r2 = clone_r2, x = clone_x, y = clone_y;
  } else {
    TForme::Preparer_un_redimmensionnement();
    clone_r = r, clone_r2 = r2, clone_x = x, clone_y = y;
  }
}

void tformedk::Finalisation_du_redimmensionnement() {
  // Without a held copy the clone fields mean nothing (they start at 0), and copying them back
  // would wipe the centre and the radii.
  if (!af_clone_effectuer) return;
  TForme::Finalisation_du_redimmensionnement();
  r = clone_r, r2 = clone_r2, x = clone_x, y = clone_y;
}

void tformedk::resize(const tresize& change) {
  TForme::resize(change);
  un_resize(x, y, change);
  // Both radii follow the horizontal factor alone, so an uneven resize keeps the figure round:
  // with pourx = 2 and any vertical factor, r = 100 and r2 = 40 become 200 and 80.
  r = rnd(static_cast<long double>(r) * change.pourx);
  r2 = rnd(static_cast<long double>(r2) * change.pourx);
  // Runs last, because it derives rect from the new centre and radii and replaces whatever the
  // base left there. The call is virtual: a subclass that reaches this code gets its own rectangle
  // rule.
  calcul();
}

bool tformedk::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool, bool) {
  // Direction and distance are both taken from the old centre, so they must be computed before x
  // is overwritten below.
  const double theta = angle_radian(cx, cy, x, y) + angle;
  const double d = distance(cx, cy, x, y);
  x = cx + rnd(std::cos(theta) * d);
  // The sine is subtracted because y grows downwards: with theta = pi / 2 and d = 100 the centre
  // lands at (cx, cy - 100), straight above the pivot. Only x and y change here, and rect keeps
  // its value until `calcul` runs.
  y = cy - rnd(std::sin(theta) * d);
  return false;
}

bool tformedk::Is_selection(const TPoint& p, double& d) {
  // The distance is handed back on a miss too. The limit itself counts as a hit: with r = 300 and
  // r2 = 200, a point exactly 500 away is selected.
  d = distance(x, y, p.x, p.y);
  return double(r) + double(r2) >= d;
}

// ---- property tree ----------------------------------------------------------------------

std::string tformedk::Ray_of_this_sphere() {
  return "Rayon de cette sphère =  " + Quel_est_cette_distance(double(r), true, 4);
}

std::string tformedk::Surface_of_this_sphere() {
  // Only r counts, as the radius of a full sphere; the band's half-width r2 plays no part. The
  // same holds for the radius and volume texts.
  return "Surface de cette sphère = " + Convertir_cette_string_en_string_num_separer_par_des_points(
                                            Quel_est_cette_surface(4.0 * std::numbers::pi * double(r) * double(r), true, 2));
}

std::string tformedk::Volume_of_this_sphere() {
  // The cube is taken in floating point because it soon leaves 32 bits: r = 2000 already gives
  // 8,000,000,000.
  const double rr = double(r);
  return "Volume de cette sphère = " + Convertir_cette_string_en_string_num_separer_par_des_points(
                                           Quel_est_ce_volume(4.0 / 3.0 * std::numbers::pi * rr * rr * rr, true, 2));
}

void tformedk::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool, std::int32_t, bool expand,
                         std::int32_t index) {
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  // Reached for a null tree as well as for another kind of tree, since the cast gives null for
  // both; nothing is listed then.
  if (tree == nullptr) return;
  const node_tree::entry n =
      tree->AddChildObject(parent, std::to_string(index) + " " + Mot_cle_du_genre(get_kid_name()), this);
  tree->AddChildObject(n,
                       "Coordonnés : " + Quel_est_cette_distance(double(x), false, 2) + " " +
                           Quel_est_cette_distance(double(y), true, 2),
                       this);
  tree->AddChildObject(n, Ray_of_this_sphere(), this);
  // The area of a flat disk, pi r², a quarter of what `Surface_of_this_sphere` reports for the
  // same r.
  tree->AddChildObject(n, "Surface = " + Quel_est_cette_surface(std::numbers::pi * double(r) * double(r), true, 2), this);
  if (expand) tree->Expand(n);
  // The base's entries go under this shape's own node n, not under `parent`. The caller's
  // `details` and `count` are not passed on: true and 0 replace them.
  TForme::Tree_enum(dc, arbre, n, true, 0, expand, index);
}

// ---- native text record -------------------------------------------------------------------

void tformedk::Export_ato_data(TStream* s, std::int32_t value, std::int32_t id) {
  std::string cle = Texte_des_formes_digitales(id);
  // With the built-in texts, id 329 and the value 1200 give "posx=1200", while a key such as
  // "rect=" is used as it stands.
  if (cle.find('=') == std::string::npos) cle += '=';
  ligne(s, cle + std::to_string(value));
}

void tformedk::close_dkato(TStream* s) { ligne(s, "}"); }

void tformedk::Export_ato_name(TStream* s) {
  // `strnlen` stops at the field's size, so a name that fills it without a terminating zero is not
  // read past its end.
  ligne(s, "name=\"" + std::string(name, strnlen(name, TAILLE_NOM_FORME)) + "\"");
}

void tformedk::Export_ato_base(TStream* s, bool radii, bool close) {
  // This opens the block. With `close` false it stays open for the kind's own lines, and the
  // caller must then end it with `close_dkato`.
  ligne(s, Mot_cle_du_genre(get_kid_name()) + "{");
  Export_ato_rect(s);
  Export_ato_variable(s);
  ligne(s, Texte_des_formes_digitales(344) + "RGB=" + canaux(brush1.lbColor));
  ligne(s, Texte_des_formes_digitales(865) + "RGB=" + canaux(couleur_pinceau));
  ligne(s, "transparency=" + std::to_string(transparent));
  // A name given by the user, and a line transparency away from opaque
  // (the reader's value without the line).
  // (A name the reader gives an unnamed figure, the keyword without "form"
  // and its "{", capitalised, is left out: the file stays the same.)
  std::string par_defaut = Mot_cle_du_genre(get_kid_name());
  // Rebuilds the default name for the comparison below: "formtore" loses "form" and becomes
  // "Tore", the mask clearing the bit that marks an ASCII lower-case letter. The search is
  // case-sensitive, so "FormFloodFill", like "Arbre", is compared whole.
  par_defaut = par_defaut.substr(0, par_defaut.find('{'));
  if (const std::size_t form = par_defaut.find("form"); form != std::string::npos) {
    par_defaut = par_defaut.substr(form + 4);
    if (!par_defaut.empty()) par_defaut[0] = char(par_defaut[0] & ~0x20);
  }
  if (const std::string nom = Nom_ecrit_en_texte(*this);
      !Ecrit_son_nom() && !nom.empty() && nom != "?" && nom != par_defaut)
    ligne(s, "name=\"" + nom + "\"");
  if (transparence_ligne != 255) ligne(s, "line transparency=" + std::to_string(transparence_ligne));
  Export_ato_data(s, x, 329);
  Export_ato_data(s, y, 330);
  if (radii) {
    Export_ato_data(s, r, 331);
    Export_ato_data(s, r2, 332);
  }
  if (close) close_dkato(s);
}

void tformedk::Export_ato(TStream* s, bool&, HWND) { Export_ato_base(s, true, true); }

// ---- native binary record ----------------------------------------------------------------

void tformedk::Export_ato_binaire(node* out) {
  if (out == nullptr) return;
  // Tag 2000 brackets the record, 1 to open and 0 to close. Whatever a kind adds has to fall
  // between the two.
  out->Export_ato_binaire_integer(2000, 1);
  out->Export_ato_binaire_integer(2001, get_kid_name());
  out->Export_ato_binaire_integer(2002, x);
  out->Export_ato_binaire_integer(2003, y);
  out->Export_ato_binaire_integer(2005, r);
  out->Export_ato_binaire_integer(2006, r2);
  out->Export_ato_binaire_bool(2007, bool_disque);
  out->Export_ato_binaire_integer(2008, transparent);
  out->Export_ato_binaire_couleur(2009, std::int32_t(brush1.lbColor));
  // The pen colour and the name, which the text block carries too (older
  // files lack both records: the figure keeps its kind's own).
  out->Export_ato_binaire_couleur(2010, std::int32_t(couleur_pinceau));
  // Unlike the text block, this record takes the name unconditionally, even when it is empty or
  // the default one.
  out->Export_ato_binaire_string(2011, std::string(name, strnlen(name, TAILLE_NOM_FORME)));
  // The kind's hook, empty in the base, runs after the common tags and before the closing one.
  Under_Export_ato_binaire(out);
  out->Export_ato_binaire_integer(2000, 0);
}

// ---- XML ----------------------------------------------------------------------------------

void tformedk::Out_xml(TStream* s) {
  // The tag is held to a 255-character buffer, as older writers did.
  std::string balise = Mot_cle_du_genre(get_kid_name());
  // Cut before the opening tag is written, so that both tags carry the same text and still match.
  if (balise.size() > 254) balise.resize(254);
  Out_Xml_open_balise(s, balise);
  // A virtual call: a kind changes its elements by overriding this step, while the enclosing tag
  // stays common to all that keep this `Out_xml`.
  Out_Xml_digit_param(s);
  Out_Xml_close_balise(s, balise);
}

void tformedk::Out_Xml_digit_param(TStream* s) {
  Out_Xml_Rectangle(s);
  Out_Xml_data(s, "x", x);
  Out_Xml_data(s, "y", y);
  // The element names are fixed here, not taken from the string table, and differ from the text
  // keys: r2 is "rayon_interieur" here but entry 332 ("inter") in the text record.
  Out_Xml_data(s, "rayon", r);
  Out_Xml_data(s, "rayon_interieur", r2);
  Out_Xml_data(s, "disque", bool_disque);
}

