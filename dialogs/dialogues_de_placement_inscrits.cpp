/*
 * Fills the drawing window's command table and the list of attribute dialogs with the placement
 * commands. For a toggle command, inscrire hands over a dialog record and adds a row pointing at
 * executer, which finds the record again by command number, lets help mode take the click, then
 * toggles the dialog. Modal dialogs and mode switches get a bare row with their own lambda and no
 * record. Open states are read from the dialogs' global pointers at the moment they are asked for.
 */
#include "dialogs/dialogues_de_placement_inscrits.h"

#include <functional>
#include <utility>

#include "dialogs/agrandir_deplacer.h"    // 1203
#include "dialogs/allonger_segment.h"     // 9529
#include "dialogs/couleur_reglage.h"      // 895
#include "dialogs/deplacer_la_selection.h"  // 10701
#include "dialogs/ddistribuer.h"          // 9673
#include "dialogs/my_little_text.h"        // 438, 486
#include "dialogs/my_trame.h"              // 10702, the precise rotation
#include "dialogs/placer_arc.h"           // 879
#include "dialogs/placer_ligne_cercle.h"   // 484, 496, 896
#include "dialogs/placer_vis.h"           // 498
#include "dialogs/placement_indice.h"     // 786
#include "platform/win/win.h"              // PostMessageA
#include "view/commandes_installees.h"     // Commandes_installees
#include "view/dialogues_d_attributs.h"    // Inscrire_le_dialogue_d_attribut
#include "view/disque_window.h"
#include "view/rotation_precise.h"     // demander_une_rotation_precise_installee

namespace {

constexpr std::int32_t kAidePlacement = 1121;  // page "mx_placement"

// One handler serves the toggle rows: the command number it receives is the key to the record, so
// the row itself carries nothing about the dialog. A number without a record, or a record without
// a toggle, does nothing.
void executer(TDisque_window& w, std::int32_t id) {
  const TDialogue_d_attribut* d = Dialogue_d_attribut(id);
  if (d == nullptr || !d->basculer) return;
  // When help mode has taken the click, the toggle must not run as well.
  if (w.is_aide_context(std::uint16_t(d->id_aide))) return;
  d->basculer(w);
}

// A null cle leaves section, key and open value at their defaults. An empty recharger is for a
// dialog that does not follow the selection.
void inscrire(std::int32_t commande, std::int32_t rang, const char* cle, std::function<void()> basculer,
              std::function<bool()> ouvert, std::function<void()> recharger = {}) {
  TDialogue_d_attribut d;
  d.commande = commande;
  d.id_aide = kAidePlacement;
  d.rang = rang;
  if (cle != nullptr) {
    d.section = "Attributs";
    d.cle = cle;
    d.valeur_ouverte = "1";
  }
  // The toggles take no argument while the record passes the window, so the lambda drops it.
  d.basculer = [b = std::move(basculer)](TDisque_window&) { b(); };
  d.ouvert = std::move(ouvert);
  d.recharger = std::move(recharger);
  Inscrire_le_dialogue_d_attribut(std::move(d));
  auto& t = Commandes_installees();
  // One row per command: if a row already starts at this number, the table stays as it is. The
  // record has been handed over before this test, so it goes through in either case.
  for (const auto& c : t)
    if (c.premier == commande) return;
  t.push_back({commande, commande, &executer});
}

}  // namespace

