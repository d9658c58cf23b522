#include "io/u_lecture_svg.h"

#include <algorithm>  // clamp, min
#include <cctype>     // islower, isxdigit
#include <cmath>      // floor, fabs
#include <cstring>  // strncpy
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
#include "platform/codecs/libxmlparser.h"
#include "foundation/wmain_state.h"  // largeur_page_partagee, hauteur_page_partagee

namespace {

constexpr double kTwips = 1440.0 / 254.0;  // a tenth of a millimetre

std::int32_t rnd(double v) { return Twips_bornes(v); }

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

// Three integers after "(", separated by "," and closed by ")".
bool rvb_entre_parentheses(const std::string& t, std::uint32_t& couleur) {
  const auto p = t.find('(');
  if (p == std::string::npos) return false;
  int c[3] = {0, 0, 0}, k = 0;
  bool vu = false;
  for (std::size_t i = p + 1; i < t.size() && k < 3; ++i) {
    if (chiffre(t[i])) {
      c[k] = std::min(c[k] * 10 + (t[i] - '0'), 100000);
      vu = true;
    } else if (t[i] == ',' || t[i] == ')') {
      ++k;
      if (t[i] == ')') break;
    }
  }
  if (!vu) return false;
  couleur = std::uint32_t(std::min(c[0], 255)) | std::uint32_t(std::min(c[1], 255)) << 8 |
            std::uint32_t(std::min(c[2], 255)) << 16;
  return true;
}

// "display:none" among the declarations of a style attribute (blanks allowed).
bool cache_par_le_style(const std::string& style) {
  std::string sans;
  for (char c : style)
    if (c != ' ' && c != '\t') sans += c;
  return (";" + sans + ";").find(";display:none;") != std::string::npos;
}

void nommer(TForme* f, const std::string& nom, std::size_t moins_de) {
  if (nom.size() >= moins_de) return;
  std::strncpy(f->name, nom.c_str(), TAILLE_NOM_FORME - 1);
  f->name[TAILLE_NOM_FORME - 1] = 0;
}

struct Arret {
  std::int32_t pos = 0;
  std::uint32_t color = 0;
  std::int32_t transparent = 255;
};

struct Gradient {
  std::string nom, xlink;
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<Arret> stops;
};

// A transform: its name and up to six numbers in twips (not rounded).
struct Transformation {
  std::string nom;
  double t[6] = {0, 0, 0, 0, 0, 0};
};

Transformation decode_transformation(const std::string& texte) {
  Transformation r;
  bool dans = false;
  std::string n;
  int k = 0;
  auto ranger = [&] {
    if (k < 6) r.t[k++] = nombre_ou_zero(n) * kTwips;
    n.clear();
  };
  for (const char c : texte) {
    if (std::islower(static_cast<unsigned char>(c)) || c == 'A' || c == 'Z') {
      r.nom += c;
    } else if (c == '(') {
      dans = true;
    } else if (dans && (c == ',' || c == ')')) {
      ranger();
    } else if (dans && (c == '-' || c == '.' || chiffre(c))) {
      // A minus right after a number ends it and signs the next one.
      if (c == '-' && !n.empty()) ranger();
      n += c;
    }
  }
  return r;
}

class LecteurSvg {
 public:
  LecteurSvg(TCalque& calque, Tcollec_guide* verticaux, Tcollec_guide* horizontaux)
      : calque_(calque), verticaux_(verticaux), horizontaux_(horizontaux) {}

  void partie(TXmlParser& x);
  void finir();
  std::int32_t ajoutes = 0;

 private:
  struct EtatForme {
    std::string nom;
    bool remplir = false;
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
  Tforme_dessin* decoder_le_chemin(const std::string& d);
  void style(const std::string& texte, TForme* forme, bool& fond_vu);
  void parcourir_style(const std::string& s);
  void ajouter(TForme* f);  // to the current group, else the layer
  void terminer_forme(Tforme_dessin* f);
  void polygone(const std::string& points, bool ferme);

