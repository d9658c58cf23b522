// The typed-variable dialogs: library, new variable, edit dialogs, fill-in,
// picker and recolouring.
#include "dialogs/dialogues_variables.h"

#include <algorithm>  // max, min, remove_if
#include <cstring>    // strlen
#include <vector>

#include "bitmap/winbitmap.h"              // the pictogram menu
#include "dialogs/fenetre_proprietes.h"    // Repeindre_la_fenetre_des_proprietes
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_fonts.h"  // Hauteur_de_la_police
#include "foundation/u_date.h"             // get_system_date
#include "foundation/uregedit.h"           // RegWritePrivateProfileInt
#include "framework/message_box.h"         // LoadString, MessageBox_PC
#include "framework/num_edit.h"            // TNumEdit_plus_moins
#include "framework/wcontrol.h"            // TListBox, Tedit, Tradiobutton
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // FileExists
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/dialogues_de_la_vue.h"  // VariableDialog_instance, RenseignerDialog_instance
#include "view/disque_window.h"

// The open dialogs, null when closed. These pointers do not own anything: the objects belong to
// `objets()`, and `wmdestroy` resets the pointer to a dialog whose window goes, so code here tests
// for null before using one.
TVariableDialog* VariableDialog = nullptr;
TRenseignerDialog* RenseignerDialog = nullptr;
TListe_Variable* Liste_VariableDialog = nullptr;
TEditerVariableLibelerDialog* EditerVariableLibelerDialog = nullptr;
TEditerVariableNumeriqueDialog* EditerVariableNumeriqueDialog = nullptr;
TEditerVariableDateDialog* EditerVariableDateDialog = nullptr;
// The colour given to the next new index, shared by the edit dialogs. A COLORREF keeps red in its
// low byte, so 255 is pure red.
COLORREF couleur_indice_courante = 255;
// Position in the library of the variable picked in `TListe_Variable`, read by the fill-in dialog
// at its next commit; -1 means that nothing is waiting.
std::int32_t variable_choisie = -1;
TRec_colorier_variables Rec_colorier_variables;

namespace {

constexpr const char* kAttributs = "Attributs";
constexpr const char* kAfficherLesVariables = "Afficher les variables";
constexpr std::int32_t kAide = 535;
// A private command number that the dialogs send or post to one another to say that their working
// copy should be passed on. A handler copies its list onward and, in the library dialog, forwards
// the command to its parent.
constexpr std::int32_t kCommit = 10000;
constexpr COLORREF kBlanc = 16777215;

// The new variable's name and kind, kept from one opening to the next.
char nom_nouvelle_variable[80] = {};
// Transfer record of the new variable dialog: one field for each radio button, in the order the
// buttons are created (200, 201, 202). -1 means checked, so the first kind is proposed at the
// first opening.
struct TRec_nouvelle_variable {
  LongBool libeller = -1, numerique = 0, date = 0;
} rec_nouvelle_variable;

// The modeless dialogs' objects: freed once their window has gone (the
// window procedure may still run in one while it closes itself).
std::vector<std::unique_ptr<TOWnerRozoListDialog>>& objets() {
  // Allocated once and not destroyed at exit, so no dialog is torn down during static destruction;
  // `Liberer_les_dialogues_variables` empties it.
  static auto* v = new std::vector<std::unique_ptr<TOWnerRozoListDialog>>;
  return *v;
}

// Frees the dialogs marked `ferme`. It runs at the next opening and not at the closing itself, so
// a method that closes its own dialog can still read its members until it returns.
void purger() {
  auto& v = objets();
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& d) { return d->ferme; }), v.end());
}

// Opens a modeless dialog and keeps its object. The object is stored before the window is created,
// and if creation fails it is marked closed, so the next purge frees it and the caller gets null.
// Callers assign the result straight to their global, which then stays null on failure.
template <class D>
D* ouvrir(std::unique_ptr<D> d, TWinbase* owner) {
  purger();
  D* brut = d.get();
  objets().push_back(std::move(d));
  if (brut->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) {
    brut->ferme = true;
    return nullptr;
  }
  return brut;
}

// The dialog template's name is itself a string resource. The buffer starts zeroed, so if nothing
// is loaded the name is empty.
std::string nom_du_modele(std::int32_t id) {
  char b[128] = {};
  LoadString(std::uint16_t(id), b, sizeof b);
  return b;
}

// Reads at most 1024 characters from a control and then cuts the text to `max`. A missing control
// leaves the zeroed buffer alone and gives an empty string, which the enabling rules count on for
// dialogs without a given field.
std::string texte_de(HWND dlg, std::int32_t id, std::size_t max) {
  char b[1025] = {};
  GetDlgItemTextA(dlg, id, b, sizeof b);
  std::string s = b;
  if (s.size() > max) s.resize(max);
  return s;
}

// A control that the template lacks is skipped, so the shared rules can name controls that just
// some of the edit dialogs have.
void enable(HWND dlg, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(dlg, id)) EnableWindow(c, oui ? TRUE : FALSE);
}

TD_Var_base* creer_variable(std::int32_t genre, const std::string& nom) {
  if (genre == 1) return new TD_Var_numerique(nom);
  if (genre == 2) return new TD_Var_Date(nom);
  return new TD_Var_libelle(nom);
}

// Builds an element's value for a variable of the given kind. The text starts as a single space,
// which the fill-in list treats as "no value yet"; an unknown kind gives a label, as for the
// variables above.
Tvar_nom_qualite* creer_valeur(std::int32_t genre, const std::string& nom) {
  if (genre == 1) return new Tvar_nom_qualite_numeric(nom, " ", 0, " ");
  if (genre == 2) return new Tvar_nom_qualite_unedate(nom, " ", 0, " ");
  return new Tvar_nom_qualite_libeler(nom, " ", 0, " ");
}

// A filled sample with an outline in its own colour, except that white gets a black outline, or it
// would vanish on a white list. For 255 both brush and pen are red; for 16777215 the pen is 0. The
// former objects are selected back before the deletions.
void swatch(HDC dc, const TRect& r, COLORREF c, bool arrondi) {
  HBRUSH b = CreateSolidBrush(c);
  HPEN p = CreatePen(PS_SOLID, 1, c == kBlanc ? 0 : c);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  if (arrondi) RoundRect(dc, r.left, r.top, r.right, r.bottom, 3, 3);
  else Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
}

// Scales a picture to 16 by 16 pixels. Without a picture nothing is drawn, so the colour sample
// painted before it stays visible.
void image(HDC dc, TBitmap* b, std::int32_t x, std::int32_t y) {
  if (b == nullptr || b->Empty()) return;
  HDC src = CreateCompatibleDC(dc);
  HGDIOBJ avant = SelectObject(src, b->Handle());
  StretchBlt(dc, x, y, 16, 16, src, 0, 0, b->Width(), b->Height(), SRCCOPY);
  SelectObject(src, avant);
  DeleteDC(src);
}

void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

}  // namespace

// ---- shared ------------------------------------------------------------------------------------

std::int32_t Genre_de_variable(const node* v) {
  if (dynamic_cast<const TD_Var_numerique*>(v) || dynamic_cast<const Tvar_nom_qualite_numeric*>(v)) return 1;
  if (dynamic_cast<const TD_Var_Date*>(v) || dynamic_cast<const Tvar_nom_qualite_unedate*>(v)) return 2;
  if (dynamic_cast<const TD_Var_libelle*>(v) || dynamic_cast<const Tvar_nom_qualite_libeler*>(v)) return 0;
  return -1;
}

