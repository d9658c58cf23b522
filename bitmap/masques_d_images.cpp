// The pixel work of the stencil commands and the magic-box figures
// (bitmap/masques_d_images.h).
#include "bitmap/masques_d_images.h"

#include <algorithm>  // clamp, min
#include <cmath>      // hypot, floor
#include <cstdlib>    // abs

#include "foundation/hls_rvb.h"        // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/my_math.h"        // projette_droite, Single_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/utile.h"          // angle_degree, distance, idistance
#include "foundation/wmain_state.h"    // generateur_aleatoire
#include "model/o_listtabpt.h"         // o_listtabpt
#include "model/tforme_color.h"        // tforme_color
#include "model/wformes.h"             // TForme
#include "platform/win/win.h"          // Sleep
#include "platform/vcl/syncobjs.h"     // TCriticalSection

// ---- 1. the column dispatch and its workers ------------------------------------------------

Thread_bande_de_colonnes::Thread_bande_de_colonnes(std::int32_t index, std::int32_t first, std::int32_t last,
                                                   const Bande_de_colonnes& corps)
    : TThread_appliquer_a_une_image(index, first, last), corps_(corps) {}

void Thread_bande_de_colonnes::Execute() {
  // The mask keeps the slot number within 0..31 whatever the worker's index.
  ProgressSlot& slot = table_de_progression[index & 31];
  // Both bounds are inclusive, so the total is one less than the number of columns: columns 0..99
  // give 99.
  slot.total = finissement - commencement;
  // Progress every 32 columns: the body runs a few columns at a time.
  for (std::int32_t x = commencement; x <= finissement; x += 32) {
    slot.fait = x - commencement;
    // The body gets up to 32 columns a call, cut at the band's end: for 0..99 the calls are 0..31,
    // 32..63, 64..95 and 96..99.
    corps_(x, std::min(finissement, x + 31));
  }
  // The loop last recorded the start of its final group (96 in that case), so the slot is brought
  // up to its total here.
  slot.fait = slot.total;
  Sleep(1);
}

namespace {

// The kind chooses only the class of the worker; all of them inherit the same Execute and run the
// body they are given. A new kind needs its own case here.
Thread_bande_de_colonnes* nouvelle_bande(Genre_de_bande g, std::int32_t i, std::int32_t a, std::int32_t b,
                                         const Bande_de_colonnes& c) {
  switch (g) {
    case Genre_de_bande::clipping: return new Thread_clipping_dimage(i, a, b, c);
    case Genre_de_bande::detourage: return new Thread_vrai_detourage_d_image(i, a, b, c);
    case Genre_de_bande::detourage_texte: return new Thread_vrai_detourage_d_image_texte(i, a, b, c);
    case Genre_de_bande::flou_dessin: return new Thread_floutage_de_dessin(i, a, b, c);
    case Genre_de_bande::flou_texte: return new Thread_floutage_de_textuelle(i, a, b, c);
    case Genre_de_bande::flou_cercle: return new Thread_floutage_d_un_cercle(i, a, b, c);
    case Genre_de_bande::masquer: return new Thread_BitMap_Masquer(i, a, b, c);
    case Genre_de_bande::numerisation: return new Thread_realiser_par_scannage(i, a, b, c);
    case Genre_de_bande::planche_contact: return new TThread_Calcul_miniature_appliquer_nombre_de_coeur(i, a, b, c);
  }
  // Reached only with a value that is none of the enumerators.
  return nullptr;
}


}  // namespace

