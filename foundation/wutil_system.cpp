/*
 * Places windows and tests or nudges the mouse, shows a message box, and reads the printer's
 * margins, the clock and the memory state. The mouse functions share one cursor reader and work in
 * screen coordinates, turning to window or client coordinates just where a test or a message needs
 * them. Both cases of window centring end in one helper that is given a screen rectangle. The
 * memory report is built in two steps: the command line is read from the process, then formatted
 * with the memory figures, so the second step also accepts a hand-made list. No state is kept
 * between calls.
 */
#include "foundation/wutil_system.h"

#include <filesystem>  // the executable's path
#include <fstream>     // the process's command line

#include "foundation/pascal_math.h"   // pas_round
#include "foundation/unity.h"         // avec_des_blancs
#include "platform/gdi/gdi.h"         // GetDeviceCaps, SetTextColor, PtInRect
#include "platform/system/clock.h"    // GetTickCount64
#include "platform/system/sysinfo.h"  // GlobalMemoryStatus
#include "platform/vcl/printers.h"    // Printer
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/dialogs.h"     // MessageBoxA
#include "platform/win/win.h"

namespace {

constexpr const char* kTitreBoite = "Zorid-draw Version 14.20 le 3 Décembre 2021 !";
constexpr const char* kFinDeLigne = "\r\n";

// Memory sizes pass 2^31 on any machine of today: grouped on 64 bits.
std::string groupe(std::uint64_t valeur) { return avec_des_blancs(static_cast<std::int64_t>(valeur)); }

// In screen coordinates; the point stays (0, 0) if the cursor cannot be read.
POINT position_du_curseur() {
  POINT p{};
  GetCursorPos(&p);
  return p;
}

void centre_dans(HWND window, const RECT& zone, BOOL repaint) {
  RECT wr{};
  if (!GetWindowRect(window, &wr)) return;
  const int w = wr.right - wr.left, h = wr.bottom - wr.top;
  // The halves are taken separately, each cut to an integer: a zone from 0 to 1920 and a window
  // 801 wide give 960 - 400 = 560. Adding zone.left keeps this right for a monitor left of the
  // main one: from -1920 to 0 the same window goes to -1360. A window wider than the zone starts
  // before its left edge.
  const int x = zone.left + (zone.right - zone.left) / 2 - w / 2;
  const int y = zone.top + (zone.bottom - zone.top) / 2 - h / 2;
  MoveWindow(window, x, y, w, h, repaint);
}

}  // namespace

// ---- windows and mouse ---------------------------------------------------------

void center_window(HWND window) {
  if (!IsWindow(window)) return;
  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    const RECT ecran{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    centre_dans(window, ecran, TRUE);
    return;
  }
  MONITORINFO info{};
  // GetMonitorInfoA refuses a structure whose size field is not filled in.
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromPoint(position_du_curseur(), MONITOR_DEFAULTTONEAREST);
  // Without monitor data the window stays where it is.
  if (monitor == nullptr || !GetMonitorInfoA(monitor, &info)) return;
  centre_dans(window, info.rcMonitor, FALSE);
}

void move_null(HWND window) {
  const POINT p = position_du_curseur();
  SetCursorPos(p.x, p.y + 1);
  // The position is kept twice: `client` is converted for the message, `p` stays in screen
  // coordinates to put the cursor back.
  POINT client = p;
  ScreenToClient(window, &client);
  // SendMessageA returns once the window has handled the move, so the cursor goes back only
  // afterwards. The key flags are 0: the handler sees no button, Shift or Ctrl as held.
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  SetCursorPos(p.x, p.y);
}

void Cursor_Bouge_DE_Rien() {
  const POINT p = position_du_curseur();
  SetCursorPos(p.x + 1, p.y);
  SetCursorPos(p.x, p.y);
}

bool is_la_souris_est_situer_sur_ce_bouton(HWND window, const TRect& rect) {
  RECT wr{};
  if (!GetWindowRect(window, &wr)) return false;
  // OffsetRect changes its argument, hence the copy. With the window at (100, 50), a rect spanning
  // x 10 to 30 is tested as 110 to 130, and a cursor at x = 130 is outside.
  RECT r = rect;
  OffsetRect(&r, wr.left, wr.top);
  return PtInRect(&r, position_du_curseur()) != FALSE;
}

bool is_la_souris_est_situer_sur_ce_bouton(HDC dc, HWND window, const TRect& rect, COLORREF dedans,
                                           COLORREF dehors) {
  const bool dessus = is_la_souris_est_situer_sur_ce_bouton(window, rect);
  // Sets the colour for text drawn later; nothing is redrawn here.
  SetTextColor(dc, dessus ? dedans : dehors);
  return dessus;
}

void bip() { MessageBeep(0); }