  TCalque& calque_;
  Tcollec_guide* verticaux_;
  Tcollec_guide* horizontaux_;
  std::vector<std::unique_ptr<Gradient>> gradients_;
  Gradient* gradient_ = nullptr;
  std::vector<tforme_groupe*> pile_;
  std::vector<bool> caches_;  // beside pile_: that group, or one around it, is not displayed
  bool dans_un_groupe_cache() const { return !caches_.empty() && caches_.back(); }
  tforme_groupe* groupe_ = nullptr;
  std::string transformation_en_attente_;
  std::unique_ptr<Tforme_dessin> style_par_defaut_;
  bool racine_sans_fond_ = false;
  std::int32_t hauteur_page_ = 0;
  EtatForme e_;
  double r_ = 0;  // circle radius
};

void LecteurSvg::partie(TXmlParser& x) {
  switch (x.CurPartType()) {
    case ptStartTag: debut(x); break;
    case ptEmptyTag: vide(x); break;
    case ptEndTag:
      if (x.CurName() == "g") fin_de_groupe();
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
        style("\"" + v + "\"", defaut.get(), vu);
        style_par_defaut_ = std::move(defaut);
      } else if (n == "height") {
        hauteur_page_ = rnd(decode_value(v));
        hauteur_page_partagee = hauteur_page_;
      } else if (n == "width") {
        largeur_page_partagee = rnd(decode_value(v));
      }
    }
  } else if (nom == "g") {
    auto* g = new tforme_groupe(-1, -1, -1, -1);
    calque_.metalist::insert(g);
    pile_.push_back(g);
    groupe_ = g;
    for (int i = 0; i < a.Count(); ++i) {
      if (a.Name(i) == "id") nommer(g, a.Value(i), 32);
      if (a.Name(i) == "transform") transformation_en_attente_ = a.Value(i);
      // A group not displayed (a hidden layer of an editor, or of our own
      // export) comes in hidden, and so does everything read inside it.
      if ((a.Name(i) == "style" && cache_par_le_style(a.Value(i))) || (a.Name(i) == "display" && a.Value(i) == "none"))
        g->visible = false;
    }
    caches_.push_back(!g->visible || dans_un_groupe_cache());
  } else if (nom == "linearGradient") {
    for (int i = 0; i < a.Count(); ++i)
      if (a.Name(i) == "id") {
        gradients_.push_back(std::make_unique<Gradient>());
        gradients_.back()->nom = a.Value(i);
        gradient_ = gradients_.back().get();
      }
  }
}

void LecteurSvg::fin_de_groupe() {
  if (!groupe_) return;
  const Transformation t = decode_transformation(transformation_en_attente_);
  if (t.nom == "translate") groupe_->deplace(rnd(t.t[0]), rnd(t.t[1]));
  transformation_en_attente_.clear();
  if (!pile_.empty()) pile_.pop_back();
  if (!caches_.empty()) caches_.pop_back();
  groupe_ = pile_.empty() ? nullptr : pile_.back();
}

void LecteurSvg::ajouter(TForme* f) {
  if (dans_un_groupe_cache()) f->visible = false;
  if (groupe_ && groupe_->groupe) {
    groupe_->groupe->insert(f);
    groupe_->calcul();
  } else {
    calque_.metalist::insert(f);
  }
  ++ajoutes;
}

void LecteurSvg::terminer_forme(Tforme_dessin* f) {
  f->brush1.lbColor = e_.fond;
  f->couleur_pinceau = e_.trait;
  f->epaisseur = f->epaisseur_went = e_.epaisseur;
  f->pen_terminated_style = std::uint8_t(e_.jointure);
  f->calcul();
  nommer(f, e_.nom, 30);
  if (dans_un_groupe_cache()) f->visible = false;
  calque_.metalist::insert(f);
  ++ajoutes;
}

