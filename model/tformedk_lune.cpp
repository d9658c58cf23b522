// The moon phases: the phase picture in flat colours or from a picture by
// GDI and GDI+, the abstract pattern, the picture alone by the own
// renderer, the animation of the picture's orientation, the records and the
// property tree.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, sqrt
#include <mutex>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"           // tcolorref_to_hls, Get_HLS_RGB, Get_gray_level
#include "foundation/interpolation.h"     // IN_Between_longint_RGB
#include "foundation/my_math.h"           // Get_arc_cosinus
#include "foundation/u_fast_bitmap.h"     // TFastBitmap2
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/unity.h"             // Convertir_cette_string_en_string_num_separer_par_des_points
#include "foundation/utile.h"             // idistance, distance
#include "foundation/wutil_files.h"       // get_exe_path, file_existe
#include "model/deformations.h"           // node_tree_objet
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tformedk_p.h"
#include "model/view_mapping.h"           // Quel_est_cette_distance, Quel_est_ce_volume
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/resources.h"       // LoadBitmapA

using namespace tformedk_detail;

namespace {

// The loading of Earth pictures and the reading of texels, shared by the
// band threads of the own renderer.
std::mutex verrou_des_images;

// Copies the picture into a plain row-major array, texel (x, y) at index y * W + x, so that later
// reads need no bitmap handle. The result is never null: a null bitmap or an empty image gives a
// Texels that nothing was written to, and callers tell it apart by W and H.
std::shared_ptr<const tformedk_evolution_lune::Texels> lire_les_texels(TBitmap* b) {
  auto t = std::make_shared<tformedk_evolution_lune::Texels>();
  if (b == nullptr) return t;
  TFastBitmap2 image;
  image.Copy(b);
  if (image.Bmp == nullptr || image.W <= 0 || image.H <= 0) return t;
  t->W = image.W, t->H = image.H;
  t->px.resize(std::size_t(t->W) * std::size_t(t->H));
  for (std::int32_t y = 0; y < t->H; ++y)
    for (std::int32_t x = 0; x < t->W; ++x) t->px[std::size_t(y) * std::size_t(t->W) + std::size_t(x)] = image.GetPixel(x, y);
  return t;
}

// Gives all three channels the same level, so the result has no hue left. The Earth goes through
// here when option_lune_colorer is off.
COLORREF gris(std::uint32_t c) {
  const BYTE g = Get_gray_level(c);
  return RGB(g, g, g);
}

double cos_degres(double d) { return std::cos(d * std::numbers::pi / 180); }

// The shadow and the flat colours of one drawing.
struct Phase {
  // h, l and s describe the fill, with l between 0 and 1. Ls is the lightness of the shadow: half
  // that of the fill, or 0 for a totally dark moon.
  double h = 0, l = 0, s = 0, Ls = 0;
  std::int32_t F = 0;
  COLORREF ombre = 0, fond = 0;
  bool byzance = false;
  Phase(const tformedk_evolution_lune& m, std::int32_t R) {
    // F is the width of the soft edge in pixels, a percentage of the drawn radius: R = 200 with
    // fondu = 10 gives 20. It must come from the same R the caller draws with, or the edge would
    // not follow the zoom.
    F = rnd(double(R) * m.fondu / 100);
    fond = m.brush1.lbColor;
    tcolorref_to_hls(fond, h, l, s);
    Ls = m.option_lune_total_obscure ? 0 : l / 2;
    ombre = Get_HLS_RGB(h, Ls, s);
    byzance = m.option_byzance;
  }
  // The flat colour of a lit point e beyond the shadow's edge.
  COLORREF eclaire(double e) const {
    // This test also protects the divisions below: with F at 0, every e from 0 upwards leaves
    // here. Callers keep e from being negative by asking only for points outside the shadow disc.
    if (e >= F) return fond;
    // Without byzance the lightness climbs from Ls at the shadow to 2 * Ls, which is l, so it
    // meets the flat fill with no step. With l = 0.5, F = 20 and e = 10 it is 0.25 + 0.125 =
    // 0.375. With byzance it falls from 1 at the shadow to 1 - Ls at the far side, 0.875 for the
    // same point.
    const double lambda = byzance ? (1 - Ls) + (F - e) * Ls / F : Ls + e * Ls / F;
    return Get_HLS_RGB(h, lambda, s);
  }
};

// A texel in the shadow (`dessine` false: nothing is drawn).
COLORREF texel_dans_l_ombre(const tformedk_evolution_lune& m, std::uint32_t t, bool& dessine) {
  // A false `dessine` tells the caller to skip the pixel, so whatever was on the surface stays
  // visible there; the colour returned must then be ignored.
  dessine = !m.option_lune_total_obscure;
  double hT = 0, lT = 0, sT = 0;
  tcolorref_to_hls(t, hT, lT, sT);
  if (m.option_lune_colorer) return Get_HLS_RGB(hT, lT / 2, sT);
  // Half the lightness as a grey level: a texel of lightness 0.8 gives 102. Even a white texel
  // stays near mid-grey, which keeps the shadow darker than the lit part.
  const std::int32_t v = rnd(lT / 2 * 255);
  return RGB(v, v, v);
}

// A lit texel; `gdi` for GDI's rule, where the Earth takes the fill hue
// with option_byzance.
COLORREF texel_eclaire(const tformedk_evolution_lune& m, const Phase& p, std::uint32_t t, bool gdi) {
  double hT = 0, lT = 0, sT = 0;
  tcolorref_to_hls(t, hT, lT, sT);
  // option_lune_colorer acts in opposite ways on the two pictures. The Earth keeps its own colours
  // when it is set and turns grey otherwise; the moon takes the hue and saturation of the fill
  // when it is set and keeps its raw texels otherwise.
  if (m.option_terre_scanner) {
    if (gdi && m.option_byzance) return Get_HLS_RGB(p.h, lT, p.s);
    return m.option_lune_colorer ? t : gris(t);
  }
  return m.option_lune_colorer ? Get_HLS_RGB(p.h, lT, p.s) : t;
}

}  // namespace

