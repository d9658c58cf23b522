#pragma once
// The program's string table by number, for callers that want the whole text
// as a string (status-line hints, messages shown by id, keywords of the
// writers). The table itself is the platform's (LoadStringA).

#include <cstdint>  // int32_t
#include <string>

// The text of entry id (UTF-8); empty for an id the table does not hold, a
// negative id, or when there is no table.
std::string Texte_de_la_chaine(std::int32_t id);
