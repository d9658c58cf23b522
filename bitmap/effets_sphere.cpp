// Spherise and sphere deformation of the bitmap shape: one per-pixel rule
// for the main thread and the column bands.
#include <cmath>    // sin, cos, sqrt, isfinite
#include <limits>   // numeric_limits
#include <memory>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/effets_bitmap.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "foundation/my_math.h"          // Get_arc_cosinus, Get_arc_sinus
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/utile.h"            // angle_radian
#include "foundation/wutil.h"            // wutil::GetTickCount
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "model/deformations.h"          // sphere
#include "model/tforme_color.h"          // couleur_pinceau_courante
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"             // Sleep       // TBitmap
#include "model/guides_services.h"             // rafraichir_la_fenetre_principale
#include "foundation/trec_pref.h"             // "Utilisation monocoeur"
#include "framework/status_line.h"       // Show_time_during_of_operation

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;

// Rounded to the nearest integer, halves to even; a value no image can
// reach (NaN, infinite, huge) answers a point outside every image.
std::int32_t arrondi_ou_minimum(double v) {
  // The range is tested before the cast because converting an out of range double to int32 is
  // undefined. The limit of 1e9 also leaves room to add an image centre afterwards without
  // overflow. Callers compare with the minimum to recognise the rejected value.
  if (!std::isfinite(v) || v > 1e9 || v < -1e9) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(pas_round(v));
}

// a / d, 0 for a zero divisor: an image one or two pixels wide has no angle
// to spread over its columns.
double quotient(double a, double d) { return d == 0 ? 0.0 : a / d; }

}  // namespace

// ---- spherise -----------------------------------------------------------------------------

bool Point_spherise(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                    std::int32_t& sx, std::int32_t& sy) {
  // The centre is a whole pixel: widths 100 and 101 both give cx = 50, so with 100 columns the
  // offsets run from -50 to 49.
  const std::int32_t cx = w / 2, cy = h / 2;
  const double ex = x - cx, ey = y - cy;
  double dist;
  if (kind <= 1) {
    // Kinds 0 and 1 measure in single precision.
    const float fx = float(ex), fy = float(ey);
    // Single precision can push a product lying close to a half to the other side when it is
    // rounded, so the two branches are not interchangeable pixel for pixel.
    dist = double(std::sqrt(fx * fx + fy * fy));
  } else {
    dist = std::sqrt(ex * ex + ey * ey);
  }
  // a and b are a cosine and a sine, within -1..1, so the point found lies at most dist away from
  // the centre along each axis.
  double a = 0, b = 0;
  switch (kind) {
    case 0:
      // The divisor is half the image less one, so the angle passes a full turn over the width.
      // With w = 100 it is 49: column 49 gives pi and column 98 gives 2 pi.
      a = std::cos(quotient(x, w / 2 - 1) * std::numbers::pi);
      b = -std::sin(quotient(y, h / 2 - 1) * std::numbers::pi);
      break;
    case 1:
      // Here the angle covers half a turn from the first to the last column. With w = 101, column
      // 0 gives a = 1, column 50 gives 0 and column 100 gives -1.
      a = std::cos(quotient(x, w - 1) * std::numbers::pi);
      b = -std::sin(quotient(y, h - 1) * std::numbers::pi);
      break;
    case 2:
      // The angle is measured from the centre, where a = 1 and b = 0, and reaches about a quarter
      // turn at the borders. For w = h = 101 and the point (75, 50), dist is 25 and the angle pi /
      // 4, so a * dist = 17.68 rounds to 18 and the result is (68, 50).
      a = std::cos(quotient(x - cx, w - 1) * std::numbers::pi);
      b = -std::sin(quotient(y - cy, h - 1) * std::numbers::pi);
      break;
    case 3:
      // Cosine is even and sine is odd, so turning both differences round gives the same factors
      // as kind 2.
      a = std::cos(quotient(cx - x, w - 1) * std::numbers::pi);
      b = std::sin(quotient(cy - y, h - 1) * std::numbers::pi);
      break;
    case 4:
      // Adding pi changes the sign of both functions: a becomes the opposite of its kind 2 value
      // while b equals it, so the result is mirrored left to right about cx.
      a = std::cos(quotient(x - cx, w - 1) * std::numbers::pi + std::numbers::pi);
      b = std::sin(quotient(y - cy, h - 1) * std::numbers::pi + std::numbers::pi);
      break;
    default:
      // An unknown kind leaves sx and sy untouched; callers may read them only after a true
      // answer.
      return false;
  }
  // The reserved minimum has to be caught before the centre is added, since afterwards it would
  // look like an ordinary coordinate.
  const std::int32_t px = arrondi_ou_minimum(a * dist), py = arrondi_ou_minimum(b * dist);
  if (px == std::numeric_limits<std::int32_t>::min() || py == std::numeric_limits<std::int32_t>::min()) return false;
  sx = cx + px;
  sy = cy + py;
  return true;
}

