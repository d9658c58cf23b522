// A frame disabled under the dialog it owns, on a real X server where a
// window manager starts after the windows were made and the user then
// clicks the frame: the desktop hands the frame its keyboard, the frame
// must stay inactive and the dialog take the activation back, once. When
// the frame took it, it raised its dialog, which asked the desktop for the
// keyboard, which went back to the frame: the two traded it for ever and
// the dialog's focused control was repainted at every turn, none other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"  // CreateSolidBrush
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/resources.h"  // LoadIconA
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, run_program, wait_until, WindowManager
#include "win_fixture.h"

namespace {

int activations_du_cadre = 0;      // WM_ACTIVATE that made the frame active
int desactivations_du_dialogue = 0;
int activations_du_dialogue = 0;
int clics_du_bouton = 0;           // BN_CLICKED of the dialog's "Fermer"

LRESULT proc_du_cadre(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_ACTIVATE && LOWORD(wparam) != WA_INACTIVE) ++activations_du_cadre;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

INT_PTR proc_du_dialogue(HWND, UINT msg, WPARAM wparam, LPARAM) {
  if (msg == WM_ACTIVATE) ++(LOWORD(wparam) == WA_INACTIVE ? desactivations_du_dialogue : activations_du_dialogue);
  if (msg == WM_COMMAND && LOWORD(wparam) == 1 && HIWORD(wparam) == BN_CLICKED) ++clics_du_bouton;
  return FALSE;
}

constexpr const char* kGabarit = R"(dialog GDF_DIALOGUE
  caption "Sous un gestionnaire"
  style WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
  size 200 80
  control -1  static "Nom du fichier :"  SS_LEFT  7 9 60 8
  control 100 edit   "texte"             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP  70 7 120 14
  control 1   button "Fermer"            BS_DEFPUSHBUTTON | WS_TABSTOP  140 60 50 14
end
)";

void pomper() { platform::run_until_idle(); }

// What xdotool prints, its last line feed removed.
std::string xdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> a{"xdotool"};
  a.insert(a.end(), arguments.begin(), arguments.end());
  std::string sortie;
  if (test_support::run_program(a, {}, 10, &sortie) != 0) return {};
  while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == '\r')) sortie.pop_back();
  const std::size_t ligne = sortie.rfind('\n');
  return ligne == std::string::npos ? sortie : sortie.substr(ligne + 1);
}
// The X window of that title, and the one holding the keyboard.
std::string fenetre_x(const std::string& titre) { return xdotool({"search", "--name", titre}); }
std::string focus_x() { return xdotool({"getwindowfocus"}); }

