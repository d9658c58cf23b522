// The native parts that every shape kind writes: its deformations and
// cross-fade keys in the text format, and the shape-level records of the
// binary format (tags 50..80, closed by 126, which the binary reader takes
// as the end of an element's style part).

#include "model/wformes.h"

#include <string>
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec

#include "model/tforme_tab.h"      // tforme_tab
#include "model/tforme_tab_bio.h"  // Ecrire_le_tableau_bio

void TForme::Export_ato(TStream* stream, bool& flag, HWND /*window*/) {
  if (!Export_ato_deformation(stream)) flag = true;
}

bool TForme::Export_ato_deformation(TStream* stream) {
  try {
    for (std::int32_t i = 0; i < deforme->count(); ++i)
      if (Tdeform* d = deforme->at_deform(i)) d->export_ato(stream);
  } catch (...) {
    // The list ends where the failure happened.
    Signaler_l_echec("Écriture des déformations de l'élément « " + std::string(name) + " »");
    return false;
  }
  return true;
}

void TForme::Export_ato_fondu(TStream* stream) {
  if (!fondu_enchainer) return;
  auto b = [](bool v) { return std::string(v ? "1" : "0"); };
  write_crlf_line(stream, "fondu_enchainer=1");
  write_crlf_line(stream, "fondu_au_clair=" + b(fondu_au_clair));
  write_crlf_line(stream, "fondu_inverser=" + b(fondu_inverser));
  write_crlf_line(stream, "fondu_hls=" + b(fondu_hls));
  write_crlf_line(stream, "fondu_courbe=" + b(fondu_suivre_une_courbe));
  write_crlf_line(stream, "fondu_etape=" + std::to_string(fondu_nombre_d_etape));
  write_crlf_line(stream, "fondu_intervalle=" + std::to_string(fondu_intervalle_de_temps));
}

void TForme::Export_ato_binaire(node* t) {
  if (t == nullptr) return;
  tforme_color::Export_ato_binaire(t);
  auto entier = [t](std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_integer(tag, std::int32_t(v)); };
  auto couleur = [t](std::int32_t tag, std::uint32_t c) { t->Export_ato_binaire_couleur(tag, std::int32_t(c)); };
  entier(50, epaisseur);
  entier(51, epaisseur_went);
  entier(52, epaisseur_seconde);
  couleur(53, couleur_pinceau);
  couleur(54, brush1.lbColor);
  entier(55, brush1.lbStyle);
  entier(56, std::int64_t(brush1.lbHatch));
  couleur(57, brush2.lbColor);
  entier(58, brush2.lbStyle);
  entier(59, std::int64_t(brush2.lbHatch));
  couleur(60, brush3.lbColor);
  entier(61, brush3.lbStyle);
  entier(62, std::int64_t(brush3.lbHatch));
  entier(63, deforme->count());
  couleur(64, couleur_vecteur);
  couleur(65, couleur_numerique_du_dessin_des_cercles);
  entier(66, style_line);
  entier(67, second_Style_line);
  entier(68, size_array_hachure);
  entier(69, rop2);
  entier(70, remplissage);
  entier(76, fond);
  entier(71, fondu_nombre_d_etape);
  entier(72, fondu_intervalle_de_temps);
  entier(77, longeur_vecteur);
  entier(73, valeur_numerique_du_dessin_du_rayon);
  entier(74, Number_of_division_concentrique);
  couleur(75, couleur_numerique_du_dessin_des_cercles);
  entier(78, transparent);
  entier(79, texture_offset.x);
  entier(80, texture_offset.y);
  entier(126, rop2);
  // A point array of no other kind has no opening record: its own fields
  // and arrays follow its style block (every other kind writes its own).
  if (typeid(*this) == typeid(tforme_tab)) Ecrire_le_tableau_bio(static_cast<tforme_tab&>(*this), t);
}
