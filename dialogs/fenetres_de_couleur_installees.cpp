/*
 * Fills the table of function hooks through which the drawing window drives the colour windows,
 * plus two separate openers. Some entries just forward to a free function; the others act on a
 * global window pointer and do nothing while that window does not exist. The small CMJN window is
 * the exception, being built on first use and then hidden and shown again. A hook has to be
 * assigned here before a caller can reach these windows through it.
 */
#include "dialogs/fenetres_de_couleur_installees.h"

#include "dialogs/bandes_couleur.h"  // TWin_Ray_as_ligth_color
#include "dialogs/color_pickers.h"   // TRectangleColorPicker
#include "dialogs/dial_pal.h"        // Attributs_palette
#include "dialogs/histogramme.h"     // THistogramme
#include "dialogs/lectures_curseur.h"  // TWinShowCMJN
#include "dialogs/loupe.h"           // TWin_Show_a_loupe
#include "dialogs/plein_ecran.h"     // TFull_screen_preview
#include "dialogs/wcouleur.h"        // window_Color_instance
#include "framework/color_button.h"  // ouvrir_pipette_rectangle
#include "framework/window_list.h"
#include "view/couleur_lumiere_fwd.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"

void installer_les_fenetres_de_couleur() {
  fenetres_de_couleur.attributs_palette = [](TDisque_window& w) { Attributs_palette(w); };
  // The window argument is ignored, because the command goes to the one global palette; with no
  // palette open it is dropped.
  fenetres_de_couleur.commande_de_la_palette = [](TDisque_window&, std::int32_t id) {
    if (window_Color_instance == nullptr) return;
    if (id == kCmdPaletteLineaire)
      window_Color_instance->Basculer_le_mode_lineaire();
    else
      window_Color_instance->Basculer_le_selecteur(id);
  };
  fenetres_de_couleur.basculer_la_loupe = [](TDisque_window& w) { Basculer_la_loupe(w); };
  fenetres_de_couleur.basculer_le_plein_ecran = [](TDisque_window& w) { Basculer_le_plein_ecran(w); };
  fenetres_de_couleur.invalider_le_plein_ecran = [] {
    // The object and its handle are tested separately, since the object can exist while its handle
    // is null.
    if (Full_screen_preview != nullptr && Full_screen_preview->hwindow != nullptr)
      InvalidateRect(Full_screen_preview->hwindow, nullptr, FALSE);
  };
  fenetres_de_couleur.basculer_l_histogramme = [](TDisque_window& w) { Effet_bitmap_histogramme_zorid(w); };
  fenetres_de_couleur.suivre_la_selection = [](TServices_de_la_fenetre& w) { Histogramme_suivre_la_selection(w); };
  fenetres_de_couleur.recompter_l_histogramme = [](TServices_de_la_fenetre& w) { Histogramme_recompter(w); };
  fenetres_de_couleur.redessiner_la_palette = [] {
    if (window_Color_instance != nullptr && window_Color_instance->hwindow != nullptr)
      InvalidateRect(window_Color_instance->hwindow, nullptr, TRUE);
  };
  fenetres_de_couleur.creer_la_couleur = [](TDisque_window_base& w) {
    if (un_popup_show_CMJN == nullptr) {
      un_popup_show_CMJN = new TWinShowCMJN(&w);  // freed with its window, shown at its creation
    } else if (un_popup_show_CMJN->hwindow != nullptr) {
      // Shown without activation, so the keyboard focus stays where it was.
      ShowWindow(un_popup_show_CMJN->hwindow, SW_SHOWNOACTIVATE);
      InvalidateRect(un_popup_show_CMJN->hwindow, nullptr, TRUE);
    }
  };
  // Hiding keeps the object, so the next creer_la_couleur takes its show branch instead of
  // building a second window.
  fenetres_de_couleur.cacher_la_couleur = [] {
    if (un_popup_show_CMJN != nullptr && un_popup_show_CMJN->hwindow != nullptr)
      ShowWindow(un_popup_show_CMJN->hwindow, SW_HIDE);
  };
  fenetres_de_couleur.montrer_la_couleur = [](TServices_de_la_fenetre& w, COLORREF c) {
    // The colour may arrive before creer_la_couleur has run, so the window is created here on
    // demand too.
    if (un_popup_show_CMJN == nullptr) un_popup_show_CMJN = new TWinShowCMJN(w.Objet_fenetre());  // freed with its window
    un_popup_show_CMJN->Set_couleur_CMJN(c);
  };
  // A colour button's middle click: the rectangle picker centred on it,
  // whose first click gives the button its colour.
  ouvrir_pipette_rectangle = [](TWinbase* bouton) {
    new TRectangleColorPicker(bouton, true);  // freed by the framework with its window
  };
  fenetres_de_couleur.suivre_la_souris = [](TDisque_window_base& w) { Lectures_suivre_la_souris(w); };
  ouvreur_de_la_fenetre_des_couleurs_de_lumiere = [](HWND owner) {
    new TWin_Ray_as_ligth_color(FindWindow(owner));  // freed by the framework with its window
  };
}
