// The page border dialog: the shared record edited live, Cancel exact, the
// printer's offsets shown for information.
#include "dialogs/bordure_dialog.h"

#include <algorithm>  // max, min
#include <cstdio>  // snprintf

#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // log_pouce_to_10mm
#include "foundation/uregedit.h"
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/wcontrol.h"        // Tcheckbox, Tedit
#include "framework/wmain_services.h"
#include "platform/gdi/gdi.h"          // GetDeviceCaps
#include "platform/vcl/printers.h"     // Printer
#include "platform/vcl/sysutils.h"     // DecimalSeparator
#include "platform/win/win.h"
#include "view/commandes_installees.h"  // Commandes_installees
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

constexpr const char* kSection = "Bordure";

// The result is a reference, so an assignment through it changes the shared record itself and the
// next paint of the page uses it.
TRec_Bordure_de_la_page& rec() { return ppr.Rec_Bordure_de_la_page; }

// The callback and the drawing window are both optional; whichever is missing is skipped, so the
// dialog also works with no drawing open.
void repeindre_la_page() {
  if (wmain_services.redraw) wmain_services.redraw(-1);
  if (TServices_de_la_fenetre* w = Disque_window_services()) w->Invalidate();
}

}  // namespace

// The colour is looked up at each call and not kept in the button, so invalidating a button is
// enough to make it show a changed record.
COLORREF Tcolor_bordure::get_color() {
  switch (identifiant) {
    case 1003: return rec().couleur_une_remplissage;
    case 1004: return rec().couleur_deux_remplissage;
    case 1005: return rec().couleur_une_de_bordure;
    case 1006: return rec().couleur_deux_de_bordure;
    default: return 0;
  }
}

// For example 100 pixels at 600 per inch are 240 twips, or 42 whole tenths, shown as "4.20" with
// the separator swapped in. Since the tenths are whole, the second decimal is always 0.
std::string Texte_des_marges(std::int32_t decalage_x, std::int32_t pixels_x, std::int32_t decalage_y,
                             std::int32_t pixels_y, char separateur) {
  auto mm = [separateur](std::int32_t decalage, std::int32_t pixels) {
    // A resolution of zero or less gives 0 instead of a division by zero.
    const double twips = pixels > 0 ? pas_round(double(decalage) / pixels * 1440.0) : 0;
    const std::int32_t dixiemes = log_pouce_to_10mm(twips);
    char b[32] = {};
    std::snprintf(b, sizeof b, "%3.2f", dixiemes / 10.0);
    for (char* p = b; *p; ++p)
      if (*p == '.') *p = separateur;
    return std::string(b);
  };
  return "x=" + mm(decalage_x, pixels_x) + " ; y=" + mm(decalage_y, pixels_y) + " mm";
}

TBordure_Dialog::TBordure_Dialog(TWinbase* owner) : TDialog(owner, "D_BORDURE", 0) {
  // The text is emptied before the snapshot is taken, so Cancel puts back an empty margin text
  // together with the old settings.
  rec().dimension_des_marges[0] = '\0';
  undo_Rec_Bordure_de_la_page = rec();
  Check_enable = new Tcheckbox(this, 1000, 0);
  edit_dimension_des_marges = new Tedit(this, 1007, 101, 0);
  edit_num_x = new TNumEdit_plus_moins(this, 1001, 3, 1, 100, 0);
  edit_num_y = new TNumEdit_plus_moins(this, 1002, 3, 1, 100, 0);
  // No pointers to the colour buttons are kept; the rest of the dialog reaches them by control id.
  for (std::int32_t id = 1003; id <= 1006; ++id) new Tcolor_bordure(this, id, 0);
}

void TBordure_Dialog::vers_les_controles() {
  Check_enable->SetCheck(rec().activer ? -1 : 0);
  edit_num_x->Set_num_value(rec().division_horizontale, false, 0);
  edit_num_y->Set_num_value(rec().division_verticale, false, 0);
  for (std::int32_t id = 1003; id <= 1006; ++id)
    if (HWND b = GetDlgItem(hwindow, id)) InvalidateRect(b, nullptr, TRUE);
}

// Counts are clamped to 1..100 in the record only: typing 250 stores 100 while the edit keeps what
// was typed. The colours are not read here because WMSet_Painture_Control has already written
// them.
void TBordure_Dialog::depuis_les_controles() {
  rec().activer = Check_enable->is_checked != 0;
  rec().division_horizontale = std::max(1, std::min(100, edit_num_x->Get_num_value()));
  rec().division_verticale = std::max(1, std::min(100, edit_num_y->Get_num_value()));
}

