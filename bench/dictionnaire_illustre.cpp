// The illustration dictionary of a full installation (6 000 words with
// their related words, a catalogue of 3 000 drawings) read through the
// program's own readers, as the full-screen window does before its first
// letter shows (goal: under 300 ms), and the clip-art window's two sorted
// trees of the same files.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <string>

#include "files/collection_text.h"
#include "files/dictionnaire_illustre.h"

namespace {

struct Dictionnaire {
  std::string racine;
  Dictionnaire() {
    char modele[] = "/tmp/zizire-bench-dico-XXXXXX";
    racine = ::mkdtemp(modele) != nullptr ? modele : "/tmp/zizire-bench-dico";
    std::filesystem::create_directories(racine + "/dico");
    std::ofstream mots(racine + "/dico/dico.txt", std::ios::binary);
    std::ofstream catalogue(racine + "/dico/file_dico.txt", std::ios::binary);
    for (int i = 0; i < 6000; ++i) {
      // Windows-1252 accents, as the shipped files have them.
      mots << (i % 7 == 0 ? "\xE9t\xE9_" : "mot_") << i << " = ( voisin" << i % 50 << "; autre" << i % 13
           << "; \xE0_c\xF4t\xE9; );\r\n";
    }
    for (int i = 0; i < 3000; ++i)
      catalogue << "\\vuk\\famille" << i % 40 << "\\dessin_" << i << ".ato = ( mot_" << i << "; mot_" << i * 2
                << "; theme" << i % 30 << "; );\r\n";
  }
  ~Dictionnaire() {
    std::error_code ec;
    std::filesystem::remove_all(racine, ec);
  }
};

Dictionnaire& dictionnaire() {
  static Dictionnaire d;
  return d;
}

void BM_PleinEcranAvantLaPremiereLettre(benchmark::State& state) {
  const std::string dossier = dictionnaire().racine + "/";
  for (auto _ : state) {
    Tdonnees_du_dictionnaire d(dossier);
    d.lire_le_dictionnaire();
    d.Memoriser_les_relations();
    d.lire_les_association();
    benchmark::DoNotOptimize(d.collection_du_dictionnaire.count());
  }
}
BENCHMARK(BM_PleinEcranAvantLaPremiereLettre)->Unit(benchmark::kMillisecond);

void BM_ClipArtArbres(benchmark::State& state) {
  const std::string dossier = dictionnaire().racine + "/dico/";
  for (auto _ : state) {
    Tcollection_Principale mots(dossier + "dico.txt");
    Tcollection_Fichier fichiers(dossier + "file_dico.txt");
    benchmark::DoNotOptimize(mots.Count() + fichiers.Count());
  }
}
BENCHMARK(BM_ClipArtArbres)->Unit(benchmark::kMillisecond);

}  // namespace
