/*
 * Builds a bevel of four-point facets on the last selected path of a layer and runs the dialog
 * that previews it. Chanfreiner checks the source, splits its flattened outline into rings and
 * walks the corners of a ring from the second to the last but one; close_ce_chanfrein then makes
 * the facet that joins the ends. A Chantier carries the state from corner to corner. When an
 * option changes, the dialog reads its controls into rec_bizeau, deletes the old facets by their
 * recorded indices and builds new ones. The facets are selected only in Ok, so until then the
 * source stays the last selection.
 */
#include "dialogs/my_bizeau.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"      // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/pascal_math.h"  // rnd
#include "foundation/utile.h"       // angle_radian
#include "foundation/wmain_state.h"  // generateur_aleatoire
#include "framework/num_edit.h"     // TNumEdit_plus_moins
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/index_color.h"      // T_Col_point_couleur
#include "model/noeuds_chemin.h"    // TestNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"  // BST_CHECKED, SB_ENDSCROLL
#include "platform/win/win.h"

// Outlives the dialog: the options chosen last are there at the next opening, except the
// percentage, which the constructor sets back to 20.
Trec_bizeau rec_bizeau;

namespace {


std::int32_t arrondi(double v) { return rnd(v); }

// Everything the corners of one build share.
struct Chantier {
  TCalque* c = nullptr;
  Tforme_dessin* source = nullptr;
  std::vector<std::int32_t>* ajoutes = nullptr;
  Toptions_bizeau o;
  // Hue and saturation of the source's fill. Its luminance is dropped, because teinte works one
  // out for each direction.
  double H = 0, S = 0;
  std::int32_t w = 0;               // bevel width, twips
  // This pair hands one corner's result to the next, as neighbouring facets share an edge. It
  // moves on only after a facet was added, so a skipped corner is bridged by the next facet.
  TPoint coin_precedent{0, 0};      // the previous corner
  TPoint interieur_precedent{0, 0}; // its inner point
  Tforme_dessin* premiere = nullptr;  // first and last facet of the sub-polygon
  Tforme_dessin* derniere = nullptr;
};

COLORREF teinte(const Chantier& k, double m) {
  COLORREF c = 0;
  hls_to_tcolorref(k.H, 0.9 - (std::cos(m) + 1) / 4, k.S, c);
  return c;
}

// The exclusive or flips the three colour bytes: a red fill, 0x0000FF, gets a cyan outline,
// 0xFFFF00.
void colorer(const Chantier& k, Tforme_dessin* f, COLORREF fond) {
  f->brush1.lbColor = fond;
  f->couleur_pinceau = k.o.inverser ? (fond ^ 0xFFFFFF) : fond;
}

// The direction, between `a` and `b`, in which the corner's bevel goes
// into the shape: a probe point in the shape on one side and outside on
// the other decides; the probe is halved up to ten times.
bool direction_du_bizeau(const Chantier& k, TPoint coin, std::int32_t longueur, double a, double b, double& m) {
  // Exactly one of the two probes must hit the source; m then takes the angle of the probe that
  // missed. Sines are subtracted from y because angles turn counter-clockwise while y grows
  // downwards. A width of 0 puts both probes on the corner itself, so they cannot differ and the
  // search fails.
  double L = longueur;
  for (int essai = 0; essai < 10; ++essai, L /= 2) {
    const TPoint pa{coin.x + arrondi(L * std::cos(a)), coin.y - arrondi(L * std::sin(a))};
    const TPoint pb{coin.x + arrondi(L * std::cos(b)), coin.y - arrondi(L * std::sin(b))};
    double d = 0;
    const bool sur_a = k.source->Is_selection(pa, d);
    const bool sur_b = k.source->Is_selection(pb, d);
    if (sur_b && !sur_a) {
      m = a;
      return true;
    }
    if (sur_a && !sur_b) {
      m = b;
      return true;
    }
  }
  // m is left as it was, so a caller must test the result before using it; both callers then build
  // nothing for the corner.
  return false;
}

// The transparent two-point gradient of a facet, from the middle of its
// outer side (p1, p2) to the middle of its inner side (p3, p4).
void degrader(const Chantier& k, Tforme_dessin* f, TPoint p1, TPoint p2, TPoint p3, TPoint p4, COLORREF pinceau,
              double a1, double a2) {
  f->degrader.degrader = degra_deux_point;
  f->col_degra = std::make_unique<T_Col_point_couleur>();
  // Percentages become opacities from 0 to 255 with integer division: 100 gives 255 and 50 gives
  // 127. The two stops stand at the ends of the scale, 0 and 1000.
  f->col_degra->insert(new T_index_color(0, pinceau, k.o.debut * 255 / 100, true));
  f->col_degra->insert(new T_index_color(1000, pinceau, k.o.fin * 255 / 100, true));
  f->degrader.x1 = (p1.x + p2.x) / 2;
  f->degrader.y1 = (p1.y + p2.y) / 2;
  f->degrader.x2 = (p3.x + p4.x) / 2;
  f->degrader.y2 = (p3.y + p4.y) / 2;
  // Has to run before rect is read below, as the facet is new and its frame gives the size of the
  // shifts.
  f->calcul();
  const std::int32_t lw = f->rect.right - f->rect.left, lh = f->rect.bottom - f->rect.top;
  // The trigonometric option wins if both are set. With neither, the gradient keeps the plain
  // midpoints of the two sides.
  if (k.o.trigonometrique) {
    f->degrader.x1 += arrondi(lw * std::cos(a1) / 4);
    f->degrader.y1 += arrondi(lh * std::cos(a1) / 4);
    f->degrader.x2 += arrondi(lw * std::cos(a2) / 4);
    f->degrader.y2 += arrondi(lh * std::cos(a2) / 4);
  } else if (k.o.aleatoire) {
    // Subtracting half the size lets the shift go either way. The test keeps a flat facet, whose
    // frame has no width or height, from asking for a random number in an empty range.
    auto hasard = [](std::int32_t taille) {
      return taille <= 0 ? 0 : generateur_aleatoire.Random(taille) - taille / 2;
    };
    f->degrader.x1 += hasard(lw);
    f->degrader.y1 += hasard(lh);
    f->degrader.x2 += hasard(lw);
    f->degrader.y2 += hasard(lh);
  }
}

// A closed four-point facet starting at `a`, not yet in the layer.
Tforme_dessin* facette(std::int32_t numero, TPoint a, TPoint b, TPoint c, TPoint d) {
  // The shape's position is `a`, and the other points are stored as offsets from it. The node
  // order matters later: 0 is this corner, 1 its inner point, 2 the previous inner point and 3 the
  // previous corner, and close_ce_chanfrein reads and rewrites nodes by these numbers.
  auto* f = new Tforme_dessin(a.x, a.y);
  f->Desactiver_tous_les_effets(1);
  for (TPoint p : {b, c, d}) f->elements->insert(new ligneNode(p.x - a.x, p.y - a.y));
  f->Add_poly();
  const std::string nom = "Biz_" + std::to_string(numero);
  // The size limit cuts a name that is too long and keeps the closing zero.
  std::snprintf(f->name, sizeof f->name, "%s", nom.c_str());
  f->epaisseur = 1;
  f->epaisseur_went = 1;
  return f;
}

// The qualified call runs metalist's own insert, whatever TCalque may define under that name. The
// facet lands at the end, so its index is count() - 1; that index holds only while nothing before
// it is removed.
void ajouter(Chantier& k, Tforme_dessin* f) {
  f->calcul();
  k.c->metalist::insert(f);
  k.ajoutes->push_back(k.c->count() - 1);
}

// Callers count points from 1 while the array starts at 0, so i must lie between 1 and Npt.
TPoint point(const o_tabpt& t, std::int32_t i) {  // 1-based
  const T2DPOINT& p = t.tab[i - 1];
  return TPoint{std::int32_t(p.x), std::int32_t(p.y)};
}

// The facet at corner i (1-based) of the sub-polygon starting at `debut`
// (1-based) and holding n points.
void do_chanfrein_avec_index(Chantier& k, const o_tabpt& t, std::int32_t debut, std::int32_t n, std::int32_t i) {
  // Previous, current and next point in the whole array. For a ring starting at 6, corner 2 uses
  // points 6, 7 and 8.
  std::int32_t ip = debut + i - 2, ic = debut + i - 1;
  const std::int32_t in = debut + i;
  if (point(t, ic).x == point(t, in).x && point(t, ic).y == point(t, in).y && i > 2) {
    --ip;
    --ic;
  }
  const TPoint prev = point(t, ip), cur = point(t, ic), next = point(t, in);
  // A side of length zero has no direction, so no bisector can be computed from it.
  if ((cur.x == next.x && cur.y == next.y) || (cur.x == prev.x && cur.y == prev.y)) return;
  (void)n;
  const double a1 = angle_radian(cur.x, cur.y, prev.x, prev.y);
  const double a2 = angle_radian(cur.x, cur.y, next.x, next.y);
  // Half the sum of the two angles lies on the line that bisects the corner, but may point to
  // either side of it. That is why both g and g + pi are offered to the probe.
  const double g = (a1 + a2) / 2;
  double m = 0;
  if (!direction_du_bizeau(k, cur, k.w, g, g + std::numbers::pi, m)) return;
  const TPoint u{cur.x + arrondi(k.w * std::cos(m)), cur.y - arrondi(k.w * std::sin(m))};
  // The facet covers the side from the previous corner to this one: along the bevel to u, back to
  // the previous inner point, then to the previous corner.
  Tforme_dessin* f = facette(ic - 1, cur, u, k.interieur_precedent, k.coin_precedent);
  colorer(k, f, teinte(k, m));
  if (k.o.transparent)
    degrader(k, f, cur, k.coin_precedent, u, k.interieur_precedent, f->couleur_pinceau, a1, a2);
  // The first facet goes to premiere and later ones to derniere, so derniere stays null while a
  // ring has a single facet.
  if (k.premiere == nullptr)
    k.premiere = f;
  else
    k.derniere = f;
  ajouter(k, f);
  k.interieur_precedent = u;
  k.coin_precedent = cur;
}

// Nodes are relative to the shape's position, so the absolute point is converted first. An element
// that is not a TestNode is left alone.
void fixer_le_noeud(Tforme_dessin* f, std::int32_t i, TPoint absolu) {
  if (auto* n = dynamic_cast<TestNode*>(f->elements->at(i))) {
    n->x = absolu.x - f->x;
    n->y = absolu.y - f->y;
  }
}

// The reverse conversion, back to absolute coordinates; without a usable node the shape's own
// position is returned.
TPoint noeud(Tforme_dessin* f, std::int32_t i) {
  auto* n = dynamic_cast<TestNode*>(f->elements->at(i));
  return n != nullptr ? TPoint{f->x + std::int32_t(n->x), f->y + std::int32_t(n->y)} : TPoint{f->x, f->y};
}

// The closing corner of the sub-polygon of points f .. l (1-based).
void close_ce_chanfrein(Chantier& k, const o_tabpt& t, std::int32_t f, std::int32_t l) {
  // Closing needs two different facets, one to correct and one to join on to.
  if (k.premiere == nullptr || k.derniere == nullptr) return;
  const TPoint P = point(t, f), next = point(t, f + 1);
  // The last point that differs from P, searching back from l; with
  // fewer than three distinct points there is no corner to close.
  std::int32_t j = l;
  while (j > f + 1 && point(t, j).x == P.x && point(t, j).y == P.y) --j;
  if (j <= f + 1) return;
  const TPoint prev = point(t, j);
  const double a1 = angle_radian(P.x, P.y, prev.x, prev.y);
  const double a2 = angle_radian(P.x, P.y, next.x, next.y);
  const double g = (a1 + a2) / 2;
  double m = 0;
  if (!direction_du_bizeau(k, P, k.w, g, g + std::numbers::pi, m)) return;
  const TPoint v{P.x + arrondi(k.w * std::cos(m)), P.y - arrondi(k.w * std::sin(m))};
  // The first facet was built before its neighbour was known.
  fixer_le_noeud(k.premiere, 2, v);
  // Until now nodes 2 and 3 both lay on the starting point, which made the first facet a triangle.
  // With v and P it gets its full inner edge, and calcul() must follow because the nodes moved.
  fixer_le_noeud(k.premiere, 3, P);
  k.premiere->calcul();
  // The source path itself changes here, not only the layer: its outline becomes 1 wide and takes
  // the colour of its fill.
  k.source->epaisseur = 1;
  k.source->epaisseur_went = 1;
  k.source->couleur_pinceau = k.source->brush1.lbColor;
  // Nodes 0 and 1 of the last facet are its corner and inner point, where the closing facet has to
  // start.
  const TPoint coin_dernier = noeud(k.derniere, 0), interieur_dernier = noeud(k.derniere, 1);
  Tforme_dessin* fermante = facette(f - 1, P, v, interieur_dernier, coin_dernier);
  colorer(k, k.derniere, teinte(k, angle_radian(interieur_dernier.x, interieur_dernier.y, coin_dernier.x,
                                                coin_dernier.y)));
  fermante->brush1.lbColor = k.premiere->brush1.lbColor;
  fermante->couleur_pinceau = k.premiere->couleur_pinceau;
  if (k.o.transparent)
    degrader(k, fermante, coin_dernier, P, v, interieur_dernier, k.derniere->couleur_pinceau, a1, a2);
  ajouter(k, fermante);
  // A rectangle gets fixed luminances in place of the computed ones. The last four elements of the
  // layer are taken to be its facets, in the order they were added, so opposite sides share 0.75
  // or 0.25. Fill and pen get the same colour.
  if (k.source->test_si_rectangle() && k.c->count() >= 4) {
    const double L[4] = {0.75, 0.25, 0.75, 0.25};
    for (int q = 0; q < 4; ++q) {
      auto* e = dynamic_cast<Tforme_dessin*>(k.c->forme(k.c->count() - 4 + q));
      if (e == nullptr) continue;
      COLORREF c = 0;
      hls_to_tcolorref(k.H, L[q], k.S, c);
      e->brush1.lbColor = c;
      e->couleur_pinceau = c;
    }
  }
}

// 20 percent of a 400 by 1000 frame is 80.
std::int32_t largeur(std::int32_t pourcentage, std::int32_t w, std::int32_t h) {
  return arrondi(pourcentage * double(std::min(w, h)) / 100);
}

}  // namespace

