#pragma once
// The attribute dialogs' tests: a drawing window (a real window in a plain
// frame, so the dialogs find their owner), a drawing with three selected
// squares, the dialogs entered as the program enters them, headless, with
// throw-away settings. Commands go to the drawing window as the menu sends
// them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/installer_les_dialogues.h"
#include "framework/help_bubble.h"  // TW_Help_box
#include "framework/window_list.h"  // Window_list
#include "framework/wbase.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest, carre
#include "platform/win/dialogs.h"  // GetDlgItem
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window.h"
#include "framework/disque_window_aide.h"

namespace attributs {

class DialoguesAttributs : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    platform::use_headless_backend();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    Disque_window_Aide = false;
    installer_les_dialogues();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_des_attributs";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                                     nullptr, nullptr, nullptr);
    fenetre_ = new TDisque_window();  // freed by the framework with its window
    fenetre_->Creer_la_fenetre(&cadre_);
    Disque_window = fenetre_;
    if (fenetre_->wmsg.col_dessin == nullptr) fenetre_->wmsg.col_dessin = new tcol_plan();
    for (int i = 0; i < 3; ++i) actif().metalist::insert(document::carre(1000 + 3000 * i, 1000, 2000));
    for (int i = 0; i < 3; ++i) actif().Ajoute_un_index(i);
  }
  void TearDown() override {
    // Every dialog closes with the windows; their objects stay with their units.
    for (std::int32_t id : {9436, 504, 508, 510, 9175, 10142})
      if (Dialogue_d_attribut_ouvert(id)) commande(id);
    pomper();
    if (cadre_.hwindow != nullptr) DestroyWindow(cadre_.hwindow);
    Disque_window = nullptr;
    dialogues_de_la_vue = nullptr;
    platform::clear_scripted_answers();
    app_.reset();
    document::DocumentTest::TearDown();
  }
  TCalque& actif() { return *fenetre_->wmsg.col_dessin->calque_actif(); }
  tcol_plan& dessin() { return *fenetre_->wmsg.col_dessin; }
  TForme& forme(std::int32_t i) { return *actif().forme(i); }
  void commande(std::int32_t id) { SendMessageA(fenetre_->hwindow, WM_COMMAND, WPARAM(id), 0); }
  static void pomper() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  std::int32_t etapes() { return dessin().annuler_liste ? dessin().annuler_liste->count() : 0; }
  std::string derniere_etape() {
    auto& l = *dessin().annuler_liste;
    return l.count() == 0 ? "" : l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }
  static std::string texte(HWND dlg, int id) {
    char buffer[64] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }
  static bool visible(HWND dlg, int id) { return IsWindowVisible(GetDlgItem(dlg, id)) != FALSE; }
  static bool actif(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }
  // The help bubble of a control, asked as a user asks it (the caption's
  // "?", then a click on the control): its title, then "|text" when it has
  // a text under the title, or "no bubble".
  // The floating dialogs have no "?" in their caption: the help request
  // F1 sends there, to the control, goes up to the dialog (`par_f1`).
  static std::string bulle(HWND dlg, int id, bool par_f1 = false) {
    const Bulle b = bulle_demandee(dlg, id, par_f1);
    if (!b.ouverte) return "no bubble";
    return b.titre + (b.texte.empty() ? "" : "|text");
  }
  // The bubble a help request over a control opened, as `bulle` asks it:
  // its string-table id and its first two lines.
  struct Bulle {
    bool ouverte = false;
    int index = 0;
    std::string titre, texte;
  };
  static Bulle bulle_demandee(HWND dlg, int id, bool par_f1 = false) {
    const int avant = Window_list->Count();
    if (par_f1) {
      HWND c = GetDlgItem(dlg, id);
      HELPINFO hi{};
      hi.iContextType = HELPINFO_WINDOW;
      hi.iCtrlId = id;
      hi.hItemHandle = c;
      SendMessageA(c, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
    } else {
      SendMessageA(dlg, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
      platform::run_until_idle();
      RECT r{};
      GetWindowRect(GetDlgItem(dlg, id), &r);
      platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    platform::run_until_idle();
    Bulle resultat;
    if (Window_list->Count() != avant + 1) return resultat;
    auto* b = dynamic_cast<TW_Help_box*>(Window_list->Last());
    if (b == nullptr) return resultat;
    resultat = Bulle{true, b->index_help, b->Tab_pc[0], b->Tab_pc[1]};
    DestroyWindow(b->hwindow);
    platform::run_until_idle();
    return resultat;
  }

  TWinbase cadre_{nullptr};
  TDisque_window* fenetre_ = nullptr;
  std::unique_ptr<TListe_des_fenetres> app_;
};

}  // namespace attributs
