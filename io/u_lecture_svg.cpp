#include "io/u_lecture_svg.h"
#include "io/suivi_de_lecture.h"  // Actualiser_les_panneaux_pendant_la_lecture

#include "io/u_lecture_svg_p.h"  // transforms and path data

#include <algorithm>  // clamp, min
#include <climits>    // INT32_MAX
#include <cctype>     // islower, isxdigit
#include <cmath>      // floor, fabs
#include <cstdio>   // snprintf
#include <cstring>  // strncpy
#include <map>
#include <set>
#include <memory>
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "model/calque.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/guides.h"    // Tcollec_guide, T_Guide_couleur
#include "model/index_color.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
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

// A colour of SVG: "#rrggbb", "#rgb", "rgb(r,g,b)" or one of the basic
// names. False for anything else ("none", "url(...)", "currentColor").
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
  struct Nom {
    const char* nom;
    std::uint32_t rvb;  // 0xRRGGBB
  };
  static const Nom kNoms[] = {{"black", 0x000000},  {"white", 0xFFFFFF},   {"red", 0xFF0000},    {"green", 0x008000},
                              {"blue", 0x0000FF},   {"yellow", 0xFFFF00},  {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},
                              {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},  {"grey", 0x808080},
                              {"silver", 0xC0C0C0}, {"maroon", 0x800000},  {"olive", 0x808000},  {"lime", 0x00FF00},
                              {"navy", 0x000080},   {"purple", 0x800080},  {"teal", 0x008080},   {"orange", 0xFFA500}};
  for (const Nom& n : kNoms)
    if (v == n.nom) {
      couleur = ((n.rvb >> 16) & 0xFF) | (n.rvb & 0xFF00) | ((n.rvb & 0xFF) << 16);
      return true;
    }
  return false;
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

struct t_un_gradian {
  std::string nom, xlink;
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<t_un_arret> stops;
};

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
  std::int64_t nombre_de_parties = 0;  // of the counting pass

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
  };

  void debut(TXmlParser& x);
  void vide(TXmlParser& x);
  void fin_de_groupe();
  void chemin(TAttrList& a);
  std::vector<std::unique_ptr<Tforme_dessin>> decodage_de_cette_ligne_svg(const std::string& d,
                                                                           const svg::Matrice& m);
  // The map of the open groups, and with an element's own "transform".
  svg::Matrice ctm() const { return ctm_.empty() ? svg::Matrice{} : ctm_.back(); }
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
  std::vector<tforme_groupe*> pile_;
  std::vector<bool> caches_;  // beside pile_: that group, or one around it, is not displayed
  bool dans_un_groupe_cache() const { return !caches_.empty() && caches_.back(); }
  tforme_groupe* groupe_ = nullptr;
  std::vector<svg::Matrice> ctm_;  // beside pile_: each open group's map, those around it included
  svg::Matrice matrice_;           // the map of the element being read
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
        style_par_defaut_ = std::move(defaut);
      } else if (n == "height") {
        hauteur_page_ = Twips_bornes(decode_value(v));
        hauteur_page_partagee = hauteur_page_;
      } else if (n == "width") {
        largeur_page_partagee = Twips_bornes(decode_value(v));
      } else if (n == "xmlns") {
        texte_de_l_espace_de_noms_ = v + " #" + Unit_status::textes::grouper_par_points(nombre_de_parties) + " ";
        Unit_status::Show_string(texte_de_l_espace_de_noms_);
      }
    }
  } else if (nom == "g") {
    auto* g = new tforme_groupe(-1, -1, -1, -1);
    if (dans_defs_ > 0) {
      reserve_.emplace_back(g);
      groupes_en_reserve_.insert(g);
    } else {
      calque_.metalist::insert(g);
    }
    pile_.push_back(g);
    groupe_ = g;
    if (dans_un_groupe_cache()) g->visible = false;  // a group inside one not displayed
    for (int i = 0; i < a.Count(); ++i) {
      if (a.Name(i) == "id") {
        decodage_du_name_id(g, a.Value(i), 32);
        retenir(a.Value(i), g);
      }
      // A group not displayed (a hidden layer of an editor, or of our own
      // export) comes in hidden, and so does everything read inside it.
      if ((a.Name(i) == "style" && cache_par_le_style(a.Value(i))) || (a.Name(i) == "display" && a.Value(i) == "none"))
        g->visible = false;
    }
    caches_.push_back(!g->visible);
    ctm_.push_back(matrice_de(a));
  } else if (nom == "linearGradient") {
    // Its ends and reference are read here too: a gradient written with its
    // stops inside has them on this tag.
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "id") {
        gradients_.push_back(std::make_unique<t_un_gradian>());
        gradients_.back()->nom = v;
        gradient_ = gradients_.back().get();
      } else if (gradient_) {
        if (n == "x1") gradient_->x1 = entier_twips(v);
        else if (n == "y1") gradient_->y1 = entier_twips(v);
        else if (n == "x2") gradient_->x2 = entier_twips(v);
        else if (n == "y2") gradient_->y2 = entier_twips(v);
        else if (n == "xlink:href" || n == "href") gradient_->xlink = v;
      }
    }
  } else if (nom == "defs") {
    ++dans_defs_;
  }
}

