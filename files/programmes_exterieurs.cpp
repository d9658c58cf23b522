/*
 * Builds the list of programs that can open a file of a given extension, drawing on registry
 * commands, fixed paths, desktop entries and the PATH. open_and_enum_key drives the work: it reads
 * the desktop entries once into a TRecherche, then runs the detectors of the extension's group,
 * which append to the caller's list and raise a counter. Most detectors are rows of a table walked
 * by one generic routine; a few have a function of their own, and lancer chooses between the two
 * by name. The desktop entries must be loaded before a detector runs, since the desktop fallbacks
 * search them. Later steps add what the registry and the MIME tables say about the extension
 * itself.
 */
#include "files/programmes_exterieurs.h"

#include <dirent.h>    // the applications folders
#include <sys/stat.h>  // stat

#include <algorithm>  // find
#include <cstdlib>    // getenv
#include <fstream>
#include <map>
#include <set>

#include "foundation/wutil_files.h"     // file_existe, get_start_repertoire
#include "framework/occupation.h"       // occuper, libre
#include "platform/system/command_mapper.h"  // program_in_path
#include "platform/system/files.h"      // FindFirstFileA
#include "platform/system/registry.h"   // HKEY_CLASSES_ROOT
#include "platform/vcl/sysutils.h"  // LowerCase
#include "foundation/contient.h"  // contient

namespace {

// ---- small text helpers ------------------------------------------------------------

// Ends the text where the marker first begins.
void couper(std::string& t, const std::string& marque) {
  // A marker that is absent leaves the text whole, so several cuts can be chained without testing
  // first. Cutting `a.exe %1 /x` at ` %1` leaves `a.exe`: everything after the marker goes too.
  const std::string::size_type p = t.find(marque);
  if (p != std::string::npos) t.resize(p);
}

// Removes each double quote, inner ones included, not just an outer pair. A marker that itself
// holds quotes can therefore no longer be found once this has run.
std::string sans_guillemets(const std::string& t) {
  std::string s;
  for (char c : t)
    if (c != '"') s += c;
  return s;
}

// ---- registry reads ---------------------------------------------------------------

enum class Racine { Classes, Utilisateur, Machine };

// Any value other than Classes and Utilisateur falls through to the machine root, so a new member
// of Racine needs its own case here.
HKEY racine(Racine r) {
  return r == Racine::Classes ? HKEY_CLASSES_ROOT : r == Racine::Utilisateur ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// The default (or named) text value of a key; `ouverte` tells whether the
// key could be opened, the result whether the value was read.
bool lire_valeur(Racine r, const std::string& cle, const char* nom, std::string& valeur, bool* ouverte = nullptr,
                 DWORD taille_max = 1024) {
  // On failure `valeur` keeps what it held before, so callers either test the result or start from
  // an empty string.
  HKEY h = nullptr;
  const bool ok = RegOpenKeyExA(racine(r), cle.c_str(), 0, KEY_READ, &h) == ERROR_SUCCESS;
  // Set before the early return, so the caller can tell a missing key from a key whose value could
  // not be read; Quand::Si_cle_absente and Get_exe_name_with_denomination rest on that difference.
  if (ouverte != nullptr) *ouverte = ok;
  if (!ok) return false;
  // One byte more than the size announced to the registry call, and zero-filled: the text is
  // terminated even when the stored value has no final zero.
  std::vector<char> tampon(taille_max + 1, 0);
  DWORD taille = taille_max, type = 0;
  // A value longer than `taille_max` makes the call fail and counts as not read, rather than being
  // cut short. Text types alone are accepted, and the variables in a REG_EXPAND_SZ text are left
  // as stored.
  const bool lue = RegQueryValueExA(h, nom, nullptr, &type, reinterpret_cast<LPBYTE>(tampon.data()), &taille) ==
                       ERROR_SUCCESS &&
                   (type == REG_SZ || type == REG_EXPAND_SZ);
  // Comes before the result is examined, so the key is closed on success and failure alike.
  RegCloseKey(h);
  if (lue) valeur = tampon.data();
  return lue;
}

// An empty result stands for a missing key, an unreadable value and an empty value alike; callers
// that build a further key from the class name test for it first.
std::string valeur_classe(const std::string& cle) {
  std::string v;
  lire_valeur(Racine::Classes, cle, nullptr, v);
  return v;
}

// ---- XDG folders --------------------------------------------------------------------

std::string env(const char* nom) {
  // An unset variable reads as an empty one, so the folder functions below apply their defaults in
  // both cases.
  const char* v = std::getenv(nom);
  return v != nullptr ? v : "";
}

// Empty pieces are dropped: "a;;b;" gives "a" and "b". This suits lists that end with their
// separator, but positions are those of the non-empty pieces only.
std::vector<std::string> separer(const std::string& t, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : t) {
    if (c == sep) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The user's own folder comes first, and the order carries meaning: the first entry seen under an
// id hides later ones, and the first folder that knows a MIME type settles it. With neither
// XDG_DATA_HOME nor HOME set, the system folders remain alone.
std::vector<std::string> dossiers_de_donnees() {
  std::vector<std::string> d;
  std::string home = env("XDG_DATA_HOME");
  if (home.empty() && !env("HOME").empty()) home = env("HOME") + "/.local/share";
  if (!home.empty()) d.push_back(home);
  std::string dirs = env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  for (const std::string& s : separer(dirs, ':')) d.push_back(s);
  return d;
}

// Same scheme as the data folders, user before system, so that the user's choice of default
// program is the first one met in Programmes_par_defaut.
std::vector<std::string> dossiers_de_configuration() {
  std::vector<std::string> d;
  std::string home = env("XDG_CONFIG_HOME");
  if (home.empty() && !env("HOME").empty()) home = env("HOME") + "/.config";
  if (!home.empty()) d.push_back(home);
  std::string dirs = env("XDG_CONFIG_DIRS");
  if (dirs.empty()) dirs = "/etc/xdg";
  for (const std::string& s : separer(dirs, ':')) d.push_back(s);
  return d;
}

// stat follows symbolic links, so a link to a folder counts as a folder; a path that cannot be
// examined counts as none.
bool est_dossier(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The escapes of a desktop-file value: \s \n \t \r \\.
std::string lire_echappements(const std::string& v) {
  // An unknown escape yields the character itself, which also handles the doubled backslash. A
  // lone backslash at the very end has nothing to escape and is kept.
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char c = v[++i];
      out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    } else {
      out += v[i];
    }
  }
  return out;
}

// The keys of one group of an ini-like file ("[Desktop Entry]").
std::map<std::string, std::string> groupe(const std::string& fichier, const std::string& nom_du_groupe) {
  // An unreadable file gives an empty map, the same as a file without the group, so callers need
  // no separate test.
  std::map<std::string, std::string> cles;
  std::ifstream f(fichier);
  std::string ligne;
  bool dedans = false;
  while (std::getline(f, ligne)) {
    // Files with Windows line ends keep a carriage return after getline; left in place, it would
    // make the group header comparison fail and would end up in the values.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    if (ligne[0] == '[') {
      // Each header line switches the state on or off, so keys of other groups, such as a desktop
      // file's extra actions, do not mix with those asked for.
      dedans = ligne == "[" + nom_du_groupe + "]";
      continue;
    }
    if (!dedans) continue;
    const std::string::size_type egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    // Only the first equals sign splits the line, so a value may contain others. Spaces around the
    // sign are trimmed: "Exec = a b=c" gives the key "Exec" and the value "a b=c".
    std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
    while (!cle.empty() && cle.back() == ' ') cle.pop_back();
    while (!valeur.empty() && valeur.front() == ' ') valeur.erase(0, 1);
    // emplace does not overwrite, so the first of two lines with the same key wins.
    cles.emplace(cle, valeur);
  }
  return cles;
}

// Walks one folder and its subfolders, forming each id from the path: "kde/a.desktop" becomes
// "kde-a.desktop", the form that the detector table and the default lists use. `vus` is shared by
// the whole walk over the data folders and must not be reset between them. A folder that cannot be
// opened is passed over.
void lire_dossier_d_applications(const std::string& dossier, const std::string& prefixe,
                                 std::set<std::string>& vus, std::vector<TEntree_de_bureau>& out, int profondeur) {
  DIR* d = ::opendir(dossier.c_str());
  if (d == nullptr) return;
  // The names are gathered first and the folder closed before going down, so no directory handle
  // stays open during the recursion.
  std::vector<std::string> noms;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") noms.push_back(n);
  }
  ::closedir(d);
  // readdir promises no order; sorting makes the candidates come out the same from one run to the
  // next.
  std::sort(noms.begin(), noms.end());
  for (const std::string& n : noms) {
    const std::string chemin = dossier + "/" + n;
    if (est_dossier(chemin)) {
      // The top folder has depth 0, so at most four levels below it are visited. The bound also
      // ends the walk when a symbolic link leads back to a parent folder.
      if (profondeur < 4) lire_dossier_d_applications(chemin, prefixe + n + "-", vus, out, profondeur + 1);
      continue;
    }
    // The suffix has 8 characters, hence the size test: it keeps the subtraction from wrapping
    // round and leaves out a file named just ".desktop".
    if (n.size() <= 8 || n.compare(n.size() - 8, 8, ".desktop") != 0) continue;
    const std::string id = prefixe + n;
    // The id is recorded before the file is read, so even an entry rejected below hides its
    // namesakes. A user's copy with Hidden=true thus removes the system's program from the list.
    if (!vus.insert(id).second) continue;  // an entry of a folder before hides this one
    std::map<std::string, std::string> g = groupe(chemin, "Desktop Entry");
    // Indexing the map creates missing keys as empty strings, so an absent Type fails the test and
    // an absent Hidden passes it.
    if (g["Type"] != "Application" || g["Hidden"] == "true") continue;
    // TryExec names a program whose absence means the entry is not usable; it is tested only when
    // given.
    if (!g["TryExec"].empty() && platform::program_in_path(lire_echappements(g["TryExec"])).empty()) continue;
    TEntree_de_bureau entree;
    entree.fichier = chemin;
    entree.id = id;
    // count is used instead of indexing: reading a missing French name by index would create it
    // empty, and the plain name would not be reached.
    entree.nom = lire_echappements(g.count("Name[fr]") ? g["Name[fr]"] : g["Name"]);
    entree.icone = lire_echappements(g["Icon"]);
    entree.exec = lire_echappements(g["Exec"]);
    // The entry is kept only if the first word of its command leads to a program, so `programme`
    // is not empty in an accepted entry.
    const std::vector<std::string> mots = platform::split_desktop_exec(entree.exec);
    if (mots.empty()) continue;
    entree.programme = platform::program_in_path(mots[0]);
    if (entree.programme.empty()) continue;
    entree.types = separer(g["MimeType"], ';');
    out.push_back(std::move(entree));
  }
}

