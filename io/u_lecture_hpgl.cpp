#include "io/u_lecture_hpgl.h"

#include "model/calque.h"
#include "platform/vcl/exceptions.h"  // EConvertError

TResultat_import lecture_hpgl(const std::string& fichier, TCalque& calque) {
  TResultat_import r;
  std::string texte;
  if (!Lire_le_fichier_entier(fichier, texte)) {
    r.message = Message_rien_trouve(fichier);
    return r;
  }
  std::int32_t n = 0;
  try {
    calque.Lecture_d_un_fichier_hpgl(texte, n);
    r.lu = true;
  } catch (const EConvertError& e) {
    r.message = Message_rien_trouve(fichier, e.what());
  }
  r.elements = n;
  return r;
}