namespace {

// Forward kind 0: the pixels of source column x written where they land,
// kept only in the destination columns first..last.
void projeter_la_colonne(const TFastBitmap2& source, TFastBitmap2& destination, std::int32_t x, std::int32_t first,
                         std::int32_t last) {
  std::int32_t sx = 0, sy = 0;
  // Several source pixels may land on one point, and then the last one written stays, which makes
  // the order of rows and columns part of the result. Points that nothing lands on keep the colour
  // the destination already had.
  for (std::int32_t y = 0; y < source.H; ++y)
    if (Point_spherise(0, x, y, source.W, source.H, sx, sy) && sx >= first && sx <= last)
      destination.SetPixel(sx, sy, source.GetPixel_in_limite(x, y));
}

}  // namespace

// Kind 0 pushes source pixels to their destination, the other kinds pull a source pixel for each
// destination pixel. Both bounds are included, and the two images must be distinct because reads
// and writes fall on different places.
void Spheriser_les_colonnes(std::uint8_t kind, const TFastBitmap2& source, TFastBitmap2& destination,
                            std::int32_t first, std::int32_t last) {
  const std::int32_t w = source.W, h = source.H;
  if (source.Scan0 == nullptr || destination.Scan0 == nullptr) return;
  std::int32_t sx = 0, sy = 0;
  if (kind == 0) {
    // Forward: every band walks the whole source in the inline order and
    // keeps the points that land in its own columns, so a point hit twice
    // ends with the same pixel whatever the band count.
    for (std::int32_t x = 0; x < w; ++x) projeter_la_colonne(source, destination, x, first, last);
    return;
  }
  // Each destination pixel of the band is written once, so these kinds leave no holes and the
  // bands do not depend on each other. A point without a source becomes white.
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < h; ++y)
      destination.SetPixel(x, y, Point_spherise(kind, x, y, w, h, sx, sy) ? source.GetPixel(sx, sy) : kBlanc);
}

TSpheriser::TSpheriser(std::int32_t i, std::int32_t first, std::int32_t last, std::uint8_t kind)
    : TThread_appliquer_a_une_image(i, first, last), un_switch_case_effet(kind) {}

