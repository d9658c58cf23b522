#pragma once
// wutil: files, folders and paths. The program's folder, extension checks
// and replacements, existence, size, erase, rename, copy, folder creation,
// temporary names in the data folder, special folders, drive kinds, locked
// files, whole text files and audio durations.
//
// Paths are in the program's Windows spelling ("c:\ProgramData\ZoridRozo\...",
// backslashes); the platform translates them. Failures are silent: an
// operation that fails answers its failure value and raises nothing.
// Buffers are the caller's, 1025 characters for full paths.

#include <cstdint>  // int32_t, int64_t
#include <string>

// ---- program folder and special folders ---------------------------------------------

// The executable's path cut after its last backslash (trailing backslash kept).
void get_exe_path(char* buffer);
std::string get_exe_path();
void get_start_directory(char* buffer);
std::string get_start_repertoire();
// The same; false, buffer untouched, when the path has no backslash.
bool Get_dir_appli(char* buffer);
// The folder of a shell special folder (CSIDL number); "" when unknown.
std::string SpecialFolder(int csidl);
// SpecialFolder(CSIDL_APPDATA).
std::string Get_Application_data_path();
// The user's documents folder as this system's real path (no trailing
// separator): the desktop's documents folder, else the home folder when
// that one does not exist. The folder choosers that have no folder of
// their own yet start there.
std::string Dossier_des_documents();
// Whether files can be written in the folder (path ending in its
// separator): a probe file is created there and removed.
bool Dossier_inscriptible(const std::string& dossier);
// The data folder of the program and its temporary subfolder.
inline constexpr const char* kDossierDeDonnees = "c:\\ProgramData\\ZoridRozo";
// The data folder's "temporaire", where the temporary names below live, as
// this system's real path (no trailing separator).
std::string Dossier_temporaire();
// Creates the temporary folder when missing and returns a name in it,
// spelled as this system's real path (the data folder's "temporaire"
// through the platform's path translation: the name goes to outside
// programs, into files and before the user): "Image_" + eight random
// capitals + extension (given with its point). The file is created there,
// empty, exclusively and readable by its owner only, so that no other
// process (another instance of the program included) can have placed a file
// or a link under that name beforehand; a name already taken is drawn
// again. "" when no file could be made. The caller erases it once used
// (Tnom_de_fichier_temporaire does it for a name used within one scope).
std::string Generer_un_nom_de_fichier_temporaire(const std::string& extension);
// A temporary name whose file is erased when the owner goes, however the
// function that made it ends (an early return, an exception).
class Tnom_de_fichier_temporaire {
 public:
  explicit Tnom_de_fichier_temporaire(const std::string& extension)
      : chemin_(Generer_un_nom_de_fichier_temporaire(extension)) {}
  ~Tnom_de_fichier_temporaire();
  Tnom_de_fichier_temporaire(const Tnom_de_fichier_temporaire&) = delete;
  Tnom_de_fichier_temporaire& operator=(const Tnom_de_fichier_temporaire&) = delete;
  // "" when no file could be made.
  const std::string& chemin() const { return chemin_; }

 private:
  std::string chemin_;
};
// Erases the files of the temporary folder older than `age_en_heures`:
// those a program that ended abnormally left, and the pages handed to
// another program (which may read them after this one moved on). A younger
// file may be another running instance's and stays. Returns how many went.
std::int32_t Nettoyer_le_dossier_temporaire(std::int32_t age_en_heures = 24);
// Creates, exclusively and empty, the first free name of "<chemin>",
// "<base> 2<ext>", "<base> 3<ext>"... and returns it, so that a writer that
// then fills it never overwrites a file it did not make. "" when none
// could be made (a missing or read-only folder).
std::string Creer_un_fichier_libre(const std::string& chemin);

// ---- extensions -------------------------------------------------------------------------

