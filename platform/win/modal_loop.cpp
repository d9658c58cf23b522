// The modal loop and the scripted answers: see modal_loop.h.

#include "platform/win/modal_loop.h"

#include <cstdio>  // the diagnostic on stderr
#include <deque>
#include <mutex>

#include "platform/display/display.h"
#include "platform/win/cross_thread.h"

namespace platform {
namespace {

// Runs the nested message loop of modal calls and feeds it scripted answers from one process-wide
// queue. Tests append with script_answer; run_modal takes from the front when it has no message or
// cross-thread work left, so answers are used strictly in queue order. Failures and the nesting
// depth live in the same state behind the same mutex. That mutex is not recursive and the
// functions using the state lock it themselves, so call none of them while holding it.
struct AnswerState {
  std::mutex mutex;
  std::deque<ScriptedAnswer> queue;
  std::vector<std::string> failures;
  int depth = 0;
};

// Built on first use, so answers can be queued even from another file's static initializer.
AnswerState& answers() {
  static AnswerState s;
  return s;
}

}  // namespace

const char* answer_kind_name(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::button: return "button";
    case AnswerKind::menu: return "menu";
    case AnswerKind::file: return "file";
    case AnswerKind::colour: return "colour";
    case AnswerKind::font: return "font";
    case AnswerKind::print: return "print";
    case AnswerKind::action: return "action";
  }
  return "?";
}

ScriptedAnswer ScriptedAnswer::button(int control_id) {
  ScriptedAnswer a;
  a.kind = AnswerKind::button;
  a.id = control_id;
  return a;
}

ScriptedAnswer ScriptedAnswer::menu(int command) {
  ScriptedAnswer a;
  a.kind = AnswerKind::menu;
  a.id = command;
  return a;
}

// `id` keeps its default 1, which accepts; cancel() sets 2 in the same field.
ScriptedAnswer ScriptedAnswer::file(std::string paths) {
  ScriptedAnswer a;
  a.kind = AnswerKind::file;
  a.text = std::move(paths);
  return a;
}

ScriptedAnswer ScriptedAnswer::colour_pick(COLORREF rgb) {
  ScriptedAnswer a;
  a.kind = AnswerKind::colour;
  a.colour = rgb;
  return a;
}

ScriptedAnswer ScriptedAnswer::font_pick(FontAnswer font) {
  ScriptedAnswer a;
  a.kind = AnswerKind::font;
  a.font = std::move(font);
  return a;
}

ScriptedAnswer ScriptedAnswer::print(std::string printer) {
  ScriptedAnswer a;
  a.kind = AnswerKind::print;
  a.text = std::move(printer);
  return a;
}

// Not the way to dismiss a menu: there `id` is the command, so use menu(0).
ScriptedAnswer ScriptedAnswer::cancel(AnswerKind kind) {
  ScriptedAnswer a;
  a.kind = kind;
  a.id = 2;  // IDCANCEL
  return a;
}

ScriptedAnswer ScriptedAnswer::run(std::function<void(HWND)> fn) {
  ScriptedAnswer a;
  a.kind = AnswerKind::action;
  a.action = std::move(fn);
  return a;
}

void script_answer(ScriptedAnswer answer) {
  std::lock_guard lk(answers().mutex);
  answers().queue.push_back(std::move(answer));
}

std::optional<ScriptedAnswer> take_scripted_answer(AnswerKind kind) {
  std::lock_guard lk(answers().mutex);
  auto& q = answers().queue;
  // Looks no further than the front. With a menu answer ahead of a button answer, a request for a
  // button gets nothing until the menu answer is taken.
  if (q.empty() || q.front().kind != kind) return std::nullopt;
  ScriptedAnswer a = std::move(q.front());
  q.pop_front();
  return a;
}

std::optional<ScriptedAnswer> take_scripted_action() { return take_scripted_answer(AnswerKind::action); }

std::size_t scripted_answers_pending() {
  std::lock_guard lk(answers().mutex);
  return answers().queue.size();
}

void clear_scripted_answers() {
  std::lock_guard lk(answers().mutex);
  answers().queue.clear();
}

std::vector<std::string> modal_failures() {
  std::lock_guard lk(answers().mutex);
  return answers().failures;
}

