// The overview window "Aperçus": its buttons, its navigation modes that take
// over the drawing window's mouse, and the view changes they make (pan,
// zoom on an area, fit the drawing).

#include "view/apercus_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "view/couleur_lumiere_fwd.h"  // the light-colour window
#include "foundation/relation.h"          // coefficient_calibrer
#include "foundation/uregedit.h"          // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil_files.h"       // get_start_repertoire
#include "foundation/wutil_gradient.h"    // Rozo_mini_raindow_circle
#include "framework/help_pages.h"         // Aide_context, Curseur_du_programme
#include "model/col_plan.h"
#include "model/calque.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"        // TBitmap: the pictures' files
#include "platform/win/controls.h"        // SB_THUMBPOSITION
#include "platform/win/menus.h"           // GetMenu, CheckMenuItem
#include "platform/win/win.h"
#include "framework/status_line.h"        // the status line
#include "framework/wmain_services.h"              // wmain_resize, Invalidate_les_panneaux
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "model/view_mapping.h"            // my_dptolp
#include "view/disque_window_base.h"
#include "view/outils.h"                  // curseur_de_la_classe, the palette

// Keeps one overview window at a time, reachable through this pointer, which is null while none is
// open. A press on one of its buttons sets the clic_ flags; the bool_sur_ flags and their kin only
// follow the pointer for highlighting. While panning or zooming is armed, Mouse_Clic and
// Mouse_Bouge act on the drawing window: panning sends it scroll messages, zooming collects two
// corners and then animates the view. The view changes go through the drawing window's zoom_coef
// and origine, so scroll bars and repainting have to follow each of them. A timer resizes the
// window to suit the layer's content and the scroll ranges.
TApercusWindow* ApercusWindow = nullptr;

namespace {

constexpr const char* kSection = "Config Tool";
constexpr UINT kTimer = 100;
constexpr UINT kPeriode = 450;
constexpr std::uint16_t kAide = 1174;
constexpr UINT kAjusterLesAscenseurs = 0x0400 + 21;  // the drawing window's wmajuste_scroll

// Half-open test: the right and bottom edges are outside, so two buttons sharing an edge never
// both claim a point, and an empty rectangle contains none.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The halves of LParam are signed. Without the int16 casts, a point one pixel left of the client
// area would read as 65535 instead of -1.
TPoint point_du_message(const TMessage& msg) {
  return TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
}

// The program's picture file in "bin\" beside the executable; 0 when missing.
HBITMAP image_du_programme(const char* nom) {
  // The bitmap object is local, so ReleaseHandle detaches the handle before it is destroyed. The
  // caller then owns the handle and must call DeleteObject on it, as Paint and the destructor do.
  TBitmap image;
  try {
    image.LoadFromFile(get_start_repertoire() + "bin\\" + nom + ".bmp");
  } catch (const std::exception&) {
    return nullptr;
  }
  return image.Width() > 0 ? image.ReleaseHandle() : nullptr;
}

// Falls back to 96 when there is no device context or the reported value is not positive, so the
// conversions that divide by the result never divide by zero.
std::int32_t dpi_de(HWND fenetre) {
  HDC dc = GetDC(fenetre);
  const std::int32_t dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(fenetre, dc);
  return dpi > 0 ? dpi : 96;
}

// Device pixels of `twips` at zoom z on a device of dpi.
double en_pixels(double twips, double z, std::int32_t dpi) { return twips * z * dpi / 1440.0 / coefficient_calibrer; }

// A null window gives an empty rectangle. A client area starts at (0, 0), so callers read right
// and bottom directly as width and height.
TRect client_de(HWND h) {
  RECT r{0, 0, 0, 0};
  if (h != nullptr) GetClientRect(h, &r);
  return TRect{r.left, r.top, r.right, r.bottom};
}

// The frame of every element of the drawing; false when it holds none.
bool cadre_de_tout(tcol_plan* d, TRect& cadre) {
  // `cadre` is written only on success. Callers rely on this: they fill it with the page first and
  // still have the page when the drawing is empty.
  if (d == nullptr || d->count_tout() == 0) return false;
  bool trouve = false;
  d->cherche_le_cadre_de_tout_les_cadres(trouve);
  if (!trouve || d->rect_select == nullptr) return false;
  cadre = d->rect_select->rect;
  return true;
}

// The view at zoom z with its top-left corner at `coin` (twips), scroll bars and all.
void regarder(TDisque_window_base& w, double z, TPoint coin) {
  // The zoom is stored before the scroll bars are worked out from it, and the corner goes in just
  // before the message that converts it. Between those two steps origine holds twips, so nothing
  // that expects pixels may read it there.
  w.wmsg.zoom_coef = z;
  w.Determiner_les_ascenseurs(false);
  w.wmsg.origine = coin;  // twips: the scroll adjustment turns it into pixels
  if (w.hwindow != nullptr) SendMessageA(w.hwindow, kAjusterLesAscenseurs, 0, 0);
}

// UpdateWindow makes the paint happen before this returns, so every step of an animated zoom or
// pan is really seen instead of being merged with the next one. The cursor flag is off only during
// that paint, and the caller's value is put back.
void redessiner_tout_de_suite(TDisque_window_base& w) {
  if (w.hwindow == nullptr) return;
  const bool curseur = w.Bool_show_cursor_when_redraw;
  w.Bool_show_cursor_when_redraw = false;
  InvalidateRect(w.hwindow, nullptr, FALSE);
  UpdateWindow(w.hwindow);
  w.Bool_show_cursor_when_redraw = curseur;
  Unit_status::Redraw(-1);
}

}  // namespace

