// The layer's drawing interface: the path under construction, its nodes and
// style, arrows and dimension marks, and the ready-made figures.

#include <cmath>    // cos, sin, hypot
#include <cstring>  // strncpy
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "model/calque.h"
#include "model/font_ob2.h"       // ligneNode, polyNode
#include "model/index_color.h"    // T_Col_point_couleur, T_index_color
#include "model/noeuds_chemin.h"  // node kinds, Add_poly
#include "model/tforme_dessin.h"

namespace {


// Doubles come from generators and readers: rounded and kept within
// +-5e8 twips, so that origins plus offsets never overflow.
std::int32_t arrondi_borne(double v) {
  // NaN is the only value that differs from itself. Both comparisons of the clamp below would let
  // it through, and converting it to an integer is undefined, so it becomes 0 here.
  if (!(v == v)) return 0;
  // The clamp comes before the conversion, since a double outside the 32-bit range has no defined
  // integer value. 7e8 gives 500000000; an origin and an offset both at the limit add up to
  // 1000000000, which still fits.
  return std::int32_t(pas_round(v < -5e8 ? -5e8 : v > 5e8 ? 5e8 : v));
}

void nommer(Tforme_dessin* f, const std::string& nom) {
  f->set_name(nom.substr(0, 31));  // 31 bytes here; the setter drops a character cut in two
}

}  // namespace

// ---- the path under construction -------------------------------------------------------------

Tforme_dessin* TCalque::Ds_chemin() const {
  // An owned path is not in the layer yet, so searching for it there would fail; it is returned at
  // once, and so is null.
  if (!ds_rozo_path_ || ds_possede_) return ds_rozo_path_;
  // Added: still ours only while it is an element of the layer (it may
  // have been deleted since); the top element is the usual case.
  if (count() > 0 && at(count() - 1) == ds_rozo_path_) return ds_rozo_path_;
  // A path covered by later elements takes a search of the whole list. Until it is found the
  // pointer is only compared, not dereferenced, because the form may already be freed.
  if (IndexOf(ds_rozo_path_) >= 0) return ds_rozo_path_;
  // Forgetting a deleted form here makes later calls stop at the first test. The method is const,
  // so this member has to be mutable.
  ds_rozo_path_ = nullptr;
  return nullptr;
}

// Deletes the form only while this interface owns it. Once Ds_Add_ce_chemin has run, the form
// belongs to the layer and just the pointer is dropped.
void TCalque::Ds_Oublier_le_chemin() {
  if (ds_possede_) delete ds_rozo_path_;
  ds_rozo_path_ = nullptr;
  ds_possede_ = false;
}

// A path that was started but not added is deleted here, so a figure made of several paths must
// add each one before starting the next.
void TCalque::Ds_Start_path(std::int32_t x, std::int32_t y) {
  Ds_Oublier_le_chemin();
  ds_rozo_path_ = new Tforme_dessin(x, y);
  ds_possede_ = true;
  ds_rozo_path_->Desactiver_tous_les_effets(1);
}

void TCalque::Ds_Start_path(double x, double y) { Ds_Start_path(arrondi_borne(x), arrondi_borne(y)); }

void TCalque::Ds_Add_ce_chemin() {
  if (!ds_rozo_path_ || !ds_possede_) return;  // a second add does nothing
  ds_rozo_path_->calcul();
  metalist::insert(ds_rozo_path_);
  // Ownership passes to the layer but the pointer is kept: colour, node or arrow calls made after
  // the insertion still change this form, as long as Ds_chemin finds it in the layer.
  ds_possede_ = false;
}

void TCalque::Ds_Add_Plot(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  Ds_Start_path(x, y);
  Ds_Set_stroke_color(colour);
  Ds_Add_ce_chemin();
}

// The node calls only append to the node list, so this is how a caller recomputes a form it has
// changed after inserting it.
void TCalque::Ds_Calcul() {
  if (Tforme_dessin* f = Ds_chemin()) f->calcul();
}

