#include "io/u_lecture_svg.h"
#include "io/suivi_de_lecture.h"  // Actualiser_les_panneaux_pendant_la_lecture

#include "io/u_lecture_svg_p.h"  // transforms and path data

#include <algorithm>  // clamp, min
#include <climits>    // INT32_MAX
#include <cctype>     // islower, isxdigit, tolower
#include <cmath>      // floor, fabs
#include <cstdio>   // snprintf
#include <cstring>  // strncpy
#include <map>
#include <set>
#include <string_view>
#include <memory>
#include <vector>

#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "model/calque.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/guides.h"    // Tcollec_guide, T_Guide_couleur
#include "model/index_color.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/garde_des_outils.h"  // Sans_le_degrade_courant
#include "model/wformes2.h"  // tforme_groupe
#include "foundation/progress_line.h"    // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"        // Afficher la progression
#include "foundation/wutil.h"           // maintenant_ms
#include "framework/status_line.h"      // Unit_status
#include "platform/codecs/libxmlparser.h"
#include "platform/codecs/zlib_flux.h"  // a ".svgz"
#include "foundation/wmain_state.h"  // largeur_page_partagee, hauteur_page_partagee

namespace {

constexpr double kTwips = 1440.0 / 254.0;  // a tenth of a millimetre


bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A number text (already filtered) as a real; false when it does not read.
bool nombre(const std::string& t, double& v) { return Texte_en_reel(t, v); }

double nombre_ou_zero(const std::string& t) {
  double v = 0;
  return nombre(t, v) ? v : 0;
}

// A length in twips: the number made of "," "-" "." and digits (unit
// suffixes dropped), empty giving 0.
double decode_value(const std::string& t) {
  std::string n;
  for (const char c : t)
    if (c == '-' || c == '.' || chiffre(c)) n += c;
  return nombre_ou_zero(n) * kTwips;
}

std::int32_t entier_twips(const std::string& v) { return Twips_bornes(nombre_ou_zero(v) * kTwips); }

// A guide's "x,y": true when both numbers are there.
bool decode_position(const std::string& v, double& px, double& py) {
  const auto virgule = v.find(',');
  std::string sx, sy;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const char c = v[k];
    if (chiffre(c) || c == '-' || c == '.' || c == 'e') (virgule == std::string::npos || k < virgule ? sx : sy) += c;
  }
  return !sx.empty() && !sy.empty() && nombre(sx, px) && nombre(sy, py);
}

