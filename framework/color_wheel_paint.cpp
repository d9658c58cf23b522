// c_color: painting of the colour wheel, the circular palette and the
// divadudidiv field. Index:
//   1. shared helpers (mouse, keys, texts, pixels)
//   2. the colour wheel
//   3. the circular palette
//   4. the divadudidiv field

#include "framework/color_wheel_paint.h"

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, atan2, hypot
#include <cstdio>     // snprintf
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"      // hls_to_tcolorref, Get_HLS_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil.h"        // Real_to_pchar_format
#include "foundation/wutil_draw.h"   // text_out_find
#include "foundation/wutil_fonts.h"  // Get_Make_Courier, Get_MakeDefaultCalibri, Get_Make_Arial
#include "pictures/drawsym.h"        // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "framework/status_line.h"   // Unit_status::Show_this_color_instead

namespace {

// ---- 1. helpers ----------------------------------------------------------------------------



bool key_down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// Key states read once per painting, so that one picture does not mix two states. VK_SHIFT and
// VK_CONTROL answer for either side's key, so rshift implies shift and rctrl implies ctrl; code
// that tells them apart has to test the right-hand key first.
struct Keys {
  bool shift, ctrl, rshift, rctrl;
};

Keys read_keys() { return Keys{key_down(VK_SHIFT), key_down(VK_CONTROL), key_down(VK_RSHIFT), key_down(VK_RCONTROL)}; }

// The cursor position is in client coordinates of the window but is not clipped to it: it can be
// negative or beyond the edges, and GetPixel then answers CLR_INVALID.
POINT mouse_in(HWND window) {
  POINT p{0, 0};
  GetCursorPos(&p);
  ScreenToClient(window, &p);
  return p;
}

// A text at (x, y) in a font made for it and freed after it, transparent
// background. Answers the text's size.
SIZE text_at(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, HFONT font, COLORREF colour) {
  HGDIOBJ old_font = SelectObject(dc, font);
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_colour = SetTextColor(dc, colour);
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  // The old font is selected back before the deletion, since a GDI object should not be deleted
  // while a DC holds it. The caller's handle is dead after this call.
  SelectObject(dc, old_font);
  DeleteObject(font);
  return size;
}

// Measures without drawing and, like text_at, consumes the font it is given. That is why callers
// create one font to measure a text and another to draw it.
SIZE text_size(HDC dc, const std::string& text, HFONT font) {
  HGDIOBJ old_font = SelectObject(dc, font);
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old_font);
  DeleteObject(font);
  return size;
}

std::string fixed(double v, int decimals) {
  char buffer[128];
  return Real_to_pchar_format(v, buffer, 0, decimals);
}

HFONT calibri(std::int32_t height) { return Get_MakeDefaultCalibri(height, false); }

// Flips the red, green and blue bits, so a mark contrasts with most backgrounds: RGB(255, 0, 0)
// becomes RGB(0, 255, 255). Inverting the same pixel twice restores it, so overlapping marks
// cancel out.
void invert_pixel(HDC dc, std::int32_t x, std::int32_t y) {
  const COLORREF c = GetPixel(dc, x, y);
  if (c != CLR_INVALID) SetPixelV(dc, x, y, c ^ 0x00FFFFFF);
}

void invert_rect(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  RECT rect{l, t, r, b};
  InvertRect(dc, &rect);
}

// COLORREF keeps red in the low byte while a GDI+ colour keeps blue there, so the channels are
// passed one by one instead of copying the value.
Gdiplus::Color argb(COLORREF c, BYTE alpha) { return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c)); }

// Two white eyes of the given diameter whose pupils look at the mouse.
void eyes(Gdiplus::Graphics& g, const TPoint centres[2], std::int32_t eye, std::int32_t pupil, std::int32_t reach,
          POINT mouse, COLORREF colour) {
  Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
  Gdiplus::SolidBrush iris(argb(colour, 255));
  Gdiplus::Pen frame(Gdiplus::Color(255, 0, 0, 0), 1);
  for (int i = 0; i < 2; ++i) {
    const double cx = centres[i].x, cy = centres[i].y;
    g.FillEllipse(&white, static_cast<float>(cx - eye / 2.0), static_cast<float>(cy - eye / 2.0),
                  static_cast<float>(eye), static_cast<float>(eye));
    g.DrawEllipse(&frame, static_cast<float>(cx - eye / 2.0), static_cast<float>(cy - eye / 2.0),
                  static_cast<float>(eye), static_cast<float>(eye));
    // The pupil sits reach pixels from the eye's centre along the unit vector to the mouse. With
    // eye 50, pupil 24 and reach 12 its far edge is 24 px out, inside the radius of 25. A mouse
    // exactly on the centre has no direction, and the pupil then stays in the middle.
    const double d = std::hypot(mouse.x - cx, mouse.y - cy);
    const double px = d > 0 ? cx + (mouse.x - cx) / d * reach : cx;
    const double py = d > 0 ? cy + (mouse.y - cy) / d * reach : cy;
    g.FillEllipse(&iris, static_cast<float>(px - pupil / 2.0), static_cast<float>(py - pupil / 2.0),
                  static_cast<float>(pupil), static_cast<float>(pupil));
  }
}

}  // namespace

