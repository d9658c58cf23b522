// Spherical distortions, neighbourhood filters, generated images, painting
// workers, channel variants, the Scribus page object and the Gaussian blur of
// the bitmap shape.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/effets_bitmap.h"
#include "bitmap/flou_gaussien.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"
#include "forme_bitmap_fixture.h"
#include "foundation/hls_rvb.h"
#include "foundation/interpolation.h"
#include "foundation/trec_pref.h"      // "Utilisation monocoeur"
#include "foundation/u_two_trans.h"    // derniere_progression, progress_services
#include "model/postscript.h"
#include "model/scribus_stream.h"
#include "model/calque.h"
#include "model/deformations.h"
#include "model/index_color.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "model/u_object.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/win.h"  // CreateWindowExA

namespace {

using namespace bitmap_test;

// Where a test needs a known scale it uses 15 units a pixel: this frame fits a 100 x 50 image
// exactly (1500 / 15, 750 / 15). With images of other sizes it only gives the shape a non-empty
// place.
constexpr TRect kCadre{0, 0, 1500, 750};
constexpr COLORREF kBlanc = 0xFFFFFF;

// Copy binds the accessor to the bitmap's own pixels: further down, tests write through such an
// accessor with SetPixel and the shape sees the change. The accessor must therefore not outlive
// the bitmap.
COLORREF un_pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

// The colour goes through a static because the lambda then captures nothing and stays usable as a
// plain function. Each call overwrites it, which is harmless since the bitmap is filled before the
// call returns, but two threads must not call this together.
std::unique_ptr<TBitmap> uni(int w, int h, COLORREF c) {
  static COLORREF couleur_unie;
  couleur_unie = c;
  return image(w, h, [](int, int) { return couleur_unie; });
}

// Runs `effet` inline ("Utilisation monocoeur") and on 1, 2, 3 and 7
// processors for each width, and expects one image.
void memes_pixels_sur_toutes_les_bandes(const std::function<void(Tforme_TBitMap&)>& effet,
                                        std::vector<int> largeurs = {1, 2, 3, 13, 1009}, int h = 5) {
  // The narrow widths give fewer columns than bands, so some bands may have nothing to do; 13 and
  // 1009 do not divide evenly by 2, 3 or 7, which puts band limits at uneven places.
  for (int w : largeurs) {
    // The switch is a Delphi-style boolean where -1 is true. The reference is computed with it on,
    // then it is turned off so that the same effect goes through the dispatcher.
    trec_pref.bool_check_utilisation_monocoeur = -1;
    auto ref = forme(TRect{0, 0, w * 15, h * 15}, image(w, h));
    effet(*ref);
    trec_pref.bool_check_utilisation_monocoeur = 0;
    for (int n : {1, 2, 3, 7}) {
      // Forces the band count whatever machine runs the test, so each split is exercised even on a
      // single processor.
      platform::set_processor_count_for_tests(n);
      auto f = forme(TRect{0, 0, w * 15, h * 15}, image(w, h));
      effet(*f);
      EXPECT_EQ(pixels(f->BitMap.get()), pixels(ref->BitMap.get())) << "width " << w << ", " << n << " bands";
    }
    // Drops the forced count, otherwise the 7 of the last round would stay in force for the next
    // effect.
    platform::set_processor_count_for_tests(0);
  }
}

// ---- spherical distortions -------------------------------------------------------------------

TEST_F(FormeBitmap, SpheriseKindsGiveOneImageOnEveryBandCountAndKind3KeepsTheCentre) {
  // The kind must be std::uint8_t to match the parameter; the int cast in the trace prints it as a
  // number rather than as a control character.
  for (std::uint8_t kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(int(kind));
    memes_pixels_sur_toutes_les_bandes([kind](Tforme_TBitMap& f) { f.Spheriser_la_selection(nullptr, kind); });
  }
  // Odd sides give an exact middle pixel: 21 div 2 = 10 and 15 div 2 = 7, the one point a
  // distortion around the centre can be expected to leave in place.
  auto f = forme(kCadre, image(21, 15));
  f->Spheriser_la_selection(nullptr, 3);
  EXPECT_EQ(un_pixel(f->BitMap.get(), 10, 7), couleur(10, 7));
  // The forward kind leaves white the points nothing lands on.
  auto g = forme(kCadre, uni(40, 30, RGB(1, 2, 3)));
  // The source is uniformly (1, 2, 3), so a white pixel afterwards cannot come from the picture:
  // it is a destination that no source pixel was sent to.
  g->Spheriser_la_selection(nullptr, 0);
  int blancs = 0;
  for (COLORREF c : pixels(g->BitMap.get())) blancs += c == kBlanc;
  EXPECT_GT(blancs, 0);
}

// On the calling thread every kind, the forward one too, draws the progress
// line at the columns 1, 21, 41...: 41 columns of 42 reach 100 %.
TEST_F(FormeBitmap, SpheriseShowsItsProgressOnTheCallingThreadForEveryKind) {
  // The progress line is only drawn if there is a window to draw on, so the test makes a small one
  // of its own with the default window procedure.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "SpheriseProgression";
  RegisterClassA(&wc);
  // Static so that the captureless lambda installed as the colour_window service can return it.
  static HWND barre = nullptr;
  barre = CreateWindowExA(0, "SpheriseProgression", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr,
                          nullptr, nullptr);
  // The service is global; the previous one is kept and put back before the window is destroyed,
  // so that the service no longer returns this handle once it is dead.
  const auto garde = progress_services.colour_window;
  progress_services.colour_window = [] { return barre; };
  trec_pref.bool_check_utilisation_monocoeur = -1;
  for (std::uint8_t kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(int(kind));
    // Reset for each kind, or the 100 left by the previous kind would satisfy the check even if
    // this one drew nothing.
    derniere_progression = -1;
    auto f = forme(kCadre, image(42, 9));
    f->Spheriser_la_selection(nullptr, kind);
    EXPECT_EQ(derniere_progression, 100);
  }
  trec_pref.bool_check_utilisation_monocoeur = 0;
  progress_services.colour_window = garde;
  DestroyWindow(barre);
}

// On bands every kind's worker tells its progress as it goes; at the end
// each band's count has reached its total (the forward kind walks the
// whole source for its band).
TEST_F(FormeBitmap, SpheriseOnBandsCountsEveryBandsProgressForEveryKind) {
  // Bands have to be on here: with the single-core switch set the effect would run on the calling
  // thread and the per-band slots would not be what is tested.
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(2);
  for (std::uint8_t kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(int(kind));
    // The slots are global and keep the counts of the previous kind, so they are cleared before
    // each run.
    for (ProgressSlot& s : table_de_progression) s = ProgressSlot{};
    // 250 columns over two bands give about 125 each, which is why a total above 100 can be asked
    // of both slots.
    auto f = forme(kCadre, image(250, 6));
    f->Spheriser_la_selection(nullptr, kind);
    for (int band = 0; band < 2; ++band) {
      EXPECT_GT(table_de_progression[band].total, 100) << "band " << band;
      EXPECT_EQ(table_de_progression[band].fait, table_de_progression[band].total) << "band " << band;
    }
  }
  platform::set_processor_count_for_tests(0);
}

// Owns the sphere handed to set_deformation as a raw pointer. Position and radius are in the units
// of the shape's rectangle, not in pixels.
struct Sphere_fixture {
  std::unique_ptr<sphere> s;
  explicit Sphere_fixture(int x, int y, double r) : s(std::make_unique<sphere>(nullptr, x, y, r)) {}
};

// Builds a parameter record with at most one mode switched on. The mode is chosen by a pointer to
// member so that a test can walk through a table of modes; null leaves them all off, and -1 is
// true for these fields.
Trec_sphere un_mode(LongBool Trec_sphere::*champ, bool antialias = false) {
  Trec_sphere m;
  if (champ) m.*champ = -1;
  m.antialiasing = antialias ? -1 : 0;
  return m;
}

TEST_F(FormeBitmap, SphereDeformationModes) {
  // The deformation reads its mode from the global ppr, so the record is saved here and put back
  // at the end for the tests that follow.
  const Trec_sphere avant = ppr.Rec_sphere;
  // 20 x 20 pixels in 200 x 200 twips: 10 twips a pixel; the sphere of
  // radius 50 twips sits on pixel (10, 10).
  const TRect cadre{0, 0, 200, 200};
  // No switch: every pixel copies itself.
  ppr.Rec_sphere = un_mode(nullptr);
  auto f = forme(cadre, image(20, 20));
  Sphere_fixture s(100, 100, 50);
  f->set_deformation(s.s.get());
  EXPECT_EQ(pixels(f->BitMap.get()), pixels(image(20, 20).get()));
  // The history's first effect text is at index 1 and a second effect goes to index 2, as the
  // point replacement test shows; Count is 0 for a shape no effect was recorded on.
  EXPECT_EQ(f->propriete_exif->Strings(1), "Effectuer une déformation");
  // The shape ends up with a picture name even though this mode leaves the pixels identical.
  EXPECT_FALSE(f->nom_de_l_image.empty());
  // Masquer: a disc in the pen colour; a pixel at exactly r (pixel 15, 10
  // is 50 twips away) and everything outside unchanged.
  ppr.Rec_sphere = un_mode(&Trec_sphere::Masquer);
  // Masquer paints with the current pen colour, a global, so it must be set before the deformation
  // runs.
  couleur_pinceau_courante = RGB(9, 8, 7);
  auto m = forme(cadre, image(20, 20));
  m->set_deformation(s.s.get());
  EXPECT_EQ(un_pixel(m->BitMap.get(), 10, 10), RGB(9, 8, 7));
  // Pixel 14 lies at 140 twips, 40 from the centre and below the radius of 50, so it is painted;
  // together with pixel 15 it pins the comparison as strictly less than r.
  EXPECT_EQ(un_pixel(m->BitMap.get(), 14, 10), RGB(9, 8, 7));
  EXPECT_EQ(un_pixel(m->BitMap.get(), 15, 10), couleur(15, 10));
  EXPECT_EQ(un_pixel(m->BitMap.get(), 0, 0), couleur(0, 0));
  // Another deformation kind changes nothing.
  cylindrique autre(nullptr, 100, 100, 50);
  auto c = forme(cadre, image(20, 20));
  c->set_deformation(&autre);
  EXPECT_EQ(pixels(c->BitMap.get()), pixels(image(20, 20).get()));
  // A deformation of a kind the bitmap does not handle leaves no trace in the history either.
  EXPECT_EQ(c->propriete_exif->Count(), 0);
  // A radius of 0 changes no pixel.
  Sphere_fixture zero(100, 100, 0);
  auto z = forme(cadre, image(20, 20));
  z->set_deformation(zero.s.get());
  EXPECT_EQ(pixels(z->BitMap.get()), pixels(image(20, 20).get()));
  ppr.Rec_sphere = avant;
}

TEST_F(FormeBitmap, SphereAntialiasingAtACornerMixesInWhite) {
  const Trec_sphere avant = ppr.Rec_sphere;
  // With no switch the source point is the pixel itself: the corner (0, 0)
  // averages itself, its right and lower neighbours and two white ones.
  ppr.Rec_sphere = un_mode(nullptr, true);
  // Black everywhere, so whatever brightness appears can only come from white samples taken
  // outside the image.
  auto f = forme(TRect{0, 0, 200, 200}, uni(20, 20, RGB(0, 0, 0)));
  // Radius 60 at 10 twips a pixel covers six pixels from the corner, so both pixels checked below
  // are inside the sphere.
  Sphere_fixture s(0, 0, 60);
  f->set_deformation(s.s.get());
  EXPECT_EQ(un_pixel(f->BitMap.get(), 0, 0), RGB(102, 102, 102));  // 2 x 255 div 5
  // (3, 3) is about 42 twips from the centre, inside the sphere, but its four neighbours are all
  // in the image and black, so the average stays black.
  EXPECT_EQ(un_pixel(f->BitMap.get(), 3, 3), RGB(0, 0, 0));
  ppr.Rec_sphere = avant;
}

TEST_F(FormeBitmap, SphereDeformationGivesOneImageOnEveryBandCount) {
  const Trec_sphere avant = ppr.Rec_sphere;
  couleur_pinceau_courante = RGB(9, 8, 7);
  // The leading nullptr is the case with no switch; each mode then runs with and without
  // antialiasing.
  LongBool Trec_sphere::*modes[] = {nullptr,
                                    &Trec_sphere::Spherique,
                                    &Trec_sphere::Trou_noir,
                                    &Trec_sphere::Blobisation,
                                    &Trec_sphere::agrandissement,
                                    &Trec_sphere::Dupliciter,
                                    &Trec_sphere::Insertion,
                                    &Trec_sphere::Deformation,
                                    &Trec_sphere::Augmenter,
                                    &Trec_sphere::Masquer,
                                    &Trec_sphere::multilication};
  for (auto champ : modes)
    for (bool aa : {false, true}) {
      ppr.Rec_sphere = un_mode(champ, aa);
      memes_pixels_sur_toutes_les_bandes(
          [](Tforme_TBitMap& f) {
            // The sphere sits in the middle of the frame. With 6 rows the bottom is at 90, so the
            // radius is 90 / 2.5 + 10 = 46, just over the half height of 45: the sphere is cut at
            // the top and bottom edges.
            Sphere_fixture s((f.rect.right) / 2, (f.rect.bottom) / 2, f.rect.bottom / 2.5 + 10);
            f.set_deformation(s.s.get());
          },
          {1, 2, 3, 13, 1009}, 6);
    }
  ppr.Rec_sphere = avant;
}

// ---- neighbourhood filters -------------------------------------------------------------------

TEST_F(FormeBitmap, FadesReplaceOnlyTheirPixelsByTheBoxMean) {
  auto f = forme(kCadre, uni(5, 5, kBlanc));
  TFastBitmap2 b;
  b.Copy(f->BitMap.get());
  // Writes straight into the shape's bitmap through the bound accessor: one black point in a white
  // field.
  b.SetPixel(2, 2, 0);
  EXPECT_EQ(f->Effet_bitmap_Estomper(TEST_estomper_les_point_noirs, 1), 1);
  // The 3 x 3 mean of eight whites and one black is 8 x 255 div 9 = 226, rounded down.
  EXPECT_EQ(un_pixel(f->BitMap.get(), 2, 2), RGB(226, 226, 226));
  // (1, 1) also has the black point in its neighbourhood, but it is white itself and so is not
  // replaced.
  EXPECT_EQ(un_pixel(f->BitMap.get(), 1, 1), kBlanc);
  EXPECT_EQ(f->propriete_exif->Strings(1), "Estomper les points noirs fois 1");
  // White points at an edge: the outside counts as white.
  auto g = forme(kCadre, uni(3, 1, kBlanc));
  TFastBitmap2 gb;
  gb.Copy(g->BitMap.get());
  gb.SetPixel(0, 0, RGB(90, 90, 90));
  g->Estomper_les_points_blancs(1);
  // This pixel is not white, so fading the white points leaves it, although it does count in its
  // neighbour's mean.
  EXPECT_EQ(un_pixel(g->BitMap.get(), 0, 0), RGB(90, 90, 90));
  EXPECT_EQ(un_pixel(g->BitMap.get(), 1, 0), RGB(236, 236, 236));  // (8 x 255 + 90) div 9
  EXPECT_EQ(g->propriete_exif->Strings(1), "Estomper les points blancs fois 1");
  auto t = forme(kCadre, image(6, 4));
  // Zero passes change no pixel, yet the call is still recorded in the history.
  t->Estomper_toutes_les_couleurs(0);
  EXPECT_EQ(pixels(t->BitMap.get()), pixels(image(6, 4).get()));
  EXPECT_EQ(t->propriete_exif->Strings(1), "Estomper toutes les couleurs 0 fois");
  // The current colour: near pixels fade, the others stay.
  brosse_courante.lbColor = RGB(100, 100, 100);
  auto c = forme(kCadre, uni(3, 3, RGB(0, 0, 0)));
  TFastBitmap2 cb;
  cb.Copy(c->BitMap.get());
  cb.SetPixel(1, 1, RGB(110, 120, 90));
  c->Effet_bitmap_Estomper(TEST_estomper_la_couleur_courante, 1);
  // (110, 120, 90) is near the brush colour and is averaged with eight black neighbours: 110 div 9
  // = 12, 120 div 9 = 13, 90 div 9 = 10. The black pixels are too far from the brush colour to
  // change.
  EXPECT_EQ(un_pixel(c->BitMap.get(), 1, 1), RGB(12, 13, 10));
  EXPECT_EQ(un_pixel(c->BitMap.get(), 0, 0), RGB(0, 0, 0));
  // An unknown kind is refused with 0, where a known one returned 1.
  EXPECT_EQ(f->Effet_bitmap_Estomper(TEST_Estomper(9), 1), 0);
}

TEST_F(FormeBitmap, EdgePlayAndPointReplacements) {
  auto f = forme(kCadre, uni(4, 3, RGB(10, 20, 30)));
  f->Effet_bitmap_le_jeux_des_bords();
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y) {
      // In a 4 x 3 image only (1, 1) and (2, 1) are not border pixels. The flat inside turns white
      // while the border keeps its colour.
      const bool bord = x == 0 || y == 0 || x == 3 || y == 2;
      EXPECT_EQ(un_pixel(f->BitMap.get(), x, y), bord ? RGB(10, 20, 30) : kBlanc) << x << " " << y;
    }
  EXPECT_EQ(f->propriete_exif->Strings(1), "Effet le jeux des bords");
  // Two nearly grey pixels, one mid-tone and one black, and between them one whose green is 28
  // below its red. Only the nearly grey ones are replaced.
  auto r = forme(kCadre, image(3, 1, [](int x, int) {
                   const COLORREF c[] = {RGB(128, 125, 130), RGB(128, 100, 130), RGB(0, 0, 0)};
                   return c[x];
                 }));
  r->Remplacer_les_point_noir_par_des_point_blanc();
  EXPECT_EQ(pixels(r->BitMap.get()), (std::vector<COLORREF>{kBlanc, RGB(128, 100, 130), kBlanc}));
  // Works on the result of the call before it, so the two pixels just made white are the ones that
  // become black.
  r->Remplacer_les_point_blanc_par_des_point_noir();
  EXPECT_EQ(pixels(r->BitMap.get()), (std::vector<COLORREF>{0, RGB(128, 100, 130), 0}));
  EXPECT_EQ(r->propriete_exif->Strings(2), "Remplacer les points blancs par des points noirs");
}

