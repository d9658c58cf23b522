// The lines a binary file carries beside an element's records
// (model/propres_bio.h), read with the text form's own keys.

#include <memory>
#include <string>
#include <typeinfo>

#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/propres_bio.h"    // kEntete_bio_de_l_element
#include "model/deformations.h"  // metadeform
#include "model/tforme_dessin.h"
#include "model/tforme_tab.h"
#include "model/wformes.h"

bool Poser_les_propres_lus(TForme& forme, const std::string& octets) {
  Tlecture_ato l;
  std::string texte = octets;
  texte += "\r\n*EOF\r\n";
  decouper_en_lignes(texte.data(), texte.size(), kLigne_max_fichier, false, l);
  // The binary reading may run within a text reading (a kept copy read
  // while a drawing is open): its current line is given back.
  const std::string ligne_gardee = ligne_courante;
  if (lire_ligne_courante(l) != kEntete_bio_de_l_element) {
    ligne_courante = ligne_gardee;
    return false;
  }
  auto* chemin = dynamic_cast<Tforme_dessin*>(&forme);
  Tfondu_lu fondu;
  bool fondu_lu = false;
  Tpremieres_lignes_lues tete;
  while (lire_ligne_courante(l) != "*EOF") {
    if (ligne_de_champ_lue(forme)) continue;
    if (fondu.cle()) {
      fondu_lu = true;
      continue;
    }
    if (line_contain("Variables")) {
      // The whole list, in place of the plain labels the records gave.
      forme.ses_variables.reset();
      if (lecture_des_Variables(l, forme) == IMPATO_end_of_file_premature) break;
      continue;
    }
    if (line_contain("deform")) {
      if (lecture_des_deformations(l, forme) == IMPATO_end_of_file_premature) break;
      continue;
    }
    if (chemin != nullptr && cle_propre_du_chemin(*chemin)) continue;
    if (line_contain("name=")) {
      forme.set_name(decode_name(ligne_courante));
      continue;
    }
    // The laser stops and the markers.
    if (tete.lire(forme)) continue;
    // The effect blocks of a kind without a style block.
    bool fin = false;
    if (bloc_de_style_d_element(l, forme, true, fin) && fin) break;
  }
  if (fondu_lu) fondu.appliquer(forme);
  ligne_courante = ligne_gardee;
  if (typeid(forme) == typeid(tforme_tab)) {
    // A bare point array's arrays are its geometry, already deformed:
    // computing them again leaves the deformations out.
    std::unique_ptr<metadeform> deformations = std::move(forme.deforme);
    forme.deforme = std::make_unique<metadeform>();
    forme.calcul();
    forme.deforme = std::move(deformations);
  } else {
    forme.calcul();
  }
  return true;
}
