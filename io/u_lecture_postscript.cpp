#include "io/u_lecture_postscript.h"
#include "io/suivi_de_lecture.h"  // Actualiser_les_calques_pendant_la_lecture

#include <algorithm>  // min, max
#include <climits>    // INT32_MAX
#include <cmath>      // fabs
#include <cstring>    // strncpy
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/hls_rvb.h"      // CMYB_to_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/garde_des_outils.h"  // Sans_le_degrade_courant
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"     // tforme_groupe
#include "foundation/wutil.h"          // maintenant_ms
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "framework/status_line.h"     // Unit_status
#include "platform/codecs/zlib_flux.h"  // Decompresser_un_flux
#include "platform/vcl/classes.h"  // TObjectList
#include "foundation/wmain_state.h"  // largeur_page_partagee, hauteur_page_partagee
#include "foundation/contient.h"  // contient

namespace {

using Ligne = std::string_view;


bool numerique(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }
bool finit_par(Ligne l, std::string_view m) { return l.size() >= m.size() && l.substr(l.size() - m.size()) == m; }

double reel(std::string_view t) {
  double v = 0;
  return Texte_en_reel(t, v) ? v : 0;
}

// The budget of the reading under way, which every dialect below charges
// with each shape it adds and its nodes: past it the dialect stops, the
// shapes made kept. A dialect called alone has a budget of its own.
TBudget_de_lecture* budget_ps = nullptr;
class TBudget_ps {
 public:
  TBudget_ps() : avant_(budget_ps) {
    if (!budget_ps) budget_ps = &propre_;
  }
  ~TBudget_ps() { budget_ps = avant_; }
  TBudget_ps(const TBudget_ps&) = delete;
  TBudget_ps& operator=(const TBudget_ps&) = delete;

 private:
  TBudget_de_lecture propre_;
  TBudget_de_lecture* avant_;
};
bool payer_ps(const Tforme_dessin* f) {
  return budget_ps->Payer_une_forme(f && f->elements ? f->elements->count() : 0);
}
bool ps_epuise() { return budget_ps && budget_ps->Epuise(); }

std::vector<Ligne> lignes_de(const std::string& texte) {
  std::vector<Ligne> l;
  Pour_chaque_ligne(texte, [&](Ligne x) { l.push_back(x); });
  return l;
}

// One operand of the own and cairo dialects.
struct TNumerique {
  double numerique = 0;
};

// The operand stack of the own and cairo dialects: an empty stack pops 0.
class metalist_value {
 public:
  // The number text pushed (an empty text pushes nothing) and emptied.
  void Stock_numerique(std::string& texte) {
    if (texte.empty()) return;
    if (pile_.size() < 4096) pile_.push_back(TNumerique{reel(texte)});
    texte.clear();
  }
  double get_numerique() {
    if (pile_.empty()) return 0;
    const double v = pile_.back().numerique;
    pile_.pop_back();
    return v;
  }
  void vider() { pile_.clear(); }

 private:
  std::vector<TNumerique> pile_;
};

std::uint32_t rvb(double r, double g, double b) {
  auto c = [](double v) { return std::uint32_t(std::clamp(Twips_bornes(v * 255), 0, 255)); };
  return c(r) | c(g) << 8 | c(b) << 16;
}

// ---- the Xara dialect ------------------------------------------------------------------------

enum class Xara { chemin, couleur, rien, finir, reconnu, calque };

// What a line of the Xara pass is, the first match deciding. A comment is
// none of them: Illustrator keeps its private data in comment lines of
// ASCII85, where " m", "Ln" and parentheses fall at random (a whole
// Illustrator file was taken for Xara and read at ten times its size).
Xara genre_xara(Ligne l) {
  if (!l.empty() && l.front() == '%') return Xara::rien;
  if (contient(l, " m") || contient(l, " l") || contient(l, " c")) return Xara::chemin;
  if (contient(l, " Xa") || contient(l, " Xx") || contient(l, " xx")) return Xara::couleur;
  if (contient(l, " w")) return Xara::rien;
  if (l == "s" || l == "f" || l == "h" || l == "S") return Xara::finir;
  if (l == "*u") return Xara::reconnu;
  if (contient(l, "Ln")) return Xara::calque;
  return Xara::rien;
}

// The name of a layer line, "" when it has none in parentheses.
bool nom_de_calque_xara(Ligne l, std::string& nom) {
  l = l.substr(0, l.find(')'));
  const auto p = l.find('(');
  if (p == Ligne::npos) return false;
  nom = std::string(l.substr(p + 1));
  if (nom == "Calque") nom += " Xara";
  return true;
}

bool xara_reconnu(const std::vector<Ligne>& lignes) {
  std::string nom;
  for (const Ligne l : lignes) {
    const Xara g = genre_xara(l);
    if (g == Xara::couleur || g == Xara::reconnu || (g == Xara::calque && nom_de_calque_xara(l, nom))) return true;
  }
  return false;
}

// Empty layers leave the drawing, but never the caller's layer.
void supprimer_les_calques_vides(tcol_plan& plan, const TCalque* garde) {
  for (std::int32_t i = plan.compte_tout_les_plans() - 1; i >= 0; --i)
    if (TCalque* c = plan.calque(i); c && c != garde && c->count() == 0 && plan.compte_tout_les_plans() > 1)
      plan.list_calque->Delete(i);
}

// The Xara pass: paths of " m", " l", " c" lines finished by "s", "f", "h"
// or "S", colours of " Xa" lines, layers of "Ln" lines. Units of 100
// twips, y as written.
class reconnaitre_xara {
 public:
  reconnaitre_xara(tcol_plan& plan, TCalque& cible) : plan_(plan), cible_(cible), calque_(&cible) {}
  void lire(const std::vector<Ligne>& lignes);
  std::int32_t ajoutes = 0;

 private:
  void decode_moveto_lineto(Ligne l);
  void decode_colory(Ligne l);
  void finir_le_chemin(Ligne l);
  void Ajouter_un_calque(Ligne l);

