#pragma once
// The question "Voulez-vous associer la cotation avec une règle ?" asked
// after a dimension is drawn: its four answers are remembered as an integer
// under "Associer les cotations" in section "Zizire N°15": 6 "Oui" and 7
// "Non" for this time (the question comes back), 3 "Oui, toujours" and 4
// "Non, jamais" for good; 0 means never answered.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog

inline constexpr const char* kSectionAssocier = "Zizire N°15";
inline constexpr const char* kCleAssocier = "Associer les cotations";

class TDial_yes_no_cotation : public ThelpDialog {
 public:
  explicit TDial_yes_no_cotation(TWinbase* owner);
  void WMCOMMAND(TMessage& msg) override;
};

// The remembered answer (0 when never answered).
std::int32_t Association_des_cotations();
// Asks when the answer is 0, 6 or 7 (the dialog over `fenetre`); true when
// the new dimension is to be bound: every answer but 4 and 7.
bool Associer_la_cotation(HWND fenetre);
