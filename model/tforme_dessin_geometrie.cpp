// Geometry of the path shape: measures, moves, resizes, rotations, mirrors,
// the matrix, node deletion, joining and splitting, the style setters that
// the point arrays follow, the exchange with the current drawing
// attributes, and the interactive resize.
//
// Sections: measures; geometry; nodes; style and attributes; interactive resize.

#include <algorithm>  // max
#include <cmath>      // M_PI
#include <typeinfo>   // typeid
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // fait_rotation
#include "foundation/wutil_system.h"  // bip
#include "model/deformations.h"       // italique
#include "model/tforme_dessin.h"
#include "model/tforme_color.h"       // brosse_courante
#include "model/tool_defaults.h"      // ppr
#include "model/twmsg.h"                // twmsg

namespace {


// Compares the exact dynamic type: an object of a class derived from K does not match, as it would
// with dynamic_cast. The null test comes first because typeid on a dereferenced null pointer
// throws.
template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}


}  // namespace

// ---- measures -----------------------------------------------------------------------------------------

double Tforme_dessin::calcul_rayon() {
  // Nodes are stored relative to the shape's origin (x, y), so the distance of node 1 from (0, 0)
  // is the radius.
  if (is_un_cercle() || is_un_disque()) return elements->noeud(1) ? elements->noeud(1)->distance(0, 0) : 0;
  // Here the two nodes are the ends of the diameter: nodes at (0, 0) and (600, 800) are 1000 apart
  // and give a radius of 500.
  if (is_un_diametre()) {
    const TestNode* a = elements->noeud(0);
    const TestNode* b = elements->noeud(1);
    return a && b ? a->Distance(b) / 2 : 0;
  }
  return 0;
}

double Tforme_dessin::calcul_diametre() {
  if (is_un_cercle() || is_un_disque()) return elements->noeud(1) ? 2 * elements->noeud(1)->distance(0, 0) : 0;
  // Measured from the origin instead of from node 0, so it equals twice calcul_rayon as long as
  // node 0 lies at (0, 0).
  if (is_un_diametre()) return elements->noeud(1) ? elements->noeud(1)->distance(0, 0) : 0;
  return 0;
}

double Tforme_dessin::calcul_surface() {
  if (!elements) return 0;
  // Without point arrays the nodes work out the area themselves and need the origin to place it.
  if (!listtabpt) return elements->calcul_surface(x, y);
  // Circles take the exact formula from their radius and not the area of the computed arrays.
  if (is_un_cercle() || is_un_disque() || is_un_diametre()) {
    const double r = calcul_rayon();
    return std::numbers::pi * r * r;
  }
  // A ring is the disc through node 1 less the disc through node 4, so the result is positive when
  // node 1 is the farther one. Radii of 1000 and 600 give pi times 640000.
  if (is_cercle_concentrique()) {
    const double r1 = elements->noeud(1)->distance(0, 0);
    const double r2 = elements->noeud(4)->distance(0, 0);
    return std::numbers::pi * (r1 * r1 - r2 * r2);
  }
  // An open outline that is none of the circle cases encloses nothing and answers 0.
  if (is_fermer()) return listtabpt->calcul_surface();
  return 0;
}

double Tforme_dessin::calcul_perimetre() {
  if (!elements) return 0;
  if (listtabpt) {
    if (is_un_cercle() || is_un_disque() || is_un_diametre()) return std::numbers::pi * calcul_diametre();
    return listtabpt->calcul_perimetre();
  }
  return elements->Calcul_perimetre();
}

double Tforme_dessin::Obtenir_la_longeur_de_cette_ligne() const {
  if (!elements || elements->count() != 2) return 0;
  const TestNode* a = elements->noeud(0);
  const TestNode* b = elements->noeud(1);
  return a && b ? a->Distance(b) : 0;
}

// ---- geometry -------------------------------------------------------------------------------------------

void Tforme_dessin::deplace(std::int32_t dx, std::int32_t dy) {
  // The base moves rect_relief with the relief on.
  tforme_tab::deplace(dx, dy);
  // The nodes are relative to the origin, so moving x and y carries them along. The hatching
  // segments hold page coordinates and have to be shifted one by one.
  x += dx;
  y += dy;
  if (array_hachure)
    for (std::int32_t i = 0; i < nombre_d_arrete; ++i) {
      tbipoint& h = array_hachure[std::size_t(i)];
      // Entries of four zeros separate the hatching families.
      if (h.a.x == 0 && h.a.y == 0 && h.b.x == 0 && h.b.y == 0) continue;
      // A separator must stay at four zeros: shifted with the rest, it would no longer be
      // recognised at the next move.
      h.a.x += dx;
      h.a.y += dy;
      h.b.x += dx;
      h.b.y += dy;
    }
}

