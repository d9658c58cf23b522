#pragma once
// A memory of a colour rule's answers, for the per-pixel work of the image
// dialogs: a rule that goes through the HLS model costs a hundred times a
// table look-up, and a picture repeats its colours (a photograph's sky,
// a drawing's flat areas, any gradient), so each colour met again is
// answered from the table. The rule must depend on the colour alone; the
// answers are the rule's own, bit for bit.
//
// TMemoire_des_couleurs belongs to one thread. The bands of one run may share
// a TMemoire_partagee_des_couleurs instead: the bands of a picture meet much
// the same colours, so with a memory each every band asks the rule for
// nearly every colour the picture holds, and the bands together go hardly
// faster than one.
//
// Both tables are direct-mapped: a colour evicts the one that shared its
// slot. A thread's own table is about a megabyte, which stays in its
// processor's cache. The shared one is eight times larger (as large as the
// tables of eight bands): half full, a megabyte table loses a colour in
// three to a neighbour before the colour comes back, so bands that reach
// the same colours at different moments would each ask for it again.

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/base/types.h"  // COLORREF

namespace memoire_des_couleurs {
constexpr int kBits = 17;
constexpr std::size_t kTaille = std::size_t(1) << kBits;
inline std::size_t place(COLORREF c, int bits = kBits) { return (std::uint32_t(c) * 0x9E3779B1u) >> (32 - bits); }
}  // namespace memoire_des_couleurs

template <class Rule>
class TMemoire_des_couleurs {
 public:
  explicit TMemoire_des_couleurs(Rule rule) : rule_(rule), table_(new Entree[memoire_des_couleurs::kTaille]) {
    // Every slot starts as the rule's answer for colour 0, so no slot is
    // ever empty and a look-up needs no mark.
    const COLORREF zero = rule_(COLORREF(0));
    for (std::size_t i = 0; i < memoire_des_couleurs::kTaille; ++i) table_[i] = Entree{0, zero};
  }

  COLORREF operator()(COLORREF c) {
    Entree& e = table_[memoire_des_couleurs::place(c)];
    if (e.couleur != c) e = Entree{c, rule_(c)};
    return e.reponse;
  }

 private:
  struct Entree {
    COLORREF couleur;
    COLORREF reponse;
  };
  Rule rule_;
  std::unique_ptr<Entree[]> table_;
};

// Shared by the bands of one run, each asking with the run's rule (every
// band's rule must give the same answers). An entry is one 64-bit word,
// colour and answer together, read and written whole: a band finds either
// an entry some band wrote or none, never half of one; two bands missing the
// same colour at once both ask the rule and write the same word. Empty slots
// hold the colour 0xFFFFFFFF, which is asked of the rule every time (pixels
// read from a picture have no high byte).
class TMemoire_partagee_des_couleurs {
 public:
  TMemoire_partagee_des_couleurs() : table_(new std::atomic<std::uint64_t>[kTaille]) {
    for (std::size_t i = 0; i < kTaille; ++i) table_[i].store(kVide, std::memory_order_relaxed);
  }

  template <class Rule>
  COLORREF operator()(COLORREF c, const Rule& rule) {
    if (c == kCouleur_vide) return rule(c);
    std::atomic<std::uint64_t>& e = table_[memoire_des_couleurs::place(c, kBits)];
    const std::uint64_t v = e.load(std::memory_order_relaxed);
    if (std::uint32_t(v >> 32) == std::uint32_t(c)) return COLORREF(std::uint32_t(v));
    const COLORREF r = rule(c);
    e.store((std::uint64_t(std::uint32_t(c)) << 32) | std::uint32_t(r), std::memory_order_relaxed);
    return r;
  }

 private:
  static constexpr int kBits = memoire_des_couleurs::kBits + 3;
  static constexpr std::size_t kTaille = std::size_t(1) << kBits;
  static constexpr COLORREF kCouleur_vide = 0xFFFFFFFFu;
  static constexpr std::uint64_t kVide = std::uint64_t(kCouleur_vide) << 32;
  std::unique_ptr<std::atomic<std::uint64_t>[]> table_;
};
