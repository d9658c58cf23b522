#include "io/u_lecture_svg_p.h"

#include <algorithm>  // max, min
#include <cctype>     // isalpha, islower, toupper
#include <cmath>      // tan, atan2, sqrt, fabs, ceil
#include <cstdint>
#include <string_view>

#include "io/u_lecture.h"  // Twips_bornes, Texte_en_reel
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe

namespace svg {

namespace {

constexpr double kTwips = 1440.0 / 254.0;  // a tenth of a millimetre
constexpr double kPi = 3.14159265358979323846;

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// The number, flag and separator grammar shared by path data and transform
// lists: a number ends where the next cannot go on (a sign, a second
// decimal point, a letter), so "10-5", "1.5.5" and "1e-3" read as SVG
// readers read them.
class Lecteur {
 public:
  explicit Lecteur(std::string_view t) : t_(t) {}
  void blancs() {
    while (i_ < t_.size() && blanc(t_[i_])) ++i_;
  }
  // Blanks, at most one comma, blanks.
  void separateur() {
    blancs();
    if (i_ < t_.size() && t_[i_] == ',') {
      ++i_;
      blancs();
    }
  }
  bool fin() {
    blancs();
    return i_ >= t_.size();
  }
  char courant() const { return i_ < t_.size() ? t_[i_] : 0; }
  void avancer() { ++i_; }
  // A number starts here (after blanks).
  bool nombre_suit() {
    blancs();
    const char c = courant();
    return chiffre(c) || c == '-' || c == '+' || c == '.';
  }
  bool nombre(double& v) {
    separateur();
    const std::size_t debut = i_;
    std::size_t k = i_;
    if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
    std::size_t chiffres = 0;
    while (k < t_.size() && chiffre(t_[k])) ++k, ++chiffres;
    if (k < t_.size() && t_[k] == '.') {
      ++k;
      while (k < t_.size() && chiffre(t_[k])) ++k, ++chiffres;
    }
    if (chiffres == 0) return false;
    if (k < t_.size() && (t_[k] == 'e' || t_[k] == 'E')) {
      std::size_t e = k + 1;
      if (e < t_.size() && (t_[e] == '+' || t_[e] == '-')) ++e;
      if (e < t_.size() && chiffre(t_[e])) {
        while (e < t_.size() && chiffre(t_[e])) ++e;
        k = e;
      }
    }
    std::string texte(t_.substr(debut, k - debut));
    if (!texte.empty() && texte[0] == '+') texte.erase(0, 1);
    if (!Texte_en_reel(texte, v) || std::fabs(v) > 1e9) return false;
    i_ = k;
    return true;
  }
  // An arc flag: a single "0" or "1", which may touch what follows.
  bool drapeau(bool& v) {
    separateur();
    const char c = courant();
    if (c != '0' && c != '1') return false;
    v = c == '1';
    ++i_;
    return true;
  }

 private:
  std::string_view t_;
  std::size_t i_ = 0;
};

// Builds the shapes of one "d": points in user units go through the map and
// become twips, nodes relative to the shape's origin.
class Constructeur {
 public:
  explicit Constructeur(const Matrice& m) : m_(m) {}

