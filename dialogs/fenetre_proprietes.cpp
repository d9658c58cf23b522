// The properties window: the selected element's values, changed from
// pop-up menus of their variables' indices.
#include "dialogs/fenetre_proprietes.h"

#include <algorithm>  // max, min
#include <vector>

#include "dialogs/dialogues_variables.h"  // Dessiner_le_genre, Genre_de_variable
#include "foundation/trec_pref.h"         // trec_pref
#include "foundation/uregedit.h"
#include "foundation/wutil_fonts.h"     // Get_Make_Arial_Narrow
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/input_dialog.h"     // TInputDialog
#include "framework/messages_prives.h"
#include "framework/status_line.h"      // Show_a_message_court
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/liste_variable.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

// The properties window now open, or null. The constructor sets it; the destructor and SC_CLOSE
// clear it. Ouvrir_ou_fermer_les_proprietes relies on it to choose between opening and closing.
twindow_proprieter* un_ecran_de_propriete = nullptr;

namespace {

constexpr const char* kAttributs = "Attributs";
constexpr const char* kAfficher = "Afficher les propriétés";
// Menu id for adding an index. It must stay outside 1000 to 2000, which WMCOMMAND reads as a
// choice among the existing ones.
constexpr std::int32_t kAjouterUnIndice = 100;

bool varlen() { return trec_pref.bool_Options_a_varlen_cochers_par_default != 0; }

// The callers own the font and delete it after use.
HFONT Get_identic_font(std::int32_t hauteur) {
  if (varlen()) return Get_Make_Arial_Narrow(hauteur);
  return CreateFontA(hauteur, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
}

void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s;
}

void rond(HDC dc, const TRect& r, COLORREF fond, COLORREF trait, bool plein) {
  // The hollow brush is a stock object, which is why the deletion at the end depends on `plein`.
  HBRUSH b = plein ? CreateSolidBrush(fond) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  HPEN p = CreatePen(PS_SOLID, 1, trait);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 3, 3);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  if (plein) DeleteObject(b);
  DeleteObject(p);
}

void effacer(HDC dc, std::int32_t w, std::int32_t h) {
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  // Drawn one unit beyond each side, so the black outline falls outside the client area and just
  // the white shows.
  Rectangle(dc, -1, -1, w + 1, h + 1);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
}

TD_Liste_variable* bibliotheque(TServices_de_la_fenetre* w) { return w != nullptr ? w->Liste_des_variables() : nullptr; }

// Gives null for a missing element, a missing list or an index out of range, so callers can pass
// the -1 of Rangee as it is.
Tvar_nom_qualite* valeur_a(TForme* e, std::int32_t i) {
  if (e == nullptr || e->ses_variables == nullptr || i < 0 || i >= e->ses_variables->count()) return nullptr;
  return dynamic_cast<Tvar_nom_qualite*>(e->ses_variables->at(i));
}

}  // namespace

// ---- the strip ---------------------------------------------------------------------------------

twindow_creer::twindow_creer(TWinbase* fenetre) : Twindow(fenetre) {
  // Created with no size: wmmove of the properties window gives the strip its place and
  // dimensions.
  create("Créer", -1, -1, 0, 0, false, true, nullptr, -1);
}
std::string twindow_creer::GetClassName() { return "corva_create_variable"; }
DWORD twindow_creer::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU; }

void twindow_creer::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(hwindow, &r);
  Soft_rectangle(dc, r.left, r.top, r.right, r.bottom, 16776960);
  HFONT f = Get_identic_font(24);
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::string t = "Créer des variables...";
  texte(dc, (r.right - mesure(dc, t).cx) / 2, 5, t);
  SelectObject(dc, avant);
  DeleteObject(f);
}

void twindow_creer::WMLBUTTONDOWN(TMessage&) {
  // The click is handed on to the parent window as command 519.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, 519, 0);
}

// ---- the window --------------------------------------------------------------------------------

twindow_proprieter::twindow_proprieter(TServices_de_la_fenetre& fenetre)
    : Twindow(fenetre.Objet_fenetre()), fenetre_(&fenetre) {
  un_ecran_de_propriete = this;
  // The strip is made before the window itself, so it is there when the first move has to place
  // it. Its parent is the drawing window, not this one, so this class has to close it explicitly.
  fenetre_crer_des_variables = new twindow_creer(fenetre.Objet_fenetre());
  create("Propriétés", 100, 100, 320, 200, false, true, nullptr, -1);
}

