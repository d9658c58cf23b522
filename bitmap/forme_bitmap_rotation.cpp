// The bitmap shape's geometry on pixels: exact quarter and half turns,
// the crop, the free rotation of the shape interface (always from the
// image before the first rotation) and the full rotation with its options;
// the hue-turn worker.
//
// The full rotation samples every destination pixel through one function,
// whether it runs inline or on band workers: both give the same pixels.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, hypot, atan2
#include <cstdio>     // snprintf
#include <exception>
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"
#include "bitmap/traitements_photo.h"  // rotation_reussie
#include "foundation/hls_rvb.h"      // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian
#include "framework/help_pages.h"    // Show_horloge_curseur
#include "platform/system/clock.h"   // GetTickCount64
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/vcl/sysutils.h"   // FormatSettings
#include "platform/win/win.h"        // GetAsyncKeyState
#include "foundation/trec_pref.h"         // trec_pref
#include "framework/status_line.h"   // Show_a_message
#include "foundation/echec_signale.h"  // Signaler_l_echec

// Turns and crops the picture by walking the pixels of a new bitmap, asking for each which source
// pixel belongs there, then putting the new bitmap in the shape once it is filled. The options of
// a full rotation live in the globals below: do_rotation writes them first, then the sampler and
// the backdrop colour function read them. Worker bands share image_travail_1 to image_travail_3,
// echantillonneur_courant and the progress table, so these must be filled before a worker is
// created and kept until WaitFor returns. A non-null section_critique marks a dispatch in
// progress. The hue worker differs: it rewrites image_travail_1 in place.
bool nouvelle_taille = false;
bool recalculer_le_cadre = false;
// Kind of backdrop for destination pixels that fall outside the source. If several are set, light
// wins over grey and grey over rainbow; with none, the plain colour is used.
bool fond_arc_en_ciel = false;
bool fond_gris = false;
bool fond_lumiere = false;
// Period of the backdrop pattern; 0 means no repetition and must be tested before any modulo.
std::int32_t periode_du_fond = 0;
bool lisser_quatre_voisins = false;
bool moyenne_sur_fenetre = false;
// Offsets around the source pixel, both ends included: first and last in x, then first and last in
// y.
std::int32_t fenetre_de_moyenne[4] = {0, 0, 0, 0};
// Distance from the centre to a corner, in pixels. The light backdrop divides by it, so it has to
// be set before sampling starts.
double rayon_de_rotation = 0;

namespace {



// A new 24-bit bitmap of that size.
std::unique_ptr<TBitmap> nouvelle_image(std::int32_t w, std::int32_t h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  return b;
}

// Divides by largeur, which must not be 0; the percentage runs from 0 to 99 because x stays below
// the width.
void progression_des_colonnes(std::int32_t x, std::int32_t largeur) {
  Show_horloge_curseur(x * 100 / largeur);
  Affiche_une_ligne_de_progression(x * 100 / largeur, false, 0, 0, 0);
}

// The destination pixel (x, y) of a turn of the source by `angle` about
// the source centre, the destination centre landing on it. One rule for the
// inline path and the workers.
struct Echantillonneur {
  const TFastBitmap2* source = nullptr;
  std::int32_t W = 0, H = 0;          // source size
  TPoint centre{0, 0};                // destination centre
  TPoint vrai{0, 0};                  // source centre
  double c = 1, s = 0;                // cos(-angle), sin(-angle)
  double angle = 0;
  std::uint32_t fond = 0xFFFFFF;
  bool variation_hls = false;

  // Guards the GetPixel_in_limite calls of the sampler: coordinates are tested here first, then
  // read.
  bool dedans(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < W && y < H; }

  // Maps backwards, from destination to source, so no destination pixel is left as a hole. At 90
  // degrees c is 0 and s is -1: the pixel one step right of the centre (u = 1, v = 0) reads the
  // source one step below its centre, which is an anticlockwise turn on screen. The result may lie
  // outside the source.
  TPoint position(std::int32_t x, std::int32_t y) const {
    const double u = x - centre.x, v = y - centre.y;
    return TPoint{vrai.x + rnd(u * c + v * s), vrai.y + rnd(-u * s + v * c)};
  }

  // Takes destination coordinates, not source ones: the backdrop is drawn around the destination
  // centre.
  std::uint32_t dehors(std::int32_t x, std::int32_t y) const {
    if (!fond_arc_en_ciel && !fond_gris && !fond_lumiere) return fond;
    double phi = angle_radian(centre.x, centre.y, x, y);
    // Adds the turn to the direction, so an angular backdrop is offset by the rotation instead of
    // staying fixed to the destination axes.
    if (variation_hls) phi += angle;
    return Obtenir_la_couleur_hors_image(phi, std::hypot(double(x - centre.x), double(y - centre.y)), fond);
  }