CHILD_TEST(GestionnaireDeFenetres, Enfant) {
  std::vector<platform::DialogTemplate> gabarits;
  std::string erreur;
  ASSERT_TRUE(platform::parse_dialog_templates(kGabarit, "test", gabarits, erreur)) << erreur;
  platform::register_dialog_template(gabarits.front());

  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfCadre";
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 30));
  RegisterClassA(&wc);
  HWND cadre = CreateWindowExA(0, "GdfCadre", "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(cadre, nullptr);
  HWND dialogue = CreateDialogParamA(nullptr, "GDF_DIALOGUE", cadre, proc_du_dialogue, 0);
  ASSERT_NE(dialogue, nullptr);
  // As a modal loop leaves them: the frame disabled, its dialog in front.
  EnableWindow(cadre, FALSE);
  ShowWindow(dialogue, SW_SHOW);
  SetActiveWindow(dialogue);
  SetFocus(GetDlgItem(dialogue, 100));
  ASSERT_TRUE(test_support::wait_until([&] { return GetActiveWindow() == dialogue; }, pomper));

  // The window manager starts late, then the user clicks the frame, away
  // from the dialog.
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  pomper();
  const std::string x_cadre = fenetre_x("^Cadre$"), x_dialogue = fenetre_x("^Sous un gestionnaire$");
  ASSERT_FALSE(x_cadre.empty() || x_dialogue.empty());
  // The dialog has the desktop's keyboard...
  test_support::run_program({"xdotool", "windowactivate", x_dialogue}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return focus_x() == x_dialogue; }, pomper));
  activations_du_cadre = 0;
  desactivations_du_dialogue = activations_du_dialogue = 0;
  // ...when the desktop gives it to the frame, as a click on the frame does.
  test_support::run_program({"xdotool", "windowactivate", x_cadre}, {}, 10);

  // The dialog lost the keyboard and must have it back, on the screen too.
  EXPECT_TRUE(test_support::wait_until(
      [&] {
        return desactivations_du_dialogue > 0 && activations_du_dialogue > 0 && GetActiveWindow() == dialogue &&
               focus_x() == x_dialogue;
      },
      pomper));
  EXPECT_EQ(activations_du_cadre, 0) << "a disabled frame became the active window";
  EXPECT_EQ(GetActiveWindow(), dialogue);
  // Every control painted: no window is left waiting for a paint.
  pomper();
  for (HWND c = GetWindow(dialogue, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    EXPECT_FALSE(GetUpdateRect(c, nullptr, FALSE)) << "control " << GetDlgCtrlID(c) << " never painted";
  DestroyWindow(dialogue);
  DestroyWindow(cadre);
}

// A click on a push button of a dialog, under a window manager, while the
// frame that owns the dialog owns a modeless window too. Raising the frame's
// windows asked the desktop to activate each of them: the dialog lost the
// keyboard right after the press, the loss cancelled the press, and no click
// on any button acted.
CHILD_TEST(GestionnaireDeFenetres, EnfantBouton) {
  std::vector<platform::DialogTemplate> gabarits;
  std::string erreur;
  ASSERT_TRUE(platform::parse_dialog_templates(kGabarit, "test", gabarits, erreur)) << erreur;
  platform::register_dialog_template(gabarits.front());
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());

  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfCadre";
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 30));
  RegisterClassA(&wc);
  HWND cadre = CreateWindowExA(0, "GdfCadre", "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(cadre, nullptr);
  // A modeless palette the frame owns, as the layer window or a docked strip.
  HWND palette = CreateWindowExA(WS_EX_TOOLWINDOW, "GdfCadre", "Palette", WS_POPUP | WS_CAPTION | WS_VISIBLE, 600, 60,
                                 160, 200, cadre, nullptr, nullptr, nullptr);
  ASSERT_NE(palette, nullptr);
  // The desktop settles on one of them before the dialog opens, as when a
  // user opens a dialog from the menu.
  ASSERT_TRUE(test_support::wait_until(
      [&] {
        const std::string f = focus_x();
        return !f.empty() && (f == fenetre_x("^Palette$") || f == fenetre_x("^Cadre$"));
      },
      pomper));
  HWND dialogue = CreateDialogParamA(nullptr, "GDF_DIALOGUE", cadre, proc_du_dialogue, 0);
  ASSERT_NE(dialogue, nullptr);
  EnableWindow(cadre, FALSE);
  ShowWindow(dialogue, SW_SHOW);
  SetActiveWindow(dialogue);
  SetFocus(GetDlgItem(dialogue, 100));
  const std::string x_dialogue = [&] {
    std::string x;
    test_support::wait_until([&] { return !(x = fenetre_x("^Sous un gestionnaire$")).empty(); }, pomper);
    return x;
  }();
  ASSERT_FALSE(x_dialogue.empty());
  // The window manager knows the dialog is the frame's: it keeps it above.
  {
    std::string t;
    test_support::run_program({"xprop", "-id", x_dialogue, "WM_TRANSIENT_FOR"}, {}, 10, &t);
    char cadre_hex[32] = {};
    std::snprintf(cadre_hex, sizeof cadre_hex, "0x%lx", std::stoul(fenetre_x("^Cadre$")));
    EXPECT_NE(t.find(cadre_hex), std::string::npos) << t;
  }
  ASSERT_TRUE(test_support::wait_until([&] { return focus_x() == x_dialogue && GetActiveWindow() == dialogue; },
                                       pomper));

  // The middle of "Fermer", in the dialog's client area (the X window).
  RECT r{};
  GetWindowRect(GetDlgItem(dialogue, 1), &r);
  POINT milieu{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(dialogue, &milieu);
  clics_du_bouton = 0;
  test_support::run_program({"xdotool", "mousemove", "--window", x_dialogue, std::to_string(milieu.x),
                             std::to_string(milieu.y), "click", "1"},
                            {}, 10);
  EXPECT_TRUE(test_support::wait_until([&] { return clics_du_bouton > 0; }, pomper))
      << "the click on the dialog's button did nothing";
  EXPECT_EQ(clics_du_bouton, 1);
  EXPECT_EQ(GetActiveWindow(), dialogue);
  EXPECT_EQ(focus_x(), x_dialogue) << "the desktop's keyboard left the dialog";
  DestroyWindow(dialogue);
  DestroyWindow(palette);
  DestroyWindow(cadre);
}

std::vector<UINT> messages_de_la_souris;  // WM_MOUSEMOVE and the left button's, in order

LRESULT proc_de_la_souris(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) messages_de_la_souris.push_back(msg);
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// A release where the pointer already stands brings no pointer move with
// it: a drawing tool would take such a move for one more step of its drag
// and add a node at the release. A press brings its move (the hover the
// window acts on), and a click elsewhere moves the pointer there first.
CHILD_TEST(GestionnaireDeFenetres, EnfantSouris) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_de_la_souris;
  wc.lpszClassName = "GdfSouris";
  wc.hbrBackground = CreateSolidBrush(RGB(30, 30, 200));
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "GdfSouris", "Souris", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  std::string x;
  ASSERT_TRUE(test_support::wait_until([&] { return !(x = fenetre_x("^Souris$")).empty(); }, pomper));
  auto a_vu = [&](UINT m) {
    return std::find(messages_de_la_souris.begin(), messages_de_la_souris.end(), m) != messages_de_la_souris.end();
  };
  test_support::run_program({"xdotool", "mousemove", "--window", x, "100", "100"}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return a_vu(WM_MOUSEMOVE); }, pomper));
  messages_de_la_souris.clear();
  test_support::run_program({"xdotool", "click", "1"}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return a_vu(WM_LBUTTONUP); }, pomper));
  EXPECT_EQ(messages_de_la_souris, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  messages_de_la_souris.clear();
  test_support::run_program({"xdotool", "mousemove", "--window", x, "150", "120", "click", "1"}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return a_vu(WM_LBUTTONUP); }, pomper));
  ASSERT_FALSE(messages_de_la_souris.empty());
  EXPECT_EQ(messages_de_la_souris.front(), UINT(WM_MOUSEMOVE)) << "a click elsewhere moves the pointer first";
  DestroyWindow(w);
}