twindow_proprieter::~twindow_proprieter() {
  // The test leaves the pointer alone if another properties window has registered itself since.
  if (un_ecran_de_propriete == this) un_ecran_de_propriete = nullptr;
}

std::string twindow_proprieter::GetClassName() { return "corva_property"; }
DWORD twindow_proprieter::Getstyle() { return WS_OVERLAPPEDWINDOW | WS_VISIBLE; }

// Restores the saved position, with the position at creation as the default, then has the strip
// placed.
void twindow_proprieter::Setupwindow() {
  Twindow::Setupwindow();
  RECT r{};
  GetWindowRect(hwindow, &r);
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  std::int32_t x = RegGetPrivateProfileInt("Position", (GetClassName() + "_x").c_str(), r.left);
  std::int32_t y = RegGetPrivateProfileInt("Position", (GetClassName() + "_y").c_str(), r.top);
  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    // Brings the window back within the screen: 320 wide on a screen of 1920, a saved x of 1800
    // becomes 1600. The maximum is applied last, so a window wider than the screen starts at 0.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - w));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - h));
    MoveWindow(hwindow, x, y, w, h, TRUE);
  } else {
    POINT p{};
    GetCursorPos(&p);
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &mi);
    RECT voulu{x, y, x + w, y + h}, commun{};
    // With several monitors the saved place is used if it touches the monitor under the mouse;
    // otherwise the window stays where it was created.
    if (IntersectRect(&commun, &voulu, &mi.rcMonitor)) MoveWindow(hwindow, x, y, w, h, TRUE);
  }
  // Posted so that wmmove runs after the setup and puts the strip under the window. The empty
  // parameters don't disturb that, since wmmove reads the real rectangle.
  PostMessageA(hwindow, WM_MOVE, 0, 0);
  UpdateWindow(hwindow);
  // SC_CLOSE writes 0 in the same place, so the value tells whether the window was left open.
  RegWritePrivateProfileInt(kAttributs, kAfficher, 1);
}

void twindow_proprieter::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  if (fenetre_crer_des_variables == nullptr || fenetre_crer_des_variables->hwindow == nullptr) return;
  RECT r{};
  GetWindowRect(hwindow, &r);
  // The strip hangs from the bottom edge, 32 high and one unit in from each side.
  MoveWindow(fenetre_crer_des_variables->hwindow, r.left + 1, r.bottom, r.right - r.left - 2, 32, TRUE);
  // Remembered where the user leaves it; a minimised window's place is
  // the desktop's, not the user's.
  if (IsIconic(hwindow)) return;
  RegWritePrivateProfileInt("Position", (GetClassName() + "_x").c_str(), r.left);
  RegWritePrivateProfileInt("Position", (GetClassName() + "_y").c_str(), r.top);
}

void twindow_proprieter::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  // A new size moves the bottom edge, so the strip must follow as it does after a move.
  PostMessageA(hwindow, WM_MOVE, 0, 0);
}

// The last selected element of the active layer, or null. It is looked up at each use and not
// stored, because the selection can change while this window stays open.
TForme* twindow_proprieter::element() const {
  tcol_plan* p = fenetre_ != nullptr ? fenetre_->wmsg.col_dessin : nullptr;
  TCalque* c = p != nullptr ? p->calque_actif() : nullptr;
  return c != nullptr && c->count_sel() > 0 ? c->last_selection() : nullptr;
}

// Measures with the same font height as `peindre`, so that clicks and drawn rows agree. The result
// is at least 1 because Rangee divides by it.
std::int32_t twindow_proprieter::hauteur_texte() const {
  HDC dc = GetDC(hwindow);
  HFONT f = Get_identic_font(20);
  HGDIOBJ avant = SelectObject(dc, f);
  const std::int32_t h = std::max<std::int32_t>(1, mesure(dc, "A").cy);
  SelectObject(dc, avant);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  return h;
}

std::int32_t twindow_proprieter::Rangee(std::int32_t y) const {
  const std::int32_t H = hauteur_texte();
  const std::int32_t d = y - H - 7;
  // The inverse of the row position in `peindre`, H * (i + 1) + 7. With H = 20, row 0 starts at
  // 27, and y = 50 gives 23 / 20 = row 1. Negative values are tested first, since -5 / 20 would
  // give row 0 for a click on the title.
  return d < 0 ? -1 : d / H;
}