  tcol_plan& plan_;
  TCalque& cible_;
  TCalque* calque_;
  std::unique_ptr<Tforme_dessin> chemin_;
  std::uint32_t couleur_ = 0;
  std::int32_t x0_ = 0, y0_ = 0;
};

void reconnaitre_xara::decode_moveto_lineto(Ligne l) {
  std::string X, Y;
  bool en_x = true;
  const bool courbe = finit_par(l, "c");
  auto point = [&](std::int32_t& x, std::int32_t& y) {
    x = Twips_bornes(reel(X) * 100);
    y = Twips_bornes(reel(Y) * 100);
  };
  for (const char c : l) {
    if (numerique(c)) {
      if ((en_x ? X : Y).size() < 1027) (en_x ? X : Y) += c;
    } else if (c == ' ') {
      if (courbe && !en_x) {
        std::int32_t x = 0, y = 0;
        point(x, y);
        if (chemin_) chemin_->elements->insert(new BezierNode(x - x0_, y - y0_));
        X.clear();
        Y.clear();
      }
      en_x = !en_x;
    } else if (c == 'm') {
      point(x0_, y0_);
      chemin_ = std::make_unique<Tforme_dessin>(x0_, y0_);
    } else if (c == 'l' && chemin_) {
      std::int32_t x = 0, y = 0;
      point(x, y);
      chemin_->elements->insert(new ligneNode(x - x0_, y - y0_));
    }
  }
}

void reconnaitre_xara::decode_colory(Ligne l) {
  std::vector<std::string> n(1);
  for (const char c : l) {
    if (c == ' ') n.emplace_back();
    else if (numerique(c)) n.back() += c;
  }
  if (n.size() >= 4) couleur_ = rvb(reel(n[0]), reel(n[1]), reel(n[2]));
}

void reconnaitre_xara::finir_le_chemin(Ligne l) {
  if (!chemin_) return;
  if (l == "f") Add_poly(chemin_.get());
  chemin_->epaisseur = chemin_->epaisseur_went = 68;
  chemin_->couleur_pinceau = couleur_;
  chemin_->brush1.lbColor = couleur_;
  if (!payer_ps(chemin_.get())) {
    chemin_.reset();
    return;
  }
  chemin_->calcul();
  calque_->metalist::atinsert(0, chemin_.release());
  ++ajoutes;
}

void reconnaitre_xara::Ajouter_un_calque(Ligne l) {
  std::string nom;
  if (!nom_de_calque_xara(l, nom)) return;
  supprimer_les_calques_vides(plan_, &cible_);
  calque_ = new TCalque(nom);
  plan_.list_calque->Add(calque_);
  Actualiser_les_calques_pendant_la_lecture();
}

void reconnaitre_xara::lire(const std::vector<Ligne>& lignes) {
  TBudget_ps budget;
  for (const Ligne l : lignes) {
    if (ps_epuise()) break;
    switch (genre_xara(l)) {
      case Xara::chemin: decode_moveto_lineto(l); break;
      case Xara::couleur: decode_colory(l); break;
      case Xara::finir: finir_le_chemin(l); break;
      case Xara::calque: Ajouter_un_calque(l); break;
      default: break;
    }
  }
  supprimer_les_calques_vides(plan_, &cible_);
}

// True when a line of the file holds "cairo".
bool cairo_detected(const std::vector<Ligne>& lignes) {
  for (const Ligne l : lignes)
    if (contient(l, "cairo")) return true;
  return false;
}

// ---- the generic dialect ---------------------------------------------------------------------

bool last_car_is(Ligne l, std::string_view m) { return finit_par(l, m); }

// The generic Illustrator-style dialect: one operator at the end of each
// line, numbers before it; one unit is 10 twips and y is turned over until
// a scale line says otherwise.
class Generique {
 public:
  explicit Generique(TCalque& c) : calque_(c) {}
  void ligne(Ligne l);
  // After the last line: a path closed and never painted is kept.
  void finir() {
    if (ferme_) close_path();
  }
  std::int32_t ajoutes = 0;

 private:
  std::int32_t X(double a) const { return Twips_bornes(sx_ * 10 * a + tx_); }
  std::int32_t Y(double b) const { return Twips_bornes(sy_ * 10 * b + ty_); }
  int decode_array(Ligne l);
  void decode_line_with(Ligne l);
  void decode_move(Ligne l);
  void decode_ligne(Ligne l);
  void decode_curve(Ligne l);
  void decode_curve_v_y(Ligne l, bool v);
  void decode_gray(Ligne l, bool trait);
  void decode_cmyk(Ligne l);
  void decode_dash(Ligne l);
  void decode_scale_translate(Ligne l);
  void ajouter();
  void close_path();
  void fill_path();
  void stroke_path();

  TCalque& calque_;
  double a_[9] = {};
  double sx_ = 1.0, sy_ = -1.0, tx_ = 0, ty_ = 0;
  std::int32_t largeur_ = 6;
  std::uint32_t couleur_ = 0;
  std::uint32_t trait_ = 0;  // the pen colour of "G"
  bool trait_donne_ = false;
  bool tirets_ = false;
  std::unique_ptr<Tforme_dessin> chemin_;
  // "cp" closed the path: the painting operator that follows it ("f",
  // "S"...) still applies; without one, the path is kept as "cp" alone
  // keeps it, when the next path starts or the file ends.
  bool ferme_ = false;
};

// The numbers of a line but its last character into a1..a9; the number of
// blanks is the count.
int Generique::decode_array(Ligne l) {
  int n = 0;
  std::string t;
  for (std::size_t i = 0; i + 1 < l.size(); ++i) {
    const char c = l[i];
    if (numerique(c)) {
      if (t.size() < 64) t += c;
    } else if (c == ' ') {
      if (n < 9) a_[n] = reel(t);
      ++n;
      t.clear();
    }
  }
  return n;
}

void Generique::decode_line_with(Ligne l) {
  if (decode_array(l) == 1) largeur_ = Twips_bornes(sx_ * 10 * a_[0]);
}

void Generique::decode_move(Ligne l) {
  if (ferme_) close_path();
  decode_array(l);
  chemin_ = std::make_unique<Tforme_dessin>(X(a_[0]), Y(a_[1]));
  chemin_->epaisseur = chemin_->epaisseur_went = largeur_;
  chemin_->couleur_pinceau = trait_donne_ ? trait_ : couleur_;
  chemin_->brush1.lbColor = couleur_;
}

void Generique::decode_ligne(Ligne l) {
  const int n = decode_array(l);
  if (!chemin_) return;
  // The first pair always; the next ones while their first index (from 1)
  // stays below half the count.
  for (int k = 0; 2 * k + 1 < 9; ++k) {
    if (k > 0 && !(2 * k + 1 < n / 2.0)) break;
    chemin_->elements->insert(new ligneNode(std::int32_t(std::int64_t(X(a_[2 * k])) - chemin_->x),
                                            std::int32_t(std::int64_t(Y(a_[2 * k + 1])) - chemin_->y)));
  }
}

void Generique::decode_curve(Ligne l) {
  const int n = decode_array(l);
  if (!chemin_) return;
  for (int i = 0; i + 1 < n && i + 1 < 9; i += 2)
    chemin_->elements->insert(new BezierNode(std::int32_t(std::int64_t(X(a_[i])) - chemin_->x),
                                             std::int32_t(std::int64_t(Y(a_[i + 1])) - chemin_->y)));
}

// Illustrator's short curves: "x2 y2 x3 y3 v" takes the current point as
// its first control point, "x1 y1 x3 y3 y" its end as the second.
void Generique::decode_curve_v_y(Ligne l, bool v) {
  if (decode_array(l) != 4 || !chemin_) return;
  auto noeud = [&](double a, double b) {
    chemin_->elements->insert(new BezierNode(std::int32_t(std::int64_t(X(a)) - chemin_->x),
                                             std::int32_t(std::int64_t(Y(b)) - chemin_->y)));
  };
  const elementlist& e = *chemin_->elements;
  const TestNode* dernier = e.count() > 0 ? e.noeud(e.count() - 1) : nullptr;
  if (v) {
    chemin_->elements->insert(new BezierNode(dernier ? dernier->x : 0, dernier ? dernier->y : 0));
    noeud(a_[0], a_[1]);
  } else {
    noeud(a_[0], a_[1]);
    noeud(a_[2], a_[3]);
  }
  noeud(a_[2], a_[3]);
}

// A grey level, 0 black, 1 white: "g" for the fill (and the pen until a
// pen colour is given), "G" for the pen alone.
void Generique::decode_gray(Ligne l, bool trait) {
  if (decode_array(l) != 1) return;
  const std::uint32_t c = rvb(a_[0], a_[0], a_[0]);
  if (trait) {
    trait_ = c;
    trait_donne_ = true;
    if (chemin_) chemin_->couleur_pinceau = c;
    return;
  }
  couleur_ = c;
  if (chemin_) {
    chemin_->brush1.lbColor = c;
    if (!trait_donne_) chemin_->couleur_pinceau = c;
  }
}

void Generique::decode_cmyk(Ligne l) {
  if (decode_array(l) != 4) return;
  COLORREF c = 0;
  CMYB_to_RGB(a_[0], a_[1], a_[2], a_[3], c);
  couleur_ = c;
  if (chemin_) chemin_->couleur_pinceau = chemin_->brush1.lbColor = couleur_;
}

void Generique::decode_dash(Ligne l) { tirets_ = l == "[3 3 ] 0 dsh"; }

void Generique::ajouter() {
  ferme_ = false;
  if (!payer_ps(chemin_.get())) {
    chemin_.reset();
    return;
  }
  chemin_->calcul();
  calque_.metalist::insert(chemin_.release());
  ++ajoutes;
}

void Generique::close_path() {
  if (!chemin_ || chemin_->elements->count() == 1) return;
  ajouter();
}

void Generique::fill_path() {
  if (!chemin_) return;
  // A lone point paints nothing (Illustrator 1 marks a shape's centre with
  // "x y m F").
  if (chemin_->elements->count() == 1) {
    chemin_.reset();
    ferme_ = false;
    return;
  }
  if (chemin_->elements->count() > 2) Add_poly(chemin_.get());
  ajouter();
}

void Generique::stroke_path() {
  if (!chemin_ || chemin_->elements->count() == 1) return;
  if (tirets_) chemin_->style_line = 102;
  ajouter();
}

void Generique::decode_scale_translate(Ligne ligne) {
  std::string l(ligne);
  l += ' ';
  std::string mot, nombre;
  int n = 0;
  for (const char c : l) {
    if (numerique(c)) {
      if (nombre.size() < 64) nombre += c;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      mot += c;
    } else if (c == ' ') {
      if (mot == "scale" && n == 2) {
        sx_ = a_[0] == 0 ? 1.0 : a_[0];
        sy_ = -a_[1] == 0 ? 1.0 : -a_[1];
        mot.clear();
        n = 0;
      } else if (mot == "translate" && n == 2) {
        tx_ = a_[0];
        ty_ = a_[1];
        mot.clear();
        n = 0;
      } else if (!nombre.empty()) {
        if (n < 9) a_[n] = reel(nombre);
        ++n;
      }
      nombre.clear();
    }
  }
}

void Generique::ligne(Ligne l) {
  if (last_car_is(l, " lw") || last_car_is(l, " w")) {  // " w": Illustrator's own name
    decode_line_with(l);
  } else if (last_car_is(l, " mo") || last_car_is(l, " m") || last_car_is(l, " mt")) {
    decode_move(l);
  } else if (last_car_is(l, " li") || last_car_is(l, " l") || last_car_is(l, " L")) {
    decode_ligne(l);
  } else if (last_car_is(l, " cu") || last_car_is(l, " cv") || last_car_is(l, " c") || last_car_is(l, " C") ||
             last_car_is(l, " ct")) {
    decode_curve(l);
  } else if (last_car_is(l, " v") || last_car_is(l, " V") || last_car_is(l, " y") || last_car_is(l, " Y")) {
    decode_curve_v_y(l, last_car_is(l, " v") || last_car_is(l, " V"));
  } else if (last_car_is(l, " g") || last_car_is(l, " G")) {
    decode_gray(l, last_car_is(l, " G"));
  } else if (l == "s") {  // closed and stroked
    if (chemin_ && chemin_->elements->count() > 1) {
      const TestNode* o = chemin_->elements->noeud(0);
      chemin_->elements->insert(new ligneNode(o->x, o->y));
    }
    stroke_path();
  } else if (l == "B" || l == "B*" || l == "b*" || l == "f*") {  // filled (and stroked)
    fill_path();
  } else if (l == "n" || l == "N" || l == "clp" || l == "eoclp") {  // a path never painted (a mask, a clip)
    chemin_.reset();
    ferme_ = false;
  } else if (l == "cp" || l == "@c" || l == "cl") {
    // Closed, and painted by the operator that follows (Illustrator writes
    // "cp" then "f"): finishing it here lost every fill.
    ferme_ = chemin_ && chemin_->elements->count() > 1;
  } else if (l == "b") {
    fill_path();
    close_path();
  } else if (last_car_is(l, " cmyk") || last_car_is(l, " k") || last_car_is(l, "Xa")) {
    decode_cmyk(l);
  } else if (l == "f" || l == "F") {
    // Filled only: the outline in the fill's colour, no pen of its own.
    if (chemin_) chemin_->couleur_pinceau = chemin_->brush1.lbColor;
    fill_path();
  } else if (l == "@" || l == "S") {
    stroke_path();
  } else if (last_car_is(l, "dsh")) {
    decode_dash(l);
  } else if ((contient(l, "scale") && !contient(l, "scalefont")) || contient(l, "translate")) {
    decode_scale_translate(l);
  }
}

// ---- the DOS EPS header ------------------------------------------------------------------------

std::uint32_t le32(const std::string& s, std::size_t p) {
  return std::uint32_t(std::uint8_t(s[p])) | std::uint32_t(std::uint8_t(s[p + 1])) << 8 |
         std::uint32_t(std::uint8_t(s[p + 2])) << 16 | std::uint32_t(std::uint8_t(s[p + 3])) << 24;
}

}  // namespace