void Tforme_dessin::resize(const tresize& r) {
  TForme::resize(r);
  // The origin is a page point and goes through the whole resize; the nodes are offsets from it
  // and take just the two factors.
  un_resize(x, y, r);
  elements->resize(r.pourx, r.poury);
  // The dimension text follows the horizontal factor and stops shrinking at 10: a size of 40 at
  // factor 0.2 would be 8 and becomes 10. With neither end marked the size is left alone.
  if (cotation.debut != 0 || cotation.fin != 0)
    cotation.cota_taille = std::max(10, rnd(cotation.cota_taille * r.pourx));
  calcul();
}

void Tforme_dessin::Resize3d(double sx, double sy, double sz) {
  if (!elements) return;
  // The origin is first brought to the first node, then origin and nodes are scaled by the same
  // factors, which amounts to a scaling about the page's (0, 0).
  Deplace_pour_zero();
  x = rnd(sx * x);
  y = rnd(sy * y);
  elements->Resize3d(sx, sy, 0.0);
  calcul();
}

// Brings the origin to the page position of the first node. With the origin at (100, 100) and node
// 0 at (30, 40), the origin becomes (130, 140), and the same offset is handed to the nodes so that
// they can make up for it. Fewer than two nodes leave the shape as it is.
void Tforme_dessin::Deplace_pour_zero() {
  if (!elements || elements->count() < 2) return;
  std::int32_t ox = x, oy = y;
  const TestNode* premier = elements->noeud(0);
  if (!premier) return;
  ox = premier->x;
  oy = premier->y;
  elements->Deplace_pour_zero(ox, oy);
  x += ox;
  y += oy;
}

void Tforme_dessin::do_rotation(HWND window, double angle, bool flag) {
  if (listtabpt) {
    TForme::do_rotation(window, angle, flag);
    return;
  }
  // The deformations go first and calcul follows, because the centre of rotation is read from rect
  // just below and must be that of the undeformed shape.
  deforme->DeleteAll();
  calcul();
  // This form takes degrees (as the base's), the geometric one radians.
  do_rotation(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2,
              angle * std::numbers::pi / 180, false, false);
}

// Turns the shape about (cx, cy), angle in radians, around the axis chosen in ppr.Rec_rotation; z
// is tested before x, and x before y. With no axis chosen it answers false and changes nothing. A
// true b1 leaves out the final calcul of the z rotation, so the caller then has to run it.
bool Tforme_dessin::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool) {
  if (!elements) return false;
  const Trec_rotation& R = ppr.Rec_rotation;
  if (R.sur_z) {
    // The old origin is kept because the nodes are offsets: turning them takes both the origin
    // they refer to now and the one they will refer to.
    const std::int32_t x0 = x, y0 = y;
    fait_rotation(x, y, cx, cy, angle);
    // Ellipse and quarter nodes keep their axes on screen: turned, they
    // become Bézier runs first (a pure ellipse through its quarters).
    if (listtabpt && elements->is_ellipse_or_quartier()) {
      // The conversion must see nodes and origin that agree. The nodes are not turned yet, so the
      // turned origin is set aside and the old one put back while the conversion runs.
      const std::int32_t nx = x, ny = y;
      x = x0;
      y = y0;
      if (test_si_ellipse_pur()) Convertir_cette_ellipse_en_quartier();
      Convertir_en_bezier();
      const std::int32_t dx = x - x0, dy = y - y0;  // the conversion may move the origin
      x = nx + dx;
      y = ny + dy;
      // The shift made by the conversion has been added to both origins, so the converted nodes
      // are turned from the origin they really refer to.
      elements->rotation(x0 + dx, y0 + dy, x, y, cx, cy, angle);
      if (!b1) calcul();
      return true;
    }
    elements->rotation(x0, y0, x, y, cx, cy, angle);
    if (!b1) calcul();
    return true;
  }
  if (R.sur_x || R.sur_y) {
    const std::int32_t x0 = x, y0 = y;
    // Perspective is given in degrees: 0 gives a tilt of pi/2, 30 gives pi/3.
    const double tilt = std::numbers::pi / 2 - R.perspective * std::numbers::pi / 180;
    const bool fait = R.sur_x ? elements->tangage(x, y, angle, tilt) : elements->roulis(x, y, angle, tilt);
    if (fait) {
      calcul();
    } else {
      // On a refusal the origin returns to its value at entry, and calcul is skipped.
      x = x0;
      y = y0;
    }
    return fait;
  }
  return false;
}

