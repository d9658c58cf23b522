// The Phong hemisphere by the three renderers: GDI (shading, red lightning
// rays, fading axes, random dots), the own renderer (the shading alone) and
// GDI+ (shading, patterns, axes and dots), whose columns the band workers
// share.

#include <algorithm>  // min, max
#include <cmath>      // sqrt, cos, sin, fabs
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"           // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/my_math.h"           // Get_arc_cosinus
#include "foundation/trec_pref.h"         // bool_check_utilisation_monocoeur
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/u_two_trans.h"       // Get_Cpu_Count
#include "foundation/utile.h"             // angle_degree, distance, idistance
#include "model/col_dessin.h"             // bandes_de_travail, repartir_sur_des_workers
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tformedk_p.h"
#include "platform/vcl/sysutils.h"        // Random, RandSeed, Randomize

using namespace tformedk_detail;

namespace {

// Shades a disc pixel by pixel, each renderer asking Teinte_du_point for a point's colour from its
// offset to the centre and the radius in pixels. A renderer first turns the shape into its own
// pixels and cuts the disc's square to the clip. GDI writes to the device context at once, then
// lays rays and axes over what it reads back; the bitmap renderer writes straight to its target;
// GDI+ fills a picture, in bands when several cores may work, adds the dots and draws it in one
// go.
double arc_cos_degres(double v) { return Get_arc_cosinus(std::clamp(v, -1.0, 1.0)) * 180.0 / std::numbers::pi; }

// The sparkle of random pixels draws from a sequence of its own, seeded by
// the count of pixels and the radius shown: every repaint of the sphere
// (after an undo, a scroll, a dialog closed over it) shows the same pixels,
// as the red rays do. A draw from the shared generator changed them at
// every repaint.
class Tetincelles {
 public:
  Tetincelles(std::int32_t pixels, std::int64_t rayon)
      : graine_((0x2545F491u ^ std::uint32_t(pixels)) * 0x01000193u ^ std::uint32_t(rayon)) {}
  // Advances the state even when m is 0 or less, then scales its 32 bits to 0..m-1 by taking the
  // high half of a 64-bit product: a state of 0x80000000 with m = 10 gives 5.
  std::int32_t entier(std::int32_t m) {
    graine_ = graine_ * 0x08088405u + 1u;
    return m <= 0 ? 0 : std::int32_t((std::uint64_t(graine_) * std::uint64_t(m)) >> 32);
  }
  COLORREF couleur() {
    const std::int32_t r = entier(256), v = entier(256), b = entier(256);
    return RGB(r, v, b);
  }

 private:
  std::uint32_t graine_;
};

}  // namespace

tformedk_demisphere::tformedk_demisphere(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t lumiere_x,
                                         std::int32_t lumiere_y, std::int32_t phong, bool perturbation,
                                         bool concentrique, bool paralelle, bool lignes_rouges, bool axes, bool fondu,
                                         std::int32_t pixels)
    : tformedk(x_, y_, r_, 0, false),
      angle_lumiere_horizontal(lumiere_x),
      angle_lumiere_vertical(lumiere_y),
      pourcent_phong(phong),
      avec_perturbation(perturbation),
      avec_concentrique(concentrique),
      avec_paralelle(paralelle),
      avec_des_lignes_rouges(lignes_rouges),
      avec_des_axes(axes),
      avec_effet_fondu(fondu),
      number_of_ramdom_pixel(pixels) {}

std::uint32_t tformedk_demisphere::Teinte_du_point(std::int32_t px, std::int32_t py, std::int32_t cx, std::int32_t cy,
                                                   std::int32_t R, bool fondu) const {
  // Angles across the disc: the left edge gives t = 0, the centre 90 and the right edge 180, and u
  // runs likewise from top to bottom. The light's two angles are on the same scale, so 90 and 90
  // put the highlight in the middle. R divides here and must not be 0.
  const double t = arc_cos_degres(double(cx - px) / R), u = arc_cos_degres(double(cy - py) / R);
  // Rays fall every 20 degrees, as the angle times 5 must round to a multiple of 100: 40.05 gives
  // 200 and counts, 41 gives 205 and does not. The rings are 16 of the renderer's pixels apart, so
  // a larger R shows more of them.
  const bool ligne =
      (avec_paralelle && rnd(std::fabs(angle_degree(cx, cy, px, py) * 5)) % 100 == 0) ||
      (avec_concentrique && idistance(cx, cy, px, py) % 16 == 0) || (avec_perturbation && rnd(t * t + u * u) % 15 == 0);
  const std::uint32_t c = brush1.lbColor;
  if (ligne) return ~c & 0xFFFFFF;
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  if (fondu) {
    // The lightness rises to 1 as the squared angle to the light falls from w to 0. With l = 0.5,
    // a Phong size of 50 and a point 30 degrees off, q = 900, w = 2500 and l becomes 0.5 + 1600 *
    // 0.5 / 2500 = 0.82. A size of 0 makes w = 0, which no q is below, so the division is not
    // reached.
    const double q = (t - angle_lumiere_horizontal) * (t - angle_lumiere_horizontal) +
                     (u - angle_lumiere_vertical) * (u - angle_lumiere_vertical);
    const double w = double(pourcent_phong) * pourcent_phong;
    if (q < w) l = l + (w - q) * (1 - l) / w;
  }
  return Get_HLS_RGB(h, l, s);
}