void Chanfreiner(TCalque* collection, std::vector<std::int32_t>& ajoutes, std::int32_t pourcentage,
                 const Toptions_bizeau& options) {
  if (collection == nullptr) return;
  auto* source = dynamic_cast<Tforme_dessin*>(collection->last_selection());
  // typeid accepts the exact class only; a class derived from Tforme_dessin is turned away.
  if (source == nullptr || typeid(*source) != typeid(Tforme_dessin)) return;
  // Brings the flattened outline up to date before listtabpt is read.
  source->calcul();
  o_listtabpt* l = source->listtabpt.get();
  if (l == nullptr || l->count() != 1) return;
  auto* t = dynamic_cast<o_tabpt*>(l->at(0));
  if (t == nullptr || t->Npt < 3) return;
  Chantier k;
  k.c = collection;
  k.source = source;
  k.ajoutes = &ajoutes;
  k.o = options;
  double L = 0;
  tcolorref_to_hls(source->brush1.lbColor, k.H, L, k.S);
  // The sub-polygons: their point counts, or the whole array as one.
  std::vector<std::int32_t> anneaux;
  if (t->nw > 1 && t->tabw != nullptr)
    anneaux.assign(t->tabw, t->tabw + t->nw);
  else
    anneaux.push_back(t->Npt);
  // Start of the current ring, counted from 1. With point counts 5 and 4 the rings start at 1 and
  // 6.
  std::int32_t debut = 1;
  for (std::size_t r = 0; r < anneaux.size(); ++r) {
    const std::int32_t n = anneaux[r];
    // A ring that is too short or would run past the array ends the whole loop, since later starts
    // depend on its count. Rings already done keep their facets.
    if (n < 3 || debut + n - 1 > t->Npt) break;
    if (anneaux.size() == 1) {
      k.w = largeur(pourcentage, source->rect.right - source->rect.left, source->rect.bottom - source->rect.top);
    } else {
      // With several rings the width comes from each ring's own frame, so a small hole gets a
      // narrower bevel than the outer contour.
      std::int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
      for (std::int32_t i = debut; i < debut + n; ++i) {
        const TPoint p = point(*t, i);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      k.w = largeur(pourcentage, x1 - x0, y1 - y0);
    }
    // Every ring starts afresh. The inner point equals the corner for now, because the first
    // corner's bevel is worked out only at the end.
    k.premiere = k.derniere = nullptr;
    k.coin_precedent = point(*t, debut);
    k.interieur_precedent = k.coin_precedent;
    // Corners 1 and n are left out: the first has no previous point yet, and the last has no next
    // one inside the ring.
    for (std::int32_t i = 2; i <= n - 1; ++i) do_chanfrein_avec_index(k, *t, debut, n, i);
    close_ce_chanfrein(k, *t, debut, debut + n - 1);
    debut += n;
  }
}

// ---- the dialog ------------------------------------------------------------------

td_bizeau::td_bizeau(TWinbase* owner, TCalque* collection_) : ThelpDialog(owner, "D_BIZEAU", 1502), collection(collection_) {
  // The controls are created in the order of the fields of Trec_bizeau, because the transfer fills
  // the packed record slot by slot. A new control needs its field at the same place.
  barre_ = new TscrollBar(this, 101, 0);
  new Tcheckbox(this, 301, 0);
  new Tcheckbox(this, 401, 0);
  new Tradiobutton(this, 500, 0);
  new Tradiobutton(this, 501, 0);
  new Tradiobutton(this, 502, 0);
  debut_ = new TNumEdit_plus_moins(this, 402, 3, 0, 100, 0);
  fin_ = new TNumEdit_plus_moins(this, 403, 3, 0, 100, 0);
  debut_->Enable_Previent_ton_Parent(true);
  fin_->Enable_Previent_ton_Parent(true);
  rec_bizeau.pourcentage = TScrollBarTransfer{1, 100, 20};
  TransferBuffer = &rec_bizeau;
}

td_bizeau::~td_bizeau() = default;

void td_bizeau::Setupwindow() {
  ThelpDialog::Setupwindow();
  Toptions_bizeau o;
  o.inverser = rec_bizeau.inverser != 0;
  Chanfreiner(collection, ajoutes, 20, o);
  wmain_MainWindow_invalidate();
  SetWindowTextA(GetDlgItem(hwindow, 201), "20%");
  // Id 0 matches no case in WMCOMMAND, so the message serves to run montrer_la_transparence once
  // the window is set up.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void td_bizeau::montrer_la_transparence() {
  const bool t = Case_cochee(this, 401);
  for (std::int32_t id : {402, 403, 404, 405, 406, 407, 500, 501, 502}) {
    HWND h = GetDlgItem(hwindow, id);
    if (h == nullptr) continue;
    ShowWindow(h, t ? SW_SHOW : SW_HIDE);
    EnableWindow(h, t ? TRUE : FALSE);
  }
  debut_->show(t ? SW_SHOW : SW_HIDE);
  fin_->show(t ? SW_SHOW : SW_HIDE);
}

void td_bizeau::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The inherited handler may have closed the dialog, and then there is no window left to work on.
  if (hwindow == nullptr) return;
  switch (LOWORD(msg.WParam)) {
    case 301: case 401: case 500: case 501: case 502:
      // Posting an end-of-scroll message sends option changes down the same road as the scroll
      // bar, through WMHSCROLL into calculer_ce_bizeau.
      PostMessageA(hwindow, WM_HSCROLL, SB_ENDSCROLL, 0);
      break;
    default: break;
  }
  montrer_la_transparence();
}

