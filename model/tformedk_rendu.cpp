// The disk and the torus by the three renderers (GDI, GDI+, the own
// renderer), their selection and dragging outlines, and what the kinds'
// renderers share (tformedk_p.h).
//
// The three renderers draw the same band, each with its blending rule. In
// a torus's inner half the weights exceed 1; every channel and alpha is
// then held to 0..255 (keeping the low 8 bits would wrap dark inner edges
// to bright ones).

#include <algorithm>  // min, max
#include <cmath>      // sqrt, floor, ceil
#include <typeinfo>   // typeid

#include "foundation/entier_borne.h"  // borne32_symetrique
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tformedk_p.h"
#include "platform/gdiplus/gdiplus.h"

using namespace tformedk_detail;

namespace tformedk_detail {

namespace {

constexpr std::int32_t kTresGrand = 2147483647;

}  // namespace

// The points are converted with the caller's mapping, then the context is switched so that one
// unit is one pixel, until the destructor restores it. Anything drawn in logical units, such as
// rect, has to come before a Tvue_gdi is made.
Tvue_gdi::Tvue_gdi(HDC dc, const tformedk& f, const TRect* c, std::int32_t bord_y) : dc_(dc), sauve_(SaveDC(dc)) {
  POINT p[2] = {{f.x, f.y},
                {borne32_symetrique(std::int64_t(f.x) + f.r), borne32_symetrique(std::int64_t(f.y) + bord_y)}};
  LPtoDP(dc, p, 2);
  centre = p[0], bord = p[1];
  cx = p[0].x, cy = p[0].y;
  R = borne32_symetrique(std::int64_t(p[1].x) - p[0].x);
  H = borne32_symetrique(std::int64_t(p[1].y) - p[0].y);
  POINT k[2] = {{-kTresGrand, -kTresGrand}, {kTresGrand, kTresGrand}};
  if (c != nullptr) {
    k[0] = POINT{c->left, c->top};
    k[1] = POINT{c->right, c->bottom};
    LPtoDP(dc, k, 2);
  }
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  // The device's own bounds hold the loops of a clip-less call.
  RECT boite{0, 0, 0, 0};
  // This has to follow the mapping change: GetClipBox answers in logical units, which are pixels
  // only from here on.
  GetClipBox(dc, &boite);
  // min and max reorder corners that the mapping may have swapped. A clip wholly off the device
  // leaves one pair of bounds crossed, and the renderers' loops then run zero times.
  clip = TRect{std::max<std::int32_t>(std::min(k[0].x, k[1].x), boite.left),
               std::max<std::int32_t>(std::min(k[0].y, k[1].y), boite.top),
               std::min<std::int32_t>(std::max(k[0].x, k[1].x), boite.right),
               std::min<std::int32_t>(std::max(k[0].y, k[1].y), boite.bottom)};
}

Tvue_gdi::~Tvue_gdi() { RestoreDC(dc_, sauve_); }

Tfenetre_zorid::Tfenetre_zorid(const Tdbbitmap& b, const TRect* c) {
  x1 = b.W, y1 = b.H;
  if (c != nullptr) {
    // Half-open: the bands of one paint meet on a row, which only one of
    // them may blend.
    x0 = std::max(x0, c->left), y0 = std::max(y0, c->top);
    // x1 and y1 are one past the last pixel: clips of rows 0..100 and 100..200 leave row 100 to
    // the second alone. Zorid therefore stops at x1 - 1 and y1 - 1.
    x1 = std::min(x1, c->right), y1 = std::min(y1, c->bottom);
  }
}

Timage_argb::Timage_argb(double coin_x, double coin_y, std::int32_t largeur, std::int32_t hauteur, const TRect* clip,
                         double scale)
    : coin_x_(coin_x), coin_y_(coin_y) {
  i1 = std::max(0, largeur), j1 = std::max(0, hauteur);
  if (clip != nullptr && scale > 0) {
    // The clip in the graphics' pixels, a pixel more each way.
    const double l = std::floor(clip->left / scale) - 1 - coin_x, t = std::floor(clip->top / scale) - 1 - coin_y;
    const double r = std::ceil(clip->right / scale) + 1 - coin_x, b = std::ceil(clip->bottom / scale) + 1 - coin_y;
    // The clamping is done in doubles, because converting one outside the 32-bit range is
    // undefined. Holding i1 at i0 or more turns a clip beside the image into an empty part, not a
    // negative size.
    i0 = std::int32_t(std::clamp(l, 0.0, double(i1)));
    j0 = std::int32_t(std::clamp(t, 0.0, double(j1)));
    i1 = std::int32_t(std::clamp(r, double(i0), double(i1)));
    j1 = std::int32_t(std::clamp(b, double(j0), double(j1)));
  }
  // A part past what a screen shows is not made (a radius read from a bad
  // file may be huge).
  if (std::int64_t(i1 - i0) * std::int64_t(j1 - j0) > (std::int64_t(1) << 26)) i1 = i0;
  // The zero fill leaves the pixels that poser does not touch fully transparent. A part of more
  // than 2^26 pixels, such as 8192 by 8193, has just been emptied and allocates nothing.
  if (!vide()) pixels_.assign(std::size_t(i1 - i0) * std::size_t(j1 - j0), 0u);
}

void Timage_argb::dessiner(Gdiplus::Graphics* g) {
  if (g == nullptr || vide()) return;
  // The bitmap uses pixels_ in place, so the buffer must not be resized or freed while image
  // exists. Rows follow each other without padding, (i1 - i0) * 4 bytes apart.
  Gdiplus::Bitmap image(i1 - i0, j1 - j0, (i1 - i0) * 4, Gdiplus::PixelFormat32bppARGB,
                        reinterpret_cast<BYTE*>(pixels_.data()));
  g->DrawImage(&image, Gdiplus::REAL(coin_x_ + i0), Gdiplus::REAL(coin_y_ + j0));
}

void plot_demi_force(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t c, std::int32_t rop) {
  const COLORREF p = GetPixel(dc, x, y);
  // GetPixel fails outside the clipping region, and there is then no background to mix with.
  if (p == CLR_INVALID) return;
  const std::uint32_t rc = c & 0xFF, rp = p & 0xFF;
  // With rop 0 or 1 the red sum keeps only its low 8 bits before it is halved: 200 and 100 give 44
  // / 2 = 22, against 150 for other codes.
  const std::uint32_t rouge = (rop == 0 || rop == 1) ? ((rc + rp) % 256) / 2 : (rc + rp) / 2;
  const std::uint32_t vert = (((c >> 8) & 0xFF) + ((p >> 8) & 0xFF)) / 2;
  const std::uint32_t bleu = (((c >> 16) & 0xFF) + ((p >> 16) & 0xFF)) / 2;
  SetPixelV(dc, x, y, RGB(rouge, vert, bleu));
}

void plot_transparent(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t c, std::int32_t t) {
  if (t == 255) {
    SetPixelV(dc, x, y, c);
    return;
  }
  const COLORREF p = GetPixel(dc, x, y);
  if (p == CLR_INVALID) return;
  // t weighs the new colour: t = 51 with 200 over 100 gives (51 * 200 + 204 * 100) / 255 = 120.
  auto m = [t](std::uint32_t a, std::uint32_t b) { return std::uint32_t((t * std::int32_t(a) + (255 - t) * std::int32_t(b)) / 255); };
  SetPixelV(dc, x, y,
            RGB(m(c & 0xFF, p & 0xFF), m((c >> 8) & 0xFF, (p >> 8) & 0xFF), m((c >> 16) & 0xFF, (p >> 16) & 0xFF)));
}

void zorid_plot(Tdbbitmap& b, std::int32_t x, std::int32_t y, std::uint32_t c, std::int32_t t) {
  // Setpixel_transparent is given the background's share, the reverse of t: 51 becomes 0.8.
  if (t >= 255)
    b.Setpixel(x, y, c);
  else
    b.Setpixel_transparent(x, y, c, 1.0 - double(t) / 255.0);
}

}  // namespace tformedk_detail

