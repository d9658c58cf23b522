// Guide and magnetic-frame snapping of the tool owner's converted point.

#include "view/accroche_guides.h"

#include <cmath>
#include <cstdlib>

#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide
#include "foundation/taille_doc_state.h"      // Rec_Taille_doc_partage: the page size
#include "model/guides.h"                  // Tcollec_guide, T_Mini_Guide, T_Angle_Guide
#include "model/u_object.h"                // tindex
#include "platform/win/win.h"              // GetCursorPos, SetCursorPos, ClientToScreen
#include "model/document_de_la_fenetre.h"   // document_de_la_fenetre: the frames
#include "model/view_mapping.h"             // my_lptodp

TDial_liste_guide* dialogue_liste_des_guides = nullptr;

void La_liste_des_guides_suit() {
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
}

namespace {

constexpr std::int32_t kIdHori = 101, kIdVerti = 102, kIdListe = 103, kIdAngles = 105;

// Twips of the receiver to screen pixels.
TPoint vers_l_ecran(HWND fenetre, TPoint p) {
  // my_lptodp rewrites p in place; p is passed by value, so the caller's point keeps its twips.
  // Without a window the client-to-screen step is skipped.
  my_lptodp(fenetre, &p, 1);
  if (fenetre != nullptr) ClientToScreen(fenetre, &p);
  return p;
}

// The coordinate a guide sets: a mini guide's x or y, a long guide's pos.
std::int32_t coordonnee(node* g, bool horizontal) {
  // A null g or another node type gives 0, as both casts then yield null.
  if (auto* m = dynamic_cast<T_Mini_Guide*>(g)) return horizontal ? m->y : m->x;
  if (auto* t = dynamic_cast<tindex*>(g)) return t->pos;
  return 0;
}

void suivre_le_guide_angulaire(T_Angle_Guide* guide) {
  TDial_liste_guide* d = dialogue_liste_des_guides;
  if (d == nullptr) return;
  // The dialog is switched to its angle guides first, since the search below needs list kind 2,
  // where it compares the entries with guide by pointer.
  if (!d->radio_non_ortho_coche()) {
    d->cocher_radio_non_ortho();
    d->Fill_liste_guides();
    d->Post_Commande(kIdAngles, 0);
  }
  if (d->genre_de_la_liste() != 2) return;
  for (std::int32_t i = 0; i < d->nombre_d_elements(); ++i)
    if (d->donnee_de_l_element(i) == guide) d->SetSelIndex(i);
  d->Post_Commande(kIdListe, 1);
}

// Call this only while the dialog is open, as d is used directly; correction_guide() returns
// earlier when there is none.
void suivre_le_guide(Tcollec_guide* guides, node* trouve) {
  TDial_liste_guide* d = dialogue_liste_des_guides;
  if (guides == nullptr || trouve == nullptr) return;
  const std::int32_t i = guides->IndexOf(trouve);
  // The command goes out only when the selection changes, not for each mouse event on the same
  // guide.
  if (i != d->GetSelIndex()) {
    d->SetSelIndex(i);
    d->Send_Commande(kIdListe, 1);
  }
}

}  // namespace

void correction_guide(twmsg& ev) {
  if (!ev.Guide_actif) return;
  if (ev.colec_guide_anglulaire != nullptr) {
    TPoint sur{0, 0};
    T_Angle_Guide* guide = nullptr;
    if (ev.colec_guide_anglulaire->cherche_parmis_guide_angulaire(ev.point, sur, guide, ev.zoom_coef) &&
        guide != nullptr) {
      const TPoint e = vers_l_ecran(ev.receiver, sur);
      POINT c{0, 0};
      GetCursorPos(&c);
      // The cursor is moved only when it is not there yet, because a move brings another mouse
      // event, which would end up here again.
      if (c.x != e.x || c.y != e.y) SetCursorPos(e.x, e.y);
      suivre_le_guide_angulaire(guide);
      return;  // an angle guide wins over the horizontal and vertical ones
    }
  }
  // Both directions are searched even when the first succeeds: the cursor then snaps only to the
  // horizontal guide, but the dialog can still follow the vertical one.
  node* h = ev.colec_guide_horizontale == nullptr
                ? nullptr
                : ev.colec_guide_horizontale->cherche_guide_long_ou_mini(ev.receiver, thr_verti, tdrp_dans_la_page,
                                                                         ev.point, false, ev.zoom_coef);
  node* v = ev.colec_guide_verticale == nullptr
                ? nullptr
                : ev.colec_guide_verticale->cherche_guide_long_ou_mini(ev.receiver, thr_hori, tdrp_dans_la_page,
                                                                       ev.point, false, ev.zoom_coef);
  if (h == nullptr && v == nullptr) return;
  TPoint p = ev.point;
  if (h != nullptr)
    p.y = coordonnee(h, true);
  else
    p.x = coordonnee(v, false);
  const TPoint e = vers_l_ecran(ev.receiver, p);
  SetCursorPos(e.x, e.y);
  TDial_liste_guide* d = dialogue_liste_des_guides;
  if (d == nullptr) return;
  // Switching the dialog takes exactly one guide. With both found the list on show stays, and the
  // tests below select in it: kind 0 holds the vertical guides, kind 1 the horizontal ones.
  if (h != nullptr && v == nullptr && !d->radio_hori_coche()) d->Send_Commande(kIdHori, 0);
  if (h == nullptr && v != nullptr && !d->radio_verti_coche()) d->Send_Commande(kIdVerti, 0);
  if (d->genre_de_la_liste() == 0 && v != nullptr) suivre_le_guide(ev.colec_guide_verticale, v);
  if (d->genre_de_la_liste() == 1 && h != nullptr) suivre_le_guide(ev.colec_guide_horizontale, h);
}