std::uint32_t hexa_rvb(const std::string& six) {
  std::uint32_t v = 0;
  for (const char c : six) {
    const int d = chiffre(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return 0;
    v = v * 16 + std::uint32_t(d);
  }
  return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
}

bool hexa_valide(const std::string& six) {
  if (six.size() != 6) return false;
  for (const char c : six)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A colour of SVG: "#rrggbb", "#rgb", "rgb(r,g,b)" or one of the named
// colours. False for anything else ("none", "url(...)", "currentColor").
bool decode_couleur_svg(std::string v, std::uint32_t& couleur);

// Three numbers after "(", separated by "," or blanks and closed by ")":
// integers or reals of 0 to 255, or percentages of 255 (CSS rounds both to
// the nearest integer and clamps them).
bool rvb_entre_parentheses(const std::string& t, std::uint32_t& couleur) {
  const auto p = t.find('(');
  if (p == std::string::npos) return false;
  const auto f = t.find(')', p);
  std::string dedans = t.substr(p + 1, f == std::string::npos ? std::string::npos : f - p - 1);
  std::replace(dedans.begin(), dedans.end(), ',', ' ');
  int c[3] = {0, 0, 0}, k = 0;
  std::size_t i = 0;
  while (k < 3) {
    while (i < dedans.size() && (dedans[i] == ' ' || dedans[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < dedans.size() && dedans[j] != ' ' && dedans[j] != '\t') ++j;
    if (j == i) break;
    std::string mot = dedans.substr(i, j - i);
    const bool pourcent = mot.back() == '%';
    if (pourcent) mot.pop_back();
    double v = 0;
    if (!nombre(mot, v)) return false;
    if (pourcent) v = v * 255 / 100;
    c[k++] = int(std::lround(std::clamp(v, 0.0, 255.0)));
    i = j;
  }
  if (k == 0) return false;
  couleur = std::uint32_t(c[0]) | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16;
  return true;
}

// The colour keywords of SVG and CSS, sorted by name.
struct Couleur_nommee {
  std::string_view nom;
  std::uint32_t rvb;  // 0xRRGGBB
};
constexpr Couleur_nommee kCouleurs_nommees[] = {
    {"aliceblue", 0xF0F8FF}, {"antiquewhite", 0xFAEBD7}, {"aqua", 0x00FFFF}, {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF}, {"beige", 0xF5F5DC}, {"bisque", 0xFFE4C4}, {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD}, {"blue", 0x0000FF}, {"blueviolet", 0x8A2BE2}, {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887}, {"cadetblue", 0x5F9EA0}, {"chartreuse", 0x7FFF00}, {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50}, {"cornflowerblue", 0x6495ED}, {"cornsilk", 0xFFF8DC}, {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF}, {"darkblue", 0x00008B}, {"darkcyan", 0x008B8B}, {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9}, {"darkgreen", 0x006400}, {"darkgrey", 0xA9A9A9}, {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B}, {"darkolivegreen", 0x556B2F}, {"darkorange", 0xFF8C00}, {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000}, {"darksalmon", 0xE9967A}, {"darkseagreen", 0x8FBC8F}, {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F}, {"darkslategrey", 0x2F4F4F}, {"darkturquoise", 0x00CED1}, {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493}, {"deepskyblue", 0x00BFFF}, {"dimgray", 0x696969}, {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF}, {"firebrick", 0xB22222}, {"floralwhite", 0xFFFAF0}, {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF}, {"gainsboro", 0xDCDCDC}, {"ghostwhite", 0xF8F8FF}, {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520}, {"gray", 0x808080}, {"green", 0x008000}, {"greenyellow", 0xADFF2F},
    {"grey", 0x808080}, {"honeydew", 0xF0FFF0}, {"hotpink", 0xFF69B4}, {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082}, {"ivory", 0xFFFFF0}, {"khaki", 0xF0E68C}, {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5}, {"lawngreen", 0x7CFC00}, {"lemonchiffon", 0xFFFACD}, {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080}, {"lightcyan", 0xE0FFFF}, {"lightgoldenrodyellow", 0xFAFAD2}, {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90}, {"lightgrey", 0xD3D3D3}, {"lightpink", 0xFFB6C1}, {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA}, {"lightskyblue", 0x87CEFA}, {"lightslategray", 0x778899}, {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE}, {"lightyellow", 0xFFFFE0}, {"lime", 0x00FF00}, {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6}, {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD}, {"mediumorchid", 0xBA55D3}, {"mediumpurple", 0x9370DB}, {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE}, {"mediumspringgreen", 0x00FA9A}, {"mediumturquoise", 0x48D1CC}, {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970}, {"mintcream", 0xF5FFFA}, {"mistyrose", 0xFFE4E1}, {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD}, {"navy", 0x000080}, {"oldlace", 0xFDF5E6}, {"olive", 0x808000},
    {"olivedrab", 0x6B8E23}, {"orange", 0xFFA500}, {"orangered", 0xFF4500}, {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA}, {"palegreen", 0x98FB98}, {"paleturquoise", 0xAFEEEE}, {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5}, {"peachpuff", 0xFFDAB9}, {"peru", 0xCD853F}, {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD}, {"powderblue", 0xB0E0E6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399},
    {"red", 0xFF0000}, {"rosybrown", 0xBC8F8F}, {"royalblue", 0x4169E1}, {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072}, {"sandybrown", 0xF4A460}, {"seagreen", 0x2E8B57}, {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D}, {"silver", 0xC0C0C0}, {"skyblue", 0x87CEEB}, {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090}, {"slategrey", 0x708090}, {"snow", 0xFFFAFA}, {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4}, {"tan", 0xD2B48C}, {"teal", 0x008080}, {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347}, {"turquoise", 0x40E0D0}, {"violet", 0xEE82EE}, {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF}, {"whitesmoke", 0xF5F5F5}, {"yellow", 0xFFFF00}, {"yellowgreen", 0x9ACD32},
};

bool decode_couleur_svg(std::string v, std::uint32_t& couleur) {
  while (!v.empty() && v.front() == ' ') v.erase(0, 1);
  while (!v.empty() && v.back() == ' ') v.pop_back();
  if (v.size() == 7 && v[0] == '#' && hexa_valide(v.substr(1))) {
    couleur = hexa_rvb(v.substr(1));
    return true;
  }
  if (v.size() == 4 && v[0] == '#' && hexa_valide(v.substr(1) + "000")) {
    couleur = hexa_rvb(std::string{v[1], v[1], v[2], v[2], v[3], v[3]});
    return true;
  }
  if (v.rfind("rgb(", 0) == 0) return rvb_entre_parentheses(v, couleur);
  // Every named colour of SVG and CSS, whatever its case ("DarkSlateBlue").
  std::string nom;
  for (const char c : v) nom += char(std::tolower(static_cast<unsigned char>(c)));
  const auto* n = std::lower_bound(std::begin(kCouleurs_nommees), std::end(kCouleurs_nommees), nom,
                                   [](const Couleur_nommee& a, const std::string& b) { return a.nom < b; });
  if (n == std::end(kCouleurs_nommees) || n->nom != nom) return false;
  couleur = ((n->rvb >> 16) & 0xFF) | (n->rvb & 0xFF00) | ((n->rvb & 0xFF) << 16);
  return true;
}

// A colour as a style writes it: any colour of decode_couleur_svg, or six
// or three hexadecimal digits without their "#" (what the style decoder
// keeps of "#rrggbb", having dropped the "#").
bool couleur_de_style(const std::string& v, std::uint32_t& couleur) {
  if (v.size() == 6 && hexa_valide(v)) {
    couleur = hexa_rvb(v);
    return true;
  }
  if (v.size() == 3 && hexa_valide(v + "000")) return decode_couleur_svg("#" + v, couleur);
  return decode_couleur_svg(v, couleur);
}

// A "fill" attribute: "white", an "rgb(r,g,b)", any other colour SVG
// writes, or "none" (no fill at all).
void decode_fill_instruction(const std::string& v, TForme* f) {
  std::uint32_t c = 0;
  if (v == "white") f->brush1.lbColor = 0xFFFFFF;
  else if (v == "none") f->avec_remplissage = false;
  else if (rvb_entre_parentheses(v, c) || decode_couleur_svg(v, c)) f->brush1.lbColor = c;
  // A fill the file gives fills, whatever the current attributes say.
  if (v != "none") f->avec_remplissage = true;
}

// "display:none" among the declarations of a style attribute (blanks allowed).
bool cache_par_le_style(const std::string& style) {
  std::string sans;
  for (char c : style)
    if (c != ' ' && c != '\t') sans += c;
  return (";" + sans + ";").find(";display:none;") != std::string::npos;
}

void decodage_du_name_id(TForme* f, const std::string& nom, std::size_t moins_de) {
  if (nom.size() >= moins_de) return;
  std::strncpy(f->name, nom.c_str(), TAILLE_NOM_FORME - 1);
  f->name[TAILLE_NOM_FORME - 1] = 0;
}

struct t_un_arret {
  std::int32_t pos = 0;
  std::uint32_t color = 0;
  std::int32_t transparent = 255;
};

// A linear or radial gradient as written: its geometry stays text until a
// shape that it fills gives it a box (the default units are fractions of
// the box of the shape filled); what it does not say comes from the
// gradient its reference names.
struct t_un_gradian {
  std::string nom, xlink;
  bool radial = false;
  std::map<std::string, std::string> attributs;  // x1 .. y2, cx, cy, r, gradientUnits, gradientTransform
  std::vector<t_un_arret> stops;
};

// A length of SVG: its number and its unit ("" for none, "%").
bool longueur_svg(const std::string& t, double& valeur, std::string& unite) {
  std::size_t i = 0;
  while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  std::size_t j = i;
  while (j < t.size() && (chiffre(t[j]) || t[j] == '-' || t[j] == '+' || t[j] == '.' ||
                          ((t[j] == 'e' || t[j] == 'E') && j + 1 < t.size() && (chiffre(t[j + 1]) || t[j + 1] == '-'))))
    ++j;
  if (!nombre(t.substr(i, j - i), valeur)) return false;
  unite.clear();
  for (; j < t.size(); ++j)
    if (!std::isspace(static_cast<unsigned char>(t[j]))) unite += char(std::tolower(static_cast<unsigned char>(t[j])));
  return true;
}

// Millimetres a unit of an absolute length is worth (a pixel is the CSS
// pixel, a 96th of an inch); 0 for a unit that is not absolute.
double millimetres_de(const std::string& unite) {
  if (unite == "mm") return 1;
  if (unite == "cm") return 10;
  if (unite == "in") return 25.4;
  if (unite == "pt") return 25.4 / 72;
  if (unite == "pc") return 25.4 / 6;
  return 0;
}

// An ellipse as path data: two half turns from its left end, closed.
std::string ellipse_en_chemin(double cx, double cy, double rx, double ry) {
  auto g = [](double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return std::string(b);
  };
  return "M" + g(cx - rx) + "," + g(cy) + "A" + g(rx) + "," + g(ry) + " 0 1 0 " + g(cx + rx) + "," + g(cy) + "A" +
         g(rx) + "," + g(ry) + " 0 1 0 " + g(cx - rx) + "," + g(cy) + "Z";
}

class LecteurSvg {
 public:
  LecteurSvg(TCalque& calque, Tcollec_guide* verticaux, Tcollec_guide* horizontaux)
      : calque_(calque), verticaux_(verticaux), horizontaux_(horizontaux) {}

  void partie(TXmlParser& x);
  void finir();
  std::int32_t ajoutes = 0;
  // Every shape and group made counts against it; once it is spent
  // nothing more is made and the reading stops.
  TBudget_de_lecture budget;

 private:
  struct EtatForme {
    std::string nom;
    bool remplir = false;
    bool sans_fond = false;  // fill "none": no fill at all
    bool sans_trait = false;  // stroke "none": no line, whatever the width
    std::int32_t epaisseur = 6, jointure = 1;
    std::uint32_t fond = 0, trait = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
    std::int32_t cx = 0, cy = 0, rx = 0, ry = 0;
    std::string degrade;  // fill "url(#id)"
  };

  void debut(TXmlParser& x);
  void vide(TXmlParser& x);
  void fin_de_groupe();
  void chemin(TAttrList& a);
  std::vector<std::unique_ptr<Tforme_dessin>> decodage_de_cette_ligne_svg(const std::string& d,
                                                                           const svg::Matrice& m);
  // The map of the open groups, and with an element's own "transform".
  svg::Matrice ctm() const { return ctm_.empty() ? racine_ : ctm_.back(); }
  svg::Matrice matrice_de(TAttrList& a) const {
    return ctm() * svg::decode_tranforme_pour_obtenir_une_matrice(a.Value("transform"));
  }
  // A shape read in place put under the element's map.
  void placer(TForme* f);
  Tforme_dessin* en_beziers(const std::string& d);
  void decodage_de_ce_style_svg(const std::string& texte, TForme* forme, bool& fond_vu, bool* trait_vu = nullptr);
  // The presentation of a path or a polyline: the root's style, then the
  // element's "fill", "stroke", "style" and "id" (`premiere`: the first
  // shape of the element, the one its id names).
  void habiller(Tforme_dessin* f, TAttrList& a, bool premiere);
  void Parcourir_style(const std::string& s);
  void ajouter(TForme* f);  // to the current group, else the layer
  void terminer_forme(Tforme_dessin* f);
  void Decodage_de_cette_ligne_polygoniale(const std::string& nom, const std::string& valeur, bool ferme);
  void decodage_de_cette_ligne_ligne(const std::string& n, const std::string& v);
  void decodage_de_cette_ligne_rectangulaire(const std::string& n, const std::string& v);
  void decodage_de_cette_ligne_elliptique(const std::string& n, const std::string& v);
  void decodage_de_ce_cercle(const std::string& n, const std::string& v);
  // The root's size: its width, height and viewBox give the map of its
  // user units onto the page.
  void taille_de_la_racine(TAttrList& a);
  // A fill by the gradient named `nom` ("#id" or "id"): its stops now, its
  // geometry once the shape has its box (finir_le_degrade).
  void peindre_d_un_degrade(TForme* forme, std::string nom);
  void finir_le_degrade(TForme* f);
  const std::string* attribut_du_degrade(const t_un_gradian& g, const std::string& cle) const;
  void couleurs_de_l_etat(Tforme_dessin* f);
  void ouvrir_un_degrade(TAttrList& a, bool radial);
  void decodage_de_ce_texte(const std::string& n, const std::string& v);
  void presentation(const std::string& n, const std::string& v);
  void decode_stop_style(const std::string& v, t_un_arret& stop);
  Tforme_dessin* Creer_une_ligne();
  Tforme_dessin* Creer_un_rectangle();
  Tforme_dessin* Creer_une_ellipse();
  void retenir(const std::string& id, TForme* f);
  void utiliser(TAttrList& a);

  TCalque& calque_;
  Tcollec_guide* verticaux_;
  Tcollec_guide* horizontaux_;
  std::vector<std::unique_ptr<t_un_gradian>> gradients_;
  t_un_gradian* gradient_ = nullptr;
  // The open groups, outermost first. A group is made only when it
  // receives its first shape (null until then), so that empty groups cost
  // nothing: what it needs then is kept beside it.
  struct Groupe_ouvert {
    std::string id;
    bool visible = true;
    bool en_reserve = false;  // opened inside "defs"
  };
  std::vector<tforme_groupe*> pile_;
  std::vector<Groupe_ouvert> ouverts_;  // beside pile_
  bool faire_les_groupes_ouverts();
  std::vector<bool> caches_;  // beside pile_: that group, or one around it, is not displayed
  bool dans_un_groupe_cache() const { return !caches_.empty() && caches_.back(); }
  tforme_groupe* groupe_ = nullptr;
  std::vector<svg::Matrice> ctm_;  // beside pile_: each open group's map, those around it included
  svg::Matrice matrice_;           // the map of the element being read
  svg::Matrice racine_;            // user units of the root onto the program's tenths of a millimetre
  double echelle_ = 1;             // the lengths of the root's map (stroke widths)
  struct Degrade_en_attente {
    TForme* forme = nullptr;
    const t_un_gradian* degrade = nullptr;
    svg::Matrice m;  // the element's map, for a gradient in user units
  };
  Degrade_en_attente en_attente_;
  std::vector<t_un_arret> arrets_en_attente_;  // its stops
  std::unique_ptr<Tforme_dessin> style_par_defaut_;
  bool racine_sans_fond_ = false;
  std::int32_t hauteur_page_ = 0;
  EtatForme e_;
  double r_ = 0;  // circle radius
  // Inside "defs" (depth): what is read there is kept aside for "use" and
  // never drawn for itself.
  int dans_defs_ = 0;
  std::vector<std::unique_ptr<TForme>> reserve_;
  std::set<const tforme_groupe*> groupes_en_reserve_;
  std::map<std::string, TForme*> par_id_;  // elements read, by "id"
  std::int64_t copies_ = 0;  // bytes copied by "use" so far
 public:
  bool copies_refusees_ = false;  // a "use" past the budget placed nothing
 private:
  TForme* dernier_ = nullptr;  // the last element added
  std::string texte_de_l_espace_de_noms_;  // shown, and kept for the title
  bool titre_montre_ = false;
};

void LecteurSvg::partie(TXmlParser& x) {
  if (budget.Epuise()) return;
  switch (x.CurPartType()) {
    case ptStartTag: debut(x); break;
    case ptEmptyTag: vide(x); break;
    case ptEndTag:
      if (x.CurName() == "g") fin_de_groupe();
      else if (x.CurName() == "defs" && dans_defs_ > 0) --dans_defs_;
      break;
    case ptContent:
      // The drawing's title, once, after the namespace text.
      if (x.CurName() == "title" && !titre_montre_) {
        const std::string& t = x.CurContent();
        if (t.find('#') == std::string::npos && t.find("/*") == std::string::npos &&
            t.find("*/") == std::string::npos && t.size() <= 57) {
          titre_montre_ = true;
          Unit_status::Show_string(texte_de_l_espace_de_noms_ + " \"" + t + "\"");
        }
      }
      break;
    default: break;
  }
}

void LecteurSvg::debut(TXmlParser& x) {
  TAttrList& a = *x.CurAttr();
  const std::string& nom = x.CurName();
  if (nom == "svg") {
    taille_de_la_racine(a);
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "fill" && v == "none") {
        racine_sans_fond_ = true;
      } else if (n == "style") {
        // Decoded without defaults: the shape is kept aside meanwhile.
        auto defaut = std::make_unique<Tforme_dessin>(0, 0);
        style_par_defaut_.reset();
        bool vu = false;
        decodage_de_ce_style_svg("\"" + v + "\"", defaut.get(), vu);
        en_attente_ = {};  // a gradient there fills no shape of its own
        style_par_defaut_ = std::move(defaut);
      } else if (n == "xmlns") {
        texte_de_l_espace_de_noms_ = v + " ";
        Unit_status::Show_string(texte_de_l_espace_de_noms_);
      }
    }
  } else if (nom == "g") {
    Groupe_ouvert o;
    o.en_reserve = dans_defs_ > 0;
    o.visible = !dans_un_groupe_cache();  // a group inside one not displayed
    for (int i = 0; i < a.Count(); ++i) {
      if (a.Name(i) == "id") o.id = a.Value(i);
      // A group not displayed (a hidden layer of an editor, or of our own
      // export) comes in hidden, and so does everything read inside it.
      if ((a.Name(i) == "style" && cache_par_le_style(a.Value(i))) || (a.Name(i) == "display" && a.Value(i) == "none"))
        o.visible = false;
    }
    caches_.push_back(!o.visible);
    ctm_.push_back(matrice_de(a));
    pile_.push_back(nullptr);
    ouverts_.push_back(std::move(o));
    groupe_ = nullptr;
  } else if (nom == "linearGradient" || nom == "radialGradient") {
    // Its geometry and reference are read here too: a gradient written
    // with its stops inside has them on this tag.
    ouvrir_un_degrade(a, nom == "radialGradient");
  } else if (nom == "defs") {
    ++dans_defs_;
  }
}

// The root's width and height are the page; with a viewBox they say how
// large a user unit is. Absolute units (mm, cm, in, pt, pc) give the real
// size, their user units being CSS pixels without a viewBox; a size in px
// or without a unit is read in the program's own tenths of a millimetre, as
// its own files write it, and so is a percentage (the viewBox then sets the
// size). Each axis takes its own scale only under preserveAspectRatio
// "none"; otherwise the smaller one serves both, the picture meeting its
// page. The viewBox's origin is not a shift: shapes keep their coordinates.
void LecteurSvg::taille_de_la_racine(TAttrList& a) {
  double vue[4] = {0, 0, 0, 0};
  bool avec_vue = false;
  {
    std::string t = a.Value("viewBox");
    std::replace(t.begin(), t.end(), ',', ' ');
    std::size_t i = 0;
    int k = 0;
    while (k < 4) {
      while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
      std::size_t j = i;
      while (j < t.size() && !std::isspace(static_cast<unsigned char>(t[j]))) ++j;
      if (j == i || !nombre(t.substr(i, j - i), vue[k])) break;
      ++k;
      i = j;
    }
    avec_vue = k == 4 && vue[2] > 0 && vue[3] > 0;
  }
  // Tenths of a millimetre per user unit along one axis (0: the size says
  // nothing), and the page's length in tenths.
  auto axe = [&](const std::string& texte, double cote_de_la_vue, double& page) {
    double l = 0;
    std::string unite;
    if (!longueur_svg(texte, l, unite) || l <= 0) return 0.0;
    const double mm = millimetres_de(unite);
    if (unite == "%") {
      if (!avec_vue) return 0.0;
      page = cote_de_la_vue;
      return 1.0;
    }
    if (mm == 0 && !unite.empty() && unite != "px") return 0.0;  // em, ex: no size known
    page = mm > 0 ? l * mm * 10 : l;
    const double unites = avec_vue ? cote_de_la_vue : mm > 0 ? l * mm * 96 / 25.4 : l;
    return page / unites;
  };
  double largeur = -1, hauteur = -1;
  double sx = axe(a.Value("width"), vue[2], largeur), sy = axe(a.Value("height"), vue[3], hauteur);
  if (largeur >= 0) largeur_page_partagee = Twips_bornes(largeur * kTwips);
  if (hauteur >= 0) {
    hauteur_page_ = Twips_bornes(hauteur * kTwips);
    hauteur_page_partagee = hauteur_page_;
  }
  if (sx == 0) sx = sy;
  if (sy == 0) sy = sx;
  if (sx == 0) return;  // nothing sized: user units are tenths
  if (a.Value("preserveAspectRatio").rfind("none", 0) != 0) sx = sy = std::min(sx, sy);
  racine_ = svg::Matrice{sx, 0, 0, sy, 0, 0};
  echelle_ = std::sqrt(sx * sy);
}

void LecteurSvg::ouvrir_un_degrade(TAttrList& a, bool radial) {
  gradients_.push_back(std::make_unique<t_un_gradian>());
  gradient_ = gradients_.back().get();
  gradient_->radial = radial;
  for (int i = 0; i < a.Count(); ++i) {
    const std::string &n = a.Name(i), &v = a.Value(i);
    if (n == "id") gradient_->nom = v;
    else if (n == "xlink:href" || n == "href") gradient_->xlink = v;
    else gradient_->attributs[n] = v;
  }
}

// What a gradient says of `cle`, or what the gradients it refers to say
// (a chain of references, cut where it loops).
const std::string* LecteurSvg::attribut_du_degrade(const t_un_gradian& g, const std::string& cle) const {
  const t_un_gradian* d = &g;
  for (int pas = 0; d && pas < 16; ++pas) {
    if (const auto it = d->attributs.find(cle); it != d->attributs.end()) return &it->second;
    const t_un_gradian* suivant = nullptr;
    for (const auto& autre : gradients_)
      if (!d->xlink.empty() && "#" + autre->nom == d->xlink) suivant = autre.get();
    d = suivant;
  }
  return nullptr;
}

void LecteurSvg::peindre_d_un_degrade(TForme* forme, std::string nom) {
  if (!forme) return;
  if (!nom.empty() && nom[0] == '#') nom.erase(0, 1);
  const t_un_gradian* g = nullptr;
  for (const auto& d : gradients_)
    if (d->nom == nom) {
      g = d.get();
      break;
    }
  if (!g) return;
  // Its own stops, else those of the gradient it refers to.
  const t_un_gradian* source = g;
  for (int pas = 0; source && source->stops.empty() && !source->xlink.empty() && pas < 16; ++pas) {
    const t_un_gradian* suivant = nullptr;
    for (const auto& d : gradients_)
      if ("#" + d->nom == source->xlink) suivant = d.get();
    source = suivant;
  }
  if (!source || source->stops.empty()) return;
  forme->degrader.degrader = g->radial ? degra_circulaire : degra_deux_point;
  forme->col_degra = std::make_unique<T_Col_point_couleur>();
  // A radial gradient's stops are placed once its circle is known.
  if (!g->radial) {
    for (const t_un_arret& s : source->stops)
      forme->col_degra->insert(new T_index_color(s.pos, s.color, s.transparent, true));
    if (source->stops.size() == 1) {
      const t_un_arret& s = source->stops.front();
      forme->col_degra->insert(new T_index_color(s.pos == 0 ? 1000 : 0, s.color, s.transparent, true));
    }
  }
  en_attente_ = {forme, g, matrice_};
  arrets_en_attente_ = source->stops;
}

// The gradient's geometry on the shape read, now that it has its box: a
// linear one's two ends, a radial one's centre (percentages of the box)
// and its stops placed along the program's radius, which runs from the
// box's longer side (position 0) to the centre (1000). The focus is not
// kept: the program's circles have none of their own.
void LecteurSvg::finir_le_degrade(TForme* f) {
  if (!f || en_attente_.forme != f) return;
  const t_un_gradian& g = *en_attente_.degrade;
  const svg::Matrice m = en_attente_.m;
  en_attente_ = {};
  const std::string* unites = attribut_du_degrade(g, "gradientUnits");
  const bool utilisateur = unites && *unites == "userSpaceOnUse";
  const std::string* t = attribut_du_degrade(g, "gradientTransform");
  const svg::Matrice gt = svg::decode_tranforme_pour_obtenir_une_matrice(t ? *t : "");
  const double gauche = f->rect.left, haut = f->rect.top;
  const double w = double(f->rect.right) - f->rect.left, h = double(f->rect.bottom) - f->rect.top;
  auto valeur = [&](const char* cle, double defaut) {
    const std::string* v = attribut_du_degrade(g, cle);
    double x = 0;
    std::string unite;
    if (!v || !longueur_svg(*v, x, unite)) return defaut;
    return unite == "%" ? x / 100 : x;
  };
  // A point of the gradient in twips of the drawing.
  auto point = [&](double x, double y, double& px, double& py) {
    gt.appliquer(x, y);
    if (utilisateur) {
      m.appliquer(x, y);
      px = x * kTwips;
      py = y * kTwips;
    } else {
      px = gauche + x * w;
      py = haut + y * h;
    }
  };
  // Without a value, user space takes the box's own ends.
  auto defaut = [&](double de_la_boite, double de_la_boite_en_unites) {
    return utilisateur ? de_la_boite_en_unites : de_la_boite;
  };
  if (!g.radial) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The box in user units, for the ends a user-space gradient leaves out.
    double ux = gauche / kTwips, uy = haut / kTwips, ux2 = (gauche + w) / kTwips;
    if (utilisateur && m.translation_seule()) {
      ux -= m.e;
      uy -= m.f;
      ux2 -= m.e;
    }
    point(valeur("x1", defaut(0, ux)), valeur("y1", defaut(0, uy)), x1, y1);
    point(valeur("x2", defaut(1, ux2)), valeur("y2", defaut(0, uy)), x2, y2);
    f->degrader.x1 = Twips_bornes(x1);
    f->degrader.y1 = Twips_bornes(y1);
    f->degrader.x2 = Twips_bornes(x2);
    f->degrader.y2 = Twips_bornes(y2);
    return;
  }
  double cx = 0, cy = 0;
  const double ucx = (gauche + w / 2) / kTwips, ucy = (haut + h / 2) / kTwips;
  point(valeur("cx", defaut(0.5, ucx)), valeur("cy", defaut(0.5, ucy)), cx, cy);
  const double r = valeur("r", defaut(0.5, std::max(w, h) / 2 / kTwips));
  const double etirement = std::sqrt(std::fabs(gt.a * gt.d - gt.b * gt.c));
  const double rayon = utilisateur ? r * etirement * std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) * kTwips
                                   : r * etirement * (w + h) / 2;
  f->degrader.centrex = w > 0 ? Twips_bornes((cx - gauche) * 100 / w) : 50;
  f->degrader.centrey = h > 0 ? Twips_bornes((cy - haut) * 100 / h) : 50;
  const double R = std::max(w, h);
  if (!f->col_degra || R <= 0) return;
  // Each stop at its distance from the centre, the farthest first.
  struct Arret {
    double p;
    t_un_arret s;
  };
  std::vector<Arret> arrets;
  for (auto it = arrets_en_attente_.rbegin(); it != arrets_en_attente_.rend(); ++it)
    arrets.push_back({1000 * (1 - it->pos / 1000.0 * rayon / R), *it});
  auto melange = [](const t_un_arret& a, const t_un_arret& b, double t) {
    t_un_arret m = a;
    m.color = IN_Between_longint_RGB(a.color, b.color, t, 1);
    m.transparent = IN_Between(a.transparent, b.transparent, t, 1);
    return m;
  };
  // Beyond the program's radius nothing shows: the stops there give way
  // to the colour at its edge.
  std::vector<Arret> places;
  for (std::size_t i = 0; i < arrets.size(); ++i) {
    if (arrets[i].p >= 0) {
      if (places.empty() && i > 0 && arrets[i].p > 0) {
        const Arret& a = arrets[i - 1];
        places.push_back({0, melange(a.s, arrets[i].s, (0 - a.p) / (arrets[i].p - a.p))});
      }
      places.push_back(arrets[i]);
    }
  }
  if (places.empty()) places.push_back({0, arrets.back().s});
  // Past the gradient's own circle, its last colour; inside its first stop, its first.
  if (places.front().p > 0) places.insert(places.begin(), {0, places.front().s});
  if (places.back().p < 1000) places.push_back({1000, places.back().s});
  for (const Arret& a : places)
    f->col_degra->insert(new T_index_color(std::clamp(Twips_bornes(a.p), 0, 1000), a.s.color, a.s.transparent, true));
}

