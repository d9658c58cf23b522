// The rows of the drawing window's second stage that open the document's
// auxiliary windows through the dialogs' services (view/fenetres_auxiliaires.h).
#include <cstdint>
#include <span>

#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/fenetres_auxiliaires.h"

TFenetres_auxiliaires fenetres_auxiliaires;

namespace {

constexpr std::uint16_t kAideMenuContextuel = 1138;  // "mx_contextuelle"

void ouvrir(TDisque_window& w, std::int32_t id) {
  const TFenetres_auxiliaires& f = fenetres_auxiliaires;
  const std::function<void(TWinbase*)>* s = nullptr;
  switch (id) {
    case kCmdAttributsDeDessin: s = &f.dialogue_dessin; break;
    case kCmdJustificationDesPanneaux: s = &f.justification_des_panneaux; break;
    case kCmdRedimensionnerLImage:
      if (w.is_aide_context(kAideMenuContextuel)) return;
      s = &f.redimensionner_l_image;
      break;
    default: return;
  }
  if (*s) (*s)(&w);
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdAttributsDeDessin, kCmdAttributsDeDessin, ouvrir},
    {kCmdJustificationDesPanneaux, kCmdJustificationDesPanneaux, ouvrir},
    {kCmdRedimensionnerLImage, kCmdRedimensionnerLImage, ouvrir},
    {kCmdAjouterDesGraduations, kCmdAjouterDesGraduations,
     [](TDisque_window& w, std::int32_t) { w.Effets_ligne_ajouter_des_graduations(); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_fenetres_auxiliaires() { return kCommandes; }
