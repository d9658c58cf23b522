#pragma once
// A memory of a colour rule's answers, for the per-pixel work of the image
// dialogs: a rule that goes through the HLS model costs a hundred times a
// table look-up, and a picture repeats its colours (a photograph's sky,
// a drawing's flat areas, any gradient), so each colour met again is
// answered from the table. The rule must depend on the colour alone; the
// answers are the rule's own, bit for bit.
//
// One memory per worker: it is not shared between threads. The table is
// direct-mapped (a colour evicts the one that shared its slot) and about a
// megabyte, which stays in a processor's own cache.

#include <cstdint>
#include <memory>

#include "platform/base/types.h"  // COLORREF

template <class Rule>
class TMemoire_des_couleurs {
 public:
  explicit TMemoire_des_couleurs(Rule rule) : rule_(rule), table_(new Entree[kTaille]) {
    // Every slot starts as the rule's answer for colour 0, so no slot is
    // ever empty and a look-up needs no mark.
    const COLORREF zero = rule_(COLORREF(0));
    for (std::size_t i = 0; i < kTaille; ++i) table_[i] = Entree{0, zero};
  }

  COLORREF operator()(COLORREF c) {
    Entree& e = table_[(std::uint32_t(c) * 0x9E3779B1u) >> (32 - kBits)];
    if (e.couleur != c) e = Entree{c, rule_(c)};
    return e.reponse;
  }

 private:
  static constexpr int kBits = 17;
  static constexpr std::size_t kTaille = std::size_t(1) << kBits;
  struct Entree {
    COLORREF couleur;
    COLORREF reponse;
  };
  Rule rule_;
  std::unique_ptr<Entree[]> table_;
};