void LecteurSvg::parcourir_style(const std::string& s) {
  static const char* const kJointures[] = {"stroke-linejoin:miter", "stroke-linejoin:round", "stroke-linejoin:bevel"};
  std::size_t plus_loin = 0;
  for (int k = 0; k < 3; ++k)
    if (const auto p = s.rfind(kJointures[k]); p != std::string::npos && p + 1 > plus_loin) {
      plus_loin = p + 1;
      e_.jointure = k;
    }
  if (const auto p = s.find("stroke-width:"); p != std::string::npos) {
    std::string n;
    for (std::size_t i = p + 13; i < s.size() && s[i] != ';'; ++i) n += s[i];
    double v = 0;
    if (nombre(n, v) && v == std::floor(v)) e_.epaisseur = rnd(v * kTwips);
  }
  if (const auto p = s.find("stroke:#"); p != std::string::npos && hexa_valide(s.substr(p + 8, 6)))
    e_.trait = hexa_rvb(s.substr(p + 8, 6));
  if (const auto p = s.find("fill:#"); p != std::string::npos && hexa_valide(s.substr(p + 6, 6))) {
    e_.fond = hexa_rvb(s.substr(p + 6, 6));
    e_.remplir = true;
  }
}

void LecteurSvg::style(const std::string& texte, TForme* forme, bool& fond_vu) {
  std::uint32_t trait = 0, fond = 0;
  std::int32_t largeur = 6, transparence = 255;
  if (style_par_defaut_) {
    trait = style_par_defaut_->couleur_pinceau;
    fond = style_par_defaut_->brush1.lbColor;
    largeur = style_par_defaut_->epaisseur;
    transparence = style_par_defaut_->Get_transparent();
  }
  auto entree = [&](const std::string& cle, const std::string& valeur) {
    // A reference first: "url(#ab)" is also six characters long.
    if (cle == "fill" && valeur.rfind("url", 0) == 0) {
      if (!forme) return;
      const auto a = valeur.find('('), b = valeur.find(')');
      const std::string nom = a == std::string::npos ? "" : valeur.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
      for (const auto& g : gradients_) {
        if (g->nom != nom) continue;
        for (const auto& source : gradients_) {
          if ("#" + source->nom != g->xlink) continue;
          forme->degrader.degrader = degra_deux_point;
          if (!forme->col_degra) forme->col_degra = std::make_unique<T_Col_point_couleur>();
          for (const Arret& s : source->stops)
            forme->col_degra->insert(new T_index_color(s.pos, s.color, s.transparent, true));
          forme->degrader.x1 = g->x1;
          forme->degrader.y1 = g->y1;
          forme->degrader.x2 = g->x2;
          forme->degrader.y2 = g->y2;
        }
      }
    } else if (cle == "fill" && valeur.size() == 6) {
      fond_vu = true;
      fond = hexa_rvb(valeur);
    } else if (cle == "stroke" && valeur == "none") {
      largeur = 0;
    } else if (cle == "stroke" && valeur.size() == 6) {
      trait = hexa_rvb(valeur);
    } else if (cle == "stroke-width") {
      std::string n;
      for (const char c : valeur)
        if (chiffre(c) || c == '.') n += c;
      largeur = rnd(nombre_ou_zero(n));
    } else if (cle == "opacity") {
      transparence = std::clamp(rnd(nombre_ou_zero(valeur) * 255), 0, 255);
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
    } else if (c == '(' || c == ')' || c == '.' || std::isalnum(static_cast<unsigned char>(c))) {
      valeur += c;
    }
  }
  if (!forme) return;
  forme->epaisseur = forme->epaisseur_went = largeur;
  forme->couleur_pinceau = trait;
  forme->brush1.lbColor = fond;
  forme->Set_transparent(std::uint8_t(transparence));
}

