#pragma once
// Internals of u_date that the tests reach: the clock-free cores of the
// operations that read the current time.

#include <cstdint>  // int32_t, uint16_t

#include "foundation/u_date.h"

namespace u_date_detail {

// this_hour with the current time given.
bool this_hour_at(const T_Heure& maintenant, std::uint16_t heure, std::uint16_t minute, std::uint16_t seconde,
                  std::int32_t& out_heures, std::int32_t& out_minutes, std::int32_t& out_secondes);

}  // namespace u_date_detail