  // Tries the window average first, so it takes precedence over the four-neighbour smoothing when
  // both options are on.
  std::uint32_t pixel(std::int32_t x, std::int32_t y) const {
    const TPoint p = position(x, y);
    if (moyenne_sur_fenetre) {
      std::uint32_t r = 0, g = 0, b = 0, n = 0;
      // Samples outside the source are left out of both the sums and the count, so the border does
      // not darken. A window of -1 to 1 both ways averages 9 pixels in the middle of the picture
      // and 4 at a corner.
      for (std::int32_t i = fenetre_de_moyenne[0]; i <= fenetre_de_moyenne[1]; ++i)
        for (std::int32_t j = fenetre_de_moyenne[2]; j <= fenetre_de_moyenne[3]; ++j)
          if (dedans(p.x + i, p.y + j)) {
            const COLORREF k = source->GetPixel_in_limite(p.x + i, p.y + j);
            r += GetRValue(k), g += GetGValue(k), b += GetBValue(k), ++n;
          }
      // n is 0 when the whole window misses the source or when its bounds are reversed; the
      // backdrop then avoids a division by zero.
      return n ? RGB(r / n, g / n, b / n) : dehors(x, y);
    }
    // From here p is known to be inside, so the direct read below needs no further test.
    if (!dedans(p.x, p.y)) return dehors(x, y);
    const COLORREF k = source->GetPixel_in_limite(p.x, p.y);
    if (!lisser_quatre_voisins) return k;
    std::uint32_t r = GetRValue(k), g = GetGValue(k), b = GetBValue(k);
    const TPoint voisins[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (const TPoint& q : voisins) {
      // A neighbour outside the source counts with the backdrop colour of this destination pixel,
      // which blends the edge into the background. With a red of 200 in four samples and 255 in
      // the fifth, the result is 1055 / 5 = 211.
      const COLORREF v = dedans(q.x, q.y) ? source->GetPixel_in_limite(q.x, q.y) : dehors(x, y);
      r += GetRValue(v), g += GetGValue(v), b += GetBValue(v);
    }
    return RGB(r / 5, g / 5, b / 5);
  }
};

// Filled by the full do_rotation before its workers start, then only read by them, so it needs no
// lock. Its source pointer refers to a local of that call and is valid only while the call runs.
Echantillonneur echantillonneur_courant;
// The edge points each edge-shading band met: top, bottom, left, right.
std::vector<TPoint> bords_des_bandes[32][4];

}  // namespace

// ---- exact turns ---------------------------------------------------------------------------

namespace {

enum class Tour { gauche, droite, demi };

}  // namespace

static void tourner(Tforme_TBitMap& f, Tour tour) {
  TFastBitmap2 src;
  src.Copy(f.BitMap.get());
  const std::int32_t W = src.W, H = src.H;
  // Without pixels to read, the shape is left exactly as it was.
  if (!src.Scan0) return;
  const bool quart = tour != Tour::demi;
  // A quarter turn exchanges width and height. Writes through dst land in this bitmap, so nothing
  // has to be copied back before it is handed to the shape.
  auto image = nouvelle_image(quart ? H : W, quart ? W : H);
  TFastBitmap2 dst;
  dst.Copy(image.get());
  const std::int32_t w = dst.W, h = dst.H;
  for (std::int32_t x = 0; x < w; ++x) {
    // Progress is shown only for wide results: for each column of a half turn, but each hundredth
    // column of a quarter turn.
    if (w > 998 && (!quart || x % 100 == 0)) progression_des_colonnes(x, w);
    for (std::int32_t y = 0; y < h; ++y) {
      COLORREF c;
      switch (tour) {
        // Each case gives the source of destination (x, y). For a 4 x 3 picture turned left,
        // destination (0, 0) reads source (3, 0): the top right corner becomes the top left one.
        case Tour::gauche: c = src.GetPixel_in_limite(W - 1 - y, x); break;
        case Tour::droite: c = src.GetPixel_in_limite(y, H - 1 - x); break;
        default: c = src.GetPixel_in_limite(W - 1 - x, H - 1 - y); break;
      }
      dst.SetPixel_in_limite(x, y, c);
    }
  }
  if (quart) {
    // The frame swaps its sides like the picture, with its top left corner fixed: 40 x 30 becomes
    // 30 x 40. Both sizes are taken before either edge moves, since the second assignment still
    // needs the old width.
    const std::int32_t fw = f.rect.right - f.rect.left, fh = f.rect.bottom - f.rect.top;
    f.rect.right = f.rect.left + fh;
    f.rect.bottom = f.rect.top + fw;
  }
  f.BitMap = std::move(image);
  // Comes last, when the frame and the bitmap both hold their final values.
  f.Image_changee();
}

void Tforme_TBitMap::bitmap_rotate_left(HWND window) { tourner(*this, Tour::gauche); }
void Tforme_TBitMap::bitmap_rotate_right(HWND window) { tourner(*this, Tour::droite); }
void Tforme_TBitMap::bitmap_rotate_180(HWND window) { tourner(*this, Tour::demi); }

// ---- crop --------------------------------------------------------------------------------------

void Tforme_TBitMap::Obtenir_taille_limage_resultante(const TRect& cadre, const TRect& coupe, std::int32_t& largeur,
                                                      std::int32_t& hauteur, double& sx, double& sy) const {
  // Scale is frame units per image pixel. A frame 200 wide showing 800 pixels gives 0.25, so a
  // crop 50 wide yields 200 pixels. An empty bitmap counts as one pixel wide and high to avoid
  // dividing by zero; a flat frame gives scale 0 and a result size of 0.
  sx = double(cadre.right - cadre.left) / std::max(1, BitMap->Width());
  sy = double(cadre.bottom - cadre.top) / std::max(1, BitMap->Height());
  largeur = sx == 0 ? 0 : rnd((coupe.right - coupe.left) / sx);
  hauteur = sy == 0 ? 0 : rnd((coupe.bottom - coupe.top) / sy);
}

void Tforme_TBitMap::recadrage_avec_ce_rectangle(const TRect& coupe, const TRect& cadre, const TRect& nouveau_cadre) {
  const std::int64_t debut = GetTickCount64();
  std::int32_t w = 0, h = 0;
  double sx = 0, sy = 0;
  Obtenir_taille_limage_resultante(cadre, coupe, w, h, sx, sy);
  // Also protects the next line: a zero scale gives a zero size, so the divisions by sx and sy are
  // not reached.
  if (w <= 0 || h <= 0) return;
  // Origin of the crop in source pixels. It is negative when the crop starts left of or above the
  // frame, in which case the result gets a border.
  const std::int32_t ox = rnd((coupe.left - cadre.left) / sx), oy = rnd((coupe.top - cadre.top) / sy);
  TFastBitmap2 src;
  src.Copy(BitMap.get());
  auto image = nouvelle_image(w, h);
  TFastBitmap2 dst;
  dst.Copy(image.get());
  for (std::int32_t x = 0; x < w; ++x) {
    // The percentages divide by w - 1, so a result one column wide shows no progress.
    if (w > 1) {
      if (x % 120 == 0 && progress_services.show_temps_d_evolution)
        progress_services.show_temps_d_evolution("Ajouter une bordure à cette image...", x, w - 1, debut);
      if (trec_pref.bool_check_afficher_le_curseur_d_attente) Show_horloge_curseur(x * 100 / (w - 1));
      Affiche_une_ligne_de_progression(x * 100 / (w - 1), false, 0, 0, 0);
    }
    // Reads with GetPixel rather than the in-limit version, because a crop larger than the frame
    // asks for coordinates outside the source.
    for (std::int32_t y = 0; y < h; ++y) dst.SetPixel_in_limite(x, y, src.GetPixel(x + ox, y + oy));
  }
  rect = nouveau_cadre;
  prendre_l_image(std::move(image));
}

// ---- geometry of a turn ------------------------------------------------------------------------

SIZE Tforme_TBitMap::get_dimension_de_l_image(std::int32_t cx, std::int32_t cy, double angle) const {
  const std::int32_t W = BitMap->Width(), H = BitMap->Height();
  const double R = std::hypot(double(cx), double(cy));
  // Side effect of a const method: the radius is stored for the light backdrop, so calling this
  // for the size alone also changes later backdrop colours.
  rayon_de_rotation = R;
  const TPoint coins[4] = {{W, 0}, {0, 0}, {0, H}, {W, H}};
  std::int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Turns the four corners and measures the box around them, with one radius for all four: the
  // distance from (cx, cy) to the top left corner. For 400 x 300 about (200, 150), R is 250 and a
  // quarter turn gives 300 x 400.
  for (int i = 0; i < 4; ++i) {
    const double psi = angle_radian(cx, cy, coins[i].x, coins[i].y);
    const std::int32_t x = rnd(std::cos(psi + angle) * R), y = rnd(std::sin(psi + angle) * R);
    if (i == 0 || x < x0) x0 = x;
    if (i == 0 || x > x1) x1 = x;
    if (i == 0 || y < y0) y0 = y;
    if (i == 0 || y > y1) y1 = y;
  }
  return SIZE{x1 - x0, y1 - y0};
}

// Replaces the frame by the upright box around its turned corners, keeping the centre: 200 x 100
// at 90 degrees becomes 100 x 200. Calls accumulate: a square of side 100 turned twice by 45
// degrees ends near 200, not 100. Restore the original frame first when the angle is absolute.
void Tforme_TBitMap::Recalculer_les_coordonner_du_cadre(double angle) {
  const std::int32_t cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
  const double R = std::hypot(double(rect.left - cx), double(rect.top - cy));
  const TPoint coins[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                           {rect.left, rect.bottom}};
  TRect r{};
  for (int i = 0; i < 4; ++i) {
    const double psi = angle_radian(cx, cy, coins[i].x, coins[i].y);
    const std::int32_t x = cx + rnd(R * std::cos(psi + angle)), y = cy - rnd(R * std::sin(psi + angle));
    // The first corner seeds all four bounds; otherwise the zeros of r would pull the box towards
    // the origin.
    if (i == 0 || x < r.left) r.left = x;
    if (i == 0 || x > r.right) r.right = x;
    if (i == 0 || y < r.top) r.top = y;
    if (i == 0 || y > r.bottom) r.bottom = y;
  }
  rect = r;
}

// phi is a direction in radians and d a distance in pixels, both from the destination centre. The
// period and the backdrop flags come from the globals, fond from the caller.
std::uint32_t Obtenir_la_couleur_hors_image(double phi, double d, std::uint32_t fond) {
  const std::int32_t k = periode_du_fond;
  if (fond_lumiere) {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(fond, h, l, s);
    // Light grows with distance. With a period of 50, d = 120 gives 20 / 50 = 0.4, so rings
    // repeat; without one, it reaches full light at the rotation radius.
    const double lumiere = k != 0 ? double(rnd(d) % k) / k : (rayon_de_rotation != 0 ? d / rayon_de_rotation : 0);
    // The clamp matters in an enlarged picture: a 200 x 200 source at 45 degrees has a radius near
    // 141, but the new corners lie about 199 from the centre, a ratio of 1.4.
    return Get_HLS_RGB(h, std::clamp(lumiere, 0.0, 1.0), s);
  }
  if (fond_gris) {
    // Half a turn spans the 255 grey levels; beyond that the BYTE conversion wraps, so a full turn
    // gives 510, stored as 254.
    const std::int32_t v = rnd(phi * 255 / std::numbers::pi);
    if (k == 0) return RGB(BYTE(v), BYTE(v), BYTE(v));
    // With a period only red is folded, which tints the grey: for k = 10 and v = 128, red is 8 *
    // 10 = 80 while green and blue stay 128.
    return RGB(BYTE(((v % k) * k) % 256), BYTE(v % 256), BYTE(v % 256));
  }
  if (fond_arc_en_ciel) {
    const double a = phi * 180 / std::numbers::pi;
    // The hue is the direction in degrees. A period folds and stretches it: for k = 10, 47 degrees
    // gives 7 * 10 = 70.
    const double teinte = k != 0 ? double((rnd(a) % k) * k) : a;
    return Get_HLS_RGB(teinte, 0.5, 1.0);
  }
  return fond;
}

// ---- the shape interface's rotation ------------------------------------------------------------

TRotationThread_Rapide_only::TRotationThread_Rapide_only(std::int32_t i, std::int32_t first, std::int32_t last,
                                                         std::int32_t rx, std::int32_t ry, float angle)
    : TThread_appliquer_a_une_image(i, first, last), mon_rx(rx), mon_ry(ry), mon_angle(angle) {
  // Takes the destination and the source from the shared images, so do_rotation has to fill both
  // before creating a worker.
  une_image = image_travail_3;
  deux_image = image_travail_2;
}

// Same backward mapping as the full rotation, but with one centre for source and destination
// because the size does not change. Bands hold distinct columns, ends included, so workers never
// write the same pixel.
void TRotationThread_Rapide_only::Execute() {
  const double c = std::cos(-double(mon_angle)), s = std::sin(-double(mon_angle));
  table_de_progression[index].total = finissement - commencement;
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    const double u = x - mon_rx;
    for (std::int32_t y = 0; y < une_image.H; ++y) {
      const double v = y - mon_ry;
      une_image.SetPixel_in_limite(
          x, y, deux_image.GetPixel(mon_rx + rnd(u * c + v * s), mon_ry + rnd(-u * s + v * c)));
    }
    if (x % 100 == 50) table_de_progression[index].fait = x - commencement;
  }
}