  void deplacer(double x, double y) {
    const auto [tx, ty] = twips(x, y);
    if (f_ && dessine_ && !ferme_) {
      // An open contour cannot be followed by another one in the same shape.
      faits_ += f_->elements->count();
      formes_.push_back(std::move(f_));
    }
    if (!f_) {
      f_ = std::make_unique<Tforme_dessin>(tx, ty);
      f_->epaisseur = f_->epaisseur_went = 6;
    } else if (!dessine_ && !ferme_ && f_->elements->count() > 0) {
      // Moves in a row: the last one counts.
      TestNode* n = f_->elements->noeud(f_->elements->count() - 1);
      if (f_->elements->count() == 1) {
        f_->x = tx;
        f_->y = ty;
      } else if (n) {
        n->x = rel_x(tx);
        n->y = rel_y(ty);
      }
    } else {
      f_->elements->insert(new pointNode(rel_x(tx), rel_y(ty)));
    }
    dessine_ = false;
    ferme_ = false;
  }
  void ligne(double x, double y) {
    if (!pret()) return;
    const auto [tx, ty] = twips(x, y);
    f_->elements->insert(new ligneNode(rel_x(tx), rel_y(ty)));
  }
  void cubique(double x1, double y1, double x2, double y2, double x, double y) {
    if (!pret()) return;
    for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x, y}}) {
      const auto [tx, ty] = twips(px, py);
      f_->elements->insert(new BezierNode(rel_x(tx), rel_y(ty)));
    }
  }
  void fermer() {
    if (!f_ || ferme_) return;
    Add_poly(f_.get());
    ferme_ = true;
    dessine_ = false;
  }
  // A drawing command after a closing starts its contour where the closed
  // one started.
  void apres_fermeture(double x, double y) {
    if (f_ && ferme_) {
      const auto [tx, ty] = twips(x, y);
      f_->elements->insert(new pointNode(rel_x(tx), rel_y(ty)));
      ferme_ = false;
    }
  }
  // The nodes made so far.
  std::int64_t noeuds() const { return faits_ + (f_ ? f_->elements->count() : 0); }
  std::vector<std::unique_ptr<Tforme_dessin>> resultat() {
    if (f_ && (f_->elements->count() > 1 || formes_.empty())) formes_.push_back(std::move(f_));
    return std::move(formes_);
  }

 private:
  bool pret() {
    if (!f_) return false;
    dessine_ = true;
    return true;
  }
  std::pair<std::int32_t, std::int32_t> twips(double x, double y) const {
    m_.appliquer(x, y);
    return {Twips_bornes(x * kTwips), Twips_bornes(y * kTwips)};
  }
  std::int32_t rel_x(std::int32_t x) const { return std::int32_t(std::int64_t(x) - f_->x); }
  std::int32_t rel_y(std::int32_t y) const { return std::int32_t(std::int64_t(y) - f_->y); }

  Matrice m_;
  std::unique_ptr<Tforme_dessin> f_;
  std::vector<std::unique_ptr<Tforme_dessin>> formes_;
  std::int64_t faits_ = 0;  // the nodes of formes_
  bool dessine_ = false;  // the contour has a segment
  bool ferme_ = false;    // the last contour was closed and nothing followed
};

// An elliptical arc from (x0, y0) as cubics of at most a quarter turn (the
// endpoint-to-centre conversion of the SVG arc, radii grown when too small).
void arc(Constructeur& c, double x0, double y0, double rx, double ry, double rotation, bool grand, bool sens,
         double x, double y) {
  if (x0 == x && y0 == y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    c.ligne(x, y);
    return;
  }
  const double phi = rotation * kPi / 180.0, cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  if (grand == sens) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (x0 + x) / 2, cy = sn * cx1 + cs * cy1 + (y0 + y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double t1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double dt = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  if (!sens && dt > 0) dt -= 2 * kPi;
  else if (sens && dt < 0) dt += 2 * kPi;
  const int n = std::max(1, int(std::ceil(std::fabs(dt) / (kPi / 2) - 1e-9)));
  const double pas = dt / n, kappa = 4.0 / 3.0 * std::tan(pas / 4);
  auto point = [&](double t, double& px, double& py) {
    const double ex = rx * std::cos(t), ey = ry * std::sin(t);
    px = cs * ex - sn * ey + cx;
    py = sn * ex + cs * ey + cy;
  };
  auto derivee = [&](double t, double& px, double& py) {
    const double ex = -rx * std::sin(t), ey = ry * std::cos(t);
    px = cs * ex - sn * ey;
    py = sn * ex + cs * ey;
  };
  double ax = x0, ay = y0;
  for (int i = 0; i < n; ++i) {
    const double ta = t1 + pas * i, tb = ta + pas;
    double bx, by, da_x, da_y, db_x, db_y;
    if (i == n - 1) bx = x, by = y;
    else point(tb, bx, by);
    derivee(ta, da_x, da_y);
    derivee(tb, db_x, db_y);
    c.cubique(ax + kappa * da_x, ay + kappa * da_y, bx - kappa * db_x, by - kappa * db_y, bx, by);
    ax = bx;
    ay = by;
  }
}

// How many numbers each command takes.
int arguments(char commande) {
  switch (commande) {
    case 'M': case 'L': case 'T': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'S': case 'Q': return 4;
    case 'A': return 7;
    default: return 0;
  }
}

}  // namespace

Matrice Matrice::operator*(const Matrice& m) const {
  Matrice r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.e = a * m.e + c * m.f + e;
  r.f = b * m.e + d * m.f + f;
  return r;
}

