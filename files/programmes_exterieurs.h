#pragma once
// The outside programs that can open a kind of file: the candidate list of
// an extension (the file explorer, the programs of a fixed table for that
// extension, each found by a detector of its own, then the programs the
// system registers for the extension) and the lookups of registered
// commands.
//
// A detector answers from three places, in order: the settings store's
// HKEY_CLASSES_ROOT (and the few HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE
// keys some detectors read), then the desktop entries of the XDG data
// folders ("applications/*.desktop") that the detector's table names by id
// or by program, then the PATH. The programs registered for an extension
// are also the desktop entries whose MimeType holds the extension's type,
// the default one first. Nothing here writes the registry or shows a
// message. User-interface thread only.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

// ---- the desktop's entries --------------------------------------------------------

// One desktop entry that can be started: an application whose Exec names a
// program that exists.
struct TEntree_de_bureau {
  std::string fichier;    // the .desktop file (Linux path): the candidate text
  std::string id;         // "org.kde.krita.desktop" (sub-folders joined with "-")
  std::string nom;        // Name[fr], else Name
  std::string icone;      // Icon: a theme name or a path
  std::string exec;       // Exec, its escapes read
  std::string programme;  // Exec's program, its absolute path
  std::vector<std::string> types;  // MimeType
};

// Every usable entry of $XDG_DATA_HOME then $XDG_DATA_DIRS ("applications"
// folders), the first of one id winning; hidden ones, other types, entries
// without Exec and those whose program is missing are left out.
std::vector<TEntree_de_bureau> Entrees_de_bureau();
// The entry a candidate text stands for (its .desktop file), nullptr when
// none; the result points into `entrees`.
const TEntree_de_bureau* Entree_du_candidat(const std::vector<TEntree_de_bureau>& entrees, const std::string& candidat);
// The MIME type of an extension (".png" -> "image/png") from the
// shared-mime-info globs of the data folders; empty when unknown.
std::string Type_mime_de_l_extension(const std::string& extension);
// The desktop-file ids set as defaults for a type by the mimeapps.list
// files, in their order of priority.
std::vector<std::string> Programmes_par_defaut(const std::string& type);

// ---- the candidate list ------------------------------------------------------------

// The file explorer, always the first candidate.
inline constexpr const char* kExplorateur = "C:\\Windows\\explorer.exe";

// Fills `liste` (appending) with the candidates for the extension (with its
// dot) and returns the candidate counter: 1 means no program but the file
// explorer was counted. The list keeps repetitions; the chooser removes them.
std::int32_t open_and_enum_key(const std::string& extension, std::vector<std::string>& liste);

// The command registered for a program file name ("xnview.exe"):
// "Applications\<name>\shell\edit\command", else "...\open\command", cut
// at " /dde"; empty when none.
std::string Get_exe_name_with_denomination(const std::string& programme);
