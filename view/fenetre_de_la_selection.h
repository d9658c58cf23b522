#pragma once
// "Afficher la sélection" (205): a small window listing the indexes of the
// active layer's selected elements in a read-only multi-line text.

#include <string>

#include "framework/wbase.h"  // Twindow

class TDisque_window;

class TFenetre_de_la_selection : public Twindow {
 public:
  explicit TFenetre_de_la_selection(TWinbase* owner);
  ~TFenetre_de_la_selection() override;
  std::string GetClassName() override;  // "Zizire_selection"
  DWORD Getstyle() override;            // pop-up, caption, system menu, sizing border
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  // Lists the selection of the drawing window's active layer again.
  void Remplir(TDisque_window& w);
  HWND texte = nullptr;  // the read-only multi-line edit
};

// The open window, nil when closed.
extern TFenetre_de_la_selection* Fenetre_de_la_selection;

// Command 205: opens the window, or lists the selection again in the open one.
void Afficher_la_selection(TDisque_window& w, std::int32_t id);
