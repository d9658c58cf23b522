#pragma once
// The rules of the native save that do not need the window: where a name
// is written, which form, and the version copies' names.

#include <cstdint>  // int32_t
#include <string>

// The counter of the successive copies of the keep file (section
// "Zizire N°15"). The painting tools keep a step of their own under
// "Incrémentiel"; the two values stay apart.
inline constexpr const char* kCleCopieSuccessive = "Incrémentiel des copies successives";

// A file saved inside a folder named like itself is saved beside that
// folder: "C:\d\plan\plan.ato" gives "C:\d\plan.ato" (and "/d/plan/plan.ato"
// "/d/plan.ato"); any other name stays.
std::string Cible_dans_son_propre_dossier(const std::string& nom);
// The binary form is chosen by the extension ".bio", case counting.
bool Est_un_nom_binaire(const std::string& nom);
// The file a save under this name writes: beside a folder of its own name,
// and with ".ato" unless it is a ".bio" (verifier_ext).
std::string Fichier_ecrit_par_la_sauvegarde(const std::string& nom);
// Where the versions of a target are kept: the folder <folder><base> beside
// it, with the separator of the target's folder at its end, and <base>,
// which every version's name begins with; the base is cut before its first
// "#". The versions menu looks there.
struct Tversions_du_fichier {
  std::string dossier;
  std::string nom;
};
Tversions_du_fichier Versions_du_fichier(const std::string& cible);
// The version copy n of a target: <folder><base>\<base>#<n><ext>.
std::string Nom_de_la_version(const std::string& cible, std::int32_t n);
