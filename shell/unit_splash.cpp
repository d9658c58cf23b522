/*
 * Shows a small topmost splash window, centred on the screen, while the program opens. Creation
 * stores the handle in Splash_window_handle and paints at once; after that the window procedure
 * handles repaints, the hover colour of the close bubble and the click that destroys the window.
 * Both ways of closing end in WM_DESTROY, which clears the shared handle.
 */
#include "shell/unit_splash.h"

#include <string>

#include "foundation/uregedit.h"   // "xfile"/"splash"
#include "pictures/paint_seven.h"  // the close bubble
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/wmain_state.h"     // Splash_window_handle

namespace {

constexpr const char* kClasse = "Zorid_Splash";
constexpr int kLargeur = 420;
constexpr int kHauteur = 200;
// Written by the mouse handler and read by peindre, so a change of hover shows only after a
// repaint.
bool survol_de_la_bulle = false;

// The close bubble's square, client coordinates.
bool dans_la_bulle(int largeur, int x, int y) { return x >= largeur - 20 && x < largeur - 6 && y >= 5 && y < 19; }

// Fills the whole client area itself, because the class has no background brush and the hover
// repaint asks for no erase.
void peindre(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  HBRUSH fond = CreateSolidBrush(RGB(32, 48, 96));
  FillRect(dc, &r, fond);
  DeleteObject(fond);
  SetBkMode(dc, TRANSPARENT);
  HFONT grande = CreateFontA(-34, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  HGDIOBJ ancienne = SelectObject(dc, grande);
  SetTextColor(dc, RGB(255, 255, 255));
  const std::string titre = "Zorid-Rozo";
  TextOutA(dc, 30, 60, titre.c_str(), int(titre.size()));
  HFONT petite = CreateFontA(-14, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  SelectObject(dc, petite);
  SetTextColor(dc, RGB(200, 210, 255));
  const std::string sous = "Ouverture en cours...";
  TextOutA(dc, 32, 112, sous.c_str(), int(sous.size()));
  // Puts the original font back first, since a GDI object must not be deleted while selected in a
  // device context.
  SelectObject(dc, ancienne);
  DeleteObject(grande);
  DeleteObject(petite);
  if (survol_de_la_bulle)
    Rozo_bulle_Jaune(dc, r.right - 20, 5);
  else
    Rozo_bulle_rouge(dc, r.right - 20, 5);
  EndPaint(h, &ps);
}

LRESULT procedure(HWND h, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT:
      peindre(h);
      return 0;
    case WM_MOUSEMOVE: {
      RECT r;
      GetClientRect(h, &r);
      // The casts keep the sign of the packed 16-bit coordinates: 0xFFFF reads as -1, not 65535.
      const bool dedans = dans_la_bulle(r.right, std::int16_t(LOWORD(l)), std::int16_t(HIWORD(l)));
      if (dedans != survol_de_la_bulle) {
        survol_de_la_bulle = dedans;
        InvalidateRect(h, nullptr, FALSE);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      RECT r;
      GetClientRect(h, &r);
      if (dans_la_bulle(r.right, std::int16_t(LOWORD(l)), std::int16_t(HIWORD(l)))) DestroyWindow(h);
      return 0;
    }
    case WM_DESTROY:
      if (Splash_window_handle == h) Splash_window_handle = nullptr;
      return 0;
    default:
      return DefWindowProcA(h, msg, w, l);
  }
}

}  // namespace

namespace Unit_splash {

// Off by default: a missing entry reads as 0, and values other than 1 also count as no.
bool Splash_demande() { return RegGetPrivateProfileInt("xfile", "splash", 0) == 1; }

HWND Create_splah_screen_with_my_photo(HWND owner) {
  WNDCLASSA wc;
  wc.style = 0;
  wc.lpfnWndProc = &procedure;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = nullptr;
  wc.lpszClassName = kClasse;
  RegisterClassA(&wc);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kLargeur) / 2;
  // On a 1920 by 1080 screen the corner lands at 750, 440.
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHauteur) / 2;
  survol_de_la_bulle = false;
  HWND h = CreateWindowExA(WS_EX_TOPMOST, kClasse, "Ouverture de Zorid-Rozo", WS_POPUP | WS_BORDER | WS_VISIBLE, x, y,
                           kLargeur, kHauteur, owner, nullptr, nullptr, nullptr);
  Splash_window_handle = h;
  // Sends WM_PAINT directly, so the splash appears without waiting for a message loop.
  if (h != nullptr) UpdateWindow(h);
  return h;
}

// Does nothing if a click already closed the splash, as WM_DESTROY has then cleared the handle.
void Fermer_le_splash() {
  if (Splash_window_handle != nullptr) DestroyWindow(Splash_window_handle);
  Splash_window_handle = nullptr;
}

}  // namespace Unit_splash
