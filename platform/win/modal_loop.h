#pragma once
// The one modal loop of the platform and its scripted answers.
//
// Every modal call (DialogBoxParamA, MessageBoxA, TrackPopupMenu, the common
// dialogs) runs `run_modal`: a nested loop that disables the owner, pumps
// messages until the call says it is finished, and gives a WM_QUIT back to
// the outer loop.
//
// Headless tests cannot click through a modal window that blocks them, so
// they queue scripted answers before the call. When the loop has nothing
// left to dispatch it takes the next answer: an `action` runs against the
// modal window (typing, clicks, messages), an answer of the loop's kind is
// applied by the modal call itself (a button press, a menu command, a file
// name...). With nothing left to do and no fitting answer on the headless
// back end, the loop does not wait for input that will never come: it prints
// a diagnostic on stderr, records it, and the modal call returns its failure
// value. On a real display the loop waits for the user; queued answers are
// still applied there (the screenshot test drives dialogs with them).

#include <cstddef>     // size_t
#include <functional>  // actions, conditions
#include <optional>    // take_scripted_answer
#include <string>      // file names, font faces, diagnostics
#include <vector>      // recorded failures

#include "platform/win/hooks.h"  // MessageFilter
#include "platform/win/win.h"

namespace platform {

enum class AnswerKind {
  button,  // dialogs and message boxes: the button pressed (its control id)
  menu,    // pop-up menus: the command chosen, 0 for a dismissed menu
  file,    // open and save dialogs
  colour,  // the colour dialog
  font,    // the font dialog
  print,   // print and page set-up dialogs
  action,  // any modal loop: a test function run against the modal window
};
const char* answer_kind_name(AnswerKind kind);  // "button", "menu"...

// The font dialog's answer: what the user picked.
struct FontAnswer {
  std::string face = "Arial";
  int point_size_tenths = 100;  // 10 pt
  int weight = 400;             // FW_NORMAL; 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  COLORREF colour = 0;  // effects colour
};

struct ScriptedAnswer {
  AnswerKind kind = AnswerKind::button;
  // button: the control id pressed (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7 or
  // any button of the dialog); menu: the command (0: dismissed);
  // file/colour/font/print: IDOK accepts the answer, IDCANCEL cancels.
  int id = 1;
  // file: full path names; several (multi-select) are separated by '\n'
  // and must share one folder. print: the printer name ("" = default).
  std::string text;
  COLORREF colour = 0;  // colour answers
  FontAnswer font;      // font answers
  std::function<void(HWND modal_window)> action;  // action answers

  static ScriptedAnswer button(int control_id);
  static ScriptedAnswer menu(int command);
  static ScriptedAnswer file(std::string paths);
  static ScriptedAnswer colour_pick(COLORREF rgb);
  static ScriptedAnswer font_pick(FontAnswer font);
  static ScriptedAnswer print(std::string printer = {});
  static ScriptedAnswer cancel(AnswerKind kind);  // a file/colour/font/print dialog closed by Cancel
  static ScriptedAnswer run(std::function<void(HWND modal_window)> fn);
};

// Appends an answer to the queue of the calling process (answers are taken
// in the order they were queued).
void script_answer(ScriptedAnswer answer);
// Takes the front answer when it is of `kind`; nothing otherwise (an answer
// of another kind stays for the call it was meant for).
std::optional<ScriptedAnswer> take_scripted_answer(AnswerKind kind);
// Takes the front answer when it is an action.
std::optional<ScriptedAnswer> take_scripted_action();
std::size_t scripted_answers_pending();
void clear_scripted_answers();

// Failures of modal calls left without an answer, in order (the diagnostic
// texts also printed on stderr). Tests check them and clear them.
std::vector<std::string> modal_failures();
void clear_modal_failures();
// Prints and records a failure: "<what>: <why>".
void report_modal_failure(const std::string& what, const std::string& why);

// How a modal loop ended.
enum class ModalEnd {
  finished,   // finished() answered true
  quit,       // WM_QUIT arrived (posted again for the outer loop)
  no_answer,  // headless, idle, and no scripted answer fitted: the call fails
};

struct ModalLoop {
  HWND modal_window = nullptr;  // given to actions; may be null
  HWND owner = nullptr;         // disabled during the loop, enabled again after (when it was enabled)
  AnswerKind kind = AnswerKind::button;  // the answers this loop applies
  // Applies an answer of `kind`; answers false when it does not fit (an
  // unknown button id...), which is reported and ends the loop as no_answer.
  std::function<bool(const ScriptedAnswer& answer)> apply;
  // Dialogs whose answers are of another kind still take button answers
  // (an OK press after actions): set, it applies them.
  std::function<bool(const ScriptedAnswer& answer)> apply_button;
  MessageFilter filter;  // sees each message first (dialog keys, menu keys)
  std::string what;      // names the call in diagnostics: "MessageBoxA \"Zorid-Rozo\""
};

// Runs the loop until finished() answers true. The owner is re-enabled
// before returning whatever the ending.
ModalEnd run_modal(const ModalLoop& loop, const std::function<bool()>& finished);

// Depth of nested modal loops now running (0: none).
int modal_depth();

}  // namespace platform