// The 16-pixel badge of a kind; its number indexes both tables, which is why other numbers are
// refused first. The text colour and background mode are restored, since the caller goes on
// drawing in the same list item.
void Dessiner_le_genre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t genre) {
  if (genre < 0 || genre > 2) return;
  static const COLORREF fonds[3] = {RGB(255, 240, 170), RGB(190, 230, 255), RGB(210, 255, 200)};
  static const char* lettres[3] = {"T", "#", "J"};
  HBRUSH b = CreateSolidBrush(fonds[genre]);
  HGDIOBJ ab = SelectObject(dc, b);
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, x, y, x + 16, y + 16);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, 0);
  texte(dc, x + 4, y + 1, lettres[genre]);
  SetTextColor(dc, avant);
  SetBkMode(dc, mode);
}

// Marks the drawing as changed, when there is one, and has the main window follow the selection
// again. Code that merely refreshes calls `MainWindow_selection_changer` alone.
void Variables_modifiees() {
  if (TDisque_window* w = Disque_window) w->Set_dirty();
  MainWindow_selection_changer();
}

// ---- TOWnerRozoListDialog ------------------------------------------------------------------------

TOWnerRozoListDialog::TOWnerRozoListDialog(TWinbase* owner, std::int32_t id_nom, std::int32_t id_aide,
                                           TD_Liste_variable* doc)
    : Tancestor_of_owner_liste_dialog(owner, nom_du_modele(id_nom).c_str(), id_aide),
      ma_liste_de_variable(std::make_unique<TD_Liste_variable>()),
      document(doc) {}

void TOWnerRozoListDialog::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri"));
  // A row needs 17 pixels for the 16-pixel badge. A font height of 13 gives 16 and is raised to
  // 17; a height of 18 gives 21.
  m->itemHeight = UINT(std::max<LONG>(hauteur + 3, 17));
  msg.Result = 1;
}

void TOWnerRozoListDialog::wmdestroy(TMessage& msg) {
  // The window is gone but the object stays: `ferme` merely lets the next purge take it. Code
  // further up the call stack may still be inside one of its methods.
  Tancestor_of_owner_liste_dialog::wmdestroy(msg);
  ferme = true;
  // However the window went (close box, Escape, its owner going), no
  // global keeps it.
  const void* moi = this;
  if (moi == VariableDialog) VariableDialog = nullptr;
  if (moi == VariableDialog_instance) VariableDialog_instance = nullptr;
  if (moi == RenseignerDialog) RenseignerDialog = nullptr;
  if (moi == RenseignerDialog_instance) RenseignerDialog_instance = nullptr;
  if (moi == Liste_VariableDialog) Liste_VariableDialog = nullptr;
  if (moi == EditerVariableLibelerDialog) EditerVariableLibelerDialog = nullptr;
  if (moi == EditerVariableNumeriqueDialog) EditerVariableNumeriqueDialog = nullptr;
  if (moi == EditerVariableDateDialog) EditerVariableDateDialog = nullptr;
}

// Can be called twice. `DestroyWindow` runs `wmdestroy` before it returns, which sets the flag and
// clears the globals; setting `ferme` again covers a dialog whose window does not exist. The
// object is not freed here.
void TOWnerRozoListDialog::Fermer() {
  if (hwindow != nullptr && IsWindow(hwindow)) DestroyWindow(hwindow);
  ferme = true;
}

void TOWnerRozoListDialog::Fill_liste_indices() {
  SendDlgItemMessageA(hwindow, id_liste, LB_RESETCONTENT, 0, 0);
  if (ma_variable == nullptr) return;
  // The number passed is item data and not text. Drawing goes by the row's position, so the rows
  // must follow the order of the indices, and the list is refilled after each change. Emptying the
  // list also drops its selection, which callers put back when they need it.
  for (std::int32_t i = 0; i < ma_variable->count(); ++i)
    SendDlgItemMessageA(hwindow, id_liste, LB_ADDSTRING, 0, LPARAM(i));
}

void TOWnerRozoListDialog::fill_liste_variables() {
  SendDlgItemMessageA(hwindow, id_liste, LB_RESETCONTENT, 0, 0);
  for (std::int32_t i = 0; i < ma_liste_de_variable->count(); ++i)
    SendDlgItemMessageA(hwindow, id_liste, LB_ADDSTRING, 0, LPARAM(i));
}

std::int32_t TOWnerRozoListDialog::selection(std::int32_t liste) const {
  // A negative list number stands for the dialog's main list, `id_liste`. The result is -1
  // (LB_ERR) when nothing is selected, hence the `s >= 0` tests in the callers.
  return std::int32_t(SendDlgItemMessageA(hwindow, liste < 0 ? id_liste : liste, LB_GETCURSEL, 0, 0));
}

void TOWnerRozoListDialog::choisir(std::int32_t i, std::int32_t liste) {
  // Setting the selection this way does not send LBN_SELCHANGE. A caller that needs the follow-up
  // must send that notification itself; -1 clears the selection.
  SendDlgItemMessageA(hwindow, liste < 0 ? id_liste : liste, LB_SETCURSEL, WPARAM(i), 0);
}

