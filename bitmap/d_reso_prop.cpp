/*
 * Runs the dialog that picks a new size for an image, by percentage, by width, by height or by a
 * free pair of numbers that keeps the image's ratio. Control messages lead to
 * Appliquer_le_pourcentage, largeur_choisie or hauteur_choisie, which set the two painted numbers;
 * repeindre_les_nombres then copies these into the global reglage_proportion. The free pair is
 * instead polled by a timer, which follows whichever of its two fields changed. The radio buttons
 * decide which group of controls is shown, and Ok fixes the method from them unless the free pair
 * was used last.
 */
#include "bitmap/d_reso_prop.h"

#include <algorithm>  // max, clamp
#include <cstdio>
#include <cstdlib>    // abs
#include <string>

#include "bitmap/reglages_d_image.h"  // Proportion_de
#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/pascal_math.h"   // pas_round
#include "framework/num_edit.h"       // TNumEdit_plus_moins, Valeur_ou_derniere
#include "framework/wcontrol.h"       // Tradiobutton, Tcheckbox, TscrollBar, Tstatic
#include "platform/gdi/gdi.h"         // GetObjectA, BITMAP, drawing
#include "platform/win/dialogs.h"     // IDOK, GetDlgItem
#include "platform/win/menus.h"       // pop-up menu
#include "platform/win/win.h"         // SetTimer, ShowWindow, EnableWindow
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Shared with the code that resizes. It is updated while the dialog is open, not just by Ok, and
// its two pixel options tick the check boxes again at the next opening.
TReglage_proportion reglage_proportion;

namespace {

constexpr UINT_PTR kTimer = 12;

}  // namespace

void T_Deux_touche_numerique::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  HFONT f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "arial");
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  const std::string t = std::to_string(value);
  TextOutA(dc, 3, 3, t.c_str(), std::int32_t(t.size()));
  // The old font goes back first: GDI does not delete an object properly while it is selected in a
  // device context.
  SelectObject(dc, a);
  DeleteObject(f);
}

void T_Petit_bouton_popup::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  RECT r{};
  GetClientRect(hwindow, &r);
  // The factor 3.6 spreads 0 to 100 over a full turn of hue: 25 gives 90, 50 gives 180.
  HBRUSH b = CreateSolidBrush(Get_HLS_RGB(pourcentage * 3.6, 0.5, 1));
  HGDIOBJ a = SelectObject(dc, b);
  Ellipse(dc, 2, 2, r.right - 2, r.bottom - 2);
  SelectObject(dc, a);
  DeleteObject(b);
}

void T_Petit_bouton_popup::WMLBUTTONDOWN(TMessage&) {
  HMENU m = CreatePopupMenu();
  // The command id carries the percentage: "30 %" is 2030, which T_Proportion_Dialog::WMCOMMAND
  // turns back into 30. Changing the base 2000 means changing it there too.
  for (std::int32_t p = 0; p <= 100; p += 10) wutil::Appendmenu(m, MF_STRING, 2000 + p, (std::to_string(p) + " %").c_str());
  POINT pt{0, 0};
  GetCursorPos(&pt);
  // The parent's window owns the menu, so the choice arrives as its WM_COMMAND and not at this
  // button.
  if (parent != nullptr) TrackPopupMenu(m, 0, pt.x, pt.y, 0, parent->hwindow, nullptr);
  DestroyMenu(m);
}

