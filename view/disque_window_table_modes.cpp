// The drawing window's commands of the click modes, capture, crop, markers, preferences, calibration and variable dialogs.
#include "view/modes_de_clic.h"  // the click modes' own command ids
#include "view/dial_calibrer.h"    // Ouvrir_le_dialogue_calibrer
#include "view/dial_marqueurs.h"   // Reperer_l_espace
#include "view/dial_preferences.h" // Ouvrir_les_preferences
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "foundation/kv_ini.h"           // Global_ini_Write_boolean_preference
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_des_couleur_window
#include "foundation/uregedit.h"         // RegGetPrivateProfileInt
#include "foundation/trec_pref.h"        // trec_pref
#include "framework/fenetres_du_shell.h" // Redessiner_les_regles
#include "model/calque.h"                // TCalque
#include "model/col_plan.h"              // tcol_plan
#include "model/guides.h"                // Tcollec_guide, T_Mini_Guide
#include "model/tforme_dessin.h"         // Tforme_dessin
#include "platform/win/win.h"            // GetKeyState, InvalidateRect
#include "view/figures_inserees.h"       // kCmdParametrerLeParallelogramme
#include "view/fenetre_des_calques.h"    // Remplir_la_fenetre_des_calques
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kAideGrille = 401;          // the grid commands' help page
constexpr std::int32_t kUndoChangerUneCouleur = 1539;  // "Changer une couleur"
constexpr std::int32_t kCleSymboleOrigine = 2246;        // "Afficher le symbole origine"
constexpr std::int32_t kCleCentreDuQuadrilatere = 2441;  // "Tracer le centre du quadrilatere"

void armer_une_capture(TDisque_window& w, std::int32_t id) {
  w.Armer_une_capture(static_cast<TDisque_window_base::TZone_particuliere>(id - kCmdCaptureZoneClient));
}
// "Repérer l'espace..." sits with the grid's commands and shares their help
// page: in help mode it shows that page and opens nothing.
void reperer(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideGrille)) return;
  Reperer_l_espace(&w);
}

// The rulers' zero point on a place of the selection, and the origin mark
// shown (21: the start of the first selected shape, or its frame's corner;
// 10337: the centre of the last selected one).
void placer_l_origine(TDisque_window& w, std::int32_t id) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  TPoint p{0, 0};
  if (id == kCmdOrigineAuDepart) {
    TForme* f = c->formindex(0);
    if (f == nullptr) return;
    if (auto* d = dynamic_cast<Tforme_dessin*>(f))
      p = TPoint{d->x, d->y};
    else
      p = TPoint{f->rect.left, f->rect.top};
  } else {
    TForme* f = c->last_selection();
    if (f == nullptr) return;
    p = TPoint{f->get_millieu_x(), f->get_millieu_y()};
  }
  w.wmsg.dec_origine = p;
  trec_pref.symbole_dessin_origine = -1;
  trec_pref.bool_check_Afficher_le_symbole_origine = -1;
  Global_ini_Write_boolean_preference(kCleSymboleOrigine, true);
  w.Redraw(-1);
  Redessiner_les_regles();
}

// "Tracer le centre du quadrilatère": switched and kept.
void centre_du_quadrilatere(TDisque_window& w, std::int32_t) {
  trec_pref.bool_tracer_le_centre_du_quadrilatere = trec_pref.bool_tracer_le_centre_du_quadrilatere ? 0 : -1;
  Global_ini_Write_boolean_preference(kCleCentreDuQuadrilatere, trec_pref.bool_tracer_le_centre_du_quadrilatere != 0);
  w.Redraw(-1);
}

// Mini guides on the four corners of the page, each in both lists.
void guides_sur_le_cadre(TDisque_window& w, std::int32_t) {
  if (w.wmsg.colec_guide_verticale == nullptr || w.wmsg.colec_guide_horizontale == nullptr) return;
  const std::int32_t l = w.largeur_page(), h = w.hauteur_page();
  for (TPoint p : {TPoint{0, 0}, TPoint{l, h}, TPoint{l, 0}, TPoint{0, h}}) {
    w.wmsg.colec_guide_verticale->insert(new T_Mini_Guide(p.x, p.y));
    w.wmsg.colec_guide_horizontale->insert(new T_Mini_Guide(p.x, p.y));
  }
  w.Redraw(-1);
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine("Ajouter des guides sur le cadre de la page", TK_Pas_d_indication_du_temps);
  Remplir_la_fenetre_des_calques();
}
void calibrer(TDisque_window& w, std::int32_t) { Ouvrir_le_dialogue_calibrer(&w); }
void preferences(TDisque_window& w, std::int32_t) { Ouvrir_les_preferences(&w); }

// The fill colour of the one selected shape, through the colour dialog.
void couleur_d_une_forme(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  TForme* f = c->formindex(0);
  if (f == nullptr) return;
  COLORREF couleur = f->brush1.lbColor;
  // The dialog answers black on a cancel: the shape keeps its colour then.
  if (!Affiche_le_dialogue_des_couleur_window(w.hwindow, couleur)) return;
  f->brush1.lbColor = couleur;
  w.Redraw(kUndoChangerUneCouleur);
}

