// The text blocks of the native binary form: the stroke-font text, the text
// line, the small label, the axes and the TrueType block.

#include <memory>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "io/import_bio_p.h"
#include "model/tforme_textes.h"

namespace {

// The records carry flags as integers: any nonzero value counts as true, so 1, 2 and -1 all switch
// a property on.
bool oui(std::int32_t v) { return v != 0; }

}  // namespace

// Reads one stroke-font text, one record per pass: the tag picks the field, the value fills it,
// and an unknown tag is skipped. Tag 128 is both the last field and the end mark. If the data
// stops before it, the text keeps what it had for the fields that got no record.
void Lecteur_bio::lecture_d_une_ligne_de_texte_derodez() {
  // The record that is current on entry is not read as a field; reading starts at the one after
  // it.
  ++position_;
  auto* t = new tforme_text(0, 0);
  r_af& a = t->af.raf;
  // The style first, then the text goes in.
  lecture_d_une_forme(*t);
  // Added before its fields are read, so the text is already in place if a string below fails to
  // decode.
  ajouter(t);
  try {
    for (; dans_les_donnees(); ++position_) {
      const Enregistrement r = courant();
      const std::int32_t v = r.valeur;
      switch (r.tag) {
        case 97: {
          std::string s;
          // A break would leave only the switch, so a string that cannot be decoded throws to
          // reach the catch and end the block. The fields read before it keep their values.
          if (!decodage_d_une_string(v, s)) throw std::out_of_range("text");
          a.texte = texte_ansi_du_fichier_bio(s);
          break;
        }
        case 100: {
          std::string s;
          if (!decodage_d_une_string(v, s)) throw std::out_of_range("font");
          t->af.nom = texte_ansi_du_fichier_bio(s);
          break;
        }
        case 101: t->definitif_progressive = oui(v); break;
        // Two tags fill this field; when a block holds both, the later record wins.
        case 102: case 127: t->invert_xy = oui(v); break;
        case 103: t->bordure_du_texte = oui(v); break;
        case 104: t->couleur_de_bordure = std::uint32_t(v); break;
        case 105: t->dimension = v; break;
        case 106: a.x = coordonnee_lue(v); break;
        case 107: a.y = coordonnee_lue(v); break;
        case 109: a.taille = coordonnee_lue(v); break;
        case 110: a.pourcent = v; break;
        case 111: a.italique = v; break;
        case 112: a.interlettre = coordonnee_lue(v); break;
        case 113: a.filet = v; break;
        case 114: a.sousligner = oui(v); break;
        case 115: a.barrer = oui(v); break;
        case 116: a.encadrer = oui(v); break;
        case 117: a.descendant = oui(v); break;
        case 118: a.fond_du_cadre = oui(v); break;
        case 119: a.Couleur_du_cadre = v; break;
        case 120: a.int_value_de_debordement = coordonnee_lue(v); break;
        case 121: a.int_value_de_transparence = v; break;
        case 122: a.Check_10eme_de_millimetre = oui(v); break;
        case 123: a.Check_arrondi_des_rectarond = oui(v); break;
        case 124: a.le_bizeau_des_textes = oui(v); break;
        case 125: a.Check_ellipse = oui(v); break;
        case 126: a.index = v; break;
        case 128: a.Transition_vertical_aleatoire = oui(v); break;
        default: break;
      }
      // The break in case 128 left only the switch, so the loop is ended here. That skips
      // ++position_: after records 106, 107 and 128 the method returns with position_ still on
      // 128, its value already stored.
      if (r.tag == 128) break;
    }
  } catch (...) {
    // The text stays as far as it was read.
    Signaler_l_echec("Lecture d'un texte du fichier .bio");
  }
  // Placed after the catch so that a text cut short by a bad string is computed too, from the
  // fields it did get.
  t->calcul();
}

// The same record loop for a text line, but no style is read first, and tag 199 only ends the
// block without filling a field. There is no catch here: a string that fails to decode throws out
// to the caller, with the line already added and calcul not run.
void Lecteur_bio::lecture_d_une_ligne_de_texte() {
  ++position_;
  auto* t = new tforme_ligne();
  ajouter(t);
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    // Tested before the switch, so the end record's value is ignored. position_ stays on that
    // record.
    if (r.tag == 199) break;
    switch (r.tag) {
      case 200: t->position.x = coordonnee_lue(v); break;
      case 201: t->position.y = coordonnee_lue(v); break;
      case 203: {
        std::string s;
        if (!decodage_d_une_string(v, s)) throw std::out_of_range("text");
        t->ligne = texte_ansi_du_fichier_bio(s);
        break;
      }
      case 204: {
        std::string s;
        if (!decodage_d_une_string(v, s)) throw std::out_of_range("face");
        t->fonte = texte_ansi_du_fichier_bio(s);
        break;
      }
      case 205: t->size = coordonnee_lue(v); break;
      case 206: t->bold = oui(v); break;
      case 207: t->italic = oui(v); break;
      case 208: t->souslaligne = oui(v); break;
      case 209: t->stylebarrer = oui(v); break;
      case 210: t->rotation = v; break;
      case 211: t->une_couleur_par_lettre = oui(v); break;
      case 212: case 215: t->coef_horizontal = v; break;
      // Only the low eight bits are kept: 255 stays 255, while 256 would give 0.
      case 213: t->transparent = std::uint8_t(v); break;
      // The cast keeps the bit pattern, so a colour read as -1 becomes 0xFFFFFFFF.
      case 214: t->brush1.lbColor = std::uint32_t(v); break;
      default: break;
    }
  }
  t->calcul();
}

