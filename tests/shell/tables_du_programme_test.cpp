// Whole-program checks over the program's own tables: every command the
// drawing window handles has a route a user has (or is posted by the
// program itself), every text asked for by number exists, every hook is
// set by some code of the program, and the tool help window opens on a
// change of tool. What is known to be missing stands in the tables below,
// each with its reason; a new gap fails the check, and so does a gap
// listed here that was mended (the list stays honest).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/d_tracelog.h"               // Calculer_pour_un_jour, Get_nom_fichier_trace_log
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"          // obtenir_le_dossier_des_traces_logiques
#include "foundation/uregedit.h"           // RegWritePrivateProfileInt
#include "platform/system/paths.h"         // to_linux_path
#include "panels/control_centre.h"         // WindowControle
#include "platform/win/accelerators.h"     // parse_accelerators
#include "platform/win/menus.h"            // the menu bar's walk
#include "platform/win/test_api.h"         // run_until_idle
#include "platform/win/win.h"              // IsWindow
#include "shell/cadre_window.h"            // cadre_Window
#include "shell/window_aide.h"             // TWindow_aide
#include "shell/wmain.h"                   // Window_aide
#include "ecran_reel.h"  // lancer_le_programme
#include "shell_fixture.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/chemins.h"        // ZIZIRE_SOURCE_DIR
#include "support/child_process.h"  // CHILD_TEST, run_child
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/disque_window.h"             // Est_une_commande_geree
#include "view/outils.h"                    // Ttool_drawing, page_d_aide_des_outils