// ---- the own dialect ---------------------------------------------------------------------------

void Lecture_d_un_fichier_PostScript_generer_par_zorid_rozo(const std::string& contenu, tcol_plan& plan,
                                                            TCalque& cible, bool& propre) {
  TBudget_ps budget;
  TCalque* calque = &cible;
  calque->Ds_Oublier_le_chemin();
  metalist_value pile;
  double dx = 0, dy = 0, r = 0, g = 0, b = 0, largeur = 0;
  std::int32_t debut_de_groupe = calque->count();
  bool prologue = true;
  auto couleur = [&] { return rvb(r, g, b); };
  auto lecture_d_une_suite_segment_consecutif = [&](Ligne l) {
    std::string n;
    for (std::size_t i = 0; i < l.size(); ++i) {
      // The start of a line counts as a blank: the export begins lines
      // with an operator.
      const char c = l[i], p = i > 0 ? l[i - 1] : ' ', pp = i > 1 ? l[i - 2] : 0, s = i + 1 < l.size() ? l[i + 1] : 0;
      if (numerique(c)) {
        if (n.size() < 64) n += c;
        continue;
      }
      if (c == ' ') {
        pile.Stock_numerique(n);
        continue;
      }
      n.clear();
      Tforme_dessin* f = calque->Ds_chemin();
      if (c == 'P' && p == 'N') {
        calque->Ds_Start_path(0, 0);
        calque->Ds_chemin()->elements->DeleteAll();
      } else if (c == 'G' && p == 'S') {
        r = g = b = pile.get_numerique();
      } else if (c == 'W' && p == 'L' && pp == 'S') {
        largeur = pile.get_numerique();
      } else if (c == 'B' && p == 'G' && pp == 'R') {
        b = pile.get_numerique();
        g = pile.get_numerique();
        r = pile.get_numerique();
      } else if (c == 'F') {
        calque->Ds_Set_Stroke(Twips_bornes(largeur));
        calque->Ds_Set_Fill_color(couleur());
        calque->Ds_Close_path();
        if (payer_ps(calque->Ds_chemin())) calque->Ds_Add_ce_chemin();
        calque->Ds_Oublier_le_chemin();
      } else if (p != ' ') {
        continue;  // the other operators follow a blank
      } else if (c == 'M') {
        const double y = pile.get_numerique(), x = pile.get_numerique();
        if (!f) continue;
        if (f->elements->count() == 0) {
          f->x = Twips_bornes(x);
          f->y = Twips_bornes(y);
          dx = dy = 0;
          f->elements->insert(new pointNode(0, 0));
        } else {
          calque->Ds_Close_path();
          dx = x - f->x;
          dy = y - f->y;
          f->elements->insert(new pointNode(Twips_bornes(dx), Twips_bornes(dy)));
        }
      } else if (c == 'L') {
        const double ly = pile.get_numerique(), lx = pile.get_numerique();
        calque->Ds_Add_ligne(dx + lx, dy + ly);
        dx += lx;
        dy += ly;
      } else if (c == 'Q') {
        double v[6];
        for (int k = 5; k >= 0; --k) v[k] = pile.get_numerique();
        // The control points are written in document coordinates.
        const double ox = f ? f->x : 0, oy = f ? f->y : 0;
        for (int k = 0; k < 6; k += 2) calque->Ds_Add_Bezier(v[k] - ox, v[k + 1] - oy);
      } else if (c == 'S' && s != 'G' && s != 'L') {
        if (!f && calque->count() > 0) {
          if (auto* dernier = dynamic_cast<TForme*>(calque->at(calque->count() - 1))) dernier->Set_couleur_pinceau(couleur());
        } else if (f) {
          calque->Ds_Set_Stroke(Twips_bornes(largeur));
          calque->Ds_Set_stroke_color(couleur());
          if (payer_ps(f)) calque->Ds_Add_ce_chemin();
          calque->Ds_Oublier_le_chemin();
        }
      }
    }
  };
  for (const Ligne l : lignes_de(contenu)) {
    if (ps_epuise()) break;
    if (prologue) {
      if (contient(l, "Zorid-Rozo")) propre = true;
      if (contient(l, "Derodez_Init") && !contient(l, "/Derodez_Init")) prologue = false;
      continue;
    }
    if (l.size() >= 2 && l.substr(0, 2) == "%%") {
      if (contient(l, "%%EndGroup")) {
        if (const auto p = l.find('#'); p != Ligne::npos) {
          std::int32_t n = 0;
          for (std::size_t i = p + 1; i < l.size() && l[i] >= '0' && l[i] <= '9' && n < 100000000; ++i) n = n * 10 + (l[i] - '0');
          debut_de_groupe = calque->count() - n;
        }
        debut_de_groupe = std::clamp(debut_de_groupe, 0, calque->count());
        if (!budget_ps->Payer_une_forme()) break;
        auto* groupe = new tforme_groupe(-1, -1, -1, -1);
        while (calque->count() > debut_de_groupe) {
          node* e = calque->at(debut_de_groupe);
          calque->list->Extract(e);
          groupe->groupe->insert(e);
        }
        groupe->calcul();
        calque->metalist::insert(groupe);
        debut_de_groupe = calque->count();
      } else if (contient(l, "%%Group")) {
        debut_de_groupe = calque->count();
      } else if (contient(l, "%%Layer")) {
        std::string nom;
        if (const auto p = l.find('"'); p != Ligne::npos)
          for (const char c : l.substr(p + 1))
            if (c != '"') nom += c;
        calque = new TCalque("%" + nom);
        plan.list_calque->Add(calque);
        debut_de_groupe = 0;
      }
      continue;
    }
    if (l != "showpage" && propre) lecture_d_une_suite_segment_consecutif(l);
  }
  calque->Ds_Oublier_le_chemin();
}

