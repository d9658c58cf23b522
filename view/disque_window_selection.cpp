// The selection-change refresh of the drawing window: the modified mark,
// the undo and redo items of its menu and the status line follow the
// document after every change of the selection or of the drawing.
#include "model/col_plan.h"          // tcol_plan, Tannuler_list
#include "platform/win/menus.h"      // EnableMenuItem
#include "shell/unit_status_fwd.h"   // Unit_status
#include "shell/wmain_fwd.h"         // wmain_services
#include "view/disque_window_base.h"

namespace {
constexpr UINT kCmdAnnuler = 133;  // "Annuler"
constexpr UINT kCmdRefaire = 134;  // "Refaire"
}  // namespace

void TDisque_window_base::Selection_changer(bool redessiner, Tafficher_seulement_les_pictogrammes quoi,
                                            T_Set_Reset_Dirty sale) {
  if (sale == T_Set_dirty)
    Set_dirty();
  else
    ReSet_dirty();
  if (un_menu != nullptr && wmsg.col_dessin != nullptr) {
    const Tannuler_list& a = *wmsg.col_dessin->annuler_liste;
    EnableMenuItem(un_menu, kCmdAnnuler, MF_BYCOMMAND | (a.current_position > 0 ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(un_menu, kCmdRefaire,
                   MF_BYCOMMAND | (a.current_position + 1 < a.count() ? MF_ENABLED : MF_GRAYED));
  }
  if (quoi == T_afficher && redessiner) Unit_status::Redraw(-1);
}

void TDisque_window_base::Installer_les_services() {
  wmain_services.calque_actif = [this] { return calque_actif(); };
  wmain_services.redraw = [this](std::int32_t code) { Redraw(code); };
  wmain_services.selection_changer = [this] { Selection_changer(true, T_afficher, T_Set_dirty); };
}
