// The named-colour panel and its sort bar (see wpanel_couleurs_nommees.h).

#include "panels/wpanel_couleurs_nommees.h"

#include <algorithm>
#include <cstdio>

#include "foundation/wmain_state.h"        // interface_sombre
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Aide_context
#include "framework/lec_color.h"           // T_Col_Named
#include "panels/panneaux_couleurs.h"
#include "panels/window_divadudidiv.h"     // Redessiner_la_fenetre_des_couleurs
#include "pictures/drawsym.h"              // the sort buttons' pictures
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"         // GetScrollPos
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Lists the named colours with their codes, lets a click on a row apply or select by that colour,
// and lets a separate bar reorder the list. The list object belongs to the panel, and it stays
// null when loading fails, which leaves an empty panel whose clicks do nothing. The bar holds no
// data: it finds the list panel through the global pointer and calls one of its sort methods,
// which reorder the list in place and repaint. Painting and hit-testing both derive rows from the
// scroll position and the font height, so a change to the row geometry must be made in both.
twpanel_color_denominated* wpanel_color_denominated = nullptr;
twpanel_color_denom_with_btn_sort* wpanel_color_denom_with_btn_sort = nullptr;

namespace {
// True implies that the services pointer is not null, so callers may dereference it in the help
// branch without another test.
bool aide() { return Disque_window_Aide && Disque_window_services() != nullptr; }

std::string code_hexadecimal(COLORREF c) {
  // Eight bytes hold '#', six digits and the terminating zero. A COLORREF keeps red in its low
  // byte, so 0xFDE6CF comes out as "#CFE6FD".
  char b[8];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return b;
}
}  // namespace

void Trier_les_couleurs_nommees(T_Col_Named& l, std::int32_t ordre) {
  // The list stores untyped pointers, so the comparator casts them back to T_color_name. Order 2
  // negates the result of order 1, and a value outside 0 to 3 sorts by saturation.
  l.Sort([ordre](void* a, void* b) -> int {
    auto* x = static_cast<T_color_name*>(a);
    auto* y = static_cast<T_color_name*>(b);
    switch (ordre) {
      case 0: return Comparer_par_nom(x->name, y->name);
      case 1: return Comparer_par_teinte(x->color, y->color);
      case 2: return -Comparer_par_teinte(x->color, y->color);
      case 3: return Comparer_par_luminosite(x->color, y->color);
      default: return Comparer_par_saturation(x->color, y->color);
    }
  });
}

std::int32_t Bouton_de_tri(std::int32_t x, std::int32_t y) {
  // The left and top edges repeat the positions at which the bar's Paint draws the pictures, and
  // the index is the case number in the bar's click handler; all three must change together. The
  // boxes leave 4-pixel gaps, so (46, 10) gives -1.
  const RECT boutons[4] = {{4, 4, 44, 28}, {48, 4, 100, 28}, {104, 4, 156, 28}, {160, 4, 212, 28}};
  for (std::int32_t i = 0; i < 4; ++i)
    if (Point_dans(boutons[i], POINT{x, y})) return i;
  return -1;
}

// ---- the list ----------------------------------------------------------------------------

twpanel_color_denominated::twpanel_color_denominated(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_color_denominated = this;
  // The list is loaded before the window is created, so a row count requested during creation
  // already sees the final list. A failed read drops the object, and the other methods test for
  // null.
  Col_color = std::make_unique<T_Col_Named>();
  if (!Col_color->Lecture_fichier_couleur()) Col_color.reset();
  bool_ascendant = false;
  Creer_le_panneau(title);
}

twpanel_color_denominated::~twpanel_color_denominated() {
  // The global is cleared only if it still points here, so destroying an old panel does not
  // unregister a newer one.
  if (wpanel_color_denominated == this) wpanel_color_denominated = nullptr;
}

std::string twpanel_color_denominated::GetClassName() { return "corvapanelcolor"; }
DWORD twpanel_color_denominated::Getstyle() { return 0x52200000; }

std::int32_t twpanel_color_denominated::Get_nombre_delement() { return Col_color != nullptr ? Col_color->Count() : 0; }

void twpanel_color_denominated::Sorted_by_divadudidiv() {
  // The flag is read before it is flipped: the first call sorts with order 1, the next with order
  // 2. The other sorts leave it alone, so hue, name, hue ends in descending hue.
  if (Col_color != nullptr) Trier_les_couleurs_nommees(*Col_color, bool_ascendant ? 2 : 1);
  bool_ascendant = !bool_ascendant;
  Invalidate();
}

void twpanel_color_denominated::Sorted_by_luminosity() {
  if (Col_color != nullptr) Trier_les_couleurs_nommees(*Col_color, 3);
  Invalidate();
}