void TCalque::Ds_Close_path() {
  if (Tforme_dessin* f = Ds_chemin()) Add_poly(f);
}

void TCalque::Ds_Remove_Close_path() { Ds_Remove_Close_path(Ds_chemin()); }

void TCalque::Ds_Remove_Close_path(Tforme_dessin* f) {
  if (!f) return;
  // Runs from the last node down, because atfree shifts the nodes behind the one removed. With
  // closing nodes at 2 and 4, removing 4 first leaves index 2 valid.
  for (std::int32_t i = f->elements->count() - 1; i >= 0; --i)
    if (dynamic_cast<polyNode*>(f->elements->at(i))) f->elements->atfree(i);
  f->calcul();
}

// Node coordinates are offsets from the origin of the form, so (0, 0) draws a line back to the
// starting point.
void TCalque::Ds_zero_path() {
  if (Tforme_dessin* f = Ds_chemin()) f->elements->insert(new ligneNode(0, 0));
}

void TCalque::Ds_Remove_last_plot() {
  Tforme_dessin* f = Ds_chemin();
  if (f && f->elements->count() > 0) f->elements->atfree(f->elements->count() - 1);
}

// ---- nodes -----------------------------------------------------------------------------------

namespace {

// Accepts a null form, so the result of Ds_chemin can be passed straight in; the node is allocated
// only after the test and nothing leaks. The coordinates are offsets from the origin and are
// stored as given, (0, 0) included.
template <typename Noeud>
void ajouter(Tforme_dessin* f, std::int32_t x, std::int32_t y) {
  if (f) f->elements->insert(new Noeud(x, y));
}

// An absolute point stored relative to the origin, in 64 bits.
template <typename Noeud>
void ajouter_absolu(Tforme_dessin* f, std::int32_t x, std::int32_t y, bool skip) {
  if (!f) return;
  // The comparison is with the origin, not with the previous node, so a point that comes back to
  // the start is dropped too. With the origin at (100, 50), the point (100, 50) adds nothing,
  // whatever its place in the path.
  if (skip && x == f->x && y == f->y) return;
  // Subtracting in 64 bits avoids signed overflow when the point and the origin lie far apart on
  // opposite sides of zero. With the origin at (100, 50), the point (250, 80) is stored as (150,
  // 30).
  f->elements->insert(new Noeud(std::int32_t(std::int64_t(x) - f->x), std::int32_t(std::int64_t(y) - f->y)));
}

}  // namespace