// The inherited mirror comes second, so that a shape without point arrays has been through
// Calcul_fermer before it.
void Tforme_dessin::symetrie(type_paver_grouper kind, std::int32_t axis) {
  if (!listtabpt) Calcul_fermer();
  tforme_tab::symetrie(kind, axis);
}

// Mirrors the nodes themselves. They are handed the origin as it stands before the mirror, which
// is why it is changed after them. The axis value is the sum of a coordinate and its image: with
// axis 1000 an x of 300 becomes 700, a mirror about 500.
void Tforme_dessin::symetrie_ligne(type_paver_grouper kind, std::int32_t axis) {
  elements->symetrie(kind, axis, x, y);
  if (kind == gp_symetrie_horizontal)
    x = std::int32_t(std::int64_t(axis) - x);
  else
    y = std::int32_t(std::int64_t(axis) - y);
  calcul();
}

void Tforme_dessin::inverse() {
  // Noted before the inherited call, so that the choice below rests on the state at entry even if
  // that call touches the arrays.
  const bool sans_tableaux = !listtabpt;
  tforme_tab::inverse();
  y = -y;
  if (sans_tableaux) elements->Inverse();
}

void Tforme_dessin::Appliquer_ce_calcul_matriciel() {
  if (!elements) return;
  // The matrix is applied to a copy of the origin, since the nodes need the old and the new origin
  // together; x and y are replaced once the nodes are done.
  std::int32_t nx = x, ny = y;
  Applique_le_calcul_matriciel_pour_ce_point(nx, ny);
  elements->Appliquer_ce_calcul_matriciel(x, y, nx, ny);
  x = nx;
  y = ny;
  calcul();
}

void Tforme_dessin::Deformation_elements(Tdeform* d) {
  // An italique is the one deformation written into the nodes; for another kind the shape is left
  // as it was, without a calcul.
  auto* it = dynamic_cast<italique*>(d);
  if (!it) return;
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    TestNode* n = elements->noeud(i);
    if (!n) continue;
    // The point passed on is relative to the shape's origin, not to the page, so the origin itself
    // needs no change.
    TPoint p = n->Get_Point();
    it->fait_pour_un_point(&p);
    n->x = p.x;
    n->y = p.y;
  }
  calcul();
}

void Tforme_dessin::Supprimer_les_deformations() {
  TForme::Supprimer_les_deformations();
  detecter_et_modifier_le_centre_du_cercle_exorbiter();
}

// ---- nodes ------------------------------------------------------------------------------------------------

bool Tforme_dessin::assemble(Tforme_dessin* other) {
  if (!other || !other->elements) return false;
  // Offset from this origin to the other's. With origins at x = 200 and x = 500 it is 300, so a
  // node at 10 in the other shape becomes 310 here and stays at 510 on the page.
  const std::int64_t dx = std::int64_t(other->x) - x, dy = std::int64_t(other->y) - y;
  for (std::int32_t i = 0; i < other->elements->count(); ++i) {
    TestNode* n = other->elements->noeud(i);
    if (!n) continue;
    // The nodes are cloned, so the other shape keeps its own and the two can be deleted
    // separately. The name is set explicitly on the copy.
    auto* copie = static_cast<TestNode*>(n->Clone());
    copie->Set_name(n->Get_name().c_str());
    copie->x = std::int32_t(copie->x + dx);
    copie->y = std::int32_t(copie->y + dy);
    elements->insert(copie);
  }
  calcul();
  return true;
}

// Splits off what follows the first closing node. The part starts as a full clone that the caller
// receives; if there is no closing node, this shape is untouched and the part remains that full
// clone.
void Tforme_dessin::desassemble(Tforme_dessin*& part) {
  part = static_cast<Tforme_dessin*>(Clone());
  std::int32_t fermeture = -1;
  for (std::int32_t i = 0; i < elements->count() && fermeture < 0; ++i)
    if (est<polyNode>(elements->at(i))) fermeture = i;
  if (fermeture < 0) return;
  // This shape keeps the first contour, the part the rest.
  while (elements->count() > fermeture + 1) elements->atdelete(elements->count() - 1);
  // Index 0 is deleted repeatedly because the list closes up after each deletion. With the first
  // polyNode at index 3, this shape keeps nodes 0 to 3 and the part loses those four.
  for (std::int32_t i = 0; i <= fermeture; ++i) part->elements->atdelete(0);
  // Copied before the loop below, which brings this very node to (0, 0).
  const TestNode* premier = part->elements->noeud(0);
  const std::int32_t cx = premier ? premier->x : 0, cy = premier ? premier->y : 0;
  part->calcul();
  for (std::int32_t i = 0; i < part->elements->count(); ++i)
    if (TestNode* n = part->elements->noeud(i); n && !est<polyNode>(n)) {
      n->x -= cx;
      n->y -= cy;
    }
  // Two nodes and their closing node make a mere line, which is opened again.
  if (elements->count() == 3 && ouvrable()) ouvrir_dessin(-1);
  // Gives back to the origin what was taken from the nodes, so the part stays in place on the
  // page.
  part->deplace(cx, cy);
  calcul();
  part->calcul();
}