void TOWnerRozoListDialog::Dessiner_un_indice(DRAWITEMSTRUCT& item, const TD_Indice& i, bool carre) {
  const TRect r{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
  // The order matters: the opaque text call fills the whole row and would erase a sample painted
  // earlier. The sample comes next, then the picture over it.
  ExtTextOutA(item.hDC, r.left + 18, r.top + 1, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, i.nom,
              UINT(std::strlen(i.nom)), nullptr);
  swatch(item.hDC, TRect{r.left + 2, r.top + 1, r.left + 16, r.bottom - 1}, i.couleur, !carre);
  image(item.hDC, i.image.get(), r.left, r.top);
}

void TOWnerRozoListDialog::Dessiner_une_variable(DRAWITEMSTRUCT& item, const TD_Var_base& v) {
  ExtTextOutA(item.hDC, item.rcItem.left + 18, item.rcItem.top + 1, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, v.nom,
              UINT(std::strlen(v.nom)), nullptr);
  Dessiner_le_genre(item.hDC, item.rcItem.left, item.rcItem.top, Genre_de_variable(&v));
}

COLORREF TColor_libeler_bouton::get_color() {
  // The button shows the selected index's colour when its dialog has one, otherwise the colour
  // waiting for the next index. List 100 is the index list of the edit dialogs.
  auto* d = dynamic_cast<TOWnerRozoListDialog*>(parent);
  if (d != nullptr && d->ma_variable != nullptr && d->hwindow != nullptr) {
    const std::int32_t i = d->selection(100);
    if (TD_Indice* ind = i >= 0 ? d->ma_variable->Indice_a(i) : nullptr) return ind->couleur;
  }
  return couleur_indice_courante;
}

// ---- the library dialog ------------------------------------------------------------------------

TVariableDialog::TVariableDialog(TWinbase* owner, TD_Liste_variable* liste)
    : TOWnerRozoListDialog(owner, 1687, kAide, liste) {
  ma_listbox_de_variables = new TListBox(this, 200, 0, 0);
  // `clone` copies from the object it is called on into its argument, here from the caller's list
  // into the working copy. The same direction holds for the commits, where the working copy is the
  // source.
  if (liste != nullptr) liste->clone(*ma_liste_de_variable);
  RegWritePrivateProfileInt(kAttributs, kAfficherLesVariables, 1);
}

std::string TVariableDialog::GetClassName() { return "VariableDialog"; }

void TVariableDialog::Setupwindow() {
  TOWnerRozoListDialog::Setupwindow();
  // Nothing is selected at the start, so edit (101) and delete (102) wait for a selection.
  enable(hwindow, 101, false);
  enable(hwindow, 102, false);
  fill_liste_variables();
}

void TVariableDialog::Drawitem(DRAWITEMSTRUCT& item) {
  // Windows sends -1 when an empty list has to show its focus; there is no variable to draw then.
  if (item.itemID == UINT(-1)) return;
  if (TD_Var_base* v = ma_liste_de_variable->Variable_a(std::int32_t(item.itemID))) Dessiner_une_variable(item, *v);
}

void TVariableDialog::Enregistrer_dans_la_base_de_registre() {
  if (!Enregistrer_la_bibliotheque_dans_le_registre(*ma_liste_de_variable))
    Afficher_un_echec("La biblioth\u00e8que des variables n'a pas pu \u00eatre \u00e9crite dans le registre.");
}

void TVariableDialog::Relire_a_partir_de_la_base_de_registre() {
  Relire_la_bibliotheque_du_registre(*ma_liste_de_variable);
  fill_liste_variables();
  Variables_modifiees();
}

void TVariableDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam)), code = std::int32_t(HIWORD(msg.WParam));
  // Read once on entry. The nested messages sent below enter this method again and read the
  // selection anew, which is how command 101 finds a variable that was just inserted.
  const std::int32_t s = selection();
  if (id == 200 && code == LBN_SELCHANGE) {
    enable(hwindow, 101, s >= 0);
    enable(hwindow, 102, s >= 0);
  } else if (id == 200 && code == LBN_DBLCLK) {
    SendMessageA(hwindow, WM_COMMAND, 101, 0);
  } else if (id == 100) {
    // Starts with an empty name, while the kind chosen last time stays in `rec_nouvelle_variable`.
    nom_nouvelle_variable[0] = '\0';
    TCreateVariableDialog d(this);
    if (d.Execdialog(hwindow) == IDOK && nom_nouvelle_variable[0] != '\0') {
      const std::int32_t genre = rec_nouvelle_variable.libeller ? 0 : rec_nouvelle_variable.numerique ? 1 : 2;
      ma_liste_de_variable->insert(creer_variable(genre, nom_nouvelle_variable));
      fill_liste_variables();
      // Selects the newcomer at the end of the list, then sends the notification that the
      // selection call leaves out, so that the edit and delete buttons are enabled before the
      // editor opens.
      choisir(ma_liste_de_variable->count() - 1);
      SendMessageA(hwindow, WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE), 0);
      SendMessageA(hwindow, WM_COMMAND, 101, 0);
      MainWindow_selection_changer();
      // The commit comes after the editor has opened, which works because the editor is modeless.
      // Once it is done the document holds the new variable, and the editor, which looks for it
      // there by name, can pass index changes on.
      SendMessageA(hwindow, WM_COMMAND, kCommit, 0);
    }
  } else if (id == 101) {
    TD_Var_base* v = s >= 0 ? ma_liste_de_variable->Variable_a(s) : nullptr;
    // The kind decides which editor opens. One editor of each kind can be open through the
    // globals: the former one is closed first, and the new one gets the variable's position to
    // write its result back to.
    if (v == nullptr) return;
    switch (Genre_de_variable(v)) {
      case 1:
        if (EditerVariableNumeriqueDialog != nullptr) EditerVariableNumeriqueDialog->Fermer();
        EditerVariableNumeriqueDialog = ouvrir(std::make_unique<TEditerVariableNumeriqueDialog>(this, s, *v), this);
        break;
      case 2:
        if (EditerVariableDateDialog != nullptr) EditerVariableDateDialog->Fermer();
        EditerVariableDateDialog = ouvrir(std::make_unique<TEditerVariableDateDialog>(this, s, *v), this);
        break;
      default:
        if (EditerVariableLibelerDialog != nullptr) EditerVariableLibelerDialog->Fermer();
        EditerVariableLibelerDialog = ouvrir(std::make_unique<TEditerVariableLibelerDialog>(this, s, *v), this);
        break;
    }
  } else if (id == 102) {
    if (s < 0 || s >= ma_liste_de_variable->count()) return;
    ma_liste_de_variable->atfree(s);
    MainWindow_selection_changer();
    SendMessageA(hwindow, WM_COMMAND, kCommit, 0);
    fill_liste_variables();
    // Refilling the list dropped the selection, so the two buttons that depend on it are disabled
    // again.
    enable(hwindow, 101, false);
    enable(hwindow, 102, false);
  } else if (id == 750) {
    Enregistrer_dans_la_base_de_registre();
  } else if (id == 751) {
    Relire_a_partir_de_la_base_de_registre();
    // Posted, so the copies of the other dialogs and the document take the reread library after
    // this command has finished.
    PostMessageA(hwindow, WM_COMMAND, kCommit, 0);
  } else if (id == kCommit) {
    // Passes the working copy on: to the document if this dialog has one, to the open picker and
    // to the open fill-in dialog. The picker hands over a position, so its list and the fill-in
    // dialog's must keep the same order. The parent then gets the same command and carries the
    // change further.
    if (document != nullptr) ma_liste_de_variable->clone(*document);
    if (Liste_VariableDialog != nullptr) {
      ma_liste_de_variable->clone(*Liste_VariableDialog->ma_liste_de_variable);
      Liste_VariableDialog->fill_liste_variables();
    }
    if (RenseignerDialog != nullptr) {
      ma_liste_de_variable->clone(*RenseignerDialog->ma_liste_de_variable);
      RenseignerDialog->Remplir_les_valeurs();
    }
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  }
}

void TVariableDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command for itself, so they are masked off before
  // the comparison. Commands other than closing go to the base.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    TOWnerRozoListDialog::WMSYSCOMMAND(msg);
    return;
  }
  // Closing the main library window is remembered as "do not show". One opened from the fill-in
  // dialog has `unique` false and leaves that setting alone.
  if (unique) RegWritePrivateProfileInt(kAttributs, kAfficherLesVariables, 0);
  if (VariableDialog == this) {
    VariableDialog = nullptr;
    VariableDialog_instance = nullptr;
  }
  // The parent is told before the window goes, and by a posted message, so it handles the commit
  // after this method has closed the dialog.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  Fermer();
  msg.Result = 1;
}

// ---- the new variable dialog ---------------------------------------------------------------------

TCreateVariableDialog::TCreateVariableDialog(TWinbase* owner) : ThelpDialog(owner, 1688, kAide) {
  // The three buttons take the record's three fields in creation order. The name is not part of
  // the record; it is read from field 100 by the command handler.
  TransferBuffer = &rec_nouvelle_variable;
  new Tradiobutton(this, 200, 0);
  new Tradiobutton(this, 201, 0);
  new Tradiobutton(this, 202, 0);
}

bool TCreateVariableDialog::Canclose() { return nom_nouvelle_variable[0] != '\0'; }

void TCreateVariableDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  SetDlgItemTextA(hwindow, 100, nom_nouvelle_variable);
  enable(hwindow, IDOK, nom_nouvelle_variable[0] != '\0');
}

void TCreateVariableDialog::WMCOMMAND(TMessage& msg) {
  // Runs on each command, typing in the field included, so the name and the OK button follow the
  // text. 79 characters and the terminating zero fill the 80-byte buffer.
  if (hwindow != nullptr && IsWindow(hwindow)) {
    copier_texte_court(nom_nouvelle_variable, sizeof nom_nouvelle_variable, texte_de(hwindow, 100, 79));
    enable(hwindow, IDOK, nom_nouvelle_variable[0] != '\0');
  }
  // OK stays refused while the name is empty.
  if (LOWORD(msg.WParam) == IDOK && nom_nouvelle_variable[0] == '\0') return;
  ThelpDialog::WMCOMMAND(msg);
}

// ---- the edit dialogs ----------------------------------------------------------------------------

