/*
 * Lets the user type a resolution or pick a preset, whose command fills the edit field, and
 * converts a frame's size in twips to pixels at a given resolution.
 */
#include "bitmap/ajustement_resolution.h"

#include "foundation/unit_initialisation.h"  // rec_ajustement_resolution
#include "framework/num_edit.h"              // TNumEdit_plus_moins
#include "framework/wcontrol.h"              // Tstatic
#include "platform/win/dialogs.h"            // IDOK

namespace {

// Indexed by command identifier minus kIdPremierPreset, so the order must match the radio buttons.
constexpr std::int32_t kPresets[] = {72, 96, 120, 150, 300};
constexpr std::int32_t kNomDuDialogue = 1833;  // "D_AJUSTEMENT_RESOLUTION"

}  // namespace

Tajustement::Tajustement(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogue, 0) {
  resolution = new TNumEdit_plus_moins(this, kIdResolution, 4, 1, 1800, 0);
  Tstatic::create_identifiant(this, 600);
  TransferBuffer = &rec_ajustement_resolution;
}

void Tajustement::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Goes through the ordinary command path: index 1 puts 96 in the field and checks its button.
  Send_Commande(kIdPremierPreset + 1, 0);
}

void Tajustement::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (id >= kIdPremierPreset && id < kIdPremierPreset + 5 && resolution != nullptr) {
    resolution->Set_num_value(kPresets[id - kIdPremierPreset], false, 0);
    if (hwindow != nullptr) CheckRadioButton(hwindow, kIdPremierPreset, kIdPremierPreset + 4, id);
  }
}

void Taille_a_la_resolution(std::int32_t largeur, std::int32_t hauteur, std::int32_t ppp, std::int32_t& w,
                            std::int32_t& h) {
  // The product is taken in 64 bits, as 1,200,000 twips at 1800 would overflow 32. Example: 11906
  // twips at 300 give 2480.
  w = std::int32_t(std::int64_t(largeur) * ppp / 1440);
  h = std::int32_t(std::int64_t(hauteur) * ppp / 1440);
}
