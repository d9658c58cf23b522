// The colour effects of the bitmap shape and the band workers of the image
// dialogs: their rules, labels and temporary files, and the same pixels on
// one band and on many.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"
#include "foundation/hls_rvb.h"
#include "forme_bitmap_fixture.h"
#include "model/tforme_buffer.h"
#include "model/tforme_color.h"

namespace {

using namespace bitmap_test;

// The frame handed to the shapes in these tests. It does not follow the image size, which runs
// from 0 x 0 to 1009 x 3, because the checks read the bitmap's own pixels and nothing drawn in the
// frame.
constexpr TRect kCadre{0, 0, 300, 150};

// Reads one pixel through a fast bitmap set up for this call alone, so the value is the one the
// bitmap holds at that moment. It checks no bounds: the caller must keep x and y inside the image.
COLORREF un_pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

// Calls the rules directly, with no shape, image or band in between, so a failure here points to
// the arithmetic and not to the way the work is shared out.
TEST(RegleCouleur, ThePixelRulesKeepTheirNumbers) {
  // One call of a rule: avant goes in and apres must come out exactly. The std::function member
  // lets plain functions, lambdas with bound arguments and a callable table sit in the same array.
  struct Cas {
    const char* nom;
    COLORREF avant, apres;
    std::function<COLORREF(COLORREF)> regle;
  };
  // One operand per channel, in the order red, green, blue. On RGB(200, 100, 50) the divide case
  // keeps 200 because its divisor is 0, then gives 100 / 2 = 50 and 50 / 4 = 12; multiply gives 0,
  // 200, 200; xor gives 200, 100 ^ 2 = 102 and 50 ^ 4 = 54.
  const std::uint8_t diviseur[3] = {0, 2, 4};
  // The cases hold this table through std::cref, which avoids a copy in each std::function, so it
  // must be declared before the array and outlive it.
  const Table_arc_en_ciel arc;
  // The grey figures fit weights of 2, 5 and 1 over 8: 204 * 5 = 1020 stays black, one more blue
  // makes 1021 and turns white, and pure red gives 255 * 2 / 8 = 63. Hues wrap at 360: 20 + 350 =
  // 370 becomes 10, the row makes 770 and becomes 50, the column makes 375 and becomes 15. With
  // both keys set, the row is the one added. The reductions take a level down to a lower step, so
  // 200 becomes 128 with 8 colours and 192 with 64.
  const Cas cas[] = {
      {"grey 127 is black", RGB(127, 127, 127), 0, regle_noir_et_blanc},
      {"grey 128 is white", RGB(128, 128, 128), 0xFFFFFF, regle_noir_et_blanc},
      {"sum 1020 is black", RGB(0, 204, 0), 0, regle_noir_et_blanc},
      {"sum 1021 is white", RGB(0, 204, 1), 0xFFFFFF, regle_noir_et_blanc},
      {"grey of red", RGB(255, 0, 0), RGB(63, 63, 63), regle_niveau_de_gris},
      {"grey of white", RGB(255, 255, 255), RGB(255, 255, 255), regle_niveau_de_gris},
      {"saturation of red", RGB(255, 0, 0), RGB(255, 255, 255), regle_saturation},
      {"saturation of grey", RGB(90, 90, 90), 0, regle_saturation},
      {"inversion", RGB(10, 200, 255), RGB(245, 55, 0), regle_inversion},
      {"channel rotation", RGB(10, 20, 30), RGB(30, 10, 20), regle_rotation_rvb},
      {"black to red", 0, RGB(255, 0, 0), std::cref(arc)},
      {"white to red", 0xFFFFFF, RGB(255, 0, 0), std::cref(arc)},
      {"hue 350 + 20 = 10", Get_HLS_RGB(20, 0.5, 1), Get_HLS_RGB(10, 0.5, 1),
       [](COLORREF c) { return regle_decalage(c, 350, 0, 0, false, false); }},
      {"Shift adds the row", Get_HLS_RGB(20, 0.5, 1), Get_HLS_RGB(50, 0.5, 1),
       [](COLORREF c) { return regle_decalage(c, 350, 7, 400, true, true); }},
      {"Control adds the column", Get_HLS_RGB(20, 0.5, 1), Get_HLS_RGB(15, 0.5, 1),
       [](COLORREF c) { return regle_decalage(c, 350, 5, 400, false, true); }},
      {"bit field divide", RGB(200, 100, 50), RGB(200, 50, 12),
       [&](COLORREF c) { return regle_champ_de_bits(c, tcon_divide, diviseur); }},
      {"bit field multiply caps", RGB(200, 100, 50), RGB(0, 200, 200),
       [&](COLORREF c) { return regle_champ_de_bits(c, tcon_multiply, diviseur); }},
      {"bit field xor", RGB(200, 100, 50), RGB(200, 102, 54),
       [&](COLORREF c) { return regle_champ_de_bits(c, tcon_xor, diviseur); }},
      {"orange, no key", RGB(200, 200, 200), RGB(200, 117, 6),
       [](COLORREF c) { return regle_filtre(c, TFC_orange, false, false); }},
      {"orange, Control", RGB(200, 200, 200), RGB(200, 117, 255),
       [](COLORREF c) { return regle_filtre(c, TFC_orange, true, false); }},
      {"orange, Shift wins", RGB(200, 200, 200), RGB(200, 117, 128),
       [](COLORREF c) { return regle_filtre(c, TFC_orange, true, true); }},
      {"red filter, no key", RGB(200, 100, 50), RGB(200, 0, 0),
       [](COLORREF c) { return regle_filtre(c, TFC_rouge, false, false); }},
      {"sepia", RGB(200, 200, 200), RGB(174, 137, 100),
       [](COLORREF c) { return regle_filtre(c, TFC_sepia, true, true); }},
      {"8 colours", RGB(200, 100, 50), RGB(128, 0, 0),
       [](COLORREF c) { return regle_reduction(c, Tlimites_8_couleurs); }},
      {"64 colours", RGB(200, 100, 50), RGB(192, 64, 0),
       [](COLORREF c) { return regle_reduction(c, Tlimites_64_couleurs); }},
      {"\"256\" colours", RGB(200, 100, 50), RGB(192, 96, 48),
       [](COLORREF c) { return regle_reduction(c, Tlimites_256_couleurs); }},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.regle(c.avant), c.apres) << c.nom;
  // Three rotations and two inversions give the colour back.
  EXPECT_EQ(regle_rotation_rvb(regle_rotation_rvb(regle_rotation_rvb(RGB(10, 20, 30)))), RGB(10, 20, 30));
  // 255 - (255 - v) is v for any byte, so two inversions lose nothing; 128 goes to 127 and back.
  EXPECT_EQ(regle_inversion(regle_inversion(RGB(1, 128, 254))), RGB(1, 128, 254));
}

// One effect as the shape's menu-level method applies it. label is the start of the text added to
// the property list, since a core count may follow it, and fichier_temporaire says whether the
// shape's file name is expected to change.
struct Effet {
  const char* label;
  std::function<void(Tforme_TBitMap&)> appliquer;
  bool fichier_temporaire;
};

// The list shared by the label test and the band test, built on the first call and kept for the
// whole run. An effect added here is checked by both, so its label and its temporary file flag
// must be right as well as its pixels.
const std::vector<Effet>& effets() {
  static const std::vector<Effet> v = {
      {"Transformer en Noir et Blanc", [](Tforme_TBitMap& f) { f.Transformer_en_noir_et_blanc(nullptr); }, true},
      {"Transformer en niveau de gris", [](Tforme_TBitMap& f) { f.Transformer_en_niveau_de_gris(nullptr); }, true},
      {"Transformer en saturation", [](Tforme_TBitMap& f) { f.Transformer_en_saturation(nullptr); }, false},
      {"Inversion des couleurs d'une image",
       [](Tforme_TBitMap& f) { f.Inversion_des_couleurs_d_une_image(nullptr); }, false},
      {"Effet Rotation rvb", [](Tforme_TBitMap& f) { f.Effet_bitmap_Rotation_rvb(); }, false},
      {"Remplacer la lumiere par la teinte",
       [](Tforme_TBitMap& f) { f.Remplacer_la_lumiere_par_la_teinte(nullptr); }, false},
      {"Filtre sépia", [](Tforme_TBitMap& f) { f.Effet_bitmap_filtre(TFC_sepia, false, false); }, true},
      {"Filtre orange", [](Tforme_TBitMap& f) { f.Effet_bitmap_filtre(TFC_orange, false, false); }, true},
      {"Réduire le nombre de couleurs à 64",
       [](Tforme_TBitMap& f) { f.Effet_bitmap_reduire_le_nombre_de_couleurs(Tlimites_64_couleurs); }, true},
  };
  return v;
}

// The first effect adds two entries, a heading and its label, while a later one adds just a label.
// That is why the count is 2 after one call and 3 after the second.
TEST_F(FormeBitmap, EffectsRecordTheirTreatmentAndTemporaryFile) {
  for (const Effet& e : effets()) {
    auto f = forme(kCadre, image(5, 4));
    f->nom_de_l_image = "source.bmp";
    e.appliquer(*f);
    ASSERT_EQ(f->propriete_exif->Count(), 2) << e.label;
    EXPECT_EQ(f->propriete_exif->Strings(0), "Traitement pour cette photographie");
    // rfind with position 0 tests for a prefix: it can match at the very start and nowhere else.
    EXPECT_EQ(f->propriete_exif->Strings(1).rfind(e.label, 0), 0u) << f->propriete_exif->Strings(1);
    if (e.fichier_temporaire) {
      EXPECT_NE(f->nom_de_l_image, "source.bmp") << e.label;
      EXPECT_NE(f->nom_de_l_image.find(".bmp"), std::string::npos) << e.label;
    } else {
      EXPECT_EQ(f->nom_de_l_image, "source.bmp") << e.label;
    }
    // Labels are plain additions: the same effect twice is listed twice.
    e.appliquer(*f);
    EXPECT_EQ(f->propriete_exif->Count(), 3) << e.label;
  }
  // The inline black and white says so in its label.
  trec_pref.bool_check_utilisation_monocoeur = -1;
  auto f = forme(kCadre, image(5, 4));
  f->Transformer_en_noir_et_blanc(nullptr);
  const std::string l = f->propriete_exif->Strings(1);
  EXPECT_EQ(l.substr(l.size() - 8), "MonoCore");
  trec_pref.bool_check_utilisation_monocoeur = 0;
  // With the inline preference back at 0, the label takes its count from the processor number
  // forced here, so the result does not depend on the machine.
  platform::set_processor_count_for_tests(3);
  auto g = forme(kCadre, image(5, 4));
  g->Transformer_en_noir_et_blanc(nullptr);
  const std::string m = g->propriete_exif->Strings(1);
  EXPECT_EQ(m.substr(m.size() - 6), "3 Core");
  // The effects change the pixels as their rules say.
  auto h = forme(kCadre, image(5, 4, [](int, int) { return RGB(200, 100, 50); }));
  // The two effects are chained on one bitmap: 200, 100, 50 is reduced to 128, 0, 0, then the
  // rotation moves red into green and gives 0, 128, 0. Reading the last pixel and then the first
  // covers both ends of the image.
  h->Effet_bitmap_reduire_le_nombre_de_couleurs(Tlimites_8_couleurs);
  EXPECT_EQ(un_pixel(h->BitMap.get(), 4, 3), RGB(128, 0, 0));
  h->Effet_bitmap_Rotation_rvb();
  EXPECT_EQ(un_pixel(h->BitMap.get(), 0, 0), RGB(0, 128, 0));
  // An empty image still records its label.
  auto vide = forme(kCadre, image(0, 0));
  vide->Transformer_en_niveau_de_gris(nullptr);
  EXPECT_EQ(vide->propriete_exif->Count(), 2);
}

// Widths 1, 2, 3, a prime and one above 1000; 1, 2, 3 and 7 bands.
const int kLargeurs[] = {1, 2, 3, 13, 1009};
// 7 bands exceed the 1, 2 and 3 column images and also both row counts, so some dispatches have
// more bands than lines to share.
const int kBandes[] = {1, 2, 3, 7};
// The 1009 wide image gets 3 rows and the others 5, which keeps the widest case small.
int hauteur(int w) { return w > 100 ? 3 : 5; }

// Takes the inline run as the reference and compares each band count with it. The preference must
// return to 0 before the band loop, or those runs would go inline too and prove nothing about the
// bands.
TEST_F(FormeBitmap, EffectsGiveTheSamePixelsOnOneBandAndOnAll) {
  for (const Effet& e : effets()) {
    for (int w : kLargeurs) {
      trec_pref.bool_check_utilisation_monocoeur = -1;
      auto reference = forme(kCadre, image(w, hauteur(w)));
      e.appliquer(*reference);
      const auto attendu = pixels(reference->BitMap.get());
      // Guards against an effect that does nothing, which would otherwise agree with itself on any
      // number of bands. A newly made image has the same starting pixels as the reference had.
      EXPECT_NE(attendu, pixels(image(w, hauteur(w)).get())) << e.label << " " << w;
      trec_pref.bool_check_utilisation_monocoeur = 0;
      for (int n : kBandes) {
        platform::set_processor_count_for_tests(n);
        auto f = forme(kCadre, image(w, hauteur(w)));
        e.appliquer(*f);
        EXPECT_EQ(pixels(f->BitMap.get()), attendu) << e.label << " width " << w << " bands " << n;
      }
    }
  }
}

// The workers the dialogs start, dispatched as the dialogs do over columns
// (or rows) of the shared work images.
struct Ouvrier {
  const char* nom;
  bool lignes;  // reads image_travail_2, writes image_travail_1, bands of rows
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> nouveau;
};

// Runs one worker kind on fresh images and returns the pixels it should have written. Row workers
// fill cible, whose uniform 0x123456 makes a line missed between bands stand out against the
// single band run; column workers change source in place, so source is what comes back.
std::vector<COLORREF> lancer(const Ouvrier& o, int w, int bandes) {
  auto source = image(w, hauteur(w));
  auto cible = image(w, hauteur(w), [](int, int) { return COLORREF(0x123456); });
  image_travail_2.Copy(source.get());
  image_travail_1.Copy(cible.get());
  // The number of lines to share must match the worker's direction: rows for those that go from
  // one image to the other, columns for the rest.
  Dispatcher_les_colonnes(o.lignes ? hauteur(w) : w, bandes, false, Attente::seulement, nullptr, o.nouveau);
  return pixels(o.lignes ? cible.get() : source.get());
}

TEST_F(FormeBitmap, DialogWorkersGiveTheSamePixelsOnOneBandAndOnAll) {
  // The tone and bit field workers take their settings from globals and not from constructor
  // arguments, so these are filled before the first dispatch. The tone table gives 255 - v / 2, so
  // 0 becomes 255 and 255 becomes 128.
  brosse_courante.lbColor = RGB(0, 120, 255);
  for (auto& rangee : table_des_tons)
    for (int v = 0; v < 257; ++v) rangee[v] = 255 - v / 2;
  octets_du_champ_de_bits[0] = 3;
  octets_du_champ_de_bits[1] = 0;
  octets_du_champ_de_bits[2] = 200;
  // The order matters: the one pixel checks at the end pick the tones by index 4 and the bit field
  // by index 8.
  const Ouvrier ouvriers[] = {
      {"lightness", false, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_luminositer(i, a, b, 0.2); }},
      {"saturation", false, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_contraste(i, a, b, -0.3); }},
      {"hue turn", false, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_divadudidiv(i, a, b, 400); }},
      {"monochrome", false, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_Monochrome(i, a, b); }},
      {"tones", false, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_Colorimetrie(i, a, b); }},
      {"swap by hue", false,
       [](std::int32_t i, std::int32_t a, std::int32_t b) {
         new Thread_Change_color_by_another(i, a, b, 200, 30, 40, 0.5, false, true, false, 0);
       }},
      {"swap by RGB", false,
       [](std::int32_t i, std::int32_t a, std::int32_t b) {
         new Thread_Change_color_by_another(i, a, b, 0, 30, 90, 0.5, true, false, false, RGB(128, 128, 128));
       }},
      {"hue shift", true, [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_decalage(i, a, b, 350); }},
      {"bit field", true,
       [](std::int32_t i, std::int32_t a, std::int32_t b) { new Thread_champ_de_bits(i, a, b, tcon_divide); }},
  };
  for (const Ouvrier& o : ouvriers) {
    for (int w : kLargeurs) {
      const auto attendu = lancer(o, w, 1);
      // The check that the pixels changed is kept to widths 13 and 1009. On the narrow images just
      // the agreement between band counts is required.
      if (w > 3) {
        EXPECT_NE(attendu, pixels(image(w, hauteur(w)).get())) << o.nom << " " << w;
      }
      for (int n : kBandes) EXPECT_EQ(lancer(o, w, n), attendu) << o.nom << " width " << w << " bands " << n;
    }
  }
  // The tone table and the bit field's zero divisor, on one pixel.
  Ouvrier tons = ouvriers[4];
  // The image is 1 wide and 5 high; entry 0 is its top left pixel, whose starting colour is
  // couleur(0, 0).
  const auto t = lancer(tons, 1, 1);
  const COLORREF c = couleur(0, 0);
  EXPECT_EQ(t[0], RGB(255 - GetRValue(c) / 2, 255 - GetGValue(c) / 2, 255 - GetBValue(c) / 2));
  const auto bits = lancer(ouvriers[8], 1, 1);
  EXPECT_EQ(GetGValue(bits[0]), GetGValue(c));  // divided by 0: kept
  EXPECT_EQ(GetRValue(bits[0]), GetRValue(c) / 3);
  // Puts the shared tables back to neutral values, an identity for the tones and zeros for the bit
  // field, so that later tests do not inherit these settings.
  for (auto& rangee : table_des_tons)
    for (int v = 0; v < 257; ++v) rangee[v] = v;
  octets_du_champ_de_bits[0] = octets_du_champ_de_bits[1] = octets_du_champ_de_bits[2] = 0;
}