// The desktop's minimise button of a window the frame owns, under openbox,
// which iconifies a window with the whole of its owner's family, owner first.
// A window that answers its minimise command otherwise (it shrinks itself)
// stays on the screen with its frame; the frame's own button still takes
// the window along.
std::map<HWND, int> retrecissements;  // SC_MINIMIZE each owned window answered itself

LRESULT proc_de_la_flottante(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_MINIMIZE) {
    // As a floating dialog does: down to its caption and back, the keyboard
    // to its frame.
    RECT r;
    GetWindowRect(hwnd, &r);
    const int hauteur = retrecissements[hwnd]++ % 2 == 0 ? GetSystemMetrics(SM_CYCAPTION) : 150;
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, hauteur,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    SetFocus(GetWindow(hwnd, GW_OWNER));
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// Whether the desktop stacks the X window `dessus` above `dessous`.
bool au_dessus_x(const std::string& dessus, const std::string& dessous) {
  std::string sortie;
  test_support::run_program({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}, {}, 10, &sortie);
  std::vector<unsigned long> pile;  // bottom to top
  for (std::size_t p = sortie.find("0x"); p != std::string::npos; p = sortie.find("0x", p + 2))
    pile.push_back(std::stoul(sortie.substr(p), nullptr, 16));
  const auto ou = [&](const std::string& x) {
    return std::find(pile.begin(), pile.end(), std::stoul(x)) - pile.begin();
  };
  return !dessus.empty() && !dessous.empty() && ou(dessus) < std::ptrdiff_t(pile.size()) &&
         ou(dessous) < std::ptrdiff_t(pile.size()) && ou(dessus) > ou(dessous);
}

// The desktop's state of an X window: "Normal", "Iconic" or empty.
std::string etat_x(const std::string& x) {
  std::string sortie;
  test_support::run_program({"xprop", "-id", x, "WM_STATE"}, {}, 10, &sortie);
  for (const char* etat : {"Normal", "Iconic"})
    if (sortie.find(etat) != std::string::npos) return etat;
  return {};
}

CHILD_TEST(GestionnaireDeFenetres, EnfantReduire) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfCadre";
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 30));
  RegisterClassA(&wc);
  WNDCLASSA wf{};
  wf.lpfnWndProc = proc_de_la_flottante;
  wf.lpszClassName = "GdfFlottante";
  wf.hbrBackground = CreateSolidBrush(RGB(30, 160, 30));
  RegisterClassA(&wf);
  HWND cadre = CreateWindowExA(0, "GdfCadre", "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr, nullptr, nullptr);
  // A second owned window below it, under the pointer too.
  HWND dessous = CreateWindowExA(0, "GdfFlottante", "Dessous",
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 370, 170, 200, 150,
                                 cadre, nullptr, nullptr, nullptr);
  HWND flottante = CreateWindowExA(0, "GdfFlottante", "Flottante",
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 400, 200, 200,
                                   150, cadre, nullptr, nullptr, nullptr);
  ASSERT_NE(dessous, nullptr);
  ASSERT_NE(flottante, nullptr);
  std::string x_cadre, x_flottante, x_dessous;
  ASSERT_TRUE(test_support::wait_until(
      [&] {
        x_cadre = fenetre_x("^Cadre$");
        x_flottante = fenetre_x("^Flottante$");
        x_dessous = fenetre_x("^Dessous$");
        return !x_cadre.empty() && !x_flottante.empty() && !x_dessous.empty() && etat_x(x_flottante) == "Normal" &&
               etat_x(x_dessous) == "Normal";
      },
      pomper));

  // The pointer on the owned window's caption, where its button is.
  RECT cadre_de_la_flottante;
  GetWindowRect(flottante, &cadre_de_la_flottante);
  test_support::run_program({"xdotool", "mousemove", std::to_string(cadre_de_la_flottante.left + 20),
                             std::to_string(cadre_de_la_flottante.top + 5)},
                            {}, 10);
  test_support::run_program({"xdotool", "windowminimize", x_flottante}, {}, 10);
  EXPECT_TRUE(test_support::wait_until(
      [&] {
        return retrecissements[flottante] == 1 && etat_x(x_flottante) == "Normal" && etat_x(x_cadre) == "Normal" &&
               etat_x(x_dessous) == "Normal";
      },
      pomper))
      << "the owned window's own minimise took it, its frame or the window below off the screen";
  EXPECT_EQ(retrecissements[dessous], 0) << "the window below the pressed one took the command too";
  EXPECT_TRUE(test_support::wait_until([&] { return au_dessus_x(x_flottante, x_dessous); }, pomper))
      << "the shrunk window went under the other, which hides its caption";
  EXPECT_FALSE(IsIconic(flottante));
  EXPECT_FALSE(IsIconic(dessous));
  EXPECT_FALSE(IsIconic(cadre));

  // The frame's button, the pointer on the frame away from the owned window,
  // the frame active as the user's press on it leaves it (the activation it
  // gave away went to a window it owns, which brought the family back).
  test_support::run_program({"xdotool", "mousemove", "100", "450"}, {}, 10);
  test_support::run_program({"xdotool", "windowactivate", x_cadre}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return focus_x() == x_cadre && GetActiveWindow() == cadre; }, pomper));
  test_support::run_program({"xdotool", "windowminimize", x_cadre}, {}, 10);
  EXPECT_TRUE(
      test_support::wait_until([&] { return IsIconic(cadre) && IsIconic(flottante) && IsIconic(dessous); }, pomper))
      << "iconic: frame " << IsIconic(cadre) << ", owned " << IsIconic(flottante) << ", below " << IsIconic(dessous)
      << "; desktop: frame " << etat_x(x_cadre) << ", owned " << etat_x(x_flottante) << ", below "
      << etat_x(x_dessous);
  EXPECT_EQ(retrecissements[flottante], 1);
  EXPECT_EQ(retrecissements[dessous], 0);
  DestroyWindow(dessous);
  DestroyWindow(flottante);
  DestroyWindow(cadre);
}

