#pragma once
// The program's string table: texts loaded by number (status-line hints,
// messages shown by id). The table is "strings.txt" beside the executable,
// one entry a line: the number, a tab, the text, with \n, \t and \\ for a
// line break, a tab and a backslash. It is read once, at the first lookup.

#include <cstdint>  // int32_t
#include <string>

// The text of entry id (UTF-8); empty for an id the table does not hold or
// when there is no table.
std::string Texte_de_la_chaine(std::int32_t id);

// Reads another table file from now on (tests); empty: the file beside the
// executable again. The next lookup rereads.
void set_string_table_file(const std::string& path);
