#pragma once
// The stored gradients of the settings (sections "Gradian1", "Gradian2"...,
// counted by "Gradian"/"Numéro") written into a ".grd" file, as the
// gradient dialog's "Mémoriser" and the drawing window's save commands do.

#include <string>

// Writes the stored gradients into `fichier`: a new file gets a heading and
// the gradients; an existing one keeps its content, followed by the
// gradients (through a ".bak" copy that then takes its name). Into the
// program's own "gradian.grd" the stored gradients move: "Numéro" becomes
// 0. With no stored gradient nothing is written and false is answered.
bool Save_enregistrer_les_gradians_filename(const std::string& fichier);
// The same into the program's "gradian.grd".
bool Save_enregistrer_les_gradians();
