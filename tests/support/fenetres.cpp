#include "support/fenetres.h"

#include <algorithm>  // remove_if

#include "platform/win/win.h"  // EnumChildWindows, GetWindowTextA

namespace test_support {

std::string textes_des_enfants(HWND hwnd, const std::string& entre) {
  struct Lecture {
    std::string texte;
    const std::string* entre;
  } l{"", &entre};
  EnumChildWindows(
      hwnd,
      [](HWND w, LPARAM p) -> BOOL {
        auto* lu = reinterpret_cast<Lecture*>(p);
        char t[512] = {0};
        GetWindowTextA(w, t, sizeof t);
        lu->texte += std::string(t) + *lu->entre;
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

}  // namespace test_support
