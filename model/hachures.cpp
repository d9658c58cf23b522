#include "model/hachures.h"

Tmoteur_de_hachures moteur_de_hachures = nullptr;