TDPoint* Tforme_dessin::sur_lequel(const TPoint& p) {
  if (!elements) return nullptr;
  return elements->Sur_lequel(TPoint{std::int32_t(std::int64_t(p.x) - x), std::int32_t(std::int64_t(p.y) - y)});
}

void Tforme_dessin::CMDelete(const TPoint& p) {
  // A shape of one or two nodes is left whole, as removing one would leave no segment.
  if (!elements || elements->count() < 3) return;
  TDPoint* cible = sur_lequel(p);
  if (!cible) return;
  std::int32_t i = elements->IndexOf(cible);
  if (i < 0) return;
  if (est<pointNode>(cible)) {
    if (i == 0) {
      // The start is deleted by moving the origin onto the second node.
      TestNode* second = elements->noeud(1);
      if (!second) return;
      // Copied because the loop also changes the second node. After the shift that node lies at
      // (0, 0), the first one joins it there, and the second is the one removed.
      const std::int32_t dx = second->x, dy = second->y;
      x += dx;
      y += dy;
      for (std::int32_t k = 0; k < elements->count(); ++k)
        if (TestNode* n = elements->noeud(k)) {
          n->x -= dx;
          n->y -= dy;
        }
      cible->x = 0;
      cible->y = 0;
      i = 1;
    } else {
      TestNode* suivant = elements->noeud(i + 1);
      if (!suivant) return;
      // The node takes the place of its successor, which is then removed. In A B C D, deleting B
      // puts it where C was and drops C, leaving A C D with B's node type in the middle.
      cible->x = suivant->x;
      cible->y = suivant->y;
      i = i + 1;
    }
  }
  elements->atdelete(i);
  const std::int32_t n = elements->count();
  // A pointNode directly before the final closing node has no segment left, so both go. The last
  // is deleted first, which keeps index n - 2 valid.
  if (elements->is_assembler() && n >= 2 && est<pointNode>(elements->at(n - 2)) && est<polyNode>(elements->at(n - 1))) {
    elements->atdelete(n - 1);
    elements->atdelete(n - 2);
  }
  calcul();
}

// ---- style and attributes ----------------------------------------------------------------------------------------

void Tforme_dessin::set_stroke_width(std::int32_t w) {
  // The arrays carry their own style: the value goes to the shape and straight to the arrays, with
  // no calcul. The setters below work the same way.
  tforme_tab::set_stroke_width(w);
  if (listtabpt) listtabpt->Set_stroke_width(w);
}
void Tforme_dessin::Set_couleur_pinceau(std::uint32_t c) {
  tforme_tab::Set_couleur_pinceau(c);
  if (listtabpt) listtabpt->Set_couleur_pinceau(c);
}
void Tforme_dessin::set_epaisseur_seconde(std::int32_t w) {
  tforme_tab::set_epaisseur_seconde(w);
  if (listtabpt) listtabpt->Set_epaisseur_seconde(w);
}
void Tforme_dessin::set_epaisseur_went(std::int32_t w) {
  tforme_tab::set_epaisseur_went(w);
  if (listtabpt) listtabpt->Set_epaisseur_went(w);
}
void Tforme_dessin::Set_brush(std::uint32_t c) {
  tforme_tab::Set_brush(c);
  if (listtabpt) listtabpt->Set_brush(c);
}
void Tforme_dessin::Set_brush_seconde(std::uint32_t c) {
  tforme_tab::Set_brush_seconde(c);
  if (listtabpt) listtabpt->Set_brush_seconde(c);
}
void Tforme_dessin::Set_Avec_deuxieme_passage(LongBool on) {
  tforme_tab::Set_Avec_deuxieme_passage(on);
  if (listtabpt) listtabpt->Set_Avec_deuxieme_passage(on);
}
void Tforme_dessin::Set_transparent(std::uint8_t t) {
  tforme_tab::Set_transparent(t);
  if (listtabpt) listtabpt->Set_transparent(t);
}

