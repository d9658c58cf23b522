#pragma once
// owner_list_dialogs: the common frame of dialogs that draw their list
// items themselves (the layer window, the image list, the DXF plan dialog):
// the font, the system selection colours and the focus rectangle around a
// `Drawitem` that the derived dialog overrides to draw the item's content.
//
// Threads: the user-interface thread only.

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "framework/wdialog.h"       // TDialog
#include "platform/win/controls.h"   // DRAWITEMSTRUCT

// The two pieces every owner-drawn list line shares, for dialogs of other
// bases: a selected line in the system highlight colours, the others in the
// window colours; the focus rectangle inset by one pixel (inverted pixels)
// when the action holds ODA_FOCUS, or when the item painted afresh is the
// focused one.
void Couleurs_d_une_ligne_de_liste(DRAWITEMSTRUCT& item);
void Focus_d_une_ligne_de_liste(DRAWITEMSTRUCT& item);

// The modal form.
class Tdialog_with_owner_liste_dialog : public TDialog {
 public:
  using TDialog::TDialog;

  // The platform focus rectangle on the item rectangle shrunk by one pixel,
  // as Focus_d_une_ligne_de_liste draws it.
  virtual void rozo_focus(DRAWITEMSTRUCT& item);
  // Selected item: the system highlight colours; otherwise the window colours.
  virtual void set_text_color(DRAWITEMSTRUCT& item);
  virtual void Drawitem(DRAWITEMSTRUCT& item);  // nothing; derived dialogs draw here

  // lParam is the owner-draw record: "Calibri" 14 selected, set_text_color
  // and Drawitem for ODA_DRAWENTIRE or ODA_SELECT, rozo_focus, then the
  // device context as it was. Result is left alone.
  void WMDRAWITEM(TMessage& msg) override;
};

// The floating modeless form. Its WMDRAWITEM ("Arial" 14) swallows a
// failing Drawitem, so the list stays drawable.
class Tancestor_of_owner_liste_dialog : public Taidedlgwindow_mini {
 public:
  using Taidedlgwindow_mini::Taidedlgwindow_mini;

  virtual void rozo_focus(DRAWITEMSTRUCT& item);
  virtual void set_text_color(DRAWITEMSTRUCT& item);
  virtual void Drawitem(DRAWITEMSTRUCT& item);

  void WMDRAWITEM(TMessage& msg) override;
};
