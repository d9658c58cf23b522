// The property-tree entries of a path shape: header, coordinates and size,
// the entries of every shape and of the nodes, the dimension settings, the
// colour's name, area or perimeter, and the texts that name the figure the
// path draws. The property console finds entries by their text: the labels
// are exact.

#include <cmath>  // sqrt, abs, M_PI
#include <string>
#include <typeinfo>

#include "foundation/k_derodez.h"    // unite_affichage
#include "foundation/my_math.h"      // Real_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // log_pouce_to_10mm
#include "foundation/utile.h"        // angle_degree
#include "foundation/wutil.h"        // Real_to_pchar_format
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "model/deformations.h"      // node_tree_objet
#include "model/o_cote_pt.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/sysutils.h"  // FloatToStrF, FloatToStr
#include "model/view_mapping.h"      // Quel_est_cette_distance, Quel_est_cette_surface

namespace {

constexpr const char* kPouce = "Pouce";

// log_pouce_to_10mm counts tenths of a millimetre, hence the division: 1440 twips, one inch, are
// 254 tenths or 25.4 mm.
double mm(double twips) { return log_pouce_to_10mm(twips) / 10.0; }
double in(double twips) { return twips / 1440; }
std::string dist(double v, bool unite) { return Quel_est_cette_distance(v, unite, 2); }
// The std::string is built in the return statement, while the local buffer b still exists.
std::string fix(double v, std::int32_t d) {
  char b[64];
  return Real_to_pchar_format(v, b, 3, d);
}
std::string F(double v, int d) { return FloatToStrF(v, ffFixed, 4, d); }
std::string G(double v) { return FloatToStr(v); }
// Centimetres and metres share the branch that prints millimetres. With a unit that is neither
// metric nor inches, the entries guarded by metrique() and pouces() are left out.
bool metrique() { return unite_affichage == TCorrd_Centimetre || unite_affichage == TCorrd_Metre; }
bool pouces() { return unite_affichage == TCorrd_Pouce; }

// The position in the table is the code, so the order must not change; codes 2 and 3 share a text.
// A code outside 0 .. 12 gives nullptr and Tree_enum then adds no entry. A new text needs the
// upper bound raised with it, here and in texte_fin.
const char* texte_debut(std::int32_t code) {
  static const char* const t[] = {"Cotation commencement abscent",
                                  "Cotation commencer avec une fl\u00e8che",
                                  "Cotation commencer avec un cercle",
                                  "Cotation commencer avec un cercle",
                                  "Cotation commencer avec un losange",
                                  "Cotation commencer avec un carr\u00e9",
                                  "Cotation commencer avec une plume",
                                  "Cotation commencer avec une prise femelle",
                                  "Cotation commencer avec une prise male",
                                  "Cotation commencer avec une prise de terre",
                                  "Cotation commencer en forme de rateau",
                                  "Cotation commencer avec une r\u00e8glette",
                                  "Cotation commencer avec ligne inclin\u00e9"};
  return code >= 0 && code <= 12 ? t[code] : nullptr;
}

const char* texte_fin(std::int32_t code) {
  static const char* const t[] = {"Cotation terminale absente",
                                  "Cotation terminale avec une fl\u00e8che",
                                  "Cotation terminale avec un cercle",
                                  "Cotation terminale avec un cercle",
                                  "Cotation terminale avec un losange",
                                  "Cotation terminale avec un carre",
                                  "Cotation terminale avec une plume",
                                  "Cotation terminale prise femelle",
                                  "Cotation terminale prise male",
                                  "Cotation terminale prise terre",
                                  "Cotation terminale en forme de rateau",
                                  "Cotation terminale r\u00e8glette",
                                  "Cotation terminale ligne inclin\u00e9"};
  return code >= 0 && code <= 12 ? t[code] : nullptr;
}

// Takes whole degrees, so the caller rounds first: 44.7 becomes 45 and gives "Pi/4". Other angles
// give nullptr and no entry.
const char* angle_remarquable(std::int32_t a) {
  switch (a) {
    case 0:
    case 360: return "0 ou 2.Pi";
    case 30: return "Pi/6";
    case 36: return "Pi/5";
    case 45: return "Pi/4";
    case 60: return "Pi/3";
    case 72: return "2.Pi/5";
    case 90: return "utile.pisur2";
    case 180: return "Pi";
    case 225: return "5.Pi/4";
    case 270: return "3.utile.pisur2";
    case 315: return "7.Pi/4";
    default: return nullptr;
  }
}

// Nodes are relative to the shape's origin, so this is the length from the origin to the node, 0
// for a null node. The conversion to double comes before each product, which could overflow 32
// bits on large drawings.
double distance_de_zero(const TestNode* n) { return n ? std::sqrt(double(n->x) * n->x + double(n->y) * n->y) : 0; }

}  // namespace