std::vector<TRect> Cellules_des_cadres(const Tcadres_de_page& c, std::int32_t largeur, std::int32_t hauteur) {
  std::vector<TRect> cellules;
  const std::int32_t nx = c.number_x, ny = c.number_y;
  if (nx <= 0 || ny <= 0) return cellules;
  // With a width of 1000, side borders of 50 and 3 columns, W is 900 and the middle outer cell
  // runs from 350 to 650; a gutter of 10 makes its inner cell 360 to 640.
  const double W = double(largeur) - c.border_left - c.border_right;
  const double H = double(hauteur) - c.border_top - c.border_bottom;
  const double cw = W / nx, ch = H / ny, g = c.gutter;
  // nearint rounds halves to the even neighbour, as the frames are drawn.
  auto n = [](double v) { return std::int32_t(std::nearbyint(v)); };
  cellules.reserve(std::size_t(2 * nx * ny));
  // A cell's right edge and its neighbour's left edge come from the same expression, so they still
  // meet after rounding.
  for (std::int32_t i = 0; i < nx; ++i)
    for (std::int32_t j = 0; j < ny; ++j)
      cellules.push_back(TRect{n(double(i) / nx * W) + c.border_left, n(double(j) / ny * H) + c.border_top,
                               n(double(i + 1) / nx * W) + c.border_left, n(double(j + 1) / ny * H) + c.border_top});
  // The gutter is taken off each side of a cell, so two inner neighbours lie 2 * g apart before
  // rounding.
  for (std::int32_t i = 0; i < nx; ++i)
    for (std::int32_t j = 0; j < ny; ++j)
      cellules.push_back(TRect{n(i * cw + g) + c.border_left, n(j * ch + g) + c.border_top,
                               n((i + 1) * cw - g) + c.border_left, n((j + 1) * ch - g) + c.border_top});
  return cellules;
}

bool Attirer_par_les_cadres(const std::vector<std::unique_ptr<TVrai_rectangle>>& cellules, TPoint c, std::int32_t S,
                            TPoint& curseur, TPoint& point) {
  auto proche = [&](std::int32_t x, std::int32_t y) { return std::hypot(double(x - c.x), double(y - c.y)) <= S; };
  // coin runs through top left, top right, bottom left and bottom right. The first corner within
  // reach wins, not the nearest. Corners come before edges, because an edge hit would fix only one
  // coordinate.
  for (std::int32_t coin = 0; coin < 4; ++coin) {
    for (const auto& cellule : cellules) {
      const TVrai_rectangle& k = *cellule;
      const bool droite = coin == 1 || coin == 3, bas = coin >= 2;
      const std::int32_t x = droite ? k.rect.right : k.rect.left, y = bas ? k.rect.bottom : k.rect.top;
      if (!proche(x, y)) continue;
      curseur = TPoint{x, y};
      point = TPoint{droite ? k.Vrai.right : k.Vrai.left, bas ? k.Vrai.bottom : k.Vrai.top};
      return true;
    }
  }
  // Integer division: S = 15 gives a reach of 7.
  const std::int32_t s = S / 2;
  for (const auto& cellule : cellules) {
    const TVrai_rectangle& k = *cellule;
    // Only one coordinate is compared, so an edge attracts along its whole line, even beyond the
    // cell. The other coordinate of curseur stays the cursor's own, and that of point is left
    // untouched.
    if (std::abs(k.rect.left - c.x) <= s) {
      curseur = TPoint{k.rect.left, c.y};
      point.x = k.Vrai.left;
    } else if (std::abs(k.rect.right - c.x) <= s) {
      curseur = TPoint{k.rect.right, c.y};
      point.x = k.Vrai.right;
    } else if (std::abs(k.rect.top - c.y) <= s) {
      curseur = TPoint{c.x, k.rect.top};
      point.y = k.Vrai.top;
    } else if (std::abs(k.rect.bottom - c.y) <= s) {
      curseur = TPoint{c.x, k.rect.bottom};
      point.y = k.Vrai.bottom;
    } else {
      continue;
    }
    return true;
  }
  return false;
}

void detecter_les_cadres_magnetiques(twmsg& ev, TPoint& point) {
  const Tcadres_de_page& c = document_de_la_fenetre().cadres;
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;
  std::vector<std::unique_ptr<TVrai_rectangle>> cellules;
  for (const TRect& r : Cellules_des_cadres(c, page.x, page.y)) {
    const TPoint a = vers_l_ecran(ev.receiver, TPoint{r.left, r.top});
    const TPoint b = vers_l_ecran(ev.receiver, TPoint{r.right, r.bottom});
    // Each cell keeps its twips r beside its screen rectangle, so a hit yields the cell's own twip
    // value instead of one converted back from pixels.
    cellules.push_back(std::make_unique<TVrai_rectangle>(a.x, a.y, b.x, b.y, r));
  }
  TPoint vers{0, 0};
  if (Attirer_par_les_cadres(cellules, curseur, c.sensibility, vers, point)) SetCursorPos(vers.x, vers.y);
}