// "Icônes Préférables" (9538) and "Interface" (9539): the look the settings
// name, through the commands that set it.
void interface(TDisque_window& w, std::int32_t id) {
  if (id == kCmdIconesPreferables) {
    w.Post_Commande(50, 0);
    return;
  }
  const std::int32_t v = RegGetPrivateProfileInt("Zizire N°15", "Interface tramak ou window", 0);
  w.Post_Commande(v == 0 ? 51 : v == 1 ? 24 : 9159, 0);
}

// The click modes a command switches on and off. A move reaches only the
// first segment mode that is on, so switching one of the three on switches
// the two others off; a rubber band or frame left on the screen goes with
// the next paint. The parallelogram's click posts its command again, which
// ends that mode.
void basculer_un_mode_de_clic(TDisque_window& w, std::int32_t id) {
  using B = TDisque_window_base;
  if (id == kCmdParallelogramme && GetKeyState(VK_CONTROL) < 0) {
    w.Post_Commande(kCmdParametrerLeParallelogramme, 0);
    return;
  }
  static constexpr LongBool B::*kSegments[] = {&B::bool_pushed_dessiner_une_perpendiculaire,
                                               &B::bool_pushed_dessiner_une_parallele,
                                               &B::bool_pushed_dessiner_un_quadrilatere};
  LongBool B::*mode = nullptr;
  switch (id) {
    case kCmdPerpendiculaire: mode = kSegments[0]; break;
    case kCmdParallele: mode = kSegments[1]; break;
    case kCmdParallelogramme: mode = kSegments[2]; break;
    case kCmdCarres: mode = &B::bool_pushed_place_some_square; break;
    case kCmdMinisGuidesALaSouris: mode = &B::bool_placer_des_MINI_guides_a_la_position_de_la_souris; break;
    case kCmdGuidesALaSouris: mode = &B::bool_placer_des_guides_a_la_position_de_la_souris; break;
    case kCmdCadreDeCapture: mode = &B::Button_apply_une_capture_d_ecran; break;
    default: return;
  }
  const bool marche = !(w.*mode);
  if (marche && (mode == kSegments[0] || mode == kSegments[1] || mode == kSegments[2]))
    for (LongBool B::*s : kSegments) w.*s = 0;
  w.*mode = marche ? -1 : 0;
  const bool trace = w.bool_perpendiculaire_deja_dessiner || w.bool_parallele_deja_dessiner ||
                     w.bool_quadrilatere_deja_dessiner || w.Positionnement_de_la_visualisation_deja_dessiner;
  w.bool_perpendiculaire_deja_dessiner = w.bool_parallele_deja_dessiner = w.bool_quadrilatere_deja_dessiner = 0;
  w.Positionnement_de_la_visualisation_deja_dessiner = false;
  // The rubber bands are drawn in exclusive-or over the window as painted:
  // what the closed menu uncovered is painted now, before the first band.
  if (w.hwindow != nullptr) {
    if (trace) InvalidateRect(w.hwindow, nullptr, FALSE);
    UpdateWindow(w.hwindow);
  }
  // The pop-up bar shows the buttons of the other segment modes; the
  // modified mark stays as it was.
  w.Selection_changer(true, T_afficher, w.Is_Dirty ? T_Set_dirty : T_Reset_dirty);
}

constexpr Tcommande_du_second_etage kCommandes[] = {
    {kCmdPerpendiculaire, kCmdParallelogramme, basculer_un_mode_de_clic},  // 798 .. 800
    {kCmdCarres, kCmdCarres, basculer_un_mode_de_clic},
    {kCmdMinisGuidesALaSouris, kCmdCadreDeCapture, basculer_un_mode_de_clic},
    {kCmdCaptureZoneClient, kCmdCaptureMoniteur, armer_une_capture},  // "Zone client d'une fenêtre" .. "Selon le moniteur"
    {kCmdCalibrer, kCmdCalibrer, calibrer},                            // "Calibrer votre écran..."
    {kCmdPreferences, kCmdPreferences, preferences},                   // "Preférences..."
    {kCmdReperer, kCmdReperer, reperer},                               // "Repérer l'espace..."
    {kCmdOrigineAuDepart, kCmdOrigineAuDepart, placer_l_origine},        // "Placer l'origine sur la position de depart"
    {kCmdOrigineAuCentre, kCmdOrigineAuCentre, placer_l_origine},        // "Déplacer l'origine sur le centre de la sélection"
    {kCmdCentreDuQuadrilatere, kCmdCentreDuQuadrilatere, centre_du_quadrilatere},  // "Tracer le centre du quadrilatère"
    {kCmdGuidesSurLeCadreDeLaPage, kCmdGuidesSurLeCadreDeLaPage, guides_sur_le_cadre},   // "Placer des guides sur le cadre de la page"
    {kCmdCouleurDUneForme, kCmdCouleurDUneForme, couleur_d_une_forme},   // the colour of one shape
    {kCmdIconesPreferables, kCmdInterface, interface},                  // "Icônes Préférables", "Interface"
    {kCmdRecadrerUneImage, kCmdRecadrerUneImage,
     [](TDisque_window& w, std::int32_t) { w.Recadrer_une_image(); }},  // "Recadrer une image"
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_modes_de_clic() { return kCommandes; }