// Keeps the picture and frame from before the first turn and restarts from them at each later
// call. The angle is therefore absolute: 10 degrees, then 20, leaves the image turned by 20,
// without the blur or frame growth of repeated turns.
bool Tforme_TBitMap::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) {
  if (Avant_rotation) {
    BitMap->Assign(Avant_rotation.get());
    rect = rectangle_Avant_rotation;
  } else {
    Avant_rotation = std::make_unique<TBitmap>();
    Avant_rotation->Assign(BitMap.get());
    rectangle_Avant_rotation = rect;
  }
  // Refuses an empty picture, and refuses to start while another dispatch holds the shared images.
  if (BitMap->Empty() || section_critique) return false;
  const std::int32_t W = BitMap->Width(), H = BitMap->Height();
  nombre_de_coeur = std::max(1, Get_Cpu_Count());
  image_travail_2.Copy(BitMap.get());
  get_dimension_de_l_image(W / 2, H / 2, angle);
  auto destination = nouvelle_image(W, H);
  image_travail_3.Copy(destination.get());
  image_travail_3.RectangleFilling(RGB(0, 0, 255));
  image_travail_1 = image_travail_3;
  section_critique = new TCriticalSection;
  thread_en_cours = nombre_de_coeur;
  auto* attente = new TSeulement_Wait;
  // The last band takes the remainder: 1000 columns on 6 cores give bands of 166, and the last
  // runs from 830 to 999. With more cores than columns the width is 0: the earlier bands are empty
  // and the last does everything.
  const std::int32_t bande = W / nombre_de_coeur;
  for (std::int32_t i = 1; i <= nombre_de_coeur; ++i)
    new TRotationThread_Rapide_only(i - 1, bande * (i - 1), i == nombre_de_coeur ? W - 1 : bande * i - 1, W / 2,
                                    H / 2, float(angle));
  // The workers write into destination and read the current bitmap, so neither may be released or
  // replaced before this returns.
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  // Lets go of the shared images before the old bitmap, which image_travail_2 refers to, is
  // replaced.
  image_travail_1 = image_travail_2 = image_travail_3 = TFastBitmap2{};
  BitMap = std::move(destination);
  // Starts from the frame put back or saved at the top of this method, so the box does not grow
  // from call to call.
  Recalculer_les_coordonner_du_cadre(angle);
  return true;
}