// ---- the cairo dialect -------------------------------------------------------------------------

namespace {

// An affine matrix of PostScript: x' = a x + c y + e, y' = b x + d y + f.
struct Matrice {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // `m` applied first, then this one (the "cm" operator).
  Matrice apres(const Matrice& m) const {
    return {m.a * a + m.b * c, m.a * b + m.b * d, m.c * a + m.d * c, m.c * b + m.d * d,
            m.e * a + m.f * c + e, m.e * b + m.f * d + f};
  }
  void appliquer(double& x, double& y) const {
    const double px = x;
    x = a * px + c * y + e;
    y = b * px + d * y + f;
  }
  // How much the matrix scales a length (a line width).
  double echelle() const { return std::sqrt(std::fabs(a * d - b * c)); }
  bool identite() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
};

// The pen end of a cairo line-cap value: 0 butt, 1 round, 2 square; any
// other value round.
std::uint8_t Obtenir_le_style_de_ligne(double chapeau) {
  if (chapeau == 0) return 0;
  if (chapeau == 2) return 2;
  return 1;
}

}  // namespace

void Lecture_d_un_fichier_cairo(const std::string& contenu, TCalque& calque, bool& cairo, bool& image_non_reconnue) {
  TBudget_ps budget;
  constexpr double K = 20.042949176807444523;
  metalist_value pile;
  std::uint32_t couleur = 0;
  double largeur = K, chapeau = 0;
  bool apres_la_page = false;
  // The graphics state kept for the placement only: the matrix of "cm",
  // saved by "q" and given back by "Q". The page's own turn-over
  // ("1 0 0 -1 0 h cm" first of all) is cairo's y-down space itself, which
  // is the drawing's.
  Matrice ctm;
  std::vector<Matrice> sauves;
  bool page_retournee = false;
  // The last element was closed by "h": a stroke that follows is that
  // outline's, not a fill.
  bool ferme_par_h = false;
  auto point = [&](double& x, double& y) {
    ctm.appliquer(x, y);
    x *= K;
    y *= K;
  };
  auto finir = [&](bool ferme) {
    Tforme_dessin* f = calque.Ds_chemin();
    if (!f || f->elements->count() <= 1) return false;
    if (!payer_ps(f)) {
      calque.Ds_Oublier_le_chemin();
      return false;
    }
    f->pen_terminated_style = Obtenir_le_style_de_ligne(chapeau);
    calque.Ds_Set_Stroke(Twips_bornes(largeur * ctm.echelle()));
    if (ferme) calque.Ds_de_cette_couleur(couleur);
    calque.Ds_de_cette_couleur_contour(couleur);
    if (ferme) calque.Ds_Close_path();
    calque.Ds_add_un_nom(ferme ? "Polymorphe" : "Polycurve");
    calque.Ds_Add_ce_chemin();
    calque.Ds_Oublier_le_chemin();
    return true;
  };
  auto Lecture_d_une_suite_segment_polymorphe = [&](Ligne l) {
    std::size_t i = 0;
    while (i < l.size()) {
      while (i < l.size() && l[i] == ' ') ++i;
      const std::size_t debut = i;
      while (i < l.size() && l[i] != ' ') ++i;
      const Ligne jeton = l.substr(debut, i - debut);
      if (jeton.empty()) break;
      if (numerique(jeton[0])) {
        std::string t(jeton.substr(0, 64));
        pile.Stock_numerique(t);
        continue;
      }
      // Operators follow a blank; the state operators may begin a line.
      if (debut == 0 && jeton != "q" && jeton != "Q") continue;
      if (jeton == "m") {
        double y = pile.get_numerique(), x = pile.get_numerique();
        point(x, y);
        calque.Ds_Start_path(x, y);
      } else if (jeton == "l") {
        double y = pile.get_numerique(), x = pile.get_numerique();
        point(x, y);
        calque.Ds_Add_relative_ligne(x, y);
      } else if (jeton == "re") {
        const double h = pile.get_numerique(), w = pile.get_numerique(), y = pile.get_numerique(),
                     x = pile.get_numerique();
        double cx[4] = {x, x + w, x + w, x}, cy[4] = {y, y, y + h, y + h};
        for (int k = 0; k < 4; ++k) point(cx[k], cy[k]);
        calque.Ds_Start_path(cx[0], cy[0]);
        for (int k = 1; k < 4; ++k) calque.Ds_Add_relative_ligne(cx[k], cy[k]);
        calque.Ds_Add_ligne(std::int32_t(0), std::int32_t(0));
      } else if (jeton == "rectfill") {  // a filled rectangle in one operator
        const double h = pile.get_numerique(), w = pile.get_numerique(), y = pile.get_numerique(),
                     x = pile.get_numerique();
        double cx[4] = {x, x + w, x + w, x}, cy[4] = {y, y, y + h, y + h};
        for (int k = 0; k < 4; ++k) point(cx[k], cy[k]);
        calque.Ds_Start_path(cx[0], cy[0]);
        for (int k = 1; k < 4; ++k) calque.Ds_Add_relative_ligne(cx[k], cy[k]);
        calque.Ds_Add_ligne(std::int32_t(0), std::int32_t(0));
        finir(true);
        ferme_par_h = false;
      } else if (jeton == "c") {
        double v[6];
        for (int k = 5; k >= 0; --k) v[k] = pile.get_numerique();
        for (int k = 0; k < 6; k += 2) {
          point(v[k], v[k + 1]);
          calque.Ds_Add_relative_bezier(v[k], v[k + 1]);
        }
      } else if (jeton == "rg") {
        const double b = pile.get_numerique(), g = pile.get_numerique(), r = pile.get_numerique();
        couleur = rvb(r, g, b);
      } else if (jeton == "w") {
        largeur = pile.get_numerique() * K;
      } else if (jeton == "g") {
        const double v = pile.get_numerique();
        couleur = rvb(v, v, v);
      } else if (jeton == "J") {
        chapeau = pile.get_numerique();
      } else if (jeton == "q") {
        if (sauves.size() < 256) sauves.push_back(ctm);
      } else if (jeton == "Q") {
        if (!sauves.empty()) {
          ctm = sauves.back();
          sauves.pop_back();
        }
      } else if (jeton == "cm") {
        Matrice m;
        m.f = pile.get_numerique();
        m.e = pile.get_numerique();
        m.d = pile.get_numerique();
        m.c = pile.get_numerique();
        m.b = pile.get_numerique();
        m.a = pile.get_numerique();
        if (!page_retournee && ctm.identite() && m.a == 1 && m.b == 0 && m.c == 0 && m.d == -1 && m.e == 0) {
          page_retournee = true;
        } else {
          ctm = ctm.apres(m);
        }
      } else if (jeton == "n") {
        calque.Ds_Oublier_le_chemin();  // a clipping path, never painted
      } else if (jeton == "S") {
        if (ferme_par_h && calque.count() > 0)
          TCalque::Ds_Remove_Close_path(dynamic_cast<Tforme_dessin*>(calque.at(calque.count() - 1)));
        finir(false);
        ferme_par_h = false;
      } else if (jeton == "h") {
        ferme_par_h = finir(true);
      } else if (jeton == "f" || jeton == "f*") {
        finir(true);
        ferme_par_h = false;
      }
    }
  };
  for (const Ligne l : lignes_de(contenu)) {
    if (ps_epuise()) break;
    if (!apres_la_page) {
      if (contient(l, "cairo")) cairo = true;
      if (contient(l, "%%EndPageSetup")) apres_la_page = true;
      continue;
    }
    if ((l.size() >= 2 && l.substr(0, 2) == "%%") || l == "showpage" || !cairo) continue;
    if (l == "cairo_image") {
      image_non_reconnue = true;
      continue;
    }
    Lecture_d_une_suite_segment_polymorphe(l);
  }
  calque.Ds_Oublier_le_chemin();
}