// ---- creation ----------------------------------------------------------------------------

tformedk_evolution_lune::tformedk_evolution_lune(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t phase_,
                                                 std::int32_t vertical_, std::int32_t fondu_)
    : tformedk(x_, y_, r_, 0, false), phase(phase_), vertical(vertical_), fondu(fondu_) {
  // Yellow is the fill of the disc. Blue serves as the second colour of the abstract pattern,
  // which blends between the two.
  brush1.lbColor = RGB(255, 255, 0);
  couleur_pinceau = RGB(0, 0, 255);
  charger_la_lune();
}

// The bitmaps are left out of the copy on purpose of ownership: each destructor deletes its own,
// so a shared pointer would be freed twice. The moon is loaded again here, while the Earth waits
// until Charger_la_terre is asked for it.
tformedk_evolution_lune::tformedk_evolution_lune(const tformedk_evolution_lune& o)
    : tformedk(o),
      phase(o.phase),
      vertical(o.vertical),
      fondu(o.fondu),
      rotation(o.rotation),
      option_byzance(o.option_byzance),
      option_lune_scanner(o.option_lune_scanner),
      option_terre_scanner(o.option_terre_scanner),
      option_lune_colorer(o.option_lune_colorer),
      option_lune_total_obscure(o.option_lune_total_obscure),
      option_simuler_sa_position(o.option_simuler_sa_position),
      option_abstrait(o.option_abstrait) {
  charger_la_lune();
}

// Fetches the moon from the program's resources. When the resource is missing the handle is not
// set, and the drawing methods that test un_bitmap_lune fall back to flat colours instead of
// texels.
void tformedk_evolution_lune::charger_la_lune() {
  if (HBITMAP h = LoadBitmapA(nullptr, "MOON"); h != nullptr) {
    abitmap_lune = new TBitmap;
    abitmap_lune->SetHandle(h);
    abitmap_lune->SetPixelFormat(pf24bit);
    un_bitmap_lune = abitmap_lune->Handle();
  }
}

// Either bitmap may be absent, since deleting a null pointer does nothing. The texel arrays are
// held by shared pointers, so a drawing that still holds one keeps it alive.
tformedk_evolution_lune::~tformedk_evolution_lune() {
  delete abitmap_lune;
  delete abitmap_terre;
}

// One trailing backslash is removed first, so the folder gives the same path whether or not it
// ends with a separator.
std::string tformedk_evolution_lune::Fichier_de_la_terre() {
  std::string dossier = get_exe_path();
  if (!dossier.empty() && dossier.back() == '\\') dossier.pop_back();
  return dossier + "\\bin\\big_bmp\\terre.bmp";
}

