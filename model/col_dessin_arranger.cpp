// The arrangement of the selection: alignment on the selection frame,
// centring one element on the page or the visible area, the stacking order
// (one step, to the front, to the back), the even distribution and the sum
// of the surfaces.
//
// The stacking moves rewrite the list in one pass: moving ten thousand of
// twenty thousand elements costs no list copy per element.

#include <algorithm>  // stable_sort
#include <cmath>      // nearbyint
#include <vector>

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/utile.h"          // millieu
#include "foundation/wutil_system.h"   // bip
#include "model/col_dessin.h"
#include "model/col_plan.h"            // Annul_Action
#include "model/wformes.h"             // TForme
#include "platform/win/win.h"          // GetClientRect
#include "model/view_mapping.h"         // my_dptolp

namespace {

constexpr std::int32_t kLaRepartition = 1351;  // "La répartition"

// Every entry designates an element (a stale one empties the selection,
// as formindex does).
bool selection_valide(tcol_dessin_main& c) {
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (c.col_select->At(k) == nullptr || c.formindex(k) == nullptr) return false;
  return c.count_sel() > 0;
}

// The selected indexes, lowest first, each once.
std::vector<std::int32_t> indices_montants(const tcol_dessin_main& c) {
  std::vector<std::int32_t> out;
  for (std::int32_t k = c.count_sel() - 1; k >= 0; --k) {
    const std::int32_t p = c.col_select->At(k)->pos;
    if (out.empty() || out.back() != p) out.push_back(p);
  }
  return out;
}

// The list's items, rewritten in place without notification: no element is
// freed or added.
void reordonner(metalist& c, const std::vector<void*>& ordre) {
  void** items = c.list->List();
  for (std::size_t i = 0; i < ordre.size(); ++i) items[i] = ordre[i];
}

void deplacer_en_montrant(Tcol_dessin& c, HWND fenetre, TForme* e, std::int32_t dx, std::int32_t dy) {
  c.cherche_le_cadre_de_wforme(e);
  tcol_dessin_main::send_wm_invalidate_rect(fenetre);
  e->deplace(dx, dy);
  c.cherche_le_cadre_de_wforme(e);
  tcol_dessin_main::send_wm_invalidate_rect(fenetre);
}

}  // namespace

void Tcol_dessin::alignement(HWND fenetre, type_alignement genre, std::int32_t largeur_page,
                             std::int32_t hauteur_page) {
  const bool centrer = genre == alignement_centrer_vert || genre == alignement_centrer_hori;
  if (count_sel() == 1 && centrer) {
    TForme* s = formindex(0);
    if (s == nullptr) return;
    send_wm_invalidate_rect(fenetre);
    std::int32_t dx = 0, dy = 0;
    if (!Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre) {
      const std::int32_t cx = (s->rect.left + s->rect.right) / 2, cy = (s->rect.top + s->rect.bottom) / 2;
      if (genre == alignement_centrer_hori)
        dx = largeur_page / 2 - cx;
      else
        dy = hauteur_page / 2 - cy;
    } else {
      RECT client{0, 0, 0, 0};
      if (fenetre != nullptr) GetClientRect(fenetre, &client);
      TPoint coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
      my_dptolp(fenetre, coins, 2);
      if (genre == alignement_centrer_hori)
        dx = (coins[0].x + coins[1].x) / 2 - s->get_millieu_x();
      else
        dy = (coins[0].y + coins[1].y) / 2 - s->get_millieu_y();
    }
    s->deplace(dx, dy);
    cherche_le_cadre_de_wforme(s);
    send_wm_invalidate_rect(fenetre);
    cherche_le_cadre();
    return;
  }
  if (count_sel() < 2) return;
  cherche_le_cadre();
  const TRect f = rect_select->rect;
  const std::int32_t mx = millieu(f.left, f.right), my = millieu(f.top, f.bottom);
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    TForme* e = formindex(k);
    if (e == nullptr) continue;
    const TRect& r = e->rect;
    std::int32_t dx = 0, dy = 0;
    switch (genre) {
      case alignement_haut: dy = f.top - r.top; break;
      case alignement_bas: dy = f.bottom - r.bottom; break;
      case alignement_droite: dx = f.right - r.right; break;
      case alignement_gauche: dx = f.left - r.left; break;
      case alignement_centrer_vert: dy = my - millieu(r.top, r.bottom); break;
      case alignement_centrer_hori: dx = mx - millieu(r.left, r.right); break;
      default: break;
    }
    if (dx != 0 || dy != 0) deplacer_en_montrant(*this, fenetre, e, dx, dy);
  }
  cherche_le_cadre();
}

// One step toward the back: the lowest entries first, so that a run of
// adjacent selected elements moves down as a block. An element at 0 stays,
// and so does every selected element directly above one that stays: the
// block keeps its order instead of an element passing its neighbour.
void Tcol_dessin::dessous() {
  if (count() < 2 || !selection_valide(*this)) return;
  std::int32_t bloque = -1;  // highest index of a block resting on index 0
  std::int32_t avant = -1, apres = -1;  // the last entry's index before and after
  for (std::int32_t k = count_sel() - 1; k >= 0; --k) {
    tindex* r = col_select->At(k);
    const std::int32_t p = r->pos;
    if (p == avant) {  // the same element twice moves once
      r->pos = apres;
      continue;
    }
    avant = p;
    apres = r->pos = (p == 0 || p == bloque + 1) ? p : p - 1;
    if (p == 0 || p == bloque + 1) {
      bloque = p;
      continue;
    }
    list->Exchange(p - 1, p);
  }
}

