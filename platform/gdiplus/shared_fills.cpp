// Fills shared by the bands of one paint. A paint in bands gives each
// band the elements whose frame reaches its rows, so an element crossing
// a band's edge was stroked and filled once per band it crosses: with
// bands about the height of the shapes, half the shapes twice. Here the
// first band to reach such a fill works its coverage out once, over the
// whole fill, and every band it reaches blends its own rows of it.
//
// A fill is shared when its box (grown by a pixel) reaches the rows of two
// bands or more, a stroke when its path's rows grown by the pen's reach
// do: every band answers that the same way, so every band a shared fill
// reaches looks it up and none keeps an entry waiting for a band that
// went its own way. The table is cut in shards by the key's hash, each
// with its lock, so that eight bands looking up every crossing fill
// seldom meet. An entry is made when a band first looks its key up (the
// band then makes the coverage; one that looks it up meanwhile fills its
// own rows itself rather than sleep until it is made: the bands walk the
// shapes in the same order at about the same pace, and a sixth of the
// looks of a 100,000-shape paint waited so), published with the number of
// bands whose rows its box reaches, less those that went their own way,
// and emptied when the last of them has blended it; what is left
// of it then is a tombstone, so that the same fill met again (the same
// path drawn twice, or a band whose frame test took an element whose
// pixels are not in its rows) is filled by that band itself. The
// coverages kept at once stay under a budget; past it, the crossing fills
// are filled band by band.

#include <algorithm>
#include <atomic>
#include <functional>  // hash
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus::detail {

namespace {

constexpr std::size_t kShards = 64;
constexpr std::size_t kSharedBudget = std::size_t(64) << 20;

enum class State : unsigned char { making, made, gone };

struct Shard;

struct Entry {
  Shard* shard = nullptr;
  State state = State::making;
  std::string key;  // while making or made
  CoverageA8 coverage;
  int uses_left = 0;
  std::size_t bytes = 0;
  // The bands done with it: each blended it, or filled its own rows itself
  // while it was being made. A band counts once, so that the same path
  // drawn twice in a band cannot empty it under a band still to blend it.
  // A band of the paint's borders is a bit (no memory of its own: a list
  // made by one band and freed by another took the first one's heap lock
  // in every band that emptied an entry); rows that are no band of the
  // borders are listed.
  static constexpr int kBits = 256;
  std::uint64_t counted_bands[kBits / 64] = {};
  std::vector<std::pair<int, int>> counted_rows;
  bool counts(int band, int top, int bottom) const {
    if (band >= 0 && band < kBits) return (counted_bands[band / 64] >> (band % 64) & 1) != 0;
    return std::find(counted_rows.begin(), counted_rows.end(), std::pair{top, bottom}) != counted_rows.end();
  }
  void count(int band, int top, int bottom) {
    if (band >= 0 && band < kBits)
      counted_bands[band / 64] |= std::uint64_t(1) << (band % 64);
    else
      counted_rows.emplace_back(top, bottom);
  }
};

struct Shard {
  std::mutex m;
  std::unordered_multimap<std::size_t, Entry> entries;
};

}  // namespace

struct SharedFillsData {
  std::vector<INT> borders;
  Shard shards[kShards];
  // The memory of emptied entries, for the next ones: some 55,000
  // coverages and keys a paint of 100,000 shapes, a few hundred at once,
  // made and freed on different threads, cost their allocations and the
  // page faults of the heaps growing and shrinking. One pool a band (and
  // one for rows that are no band): a band empties into its own and makes
  // from its own, so that the bands no longer meet at one lock for every
  // crossing fill.
  struct Pool {
    std::mutex m;
    std::vector<std::string> keys;
    std::vector<std::vector<std::uint8_t>> levels;
  };
  std::vector<std::unique_ptr<Pool>> pools;  // borders.size() pools: the last for the other rows
  std::atomic<std::size_t> bytes{0};
  std::atomic<std::size_t> made{0}, reused{0};

  Shard& shard_of(std::size_t hash) { return shards[(hash >> 7) % kShards]; }
  Pool& pool_of(int band) {
    return *pools[band >= 0 && std::size_t(band) + 1 < pools.size() ? std::size_t(band) : pools.size() - 1];
  }
};

namespace {

// The band of the borders whose rows are [top, bottom), -1 for none.
int band_of(const std::vector<INT>& borders, int top, int bottom) {
  auto it = std::lower_bound(borders.begin(), borders.end(), top);
  for (; it != borders.end() && *it == top; ++it)
    if (it + 1 != borders.end() && *(it + 1) == bottom) return int(it - borders.begin());
  return -1;
}

}  // namespace

int shared_bands_reached(const SharedFillsData& t, int top, int bottom) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < t.borders.size(); ++i)
    if (std::max<int>(t.borders[i], top) < std::min<int>(t.borders[i + 1], bottom)) ++n;
  return n;
}

