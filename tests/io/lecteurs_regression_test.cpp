// Every input kept by the readers' fuzzing (tests/data/fuzz/, seeds and
// crash inputs alike) read again by both native readers under the
// sanitizers: none may crash or read beyond its data, and a drawing read
// into stays a drawing that can be written. Coordinates past the readers'
// bound come back at the bound, in both forms; others as written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/somme_de_controle.h"  // Somme_de_controle_crc32
#include "foundation/entier_borne.h"  // kCoordonnee_lue_max
#include "io/imporato.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "model/col_plan_fixture.h"
#include "model/o_tabpt.h"
#include "model/style_marqueur.h"
#include "model/tforme_tab.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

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

// A square's corners and its marker length, written by the program's own
// writers, then (in the hostile cases) turned in the file into values at
// and past the ends of the 32-bit range: the readers bring those back to
// the bound, sign kept, and leave the others, and a colour held as a plain
// number past the bound, as they were.
TEST_F(LecteursRegression, CoordinatesPastTheBoundAreBroughtBackAtReading) {
  constexpr std::int32_t kX = 1234567, kY = 2345678, kLongueur = 3456787, kCote = 1000;
  constexpr std::uint32_t kCouleur = 0x0A123456;  // past the bound as a number
  constexpr std::int32_t B = kCoordonnee_lue_max;
  struct Cas {
    const char* nom;
    std::int32_t x, y, longueur;        // put in the file in place of kX, kY, kLongueur
    std::int32_t x_lu, y_lu, longueur_lue;
  };
  const Cas cas[] = {
      {"as written", kX, kY, kLongueur, kX, kY, kLongueur},
      {"at the bound", B, -B, B, B, -B, B},
      {"past the bound", B + 1, -B - 1, 2 * B, B, -B, B},
      {"ends of the range", 2147483647, -2147483647 - 1, -2147483647, B, -B, -B},
  };
  for (bool binaire : {false, true})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + (binaire ? " .bio" : " .ato"));
      tcol_plan d;
      auto* f = document::carre(kX, kY, kCote);
      f->longeur_vecteur = kLongueur;
      f->couleur_vecteur = kCouleur;
      d.calque(0)->metalist::insert(f);
      TMemoryStream s;
      bool erreur = false;
      ecriture_binaire = binaire;
      TArguments_export_ato args;
      d.Export_ato(&s, args, erreur);
      ecriture_binaire = false;
      ASSERT_FALSE(erreur);
      std::string t = document::contenu(s);
      // Each written value in place, counted: none may be missing.
      auto remplacer = [&](std::int32_t de, std::int32_t par) {
        int n = 0;
        if (binaire) {
          for (std::size_t i = 2 + 4; i + 4 <= t.size(); i += 8)
            if (std::memcmp(t.data() + i, &de, 4) == 0) std::memcpy(t.data() + i, &par, 4), ++n;
        } else {
          const std::string a = std::to_string(de), b = std::to_string(par);
          for (std::size_t p = t.find(a); p != std::string::npos; p = t.find(a, p + b.size()), ++n) t.replace(p, a.size(), b);
        }
        return n;
      };
      ASSERT_GT(remplacer(kLongueur, c.longueur), 0);
      ASSERT_GT(remplacer(kX, c.x), 0);
      ASSERT_GT(remplacer(kY, c.y), 0);
      // The values changed by hand, the integrity check made anew for them
      // (the file says it has one: without it, it would be refused).
      if (binaire && t.size() >= 10) {
        std::int32_t tag = 0;
        std::memcpy(&tag, t.data() + t.size() - 8, 4);
        ASSERT_EQ(tag, kControle_d_integrite_bio);
        const std::uint32_t crc = Somme_de_controle_crc32(t.data(), t.size() - 8);
        std::memcpy(t.data() + t.size() - 4, &crc, 4);
      }

      tcol_plan lu;
      if (binaire) {
        Tcible_bio cible{&lu, nullptr, nullptr, nullptr};
        ASSERT_TRUE(lecture_bio_memoire(t.data(), std::int64_t(t.size()), cible));
      } else {
        Tcollec_guide v, h, g;
        Tcol_rules regles;
        TPoint origine{};
        ASSERT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), lu.calque(0), &lu, lu.annuler_liste.get(), &v, &h, &g,
                                             false, origine, &regles),
                  IMPATO_Ok);
      }
      ASSERT_EQ(lu.calque(0)->count(), 1);
      auto* carre_lu = dynamic_cast<tforme_tab*>(lu.calque(0)->at(0));
      ASSERT_NE(carre_lu, nullptr);
      EXPECT_EQ(carre_lu->longeur_vecteur, c.longueur_lue);
      EXPECT_EQ(carre_lu->couleur_vecteur, kCouleur);
      auto* a = dynamic_cast<o_tabpt*>(carre_lu->listtabpt->at(0));
      ASSERT_NE(a, nullptr);
      ASSERT_EQ(a->Npt, 5);
      const T2DPOINT attendu[5] = {{c.x_lu, c.y_lu}, {kX + kCote, c.y_lu}, {kX + kCote, kY + kCote}, {c.x_lu, kY + kCote}, {c.x_lu, c.y_lu}};
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a->tab[i].x, attendu[i].x) << i;
        EXPECT_EQ(a->tab[i].y, attendu[i].y) << i;
      }
    }
}

