// Writing beside a target under a temporary name, then renaming.

#include "foundation/fichier_temporaire.h"

#include <fcntl.h>   // open
#include <unistd.h>  // write, fsync, close

#include <cerrno>
#include <cstdio>  // rename
#include <algorithm>  // min
#include <random>  // the temporary name's letters
#include <string_view>
#include <vector>

#include "platform/system/error_text.h"  // error_text
#include "platform/system/files.h"       // DeleteFileA
#include "platform/system/paths.h"       // to_linux_path

namespace {

// The folder part of a path with its separator ("" for a bare name), and the
// name after it. Windows and Linux separators both count.
void separer(const std::string& chemin, std::string& dossier, std::string& nom) {
  const std::size_t s = chemin.find_last_of("\\/");
  dossier = s == std::string::npos ? std::string() : chemin.substr(0, s + 1);
  nom = s == std::string::npos ? chemin : chemin.substr(s + 1);
}

}  // namespace

Tfichier_temporaire::Tfichier_temporaire(const std::string& cible) : cible_(cible) {
  std::string dossier, nom;
  separer(cible, dossier, nom);
  if (nom.empty()) return;
  static const char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device hasard;
  std::uniform_int_distribution<int> tirage(0, int(sizeof lettres) - 2);
  // An exclusive creation fails on an existing name: a few draws find a
  // free one. The system's errors are kept in its own words.
  for (int essai = 0; essai < 16; ++essai) {
    std::string t = dossier + "." + nom + ".~";
    for (int i = 0; i < 6; ++i) t += lettres[tirage(hasard)];
    const int fd = ::open(platform::to_linux_path(t).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      temporaire_ = t;
      cause_.clear();
      return;
    }
    cause_ = platform::error_text(errno);
    if (errno != EEXIST) return;
  }
}

bool Tfichier_temporaire::ecrire(const void* octets, std::int64_t taille) {
  const std::string_view tout(static_cast<const char*>(octets), std::size_t(taille));
  return ecrire(std::vector<std::string_view>{tout});
}

bool Tfichier_temporaire::ecrire(const std::vector<std::string_view>& parties) {
  if (temporaire_.empty()) return false;
  const int fd = ::open(platform::to_linux_path(temporaire_).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    cause_ = platform::error_text(errno);
    return false;
  }
  int erreur = 0;
  for (const std::string_view partie : parties) {
    const char* p = partie.data();
    const std::int64_t taille = std::int64_t(partie.size());
    std::int64_t fait = 0;
    while (fait < taille && erreur == 0) {
      const ssize_t n = ::write(fd, p + fait, std::size_t(std::min<std::int64_t>(taille - fait, 1 << 30)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A write that takes nothing without an error is a full disk.
        erreur = n < 0 ? errno : ENOSPC;
        break;
      }
      fait += n;
    }
    if (erreur != 0) break;
  }
  if (erreur == 0 && ::fsync(fd) != 0) erreur = errno;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur == 0) return true;
  cause_ = platform::error_text(erreur);
  return false;
}

Tfichier_temporaire::~Tfichier_temporaire() { abandonner(); }

void Tfichier_temporaire::abandonner() {
  if (temporaire_.empty()) return;
  DeleteFileA(temporaire_.c_str());
  temporaire_.clear();
}

bool Tfichier_temporaire::remplacer_la_cible() {
  if (temporaire_.empty()) return false;
  // Both names lie in one folder: a plain rename, atomic, whose failure
  // (the target a folder) the system words itself.
  if (::rename(platform::to_linux_path(temporaire_).c_str(), platform::to_linux_path(cible_).c_str()) != 0) {
    cause_ = platform::error_text(errno);
    abandonner();
    return false;
  }
  temporaire_.clear();
  return true;
}

bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const void* octets, std::int64_t taille,
                                      std::string* cause) {
  const std::string_view tout(static_cast<const char*>(octets), std::size_t(taille));
  return Ecrire_par_un_fichier_temporaire(cible, std::vector<std::string_view>{tout}, cause);
}

bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const std::vector<std::string_view>& parties,
                                      std::string* cause) {
  Tfichier_temporaire temporaire(cible);
  const bool fait = temporaire.cree() && temporaire.ecrire(parties) && temporaire.remplacer_la_cible();
  if (!fait && cause != nullptr) *cause = temporaire.cause();
  return fait;
}
