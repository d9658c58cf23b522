#pragma once
// A folder that refuses writes as a real disk does: a small tmpfs mounted
// over a throw-away folder, given its files (each holding "ancien"), then
// remounted read-only (a write fails with EROFS) or filled to the last
// byte (a write fails with ENOSPC) or to a chosen room left. Mounting needs the superuser, whom a
// folder's mode does not stop: a test checks monte() and skips without it.
// Header-only.

#include <fcntl.h>      // open
#include <sys/mount.h>  // mount, umount2
#include <sys/statvfs.h>  // the room left
#include <unistd.h>     // write, close

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test_support {

class DossierEnTmpfs {
 public:
  explicit DossierEnTmpfs(const std::vector<std::string>& fichiers, int kio = 256)
      : monte_(::mount("tmpfs", dossier_.path().c_str(), "tmpfs", 0, ("size=" + std::to_string(kio) + "k").c_str()) ==
               0) {
    if (!monte_) return;
    for (const std::string& f : fichiers) std::ofstream(dossier_ / f) << "ancien";
  }
  ~DossierEnTmpfs() {
    if (monte_) ::umount2(dossier_.path().c_str(), MNT_DETACH);
  }
  DossierEnTmpfs(const DossierEnTmpfs&) = delete;
  DossierEnTmpfs& operator=(const DossierEnTmpfs&) = delete;

  bool monte() const { return monte_; }
  // Remounted read-only; false when that failed.
  bool figer() {
    return monte_ && ::mount(nullptr, dossier_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // The room left taken, to the last byte, by the file ".plein"; false
  // when it could not be.
  bool remplir() {
    if (!monte_) return false;
    const int fd = ::open((dossier_ / ".plein").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string bloc(4096, 'x');
    for (std::size_t taille : {bloc.size(), std::size_t(1)})
      while (::write(fd, bloc.data(), taille) > 0) {
      }
    const bool plein = errno == ENOSPC;
    ::close(fd);
    return plein;
  }
  // The room taken by ".plein" but `libre` bytes; false when there was not
  // that much room or the file could not be written.
  bool remplir(std::uint64_t libre) {
    struct statvfs v {};
    if (!monte_ || ::statvfs(dossier_.path().c_str(), &v) != 0) return false;
    const std::uint64_t reste = std::uint64_t(v.f_bavail) * v.f_frsize;
    if (reste <= libre) return false;
    std::ofstream f(dossier_ / ".plein");
    f << std::string(reste - libre, 'p');
    f.close();
    return bool(f);
  }

  const std::string& chemin() const { return dossier_.path(); }
  std::string operator/(const std::string& nom) const { return dossier_ / nom; }
  // The names in the folder, sorted.
  std::vector<std::string> noms() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dossier_.path())) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }

 private:
  TempFolder dossier_{"tmpfs"};
  bool monte_;
};

// What stands at a path, to compare before and after a refused write: a
// file's bytes, "<dossier>" or "<absent>".
inline std::string etat_du_chemin(const std::string& chemin) {
  std::error_code e;
  if (std::filesystem::is_directory(chemin, e)) return "<dossier>";
  if (!std::filesystem::exists(chemin, e)) return "<absent>";
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary files a write left in a folder and the folders below it.
inline std::vector<std::string> temporaires_laisses(const std::string& dossier) {
  std::vector<std::string> t;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    if (e.path().filename().string().find(".~") != std::string::npos) t.push_back(e.path().string());
  return t;
}

}  // namespace test_support
