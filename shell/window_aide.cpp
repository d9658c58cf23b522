/*
 * Shows a tool's help page and text in a small child window and keeps track of the current one
 * through Window_aide. The installed hook closes the current window before it opens another; the
 * constructor and destructor set and clear the pointer. Page 0, or a drawing window without a
 * handle, closes the old help and opens nothing.
 */
#include "shell/window_aide.h"

#include <algorithm>  // min
#include <utility>  // move

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "shell/wmain.h"        // Window_aide
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"        // ouvrir_l_aide_de_l_outil, page_d_aide_des_outils

namespace {
constexpr const char* kLibelle = "Aidez-vous de cette documentation";
}  // namespace

TWindow_aide::TWindow_aide(TWinbase* owner, std::int32_t page, std::string texte)
    : Twindow(owner), page_(page), texte_(std::move(texte)) {
  RECT r{};
  GetClientRect(owner->hwindow, &r);
  // With an owner client area of 1000 by 700 the window starts at (700, 604).
  create(kLibelle, r.right - kLargeur, r.bottom - kHauteur, kLargeur, kHauteur, false, true, nullptr, -1);
  Window_aide = this;
}

TWindow_aide::~TWindow_aide() {
  // A window that has already been replaced must not clear its successor's pointer or page.
  if (Window_aide == this) {
    Window_aide = nullptr;
    page_d_aide_des_outils = 0;
  }
}

std::string TWindow_aide::GetClassName() { return "Zorid_Rozo_Aide"; }

DWORD TWindow_aide::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_BORDER; }

void TWindow_aide::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(hwindow, &r);
  HBRUSH fond = CreateSolidBrush(RGB(255, 255, 225));
  FillRect(dc, &r, fond);
  DeleteObject(fond);
  // The title strip with its close box at the right.
  RECT titre{0, 0, r.right, kHauteurDuTitre};
  HBRUSH bandeau = CreateSolidBrush(RGB(0, 84, 166));
  FillRect(dc, &titre, bandeau);
  DeleteObject(bandeau);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, 4, 2, kLibelle, int(std::string(kLibelle).size()));
  TextOutA(dc, r.right - 14, 2, "x", 1);
  SetTextColor(dc, RGB(0, 0, 0));
  const std::string page = "Page " + std::to_string(page_);
  TextOutA(dc, 6, kHauteurDuTitre + 6, page.c_str(), int(page.size()));
  // The tool's text, broken between words to the window's width.
  std::int32_t y = kHauteurDuTitre + 24;
  std::string ligne;
  std::size_t i = 0;
  // i equals the size for an empty text or one ending in a blank; substr then yields an empty word
  // and the next step ends the loop.
  while (i <= texte_.size()) {
    const std::size_t fin = std::min(texte_.find(' ', i), texte_.size());
    const std::string mot = texte_.substr(i, fin - i);
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    SIZE t{};
    GetTextExtentPointA(dc, essai.c_str(), int(essai.size()), &t);
    // A line is drawn once the next word no longer fits. A single word wider than the window still
    // gets a line of its own and is not split.
    if (t.cx > r.right - 12 && !ligne.empty()) {
      TextOutA(dc, 6, y, ligne.c_str(), int(ligne.size()));
      y += 16;
      ligne = mot;
    } else {
      ligne = essai;
    }
    i = fin + 1;
  }
  if (!ligne.empty()) TextOutA(dc, 6, y, ligne.c_str(), int(ligne.size()));
}

void TWindow_aide::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  RECT r{};
  GetClientRect(hwindow, &r);
  // The box is the square at the strip's right end: with a client width of 298 it takes x from 280
  // and y below 18.
  if (y < kHauteurDuTitre && x >= r.right - kHauteurDuTitre) DestroyWindow(hwindow);  // the object goes with its window
}

void Fermer_l_aide_des_outils() {
  if (Window_aide != nullptr && Window_aide->hwindow != nullptr) DestroyWindow(Window_aide->hwindow);
  Window_aide = nullptr;
}

void Installer_l_aide_des_outils() {
  ouvrir_l_aide_de_l_outil = [](std::int32_t page, const std::string& texte) {
    Fermer_l_aide_des_outils();
    if (page == 0 || Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr) return;
    new TWindow_aide(Disque_window_services()->Objet_fenetre(), page, texte);  // freed by the framework with its window
  };
}
