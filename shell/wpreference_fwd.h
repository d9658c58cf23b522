#pragma once
// The remembered saved files as the lower layers reach them; the list class
// itself (TRead_last_file) is in shell/wpreference.h.

#include <string>

// True when the remembered-files list (TRead_last_file) holds exactly that
// name.
bool Fichier_deja_memorise(const std::string& nom);
