#pragma once
// A tiny windowed program for the smoke test: one window painted with GDI
// (a red rectangle); a click turns the rectangle blue. On the SDL2 back end
// it checks screenshots of the X display, on the headless back end the
// window's composed pixels.

#include <string>  // the folder for screenshots

namespace smoke {

// Runs the program to its end; returns the number of failed checks (0: all good).
int run_program(bool real_display, const std::string& folder);

}  // namespace smoke
