// Work handed to the user-interface thread by other threads.
//
// Only the UI thread touches windows. A worker that must reach a window
// (a completion handler, a repaint of a progress line) hands a function to
// the UI thread; the UI thread runs these inside GetMessage/PeekMessage and,
// while it is blocked waiting for a worker, inside process_cross_thread_work
// (which never dispatches posted or input messages).
#pragma once

#include <functional>  // std::function

namespace platform {

// True on the UI thread: the thread that registered the first class or
// created the first window (or called init_ui_thread); until one did, the
// main thread, so that workers may queue calls before any window exists.
bool is_ui_thread();

// Marks the calling thread as the UI thread if none is set yet. Registering
// the first class or creating the first window does this implicitly.
void init_ui_thread();

// Runs fn on the UI thread. wait = true blocks the caller until fn has run
// (Synchronize); wait = false queues it and returns at once (Queue). Called on
// the UI thread itself, fn runs at once when wait is true, otherwise it is
// queued. Exceptions thrown by fn are caught and do not cross threads.
void run_on_ui_thread(std::function<void()> fn, bool wait);

// UI thread: runs pending cross-thread sends and queued calls. When none is
// pending, waits up to timeout_ms (negative = no limit) for one to arrive.
// Returns true if anything ran. Never dispatches posted or input messages.
bool process_cross_thread_work(int timeout_ms);

// True once the calling thread has a message queue (it sent, waited for an
// answer, or asked for its messages). A thread kept for later runs must not
// carry one over: what was posted to it would reach the next run.
bool current_thread_has_queue();

}  // namespace platform