TediterVariableBase::TediterVariableBase(TWinbase* owner, std::int32_t id_nom, std::int32_t id_aide,
                                         std::int32_t index, const TD_Var_base& variable)
    : TOWnerRozoListDialog(owner, id_nom, id_aide,
                           dynamic_cast<TOWnerRozoListDialog*>(owner) != nullptr
                               ? static_cast<TOWnerRozoListDialog*>(owner)->document
                               : nullptr),
      une_variable_index(index) {
  // From here on, calls that give no list number mean the index list 100.
  id_liste = 100;
  // The editor works on its own clone, so the parent's variable changes when the editor writes
  // back, on OK or on closing.
  ma_variable.reset(static_cast<TD_Var_base*>(const_cast<TD_Var_base&>(variable).Clone()));
  ma_listbox_de_variables = new TListBox(this, 100, 0, 0);
  edit_nom_de_la_variable = new Tedit_de_saisie(this, 200, 101, 0);
  color_libeler_bouton = new TColor_libeler_bouton(this, 205, 0);
}

std::string TediterVariableBase::GetClassName() { return "editerVariableBase"; }

void TediterVariableBase::Setupwindow() {
  TOWnerRozoListDialog::Setupwindow();
  SetDlgItemTextA(hwindow, 200, ma_variable->nom);
  Fill_liste_indices();
  etats();
}

void TediterVariableBase::Drawitem(DRAWITEMSTRUCT& item) {
  if (item.itemID == UINT(-1) || ma_variable == nullptr) return;
  if (TD_Indice* i = ma_variable->Indice_a(std::int32_t(item.itemID))) Dessiner_un_indice(item, *i, false);
}

template <class F>
void TediterVariableBase::dans_le_document(F faire) {
  if (document == nullptr) return;
  // Applies a change to the document's variables of the same name. The clone's name changes on OK
  // and not while typing, so until then it still matches the document. Without a document nothing
  // is done.
  for (std::int32_t i = 0; i < document->count(); ++i)
    if (auto* v = dynamic_cast<TD_Var_base*>(document->at(i)); v != nullptr && std::string(v->nom) == ma_variable->nom)
      faire(*v);
}

void TediterVariableBase::fill_in_rafraichi() {
  MainWindow_selection_changer();
  if (RenseignerDialog == nullptr) return;
  // Refilling the values drops their selection, so it is saved and put back. The indices come last
  // because they are looked up from the selected value.
  const std::int32_t s = RenseignerDialog->selection(200);
  if (document != nullptr) document->clone(*RenseignerDialog->ma_liste_de_variable);
  RenseignerDialog->Remplir_les_valeurs();
  RenseignerDialog->choisir(s, 200);
  RenseignerDialog->Remplir_les_indices();
}

void TediterVariableBase::etats() {
  const std::int32_t s = selection();
  const bool nom = !texte_de(hwindow, 201, 100).empty();
  enable(hwindow, 206, s >= 0);
  enable(hwindow, 203, s >= 0 && nom);
  // Deleting needs a selected index and, where field 201 exists, a name in it. A dialog without
  // that field would otherwise keep the button disabled for good.
  enable(hwindow, 204, s >= 0 && (nom || GetDlgItem(hwindow, 201) == nullptr));
  enable(hwindow, 202, nom);
  // The button that spreads the colours appears from three indices on; with two it is hidden.
  if (HWND b = GetDlgItem(hwindow, 800)) ShowWindow(b, ma_variable->count() >= 3 ? SW_SHOW : SW_HIDE);
}

void TediterVariableBase::apres_une_commande() {
  // OK or the close box may have destroyed the window during the command, and the rules need its
  // controls.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  etats();
  if (RenseignerDialog == nullptr || RenseignerDialog->hwindow == nullptr || !IsWindow(RenseignerDialog->hwindow))
    return;
  MainWindow_selection_changer();
  RenseignerDialog->Remplir_les_indices();
}

void TediterVariableBase::Repartir_les_couleurs() {
  ma_variable->Repartir_les_couleurs();
  Fill_liste_indices();
}

// Writes the indices back to the parent's variable at the position given on opening. A parent that
// is not one of these dialogs, or a position without a variable, leaves things as they are.
void TediterVariableBase::Affecter_les_indices() {
  auto* o = dynamic_cast<TOWnerRozoListDialog*>(parent);
  TD_Var_base* cible = o != nullptr ? o->ma_liste_de_variable->Variable_a(une_variable_index) : nullptr;
  if (cible != nullptr) cible->Copier_les_indices(*ma_variable);
}

void TediterVariableBase::Ok() {
  auto* o = dynamic_cast<TOWnerRozoListDialog*>(parent);
  TD_Var_base* cible = o != nullptr ? o->ma_liste_de_variable->Variable_a(une_variable_index) : nullptr;
  if (cible != nullptr) {
    // Renaming goes through the list, with the variable and its new name, before the indices are
    // copied. The number formats are copied apart, and just when both sides are numeric.
    o->ma_liste_de_variable->Renommer(*cible, ma_variable->nom);
    cible->Copier_les_indices(*ma_variable);
    auto* n = dynamic_cast<TD_Var_numerique*>(cible);
    auto* m = dynamic_cast<TD_Var_numerique*>(ma_variable.get());
    if (n != nullptr && m != nullptr) {
      n->Rec_Numerique.format_entier = m->Rec_Numerique.format_entier;
      n->Rec_Numerique.format_decimal = m->Rec_Numerique.format_decimal;
    }
  }
  if (auto* v = dynamic_cast<TVariableDialog*>(o)) {
    // The library's list shows names, so it is refilled and the edited variable selected again.
    // When the parent is the fill-in dialog, the posted commit refreshes it.
    v->fill_liste_variables();
    v->choisir(une_variable_index);
  }
  Variables_modifiees();
  // The commit is queued, so the parent handles it once this dialog has closed. The object itself
  // outlives `Fermer`, so the rest of the call is still valid.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  liberer_l_instance();
  Fermer();
}

// Hook for the derived dialogs, which clear their own global here. They compare it with `this`
// first, so a newer dialog that has taken the place is not forgotten by mistake.
void TediterVariableBase::liberer_l_instance() {}

void TediterVariableBase::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam)), code = std::int32_t(HIWORD(msg.WParam));
  const std::int32_t s = selection();
  TD_Indice* choisi = s >= 0 ? ma_variable->Indice_a(s) : nullptr;
  if (id == IDOK) {
    const std::string nom = texte_de(hwindow, 200, 99);
    // The name is read while the window still exists and put into the clone before `Ok`, which
    // takes it from there. The method returns at once, since the rules further down would find no
    // controls.
    if (nom != ma_variable->nom) Variables_modifiees();
    copier_texte_court(ma_variable->nom, TAILLE_NOM_VARIABLE, nom);
    Ok();
    return;
  }
  if (id == 100 && code == LBN_SELCHANGE && choisi != nullptr) {
    // Shows the chosen index in the name field and makes its colour the current one, so an index
    // added next starts with the same colour.
    SetDlgItemTextA(hwindow, 201, choisi->nom);
    couleur_indice_courante = choisi->couleur;
    if (color_libeler_bouton->hwindow) InvalidateRect(color_libeler_bouton->hwindow, nullptr, TRUE);
  } else if (id == 202) {
    const std::string nom = texte_de(hwindow, 201, 100);
    if (nom.empty()) return;
    // The index goes into the clone and a second, separate object into the document's variable, so
    // neither side shares an object with the other.
    ma_variable->insert(new TD_Indice(nom, couleur_indice_courante));
    Fill_liste_indices();
    const COLORREF c = couleur_indice_courante;
    dans_le_document([&](TD_Var_base& v) { v.insert(new TD_Indice(nom, c)); });
    choisir(ma_variable->count() - 1);
    fill_in_rafraichi();
  } else if (id == 203 && choisi != nullptr) {
    // The old name is copied before it is overwritten, because the document's index is found by
    // it. With "North" changed to "South", the document is searched for "North".
    const std::string nom = texte_de(hwindow, 201, 100), ancien = choisi->nom;
    copier_texte_court(choisi->nom, TAILLE_NOM_VARIABLE, nom);
    dans_le_document([&](TD_Var_base& v) {
      for (std::int32_t i = 0; i < v.count(); ++i)
        if (TD_Indice* x = v.Indice_a(i); x != nullptr && ancien == x->nom)
          copier_texte_court(x->nom, TAILLE_NOM_VARIABLE, nom);
    });
    Fill_liste_indices();
    choisir(s);
    fill_in_rafraichi();
  } else if (id == 204 && choisi != nullptr) {
    const std::string ancien = choisi->nom;
    // `choisi` is gone after this line, which is why its name was copied first.
    ma_variable->atfree(s);
    dans_le_document([&](TD_Var_base& v) {
      // Walks backwards because a deletion moves the later indices down. With matches at 1 and 2,
      // deleting 2 first leaves 1 in place; going forward, the second match would move to 1 and be
      // passed over.
      for (std::int32_t i = v.count() - 1; i >= 0; --i)
        if (TD_Indice* x = v.Indice_a(i); x != nullptr && ancien == x->nom) v.atfree(i);
    });
    Fill_liste_indices();
    fill_in_rafraichi();
  } else if (id == 206) {
    // Clears the selection; the rules that follow then disable the buttons that depend on it.
    choisir(-1);
  } else if (id == 800) {
    Repartir_les_couleurs();
  }
  // Reached by notifications as well as buttons, so typing in the name field updates the enabled
  // buttons at once.
  apres_une_commande();
}