// ---- the full rotation ----------------------------------------------------------------------------

TRotationThread::TRotationThread(std::int32_t i, std::int32_t first, std::int32_t last, TPoint centre, TPoint vrai,
                                 double un_angle, std::uint32_t fond, bool variation_hls)
    : TThread_appliquer_a_une_image(i, first, last),
      mon_centre(centre),
      vrai_centre(vrai),
      angle(un_angle),
      couleur_fond(fond),
      check_variation_hls(variation_hls) {}

// Writes its own columns of image_travail_1 and takes each colour from the shared sampler, which
// only reads; bands need no lock between them.
void TRotationThread::Execute() {
  const Echantillonneur& e = echantillonneur_courant;
  table_de_progression[index].total = finissement - commencement;
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    if (x % 100 == 0) table_de_progression[index].fait = x - commencement;
    for (std::int32_t y = 0; y < image_travail_1.H; ++y) image_travail_1.SetPixel_in_limite(x, y, e.pixel(x, y));
  }
}

namespace {

// A run of edge points, shaded from their own colour at the first point to
// white at the last (black points from black to white).
void ombrer_la_suite(const std::vector<TPoint>& suite, bool controle, bool majuscule) {
  const std::size_t n = suite.size();
  for (std::size_t k = 0; k < n; ++k) {
    const TPoint p = suite[k];
    // Shift draws the whole run in plain red and skips the shading.
    if (majuscule) {
      image_travail_1.SetPixel(p.x, p.y, RGB(255, 0, 0));
      continue;
    }
    const COLORREF c = image_travail_1.GetPixel(p.x, p.y);
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(c, h, l, s);
    double lumiere;
    // A single point has no ramp, and the formulas below would divide by n - 1 = 0. It keeps its
    // own light, or takes 0.5 when Control is held.
    if (n == 1)
      lumiere = controle ? 0.5 : l;
    else if ((c & 0xFFFFFF) == 0)
      lumiere = 1 - double(n - 1 - k) / double(n - 1);
    else
      lumiere = 1 + (l - 1) * double(n - 1 - k) / double(n - 1);
    image_travail_1.SetPixel(p.x, p.y, Get_HLS_RGB(h, lumiere, s));
  }
}

}  // namespace