double direction_en_degres(double cx, double cy, double x, double y) {
  // Screen y grows downwards, so cy - y makes angles run counter-clockwise from the right: a point
  // straight above gives 90, one straight below gives -90 and then 270.
  double a = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360.0; this keeps the result below 360.
  if (a >= 360.0) a -= 360.0;
  return a;
}

// ---- 2. the colour wheel ------------------------------------------------------------------

Troue_geometrie geometrie_roue(const TRect& client, bool compact, bool enlarged) {
  // The right and bottom edges are taken as width and height, so the rectangle has to start at 0,
  // 0 as a client rectangle does.
  const std::int32_t w = client.right;
  std::int32_t h = client.bottom;
  if (enlarged) h -= 18;
  Troue_geometrie g{};
  g.centre = TPoint{w / 2, h / 2};
  // A compact 200 x 200 client gives min(68, 48) = 48, and the wide layout gives 96. The wide
  // formula has no lower bound and the special widths below subtract more, so the radius can end
  // at zero or less; the ring loop and the picker both allow for that.
  g.rayon = compact ? std::max(8, std::min(h / 2 - 32, w / 2 - 52)) : h / 2 - 4;
  g.decalage = TPoint{0, 0};
  // Only these two exact widths shrink the wheel and shift it up and left. The shift stays apart
  // from centre, so code that needs the painted middle has to add decalage itself.
  if (w == 280) {
    g.rayon -= 16;
    g.decalage = TPoint{-8, -8};
  } else if (w == 250) {
    g.rayon -= 32;
    g.decalage = TPoint{-20, -20};
  }
  return g;
}

TPoint calcul_point_hls(const Troue_geometrie& roue, double angle, double rayon) {
  // The sine is subtracted because y grows downwards. Corners are rounded to whole pixels, and
  // neighbouring sectors ask for the same angle and radius, so they share their corners and leave
  // no gap.
  const double a = angle * std::numbers::pi / 180.0;
  return TPoint{roue.centre.x + rnd(std::cos(a) * rayon) + roue.decalage.x,
                roue.centre.y - rnd(std::sin(a) * rayon) + roue.decalage.y};
}

