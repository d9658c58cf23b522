/*
 * Defines shared dialog state: four window pointers that start null, a services record, and a
 * window factory that throws if called while empty.
 */
#include "view/dialogues_palette_fwd.h"

TWinbase* dialogue_degrade_ouvert = nullptr;
TWinbase* dialogue_relief_ouvert = nullptr;
TWinbase* dialogue_dessin_ouvert = nullptr;
TWinbase* dialogue_taille_doc_ouvert = nullptr;
TDialogue_dessin_services dialogue_dessin_services;
std::function<TWinbase*(TWinbase* owner)> creer_tw_laser_surgissante;
