// The page set-up dialog: the format, orientation, colours, frame and
// thumbnail grid of the document's page.
#include "dialogs/taille_doc_dialog.h"

#include <algorithm>  // max
#include <cmath>      // lround

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/kv_ini.h"       // sauver_l_ini_couleur_de_la_page
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/wcontrol.h"      // Tradiobutton, Tcheckbox
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"        // GetDeviceCaps
#include "platform/vcl/printers.h"  // Printer
#include "platform/win/common_dialogs.h"  // PrintDlgA
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window.h"
#include "view/outils.h"  // Ttool_drawing
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Everything in this dialog works through one shared record, which the controls edit directly
// through this accessor. Opening the dialog seeds that record from the drawing window's copy.
// Colour and frame changes are then written to both at once, so the page shows them before OK.
// Control clicks, menu choices and messages the dialog posts to itself all meet in WMCOMMAND,
// which updates the record, refreshes the size boxes and repaints. On OK the page size is
// recomputed and an optional grid of rectangles is drawn; otherwise the window's colours and the
// former page size are put back.
Trec_Taille_doc& rec() { return Rec_Taille_doc_partage; }

// A LongBool true is stored as -1, all bits set, so a C++ bool goes through here before it reaches
// a control or the record.
LongBool b(bool v) { return v ? -1 : 0; }

// The tool palette shows the page's colours too.
void repeindre_la_palette() {
  // The window, its tool window and the palette handle can each be missing; the palette is then
  // left alone.
  TDisque_window* w = Disque_window;
  if (w == nullptr || w->window_outils == nullptr) return;
  if (HWND p = w->window_outils->Fenetre_de_la_palette()) InvalidateRect(p, nullptr, FALSE);
}

void repeindre_la_page() {
  if (wmain_services.redraw) wmain_services.redraw(-1);
  repeindre_la_palette();
  if (TDisque_window* w = Disque_window) w->Invalidate();
}

// The record changes only when the printer reports a surface; otherwise the last known one stays
// in use.
void Printer_get_page_size() {
  T2DPOINT s;
  if (TDisque_window_base::Surface_de_l_imprimante(s)) rec().taille_de_surface_imprimante = s;
}

// Turning the sheet can swap the printable width and height, so the surface is read again after a
// successful change.
void Positionne_orientation_de_l_imprimante(bool portrait) {
  if (TDisque_window_base::Orienter_l_imprimante(portrait)) Printer_get_page_size();
}

// The printer chosen in the set-up dialog becomes the program's printer.
void choisir_l_imprimante(const std::string& nom) {
  // The whole list is walked without stopping: with two printers of the same name the later index
  // wins, and with no match the current printer stays.
  try {
    TPrinter* p = Printer();
    if (p == nullptr) return;
    for (int i = 0; i < p->Printers()->Count(); ++i)
      if (p->Printers()->Strings(i) == nom) p->SetPrinterIndex(i);
  } catch (...) {
    // The printer's errors leave the former printer chosen, as without one.
    Signaler_l_echec("Choix de l'imprimante « " + nom + " »");
  }
}

// Sizes in the record are in tenths of a millimetre while the boxes show whole millimetres: 2970
// becomes 297.
std::int32_t dixiemes_en_mm(double v) { return std::int32_t(pas_round(v / 10.0)); }

}  // namespace

// The control's number picks the field, so the button keeps no colour of its own and follows the
// shared record. An unlisted number gives 0, which is black.
COLORREF Tcolor_taille_doc_button::get_color() {
  switch (identifiant) {
    case 400: return rec().couleur;
    case 600: return rec().couleur_cadre_externe;
    case 601: return rec().cadre_color;
    default: return 0;
  }
}

// Writing the window's copy as well is what makes the colour visible at once;
// Ouvrir_la_taille_du_document puts that copy back when the dialog is not accepted.
void Tcolor_taille_doc_button::WMSet_Painture_Control(TMessage& msg) {
  const auto c = COLORREF(msg.LParam);
  TDisque_window* w = Disque_window;
  switch (identifiant) {
    case 400:
      rec().couleur = c;
      if (w != nullptr) w->rec_Taille_doc.couleur = c;
      break;
    case 600:
      rec().couleur_cadre_externe = c;
      if (w != nullptr) w->rec_Taille_doc.couleur_cadre_externe = c;
      break;
    case 601:
      rec().cadre_color = c;
      if (w != nullptr) w->rec_Taille_doc.cadre_color = c;
      break;
    default: break;
  }
  repeindre_la_page();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, TRUE);
}