void clear_modal_failures() {
  std::lock_guard lk(answers().mutex);
  answers().failures.clear();
}

void report_modal_failure(const std::string& what, const std::string& why) {
  std::string text = what + ": " + why;
  // Printed before the text is moved into the list, and without holding the lock.
  std::fprintf(stderr, "zizire: modal call failed: %s\n", text.c_str());
  std::lock_guard lk(answers().mutex);
  answers().failures.push_back(std::move(text));
}

int modal_depth() {
  std::lock_guard lk(answers().mutex);
  return answers().depth;
}

namespace {

// Why the loop cannot go on without input, for the diagnostic.
std::string missing_answer_text(AnswerKind kind) {
  std::string front;
  {
    std::lock_guard lk(answers().mutex);
    if (!answers().queue.empty()) front = answer_kind_name(answers().queue.front().kind);
  }
  std::string why = std::string("waits for input on the headless back end and no scripted ") +
                    answer_kind_name(kind) + " answer is queued";
  if (!front.empty()) why += " (the next answer is a " + front + " answer)";
  return why;
}

// Tied to scope, so each exit from run_modal, an exception from a callback included, lowers the
// depth again.
struct DepthGuard {
  DepthGuard() {
    std::lock_guard lk(answers().mutex);
    ++answers().depth;
  }
  ~DepthGuard() {
    std::lock_guard lk(answers().mutex);
    --answers().depth;
  }
};

}  // namespace

// A step that did some work restarts the loop, so finished() is asked again first, and messages
// caused by one answer are pumped before the next answer is taken.
ModalEnd run_modal(const ModalLoop& loop, const std::function<bool()>& finished) {
  DepthGuard depth;
  // The owner stays disabled while the modal window lives, so clicks on it
  // go nowhere; it is enabled again only when it was enabled before.
  bool reenable = false;
  // A nested loop with the same owner finds it disabled already and leaves re-enabling to the
  // outer loop.
  if (loop.owner && IsWindow(loop.owner) && IsWindowEnabled(loop.owner)) {
    EnableWindow(loop.owner, FALSE);
    reenable = true;
  }
  const bool headless = display::is_headless();
  const std::string what = loop.what.empty() ? std::string("modal loop") : loop.what;
  ModalEnd end = ModalEnd::finished;
  MSG msg;
  for (;;) {
    if (finished && finished()) break;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // PeekMessageA, unlike GetMessageA, does not signal WM_QUIT by its return value, so it has
      // to be tested for.
      if (msg.message == WM_QUIT) {
        // The outer loop must see the quit request too.
        PostQuitMessage(int(LPARAM(msg.wParam)));
        end = ModalEnd::quit;
        break;
      }
      if (loop.filter && loop.filter(msg)) continue;
      if (run_message_filters(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (process_cross_thread_work(0)) continue;
    // Idle: the next scripted answer, if it is for us.
    if (std::optional<ScriptedAnswer> a = take_scripted_action()) {
      if (a->action) a->action(loop.modal_window);
      continue;
    }
    std::optional<ScriptedAnswer> a = take_scripted_answer(loop.kind);
    // True when a button answer was taken in place of the loop's own kind. In a file loop with
    // button 1 at the front, the take above gives nothing, this one fills `a`, and apply_button
    // gets it.
    const bool as_button = !a && loop.kind != AnswerKind::button && loop.apply_button &&
                           (a = take_scripted_answer(AnswerKind::button));
    if (a) {
      const auto& apply = as_button ? loop.apply_button : loop.apply;
      // Already off the queue: a rejected answer is not put back.
      if (!apply || !apply(*a)) {
        report_modal_failure(what, std::string("the scripted ") + answer_kind_name(a->kind) +
                                       " answer " + std::to_string(a->id) + " does not fit");
        end = ModalEnd::no_answer;
        break;
      }
      continue;
    }
    if (headless) {
      report_modal_failure(what, missing_answer_text(loop.kind));
      end = ModalEnd::no_answer;
      break;
    }
    WaitMessage();
  }
  // The owner may have been destroyed meanwhile, so it is checked again.
  if (reenable && IsWindow(loop.owner)) EnableWindow(loop.owner, TRUE);
  return end;
}

}  // namespace platform