// ---- GDI ------------------------------------------------------------------------------

void tformedk::mysetpixelV(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t c) { plot_demi_force(dc, x, y, c, 13); }

void tformedk::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip);
  Affiche_disque_douce(dc, v.clip, v.cx, v.cy, v.R, v.H, brush1.lbColor, bool_disque);
}

// R is the radius of the band's middle and H its half width. plot_demi_force averages each plotted
// colour with the background once more, after the band's own blend.
void tformedk::Affiche_disque_douce(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                    std::int32_t H, std::uint32_t colour, bool disque) {
  // The two plotting steps keep the device context, the colour and the
  // raster code's low byte for the whole pass.
  const std::int32_t rop = rop2 & 0xFF;
  auto Setpixel_local = [dc, rop](std::int64_t px, std::int64_t py, COLORREF c) {
    plot_demi_force(dc, std::int32_t(px), std::int32_t(py), c, rop);
  };
  auto Setpixel_local_color = [&](std::int64_t px, std::int64_t py) { Setpixel_local(px, py, colour); };
  const std::int64_t e = std::int64_t(R) + H;
  const std::int64_t xa = std::max<std::int64_t>(clip.left, cx - e), xb = std::min<std::int64_t>(clip.right, cx + e);
  const std::int64_t ya = std::max<std::int64_t>(clip.top, cy - e), yb = std::min<std::int64_t>(clip.bottom, cy + e);
  // This r2 is the squared radius and hides the member r2, the half width that Zorid and rozo use.
  const float r2 = float(R) * float(R);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      const float d2 = float((px - cx) * (px - cx) + (py - cy) * (py - cy));
      // A disk is filled up to R, so only the outer half of its band is blended.
      if (disque && r2 > d2) {
        Setpixel_local_color(px, py);
        continue;
      }
      const float d = std::sqrt(d2);
      // The outer limit is excluded, so H = 0 lets nothing through and the division below never
      // meets a zero.
      if (!(float(R - H) <= d && d < float(R + H))) continue;
      const float t = (d - float(R)) / float(H);
      if (t == 0) {
        Setpixel_local_color(px, py);
        continue;
      }
      const COLORREF p = GetPixel(dc, std::int32_t(px), std::int32_t(py));
      if (p == CLR_INVALID) continue;
      // The background's weight t runs from -1 at the inner edge over 0 at R to 1 at the outer
      // edge. With R = 100, H = 20, background 200 and colour 100, d = 110 gives 150 and d = 90
      // gives 100 * 1.5 - 200 * 0.5 = 50.
      auto canal = [t](std::uint32_t pp, std::uint32_t cc) {
        return borne(rnd(static_cast<long double>(pp) * t + static_cast<long double>(cc) * (1 - t)));
      };
      Setpixel_local(px, py,
                     RGB(canal(p & 0xFF, colour & 0xFF), canal((p >> 8) & 0xFF, (colour >> 8) & 0xFF),
                         canal((p >> 16) & 0xFF, (colour >> 16) & 0xFF)));
    }
}

