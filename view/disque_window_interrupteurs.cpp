// The drawing window's one-click switches: settings of the parametric
// shapes in focus (black hole, nuclear helix, water drop, moon, star, dot
// screen, raster mode), the special line style and the hollow fill of the
// selection, the arrow and dimension presets of paths, the own renderer's
// smoothing switches, the line tool's gradient switches and the layer's
// texture. None has a help topic; each repaints and, where said, records
// its undo step.

#include <algorithm>  // find
#include <cctype>     // tolower
#include <cstring>    // strncpy

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/trec_pref.h"         // trec_pref
#include "foundation/u_fast_bitmap_db.h"  // Anti_alisasing_*
#include "framework/help_pages.h"         // setcursor_wait
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_buffer.h"  // tforme_buffer
#include "bitmap/menu_texture.h"  // GLobal_Afficher_menu_popup_texture
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "platform/vcl/classes.h"  // TStringList
#include "model/tformedk.h"
#include "model/tool_defaults.h"  // ppr
#include "platform/vcl/sysutils.h"  // FileExists
#include "platform/win/win.h"       // SetCursor
#include "view/cadre_de_construction.h"
#include "view/centre_de_controle_state.h"
#include "view/disque_window.h"
#include "view/outil_rectangle.h"  // texture_filename_selected
#include "view/outils.h"           // Ttool_drawing
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Undo labels (string-table entries).
constexpr std::int32_t kUndoTrouNoir = 1559;        // "Colorier le trou noir"
constexpr std::int32_t kUndoHelice = 1545;          // "Nucléaire/Hélice"
constexpr std::int32_t kUndoLigneSpeciale = 1721;   // "Ligne spécial"
constexpr std::int32_t kUndoLignesNormales = 2470;  // "Tous les éléments avec un style de ligne normal"
constexpr std::int32_t kUndoTexture = 1518;         // "La texture"
constexpr std::int32_t kUndoCotation = 1336;        // "La cotation"
constexpr std::int32_t kUndoEvider = 2334;          // "Evider le remplissage"
constexpr std::int32_t kUndoMonochrome = 2297;      // "Monochrome"
constexpr std::int32_t kUndoTerreOuLune = 2456;     // "Terre ou Lune"
constexpr std::int32_t kUndoByzance = 2457;         // "Byzance"; the water drop's switches record it too
constexpr std::int32_t kUndoLuneAbstraite = 2458;   // "Abstraire la lune"
// The control centre's command that follows an arrow preset.

// The last selected element of the active layer when it is exactly of
// class T (a parametric shape for the parametric T), else nil.
template <class T>
T* en_focus(TCalque* calque) {
  if (calque == nullptr || calque->count_sel() <= 0) return nullptr;
  TForme* f = calque->last_selection();
  if (!Est_exactement<T>(f)) return nullptr;
  return static_cast<T*>(f);
}

// The renderer indication of the tool palette follows the renderer chosen.
void indication_du_rendu(TDisque_window& w) {
  Ttool_drawing* p = w.window_outils.get();
  if (p == nullptr) return;
  if (trec_pref.bool_radio_affichage_en_memoire != 0)
    p->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
  else if (trec_pref.bool_radio_affichage_avec_crenelage != 0)
    p->Actu_l_indication_de_mode_Gdi_God(TEGPA_plus);
  else
    p->Actu_l_indication_de_mode_Gdi_God(TEGPA_alias);
}

bool extension_bmp(const std::string& nom) {
  if (nom.size() < 4) return false;
  std::string e = nom.substr(nom.size() - 4);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e == ".bmp";
}

// The arrow preset of one path.
void fleches(Tforme_dessin& d) {
  T_forme_cotation& c = d.cotation;
  c.debut = 1, c.fin = 1;
  c.bool_check_ferme = c.bool_check_colore = c.bool_check_multiligne = c.bool_check_incurver = -1;
  c.cota_taille = _10mm_to_log_pouce(75);
  c.cota_angle = 15;
  c.une_couleur_bien_choisie = 255;
}

}  // namespace

// ---- switches of the parametric shapes -------------------------------------------------------

void TDisque_window::Fonction_black_hool_by_blackandwhite() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  if (auto* t = en_focus<tformedk_blackholl>(c)) t->bool_d_une_couleur_particuliere = false;
  Redraw(kUndoTrouNoir);
}

void TDisque_window::Fonction_black_hool_by_coloray() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  if (auto* t = en_focus<tformedk_blackholl>(c)) t->bool_d_une_couleur_particuliere = true;
  Redraw(kUndoTrouNoir);
}

// The step is recorded even when the element is not a nuclear figure, as
// the undo lists of stored drawings show it.
void TDisque_window::Fonction_Nucleaire_en_Helice() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  if (auto* n = en_focus<tformedk_nucleaire>(c)) n->helice = !n->helice;
  Redraw(kUndoHelice);
}

// The pop-up bar's water-drop switches record their step, named by the
// bar's entry, so that an undo then a redo keeps them.
void TDisque_window::Change_parametre_goute_d_eau_inverser_sens() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  auto* g = en_focus<tformedk_goute_deau_inscrit>(c);
  if (g == nullptr) return;
  g->sens_inverse = !g->sens_inverse;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action_avec_une_chaine("Goute d'eau inverser sens", TK_Afficher_le_temps);
}

