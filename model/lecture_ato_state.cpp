#include "model/lecture_ato_state.h"

#include "model/style_fixe.h"

#include "model/garde_des_outils.h"  // Garde_des_outils
#include "model/tool_defaults.h"     // Outils_de_premier_depart

#include "model/text_stream.h"  // Ecrire_ligne_ansi
#include "model/style_champs.h"  // champs_de_style
#include "model/styles_ecrits.h"  // Ecrire_le_style_garde
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"  // the kinds that write their style
#include "model/tforme_tab.h"
#include "model/tforme_textes.h"  // the text kinds, named after their text
#include "foundation/ligne_courante.h"  // couper_a
#include "model/wformes.h"   // TForme: the fade fields, kFondu_etapes_d_un_neuf
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/streams.h"  // TMemoryStream

#include <algorithm>  // find
#include <iterator>   // begin, end
#include <optional>
#include <string>
#include <typeinfo>
#include <string_view>
#include <vector>

bool black_as_white = false;
bool lecture_ato_en_cours = false;
bool lecture_d_un_dessin = false;
COLORREF couleur_de_bordure_lue = 0xFFFFFF;
bool cotation_de_reference_trouvee = false;
bool ecriture_sans_perte = false;
bool style_entier_sans_perte = true;
thread_local bool nouveaux_elements_au_style_fixe = false;

std::string Ligne_de_champ(const Champ_de_style& c, const tforme_color& f) {
  // A text field (the texture's name) as it stands after the "=".
  if (c.sorte == Sorte_de_champ::texte) return std::string(kCle_de_champ_sans_perte) + c.nom + "=" + c.lire_texte(f);
  // Made in one string: an undo step writes these lines for every element.
  char nombre[32];
  const std::string_view cle = kCle_de_champ_sans_perte, nom = c.nom,
                         valeur = Texte_de_la_valeur(nombre, Forme_de_valeur::nombre, c.lire(f));
  std::string t;
  t.reserve(cle.size() + nom.size() + 1 + valeur.size());
  t.append(cle).append(nom).append(1, '=').append(valeur);
  return t;
}

namespace {

// A new element made while `poser` sets the tools, free of the fixed style
// itself.
const tforme_color* element_fait_avec(void (*poser)()) {
  const bool au_fixe = nouveaux_elements_au_style_fixe;
  nouveaux_elements_au_style_fixe = false;
  const Garde_des_outils outils;
  poser();
  auto* f = new tforme_color(0, 0, 0, 0);
  nouveaux_elements_au_style_fixe = au_fixe;
  return f;
}

// The fixed style of the older versions: 0 for every field a new element
// takes from the tools. Their undo steps and kept copies were weighed
// against it.
const tforme_color& style_fixe_ancien() {
  static const tforme_color* const fixe = [] {
    auto* f = const_cast<tforme_color*>(element_fait_avec([] {}));
    for (const Champ_de_style& c : champs_de_style())
      if (c.sorte != Sorte_de_champ::texte && c.defaut.origine == Origine_du_defaut::outil) c.poser(*f, 0);
    return f;
  }();
  return *fixe;
}

}  // namespace

const tforme_color& style_fixe() {
  // Made once and kept to the end (its lists must not meet the exit's
  // order of destruction).
  static const tforme_color* const fixe = element_fait_avec(Outils_de_premier_depart);
  return *fixe;
}

namespace {

// A fixed style's value of each field but the texts, with the field's
// setter, in the table's order: read once (the fixed styles never change),
// so that an element given one gets the setters' calls alone; every new
// element of a file is given it twice, and walking the table's rows,
// reading each field through its getter, cost as much again.
struct Valeur_fixe {
  void (*poser)(tforme_color&, std::int64_t);
  std::int64_t valeur;
};

std::vector<Valeur_fixe> valeurs_fixes(const tforme_color& fixe) {
  std::vector<Valeur_fixe> v;
  for (const Champ_de_style& c : champs_de_style())
    if (c.sorte != Sorte_de_champ::texte) v.push_back(Valeur_fixe{c.poser, c.lire(fixe)});
  return v;
}

}  // namespace