void twindow_proprieter::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t cw = client.right, ch = client.bottom;
  if (cw <= 0 || ch <= 0) return;
  // Painted aside, then copied whole: the hover repaints at every mouse
  // move and would flicker.
  HDC memoire = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, cw, ch);
  // If either object can't be had, the other is freed and the window is painted directly, with
  // flicker but complete.
  if (memoire == nullptr || image == nullptr) {
    if (image != nullptr) DeleteObject(image);
    if (memoire != nullptr) DeleteDC(memoire);
    peindre(dc, cw, ch);
    return;
  }
  HGDIOBJ avant = SelectObject(memoire, image);
  peindre(memoire, cw, ch);
  BitBlt(dc, 0, 0, cw, ch, memoire, 0, 0, SRCCOPY);
  // The bitmap must be out of the memory context before it is deleted.
  SelectObject(memoire, avant);
  DeleteObject(image);
  DeleteDC(memoire);
}

void twindow_proprieter::peindre(HDC dc, std::int32_t cw, std::int32_t ch) {
  TForme* e = element();
  TD_Liste_variable* liste = bibliotheque(fenetre_);
  // Comes before the early return so that the rows of a previous element don't stay on screen when
  // nothing is selected.
  effacer(dc, cw, ch);
  if (e == nullptr || liste == nullptr || liste->count() == 0) return;
  HFONT f = Get_identic_font(20);
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t H = mesure(dc, "A").cy;
  SetTextColor(dc, 16711680);
  texte(dc, 2, 2, e->name);
  MoveToEx(dc, 2, H + 5, nullptr);
  LineTo(dc, cw - 3, H + 5);
  std::int32_t W = 0;
  // The value column starts after the widest name in the whole library, so it stays put when
  // another element is selected.
  for (std::int32_t i = 0; i < liste->count(); ++i)
    if (auto* v = dynamic_cast<TD_Var_base*>(liste->at(i))) W = std::max<std::int32_t>(W, mesure(dc, v->nom).cx);
  MoveToEx(dc, W + 26, H + 5, nullptr);
  LineTo(dc, W + 26, ch - 5);
  // The mouse is read at painting time, which is why WMMousemove has nothing to do but ask for a
  // repaint.
  POINT souris{};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  // Draws one row; a null `q` means that the element has no value for the variable, and an empty
  // box takes its place.
  auto rangee = [&](std::int32_t i, const TD_Var_base& v, const Tvar_nom_qualite* q) {
    const std::int32_t y = H * (i + 1) + 7;
    const TRect r{18, H * (i + 1) + 10, cw - 2, H * (i + 2) + 8};
    // While the name dialog is open, the row being changed is highlighted and the hover effect is
    // off.
    const bool nomme = dial_get_un_nom != nullptr && i == index_indice_a_modifier;
    const bool survol = dial_get_un_nom == nullptr && souris.x >= r.left && souris.x <= r.right &&
                        souris.y >= r.top && souris.y <= r.bottom;
    if (nomme) {
      rond(dc, r, 255, 65535, true);
    } else if (survol) {
      HBRUSH b = CreateSolidBrush(q != nullptr && varlen() ? 8454016 : 16639695);
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
    Dessiner_le_genre(dc, 2, y + 4, Genre_de_variable(&v));
    SetTextColor(dc, nomme ? 65535 : 16711680);
    texte(dc, 20, y, v.nom);
    if (q == nullptr) {
      rond(dc, TRect{W + 28, H * (i + 1) + 10, W + H + 28, H * (i + 2) + 8}, 0, 0, false);
      return;
    }
    SetTextColor(dc, nomme ? 65535 : 0);
    texte(dc, W + 32, y, q->qualite);
    const std::int32_t x = W + 32 + mesure(dc, q->qualite).cx + 6;
    rond(dc, TRect{x, H * (i + 1) + 10, x + 12, H * (i + 2) + 8}, q->couleur, q->couleur, true);
  };
  // An element without values shows the library's variables. Otherwise `i` is the index in the
  // element's own list, the same one a click passes to valeur_a.
  if (e->ses_variables == nullptr) {
    for (std::int32_t i = 0; i < liste->count(); ++i)
      if (auto* v = dynamic_cast<TD_Var_base*>(liste->at(i))) rangee(i, *v, nullptr);
  } else {
    for (std::int32_t i = 0; i < e->ses_variables->count(); ++i) {
      Tvar_nom_qualite* q = valeur_a(e, i);
      // A skipped value leaves its row blank; closing the gap would make clicks pick the wrong
      // value.
      if (q == nullptr) continue;
      // The first library variable of that name draws the row, once.
      if (TD_Var_base* v = liste->Chercher(q->nom)) rangee(i, *v, q);
    }
  }
  SelectObject(dc, avant);
  DeleteObject(f);
}

// No erasing is needed, as Paint covers the whole client area.
void twindow_proprieter::WMMousemove(TMessage&) { InvalidateRect(hwindow, nullptr, FALSE); }

// Finds the value under the mouse and its variable in the library, then offers that variable's
// indices in a menu; a right click adds the entry that creates one. A row without a value or a
// known variable does nothing.
void twindow_proprieter::clic(const TMessage& msg, bool droit) {
  TForme* e = element();
  if (fenetre_ == nullptr || e == nullptr) {
    MessageBeep(0);
    return;
  }
  posit = TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  const std::int32_t rangee = Rangee(posit.y);
  Tvar_nom_qualite* q = valeur_a(e, rangee);
  TD_Liste_variable* liste = bibliotheque(fenetre_);
  found_match_sur_variable = q != nullptr && liste != nullptr ? liste->Chercher(q->nom) : nullptr;
  if (found_match_sur_variable == nullptr) return;
  HMENU m = CreatePopupMenu();
  std::vector<HBITMAP> carres;
  for (std::int32_t i = 0; i < found_match_sur_variable->count(); ++i) {
    TD_Indice* ind = found_match_sur_variable->Indice_a(i);
    if (ind == nullptr) continue;
    // The id carries the position in the variable's list, which WMCOMMAND recovers by subtracting
    // 1000.
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(1000 + i), ind->nom);
    std::uint32_t pixels[12 * 12];
    // A COLORREF has red in its low byte, while the 32-bit pixels have blue there, so the two are
    // swapped: 0x0000FF becomes 0xFF0000.
    const std::uint32_t c = ((ind->couleur & 0xFF) << 16) | (ind->couleur & 0xFF00) | ((ind->couleur >> 16) & 0xFF);
    for (auto& p : pixels) p = c;
    HBITMAP b = CreateBitmap(12, 12, 1, 32, pixels);
    // A menu doesn't free the bitmaps of its items, so they are kept here and deleted after the
    // menu is destroyed.
    carres.push_back(b);
    wutil::SetMenuItemBitmaps(m, UINT(1000 + i), MF_BYCOMMAND, b, b);
  }
  if (found_match_sur_variable->count() == 0)
    Unit_status::Show_a_message_court(std::string("Aucun indice n'est défini pour la variable : \"") + found_match_sur_variable->nom +
                             "\"",
                         0, 0);
  if (droit) {
    copier_texte_court(pc_qualiter_indice, sizeof pc_qualiter_indice, q->nom);
    if (GetMenuItemCount(m) > 0) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, kAjouterUnIndice, "Ajouter un indice...");
  }
  if (GetMenuItemCount(m) > 0) {
    // Set before the menu opens, because WMCOMMAND and `peindre` find the row through it.
    index_indice_a_modifier = rangee;
    POINT p{};
    GetCursorPos(&p);
    const auto choix = TrackPopupMenu(m, TPM_LEFTBUTTON | TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr);
    // With TPM_RETURNCMD the choice is returned instead of being sent as a command, and 0 means
    // that nothing was chosen. SendMessageA waits for the command, name dialog included, before
    // the menu is destroyed.
    if (choix != 0) SendMessageA(hwindow, WM_COMMAND, WPARAM(choix), 0);
  }
  DestroyMenu(m);
  for (HBITMAP b : carres) DeleteObject(b);
}