// The file name of a path, without its folder.
std::string nom_de_fichier(const std::string& p) {
  // Accepts both kinds of separator, since candidates may be Windows or Unix paths. A path that
  // ends with a separator gives an empty name.
  const std::string::size_type s = p.find_last_of("/\\");
  return s == std::string::npos ? p : p.substr(s + 1);
}

// ---- the detectors ---------------------------------------------------------------

// How one registry value or fixed file becomes a candidate.
enum class Test { Aucun, Texte, Sans_guillemets };  // file test: none, on the text, on the unquoted text
// The condition under which a source is tried, judged on what came before it in the same detector:
// the last key tried could not be opened, nothing has been added so far, or the last key tried
// gave no value.
enum class Quand { Toujours, Si_cle_absente, Si_rien, Si_non_lue };

// Exactly one of `cle` and `fichier` is set by the helper functions below, and the table routine
// picks its branch on `cle` being null. The pointers are not owned: they must refer to text that
// outlives the table, such as string literals.
struct TSource {
  Racine racine = Racine::Classes;
  const char* cle = nullptr;      // nullptr: `fichier` is a fixed file
  const char* fichier = nullptr;  // a fixed file, tested (relative: in the program's folder)
  // The steps run in the order written, and that order matters when a marker contains quotes: it
  // has to be cut before the quotes are removed.
  std::vector<std::string> traitement;  // "|marker" cuts, "\"" removes the quotes
  Test test = Test::Aucun;
  Quand quand = Quand::Toujours;
  // When false the candidate enters the list but the counter does not move, so the counter is not
  // the length of the list.
  bool compte = true;             // adds 1 to the counter
  const char* nom = nullptr;      // a named value instead of the default one
};

// The Linux stand-in of a detector: desktop-file ids, then program names.
struct TSur_le_bureau {
  // In order of preference: the first id that has an entry ends the search.
  std::vector<const char*> ids;
  // Bare names, compared with the last part of an entry's program path and then looked up on the
  // PATH.
  std::vector<const char*> programmes;
};

// `nom` is the key by which the groups of extensions refer to a detector. When the sources add
// nothing, `bureau` is searched; both may be empty, and the detector then adds nothing.
struct TDetecteur {
  const char* nom;
  std::vector<TSource> sources;
  TSur_le_bureau bureau;
};

// The markers of the registered commands.
const std::string kQ1 = " \"%1\"";       // quoted %1
// Has no leading space, so used alone on `a.exe "%1"` it would leave a trailing space. Where both
// markers serve, kQ1 is cut first and this one catches an argument that follows without a space.
const std::string kBQ1 = "\"%1\"";       // bare quoted %1
// Without the closing quote it also matches when more text stands between %1 and that quote.
const std::string kOQ1 = " \"%1";        // open quoted %1
// Matches whatever letter or digit follows the percent sign, so it covers "%1" and "%L" alike.
const std::string kOQ = " \"%";          // open quoted %
const std::string kQL = " \"%L\"";       // quoted %L
const std::string kOQ1o = " -o \"%1\"";  // -o quoted %1
const std::string kSQ1 = " -s \"%1\"";   // -s quoted %1

// Prefixes a marker with "|" so that it can never equal kSansGuillemets, the one step that is not
// a cut; traiter drops that first character again.
std::string c(const std::string& m) { return "|" + m; }
const std::string kSansGuillemets = "\"";

// Builds a source under the classes root that counts; cle_de changes the root afterwards.
TSource cle(const char* k, std::vector<std::string> t, Test test, Quand q = Quand::Toujours) {
  TSource s;
  s.cle = k;
  s.traitement = std::move(t);
  s.test = test;
  s.quand = q;
  return s;
}
// The commonest form, a quoted program followed by a quoted argument. `"C:\P\a.exe" "%1"` is cut
// to `"C:\P\a.exe"`, then unquoted to `C:\P\a.exe`, which must exist. Swapping the two steps would
// destroy the quotes that the marker needs, and the argument would stay.
TSource generique(const char* k, Quand q = Quand::Toujours) {
  return cle(k, {c(kQ1), kSansGuillemets}, Test::Texte, q);
}
// A path is added only when the file exists. `compte` is passed as false for fallbacks that must
// not raise the counter.
TSource fichier(const char* f, Quand q = Quand::Toujours, bool compte = true) {
  TSource s;
  s.fichier = f;
  s.test = Test::Texte;
  s.quand = q;
  s.compte = compte;
  return s;
}
TSource cle_de(Racine r, const char* k, std::vector<std::string> t, Test test, Quand q = Quand::Toujours) {
  TSource s = cle(k, std::move(t), test, q);
  s.racine = r;
  return s;
}