// Loads the Earth picture at the first request and answers whether it is available. Nothing is
// remembered about a failure, so a missing or damaged file is tried again at the next call; a
// missing file is passed over silently, a damaged one is reported.
bool tformedk_evolution_lune::Charger_la_terre() {
  std::lock_guard<std::mutex> garde(verrou_des_images);
  // The handle is the mark of a finished load, which is why it is assigned last, after the pixel
  // format has been set. The test sits under the lock so that two threads cannot both load the
  // picture.
  if (un_bitmap_terre != nullptr) return true;
  const std::string fichier = Fichier_de_la_terre();
  if (!file_existe(fichier)) return false;
  auto* b = new TBitmap;
  try {
    b->LoadFromFile(fichier);
    // An empty picture is sent down the same path as an unreadable one: it is reported, deleted,
    // and never becomes the Earth.
    if (b->Width() <= 0 || b->Height() <= 0) throw std::runtime_error("vide");
    b->SetPixelFormat(pf24bit);
    abitmap_terre = b;
    un_bitmap_terre = b->Handle();
  } catch (const std::exception&) {
    // The moon keeps no Earth picture; the drawing goes on, and the user
    // learns that the program's own picture is damaged.
    Signaler_l_echec("Lecture de l'image de la Terre « " + fichier + " »");
    delete b;
    return false;
  }
  return true;
}

// Returns the texels of the picture chosen by option_terre_scanner, or null when that bitmap is
// not available. The array is built once per picture and kept, so later drawings pay only for the
// lock.
std::shared_ptr<const tformedk_evolution_lune::Texels> tformedk_evolution_lune::Image_attachee() {
  // This call must come before the lock below: Charger_la_terre takes the same mutex, and a
  // std::mutex cannot be locked twice by one thread.
  if (option_terre_scanner && !Charger_la_terre()) return nullptr;
  std::lock_guard<std::mutex> garde(verrou_des_images);
  std::shared_ptr<const Texels>& t = option_terre_scanner ? texels_terre_ : texels_lune_;
  TBitmap* b = option_terre_scanner ? abitmap_terre : abitmap_lune;
  if (b == nullptr) return nullptr;
  // The array is stored once complete and not altered afterwards, so callers can read it after the
  // lock is released.
  if (!t) t = lire_les_texels(b);
  return t;
}

// ---- GDI ---------------------------------------------------------------------------------

void tformedk_evolution_lune::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip, r);
  // Both branches get the centre, radius and clip worked out by the view, so they work in device
  // pixels and need no scale.
  if (option_abstrait) {
    paint_like_an_abstraction(dc, &v.clip, v.cx, v.cy, v.R);
  } else {
    Affiche_phase_lune(dc, v.clip, v.cx, v.cy, v.R, phase, vertical, brush1.lbColor, option_byzance,
                       option_lune_scanner, option_lune_colorer, option_lune_total_obscure);
  }
}

