#pragma once
// The one-line hints of the program's commands: for a command id, the
// string-table number of its hint, which the menus, tool bars and command
// tiles show on the status line. Undo and Redo also name their step.

#include <cstdint>
#include <string>

// The string number of the hint of command `id` (0: none). `genre` gets 0;
// `texte` gets the label of the step undone (133) or redone (134) by the
// drawing window's undo list, without its clock and duration, or "".
std::int32_t Cherche_strid(std::int32_t id, std::int32_t& genre, std::string& texte);

// The action of an undo label ("12:03:04 Le carré, 5 ms" gives "Le carré"):
// the clock before the first blank and the recorded duration after the
// last ", " are left out.
std::string Action_du_pas_d_annulation(const std::string& label);

// The hint text of command `id` as a user reads it: the hint, then the step
// label for Undo and Redo; "" when the command has no hint or its wording
// is not in the string table.
std::string Texte_d_aide_de_la_commande(std::int32_t id);
