// Resampling, exact turns, halving and doubling, hue turn, medallion and
// negative of a picture. Each band worker and its serial path share one
// per-pixel rule, so any number of bands gives the serial pixels.

#include "bitmap/traitements_photo.h"

#include <algorithm>  // min, max

#include "bitmap/forme_bitmap.h"          // Thread_rotate_by_180_degree, tourner_la_teinte
#include "bitmap/forme_bitmap_effets.h"   // Dispatcher_les_colonnes
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/trec_pref.h"         // bool_check_utilisation_monocoeur
#include "platform/vcl/graphics.h"        // TBitmap, TCanvas
#include "platform/win/win.h"             // Sleep

namespace {


bool monocoeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

// The caller owns the bitmap. Its pixels are not set here, so whatever a worker leaves unwritten
// stays as SetSize made it.
std::unique_ptr<TBitmap> nouvelle_image(std::int32_t w, std::int32_t h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  return b;
}

// The work images are global views into bitmaps owned elsewhere. Reset them only when all bands
// have finished, and before those bitmaps can be freed, or they would point at dead pixels.
void liberer_les_images_de_travail() { image_travail_1 = image_travail_2 = image_travail_3 = TFastBitmap2{}; }

// ---- exact turns: the source pixel of a destination pixel --------------------------------

COLORREF source_du_tour(const TFastBitmap2& a, TTour_exact tour, std::int32_t x, std::int32_t y) {
  // Works backwards, from a destination pixel to its source, so no destination pixel is missed.
  // For a 4 x 3 source, destination (0, 0) reads (3, 0) when turning left, (0, 2) when turning
  // right and (3, 2) for the half turn. The coordinates stay in range only if a quarter turn's
  // destination has the source's width and height swapped.
  switch (tour) {
    case TTour_exact::gauche: return a.GetPixel_in_limite(a.W - 1 - y, x);
    case TTour_exact::droite: return a.GetPixel_in_limite(y, a.H - 1 - x);
    default: return a.GetPixel_in_limite(a.W - 1 - x, a.H - 1 - y);
  }
}

// Reads work image 1 and writes column x of work image 3 only, so bands of different columns never
// write the same pixel.
void colonne_du_tour(TTour_exact tour, std::int32_t x) {
  for (std::int32_t y = 0; y < image_travail_3.H; ++y)
    image_travail_3.SetPixel_in_limite(x, y, source_du_tour(image_travail_1, tour, x, y));
}

void colonnes_du_tour(TTour_exact tour, std::int32_t index, std::int32_t first, std::int32_t last) {
  // The mask keeps the slot number within 0 to 31 whatever the band index.
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = last - first;
  for (std::int32_t x = first; x <= last; ++x) {
    // Progress is stored once per hundred columns to keep shared writes rare: a band of columns 0
    // to 349 reports 0, 100, 200 and 300. Both band ends are inclusive.
    if ((x - first) % 100 == 0) slot.fait = x - first;
    colonne_du_tour(tour, x);
  }
}

// ---- halving ------------------------------------------------------------------------------

void lignes_de_la_moitie(std::int32_t first, std::int32_t last) {
  // Keeps the top left pixel of each 2 x 2 block without averaging. A source 5 pixels wide gives 2
  // columns, read from columns 0 and 2, and its last column is dropped.
  for (std::int32_t y = first; y <= last; ++y)
    for (std::int32_t x = 0; x < image_travail_3.W; ++x)
      image_travail_3.SetPixel_in_limite(x, y, image_travail_1.GetPixel_in_limite(2 * x, 2 * y));
}

// ---- medallion ----------------------------------------------------------------------------

void colonnes_du_medaillon(std::int32_t first, std::int32_t last, COLORREF couleur) {
  // A mask value of exactly 0 marks the outside, and only there is the picture overwritten. Inside
  // the ellipse its pixels are left alone.
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < image_travail_1.H; ++y)
      if (image_travail_3.GetPixel_in_limite(x, y) == 0) image_travail_1.SetPixel_in_limite(x, y, couleur);
}

