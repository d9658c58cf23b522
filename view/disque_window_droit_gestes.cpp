// Two-finger gestures zoom and pan the drawing window; the extra mouse
// buttons run the action assigned to them.

#include <cstdint>

#include "framework/message_box.h"   // MessageBox
#include "framework/messages_prives.h"
#include "platform/win/controls.h"   // GetScrollInfo, SetScrollPos
#include "platform/win/dialogs.h"    // IDYES
#include "platform/win/gestures.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"  // the status line
#include "view/actions_xy.h"
#include "view/disque_window_base.h"  // TDisque_window_base
#include "view/outils.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {
}

// SendMessageA returns only once the window has handled the ruler message, so that is over before
// Redraw starts. Without a window handle only this message is skipped; the status line is still
// invalidated.
void TDisque_window_base::Local_Actualise_l_ecran() {
  if (hwindow != nullptr) SendMessageA(hwindow, WMP_PAINT_REGLE, 0, 0);  // both rulers
  Unit_status::Invalidate();
  Redraw(-1);
}

void TDisque_window_base::WMGESTURE(TMessage& msg) {
  if (!platform::gesture_functions_present()) return;
  GESTUREINFO info{};
  // GetGestureInfo fails unless cbSize holds the size of the structure beforehand.
  info.cbSize = sizeof(GESTUREINFO);
  if (!GetGestureInfo(reinterpret_cast<HGESTUREINFO>(msg.LParam), &info)) return;
  if (info.dwID != GID_ZOOM && info.dwID != GID_PAN) return;
  // The first message of a gesture only records where it starts, in screen coordinates; zoom and
  // origin stay as they are until the next message.
  if ((info.dwFlags & GF_BEGIN) != 0) {
    point_de_debut_du_geste = TPoint{info.ptsLocation.x, info.ptsLocation.y};
    return;
  }
  POINT p{info.ptsLocation.x, info.ptsLocation.y};
  if (hwindow != nullptr) ScreenToClient(hwindow, &p);
  if (info.dwID == GID_ZOOM) {
    // For a zoom gesture the argument is the distance between the fingers, and 200 stands for 100
    // %: a distance of 300 gives 1.5. The preferences are percentages, so a maximum of 400 caps
    // the coefficient at 4.0.
    double zoom = double(info.ullArguments) / 200.0;
    const double mini = trec_pref.edit_coefficient_minimum_du_zoom / 100.0;
    const double maxi = trec_pref.edit_coefficient_maximum_du_zoom / 100.0;
    if (mini > zoom)
      zoom = mini;
    else if (zoom > maxi)
      zoom = maxi;
    wmsg.zoom_coef = zoom;
  }
  // The fingers' centre goes to the middle of the screen, no further than
  // the scroll bars' minimum.
  std::int32_t x = p.x - GetSystemMetrics(SM_CXSCREEN) / 2;
  std::int32_t y = p.y - GetSystemMetrics(SM_CYSCREEN) / 2;
  if (hwindow != nullptr) {
    SCROLLINFO h{};
    h.cbSize = sizeof h;
    h.fMask = SIF_ALL;
    SCROLLINFO v = h;
    // On a 1920 x 1080 screen, a centre at (1000, 500) gives (40, -40); with a vertical minimum of
    // 0, y becomes 0.
    if (GetScrollInfo(hwindow, SB_HORZ, &h) && x < h.nMin) x = h.nMin;
    if (GetScrollInfo(hwindow, SB_VERT, &v) && y < v.nMin) y = v.nMin;
    SetScrollPos(hwindow, SB_HORZ, x, TRUE);
    SetScrollPos(hwindow, SB_VERT, y, TRUE);
  }
  wmsg.origine = TPoint{x, y};
  // The active tool receives wmsg with the new zoom and origin already in it, so this follows both
  // assignments.
  if (window_outils != nullptr && window_outils->actif != nullptr) window_outils->actif->set_caret(wmsg);
  Local_Actualise_l_ecran();
}

void TDisque_window_base::WMXBUTTONDOWN(TMessage& msg) {
  Lire_les_actions_xy_une_fois();
  // These bits tell which buttons are held, so both can be set at once; the first row of
  // kActions_xy matching either button then wins, and a single command is sent.
  const bool x1 = (msg.WParam & MK_XBUTTON1) != 0;
  const bool x2 = (msg.WParam & MK_XBUTTON2) != 0;
  for (const TAction_xy& a : kActions_xy) {
    if ((x1 && actions_attribuees[kToucheX1] == a.nom) || (x2 && actions_attribuees[kToucheX2] == a.nom)) {
      // Posted rather than sent: the command runs after this handler has returned.
      PostMessageA(hwindow, WM_COMMAND, WPARAM(a.commande), 0);
      return;
    }
  }
  if (MessageBox(hwindow, 8933, MB_YESNO | MB_ICONQUESTION) == IDYES)
    PostMessageA(hwindow, WM_COMMAND, kCmdAffecterLesTouches, 0);
}
