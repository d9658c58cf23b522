// Every input kept by the readers' fuzzing (tests/data/fuzz/, seeds and
// crash inputs alike) read again by both native readers under the
// sanitizers: none may crash or read beyond its data, and a drawing read
// into stays a drawing that can be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/imporato.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "model/col_plan_fixture.h"

namespace {

std::vector<std::string> entrees() {
  std::vector<std::string> f;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(ZIZIRE_TEST_DATA) + "/fuzz", ec))
    if (e.is_regular_file()) f.push_back(e.path().string());
  std::sort(f.begin(), f.end());
  return f;
}

class LecteursRegression : public document::DocumentTest {};

TEST_F(LecteursRegression, KeptFuzzInputsReadWithoutHarmByBothReaders) {
  const std::vector<std::string> fichiers = entrees();
  ASSERT_GE(fichiers.size(), 2u);
  for (const std::string& f : fichiers) {
    std::ifstream in(f, std::ios::binary);
    const std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tcol_plan d;
    Tcollec_guide v, h, a;
    Tcol_rules regles;
    TPoint origine{};
    Lire_ato_depuis_la_memoire(t.data(), t.size(), d.calque(0), &d, d.annuler_liste.get(), &v, &h, &a, false,
                               origine, &regles);
    tcol_plan b;
    Tcible_bio cible{&b, &v, &h, &a};
    lecture_bio_memoire(t.data(), std::int64_t(t.size()), cible);
    for (tcol_plan* p : {&d, &b}) {
      TMemoryStream s;
      bool erreur = false;
      ecriture_binaire = false;
      TArguments_export_ato args;
      p->Export_ato(&s, args, erreur);
      EXPECT_FALSE(erreur) << f;
    }
  }
}

}  // namespace