// Both entries invert the switch: the pop-up bar offers the one that
// names the other state.
void TDisque_window::Change_parametre_goute_d_eau_monochrome() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  auto* g = en_focus<tformedk_goute_deau_inscrit>(c);
  if (g == nullptr) return;
  const char* entree = g->multicolor ? "Goute d'eau monochrome" : "Goute d'eau multicolor";
  g->multicolor = !g->multicolor;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action_avec_une_chaine(entree, TK_Afficher_le_temps);
}

void TDisque_window::Change_parametre_goute_d_eau_multicolor() { Change_parametre_goute_d_eau_monochrome(); }

void TDisque_window::Menu_Afficher_les_segments() {
  if (auto* e = en_focus<tformedk_etoile>(Commencer_la_construction(*this, -1))) {
    e->afficher_les_segments = e->afficher_les_segments ? 0 : -1;
    indication_du_rendu(*this);
    Redraw(-1);
  }
}

void TDisque_window::menu_Afficher_monochrome() {
  if (auto* l = en_focus<tformedk_evolution_lune>(Commencer_la_construction(*this, -1))) {
    l->option_lune_colorer = !l->option_lune_colorer;
    Redraw(kUndoMonochrome);
  }
}

void TDisque_window::Change_moon_like_shadow_or_earth() {
  if (auto* l = en_focus<tformedk_evolution_lune>(Commencer_la_construction(*this, -1))) {
    l->option_terre_scanner = !l->option_terre_scanner;
    Redraw(kUndoTerreOuLune);
  }
}

void TDisque_window::Change_byzance() {
  if (auto* l = en_focus<tformedk_evolution_lune>(Commencer_la_construction(*this, -1))) {
    l->option_byzance = !l->option_byzance;
    Redraw(kUndoByzance);
  }
}

void TDisque_window::Changer_en_lune_Abstraite() {
  if (auto* l = en_focus<tformedk_evolution_lune>(Commencer_la_construction(*this, -1))) {
    l->option_abstrait = !l->option_abstrait;
    Redraw(kUndoLuneAbstraite);
  }
}

void TDisque_window::Goutte_d_eau_Inverser_le_sens_vertical() {
  if (auto* g = en_focus<tformedk_goute_deau_inscrit>(Commencer_la_construction(*this, -1))) {
    g->sens_inverse = !g->sens_inverse;
    Redraw(kUndoByzance);
  }
}

void TDisque_window::Goutte_d_eau_Multi_couleur() {
  if (auto* g = en_focus<tformedk_goute_deau_inscrit>(Commencer_la_construction(*this, -1))) {
    g->multicolor = !g->multicolor;
    Redraw(kUndoByzance);
  }
}

// A dot screen is any `tforme_buffer`, parametric or not.
void TDisque_window::popup_Trame_Ajouter_fil_de_fer() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  auto* b = dynamic_cast<tforme_buffer*>(c->last_selection());
  if (b == nullptr) return;
  b->filiaire = !b->filiaire;
  Redraw(-1);
  Actualiser_le_centre_de_controle();
}

void TDisque_window::Menu_Binary_Bit_Operations() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  TForme* f = c->last_selection();
  if (f == nullptr || !f->Is_a_digit_kind_forme()) return;
  f->rop2 = (f->rop2 + 1) % 3;
  indication_du_rendu(*this);
  Redraw(-1);
  Actualiser_le_centre_de_controle();
}

// ---- line styles and paths of the selection ---------------------------------------------------

void TDisque_window::Change_parametre_comme_une_ligne(TDLN_Normal_extra_style_ligne style, bool enregistrer) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t i = 0; i <= c->pred_count_sel(); ++i)
    if (TForme* f = c->formindex(i)) {
      f->Normal_extra_style_ligne = style;
      change = true;
    }
  if (!change) return;
  if (enregistrer) Redraw(kUndoLigneSpeciale);
  else Invalidate();
}

void TDisque_window::All_layer_en_style_normal_de_ligne() {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan != nullptr)
    for (std::int32_t i = plan->compte_tout_les_plans() - 1; i >= 0; --i)
      if (TCalque* c = plan->calque(i))
        for (std::int32_t k = 0; k < c->count(); ++k)
          if (auto* f = dynamic_cast<tforme_color*>(c->at(k))) f->style_line = 0;
  Redraw(kUndoLignesNormales);
}

void TDisque_window::Afficher_les_fleches() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t i = 0; i <= c->pred_count_sel(); ++i)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i))) {
      fleches(*d);
      d->calcul();
      change = true;
    }
  if (!change) return;
  Redraw(kUndoCotation);
  Poster_au_centre_de_controle(kCmdCentreCotation);
}