// The command numbers run from 2000 to 2021 without a gap, and WMCOMMAND tests for exactly that
// range: a new entry needs the range there widened too. Sizes are height then width in
// centimetres, with the height as the longer side.
const std::vector<TFormat_francais>& Formats_francais() {
  static const std::vector<TFormat_francais> t = {
      {2000, "Cloche\t30 × 40 Cm", 40, 30},
      {2001, "Pot ou écolier 31 × 40 Cm", 40, 31},
      {2002, "Tellière 34 × 44\tCm Ancienne administration française", 44, 34},
      {2003, "Couronne écriture\t36 × 46 Cm", 46, 36},
      {2004, "Couronne édition\t37 × 47 Cm", 47, 37},
      {2005, "Roberto\t39 × 50 Cm Dessin anrezuzari", 50, 39},
      {2006, "Écu\t40 × 52 Cm", 52, 40},
      {2007, "Coquille\t44 × 56 Cm", 56, 44},
      {2008, "Carré\t45 × 56 Cm", 56, 45},
      {2009, "Cavalier\t46 × 62 Cm", 62, 46},
      {2010, "Demi-raisin\t32,5 × 50\tCm Dessin", 50, 32.5},
      {2011, "Raisin\t50 × 65 Cm Dessin", 65, 50},
      {2012, "Double raisin\t65 × 100 Cm", 100, 65},
      {2013, "Jésus\t56 × 76 Cm Atlas des sentiers et chemins vicinaux", 76, 56},
      {2014, "Soleil\t60 × 80 Cm", 80, 60},
      {2015, "Le colombier affiche\t60 × 80 Cm", 80, 60},
      {2016, "Colombier commercial\t63 × 90 Cm", 90, 63},
      {2017, "Petit Aigle\t70 × 94 Cm ", 94, 70},
      {2018, "Grand Aigle\t75 × 106 Cm Plans cadastraux primitifs (cadastre napoléonien)…", 106, 75},
      {2019, "Grand Monde\t80 × 120 Cm", 120, 80},
      {2020, "Univers\t100 × 130 Cm", 130, 100},
      // 20 x 11,25 inches as named: the short side first, like every entry.
      {2021, "Format HD 20 x 11,25 pouces", 50.8, 28.575},
  };
  return t;
}

// The transfer buffer is the shared record itself, not a copy, so a cancelled dialog has to be
// undone by its caller.
TTaille_doc_Dialog::TTaille_doc_Dialog(TWinbase* owner) : TDialog(owner, "DIALOG_TAILLE_DOC", 402) {
  TransferBuffer = &rec();
  // Created in the record's order: the radios, the custom size, the
  // orientation, the two boxes, the margins and gutters, the colours.
  static const std::int32_t aides[18] = {6128, 6128, 6128, 6128, 6128, 6128, 6128, 6128, 6128,
                                         6128, 6128, 6128, 6128, 6128, 6128, 6128, 6127, 6420};
  // Radio 101 + i sits at formats_[i]; cocher_le_format and the record's format index both rely on
  // this offset.
  for (std::int32_t i = 0; i < 18; ++i) formats_.push_back(new Tradiobutton(this, 101 + i, aides[i]));
  edit_x = new TNumEdit_plus_moins(this, 301, 5, 1, 20000, 6127);
  edit_y = new TNumEdit_plus_moins(this, 302, 5, 1, 20000, 6127);
  check_portrait = new Tradiobutton(this, 201, 6130);
  Check_paysage = new Tradiobutton(this, 202, 6130);
  checkbox_ne_pas_afficher_le_cadre = new Tcheckbox(this, 502, 0);
  check_afficher_les_vignette = new Tcheckbox(this, 799, 0);
  for (std::int32_t id = 701; id <= 704; ++id) new TNumEdit_plus_moins(this, id, 5, 0, 9999, 0);
  new TNumEdit_plus_moins(this, 731, 5, 0, 100, 0);
  new TNumEdit_plus_moins(this, 732, 5, 0, 100, 0);
  new TNumEdit_plus_moins(this, 733, 5, 0, 9999, 0);
  new TNumEdit_plus_moins(this, 734, 5, 0, 9999, 0);
  new Tcolor_taille_doc_button(this, 400, 6036);
  new Tcolor_taille_doc_button(this, 600, 6036);
  new Tcolor_taille_doc_button(this, 601, 6036);
  // The surface is refreshed before the window is set up, because Setupwindow may show it as the
  // page size.
  Printer_get_page_size();
}