void LecteurSvg::fin_de_groupe() {
  if (!groupe_) return;
  if (!pile_.empty()) pile_.pop_back();
  if (!ctm_.empty()) ctm_.pop_back();
  if (!caches_.empty()) caches_.pop_back();
  groupe_ = pile_.empty() ? nullptr : pile_.back();
}

void LecteurSvg::ajouter(TForme* f) {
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
    std::uint32_t c = 0;
    if (cle == "stroke-linejoin") {
      if (valeur == "miter") e_.jointure = 0;
      else if (valeur == "round") e_.jointure = 1;
      else if (valeur == "bevel") e_.jointure = 2;
    } else if (cle == "stroke-width") {
      double v = 0;
      if (nombre(valeur, v) && v >= 0) e_.epaisseur = v > 0 ? std::max(1, Twips_bornes(v * kTwips)) : 0;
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
      const std::string nom = a == std::string::npos ? "" : valeur.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
      for (const auto& g : gradients_) {
        if (g->nom != nom) continue;
        for (const auto& source : gradients_) {
          // The referred gradient's stops; a gradient with stops of its own
          // and no reference supplies them itself.
          const bool refere = "#" + source->nom == g->xlink;
          const bool lui_meme = source.get() == g.get() && g->xlink.empty() && !g->stops.empty();
          if (!refere && !lui_meme) continue;
          forme->degrader.degrader = degra_deux_point;
          if (!forme->col_degra) forme->col_degra = std::make_unique<T_Col_point_couleur>();
          for (const t_un_arret& s : source->stops)
            forme->col_degra->insert(new T_index_color(s.pos, s.color, s.transparent, true));
          forme->degrader.x1 = g->x1;
          forme->degrader.y1 = g->y1;
          forme->degrader.x2 = g->x2;
          forme->degrader.y2 = g->y2;
        }
      }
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
      largeur = w > 0 ? std::max(1, Twips_bornes(w * kTwips)) : 0;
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
    } else if (c == '(' || c == ')' || c == '.' || c == ',' || c == '%' || c == '-' ||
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
  return svg::Lire_les_donnees_de_chemin(d, m);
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
      f->epaisseur = f->epaisseur_went = w > 0 ? std::max(1, Twips_bornes(w * kTwips)) : 0;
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
    ajouter(f);
    premiere = false;
  }
}

