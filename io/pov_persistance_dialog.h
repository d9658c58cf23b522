#pragma once
// TDialog_persistance: the POV-Ray export's dialog ("_OUT_POV", "Paramètres
// de Persistence of Vision"). It edits `rec_persistance` (pov_stream.h):
// three switches (selection only, rising z, pure colour) and the twelve
// finish percentages, and stores them under "Persistence" on OK.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog

class Tcheckbox;
class TNumEdit_plus_moins;

class TDialog_persistance : public ThelpDialog {
 public:
  // Control identifiers of the template.
  static constexpr std::int32_t kIdSelection = 2024;
  static constexpr std::int32_t kIdIncZ = 2025;
  static constexpr std::int32_t kIdCouleurPure = 2026;
  static constexpr std::int32_t kIdPremierChamp = 100;  // 100 to 111, in the record's order

  // The transfer record is `rec_persistance`.
  explicit TDialog_persistance(TWinbase* owner);

  Tcheckbox* check_selection = nullptr;  // children, owned by the dialog's child list
  Tcheckbox* check_inc_z = nullptr;
  Tcheckbox* check_couleur_pure = nullptr;
  TNumEdit_plus_moins* champs[12] = {};

  // Without a selection in the drawing, "Exporter la sélection" is cleared
  // and disabled; the running depth starts again from 0.
  void Setupwindow() override;
  // The controls into the record, then the record into the settings.
  void Ok() override;
};