SharedLook shared_find(SharedFillsData& t, std::string_view key, int top, int bottom) {
  SharedLook l;
  const int band = band_of(t.borders, top, bottom);
  const std::size_t h = std::hash<std::string_view>{}(key);
  Shard& s = t.shard_of(h);
  std::unique_lock<std::mutex> lock(s.m);
  auto [first, last] = s.entries.equal_range(h);
  for (auto it = first; it != last; ++it) {
    Entry& e = it->second;
    // A tombstone (its key dropped with its coverage): the fill was shared
    // already, or refused; the band fills it itself. (Another fill under
    // the same 64-bit hash is filled by the band itself too.)
    if (e.state == State::gone) return l;
    if (e.key != key) continue;
    if (e.counts(band, top, bottom)) return l;
    if (e.state == State::making) {
      e.count(band, top, bottom);
      return l;
    }
    l.table_ = &t;
    l.entry_ = &e;
    l.what_ = SharedLook::What::use;
    l.band_ = band;
    // The last band it reaches empties it once done with it, maybe while
    // a band it does not reach still holds this look.
    l.box_ = e.coverage.box;
    t.reused.fetch_add(1, std::memory_order_relaxed);
    return l;
  }
  // Met for the first time: this band makes it, unless the coverages kept
  // already fill the budget.
  if (t.bytes.load(std::memory_order_relaxed) >= kSharedBudget) return l;
  Entry& e = s.entries.emplace(h, Entry{})->second;
  e.shard = &s;
  {
    SharedFillsData::Pool& pool = t.pool_of(band);
    std::lock_guard<std::mutex> p(pool.m);
    if (!pool.keys.empty()) {
      e.key = std::move(pool.keys.back());
      pool.keys.pop_back();
    }
  }
  e.key.assign(key);
  l.table_ = &t;
  l.entry_ = &e;
  l.what_ = SharedLook::What::make;
  l.band_ = band;
  return l;
}

SharedLook::SharedLook(SharedLook&& o) noexcept
    : table_(o.table_), entry_(o.entry_), what_(o.what_), band_(o.band_), box_(o.box_) {
  o.table_ = nullptr, o.entry_ = nullptr, o.what_ = What::own;
}

SharedLook::~SharedLook() {
  if (what_ == What::make) refused();
}

const CoverageA8* SharedLook::coverage() const {
  return what_ == What::use ? &static_cast<Entry*>(entry_)->coverage : nullptr;
}

namespace {

constexpr std::size_t kPooled = 1024;

// An entry's memory given back, into the pool of the band that empties it
// (`band`, -1: rows that are no band): what is left is a tombstone under
// its hash.
void empty_entry(SharedFillsData& t, Entry& e, int band) {
  {
    SharedFillsData::Pool& pool = t.pool_of(band);
    std::lock_guard<std::mutex> p(pool.m);
    if (pool.keys.size() < kPooled && e.key.capacity() > 0) pool.keys.push_back(std::move(e.key));
    if (pool.levels.size() < kPooled && e.coverage.levels.capacity() > 0)
      pool.levels.push_back(std::move(e.coverage.levels));
  }
  std::string().swap(e.key);
  e.coverage = CoverageA8{};
  std::vector<std::pair<int, int>>().swap(e.counted_rows);
  t.bytes.fetch_sub(e.bytes, std::memory_order_relaxed);
  e.bytes = 0;
  e.state = State::gone;
}

}  // namespace