Tforme_dessin* LecteurSvg::decoder_le_chemin(const std::string& d) {
  const std::string t = "\"" + d + "\"";
  enum class Commande { aucune, deplacer, ligne, courbe, arc } cmd = Commande::aucune;
  std::unique_ptr<Tforme_dessin> f;
  std::string X, Y;
  bool lire_x = true, absolu = false, debut_de_sous_chemin = false;
  auto emettre = [&] {
    if (!X.empty() && !Y.empty()) {
      double vx = 0, vy = 0;
      // A coordinate that does not read drops its pair.
      if (nombre(X, vx) && nombre(Y, vy) && std::fabs(vx) < 1e9 && std::fabs(vy) < 1e9) {
        const std::int32_t x = rnd(vx * kTwips), y = rnd(vy * kTwips);
        auto relatif = [&](std::int32_t& nx, std::int32_t& ny) {
          nx = absolu ? std::int32_t(std::int64_t(x) - f->x) : x;
          ny = absolu ? std::int32_t(std::int64_t(y) - f->y) : y;
        };
        std::int32_t nx = 0, ny = 0;
        if (cmd == Commande::deplacer) {
          if (!f) {
            f = std::make_unique<Tforme_dessin>(x, y);
            f->epaisseur = f->epaisseur_went = 6;
          } else {
            relatif(nx, ny);
            if (debut_de_sous_chemin) {
              f->elements->insert(new pointNode(nx, ny));
              debut_de_sous_chemin = false;
            } else {
              f->elements->insert(new ligneNode(nx, ny));
            }
          }
        } else if (f && cmd != Commande::aucune) {
          relatif(nx, ny);
          if (cmd == Commande::ligne) f->elements->insert(new ligneNode(nx, ny));
          else if (cmd == Commande::courbe) f->elements->insert(new BezierNode(nx, ny));
          else f->elements->insert(new QuartiNode(nx, ny));
        }
      }
    }
    X.clear();
    Y.clear();
    lire_x = true;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const char avant = i > 0 ? t[i - 1] : 0;
    if ((c == 'M' || c == 'm') && i >= 2 && avant == ' ' && (t[i - 2] == 'Z' || t[i - 2] == 'z')) {
      if (f) Add_poly(f.get());
      X.clear();
      Y.clear();
      debut_de_sous_chemin = true;
    }
    if (c == '-' || c == '.' || chiffre(c) || c == 'e') {
      if (c == '-' && (chiffre(avant) || avant == '.')) {
        if (lire_x) {
          lire_x = false;
          Y.clear();
        } else {
          emettre();
        }
      }
      (lire_x ? X : Y) += c;
      if (X.size() > 64 || Y.size() > 64) emettre();  // no number is that long
    } else if (c == 'M' || c == 'm') {
      if (avant == ' ') debut_de_sous_chemin = true;
      emettre();
      cmd = Commande::deplacer;
      absolu = c == 'M';
    } else if (c == 'C' || c == 'c' || c == 'L' || c == 'l' || c == 'A' || c == 'a') {
      emettre();
      cmd = (c == 'C' || c == 'c') ? Commande::courbe : (c == 'L' || c == 'l') ? Commande::ligne : Commande::arc;
      absolu = std::isupper(static_cast<unsigned char>(c));
    } else if (c == ',') {
      lire_x = !lire_x;
      (lire_x ? X : Y).clear();
    } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      if (lire_x && !X.empty())
        lire_x = false;
      else if (!lire_x)
        emettre();
    } else if (c == '"') {
      emettre();
    } else if (c == 'Z' || c == 'z') {
      const bool suivi = i + 2 < t.size() && (t[i + 2] == 'M' || t[i + 2] == 'm');
      if (!suivi) {
        if (f) {
          const elementlist& l = *f->elements;
          bool que_des_bezier = l.count() == 3;
          for (std::int32_t k = 1; k < l.count() && que_des_bezier; ++k)
            que_des_bezier = dynamic_cast<BezierNode*>(l.at(k)) != nullptr;
          if (que_des_bezier) f->elements->insert(new BezierNode(0, 0));
          Add_poly(f.get());
        }
        X.clear();
        Y.clear();
      }
    }
  }
  return f.release();
}