// ---- Ghostscript's ps2write and eps2write -----------------------------------------------------

namespace {

// The page streams of a file written by Ghostscript's ps2write or
// eps2write: PDF content operators between "stream" and "endstream" after
// each "%%Page:" line. Paths are built with their own graphics state
// (q/Q, cm, colours, widths); y turned over from the page's top; 20 twips
// a point.
class Lecteur_ghostscript {
 public:
  explicit Lecteur_ghostscript(TCalque& calque) : calque_(calque) {}
  void flot(std::string_view t, double hauteur_page);
  std::int32_t ajoutes = 0;

 private:
  struct Segment {
    bool courbe = false;
    double x[3] = {}, y[3] = {};
  };
  struct Sous_chemin {
    double x0 = 0, y0 = 0;    // the start in twips
    double px0 = 0, py0 = 0;  // and in the page's space
    std::vector<Segment> segments;
    bool ferme = false;
  };
  struct Etat {
    Matrice ctm;
    std::uint32_t fond = 0, trait = 0;
    double largeur = 1;
    bool tirets = false;  // a dash array was given
  };
  void operateur(std::string_view op);
  double tirer() {
    if (pile_.empty()) return 0;
    const double v = pile_.back();
    pile_.pop_back();
    return v;
  }
  void vers(double x, double y, double& dx, double& dy) const {
    dx = x;
    dy = y;
    etat_.ctm.appliquer(dx, dy);
    dx *= 20;
    dy = (hauteur_ - dy) * 20;
  }
  void aller(double x, double y);
  void segment(bool courbe, const double* px, const double* py);
  void peindre(bool remplir, bool tracer, bool fermer);
  std::uint32_t couleur_tiree(std::size_t n);