// Draws from back to front: background, grey bar, marker, wheel, then the readouts. Sizes and
// mouse position come from window while the drawing goes to dc, so dc must have its origin at the
// client's top left corner, as a memory bitmap of the client's size does.
void dessin_roue_colorimetrique(HDC dc, HWND window, double lightness, double step, std::uint8_t top, bool compact,
                                bool enlarged) {
  const Keys keys = read_keys();
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetTextRenderingHint(static_cast<Gdiplus::TextRenderingHint>(4));

  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  const TRect crect{client.left, client.top, client.right, client.bottom};
  const Troue_geometrie roue = geometrie_roue(crect, compact, enlarged);
  const std::int32_t w = client.right;
  const std::int32_t h = enlarged ? client.bottom - 18 : client.bottom;

  // Background and grey bar.
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  // With the null pen Rectangle comes out one pixel smaller at the right and bottom; the + 1 on
  // each step's bottom makes the greys meet.
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (int i = 0; i < 16; ++i) {
    // Sixteen greys from 15 at the top to 255 at the bottom, the direction in which lightness
    // grows.
    const COLORREF grey = RGB(16 * i + 15, 16 * i + 15, 16 * i + 15);
    HBRUSH brush = CreateSolidBrush(grey);
    HGDIOBJ old = SelectObject(dc, brush);
    if (compact)
      Rectangle(dc, w - 30, rnd(step * 1.25 * i + top), w - 5, rnd(step * 1.25 * (i + 1) + top) + 1);
    else
      Rectangle(dc, w - 15, rnd(step * i + top), w - 5, rnd(step * (i + 1) + top) + 1);
    SelectObject(dc, old);
    DeleteObject(brush);
  }
  SelectObject(dc, old_pen);
  if (!compact) {
    HPEN frame = CreatePen(PS_SOLID, 1, RGB(255, 160, 160));
    HGDIOBJ op = SelectObject(dc, frame);
    HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, w - 16, top - 1, w - 4, rnd(16 * step + top) + 1);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(frame);
  }

  // The lightness marker.
  if (compact) {
    Gdiplus::SolidBrush green(Gdiplus::Color(200, 0, 255, 0));
    // The compact bar is 16 steps of 1.25 * step, hence the 20: with step 4, top 5 and lightness
    // 0.5 the marker is centred at y = 45 on a bar from 5 to 85. The plain bar below uses 16 for
    // the same reason. A changed bar height needs a changed factor.
    const double y = rnd(20 * step * lightness + top);
    g.FillEllipse(&green, static_cast<float>(w - 28), static_cast<float>(y - 10), 20.0f, 20.0f);
  } else {
    const std::int32_t y = rnd(16 * step * lightness + top);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ ob = SelectObject(dc, green);
    Ellipse(dc, w - 13, y - 4, w - 7, y + 4);
    SelectObject(dc, ob);
    DeleteObject(green);
  }

  // Rings from the rim inwards; a wheel too small to have a radius has none.
  const double ring = keys.shift ? roue.rayon / 160.0 : roue.rayon / 16.0;
  // Saturation falls by one ring's share per ring, from 1 at the rim to 1/16 in the innermost, or
  // 1/160 with Shift. For a radius of 96 the plain rings are 6 px wide: 96 to 90 has saturation 1,
  // 90 to 84 has 0.9375.
  const double sat_step = keys.shift ? 1.0 / 160 : 1.0 / 16;
  // A sector is 360 / 64 degrees, a value binary floating point holds exactly, so the hue loop
  // makes 64 sectors without drift. couleur_de_la_roue repeats this number and has to change with
  // it.
  const double sector = 5.625;
  double saturation = 1.0;
  for (double r = roue.rayon; ring > 0 && r > 0; r -= ring, saturation -= sat_step) {
    const double inner = r - ring;
    for (double hue = 0; hue < 360.0; hue += sector) {
      COLORREF colour = 0;
      // Ctrl shows another picture: hue goes in steps of ten degrees and lightness depends on the
      // radius instead of the bar. Hue 5.625 becomes 11.25 at the sector's end and rounds to 10;
      // at r = 48 in a client 200 wide the lightness is about 0.47.
      if (keys.ctrl)
        hls_to_tcolorref(pas_round((hue + sector) / 10) * 10.0,
                         1 - 1.111 * r / std::max(1, (client.right - client.left) / 2), saturation, colour);
      else
        hls_to_tcolorref(hue, lightness, saturation, colour);
      const TPoint a = calcul_point_hls(roue, hue, inner), b = calcul_point_hls(roue, hue, r),
                   c = calcul_point_hls(roue, hue + sector, r), d = calcul_point_hls(roue, hue + sector, inner);
      const Gdiplus::Point quad[4] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}};
      // The fill is translucent, so the background lightens it a little; the opaque outline in the
      // same colour marks the edges of the cell. Ctrl leaves the outline out.
      Gdiplus::SolidBrush fill(argb(colour, 200));
      g.FillPolygon(&fill, quad, 4);
      if (!keys.ctrl) {
        Gdiplus::Pen pen(argb(colour, 255), 1);
        g.DrawPolygon(&pen, quad, 4);
      }
    }
  }
  // GDI+ may still hold drawing back. It has to reach dc before GetPixel reads from it and plain
  // GDI draws the texts over it.
  g.Flush();

  const POINT mouse = mouse_in(window);
  if (!enlarged) {
    // Read from dc before the texts are drawn, so the status line gets the colour of the picture
    // and not of a letter.
    const COLORREF under = GetPixel(dc, mouse.x, mouse.y);
    if (under != CLR_INVALID) Unit_status::Show_this_color_instead(under);
    text_at(dc, 0, 0, "x,y=" + std::to_string(mouse.x) + ":" + std::to_string(mouse.y) + " Pixels",
            Get_Make_Courier(16), RGB(0, 0, 255));
    const double distance = std::hypot(mouse.x - roue.centre.x, mouse.y - roue.centre.y);
    text_at(dc, 0, 18, "Distance par rapport au centre=" + fixed(distance, 2), Get_Make_Courier(11),
            RGB(249, 117, 96));
    const std::string angle =
        "Angle=" + fixed(direction_en_degres(roue.centre.x, roue.centre.y, mouse.x, mouse.y), 1) + "°";
    HFONT font = Get_Make_Courier(11);
    HGDIOBJ old_font = SelectObject(dc, font);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 36, angle.c_str(), static_cast<int>(angle.size()));
    text_out_find(dc, 0, 36, angle, "°", RGB(0, 255, 0));
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    DeleteObject(font);
    // The eyes, the large angle and the percentage below belong to the enlarged layout alone.
    return;
  }
  const double cx = (w - 25 + client.left) / 2, cy = (client.top + h) / 2;
  if (keys.rshift) {
    const COLORREF under = GetPixel(dc, mouse.x, mouse.y);
    // The offsets locate the corner of each eye's box; adding 25, half the eye's 50, turns it into
    // the centre that eyes expects.
    const TPoint centres[2] = {{rnd(cx - 80 + 25), rnd(cy - 60 + 25)}, {rnd(cx + 40 + 25), rnd(cy - 60 + 25)}};
    Gdiplus::Graphics ge(dc);
    ge.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    eyes(ge, centres, 50, 24, 12, mouse, under == CLR_INVALID ? 0 : under);
  }
  // Rounding down keeps the text between 0 and 359: an angle of 359.7 reads 359, where rounding to
  // nearest would show 360.
  const std::string angle =
      std::to_string(rnd(std::floor(direction_en_degres(cx, cy, mouse.x, mouse.y)))) + "°";
  text_at(dc, 5, 5, angle, calibri(compact ? 48 : 24), RGB(0, 0, 255));
  const double d = std::hypot(mouse.x - cx, mouse.y - cy);
  // The distance is given in per cent of cx: with cx 200, a mouse 50 px away reads 25%. The test
  // on cx avoids a division by zero.
  const std::string percent = std::to_string(cx > 0 ? rnd(d / cx * 100) : 0) + "%";
  const SIZE size = text_size(dc, percent, calibri(compact ? 48 : 24));
  text_at(dc, w - 25 - size.cx - 14, 5, percent, calibri(compact ? 48 : 24), RGB(0, 0, 255));
}