std::int32_t Par_bandes_de_colonnes(Genre_de_bande genre, std::int32_t largeur, std::int32_t coeurs, bool monocoeur,
                                    HWND fenetre, const Bande_de_colonnes& corps, bool montrer_l_attente) {
  // No columns: the body is not called, yet the result is 1 as for an inline run.
  if (largeur <= 0) return 1;
  // Past this test coeurs is below largeur - 1, so the division further down gives bands of at
  // least one column and no worker gets an empty range.
  if (coeurs <= 1 || monocoeur || coeurs >= largeur - 1) {
    corps(0, largeur - 1);
    return 1;
  }
  // The count, the lock and the number of running threads are set before the waiter and the
  // workers are created, since a thread may run as soon as it exists. They are shared by the whole
  // program, so one dispatch has to end before another begins.
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  TThread* attente = fenetre != nullptr || montrer_l_attente ? static_cast<TThread*>(new TShowWaitThread(fenetre))
                                        : static_cast<TThread*>(new TWaitThread);
  const std::int32_t bande = (largeur - 1) / coeurs;
  for (std::int32_t k = 1; k <= coeurs; ++k) {
    const std::int32_t first = bande * (k - 1);
    // The last band also takes the remainder. With largeur 100 and 4 cores, bande is 24 and the
    // bands are 0..23, 24..47, 48..71 and 72..99.
    const std::int32_t last = k == coeurs ? largeur - 1 : bande * k - 1;
    nouvelle_bande(genre, k - 1, first, last, corps);
  }
  // The bodies passed in this file capture their caller's locals by reference, so this function
  // must not return while a worker still runs. The lock, too, is deleted only after the wait.
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  return coeurs;
}

// ---- 2. stencils ---------------------------------------------------------------------

Test_de_dedans Dedans_du_pochoir(TForme* pochoir) {
  // A null pointer or a shape of another class gives a null f here, and so a test that answers
  // false for every point.
  auto* f = dynamic_cast<tforme_color*>(pochoir);
  o_listtabpt* contour = f != nullptr ? f->get_listtabpt() : nullptr;
  if (contour == nullptr) return [](const TPoint&) { return false; };
  // The frame is copied, but the shape and its outline are held by pointer: the shape must outlive
  // the returned test, and moving it meanwhile would leave r behind.
  const TRect r = f->rect;
  return [f, contour, r](const TPoint& p) {
    // The frame is tried first, edges included, which spares the outline test for points far from
    // the shape.
    if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom) return false;
    return contour->sur(p, f);
  };
}

// ---- 3. cut-out with a rendered stencil -----------------------------------------------------

COLORREF Regle_de_clipping(COLORREF pixel, COLORREF s, COLORREF page) {
  // The top byte is dropped so that the comparisons with white and black see only the three colour
  // channels.
  s &= 0xFFFFFF;
  if (s == 0xFFFFFF) return page;
  if (s == 0) return pixel;
  double h1, l1, s1, h2, l2, s2;
  tcolorref_to_hls(s, h1, l1, s1);
  // The darker half of the edge counts as fully inside the stencil; only the lighter half is
  // blended.
  if (l1 <= 0.5) return pixel;
  if ((page & 0xFFFFFF) == 0xFFFFFF) {
    tcolorref_to_hls(pixel, h2, l2, s2);
    return Get_HLS_RGB(h2, l1, s2);
  }
  // The weight of the page grows with the stencil's lightness. For s a grey of 204 the lightness
  // is 0.8 and a is 204, so a page channel of 100 becomes 100 * 0.8 + 204 * 0.2 = 120.8, rounded
  // to 121.
  const double a = 255 * l1;
  auto canal = [&](int decalage) {
    const double cp = (page >> decalage) & 255, cs = (s >> decalage) & 255;
    return COLORREF(std::clamp(rnd(cp * a / 255 + cs * (255 - a) / 255), 0, 255)) << decalage;
  };
  return canal(0) | canal(8) | canal(16);
}