// ---- creation and life -----------------------------------------------------------------

TPoint TApercusWindow::Position_de_depart(std::int32_t x, std::int32_t y, std::int32_t ecran_l, std::int32_t ecran_h,
                                          std::int32_t legende) {
  // Saved coordinates that are zero, negative or too near the far edge fall back to the default.
  // On a 1920 x 1080 screen with a caption of 23, x = 1714 is kept (1714 + 23 + 183 = 1920) but
  // 1715 becomes 1680; y = 909 is kept and 910 becomes 60.
  if (x <= 0 || x + legende + 183 > ecran_l) x = ecran_l - 240;
  if (y <= 0 || y + 170 >= ecran_h) y = 60;
  return TPoint{x, y};
}

TApercusWindow::TApercusWindow(TDisque_window_base* owner) : Twindow(owner), dessin_(owner) {
  const std::int32_t legende = GetSystemMetrics(SM_CYCAPTION);
  const std::int32_t l = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  const TPoint p = Position_de_depart(RegGetPrivateProfileInt(kSection, "Aperçus_x_", l - 240),
                                      RegGetPrivateProfileInt(kSection, "Aperçus_y_", 60), l, h, legende);
  // Set before create, so that anything run during creation already finds the window through the
  // pointer.
  ApercusWindow = this;
  create("Aperçus", p.x, p.y, 170, legende + 127, true, true, nullptr, -1);
}

TApercusWindow::~TApercusWindow() {
  // The window owns this picture. The pointer is cleared only if it still designates this object,
  // so the late destruction of an old window cannot erase the pointer to a newer one.
  if (un_bmp_Apercus != nullptr) DeleteObject(un_bmp_Apercus);
  if (ApercusWindow == this) ApercusWindow = nullptr;
}

DWORD TApercusWindow::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
// Topmost, so the window stays visible while the user works in the drawing window below it; a tool
// window also gets no taskbar button.
DWORD TApercusWindow::Getexstyle() { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE; }

void TApercusWindow::Setupwindow() {
  Twindow::Setupwindow();
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  // The outer height at creation is the base from which Afficher_case_deplacement computes every
  // later height, so it is measured before the timer starts and can trigger a resize.
  taille_par_default = r.bottom - r.top;
  un_bmp_Apercus = image_du_programme("ATOOL");
  RegWritePrivateProfileInt(kSection, "Aperçus", 1);
  Set_Timer(kTimer, kPeriode);
}

