// The colour memory answers exactly what its rule answers, for colour 0
// (every slot's starting entry), for colours that share a slot and evict
// each other, and for whole words (the high byte is part of the colour);
// a colour met again is answered without asking the rule. The memory the
// bands of one run share answers the same while threads use it at once, and
// a colour one band asked is not asked again by another.

#include <gtest/gtest.h>

#include <cstdint>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "foundation/memoire_des_couleurs.h"

namespace {

TEST(MemoireDesCouleurs, AnswersAsTheRuleAndAsksItOnceForARepeatedColour) {
  int appels = 0;
  // A rule that tells colours apart by every bit, high byte included.
  auto regle = [&appels](COLORREF c) {
    ++appels;
    return COLORREF((c * 2654435761u) ^ (c >> 7));
  };
  TMemoire_des_couleurs memoire(regle);
  std::mt19937 hasard(7);
  std::vector<COLORREF> couleurs = {0, 0x00FFFFFF, 0xFF000000, 0x01000000, 1};
  for (int i = 0; i < 300000; ++i) couleurs.push_back(COLORREF(hasard()) & (i % 3 == 0 ? 0xFFFFFFFF : 0x00FFFFFF));
  for (int passe = 0; passe < 2; ++passe)
    for (COLORREF c : couleurs) {
      const int avant = appels;
      const COLORREF attendu = regle(c);
      appels = avant;
      ASSERT_EQ(memoire(c), attendu) << std::hex << c;
    }

  // The same colour twice in a row: the second answer is remembered.
  const int avant = appels;
  memoire(0x00123456);
  memoire(0x00123456);
  EXPECT_LE(appels - avant, 1);
  // A run of a few colours, as a flat area gives, asks the rule once each.
  const int avant_plage = appels;
  for (int k = 0; k < 1000; ++k) memoire(COLORREF(0x00400000 + k % 16));
  EXPECT_LE(appels - avant_plage, 16);
}

TEST(MemoireDesCouleurs, TheSharedMemoryAnswersAsTheRuleForEveryThreadAndAsksOnceForAll) {
  std::atomic<int> appels{0};
  auto regle = [&appels](COLORREF c) {
    appels.fetch_add(1, std::memory_order_relaxed);
    return COLORREF((c * 2654435761u) ^ (c >> 7));
  };
  auto attendu = [](COLORREF c) { return COLORREF((c * 2654435761u) ^ (c >> 7)); };
  // The empty slots' own colour, colour 0, whole words and picture colours.
  std::vector<COLORREF> couleurs = {0xFFFFFFFF, 0, 0x00FFFFFF, 0xFF000000, 1};
  std::mt19937 hasard(11);
  for (int i = 0; i < 200000; ++i) couleurs.push_back(COLORREF(hasard()) & (i % 5 == 0 ? 0xFFFFFFFF : 0x00FFFFFF));

  TMemoire_partagee_des_couleurs memoire;
  std::atomic<int> fautes{0};
  std::vector<std::thread> bandes;
  for (int b = 0; b < 6; ++b)
    bandes.emplace_back([&, b] {
      // Each band walks the colours from its own start, as bands of rows do.
      for (std::size_t k = 0; k < couleurs.size(); ++k) {
        const COLORREF c = couleurs[(k + b * 33333) % couleurs.size()];
        if (memoire(c, regle) != attendu(c)) fautes.fetch_add(1);
      }
    });
  for (std::thread& t : bandes) t.join();
  EXPECT_EQ(fautes.load(), 0);

  // A flat area's few colours, asked by one band and then by another:
  // the second asks the rule for none of them.
  TMemoire_partagee_des_couleurs plage;
  std::thread([&] {
    for (int k = 0; k < 1000; ++k) plage(COLORREF(0x00400000 + k % 16), regle);
  }).join();
  const int avant = appels.load();
  std::thread([&] {
    for (int k = 0; k < 1000; ++k) EXPECT_EQ(plage(COLORREF(0x00400000 + k % 16), regle), attendu(0x00400000 + k % 16));
  }).join();
  EXPECT_EQ(appels.load(), avant);
}

}  // namespace
