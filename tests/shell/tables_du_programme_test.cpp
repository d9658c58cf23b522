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
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/d_tracelog.h"               // Calculer_pour_un_jour, Get_nom_fichier_trace_log
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "model/calque.h"                  // TCalque: the context menu's selection
#include "model/col_plan.h"                // tcol_plan
#include "foundation/uregedit.h"           // RegWritePrivateProfileInt
#include "platform/system/paths.h"         // to_linux_path
#include "panels/control_centre.h"         // WindowControle
#include "panels/winruban_disposition.h"   // Catalogue_du_ruban
#include "platform/win/accelerators.h"     // parse_accelerators
#include "platform/win/menus.h"            // the menu bar's walk
#include "platform/win/modal_loop.h"       // script_answer: the pop-ups read as they show
#include "platform/win/open_menu.h"        // menu_popup_menu
#include "platform/win/test_api.h"         // run_until_idle
#include "platform/win/win.h"              // IsWindow
#include "shell/cadre_window.h"            // cadre_Window
#include "shell/window_aide.h"             // TWindow_aide
#include "shell/winicon.h"                 // Winicon_haute, Winicon_basse
#include "shell/wmain.h"                   // Window_aide
#include "ecran_reel.h"  // lancer_le_programme
#include "shell_fixture.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/chemins.h"        // ZIZIRE_SOURCE_DIR
#include "support/child_process.h"  // CHILD_TEST, run_child
#include "view/boite_magique.h"              // Lignes_de_la_boite_magique
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/disque_window.h"             // Est_une_commande_geree
#include "view/disque_window_etage.h"       // Construire_le_menu_de_la_grille
#include "view/outil_fleche.h"              // Toutil_fleche: its right-click menu
#include "view/outils.h"                    // Ttool_drawing, page_d_aide_des_outils
#include "view/menu_des_calques.h"          // Remplir_le_menu_des_calques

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

// The matches of `r` that begin at the text `ancre`, which every match of
// the patterns below begins with: std::regex is tried at those places only,
// since searching whole sources with it takes minutes in the checked build.
// With `mot`, the anchor must begin a word.
template <class F>
void pour_chaque(const std::string& t, const std::regex& r, std::string_view ancre, bool mot, F&& f) {
  for (std::size_t p = t.find(ancre); p != std::string::npos; p = t.find(ancre, p + 1)) {
    if (mot && p > 0 && est_ident(t[p - 1])) continue;
    std::smatch m;
    const auto drapeaux = std::regex_constants::match_continuous |
                          (p > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default);
    if (std::regex_search(t.begin() + std::ptrdiff_t(p), t.end(), m, r, drapeaux)) f(m, p);
  }
}