// Rows with unquoted markers such as ` %1` remove the quotes first: `"C:\P\a.exe" "%1"` becomes
// `C:\P\a.exe %1`, then `C:\P\a.exe`. Rows with Test::Aucun add the treated text without checking
// that the file exists. To add a program, write a row here and name it in a group; a form this
// table cannot express needs its own function and a line in lancer.
const std::vector<TDetecteur>& detecteurs() {
  // Built on the first call and kept until the program ends, so the pointers that detecteur
  // returns stay valid.
  static const std::vector<TDetecteur> table = {
      {"FireFox", {cle("Applications\\firefox.exe\\shell\\open\\command", {c(" -o"), kSansGuillemets}, Test::Texte)},
       {{"firefox.desktop", "firefox-esr.desktop", "org.mozilla.firefox.desktop"}, {"firefox", "firefox-esr"}}},
      {"Hpgl_Viewer", {generique("HPGL\\shell\\open\\command")}, {}},
      {"Corel_Cad",
       {cle("CorelCAD.Document\\shell\\open\\command", {c(" /d"), kSansGuillemets}, Test::Texte),
        cle("CorelDESIGNER.Graphic.24\\shell\\Open\\command", {c(" -DDE"), kSansGuillemets}, Test::Texte)},
       {}},
      {"Open_Office_Calc",
       {cle("opendocument.CalcDocument.1\\shell\\open\\command", {c(" -o"), kSansGuillemets}, Test::Texte)},
       {{"libreoffice-calc.desktop", "org.libreoffice.LibreOffice.calc.desktop"}, {"localc"}}},
      {"Open_Office",
       {cle("opendocument.RozoDocument.1\\shell\\open\\command", {c(" -o"), kSansGuillemets}, Test::Texte)},
       {{"libreoffice-draw.desktop", "libreoffice-startcenter.desktop", "org.libreoffice.LibreOffice.draw.desktop"},
        {"libreoffice", "soffice"}}},
      {"Libre_cad", {}, {{"librecad.desktop", "org.librecad.librecad.desktop"}, {"librecad"}}},
      {"paint_shop_pro_5",
       {fichier("C:\\Program Files (x86)\\PhoXo\\PhoXo.exe"),
        cle("PSP5.Image\\shell\\Open\\command", {kSansGuillemets, c(" %1")}, Test::Aucun)},
       {}},
      {"Illustrator", {cle("Applications\\Illustrator.exe\\shell\\open\\command", {c(kQ1)}, Test::Aucun)}, {}},
      {"PhotoShop", {cle("Applications\\Photoshop.exe\\shell\\open\\command", {c(kQ1)}, Test::Aucun)}, {}},
      {"Krita",
       {cle("krita.document\\shell\\open\\command", {kSansGuillemets, c(" %1")}, Test::Aucun),
        fichier("C:\\Program Files\\Krita (x64)\\bin\\krita.exe", Quand::Si_cle_absente, false)},
       {{"org.kde.krita.desktop", "krita.desktop", "krita_krita.desktop"}, {"krita"}}},
      {"Corel_Paint_shop_pro_2020",
       {cle("PaintShopProX12_64.Image\\shell\\Open\\command", {c(kQ1)}, Test::Aucun),
        cle("PaintShopProX11.Image\\shell\\Open\\command", {c(kQ1)}, Test::Aucun, Quand::Si_rien),
        cle("PaintShopProX4.Psp\\shell\\Open\\command", {kSansGuillemets, c(" %1")}, Test::Aucun, Quand::Si_rien),
        cle("PaintShopProX15_64.Image\\shell\\Open\\command", {kSansGuillemets, c(" %1")}, Test::Aucun),
        cle("Photoshop.PDFFile.8\\Shell\\NCHconvertdoc\\command", {kSansGuillemets, c(" %1"), c(" -ex")},
            Test::Aucun)},
       {}},
      {"MsPaint", {generique("PBrush\\shell\\edit\\command")},
       {{"org.kde.kolourpaint.desktop", "kolourpaint.desktop"}, {"kolourpaint"}}},
      {"Labography", {generique("Labography\\shell\\Open\\command")}, {}},
      {"Paint_NET", {}, {{"com.github.PintaProject.Pinta.desktop", "pinta.desktop"}, {"pinta"}}},
      {"Edge", {cle("htmlfile\\shell\\open\\command", {c(" %1"), kSansGuillemets}, Test::Texte)},
       {{"microsoft-edge.desktop"}, {"microsoft-edge"}}},
      {"Gimp",
       {cle("GIMP2.alpha\\shell\\open\\command", {c(kQ1), c(kBQ1)}, Test::Sans_guillemets),
        fichier("C:\\Program Files (x86)\\GIMP 2\\bin\\gimp-2.10.exe", Quand::Si_cle_absente, false)},
       {{"gimp.desktop", "org.gimp.GIMP.desktop"}, {"gimp"}}},
      {"Google_chrome", {cle("ChromeHTML\\shell\\open\\command", {c(" --")}, Test::Sans_guillemets)},
       {{"google-chrome.desktop", "chromium.desktop", "chromium-browser.desktop"}, {"google-chrome", "chromium"}}},
      {"Drumvel_bin", {fichier("bin\\Drumvel.exe")}, {}},
      {"Corel_rozo_2020",
       {cle("CorelRozo.Graphic.24\\shell\\Open\\command", {c("-DDE"), c("-dde")}, Test::Aucun),
        cle("CorelDESIGNER.Graphic.24\\shell\\Open\\command", {c("-DDE"), c("-dde"), kSansGuillemets}, Test::Aucun),
        cle("CorelPHOTOPAINT.Image.24\\shell\\Open\\command", {c("-DDE"), c("-dde")}, Test::Aucun),
        cle("CorelRozo.Graphic.22\\shell\\Open\\command", {c(kQ1), c(" -DDE")}, Test::Aucun)},
       {}},
      {"Gimp_Alpha", {cle("GIMP2.alpha\\shell\\open\\command", {c(kQ1), c(kBQ1)}, Test::Aucun)},
       {{"gimp.desktop", "org.gimp.GIMP.desktop"}, {"gimp"}}},
      {"Gimp_2_8",
       {cle("GIMP-2.8-gbr\\shell\\open\\command", {}, Test::Aucun),
        cle("GIMP-2.0-gbr\\shell\\open\\command", {}, Test::Aucun, Quand::Si_non_lue)},
       {{"gimp.desktop", "org.gimp.GIMP.desktop"}, {"gimp"}}},
      {"Zorid_rozo", {cle("Plivex\\shell\\open\\command", {c(kQ1)}, Test::Aucun)}, {}},
      {"NotePad", {cle("Applications\\notepad.exe\\shell\\open\\command", {}, Test::Aucun)},
       {{"org.gnome.TextEditor.desktop", "org.gnome.gedit.desktop", "org.xfce.mousepad.desktop", "mousepad.desktop",
         "org.kde.kwrite.desktop"},
        {"gedit", "mousepad", "kwrite"}}},
      {"Orveldraw", {cle("Plivex\\shell\\open\\command", {c(kQ1)}, Test::Texte)}, {}},
      {"Only_office", {cle("oo-office\\Shell\\Open\\Command", {c(kQ1), kSansGuillemets}, Test::Texte)},
       {{"onlyoffice-desktopeditors.desktop"}, {"onlyoffice-desktopeditors"}}},
      {"Acrobat",
       {cle("acrobat\\shell\\open\\command", {c(" /u"), kSansGuillemets}, Test::Texte),
        generique("FreePDF.Document\\shell\\edit\\command"), generique("PDFsamBasic.FileAssoc.Pdf\\shell\\open\\command"),
        generique("PDFelement.AssocFile.FDF\\shell\\open\\command"), generique("PDF24.Reader\\Shell\\Open\\Command"),
        generique("calibre\\shell\\open\\command")},
       {{"org.gnome.Evince.desktop", "okularApplication_pdf.desktop", "org.kde.okular.desktop"}, {"evince", "okular"}}},
      {"Corel_After_Shoot", {generique("AfterShot Camera Archive\\shell\\open\\command")}, {}},
      {"PloView",
       {cle_de(Racine::Utilisateur, "SOFTWARE\\Classes\\Applications\\PloView.exe\\shell\\open\\command",
               {c(kQ1), kSansGuillemets}, Test::Texte),
        fichier("C:\\Program Files (x86)\\Isoplotec\\PloView\\PloView.exe", Quand::Si_cle_absente)},
       {}},
      {"Atom", {generique("Applications\\atom.exe\\shell\\open\\command")}, {{"atom.desktop"}, {"atom"}}},
      {"Libre_Office_Rozo", {cle("LibreOffice.Svg\\shell\\open\\command", {c(kOQ1o)}, Test::Aucun)},
       {{"libreoffice-draw.desktop", "org.libreoffice.LibreOffice.draw.desktop"}, {}}},
      {"Qcad", {cle("prg_dwg\\shell\\open\\command", {c(kQ1)}, Test::Aucun)}, {{"qcad.desktop", "org.qcad.QCAD.desktop"}, {"qcad"}}},
      {"Gravit", {cle("Gravit Design\\shell\\open\\command", {c(kQ1)}, Test::Aucun)}, {}},
      {"InkScape",
       {cle("inkscape.svg\\shell\\Open\\command", {c(kOQ1), kSansGuillemets}, Test::Texte),
        cle("svgfile\\shell\\Inkscape\\command", {c(kOQ), kSansGuillemets}, Test::Texte, Quand::Si_cle_absente)},
       {{"org.inkscape.Inkscape.desktop", "inkscape.desktop"}, {"inkscape"}}},
      {"NotePad_Plus_plus",
       {fichier("C:\\Program Files (x86)\\Notepad++\\notepad++.exe"),
        fichier("C:\\Program Files\\Notepad++Portable\\App\\Notepad++\\notepad++.exe", Quand::Si_rien)},
       {{"notepadqq.desktop"}, {"notepadqq"}}},
      {"Scribus", {cle("Scribus.Document\\shell\\open\\command", {c(kQ1)}, Test::Aucun)},
       {{"scribus.desktop", "net.scribus.Scribus.desktop"}, {"scribus"}}},
      {"Xara",
       {cle("XaraWebDocument\\shell\\open\\command", {c(kQ1)}, Test::Texte),
        cle("XaraX.Document\\shell\\open\\command", {c(kQ1)}, Test::Texte)},
       {}},
      {"FastStone", {cle("FastStone.arw\\shell\\open\\command", {c(kQ1), kSansGuillemets}, Test::Aucun)}, {}},
      {"IrfanView", {generique("Directory\\shell\\Browse with &IrfanView\\command")}, {}},
      {"Sai_easy_Paint_Tool", {generique("SOFTWARE\\Classes\\.sai\\Shell\\open\\command")}, {}},
      {"PhotoWorks", {generique("PhotoMaster.Image\\shell\\open\\command")}, {}},
      {"Xlideit", {generique("Applications\\Xlideit.exe\\Shell\\Open\\Command")}, {}},
      {"Pixillion", {cle("Applications\\pixillion.exe\\shell\\open\\command", {c(kQL), c(kQ1)}, Test::Aucun)}, {}},
      {"ReaViewer", {cle("ReaViewer.bmp\\shell\\open\\command", {c(" /view")}, Test::Aucun)}, {}},
      {"light_artist", {fichier("C:\\Program Files (x86)\\Light Artist\\lightartist.exe")}, {}},
      {"drawpad", {generique("nch.drawpad\\shell\\open\\command")}, {}},
      {"Sony_Personal_Home", {cle("sony-pmh\\shell\\open\\command", {c(" /sonypmh")}, Test::Texte)}, {}},
      {"PicasaPhotoViewer",
       {cle("picasa\\shell\\open\\command", {c(kQ1), kSansGuillemets}, Test::Texte),
        generique("Applications\\PicasaPhotoViewer.exe\\Shell\\Open\\Command", Quand::Si_cle_absente)},
       {}},
      {"acdsee", {generique("acdsee-photostudio-ultimate-2019\\shell\\open\\command")}, {}},
      {"PhotoFiltre", {generique("PhotoFiltre.Pfi\\Shell\\Open\\Command")}, {}},
      {"XnView", {generique("Applications\\xnview.exe\\shell\\open\\command")},
       {{"xnview.desktop", "XnView.desktop"}, {"xnview"}}},
      {"wdpfile", {cle("wdpfile\\shell\\open\\command", {c(" -")}, Test::Aucun)}, {}},
      {"CorelRozo", {cle("CorelRozo.Graphic.18\\shell\\Open\\command", {c(" -DDE")}, Test::Aucun)}, {}},
      {"Pixel_Neo", {generique("PixelNeo.FileAssoc\\Shell\\Open\\Command")}, {}},
      {"PainterFile", {cle("PainterFile\\shell\\open\\command", {c(" %1")}, Test::Aucun)}, {}},
      // Those whose reading has a form of its own are written below; their
      // desktop stand-ins are here.
      {"Pov_Ray", {}, {{"povray.desktop"}, {"povray"}}},
      {"GhostScript", {}, {}},
      {"TextPad", {}, {{"org.kde.kate.desktop", "kate.desktop"}, {"kate"}}},
      {"Painter", {}, {}},
      {"PhotoScape", {}, {}},
      {"RawTherapee", {}, {{"com.rawtherapee.RawTherapee.desktop", "rawtherapee.desktop"}, {"rawtherapee"}}},
      {"c2fcFile", {}, {}},
      {"text files", {}, {}},
  };
  // The rows with no sources and a function of their own are there for their desktop names alone;
  // those functions fetch `bureau` from here by name.
  return table;
}

