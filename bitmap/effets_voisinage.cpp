// Neighbourhood filters of the bitmap shape (fades, edge play, point
// replacements, dot motifs), the relief and convolution row workers and the
// ray tracer.
#include <algorithm>  // clamp, min
#include <cmath>      // fabs
#include <cstdlib>    // abs
#include <memory>
#include <string>

#include "bitmap/effets_bitmap.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/pixels_rvb.h"
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, Get_gray_level, Get_HLS_teinte_0_255
#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_fast_bitmap.h"
#include "model/col_dessin.h"          // tcol_dessin_main
#include "model/index_color.h"         // T_index_color_deux
#include "model/tforme_color.h"        // brosse_courante
#include "model/tforme_dessin.h"       // Tforme_dessin::Create_color
#include "model/u_object.h"            // metalist
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/sysutils.h"     // Random
#include "platform/win/win.h"          // GetAsyncKeyState

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;
using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::R;
using pixels_rvb::rvb;
using pixels_rvb::nouveau_bitmap;


// The high bit tells that the key is down at this moment; the mask drops the low bit, which has
// another meaning.
bool controle_droit() { return (GetAsyncKeyState(VK_RCONTROL) & 0x8000) != 0; }

// Hues lie on a circle of 360 degrees, so the shorter way round counts: 350 and 10 differ by 340
// directly but by 20 across zero. Both hues are expected within 0..360.
double ecart_de_teinte(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

}  // namespace

// ---- rules ----------------------------------------------------------------------------------

bool Moyenne_de_la_boite(const TFastBitmap2& source, std::int32_t x, std::int32_t y, std::int32_t r,
                         COLORREF& sortie) {
  // A negative radius has no box. The caller gets false, sortie is untouched, and the division
  // below cannot meet a count made from such a radius.
  if (r < 0) return false;
  std::int64_t s[3] = {0, 0, 0};
  for (std::int32_t i = -r; i <= r; ++i)
    for (std::int32_t j = -r; j <= r; ++j) {
      // Places outside the image read as white and still count. A black corner pixel in a black
      // image with r = 1 has 4 black and 5 white samples, giving 5 * 255 / 9 = 141.
      const COLORREF c = source.GetPixel(x + i, y + j);
      s[0] += R(c);
      s[1] += G(c);
      s[2] += B(c);
    }
  // The box has (2r + 1) squared samples, so r = 1 divides by 9 and r = 0 gives back the pixel
  // itself. The work per pixel grows with the square of the radius.
  const std::int64_t n = std::int64_t(2 * r + 1) * (2 * r + 1);
  sortie = rvb(std::int32_t(s[0] / n), std::int32_t(s[1] / n), std::int32_t(s[2] / n));
  return true;
}

// The weights are stored row by row with the centre at index 12. They add up to 3, so with the
// divisor 9 used below an even area falls to a third of its brightness: 255 becomes 85.
const std::int32_t noyau_egyptien[25] = {0, 0, 0, 0, 0,  //
                                         0, -2, 0, -2, 0,  //
                                         0, 6, 0, 0, 0,    //
                                         0, 0, 0, 1, 0,    //
                                         0, 0, 0, 0, 0};
// These weights add up to 1, so with the divisor 9 an even white area becomes 255 / 9 = 28. All
// the nonzero weights lie in the inner 3 by 3 square, which is why a reach of 1 is enough.
const std::int32_t noyau_egyptien_deux[25] = {0, 0, 0, 0, 0,  //
                                              0, 0, 0, 0, 0,   //
                                              0, -6, 2, 0, 0,  //
                                              0, 2, 2, 1, 0,   //
                                              0, 0, 0, 0, 0};