std::int32_t Clipper_avec_un_pochoir(TFastBitmap2& image, const TFastBitmap2& pochoir, const Placement_du_pochoir& p,
                                     COLORREF page, std::int32_t coeurs, bool monocoeur) {
  const std::int32_t W = image.W, H = image.H, w = pochoir.W, h = pochoir.H;
  const double sw = p.sx1 - p.sx0, sh = p.sy1 - p.sy0;
  return Par_bandes_de_colonnes(Genre_de_bande::clipping, W, coeurs, monocoeur, nullptr,
                                [&](std::int32_t first, std::int32_t last) {
    // A column reads and writes only its own pixels of the image, and the stencil is only read, so
    // bands need no lock between them.
    for (std::int32_t i = first; i <= last; ++i)
      for (std::int32_t j = 0; j < H; ++j) {
        // White is the starting value, so picture pixels off the placement, or all of them when
        // the stencil or its placement is empty, take the page colour. The tests on sw and sh also
        // keep a zero extent out of the scaling.
        COLORREF s = 0xFFFFFF;
        if (i >= p.sx0 && i <= p.sx1 && j >= p.sy0 && j <= p.sy1 && sw > 0 && sh > 0 && w > 0 && h > 0)
          s = pochoir.GetPixel_in_limite(IN_Between(0, w - 1, i - p.sx0, sw), IN_Between(0, h - 1, j - p.sy0, sh));
        image.SetPixel_in_limite(i, j, Regle_de_clipping(image.GetPixel_in_limite(i, j), s, page));
      }
  });
}

// ---- 4. masking, blur restoring --------------------------------------------------------------

TPoint Point_du_pixel_entier(const TRect& c, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j) {
  // The products are 64-bit because a width in twips times a column can exceed 32 bits. On a frame
  // from 1000 to 5000 with W = 5, column 1 gives 2000 and column 4 gives 5000, so the last pixel
  // falls exactly on the right edge.
  const std::int64_t lw = std::int64_t(c.right) - c.left, lh = std::int64_t(c.bottom) - c.top;
  return TPoint{std::int32_t(c.left + (W > 1 ? lw * i / (W - 1) : 0)),
                std::int32_t(c.top + (H > 1 ? lh * j / (H - 1) : 0))};
}

TPoint Point_du_pixel_arrondi(const TRect& c, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j) {
  // The division is done in floating point and rounded once per pixel, so results can differ by
  // one from the integer version: width 1000, W = 4 and i = 2 give 667 here and 666 there.
  const double sx = W > 1 ? double(c.right - c.left) / (W - 1) : 0, sy = H > 1 ? double(c.bottom - c.top) / (H - 1) : 0;
  return TPoint{rnd(i * sx) + c.left, rnd(j * sy) + c.top};
}

std::int32_t Masquer_hors_du_pochoir(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                                     COLORREF couleur, Genre_de_bande genre, std::int32_t coeurs, bool monocoeur,
                                     const Suivi_en_serie& en_serie, HWND fenetre) {
  const std::int32_t W = image.W, H = image.H;
  return Par_bandes_de_colonnes(
      genre, W, coeurs, monocoeur, fenetre,
      [&](std::int32_t first, std::int32_t last) {
        // Only an inline run covers the full width in one call. A worker's range can't: with two
        // cores or more, the band starting at 0 ends before W - 1. This keeps en_serie on the
        // calling thread.
        const bool serie = first == 0 && last == W - 1;
        for (std::int32_t i = first; i <= last; ++i) {
          if (serie && en_serie) en_serie(i, W);
          for (std::int32_t j = 0; j < H; ++j)
            if (!dedans(Point_du_pixel_entier(cadre, W, H, i, j))) image.SetPixel_in_limite(i, j, couleur);
        }
      },
      true);
}

std::int32_t Masquer_selon_le_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                                     COLORREF couleur, bool exterieur, std::int32_t coeurs, bool monocoeur,
                                     const Suivi_en_serie& en_serie) {
  const std::int32_t W = image.W, H = image.H;
  // Masking the inside forces one core, so it runs inline whatever coeurs says; only masking the
  // outside can use bands.
  return Par_bandes_de_colonnes(
      Genre_de_bande::masquer, W, exterieur ? coeurs : 1, monocoeur, nullptr,
      [&](std::int32_t first, std::int32_t last) {
        const bool serie = first == 0 && last == W - 1;
        for (std::int32_t i = first; i <= last; ++i) {
          if (serie && en_serie) en_serie(i, W);
          // One comparison serves both modes: with exterieur true the points outside are painted,
          // with false those inside.
          for (std::int32_t j = 0; j < H; ++j)
            if (dedans(Point_du_pixel_arrondi(cadre, W, H, i, j)) != exterieur)
              image.SetPixel_in_limite(i, j, couleur);
        }
      },
      true);
}

