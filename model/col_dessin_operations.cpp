// Operations of the shape collection on its selected shapes: the queries
// the menus ask (two circles, two polygons, only paths), joining segments,
// assembling paths, placing side by side, deformations by menu code, line
// tracing modes, brackets, rigid arrows, haloes and the node rewrites of one
// path shape.

#include <algorithm>  // stable_sort
#include <cmath>
#include <cstring>  // memcpy
#include <memory>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/utile.h"          // angle_radian, angle_degree, distance, millieu
#include "foundation/wutil_system.h"   // bip
#include "framework/message_box.h"     // MessageBox
#include "framework/messages_prives.h"
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/col_plan.h"            // Annul_Action
#include "model/deformations.h"
#include "model/fitting_deformations.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_figures.h"     // TD_Transform
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"       // ppr.Rec_sinus
#include "platform/win/win.h"          // SetCursor, SendMessageA, MB_ICONERROR
#include "framework/status_line.h"     // Show_string

namespace commandes {

// SetCursor returns the cursor it replaces, so the hourglass is shown and the old cursor kept in
// one step. The destructor puts it back on each way out of the scope, early returns included.
Sablier::Sablier() : ancien_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
Sablier::~Sablier() { SetCursor(ancien_); }

void nommer(tforme_color* f, const std::string& nom) {
  f->set_name(nom);
}

// dx and dy are relative to (x, y), not drawing coordinates. The shape comes back already
// calculated and belongs to the caller, which in this file hands it straight to insert.
Tforme_dessin* segment(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  auto* d = new Tforme_dessin(x, y);
  d->elements->add_ligne(dx, dy);
  d->calcul();
  return d;
}

}  // namespace commandes

namespace {

using commandes::arrondi;
using commandes::direction;
using commandes::reecrire_les_noeuds;
using commandes::est;
using commandes::exactement_un_chemin;
using commandes::point_du_noeud;

constexpr std::int32_t kPasFaite = 8363;      // "Cette opération ne s'est pas faite."
constexpr std::int32_t kTropDePoints = 8240;  // "Trop de points pour éxecuter la commande Assembler."
constexpr std::int32_t kAccoler = 1350;
// The bound itself is refused: assembler_formes accepts 19999 points and stops at 20000.
constexpr std::int32_t kPointsAssemblables = 20000;

}  // namespace

// ---- queries

bool tcol_dessin_main::que_des_bloc_dessin(T_que_des_dessins quoi) {
  // An empty selection answers false, so a caller that gets true knows there is at least one
  // shape.
  if (count_sel() == 0) return false;
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    // Every selected shape must be a path with an element list, whatever quoi asks. The closed and
    // open tests come on top of that, and another value such as tqd_quelconque adds none. Later
    // static_casts to Tforme_dessin, as in assembler_formes, rest on this check.
    auto* d = dynamic_cast<Tforme_dessin*>(formindex(k));
    if (d == nullptr || d->get_elements() == nullptr) return false;
    if (quoi == tqd_fermer && !d->is_fermer()) return false;
    if (quoi == tqd_ouvert && d->is_fermer()) return false;
  }
  return true;
}

void tcol_dessin_main::send_wm_invalidate_rect(HWND fenetre) {
  // SendMessageA returns after the window has handled the message, so the request has been
  // processed when this call ends. A null window is skipped.
  if (fenetre != nullptr) SendMessageA(fenetre, WMP_INVALIDATE_RECT, 0, 0);
}

// Go by the return value and not by the pointers: with a count other than two both are null, but
// with two entries of which one is null the other pointer is still filled in.
bool tcol_dessin_main::Get_deux_forme_selectionner(TForme*& a, TForme*& b) {
  a = b = nullptr;
  if (count_sel() != 2) return false;
  a = formindex(0);
  b = formindex(1);
  return a != nullptr && b != nullptr;
}