void Matrice::appliquer(double& x, double& y) const {
  const double nx = a * x + c * y + e, ny = b * x + d * y + f;
  x = nx;
  y = ny;
}

Matrice decode_tranforme_pour_obtenir_une_matrice(const std::string& texte) {
  Matrice r;
  Lecteur l(texte);
  while (!l.fin()) {
    std::string nom;
    while (std::isalpha(static_cast<unsigned char>(l.courant()))) {
      nom += l.courant();
      l.avancer();
    }
    l.blancs();
    if (nom.empty() || l.courant() != '(') return r;
    l.avancer();
    double v[6] = {0, 0, 0, 0, 0, 0};
    int n = 0;
    while (n < 6 && l.nombre(v[n])) ++n;
    l.blancs();
    if (l.courant() != ')') return r;
    l.avancer();
    Matrice t;
    if (nom == "matrix" && n == 6) {
      t = Matrice{v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (nom == "translate" && (n == 1 || n == 2)) {
      t.e = v[0];
      t.f = n == 2 ? v[1] : 0;
    } else if (nom == "scale" && (n == 1 || n == 2)) {
      t.a = v[0];
      t.d = n == 2 ? v[1] : v[0];
    } else if (nom == "rotate" && (n == 1 || n == 3)) {
      const double a = v[0] * kPi / 180.0;
      t = Matrice{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
      if (n == 3) t = Matrice{1, 0, 0, 1, v[1], v[2]} * t * Matrice{1, 0, 0, 1, -v[1], -v[2]};
    } else if (nom == "skewX" && n == 1) {
      t.c = std::tan(v[0] * kPi / 180.0);
    } else if (nom == "skewY" && n == 1) {
      t.b = std::tan(v[0] * kPi / 180.0);
    } else {
      return r;
    }
    r = r * t;
    l.separateur();
  }
  return r;
}

std::vector<std::unique_ptr<Tforme_dessin>> Lire_les_donnees_de_chemin(const std::string& d, const Matrice& m,
                                                                       std::int64_t noeuds_max) {
  Constructeur c(m);
  Lecteur l(d);
  double x = 0, y = 0;          // the current point
  double sx = 0, sy = 0;        // the contour's start
  double ctrl_x = 0, ctrl_y = 0;  // the last control point, for S and T
  char precedente = 0;          // the last command done, in upper case
  char commande = 0;
  bool premier = true;
  while (!l.fin() && c.noeuds() <= noeuds_max) {
    const char lu = l.courant();
    if (std::isalpha(static_cast<unsigned char>(lu))) {
      commande = lu;
      l.avancer();
      if (arguments(char(std::toupper(static_cast<unsigned char>(commande)))) == 0 && commande != 'Z' &&
          commande != 'z')
        break;  // not a command of path data
    } else if (commande == 0 || commande == 'Z' || commande == 'z' || !l.nombre_suit()) {
      break;  // numbers without a command, or anything else
    }
    // Data must start with a move.
    if (premier && commande != 'M' && commande != 'm') break;
    const bool relatif = std::islower(static_cast<unsigned char>(commande)) != 0;
    const char k = char(std::toupper(static_cast<unsigned char>(commande)));
    if (k == 'Z') {
      c.fermer();
      x = sx;
      y = sy;
      precedente = 'Z';
      continue;
    }
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    bool bons = true;
    const int n = arguments(k);
    for (int i = 0; i < n && bons; ++i) {
      if (k == 'A' && (i == 3 || i == 4)) {
        bool f = false;
        bons = l.drapeau(f);
        v[i] = f ? 1 : 0;
      } else {
        bons = l.nombre(v[i]);
        // A cubic of two points closed at once ends where its contour
        // started (the program's own files write such curves).
        if (!bons && k == 'C' && i == 4) {
          l.blancs();
          if (l.courant() == 'z' || l.courant() == 'Z') {
            v[4] = relatif ? sx - x : sx;
            v[5] = relatif ? sy - y : sy;
            bons = true;
            break;
          }
        }
      }
    }
    if (!bons) break;
    const double ox = relatif ? x : 0, oy = relatif ? y : 0;
    if (k != 'M') c.apres_fermeture(x, y);
    switch (k) {
      case 'M':
        x = v[0] + ox;
        y = v[1] + oy;
        sx = x;
        sy = y;
        c.deplacer(x, y);
        premier = false;
        // Pairs after a move are lines.
        commande = relatif ? 'l' : 'L';
        break;
      case 'L':
        x = v[0] + ox;
        y = v[1] + oy;
        c.ligne(x, y);
        break;
      case 'H':
        x = v[0] + ox;
        c.ligne(x, y);
        break;
      case 'V':
        y = v[0] + oy;
        c.ligne(x, y);
        break;
      case 'C':
        c.cubique(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy, v[4] + ox, v[5] + oy);
        ctrl_x = v[2] + ox;
        ctrl_y = v[3] + oy;
        x = v[4] + ox;
        y = v[5] + oy;
        break;
      case 'S': {
        const bool suite = precedente == 'C' || precedente == 'S';
        const double c1x = suite ? 2 * x - ctrl_x : x, c1y = suite ? 2 * y - ctrl_y : y;
        c.cubique(c1x, c1y, v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
        ctrl_x = v[0] + ox;
        ctrl_y = v[1] + oy;
        x = v[2] + ox;
        y = v[3] + oy;
        break;
      }
      case 'Q':
      case 'T': {
        double qx, qy, ex, ey;
        if (k == 'Q') {
          qx = v[0] + ox, qy = v[1] + oy, ex = v[2] + ox, ey = v[3] + oy;
        } else {
          const bool suite = precedente == 'Q' || precedente == 'T';
          qx = suite ? 2 * x - ctrl_x : x, qy = suite ? 2 * y - ctrl_y : y;
          ex = v[0] + ox, ey = v[1] + oy;
        }
        // A quadratic is the cubic whose controls lie two thirds of the way
        // to its control point.
        c.cubique(x + 2.0 / 3.0 * (qx - x), y + 2.0 / 3.0 * (qy - y), ex + 2.0 / 3.0 * (qx - ex),
                  ey + 2.0 / 3.0 * (qy - ey), ex, ey);
        ctrl_x = qx;
        ctrl_y = qy;
        x = ex;
        y = ey;
        break;
      }
      case 'A':
        arc(c, x, y, v[0], v[1], v[2], v[3] != 0, v[4] != 0, v[5] + ox, v[6] + oy);
        x = v[5] + ox;
        y = v[6] + oy;
        break;
      default: break;
    }
    precedente = k;
  }
  return c.resultat();
}

namespace {

void transformer_noeuds(Tforme_dessin& f, const Matrice& m) {
  const double ox = f.x, oy = f.y;
  auto image = [&](double px, double py) {
    m.appliquer(px, py);
    return std::pair{px, py};
  };
  const auto [nx, ny] = image(ox, oy);
  const std::int32_t x0 = Twips_bornes(nx), y0 = Twips_bornes(ny);
  for (std::int32_t i = 0; i < f.elements->count(); ++i) {
    TestNode* n = f.elements->noeud(i);
    if (!n || dynamic_cast<polyNode*>(n)) continue;
    const auto [px, py] = image(ox + n->x, oy + n->y);
    n->x = std::int32_t(std::int64_t(Twips_bornes(px)) - x0);
    n->y = std::int32_t(std::int64_t(Twips_bornes(py)) - y0);
  }
  f.x = x0;
  f.y = y0;
}

}  // namespace

void Transformer_la_forme(TForme* forme, const Matrice& m) {
  if (!forme) return;
  if (m.translation_seule()) {
    forme->deplace(Twips_bornes(m.e * kTwips), Twips_bornes(m.f * kTwips));
    return;
  }
  // The map in twips: the translation scaled, the linear part as it is.
  Matrice t = m;
  t.e *= kTwips;
  t.f *= kTwips;
  if (auto* f = dynamic_cast<Tforme_dessin*>(forme)) {
    transformer_noeuds(*f, t);
  } else if (auto* g = dynamic_cast<tforme_groupe*>(forme); g && g->groupe) {
    for (std::int32_t i = 0; i < g->groupe->count(); ++i) {
      auto* membre = dynamic_cast<TForme*>(g->groupe->at(i));
      Transformer_la_forme(membre, m);
      if (membre) membre->calcul();
    }
  } else {
    double x = 0, y = 0;
    t.appliquer(x, y);
    forme->deplace(Twips_bornes(x), Twips_bornes(y));
  }
}

}  // namespace svg