// A linear search on the exact name, case included; an unknown name gives nullptr.
const TDetecteur* detecteur(const std::string& nom) {
  for (const TDetecteur& d : detecteurs())
    if (nom == d.nom) return &d;
  return nullptr;
}

// One run of open_and_enum_key: the list, the counter, the desktop entries.
struct TRecherche {
  // A reference to the caller's list: candidates appear there at once, and that list must outlive
  // the search.
  std::vector<std::string>& liste;
  std::int32_t compteur = 0;
  // Filled once before the detectors run and not changed afterwards; open_and_enum_key keeps
  // pointers to its elements.
  std::vector<TEntree_de_bureau> entrees;
  std::string extension;

  // Ignores empty text, so callers may pass the result of a cut without testing it. Duplicates are
  // not filtered here; the steps that want none compare with the list themselves.
  void ajouter(const std::string& t, bool compte = true) {
    if (t.empty()) return;
    liste.push_back(t);
    if (compte) ++compteur;
  }
};

// Applies the steps from first to last, each on the result of the one before. A step other than
// the quote removal must have a leading character to drop, as c() gives it.
std::string traiter(std::string v, const std::vector<std::string>& traitement) {
  for (const std::string& t : traitement) {
    if (t == kSansGuillemets) v = sans_guillemets(v);
    else couper(v, t.substr(1));
  }
  return v;
}