  TCalque& calque_;
  std::vector<double> pile_;
  bool tirets_lus_ = false;  // the last array held a number (a dash pattern)
  Etat etat_;
  std::vector<Etat> sauves_;
  std::vector<Sous_chemin> chemin_;
  double cx_ = 0, cy_ = 0;  // the current point, in the page's space
  double hauteur_ = 842;
};

std::uint32_t Lecteur_ghostscript::couleur_tiree(std::size_t n) {
  double v[4] = {};
  n = std::min<std::size_t>(n, 4);
  for (std::size_t k = n; k-- > 0;) v[k] = tirer();
  if (n == 1) return rvb(v[0], v[0], v[0]);
  if (n == 3) return rvb(v[0], v[1], v[2]);
  COLORREF c = 0;
  CMYB_to_RGB(v[0], v[1], v[2], v[3], c);
  return c;
}

void Lecteur_ghostscript::aller(double x, double y) {
  if (chemin_.size() >= 100000) return;
  Sous_chemin s;
  vers(x, y, s.x0, s.y0);
  s.px0 = x;
  s.py0 = y;
  chemin_.push_back(std::move(s));
  cx_ = x;
  cy_ = y;
}

void Lecteur_ghostscript::segment(bool courbe, const double* px, const double* py) {
  if (chemin_.empty()) aller(cx_, cy_);
  if (chemin_.back().ferme) {  // after "h", a new subpath at the same point
    const double x = cx_, y = cy_;
    aller(x, y);
  }
  Segment s;
  s.courbe = courbe;
  const int n = courbe ? 3 : 1;
  for (int k = 0; k < n; ++k) vers(px[k], py[k], s.x[k], s.y[k]);
  if (chemin_.back().segments.size() < 1000000) chemin_.back().segments.push_back(s);
  cx_ = px[n - 1];
  cy_ = py[n - 1];
}

void Lecteur_ghostscript::peindre(bool remplir, bool tracer, bool fermer) {
  std::unique_ptr<Tforme_dessin> f;
  auto rel = [&](double v, std::int32_t o) { return std::int32_t(std::int64_t(Twips_bornes(v)) - o); };
  for (Sous_chemin& s : chemin_) {
    if (s.segments.empty()) continue;
    if (!f) {
      f = std::make_unique<Tforme_dessin>(Twips_bornes(s.x0), Twips_bornes(s.y0));
    } else {
      f->elements->insert(new pointNode(rel(s.x0, f->x), rel(s.y0, f->y)));
    }
    for (const Segment& g : s.segments) {
      if (g.courbe)
        for (int k = 0; k < 3; ++k) f->elements->insert(new BezierNode(rel(g.x[k], f->x), rel(g.y[k], f->y)));
      else
        f->elements->insert(new ligneNode(rel(g.x[0], f->x), rel(g.y[0], f->y)));
    }
    if (remplir) {
      Add_poly(f.get());
    } else if (s.ferme || fermer) {
      // A closed outline that is only stroked: its last side drawn, no fill.
      f->elements->insert(new ligneNode(rel(s.x0, f->x), rel(s.y0, f->y)));
    }
  }
  chemin_.clear();
  if (!f || (!remplir && !tracer) || !payer_ps(f.get())) return;
  // A zero width is PostScript's thinnest line: one pixel of the screen at
  // full size (15 twips), not an invisible one.
  const std::int32_t largeur = std::clamp(Twips_bornes(etat_.largeur * 20 * etat_.ctm.echelle()), 15, 1000000);
  if (tracer && etat_.tirets) f->style_line = 102;
  f->epaisseur = f->epaisseur_went = tracer ? largeur : 0;
  // PostScript paints opaque, and fills what it fills whatever the
  // current attributes say.
  f->avec_remplissage = remplir;
  f->remplissage_evider = remplir ? 0 : 1;
  f->transparent = f->transparence_ligne = 255;
  f->brush1.lbColor = etat_.fond;
  f->couleur_pinceau = tracer ? etat_.trait : etat_.fond;
  f->calcul();
  calque_.metalist::insert(f.release());
  ++ajoutes;
}

void Lecteur_ghostscript::operateur(std::string_view op) {
  const std::size_t n = pile_.size();
  if (op == "m") {
    const double y = tirer(), x = tirer();
    aller(x, y);
  } else if (op == "l") {
    const double y = tirer(), x = tirer();
    segment(false, &x, &y);
  } else if (op == "c" || op == "v" || op == "y") {
    double x[3], y[3];
    if (op == "c") {
      for (int k = 2; k >= 0; --k) {
        y[k] = tirer();
        x[k] = tirer();
      }
    } else {
      y[2] = tirer();
      x[2] = tirer();
      y[1] = tirer();
      x[1] = tirer();
      if (op == "v") {
        x[0] = cx_;
        y[0] = cy_;
      } else {
        x[0] = x[1];
        y[0] = y[1];
        x[1] = x[2];
        y[1] = y[2];
      }
    }
    segment(true, x, y);
  } else if (op == "h") {
    if (!chemin_.empty()) {
      // The current point goes back to the subpath's start.
      chemin_.back().ferme = true;
      cx_ = chemin_.back().px0;
      cy_ = chemin_.back().py0;
    }
  } else if (op == "re") {
    const double h = tirer(), w = tirer(), y = tirer(), x = tirer();
    aller(x, y);
    const double xs[3] = {x + w, x + w, x}, ys[3] = {y, y + h, y + h};
    for (int k = 0; k < 3; ++k) segment(false, &xs[k], &ys[k]);
    chemin_.back().ferme = true;
    cx_ = x;
    cy_ = y;
  } else if (op == "f" || op == "F" || op == "f*") {
    peindre(true, false, true);
  } else if (op == "S") {
    peindre(false, true, false);
  } else if (op == "s") {
    peindre(false, true, true);
  } else if (op == "B" || op == "B*") {
    peindre(true, true, true);
  } else if (op == "b" || op == "b*") {
    peindre(true, true, true);
  } else if (op == "n") {
    chemin_.clear();
  } else if (op == "q") {
    if (sauves_.size() < 256) sauves_.push_back(etat_);
  } else if (op == "Q") {
    if (!sauves_.empty()) {
      etat_ = sauves_.back();
      sauves_.pop_back();
    }
  } else if (op == "cm") {
    Matrice m;
    m.f = tirer();
    m.e = tirer();
    m.d = tirer();
    m.c = tirer();
    m.b = tirer();
    m.a = tirer();
    etat_.ctm = etat_.ctm.apres(m);
  } else if (op == "w") {
    etat_.largeur = tirer();
  } else if (op == "d") {
    etat_.tirets = tirets_lus_;
  } else if (op == "g" || op == "rg" || op == "k" || op == "sc" || op == "scn") {
    if (n == 1 || n == 3 || n == 4) etat_.fond = couleur_tiree(n);
  } else if (op == "G" || op == "RG" || op == "K" || op == "SC" || op == "SCN") {
    if (n == 1 || n == 3 || n == 4) etat_.trait = couleur_tiree(n);
  }
  pile_.clear();  // every operator takes all the operands before it
}

void Lecteur_ghostscript::flot(std::string_view t, double hauteur_page) {
  hauteur_ = hauteur_page;
  etat_ = Etat{};
  sauves_.clear();
  chemin_.clear();
  pile_.clear();
  std::size_t i = 0;
  const std::size_t taille = t.size();
  auto blanc = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == 0; };
  auto delimiteur = [](char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
  };
  while (i < taille && !ps_epuise()) {
    const char c = t[i];
    if (blanc(c)) {
      ++i;
    } else if (c == '%') {  // a comment, to the end of the line
      while (i < taille && t[i] != '\n' && t[i] != '\r') ++i;
    } else if (c == '(') {  // a string (the text shown): skipped, nesting and escapes kept
      int profondeur = 0;
      for (; i < taille; ++i) {
        if (t[i] == '\\') {
          ++i;
        } else if (t[i] == '(') {
          ++profondeur;
        } else if (t[i] == ')' && --profondeur == 0) {
          ++i;
          break;
        }
      }
    } else if (c == '<' && i + 1 < taille && t[i + 1] != '<') {  // a hexadecimal string
      while (i < taille && t[i] != '>') ++i;
      ++i;
    } else if (delimiteur(c)) {
      ++i;
      if (c == '/') {  // a name
        while (i < taille && !blanc(t[i]) && !delimiteur(t[i])) ++i;
      } else if (c == '[') {
        pile_.clear();
      } else if (c == ']') {
        // The array's numbers: a dash pattern when there are any. The
        // pattern itself is not kept, the line is dashed.
        tirets_lus_ = !pile_.empty();
        pile_.clear();
      }
    } else {
      const std::size_t debut = i;
      while (i < taille && !blanc(t[i]) && !delimiteur(t[i])) ++i;
      const std::string_view mot = t.substr(debut, i - debut);
      if (numerique(mot[0]) || mot[0] == '+') {
        double v = 0;
        if (pile_.size() < 64 && Texte_en_reel(mot, v)) pile_.push_back(v);
      } else if (mot == "ID") {
        // The bytes of an inline image, up to "EI" between blanks.
        std::size_t p = i + 1;
        while (p + 2 < taille && !(blanc(t[p - 1]) && t[p] == 'E' && t[p + 1] == 'I' && blanc(t[p + 2]))) ++p;
        i = p + 2;
        pile_.clear();
      } else {
        operateur(mot);
      }
    }
  }
}

// The number after `cle` on the line (the page box's top), or `defaut`.
double haut_de_la_boite(Ligne l, double defaut) {
  std::vector<double> v;
  std::string n;
  for (const char c : std::string(l) + " ") {
    if (numerique(c)) {
      n += c;
    } else if (!n.empty()) {
      v.push_back(reel(n));
      n.clear();
    }
  }
  return v.size() >= 4 ? v[3] : defaut;
}

}  // namespace

bool Detection_ghostscript(const std::string& contenu) {
  bool trouve = false, fin = false;
  Pour_chaque_ligne(
      contenu,
      [&](Ligne l) {
        if (trouve || fin) return;
        if (l.rfind("%%EndComments", 0) == 0) fin = true;
        else if (l.rfind("%%Creator:", 0) == 0 && contient(l, "Ghostscript") &&
                 (contient(l, "ps2write") || contient(l, "eps2write")))
          trouve = true;
      },
      64);
  return trouve;
}

