// The drawing window's commands of the click modes, capture, crop, markers, calibration and variable dialogs.
#include "view/dial_calibrer.h"    // Ouvrir_le_dialogue_calibrer
#include "view/dial_marqueurs.h"   // Reperer_l_espace
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

void armer_une_capture(TDisque_window& w, std::int32_t id) {
  w.Armer_une_capture(static_cast<TDisque_window_base::TZone_particuliere>(id - TDisque_window::kCmdCaptureZoneClient));
}
void reperer(TDisque_window& w, std::int32_t) { Reperer_l_espace(&w); }
void calibrer(TDisque_window& w, std::int32_t) { Ouvrir_le_dialogue_calibrer(&w); }

constexpr Tcommande_du_second_etage kCommandes[] = {
    {TDisque_window::kCmdCaptureZoneClient, TDisque_window::kCmdCaptureMoniteur, armer_une_capture},  // "Zone client d'une fenêtre" .. "Selon le moniteur"
    {TDisque_window::kCmdCalibrer, TDisque_window::kCmdCalibrer, calibrer},                            // "Calibrer votre écran..."
    {TDisque_window::kCmdReperer, TDisque_window::kCmdReperer, reperer},                               // "Repérer l'espace..."
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_modes_de_clic() { return kCommandes; }
