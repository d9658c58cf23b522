// The black hole: its trembling core edge, its GDI and GDI+ drawings and
// its records. The own renderer draws the base torus.

#include <algorithm>  // min, max
#include <cmath>      // sqrt
#include <numbers>  // std::numbers::pi

#include "foundation/entier_borne.h"  // borne32_symetrique
#include "foundation/hls_rvb.h"  // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/utile.h"    // angle_radian
#include "model/tformedk_p.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/sysutils.h"  // Random

using namespace tformedk_detail;

// The walk is held at 0 from below: a negative radius would leave the
// centre out of the core and paint it grey.
void tformedk_blackholl::Calcul_arable(double R) {
  // The core's ragged edge walks on a sequence of the hole's own, seeded by
  // its place and size: every paint, an undone move or a reopened drawing
  // shows the same edge.
  std::uint32_t graine = ((0x2545F491u ^ std::uint32_t(x)) * 0x01000193u ^ std::uint32_t(y)) * 0x01000193u ^
                         std::uint32_t(std::int64_t(R));
  auto Random = [&graine](std::int32_t m) -> std::int32_t {
    graine = graine * 0x08088405u + 1u;
    return std::int32_t((std::uint64_t(graine) * std::uint64_t(m)) >> 32);
  };
  double a = R / 2;
  for (int i = 0; i <= 1800; ++i) {
    arable[i] = a;
    arable[3600 - i] = a;
    a = std::max(0.0, std::min(R, a + Random(5) - 2));
  }
}

double tformedk_blackholl::rayon_du_coeur(std::int64_t cx, std::int64_t cy, std::int64_t px, std::int64_t py) const {
  const double a = angle_radian(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py));
  const std::int64_t k = std::clamp<std::int64_t>(rnd(a * 1800 / std::numbers::pi), 0, 3600);
  return arable[k];
}

std::uint8_t tformedk_blackholl::gris_du_halo(double d, double o, double R) {
  if (R <= 0) return 0;
  return std::uint8_t(rnd(256 + 256 * (d - o) / R) & 0xFF);
}

void tformedk_blackholl::paint(HDC dc, TRect* clip) {
  if (dc == nullptr) return;
  // The disc's extent is 2r each way from the centre.
  POINT p[2] = {{x, y},
                {borne32_symetrique(std::int64_t(x) + 2 * std::int64_t(r)),
                 borne32_symetrique(std::int64_t(y) + 2 * std::int64_t(r))}};
  LPtoDP(dc, p, 2);
  Tvue_gdi v(dc, *this, clip);
  const std::int64_t cx = p[0].x, cy = p[0].y, R = std::int64_t(p[1].x) - p[0].x, Ry = std::int64_t(p[1].y) - p[0].y;
  if (R <= 0) return;
  Calcul_arable(double(R));
  const std::int64_t ay = std::max<std::int64_t>(cy - std::abs(Ry), v.clip.top);
  const std::int64_t by = std::min<std::int64_t>(cy + std::abs(Ry), v.clip.bottom);
  const std::int64_t ax = std::max<std::int64_t>(cx - R, v.clip.left), bx = std::min<std::int64_t>(cx + R, v.clip.right);
  for (std::int64_t py = ay; py <= by; ++py)
    for (std::int64_t px = ax; px <= bx; ++px) {
      const double d = std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy));
      if (d >= double(R)) continue;
      const double o = rayon_du_coeur(cx, cy, px, py);
      const std::uint8_t g = d <= o ? 0 : gris_du_halo(d, o, double(R));
      SetPixelV(dc, std::int32_t(px), std::int32_t(py), RGB(g, g, g));
    }
}

void tformedk_blackholl::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  const std::int64_t cx = rnd(x / scale), cy = rnd(y / scale), b = rnd(r / scale), R = 2 * b;
  if (R <= 0 || R > 100000000) return;
  Calcul_arable(double(R));
  double H = 0, L = 0, S = 0;
  if (bool_d_une_couleur_particuliere) tcolorref_to_hls(brush1.lbColor, H, L, S);
  Timage_argb image(double(cx - R), double(cy - R), std::int32_t(2 * R), std::int32_t(2 * R), clip, scale);
  for (std::int32_t j = image.j0; j < image.j1; ++j)
    for (std::int32_t i = image.i0; i < image.i1; ++i) {
      const std::int64_t px = cx - R + i, py = cy - R + j;
      const double d = double(rnd(std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy))));
      if (d >= double(R)) continue;
      const double o = rayon_du_coeur(cx, cy, px, py);
      std::uint32_t c = 0;
      if (d > o) {
        const std::uint8_t gris = gris_du_halo(d, o, double(R));
        if (bool_d_une_couleur_particuliere) {
          COLORREF t = 0;
          hls_to_tcolorref(H, gris / 255.0, 1, t);
          c = t;
        } else {
          c = RGB(gris, gris, gris);
        }
      } else if (bool_d_une_couleur_particuliere) {
        c = brush1.lbColor;
      }
      image.poser(i, j, transparent, c);
    }
  image.dessiner(g);
}

void tformedk_blackholl::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_data(s, bool_d_une_couleur_particuliere ? 1 : 0, 335);
  close_dkato(s);
}

void tformedk_blackholl::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_bool(2800, bool_d_une_couleur_particuliere);
}
