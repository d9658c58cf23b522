#pragma once
// The progress line of the band-worker framework (foundation/u_two_trans.h),
// for the lower folders whose long walks report progress without the
// framework's heavy header.

#include <cstdint>  // int32_t, int64_t

// The percentage `value` drawn over the colour window (see u_two_trans.h).
void Affiche_une_ligne_de_progression(std::int32_t value, bool with_status, std::int64_t start_tick,
                                      std::int64_t done, std::int64_t total);