std::int32_t Restaurer_hors_du_flou(TFastBitmap2& floue, const TFastBitmap2& nette, const TRect& cadre,
                                    const Test_de_dedans& dedans, bool interieur, Genre_de_bande genre,
                                    std::int32_t coeurs, bool monocoeur, HWND fenetre) {
  const std::int32_t W = floue.W, H = floue.H;
  return Par_bandes_de_colonnes(genre, W, coeurs, monocoeur, fenetre, [&](std::int32_t first, std::int32_t last) {
    // Only the serial walk (the whole width, on the interface thread) draws
    // the progress line; bands show the waiter instead.
    const bool serie = first == 0 && last == W - 1;
    for (std::int32_t i = first; i <= last; ++i) {
      // W > 1 protects the division in the percentage; with W = 201, column 50 reports 25.
      if (serie && W > 1 && i % 10 == 0)
        Affiche_une_ligne_de_progression(std::int32_t(pas_round(i * 100.0 / (W - 1))), false, 0, 0, 0);
      // A point whose side differs from interieur gets the sharp pixel back; with interieur true
      // that is every point outside the stencil.
      for (std::int32_t j = 0; j < H; ++j)
        if (dedans(Point_du_pixel_entier(cadre, W, H, i, j)) != interieur)
          floue.SetPixel_in_limite(i, j, nette.GetPixel_in_limite(i, j));
    }
  });
}

std::int32_t Flouter_dans_le_cercle(TFastBitmap2& nette, const TFastBitmap2& floue, double cx, double cy, double r,
                                    std::int32_t coeurs, bool monocoeur, HWND fenetre) {
  const std::int32_t W = nette.W, H = nette.H;
  return Par_bandes_de_colonnes(Genre_de_bande::flou_cercle, W, coeurs, monocoeur, fenetre,
                                [&](std::int32_t first, std::int32_t last) {
    // Centre and radius are in picture pixels, with no frame involved. The comparison is strict,
    // so a radius of 0 or less changes nothing.
    for (std::int32_t i = first; i <= last; ++i)
      for (std::int32_t j = 0; j < H; ++j)
        if (std::hypot(i - cx, j - cy) < r) nette.SetPixel_in_limite(i, j, floue.GetPixel_in_limite(i, j));
  });
}

// ---- 5. cutting and fading along a path -----------------------------------------------------

TPoint Point_du_pixel_suivant(const TRect& c, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j) {
  // Pixels are numbered from 1 here, so they map to their far edge: on a frame from 1000 to 5000
  // with W = 4, column 0 gives 2000 and column 3 gives 5000. The frame's left edge itself is not
  // hit unless the step rounds down to zero.
  const std::int64_t lw = std::int64_t(c.right) - c.left, lh = std::int64_t(c.bottom) - c.top;
  return TPoint{std::int32_t(c.left + lw * (i + 1) / std::max(W, 1)),
                std::int32_t(c.top + lh * (j + 1) / std::max(H, 1))};
}

void Couper_hors_du_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans, COLORREF couleur,
                           const Suivi_en_serie& en_serie) {
  // This walk does not go through the band dispatch: it stays on the calling thread, so en_serie
  // may be called for each column.
  for (std::int32_t i = 0; i < image.W; ++i) {
    if (en_serie) en_serie(i, image.W);
    for (std::int32_t j = 0; j < image.H; ++j)
      if (!dedans(Point_du_pixel_suivant(cadre, image.W, image.H, i, j))) image.SetPixel_in_limite(i, j, couleur);
  }
}

