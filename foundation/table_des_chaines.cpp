#include "foundation/table_des_chaines.h"

#include "platform/win/resources.h"  // platform::string_table_text

std::string Texte_de_la_chaine(std::int32_t id) {
  return id < 0 ? std::string() : platform::string_table_text(static_cast<UINT>(id));
}
