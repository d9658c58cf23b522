// The measuring and history panels: creation with their title bars, the
// switches of the drawing window, the columns they take, their refresh and
// the commands that switch them.

#include "panels/panneaux_de_mesure.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "foundation/trec_pref.h"          // the Varlen preference (history caption)
#include "foundation/uregedit.h"           // section "Console"
#include "framework/fenetres_du_shell.h"   // Fenetre_cadre
#include "framework/wmain_services.h"      // wmain_resize, MainWindow_calque_actif
#include "model/calque.h"
#include "panels/object_window.h"
#include "panels/panel_delimitateur.h"
#include "panels/panneaux_du_cadre.h"      // Largeur_de_colonne
#include "panels/title_palette.h"
#include "panels/wpanel_annuler.h"
#include "panels/wpanel_denomination.h"
#include "panels/wpanel_perimetre.h"
#include "panels/wpanelaction.h"
#include "model/actions_comptees.h"        // apres_une_action_comptee
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outil_vue.h"             // Le_balai_est_l_outil_courant
#include "view/panneaux_state.h"           // wpanel_annuler_state

namespace {

// The right-hand column in panneaux_du_cadre.cpp uses its own constant of the same value, so
// changing only this one leaves the title bars of neighbouring columns at different heights.
constexpr std::int32_t kHauteurDuTitre = 22;
constexpr std::int32_t kHauteurDeLHistorique = 56;

// Null means that the bar does not exist. Creer_les_panneaux_de_mesure builds a bar only when its
// pointer is null, so a bar destroyed with its window can be made again.
twtitle_palette* titre_historique = nullptr;
twtitle_palette* titre_actions = nullptr;
twtitle_palette* titre_denomination = nullptr;
// The property console's bar ("Arborescence", its bubble's command 201
// hides the console); shown above the console while it is docked.
twtitle_palette* titre_arborescence = nullptr;

// A title bar forgets itself when its window goes.
template <class T>
struct Titre : T {
  // The constructor only remembers the address of the pointer; the creator assigns the new bar to
  // it. That pointer must outlive the bar, which holds for the file-level variables passed here.
  Titre(TWinbase* owner, const char* caption, std::int32_t image, COLORREF couleur, std::int32_t commande,
        COLORREF texte, twtitle_palette** reference)
      : T(owner, caption, image, couleur, commande, texte), reference_(reference) {}
  // The comparison keeps a dying bar from clearing a pointer that already names another one. The
  // perimeter bar is recorded in two pointers, so both have to be cleared.
  ~Titre() override {
    if (*reference_ == this) *reference_ = nullptr;
    if constexpr (std::is_same_v<T, twtitle_palette_perimetre>)
      if (title_palette_perimetre == this) title_palette_perimetre = nullptr;
  }
  twtitle_palette** reference_;
};

// Same object as title_palette_perimetre, held under the base type because Titre takes a
// twtitle_palette**.
twtitle_palette* perimetre_titre_ = nullptr;

// IsWindowVisible also looks at the parents, so a child panel counts as not shown while its frame
// is hidden. A window of zero size still counts as shown.
bool montre(TWinbase* w) { return w != nullptr && w->hwindow != nullptr && IsWindowVisible(w->hwindow); }
void cacher(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) ShowWindow(w->hwindow, SW_HIDE);
}
// Sizes are clamped because a low frame gives negative ones: with haut 0 and bas 60 the undo list
// would get 60 - 56 - 22 = -18 and is given 0.
void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  if (w == nullptr || w->hwindow == nullptr) return;
  MoveWindow(w->hwindow, x, y, std::max(0, l), std::max(0, h), TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

// A missing key reads as "Non", and only the exact text "Oui" switches a panel on.
bool interrupteur(const char* cle) {
  char v[8] = {};
  RegGetPrivateProfileString("Console", cle, "Non", v, sizeof v);
  return std::string(v) == "Oui";
}

// `i` is the switch inside the window services, changed in place between 0 and -1. The refresh
// comes after the resize because it skips the panels that are not visible at that moment.
void basculer(TDisque_window& w, LongBool& i, const char* cle) {
  i = i != 0 ? 0 : -1;
  RegWritePrivateProfileString("Console", cle, i != 0 ? "Oui" : "Non");
  wmain_resize_apres_un_panneau(i != 0);
  Rafraichir_les_panneaux_de_mesure();
  Services_de(w).Redraw(-1);
}

}  // namespace

TWinbase* console_dans_le_cadre = nullptr;

