/*
 * Reads a window's contents for tests, either as text or as geometry. The text goes through a
 * callback that appends to one string, and a second function strips that string for comparison.
 * The overlap check first gathers the visible children, then tests each pair once.
 */
#include "support/fenetres.h"

#include <algorithm>  // remove_if

#include "platform/gdi/gdi.h"  // IntersectRect
#include "platform/win/dialogs.h"  // GetDlgCtrlID
#include "platform/win/win.h"  // EnumChildWindows, GetWindowTextA

namespace test_support {

std::string textes_des_enfants(HWND hwnd, const std::string& entre) {
  struct Lecture {
    std::string texte;
    // A captureless lambda is needed for the callback, so the result and separator travel through
    // LPARAM in this struct.
    const std::string* entre;
  } l{"", &entre};
  EnumChildWindows(
      hwnd,
      [](HWND w, LPARAM p) -> BOOL {
        auto* lu = reinterpret_cast<Lecture*>(p);
        char t[512] = {0};
        GetWindowTextA(w, t, sizeof t);
        lu->texte += std::string(t) + *lu->entre;
        // TRUE keeps the enumeration going to the next child.
        return TRUE;
      },
      LPARAM(&l));
  return l.texte;
}

std::string sans_blancs(std::string texte) {
  texte.erase(std::remove_if(texte.begin(), texte.end(), [](char c) { return c == ' ' || c == '\n' || c == '|'; }),
              texte.end());
  return texte;
}

std::vector<std::string> controles_qui_se_chevauchent(HWND hwnd) {
  struct Vu {
    int id = 0;
    RECT r{};
  };
  std::vector<Vu> vus;
  for (HWND c = GetWindow(hwnd, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r{};
    GetWindowRect(c, &r);
    Vu v;
    v.id = GetDlgCtrlID(c);
    v.r = r;
    vus.push_back(v);
  }
  std::vector<std::string> paires;
  for (std::size_t i = 0; i < vus.size(); ++i)
    for (std::size_t j = i + 1; j < vus.size(); ++j) {
      // j starts after i, so three controls give the pairs 0/1, 0/2 and 1/2.
      RECT x{};
      if (IntersectRect(&x, &vus[i].r, &vus[j].r))
        paires.push_back(std::to_string(vus[i].id) + "/" + std::to_string(vus[j].id));
    }
  return paires;
}

}  // namespace test_support
