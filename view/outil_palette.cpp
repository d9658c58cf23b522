// The tool palettes: the window object both share, the tool lists and
// their cells, the click relay, the keyboard tool change and the zoom
// actions of the + and − buttons.

#include "view/outil_palette.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil_system.h"  // move_null
#include "framework/wbase.h"
#include "model/tool_defaults.h"  // taille_mini, taille_maxi
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "framework/status_line.h"  // Unit_status::Redraw
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "view/disque_window_base.h"
#include "view/outil_ciseaux.h"
#include "view/outil_comete.h"
#include "view/outil_dessin.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"  // Lire_les_options_de_l_outil_fleche
#include "view/outil_multi.h"
#include "view/outil_rectangle.h"
#include "view/outil_rotation.h"
#include "view/outil_texte.h"
#include "view/outil_vue.h"

// Messages reach the framework window object, which hands them to the palette's virtual methods,
// so the large and compact palettes answer differently through one window class. The constructor
// makes that object and fills col from one of two static tables, but the window itself appears
// when Creer_la_fenetre runs. A mouse click travels by SendMessage to the drawing window, while a
// key calls Outil_Down directly with a borrowed event. Window object and palette point at each
// other, and whichever is destroyed first clears the other's pointer. The zoom actions write
// straight into the drawing window's zoom_coef.
double pas_du_zoom_de_la_palette = 0.01;

// ---- the window ----------------------------------------------------------------------

class TOutilWindow::Fenetre : public Twindow {
 public:
  // The back pointer is stored before the window exists, because class name and styles are asked
  // from the palette. Those questions go through virtual methods, so the window must not be
  // created until the palette is completely constructed; inside the base constructor the compact
  // overrides would not be reached.
  Fenetre(TOutilWindow* palette, TWinbase* owner) : Twindow(owner), palette_(palette) {}
  // When the framework frees the window first, the palette's reference is cleared here, so
  // hwindow() then answers null and the palette's destructor has nothing left to close.
  ~Fenetre() override {
    if (palette_ != nullptr) palette_->fenetre_ = nullptr;
  }
  std::string GetClassName() override { return palette_ != nullptr ? palette_->GetClassName() : "Derodez_outils"; }
  DWORD Getstyle() override { return palette_ != nullptr ? palette_->Getstyle() : WS_POPUP; }
  DWORD Getexstyle() override { return palette_ != nullptr ? palette_->Getexstyle() : 0; }
  // The framework's own set-up runs first, since the palette's Setupwindow creates child controls
  // that use this window as their parent.
  void Setupwindow() override {
    Twindow::Setupwindow();
    if (palette_ != nullptr) palette_->Setupwindow();
  }
  void wmsize(TMessage& m) override { if (palette_ != nullptr) palette_->wmsize(m); }
  void wmmove(TMessage& m) override { if (palette_ != nullptr) palette_->wmmove(m); }
  void WMCOMMAND(TMessage& m) override { if (palette_ != nullptr) palette_->WMCommand(m); }
  // The palette sets Result to -1 when it has dealt with the command itself. Without that test a
  // close would also reach the default handling after the palette had replaced it by a command to
  // the drawing window.
  void WMSYSCOMMAND(TMessage& m) override {
    if (palette_ != nullptr) palette_->WMSYSCOMMAND(m);
    if (m.Result != -1) Twindow::WMSYSCOMMAND(m);
  }
  // The framework sets its cursor first and the palette second, so the palette's help cursor is
  // the one that remains.
  void WMSetcursor(TMessage& m) override {
    Twindow::WMSetcursor(m);
    if (palette_ != nullptr) palette_->WMSETCURSOR(m);
  }
  void WMMousemove(TMessage& m) override { if (palette_ != nullptr) palette_->WMMouseMove(m); }
  void WMLBUTTONDOWN(TMessage& m) override { if (palette_ != nullptr) palette_->WMLButtonDown(m); }
  void WMLBUTTONUP(TMessage& m) override { if (palette_ != nullptr) palette_->WMLButtonUp(m); }
  void WMRButtonDown(TMessage& m) override { if (palette_ != nullptr) palette_->WMRButtonDown(m); }
  void WMMBUTTONDOWN(TMessage& m) override { if (palette_ != nullptr) palette_->WMMButtonDown(m); }
  void WMKILLFOCUS(TMessage& m) override { if (palette_ != nullptr) palette_->WMkillFocus(m); }
  void WMSet_Painture_Control(TMessage& m) override { if (palette_ != nullptr) palette_->wmset_painture_control(m); }
  void Paint(HDC dc, PAINTSTRUCT&) override { if (palette_ != nullptr) palette_->Paint(dc); }
  void WMCHAR(TMessage& m) override { if (palette_ != nullptr) palette_->WmChar(m); }
  void WMtimer(TMessage& m) override { if (palette_ != nullptr) palette_->WMtimer(m); }
  // After this call every forwarder finds a null pointer and does nothing, which lets the window
  // receive its last messages while the palette is being destroyed.
  void detacher() { palette_ = nullptr; }

