#pragma once
// The stored gradients of the settings (sections "Gradian1", "Gradian2"...,
// counted by "Gradian"/"Numéro") written into a ".grd" file, as the
// gradient dialog's "Mémoriser" and the drawing window's save commands do.
//
// The file is text, each line ending in CR LF:
//   <the program's name>
//   <date> - <time>
//   [the lines of the former file, when there was one]
//   Nombre de gradians=N
//   Position=p / Color=c / Transparent=t   three lines per stop
//   ---                                     after each gradient
// The new content is written beside the file under a temporary name and
// takes the file's name only once it is complete: a failure leaves the
// former file as it was.

#include <string>

enum class Tecriture_des_gradians {
  ecrite,         // the file holds the stored gradients
  aucun_gradian,  // "Numéro" is 0: nothing to write, nothing written
  echec,          // the file could not be read, written or renamed: unchanged
};

// The writing alone, without a question or a message; `erreur` receives the
// reason of a failure. Into the program's own "gradian.grd" the stored
// gradients move: "Numéro" becomes 0 and the file is read again (its
// pictures and "Store").
Tecriture_des_gradians Ecrire_les_gradians(const std::string& fichier, std::string& erreur);

// The writing as the commands do it: with no stored gradient, question 8381
// and, on Yes, the gradient dialog (command 504 to the drawing window); a
// failure in a message box. True when the file was written.
bool Save_enregistrer_les_gradians_filename(const std::string& fichier);
// The same into the program's "gradian.grd".
bool Save_enregistrer_les_gradians();
// The path is the program's own gradient file (whatever its spelling).
bool Est_le_fichier_des_gradians_du_programme(const std::string& fichier);
