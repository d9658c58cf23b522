#include "io/u_lecture_hpgl.h"

#include "model/calque.h"

TResultat_import lecture_hpgl(const std::string& fichier, TCalque& calque) {
  TResultat_import r;
  std::string texte;
  if (!Lire_le_fichier_entier(fichier, texte)) {
    r.message = Message_rien_trouve(fichier);
    return r;
  }
  std::int32_t n = 0;
  calque.Lecture_d_un_fichier_hpgl(texte, n);
  r.elements = n;
  r.lu = n > 0;
  if (!r.lu) r.message = Message_rien_trouve(fichier, kAucun_trace_hpgl);
  return r;
}
