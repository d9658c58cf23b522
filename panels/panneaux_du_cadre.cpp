#include "panels/panneaux_du_cadre.h"

#include <algorithm>  // max, min
#include <string>
#include <utility>  // pair

#include "foundation/uregedit.h"     // "Panel  N°15"
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/wmain_services.h"     // colonnes_sans_place
#include "panels/fenetre_iconique.h"     // window_iconic
#include "panels/panel_delimitateur.h"   // the splitters
#include "panels/panneaux_de_mesure.h"   // the measuring and history panels
#include "panels/panneaux_couleurs_du_cadre.h"  // the colour, gradient and typeface panels
#include "panels/panneaux_module.h"  // Demarrer_le_module_des_panneaux
#include "panels/panneaux_textures.h"  // the texture and pictogram panels
#include "panels/plein_ecran.h"     // Installer_le_plein_ecran
#include "panels/title_palette.h"    // the title bars
#include "panels/wpanel.h"           // twpanel, wpanel_elements
#include "panels/wdepla_layer.h"     // twdepla_layer
#include "panels/wpanel_layer.h"     // twpanel_layer
#include "panels/wpanelattr.h"       // twpanelattr
#include "panels/wpanel_menu.h"      // twpanel_menu
#include "panels/wpanel_perimetre.h"  // wpanel_perimetre: the upper place of the right-hand column
#include "panels/wpanel_synthetique.h"  // twpanel_perimetre_synthetic
#include "platform/gdi/gdi.h"        // RGB
#include "platform/win/win.h"        // MoveWindow, ShowWindow
#include "view/services_de_la_fenetre.h"
#include "view/outil_vue.h"        // Le_balai_est_l_outil_courant
#include "view/panneaux_state.h"     // wpanel_layer, the refresh hook
#include "view/satellite_window.h"   // Satellite_Window, embedded in the frame

namespace {
constexpr const char* kSection = "Panel  N°15";
constexpr std::int32_t kHauteurDuTitre = 22;
constexpr std::int32_t kHauteurDuMenu = 52;
constexpr std::int32_t kHauteurDuSeparateur = 21;
// The counts line under the column's last panel.
constexpr std::int32_t kHauteurDuCompte = 24;

bool montre(TWinbase* w) { return w != nullptr && w->hwindow != nullptr && IsWindowVisible(w->hwindow); }

void cacher(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) ShowWindow(w->hwindow, SW_HIDE);
}

void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  if (w == nullptr || w->hwindow == nullptr) return;
  MoveWindow(w->hwindow, x, y, std::max(0, l), std::max(0, h), TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

twpanel* panneau_des_calques() { return dynamic_cast<twpanel*>(wpanel_layer); }

}  // namespace

std::int32_t Largeur_par_defaut_de_colonne(const std::string& cle) {
  static const std::pair<const char*, std::int32_t> defauts[] = {
      {"Element width", 220},       {"Historic width", 282},      {"Default width", 120},
      {"Perimeter width", 380},     {"16 millions width", 220},   {"Denomination width", 260},
      {"Action width", 260},        {"Graduate width", 200},      {"Divadudidiv width", 220},
      {"Layer width", 220},         {"Attribute width", 195},     {"Arc-en-ciel largeur", 280},
      {"Horloge width", 280},       {"Dénominated width", 260},   {"Font width", 140},
      {"True type width", 180},     {"Gradian width", 160},       {"Palette width", 200},
      {"Pictogramme width", 180},   {"Texture width", 132},       {"Cotation width", 190},
  };
  for (const auto& [k, v] : defauts)
    if (cle == k) return v;
  return 120;  // "Default width"
}

std::int32_t Largeur_de_colonne(const char* cle, std::int32_t defaut, std::int32_t largeur_client) {
  const std::int32_t lue = RegGetPrivateProfileInt(kSection, cle, defaut);
  const std::int32_t gardee = std::max(lue, 110);
  if (gardee != lue || lue == defaut) RegWritePrivateProfileInt(kSection, cle, gardee);
  // Half the frame at most while the frame is small; the width kept is not
  // lowered for it, so the column is as wide as before once the frame widens.
  return std::min(gardee, std::max(110, largeur_client / 2));
}