 private:
  TOutilWindow* palette_;
};

// ---- the tools and their cells --------------------------------------------------------

namespace {
// These dimensions match the strip picture, which Paint copies as 3 × 24 by 6 × 29 pixels. A
// change here must go with the picture and with that copy, or the clickable cells drift away from
// what is painted.
constexpr std::int32_t kL = 24, kH = 29;  // a cell of the large palette

// One instantiation per tool class gives functions of one common signature, so a table row can
// hold a plain function pointer in place of a constructor.
template <class Outil>
std::unique_ptr<TOutils> outil(TWinbase* fenetre, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               std::int32_t message, std::uint16_t aide) {
  return std::make_unique<Outil>(fenetre, x, y, w, h, message, aide);
}

// Column and row are grid units that the constructor turns into pixels; message and aide are
// passed unchanged to the tool. The order of rows matters as well: the keyboard digits, the
// arrow's index 2 and the text tool's index 0 all refer to positions in the table.
struct Cellule {
  std::unique_ptr<TOutils> (*faire)(TWinbase*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::uint16_t);
  std::int32_t colonne, rangee, message;
  std::uint16_t aide;
};

// The large palette's tools, in tool order (the index is the tool number).
const Cellule kGrande[] = {
    {&outil<Toutil_text>, 0, 0, 480, 801},          {&outil<Toutil_zoom>, 1, 0, 481, 802},
    {&outil<Toutil_fleche>, 2, 0, 482, 803},        {&outil<Toutil_ovale>, 0, 1, 483, 804},
    {&outil<Toutil_rectangle>, 1, 1, 484, 805},     {&outil<Toutil_rectarond>, 2, 1, 485, 806},
    {&outil<Toutil_ligne>, 1, 2, 487, 808},         {&outil<Toutil_arc>, 0, 2, 486, 807},
    {&outil<toutil_etoile>, 2, 2, 529, 818},        {&outil<Toutil_spline>, 0, 3, 488, 809},
    {&outil<Toutil_spline_quadra>, 1, 3, 527, 819}, {&outil<Toutil_bezier>, 2, 3, 528, 820},
    {&outil<Toutil_rotation>, 0, 4, 489, 810},      {&outil<Toutil_sphere>, 1, 4, 490, 811},
    {&outil<Toutil_italique>, 2, 4, 493, 814},      {&outil<Toutil_comete>, 0, 5, 494, 815},
    {&outil<Toutil_Ciseaux>, 1, 5, 496, 817},       {&outil<Toutil_Multi>, 2, 5, 495, 816},
};

// The compact column's tools. Their own cells serve only the keyboard
// change and the arrow's click: the palette hit-tests its pictures.
struct CelluleLibre {
  // Unlike Cellule, these rows hold pixel rectangles that go to the tool as they are, without the
  // later enlargement. The arrow must stay in the first row, because this palette's arrow index is
  // 0.
  std::unique_ptr<TOutils> (*faire)(TWinbase*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::uint16_t);
  std::int32_t x, y, w, h, message;
  std::uint16_t aide;
};
const CelluleLibre kPetite[] = {
    {&outil<Toutil_fleche>, 0, 0, 22, 26, 482, 803},
    {&outil<Toutil_text>, 0, 26, 22, 26, 480, 801},
    {&outil<Toutil_zoom>, 0, 52, 22, 26, 481, 802},
    {&outil<Toutil_ovale>, 0, 78, 22, 26, 483, 804},
    {&outil<Toutil_rectangle>, 0, 104, 22, 26, 484, 805},
    {&outil<Toutil_rectarond>, 0, 130, 22, 26, 485, 806},
    {&outil<Toutil_arc>, 0, 156, 22, 26, 486, 807},
    {&outil<Toutil_ligne>, 0, 182, 22, 26, 487, 808},
    {&outil<toutil_etoile>, 0, 208, 22, 26, 529, 818},
    {&outil<Toutil_spline>, 0, 234, 22, 26, 488, 809},
    {&outil<Toutil_spline_quadra>, 0, 260, 22, 26, 527, 819},
    {&outil<Toutil_bezier>, 0, 286, 22, 26, 528, 820},
    {&outil<Toutil_rotation>, 0, 312, 22, 26, 489, 810},
    {&outil<Toutil_sphere>, 0, 338, 22, 26, 490, 811},
    {&outil<Toutil_italique>, 0, 364, 22, 26, 493, 814},
    {&outil<Toutil_comete>, 0, 390, 22, 26, 494, 815},
    {&outil<Toutil_Ciseaux>, 0, 416, 22, 26, 496, 817},
    {&outil<Toutil_Multi>, 0, 442, 22, 26, 495, 816},
    {&outil<Toutil_hand>, 16, 472, 19, 17, 1135, 816},
    {&outil<Toutil_balais>, 0, 472, 19, 17, 1149, 816},
    {&outil<Toutil_debut_fin>, 0, 1025, 30, 33, kTexteOutilDebutFin, 822},
    {&outil<Toutil_losange>, 0, 1055, 30, 33, kTexteOutilLosange, 822},
    {&outil<Toutil_Flecher>, 0, 1085, 30, 33, kTexteOutilFlecher, 822},
    {&outil<Toutil_triangle>, 0, 1115, 30, 33, kTexteOutilTriangle, 822},
};
}  // namespace

