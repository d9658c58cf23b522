// The shapes the line tool builds out of a drag or a click: the line turned
// into a rectangle, the electrical symbol in the middle of a line, the point
// symbols of a click and the gradient picture dragged like a line.
// Coordinates are twips; offsets are relative to the path's origin; dir(t)
// is (cos t, -sin t) (angles counter-clockwise on screen).

#include <cmath>
#include <cstdint>
#include <cstdio>  // snprintf
#include <string>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/my_math.h"       // projette_droite
#include "foundation/utile.h"         // angle_radian
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"           // ligneNode, polyNode, elementlist
#include "model/noeuds_chemin.h"      // pointNode, cercleNode, QuarteNode
#include "model/tforme_color.h"       // couleur_pinceau_courante, brosse_seconde_courante
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"      // ppr
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/win.h"
#include "framework/wmain_services.h"          // MainWindow_selection_changer
#include "view/outil_dessin.h"

namespace {
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

struct P2 {
  double x, y;
};
P2 dir(double t) { return P2{std::cos(t), -std::sin(t)}; }
P2 plus(P2 a, P2 b, double l) { return P2{a.x + l * b.x, a.y + l * b.y}; }
TPoint arrondir(P2 p) { return TPoint{arrondi(p.x), arrondi(p.y)}; }

// The absolute position of a node of f.
P2 absolu(Tforme_dessin* f, TestNode* n) { return P2{double(f->x) + n->x, double(f->y) + n->y}; }
}  // namespace

// ---- the line as a rectangle ------------------------------------------------------------

void Toutil_ligne::Ligne_en_rectangle(Tforme_dessin* f, double demi) {
  if (f == nullptr) return;
  elementlist* e = f->Get_elements();
  if (e->count() != 2) return;
  auto* fin = dynamic_cast<TestNode*>(e->at(1));
  if (fin == nullptr) return;
  const P2 E{double(fin->x), double(fin->y)};
  const double t = angle_radian(0, 0, fin->x, fin->y);
  const double l = std::hypot(E.x, E.y);
  const P2 o{0, 0};
  auto noeud = [](P2 p) { return new ligneNode(arrondi(p.x), arrondi(p.y)); };
  e->atinsert(1, noeud(plus(o, dir(t + M_PI / 2), demi)));
  e->atinsert(2, noeud(plus(plus(o, dir(t), l), dir(t + M_PI / 2), demi)));
  e->insert(noeud(plus(E, dir(t - M_PI / 2), demi)));
  e->insert(noeud(plus(o, dir(t - M_PI / 2), demi)));
  e->add_ligne(0, 0);
  f->calcul();
}

// ---- the electrical symbol ---------------------------------------------------------------

