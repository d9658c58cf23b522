// The remembered pictures and the removable drives of the drive table.

#include "foundation/supports.h"

#include <bit>  // popcount

#include "foundation/uregedit.h"     // "Memory Image Count"
#include "platform/system/files.h"  // GetLogicalDrives, GetDriveTypeA
#include "platform/system/paths.h"  // DRIVE_REMOVABLE

std::vector<std::string> fichiers_images_a_revoir;

std::mutex verrou_des_fichiers_images_a_revoir;

bool Est_ce_que_des_fichiers_images_sont_a_revoir() {
  if (RegGetPrivateProfileInt("xfile", "Memory Image Count", 0) <= 0) return false;
  std::lock_guard<std::mutex> v(verrou_des_fichiers_images_a_revoir);
  return !fichiers_images_a_revoir.empty();
}

std::uint32_t Masque_des_supports_amovibles() {
  const DWORD lecteurs = GetLogicalDrives();
  std::uint32_t masque = 0;
  for (int i = 0; i < 26; ++i) {
    if ((lecteurs & (DWORD(1) << i)) == 0) continue;
    const char racine[4] = {char('A' + i), ':', '\\', 0};
    if (GetDriveTypeA(racine) == DRIVE_REMOVABLE) masque |= std::uint32_t(1) << i;
  }
  return masque;
}

std::int32_t How_many_combien_de_cle_usb_sont_connecter() {
  return std::int32_t(std::popcount(Masque_des_supports_amovibles()));
}

bool Existe_t_il_un_support_amovible() { return How_many_combien_de_cle_usb_sont_connecter() > 0; }
