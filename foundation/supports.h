#pragma once
// What the command tiles ask of the file side: whether remembered pictures
// wait to be reviewed, and the removable drives (USB keys) present.

#include <cstdint>  // int32_t
#include <mutex>
#include <string>
#include <vector>

// The picture files of the review list (files/images_a_revoir.h), in the
// order they were read back; its reader fills them on a worker thread,
// holding the lock below.
extern std::vector<std::string> fichiers_images_a_revoir;
extern std::mutex verrou_des_fichiers_images_a_revoir;
// True when "Memory Image Count" of section "xfile" is above 0 and the
// review list holds an entry.
bool Est_ce_que_des_fichiers_images_sont_a_revoir();
// True when any drive from A: on is a removable drive.
bool Existe_t_il_un_support_amovible();
// The number of removable drives.
std::int32_t How_many_combien_de_cle_usb_sont_connecter();
// The removable drives present, one bit per letter (bit 0 for A:), as the
// drive table has them now; the main frame compares two readings to tell a
// device change.
std::uint32_t Masque_des_supports_amovibles();