void TDisque_window::Afficher_la_cotation() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t i = 0; i <= c->pred_count_sel(); ++i)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i))) {
      fleches(*d);
      T_forme_cotation& k = d->cotation;
      k.la_couleur_texte_cotation = 0xFF0000;
      k.bool_check_cote = -1;
      k.rec_echelle.numerateur = 1;
      k.rec_echelle.denominateur = 1;
      std::strncpy(k.rec_echelle.unite, "mm", sizeof k.rec_echelle.unite - 1);
      d->calcul();
      change = true;
    }
  if (change) Redraw(kUndoCotation);
}

void TDisque_window::Effet_obtenir_un_chemin_egale_aux_epaisseurs() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  for (std::int32_t i = 0; i <= c->pred_count_sel(); ++i)
    if (TForme* f = c->formindex(i)) f->epaisseur_went = f->epaisseur_seconde = f->epaisseur;
  SetCursor(avant);
  Invalidate();
}

void TDisque_window::menu_evider() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() <= 0) return;
  TForme* premier = c->first_selection();
  if (premier == nullptr) return;
  const LongBool v = premier->remplissage_evider ? 0 : -1;
  for (std::int32_t i = 0; i <= c->pred_count_sel(); ++i)
    if (TForme* f = c->formindex(i); f != nullptr && f->is_un_tableau()) f->remplissage_evider = v;
  Redraw(kUndoEvider);
}

void TDisque_window::Afficher_la_bisectrice() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  c->Afficher_la_bisectrice(0x00FF00, wmsg.col_dessin);
  Redraw(-1);
}

// ---- rendering switches ---------------------------------------------------------------------

namespace {

void apres_un_interrupteur(TDisque_window& w) {
  if (Disque_window != nullptr) Disque_window->Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

}  // namespace

void TDisque_window::Appliquer_l_anti_alisasing_flou_soften() {
  document.adoucir = !document.adoucir;
  Anti_alisasing_flou_soften = document.adoucir ? -1 : 0;
  apres_un_interrupteur(*this);
}

void TDisque_window::Appliquer_l_anti_alisasing_flou_Blur_more() {
  document.flou_plus = !document.flou_plus;
  Anti_alisasing_flou_Blur_more = document.flou_plus ? -1 : 0;
  apres_un_interrupteur(*this);
}

void TDisque_window::Appliquer_l_anti_alisasing_double() {
  document.double_taille = !document.double_taille;
  Anti_alisasing_double = document.double_taille ? -1 : 0;
  apres_un_interrupteur(*this);
}

void TDisque_window::Appliquer_l_anti_alisasing_quadruple() {
  document.quadruple_taille = !document.quadruple_taille;
  anti_aliasing_quadruple = document.quadruple_taille;
  apres_un_interrupteur(*this);
}

void TDisque_window::Appliquer_les_lissages_du_document() {
  Anti_alisasing_flou_soften = document.adoucir ? -1 : 0;
  Anti_alisasing_flou_Blur_more = document.flou_plus ? -1 : 0;
  Anti_alisasing_double = document.double_taille ? -1 : 0;
  anti_aliasing_quadruple = document.quadruple_taille;
}

void TDisque_window::Parametrage_ligne_en_gradian() {
  ppr.Rec_Ligne_Symbole.bool_ligne_et_gradian = -1;
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Parametrage_ligne_en_radial() {
  ppr.Rec_Ligne_Symbole.bool_ligne_et_gradian = -1;
  ppr.Rec_Ligne_Symbole.bool_ligne_et_lineaire = 0;
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Parametrage_ligne_en_lineaire() {
  ppr.Rec_Ligne_Symbole.bool_ligne_et_gradian = 0;
  ppr.Rec_Ligne_Symbole.bool_ligne_et_lineaire = -1;
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- texture of the layer -------------------------------------------------------------------

void TDisque_window::Afficher_le_menu_des_textures() {
  TStringList liste;
  GLobal_Afficher_menu_popup_texture(hwindow, &liste, texture_filename_selected);
  Les_noms_de_fichier_de_texture.clear();
  for (std::int32_t i = 0; i < liste.Count(); ++i) Les_noms_de_fichier_de_texture.push_back(liste.Strings(i));
}

// The extension is compared without case: a texture named ".BMP" is a
// bitmap as much as one named ".bmp".
void TDisque_window::Affecter_le_nom_d_une_texture_en_cours(std::int32_t index) {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  try {
    TCalque* c = plan->Get_calque_actif();
    texture_filename_selected.clear();
    if (c == nullptr || index < 0 || index >= std::int32_t(Les_noms_de_fichier_de_texture.size())) return;
    texture_filename_selected = Les_noms_de_fichier_de_texture[std::size_t(index)];
    const std::string nom = texture_filename_selected;
    if (FileExists(nom) && extension_bmp(nom)) {
      if (c->Appliquer_une_texture(nom)) Redraw(kUndoTexture);
      return;
    }
    const std::size_t mini = nom.find("_mini.bmp");
    if (mini == std::string::npos) return;
    const std::string grande = nom.substr(0, mini) + ".bmp";
    if (FileExists(grande)) {
      if (c->Appliquer_une_texture(grande)) Redraw(kUndoTexture);
    } else {
      texture_filename_selected.clear();
    }
  } catch (...) {
    Signaler_l_echec("Application de la texture « " + texture_filename_selected + " »");
  }
}