// Common end of the close box and of the system menu's Close. The global pointer, the registry
// entry and the menu's check mark are put right first, because no member may be touched once
// Closewindow has run.
void TApercusWindow::fermer() {
  Kill_timer(kTimer);
  if (ApercusWindow == this) ApercusWindow = nullptr;
  RegWritePrivateProfileInt(kSection, "Aperçus", 0);
  if (dessin_ != nullptr && dessin_->hwindow != nullptr) {
    // The menu belongs to the top-level frame, not to the drawing window inside it, hence the
    // search for the root ancestor.
    HWND cadre = GetAncestor(dessin_->hwindow, GA_ROOT);
    if (HMENU m = GetMenu(cadre != nullptr ? cadre : dessin_->hwindow)) CheckMenuItem(m, kCmdUnApercu, MF_UNCHECKED);
  }
  Closewindow();  // frees this object
}

void TApercusWindow::wmclose(TMessage&) { fermer(); }

void TApercusWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of WParam internally, so they are masked off before the
  // comparison. After fermer the object is gone, which is why this returns without calling the
  // base class.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    fermer();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void TApercusWindow::wmmove(TMessage&) {
  RECT r{0, 0, 0, 0};
  // Outer screen coordinates are saved, the same kind that the constructor passes to create. A
  // move reported before the handle is stored is ignored.
  if (hwindow == nullptr || !GetWindowRect(hwindow, &r)) return;
  RegWritePrivateProfileInt(kSection, "Aperçus_x_", r.left);
  RegWritePrivateProfileInt(kSection, "Aperçus_y_", r.top);
}

void placer_un_apercus(TDisque_window_base& fenetre, bool glisser) {
  HWND cadre = fenetre.hwindow != nullptr ? GetAncestor(fenetre.hwindow, GA_ROOT) : nullptr;
  HMENU menu = cadre != nullptr ? GetMenu(cadre) : nullptr;
  // The command is a toggle: with a window already open it only closes it, whatever `glisser`
  // says. The global is cleared before Closewindow, and the local copy serves for the last calls.
  if (ApercusWindow != nullptr) {
    RegWritePrivateProfileInt(kSection, "Aperçus", 0);
    TApercusWindow* w = ApercusWindow;
    ApercusWindow = nullptr;
    w->Kill_timer(kTimer);
    w->Closewindow();
    if (menu != nullptr) CheckMenuItem(menu, kCmdUnApercu, MF_UNCHECKED);
    return;
  }
  if (menu != nullptr) CheckMenuItem(menu, kCmdUnApercu, MF_CHECKED);
  auto* w = new TApercusWindow(&fenetre);  // the framework frees it with its window
  if (!glisser) return;
  const Tascenseur h = fenetre.ascenseur_horizontal(), v = fenetre.ascenseur_vertical();
  // With neither range above 100 the window stays open but panning is not armed. WMtimer applies
  // the same limit to bool_deplacement_allow, so the two tests must stay alike.
  if (h.nMax - h.nMin <= 100 && v.nMax - v.nMin <= 100) return;
  w->clic_sur_deplacement = true;
  POINT c{0, 0};
  GetCursorPos(&c);
  TMessage m;
  m.WParam = kTimer;
  // x is masked to 16 bits so that a negative value, on a screen left of the main one, does not
  // spill its sign bits over y.
  m.LParam = LPARAM((c.y << 16) | (c.x & 0xFFFF));
  // The tick is run by hand so that the window takes its right height at once instead of after the
  // first period. The simulated click then toggles the pan and takes the present cursor position
  // as its anchor.
  w->WMtimer(m);
  w->Mouse_Clic(m);
  w->Invalidate();
  if (w->hwindow != nullptr) UpdateWindow(w->hwindow);
}

// ---- painting ----------------------------------------------------------------------------

