#pragma once
// Enters every attribute dialog of this folder for the drawing window's
// commands, reloads and start-up reopening (view/dialogues_d_attributs.h).
void Inscrire_les_dialogues_d_attributs();