void Toutil_ligne::Symbole_sur_la_ligne(Tforme_dessin* f, TestNode* tire, double r) {
  if (f == nullptr || tire == nullptr) return;
  elementlist* e = f->Get_elements();
  if (e->count() != 2) return;
  auto* depart = dynamic_cast<TestNode*>(e->at(0));
  if (depart == nullptr || depart == tire) return;
  const Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  const P2 S = absolu(f, depart), E = absolu(f, tire);
  const P2 M{(S.x + E.x) / 2, (S.y + E.y) / 2};
  const double k = std::hypot(M.x - S.x, M.y - S.y) - r;
  // Where the wire meets the symbol; a symbol wider than the line puts A
  // beyond E and B beyond S, and is built all the same.
  const TPoint A = arrondir(plus(S, dir(angle_radian_single(S.x, S.y, M.x, M.y)), k));
  const TPoint B = arrondir(plus(E, dir(angle_radian_single(E.x, E.y, M.x, M.y)), k));
  const std::int32_t ox = f->x, oy = f->y;
  auto off = [&](TPoint p) { return TPoint{p.x - ox, p.y - oy}; };
  auto offr = [&](P2 p) { return TPoint{arrondi(p.x) - ox, arrondi(p.y) - oy}; };
  const TPoint Mabs = arrondir(M);
  // The first piece of wire, S to A.
  tire->x = A.x - ox;
  tire->y = A.y - oy;
  e->insert(new polyNode(Mabs.x, Mabs.y));
  // The second, B to E.
  const TPoint Eo = offr(E);
  e->insert(new pointNode(off(B).x, off(B).y));
  e->insert(new ligneNode(Eo.x, Eo.y));
  e->insert(new polyNode(Eo.x, Eo.y));
  // The symbol between A and B.
  const double h = r / 2.4;
  const double d = angle_radian_single(S.x, S.y, E.x, E.y);
  const P2 a{double(A.x), double(A.y)}, b{double(B.x), double(B.y)};
  auto point = [&](P2 p) { return offr(p); };
  if (o.circulaire) {
    const TPoint m = offr(M);
    e->insert(new pointNode(m.x, m.y));
    e->insert(new cercleNode(m.x, m.y + arrondi(r)));
    e->insert(new polyNode(m.x, m.y + arrondi(r)));
  } else if (o.rectangulaire) {
    const TPoint p1 = point(plus(a, dir(d + M_PI / 2), h)), p2 = point(plus(b, dir(d + M_PI / 2), h));
    const TPoint p3 = point(plus(b, dir(d - M_PI / 2), h)), p4 = point(plus(a, dir(d - M_PI / 2), h));
    e->insert(new pointNode(p1.x, p1.y));
    e->insert(new ligneNode(p2.x, p2.y));
    e->insert(new ligneNode(p3.x, p3.y));
    e->insert(new ligneNode(p4.x, p4.y));
    e->insert(new polyNode(Mabs.x, Mabs.y));
  } else if (o.boite_a_fleche || o.rect_arrondi) {
    const bool rond = !o.boite_a_fleche;
    const TPoint pa = off(A), pb = off(B);
    const TPoint q1 = point(plus(a, dir(d + M_PI / 4), h)), q2 = point(plus(b, dir(d + 3 * M_PI / 4), h));
    const TPoint q3 = point(plus(b, dir(d - 3 * M_PI / 4), h)), q4 = point(plus(a, dir(d - M_PI / 4), h));
    e->insert(new pointNode(pa.x, pa.y));
    if (rond) e->insert(new QuarteNode(q1.x, q1.y)); else e->insert(new ligneNode(q1.x, q1.y));
    e->insert(new ligneNode(q2.x, q2.y));
    if (rond) e->insert(new QuarteNode(pb.x, pb.y)); else e->insert(new ligneNode(pb.x, pb.y));
    if (rond) e->insert(new QuarteNode(q3.x, q3.y)); else e->insert(new ligneNode(q3.x, q3.y));
    e->insert(new ligneNode(q4.x, q4.y));
    if (rond) e->insert(new QuarteNode(pa.x, pa.y));
    e->insert(new polyNode(Mabs.x, Mabs.y));
  }
  f->calcul();
}

// ---- the point symbols of a click ------------------------------------------------------------

namespace {
// "Point" and the place of the new point in the display unit; empty for the
// units that record the bare action.
std::string libelle_du_point(const TRect& r) {
  auto n = [](double v) { return std::to_string(arrondi(v)); };
  switch (std::uint8_t(unite_affichage)) {
    case 2: return "Point x = " + n(r.left / 1440.0) + " y = " + n(r.top / 1440.0) + " Pouce";
    case 0: return "Point x = " + n(r.left / 1440.0 * 25.4) + " y = " + n(r.top / 1440.0 * 25.4) + " mm";
    // Metres with two decimals: a whole number of metres reads 0 anywhere
    // on a page.
    case 1: {
      auto m = [](double twips) { return FloatToStrF(twips / 1440.0 * 0.0254, ffFixed, 5, 2); };
      return "Point x = " + m(r.left) + " y = " + m(r.top) + " mètre";
    }
    default: return std::string();
  }
}
}  // namespace

