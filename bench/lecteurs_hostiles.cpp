// Hostile inputs (fuzz/entrees_hostiles.h, the importers' table test's)
// written to files and read by the reader the program's import command
// uses for the file's kind, each in a fresh process of this program: the
// time of the reading and the peak resident size of that process are the
// input's own.
//
//   BM_Hostile/<input>   one input; the table's, then three at the sizes
//                        first reported (OSM 100,000 keys, DXF 1,000,000
//                        bulges, GML 350,000 strokes), a plan of 500,000
//                        plain DXF lines, 150,000 turned ellipses and a
//                        spline of 500,000 control points
//   BM_Hostile/croissance_<kind>_x<1|10|100>
//                        growth files, many of one small thing, at 1, 10
//                        and 100 times: time and memory per input byte
//                        stay flat, the reading stopping at its budget
//
// Goal: each input read or refused within 256 Mio and 2 s.
// Counters: pic_mo (peak resident size of the reading process, Mio),
// surplus_mo (over a process of this program that reads nothing), lu (1
// read, 0 refused), octets (the file's size). The time is the reading's,
// measured in the child (manual time).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/depart.h"  // the start-up's defaults, as the program sets them before reading
#include "fuzz/entrees_hostiles.h"
#include "io/u_dxf_parser.h"
#include "io/u_lecture.h"
#include "io/u_lecture_geo.h"
#include "io/u_lecture_hpgl.h"
#include "io/u_lecture_postscript.h"
#include "io/u_lecture_svg.h"
#include "io/u_lecture_xml.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "model/liste_variable.h"

