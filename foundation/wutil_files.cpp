/*
 * Finds the program's and the user's folders, reserves temporary and free file names, reworks
 * extensions, and measures, reads, copies and deletes files. Paths may be spelled with backslashes
 * or slashes; platform::to_linux_path gives the form that the POSIX and std::filesystem calls
 * take. A new name is reserved by creating its empty file, so whoever receives a name also owns a
 * file on disk. The char* forms that return a path work on a std::string and write it back through
 * copy_out. Lookups and creations tell of failure by an empty string, -1 or false, while
 * file_erase, file_rename and Verif_et_creer_repertoire report nothing.
 */
#include "foundation/wutil_files.h"

#include <fcntl.h>   // open, O_EXCL
#include <unistd.h>  // close

#include <cctype>   // tolower
#include <cerrno>   // EEXIST
#include <chrono>   // the temporary files' age
#include <filesystem>  // the temporary folder's sweep
#include <exception>  // the probe's failure
#include <cstring>  // strlen, strstr, strchr, strrchr
#include <vector>

#include "foundation/echec_signale.h"  // Afficher_un_echec
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "foundation/wutil.h"  // Alea
#include "platform/system/error_text.h"  // error_text
#include "platform/system/files.h"
#include "platform/system/handles.h"  // CloseHandle
#include "platform/system/paths.h"    // GetModuleFileNameA, SHGetSpecialFolderPathA
#include "platform/vcl/streams.h"     // TMemoryStream