// a and b stay null unless both shapes pass, so a half match is never handed out. The static_casts
// further down depend on exactement_un_chemin having accepted x and y first.
bool tcol_dessin_main::is_deux_cercle(Tforme_dessin*& a, Tforme_dessin*& b) {
  TForme *x = nullptr, *y = nullptr;
  a = b = nullptr;
  if (!Get_deux_forme_selectionner(x, y) || x == y || !exactement_un_chemin(x) || !exactement_un_chemin(y))
    return false;
  // A circle is recognised by its first two nodes, a pointNode followed by a cercleNode. Further
  // nodes are not looked at.
  auto cercle = [](Tforme_dessin* d) {
    return d->elements->count() >= 2 && est<pointNode>(d->elements->at(0)) && est<cercleNode>(d->elements->at(1));
  };
  auto* c1 = static_cast<Tforme_dessin*>(x);
  auto* c2 = static_cast<Tforme_dessin*>(y);
  if (!cercle(c1) || !cercle(c2)) return false;
  a = c1;
  b = c2;
  return true;
}

// Tells whether the two selected shapes are both closed polygons; whether they cross is not
// computed here. As in is_deux_cercle, a and b are set together or stay null.
bool tcol_dessin_main::is_intersection_polygon(Tforme_dessin*& a, Tforme_dessin*& b) {
  TForme *x = nullptr, *y = nullptr;
  a = b = nullptr;
  if (!Get_deux_forme_selectionner(x, y)) return false;
  auto* p1 = dynamic_cast<Tforme_dessin*>(x);
  auto* p2 = dynamic_cast<Tforme_dessin*>(y);
  auto polygone = [](Tforme_dessin* d) {
    if (d == nullptr || !d->is_fermer() || d->listtabpt == nullptr || d->listtabpt->count() == 0) return false;
    // The test reads the first computed point table, not the nodes, so the shape must have been
    // calculated. The last point has to equal the first exactly, without tolerance.
    auto* t = dynamic_cast<o_tabpt*>(d->listtabpt->at_tab(0));
    if (t == nullptr || t->tab == nullptr || t->Npt < 1) return false;
    return t->tab[0].x == t->tab[t->Npt - 1].x && t->tab[0].y == t->tab[t->Npt - 1].y;
  };
  if (!polygone(p1) || !polygone(p2)) return false;
  a = p1;
  b = p2;
  return true;
}

// Walks the whole collection, not the selection, and counts the paths of exactly two nodes. One
// shape that is not a plain path ends the walk with 0, so a result of 0 has to be read together
// with que_des_chemins: it can also mean that all are paths and none has two nodes.
std::int32_t tcol_dessin_main::compte_si_des_segments_ou_des_couples_de_points_sont_separer(
    LongBool& que_des_chemins) {
  std::int32_t n = 0;
  for (std::int32_t i = pred_count(); i >= 0; --i) {
    node* e = at(i);
    if (!exactement_un_chemin(e)) {
      que_des_chemins = 0;
      return 0;
    }
    if (static_cast<Tforme_dessin*>(e)->elements->count() == 2) ++n;
  }
  // -1 is the true value of a LongBool, with all bits set; the other LongBool results here follow
  // the same convention. An empty collection also ends up here, with a count of 0.
  que_des_chemins = -1;
  return n;
}

// Adds up the points of the computed tables, not the nodes. A selected shape that is no path or
// has no table counts for nothing, which is how assembler_formes can meet a total of 0.
std::int32_t tcol_dessin_main::Count_nombre_point_func_assembler() {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(formindex(k)); d != nullptr && d->listtabpt != nullptr)
      n += d->listtabpt->compte_nb_point();
  return n;
}

// ---- commands on the selection