COLORREF Regle_de_fondu(COLORREF pixel, const TPoint& q, const TPoint* pt, std::int32_t n, const TRect& cadre) {
  // At least one side is needed; with fewer than two points there is nothing to project on.
  if (n < 2) return pixel;
  double m = 1e300;
  Point2D A{0, 0};
  auto projete = [&](const TPoint& a, const TPoint& b) {
    Point2D r{};
    // The projection is rounded to whole drawing units. When projette_droite answers false, the
    // vertex itself stands in for it.
    if (projette_droite(a.x, a.y, b.x, b.y, q.x, q.y, r)) return Point2D{double(rnd(r.x)), double(rnd(r.y))};
    return Point2D{double(a.x), double(a.y)};
  };
  for (std::int32_t k = 0; k + 1 < n; ++k) {
    const double d = distance(q.x, q.y, pt[k].x, pt[k].y);
    // Only a strictly nearer vertex replaces the current one, so the first of two equally near
    // vertices wins.
    if (d >= m) continue;
    m = d;
    const TPoint& a = pt[k];
    const TPoint& b = pt[k + 1];
    if (k > 0) {
      const TPoint& c = pt[k - 1];
      // An inner vertex has two sides; the one whose other end is nearer to q is used, and the
      // previous side on a tie. The first vertex has only the side that follows it.
      A = distance(q.x, q.y, c.x, c.y) > distance(q.x, q.y, b.x, b.y) ? projete(a, b) : projete(a, c);
    } else {
      A = projete(a, b);
    }
  }
  float pa = 0, pb = 0;
  // Gives the line through q and A as y = pa * x + pb, which the next step evaluates at the
  // frame's left edge.
  Single_Chercher_equation_coef_axplusb(float(q.x), float(q.y), float(A.x), float(A.y), pa, pb);
  const double yL = double(cadre.left) * pa + pb;
  // The top of the frame is included and the bottom excluded.
  if (yL < cadre.top || yL >= cadre.bottom) return pixel;
  const double ex = cadre.left, ey = rnd(yL);
  const double d1 = distance(A.x, A.y, ex, ey), d2 = distance(double(q.x), double(q.y), ex, ey);
  if (d1 == 0) return pixel;  // the nearest point on the left edge: nothing to fade against
  double h, l, s;
  tcolorref_to_hls(pixel, h, l, s);
  // With q at E the lightness is 0.5, halfway from E to A it is 0.75, and at A or farther it is
  // held at 1, which is white. The pixel's own lightness is replaced; its hue and saturation stay.
  const double v = std::clamp(d2 / d1 / 2 + 0.5, 0.0, 1.0);
  COLORREF r = 0;
  hls_to_tcolorref(h, v, s, r);
  return r;
}

void Fondre_hors_du_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                           const TPoint* points, std::int32_t n, const Suivi_en_serie& en_serie) {
  for (std::int32_t i = 0; i < image.W; ++i) {
    if (en_serie) en_serie(i, image.W);
    for (std::int32_t j = 0; j < image.H; ++j) {
      const TPoint q = Point_du_pixel_suivant(cadre, image.W, image.H, i, j);
      // The rule needs only the pixel's own colour, so writing into the picture during the walk
      // does not disturb later pixels. The points must be in the same drawing units as the frame.
      if (!dedans(q)) image.SetPixel_in_limite(i, j, Regle_de_fondu(image.GetPixel_in_limite(i, j), q, points, n, cadre));
    }
  }
}

// ---- 6. magic-box figures ---------------------------------------------------------------------

std::int32_t Rayon_des_figures(std::int32_t W, std::int32_t H) { return rnd(std::min(W, H) * 0.8) / 2; }

namespace {

// Calls f with the position, the distance to the centre and the present colour, and stores what it
// returns. Each pixel is read before it is overwritten, so f may build on the old colour but must
// not rely on its neighbours'.
template <class F>
void chaque_pixel(TFastBitmap2& image, F f) {
  const std::int32_t cx = image.W / 2, cy = image.H / 2;
  for (std::int32_t x = 0; x < image.W; ++x)
    for (std::int32_t y = 0; y < image.H; ++y)
      image.SetPixel_in_limite(x, y, f(x, y, std::hypot(double(x - cx), double(y - cy)), image.GetPixel_in_limite(x, y)));
}

}  // namespace