// Adds the text as the test says; true when added.
bool ajouter_apres_le_test(TRecherche& r, const std::string& texte, Test test, bool compte) {
  // With Test::Sans_guillemets the file is looked for under the unquoted text, yet the text is
  // added with its quotes, so a candidate in the list can be a quoted path.
  if (texte.empty()) return false;
  if (test == Test::Texte && !file_existe(texte)) return false;
  if (test == Test::Sans_guillemets && !file_existe(sans_guillemets(texte))) return false;
  r.ajouter(texte, compte);
  return true;
}

// The Linux stand-in: the named desktop entries, then the programs on the PATH.
bool chercher_sur_le_bureau(TRecherche& r, const TSur_le_bureau& b) {
  // The id loop is the outer one, so the order of the table decides, not the order in which the
  // entries were read. At most one candidate is added by the whole function.
  for (const char* id : b.ids)
    for (const TEntree_de_bureau& e : r.entrees)
      if (e.id == id) {
        r.ajouter(e.fichier);
        return true;
      }
  // Catches a program whose desktop file has an unexpected id: an entry that runs "/usr/bin/gimp"
  // matches the name "gimp".
  for (const char* p : b.programmes)
    for (const TEntree_de_bureau& e : r.entrees)
      if (nom_de_fichier(e.programme) == p) {
        r.ajouter(e.fichier);
        return true;
      }
  // Last resort for a program installed without a desktop entry. What is added here is the path of
  // the program, whereas the two searches above add the path of a ".desktop" file.
  for (const char* p : b.programmes) {
    const std::string chemin = platform::program_in_path(p);
    if (!chemin.empty()) {
      r.ajouter(chemin);
      return true;
    }
  }
  return false;
}

void lancer_le_detecteur_de_table(TRecherche& r, const TDetecteur& d) {
  // The list already holds the finds of other detectors, so "nothing added" is measured from its
  // length at the start of this one.
  const std::size_t avant = r.liste.size();
  // Both start as true, so a source that depends on a missing or unread key is skipped unless a
  // key has been tried before it in the same row.
  bool precedente_ouverte = true, precedente_lue = true;
  for (const TSource& s : d.sources) {
    // Opened is not the same as read: for "Krita", a key that exists but holds no usable command
    // still keeps the fixed path from being tried.
    if (s.quand == Quand::Si_cle_absente && precedente_ouverte) continue;
    if (s.quand == Quand::Si_rien && r.liste.size() != avant) continue;
    if (s.quand == Quand::Si_non_lue && precedente_lue) continue;
    if (s.cle == nullptr) {
      std::string f = s.fichier;
      // A path without a drive colon is taken as relative to the program's own folder. The two are
      // joined with no separator added between them.
      if (f.find(':') == std::string::npos) f = get_start_repertoire() + f;
      ajouter_apres_le_test(r, f, Test::Texte, s.compte);
      continue;
    }
    std::string v;
    // Key sources alone update the two flags; a fixed file leaves them describing the last key
    // tried.
    precedente_lue = lire_valeur(s.racine, s.cle, s.nom, v, &precedente_ouverte);
    if (precedente_lue) ajouter_apres_le_test(r, traiter(v, s.traitement), s.test, s.compte);
  }
  // The desktop is searched only when the sources gave nothing, so a program found through the
  // registry is not listed a second time from its desktop entry.
  if (r.liste.size() == avant) chercher_sur_le_bureau(r, d.bureau);
}

// ---- the detectors with a reading of their own ----------------------------------------

void paint_net(TRecherche& r) {
  std::string v;
  if (lire_valeur(Racine::Classes, "Paint.NET.1\\shell\\open\\command", nullptr, v)) {
    // The characters after the first one, up to the next double quote.
    std::string t = v.size() > 1 ? v.substr(1) : std::string();
    // The first character, normally the opening quote, is already gone, so this cut falls on the
    // closing one: `"C:\P\p.exe" "%1"` gives `C:\P\p.exe`.
    couper(t, "\"");
    if (ajouter_apres_le_test(r, t, Test::Texte, true)) return;
  }
  // The name must stay in the table: detecteur returns nullptr for an unknown one, and the result
  // is used without a test. The same holds for the other functions of this section.
  chercher_sur_le_bureau(r, detecteur("Paint_NET")->bureau);
}

void pov_ray(TRecherche& r) {
  // Two steps: the default value of ".pov" names a class, and that class holds the open command.
  const std::string classe = valeur_classe(".pov");
  std::string v;
  if (!classe.empty() && lire_valeur(Racine::Classes, classe + "\\shell\\open\\command", nullptr, v)) {
    couper(v, " %1");
    const std::string::size_type exe = v.find("exe");
    // Keeps one character after "exe", the closing quote of a quoted command: `"C:\V\v.exe" /x`
    // becomes `"C:\V\v.exe"`. When "exe" ends the text, or a single character follows it, nothing
    // is cut.
    if (exe != std::string::npos && exe + 4 < v.size()) v.resize(exe + 4);
    r.ajouter(v);
    if (!v.empty()) return;
  }
  chercher_sur_le_bureau(r, detecteur("Pov_Ray")->bureau);
}

void ghostscript(TRecherche& r) {
  // Tries the keys in this order, and within each folder the 32-bit program before the 64-bit one.
  // The first file that exists ends the function, so at most one interpreter is added.
  for (const char* k : {"SOFTWARE\\Artifex\\GPL Ghostscript\\9.54.0", "SOFTWARE\\Artifex\\GPL Ghostscript\\9.50",
                        "SOFTWARE\\Artifex\\GPL Ghostscript\\9.52"}) {
    std::string v;
    if (!lire_valeur(Racine::Machine, k, nullptr, v)) continue;
    for (const char* exe : {"\\bin\\gswin32.exe", "\\bin\\gswin64.exe"})
      if (file_existe(v + exe)) {
        r.ajouter(v + exe);
        return;
      }
  }
  // Reached when no key led to an existing program. This detector has no desktop search after it.
  for (const char* f : {"C:\\Program Files\\gs\\gs9.52\\bin\\gswin64.exe", "C:\\Program Files\\gs\\gs9.50\\bin\\gswin64.exe",
                        "C:\\Program Files\\gs\\gs9.21\\bin\\gswin64.exe"})
    if (file_existe(f)) {
      r.ajouter(f);
      return;
    }
}