TOutilWindow::TOutilWindow(TWinbase* owner) : TOutilWindow(owner, false) {}

// The palette kind comes as a parameter because virtual calls made here stop at TOutilWindow:
// asking indice_de_la_fleche() would give 2 for the compact palette too. A failure to load the
// pictures leaves the constructor for the large palette but is reported and survived for the
// compact one.
TOutilWindow::TOutilWindow(TWinbase* owner, bool compacte) : owner_(owner) {
  // The pictures first: without them the large palette is not made, and
  // the compact one says so and goes on without pictures.
  if (!compacte) {
    Charger_les_images();
  } else {
    try {
      Charger_les_images();
    } catch (const std::exception& e) {
      TWinbase::Erreur(std::string("Erreur des image Bitmaps sont abscentes du répertoire d'installation\n") + e.what());
    }
  }
  Lire_les_options_de_l_outil_fleche();
  // The compact palette is a child of the main frame, beside the drawing
  // window; the large one floats on its own.
  fenetre_ = new Fenetre(this, compacte && owner != nullptr ? owner->parent : nullptr);
  TWinbase* f = fenetre_;
  // The tools are made on a 17 × 19 grid, then every cell is enlarged to
  // the palette's grid of 24 × 29.
  if (compacte) {
    for (const CelluleLibre& c : kPetite) Ajouter(c.faire(f, c.x, c.y, c.w, c.h, c.message, c.aide));
  } else {
    for (const Cellule& c : kGrande) {
      // The tool is built small and its rect then replaced. For column 2, row 1 it is made at (36,
      // 20) with size 17 × 19 and ends with the rect 48, 29, 72, 58. Hit tests and the keyboard
      // change use that final rect.
      TOutils* t = Ajouter(c.faire(f, c.colonne * 18, c.rangee * 20, 17, 19, c.message, c.aide));
      t->rect = TRect{c.colonne * kL, c.rangee * kH, c.colonne * kL + kL, c.rangee * kH + kH};
    }
  }
  for (auto& t : col)
    if (auto* z = dynamic_cast<Toutil_zoom*>(t.get())) outil_zoom_ = z;
  Set_actif(col[std::size_t(compacte ? 0 : 2)].get());  // the arrow is current after creation
  // The overlays start switched off.
  bool_deja_poignet = bool_show_poignet = bool_fixe_poignet = false;
  bool_option_reticule = bool_show_reticule = first_show_cur = false;
  bool_reconnaissance_des_point_similaire = false;
  bool_ligne_tool_obligation_libre = true;
  bool_ligne_tool_obligation_horizontal = bool_ligne_tool_obligation_vertical = false;
  Relecture_dans_regedit_des_symboles();
  // The large palette's stored settings are read here, before its controls exist.
  // Set_etat_noir_blanc and Lecture_etat_alias therefore meet null controls and skip them; the
  // alias box gets its state later, when Setupwindow reads the setting again.
  if (!compacte) {
    Lire_l_interface_sombre();
    Lecture_etat_alias();
    bool_clic_by_clic_continue = RegGetPrivateProfileInt("Config Tool", "Continu", 0) == 1;
  }
}

