/*
 * Expects the same traversal twice with Mode_ajouter between: the first run sizes the table, the
 * second fills it, and Export_bin_xy then writes it out.
 */
#include "model/metalist_vide.h"

#include "platform/vcl/streams.h"  // TStream

void Metalist_vide::Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) {
  if (passe == 0) {
    ++compte;
    return;
  }
  if (position < 0 || position >= std::int32_t(tableau.size())) return;
  tableau[position] = {tag, value};
  ++position;
}

void Metalist_vide::Mode_ajouter() {
  passe = 1;
  // A repeated call keeps a non-empty table and the position, so filling resumes where it stopped.
  if (tableau.empty()) tableau.assign(std::size_t(compte), t_adresse_xy{0, 0});
}

void Metalist_vide::Export_bin_xy(TStream* stream) {
  if (position == 0 || !stream) return;
  std::vector<unsigned char> bytes;
  bytes.reserve(2 + tableau.size() * 8);
  bytes.push_back(0x42);
  bytes.push_back(0x42);
  auto put = [&bytes](std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first whatever the host's byte order: 258 gives 02 01 00 00.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>((u >> (8 * k)) & 0xFF));
  };
  for (const t_adresse_xy& r : tableau) {
    put(r.atype);
    put(r.avalue);
  }
  stream->WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

node* Metalist_vide::Clone() {
  auto* copy = new Metalist_vide();
  copy->passe = passe;
  copy->compte = compte;
  copy->position = position;
  copy->tableau = tableau;
  Foreach_Clone(copy);
  return copy;
}
