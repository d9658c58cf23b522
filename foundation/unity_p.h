#pragma once
// Internals of unity that the tests reach: the clock-free core of
// Obtenir_Temps_estimer.

#include <cstdint>  // int64_t
#include <string>

namespace unity_detail {

// Obtenir_Temps_estimer with the current tick count given.
std::string temps_estime_a(std::int64_t fait, std::int64_t total, std::int64_t debut, std::int64_t maintenant,
                           bool prefixe);

}  // namespace unity_detail