// ---- 3. the circular palette ---------------------------------------------------------------

double With_this_position_obtenir_une_teinte(std::int32_t x, std::int32_t width) {
  // Spreads a full turn over the width: x = 50 of 200 is 90 degrees. A zero width answers 0
  // instead of dividing by it.
  return width == 0 ? 0.0 : static_cast<double>(x) * 360.0 / width;
}

COLORREF De_ce_point_obtenir_une_couleur_du_spectre(std::int32_t x, std::int32_t width) {
  COLORREF colour = 0;
  hls_to_tcolorref(With_this_position_obtenir_une_teinte(x, width), 0.5, 1, colour);
  return colour;
}

namespace {

// Every angle text reads as a fraction of "Pi" (docs/mends.md): 90, 120
// and 270 degrees are "Pi/2", "2*Pi/3" and "3*Pi/2" in the wheel's own "*"
// spelling, not the names of the constants they were computed from.
const struct {
  int angle;
  const char* text;
} kAngleNames[] = {{0, "2*Pi"},    {2, "Pi/90"},    {4, "Pi/45"},    {5, "Pi/36"},  {10, "Pi/18"},
                   {15, "Pi/12"},  {18, "Pi/10"},   {20, "Pi/9"},    {30, "Pi/6"},  {45, "Pi/4"},
                   {60, "Pi/3"},   {90, "Pi/2"},    {120, "2*Pi/3"}, {135, "3*Pi/4"},
                   {150, "5*Pi/6"}, {180, "Pi"},    {225, "5*Pi/4"}, {270, "3*Pi/2"},
                   {315, "7*Pi/4"}};

}  // namespace

// Exact match on whole degrees; an angle such as 7 has no name and gives null, which the caller
// must test. The text is a literal and is not to be freed.
const char* nom_de_l_angle_de_la_roue(std::int32_t degrees) {
  for (const auto& named : kAngleNames)
    if (named.angle == degrees) return named.text;
  return nullptr;
}