TEST_F(FormeBitmap, DotMotifsSampleDarkPixels) {
  // 160 x 40: step 2; the dark left half gives 40 x 20 dots.
  auto f = forme(kCadre, image(160, 40, [](int x, int) { return x < 80 ? RGB(20, 20, 20) : RGB(200, 200, 200); }));
  metalist list;
  f->Remplacer_les_points_noirs_par_des_motifs_en_forme_points_de_croix(&list, false);
  // Every second pixel is sampled: 80 dark columns give 40 dots and 40 rows give 20; the light
  // half gives none.
  EXPECT_EQ(list.count(), 40 * 20);
  auto* d = dynamic_cast<Tforme_dessin*>(list.at(1));
  ASSERT_NE(d, nullptr);
  // A COLORREF holds red in its low byte, so 0x0000FF is pure red.
  EXPECT_EQ(d->couleur_pinceau, 0x0000FFu);
  // The dots go into the list as separate shapes; the bitmap itself records no effect.
  EXPECT_EQ(f->propriete_exif->Count(), 0);
  // Below 80 pixels every pixel is sampled.
  auto p = forme(kCadre, uni(3, 2, 0));
  metalist petite;
  p->Remplacer_les_points_noirs_par_des_motifs_en_forme_points_de_croix(&petite, true);
  // With a step of 1 each of the 3 x 2 black pixels gives its own dot.
  EXPECT_EQ(petite.count(), 6);
}

