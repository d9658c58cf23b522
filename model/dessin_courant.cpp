#include "model/dessin_courant.h"

#include "model/wformes.h"

metalist* calques_du_dessin = nullptr;

namespace {

template <typename F>
void pour_chaque_element(F&& f) {
  if (!calques_du_dessin) return;
  for (std::int32_t i = 0; i < calques_du_dessin->count(); ++i) {
    auto* calque = dynamic_cast<metalist*>(calques_du_dessin->at(i));
    if (!calque) continue;
    for (std::int32_t j = 0; j < calque->count(); ++j)
      if (auto* forme = dynamic_cast<TForme*>(calque->at(j))) f(forme);
  }
}

}  // namespace

void dessin_Pour_aucun_des_autres(TForme* forme) {
  pour_chaque_element([forme](TForme* f) { f->Pour_aucun_des_autres(forme); });
}

void dessin_Pour_tous_les_autres(TForme* forme) {
  pour_chaque_element([forme](TForme* f) { f->Pour_tous_les_autres(forme); });
}