// ---- own renderer --------------------------------------------------------------------------

void tformedk::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    const TPoint o = origine_pixel;
    const std::int64_t cx = rnd(x / scale) - o.x, cy = rnd(y / scale) - o.y;
    const std::int64_t m = rnd(r / scale), h = rnd(r2 / scale);
    // h divides the weight below, so a band that rounds to nothing ends the drawing here, for a
    // disk as well.
    if (h == 0) return;
    const Tfenetre_zorid f(*target, clip);
    const std::int64_t e = m + h;
    const std::int64_t xa = std::max<std::int64_t>(f.x0, cx - e), xb = std::min<std::int64_t>(f.x1 - 1, cx + e);
    const std::int64_t ya = std::max<std::int64_t>(f.y0, cy - e), yb = std::min<std::int64_t>(f.y1 - 1, cy + e);
    const std::uint32_t c = brush1.lbColor;
    const std::int64_t cr = c & 0xFF, cg = (c >> 8) & 0xFF, cb = (c >> 16) & 0xFF;
    // In reals: the radii of a damaged file may be anything.
    const double bas = double(m - h) * double(m - h), haut = double(m + h) * double(m + h), mm = double(m) * double(m);
    for (std::int64_t py = ya; py <= yb; ++py) {
      const std::int64_t dy2 = (py - cy) * (py - cy);
      // A disk's inside on this row, |dx| <= k, in one run.
      std::int64_t k = -1;
      // The root is a first guess that the two loops correct: with m = 5 and a row 3 away it gives
      // 4, but 16 + 9 is not under 25, so k becomes 3. A k of -1 means no run on this row.
      if (bool_disque && mm - double(dy2) > 0) {
        k = std::int64_t(std::sqrt(mm - double(dy2)));
        while (k >= 0 && double(k) * double(k) + double(dy2) >= mm) --k;
        while (double(k + 1) * double(k + 1) + double(dy2) < mm) ++k;
        if (k >= 0) target->Fill_run(std::max(xa, cx - k), std::min(xb, cx + k), py, c);
      }
      for (std::int64_t px = xa; px <= xb; ++px) {
        if (k >= 0 && px >= cx - k && px <= cx + k) {
          // This goes to the end of the filled run, and the loop's ++px then lands on the first
          // pixel after it, so no filled pixel is blended again.
          px = cx + k;
          continue;
        }
        const double d2 = double((px - cx) * (px - cx) + dy2);
        if (d2 < bas || d2 > haut) continue;
        // The weights are in thousandths: with m = 100 and h = 20, d = 110 gives w = g = 500,
        // while d = 90 gives w = -500 and g = 1500.
        const std::int64_t w = rnd((std::sqrt(d2) - double(m)) * 1000.0) / h, g = 1000 - w;
        const COLORREF p = target->Getpixel(std::int32_t(px), std::int32_t(py));
        const std::int64_t pr = p & 0xFF, pg = (p >> 8) & 0xFF, pb = (p >> 16) & 0xFF;
        target->Setpixel(std::int32_t(px), std::int32_t(py),
                         RGB(borne((cr * g + pr * w) / 1000), borne((cg * g + pg * w) / 1000),
                             borne((cb * g + pb * w) / 1000)));
      }
    }
  } catch (...) {
    // The pixels written so far stay.
    Signaler_l_echec("Dessin de l'élément « " + std::string(name) + " »");
  }
}

