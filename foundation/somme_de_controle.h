#pragma once
// The CRC-32 (the polynomial of zlib and PNG, 0xEDB88320 reflected) of a
// run of bytes: the integrity check a file carries of its own content.

#include <cstddef>
#include <cstdint>

std::uint32_t Somme_de_controle_crc32(const void* octets, std::size_t taille);