// Whether the extension of the path's file name (from its last point,
// point included) equals extension exactly, case included.
bool comparer_ext(const std::string& path, const std::string& extension);
// When the file name contains the extension, or the extension in upper
// case, nothing changes ("plan.ato.old" stays); otherwise the file name is
// cut at its first point and the extension appended. The folders count for
// neither: a point in a folder's name is never a cut, so the file stays in
// the folder it was named in.
void verifier_ext(char* path, const char* extension);
void verifier_ext(std::string& path, const std::string& extension);
// When the file name holds a point: cut at its first point, extension
// appended (a point in a folder name does not count).
void plaquer_extention(char* path, const char* extension);
void plaquer_extention(std::string& path, const std::string& extension);
// The extension of the path's file name, from its last point, point
// included, in lower case ("c:\a.b\Photo.JPG" gives ".jpg"); "" when the
// file name has none.
std::string extension_minuscule(const std::string& chemin);
// The one test of a file's kind by its name: whether the extension of its
// file name (from its last point, whatever its case) is `extension` (".ato").
// A folder's point or an extension met inside the name ("plan.png.txt",
// "c:\x.jpg\plan") never counts, as a substring test would count it.
bool a_l_extension(const std::string& chemin, const std::string& extension);
// In a command line ("c:\prog.d\x.EXE" -p %1), the end of its program's
// path: just past the first ".exe" (whatever its case) that ends a name,
// followed by the line's end, a blank or a quote. npos when there is none:
// a ".exe" inside a folder's name ("c:\a.exe.d\x.bat") is no program.
std::string::size_type fin_du_programme(const std::string& commande);
// The file name of a path: what follows its last backslash or slash (the
// whole path when it has neither).
std::string nom_sans_dossier(const std::string& chemin);
// When the file name holds a point: folder + "\" + the name up to its first
// point + "_" + suffix, then verifier_ext with the extension.
void verifier_prelude(char* path, const char* suffix, const char* extension);

// ---- files and folders --------------------------------------------------------------------

bool file_existe(const char* name);
bool file_existe(const std::string& name);
// The size in bytes (opened for reading, then the end sought); -1 when the
// file cannot be opened.
std::int64_t file_size(const char* name);
std::int64_t file_size(const std::string& name);
std::int64_t get_file_size(const char* name);
std::int64_t get_file_size(const std::string& name);
// The size in bytes as the file's attributes give it, without opening the
// file; -1 when the path names nothing or a folder.
std::int64_t taille_du_fichier(const std::string& chemin);
void file_erase(const char* name);
void file_erase(const std::string& name);
void file_rename(const char* old_name, const char* new_name);
// Copies the source over the destination through a temporary file beside it
// (Tfichier_temporaire): true once the copy is whole on the disk and
// renamed over the destination. False when the source cannot be read or
// the copy cannot be made, written whole (a full disk, a read-only folder)
// or renamed: the destination is then as it was and nothing is left beside
// it; `cause` (when given) receives the system's words for why.
[[nodiscard]] bool File_Copy(const char* source, const char* destination, std::string* cause = nullptr);
// File_Copy whose failure is said (Afficher_un_echec): "La copie de
// « <source> » vers « <copie> » a échoué (<cause>)." False then.
bool Copier_ou_dire_pourquoi(const std::string& source, const std::string& copie);
// Makes the folder, its parents first (in the program's spelling or this
// system's); at most 299 characters of the path are used.
void Verif_et_creer_repertoire(const char* folder);
std::int32_t Compter_le_nb_anti_slash(const char* text);
// False when the file does not exist; otherwise true when it cannot be
// opened for reading and writing (another program holds it, or it is
// read-only).
bool VerifierSiFichierEstOuvert(const char* name);
// The whole file, byte for byte; "" when empty or missing.
std::string Lecture_de_ce_fichier_txt(const char* name);
bool Is_drive_removable(char letter);
bool Is_drive_fixed(char letter);

// ---- audio files -----------------------------------------------------------------------------

// Whether the name holds ".mp3", ".wma" or ".wav", in lower or upper case.
bool is_un_fichier_audio(const char* name);
void Obtenir_la_duree(std::int32_t milliseconds, std::int32_t& hours, std::int32_t& minutes,
                      std::int32_t& seconds);
// "1 heure 2:03" for 3723000 ms with ":"; "2:05" for 125000 ms.
void get_duration(std::int32_t milliseconds, std::string& out, const std::string& separator);