void Poser_le_style_fixe(tforme_color& style) {
  // What a file of an older version holds was weighed against its fixed
  // style; anything this version wrote against the current one.
  auto poser = [&style](const std::vector<Valeur_fixe>& valeurs) {
    for (const Valeur_fixe& f : valeurs) f.poser(style, f.valeur);
  };
  if (nouveaux_elements_au_style_fixe) {
    static const std::vector<Valeur_fixe> actuel = valeurs_fixes(style_fixe());
    poser(actuel);
  } else {
    static const std::vector<Valeur_fixe> ancien = valeurs_fixes(style_fixe_ancien());
    poser(ancien);
  }
}

namespace {

// The block after its frame's line: the style's lines, the fields that
// differ from the fixed style, the block's end.
void ecrire_le_style_apres_le_cadre(TStream* stream, tforme_color& style) {
  // Made once: an undo step writes it after every element's style.
  static const std::string fin = kFin_du_style_sans_perte;
  Ecrire_le_style_ato_apres_le_cadre(stream, style);
  // The text lines leave out some fields and give others back their own
  // way: the reader sets every field to the fixed style, then each field
  // that differs from it follows, as it is. An undo step of a large drawing
  // stays a few lines an element.
  const tforme_color& fixe = style_fixe();
  for (const Champ_de_style& c : champs_de_style())
    if (c.sorte != Sorte_de_champ::texte && c.lire(style) != c.lire(fixe)) {
      const std::string ligne = Ligne_de_champ(c, style);
      Ecrire_ligne_ansi(stream, ligne);
      Noter_la_valeur(stream, c, Forme_de_valeur::nombre, c.lire(style), ligne);
    }
  Ecrire_ligne_ansi(stream, fin);
}

}  // namespace

namespace {

// The element's fade: its steps always, its other fields where they are not
// a new element's. An element's own block writes them only with the fade
// on, and a path's one-line forms never: read back, an element whose fade
// is off would take its form's reader's steps and pause ("rozo{" 12 and
// 72 ms, "line{" 0 and 0) instead of its own. The reader gives an element
// whose block holds a fade line a new element's fade, then these lines;
// one that holds none (a step of an older file's history) keeps the fade
// its own block gave.
void ecrire_le_fondu(TStream* stream, const tforme_color& style) {
  const auto* f = dynamic_cast<const TForme*>(&style);
  if (f == nullptr) return;
  auto drapeau = [stream](const char* cle, bool v) {
    if (v) Ecrire_ligne_ansi(stream, std::string(cle) + "=1");
  };
  drapeau("fondu_enchainer", f->fondu_enchainer);
  drapeau("fondu_au_clair", f->fondu_au_clair);
  drapeau("fondu_inverser", f->fondu_inverser);
  drapeau("fondu_hls", f->fondu_hls);
  drapeau("fondu_courbe", f->fondu_suivre_une_courbe);
  Ecrire_ligne_ansi(stream, "fondu_etape=" + std::to_string(f->fondu_nombre_d_etape));
  if (f->fondu_intervalle_de_temps != kFondu_intervalle_d_un_neuf)
    Ecrire_ligne_ansi(stream, "fondu_intervalle=" + std::to_string(f->fondu_intervalle_de_temps));
}

}  // namespace