// A colour field may hold a system colour (0x80000005, the window colour):
// both forms give it back, and a text drawing that wrote it unsigned
// ("=2147483653") reads it too instead of taking it for a missing value.
TEST_F(LecteursRegression, SystemColoursInColourFieldsComeBack) {
  constexpr std::uint32_t kFenetre = 0x80000005, kBouton = 0x8000000F;
  auto lire = [](const std::string& t, bool binaire, tcol_plan& lu) {
    if (binaire) {
      Tcible_bio cible{&lu, nullptr, nullptr, nullptr};
      return lecture_bio_memoire(t.data(), std::int64_t(t.size()), cible);
    }
    Tcollec_guide v, h, g;
    Tcol_rules regles;
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), lu.calque(0), &lu, lu.annuler_liste.get(), &v, &h, &g,
                                      false, origine, &regles) == IMPATO_Ok;
  };
  auto marqueur = [](tforme_tab* f) {
    return f->liste_marqueur && f->liste_marqueur->count() == 1
               ? dynamic_cast<TStyle_marqueur*>(f->liste_marqueur->at(0))
               : nullptr;
  };
  for (bool binaire : {false, true}) {
    SCOPED_TRACE(binaire ? ".bio" : ".ato");
    tcol_plan d;
    auto* f = document::carre(0, 0, 1000);
    f->couleur_vecteur = kFenetre;
    f->liste_marqueur = std::make_unique<metalist>();
    f->liste_marqueur->insert(new TStyle_marqueur(1, kBouton, 50, 1, 2));
    d.calque(0)->metalist::insert(f);
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = binaire;
    TArguments_export_ato args;
    d.Export_ato(&s, args, erreur);
    ecriture_binaire = false;
    ASSERT_FALSE(erreur);
    std::string t = document::contenu(s);
    if (!binaire) EXPECT_NE(t.find("couleur_vecteur=-2147483643"), std::string::npos);
    for (bool non_signe : {false, true}) {
      if (non_signe && binaire) continue;
      if (non_signe) {
        const std::string a = "couleur_vecteur=-2147483643";
        for (std::size_t p = t.find(a); p != std::string::npos; p = t.find(a, p)) t.replace(p, a.size(), "couleur_vecteur=2147483653");
      }
      tcol_plan lu;
      ASSERT_TRUE(lire(t, binaire, lu));
      ASSERT_EQ(lu.calque(0)->count(), 1);
      auto* g = dynamic_cast<tforme_tab*>(lu.calque(0)->at(0));
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->couleur_vecteur, kFenetre) << non_signe;
      ASSERT_NE(marqueur(g), nullptr);
      EXPECT_EQ(marqueur(g)->couleur_vecteur, kBouton) << non_signe;
    }
  }
}

}  // namespace