TOutilWindow::~TOutilWindow() {
  // The zoom timers are stopped while fenetre_ is still set, since killing them needs the window
  // handle.
  Arreter_le_zoom();
  if (fenetre_ == nullptr) return;
  Fenetre* f = fenetre_;
  // Both links are cut before the window is destroyed. Otherwise messages sent during
  // DestroyWindow would be forwarded to a palette whose destructor is already running.
  fenetre_ = nullptr;
  f->detacher();
  // With a live window the object must not be deleted by hand, as DestroyWindow leads to its
  // release and a delete would free it twice. An object whose window was never created has no such
  // path and is deleted directly.
  if (f->hwindow != nullptr)
    DestroyWindow(f->hwindow);  // the framework frees the object with its window
  else
    delete f;
}

// Gives null when the owner is absent or is some other kind of window, so callers test the result
// before reaching for the drawing's data.
TDisque_window_base* TOutilWindow::dessin() const { return dynamic_cast<TDisque_window_base*>(owner_); }
HWND TOutilWindow::fenetre_du_dessin() const { return owner_ != nullptr ? owner_->hwindow : nullptr; }
HWND TOutilWindow::hwindow() const { return fenetre_ != nullptr ? fenetre_->hwindow : nullptr; }
TWinbase* TOutilWindow::Fenetre_objet() const { return fenetre_; }

enum_outils TOutilWindow::Enum() const { return actif != nullptr ? actif->Enum() : outil_rien; }

// Negative stored values become 0, then the right and bottom limits apply. On a screen 1920 wide
// the limit is 1846: a stored x of 1900 is cut to 1846 and the default (1800, 120) is returned. A
// stored value of exactly 1846 gives the default too, and one bad coordinate discards both.
TPoint TOutilWindow::Position_initiale() {
  RECT travail{0, 0, 0, 0};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &travail, 0);
  const std::int32_t largeur = std::max<std::int32_t>(travail.right - travail.left, GetSystemMetrics(SM_CXSCREEN));
  const std::int32_t hauteur = std::max<std::int32_t>(travail.bottom - travail.top, GetSystemMetrics(SM_CYSCREEN));
  const std::int32_t cap = GetSystemMetrics(SM_CYCAPTION);
  const TPoint defaut{largeur - 120, 120};
  std::int32_t x = std::max(0, RegGetPrivateProfileInt("Config Tool", "x", defaut.x));
  std::int32_t y = std::max(0, RegGetPrivateProfileInt("Config Tool", "y", defaut.y));
  x = std::min(x, largeur - 74);
  y = std::min(y, hauteur - (cap + 284));
  // A place pushed back to the edge is one the screen no longer holds.
  if (x == largeur - 74 || y == hauteur - (cap + 284)) return defaut;
  return TPoint{x, y};
}

void TOutilWindow::Creer_la_fenetre() {
  if (Est_la_petite_palette()) {
    // A second call does nothing while the window exists. The zero size is provisional: the
    // palette lays itself out from the size it is given afterwards.
    if (fenetre_ != nullptr && fenetre_->hwindow == nullptr)
      fenetre_->create("", 0, 0, 0, 0, true, true, nullptr, -1);
    return;
  }
  const TPoint p = Position_initiale();
  Creer_la_fenetre(p.x, p.y);
}

void TOutilWindow::Creer_la_fenetre(std::int32_t x, std::int32_t y) {
  if (fenetre_ == nullptr || fenetre_->hwindow != nullptr) return;
  const std::int32_t cap = GetSystemMetrics(SM_CYCAPTION);
  fenetre_->create("Instruments", x, y, 79, cap + 347, Getexstyle() != 0, true, nullptr, -1);
}