namespace {

// Also the size a caller's char* buffer must have: copy_out is not told the real size and may
// write 1024 characters and the terminator.
constexpr std::size_t kPathBuffer = 1025;

// Changes a to z only, whatever the locale; accented bytes pass through unchanged.
std::string upper_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The result keeps its last backslash, so a name can be appended directly: "C:\app\x.exe" gives
// "C:\app\". It is empty when the system gives no path or the path has no backslash.
std::string exe_folder() {
  char path[kPathBuffer] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, static_cast<DWORD>(sizeof(path)));
  if (n == 0) return {};
  const std::string full(path);
  const std::size_t slash = full.rfind('\\');
  return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

// Longer text is cut at 1024 bytes and still terminated. The text must not lie in the buffer
// itself, since memcpy does not allow overlap; callers pass a separate std::string.
void copy_out(char* buffer, const std::string& text) {
  if (buffer == nullptr) return;
  const std::size_t n = text.size() < kPathBuffer - 1 ? text.size() : kPathBuffer - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

// A null or empty name gives the same value as a failed CreateFileA, so callers need a single
// test.
HANDLE open_existing(const char* name, DWORD access, DWORD share) {
  if (name == nullptr || *name == '\0') return INVALID_HANDLE_VALUE;
  return CreateFileA(name, access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The invalid value has all its bits set, the directory bit included, so without the first test a
// missing path would pass for a folder.
bool is_folder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

// ---- program folder and special folders ---------------------------------------------

void get_exe_path(char* buffer) { copy_out(buffer, exe_folder()); }
std::string get_exe_path() { return exe_folder(); }
void get_start_directory(char* buffer) { copy_out(buffer, exe_folder()); }
std::string get_start_repertoire() { return exe_folder(); }

// On failure the buffer is left as it was, where get_exe_path would write an empty string into it.
bool Get_dir_appli(char* buffer) {
  const std::string folder = exe_folder();
  if (folder.empty()) return false;
  copy_out(buffer, folder);
  return true;
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return {};
  return path;
}

std::string Get_Application_data_path() { return SpecialFolder(CSIDL_APPDATA); }

// Returns the Linux spelling, and the home folder when the documents folder is unknown or does not
// exist.
std::string Dossier_des_documents() {
  const std::string documents = platform::to_linux_path(SpecialFolder(CSIDL_PERSONAL));
  std::error_code ec;
  if (!documents.empty() && std::filesystem::is_directory(documents, ec)) return documents;
  return platform::home_dir();
}

namespace {

// Creates the file exclusively: false when the name is taken or the folder
// refuses it. `cause` receives errno.
bool creer_exclusivement(const std::string& chemin, mode_t mode, int& cause) {
  // O_EXCL makes the test and the creation one step, so two programs cannot both obtain the same
  // name. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
  const int fd = ::open(platform::to_linux_path(chemin).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) {
    cause = errno;
    return false;
  }
  ::close(fd);
  return true;
}

// The program's spelling, which Verif_et_creer_repertoire walks up.
std::string dossier_temporaire_windows() { return std::string(kDossierDeDonnees) + "\\temporaire"; }

}  // namespace

std::string Dossier_temporaire() { return platform::to_linux_path(dossier_temporaire_windows()); }

// The file exists, empty and readable by its owner alone (0600), when its name is returned; the
// caller has to remove it. An empty result means that no file was made.
std::string Generer_un_nom_de_fichier_temporaire(const std::string& extension) {
  // Opening with O_CREAT makes the file but not its folder, so the folder has to come first.
  Verif_et_creer_repertoire(dossier_temporaire_windows().c_str());
  const std::string reel = Dossier_temporaire();
  for (int essai = 0; essai < 100; ++essai) {
    std::string name = reel + "/Image_";
    for (int i = 0; i < 8; ++i) name += Alea();
    name += extension;
    int cause = 0;
    if (creer_exclusivement(name, 0600, cause)) return name;
    // Only a taken name is worth another draw; a refused or missing folder would fail the same way
    // a hundred times.
    if (cause != EEXIST) return {};
  }
  return {};
}

// The file goes with the object, so its content must be read or moved before the scope ends. If it
// was moved away, as the WebP export does with its result, the deletion finds nothing and that is
// ignored.
Tnom_de_fichier_temporaire::~Tnom_de_fichier_temporaire() {
  if (!chemin_.empty()) file_erase(chemin_);
}

// Returns how many files were really deleted. The error_code forms are used so that a file
// vanishing during the sweep is skipped instead of raising an exception.
std::int32_t Nettoyer_le_dossier_temporaire(std::int32_t age_en_heures) {
  namespace fs = std::filesystem;
  std::error_code e;
  const fs::path dossier = Dossier_temporaire();
  fs::directory_iterator i(dossier, e);
  if (e) return 0;  // no folder yet: nothing to clean
  // With an age of 24, files written within the last 24 hours stay, which spares those still in
  // use by a running copy of the program.
  const auto limite = fs::file_time_type::clock::now() - std::chrono::hours(age_en_heures);
  std::int32_t effaces = 0;
  for (; i != fs::directory_iterator(); i.increment(e)) {
    if (e) break;
    // Files only, and a link is not followed: only what lies in the folder goes.
    if (!i->is_regular_file(e) || i->is_symlink(e)) continue;
    const auto quand = i->last_write_time(e);
    if (e || quand > limite) continue;
    if (fs::remove(i->path(), e)) ++effaces;
  }
  return effaces;
}

// Tries the name itself, then numbered ones: if "photo.jpg" is taken, "photo 2.jpg", then "photo
// 3.jpg", up to 9999. The file is created empty to hold the name, and an empty result means
// failure.
std::string Creer_un_fichier_libre(const std::string& chemin) {
  const std::size_t separateur = chemin.find_last_of("\\/");
  const std::size_t debut_du_nom = separateur == std::string::npos ? 0 : separateur + 1;
  std::size_t point = chemin.rfind('.');
  // A dot in a folder name or at the very start of the file name begins no extension: ".profile"
  // becomes ".profile 2", and "a.b/c" becomes "a.b/c 2".
  if (point == std::string::npos || point <= debut_du_nom) point = chemin.size();
  const std::string base = chemin.substr(0, point), ext = chemin.substr(point);
  for (int n = 1; n < 10000; ++n) {
    const std::string nom = n == 1 ? chemin : base + " " + std::to_string(n) + ext;
    int cause = 0;
    // Mode 0666, narrowed by the umask, gives an ordinary user file, unlike the private temporary
    // ones.
    if (creer_exclusivement(nom, 0666, cause)) return nom;
    if (cause != EEXIST) return {};
  }
  return {};
}

// ---- extensions -------------------------------------------------------------------------

bool comparer_ext(const std::string& path, const std::string& extension) {
  // Compares from the last dot, case included: "a.tar.gz" matches ".gz" but not ".GZ" or
  // ".tar.gz".
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t point = path.rfind('.');
  if (point == std::string::npos || point < name_start) return false;
  return path.compare(point, std::string::npos, extension) == 0;
}

namespace {

// Where the file name of a path starts (after its last backslash or slash).
std::size_t debut_du_nom(const std::string& path) {
  const std::size_t s = path.find_last_of("\\/");
  return s == std::string::npos ? 0 : s + 1;
}

}  // namespace

// The name is left alone when it contains the extension anywhere, in the given case or in
// capitals. Otherwise it is cut at its first dot: "a.b.txt" with ".jpg" becomes "a.jpg". An empty
// extension is always found, so it changes nothing.
void verifier_ext(std::string& path, const std::string& extension) {
  const std::size_t debut = debut_du_nom(path);
  if (path.find(extension, debut) != std::string::npos) return;
  if (path.find(upper_ascii(extension), debut) != std::string::npos) return;
  const std::size_t point = path.find('.', debut);
  if (point != std::string::npos) path.resize(point);
  path += extension;
}

// The result can be longer than the text that came in, so the buffer needs room for more than its
// present content.
void verifier_ext(char* path, const char* extension) {
  if (path == nullptr || extension == nullptr) return;
  std::string text(path);
  verifier_ext(text, std::string(extension));
  copy_out(path, text);
}

// Unlike verifier_ext, a name without a dot stays without extension, and an extension already
// there is replaced whatever it is.
void plaquer_extention(std::string& path, const std::string& extension) {
  const std::size_t point = path.find('.', debut_du_nom(path));
  if (point == std::string::npos) return;
  path.resize(point);
  path += extension;
}

void plaquer_extention(char* path, const char* extension) {
  if (path == nullptr || extension == nullptr) return;
  std::string text(path);
  plaquer_extention(text, std::string(extension));
  copy_out(path, text);
}

std::string nom_sans_dossier(const std::string& chemin) {
  const std::string::size_type p = chemin.find_last_of("\\/");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

// The result includes the dot: "A.JPG" gives ".jpg". A dot before the last separator belongs to a
// folder and gives "".
std::string extension_minuscule(const std::string& chemin) {
  const std::size_t point = chemin.find_last_of('.');
  const std::size_t separateur = chemin.find_last_of("\\/");
  if (point == std::string::npos || (separateur != std::string::npos && point < separateur)) return "";
  std::string e = chemin.substr(point);
  // The cast matters: tolower is undefined for the negative values that accented bytes have where
  // char is signed.
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

// The wanted extension, given with its dot, is reduced the same way, so its case does not matter.
// An empty one is refused, as it would otherwise match every name without extension.
bool a_l_extension(const std::string& chemin, const std::string& extension) {
  return !extension.empty() && extension_minuscule(chemin) == extension_minuscule("x" + extension);
}

// Returns the index just after ".exe" in a command line, in any case: "C:\a.exe /s" gives 8.
// Spaces in the path are no obstacle, since only the extension is sought; npos when there is none.
std::string::size_type fin_du_programme(const std::string& commande) {
  // Written as p + 4 <= size because size - 4 would wrap round for a text shorter than four
  // characters.
  for (std::string::size_type p = 0; p + 4 <= commande.size(); ++p) {
    if (commande[p] != '.') continue;
    std::string e = commande.substr(p, 4);
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (e != ".exe") continue;
    const std::string::size_type fin = p + 4;
    // The extension must end there or be followed by a delimiter, so that "a.exe.bak" or "a.exes"
    // is passed over.
    if (fin == commande.size() || std::strchr(" \t\"',", commande[fin]) != nullptr) return fin;
  }
  return std::string::npos;
}

// "C:\a\photo.jpg" with suffix "s" and extension ".png" becomes "C:\a\photo_s.png". A name without
// a dot leaves the path unchanged.
void verifier_prelude(char* path, const char* suffix, const char* extension) {
  if (path == nullptr) return;
  const std::string text(path);
  const std::size_t slash = text.rfind('\\');
  const std::string folder = slash == std::string::npos ? std::string() : text.substr(0, slash);
  const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
  const std::size_t point = name.find('.');
  if (point == std::string::npos) return;
  // A bare file name stays bare: no backslash is put in front of it.
  std::string result = slash == std::string::npos ? std::string() : folder + "\\";
  result += name.substr(0, point) + "_" + (suffix != nullptr ? suffix : "");
  verifier_ext(result, std::string(extension != nullptr ? extension : ""));
  copy_out(path, result);
}

// ---- files and folders --------------------------------------------------------------------

bool file_existe(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  const DWORD attributes = GetFileAttributesA(name);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
bool file_existe(const std::string& name) { return file_existe(name.c_str()); }

// Opens the file, so it needs read access; taille_du_fichier reads only the attributes.
std::int64_t file_size(const char* name) {
  HANDLE file = open_existing(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  if (file == INVALID_HANDLE_VALUE) return -1;
  LARGE_INTEGER size{};
  const BOOL ok = GetFileSizeEx(file, &size);
  CloseHandle(file);
  return ok ? static_cast<std::int64_t>(size.QuadPart) : -1;
}
std::int64_t file_size(const std::string& name) { return file_size(name.c_str()); }
std::int64_t get_file_size(const char* name) { return file_size(name); }
std::int64_t get_file_size(const std::string& name) { return get_file_size(name.c_str()); }

// Gives -1 for a missing file or a folder, and 0 for an empty file; the WebP routines test for <=
// 0 to catch both.
std::int64_t taille_du_fichier(const std::string& chemin) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (!GetFileAttributesExA(chemin.c_str(), GetFileExInfoStandard, &d)) return -1;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // High 1 and low 0 give 4294967296.
  return (std::int64_t(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

void file_erase(const char* name) {
  if (name != nullptr && *name != '\0') DeleteFileA(name);
}
void file_erase(const std::string& name) { file_erase(name.c_str()); }

void file_rename(const char* old_name, const char* new_name) {
  if (old_name == nullptr || new_name == nullptr) return;
  MoveFileA(old_name, new_name);
}

bool File_Copy(const char* source, const char* destination, std::string* cause) {
  if (source == nullptr || destination == nullptr || *destination == '\0') {
    if (cause != nullptr) *cause = platform::error_text(ENOENT);
    return false;
  }
  // Through a temporary file beside the copy, renamed over it once whole:
  // a copy already there stays as it was when this one fails.
  return Copier_par_un_fichier_temporaire(source, destination, cause);
}

// The failure has already been shown to the user when this returns false, so a caller that reports
// it again would show it twice.
bool Copier_ou_dire_pourquoi(const std::string& source, const std::string& copie) {
  std::string cause;
  if (File_Copy(source.c_str(), copie.c_str(), &cause)) return true;
  Afficher_un_echec("La copie de « " + source + " » vers « " + copie + " » a échoué (" + cause + ").");
  return false;
}

std::int32_t Compter_le_nb_anti_slash(const char* text) {
  std::int32_t n = 0;
  if (text == nullptr) return 0;
  for (; *text != '\0'; ++text) {
    if (*text == '\\') ++n;
  }
  return n;
}

// CreateDirectoryA makes one level only, hence the recursion: "c:\a\b" makes "c:\a", then
// "c:\a\b". Each call gets a shorter path, which ends it. A failure shows only when the folder is
// used.
void Verif_et_creer_repertoire(const char* folder) {
  if (folder == nullptr || *folder == '\0') return;
  std::string path(folder);
  if (path.size() > 299) path.resize(299);
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  // The parents first, in either spelling; a drive's or the system's root
  // is there already.
  const std::size_t separateur = path.find_last_of("\\/");
  // In "c:\a" the separator is at 2 after a colon, and in "/a" at 0: both parents are roots, so
  // the recursion stops.
  if (separateur != std::string::npos && separateur > 0 && !(separateur == 2 && path[1] == ':'))
    Verif_et_creer_repertoire(path.substr(0, separateur).c_str());
  // "c:" alone is a drive, not a folder to make.
  if (path.size() == 2 && path[1] == ':') return;
  if (!is_folder(path)) CreateDirectoryA(path.c_str(), nullptr);
}

bool VerifierSiFichierEstOuvert(const char* name) {
  // A missing file must be answered first, because the failed opening below would count it as
  // open.
  if (!file_existe(name)) return false;
  // Sharing mode 0 asks for the file alone, which is refused while another handle holds it. Any
  // other refusal of read and write access also counts as open.
  HANDLE file = open_existing(name, GENERIC_READ | GENERIC_WRITE, 0);
  if (file == INVALID_HANDLE_VALUE) return true;
  CloseHandle(file);
  return false;
}

// Returns the bytes as they are, without converting line ends or encoding. A missing file and an
// empty one both give "".
std::string Lecture_de_ce_fichier_txt(const char* name) {
  HANDLE file = open_existing(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  std::vector<char> block(65536);
  for (;;) {
    DWORD read = 0;
    // A read error ends the loop like the end of the file, and what was read so far is returned.
    if (!ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read, nullptr) || read == 0) break;
    text.append(block.data(), read);
  }
  CloseHandle(file);
  return text;
}

bool Is_drive_removable(char letter) {
  const std::string root = std::string(1, letter) + ":\\";
  // The root must also be reachable, so a removable drive with no medium in it gives false.
  return is_folder(root) && GetDriveTypeA(root.c_str()) == DRIVE_REMOVABLE;
}

bool Is_drive_fixed(char letter) {
  const std::string root = std::string(1, letter) + ":\\";
  return GetDriveTypeA(root.c_str()) == DRIVE_FIXED;
}

// ---- audio files -----------------------------------------------------------------------------

bool is_un_fichier_audio(const char* name) {
  // The extension is sought anywhere in the text, in small letters or capitals; a mixed ".Mp3" is
  // not recognised.
  if (name == nullptr) return false;
  for (const char* extension : {".mp3", ".wma", ".wav"}) {
    if (std::strstr(name, extension) != nullptr) return true;
    if (std::strstr(name, upper_ascii(extension).c_str()) != nullptr) return true;
  }
  return false;
}

void Obtenir_la_duree(std::int32_t milliseconds, std::int32_t& hours, std::int32_t& minutes,
                      std::int32_t& seconds) {
  // 3725000 ms gives 1 hour, a rest of 125 seconds, then 2 minutes and 5 seconds. Fractions of a
  // second are dropped.
  hours = milliseconds / 3600000;
  const std::int32_t rest = milliseconds / 1000 - hours * 3600;
  minutes = rest / 60;
  seconds = rest % 60;
}

// With ":" as separator, 3725000 gives "1 heure 2:05" and 65000 gives "1:05"; the hours appear
// only from one hour on.
void get_duration(std::int32_t milliseconds, std::string& out, const std::string& separator) {
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  Obtenir_la_duree(milliseconds, hours, minutes, seconds);
  out.clear();
  if (hours > 0) out = std::to_string(hours) + " heure ";
  out += std::to_string(minutes) + separator;
  if (seconds < 10 && seconds >= 0) out += '0';
  out += std::to_string(seconds);
}

bool Dossier_inscriptible(const std::string& dossier) {
  // The folder must end with its separator, as the probe's name is appended directly.
  const std::string essai = dossier + "zizire_essai.tmp";
  try {
    TMemoryStream m;
    // Saving the empty stream is the test itself: attributes alone would not prove that a file can
    // be created, and a refusal arrives as an exception.
    m.SaveToFile(essai);
  } catch (const std::exception&) {
    return false;
  }
  DeleteFileA(essai.c_str());
  return true;
}