void Inscrire_les_dialogues_de_placement() {
  // Ranks rise by ten in the order of these calls, from 1000 for 438 to 1080 for 895.
  inscrire(438, 1000, "Placer un little texte", &Placer_little_texte, [] { return un_dialogue_little_text != nullptr; });
  inscrire(486, 1010, "Placer un texte true type", &Placer_un_texte_window_true_type,
           [] { return my_dialogue_window_text != nullptr; });
  // The line placement dialog re-reads the selection at its next turn.
  inscrire(484, 1020, "Placer une ligne", &Placer_un_segment_de_droite,
           [] { return dialogue_placer_une_ligne != nullptr; },
           [] {
             // The handle is tested as well as the pointer, since an object without a window has
             // nothing to post to. Posting returns at once and leaves the work to the dialog's own
             // message handling.
             if (dialogue_placer_une_ligne != nullptr && dialogue_placer_une_ligne->hwindow != nullptr)
               PostMessageA(dialogue_placer_une_ligne->hwindow, WM_COMMAND, 0, 0);
           });
  inscrire(496, 1030, "Placer un cercle", &Placer_un_cercle, [] { return my_dialogue_placer_un_cercle != nullptr; });
  inscrire(896, 1040, "Placer un cercle definie par trois point", &Placer_un_cercle_definit_par_trois_points,
           [] { return my_dialogue_placer_un_cercle_definit_par_trois_point != nullptr; });
  inscrire(879, 1050, "Placer un arc de cercle", &Placer_arc_de_cercle,
           [] { return my_dialogue_placer_un_arc_de_cercle != nullptr; });
  inscrire(498, 1060, "Placer une vis", &Placer_une_vis_ou_un_boulon,
           [] { return my_dialogue_placer_une_vis_ou_un_boulon != nullptr; });
  // No key is given, so this dialog is not reopened at start.
  inscrire(9673, 1070, nullptr, &Distribuer_autour_d_un_cercle, [] { return dialogue_distribuer != nullptr; });
  // The colour adjustment follows the selection.
  inscrire(895, 1080, "Afficher la couleur", &Placer_une_couleur,
           [] { return my_dialogue_Placer_une_couleur != nullptr; },
           [] {
             // Direct calls, finished before the reload returns, where the line dialog above only
             // posts a message.
             if (my_dialogue_Placer_une_couleur != nullptr && my_dialogue_Placer_une_couleur->hwindow != nullptr) {
               my_dialogue_Placer_une_couleur->maj_parametre();
               my_dialogue_Placer_une_couleur->maj_valeur();
             }
           });
  // The modal dialogs of the selection: their commands only.
  Commandes_installees().push_back({1203, 1203, [](TDisque_window& w, std::int32_t) {
                                      // Page 318 is this command's own, not the 1121 shared by the
                                      // toggles. Rows pushed directly skip the search inscrire
                                      // makes for an existing row, so this function counts on
                                      // running once.
                                      if (!w.is_aide_context(318)) Redimensionner_ou_deplacer();
                                    }});
  Commandes_installees().push_back({10701, 10701, [](TDisque_window&, std::int32_t) { menu_editer_Dupliquer_decalage(); }});
  // The effect dialog: "Effet sur les trames..." of the menu (10702), and
  // "Choisir dans un dialogue..." of the screen's context menu and the
  // centre's tile "dialogue" (48).
  for (const std::int32_t id : {48, 10702})
    Commandes_installees().push_back({id, id, [](TDisque_window& w, std::int32_t) {
                                        if (!w.is_aide_context(1113)) Choisir_dans_un_dialogue_un_effet_aux_trames();
                                      }});
  // The precise rotation joins the dispatch (and so the magic box) with its dialog.
  demander_une_rotation_precise_installee = &Demander_une_rotation_precise;
  // The row only reaches the window's method; the dialog function is handed over separately,
  // through the pointer set above.
  Commandes_installees().push_back(
      {9910, 9910, [](TDisque_window& w, std::int32_t) { w.Effectuer_une_rotation_precisement(); }});
  Commandes_installees().push_back({9529, 9529, [](TDisque_window&, std::int32_t) { Menu_Boite_magique_prolonger_une_droite(); }});
  // The callout mode's window: its command switches the mode, its window
  // follows (no help page, no reopening at start).
  Commandes_installees().push_back({786, 786, [](TDisque_window&, std::int32_t) { Push_button_ajouter_des_numeros(); }});
}