int survols_du_sans_mode = 0;  // pointer moves the modeless dialog saw

// As the program's modeless dialogs do: brought to the top at each move of
// the pointer over them.
INT_PTR proc_du_sans_mode(HWND hwnd, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_MOUSEMOVE) {
    ++survols_du_sans_mode;
    BringWindowToTop(hwnd);
  }
  return FALSE;
}

// Questions asked one after the other by a command of the frame, while a
// modeless dialog of the frame lies where the boxes come up: each box comes
// up above every window of the program with the desktop's keyboard, and a
// click where its "Oui" shows answers it. The pointer moving over the
// modeless dialog brought it to the top, and with it the activation, over
// the box: the questions stood under it, out of the user's sight and reach.
CHILD_TEST(GestionnaireDeFenetres, EnfantQuestions) {
  std::vector<platform::DialogTemplate> gabarits;
  std::string erreur;
  ASSERT_TRUE(platform::parse_dialog_templates(kGabarit, "test", gabarits, erreur)) << erreur;
  platform::register_dialog_template(gabarits.front());
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfCadre";
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 30));
  RegisterClassA(&wc);
  HWND cadre = CreateWindowExA(0, "GdfCadre", "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(cadre, nullptr);
  HWND sans_mode = CreateDialogParamA(nullptr, "GDF_DIALOGUE", cadre, proc_du_sans_mode, 0);
  ASSERT_NE(sans_mode, nullptr);
  // Its right part over the middle of the frame, where a box of the frame
  // comes up; its left part beside the box.
  RECT d{};
  GetWindowRect(sans_mode, &d);
  SetWindowPos(sans_mode, nullptr, 430 - (d.right - d.left), 290 - (d.bottom - d.top) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  GetWindowRect(sans_mode, &d);
  // A point of its client area away from its controls and from the box.
  POINT a_cote{d.left + 12, d.top + (d.bottom - d.top) * 3 / 5};
  std::string x_cadre, x_sans_mode;
  ASSERT_TRUE(test_support::wait_until(
      [&] {
        x_cadre = fenetre_x("^Cadre$");
        x_sans_mode = fenetre_x("^Sous un gestionnaire$");
        return !x_cadre.empty() && !x_sans_mode.empty() && etat_x(x_sans_mode) == "Normal";
      },
      pomper));
  // The modeless dialog has the keyboard, as when it has just opened, and
  // a command of the frame starts.
  test_support::run_program({"xdotool", "windowactivate", x_sans_mode}, {}, 10);
  ASSERT_TRUE(
      test_support::wait_until([&] { return focus_x() == x_sans_mode && GetActiveWindow() == sans_mode; }, pomper));
  ASSERT_TRUE(au_dessus_x(x_sans_mode, x_cadre));

  std::vector<std::string> fautes;
  for (int question = 1; question <= 3; ++question) {
    const std::string titre = "Question " + std::to_string(question);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND boite) {
      // The user moves the pointer over the modeless dialog.
      const int survols = survols_du_sans_mode;
      test_support::run_program(
          {"xdotool", "mousemove", std::to_string(a_cote.x), std::to_string(a_cote.y + question)}, {}, 10);
      if (!test_support::wait_until([&] { return survols_du_sans_mode > survols; }, pomper))
        fautes.push_back(titre + ": the modeless dialog never saw the pointer");
      std::string x_boite;
      const bool devant = test_support::wait_until(
          [&] {
            x_boite = fenetre_x("^" + titre + "$");
            return !x_boite.empty() && au_dessus_x(x_boite, x_sans_mode) && focus_x() == x_boite &&
                   GetActiveWindow() == boite;
          },
          pomper);
      if (!devant) fautes.push_back(titre + (au_dessus_x(x_boite, x_sans_mode) ? " without the keyboard"
                                                                                : " under the modeless dialog"));
      // Where "Oui" shows on the screen, whatever window lies there.
      RECT b{};
      GetWindowRect(GetDlgItem(boite, IDYES), &b);
      test_support::run_program({"xdotool", "mousemove", std::to_string((b.left + b.right) / 2),
                                 std::to_string((b.top + b.bottom) / 2), "click", "1"},
                                {}, 10);
      if (!test_support::wait_until([&] { return !IsWindowVisible(boite); }, pomper)) {
        fautes.push_back(titre + ": the click did not reach its button");
        platform::press_dialog_button(boite, IDYES);
      }
    }));
    EXPECT_EQ(MessageBoxA(cadre, "Voulez-vous continuer ?", titre.c_str(), MB_YESNO | MB_ICONQUESTION), IDYES)
        << titre;
    // As the program does after each of its boxes: the keyboard to its frame.
    SetFocus(cadre);
  }
  EXPECT_EQ(fautes, std::vector<std::string>{});
  DestroyWindow(sans_mode);
  DestroyWindow(cadre);
}