// The colours and width an element's attributes and style gave, its
// gradient among them.
void LecteurSvg::couleurs_de_l_etat(Tforme_dessin* f) {
  f->brush1.lbColor = e_.fond;
  f->couleur_pinceau = e_.trait;
  f->epaisseur = f->epaisseur_went = e_.sans_trait ? 0 : e_.epaisseur;
  f->pen_terminated_style = std::uint8_t(e_.jointure);
  if (e_.sans_fond) f->avec_remplissage = false;
  else if (e_.remplir) f->avec_remplissage = true;
  if (!e_.degrade.empty() && !e_.sans_fond) peindre_d_un_degrade(f, e_.degrade);
}

void LecteurSvg::fin_de_groupe() {
  if (pile_.empty()) return;
  pile_.pop_back();
  ouverts_.pop_back();
  if (!ctm_.empty()) ctm_.pop_back();
  if (!caches_.empty()) caches_.pop_back();
  groupe_ = pile_.empty() ? nullptr : pile_.back();
}

// The open groups not made yet, outermost first, each in the layer (or
// kept aside inside "defs") as it was opened; false when the budget
// refuses one.
bool LecteurSvg::faire_les_groupes_ouverts() {
  for (std::size_t i = 0; i < pile_.size(); ++i) {
    if (pile_[i]) continue;
    if (!budget.Payer_une_forme()) return false;
    const Groupe_ouvert& o = ouverts_[i];
    auto* g = new tforme_groupe(-1, -1, -1, -1);
    if (o.en_reserve) {
      reserve_.emplace_back(g);
      groupes_en_reserve_.insert(g);
    } else {
      calque_.metalist::insert(g);
    }
    g->visible = o.visible;
    if (!o.id.empty()) {
      decodage_du_name_id(g, o.id, 32);
      retenir(o.id, g);
    }
    pile_[i] = g;
  }
  groupe_ = pile_.empty() ? nullptr : pile_.back();
  return true;
}