void Rafraichir_les_panneaux_de_la_selection() {
  if (wpanel_elements != nullptr) wpanel_elements->Actualise_la_selection();
  // The perimeter panel's hover is recomputed for the rows it now holds:
  // the pointer has not moved, the rows under it may have.
  if (wpanel_perimetre != nullptr && wpanel_perimetre->hwindow != nullptr) {
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(wpanel_perimetre->hwindow, &p);
    SendMessageA(wpanel_perimetre->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  }
  if (montre(wpanel_elements)) {
    // While the broom sweeps, the list only repaints (see the perimeter panel).
    if (Le_balai_est_l_outil_courant())
      wpanel_elements->Invalidate();
    else
      wpanel_elements->Regler_lascensseur();
  }
  if (twpanel* c = panneau_des_calques(); montre(c)) c->Regler_lascensseur();
  for (TWinbase* w : {wpanel_perimetre_synthetic, static_cast<TWinbase*>(Panneau_menu()), wdepla_layer})
    if (montre(w)) w->Invalidate();
  Rafraichir_les_panneaux_de_mesure();
  Rafraichir_les_panneaux_de_couleur();
  if (montre(window_iconic)) window_iconic->Invalidate();
  if (montre(wpanel_pictogramme)) wpanel_pictogramme->Regler_lascensseur();
  // The pen-width strip shows the selection's width.
  if (wpanel_fermeture != nullptr && wpanel_fermeture->hwindow != nullptr) wpanel_fermeture->Invalidate();
}

void Creer_les_panneaux(TWinbase* cadre) {
  Demarrer_le_module_des_panneaux();
  // The panel switches of the drawing window: the element list shows; the
  // layer panel as "Panneau Layers" of section "Console" says (shown unless
  // "Non").
  if (Disque_window_services() != nullptr) {
    char v[8] = {};
    RegGetPrivateProfileString("Console", "Panneau Layers", "Oui", v, sizeof v);
    Disque_window_services()->panel_layer = std::string(v) != "Non" ? -1 : 0;
    Disque_window_services()->panel_visible_element = -1;
  }
  // Each object is freed with its window; the menu panel first.
  if (Panneau_menu() == nullptr) new twpanel_menu(cadre);
  if (wpanel_elements == nullptr) wpanel_elements = new twpanel(cadre, "panel");
  if (wpanel_layer == nullptr) new twpanel_layer(cadre, "panel_layer");
  if (wdepla_layer == nullptr) new twdepla_layer(cadre);
  if (Panneau_synthetique() == nullptr) new twpanel_perimetre_synthetic(cadre, "panel_synthetique");
  if (title_palette_elements == nullptr)
    title_palette_elements =
        new twtitle_palette(cadre, "Liste des éléments", 1408, RGB(249, 117, 96), 620, RGB(0, 0, 0));
  if (title_palette_calques == nullptr)
    title_palette_calques = new twtitle_palette_add_some_fonctions_aux_calques(
        cadre, "Liste des calques", 9706, RGB(0, 0, 255), 782, RGB(255, 255, 0));
  rafraichir_les_panneaux_de_la_selection = Rafraichir_les_panneaux_de_la_selection;
  invalider_les_panneaux_du_survol = [](bool calques) {
    for (TWinbase* w : {static_cast<TWinbase*>(wpanel_elements), static_cast<TWinbase*>(wpanel_perimetre)})
      if (montre(w)) w->Invalidate();
    if (calques && montre(wpanel_layer)) wpanel_layer->Invalidate();
  };
  if (wpanel_attr == nullptr) new twpanelattr(cadre, "Panelattribute");
  recharger_le_panneau_des_attributs = Recharger_le_panneau_des_attributs;
  Creer_les_panneaux_de_mesure(cadre);
  Creer_les_panneaux_de_couleur(cadre);
  Creer_les_panneaux_de_textures(cadre);
  Creer_la_fenetre_iconique(cadre);
  Installer_le_plein_ecran();
}

std::int32_t Position_du_separateur_lue(std::int32_t hauteur_du_cadre, std::int32_t hauteur_de_colonne) {
  std::int32_t p = RegGetPrivateProfileInt("Zizire N°15", "Position séparateur", 780);
  p = std::max(p, 100);
  p = std::min(p, hauteur_du_cadre - 120);
  if (hauteur_de_colonne < p + 105) {
    RegWritePrivateProfileInt("Zizire N°15", "Position séparateur", hauteur_de_colonne - 85);
    p = hauteur_de_colonne - 105;
  }
  return p;
}

namespace {
std::int32_t Disposer_la_colonne_principale(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                            std::int32_t largeur_client, std::int32_t gauche_minimale);
}  // namespace

std::int32_t Disposer_les_panneaux(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                   std::int32_t largeur_client, std::int32_t gauche_minimale) {
  // The element and layer column at the right, the measuring columns left of it.
  std::int32_t d = Disposer_les_panneaux_de_mesure(
      Disposer_la_colonne_principale(droite, haut, bas, largeur_client, gauche_minimale), haut, bas, largeur_client,
      gauche_minimale);
  d = Disposer_les_panneaux_de_textures(d, haut, bas, largeur_client, gauche_minimale);
  // The iconised command window: a column right beside the drawing.
  if (window_iconic != nullptr && window_iconic->hwindow != nullptr) {
    if (d - kLargeurFenetreIconique >= gauche_minimale) {
      d -= kLargeurFenetreIconique;
      placer(window_iconic, d, haut, kLargeurFenetreIconique, bas - haut);
      ShowWindow(window_iconic->hwindow, SW_SHOW);
    } else {
      cacher(window_iconic);
      ++colonnes_sans_place;
    }
  }
  // The overview embedded in the frame: a column of its own width beside
  // the panels, at their top; it was made at the screen's corner, outside
  // the frame, and stayed out of sight there.
  if (Satellite_Window != nullptr && Satellite_Window->hwindow != nullptr &&
      (DWORD(GetWindowLongA(Satellite_Window->hwindow, GWL_STYLE)) & WS_CHILD) != 0) {
    RECT r{0, 0, 0, 0};
    GetWindowRect(Satellite_Window->hwindow, &r);
    const std::int32_t l = std::max<std::int32_t>(r.right - r.left, 1);
    const std::int32_t h = std::min<std::int32_t>(std::max<std::int32_t>(r.bottom - r.top, 1), bas - haut);
    if (d - l >= gauche_minimale) {
      d -= l;
      placer(Satellite_Window, d, haut, l, h);
    } else {
      cacher(Satellite_Window);
      ++colonnes_sans_place;
    }
  }
  return d;
}

namespace {
std::int32_t Disposer_la_colonne_principale(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                            std::int32_t largeur_client, std::int32_t gauche_minimale) {
  TWinbase* titre_perimetre = Titre_du_perimetre();
  for (TWinbase* w : {static_cast<TWinbase*>(wpanel_elements), wpanel_layer, wdepla_layer, wpanel_perimetre_synthetic,
                      static_cast<TWinbase*>(Panneau_menu()), static_cast<TWinbase*>(title_palette_elements),
                      static_cast<TWinbase*>(title_palette_calques),
                      static_cast<TWinbase*>(wpanel_perimetre), titre_perimetre})
    cacher(w);
  Cleaner_la_liste_des_delimitateur();
  const bool calques = Disque_window_services() != nullptr && Disque_window_services()->panel_layer != 0 && wpanel_layer != nullptr;
  twpanel* elements =
      Disque_window_services() != nullptr && Disque_window_services()->panel_visible_element != 0 ? wpanel_elements : nullptr;
  twpanel* perimetre = Disque_window_services() != nullptr && Disque_window_services()->panel_perimeter != 0 && wpanel_perimetre != nullptr &&
                               wpanel_perimetre->hwindow != nullptr
                           ? static_cast<twpanel*>(wpanel_perimetre)
                           : nullptr;
  // The upper place of the right-hand column, above the separator bar: the
  // perimeter panel when it shows, else the element list.
  twpanel* dessus = perimetre != nullptr ? perimetre : elements;
  TWinbase* titre_dessus = perimetre != nullptr ? titre_perimetre : static_cast<TWinbase*>(title_palette_elements);
  if (!calques && dessus == nullptr) return droite;
  // One column at the right: the menu panel at its top, the counts line at
  // its bottom; between them the upper panel, then under the separator bar
  // the layer panel.
  const std::string cle = perimetre != nullptr ? "Perimeter width"
                          : calques ? Cle_du_delimitateur(TDenom_layer, Elements_calques_et_annuler_affiches())
                                    : "Element width";
  const std::int32_t l = Largeur_de_colonne(cle.c_str(), Largeur_par_defaut_de_colonne(cle), largeur_client);
  std::int32_t x = droite - l;
  placer(Panneau_menu(), x, haut, l, kHauteurDuMenu);
  placer(wpanel_perimetre_synthetic, x, bas - kHauteurDuCompte, l, kHauteurDuCompte);
  std::int32_t y = haut + kHauteurDuMenu;
  const std::int32_t fond = bas - kHauteurDuCompte;
  if (calques) {
    if (dessus != nullptr) {
      const std::int32_t p = y + Position_du_separateur_lue(fond, fond - y);
      placer(titre_dessus, x, y, l, kHauteurDuTitre);
      placer(dessus, x, y + kHauteurDuTitre, l, p - y - kHauteurDuTitre);
      dessus->Regler_lascensseur();
      y = p;
    }
    placer(wdepla_layer, x, y, l, kHauteurDuSeparateur);
    y += kHauteurDuSeparateur;
    placer(title_palette_calques, x, y, l, kHauteurDuTitre);
    placer(wpanel_layer, x, y + kHauteurDuTitre, l, fond - y - kHauteurDuTitre);
    if (twpanel* c = panneau_des_calques()) c->Regler_lascensseur();
  } else {
    placer(titre_dessus, x, y, l, kHauteurDuTitre);
    placer(dessus, x, y + kHauteurDuTitre, l, fond - y - kHauteurDuTitre);
    dessus->Regler_lascensseur();
  }
  const T_Delimitateur genre = perimetre != nullptr ? (calques ? TDenom_perimeter_with_layer : TDenom_perimeter)
                               : calques             ? TDenom_layer
                                                     : TDenom_element;
  Creer_et_deplacer_une_goulotte(Fenetre_cadre(), genre, calques ? wpanel_layer : static_cast<TWinbase*>(dessus), x,
                                 haut, bas - haut);
  x -= Largeur_des_separateurs();
  // The element list that the perimeter panel displaced: a column of its own.
  const std::int32_t le =
      perimetre != nullptr && elements != nullptr
          ? Largeur_de_colonne("Element width", Largeur_par_defaut_de_colonne("Element width"), largeur_client)
          : 0;
  if (le > 0 && x - le < gauche_minimale) ++colonnes_sans_place;
  if (le > 0 && x - le >= gauche_minimale) {
    x -= le;
    placer(title_palette_elements, x, haut, le, kHauteurDuTitre);
    placer(elements, x, haut + kHauteurDuTitre, le, bas - haut - kHauteurDuTitre);
    elements->Regler_lascensseur();
    Creer_et_deplacer_une_goulotte(Fenetre_cadre(), TDenom_element, elements, x, haut, bas - haut);
    x -= Largeur_des_separateurs();
  }
  return x;
}
}  // namespace