void TApercusWindow::Paint(HDC dc, PAINTSTRUCT&) {
  const TRect client = client_de(hwindow);
  HBRUSH fond = CreateSolidBrush(RGB(240, 240, 240));
  RECT tout{client.left, client.top, client.right, client.bottom};
  FillRect(dc, &tout, fond);
  DeleteObject(fond);
  if (un_bmp_Apercus != nullptr) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ ancien = SelectObject(m, un_bmp_Apercus);
    BITMAP b{};
    GetObjectA(un_bmp_Apercus, sizeof b, &b);
    BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, m, 0, 0, SRCCOPY);
    // The memory context must give back its former bitmap before it is deleted, which leaves
    // un_bmp_Apercus free for the next paint.
    SelectObject(m, ancien);
    DeleteDC(m);
  }
  // The buttons' words, beside their pictures.
  struct Texte {
    const TRect* r;
    const char* mot;
  };
  const Texte textes[] = {{&rect_dessiner, "Dessiner"},          {&rect_colorier, "Colorier"},
                          {&rect_colorisation, "Colorisé"},     {&rect_fils_de_fer, "Fil de fer"},
                          {&rect_sur_agrandissement, "Zoom sur une zone"},
                          {&rect_sur_tout_l_ecran, "Tout l'écran"}, {&rect_selectionner, "Sélectionner"},
                          {&rect_sur_deplacement, "Déplacer"}};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  HGDIOBJ police = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (const Texte& t : textes) {
    const std::string s = t.mot;
    TextOutA(dc, t.r->left + 30, t.r->top + (t.r->bottom - t.r->top - 13) / 2, s.c_str(), int(s.size()));
  }
  SelectObject(dc, police);
  // Hovered and pressed buttons are inverted over their areas.
  struct Bouton {
    bool sur, clic;
    const TRect* r;
  };
  const Bouton boutons[] = {{bool_dessiner, clic_dessiner, &rect_dessiner},
                            {bool_colorier, clic_colorier, &rect_colorier},
                            {bool_colorisation, clic_colorisation, &rect_colorisation},
                            {bool_fils_de_fer, clic_fils_de_fer, &rect_fils_de_fer},
                            {bool_sur_tout_l_ecran, clic_sur_tout_l_ecran, &rect_sur_tout_l_ecran},
                            {bool_sur_selectioner, clic_sur_selectionner, &rect_selectionner},
                            {bool_sur_deplacement, clic_sur_deplacement, &rect_sur_deplacement}};
  HPEN stylo = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ ancien_stylo = SelectObject(dc, stylo);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // With a black pen this mode inverts the pixels beneath, so the mark shows on any background.
  // The null brush leaves the inside alone: only the outline of these buttons changes.
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  for (const Bouton& b : boutons)
    if (b.sur || b.clic) Rectangle(dc, b.r->left, b.r->top, b.r->right, b.r->bottom);
  if (bool_sur_agrandissement || clic_sur_agrandissement) {
    // This button is filled as well. Under the same mode, grey 128 turns a background of 240 into
    // 143: 0x80 xor 0xF0 is 0x70, whose complement is 0x8F.
    HBRUSH plein = CreateSolidBrush(RGB(128, 128, 128));
    SelectObject(dc, plein);
    const TRect& r = rect_sur_agrandissement;
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    // The grey brush is taken out of the context before being deleted, since a GDI object must not
    // be deleted while selected.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    DeleteObject(plein);
  }
  SetROP2(dc, rop);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(stylo);
  Rozo_mini_raindow_circle(dc, TPoint{16, 30}, 8);
  // The help picture in the top-right corner.
  rect_aide_fenetre_apercus = TRect{client.right - 22, 0, client.right, 20};
  // Loaded for this paint and freed at its end, unlike un_bmp_Apercus, which is kept for the life
  // of the window. A missing file just leaves the corner without a picture.
  if (HBITMAP aide = image_du_programme("BM_HELP")) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ ancien = SelectObject(m, aide);
    BitBlt(dc, client.right - 20, 0, 20, 20, m, 0, 0, SRCCOPY);
    SelectObject(m, ancien);
    DeleteDC(m);
    DeleteObject(aide);
  }
}

// ---- the mouse over the window ------------------------------------------------------------

void TApercusWindow::WMMousemove(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  bool_dessiner = dans(rect_dessiner, p);
  bool_colorier = dans(rect_colorier, p);
  bool_colorisation = dans(rect_colorisation, p);
  bool_fils_de_fer = dans(rect_fils_de_fer, p);
  bool_sur_agrandissement = dans(rect_sur_agrandissement, p);
  bool_sur_tout_l_ecran = dans(rect_sur_tout_l_ecran, p);
  bool_sur_selectioner = dans(rect_selectionner, p);
  bool_sur_deplacement = dans(rect_sur_deplacement, p);
  if (bool_sur_tout_l_ecran) Unit_status::Show_a_message("Le clic droit affiche l'ensemble dessiné.", 600, 0, 0);
  Invalidate();
}