// Ticks one format radio and clears the others up to number `dernier`; radios beyond it keep their
// state. With id 103 and dernier 117, formats_[2] is ticked, the rest of 101 to 117 are cleared
// and 118 is not touched.
void TTaille_doc_Dialog::cocher_le_format(std::int32_t id, std::int32_t dernier) {
  for (std::int32_t i = 0; i < std::int32_t(formats_.size()); ++i)
    if (101 + i <= dernier) formats_[std::size_t(i)]->SetCheck(b(101 + i == id));
}

void TTaille_doc_Dialog::cocher_l_orientation(bool portrait) {
  check_portrait->SetCheck(b(portrait));
  Check_paysage->SetCheck(b(!portrait));
}

// Fills the two size boxes from the record without changing the record. The custom size returns
// early so that what the user typed is not overwritten, and an index of 18 or more returns before
// it can be used on the format table.
void TTaille_doc_Dialog::MAJ_dimention() {
  const Trec_Taille_doc& r = rec();
  if (r.index_radio_taille_page == TITD_imprimante) {
    const T2DPOINT s = r.taille_de_surface_imprimante;
    edit_x->Set_num_value(dixiemes_en_mm(s.x), false, 0);
    edit_y->Set_num_value(dixiemes_en_mm(s.y), false, 0);
    // Equal sides count as portrait here.
    cocher_l_orientation(!(s.y < s.x));
    return;
  }
  if (r.index_radio_taille_page == TITD_Autre || r.index_radio_taille_page >= 18) return;
  // correction_paysage: the sheet's sides in the chosen orientation.
  const T2DPOINT t = table_des_formats[r.index_radio_taille_page];
  const bool portrait = r.orientation_portrait != 0;
  // The table gives the sides for portrait, and landscape swaps them: a 2100 by 2970 row shows 210
  // and 297, or 297 and 210.
  edit_x->Set_num_value(dixiemes_en_mm(portrait ? t.x : t.y), false, 0);
  edit_y->Set_num_value(dixiemes_en_mm(portrait ? t.y : t.x), false, 0);
}

// The choice is posted as if the user had clicked 201 or 202, so WMCOMMAND treats it after the
// current message, with the record, the radios and the printer changed in one place.
void TTaille_doc_Dialog::send_check_orientation() {
  if (rec().index_radio_taille_page != TITD_imprimante) return;
  const T2DPOINT s = rec().taille_de_surface_imprimante;
  PostMessageA(hwindow, WM_COMMAND, s.y < s.x ? 202 : 201, 0);
}

// Centimetres times ten give millimetres: 50 high by 32.5 wide puts 325 in X and 500 in Y.
void TTaille_doc_Dialog::formatage_selon_x_y(double hauteur_cm, double largeur_cm) {
  edit_x->Set_num_value(std::int32_t(pas_round(largeur_cm * 10)), false, 0);
  edit_y->Set_num_value(std::int32_t(pas_round(hauteur_cm * 10)), false, 0);
  cocher_le_format(117, 117);
  rec().index_radio_taille_page = TITD_Autre;
  // The custom size is read back from the boxes, so the record holds what they really show. This
  // has to come after both have been set.
  rec().taille_autre_x = edit_x->Get_num_value();
  rec().taille_autre_y = edit_y->Get_num_value();
  Global_Calculer_taille_ecran(rec());
  // The posted 117 goes through the normal radio path, which leaves the two boxes alone for that
  // number.
  PostMessageA(hwindow, WM_COMMAND, 117, 0);
}

// Follows the check box rather than the record: with the frame hidden, its two colour buttons
// disappear and items 444 and 446 are greyed.
void TTaille_doc_Dialog::etat_du_cadre() {
  const bool cache = checkbox_ne_pas_afficher_le_cadre->is_checked != 0;
  for (std::int32_t id : {600, 601})
    if (HWND c = GetDlgItem(hwindow, id)) ShowWindow(c, cache ? SW_HIDE : SW_SHOW);
  for (std::int32_t id : {444, 446}) Enable_win_item(id, b(!cache));
}