COLORREF couleur_palette_circulaire(const TRect& area, std::int32_t increment, std::int32_t x, std::int32_t y) {
  const std::int32_t cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  // The radius comes from cx, so it is half the width less 6 only when the area starts at x = 0.
  const std::int32_t radius = cx - 6;
  const double d = std::hypot(x - cx, y - cy);
  // Everything outside the disc and a thin margin along the edges is white. Testing cx here also
  // keeps the division by cx below from meeting zero.
  if (d > radius || x <= 5 || x >= area.right - 5 || y <= 5 || y >= area.bottom - 6 || cx <= 0)
    return RGB(255, 255, 255);
  // The increment turns the whole disc. In C++ the remainder keeps the sign, so a negative one is
  // lifted back: angle 10 with increment -30 gives -20, then 340.
  std::int32_t hue = (rnd(direction_en_degres(cx, cy, x, y)) + increment) % 360;
  if (hue < 0) hue += 360;
  // The second value grows from 0 at the centre and stays below 1, because d is at most cx - 6.
  return Get_HLS_RGB(hue, d / cx, 1);
}

namespace {

// A text that is red while the mouse is over it and blue otherwise.
void hover_text(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, POINT mouse) {
  // The hit box is the measured text itself, so measuring must use the same font height as
  // drawing.
  const SIZE size = text_size(dc, text, calibri(18));
  const bool over = mouse.x >= x && mouse.x < x + size.cx && mouse.y >= y && mouse.y < y + size.cy;
  text_at(dc, x, y, text, calibri(18), over ? RGB(255, 0, 0) : RGB(0, 0, 255));
}

void inverted_line(HDC dc, double x1, double y1, double x2, double y2) {
  // One step per pixel of the longer extent keeps the points about a pixel apart; a diagonal arm
  // of 24 px spans 16.97 each way and takes 17 steps. At least one step avoids dividing by zero
  // when both ends coincide.
  const int n = std::max(1, rnd(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1))));
  for (int i = 0; i <= n; ++i) invert_pixel(dc, rnd(x1 + (x2 - x1) * i / n), rnd(y1 + (y2 - y1) * i / n));
}

// Paints a w x h block at (left, top) of dc, pixel by pixel from
// colour_at(x, y) (block coordinates), through one 32-bit picture copied
// once.
template <class ColourAt>
void peindre_pixels(HDC dc, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h,
                    ColourAt&& colour_at) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  // A negative height makes the rows run from the top down, so row y starts at y * w. At 32 bits
  // per pixel the rows need no padding.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (picture != nullptr && bits != nullptr) {
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        const COLORREF c = colour_at(x, y);
        // A 32-bit DIB pixel has blue in its low byte, the reverse of COLORREF, so red and blue
        // change places.
        pixels[y * w + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
      }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(dc, left, top, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  // Reached on failure too: if the picture could not be made, nothing is drawn and there is
  // nothing to free.
  if (picture != nullptr) DeleteObject(picture);
}

}  // namespace