// ---- GDI ------------------------------------------------------------------------------

void tformedk_demisphere::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip);
  // The shading comes first because rays and axes add their light to the pixels already there. The
  // patterns and the dots are also drawn by this call, so here they show only with the fading
  // effect.
  if (avec_effet_fondu)
    Affiche_demi_sphere(dc, v.clip, v.cx, v.cy, v.R, angle_lumiere_horizontal, angle_lumiere_vertical, pourcent_phong,
                        brush1.lbColor);
  if (avec_des_lignes_rouges) {
    // Seeded with the Phong size, the rays are the same at every repaint.
    RandSeed = pourcent_phong;
    // The 250 rays share one sequence, and a ray that stops early at the rim leaves its draws to
    // the next one, so the picture repeats for the same radius in pixels but may change with the
    // zoom.
    for (int i = 0; i < 250; ++i) Affiche_some_ray(dc, v.clip, v.cx, v.cy, v.R, Random() * 36 / (2 * std::numbers::pi));
    // Takes the shared generator off the fixed seed, or later draws elsewhere would repeat after
    // each paint.
    Randomize();
  }
  if (avec_des_axes) {
    Zorid_line_attenuee(dc, v.cx, v.cy - v.R, v.cx, v.cy + v.R, RGB(0, 255, 255), v.cx, v.cy, v.R);
    Zorid_line_attenuee(dc, v.cx - v.R, v.cy, v.cx + v.R, v.cy, RGB(0, 255, 255), v.cx, v.cy, v.R);
  }
}

// The unnamed parameters are ignored: Teinte_du_point reads the light, the Phong size and the
// colour from the shape.
void tformedk_demisphere::Affiche_demi_sphere(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                              std::int32_t, std::int32_t, std::int32_t, std::uint32_t) {
  const std::int64_t rr = std::int64_t(R) * R;
  const std::int64_t xa = std::max<std::int64_t>(clip.left, std::int64_t(cx) - R), xb = std::min<std::int64_t>(clip.right, std::int64_t(cx) + R);
  const std::int64_t ya = std::max<std::int64_t>(clip.top, std::int64_t(cy) - R), yb = std::min<std::int64_t>(clip.bottom, std::int64_t(cy) + R);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) >= rr) continue;
      plot_transparent(dc, std::int32_t(px), std::int32_t(py),
                       Teinte_du_point(std::int32_t(px), std::int32_t(py), cx, cy, R, true), transparent);
    }
  if (R <= 0) return;
  Tetincelles tirage(number_of_ramdom_pixel, R);
  for (std::int32_t k = 0; k < number_of_ramdom_pixel * 16; ++k) {
    const std::int32_t a = tirage.entier(2 * R), b = tirage.entier(2 * R);
    const std::int64_t dx = std::int64_t(a) - R, dy = std::int64_t(b) - R;
    // Drawn before the disc test, so that a miss uses up five numbers like a hit. _rozo draws in
    // the same order, and the same count and radius give it the same sequence.
    const COLORREF c = tirage.couleur();
    if (dx * dx + dy * dy < rr) SetPixelV(dc, cx - R + a, cy - R + b, c);
  }
}