void tcol_dessin_main::Relier_ces_segments_en_un_polygones() {
  Tforme_dessin* r = nullptr;
  // Goes from the last selected shape to the first. The first usable one founds the result r and
  // gives it its colour and thickness; the others are chained on behind. Only nodes 0 and 1 of a
  // shape are read, and shapes that are not plain paths are passed over.
  for (std::int32_t k = pred_count_sel(); k >= 0; --k) {
    TForme* f = formindex(k);
    if (!exactement_un_chemin(f)) continue;
    auto* e = static_cast<Tforme_dessin*>(f);
    TestNode* s = e->elements->noeud(0);
    TestNode* t = e->elements->noeud(1);
    if (s == nullptr) continue;
    if (r == nullptr) {
      r = new Tforme_dessin(e->x + s->x, e->y + s->y);
      if (t != nullptr) r->elements->insert(t->Clone());
      r->couleur_pinceau = e->couleur_pinceau;
      r->epaisseur = r->epaisseur_went = e->epaisseur;
      continue;
    }
    if (t == nullptr) continue;
    // Node coordinates are relative to their shape, so nodes of e need this shift to keep their
    // place under r. With r at x 100 and e at x 400, a node at 50 becomes 350, which is still 450
    // in the drawing.
    const std::int32_t dx = e->x - r->x, dy = e->y - r->y;
    if (e->is_fermer() && est<pointNode>(s) && est<cercleNode>(t))
      r->elements->insert(new polyNode(s->x + dx, s->y + dy));
    r->elements->insert(new ligneNode(s->x + dx, s->y + dy));
    // The node still belongs to e, so a copy is shifted and inserted; moving t itself would alter
    // the source shape.
    auto* c = static_cast<TestNode*>(t->Clone());
    c->x += dx;
    c->y += dy;
    r->elements->insert(c);
  }
  // Without a usable shape the collection and the selection are left as they were. Otherwise the
  // old shapes go only now, because the loop above was still reading their nodes.
  if (r == nullptr) return;
  r->calcul();
  free_col_select();
  insert(r);
  select_premier();
}

LongBool tcol_dessin_main::assembler_formes(HWND fenetre) {
  if (count_sel() < 2 || !que_des_bloc_dessin(tqd_quelconque)) return 0;
  const std::int32_t n = Count_nombre_point_func_assembler();
  if (n == 0) {
    MessageBox(fenetre, kPasFaite, MB_ICONERROR);
    return 0;
  }
  if (n >= kPointsAssemblables) {
    MessageBox(fenetre, kTropDePoints, MB_ICONERROR);
    return 0;
  }
  // The first selected shape receives all the others and is the one that survives. The casts need
  // no check, as que_des_bloc_dessin has already refused anything but paths.
  auto* f = static_cast<Tforme_dessin*>(formindex(0));
  LongBool resultat = 0;
  for (std::int32_t k = 1; k < count_sel(); ++k)
    if (auto* e = static_cast<Tforme_dessin*>(formindex(k)); e != nullptr && e != f)
      resultat = f->assemble(e) ? -1 : 0;
  // col_select still supplies the positions during this loop, so sup_vide and vide_selection must
  // wait until it is over. The index of f is looked up again after them, since its position may
  // have changed.
  for (std::int32_t k = 1; k < count_sel(); ++k) {
    const std::int32_t p = col_select->At(k)->pos;
    if (at(p) != f) atfree(p);
  }
  sup_vide();
  vide_selection();
  col_select->Add_index(IndexOf(f));
  return resultat;
}

namespace {

// Edge to edge along one axis, from the element nearest the origin.
template <class Debut, class Fin, class Deplacer>
void accoler(tcol_dessin_main& c, tcol_plan* historique, Debut debut, Fin fin, Deplacer deplacer) {
  if (c.count_sel() <= 1) {
    bip();
    return;
  }
  // Called before any shape moves. A null historique is allowed and simply skips the undo step.
  if (historique != nullptr) historique->Annul_Action(kAccoler, TK_Afficher_le_temps);
  std::vector<TForme*> elements;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (TForme* e = c.formindex(k)) elements.push_back(e);
  // One null entry in the selection cancels the whole command, so the shapes are never placed with
  // a gap in the series.
  if (std::int32_t(elements.size()) != c.count_sel()) return;
  // Shapes that start at the same coordinate keep their selection order, because the sort is
  // stable.
  std::stable_sort(elements.begin(), elements.end(), [&](TForme* a, TForme* b) { return debut(a) < debut(b); });
  // The first shape stays put and each next one is moved to the end of its predecessor, read after
  // that one has moved. Spans 0-100, 150-200 and 400-450 give shifts of -50 and -250, and end as
  // 0-100, 100-150 and 150-200.
  for (std::size_t i = 1; i < elements.size(); ++i) deplacer(elements[i], fin(elements[i - 1]) - debut(elements[i]));
}

}  // namespace