// The grid's items are enabled or greyed together. WMCOMMAND calls this after nearly every
// command, so the state follows box 799 without a branch of its own.
void TTaille_doc_Dialog::etat_des_vignettes() {
  const LongBool oui = b(check_afficher_les_vignette->is_checked != 0);
  for (std::int32_t id = 701; id <= 704; ++id) Enable_win_item(id, oui);
  for (std::int32_t id = 711; id <= 714; ++id) Enable_win_item(id, oui);
  for (std::int32_t id = 721; id <= 724; ++id) Enable_win_item(id, oui);
  for (std::int32_t id = 731; id <= 734; ++id) Enable_win_item(id, oui);
  for (std::int32_t id = 741; id <= 744; ++id) Enable_win_item(id, oui);
  Enable_win_item(751, oui);
  Enable_win_item(752, oui);
}

void TTaille_doc_Dialog::Setupwindow() {
  TDialog::Setupwindow();
  // Capped at 17 because the radios stop at 118, that is 101 + 17.
  const std::int32_t index = std::min<std::int32_t>(rec().index_radio_taille_page, 17);
  cocher_le_format(101 + index, 118);
  MAJ_dimention();
  send_check_orientation();
  // Until this is set, WMCOMMAND stops after the framework's own handling, so filling the boxes
  // above cannot be taken for user input. The messages posted here arrive later and are handled.
  bool_setup_ok = true;
  // Radio 118 stands for the additional screen, which needs a second monitor.
  if (GetSystemMetrics(SM_CMONITORS) < 2) Enable_win_item(118, 0);
  etat_du_cadre();
  // Command 0 matches no branch, so it runs just the end of WMCOMMAND: the grid items get their
  // state and the views are repainted.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

// Central handler for clicks, menu choices and self-posted commands. Branches change the record
// and controls, then fall to a common end that refreshes the grid items and repaints. For the size
// boxes, the focus test tells typing from values set by the code, which would otherwise switch the
// format to the custom size.
void TTaille_doc_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  const std::int32_t code = std::int32_t(HIWORD(msg.WParam));
  // A radio's own click is handled below (the framework would check it
  // within its run of radios, which spans the custom size too).
  const bool radio = (id >= 101 && id <= 118) || id == 201 || id == 202;
  if (!radio) TDialog::WMCOMMAND(msg);
  // The framework's handling above may have closed the dialog, so the window is checked again
  // before anything touches it.
  if (!bool_setup_ok || hwindow == nullptr || !IsWindow(hwindow)) return;
  if (id == IDOK || id == IDCANCEL) return;
  if (id == 1000) {
    HMENU m = CreatePopupMenu();
    for (const auto& f : Formats_francais()) wutil::Appendmenu(m, MF_STRING, UINT_PTR(f.commande), f.texte);
    POINT p{};
    GetCursorPos(&p);
    // The menu returns nothing here: the chosen entry comes back to this method as a command from
    // 2000 to 2021.
    TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    return;
  }
  // The printer's format also takes the orientation of its surface. There is no return, so the
  // format branch below still runs for 101.
  if (id == 101) {
    const T2DPOINT s = rec().taille_de_surface_imprimante;
    PostMessageA(hwindow, WM_COMMAND, s.y < s.x ? 202 : 201, 0);
  }
  if (id >= 101 && id <= 118) {
    cocher_le_format(id, 117);
    if (id == 118) formats_[17]->SetCheck(-1);
    // Radio number less 101 is the format index: 105 gives 4.
    rec().index_radio_taille_page = TIndex_Taille_doc(id - 101);
    if (id != 117) MAJ_dimention();
    // Recomputes the record's page size for the newly chosen format.
    Global_Calculer_taille_ecran(rec());
  } else if (id == 201 || id == 202) {
    rec().orientation_portrait = b(id == 201);
    rec().orientation_paysage = b(id == 202);
    cocher_l_orientation(id == 201);
    // The printer is turned before the boxes are refreshed, since its surface may have changed and
    // MAJ_dimention shows it for the printer's format.
    Positionne_orientation_de_l_imprimante(id == 201);
    MAJ_dimention();
  } else if (id == 301 || id == 302) {
    // Typing a size chooses the custom size.
    if (code == EN_CHANGE && GetFocus() == GetDlgItem(hwindow, id)) SendMessageA(hwindow, WM_COMMAND, 117, 0);
  } else if (id == 501) {
    MAJ_dimention();
    send_check_orientation();
    SetFocus(hwindow);
  } else if (id == 502) {
    const LongBool cache = checkbox_ne_pas_afficher_le_cadre->is_checked;
    rec().check_ne_pas_afficher_le_cadre = cache;
    if (TDisque_window* w = Disque_window) {
      w->rec_Taille_doc.check_ne_pas_afficher_le_cadre = cache;
      w->Invalidate();
    }
    etat_du_cadre();
  } else if (id == 700) {
    // The printer set-up: its choices are read back.
    PRINTDLGA pd;
    pd.hwndOwner = hwindow;
    pd.Flags = PD_PRINTSETUP;
    if (PrintDlgA(&pd)) choisir_l_imprimante(platform::chosen_printer());
    // The surface is read again even when the set-up was cancelled.
    Printer_get_page_size();
    MAJ_dimention();
  } else if (id >= 2000 && id <= 2021) {
    for (const auto& f : Formats_francais())
      if (f.commande == id) formatage_selon_x_y(f.hauteur_cm, f.largeur_cm);
  } else if (id == 5000) {
    // Both values are read before either box is written, or one would be lost. From 210 by 297 the
    // boxes become 297 by 210; the test uses the old values, and 210 < 297 therefore ticks
    // landscape.
    const std::int32_t x = edit_x->Get_num_value(), y = edit_y->Get_num_value();
    edit_x->Set_num_value(y, false, 0);
    edit_y->Set_num_value(x, false, 0);
    cocher_l_orientation(!(x < y));
  }
  etat_des_vignettes();
  if (id == 799)
    for (std::int32_t e = 701; e <= 704; ++e)
      if (HWND c = GetDlgItem(hwindow, e)) InvalidateRect(c, nullptr, TRUE);
  if (wmain_services.redraw) wmain_services.redraw(-1);
  repeindre_la_palette();
  InvalidateRect(hwindow, nullptr, FALSE);
}

