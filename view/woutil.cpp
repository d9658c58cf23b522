#include "view/woutil.h"

#include "platform/win/win.h"  // EnumWindows, RedrawWindow
#include "shell/wmain_state.h"  // interface_sombre, video_inverse

bool mode_fond_noir = false;
bool cadre_fin_ecran_principal = false;

namespace {

BOOL repeindre(HWND hwnd, LPARAM) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  return TRUE;
}

}  // namespace

void Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc() {
  interface_sombre = !interface_sombre;
  mode_fond_noir = !mode_fond_noir;
  video_inverse = !video_inverse;
  EnumWindows(repeindre, 0);
}
