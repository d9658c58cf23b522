/*
 * Holds the arrow tool's switches as global variables, shared through the header, and ties those
 * that have a key to the settings store. The start-up routine fills them from the store; a menu
 * command changes one and writes it back under the same section and key, which must stay identical
 * in both places or the choice is lost at the next start. The commands for the layers' display
 * change the drawing instead and leave the repaint to the caller.
 */
#include "view/outil_fleche_etat.h"

#include "foundation/kv_ini.h"        // Global_ini_read_boolean
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"           // tcol_plan
#include "model/outil_fleche_filet.h"  // lire_filet_autour_de_la_selection

bool outil_fleche_message_de_ligne = false;
std::int32_t outil_fleche_cote_organigramme = 0;
Toptions_outil_fleche options_outil_fleche;

TSmallAlias* small_alias_des_outils = nullptr;

void Lire_les_options_de_l_outil_fleche() {
  Toptions_outil_fleche& o = options_outil_fleche;
  o.selectionner_sur_le_calque_actif = Global_ini_read_boolean("Préférence", "Sélectionner sur le calque actif", true);
  o.colorier_le_calque_trouve = Global_ini_read_boolean(
      "Préférence", "Pendant la recherche multi-calques, colorier le calque de l'élément correspondant.", false);
  o.recherche_multi_calques = Global_ini_read_boolean("&", "Activer la recherche Multi-Calques", false);
}

bool palette_compacte_et_rendu_propre = false;
bool afficher_la_page_pendant_les_deplacements = true;

void Basculer_la_page_pendant_les_deplacements() {
  afficher_la_page_pendant_les_deplacements = !afficher_la_page_pendant_les_deplacements;
  Global_ini_write_boolean("&", "Afficher la page pendant les_deplacements", afficher_la_page_pendant_les_deplacements);
}

void lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection() {
  Lire_les_options_de_l_outil_fleche();
  lire_filet_autour_de_la_selection();
  afficher_la_page_pendant_les_deplacements =
      Global_ini_read_boolean("&", "Afficher la page pendant les_deplacements", true);
}

bool Commande_de_l_outil_fleche(tcol_plan* dessin, std::int32_t id) {
  Toptions_outil_fleche& o = options_outil_fleche;
  // Without a drawing this helper does nothing, yet the command still counts as handled.
  auto calques = [dessin](auto&& f) {
    if (dessin == nullptr) return;
    for (std::int32_t i = 0; i < dessin->compte_tout_les_plans(); ++i)
      if (TCalque* c = dessin->calque(i)) f(i, c);
  };
  switch (id) {
    case 1860:
    case 1861:
      // Two ids serve one switch: 1860 turns it on and 1861 off, so choosing the same one twice
      // changes nothing.
      o.selectionner_sur_le_calque_actif = id == 1860;
      Global_ini_write_boolean("Préférence", "Sélectionner sur le calque actif", o.selectionner_sur_le_calque_actif);
      return true;
    case 1862:
      o.colorier_le_calque_trouve = !o.colorier_le_calque_trouve;
      Global_ini_write_boolean("Préférence",
                               "Pendant la recherche multi-calques, colorier le calque de l'élément correspondant.",
                               o.colorier_le_calque_trouve);
      return true;
    case 1863:
      if (dessin != nullptr) dessin->visible_actif = false;
      calques([](std::int32_t, TCalque* c) { c->visible = 1; });
      return true;
    case 1864:
      if (dessin != nullptr) dessin->visible_actif = false;
      // The active layer gets 1 and the others 2; visible_actif is cleared first, as command 1865
      // may have left it on.
      calques([dessin](std::int32_t i, TCalque* c) { c->visible = i == dessin->index_actif ? 1 : 2; });
      return true;
    case 1865:
      if (dessin != nullptr) dessin->visible_actif = true;
      return true;
    case 1866:
      // This switch is changed in memory alone, without a write to the settings.
      o.revenir_a_l_outil_fleche = !o.revenir_a_l_outil_fleche;
      return true;
    default:
      return false;
  }
}