void twpanel_color_denominated::Sorted_by_Saturation() {
  if (Col_color != nullptr) Trier_les_couleurs_nommees(*Col_color, 4);
  Invalidate();
}

void twpanel_color_denominated::Sorted_by_french_color_name() {
  if (Col_color != nullptr) Trier_les_couleurs_nommees(*Col_color, 0);
  Invalidate();
}

void twpanel_color_denominated::Paint(HDC ecran, PAINTSTRUCT&) {
  const RECT rc = Rectangle_client(hwindow);
  if (rc.right <= 0 || rc.bottom <= 0) return;
  // Everything is drawn into a memory bitmap and copied to the screen once at the end, which
  // avoids flicker when each mouse move repaints the panel.
  TMemoire_de_peinture m(ecran, rc.right, rc.bottom);
  const POINT P = Pointeur_dans(hwindow);
  Rectangle(m.dc, -1, -1, rc.right, rc.bottom);
  {
    const COLORREF fond = interface_sombre ? (Bool_captured ? RGB(32, 32, 32) : RGB(0, 0, 0))
                                           : (Bool_captured ? RGB(255, 255, 255) : 0xE0E0E0);
    HBRUSH b = CreateSolidBrush(fond);
    HGDIOBJ ab = SelectObject(m.dc, b);
    // Starting at -1 and ending one pixel past the client area keeps the pen's outline out of
    // sight, so only the fill shows.
    Rectangle(m.dc, -1, -1, rc.right + 1, rc.bottom + 1);
    SelectObject(m.dc, ab);
    DeleteObject(b);
  }
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(m.dc, f);
  SetBkMode(m.dc, TRANSPARENT);
  if (Col_color != nullptr) {
    const std::int32_t h = Mesure_du_texte(m.dc, "A").cy;
    std::int32_t W = 0;
    // The widest name of the whole list, not just of the visible rows, sets the code column, so
    // the column does not shift while scrolling.
    for (int i = 0; i < Col_color->Count(); ++i) W = std::max<std::int32_t>(W, Mesure_du_texte(m.dc, Col_color->at(i)->name).cx);
    const std::vector<COLORREF> utilisees =
        Couleurs_du_dessin(Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr);
    const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
    Gdiplus::Graphics g(m.dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // The two dots sit at 165 and 184, moved right of the code when the
    // names are long, and kept left of the swatch inside the row.
    const std::int32_t fin_du_code = W + 3 + Mesure_du_texte(m.dc, "#DDDDDD").cx + 4;
    std::int32_t point1 = std::max(165, fin_du_code);
    // The reserve is 28 for the swatch, 4 for a gap, 10 for a dot and 19 for the offset of the
    // second dot. With a client width of 300 the first dot starts at 239 at most; if the code ends
    // at 187, both limits hold and it sits at 187.
    point1 = std::min(point1, rc.right - 28 - 4 - 10 - 19);
    const std::int32_t point2 = point1 + 19;
    // A panel too narrow for them between the code and the swatch shows no dots.
    const bool place_pour_les_points = point1 >= fin_du_code;
    for (int i = 0; i < Col_color->Count(); ++i) {
      const T_color_name* n = Col_color->at(i);
      const std::int32_t y = i * h - s + 2;
      // Rows wholly above or below the client area are skipped, which saves their text, brushes
      // and colour lookup.
      if (y > rc.bottom || y + h < 0) continue;
      // Set again for each row because the row under the pointer changes the text colour to blue.
      SetTextColor(m.dc, interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0));
      const RECT r{1, y, rc.right - 2, y + h};
      if (Point_dans(r, P)) {
        SetTextColor(m.dc, 0xFF0000);
        HBRUSH b = CreateSolidBrush(0xFDE6CF);
        HGDIOBJ ab = SelectObject(m.dc, b);
        Rectangle(m.dc, r.left, r.top, r.right, r.bottom);
        SelectObject(m.dc, ab);
        DeleteObject(b);
      }
      Ecrire(m.dc, 3, y, n->name);
      Ecrire(m.dc, W + 3, y, code_hexadecimal(n->color));
      HBRUSH b = CreateSolidBrush(n->color);
      // A pen of the same colour as the brush keeps the swatch free of a contrasting border.
      HPEN p = CreatePen(PS_SOLID, 1, n->color);
      HGDIOBJ ab = SelectObject(m.dc, b), ap = SelectObject(m.dc, p);
      Rectangle(m.dc, rc.right - 28, y + 2, rc.right - 2, y + 15);
      SelectObject(m.dc, ab);
      SelectObject(m.dc, ap);
      DeleteObject(b);
      DeleteObject(p);
      if (place_pour_les_points && Contient_la_couleur(utilisees, n->color)) {
        Gdiplus::SolidBrush point(Gdiplus::Color(255, GetRValue(n->color), GetGValue(n->color), GetBValue(n->color)));
        g.FillEllipse(&point, float(point1), float(y + 2), 10.0f, 9.0f);
        g.FillEllipse(&point, float(point2), float(y + 2), 10.0f, 9.0f);
      }
    }
  }
  SelectObject(m.dc, af);
  DeleteObject(f);
  // With an empty brush and a corner at -1, only the right and bottom lines of this frame fall
  // inside the bitmap; the rows already drawn stay intact.
  HGDIOBJ ab = SelectObject(m.dc, GetStockObject(NULL_BRUSH));
  Rectangle(m.dc, -1, -1, rc.right, rc.bottom);
  SelectObject(m.dc, ab);
  m.Copier(ecran);
}

