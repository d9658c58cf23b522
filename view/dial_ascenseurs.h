#pragma once
// The scroll-bar dialog `TScrolling` ("Ascenseurs"): the range and position
// of the drawing window's two scroll bars as numbers; each change is applied
// to its scroll bar at once, and a new position also repaints the drawing.
// Modeless; the drawing window keeps it in `dialogue_scroller` (command 9641).

#include <cstdint>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class TDisque_window_base;

class TScrolling : public Taidedlgwindow_mini {
 public:
  // Control ids: horizontal minimum, maximum, position, then vertical.
  static constexpr std::int32_t kHoriMinimum = 1000, kHoriMaximum = 1001, kHoriPosition = 1002,
                                kVertiMinimum = 1003, kVertiMaximum = 1004, kVertiPosition = 1005;

  // The dialog from the template named by string 1968 and its six edits.
  explicit TScrolling(TDisque_window_base* disque);
  // The drawing window forgets the dialog.
  ~TScrolling() override;

  TNumEdit_plus_moins* num_hori_minimum = nullptr;
  TNumEdit_plus_moins* num_hori_maximum = nullptr;
  TNumEdit_plus_moins* num_hori_position = nullptr;
  TNumEdit_plus_moins* num_verti_minimum = nullptr;
  TNumEdit_plus_moins* num_verti_maximum = nullptr;
  TNumEdit_plus_moins* num_verti_position = nullptr;
  TDisque_window_base* disque = nullptr;

  void Setupwindow() override;  // every edit tells the dialog of each change
  // The modeless dialog's own handling, and a typed number (EN_CHANGE) is
  // applied as the spin button's changes are.
  void WMCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;  // the window goes
  // WM_USER+63, wParam the edit's id: that value into its scroll bar.
  void WMnum_edit_change(TMessage& msg) override;

  // The edit of a control id (1000..1005); nil otherwise.
  TNumEdit_plus_moins* Edit(std::int32_t id) const;
  // The six edits from the drawing window's scroll bars.
  void Remplir();
};
