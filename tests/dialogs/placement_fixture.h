#pragma once
// The placement dialogs' tests: the attribute dialogs' drawing window, and
// typing, clicking and reading the last undo step as a user would.

#include <string>
#include <vector>

#include "dialogs/dialogues_attributs_fixture.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/dialogs.h"   // set_message_box_sink
#include "model/view_mapping.h"     // map_mode
#include "platform/win/test_api.h"  // mouse_move, mouse_press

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
  // The document point (twips) of a client point of the drawing window.
  TPoint document(POINT client) {
    HDC dc = GetDC(fenetre_->hwindow);
    map_mode(dc, type_mode::client, fenetre_->wmsg.origine, fenetre_->wmsg.zoom_coef);
    DPtoLP(dc, &client, 1);
    ReleaseDC(fenetre_->hwindow, dc);
    return TPoint{std::int32_t(client.x), std::int32_t(client.y)};
  }
  // A drag of the anchor button of dialog `d` to the client point `vers`
  // of the drawing window.
  void glisser_l_ancre(HWND d, int id, POINT vers) {
    // Far enough from the last press not to be a double click.
    platform::advance_clock(1000);
    HWND bouton = GetDlgItem(d, id);
    RECT r{};
    GetWindowRect(bouton, &r);
    platform::mouse_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    platform::mouse_press(platform::MouseButton::left);
    pomper();
    POINT e = vers;
    ClientToScreen(fenetre_->hwindow, &e);
    platform::mouse_move(e.x, e.y);
    pomper();
    platform::mouse_release(platform::MouseButton::left);
    pomper();
  }
};

}  // namespace attributs