std::int32_t Lecture_d_un_fichier_ghostscript(const std::string& contenu, TCalque& calque) {
  TBudget_ps budget;
  Lecteur_ghostscript lecteur(calque);
  double hauteur = 842;
  std::size_t p = 0;
  bool dans_une_page = false;
  while (p < contenu.size() && !ps_epuise()) {
    std::size_t fin = contenu.find('\n', p);
    if (fin == std::string::npos) fin = contenu.size();
    Ligne l(contenu.data() + p, fin - p);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    const std::size_t suivante = fin + 1;
    if (l.rfind("%%BoundingBox:", 0) == 0 && !dans_une_page) hauteur = haut_de_la_boite(l, hauteur);
    if (l.rfind("%%Page:", 0) == 0) dans_une_page = true;
    if (l.rfind("%%PageBoundingBox:", 0) == 0) hauteur = haut_de_la_boite(l, hauteur);
    if (l.rfind("%%PageTrailer", 0) == 0) dans_une_page = false;
    if (dans_une_page && finit_par(l, "stream") && !finit_par(l, "endstream")) {
      // The stream's dictionary is on the same line: its length and filter.
      std::size_t longueur = std::string::npos;
      if (const auto q = l.find("/Length "); q != Ligne::npos) {
        std::size_t n = 0, k = q + 8;
        while (k < l.size() && l[k] >= '0' && l[k] <= '9' && n < (std::size_t(1) << 40))
          n = n * 10 + std::size_t(l[k++] - '0');
        if (k < l.size() && l[k] != ' ' && l[k] != '/' && l[k] != '>') n = std::string::npos;  // "5 0 R": indirect
        longueur = n;
      }
      std::size_t corps_fin = contenu.find("endstream", suivante);
      if (corps_fin == std::string::npos) corps_fin = contenu.size();
      if (longueur != std::string::npos && suivante + longueur <= contenu.size()) corps_fin = suivante + longueur;
      const std::string_view corps(contenu.data() + std::min(suivante, contenu.size()),
                                   corps_fin - std::min(suivante, corps_fin));
      if (contient(l, "/Filter")) {
        std::string inflate;
        if ((contient(l, "/FlateDecode") || contient(l, "/Fl")) && !contient(l, "[") &&
            Decompresser_un_flux(corps, inflate, std::size_t(kDocument_deplie_max)))
          lecteur.flot(inflate, hauteur);
      } else {
        lecteur.flot(corps, hauteur);
      }
      const std::size_t apres = contenu.find("endstream", corps_fin);
      p = apres == std::string::npos ? contenu.size() : apres + 9;
      continue;
    }
    p = suivante;
  }
  return lecteur.ajoutes;
}

bool Detection_cairo_ou_zorid_rozo(const std::string& contenu, bool& cairo, bool& propre) {
  cairo = propre = false;
  int n = 0;
  Pour_chaque_ligne(
      contenu,
      [&](Ligne l) {
        if (cairo || propre) return;
        if (contient(l, "cairo")) cairo = true;
        else if (contient(l, "Zorid-Rozo")) propre = true;
        ++n;
      },
      12);
  return cairo || propre;
}

namespace {

// A PostScript file has no length of its own, nor a mark it must end with
// (a complete file need not carry "%%EOF" or "%%Trailer", nor end with
// "showpage"). Without those marks it is taken as cut only where no
// complete program ends: with a procedure or a string left open (counted
// outside comments, strings, ASCII85 data and DSC data sections, in a file
// without binary bytes), or with an operand its operator never follows (a number, a
// literal name, a string, an array or a procedure). A last instruction,
// whichever operator it is ("pdfmark", "end", "showpage"...), is a whole
// file's end.
bool postscript_coupe(std::string_view t) {
  // The marks count at the start of a line only: a prolog may quote them.
  for (const char* marque : {"%%EOF", "%%Trailer"})
    for (std::size_t p = t.find(marque); p != std::string_view::npos; p = t.find(marque, p + 1))
      if (p == 0 || t[p - 1] == '\n' || t[p - 1] == '\r') return false;
  std::int64_t procedures = 0, chaine = 0;
  bool commentaire = false, binaire = false;
  for (std::size_t i = 0; i < t.size() && !binaire; ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0) || c == 0x7F) binaire = true;
    else if (commentaire) commentaire = c != '\n' && c != '\r';
    else if (chaine > 0) {
      if (c == '\\') ++i;
      else if (c == '(') ++chaine;
      else if (c == ')') --chaine;
    } else if (c == '%') {
      commentaire = true;
      // The data a DSC section holds (an image's bytes in ASCII85 or hex)
      // is no code.
      for (const auto& [section, fin_de_section] : {std::pair{"%%BeginBinary", "%%EndBinary"}, {"%%BeginData", "%%EndData"}})
        if (t.substr(i).starts_with(section) && (i == 0 || t[i - 1] == '\n' || t[i - 1] == '\r')) {
          const std::size_t fin = t.find(fin_de_section, i);
          if (fin == std::string_view::npos) return true;
          i = fin;
        }
    } else if (c == '(') {
      chaine = 1;
    } else if (c == '<' && i + 1 < t.size() && t[i + 1] == '~') {
      const std::size_t fin = t.find("~>", i + 2);
      if (fin == std::string_view::npos) return true;
      i = fin + 1;
    } else if (c == '{') {
      ++procedures;
    } else if (c == '}' && procedures > 0) {
      --procedures;
    }
  }
  if (!binaire && (procedures > 0 || chaine > 0)) return true;
  // The last line that is not a comment, and its last word.
  while (!t.empty()) {
    std::size_t fin = t.size();
    while (fin > 0 && (t[fin - 1] == ' ' || t[fin - 1] == '\t' || t[fin - 1] == '\r' || t[fin - 1] == '\n' ||
                       t[fin - 1] == 0))
      --fin;
    t = t.substr(0, fin);
    const std::size_t debut = t.find_last_of("\r\n");
    const std::string_view derniere = debut == std::string_view::npos ? t : t.substr(debut + 1);
    const std::size_t premier = derniere.find_first_not_of(" \t");
    if (premier != std::string_view::npos && derniere[premier] != '%') {
      const std::size_t blanc = derniere.find_last_of(" \t()<>[]{}/%");
      const std::string_view mot = blanc == std::string_view::npos ? derniere : derniere.substr(blanc + 1);
      if (mot.empty() || (blanc != std::string_view::npos && derniere[blanc] == '/')) return true;
      // A number (radix numbers and reals included) is an operand.
      return mot.find_first_of("0123456789") != std::string_view::npos &&
             mot.find_first_not_of("0123456789.+-eE#") == std::string_view::npos;
    }
    if (debut == std::string_view::npos) return false;
    t = t.substr(0, debut);
  }
  return false;
}

// The file paints a raster picture: an image operator ("image",
// "colorimage", "imagemask") as a word of its code, or an image XObject
// that a page draws with "Do".
bool peint_une_image(const std::vector<Ligne>& lignes) {
  auto mot = [](Ligne l, std::string_view m) {
    for (std::size_t p = l.find(m); p != std::string_view::npos; p = l.find(m, p + 1)) {
      const bool avant = p == 0 || l[p - 1] == ' ' || l[p - 1] == '\t' || l[p - 1] == '>' || l[p - 1] == '}';
      const std::size_t q = p + m.size();
      const bool apres = q == l.size() || l[q] == ' ' || l[q] == '\t' || l[q] == '\r';
      if (avant && apres) return true;
    }
    return false;
  };
  for (const Ligne l : lignes) {
    if (!l.empty() && l[0] == '%') continue;
    if (mot(l, "image") || mot(l, "colorimage") || mot(l, "imagemask") || l.find("/Subtype /Image") != Ligne::npos ||
        l.find("/Subtype/Image") != Ligne::npos)
      return true;
  }
  return false;
}

