#pragma once
// Forward declarations of the window classes, for headers that only pass
// pointers to them. (The colour picker's own small window layer uses the
// same class names inside namespace divadudidiv.)

class TWinbase;
class Twindow;
class TRect_Window;
