// Kept system threads: a thread that ran one TThread and is handed the next
// must start it as a new thread would, and the bands of run_bands run at
// once, each to its end, before an error comes back.

#include "platform/vcl/thread_park.h"

#include <sched.h>         // sched_getaffinity, sched_setaffinity, sched_getcpu
#include <sys/resource.h>  // getpriority
#include <sys/syscall.h>   // SYS_gettid
#include <unistd.h>

#include <algorithm>  // std::min
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/errors.h"
#include "platform/system/process.h"  // GetCurrentThreadId
#include "platform/vcl/thread.h"
#include "platform/win/win.h"
#include "vcl_test_env.h"

namespace {

class KeptThreads : public VclTest {};

pid_t tid() { return pid_t(::syscall(SYS_gettid)); }

// One run of body on a TThread at the given priority, waited for.
void run_thread(const std::function<void()>& body, TThreadPriority priority = tpNormal) {
  class Once : public TThread {
   public:
    explicit Once(const std::function<void()>& body) : TThread(true), body_(body) {}
    ~Once() override { TerminateAndWaitFor(); }

   protected:
    void Execute() override { body_(); }

   private:
    const std::function<void()>& body_;
  } t(body);
  t.SetPriority(priority);
  t.Start();
  t.WaitFor();
}

TEST_F(KeptThreads, EveryRunStartsAsOnANewThread) {
  pid_t first = 0, second = 0, lowered = 0, after_lowered = 0;
  DWORD error_seen = 1;
  int nice_seen = 99, nice_after = 99;
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  int first_cpu = -1, last = -1;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &all)) {
      if (first_cpu < 0) first_cpu = c;
      last = c;
    }
  // Both runs placed on one processor: a run goes to a thread parked there
  // if there is one (band threads of other tests may be, on others), and the
  // one parked last is the run just finished.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first_cpu, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  run_thread([&] {
    first = tid();
    SetLastError(1234);
  });
  run_thread([&] {
    second = tid();
    error_seen = GetLastError();
  });
  ::sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(second, first) << "the finished run's thread is kept for the next";
  EXPECT_EQ(error_seen, 0u) << "an error set by the previous run";

  // A thread lowered to the lowest priority cannot come back up: the next
  // run at normal priority gets another thread, at the starter's priority.
  const int starter_nice = ::getpriority(PRIO_PROCESS, id_t(tid()));
  run_thread(
      [&] {
        lowered = tid();
        nice_seen = ::getpriority(PRIO_PROCESS, 0);
      },
      tpLowest);
  run_thread([&] {
    after_lowered = tid();
    nice_after = ::getpriority(PRIO_PROCESS, id_t(tid()));
  });
  EXPECT_GT(nice_seen, starter_nice);
  EXPECT_NE(after_lowered, lowered);
  EXPECT_EQ(nice_after, starter_nice);

  // The starter's processors: a run started from a thread held to one
  // processor runs there, wherever its kept thread ran before.
  CPU_ZERO(&one);
  CPU_SET(last, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  int ran_on = -1, allowed = 0;
  run_thread([&] {
    ran_on = ::sched_getcpu();
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ::sched_getaffinity(0, sizeof mine, &mine);
    allowed = CPU_COUNT(&mine);
  });
  ::sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(ran_on, last);
  EXPECT_EQ(allowed, 1);
}

TEST_F(KeptThreads, AThreadWithAMessageQueueIsNotHandedOn) {
  // What was posted to a finished run's thread must not reach the next run.
  DWORD first_id = 0;
  pid_t first = 0, second = 0;
  bool leftover = true;
  run_thread([&] {
    MSG m{};
    PeekMessageA(&m, nullptr, 0, 0,
                 PM_NOREMOVE);  // the thread's queue comes to be
    first_id = GetCurrentThreadId();
    first = tid();
  });
  PostThreadMessageA(first_id, WM_USER + 7, 0,
                     0);  // may fail: the queue may be gone
  run_thread([&] {
    second = tid();
    MSG m{};
    leftover = PeekMessageA(&m, nullptr, WM_USER + 7, WM_USER + 7, PM_REMOVE) != FALSE;
  });
  EXPECT_NE(second, first);
  EXPECT_FALSE(leftover);
}

TEST_F(KeptThreads, BandsRunTogetherAndAnErrorComesBackAfterAll) {
  constexpr int kBands = 6;
  std::mutex m;
  std::condition_variable cv;
  int arrived = 0;
  std::atomic<int> finished{0};
  std::vector<std::thread::id> ran_on(kBands);
  std::vector<std::function<void()>> bands;
  for (int i = 0; i < kBands; ++i)
    bands.emplace_back([&, i] {
      ran_on[std::size_t(i)] = std::this_thread::get_id();
      // Every band waits here for all the others: only bands running at
      // once get past (bounded, so a fault fails instead of hanging).
      {
        std::unique_lock<std::mutex> l(m);
        ++arrived;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(20), [&] { return arrived == kBands; });
      }
      if (i == 3) throw std::runtime_error("band 3");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++finished;
    });
  std::string error;
  try {
    platform::run_bands(bands);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "band 3");
  EXPECT_EQ(arrived, kBands);
  EXPECT_EQ(finished, kBands - 1) << "every other band ended before the error came back";
  EXPECT_EQ(ran_on[0], std::this_thread::get_id()) << "the caller runs the first band";
  for (int i = 1; i < kBands; ++i) EXPECT_NE(ran_on[std::size_t(i)], ran_on[0]);
}