// The two coordinates travel as 16-bit halves of LParam: (60, 40) becomes 40 × 65536 + 60.
// SendMessage returns after the drawing window has handled the click, so the repaint requested
// next already shows the new tool. The handle is asked for again after the call, as handling the
// click may have changed it.
void TOutilWindow::Clic(TPoint p, bool droit) {
  HWND d = fenetre_du_dessin();
  if (d == nullptr) return;
  SendMessageA(d, WMP_OUTIL_CLIC, droit ? 1 : 0, LPARAM((std::uint32_t(std::uint16_t(p.y)) << 16) | std::uint16_t(p.x)));
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

// ---- keyboard -----------------------------------------------------------------------------

bool TOutilWindow::change_outil_clavier(twmsg& ev) {
  std::uint32_t c = std::uint32_t(ev.msg.WParam);
  if (c >= 'a' && c <= 'z') c -= 32;
  // The digits lie over the grid as on a numeric keypad.
  static const std::int32_t kChiffres[10] = {9, 7, 6, 8, 3, 4, 5, 0, 1, 2};
  std::int32_t indice = -1;
  TPoint cellule{0, 0};
  if (c >= '0' && c <= '9') {
    indice = kChiffres[c - '0'];
  } else if (c == '\r') {
    const std::int32_t fleche = indice_de_la_fleche();
    // With the arrow current, Enter goes back to the remembered cell. The initial (-1, -1) means
    // there is none yet, and the key is then reported as unused.
    if (actif != nullptr && actif == col[std::size_t(fleche)].get()) {
      if (old_point_outil.x < 0) return false;
      cellule = old_point_outil;
    } else {
      // One pixel inside the cell is stored, so the point falls within its rectangle when it is
      // replayed as a click. A tool at (24, 58) is remembered as (25, 59).
      if (actif != nullptr) old_point_outil = TPoint{actif->rect.left + 1, actif->rect.top + 1};
      indice = fleche;
    }
  } else {
    return false;
  }
  if (indice >= 0) {
    if (indice >= std::int32_t(col.size())) return false;
    cellule = TPoint{col[std::size_t(indice)]->rect.left + 1, col[std::size_t(indice)]->rect.top + 1};
  }
  // The caller's event is borrowed to imitate a click: the cell replaces the point and WParam is
  // cleared, since it still holds the key code. Both are put back afterwards so that the caller
  // sees its key event unchanged.
  const TMessage avant = ev.msg;
  const TPoint point_avant = ev.point;
  ev.point = cellule;
  ev.msg.WParam = 0;
  Outil_Down(ev);
  ev.msg = avant;
  ev.point = point_avant;
  if (HWND d = fenetre_du_dessin()) move_null(d);
  return true;
}

// ---- zoom -------------------------------------------------------------------------------

void TOutilWindow::Action_zoom_plus() {
  TDisque_window_base* d = dessin();
  if (d == nullptr) return;
  double& z = d->wmsg.zoom_coef;
  if (z < taille_maxi) z += pas_du_zoom_de_la_palette;
  z = std::min(z, taille_maxi);
  Redessiner_les_regles();
  Unit_status::Invalidate();
  if (d->hwindow != nullptr) {
    InvalidateRect(d->hwindow, nullptr, FALSE);
    SendMessageA(d->hwindow, WM_SIZE, 0, 0);
  }
}

void TOutilWindow::Action_zoom_moins() {
  TDisque_window_base* d = dessin();
  if (d == nullptr) return;
  double& z = d->wmsg.zoom_coef;
  // The step is taken only when the result stays above the minimum. With a step of 0.2, a zoom
  // 0.15 above the minimum does not move, though a step of 0.01 would still lower it.
  if (taille_mini + pas_du_zoom_de_la_palette < z) z -= pas_du_zoom_de_la_palette;
  if (d->hwindow != nullptr) InvalidateRect(d->hwindow, nullptr, FALSE);
  Redessiner_les_regles();
  Unit_status::Invalidate();
  if (d->hwindow != nullptr) SendMessageA(d->hwindow, WM_SIZE, 0, 0);
}

// Safe to call with no timer running, since an id of 0 is skipped. Without a window the ids are
// merely forgotten. Capture is released only if this palette holds it, so another window's capture
// is left alone.
void TOutilWindow::Arreter_le_zoom() {
  HWND h = hwindow();
  for (UINT* id : {&identifiant_timer_for_zoom_plus, &identifiant_timer_for_zoom_moins}) {
    if (*id == 0) continue;
    if (h != nullptr) KillTimer(h, *id);
    *id = 0;
    if (h != nullptr && GetCapture() == h) ReleaseCapture();
  }
}

void TOutilWindow::invalidaterect(twmsg& ev) {
  if (actif != nullptr) actif->my_invalidaterect(ev);
}

// UpdateWindow makes the paint happen before the method returns, where InvalidateRect alone would
// leave it until the message queue is idle.
void TOutilWindow::Redraw() {
  if (HWND h = hwindow()) {
    InvalidateRect(h, nullptr, FALSE);
    UpdateWindow(h);
  }
}