// ---- print-resolution adjustment ----------------------------------------------------------

double facteur_x = 1, facteur_y = 1;  // kx, ky for the command's duration

// Divides by the factors to go from destination to source: with a factor of 2, column 50 reads
// column 25. The rounded coordinates are not clamped here, hence GetPixel instead of the
// GetPixel_in_limite used where the range is already certain.
void lignes_ajustees(std::int32_t first, std::int32_t last) {
  for (std::int32_t j = first; j <= last; ++j)
    for (std::int32_t i = 0; i < image_travail_3.W; ++i)
      image_travail_3.SetPixel_in_limite(i, j, image_travail_1.GetPixel(rnd(i / facteur_x), rnd(j / facteur_y)));
}

}  // namespace

// ---- resampling ---------------------------------------------------------------------------

bool With_this_resolution(TBitmap* destination, TBitmap* source, bool plus_proche) {
  // The destination's existing size sets the scale, separately in each direction, so proportions
  // are not preserved. On false nothing has been written to it.
  if (destination == nullptr || source == nullptr || destination->Empty() || source->Empty()) return false;
  TFastBitmap2 d, s;
  d.Copy(destination);
  s.Copy(source);
  if (!d.Scan0 || !s.Scan0) return false;
  const double sx = double(s.W) / d.W, sy = double(s.H) / d.H;
  // The clamp is needed at the far edge: from 100 columns to 50, the last destination column ends
  // at (49 + 1) * 2 = 100, one past the last source column.
  const auto colonne = [&](double v) { return std::clamp(rnd(v), 0, s.W - 1); };
  const auto ligne = [&](double v) { return std::clamp(rnd(v), 0, s.H - 1); };
  for (std::int32_t x = 0; x < d.W; ++x) {
    // Both ends are included in the average, so neighbouring blocks share their border. From 100
    // columns to 50, column 10 covers source columns 20 to 22.
    const std::int32_t x0 = colonne(x * sx), x1 = colonne((x + 1) * sx);
    for (std::int32_t y = 0; y < d.H; ++y) {
      const std::int32_t y0 = ligne(y * sy);
      if (plus_proche) {
        d.SetPixel_in_limite(x, y, s.GetPixel_in_limite(x0, y0));
        continue;
      }
      const std::int32_t y1 = ligne((y + 1) * sy);
      // The 32-bit sums hold about 16.8 million samples of 255 per destination pixel. The division
      // then drops the fraction of each channel.
      std::uint32_t r = 0, g = 0, b = 0, n = 0;
      for (std::int32_t i = x0; i <= x1; ++i)
        for (std::int32_t j = y0; j <= y1; ++j) {
          const COLORREF c = s.GetPixel_in_limite(i, j);
          r += GetRValue(c), g += GetGValue(c), b += GetBValue(c), ++n;
        }
      d.SetPixel_in_limite(x, y, n ? RGB(r / n, g / n, b / n) : s.GetPixel_in_limite(x0, y0));
    }
  }
  return true;
}

// ---- exact turns ----------------------------------------------------------------------------

void Thread_BitMap_sens_anti_horaire::Execute() { colonnes_du_tour(TTour_exact::gauche, index, commencement, finissement); }
void Thread_BitMap_sens_horaire::Execute() { colonnes_du_tour(TTour_exact::droite, index, commencement, finissement); }
void Thread_BitMap_rotation_180_degree::Execute() {
  colonnes_du_tour(TTour_exact::demi, index, commencement, finissement);
  Sleep(1);
}