void Ecrire_le_style_sans_perte(TStream* stream, tforme_color& style) {
  if (!ecriture_sans_perte || !style_entier_sans_perte || stream == nullptr) return;
  // Made once: an undo step writes it before every element's style.
  static const std::string debut = kStyle_sans_perte;
  Ecrire_ligne_ansi(stream, debut);
  bool sans_objet = false;
  style.Trectangle::Export_ato(stream, sans_objet, nullptr);
  // The element's own (not its style's): before the part written once a
  // thread and copied.
  ecrire_le_fondu(stream, style);
  // The rest is mostly the same from one element to the next: written
  // once a thread and copied (model/styles_ecrits.h).
  Ecrire_le_style_garde(stream, style, ecrire_le_style_apres_le_cadre);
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

// The fields a path's shorter forms carry themselves (the one-line forms
// and the short blocks): the reader gives them back from those lines.
bool porte_par_la_forme_courte(std::string_view nom) {
  static constexpr std::string_view kPortes[] = {
      "couleur_pinceau", "epaisseur", "epaisseur_went", "brush1.lbColor", "style_line", "pen_terminated_style",
      "transparent", "transparence_ligne", "show_rect_cadre", "show_rect_cadre_avec_cette_couleur",
      "remplissage_evider", "mode_tracer"};
  return std::find(std::begin(kPortes), std::end(kPortes), nom) != std::end(kPortes);
}

// A container's own pen, fill and transparency: its own lines carry them.
bool porte_par_le_groupe(std::string_view nom) {
  return nom == "couleur_pinceau" || nom == "brush1.lbColor" || nom == "transparent";
}

}  // namespace

bool champ_texte_sans_ligne_du_bloc(const Champ_de_style& c) {
  return c.sorte == Sorte_de_champ::texte && std::string_view(c.nom) != "name";
}

