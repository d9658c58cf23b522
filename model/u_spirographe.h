#pragma once
// The edge-growth settings that the growth dialog keeps and the own
// renderer's edge growth reads.

#include <cstdint>  // int32_t, uint32_t

#include "platform/base/types.h"  // LongBool

struct TRec_Croissance {
  LongBool radio_simple_filet = 0;
  LongBool radio_double_filet = 0;
  LongBool radio_filet_remplit = 0;
  LongBool radio_filet_continue = 0;
  std::int32_t int_epaisseur = 0;      // distance, tenths of a millimetre
  std::int32_t int_transparence = 0;   // percent
  std::uint32_t couleur_filet = 0;     // Windows RGB
  std::uint32_t couleur_remplissage = 0;
};

// The settings of the last growth asked for; all zero until the dialog
// has been confirmed once.
extern TRec_Croissance rec_croissance;
