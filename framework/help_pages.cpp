// haide: help pages, the program's cursors and the hourglass.
//
// Index
//   1. help pages
//   2. cursors
//   3. the hourglass
//   4. missing resources
//   5. start-up and end

#include "framework/help_pages.h"

#include <cstdio>  // snprintf
#include <cstdlib>  // atoi
#include <map>     // cursors by name
#include <vector>  // the program's own cursors, in loading order

#include "foundation/pascal_math.h"   // pas_round
#include "foundation/wutil_files.h"   // get_exe_path
#include "framework/message_box.h"    // LoadString
#include "platform/system/paths.h"    // GetWindowsDirectoryA
#include "platform/system/handles.h"  // CloseHandle
#include "platform/system/process.h"  // start_program
#include "platform/win/cursors.h"     // install_cursor_loader
#include "platform/win/win.h"
#include "foundation/trec_pref.h"  // the wait-cursor switch

// ---- 1. help pages --------------------------------------------------------------------------

namespace {

struct Diagnostics {
  std::vector<std::string> lignes;
  bool aide_signalee = false;
};

Diagnostics& diagnostics() {
  static Diagnostics d;
  return d;
}

void signaler(const std::string& ligne) {
  std::fprintf(stderr, "zizire: %s\n", ligne.c_str());
  diagnostics().lignes.push_back(ligne);
}

// "<Windows folder>\hh.exe".
std::string visualiseur() {
  char windows[1025] = {};
  GetWindowsDirectoryA(windows, sizeof windows);
  return std::string(windows) + "\\hh.exe";
}

// The viewer's one argument: "<executable folder>orveldraw.chm", with
// "::<page>" when a page is named.
std::string fichier_et_page(const std::string& page) {
  return get_exe_path() + "orveldraw.chm" + (page.empty() ? std::string() : "::" + page);
}

std::string page_of(std::uint16_t id) {
  if (id == 0) return {};
  char page[1025] = {};
  LoadString(std::uint16_t(12000 + id), page, sizeof page);
  std::string nom = page;
  if (nom.find(".htm") == std::string::npos) nom += ".htm";
  return nom;
}

// The help file and its page go to the viewer as one argument, whatever
// blanks or quotes the program's folder holds.
void lancer(const std::string& argument) {
  if (HANDLE viewer = platform::start_program("open", visualiseur().c_str(), {argument})) {
    CloseHandle(viewer);  // nothing waits for the viewer
    return;
  }
  Diagnostics& d = diagnostics();
  if (d.aide_signalee) return;
  d.aide_signalee = true;
  signaler("aide introuvable : " + platform::to_linux_path(get_exe_path() + "orveldraw.chm"));
}

}  // namespace

std::string Aide_command_line_by_string(const char* page) {
  return visualiseur() + " " + fichier_et_page(std::string(page != nullptr ? page : "") + ".htm");
}

std::string Aide_command_line(std::uint16_t id) { return visualiseur() + " " + fichier_et_page(page_of(id)); }

void Aide_context_by_string(const char* page) {
  lancer(fichier_et_page(std::string(page != nullptr ? page : "") + ".htm"));
}

void Aide_context(std::uint16_t id) { lancer(fichier_et_page(page_of(id))); }

// ---- 2. cursors --------------------------------------------------------------------------------

namespace {

// The resource names, in loading order; "CURSOR_CISEAUX" is loaded twice
// (two handles), the numbered resources are given as "#<n>".
const char* const kCurseursNommes[] = {
    "HELP_CURSOR", "HELP2_CURSOR", "ZOOM_CURSOR", "NO_MOVE_CURSOR", "DOIGT_CURSOR", "ORGANIGRAMME",
    "BLOC_TEXT_CURSOR", "PEINTURE", "PINCEAU", "IMPRIMANTE", "CURSOR_time_clone", "CURSOR_TIME_redraw",
    "CURSOR_CISEAUX", "CURSOR_RECAROND", "CURSOR_MOVEFINE", "CURSOR_MOVEFINEBICUBIC", "CURSOR_MOVEFINESPLINE",
    "CURSOR_MOVEFINEBEZIER", "CURSOR_MOVEFINELIGNE", "CURSOR_MOVECLONE", "CURSOR_MOVESMALL", "CURSOR_SELECTION",
    "CURSOR_COTA_HORI", "CURSOR_COTA_VERTI", "CURSOR_ANGLE", "CURSOR_ROTATION", "CURSOR_DEPLACEMENT_LIGNE",
    "CURSOR_PARRALELLE_LIGNE", "CURSOR_ROTATION_LIGNE", "CURSOR_PERPENDICULAIRE_LIGNE", "CURSOR_CISEAUX",
    "#9900", "#9901", "#9902", "#9903", "#9904", "#9905", "#9906", "#9907", "CU_HORL_00", "CU_HORL_01",
    "CU_HORL_02", "CU_HORL_03", "CU_HORL_04", "CU_HORL_05", "CU_HORL_06", "CU_HORL_07", "CU_HORL_08",
    "CU_HORL_09", "CU_HORL_10", "CU_HORL_11", "CU_HORL_12", "101", "CURSOR_MOVE_LITTLE_TEXT", "CURSEUR_PIPETTE",
    "DROPDOWN", "CURSOR_HAND", "CURSOR_BLOC", "CURSOR_UP_LEFT_ZOOM", "CURSOR_DOWN_RIGHT_ZOOM", "CURSOR_HAND_MOVE",
    "CURSOR_HAND_PLOT", "CURSOR_HAND_DOWN", "ARROW_INVERTED"};

struct CurseurSysteme {
  const char* nom;
  LPCSTR id;
};

struct Curseurs {
  std::vector<HCURSOR> propres;             // every handle loaded, in order (null ones included)
  std::map<std::string, HCURSOR> par_nom;   // first handle of each name; system ones under "IDC_..."
  HCURSOR horloge[13] = {};
  bool charges = false;
};

Curseurs& curseurs() {
  static Curseurs c;
  return c;
}

HCURSOR charger(const char* nom) {
  if (nom[0] == '#') return LoadCursorA(nullptr, MAKEINTRESOURCEA(std::atoi(nom + 1)));
  return LoadCursorA(nullptr, nom);
}

std::int32_t dernier_cadre = 0;  // the hourglass frame shown last by the per-mille variant

}  // namespace