// Runs a worker over `n` bands of 0..taille-1 (rows or columns).
void en_bandes(int taille, int n, const std::function<void(int, int, int)>& nouveau) {
  // The callback receives the band number and its limits and creates the worker with new; nothing
  // here deletes it. The call waits for the bands, which is why the tests can read the pixels on
  // the next line.
  Dispatcher_les_colonnes(taille, n, false, Attente::seulement, nullptr, nouveau);
}

TEST_F(FormeBitmap, ReliefsAndConvolution) {
  auto source = uni(4, 3, RGB(90, 90, 90));
  auto cible = uni(4, 3, 0);
  // These workers take no bitmap argument: they read from the global image_travail_2 and write to
  // image_travail_1. Both must be bound before the bands start.
  image_travail_2.Copy(source.get());
  image_travail_1.Copy(cible.get());
  en_bandes(3, 2, [](int i, int a, int b) { new Thread_Effet_Egyptien(i, a, b); });
  // On a flat grey of 90 the result 30 means a kernel sum of 3: 90 x 3 div 9. All pixels are
  // checked, so the edges, which lack some neighbours, must give the same sum.
  for (COLORREF c : pixels(cible.get())) EXPECT_EQ(c, RGB(30, 30, 30));
  // The second kernel sums 1: grey stays grey (90 x 1 div 9 = 10).
  en_bandes(3, 3, [](int i, int a, int b) { new Thread_Effet_Egyptien_deux(i, a, b); });
  EXPECT_EQ(un_pixel(cible.get(), 2, 1), RGB(10, 10, 10));
  // A negative convolution of a result 0 gives 255; grey means the channels.
  static const std::int32_t zero[25] = {};
  en_bandes(3, 2, [](int i, int a, int b) { new Thread_Effet_Matricielle(i, a, b, zero, 2, 1, false, true); });
  EXPECT_EQ(un_pixel(cible.get(), 0, 0), kBlanc);
  static std::int32_t centre[25] = {};
  // The 25 coefficients are a 5 x 5 grid stored row by row: index 12 is row 2, column 2, the
  // middle, so this kernel copies the pixel itself.
  centre[12] = 1;
  auto couleurs = image(5, 4);
  auto sortie = uni(5, 4, 0);
  image_travail_2.Copy(couleurs.get());
  image_travail_1.Copy(sortie.get());
  en_bandes(4, 3, [](int i, int a, int b) { new Thread_Effet_Matricielle(i, a, b, centre, 1, 1, true, false); });
  const COLORREF c = couleur(3, 2);
  // The expected grey is the plain integer mean of the three channels, with no weighting by
  // brightness.
  const int g = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
  EXPECT_EQ(un_pixel(sortie.get(), 3, 2), RGB(g, g, g));
  // Neighbours outside are the centre: a right-neighbour kernel leaves the
  // last column as it is and shifts the others.
  static std::int32_t droite[25] = {};
  // Index 13 is row 2, column 3, one step right of the middle.
  droite[13] = 1;
  // Seven bands for four rows also checks that surplus bands do no harm.
  en_bandes(4, 7, [](int i, int a, int b) { new Thread_Effet_Matricielle(i, a, b, droite, 1, 1, false, false); });
  EXPECT_EQ(un_pixel(sortie.get(), 4, 1), couleur(4, 1));
  EXPECT_EQ(un_pixel(sortie.get(), 1, 1), couleur(2, 1));
  // The two globals still point at bitmaps that are freed when this test ends, so they are unbound
  // here.
  image_travail_1 = TFastBitmap2{};
  image_travail_2 = TFastBitmap2{};
}