void TApercusWindow::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  // Tested before the flags are touched, so asking for help does not disarm the current mode.
  if (dans(rect_aide_fenetre_apercus, p)) {
    Aide_context(kAide);
    return;
  }
  // All the flags are recomputed from the one point, so a press on another button, or beside them
  // all, ends the mode that was armed.
  clic_dessiner = dans(rect_dessiner, p);
  clic_colorier = dans(rect_colorier, p);
  clic_colorisation = dans(rect_colorisation, p);
  clic_fils_de_fer = dans(rect_fils_de_fer, p);
  clic_sur_agrandissement = dans(rect_sur_agrandissement, p);
  clic_sur_tout_l_ecran = dans(rect_sur_tout_l_ecran, p);
  clic_sur_selectionner = dans(rect_selectionner, p);
  clic_sur_deplacement = dans(rect_sur_deplacement, p);
  Redraw(-1);
  tcol_plan* d = dessin_ != nullptr ? dessin_->wmsg.col_dessin : nullptr;
  if (!clic_sur_agrandissement) {
    if (clic_colorier) {
      Ouvrir_la_fenetre_des_couleurs_de_lumiere(dessin_ != nullptr ? dessin_->hwindow : nullptr);
    } else if (clic_colorisation && d != nullptr) {
      d->bool_color_by_filier = false;
      dessin_->Redraw(-1);
    } else if (clic_fils_de_fer && d != nullptr) {
      d->bool_color_by_filier = true;
      dessin_->Redraw(-1);
    }
  }
  Ttool_drawing* outils = dessin_ != nullptr ? dessin_->window_outils.get() : nullptr;
  if (outils != nullptr) {
    // The palette is visible only after a press on "Dessiner"; any other press that gets this far
    // hides it, even one that hits no button.
    if (HWND palette = outils->Fenetre_de_la_palette()) ShowWindow(palette, clic_dessiner ? SW_SHOW : SW_HIDE);
    if (clic_colorier || clic_sur_selectionner) outils->Activer_un_outil(2);
  }
  // Panning is armed but at rest: the next click in the drawing window starts it, through the
  // toggle in Mouse_Clic.
  if (clic_sur_deplacement) bool_deplacement_inrun = false;
  wmain_resize();
  Invalidate_les_panneaux();
}

void TApercusWindow::WMLBUTTONUP(TMessage&) {
  // Releasing the button restarts the two-corner sequence, so the next click in the drawing window
  // gives the first corner.
  if (clic_sur_agrandissement) bool_begin_upper_left_corner = true;
  // A one-shot action, unlike the modes: it runs on release and its flag is dropped at once, so
  // the button does not stay marked.
  if (clic_sur_tout_l_ecran) {
    Move_on_the_all_Area_to_view_all_element();
    clic_sur_tout_l_ecran = false;
    Redraw(-1);
  }
}

void TApercusWindow::WMRBUTTONUP(TMessage& msg) {
  clic_sur_tout_l_ecran = dans(rect_sur_tout_l_ecran, point_du_message(msg));
  // The right button uses the other fit, which steps the zoom down and scrolls to the origin; the
  // left button computes its zoom directly.
  if (clic_sur_tout_l_ecran) Move_on_all_area();
}

void TApercusWindow::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  RECT r{0, 0, 0, 0};
  if (hwindow != nullptr) GetWindowRect(hwindow, &r);
  // Once the pointer has left, no more mouse moves arrive here to clear the highlight, so the
  // timer checks the cursor. Both positions are in screen coordinates.
  if (!(c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom)) {
    bool_sur_deplacement = bool_sur_agrandissement = bool_sur_tout_l_ecran = false;
    bool_colorisation = bool_fils_de_fer = false;
    Invalidate();
  }
  TCalque* c_actif = dessin_ != nullptr && dessin_->wmsg.col_dessin != nullptr ? dessin_->wmsg.col_dessin->calque_actif()
                                                                               : nullptr;
  const std::int32_t n = c_actif != nullptr ? c_actif->count() : 0;
  // A single element counts only while it is not selected: one selected element gives false, one
  // unselected element or any two give true.
  bool_des_elements_sur_le_calque = n > 1 || (n == 1 && c_actif->count_sel() != 1);
  Afficher_case_deplacement();
  if (dessin_ == nullptr) return;
  const Tascenseur h = dessin_->ascenseur_horizontal(), v = dessin_->ascenseur_vertical();
  const bool permis = h.nMax - h.nMin > 100 || v.nMax - v.nMin > 100;
  // The call above sized the window with the previous value of bool_deplacement_allow, so a second
  // one is needed when that value changes.
  if (permis != bool_deplacement_allow) {
    bool_deplacement_allow = permis;
    Afficher_case_deplacement();
  }
}