// Can be called again: existing windows are kept and the commands go in once, but the switches are
// read anew from section "Console".
void Creer_les_panneaux_de_mesure(TWinbase* cadre) {
  Installer_les_commandes_des_panneaux_de_mesure();
  if (Disque_window_services() != nullptr) {
    Disque_window_services()->panel_perimeter = interrupteur("Panneau Périmètre") ? -1 : 0;
    Disque_window_services()->panel_barre_redo_undo = interrupteur("Panneau refaire") ? -1 : 0;
    Disque_window_services()->panel_barre_action = interrupteur("Panneau Actions") ? -1 : 0;
    Disque_window_services()->panel_denomination = interrupteur("Panneau Dénomination") ? -1 : 0;
  }
  if (wpanel_perimetre == nullptr) new twpanel_perimetre(cadre, "panel_perimeter");
  if (wpanel_annuler_liste == nullptr) new twpanel_annuler_liste(cadre, "panel_annuler");
  if (wpanel_annuler_state == nullptr) new twpanel_annuler_state(cadre, "panel_annuler_state");
  if (wpanel_action == nullptr) new twpanelaction(cadre, "PanelAction");
  if (wpanel_denomination == nullptr) new twpanel_denomination(cadre, "Dénomination");
  if (title_palette_perimetre == nullptr) {
    perimetre_titre_ = new Titre<twtitle_palette_perimetre>(
        cadre, "Désignation, périmètres et surface et miniatures Exif", 10014, RGB(255, 255, 0), 9903, RGB(0, 0, 0),
        &perimetre_titre_);
    // The downcast holds because the object was just built as a Titre of
    // twtitle_palette_perimetre.
    title_palette_perimetre = static_cast<twtitle_palette_perimetre*>(perimetre_titre_);
  }
  if (titre_historique == nullptr)
    titre_historique = new Titre<twtitle_palette_annuler>(
        cadre, "Historique", 6017, RGB(250, 9, 128), 624,
        trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? RGB(0, 0, 0) : RGB(255, 255, 255),
        &titre_historique);
  if (titre_actions == nullptr)
    titre_actions = new Titre<twtitle_action>(cadre, "Liste des Actions", 9745, RGB(251, 156, 9), 62, RGB(0, 0, 0),
                                              &titre_actions);
  if (titre_arborescence == nullptr)
    titre_arborescence = new Titre<twtitle_palette>(cadre, "Arborescence", 10009, RGB(0, 255, 0), 201,
                                                    RGB(0, 0, 255), &titre_arborescence);
  // This bar has no switch of its own. It stays hidden until the layout finds the console docked,
  // shown and with enough room.
  cacher(titre_arborescence);
  if (titre_denomination == nullptr)
    titre_denomination = new Titre<twtitle_palette>(cadre, "Dénomination", 10009, RGB(255, 0, 0), 9509,
                                                    RGB(0, 0, 255), &titre_denomination);
  // The search is skipped while the action panel is hidden; command 62 runs it again when the
  // panel is switched.
  apres_une_action_comptee = [] {
    if (auto* a = dynamic_cast<twpanelaction*>(wpanel_action); a != nullptr && montre(a)) {
      a->Chercher_action();
      a->Invalidate();
    }
  };
}

