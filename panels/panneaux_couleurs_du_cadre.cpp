/*
 * Creates the frame's side panels with their title bars, then lays the switched-on ones out in
 * columns from the right. The table in groupes() ties each switch of the window services to a
 * title bar, a panel, the fixed-height windows beneath it and a splitter kind.
 * Creer_les_panneaux_de_couleur comes first, since the layout skips panels that do not exist;
 * Disposer_les_panneaux_de_couleur then hides every group and places those that are on and fit,
 * and Rafraichir_les_panneaux_de_couleur redraws the visible ones.
 */
#include "panels/panneaux_couleurs_du_cadre.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/divadudidiv_panel.h"  // window_divadudidiv
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/wmain_services.h"     // colonnes_sans_place
#include "panels/panel_delimitateur.h"    // the column's splitter
#include "panels/panneaux_du_cadre.h"     // Largeur_de_colonne
#include "panels/title_palette.h"
#include "panels/window_divadudidiv.h"
#include "panels/wpanel_16_millions.h"
#include "panels/wpanel_arc_en_ciel.h"
#include "panels/wpanel_couleurs_nommees.h"
#include "panels/wpanel_divadudidiv.h"
#include "panels/wpanel_fontes.h"
#include "panels/wpanel_gradian.h"
#include "panels/wpanel_graduate.h"
#include "panels/wpanel_palette.h"
#include "panels/wpanelattr.h"
#include "panels/wpanel_cotation.h"
#include "panels/wpanel_lumiere_et_ombre.h"
#include "platform/gdi/gdi.h"  // RGB
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/panneaux_state.h"  // wpanel_attr

