// The flood fill's walk against a plain reference walk: every accepted
// pixel's four neighbours, one at a time, tested on the untouched picture.
// The fill goes a row's run at a time; on holes, spirals, serpentines,
// diagonal contacts, the picture's borders, tolerance edges and patchy
// noise both must take the same pixels, reach the same distance maxima
// and leave every other pixel alone, in every pixel format.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/floodfill.h"
#include "bitmap/forme_bitmap.h"
#include "forme_bitmap_fixture.h"
#include "foundation/my_math.h"      // DistDroite
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "foundation/uregedit.h"
#include "foundation/utile.h"        // idistance

namespace {

using namespace bitmap_test;

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);

// A 24-bit picture of the colours `c` gives (the fixture's picture maker).
std::unique_ptr<TBitmap> dessiner(int w, int h, const std::function<COLORREF(int, int)>& c) { return image(w, h, c); }

// Rows of characters: '.' white, '#' black, 'a' white less 4, 'b' white
// less 5, 'r' red (its red channel is white's).
std::unique_ptr<TBitmap> croquis(const std::vector<std::string>& lignes) {
  return dessiner(int(lignes[0].size()), int(lignes.size()), [&](int x, int y) {
    switch (lignes[std::size_t(y)][std::size_t(x)]) {
      case '#': return kNoir;
      case 'a': return RGB(251, 251, 251);
      case 'b': return RGB(250, 250, 250);
      case 'r': return RGB(255, 0, 0);
      default: return kBlanc;
    }
  });
}

// A square spiral wall one pixel thick: its corridor winds from the edge
// to the centre, so the walk turns back on itself at every corner.
std::unique_ptr<TBitmap> spirale(int n) {
  std::vector<std::string> l(std::size_t(n), std::string(std::size_t(n), '.'));
  int x = 0, y = 0, dx = 1, dy = 0, pas = n - 1, tours = 0;
  l[0][0] = '#';
  while (pas > 0) {
    for (int i = 0; i < pas; ++i) {
      x += dx;
      y += dy;
      l[std::size_t(y)][std::size_t(x)] = '#';
    }
    const int t = dx;
    dx = -dy;
    dy = t;
    // Legs of n - 1, n - 1, n - 1, then two each of n - 3, n - 5...
    if (++tours >= 3 && tours % 2 == 1) pas -= 2;
  }
  return croquis(l);
}

// Teeth hanging from the top and rising from the bottom in turn: a
// serpentine corridor that goes up and down across the picture.
std::unique_ptr<TBitmap> serpentin(int w, int h) {
  return dessiner(w, h, [=](int x, int y) {
    if (x % 4 != 2) return kBlanc;
    const bool du_haut = (x / 4) % 2 == 0;
    return (du_haut ? y < h - 2 : y > 1) ? kNoir : kBlanc;
  });
}

std::uint32_t hache(int x, int y) {
  std::uint32_t v = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return v ^ (v >> 15);
}

// Patchy noise round RGB(120, 120, 120): about 62 % of the pixels differ
// from it in one channel by less than 51 (20 % on 0..255), the others by
// exactly 51 in all three; the seed pixel is the base colour itself. At
// that share the accepted pixels make large ragged clusters.
std::unique_ptr<TBitmap> bruit(int w, int h, int sx, int sy, bool exact) {
  return dessiner(w, h, [=](int x, int y) -> COLORREF {
    if (x == sx && y == sy) return RGB(120, 120, 120);
    const std::uint32_t v = hache(x, y);
    if (v % 100 >= 62) return RGB(171, 171, 171);
    if (exact) return RGB(120, 120, 120);
    const int d = int((v / 100) % 51) * ((v / 5100) % 2 == 0 ? 1 : -1);
    const int canal = int((v / 10200) % 3);
    return RGB(120 + (canal == 0 ? d : 0), 120 + (canal == 1 ? d : 0), 120 + (canal == 2 ? d : 0));
  });
}

