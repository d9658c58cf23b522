// The programs registered for a kind of file, the offer to open a written
// file with one of them, and the recent image exports of section "xfile".
// The classes are read from the settings store's HKEY_CLASSES_ROOT; without
// any, the desktop's own opener stands for the registered program.

#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trace_log.h"
#include "framework/associations.h"
#include "foundation/uregedit.h"         // section "xfile"
#include "foundation/wutil_files.h"      // fin_du_programme
#include "framework/message_box.h"       // MessageBox_printf
#include "platform/system/command_mapper.h"  // program_in_path
#include "platform/system/process.h"     // ShellExecuteA, WinExec
#include "platform/system/registry.h"    // HKEY_CLASSES_ROOT
#include "platform/win/dialogs.h"        // MB_, IDYES
#include "platform/win/win.h"            // UpdateWindow

namespace {
constexpr std::uint16_t kOuvrirAvecLeLogiciel = 8326;  // "Voulez-vous ouvrir ce fichier avec le logiciel associé : "%s" ?"
constexpr std::uint16_t kOuvrirAvecProcessing = 8364;  // "Voulez-vous ouvrir ce fichier avec un processing ?"

// The default (or named) value of a key of HKEY_CLASSES_ROOT; "" when absent.
std::string valeur_classe(const std::string& cle, const char* nom = nullptr) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, cle.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return {};
  char tampon[1025] = {};
  DWORD taille = sizeof tampon - 1, type = 0;
  std::string v;
  if (RegQueryValueExA(h, nom, nullptr, &type, reinterpret_cast<LPBYTE>(tampon), &taille) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ))
    v = tampon;
  RegCloseKey(h);
  return v;
}

// The edit command of a class, else its open command; "" when none.
std::string commande_de_la_classe(const std::string& classe) {
  std::string c = valeur_classe(classe + "\\shell\\edit\\command");
  if (c.empty()) c = valeur_classe(classe + "\\shell\\open\\command");
  return c;
}

// The command line with the file in double quotes in place of "%1", or
// appended. The line ends with the file: what a command holds after "%1"
// (further placeholders such as "%*", switches meant for the desktop's
// launcher) is not passed on. The file name cannot close the quotes: a name
// holding one is refused (an empty line).
std::string ligne_de_commande(const std::string& commande, const std::string& fichier) {
  if (fichier.find('"') != std::string::npos) return {};
  const std::string cite = "\"" + fichier + "\"";
  std::string c = commande;
  const std::string::size_type p = c.find("%1");
  if (p != std::string::npos) {
    const bool deja_ouvert = p > 0 && c[p - 1] == '"';
    c.resize(p);
    return c + (deja_ouvert ? "" : " \"") + fichier + "\"";
  }
  // A command without a place for the file: its DDE switch goes (the
  // program is not driven by DDE here), the file comes last.
  const std::string::size_type dde = c.find("/dde");
  if (dde != std::string::npos) c.resize(dde);
  while (!c.empty() && c.back() == ' ') c.pop_back();
  return c + " " + cite;
}

bool lancer(const TProgramme_associe& p, const std::string& fichier) {
  if (p.commande.empty())
    return reinterpret_cast<std::intptr_t>(ShellExecuteA(nullptr, "open", fichier.c_str(), nullptr, nullptr, 1)) > 32;
  const std::string ligne = ligne_de_commande(p.commande, fichier);
  return !ligne.empty() && WinExec(ligne.c_str(), 1) > 31;
}

std::string dossier_du_programme(const std::string& commande) {
  std::string c = commande;
  if (!c.empty() && c[0] == '"') {
    const std::string::size_type fin = c.find('"', 1);
    c = c.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
  } else {
    const std::string::size_type fin = fin_du_programme(c);
    if (fin != std::string::npos) c = c.substr(0, fin);
  }
  const std::string::size_type dernier = c.find_last_of('\\');
  return dernier == std::string::npos ? std::string() : c.substr(0, dernier + 1);
}
}  // namespace

std::string Commande_de_la_classe(const std::string& classe) {
  return valeur_classe(classe + "\\shell\\open\\command");
}

bool Classe_enregistree(const std::string& classe) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, classe.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

bool Programme_installe(const std::string& nom) {
  if (nom.empty() || nom.find('/') != std::string::npos) return false;
  return !platform::program_in_path(nom).empty();
}

