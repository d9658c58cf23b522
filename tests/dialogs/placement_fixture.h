#pragma once
// The placement dialogs' tests: the attribute dialogs' drawing window, and
// typing, clicking and reading the last undo step as a user would.

#include <string>

#include "dialogs/dialogues_attributs_fixture.h"
#include "platform/win/controls.h"  // EN_CHANGE

namespace attributs {

class PlacementFixture : public DialoguesAttributs {
 protected:
  // Typed text: the edit's text and its change notice.
  static void ecrire(HWND d, int id, const char* texte) {
    SetWindowTextA(GetDlgItem(d, id), texte);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(GetDlgItem(d, id)));
    pomper();
  }
  static void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  // The last undo step's label ends with `libelle` (after its time).
  bool etape(const std::string& libelle) {
    const std::string e = derniere_etape();
    return e.size() >= libelle.size() && e.compare(e.size() - libelle.size(), libelle.size(), libelle) == 0;
  }
};

}  // namespace attributs