namespace {

namespace fs = std::filesystem;
namespace eh = entrees_hostiles;

// tests/data, found from the program (<tree>/bin/).
std::string donnees(const std::string& relatif) {
  std::error_code ec;
  const auto programme = fs::read_symlink("/proc/self/exe", ec);
  return (programme.parent_path().parent_path().parent_path() / "tests/data" / relatif).string();
}

std::string contenu_de(const std::string& fichier) {
  std::string c;
  Lire_le_fichier_entier(fichier, c);
  return c;
}

// The file read as the import command of its kind reads it (the window's
// Ouvrir_un_svg, Ouvrir_un_osm, Ouvrir_un_dxf...): true when read.
bool importer(const std::string& fichier) {
  const std::string genre = fichier.substr(fichier.rfind('.') + 1);
  tcol_plan plan;
  TCalque& calque = *plan.calque(0);
  if (genre == "svg" || genre == "svgz") {
    Tcollec_guide v, h;
    return lecture_inkscape_format_of_svg_with_an_xml_parseur(fichier, calque, &v, &h).lu;
  }
  if (genre == "osm") {
    TD_Liste_variable bibliotheque;
    return lecture_Open_Street_Map(fichier, calque, &bibliotheque).lu;
  }
  if (genre == "dxf") return ouvrir_un_dxf_seconde_methode(plan, fichier).lu;
  if (genre == "gml") return lecture_des_fichier_graffity_aime_elle(fichier, calque).lu;
  if (genre == "ps") return lecture_adobe_illustrator(fichier, plan, calque).lu;
  if (genre == "plt") return lecture_hpgl(fichier, calque).lu;
  // The waypoints' growth file read as points, one shape each (the user's
  // answer to the window's question), a track as its line.
  if (genre == "gpx") {
    const bool en_points = fichier.find("balises") != std::string::npos;
    return lecture_des_fichier_gpx(fichier, calque, [en_points] { return en_points; }).lu;
  }
  if (genre == "xml") {
    TOptions_xml options;
    return read_an_xml_file(fichier, plan, options).lu;
  }
  return false;
}

// The high-water mark of this process's resident size, in kilobytes.
long pic_ko() {
  std::ifstream etat("/proc/self/status");
  std::string ligne;
  while (std::getline(etat, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stol(ligne.substr(6));
  return -1;
}

// Started again with ZIZIRE_BENCH_HOSTILE=<file> (or "" to read nothing),
// the program reads that file after the start-up's defaults, writes
// "<seconds> <peak kilobytes> <read>" to ZIZIRE_BENCH_HOSTILE_SORTIE and
// ends (from main: every global of the program is made by then).
[[noreturn]] void lire_seul(const char* fichier) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  const auto debut = std::chrono::steady_clock::now();
  const bool lu = *fichier != '\0' && importer(fichier);
  const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
  if (const char* sortie = std::getenv("ZIZIRE_BENCH_HOSTILE_SORTIE"))
    std::ofstream(sortie) << duree.count() << " " << pic_ko() << " " << (lu ? 1 : 0) << "\n";
  // Ended at once: what the program frees or checks at its exit (a leak
  // checker's report) is no part of the reading.
  std::_Exit(0);
}

struct Mesure {
  double secondes = -1;
  double ko = -1;
  int lu = -1;
};

// The reading of `fichier` in a fresh process of this program.
Mesure lire_a_part(const std::string& fichier) {
  const std::string sortie = "/tmp/zizire-bench-hostile-" + std::to_string(getpid());
  const pid_t p = fork();
  if (p == 0) {
    setenv("ZIZIRE_BENCH_HOSTILE", fichier.c_str(), 1);
    setenv("ZIZIRE_BENCH_HOSTILE_SORTIE", sortie.c_str(), 1);
    execl("/proc/self/exe", "bench_lecteurs_hostiles", static_cast<char*>(nullptr));
    std::_Exit(2);
  }
  Mesure m;
  if (p < 0) return m;
  int statut = 0;
  if (waitpid(p, &statut, 0) != p || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return m;
  std::ifstream(sortie) >> m.secondes >> m.ko >> m.lu;
  std::remove(sortie.c_str());
  return m;
}

// The inputs, written once into a folder of their own.
struct Entree {
  std::string nom;
  std::string fichier;  // its extension picks the reader
  std::function<std::string()> faire;
};

// A growth file at 1, 10 and 100 times its first size `n`: "<nom>_x1",
// "<nom>_x10", "<nom>_x100".
void en_croissance(std::vector<Entree>& e, const std::string& nom, const std::string& extension, std::int64_t n,
                   std::string (*faire)(std::int64_t)) {
  for (const std::int64_t fois : {1, 10, 100})
    e.push_back({"croissance_" + nom + "_x" + std::to_string(fois), nom + "_x" + std::to_string(fois) + "." + extension,
                 [faire, n, fois] { return faire(n * fois); }});
}

const std::vector<Entree>& entrees() {
  static std::vector<Entree> e = {
      {"svgz_130_mio", "bombe.svgz", eh::svgz_de_130_mio},
      {"svgz_8_mio", "commentaires.svgz", eh::svgz_de_8_mio},
      {"use_doublant_40_fois", "doublant.svg", eh::use_doublant_40_fois},
      {"use_900_en_chaine", "chaine.svg", eh::use_en_chaine_900},
      {"osm_30000_cles", "cles.osm", [] { return eh::osm_de_cles(30000); }},
      {"dxf_10000_renflements", "arcs.dxf", [] { return eh::dxf_de_renflements(10000); }},
      {"gml_10000_traits", "traits.gml", [] { return eh::gml_de_traits(10000); }},
      {"ps_page_flate_64_mio", "flate.ps", [] { return contenu_de(donnees(eh::kPageFlatePostscript)); }},
      {"hpgl_cordes_minuscules", "cordes.plt", eh::hpgl_de_cordes_minuscules},
      {"gpx_100000_points", "points.gpx", [] { return eh::gpx_de_points(100000); }},
      {"xml_20000_imbriques", "imbrique.xml", [] { return eh::xml_imbrique(20000); }},
      {"osm_100000_cles", "cles_100000.osm", [] { return eh::osm_de_cles(100000); }},
      {"dxf_1000000_renflements", "arcs_1000000.dxf", [] { return eh::dxf_de_renflements(1000000); }},
      {"gml_350000_traits", "traits_350000.gml", [] { return eh::gml_de_traits(350000); }},
      {"dxf_500000_lignes", "lignes_500000.dxf", [] { return eh::dxf_de_lignes(500000); }},
      {"dxf_150000_ellipses", "ellipses_150000.dxf", [] { return eh::dxf_d_ellipses_tournees(150000); }},
      {"dxf_spline_500000_points", "spline_500000.dxf", [] { return eh::dxf_de_spline(500000); }},
  };
  static const bool croissances = [] {
    en_croissance(e, "svgz_groupes_vides", "svgz", 50000, eh::svgz_de_groupes_vides);
    en_croissance(e, "svgz_commentaire_mio", "svgz", 1, eh::svgz_d_un_long_commentaire);
    en_croissance(e, "svg_rectangles", "svg", 1000, eh::svg_de_rectangles);
    en_croissance(e, "hpgl_arcs", "plt", 10, eh::hpgl_d_arcs);
    en_croissance(e, "hpgl_cercles", "plt", 10, eh::hpgl_de_cercles);
    en_croissance(e, "osm_noeuds_une_ligne", "osm", 10000, eh::osm_de_noeuds_sur_une_ligne);
    en_croissance(e, "gpx_balises_en_points", "gpx", 10000, eh::gpx_de_balises);
    en_croissance(e, "dxf_mtext_paragraphes", "dxf", 5000, eh::dxf_mtext_de_paragraphes);
    en_croissance(e, "eps_cairo_chemins", "ps", 5000, eh::eps_cairo_de_chemins);
    return true;
  }();
  (void)croissances;
  return e;
}

std::string dossier() {
  static const std::string d = [] {
    const fs::path p = fs::temp_directory_path() / ("zizire-bench-hostiles-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p.string();
  }();
  return d;
}

void BM_Hostile(benchmark::State& state, std::size_t i) {
  const Entree& e = entrees()[i];
  const std::string fichier = dossier() + "/" + e.fichier;
  if (!fs::exists(fichier)) {
    const std::string contenu = e.faire();
    std::ofstream f(fichier, std::ios::binary);
    f << contenu;
    f.close();
    // A file cut by a full disk would be measured as a refused reading.
    std::error_code ec;
    if (!f || fs::file_size(fichier, ec) != contenu.size()) {
      fs::remove(fichier, ec);
      state.SkipWithError(("the input could not be written whole: " + fichier).c_str());
      return;
    }
  }
  static const Mesure rien = lire_a_part("");
  Mesure m;
  for (auto _ : state) {
    m = lire_a_part(fichier);
    if (m.secondes < 0) {
      state.SkipWithError("the reading process failed");
      break;
    }
    state.SetIterationTime(m.secondes);
  }
  state.counters["pic_mo"] = m.ko / 1024;
  state.counters["surplus_mo"] = (m.ko - rien.ko) / 1024;
  state.counters["lu"] = m.lu;
  state.counters["octets"] = double(fs::file_size(fichier));
}

const bool kEnregistres = [] {
  for (std::size_t i = 0; i < entrees().size(); ++i)
    benchmark::RegisterBenchmark((std::string("BM_Hostile/") + entrees()[i].nom).c_str(), BM_Hostile, i)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  if (const char* fichier = std::getenv("ZIZIRE_BENCH_HOSTILE")) lire_seul(fichier);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The inputs written (over 100 Mio) go with the run.
  std::error_code ec;
  fs::remove_all(dossier(), ec);
  return 0;
}
