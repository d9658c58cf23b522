#pragma once
// The failures the program says (Afficher_un_echec, Signaler_l_echec),
// gathered for one scope instead of going to the status line or the error
// stream. Header-only.

#include <string>
#include <vector>

#include "foundation/echec_signale.h"

namespace test_support {

class EchecsDits {
 public:
  EchecsDits() {
    textes().clear();
    Installer_l_affichage_des_echecs([](const std::string& t) { textes().push_back(t); });
  }
  ~EchecsDits() { Installer_l_affichage_des_echecs(nullptr); }
  EchecsDits(const EchecsDits&) = delete;
  EchecsDits& operator=(const EchecsDits&) = delete;

  const std::vector<std::string>& tous() const { return textes(); }
  // Every text said, one a line.
  std::string ensemble() const {
    std::string r;
    for (const std::string& t : textes()) r += t + "\n";
    return r;
  }

 private:
  static std::vector<std::string>& textes() {
    static std::vector<std::string> t;
    return t;
  }
};

}  // namespace test_support
