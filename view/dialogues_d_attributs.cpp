#include "view/dialogues_d_attributs.h"

#include <algorithm>  // stable_sort
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"        // the reopening settings
#include "model/calque.h"
#include "model/col_plan.h"        // cherche_le_cadre
#include "model/trectangle.h"      // rect_select
#include "model/tforme_dessin.h"   // cotation
#include "model/tool_defaults.h"   // ppr.Rec_grid
#include "model/view_mapping.h"    // my_lptodp
#include "model/wformes2.h"        // tforme_groupe
#include "foundation/trec_pref.h"  // edit_taille_point_controle
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // Tcommande_du_second_etage
#include "view/panneaux_state.h"  // invalider_les_panneaux_du_survol
#include "view/rectangle_de_la_selection.h"

namespace {

std::vector<TDialogue_d_attribut>& inscrits() {
  static std::vector<TDialogue_d_attribut> liste;
  return liste;
}

void basculer(TDisque_window& w, std::int32_t commande) {
  const TDialogue_d_attribut* d = Dialogue_d_attribut(commande);
  if (d == nullptr || !d->basculer) return;
  if (w.is_aide_context(std::uint16_t(d->id_aide))) return;
  d->basculer(w);
}

const Tcommande_du_second_etage kCommandes[] = {
    {504, 504, basculer},   {508, 508, basculer},     {510, 510, basculer},
    {9175, 9175, basculer}, {9436, 9436, basculer}, {10142, 10142, basculer},
    {507, 507, basculer},   {509, 509, basculer},
    {512, 512, basculer},
    {506, 506, basculer},   {511, 511, basculer},     {515, 515, basculer},
    {518, 518, basculer},   {517, 517, basculer},     {883, 883, basculer},
    {505, 505, basculer},
    {501, 501, basculer},
};

}  // namespace

void Inscrire_le_dialogue_d_attribut(TDialogue_d_attribut dialogue) {
  auto& l = inscrits();
  auto i = std::find_if(l.begin(), l.end(), [&](const auto& d) { return d.commande == dialogue.commande; });
  if (i != l.end())
    *i = std::move(dialogue);
  else
    l.push_back(std::move(dialogue));
  std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.rang < b.rang; });
}

const TDialogue_d_attribut* Dialogue_d_attribut(std::int32_t commande) {
  for (const auto& d : inscrits())
    if (d.commande == commande) return &d;
  return nullptr;
}

void Recharger_les_dialogues_d_attributs() {
  // A reload may close or open nothing, but keep to a copy: a dialog that
  // enters another one meanwhile does not upset the walk.
  const std::vector<TDialogue_d_attribut> l = inscrits();
  for (const auto& d : l) {
    if (!d.ouvert || !d.recharger || !d.ouvert()) continue;
    try {
      d.recharger();
    } catch (...) {
      // One dialog that cannot follow the selection leaves the others to it.
      Signaler_l_echec("Mise à jour d'un dialogue d'attributs");
    }
  }
}

bool Dialogue_d_attribut_ouvert(std::int32_t commande) {
  const TDialogue_d_attribut* d = Dialogue_d_attribut(commande);
  return d != nullptr && d->ouvert && d->ouvert();
}

std::span<const Tcommande_du_second_etage> Commandes_des_dialogues_d_attributs() { return kCommandes; }

void TDisque_window::Ouverture_des_fenetres_popup() {
  if (hwindow == nullptr) return;
  const std::vector<TDialogue_d_attribut> l = inscrits();
  for (const auto& d : l) {
    if (d.section == nullptr || d.cle == nullptr || d.valeur_ouverte == nullptr) continue;
    char valeur[64] = {0};
    RegGetPrivateProfileString(d.section, d.cle, "0", valeur, sizeof valeur);
    if (std::string(valeur) == d.valeur_ouverte && !Dialogue_d_attribut_ouvert(d.commande))
      SendMessageA(hwindow, WM_COMMAND, WPARAM(d.commande), 0);
  }
}

namespace {

// Whether the element paints only within its rectangle widened by half its
// widest stroke. Its effects (shadow, relief, light, outline, mirror, rays,
// vanishing-point projection, gradian, pen pattern), its direction marks
// and markers and its dimension marks reach beyond it, a two-point gradient shows its axis, a table with a
// relief paints it around the cells, and a group's members may carry any
// of these: for those the whole view is repainted.
bool Peint_dans_son_rectangle(TForme& f) {
  if (f.rec_ombre.activer || f.rec_relief.activer || f.rec_lumiere.activer || f.rec_outline.activer ||
      f.rec_mirroir.activer || f.rec_rayon.activer || f.rec_point_de_fuite.activer || f.rec_gradian.activer ||
      f.rec_motif_plume.activer)
    return false;
  if (f.degrader.degrader == degra_deux_point) return false;
  // Direction marks and markers stand on the path, sized by their own length.
  if (f.Case_afficher_le_vecteur || (f.liste_marqueur != nullptr && f.liste_marqueur->count() > 0)) return false;
  if (dynamic_cast<tforme_groupe*>(&f) != nullptr) return false;
  if (auto* d = dynamic_cast<Tforme_dessin*>(&f); d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0))
    return false;
  return true;
}

