// The vertical transparency slider of the compact palette.

#include <algorithm>  // min, max, clamp
#include <string>

#include "view/options_palette.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_draw.h"       // text_out_find
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultTimes, Get_Make_Arial_Black, Get_Make_Arial_Narrow
#include "model/calque.h"                // TCalque
#include "model/wformes.h"               // TForme
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"             // the Zorid and Varlen options
#include "framework/status_line.h"       // Unit_status::Fenetre
#include "framework/wmain_services.h"             // MainWindow_calque_actif, MainWindow_selection_changer
#include "foundation/wmain_state.h"           // interface_sombre
#include "view/disque_window.h"
#include "view/options_palette_outils.h"
#include "foundation/pascal_math.h"  // rnd

using namespace options_palette;

// Keeps one value, position, the fraction of the height from the top, and turns it into the
// transparency coefficient of the selected shapes. The top (0) reads 100 % and gives shapes 255;
// the bottom (1) reads 0 % and gives 0. Dragging, the wheel and the menu change position and then
// the selection, while Positionner_une_transparence moves the slider alone. During a drag, Down
// says the button is held, old_position filters out repeated values and Modifier remembers that a
// shape was written, so that the selection notice can wait for the button's release.
TSmallTransparent_slider::TSmallTransparent_slider(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  Create("Trans-slider");
}

std::string TSmallTransparent_slider::GetClassName() { return "QRozo_SmallTransparent_slider"; }
DWORD TSmallTransparent_slider::Getstyle() { return WS_CHILD | WS_VISIBLE; }

// Converts a position to the percentage shown: 0.25 gives 100 - 25 = 75. Positions outside 0 to 1
// are held to 0 or 100.
std::int32_t TSmallTransparent_slider::Pourcentage(double p) { return std::clamp(100 - rnd(100 * p), 0, 100); }

bool TSmallTransparent_slider::Cache_Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int W = r.right, H = r.bottom;
  const bool survol = is_the_mouse_is_situated_on_this_window() != 0;

  COLORREF fond;
  // Hovering decides before Down does, so the pressed colours further down appear when the button
  // is held with the mouse off the window.
  if (survol) {
    if (interface_sombre)
      fond = Down ? RGB(255, 255, 128) : RGB(255, 255, 0);
    else if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
      fond = RGB(252, 207, 198);
    else if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
      fond = RGB(128, 255, 128);
    else
      fond = RGB(255, 255, 0);
  } else if (Down) {
    fond = interface_sombre ? RGB(0, 0, 128) : RGB(240, 128, 128);
  } else {
    fond = RGB(207, 230, 253);
  }
  HBRUSH brosse = CreateSolidBrush(fond);
  HGDIOBJ ancienne_brosse = SelectObject(dc, brosse);
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  // With the null pen GDI fills one pixel less to the right and below, hence W + 1 and H + 1.
  Rectangle(dc, -1, 0, W + 1, H + 1);

  HPEN graduation = interface_sombre ? (survol ? CreatePen(PS_DOT, 1, RGB(0, 0, 0)) : CreatePen(PS_SOLID, 1, RGB(96, 96, 96)))
                                     : CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
  SelectObject(dc, graduation);
  // Seven marks cut the height into eight equal parts: a height of 160 has one every 20 pixels.
  for (int i = 1; i <= 7; ++i) {
    const int y = rnd(i / 8.0 * H);
    MoveToEx(dc, 7, y, nullptr);
    LineTo(dc, W - 7, y);
  }
  HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc, rouge);
  // Keeps the red line inside the window: with H = 102, positions 0, 0.5 and 1 fall on rows 1, 51
  // and 101, the last visible one.
  const int ym = rnd((H - 2) * position) + 1;
  MoveToEx(dc, 2, ym, nullptr);
  LineTo(dc, W - 2, ym);
  // The former pen and brush must go back before the deletions, because GDI objects should not be
  // deleted while selected in a context.
  SelectObject(dc, ancien_stylo);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(graduation);
  DeleteObject(rouge);
  DeleteObject(brosse);

  const std::int32_t cent = rnd(100 * position);
  // A position outside 0 to 1 can come in through Positionner_une_transparence; its percentage
  // then gets no label.
  if (cent >= 0 && cent <= 100) {
    const std::string t = std::to_string(100 - cent) + "%";
    HFONT police = position == 0
                       ? police_qui_tient(dc, [](std::int32_t h) { return Get_MakeDefaultTimes(h); }, 18, t, W - 2, H)
                       : police_qui_tient(dc, [](std::int32_t h) { return Get_Make_Arial_Black(h); }, 20, t, W - 2, H);
    HGDIOBJ ancienne = SelectObject(dc, police);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    // An opaque white ground keeps the red line and the marks from running through the figures.
    const int mode = SetBkMode(dc, OPAQUE);
    const COLORREF bk = SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, interface_sombre ? RGB(0, 255, 0) : RGB(0, 0, 255));
    TextOutA(dc, (W - s.cx) / 2, (H - s.cy) / 2, t.c_str(), int(t.size()));
    SetBkColor(dc, bk);
    SetBkMode(dc, mode);
    SelectObject(dc, ancienne);
    DeleteObject(police);
  }
  // Colours above are chosen with this inversion in mind: in the dark theme the yellow hover
  // ground ends up blue, the red line cyan, and the green figures on white become magenta on
  // black.
  if (interface_sombre) {
    // The whole picture inverted: a white brush drawn in exclusive or.
    const int rop = SetROP2(dc, R2_XORPEN);
    HGDIOBJ b = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    HGDIOBJ p = SelectObject(dc, GetStockObject(WHITE_PEN));
    Rectangle(dc, -1, -1, W + 1, H + 1);
    SelectObject(dc, p);
    SelectObject(dc, b);
    SetROP2(dc, rop);
  }
  return true;
}