// ---- GDI+ ----------------------------------------------------------------------------------

void tformedk::rozo(void*, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  // Only an object whose exact class is tformedk is drawn below. A derived kind without a rozo of
  // its own goes through _rozo and its GDI paint.
  if (typeid(*this) != typeid(tformedk)) {
    _rozo(dc, g, clip, scale, false, couleur_pinceau);
    return;
  }
  if (g == nullptr || scale <= 0) return;
  const std::int64_t m64 = rnd(r / scale), h64 = rnd(r2 / scale), S64 = 2 * m64 + 2 * h64;
  if (S64 <= 0 || S64 > 2000000000) return;
  const std::int32_t m = std::int32_t(m64), h = std::int32_t(h64), S = std::int32_t(S64), half = S / 2;
  // half equals m + h, so the shape's centre falls on image pixel (half, half).
  Timage_argb image(double(x) / scale - half, double(y) / scale - half, S, S, clip, scale);
  const float mm = float(m) * float(m), bas = float(m - h) * float(m - h), haut = float(m + h) * float(m + h);
  const std::uint32_t c = brush1.lbColor;
  for (std::int32_t j = image.j0; j < image.j1; ++j)
    for (std::int32_t i = image.i0; i < image.i1; ++i) {
      const float d2 = float(i - half) * float(i - half) + float(j - half) * float(j - half);
      if (bool_disque && mm > d2) {
        image.poser(i, j, transparent, c);
      } else if (bas <= d2 && d2 < haut) {
        // The opacity varies here, not the colour: with transparent at 200, t = 0.5 gives 100 and
        // t = -0.5 gives 300, which octet holds to 255. With h = 0 the condition above is never
        // met, so nothing is divided by zero.
        const float t = (std::sqrt(d2) - float(m)) / float(h);
        const std::uint8_t a = t == 0 ? transparent : octet(rnd((1 - t) * static_cast<long double>(transparent)));
        image.poser(i, j, a, c);
      }
    }
  image.dessiner(g);
}

Tvue_gdi_du_graphique::Tvue_gdi_du_graphique(HDC dc, Gdiplus::Graphics* g, float scale) : dc_(dc) {
  float dx = 0, dy = 0;
  if (g != nullptr) {
    Gdiplus::Matrix m;
    g->GetTransform(&m);
    dx = m.OffsetX(), dy = m.OffsetY();
    // GDI+ may still hold queued drawing, which has to reach the context before GDI paints over
    // it.
    g->Flush();
  }
  sauve_ = SaveDC(dc);
  constexpr int kEtendue = 100000;
  // The mode comes first, because the fixed mapping modes ignore the extents set below.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  // The extents are integers, so their ratio carries the scale to five decimals: 15.5 becomes
  // 1550000 over 100000, or 15.5 logical units per pixel.
  SetWindowExtEx(dc, rnd(static_cast<long double>(scale) * kEtendue), rnd(static_cast<long double>(scale) * kEtendue),
                 nullptr);
  SetViewportExtEx(dc, kEtendue, kEtendue, nullptr);
  SetViewportOrgEx(dc, rnd(dx), rnd(dy), nullptr);
}

Tvue_gdi_du_graphique::~Tvue_gdi_du_graphique() { RestoreDC(dc_, sauve_); }

// The GDI painting on the graphics' own device context.
void tformedk::_rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (dc == nullptr || scale <= 0) return;
  Tvue_gdi_du_graphique vue(dc, g, scale);
  paint(dc, clip);
}

// ---- outlines --------------------------------------------------------------------------------

void tformedk::_paint(HDC dc, TRect*) { Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom); }

void tformedk::paint_deplacement(HDC dc) {
  // This stands for no limit. The base _paint ignores it, but tformedk_rect_inimitable::_paint
  // hands it to Tvue_gdi, which cuts it to the device.
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  _paint(dc, &tout);
}

void tformedk::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  TForme::Paint_selection(dc, tool, frame);
  HPEN jaune = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
  HGDIOBJ ancien_pinceau = SelectObject(dc, jaune);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  // Each outline pixel becomes NOT (screen AND yellow): blue on white, white on black.
  const int rop = SetROP2(dc, R2_NOTMASKPEN);
  auto cercle = [&](std::int64_t rayon) {
    Ellipse(dc, std::int32_t(x - rayon), std::int32_t(y - rayon), std::int32_t(x + rayon), std::int32_t(y + rayon));
  };
  cercle(std::int64_t(r) + r2);
  if (!bool_disque) cercle(std::int64_t(r) - r2);
  SetROP2(dc, rop);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_pinceau);
  DeleteObject(jaune);
}