COLORREF Convolution_du_pixel(const TFastBitmap2& source, std::int32_t x, std::int32_t y,
                              const std::int32_t* matrice, std::int32_t d, std::int32_t dv, bool gris, bool neg) {
  // The centre colour stands in for neighbours beyond the border, so the border does not react to
  // a colour that is not in the picture. Moyenne_de_la_boite counts white there instead.
  const COLORREF centre = source.GetPixel_in_limite(x, y);
  std::int32_t s[3] = {0, 0, 0};
  for (std::int32_t i = -d; i <= d; ++i) {
    const std::int32_t a = y + i;
    for (std::int32_t j = -d; j <= d; ++j) {
      // The row stride stays 5 whatever d is: d = 2 uses indexes 0 to 24 and d = 1 uses the inner
      // square from 6 to 18. A larger d would leave the table.
      const std::int32_t poids = matrice[i * 5 + j + 12];
      // A weight of zero adds nothing, so the pixel read is spared; this matters for the sparse
      // kernels above.
      if (poids == 0) continue;
      const std::int32_t c_ = x + j;
      const COLORREF c =
          (a < 0 || a >= source.H || c_ < 0 || c_ >= source.W) ? centre : source.GetPixel_in_limite(c_, a);
      s[0] += poids * R(c);
      s[1] += poids * G(c);
      s[2] += poids * B(c);
    }
  }
  // A zero divisor keeps the sums as they are.
  if (dv != 0)
    for (auto& v : s) v /= dv;
  // The grey value is taken before clamping, so negative and excess channels offset each other:
  // -90, 300 and 90 give 100, whereas clamping first would give 115.
  if (gris) s[0] = s[1] = s[2] = (s[0] + s[1] + s[2]) / 3;
  for (auto& v : s) {
    // Clamping comes before the inversion so that 255 - v stays within 0..255: a sum of -40
    // becomes 0, then 255 in the negative.
    v = std::clamp(v, 0, 255);
    if (neg) v = 255 - v;
  }
  return rvb(s[0], s[1], s[2]);
}

// ---- row workers ---------------------------------------------------------------------------

Thread_Effet_Matricielle::Thread_Effet_Matricielle(std::int32_t i, std::int32_t first, std::int32_t last,
                                                   const std::int32_t* matrice, std::int32_t un_d, std::int32_t un_dv,
                                                   bool gris, bool neg)
    : TThread_appliquer_a_une_image(i, first, last),
      pointer_matrice(matrice),
      d(std::clamp(un_d, 0, 2)),
      dv(un_dv),
      chkgris(gris),
      chkneg(neg) {}

// Pixels are read from image_travail_2 and written to image_travail_1, so bands of rows can run
// side by side without reading each other's results. d is used as given; the limit of 0..2 is
// applied in the constructor of Thread_Effet_Matricielle, so a direct caller has to respect it.
void Convoluer_les_lignes(std::int32_t first, std::int32_t last, const std::int32_t* matrice, std::int32_t d,
                          std::int32_t dv, bool gris, bool neg) {
  if (image_travail_2.Scan0 == nullptr || image_travail_1.Scan0 == nullptr) return;
  for (std::int32_t a = first; a <= last; ++a)
    for (std::int32_t c = 0; c < image_travail_2.W; ++c)
      image_travail_1.SetPixel(c, a, Convolution_du_pixel(image_travail_2, c, a, matrice, d, dv, gris, neg));
}

void Thread_Effet_Matricielle::Execute() {
  Convoluer_les_lignes(commencement, finissement, pointer_matrice, d, dv, chkgris, chkneg);
}

Thread_Effet_Egyptien::Thread_Effet_Egyptien(std::int32_t i, std::int32_t first, std::int32_t last)
    : Thread_Effet_Matricielle(i, first, last, noyau_egyptien, 1, 9, false, false) {}

Thread_Effet_Egyptien_deux::Thread_Effet_Egyptien_deux(std::int32_t i, std::int32_t first, std::int32_t last)
    : Thread_Effet_Matricielle(i, first, last, noyau_egyptien_deux, 1, 9, false, false) {}

// ---- ray tracer --------------------------------------------------------------------------------

TRect rectangle_de_la_scene{0, 0, 0, 0};