T_Proportion_Dialog::T_Proportion_Dialog(TWinbase* owner, HBITMAP image) : ThelpDialog(owner, 1698, 1142) {
  BITMAP b{};
  if (image != nullptr && GetObjectA(image, sizeof b, &b) != 0) {
    // At least 1, since both sizes serve as divisors for the ratio; the height may be negative in
    // a bitmap description, hence its absolute value.
    width_largeur = std::max<std::int32_t>(1, b.bmWidth);
    height_hauteur = std::max<std::int32_t>(1, std::abs(b.bmHeight));
  }
  width_largeur_height_hauteur = TPoint{width_largeur, height_hauteur};
  radio_proportion = new Tradiobutton(this, 600, 0);
  radio_horizontal = new Tradiobutton(this, 601, 0);
  radio_vertical = new Tradiobutton(this, 602, 0);
  deux_bouton_abscise = new T_Deux_touche_numerique(this, 100, 0);
  deux_bouton_ordonne = new T_Deux_touche_numerique(this, 200, 0);
  proportion = new TscrollBar(this, 300, 0);
  horizontal = new TscrollBar(this, 301, 0);
  vertical = new TscrollBar(this, 302, 0);
  static_pourcent = new Tstatic(this, 400, 0);
  un_Petit_bouton_popup = new T_Petit_bouton_popup(this, 500, 0);
  num_edit_horizontal = new TNumEdit_plus_moins(this, 700, 4, 1, width_largeur, 0);
  num_edit_vertical = new TNumEdit_plus_moins(this, 701, 4, 1, height_hauteur, 0);
  num_elise_sent_sert_horizontal = new TNumEdit_plus_moins(this, 1000, 4, 1, 9999, 0);
  num_elise_sent_sert_vertical = new TNumEdit_plus_moins(this, 1001, 4, 1, 9999, 0);
  checkbox_correspondance_des_pixels = new Tcheckbox(this, 1003, 0);
  checkbox_exactitude_des_pixels = new Tcheckbox(this, 1005, 0);
}

// The timer exists only once Setupwindow has run on a real window.
T_Proportion_Dialog::~T_Proportion_Dialog() {
  if (hwindow != nullptr) KillTimer(hwindow, kTimer);
}

void T_Proportion_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  radio_proportion->SetCheck(-1);
  radio_horizontal->SetCheck(0);
  radio_vertical->SetCheck(0);
  proportion->SetRange(1, 100);
  proportion->SetPosition(100);
  horizontal->SetRange(1, width_largeur);
  horizontal->SetPosition(width_largeur);
  vertical->SetRange(1, height_hauteur);
  vertical->SetPosition(height_hauteur);
  num_edit_horizontal->Set_num_value(width_largeur, false, 0);
  num_edit_vertical->Set_num_value(height_hauteur, false, 0);
  // Switched on after the first two fields are filled, so that filling them is not taken for
  // typing.
  for (TNumEdit_plus_moins* e : {num_edit_horizontal, num_edit_vertical, num_elise_sent_sert_horizontal,
                                 num_elise_sent_sert_vertical})
    e->Enable_Previent_ton_Parent(true);
  reglage_proportion.methode = TTR_Proportion;
  Appliquer_le_pourcentage(100);
  num_elise_sent_sert_horizontal->Set_num_value(width_largeur, false, 0);
  num_elise_sent_sert_vertical->Set_num_value(height_hauteur, false, 0);
  // Same values as the fields just filled, so the first timer tick sees no change and does not
  // switch to the free method.
  les_valeurs_precedante_horizontal = width_largeur;
  les_valeurs_precedante_vertical = height_hauteur;
  // Last values for the fields 700, 701, 1000 and 1001, in that order; Valeur_ou_derniere is given
  // the slot that belongs to the field it reads.
  derniers_[0] = derniers_[2] = width_largeur;
  derniers_[1] = derniers_[3] = height_hauteur;
  // Id 0 matches no branch of WMCOMMAND, so this message just brings visibilite to run once setup
  // is over.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  // About twelve ticks a second, enough for the free pair to follow typing.
  SetTimer(hwindow, kTimer, 83, nullptr);
  checkbox_correspondance_des_pixels->SetCheck(reglage_proportion.plus_proche ? -1 : 0);
  checkbox_exactitude_des_pixels->SetCheck(reglage_proportion.exact ? -1 : 0);
}