// Returns a new bitmap owned by the caller and leaves the source alone, or null for a missing or
// empty image. The colonne callback is called only on the serial path; the bands report through
// table_de_progression instead. coeurs stays 1 unless the work is dispatched.
std::unique_ptr<TBitmap> Tourner_exactement(TBitmap* image, TTour_exact tour, std::int32_t& coeurs,
                                            const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  coeurs = 1;
  if (image == nullptr || image->Empty()) return nullptr;
  TFastBitmap2 a;
  a.Copy(image);
  if (!a.Scan0) return nullptr;
  const bool quart = tour != TTour_exact::demi;
  // A quarter turn swaps width and height, which is what source_du_tour needs to stay within the
  // source.
  auto resultat = nouvelle_image(quart ? a.H : a.W, quart ? a.W : a.H);
  image_travail_1 = a;
  image_travail_3.Copy(resultat.get());
  const std::int32_t w = image_travail_3.W;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  // Bands are used only with several cores, more columns than cores, no single-core preference and
  // a null section_critique. Otherwise this thread does the columns in order.
  if (n == 1 || monocoeur() || n >= w || section_critique != nullptr) {
    for (std::int32_t x = 0; x < w; ++x) {
      if (colonne) colonne(x, w);
      colonne_du_tour(tour, x);
    }
  } else {
    coeurs = Dispatcher_les_colonnes(w, n, true, tour == TTour_exact::demi ? Attente::seulement : Attente::progression,
                                     nullptr, [tour](std::int32_t i, std::int32_t a0, std::int32_t b0) {
                                       // No pointer to the worker is kept here, so this function
                                       // cannot wait for it. The dispatcher must not return before
                                       // the bands are done, because the work images are reset
                                       // right after.
                                       switch (tour) {
                                         case TTour_exact::gauche: new Thread_BitMap_sens_anti_horaire(i, a0, b0); break;
                                         case TTour_exact::droite: new Thread_BitMap_sens_horaire(i, a0, b0); break;
                                         default: new Thread_BitMap_rotation_180_degree(i, a0, b0); break;
                                       }
                                     });
  }
  liberer_les_images_de_travail();
  return resultat;
}

// Turns the frame about its centre by swapping the half sizes. A quarter turn of (0, 0, 100, 40)
// has centre (50, 20) and gives (30, -30, 70, 70). Halves are whole numbers, so an odd width or
// height comes out one unit smaller.
TRect Cadre_tourne(const TRect& c, TTour_exact tour) {
  const std::int32_t cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
  std::int32_t hw = (c.right - c.left) / 2, hh = (c.bottom - c.top) / 2;
  if (tour != TTour_exact::demi) std::swap(hw, hh);
  return TRect{cx - hw, cy - hh, cx + hw, cy + hh};
}

// ---- halving and doubling ----------------------------------------------------------------

void Thread_divide_by_forth::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  lignes_de_la_moitie(commencement, finissement);
}

std::unique_ptr<TBitmap> Diviser_par_deux(TBitmap* image, std::int32_t& coeurs,
                                          const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  coeurs = 1;
  // Below 2 pixels the halved side would be 0, so such a picture is refused with null.
  if (image == nullptr || image->Width() < 2 || image->Height() < 2) return nullptr;
  auto resultat = nouvelle_image(image->Width() / 2, image->Height() / 2);
  image_travail_1.Copy(image);
  image_travail_3.Copy(resultat.get());
  const std::int32_t h = image_travail_3.H;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  // The bands split rows here, unlike the turns, so it is the height that is compared with the
  // number of cores.
  if (n == 1 || h <= n || monocoeur() || section_critique != nullptr) {
    // Inline, column after column so that each can be told.
    for (std::int32_t x = 0; x < image_travail_3.W; ++x) {
      if (colonne) colonne(x, image_travail_3.W);
      for (std::int32_t y = 0; y < h; ++y)
        image_travail_3.SetPixel_in_limite(x, y, image_travail_1.GetPixel_in_limite(2 * x, 2 * y));
    }
  } else
    coeurs = Dispatcher_les_colonnes(h, n, true, Attente::progression, nullptr,
                                     [](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new Thread_divide_by_forth(i, a, b);
                                     });
  liberer_les_images_de_travail();
  return resultat;
}