// The shapes of the layer add their hits for the point, and the colour comes from the mean fill,
// the mean pen, the mean depth and the mean half thickness. With no hit the method returns false
// and sortie is not set.
bool Couleur_du_rayon(tcol_dessin_main* calque, std::int32_t X, std::int32_t Y, metalist* hits, COLORREF& sortie) {
  // The list is reused from pixel to pixel, so the hits of the previous point must go first.
  hits->DeleteAll();
  double dsum = 0;
  // The bound is included, as it names the last index and not a count.
  for (std::int32_t k = 0; k <= calque->pred_count_sel(); ++k) {
    TForme* f = calque->formindex(k);
    double profondeur = 0;
    // ray_trace does two jobs, filling hits and giving a depth; the depth enters the sum only when
    // the shape answers true.
    if (f && f->ray_trace(TPoint{X, Y}, profondeur, hits)) dsum += profondeur;
  }
  const std::int32_t n = hits->count();
  if (n < 1) return false;
  std::int64_t hsum = 0, fond[3] = {0, 0, 0}, plume[3] = {0, 0, 0};
  for (std::int32_t k = 0; k < n; ++k) {
    const auto* h = dynamic_cast<const T_index_color_deux*>(hits->at(k));
    if (!h) continue;
    hsum += h->epaisseur / 2;
    // The path shapes record their fill colour first and their pen colour
    // second.
    fond[0] += R(h->color), fond[1] += G(h->color), fond[2] += B(h->color);
    plume[0] += R(h->color2), plume[1] += G(h->color2), plume[2] += B(h->color2);
  }
  // Each channel is averaged by itself over the hits: two fills with red 200 and 100 give 150. The
  // sums are 64 bits wide, so many overlapping shapes do not overflow them.
  const COLORREF cf = rvb(std::int32_t(fond[0] / n), std::int32_t(fond[1] / n), std::int32_t(fond[2] / n));
  const COLORREF cp = rvb(std::int32_t(plume[0] / n), std::int32_t(plume[1] / n), std::int32_t(plume[2] / n));
  sortie = IN_Between_longint_RGB(cf, cp, dsum / n, double(hsum) / n);
  return true;
}

Thread_Ray_Trace::Thread_Ray_Trace(std::int32_t i, std::int32_t first, std::int32_t last, tcol_dessin_main* calque)
    : TThread_appliquer_a_une_image(i, first, last), un_Calque_actif(calque) {}

// The hit list is local, so each worker has its own. The slot may be null, in which case no
// progress is reported, and the bounds are both included.
void Tracer_les_colonnes(std::int32_t first, std::int32_t last, tcol_dessin_main* calque, ProgressSlot* slot) {
  metalist hits;
  if (slot != nullptr) slot->total = last - first;
  const std::int32_t w = image_travail_2.W, h = image_travail_2.H;
  if (image_travail_2.Scan0 == nullptr || calque == nullptr) return;
  const TRect& s = rectangle_de_la_scene;
  for (std::int32_t x = first; x <= last; ++x) {
    if (slot != nullptr && (x - first) % 29 == 0) slot->fait = x - first;
    // The column is placed between the left and right sides of the scene, with w - 1 as the last
    // position. rectangle_de_la_scene starts as all zeros and has to be set before tracing.
    const std::int32_t X = IN_Between(s.left, s.right, x, w - 1);
    for (std::int32_t y = 0; y < h; ++y) {
      const std::int32_t Y = IN_Between(s.top, s.bottom, y, h - 1);
      COLORREF c = 0;
      // Points that meet no shape keep the pixel already in the image, which serves as the
      // background.
      if (Couleur_du_rayon(calque, X, Y, &hits, c)) image_travail_2.SetPixel(x, y, c);
    }
  }
  // Couleur_du_rayon empties the list when it starts, so the hits of the last pixel are still
  // there when the loops end.
  hits.DeleteAll();
}

void Thread_Ray_Trace::Execute() {
  Tracer_les_colonnes(commencement, finissement, un_Calque_actif, &table_de_progression[index & 31]);
}

// ---- the effect methods ----------------------------------------------------------------------

namespace {

// The fade pattern: a new image where `rayon(c, x, y)` says which pixels
// take the box mean (its radius, or -2 to copy the pixel).
template <class Rayon>
void estomper(Tforme_TBitMap& f, std::int32_t n, const Rayon& rayon) {
  TFastBitmap2 source;
  source.Copy(f.BitMap.get());
  if (source.Scan0 == nullptr) return;
  // The means go to a new image so that each box sees the original pixels and not its already
  // faded neighbours.
  auto nouveau = nouveau_bitmap(source.W, source.H);
  TFastBitmap2 cible;
  cible.Copy(nouveau.get());
  for (std::int32_t x = 0; x < source.W; ++x) {
    // Progress is shown for large radii, where the work is heavy: n = 16 already reads 33 * 33 =
    // 1089 pixels for one mean.
    if (n > 15 && x % 100 == 0) Affiche_une_ligne_de_progression(x * 100 / source.W, false, 0, 0, 0);
    for (std::int32_t y = 0; y < source.H; ++y) {
      const COLORREF c = source.GetPixel_in_limite(x, y);
      // The rule is asked once per pixel because it may draw a random number; a second call could
      // answer differently.
      const std::int32_t r = rayon(c);
      if (r == -2) {
        cible.SetPixel_in_limite(x, y, c);
        continue;
      }
      COLORREF m = 0;
      // With a negative radius there is no mean, and the pixel keeps what nouveau_bitmap put
      // there.
      if (Moyenne_de_la_boite(source, x, y, r, m)) cible.SetPixel_in_limite(x, y, m);
    }
  }
  f.BitMap->Assign(nouveau.get());
}

// A negative n fades nothing into the new image but must not be taken for
// the "copy" mark.
std::int32_t rayon_de(std::int32_t n) { return n == -2 ? -3 : n; }

}  // namespace

