#pragma once
// The layer commands of the layer super-menu and of the layer panel, on the
// drawing alone: the windows that offer them (panels/title_palette*.cpp,
// panels/wpanel_layer.cpp) add the help, the undo steps and the refresh.
// Layers keep their ownership by the drawing's list: a layer moved within
// the list is never freed.

#include <cstdint>

class tcol_plan;

// 100: the list in reverse order; the active index is left as it was.
void Inverser_l_ordre_des_calques(tcol_plan& d);
// 101 / 102 / 103 / 104: the active layer moved to `vers` (clamped to the
// list), the active index following it. False when nothing moved.
bool Deplacer_le_calque_actif(tcol_plan& d, std::int32_t vers);
// 1002: the active layer's selection emptied and its elements freed.
void Effacer_le_calque_actif(tcol_plan& d);
// 1003 (and the layer panel's 1000): the active layer removed and freed;
// the active index becomes max(0, old - 1). False without an active layer.
bool Supprimer_le_calque_actif(tcol_plan& d);
// 1006: the empty layers removed (last first), the active index 0.
void Supprimer_les_calques_vides_et_activer_le_premier(tcol_plan& d);
// 10347: the empty layers removed; an active index left past the last
// layer is brought back to the last one (0 when none remain).
void Supprimer_les_calques_vides_en_gardant_l_actif(tcol_plan& d);
// 1008: visible 0 and 1 exchanged (other values kept).
void Inverser_la_visibilite_des_calques(tcol_plan& d);
// 1009 and 87: every layer visible.
void Montrer_tous_les_calques(tcol_plan& d);
// 88: only layer i visible.
void Montrer_seulemenent_ce_calque(tcol_plan& d, std::int32_t i);
// 86: only layer i visible and all its elements selected.
void Montrer_et_selectionner(tcol_plan& d, std::int32_t i);
// 2000 + i: the active layer's selection moved to layer i (not freed);
// false when either layer is missing or they are the same.
bool Deplacer_la_selection_sur_le_calque(tcol_plan& d, std::int32_t i);
// 94 "Aucune Sélection sur aucun calque": every layer's selection emptied.
void Aucune_selection_sur_aucun_calque(tcol_plan& d);
// 93: the curves of the active layer's paths turned into segments.
void Convertir_les_courbes_du_calque_actif(tcol_plan& d);
// The layer translation: every element of every layer moved by (dx, dy)
// twips, `fois` times (at least once); `apres_chaque_calque` runs after
// each layer (the window redraws there) with the share done: k / fois over
// several rounds; in a single round v / layers, or (1 + v) / (1 + layers)
// when the repeat box asked for it (a count of 0 or 1).
void Translater_tous_les_calques(tcol_plan& d, std::int32_t dx, std::int32_t dy, std::int32_t fois,
                                 void (*apres_chaque_calque)(std::int32_t pour_cent) = nullptr,
                                 bool repeter = false);