void TBordure_Dialog::montrer_selon_la_case() {
  const bool oui = Check_enable->is_checked != 0;
  for (std::int32_t id : {1001, 1002, 1003, 1004, 1005, 1006})
    if (HWND c = GetDlgItem(hwindow, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
  edit_num_x->show(oui ? SW_SHOW : SW_HIDE);
  edit_num_y->show(oui ? SW_SHOW : SW_HIDE);
  for (std::int32_t id : {800, 801, 600, 601})
    if (HWND c = GetDlgItem(hwindow, id)) EnableWindow(c, oui ? TRUE : FALSE);
}

void TBordure_Dialog::Setupwindow() {
  TDialog::Setupwindow();
  vers_les_controles();
  // Switched on once both edits hold the record's values; a change message before that would make
  // depuis_les_controles copy a half-filled dialog into the record.
  edit_num_x->Enable_Previent_ton_Parent(true);
  edit_num_y->Enable_Previent_ton_Parent(true);
  std::string texte;
  try {
    TPrinter* p = Printer();
    // The text stays empty when there is no printer, no device context or an EPrinter exception,
    // and the dialog opens all the same.
    if (p != nullptr && p->Printers()->Count() > 0) {
      if (HDC dc = p->Handle())
        texte = Texte_des_marges(GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, LOGPIXELSX),
                                 GetDeviceCaps(dc, PHYSICALOFFSETY), GetDeviceCaps(dc, LOGPIXELSY), DecimalSeparator);
    }
  } catch (const EPrinter&) {
    texte.clear();  // no printer
  }
  // The record's copy is cut to the size of its buffer, while the control receives the whole text.
  std::snprintf(rec().dimension_des_marges, sizeof rec().dimension_des_marges, "%s", texte.c_str());
  SetDlgItemTextA(hwindow, 1007, texte.c_str());
  montrer_selon_la_case();
}

// The controls are read first and overwrite the record, so a caller that has just changed the
// record must refresh the controls before calling this.
void TBordure_Dialog::Memoriser_dans_regedit() {
  depuis_les_controles();
  const TRec_Bordure_de_la_page& b = rec();
  RegWritePrivateProfileInt(kSection, "Autoriser", b.activer ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "Horizon", b.division_horizontale);
  RegWritePrivateProfileInt(kSection, "Vertical", b.division_verticale);
  RegWritePrivateProfileInt(kSection, "couleur_une_remplissage", std::int32_t(b.couleur_une_remplissage));
  RegWritePrivateProfileInt(kSection, "couleur_deux_remplissage", std::int32_t(b.couleur_deux_remplissage));
  RegWritePrivateProfileInt(kSection, "couleur_une_de_bordure", std::int32_t(b.couleur_une_de_bordure));
  RegWritePrivateProfileInt(kSection, "couleur_deux_de_bordure", std::int32_t(b.couleur_deux_de_bordure));
}

void TBordure_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (id == IDOK) {
    Memoriser_dans_regedit();
  } else if (id == IDCANCEL) {
    // Everything painted while the dialog was open goes back.
    rec() = undo_Rec_Bordure_de_la_page;
    // Needed before the save: Memoriser_dans_regedit reads the controls back, and stale ones would
    // undo the restoration.
    vers_les_controles();
    Memoriser_dans_regedit();
    repeindre_la_page();
  }
  // Saving or restoring comes before this call because the base class may close the dialog on OK
  // or Cancel, after which the controls can no longer be relied on.
  TDialog::WMCOMMAND(msg);
  if (id == 1000) {
    depuis_les_controles();
    repeindre_la_page();
  }
  // The window may be gone after the base call, hence the test before its controls are touched.
  if (hwindow != nullptr && IsWindow(hwindow)) montrer_selon_la_case();
}

// WParam holds the handle of the button and LParam the chosen colour. The handle is matched
// against the four ids; one that matches none changes no colour, but the page is still repainted.
void TBordure_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const auto couleur = std::uint32_t(msg.LParam);
  for (std::int32_t id = 1003; id <= 1006; ++id) {
    if (GetDlgItem(hwindow, id) != bouton) continue;
    if (id == 1003) rec().couleur_une_remplissage = couleur;
    if (id == 1004) rec().couleur_deux_remplissage = couleur;
    if (id == 1005) rec().couleur_une_de_bordure = couleur;
    if (id == 1006) rec().couleur_deux_de_bordure = couleur;
    InvalidateRect(bouton, nullptr, TRUE);
  }
  repeindre_la_page();
}

// A changed count reaches the record and the page at once, but the settings are written only on OK
// or Cancel.
void TBordure_Dialog::WMnum_edit_change(TMessage&) {
  depuis_les_controles();
  repeindre_la_page();
}

void Ouvrir_le_dialogue_de_la_bordure(TWinbase* fenetre) {
  // A new dialog is built for each opening, so its snapshot holds the record as it stood just
  // before.
  TBordure_Dialog d(fenetre);
  d.Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr);
}

void Installer_le_dialogue_de_la_bordure() {
  auto& t = Commandes_installees();
  // A second call finds the command already in the table and returns, so it is never registered
  // twice.
  for (const auto& c : t)
    if (c.premier == kCmdBordureDeLaPage) return;
  t.push_back({kCmdBordureDeLaPage, kCmdBordureDeLaPage,
               [](TDisque_window& w, std::int32_t) { Ouvrir_le_dialogue_de_la_bordure(Services_de(w).Objet_fenetre()); }});
}
