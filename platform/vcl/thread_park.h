#pragma once
// System threads kept between runs, for work that starts and ends together
// many times a second (band workers): TThread runs on them, and so do the
// bands of run_bands.

#include <functional>  // std::function
#include <optional>
#include <vector>

namespace platform {

// Runs job on a kept system thread, or on a new one when none is parked at
// priority `nice` (a getpriority value; none: the calling thread's own, as
// a new thread would begin). With spread, the run is placed on the
// processor, among the calling thread's, that holds the fewest spread runs,
// and stays there until it ends. A run begins with the calling thread's
// processors (or the one chosen), its priority, and no error set. `ended`
// (may be empty) is called on that thread after the run, once the thread
// is back in the park (or about to end): a run started after that finds it
// parked.
void run_on_kept_thread(std::function<void()> job, std::optional<int> nice, bool spread, std::function<void()> ended);

// Runs every band at once and returns when all have ended: the calling
// thread runs the first itself, kept threads the others, each placed on a
// processor of its own as far as the calling thread's processors go; their
// threads are parked again when it returns. An exception a band lets out is
// thrown here once every band has ended (the first one, by band order);
// when no thread can be had for a band, the bands already started are
// waited for and that error is thrown, the others not run.
// With `cpu_ns`, it receives each band's processor time in nanoseconds (the
// time its thread ran it, whatever else the machine ran meanwhile).
void run_bands(const std::vector<std::function<void()>>& bands, std::vector<long long>* cpu_ns = nullptr);

// Runs f(first, end) over rows 0..rows - 1 cut into slices of `slice` rows,
// on `workers` bands of run_bands that take the slices in turn from one
// counter: a worker the system holds back (a processor shared with other
// programs) takes fewer slices instead of the job waiting for its fixed
// share. It returns once every slice has ended, whether or not every
// worker has started (one that starts later finds nothing to do); an
// exception of a slice comes out here then (the first to fail). One worker
// runs every slice on the calling thread, in order.
void run_row_slices(int rows, int workers, int slice, const std::function<void(int, int)>& f);

// Where the calling thread's time in run_bands went, in nanoseconds of wall
// time summed over every run_bands it made: handing the other bands to
// their threads, running its own band, and waiting for the last of the
// others. What a job's wall time holds beyond their sum ran on that thread
// alone (the benchmarks report it as the job's serial part).
struct BandTimes {
  long long handing_ns = 0, own_band_ns = 0, waiting_ns = 0;
};
BandTimes band_times_of_this_thread();

}  // namespace platform