// Each band's processor time comes back in its place: a band that computes
// has had more of it than bands that wait for it to end, whose time is near
// nothing however long they wait (bounded, so a fault fails instead of
// hanging).
TEST_F(KeptThreads, BandsProcessorTimesComeBackBandByBand) {
  std::atomic<std::uint64_t> sink{0};
  std::mutex m;
  std::condition_variable cv;
  bool computed = false;
  std::vector<std::function<void()>> bands;
  for (int i = 0; i < 3; ++i)
    bands.emplace_back([&, i] {
      if (i != 1) {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::seconds(20), [&] { return computed; });
        return;
      }
      std::uint64_t x = 1;
      for (int k = 0; k < 40'000'000; ++k) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      sink += x;
      std::lock_guard<std::mutex> g(m);
      computed = true;
      cv.notify_all();
    });
  std::vector<long long> cpu{42};
  platform::run_bands(bands, &cpu);
  ASSERT_EQ(cpu.size(), 3u);
  EXPECT_GT(cpu[1], 10'000'000) << "40 million steps take more than 10 ms";
  EXPECT_GT(cpu[1], 4 * cpu[0]);
  EXPECT_GT(cpu[1], 4 * cpu[2]);
  EXPECT_GE(cpu[0], 0);
  std::vector<long long> none{7};
  platform::run_bands({}, &none);
  EXPECT_TRUE(none.empty());
}

// A band's thread stays held to its processor while parked, so the next job
// of bands finds it there: each band still runs alone on a processor of its
// own, and a run that is not placed gets the starter's processors back.
// The bands wait for each other before they end, as a job's bands that
// share out work do: a band that had ended already would rightly leave its
// processor to the next band placed.
TEST_F(KeptThreads, BandThreadsKeptOnTheirProcessorsBetweenJobs) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  const int bands = std::min(4, CPU_COUNT(&all));
  if (bands < 2) GTEST_SKIP() << "one processor";
  for (int job = 0; job < 3; ++job) {
    std::vector<int> held(std::size_t(bands), 0), cpu(std::size_t(bands), -1);
    std::mutex m;
    std::condition_variable cv;
    int arrived = 0;
    std::vector<std::function<void()>> work;
    for (int i = 0; i < bands; ++i)
      work.emplace_back([&, i] {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        ::sched_getaffinity(0, sizeof mine, &mine);
        held[std::size_t(i)] = CPU_COUNT(&mine);
        for (int c = 0; c < CPU_SETSIZE; ++c)
          if (CPU_ISSET(c, &mine)) cpu[std::size_t(i)] = c;
        std::unique_lock<std::mutex> l(m);
        if (++arrived == bands) cv.notify_all();
        cv.wait(l, [&] { return arrived == bands; });
      });
    platform::run_bands(work);
    for (int i = 1; i < bands; ++i) {
      EXPECT_EQ(held[std::size_t(i)], 1) << "job " << job << " band " << i;
      for (int j = 1; j < i; ++j) EXPECT_NE(cpu[std::size_t(i)], cpu[std::size_t(j)]) << "job " << job;
    }
  }
  // A run not placed, handed to the band thread parked last.
  int allowed = 0;
  std::mutex m;
  std::condition_variable cv;
  bool ended = false;
  platform::run_on_kept_thread(
      [&] {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        ::sched_getaffinity(0, sizeof mine, &mine);
        allowed = CPU_COUNT(&mine);
      },
      std::nullopt, false,
      [&] {
        std::lock_guard<std::mutex> g(m);
        ended = true;
        cv.notify_all();
      });
  {
    std::unique_lock<std::mutex> l(m);
    ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(20), [&] { return ended; }));
  }
  EXPECT_EQ(allowed, CPU_COUNT(&all));
}

}  // namespace

// Slices of rows: each runs once, whichever worker takes it, in jobs that
// follow each other fast (a worker still starting from the job before
// finds its counter at the end and never calls the next job's function,
// whose captures live on the caller's stack); a slice's error comes back
// once every other slice has ended.
TEST_F(KeptThreads, RowSlicesRunOnceEachAndEndWithTheirLastSlice) {
  for (int job = 0; job < 300; ++job) {
    const int rows = 1 + job % 97, slice = 1 + job % 5, workers = 1 + job % 6;
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(rows));
    platform::run_row_slices(rows, workers, slice, [&](int first, int end) {
      ASSERT_LT(first, end);
      ASSERT_LE(end, rows);
      ASSERT_TRUE(end - first == slice || end == rows);
      for (int r = first; r < end; ++r) ++seen[std::size_t(r)];
    });
    for (int r = 0; r < rows; ++r) ASSERT_EQ(seen[std::size_t(r)].load(), 1) << "job " << job << " row " << r;
  }
  std::atomic<int> ended{0};
  std::string error;
  try {
    platform::run_row_slices(40, 4, 1, [&](int first, int) {
      if (first == 7) throw std::runtime_error("slice 7");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ++ended;
    });
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "slice 7");
  EXPECT_EQ(ended.load(), 39) << "every other slice ended before the error came back";
}