// Each call also renames the form to "ligne", so a name of one's own has to be set after the last
// line. Ds_Add_relative_ligne leaves the name alone.
void TCalque::Ds_Add_ligne(std::int32_t dx, std::int32_t dy) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  ajouter<ligneNode>(f, dx, dy);
  std::strncpy(f->name, "ligne", TAILLE_NOM_FORME - 1);
}
void TCalque::Ds_Add_ligne(double dx, double dy) { Ds_Add_ligne(arrondi_borne(dx), arrondi_borne(dy)); }
void TCalque::Ds_Add_Spline(std::int32_t dx, std::int32_t dy) { ajouter<splineNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_Add_Spline(double dx, double dy) { Ds_Add_Spline(arrondi_borne(dx), arrondi_borne(dy)); }
void TCalque::Ds_Add_Quart(std::int32_t dx, std::int32_t dy) { ajouter<QuarteNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_Add_Quart(double dx, double dy) { Ds_Add_Quart(arrondi_borne(dx), arrondi_borne(dy)); }
void TCalque::Ds_Add_Quarti(std::int32_t dx, std::int32_t dy) { ajouter<QuartiNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_add_demi_cercle_element(std::int32_t dx, std::int32_t dy) {
  ajouter<demicerclenode>(Ds_chemin(), dx, dy);
}
void TCalque::Ds_add_connectVertiNode(std::int32_t dx, std::int32_t dy) {
  ajouter<connectVertiNode>(Ds_chemin(), dx, dy);
}
void TCalque::Ds_add_connectHoriNode(std::int32_t dx, std::int32_t dy) {
  ajouter<connectHoriNode>(Ds_chemin(), dx, dy);
}
void TCalque::Ds_Add_arc(std::int32_t dx, std::int32_t dy) { ajouter<arcNode>(Ds_chemin(), dx, dy); }
// The radius is stored as the point (r, 0), an offset to the right of the origin;
// Ds_Add_cercle_point gives the same node kind an offset in a free direction.
void TCalque::Ds_Add_cercle_elem(std::int32_t r) { ajouter<cercleNode>(Ds_chemin(), r, 0); }
void TCalque::Ds_Add_cercle_elem(double r) { Ds_Add_cercle_elem(arrondi_borne(r)); }
void TCalque::Ds_Add_cercle_point(std::int32_t dx, std::int32_t dy) { ajouter<cercleNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_Add_cercle_diametre(std::int32_t dx, std::int32_t dy) {
  ajouter<diametrenode>(Ds_chemin(), dx, dy);
}
void TCalque::Ds_Add_ellipse_elem(std::int32_t w, std::int32_t h) { ajouter<ovalenode>(Ds_chemin(), w, h); }
void TCalque::Ds_Add_ellipse_elem(double w, double h) { Ds_Add_ellipse_elem(arrondi_borne(w), arrondi_borne(h)); }
void TCalque::Ds_Add_ellipse(std::int32_t dx, std::int32_t dy) { ajouter<ellipseNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_Add_Point(double dx, double dy) { ajouter<pointNode>(Ds_chemin(), arrondi_borne(dx), arrondi_borne(dy)); }
void TCalque::Ds_Add_Bezier(std::int32_t dx, std::int32_t dy) { ajouter<BezierNode>(Ds_chemin(), dx, dy); }
void TCalque::Ds_Add_Bezier(double dx, double dy) { Ds_Add_Bezier(arrondi_borne(dx), arrondi_borne(dy)); }

// Adds two nodes, at angles a1 and a2 in radians, on the circle of radius r about (cx, cy), itself
// an offset from the origin. The sines are subtracted because y grows downwards: centre (0, 0), r
// = 100 and angles 0 and pi/2 give (100, 0) and (0, -100).
void TCalque::Ds_Add_Ellipse(double cx, double cy, double r, double a1, double a2) {
  Tforme_dessin* f = Ds_chemin();
  ajouter<ellipse_rotation>(f, arrondi_borne(cx + std::cos(a1) * r), arrondi_borne(cy - std::sin(a1) * r));
  ajouter<ellipse_rotation>(f, arrondi_borne(cx + std::cos(a2) * r), arrondi_borne(cy - std::sin(a2) * r));
}

// Draws a line from the last node in a direction given in degrees, unlike the radians used
// elsewhere here. From (100, 100), 90 degrees and length 50 lead to (100, 50). With no node, or a
// last one that is not a TestNode, nothing is added.
void TCalque::Ds_Follow_ray(double degres, double length) {
  Tforme_dessin* f = Ds_chemin();
  if (!f || f->elements->count() == 0) return;
  const auto* dernier = dynamic_cast<TestNode*>(f->elements->at(f->elements->count() - 1));
  if (!dernier) return;
  const double a = degres * std::numbers::pi / 180.0;
  Ds_Add_ligne(std::int32_t(dernier->x + arrondi_borne(std::cos(a) * length)),
               std::int32_t(dernier->y - arrondi_borne(std::sin(a) * length)));
}

void TCalque::Ds_Add_relative_point(std::int32_t x, std::int32_t y) {
  ajouter_absolu<pointNode>(Ds_chemin(), x, y, false);
}
void TCalque::Ds_Add_relative_ligne(std::int32_t x, std::int32_t y, bool skip_start) {
  ajouter_absolu<ligneNode>(Ds_chemin(), x, y, skip_start);
}
void TCalque::Ds_Add_relative_ligne(double x, double y) { Ds_Add_relative_ligne(arrondi_borne(x), arrondi_borne(y), true); }
void TCalque::Ds_Add_relative_quarte(std::int32_t x, std::int32_t y, bool skip_start) {
  ajouter_absolu<QuarteNode>(Ds_chemin(), x, y, skip_start);
}
void TCalque::Ds_Add_relative_cercle(std::int32_t x, std::int32_t y, bool skip_start) {
  ajouter_absolu<cercleNode>(Ds_chemin(), x, y, skip_start);
}
void TCalque::Ds_Add_relative_spline(std::int32_t x, std::int32_t y) {
  ajouter_absolu<splineNode>(Ds_chemin(), x, y, false);
}
// This overload drops a point equal to the origin, whereas the integer one keeps it.
void TCalque::Ds_Add_relative_spline(double x, double y) {
  ajouter_absolu<splineNode>(Ds_chemin(), arrondi_borne(x), arrondi_borne(y), true);
}
// Bezier nodes are read by position, control points and end points in turn, so a point equal to
// the origin is kept: dropping it would shift the role of those after it.
void TCalque::Ds_Add_relative_bezier(std::int32_t x, std::int32_t y) {
  ajouter_absolu<BezierNode>(Ds_chemin(), x, y, false);
}
void TCalque::Ds_Add_relative_bezier(double x, double y) {
  ajouter_absolu<BezierNode>(Ds_chemin(), arrondi_borne(x), arrondi_borne(y), false);
}
void TCalque::Ds_Add_relative_quadra(double x, double y) {
  ajouter_absolu<QuadrasplineNode>(Ds_chemin(), arrondi_borne(x), arrondi_borne(y), false);
}

// ---- style -----------------------------------------------------------------------------------

void TCalque::Ds_Set_Fill_color(std::uint32_t colour) {
  if (Tforme_dessin* f = Ds_chemin()) f->brush1.lbColor = colour;
}
void TCalque::Ds_Set_stroke_color(std::uint32_t colour) {
  if (Tforme_dessin* f = Ds_chemin()) f->couleur_pinceau = colour;
}
// Sets both colours, so a different outline colour must be set after this call, as Ds_add_vis
// does.
void TCalque::Ds_de_cette_couleur(std::uint32_t colour) {
  Ds_Set_stroke_color(colour);
  Ds_Set_Fill_color(colour);
}
void TCalque::Ds_Set_Stroke(std::int32_t width) {
  if (Tforme_dessin* f = Ds_chemin()) f->epaisseur = f->epaisseur_went = width;
}
void TCalque::Ds_Set_stroke_style(std::int32_t style) {
  if (Tforme_dessin* f = Ds_chemin()) f->style_line = style;
}
void TCalque::Ds_Set_transparence(std::int32_t t) {
  if (Tforme_dessin* f = Ds_chemin()) f->Set_transparence(t < 0 ? 0 : (t > 255 ? 255 : t));
}
void TCalque::Ds_Add_name_l_element(const std::string& name) {
  if (Tforme_dessin* f = Ds_chemin()) nommer(f, name);
}
// A name of 32 bytes or more is ignored and the old one stays, where Ds_Add_name_l_element would
// cut it to 31.
void TCalque::Ds_add_un_nom(const std::string& name) {
  if (Tforme_dessin* f = Ds_chemin(); f && name.size() < 32) nommer(f, name);
}

// ---- arrows and dimension marks ---------------------------------------------------------------

void TCalque::Ds_Add_arrow_to_finish(std::uint32_t colour) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  f->cotation.une_couleur_bien_choisie = colour;
  f->brush1.lbColor = 255;
  f->cotation.fin = 1;
  f->cotation.bool_check_ferme = 1;
  f->cotation.bool_check_colore = 1;
  f->cotation.cota_taille = 360;
  f->cotation.cota_angle = 16;
  f->cotation.bool_check_Taquet = 0;
  f->calcul();
  nommer(f, "Arrow");
}
void TCalque::Ds_Set_Arrow_size(std::int32_t size) {
  if (Tforme_dessin* f = Ds_chemin()) f->cotation.cota_taille = size;
}
void TCalque::Ds_Add_set_small_arrow() { Ds_Set_Arrow_size(_10mm_to_log_pouce(100)); }
void TCalque::Ds_Add_arrow_to_begin() {
  if (Tforme_dessin* f = Ds_chemin()) f->cotation.debut = 1;
}
void TCalque::Ds_Add_arrow_to_ending() {
  if (Tforme_dessin* f = Ds_chemin()) f->cotation.fin = 1;
}
void TCalque::Ds_Add_arrow_to_Each() {
  if (Tforme_dessin* f = Ds_chemin()) f->cotation.bool_check_multiligne = 1;
}
void TCalque::Ds_Remove_quotation() {
  if (Tforme_dessin* f = Ds_chemin()) f->cotation.debut = f->cotation.fin = 0;
}
// Goes further than Ds_Remove_quotation, which clears the two end marks but leaves the multi-line
// flag as it was.
void TCalque::Ds_Clean_tag_cotation() {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  f->cotation.debut = f->cotation.fin = 0;
  f->cotation.bool_check_multiligne = 0;
  f->cotation.bool_check_cote = 0;
}

// ---- ready-made figures -----------------------------------------------------------------------

void TCalque::Ds_Add_rectangle(std::int32_t w, std::int32_t h, bool close) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  ajouter<ligneNode>(f, w, 0);
  ajouter<ligneNode>(f, w, h);
  ajouter<ligneNode>(f, 0, h);
  ajouter<ligneNode>(f, 0, 0);
  if (close) Ds_Close_path();
}

// The path is left open for styling and is still owned here; the caller has to finish with
// Ds_Add_ce_chemin or the next start deletes it.
void TCalque::Ds_add_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool close) {
  Ds_Start_path(x, y);
  Ds_Add_rectangle(w, h, close);
}

// The origin is the left end of the top edge, after the corner, so the figure reaches r to its
// left. With a = 1000, b = 600, r = 100 the top edge runs from 0 to 900, the right side is at 1000
// and the left side at -100, a width of 1100.
void TCalque::Ds_add_rectangle_arrondis(std::int32_t a, std::int32_t b, std::int32_t r, bool close) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  ajouter<ligneNode>(f, a - r, 0);
  ajouter<QuarteNode>(f, a, r);
  ajouter<ligneNode>(f, a, b - r);
  ajouter<QuarteNode>(f, a - r, b);
  ajouter<ligneNode>(f, 0, b);
  ajouter<QuarteNode>(f, -r, b - r);
  ajouter<ligneNode>(f, -r, r);
  ajouter<QuarteNode>(f, 0, 0);
  if (close) Ds_Close_path();
}

// The origin is the left tip and the centre lies at (a, 0). For a = 100 the other tips are (100,
// 100), (200, 0) and (100, -100).
void TCalque::Ds_add_etoile_par_millier(std::int32_t a, bool close) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  ajouter<QuarteNode>(f, a, a);
  ajouter<QuarteNode>(f, 2 * a, 0);
  ajouter<QuarteNode>(f, a, -a);
  ajouter<QuarteNode>(f, 0, 0);
  if (close) Ds_Close_path();
}

