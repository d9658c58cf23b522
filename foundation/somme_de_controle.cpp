// CRC-32, one table of 256 entries made once.

#include "foundation/somme_de_controle.h"

#include <array>

namespace {

std::array<std::uint32_t, 256> table_crc32() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

}  // namespace

std::uint32_t Somme_de_controle_crc32(const void* octets, std::size_t taille) {
  static const std::array<std::uint32_t, 256> table = table_crc32();
  const auto* p = static_cast<const unsigned char*>(octets);
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < taille; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
