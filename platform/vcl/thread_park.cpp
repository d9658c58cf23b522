// Kept system threads: a parked thread per finished run, handed the next.

#include "platform/vcl/thread_park.h"

#include <atomic>          // the slices' counter
#include <pthread.h>       // pthread_setaffinity_np
#include <sched.h>         // sched_getaffinity, sched_setaffinity, sched_getcpu
#include <sys/resource.h>  // getpriority
#include <sys/syscall.h>   // SYS_gettid
#include <unistd.h>        // syscall

#include <algorithm>  // std::find
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>  // clock_gettime
#include <exception>
#include <memory>  // the slices' state, shared with late workers
#include <mutex>
#include <thread>

#include "platform/system/errors.h"     // SetLastError: each run starts with no error
#include "platform/win/cross_thread.h"  // current_thread_has_queue

namespace platform {

namespace {

pid_t current_tid() { return pid_t(::syscall(SYS_gettid)); }

int nice_of_thread(pid_t tid) {
  errno = 0;
  const int n = ::getpriority(PRIO_PROCESS, id_t(tid));
  return errno != 0 ? 0 : n;
}

// ---- system threads kept between runs ------------------------------------------
//
// The band workers of a long job start together and end together, several
// times a second while a user paints or drags. A new system thread costs its
// starter tens of microseconds, and left to itself the scheduler may wake
// it on a processor that another worker already holds, where it waits for
// its turn (seen: the last of eight workers starting 2.5 ms after the first,
// then sharing a processor with another while one stood idle). So a thread
// whose run is over waits, parked, for the next one, and a run at normal
// priority is handed to its thread already placed on the allowed processor
// with the fewest of our runs; a thread parked after a placed run stays
// held to its processor, and is handed the next run placed there. A kept
// thread starts every run as a new thread would: with its starter's
// processors (or the one it is placed on) and priority, and no error set. One that cannot be put back as it
// was (a message queue was made for it) ends with its run, as do those
// parked for longer than a minute or beyond the first 64; a thread whose
// priority was lowered is kept for runs at that priority only, since an
// unprivileged thread cannot raise it again.
class ThreadPark {
 public:
  // Runs job on a kept thread at priority `nice`, or on a new one. A run at normal
  // priority or above begins on the allowed processor with the fewest such
  // runs.
  void run(std::function<void()> job, int nice, bool spread, std::function<void()> ended) {
    Start start;
    start.job = std::move(job);
    start.ended = std::move(ended);
    CPU_ZERO(&start.cpus);
    start.has_cpus = ::sched_getaffinity(0, sizeof start.cpus, &start.cpus) == 0;
    const int starter_cpu = ::sched_getcpu();
    std::unique_lock<std::mutex> l(m_);
    if (start.has_cpus && spread) start.cpu = least_busy(start.cpus, starter_cpu);
    // A thread parked on the processor the run is placed on needs no move;
    // otherwise the most recently parked thread: its stack is the warmest.
    auto found = idle_.rend();
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
      if ((*it)->nice != nice) continue;
      if (found == idle_.rend()) found = it;
      if (start.cpu < 0 || (*it)->pinned == start.cpu) {
        found = it;
        break;
      }
    }
    if (found != idle_.rend()) {
      Runner* r = *found;
      idle_.erase(std::next(found).base());
      // Woken where it is to run: left to the system, the wake-up may land
      // on a processor another run holds and wait there for its turn.
      if (start.cpu >= 0 && r->pinned != start.cpu) {
        const cpu_set_t one = only(start.cpu);
        ::sched_setaffinity(r->tid, sizeof one, &one);
        r->pinned = start.cpu;
      }
      r->start = std::move(start);
      r->has_start = true;
      r->cv.notify_one();
      return;
    }
    l.unlock();
    auto* r = new Runner;
    const int cpu = start.cpu;
    r->pinned = cpu;
    r->start = std::move(start);
    r->has_start = true;
    std::thread t([this, r] { loop(r); });
    if (cpu >= 0) {
      const cpu_set_t one = only(cpu);
      pthread_setaffinity_np(t.native_handle(), sizeof one, &one);
    }
    t.detach();
  }