struct Interrupteurs {
  bool rvb = true, rouge = true, vert = true, bleu = true, teinte = false, lumiere = false;
  void poser() const {
    Tolerance_rvb = rvb;
    Tolerance_rouge = rouge;
    Tolerance_vert = vert;
    Tolerance_bleu = bleu;
    Tolerance_teinte = teinte;
    Tolerance_lumiere = lumiere;
  }
};
constexpr Interrupteurs kRvbUnCanal{};                                     // any close channel
constexpr Interrupteurs kRvbTousLesCanaux{true, true, false, true};         // green off: all channels close
constexpr Interrupteurs kTeinte{false, true, false, true, true, false};
constexpr Interrupteurs kLumiere{false, true, false, true, false, true};
constexpr Interrupteurs kHls{false, true, false, true, false, false};

// What the reference walk gives: the region and the kind's maxima.
struct Region {
  std::vector<std::uint8_t> dedans;
  std::int32_t maximum = 0, maximum_hori = 0, maximum_verti = 0;
};

// Breadth first through the four neighbours, each tested once on the
// picture as it was with the engine's colour test (the test itself has
// its own cases in floodfill_test.cpp).
Region reference(const std::vector<COLORREF>& avant, int w, int h, const TFloodFill& e) {
  Region r;
  r.dedans.assign(std::size_t(w * h), 0);
  auto prendre = [&](int x, int y) {
    r.dedans[std::size_t(y * w + x)] = 1;
    switch (e.type_de_remplissage) {
      case TDR_Gradian:
      case TDR_Rainbow:
      case TDR_Circulaire: r.maximum = std::max(r.maximum, idistance(x, y, e.xx, e.yy)); break;
      case TDR_vertical: r.maximum_hori = std::max(r.maximum_hori, std::abs(x - e.xx)); break;
      case TDR_Horizontal: r.maximum_verti = std::max(r.maximum_verti, std::abs(y - e.yy)); break;
      case TDR_Inclinaison:
        r.maximum = std::max(r.maximum, std::int32_t(std::abs(pas_round(DistDroite(x, y, e.d_un_point, e.a_un_autre)))));
        break;
      default: break;
    }
  };
  if (!e.Couleur_acceptee(avant[std::size_t(e.yy * w + e.xx)])) return r;
  std::vector<std::pair<int, int>> file{{e.xx, e.yy}};
  prendre(e.xx, e.yy);
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto [x, y] = file[i];
    const std::pair<int, int> voisins[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& [vx, vy] : voisins) {
      if (vx < 0 || vy < 0 || vx >= w || vy >= h || r.dedans[std::size_t(vy * w + vx)] != 0) continue;
      if (!e.Couleur_acceptee(avant[std::size_t(vy * w + vx)])) continue;
      prendre(vx, vy);
      file.emplace_back(vx, vy);
    }
  }
  return r;
}

class FloodFillBalayage : public FormeBitmap {
 protected:
  void SetUp() override {
    FormeBitmap::SetUp();
    RegWritePrivateProfileInt("Zizire N°15", "Couleurs identiques", 0);
    etat_de_la_peinture = TEtat_de_la_peinture{};
    Tmetatable::blocs_au_plus = 0;
    nombre_de_coeur_impose = 1;
  }
  void TearDown() override {
    Interrupteurs{}.poser();
    etat_de_la_peinture = TEtat_de_la_peinture{};
    nombre_de_coeur_impose = 0;
    FormeBitmap::TearDown();
  }
};