// Draws only the pixels that fall inside the source, the others keeping the plain fill made by
// do_rotation, and notes which destination pixels came from each source edge.
void TRotation_interpolation_Thread::Execute() {
  const Echantillonneur& e = echantillonneur_courant;
  table_de_progression[index].total = finissement - commencement;
  auto& bords = bords_des_bandes[std::size_t(index)];
  // The lists outlive the call, so the points of the previous rotation must go first. Each band
  // touches only the lists of its own index.
  for (auto& bord : bords) bord.clear();
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    if (x % 100 == 0) {
      table_de_progression[index].fait = x - commencement;
      Sleep(1);
    }
    for (std::int32_t y = 0; y < image_travail_1.H; ++y) {
      const TPoint p = e.position(x, y);
      if (!e.dedans(p.x, p.y)) continue;
      image_travail_1.SetPixel_in_limite(x, y, e.pixel(x, y));
      // Four separate tests, not a chain: a pixel from a source corner belongs to two edges and
      // goes into both lists.
      if (p.y == 0) bords[0].push_back({x, y});
      if (p.y == e.H - 1) bords[1].push_back({x, y});
      if (p.x == 0) bords[2].push_back({x, y});
      if (p.x == e.W - 1) bords[3].push_back({x, y});
    }
  }
}

