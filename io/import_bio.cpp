#include "io/import_bio.h"

#include <cstring>  // memcpy
#include <vector>

#include "model/col_plan.h"  // tcol_plan, TCalque
#include "model/text_stream.h"  // Texte_depuis_ansi

namespace {

struct Enregistrement {
  std::int32_t tag;
  std::int32_t valeur;
};

}  // namespace

bool lecture_et_decodage_bio_memoire(const void* data, std::int64_t size, tcol_plan* plan) {
  if (data == nullptr || plan == nullptr || size < 2) return false;
  const auto* octets = static_cast<const unsigned char*>(data);
  if (octets[0] != 'B' || octets[1] != 'B') return false;
  const std::int64_t nombre = (size - 2) / 8;
  auto lire = [&](std::int64_t i) {
    Enregistrement e{};
    std::memcpy(&e.tag, octets + 2 + 8 * i, 4);
    std::memcpy(&e.valeur, octets + 2 + 8 * i + 4, 4);
    return e;
  };
  bool premier_calque = true;
  TCalque* courant = nullptr;
  for (std::int64_t i = 0; i < nombre; ++i) {
    const Enregistrement e = lire(i);
    if (e.tag == 999) return true;
    if (e.tag == 599) {
      if (e.valeur < 0 || i + e.valeur >= nombre) return false;
      std::string nom;
      for (std::int32_t k = 1; k <= e.valeur; ++k) nom += char(lire(i + k).valeur & 0xFF);
      i += e.valeur;
      if (premier_calque) {
        plan->list_calque->Clear();
        premier_calque = false;
      }
      courant = new TCalque(Texte_depuis_ansi(nom));
      plan->list_calque->Add(courant);
      continue;
    }
    if (courant == nullptr) continue;  // document records before the layers
    switch (e.tag) {
      case 600: break;
      case 601: courant->visible = std::uint8_t(e.valeur & 0xFF); break;
      case 602: courant->minz = e.valeur; break;
      case 603: courant->maxz = e.valeur; break;
      case 604: courant->color_by_layer = std::uint32_t(e.valeur); break;
      case 605: courant->zoption = e.valeur; break;
      case 606: plan->index_actif = e.valeur; break;
      // The renderer switches and the selection count (the second 607)
      // are the drawing window's or follow from the 608 records.
      case 607: case 609: case 610: case 611: break;
      case 608: courant->col_select->select->Add(new tindex(e.valeur)); break;
      case 888:
        courant->col_select->sort();
        courant = nullptr;
        break;
      default:
        // An element record: its reader is not part of this one.
        return false;
    }
  }
  return false;  // no end record: the data was cut short
}