void box(HWND window, const char* text) {
  // A null or already destroyed handle falls back to the focus window; a null text is shown as an
  // empty one.
  HWND owner = IsWindow(window) ? window : GetFocus();
  MessageBoxA(owner, text ? text : "", kTitreBoite, MB_OK);
}

// ---- system information --------------------------------------------------------------

void Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles(TPoint& twips, TPoint& pixels) {
  // Zeroed first, so that the early return below leaves both results defined.
  twips = TPoint{0, 0};
  pixels = TPoint{0, 0};
  HDC dc = nullptr;
  // Without a printer the platform's printer object refuses its handle.
  try {
    TPrinter* printer = Printer();
    if (printer != nullptr) {
      printer->Printers();  // the list as the settings have it now
      dc = printer->Handle();
    }
  } catch (const EPrinter&) {
    dc = nullptr;  // no printer chosen: no margins to give
  }
  if (dc == nullptr) return;
  pixels.x = GetDeviceCaps(dc, PHYSICALOFFSETX);
  pixels.y = GetDeviceCaps(dc, PHYSICALOFFSETY);
  const int ppx = GetDeviceCaps(dc, LOGPIXELSX), ppy = GetDeviceCaps(dc, LOGPIXELSY);
  auto en_twips = [](int offset, int ppi) -> LONG {
    // A resolution of 0 would otherwise divide by zero. Example: an offset of 50 pixels at 300 per
    // inch gives 50 / 300 * 1440 = 240 twips.
    if (ppi <= 0) return 0;
    return static_cast<LONG>(pas_round(static_cast<long double>(offset) / ppi * 1440));
  };
  twips.x = en_twips(pixels.x, ppx);
  twips.y = en_twips(pixels.y, ppy);
}

std::string Obtenir_le_temps(std::int64_t debut) {
  const auto maintenant = static_cast<std::int64_t>(GetTickCount64());
  const long double secondes = static_cast<long double>(maintenant - debut) / 1000;
  return std::string(" \a ms=") + FloatToStrF(secondes, ffFixed, 4, 2) + " ";
}

namespace wutil {

std::vector<std::string> parametres_de_la_ligne_de_commande() {
  std::vector<std::string> out;
  // The arguments in this file each end with a NUL byte, so splitting on NUL keeps blanks inside
  // an argument and keeps empty arguments. If the file cannot be opened the loop adds nothing.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string arg;
  while (std::getline(in, arg, '\0')) out.push_back(arg);
  std::error_code ec;
  // The error_code form reports a failure in `ec` instead of throwing; the name the program was
  // started with then stays in place.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (out.empty()) out.push_back(exe.string());
    else out[0] = exe.string();
  }
  // The result has at least one element, so callers may read parameter 0 even when both sources
  // failed.
  if (out.empty()) out.emplace_back();
  return out;
}

std::string taille_memoire_avec(const std::vector<std::string>& parametres) {
  MEMORYSTATUS ms{};
  ms.dwLength = sizeof ms;
  GlobalMemoryStatus(&ms);
  // Parameter 0 is the executable and is not counted. The test for an empty list matters because
  // the size is unsigned: 0 - 1 would wrap to a huge count.
  const std::size_t nombre = parametres.empty() ? 0 : parametres.size() - 1;

  std::string t;
  t += "Sizeof record(MEMORYSTATUS) = " + groupe(sizeof(MEMORYSTATUS)) + kFinDeLigne;
  t += " Percent of memory in use  = " + groupe(ms.dwMemoryLoad) + "%" + kFinDeLigne;
  t += " Bytes of physical memory = " + groupe(ms.dwTotalPhys) + " Octets" + kFinDeLigne;
  t += " Free physical memory bytes = " + groupe(ms.dwAvailPhys) + " Octets" + kFinDeLigne;
  t += " Bytes of paging file = " + groupe(ms.dwTotalPageFile) + kFinDeLigne;
  t += " Free bytes of paging file = " + groupe(ms.dwAvailPageFile) + kFinDeLigne;
  t += " User bytes of address space = " + groupe(ms.dwTotalVirtual) + kFinDeLigne;
  t += " Free user bytes = " + groupe(ms.dwAvailVirtual) + kFinDeLigne;
  t += std::string("Nombre Paramètre") + (nombre > 0 ? "s" : "") + " #" + groupe(nombre) + kFinDeLigne;
  t += " Chemin de l'exécutable \"";
  for (std::size_t i = 0; i < parametres.size(); ++i) {
    t += " " + parametres[i];
    if (i == 0) t += "\"";
  }
  t += kFinDeLigne;
  t += "Mode de compilation Optimisé Version 15.5 Inexorable Version Française d'Aujoud'hui";
  return t;
}

}  // namespace wutil

std::string Afficher_la_taille_memoire() {
  return wutil::taille_memoire_avec(wutil::parametres_de_la_ligne_de_commande());
}
