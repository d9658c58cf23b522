#include "bitmap/ajustement_resolution.h"

#include "foundation/unit_initialisation.h"  // rec_ajustement_resolution
#include "framework/num_edit.h"              // TNumEdit_plus_moins
#include "platform/win/dialogs.h"            // IDOK

namespace {

constexpr std::int32_t kPresets[] = {72, 96, 120, 150, 300};

}  // namespace

Tajustement::Tajustement(TWinbase* owner) : TaideDialog(owner, "D_AJUSTEMENT_RESOLUTION", 0) {
  static bool premiere_fois = true;
  if (premiere_fois) rec_ajustement_resolution.int_resolution_ppp = 96;
  premiere_fois = false;
  resolution = new TNumEdit_plus_moins(this, kIdResolution, 4, 1, 1800, 0);
  TransferBuffer = &rec_ajustement_resolution;
}

void Tajustement::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  if (id >= kIdPremierPreset && id < kIdPremierPreset + 5 && resolution != nullptr) {
    resolution->Set_num_value(kPresets[id - kIdPremierPreset], false, 0);
    return;
  }
  TaideDialog::WMCOMMAND(msg);
}

void Taille_a_la_resolution(std::int32_t largeur, std::int32_t hauteur, std::int32_t ppp, std::int32_t& w,
                            std::int32_t& h) {
  w = std::int32_t(std::int64_t(largeur) * ppp / 1440);
  h = std::int32_t(std::int64_t(hauteur) * ppp / 1440);
}