void Dessin_palette_circulaire(HDC dc, HWND window, const TRect& area, Tchamps_palettes& champs) {
  const Keys keys = read_keys();
  const POINT mouse = mouse_in(window);
  const std::int32_t cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  const std::int32_t radius = cx - 6;
  const std::int32_t w = area.right - area.left, h = area.bottom - area.top;
  // An empty area returns before champs is touched, so its rectangles and colour keep their former
  // values.
  if (w <= 0 || h <= 0) return;

  // The disc, pixel by pixel into a 32-bit picture, copied once.
  peindre_pixels(dc, area.left, area.top, w, h, [&](std::int32_t x, std::int32_t y) {
    // The block counts from 0, 0 while the colour function wants coordinates of the window, hence
    // the added corner.
    return couleur_palette_circulaire(area, champs.increment, x + area.left, y + area.top);
  });

  // Taken after the disc and before texts and guides, so the recorded colour is the palette's own.
  // The pupils and the pointer's disc reuse it.
  const COLORREF under = GetPixel(dc, mouse.x, mouse.y);
  champs.couleur_sous_la_souris = under == CLR_INVALID ? 0xFFFFFFFF : under;
  const double direction = direction_en_degres(cx, cy, mouse.x, mouse.y);
  const std::int32_t whole = rnd(direction);
  const double d = std::hypot(mouse.x - cx, mouse.y - cy);

  // Texts.
  hover_text(dc, 5, 5, std::to_string(whole) + "°", mouse);
  if (const char* name = nom_de_l_angle_de_la_roue(whole)) {
    const SIZE size = text_size(dc, name, calibri(18));
    text_at(dc, cx - size.cx / 2, area.top + 5, name, calibri(18), RGB(255, 0, 0));
  }
  if (d <= radius && cx - 7 > 0) {
    const std::string percent = std::to_string(rnd(d / (cx - 7) * 100)) + "%";
    const SIZE size = text_size(dc, percent, calibri(18));
    hover_text(dc, area.right - 12 - size.cx, area.top + 5, percent, mouse);
  }
  hover_text(dc, area.left + 5, area.bottom - 24, "x=" + std::to_string(mouse.x - cx) + "px", mouse);
  {
    // Turned round so that positions above the centre read as positive.
    const std::string y_text = "y=" + std::to_string(cy - mouse.y) + "px";
    const SIZE size = text_size(dc, y_text, calibri(18));
    hover_text(dc, area.right - 5 - size.cx, area.bottom - 24, y_text, mouse);
  }

  // Guides, the first that the keys ask for.
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The order matters, because a right-hand key also sets shift or ctrl: the combinations with
  // right-hand keys must come before the plain ones. bool_afficher_eyes also ranks above the plain
  // Shift and Ctrl guides, which do not show while it is set.
  if (keys.rshift && keys.rctrl) {
    for (int a = 0; a < 360; a += 10)
      for (int k = 1; k <= 10; ++k) {
        const double q = radius * k / 10.0;
        invert_pixel(dc, cx + rnd(std::cos(a * std::numbers::pi / 180) * q), cy - rnd(std::sin(a * std::numbers::pi / 180) * q));
      }
  } else if (keys.rshift && keys.ctrl) {
    for (int i = 1; i < 10; ++i) {
      // Multiplying before dividing keeps the grid even: for w = 205 the fifth line is at 102,
      // whereas 205 / 10 * 5 would put it at 100.
      invert_rect(dc, area.left + w * i / 10, area.top, area.left + w * i / 10 + 1, area.bottom);
      invert_rect(dc, area.left, area.top + h * i / 10, area.right, area.top + h * i / 10 + 1);
    }
  } else if (champs.bool_afficher_eyes || keys.rshift) {
    // The eyes sit 72 px out at 45 and 135 degrees, which is 51 px to either side of the centre
    // and 51 px above it.
    const TPoint centres[2] = {{cx + rnd(std::cos(std::numbers::pi / 4) * 72), cy - rnd(std::sin(std::numbers::pi / 4) * 72)},
                               {cx + rnd(std::cos(3 * std::numbers::pi / 4) * 72), cy - rnd(std::sin(3 * std::numbers::pi / 4) * 72)}};
    eyes(g, centres, 40, 16, 8, mouse, under == CLR_INVALID ? 0 : under);
  } else if (keys.shift && keys.ctrl) {
    for (int a = 45; a < 360; a += 90) {
      const double c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
      // Each arm runs from 8 to 32 px away from the mouse, leaving the spot being looked at
      // uncovered.
      inverted_line(dc, mouse.x + c * 8, mouse.y - s * 8, mouse.x + c * 32, mouse.y - s * 32);
    }
  } else if (keys.shift) {
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ op = SelectObject(dc, white);
    MoveToEx(dc, area.left, mouse.y, nullptr);
    LineTo(dc, mouse.x - 8, mouse.y);
    MoveToEx(dc, mouse.x + 8, mouse.y, nullptr);
    LineTo(dc, area.right, mouse.y);
    MoveToEx(dc, mouse.x, area.top, nullptr);
    LineTo(dc, mouse.x, mouse.y - 8);
    MoveToEx(dc, mouse.x, mouse.y + 8, nullptr);
    LineTo(dc, mouse.x, area.bottom);
    SelectObject(dc, op);
    DeleteObject(white);
  } else if (keys.ctrl) {
    // The far edges are exclusive, so the bands are three pixels thick, centred on the mouse, with
    // a gap around it.
    invert_rect(dc, area.left, mouse.y - 1, mouse.x - 8, mouse.y + 2);
    invert_rect(dc, mouse.x + 8, mouse.y - 1, area.right, mouse.y + 2);
    invert_rect(dc, mouse.x - 1, area.top, mouse.x + 2, mouse.y - 8);
    invert_rect(dc, mouse.x - 1, mouse.y + 8, mouse.x + 2, area.bottom);
  }

  // The pointer, or the rim marks near the centre.
  Gdiplus::Pen white_pen(Gdiplus::Color(255, 255, 255, 255), 1);
  // The pointer is 32 px long, so it is drawn only when the mouse is at least that far out; this
  // also keeps d from being zero in the division. Its disc is 12 px wide and centred 20 px along
  // the line, hence the - 6.
  if (d >= 32) {
    const double ux = (mouse.x - cx) / d, uy = (mouse.y - cy) / d;
    g.DrawLine(&white_pen, static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cx + ux * 32),
               static_cast<float>(cy + uy * 32));
    Gdiplus::SolidBrush disc(argb(under == CLR_INVALID ? 0 : under, 255));
    const float dx = static_cast<float>(cx + ux * 20 - 6), dy = static_cast<float>(cy + uy * 20 - 6);
    g.FillEllipse(&disc, dx, dy, 12.0f, 12.0f);
    g.DrawEllipse(&white_pen, dx, dy, 12.0f, 12.0f);
  } else {
    for (int a = 0; a < 360; a += 10) {
      Gdiplus::Pen mark(argb(Get_HLS_RGB(a, 0.5, 1), 255), 1);
      const double c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
      const double r1 = radius - 12, r2 = radius + 2;
      const float x2 = static_cast<float>(cx + c * r2), y2 = static_cast<float>(cy - s * r2);
      g.DrawLine(&mark, static_cast<float>(cx + c * r1), static_cast<float>(cy - s * r1), x2, y2);
      // Two short strokes from the outer end, two degrees to each side and 5 px back, make each
      // mark an arrow pointing outwards.
      for (int side : {-1, 1}) {
        const double b = (a + side * 2) * std::numbers::pi / 180;
        g.DrawLine(&mark, x2, y2, static_cast<float>(cx + std::cos(b) * (r2 - 5)),
                   static_cast<float>(cy - std::sin(b) * (r2 - 5)));
      }
    }
  }
  // Brings the GDI+ guides onto dc before plain GDI draws the button and pictogram over them.
  g.Flush();

  // The animation button and the help pictogram.
  champs.rect_animated = TRect{5, 25, 29, 46};
  {
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH fill = champs.bool_animated ? CreateSolidBrush(RGB(249, 117, 96)) : nullptr;
    HGDIOBJ op = SelectObject(dc, blue);
    HGDIOBJ ob = SelectObject(dc, fill ? static_cast<HGDIOBJ>(fill) : GetStockObject(NULL_BRUSH));
    RoundRect(dc, 5, 25, 29, 46, 6, 6);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(blue);
    // Only a brush created here is deleted; without animation the stock brush was used, and fill
    // is null.
    if (fill) DeleteObject(fill);
    if (!keys.shift) {
      const double rx = 17, ry = 38;
      for (int i = 180; i <= 450; ++i) {
        const double a = i * std::numbers::pi / 180 / 1.5;  // the half circle above the button's middle
        const COLORREF c = Get_HLS_RGB((i + 60) % 360, 0.5, 1);
        for (double q = 5; q <= 8; q += 1)
          SetPixelV(dc, rnd(rx + std::cos(a) * q), rnd(ry - std::fabs(std::sin(a)) * q), c);
      }
    }
  }
  champs.rect_help = TRect{area.right - 20, 28, area.right - 4, 44};
  rozo_help_twip(dc, area.right - 20, 28, false);
}