// The smaller side is taken as the start and the larger as the end, so a rect with left and right
// swapped is placed correctly too. accoler_vertical does the same with top and bottom.
void tcol_dessin_main::accoler_horizontal(tcol_plan* historique) {
  accoler(
      *this, historique, [](TForme* e) { return std::min(e->rect.left, e->rect.right); },
      [](TForme* e) { return std::max(e->rect.left, e->rect.right); },
      [](TForme* e, std::int32_t d) { e->deplace(d, 0); });
}

void tcol_dessin_main::accoler_vertical(tcol_plan* historique) {
  accoler(
      *this, historique, [](TForme* e) { return std::min(e->rect.top, e->rect.bottom); },
      [](TForme* e) { return std::max(e->rect.top, e->rect.bottom); },
      [](TForme* e, std::int32_t d) { e->deplace(0, d); });
}

void tcol_dessin_main::Set_deformation(std::int32_t code) {
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    TForme* e = formindex(k);
    if (e == nullptr) continue;
    // Taken by value before calcul, which can change e->rect; the centre and the size used below
    // are those of the shape before this deformation.
    const TRect r = e->rect;
    // The sinusoid is added to the deformations the shape already has, whereas the codes below
    // replace them. It is given the address of the shared ppr.Rec_sinus settings, not a copy.
    if (code == 647) {
      e->deforme->insert(new Sinusoide(e, &ppr.Rec_sinus, r));
      e->calcul();
      continue;
    }
    const std::int32_t cx = millieu(r.left, r.right), cy = millieu(r.top, r.bottom);
    // Half the diagonal, cut to a whole number: a rect of 300 by 400 gives 250. Code 668 passes
    // the same value negated to the same sphere class.
    const double demi_diagonale = std::trunc(std::hypot(double(r.right) - r.left, double(r.bottom) - r.top) / 2);
    std::unique_ptr<Tdeform> d;
    switch (code) {
      case 645: d = std::make_unique<sphere>(e, cx, cy, demi_diagonale); break;
      case 668: d = std::make_unique<sphere>(e, cx, cy, -demi_diagonale); break;
      case 649: d = std::make_unique<TCircum_demi_haut>(e, r); break;
      case 650: d = std::make_unique<TCircum_demi_bas>(e, r); break;
      case 651: d = std::make_unique<TCadran_superieur>(e, r); break;
      case 652: d = std::make_unique<TCadran_inferieur>(e, r); break;
      case 653: d = std::make_unique<Tcadran_entier>(e, r); break;
      case 654: d = std::make_unique<TDisque_demi_haut>(e, r); break;
      case 655: d = std::make_unique<TDisque_demi_infe>(e, r); break;
      case 656: d = std::make_unique<TDisque_complet>(e, r); break;
      case 657: d = std::make_unique<TDisque_reglable>(e, r, std::numbers::pi / 4, 3 * std::numbers::pi / 4); break;
      case 658: d = std::make_unique<Tcylindrique_horizontale>(e, r); break;
      case 659: d = std::make_unique<Tcylindrique_vertical>(e, r); break;
      case 866: d = std::make_unique<Tsinusoide_basse>(e, r); break;
      case 867: d = std::make_unique<Tsinusoide_haute>(e, r); break;
      case 868: d = std::make_unique<Tsinusoide_double>(e, r); break;
      case 869: d = std::make_unique<TArrondis_cotes>(e, r); break;
      default: break;
    }
    // An unknown code leaves here before FreeAll, so the shape keeps its present deformations.
    if (!d) continue;
    e->deforme->FreeAll();
    e->set_deformation(d.get());
    e->calcul();
    // The deformed shape may have another centre, so it is moved back onto the old one. If the
    // centre was at x 500 and calcul leaves it at 520, the shift is -20.
    e->deplace(cx - millieu(e->rect.left, e->rect.right), cy - millieu(e->rect.top, e->rect.bottom));
  }
}