// Runs on the calling thread with local views, so the shared work images are neither used nor
// reset.
std::unique_ptr<TBitmap> Multiplier_par_deux(TBitmap* image,
                                             const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  if (image == nullptr || image->Empty()) return nullptr;
  TFastBitmap2 a;
  a.Copy(image);
  auto resultat = nouvelle_image(2 * a.W, 2 * a.H);
  TFastBitmap2 d;
  d.Copy(resultat.get());
  if (!a.Scan0 || !d.Scan0) return nullptr;
  for (std::int32_t x = 0; x < a.W; ++x) {
    if (colonne) colonne(x, a.W);
    for (std::int32_t y = 0; y < a.H; ++y) {
      // One source pixel fills a 2 x 2 block: (3, 1) goes to (6, 2), (7, 2), (6, 3) and (7, 3).
      const COLORREF c = a.GetPixel_in_limite(x, y);
      d.SetPixel_in_limite(2 * x, 2 * y, c);
      d.SetPixel_in_limite(2 * x + 1, 2 * y, c);
      d.SetPixel_in_limite(2 * x, 2 * y + 1, c);
      d.SetPixel_in_limite(2 * x + 1, 2 * y + 1, c);
    }
  }
  return resultat;
}

// ---- colours ---------------------------------------------------------------------------------

std::int32_t Tourner_les_teintes(TBitmap* image, bool cent_vingt, bool majuscule,
                                 const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  if (image == nullptr || image->Empty()) return 1;
  // Work image 1 is both source and destination, so the caller's picture is changed in place. This
  // works in any order because each new pixel depends only on its own old value.
  image_travail_1.Copy(image);
  const std::int32_t w = image_travail_1.W;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  std::int32_t coeurs = 1;
  if (n == 1 || monocoeur() || section_critique != nullptr) {
    for (std::int32_t x = 0; x < w; ++x) {
      if (colonne) colonne(x, w);
      for (std::int32_t y = 0; y < image_travail_1.H; ++y)
        image_travail_1.SetPixel_in_limite(
            x, y, tourner_la_teinte(image_travail_1.GetPixel_in_limite(x, y), cent_vingt, majuscule));
    }
  } else {
    coeurs = Dispatcher_les_colonnes(w, n, true, Attente::progression, nullptr,
                                     [=](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new Thread_rotate_by_180_degree(i, a, b, cent_vingt, majuscule);
                                     });
  }
  liberer_les_images_de_travail();
  return coeurs;
}

Thread_Medaillon::Thread_Medaillon(std::int32_t i, std::int32_t first, std::int32_t last, COLORREF une_couleur)
    : TThread_appliquer_a_une_image(i, first, last), couleur(une_couleur) {}

void Thread_Medaillon::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  colonnes_du_medaillon(commencement, finissement, couleur);
}

// Paints couleur over everything outside the ellipse that fits the picture, in place, and returns
// the number of cores used, 1 when there was nothing to do.
std::int32_t Dessiner_le_medaillon(TBitmap* image, COLORREF couleur) {
  if (image == nullptr || image->Empty()) return 1;
  image_travail_1.Copy(image);
  const std::int32_t w = image_travail_1.W, h = image_travail_1.H;
  // The mask: black outside the ellipse and on its outline (the default
  // one-pixel black pen), yellow inside.
  auto masque = nouvelle_image(w, h);
  TCanvas* c = masque->Canvas();
  // The black rectangle must come first: it gives the corners the 0 that colonnes_du_medaillon
  // looks for, and the ellipse then replaces it in the middle.
  c->Brush()->SetColor(TColor(0));
  c->Rectangle(0, 0, w, h);
  c->Brush()->SetColor(TColor(0x00FFFF));
  c->Ellipse(0, 0, w, h);
  // This is a view of masque, which therefore has to live until the bands are done and the work
  // images are reset.
  image_travail_3.Copy(masque.get());
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  std::int32_t coeurs = 1;
  if (n == 1 || w <= n || section_critique != nullptr)
    colonnes_du_medaillon(0, w - 1, couleur);
  else
    coeurs = Dispatcher_les_colonnes(w, n, true, Attente::progression, nullptr,
                                     [couleur](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new Thread_Medaillon(i, a, b, couleur);
                                     });
  liberer_les_images_de_travail();
  return coeurs;
}

