#pragma once
// The console's progress bar as the commands drive it, written down for the
// scope: "montrée" and "cachée" when it is shown or hidden, and each
// setting as "minimum..maximum @ position". The bar counts as visible while
// shown, as it does with the console open. The hooks that were there are
// put back at the end.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/u_two_trans.h"  // progress_services

class BarreDeLaConsoleTemoin {
 public:
  BarreDeLaConsoleTemoin() : avant_(progress_services) {
    evenements().clear();
    montree() = false;
    progress_services.show_console_bar = [](bool montrer, COLORREF) {
      montree() = montrer;
      evenements().push_back(montrer ? "montrée" : "cachée");
    };
    progress_services.set_console_bar = [](std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
      evenements().push_back(std::to_string(minimum) + ".." + std::to_string(maximum) + " @ " +
                             std::to_string(position));
    };
    progress_services.console_bar_visible = [] { return montree(); };
  }
  ~BarreDeLaConsoleTemoin() {
    progress_services.show_console_bar = avant_.show_console_bar;
    progress_services.set_console_bar = avant_.set_console_bar;
    progress_services.console_bar_visible = avant_.console_bar_visible;
  }
  BarreDeLaConsoleTemoin(const BarreDeLaConsoleTemoin&) = delete;
  BarreDeLaConsoleTemoin& operator=(const BarreDeLaConsoleTemoin&) = delete;

  const std::vector<std::string>& vus() const { return evenements(); }
  bool montree_a_la_fin() const { return montree(); }

 private:
  static std::vector<std::string>& evenements() {
    static std::vector<std::string> v;
    return v;
  }
  static bool& montree() {
    static bool m = false;
    return m;
  }
  ProgressServices avant_;
};