std::int32_t Disposer_les_panneaux_de_mesure(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                             std::int32_t largeur_client, std::int32_t gauche_minimale) {
  // The perimeter panel stands in the right-hand column (panneaux_du_cadre.cpp).
  for (TWinbase* w : {static_cast<TWinbase*>(wpanel_annuler_liste), wpanel_annuler_state, wpanel_action,
                      static_cast<TWinbase*>(wpanel_denomination), static_cast<TWinbase*>(titre_historique),
                      static_cast<TWinbase*>(titre_actions), static_cast<TWinbase*>(titre_denomination),
                      static_cast<TWinbase*>(titre_arborescence)})
    cacher(w);
  // Everything is already hidden at this point, so without services no measuring panel stays on
  // screen and the caller's x comes back unchanged.
  if (Disque_window_services() == nullptr) return droite;
  struct Colonne {
    bool montree;
    const char* cle;
    T_Delimitateur genre;
    TWinbase* titre;
    TWinbase* panneau;
    TWinbase* bas_de_colonne;  // a strip of fixed height under the panel
  };
  // The order of the rows is the order on screen from right to left. TDenom_UnKnow marks a column
  // without a splitter.
  const Colonne colonnes[] = {
      {Disque_window_services()->panel_barre_redo_undo != 0, "Historic width", TDenom_historic, titre_historique,
       wpanel_annuler_liste, wpanel_annuler_state},
      {Disque_window_services()->panel_barre_action != 0, "Action width", TDenom_UnKnow, titre_actions, wpanel_action, nullptr},
      {Disque_window_services()->panel_denomination != 0, "Denomination width", TDenom_denomination, titre_denomination,
       wpanel_denomination, nullptr},
  };
  std::int32_t x = droite;
  for (const Colonne& c : colonnes) {
    if (!c.montree || c.panneau == nullptr) continue;
    const std::int32_t l = Largeur_de_colonne(c.cle, Largeur_par_defaut_de_colonne(c.cle), largeur_client);
    // Tested before x moves, so a narrower column later in the table may still fit. With x 400 and
    // a limit of 200, a width of 282 would start at 118 and is skipped, while one of 180 would
    // start at 220 and is placed.
    if (x - l < gauche_minimale) {
      ++colonnes_sans_place;
      continue;
    }
    x -= l;
    placer(c.titre, x, haut, l, kHauteurDuTitre);
    // With haut 0 and bas 800 the history strip takes 744 to 800, and the list runs from 22 to
    // 744, a height of 722.
    const std::int32_t fond = c.bas_de_colonne != nullptr ? bas - kHauteurDeLHistorique : bas;
    placer(c.panneau, x, haut + kHauteurDuTitre, l, fond - haut - kHauteurDuTitre);
    if (c.bas_de_colonne != nullptr) placer(c.bas_de_colonne, x, fond, l, kHauteurDeLHistorique);
    // Done after the placing, once the panel has its new size.
    if (auto* p = dynamic_cast<twpanel*>(c.panneau)) p->Regler_lascensseur();
    if (c.genre != TDenom_UnKnow) Creer_et_deplacer_une_goulotte(Fenetre_cadre(), c.genre, c.panneau, x, haut, bas - haut);
    x -= Largeur_des_separateurs();
  }
  if (console_dans_le_cadre != nullptr && montre(console_dans_le_cadre)) {
    // The console's controls stand at fixed places in a 272-pixel client,
    // so its column keeps that width.
    constexpr std::int32_t kLargeurDeLaConsole = 272;
    if (x - kLargeurDeLaConsole < gauche_minimale) {
      ++colonnes_sans_place;
      // Shrunk instead of hidden: a hidden console would fail the montre test at the next layout
      // and never get its column back.
      MoveWindow(console_dans_le_cadre->hwindow, 0, 0, 0, 0, TRUE);
    } else {
      x -= kLargeurDeLaConsole;
      placer(titre_arborescence, x, haut, kLargeurDeLaConsole, kHauteurDuTitre);
      placer(console_dans_le_cadre, x, haut + kHauteurDuTitre, kLargeurDeLaConsole, bas - haut - kHauteurDuTitre);
      x -= Largeur_des_separateurs();
    }
  }
  // The separator width is already taken off after the last column, so the caller can place the
  // next one directly against this x.
  return x;
}

TWinbase* Titre_du_perimetre() { return perimetre_titre_; }
TWinbase* Titre_des_actions() { return titre_actions; }

void Rafraichir_les_panneaux_de_mesure() {
  // Tests the switch and not the visibility, unlike the panels below.
  if (Disque_window_services() != nullptr && Disque_window_services()->panel_perimeter != 0 && wpanel_perimetre != nullptr) {
    // While the broom sweeps, the rows only repaint: scrolling to the
    // selection would move the list under the pointer at every step.
    if (Le_balai_est_l_outil_courant()) {
      wpanel_perimetre->Invalidate();
    } else {
      wpanel_perimetre->Regler_lascensseur();
      wpanel_perimetre->Actualise_la_selection();
    }
  }
  // The cast yields null when there is no action panel, which montre turns away.
  for (twpanel* p : {static_cast<twpanel*>(wpanel_annuler_liste), dynamic_cast<twpanel*>(wpanel_action),
                     static_cast<twpanel*>(wpanel_denomination)})
    if (montre(p)) p->Regler_lascensseur();
  if (wpanel_annuler_state != nullptr) wpanel_annuler_state->Invalidate();
  if (ObjectWindow != nullptr) ObjectWindow->Selection_changer(MainWindow_calque_actif());
}

void Installer_les_commandes_des_panneaux_de_mesure() {
  static bool installees = false;
  // Without this guard a second creation of the panels would add every row twice.
  if (installees) return;
  installees = true;
  auto& t = Commandes_installees();
  t.push_back({9903, 9903, [](TDisque_window& w, std::int32_t) {
                 basculer(w, Services_de(w).panel_perimeter, "Panneau Périmètre");
               }});
  t.push_back({624, 624, [](TDisque_window& w, std::int32_t) {
                 basculer(w, Services_de(w).panel_barre_redo_undo, "Panneau refaire");
               }});
  t.push_back({62, 62, [](TDisque_window& w, std::int32_t) {
                 basculer(w, Services_de(w).panel_barre_action, "Panneau Actions");
                 // Runs after the switch has changed, because counted actions do not update the
                 // list while the panel is hidden.
                 if (auto* a = dynamic_cast<twpanelaction*>(wpanel_action)) a->Chercher_action();
               }});
  t.push_back({9509, 9509, [](TDisque_window& w, std::int32_t) {
                 basculer(w, Services_de(w).panel_denomination, "Panneau Dénomination");
               }});
  // The object list window does not go through basculer, so no "Console" key is written here for
  // it.
  t.push_back({514, 514, [](TDisque_window& w, std::int32_t) { Basculer_la_fenetre_objet(w); }});
}
