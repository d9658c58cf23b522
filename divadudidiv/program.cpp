#include "divadudidiv/program.h"

#include "divadudidiv/picker_window.h"
#include "divadudidiv/window_layer.h"
#include "framework/message_box.h"  // installer_les_boites_de_message
#include "platform/win/hooks.h"  // run_message_filters
#include "platform/win/win.h"

namespace divadudidiv {

void Create_picker_window() {
  auto* picker = new TRectangleColorPicker();
  window_picker = picker;
}

int run_message_loop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    // A scroll bar's drag and release are tracked by the platform's filters.
    if (platform::run_message_filters(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The quit message carries -1; the program still ends normally.
  return 0;
}

int divadudidiv_main() {
  // The foundation's reports (the colour names' file...) show their boxes.
  installer_les_boites_de_message();
  if (!window_list) window_list = new TObjectList(true);
  Create_picker_window();
  return run_message_loop();
}

}  // namespace divadudidiv
