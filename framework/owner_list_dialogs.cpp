// owner_list_dialogs: owner drawing of list items.

#include "framework/owner_list_dialogs.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultCalibri, Get_MakeDefaultFont
#include "platform/gdi/gdi.h"

void Focus_d_une_ligne_de_liste(DRAWITEMSTRUCT& item) {
  // ODA_FOCUS inverts the rectangle on or off; an item painted afresh
  // shows it when it is the focused one.
  const bool repeinte = (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0;
  if ((item.itemAction & ODA_FOCUS) == 0 && !(repeinte && (item.itemState & ODS_FOCUS))) return;
  RECT r = item.rcItem;
  r.left += 1;
  r.top += 1;
  r.right -= 1;
  r.bottom -= 1;
  RozoFocusRect(item.hDC, &r);
}

void Couleurs_d_une_ligne_de_liste(DRAWITEMSTRUCT& item) {
  const bool choisi = (item.itemState & ODS_SELECTED) != 0;
  SetTextColor(item.hDC, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(item.hDC, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

namespace {

// The common sequence; `police` is selected for the drawing and deleted
// after. With `avaler`, a failing Drawitem is swallowed and the device
// context still goes back as it was.
template <class Dialogue>
void dessiner(Dialogue& d, DRAWITEMSTRUCT& item, HFONT police, bool avaler) {
  const int niveau = SaveDC(item.hDC);
  HGDIOBJ ancienne = SelectObject(item.hDC, police);
  auto remettre = [&] {
    SelectObject(item.hDC, ancienne);
    DeleteObject(police);
    RestoreDC(item.hDC, niveau);
  };
  try {
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
      d.set_text_color(item);
      d.Drawitem(item);
    }
    d.rozo_focus(item);
  } catch (...) {
    remettre();
    if (!avaler) throw;
    // The list stays drawable; the item that could not be drawn is said.
    Signaler_l_echec("Dessin d'un élément de liste");
    return;
  }
  remettre();
}

}  // namespace

void Tdialog_with_owner_liste_dialog::rozo_focus(DRAWITEMSTRUCT& item) { Focus_d_une_ligne_de_liste(item); }
void Tdialog_with_owner_liste_dialog::set_text_color(DRAWITEMSTRUCT& item) { Couleurs_d_une_ligne_de_liste(item); }
void Tdialog_with_owner_liste_dialog::Drawitem(DRAWITEMSTRUCT&) {}

void Tdialog_with_owner_liste_dialog::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->hDC == nullptr) return;
  dessiner(*this, *item, Get_MakeDefaultCalibri(14, false), false);
}

void Tancestor_of_owner_liste_dialog::rozo_focus(DRAWITEMSTRUCT& item) { Focus_d_une_ligne_de_liste(item); }
void Tancestor_of_owner_liste_dialog::set_text_color(DRAWITEMSTRUCT& item) { Couleurs_d_une_ligne_de_liste(item); }
void Tancestor_of_owner_liste_dialog::Drawitem(DRAWITEMSTRUCT&) {}

void Tancestor_of_owner_liste_dialog::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->hDC == nullptr) return;
  dessiner(*this, *item, Get_MakeDefaultFont(14), true);
}