void LecteurSvg::chemin(TAttrList& a) {
  Tforme_dessin* f = decoder_le_chemin(a.Value("d"));
  if (!f) return;
  if (style_par_defaut_) {
    f->epaisseur = style_par_defaut_->epaisseur;
    f->epaisseur_went = style_par_defaut_->epaisseur_went;
    f->brush1.lbColor = style_par_defaut_->brush1.lbColor;
    f->couleur_pinceau = style_par_defaut_->couleur_pinceau;
    f->Set_transparent(std::uint8_t(style_par_defaut_->Get_transparent()));
  }
  bool fond_vu = false;
  for (int i = 0; i < a.Count(); ++i) {
    const std::string &n = a.Name(i), &v = a.Value(i);
    if (n == "transform") {
      const Transformation t = decode_transformation(v);
      if (t.nom == "translate") f->deplace(rnd(t.t[0]), rnd(t.t[1]));
    } else if (n == "fill") {
      fond_vu = true;
      std::uint32_t c = 0;
      if (v == "white") f->brush1.lbColor = 0xFFFFFF;
      else if (rvb_entre_parentheses(v, c)) f->brush1.lbColor = c;
    } else if (n == "style") {
      style("\"" + v + "\"", f, fond_vu);
    } else if (n == "id") {
      nommer(f, v, 32);
    } else if (n == "stroke" && v == "none") {
      f->epaisseur = f->epaisseur_went = 0;
    }
  }
  if (!fond_vu && racine_sans_fond_) f->ouvrir_dessin(0);
  f->calcul();
  ajouter(f);
}

void LecteurSvg::polygone(const std::string& points, bool ferme) {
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
  calque_.Ds_Set_stroke_color(0);
  calque_.Ds_Add_ce_chemin();
  ++ajoutes;
}