bool tcol_dessin_main::set_Transparency(std::int32_t pourcent) {
  bool fait = false;
  for (std::int32_t k = 0; k < count_sel(); ++k)
    if (TForme* e = formindex(k)) {
      // Scales percent to the range 0 to 255: 20 gives 51 and 100 gives 255. The result of the
      // method is true as soon as one shape was reached.
      e->Set_transparence(arrondi(pourcent * 255 / 100.0));
      fait = true;
    }
  return fait;
}

LongBool tcol_dessin_main::Set_effet_spline(TDM_Tracer mode) {
  LongBool fait = 0;
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    TForme* e = formindex(k);
    if (e == nullptr || !e->is_un_tableau()) continue;
    if (auto* d = dynamic_cast<Tforme_dessin_base*>(e)) d->cotation.debut = d->cotation.fin = 0;
    // The switch below gives some modes a colour or a thickness of their own; the remaining modes
    // keep those of the shape.
    e->mode_tracer = mode;
    switch (mode) {
      case TDM_Ligne: e->epaisseur = _10mm_to_log_pouce(1); break;
      case TDM_Collier: e->couleur_pinceau = 0x00FF00; break;
      case TDM_rubalise: e->couleur_pinceau = 0xFF0000; break;
      case TDM_Maillon: e->couleur_pinceau = 0x000000; break;
      case TDM_Epaissir: e->epaisseur = _10mm_to_log_pouce(50); break;
      default: break;
    }
    // Both thickness fields are kept equal, even in a mode that changes no thickness, and this is
    // done before calcul.
    e->epaisseur_went = e->epaisseur;
    e->calcul();
    fait = -1;
  }
  return fait;
}

// fait is set to true and never cleared, so the caller must initialise it and can accumulate
// several calls in it.
void tcol_dessin_main::Dessiner_des_crochets(bool& fait, TD_Transform genre) {
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    TForme* f = formindex(k);
    if (exactement_un_chemin(f) && static_cast<Tforme_dessin*>(f)->Dessiner_des_crochets(genre)) fait = true;
  }
}

LongBool tcol_dessin_main::Dessiner_une_fleche_rigide(bool& fait, std::int32_t largeur, std::int32_t fut,
                                                      std::int32_t barbe) {
  // The first selected shape that is not a single line stops the command with 0. Arrows inserted
  // for earlier shapes remain, and fait then stays true.
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    auto* p = dynamic_cast<Tforme_dessin*>(formindex(k));
    if (p == nullptr) return 0;
    if (!p->une_ligne()) {
      Unit_status::Show_string("Ceci n'est pas un segment de droite, une ligne !");
      return 0;
    }
    fait = true;
    const TPoint bout = point_du_noeud(p, 1);
    const double l = std::hypot(double(bout.x), double(bout.y));
    const double e = angle_radian(0, 0, bout.x, bout.y);
    // The three sizes are percentages of the line's length. For a length of 1000 with largeur 5,
    // fut 70 and barbe 10, the shaft lies 50 to each side of the line, the head starts at 700, and
    // its barbs stand 100 further out, at 150. The outline runs along one side to the tip and back
    // along the other.
    const double w = l * largeur / 100, s = l * fut / 100, h = l * barbe / 100;
    const double n = e + std::numbers::pi / 2, m = e - std::numbers::pi / 2;
    auto plus = [](TPoint a, TPoint b) { return TPoint{a.x + b.x, a.y + b.y}; };
    const TPoint p1 = direction(w, n);
    const TPoint p2 = plus(p1, direction(s, e));
    const TPoint p3 = plus(p2, direction(h, n));
    const TPoint p6 = plus(direction(w, m), direction(s, e));
    const TPoint p5 = plus(p6, direction(h, m));
    const TPoint p7 = direction(w, m);
    auto* f = new Tforme_dessin(p->x, p->y);
    for (TPoint q : {p1, p2, p3, bout, p5, p6, p7, TPoint{0, 0}}) f->elements->add_ligne(q.x, q.y);
    f->Add_poly();
    f->calcul();
    insert(f);
  }
  return -1;
}

