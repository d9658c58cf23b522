#include "io/u_lecture_postscript.h"

#include <algorithm>  // min, max
#include <cmath>      // fabs
#include <cstring>    // strncpy
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/hls_rvb.h"      // CMYB_to_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"     // tforme_groupe
#include "platform/vcl/classes.h"  // TObjectList
#include "foundation/wmain_state.h"  // largeur_page_partagee, hauteur_page_partagee

namespace {

using Ligne = std::string_view;

std::int32_t rnd(double v) { return Twips_bornes(v); }

bool numerique(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }
bool contient(Ligne l, std::string_view m) { return l.find(m) != Ligne::npos; }
bool finit_par(Ligne l, std::string_view m) { return l.size() >= m.size() && l.substr(l.size() - m.size()) == m; }

double reel(std::string_view t) {
  double v = 0;
  return Texte_en_reel(t, v) ? v : 0;
}

std::vector<Ligne> lignes_de(const std::string& texte) {
  std::vector<Ligne> l;
  Pour_chaque_ligne(texte, [&](Ligne x) { l.push_back(x); });
  return l;
}

// The operand stack of the own and cairo dialects: an empty stack pops 0.
class Pile {
 public:
  void pousser(std::string& texte) {
    if (texte.empty()) return;
    if (pile_.size() < 4096) pile_.push_back(reel(texte));
    texte.clear();
  }
  double tirer() {
    if (pile_.empty()) return 0;
    const double v = pile_.back();
    pile_.pop_back();
    return v;
  }