// Draws straight into the status window's context. Nothing is stored, so the text lasts until that
// window next repaints.
void TSmallTransparent_slider::Afficher_cette_indice(std::int32_t p) {
  HWND status = Unit_status::Fenetre();
  if (status == nullptr) return;
  HDC dc = GetDC(status);
  if (dc == nullptr) return;
  TRect r{0, 0, 0, 0};
  GetClientRect(status, &r);
  const int W = r.right, H = r.bottom;
  HFONT police = Get_Make_Arial_Narrow(24);
  HGDIOBJ ancienne = SelectObject(dc, police);
  const std::string t = "Affecter un coefficient de Transparence Pourcentage = " + std::to_string(p) + " %";
  if (interface_sombre) {
    HGDIOBJ b = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, -1, -1, W, H);
    SelectObject(dc, b);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(192, 192, 192));
  } else {
    Rectangle(dc, -1, -1, W + 1, H + 1);
  }
  TextOutA(dc, 2, 0, t.c_str(), int(t.size()));
  const COLORREF marque = interface_sombre ? RGB(0, 255, 255) : RGB(0, 255, 0);
  // The marks are redrawn over the sentence from the same origin, so the font must still be
  // selected here.
  text_out_find(dc, 2, 0, t, "%", marque);
  text_out_find(dc, 2, 0, t, "=", marque);
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(status, dc);
}

void TSmallTransparent_slider::WMLBUTTONDOWN(TMessage& msg) {
  if (aide(1189)) return;
  // Down has to be set before the move handler runs; that way the press itself already places the
  // slider and changes the selection.
  Down = true;
  WMMousemove(msg);
}

// Without the button it just announces the percentage under the mouse. With it, the handler moves
// the slider and writes the coefficient into the selected shapes.
void TSmallTransparent_slider::WMMousemove(TMessage& msg) {
  if (!Down) TMoving_Paint_Capture::WMMousemove(msg);
  const int y = GET_Y_LPARAM(msg.LParam);
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int H = r.bottom;
  std::int32_t p = 0;
  // The guard avoids dividing by an empty height. At y = 50 in a height of 200, p is 100 - 25 =
  // 75.
  if (H != 0) p = std::clamp(100 - rnd(100.0 * y / H), 0, 100);
  if (Down) {
    SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
  } else {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    Afficher_cette_indice(p);
    return;
  }
  if (H == 0) return;
  // A drag can run past either end, with y negative or above H; the clamp turns that into exactly
  // 0 or 1.
  position = double(std::min(std::max(0, y), H)) / H;
  // Ctrl snaps to tenths and Shift to twentieths: 0.37 becomes 0.4 with Ctrl, 0.35 with Shift.
  if (ctrl())
    position = rnd(100 * position / 10) * 10 / 100.0;
  else if (shift())
    position = rnd(100 * position / 5) * 5 / 100.0;
  Redraw(-1);
  // Moves that end on the same position, such as those within one snapped step, stop before
  // touching the shapes.
  if (position == old_position) return;
  old_position = position;
  Modifier = false;
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  // The shapes take 0 to 255 with the direction reversed: position 0.2 gives 255 - 51 = 204.
  const std::uint8_t valeur = std::uint8_t(std::clamp(255 - rnd(255 * position), 0, 255));
  for (std::int32_t i = 0; i < calque->count_sel(); ++i)
    if (TForme* e = calque->formindex(i)) {
      Modifier = true;
      e->Set_transparent(valeur);
    }
  if (Modifier) {
    Afficher_cette_indice(p);
    // Repainting the selection's frame is enough while dragging; the rest of the drawing has not
    // changed.
    invalider_la_selection(calque);
    modifie();
  }
}