// Tests each pixel of the moon's disc against a second disc of the same radius, the shadow: inside
// it the pixel is dark, outside it is lit. Only the phase, the vertical shift and the scanner flag
// come from the arguments; the colour and the other options are read from the object, so passing
// different values for them changes nothing.
void tformedk_evolution_lune::Affiche_phase_lune(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                                 std::int32_t phase_, std::int32_t vertical_, std::uint32_t,
                                                 bool, bool scanner, bool, bool) {
  // A moon of less than a pixel has nothing to draw (the texels divide by
  // its radius).
  if (R <= 0) return;
  // The moon bitmap decides whether texels are used, even when the Earth is the picture shown. If
  // the chosen picture then turns out to be unavailable, `blanc` stands in so that the reference
  // below still has an object to refer to.
  const bool image = scanner && un_bitmap_lune != nullptr;
  std::shared_ptr<const Texels> t = image ? Image_attachee() : nullptr;
  const Texels blanc;
  const Texels& texels = t ? *t : blanc;
  // One half-side serves both axes, so a picture that is not square is used only over a square
  // starting at its first texel, and is not stretched.
  const std::int64_t half = std::min(texels.W, texels.H) / 2;
  const Phase p(*this, R);
  // The shadow's centre slides sideways with the phase. Phase 0 gives cos 90° = 0, so the shadow
  // covers the whole moon; 60 gives 0.5 and a shift of R; 180 gives 1 and a shift of 2 * R, where
  // the discs only touch and the moon is full.
  const std::int64_t sx = cx + rnd(cos_degres((180.0 - phase_) / 2) * 2 * R);
  // A positive vertical moves the shadow towards larger y: 60 gives cos 120° = -0.5, hence cy + R.
  // Zero leaves it level with the moon.
  const std::int64_t sy = cy - rnd(cos_degres((vertical_ + 180.0) / 2) * 2 * R);
  const std::int64_t rr = std::int64_t(R) * R;
  const std::int64_t xa = std::max<std::int64_t>(clip.left, std::int64_t(cx) - R), xb = std::min<std::int64_t>(clip.right, std::int64_t(cx) + R);
  const std::int64_t ya = std::max<std::int64_t>(clip.top, std::int64_t(cy) - R), yb = std::min<std::int64_t>(clip.bottom, std::int64_t(cy) + R);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) > rr) continue;
      const std::int64_t q = (px - sx) * (px - sx) + (py - sy) * (py - sy);
      COLORREF c = 0;
      if (image) {
        // The subtraction runs from the centre to the pixel, so the picture is turned by half a
        // turn. With half = 100 and R = 50, the left edge cx - 50 reads column 200 and the right
        // edge cx + 50 reads column 0.
        const std::uint32_t T = texels.at((cx - px) * half / R + half, (cy - py) * half / R + half);
        if (q < rr) {
          bool dessine = true;
          c = texel_dans_l_ombre(*this, T, dessine);
          if (!dessine) continue;
        } else {
          c = texel_eclaire(*this, p, T, true);
        }
      } else {
        // A point exactly on the shadow's rim counts as lit, with a distance of 0. The strict test
        // is what keeps the argument of `eclaire` from going below zero.
        c = q < rr ? p.ombre : p.eclaire(std::sqrt(double(q)) - R);
      }
      SetPixelV(dc, std::int32_t(px), std::int32_t(py), c);
    }
}

// Colours a ring inside the disc whose width varies with the pixel's place, blending the fill and
// the pen colour.
void tformedk_evolution_lune::paint_like_an_abstraction(HDC dc, TRect* clip, std::int32_t cx, std::int32_t cy,
                                                        std::int32_t R) {
  if (clip == nullptr || R <= 0) return;
  const std::int64_t rr = std::int64_t(R) * R;
  const std::int64_t xa = std::max<std::int64_t>(clip->left, std::int64_t(cx) - R), xb = std::min<std::int64_t>(clip->right, std::int64_t(cx) + R);
  const std::int64_t ya = std::max<std::int64_t>(clip->top, std::int64_t(cy) - R), yb = std::min<std::int64_t>(clip->bottom, std::int64_t(cy) + R);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      const std::int64_t d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
      if (d2 >= rr) continue;
      const double d = std::sqrt(double(d2));
      // The threshold grows with the distance from the device's origin, not from the moon's
      // centre, so the pattern changes when the moon is moved. At (300, 400) with phase 10 it is
      // 500 * 10 / 100 = 50, and the pixel is coloured if it lies less than 50 pixels from the
      // rim. Phase 0 draws nothing.
      const double v = std::sqrt(double(px * px + py * py)) * std::abs(phase) / 100;
      if (R - d < v)
        SetPixelV(dc, std::int32_t(px), std::int32_t(py),
                  IN_Between_longint_RGB(brush1.lbColor, couleur_pinceau, R - d - v, R));
    }
}

// ---- GDI+ --------------------------------------------------------------------------------

