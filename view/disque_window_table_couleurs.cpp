// The drawing window's commands of the colour windows: each goes to the
// window that dialogs/ installed (view/fenetres_de_couleur.h).
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/fenetres_de_couleur.h"

// Holds the table of installable colour-window callbacks and turns menu commands into calls on it.
// A command id is matched to a row of the table, whose handler tests its callback before calling
// it, so a command whose callback is not installed does nothing. The palette variants share one
// callback and are told apart by the id passed on.
TFenetres_de_couleur fenetres_de_couleur;
bool icones_en_texte_noir = false;

namespace {

using Tcommande = Tcommande_du_second_etage;

void loupe(TDisque_window& w, std::int32_t) {
  if (fenetres_de_couleur.basculer_la_loupe) fenetres_de_couleur.basculer_la_loupe(w);
}
void palette(TDisque_window& w, std::int32_t) {
  if (fenetres_de_couleur.attributs_palette) fenetres_de_couleur.attributs_palette(w);
}
void plein_ecran(TDisque_window& w, std::int32_t) {
  if (fenetres_de_couleur.basculer_le_plein_ecran) fenetres_de_couleur.basculer_le_plein_ecran(w);
}
void histogramme(TDisque_window& w, std::int32_t) {
  if (fenetres_de_couleur.basculer_l_histogramme) fenetres_de_couleur.basculer_l_histogramme(w);
}
// Shared by several rows, so the id must travel on: it alone tells the callback which palette was
// asked for.
void pipette(TDisque_window& w, std::int32_t id) {
  if (fenetres_de_couleur.commande_de_la_palette) fenetres_de_couleur.commande_de_la_palette(w, id);
}

const Tcommande kCouleurs[] = {
    {kCmdLoupe, kCmdLoupe, loupe},
    {kCmdHistogramme, kCmdHistogramme, histogramme},
    {kCmdPaletteDesCouleurs, kCmdPaletteDesCouleurs, palette},
    {kCmdPleinEcran, kCmdPleinEcran, plein_ecran},
    {kCmdPaletteCirculaire, kCmdPaletteRectangulaire, pipette},
    {kCmdPaletteArcEnCiel, kCmdPaletteArcEnCiel, pipette},
    {kCmdPaletteCMYK, kCmdPaletteCMYK, pipette},
    {kCmdPaletteLineaire, kCmdPaletteLineaire, [](TDisque_window& w, std::int32_t) { w.Afficher_la_palete_lineaire(); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_fenetres_de_couleur() { return kCouleurs; }

// Same callback as the other palettes with the id fixed, so code holding only the window can
// request the linear one.
void TDisque_window::Afficher_la_palete_lineaire() {
  if (fenetres_de_couleur.commande_de_la_palette) fenetres_de_couleur.commande_de_la_palette(*this, kCmdPaletteLineaire);
}