void tformedk_demisphere::Zorid_line_attenuee(HDC dc, double x1, double y1, double x2, double y2, std::uint32_t colour,
                                              std::int32_t cx, std::int32_t cy, std::int32_t R) {
  // At the centre the weight w below is 1, and at distance R it is 1 - 1 / sqrt(2), about 0.29, so
  // a channel of 255 still adds 75 at the rim.
  const double D = R * std::sqrt(2.0);
  auto set_pixel_trans = [&](std::int32_t px, std::int32_t py) {
    if (D <= 0) return;
    const COLORREF p = GetPixel(dc, px, py);
    if (p == CLR_INVALID) return;
    const double w = (D - distance(cx, cy, px, py)) / D;
    auto canal = [w](std::uint32_t c, std::uint32_t b) { return borne(rnd(c * w + b)); };
    SetPixelV(dc, px, py,
              RGB(canal(colour & 0xFF, p & 0xFF), canal((colour >> 8) & 0xFF, (p >> 8) & 0xFF),
                  canal((colour >> 16) & 0xFF, (p >> 16) & 0xFF)));
  };
  // Only the pixels the device shows are walked: a huge radius makes long
  // axes.
  RECT boite{0, 0, 0, 0};
  GetClipBox(dc, &boite);
  // A line whose ends coincide also lands here and lights a single pixel, which is how a ray marks
  // its start.
  if (x1 == x2) {
    const std::int32_t x = rnd(x1);
    const std::int64_t fin = std::min<std::int64_t>(rnd(std::max(y1, y2)), boite.bottom);
    for (std::int64_t y = std::max<std::int64_t>(rnd(std::min(y1, y2)), boite.top); y <= fin; ++y)
      set_pixel_trans(x, std::int32_t(y));
    return;
  }
  if (y1 == y2) {
    const std::int32_t y = rnd(y1);
    const std::int64_t fin = std::min<std::int64_t>(rnd(std::max(x1, x2)), boite.right);
    for (std::int64_t x = std::max<std::int64_t>(rnd(std::min(x1, x2)), boite.left); x <= fin; ++x)
      set_pixel_trans(std::int32_t(x), y);
    return;
  }
  const double dx = x2 - x1, dy = y2 - y1;
  // One step per pixel along the longer side: dx = 30 and dy = -10 make 30 steps of 1 and -1/3.
  // Sides that round to 0 would divide by 0 below, and a slanted line of more than 100000 steps is
  // not drawn.
  const std::int32_t pas = rnd(std::max(std::fabs(dx), std::fabs(dy)));
  if (pas <= 0 || pas > 100000) return;
  const double sx = dx / pas, sy = dy / pas;
  double x = x1, y = y1;
  for (std::int32_t k = 0; k < pas; ++k) {
    // Moving before plotting leaves out the first point. In a ray that point ended the previous
    // segment, and lighting it again would brighten it twice.
    x += sx, y += sy;
    set_pixel_trans(rnd(x), rnd(y));
  }
}

void tformedk_demisphere::Affiche_some_ray(HDC dc, TRect, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                           double angle) {
  const double depart = double(R) * pourcent_phong / 100;
  TPoint courant{cx + rnd(std::cos(angle) * depart), cy - rnd(std::sin(angle) * depart)};
  TPoint precedent = courant;
  bool signe_x = Random() < 0.5, signe_y = Random() < 0.5, grand = false;
  for (int k = 0; k < 12; ++k) {
    Zorid_line_attenuee(dc, precedent.x, precedent.y, courant.x, courant.y, RGB(255, 0, 0), cx, cy, R);
    const std::int32_t limite = grand ? 135 : 35;
    const std::int32_t a = Random(limite) + 1, b = Random(limite) + 1;
    const TPoint suivant{courant.x + (signe_x ? a : -a), courant.y + (signe_y ? b : -b)};
    if (idistance(suivant.x, suivant.y, cx, cy) >= R) break;
    precedent = courant;
    courant = suivant;
    // Both directions flip at every step while short steps (up to 35) alternate with long ones (up
    // to 135), which makes the zigzag drift towards the side of the long steps.
    signe_x = !signe_x, signe_y = !signe_y, grand = !grand;
  }
}

// ---- own renderer ----------------------------------------------------------------------

void tformedk_demisphere::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0 || !avec_effet_fondu) return;
  try {
    const TPoint o = origine_pixel;
    const std::int64_t R = rnd(r / scale), cx = rnd(x / scale - o.x), cy = rnd(y / scale - o.y);
    // The upper limit keeps R * R and the sum of two squares, at most 2e18, within 64 bits.
    if (R <= 0 || R > 1000000000) return;
    const Tfenetre_zorid f(*target, clip);
    const std::int64_t xa = std::max<std::int64_t>(f.x0, cx - R), xb = std::min<std::int64_t>(f.x1 - 1, cx + R);
    const std::int64_t ya = std::max<std::int64_t>(f.y0, cy - R), yb = std::min<std::int64_t>(f.y1 - 1, cy + R);
    for (std::int64_t py = ya; py <= yb; ++py)
      for (std::int64_t px = xa; px <= xb; ++px) {
        if ((px - cx) * (px - cx) + (py - cy) * (py - cy) >= R * R) continue;
        target->Setpixel(std::int32_t(px), std::int32_t(py),
                         Teinte_du_point(std::int32_t(px), std::int32_t(py), std::int32_t(cx), std::int32_t(cy),
                                         std::int32_t(R), true));
      }
  } catch (...) {
    Signaler_l_echec("Dessin de la demi-sphère « " + std::string(name) + " »");
  }
}

