// The listeners of the drawings' replaced elements.

#include "model/elements_remplaces.h"

#include <utility>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/col_plan.h"

namespace {

struct Ecoute {
  std::int32_t ticket;
  Ecoute_des_elements_remplaces faire;
};

// Never freed: a drawing freed at the program's end still gives its notice.
std::vector<Ecoute>& ecoutes() {
  static auto* liste = new std::vector<Ecoute>;
  return *liste;
}

}  // namespace

std::int32_t Ecouter_les_elements_remplaces(Ecoute_des_elements_remplaces ecoute) {
  static std::int32_t dernier = 0;
  ecoutes().push_back({++dernier, std::move(ecoute)});
  return dernier;
}

void Ne_plus_ecouter_les_elements_remplaces(std::int32_t ticket) {
  std::erase_if(ecoutes(), [ticket](const Ecoute& e) { return e.ticket == ticket; });
}

void Annoncer_les_elements_remplaces(const tcol_plan& dessin) {
  // A copy: a listener may close a window that stops listening.
  const std::vector<Ecoute> a_prevenir = ecoutes();
  for (const Ecoute& e : a_prevenir) {
    try {
      if (e.faire) e.faire(dessin);
    } catch (...) {
      Signaler_l_echec("Avis des éléments remplacés du dessin");
    }
  }
}

void Remplacer_les_calques(tcol_plan& dessin, std::unique_ptr<TObjectList>& autres) {
  Annoncer_les_elements_remplaces(dessin);
  std::swap(dessin.list_calque, autres);
}

void Retirer_le_calque(tcol_plan& dessin, std::int32_t i) {
  if (i < 0 || i >= dessin.compte_tout_les_plans()) return;
  Annoncer_les_elements_remplaces(dessin);
  dessin.list_calque->Delete(i);
}