// One step toward the front: the highest entries first; a block resting on
// the last index stays as it is.
void Tcol_dessin::dessus() {
  if (count() < 2 || !selection_valide(*this)) return;
  const std::int32_t dernier = pred_count();
  std::int32_t bloque = dernier + 1;  // lowest index of a block resting on the top
  std::int32_t avant = -1, apres = -1;
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    tindex* r = col_select->At(k);
    const std::int32_t p = r->pos;
    if (p == avant) {
      r->pos = apres;
      continue;
    }
    avant = p;
    apres = r->pos = (p == dernier || p == bloque - 1) ? p : p + 1;
    if (p == dernier || p == bloque - 1) {
      bloque = p;
      continue;
    }
    list->Exchange(p, p + 1);
  }
}

// To the front: the others keep their order, the selected ones follow in
// the reverse of their former order (the top-most ends lowest of them).
void Tcol_dessin::premier_plan() {
  if (count() <= 1 || !selection_valide(*this)) return;
  const std::vector<std::int32_t> montants = indices_montants(*this);
  std::vector<char> choisi(std::size_t(count()), 0);
  for (std::int32_t i : montants) choisi[std::size_t(i)] = 1;
  std::vector<void*> ordre;
  ordre.reserve(std::size_t(count()));
  for (std::int32_t i = 0; i < count(); ++i)
    if (!choisi[std::size_t(i)]) ordre.push_back(list->Items(i));
  for (auto it = montants.rbegin(); it != montants.rend(); ++it) ordre.push_back(list->Items(*it));
  reordonner(*this, ordre);
  const std::int32_t k = std::int32_t(montants.size());
  vide_selection();
  for (std::int32_t i = count() - k; i < count(); ++i) col_select->select->Add(new tindex(i));
  col_select->sort();
}

// To the back: the selected elements at 0 .. k - 1 in their former order.
void Tcol_dessin::arriere_plan() {
  if (count() <= 1 || !selection_valide(*this)) return;
  const std::vector<std::int32_t> montants = indices_montants(*this);
  std::vector<char> choisi(std::size_t(count()), 0);
  for (std::int32_t i : montants) choisi[std::size_t(i)] = 1;
  std::vector<void*> ordre;
  ordre.reserve(std::size_t(count()));
  for (std::int32_t i : montants) ordre.push_back(list->Items(i));
  for (std::int32_t i = 0; i < count(); ++i)
    if (!choisi[std::size_t(i)]) ordre.push_back(list->Items(i));
  reordonner(*this, ordre);
  const std::int32_t k = std::int32_t(montants.size());
  vide_selection();
  for (std::int32_t i = 0; i < k; ++i) col_select->select->Add(new tindex(i));
  col_select->sort();
}

namespace {

// The even distribution on one axis: debut and fin read an element's near
// and far edge, deplacer moves it along the axis.
template <class Debut, class Fin, class Deplacer>
void repartir(Tcol_dessin& c, HWND fenetre, tcol_plan* historique, Debut debut, Fin fin, Deplacer deplacer) {
  if (c.count_sel() < 3) {
    bip();
    return;
  }
  if (historique != nullptr) historique->Annul_Action(kLaRepartition, TK_Afficher_le_temps);
  tcol_dessin_main::send_wm_invalidate_rect(fenetre);
  std::vector<TForme*> elements;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (TForme* e = c.formindex(k)) elements.push_back(e);
  const std::size_t n = elements.size();
  if (n < 2) return;
  std::stable_sort(elements.begin(), elements.end(), [&](TForme* a, TForme* b) { return debut(a) < debut(b); });
  std::int64_t somme = 0;
  for (std::size_t i = 1; i < n; ++i) somme += std::int64_t(debut(elements[i])) - fin(elements[i - 1]);
  // Rounded to the nearest, halves to even (the default rounding mode).
  const std::int32_t g = std::int32_t(std::nearbyint(double(somme) / double(n - 1)));
  for (std::size_t i = 1; i < n; ++i) deplacer(elements[i], fin(elements[i - 1]) + g - debut(elements[i]));
  c.cherche_le_cadre();
  tcol_dessin_main::send_wm_invalidate_rect(fenetre);
}

}  // namespace

void Tcol_dessin::reparti_hori(HWND fenetre, tcol_plan* historique) {
  repartir(
      *this, fenetre, historique, [](TForme* e) { return e->rect.left; }, [](TForme* e) { return e->rect.right; },
      [](TForme* e, std::int32_t d) { e->deplace(d, 0); });
}

void Tcol_dessin::reparti_vert(HWND fenetre, tcol_plan* historique) {
  repartir(
      *this, fenetre, historique, [](TForme* e) { return e->rect.top; }, [](TForme* e) { return e->rect.bottom; },
      [](TForme* e, std::int32_t d) { e->deplace(0, d); });
}

void Tcol_dessin::calcule_la_surface() {
  surface = 0;
  for (std::int32_t k = 0; k < count_sel(); ++k)
    if (TForme* e = formindex(k)) surface += e->calcul_surface();
}