// A shape that the ray meets inside its own rectangle at a set depth.
class Cible_du_rayon : public Tforme_TBitMap {
 public:
  // The rectangle belongs to the base class, so it is set in the body and not in the initialiser
  // list.
  Cible_du_rayon(TRect r, COLORREF fond, COLORREF plume, int largeur, double profondeur)
      : fond_(fond), plume_(plume), largeur_(largeur), profondeur_(profondeur) {
    rect = r;
  }
  // Stands in for real geometry: the ray hits when the point is in the rectangle, at a fixed
  // depth, and one colour entry is appended to the caller's list. The entry is created with new
  // and left to that list.
  bool ray_trace(const TPoint& p, double& distance, metalist* hits) override {
    // Right and bottom are excluded, so a point at x = 50 misses the shape that spans 0 to 50.
    if (p.x < rect.left || p.x >= rect.right || p.y < rect.top || p.y >= rect.bottom) return false;
    distance = profondeur_;
    hits->insert(new T_index_color_deux(largeur_, 255, fond_, plume_));
    return true;
  }

 private:
  COLORREF fond_, plume_;
  int largeur_;
  double profondeur_;
};

TEST_F(FormeBitmap, RayTracerMixesTheHitShapesAndLeavesTheRestAlone) {
  TCalque calque("c");
  // The two shapes overlap between x = 25 and 50, which gives the three cases checked below: one
  // hit, two hits and none.
  calque.insert(new Cible_du_rayon(TRect{0, 0, 50, 100}, RGB(200, 0, 0), RGB(0, 0, 200), 40, 10));
  calque.insert(new Cible_du_rayon(TRect{25, 0, 100, 100}, RGB(0, 200, 0), RGB(0, 0, 0), 0, 0));
  calque.ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque.ajoute_l_index_i_ssi_il_ny_est_pas(1);
  // The scene is spread over the image from first to last column: 198 / 11 = 18 units a column, so
  // column 2 is at X 36 and column 11 at X 198, past both shapes.
  rectangle_de_la_scene = TRect{0, 0, 198, 99};
  for (int n : {1, 2, 3, 7}) {
    auto b = uni(12, 4, RGB(1, 2, 3));
    // A fresh image for each band count, since the tracer writes in place and the previous round's
    // pixels would hide a band that did nothing.
    image_travail_2.Copy(b.get());
    en_bandes(12, n, [&calque](int i, int a, int bb) { new Thread_Ray_Trace(i, a, bb, &calque); });
    // Column 0 (X 0): the first shape alone, depth 10 of half-width 20.
    EXPECT_EQ(un_pixel(b.get(), 0, 0), IN_Between_longint_RGB(RGB(200, 0, 0), RGB(0, 0, 200), 10, 20));
    // Column 2 (X 36): both; means (100, 100, 0) and (0, 0, 100), depth 5
    // of half-width 10.
    EXPECT_EQ(un_pixel(b.get(), 2, 1), IN_Between_longint_RGB(RGB(100, 100, 0), RGB(0, 0, 100), 5, 10));
    // Column 11 (X 198): nothing hit.
    EXPECT_EQ(un_pixel(b.get(), 11, 3), RGB(1, 2, 3));
  }
  image_travail_2 = TFastBitmap2{};
}

