#include "view/dialogues_d_attributs.h"

#include <algorithm>  // stable_sort
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"        // the reopening settings
#include "model/col_plan.h"        // cherche_le_cadre
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // Tcommande_du_second_etage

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

void TDisque_window_base::Invalide_seulement_le_rectangle_de_la_selection(bool apres, bool mettre_a_jour) {
  // The selection's frame before a change may be smaller than after it (a
  // shadow, a wider stroke): the whole view is repainted, which covers both,
  // and after the change the frame is measured again.
  if (apres && wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
  if (hwindow == nullptr) return;
  InvalidateRect(hwindow, nullptr, FALSE);
  if (mettre_a_jour) UpdateWindow(hwindow);
}
