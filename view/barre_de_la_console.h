#pragma once
// The property console's progress bar for a command that walks the drawing
// (pictures written back, a print, the companion hand-over): shown at its
// minimum (0, or 1 for a count of elements from one) of the command's length for
// as long as the object lives, moved as the command goes, hidden however
// the command ends. The bar is the console's: while the console is hidden
// it shows nowhere, and without a console nothing is done.

#include <cstdint>  // int32_t

class Barre_de_la_console {
 public:
  explicit Barre_de_la_console(std::int32_t maximum, std::int32_t minimum = 0);
  ~Barre_de_la_console();
  Barre_de_la_console(const Barre_de_la_console&) = delete;
  Barre_de_la_console& operator=(const Barre_de_la_console&) = delete;
  void avancer(std::int32_t position);

 private:
  std::int32_t maximum_;
  std::int32_t minimum_;
};