void textpad(TRecherche& r) {
  // Two marks are taken in this function: this one decides whether to search the desktop, the
  // later one whether to try the fixed folders.
  const std::size_t avant = r.liste.size();
  std::string v;
  if (lire_valeur(Racine::Classes, "textfile\\shell\\open\\command", nullptr, v, nullptr, 1025)) {
    couper(v, kOQ);
    r.ajouter(v);
  }
  // Taken after the text-file class was read, so a program found there does not stop the fixed
  // folders from being tried; only a find under the program's own key does.
  const std::size_t apres_la_premiere = r.liste.size();
  if (lire_valeur(Racine::Classes, "Applications\\TextPad.exe\\shell\\open\\command", nullptr, v, nullptr, 1025)) {
    // Must come before the shorter marker. On `T.exe -s "%1"` this cut leaves `T.exe`; cutting at
    // ` "%` first would leave `T.exe -s`, and this marker would no longer match.
    couper(v, kSQ1);
    couper(v, kOQ);
    r.ajouter(v);
  }
  if (r.liste.size() == apres_la_premiere) {
    if (file_existe("C:\\Program Files\\TextPad 7\\TextPad.exe")) r.ajouter("C:\\Program Files\\TextPad 7\\TextPad.exe");
    else if (file_existe("C:\\Program Files (x86)\\TextPad 7\\TextPad.exe"))
      r.ajouter("C:\\Program Files (x86)\\TextPad 7\\TextPad.exe");
  }
  if (r.liste.size() == avant) chercher_sur_le_bureau(r, detecteur("TextPad")->bureau);
}

void painter(TRecherche& r) {
  std::string v;
  if (!lire_valeur(Racine::Machine, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Painter.exe",
                   nullptr, v))
    return;
  // Reduces the first doubled backslash to a single one: `C:\P\\p.exe` becomes `C:\P\p.exe`. Later
  // doubled ones stay as they are.
  const std::string::size_type p = v.find("\\\\");
  if (p != std::string::npos) v.erase(p, 1);
  r.ajouter(v);
}

void photoscape(TRecherche& r) {
  std::string v;
  // The folder or program is read from a named value, not the default one, and is added only if
  // fin_du_programme finds an end of program in it.
  if (lire_valeur(Racine::Utilisateur, "SOFTWARE\\Mooii\\PhotoScape", "ProgramPath", v) && fin_du_programme(v) != std::string::npos)
    r.ajouter(v);
}

void libre_cad(TRecherche& r) {
  std::string v;
  // The default value is used as a folder, to which the program's name is joined. If that file
  // does not exist, the desktop is searched.
  if (lire_valeur(Racine::Utilisateur, "SOFTWARE\\LibreCAD", nullptr, v) &&
      ajouter_apres_le_test(r, v + "\\LibreCAD.exe", Test::Texte, true))
    return;
  chercher_sur_le_bureau(r, detecteur("Libre_cad")->bureau);
}

void rawtherapee(TRecherche& r) {
  // The group that names this detector covers more picture types; for the others it adds nothing,
  // not even from the desktop.
  if (r.extension != ".jpg" && r.extension != ".png") return;
  std::string v;
  if (lire_valeur(Racine::Classes, "Directory\\shell\\Browse with RawTherapee\\command", nullptr, v)) {
    // The argument goes first, then the options: `"C:\R\r.exe" -x "%1"` becomes `"C:\R\r.exe" -x`,
    // then `"C:\R\r.exe"`.
    couper(v, kQ1);
    couper(v, " -");
    r.ajouter(v);
    // ajouter ignores an empty text, so a command that is empty after the cuts still leads on to
    // the desktop search.
    if (!v.empty()) return;
  }
  chercher_sur_le_bureau(r, detecteur("RawTherapee")->bureau);
}

void c2fc(TRecherche& r) {
  std::string v;
  if (!lire_valeur(Racine::Classes, "c2fcFile\\DefaultIcon", nullptr, v)) return;
  // An icon value is a file followed by a comma and an icon number: `C:\P\a.exe,0` gives
  // `C:\P\a.exe`.
  couper(v, ",");
  if (r.extension != ".gif") r.ajouter(v);
}

// The program registered for text files: the class of ".txt" and its open
// command; on the desktop, the default program of plain text.
void fichiers_textes(TRecherche& r) {
  const std::string classe = valeur_classe(".txt");
  std::string v;
  if (!classe.empty() && lire_valeur(Racine::Classes, classe + "\\shell\\open\\command", nullptr, v)) {
    // The marker has no quote, so it matches unquoted arguments; a command written with a quoted
    // "%1" is not cut here, and the file test below decides whether what remains is a program.
    couper(v, " %1");
    if (ajouter_apres_le_test(r, sans_guillemets(v), Test::Texte, true)) return;
  }
  // The ids come in order of preference, and one may name a program that has no entry here; the
  // first that has one is taken.
  for (const std::string& id : Programmes_par_defaut("text/plain"))
    for (const TEntree_de_bureau& e : r.entrees)
      if (e.id == id) {
        r.ajouter(e.fichier);
        return;
      }
}

// The names with their own function must be caught before the table: their rows have no registry
// sources, so the generic routine would go straight to the desktop. A name that is in neither
// place does nothing.
void lancer(TRecherche& r, const std::string& nom) {
  if (nom == "Paint_NET") return paint_net(r);
  if (nom == "Pov_Ray") return pov_ray(r);
  if (nom == "GhostScript") return ghostscript(r);
  if (nom == "TextPad") return textpad(r);
  if (nom == "Painter") return painter(r);
  if (nom == "PhotoScape") return photoscape(r);
  if (nom == "Libre_cad") return libre_cad(r);
  if (nom == "RawTherapee") return rawtherapee(r);
  if (nom == "c2fcFile") return c2fc(r);
  if (nom == "text files") return fichiers_textes(r);
  if (const TDetecteur* d = detecteur(nom)) lancer_le_detecteur_de_table(r, *d);
}

// The groups of extensions and their detectors, in order.
struct TGroupe {
  // Lower case with the dot, compared exactly, so the extension passed to open_and_enum_key has to
  // be in that form.
  std::vector<const char*> extensions;
  // Names from the detector table, in the order in which the candidates will appear in the list.
  std::vector<const char*> detecteurs;
};