// The nodes of a shape, those of a group's members included.
std::int64_t noeuds_de(const TForme* f) {
  if (!f) return 0;
  std::int64_t n = 0;
  if (const auto* d = dynamic_cast<const Tforme_dessin*>(f); d && d->elements) n += d->elements->count();
  if (const auto* g = dynamic_cast<const tforme_groupe*>(f); g && g->groupe)
    for (std::int32_t i = 0; i < g->groupe->count(); ++i)
      n += kNoeuds_d_une_forme_faite + noeuds_de(dynamic_cast<const TForme*>(g->groupe->at(i)));
  return n;
}

void LecteurSvg::ajouter(TForme* f) {
  // Past the budget the shape is not made: the reading stops there.
  if (!budget.Payer_une_forme(noeuds_de(f)) || !faire_les_groupes_ouverts()) {
    dernier_ = nullptr;
    for (auto it = par_id_.begin(); it != par_id_.end();)
      it = it->second == f ? par_id_.erase(it) : std::next(it);
    delete f;
    return;
  }
  if (dans_un_groupe_cache()) f->visible = false;
  dernier_ = f;
  const bool groupe_en_reserve = groupe_ && groupes_en_reserve_.count(groupe_) > 0;
  if (dans_defs_ > 0 && !groupe_en_reserve) {
    reserve_.emplace_back(f);  // a definition, drawn only where "use" places it
    return;
  }
  if (groupe_ && groupe_->groupe) {
    groupe_->groupe->insert(f);
    groupe_->calcul();
  } else {
    calque_.metalist::insert(f);
  }
  if (!groupe_en_reserve) ++ajoutes;
}