bool Lancer_la_commande(const std::string& commande, const std::string& fichier) {
  return lancer(TProgramme_associe{"", commande}, fichier);
}

TOuvrir_avec_plusieurs_programmes ouvrir_avec_plusieurs_programmes;

bool Ouvrir_avec_de_multiple_programme(HWND owner, const std::string& extension, const std::string& fichier,
                                       std::int32_t x, std::int32_t y) {
  return ouvrir_avec_plusieurs_programmes && ouvrir_avec_plusieurs_programmes(owner, extension, fichier, x, y);
}

bool Open_fichier_avec_extension(HWND owner, const std::string& extension, const std::string& fichier) {
  const std::string classe = valeur_classe(extension);
  // The question names the class itself ("Paint.Picture"), not its description.
  TProgramme_associe p{classe.empty() ? extension : classe, ""};
  if (!classe.empty()) {
    p.commande = commande_de_la_classe(classe);
    if (!p.commande.empty() && fin_du_programme(p.commande) == std::string::npos) return false;
  }
  if (MessageBox_printf(owner, kOuvrirAvecLeLogiciel, MB_YESNO | MB_ICONQUESTION, p.nom.c_str()) != IDYES)
    return false;
  // The question's box leaves a hole in the owner: painted again before the
  // program starts.
  if (owner != nullptr) UpdateWindow(owner);
  return lancer(p, fichier);
}

std::string get_directory_avec_extension(const std::string& extension) {
  const std::string classe = valeur_classe(extension);
  return classe.empty() ? std::string() : dossier_du_programme(commande_de_la_classe(classe));
}

void open_processing_auto_cle(std::string& dossier) {
  dossier = dossier_du_programme(valeur_classe("pde_auto_file\\shell\\open\\command"));
}

void lunch_processing_auto_cle(HWND owner, const std::string& fichier) {
  std::string c = valeur_classe("pde_auto_file\\shell\\open\\command");
  const std::string::size_type marque = c.find('%');
  if (marque != std::string::npos) c = c.substr(0, marque);
  std::string sans;
  for (char ch : c)
    if (ch != '"') sans += ch;
  while (!sans.empty() && sans.back() == ' ') sans.pop_back();
  if (sans.empty() || fichier.find('"') != std::string::npos) return;
  if (MessageBox(owner, kOuvrirAvecProcessing, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  WinExec(("\"" + sans + "\" \"" + fichier + "\"").c_str(), 1);
}

void Memoriser_dans_Regedit(const std::string& nom) {
  try {
    auto slot = [](std::int32_t n) { return "Memory_" + std::to_string(n); };
    auto lire = [&](std::int32_t n) {
      char v[1025] = {};
      RegGetPrivateProfileString("xfile", slot(n).c_str(), "", v, sizeof v);
      return std::string(v);
    };
    std::int32_t maximum = RegGetPrivateProfileInt("xfile", "Memory Image Maximum", 12);
    for (std::int32_t n = 1; n <= maximum + 1; ++n)
      if (lire(n) == nom) return;
    RegWritePrivateProfileInt("xfile", "Memory Image Explore", RegGetPrivateProfileInt("xfile", "Memory Image Explore", 0) + 1);
    const std::int32_t c = RegGetPrivateProfileInt("xfile", "Memory Image Count", 0) + 1;
    RegWritePrivateProfileString("xfile", slot(c).c_str(), nom.c_str());
    RegWritePrivateProfileInt("xfile", "Memory Image Count", c);
    maximum = RegGetPrivateProfileInt("xfile", "Memory Image Maximum", 12);
    if (maximum == 12) RegWritePrivateProfileInt("xfile", "Memory Image Maximum", 12);
    if (c < maximum + 1) return;
    // Slot 0 receives the oldest, slots 1 to M the M most recent; slot M + 1
    // keeps a copy of the newest.
    for (std::int32_t n = 1; n <= maximum + 1; ++n)
      RegWritePrivateProfileString("xfile", slot(n - 1).c_str(), lire(n).c_str());
    RegWritePrivateProfileInt("xfile", "Memory Image Count", maximum);
  } catch (...) {
    // The remembered list is a convenience: a refused write leaves it as it was.
    Signaler_l_echec("Mémorisation de « " + nom + " » dans la liste des images");
  }
}