 private:
  struct Start {
    std::function<void()> job;
    std::function<void()> ended;  // after the run, once its thread is parked or ending
    bool has_cpus = false;
    cpu_set_t cpus;
    int cpu = -1;  // where the run begins, -1: where the system puts it
  };

  static cpu_set_t only(int cpu) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return one;
  }

  // Under m_: the allowed processor with the fewest runs, the starter's own
  // last (it is about to wait for them); counted as one more.
  int least_busy(const cpu_set_t& cpus, int starter_cpu) {
    int best = -1;
    for (int c = 0; c < kCpus; ++c) {
      if (!CPU_ISSET(c, &cpus)) continue;
      if (best < 0 || busy_[c] < busy_[best] || (busy_[c] == busy_[best] && best == starter_cpu)) best = c;
    }
    if (best >= 0) ++busy_[best];
    return best;
  }

  struct Runner {
    std::condition_variable cv;
    Start start;
    bool has_start = false;
    int nice = 0;  // the thread's priority while parked; a run is handed the same
    pid_t tid = 0;
    // The processor the thread is held to since its last placed run, -1
    // when it runs where its starter may (under m_). A parked thread keeps
    // it: the next run of a band is placed there again, most of the time,
    // and two system calls a band and a job are saved.
    int pinned = -1;
    bool has_free_cpus = false;  // the processors it had before it was held to one
    cpu_set_t free_cpus;
  };

  void loop(Runner* r) {
    const pid_t tid = current_tid();
    r->tid = tid;
    for (;;) {
      Start start;
      bool unpin = false;
      {
        std::lock_guard<std::mutex> g(m_);
        start = std::move(r->start);
        r->has_start = false;
        if (start.cpu >= 0 && start.has_cpus) r->free_cpus = start.cpus, r->has_free_cpus = true;
        if (start.cpu < 0) {
          unpin = r->pinned >= 0;
          r->pinned = -1;
        }
      }
      // A run placed by us stays on its processor until it ends: the system
      // may otherwise gather the runs of a job on fewer processors than it
      // has idle (seen here: two band workers sharing one processor while
      // another stood idle). Other runs take their starter's processors
      // (a thread held to one since a placed run gets back those it had, if
      // the starter's could not be read).
      if (start.has_cpus && start.cpu < 0)
        ::sched_setaffinity(0, sizeof start.cpus, &start.cpus);
      else if (unpin && r->has_free_cpus)
        ::sched_setaffinity(0, sizeof r->free_cpus, &r->free_cpus);
      SetLastError(0);
      start.job();
      start.job = nullptr;  // what the run held goes now, not at the next run
      std::unique_lock<std::mutex> l(m_);
      if (start.cpu >= 0) --busy_[start.cpu];
      if (current_thread_has_queue() || idle_.size() >= kMostParked) {
        l.unlock();
        if (start.ended) start.ended();
        break;
      }
      r->nice = nice_of_thread(tid);
      idle_.push_back(r);
      // Told once the thread is back in the park: a run started after that
      // (the next job of a dispatcher that waited for this one) finds it.
      l.unlock();
      if (start.ended) start.ended();
      start.ended = nullptr;
      l.lock();
      if (!r->cv.wait_for(l, std::chrono::minutes(1), [r] { return r->has_start; })) {
        idle_.erase(std::find(idle_.begin(), idle_.end(), r));
        break;
      }
    }
    delete r;
  }

  static constexpr std::size_t kMostParked = 64;
  static constexpr int kCpus = 256;
  std::mutex m_;
  int busy_[kCpus] = {};
  std::vector<Runner*> idle_;
};

// Never destroyed: parked threads wait on it until the process ends.
ThreadPark& thread_park() {
  static ThreadPark* park = new ThreadPark;
  return *park;
}

}  // namespace

void run_on_kept_thread(std::function<void()> job, std::optional<int> nice, bool spread, std::function<void()> ended) {
  thread_park().run(std::move(job), nice ? *nice : nice_of_thread(current_tid()), spread, std::move(ended));
}