void LecteurSvg::Parcourir_style(const std::string& s) {
  // Declarations "key: value" separated by ";", blanks around either
  // allowed; the last one of a key wins, as in CSS.
  auto sans_blancs = [](std::string t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.erase(0, 1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
    return t;
  };
  std::size_t debut = 0;
  while (debut <= s.size()) {
    std::size_t fin = s.find(';', debut);
    if (fin == std::string::npos) fin = s.size();
    const std::string declaration = s.substr(debut, fin - debut);
    debut = fin + 1;
    const auto deux_points = declaration.find(':');
    if (deux_points == std::string::npos) continue;
    const std::string cle = sans_blancs(declaration.substr(0, deux_points));
    const std::string valeur = sans_blancs(declaration.substr(deux_points + 1));
    if (cle == "stroke-linejoin") {
      if (valeur == "miter") e_.jointure = 0;
      else if (valeur == "round") e_.jointure = 1;
      else if (valeur == "bevel") e_.jointure = 2;
    } else if (cle == "stroke-width") {
      double v = 0;
      if (nombre(valeur, v) && v >= 0) e_.epaisseur = v > 0 ? std::max(1, Twips_bornes(v * echelle_ * kTwips)) : 0;
    } else if (cle == "stroke" || cle == "fill") {
      presentation(cle, valeur);
    }
  }
}

void LecteurSvg::decodage_de_ce_style_svg(const std::string& texte, TForme* forme, bool& fond_vu, bool* trait_vu) {
  std::uint32_t trait = 0, fond = 0;
  std::int32_t largeur = 6, transparence = 255;
  if (style_par_defaut_) {
    trait = style_par_defaut_->couleur_pinceau;
    fond = style_par_defaut_->brush1.lbColor;
    largeur = style_par_defaut_->epaisseur;
    transparence = style_par_defaut_->Get_transparent();
  }
  bool sans_fond = false, fond_donne = false;
  std::uint32_t cc = 0;
  auto entree = [&](const std::string& cle, const std::string& valeur) {
    // A reference first: "url(#ab)" is also six characters long.
    if (cle == "fill" && valeur.rfind("url", 0) == 0) {
      if (!forme) return;
      const auto a = valeur.find('('), b = valeur.find(')');
      peindre_d_un_degrade(forme, a == std::string::npos ? "" : valeur.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
    } else if (cle == "fill" && valeur == "none") {
      sans_fond = true;
    } else if (cle == "fill" && couleur_de_style(valeur, cc)) {
      fond_vu = fond_donne = true;
      fond = cc;
    } else if (cle == "stroke" && valeur == "none") {
      largeur = 0;
    } else if (cle == "stroke" && couleur_de_style(valeur, cc)) {
      trait = cc;
      if (trait_vu) *trait_vu = true;
    } else if (cle == "stroke-width") {
      // User units as every other length: a line thinner than a twip
      // stays a line (a hairline), as rsvg-convert still draws it.
      std::string n;
      for (const char c : valeur)
        if (chiffre(c) || c == '.') n += c;
      const double w = nombre_ou_zero(n);
      largeur = w > 0 ? std::max(1, Twips_bornes(w * echelle_ * kTwips)) : 0;
    } else if (cle == "opacity") {
      transparence = std::clamp(Twips_bornes(nombre_ou_zero(valeur) * 255), 0, 255);
    }
  };
  bool dans_valeur = false;
  std::string cle, valeur;
  for (const char c : texte) {
    if (!dans_valeur) {
      if (c == '"') {
        cle.clear();
      } else if (std::islower(static_cast<unsigned char>(c)) || c == '-') {
        cle += c;
      } else if (c == ':') {
        dans_valeur = true;
        valeur.clear();
      }
    } else if (c == ';' || c == '"') {
      entree(cle, valeur);
      dans_valeur = false;
      cle.clear();
    } else if (c == '(' || c == ')' || c == '.' || c == ',' || c == '%' || c == '-' || c == '_' || c == '#' ||
               std::isalnum(static_cast<unsigned char>(c))) {
      valeur += c;
    } else if (c == ' ' && !valeur.empty() && valeur.find('(') != std::string::npos) {
      valeur += c;  // "rgb(10% 20% 30%)"
    }
  }
  if (!forme) return;
  if (sans_fond) forme->avec_remplissage = false;
  else if (fond_donne) forme->avec_remplissage = true;
  forme->epaisseur = forme->epaisseur_went = largeur;
  forme->couleur_pinceau = trait;
  forme->brush1.lbColor = fond;
  forme->Set_transparent(std::uint8_t(transparence));
}

std::vector<std::unique_ptr<Tforme_dessin>> LecteurSvg::decodage_de_cette_ligne_svg(const std::string& d,
                                                                                     const svg::Matrice& m) {
  // A path past what is left of the budget is cut there: the budget,
  // charged with it as it is added, then stops the reading.
  return svg::Lire_les_donnees_de_chemin(d, m, budget.Plafond() - budget.Depense());
}

void LecteurSvg::placer(TForme* f) {
  if (!f) return;
  const svg::Matrice identite;
  if (matrice_.translation_seule() && matrice_.e == identite.e && matrice_.f == identite.f) return;
  svg::Transformer_la_forme(f, matrice_);
}

// An ellipse or a circle under a map that is more than a translation: its
// quarter arcs would not follow the map, Béziers do.
Tforme_dessin* LecteurSvg::en_beziers(const std::string& d) {
  auto formes = svg::Lire_les_donnees_de_chemin(d, matrice_);
  return formes.empty() ? nullptr : formes.front().release();
}

void LecteurSvg::habiller(Tforme_dessin* f, TAttrList& a, bool premiere) {
  if (style_par_defaut_) {
    f->epaisseur = style_par_defaut_->epaisseur;
    f->epaisseur_went = style_par_defaut_->epaisseur_went;
    f->brush1.lbColor = style_par_defaut_->brush1.lbColor;
    f->couleur_pinceau = style_par_defaut_->couleur_pinceau;
    f->Set_transparent(std::uint8_t(style_par_defaut_->Get_transparent()));
  }
  bool fond_vu = false, trait_vu = false, sans_fond = false;
  for (int i = 0; i < a.Count(); ++i) {
    const std::string &n = a.Name(i), &v = a.Value(i);
    if (n == "fill" && v.rfind("url", 0) == 0) {
      // A gradient named by the attribute, as by the style.
      bool vu = false;
      const std::int32_t epaisseur = f->epaisseur;
      const std::uint32_t trait = f->couleur_pinceau;
      decodage_de_ce_style_svg("\"fill:" + v + "\"", f, vu);
      f->epaisseur = f->epaisseur_went = epaisseur;
      f->couleur_pinceau = trait;
      f->avec_remplissage = true;
      fond_vu = true;
    } else if (n == "fill") {
      fond_vu = true;
      sans_fond = v == "none";
      decode_fill_instruction(v, f);
    } else if (n == "style") {
      bool vu = false;
      decodage_de_ce_style_svg("\"" + v + "\"", f, vu, &trait_vu);
      if (vu) fond_vu = true;
      if (v.find("fill:none") != std::string::npos) sans_fond = true;
    } else if (n == "id") {
      decodage_du_name_id(f, v, 32);
      // A "use" of a path cut into several shapes places its first one.
      if (premiere) retenir(v, f);
    } else if (n == "stroke" && v == "none") {
      f->epaisseur = f->epaisseur_went = 0;
    } else if (n == "stroke") {
      std::uint32_t c = 0;
      if (decode_couleur_svg(v, c)) {
        f->couleur_pinceau = c;
        trait_vu = true;
      }
    } else if (n == "stroke-width") {
      const double w = nombre_ou_zero(v);
      f->epaisseur = f->epaisseur_went = w > 0 ? std::max(1, Twips_bornes(w * echelle_ * kTwips)) : 0;
    }
  }
  if (!fond_vu && racine_sans_fond_) f->ouvrir_dessin(0);
  // An open contour with a fill is filled as if closed, and without a
  // stroke of its own it has none: SVG strokes only what asks for it.
  if (fond_vu && !sans_fond && !f->is_fermer() && f->elements->count() > 1) {
    Add_poly(f);
    f->avec_remplissage = true;
    if (!trait_vu) f->epaisseur = f->epaisseur_went = 0;
  }
}

void LecteurSvg::chemin(TAttrList& a) {
  auto formes = decodage_de_cette_ligne_svg(a.Value("d"), matrice_de(a));
  bool premiere = true;
  for (auto& piece : formes) {
    Tforme_dessin* f = piece.release();
    habiller(f, a, premiere);
    f->calcul();
    finir_le_degrade(f);
    ajouter(f);
    premiere = false;
  }
}

void LecteurSvg::Decodage_de_cette_ligne_polygoniale(const std::string& nom, const std::string& points, bool ferme) {
  if (nom != "points") return;
  std::string X, Y;
  bool lire_x = true, premier = true;
  // Past what is left of the budget the points are not read: the budget,
  // charged with the shape as it is added, then stops the reading.
  const std::int64_t reste = budget.Plafond() - budget.Depense();
  std::int64_t n = 0;
  auto paire = [&] {
    double x = 0, y = 0;
    if (n <= reste && nombre(X, x) && nombre(Y, y)) {
      ++n;
      if (premier) calque_.Ds_Start_path(x * kTwips, y * kTwips);
      else calque_.Ds_Add_relative_ligne(x * kTwips, y * kTwips);
      premier = false;
    }
    X.clear();
    Y.clear();
    lire_x = true;
  };
  for (const char c : points) {
    if (chiffre(c) || c == '-' || c == '.' || c == 'e' || c == 'E') {
      (lire_x ? X : Y) += c;
    } else if (c == ' ' || c == ',' || c == '\n' || c == '\t' || c == '\r') {
      if (lire_x && !X.empty()) lire_x = false;
      else if (!lire_x && !Y.empty()) paire();
    }
  }
  if (!lire_x && !Y.empty()) paire();
  if (premier) return;
  if (ferme) calque_.Ds_Close_path();
  Tforme_dessin* f = calque_.Ds_chemin();
  if (f) {
    // The stroke of an SVG shape without a style, as a path's.
    f->couleur_pinceau = 0;
    f->epaisseur = f->epaisseur_went = 6;
  }
  calque_.Ds_Add_ce_chemin();
  if (f && calque_.count() > 0 && calque_.at(calque_.count() - 1) == f) {
    // Added to the layer: it goes where every other shape goes.
    calque_.list->Extract(f);
    placer(f);
    f->calcul();
    ajouter(f);
  }
}

void LecteurSvg::decodage_de_cette_ligne_ligne(const std::string& n, const std::string& v) {
  if (n == "id") e_.nom = v;
  else if (n == "style") Parcourir_style(v);
  else if (n == "x1") e_.x1 = entier_twips(v);
  else if (n == "y1") e_.y1 = entier_twips(v);
  else if (n == "x2") e_.x2 = entier_twips(v);
  else if (n == "y2") e_.y2 = entier_twips(v);
  else presentation(n, v);
}

void LecteurSvg::decodage_de_cette_ligne_rectangulaire(const std::string& n, const std::string& v) {
  if (n == "id") e_.nom = v;
  else if (n == "style") Parcourir_style(v);
  else if (n == "x") e_.x = entier_twips(v);
  else if (n == "y") e_.y = entier_twips(v);
  else if (n == "width") e_.largeur = entier_twips(v);
  else if (n == "height") e_.hauteur = entier_twips(v);
  else presentation(n, v);
}

void LecteurSvg::decodage_de_cette_ligne_elliptique(const std::string& n, const std::string& v) {
  if (n == "id") e_.nom = v;
  else if (n == "style") Parcourir_style(v);
  else if (n == "cx") e_.cx = entier_twips(v);
  else if (n == "cy") e_.cy = entier_twips(v);
  else if (n == "rx") e_.rx = entier_twips(v);
  else if (n == "ry") e_.ry = entier_twips(v);
  else presentation(n, v);
}

void LecteurSvg::decodage_de_ce_cercle(const std::string& n, const std::string& v) {
  if (n == "cx") e_.cx = entier_twips(v);
  else if (n == "cy") e_.cy = entier_twips(v);
  else if (n == "r") r_ = nombre_ou_zero(v) * kTwips;
  else if (n == "id") e_.nom = v;
  else if (n == "style") Parcourir_style(v);
  else presentation(n, v);
}

// Texts are not imported: the element's attributes are read and nothing
// is made.
void LecteurSvg::decodage_de_ce_texte(const std::string&, const std::string&) {}

// The presentation attributes "fill" and "stroke" of the shape elements,
// read as their style entries would be.
void LecteurSvg::presentation(const std::string& n, const std::string& v) {
  std::uint32_t c = 0;
  if (n == "fill") {
    if (v == "none") {
      e_.sans_fond = true;
    } else if (v.rfind("url(", 0) == 0) {
      const auto f = v.find(')');
      e_.degrade = v.substr(4, f == std::string::npos ? std::string::npos : f - 4);
      e_.remplir = true;
    } else if (decode_couleur_svg(v, c)) {
      e_.fond = c;
      e_.remplir = true;
    }
  } else if (n == "stroke" && v == "none") {
    e_.sans_trait = true;  // as a path's: the file asks for no line
  } else if (n == "stroke" && decode_couleur_svg(v, c)) {
    e_.trait = c;
  }
}

void LecteurSvg::terminer_forme(Tforme_dessin* f) {
  couleurs_de_l_etat(f);
  placer(f);
  f->calcul();
  finir_le_degrade(f);
  decodage_du_name_id(f, e_.nom, 30);
  retenir(e_.nom, f);
  ajouter(f);
}

Tforme_dessin* LecteurSvg::Creer_une_ligne() {
  auto* f = new Tforme_dessin(e_.x1, e_.y1);
  f->elements->insert(new ligneNode(e_.x2 - e_.x1, e_.y2 - e_.y1));
  return f;
}

Tforme_dessin* LecteurSvg::Creer_un_rectangle() {
  auto* f = new Tforme_dessin(e_.x, e_.y);
  f->elements->insert(new ligneNode(e_.largeur, 0));
  f->elements->insert(new ligneNode(e_.largeur, e_.hauteur));
  f->elements->insert(new ligneNode(0, e_.hauteur));
  f->elements->insert(new ligneNode(0, 0));
  if (e_.remplir) Add_poly(f);
  return f;
}

Tforme_dessin* LecteurSvg::Creer_une_ellipse() {
  if (!matrice_.translation_seule()) {
    // Built where the map takes it: placer() has nothing left to do.
    const double cx = e_.cx / kTwips, cy = e_.cy / kTwips, rx = e_.rx / kTwips, ry = e_.ry / kTwips;
    Tforme_dessin* f = en_beziers(ellipse_en_chemin(cx, cy, rx, ry));
    if (f && !e_.remplir && f->elements->count() > 0 && dynamic_cast<polyNode*>(f->elements->at(f->elements->count() - 1)))
      f->elements->atfree(f->elements->count() - 1);
    matrice_ = svg::Matrice{};
    if (f) return f;
  }
  auto* f = new Tforme_dessin(e_.cx, e_.cy - e_.ry);
  f->elements->insert(new QuarteNode(e_.rx, e_.ry));
  f->elements->insert(new QuarteNode(0, 2 * e_.ry));
  f->elements->insert(new QuarteNode(-e_.rx, e_.ry));
  f->elements->insert(new QuarteNode(0, 0));
  if (e_.remplir) Add_poly(f);
  return f;
}

void LecteurSvg::decode_stop_style(const std::string& v, t_un_arret& stop) {
  // "stop-color" and "stop-opacity" entries, each ended by ";".
  std::size_t p = 0;
  while (p < v.size()) {
    std::size_t q = v.find(';', p);
    if (q == std::string::npos) q = v.size();
    const std::string entree = v.substr(p, q - p);
    const auto deux = entree.find(':');
    if (deux != std::string::npos) {
      std::string cle, val;
      for (const char c : entree.substr(0, deux))
        if (c != ' ') cle += c;
      for (const char c : entree.substr(deux + 1))
        if (c != ' ') val += c;
      std::uint32_t couleur = 0;
      if (cle == "stop-color") {
        if (decode_couleur_svg(val, couleur)) stop.color = couleur;
      } else if (cle == "stop-opacity") {
        stop.transparent = std::clamp(Twips_bornes(nombre_ou_zero(val) * 255), 0, 255);
      }
    }
    p = q + 1;
  }
}

void LecteurSvg::vide(TXmlParser& x) {
  TAttrList& a = *x.CurAttr();
  const std::string& nom = x.CurName();
  matrice_ = matrice_de(a);
  if (nom == "linearGradient" || nom == "radialGradient") {
    ouvrir_un_degrade(a, nom == "radialGradient");
  } else if (nom == "stop") {
    t_un_arret stop;
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      std::uint32_t c = 0;
      if (n == "offset") stop.pos = std::clamp(Twips_bornes(nombre_ou_zero(v) * 1000), 0, 1000);
      else if (n == "style") decode_stop_style(v, stop);
      else if (n == "stop-color" && decode_couleur_svg(v, c)) stop.color = c;  // the attribute form
      else if (n == "stop-opacity") stop.transparent = std::clamp(Twips_bornes(nombre_ou_zero(v) * 255), 0, 255);
    }
    if (gradient_) gradient_->stops.push_back(stop);
  } else if (nom == "sodipodi:guide") {
    int orientation = 0;  // 1 horizontal, 2 vertical
    bool position = false, fait = false;
    double px = 0, py = 0;
    for (int i = 0; i < a.Count() && !fait; ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "orientation") orientation = v == "0,1" ? 1 : v == "1,0" ? 2 : 0;
      else if (n == "position") position = decode_position(v, px, py);
      if (position && orientation != 0) {
        fait = true;
        if (orientation == 1 && horizontaux_)
          horizontaux_->Insert_guide(
              new T_Guide_couleur(hauteur_page_ - Twips_bornes(py * racine_.d * kTwips), 0xFF0000, true), true);
        else if (orientation == 2 && verticaux_)
          verticaux_->Insert_guide(new T_Guide_couleur(Twips_bornes(px * racine_.a * kTwips), 0xFF0000, true), true);
      }
    }
  } else if (nom == "line") {
    e_ = EtatForme{};
    for (int i = 0; i < a.Count(); ++i) decodage_de_cette_ligne_ligne(a.Name(i), a.Value(i));
    terminer_forme(Creer_une_ligne());
  } else if (nom == "rect") {
    e_ = EtatForme{};
    for (int i = 0; i < a.Count(); ++i) decodage_de_cette_ligne_rectangulaire(a.Name(i), a.Value(i));
    terminer_forme(Creer_un_rectangle());
  } else if (nom == "ellipse") {
    e_ = EtatForme{};
    for (int i = 0; i < a.Count(); ++i) decodage_de_cette_ligne_elliptique(a.Name(i), a.Value(i));
    terminer_forme(Creer_une_ellipse());
  } else if (nom == "circle") {
    // The centre of a circle without one is the previous circle's; its
    // colours are its own, read as a rectangle's.
    const std::int32_t cx = e_.cx, cy = e_.cy;
    e_ = EtatForme{};
    e_.cx = cx;
    e_.cy = cy;
    for (int i = 0; i < a.Count(); ++i) decodage_de_ce_cercle(a.Name(i), a.Value(i));
    if (!matrice_.translation_seule()) {
      if (Tforme_dessin* f = en_beziers(ellipse_en_chemin(e_.cx / kTwips, e_.cy / kTwips, r_ / kTwips, r_ / kTwips))) {
        couleurs_de_l_etat(f);
        f->calcul();
        finir_le_degrade(f);
        decodage_du_name_id(f, e_.nom, 30);
        retenir(e_.nom, f);
        ajouter(f);
      }
      return;
    }
    calque_.Ds_Start_path(e_.cx, e_.cy);
    calque_.Ds_Add_cercle_elem(r_);
    Tforme_dessin* f = calque_.Ds_chemin();
    calque_.Ds_Add_ce_chemin();
    if (f && calque_.count() > 0 && calque_.at(calque_.count() - 1) == f) {
      calque_.list->Extract(f);
      if (e_.remplir && !f->is_fermer()) Add_poly(f);
      couleurs_de_l_etat(f);
      placer(f);
      f->calcul();
      finir_le_degrade(f);
      decodage_du_name_id(f, e_.nom, 30);
      retenir(e_.nom, f);
      ajouter(f);
    }
  } else if (nom == "text") {
    for (int i = 0; i < a.Count(); ++i) decodage_de_ce_texte(a.Name(i), a.Value(i));
  } else if (nom == "polygon" || nom == "polyline") {
    dernier_ = nullptr;
    for (int i = 0; i < a.Count(); ++i) Decodage_de_cette_ligne_polygoniale(a.Name(i), a.Value(i), nom == "polygon");
    // Its colours and width as a path's.
    if (auto* f = dynamic_cast<Tforme_dessin*>(dernier_)) {
      habiller(f, a, true);
      f->calcul();
      finir_le_degrade(f);
      if (groupe_) groupe_->calcul();
    }
    if (dernier_) retenir(a.Value("id"), dernier_);
  } else if (nom == "path") {
    chemin(a);
  } else if (nom == "use") {
    utiliser(a);
  }
}

