/*
 * Runs the oval tool's dialog. The constructor creates the controls and ties them to the shared
 * record ppr.Rec_Cercle; once the window exists, a command that leaves it open, or a change of the
 * divisions, ends in regles(), which works out from the checked buttons what is enabled, shown or
 * captioned. The three scroll bars go their own way: their degree labels are rewritten at set-up
 * and after a horizontal scroll message.
 */
#include "dialogs/dialogue_cercle.h"

#include <string>

#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"     // RegWritePrivateProfileInt
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultSymbole
#include "framework/num_edit.h"      // TNumEdit_plus_moins, T_Button_scroll
#include "framework/wcontrol.h"      // Tcheckbox, Tradiobutton, TscrollBar, TGroupebox
#include "model/tool_defaults.h"     // ppr
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // string_table_text
#include "platform/win/win.h"

namespace {

// The help bubble (string-table text) of each control that has one.
std::int32_t bulle_du_cercle(std::int32_t id) {
  switch (id) {
    case 100: return 6912;
    case 101:
    case 99: return 6913;
    case 1000: return 6914;
    case 123: return 6915;
    case 104: return 6916;
    case 110: return 6917;
    case 117: return 6918;
    case 119: return 6919;
    case 121: return 6920;
    case 122: return 6921;
    case 120: return 6922;
    case 108: return 6923;
    case 105: return 6924;
    case 201: return 6925;
    case 202: return 6926;
    case 204: return 6927;
    case 400: return 6928;
    case 136: return 6929;
    case 137: return 6930;
    default: return 0;
  }
}

}  // namespace

Tcercle_Dialog::Tcercle_Dialog(TWinbase* owner) : TaideDialog(owner, "DIALOG_CIRCLE", 1305) {
  Bouton_Ok_Annul_aide(this);
  // Creation order is the record's order: the eighteen figures form one
  // run of radio buttons, so one choice.
  auto radio = [this](std::int32_t id) { return new Tradiobutton(this, id, bulle_du_cercle(id)); };
  auto coche = [this](std::int32_t id) { return new Tcheckbox(this, id, bulle_du_cercle(id)); };
  radio_Quart_ellipse = radio(100);
  radio_Cercle_parfait = radio(101);
  radio_ovale_approximative = radio(99);
  radio_diametre = radio(1000);
  radio_demi_cercle = radio(1001);
  radio_ellipse = radio(500);
  radio_Disque_trans = radio(102);
  radio_Anneau_simple = radio(123);
  radio_Anneau_trans = radio(103);
  radio_etoile = radio(104);
  radio_spirale = radio(107);
  radio_nucleaire = radio(118);
  radio_demi_sphere = radio(110);
  radio_option_lune = radio(117);
  radio_cercle_arbo = radio(119);
  radio_cercle_comme_trou_noir = radio(121);
  radio_cercle_comme_un_rayon = radio(122);
  radio_flood_fill = radio(120);
  edit_nb_circonvolution = new TNumEdit_plus_moins(this, 108, 5, 1, 32, bulle_du_cercle(108));
  edit_nb_branche = new TNumEdit_plus_moins(this, 105, 5, 1, 32, bulle_du_cercle(105));
  edit_nb_division = new TNumEdit_plus_moins(this, 131, 5, 1, 32, 0);
  cercle_scroll_hori = new TscrollBar(this, 111, 0);
  cercle_scroll_verti = new TscrollBar(this, 113, 0);
  cercle_scroll_phong = new TscrollBar(this, 115, 0);
  Check_axe = coche(201);
  Check_Ortf = coche(202);
  Check_Ortf_spline = coche(204);
  Check_Concentrique = coche(203);
  // Radio buttons despite the Check_ names; other controls stand between them and the figures, so
  // they make a second run with its own choice.
  Check_origine_nord = radio(300);
  Check_origine_est = radio(301);
  Check_origine_sud = radio(302);
  Check_origine_Ouest = radio(303);
  Check_spirale_monochrome = coche(400);
  bool_Check_ellipse_dor = coche(136);
  bool_Check_cercle_tracer = coche(137);
  // The record is matched with the controls by order, so a control added, removed or moved above
  // needs the same change in the record.
  TransferBuffer = &ppr.Rec_Cercle;
}

void Tcercle_Dialog::Setupwindow() {
  TaideDialog::Setupwindow();
  // Only this number changes something else in the dialog, the caption that regles() picks, so
  // only this edit reports its changes.
  edit_nb_division->Enable_Previent_ton_Parent(true);
  // Posted rather than called, so regles() runs from the message loop after set-up has returned;
  // id 0 matches none of the special cases in WMCOMMAND.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);  // the rules, once
  etiquettes_des_barres();
}

