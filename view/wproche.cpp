/*
 * Three-way comparisons giving -1, 0 or 1; text keys are first cut down to their short names, so
 * different keys can compare equal.
 */
#include "view/wproche.h"

#include <cstring>  // strcmp

std::string Nom_court_a_trier(const std::string& cle) {
  const std::size_t diese = cle.find('#');
  if (diese == std::string::npos) return cle;
  // Starting past the "#" ignores earlier dots: "a.b#12.ato" gives "12".
  const std::size_t point = cle.find('.', diese + 1);
  if (point == std::string::npos) return cle;
  return cle.substr(diese + 1, point - diese - 1);
}

int Compare_proc_who_need_to_be_sorted(const char* cle1, const char* cle2) {
  if (cle1 == nullptr || cle2 == nullptr) return (cle1 != nullptr ? 1 : 0) - (cle2 != nullptr ? 1 : 0);
  const std::string a = Nom_court_a_trier(cle1);
  const std::string b = Nom_court_a_trier(cle2);
  // Length decides first, so "9" precedes "10", which strcmp alone would reverse.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = std::strcmp(a.c_str(), b.c_str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int sort_plot_selon_horizon(std::int32_t index1, std::int32_t index2) {
  // Subtracting instead could overflow for indices far apart.
  return index1 < index2 ? -1 : (index1 > index2 ? 1 : 0);
}