void tformedk_evolution_lune::rozo(void*, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  // The order of the tests is a priority: the abstract pattern wins over the simulation, and both
  // win over the phase picture.
  if (option_abstrait) {
    Rozo_like_an_abstraction(dc, g, scale, clip);
    return;
  }
  if (option_simuler_sa_position) {
    Rozo_like_a_simulation(dc, g, scale);
    return;
  }
  const bool image = option_lune_scanner && un_bitmap_lune != nullptr;
  std::shared_ptr<const Texels> t = image ? Image_attachee() : nullptr;
  const Texels blanc;
  const Texels& texels = t ? *t : blanc;
  // Unlike the GDI path, each axis has its own half, so the full width and height of the picture
  // take part.
  const std::int64_t Wt = texels.W, Ht = texels.H, halfW = Wt / 2, halfH = Ht / 2;
  const std::int64_t left = rnd(rect.left / scale), top = rnd(rect.top / scale);
  const std::int64_t bw = rnd(rect.right / scale) - left, bh = rnd(rect.bottom / scale) - top;
  const std::int64_t l = bw / 2, l2 = bh / 2;
  // The radius divides below, so it must not be zero, and the upper bounds keep the conversions to
  // 32 bits within range.
  if (l <= 0 || bw > 2000000000 || bh > 2000000000) return;
  const Phase p(*this, std::int32_t(l));
  // Same shadow rule as for GDI, but counted from the image's own corner, where the moon's centre
  // is (l, l2). With l = 100 and phase 60 the shadow's centre is at column 200.
  const std::int64_t sx = rnd(cos_degres((180.0 - phase) / 2) * 2 * l) + l;
  const std::int64_t sy = l2 - rnd(cos_degres((vertical + 180.0) / 2) * 2 * l);
  Timage_argb bitmap(double(left), double(top), std::int32_t(bw), std::int32_t(bh), clip, scale);
  for (std::int64_t i = bitmap.i0; i < bitmap.i1; ++i) {
    // Half the height of the disc at this column, so only rows inside the circle are visited. For
    // l = 100 and i = 160 the cosine is 0.6, the sine 0.8, and k = 80: rows 20 to 180. The clamp
    // keeps the arc cosine within its domain.
    const std::int64_t k = rnd(std::sin(Get_arc_cosinus(std::clamp(double(i - l) / l, -1.0, 1.0))) * l);
    for (std::int64_t j = std::max<std::int64_t>(l - k, bitmap.j0); j <= l + k && j < bitmap.j1; ++j) {
      const std::int32_t D = idistance(std::int32_t(i), std::int32_t(j), std::int32_t(sx), std::int32_t(sy));
      COLORREF c = 0;
      if (image) {
        std::int64_t tx = rnd(double(halfW) * (l - i) / l + halfW);
        const std::int64_t ty = rnd(double(halfH) * (l2 - j) / l + halfH);
        // 90 is the neutral orientation. Other values shift the columns and wrap round: for a
        // width of 400 and a rotation of 45 the shift is 200, so column 300 reads 500 % 400 = 100.
        // The width test avoids a remainder by zero when no picture could be read.
        if (rotation != 90 && Wt > 0) tx = rnd(double(rotation) / 90 * Wt + tx) % Wt;
        const std::uint32_t T = texels.at(tx, ty);
        if (D < l) {
          bool dessine = true;
          c = texel_dans_l_ombre(*this, T, dessine);
          if (!dessine) continue;
        } else {
          c = texel_eclaire(*this, p, T, false);
        }
      } else {
        c = D < l ? p.ombre : p.eclaire(double(D - l));
      }
      bitmap.poser(std::int32_t(i), std::int32_t(j), transparent, c);
    }
  }
  bitmap.dessiner(g);
}

// The counterpart of paint_like_an_abstraction, composed in an image first. The threshold is
// measured from that image's corner and not from the device's origin, so moving the moon does not
// alter the pattern here.
void tformedk_evolution_lune::Rozo_like_an_abstraction(HDC, Gdiplus::Graphics* g, float scale, TRect* clip) {
  const std::int64_t left = rnd(rect.left / scale), top = rnd(rect.top / scale);
  const std::int64_t w = rnd(rect.right / scale) - left, h = rnd(rect.bottom / scale) - top;
  const std::int64_t hw = w / 2, hh = h / 2, gg = hw;
  if (hw <= 0 || w > 2000000000 || h > 2000000000) return;
  Timage_argb bitmap(double(left), double(top), std::int32_t(w), std::int32_t(h), clip, scale);
  for (std::int64_t c = bitmap.i0; c < bitmap.i1; ++c) {
    const std::int64_t k =
        rnd(std::sin(Get_arc_cosinus(std::clamp(double(c - hw) / hw, -1.0, 1.0))) * std::max(hw, hh));
    for (std::int64_t row = std::max<std::int64_t>(hw - k, bitmap.j0); row <= hw + k && row < bitmap.j1; ++row) {
      const double o = distance(double(c), double(row), double(hw), double(hh));
      // The column bounds above use the larger half-side and may reach past the circle; this test
      // cuts the pattern back to the disc.
      if (o >= gg) continue;
      const double v = std::sqrt(double(c * c + row * row)) * std::abs(phase) / 100;
      if (gg - o < v)
        bitmap.poser(std::int32_t(c), std::int32_t(row), transparent,
                     IN_Between_longint_RGB(brush1.lbColor, couleur_pinceau, gg - o - v, double(gg)));
    }
  }
  bitmap.dessiner(g);
}

