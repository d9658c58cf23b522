// Gestures: two-finger movements turned into WM_GESTURE messages.

#include "platform/win/gestures.h"

#include <cmath>  // fabs, lround
#include <map>    // live gesture records
#include <mutex>  // handle table

#include "platform/display/display.h"
#include "platform/win/win.h"

namespace {

// State of the one gesture that can be under way, shared through gs(). While active is true and
// kind is 0, the movement has not yet told a zoom from a pan. live holds a record for each handle
// still open.
struct GestureState {
  std::mutex mx;
  std::map<std::uintptr_t, GESTUREINFO> live;
  // Handle values are counted, not pointers: send adds 8 before storing, so the first is
  // 0x6E000008, and a closed value is simply no longer found in live.
  std::uintptr_t next = 0x6E000000u;
  bool forced = false;
  bool active = false;
  DWORD kind = 0;          // GID_ZOOM or GID_PAN once decided
  HWND target = nullptr;
  POINT start_centre;
  double start_distance = 0;
  POINT last_centre;
  double last_distance = 0;
  DWORD instance = 0;
  DWORD sequence = 0;
};

GestureState& gs() {
  static GestureState s;
  return s;
}

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
SHORT clamp16(long v) { return SHORT(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

void send(HWND target, DWORD id, DWORD flags, POINT centre, double distance) {
  GestureState& s = gs();
  GESTUREINFO gi;
  gi.dwFlags = flags;
  gi.dwID = id;
  gi.hwndTarget = target;
  gi.ptsLocation = POINTS{clamp16(centre.x), clamp16(centre.y)};
  std::uintptr_t key;
  {
    std::lock_guard<std::mutex> lock(s.mx);
    gi.dwInstanceID = s.instance;
    gi.dwSequenceID = ++s.sequence;
    gi.ullArguments = std::uint64_t(distance < 0 ? 0 : std::llround(distance));
    key = (s.next += 8);
    s.live.emplace(key, gi);
  }
  HGESTUREINFO h = reinterpret_cast<HGESTUREINFO>(key);
  // Sent with mx released, because a handler that calls GetGestureInfo takes the same
  // non-recursive mutex.
  SendMessageA(target, WM_GESTURE, WPARAM(id), reinterpret_cast<LPARAM>(h));
  // Closed after handling, as the default processing does, if the window did not.
  CloseGestureInfoHandle(h);
}

}  // namespace

BOOL GetGestureInfo(HGESTUREINFO info, GESTUREINFO* out) {
  if (!out || out->cbSize != sizeof(GESTUREINFO)) return FALSE;
  GestureState& s = gs();
  std::lock_guard<std::mutex> lock(s.mx);
  auto it = s.live.find(reinterpret_cast<std::uintptr_t>(info));
  if (it == s.live.end()) return FALSE;
  *out = it->second;
  return TRUE;
}

BOOL CloseGestureInfoHandle(HGESTUREINFO info) {
  GestureState& s = gs();
  std::lock_guard<std::mutex> lock(s.mx);
  // Answers FALSE for a handle already closed, so when the window closes it itself, the second
  // call in send changes nothing.
  return s.live.erase(reinterpret_cast<std::uintptr_t>(info)) ? TRUE : FALSE;
}

namespace platform {

bool gesture_functions_present() {
  GestureState& s = gs();
  {
    std::lock_guard<std::mutex> lock(s.mx);
    if (s.forced) return true;
  }
  return !display::is_headless();
}

void enable_gestures_for_tests(bool on) {
  GestureState& s = gs();
  std::lock_guard<std::mutex> lock(s.mx);
  s.forced = on;
  // A gesture under way is dropped without a GF_END; the next movement starts a new one.
  s.active = false;
}

void feed_two_finger_motion(POINT centre, double distance) {
  if (!gesture_functions_present()) return;
  GestureState& s = gs();
  HWND target;
  DWORD id = 0;
  DWORD flags = 0;
  {
    std::lock_guard<std::mutex> lock(s.mx);
    if (!s.active) {
      s.active = true;
      s.kind = 0;
      s.target = WindowFromPoint(centre);
      s.start_centre = s.last_centre = centre;
      s.start_distance = s.last_distance = distance;
      ++s.instance;
      s.sequence = 0;
      return;  // the kind is decided by the first movement
    }
    target = s.target;
    if (!target) return;
    if (s.kind == 0) {
      // Spreading or pinching by more than a few pixels makes a zoom;
      // anything else moving the centre makes a pan.
      const double spread = std::fabs(distance - s.start_distance);
      const double moved = std::hypot(double(centre.x - s.start_centre.x), double(centre.y - s.start_centre.y));
      // The start values stay put, so slow movement adds up over several calls until it reaches 3
      // pixels.
      if (spread < 3 && moved < 3) return;
      // A tie goes to the zoom: spread 5 with moved 5 zooms, spread 2 with moved 10 pans.
      s.kind = spread >= moved ? GID_ZOOM : GID_PAN;
      flags = GF_BEGIN;
    }
    id = s.kind;
    s.last_centre = centre;
    s.last_distance = distance;
  }
  if (flags == GF_BEGIN) {
    GestureState& st = gs();
    // The deciding movement sends two messages: GF_BEGIN with the start values, then the current
    // ones below, so the window has a base to measure from.
    send(target, id, GF_BEGIN, st.start_centre, st.start_distance);
  }
  send(target, id, 0, centre, distance);
}

void gesture_ended() {
  GestureState& s = gs();
  HWND target;
  DWORD id;
  POINT c;
  double d;
  {
    std::lock_guard<std::mutex> lock(s.mx);
    if (!s.active) return;
    s.active = false;
    // While no kind was decided, no GF_BEGIN went out, so no GF_END is owed.
    if (s.kind == 0 || !s.target) return;
    target = s.target;
    id = s.kind;
    c = s.last_centre;
    d = s.last_distance;
  }
  send(target, id, GF_END, c, d);
}

}  // namespace platform