void TSmallTransparent_slider::WMLBUTTONUP(TMessage& msg) {
  TMoving_Paint_Capture::WMLBUTTONUP(msg);
  // The notice goes out once at the end of the drag, not on each move.
  if (Modifier) MainWindow_selection_changer();
  Down = false;
  Invalidate();
}

// A notch is worth five points whatever its size, and turning up raises the percentage: position
// 0.5 goes to 0.45, read as 55 %.
void TSmallTransparent_slider::WMMOUSEWHEEL(TMessage& msg) {
  try {
    if (GET_WHEEL_DELTA_WPARAM(msg.WParam) > 0)
      position = std::max(position - 0.05, 0.0);
    else
      position = std::min(position + 0.05, 1.0);
    Redraw(-1);
    const std::int32_t p = Pourcentage(position);
    // set_Transparency is given the percentage, unlike Set_transparent, which gets a value from 0
    // to 255.
    if (TCalque* calque = MainWindow_calque_actif())
      if (calque->set_Transparency(p)) redessiner_le_dessin();
    MainWindow_selection_changer();
  } catch (...) {
    // A wheel notch that fails leaves the slider where it got to.
    Signaler_l_echec("Changement de la transparence");
  }
  TRect w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  // Puts the mouse on the slider's new height, centred across the window. The rectangle is in
  // screen coordinates, as SetCursorPos expects.
  SetCursorPos(w.left + (w.right - w.left) / 2, w.top + rnd((w.bottom - w.top) * position));
}

void TSmallTransparent_slider::WMRButtonDown(TMessage&) {
  HMENU menu = CreatePopupMenu();
  for (int a = 100; a >= 0; a -= 10) {
    const std::string texte = a == 0 ? "Transparence =  0 %" : "Transparence = " + std::to_string(a) + " %";
    // The command number carries the percentage: 1070 stands for 70 %.
    ajouter(menu, 1000 + a, texte);
  }
  suivre_le_menu_au_curseur(menu, hwindow);
}

void TSmallTransparent_slider::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam);
  // Lets through just the numbers the menu can produce, then recovers the percentage by
  // subtracting 1000.
  if (id >= 1000 && id <= 1100 && id % 10 == 0) Attribuer_cette_transparence(id - 1000);
}

// Applies a percentage from the menu: 40 gives position 0.6 and the value 40 * 255 / 100 = 102.
// The slider is repainted first, so it moves even when no layer or shape can take the value.
void TSmallTransparent_slider::Attribuer_cette_transparence(std::int32_t a) {
  position = 1 - a / 100.0;
  Invalidate();
  Update();
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  bool change = false;
  const std::uint8_t valeur = std::uint8_t(std::clamp(rnd(a * 255 / 100.0), 0, 255));
  for (std::int32_t i = 0; i < calque->count_sel(); ++i)
    if (TForme* e = calque->formindex(i)) {
      e->Set_transparent(valeur);
      change = true;
    }
  if (!change) return;
  modifie();
  redessiner_le_dessin();
  // Has the drawing repainted now, before the selection notice goes out.
  if (TDisque_window* d = dessin()) d->Update();
  MainWindow_selection_changer();
}

// Brings the slider to a shape value from 0 to 255 without changing a shape: 51 gives 1 - 0.2 =
// 0.8, read as 20 %. A failed redraw is reported and goes no further.
void TSmallTransparent_slider::Positionner_une_transparence(double v) {
  position = 1 - v / 255;
  try {
    Redraw(-1);
  } catch (...) {
    Signaler_l_echec("Dessin du curseur de transparence");
  }
}
