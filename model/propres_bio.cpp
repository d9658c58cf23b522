#include "model/propres_bio.h"

#include <algorithm>  // find
#include <cstdint>
#include <string>
#include <vector>

#include "model/lecture_ato_state.h"  // Ligne_de_champ
#include "model/style_champs.h"       // champs_de_style, champ_de_style_bio
#include "model/style_fixe.h"         // style_fixe
#include "model/tforme_buffer.h"  // tforme_buffer
#include "model/tforme_dessin.h"
#include "model/text_stream.h"        // Ecrire_ligne_ansi
#include "model/wformes.h"
#include "model/wformes2.h"           // tforme_groupe, tforme_Interpolation
#include "platform/vcl/streams.h"     // TMemoryStream

namespace {

// The record that opens a style block (the element's name).
constexpr std::int32_t kDebut_du_style = 6000;
// The record that closes it.
constexpr std::int32_t kFin_du_style = 126;
// The record of a kind carried as its text block, which holds its lists.
constexpr std::int32_t kElement_en_texte = 2600;

// Passes every record on to the real target, and keeps the tags of the
// style block the element's records open with (a path, a stroke-font
// text, a small label, the axes, a point array), if they do.
class Cible_observee final : public node {
 public:
  explicit Cible_observee(node* cible) : cible_(cible) {}
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t valeur) override {
    noter(tag);
    cible_->Export_ato_binaire_integer(tag, valeur);
  }
  void Export_ato_binaire_couleur(std::int32_t tag, std::int32_t couleur) override {
    noter(tag);
    cible_->Export_ato_binaire_couleur(tag, couleur);
  }
  node* Clone() override { return new Cible_observee(cible_); }

  std::int32_t enregistrements = 0;
  bool style_ecrit = false;
  bool en_texte = false;  // the element went as its text block (a comet)
  std::vector<std::int32_t> tags_du_style;

 private:
  void noter(std::int32_t tag) {
    // The style block is the first thing after the opening record, or the
    // first record of a point array, which has none.
    if (enregistrements < 2 && tag == kDebut_du_style) style_ecrit = dans_le_style_ = true;
    if (enregistrements == 0 && tag == kElement_en_texte) en_texte = true;
    ++enregistrements;
    if (!dans_le_style_) return;
    if (tag == kFin_du_style) {
      dans_le_style_ = false;
      return;
    }
    if (std::find(tags_du_style.begin(), tags_du_style.end(), tag) == tags_du_style.end())
      tags_du_style.push_back(tag);
  }
  node* cible_;
  bool dans_le_style_ = false;
};

// Whether the element's style block wrote a record this reader reads into `c`.
bool porte_par_le_bloc(const Champ_de_style& c, const std::vector<std::int32_t>& tags) {
  for (std::int32_t tag : {c.bio.tag, c.bio.tag_bis, c.bio.tag_de_la_base})
    if (tag != 0 && champ_de_style_bio(tag) == &c && std::find(tags.begin(), tags.end(), tag) != tags.end())
      return true;
  return false;
}