void TApercusWindow::Afficher_case_deplacement() {
  if (hwindow == nullptr) return;
  // The full height is the base plus 76, less 28 when panning is not possible and less 24 when the
  // layer has nothing to offer. With a base of 150 and a border of 1, that is 231 at most and 179
  // at least.
  std::int32_t hauteur = taille_par_default + 76;
  if (!bool_deplacement_allow) hauteur -= 28;
  if (!bool_des_elements_sur_le_calque) hauteur -= 24;
  hauteur += 5 * GetSystemMetrics(SM_CYBORDER);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  // Moved only when the height differs; otherwise every timer tick would repaint the window.
  if (r.bottom - r.top != hauteur) MoveWindow(hwindow, r.left, r.top, r.right - r.left, hauteur, TRUE);
}

// ---- the drawing window's mouse while a navigation mode is armed --------------------------

bool TApercusWindow::Navigation_armee() const {
  // Drawing, colouring and selecting take precedence: with one of them set, neither panning nor
  // zooming counts as armed.
  return !clic_sur_selectionner && !clic_dessiner && !clic_colorier &&
         (clic_sur_deplacement || clic_sur_agrandissement);
}

void TApercusWindow::Mouse_Clic(TMessage& msg) {
  if (dessin_ == nullptr) return;
  if (clic_sur_deplacement) {
    curseur_de_la_classe(dessin_->hwindow, "CURSOR_HAND_MOVE");
    // Click to start, click again to stop: no button has to be held down. The anchor is kept in
    // screen coordinates, which do not shift when the drawing scrolls.
    bool_deplacement_inrun = !bool_deplacement_inrun;
    POINT c{0, 0};
    GetCursorPos(&c);
    point_depart_deplacement = TPoint{c.x, c.y};
    return;
  }
  if (!clic_sur_agrandissement) return;
  // The first click only stores a corner and notes that no rectangle is on screen yet, so the
  // first move has nothing to erase.
  if (bool_begin_upper_left_corner) {
    plot_upper_left = point_du_message(msg);
    bool_begin_upper_left_corner = false;
    bool_deja_dessiner = false;
    return;
  }
  plot_downer_right = point_du_message(msg);
  // The rectangle is erased while the picture under it is still the one it was drawn on; after the
  // view change, the same drawing would leave a mark instead of removing one.
  if (bool_deja_dessiner) rubber(old_position);
  bool_deja_dessiner = false;
  clic_sur_agrandissement = false;
  Invalidate();
  Move_on_the_seleted_Area();
}

void TApercusWindow::rubber(TPoint coin) {
  if (dessin_ == nullptr || dessin_->hwindow == nullptr) return;
  HDC dc = GetDC(dessin_->hwindow);
  if (dc == nullptr) return;
  HBRUSH plein = CreateSolidBrush(RGB(3, 47, 57));
  HGDIOBJ ancienne = SelectObject(dc, plein);
  HGDIOBJ ancien = SelectObject(dc, GetStockObject(NULL_PEN));
  // With XOR, drawing the same rectangle twice restores the pixels, so each call that shows it
  // needs a second one with the same corners. The min and max calls allow a drag in any direction,
  // and the + 1 makes up for the pixel Rectangle loses without a pen.
  const int rop = SetROP2(dc, R2_XORPEN);
  Rectangle(dc, std::min(plot_upper_left.x, coin.x), std::min(plot_upper_left.y, coin.y),
            std::max(plot_upper_left.x, coin.x) + 1, std::max(plot_upper_left.y, coin.y) + 1);
  SetROP2(dc, rop);
  SelectObject(dc, ancien);
  SelectObject(dc, ancienne);
  DeleteObject(plein);
  ReleaseDC(dessin_->hwindow, dc);
}