TEST_F(FloodFillBalayage, TakesTheReferenceWalksPixelsAndMaxima) {
  struct Cas {
    const char* nom;
    std::function<std::unique_ptr<TBitmap>()> image;
    int x, y, pourcent;
    Interrupteurs reglage;
  };
  const std::vector<std::string> trous = {
      "........................",
      "..##......#.......###...",
      "..##.....###......#.#...",
      ".........#.#......###...",
      "....#.....#.............",
      "...###..........##......",
      "....#....#......##...#..",
      "........###..........#..",
      "...##...#.#....#.....#..",
      "...##...###...###.......",
      "...............#........",
      "........................"};
  // A wall from corner to corner: the two sides touch only diagonally.
  const std::vector<std::string> diagonale = {
      "#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"};
  const std::vector<std::string> bords_de_tolerance = {
      ".aa.bb..r.",
      ".ab..b.r..",
      "abba.aaaa.",
      "..b..b....",
      "rrrr.b.bbb",
      "aaab.b.aa."};
  const Cas cas[] = {
      {"holes, seed at a corner", [&] { return croquis(trous); }, 0, 0, 0, kRvbUnCanal},
      {"holes, seed inside a hole's ring", [&] { return croquis(trous); }, 19, 2, 0, kRvbUnCanal},
      {"holes, seed on the right edge", [&] { return croquis(trous); }, 23, 6, 0, kRvbUnCanal},
      {"spiral corridor from the centre", [] { return spirale(23); }, 11, 11, 0, kRvbUnCanal},
      {"spiral wall from a corner", [] { return spirale(23); }, 22, 22, 0, kRvbUnCanal},
      {"serpentine", [] { return serpentin(41, 13); }, 0, 12, 0, kRvbUnCanal},
      {"serpentine from its far end", [] { return serpentin(41, 13); }, 40, 0, 0, kRvbUnCanal},
      {"diagonal wall, lower side", [&] { return croquis(diagonale); }, 0, 7, 0, kRvbUnCanal},
      {"checkerboard: no diagonal step", [] { return dessiner(8, 8, [](int x, int y) { return (x + y) % 2 ? kNoir : kBlanc; }); }, 3, 3, 0, kRvbUnCanal},
      {"whole picture from the bottom-right corner", [] { return dessiner(9, 7, [](int, int) { return kBlanc; }); }, 8, 6, 0, kRvbUnCanal},
      {"whole picture from the top edge", [] { return dessiner(9, 7, [](int, int) { return kBlanc; }); }, 4, 0, 0, kRvbUnCanal},
      {"one pixel", [] { return dessiner(1, 1, [](int, int) { return kBlanc; }); }, 0, 0, 0, kRvbUnCanal},
      {"one row", [] { return dessiner(9, 1, [](int x, int) { return x == 3 ? kNoir : kBlanc; }); }, 8, 0, 0, kRvbUnCanal},
      {"one column", [] { return dessiner(1, 9, [](int, int y) { return y == 5 ? kNoir : kBlanc; }); }, 0, 2, 0, kRvbUnCanal},
      {"tolerance 0 refuses white less 4", [&] { return croquis(bords_de_tolerance); }, 0, 0, 0, kRvbUnCanal},
      {"tolerance 5: less 4 in, less 5 out, red in", [&] { return croquis(bords_de_tolerance); }, 0, 0, 2, kRvbUnCanal},
      {"tolerance 5, every channel close: red out", [&] { return croquis(bords_de_tolerance); }, 0, 0, 2, kRvbTousLesCanaux},
      {"noise, exact colour", [] { return bruit(64, 48, 30, 20, true); }, 30, 20, 0, kRvbUnCanal},
      {"noise, one close channel", [] { return bruit(64, 48, 30, 20, false); }, 30, 20, 20, kRvbUnCanal},
      // Rows wider than two words of 64 pixels, the last one partly used.
      {"noise across words, exact colour", [] { return bruit(150, 30, 70, 12, true); }, 70, 12, 0, kRvbUnCanal},
      {"noise across words, one close channel", [] { return bruit(150, 30, 127, 20, false); }, 127, 20, 20, kRvbUnCanal},
      {"noise, every channel close", [] { return bruit(64, 48, 30, 20, false); }, 30, 20, 20, kRvbTousLesCanaux},
      {"noise, hue", [] { return bruit(64, 48, 30, 20, false); }, 30, 20, 20, kTeinte},
      {"noise, lightness", [] { return bruit(64, 48, 30, 20, false); }, 30, 20, 8, kLumiere},
      {"noise, hue, lightness and saturation", [] { return bruit(64, 48, 30, 20, false); }, 30, 20, 60, kHls},
  };
  const TDR_Floodfill genres[] = {TDR_Gradian, TDR_vertical, TDR_Horizontal, TDR_Inclinaison};
  for (const Cas& c : cas) {
    for (TDR_Floodfill genre : genres) {
      SCOPED_TRACE(std::string(c.nom) + ", kind " + std::to_string(int(genre)));
      c.reglage.poser();
      auto f = forme({0, 0, 1000, 1000}, c.image());
      const int w = f->BitMap->Width(), h = f->BitMap->Height();
      const std::vector<COLORREF> avant = pixels(f->BitMap.get());
      const COLORREF depart = avant[std::size_t(c.y * w + c.x)];
      // The HLS tests compare with the fill colour: one close to the noise.
      TFloodFill e(nullptr, f.get(), c.x, c.y, genre, depart, RGB(121, 120, 120), RGB(240, 20, 90), 30, c.pourcent,
                   true, nullptr, false);
      ASSERT_TRUE(e.collection_point != nullptr);
      const Region r = reference(avant, w, h, e);

      std::vector<std::uint8_t> pris(std::size_t(w * h), 0);
      for (std::int32_t i = 0; i < e.collection_point->position; ++i) {
        const T_xy p = e.collection_point->At(i);
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) << i;
        ASSERT_EQ(pris[std::size_t(p.y * w + p.x)], 0) << "queued twice: " << p.x << "," << p.y;
        pris[std::size_t(p.y * w + p.x)] = 1;
      }
      EXPECT_EQ(pris, r.dedans);
      EXPECT_EQ(e.maximum, r.maximum);
      EXPECT_EQ(e.maximum_hori, r.maximum_hori);
      EXPECT_EQ(e.maximum_verti, r.maximum_verti);
      const std::vector<COLORREF> apres = pixels(f->BitMap.get());
      for (std::size_t i = 0; i < apres.size(); ++i)
        if (r.dedans[i] == 0) {
          ASSERT_EQ(apres[i], avant[i]) << "outside pixel " << i % w << "," << i / w;
        }
    }
  }
}

