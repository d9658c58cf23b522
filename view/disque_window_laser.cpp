// The drawing window's laser message: the laser palette and the drawing
// dialog's laser colours applied to the selection.
#include "framework/wmain_services.h"    // MainWindow_calque_actif
#include "model/calque.h"
#include "model/wformes.h"               // Tchoose_color_of_laser
#include "platform/win/win.h"
#include "view/dialogues_palette_fwd.h"  // dialogue_dessin_ouvert
#include "view/disque_window.h"
#include "view/options_palette.h"        // kPaires_laser, Est_capable_d_un_laser

namespace {
constexpr std::int32_t kUndoEffetLaser = 1355;  // "L'effet laser"
}

// The palette number arrives in WParam. The dialog gets the same message afterwards, even when no
// selected element took the colours.
void TDisque_window::wmset_laser(TMessage& msg) {
  const std::int64_t n = std::int64_t(msg.WParam);
  // The number counts from 1: 1 reads kPaires_laser[0] and 20 reads kPaires_laser[19]. Anything
  // else stops here, before the dialog is told.
  if (n < 1 || n > 20) return;
  const TPaire_laser& p = kPaires_laser[n - 1];
  bool change = false;
  if (TCalque* calque = MainWindow_calque_actif())
    for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
      TForme* e = calque->formindex(i);
      if (!Est_capable_d_un_laser(e)) continue;
      e->Appliquer_un_parametre(Tchoose_color_of_laser, std::int32_t(p.premiere), std::int32_t(p.seconde));
      if (e->etape != 10) e->Appliquer_un_parametre(Tchoose_step_number_of_laser, 20, 0);
      // Runs once per element, after both the colours and the step number have been applied.
      e->calcul();
      change = true;
    }
  // One call covers the whole selection, however many elements changed.
  if (change) Redraw(kUndoEffetLaser);
  if (dialogue_dessin_ouvert != nullptr && dialogue_dessin_ouvert->hwindow != nullptr)
    SendMessageA(dialogue_dessin_ouvert->hwindow, msg.Msg, msg.WParam, msg.LParam);
}
