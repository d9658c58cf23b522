#pragma once
// The texture, grid and small generator windows entered into the drawing
// window at start-up: their command rows (view/commandes_installees.h),
// the waiting inserted-figure commands they serve (blob, bays, Gauss), and
// the texture dialog's toggle among the attribute dialogs.

void Inscrire_les_textures_grille_et_generateurs();