void LecteurSvg::vide(TXmlParser& x) {
  TAttrList& a = *x.CurAttr();
  const std::string& nom = x.CurName();
  auto entier_twips = [](const std::string& v) { return rnd(nombre_ou_zero(v) * kTwips); };
  if (nom == "linearGradient") {
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "id") {
        gradients_.push_back(std::make_unique<Gradient>());
        gradients_.back()->nom = v;
        gradient_ = gradients_.back().get();
      } else if (gradient_) {
        if (n == "x1") gradient_->x1 = entier_twips(v);
        else if (n == "y1") gradient_->y1 = entier_twips(v);
        else if (n == "x2") gradient_->x2 = entier_twips(v);
        else if (n == "y2") gradient_->y2 = entier_twips(v);
        else if (n == "xlink:href") gradient_->xlink = v;
      }
    }
  } else if (nom == "stop") {
    Arret stop;
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "offset") {
        stop.pos = std::clamp(rnd(nombre_ou_zero(v) * 1000), 0, 1000);
      } else if (n == "style") {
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
              if (c != ' ' && c != '#') val += c;
            if (cle == "stop-color") {
              if (val == "white") stop.color = 0xFFFFFF;
              else if (val == "black") stop.color = 0;
              else if (hexa_valide(val)) stop.color = hexa_rvb(val);
            } else if (cle == "stop-opacity") {
              stop.transparent = std::clamp(rnd(nombre_ou_zero(val) * 255), 0, 255);
            }
          }
          p = q + 1;
        }
      }
    }
    if (gradient_) gradient_->stops.push_back(stop);
  } else if (nom == "sodipodi:guide") {
    int orientation = 0;  // 1 horizontal, 2 vertical
    bool position = false, fait = false;
    double px = 0, py = 0;
    for (int i = 0; i < a.Count() && !fait; ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "orientation") {
        orientation = v == "0,1" ? 1 : v == "1,0" ? 2 : 0;
      } else if (n == "position") {
        const auto virgule = v.find(',');
        std::string sx, sy;
        for (std::size_t k = 0; k < v.size(); ++k) {
          const char c = v[k];
          if (chiffre(c) || c == '-' || c == '.' || c == 'e') (virgule == std::string::npos || k < virgule ? sx : sy) += c;
        }
        position = !sx.empty() && !sy.empty() && nombre(sx, px) && nombre(sy, py);
      }
      if (position && orientation != 0) {
        fait = true;
        if (orientation == 1 && horizontaux_)
          horizontaux_->Insert_guide(new T_Guide_couleur(hauteur_page_ - rnd(py * kTwips), 0xFF0000, true), true);
        else if (orientation == 2 && verticaux_)
          verticaux_->Insert_guide(new T_Guide_couleur(rnd(px * kTwips), 0xFF0000, true), true);
      }
    }
  } else if (nom == "line" || nom == "rect" || nom == "ellipse") {
    e_ = EtatForme{};
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "id") e_.nom = v;
      else if (n == "style") parcourir_style(v);
      else if (nom == "line") {
        if (n == "x1") e_.x1 = entier_twips(v);
        else if (n == "y1") e_.y1 = entier_twips(v);
        else if (n == "x2") e_.x2 = entier_twips(v);
        else if (n == "y2") e_.y2 = entier_twips(v);
      } else if (nom == "rect") {
        if (n == "x") e_.x = entier_twips(v);
        else if (n == "y") e_.y = entier_twips(v);
        else if (n == "width") e_.largeur = entier_twips(v);
        else if (n == "height") e_.hauteur = entier_twips(v);
      } else {
        if (n == "cx") e_.cx = entier_twips(v);
        else if (n == "cy") e_.cy = entier_twips(v);
        else if (n == "rx") e_.rx = entier_twips(v);
        else if (n == "ry") e_.ry = entier_twips(v);
        else if (n == "fill") {
          e_.remplir = true;
          std::uint32_t c = 0;
          if (rvb_entre_parentheses(v, c)) e_.fond = c;
        }
      }
    }
    Tforme_dessin* f = nullptr;
    if (nom == "line") {
      f = new Tforme_dessin(e_.x1, e_.y1);
      f->elements->insert(new ligneNode(e_.x2 - e_.x1, e_.y2 - e_.y1));
    } else if (nom == "rect") {
      f = new Tforme_dessin(e_.x, e_.y);
      f->elements->insert(new ligneNode(e_.largeur, 0));
      f->elements->insert(new ligneNode(e_.largeur, e_.hauteur));
      f->elements->insert(new ligneNode(0, e_.hauteur));
      f->elements->insert(new ligneNode(0, 0));
      if (e_.remplir) Add_poly(f);
    } else {
      f = new Tforme_dessin(e_.cx, e_.cy - e_.ry);
      f->elements->insert(new QuarteNode(e_.rx, e_.ry));
      f->elements->insert(new QuarteNode(0, 2 * e_.ry));
      f->elements->insert(new QuarteNode(-e_.rx, e_.ry));
      f->elements->insert(new QuarteNode(0, 0));
      if (e_.remplir) Add_poly(f);
    }
    terminer_forme(f);
  } else if (nom == "circle") {
    // The centre of a circle without one is the previous circle's.
    for (int i = 0; i < a.Count(); ++i) {
      const std::string &n = a.Name(i), &v = a.Value(i);
      if (n == "cx") e_.cx = entier_twips(v);
      else if (n == "cy") e_.cy = entier_twips(v);
      else if (n == "r") r_ = nombre_ou_zero(v) * kTwips;
    }
    calque_.Ds_Start_path(e_.cx, e_.cy);
    calque_.Ds_Add_cercle_elem(r_);
    calque_.Ds_Add_ce_chemin();
    ++ajoutes;
  } else if (nom == "polygon" || nom == "polyline") {
    for (int i = 0; i < a.Count(); ++i)
      if (a.Name(i) == "points") polygone(a.Value(i), nom == "polygon");
  } else if (nom == "path") {
    chemin(a);
  }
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
  TXmlParser x;
  if (!x.LoadFromBuffer(document)) {
    r.message = Message_rien_trouve(fichier, "SVG illisible : " + x.ErrorMessage());
    return r;
  }
  LecteurSvg l(calque, verticaux, horizontaux);
  x.StartScan();
  while (x.Scan()) l.partie(x);
  l.finir();
  r.lu = true;
  r.elements = l.ajoutes;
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
  std::string contenu;
  if (!Lire_le_fichier_entier(fichier, contenu)) {
    TResultat_import r;
    r.message = Message_rien_trouve(fichier);
    return r;
  }
  return lire_svg(contenu, fichier, calque, verticaux, horizontaux);
}
