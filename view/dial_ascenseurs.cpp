// The scroll-bar dialog: six numeric edits bound to the drawing window's
// scroll bars.

#include "view/dial_ascenseurs.h"

#include <string>

#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "platform/win/controls.h"   // SCROLLINFO, EN_CHANGE
#include "platform/win/resources.h"  // platform::string_table_text
#include "platform/win/win.h"
#include "view/disque_window_base.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::int32_t kAideAscenseurs = 9641;

// The template's name: string-table entry 1968.
const char* nom_du_modele() {
  // Static, so the pointer returned stays valid after the call; the string is loaded once, at the
  // first call.
  static const std::string nom = platform::string_table_text(1968);
  return nom.c_str();
}

}  // namespace

TScrolling::TScrolling(TDisque_window_base* d) : Taidedlgwindow_mini(d, nom_du_modele(), kAideAscenseurs), disque(d) {
  num_verti_minimum = new TNumEdit_plus_moins(this, kVertiMinimum, 4, -10000, 10000, 0);
  num_verti_maximum = new TNumEdit_plus_moins(this, kVertiMaximum, 4, -10000, 10000, 0);
  num_verti_position = new TNumEdit_plus_moins(this, kVertiPosition, 4, -10000, 10000, 0);
  num_hori_minimum = new TNumEdit_plus_moins(this, kHoriMinimum, 4, -10000, 10000, 0);
  num_hori_maximum = new TNumEdit_plus_moins(this, kHoriMaximum, 4, -10000, 10000, 0);
  num_hori_position = new TNumEdit_plus_moins(this, kHoriPosition, 4, -10000, 10000, 0);
}

// Clears the owner's pointer only if it still designates this dialog, so another one registered
// since is not forgotten.
TScrolling::~TScrolling() {
  if (disque != nullptr && disque->dialogue_scroller == this) disque->dialogue_scroller = nullptr;
}

void TScrolling::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  // Relies on the six ids being consecutive: minimum, maximum, position, horizontal first and then
  // vertical. A gap would make Edit return null here, and Remplir and WMnum_edit_change count on
  // the same order.
  for (std::int32_t id = kHoriMinimum; id <= kVertiPosition; ++id) Edit(id)->Enable_Previent_ton_Parent(true);
}

// Null for any other id, which the callers use to tell these edits from the remaining controls.
TNumEdit_plus_moins* TScrolling::Edit(std::int32_t id) const {
  switch (id) {
    case kHoriMinimum: return num_hori_minimum;
    case kHoriMaximum: return num_hori_maximum;
    case kHoriPosition: return num_hori_position;
    case kVertiMinimum: return num_verti_minimum;
    case kVertiMaximum: return num_verti_maximum;
    case kVertiPosition: return num_verti_position;
    default: return nullptr;
  }
}

void TScrolling::Remplir() {
  if (disque == nullptr || disque->hwindow == nullptr) return;
  for (int barre : {SB_HORZ, SB_VERT}) {
    SCROLLINFO si;
    // GetScrollInfo needs the size and the mask filled in before the call.
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // A bar that gives no information leaves its three edits as they are, and the other bar is
    // still read.
    if (!GetScrollInfo(disque->hwindow, barre, &si)) continue;
    const std::int32_t premier = barre == SB_HORZ ? kHoriMinimum : kVertiMinimum;
    Edit(premier)->Set_num_value(si.nMin, false, 1);
    Edit(premier + 1)->Set_num_value(si.nMax, false, 1);
    Edit(premier + 2)->Set_num_value(si.nPos, false, 1);
  }
}

void TScrolling::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // Escape: closed as its menu command closes it, which also frees it.
  if (id == IDCANCEL && HIWORD(msg.WParam) == 0 && disque != nullptr) {
    disque->Post_Commande(kCmdAscenseurs, 0);
    return;
  }
  // An edit's own change notice is turned into the dialog's message, with the id in WParam, so
  // both ways in share one handler.
  if (HIWORD(msg.WParam) == EN_CHANGE && Edit(id) != nullptr) {
    TMessage m;
    m.Msg = WMP_NUM_EDIT_CHANGE;
    m.WParam = WPARAM(id);
    WMnum_edit_change(m);
  }
}

void TScrolling::wmclose(TMessage&) {
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

// Reads the bar's present values, replaces the one that was edited and writes them all back, so
// the other fields keep their values.
void TScrolling::WMnum_edit_change(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  TNumEdit_plus_moins* e = Edit(id);
  if (e == nullptr || disque == nullptr || disque->hwindow == nullptr || e->hwindow == nullptr) return;
  const int barre = id <= kHoriPosition ? SB_HORZ : SB_VERT;
  SCROLLINFO si;
  si.cbSize = sizeof(SCROLLINFO);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if (!GetScrollInfo(disque->hwindow, barre, &si)) return;
  const std::int32_t v = e->Get_num_value();
  // The remainder picks the field for either bar: kVertiMaximum is kHoriMinimum + 4, and 4 % 3 = 1
  // selects nMax.
  switch ((id - kHoriMinimum) % 3) {
    case 0: si.nMin = v; break;
    case 1: si.nMax = v; break;
    default: si.nPos = v; break;
  }
  SetScrollInfo(disque->hwindow, barre, &si, TRUE);
  // A change of range ends here; only a new position moves the drawing's origin and needs a
  // redraw.
  if (id != kHoriPosition && id != kVertiPosition) return;
  // The view follows its scroll position: the paint reads it from the origin.
  (barre == SB_HORZ ? disque->wmsg.origine.x : disque->wmsg.origine.y) = si.nPos;
  disque->Redraw(-1);
}
