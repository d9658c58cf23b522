/*
 * Keeps one selection window, reached through the global Fenetre_de_la_selection, which the
 * constructor sets and the destructor clears. Afficher_la_selection creates it if needed, then has
 * Remplir replace the text of the edit control made in Setupwindow.
 */
#include "view/fenetre_de_la_selection.h"

#include "model/calque.h"
#include "platform/vcl/classes.h"  // TStringList
#include "platform/win/controls.h"  // ES_*
#include "platform/win/win.h"
#include "view/disque_window.h"

TFenetre_de_la_selection* Fenetre_de_la_selection = nullptr;

TFenetre_de_la_selection::TFenetre_de_la_selection(TWinbase* owner) : Twindow(owner) {
  Fenetre_de_la_selection = this;
  create("Afficher la sélection", 120, 120, 240, 320, false, true, nullptr, -1);
}

TFenetre_de_la_selection::~TFenetre_de_la_selection() {
  // Only the registered window clears the pointer, so destroying another instance leaves it in
  // place.
  if (Fenetre_de_la_selection == this) Fenetre_de_la_selection = nullptr;
}

std::string TFenetre_de_la_selection::GetClassName() { return "Zizire_selection"; }
DWORD TFenetre_de_la_selection::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }

void TFenetre_de_la_selection::Setupwindow() {
  Twindow::Setupwindow();
  RECT r{};
  GetClientRect(hwindow, &r);
  texte = CreateWindowA("edit", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0,
                        0, r.right, r.bottom, hwindow, nullptr, nullptr, nullptr);
}

void TFenetre_de_la_selection::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  // A size message can arrive while the window is being created, before the edit exists. LParam
  // carries the new client width and height.
  if (texte != nullptr) MoveWindow(texte, 0, 0, LOWORD(msg.LParam), HIWORD(msg.LParam), TRUE);
}

void TFenetre_de_la_selection::wmclose(TMessage&) { Closewindow(); }

void TFenetre_de_la_selection::Remplir(TDisque_window& w) {
  TStringList lignes;
  // Without an active layer or a selection collection, lignes stays empty and the old text is
  // wiped.
  if (TCalque* c = w.calque_actif(); c != nullptr && c->col_select != nullptr) c->col_select->Show_memo(&lignes);
  if (texte != nullptr) SetWindowTextA(texte, lignes.Text().c_str());
}

void Afficher_la_selection(TDisque_window& w, std::int32_t) {
  // The result of new is not kept because the constructor registers the object in the global used
  // below.
  if (Fenetre_de_la_selection == nullptr) new TFenetre_de_la_selection(&w);  // freed with its window
  Fenetre_de_la_selection->Remplir(w);
  BringWindowToTop(Fenetre_de_la_selection->hwindow);
}