void TCalque::Ds_Ajouter_un_hexagone(double x, double y, double r) {
  Ds_Start_path(x, y);
  Tforme_dessin* f = Ds_chemin();
  // Drops whatever nodes the new form holds, so that the left vertex is its first node.
  f->elements->DeleteAll();
  ajouter<pointNode>(f, arrondi_borne(-r), 0);
  // The angles run from 240 to 540 degrees in steps of 60. For r = 100 the first vertex is (-50,
  // 87), and the sixth is (-100, 0) again, which closes the outline without a closing node.
  for (int i = 1; i <= 6; ++i) {
    const double a = (180.0 + 60.0 * i) * std::numbers::pi / 180.0;
    ajouter<ligneNode>(f, arrondi_borne(std::cos(a) * r), arrondi_borne(-std::sin(a) * r));
  }
  nommer(f, "Hexagone");
  Ds_Add_ce_chemin();
}

void TCalque::Ds_add_cercle(std::int32_t x, std::int32_t y, std::int32_t d, bool close, std::uint32_t colour) {
  Ds_Start_path(x, y);
  ajouter<cercleNode>(Ds_chemin(), d / 2, 0);
  if (close) Ds_Close_path();
  Ds_de_cette_couleur(colour);
  Ds_Add_ce_chemin();
}

