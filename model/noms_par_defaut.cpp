/*
 * Builds the default names from an element count and recognises them again when a name is written.
 * Nom_ecrit_en_texte rebuilds the default from the current count and compares whole strings, so
 * both directions must share these builders.
 */
#include "model/noms_par_defaut.h"

#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe, tforme_pavage

std::string Nom_d_un_chemin_sans_nom(std::int32_t elements) {
  return "Dessin #" + std::to_string(elements) + "élément";
}

std::string Nom_d_un_conteneur_sans_nom(const std::string& genre, std::int32_t membres) {
  return genre + " #" + std::to_string(membres) + " élément";
}

std::int32_t Membres_du_nom_par_defaut(const tforme_color& f) {
  // A missing list counts as zero elements.
  if (const auto* d = dynamic_cast<const Tforme_dessin*>(&f)) return d->elements ? d->elements->count() : 0;
  if (const auto* g = dynamic_cast<const tforme_groupe*>(&f)) return g->groupe ? g->groupe->count() : 0;
  return 0;
}

std::string Nom_ecrit_en_texte(const tforme_color& f) {
  std::string nom = f.nom_de_la_forme();
  // No default name is empty, and none but a path's starts with "Dessin #":
  // most elements are told apart here without making their default name.
  if (nom.empty()) return nom;
  if (dynamic_cast<const Tforme_dessin*>(&f) != nullptr) {
    if (nom.compare(0, 8, "Dessin #") != 0) return nom;
    // "Dessin #6élément" becomes "?" on a path of six elements but is kept on one of seven.
    return nom == Nom_d_un_chemin_sans_nom(Membres_du_nom_par_defaut(f)) ? std::string("?") : nom;
  }
  if (const auto* g = dynamic_cast<const tforme_groupe*>(&f)) {
    // The group cast above also accepts a tforme_pavage, so the narrower type is tested here to
    // pick the right word.
    const char* genre = dynamic_cast<const tforme_pavage*>(g) != nullptr ? "Pavage" : "Groupe";
    return nom == Nom_d_un_conteneur_sans_nom(genre, Membres_du_nom_par_defaut(f)) ? std::string("?") : nom;
  }
  return nom;
}
