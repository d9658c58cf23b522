// Writing beside a target under a temporary name, then renaming.

#include "foundation/fichier_temporaire.h"

#include <fcntl.h>     // open, posix_fallocate
#include <sys/stat.h>  // stat, fchmod
#include <unistd.h>    // write, fsync, close, readlink, fchown

#include <cerrno>
#include <cstdio>  // rename
#include <algorithm>  // min
#include <random>  // the temporary name's letters
#include <stdexcept>  // runtime_error
#include <string_view>
#include <vector>

#include "foundation/echec_signale.h"    // Message_d_ecriture_echouee, Texte_de_l_exception_en_cours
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

// The file a chain of symbolic links leads to (Linux spelling), or the path
// as given when it is no link. A link to a file not there yet leads to the
// name it holds: the save creates that file. A loop is left to the system,
// whose creation then fails with its own words.
std::string au_bout_des_liens(const std::string& chemin) {
  std::string linux = platform::to_linux_path(chemin);
  bool lien = false;
  for (int saut = 0; saut < 40; ++saut) {
    struct stat s {};
    if (::lstat(linux.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) break;
    std::vector<char> lu(std::size_t(s.st_size > 0 ? s.st_size : 255) + 1);
    const ssize_t n = ::readlink(linux.c_str(), lu.data(), lu.size());
    if (n <= 0 || std::size_t(n) >= lu.size()) break;
    std::string suite(lu.data(), std::size_t(n));
    if (suite[0] != '/') {
      const std::size_t barre = linux.find_last_of('/');
      suite = (barre == std::string::npos ? std::string() : linux.substr(0, barre + 1)) + suite;
    }
    linux = suite;
    lien = true;
  }
  return lien ? linux : chemin;
}

// Whether nobody may write the file: the superuser writes a 0444 file
// without a word from the system, yet the user made it read-only on purpose.
bool en_lecture_seule(const std::string& linux, const struct stat& s) {
  if ((s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(linux.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace

Tfichier_temporaire::Tfichier_temporaire(const std::string& cible) : cible_(cible), reelle_(au_bout_des_liens(cible)) {
  std::string dossier, nom;
  separer(reelle_, dossier, nom);
  if (nom.empty()) return;
  // The file replaced: refused when read-only; its permissions, owner and
  // links are kept.
  struct stat avant {};
  const bool existe = ::stat(platform::to_linux_path(reelle_).c_str(), &avant) == 0 && S_ISREG(avant.st_mode);
  if (existe && en_lecture_seule(platform::to_linux_path(reelle_), avant)) {
    cause_ = platform::error_text(EACCES);
    return;
  }
  en_place_ = existe && avant.st_nlink > 1;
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
      cause_.clear();
      if (existe) {
        // Set while the file is still empty: a private file's content is
        // never readable by others, not even for a moment. The owner is
        // kept when the system allows it (the superuser, or a user of the
        // file's group); otherwise the file is the writer's, as a new one.
        if (::fchmod(fd, avant.st_mode & 07777) != 0) cause_ = platform::error_text(errno);
        if (::fchown(fd, avant.st_uid, avant.st_gid) != 0) (void)::fchown(fd, uid_t(-1), avant.st_gid);
      }
      ::close(fd);
      if (!cause_.empty()) {
        DeleteFileA(t.c_str());
        return;
      }
      temporaire_ = t;
      return;
    }
    cause_ = platform::error_text(errno);
    if (errno != EEXIST) return;
  }
}

bool Tfichier_temporaire::ecrire_dans(int fd, const void* octets, std::int64_t taille) {
  const auto* p = static_cast<const char*>(octets);
  std::int64_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::write(fd, p + fait, std::size_t(std::min<std::int64_t>(taille - fait, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing without an error is a full disk.
      cause_ = platform::error_text(n < 0 ? errno : ENOSPC);
      return false;
    }
    fait += n;
  }
  return true;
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
  bool fait = true;
  for (const std::string_view partie : parties)
    if (!(fait = ecrire_dans(fd, partie.data(), std::int64_t(partie.size())))) break;
  if (fait && ::fsync(fd) != 0) {
    cause_ = platform::error_text(errno);
    fait = false;
  }
  if (::close(fd) != 0 && fait) {
    cause_ = platform::error_text(errno);
    fait = false;
  }
  return fait;
}

bool Tfichier_temporaire::copier(const std::string& source) {
  if (temporaire_.empty()) return false;
  const int in = ::open(platform::to_linux_path(source).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    cause_ = source + " : " + platform::error_text(errno);
    return false;
  }
  const int out = ::open(platform::to_linux_path(temporaire_).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (out < 0) {
    cause_ = platform::error_text(errno);
    ::close(in);
    return false;
  }
  std::vector<char> bloc(1 << 16);
  bool fait = true;
  for (;;) {
    const ssize_t n = ::read(in, bloc.data(), bloc.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      cause_ = source + " : " + platform::error_text(errno);
      fait = false;
    }
    if (n <= 0 || !(fait = ecrire_dans(out, bloc.data(), n))) break;
  }
  ::close(in);
  if (fait && ::fsync(out) != 0) {
    cause_ = platform::error_text(errno);
    fait = false;
  }
  if (::close(out) != 0 && fait) {
    cause_ = platform::error_text(errno);
    fait = false;
  }
  return fait;
}

Tfichier_temporaire::~Tfichier_temporaire() { abandonner(); }

void Tfichier_temporaire::abandonner() {
  if (temporaire_.empty()) return;
  DeleteFileA(temporaire_.c_str());
  temporaire_.clear();
}

// The complete temporary file copied into the target, whose other names
// then see the new content too. The room is reserved first: a full disk or
// a size limit refuses the copy before the target's first byte changes.
bool Tfichier_temporaire::recopier_en_place() {
  const std::string source = platform::to_linux_path(temporaire_);
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = in < 0 ? -1 : ::open(platform::to_linux_path(reelle_).c_str(), O_WRONLY | O_CLOEXEC);
  struct stat s {}, t {};
  int erreur = in < 0 || out < 0 ? errno : 0;
  if (erreur == 0 && (::fstat(in, &s) != 0 || ::fstat(out, &t) != 0)) erreur = errno;
  if (erreur == 0 && s.st_size > 0) {
    erreur = ::posix_fallocate(out, 0, s.st_size);
    // A failed reservation may have lengthened the file: its old length back.
    if (erreur != 0 && ::ftruncate(out, t.st_size) != 0) erreur = errno;
  }
  bool touche = false;  // the target's content has begun to change
  if (erreur == 0) {
    std::vector<char> bloc(1 << 16);
    for (off_t pos = 0; erreur == 0 && pos < s.st_size;) {
      const ssize_t n = ::pread(in, bloc.data(), bloc.size(), pos);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        erreur = n < 0 ? errno : EIO;
        break;
      }
      for (ssize_t fait = 0; fait < n;) {
        const ssize_t w = ::pwrite(out, bloc.data() + fait, std::size_t(n - fait), pos + fait);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          erreur = w < 0 ? errno : ENOSPC;
          break;
        }
        touche = true;
        fait += w;
      }
      pos += n;
    }
    if (erreur == 0 && ::ftruncate(out, s.st_size) != 0) erreur = errno;
    if (erreur == 0 && ::fsync(out) != 0) erreur = errno;
    // Nothing written yet: the reservation given back.
    if (erreur != 0 && !touche && ::ftruncate(out, t.st_size) != 0) touche = true;
  }
  if (in >= 0) ::close(in);
  if (out >= 0 && ::close(out) != 0 && erreur == 0) erreur = errno;
  if (erreur == 0) {
    abandonner();
    return true;
  }
  cause_ = platform::error_text(erreur);
  if (!touche) {
    abandonner();
    return false;
  }
  // The target is cut: the whole new content is kept where the user can
  // take it.
  cause_ += " ; le contenu complet est resté dans " + temporaire_;
  temporaire_.clear();
  return false;
}

bool Tfichier_temporaire::remplacer_la_cible() {
  if (temporaire_.empty()) return false;
  if (en_place_) return recopier_en_place();
  // Both names lie in one folder: a plain rename, atomic, whose failure
  // (the target a folder) the system words itself.
  if (::rename(platform::to_linux_path(temporaire_).c_str(), platform::to_linux_path(reelle_).c_str()) != 0) {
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

bool Tfichier_temporaire::jusqu_au_disque() {
  if (temporaire_.empty()) return false;
  const int fd = ::open(platform::to_linux_path(temporaire_).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    cause_ = platform::error_text(errno);
    return false;
  }
  int erreur = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  // EINVAL: a file system that keeps nothing to flush (a pipe, a special file).
  if (erreur == 0 || erreur == EINVAL) return true;
  cause_ = platform::error_text(erreur);
  return false;
}

bool Ecrire_par_un_ecrivain(const std::string& cible, const std::function<void(const std::string& temporaire)>& ecrire,
                            std::string* cause) {
  Tfichier_temporaire temporaire(cible);
  bool fait = temporaire.cree();
  if (fait) {
    ecrire(temporaire.chemin());  // what it throws goes up; the destructor removes the file
    fait = temporaire.jusqu_au_disque() && temporaire.remplacer_la_cible();
  }
  if (!fait && cause != nullptr) *cause = temporaire.cause();
  return fait;
}

std::string Ecrire_par_un_ecrivain_ou_dire_l_echec(const std::string& cible,
                                                   const std::function<void(const std::string& temporaire)>& ecrire) {
  std::string cause;
  try {
    if (Ecrire_par_un_ecrivain(cible, ecrire, &cause)) return std::string();
  } catch (...) {
    // Said by the caller with the file: the writer's own words for why.
    cause = Texte_de_l_exception_en_cours();
  }
  return Message_d_ecriture_echouee(cible, cause);
}

void Ecrire_par_un_ecrivain_ou_lever(const std::string& cible,
                                     const std::function<void(const std::string& temporaire)>& ecrire) {
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(cible, ecrire);
  if (!echec.empty()) throw std::runtime_error(echec);
}

bool Copier_par_un_fichier_temporaire(const std::string& source, const std::string& cible, std::string* cause) {
  Tfichier_temporaire temporaire(cible);
  const bool fait = temporaire.cree() && temporaire.copier(source) && temporaire.remplacer_la_cible();
  if (!fait && cause != nullptr) *cause = temporaire.cause();
  return fait;
}
