/*
 * Runs the picker's window: it paints the colour field with its controls and turns mouse input
 * into a picked colour, four lighter or darker variants and the threshold settings. A paint
 * composes the picture in a memory bitmap and records the rectangles of the controls; the mouse
 * handlers test the pointer against those same rectangles. Changed threshold settings are kept in
 * members and shown by invalidating the window, after which the field's rendering reads them
 * through window_picker. Moves over the field or a swatch draw the information line directly onto
 * the window instead.
 */
#include "divadudidiv/picker_window.h"

#include "divadudidiv/colour_field.h"  // Dessiner_le_champ
#include "divadudidiv/colour_info.h"   // Afficher_les_infos_couleur
#include "divadudidiv/help_window.h"   // TWindow_Help_ColorPicker
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/my_math.h"        // REAL_min, REAL_max
#include "foundation/pascal_math.h"    // pas_div
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/lec_color.h"       // T_Col_Named
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace divadudidiv {

namespace {

// Right and bottom edges are excluded, so a rectangle with equal edges contains no point; the
// members use that to switch a control off.
bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

HFONT arial(int height) { return CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial"); }

// One rounded swatch in a black outline; the rectangle is stored as drawn.
void swatch(HDC dc, RECT& stored, const RECT& r, COLORREF colour) {
  // WMMousemove tests the pointer against this stored copy, so it must match what is drawn.
  stored = r;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 4, 4);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace

TRectangleColorPicker::TRectangleColorPicker() : Twindow(nullptr) {
  create_window("Choisir une couleur", CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, false);
  Bouton_down = false;
  liste_des_couleurs_nommees = new T_Col_Named();
  // Without a list the picker still works; only the information line is not drawn.
  if (!liste_des_couleurs_nommees->Lecture_fichier_couleur()) {
    delete liste_des_couleurs_nommees;
    liste_des_couleurs_nommees = nullptr;
  }
  // Empty until a colour is picked: the variant colours are set only together with the swatches,
  // and no hit test may read them earlier.
  Rect_encore_plus_foncer = Rect_encore_plus_clair = Rect_plus_clair = Rect_plus_foncer = RECT{-1, -1, -1, -1};
  bool_selectionner_le_seuil = false;
  color_du_seuil = kNoThresholdColour;
  la_couleur_a_ete_initialiser = false;
  position_du_seuil = 50;
  byte_effet_seuil_zorid = 0;
}

TRectangleColorPicker::~TRectangleColorPicker() {
  delete liste_des_couleurs_nommees;
  liste_des_couleurs_nommees = nullptr;
  // Clears the global only while it points here, so another picker's registration survives.
  if (window_picker == this) window_picker = nullptr;
}

void TRectangleColorPicker::client_size(int& w, int& h) const {
  RECT r{};
  GetClientRect(hwindow, &r);
  w = r.right - r.left;
  h = r.bottom - r.top;
}

// ---- paint ----------------------------------------------------------------------

void TRectangleColorPicker::WMpaint(TMessage& msg) {
  // Before window_picker is set the window stays invalid and is painted by
  // the message loop.
  if (!window_picker) return;
  PAINTSTRUCT ps;
  HDC paint_dc = BeginPaint(hwindow, &ps);
  int W = 0, H = 0;
  client_size(W, H);

  // The picture is built off screen and copied in one BitBlt, so the window does not show the
  // cleared or half-drawn stages.
  HDC canvas = CreateCompatibleDC(paint_dc);
  HBITMAP canvas_bitmap = CreateCompatibleBitmap(paint_dc, W, H);
  HGDIOBJ old_bitmap = SelectObject(canvas, canvas_bitmap);
  // These two calls share out the bitmap: at 400 x 300 the field fills 380 x 264 and the clear
  // does the rest. The information strip's frame overlaps the field's last two rows, so it is
  // drawn afterwards.
  clear_around_field(canvas, canvas_bitmap, W, H);
  Dessiner_le_champ(canvas, canvas_bitmap, W, H);

  Rectangle(canvas, 0, H - 38, W, H - 24);
  Rectangle(canvas, W - 20, 0, W, H);

  rect_selectionner_le_seuil = RECT{6, H - 18, 18, H - 6};
  if (bool_selectionner_le_seuil)
    Soft_rectangle(canvas, 6, H - 18, 18, H - 6,
                   color_du_seuil == kNoThresholdColour ? RGB(0, 0, 255) : color_du_seuil);
  else
    Rectangle(canvas, 6, H - 18, 18, H - 6);

  HFONT font12 = arial(12);
  HGDIOBJ old_font = SelectObject(canvas, font12);
  const char* label = "Indiquer un seuil";
  TextOutA(canvas, 22, H - 16, label, int(std::char_traits<char>::length(label)));

  Afficher_quatre_case_varier(canvas);

  rect_aide = RECT{W - 20, H - 32, W, H};
  Rectangle(canvas, rect_aide.left, rect_aide.top, rect_aide.right, rect_aide.bottom);
  HFONT font24 = arial(24);
  SelectObject(canvas, font24);
  TextOutA(canvas, W - 17, H - 29, "?", 1);
  SelectObject(canvas, font12);
  DeleteObject(font24);

  if (bool_selectionner_le_seuil) {
    const int p = position_du_seuil;
    rect_reglage_du_seuil = RECT{100, H - 18, W - 38, H - 6};
    Soft_rectangle(canvas, 100, H - 16, W - 38, H - 8, RGB(0, 0, 255));
    // The marker is centred on 100 + p, the inverse of the x - 100 in WMMousemove: at p = 50 it
    // spans 145 to 155.
    Soft_rectangle(canvas, 100 + p - 5, H - 18, 100 + p + 5, H - 6, RGB(255, 0, 0));
    rect_seuil_a_zorid = RECT{W - 34, H - 18, W - 22, H - 6};
    if (byte_effet_seuil_zorid == 1)
      Soft_rectangle(canvas, W - 34, H - 18, W - 22, H - 6, RGB(0, 255, 0));
    else if (byte_effet_seuil_zorid == 2)
      Soft_rectangle(canvas, W - 34, H - 18, W - 22, H - 6, RGB(0, 255, 255));
    else
      Rectangle(canvas, W - 34, H - 18, W - 22, H - 6);
    char value[16];
    // A position of 50 reads "50" under rules 1 and 2 and "500" otherwise.
    Int_to_pchar(byte_effet_seuil_zorid == 1 || byte_effet_seuil_zorid == 2 ? p : 10 * p, value);
    HFONT font8 = arial(8);
    SelectObject(canvas, font8);
    SetTextColor(canvas, RGB(0, 0, 255));
    TextOutA(canvas, 100, H - 8, value, int(std::char_traits<char>::length(value)));
    SelectObject(canvas, font12);
    DeleteObject(font8);
  } else {
    // Outside threshold mode both areas are empty, so a press there falls through to the colour
    // branch.
    rect_reglage_du_seuil = RECT{-100, -100, -100, -100};
    rect_seuil_a_zorid = RECT{-100, -100, -100, -100};
  }

  BitBlt(paint_dc, 0, 0, W, H, canvas, 0, 0, SRCCOPY);

  // The old objects go back first, because GDI objects must not be deleted while selected in a
  // device context.
  SelectObject(canvas, old_font);
  DeleteObject(font12);
  SelectObject(canvas, old_bitmap);
  DeleteObject(canvas_bitmap);
  DeleteDC(canvas);
  EndPaint(hwindow, &ps);
}

// ---- swatches ------------------------------------------------------------------------

void TRectangleColorPicker::Afficher_quatre_case_varier(HDC dc) {
  // Serves both the paint's canvas and, from WMMousemove, the window itself. Until a colour has
  // been picked there is nothing to vary.
  if (!la_couleur_a_ete_initialiser) return;
  double h, l, s;
  tcolorref_to_hls(quelle_couleur, h, l, s);
  // Lightness is clamped to 0..1 while hue and saturation stay: l = 0.7 gives 1, 0.95, 0.45 and
  // 0.2.
  hls_to_tcolorref(h, REAL_min(1, l + 0.5), s, une_couleur_encore_plus_clair);
  hls_to_tcolorref(h, REAL_min(1, l + 0.25), s, une_couleur_plus_clair);
  hls_to_tcolorref(h, REAL_max(0, l - 0.25), s, une_couleur_plus_foncer);
  hls_to_tcolorref(h, REAL_max(0, l - 0.5), s, une_couleur_encore_plus_foncer);

  int W = 0, H = 0;
  client_size(W, H);
  const int r = W - 20;
  swatch(dc, Rect_encore_plus_clair, RECT{r + 2, 10, r + 18, 26}, une_couleur_encore_plus_clair);
  swatch(dc, Rect_plus_clair, RECT{r + 2, 30, r + 18, 46}, une_couleur_plus_clair);
  swatch(dc, Rect_plus_foncer, RECT{r + 2, 50, r + 18, 66}, une_couleur_plus_foncer);
  swatch(dc, Rect_encore_plus_foncer, RECT{r + 2, 70, r + 18, 86}, une_couleur_encore_plus_foncer);
}

// ---- mouse -------------------------------------------------------------------------------

void TRectangleColorPicker::WMLButtonDown(TMessage& msg) {
  const int x = mouse_x_of(msg.LParam);
  const int y = mouse_y_of(msg.LParam);
  if (inside(rect_aide, x, y)) {
    // Posted rather than called, so the help window opens after this press has been handled.
    PostMessageA(hwindow, WM_RBUTTONDOWN, 0, 0);
  } else if (inside(rect_seuil_a_zorid, x, y)) {
    // Cycles 0, 1, 2 and back to 0; the whole window is repainted because the rule decides which
    // field pixels are inverted.
    byte_effet_seuil_zorid = std::uint8_t((byte_effet_seuil_zorid + 1) % 3);
    InvalidateRect(hwindow, nullptr, FALSE);
  } else if (inside(rect_reglage_du_seuil, x, y)) {
    SetCapture(hwindow);
    // Set before the move is handled, since WMMousemove shifts the slider only while the button
    // counts as down.
    Bouton_down = true;
    PostMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
  } else if (inside(rect_selectionner_le_seuil, x, y)) {
    bool_selectionner_le_seuil = !bool_selectionner_le_seuil;
    InvalidateRect(hwindow, nullptr, FALSE);
  } else {
    // Repaint at once, so the colour read is that of a fresh picture.
    InvalidateRect(hwindow, nullptr, FALSE);
    UpdateWindow(hwindow);
    HDC dc = GetDC(hwindow);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwindow, dc);
    int W = 0, H = 0;
    client_size(W, H);
    // The area spans the full width, so a press on a swatch makes that swatch's colour the
    // threshold as well.
    if (bool_selectionner_le_seuil && inside(RECT{0, 0, W, H - 36}, x, y)) {
      color_du_seuil = c;
      InvalidateRect(hwindow, nullptr, FALSE);
    }
    // Capture keeps moves and the release coming here even when the pointer leaves the window.
    SetCapture(hwindow);
    Bouton_down = true;
  }
  // A press acts at once as a move at the same place.
  WMMOUSEMOVE(msg);
}

void TRectangleColorPicker::WMLButtonUp(TMessage& msg) {
  ReleaseCapture();
  Bouton_down = false;
}

void TRectangleColorPicker::WMRButtonDown(TMessage& msg) { new TWindow_Help_ColorPicker(this); }

void TRectangleColorPicker::WMMousemove(TMessage& msg) {
  const int x = mouse_x_of(msg.LParam);
  const int y = mouse_y_of(msg.LParam);
  HDC dc = GetDC(hwindow);
  int W = 0, H = 0;
  client_size(W, H);
  // Stops above H - 38, where the information strip begins, so the strip's own pixels are not read
  // as colours.
  if (inside(RECT{0, 0, W - 44, H - 38}, x, y)) {
    const COLORREF c = GetPixel(dc, x, y);
    Afficher_les_infos_couleur(dc, W, H, liste_des_couleurs_nommees, c);
    if (Bouton_down) {
      quelle_couleur = GetPixel(dc, x, y);
      la_couleur_a_ete_initialiser = true;
      // Drawn straight onto the window without invalidating it; later paints rebuild the same
      // swatches from quelle_couleur.
      Afficher_quatre_case_varier(dc);
    }
  } else if (inside(Rect_encore_plus_foncer, x, y)) {
    Afficher_les_infos_couleur(dc, W, H, liste_des_couleurs_nommees, une_couleur_encore_plus_foncer);
  } else if (inside(Rect_encore_plus_clair, x, y)) {
    Afficher_les_infos_couleur(dc, W, H, liste_des_couleurs_nommees, une_couleur_encore_plus_clair);
  } else if (inside(Rect_plus_clair, x, y)) {
    Afficher_les_infos_couleur(dc, W, H, liste_des_couleurs_nommees, une_couleur_plus_clair);
  } else if (inside(Rect_plus_foncer, x, y)) {
    Afficher_les_infos_couleur(dc, W, H, liste_des_couleurs_nommees, une_couleur_plus_foncer);
  } else if (Bouton_down && inside(rect_reglage_du_seuil, x, y)) {
    // The area runs from x = 100 to W - 39, so the position lies in 0..W - 139, at most 261 for W
    // = 400.
    position_du_seuil = x - 100;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
  // Every branch ends here, so the context taken at the top is released once.
  ReleaseDC(hwindow, dc);
}

}  // namespace divadudidiv