// ---- 4. the divadudidiv field -----------------------------------------------------------------

void Dessin_palette_fine(HDC dc, HWND window, const TRect& area, Tchamps_palettes& champs) {
  const Keys keys = read_keys();
  const POINT mouse = mouse_in(window);
  const std::int32_t width = area.right - area.left;
  // A single column would make width - 1 zero in the lightness formula below.
  if (width <= 1) return;

  // The hue strip and its cross.
  for (std::int32_t x = 0; x < width; ++x) {
    HPEN pen = CreatePen(PS_SOLID, 1, De_ce_point_obtenir_une_couleur_du_spectre(x, width));
    HGDIOBJ op = SelectObject(dc, pen);
    MoveToEx(dc, area.left + x, area.top, nullptr);
    // LineTo leaves out its end point, so the strip covers 20 rows and the field can start at
    // area.top + 20 without overlap.
    LineTo(dc, area.left + x, area.top + 20);
    SelectObject(dc, op);
    DeleteObject(pen);
  }
  // The inverse of With_this_position_obtenir_une_teinte: hue 90 on a strip 200 wide lands at x =
  // 50.
  const std::int32_t xr = area.left + rnd(width * champs.teinte_de_reference / 360);
  HGDIOBJ op = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveToEx(dc, xr, area.top + 6, nullptr);
  LineTo(dc, xr, area.top + 15);
  MoveToEx(dc, xr - 3, area.top + 10, nullptr);
  // Ending at xr + 4 draws up to xr + 3, which makes the arms of the cross equal.
  LineTo(dc, xr + 4, area.top + 10);
  SelectObject(dc, op);

  // The field: lightness grows to the right, saturation downwards.
  const std::int32_t first = area.top + 20;
  // For an area from 0 to 200 the field runs from 20 to 180, or to 132 when enlarged, where 48
  // more rows are kept free below it.
  const std::int32_t last = area.bottom - 20 - (champs.enlarged ? 48 : 0);
  const std::int32_t rows = last - first;
  // At least two rows are needed, since the saturation is divided by rows - 1; with fewer the
  // field is left out.
  if (rows > 1) {
    peindre_pixels(dc, area.left, first, width, rows, [&](std::int32_t x, std::int32_t y) {
      COLORREF c = 0;
      // Dividing by the last index rather than the count lets lightness and saturation reach
      // exactly 0 and 1 at the field's edges.
      hls_to_tcolorref(champs.teinte_de_reference, static_cast<double>(x) / (width - 1),
                       static_cast<double>(y) / (rows - 1), c);
      return c;
    });
    // The null brush keeps Rectangle from painting over the field it frames.
    HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ op2 = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, area.left, first, area.right, last);
    SelectObject(dc, op2);
    SelectObject(dc, ob);
  }
  // Read before the squares are inverted, so the marks do not alter the recorded colour; the hue
  // cross and the frame are already drawn and do count.
  const COLORREF under = GetPixel(dc, mouse.x, mouse.y);
  champs.couleur_sous_la_souris = under == CLR_INVALID ? 0xFFFFFFFF : under;

  // Four inverted squares around the mouse, by the keys.
  struct Square {
    // Offset of a square's top left corner from the mouse.
    int dx, dy;
  };
  const auto squares = [&](std::initializer_list<Square> corners, int side) {
    for (const Square& s : corners) invert_rect(dc, mouse.x + s.dx, mouse.y + s.dy, mouse.x + s.dx + side, mouse.y + s.dy + side);
  };
  // Both keys together have to be tested first, or the Shift branch would catch them. None of the
  // sets covers the pixel under the mouse: with Ctrl alone, for example, the upper square spans 20
  // to 11 px above it.
  if (keys.shift && keys.ctrl)
    squares({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, 5);
  else if (keys.shift)
    squares({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, 10);
  else if (keys.ctrl)
    squares({{-5, -20}, {-5, 10}, {-20, -5}, {10, -5}}, 10);
}

// ---- 5. picking on the wheel ----------------------------------------------------------------

COLORREF couleur_de_la_roue(const TRect& client, bool compact, bool enlarged, double lightness, std::int32_t x,
                            std::int32_t y, bool fin, double& s) {
  // Calls the same geometry function as the painter and adds decalage as calcul_point_hls does, so
  // the pick stays aligned when the wheel is shifted.
  const Troue_geometrie roue = geometrie_roue(client, compact, enlarged);
  const double cx = roue.centre.x + roue.decalage.x, cy = roue.centre.y + roue.decalage.y;
  const double d = std::hypot(x - cx, y - cy);
  // Without a positive radius s becomes 2, which callers testing s <= 1 take as outside. A colour
  // is returned outside the wheel too, that of the rim, so s has to be checked.
  s = roue.rayon > 0 ? d / roue.rayon : 2.0;
  // With a radius of 96 and d = 50, s is about 0.52 and 0.479 * 16 rounds down to ring 7, painted
  // from 54 to 48 px with saturation 0.5625. The exact centre would give ring 16, which the clamp
  // brings back to 15.
  const int rings = fin ? 160 : 16;
  // Ring k (0 at the rim) spans radii R - k R / n down to R - (k + 1) R / n
  // and has the saturation 1 - k / n.
  const int k = std::clamp(static_cast<int>(std::floor((1.0 - std::min(s, 1.0)) * rings)), 0, rings - 1);
  const double sector = 5.625;
  // The painter colours a sector by the angle at which it starts, so the angle is rounded down:
  // 100 degrees lies in sector 17 and gives hue 95.625.
  const double hue = std::floor(direction_en_degres(cx, cy, x, y) / sector) * sector;
  COLORREF colour = 0;
  hls_to_tcolorref(hue, lightness, 1.0 - static_cast<double>(k) / rings, colour);
  return colour;
}
