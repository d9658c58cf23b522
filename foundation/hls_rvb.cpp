/*
 * Converts colours between Windows RGB, hue-lightness-saturation and CMYK. The conversions work on
 * reals from 0 to 1 in extended precision, and the COLORREF routines wrap them, scaling by 255 and
 * rounding once at the end. HLS_to_RGB and RGB_to_HLS are the two cores; lightening, darkening and
 * the hue routines are built on them. Get_HLS_RGB clamps its channels, whereas hls_to_tcolorref
 * keeps the low byte.
 */
#include "foundation/hls_rvb.h"

#include <algorithm>  // std::clamp, std::max, std::min
#include <cmath>      // std::fmod, std::floor, std::fabs

#include "foundation/pascal_math.h"

namespace {

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast to BYTE would wrap.
BYTE clamp_channel(std::int64_t v) { return static_cast<BYTE>(std::clamp<std::int64_t>(v, 0, 255)); }

}  // namespace

COLORREF Ajouter_des_composants(COLORREF colour, std::int32_t dr, std::int32_t dg, std::int32_t db) {
  // The sums are taken in 64 bits, so a dr near the 32-bit limit cannot overflow before the clamp.
  return RGB(clamp_channel(std::int64_t(GetRValue(colour)) + dr), clamp_channel(std::int64_t(GetGValue(colour)) + dg),
             clamp_channel(std::int64_t(GetBValue(colour)) + db));
}

COLORREF Ajouter_une_composante(COLORREF colour, std::int32_t d) { return Ajouter_des_composants(colour, d, d, d); }

BYTE Get_gray_level(COLORREF colour) {
  // The weights add up to 8, so white gives 2040 / 8 = 255 and the result fits a byte.
  return static_cast<BYTE>((2 * GetRValue(colour) + 5 * GetGValue(colour) + GetBValue(colour)) / 8);
}

COLORREF Eclaicir_cette_couleur(COLORREF colour, double factor) {
  double H, L, S;
  tcolorref_to_hls(colour, H, L, S);
  // A lightness pushed above 1 gives channels above 1, which Get_HLS_RGB clamps to 255. Grey 200
  // with a factor of 0.8 gives 160.
  return Get_HLS_RGB(H, L * factor, S);
}

COLORREF Assombrir_cette_couleur(COLORREF colour) { return Eclaicir_cette_couleur(colour, 0.8); }

double get_teinte(COLORREF colour) {
  double H, L, S;
  tcolorref_to_hls(colour, H, L, S);
  // A grey has no hue and answers 0, the same as pure red.
  return H;
}

// 85 gives 120 degrees, green; 0 and 255 both give red, as 360 is the same hue as 0.
COLORREF Get_HLS_teinte_0_255(BYTE n) { return Get_HLS_RGB(n * 360.0 / 255.0, 0.5, 1.0); }

// With a NaN on either side the comparison fails and b is returned, here and in rmin.
double rmax(double a, double b) { return a > b ? a : b; }
double rmin(double a, double b) { return a < b ? a : b; }

void HLS_to_RGB(double H, double L, double S, double& R, double& G, double& B) {
  long double h = (H == 360.0) ? 0.0L : H / 360.0L;
  // m2 is the largest channel and m1, below, the smallest; their mean is L. L = 0.5 and S = 1 give
  // m2 = 1 and m1 = 0.
  long double m2 = (L <= 0.5) ? L * (1.0L + S) : static_cast<long double>(L) + S - static_cast<long double>(L) * S;
  if (m2 <= 0) {
    R = G = B = 0.0;
    return;
  }
  long double m1 = 2.0L * L - m2;
  long double s = (m2 - m1) / m2;
  long double h6 = h * 6.0L;
  // R, G and B keep what the caller put there; Get_HLS_RGB and hls_to_tcolorref preset them to 0,
  // so such a hue comes out black.
  if (!(h6 >= 0.0L && h6 < 6.0L)) return;  // no sextant: hue below 0 or above 360
  int n = static_cast<int>(h6);
  // f is the place within the sextant; up climbs from m1 to m2 and down falls from m2 to m1 as f
  // grows. Hue 90 gives h6 = 1.5, n = 1, f = 0.5: red halfway down, green full, blue lowest.
  long double f = h6 - n;
  long double v = m2 * s * f;
  long double up = m1 + v;
  long double down = m2 - v;
  long double r = 0, g = 0, b = 0;
  switch (n) {
    case 0: r = m2, g = up, b = m1; break;
    case 1: r = down, g = m2, b = m1; break;
    case 2: r = m1, g = m2, b = up; break;
    case 3: r = m1, g = down, b = m2; break;
    case 4: r = up, g = m1, b = m2; break;
    default: r = m2, g = m1, b = down; break;
  }
  R = static_cast<double>(r);
  G = static_cast<double>(g);
  B = static_cast<double>(b);
}

COLORREF Get_HLS_RGB(double H, double L, double S) {
  // A hue far out would take forever to bring down one turn at a time.
  if (H > 360.0 && H < 1e12) {
    while (H > 360.0) H -= 360.0;
  } else if (H >= 1e12) {
    H = std::fmod(H, 360.0);
  }
  double R = 0, G = 0, B = 0;
  HLS_to_RGB(H, L, S, R, G, B);
  return RGB(clamp_channel(pas_round(R * 255.0L)), clamp_channel(pas_round(G * 255.0L)),
             clamp_channel(pas_round(B * 255.0L)));
}

