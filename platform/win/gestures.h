#pragma once
// Touch gestures (WM_GESTURE) and the pieces of them the program reads.
//
// Two-finger movements become gestures: a change of the distance between the
// fingers is a zoom (GID_ZOOM, ullArguments = the distance in pixels), a move
// of their centre a pan (GID_PAN, ullArguments = the distance too); the
// first message of a gesture carries GF_BEGIN, the last GF_END. The window
// under the fingers' centre receives WM_GESTURE (wParam: the gesture id,
// lParam: an HGESTUREINFO valid while the message is handled).
//
// X buttons (WM_XBUTTONDOWN with MK_XBUTTON1/2) come from the window
// manager's input code.

#include <cstdint>  // uint64_t

#include "platform/base/types.h"

struct HGESTUREINFO__;
using HGESTUREINFO = HGESTUREINFO__*;

constexpr DWORD GID_BEGIN = 1;
constexpr DWORD GID_END = 2;
constexpr DWORD GID_ZOOM = 3;
constexpr DWORD GID_PAN = 4;
constexpr DWORD GID_ROTATE = 5;
constexpr DWORD GID_TWOFINGERTAP = 6;
constexpr DWORD GID_PRESSANDTAP = 7;
constexpr DWORD GF_BEGIN = 1;
constexpr DWORD GF_INERTIA = 2;
constexpr DWORD GF_END = 4;

struct POINTS {
  SHORT x = 0;
  SHORT y = 0;
};

// cbSize must be sizeof(GESTUREINFO) (48 bytes on 32-bit Windows; the
// handle field makes it larger here).
struct GESTUREINFO {
  UINT cbSize = sizeof(GESTUREINFO);
  DWORD dwFlags = 0;
  DWORD dwID = 0;
  HWND hwndTarget = nullptr;
  POINTS ptsLocation;  // screen coordinates of the fingers' centre
  DWORD dwInstanceID = 0;
  DWORD dwSequenceID = 0;
  std::uint64_t ullArguments = 0;
  UINT cbExtraArgs = 0;
};

BOOL GetGestureInfo(HGESTUREINFO info, GESTUREINFO* out);  // FALSE for a stale handle or a wrong cbSize
BOOL CloseGestureInfoHandle(HGESTUREINFO info);

namespace platform {

// Whether the gesture functions exist ("bound at start when the system has
// them"): true on a desktop back end, false headless unless a test enabled them.
bool gesture_functions_present();
void enable_gestures_for_tests(bool on);

// What a back end reports of a two-finger movement: the fingers' centre in
// screen pixels and their distance in pixels. The first call starts a
// gesture; gesture_ended closes it.
void feed_two_finger_motion(POINT screen_centre, double distance);
void gesture_ended();

}  // namespace platform