// The bytes a copy of a shape takes, near enough: each shape it holds
// (itself, a group's members, theirs) and their nodes, each node drawn in
// a point array too.
std::int64_t octets_de(const TForme* f) {
  if (!f) return 0;
  std::int64_t n = std::int64_t(sizeof(Tforme_dessin));
  if (const auto* d = dynamic_cast<const Tforme_dessin*>(f); d && d->elements) n += 96 * std::int64_t(d->elements->count());
  if (const auto* g = dynamic_cast<const tforme_groupe*>(f); g && g->groupe)
    for (std::int32_t i = 0; i < g->groupe->count(); ++i) n += octets_de(dynamic_cast<const TForme*>(g->groupe->at(i)));
  return n;
}

// An element kept by its "id" for the "use" elements that place it again.
void LecteurSvg::retenir(const std::string& id, TForme* f) {
  if (!id.empty() && f) par_id_[id] = f;
}

// "use": a copy of the element named by its reference, moved by its x and
// y and by its own translation, in the current group or the layer. A
// reference to nothing read (a text, an element defined later) places
// nothing.
void LecteurSvg::utiliser(TAttrList& a) {
  std::string ref, id;
  double dx = 0, dy = 0;  // user units
  for (int i = 0; i < a.Count(); ++i) {
    const std::string &n = a.Name(i), &v = a.Value(i);
    if (n == "id") id = v;
    else if ((n == "xlink:href" || n == "href") && !v.empty() && v[0] == '#') ref = v.substr(1);
    else if (n == "x") dx += decode_value(v) / kTwips;
    else if (n == "y") dy += decode_value(v) / kTwips;
  }
  // The use's own map, then its x and y.
  const svg::Matrice m = matrice_ * svg::Matrice{1, 0, 0, 1, dx, dy};
  const auto it = par_id_.find(ref);
  if (it == par_id_.end()) return;
  // A group still open holds this "use": SVG forbids such a cycle, and
  // copying it into itself would grow without end.
  for (const tforme_groupe* g : pile_)
    if (g == it->second) return;
  // Copies of copies multiply: the bytes copied in all are held to an
  // eighth of the budget of a reading (their drawing takes as much again),
  // so that a file built to explode stays small.
  const std::int64_t taille = octets_de(it->second);
  if (copies_ + taille > kBudget_d_une_lecture / 8) {
    copies_refusees_ = true;
    return;
  }
  copies_ += taille;
  auto* copie = dynamic_cast<TForme*>(it->second->Clone());
  if (!copie) return;
  svg::Transformer_la_forme(copie, m);
  copie->calcul();
  ajouter(copie);
  retenir(id, copie);  // a "use" can itself be used
}