// Each case hands back n from its method; a kind outside the list changes nothing and returns 0.
std::int32_t Tforme_TBitMap::Effet_bitmap_Estomper(TEST_Estomper kind, std::int32_t n) {
  switch (kind) {
    case TEST_estomper_les_point_blancs: return Estomper_les_points_blancs(n);
    case TEST_estomper_les_point_noirs: return Estomper_les_points_noirs(n);
    case TEST_estomper_toutes_les_couleurs: return Estomper_toutes_les_couleurs(n);
    case TEST_estomper_la_couleur_courante: return Estomper_la_couleur_courante(n);
  }
  return 0;
}

std::int32_t Tforme_TBitMap::Estomper_toutes_les_couleurs(std::int32_t n) {
  // The key is read once, so releasing it during the work cannot mix the two behaviours in one
  // image.
  const bool hasard = controle_droit();
  // In the random mode the radius is drawn anew for each pixel, between 0 and nearly n: n = 10 and
  // a draw of 47 give 4.7, rounded to 5.
  estomper(*this, n, [&](COLORREF) {
    return hasard ? rayon_de(std::int32_t(pas_round(n * Random(100) / 100.0))) : rayon_de(n);
  });
  Image_changee("Estomper toutes les couleurs " + std::to_string(n) + " " + "fois");
  return n;
}

std::int32_t Tforme_TBitMap::Estomper_la_couleur_courante(std::int32_t n) {
  const bool par_teinte = controle_droit();
  // The top byte of the brush colour is cleared so that the value can be compared directly with a
  // pixel.
  const COLORREF fond = brosse_courante.lbColor & 0xFFFFFF;
  double hf, lf, sf;
  tcolorref_to_hls(fond, hf, lf, sf);
  estomper(*this, n, [&](COLORREF c) {
    bool proche;
    if (par_teinte) {
      double h, l, s;
      tcolorref_to_hls(c, h, l, s);
      // Only the hue counts in this mode, so dark and light shades of the brush colour are taken
      // alike.
      proche = ecart_de_teinte(h, hf) <= 32;
    } else {
      // All three channels must be close at the same time, and the limit is strict: a difference
      // of 29 passes, 30 does not.
      proche = c == fond || (std::abs(R(c) - R(fond)) < 30 && std::abs(G(c) - G(fond)) < 30 &&
                             std::abs(B(c) - B(fond)) < 30);
    }
    return proche ? rayon_de(n) : -2;
  });
  Image_changee("Estomper toutes les couleurs " + std::to_string(n) + " " + "fois");
  return n;
}

std::int32_t Tforme_TBitMap::Estomper_les_points_noirs(std::int32_t n) {
  // Only exact black is faded; a pixel of 0x010101 is copied, though it still takes part in the
  // means of black pixels nearby.
  estomper(*this, n, [&](COLORREF c) { return c == 0 ? rayon_de(n) : -2; });
  Image_changee("Estomper les points noirs fois " + std::to_string(n));
  return n;
}

std::int32_t Tforme_TBitMap::Estomper_les_points_blancs(std::int32_t n) {
  estomper(*this, n, [&](COLORREF c) { return c == kBlanc ? rayon_de(n) : -2; });
  Image_changee("Estomper les points blancs fois " + std::to_string(n));
  return n;
}