void TediterVariableBase::WMSet_Painture_Control(TMessage& msg) {
  // A colour arrives in the message. It becomes the current colour even when no index is selected;
  // with a selection it also recolours that index, in the clone and in the document.
  const auto c = COLORREF(msg.LParam);
  couleur_indice_courante = c;
  if (color_libeler_bouton->hwindow) InvalidateRect(color_libeler_bouton->hwindow, nullptr, TRUE);
  const std::int32_t s = selection();
  TD_Indice* choisi = s >= 0 ? ma_variable->Indice_a(s) : nullptr;
  if (choisi == nullptr) return;
  Variables_modifiees();
  choisi->couleur = c;
  const std::string nom = choisi->nom;
  Fill_liste_indices();
  // The refill dropped the selection; without it the next colour would find no index to change.
  choisir(s);
  dans_le_document([&](TD_Var_base& v) {
    for (std::int32_t i = 0; i < v.count(); ++i)
      if (TD_Indice* x = v.Indice_a(i); x != nullptr && nom == x->nom) x->couleur = c;
  });
  fill_in_rafraichi();
}

void TediterVariableBase::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    TOWnerRozoListDialog::WMSYSCOMMAND(msg);
    return;
  }
  // The close box keeps the changed indices but, unlike OK, neither the typed name nor the number
  // formats. The commit is sent and not posted, so the parent has taken the indices before this
  // window is destroyed.
  Affecter_les_indices();
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  liberer_l_instance();
  Fermer();
  msg.Result = 1;
}

TEditerVariableLibelerDialog::TEditerVariableLibelerDialog(TWinbase* owner, std::int32_t index, const TD_Var_base& v)
    : TediterVariableBase(owner, 1689, 0, index, v) {}
std::string TEditerVariableLibelerDialog::GetClassName() { return "EditerVariableLibelerDialog"; }
void TEditerVariableLibelerDialog::liberer_l_instance() {
  if (EditerVariableLibelerDialog == this) EditerVariableLibelerDialog = nullptr;
}

void TEditerVariableLibelerDialog::WMCOMMAND(TMessage& msg) {
  // Command 1000 is handled here alone; the rest goes to the shared handler.
  if (LOWORD(msg.WParam) != 1000) {
    TediterVariableBase::WMCOMMAND(msg);
    return;
  }
  // A pictogram as a new white index carrying its picture.
  HMENU m = Ajouter_le_menu_des_pictogramme(CreatePopupMenu(), true);
  POINT p{};
  GetCursorPos(&p);
  // The menu returns the chosen number instead of sending it as a command, and 0 when it is
  // dismissed. Numbers outside 10000 to 11000 end the method without a change.
  const auto choix = std::int32_t(TrackPopupMenu(m, TPM_RETURNCMD | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr));
  DestroyMenu(m);
  if (choix < 10000 || choix > 11000) return;
  std::unique_ptr<TBitmap> b;
  std::string nom, chemin;
  if (!Rechercher_le_bitmap_correspondant(choix, b, nom, chemin)) return;
  // The new index takes over the picture, hence `release`. It is added to the clone alone and
  // reaches the parent when the dialog writes back.
  ma_variable->insert(new TD_Indice(nom, kBlanc, chemin.c_str(), b.release()));
  Fill_liste_indices();
  MainWindow_selection_changer();
  apres_une_commande();
}

TEditerVariableNumeriqueDialog::TEditerVariableNumeriqueDialog(TWinbase* owner, std::int32_t index,
                                                               const TD_Var_base& v)
    : TediterVariableBase(owner, 1690, kAide, index, v) {
  edit_nb_chiffre_mantisse = new TNumEdit_plus_moins(this, 500, 5, 1, 16, 0);
  edit_nb_decimaux = new TNumEdit_plus_moins(this, 501, 5, 1, 16, 0);
}
std::string TEditerVariableNumeriqueDialog::GetClassName() { return "EditerVariableNumeriqueDialog"; }
void TEditerVariableNumeriqueDialog::liberer_l_instance() {
  if (EditerVariableNumeriqueDialog == this) EditerVariableNumeriqueDialog = nullptr;
}

void TEditerVariableNumeriqueDialog::Setupwindow() {
  TediterVariableBase::Setupwindow();
  if (auto* n = dynamic_cast<TD_Var_numerique*>(ma_variable.get())) {
    // Fills the two fields after the shared setup, when their windows exist.
    edit_nb_chiffre_mantisse->Set_num_value(n->Rec_Numerique.format_entier, false, 0);
    edit_nb_decimaux->Set_num_value(n->Rec_Numerique.format_decimal, false, 0);
  }
}

void TEditerVariableNumeriqueDialog::Ok() {
  // The fields are read before the shared `Ok`, which closes the window. The values are held
  // between 1 and 16 whatever was typed: 0 becomes 1 and 20 becomes 16.
  if (auto* n = dynamic_cast<TD_Var_numerique*>(ma_variable.get())) {
    n->Rec_Numerique.format_entier = std::max(1, std::min(16, edit_nb_chiffre_mantisse->Get_num_value()));
    n->Rec_Numerique.format_decimal = std::max(1, std::min(16, edit_nb_decimaux->Get_num_value()));
  }
  TediterVariableBase::Ok();
}

TEditerVariableDateDialog::TEditerVariableDateDialog(TWinbase* owner, std::int32_t index, const TD_Var_base& v)
    : TediterVariableBase(owner, 1700, kAide, index, v) {}
std::string TEditerVariableDateDialog::GetClassName() { return "EditerVariableDateDialog"; }
void TEditerVariableDateDialog::liberer_l_instance() {
  if (EditerVariableDateDialog == this) EditerVariableDateDialog = nullptr;
}

bool TEditerVariableDateDialog::Formater_Verifier_la_date(std::string& t) {
  // The leading `::` is needed: inside this class the bare name would mean this method. On a
  // refused date the reason is shown, `t` is left as it was and callers add nothing.
  const TDate_d_indice d = ::Formater_Verifier_la_date(texte_de(hwindow, 301, 1024), texte_de(hwindow, 302, 1024),
                                                       texte_de(hwindow, 303, 1024));
  if (!d.valide) {
    MessageBox_PC(hwindow, d.erreur.c_str(), MB_OK | MB_ICONERROR);
    return false;
  }
  t = d.texte;
  return true;
}

void TEditerVariableDateDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam)), code = std::int32_t(HIWORD(msg.WParam));
  // The shared handling first (OK may end the dialog), then the date's own.
  TediterVariableBase::WMCOMMAND(msg);
  // OK destroys the window during the shared handling. The object still exists because closed
  // dialogs are freed later, so this test can be made.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const std::int32_t s = selection();
  // Looked up after the shared handling, which may have deleted the index that was selected
  // before.
  TD_Indice* choisi = s >= 0 ? ma_variable->Indice_a(s) : nullptr;
  if (id == 100 && code == LBN_SELCHANGE && choisi != nullptr) {
    const std::string n = choisi->nom;
    // Splits the name at its first two slashes. In "12/5/1998", a is 2 and b is 4, giving "12",
    // "5" and "1998". A name with fewer than two slashes leaves the three fields alone.
    const std::size_t a = n.find('/'), b = a == std::string::npos ? a : n.find('/', a + 1);
    if (b != std::string::npos) {
      SetDlgItemTextA(hwindow, 301, n.substr(0, a).c_str());
      SetDlgItemTextA(hwindow, 302, n.substr(a + 1, b - a - 1).c_str());
      SetDlgItemTextA(hwindow, 303, n.substr(b + 1).c_str());
    }
  }
  std::string date;
  if (id == 401) {
    if (Formater_Verifier_la_date(date)) {
      ma_variable->insert(new TD_Indice(date, couleur_indice_courante));
      Fill_liste_indices();
      Variables_modifiees();
    }
  } else if (id == 402) {
    if (choisi != nullptr && Formater_Verifier_la_date(date)) {
      copier_texte_court(choisi->nom, TAILLE_NOM_VARIABLE, date);
      Fill_liste_indices();
      choisir(s);
      MainWindow_selection_changer();
    }
  } else if (id == 405) {
    T_DATE j;
    get_system_date(j);
    SetDlgItemTextA(hwindow, 301, std::to_string(j.Jour).c_str());
    SetDlgItemTextA(hwindow, 302, std::to_string(j.Mois).c_str());
    SetDlgItemTextA(hwindow, 303, std::to_string(j.Annee).c_str());
    // Today's date goes through the same path as a typed one, so it is checked and formatted
    // before being added as an index.
    SendMessageA(hwindow, WM_COMMAND, 401, 0);
  }
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  enable(hwindow, 402, selection() >= 0);
  // Adding a date needs text in the three fields; whether it is a real date is checked on the
  // click.
  enable(hwindow, 401, !texte_de(hwindow, 301, 10).empty() && !texte_de(hwindow, 302, 10).empty() &&
                           !texte_de(hwindow, 303, 10).empty());
}

// ---- the fill-in dialog --------------------------------------------------------------------------

TRenseignerDialog::TRenseignerDialog(TWinbase* owner, metalist* valeurs, TD_Liste_variable* liste)
    : TOWnerRozoListDialog(owner, 1702, kAide, liste), my_liste_de_qualiter(valeurs) {
  ma_listbox_de_variables = new TListBox(this, 200, 0, 0);
  listbox_dindice = new TListBox(this, 100, 0, 0);
  if (liste != nullptr) liste->clone(*ma_liste_de_variable);
  RegWritePrivateProfileInt(kAttributs, kAfficherLesVariables, 1);
}

std::string TRenseignerDialog::GetClassName() { return "RenseignerDialog"; }