namespace {

// The edge points of every band, joined in band order (the order one band
// would have met them), cut into runs of points each touching the previous
// one, each run shaded.
void ombrer_les_bords(std::int32_t bandes) {
  // The keys are read once, after the workers have finished, so all four edges get the same
  // treatment.
  const bool majuscule = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool controle = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
  for (std::size_t bord = 0; bord < 4; ++bord) {
    std::vector<TPoint> suite;
    for (std::int32_t i = 0; i < bandes; ++i)
      for (const TPoint& p : bords_des_bandes[std::size_t(i)][bord]) {
        // Diagonal contact still counts as touching: (11, 6) continues a run ending at (10, 5),
        // while (11, 8) after it starts a new one.
        if (!suite.empty() && (std::abs(p.x - suite.back().x) > 1 || std::abs(p.y - suite.back().y) > 1)) {
          ombrer_la_suite(suite, controle, majuscule);
          suite.clear();
        }
        suite.push_back(p);
      }
    // The last run has no following point to close it, so it is shaded here.
    if (!suite.empty()) ombrer_la_suite(suite, controle, majuscule);
  }
}

}  // namespace

// Outcome of the latest full rotation, which returns nothing itself. It is false from the start of
// the call and becomes true only once the new picture is in place.
bool rotation_reussie = false;

namespace {

// The number of quarter turns (0 to 3) when `angle` (radians) is a whole
// number of right angles; -1 otherwise.
std::int32_t quarts_de_tour_exacts(double angle) {
  const double q = angle / (std::numbers::pi / 2);
  const double k = std::round(q);
  // The tolerance, in quarter turns, absorbs the rounding of angles converted from degrees.
  if (std::abs(q - k) > 1e-9) return -1;
  // The double modulo brings negative turns into 0 to 3: -90 degrees gives -1, then 3; 450 degrees
  // gives 5, then 1.
  return std::int32_t(((std::int64_t(k) % 4) + 4) % 4);
}

}  // namespace

