#pragma once
// The real program in a child test under xvfb-run: starting it as at
// start-up with a pilot window that drives it by timer, and reading the
// screenshots (where a window lies on
// the screen, how many of its pixels are dark). The parent runs the child
// with test_support::run_screen_child.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/codecs/gdiplus_files.h"
#include "platform/win/common_dialogs.h"  // the file dialogs' controls
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/win/test_api.h"  // desktop_click, desktop_key
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "view/disque_window.h"  // the panel switches
#include "foundation/trec_pref.h"
#include "support/child_process.h"  // run_screen_child

namespace ecran_reel {

// Pixels of the screen rectangle r whose channel sum is below `seuil`.
inline int pixels_sombres(const platform::Surface& shot, const RECT& r, int seuil) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (GetRValue(p) + GetGValue(p) + GetBValue(p) < seuil) ++n;
    }
  return n;
}

inline RECT ecran(HWND h) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(h, &r);
  return r;
}

// The window's client rectangle in screen pixels.
inline RECT client_a_l_ecran(HWND h) {
  RECT r{0, 0, 0, 0};
  GetClientRect(h, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(h, &a);
  ClientToScreen(h, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// A visible dialog of that title; nil when none.
inline HWND dialogue(const char* titre) {
  HWND d = FindWindowA("#32770", titre);
  return d != nullptr && IsWindowVisible(d) ? d : nullptr;
}

// The open combo box list of the desktop, when one is shown.
inline HWND liste_deroulee() {
  HWND trouvee = nullptr;
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        char c[64] = {0};
        GetClassNameA(w, c, sizeof c);
        if (std::string(c) == "ComboLBox" && IsWindowVisible(w)) {
          *reinterpret_cast<HWND*>(p) = w;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&trouvee));
  return trouvee;
}

// The index of `nom` in a file dialog's file list, -1 when absent.
inline int dans_la_liste(HWND d, const std::string& nom) {
  HWND l = GetDlgItem(d, platform::cdlg::kFiles);
  const int n = int(SendMessageA(l, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char t[512] = {0};
    SendMessageA(l, LB_GETTEXT, WPARAM(i), LPARAM(t));
    if (nom == t) return i;
  }
  return -1;
}

// A click on item i of a list box, through the desktop.
inline bool cliquer_l_element(HWND liste, int i) {
  const int h = int(SendMessageA(liste, LB_GETITEMHEIGHT, 0, 0));
  const int haut = int(SendMessageA(liste, LB_GETTOPINDEX, 0, 0));
  return platform::desktop_click(liste, 12, (i - haut) * h + h / 2);
}

inline bool cliquer_au_centre(HWND h) {
  RECT r{0, 0, 0, 0};
  GetClientRect(h, &r);
  return h != nullptr && platform::desktop_click(h, r.right / 2, r.bottom / 2);
}

// The steps of a walk (any step record built from a name, an action and
// what must then be seen) that open `nom` as a user does: Ctrl O, the type
// list dropped by a click and "Rezuzari *.ato" chosen in it, the drawings
// listed (and `absent`, of another type, not), `nom` clicked in the file
// list and "Ouvrir" pressed. `liste_vue` looks at the dropped list (a
// screenshot name and the list's screen rectangle).
template <class Etape>
void ouvrir_par_le_dialogue(std::vector<Etape>& e, const std::string& nom, const std::string& absent,
                            std::function<bool(const char*, const RECT&)> liste_vue) {
  e.push_back({"Ctrl O", [] { platform::desktop_key(cadre_Window->hwindow, 'O', MK_CONTROL); },
               [] { return dialogue("Ouvrir") != nullptr; }});
  e.push_back({"the type list dropped",
               [] {
                 HWND c = GetDlgItem(dialogue("Ouvrir"), platform::cdlg::kFileType);
                 RECT r{0, 0, 0, 0};
                 GetClientRect(c, &r);
                 platform::desktop_click(c, r.right - 6, r.bottom / 2);
               },
               [] {
                 HWND d = dialogue("Ouvrir");
                 return d != nullptr && SendDlgItemMessageA(d, platform::cdlg::kFileType, CB_GETDROPPEDSTATE, 0, 0) != 0 &&
                        liste_deroulee() != nullptr;
               }});
  e.push_back({"the list shown", [] {}, [liste_vue] { return liste_vue("type-deroule", ecran(liste_deroulee())); }});
  e.push_back({"the .ato type chosen", [] { cliquer_l_element(liste_deroulee(), 2); },
               [] {
                 HWND d = dialogue("Ouvrir");
                 return d != nullptr && SendDlgItemMessageA(d, platform::cdlg::kFileType, CB_GETCURSEL, 0, 0) == 2 &&
                        liste_deroulee() == nullptr;
               }});
  e.push_back({"the drawings listed", [] {},
               [nom, absent] { return dans_la_liste(dialogue("Ouvrir"), nom) >= 0 && dans_la_liste(dialogue("Ouvrir"), absent) < 0; }});
  e.push_back({"the drawing picked",
               [nom] {
                 HWND d = dialogue("Ouvrir");
                 cliquer_l_element(GetDlgItem(d, platform::cdlg::kFiles), dans_la_liste(d, nom));
               },
               [nom] {
                 char t[512] = {0};
                 GetDlgItemTextA(dialogue("Ouvrir"), platform::cdlg::kFileName, t, sizeof t);
                 return nom == t;
               }});
  e.push_back({"Ouvrir pressed", [] { cliquer_au_centre(GetDlgItem(dialogue("Ouvrir"), IDOK)); },
               [] { return dialogue("Ouvrir") == nullptr; }});
}

// A walk of steps for the pilot: each step acts once, then the walk waits,
// bounded (`kAttenteMaxi` ms, and the child run's deadline), until its
// outcome shows; then the next step. When the steps are done, or one never
// comes about, the frame is closed without a question.
struct Pas {
  std::string nom;
  std::function<void()> agir;
  std::function<bool()> fait;  // nil: done at once
};
struct Marche {
  std::vector<Pas> pas;
  std::size_t courant = 0;
  bool agi = false;
  std::chrono::steady_clock::time_point depuis{};  // when the current step acted
};
inline Marche& marche() {
  static Marche m;
  return m;
}
// A bound in time, not in ticks, so that a shorter tick waits as long.
constexpr std::chrono::milliseconds kAttenteMaxi{12000};
// The pilot's tick: short, since a walk spends most of its time between
// ticks; a step's outcome is still looked at only once its action's
// messages are handled (WM_TIMER comes last).
constexpr UINT kTickDeLaMarche = 100;

inline LRESULT pilote_de_marche(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  Marche& m = marche();
  if (m.courant >= m.pas.size()) {
    KillTimer(h, 1);
    if (Disque_window != nullptr) Disque_window->ReSet_dirty();  // nothing to ask at the end
    if (cadre_Window != nullptr) PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  Pas& p = m.pas[m.courant];
  // A walk slowed down by a loaded machine stops, naming its step, before
  // the parent's limit would end the child mute.
  if (test_support::child_time_up()) {
    ADD_FAILURE() << "the child run's time was up at step \"" << p.nom << "\" (" << m.courant << " of "
                  << m.pas.size() << " steps done)";
    m.courant = m.pas.size();
    return 0;
  }
  if (!m.agi) {
    m.agi = true;
    m.depuis = std::chrono::steady_clock::now();
    if (p.agir) p.agir();
    return 0;  // the outcome is looked at from the next tick on
  }
  if (!p.fait || p.fait()) {
    ++m.courant;
    m.agi = false;
    // The next step acts in this same tick: the outcome just seen was
    // looked at once every message of the action had been handled, so the
    // window is as settled as it would be a tick later.
    if (m.courant < m.pas.size() && !test_support::child_time_up()) {
      Pas& suivant = m.pas[m.courant];
      m.agi = true;
      m.depuis = std::chrono::steady_clock::now();
      if (suivant.agir) suivant.agir();
    }
    return 0;
  }
  if (std::chrono::steady_clock::now() - m.depuis > kAttenteMaxi) {
    ADD_FAILURE() << "step \"" << p.nom << "\" never came about";
    m.courant = m.pas.size();
  }
  return 0;
}

// The first visible dialog-class window whose title is not one of `sauf`
// (the modeless windows already open); nil when none.
inline HWND dialogue_visible(const std::vector<HWND>& sauf = {}) {
  struct Quete {
    const std::vector<HWND>* sauf;
    HWND trouve;
  } q{&sauf, nullptr};
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto* q = reinterpret_cast<Quete*>(p);
        char c[32] = {0};
        GetClassNameA(w, c, sizeof c);
        if (std::string(c) != "#32770" || !IsWindowVisible(w)) return TRUE;
        for (HWND s : *q->sauf)
          if (s == w) return TRUE;
        q->trouve = w;
        return FALSE;
      },
      LPARAM(&q));
  return q.trouve;
}

// In the child: the shell started and the main frame opened (1024 x 720)
// as the program does, `preparer` run on it, then the application's loop
// with `pilote` getting WM_TIMER every `periode` ms on a hidden window of
// class `classe` until it closes the frame; the shell is shut down after.
inline void lancer_le_programme(const char* classe, WNDPROC pilote, UINT periode,
                                const std::function<void()>& preparer) {
  shell_startup();
  platform::register_codecs_with_gdiplus();
  platform::register_standard_control_classes();
  platform::install_cursor_loader();
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  {
    TApp_zizire app;
    if (!Ouvrir_la_fenetre_principale(1024, 720)) {
      ADD_FAILURE() << "the main frame did not open";
      return;
    }
    // The children click and look where the drawing window stands without
    // the docked panels: the panels are switched off.
    Disque_window->panel_layer = 0;
    Disque_window->panel_visible_element = 0;
    cadre_Window->Resize(false);
    preparer();
    WNDCLASSA wc{};
    wc.lpfnWndProc = pilote;
    wc.lpszClassName = classe;
    RegisterClassA(&wc);
    HWND p = CreateWindowExA(0, classe, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetTimer(p, 1, periode, nullptr);
    EXPECT_EQ(app.Run(), 0);
    DestroyWindow(p);
  }
  shell_shutdown();
}

// In the child: the walk `pas` driven by the pilot, a tick every 100 ms, on
// the program started as lancer_le_programme does (`classe` names the
// pilot's window class; `preparer` runs once the frame is open); true when
// every step came about.
inline bool marcher(const char* classe, std::vector<Pas> pas, const std::function<void()>& preparer = {}) {
  marche() = Marche{};
  marche().pas = std::move(pas);
  lancer_le_programme(classe, &pilote_de_marche, kTickDeLaMarche, [&preparer] {
    if (preparer) preparer();
  });
  return marche().courant == marche().pas.size();
}

}  // namespace ecran_reel