// The first group that holds the extension is the only one used, so an extension repeated in a
// later group would have no effect there.
const std::vector<TGroupe>& groupes() {
  static const std::vector<TGroupe> g = {
      {{".plt", ".hgl", ".hpgl"},
       {"text files", "Atom", "NotePad_Plus_plus", "TextPad", "InkScape", "PloView", "Open_Office", "Hpgl_Viewer",
        "Corel_Cad"}},
      {{".pdf"},
       {"Illustrator", "PhotoShop", "Corel_Paint_shop_pro_2020", "Krita", "Gimp", "IrfanView", "GhostScript", "Atom",
        "NotePad_Plus_plus", "TextPad", "Google_chrome", "Edge", "InkScape", "Qcad", "PloView", "Acrobat",
        "Only_office"}},
      {{".tiff"},
       {"paint_shop_pro_5", "Illustrator", "PhotoShop", "Corel_Paint_shop_pro_2020", "Krita", "Gimp", "IrfanView"}},
      {{".webp"},
       {"MsPaint", "Krita", "Corel_Paint_shop_pro_2020", "Edge", "Gimp", "Google_chrome", "IrfanView", "Xara"}},
      {{".svg"},
       {"drawpad", "Corel_rozo_2020", "text files", "Gimp_Alpha", "Google_chrome", "Gimp_Alpha", "PhotoShop",
        "Illustrator", "Zorid_rozo", "Krita", "NotePad", "Atom", "Libre_Office_Rozo", "Qcad", "Google_chrome", "Gravit",
        "InkScape", "TextPad", "NotePad_Plus_plus", "Edge", "Open_Office"}},
      {{".xaml"}, {"Edge", "Atom", "InkScape", "TextPad", "NotePad_Plus_plus", "NotePad"}},
      {{".xml", ".ink"}, {"Google_chrome", "Edge", "Atom", "NotePad_Plus_plus", "TextPad", "NotePad"}},
      {{".txt", ".ato"},
       {"text files", "Google_chrome", "Edge", "Atom", "NotePad_Plus_plus", "TextPad", "NotePad", "Orveldraw"}},
      {{".htm"},
       {"text files", "Google_chrome", "Edge", "Atom", "NotePad_Plus_plus", "TextPad", "NotePad", "Open_Office_Calc",
        "FireFox", "Only_office"}},
      {{".sla"}, {"Scribus", "NotePad_Plus_plus", "Atom", "NotePad", "TextPad"}},
      {{".pov"}, {"TextPad", "NotePad_Plus_plus", "Pov_Ray", "Atom", "text files"}},
      {{".dxf"},
       {"text files", "Atom", "Qcad", "TextPad", "NotePad_Plus_plus", "IrfanView", "paint_shop_pro_5", "Zorid_rozo",
        "Libre_cad", "InkScape", "PloView", "Open_Office", "Open_Office_Calc", "Corel_rozo_2020"}},
      {{".ps", ".eps", ".ai"},
       {"Corel_rozo_2020", "TextPad", "PhotoShop", "Atom", "NotePad_Plus_plus", "Corel_Paint_shop_pro_2020",
        "text files", "Gravit", "Gimp_2_8", "Illustrator", "GhostScript", "PhotoShop", "IrfanView", "Xara",
        "Open_Office"}},
      {{".png", ".bmp", ".jpg", ".gif", ".tga"},
       {"Corel_rozo_2020", "Gimp_Alpha", "PhotoShop", "Illustrator", "Sai_easy_Paint_Tool", "PhotoWorks", "Xlideit",
        "Corel_Paint_shop_pro_2020", "Pixillion", "Google_chrome", "Gravit", "Libre_Office_Rozo", "ReaViewer",
        "PhotoScape", "drawpad", "Sony_Personal_Home", "Painter", "IrfanView", "PicasaPhotoViewer", "acdsee",
        "PhotoFiltre", "InkScape", "XnView", "RawTherapee", "wdpfile", "c2fcFile", "CorelRozo", "FastStone",
        "Labography", "Krita", "paint_shop_pro_5", "Paint_NET", "Zorid_rozo", "MsPaint", "Gimp_2_8", "PainterFile",
        "Xara", "Open_Office", "Pixel_Neo"}},
  };
  return g;
}

// A path whose folders are written in short form, rebuilt from their long
// names: "C:\" + F1 [+ "\" + F2] + "\" + the last part. Empty when the text
// has fewer than two backslashes.
std::string chemin_long(const std::string& t) {
  // `C:\PROGRA~1\EDITOR~1\e.exe` has backslashes at positions 2, 11 and 20. The folders up to the
  // second and third are looked up, and their long names might give `C:\Program Files\Editor
  // Two\e.exe`.
  const std::string::size_type b1 = t.find('\\');
  const std::string::size_type b2 = b1 == std::string::npos ? b1 : t.find('\\', b1 + 1);
  if (b2 == std::string::npos) return {};
  // The search returns the full name of the last element of the path; one that does not exist
  // gives an empty name.
  auto nom_long = [](const std::string& p) {
    WIN32_FIND_DATAA d{};
    HANDLE h = FindFirstFileA(p.c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return std::string();
    FindClose(h);
    return std::string(d.cFileName);
  };
  const std::string f1 = nom_long(t.substr(0, b2));
  const std::string::size_type b3 = t.find('\\', b2 + 1);
  std::string f2;
  // With just two backslashes there is a single folder, and `f2` stays empty and is left out of
  // the path.
  if (b3 != std::string::npos) f2 = nom_long(t.substr(0, b3));
  std::string chemin = "C:\\" + f1;
  if (!f2.empty()) chemin += "\\" + f2;
  // Nothing here checks that the rebuilt path exists; both callers test it with file_existe before
  // using it.
  return chemin + "\\" + t.substr(t.find_last_of('\\') + 1);
}

}  // namespace

// ---- the desktop's entries --------------------------------------------------------

std::vector<TEntree_de_bureau> Entrees_de_bureau() {
  std::vector<TEntree_de_bureau> out;
  std::set<std::string> vus;
  // One `vus` serves all the data folders, which is what lets an entry in the user's folder hide
  // the system's entry of the same id.
  for (const std::string& d : dossiers_de_donnees()) lire_dossier_d_applications(d + "/applications", "", vus, out, 0);
  return out;
}

// Tells a desktop candidate from a plain program path: the first kind is listed by the path of its
// ".desktop" file. nullptr means the candidate is not one of these entries. The pointer goes into
// the caller's vector and lasts only as long as that vector is left unchanged.
const TEntree_de_bureau* Entree_du_candidat(const std::vector<TEntree_de_bureau>& entrees, const std::string& candidat) {
  for (const TEntree_de_bureau& e : entrees)
    if (e.fichier == candidat) return &e;
  return nullptr;
}

std::string Type_mime_de_l_extension(const std::string& extension) {
  // Needs a dot and at least one character after it; "" and "." have no type.
  if (extension.size() < 2 || extension[0] != '.') return {};
  // Only patterns of the form star plus extension can match, whatever their case: ".PNG" looks for
  // "*.png".
  const std::string motif = "*" + LowerCase(extension);
  for (const std::string& d : dossiers_de_donnees()) {
    // globs2: "weight:type:glob[:flags]"; globs: "type:glob".
    for (const char* nom : {"/mime/globs2", "/mime/globs"}) {
      std::ifstream f(d + nom);
      if (!f) continue;
      const bool poids = std::string(nom) == "/mime/globs2";
      int meilleur = -1;
      std::string type;
      for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> champs = separer(ligne, ':');
        // Shorter lines are skipped before the fields are indexed below. A flags field after the
        // pattern is allowed and ignored.
        if (champs.size() < (poids ? 3u : 2u)) continue;
        // Unweighted files give each line the same weight, so their first matching line wins.
        const int w = poids ? std::atoi(champs[0].c_str()) : 50;
        const std::string& t = champs[poids ? 1 : 0];
        const std::string& g = champs[poids ? 2 : 1];
        // Strictly greater, so among equal weights the first line read is kept.
        if (LowerCase(g) == motif && w > meilleur) {
          meilleur = w;
          type = t;
        }
      }
      // The first folder that knows the extension settles the type, the user's folder before the
      // system's.
      if (!type.empty()) return type;
      break;  // globs2 holds what globs holds
    }
  }
  return {};
}

