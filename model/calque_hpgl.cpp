// HPGL reading into a layer: every pen-down run becomes an open path.
//
// An HP-GL and HP-GL/2 reader of the drawing instructions: mnemonics of two
// letters in either case, parameters separated by commas, blanks or a sign
// ("0-9600" is two numbers), whole or decimal. Pen moves (PA, PR, PU, PD),
// the scaling window (IP, SC) and the rotation (RO) place the points;
// arcs, circles and rectangles (AA, AR, AT, RT, CI, EA, ER, RA, RR) and polygon
// buffers (PM, EP, FP) are drawn as outlines made of lines. Labels (LB),
// comments (CO) and every other instruction are passed over with their
// parameters. Pen numbers (SP) choose the stroke colour, which PC gives
// (in the range CR sets) and the width PW gives (millimetres, or with WU1 a
// share of the diagonal of P1 and P2), each for what is drawn after it.
//
// Coordinates stay in plotter units taken as twips (no scaling), x as
// written; y, which grows upward on a plotter, is turned over about the
// highest point read so that the drawing stands upright with its top at 0.

#include <algorithm>  // max, min
#include <cctype>     // isdigit
#include <cmath>      // cos, sin, atan2, hypot, ceil
#include <string_view>
#include <map>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "model/budget_de_lecture.h"
#include "model/calque.h"
#include "model/tforme_dessin.h"

namespace {

constexpr double kLimite = 5e8;  // every imported position stays within +-5e8 twips

struct Point_hpgl {
  double x, y;
};
// One pen-down run: its points in plotter units and its pen, with the
// pen's colour and width (plotter units; -1 when no PW gave one) when it
// was drawn.
struct Trace_hpgl {
  std::vector<Point_hpgl> points;
  std::int32_t plume = 1;
  std::uint32_t couleur = 0;
  double largeur = -1;
};

bool lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char majuscule(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A parameter that names a choice (a rotation, a mode, a scaling type),
// bounded before it becomes an integer: "RO1000000000000" overflowed the
// conversion. Values out of the int32 range name no choice.
std::int32_t choix(double v) {
  if (!(v > -2147483648.0 && v < 2147483648.0)) return -1;
  return std::int32_t(v);
}

// The stroke colours of pens 1 to 7 (black, red, green, blue, cyan,
// magenta, yellow, as plotter previews show them), repeated beyond.
std::uint32_t couleur_de_la_plume(std::int32_t plume) {
  static constexpr std::uint32_t kCouleurs[] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF};
  if (plume <= 0) return 0;
  return kCouleurs[(plume - 1) % 7];
}

class Lecteur_hpgl {
 public:
  Lecteur_hpgl(std::string_view t, TBudget_de_lecture& budget) : t_(t), budget_(budget) { Initialiser(); }

  std::vector<Trace_hpgl> Lire() {
    while (i_ < t_.size() && !budget_.Epuise()) {
      const char c = t_[i_];
      if (c == 0x1B) {
        Passer_une_sequence_d_echappement();
      } else if (lettre(c) && i_ + 1 < t_.size() && lettre(t_[i_ + 1])) {
        const char a = majuscule(c), b = majuscule(t_[i_ + 1]);
        i_ += 2;
        Instruction(a, b);
      } else {
        ++i_;
      }
    }
    Finir_le_trace();
    Finir_le_trace_du_polygone();
    return std::move(traces_);
  }