// The desktop shows a window's class icon (its caption, its task list):
// the program's icon at creation, another when the class icon changes.
std::string icone_x(const std::string& x) {
  std::string sortie;
  test_support::run_program({"xprop", "-id", x, "_NET_WM_ICON"}, {}, 10, &sortie);
  return sortie;
}

CHILD_TEST(GestionnaireDeFenetres, EnfantIcone) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfIcone";
  wc.hIcon = LoadIconA(nullptr, "ZORID_ROZO");
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "GdfIcone", "Icone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  std::string x, programme;
  ASSERT_TRUE(test_support::wait_until(
      [&] { return !(x = fenetre_x("^Icone$")).empty() && (programme = icone_x(x)).find("32 x 32") != std::string::npos; },
      pomper))
      << programme;
  SetClassLongPtrA(w, GCL_HICON, reinterpret_cast<LONG_PTR>(LoadIconA(nullptr, IDI_QUESTION)));
  std::string question;
  EXPECT_TRUE(test_support::wait_until(
      [&] { return (question = icone_x(x)).find("32 x 32") != std::string::npos && question != programme; }, pomper))
      << "the desktop kept the former icon";
  DestroyWindow(w);
}

// The same frame and dialog, the desktop's window events played in the
// orders a loaded machine delivers them in, where the real run above sees
// each only now and then. A window manager that starts reparents the frame:
// a desktop back end may tell the unmapping as a minimising and the new
// mapping as a restore, and restoring the frame activated it.
class CadreDesactive : public wintest::WinTest {};

