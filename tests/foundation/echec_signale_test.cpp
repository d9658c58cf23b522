// A failure caught by a catch-all is said with what failed and why: on the
// installed display from the thread that installed it, on the error stream
// from any other thread.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/echec_signale.h"

namespace {

std::vector<std::string> montres;

TEST(EchecSignale, SaysWhatFailedAndWhyOnTheInstallersThreadOnly) {
  montres.clear();
  Installer_l_affichage_des_echecs([](const std::string& t) { montres.push_back(t); });
  try {
    throw std::runtime_error("disque plein");
  } catch (...) {
    Signaler_l_echec("L'export de a.png a échoué");
  }
  try {
    throw 42;
  } catch (...) {
    Signaler_l_echec("La commande a échoué");
  }
  std::thread([] {
    try {
      throw std::runtime_error("dans un fil");
    } catch (...) {
      testing::internal::CaptureStderr();
      Signaler_l_echec("Le calcul a échoué");
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "zizire: Le calcul a échoué : dans un fil\n");
    }
  }).join();
  Installer_l_affichage_des_echecs(nullptr);
  EXPECT_EQ(montres, (std::vector<std::string>{"L'export de a.png a échoué : disque plein",
                                               "La commande a échoué : exception inconnue"}));
}

}  // namespace