void Tcercle_Dialog::etiquettes_des_barres() {
  const std::pair<TscrollBar*, std::int32_t> barres[3] = {
      {cercle_scroll_hori, 112}, {cercle_scroll_verti, 114}, {cercle_scroll_phong, 116}};
  for (const auto& [barre, etiquette] : barres)
    SetWindowTextA(GetDlgItem(hwindow, etiquette), (std::to_string(barre->GetPosition()) + "°").c_str());
}

void Tcercle_Dialog::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  etiquettes_des_barres();
}

void Tcercle_Dialog::WMnum_edit_change(TMessage&) { regles(); }

void Tcercle_Dialog::_Paint(HDC dc) {
  HFONT f = Get_MakeDefaultSymbole(24);
  // The previous font is kept because a font must be out of the device context before DeleteObject
  // can free it.
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, bool_Check_ellipse_dor->GetCheck() ? RGB(255, 0, 0) : RGB(0, 0, 255));
  TextOutA(dc, 128, 18, "j", 1);  // phi in the symbol face
  SelectObject(dc, avant);
  DeleteObject(f);
}

void Tcercle_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The hemisphere clears the quarter ellipse by hand, since regles() reads that button to show
  // the origin choice and to enable 136.
  if (id == 110) radio_Quart_ellipse->SetCheck(0);
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;  // closed by OK or Annuler
  if (id == 136) InvalidateRect(hwindow, nullptr, TRUE);
  // The plain figures are remembered for the next start; the half circle is not.
  struct Choix {
    std::int32_t id, valeur;
  };
  // Pairs of control id and stored value, which do not follow the same order: a click on 1000
  // stores 3 and one on 500 stores 4. The write happens on the click, so cancelling afterwards
  // does not take it back.
  static constexpr Choix kRetenus[] = {{99, 2}, {100, 0}, {101, 1}, {500, 4}, {1000, 3}};
  for (const Choix& c : kRetenus)
    if (c.id == id) RegWritePrivateProfileInt("Config Tool", "Paramétrage du dialogue cercle", c.valeur);
  regles();
}

// Rebuilds the whole state from the buttons as they are now, so repeating it changes nothing. It
// needs the window and its controls to exist.
void Tcercle_Dialog::regles() {
  auto montrer = [this](std::int32_t id, bool oui) {
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  auto boutons = [](TNumEdit_plus_moins* e, bool oui) {
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
  };
  const bool cercle = radio_Cercle_parfait->GetCheck();
  for (std::int32_t id : {801, 201, 202, 203}) Enable_win_item(id, cercle ? -1 : 0);
  // This option needs both the perfect circle and Check_Ortf: with the circle chosen but 202
  // unchecked, 204 stays disabled.
  Enable_win_item(204, cercle && Check_Ortf->GetCheck() ? -1 : 0);
  const bool cone = radio_etoile->GetCheck(), spirale = radio_spirale->GetCheck(), nucleaire = radio_nucleaire->GetCheck();
  Enable_win_item(105, cone ? -1 : 0);
  Enable_win_item(106, cone ? -1 : 0);
  boutons(edit_nb_branche, cone);
  Enable_win_item(108, spirale ? -1 : 0);
  boutons(edit_nb_circonvolution, spirale);
  Enable_win_item(131, nucleaire ? -1 : 0);
  boutons(edit_nb_division, nucleaire);
  // 118 is the radio button itself: its caption is text 506 for exactly 3 divisions and 507 for
  // other numbers.
  SetWindowTextA(GetDlgItem(hwindow, 118),
                 platform::string_table_text(edit_nb_division->Get_num_value() == 3 ? 506 : 507).c_str());
  const bool quarts = radio_Quart_ellipse->GetCheck();
  for (std::int32_t id : {802, 300, 301, 302, 303}) montrer(id, quarts);
  const bool sphere = radio_demi_sphere->GetCheck();
  for (std::int32_t id : {111, 113, 115, 112, 114, 116, 700}) Enable_win_item(id, sphere ? -1 : 0);
  Enable_win_item(136, quarts ? -1 : 0);
  Enable_win_item(137, cercle ? -1 : 0);
  Enable_win_item(400, spirale ? -1 : 0);
}

void Affiche_Dialogue_cercle(HWND owner) {
  Tcercle_Dialog d(nullptr);
  d.Execdialog(owner);
}
