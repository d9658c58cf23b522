#pragma once
// The help window of the picker: fixed French texts on how to use it, the
// program's date, a credit line and the processor count. It reacts to
// nothing else; closing it only minimises it.

#include "divadudidiv/window_layer.h"

namespace divadudidiv {

class TRectangleColorPicker;

class TWindow_Help_ColorPicker final : public Twindow {
 public:
  // A new 760 x 260 window "Utilisation de Divadudidiv" owned by the picker's
  // window, centred on the full-screen client area, shown and painted
  // before the constructor returns.
  explicit TWindow_Help_ColorPicker(TRectangleColorPicker* picker);

  DWORD Getstyle() override { return 0x00CF0000; }  // WS_OVERLAPPEDWINDOW
  // Paints the whole client area; stores the processor count in cpu_count.
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

// The credit line of the help window (blue, right-aligned at y = 196).
extern const char* const kHelpCreditLine;

}  // namespace divadudidiv