void Lecteur_bio::lecture_des_littles_textes() {
  ++position_;
  auto* t = new tforme_little_texte();
  // The style comes first and moves through the same records; the loop below takes over at the
  // position where this call leaves it.
  lecture_d_une_forme(*t);
  ajouter(t);
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 399) break;
    switch (r.tag) {
      case 400: t->position.x = coordonnee_lue(v); break;
      case 401: t->position.y = coordonnee_lue(v); break;
      case 403: t->size = coordonnee_lue(v); break;
      case 404: {
        std::string s;
        if (!decodage_d_une_string(v, s)) throw std::out_of_range("text");
        t->ligne = texte_ansi_du_fichier_bio(s);
        break;
      }
      case 405: t->invert_xy = oui(v); break;
      default: break;
    }
  }
  t->calcul();
}

// After the style only tags 701 and 702 matter; other records are passed over until 700 or the end
// of the data.
void Lecteur_bio::lecture_d_un_repere() {
  ++position_;
  auto* t = new tforme_axe_repere(0, 0);
  lecture_d_une_forme(*t);
  ajouter(t);
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    if (r.tag == 700) break;
    if (r.tag == 701) t->x = coordonnee_lue(r.valeur);
    else if (r.tag == 702) t->y = coordonnee_lue(r.valeur);
  }
  t->calcul();
}

// Builds the block's collection from a flat run of records. 717 starts a character and 719 an
// attribute; the tags that describe them carry no index, so they apply to the last one started.
// Insertion follows record order, which therefore decides the order of characters and attributes
// in the collection.
void Lecteur_bio::lecture_d_un_block_de_texte() {
  ++position_;
  auto* b = new TForme_bloc_de_true_type(0, 0, 0, 0);
  ajouter(b);
  // The character and the attribute being filled. Both stay null until their opening record comes,
  // and a detail record met before then is ignored.
  Tun_carac* caractere = nullptr;
  TUn_attrib* attribut = nullptr;
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 710) break;
    switch (r.tag) {
      case 711: b->posit_cursor = v; break;
      case 712: b->bottom_posit = coordonnee_lue(v); break;
      case 713: b->fond_transparent = oui(v); break;
      case 714: b->alignement = std::uint8_t(v); break;
      case 715: b->debogue = oui(v); break;
      case 716: b->justification = v; break;
      case 717:
        // The local pointer is kept after the insertion because record 718 still has to mark this
        // same character. Starting a character does not reset attribut: in 719, 717, 721 the
        // colour goes to the attribute of 719.
        caractere = new Tun_carac(std::uint8_t(v));
        b->une_collection->insert(caractere);
        break;
      case 718: if (caractere) caractere->selected = oui(v); break;
      case 719:
        // Created with an empty font name, which record 720 replaces when there is one.
        attribut = new TUn_attrib(v, "");
        b->une_collection->insert(attribut);
        break;
      case 720: {
        std::string s;
        // Decoded before attribut is tested, so a bad string throws even when no attribute has
        // been started.
        if (!decodage_d_une_string(v, s)) throw std::out_of_range("face");
        if (attribut) attribut->font_name = texte_ansi_du_fichier_bio(s);
        break;
      }
      case 721: if (attribut) attribut->de_cette_couleur = std::uint32_t(v); break;
      case 722: if (attribut) attribut->typography_grasse = oui(v); break;
      case 723: if (attribut) attribut->typographie_italic = oui(v); break;
      case 724: if (attribut) attribut->typographie_sousligner = oui(v); break;
      case 730: if (attribut) attribut->typographie_strikeout = oui(v); break;
      case 725: b->rect.left = coordonnee_lue(v); break;
      case 726: b->rect.top = coordonnee_lue(v); break;
      case 727: b->rect.right = coordonnee_lue(v); break;
      case 728: b->rect.bottom = coordonnee_lue(v); break;
      case 740: b->brush1.lbColor = std::uint32_t(v); break;
      default: break;
    }
  }
  b->calcul();
}