void LecteurSvg::Decodage_de_cette_ligne_polygoniale(const std::string& nom, const std::string& points, bool ferme) {
  if (nom != "points") return;
  std::string X, Y;
  bool lire_x = true, premier = true;
  auto paire = [&] {
    double x = 0, y = 0;
    if (nombre(X, x) && nombre(Y, y)) {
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
  f->brush1.lbColor = e_.fond;
  f->couleur_pinceau = e_.trait;
  f->epaisseur = f->epaisseur_went = e_.sans_trait ? 0 : e_.epaisseur;
  f->pen_terminated_style = std::uint8_t(e_.jointure);
  if (e_.sans_fond) f->avec_remplissage = false;
  else if (e_.remplir) f->avec_remplissage = true;
  placer(f);
  f->calcul();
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
  if (nom == "linearGradient") {
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "id") {
        gradients_.push_back(std::make_unique<t_un_gradian>());
        gradients_.back()->nom = v;
        gradient_ = gradients_.back().get();
      } else if (gradient_) {
        if (n == "x1") gradient_->x1 = entier_twips(v);
        else if (n == "y1") gradient_->y1 = entier_twips(v);
        else if (n == "x2") gradient_->x2 = entier_twips(v);
        else if (n == "y2") gradient_->y2 = entier_twips(v);
        else if (n == "xlink:href" || n == "href") gradient_->xlink = v;
      }
    }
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
          horizontaux_->Insert_guide(new T_Guide_couleur(hauteur_page_ - Twips_bornes(py * kTwips), 0xFF0000, true), true);
        else if (orientation == 2 && verticaux_)
          verticaux_->Insert_guide(new T_Guide_couleur(Twips_bornes(px * kTwips), 0xFF0000, true), true);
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
    // The centre of a circle without one is the previous circle's.
    e_.nom.clear();
    for (int i = 0; i < a.Count(); ++i) decodage_de_ce_cercle(a.Name(i), a.Value(i));
    if (!matrice_.translation_seule()) {
      if (Tforme_dessin* f = en_beziers(ellipse_en_chemin(e_.cx / kTwips, e_.cy / kTwips, r_ / kTwips, r_ / kTwips))) {
        f->calcul();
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
      placer(f);
      f->calcul();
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
  // parsed, never whole, and within the budget of a reading.
  const bool compresse = Est_un_flux_gzip(document);
  // A first inflation, which keeps nothing, tells a damaged stream or a
  // bomb at the cost of inflating alone, before any parsing.
  bool deplie = !compresse || Decompresser_un_flux(
                                  document, [](std::string_view) { return true; }, std::size_t(kDocument_deplie_max));
  const std::string refus_du_depliage =
      "SVG compressé illisible, ou de plus de " + std::to_string(kDocument_deplie_max >> 20) + " Mio une fois décompressé";
  if (!deplie) {
    r.message = Message_rien_trouve(fichier, refus_du_depliage);
    return r;
  }
  const TXmlParser::PieceSource depliage = [&](const TXmlParser::PieceFeed& feed) {
    bool mal_forme = false;  // the parse stopped the inflation: an XML fault
    deplie = Decompresser_un_flux(
                 document,
                 [&](std::string_view morceau) {
                   mal_forme = !feed(morceau);
                   return !mal_forme;
                 },
                 std::size_t(kDocument_deplie_max)) ||
             mal_forme;
    return deplie;
  };
  // The document is read as it is parsed, twice, keeping no parsed tree:
  // a first pass counts the parts (the progress needs the total), the
  // second reads them. A document of many small parts costs its shapes.
  TXmlParser x;
  auto parcourir = [&](const std::function<void()>& chaque) {
    return compresse ? x.StreamPieces(depliage, chaque) : x.StreamBuffer(document, chaque);
  };
  std::int64_t parties = 0;
  if (!parcourir([&] {
        if (++parties % 258 == 50) Unit_status::Show_string("#" + std::to_string(parties));
      })) {
    r.message = Message_rien_trouve(
        fichier, !deplie ? refus_du_depliage : "SVG illisible : " + x.ErrorMessage());
    return r;
  }
  const std::int32_t guides = (verticaux ? verticaux->count() : 0) + (horizontaux ? horizontaux->count() : 0);
  const std::int64_t debut = maintenant_ms();
  Unit_status::Show_the_File_size(std::int32_t(std::min<std::size_t>(document.size(), INT32_MAX)), false, 3200);
  LecteurSvg l(calque, verticaux, horizontaux);
  l.nombre_de_parties = parties;
  std::int64_t n = 0;
  parcourir([&] {
    l.partie(x);
    if (++n % 361 == 60) {
      if (trec_pref.bool_check_afficher_la_progression && l.nombre_de_parties > 0)
        Affiche_une_ligne_de_progression(std::int32_t(n * 100 / l.nombre_de_parties), false, debut, n,
                                         l.nombre_de_parties);
      Unit_status::Show_temps_d_evolution("Svg en lecture ", debut, l.nombre_de_parties, n);
      Actualiser_les_panneaux_pendant_la_lecture();
    }
  });
  l.finir();
  r.elements = l.ajoutes;
  // Nothing read (no shape, no guide) is no success.
  r.lu = r.elements > 0 || (verticaux ? verticaux->count() : 0) + (horizontaux ? horizontaux->count() : 0) > guides;
  if (!r.lu) r.message = Message_rien_trouve(fichier, "aucune forme SVG reconnue");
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