// ---- own renderer -------------------------------------------------------------------------

void tformedk_evolution_lune::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    std::shared_ptr<const Texels> t = Image_attachee();
    if (!t || t->W <= 0 || t->H <= 0) return;
    const Texels& T = *t;
    double h = 0, l = 0, s = 0;
    // The hue and saturation of the fill are the same for the whole drawing, so they are worked
    // out once here; `couleur` then takes only the lightness from each texel.
    if (option_byzance) tcolorref_to_hls(brush1.lbColor, h, l, s);
    const double stepX = 2.0 * r / T.W, stepY = 2.0 * r / T.H;
    const std::int64_t g = rnd(r / scale);
    auto couleur = [&](std::uint32_t c) -> COLORREF {
      if (option_byzance) {
        double hT = 0, lT = 0, sT = 0;
        tcolorref_to_hls(c, hT, lT, sT);
        return Get_HLS_RGB(h, lT, s);
      }
      return option_lune_colorer ? c : gris(c);
    };
    auto decale = [&](std::int64_t tx, std::int64_t ty, std::int64_t& ux, std::int64_t& uy) {
      ux = tx, uy = ty;
      // 90 means no shift and 0 would divide by zero. Otherwise both axes move by size * 90 /
      // rotation and wrap: for a width of 400 and a rotation of 120 the shift is 300, so column
      // 200 reads column 100. This ratio is the inverse of the one in rozo.
      if (rotation != 90 && rotation != 0) {
        ux = (tx + (std::int64_t(T.W) * 90) / rotation) % T.W;
        uy = (ty + (std::int64_t(T.H) * 90) / rotation) % T.H;
      }
    };
    const TPoint o = origine_pixel;
    const Tfenetre_zorid f(*target, clip);
    // When the moon covers more pixels than the picture has texels, walking the pixels leaves no
    // holes; otherwise walking the texels is the shorter loop. For a 400 by 400 picture and r =
    // 1000, scale 2 gives g = 500 and the pixel walk, scale 10 gives g = 100 and the texel walk.
    // Neither tests for a disc: the whole rectangle is drawn.
    if (2 * g > T.W || 2 * g > T.H) {
      const std::int64_t left = rnd((x - double(r)) / scale - o.x), right = rnd((x + double(r)) / scale - o.x);
      const std::int64_t top = rnd((y - double(r)) / scale - o.y), bottom = rnd((y + double(r)) / scale - o.y);
      const std::int64_t w = right - left, hh = bottom - top;
      if (w <= 0 || hh <= 0) return;
      // The window's x1 and y1 are exclusive while this loop includes its last index, hence the -
      // 1.
      const std::int64_t xa = std::max<std::int64_t>({0, left, f.x0}), xb = std::min<std::int64_t>({right, f.x1 - 1});
      const std::int64_t ya = std::max<std::int64_t>({0, top, f.y0}), yb = std::min<std::int64_t>({bottom, f.y1 - 1});
      for (std::int64_t Y = ya; Y <= yb; ++Y)
        for (std::int64_t X = xa; X <= xb; ++X) {
          std::int64_t ux = 0, uy = 0;
          decale((X - left) * T.W / w, (Y - top) * T.H / hh, ux, uy);
          zorid_plot(*target, std::int32_t(X), std::int32_t(Y), couleur(T.at(ux, uy)), transparent);
        }
    } else {
      for (std::int64_t tx = 0; tx < T.W; ++tx)
        for (std::int64_t ty = 0; ty < T.H; ++ty) {
          // Each texel is placed in the plan and then converted to a pixel. Several texels may
          // fall on the same pixel, which is then plotted more than once.
          const std::int64_t X = rnd((tx * stepX + x - r) / scale - o.x), Y = rnd((ty * stepY + y - r) / scale - o.y);
          if (X < f.x0 || X >= f.x1 || Y < f.y0 || Y >= f.y1) continue;
          std::int64_t ux = 0, uy = 0;
          decale(tx, ty, ux, uy);
          zorid_plot(*target, std::int32_t(X), std::int32_t(Y), couleur(T.at(ux, uy)), transparent);
        }
    }
  } catch (...) {
    // The pixels written so far stay.
    Signaler_l_echec("Dessin de la lune « " + std::string(name) + " »");
  }
}