void Toutil_ligne::Symbole_au_clic(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  const Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  TPoint p = point_depart;
  grid(ev, p);
  const std::int32_t x = p.x, y = p.y;
  if (o.radio_croix) {  // "Plus": a point
    auto* f = new Tforme_dessin(x, y);
    std::snprintf(f->name, sizeof f->name, "%s", "Point");
    f->calcul();
    ev.col_dessin->Insert(f);
    const std::string libelle = libelle_du_point(f->rect);
    if (libelle.empty())
      ev.col_dessin->Annul_Action(1955, TK_Afficher_le_temps);  // "Placer un point"
    else
      ev.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
    c->vide_selection();
  } else if (o.radio_drapeau) {  // a pole with a triangular flag
    auto* f = new Tforme_dessin(x, y);
    f->Get_elements()->add_ligne(0, -256);
    f->Get_elements()->add_ligne(64, -192);
    f->Get_elements()->add_ligne(0, -128);
    f->calcul();
    ev.col_dessin->Insert(f);
  } else if (o.radio_viseur) {  // a point in a circle
    auto* f = new Tforme_dessin(x, y);
    f->calcul();
    ev.col_dessin->Insert(f);
    c->Ds_Start_path(x, y);
    c->Ds_Add_cercle_elem(std::int32_t(256));
    c->Ds_Add_ce_chemin();
  } else if (o.radio_deux_diagonales) {  // a cross
    c->Ds_Start_path(x - 256, y - 256);
    c->Ds_Add_ligne(std::int32_t(512), std::int32_t(512));
    c->Ds_Add_ce_chemin();
    c->Ds_Start_path(x + 256, y - 256);
    c->Ds_Add_ligne(std::int32_t(-512), std::int32_t(512));
    c->Ds_Add_ce_chemin();
  } else if (o.radio_losange || o.radio_carreau) {  // narrow or square lozenge
    const double l = o.radio_losange ? 320 : 512;
    c->Ds_Start_path(double(x), double(y) - std::nearbyint(512 * std::sqrt(2.0) / 2));
    c->Ds_Add_ligne(l, 512.0);
    c->Ds_Add_ligne(0.0, 1024.0);
    c->Ds_Add_ligne(-l, 512.0);
    c->Ds_Add_ligne(0.0, 0.0);
    c->Ds_Add_ce_chemin();
  } else {
    return;
  }
  // The other symbols are steps too: without one, the next Annuler took the
  // drawing back past the symbol, which went with a step it was not part of.
  if (!o.radio_croix) ev.col_dessin->Annul_Action(1955, TK_Afficher_le_temps);  // "Placer un point"
  MainWindow_selection_changer();
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
}

// ---- the gradient picture ---------------------------------------------------------------------

void Toutil_ligne::Gradient(twmsg& ev) {
  Tforme_dessin* f = aforme;
  if (f == nullptr) return;
  f->calcul();
  const TRect cadre = f->rect;
  POINT coins[2] = {{cadre.left, cadre.top}, {cadre.right, cadre.bottom}};
  HDC dc = getdc(ev);
  if (dc != nullptr) LPtoDP(dc, coins, 2);
  releasedc(ev, dc);
  const std::int32_t w = std::abs(coins[1].x - coins[0].x), h = std::abs(coins[1].y - coins[0].y);
  TCalque* calque = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (w <= 0 || h <= 0) {
    // A drag along a row or a column of pixels spans no picture: what the
    // drag made (the new line, or the node added to a path) goes again,
    // as after a click, and the drawing is as before the press.
    retirer_le_clic(ev);
    return;
  }
  const bool lineaire = ppr.Rec_Ligne_Symbole.bool_ligne_et_lineaire != 0;
  const COLORREF c1 = couleur_pinceau_courante, c2 = brosse_seconde_courante.lbColor;
  auto* image = new TBitmap();
  image->SetPixelFormat(pf32bit);
  image->SetSize(w, h);
  const double cx = w / 2, cy = h / 2;  // the centre in whole pixels
  const double diagonale = std::hypot(double(w), double(h));
  const double rayon = std::hypot(w - cx, h - cy);
  for (std::int32_t j = 0; j < h; ++j) {
    auto* ligne = static_cast<std::uint8_t*>(image->ScanLine(j));
    for (std::int32_t i = 0; i < w; ++i) {
      double R = rayon, d = std::hypot(i - cx, j - cy);
      Point2D q{0, 0};
      if (lineaire && projette_droite(0, 0, w, h, i, j, q)) {
        R = diagonale;
        d = std::hypot(q.x, q.y);
      } else if (lineaire) {
        R = diagonale;
      }
      const COLORREF c = IN_Between_longint_RGB(c1, c2, d, R);
      ligne[4 * i] = GetBValue(c);
      ligne[4 * i + 1] = GetGValue(c);
      ligne[4 * i + 2] = GetRValue(c);
      ligne[4 * i + 3] = 0;
    }
  }
  auto* tableau = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image, 0, "", 12, "arial", 0, "");
  if (calque == nullptr) {
    delete tableau;
    return;
  }
  calque->vide_selection();
  const std::int32_t i = calque->IndexOf(f);
  if (i >= 0) calque->atfree(i);
  aforme = nullptr;
  ptligne = nullptr;
  calque->Add(tableau);
  ev.col_dessin->select_dernier();
  ev.col_dessin->Annul_Action(1484, TK_Afficher_le_temps);  // "Le gradient"
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
}