// Call it after changing the two values: it is what carries them into reglage_proportion. The
// window test matters because InvalidateRect on a null handle would repaint every window on the
// screen.
void T_Proportion_Dialog::repeindre_les_nombres() {
  reglage_proportion.largeur = deux_bouton_abscise->value;
  reglage_proportion.hauteur = deux_bouton_ordonne->value;
  for (TWinbase* b : {static_cast<TWinbase*>(deux_bouton_abscise), static_cast<TWinbase*>(deux_bouton_ordonne),
                      static_cast<TWinbase*>(un_Petit_bouton_popup)})
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
}

void T_Proportion_Dialog::Appliquer_le_pourcentage(std::int32_t p) {
  p = std::clamp(p, 0, 100);
  reglage_proportion.pourcentage = p;
  static_pourcent->SetString(std::to_string(p) + "%");
  un_Petit_bouton_popup->pourcentage = p;
  // Dividing by 100.0 keeps the fraction for rnd: 33 % of 640 by 480 is 211.2 by 158.4, shown as
  // 211 by 158.
  deux_bouton_abscise->value = rnd(width_largeur * p / 100.0);
  deux_bouton_ordonne->value = rnd(height_hauteur * p / 100.0);
  repeindre_les_nombres();
}

// The width leads and the height follows from the image's ratio: 320 on a 640 by 480 image gives
// 240. `depuis_l_edit` says where the width came from, so that the control the user is moving is
// not written back: from the field, the bar and the height controls are updated; from the bar,
// just the width field.
void T_Proportion_Dialog::largeur_choisie(std::int32_t w, bool depuis_l_edit) {
  deux_bouton_abscise->value = w;
  deux_bouton_ordonne->value = Proportion_de(w, height_hauteur, width_largeur);
  if (depuis_l_edit) {
    horizontal->SetPosition(w);
    // Notification is off during the write; otherwise the height field would report a change and
    // hauteur_choisie would recompute the width from a rounded height.
    num_edit_vertical->Enable_Previent_ton_Parent(false);
    num_edit_vertical->Set_num_value(deux_bouton_ordonne->value, false, 0);
    num_edit_vertical->Enable_Previent_ton_Parent(true);
    vertical->SetPosition(deux_bouton_ordonne->value);
  } else {
    num_edit_horizontal->Enable_Previent_ton_Parent(false);
    num_edit_horizontal->Set_num_value(w, false, 0);
    num_edit_horizontal->Enable_Previent_ton_Parent(true);
  }
  repeindre_les_nombres();
}

// Mirror of largeur_choisie with the height leading; a change to one usually belongs in the other.
void T_Proportion_Dialog::hauteur_choisie(std::int32_t h, bool depuis_l_edit) {
  deux_bouton_ordonne->value = h;
  deux_bouton_abscise->value = Proportion_de(h, width_largeur, height_hauteur);
  if (depuis_l_edit) {
    vertical->SetPosition(h);
    num_edit_horizontal->Enable_Previent_ton_Parent(false);
    num_edit_horizontal->Set_num_value(deux_bouton_abscise->value, false, 0);
    num_edit_horizontal->Enable_Previent_ton_Parent(true);
    horizontal->SetPosition(deux_bouton_abscise->value);
  } else {
    num_edit_vertical->Enable_Previent_ton_Parent(false);
    num_edit_vertical->Set_num_value(h, false, 0);
    num_edit_vertical->Enable_Previent_ton_Parent(true);
  }
  repeindre_les_nombres();
}

void T_Proportion_Dialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  // LParam holds the handle of the bar that moved. The base class has handled the message first,
  // and the position is read after it.
  const HWND h = HWND(msg.LParam);
  if (h == proportion->hwindow)
    Appliquer_le_pourcentage(proportion->GetPosition());
  else if (h == horizontal->hwindow)
    largeur_choisie(horizontal->GetPosition(), false);
  else if (h == vertical->hwindow)
    hauteur_choisie(vertical->GetPosition(), false);
}