// The lines the element's records leave out, Windows-1252 bytes; empty
// when there are none.
std::string propres(TForme& f, const Cible_observee& ecrit) {
  TMemoryStream s;
  // A container's name travels in its own string record (a dot screen,
  // which writes its own block, has none).
  const bool groupe = dynamic_cast<tforme_groupe*>(&f) != nullptr && dynamic_cast<tforme_buffer*>(&f) == nullptr;
  if (!ecrit.style_ecrit && !groupe) {
    const std::string nom = f.nom_de_la_forme();
    if (!nom.empty() && nom != "?") Ecrire_ligne_ansi(&s, "name=\"" + nom + "\"");
  }
  // The "Champ" lines come after the effect blocks, as in the text form: a
  // block starts from its kinds switched off (the light's oblique and
  // circular kinds have no line of their own in the block), and the lines
  // after it give them back.
  TMemoryStream champs;
  const tforme_color& fixe = style_fixe();
  for (const Champ_de_style& c : champs_de_style()) {
    if (c.sorte == Sorte_de_champ::texte) {
      // The texture's record is a path's alone: every kind's goes here.
      if (champ_texte_sans_ligne_du_bloc(c) && c.lire_texte(f) != c.lire_texte(fixe))
        Ecrire_ligne_ansi(&champs, Ligne_de_champ(c, f));
      continue;
    }
    if (c.lire(f) == c.lire(fixe)) continue;
    if (ecrit.style_ecrit && porte_par_le_bloc(c, ecrit.tags_du_style)) continue;
    Ecrire_ligne_ansi(&champs, Ligne_de_champ(c, f));
  }
  const auto avec_les_champs = [&] {
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size())) +
           std::string(static_cast<const char*>(champs.Memory()), std::size_t(champs.Size()));
  };
  // A kind carried as its text block has its lists there.
  if (ecrit.en_texte) return avec_les_champs();
  // A kind without a style block: its effects that are on, with their
  // switches, kinds and stop lists, which no "Champ" line carries.
  if (!ecrit.style_ecrit) {
    f.Export_ato_marqueurs(&s);
    if (f.rec_hachure.activer_uno != 0) f.Export_ato_hachure(&s);
    if (f.degrader.degrader != degra_nul) f.Export_ato_degrader(&s);
    if (f.rec_relief.activer != 0) f.Export_ato_relief(&s);
    if (f.rec_rayon.activer != 0) f.Export_ato_rayon(&s);
    if (f.rec_point_de_fuite.activer != 0) f.Export_ato_projection(&s);
    if (f.rec_ombre.activer != 0) f.Export_ato_ombre(&s);
    if (f.rec_mirroir.activer != 0) f.Export_ato_mirroir(&s);
    if (f.rec_lumiere.activer != 0) f.Export_ato_lumiere(&s);
    if (f.rec_outline.activer != 0) f.Export_ato_border(&s);
    if (f.rec_gradian.activer != 0) f.Export_ato_line_gradiant(&s);
    if (f.rec_motif_plume.activer) f.Export_ato_Style_ligne(&s);
  }
  // A blend's laser stops are its colour stops, which have their records.
  if (dynamic_cast<tforme_Interpolation*>(&f) == nullptr) f.Export_ato_arrets_laser(&s);
  // The records keep every variable as a plain label, and a kind without
  // a style block none: the block gives them back whole, with their kinds.
  f.Export_ato_variable(&s);
  f.Export_ato_fondu(&s);
  if (auto* chemin = dynamic_cast<Tforme_dessin*>(&f)) {
    if (chemin->bool_indiquer_les_angles) chemin->Export_ato_angles(&s);
    chemin->Export_ato_taquets(&s);
  }
  if (f.deforme && f.deforme->count() > 0) f.Export_ato_deformation(&s);
  return avec_les_champs();
}

}  // namespace

void Ecrire_l_element_bio(node* element, node* cible) {
  if (element == nullptr || cible == nullptr) return;
  Cible_observee observee(cible);
  element->Export_ato_binaire(&observee);
  auto* forme = dynamic_cast<TForme*>(element);
  // An element that wrote nothing (an empty text line) has nothing beside it.
  if (forme == nullptr || observee.enregistrements == 0) return;
  const std::string lignes = propres(*forme, observee);
  if (lignes.empty()) return;
  TMemoryStream entete;
  Ecrire_ligne_ansi(&entete, kEntete_bio_de_l_element);
  const std::string texte = std::string(static_cast<const char*>(entete.Memory()), std::size_t(entete.Size())) + lignes;
  // The bytes are already the file's Windows-1252 text: one record each,
  // as the string records hold them, without a second conversion.
  cible->Export_ato_binaire_integer(595, std::int32_t(texte.size()));
  for (unsigned char octet : texte) cible->Export_ato_binaire_integer(595, octet);
}