// Changes the picture in place. The exclusive or turns each colour byte v into 255 - v, so
// 0x204060 becomes 0xDFBF9F, and a second call restores the original.
void Obtenir_le_negatif(TBitmap* image, const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  if (image == nullptr || image->Empty()) return;
  TFastBitmap2 a;
  a.Copy(image);
  for (std::int32_t x = 0; x < a.W; ++x) {
    if (colonne) colonne(x, a.W);
    for (std::int32_t y = 0; y < a.H; ++y) a.SetPixel_in_limite(x, y, a.GetPixel_in_limite(x, y) ^ 0xFFFFFF);
  }
}

// ---- print-resolution adjustment ----------------------------------------------------------

void TThread_Calcul_Ajustement_de_la_resolution::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  lignes_ajustees(commencement, finissement);
}

// Stretches to exactly w x h by picking single source pixels, without averaging. Null comes back
// for an empty image or a size that is not positive.
std::unique_ptr<TBitmap> Ajuster_la_taille(TBitmap* image, std::int32_t w, std::int32_t h, std::int32_t& coeurs) {
  coeurs = 1;
  if (image == nullptr || image->Empty() || w <= 0 || h <= 0) return nullptr;
  auto resultat = nouvelle_image(w, h);
  image_travail_1.Copy(image);
  image_travail_3.Copy(resultat.get());
  // The factors are destination over source: 100 columns widened to 150 give 1.5, and column 75
  // then reads column 50. They are globals read by the workers, so both must be set before any
  // band starts.
  facteur_x = double(w) / image_travail_1.W;
  facteur_y = double(h) / image_travail_1.H;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  if (n == 1 || monocoeur() || n >= h || section_critique != nullptr)
    lignes_ajustees(0, h - 1);
  else
    coeurs = Dispatcher_les_colonnes(h, n, false, Attente::progression, nullptr,
                                     [](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new TThread_Calcul_Ajustement_de_la_resolution(i, a, b);
                                     });
  liberer_les_images_de_travail();
  return resultat;
}

// ---- proportional resolution ------------------------------------------------------------------

namespace {

// The settings for the resize in progress, shared by all bands. Redimensionner fills it before
// dispatching, and it must not change until they finish.
TRedimensionnement redimensionnement_courant;

// Destination column x from work image A into C (the band rule).
void colonnes_redimensionnees(std::int32_t first, std::int32_t last) {
  const TRedimensionnement& r = redimensionnement_courant;
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < r.H; ++y) {
      // Method 0 uses one proportion for both axes, while the others scale each axis by its own
      // target: SW = 1000 and tw = 250 take column 100 to 400. The product is formed in double, so
      // it cannot overflow an integer.
      const std::int32_t sx = r.methode == 0 ? rnd(x / r.proportion) : rnd(double(r.SW) * x / r.tw);
      const std::int32_t sy = r.methode == 0 ? rnd(y / r.proportion) : rnd(double(r.SH) * y / r.th);
      if (r.plus_proche) {
        image_travail_3.SetPixel(x, y, image_travail_1.GetPixel(sx, sy));
        continue;
      }
      std::uint32_t rr = 0, g = 0, b = 0, n = 0;
      // The block starts at the mapped pixel and takes variation + 1 pixels each way, cut off at
      // the right and bottom edges. A variation of 1 averages up to 4 pixels.
      for (std::int32_t a = 0; a <= r.variation && sx + a < r.SW; ++a)
        for (std::int32_t c = 0; c <= r.variation && sy + c < r.SH; ++c) {
          const COLORREF k = image_travail_1.GetPixel(sx + a, sy + c);
          rr += GetRValue(k), g += GetGValue(k), b += GetBValue(k), ++n;
        }
      // If the rounded start already lies past the source edge, no sample was taken. The test then
      // avoids a division by zero and leaves the pixel unwritten.
      if (n != 0) image_travail_3.SetPixel(x, y, RGB(rr / n, g / n, b / n));
    }
}

}  // namespace