void TSpheriser::Execute() {
  // The mask keeps the slot number in 0..31; an index of 32 would share slot 0.
  ProgressSlot& slot = table_de_progression[index & 31];
  // Both ends belong to the band, so a band of 100 columns has a total of 99. Both paths below
  // finish with fait equal to this total.
  slot.total = finissement - commencement;
  if (un_switch_case_effet == 0) {
    // The forward kind walks the whole source once for its band (in the
    // inline order, see Spheriser_les_colonnes): its progress is the part
    // of the source walked, told every 100 columns as the other kinds do.
    const std::int32_t w = image_travail_2.Scan0 && image_travail_1.Scan0 ? image_travail_2.W : 0;
    for (std::int32_t x = 0; x < w; ++x) {
      // x walks the source here, not the band; commencement and finissement merely filter where
      // the points land.
      projeter_la_colonne(image_travail_2, image_travail_1, x, commencement, finissement);
      if (x % 100 == 99 || x == w - 1) {
        // The product is formed in 64 bits so that wide images cannot overflow it. With w = 250
        // and a total of 99, column 99 reports 100 * 99 / 250 = 39, and the last column reports
        // 99.
        slot.fait = std::int32_t(std::int64_t(x + 1) * slot.total / w);
        Sleep(1);
      }
    }
    Sleep(1);
    return;
  }
  for (std::int32_t x = commencement; x <= finissement; x += 100) {
    // The last piece is cut at the end of the band: 0..249 is handled as 0..99, 100..199 and
    // 200..249.
    const std::int32_t fin = std::min(finissement, x + 99);
    Spheriser_les_colonnes(un_switch_case_effet, image_travail_2, image_travail_1, x, fin);
    slot.fait = fin - commencement;
    Sleep(1);
  }
  Sleep(1);
}

namespace {

std::unique_ptr<TBitmap> bitmap_blanc(std::int32_t w, std::int32_t h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  // The white fill shows in the result of the forward kind, which does not necessarily reach every
  // pixel.
  f.RectangleFilling(kBlanc);
  return b;
}

bool un_seul_coeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

}  // namespace

// The result is built in a second bitmap and assigned at the end, because the rule reads pixels
// far from the one being written. An image without pixels is left as it is.
void Tforme_TBitMap::Spheriser_la_selection(HWND, std::uint8_t kind) {
  TFastBitmap2 source;
  source.Copy(BitMap.get());
  const std::int32_t w = source.Scan0 ? source.W : 0, h = source.Scan0 ? source.H : 0;
  if (w <= 0 || h <= 0) return;
  auto destination = bitmap_blanc(w, h);
  nombre_de_coeur = Get_Cpu_Count();
  // The bands are used when there are several cores, fewer cores than columns, and no single core
  // preference. With 8 cores, an image 8 pixels wide takes the serial path.
  if (nombre_de_coeur != 1 && nombre_de_coeur < w && !un_seul_coeur()) {
    image_travail_2 = source;
    image_travail_1.Copy(destination.get());
    // The workers read image_travail_2 and write image_travail_1. Both are dropped right after
    // this call and the destination is then assigned, so the bands have to be finished when it
    // returns.
    Dispatcher_les_colonnes(w, nombre_de_coeur, true, Attente::progression, nullptr,
                            [kind](std::int32_t i, std::int32_t a, std::int32_t b) { new TSpheriser(i, a, b, kind); });
    // The destination is freed below: no work image may keep it.
    image_travail_1 = TFastBitmap2{};
    image_travail_2 = TFastBitmap2{};
  } else {
    TFastBitmap2 cible;
    cible.Copy(destination.get());
    // The forward kind too walks its source column by column, and shows
    // its progress as the others do.
    for (std::int32_t x = 0; x < w; ++x) {
      // The test is first true at x = 1, which exists only when w is at least 2, so w - 1 is not
      // zero here.
      if (x % 20 == 1) Affiche_une_ligne_de_progression(x * 100 / (w - 1), false, 0, 0, 0);
      if (kind == 0)
        projeter_la_colonne(source, cible, x, 0, w - 1);
      else
        Spheriser_les_colonnes(kind, source, cible, x, x);
    }
  }
  BitMap->Assign(destination.get());
}

// ---- sphere deformation -----------------------------------------------------------------