namespace {

// The name the text reader gives an element of a kind whose block writes
// no name (the text kinds); none for the other kinds.
std::optional<std::string> nom_donne_par_le_lecteur(const tforme_color& f) {
  tforme_color nom(0, 0, 0, 0);
  if (const auto* t = dynamic_cast<const tforme_ligne*>(&f)) nom.set_name(t->ligne);
  else if (const auto* p = dynamic_cast<const tforme_little_texte*>(&f)) nom.set_name(couper_a(p->ligne, 31));
  else if (dynamic_cast<const TForme_bloc_de_true_type*>(&f) != nullptr) nom.set_name("Bloc de texte");
  else return std::nullopt;
  return nom.nom_de_la_forme();
}

// The fields of `style` its own block leaves out, against a new element's.
void Ecrire_les_champs_manquants(TStream* stream, tforme_color& style) {
  // The point-array kinds (stroke-font texts, comets, bare arrays, paths in
  // their full form) write the style's text lines; the others, and the
  // paths' short forms, none of them.
  auto* chemin = dynamic_cast<Tforme_dessin*>(&style);
  const bool style_ecrit =
      dynamic_cast<tforme_tab*>(&style) != nullptr && (chemin == nullptr || chemin->avec_des_effets_a_ecrire());
  // A field two rows share (a block of its own and the first lines) is
  // carried when either row's line is written.
  std::vector<std::string_view> portes;
  if (style_ecrit)
    for (const Champ_de_style& c : champs_de_style())
      if (c.ato.forme != Forme_ato::aucune && bloc_ecrit(c.bloc, style)) portes.push_back(c.nom);
  // The containers that write those lines (tilings and blends write blocks
  // of their own).
  const std::type_info& sorte = typeid(style);
  const bool groupe = sorte == typeid(tforme_groupe) || sorte == typeid(Tforme_indice) ||
                      sorte == typeid(tforme_symetrie_horizontale) || sorte == typeid(tforme_symetrie_verticale);
  // Weighed against the fixed style, which the reader of the file gives
  // every element before its block (never anyone's current tools).
  const tforme_color& neuf = style_fixe();
  bool ouvert = false;
  // A kind whose block holds no style lines (the axes, the labels and text
  // lines, the parametric figures, the patches, the pictures...): its
  // effects that are on, with their kinds and stop lists, its markers, its
  // laser stops and its variables, which no "Champ" line carries. They come
  // first, as in the style's own lines: a block starts from its kinds
  // switched off, and the "Champ" lines after it give them back.
  if (!style_ecrit && chemin == nullptr && dynamic_cast<tforme_groupe*>(&style) == nullptr) {
    TMemoryStream blocs;
    style.Export_ato_marqueurs(&blocs);
    if (style.rec_hachure.activer_uno != 0) style.Export_ato_hachure(&blocs);
    if (style.degrader.degrader != degra_nul) style.Export_ato_degrader(&blocs);
    if (style.rec_relief.activer != 0) style.Export_ato_relief(&blocs);
    if (style.rec_rayon.activer != 0) style.Export_ato_rayon(&blocs);
    if (style.rec_point_de_fuite.activer != 0) style.Export_ato_projection(&blocs);
    if (style.rec_ombre.activer != 0) style.Export_ato_ombre(&blocs);
    if (style.rec_mirroir.activer != 0) style.Export_ato_mirroir(&blocs);
    if (style.rec_lumiere.activer != 0) style.Export_ato_lumiere(&blocs);
    if (style.rec_outline.activer != 0) style.Export_ato_border(&blocs);
    if (style.rec_gradian.activer != 0) style.Export_ato_line_gradiant(&blocs);
    if (style.rec_motif_plume.activer) style.Export_ato_Style_ligne(&blocs);
    style.Export_ato_arrets_laser(&blocs);
    style.Export_ato_variable(&blocs);
    if (blocs.Size() > 0) {
      Ecrire_ligne_ansi(stream, kChamps_du_style);
      ouvert = true;
      stream->WriteBuffer(blocs.Memory(), blocs.Size());
    }
  }
  for (const Champ_de_style& c : champs_de_style()) {
    // The name is every block's own; the other text fields (the texture)
    // go on a line of their own when they differ.
    if (c.sorte == Sorte_de_champ::texte) {
      if (std::string_view(c.nom) == "name") {
        // The text kinds' blocks write their text and no name: the reader
        // names them after it. A name of their own follows.
        if (const std::optional<std::string> donne = nom_donne_par_le_lecteur(style);
            donne && *donne != style.nom_de_la_forme()) {
          if (!ouvert) Ecrire_ligne_ansi(stream, kChamps_du_style);
          ouvert = true;
          Ecrire_ligne_ansi(stream, Ligne_de_champ(c, style));
        }
        continue;
      }
      if (!champ_texte_sans_ligne_du_bloc(c) || c.lire_texte(style) == c.lire_texte(neuf)) continue;
      if (!ouvert) Ecrire_ligne_ansi(stream, kChamps_du_style);
      ouvert = true;
      Ecrire_ligne_ansi(stream, Ligne_de_champ(c, style));
      continue;
    }
    if (std::find(portes.begin(), portes.end(), std::string_view(c.nom)) != portes.end()) continue;
    if (chemin != nullptr && !style_ecrit && porte_par_la_forme_courte(c.nom) &&
        !(std::string_view(c.nom) == "brush1.lbColor" && !chemin->forme_texte_porte_le_fond()))
      continue;
    if (groupe && porte_par_le_groupe(c.nom)) continue;
    if (c.lire(style) == c.lire(neuf)) continue;
    if (!ouvert) Ecrire_ligne_ansi(stream, kChamps_du_style);
    ouvert = true;
    Ecrire_ligne_ansi(stream, Ligne_de_champ(c, style));
  }
  if (ouvert) Ecrire_ligne_ansi(stream, kFin_des_champs_du_style);
}

}  // namespace

void Ecrire_l_element_ato(node* element, TStream* stream, bool& erreur, HWND fenetre) {
  if (element == nullptr) return;
  element->Export_ato(stream, erreur, fenetre);
  auto* style = dynamic_cast<tforme_color*>(element);
  if (style == nullptr || stream == nullptr) return;
  if (ecriture_sans_perte && style_entier_sans_perte) Ecrire_le_style_sans_perte(stream, *style);
  else Ecrire_les_champs_manquants(stream, *style);
}
