#pragma once
// Accelerator tables: keys that become commands before TranslateMessage.
//
// Tables by name come from accelerators/<name>.txt beside the executable,
// one accelerator a line:
//     <key> <command> [VIRTKEY] [CONTROL] [SHIFT] [ALT] [NOINVERT]
// <key> is a virtual-key name (F1 ... F24, A ... Z, 0 ... 9, DELETE, INSERT,
// HOME, END, PRIOR, NEXT, LEFT, RIGHT, UP, DOWN, RETURN, ESCAPE, SPACE, TAB,
// BACK, ADD, SUBTRACT, MULTIPLY, DIVIDE, NUMPAD0 ... NUMPAD9, with or
// without "VK_"), a number (0x2E), or a character in double quotes ("a",
// "^C" for Ctrl+C) matched against the typed character. A key name implies
// VIRTKEY. <command> is a decimal or 0x number below 65536. Blank lines and
// lines starting with '#' or ';' are comments. A bad line fails the whole
// table (LoadAcceleratorsA answers 0; parse_accelerators tells the line).

#include <string>  // table texts, errors
#include <vector>  // parsed tables

#include "platform/win/win.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;  // a VK_ code with FVIRTKEY, else a character code (Windows-1252)
  WORD cmd = 0;
};

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);  // 0 for count <= 0
BOOL DestroyAcceleratorTable(HACCEL table);
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);  // shared per name: never destroy it
int CopyAcceleratorTableA(HACCEL table, ACCEL* out, int count);  // out 0: the entry count
// A WM_KEYDOWN/WM_SYSKEYDOWN (FVIRTKEY entries, modifiers as GetKeyState
// reports them) or WM_CHAR/WM_SYSCHAR (character entries) that matches sends
// WM_COMMAND (MAKEWPARAM(cmd, 1), 0) to hwnd and answers 1; else 0.
int TranslateAcceleratorA(HWND hwnd, HACCEL table, MSG* msg);

inline HACCEL CreateAcceleratorTable(const ACCEL* e, int n) { return CreateAcceleratorTableA(e, n); }
inline HACCEL LoadAccelerators(HINSTANCE i, LPCSTR n) { return LoadAcceleratorsA(i, n); }
inline int TranslateAccelerator(HWND h, HACCEL t, MSG* m) { return TranslateAcceleratorA(h, t, m); }

namespace platform {

// Parses a table text in the format above; false with "line N: why" in error.
bool parse_accelerators(const std::string& text, std::vector<ACCEL>& out, std::string* error);

}  // namespace platform
