// Commands whose work a generator or a dialog of another folder does: the
// rainbow arcs, two circle arrangements, the
// pursuit curve, the cycloid, the repetition of a path, the spirograph, the
// luminous path, the weekday display and the evasive shape. Each checks
// what its generator needs, runs it and ends with its redraw and label.
// (The disk-usage view, the two file searches and the periodic-usage chart
// are the files folder's commands.)
#include <cstdint>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "framework/message_box.h"
#include "framework/occupation.h"      // occuper, libre
#include "framework/wmain_services.h"  // MainWindow_calque_actif, Invalidate_les_panneaux
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "platform/win/win.h"     // SetTimer
#include "view/cadre_de_construction.h"
#include "view/centre_de_controle_state.h"  // centre_de_controle_visible
#include "view/disque_window.h"
#include "view/figures_inserees.h"
#include "view/numeros_des_commandes.h"  // kCmd...

Tgenerateurs_lances generateurs_lances;

namespace {

constexpr std::int32_t kQuestionRetirer = 8919;  // "Voulez-vous retirer la ligne de construction ?"
constexpr std::int32_t kImageSelectionnee = 8898;
constexpr std::int32_t kCheminOuTexte = 8899;
constexpr std::int32_t kUndoArcEnCiel = 1591;    // "L'arc-en-ciel"
constexpr std::int32_t kUndoChien = 1900;        // "Inserer la courbe du chien"
constexpr std::int32_t kUndoCycloide = 1831;     // "Insérer un cycloïde"
constexpr std::int32_t kUndoRepetition = 1909;   // "Effectuer une répétition"
constexpr std::int32_t kUndoSpirographe = 1898;  // "Insérer un spirographe"
constexpr std::int32_t kUndoLumineux = 1532;     // "Le chemin lumineux"
constexpr std::uint16_t kBoiteOuiNonErreur = 20;

}  // namespace

void TDisque_window::Ajouter_Arc_en_ciel() {
  if (is_aide_context(1121) || wmsg.col_dessin == nullptr || !generateurs_lances.arc_en_ciel) return;
  if (generateurs_lances.arc_en_ciel(this, wmsg.col_dessin) == 1) Redraw(kUndoArcEnCiel);
}

void TDisque_window::Some_disposition_around_a_circle_with_phong() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !generateurs_lances.disposition_phong) return;
  generateurs_lances.disposition_phong(c);
  Set_dirty();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
  Enregistrer_un_pas_nomme(*this, "Ajouter un cercle coloré par boule");
}

void TDisque_window::Ajouter_cercle_en_forme_de_pin() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !generateurs_lances.cercle_en_pin) return;
  generateurs_lances.cercle_en_pin(c);
  Set_dirty();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
  Enregistrer_un_pas_nomme(*this, "Ajouter un cercle en forme de pin");
}

namespace {

// A modal generator dialog on the active layer; its label on OK.
void generateur(TDisque_window& w, const std::function<std::int32_t(TWinbase*, TCalque*)>& dialogue,
                std::int32_t label) {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !dialogue) return;
  if (dialogue(&w, c) == 1) w.Redraw(label);
}

}  // namespace

void TDisque_window::Inserer_la_courbe_du_chien() { generateur(*this, generateurs_lances.courbe_du_chien, kUndoChien); }
void TDisque_window::Inserer_un_cycloide() { generateur(*this, generateurs_lances.cycloide, kUndoCycloide); }
void TDisque_window::Ajouter_chemin_lumineux() { generateur(*this, generateurs_lances.lumineux, kUndoLumineux); }

void TDisque_window::Inserer_un_spirographe() {
  generateur(*this, generateurs_lances.spirographe, kUndoSpirographe);
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

void TDisque_window::Effectuer_une_repetition() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || c->count_sel() != 1 || !Est_exactement<Tforme_dessin>(c->last_selection())) {
    MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
  } else if (generateurs_lances.repetition) {
    if (generateurs_lances.repetition(this, c) == 1) {
      if (MessageBox(hwindow, kQuestionRetirer, kBoiteOuiNonErreur) == kReponseOui) Post_Commande(kCmdSupprimer, 0);
      Redraw(kUndoRepetition);
    }
    Invalidate();
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Afficher_le_jour_de_la_semaine() {
  if (!generateurs_lances.jour_de_la_semaine) return;
  occuper(0xFFFF);
  if (!centre_de_controle_visible) Send_Commande(kCmdCentreDeControle, 0);
  generateurs_lances.jour_de_la_semaine();
  // The picture stays on screen a moment before the button is freed; the
  // window goes on answering meanwhile (WMtimer frees it).
  if (hwindow == nullptr || SetTimer(hwindow, kTimerJourDeLaSemaine, kDureeDuJourDeLaSemaine, nullptr) == 0) libre();
}

void TDisque_window::Effet_evasion_des_elements() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !generateurs_lances.evasion) return;
  if (c->count_sel() == 1) {
    TForme* f = c->first_selection();
    if (Est_exactement<Tforme_TBitMap>(f)) {
      MessageBox(hwindow, kImageSelectionnee, kBoiteErreur);
      return;
    }
    if (Est_exactement<tforme_text>(f)) {
      Eclater_un_texte_en_element_distinct();  // one path per character, then the dialog
    } else if (!Est_exactement<Tforme_dessin>(f)) {
      MessageBox(hwindow, kCheminOuTexte, kBoiteErreur);
      return;
    }
  }
  generateurs_lances.evasion(this, c);
}
