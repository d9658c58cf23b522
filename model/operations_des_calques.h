#pragma once
// What the layer window does to the drawing's layer list, apart from the
// window: deleting, moving, showing and hiding layers, making one active,
// stepping the layer animation and merging every layer into the first.
// Each returns false when it changed nothing (a bad index); the caller
// records the undo step and refreshes the views.

#include <cstdint>  // int32_t
#include <string>

class tcol_plan;

// Layer display states (TCalque::visible).
inline constexpr std::uint8_t kCalque_invisible = 0, kCalque_visible = 1, kCalque_filaire = 2;

// Removes and frees layer i. A layer removed before the active one keeps
// the same layer active; removing the active one makes the layer that takes
// its index active, or the new last one. Never the last remaining layer.
bool Supprimer_le_calque(tcol_plan& d, std::int32_t i);
// Moves layer i one place towards the start (up) or the end (down); the
// moved layer becomes the active one.
bool Monter_le_calque(tcol_plan& d, std::int32_t i);
bool Descendre_le_calque(tcol_plan& d, std::int32_t i);
// A new layer named `nom` at index i (the end for i = count): the active
// index stays, so a layer inserted at the active index is the active one.
bool Inserer_un_calque(tcol_plan& d, std::int32_t i, const std::string& nom);

// The visibility buttons: "V" (kCalque_visible), "I" (kCalque_invisible),
// "F" (kCalque_filaire) on layer i. "I" never hides the active layer. With
// Ctrl, "V" shows every layer and "I" hides every layer but the active one
// (i is then not needed).
bool Visibilite_du_calque(tcol_plan& d, std::int32_t i, std::uint8_t bouton, bool ctrl);
// Layer i becomes active; an invisible one turns wireframe.
bool Activer_le_calque(tcol_plan& d, std::int32_t i);
// A double click on layer i: it becomes active, then its display steps
// visible -> wireframe -> invisible -> visible, the active layer never
// ending invisible.
bool Double_clic_sur_le_calque(tcol_plan& d, std::int32_t i);
// One tick of the layer animation: the layer after the last visible one
// (the first after the last layer, or when none is visible) alone is shown.
void Pas_d_animation_des_calques(tcol_plan& d);
// Every element of the other layers, in layer order, moves to the end of
// the first layer, the other layers go and the first one is active.
bool Un_seul_calque(tcol_plan& d);