// ---- property tree and records ----------------------------------------------------------

void tformedk_evolution_lune::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool, std::int32_t,
                                        bool expand, std::int32_t index) {
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  // With another kind of tree nothing is added at all, not even the entries of the base class.
  if (tree == nullptr) return;
  auto ajouter = [&](const std::string& t) { tree->AddChildObject(parent, t, this); };
  const double rr = double(r);
  ajouter("Rayon de cette lune =  " + Quel_est_cette_distance(rr, true, 4));
  ajouter("Volume de cette lune =  " +
          Convertir_cette_string_en_string_num_separer_par_des_points(Quel_est_ce_volume(4.0 / 3.0 * std::numbers::pi * rr * rr * rr, true, 2)));
  ajouter("Phase de la lune = " + std::to_string(phase) + " °");
  ajouter("Déplacement vertical = " + std::to_string(vertical));
  ajouter("Fondu = " + std::to_string(fondu) + " %");
  const std::pair<bool, const char*> options[] = {{option_byzance, "Byzance"},
                                                  {option_lune_scanner, "Scannée"},
                                                  {option_terre_scanner, "Terre"},
                                                  {option_lune_colorer, "Coloriée"},
                                                  {option_lune_total_obscure, "Obscure"},
                                                  {option_simuler_sa_position, "Une simulation de sa position"},
                                                  {option_abstrait, "Abstrait"}};
  // Only the options that are set get an entry, so an absent line means the option is off.
  for (const auto& [oui, texte] : options)
    if (oui) ajouter(texte);
  if (expand) tree->Expand(parent);
  tformedk::Tree_enum(dc, arbre, parent, true, 0, expand, index);
}

// Each value goes out with its own number, and flags go out as 0 or 1. close_dkato ends the
// record, so a new field must be written before it.
void tformedk_evolution_lune::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_name(s);
  Export_ato_data(s, phase, 352);
  Export_ato_data(s, vertical, 353);
  Export_ato_data(s, fondu, 354);
  Export_ato_data(s, rotation, 1150);
  Export_ato_data(s, option_byzance ? 1 : 0, 355);
  Export_ato_data(s, option_lune_scanner ? 1 : 0, 356);
  Export_ato_data(s, option_lune_colorer ? 1 : 0, 357);
  Export_ato_data(s, option_lune_total_obscure ? 1 : 0, 358);
  Export_ato_data(s, option_simuler_sa_position ? 1 : 0, 616);
  Export_ato_data(s, option_abstrait ? 1 : 0, 768);
  Export_ato_data(s, option_terre_scanner ? 1 : 0, 1151);
  close_dkato(s);
}

// The binary record has its own numbering, separate from the text record's: the rotation is 2510
// here and 1150 there. A new field needs a number in each.
void tformedk_evolution_lune::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2501, phase);
  out->Export_ato_binaire_integer(2502, vertical);
  out->Export_ato_binaire_integer(2503, fondu);
  out->Export_ato_binaire_bool(2504, option_byzance);
  out->Export_ato_binaire_bool(2505, option_lune_scanner);
  out->Export_ato_binaire_bool(2506, option_lune_colorer);
  out->Export_ato_binaire_bool(2507, option_lune_total_obscure);
  out->Export_ato_binaire_bool(2508, option_simuler_sa_position);
  out->Export_ato_binaire_bool(2509, option_abstrait);
  out->Export_ato_binaire_integer(2510, rotation);
  out->Export_ato_binaire_bool(2511, option_terre_scanner);
}

void tformedk_evolution_lune::Out_Xml_digit_param(TStream* s) {
  tformedk::Out_Xml_digit_param(s);
  Out_Xml_data(s, "phase", phase);
  Out_Xml_data(s, "vertical", vertical);
  Out_Xml_data(s, "fondu", fondu);
  Out_Xml_data(s, "option_byzance", option_byzance);
  Out_Xml_data(s, "option_lune_scanner", option_lune_scanner);
  Out_Xml_data(s, "option_lune_colorer", option_lune_colorer);
  Out_Xml_data(s, "option_lune_total_obscure", option_lune_total_obscure);
}