bool twpanel_color_denominated::Couleur_de_la_ligne(std::int32_t y, COLORREF& c) {
  if (Col_color == nullptr) return false;
  // At least 1, so the division below cannot fail. With a height of 16 and a scroll of 30, y = 50
  // gives row 80 / 16 = 5. The output colour is written only when the row exists.
  const std::int32_t h = std::max<std::int32_t>(1, Hauteur_dans_la_police("Aj"));
  const std::int32_t row = (y + GetScrollPos(hwindow, SB_VERT)) / h;
  if (row < 0 || row >= Col_color->Count()) return false;
  const T_color_name* n = Col_color->at(row);
  if (n == nullptr) return false;
  c = n->color;
  return true;
}

void twpanel_color_denominated::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  // The highlight is worked out in Paint from the pointer position, so each move needs a repaint.
  Invalidate();
}

void twpanel_color_denominated::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(408);
    return;
  }
  COLORREF c = 0;
  // The order matters: the services are tested first, and c is used only after the row lookup has
  // succeeded.
  if (Disque_window_services() == nullptr || !Couleur_de_la_ligne(Point_du_message(msg).y, c)) return;
  const bool shift = Touche_shift(), ctrl = Touche_ctrl();
  if (shift || ctrl)
    Disque_window_services()->Selection_couleur(c, false, ctrl);
  else
    Disque_window_services()->Set_couleur(c);
  Redessiner_la_fenetre_des_couleurs();
}

void twpanel_color_denominated::WMRButtonDown(TMessage& msg) {
  if (aide()) {
    Aide_context(408);
    return;
  }
  COLORREF c = 0;
  if (Disque_window_services() == nullptr || !Couleur_de_la_ligne(Point_du_message(msg).y, c)) return;
  const bool shift = Touche_shift(), ctrl = Touche_ctrl();
  if (shift || ctrl)
    Disque_window_services()->Selection_couleur(c, true, ctrl);
  else
    Disque_window_services()->Apposer_un_contour(c);
}

// ---- the sort bar --------------------------------------------------------------------------

twpanel_color_denom_with_btn_sort::twpanel_color_denom_with_btn_sort(TWinbase* owner, const char* title)
    : Twindow(owner) {
  // Registered before the window is created, so code run during creation can already find the bar.
  wpanel_color_denom_with_btn_sort = this;
  create(title, 0, 0, 0, 0, false, false, nullptr, -1);
}

twpanel_color_denom_with_btn_sort::~twpanel_color_denom_with_btn_sort() {
  if (wpanel_color_denom_with_btn_sort == this) wpanel_color_denom_with_btn_sort = nullptr;
}

std::string twpanel_color_denom_with_btn_sort::GetClassName() { return "Zorid_btn_panel_color_sorted"; }
DWORD twpanel_color_denom_with_btn_sort::Getstyle() { return 0x52000000; }

void twpanel_color_denom_with_btn_sort::Paint(HDC dc, PAINTSTRUCT&) {
  const RECT r = Rectangle_client(hwindow);
  Rectangle(dc, 0, 0, r.right, r.bottom);
  rozo_btn_color_named(dc, 4, 4);
  rozo_btn_color_chrome(dc, 48, 4);
  rozo_btn_color_lumiere(dc, 104, 4);
  rozo_btn_color_saturation(dc, 160, 4);
}

void twpanel_color_denom_with_btn_sort::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(408);
    return;
  }
  twpanel_color_denominated* l = wpanel_color_denominated;
  // The bar can exist without the list panel; a click then does nothing.
  if (l == nullptr) return;
  switch (Bouton_de_tri(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam))) {
    case 0: l->Sorted_by_french_color_name(); break;
    case 1: l->Sorted_by_divadudidiv(); break;
    case 2: l->Sorted_by_luminosity(); break;
    case 3: l->Sorted_by_Saturation(); break;
    default: break;
  }
}