 private:
  // ---- parameters
  void Vider_les_chaines() { chaines_.clear(); }
  // The numbers of one instruction, up to ";", the next letter or an escape.
  const std::vector<double>& Parametres() {
    Vider_les_chaines();
    std::vector<double>& p = chaines_;
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == ';') {
        ++i_;
        break;
      }
      if (lettre(c) || c == 0x1B) break;
      if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+') {
        double v = 0;
        if (Convertir(v)) p.push_back(v);
      } else {
        ++i_;  // commas, blanks, line ends
      }
    }
    return p;
  }
  // A signed decimal number; a lone sign or point reads as nothing.
  bool Convertir(double& v) {
    bool negatif = false;
    if (t_[i_] == '-' || t_[i_] == '+') negatif = t_[i_++] == '-';
    double entier = 0, fraction = 0, echelle = 1;
    bool chiffre = false;
    while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) {
      entier = entier * 10 + (t_[i_++] - '0');
      chiffre = true;
    }
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) {
        echelle /= 10;
        fraction += (t_[i_++] - '0') * echelle;
        chiffre = true;
      }
    }
    v = std::clamp((negatif ? -1 : 1) * (entier + fraction), -1e12, 1e12);
    return chiffre;
  }

  // ---- texts and escapes that carry no drawing
  void Passer_une_sequence_d_echappement() {
    ++i_;
    if (i_ >= t_.size()) return;
    const char c = t_[i_++];
    if (c == '.') {
      // Device control: ESC . letter, then its parameters up to ":".
      if (i_ < t_.size()) ++i_;
      std::size_t j = i_;
      while (j < t_.size() && j < i_ + 40 && (std::isdigit(static_cast<unsigned char>(t_[j])) || t_[j] == ';'))
        ++j;
      if (j < t_.size() && t_[j] == ':') i_ = j + 1;
    } else if (c == '%' || c == '&' || c == '*' || c == '(' || c == ')') {
      // PCL: parameters up to the letter that ends the sequence.
      while (i_ < t_.size() && !lettre(t_[i_])) ++i_;
      if (i_ < t_.size()) ++i_;
    }
  }
  void Passer_jusqu_a(char fin) {
    while (i_ < t_.size() && t_[i_] != fin) ++i_;
    if (i_ < t_.size()) ++i_;
  }

  // ---- coordinates
  void Initialiser() {
    echelle_ = false;
    p1_ = {0, 0};
    p2_ = {7600, 10750};  // the default window of an A4 sheet
    rotation_ = 0;
    absolu_ = true;
    stylo_baisse_ = false;
    polygone_ = false;
    fenetre_ = false;
    terminateur_ = 0x03;
    couleurs_.clear();
    largeurs_.clear();
    largeur_de_toutes_ = -1;
    largeur_relative_ = false;
    for (int k = 0; k < 6; ++k) gamme_[k] = k % 2 ? 255 : 0;
  }
  // The pen's colour and width as they are now, on a run it draws.
  void Habiller(Trace_hpgl& t) const {
    t.plume = plume_;
    const auto c = couleurs_.find(plume_);
    t.couleur = c != couleurs_.end() ? c->second : couleur_de_la_plume(plume_);
    const auto l = largeurs_.find(plume_);
    t.largeur = l != largeurs_.end() ? l->second : largeur_de_toutes_;
  }
  // PC pen,r,g,b: each channel in the range CR gave (0 to 255 by default),
  // truncated to 0..255 as hp2xx does; a pen alone takes back its own
  // colour, no parameter every pen's.
  void Couleur_de_plume(const std::vector<double>& p) {
    Finir_le_trace();
    if (p.empty()) {
      couleurs_.clear();
    } else if (p.size() < 4) {
      couleurs_.erase(std::int32_t(std::clamp(p[0], 0.0, 1000.0)));
    } else {
      std::uint32_t c = 0;
      for (int k = 0; k < 3; ++k) {
        const double noir = gamme_[2 * k], blanc = gamme_[2 * k + 1];
        const double v = blanc == noir ? 0 : (p[k + 1] - noir) * 255 / (blanc - noir);
        c |= std::uint32_t(std::clamp(v, 0.0, 255.0)) << (8 * k);
      }
      couleurs_[std::int32_t(std::clamp(p[0], 0.0, 1000.0))] = c;
    }
    Habiller(courant_);
  }
  // PW width[,pen]: in millimetres (40 plotter units each), or with WU1 in
  // hundredths of the diagonal from P1 to P2; without a pen every pen's,
  // without a parameter the pens' own again.
  void Largeur_de_plume(const std::vector<double>& p) {
    Finir_le_trace();
    if (p.empty()) {
      largeurs_.clear();
      largeur_de_toutes_ = -1;
    } else {
      const double w = std::clamp(p[0], 0.0, 1e6);
      const double unites =
          largeur_relative_ ? w / 100 * std::hypot(p2_.x - p1_.x, p2_.y - p1_.y) : w * 40;
      if (p.size() >= 2) {
        largeurs_[std::int32_t(std::clamp(p[1], 0.0, 1000.0))] = unites;
      } else {
        largeurs_.clear();
        largeur_de_toutes_ = unites;
      }
    }
    Habiller(courant_);
  }
  // User units (after SC) to plotter units.
  Point_hpgl Plotter(double ux, double uy) const {
    if (!echelle_) return {ux, uy};
    if (sc_type_ == 2) return {p1_.x + (ux - sc_[0]) * sc_[1], p1_.y + (uy - sc_[2]) * sc_[3]};
    const double dx = sc_[1] - sc_[0], dy = sc_[3] - sc_[2];
    if (dx == 0 || dy == 0) return {p1_.x, p1_.y};
    double fx = (p2_.x - p1_.x) / dx, fy = (p2_.y - p1_.y) / dy;
    double ox = p1_.x, oy = p1_.y;
    if (sc_type_ == 1) {
      // Isotropic: the smaller factor on both axes, the rest of the window
      // shared by the left and bottom percentages.
      const double f = std::min(std::abs(fx), std::abs(fy));
      ox += ((p2_.x - p1_.x) - f * dx * (fx < 0 ? -1 : 1)) * sc_gauche_ / 100;
      oy += ((p2_.y - p1_.y) - f * dy * (fy < 0 ? -1 : 1)) * sc_bas_ / 100;
      fx = fx < 0 ? -f : f;
      fy = fy < 0 ? -f : f;
    }
    return {ox + (ux - sc_[0]) * fx, oy + (uy - sc_[2]) * fy};
  }
  // Plotter units to the sheet, turned by RO.
  Point_hpgl Feuille(Point_hpgl p) const {
    switch (rotation_) {
      case 90: return {-p.y, p.x};
      case 180: return {-p.x, -p.y};
      case 270: return {p.y, -p.x};
      default: return p;
    }
  }
  // ---- drawing
  void Aller_a(double ux, double uy) {
    pos_ = {ux, uy};
    if (!stylo_baisse_) {
      Finir_le_trace();
      return;
    }
    Tracer_vers(Feuille(Plotter(ux, uy)));
  }
  // Each point made and each run counts against the budget of the reading:
  // once it is spent nothing more is drawn, and the reading stops.
  void Tracer_vers(Point_hpgl p) {
    if (!budget_.Payer(1)) return;
    if (polygone_) {
      if (anneau_.empty()) {
        anneau_.push_back(Feuille(Plotter(depart_.x, depart_.y)));
        if (!debut_d_anneau_valide_) debut_d_anneau_ = anneau_.front(), debut_d_anneau_valide_ = true;
      }
      anneau_.push_back(p);
      return;
    }
    std::vector<Point_hpgl>& run = courant_.points;
    const Point_hpgl a = !run.empty() ? run.back() : coupe_ ? precedent_ : Feuille(Plotter(depart_.x, depart_.y));
    precedent_ = p;
    Point_hpgl ca = a, cb = p;
    if (!Couper(ca, cb)) {
      // Wholly outside the window: the run ends at its edge.
      Pousser_le_trace();
      coupe_ = true;
      return;
    }
    if (run.empty() || run.back().x != ca.x || run.back().y != ca.y) {
      Pousser_le_trace();
      if (!budget_.Payer(1)) return;  // the run's first point
      run.push_back(ca);
    }
    run.push_back(cb);
    coupe_ = cb.x != p.x || cb.y != p.y;
    if (coupe_) Pousser_le_trace();
  }
  // The segment cut to the input window (IW), Liang-Barsky; false when
  // nothing of it lies inside.
  bool Couper(Point_hpgl& a, Point_hpgl& b) const {
    if (!fenetre_) return true;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - f0_.x, f1_.x - a.x, a.y - f0_.y, f1_.y - a.y};
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0) {
        if (q[k] < 0) return false;
      } else {
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
      }
    }
    if (t0 > t1) return false;
    const Point_hpgl o = a;
    a = {o.x + t0 * dx, o.y + t0 * dy};
    b = {o.x + t1 * dx, o.y + t1 * dy};
    return true;
  }
  void Pousser_le_trace() {
    // Its points are paid for: a run the budget ends is kept, its shape
    // counted over.
    if (courant_.points.size() >= 2) {
      (void)budget_.Payer_une_forme();
      traces_.push_back(courant_);
    }
    courant_.points.clear();
  }
  void Finir_le_trace() {
    if (polygone_) {
      Finir_l_anneau(false);  // a pen-up move inside a polygon is an edge not drawn
    } else {
      Pousser_le_trace();
    }
    courant_.points.clear();
    Habiller(courant_);
    depart_ = pos_;
    coupe_ = false;
  }
  // The drawn edges of a polygon of the buffer; at its closure (PM1, PM2)
  // the closing edge is drawn only with the pen down.
  void Finir_l_anneau(bool fermer) {
    if (fermer && stylo_baisse_ && debut_d_anneau_valide_ && !anneau_.empty()) anneau_.push_back(debut_d_anneau_);
    if (anneau_.size() >= 2) polygone_buffer_.push_back(anneau_);
    anneau_.clear();
    if (fermer) debut_d_anneau_valide_ = false;
  }
  void Finir_le_trace_du_polygone() {
    if (!polygone_) return;
    Finir_l_anneau(true);
    polygone_ = false;
  }
  // A figure drawn whatever the pen (circles, rectangles, edged polygons),
  // cut to the input window.
  void Figure(const std::vector<Point_hpgl>& points) {
    if (points.size() < 2 || !budget_.Payer(std::int64_t(points.size()))) return;
    if (polygone_) {
      Finir_l_anneau(false);
      polygone_buffer_.push_back(points);
      return;
    }
    Trace_hpgl t;
    Habiller(t);
    for (std::size_t k = 1; k < points.size(); ++k) {
      Point_hpgl a = points[k - 1], b = points[k];
      if (!Couper(a, b)) continue;
      if (t.points.empty() || t.points.back().x != a.x || t.points.back().y != a.y) {
        if (t.points.size() >= 2 && budget_.Payer_une_forme()) traces_.push_back(t);
        t.points = {a};
      }
      t.points.push_back(b);
    }
    if (t.points.size() >= 2 && budget_.Payer_une_forme()) traces_.push_back(std::move(t));
  }
  // The chord of a curve: the given angle in degrees, 5 by default.
  static double Corde(const std::vector<double>& p, std::size_t i) {
    const double c = p.size() > i ? std::abs(p[i]) : 5;
    return std::clamp(c, 0.5, 180.0);
  }
  void Arc(double cx, double cy, double balayage, double corde) {
    const double r = std::hypot(pos_.x - cx, pos_.y - cy);
    const double a0 = std::atan2(pos_.y - cy, pos_.x - cx);
    const int n = std::max(1, int(std::ceil(std::min(std::abs(balayage), 3600.0) / corde)));
    const bool baisse = stylo_baisse_;
    for (int k = 1; k <= n && !budget_.Epuise(); ++k) {
      const double a = a0 + balayage * std::numbers::pi / 180 * k / n;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (baisse) Tracer_vers(Feuille(Plotter(x, y)));
      pos_ = {x, y};
    }
    if (!baisse) depart_ = pos_;
  }
  // An arc through three points (AT, RT): from the pen's place through
  // (xi, yi) to (xe, ye); three points in a line give the line to the end.
  void Arc_par_trois_points(double xi, double yi, double xe, double ye, double corde) {
    const double ax = pos_.x, ay = pos_.y;
    const double d = 2 * (ax * (yi - ye) + xi * (ye - ay) + xe * (ay - yi));
    const double echelle = std::max({std::abs(xi - ax), std::abs(yi - ay), std::abs(xe - ax), std::abs(ye - ay), 1.0});
    if (std::abs(d) < 1e-9 * echelle * echelle) {
      Aller_a(xe, ye);
      return;
    }
    const double a2 = ax * ax + ay * ay, i2 = xi * xi + yi * yi, e2 = xe * xe + ye * ye;
    const double cx = (a2 * (yi - ye) + i2 * (ye - ay) + e2 * (ay - yi)) / d;
    const double cy = (a2 * (xe - xi) + i2 * (ax - xe) + e2 * (xi - ax)) / d;
    // The sweep from the start to the end that passes the middle point.
    const double a0 = std::atan2(ay - cy, ax - cx), ai = std::atan2(yi - cy, xi - cx), ae = std::atan2(ye - cy, xe - cx);
    auto ccw = [](double de, double a) {  // the counter-clockwise turn from de to a, in [0, 2 pi)
      double t = std::fmod(a - de, 2 * std::numbers::pi);
      return t < 0 ? t + 2 * std::numbers::pi : t;
    };
    const double vers_fin = ccw(a0, ae), vers_milieu = ccw(a0, ai);
    const double balayage = vers_milieu <= vers_fin ? vers_fin : vers_fin - 2 * std::numbers::pi;
    if (!stylo_baisse_) Finir_le_trace();
    Arc(cx, cy, balayage * 180 / std::numbers::pi, corde);
    // The end exactly where it was given.
    if (stylo_baisse_) pos_ = {xe, ye};
    else pos_ = depart_ = {xe, ye};
  }
  void Cercle(double r, double corde) {
    Finir_le_trace();
    std::vector<Point_hpgl> points;
    const int n = std::max(4, int(std::ceil(360 / corde)));
    for (int k = 0; k <= n; ++k) {
      const double a = 2 * std::numbers::pi * k / n;
      points.push_back(Feuille(Plotter(pos_.x + r * std::cos(a), pos_.y + r * std::sin(a))));
    }
    Figure(points);
    depart_ = pos_;
  }
  void Rectangle(double x2, double y2) {
    Finir_le_trace();
    const double x1 = pos_.x, y1 = pos_.y;
    Figure({Feuille(Plotter(x1, y1)), Feuille(Plotter(x2, y1)), Feuille(Plotter(x2, y2)), Feuille(Plotter(x1, y2)),
            Feuille(Plotter(x1, y1))});
    depart_ = pos_;
  }

  void Deplacements(const std::vector<double>& p) {
    for (std::size_t k = 0; k + 1 < p.size(); k += 2) {
      if (absolu_) Aller_a(p[k], p[k + 1]);
      else Aller_a(pos_.x + p[k], pos_.y + p[k + 1]);
    }
  }

  void Instruction(char a, char b) {
    const char nom[2] = {a, b};
    const std::string_view m(nom, 2);
    if (m == "LB" || m == "BL" || m == "WD") {
      Passer_jusqu_a(terminateur_);
      return;
    }
    if (m == "CO") {
      // A comment between double quotes.
      while (i_ < t_.size() && t_[i_] != '"' && t_[i_] != ';' && !lettre(t_[i_])) ++i_;
      if (i_ < t_.size() && t_[i_] == '"') {
        ++i_;
        Passer_jusqu_a('"');
      }
      return;
    }
    if (m == "DT") {
      // The label terminator is the very next character.
      if (i_ < t_.size()) {
        const char c = t_[i_];
        terminateur_ = c == ';' ? char(0x03) : c;
        ++i_;
      }
      Parametres();
      return;
    }
    if (m == "SM") {
      // Symbol mode: the next character is the symbol (";" turns it off).
      if (i_ < t_.size() && t_[i_] != ';') ++i_;
      Parametres();
      return;
    }
    const std::vector<double> p = Parametres();  // a copy: arcs read positions while drawing
    if (m == "IN" || m == "DF") {
      Finir_le_trace();
      Finir_le_trace_du_polygone();
      if (m == "IN") Initialiser();
      else absolu_ = true, echelle_ = false, terminateur_ = 0x03;
    } else if (m == "PA" || m == "PR") {
      absolu_ = m == "PA";
      Deplacements(p);
    } else if (m == "PU" || m == "PD") {
      if (m == "PU") {
        stylo_baisse_ = false;
        Finir_le_trace();
      } else if (!stylo_baisse_) {
        stylo_baisse_ = true;
        depart_ = pos_;
      }
      Deplacements(p);
    } else if (m == "SP") {
      Finir_le_trace();
      plume_ = p.empty() ? 0 : std::int32_t(std::clamp(p[0], 0.0, 1000.0));
      Habiller(courant_);
    } else if (m == "IP") {
      const Point_hpgl ancien = pos_;
      if (p.size() >= 4) {
        p1_ = {p[0], p[1]};
        p2_ = {p[2], p[3]};
      } else if (p.size() >= 2) {
        p2_ = {p2_.x + p[0] - p1_.x, p2_.y + p[1] - p1_.y};
        p1_ = {p[0], p[1]};
      } else {
        p1_ = {0, 0};
        p2_ = {7600, 10750};
      }
      pos_ = ancien;
    } else if (m == "SC") {
      Finir_le_trace();
      if (p.size() >= 4) {
        for (int k = 0; k < 4; ++k) sc_[k] = p[k];
        sc_type_ = p.size() >= 5 ? choix(p[4]) : 0;
        sc_gauche_ = p.size() >= 6 ? p[5] : 50;
        sc_bas_ = p.size() >= 7 ? p[6] : 50;
        echelle_ = true;
      } else {
        echelle_ = false;
      }
      depart_ = pos_;
    } else if (m == "IW") {
      Finir_le_trace();
      fenetre_ = p.size() >= 4;
      if (fenetre_) {
        const Point_hpgl a = Feuille(Plotter(p[0], p[1])), b = Feuille(Plotter(p[2], p[3]));
        f0_ = {std::min(a.x, b.x), std::min(a.y, b.y)};
        f1_ = {std::max(a.x, b.x), std::max(a.y, b.y)};
      }
    } else if (m == "PC") {
      Couleur_de_plume(p);
    } else if (m == "CR") {
      for (int k = 0; k < 6; ++k) gamme_[k] = p.size() >= 6 ? p[std::size_t(k)] : k % 2 ? 255 : 0;
    } else if (m == "PW") {
      Largeur_de_plume(p);
    } else if (m == "WU") {
      largeur_relative_ = !p.empty() && choix(p[0]) == 1;
    } else if (m == "RO") {
      Finir_le_trace();
      const std::int32_t r = p.empty() ? 0 : choix(p[0]);
      rotation_ = r == 90 || r == 180 || r == 270 ? r : 0;
    } else if (m == "AA" || m == "AR") {
      if (p.size() >= 3) {
        const double cx = m == "AA" ? p[0] : pos_.x + p[0], cy = m == "AA" ? p[1] : pos_.y + p[1];
        if (!stylo_baisse_) Finir_le_trace();
        Arc(cx, cy, p[2], Corde(p, 3));
      }
    } else if (m == "AT" || m == "RT") {
      if (p.size() >= 4) {
        const double ox = m == "AT" ? 0 : pos_.x, oy = m == "AT" ? 0 : pos_.y;
        Arc_par_trois_points(ox + p[0], oy + p[1], ox + p[2], oy + p[3], Corde(p, 4));
      }
    } else if (m == "CI") {
      if (!p.empty()) Cercle(std::abs(p[0]), Corde(p, 1));
    } else if (m == "EA" || m == "RA") {
      if (p.size() >= 2) Rectangle(p[0], p[1]);
    } else if (m == "ER" || m == "RR") {
      if (p.size() >= 2) Rectangle(pos_.x + p[0], pos_.y + p[1]);
    } else if (m == "PM") {
      const std::int32_t mode = p.empty() ? 0 : choix(p[0]);
      if (mode == 0) {
        Finir_le_trace();
        polygone_buffer_.clear();
        polygone_ = true;
        anneau_.clear();
        debut_d_anneau_valide_ = false;
        depart_ = pos_;
      } else if (mode == 1) {
        Finir_l_anneau(true);
        depart_ = pos_;
      } else if (mode == 2) {
        Finir_le_trace_du_polygone();
        depart_ = pos_;
      }
    } else if (m == "EP" || m == "FP") {
      // The buffer's outlines are drawn once, by whichever comes first.
      if (!polygone_)
        for (const auto& anneau : polygone_buffer_) Figure(anneau);
      polygone_buffer_.clear();
    }
  }

  std::string_view t_;
  TBudget_de_lecture& budget_;
  std::size_t i_ = 0;
  bool echelle_ = false;
  double sc_[4] = {0, 1, 0, 1};
  std::int32_t sc_type_ = 0;
  double sc_gauche_ = 50, sc_bas_ = 50;
  Point_hpgl p1_{}, p2_{};
  std::int32_t rotation_ = 0;
  bool absolu_ = true, stylo_baisse_ = false, polygone_ = false;
  bool fenetre_ = false, coupe_ = false;  // the input window, and a run cut at its edge
  Point_hpgl f0_{}, f1_{}, precedent_{};
  char terminateur_ = 0x03;
  std::int32_t plume_ = 1;
  std::map<std::int32_t, std::uint32_t> couleurs_;  // pens PC coloured
  std::map<std::int32_t, double> largeurs_;         // pens PW gave a width of their own
  double largeur_de_toutes_ = -1;                   // the width PW gave every pen
  bool largeur_relative_ = false;                   // WU1
  double gamme_[6] = {0, 255, 0, 255, 0, 255};      // CR: black and white of each channel
  Point_hpgl pos_{0, 0}, depart_{0, 0};  // user units
  Trace_hpgl courant_;
  std::vector<Point_hpgl> anneau_;
  Point_hpgl debut_d_anneau_{};
  bool debut_d_anneau_valide_ = false;
  std::vector<std::vector<Point_hpgl>> polygone_buffer_;
  std::vector<Trace_hpgl> traces_;
  std::vector<double> chaines_;
};

}  // namespace