void TRenseignerDialog::Setupwindow() {
  TOWnerRozoListDialog::Setupwindow();
  Remplir_les_valeurs();
  RECT r{};
  GetWindowRect(hwindow, &r);
  // The dialog has a narrow form of 304 pixels and a wide one of 500; command 300 switches between
  // them. The height is kept, and so are the position and the stacking order.
  if (tout_d_abord_affichage) SetWindowPos(hwindow, nullptr, 0, 0, 304, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

Tvar_nom_qualite* TRenseignerDialog::valeur_choisie() const {
  const std::int32_t s = selection(200);
  // Null when there is no list, no selection, a position past the end, or an entry of another
  // type. The command handler uses this one test for its three buttons.
  if (my_liste_de_qualiter == nullptr || s < 0 || s >= my_liste_de_qualiter->count()) return nullptr;
  return dynamic_cast<Tvar_nom_qualite*>(my_liste_de_qualiter->at(s));
}

TD_Var_base* TRenseignerDialog::variable_de(const Tvar_nom_qualite& q) const {
  // A value is tied to its variable by name alone, so after the library has been replaced by a new
  // copy the link still holds. Callers test the result for null.
  return ma_liste_de_variable->Chercher(q.nom);
}

void TRenseignerDialog::Remplir_les_valeurs() {
  SendDlgItemMessageA(hwindow, 200, LB_RESETCONTENT, 0, 0);
  for (std::int32_t i = 0; my_liste_de_qualiter != nullptr && i < my_liste_de_qualiter->count(); ++i)
    SendDlgItemMessageA(hwindow, 200, LB_ADDSTRING, 0, LPARAM(i));
  Repeindre_la_fenetre_des_proprietes();
}

void TRenseignerDialog::Remplir_les_indices() {
  SendDlgItemMessageA(hwindow, 100, LB_RESETCONTENT, 0, 0);
  Tvar_nom_qualite* q = valeur_choisie();
  // With no value selected, or no variable of that name in the library, the list is left empty.
  TD_Var_base* v = q != nullptr ? variable_de(*q) : nullptr;
  for (std::int32_t i = 0; v != nullptr && i < v->count(); ++i)
    SendDlgItemMessageA(hwindow, 100, LB_ADDSTRING, 0, LPARAM(i));
}

void TRenseignerDialog::Actualisation(metalist* valeurs) {
  // Null keeps the values shown now. Otherwise the library is copied afresh from the document
  // before the new values are shown, and the index list is emptied, since no value is selected
  // yet.
  if (valeurs == nullptr) return;
  if (document != nullptr) document->clone(*ma_liste_de_variable);
  my_liste_de_qualiter = valeurs;
  Remplir_les_valeurs();
  SendDlgItemMessageA(hwindow, 100, LB_RESETCONTENT, 0, 0);
  Repeindre_la_fenetre_des_proprietes();
}

void TRenseignerDialog::Drawitem(DRAWITEMSTRUCT& item) {
  if (item.itemID == UINT(-1)) return;
  // Both lists draw through this method, told apart by the control number: 100 holds the indices
  // of the selected variable, the other the element's values.
  if (item.CtlID == 100) {
    Tvar_nom_qualite* q = valeur_choisie();
    TD_Var_base* v = q != nullptr ? variable_de(*q) : nullptr;
    if (TD_Indice* i = v != nullptr ? v->Indice_a(std::int32_t(item.itemID)) : nullptr) Dessiner_un_indice(item, *i, true);
    return;
  }
  if (my_liste_de_qualiter == nullptr || std::int32_t(item.itemID) >= my_liste_de_qualiter->count()) return;
  auto* q = dynamic_cast<Tvar_nom_qualite*>(my_liste_de_qualiter->at(std::int32_t(item.itemID)));
  if (q == nullptr) return;
  const RECT& r = item.rcItem;
  ExtTextOutA(item.hDC, r.left + 18, r.top + 1, ETO_OPAQUE | ETO_CLIPPED, &r, q->nom, UINT(std::strlen(q->nom)),
              nullptr);
  const std::string valeur = q->qualite;
  // The single space of a fresh value counts as empty, so neither text nor sample is drawn for it.
  if (!valeur.empty() && valeur != " ") {
    SIZE t{};
    GetTextExtentPoint32A(item.hDC, valeur.c_str(), std::int32_t(valeur.size()), &t);
    // The value is set against the right edge, leaving 18 pixels for the sample. With the edge at
    // 300 and a text 40 wide, it starts at 300 - 18 - 40 = 242.
    texte(item.hDC, r.right - 18 - t.cx, r.top + 1, valeur);
    swatch(item.hDC, TRect{r.right - 16, r.top + 1, r.right - 2, r.bottom - 1}, q->couleur, true);
    if (q->nom_de_la_texture[0] != '\0' && FileExists(q->nom_de_la_texture)) {
      TBitmap b;
      // The picture is read from its file at each drawing. A failure is reported and the colour
      // sample stays, rather than an exception leaving the drawing message.
      try {
        b.LoadFromFile(q->nom_de_la_texture);
        image(item.hDC, &b, r.right - 16, r.top);
      } catch (...) {
        Signaler_l_echec("Lecture de la texture « " + std::string(q->nom_de_la_texture) + " »");
      }
    }
  }
  Dessiner_le_genre(item.hDC, r.left, r.top, Genre_de_variable(q));
}

void TRenseignerDialog::wmsize(TMessage& msg) {
  TOWnerRozoListDialog::wmsize(msg);
  InvalidateRect(hwindow, nullptr, TRUE);
}

void TRenseignerDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam)), code = std::int32_t(HIWORD(msg.WParam));
  if (id == 200 && code == LBN_SELCHANGE) {
    Remplir_les_indices();
    Repeindre_la_fenetre_des_proprietes();
  } else if (id == 100 && code == LBN_SELCHANGE) {
    Tvar_nom_qualite* q = valeur_choisie();
    TD_Var_base* v = q != nullptr ? variable_de(*q) : nullptr;
    const std::int32_t s = selection(100), sv = selection(200);
    TD_Indice* i = v != nullptr && s >= 0 ? v->Indice_a(s) : nullptr;
    if (i != nullptr) {
      // The index's text, colour and picture path are copied into the value, so later changes to
      // the index do not reach a value that was already filled in.
      copier_texte_court(q->qualite, TAILLE_TEXTE_VARIABLE, i->nom);
      q->couleur = i->couleur;
      copier_texte_court(q->nom_de_la_texture, TAILLE_TEXTURE_VARIABLE, i->nom_complet);
      Remplir_les_valeurs();
      // The order counts: the value must be selected again before the indices are refilled,
      // because they are looked up from it, and the index is selected last, once its row exists
      // again.
      choisir(sv, 200);
      Remplir_les_indices();
      choisir(s, 100);
      Variables_modifiees();
    }
  } else if (id == 300) {
    tout_d_abord_affichage = !tout_d_abord_affichage;
    RECT r{};
    GetWindowRect(hwindow, &r);
    SetWindowPos(hwindow, nullptr, 0, 0, tout_d_abord_affichage ? 304 : 500, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  } else if (id == 700) {
    if (Liste_VariableDialog != nullptr) {
      // The button works as a switch: an open picker gets a close command, whose handler also
      // clears the global; otherwise a new one is opened on a copy of the library.
      PostMessageA(Liste_VariableDialog->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      Liste_VariableDialog = ouvrir(std::make_unique<TListe_Variable>(this, *ma_liste_de_variable), this);
    }
  } else if (id == 701) {
    Tvar_nom_qualite* q = valeur_choisie();
    if (q == nullptr) return;
    const std::string question = std::string("Voulez-vous supprimer la variable sélectionnée \"") + q->nom + "\" ?";
    if (MessageBox_PC(hwindow, question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const std::int32_t s = selection(200);
    my_liste_de_qualiter->atfree(s);
    Remplir_les_valeurs();
    // Selects the neighbour that took the place. Deleting the last of three (s = 2, two left)
    // gives min(2, 1) = 1; deleting the sole value gives -1, no selection.
    choisir(std::min(s, my_liste_de_qualiter->count() - 1), 200);
    SendDlgItemMessageA(hwindow, 100, LB_RESETCONTENT, 0, 0);
    Variables_modifiees();
  } else if (id == 702) {
    Recolorier_selon_une_variable();
  } else if (id == 703) {
    if (auto* d = ouvrir(std::make_unique<TVariableDialog>(this, ma_liste_de_variable.get()), this)) {
      d->unique = false;
      d->document = nullptr;  // it commits through this dialog
    }
  } else if (id == 800) {
    Tvar_nom_qualite* q = valeur_choisie();
    TD_Var_base* v = q != nullptr ? variable_de(*q) : nullptr;
    if (v == nullptr) return;
    // The editor is told the variable's position in this dialog's library, where it writes its
    // result back.
    const std::int32_t index = ma_liste_de_variable->IndexOf(v);
    switch (Genre_de_variable(v)) {
      case 1:
        if (EditerVariableNumeriqueDialog != nullptr) EditerVariableNumeriqueDialog->Fermer();
        EditerVariableNumeriqueDialog = ouvrir(std::make_unique<TEditerVariableNumeriqueDialog>(this, index, *v), this);
        break;
      case 2:
        if (EditerVariableDateDialog != nullptr) EditerVariableDateDialog->Fermer();
        EditerVariableDateDialog = ouvrir(std::make_unique<TEditerVariableDateDialog>(this, index, *v), this);
        break;
      default:
        if (EditerVariableLibelerDialog != nullptr) EditerVariableLibelerDialog->Fermer();
        EditerVariableLibelerDialog = ouvrir(std::make_unique<TEditerVariableLibelerDialog>(this, index, *v), this);
        break;
    }
  } else if (id == kCommit) {
    // A variable chosen in the picker becomes a value of the element (once:
    // the choice is used up, so a commit from another dialog adds nothing).
    TD_Var_base* v = variable_choisie >= 0 ? ma_liste_de_variable->Variable_a(variable_choisie) : nullptr;
    variable_choisie = -1;
    if (v != nullptr && my_liste_de_qualiter != nullptr) {
      my_liste_de_qualiter->insert(creer_valeur(Genre_de_variable(v), v->nom));
      Remplir_les_valeurs();
    }
    // Copies the library to the document even when no variable was picked, because the library
    // dialog and the editors use the same command to report their changes.
    if (document != nullptr) ma_liste_de_variable->clone(*document);
    Remplir_les_valeurs();
    Variables_modifiees();
  } else if (id == IDOK) {
    // OK takes the same path as the close box, so the setting, the commit and the picker are dealt
    // with in one place.
    SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  // The commands above can run other message loops, such as the question box, so the window is
  // tested before its buttons are touched.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const bool valeur = valeur_choisie() != nullptr;
  enable(hwindow, 701, valeur);
  enable(hwindow, 702, valeur);
  enable(hwindow, 800, valeur);
}

void TRenseignerDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    TOWnerRozoListDialog::WMSYSCOMMAND(msg);
    return;
  }
  RegWritePrivateProfileInt(kAttributs, kAfficherLesVariables, 0);
  // Sent and not posted, so the parent commits while this dialog still exists.
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  if (RenseignerDialog == this) {
    RenseignerDialog = nullptr;
    RenseignerDialog_instance = nullptr;
  }
  // The picker reports to this dialog through its parent pointer, so it is closed along with it.
  if (Liste_VariableDialog != nullptr) {
    Liste_VariableDialog->Fermer();
    Liste_VariableDialog = nullptr;
  }
  Fermer();
  msg.Result = 1;
}

// Colours the elements that have a value for the same variable as `v`. Just the name of `v` is
// used: each element takes the colour of its own value, so elements with different values end up
// with different colours.
void Colorier_selon_la_valeur(tcol_plan& plan, const Tvar_nom_qualite& v, const TRec_colorier_variables& r) {
  const bool traits = r.les_traits != 0 || r.traits_et_remplissages != 0;
  const bool remplissages = r.les_remplissages != 0 || r.traits_et_remplissages != 0;
  for (std::int32_t c = 0; c < plan.compte_tout_les_plans(); ++c) {
    TCalque* calque = plan.calque(c);
    if (calque == nullptr) continue;
    const bool calque_pris = (r.calque_actif != 0 && c == plan.index_actif) || r.tous_les_calques != 0;
    if (!calque_pris) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      TForme* e = calque->forme(i);
      if (e == nullptr || e->ses_variables == nullptr) continue;
      // A layer without a selection object has nothing selected, so its elements are skipped when
      // the recolouring is limited to the selection.
      if (r.uniquement_la_selection != 0 && !(calque->col_select && calque->col_select->Is_found_this_index(i)))
        continue;
      for (std::int32_t k = 0; k < e->ses_variables->count(); ++k) {
        auto* w = dynamic_cast<Tvar_nom_qualite*>(e->ses_variables->at(k));
        if (w == nullptr || std::string(w->nom) != v.nom) continue;
        // XOR with white turns over the 24 colour bits: red 0x0000FF becomes 0xFFFF00. The fill
        // below uses the colour as it is.
        if (traits) e->couleur_pinceau = r.en_xor != 0 ? (w->couleur ^ kBlanc) : w->couleur;
        if (w->nom_de_la_texture[0] != '\0' && FileExists(w->nom_de_la_texture))
          e->texture = w->nom_de_la_texture;
        else if (remplissages)
          e->brush1.lbColor = w->couleur;
      }
    }
  }
}

void TRenseignerDialog::Recolorier_selon_une_variable() {
  TColored_By_Radio d(this);
  const bool ok = d.Execdialog(hwindow) == IDOK;
  TDisque_window* w = Disque_window;
  if (ok) {
    // The selected value is read after the options dialog has closed. Without a value, a drawing
    // window or a drawing there is nothing to colour, and a beep says so.
    Tvar_nom_qualite* v = valeur_choisie();
    if (v == nullptr || w == nullptr || w->wmsg.col_dessin == nullptr) {
      MessageBeep(0);
    } else {
      Colorier_selon_la_valeur(*w->wmsg.col_dessin, *v, Rec_colorier_variables);
      w->Set_dirty();
      w->Selection_changer(true, T_afficher, T_Set_dirty);
    }
  }
  // The drawing is repainted after a cancel too.
  if (w != nullptr) w->Invalidate();
}

// ---- the picker ----------------------------------------------------------------------------------

TListe_Variable::TListe_Variable(TWinbase* owner, const TD_Liste_variable& liste)
    : TOWnerRozoListDialog(owner, 1703, kAide, nullptr) {
  // The picker has no document: it shows a copy of the library and reports a position in it.
  ma_listbox_de_variables = new TListBox(this, 200, 0, 0);
  liste.clone(*ma_liste_de_variable);
}
std::string TListe_Variable::GetClassName() { return "Liste_Variable"; }

void TListe_Variable::Setupwindow() {
  TOWnerRozoListDialog::Setupwindow();
  fill_liste_variables();
}

void TListe_Variable::Drawitem(DRAWITEMSTRUCT& item) {
  if (item.itemID == UINT(-1)) return;
  if (TD_Var_base* v = ma_liste_de_variable->Variable_a(std::int32_t(item.itemID))) Dessiner_une_variable(item, *v);
}

void TListe_Variable::WMCOMMAND(TMessage& msg) {
  if (LOWORD(msg.WParam) == 200 && HIWORD(msg.WParam) == LBN_DBLCLK) {
    // The choice is left in the global before the commit is posted, because the parent reads it
    // from there. The picker stays open, so several variables can be added one after the other.
    variable_choisie = selection();
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, kCommit, 0);
  }
}