TResultat_postscript lire_postscript(const std::string& brut, const std::string& fichier, tcol_plan& plan,
                                     TCalque& calque, const TCentrer_postscript& centrer) {
  // The shapes have the file's fills, never the current gradient.
  const Sans_le_degrade_courant sans_le_degrade_courant;
  TResultat_postscript r;
  std::string contenu = brut;
  // A DOS EPS: the PostScript section named by the binary header.
  if (brut.size() >= 4 && std::uint8_t(brut[0]) == 0xC5 && std::uint8_t(brut[1]) == 0xD0 &&
      std::uint8_t(brut[2]) == 0xD3 && std::uint8_t(brut[3]) == 0xC6) {
    if (brut.size() < 30) {
      r.message = "Fichier EPS DOS : en-tête incomplet";
      return r;
    }
    const std::uint64_t debut = le32(brut, 4), longueur = le32(brut, 8);
    if (debut < 30 || debut + longueur > brut.size() || longueur == 0) {
      r.message = "Fichier EPS DOS : la partie PostScript sort du fichier";
      return r;
    }
    contenu = brut.substr(std::size_t(debut), std::size_t(longueur));
  }
  const std::int64_t debut = maintenant_ms();
  TBudget_ps budget;
  const std::vector<Ligne> lignes = lignes_de(contenu);
  const std::int32_t avant_tout = calque.count();
  const std::int32_t calques_avant = plan.compte_tout_les_plans();
  // What the reading gave: nothing at all is a refusal, never an empty
  // success.
  const bool coupe = postscript_coupe(contenu);
  auto conclure = [&](std::int32_t elements) {
    r.elements = elements;
    r.lu = elements > 0;
    // A file that only paints a raster picture says so, rather than
    // blaming procedures it does not run.
    if (!r.lu)
      r.message = Message_rien_trouve(
          fichier, std::string(coupe ? "fichier coupé ; " : "") +
                       (r.image_non_reconnue ? "Caïro: Image pixelisée en bitmap non reconnue"
                        : peint_une_image(lignes)
                            ? "le fichier ne peint qu'une image pixelisée : ce lecteur lit les tracés, pas les images"
                            : "aucun tracé reconnu : le fichier dessine par des procédures PostScript que ce lecteur "
                              "n'exécute pas"));
    else if (ps_epuise())
      r.message = budget_ps->Message(fichier, "tracés et nœuds");
    else if (coupe)
      r.message = Message_fichier_coupe(fichier, "la fin du fichier");
    return r;
  };
  auto ajoutes_partout = [&] {
    std::int32_t n = calque.count() - avant_tout;
    for (std::int32_t i = calques_avant; i < plan.compte_tout_les_plans(); ++i)
      if (TCalque* c = plan.calque(i); c && c != &calque) n += c->count();
    return n;
  };
  if (Detection_ghostscript(contenu)) {
    calque.vide_selection();
    r.ghostscript = true;
    return conclure(Lecture_d_un_fichier_ghostscript(contenu, calque));
  }
  if (!cairo_detected(lignes) && xara_reconnu(lignes)) {
    reconnaitre_xara xara(plan, calque);
    xara.lire(lignes);
    r.xara = true;
    const std::string ms = Unit_status::textes::grouper_par_points(maintenant_ms() - debut);
    Unit_status::Show_a_message_court("Fichier PostScript à la norme Xara " + ms + " Ms", 0, false);
    return conclure(xara.ajoutes);
  }
  calque.vide_selection();
  for (std::size_t i = 0; i < lignes.size() && i < 16; ++i) {
    if (contient(lignes[i], "cairo")) {
      r.cairo = true;
      break;
    }
    if (contient(lignes[i], "Zorid-Rozo")) r.propre = true;
  }
  if (r.propre) {
    Unit_status::Show_a_message_court("Fichier PostScript à la norme Zorid-draw", 0, false);
    bool propre = false;
    Lecture_d_un_fichier_PostScript_generer_par_zorid_rozo(contenu, plan, calque, propre);
  } else if (r.cairo) {
    Unit_status::Show_a_message_court("Fichier PostScript à la norme Caïro", 0, false);
    bool cairo = false;
    Lecture_d_un_fichier_cairo(contenu, calque, cairo, r.image_non_reconnue);
    r.cairo = cairo;
    if (r.image_non_reconnue)
      Unit_status::Show_a_message("Caïro: Image pixelisée en bitmap non reconnue", 3200, 255, false);
    // Beside a picture it does not read, a page painted white (cairo's
    // background of a raster picture) shows nothing on the paper: with
    // nothing else read, the file gave nothing recognisable, and the white
    // shapes do not stay.
    if (r.image_non_reconnue) {
      bool rien_de_visible = true;
      for (std::int32_t i = avant_tout; i < calque.count() && rien_de_visible; ++i) {
        const auto* f = dynamic_cast<const Tforme_dessin*>(calque.at(i));
        rien_de_visible = f && f->brush1.lbColor == 0xFFFFFF && (f->epaisseur == 0 || f->couleur_pinceau == 0xFFFFFF);
      }
      if (rien_de_visible)
        while (calque.count() > avant_tout) calque.atfree(calque.count() - 1);
    }
    return conclure(calque.count() - avant_tout);
  }
  const std::int32_t avant = calque.count();
  Generique g(calque);
  std::int32_t pour_cent = -1;
  for (std::size_t i = 0; i < lignes.size() && !ps_epuise(); ++i) {
    g.ligne(lignes[i]);
    // The progress in the hourglass cursor, when it moves.
    const auto p = std::int32_t(i * 100 / lignes.size());
    if (p != pour_cent) Show_horloge_curseur(pour_cent = p);
  }
  g.finir();
  if (calque.count() - 1 > avant)
    Unit_status::Set_temp_de_lecture(std::int32_t(std::min<std::int64_t>(maintenant_ms() - debut, INT32_MAX)), 3200);
  if (calque.count() - 1 > avant && centrer) {
    TRect cadre{2147483647, 2147483647, -2147483647, -2147483647};
    for (std::int32_t i = avant; i < calque.count(); ++i)
      if (auto* f = dynamic_cast<TForme*>(calque.at(i))) {
        cadre.left = std::min(cadre.left, f->rect.left);
        cadre.top = std::min(cadre.top, f->rect.top);
        cadre.right = std::max(cadre.right, f->rect.right);
        cadre.bottom = std::max(cadre.bottom, f->rect.bottom);
      }
    if (centrer(cadre)) {
      // Each added element selected in turn and moved to the page's centre.
      const std::int32_t mx = std::int32_t(largeur_page_partagee / 2 - (std::int64_t(cadre.left) + cadre.right) / 2);
      const std::int32_t my = std::int32_t(hauteur_page_partagee / 2 - (std::int64_t(cadre.top) + cadre.bottom) / 2);
      calque.vide_selection();
      const std::int64_t a_deplacer = std::max<std::int64_t>(1, calque.count() - avant);
      std::int32_t deplaces_pour_cent = -1;
      for (std::int32_t i = avant; i < calque.count(); ++i) {
        if (node* e = calque.at(i)) {
          calque.col_select->Add_index(i);
          e->deplace(mx, my);
        }
        // The progress in the hourglass cursor, as for the reading, when it moves.
        if (const auto p = std::int32_t((i - avant + 1) * 100 / a_deplacer); p != deplaces_pour_cent)
          Show_horloge_curseur(deplaces_pour_cent = p);
      }
      r.centre = true;
      Unit_status::Set_temp_de_lecture(std::int32_t(std::min<std::int64_t>(maintenant_ms() - debut, INT32_MAX)),
                                       3200);
    }
  }
  return conclure(ajoutes_partout());
}

}  // namespace

TResultat_postscript Lire_un_postscript(const std::string& brut, tcol_plan& plan, TCalque& calque,
                                        const TCentrer_postscript& centrer) {
  return lire_postscript(brut, "<mémoire>", plan, calque, centrer);
}

TResultat_postscript lecture_adobe_illustrator(const std::string& fichier, tcol_plan& plan, TCalque& calque,
                                               const TCentrer_postscript& centrer) {
  TCurseur_d_attente attente;
  std::string contenu;
  if (std::string raison; !Lire_le_fichier_entier(fichier, contenu, &raison)) {
    TResultat_postscript r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  return lire_postscript(contenu, fichier, plan, calque, centrer);
}
