#include "foundation/wpreference.h"

#include "foundation/kv_ini.h"      // Global_ini_Write_boolean_preference
#include "foundation/uregedit.h"    // RegGetPrivateProfile*
#include "platform/system/files.h"  // GetDriveTypeA
#include "platform/system/paths.h"  // DRIVE_REMOVABLE
#include "platform/vcl/sysutils.h"  // FileExists

// The preferences have one writer: every caller goes through the same key
// lookup.
void my_Writeprivateprofilestring_index(std::int32_t id, LongBool value) {
  Global_ini_Write_boolean_preference(id, value != 0);
}

namespace {

bool sur_un_disque_amovible(const std::string& nom) {
  // Only a name with a drive letter can be on a removable drive.
  if (nom.size() < 2 || nom[1] != ':') return false;
  const char racine[4] = {nom[0], ':', '\\', '\0'};
  return GetDriveTypeA(racine) == DRIVE_REMOVABLE;
}

}  // namespace

TRead_last_file::TRead_last_file(bool drapeau) {
  const std::int32_t nombre = RegGetPrivateProfileInt("Zizire N°15", "Compteur d'enregistrement", 0);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    char nom[1025] = {};
    try {
      RegGetPrivateProfileString("Mémorisation", std::to_string(i).c_str(), "", nom, 1024);
    } catch (const ERegistryException&) {
      continue;
    }
    const std::string s = nom;
    if (s.empty() || file_deja_memoriser(s)) continue;
    if (sur_un_disque_amovible(s) || !FileExists(s)) continue;
    Add(s);
  }
}

bool TRead_last_file::file_deja_memoriser(const std::string& nom) const {
  for (int i = 0; i < Count(); ++i) {
    if (Strings(i) == nom) return true;
  }
  return false;
}

bool Fichier_deja_memorise(const std::string& nom) { return TRead_last_file().file_deja_memoriser(nom); }
