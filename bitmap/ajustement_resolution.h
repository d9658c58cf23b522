#pragma once
// `Tajustement`, the modal dialog "Ajustement résolution" (template
// D_AJUSTEMENT_RESOLUTION): the print resolution, in dots per inch, that a
// picture's frame on the page must have. It edits the program-wide record
// `rec_ajustement_resolution` (foundation/unit_initialisation.h); the
// drawing window's command 9364 resamples the picture from it.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog

class TNumEdit_plus_moins;

class Tajustement : public ThelpDialog {
 public:
  static constexpr std::int32_t kIdResolution = 1000;  // the edit, 1 .. 1800
  static constexpr std::int32_t kIdPremierPreset = 1001;  // .. 1005: 72, 96, 120, 150, 300 dpi

  // Over the shared record. The caller runs it (OK answers 1) and frees it.
  explicit Tajustement(TWinbase* owner);

  // Opens at 96 dots per inch, whatever was chosen last time.
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  TNumEdit_plus_moins* resolution = nullptr;
};

// The pixel size a frame of largeur x hauteur twips has at ppp dots per
// inch (1440 twips to the inch, truncated).
void Taille_a_la_resolution(std::int32_t largeur, std::int32_t hauteur, std::int32_t ppp, std::int32_t& w,
                            std::int32_t& h);
