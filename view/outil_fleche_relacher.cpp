// The selection tool's release after a drag (moveup).

#include "view/outil_fleche.h"

#include "view/outil_fleche_etat.h"

void Toutil_fleche::moveup(twmsg& ev) {
  outil_fleche_en_deplacement = false;
  curseur_de_la_classe(ev.receiver, nullptr);
  TOutils::moveup(ev);
}
