#pragma once
// The entry of divadudidiv: the window list, the picker, and the program's
// only message loop, on its one user-interface thread.

namespace divadudidiv {

// Creates the picker (no owner) and stores it in window_picker once its
// constructor has returned.
void Create_picker_window();

// The program: creates window_list (when it does not exist yet) and the
// picker, then runs GetMessageA / TranslateMessage / DispatchMessageA until
// the quit message that closing the picker posts. Returns the process's exit
// code, 0, whatever code the quit message carries. The window objects and
// their windows are left for the end of the process.
int divadudidiv_main();

// The message loop alone (step 4 of the entry); returns 0 at the quit message.
int run_message_loop();

}  // namespace divadudidiv