// Here p is one end of the diameter, a its direction in radians and n a quarter turn from it, the
// side on which the arc bulges.
void TCalque::Ds_add_demi_cercle(TPoint p, double d, double a) {
  Ds_Start_path(p.x, p.y);
  const double n = a + std::numbers::pi / 2;
  // (u towards n) + (v towards a), each term rounded on its own.
  auto noeud = [&](double u, double v) {
    ajouter<BezierNode>(Ds_chemin(), arrondi_borne(std::cos(n) * u) + arrondi_borne(std::cos(a) * v),
                        arrondi_borne(-std::sin(n) * u) + arrondi_borne(-std::sin(a) * v));
  };
  // Two Bezier curves of three nodes each, with handles half as long as the radius. For a = 0 and
  // d = 400 the first ends at the top of the arc, (200, -200), the second at (400, 0), the far end
  // of the diameter.
  noeud(d / 4, 0);
  noeud(d / 2, d / 4);
  noeud(d / 2, d / 2);
  noeud(d / 2, 3 * d / 4);
  noeud(d / 4, d);
  noeud(0, d);
  Ds_Add_ce_chemin();
}

void TCalque::Ds_Ajouter_un_gradian(double angle, std::uint32_t c1, std::uint32_t c2) {
  Tforme_dessin* f = Ds_chemin();
  if (!f) return;
  // The rectangle read below has to be up to date with the nodes first.
  f->calcul();
  const std::int32_t cx = std::int32_t((std::int64_t(f->rect.left) + f->rect.right) / 2);
  const std::int32_t cy = std::int32_t((std::int64_t(f->rect.top) + f->rect.bottom) / 2);
  // Half the diagonal, so the gradient ends lie on a circle through the corners. A rectangle from
  // (0, 0) to (300, 400) has its centre at (150, 200) and d = 250; angle 0 puts the ends at (400,
  // 200) and (-100, 200).
  const double d = std::hypot(double(cx) - f->rect.left, double(cy) - f->rect.top);
  f->degrader.degrader = degra_deux_point;
  if (f->fermable()) f->fermer_dessin();
  f->degrader.x1 = cx + arrondi_borne(std::cos(angle) * d);
  f->degrader.y1 = cy - arrondi_borne(std::sin(angle) * d);
  f->degrader.x2 = cx + arrondi_borne(std::cos(angle + std::numbers::pi) * d);
  f->degrader.y2 = cy - arrondi_borne(std::sin(angle + std::numbers::pi) * d);
  f->calcul();
  if (!f->col_degra) f->col_degra = std::make_unique<T_Col_point_couleur>();
  // Earlier colour stops are removed first, so that exactly two remain: c1 at position 0 and c2 at
  // 1000.
  f->col_degra->Freeall();
  f->col_degra->insert(new T_index_color(0, c1, true));
  f->col_degra->insert(new T_index_color(1000, c2, true));
}