// Turns the user's choice into the final size W x H and the averaging reach used by
// colonnes_redimensionnees. An out-of-range method is brought to the nearest of 0 to 3.
TRedimensionnement TRedimensionnement::Calculer(std::int32_t methode, std::int32_t pourcentage, std::int32_t tw,
                                                std::int32_t th, bool exact, bool plus_proche, std::int32_t SW,
                                                std::int32_t SH) {
  TRedimensionnement r;
  r.methode = std::clamp(methode, 0, 3);
  r.SW = SW, r.SH = SH;
  r.plus_proche = plus_proche;
  // Targets of at least 1 keep the divisions below, and those made for each pixel, from dividing
  // by zero.
  r.tw = std::max(1, tw), r.th = std::max(1, th);
  switch (r.methode) {
    case 0:
      // The limit of 100 means this method never enlarges. At 25 percent, 800 x 600 becomes 200 x
      // 150 with a variation of 4 - 1 = 3, so each result pixel averages a 4 x 4 block, the same
      // as the step between blocks.
      r.proportion = std::clamp(pourcentage, 1, 100) / 100.0;
      r.W = std::max(1, rnd(SW * r.proportion));
      r.H = std::max(1, rnd(SH * r.proportion));
      r.variation = std::max(1, rnd(1 / r.proportion) - 1);
      break;
    case 1:
    case 2:
      r.W = r.tw, r.H = r.th;
      // Method 1 takes the reach from the horizontal ratio and method 2 from the vertical one. In
      // method 1, SW = 1000 and tw = 250 give 4.
      r.variation = std::max(1, rnd(double(r.methode == 1 ? SW : SH) / (r.methode == 1 ? r.tw : r.th)));
      break;
    default:
      r.proportion = double(r.tw) / r.th;
      r.W = r.tw, r.H = r.th;
      // Without exact, the larger whole-number ratio sets the reach for both axes: 1000 x 600 to
      // 250 x 200 has ratios 4 and 3, so 4 is used.
      r.variation = exact ? std::max(1, rnd(double(r.tw) / r.th)) : std::max(1, std::max(SW / r.tw, SH / r.th));
      break;
  }
  return r;
}

void TThread_redimentionner_une_image::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  colonnes_redimensionnees(commencement, finissement);
  Sleep(1);
}

std::unique_ptr<TBitmap> Redimensionner(TBitmap* source, const TRedimensionnement& r, std::int32_t& coeurs,
                                        const std::function<void(std::int32_t, std::int32_t)>& colonne) {
  coeurs = 1;
  if (source == nullptr || source->Empty() || r.W <= 0 || r.H <= 0) return nullptr;
  auto resultat = nouvelle_image(r.W, r.H);
  // Copied before the dispatch because the workers receive only their band limits and read
  // everything else from the shared settings and work images.
  redimensionnement_courant = r;
  image_travail_1.Copy(source);
  image_travail_3.Copy(resultat.get());
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  if (n == 1 || n >= r.W || monocoeur() || section_critique != nullptr) {
    for (std::int32_t x = 0; x < r.W; ++x) {
      if (colonne) colonne(x, r.W);
      // A band of a single column runs the workers' own rule while letting the callback be called
      // between columns.
      colonnes_redimensionnees(x, x);
    }
  } else
    coeurs = Dispatcher_les_colonnes(r.W, n, false, Attente::progression, nullptr,
                                     [](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new TThread_redimentionner_une_image(i, a, b);
                                     });
  liberer_les_images_de_travail();
  return resultat;
}