void Tforme_TBitMap::do_rotation(HWND window, double angle, std::uint32_t couleur_fond, bool une_nouvelle_taille,
                                 bool recalculer, bool arc_en_ciel, bool gris, bool lumiere, std::int32_t periode,
                                 bool lisser, bool moyenne, bool variation_hls, bool ombrage_des_bords,
                                 std::int32_t& coeurs, std::int32_t fenetre_x1, std::int32_t fenetre_y1,
                                 std::int32_t fenetre_x2, std::int32_t fenetre_y2) {
  // Stays 1 unless the work is handed to bands; then it reports how many were used.
  coeurs = 1;
  bool& fait = rotation_reussie;
  fait = false;
  try {
    const std::int64_t debut = GetTickCount64();
    nombre_de_coeur = std::max(1, Get_Cpu_Count());
    nouvelle_taille = une_nouvelle_taille;
    recalculer_le_cadre = recalculer;
    fond_arc_en_ciel = arc_en_ciel;
    fond_gris = gris;
    fond_lumiere = lumiere;
    periode_du_fond = periode;
    lisser_quatre_voisins = lisser;
    moyenne_sur_fenetre = moyenne;
    // The parameters come as two points, but the array groups both x bounds, then both y bounds,
    // as the sampler loops expect.
    fenetre_de_moyenne[0] = fenetre_x1;
    fenetre_de_moyenne[1] = fenetre_x2;
    fenetre_de_moyenne[2] = fenetre_y1;
    fenetre_de_moyenne[3] = fenetre_y2;
    TFastBitmap2 source;
    source.Copy(BitMap.get());
    const std::int32_t quarts = source.Scan0 ? quarts_de_tour_exacts(angle) : -1;
    // Moving pixels whole is possible only when no option needs the sampler. A quarter turn also
    // has to fit the result: a 300 x 200 picture that must keep its size goes through sampling
    // instead. The backdrop flags do not matter, since no destination pixel falls outside.
    const bool permutation = quarts >= 0 && !lisser && !moyenne && !variation_hls && !ombrage_des_bords &&
                             (quarts % 2 == 0 || nouvelle_taille || source.W == source.H);
    if (permutation) {
      // A whole number of right angles moves every pixel onto another one:
      // resampling about (W div 2, H div 2) would shift the picture half a
      // pixel and lose a row or a column, so the pixels are moved exactly.
      const std::int32_t W = source.W, H = source.H;
      const bool quart = quarts % 2 == 1;
      auto destination = nouvelle_image(quart ? H : W, quart ? W : H);
      TFastBitmap2 dst;
      dst.Copy(destination.get());
      for (std::int32_t x = 0; x < dst.W; ++x)
        for (std::int32_t y = 0; y < dst.H; ++y) {
          std::int32_t sx = x, sy = y;
          switch (quarts) {
            case 1: sx = W - 1 - y, sy = x; break;           // a quarter turn anticlockwise
            case 2: sx = W - 1 - x, sy = H - 1 - y; break;   // a half turn
            case 3: sx = y, sy = H - 1 - x; break;           // a quarter turn clockwise
            default: break;
          }
          dst.SetPixel_in_limite(x, y, source.GetPixel_in_limite(sx, sy));
        }
      BitMap = std::move(destination);
      if (recalculer_le_cadre) Recalculer_les_coordonner_du_cadre(angle);
      const std::int64_t ms = GetTickCount64() - debut;
      Unit_status::Show_a_message(
          ("Temps d'exécution = " + std::to_string(ms) + " Milliseconde" + (ms > 1 ? "s" : "")).c_str(), 5212, 0, 0);
      fait = true;
    } else if (source.Scan0) {
      const std::int32_t W = source.W, H = source.H;
      const TPoint ancien{W / 2, H / 2};
      SIZE taille{W, H};
      // Both branches set the rotation radius, one inside the call and one directly, because the
      // light backdrop depends on it.
      if (nouvelle_taille)
        taille = get_dimension_de_l_image(ancien.x, ancien.y, angle);
      else
        rayon_de_rotation = std::hypot(double(ancien.x), double(ancien.y));
      // A 1 x 1 picture has its centre at (0, 0), hence radius 0 and a computed size of 0; the
      // result keeps at least one pixel.
      taille.cx = std::max<LONG>(1, taille.cx);
      taille.cy = std::max<LONG>(1, taille.cy);
      const TPoint centre{taille.cx / 2, taille.cy / 2};
      auto destination = nouvelle_image(taille.cx, taille.cy);
      TFastBitmap2 dst;
      dst.Copy(destination.get());
      // Needed by the edge-shading workers, which leave pixels outside the source untouched.
      dst.RectangleFilling(couleur_fond);
      Echantillonneur& e = echantillonneur_courant;
      e.source = &source;
      e.W = W, e.H = H;
      e.centre = centre;
      e.vrai = ancien;
      e.c = std::cos(-angle), e.s = std::sin(-angle);
      e.angle = angle;
      e.fond = couleur_fond;
      e.variation_hls = variation_hls;
      const std::int32_t w = taille.cx;
      // Works on the calling thread when bands bring nothing (one core, or no more columns than
      // cores), when the preference asks for it, or when another dispatch is running. Past this
      // test each band has at least one column.
      const bool en_ligne = nombre_de_coeur == 1 || nombre_de_coeur >= w ||
                            trec_pref.bool_check_utilisation_monocoeur != 0 || section_critique;
      // Inside another dispatch the shared state is taken: no workers at all.
      const bool ombrer = ombrage_des_bords && !section_critique;
      if (en_ligne && !ombrer) {
        for (std::int32_t x = 0; x < w; ++x) {
          if (x % 50 == 0) Affiche_une_ligne_de_progression(x * 100 / w, false, 0, 0, 0);
          for (std::int32_t y = 0; y < taille.cy; ++y) dst.SetPixel_in_limite(x, y, e.pixel(x, y));
        }
      } else {
        // The edge shading is a pass of the workers: inline, it runs as one band.
        if (en_ligne) nombre_de_coeur = 1;
        coeurs = nombre_de_coeur;
        section_critique = new TCriticalSection;
        // The shared images must be set before the first worker is created, as must the count of
        // running threads.
        image_travail_2 = source;
        image_travail_1 = dst;
        thread_en_cours = nombre_de_coeur;
        auto* attente = new TSeulement_Wait;
        const std::int32_t bande = w / nombre_de_coeur;
        for (std::int32_t i = 1; i <= nombre_de_coeur; ++i) {
          const std::int32_t first = bande * (i - 1), last = i == nombre_de_coeur ? w - 1 : bande * i - 1;
          if (ombrer)
            new TRotation_interpolation_Thread(i - 1, first, last, centre, ancien, angle, couleur_fond, variation_hls);
          else
            new TRotationThread(i - 1, first, last, centre, ancien, angle, couleur_fond, variation_hls);
        }
        attente->WaitFor();
        delete attente;
        delete section_critique;
        section_critique = nullptr;
        // Runs join across bands, so shading waits for all workers; it also draws through
        // image_travail_1, which is cleared just after.
        if (ombrer) ombrer_les_bords(nombre_de_coeur);
      }
      image_travail_1 = image_travail_2 = TFastBitmap2{};
      BitMap = std::move(destination);
      // The frame follows the picture only on request; otherwise the new image is shown in the old
      // frame.
      if (recalculer_le_cadre) Recalculer_les_coordonner_du_cadre(angle);
      const std::int64_t ms = GetTickCount64() - debut;
      std::string texte = "Temps d'exécution = " + std::to_string(ms) + " Milliseconde" + (ms > 1 ? "s" : "");
      if (coeurs > 1) texte += " sur " + std::to_string(coeurs) + " Cœurs";
      Unit_status::Show_a_message(texte.c_str(), 5212, 0, 0);
      fait = true;
    }
  } catch (const std::exception&) {
    // Out of memory for the new picture, or a bad size: the picture and the
    // frame stay as they were (both change only once the turn is whole), and
    // the user is told the turn was not made.
    Signaler_l_echec("La rotation de l'image n'a pas été faite");
  }
  if (section_critique == nullptr) image_travail_1 = image_travail_2 = TFastBitmap2{};
  // With no pixels to turn or after a failure, the image name and the EXIF notes stay as they
  // were.
  if (!fait) return;
  nom_de_l_image.clear();
  // The heading is added only to an empty list, so several treatments share one.
  if (propriete_exif->Count() == 0) propriete_exif->Ajouter_ce_mot_dans_les_exifs("Traitement pour cette photographie");
  char degres[32];
  std::snprintf(degres, sizeof degres, "%3.1f", angle * 180 / std::numbers::pi);
  std::string texte = degres;
  // The text is formatted with a point, then given the user's decimal separator: pi / 6 gives
  // 30.0, or 30,0 where a comma is used.
  for (char& c : texte)
    if (c == '.') c = CurrentFormatSettings().DecimalSeparator;
  propriete_exif->Ajouter_ce_mot_dans_les_exifs("Rotation angulaire = " + texte + "°");
}