void Tforme_dessin::Desactiver_tous_les_effets(LongBool recompute) {
  // The inherited part is told not to recompute, so that a single calcul runs once the hatchings
  // and marks below are off as well.
  tforme_tab::Desactiver_tous_les_effets(0);
  rec_hachure.activer_uno = 0;
  rec_hachure.activer_dos = 0;
  with_regular_circle_on_the_rozo = false;
  Dans_ce_cas_afficher_une_division_concentrique = false;
  if (recompute) calcul();
}

void Tforme_dessin::get_dess_attributs(TQA_Quelle_attributs which) {
  tforme_tab::get_dess_attributs(which);
  if (fermable()) {
    if (which == TQA_fond) fermer_dessin();
  } else if (elements && elements->count() == 2 && (cotation.debut != 0 || cotation.fin != 0)) {
    // A dimension line shows its text box in the fill colour.
    cotation.la_couleur_de_fond = brosse_courante.lbColor;
    cotation.une_couleur_bien_choisie = brosse_courante.lbColor;
    Calcul_fermer();
    return;
  }
  if (which != TQA_tout) return;
  // Reached for TQA_tout alone. A 0 opens the shape; another value closes it, provided it can be
  // closed.
  if (ppr.Rec_dess.fermer == 0) {
    if (is_fermer() && ouvrable()) ouvrir_dessin(-1);
  } else if (fermable()) {
    fermer_dessin();
  }
}

void Tforme_dessin::set_dess_attributs() {
  tforme_tab::set_dess_attributs();
  // The inherited call comes first because the values written here replace its own, remplit
  // included.
  if ((elements && elements->count() >= 3 && !is_assembler()) || is_un_cercle()) {
    ppr.Rec_dess.fermer = is_fermer() ? 1 : 0;
  } else {
    ppr.Rec_dess.fermer = 2;  // not applicable
    ppr.Rec_dess.remplit = 2;
  }
}

void Tforme_dessin::get_degrader(bool flag) {
  TForme::get_degrader(flag);
  // A gradient fills a closed outline, unless it runs along the path or a
  // mark along the curve needs the path open.
  const bool marque = cotation.debut == 11 || cotation.fin == 11 || cotation.fin == 13;
  if (!ppr.Rec_degrader.bool_path && !marque && !flag && elements) fermer_dessin();
}

void Tforme_dessin::Appliquer_cette_texture(const std::string& name) {
  TForme::Appliquer_cette_texture(name);
  // A texture covers a surface, so an open path is closed for it.
  if (!is_fermer()) fermer_dessin();
}

void Tforme_dessin::Afficher_chaque_segment(HWND window, metalist* list) {
  if (listtabpt) listtabpt->Afficher_chaque_segment(window, list, cotation.une_couleur_bien_choisie);
}

// ---- interactive resize ----------------------------------------------------------------------------------------

void Tforme_dessin::Preparer_un_redimmensionnement() {
  // The first call of a drag saves the state, the following ones restore it. Each step thus starts
  // from the original nodes, and rounding does not add up from step to step.
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    elements_clone.reset(static_cast<elementlist*>(elements->Clone()));
    x_clone = x;
    y_clone = y;
    clone_epaisseur = epaisseur;
    clone_epaisseur_went = epaisseur_went;
    clone_cotation_taille = cotation.cota_taille;
    // The inherited finalisation puts this box back.
    clone_rect = rect;
    return;
  }
  // A fresh clone is used so that the saved list survives for the next step and for
  // Finalisation_du_redimmensionnement. The arrays are not rebuilt here.
  if (elements_clone) elements.reset(static_cast<elementlist*>(elements_clone->Clone()));
  x = x_clone;
  y = y_clone;
  epaisseur = clone_epaisseur;
  epaisseur_went = clone_epaisseur_went;
  cotation.cota_taille = clone_cotation_taille;
}

void Tforme_dessin::Finalisation_du_redimmensionnement() {
  if (!af_clone_effectuer) return;
  TForme::Finalisation_du_redimmensionnement();
  // Restored after the inherited finalisation, while the saved list still exists; it is released a
  // few lines below.
  if (elements_clone) elements.reset(static_cast<elementlist*>(elements_clone->Clone()));
  x = x_clone;
  y = y_clone;
  elements_clone.reset();
  cotation.cota_taille = clone_cotation_taille;
}

bool Tforme_dessin::tape_syschar(twmsg* msg, bool, std::int32_t&, double) {
  if (msg && msg->msg.WParam == 0x2E) bip();
  return false;
}