 private:
  std::vector<double> pile_;
};

std::uint32_t rvb(double r, double g, double b) {
  auto c = [](double v) { return std::uint32_t(std::clamp(rnd(v * 255), 0, 255)); };
  return c(r) | c(g) << 8 | c(b) << 16;
}

// ---- the Xara dialect ------------------------------------------------------------------------

enum class Xara { chemin, couleur, rien, finir, reconnu, calque };

// What a line of the Xara pass is, the first match deciding.
Xara genre_xara(Ligne l) {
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

void lire_xara(const std::vector<Ligne>& lignes, tcol_plan& plan, TCalque& cible, std::int32_t& ajoutes) {
  TCalque* calque = &cible;
  std::unique_ptr<Tforme_dessin> chemin;
  std::uint32_t couleur = 0;
  std::int32_t x0 = 0, y0 = 0;
  for (const Ligne l : lignes) {
    switch (genre_xara(l)) {
      case Xara::chemin: {
        std::string X, Y;
        bool en_x = true;
        const bool courbe = finit_par(l, "c");
        auto point = [&](std::int32_t& x, std::int32_t& y) {
          x = rnd(reel(X) * 100);
          y = rnd(reel(Y) * 100);
        };
        for (const char c : l) {
          if (numerique(c)) {
            if ((en_x ? X : Y).size() < 1027) (en_x ? X : Y) += c;
          } else if (c == ' ') {
            if (courbe && !en_x) {
              std::int32_t x = 0, y = 0;
              point(x, y);
              if (chemin) chemin->elements->insert(new BezierNode(x - x0, y - y0));
              X.clear();
              Y.clear();
            }
            en_x = !en_x;
          } else if (c == 'm') {
            point(x0, y0);
            chemin = std::make_unique<Tforme_dessin>(x0, y0);
          } else if (c == 'l' && chemin) {
            std::int32_t x = 0, y = 0;
            point(x, y);
            chemin->elements->insert(new ligneNode(x - x0, y - y0));
          }
        }
        break;
      }
      case Xara::couleur: {
        std::vector<std::string> n(1);
        for (const char c : l) {
          if (c == ' ') n.emplace_back();
          else if (numerique(c)) n.back() += c;
        }
        if (n.size() >= 4) couleur = rvb(reel(n[0]), reel(n[1]), reel(n[2]));
        break;
      }
      case Xara::finir:
        if (chemin) {
          if (l == "f") Add_poly(chemin.get());
          chemin->epaisseur = chemin->epaisseur_went = 68;
          chemin->couleur_pinceau = couleur;
          chemin->brush1.lbColor = couleur;
          chemin->calcul();
          calque->metalist::atinsert(0, chemin.release());
          ++ajoutes;
        }
        break;
      case Xara::calque: {
        std::string nom;
        if (!nom_de_calque_xara(l, nom)) break;
        supprimer_les_calques_vides(plan, &cible);
        calque = new TCalque(nom);
        plan.list_calque->Add(calque);
        break;
      }
      default: break;
    }
  }
  supprimer_les_calques_vides(plan, &cible);
}

// ---- the generic dialect ---------------------------------------------------------------------

class Generique {
 public:
  Generique(TCalque& c) : calque_(c) {}
  void ligne(Ligne l);
  std::int32_t ajoutes = 0;

 private:
  std::int32_t X(double a) const { return rnd(sx_ * 10 * a + tx_); }
  std::int32_t Y(double b) const { return rnd(sy_ * 10 * b + ty_); }
  int tableau(Ligne l);
  void ajouter();
  void fermer();
  void remplir();
  void tracer();
  void echelle_translation(Ligne l);

  TCalque& calque_;
  double a_[9] = {};
  double sx_ = 1.0, sy_ = -1.0, tx_ = 0, ty_ = 0;
  std::int32_t largeur_ = 6;
  std::uint32_t couleur_ = 0;
  bool tirets_ = false;
  std::unique_ptr<Tforme_dessin> chemin_;
};

// The numbers of a line but its last character into a1..a9; the number of
// blanks is the count.
int Generique::tableau(Ligne l) {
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

void Generique::ajouter() {
  chemin_->calcul();
  calque_.metalist::insert(chemin_.release());
  ++ajoutes;
}

void Generique::fermer() {
  if (!chemin_ || chemin_->elements->count() == 1) return;
  ajouter();
}

void Generique::remplir() {
  if (!chemin_) return;
  if (chemin_->elements->count() > 2) Add_poly(chemin_.get());
  ajouter();
}

void Generique::tracer() {
  if (!chemin_ || chemin_->elements->count() == 1) return;
  if (tirets_) chemin_->style_line = 102;
  ajouter();
}

void Generique::echelle_translation(Ligne ligne) {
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
  if (finit_par(l, " lw")) {
    if (tableau(l) == 1) largeur_ = rnd(sx_ * 10 * a_[0]);
  } else if (finit_par(l, " mo") || finit_par(l, " m") || finit_par(l, " mt")) {
    tableau(l);
    chemin_ = std::make_unique<Tforme_dessin>(X(a_[0]), Y(a_[1]));
    chemin_->epaisseur = chemin_->epaisseur_went = largeur_;
    chemin_->couleur_pinceau = couleur_;
    chemin_->brush1.lbColor = couleur_;
  } else if (finit_par(l, " li") || finit_par(l, " l") || finit_par(l, " L")) {
    const int n = tableau(l);
    if (!chemin_) return;
    // The first pair always; the next ones while their first index (from
    // 1) stays below half the count.
    for (int k = 0; 2 * k + 1 < 9; ++k) {
      if (k > 0 && !(2 * k + 1 < n / 2.0)) break;
      chemin_->elements->insert(new ligneNode(std::int32_t(std::int64_t(X(a_[2 * k])) - chemin_->x),
                                              std::int32_t(std::int64_t(Y(a_[2 * k + 1])) - chemin_->y)));
    }
  } else if (finit_par(l, " cu") || finit_par(l, " cv") || finit_par(l, " c") || finit_par(l, " C") ||
             finit_par(l, " ct")) {
    const int n = tableau(l);
    if (!chemin_) return;
    for (int i = 0; i + 1 < n && i + 1 < 9; i += 2)
      chemin_->elements->insert(new BezierNode(std::int32_t(std::int64_t(X(a_[i])) - chemin_->x),
                                               std::int32_t(std::int64_t(Y(a_[i + 1])) - chemin_->y)));
  } else if (l == "cp" || l == "@c" || l == "cl") {
    fermer();
  } else if (l == "b") {
    remplir();
    fermer();
  } else if (finit_par(l, " cmyk") || finit_par(l, " k") || finit_par(l, "Xa")) {
    if (tableau(l) == 4) {
      COLORREF c = 0;
      CMYB_to_RGB(a_[0], a_[1], a_[2], a_[3], c);
      couleur_ = c;
      if (chemin_) chemin_->couleur_pinceau = chemin_->brush1.lbColor = couleur_;
    }
  } else if (l == "f" || l == "F") {
    remplir();
  } else if (l == "@" || l == "S") {
    tracer();
  } else if (finit_par(l, "dsh")) {
    tirets_ = l == "[3 3 ] 0 dsh";
  } else if ((contient(l, "scale") && !contient(l, "scalefont")) || contient(l, "translate")) {
    echelle_translation(l);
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
  TCalque* calque = &cible;
  calque->Ds_Oublier_le_chemin();
  Pile pile;
  double dx = 0, dy = 0, r = 0, g = 0, b = 0, largeur = 0;
  std::int32_t debut_de_groupe = calque->count();
  bool prologue = true;
  auto couleur = [&] { return rvb(r, g, b); };
  auto segments = [&](Ligne l) {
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
        pile.pousser(n);
        continue;
      }
      n.clear();
      Tforme_dessin* f = calque->Ds_chemin();
      if (c == 'P' && p == 'N') {
        calque->Ds_Start_path(0, 0);
        calque->Ds_chemin()->elements->DeleteAll();
      } else if (c == 'G' && p == 'S') {
        r = g = b = pile.tirer();
      } else if (c == 'W' && p == 'L' && pp == 'S') {
        largeur = pile.tirer();
      } else if (c == 'B' && p == 'G' && pp == 'R') {
        b = pile.tirer();
        g = pile.tirer();
        r = pile.tirer();
      } else if (c == 'F') {
        calque->Ds_Set_Stroke(rnd(largeur));
        calque->Ds_Set_Fill_color(couleur());
        calque->Ds_Close_path();
        calque->Ds_Add_ce_chemin();
        calque->Ds_Oublier_le_chemin();
      } else if (p != ' ') {
        continue;  // the other operators follow a blank
      } else if (c == 'M') {
        const double y = pile.tirer(), x = pile.tirer();
        if (!f) continue;
        if (f->elements->count() == 0) {
          f->x = rnd(x);
          f->y = rnd(y);
          dx = dy = 0;
          f->elements->insert(new pointNode(0, 0));
        } else {
          calque->Ds_Close_path();
          dx = x - f->x;
          dy = y - f->y;
          f->elements->insert(new pointNode(rnd(dx), rnd(dy)));
        }
      } else if (c == 'L') {
        const double ly = pile.tirer(), lx = pile.tirer();
        calque->Ds_Add_ligne(dx + lx, dy + ly);
        dx += lx;
        dy += ly;
      } else if (c == 'Q') {
        double v[6];
        for (int k = 5; k >= 0; --k) v[k] = pile.tirer();
        // The control points are written in document coordinates.
        const double ox = f ? f->x : 0, oy = f ? f->y : 0;
        for (int k = 0; k < 6; k += 2) calque->Ds_Add_Bezier(v[k] - ox, v[k + 1] - oy);
      } else if (c == 'S' && s != 'G' && s != 'L') {
        if (!f && calque->count() > 0) {
          if (auto* dernier = dynamic_cast<TForme*>(calque->at(calque->count() - 1))) dernier->Set_couleur_pinceau(couleur());
        } else if (f) {
          calque->Ds_Set_Stroke(rnd(largeur));
          calque->Ds_Set_stroke_color(couleur());
          calque->Ds_Add_ce_chemin();
          calque->Ds_Oublier_le_chemin();
        }
      }
    }
  };
  for (const Ligne l : lignes_de(contenu)) {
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
    if (l != "showpage" && propre) segments(l);
  }
  calque->Ds_Oublier_le_chemin();
}

// ---- the cairo dialect -------------------------------------------------------------------------

void Lecture_d_un_fichier_cairo(const std::string& contenu, TCalque& calque, bool& cairo, bool& image_non_reconnue) {
  constexpr double K = 20.042949176807444523;
  Pile pile;
  std::uint32_t couleur = 0;
  double largeur = K, chapeau = 0;
  bool apres_la_page = false;
  auto finir = [&](bool ferme) {
    Tforme_dessin* f = calque.Ds_chemin();
    if (!f || f->elements->count() <= 1) return;
    const int c = int(chapeau);
    f->pen_terminated_style = std::uint8_t(chapeau == c && c >= 0 && c <= 2 ? c : 1);
    calque.Ds_Set_Stroke(rnd(largeur));
    if (ferme) calque.Ds_de_cette_couleur(couleur);
    calque.Ds_de_cette_couleur_contour(couleur);
    if (ferme) calque.Ds_Close_path();
    calque.Ds_add_un_nom(ferme ? "Polymorphe" : "Polycurve");
    calque.Ds_Add_ce_chemin();
    calque.Ds_Oublier_le_chemin();
  };
  for (const Ligne l : lignes_de(contenu)) {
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
    std::size_t i = 0;
    while (i < l.size()) {
      while (i < l.size() && l[i] == ' ') ++i;
      const std::size_t debut = i;
      while (i < l.size() && l[i] != ' ') ++i;
      const Ligne jeton = l.substr(debut, i - debut);
      if (jeton.empty()) break;
      if (numerique(jeton[0])) {
        std::string t(jeton.substr(0, 64));
        pile.pousser(t);
        continue;
      }
      if (debut == 0) continue;  // operators follow a blank
      if (jeton == "m") {
        const double y = pile.tirer(), x = pile.tirer();
        calque.Ds_Start_path(x * K, y * K);
      } else if (jeton == "l") {
        const double y = pile.tirer(), x = pile.tirer();
        calque.Ds_Add_relative_ligne(x * K, y * K);
      } else if (jeton == "re") {
        const double h = pile.tirer(), w = pile.tirer(), y = pile.tirer(), x = pile.tirer();
        calque.Ds_Start_path(x * K, y * K);
        calque.Ds_Add_relative_ligne(x * K + w * K, y * K);
        calque.Ds_Add_relative_ligne(x * K + w * K, y * K + h * K);
        calque.Ds_Add_relative_ligne(x * K, y * K + h * K);
        calque.Ds_Add_ligne(std::int32_t(0), std::int32_t(0));
      } else if (jeton == "c") {
        double v[6];
        for (int k = 5; k >= 0; --k) v[k] = pile.tirer();
        for (int k = 0; k < 6; k += 2) calque.Ds_Add_relative_bezier(v[k] * K, v[k + 1] * K);
      } else if (jeton == "rg") {
        const double b = pile.tirer(), g = pile.tirer(), r = pile.tirer();
        couleur = rvb(r, g, b);
      } else if (jeton == "w") {
        largeur = pile.tirer() * K;
      } else if (jeton == "g") {
        const double v = pile.tirer();
        couleur = rvb(v, v, v);
      } else if (jeton == "J") {
        chapeau = pile.tirer();
      } else if (jeton == "S") {
        if (calque.count() > 0)
          if (auto* dernier = dynamic_cast<Tforme_dessin*>(calque.at(calque.count() - 1))) {
            for (std::int32_t k = dernier->elements->count() - 1; k >= 0; --k)
              if (dynamic_cast<polyNode*>(dernier->elements->at(k))) dernier->elements->atfree(k);
            dernier->calcul();
          }
        finir(false);
      } else if (jeton == "h" || jeton == "f") {
        finir(true);
      }
    }
  }
  calque.Ds_Oublier_le_chemin();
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

TResultat_postscript Lire_un_postscript(const std::string& brut, tcol_plan& plan, TCalque& calque,
                                        const TCentrer_postscript& centrer) {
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
  const std::vector<Ligne> lignes = lignes_de(contenu);
  r.lu = true;
  const std::int32_t avant_tout = calque.count();
  bool cairo_partout = false;
  for (const Ligne l : lignes)
    if (contient(l, "cairo")) {
      cairo_partout = true;
      break;
    }
  if (!cairo_partout && xara_reconnu(lignes)) {
    std::int32_t n = 0;
    lire_xara(lignes, plan, calque, n);
    r.xara = true;
    r.elements = n;
    return r;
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
    bool propre = false;
    Lecture_d_un_fichier_PostScript_generer_par_zorid_rozo(contenu, plan, calque, propre);
  } else if (r.cairo) {
    bool cairo = false;
    Lecture_d_un_fichier_cairo(contenu, calque, cairo, r.image_non_reconnue);
    r.cairo = cairo;
    r.elements = calque.count() - avant_tout;
    return r;
  }
  const std::int32_t avant = calque.count();
  Generique g(calque);
  for (const Ligne l : lignes) g.ligne(l);
  r.elements = calque.count() - avant_tout;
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
      const std::int32_t mx = std::int32_t(largeur_page_partagee / 2 - (std::int64_t(cadre.left) + cadre.right) / 2);
      const std::int32_t my = std::int32_t(hauteur_page_partagee / 2 - (std::int64_t(cadre.top) + cadre.bottom) / 2);
      for (std::int32_t i = avant; i < calque.count(); ++i)
        if (node* e = calque.at(i)) e->deplace(mx, my);
    }
  }
  return r;
}

TResultat_postscript lecture_adobe_illustrator(const std::string& fichier, tcol_plan& plan, TCalque& calque,
                                               const TCentrer_postscript& centrer) {
  std::string contenu;
  if (!Lire_le_fichier_entier(fichier, contenu)) {
    TResultat_postscript r;
    r.message = Message_rien_trouve(fichier);
    return r;
  }
  return Lire_un_postscript(contenu, plan, calque, centrer);
}