void Init_cursor() {
  platform::install_cursor_loader();
  Curseurs& c = curseurs();
  if (c.charges) return;
  std::string absents;
  for (const char* nom : kCurseursNommes) {
    HCURSOR h = charger(nom);
    c.propres.push_back(h);
    const std::string cle = nom[0] == '#' ? std::string(nom + 1) : std::string(nom);
    c.par_nom.emplace(cle, h);
    if (h == nullptr && absents.find(cle) == std::string::npos) absents += (absents.empty() ? "" : ", ") + cle;
  }
  if (!absents.empty()) signaler("curseurs absents des ressources : " + absents);
  for (int i = 0; i <= 12; ++i) {
    char nom[20];  // room for any int: i stays below 13, but the compiler cannot always see it
    std::snprintf(nom, sizeof nom, "CU_HORL_%02d", i);
    c.horloge[i] = c.par_nom[nom];
  }
  const CurseurSysteme systeme[] = {
      {"IDC_ARROW", IDC_ARROW},     {"IDC_IBEAM", IDC_IBEAM},       {"IDC_WAIT", IDC_WAIT},
      {"IDC_CROSS", IDC_CROSS},     {"IDC_SIZEALL", IDC_SIZEALL},   {"IDC_SIZENS", IDC_SIZENS},
      {"IDC_SIZEWE", IDC_SIZEWE},   {"IDC_SIZENESW", IDC_SIZENESW}, {"IDC_SIZENWSE", IDC_SIZENWSE},
      {"IDC_UPARROW", IDC_UPARROW}};
  for (const CurseurSysteme& s : systeme) c.par_nom[s.nom] = LoadCursorA(nullptr, s.id);
  c.charges = true;
}

void Done_cursor() {
  Curseurs& c = curseurs();
  for (HCURSOR h : c.propres)
    if (h != nullptr) DestroyCursor(h);
  c.propres.clear();
  c.par_nom.clear();
  for (HCURSOR& h : c.horloge) h = nullptr;
  c.charges = false;
}

HCURSOR Curseur_du_programme(const std::string& nom) {
  const Curseurs& c = curseurs();
  const auto it = c.par_nom.find(nom);
  return it != c.par_nom.end() ? it->second : nullptr;
}

HCURSOR setcursor_wait() {
  if (trec_pref.bool_check_afficher_le_curseur_d_attente != 0) return SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  return SetCursor(GetCursor());
}

// ---- 3. the hourglass -----------------------------------------------------------------------------

void Show_horloge_curseur(std::int32_t percent) {
  const std::int32_t cadre = percent * 12 / 100;  // truncates toward zero, as div does
  if (cadre < 0 || cadre > 12) return;
  SetCursor(curseurs().horloge[cadre]);
}

void Show_horloge_curseur(double percent) { Show_horloge_curseur(std::int32_t(pas_round(percent))); }

void Init_pour_mille() { dernier_cadre = -1; }

void Show_horloge_curseur_pour_mille(double per_mille) {
  const auto percent = std::int32_t(pas_round(per_mille / 10.0));
  const std::int32_t cadre = percent * 12 / 100;
  if (cadre == dernier_cadre) return;
  dernier_cadre = cadre;
  Show_horloge_curseur(percent);
}

// ---- 4. missing resources ------------------------------------------------------------------------

const std::vector<std::string>& haide_diagnostics() { return diagnostics().lignes; }

void clear_haide_diagnostics() {
  diagnostics().lignes.clear();
  diagnostics().aide_signalee = false;
}

// ---- 5. start-up and end ------------------------------------------------------------------------

void haide_initialization() { Init_cursor(); }

void haide_finalization() { Done_cursor(); }