TCalcul_sphere::TCalcul_sphere(const Trec_sphere& m, const TRect& cadre, std::int32_t w, std::int32_t h,
                               double centre_x, double centre_y, double rayon, COLORREF pen)
    : mode(m),
      left(cadre.left),
      top(cadre.top),
      wd(std::int64_t(cadre.right) - cadre.left),
      hd(std::int64_t(cadre.bottom) - cadre.top),
      W(w),
      H(h),
      cx(centre_x),
      cy(centre_y),
      r(rayon),
      plume(pen) {
  // A frame without width or height maps no pixel to the document.
  if (wd == 0) wd = 1;
  if (hd == 0) hd = 1;
  // These are pixels per document unit, one factor per axis: an image 400 pixels wide in a frame
  // 200 units wide gives o = 2.
  o = double(W) / double(wd);
  v = double(H) / double(hd);
  // The centre in pixels, rounded once for the whole image. With left = 100, a frame width of 200,
  // cx = 150 and W = 400, it is 50 / 200 * 400 = 100.
  Cx = arrondi_ou_minimum((cx - left) / double(wd) * W);
  Cy = arrondi_ou_minimum((cy - top) / double(hd) * H);
  Rp = r / double(wd) * W;
}

// The pixel is taken to document units, the distance to the centre is tested there, and the chosen
// mode gives the source pixel to read. The modes form one chain, so when several are set the first
// in this order wins. False means that the pixel keeps its colour.
bool TCalcul_sphere::couleur(const TFastBitmap2& source, std::int32_t x, std::int32_t y, COLORREF& sortie) const {
  // wd and hd are 64 bits wide, so the products do not overflow. With wd = 200, W = 400 and left =
  // 100, pixel 250 gives 125 + 100 = 225.
  const std::int64_t N = wd * x / W + left, O = hd * y / H + top;
  const double dn = double(N) - cx, dO = double(O) - cy;
  const double P = std::sqrt(dn * dn + dO * dO);
  // This test also protects the divisions below: a zero radius has no point inside, so r is not
  // zero afterwards, and dn / r and dO / r stay within -1..1 for the arc functions. Written as a
  // negation, it rejects NaN too.
  if (!(std::fabs(r) > P)) return false;
  const double R = dn * (std::numbers::pi / 2) / r, Q = dO * (std::numbers::pi / 2) / r;
  const double gx = (cx - double(left)) * o, gy = (cy - double(top)) * v;  // the centre, pixels
  // With no mode set, the pixel reads its own place.
  std::int32_t sx = x, sy = y;
  if (mode.Spherique) {
    // With o = 1, r = 100 and a point 50 to the right of the centre, sin(pi / 4) * 50 / 2 = 17.68,
    // so the pixel shows what lay about 18 pixels from the centre: the middle is enlarged.
    sx = arrondi_ou_minimum(std::sin(R) * P * o / 2 + gx);
    sy = arrondi_ou_minimum(std::sin(Q) * P * v / 2 + gy);
  } else if (mode.Trou_noir) {
    // One minus the sine is never negative, so columns on both sides of the centre read to its
    // right. With the same numbers, 50 to the right reads 7 pixels away and 50 to the left reads
    // 43.
    sx = arrondi_ou_minimum(gx + o * P / 2 - std::sin(R) * P * o / 2);
    sy = arrondi_ou_minimum(gy + P * o / 2 - std::sin(Q) * P * v / 2);
  } else if (mode.Blobisation) {
    // A sine shifted by pi / 2 is a cosine, which ignores the sign, so points 50 to the left and
    // 50 to the right both read about 7 pixels right of the centre.
    sx = arrondi_ou_minimum(gx + o * P / 2 - std::sin(R + std::numbers::pi / 2) * P * o / 2);
    sy = arrondi_ou_minimum(gy + P * o / 2 - std::sin(Q + std::numbers::pi / 2) * P * v / 2);
  } else if (mode.agrandissement) {
    // The cosine undoes the arc cosine, as the sine does the arc sine, which leaves half of dn and
    // dO: the content appears twice as large.
    sx = arrondi_ou_minimum(std::cos(Get_arc_cosinus(dn / r)) * r / double(wd) * W / 2 + gx);
    sy = arrondi_ou_minimum(std::sin(Get_arc_sinus(dO / r)) * r / double(hd) * H / 2 + gy);
  } else if (mode.Dupliciter) {
    // The cosine gives the same value on both sides of the centre, so the halves repeat each
    // other. It goes from half a radius at the centre, through 0 at r / 2, to minus half a radius
    // at the rim.
    sx = arrondi_ou_minimum(std::cos(dn / r * std::numbers::pi) * (r / double(wd) * W / 2) + gx);
    sy = arrondi_ou_minimum(std::cos(dO / r * std::numbers::pi) * (r / double(hd) * H / 2) + gy);
  } else if (mode.Insertion) {
    sx = arrondi_ou_minimum(r / double(wd) * W / 2 * (Get_arc_cosinus(dn / r) / std::numbers::pi) + gx);
    sy = arrondi_ou_minimum(r / double(hd) * H / 2 * (Get_arc_cosinus(dO / r) / std::numbers::pi) + gy);
  } else if (mode.Deformation) {
    const double a = angle_radian(std::int32_t(pas_round(cx)), std::int32_t(pas_round(cy)), std::int32_t(N),
                                  std::int32_t(O));
    // The shift is zero at the centre, where P = 0, and fades to zero at the rim, where the cosine
    // does, so the disc joins the surrounding image without a step.
    const double m = std::cos(P * (std::numbers::pi / 2) / r) * P * W / double(wd);
    sx = arrondi_ou_minimum(x - std::cos(a) * m);
    sy = arrondi_ou_minimum(y - std::sin(a) * m);
  } else if (mode.Augmenter) {
    sx = arrondi_ou_minimum(Get_arc_cosinus((cx - N) / r) / std::numbers::pi * Rp) + Cx;
    sy = arrondi_ou_minimum(Rp * (Get_arc_cosinus((cy - O) / r) / std::numbers::pi)) + Cy;
  } else if (mode.Masquer) {
    // No source pixel is needed, so the method leaves before the sampling and smoothing below.
    sortie = plume;
    return true;
  } else if (mode.multilication) {
    // At the centre (P = 0) the factor has no limit, but N - cx and O - cy
    // are 0 there, so any factor gives the same point.
    const double g = P == 0 ? 0.0 : std::cos(r * std::numbers::pi / P / 4);
    // The factor swings faster towards the centre, which repeats the picture: at P = r / 2 it is
    // cos(pi / 2) = 0 and reads the centre, at P = r / 4 it is -1 and reads the opposite point.
    sx = arrondi_ou_minimum(g * dn * o + o * cx);
    sy = arrondi_ou_minimum(g * dO * v + v * cy);
  }
  if (!mode.antialiasing) {
    sortie = source.GetPixel(sx, sy);
    return true;
  }
  // Smoothing averages the source pixel with its four direct neighbours, all with the same weight.
  static const std::int32_t pas[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  std::int32_t s[3] = {0, 0, 0};
  for (const auto& p : pas) {
    // Points outside read as white (GetPixel), also for a far-off sx.
    const bool loin = sx == std::numeric_limits<std::int32_t>::min() || sy == std::numeric_limits<std::int32_t>::min();
    // Adding -1 to the smallest int32 would overflow, so the far-off case is settled before any
    // neighbour is formed.
    const COLORREF c = loin ? kBlanc : source.GetPixel(sx + p[0], sy + p[1]);
    s[0] += c & 0xFF;
    s[1] += (c >> 8) & 0xFF;
    s[2] += (c >> 16) & 0xFF;
  }
  sortie = COLORREF(s[0] / 5) | (COLORREF(s[1] / 5) << 8) | (COLORREF(s[2] / 5) << 16);
  return true;
}

namespace {

// Pixels for which couleur answers false are not written, so the destination must already hold the
// picture, and source must be a separate copy of it.
void deformer_les_colonnes(const TCalcul_sphere& calcul, const TFastBitmap2& source, TFastBitmap2& destination,
                           std::int32_t first, std::int32_t last) {
  COLORREF c = 0;
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < calcul.H; ++y)
      if (calcul.couleur(source, x, y, c)) destination.SetPixel(x, y, c);
}

// The image size comes from image_travail_2, which therefore has to be set before this call. The
// mode and pen colour are the current global ones.
TCalcul_sphere calcul_de(sphere* def, std::int32_t wd, std::int32_t hd, const TRect& rect) {
  return TCalcul_sphere(ppr.Rec_sphere, TRect{rect.left, rect.top, rect.left + wd, rect.top + hd}, image_travail_2.W,
                        image_travail_2.H, def->xx(), def->yy(), def->valeur, couleur_pinceau_courante);
}

}  // namespace