void tcol_dessin_main::Halogiser() {
  if (count_sel() == 0) return;
  // Only the last shape of the selection gets a halo.
  TForme* f = formindex(pred_count_sel());
  if (!exactement_un_chemin(f)) return;
  auto* p = static_cast<Tforme_dessin*>(f);
  const double longueur = p->la_hauteur() / 10.0;
  // The clone supplies everything but the nodes, which are emptied and rebuilt below. The source
  // path is only read.
  auto* c = static_cast<Tforme_dessin*>(p->Clone());
  c->elements->FreeAll();
  const std::int32_t n = p->elements->count();
  // Puts two spline nodes at distance longueur from v, 30 degrees to either side of direction b,
  // which is in radians.
  auto deux_splines = [&](TPoint v, double b) {
    const TPoint a1 = direction(longueur, b + std::numbers::pi / 6), a2 = direction(longueur, b - std::numbers::pi / 6);
    c->elements->insert(new splineNode(v.x + a1.x, v.y + a1.y));
    c->elements->insert(new splineNode(v.x + a2.x, v.y + a2.y));
  };
  double precedent = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const TPoint q = point_du_noeud(p, i);
    if (i == 0) {
      if (c->elements->count() == 0) c->elements->insert(new pointNode(q.x, q.y));
      continue;
    }
    const TPoint v = point_du_noeud(p, i - 1);
    const double g = angle_degree(v.x, v.y, q.x, q.y);
    // A direction halfway between the two segments meeting at v, in degrees until the conversion.
    // Arriving at 0 and leaving at 90 gives (90 + 0 + 180) / 2 = 135, so the spline nodes lie at
    // 165 and 105. It needs two segments, hence i >= 2.
    if (i >= 2) deux_splines(v, (g + precedent + 180) / 2 * std::numbers::pi / 180);
    precedent = g;
  }
  if (n >= 2) {
    const TPoint premier = point_du_noeud(p, 0), dernier = point_du_noeud(p, n - 1);
    // When the path returns to its start, the closing corner gets its splines around a fixed 90
    // degrees. The first node of the halo is then moved onto the last one, so that the outline
    // closes too.
    if (premier.x == dernier.x && premier.y == dernier.y) {
      deux_splines(dernier, std::numbers::pi / 2);
      TestNode* z = c->elements->noeud(0);
      const TestNode* fin = c->elements->noeud(c->elements->count() - 1);
      if (z != nullptr && fin != nullptr) {
        z->x = fin->x;
        z->y = fin->y;
      }
    }
  }
  c->calcul();
  insert(c);
}

// ---- one path shape

void tcol_dessin_main::Effet_ligne_orthogonal(Tforme_dessin* p) {
  if (p == nullptr || p->elements->count() == 0) return;
  // Each node is aligned on its predecessor as already corrected, so the order matters. (0,0),
  // (100,30), (120,90) becomes (0,0), (100,0), (100,90). On equal distances the segment becomes
  // vertical. The 64-bit differences cannot overflow.
  for (std::int32_t i = 1; i < p->elements->count(); ++i) {
    TestNode* q = p->elements->noeud(i - 1);
    TestNode* n = p->elements->noeud(i);
    if (q == nullptr || n == nullptr) continue;
    if (std::abs(std::int64_t(q->x) - n->x) > std::abs(std::int64_t(q->y) - n->y))
      n->y = q->y;
    else
      n->x = q->x;
  }
  p->calcul();
}

void tcol_dessin_main::Effet_ligne_vertical(Tforme_dessin* p) {
  if (p == nullptr || p->elements->count() == 0) return;
  // Node 0 is left alone; the others are brought to x 0 of the shape's own coordinates, that is to
  // the vertical through its origin.
  for (std::int32_t i = 1; i < p->elements->count(); ++i)
    if (TestNode* n = p->elements->noeud(i)) n->x = 0;
  p->calcul();
}

void tcol_dessin_main::Effet_ligne_horizontal(Tforme_dessin* p) {
  if (p == nullptr || p->elements->count() == 0) return;
  for (std::int32_t i = 1; i < p->elements->count(); ++i)
    if (TestNode* n = p->elements->noeud(i)) n->y = 0;
  p->calcul();
}