// ---- generated images and painting workers ----------------------------------------------------

TEST_F(FormeBitmap, GradientsRunFromTheFillToThePenColour) {
  brosse_courante.lbColor = RGB(0, 0, 0);
  couleur_pinceau_courante = RGB(200, 100, 50);
  // One row leaves no distance to grade over (height - 1 = 0); the expected result is the fill
  // colour throughout, not a division by zero.
  auto v = forme(kCadre, image(3, 1));
  v->Effet_bitmap_degrader_vertical(false);
  EXPECT_EQ(pixels(v->BitMap.get()), std::vector<COLORREF>(3, RGB(0, 0, 0)));
  EXPECT_EQ(v->propriete_exif->Strings(1), "Dégradé vertical");
  auto h = forme(kCadre, image(5, 2));
  h->Effet_bitmap_degrader_horizontal(false);
  EXPECT_EQ(un_pixel(h->BitMap.get(), 4, 1), RGB(200, 100, 50));
  // Column 2 of columns 0 to 4 is halfway, so each channel is half of the pen colour: 200, 100, 50
  // give 100, 50, 25.
  EXPECT_EQ(un_pixel(h->BitMap.get(), 2, 0), RGB(100, 50, 25));
  EXPECT_EQ(h->propriete_exif->Strings(1), "Effet dégradé horizontal");
  for (bool inverse : {false, true}) {
    auto c = forme(kCadre, image(9, 7));
    c->Effet_bitmap_degrader_circulaire(false, inverse);
    const COLORREF centre = inverse ? RGB(200, 100, 50) : RGB(0, 0, 0);
    // The centre is (9 div 2, 7 div 2) = (4, 3). Inverting swaps the ends: pen colour at the
    // centre and fill colour at the corners.
    EXPECT_EQ(un_pixel(c->BitMap.get(), 4, 3), centre);
    for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {0, 6}, {8, 6}})
      EXPECT_EQ(un_pixel(c->BitMap.get(), x, y), inverse ? RGB(0, 0, 0) : RGB(200, 100, 50));
    EXPECT_EQ(c->propriete_exif->Strings(1), "Dégradé circulaire");
    // Even sides (10 x 8, centre (4, 3)): the last column and row take the
    // gradient too, not the image's old pixels; beyond the corner's
    // distance the pen colour holds.
    auto e = forme(kCadre, image(10, 8));
    e->Effet_bitmap_degrader_circulaire(false, inverse);
    const COLORREF a = RGB(0, 0, 0), b = RGB(200, 100, 50);
    // The distance from centre (4, 3) to corner (0, 0) is 5, the length of the whole gradient.
    const double t = std::sqrt(4.0 * 4 + 3 * 3);
    // (9, 7) is 5 right and 4 down of the centre; (9, 3) is 5 right of it.
    EXPECT_EQ(un_pixel(e->BitMap.get(), 9, 7), inverse ? IN_Between_longint_RGB(a, b, std::sqrt(2.0), t) : b);
    // Inverted, the distance is taken from the corner instead of the centre: with dx and dy the
    // offsets from the centre it is the root of (4 - dx)² + (3 - dy)². Here dx = 5 and dy = 0 give
    // the root of 1 + 9. Not inverted, the distance is 5, already the full pen colour.
    EXPECT_EQ(un_pixel(e->BitMap.get(), 9, 3), inverse ? IN_Between_longint_RGB(a, b, std::sqrt(1.0 + 9), t) : b);
    EXPECT_EQ(un_pixel(e->BitMap.get(), 4, 7), IN_Between_longint_RGB(a, b, inverse ? std::sqrt(16.0 + 1) : 4.0, t));
  }
  auto l = forme(kCadre, image(5, 2));
  l->Effet_bitmap_degrader_horizontal(true);
  // The true argument switches the interpolation from RGB to HLS; the last column is step 4 of 4.
  EXPECT_EQ(un_pixel(l->BitMap.get(), 4, 1), IN_Between_longint_HLS(0, RGB(200, 100, 50), 4, 4));
}

