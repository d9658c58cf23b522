#include "model/lecture_ato_state.h"

#include "model/text_stream.h"  // Ecrire_ligne_ansi
#include "model/style_champs.h"  // champs_de_style
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"  // the kinds that write their style
#include "model/tforme_tab.h"

#include <string>

bool noir_et_blanc = false;
bool lecture_ato_en_cours = false;
bool lecture_d_un_dessin = false;
COLORREF couleur_de_bordure_lue = 0xFFFFFF;
bool ecriture_sans_perte = false;

namespace {

std::string ligne_de_champ(const Champ_de_style& c, const tforme_color& f) {
  return std::string(kCle_de_champ_sans_perte) + c.nom + "=" + std::to_string(c.lire(f));
}

}  // namespace

void Ecrire_le_style_sans_perte(TStream* stream, tforme_color& style) {
  if (!ecriture_sans_perte || stream == nullptr) return;
  Ecrire_ligne_ansi(stream, kStyle_sans_perte);
  style.Export_ato_Color(stream);
  // The text lines leave out some fields and give others back their own
  // way: each field's value follows, as it is.
  for (const Champ_de_style& c : champs_de_style())
    if (c.sorte != Sorte_de_champ::texte) Ecrire_ligne_ansi(stream, ligne_de_champ(c, style));
  Ecrire_ligne_ansi(stream, kFin_du_style_sans_perte);
}

namespace {

// Whether the style's text lines write the block of a field: the first
// lines always, an effect's block when the effect is on.
bool bloc_ecrit(Bloc_de_style bloc, const tforme_color& f) {
  switch (bloc) {
    case Bloc_de_style::degrade: return f.degrader.degrader != degra_nul;
    case Bloc_de_style::gradian: return f.rec_gradian.activer != 0;
    case Bloc_de_style::motif_plume: return f.rec_motif_plume.activer;
    case Bloc_de_style::ombre: return f.rec_ombre.activer != 0;
    case Bloc_de_style::mirroir: return f.rec_mirroir.activer != 0;
    case Bloc_de_style::relief: return f.rec_relief.activer != 0;
    case Bloc_de_style::rayon: return f.rec_rayon.activer != 0;
    case Bloc_de_style::projection: return f.rec_point_de_fuite.activer != 0;
    case Bloc_de_style::lumiere: return f.rec_lumiere.activer != 0;
    case Bloc_de_style::hachure: return f.rec_hachure.activer_uno != 0;
    case Bloc_de_style::contour: return f.rec_outline.activer != 0;
    case Bloc_de_style::tete: return true;
  }
  return true;
}

// The fields of `style` its own block leaves out, against a new element's.
void Ecrire_les_champs_manquants(TStream* stream, tforme_color& style) {
  // The point-array kinds (stroke-font texts, comets, bare arrays, paths in
  // their full form) write the style's text lines; the others, and the
  // paths' short forms, none of them.
  const auto* chemin = dynamic_cast<Tforme_dessin*>(&style);
  const bool style_ecrit =
      dynamic_cast<tforme_tab*>(&style) != nullptr && (chemin == nullptr || chemin->avec_des_effets_a_ecrire());
  const tforme_color neuf(0, 0, 0, 0);
  bool ouvert = false;
  for (const Champ_de_style& c : champs_de_style()) {
    if (c.sorte == Sorte_de_champ::texte) continue;
    if (style_ecrit && c.ato.forme != Forme_ato::aucune && bloc_ecrit(c.bloc, style)) continue;
    if (c.lire(style) == c.lire(neuf)) continue;
    if (!ouvert) Ecrire_ligne_ansi(stream, kChamps_du_style);
    ouvert = true;
    Ecrire_ligne_ansi(stream, ligne_de_champ(c, style));
  }
  if (ouvert) Ecrire_ligne_ansi(stream, kFin_des_champs_du_style);
}

}  // namespace

void Ecrire_l_element_ato(node* element, TStream* stream, bool& erreur, HWND fenetre) {
  if (element == nullptr) return;
  element->Export_ato(stream, erreur, fenetre);
  auto* style = dynamic_cast<tforme_color*>(element);
  if (style == nullptr || stream == nullptr) return;
  if (ecriture_sans_perte) Ecrire_le_style_sans_perte(stream, *style);
  else Ecrire_les_champs_manquants(stream, *style);
}