void TCalque::Lecture_d_un_fichier_hpgl(const std::string& text, std::int32_t& count, TBudget_de_lecture* budget_donne) {
  TBudget_de_lecture budget_propre;
  TBudget_de_lecture& budget = budget_donne != nullptr ? *budget_donne : budget_propre;
  count = 0;
  Ds_Oublier_le_chemin();
  std::vector<Trace_hpgl> traces = Lecteur_hpgl(text, budget).Lire();
  if (traces.empty()) return;

  // Plotter y grows upward: turned over about the highest point.
  double haut = -1e300;
  for (const Trace_hpgl& t : traces)
    for (const Point_hpgl& p : t.points) haut = std::max(haut, p.y);
  auto twips = [](double v) { return std::int32_t(pas_round(std::clamp(v, -kLimite, kLimite))); };

  // Each run becomes one open path of the layer.
  auto Placer_ce_chemin = [&](const Trace_hpgl& t) {
    const Point_hpgl& o = t.points.front();
    Ds_Start_path(twips(o.x), twips(haut - o.y));
    for (std::size_t k = 1; k < t.points.size(); ++k)
      Ds_Add_relative_ligne(twips(t.points[k].x), twips(haut - t.points[k].y), false);
    Ds_Add_name_l_element("ligne");
    Ds_Set_stroke_color(t.couleur);
    if (t.largeur >= 0) Ds_Set_Stroke(std::max(1, twips(t.largeur)));
    Ds_Add_ce_chemin();
    Ds_Oublier_le_chemin();
    ++count;
  };
  for (const Trace_hpgl& t : traces)
    if (t.plume != 0) Placer_ce_chemin(t);  // pen 0: no pen in the holder, nothing drawn
}
