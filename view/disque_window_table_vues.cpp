// The drawing window's commands of the overview navigator, second-screen view, direction pad, scroll-bar dialog, textures, dictionary and printing.
// (The texture window, 9407, and the dictionary windows, 9320 and 119, come
// with their windows; printing, 120, is in the second stage's own table.)
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/satellite_window.h"  // kCmdSatellite

namespace {

using Tcommande = Tcommande_du_second_etage;

const Tcommande kVues[] = {
    {kCmdSatellite, kCmdSatellite, [](TDisque_window& w, std::int32_t) { w.Afficher_une_fenetre_satellite(); }},
    {290, 290, [](TDisque_window& w, std::int32_t) { w.OTher_monitor_dual_show(); }},
    {9481, 9481, [](TDisque_window& w, std::int32_t) { w.Afficher_la_fenetre_directionnelle(); }},
    {9641, 9641, [](TDisque_window& w, std::int32_t) { w.Position_des_ascenseurs(); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_vues_auxiliaires() { return kVues; }
