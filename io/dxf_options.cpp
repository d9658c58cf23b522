#include "io/dxf_options.h"

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "io/dxf_file.h"          // rec_dxf

namespace {
constexpr const char* kSection = "Attributs";
constexpr const char* kCle = "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf";
}  // namespace

void dxf_options_initialization() {
  rec_dxf.bool_exporter_autocad = -1;
  rec_dxf.bool_exporter_code_couleur = 0;
  rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier =
      RegGetPrivateProfileInt(kSection, kCle, 1) == 1 ? -1 : 0;
}

void dxf_options_finalization() {
  RegWritePrivateProfileInt(kSection, kCle, rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier ? 1 : 0);
}
