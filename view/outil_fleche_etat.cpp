#include "view/outil_fleche_etat.h"

bool outil_fleche_glisse_une_texture = false;
bool outil_fleche_en_deplacement = false;

TSmallAlias* small_alias_des_outils = nullptr;