void Figure_cercle(TFastBitmap2& image, COLORREF couleur, COLORREF page) {
  // For a picture of 64 x 100, 64 * 0.8 = 51.2 rounds to 51 and halves to 25, so the disc stays
  // clear of the borders.
  const double R = Rayon_des_figures(image.W, image.H);
  chaque_pixel(image, [&](std::int32_t, std::int32_t, double d, COLORREF) { return R > d ? couleur : page; });
}

void Figure_anneau(TFastBitmap2& image, COLORREF couleur, COLORREF page) {
  const double R = Rayon_des_figures(image.W, image.H);
  chaque_pixel(image, [&](std::int32_t, std::int32_t, double d, COLORREF) {
    // The ring reaches 5 pixels to either side of R, both limits included.
    return std::abs(d - R) <= 5 ? couleur : page;
  });
}

void Figure_roue(TFastBitmap2& image, COLORREF page) {
  const double R = Rayon_des_figures(image.W, image.H);
  const std::int32_t cx = image.W / 2, cy = image.H / 2;
  chaque_pixel(image, [&](std::int32_t x, std::int32_t y, double d, COLORREF) {
    if (d > R) return page;
    // The angle as the drawing measures it: counter-clockwise on screen.
    double a = angle_degree(cx, cy, x, y);
    // Brings the angle into 0..360 for the hue: -90 has a floor of -1 and becomes 270, and 360
    // becomes 0.
    a -= 360 * std::floor(a / 360);
    return Get_HLS_RGB(a, 0.5, 1);
  });
}

void Figure_divadudidiv(TFastBitmap2& image) {
  // Held as doubles so that the divisions below keep their fractions: in a picture of 200 x 100,
  // column 50 has hue 90 and row 50 lightness 0.5.
  const double W = std::max(image.W, 1), H = std::max(image.H, 1);
  chaque_pixel(image, [&](std::int32_t x, std::int32_t y, double, COLORREF) {
    return Get_HLS_RGB(x * 360 / W, y / H, 1);
  });
}

void Figure_eclaircie(TFastBitmap2& image) {
  const double R = Rayon_des_figures(image.W, image.H);
  chaque_pixel(image, [&](std::int32_t, std::int32_t, double d, COLORREF c) {
    // Leaving here when d reaches R also means R is above zero in the division that follows.
    if (!(R > d)) return c;
    double h, l, s;
    tcolorref_to_hls(c, h, l, s);
    // The amount added to the lightness is d / R: nothing at the centre, nearly 1 at the rim,
    // where the disc turns white. With R = 40, d = 10 and l = 0.5 the result is 0.75.
    return Get_HLS_RGB(h, std::min(1.0, 1 - (R - d) / R + l), s);
  });
}

void Figure_bruit(TFastBitmap2& image) {
  const std::int64_t n = std::int64_t(image.W) * image.H;
  for (std::int64_t k = 0; k < n; ++k) {
    const COLORREF c = COLORREF(generateur_aleatoire.Random(255)) | COLORREF(generateur_aleatoire.Random(255)) << 8 |
                       COLORREF(generateur_aleatoire.Random(255)) << 16;
    // The single counter runs row by row: with W = 4, k = 5 is column 1 of row 1. An empty picture
    // gives n = 0, so the division by W is not reached.
    image.SetPixel_in_limite(std::int32_t(k % image.W), std::int32_t(k / image.W), c);
  }
}

void Figure_medaillon(TFastBitmap2& image, COLORREF page) {
  // This radius is half the smaller side, not Rayon_des_figures: a picture of 100 x 60 keeps a
  // disc of radius 30, where the other figures use 24.
  const std::int32_t cx = image.W / 2, cy = image.H / 2, d = std::min(image.W, image.H) / 2;
  for (std::int32_t x = 0; x < image.W; ++x)
    for (std::int32_t y = 0; y < image.H; ++y)
      if (idistance(cx, cy, x, y) >= d) image.SetPixel_in_limite(x, y, page);
}

void Figure_uniforme(TFastBitmap2& image, COLORREF couleur) {
  // The colour goes to every pixel; position, distance and old colour are ignored.
  chaque_pixel(image, [&](std::int32_t, std::int32_t, double, COLORREF) { return couleur; });
}