void TApercusWindow::Mouse_Bouge(TMessage& msg) {
  if (dessin_ == nullptr) return;
  if (clic_sur_deplacement) {
    if (!bool_deplacement_inrun) {
      curseur_de_la_classe(nullptr, "CURSOR_HAND");
      return;
    }
    curseur_de_la_classe(dessin_->hwindow, "CURSOR_HAND_MOVE");
    POINT c{0, 0};
    GetCursorPos(&c);
    bool change = false;
    // The position moves against the hand, so the drawing follows it: from 300, a move of +20
    // gives 280; from 10 with nMin at 0, it stops at 0. The message carries only 16 bits of the
    // position, while origine receives it whole. SendMessageA returns after the scroll is handled,
    // so the marker covers exactly that call.
    auto defiler = [&](std::int32_t ecart, const Tascenseur& a, UINT message, std::int32_t& origine) {
      if (ecart == 0) return;
      const std::int32_t p = std::max(a.nMin, a.nPos - ecart);
      origine = p;
      marqueur_ascenseur = kMarqueurAscenseur;
      if (dessin_->hwindow != nullptr) SendMessageA(dessin_->hwindow, message, MAKEWPARAM(SB_THUMBPOSITION, WORD(p)), 0);
      marqueur_ascenseur = 0;
      change = true;
    };
    defiler(c.x - point_depart_deplacement.x, dessin_->ascenseur_horizontal(), WM_HSCROLL, dessin_->wmsg.origine.x);
    defiler(c.y - point_depart_deplacement.y, dessin_->ascenseur_vertical(), WM_VSCROLL, dessin_->wmsg.origine.y);
    // The anchor advances after each scroll, so the next gap is measured from here and not from
    // the first click. A move with no gap repaints nothing.
    if (change) {
      redessiner_tout_de_suite(*dessin_);
      point_depart_deplacement = TPoint{c.x, c.y};
      Redessiner_les_regles();
    }
    return;
  }
  if (!clic_sur_agrandissement) return;
  if (bool_begin_upper_left_corner) {
    curseur_de_la_classe(nullptr, "CURSOR_UP_LEFT_ZOOM");
    return;
  }
  curseur_de_la_classe(nullptr, "CURSOR_DOWN_RIGHT_ZOOM");
  const TPoint p = point_du_message(msg);
  // The order matters: the old rectangle is erased with its own corner before the new corner
  // replaces it in old_position.
  if (bool_deja_dessiner) rubber(old_position);
  rubber(p);
  old_position = p;
  bool_deja_dessiner = true;
}

// ---- the view changes -------------------------------------------------------------------

double TApercusWindow::Zoom_pour_la_zone(double w, double h, std::int32_t cw, std::int32_t ch, std::int32_t dpi) {
  // Tries 12.0 down to 1.0 by tenths and keeps the first zoom at which the area is strictly
  // smaller than the client. At 96 dpi with a calibration of 1, an area of 2880 x 1440 twips in
  // 800 x 600 pixels gives 4.1 (787.2 pixels wide; 4.2 would need 806.4). An area too large even
  // at 1.0 still gets 1.0, and an empty one gets 12.0.
  for (std::int32_t n = 120; n >= 10; --n) {
    const double z = n / 10.0;
    if (en_pixels(w, z, dpi) < cw && en_pixels(h, z, dpi) < ch) return z;
  }
  return 1.0;
}

