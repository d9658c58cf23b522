#pragma once
// The drawing window's file commands of the base stage (Open, Save As,
// Save as it, Quit) and the services around the native save.

#include <cstdint>
#include <string>

// Open, Save As, Save as it or Quit.
bool Est_une_commande_de_fichier(std::int32_t id);
// The name ends in ".ato" or ".bio" (any case).
bool Est_une_forme_native(const std::string& fichier);
// Records the name as the project's file (settings "Project"/"Save as").
void Save_ce_nom_de_fichier_dans_project(const std::string& nom);