void TListe_Variable::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    TOWnerRozoListDialog::WMSYSCOMMAND(msg);
    return;
  }
  if (Liste_VariableDialog == this) Liste_VariableDialog = nullptr;
  Fermer();
  msg.Result = 1;
}

// ---- the recolouring options ---------------------------------------------------------------------

TColored_By_Radio::TColored_By_Radio(TWinbase* owner) : ThelpDialog(owner, 1704, kAide) {
  // The seven controls take the record's fields in the order they are created, so adding or moving
  // one here means the same change in `TRec_colorier_variables`.
  TransferBuffer = &Rec_colorier_variables;
  new Tcheckbox(this, 200, 0);
  new Tradiobutton(this, 100, 0);
  Colorier_tous_les_calques = new Tradiobutton(this, 101, 0);
  new Tradiobutton(this, 300, 0);
  new Tradiobutton(this, 301, 0);
  les_trait_et_les_contours = new Tradiobutton(this, 302, 0);
  colorier_en_xor = new Tcheckbox(this, 400, 0);
}

namespace {
std::int32_t nombre_de_calques() {
  TDisque_window* w = Disque_window;
  // 0 without a drawing window or a drawing, so callers need no test of their own.
  return w != nullptr && w->wmsg.col_dessin != nullptr ? w->wmsg.col_dessin->compte_tout_les_plans() : 0;
}
}  // namespace

void TColored_By_Radio::Setupwindow() {
  // With a single layer, "all layers" would be disabled, so the choice is moved to the active
  // layer. This has to come before the base setup, which brings the record into the controls.
  if (nombre_de_calques() == 1) {
    Rec_colorier_variables.calque_actif = -1;
    Rec_colorier_variables.tous_les_calques = 0;
  }
  ThelpDialog::Setupwindow();
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TColored_By_Radio::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  // The XOR box goes with choice 302, lines and fills together, and "all layers" needs at least
  // two layers.
  enable(hwindow, 400, les_trait_et_les_contours->is_checked != 0);
  enable(hwindow, 101, nombre_de_calques() > 1);
}

// ---- opening and closing -------------------------------------------------------------------------

TVariableDialog* Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste) {
  // The former dialog is closed first. Its `wmdestroy` clears the globals, and its object is freed
  // by the purge in `ouvrir`. If the new window cannot be created, both globals are null.
  if (VariableDialog != nullptr) VariableDialog->Fermer();
  VariableDialog = ouvrir(std::make_unique<TVariableDialog>(owner, liste), owner);
  VariableDialog_instance = VariableDialog;
  return VariableDialog;
}

TRenseignerDialog* Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables) {
  if (RenseignerDialog != nullptr) RenseignerDialog->Fermer();
  RenseignerDialog = ouvrir(std::make_unique<TRenseignerDialog>(owner, variables, liste), owner);
  RenseignerDialog_instance = RenseignerDialog;
  return RenseignerDialog;
}

void Variables_relues_dans_les_dialogues(TD_Liste_variable* liste) {
  // The fill-in dialog works on borrowed values, so it is closed instead of refreshed. The message
  // is sent, so it has closed before the library dialog's copy is replaced.
  if (RenseignerDialog != nullptr) SendMessageA(RenseignerDialog->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (VariableDialog != nullptr && liste != nullptr) {
    liste->clone(*VariableDialog->ma_liste_de_variable);
    VariableDialog->fill_liste_variables();
  }
}

void Liberer_les_dialogues_variables() {
  // Two passes: the windows are closed while the objects all still exist, then the objects are
  // freed. Destroying a window also destroys the ones it owns, whose `wmdestroy` runs in other
  // objects of this list.
  for (auto& d : objets()) d->Fermer();
  objets().clear();
  VariableDialog = nullptr;
  RenseignerDialog = nullptr;
  Liste_VariableDialog = nullptr;
  EditerVariableLibelerDialog = nullptr;
  EditerVariableNumeriqueDialog = nullptr;
  EditerVariableDateDialog = nullptr;
  VariableDialog_instance = nullptr;
  RenseignerDialog_instance = nullptr;
}

void Installer_les_dialogues_variables() {
  auto& t = Commandes_installees();
  // A second call finds command 519 already in the table and adds nothing, so the command is not
  // registered twice.
  for (const auto& c : t)
    if (c.premier == 519) return;
  t.push_back({519, 519, [](TDisque_window& w, std::int32_t) { w.Attributs_variables(); }});
}
