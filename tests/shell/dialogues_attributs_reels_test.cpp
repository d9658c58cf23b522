// The attribute dialogs in the real program under Xvfb, clicked through the
// SDL2 back end's own event stream as a user clicks them: the shadow
// dialog's check box, then its "+10" button turn the shadow of the
// selected square.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dialogs/dialombre.h"
#include "framework/cadre_button.h"  // Tombre_direction_button
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: carre
#include "platform/win/dialogs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child
#include "view/disque_window.h"

namespace {

// Runs the program in a child process on a virtual screen while a timer procedure plays the user.
// Each tick tries one step of a small state machine kept in a shared record: click the check box,
// wait for the shape's shadow to be on, click the +10 button, wait for the angle to be 10. On
// success or after too many ticks it notes the angle and closes the program, and the child test
// then checks the record.
struct Promenade {
  int etape = 0;
  int attente = 0;
  bool fini = false;
  std::int32_t angle_apres = -1;
  bool ombre_allumee = false;
};
Promenade g;

TForme* carre_selectionne() {
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  return c != nullptr ? c->last_selection() : nullptr;
}

bool cliquer_le_controle(int id) {
  // False while the dialog has no window; the step then stays the same and the next tick tries
  // again.
  if (dialogue_ombre == nullptr || dialogue_ombre->hwindow == nullptr) return false;
  HWND c = GetDlgItem(dialogue_ombre->hwindow, id);
  RECT r{};
  GetClientRect(c, &r);
  return platform::desktop_click(c, r.right / 2, r.bottom / 2);
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER || g.fini) return DefWindowProcA(h, msg, w, l);
  TForme* f = carre_selectionne();
  switch (g.etape) {
    case 0:
      // The shadow switched on by its check box.
      if (cliquer_le_controle(106)) g.etape = 1;
      break;
    case 1:
      if (f != nullptr && f->rec_ombre.activer != 0) {
        g.ombre_allumee = true;
        g.etape = 2;
      }
      break;
    case 2:
      if (cliquer_le_controle(401)) g.etape = 3;
      break;
    case 3:
      if (f != nullptr && f->rec_ombre.angle == 10) g.etape = 4;
      break;
    default: break;
  }
  // Every tick short of step 4 counts, waits included, so the 101st ends the run and the checks
  // fail instead of the program hanging.
  if (g.etape == 4 || ++g.attente > 100) {
    g.angle_apres = f != nullptr ? f->rec_ombre.angle : -1;
    g.fini = true;
    KillTimer(h, 1);
    // Without the modified mark the close has no unsaved change to ask about.
    Disque_window->ReSet_dirty();
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  }
  return 0;
}

}  // namespace

CHILD_TEST(DialoguesAttributsReels, Enfant) {
  g = Promenade();
  ecran_reel::lancer_le_programme("PiloteDialoguesAttributs", &pilote, 100, [] {
    TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
    c->metalist::insert(document::carre(1000, 1000, 3000));
    // The selection is what carre_selectionne looks up at each tick.
    c->Ajoute_un_index(c->count() - 1);
    SendMessageA(Disque_window->hwindow, WM_COMMAND, 508, 0);
    ASSERT_NE(dialogue_ombre, nullptr);
    // From 0, a single +10 gives exactly the 10 that step 3 waits for.
    dialogue_ombre->angle->angle = 0;
  });
  EXPECT_TRUE(g.ombre_allumee) << "the check box did not turn the shadow on";
  EXPECT_EQ(g.angle_apres, 10) << "the +10 button did not turn the shadow";
}

TEST(DialoguesAttributsReels, ShadowDialogClickedThroughTheDesktop) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("DialoguesAttributsReels.Enfant", "zizire-attributs", "ZIZIRE_ATTRIBUTS_DIR");
}