// The entry carries `this` as its object, like the other settings listed under the dimension node.
void Tforme_dessin::ajouter_cette_propriete(node_tree_objet* tree, node_tree::entry cotation_node,
                                            const std::string& label, bool value) {
  tree->AddChildObject(cotation_node, label + " : " + (value ? "1" : "0"), this);
}

void Tforme_dessin::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool /*detail*/,
                              std::int32_t /*count*/, bool flag, std::int32_t number) {
  // Nothing is added for another kind of tree, a null parent or a shape without nodes; the code
  // below relies on all three.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree || !parent || !elements) return;
  const elementlist& e = *elements;
  const std::int32_t N = e.count();
  const bool ferme = is_fermer();
  auto Nk = [&](std::int32_t k) { return e.noeud(k); };
  // 1. header
  const std::string nom = name;
  // A named shape goes through AddObject. If that yields no entry, the next statement adds the
  // header with AddChild, because everything that follows hangs from h.
  node_tree::entry h = nom.empty()
                           ? tree->AddChild(parent, std::to_string(number) + " Dessin")
                           : tree->AddObject(parent, std::to_string(number) + " Dessin \"" + nom + "\"", nullptr);
  if (!h) h = tree->AddChild(parent, std::to_string(number) + " Dessin \"" + nom + "\"");
  auto ajoute = [&](const std::string& t) { return tree->AddChild(h, t); };
  // 2, 3.
  ajoute("");
  // `dernier` follows the last entry of the coordinates and size group, and step 15 expands it. A
  // two-node path of another kind than those tested below leaves it on the coordinates.
  node_tree::entry dernier = ajoute("Coordonn\u00e9es :  x,y = " + dist(x, false) + " : " + dist(y, true));
  // 4.
  if (N == 1) {
    dernier = ajoute("Un point");
  } else if (N == 2) {
    // The same length L is printed as a segment's length, a circle's radius or a diameter,
    // according to the kind of node 1.
    const double L = distance_de_zero(Nk(1));
    if (is_que_des_lignes()) {
      dernier = ajoute("longeur = " + dist(L, true));
    } else if (is_un_cercle()) {
      ajoute("Rayon = " + dist(L, true));
      dernier = ajoute("Surface = " + Quel_est_cette_surface(M_PI * L * L, true, 2));
    } else if (is_un_diametre()) {
      dernier = ajoute("Un diam\u00e8tre = " + dist(L, true));
    }
  } else {
    dernier = ajoute("Une suite de segments compos\u00e9 de " + std::to_string(N) + " Points");
  }
  // 5, 6.
  TForme::Tree_enum(dc, tree, h, true, 1, flag, number);
  bool travail = false;
  e.Tree_enum(tree, h, x, y, number, travail, nom, flag, is_que_des_lignes());
  // 7. dimension
  if (cotation.debut != 0 || cotation.fin != 0) {
    // Inserted as the first child of h, so the dimension settings stand above the entries already
    // added.
    node_tree::entry c = tree->AddChildObjectFirst(h, "Cotation", this);
    if (const char* t = texte_debut(cotation.debut)) tree->AddChildObject(c, t, this);
    if (const char* t = texte_fin(cotation.fin)) tree->AddChildObject(c, t, this);
    tree->AddChildObject(c, "Cotation taille fl\u00e8che=" + std::to_string(log_pouce_to_10mm(cotation.cota_taille)), this);
    tree->AddChildObject(c, "Cotation angle fl\u00e8che=" + std::to_string(cotation.cota_angle) + "\u00b0", this);
    tree->AddChildObject(c, std::string("Tol\u00e9rance sup\u00e9rieur=") + cotation.rec_tolerance.plus, this);
    tree->AddChildObject(c, std::string("Tol\u00e9rance inf\u00e9rieur=") + cotation.rec_tolerance.moins, this);
    ajouter_cette_propriete(tree, c, "Cotation invers\u00e9e", cotation.bool_check_inverse);
    ajouter_cette_propriete(tree, c, "Cotation fermer", cotation.bool_check_ferme);
    ajouter_cette_propriete(tree, c, "Cotation color\u00e9", cotation.bool_check_colore);
    ajouter_cette_propriete(tree, c, "Cotation multiligne", cotation.bool_check_multiligne);
    ajouter_cette_propriete(tree, c, "Cotation incurv\u00e9", cotation.bool_check_incurver);
    ajouter_cette_propriete(tree, c, "Cotation avec des taquets", cotation.bool_check_Taquet);
    ajouter_cette_propriete(tree, c, "Cotation avec libell\u00e9", cotation.bool_check_cote);
    // Only points that are exactly o_cote_pt give a value: the cast turns other classes into null,
    // and the typeid test then shuts out classes derived from it.
    if (listtabpt)
      for (std::int32_t i = 0; i < listtabpt->count(); ++i)
        if (auto* cote = dynamic_cast<o_cote_pt*>(listtabpt->at(i)); cote && typeid(*cote) == typeid(o_cote_pt)) {
          std::string t;
          cote->Get_cotation_value(t);
          tree->AddChild(c, "Cotation=" + t);
        }
  }
  // 8. colour
  tree->AddChildObject(h, Recherche_couleur_plus_proche(ferme ? brush1.lbColor : couleur_pinceau), this);
  // 9. size
  if (metrique() || pouces()) {
    // Closed shapes get an area and open ones a perimeter, never both in this step.
    if (ferme) {
      const double S = calcul_surface();
      if (metrique()) {
        // S is in square twips: 1440 x 1440 = 2073600 of them make a square inch, which is 645.16
        // mm². A closed square of 1440 twips a side prints 645.16 mm², then 645 mm² rounded and 6
        // cm².
        const double A = S / 2073600 * 645.16;
        ajoute("Aire = " + fix(A, 3) + " mm\u00b2");
        ajoute("Aire arrondi = " + fix(pas_round(A), 3) + " mm\u00b2 soit " + fix(pas_round(A / 100), 3) + " cm\u00b2");
      } else {
        ajoute("Aire = " + fix(S / 2073600, 3) + " " + kPouce + "\u00b2");
        ajoute("Aire arrondi = " + fix(pas_round(S / 2073600), 3) + " " + kPouce + "\u00b2");
      }
    } else {
      // P is a length in twips, converted once by mm() or in() and not squared as the area factors
      // are.
      const double P = calcul_perimetre();
      if (metrique()) {
        ajoute("P\u00e9rim\u00e8tre = " + fix(mm(P), 3) + " mm");
        ajoute("P\u00e9rim\u00e8tre arrondi = " + fix(pas_round(mm(P)), 0) + " mm");
      } else {
        ajoute("P\u00e9rim\u00e8tre = " + fix(in(P), 3) + " " + kPouce);
        ajoute("P\u00e9rim\u00e8tre arrondi = " + fix(pas_round(in(P)), 3) + " " + kPouce);
      }
    }
  }
  // 10. figure
  auto triangle = [&] {
    // The first match wins, so a right triangle whose legs are within 8 twips is named isosceles
    // and gets no hypotenuse line. hyp is filled by is_triangle_rectangle, and its length is
    // printed in millimetres whatever the display unit.
    double hyp = 0;
    if (is_triangle_isocele()) {
      ajoute("Cette s\u00e9lection repr\u00e9sente un triangle isoc\u00e8le");
    } else if (is_triangle_equilateral()) {
      ajoute("Cette s\u00e9lection repr\u00e9sente un triangle \u00e9quilat\u00e9ral");
    } else if (is_triangle_rectangle(hyp)) {
      ajoute("Cette s\u00e9lection repr\u00e9sente un triangle rectangle");
      ajoute("La longeur de l'hypoth\u00e9nuse est \u00e9gale \u00e0 " + fix(mm(hyp), 2) + " mm");
      ajoute("Pour m\u00e9moire a\u00b2+b\u00b2=hyp\u00b2");
    } else {
      ajoute("Cette s\u00e9lection repr\u00e9sente un triangle");
    }
  };
  auto ellipse = [&] {
    ajoute("Cette s\u00e9lection est repr\u00e9sent\u00e9 par une ellipse");
    // The figure printed is the short side of the bounding rectangle over the long one: 2000 by
    // 1000 gives 0.5, and a circle gives 1. Both sides must be non-zero because each one serves as
    // a divisor.
    const double w = rect.right - rect.left, hh = rect.bottom - rect.top;
    if (w != 0 && hh != 0) ajoute("L'excentricit\u00e9 de cette ellipse est de " + F(std::min(w / hh, hh / w), 3));
  };
  auto a_l_origine = [&](std::int32_t k) { return Nk(k) && Nk(k)->x == 0 && Nk(k)->y == 0; };
  // The node count is the first sieve. Six nodes closed and five open are the two forms of a
  // quadrilateral, and any path with these counts gets an entry, since Nom_du_quadrilatere falls
  // back on "quadrilatère".
  if (N == 6 && ferme) {
    Reconnaissance_abolue_des_figures_suivantes(tree, h);
  } else if (N == 5 && !ferme) {
    Reconnaissance_abolue_des_figures_suivantes(tree, h);
  } else if (N == 5) {
    // Five nodes on a closed path can be a move, three lines and a closing node; node 3 back on
    // the origin tells this triangle from a quadrilateral.
    if (a_l_origine(3))
      triangle();
    else if (is_une_ellipse())
      ellipse();
    else if (!is_avec_des_arc())
      ajoute("Cette s\u00e9lection repr\u00e9sente un quadrilat\u00e8re");
  } else if (N == 4) {
    // The ellipse is asked first: three ellipseNode after the first node also make four nodes, and
    // a closed one would otherwise be named a triangle.
    if (is_une_ellipse())
      ellipse();
    else if (a_l_origine(ferme ? 2 : 3) || e.is_fermer())
      triangle();
  } else if (N == 3 && !ferme && typeid(*Nk(1)) == typeid(ligneNode) && typeid(*Nk(2)) == typeid(ligneNode)) {
    // Angle at node 1 between the directions to the origin, taken as the start of the path, and to
    // node 2. It is a plain difference: for (1000,0) then (2000,0), 180 and 0 give 180, the flat
    // angle.
    const double a = std::abs(angle_degree(Nk(1)->x, Nk(1)->y, 0, 0) - angle_degree(Nk(1)->x, Nk(1)->y, Nk(2)->x, Nk(2)->y));
    std::string t = "L'angle form\u00e9 entre ces deux segments est de " + F(a, 2) + "\u00b0";
    // This needs exactly 180, while the remarkable angle below uses the rounded value: 179.8 gets
    // "Pi" but not "l'angle plat".
    if (a == 180.0) t += " : l'angle plat";
    ajoute(t);
    if (const char* nom = angle_remarquable(std::int32_t(pas_round(a)))) ajoute(std::string("Angle remarquable ") + nom);
  } else if (N == 1) {
    // The position printed is the shape's own x, y; the single node's coordinates are not added.
    if (metrique())
      ajoute("Localisation de ce point (x=" + std::to_string(std::int64_t(pas_round(mm(x)))) +
             "; y=" + std::to_string(std::int64_t(pas_round(mm(y)))) + ") mm");
    else if (pouces())
      ajoute("Localisation de ce point (x=" + F(in(x), 2) + "; y=" + F(in(y), 2) + ") " + kPouce);
  }
  // 11. kinds of curve
  if (is_que_des_beziers())
    ajoute("Cette s\u00e9lection est compos\u00e9e de courbes de B\u00e9zier");
  else if (is_avec_des_splines())
    ajoute("Cette s\u00e9lection est compos\u00e9e de courbes de Spline");
  else if (is_some_quadra())
    ajoute("Cette s\u00e9lection est compos\u00e9e de courbes Quadratique");
  // Separate tests from here on, not a chain, so one path can collect several of the following
  // lines.
  if (is_avec_des_arc()) ajoute("Cette s\u00e9lection est compos\u00e9e d'arc de cercle ou d'ellipse");
  // Quarter arcs also satisfy is_avec_des_ovales, so node 1 is checked to be an ovalenode before
  // its x / y is printed. The conversion to double avoids an integer division: 300 and 200 give
  // 1.5.
  if (is_avec_des_ovales()) {
    ajoute("Cette s\u00e9lection est repr\u00e9sent\u00e9 par un ovale");
    // An oval on the horizontal through its centre has no eccentricity.
    if (N > 1 && dynamic_cast<const ovalenode*>(Nk(1)) && Nk(1)->y != 0)
      ajoute("L'excentricit\u00e9 de cette ovale est de " + G(double(Nk(1)->x) / Nk(1)->y));
  }
  // Distance from the origin to node 1, shared by the blocks below as radius, diameter or side of
  // a square. It is 0 for a path of one node.
  const double r = distance_de_zero(N > 1 ? Nk(1) : nullptr);
  if (is_un_cercle()) {
    ajoute("Cette s\u00e9lection est un cercle");
    if (metrique()) {
      ajoute("Son rayon est de " + G(mm(r)) + " mm");
      // 0.17638... is 254 / 1440, tenths of a millimetre per twip, and the division by 10 gives
      // millimetres. It is applied before squaring: r = 1440 gives 25.4 mm and about 2026.8 mm².
      ajoute("La surface de ce cercle est de " + G(M_PI * std::pow(r * 0.1763888888888889 / 10, 2)) + " mm\u00b2");
    } else if (pouces()) {
      ajoute("Son rayon est de " + G(in(r)) + " " + kPouce);
      ajoute("La surface de ce cercle est de " + G(M_PI * r * r / 1440 / 1440) + " " + kPouce + "\u00b2");
    }
  }
  if (is_cercle_concentrique()) ajoute("Cette s\u00e9lection est compos\u00e9 de deux cercles concentriques");
  if (is_avec_des_ovales()) {
    // With two nodes, an arc whose |x| and |y| differ by less than 6 twips is taken as the start
    // of a circle: 1000 and -1004 pass, 1000 and 1006 do not.
    if (N == 2)
      ajoute(std::abs(std::abs(Nk(1)->x) - std::abs(Nk(1)->y)) < 6 ? "Cette s\u00e9lection est le d\u00e9but d'un cercle"
                                                                  : "Cette s\u00e9lection est le d\u00e9but d'une ellipse");
    else
      ajoute("Cette s\u00e9lection est une forme d'ellipse");
  }
  if (is_avec_des_cercle_ou_des_arc()) ajoute("Cette s\u00e9lection contient des \u00e9l\u00e9ments circulaire");
  // is_un_cercle also holds for a disc, so a disc receives the circle lines above as well as
  // these.
  if (is_un_disque()) {
    ajoute("Cette s\u00e9lection repr\u00e9sente un disque");
    ajoute("Surface de ce disque \u00e9gale " + G(M_PI * std::pow(r * 0.1763888888888889 / 10, 2)) + " mm\u00b2");
  } else if (is_un_diametre()) {
    const double d = r;
    ajoute("Cette s\u00e9lection contient des \u00e9l\u00e9ments diam\u00e9trique");
    if (metrique()) {
      ajoute("Diam\u00e8tre de ce cercle \u00e9gale " + G(d * 0.1763888888888889 / 10) + "mm");
      // 0.55414... is pi times the 0.17638... of the line above, so this is the circumference
      // straight from the diameter in twips. The next line divides by 20 instead of 10 to get the
      // radius. For d = 1440: 25.4 mm, about 79.8 mm and about 506.7 mm².
      ajoute("P\u00e9rim\u00e8tre de ce cercle \u00e9gale " + G(d * 0.5541420375081997 / 10) + "mm");
      ajoute("Surface de ce cercle \u00e9gale " + G(M_PI * std::pow(d * 0.1763888888888889 / 20, 2)) + " mm\u00b2");
    } else if (pouces()) {
      // The inch values are narrowed to float before hypot, so the last digits derived from v can
      // differ from those of in(d).
      const double v = std::hypot(float(in(Nk(1)->x)), float(in(Nk(1)->y)));
      ajoute("Diam\u00e8tre de ce cercle \u00e9gale " + G(in(d)) + " " + kPouce);
      ajoute("P\u00e9rim\u00e8tre de ce cercle \u00e9gale " + G(M_PI * v) + " " + kPouce);
      ajoute("Surface de ce cercle \u00e9gale " + G(M_PI * std::pow(0.5 * v, 2)) + " " + kPouce + "\u00b2");
    }
  }
  // 12 - 14. straight paths
  if (is_que_des_lignes() || (is_avec_des_lignes() && ferme)) {
    if (N == 2) {
      ajoute("Cette s\u00e9lection est un segment de droite");
      double a = 0, b = 0;
      // The shape's x, y are added to the nodes because the constant term b depends on where the
      // line lies on the page, not just on its slope. All four arguments are in millimetres, so b
      // is too.
      Real_Chercher_equation_coef_axplusb(mm(x + Nk(0)->x), mm(y + Nk(0)->y), mm(x + Nk(1)->x), mm(y + Nk(1)->y), a, b);
      const std::string tb = F(b, 2);
      // A negative constant already brings its own sign, so "+" is added only when tb does not
      // begin with '-': this gives X-3.50 and not X+-3.50.
      ajoute("Equation Y=" + F(a, 2) + "X" + (tb.rfind('-', 0) == 0 ? tb : "+" + tb));
      const double nx = Nk(1)->x, ny = Nk(1)->y;
      if (metrique()) {
        ajoute("La longeur de ce segment est \u00e9gale \u00e0 " + G(std::sqrt(nx * nx + ny * ny) * 0.1763888888888889 / 10) +
               " mm");
        // The two legs of the segment in whole millimetres, without their signs; the length above
        // is computed from the unrounded values and may not match them exactly.
        ajoute("La racine carr\u00e9 de (" + std::to_string(std::int64_t(pas_round(mm(std::abs(nx))))) + "\u00b2 + " +
               std::to_string(std::int64_t(pas_round(mm(std::abs(ny))))) + "\u00b2)");
      } else if (pouces()) {
        ajoute("La longeur de ce segment est \u00e9gale \u00e0 " + G(std::sqrt(in(nx) * in(nx) + in(ny) * in(ny))) + " " +
               kPouce);
        ajoute("La racine carr\u00e9 de (" + G(std::abs(in(nx))) + "\u00b2 + " + G(std::abs(in(ny))) + "\u00b2)");
      }
    } else if (ferme) {
      // N counts nodes, not sides: a move, three lines and a closing node are announced as 5.
      ajoute("Cette s\u00e9lection est un polygone de " + std::to_string(N) + " \u00e9l\u00e9ments");
    } else {
      ajoute("Cette s\u00e9lection est une polyligne de " + std::to_string(N) + " \u00e9l\u00e9ments");
      // Paths of up to 11 nodes, so at most ten values. Each is the direction of one segment, not
      // the angle between two neighbours, and a pair with a null node is skipped.
      if (N < 12) {
        std::string t = "Angles de ces segments : ";
        for (std::int32_t k = 0; k + 1 < N; ++k)
          if (Nk(k) && Nk(k + 1))
            t += F(angle_degree(Nk(k)->x, Nk(k)->y, Nk(k + 1)->x, Nk(k + 1)->y), 2) + "\u00b0 ";
        ajoute(t);
      }
    }
    if (is_un_carre()) {
      // The side is the distance from the origin to node 1, the same length is_un_carre compares
      // with the second side.
      const double s = r;
      if (metrique()) {
        ajoute("Cette s\u00e9lection repr\u00e9sente un Carr\u00e9, d'un cot\u00e9 de " + F(mm(s), 2) + " mm");
        // Side converted to millimetres, then the root of twice its square: s = 1440 gives 25.4 mm
        // and a diagonal of 35.921 mm.
        ajoute("Diagonale de ce carr\u00e9 est de  " + F(std::sqrt(2 * std::pow(s / 1440 * 25.4, 2)), 3) + " mm");
        ajoute("La surface de ce carr\u00e9 est de " + G(mm(s) * mm(s)) + " mm\u00b2");
      } else if (pouces()) {
        const double v = std::hypot(float(in(Nk(1)->x)), float(in(Nk(1)->y)));
        ajoute("Cette s\u00e9lection repr\u00e9sente un Carr\u00e9, d'un cot\u00e9 de " + F(v, 2) + " " + kPouce);
        ajoute("Diagonale de ce carr\u00e9 est de  " + F(std::sqrt(2 * in(s) * in(s)), 3) + " " + kPouce);
        ajoute("La surface de ce carr\u00e9 est de " + G(v * v) + " " + kPouce + "\u00b2");
      }
    }
    if (is_une_ellipse()) ellipse();
  }
  // 15.
  if (flag) {
    // Opens the header, its parent and the last coordinates or size entry. The points of listtabpt
    // are added under h after this, whatever flag is.
    tree->Expand(h);
    tree->Expand(parent);
    tree->Expand(dernier);
  }
  // 16.
  if (listtabpt) listtabpt->Tree_enum(tree, h);
}
