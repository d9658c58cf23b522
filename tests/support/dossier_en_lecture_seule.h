#pragma once
// A folder nobody may write, as a read-only disk: a small tmpfs mounted
// over a throw-away folder, filled by the test, then remounted read-only.
// The tests run as the superuser, whom a folder's mode does not stop; where
// mounting is refused, pret() is false and the test skips itself
// (REQUIRE_CHECKER). Header-only.

#include <sys/mount.h>  // mount, umount2

#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace test_support {

class Dossier_en_lecture_seule {
 public:
  // `remplir` puts the files the test needs into the folder (its path) while
  // it may still be written.
  explicit Dossier_en_lecture_seule(const std::function<void(const std::string& dossier)>& remplir)
      : monte_(::mount("tmpfs", dossier_.path().c_str(), "tmpfs", 0, "size=1m") == 0) {
    if (!monte_) return;
    remplir(dossier_.path());
    fige_ = ::mount(nullptr, dossier_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  ~Dossier_en_lecture_seule() {
    if (monte_) ::umount2(dossier_.path().c_str(), MNT_DETACH);
  }
  Dossier_en_lecture_seule(const Dossier_en_lecture_seule&) = delete;
  Dossier_en_lecture_seule& operator=(const Dossier_en_lecture_seule&) = delete;

  bool pret() const { return monte_ && fige_; }
  const std::string& path() const { return dossier_.path(); }
  std::string operator/(const std::string& nom) const { return dossier_ / nom; }

 private:
  TempFolder dossier_{"lecture-seule"};
  bool monte_;
  bool fige_ = false;
};

}  // namespace test_support
