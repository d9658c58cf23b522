// The keys and section names of the settings store that are string-table
// texts. Stored settings are found by these texts character for character
// (blanks and spellings included), so they come from the program's one string
// table and nowhere else.

#include "foundation/kv_ini_p.h"
#include "platform/win/resources.h"  // platform::string_table_text

std::string kv_ini_detail::texte_de_la_chaine(std::int32_t id, std::int32_t taille) {
  if (id < 0) return std::string();
  const std::string texte = platform::string_table_text(static_cast<UINT>(id));
  std::size_t n = texte.size();
  const std::size_t limite = taille > 0 ? static_cast<std::size_t>(taille) : 0;
  if (n > limite) {
    n = limite;
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  }
  return texte.substr(0, n);
}
