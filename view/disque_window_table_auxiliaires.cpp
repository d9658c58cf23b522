// The rows of the drawing window's second stage that open the document's
// auxiliary windows through the dialogs' services (view/fenetres_auxiliaires.h),
// and the page-during-moves switch that the panel widths window shows too.
#include <cstdint>
#include <span>

#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/fenetres_auxiliaires.h"
#include "view/outil_fleche_etat.h"  // Basculer_la_page_pendant_les_deplacements
#include "platform/win/menus.h"       // CheckMenuItem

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

// "Afficher le cadre pendant les déplacements": the page under a moving
// selection, on or off; its item is ticked while on, and the panel widths
// window, which shows the same switch, follows when it is open.
void cadre_pendant_les_deplacements(TDisque_window& w, std::int32_t id) {
  Basculer_la_page_pendant_les_deplacements();
  if (w.un_menu != nullptr)
    CheckMenuItem(w.un_menu, UINT(id),
                  MF_BYCOMMAND | (afficher_la_page_pendant_les_deplacements ? MF_CHECKED : MF_UNCHECKED));
  if (fenetres_auxiliaires.actualiser_les_largeurs) fenetres_auxiliaires.actualiser_les_largeurs();
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdAttributsDeDessin, kCmdAttributsDeDessin, ouvrir},
    {kCmdJustificationDesPanneaux, kCmdJustificationDesPanneaux, ouvrir},
    {kCmdRedimensionnerLImage, kCmdRedimensionnerLImage, ouvrir},
    {kCmdCadrePendantLesDeplacements, kCmdCadrePendantLesDeplacements, cadre_pendant_les_deplacements},
    {kCmdAjouterDesGraduations, kCmdAjouterDesGraduations,
     [](TDisque_window& w, std::int32_t) { w.Effets_ligne_ajouter_des_graduations(); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_fenetres_auxiliaires() { return kCommandes; }