void tcol_dessin_main::Effet_ligne_Remplacer_ces_points_par_des_courbes(Tforme_dessin* p) {
  // The callback returns null for a node to be left as it is and a new node for one to be
  // replaced. The replacement is built from x and y alone.
  reecrire_les_noeuds(p, [](node* n) -> node* {
    if (!est<ligneNode>(n)) return nullptr;
    auto* t = static_cast<TestNode*>(n);
    return new splineNode(t->x, t->y);
  });
}

void tcol_dessin_main::Effet_ligne_Remplacer_ces_points_par_des_des_arcs(Tforme_dessin* p) {
  reecrire_les_noeuds(p, [](node* n) -> node* {
    if (!est<ligneNode>(n)) return nullptr;
    auto* t = static_cast<TestNode*>(n);
    return new QuarteNode(t->x, t->y);
  });
}

void tcol_dessin_main::Effet_ligne_Remplacer_ces_arcs_par_des_lignes(Tforme_dessin* p) {
  reecrire_les_noeuds(p, [](node* n) -> node* {
    // Both arc kinds are turned into lines, although the opposite command creates QuarteNode only.
    if (!est<QuarteNode>(n) && !est<QuartiNode>(n)) return nullptr;
    auto* t = static_cast<TestNode*>(n);
    return new ligneNode(t->x, t->y);
  });
}

void tcol_dessin_main::Ajouter_un_cercle(Tforme_dessin* p, bool& fait) {
  if (p == nullptr || !p->is_avec_des_lignes()) return;
  for (std::int32_t i = 1; i < p->elements->count(); ++i) {
    const TPoint a = point_du_noeud(p, i - 1), b = point_du_noeud(p, i);
    // The new circles are shapes of their own, so the nodes are first converted to drawing
    // coordinates. Each pair of neighbouring nodes gives a circle with the segment as diameter:
    // (0,0) to (600,800) has its centre at (300,400) and radius 500.
    const TPoint ab_a{p->x + a.x, p->y + a.y}, ab_b{p->x + b.x, p->y + b.y};
    const TPoint m{millieu(ab_a.x, ab_b.x), millieu(ab_a.y, ab_b.y)};
    auto* c = new Tforme_dessin(m.x, m.y);
    c->elements->add_cercle(arrondi(distance(m.x, m.y, ab_a.x, ab_a.y)));
    commandes::nommer(c, "Cercle");
    c->calcul();
    insert(c);
    fait = true;
  }
}

void tcol_dessin_main::Ajouter_un_carre_parfait(Tforme_dessin* p, bool& fait) {
  // The path must have exactly two nodes, as its one segment becomes the first side of the square.
  if (p == nullptr || p->elements->count() != 2) return;
  const TPoint e = point_du_noeud(p, 1);
  const double a = angle_radian(0, 0, e.x, e.y);
  const double r = distance(0, 0, e.x, e.y);
  TPoint courant = e;
  // Adds the three missing sides by turning the first by 90, 180 and 270 degrees, each starting
  // where the last one ended. The last side leads back to the origin of the shape.
  for (double angle : {a + std::numbers::pi / 2, a + std::numbers::pi, a + 3 * std::numbers::pi / 2}) {
    const TPoint d = direction(r, angle);
    courant = TPoint{courant.x + d.x, courant.y + d.y};
    p->elements->add_ligne(courant.x, courant.y);
  }
  p->calcul();
  fait = true;
}

// From four nodes only: on three there is no second diagonal to draw.
void tcol_dessin_main::Do_carre_diagonal(Tforme_dessin* p, bool& fait) {
  if (p == nullptr || p->elements->count() < 4) return;
  const TPoint n1 = point_du_noeud(p, 1), n2 = point_du_noeud(p, 2), n3 = point_du_noeud(p, 3);
  // The first diagonal starts at the shape's origin, which stands for node 0. A segment takes its
  // end relative to its start, hence n3 - n1 for the second one: with n1 (100,0) and n3 (0,100)
  // that is (-100,100). Both are separate shapes and p itself is unchanged.
  insert(commandes::segment(p->x, p->y, n2.x, n2.y));
  insert(commandes::segment(p->x + n1.x, p->y + n1.y, n3.x - n1.x, n3.y - n1.y));
  fait = true;
}