Thread_Spherisation::Thread_Spherisation(std::int32_t i, std::int32_t first, std::int32_t last, sphere* une_def,
                                         std::int32_t une_largeur, std::int32_t une_hauteur, const TRect& un_rect)
    : TThread_appliquer_a_une_image(i, first, last),
      def(une_def),
      la_largeur(une_largeur),
      la_hauteur(une_hauteur),
      rect(un_rect) {}

void Thread_Spherisation::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  // Each worker builds its own calculator from the same inputs, so the bands meet without a seam.
  // Here image_travail_1 is the source and image_travail_2 the destination, the reverse of
  // TSpheriser.
  const TCalcul_sphere calcul = calcul_de(def, la_largeur, la_hauteur, rect);
  for (std::int32_t x = commencement; x <= finissement; x += 100) {
    const std::int32_t fin = std::min(finissement, x + 99);
    deformer_les_colonnes(calcul, image_travail_1, image_travail_2, x, fin);
    slot.fait = fin - commencement;
    Sleep(1);
  }
  Sleep(1);
}

void Tforme_TBitMap::set_deformation(Tdeform* deformation) {
  // The exact type is compared, so a class derived from sphere is refused too. The null test has
  // to come first, because typeid on a null dereference throws.
  if (deformation == nullptr || typeid(*deformation) != typeid(sphere)) return;
  auto* def = static_cast<sphere*>(deformation);
  Curseur_d_attente attente;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  nombre_de_coeur = Get_Cpu_Count();
  const std::int32_t coeurs = nombre_de_coeur;
  TFastBitmap2 copie;
  // copie supplies the old pixels while the results go to image_travail_2. Reading from the image
  // being written would feed already moved pixels into later columns.
  copie.Init(BitMap.get());
  image_travail_1 = copie;
  image_travail_2.Copy(BitMap.get());
  if (copie.Scan0 != nullptr && image_travail_2.Scan0 != nullptr) {
    const std::int32_t w = image_travail_2.W;
    const std::int32_t wd = rect.right - rect.left, hd = rect.bottom - rect.top;
    if (coeurs == 1 || coeurs >= w || un_seul_coeur()) {
      const TCalcul_sphere calcul = calcul_de(def, wd, hd, rect);
      for (std::int32_t x = 0; x < w; ++x) {
        if (x % 100 == 0) Affiche_une_ligne_de_progression(x * 100 / w, false, 0, 0, 0);
        deformer_les_colonnes(calcul, copie, image_travail_2, x, x);
      }
    } else {
      // The lambda captures this local by value, so the workers get the frame without going
      // through the shape.
      const TRect cadre = rect;
      Dispatcher_les_colonnes(w, coeurs, true, Attente::progression, nullptr,
                              [def, wd, hd, cadre](std::int32_t i, std::int32_t a, std::int32_t b) {
                                new Thread_Spherisation(i, a, b, def, wd, hd, cadre);
                              });
    }
  }
  copie.Free();
  // image_travail_1 was assigned from copie, which has just been freed, so it is emptied before
  // anything else can use it.
  image_travail_1 = TFastBitmap2{};
  rafraichir_la_fenetre_principale();
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
  Image_changee("Effectuer une déformation");
}
