#pragma once
// What the selection tool (the arrow tool `Toutil_fleche`) is doing, and its
// switches. The tool sets and clears these.

#include <cstdint>  // int32_t

#include "model/outil_fleche_peinture.h"  // outil_fleche_glisse_une_texture, outil_fleche_en_deplacement

// The texture drag, the move and the renderer window's mode that the shapes
// read are in model/outil_fleche_peinture.h.

// The compact palette's renderer window (view/options_palette.h); nil while
// the tool owner has no such window.
class TSmallAlias;
extern TSmallAlias* small_alias_des_outils;

// On while the arrow tool's last hover put a text of its own on the status
// line (a dot or a line marker is under the pointer): the tool owner then
// leaves the status text alone.
extern bool outil_fleche_message_de_ligne;

// The flow-chart side handle (tsur 40 .. 43) pressed last; the flow-chart
// pop-up of the drawing window reads it.
extern std::int32_t outil_fleche_cote_organigramme;

// The selection tool's switches (its palette cell's menu sets the first
// three; the settings store keeps them).
struct Toptions_outil_fleche {
  // "Sélectionner sur le calque actif" ("Préférence", "Oui"): a Ctrl click
  // searches every layer only while this is off.
  bool selectionner_sur_le_calque_actif = true;
  // "Pendant la recherche multi-calques, colorier le calque de l'élément
  // correspondant." ("Préférence", "Non").
  bool colorier_le_calque_trouve = false;
  // "Activer la recherche Multi-Calques" ("&", "Non"): a click picks in
  // every visible layer.
  bool recherche_multi_calques = false;
  // "Revenir à l'outil Flèche": the drawing tools hand back to the arrow
  // after each shape.
  bool revenir_a_l_outil_fleche = false;
};
extern Toptions_outil_fleche options_outil_fleche;
// Reads the switches above from the settings store.
void Lire_les_options_de_l_outil_fleche();

// Set by the selection tool's moving redraw while the own renderer is
// chosen and the tool palette is the compact one; cleared by its region
// step (GDI and GDI+ only). The half-sphere figure reads it.
extern bool palette_compacte_et_rendu_propre;

// "Afficher la page pendant les_deplacements" of section "&" (on by
// default): the drag paints the page under the moving selection.
extern bool afficher_la_page_pendant_les_deplacements;
// Turns the page during moves on or off and keeps the choice for the next
// start.
void Basculer_la_page_pendant_les_deplacements();
// The selection tool's switches, read once at start: the options above
// (Lire_les_options_de_l_outil_fleche), the frame-while-dragging switch
// (model/outil_fleche_filet.h) and the page during moves.
void lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection();
// The commands 1860 .. 1866 of the arrow tool's menu, run by the drawing
// window: the layer search, the colouring of the found layer, the layers'
// display (all in colour, the active one in colour and the others as
// outlines, the active one alone) and the return to the arrow. True when
// the id is one of them; the caller repaints.
class tcol_plan;
bool Commande_de_l_outil_fleche(tcol_plan* dessin, std::int32_t id);
