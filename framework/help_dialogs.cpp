// help_dialogs: the help-aware dialog bases and the floating dialogs.
//
// Index
//   1. buttons
//   2. TaideDialog, ThelpDialog
//   3. Taidedlgwindow, Taidedlgwindow_mini, TIndicer_dialogue

#include "framework/help_dialogs.h"

#include <string>

#include "foundation/uregedit.h"      // section "Position"
#include "foundation/wutil_system.h"  // center_window
#include "framework/help_pages.h"     // Aide_context
#include "platform/gdi/gdi.h"         // CreateFontA, DeleteObject
#include "platform/win/resources.h"   // LoadStringA, LoadIconA
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle

// While this is null, a_une_selection answers false.
Tdessin_a_une_selection Dessin_a_une_derniere_selection = nullptr;

namespace {

// Each call creates a new font, which the caller owns and must delete.
HFONT police_de_menu() { return CreateFontA(15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif"); }

// The template name held by a string-table entry (at most 100 characters).
std::string nom_du_gabarit(std::int32_t id) {
  // One byte more than the 100 characters, for the terminator. The zero fill makes a missing entry
  // yield an empty name.
  char texte[101] = {};
  LoadStringA(nullptr, UINT(id), texte, 101);
  return texte;
}

bool a_une_selection() { return Dessin_a_une_derniere_selection != nullptr && Dessin_a_une_derniere_selection(); }

}  // namespace

// ---- 1. buttons ----------------------------------------------------------------------------

TButton_Help::TButton_Help(TWinbase* owner, std::int32_t id, std::int32_t help) : Tbutton(owner, id, help) {}

void Bouton_Ok_Annul_aide(TWinbase* dialogue) {
  new TButton_Help(dialogue, IDOK, kAideBoutonOk);
  new TButton_Help(dialogue, IDCANCEL, kAideBoutonAnnuler);
  new TButton_Help(dialogue, kIdBoutonAide, kAideBoutonAide);
}

// ---- 2. TaideDialog, ThelpDialog -------------------------------------------------------------

TaideDialog::TaideDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TDialog(owner, nom_du_dialogue, aide) {
  // This object owns the font; the destructor deletes it.
  afont_menu = police_de_menu();
}

TaideDialog::~TaideDialog() {
  if (afont_menu != nullptr) DeleteObject(afont_menu);
}

// Only the low 16 bits of the help id are passed on: 65636 becomes 100.
void TaideDialog::Aide_dialog() { Aide_context(std::uint16_t(id_aide & 0xFFFF)); }

// The temporary string lives until the delegated constructor returns, so the name pointer is valid
// throughout that constructor.
ThelpDialog::ThelpDialog(TWinbase* owner, std::int32_t id_nom, std::int32_t aide)
    : ThelpDialog(owner, nom_du_gabarit(id_nom).c_str(), aide) {}

ThelpDialog::ThelpDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TaideDialog(owner, nom_du_dialogue, aide) {
  Bouton_Ok_Annul_aide(this);
  derodez_icon = LoadIconA(nullptr, "ZORID_ROZO");
}

ThelpDialog::~ThelpDialog() {
  if (derodez_icon != nullptr) DestroyIcon(derodez_icon);
}

void ThelpDialog::Setupwindow() {
  TDialog::Setupwindow();
  // This value replaces the whole extended style instead of adding one bit to it.
  SetWindowLongA(hwindow, GWL_EXSTYLE, LONG_PTR(WS_EX_CONTEXTHELP));
  center_window(hwindow);
  if (hwindow != nullptr) SetClassLongPtrA(hwindow, GCL_HICON, reinterpret_cast<LONG_PTR>(derodez_icon));
}

// Passes -1 when the drawing has a selection and 0 otherwise, which includes the case where no
// query is installed.
void ThelpDialog::Enable_disable_appliquer() { Enable_win_item(kIdBoutonAppliquer, a_une_selection() ? -1 : 0); }

// ---- 3. floating dialogs ----------------------------------------------------------------------

Taidedlgwindow::Taidedlgwindow(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : TDialup(owner, nom_du_dialogue, aide) {
  afont_menu = police_de_menu();
}

Taidedlgwindow::~Taidedlgwindow() {
  if (afont_menu != nullptr) DeleteObject(afont_menu);
}

void Taidedlgwindow::Aide_dialog() { Aide_context(std::uint16_t(id_aide & 0xFFFF)); }

void Taidedlgwindow::Enable_disable_appliquer() {
  Enable_win_item(kIdBoutonAppliquer, a_une_selection() ? -1 : 0);
}

// The record's address is kept, not a copy, so the caller must keep the record alive for as long
// as Restaure_ces_parametres may run. A null record leaves the kept one unchanged and just
// refreshes the button.
void Taidedlgwindow::Enregistre_ces_parametres(void* record) {
  // The record becomes the copy Restaure_ces_parametres gives back: it
  // takes what the controls show now, as the modal dialogs' do.
  if (record != nullptr) {
    // TransferData works on whatever TransferBuffer points to, so the record takes its place for
    // one transfer and the dialog's own buffer is then put back.
    void* garde = TransferBuffer;
    TransferBuffer_appliquer = record;
    TransferBuffer = record;
    TransferData(TDirT_GetData);
    TransferBuffer = garde;
  }
  Enable_disable_appliquer();
}

void Taidedlgwindow::Restaure_ces_parametres() {
  if (TransferBuffer_appliquer == nullptr) return;  // nothing was kept
  // Two transfers in opposite directions: the first shows the kept record in the controls, the
  // second, with the dialog's own buffer back in place, reads the controls into it. Without the
  // second, the buffer would still hold the values from before the restore.
  void* garde = TransferBuffer;
  TransferBuffer = TransferBuffer_appliquer;
  TransferData(TDirT_SetData);
  TransferBuffer = garde;
  TransferData(TDirT_GetData);
}

Taidedlgwindow_mini::Taidedlgwindow_mini(TWinbase* owner, const char* nom_du_dialogue, std::int32_t aide)
    : Taidedlgwindow(owner, nom_du_dialogue, aide) {
  is_mini_caption = false;
}

// Folds the dialog to its caption on a minimise command and unfolds it on the next one. Maximise
// is swallowed, close goes through Closewindow, and other commands go to the default procedure.
void Taidedlgwindow_mini::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command internally, so they are cleared before
  // comparing: 0xF021 still matches SC_MINIMIZE, 0xF020.
  const WPARAM commande = msg.WParam & ~WPARAM(0xF);
  if (commande == SC_MINIMIZE) {
    if (hwindow == nullptr) return;
    TRect r;
    GetWindowRect(hwindow, &r);
    // With SWP_NOMOVE the zero coordinates given below are ignored and only the size changes.
    constexpr UINT kSansBouger = SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;
    if (!is_mini_caption) {
      // Saved just before folding, since this is the size the next minimise command restores. Its
      // position is not used, so a dialog moved while folded unfolds where it stands.
      rect_normal = r;
      // A caption of 23 and a border of 1 give a folded height of 23; the width is unchanged.
      const int hauteur = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER) - 1;
      SetWindowPos(hwindow, nullptr, 0, 0, r.right - r.left, hauteur, kSansBouger);
    } else {
      // Back to the former size where the window is now.
      SetWindowPos(hwindow, nullptr, 0, 0, rect_normal.right - rect_normal.left,
                   rect_normal.bottom - rect_normal.top, kSansBouger);
    }
    // Flipped after either branch, so the flag tells which of the two the next command takes.
    is_mini_caption = !is_mini_caption;
    if (HWND cadre = Fenetre_cadre_handle()) SetFocus(cadre);
    msg.Result = 1;
  } else if (commande == SC_MAXIMIZE) {
    // The non-zero result marks the command as handled, so the dialog does not grow to full
    // screen.
    msg.Result = 1;
  } else if (commande == SC_CLOSE) {
    Closewindow();
    msg.Result = 1;
  } else {
    msg.Result = DefWindowProcA(hwindow, WM_SYSCOMMAND, msg.WParam, msg.LParam);
    // The default procedure did the work; the dialog manager must not do it twice.
    if (msg.Result == 0) msg.Result = 1;
  }
}

void Taidedlgwindow_mini::wmmove(TMessage&) { Memoriser_la_position(this); }

void Taidedlgwindow_mini::WMLBUTTONDOWN(TMessage& msg) {
  // A click anywhere but on the help bubble has no effect here.
  if (Sur_la_bulle_d_aide(msg)) Aide_context(std::uint16_t(id_aide & 0xFFFF));
}

void Taidedlgwindow_mini::_Paint(HDC) {}

void TIndicer_dialogue::Appliquer_les_indices_des_couleurs_de_transition() {}