void T_Proportion_Dialog::WMnum_edit_change(TMessage& msg) {
  switch (std::int32_t(msg.WParam)) {
    case 700: largeur_choisie(Valeur_ou_derniere(*num_edit_horizontal, derniers_[0]), true); break;
    case 701: hauteur_choisie(Valeur_ou_derniere(*num_edit_vertical, derniers_[1]), true); break;
    case 1000:
    case 1001:
      // Typing in the free pair puts the width and height groups away. Both numbers are shown as
      // they stand; the next timer tick brings the other one into proportion.
      for (std::int32_t id : {700, 701, 710, 720, 800, 801})
        if (HWND c = GetDlgItem(hwindow, id)) ShowWindow(c, SW_HIDE);
      if (num_edit_horizontal->un_plus_moins != nullptr) num_edit_horizontal->show(SW_HIDE);
      if (num_edit_vertical->un_plus_moins != nullptr) num_edit_vertical->show(SW_HIDE);
      for (std::int32_t id : {710, 720})
        if (HWND c = GetDlgItem(hwindow, id)) EnableWindow(c, FALSE);
      deux_bouton_abscise->value = Valeur_ou_derniere(*num_elise_sent_sert_horizontal, derniers_[2]);
      deux_bouton_ordonne->value = Valeur_ou_derniere(*num_elise_sent_sert_vertical, derniers_[3]);
      repeindre_les_nombres();
      break;
    default: break;
  }
}

// Runs at each tick. The field that differs from its remembered value leads and the other is
// computed from it; if both differ, the width wins.
void T_Proportion_Dialog::Surveiller_les_valeurs_libres() {
  const std::int32_t h = Valeur_ou_derniere(*num_elise_sent_sert_horizontal, derniers_[2]);
  const std::int32_t v = Valeur_ou_derniere(*num_elise_sent_sert_vertical, derniers_[3]);
  bool change = false;
  if (h != les_valeurs_precedante_horizontal) {
    les_valeurs_precedante_horizontal = h;
    const std::int32_t nv = std::clamp(Proportion_de(h, height_hauteur, width_largeur), 1, 9999);
    num_elise_sent_sert_vertical->Set_num_value(nv, false, 0);
    // The computed height is remembered as already seen. Otherwise the next tick would take it for
    // typing and drive the width back: on a 1000 by 10 image, width 149 gives height 1, which
    // would turn the width into 100.
    les_valeurs_precedante_vertical = derniers_[3] = nv;
    change = true;
  } else if (v != les_valeurs_precedante_vertical) {
    les_valeurs_precedante_vertical = v;
    const std::int32_t nh = std::clamp(Proportion_de(v, width_largeur, height_hauteur), 1, 9999);
    num_elise_sent_sert_horizontal->Set_num_value(nh, false, 0);
    les_valeurs_precedante_horizontal = derniers_[2] = nh;
    change = true;
  }
  if (change) {
    reglage_proportion.methode = TTR_Elise_redimentionne;
    // Tells Ok to keep this method and size instead of reading the radio buttons, which are
    // cleared below.
    bool_a_ete_modifier_avec_cette_proportion = true;
    reglage_proportion.largeur = les_valeurs_precedante_horizontal;
    reglage_proportion.hauteur = les_valeurs_precedante_vertical;
    deux_bouton_abscise->value = reglage_proportion.largeur;
    deux_bouton_ordonne->value = reglage_proportion.hauteur;
    repeindre_les_nombres();
    for (Tradiobutton* r : {radio_proportion, radio_horizontal, radio_vertical}) r->SetCheck(0);
    // With no radio button checked, the visibilite run by this message hides all three groups.
    PostMessageA(hwindow, WM_COMMAND, 0, 0);
  }
  char t[32];
  // Ratio of the image itself, 1.3333 for 640 by 480; the second text gives that of the width and
  // height fields, with a divisor of at least 1.
  std::snprintf(t, sizeof t, "%.4f", double(width_largeur) / height_hauteur);
  SetDlgItemTextA(hwindow, 1002, t);
  std::snprintf(t, sizeof t, "%.4f", double(Valeur_ou_derniere(*num_edit_horizontal, derniers_[0])) /
                                        std::max(1, Valeur_ou_derniere(*num_edit_vertical, derniers_[1])));
  SetDlgItemTextA(hwindow, 1004, t);
  for (std::int32_t id : {1002, 1004})
    if (HWND c = GetDlgItem(hwindow, id)) EnableWindow(c, FALSE);
}