// The numbered constants of a source ("constexpr ... kCmdX = 776;" names a command by a number), read
// once per source.
const std::map<std::string, long>& constantes_de(const Source& s) {
  static std::map<const Source*, std::map<std::string, long>> lues;
  const auto k = lues.find(&s);
  if (k != lues.end()) return k->second;
  static const std::regex constante(R"(constexpr\s+(?:std::)?u?int(?:16_t|32_t|64_t)?\s+(\w+)\s*=\s*(\d+)\s*;)");
  std::map<std::string, long>& c = lues[&s];
  pour_chaque(s.texte, constante, "constexpr", false,
              [&c](const std::smatch& m, std::size_t) { c[m[1]] = std::stol(m[2]); });
  return c;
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
  std::map<long, std::string> manquantes;  // number -> first place asking for it
  std::size_t appels = 0;
  for (const Source& s : sources_du_programme()) {
    const std::map<std::string, long>& constantes = constantes_de(s);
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
          n = constantes.at(arg);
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

// ---- dialog controls -----------------------------------------------------------------------

// The controls each dialog template of resources/dialogs holds, by the
// template's name in capitals (names are matched without regard to case).
std::map<std::string, std::set<long>> modeles_de_dialogue() {
  std::map<std::string, std::set<long>> m;
  for (const auto& e : fs::directory_iterator(fs::path(ZIZIRE_SOURCE_DIR) / "resources" / "dialogs")) {
    if (e.path().extension() != ".dlg") continue;
    std::ifstream in(e.path());
    std::set<long>* courant = nullptr;
    for (std::string l; std::getline(in, l);) {
      std::istringstream mots(l);
      std::string mot;
      mots >> mot;
      if (mot == "dialog") {
        std::string nom;
        mots >> nom;
        for (char& c : nom) c = char(std::toupper(static_cast<unsigned char>(c)));
        courant = &m[nom];
      } else if (mot == "control" && courant != nullptr) {
        long id = 0;
        if (mots >> id) courant->insert(id);
      }
    }
  }
  return m;
}

// Controls a dialog class reads that its template lacks on purpose.
struct Controle_connu {
  const char* modele;
  long id;
  const char* raison;
};
constexpr Controle_connu kControlesSansFenetre[] = {
    {"DIALOG_RELIEF", 106, "the vanishing lines' switch: its object transfers the record's value unchanged"},
    {"DIALOG_RELIEF", 107, "the vanishing lines' colour: no window in the template"},
    {"DIALOG_RELIEF", 108, "the vanishing lines' width: reads back as 0"},
};

// Each dialog class (its constructor hands its base a template name) reads
// only controls its template holds: through the control functions, or a
// control object made over the dialog with its id.
TEST(TablesDuProgramme, EveryControlADialogReadsIsInItsTemplate) {
  const auto modeles = modeles_de_dialogue();
  ASSERT_GT(modeles.size(), 150u) << "resources/dialogs was not read";
  const std::regex definition(R"(^(?:[^\s#/][^;{}]*?[\s*&])?(\w+)::(~?\w+)\s*\()");
  const std::regex modele_du_constructeur(R"(\)\s*:\s*\w+\(\s*\w+\s*,\s*"(\w+)\")");
  const std::regex lecture(
      R"((?:GetDlgItem|GetDlgItemTextA|GetDlgItemInt|SetDlgItemTextA|SetDlgItemInt|IsDlgButtonChecked|CheckDlgButton|SendDlgItemMessageA)\s*\(\s*[^,;()]+,\s*(\w+)\s*[,)])");
  // Control objects take (dialog, id, ...); the length button takes its maximum first.
  const std::regex objet(R"(new\s+(\w+)\(\s*this\s*,\s*(\w+)\s*[,)])");
  std::set<std::pair<std::string, long>> connus;
  for (const auto& c : kControlesSansFenetre) connus.insert({c.modele, c.id});
  std::size_t classes = 0;
  std::set<std::pair<std::string, long>> vus_connus;
  for (const Source& s : sources_du_programme()) {
    if (s.chemin.size() < 4 || s.chemin.substr(s.chemin.size() - 4) != ".cpp") continue;
    if (s.texte.find("this, ") == std::string::npos && s.texte.find("DlgItem") == std::string::npos) continue;
    const std::map<std::string, long>& constantes = constantes_de(s);
    // The file cut at each definition of a member function, by class.
    std::map<std::string, std::string> corps;
    std::map<std::string, std::string> modele;
    std::string classe;
    std::istringstream in(s.texte);
    std::string constructeur;  // the constructor's first lines, for its base's arguments
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (!l.empty() && l[0] != ' ' && l.find("::") != std::string::npos && std::regex_search(l, m, definition)) {
        classe = m[1];
        constructeur = m[1] == m[2] ? l : std::string();
      } else if (!constructeur.empty() && constructeur.size() < 400) {
        constructeur += " " + l;
      }
      if (classe.empty()) continue;
      corps[classe] += l + "\n";
      std::smatch b;
      if (!constructeur.empty() && modele.count(classe) == 0 && std::regex_search(constructeur, b, modele_du_constructeur)) {
        std::string nom = b[1];
        for (char& c : nom) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (modeles.count(nom)) modele[classe] = nom;
      }
    }
    const auto valeur = [&constantes](const std::string& a) -> long {
      if (!a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::stol(a);
      const auto k = constantes.find(a);
      return k == constantes.end() ? -1 : k->second;
    };
    for (const auto& [c, nom] : modele) {
      ++classes;
      const std::set<long>& ids = modeles.at(nom);
      const std::string& t = corps[c];
      const auto verifier = [&](long id, const char* comment) {
        if (id < 0 || ids.count(id)) return;
        if (connus.count({nom, id})) {
          vus_connus.insert({nom, id});
          return;
        }
        ADD_FAILURE() << c << " (" << s.chemin << ") " << comment << " control " << id << ", which template " << nom
                      << " does not hold";
      };
      for (const char* fonction : {"GetDlgItem", "SetDlgItem", "IsDlgButtonChecked", "CheckDlgButton", "SendDlgItemMessageA"})
        pour_chaque(t, lecture, fonction, false, [&](const std::smatch& m, std::size_t) { verifier(valeur(m[1]), "reads"); });
      pour_chaque(t, objet, "new", false, [&](const std::smatch& m, std::size_t) {
        if (m[1] != "Tlength_button") verifier(valeur(m[2]), "makes an object over");
      });
    }
  }
  EXPECT_GT(classes, 80u) << "the dialog classes were not found";
  for (const auto& c : kControlesSansFenetre)
    EXPECT_TRUE(vus_connus.count({c.modele, c.id})) << c.modele << " " << c.id << " is no longer read without a window: take it out";
}

// ---- hooks ---------------------------------------------------------------------------------

// Hooks and hook records' members the program calls while they may be
// unset, which no code of the program sets, with what stands meanwhile.
struct Crochet_connu {
  const char* nom;
  const char* raison;
};
const Crochet_connu kCrochetsSansInstallateur[] = {
    {"horloge_du_document", "a test's clock; unset, the system clock"},
    {"demander_le_nom_de_l_element", "a test's answer to the rename question; unset, the input box asks"},
    {"zizire_gl_begin_lines", "no OpenGL binding here; unset, the OpenGL view draws nothing"},
    {"zizire_gl_vertex3f", "no OpenGL binding here; unset, the OpenGL view draws nothing"},
    {"zizire_gl_end", "no OpenGL binding here; unset, the OpenGL view draws nothing"},
    {"ticks_du_document", "a test's clock; unset, the system's tick count"},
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
    pour_chaque(s.texte, record, "struct", false, [&](const std::smatch& m, std::size_t p) {
      const std::size_t debut = p + std::size_t(m.length(0));
      const std::size_t f = s.texte.find("\n};", debut);
      if (f != std::string::npos) records[m[1]] = s.texte.substr(debut, f - debut);
    });
  }
  std::set<std::string> crochets;  // "name" or "record.member"
  for (const Source& s : sources_du_programme()) {
    if (s.chemin.size() < 2 || s.chemin.substr(s.chemin.size() - 2) != ".h") continue;
    std::istringstream in(s.texte);
    for (std::string l; std::getline(in, l);) {
      if (l.rfind("extern", 0) != 0) continue;  // both patterns begin the line with it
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
  // Each is listed in docs/layering.md's "Hooks" section, by its name or by
  // its record's, in backticks.
  std::string page;
  {
    std::ifstream in(std::string(ZIZIRE_SOURCE_DIR) + "/docs/layering.md");
    std::stringstream tout;
    tout << in.rdbuf();
    page = tout.str();
    const std::size_t debut = page.find("\n## Hooks");
    ASSERT_NE(debut, std::string::npos) << "docs/layering.md has no Hooks section";
    const std::size_t fin = page.find("\n## ", debut + 1);
    page = page.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
  }
  for (const std::string& c : crochets) {
    const std::string nom = c.substr(0, c.find('.'));
    const std::string court = nom.substr(nom.rfind(':') == std::string::npos ? 0 : nom.rfind(':') + 1);
    const bool liste = page.find("`" + c + "`") != std::string::npos || page.find("`" + nom) != std::string::npos ||
                       page.find("::" + court + "`") != std::string::npos;
    EXPECT_TRUE(liste) << c << " is a hook docs/layering.md does not list: add its line (who installs it, what unset does)";
  }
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

// ---- command ids --------------------------------------------------------------------------

TEST(TablesDuProgramme, EveryCommandIdHasOneNameInOneHeader) {
  // view/numeros_des_commandes.h owns the commands' numbers: each name once,
  // each number under one name, and no other source (nor a test) gives a
  // kCmd name a number of its own.
  const std::string proprietaire = "view/numeros_des_commandes.h";
  std::map<std::string, std::int32_t> noms;
  std::map<std::int32_t, std::string> numeros;
  const std::regex definition(R"(\b(kCmd\w*)\s*=\s*(\d+)\b)");
  for (const Source& s : sources_du_programme()) {
    if (s.chemin != proprietaire) continue;
    for (std::sregex_iterator k(s.texte.begin(), s.texte.end(), definition), fin; k != fin; ++k) {
      const std::string nom = (*k)[1];
      const std::int32_t n = std::stoi((*k)[2]);
      EXPECT_TRUE(noms.emplace(nom, n).second) << nom << " is named twice in " << proprietaire;
      const auto [place, nouveau] = numeros.emplace(n, nom);
      EXPECT_TRUE(nouveau) << n << " has two names: " << place->second << " and " << nom;
    }
  }
  ASSERT_GT(noms.size(), 300u) << proprietaire << "'s ids were not read";
  std::vector<std::string> sources;
  for (const Source& s : sources_du_programme()) sources.push_back(s.chemin);
  const fs::path racine(ZIZIRE_SOURCE_DIR);
  for (const auto& e : fs::recursive_directory_iterator(racine / "tests"))
    if (e.path().extension() == ".cpp" || e.path().extension() == ".h")
      sources.push_back(fs::relative(e.path(), racine).string());
  for (const std::string& chemin : sources) {
    if (chemin == proprietaire) continue;
    std::ifstream in(racine / chemin);
    std::stringstream tout;
    tout << in.rdbuf();
    const std::string texte = tout.str();
    // A regex over every source is slow under the sanitizers: only the
    // lines holding "kCmd" are read with it. What a comment says is no
    // definition.
    for (std::size_t p = texte.find("kCmd"); p != std::string::npos; p = texte.find("kCmd", p + 4)) {
      const std::size_t debut = texte.rfind('\n', p) + 1, fin = texte.find('\n', p);
      const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      std::smatch m;
      if (std::regex_search(ligne, m, definition) && std::size_t(m.position(0)) < ligne.find("//"))
        ADD_FAILURE() << chemin << ": " << m[0] << ": name the command in " << proprietaire;
      if (fin == std::string::npos) break;
      p = fin;
    }
  }
  // Every key of the main frame names a command the owner names.
  std::ifstream touches(racine / "resources/accelerators/ACCELERATOR.txt");
  std::size_t lues = 0;
  for (std::string l; std::getline(touches, l);) {
    std::istringstream mots(l);
    std::string touche, id;
    if (l.empty() || l[0] == '#' || !(mots >> touche >> id)) continue;
    ++lues;
    EXPECT_TRUE(numeros.count(std::stoi(id))) << "the key " << touche << " runs command " << id
                                               << ", which " << proprietaire << " does not name";
  }
  EXPECT_GT(lues, 10u) << "the accelerators were not read";
}

// ---- private messages ----------------------------------------------------------------------

TEST(TablesDuProgramme, EveryPrivateMessageHasOneNameInOneHeader) {
  // framework/messages_prives.h owns the program's private messages, and the
  // colour picker's window layer its own two: each number under one name,
  // and no other source gives a message a number (WM_USER + N) of its own.
  const std::set<std::string> proprietaires = {"framework/messages_prives.h", "divadudidiv/window_layer.h"};
  const std::regex definition(R"(\bconstexpr\s+UINT\s+(\w+)\s*=\s*WM_USER\s*\+\s*(\d+)\s*;)");
  const std::regex nombre(R"(\bWM_USER\s*(\+\s*\d+)?)");
  std::map<std::int32_t, std::string> numeros;
  std::size_t lus = 0;
  for (const Source& s : sources_du_programme()) {
    if (s.chemin == "framework/messages_prives.h")
      for (std::sregex_iterator k(s.texte.begin(), s.texte.end(), definition), fin; k != fin; ++k) {
        ++lus;
        const auto [place, nouveau] = numeros.emplace(std::stoi((*k)[2]), (*k)[1]);
        EXPECT_TRUE(nouveau) << (*k)[2] << " has two names: " << place->second << " and " << (*k)[1];
      }
    if (proprietaires.count(s.chemin)) continue;
    // Only the lines holding WM_USER are read with the regex; what a
    // comment says is no use of a number.
    const std::string& t = s.texte;
    for (std::size_t p = t.find("WM_USER"); p != std::string::npos; p = t.find("WM_USER", p + 7)) {
      const std::size_t debut = t.rfind('\n', p) + 1, fin = t.find('\n', p);
      const std::string ligne = t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      const std::string code = ligne.substr(0, ligne.find("//"));
      std::smatch m;
      if (std::regex_search(code, m, nombre))
        ADD_FAILURE() << s.chemin << ": " << sans_blancs_autour(code)
                      << ": name the message in framework/messages_prives.h";
      if (fin == std::string::npos) break;
      p = fin;
    }
  }
  EXPECT_GT(lus, 80u) << "the private messages were not read";
}

// ---- failures said -------------------------------------------------------------------------

// The catches, typed or not, whose body neither says the failure nor hands
// it on, each with why nothing more is to be said. A catch is known by its
// file and the start of its body (comments and blanks left out), or, for a
// body of comments alone (an empty `corps`), by its file.
struct Capture_muette {
  const char* fichier;
  const char* corps;
  const char* raison;
};
constexpr Capture_muette kCapturesMuettes[] = {
    {"foundation/echec_signale.cpp", "return \"exception inconnue\";",
     "the reporter itself: the words for an exception that is no std::exception"},
    {"foundation/echec_signale.cpp", "return e.what();",
     "the reporter itself: the words of the exception being handled"},
    {"model/tforme_dessin_io.cpp", "flag =",
     "the element's writer hands the failure to the document writer through its flag, and the save is refused"},
    {"io/imporato.cpp", "coupe = true;", "a cut drawing: the reading's result says so, and its opener names the file"},
    {"io/imporato.cpp", "derniere_lecture_reussie = false;",
     "the reading's result says the file could not be read, and its opener names it"},
    {"view/coordonnees_live.cpp", "return point(x, y, u);",
     "the read-out under the pointer, asked at every move: a shape that cannot answer reads as the point itself"},
    {"view/disque_window_export_bitmaps.cpp", "image.reset();",
     "the GIF export renders the drawing instead of the picture, and that rendering says its own failure"},
    {"view/affichage_selection_textes.cpp", "return true;",
     "asked at every paint: the answer that cannot fail (draw through GDI) is taken"},
    // Typed catches whose fallback is the answer: a stored setting of
    // another type than the one asked (the store refuses it) or no number.
    {"foundation/kv_ini.cpp", "return defaut ? defaut : \"\";",
     "a profile value the store refuses reads as its default, as an absent one"},
    {"foundation/uregedit.cpp", "return defaut;",
     "a stored value that is no number of the type asked reads as its default"},
    {"foundation/wpreference.cpp", "continue;", "a remembered entry the store refuses is left out of the list"},
    {"model/grille_reglages.cpp", "return defaut;",
     "a grid setting of another type, or no number: the grid keeps its own value"},
    {"model/couleur_base_registre.cpp", "return defaut;", "a colour setting of another type: the program's own colour"},
    {"model/tool_defaults_start.cpp", "return defaut;",
     "a tool setting of another type: the tool's own default, and the start goes on"},
    {"io/dialogue_canvas.cpp", "return {};", "a list entry of another type is no file of the list"},
    {"bitmap/flou_dialogue.cpp", "return {};", "a kept path of another type: no path kept"},
    {"view/actions_xy.cpp", "texte[0] = 0;", "a key assignment of another type: no assignment"},
    {"view/disque_window_export_bitmaps.cpp", "return false;",
     "an offer setting of another type than \"Oui\": the offer is not made"},
    {"view/unit_menu.cpp", "return std::string();", "a recent-file entry of another type is no file"},
    {"view/unit_menu.cpp", "return false;", "the recent files' list not written: the caller leaves the menu as it was"},
    {"view/disque_window_export_vecteurs.cpp", "return {};", "an export setting of another type reads as none"},
    {"shell/wmain.cpp", "texte[0] = '\\0';", "a dark-mode setting of another type is not \"Oui\""},
    {"bitmap/rotation_d_image.cpp", "return 0;", "a typed angle that is no number turns by nothing, as an empty field"},
    {"dialogs/dialogues_gauss.cpp", "return 0;",
     "a typed spacing that is no number is no spacing, as a line without one"},
    {"model/lecture_font.cpp", "",
     "a stroke-font line whose numbers do not read makes no node; the font reads on"},
    {"bitmap/exif.cpp", "text = \"ErrIDFValue\";",
     "a tag value past the file's end is shown as the error value the EXIF list has for it"},
    {"bitmap/canon_makernote.cpp", "", "a maker note too short for its first bytes adds no line"},
    {"bitmap/gps_8825h.cpp", "", "a GPS block cut short keeps the lines decoded before the cut"},
    // Failures handed to the caller by the result, which says them or
    // falls back: false, an empty value, a null picture.
    {"foundation/wutil_draw.cpp", "copy_source = TFastBitmap2{};",
     "the copy's records unbound and 0 returned: the caller draws nothing and goes on"},
    {"foundation/u_fast_bitmap.cpp", "Scan0 = nullptr;", "the record unbound: every user tests Scan0 before drawing"},
    {"foundation/u_fast_bitmap.cpp", "return;", "a handle that is no bitmap is not blurred"},
    {"foundation/u_fast_bitmap.cpp", "",
     "the record unbound (Determine finds no pixels): every user tests it before drawing"},
    {"foundation/wutil_files.cpp", "return false;", "the folder cannot be written: the caller says so with the folder"},
    {"foundation/wutil_system.cpp", "dc = nullptr;", "no printer chosen: no margins to give"},
    {"foundation/u_fast_bitmap_db.cpp", "return nullptr;",
     "no memory for the reduction: the full picture is shown instead"},
    {"model/col_plan_impression.cpp", "return false;", "no printer can be used: the caller offers the PDF printer"},
    {"model/tforme_dessin_hit.cpp", "return 1.01e36;",
     "no memory to list this point: it is out of reach, the others answer"},
    {"io/u_placer_dans_le_presse_papier.cpp", "reussi = false;",
     "no memory for the report: the caller says the copy failed"},
    {"io/export_dialogs.cpp", "return true;", "the answer asked: a file another program holds is open elsewhere"},
    {"bitmap/exif.cpp", "return false;", "a file the EXIF reader cannot read has no EXIF: the console says so"},
    {"bitmap/exif.cpp", "ok = false;", "a cut EXIF block marks the file without EXIF, which the console says"},
    {"bitmap/image_bytes.cpp", "out.clear();", "the bytes not read: the caller says the picture cannot be read"},
    {"bitmap/pixels_rvb.h", "pixels = nullptr;",
     "no memory for the surface: thrown again just below as EOutOfResources"},
    {"bitmap/augmenter_les_bords.cpp", "return false;", "no picture made: the caller says the border failed"},
    {"bitmap/floodfill.cpp", "collection->list->SetOwnsObjects(true);",
     "no room in the reserve: the next fill allocates its own blocks"},
    {"bitmap/targa.cpp", "", "no memory even for one pixel: the reading's own failure is said by its caller"},
    {"bitmap/forme_bitmap_draw.cpp", "", "a bitmap that cannot be drawn during this paint is drawn at the next"},
    {"view/apercus_window.cpp", "return nullptr;",
     "a picture of the program's folder missing: the preview draws without it"},
    {"view/outil_window_bitmap_souris.cpp", "", "the fill said its own failure"},
    {"view/outil_fleche_glisser.cpp", "imprimante = false;",
     "the chosen printer is gone: the sheet is shown without margins"},
    {"view/disque_window_commandes.cpp", "impression_par_gdi = false;",
     "the print not made: \"Impossible d'imprimer.\" is shown just below"},
    {"view/disque_window_figures_options.cpp", "return false;", "no printer: the caller keeps the page's own size"},
    {"view/disque_window_table_images.cpp", "return nullptr;", "an unreadable pattern gives no menu item"},
    {"view/disque_window_page.cpp", "return false;", "no printer can be used: no printable area"},
    {"view/disque_window_photos.cpp", "return nullptr;",
     "no memory for the new picture: the caller says so and changes nothing"},
    {"view/menu_contextuel_preparer.cpp", "", "the section that failed said it; the menu is built without the rest"},
    {"files/repertoire_dialogue.cpp", "return {};",
     "not a picture the decoder reads: counted among the pictures not read, which the repair reports"},
    {"files/trace_logiques.cpp", "b.reset();",
     "a decoration of the program's own folder: the diagram draws its plain lamp"},
    {"panels/control_centre.cpp", "", "the size read-out is a courtesy: a failure leaves the panel as it is"},
    {"panels/wpanel_perimetre_images.cpp", "t = \"N°\" + std::to_string(row - p.unnumbered_rows);",
     "a picture without pixels: the row shows its number alone"},
    {"panels/centre_boutons.cpp", "return;", "the panel's picture is no picture: nothing is shown"},
    {"panels/wpanel_menu.cpp", "return nullptr;", "a picture of the program's folder missing: the item has none"},
    {"panels/wpanel_fontes.cpp", "", "a sample is only a picture: a font that cannot be laid out shows none"},
    {"dialogs/palette_fichier.cpp", "return Tlecture_palette::illisible;",
     "the file unreadable: the caller says so with its name"},
    {"dialogs/dialtext.cpp", "", "a font that cannot be laid out shows no sample"},
    {"dialogs/bordure_dialog.cpp", "texte.clear();", "no printer: no margins shown"},
    {"dialogs/trame_motifs.cpp", "un_bitmap = std::make_unique<TBitmap>();", "an unreadable motif shows nothing"},
    {"divadudidiv/colour_field.cpp", "n = 0;", "the processor count unknown: shown as 0"},
    {"divadudidiv/help_window.cpp", "cpu_count = 0;", "the processor count unknown: shown as 0"},
};

struct Capture {
  std::string fichier;
  std::size_t ligne;
  bool tout;       // catch (...)
  bool commentee;  // its body holds a comment
  std::string corps;  // without comments, blanks squeezed to one
  std::string commentaire;  // its comments' words, blanks squeezed to one
};

// Every catch of the program's sources. The body is read up to its closing
// brace, string and character literals skipped, comments left out.
std::vector<Capture> captures_du_programme() {
  std::vector<Capture> r;
  const std::regex capture(R"(\bcatch\s*\(([^)]*)\)\s*\{)");
  for (const Source& s : sources_du_programme()) {
    const std::string& t = s.texte;
    pour_chaque(t, capture, "catch", true, [&](const std::smatch& m, std::size_t debut) {
      Capture c;
      c.fichier = s.chemin;
      c.ligne = std::size_t(std::count(t.begin(), t.begin() + std::ptrdiff_t(debut), '\n')) + 1;
      c.tout = sans_blancs_autour(m[1]) == "...";
      c.commentee = false;
      int niveau = 1;
      std::size_t i = debut + std::size_t(m.length(0));
      while (i < t.size() && niveau > 0) {
        const char ch = t[i];
        if (ch == '/' && i + 1 < t.size() && (t[i + 1] == '/' || t[i + 1] == '*')) {
          c.commentee = true;
          const std::size_t f = t[i + 1] == '/' ? t.find('\n', i) : t.find("*/", i + 2);
          const std::size_t fin = f == std::string::npos ? t.size() : f;
          for (std::size_t k = i + 2; k < fin; ++k)
            if (!std::isspace(static_cast<unsigned char>(t[k])) || (!c.commentaire.empty() && c.commentaire.back() != ' '))
              c.commentaire += std::isspace(static_cast<unsigned char>(t[k])) ? ' ' : t[k];
          if (!c.commentaire.empty() && c.commentaire.back() != ' ') c.commentaire += ' ';
          i = f == std::string::npos ? t.size() : f + (t[i + 1] == '/' ? 0 : 2);
          c.corps += ' ';
          continue;
        }
        if (ch == '"' || ch == '\'') {
          std::size_t j = i + 1;
          while (j < t.size() && t[j] != ch) j += t[j] == '\\' ? 2 : 1;
          c.corps += t.substr(i, j + 1 - i);
          i = j + 1;
          continue;
        }
        if (ch == '{') ++niveau;
        if (ch == '}' && --niveau == 0) break;
        c.corps += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
        ++i;
      }
      std::string serre;
      for (const char ch : c.corps)
        if (ch != ' ' || (!serre.empty() && serre.back() != ' ')) serre += ch;
      c.corps = sans_blancs_autour(serre);
      c.commentaire = sans_blancs_autour(c.commentaire);
      r.push_back(std::move(c));
    });
  }
  return r;
}

TEST(TablesDuProgramme, EveryCatchSaysTheFailureOrHandsItOn) {
  // Said: the status line or the error stream (Signaler_l_echec...), a box,
  // the error log. Handed on: thrown again, kept as an exception pointer,
  // or put in a failure flag, cause or message, or a reading's failure
  // result, that the caller says with the file.
  const std::regex dit(
      R"(\b(Signaler\w*|signaler\w*|Afficher_un_echec|MessageBox\w*|Show_a_message\w*|Erreur|Trace_log|)"
      R"(Journaliser\w*|echec|refuser\w*|report\w*|fail|fprintf|fputs|throw|current_exception|rethrow_exception|ShowException|)"
      R"(HandleException|IMPATO_error_in_file)\b|\w*(erreur|echec|cause|raison|message|pourquoi|exception)\w*\s*=[^=])");
  const std::vector<Capture> captures = captures_du_programme();
  ASSERT_GT(captures.size(), 400u) << "the catches were not found";
  std::vector<bool> servie(std::size(kCapturesMuettes), false);
  for (const Capture& c : captures) {
    const std::string ou = c.fichier + ":" + std::to_string(c.ligne);
    if (c.corps.empty() && !c.commentee) {
      ADD_FAILURE() << ou << ": a catch with an empty body: say the failure, or say in a comment why nothing is said";
      continue;
    }
    if (std::regex_search(c.corps, dit)) continue;
    bool connue = false;
    for (std::size_t k = 0; k < std::size(kCapturesMuettes); ++k)
      if (c.fichier == kCapturesMuettes[k].fichier &&
          (*kCapturesMuettes[k].corps == 0 ? c.corps.empty() : c.corps.rfind(kCapturesMuettes[k].corps, 0) == 0)) {
        connue = servie[k] = true;
        break;
      }
    EXPECT_TRUE(connue) << ou << ": catch (" << (c.tout ? "..." : "typed") << ") { " << c.corps
                        << " } goes on without a word: say the failure with its file and cause, hand it on, "
                           "or catch only the exception expected with a comment saying why nothing is said";
  }
  for (std::size_t k = 0; k < std::size(kCapturesMuettes); ++k)
    EXPECT_TRUE(servie[k]) << kCapturesMuettes[k].fichier << ": { " << kCapturesMuettes[k].corps
                           << " } is no longer a silent catch: take it out of kCapturesMuettes";
}

// ---- routes --------------------------------------------------------------------------------

// The commands the program posts to the drawing window itself, with the
// source that posts them: they need no route of their own. The check below
// finds the post in that source.
struct Commande_interne {
  std::int32_t premier, dernier;
  const char* fichier;  // the source holding the post, relative to the source folder
  const char* qui;
};
const std::vector<Commande_interne> kCommandesInternes = {
    {24, 24, "view/disque_window_table_modes.cpp", "\"Interface\" (9539) with the setting \"Interface tramak ou window\" at 1"},
    {47, 47, "io/d_deturn_html.cpp", "the clipping settings dialog's \"&Simuler\": the staircase outline it will cut along"},
    {50, 50, "view/disque_window_table_modes.cpp", "\"Icônes Préférables\" (9538, the ribbon's \"Interface\")"},
    {776, 776, "view/disque_window_souris.cpp", "a double click in the picture crop mode"},
    {10627, 10627, "view/outil_fleche.cpp", "the arrow tool released on a flow chart's handle: the symbols' pop-up"},
};

// Commands the program sends that nothing handles yet, with the reason.
struct Envoyee_sans_gestionnaire {
  std::int32_t premier, dernier;
  const char* raison;
};
constexpr const char* kFonctionsSupplementaires =
    "the ribbon's \"Fonctions supplémentaires\": the design says nothing of what it offers";
constexpr const char* kLibelleSeul =
    "the design gives this tile or item a label and an id and says nothing of what it does";
constexpr const char* kAccueil =
    "\"Acceuil\" of the pop-up bar: the control centre sends 10316 to the main frame, whose answer the design "
    "does not describe";
const std::vector<Envoyee_sans_gestionnaire> kEnvoyeesSansGestionnaire = {
    {830, 830, kLibelleSeul},     // "Filet double", the stroke palette
    {841, 841, kLibelleSeul},     // "Ajouter des marques à la sélection", the context menu
    {9112, 9112, kFonctionsSupplementaires},
    {9300, 9300, kLibelleSeul},   // " Afficher les couleurs ", over splines and ovals
    {9483, 9483, kLibelleSeul},   // "Partition de musique", the start screen
    {10185, 10186, kLibelleSeul}, // " Jeux de Caractères", " Hauteurs du corps  ", over a text along a path
    {10217, 10217, kLibelleSeul}, // "Millieu", the pop-up bar
    {10249, 10249, kLibelleSeul}, // " interface différenciée ", over a point
    {10265, 10265, kLibelleSeul}, // "True-Type", over a text along a path
    {10316, 10316, kAccueil},
};

// The names a constant of the program's sources gives each number
// ("constexpr ... kCmdX = 776;" names a command by a number).
std::multimap<long, std::string> constantes_du_programme() {
  std::multimap<long, std::string> r;
  for (const Source& s : sources_du_programme())
    for (const auto& [nom, valeur] : constantes_de(s)) r.emplace(valeur, nom);
  return r;
}

bool contient_le_mot(const std::string& t, const std::string& mot) {
  for (std::size_t p = t.find(mot); p != std::string::npos; p = t.find(mot, p + 1))
    if ((p == 0 || !est_ident(t[p - 1])) && (p + mot.size() >= t.size() || !est_ident(t[p + mot.size()]))) return true;
  return false;
}

// Each internal command is posted (or sent) as a command by the source
// named: a PostMessage or SendMessage of WM_COMMAND, or a Post_Commande,
// whose command is the number or a constant of that value.
TEST(TablesDuProgramme, EachInternalCommandIsPostedByTheSourceNamed) {
  const auto constantes = constantes_du_programme();
  struct Appel {
    const char* fonction;
    std::size_t argument;  // the command's argument
  };
  constexpr Appel kPosts[] = {{"PostMessageA", 2}, {"SendMessageA", 2}, {"Post_Commande", 0}, {"Send_Commande", 1}};
  for (const Commande_interne& c : kCommandesInternes) {
    const std::string t = lire(c.fichier);
    ASSERT_FALSE(t.empty()) << c.fichier << " was not read";
    for (std::int32_t id = c.premier; id <= c.dernier; ++id) {
      std::vector<std::string> noms = {std::to_string(id)};
      for (auto [k, f] = constantes.equal_range(id); k != f; ++k) noms.push_back(k->second);
      bool poste = false;
      for (const Appel& a : kPosts) {
        const std::string nom = a.fonction;
        for (std::size_t p = t.find(nom + "("); p != std::string::npos && !poste; p = t.find(nom + "(", p + 1)) {
          if (p > 0 && est_ident(t[p - 1])) continue;
          const auto args = arguments(t, p + nom.size());
          if (args.size() <= a.argument) continue;
          if (a.argument == 2 && args[1].find("WM_COMMAND") == std::string::npos) continue;
          for (const std::string& n : noms) poste = poste || contient_le_mot(args[a.argument], n);
        }
      }
      EXPECT_TRUE(poste) << "command " << id << " (" << c.qui << ") is posted by nothing in " << c.fichier;
    }
  }
}

// Commands the drawing window handles whose route is in none of the tables
// this check reads (the bar menus, the key file, the control centre's
// tiles, the ribbon's catalogue, the two tool bars' buttons, the magic box's rows), with the reason. Filled from the first run of the check; see
// docs/mends.md.
struct Sans_route_lue {
  std::int32_t premier, dernier;
  const char* raison;
};
constexpr const char* kFichiersRecents = "601 + i: the recent files, listed from the settings (none at a first start)";
constexpr const char* kVersions = "the folder and version pop-ups, filled from the files found";
constexpr const char* kGradients = "7000 + i: the stored gradients' menu, filled from the gradient file";
constexpr const char* kPolices = "7500 + k: the TrueType font menu, filled from the faces found";
constexpr const char* kCalques = "8000 + i, 8100 + i: the layer menus, filled from the drawing's layers";
constexpr const char* kTextures =
    "15000 + i: the texture menu (9070), one item per texture of the library's list (Remplir_le_menu_des_textures); "
    "with no list, as here, no menu opens";
constexpr const char* kAngles = "16000 + n: the rotation by n degrees; the menu offers multiples of 15, the row takes any n";
constexpr const char* kExplorateur = "the explorer's whole-WParam commands, one per item it lists";
constexpr const char* kImagesARevoir = "55555 + i: the images to review, listed as they are found";
constexpr const char* kUnNombre = "a row taking a number from its id (passes, strength, radius), offered by a menu a loop builds";
constexpr const char* kMenusDeTables = "the gradient, line style and line end menus, built from their tables by a loop";
constexpr const char* kDeveloppement =
    "the development commands that write fixed files into the folder \"C:\\_\" (POV-Ray scenes, an animation, "
    "an AVI, a batch conversion to SVG): the design reaches them by their number only, through no menu, key or button";
constexpr const char* kCommandeSeule =
    "a command the design gives no menu, key or button (\"command only\") and nothing here posts";
constexpr const char* kTuileDesPiecesNumeriques =
    "the control centre's tile over a digital part (landing, piston, arm, bomb), panels/control_centre_contenu.cpp:385, "
    "given through that builder's local ligne() helper, which the tile scan does not read";
constexpr const char* kHomonymeDuCentre =
    "a development command (see kDeveloppement) whose number the control centre gives its own tile \"Au Nord\", "
    "which the centre runs itself: that tile is no route to it";
constexpr const char* kCalquesDuDessin =
    "10378 + i, 10481 + i: the items of the drawing's layers in \"Affichage > Calques\", one per layer "
    "(Remplir_le_menu_des_calques, checked below on a drawing of two layers)";
constexpr const char* kUnSeulIntermediaire =
    "12600 + a with a = 1: the concentric circles' pop-up offers 2 to 20 intermediate circles; with one, "
    "the command asks its colour question and draws nothing";
constexpr const char* kPanneauDesActions =
    "a row of the known-action panel (panels/wpanelaction.cpp), which posts the command its table gives the "
    "row: the even distributions and the edge-to-edge placings have no other route";
constexpr const char* kTuilesDeCotation =
    "a dimension tile of the control centre (sizes, angle, larger and smaller) that the drawing window hands on "
    "to the centre when the id reaches it; the tiles themselves go to the centre, and are built from a table and "
    "through Cotation(), which the tile scan does not read";
const std::vector<Sans_route_lue> kSansRouteLue = {
    {10156, 10158, kTuilesDeCotation}, {10162, 10163, kTuilesDeCotation}, {10170, 10171, kTuilesDeCotation},
    {10241, 10241, kTuilesDeCotation}, {10306, 10308, kTuilesDeCotation},
    {19, 20, kDeveloppement}, {601, 610, kFichiersRecents},
    {1215, 1216, kPanneauDesActions}, {1219, 1220, kPanneauDesActions},
    {726, 726, kCommandeSeule}, {734, 743, kMenusDeTables}, {749, 763, kMenusDeTables}, {767, 775, kMenusDeTables},
    {5100, 5999, kVersions}, {7000, 7099, kGradients},
    {7105, 7299, kGradients}, {7500, 7999, kPolices}, {8002, 8199, kCalques},
    {9031, 9062, kUnNombre}, {9078, 9109, kUnNombre},
    {9366, 9366, kTuileDesPiecesNumeriques}, {9476, 9476, kDeveloppement},
    {9480, 9480, kDeveloppement}, {9526, 9526, kHomonymeDuCentre},
    {9551, 9583, kUnNombre},
    {9692, 9692, kDeveloppement}, {9700, 9732, kUnNombre}, {9905, 9905, kCommandeSeule},
    {10124, 10126, kDeveloppement}, {10378, 10477, kCalquesDuDessin}, {10481, 10581, kCalquesDuDessin},
    {10632, 10696, kUnNombre}, {12601, 12601, kUnSeulIntermediaire}, {15000, 15999, kTextures}, {16000, 16014, kAngles},
    {16016, 16029, kAngles}, {16031, 16044, kAngles}, {16046, 16059, kAngles}, {16061, 16074, kAngles},
    {16076, 16104, kAngles}, {16106, 16119, kAngles}, {16121, 16134, kAngles}, {16136, 16149, kAngles},
    {16151, 16164, kAngles}, {16166, 16194, kAngles}, {16196, 16209, kAngles}, {16211, 16224, kAngles},
    {16226, 16239, kAngles}, {16241, 16254, kAngles}, {16256, 16284, kAngles}, {16286, 16299, kAngles},
    {16301, 16314, kAngles}, {16316, 16329, kAngles}, {16331, 16344, kAngles}, {16346, 16359, kAngles},
    {19000, 20030, kExplorateur}, {20034, 20059, kExplorateur},
    {20061, 20600, kExplorateur}, {20611, 29999, kExplorateur}, {30001, 39999, kExplorateur},
    {55555, 55655, kImagesARevoir},
};

// The commands of the menus the program's code builds when they open (the
// context menu's strip, the panels' and windows' pop-up menus) and of the
// control centre's tiles, built for each selection: the literal ids of its
// AppendMenu, InsertMenu, strip and tile calls outside the control centre;
// with `tuiles_du_centre`, those of the control centre's sources (its tiles
// and its own pop-ups), whose commands go through the centre first.
std::set<std::int32_t> ids_des_menus_construits(bool tuiles_du_centre) {
  struct Appel {
    const char* fonction;
    std::size_t argument;
  };
  // The platform's calls and the menu wrappers (wutil::Appendmenu, which
  // draws items as pictures on large screens).
  constexpr Appel kAppels[] = {{"AppendMenuA", 2}, {"AppendMenu", 2}, {"Appendmenu", 2}, {"InsertMenuA", 3},
                               {"InsertMenu", 3},  {"ajouter", 0},    {"devant", 0},     {"devant", 2},
                               {"article", 1},     {"tuile_rouge", 1}};
  // The control centre's tiles, left and right click.
  constexpr Appel kTuiles[] = {{"Commande", 3}, {"Commande", 4}, {"Controle", 3}, {"Controle", 4}};
  std::set<std::int32_t> ids;
  for (const Source& s : sources_du_programme()) {
    // The centre's tiles and menus are read apart: some it runs itself.
    if (tuiles_du_centre != (s.chemin.rfind("panels/control_centre", 0) == 0)) continue;
    if (s.texte.find("Menu") == std::string::npos && s.texte.find("ajouter(") == std::string::npos &&
        s.texte.find("Commande(") == std::string::npos && s.texte.find("Controle(") == std::string::npos)
      continue;
    const std::map<std::string, long>& constantes = constantes_de(s);
    std::vector<Appel> appels(std::begin(kTuiles), std::end(kTuiles));
    appels.insert(appels.end(), std::begin(kAppels), std::end(kAppels));
    for (const Appel& a : appels) {
      const std::string nom = a.fonction;
      for (std::size_t p = s.texte.find(nom + "("); p != std::string::npos; p = s.texte.find(nom + "(", p + 1)) {
        if (p > 0 && est_ident(s.texte[p - 1])) continue;
        const auto args = arguments(s.texte, p + nom.size());
        if (args.size() <= a.argument) continue;
        const std::string arg = sans_blancs_autour(args[a.argument]);
        if (!arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
          ids.insert(std::stoi(arg));
        else if (constantes.count(arg))
          ids.insert(std::int32_t(constantes.at(arg)));
      }
    }
  }
  return ids;
}

// The commands the control centre runs itself rather than passing them on
// to the drawing window: the case labels and the id ranges of its sources'
// command switches.
std::set<std::int32_t> commandes_propres_au_centre() {
  const std::regex cas(R"(case\s+(\d+)\s*:)");
  const std::regex plage(R"(id\s*>=\s*(\d+)\s*&&\s*id\s*<=\s*(\d+))");
  std::set<std::int32_t> ids;
  for (const Source& s : sources_du_programme()) {
    if (s.chemin.rfind("panels/control_centre", 0) != 0) continue;
    pour_chaque(s.texte, cas, "case", false, [&ids](const std::smatch& m, std::size_t) { ids.insert(std::stoi(m[1])); });
    for (std::sregex_iterator m(s.texte.begin(), s.texte.end(), plage), fin; m != fin; ++m)
      for (std::int32_t id = std::stoi((*m)[1]); id <= std::stoi((*m)[2]); ++id) ids.insert(id);
  }
  return ids;
}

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
  // The routes whose command goes to the drawing window: the menu bar, the
  // keys, the two tool bars' buttons. Each is handled there.
  std::set<std::int32_t> offertes;
  ids_du_menu(GetMenu(cadre_Window->hwindow), offertes);
  const std::size_t du_menu = offertes.size();
  std::vector<ACCEL> touches;
  std::string erreur;
  ASSERT_TRUE(platform::parse_accelerators(lire("resources/accelerators/ACCELERATOR.txt"), touches, &erreur)) << erreur;
  for (const ACCEL& a : touches) offertes.insert(a.cmd);
  for (const TWinicon* barre : {Winicon_haute, Winicon_basse})
    if (barre != nullptr)
      for (std::uint16_t i = 0; i < barre->NumButtons; ++i)
        if (barre->Buttons[i].idCommand > 0) offertes.insert(barre->Buttons[i].idCommand);
  ASSERT_GT(du_menu, 300u) << "the menu bar was not walked";
  // Routes too: the control centre's tiles (the centre runs some itself and
  // passes the others on), the magic box (819), which shows only the rows
  // whose command is handled (and, in help mode, its help entry), and the
  // menus the code builds when they open.
  std::set<std::int32_t> routes = offertes;
  std::map<std::int32_t, std::string> origine;  // where a walked id was found, for the failures
  // A tile's command the centre runs itself never reaches the drawing
  // window: only the others must be handled there.
  const std::set<std::int32_t> du_centre = commandes_propres_au_centre();
  ASSERT_GT(du_centre.size(), 40u) << "the control centre's own cases were not read";
  std::set<std::int32_t> tuiles = ids_des_menus_construits(true);
  if (centre_de_controle_services.commandes)
    for (const auto& [id, libelle] : centre_de_controle_services.commandes()) tuiles.insert(id);
  routes.insert(tuiles.begin(), tuiles.end());
  for (auto t = tuiles.begin(); t != tuiles.end();) t = du_centre.count(*t) ? tuiles.erase(t) : std::next(t);
  for (const Tligne_de_la_boite& l : Lignes_de_la_boite_magique())
    if (l.id > 0) routes.insert(l.id);
  for (std::int32_t id : ids_des_menus_construits(false)) {
    routes.insert(id);
    origine.emplace(id, "a menu item the code appends");
  }
  // The ribbon's catalogue: each of its actions can be put on a tab, whose
  // button posts the action's command to the drawing window.
  for (const T_Entree_du_catalogue& e : Catalogue_du_ruban()) {
    routes.insert(e.icone);
    offertes.insert(e.icone);
    origine[e.icone] = std::string("the ribbon's catalogue: ") + e.libeler;
  }
  for (std::int32_t id : tuiles) origine[id] = "a control centre tile";
  // The node menu, the context menu, the grid's pop-up (9307), the arrow
  // tool's right-click menu and the pop-ups some commands open give items
  // from tables, loops or helpers of their own (the node kinds, the grid's
  // entries, the widths, the resolutions, the symbols...): they are built
  // over a named node of a selected path, or opened through their command
  // as a user's route sends it, and walked. Their owner is the drawing
  // window: each item must be handled there.
  {
    TCalque* calque = Disque_window->wmsg.col_dessin->calque_actif();
    ASSERT_NE(calque, nullptr);
    Tforme_dessin* chemin = shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFFFFFF);
    calque->metalist::insert(chemin);
    calque->Ajoute_un_index(calque->count() - 1);
    chemin->elements->noeud(1)->Set_name("A");
    std::set<std::int32_t> des_menus;
    const std::pair<const char*, HMENU> construits[] = {
        {"the node menu", Disque_window->Construire_le_menu_du_noeud(chemin, chemin->elements->noeud(1), 1)},
        {"the context menu", Disque_window->Construire_le_menu_contextuel()},
        {"the grid's pop-up", Construire_le_menu_de_la_grille()}};
    for (const auto& [quoi, m] : construits) {
      ASSERT_NE(m, nullptr);
      std::set<std::int32_t> lus;
      ids_du_menu(m, lus);
      for (std::int32_t id : lus) origine[id] = quoi;
      des_menus.insert(lus.begin(), lus.end());
      DestroyMenu(m);
    }
    // The arrow tool's right-click menu.
    Toutil_fleche* fleche = nullptr;
    for (const auto& o : Disque_window->window_outils->col)
      if (fleche == nullptr) fleche = dynamic_cast<Toutil_fleche*>(o.get());
    ASSERT_NE(fleche, nullptr);
    HMENU m = fleche->Construire_le_menu(Disque_window->wmsg);
    ASSERT_NE(m, nullptr);
    {
      std::set<std::int32_t> lus;
      ids_du_menu(m, lus);
      for (std::int32_t id : lus) origine[id] = "the arrow tool's menu";
      des_menus.insert(lus.begin(), lus.end());
    }
    DestroyMenu(m);
    // The pop-ups opened by a command, each read while it shows and then
    // dismissed; `attendu` is one of its items, so a pop-up that did not
    // open fails.
    struct Ouvreur {
      std::int32_t commande, attendu;
      const char* quoi;
    };
    constexpr Ouvreur kOuvreurs[] = {
        {10600, 10616, "the stroke widths' palette"},     {9963, 9967, "the text alignment pop-up"},
        {866, 10111, "the picture resolutions' pop-up"}, {10136, 10140, "the gradient pop-up"},
        {10267, 10274, "the selection by colour"},        {10627, 10629, "the flow chart's symbols"},
        {12600, 12620, "the concentric circles"},         {10225, 10226, "the line styles' pop-up"},
    };
    for (const Ouvreur& o : kOuvreurs) {
      std::set<std::int32_t> lus;
      platform::script_answer(platform::ScriptedAnswer::run([&lus](HWND) {
        if (HMENU montre = platform::menu_popup_menu(0)) ids_du_menu(montre, lus);
      }));
      platform::script_answer(platform::ScriptedAnswer::menu(0));
      SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(o.commande), 0);
      platform::run_until_idle();
      platform::clear_scripted_answers();
      platform::clear_modal_failures();
      EXPECT_TRUE(lus.count(o.attendu)) << o.quoi << " (" << o.commande << ") did not open with " << o.attendu;
      for (std::int32_t id : lus) origine[id] = o.quoi;
      des_menus.insert(lus.begin(), lus.end());
    }
    // The magic box's help entry, shown in help mode.
    for (const Tentree_de_la_boite& e : Entrees_de_la_boite_magique(calque, &TDisque_window::Est_une_commande_geree, true))
      if (e.id > 0) routes.insert(e.id);
    calque->vide_selection();
    calque->DeleteAll();
    // The layer menu of "Affichage", on a drawing of two layers: its fixed
    // items, and one item per layer from 10378 and from 10481.
    {
      tcol_plan deux;
      deux.list_calque->Add(new TCalque("Second"));
      HMENU calques = CreatePopupMenu();
      Remplir_le_menu_des_calques(calques, &deux);
      std::set<std::int32_t> lus;
      ids_du_menu(calques, lus);
      DestroyMenu(calques);
      for (std::int32_t id : {10377, 10378, 10379, 10478, 10479, 10480, 10481, 10482, 10582, 10583})
        EXPECT_TRUE(lus.count(id)) << "the layer menu of two layers has no item " << id;
      EXPECT_FALSE(lus.count(10380)) << "the layer menu lists a third layer";
      des_menus.insert(lus.begin(), lus.end());
    }
    routes.insert(des_menus.begin(), des_menus.end());
    offertes.insert(des_menus.begin(), des_menus.end());
  }
  // Every route to the drawing window and every command the program posts
  // reaches a handler; a tile reaches the control centre's own cases or,
  // passed on, the drawing window.
  const auto couvert = [](std::int32_t id, const auto& table) {
    for (const auto& e : table)
      if (id >= e.premier && id <= e.dernier) return true;
    return false;
  };
  std::set<std::int32_t> envoyees = offertes;
  for (const auto& c : kCommandesInternes)
    for (std::int32_t id = c.premier; id <= c.dernier; ++id) envoyees.insert(id);
  envoyees.insert(tuiles.begin(), tuiles.end());
  for (std::int32_t id : envoyees) {
    const Envoyee_sans_gestionnaire* connue = nullptr;
    for (const auto& e : kEnvoyeesSansGestionnaire)
      if (id >= e.premier && id <= e.dernier) connue = &e;
    if (connue != nullptr) {
      if (TDisque_window::Est_une_commande_geree(id))
        ADD_FAILURE() << "command " << id << " is handled now: take it out of kEnvoyeesSansGestionnaire";
      else
        std::cout << "command " << id << " is sent and not handled: " << connue->raison << "\n";
    } else
      EXPECT_TRUE(TDisque_window::Est_une_commande_geree(id))
          << "command " << id << " is sent and not handled (" << (origine.count(id) ? origine[id] : "a bar, a key or the menu bar") << ")";
  }
  // Every handled command has a route, is posted by the program, or is a known gap.
  std::vector<std::int32_t> sans_route;
  for (std::int32_t id = 1; id < 65536; ++id) {
    if (!TDisque_window::Est_une_commande_geree(id)) continue;
    if (routes.count(id)) {
      // A menu filled at run time (fonts, layers, recent files) holds what
      // the earlier tests left: only the gaps without a known route must go.
      for (const auto& e : kSansRouteLue)
        EXPECT_FALSE(id >= e.premier && id <= e.dernier &&
                     (e.raison == kCommandeSeule || e.raison == kDeveloppement || e.raison == kUnSeulIntermediaire ||
                      e.raison == kTuileDesPiecesNumeriques))
            << "command " << id << " has a route now (" << (origine.count(id) ? origine[id] : "a bar, a key, a menu") << "): take it out of kSansRouteLue";
      continue;
    }
    if (couvert(id, kCommandesInternes)) continue;
    if (couvert(id, kSansRouteLue)) continue;
    sans_route.push_back(id);
  }
  // Said as runs: a command of a range (a layer, a font, a version) is one run.
  std::string liste;
  for (std::size_t i = 0; i < sans_route.size();) {
    std::size_t j = i;
    while (j + 1 < sans_route.size() && sans_route[j + 1] == sans_route[j] + 1) ++j;
    liste += std::to_string(sans_route[i]) + (j > i ? "-" + std::to_string(sans_route[j]) : "") + " ";
    i = j + 1;
  }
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
  return Get_nom_fichier_trace_log(jour.tm_mday, jour.tm_mon + 1, jour.tm_year + 1900);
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
  ASSERT_FALSE(lignes.empty()) << "today's usage log holds no session";
  EXPECT_EQ(lignes.back().rfind("Clôture -  - ", 0), 0u) << "the session has no closing: " << lignes.back();
  // The daily usage dialog's reader counts the session.
  EXPECT_GE(Calculer_pour_un_jour(fichier_du_jour(), false), 1);
}

TEST(JournalDUsage, QuittingWritesTheClosingTheDailyTimeCountsFrom) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("JournalDUsage.Enfant", "zizire-journal", "ZIZIRE_JOURNAL_DIR");
}

}  // namespace