// A colour dropped on the dialog itself rather than on a button is taken as the paper colour.
void TTaille_doc_Dialog::WMSet_Painture_Control(TMessage& msg) {
  rec().couleur = COLORREF(msg.LParam);
  if (TDisque_window* w = Disque_window) w->rec_Taille_doc.couleur = rec().couleur;
  repeindre_la_page();
}

// Posted rather than handled on the spot, so the sizes are refreshed through command 501 once this
// message is finished.
void TTaille_doc_Dialog::WMDEVMODECHANGE(TMessage&) { PostMessageA(hwindow, WM_COMMAND, 501, 0); }

void TTaille_doc_Dialog::Ok() {
  TDialog::Ok();
  // Changing the orientation does not recompute the page size in WMCOMMAND, so it is done here
  // before the caller reads it.
  Global_Calculer_taille_ecran(rec());
}

// Margins and gutters are converted to twips first, then the room left is shared equally. With a
// width of 10000, margins of 500 and two gutters of 300, three columns share 8400: each is 2800
// wide, at 500, 3600 and 6700, and the last ends at 9500.
std::vector<TVignette_de_page> Vignettes_de_la_page(const Trec_Taille_doc& r, T2DPOINT page) {
  std::vector<TVignette_de_page> v;
  const std::int32_t g = _10mm_to_log_pouce(r.edit_marge_gauche), h = _10mm_to_log_pouce(r.edit_marge_haute);
  const std::int32_t d = _10mm_to_log_pouce(r.edit_marge_droite), bas = _10mm_to_log_pouce(r.edit_marge_basse);
  // The record counts gutters, not cells: no gutter means one cell, and a negative count is
  // treated as none.
  const std::int32_t nx = std::max(0, r.edit_nombre_goulotte_hori) + 1;
  const std::int32_t ny = std::max(0, r.edit_nombre_goulotte_verti) + 1;
  const std::int32_t ex = _10mm_to_log_pouce(r.edit_espace_goulotte_hori);
  const std::int32_t ey = _10mm_to_log_pouce(r.edit_espace_goulotte_verti);
  // Computed in 64 bits, since many wide gutters multiplied together could exceed 32 bits before
  // the room is tested.
  const std::int64_t W = std::int64_t(page.x) - g - d - std::int64_t(nx - 1) * ex;
  const std::int64_t H = std::int64_t(page.y) - h - bas - std::int64_t(ny - 1) * ey;
  // Requires at least one twip per cell; this also catches margins and gutters wider than the
  // page, where the room is negative.
  if (W < nx || H < ny) return v;
  // Whole division can leave a few twips unused at the right and bottom, fewer than the number of
  // columns or rows.
  const auto cw = std::int32_t(W / nx), ch = std::int32_t(H / ny);
  // Cells come out row by row, left to right.
  for (std::int32_t j = 0; j < ny; ++j)
    for (std::int32_t i = 0; i < nx; ++i) v.push_back({g + i * (cw + ex), h + j * (ch + ey), cw, ch});
  return v;
}

