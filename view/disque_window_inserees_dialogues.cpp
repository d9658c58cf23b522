// Objects inserted through the dialogs of the figure generators: a
// chamfer, an arrangement of stars, rulers, a calendar, a table, a CD
// surface and the Interpoline figure; and the quadratic surface, inserted
// here before its four-colour window opens. The commands
// give the frame around the dialog: the help test, the selection checks,
// how the dialog is shown and what is recorded after it.
#include <cstdint>
#include <string>

#include "foundation/wutil_system.h"  // bip
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/message_box.h"
#include "framework/status_line.h"  // Unit_status
#include "framework/wbase.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/lecture_ato_state.h"  // couleur_de_bordure_lue
#include "model/tforme_dessin.h"
#include "model/wformes2_bicubic.h"  // tforme_bicubic
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/win.h"       // BringWindowToTop, PostMessageA, SetCursor
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/figures_inserees.h"
#include "view/numeros_des_commandes.h"  // kCmd...

Tdialogues_des_objets dialogues_des_objets;
TWinbase* Dial_Reglette = nullptr;
TWinbase* Dial_Ajouter_une_regle = nullptr;
TWinbase* Dial_Calendrier = nullptr;
TWinbase* Dial_ajouter_un_tableau = nullptr;

namespace {

constexpr std::int32_t kUndoChanfrein = 1442;     // "Le dessin du chanfrein"
constexpr std::int32_t kUndoDisposition = 1965;   // "Cette disposition"
constexpr std::int32_t kUndoCd = 1906;            // "Placer un cd dvd"
constexpr std::int32_t kUndoInterpoline = 1400;   // "Interpoline"
constexpr std::int32_t kNePeutSAppliquer = 8321;  // "La fonction %s ne peut s'appliquer à la selection."
constexpr std::int32_t kInterpolineSelection = 8393;
constexpr WPARAM kScClose = 0xF060;

// Opens the dialog when its reference is nil, closes the open one otherwise.
void basculer(TWinbase*& reference, const std::function<TWinbase*(TWinbase*)>& creer, TWinbase* proprietaire) {
  if (reference == nullptr) {
    if (creer) reference = creer(proprietaire);
  } else if (reference->hwindow != nullptr) {
    PostMessageA(reference->hwindow, WM_SYSCOMMAND, kScClose, 0);
  }
}

}  // namespace

void TDisque_window::Bizeauter_la_selection() {
  TCalque* c = Commencer_la_construction(*this, 1502);
  if (c == nullptr || !dialogues_des_objets.bizeau) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || d->une_ligne()) {
    MessageBox_printf(hwindow, kNePeutSAppliquer, kBoiteErreur, "Ajouter un chanfrein");
    return;
  }
  const std::int32_t n0 = c->count();
  if (dialogues_des_objets.bizeau(this, c) == 1) {
    c->vide_selection();
    for (std::int32_t k = n0; k < c->count(); ++k) c->Ajoute_un_index(k);
  }
  Redraw(kUndoChanfrein);
}

void TDisque_window::Ajouter_une_disposition_d_etoile() {
  TCalque* c = Commencer_la_construction(*this, 1191);
  if (c == nullptr || wmsg.col_dessin == nullptr || !dialogues_des_objets.disposition_d_etoile) return;
  std::int32_t precedant = c->count();
  dialogues_des_objets.disposition_d_etoile(this, wmsg.col_dessin, precedant);
  Redraw(kUndoDisposition);
  const std::string texte = "Création de " + std::to_string(c->count() - precedant) + " éléments";
  Unit_status::Show_a_message_court(texte, 0, -1);
}

void TDisque_window::Ajouter_une_reglette() {
  if (is_aide_context(1195)) return;
  basculer(Dial_Reglette, dialogues_des_objets.reglette, this);
}

void TDisque_window::Ajouter_une_regle() {
  if (is_aide_context(1195)) return;
  basculer(Dial_Ajouter_une_regle, dialogues_des_objets.regle, this);
}

void TDisque_window::Ajouter_un_scheduler() { basculer(Dial_Calendrier, dialogues_des_objets.calendrier, this); }

void TDisque_window::Ajouter_un_tableau() {
  if (is_aide_context(1185)) return;
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (dialogues_des_objets.tableau) Dial_ajouter_un_tableau = dialogues_des_objets.tableau(this, c);
}

void Ajouter_un_object_3d(TDisque_window& w, TCTF sorte) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  c->metalist::insert(new tforme_bicubic(sorte));
  c->vide_selection();
  c->Ajoute_un_index(c->count() - 1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  w.Invalidate();
}

void TDisque_window::Ajouter_un_bicubic_plan() {
  if (calque_actif() == nullptr) return;
  Ajouter_un_object_3d(*this, TCTF_plan);
  Enregistrer_un_pas_nomme(*this, "Ajouter une surface quadratique");
  // The four-colour window of the new surface.
  Send_Commande(kCmdQuatreCouleurs, 0);
}

void TDisque_window::Ajouter_la_surface_d_un_cd() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (!dialogues_des_objets.cd_rom || wmsg.col_dessin == nullptr) return;
  if (dialogues_des_objets.cd_rom(this, wmsg.col_dessin, c) == 1) Redraw(kUndoCd);
}

void TDisque_window::Fonction_interpoline() {
  const std::uint32_t t0 = GetTickCount();
  if (is_aide_context(1117) || wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  bool ferme_en_dernier = false, autre = false;
  for (std::int32_t k = c->count_sel() - 1; k >= 0; --k) {
    TForme* f = c->formindex(k);
    if (k == c->count_sel() - 1) {
      ferme_en_dernier = Est_exactement<Tforme_dessin>(f) && f->is_fermer();
    } else if (Est_exactement<Tforme_dessin>(f)) {
      autre = true;
    }
  }
  if (!ferme_en_dernier || !autre) {
    MessageBox(hwindow, kInterpolineSelection, kBoiteErreur);
    return;
  }
  if (!dialogues_des_objets.interpoline) return;
  HCURSOR avant = setcursor_wait();
  dialogues_des_objets.interpoline(wmsg.col_dessin, hwindow, couleur_de_bordure_lue, wmsg.zoom_coef);
  Redraw(-1);
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(
      kUndoInterpoline, std::int64_t(GetTickCount() - t0), 1, TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
}
