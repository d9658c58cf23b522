#pragma once
// Shared set-up of the shell tests: the headless window manager, a settings
// store and WIN.INI of each test's own (SettingsSandbox), a window class
// whose messages a test may answer, and the shell's globals put back to
// their start values after each test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/settings_sandbox.h"
#include "foundation/trec_pref.h"
#include "platform/win/test_api.h"
#include "model/font_ob2.h"        // elementlist
#include "model/tforme_dessin.h"   // Tforme_dessin
#include "platform/win/win.h"
#include "shell/app_zizire.h"

namespace shelltest {

// Answers a message (returns true and sets result) or leaves it to DefWindowProcA.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
extern Handler g_handler;

constexpr const char* kClasse = "ShellTestWindow";

class ShellTest : public SettingsSandbox {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A visible top-level window of the test class at screen coordinates.
  static HWND fenetre(int x, int y, int w, int h);
  // A visible child window of the test class.
  static HWND enfant(HWND parent, int x, int y, int w, int h);
};

// The program as it starts: the dialogs install their commands, the
// application object, then the main window (whose panels install theirs),
// all before any menu or key acts. The windows go before the application
// object at the end, as at the program's end, and the preferences come back.
class ProgrammeTest : public ShellTest {
 protected:
  void demarrer();
  void TearDown() override;
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
};

// Puts the shell's globals back to their start values.
void remettre_les_globales();

// A filled rectangle path: origin (x, y), nodes relative to it, black pen;
// a kind of element both native forms write and read back.
inline Tforme_dessin* rectangle_plein(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, COLORREF fond) {
  auto* f = new Tforme_dessin(x, y);
  auto* chemin = static_cast<elementlist*>(f->elements.get());
  if (chemin->count() == 0) chemin->add_point_zero();
  chemin->add_ligne(0, 0);
  chemin->add_ligne(w, 0);
  chemin->add_ligne(w, h);
  chemin->add_ligne(0, h);
  chemin->add_poly();
  f->couleur_pinceau = 0;
  f->epaisseur = f->epaisseur_went = 1;
  f->transparent = 255;  // opaque
  f->brush1.lbColor = fond;
  f->calcul();
  return f;
}

}  // namespace shelltest