// A dot screen of `rangees` rows of 4 dots, each dot's colour from couleur().
std::unique_ptr<tforme_buffer> trame(int rangees) {
  auto b = std::make_unique<tforme_buffer>(4, rangees, 0, 0, 100, 100, KOT_carre);
  for (int i = 0; i < rangees; ++i) {
    auto* r = new tarray_trame(4);
    for (int k = 0; k < 4; ++k) r->dot(k).color = couleur(k, i);
    b->Ajouter_une_rangee(r);
  }
  return b;
}

// The worker reads the clone and writes the target. XOR with 0x5A changes any byte, so a dot that
// no band reached keeps its old colour and fails. Dot 1 is zeroed in the target: a worker reading
// the target would leave 0x5A in its channels instead of the value from the clone.
TEST_F(FormeBitmap, ToneTableRecoloursDotScreensOnAnyBandCount) {
  for (auto& rangee : table_des_tons)
    for (int v = 0; v < 257; ++v) rangee[v] = v ^ 0x5A;
  for (int rangees : {1, 2, 3, 13}) {
    for (int n : {1, 2, 3, 7}) {
      auto cible = trame(rangees), clone = trame(rangees);
      // The target's colours are overwritten, not read.
      for (int i = 0; i < rangees; ++i) cible->rangee(i)->dot(1).color = 0;
      // The bands share out rows, and with 7 bands on 1 row there are more bands than work.
      Dispatcher_les_colonnes(rangees, n, false, Attente::seulement, nullptr,
                              [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                new Thread_Colorimetrie_trame(cible.get(), clone.get(), i, a, b);
                              });
      for (int i = 0; i < rangees; ++i)
        for (int k = 0; k < 4; ++k) {
          const COLORREF c = couleur(k, i);
          EXPECT_EQ(cible->rangee(i)->dot(k).color,
                    RGB(GetRValue(c) ^ 0x5A, GetGValue(c) ^ 0x5A, GetBValue(c) ^ 0x5A))
              << rangees << " " << n << " " << i << " " << k;
        }
    }
  }
  for (auto& rangee : table_des_tons)
    for (int v = 0; v < 257; ++v) rangee[v] = v;
}

}  // namespace
