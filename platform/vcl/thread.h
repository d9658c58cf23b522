#pragma once
// TThread: a worker thread object.
//
// Starting. In C++ a base constructor runs before the derived part of the
// object exists, so the thread can never start inside TThread's constructor:
//  - TThread(true) creates it suspended; set its fields and handlers, then
//    call Start(). This is the pattern for code that needs a precise start.
//  - TThread(false) asks for a start "at construction": the start is queued
//    to the user-interface thread and happens at its next turn of
//    cross-thread work (message loop, ProcessMessages, WaitFor of any thread,
//    CheckSynchronize), by which time the whole constructor chain has run
//    and the creator has attached OnTerminate. An explicit Start() or a
//    WaitFor on this thread starts it at once.
//
// Ending. Execute runs on the new thread; an exception it lets out is caught
// and kept (FatalException): no exception crosses a thread. Then DoTerminate
// runs on the worker; by default it queues OnTerminate to the UI thread
// without waiting. The thread is finished once OnTerminate has returned
// (or at once without a handler); with FreeOnTerminate the object then
// deletes itself (on the UI thread when a handler ran, else on the worker).
//
// WaitFor on the UI thread keeps running queued calls (OnTerminate handlers,
// Synchronize, Queue) and messages sent by other threads while it waits,
// and never dispatches posted or input messages.
//
// Destroying. C++ destroys the derived part of the object before TThread's
// own destructor runs, so a thread whose Execute may still be running when
// it is deleted must be stopped first: by the owner (Terminate, WaitFor,
// then delete) or by the derived class's destructor calling
// TerminateAndWaitFor(). TThread's destructor does the same as a last
// safety net for the system thread; a thread that never started simply goes.

#include <cstdint>     // int32_t
#include <exception>   // exception_ptr
#include <functional>  // handlers
#include <memory>      // shared state with the running thread

#include "platform/base/types.h"
#include "platform/vcl/classes.h"

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

using TThreadMethod = std::function<void()>;
using TThreadNotifyEvent = std::function<void(TThread* sender)>;

class TThread : public TObject {
 public:
  explicit TThread(bool create_suspended);
  ~TThread() override;

  // Starts a thread created suspended (or whose start is still queued).
  // EThread when it already runs or ran.
  void Start();
  void Resume() { Start(); }
  // Asks the thread to stop: Execute should watch Terminated().
  void Terminate();
  // Blocks until the thread has finished (OnTerminate included) and returns
  // ReturnValue. EThread when the thread was created suspended and never
  // started, or when a thread waits for itself.
  std::int32_t WaitFor();
  // Terminate, then WaitFor when the thread was started and has not ended;
  // for derived destructors (see the note on destroying above).
  void TerminateAndWaitFor();

  // Runs `method` on the UI thread and waits for it; at once on the UI
  // thread itself. An exception of the method is raised again in the caller.
  void Synchronize(const TThreadMethod& method);
  static void Synchronize(TThread* thread, const TThreadMethod& method);
  // Queues `method` to the UI thread without waiting; at once on the UI thread.
  void Queue(const TThreadMethod& method);
  static void Queue(TThread* thread, const TThreadMethod& method);

  bool Terminated() const;
  bool Started() const;
  bool Suspended() const { return !Started(); }
  // True once Execute has returned (OnTerminate may still be pending).
  bool Finished() const;
  bool FreeOnTerminate() const;
  void SetFreeOnTerminate(bool on);
  TThreadNotifyEvent OnTerminate() const;
  void SetOnTerminate(TThreadNotifyEvent handler);
  TThreadPriority Priority() const;
  // tpIdle is nice 19; tpLowest .. tpTimeCritical add 10, 5, 0, -5, -10, -15
  // to the process's own nice (within -20 .. 19); a value the system refuses (raising without the right) is
  // kept as asked and otherwise ignored.
  void SetPriority(TThreadPriority priority);
  std::int32_t ReturnValue() const;
  void SetReturnValue(std::int32_t value);
  DWORD ThreadID() const;  // the system thread id, 0 before the start
  HANDLE Handle() const;   // waitable with WaitForSingleObject until destruction
  std::exception_ptr FatalException() const;

 protected:
  virtual void Execute() = 0;
  // Runs on the worker after Execute; queues OnTerminate to the UI thread.
  virtual void DoTerminate();

 private:
  struct State;
  static void thread_main(std::shared_ptr<State> st);
  static void run_terminate_handler(const std::shared_ptr<State>& st);
  static void finish(const std::shared_ptr<State>& st);
  void start_locked();
  std::shared_ptr<State> state_;
};

// UI thread: runs the queued Synchronize/Queue calls and completion handlers
// (waiting up to timeout_ms for one to arrive); true if any ran.
bool CheckSynchronize(int timeout_ms = 0);