namespace {
// Height in pixels given to each title bar; the panel starts right under it.
constexpr std::int32_t kTitre = 22;

// The title bars of the panels, kept for the layout.
twtitle_palette* titre_true_type = nullptr;
twtitle_palette* titre_fontes = nullptr;
twtitle_palette* titre_couleurs = nullptr;
twtitle_palette* titre_palette = nullptr;
twtitle_palette* titre_gradians = nullptr;
twtitle_palette* titre_graduate = nullptr;
twtitle_palette* titre_160 = nullptr;
twtitle_palette* titre_arc_en_ciel = nullptr;
twtitle_palette* titre_divadudidiv = nullptr;
twtitle_palette* titre_attributs = nullptr;
twtitle_palette* titre_cotations = nullptr;
twtitle_palette* titre_horloge = nullptr;

// An object with a null window handle counts as absent, so the helpers below leave it alone.
bool existe(TWinbase* w) { return w != nullptr && w->hwindow != nullptr; }
bool montre(TWinbase* w) { return existe(w) && IsWindowVisible(w->hwindow); }
void cacher(TWinbase* w) {
  if (existe(w)) ShowWindow(w->hwindow, SW_HIDE);
}
// Also shows the window, which undoes the hiding pass of the layout; a negative width or height
// becomes 0.
void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  if (!existe(w)) return;
  MoveWindow(w->hwindow, x, y, std::max(0, l), std::max(0, h), TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

// One shown group of the column: its title bar, the panel that takes the
// rest of the height, and the fixed-height windows below it.
struct Tgroupe {
  // A pointer to member, so the switch is read from the current services at each layout and not
  // when the table is built.
  LongBool TServices_de_la_fenetre::*interrupteur;
  // The address of the slot, not the bar itself: the bar can be freed and replaced while the table
  // stays. The panel below is a function for the same reason.
  twtitle_palette** titre;
  TWinbase* (*panneau)();
  struct Tbas {
    TWinbase* (*fenetre)();
    std::int32_t hauteur;
  };
  std::vector<Tbas> dessous;
  // TDenom_UnKnow means no splitter; such a group carries a cle, as the width key is otherwise
  // derived from the kind.
  T_Delimitateur genre;
  // The width key of a column without a splitter kind of its own.
  const char* cle = nullptr;
};

// Built once, at the first call. The order of the entries is the order of the columns, so moving
// an entry moves its panel on screen.
const std::vector<Tgroupe>& groupes() {
  static const std::vector<Tgroupe> g = {
      {&TServices_de_la_fenetre::panel_attributs, &titre_attributs, [] { return wpanel_attr; }, {}, TDenom_attribut},
      {&TServices_de_la_fenetre::panel_cotation, &titre_cotations,
       [] { return static_cast<TWinbase*>(wpanel_cotation); }, {}, TDenom_UnKnow, "Cotation width"},
      {&TServices_de_la_fenetre::panel_barre_visible_truetype, &titre_true_type,
       [] { return static_cast<TWinbase*>(wpanel_police_true_type); }, {}, TDenom_true_type},
      {&TServices_de_la_fenetre::panel_barre_visible_fonte, &titre_fontes, [] { return static_cast<TWinbase*>(wpanel_font); },
       {{[] { return static_cast<TWinbase*>(wpanel_preview); }, 40}}, TDenom_font},
      {&TServices_de_la_fenetre::panel_barre_visible_color, &titre_couleurs,
       [] { return static_cast<TWinbase*>(wpanel_color_denominated); },
       {{[] { return static_cast<TWinbase*>(wpanel_color_denom_with_btn_sort); }, 32}}, TDenom_denombrer},
      {&TServices_de_la_fenetre::panel_barre_palette, &titre_palette,
       [] { return static_cast<TWinbase*>(wpanel_palette_only_color_used); }, {}, TDenom_palette},
      {&TServices_de_la_fenetre::panel_barre_gradian, &titre_gradians,
       [] { return static_cast<TWinbase*>(wpanel_gradian_liste); },
       {{[] { return static_cast<TWinbase*>(wpanel_gradian_controle); }, 160}}, TDenom_gradian},
      {&TServices_de_la_fenetre::panel_degrader, &titre_graduate, [] { return static_cast<TWinbase*>(wpanel_graduate); }, {},
       TDenom_graduate},
      {&TServices_de_la_fenetre::panel_16million, &titre_160,
       [] { return static_cast<TWinbase*>(wpanel_16_millions_of_color); }, {}, TDenom_160_couleur},
      {&TServices_de_la_fenetre::panel_arc_en_ciel, &titre_arc_en_ciel,
       [] { return static_cast<TWinbase*>(wpanel_arc_en_ciel); }, {}, TDenom_arc_en_ciel},
      {&TServices_de_la_fenetre::panel_divadudidiv, &titre_divadudidiv, [] { return wpanel_divadudidiv; },
       {{[] { return static_cast<TWinbase*>(wpanel_chrome_slider); }, 24}, {[] { return window_divadudidiv; }, 40}},
       TDenom_Divadudidiv},
      {&TServices_de_la_fenetre::panel_lumiere_et_ombre, &titre_horloge,
       [] { return static_cast<TWinbase*>(wpanel_lumiere_et_ombre); }, {}, TDenom_horloge_a_quartz},
  };
  return g;
}

// A title bar that forgets itself in its slot when its window goes (the
// frame frees it), so that a later frame makes a new one.
template <class Barre>
class Titre_suivi : public Barre {
 public:
  Titre_suivi(twtitle_palette** place, TWinbase* cadre, const char* nom, std::int32_t image, COLORREF bande,
              std::int32_t fermeture, COLORREF texte)
      : Barre(cadre, nom, image, bande, fermeture, texte), place_(place) {
    *place_ = this;
  }
  ~Titre_suivi() override {
    // If another bar has taken the slot meanwhile, its pointer must not be wiped.
    if (*place_ == this) *place_ = nullptr;
  }

 private:
  twtitle_palette** place_;
};

void titre(twtitle_palette** place, TWinbase* cadre, const char* nom, std::int32_t image, COLORREF bande,
           std::int32_t fermeture, COLORREF texte) {
  if (*place == nullptr) new Titre_suivi<twtitle_palette>(place, cadre, nom, image, bande, fermeture, texte);
}
}  // namespace

// Each global or slot is tested before its object is made, so a second call creates only what is
// null again. The frame passed in becomes the parent argument of each object.
void Creer_les_panneaux_de_couleur(TWinbase* cadre) {
  // Each object is freed with its window.
  if (wpanel_cotation == nullptr) new twpanel_cotation(cadre);
  if (wpanel_police_true_type == nullptr) new twpanel_police_true_type(cadre, "paneltrue");
  if (wpanel_font == nullptr) new twpanel_font(cadre, "panelfont");
  if (wpanel_preview == nullptr) new twpanel_preview(cadre, "panelfontpreview");
  if (wpanel_color_denominated == nullptr) new twpanel_color_denominated(cadre, "panelcolor");
  if (wpanel_color_denom_with_btn_sort == nullptr) new twpanel_color_denom_with_btn_sort(cadre, "btnsorted");
  if (wpanel_palette_only_color_used == nullptr) new twpanel_palette_only_color_used(cadre, "panel_palette");
  if (wpanel_gradian_liste == nullptr) new twpanel_gradian_liste(cadre, "panel_gradian");
  if (wpanel_gradian_controle == nullptr) new twpanel_gradian_controle(cadre, "GradianControle");
  if (wpanel_graduate == nullptr) new twpanel_graduate(cadre, "Graduate");
  if (wpanel_16_millions_of_color == nullptr) new twpanel_16_millions_of_color(cadre, "16Millions");
  if (wpanel_arc_en_ciel == nullptr) new twpanel_arc_en_ciel(cadre);
  if (wpanel_divadudidiv == nullptr) new twpanel_divadudidiv(cadre);
  if (wpanel_chrome_slider == nullptr) new twpanel_chrome_slider(cadre);
  if (window_divadudidiv == nullptr) new twindow_divadudidiv(cadre);
  if (wpanel_lumiere_et_ombre == nullptr) new twpanel_lumiere_et_ombre(cadre, "Lumière");
  titre(&titre_attributs, cadre, "Attributs", 9365, RGB(255, 255, 0), 637, RGB(0, 0, 0));
  titre(&titre_cotations, cadre, "Cotations", 9288, RGB(251, 156, 9), 23, RGB(0, 0, 0));
  titre(&titre_true_type, cadre, "True Type", 9740, RGB(255, 255, 0), 888, RGB(0, 0, 0));
  titre(&titre_fontes, cadre, "Liste des fontes", 1407, RGB(251, 156, 9), 621, RGB(0, 0, 0));
  titre(&titre_couleurs, cadre, "Couleurs dénombrées", 1413, RGB(255, 255, 0), 622, RGB(0, 0, 0));
  titre(&titre_palette, cadre, "µCompossant", 1414, RGB(0, 255, 255), 623, RGB(0, 0, 0));
  titre(&titre_gradians, cadre, "Liste Gradians", 9362, RGB(0, 0, 128), 634, RGB(255, 255, 255));
  titre(&titre_graduate, cadre, "Gradians", 10001, RGB(251, 156, 9), 9409, RGB(0, 0, 0));
  titre(&titre_160, cadre, "160 couleurs", 10001, RGB(251, 156, 9), 9517, RGB(0, 0, 0));
  titre(&titre_arc_en_ciel, cadre, "Arc en Ciel", 11007, RGB(251, 156, 9), 9930, RGB(255, 0, 0));
  titre(&titre_horloge, cadre, "Horloge à quartz", 11007, RGB(255, 255, 0), 9688, RGB(0, 0, 0));
  // Made apart because titre() builds only the plain twtitle_palette.
  if (titre_divadudidiv == nullptr)
    new Titre_suivi<twtitle_palette_chrome>(&titre_divadudidiv, cadre, "Divadudidiv", 0, RGB(251, 156, 9), 9545,
                                            RGB(0, 0, 0));
  // This loop runs at each call, so bars already on screen vanish too until the next layout places
  // them.
  for (twtitle_palette** t : {&titre_attributs, &titre_cotations, &titre_true_type, &titre_fontes, &titre_couleurs, &titre_palette, &titre_gradians,
                              &titre_graduate, &titre_160, &titre_arc_en_ciel, &titre_divadudidiv, &titre_horloge})
    cacher(*t);
}

// Returns the left edge of the space the columns took, or droite when no group is placed. With
// droite 1000, two groups 200 and 150 wide and separators of 5, the first starts at 800, the
// second at 645, and 640 is returned.
std::int32_t Disposer_les_panneaux_de_couleur(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                              std::int32_t largeur_client, std::int32_t gauche_minimale) {
  std::vector<const Tgroupe*> montres;
  for (const Tgroupe& g : groupes()) {
    // Everything is hidden before the choice, so a group that is switched off or finds no room
    // below does not keep its old place on screen.
    cacher(*g.titre);
    cacher(g.panneau());
    for (const auto& d : g.dessous) cacher(d.fenetre());
    if (Disque_window_services() != nullptr && Disque_window_services()->*g.interrupteur != 0 && existe(g.panneau())) montres.push_back(&g);
  }
  // Each shown group in a column of its own, right to left in the table's
  // order, at the width its splitter's key keeps.
  std::int32_t x = droite;
  for (const Tgroupe* g : montres) {
    const std::string cle = g->cle != nullptr ? g->cle : Cle_du_delimitateur(g->genre, false);
    const std::int32_t l = Largeur_de_colonne(cle.c_str(), Largeur_par_defaut_de_colonne(cle), largeur_client);
    // x is untouched here, so a narrower group later in the table can still fit. The counter is
    // only raised, not reset, in this function.
    if (x - l < gauche_minimale) {
      ++colonnes_sans_place;
      continue;
    }
    x -= l;
    std::int32_t fixe = 0;
    for (const auto& d : g->dessous) fixe += d.hauteur;
    placer(*g->titre, x, haut, l, kTitre);
    // The panel takes what the title and fixed windows leave: from 0 to 600 with a 160 pixel
    // window below, h is 418 and that window starts at 440. When the space is too short, h is 0
    // and the lower windows keep their heights.
    const std::int32_t h = std::max(0, bas - haut - kTitre - fixe);
    placer(g->panneau(), x, haut + kTitre, l, h);
    std::int32_t yb = haut + kTitre + h;
    for (const auto& d : g->dessous) {
      placer(d.fenetre(), x, yb, l, d.hauteur);
      yb += d.hauteur;
    }
    // Comes after placer, so it runs with the panel at its new size; a panel that is not a twpanel
    // is passed over.
    if (auto* p = dynamic_cast<twpanel*>(g->panneau())) p->Regler_lascensseur();
    // The splitter gets the full column height, title included, and its width is taken off before
    // the next column; without a splitter the next column follows directly.
    if (g->genre != TDenom_UnKnow) {
      Creer_et_deplacer_une_goulotte(Fenetre_cadre(), g->genre, g->panneau(), x, haut, bas - haut);
      x -= Largeur_des_separateurs();
    }
  }
  return x;
}

// Moves nothing: hidden panels are skipped, and Regler_lascensseur runs before the repaint is
// requested.
void Rafraichir_les_panneaux_de_couleur() {
  for (const Tgroupe& g : groupes()) {
    TWinbase* p = g.panneau();
    if (!montre(p)) continue;
    if (auto* t = dynamic_cast<twpanel*>(p)) t->Regler_lascensseur();
    p->Invalidate();
  }
  // This window sits in the dessous list of its group, which the loop above does not visit.
  if (montre(window_divadudidiv)) window_divadudidiv->Invalidate();
}
