#pragma once
// The about box ("À Propos...", command 999 of the drawing window): the
// program's memory report and command line, with the rainbow question mark
// at its top right.

#include <string>

#include "framework/wbase.h"  // Twindow

class TBoite_a_propos : public Twindow {
 public:
  explicit TBoite_a_propos(TWinbase* owner);
  ~TBoite_a_propos() override;
  std::string GetClassName() override;  // "Zizire_a_propos"
  DWORD Getstyle() override;            // pop-up, caption, system menu
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMKeyDown(TMessage& msg) override;  // Escape and Enter close it
  void wmclose(TMessage& msg) override;
  static constexpr std::int32_t kLargeur = 620, kHauteur = 300;
};

// The open box, nil when closed.
extern TBoite_a_propos* Boite_a_propos;

// Installs command 999 among the drawing window's commands (once).
void Installer_la_boite_a_propos();