// Clears the cursor switch of the window for the time of a repaint.
class Sans_curseur {
 public:
  explicit Sans_curseur(TDisque_window_base& w) : w_(w), garde_(w.Bool_show_cursor_when_redraw) {
    w.Bool_show_cursor_when_redraw = false;
  }
  ~Sans_curseur() { w_.Bool_show_cursor_when_redraw = garde_; }
  Sans_curseur(const Sans_curseur&) = delete;
  Sans_curseur& operator=(const Sans_curseur&) = delete;

 private:
  TDisque_window_base& w_;
  bool garde_;
};

}  // namespace

bool Rectangle_de_la_selection_a_repeindre(TCalque& calque, HWND fenetre, RECT& zone, const TRect* cadre_precedent) {
  TRect u{0, 0, 0, 0};
  bool premier = true;
  if (cadre_precedent != nullptr && cadre_precedent->right > cadre_precedent->left &&
      cadre_precedent->bottom > cadre_precedent->top) {
    u = *cadre_precedent;
    premier = false;
  }
  std::int32_t marge = 220;
  for (std::int32_t i = 0; i < calque.count_sel(); ++i) {
    TForme* f = calque.formindex(i);
    if (f == nullptr || !Peint_dans_son_rectangle(*f)) return false;
    const TRect& r = f->rect;
    if (premier) {
      u = r;
      premier = false;
    } else {
      u = TRect{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
                std::max(u.bottom, r.bottom)};
    }
    marge = std::max(marge, f->Max_epaisseur());
  }
  if (premier) {
    zone = RECT{0, 0, 0, 0};
    return true;
  }
  TPoint coins[2] = {{std::min(u.left, u.right) - marge, std::min(u.top, u.bottom) - marge},
                     {std::max(u.left, u.right) + marge, std::max(u.top, u.bottom) + marge}};
  my_lptodp(fenetre, coins, 2);
  // The handles and the label over the frame: 22 pixels above it, and the
  // control points' size all round.
  const std::int32_t p = std::max(0, trec_pref.edit_taille_point_controle);
  zone = RECT{std::min(coins[0].x, coins[1].x) - p, std::min(coins[0].y, coins[1].y) - 22 - p,
              std::max(coins[0].x, coins[1].x) + p + 1, std::max(coins[0].y, coins[1].y) + p + 1};
  return true;
}

void TDisque_window_base::Invalide_seulement_le_rectangle_de_la_selection(bool apres, bool mettre_a_jour) {
  // The selection's frame as last measured (at the selection change or the
  // previous repaint) is repainted too: a caller that only calls after a
  // change (a narrower font, a thinner stroke) clears what it left.
  TRect cadre_precedent{0, 0, 0, 0};
  if (wmsg.col_dessin != nullptr && wmsg.col_dessin->rect_select != nullptr)
    cadre_precedent = wmsg.col_dessin->rect_select->rect;
  // After a change the drawing's frame is measured again.
  if (apres && wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
  if (hwindow == nullptr) return;
  // The grid is painted over the whole view: it is repainted whole.
  TCalque* calque = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
  if (ppr.Rec_grid.grille_visible || calque == nullptr) {
    InvalidateRect(hwindow, nullptr, FALSE);
  } else {
    Sans_curseur sans(*this);
    // Called before and after a change, the area covers the selection as
    // it was and as it became.
    RECT zone{0, 0, 0, 0};
    if (!Rectangle_de_la_selection_a_repeindre(*calque, hwindow, zone, &cadre_precedent))
      InvalidateRect(hwindow, nullptr, FALSE);
    else if (zone.right > zone.left && zone.bottom > zone.top)
      InvalidateRect(hwindow, &zone, FALSE);
  }
  if (mettre_a_jour) UpdateWindow(hwindow);
  Invalide_une_fenetre_supplementaire(mettre_a_jour);
  // Brought up to date at once, the element list and the perimeter panel
  // measure the change too; beyond 88 elements they wait for the next
  // selection change, and with the grid the whole view was repainted.
  if (mettre_a_jour && !ppr.Rec_grid.grille_visible && calque != nullptr && calque->count() <= 88 &&
      invalider_les_panneaux_du_survol)
    invalider_les_panneaux_du_survol(false);
}