COLORREF Get_HLS_RGB_teinte_pure(double H) {
  // With L = 0.5 and S = 1 the two bounds of the sextant are exactly 0 and 1
  // and the moving channel is f or 1 - f, f the hue's place in its sextant:
  // only f's rounding to 255 steps needs the extended arithmetic, and only
  // near a half, where the double estimate (within 1e-12 of it) may differ.
  if (!(H > 0.0 && H < 360.0)) return Get_HLS_RGB(H, 0.5, 1.0);
  // Hue 80 gives 1.333: sextant 1 and f = 0.333, so up is 85, down is 170 and the result is
  // RGB(170, 255, 0).
  const double sixieme = H / 60.0;
  const double n = std::floor(sixieme);
  const double f = sixieme - n;
  constexpr double kMarge = 1e-9;
  // Beside a sextant's edge the rounding of the division could pick the neighbouring sextant, so
  // the full routine decides.
  if (f < kMarge || f > 1.0 - kMarge) return Get_HLS_RGB(H, 0.5, 1.0);
  auto canal = [](double x, bool& sur) {
    const double base = std::floor(x);
    const double reste = x - base;
    // Too close to a half to know which way the extended result rounds; one doubtful channel sends
    // the whole colour to Get_HLS_RGB.
    if (std::fabs(reste - 0.5) < kMarge) sur = false;
    return BYTE(reste > 0.5 ? base + 1 : base);
  };
  bool sur = true;
  const BYTE up = canal(f * 255.0, sur), down = canal((1.0 - f) * 255.0, sur);
  if (!sur) return Get_HLS_RGB(H, 0.5, 1.0);
  switch (int(n)) {
    case 0: return RGB(255, up, 0);
    case 1: return RGB(down, 255, 0);
    case 2: return RGB(0, 255, up);
    case 3: return RGB(0, down, 255);
    case 4: return RGB(up, 0, 255);
    default: return RGB(255, 0, down);
  }
}

void hls_to_tcolorref(double H, double L, double S, COLORREF& colour) {
  // A hue below 360 keeps its fraction, but one of 360 or more loses it: 420.4 becomes 60.
  if (H >= 360.0) H = static_cast<double>(pas_mod(pas_round(H), std::int64_t(360)));
  double R = 0, G = 0, B = 0;
  HLS_to_RGB(H, L, S, R, G, B);
  // Only the low byte of each channel is kept, as RGB() does.
  colour = RGB(static_cast<int>(pas_round(R * 255.0L) & 0xFF), static_cast<int>(pas_round(G * 255.0L) & 0xFF),
               static_cast<int>(pas_round(B * 255.0L) & 0xFF));
}

void ihls_to_tcolorref(std::int32_t H, std::int32_t L, std::int32_t S, COLORREF& colour) {
  hls_to_tcolorref(H, L / 100.0, S / 100.0, colour);
}

void RGB_to_HLS(double R, double G, double B, double& H, double& L, double& S) {
  long double mx = std::max({R, G, B});
  long double mn = std::min({R, G, B});
  L = static_cast<double>((mx + mn) / 2);
  H = 0.0;
  S = 0.0;
  if (L <= 0) {
    L = 0.0;
    return;
  }
  long double d = mx - mn;
  if (d <= 0) return;
  S = static_cast<double>((L < 0.5) ? d / (mx + mn) : d / (2 - mx - mn));
  // Each is the channel's distance from the largest one, as a share of the spread: 0 for the
  // largest, 1 for the smallest.
  long double r = (mx - R) / d, g = (mx - G) / d, b = (mx - B) / d;
  long double h;
  // h counts sextants from red, chosen by which channel is largest and which smallest. Orange
  // (255, 128, 0) takes 1 - g = 0.502, hence 30 degrees.
  if (R == mx) {
    h = (G == mn) ? 5 + b : 1 - g;
  } else if (G == mx) {
    h = (B == mn) ? 1 + r : 3 - b;
  } else {
    h = (R == mn) ? 3 + g : 5 - r;
  }
  // Pure red reaches 5 + 1 = 6 sextants, or 360, which the modulo brings back to 0.
  H = static_cast<double>(pas_mod(pas_round(h * 60), std::int64_t(360)));
}

void tcolorref_to_hls(COLORREF colour, double& H, double& L, double& S) {
  RGB_to_HLS(GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0, H, L, S);
}

void RGB_to_CMYB(COLORREF colour, double& C, double& M, double& Y, double& K) {
  BYTE r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  if (r == g && g == b) {
    C = M = Y = 0.0;
    K = 1.0 - r / 255.0;
    return;
  }
  C = 1.0 - r / 255.0;
  M = 1.0 - g / 255.0;
  Y = 1.0 - b / 255.0;
  // The share common to all three moves to K: (200, 100, 50) has distances 55, 155 and 205 out of
  // 255, so K takes 55 and leaves 0, 100 and 150.
  K = std::min({C, M, Y});
  C -= K;
  M -= K;
  Y -= K;
}

void CMYB_to_RGB(double C, double M, double Y, double K, COLORREF& colour) {
  auto channel = [K](double v) {
    // Adding K back restores the distance from white: M = 100/255 with K = 55/255 gives 1 -
    // 155/255, channel 100.
    return clamp_channel(pas_round((1.0L - std::min<long double>(static_cast<long double>(v) + K, 1.0L)) * 255.0L));
  };
  colour = RGB(channel(C), channel(M), channel(Y));
}