TEST_F(FormeBitmap, RainbowAndPalettes) {
  auto f = forme(kCadre, image(100, 60));
  f->nom_de_l_image = "garde.bmp";
  // Starts at 3 to show that the effect adds to the caller's counter and does not reset it.
  std::int32_t compte = 3;
  f->Effet_bitmap_Arc_en_Ciel(true, &compte);
  // The rings are centred on (100 div 2, 60 div 2) = (50, 30), which itself comes out black;
  // everything beyond the outer ring is white.
  EXPECT_EQ(un_pixel(f->BitMap.get(), 50, 30), RGB(0, 0, 0));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 50, 1), kBlanc);   // 29 away
  EXPECT_NE(un_pixel(f->BitMap.get(), 50, 2), kBlanc);   // 28 away
  EXPECT_EQ(un_pixel(f->BitMap.get(), 0, 0), kBlanc);
  EXPECT_GT(compte, 3 + 100);
  EXPECT_EQ(f->propriete_exif->Strings(1), "Effet Arc en Ciel");
  auto p = forme(kCadre, image(120, 80));
  p->Effet_bitmap_inserer_une_palette(false, false);
  EXPECT_EQ(un_pixel(p->BitMap.get(), 0, 0), Get_HLS_RGB(0, 0, 1));
  // The hue follows the column, 14 / 120 x 360 = 42 degrees, and the lightness follows the row, 34
  // / 79, so the last row reaches 1. Column 14 and row 34 are the last coloured ones before the
  // white gap.
  EXPECT_EQ(un_pixel(p->BitMap.get(), 14, 34), Get_HLS_RGB(14 / 120.0 * 360, 34 / 79.0, 1));
  EXPECT_EQ(un_pixel(p->BitMap.get(), 15, 34), kBlanc);
  EXPECT_EQ(un_pixel(p->BitMap.get(), 14, 35), kBlanc);
  EXPECT_EQ(un_pixel(p->BitMap.get(), 19, 39), kBlanc);
  EXPECT_EQ(p->propriete_exif->Strings(1), "Effet insérer une palette");
  // Below 12 x 8 pixels: no gaps.
  auto s = forme(kCadre, image(6, 4));
  s->Effet_bitmap_inserer_une_palette(false, false);
  // With no gaps each pixel is a sample of its own: the hue advances 60 degrees a column and the
  // lightness goes from 0 to 1 over rows 0 to 3.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(un_pixel(s->BitMap.get(), x, y), Get_HLS_RGB(x / 6.0 * 360, y / 3.0, 1));
  auto w = forme(kCadre, image(8, 10));
  w->Effet_bitmap_inserer_une_palette(false, true);
  // Column 0: q = 5, rows 0..9 coloured; column 2: q = 0, rows 0..4.
  EXPECT_EQ(un_pixel(w->BitMap.get(), 0, 9), Get_HLS_RGB(0, 0.5, 1));
  // Hue 2 / 8 x 360 = 90. The lightness is fixed at 0.5 in this variant, and what lies under the
  // coloured part of a column is black, not white.
  EXPECT_EQ(un_pixel(w->BitMap.get(), 2, 4), Get_HLS_RGB(90, 0.5, 1));
  EXPECT_EQ(un_pixel(w->BitMap.get(), 2, 5), RGB(0, 0, 0));
}

TEST_F(FormeBitmap, TextureTilesAPictureAndAMissingFileChangesNothing) {
  auto f = forme(kCadre, image(7, 5));
  f->Appliquer_cette_texture(dirs_->root() + "/pas_la.bmp");
  EXPECT_EQ(pixels(f->BitMap.get()), pixels(image(7, 5).get()));
  const std::string chemin = dirs_->root() + "/motif.bmp";
  // The file is written into the test's own folder so that the texture comes from a real load.
  image(3, 2)->SaveToFile(chemin);
  f->Appliquer_cette_texture(chemin);
  // The tile repeats from the top left corner: (4 mod 3, 3 mod 2) = (1, 1), and below (6 mod 3, 4
  // mod 2) = (0, 0).
  EXPECT_EQ(un_pixel(f->BitMap.get(), 4, 3), couleur(1, 1));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 6, 4), couleur(0, 0));
  EXPECT_EQ(f->propriete_exif->Count(), 0);
}

// Runs a disc worker of radius r over n bands of dx.
void disque(int r, int n, const std::function<void(int, int, int)>& nouveau) {
  // The dispatcher counts from 0, the disc workers from the centre: for r = 2 the five columns 0
  // to 4 are shifted to -2 to 2.
  Dispatcher_les_colonnes(2 * r + 1, n, false, Attente::seulement, nullptr,
                          [&](int i, int a, int b) { nouveau(i, a - r, b - r); });
}