std::vector<std::string> Programmes_par_defaut(const std::string& type) {
  std::vector<std::string> ids;
  auto lire = [&](const std::string& fichier) {
    // Only the defaults are read; associations that a user added or removed in other groups of the
    // file play no part.
    std::map<std::string, std::string> g = groupe(fichier, "Default Applications");
    const auto it = g.find(type);
    if (it == g.end()) return;
    // A type may list several programs, as in "a.desktop;b.desktop;". An id already met keeps its
    // earlier, preferred place.
    for (const std::string& id : separer(it->second, ';'))
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  // Configuration folders come before the data folders, so a choice made by the user precedes what
  // the system supplies.
  for (const std::string& d : dossiers_de_configuration()) lire(d + "/mimeapps.list");
  for (const std::string& d : dossiers_de_donnees()) {
    lire(d + "/applications/mimeapps.list");
    lire(d + "/applications/defaults.list");
  }
  return ids;
}

// ---- the candidate list ------------------------------------------------------------

std::int32_t open_and_enum_key(const std::string& extension, std::vector<std::string>& liste) {
  // The search reads tens of keys and files: the tool bar's busy sign
  // (blue) shows the program at work meanwhile.
  occuper(0xFF0000);
  // The list is appended to, not emptied, so what the caller left in it stays and also takes part
  // in the duplicate tests below.
  TRecherche r{liste};
  r.extension = extension;
  // Has to precede the detectors: with no entries loaded, their desktop search could find programs
  // on the PATH only.
  r.entrees = Entrees_de_bureau();
  // Put in before any detector runs, so it precedes the programs found.
  r.ajouter(kExplorateur);
  // 3. The detectors of the first group that holds the extension.
  for (const TGroupe& g : groupes()) {
    if (std::find_if(g.extensions.begin(), g.extensions.end(), [&](const char* e) { return extension == e; }) ==
        g.extensions.end())
      continue;
    for (const char* d : g.detecteurs) {
      // This detector is shared with the other picture types of the group, but is not offered for
      // ".tga".
      if (std::string(d) == "MsPaint" && a_l_extension(extension, ".tga")) continue;
      lancer(r, d);
    }
    // Added here and not in the group, because ".ato" shares that group and does not get it.
    if (extension == ".txt") lancer(r, "Open_Office");
    break;
  }
  // 4. Whatever the group.
  if (extension == ".bmp" || extension == ".jpg" || extension == ".jpeg" || extension == ".gif" || extension == ".png")
    for (const char* d : {"Drumvel_bin", "PloView", "light_artist"}) lancer(r, d);
  // These detectors run after the group's own, and one of them may already have run there; what it
  // finds is then added again.
  if (extension == ".tiff") lancer(r, "light_artist");
  if (extension == ".tiff" || extension == ".jpg")
    for (const char* d : {"Corel_After_Shoot", "Painter", "Paint_NET"}) lancer(r, d);
  // 5. The class named after the extension.
  if (!extension.empty() && extension[0] == '.') {
    std::string v;
    // For ".abc" this reads the class "abcfile". The value is tested as it stands, with no marker
    // cut off, and commands that go through rundll are left out. A find enters the list without
    // raising the counter.
    if (lire_valeur(Racine::Classes, extension.substr(1) + "file\\shell\\open\\command", nullptr, v) &&
        !contient(v, "rundll") && file_existe(v))
      r.ajouter(v, false);
  }
  // 6. The subkeys of the extension's own open command.
  {
    HKEY h = nullptr;
    // Here the names of the subkeys themselves are the candidates; they are added without a file
    // test.
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, (extension + "\\shell\\open\\command").c_str(), 0, KEY_READ, &h) ==
        ERROR_SUCCESS) {
      for (DWORD i = 0;; ++i) {
        char nom[1025] = {};
        // Set again on each turn, because the call replaces it with the length of the name it
        // returned; kept from one turn to the next, it would shrink the room for longer names.
        DWORD taille = 1024;
        if (RegEnumKeyExA(h, i, nom, &taille, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        r.ajouter(nom);
      }
      RegCloseKey(h);
    }
  }
  // 7. The registered program, its folders in their long names.
  {
    // Unlike step 5, the class comes from the extension's default value, so it can have any name.
    const std::string classe = valeur_classe(extension);
    std::string v;
    if (!classe.empty() && lire_valeur(Racine::Classes, classe + "\\shell\\open\\command", nullptr, v)) {
      couper(v, " /dde");
      // Gives an empty text when the command has fewer than two backslashes, and then nothing is
      // added.
      const std::string chemin = chemin_long(v);
      if (!chemin.empty() && file_existe(chemin)) r.ajouter(chemin);
    }
  }
  // 8. The shell's open-with list of the extension.
  if (extension != ".pov") {
    const std::string cle = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\" + extension +
                            "\\OpenWithList";
    std::vector<std::string> noms{"a"};
    for (char n = 'a'; n <= 'z'; ++n) noms.push_back(std::string(1, n));
    for (const std::string& n : noms) {
      std::string valeur;
      // The values are named by single letters, and the first one missing ends the reading.
      if (!lire_valeur(Racine::Utilisateur, cle, n.c_str(), valeur)) break;
      // The value is a program name, not a path; its registered command supplies the path that is
      // tested below.
      std::string commande = Get_exe_name_with_denomination(valeur);
      // A tilde marks a folder in short form. When the long path exists it replaces both texts, so
      // the list receives the path instead of the bare name.
      if (contient(commande, "~")) {
        const std::string chemin = chemin_long(commande);
        if (!chemin.empty() && file_existe(chemin)) valeur = commande = chemin;
      }
      bool deja = false;
      // Containment is enough: "a.exe" counts as present when the list already holds `C:\P\a.exe`,
      // perhaps from a detector.
      for (const std::string& e : liste) deja = deja || e == valeur || contient(e, valeur);
      // The command is what gets tested, but the value is what enters the list. A short path that
      // could not be rebuilt still has its tilde and is refused here.
      if (!commande.empty() && !deja && file_existe(commande) && !contient(commande, "~") &&
          fin_du_programme(valeur) != std::string::npos)
        liste.push_back(valeur);
      // Counts each value read, added or not, which is why the list is filled directly above
      // instead of through ajouter.
      ++r.compteur;
    }
  }
  // 9. The desktop's programs for the extension's type, the default first.
  const std::string type = Type_mime_de_l_extension(extension);
  if (!type.empty()) {
    // Pointers into `r.entrees`, valid because that vector no longer changes. The default programs
    // go in first, then each entry that declares the type.
    std::vector<const TEntree_de_bureau*> pour_le_type;
    for (const std::string& id : Programmes_par_defaut(type))
      for (const TEntree_de_bureau& e : r.entrees)
        if (e.id == id) pour_le_type.push_back(&e);
    for (const TEntree_de_bureau& e : r.entrees)
      if (std::find(e.types.begin(), e.types.end(), type) != e.types.end()) pour_le_type.push_back(&e);
    // A default program usually declares the type as well and so comes twice, and a detector may
    // have listed it earlier; the comparison with the list keeps one copy.
    for (const TEntree_de_bureau* e : pour_le_type)
      if (std::find(liste.begin(), liste.end(), e->fichier) == liste.end()) r.ajouter(e->fichier);
  }
  // Ends the busy sign started at the top. There is no return in between, and one added there
  // would have to call this as well.
  libre();
  // The counter, not the list's length: some candidates are added without being counted, and step
  // 8 counts values that it does not add.
  return r.compteur;
}

std::string Get_exe_name_with_denomination(const std::string& programme) {
  const std::string base = "Applications\\" + programme + "\\shell\\";
  std::string v;
  bool ouverte = false;
  // The open command is tried only when the edit key cannot be opened. An edit key that exists
  // without a readable text value ends the search, and the result is empty.
  if (!lire_valeur(Racine::Classes, base + "edit\\command", nullptr, v, &ouverte) && !ouverte)
    lire_valeur(Racine::Classes, base + "open\\command", nullptr, v);
  // Drops the DDE switch and what follows it: `C:\P\a.exe /dde` gives `C:\P\a.exe`. Other
  // arguments and any quotes stay in the result.
  couper(v, " /dde");
  return v;
}