TEST_F(CadreDesactive, DevantLesEvenementsDuBureauDansTousLesOrdres) {
  std::vector<platform::DialogTemplate> gabarits;
  std::string erreur;
  ASSERT_TRUE(platform::parse_dialog_templates(kGabarit, "test", gabarits, erreur)) << erreur;
  platform::register_dialog_template(gabarits.front());
  using K = platform::display::Event::Kind;
  enum Qui { cadre_, dialogue_ };
  struct Cas {
    const char* nom;
    std::vector<std::pair<Qui, K>> evenements;
  };
  const Cas cas[] = {
      {"reparenté au démarrage du gestionnaire", {{cadre_, K::minimized}, {cadre_, K::restored}}},
      {"clic sur le cadre", {{dialogue_, K::focus_lost}, {cadre_, K::focus_gained}}},
      // The dialog's loss told late, and the desktop, asked for the
      // keyboard the dialog had, answers nothing.
      {"le cadre reçoit avant que le dialogue perde", {{cadre_, K::focus_gained}, {dialogue_, K::focus_lost}}},
      {"le gestionnaire focalise le cadre en démarrant", {{cadre_, K::focus_gained}}},
      {"restauré pendant un clic",
       {{dialogue_, K::focus_lost}, {cadre_, K::minimized}, {cadre_, K::focus_gained}, {cadre_, K::restored},
        {cadre_, K::focus_lost}}},
      {"réduit, restauré, puis le dialogue perd",
       {{cadre_, K::minimized}, {cadre_, K::restored}, {cadre_, K::focus_gained}, {dialogue_, K::focus_lost},
        {cadre_, K::focus_lost}, {dialogue_, K::focus_gained}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    platform::reset_window_manager();
    HWND cadre = top(40, 40, 700, 500, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND dialogue = CreateDialogParamA(nullptr, "GDF_DIALOGUE", cadre, proc_du_dialogue, 0);
    ASSERT_NE(dialogue, nullptr);
    EnableWindow(cadre, FALSE);
    ShowWindow(dialogue, SW_SHOW);
    SetActiveWindow(dialogue);
    HWND texte = GetDlgItem(dialogue, 100);
    SetFocus(texte);
    platform::run_until_idle();
    ASSERT_EQ(GetActiveWindow(), dialogue);
    wintest::g_log.clear();
    // Queued together, as they pile up while the program is busy.
    for (const auto& [qui, quoi] : c.evenements)
      ASSERT_TRUE(platform::desktop_window_event(qui == cadre_ ? cadre : dialogue, quoi));
    platform::run_until_idle();
    int activations = 0;
    for (const wintest::Logged& l : entries(cadre, WM_ACTIVATE)) activations += LOWORD(l.wparam) != WA_INACTIVE;
    EXPECT_EQ(activations, 0) << "a disabled frame became the active window";
    EXPECT_EQ(GetActiveWindow(), dialogue);
    EXPECT_EQ(GetFocus(), texte);
  }
  // Nor does the program make it active: its calls hand the activation to
  // the dialog too, and the keyboard stays out of the frame.
  platform::reset_window_manager();
  HWND cadre = top(40, 40, 700, 500, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND bouton = child(cadre, 10, 10, 80, 20, 7);
  HWND dialogue = CreateDialogParamA(nullptr, "GDF_DIALOGUE", cadre, proc_du_dialogue, 0);
  ASSERT_NE(dialogue, nullptr);
  EnableWindow(cadre, FALSE);
  ShowWindow(dialogue, SW_SHOW);
  SetActiveWindow(dialogue);
  HWND texte = GetDlgItem(dialogue, 100);
  SetFocus(texte);
  platform::run_until_idle();
  wintest::g_log.clear();
  SetWindowPos(cadre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowWindow(cadre, SW_SHOWNORMAL);
  SetActiveWindow(cadre);
  SetForegroundWindow(cadre);
  EXPECT_EQ(SetFocus(bouton), nullptr);
  platform::run_until_idle();
  int activations = 0;
  for (const wintest::Logged& l : entries(cadre, WM_ACTIVATE)) activations += LOWORD(l.wparam) != WA_INACTIVE;
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(GetActiveWindow(), dialogue);
  EXPECT_EQ(GetFocus(), texte);
  // With no window of its own that can take it, the activation stays put.
  DestroyWindow(dialogue);
  HWND autre = top(800, 40, 100, 100);
  SetActiveWindow(autre);
  SetActiveWindow(cadre);
  EXPECT_EQ(GetActiveWindow(), autre);
}

// The frame's own minimise button on the desktop takes its whole family off
// the screen, and the desktop tells each member a moment later, the frame
// first. Whichever of them was active, none takes the activation on the
// way: the desktop, asked to activate a member of a minimised family, shows
// the whole family again (when the frame was active, the window it owns that
// got the activation brought the frame back at once).
class FamilleReduite : public wintest::WinTest {};

TEST_F(FamilleReduite, AucuneFenetreDuCadreReduitNePrendLaMain) {
  using K = platform::display::Event::Kind;
  enum Qui { cadre_, dessous_, flottante_ };
  const char* const noms[] = {"cadre", "dessous", "flottante"};
  const std::vector<Qui> ordres[] = {{cadre_, dessous_, flottante_}, {cadre_, flottante_, dessous_}};
  for (const Qui actif : {cadre_, dessous_, flottante_})
    for (const std::vector<Qui>& ordre : ordres) {
      SCOPED_TRACE(std::string("active: ") + noms[actif] + ", told second: " + noms[ordre[1]]);
      platform::reset_window_manager();
      const DWORD flottant = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
      HWND cadre = top(40, 40, 700, 500, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
      HWND dessous = top(370, 170, 200, 150, flottant, 0, wintest::kPlain, cadre);
      HWND flottante = top(400, 200, 200, 150, flottant, 0, wintest::kPlain, cadre);
      const HWND famille[] = {cadre, dessous, flottante};
      SetActiveWindow(famille[actif]);
      // The pointer on the frame's caption, away from the windows it owns.
      platform::mouse_move(100, 45);
      platform::run_until_idle();
      ASSERT_EQ(GetActiveWindow(), famille[actif]);
      wintest::g_log.clear();
      for (const Qui qui : ordre) ASSERT_TRUE(platform::desktop_window_event(famille[qui], K::minimized));
      platform::run_until_idle();
      for (const Qui qui : {cadre_, dessous_, flottante_}) {
        EXPECT_TRUE(IsIconic(famille[qui])) << noms[qui];
        for (const wintest::Logged& l : entries(famille[qui], WM_ACTIVATE))
          EXPECT_EQ(LOWORD(l.wparam), WA_INACTIVE) << noms[qui] << " became the active window";
      }
    }
}

// A caption-less pop-up made visible and empty before its owner showed,
// then hidden, as the frame makes its explanation strip at its start: shown
// later at a place and a size, the desktop shows it there, over its owner.
// The desktop told the hidden pop-up's unmapping as a minimising, which left
// it iconic at 1 x 1, and it knew no owner to keep it above.
std::string geometrie_x(const std::string& x) {
  std::string sortie;
  test_support::run_program({"xdotool", "getwindowgeometry", x}, {}, 10, &sortie);
  const std::size_t g = sortie.find("Geometry: ");
  return g == std::string::npos ? std::string() : sortie.substr(g + 10, sortie.find('\n', g) - g - 10);
}
CHILD_TEST(GestionnaireDeFenetres, EnfantBandeau) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc_du_cadre;
  wc.lpszClassName = "GdfCadre";
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 30));
  RegisterClassA(&wc);
  WNDCLASSA wb{};
  wb.lpfnWndProc = DefWindowProcA;
  wb.lpszClassName = "GdfBandeau";
  wb.hbrBackground = CreateSolidBrush(RGB(30, 30, 200));
  RegisterClassA(&wb);
  HWND cadre = CreateWindowExA(0, "GdfCadre", "Cadre", WS_OVERLAPPEDWINDOW, 40, 40, 700, 500, nullptr, nullptr,
                               nullptr, nullptr);
  HWND bandeau = CreateWindowExA(0, "GdfBandeau", "Bandeau", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, cadre, nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(bandeau, nullptr);
  ShowWindow(bandeau, SW_HIDE);
  ShowWindow(cadre, SW_SHOW);
  std::string x_cadre;
  ASSERT_TRUE(test_support::wait_until(
      [&] { return !(x_cadre = fenetre_x("^Cadre$")).empty() && etat_x(x_cadre) == "Normal"; }, pomper));
  test_support::run_program({"xdotool", "windowactivate", x_cadre}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return focus_x() == x_cadre; }, pomper));

  SetWindowPos(bandeau, HWND_TOP, 100, 400, 500, 45, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  std::string x_bandeau;
  EXPECT_TRUE(test_support::wait_until(
      [&] {
        x_bandeau = fenetre_x("^Bandeau$");
        return !x_bandeau.empty() && geometrie_x(x_bandeau) == "500x45" && au_dessus_x(x_bandeau, x_cadre);
      },
      pomper))
      << "the strip shows " << (x_bandeau.empty() ? "nowhere" : geometrie_x(x_bandeau));
  EXPECT_FALSE(IsIconic(bandeau));
  EXPECT_TRUE(IsWindowVisible(bandeau));
  // A click on the frame raises it: the strip, its owned window, stays above.
  test_support::run_program({"xdotool", "windowactivate", x_cadre}, {}, 10);
  ASSERT_TRUE(test_support::wait_until([&] { return focus_x() == x_cadre; }, pomper));
  pomper();
  EXPECT_TRUE(au_dessus_x(x_bandeau, x_cadre)) << "the frame covers its strip";
  DestroyWindow(bandeau);
  DestroyWindow(cadre);
}

TEST(GestionnaireDeFenetres, UnBandeauCacheAvantSonCadreSeMontreOuIlEstDemande) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-bandeau");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantBandeau",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, UnCadreDesactiveNePrendPasLaMainASonDialogue) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire");
  ASSERT_FALSE(dossier.empty());
  // SDL2 and the window manager's libraries leave buffers of their own at exit.
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.Enfant",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, UnClicSurUnBoutonDuDialogueAgit) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-bouton");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantBouton",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, UnRelachementSurPlaceNeBougePasLeCurseur) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-souris");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantSouris",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, LeBoutonReduireDuBureauEstLaCommandeDeLaFenetre) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-reduire");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantReduire",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, LeBureauMontreLIconeDeLaClasse) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-icone");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantIcone",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

TEST(GestionnaireDeFenetres, ChaqueQuestionVientDevantLesFenetresDuProgramme) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  const std::string dossier = test_support::fresh_folder("zizire-gestionnaire-questions");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "GestionnaireDeFenetres.EnfantQuestions",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

}  // namespace