void twindow_proprieter::WMLBUTTONDOWN(TMessage& msg) { clic(msg, false); }
void twindow_proprieter::WMRButtonDown(TMessage& msg) { clic(msg, true); }

void twindow_proprieter::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  TForme* e = element();
  Tvar_nom_qualite* q = valeur_a(e, index_indice_a_modifier);
  TD_Liste_variable* liste = bibliotheque(fenetre_);
  if (id >= 1000 && id <= 2000) {
    if (q == nullptr || liste == nullptr) return;
    for (std::int32_t k = 0; k < liste->count(); ++k) {
      auto* v = dynamic_cast<TD_Var_base*>(liste->at(k));
      // Looks for the variable by name and goes on to the next one of that name if it has no index
      // at this position. Id 1002 stands for position 2.
      TD_Indice* ind = v != nullptr && std::string(v->nom) == q->nom ? v->Indice_a(id - 1000) : nullptr;
      if (ind == nullptr) continue;
      copier_texte_court(q->qualite, TAILLE_TEXTE_VARIABLE, ind->nom);
      q->couleur = ind->couleur;
      break;
    }
    InvalidateRect(hwindow, nullptr, FALSE);
    fenetre_->Set_dirty();
    PostMessageA(fenetre_->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  } else if (id == kAjouterUnIndice) {
    char nom[1025] = {};
    TInputDialog d(this, "Propriétés", "Dénomination de cette indice", nullptr, nom, sizeof nom, nullptr, 0, false,
                   false, false);
    // Points to a local object and must be reset as soon as the dialog returns, since `peindre`
    // tests it.
    dial_get_un_nom = &d;
    InvalidateRect(hwindow, nullptr, FALSE);
    // Paints at once, so the highlighted row is visible before the modal dialog takes over.
    UpdateWindow(hwindow);
    const bool ok = d.Execdialog(hwindow) == IDOK;
    dial_get_un_nom = nullptr;
    // The variable must still be in the document's library.
    bool vivante = false;
    for (std::int32_t k = 0; liste != nullptr && k < liste->count(); ++k)
      if (liste->at(k) == found_match_sur_variable) vivante = true;
    // Read again because the selection may have changed during the dialog; with no value there any
    // more, the new index is still added to the variable.
    q = valeur_a(element(), index_indice_a_modifier);
    if (ok && vivante && nom[0] != '\0') {
      found_match_sur_variable->insert(new TD_Indice(nom, 0));
      if (q != nullptr) copier_texte_court(q->qualite, TAILLE_TEXTE_VARIABLE, nom);
      fenetre_->Set_dirty();
      PostMessageA(fenetre_->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
    }
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

void twindow_proprieter::wmclose(TMessage& msg) {
  if (fenetre_crer_des_variables != nullptr && fenetre_crer_des_variables->hwindow != nullptr)
    SendMessageA(fenetre_crer_des_variables->hwindow, WM_CLOSE, 0, 0);
  Twindow::wmclose(msg);
}

// Handles closing itself and leaves the other system commands to the base class. The shared
// pointer is cleared before the window is destroyed, so code running meanwhile finds no open
// window.
void twindow_proprieter::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    Twindow::WMSYSCOMMAND(msg);
    return;
  }
  if (fenetre_crer_des_variables != nullptr && fenetre_crer_des_variables->hwindow != nullptr)
    DestroyWindow(fenetre_crer_des_variables->hwindow);
  fenetre_crer_des_variables = nullptr;
  if (un_ecran_de_propriete == this) un_ecran_de_propriete = nullptr;
  if (fenetre_ != nullptr && fenetre_->un_menu != nullptr)
    CheckMenuItem(fenetre_->un_menu, kCmdProprietes, MF_BYCOMMAND | MF_UNCHECKED);
  RegWritePrivateProfileInt(kAttributs, kAfficher, 0);
  // Last on purpose: the object is freed with its window, so no member may be used after this.
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void Repeindre_la_fenetre_des_proprietes() {
  if (un_ecran_de_propriete != nullptr && un_ecran_de_propriete->hwindow != nullptr)
    InvalidateRect(un_ecran_de_propriete->hwindow, nullptr, FALSE);
}

void Ouvrir_ou_fermer_les_proprietes(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.is_aide_context(536)) return;
  if (un_ecran_de_propriete != nullptr) {
    // Closed at once, so that a second command finds it gone.
    SendMessageA(un_ecran_de_propriete->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, kCmdProprietes, MF_BYCOMMAND | MF_UNCHECKED);
    return;
  }
  new twindow_proprieter(w);  // freed by the framework with its window
  if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, kCmdProprietes, MF_BYCOMMAND | MF_CHECKED);
}

void Installer_la_fenetre_des_proprietes() {
  auto& t = Commandes_installees();
  // Guards against a second installation of the same command.
  for (const auto& c : t)
    if (c.premier == kCmdProprietes) return;
  t.push_back({kCmdProprietes, kCmdProprietes, [](TDisque_window& w, std::int32_t) { Ouvrir_ou_fermer_les_proprietes(w); }});
}