void T_Proportion_Dialog::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimer)
    Surveiller_les_valeurs_libres();
  else
    ThelpDialog::WMtimer(msg);
}

// Shows one group per radio button: 300, 400 and 500 for the percentage, the others for width or
// height. The fields' own show is called as well as ShowWindow on their ids.
void T_Proportion_Dialog::visibilite() {
  auto montrer = [&](std::int32_t id, bool oui) {
    if (HWND c = GetDlgItem(hwindow, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
  };
  const bool p = radio_proportion->GetCheck(), w = radio_horizontal->GetCheck(), h = radio_vertical->GetCheck();
  montrer(300, p);
  montrer(400, p);
  montrer(500, p);
  montrer(301, w);
  montrer(700, w);
  num_edit_horizontal->show(w ? SW_SHOW : SW_HIDE);
  montrer(710, w);
  montrer(800, w);
  montrer(302, h);
  montrer(701, h);
  num_edit_vertical->show(h ? SW_SHOW : SW_HIDE);
  montrer(720, h);
  montrer(801, h);
}

void T_Proportion_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // The base class has already dealt with these two buttons and may have closed the window, so no
  // control is touched after them.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  if (id >= 600 && id <= 602) {
    // Choosing a radio button drops the free pair, so Ok reads the radio buttons again.
    bool_a_ete_modifier_avec_cette_proportion = false;
    // Relies on TT_Redim starting with percentage, width and height in the order of the ids 600 to
    // 602.
    reglage_proportion.methode = TT_Redim(id - 600);
    // Undoes the disabling done when the free pair was typed in.
    for (std::int32_t s : {710, 720})
      if (HWND c = GetDlgItem(hwindow, s)) EnableWindow(c, TRUE);
    if (id == 600) Appliquer_le_pourcentage(proportion->GetPosition());
    if (id == 601) largeur_choisie(Valeur_ou_derniere(*num_edit_horizontal, derniers_[0]), true);
    if (id == 602) hauteur_choisie(Valeur_ou_derniere(*num_edit_vertical, derniers_[1]), true);
  } else if (id >= 2000 && id <= 2100) {
    proportion->SetPosition(id - 2000);
    Appliquer_le_pourcentage(id - 2000);
  } else if (id == 800) {
    largeur_choisie(Valeur_ou_derniere(*num_edit_horizontal, derniers_[0]), true);
  } else if (id == 801) {
    hauteur_choisie(Valeur_ou_derniere(*num_edit_vertical, derniers_[1]), true);
  }
  visibilite();
}

void T_Proportion_Dialog::Ok() {
  TReglage_proportion& r = reglage_proportion;
  r.plus_proche = checkbox_correspondance_des_pixels->GetCheck();
  r.exact = checkbox_exactitude_des_pixels->GetCheck();
  // Surveiller_les_valeurs_libres has already stored the width and height in this case, so just
  // the method is set.
  if (bool_a_ete_modifier_avec_cette_proportion) {
    r.methode = TTR_Elise_redimentionne;
  } else {
    // With no button checked, the percentage method is the fallback.
    r.methode = radio_horizontal->GetCheck() ? TTR_Horizontal : radio_vertical->GetCheck() ? TTR_vertical : TTR_Proportion;
    r.largeur = deux_bouton_abscise->value;
    r.hauteur = deux_bouton_ordonne->value;
  }
  // Last, so the settings are complete when the base class ends the dialog.
  ThelpDialog::Ok();
}