namespace {

namespace fs = std::filesystem;

// ---- the program's sources, read once --------------------------------------------------------

struct Source {
  std::string chemin;  // relative to the source folder
  std::string texte;
};

const std::vector<Source>& sources_du_programme() {
  static const std::vector<Source> s = [] {
    std::vector<Source> r;
    const fs::path racine(ZIZIRE_SOURCE_DIR);
    for (const char* dossier : {"foundation", "pictures", "framework", "model", "io", "bitmap", "view", "files",
                                "panels", "dialogs", "shell", "divadudidiv"})
      for (const auto& e : fs::recursive_directory_iterator(racine / dossier)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream t;
        t << in.rdbuf();
        r.push_back({fs::relative(e.path(), racine).generic_string(), t.str()});
      }
    return r;
  }();
  return s;
}

std::string lire(const std::string& relatif) {
  std::ifstream in(std::string(ZIZIRE_SOURCE_DIR) + "/" + relatif, std::ios::binary);
  std::stringstream t;
  t << in.rdbuf();
  return t.str();
}

bool est_ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The arguments of the call whose "(" stands at `ouvrante`, split at the
// commas of its own level.
std::vector<std::string> arguments(const std::string& t, std::size_t ouvrante) {
  std::vector<std::string> a(1);
  int niveau = 0;
  for (std::size_t i = ouvrante + 1; i < t.size() && i < ouvrante + 600; ++i) {
    const char c = t[i];
    if (c == '(' || c == '[' || c == '{') ++niveau;
    if (c == ')' || c == ']' || c == '}') {
      if (niveau == 0) return a;
      --niveau;
    }
    if (c == ',' && niveau == 0) {
      a.emplace_back();
      continue;
    }
    a.back() += c;
  }
  return {};
}

std::string sans_blancs_autour(std::string s) {
  const auto d = s.find_first_not_of(" \t\r\n");
  if (d == std::string::npos) return {};
  return s.substr(d, s.find_last_not_of(" \t\r\n") - d + 1);
}

// ---- texts ---------------------------------------------------------------------------------

// The calls that take a string-table number, and which argument it is: the
// lookups themselves, the undo steps that label themselves by number and
// the drawing window's Redraw (an undo step labelled by its text), and the
// helpers that pass their number on to one of those.
struct Entonnoir {
  const char* fonction;
  std::size_t argument;
};
constexpr Entonnoir kEntonnoirs[] = {
    {"Texte_de_la_chaine", 0},
    {"string_table_text", 0},
    {"LoadStringA", 1},
    {"Annul_Action", 0},
    {"Annul_Action_plus_string", 0},
    {"Annul_Action_avec_une_chaine_et_un_temps", 0},
    {"Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur", 0},
    {"Redraw", 0},  // -1, 0 and 1 label nothing
    {"figure_en_pixels", 1},
    {"figure_chronometree", 1},
    {"figure_gdi_plus", 1},
};

std::map<long, std::string> table_des_chaines() {
  std::map<long, std::string> t;
  std::istringstream in(lire("resources/strings.txt"));
  for (std::string l; std::getline(in, l);) {
    const auto tab = l.find('\t');
    if (tab == std::string::npos || tab == 0 || !std::isdigit(static_cast<unsigned char>(l[0]))) continue;
    t[std::stol(l.substr(0, tab))] = l.substr(tab + 1);
  }
  return t;
}

TEST(TablesDuProgramme, EveryTextAskedForByNumberIsInTheStringTable) {
  const auto table = table_des_chaines();
  ASSERT_GT(table.size(), 1000u) << "resources/strings.txt was not read";
  const std::regex constante(R"(constexpr\s+(?:std::)?u?int(?:16_t|32_t|64_t)?\s+(\w+)\s*=\s*(\d+)\s*;)");
  std::map<long, std::string> manquantes;  // number -> first place asking for it
  std::size_t appels = 0;
  for (const Source& s : sources_du_programme()) {
    std::map<std::string, long> constantes;
    for (std::sregex_iterator m(s.texte.begin(), s.texte.end(), constante), fin; m != fin; ++m)
      constantes[(*m)[1]] = std::stol((*m)[2]);
    for (const Entonnoir& e : kEntonnoirs) {
      const std::string nom = e.fonction;
      for (std::size_t p = s.texte.find(nom); p != std::string::npos; p = s.texte.find(nom, p + 1)) {
        if (p > 0 && est_ident(s.texte[p - 1])) continue;
        std::size_t q = p + nom.size();
        while (q < s.texte.size() && s.texte[q] == ' ') ++q;
        if (q >= s.texte.size() || s.texte[q] != '(') continue;
        const auto a = arguments(s.texte, q);
        if (a.size() <= e.argument) continue;
        const std::string arg = sans_blancs_autour(a[e.argument]);
        long n = -1;
        if (!arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
          n = std::stol(arg);
        else if (constantes.count(arg))
          n = constantes[arg];
        if (n < 2) continue;  // a number built at run time, or a code that labels nothing
        ++appels;
        const auto t = table.find(n);
        if (t == table.end() || t->second.empty())
          manquantes.emplace(n, s.chemin + ":" + std::to_string(std::count(s.texte.begin(), s.texte.begin() + long(p), '\n') + 1));
      }
    }
  }
  EXPECT_GT(appels, 500u) << "the calls were not found";
  for (const auto& [n, ou] : manquantes) ADD_FAILURE() << "string " << n << " is asked for at " << ou << " and has no text";
}

// The texts asked for by a number built at run time: each number of the range exists.
TEST(TablesDuProgramme, TheRangesOfTextsBuiltAtRunTimeAreWhole) {
  const auto table = table_des_chaines();
  struct Plage {
    long premier, dernier;
    const char* qui;
  };
  const Plage plages[] = {
      {620, 632, "the handle symbols' setting keys (Tsymboles_des_poignees::kPremiereCle + i)"},
  };
  for (const Plage& p : plages)
    for (long n = p.premier; n <= p.dernier; ++n) {
      const auto t = table.find(n);
      EXPECT_TRUE(t != table.end() && !t->second.empty()) << "string " << n << ", " << p.qui;
    }
}

// ---- hooks ---------------------------------------------------------------------------------

// Hooks and hook records' members the program calls while they may be
// unset, which no code of the program sets, with what stands meanwhile.
struct Crochet_connu {
  const char* nom;
  const char* raison;
};
const Crochet_connu kCrochetsSansInstallateur[] = {
    {"redessiner_la_taille_du_fichier",
     "the control centre does not paint the file-size notice yet; unset, the notice goes to the status line"},
    {"horloge_du_document", "a test's clock; unset, the system clock"},
    {"ticks_du_document", "a test's clock; unset, the system's tick count"},
    {"progress_services.show_a_message_court", "the progress lines' status message; unset, no message"},
    {"progress_services.show_temps_d_evolution", "the time left of a long picture treatment; unset, none shown"},
    {"progress_services.console_bar_visible", "the property console's progress bar; unset, not visible"},
    {"progress_services.set_console_bar", "the property console's progress bar; unset, not moved"},
    {"wmain_services.reglage_couleur_maj_parametre",
     "the colour-adjustment dialog's refresh; unset, the dialog is not refreshed"},
    {"services_du_menu_popup.second_ecran_existe", "the second-screen entry of the context menu; unset, no entry"},
    {"services_du_menu_popup.panneau_perimetre", "the perimeter panel's tick in the context menu; unset, unticked"},
    {"services_du_menu_popup.dialogue_ouvert", "the effect dialogs' ticks in the context menu; unset, unticked"},
    {"fenetres_des_fichiers.navigateur_jpeg",
     "the control centre's JPEG browser tile (118); unset, the tile opens nothing (command 118 of the menu opens it)"},
    {"services_des_barres_popup.dialogue_de_style_de_ligne",
     "the open line style dialog's reload from the line bar; unset, not reloaded"},
};

// True when `t` assigns something other than nothing to `nom` (a member
// when `membre`): "nom =", not "==", not "= nullptr", not "= {}".
bool assigne(const std::string& t, const std::string& nom, bool membre) {
  for (std::size_t p = t.find(nom); p != std::string::npos; p = t.find(nom, p + 1)) {
    if (p + nom.size() < t.size() && est_ident(t[p + nom.size()])) continue;
    if (membre) {
      if (p == 0 || (t[p - 1] != '.' && !(p > 1 && t[p - 2] == '-' && t[p - 1] == '>'))) continue;
    } else if (p > 0 && (est_ident(t[p - 1]) || t[p - 1] == '.' || t[p - 1] == '>' || t[p - 1] == ':')) {
      continue;
    }
    std::size_t q = p + nom.size();
    while (q < t.size() && t[q] == ' ') ++q;
    if (q + 1 >= t.size() || t[q] != '=' || t[q + 1] == '=') continue;
    std::size_t v = q + 1;
    while (v < t.size() && t[v] == ' ') ++v;
    if (t.compare(v, 8, "nullptr;") == 0 || t.compare(v, 3, "{};") == 0) continue;
    return true;
  }
  return false;
}

bool assigne_dans_le_programme(const std::string& nom, bool membre) {
  for (const Source& s : sources_du_programme())
    if (assigne(s.texte, nom, membre)) return true;
  return false;
}

TEST(TablesDuProgramme, EveryHookOfTheProgramIsSetBySomeOfItsCode) {
  // The program's hooks: each global a header declares `extern` whose type
  // is a function (std::function or a pointer to one), and each such
  // member of a record a header declares `extern`.
  const std::regex fonction_globale(R"(^extern\s+std::function<.*>\s+(\w+)\s*;|^extern\s+[^;(]*\(\s*\*\s*(\w+)\s*\)\s*\()");
  const std::regex record_global(R"(^extern\s+(\w+)\s+(\w+)\s*;)");
  const std::regex membre_fonction(R"(std::function<.*>\s+(\w+)\s*(?:;|=|\{)|\(\s*\*\s*(\w+)\s*\)\s*\()");
  std::map<std::string, std::string> records;  // type -> body
  const std::regex record(R"(struct\s+(\w+)\s*\{)");
  for (const Source& s : sources_du_programme()) {
    if (s.chemin.size() < 2 || s.chemin.substr(s.chemin.size() - 2) != ".h") continue;
    for (std::sregex_iterator m(s.texte.begin(), s.texte.end(), record), fin; m != fin; ++m) {
      const std::size_t debut = std::size_t(m->position(0) + m->length(0));
      const std::size_t f = s.texte.find("\n};", debut);
      if (f != std::string::npos) records[(*m)[1]] = s.texte.substr(debut, f - debut);
    }
  }
  std::set<std::string> crochets;  // "name" or "record.member"
  for (const Source& s : sources_du_programme()) {
    if (s.chemin.size() < 2 || s.chemin.substr(s.chemin.size() - 2) != ".h") continue;
    std::istringstream in(s.texte);
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (std::regex_search(l, m, fonction_globale)) {
        crochets.insert(m[1].matched ? m[1].str() : m[2].str());
      } else if (std::regex_search(l, m, record_global) && records.count(m[1])) {
        const std::string& corps = records[m[1]];
        for (std::sregex_iterator k(corps.begin(), corps.end(), membre_fonction), fin; k != fin; ++k)
          crochets.insert(m[2].str() + "." + ((*k)[1].matched ? (*k)[1].str() : (*k)[2].str()));
      }
    }
  }
  ASSERT_GT(crochets.size(), 60u) << "the hooks were not found";
  std::set<std::string> connus;
  for (const auto& c : kCrochetsSansInstallateur) connus.insert(c.nom);
  for (const std::string& c : crochets) {
    const auto point = c.find('.');
    bool installe;
    if (point == std::string::npos) {
      installe = assigne_dans_le_programme(c, false);
    } else {
      // A record set whole ("record = {...}") sets its members.
      installe = assigne_dans_le_programme(c.substr(point + 1), true) || assigne_dans_le_programme(c.substr(0, point), false);
    }
    if (connus.count(c)) {
      EXPECT_FALSE(installe) << c << " is set now: take it out of kCrochetsSansInstallateur";
      continue;
    }
    EXPECT_TRUE(installe) << c << " is never set by the program: install it, or list it with its fallback";
  }
  for (const auto& c : kCrochetsSansInstallateur)
    EXPECT_TRUE(crochets.count(c.nom)) << c.nom << " is no longer a hook: take it out of the list";
}

// ---- routes --------------------------------------------------------------------------------

// The commands the program posts to the drawing window itself, with the
// code that posts them: they need no route of their own.
struct Commande_interne {
  std::int32_t premier, dernier;
  const char* qui;
};
const Commande_interne kCommandesInternes[] = {
    {776, 776, "view/disque_window_souris.cpp: a double click in the picture crop mode"},
};

// Commands the drawing window handles whose route is in none of the tables
// this check reads (the bar menus, the key file, the control centre's
// tiles), with the reason. Filled from the first run of the check; see
// docs/mends.md.
struct Sans_route_lue {
  std::int32_t premier, dernier;
  const char* raison;
};
const std::vector<Sans_route_lue> kSansRouteLue = {
};

void ids_du_menu(HMENU m, std::set<std::int32_t>& ids) {
  const int n = GetMenuItemCount(m);
  for (int i = 0; i < n; ++i) {
    if (HMENU sous = GetSubMenu(m, i)) {
      ids_du_menu(sous, ids);
      continue;
    }
    const UINT id = GetMenuItemID(m, i);
    if (id != UINT(-1) && id != 0) ids.insert(std::int32_t(id));
  }
}

using Routes = shelltest::ProgrammeTest;

TEST_F(Routes, EveryHandledCommandIsSentByARouteAndEveryRouteIsHandled) {
  demarrer();
  ASSERT_NE(cadre_Window, nullptr);
  std::set<std::int32_t> routes;
  ids_du_menu(GetMenu(cadre_Window->hwindow), routes);
  const std::size_t du_menu = routes.size();
  std::vector<ACCEL> touches;
  std::string erreur;
  ASSERT_TRUE(platform::parse_accelerators(lire("resources/accelerators/ACCELERATOR.txt"), touches, &erreur)) << erreur;
  for (const ACCEL& a : touches) routes.insert(a.cmd);
  if (centre_de_controle_services.commandes)
    for (const auto& [id, libelle] : centre_de_controle_services.commandes()) routes.insert(id);
  ASSERT_GT(du_menu, 300u) << "the menu bar was not walked";
  // Every route reaches a handler.
  for (std::int32_t id : routes) EXPECT_TRUE(TDisque_window::Est_une_commande_geree(id)) << "command " << id << " is offered and not handled";
  // Every handled command has a route, is posted by the program, or is a known gap.
  const auto couvert = [](std::int32_t id, const auto& table) {
    for (const auto& e : table)
      if (id >= e.premier && id <= e.dernier) return true;
    return false;
  };
  std::vector<std::int32_t> sans_route;
  std::set<std::int32_t> lacunes_vues;
  for (std::int32_t id = 1; id < 65536; ++id) {
    if (!TDisque_window::Est_une_commande_geree(id)) continue;
    if (routes.count(id)) {
      EXPECT_FALSE(couvert(id, kSansRouteLue) && !couvert(id, kCommandesInternes))
          << "command " << id << " has a route now: take it out of kSansRouteLue";
      continue;
    }
    if (couvert(id, kCommandesInternes)) continue;
    if (couvert(id, kSansRouteLue)) continue;
    sans_route.push_back(id);
  }
  std::string liste;
  for (std::int32_t id : sans_route) liste += std::to_string(id) + " ";
  EXPECT_TRUE(sans_route.empty()) << sans_route.size() << " handled commands have no route: " << liste;
}

// ---- windows ------------------------------------------------------------------------------

using AideDesOutils = shelltest::ProgrammeTest;

// The tool help window opens over the drawing window on a change of tool
// (its page, the tool's text), replaces the previous tool's, and stays shut
// while the setting keyed by string 8906 is 0.
TEST_F(AideDesOutils, AChangeOfToolOpensItsHelpWindowWhileTheSettingIsOn) {
  demarrer();
  ASSERT_NE(Disque_window, nullptr);
  Ttool_drawing* outils = Disque_window->window_outils.get();
  ASSERT_NE(outils, nullptr);
  ASSERT_GT(outils->col.size(), 3u);
  std::int32_t ligne = -1, autre = -1;
  for (std::size_t i = 0; i < outils->col.size(); ++i) {
    const std::int32_t page = Page_d_aide_de_l_outil(*outils->col[i]);
    if (page == 2) ligne = std::int32_t(i);
    else if (page != 0 && autre < 0) autre = std::int32_t(i);
  }
  ASSERT_GE(ligne, 0);
  ASSERT_GE(autre, 0);
  outils->Activer_un_outil(ligne);
  platform::run_until_idle();
  ASSERT_NE(Window_aide, nullptr) << "no help window after a change of tool";
  EXPECT_EQ(Window_aide->page(), 2);
  EXPECT_TRUE(IsWindowVisible(Window_aide->hwindow));
  EXPECT_EQ(GetParent(Window_aide->hwindow), Disque_window->hwindow);
  EXPECT_EQ(Window_aide->texte(), Texte_de_la_chaine(outils->col[std::size_t(ligne)]->imessage & 0xFFFF));
  const HWND premiere = Window_aide->hwindow;
  outils->Activer_un_outil(autre);
  platform::run_until_idle();
  ASSERT_NE(Window_aide, nullptr);
  EXPECT_FALSE(IsWindow(premiere)) << "the previous tool's help window stayed";
  EXPECT_NE(Window_aide->page(), 2);
  RegWritePrivateProfileInt("Zizire N°15", Texte_de_la_chaine(8906).c_str(), 0);
  Fermer_l_aide_des_outils();
  outils->Activer_un_outil(ligne);
  platform::run_until_idle();
  EXPECT_EQ(Window_aide, nullptr) << "the help window opened with its setting off";
}

// ---- logs ---------------------------------------------------------------------------------

// The usage log's readers count a day's time from each "Initialisation" to
// the next "Clôture": the program writes both on its own way, start and end.
struct Journal {
  std::time_t debut = 0;
  bool quitte = false;
};
Journal g_journal;

LRESULT pilote_du_journal(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  // A second has passed since the start: the session lasts some time.
  if (!g_journal.quitte && std::time(nullptr) > g_journal.debut + 1 && cadre_Window != nullptr) {
    g_journal.quitte = true;
    KillTimer(h, 1);
    EXPECT_TRUE(platform::desktop_key(cadre_Window->hwindow, 'Q', MK_CONTROL));  // "Quitter", Ctrl Q
  }
  return 0;
}

std::string fichier_du_jour() {
  const std::time_t t = std::time(nullptr);
  std::tm jour{};
  localtime_r(&t, &jour);
  return obtenir_le_dossier_des_traces_logiques() + "\\" +
         Get_nom_fichier_trace_log(jour.tm_mday, jour.tm_mon + 1, jour.tm_year + 1900);
}

CHILD_TEST(JournalDUsage, Enfant) {
  g_journal = Journal{};
  g_journal.debut = std::time(nullptr);
  ecran_reel::lancer_le_programme("PiloteDuJournal", &pilote_du_journal, 200,
                                  [] { Disque_window->ReSet_dirty(); });  // nothing to ask at the end
  ASSERT_TRUE(g_journal.quitte) << "the program ended before its Quit";
  std::ifstream in(platform::to_linux_path(fichier_du_jour()), std::ios::binary);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  ASSERT_GE(lignes.size(), 2u) << "today's usage log holds no session";
  EXPECT_EQ(lignes.back().rfind("Clôture -  - ", 0), 0u) << lignes.back();
  // The daily usage dialog's reader counts the session.
  EXPECT_GE(Calculer_pour_un_jour(fichier_du_jour(), false), 1);
}

TEST(JournalDUsage, QuittingWritesTheClosingTheDailyTimeCountsFrom) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("JournalDUsage.Enfant", "zizire-journal", "ZIZIRE_JOURNAL_DIR");
}

}  // namespace