namespace {
thread_local BandTimes band_times;

long long now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The processor time the calling thread has had, in nanoseconds.
long long thread_cpu_ns() {
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
}  // namespace

BandTimes band_times_of_this_thread() { return band_times; }

void run_bands(const std::vector<std::function<void()>>& bands, std::vector<long long>* cpu_ns) {
  if (cpu_ns) cpu_ns->assign(bands.size(), 0);
  if (bands.empty()) return;
  const std::size_t n = bands.size();
  const long long t0 = now_ns();
  std::vector<std::exception_ptr> errors(n);
  // Each band's processor time, written by its own thread before it counts
  // itself out (read after every band has).
  auto run = [&](std::size_t i) {
    const long long c0 = cpu_ns ? thread_cpu_ns() : 0;
    try {
      bands[i]();
    } catch (...) {
      errors[i] = std::current_exception();
    }
    if (cpu_ns) (*cpu_ns)[i] = thread_cpu_ns() - c0;
  };
  std::mutex m;
  std::condition_variable cv;
  std::size_t running = n - 1;
  auto one_less = [&] {
    std::lock_guard<std::mutex> g(m);
    if (--running == 0) cv.notify_all();
  };
  for (std::size_t i = 1; i < n; ++i) {
    try {
      run_on_kept_thread([&run, i] { run(i); }, std::nullopt, true, one_less);
    } catch (...) {
      // No thread for band i: the bands handed already run on this
      // thread's stack, so they are waited for before the error goes on
      // (the bands not handed, this thread's own among them, do not run).
      std::unique_lock<std::mutex> l(m);
      running -= n - i;
      cv.wait(l, [&] { return running == 0; });
      throw;
    }
  }
  const long long t1 = now_ns();
  run(0);
  const long long t2 = now_ns();
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return running == 0; });
  }
  const long long t3 = now_ns();
  band_times.handing_ns += t1 - t0;
  band_times.own_band_ns += t2 - t1;
  band_times.waiting_ns += t3 - t2;
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

void run_row_slices(int rows, int workers, int slice, const std::function<void(int, int)>& f) {
  if (rows <= 0) return;
  slice = std::max(slice, 1);
  const int slices = (rows + slice - 1) / slice;
  workers = std::clamp(workers, 1, slices);
  if (workers == 1) {
    for (int i = 0; i < slices; ++i) f(i * slice, std::min(rows, (i + 1) * slice));
    return;
  }
  // The job ends when its last slice has, not when its last worker has: on
  // a busy machine a worker may start long after the others took every
  // slice, and the caller waited for it to be given a processor only to
  // find nothing left. A worker that starts late finds the counter past the
  // end and touches nothing but this state, which it shares.
  struct Etat {
    std::atomic<int> next{0};
    int done = 0;  // under m
    std::mutex m;
    std::condition_variable cv;
    std::exception_ptr error;  // the first slice's that failed, under m
  };
  auto etat = std::make_shared<Etat>();
  const std::function<void(int, int)>* job = &f;
  // Runs slices while there are any; f is only called for a slice taken
  // before the caller saw every slice done, so never once it has returned.
  auto work = [etat, slices, slice, rows, job] {
    for (int i = etat->next++; i < slices; i = etat->next++) {
      std::exception_ptr e;
      try {
        (*job)(i * slice, std::min(rows, (i + 1) * slice));
      } catch (...) {
        e = std::current_exception();
      }
      std::lock_guard<std::mutex> g(etat->m);
      if (e && !etat->error) etat->error = e;
      if (++etat->done == slices) etat->cv.notify_all();
    }
  };
  const long long t0 = now_ns();
  try {
    for (int w = 1; w < workers; ++w) run_on_kept_thread(work, std::nullopt, true, nullptr);
  } catch (const std::exception&) {
    // No thread could be had for another worker: the calling thread and
    // the workers already handed theirs take every slice between them.
  }
  const long long t1 = now_ns();
  work();
  const long long t2 = now_ns();
  std::exception_ptr error;
  {
    std::unique_lock<std::mutex> l(etat->m);
    etat->cv.wait(l, [&] { return etat->done == slices; });
    error = etat->error;
  }
  const long long t3 = now_ns();
  band_times.handing_ns += t1 - t0;
  band_times.own_band_ns += t2 - t1;
  band_times.waiting_ns += t3 - t2;
  if (error) std::rethrow_exception(error);
}

}  // namespace platform
