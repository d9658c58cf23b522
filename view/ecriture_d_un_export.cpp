// An export written beside its target and renamed over it once whole.

#include "view/ecriture_d_un_export.h"

#include <fcntl.h>   // open
#include <unistd.h>  // fsync, close

#include <cerrno>
#include <exception>

#include "foundation/echec_signale.h"        // Message_d_ecriture_echouee, Texte_de_l_exception_en_cours
#include "foundation/fichier_temporaire.h"   // Tfichier_temporaire
#include "framework/message_box.h"           // MessageBox_PC
#include "platform/system/error_text.h"      // error_text
#include "platform/system/paths.h"           // to_linux_path
#include "platform/win/dialogs.h"            // MB_

namespace {

// Makes what the writer left in the file reach the disk: a write-back error
// (a full disk found late, an input/output error) shows here at the latest.
// "" when all is well, else the system's words.
std::string jusqu_au_disque(const std::string& chemin) {
  const int fd = ::open(platform::to_linux_path(chemin).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return platform::error_text(errno);
  int erreur = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  return erreur == 0 || erreur == EINVAL ? std::string() : platform::error_text(erreur);
}

}  // namespace

bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire) {
  Tfichier_temporaire temporaire(nom);
  std::string cause;
  if (!temporaire.cree()) {
    cause = temporaire.cause();
  } else {
    try {
      ecrire(temporaire.chemin());
      cause = jusqu_au_disque(temporaire.chemin());
    } catch (...) {
      // Said below with the file: the writer's own words for why.
      cause = Texte_de_l_exception_en_cours();
    }
    if (cause.empty() && !temporaire.remplacer_la_cible()) cause = temporaire.cause();
  }
  if (cause.empty()) return true;
  temporaire.abandonner();
  MessageBox_PC(fenetre, Message_d_ecriture_echouee(nom, cause).c_str(), MB_OK | MB_ICONERROR);
  return false;
}
