// Entry of the drawing program. With a batch switch (-svg, -jpg, -p, /p)
// the drawings named are converted without any window (shell/batch.h) and
// the program ends; otherwise the units' start-up, the main window and the
// one message loop, then the units' shut-down.
//
// The windows of the frame are added here as the shell grows; for now the
// frame holds the drawing window alone, over its whole client area.

#include <cstdio>   // messages on stderr
#include <cstdlib>  // getenv
#include <string>   // window title
#include <vector>   // arguments

#include "platform/codecs/gdiplus_files.h"
#include "platform/display/display.h"  // is_headless
#include "platform/gdi/gdi.h"
#include "platform/vcl/printers.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/system/paths.h"  // executable_path
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/batch.h"
#include "shell/cadre_window.h"
#include "shell/no_display.h"
#include "view/disque_window.h"

namespace {

constexpr const char* kFrameClass = "Zizire_cadre";

LRESULT frame_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SIZE:
      if (Disque_window != nullptr && Disque_window->hwindow != nullptr)
        MoveWindow(Disque_window->hwindow, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The switches are read before anything else: a batch run shows nothing.
  Tcommande_batch commande;
  std::string erreur;
  const bool commande_lue = Lire_la_ligne_de_commande(std::vector<std::string>(argv + 1, argv + argc), commande, erreur);
  if (!commande_lue) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return kBatch_commande_invalide;
  }
  if (commande.est_un_batch()) return Executer_le_mode_batch(commande);
  // Before anything is read or written: a program nobody can see stops here.
  if (must_stop_without_display(platform::display::is_headless(), std::getenv("ZIZIRE_BACKEND"))) {
    std::fputs(no_display_message(platform::executable_path()).c_str(), stderr);
    return 1;
  }

  shell_startup();
  platform::register_codecs_with_gdiplus();
  platform::register_standard_control_classes();
  platform::install_cursor_loader();
  platform::read_printers();  // the print set-up dialog lists them
  int exit_code = 0;
  {
    TApp_zizire app;
    WNDCLASSA wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &frame_proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, kFrameClass, "Zizire", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 1024, 720, nullptr, nullptr, nullptr, nullptr);
    if (!frame) {
      std::fprintf(stderr, "zizire: impossible de créer la fenêtre principale.\n");
      exit_code = 1;
    } else {
      Tcadre_Window cadre;
      cadre.hwindow = frame;
      cadre_Window = &cadre;
      // The window framework frees the drawing window's object with its window.
      auto* disque = new TDisque_window();
      Disque_window = disque;
      disque->Creer_la_fenetre(&cadre);
      disque->Menu_nouveau();
      ShowWindow(disque->hwindow, SW_SHOW);
      UpdateWindow(frame);
      MSG msg;
      while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      exit_code = 0;
      cadre.hwindow = nullptr;
    }
  }
  shell_shutdown();
  return exit_code;
}