TEST_F(FormeBitmap, PaintingWorkers) {
  // One painting operation on a uniform image: the starting pixel, the brush colour, the expected
  // result and the worker to create for a band.
  struct Cas {
    const char* nom;
    COLORREF pixel, fond, attendu;
    std::function<void(int, int, int)> nouveau;
  };
  const TPoint c{2, 2};
  // Results are clamped to a byte: 200 + 100 gives 255 and 100 - 200 gives 0. In the product 50
  // with a brush of 100 stays 50. Dividing by a zero channel gives 255, except that 0 stays 0.
  const Cas cas[] = {
      {"add", RGB(100, 200, 50), RGB(100, 100, 0), RGB(200, 255, 50),
       [c](int i, int a, int b) { new Thread_Additionner(i, a, b, 2, c); }},
      {"subtract", RGB(100, 50, 50), RGB(200, 0, 0), RGB(0, 50, 50),
       [c](int i, int a, int b) { new Thread_Soustraire(i, a, b, 2, c); }},
      {"multiply", RGB(100, 50, 10), RGB(200, 100, 0), RGB(200, 50, 0),
       [c](int i, int a, int b) { new Thread_Multiply(i, a, b, 2, c); }},
      {"divide", RGB(100, 100, 100), RGB(200, 200, 200), RGB(64, 64, 64),
       [c](int i, int a, int b) { new Thread_Divise(i, a, b, 2, c); }},
      {"divide by 0", RGB(0, 100, 3), RGB(0, 0, 0), RGB(0, 255, 255),
       [c](int i, int a, int b) { new Thread_Divise(i, a, b, 2, c); }},
  };
  for (const Cas& k : cas)
    for (int n : {1, 2, 3, 7}) {
      SCOPED_TRACE(std::string(k.nom) + " " + std::to_string(n));
      // These workers read their second operand from the global brush, so it must be set before
      // the bands start.
      brosse_courante.lbColor = k.fond;
      // The image is rebuilt for each band count because the worker changes it in place; a second
      // pass over the same pixels would add twice.
      auto b = uni(6, 6, k.pixel);
      image_travail_2.Copy(b.get());
      disque(2, n, k.nouveau);
      EXPECT_EQ(un_pixel(b.get(), 2, 2), k.attendu);
      // (4, 2) is exactly 2 from the centre and is painted, so the rim belongs to the disc; (4, 4)
      // is about 2.83 away and is not.
      EXPECT_EQ(un_pixel(b.get(), 4, 2), k.attendu);   // on the rim
      EXPECT_EQ(un_pixel(b.get(), 4, 4), k.pixel);     // outside
      EXPECT_EQ(un_pixel(b.get(), 0, 0), k.pixel);
    }
  // The airbrush: the colour at the centre, the old pixel on the rim.
  auto b = uni(7, 7, RGB(0, 0, 0));
  image_travail_2.Copy(b.get());
  // Unlike the four workers above, the airbrush is given its colour as an argument.
  disque(3, 3, [](int i, int a, int bb) { new Thread_Aerographe(i, a, bb, 3, TPoint{3, 3}, RGB(250, 100, 10)); });
  EXPECT_EQ(un_pixel(b.get(), 3, 3), RGB(250, 100, 10));
  EXPECT_EQ(un_pixel(b.get(), 6, 3), RGB(0, 0, 0));
  // The weight falls with the squared distance, 1 - 1 / 9 at one pixel of a radius of 3. Over
  // black this gives 222, 89 and 9, rounded to the nearest.
  EXPECT_EQ(un_pixel(b.get(), 4, 3), RGB(222, 89, 9));  // w = 8/9
  // The gradient disc, clipped at the image's edge; the clear worker.
  brosse_courante.lbColor = RGB(0, 0, 0);
  couleur_pinceau_courante = RGB(90, 180, 0);
  disque(3, 2, [](int i, int a, int bb) { new Thread_gradian(i, a, bb, 3, TPoint{0, 0}); });
  EXPECT_EQ(un_pixel(b.get(), 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(un_pixel(b.get(), 0, 3), RGB(90, 180, 0));
  // The gradient also follows the squared distance: (1 + 1) / 9 of the way from black to (90, 180,
  // 0) is (20, 40, 0).
  EXPECT_EQ(un_pixel(b.get(), 1, 1), RGB(20, 40, 0));
  Dispatcher_les_colonnes(7, 3, false, Attente::seulement, nullptr,
                          [](int i, int a, int bb) { new TEffacer_l_image(i, a, bb); });
  // The clear worker fills with the pen colour set above, and all 49 pixels must have it whatever
  // the disc left there.
  EXPECT_EQ(pixels(b.get()), std::vector<COLORREF>(49, RGB(90, 180, 0)));
  // Unbound, the airbrush does nothing.
  image_travail_2 = TFastBitmap2{};
  // Passes if the worker returns without touching memory: there is no image behind the global any
  // more.
  disque(3, 2, [](int i, int a, int bb) { new Thread_Aerographe(i, a, bb, 3, TPoint{3, 3}, 0); });
}

// ---- channel variants, Scribus, attributes, queries ---------------------------------------------

TEST_F(FormeBitmap, ChannelVariantsBesideOrInASquare) {
  // The frame is 300 wide and 100 high; the expected places below are whole steps of that size.
  auto f = forme(TRect{100, 200, 400, 300}, uni(2, 2, RGB(10, 20, 30)));
  for (bool grille : {true, false}) {
    metalist list;
    // Both flags are variables declared anew for each round, so that fait can only become true
    // through this call.
    bool fait = false, en_grille = grille;
    f->Effet_bitmap_Brindor(fait, en_grille, &list);
    EXPECT_TRUE(fait);
    ASSERT_EQ(list.count(), 3);
    // Each variant spreads one source channel over two: red 10 into red and green, green 20 into
    // red and blue, blue 30 into green and blue. The brush of each is the pure colour of the
    // channel it came from.
    const COLORREF attendus[] = {RGB(10, 10, 0), RGB(20, 0, 20), RGB(0, 30, 30)};
    const COLORREF fonds[] = {0x0000FF, 0x00FF00, 0xFF0000};
    // In the square the original keeps the top left place and the variants take the right, the
    // lower left and the lower right ones.
    const TRect grilles[] = {{400, 200, 700, 300}, {100, 300, 400, 400}, {400, 300, 700, 400}};
    // In a row each variant is one frame width, 300, further right at the same height.
    const TRect rangees[] = {{400, 200, 700, 300}, {700, 200, 1000, 300}, {1000, 200, 1300, 300}};
    for (int k = 0; k < 3; ++k) {
      auto* v = dynamic_cast<Tforme_TBitMap*>(list.at(k));
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(pixels(v->BitMap.get()), std::vector<COLORREF>(4, attendus[k]));
      EXPECT_EQ(v->brush1.lbColor, fonds[k]);
      const TRect& r = grille ? grilles[k] : rangees[k];
      EXPECT_EQ(v->rect.left, r.left);
      EXPECT_EQ(v->rect.top, r.top);
      EXPECT_EQ(v->rect.right, r.right);
      EXPECT_EQ(v->rect.bottom, r.bottom);
    }
  }
}

// Binary mode keeps the \r\n pairs that the Scribus test looks for. A file that cannot be opened
// gives an empty string, so the checks on its text fail.
std::string lire(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(FormeBitmap, ScribusPageObjectWritesItsImageFiles) {
  const std::string dossier = dirs_->root() + "/scribus";
  std::filesystem::create_directories(dossier);
  {
    // The stream lives in an inner block so that the document is closed and complete before it is
    // read back.
    TStream_scribus s(dossier + "/doc.sla");
    s.save_name_of_sauvegarde = dossier + "/doc.sla";
    // This counter numbers the image files, hence image_0.bmp and image_1.bmp beside the document.
    s.count_the_number_of_image_save = 0;
    auto f = forme(TRect{2000, 400, 3440, 1000}, image(4, 3));
    auto g = forme(TRect{0, 0, 20, 20}, image(2, 2));
    f->Scribus_out(&s);  // colour pass: nothing
    EXPECT_EQ(s.count_the_number_of_image_save, 0);
    // The stream is written in passes, and a bitmap takes part only in the graphics one.
    s.passage = TScribus_passage_graphics;
    // A comma as decimal separator imitates a French setting: the numbers in the file must still
    // have points, and the caller's separator must be back afterwards.
    DecimalSeparator = ',';
    f->Scribus_out(&s);
    g->Scribus_out(&s);
    EXPECT_EQ(DecimalSeparator, ',');
    DecimalSeparator = '.';
    EXPECT_EQ(s.count_the_number_of_image_save, 2);
  }
  const std::string t = lire(dossier + "/doc.sla");
  // rfind from position 0 returns 0 only if the text starts with this string. Sizes are twips over
  // 20: 1440 gives 72 and 600 gives 30. YPOS is 400 / 20 = 20, and XPOS is 100 more than 2000 /
  // 20.
  EXPECT_EQ(t.rfind("\t<PAGEOBJECT OwnPage=\"0\" PTYPE=\"2\" XPOS=\"200.0000\" YPOS=\"20.0000\" WIDTH=\"72.0000\" "
                    "HEIGHT=\"30.0000\" FRTYPE=\"0\"",
                    0),
            0u)
      << t.substr(0, 200);
  EXPECT_NE(t.find(" PFILE=\"" + dossier + "/image_0.bmp\" PFILE2=\"\""), std::string::npos);
  EXPECT_NE(t.find(" PFILE=\"" + dossier + "/image_1.bmp\""), std::string::npos);
  // The outline starts at the top left corner of the 72 x 30 box, goes along the top edge and then
  // down; each corner appears in repeated pairs, since the points carry their curve handles.
  EXPECT_NE(t.find(" NUMPO=\"16\" POCOOR=\"0.0000 0.0000 0.0000 0.0000 72.0000 0.0000 72.0000 0.0000 72.0000 0.0000 "
                   "72.0000 0.0000 72.0000 30.0000 "),
            std::string::npos);
  EXPECT_NE(t.find(" NEXTITEM=\"-1\" BACKITEM=\"-1\">\r\n\t</PAGEOBJECT>\r\n\t<PAGEOBJECT"), std::string::npos);
  auto relu = std::make_unique<TBitmap>();
  relu->LoadFromFile(dossier + "/image_0.bmp");
  EXPECT_EQ(pixels(relu.get()), pixels(image(4, 3).get()));
}

TEST_F(FormeBitmap, AttributesAndQueries) {
  const Trec_dess avant = ppr.Rec_dess;
  auto f = forme(kCadre, image(100, 50));
  // With none of the three switches on, the raster operation falls back to 13, the Windows
  // R2_COPYPEN; xor alone gives 7, R2_XORPEN.
  ppr.Rec_dess.rb_and = 0;
  ppr.Rec_dess.rb_or = 0;
  ppr.Rec_dess.rb_xor = 0;
  f->get_dess_attributs(TQA_tout);
  EXPECT_EQ(f->rop2, 13);
  ppr.Rec_dess.rb_xor = -1;
  f->get_dess_attributs(TQA_tout);
  EXPECT_EQ(f->rop2, 7);
  ppr.Rec_dess = avant;
  f->get_dess_attributs(TQA_ombre);
  // Covers the calls above as well: drawing mode and shadow leave the picture and its history
  // alone.
  EXPECT_EQ(f->propriete_exif->Count(), 0);
  couleur_pinceau_courante = RGB(1, 2, 3);
  f->get_dess_attributs(TQA_encre);
  // Applying the ink colour replaces all 100 x 50 = 5000 pixels, not just the shape's pen.
  EXPECT_EQ(pixels(f->BitMap.get()), std::vector<COLORREF>(5000, RGB(1, 2, 3)));
  EXPECT_EQ(f->propriete_exif->Strings(1), "Appliquer une couleur");
  double surface = 0, perimetre = 0;
  std::int32_t compte = 0;
  f->Calcul_surface_et_perimetre(surface, perimetre, compte);
  EXPECT_EQ(compte, 5000);
  // A null PostScript object is enough here, as a bitmap answers false without needing one.
  TPostScript* ps = nullptr;
  EXPECT_FALSE(f->Contain_digitales_formes(ps));
}

// ---- Gaussian blur ---------------------------------------------------------------------------------

TEST_F(FormeBitmap, GaussianBlurOnRowsIsTheSameOnEveryBandCount) {
  TKernel k;
  MakeGaussianKernel(k, 8, 255, 1);
  // The kernel reaches three times the radius: 3 x 8 = 24 pixels on each side.
  EXPECT_EQ(k.Size, 24);
  // One pixel wide: unchanged.
  auto etroite = image(1, 9);
  // Filled in by the blur with the number of bands it used.
  std::int32_t coeurs = 0;
  Appliquer_flou_gaussien(false, 0, 0, etroite.get(), 8, coeurs);
  EXPECT_EQ(pixels(etroite.get()), pixels(image(1, 9).get()));
  // A uniform row stays uniform; a step blurs only along its row.
  auto marche = image(80, 2, [](int x, int) { return x < 40 ? RGB(0, 0, 0) : RGB(250, 250, 250); });
  Appliquer_flou_gaussien(false, 0, 0, marche.get(), 8, coeurs);
  EXPECT_EQ(un_pixel(marche.get(), 15, 0), RGB(0, 0, 0));   // the kernel reaches 24 pixels
  // The nearest pixel the kernel can read is column 55, still on the bright side of the step at
  // 40.
  EXPECT_EQ(un_pixel(marche.get(), 79, 1), RGB(250, 250, 250));
  EXPECT_GT(GetRValue(un_pixel(marche.get(), 39, 1)), 0);
  // Column 39 is the last dark one, so slightly less than half of its weight falls on the bright
  // side: above 0 but under 250 / 2.
  EXPECT_LT(GetRValue(un_pixel(marche.get(), 39, 1)), 125);
  // Both rows start out identical, and a blur along the rows must keep them so.
  EXPECT_EQ(un_pixel(marche.get(), 39, 0), un_pixel(marche.get(), 39, 1));
  trec_pref.bool_check_utilisation_monocoeur = -1;
  for (int h : {1, 4, 31}) {
    auto ref = image(50, h);
    Appliquer_flou_gaussien(true, 0, 1, ref.get(), 8, coeurs);
    // On a single core the blur reports one band, and this result is the reference for the splits
    // below.
    EXPECT_EQ(coeurs, 1);
    trec_pref.bool_check_utilisation_monocoeur = 0;
    for (int n : {2, 3, 7, 8}) {
      platform::set_processor_count_for_tests(n);
      auto b = image(50, h);
      Appliquer_flou_gaussien(false, 1, 3, b.get(), 8, coeurs);
      // The count reported is the number of bands asked for, even when one row is shared among 8.
      EXPECT_EQ(coeurs, n);
      EXPECT_EQ(pixels(b.get()), pixels(ref.get())) << h << " rows, " << n << " bands";
    }
    // Turned on again so that the next height's reference is also computed on one core.
    trec_pref.bool_check_utilisation_monocoeur = -1;
  }
}

}  // namespace