void TApercusWindow::Move_on_the_seleted_Area() {
  if (dessin_ == nullptr || dessin_->hwindow == nullptr) return;
  TPoint coins[2] = {TPoint{std::min(plot_upper_left.x, plot_downer_right.x), std::min(plot_upper_left.y, plot_downer_right.y)},
                     TPoint{std::max(plot_upper_left.x, plot_downer_right.x), std::max(plot_upper_left.y, plot_downer_right.y)}};
  // Converted while the view in which the user clicked is still in force: regarder changes the
  // zoom and origin the conversion depends on.
  my_dptolp(dessin_->hwindow, coins, 2);
  const TRect client = client_de(dessin_->hwindow);
  const std::int32_t dpi = dpi_de(dessin_->hwindow);
  const double cible = Zoom_pour_la_zone(coins[1].x - coins[0].x, coins[1].y - coins[0].y, client.right, client.bottom, dpi);
  const TPoint coin = coins[0];
  // The zoom is animated in sevenths, from at least 2, and only multiples of 5 are shown. From
  // zoom 1 to a target of 4.1, k runs from 14 to 29 and stops at 15, 20 and 25, that is about
  // 2.14, 2.86 and 3.57. When the target lies below the start, the loop shows nothing.
  const std::int32_t de = std::int32_t(std::nearbyint(7 * std::max(dessin_->wmsg.zoom_coef, 2.0)));
  const std::int32_t a = std::int32_t(std::nearbyint(7 * cible));
  for (std::int32_t k = de; k <= a; ++k) {
    if (k % 5 != 0) continue;
    regarder(*dessin_, k / 7.0, coin);
    redessiner_tout_de_suite(*dessin_);
  }
  // The steps rarely fall on the target, so the exact zoom is set last.
  regarder(*dessin_, cible, coin);
  dessin_->Redraw(-1);
}

void TApercusWindow::Move_on_the_all_Area_to_view_all_element() {
  if (dessin_ == nullptr) return;
  const std::int32_t W = TDisque_window_base::largeur_page(), H = TDisque_window_base::hauteur_page();
  TRect cadre{0, 0, W, H};
  if (cadre_de_tout(dessin_->wmsg.col_dessin, cadre)) {
    // Extends the frame at least to the page's right and bottom edges, so a small drawing does not
    // fill the window on its own.
    cadre.right = std::max(cadre.right, W);
    cadre.bottom = std::max(cadre.bottom, H);
  }
  const TRect client = client_de(dessin_->hwindow);
  const double s = 1440.0 / dpi_de(dessin_->hwindow) * coefficient_calibrer;  // twips per pixel at zoom 1
  const double fw = std::max(1, cadre.right - cadre.left), fh = std::max(1, cadre.bottom - cadre.top);
  // The tighter direction decides, and the factor 0.8 leaves a margin. With s = 15, a client of
  // 800 x 600 and a frame of 12000 x 18000, the ratios are 1.0 and 0.5, so the zoom is 0.4.
  const double z = 0.8 * std::min(client.right * s / fw, client.bottom * s / fh);
  // An empty client area gives zero; the present view is then left as it is.
  if (z <= 0) return;
  // The corner goes below zero only when elements lie left of or above the page's origin.
  regarder(*dessin_, z, TPoint{std::min(0, cadre.left), std::min(0, cadre.top)});
  dessin_->Redraw(-1);
}

void TApercusWindow::Move_on_all_area() {
  if (dessin_ == nullptr) return;
  TRect cadre{0, 0, TDisque_window_base::largeur_page(), TDisque_window_base::hauteur_page()};
  // The result can be ignored: on failure `cadre` still holds the page.
  cadre_de_tout(dessin_->wmsg.col_dessin, cadre);
  const TRect client = client_de(dessin_->hwindow);
  const std::int32_t dpi = dpi_de(dessin_->hwindow);
  // Steps down from 12.0 to 0.1, showing each zoom in the status line, and ends at 0.1 if nothing
  // fits. It compares right and bottom rather than width and height, because the view is scrolled
  // to the origin afterwards.
  for (std::int32_t n = 120; n >= 1; --n) {
    dessin_->wmsg.zoom_coef = n / 10.0;
    Unit_status::Redraw(-1);
    if (en_pixels(cadre.right, n / 10.0, dpi) < client.right && en_pixels(cadre.bottom, n / 10.0, dpi) < client.bottom)
      break;
  }
  // Worked out once the loop has settled the zoom; only then are both scroll bars sent to position
  // 0.
  dessin_->Determiner_les_ascenseurs(true);
  if (dessin_->hwindow != nullptr) {
    marqueur_ascenseur = kMarqueurAscenseur;
    SendMessageA(dessin_->hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    SendMessageA(dessin_->hwindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    marqueur_ascenseur = 0;
  }
  dessin_->Redraw(-1);
}
