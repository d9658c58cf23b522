#pragma once
// Internals of kv_ini.

#include <cstdint>  // int32_t
#include <string>

namespace kv_ini_detail {

// The string-table text of id, the key under which a preference is stored,
// cut to `taille` bytes (never inside a character); empty for an id the
// table does not hold.
std::string texte_de_la_chaine(std::int32_t id, std::int32_t taille);

}  // namespace kv_ini_detail