void LecteurSvg::finir() {
  // Groups that received nothing do not stay.
  for (std::int32_t i = calque_.count() - 1; i >= 0; --i)
    if (auto* g = dynamic_cast<tforme_groupe*>(calque_.at(i)); g && g->groupe && g->groupe->count() == 0)
      calque_.atfree(i);
}

}  // namespace

namespace {

TResultat_import lire_svg(const std::string& document, const std::string& fichier, TCalque& calque,
                          Tcollec_guide* verticaux, Tcollec_guide* horizontaux) {
  TResultat_import r;
  // A ".svgz" is the document deflated by gzip: it is inflated as it is
  // parsed, never whole, and within the budget of a reading. Plain or
  // inflated, the document is parsed once, each part read as the parse
  // hands it out, no parsed tree kept: a document costs its shapes.
  const bool compresse = Est_un_flux_gzip(document);
  const std::string refus_du_depliage =
      "SVG compressé illisible, ou de plus de " + std::to_string(kDocument_deplie_max >> 20) + " Mio une fois décompressé";
  // A first inflation, which keeps and parses nothing, tells a damaged
  // stream or a bomb at the cost of inflating alone (a few tenths of a
  // second for the whole 128 Mio), before any parsing.
  if (compresse && !Decompresser_un_flux(
                       document, [](std::string_view) { return true; }, std::size_t(kDocument_deplie_max))) {
    r.message = Message_rien_trouve(fichier, refus_du_depliage);
    return r;
  }
  const std::int32_t avant = calque.count();
  const std::int32_t verticaux_avant = verticaux ? verticaux->count() : 0;
  const std::int32_t horizontaux_avant = horizontaux ? horizontaux->count() : 0;
  const std::int32_t guides = verticaux_avant + horizontaux_avant;
  const std::int64_t debut = maintenant_ms();
  Unit_status::Show_the_File_size(std::int32_t(std::min<std::size_t>(document.size(), INT32_MAX)), false, 3200);
  const Sans_le_degrade_courant sans_le_degrade_courant;
  LecteurSvg l(calque, verticaux, horizontaux);
  // The pieces stop once the budget is spent: what follows would make
  // nothing.
  bool deplie = true;
  const TXmlParser::PieceSource pieces = [&](const TXmlParser::PieceFeed& feed) {
    if (!compresse) {
      constexpr std::size_t kMorceau = std::size_t(1) << 20;
      for (std::size_t at = 0; at < document.size() && !l.budget.Epuise(); at += kMorceau)
        if (!feed(std::string_view(document).substr(at, kMorceau))) return true;
      return true;
    }
    bool arrete = false;  // the parse, or the budget, stopped the inflation
    deplie = Decompresser_un_flux(
                 document,
                 [&](std::string_view morceau) {
                   arrete = !feed(morceau) || l.budget.Epuise();
                   return !arrete;
                 },
                 std::size_t(kDocument_deplie_max)) ||
             arrete;
    return deplie;
  };
  TXmlParser x;
  std::int64_t n = 0;
  const bool bien_forme = x.StreamPieces(pieces, [&] {
    l.partie(x);
    if (++n % 361 == 60) {
      const std::int64_t lu = std::int64_t(x.CurOffset()), total = std::int64_t(document.size());
      // Inflated, the whole is not known: the parts read are shown.
      if (!compresse && trec_pref.bool_check_afficher_la_progression && total > 0)
        Affiche_une_ligne_de_progression(std::int32_t(std::min<std::int64_t>(lu, total) * 100 / total), false, debut,
                                         lu, total);
      if (compresse) Unit_status::Show_string("Svg en lecture #" + std::to_string(n));
      else Unit_status::Show_temps_d_evolution("Svg en lecture ", debut, total, lu);
      Actualiser_les_panneaux_pendant_la_lecture();
    }
  });
  if (!bien_forme && !l.budget.Epuise()) {
    // A document that is not SVG, or is damaged, gives nothing: what its
    // first parts made goes.
    for (std::int32_t i = calque.count() - 1; i >= avant; --i) calque.atfree(i);
    if (verticaux)
      for (std::int32_t i = verticaux->count() - 1; i >= verticaux_avant; --i) verticaux->atfree(i);
    if (horizontaux)
      for (std::int32_t i = horizontaux->count() - 1; i >= horizontaux_avant; --i) horizontaux->atfree(i);
    r.message = Message_rien_trouve(fichier, !deplie ? refus_du_depliage : "SVG illisible : " + x.ErrorMessage());
    return r;
  }
  l.finir();
  r.elements = l.ajoutes;
  // Nothing read (no shape, no guide) is no success.
  r.lu = r.elements > 0 || (verticaux ? verticaux->count() : 0) + (horizontaux ? horizontaux->count() : 0) > guides;
  if (!r.lu) r.message = Message_rien_trouve(fichier, "aucune forme SVG reconnue");
  if (l.budget.Epuise()) r.message = l.budget.Message(fichier, "formes, groupes et nœuds");
  if (l.copies_refusees_) {
    const std::string budget = "Le fichier " + fichier + " demande plus de " + std::to_string(kBudget_d_une_lecture >> 23) +
                               " Mio de copies (\"use\") : celles de trop ne sont pas placées";
    r.message += (r.message.empty() ? "" : " - ") + budget;
  }
  return r;
}

}  // namespace

TResultat_import Lire_un_svg(const std::string& document, TCalque& calque, Tcollec_guide* verticaux,
                             Tcollec_guide* horizontaux) {
  return lire_svg(document, "<mémoire>", calque, verticaux, horizontaux);
}

TResultat_import lecture_inkscape_format_of_svg_with_an_xml_parseur(const std::string& fichier, TCalque& calque,
                                                                     Tcollec_guide* verticaux,
                                                                     Tcollec_guide* horizontaux) {
  TCurseur_d_attente attente;
  std::string contenu;
  if (std::string raison; !Lire_le_fichier_entier(fichier, contenu, &raison)) {
    TResultat_import r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  return lire_svg(contenu, fichier, calque, verticaux, horizontaux);
}
