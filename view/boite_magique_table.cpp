// The rows of the magic box, group after group, in the order the box
// appends them. To offer a new construction: add its row at its place here
// and its command to a dispatch table of the drawing window; the row stays
// hidden until the command is dispatched.
#include <cstdint>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"   // Tforme_TBitMap
#include "model/calque.h"
#include "model/font_ob2.h"        // elementlist
#include "model/noeuds_chemin.h"   // TestNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"   // tforme_text, tforme_little_texte
#include "model/wformes2.h"        // tforme_groupe, tforme_Interpolation
#include "view/boite_magique.h"
#include "view/cadre_de_construction.h"  // Est_exactement
#include "view/interpolation.h"          // Check_Menu_projection_In_between_with
#include "view/segments_secants.h"       // Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite

namespace {

using Sel = Tselection_de_la_boite;
using G = Tgenre_d_entree;

// Gives the element as a path when its class is exactly Tforme_dessin, else null. A null result
// therefore doubles as the test for "not a path" in the conditions below.
Tforme_dessin* chemin(TForme* f) { return Est_exactement<Tforme_dessin>(f) ? static_cast<Tforme_dessin*>(f) : nullptr; }
bool image(const TForme* f) { return Est_exactement<Tforme_TBitMap>(f); }
// Gives -1 for a null path or one without a node list. The comparisons used below (== 1, == n, >=
// 3, > 3) then fail by themselves, so the result of chemin can be passed in unchecked.
std::int32_t noeuds(Tforme_dessin* d) { return d != nullptr && d->elements ? d->elements->count() : -1; }

// ---- groups ------------------------------------------------------------------------
bool un_seul(const Sel& s) { return s.nombre == 1 && s.S != nullptr; }
bool g1(const Sel& s) { return un_seul(s) && image(s.S); }
// A picture passes this test as well as g1, so one selected picture collects rows from groups 1, 2
// and 7.
bool g2(const Sel& s) {
  return un_seul(s) && (Est_exactement<tforme_text>(s.S) || Est_exactement<tforme_Interpolation>(s.S) ||
                        Est_exactement<tforme_groupe>(s.S) || image(s.S));
}
// The conditions of groups 3 and 9 dereference S(s) without a test and rely on this one: the menu
// builder asks a row's condition only once the row's group holds. Loosening g3 would let a null
// path reach them.
bool g3(const Sel& s) { return un_seul(s) && chemin(s.S) != nullptr; }
bool g4(const Sel& s) { return s.nombre == 3; }
// Checks the count and that both ends exist, but not what they are. Each row of the group tests
// the classes it needs.
bool g5(const Sel& s) { return s.nombre == 2 && s.F != nullptr && s.L != nullptr; }
// The order of selection matters: the path must come first and the picture last, and any elements
// between them are not looked at. A path of two nodes passes only if it is recognised as a
// rectangle or a circle.
bool g6(const Sel& s) {
  if (s.nombre < 2 || !image(s.L)) return false;
  Tforme_dessin* d = chemin(s.F);
  return d != nullptr && (d->test_si_rectangle() || d->un_cercle() || noeuds(d) >= 3);
}
bool g8(const Sel& s) { return un_seul(s) && Est_exactement<tforme_little_texte>(s.S); }
// Looks at the layer's own list and ignores the selection. The last two entries, count - 1 and
// count - 2, must both be paths and lines.
bool g10(const Sel& s) {
  TCalque* c = s.calque;
  // With a single element the second index would be 1 - 2 = -1.
  if (c == nullptr || c->count() < 2) return false;
  Tforme_dessin* a = chemin(c->forme(c->count() - 1));
  Tforme_dessin* b = chemin(c->forme(c->count() - 2));
  return a != nullptr && b != nullptr && a->une_ligne() && b->une_ligne();
}

// ---- group 2 and 3 ------------------------------------------------------------------
bool est_un_groupe(const Sel& s) { return Est_exactement<tforme_groupe>(s.S); }
// Null when the selected element is not a path. Callers that dereference it depend on g3 having
// held.
Tforme_dessin* S(const Sel& s) { return chemin(s.S); }
// Not the exact opposite of un_point: this one asks the path itself, the next one counts nodes. A
// change to one leaves the other as it was.
bool pas_un_point(const Sel& s) { return !S(s)->is_un_point(); }
bool un_point(const Sel& s) { return noeuds(S(s)) == 1; }
bool droite(const Sel& s) { return S(s)->is_une_ligne(); }
// is_rectangle answers through its result and its three arguments. One of the four is enough, so a
// figure for which the result is false but losange was set is still accepted.
bool parallelogramme(const Sel& s) {
  bool losange = false, carre = false, para = false;
  const bool r = S(s)->is_rectangle(losange, carre, para);
  return r || losange || carre || para;
}
bool cercle(const Sel& s) { return S(s)->is_un_cercle(); }
// Strictly more than three: a path of three nodes does not get these rows, one of four does.
bool plus_de_trois(const Sel& s) { return noeuds(S(s)) > 3; }
bool ellipse(const Sel& s) { return S(s)->is_une_ellipse(); }
bool ovales(const Sel& s) { return S(s)->is_avec_des_ovales(); }

// ---- group 4 and 5 ------------------------------------------------------------------
bool chemins_puis_image(const Sel& s) { return chemin(s.P[0]) && chemin(s.P[1]) && image(s.P[2]); }
bool secants(const Sel& s) { return Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite(s.calque); }
// An element that is not a path counts -1 and fails here. When this holds for n = 2, both paths
// and both node lists are known to exist, which quatre relies on.
bool deux_de(const Sel& s, std::int32_t n) { return noeuds(chemin(s.L)) == n && noeuds(chemin(s.F)) == n; }
bool deux_points(const Sel& s) { return deux_de(s, 1); }
// Only the number of nodes is tested, not whether a straight line joins them.
bool deux_segments(const Sel& s) { return deux_de(s, 2); }
// The two first nodes of L (a0, a1) and of F (b0, b1).
struct Tquatre {
  TestNode *a0, *a1, *b0, *b1;
  // The coordinates may be read only after this has held, so the conditions below put it first in
  // their tests.
  bool la() const { return a0 && a1 && b0 && b1; }
  // Each pair must have exactly equal y and go towards the larger x. A level pair running from 100
  // down to 0 fails, just as a slanted one does.
  bool horizontaux() const { return a0->y == a1->y && b0->y == b1->y && a0->x < a1->x && b0->x < b1->x; }
  // The differences are signed and compared exactly: 0 to 100 and 50 to 150 both give -100 and
  // match, while 0 to 60 gives -60 and does not.
  bool meme_longueur() const { return a0->x - a1->x == b0->x - b1->x; }
};
// Call it only after deux_segments has held, since it dereferences both paths and their lists
// without a test.
Tquatre quatre(const Sel& s) {
  elementlist* l = chemin(s.L)->elements.get();
  elementlist* f = chemin(s.F)->elements.get();
  return {l->noeud(0), l->noeud(1), f->noeud(0), f->noeud(1)};
}
// This condition and the next three exclude one another; their rows all carry command 9956 and
// differ in text alone. Take L level from 0 to 100. F level from 0 to 100 gives the rectangle when
// both elements have the same x, and parallelepipede when they differ. F level from 0 to 60 gives
// trapeze, and a slanted F gives quadrilatere.
bool rectangle(const Sel& s) {
  if (!deux_segments(s)) return false;
  const Tquatre q = quatre(s);
  // The x compared last belongs to the elements, not to their nodes, and is all that separates
  // this case from parallelepipede.
  return q.la() && q.horizontaux() && q.meme_longueur() && chemin(s.L)->x == chemin(s.F)->x;
}
bool parallelepipede(const Sel& s) {
  if (!deux_segments(s)) return false;
  const Tquatre q = quatre(s);
  return q.la() && q.horizontaux() && q.meme_longueur() && chemin(s.L)->x != chemin(s.F)->x;
}
bool trapeze(const Sel& s) {
  if (!deux_segments(s)) return false;
  const Tquatre q = quatre(s);
  return q.la() && q.horizontaux() && !q.meme_longueur();
}
// Takes whatever horizontaux refuses. Two level segments of equal length drawn in opposite
// directions therefore land here and not under rectangle.
bool quadrilatere(const Sel& s) {
  if (!deux_segments(s)) return false;
  const Tquatre q = quatre(s);
  return q.la() && !q.horizontaux();
}
// The text must be selected first and the picture last; the reverse order does not bring up these
// rows.
bool texte_dans_image(const Sel& s) { return image(s.L) && Est_exactement<tforme_text>(s.F); }
bool interpolables(const Sel& s) { return Check_Menu_projection_In_between_with(s.L, s.F); }
// The call needs two path variables, but only its yes or no matters here; a and b are not read
// afterwards.
bool polygones(const Sel& s) {
  Tforme_dessin *a = nullptr, *b = nullptr;
  return s.calque != nullptr && s.calque->is_intersection_polygon(a, b);
}
// Excludes image_et_chemin through is_un_cercle, so a picture with a path gets either the circle
// row or the rows for other shapes. Both want the path first and the picture last.
bool image_et_cercle(const Sel& s) { return image(s.L) && chemin(s.F) && chemin(s.F)->is_un_cercle(); }
bool image_et_chemin(const Sel& s) { return image(s.L) && chemin(s.F) && !chemin(s.F)->is_un_cercle(); }
// The path test comes first, so the point list is asked of paths alone.
bool avec_des_points(TForme* f) { return chemin(f) != nullptr && f->get_listtabpt() != nullptr; }
// Accepts the group and the path in either order, unlike the picture conditions just above.
bool groupe_et_chemin(const Sel& s) {
  return (Est_exactement<tforme_groupe>(s.L) && avec_des_points(s.F)) ||
         (Est_exactement<tforme_groupe>(s.F) && avec_des_points(s.L));
}
// g5 checks the count and not the pointers, so F != L is what ensures two distinct elements here
// and in the conditions below.
bool deux_images(const Sel& s) { return s.F != s.L && image(s.F) && image(s.L); }
bool image_et_un_chemin(const Sel& s) {
  return s.F != s.L && ((image(s.F) && chemin(s.L)) || (image(s.L) && chemin(s.F)));
}
// The path must be the first one selected, because chemin(s.F) has to be non-null; the picture is
// then the last. image_et_un_chemin alone accepts both orders.
bool image_et_chemin_ferme(const Sel& s) { return image_et_un_chemin(s) && chemin(s.F) && chemin(s.F)->is_fermer(); }
bool deux_chemins_de_lignes(const Sel& s) {
  return s.F != s.L && chemin(s.F) && chemin(s.L) && chemin(s.F)->is_que_des_lignes() &&
         chemin(s.L)->is_que_des_lignes();
}
bool deux_cercles(const Sel& s) {
  return s.F != s.L && chemin(s.F) && chemin(s.L) && chemin(s.F)->is_un_cercle() && chemin(s.L)->is_un_cercle();
}

// ---- group 9: three choices, each the first row that holds ---------------------------
bool segment(const Sel& s) { return S(s)->une_ligne(); }
// The table has no "else": each row is tested on its own, so every later condition of a choice
// repeats the refusals of the earlier ones. A condition inserted in the chain must be refused by
// those after it. angle_droit stands outside the chain: a path of four nodes can get both 783 and
// 9684.
bool arcs_seuls(const Sel& s) { return !segment(s) && S(s)->is_avec_des_arc(); }
bool trois_noeuds(const Sel& s) { return !segment(s) && !S(s)->is_avec_des_arc() && noeuds(S(s)) >= 3; }
// A right angle needs three points: on two nodes the predicate compares
// the end with itself.
bool angle_droit(const Sel& s) { return noeuds(S(s)) >= 3 && S(s)->is_avec_un_angle_droit(); }
// Opens the second choice, which is tested whatever the first one gave. A square can thus receive
// rows from both.
bool carre_ou_rectangle(const Sel& s) { return S(s)->test_si_carre() || S(s)->test_si_rectangle(); }
bool arcs_en_second(const Sel& s) { return !carre_ou_rectangle(s) && S(s)->is_avec_des_arc(); }
// Must come before the circle test: a path that test_si_ellipse_pur accepts gets the single axes
// row and none of the circle constructions.
bool ellipse_pure(const Sel& s) {
  return !carre_ou_rectangle(s) && !S(s)->is_avec_des_arc() && S(s)->test_si_ellipse_pur();
}
// Last of the second choice. It also governs the two sub-menus: when it fails, the builder skips
// everything up to fin_sous_menu, which is why the rows inside need no condition of their own.
bool cercle_en_second(const Sel& s) {
  return !carre_ou_rectangle(s) && !S(s)->is_avec_des_arc() && !S(s)->test_si_ellipse_pur() &&
         (S(s)->un_cercle() || S(s)->un_cercle_remplit());
}
// Opens the third choice, which yields at most one caption. The order decides between overlapping
// answers: a path that is both a circle and an ellipse for its predicates is captioned as a
// circle.
bool l_cercle(const Sel& s) { return S(s)->is_un_cercle(); }
bool l_segment(const Sel& s) { return !l_cercle(s) && S(s)->is_une_ligne(); }
bool l_ellipse(const Sel& s) {
  return !l_cercle(s) && !S(s)->is_une_ligne() && (S(s)->is_une_ellipse() || S(s)->is_avec_des_ovales());
}
// Has the same caption text as l_cercle but is tested later, so that a segment or an ellipse is
// recognised before it.
bool l_diametre(const Sel& s) {
  return !l_cercle(s) && !S(s)->is_une_ligne() && !S(s)->is_une_ellipse() && !S(s)->is_avec_des_ovales() &&
         (S(s)->is_un_diametre() || S(s)->is_un_disque());
}
// True exactly when one of the four captions from l_cercle to l_diametre holds. A predicate added
// to one of those must be added here too, or the figure could get a second caption.
bool avant_polygone(const Sel& s) {
  return l_cercle(s) || S(s)->is_une_ligne() || S(s)->is_une_ellipse() || S(s)->is_avec_des_ovales() ||
         S(s)->is_un_diametre() || S(s)->is_un_disque();
}
bool l_polygone(const Sel& s) { return !avant_polygone(s) && S(s)->is_que_des_lignes(); }
// A path that mixes lines and curves, and matches none of the earlier figures, passes neither this
// nor l_polygone and gets no caption.
bool l_bezier(const Sel& s) { return !avant_polygone(s) && !S(s)->is_que_des_lignes() && S(s)->is_que_des_beziers(); }

constexpr G C = G::commande;

// Two conditions serve twice: g1 for groups 1 and 7, g3 for groups 3 and 9. The separate numbers
// let rows for the same selection stand at two places in the menu, for example the picture rows
// before and after the rotations of group 2.
const Tgroupe_de_la_boite kGroupes[] = {
    {1, g1}, {2, g2}, {3, g3}, {4, g4}, {5, g5}, {6, g6}, {7, g1}, {8, g8}, {9, g3}, {10, g10},
};

// The last column numbers a picture, not a command: the row of command 783 shows picture 9486,
// while 9486 is also a command in group 5. A sub-menu's opening row, its contents and its
// fin_sous_menu must carry the same group number, because the builder passes over rows whose group
// does not hold; a closing row lost that way would leave later rows inside the sub-menu.
const Tligne_de_la_boite kLignes[] = {
    // 1: one picture.
    {1, nullptr, C, 9944, "Médaillon"},
    {1, nullptr, C, 825, "Tracer des axes sur la sélection", nullptr, 7998},
    {1, nullptr, C, 9401, "Diviser une image"},
    // 2: one text, interpolation, group or picture.
    {2, est_un_groupe, C, 9910, "Effectuer une rotation précisément...", "ROTATED"},
    {2, nullptr, C, 9675, "Rotation gauche à 90°", "ROTATED_LEFT"},
    {2, nullptr, C, 9676, "Rotation droite à 90°", "ROTATED_RIGHT"},
    {2, nullptr, C, 9677, "Rotation à 180°", "ROTATED"},
    // 3: one path; every row that holds.
    {3, pas_un_point, C, 9910, "Effectuer une rotation précisément...", "ROTATED"},
    {3, un_point, C, 9953, "Dessiner un cercle"},
    {3, un_point, C, 9955, "Apouter un nid d'hirondelle"},
    {3, droite, C, 9954, "Indiquer le centre"},
    {3, droite, C, 9698, "Ajouter une règle"},
    {3, droite, C, 9901, "Insérer un triangle isocèle"},
    {3, droite, C, 9906, "Ajouter une diagonale"},
    {3, droite, C, 9908, "Ajouter une Flèche"},
    {3, parallelogramme, C, 9954, "Indiquer le centre"},
    {3, parallelogramme, C, 9696, "Ajouter les diagonales"},
    {3, cercle, C, 9954, "Indiquer le centre"},
    {3, cercle, C, 9699, "Ajouter les graduations"},
    {3, cercle, C, 9695, "Ajouter les méridiens"},
    {3, cercle, C, 9697, "Ajouter un carré autour de ce cercle"},
    {3, cercle, C, 9952, "Ajouter un carré à l'intérieur de ce cercle"},
    {3, cercle, C, 9902, "Ajouter une cible a partir de ce cercle", nullptr, 10022},
    {3, pas_un_point, C, 9675, "Rotation gauche à 90°", "ROTATED_LEFT"},
    {3, pas_un_point, C, 9676, "Rotation droite à 90°", "ROTATED_RIGHT"},
    {3, plus_de_trois, C, 9456, "Prolonger deux droites"},
    {3, plus_de_trois, C, 9671, "Ajouter des cercles sur les points"},
    {3, plus_de_trois, C, 9674, "Ajouter des étoiles sur les points"},
    {3, cercle, G::legende, 0, "Cercle"},
    {3, droite, G::legende, 0, "Segment"},
    {3, ellipse, G::legende, 0, "Ellipse"},
    {3, ovales, G::legende, 0, "Ellipse"},
    // 4: three elements.
    {4, chemins_puis_image, C, 9025, "Habiller une image en html"},
    {4, nullptr, C, 9957, "Dessiner un cercle avec trois points"},
    {4, nullptr, C, 10115, "Joindre un polygone avec ces points", nullptr, 10045},
    {4, nullptr, C, 9958, "Dessiner un triangle"},
    {4, nullptr, C, 9960, "Ajouter les points des bisectrices"},
    {4, nullptr, C, 9961, "Dessiner trois cercles"},
    // 5: two elements.
    {5, secants, C, 10222, "Séparer ces deux segments de droite pour créer quatre tronçons différents"},
    {5, deux_points, C, 9959, "Dessiner un segment de droite"},
    {5, deux_points, C, 10116, "Dessiner un cercle à deux points"},
    {5, deux_segments, C, 9951, "Afficher le point d'intersection"},
    {5, deux_segments, C, 10222, "Couper ces deux segments"},
    {5, rectangle, C, 9956, "Dessiner un rectangle"},
    {5, parallelepipede, C, 9956, "Dessiner un parallélépidède rectangle"},
    {5, trapeze, C, 9956, "Dessiner un trapèze"},
    {5, quadrilatere, C, 9956, "Dessiner un quadrilatère"},
    {5, texte_dans_image, C, 9486, "Incruster un texte d'annotation dans une image pixelisée"},
    {5, texte_dans_image, C, 9443, "Masquer la sélection avec une forme quelconque"},
    {5, texte_dans_image, C, 9550, "Flouter la sélection avec une forme textuelle"},
    {5, interpolables, C, 618, "Interpoler"},
    {5, interpolables, C, 9615, "Relier deux courbes"},
    {5, polygones, C, 9114, "Combinaison"},
    {5, polygones, C, 9155, "Inclusion"},
    {5, image_et_cercle, C, 9410, "Flouter la sélection avec un cercle"},
    {5, image_et_chemin, C, 9486, "Incruster une image vectorielle dans une image pixelisée"},
    {5, image_et_chemin, C, 9443, "Masquer la sélection avec une forme quelconque"},
    {5, image_et_chemin, C, 9550, "Flouter la sélection avec une forme quelconque"},
    {5, groupe_et_chemin, C, 870, "Suivre ce chemin"},
    {5, deux_images, C, 9401, "Combiner deux images"},
    {5, image_et_un_chemin, C, 838, "Habiller une image en html"},
    {5, image_et_chemin_ferme, C, 839, "Fondus à la couleur"},
    {5, image_et_chemin_ferme, C, 854, "Détourage d'image bitmap"},
    {5, deux_chemins_de_lignes, C, 60, "Relier deux chemins"},
    {5, deux_cercles, C, 855, "Relier deux cercles"},
    {5, deux_cercles, C, 59, "Relier deux diamètres"},
    // 6: a picture last and a path first.
    {6, nullptr, C, 842, "Exporter en html une Area Map"},
    // 7: one picture, after groups 1 and 2.
    {7, nullptr, C, 9492, "Dessiner un cercle", nullptr, 7999},
    {7, nullptr, C, 9617, "Dessiner un anneau"},
    {7, nullptr, C, 9618, "Dessiner une roue colorimétrique"},
    {7, nullptr, C, 9619, "Dessiner Divadudidiv"},
    {7, nullptr, C, 9503, "Dessiner un losange"},
    {7, nullptr, C, 9504, "Dessiner des cercles concentriques"},
    {7, nullptr, C, 9506, "Dessiner de multiples carrés"},
    {7, nullptr, C, 9505, "Dessiner de multiples bulles"},
    {7, nullptr, C, 9499, "Ajouter une éclaircie"},
    {7, nullptr, C, 9651, "Ajouter un nuage au hazard : neige artificiel"},
    {7, nullptr, C, 9487, "Effacer l'image", nullptr, 9512},
    {7, nullptr, C, 9146, "Ajouter des bandes sur l'image"},
    {7, nullptr, C, 9147, "Effectuer une rotation...", "ROTATED"},
    {7, nullptr, C, 9156, "Ajuster avec un seuil..."},
    {7, nullptr, C, 9679, "Mesurer l'image"},
    {7, nullptr, G::separateur, 0, nullptr},
    {7, nullptr, C, 9669, "Remplir d'une couleur uniforme..."},
    {7, nullptr, G::separateur, 0, nullptr},
    {7, nullptr, C, 9979, "Redimensionner l'image...", nullptr, 10037},
    // 8: one small text.
    {8, nullptr, C, 840, "Convertir en éléments de dessin"},
    // 9: one path. First choice.
    {9, segment, C, 630, "Tracer un cercle à partir du segment"},
    {9, segment, C, 831, "Tracer une ligne orthogonale"},
    {9, segment, C, 821, "Tracer un demi-cercle"},
    {9, segment, C, 827, "Ajouter un marqueur au centre du segment"},
    {9, segment, C, 9680, "Ajouter un point au centre du segment"},
    {9, segment, C, 9681, "Ajouter un cercle avec deux points"},
    {9, segment, C, 9682, "Ajouter un carré avec deux points"},
    {9, segment, C, 9683, "Ajouter un triangle équilateral"},
    {9, segment, C, 9962, "Ajouter un pentagone"},
    {9, segment, C, 9909, "Ajouter une aiguille de bousolle"},
    {9, segment, C, 828, "Ajouter une ligne flèché"},
    {9, segment, C, 885, "Ajouter une pointe"},
    {9, arcs_seuls, C, 850, "Convertir les arcs en lignes"},
    {9, trois_noeuds, C, 783, "Relier aux centres de gravité", nullptr, 9486},
    {9, angle_droit, C, 9684, "Ajouter des angles droits"},
    // Second choice.
    {9, carre_ou_rectangle, C, 825, "Tracer des axes sur la sélection", nullptr, 7998},
    {9, arcs_en_second, C, 9689, "Tracer des axes sur les quartiers"},
    {9, ellipse_pure, C, 825, "Tracer des axes sur ce cercle", nullptr, 7998},
    {9, cercle_en_second, C, 824, "Tracer un cercle concentrique", nullptr, 10063},
    {9, cercle_en_second, C, 825, "Tracer des axes sur ce cercle", nullptr, 7998},
    {9, cercle_en_second, C, 9926, "Tracer des segments sur ce cercle"},
    {9, cercle_en_second, C, 826, "Tracer un triangle équilatéral"},
    {9, cercle_en_second, G::sous_menu, 0, "Positionner le rayon ou le diamètre"},
    {9, nullptr, C, 71, "Rayon au &Nord"},
    {9, nullptr, C, 70, "Rayon à l'&Ouest"},
    {9, nullptr, C, 69, "Rayon à l'&Est"},
    {9, nullptr, C, 68, "Rayon au &Sud"},
    {9, nullptr, C, 36, "Ajouter un rayon vers le point de contrôle"},
    {9, nullptr, G::separateur, 0, nullptr},
    {9, nullptr, C, 9970, "Ajouter le diamètre"},
    {9, nullptr, G::separateur, 0, nullptr},
    {9, nullptr, C, 9971, "Ajouter quatre rayons"},
    {9, nullptr, G::fin_sous_menu, 0, nullptr},
    {9, cercle_en_second, C, 9647, "Dessiner un triangle équilatéral inscrit dans le cercle"},
    {9, cercle_en_second, C, 9648, "Dessiner un carré inscrit dans le cercle"},
    {9, cercle_en_second, C, 9913, "Dessiner des carrés inscrit dans ce cercle"},
    {9, cercle_en_second, C, 9914, "Dessiner quatre cercles dans ce cercle"},
    {9, cercle_en_second, C, 9915, "Dessiner quatre arcs de cercle inscrit dans ce cercle"},
    {9, cercle_en_second, C, 9916, "Dessiner des arcs inverses à l'intérieur de ce cercle"},
    {9, cercle_en_second, C, 9917, "Effectuer une rosace"},
    {9, cercle_en_second, G::sous_menu, 0, "Tracer un nouveau cercle inclus : un anneau"},
    {9, nullptr, C, 9628, "10 %"},
    {9, nullptr, C, 9629, "20 %"},
    {9, nullptr, C, 9630, "30 %"},
    {9, nullptr, C, 9631, "40 %"},
    {9, nullptr, C, 9632, "50 %"},
    {9, nullptr, C, 9633, "60 %"},
    {9, nullptr, C, 9634, "70 %"},
    {9, nullptr, C, 9635, "80 %"},
    {9, nullptr, C, 9636, "90 %"},
    {9, nullptr, G::separateur, 0, nullptr},
    {9, nullptr, C, 9637, "Selon un pourcentage précis..."},
    {9, nullptr, G::fin_sous_menu, 0, nullptr},
    {9, cercle_en_second, C, 9626, "Tracer des rayons sur ce cercle"},
    {9, cercle_en_second, C, 10110, "Tracer des prolongements sur ce cercle"},
    {9, cercle_en_second, C, 9638, "Tracer son soleil"},
    {9, cercle_en_second, C, 9980, "Cercle colorimétrique"},
    // Third choice: the caption.
    {9, l_cercle, G::legende, 0, "Cette figure represente un Cercle"},
    {9, l_segment, G::legende, 0, "Cette figure represente un Segment"},
    {9, l_ellipse, G::legende, 0, "Cette figure represente une Ellipse"},
    {9, l_diametre, G::legende, 0, "Cette figure represente un Cercle"},
    {9, l_polygone, G::legende, 0, "Cette figure represente un Polygone"},
    {9, l_bezier, G::legende, 0, "Cette figure represente une courbe de Bézier"},
    // 10: the two top elements of the layer are segments.
    {10, nullptr, C, 857, "Sélectionner les deux dernieres lignes"},
};

}  // namespace

// The span refers to a static array and stays valid for the whole run, so callers may keep it.
std::span<const Tgroupe_de_la_boite> Groupes_de_la_boite_magique() { return kGroupes; }
// The order of the rows is the order of the menu, and the builder needs it to pair each sub-menu
// with its end.
std::span<const Tligne_de_la_boite> Lignes_de_la_boite_magique() { return kLignes; }