// The cases must not be empty shells: the regions they make are the
// shapes they are named for.
TEST_F(FloodFillBalayage, FixturesMakeTheRegionsTheyAreNamedFor) {
  struct Cas {
    const char* nom;
    std::unique_ptr<TBitmap> image;
    int x, y, pourcent;
    std::int32_t points;
  } cas[] = {
      // The corridor from the left edge to the centre: all of the white.
      {"spiral", spirale(23), 11, 11, 0, 242},
      {"checkerboard", dessiner(8, 8, [](int x, int y) { return (x + y) % 2 ? kNoir : kBlanc; }), 3, 3, 0, 1},
      {"diagonal, lower side", croquis({"#...", ".#..", "..#.", "...#"}), 0, 3, 0, 6},
  };
  for (Cas& c : cas) {
    auto f = forme({0, 0, 1000, 1000}, std::move(c.image));
    TFloodFill e(nullptr, f.get(), c.x, c.y, TDR_Gradian, kBlanc, RGB(30, 140, 230), kNoir, 0, c.pourcent, true,
                 nullptr, false);
    EXPECT_EQ(e.collection_point->position, c.points) << c.nom;
  }
}

// Every format a picture may have is filled as its 24-bit copy is, and
// comes out in 24 bits; a fill that finds no region leaves the picture and
// its format as they were.
TEST_F(FloodFillBalayage, EveryPixelFormatFillsAsIts24BitCopy) {
  const std::vector<std::string> dessin = {
      "........##......", "..##....##...#..", "..##.........#..", "......####......", "#.....#..#....##",
      "......####......", "...#.........#..", "................"};
  for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit, pfDevice}) {
    SCOPED_TRACE(int(format));
    auto b = croquis(dessin);
    b->SetPixelFormat(format);
    auto copie = std::make_unique<TBitmap>();
    copie->Assign(b.get());
    copie->SetPixelFormat(pf24bit);
    auto f = forme({0, 0, 1600, 800}, std::move(b));
    auto attendu = forme({0, 0, 1600, 800}, std::move(copie));

    // Nothing of the start colour under the seed: no region, nothing changes.
    {
      TFloodFill e(nullptr, f.get(), 0, 0, TDR_Gradian, RGB(1, 2, 3), RGB(30, 140, 230), RGB(1, 2, 3), 0, 0, true,
                   nullptr, false);
      EXPECT_EQ(e.collection_point->position, 0);
      EXPECT_EQ(f->BitMap->PixelFormat(), format);
    }
    for (Tforme_TBitMap* g : {f.get(), attendu.get()}) {
      TFloodFill e(nullptr, g, 15, 7, TDR_Gradian, kBlanc, RGB(30, 140, 230), RGB(240, 20, 90), 0, 0, true, nullptr,
                   false);
      EXPECT_EQ(e.collection_point->position, 16 * 8 - 25 - 2);  // the ring's two inner pixels stay out
    }
    EXPECT_EQ(f->BitMap->PixelFormat(), pf24bit);
    EXPECT_EQ(pixels(f->BitMap.get()), pixels(attendu->BitMap.get()));
  }
}

}  // namespace
