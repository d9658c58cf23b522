#pragma once
// The placement dialogs' tests: the attribute dialogs' drawing window, and
// typing, clicking and reading the last undo step as a user would.

#include <string>
#include <vector>

#include "dialogs/dialogues_attributs_fixture.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/dialogs.h"   // set_message_box_sink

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
  // The message boxes shown since `recueillir_les_boites()`, by text
  // (none is shown on screen); the fixture's TearDown must stop it with
  // `platform::set_message_box_sink(nullptr)`.
  static std::vector<std::string>& boites() {
    static std::vector<std::string> b;
    return b;
  }
  static void recueillir_les_boites() {
    boites().clear();
    platform::set_message_box_sink([](const char* texte, UINT) { boites().push_back(texte); });
  }
  // The last undo step's label ends with `libelle` (after its time).
  bool etape(const std::string& libelle) {
    const std::string e = derniere_etape();
    return e.size() >= libelle.size() && e.compare(e.size() - libelle.size(), libelle.size(), libelle) == 0;
  }
};

}  // namespace attributs