void td_bizeau::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  calculer_ce_bizeau();
}

void td_bizeau::WMnum_edit_change(TMessage&) { calculer_ce_bizeau(); }

void td_bizeau::calculer_ce_bizeau() {
  if (hwindow == nullptr) return;
  TransferData(TDirT_GetData);
  SetWindowTextA(GetDlgItem(hwindow, 201), (std::to_string(rec_bizeau.pourcentage.Position) + "%").c_str());
  // Must come before the new build, or each change would pile another ring of facets on the last
  // one.
  Enlever_les_elements_ajouter();
  Toptions_bizeau o;
  o.inverser = rec_bizeau.inverser != 0;
  o.transparent = rec_bizeau.transparent != 0;
  o.aleatoire = rec_bizeau.aleatoire != 0;
  o.trigonometrique = rec_bizeau.trigonometrique != 0;
  o.debut = rec_bizeau.debut;
  o.fin = rec_bizeau.fin;
  Chanfreiner(collection, ajoutes, rec_bizeau.pourcentage.Position, o);
  wmain_MainWindow_invalidate();
}

void td_bizeau::Enlever_les_elements_ajouter() {
  if (collection != nullptr) {
    // From the last down, so that the recorded indices stay valid.
    std::sort(ajoutes.begin(), ajoutes.end());
    for (auto i = ajoutes.rbegin(); i != ajoutes.rend(); ++i)
      if (*i >= 0 && *i < collection->count()) collection->atfree(*i);
  }
  // The indices mean nothing once the facets are gone; with an empty list a second call deletes
  // nothing.
  ajoutes.clear();
}

void td_bizeau::Ok() {
  ThelpDialog::Ok();
  if (collection != nullptr)
    for (std::int32_t i : ajoutes) collection->ajoute_l_index_i_ssi_il_ny_est_pas(i);
}

void td_bizeau::Cancel() {
  Enlever_les_elements_ajouter();
  wmain_MainWindow_invalidate();
}

std::int32_t Executer_td_bizeau(TWinbase* owner, TCalque* collection) {
  td_bizeau d(owner, collection);
  return std::int32_t(d.Execdialog(owner != nullptr ? owner->hwindow : nullptr));
}
