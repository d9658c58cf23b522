// The path blocks of the native text form that need nothing of the path
// shape beyond its declaration: the node list ("Elements:" ... ":end"),
// shared with the stroke fonts, and the one-line forms that hold a whole
// path with its colours on one line.

#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/col_dessin.h"     // tcol_dessin_main
#include "model/font_ob2.h"       // elementlist
#include "model/noeuds_chemin.h"  // Lecteur_de_noeuds
#include "model/tforme_dessin.h"  // Tforme_dessin

IMPATO Lecture_des_elements(Tlecture_ato& l, elementlist& chemin) {
  Lecteur_de_noeuds noeuds(chemin);
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == ":end") return IMPATO_Ok;
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    noeuds.lire_la_ligne();
  }
}

namespace {

// The numbers of "{x;y;x;y;...}", each ended by ";" (the last may end at
// "}"). False when a number does not convert.
bool paires(const std::string& t, std::size_t& i, std::vector<std::pair<std::int32_t, std::int32_t>>& p) {
  std::string nombre;
  std::vector<std::int32_t> n;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == ';' || c == '}') {
      if (!nombre.empty() || c == ';') {
        ligne_courante = "=" + nombre;
        const std::int32_t v = extract_integer();
        if (v == kPas_de_valeur || nombre.find_first_not_of("-0123456789 ") != std::string::npos) return false;
        n.push_back(coordonnee_lue(v));
      }
      nombre.clear();
      if (c == '}') {
        ++i;
        break;
      }
    } else if (nombre.size() < 16) {
      nombre += c;
    } else {
      return false;
    }
  }
  for (std::size_t k = 0; k + 1 < n.size(); k += 2) p.push_back({n[k], n[k + 1]});
  return !p.empty();
}

std::uint32_t entier_ou_zero(const std::string& t) {
  ligne_courante = "=" + t;
  const std::int32_t v = extract_integer();
  return v == kPas_de_valeur ? 0 : std::uint32_t(v);
}

}  // namespace

namespace {

enum class Forme_en_une_ligne { Mov, Seg, Cir, Disk, Poly };

// The one-line form of the current line, whose keyword gave `forme`.
bool forme_en_une_ligne(Tlecture_ato& l, Forme_en_une_ligne forme) {
  using enum Forme_en_une_ligne;
  const std::string ligne = ligne_courante;
  std::size_t i = ligne.find('{') + 1;
  std::vector<std::pair<std::int32_t, std::int32_t>> p;
  const bool lu = paires(ligne, i, p);
  ligne_courante = ligne;
  if (!lu || (l.collection == nullptr && l.conteneur == nullptr)) return false;
  auto f = std::make_unique<Tforme_dessin>(p[0].first, p[0].second);
  auto* chemin = static_cast<elementlist*>(f->elements.get());
  if (chemin->count() == 0) chemin->add_point_zero();  // the shape is made with its start node
  for (std::size_t k = 1; k < p.size(); ++k) {
    const auto [x, y] = p[k];
    if (forme == Seg) chemin->add_ligne(x - p[0].first, y - p[0].second);
    else if (forme == Cir || forme == Disk) chemin->add_circum(x, y);
    else chemin->add_ligne(x, y);
  }
  // After the "}": line colour, "=" width, "$" fill colour, "@" name. The
  // name is last and takes the rest of the line, whatever it holds ("$",
  // "=" and "@" included); the element keeps what its field holds of it.
  std::string couleur, largeur, fond, nom;
  std::string* champ = &couleur;
  for (; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c == '@') {
      nom = ligne.substr(i + 1);
      break;
    }
    if (c == '=') champ = &largeur;
    else if (c == '$') champ = &fond;
    else if (champ->size() < 64) *champ += c;
  }
  sans_style_de_ligne(*f);
  f->couleur_pinceau = entier_ou_zero(couleur);
  if (!largeur.empty()) f->epaisseur = f->epaisseur_went = std::int32_t(entier_ou_zero(largeur));
  if (forme == Disk || forme == Poly) {
    f->brush1.lbColor = entier_ou_zero(fond);
    chemin->add_poly();
  }
  if (!nom.empty()) f->set_name(nom);
  ligne_courante = ligne;
  f->calcul();
  ajouter_element(l, f.release());
  return true;
}

}  // namespace

bool lecture_suite_de_segments_relatifs(Tlecture_ato& l) { return forme_en_une_ligne(l, Forme_en_une_ligne::Mov); }
bool lecture_suite_de_segments(Tlecture_ato& l) { return forme_en_une_ligne(l, Forme_en_une_ligne::Seg); }
bool lecture_d_un_circle(Tlecture_ato& l) { return forme_en_une_ligne(l, Forme_en_une_ligne::Cir); }
bool lecture_d_un_disque(Tlecture_ato& l) { return forme_en_une_ligne(l, Forme_en_une_ligne::Disk); }
bool lecture_d_un_polygone(Tlecture_ato& l) { return forme_en_une_ligne(l, Forme_en_une_ligne::Poly); }

bool lecture_d_une_forme_en_une_ligne(Tlecture_ato& l) {
  if (line_contain("Mov{")) return lecture_suite_de_segments_relatifs(l);
  if (line_contain("Seg{")) return lecture_suite_de_segments(l);
  if (line_contain("Cir{")) return lecture_d_un_circle(l);
  if (line_contain("Disk{")) return lecture_d_un_disque(l);
  if (line_contain("Poly{")) return lecture_d_un_polygone(l);
  return false;
}
