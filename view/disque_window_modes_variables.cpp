// Three small operations the readers and the layer commands call: the
// typed-variable dialog that matches the document and the selection, the
// main menu bar rebuilt, and whether the drawing holds a reference
// dimension.

#include "model/liste_variable.h"           // TD_Liste_variable
#include "foundation/uregedit.h"              // RegWritePrivateProfileInt
#include "model/calque.h"                     // TCalque
#include "model/col_plan.h"                   // tcol_plan
#include "model/tforme_color.h"               // ses_variables
#include "model/wformes.h"                    // TForme
#include "platform/win/menus.h"               // DestroyMenu, SetMenu
#include "platform/win/win.h"                 // SendMessageA
#include "framework/fenetres_du_shell.h"      // Fenetre_cadre, Creer_le_menu_principal
#include "view/dialogues_de_la_vue.h"         // the typed-variable dialogs
#include "view/disque_window_base.h"
#include "view/outils.h"                      // TOutils, cotation_de_reference_trouvee

namespace {
constexpr std::uint16_t kAideVariables = 535;
}  // namespace

void TDisque_window_base::Attributs_variables() {
  if (is_aide_context(kAideVariables)) return;
  TD_Liste_variable* liste = une_liste_de_variable.get();
  if (liste == nullptr || dialogues_de_la_vue == nullptr) return;
  auto bibliotheque = [&] {
    if (VariableDialog_instance == nullptr)
      dialogues_de_la_vue->Creer_VariableDialog(this, liste);
    else
      SendMessageA(VariableDialog_instance->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  };
  if (liste->count() == 0) {
    bibliotheque();
    return;
  }
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  auto* element = c->count_sel() > 0 ? dynamic_cast<tforme_color*>(c->last_selection()) : nullptr;
  if (element == nullptr || element->ses_variables == nullptr) {
    bibliotheque();
    return;
  }
  if (RenseignerDialog_instance == nullptr)
    dialogues_de_la_vue->Creer_RenseignerDialog(this, liste, element->ses_variables.get());
  else
    SendMessageA(RenseignerDialog_instance->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TDisque_window_base::Afficher_le_menu_general() {
  if (un_menu != nullptr) DestroyMenu(un_menu);
  un_menu = nullptr;
  if (TWinbase* cadre = Fenetre_cadre()) {
    un_menu = Creer_le_menu_principal();
    SetMenu(cadre->hwindow, un_menu);
  }
  RegWritePrivateProfileInt("Zizire N°15", "Interface tramak ou window", 0);
}

void TDisque_window_base::rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation() {
  std::int32_t rapport = 0;
  cotation_de_reference_trouvee = TOutils::Trouver_le_rapport_de_reference(wmsg.col_dessin, rapport);
}