// ---- GDI+ ------------------------------------------------------------------------------

namespace {

// What the band workers of one GDI+ draw share: the shape, the picture of
// its square and the bounds of the clip in the picture's columns and rows.
struct Thread_Rozo_A_phong_aphone {
  const tformedk_demisphere* forme;
  // The picture lives in _rozo's frame, as does this struct, so the workers must have finished
  // before _rozo goes on to the dots.
  Timage_argb* image;
  std::int32_t W, H, rayon, centre_x, centre_y;
  std::uint32_t de_cette_couleur;  // the axes
  std::int32_t transparence;

  // The columns commencement..finissement (both included); each is written
  // whole by one worker, so the workers never touch the same pixel and the
  // picture needs no lock. The picture's bounds are the clip's columns and
  // rows, its corner the view position of the shape's rectangle.
  void Execute(std::int32_t commencement, std::int32_t finissement) const {
    bool signale = false;  // one report for the worker's columns
    for (std::int32_t i = std::max(commencement, image->i0); i <= finissement && i < image->i1; ++i) {
      try {
        colonne(i);
      } catch (...) {
        if (!signale) Signaler_l_echec("Dessin de la demi-sphère « " + std::string(forme->name) + " »");
        signale = true;
      }
    }
  }
  void colonne(std::int32_t i) const {
    if (rayon <= 0) return;
    // m is half the height of the disc in this column, sin(acos(d)) * rayon: 60 columns from the
    // centre with a radius of 100, d is 0.6 and m is 80. The clamp keeps columns beyond the radius
    // within the arc cosine's domain.
    const std::int32_t m = rnd(std::sin(Get_arc_cosinus(std::clamp(double(centre_x - i) / rayon, -1.0, 1.0))) * rayon);
    for (std::int32_t j = std::max(rayon - m, image->j0); j <= rayon + m && j < image->j1; ++j) {
      if (forme->avec_des_axes && (i == W / 2 || j == H / 2))
        image->poser(i, j, 255, de_cette_couleur);
      else
        image->poser(i, j, std::uint8_t(transparence),
                     forme->Teinte_du_point(i, j, centre_x, centre_y, rayon, forme->avec_effet_fondu));
    }
  }
  static void bande(void* contexte, std::int32_t, std::int32_t premier, std::int32_t dernier) {
    static_cast<const Thread_Rozo_A_phong_aphone*>(contexte)->Execute(premier, dernier);
  }
};

}  // namespace

void tformedk_demisphere::_rozo(HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  const std::int32_t cores = Get_Cpu_Count();
  const std::int64_t left = rnd(rect.left / scale), top = rnd(rect.top / scale);
  const std::int64_t W64 = rnd(rect.right / scale) - left, H64 = rnd(rect.bottom / scale) - top;
  if (W64 <= 0 || H64 <= 0 || W64 > 2000000000 || H64 > 2000000000) return;
  const std::int32_t W = std::int32_t(W64), H = std::int32_t(H64);
  Timage_argb image(double(left), double(top), W, H, clip, scale);
  if (image.vide()) return;
  Thread_Rozo_A_phong_aphone travail{this, &image, W, H, std::min(W / 2, H / 2), W / 2, H / 2, couleur_pinceau,
                                     transparent};
  // Bands need more than one core, more columns than cores and the preference at 0; otherwise this
  // thread fills the columns itself and empties the list of the last distribution.
  if (cores != 1 && cores < W && trec_pref.bool_check_utilisation_monocoeur == 0) {
    repartir_sur_des_workers(bandes_de_travail(W - 1, cores), &Thread_Rozo_A_phong_aphone::bande, &travail);
  } else {
    bandes_de_la_derniere_repartition.clear();
    travail.Execute(0, W - 1);
  }
  const std::int32_t R = travail.rayon;
  Tetincelles tirage(number_of_ramdom_pixel, R);
  // The dots wait until the columns are filled, since they overwrite shaded pixels.
  for (std::int32_t k = 0; R > 0 && k < number_of_ramdom_pixel * 16; ++k) {
    const std::int32_t a = tirage.entier(2 * R), b = tirage.entier(2 * R);
    const COLORREF c = tirage.couleur();
    if (distance(a, b, R, R) > R) continue;
    const std::int32_t i = a + W / 2 - R, j = b + H / 2 - R;
    // A dot outside the clipped picture is dropped, but its numbers are already drawn, so a scroll
    // does not move the others.
    if (image.tient(i, j)) image.poser(i, j, transparent, c);
  }
  image.dessiner(g);
}
