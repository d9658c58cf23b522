// The colour memory answers exactly what its rule answers, for colour 0
// (every slot's starting entry), for colours that share a slot and evict
// each other, and for whole words (the high byte is part of the colour);
// a colour met again is answered without asking the rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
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

}  // namespace