void SharedLook::made(CoverageA8&& c) {
  if (what_ != What::make) return;
  auto& t = *table_;
  auto& e = *static_cast<Entry*>(entry_);
  box_ = c.box;
  int uses = shared_bands_reached(t, c.box.top, c.box.bottom);
  Shard& s = *e.shard;
  {
    std::lock_guard<std::mutex> lock(s.m);
    const auto reaches = [&](int top, int bottom) { return std::max<int>(top, box_.top) < std::min<int>(bottom, box_.bottom); };
    for (int w = 0; w < Entry::kBits / 64; ++w)
      for (std::uint64_t m = e.counted_bands[w]; m != 0; m &= m - 1) {
        const std::size_t i = std::size_t(w * 64 + __builtin_ctzll(m));
        if (i + 1 < t.borders.size() && reaches(t.borders[i], t.borders[i + 1])) --uses;
      }
    for (const auto& [top, bottom] : e.counted_rows)
      if (reaches(top, bottom)) --uses;
    e.coverage = std::move(c);
    e.bytes = e.key.size() + e.coverage.bytes();
    e.uses_left = uses;
    e.state = State::made;
    t.bytes.fetch_add(e.bytes, std::memory_order_relaxed);
    if (uses <= 0) empty_entry(t, e, band_);
  }
  t.made.fetch_add(1, std::memory_order_relaxed);
  what_ = uses <= 0 ? What::own : What::use;
  if (uses <= 0) table_ = nullptr, entry_ = nullptr;
}

void SharedLook::refused() {
  if (what_ != What::make) return;
  auto& t = *table_;
  auto& e = *static_cast<Entry*>(entry_);
  Shard& s = *e.shard;
  {
    std::lock_guard<std::mutex> lock(s.m);
    empty_entry(t, e, band_);
  }
  what_ = What::own;
  table_ = nullptr, entry_ = nullptr;
}

void SharedLook::used(int top, int bottom) {
  if (what_ != What::use) return;
  auto& t = *table_;
  auto& e = *static_cast<Entry*>(entry_);
  Shard& s = *e.shard;
  {
    std::lock_guard<std::mutex> lock(s.m);
    const bool reached = std::max<int>(top, box_.top) < std::min<int>(bottom, box_.bottom);
    if (e.state == State::made && reached) {
      e.count(band_, top, bottom);
      if (--e.uses_left <= 0) empty_entry(t, e, band_);
    }
  }
  what_ = What::own;
  table_ = nullptr, entry_ = nullptr;
}

std::vector<std::uint8_t> shared_levels(SharedFillsData& t, int top, int bottom, std::size_t bytes) {
  SharedFillsData::Pool& pool = t.pool_of(band_of(t.borders, top, bottom));
  std::lock_guard<std::mutex> p(pool.m);
  // Only memory that holds them: a smaller one, grown, was freed by this
  // band into the heap of the band that made it, under that heap's lock
  // (a twentieth of the bands' waits at load 20). A few of the last
  // emptied are looked at; else the levels get fresh memory.
  constexpr std::size_t kLooked = 8;
  for (std::size_t k = 0; k < kLooked && k < pool.levels.size(); ++k) {
    auto it = pool.levels.end() - 1 - std::ptrdiff_t(k);
    if (it->capacity() < bytes) continue;
    std::vector<std::uint8_t> v = std::move(*it);
    pool.levels.erase(it);
    return v;
  }
  return {};
}

}  // namespace Gdiplus::detail

namespace Gdiplus {

SharedFills::SharedFills(std::vector<INT> borders) : d_(std::make_unique<detail::SharedFillsData>()) {
  d_->borders = std::move(borders);
  d_->pools.resize(std::max<std::size_t>(d_->borders.size(), 1));
  for (auto& p : d_->pools) p = std::make_unique<detail::SharedFillsData::Pool>();
}

SharedFills::~SharedFills() = default;

std::size_t SharedFills::Made() const { return d_->made.load(); }
std::size_t SharedFills::Reused() const { return d_->reused.load(); }

}  // namespace Gdiplus
