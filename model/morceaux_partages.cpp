#include "model/morceaux_partages.h"

#include <functional>  // hash

#include "platform/vcl/streams.h"  // TStream, TMemoryStream

Tmorceau Tmorceaux_partages::Trouver(std::string_view octets, std::uint64_t cle) const {
  std::weak_ptr<const std::string> trouve;
  {
    std::lock_guard<std::mutex> v(verrou_);
    const auto i = morceaux_.find(cle);
    if (i != morceaux_.end()) trouve = i->second;
  }
  // Compared outside the lock: the piece stays alive while held here.
  if (Tmorceau m = trouve.lock(); m && *m == octets) return m;
  return nullptr;
}

Tmorceau Tmorceaux_partages::Garder(std::string texte, std::uint64_t cle) {
  // Not made by make_shared: the bytes go with the last holder, while the
  // table's weak reference keeps only the small control block.
  Tmorceau m(new std::string(std::move(texte)));
  std::lock_guard<std::mutex> v(verrou_);
  auto [i, nouveau] = morceaux_.try_emplace(cle, m);
  // Two texts with the same key: the alive one stays, the other is not
  // shared (it is still whole and right, only not shared).
  if (!nouveau && i->second.expired()) i->second = m;
  return m;
}

Tmorceau Tmorceaux_partages::Partager_le_flux(TMemoryStream& flux) {
  // Looked up in the stream's own bytes: a piece already alive (nearly
  // every element of a step) costs no copy of them.
  const std::string_view octets(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size()));
  const std::uint64_t cle = std::hash<std::string_view>{}(octets);
  Tmorceau m = Trouver(octets, cle);
  if (!m) m = Garder(std::string(octets), cle);
  flux.SetSize(0);
  flux.Seek(0, soBeginning);
  return m;
}

void Tmorceaux_partages::Oublier_les_perdus() {
  std::lock_guard<std::mutex> v(verrou_);
  // A sweep costs the whole table: only when it has grown by half since.
  if (morceaux_.size() < apres_le_dernier_menage_ + apres_le_dernier_menage_ / 2 + 1024) return;
  std::erase_if(morceaux_, [](const auto& p) { return p.second.expired(); });
  apres_le_dernier_menage_ = morceaux_.size();
}

std::int64_t Ttexte_en_morceaux::Size() const {
  std::int64_t n = 0;
  for (const Tmorceau& m : morceaux) n += std::int64_t(m->size());
  return n;
}

std::string Ttexte_en_morceaux::Texte() const {
  std::string t;
  t.reserve(std::size_t(Size()));
  for (const Tmorceau& m : morceaux) t += *m;
  return t;
}

void Ttexte_en_morceaux::Ecrire_dans(TStream* flux) const {
  for (const Tmorceau& m : morceaux)
    if (!m->empty()) flux->WriteBuffer(m->data(), std::int64_t(m->size()));
}