void Ouvrir_la_taille_du_document(TDisque_window& w) {
  if (w.is_aide_context(std::uint16_t(kCmdTailleDuDocument))) return;
  Trec_Taille_doc& r = rec();
  // Kept for cancelling, because clicks in the dialog recompute the record's page size in place.
  const T2DPOINT page = r.taille_ecran;
  // The orientation is deduced from the page itself, and a square page opens as landscape.
  const bool portrait = page.x < page.y;
  r.orientation_portrait = b(portrait);
  r.orientation_paysage = b(!portrait);
  // These locals are the one copy of the window's former colours, since the dialog overwrites both
  // the record and the window.
  const COLORREF papier = w.rec_Taille_doc.couleur, dehors = w.rec_Taille_doc.couleur_cadre_externe,
                 cadre = w.rec_Taille_doc.cadre_color;
  r.couleur = papier;
  r.couleur_cadre_externe = dehors;
  r.cadre_color = cadre;
  r.check_ne_pas_afficher_le_cadre = w.rec_Taille_doc.check_ne_pas_afficher_le_cadre;
  const LongBool cadre_cache = w.rec_Taille_doc.check_ne_pas_afficher_le_cadre;
  TTaille_doc_Dialog d(&w);
  if (d.Execdialog(w.hwindow) == IDOK) {
    w.Set_dirty();
    // The choices are saved to the settings after OK, never after a cancel.
    sauver_l_ini_couleur_de_la_page(r.couleur, r.couleur_cadre_externe, r.cadre_color,
                                    r.check_ne_pas_afficher_le_cadre != 0, std::int32_t(r.index_radio_taille_page));
    w.Affecter_la_taille_dela_page_couleur();
    TCalque* c = w.calque_actif();
    if (r.check_afficher_les_vignette != 0 && c != nullptr) {
      // The count before drawing shows whether any rectangle was really added, so an empty grid
      // leaves no undo entry.
      const std::int32_t avant = c->count();
      for (const TVignette_de_page& v : Vignettes_de_la_page(r, r.taille_ecran)) {
        c->Ds_add_rectangle(v.x, v.y, v.largeur, v.hauteur, true);
        c->Ds_Add_ce_chemin();
      }
      if (c->count() > avant && w.wmsg.col_dessin != nullptr)
        w.wmsg.col_dessin->Annul_String("Vignettes de la page");
    }
  } else {
    w.rec_Taille_doc.couleur = papier;
    w.rec_Taille_doc.couleur_cadre_externe = dehors;
    w.rec_Taille_doc.cadre_color = cadre;
    w.rec_Taille_doc.check_ne_pas_afficher_le_cadre = cadre_cache;
    // The record's computed size is the document's page: a format clicked
    // and then cancelled leaves the page as it was.
    r.taille_ecran = page;
  }
  // Needed in both cases: it shows the accepted page, or clears the colours previewed while the
  // dialog was open.
  repeindre_la_page();
}

namespace {
}  // namespace

// Can be called again without harm: if the command is already in the table, neither entry is added
// a second time.
void Installer_la_taille_du_document() {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == kCmdTailleDuDocument) return;
  t.push_back({kCmdTailleDuDocument, kCmdTailleDuDocument,
               [](TDisque_window& w, std::int32_t) { Ouvrir_la_taille_du_document(w); }});
  // The upper bar's "Dimension du document" button.
  t.push_back({kCmdDimensionDuDocument, kCmdDimensionDuDocument,
               [](TDisque_window& w, std::int32_t) { Ouvrir_la_taille_du_document(w); }});
}