// ---- hue turn --------------------------------------------------------------------------------------

std::uint32_t tourner_la_teinte(std::uint32_t c, bool controle, bool majuscule) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  // Shift wins over Control; without either key the hue goes to its opposite.
  h += majuscule ? -120 : (controle ? 120 : 180);
  // One correction is enough for a hue between 0 and 360: 300 + 180 = 480 becomes 120, and 60 -
  // 120 = -60 becomes 300.
  if (h >= 360) h -= 360;
  if (h < 0) h += 360;
  return Get_HLS_RGB(h, l, s);
}

Thread_rotate_by_180_degree::Thread_rotate_by_180_degree(std::int32_t i, std::int32_t first, std::int32_t last,
                                                         bool controle, bool majuscule)
    : TThread_appliquer_a_une_image(i, first, last), touche_controle(controle), touche_majuscule(majuscule) {}

// Reads and writes the same image in place. This works because each new pixel depends only on its
// own old value, so neither the order of the columns nor the division into bands changes the
// result.
void Thread_rotate_by_180_degree::Execute() {
  table_de_progression[index].total = finissement - commencement;
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    for (std::int32_t y = 0; y < image_travail_1.H; ++y)
      image_travail_1.SetPixel(x, y, tourner_la_teinte(image_travail_1.GetPixel(x, y), touche_controle,
                                                         touche_majuscule));
    // Counts from the first column, so it equals the total set above when the last column is done.
    table_de_progression[index].fait = x - commencement;
  }
  Sleep(1);
}