// A pixel equal to its eight neighbours turns white and the others keep their colour, which leaves
// the outlines of even areas.
void Tforme_TBitMap::Effet_bitmap_le_jeux_des_bords() {
  image_travail_2.Copy(BitMap.get());
  if (image_travail_2.Scan0 == nullptr) return;
  auto nouveau = nouveau_bitmap(image_travail_2.W, image_travail_2.H);
  image_travail_1.Copy(nouveau.get());
  for (std::int32_t x = 0; x < image_travail_2.W; ++x)
    for (std::int32_t y = 0; y < image_travail_2.H; ++y) {
      const COLORREF c = image_travail_2.GetPixel_in_limite(x, y);
      // The search stops at the first differing neighbour. Outside reads as white, so coloured
      // border pixels count as edges: in an all black 3 by 3 image only the middle pixel turns
      // white.
      bool uniforme = true;
      for (std::int32_t i = -1; i <= 1 && uniforme; ++i)
        for (std::int32_t j = -1; j <= 1 && uniforme; ++j)
          if ((i != 0 || j != 0) && image_travail_2.GetPixel(x + i, y + j) != c) uniforme = false;
      image_travail_1.SetPixel_in_limite(x, y, uniforme ? kBlanc : c);
    }
  // nouveau is released when the method returns, so the work images let go of the bitmaps first.
  image_travail_1 = TFastBitmap2{};
  image_travail_2 = TFastBitmap2{};
  BitMap->Assign(nouveau.get());
  Image_changee("Effet le jeux des bords");
}

namespace {

// The rule sees one colour and no position, and its answers go to a new image that replaces the
// bitmap at the end.
template <class Rule>
void remplacer(Tforme_TBitMap& f, const Rule& rule) {
  TFastBitmap2 source;
  source.Copy(f.BitMap.get());
  if (source.Scan0 == nullptr) return;
  auto nouveau = nouveau_bitmap(source.W, source.H);
  TFastBitmap2 cible;
  cible.Copy(nouveau.get());
  for (std::int32_t x = 0; x < source.W; ++x)
    for (std::int32_t y = 0; y < source.H; ++y) cible.SetPixel_in_limite(x, y, rule(source.GetPixel_in_limite(x, y)));
  f.BitMap->Assign(nouveau.get());
}

}  // namespace

void Tforme_TBitMap::Remplacer_les_point_blanc_par_des_point_noir() {
  remplacer(*this, [](COLORREF c) { return c == kBlanc ? COLORREF(0) : c; });
  Image_changee("Remplacer les points blancs par des points noirs");
}

void Tforme_TBitMap::Remplacer_les_point_noir_par_des_point_blanc() {
  remplacer(*this, [](COLORREF c) {
    // Any nearly neutral colour counts, light or dark, and not just black: (120, 125, 128) turns
    // white, while (120, 125, 131) stays because red and blue differ by 11.
    const bool grisatre = std::abs(R(c) - G(c)) < 10 && std::abs(R(c) - B(c)) < 10 && std::abs(G(c) - B(c)) < 10;
    return c == 0 || grisatre ? kBlanc : c;
  });
  Image_changee("Remplacer les points noirs par des points blancs");
}

void Tforme_TBitMap::Remplacer_les_points_noirs_par_des_motifs_en_forme_points_de_croix(metalist* list,
                                                                                         bool colore) {
  if (list == nullptr) return;
  image_travail_2.Copy(BitMap.get());
  if (image_travail_2.Scan0 == nullptr) return;
  const std::int32_t w = image_travail_2.W, h = image_travail_2.H;
  // Below 80 pixels both ways every pixel is sampled.
  const std::int32_t c = std::max({w / 80, h / 80, 1});
  for (std::int32_t x = 0; x < w; x += c)
    for (std::int32_t y = 0; y < h; y += c) {
      const std::int32_t g = Get_gray_level(image_travail_2.GetPixel_in_limite(x, y));
      // Samples in the darker half of the grey range get a motif, placed at five times the pixel
      // position. In colour, darker samples get higher hue values, from 128 for grey 127 up to 255
      // for black; otherwise the motif is red. The bitmap itself is not changed.
      if (g <= 127)
        list->insert(Tforme_dessin::Create_color(5 * x, 5 * y, colore ? Get_HLS_teinte_0_255(BYTE(255 - g)) : 0x0000FF));
    }
  image_travail_2 = TFastBitmap2{};
}
