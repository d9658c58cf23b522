// The element blocks of the native binary form: the path shape, the
// compact line, the groups (plain, mirror, numbered, tiling), the blend
// and the bicubic patch. Each reader makes its element, appends it to the
// current container, reads its records and leaves the position on the
// block's last record; groups and blends read their members with a nested
// run of the record loop.

#include <algorithm>  // clamp
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "io/image_lue.h"  // Timage_lue, Creer_une_image_lue
#include "io/import_bio_p.h"
#include "io/imporato.h"             // Lire_des_elements_ato
#include "model/col_plan.h"          // TCalque, tcol_plan
#include "model/col_rules.h"         // Tcol_rules and its rules
#include "model/font_ob2.h"          // elementlist
#include "model/index_color.h"       // T_Col_point_couleur, T_index_color
#include "model/noeuds_chemin.h"     // Creer_noeud_du_code
#include "model/o_tabpt.h"           // o_tabpt
#include "model/tforme_tab.h"          // tforme_tab
#include "model/tforme_tab_bio.h"      // kTableau_bio
#include "model/tforme_buffer.h"        // tforme_buffer, tarray_trame
#include "model/tforme_dessin.h"
#include "model/tformedk.h"           // the parametric figures
#include "model/wformes2.h"          // the groups, blend and tiling
#include "model/wformes2_bicubic.h"  // tforme_bicubic
#include "model/style_fixe.h"         // nouveaux_elements_au_style_fixe

namespace {

// Any non-zero value becomes -1 and zero stays 0, so 1 and 5 both give -1. Used for the LongBool
// fields; plain bool fields take v != 0 directly.
LongBool drapeau(std::int32_t v) { return v != 0 ? -1 : 0; }

}  // namespace

// Gives the container that the next element goes into. When none is open it makes a layer and
// makes that the current container, so later elements join the same layer instead of opening one
// each. The first layer made in a reading also replaces the layers the drawing held.
metalist* Lecteur_bio::conteneur_pret() {
  if (conteneur_ == nullptr) {
    // Elements before the first layer record get a layer of their own.
    if (premier_calque_) {
      cible_.plan->list_calque->Clear();
      etat_bio_lu.calques_remplaces = true;
      // With the flag lowered, a later call in the same reading adds its layer without emptying
      // the list again, which would drop what had just been read.
      premier_calque_ = false;
    }
    calque_courant_ = new TCalque("");
    cible_.plan->list_calque->Add(calque_courant_);
    conteneur_ = calque_courant_;
  }
  return conteneur_;
}

// Most readers here pass a raw pointer and keep writing into the element afterwards, without ever
// deleting it. Going through conteneur_pret means an element met before any layer record still has
// a place to go.
void Lecteur_bio::ajouter(node* forme) { conteneur_pret()->insert(forme); }

// Hands the block opened by this record to its reader. False comes only from a group or blend
// whose closing was not met, or from a text element whose string cannot be decoded. The other
// readers return nothing, so their blocks count as handled even when one of them caught a failure
// and kept a partial element.
bool Lecteur_bio::lecture_d_un_element(const Enregistrement& e) {
  switch (e.tag) {
    case 98: lecture_d_une_forme_de_dessin(); return true;
    case 2800: lecture_d_une_ligne_seule(); return true;
    // The opening tag is passed on because these five kinds share one reader, which uses it to
    // choose the class and to tell the nested loop which block is open.
    case 1100: case 1200: case 1300: case 1500: case 2900: return lecture_d_un_groupe(e.tag);
    case 1400: return lecture_d_une_interpolation();
    case 1600:
      lecture_d_un_patch_bicubic();
      return true;
    case 1000: lecture_d_une_image(); return true;
    case 2000: lecture_digital_kind(); return true;
    case 2920: lecture_d_une_trame(); return true;
    case 2600: return lecture_d_un_element_en_texte();
    case 1900: decodage_des_rules(); return true;
    case 99: lecture_d_une_ligne_de_texte_derodez(); return true;
    case 199: lecture_d_une_ligne_de_texte(); return true;
    case 399: lecture_des_littles_textes(); return true;
    case 700: lecture_d_un_repere(); return true;
    case 710: lecture_d_un_block_de_texte(); return true;
    default:
      // A kind without its reader in this program: its records are skipped
      // one at a time and the reading is reported incomplete.
      etat_bio_lu.elements_sautes = true;
      // True lets the reading go on to the elements that follow; elements_sautes alone is what
      // marks the result as incomplete.
      return true;
  }
}

// An element stored in the text form inside the binary one: the 2600 record must be followed
// directly by 2601, whose value is the string's length. The text goes to the text-form reader,
// which puts what it builds straight into the current container.
bool Lecteur_bio::lecture_d_un_element_en_texte() {
  ++position_;
  if (!dans_les_donnees() || courant().tag != 2601) {
    etat_bio_lu.elements_sautes = true;
    // Back on the 2600 record, so that the record loop's next step lands on the record that was
    // not 2601 and treats it in its own right.
    --position_;
    return true;
  }
  std::string texte;
  if (!decodage_d_une_string(courant().valeur, texte)) return false;
  // Anything but IMPATO_Ok counts as skipped elements, yet the result stays true: the string was
  // wholly consumed, so the records behind it can still be read.
  if (Lire_des_elements_ato(texte.data(), texte.size(), conteneur_pret(), nouveaux_elements_au_style_fixe) !=
      IMPATO_Ok)
    etat_bio_lu.elements_sautes = true;
  return true;
}

// Reads a path: the common shape records first, then the position, the nodes and the
// dimension-line settings, up to record 99. A node is opened by 500, and the records 501, 502 and
// 504 behind it fill in that node.
void Lecteur_bio::lecture_d_une_forme_de_dessin() {
  ++position_;
  auto* f = new Tforme_dessin(0, 0);
  // Nodes the constructor may have made are dropped, so that they do not mix with those read from
  // the file.
  f->elements->DeleteAll();
  // Added before its records are read, so a failure halfway leaves the path in the drawing with
  // what it had received.
  ajouter(f);
  TestNode* noeud = nullptr;
  bool noeud_valide = false;
  try {
    // This moves position_ over the common records; the loop below carries on from the record it
    // stops at.
    lecture_d_une_forme(*f);
    T_forme_cotation& c = f->cotation;
    for (; dans_les_donnees(); ++position_) {
      const Enregistrement r = courant();
      const std::int32_t v = r.valeur;
      switch (r.tag) {
        case 0: f->x = coordonnee_lue(v); break;
        case 1: f->y = coordonnee_lue(v); break;
        case 500:
          // A code without a node class gives nullptr. The coordinates and the name that follow
          // are then ignored until the next 500, rather than being written into the node before.
          noeud = Creer_noeud_du_code(v, 0, 0);
          noeud_valide = noeud != nullptr;
          if (noeud) f->elements->insert(noeud);
          break;
        case 501: if (noeud_valide) noeud->x = coordonnee_lue(v); break;
        case 502: if (noeud_valide) noeud->y = coordonnee_lue(v); break;
        // The name's characters follow the record, so they must be passed over even when there is
        // no node to name; otherwise they would be taken for records.
        case 504:
          if (noeud_valide) chaine_dans(v, noeud->relational_name);
          else sauter_une_chaine(v);
          break;
        case 4: c.debut = v; break;
        case 5: c.cota_taille = coordonnee_lue(v); break;
        // Two tags fill the same field, so the later record wins. The same holds for 15, 16 and
        // 49, and for 17 and 94.
        case 6: case 7: c.cota_angle = coordonnee_lue(v); break;
        case 8: c.cota_taquet_superieur = coordonnee_lue(v); break;
        case 9: c.cota_taquet_inferieur = coordonnee_lue(v); break;
        case 10: c.cota_taquet_sup_double = coordonnee_lue(v); break;
        case 11: c.cota_taquet_inf_double = coordonnee_lue(v); break;
        case 12: c.cota_cote_position = coordonnee_lue(v); break;
        case 14: c.cota_numeric_reference = v; break;
        case 15: case 16: case 49: c.integer_tangente_diametre = coordonnee_lue(v); break;
        case 17: case 94: c.couleur_de_la_tangente = std::uint32_t(v); break;
        case 18: c.fin = v; break;
        case 19: c.bool_check_inverse = v != 0; break;
        case 20: c.bool_check_ferme = v != 0; break;
        case 21: c.bool_check_colore = v != 0; break;
        case 22: c.bool_check_multiligne = v != 0; break;
        case 23: c.bool_check_incurver = v != 0; break;
        case 24: c.bool_check_Taquet = v != 0; break;
        case 25: c.bool_check_cote = v != 0; break;
        case 26: c.bool_check_opaque = v != 0; break;
        case 27: c.bool_check_avec_des_coins = v != 0; break;
        case 28: c.bool_check_afficher_la_position = v != 0; break;
        case 29: c.bool_utiliser_les_caractere_baton = v != 0; break;
        case 30: c.bool_selon_lecran = v != 0; break;
        case 31: c.check_symbole_dessous = v != 0; break;
        case 32: c.check_cet_element_de_reference = v != 0; break;
        case 33: c.une_couleur_bien_choisie = std::uint32_t(v); break;
        case 34: c.rec_echelle.numerateur = v; break;
        case 35: c.rec_echelle.denominateur = v; break;
        case 36: c.rec_echelle.nb_entier = v; break;
        case 37: c.rec_echelle.nb_decimal_tronquer = v; break;
        case 38: c.rec_echelle.nb_decimal_visible = v; break;
        case 39: c.rec_echelle.logfont.lfHeight = coordonnee_lue(v); break;
        case 40: chaine_dans(v, c.rec_echelle.logfont.lfFaceName); break;
        // The tolerance flags and the tangent options 90 to 93 are LongBool fields, hence drapeau
        // instead of the plain test used for the other flags.
        case 41: c.rec_tolerance.check_plus = drapeau(v); break;
        case 42: c.rec_tolerance.check_moins = drapeau(v); break;
        case 43: c.rec_tolerance.check_colorier_le_cadre = drapeau(v); break;
        case 50: c.rec_tolerance.check_encadrer = drapeau(v); break;
        case 44: chaine_dans(v, c.rec_tolerance.plus); break;
        case 45: chaine_dans(v, c.rec_tolerance.moins); break;
        case 46: c.la_couleur_texte_cotation = std::uint32_t(v); break;
        case 47: c.la_couleur_de_fond = std::uint32_t(v); break;
        case 48: c.boolean_tangente_activer = v != 0; break;
        case 90: c.boolean_tangente_tiretet = drapeau(v); break;
        case 91: c.boolean_tangente_rondes = drapeau(v); break;
        case 92: c.boolean_tangente_demi_distance = drapeau(v); break;
        case 93: c.tangente_aleatoire = drapeau(v); break;
        case 95: c.angle_un_des_taquets = coordonnee_lue(v); break;
        case 96: c.angle_dos_des_taquets = coordonnee_lue(v); break;
        // A string that cannot be decoded throws here. The catch below ends the block, and the
        // path keeps the fields already set.
        case kTag_de_la_valeur_mesuree: {
          std::string t;
          if (!decodage_d_une_string(v, t)) throw std::out_of_range("string");
          f->valeur_mesuree = texte_ansi_du_fichier_bio(t);
          break;
        }
        case kTag_du_prefixe_de_la_cote: {
          std::string t;
          if (!decodage_d_une_string(v, t)) throw std::out_of_range("string");
          f->prefixe_de_la_cote = texte_ansi_du_fichier_bio(t);
          break;
        }
        case 97: f->show_rect_cadre = v != 0; break;
        // Tag numbers have a meaning only within their block: 98 is a colour here, while in
        // lecture_d_un_element it opens a path.
        case 98: f->show_rect_cadre_avec_cette_couleur = std::uint32_t(v); break;
        default: break;
      }
      // Leaves the loop without the ++position_, so the reading stands on the closing 99. The
      // record loop then steps over it; one record further back or an unread 99 would matter,
      // since outside this block 99 opens a line of text.
      if (r.tag == 99) break;
    }
  } catch (...) {
    // The path stays as far as it was read; the loop goes on from here.
    Signaler_l_echec("Lecture d'un chemin du fichier .bio");
  }
  // Also reached after a failure: a path without any node gets one at zero, so calcul has at least
  // one to work on.
  if (f->elements->count() == 0) f->elements->add_point_zero();
  f->calcul();
}

// Reads the compact form of a two-node line. Both nodes exist before the first record is looked
// at, because the records address them directly as noeud(0) and noeud(1), in whatever order they
// come.
void Lecteur_bio::lecture_d_une_ligne_seule() {
  ++position_;
  auto* f = new Tforme_dessin(0, 0);
  // Guarantees node 0; the add_ligne that follows then supplies node 1.
  if (f->elements->count() == 0) f->elements->add_point_zero();
  f->elements->add_ligne(0, 0);
  ajouter(f);
  try {
    for (; dans_les_donnees(); ++position_) {
      const Enregistrement r = courant();
      const std::int32_t v = r.valeur;
      // The opening 2800 was stepped over at the start, so a 2800 with value 0 met here is a
      // closing one. Record 2814 closes the block as well, and in both cases position_ stays on
      // the closing record.
      if ((r.tag == 2800 && v == 0) || r.tag == 2814) break;
      switch (r.tag) {
        case 2801: {
          std::string nom;
          if (!decodage_d_une_string(v, nom)) throw std::out_of_range("name");
          f->set_name(texte_ansi_du_fichier_bio(nom));
          break;
        }
        case 2802: f->x = coordonnee_lue(v); break;
        case 2803: f->y = coordonnee_lue(v); break;
        case 2844: chaine_dans(v, f->elements->noeud(0)->relational_name); break;
        case 2805: f->elements->noeud(1)->x = coordonnee_lue(v); break;
        case 2806: f->elements->noeud(1)->y = coordonnee_lue(v); break;
        case 2855: chaine_dans(v, f->elements->noeud(1)->relational_name); break;
        // One stored width sets both fields, so they start out equal after a reading.
        case 2808: f->epaisseur = f->epaisseur_went = coordonnee_lue(v); break;
        case 2809: f->couleur_pinceau = std::uint32_t(v); break;
        case 2810: f->style_line = v; break;
        case 2811: f->pen_terminated_style = std::uint8_t(v); break;
        case 2812: f->transparent = std::uint8_t(v); break;
        case 2813: f->epaisseur_seconde = coordonnee_lue(v); break;
        default: break;
      }
    }
  } catch (...) {
    // The line stays in the drawing with the fields set so far, its two nodes included, and calcul
    // still runs on it.
    Signaler_l_echec("Lecture d'une ligne du fichier .bio");
  }
  f->calcul();
}

// Reads a group of one of five kinds: makes the object for the opening tag, takes its frame from
// the next four records, then runs the record loop again with the group's own list as the
// container. Groups inside groups come back here through that loop.
bool Lecteur_bio::lecture_d_un_groupe(std::int32_t ouverture) {
  tforme_groupe* g = nullptr;
  switch (ouverture) {
    case 1200: g = new tforme_symetrie_horizontale(0, 0, 0, 0); break;
    case 1300: g = new tforme_symetrie_verticale(0, 0, 0, 0); break;
    case 1500: g = new Tforme_indice(0, 0, 0, 0, 0, -1); break;
    case 2900: g = new tforme_pavage(0, 0, 0, 0); break;
    default: g = new tforme_groupe(0, 0, 0, 0); break;
  }
  ajouter(g);
  // Saved after ajouter, not before: adding the group may have had to create a layer, and the
  // elements behind the group must go into that same layer.
  metalist* conteneur = conteneur_;
  // Starts as cut, so an exception before or inside the nested loop makes the function return
  // false without further handling.
  Fin fin = Fin::coupe;
  try {
    // The number of a 1500 group is optional and counts only when it stands directly behind the
    // opening. It must be taken before the frame, since the frame is found by position.
    if (ouverture == 1500 && position_ + 1 < nombre_ && lire(position_ + 1).tag == 1501) {
      ++position_;
      static_cast<Tforme_indice*>(g)->indice = courant().valeur;
    }
    // The four frame records, by position.
    if (position_ + 4 < nombre_) {
      // The tags of these four records are not looked at; only their order counts: left, top,
      // right, bottom. With the opening at 10 they are records 11 to 14 and the first member is
      // 15; with a 1501 at 11 everything moves on by one.
      g->rect = {coordonnee_lue(lire(position_ + 1).valeur), coordonnee_lue(lire(position_ + 2).valeur),
                 coordonnee_lue(lire(position_ + 3).valeur), coordonnee_lue(lire(position_ + 4).valeur)};
      position_ += 4;
    }
    ++position_;
    // From here on, ajouter puts the elements met by the nested loop into the group instead of the
    // layer.
    conteneur_ = g->groupe.get();
    fin = boucle(g, ouverture);
  } catch (...) {
    // The group stays with the members read so far.
    Signaler_l_echec("Lecture d'un groupe du fichier .bio");
  }
  // Put back in every case: after a failure inside the group the elements
  // that follow belong to the outer container, not to this group.
  conteneur_ = conteneur;
  // An empty group skips calcul and keeps the frame read from the records.
  if (g->groupe->count() > 0) g->calcul();
  return fin == Fin::fermeture;
}

// Reads a blend. Its members go into its own group through a nested run of the loop, and its
// settings arrive among them through champ_d_interpolation, which finds the blend in
// interpolation_courante_.
bool Lecteur_bio::lecture_d_une_interpolation() {
  auto* b = new tforme_Interpolation();
  ajouter(b);
  // Kept so that a blend nested in another gives the outer one back at its end; settings that
  // follow the inner block then reach the right object.
  tforme_Interpolation* precedente = interpolation_courante_;
  metalist* conteneur = conteneur_;
  interpolation_courante_ = b;
  Fin fin = Fin::coupe;
  try {
    // With the opening at 20, the frame is in records 21 to 24 and reading resumes at 25. Unlike a
    // group's, this stored frame is dropped.
    position_ += 5;  // past the opening and the four frame records
    conteneur_ = b->groupe.get();
    fin = boucle(b, 1400);
  } catch (...) {
    Signaler_l_echec("Lecture d'une interpolation du fichier .bio");
  }
  conteneur_ = conteneur;
  interpolation_courante_ = precedente;
  // The last colour stop read belongs to the blend just closed. Without this reset, a stray colour
  // record of an outer blend would change that finished stop.
  index_couleur_courant_ = nullptr;
  b->calcul();
  return fin == Fin::fermeture;
}

// Takes one record if it is a setting of the blend being read. True means the record is dealt
// with, false leaves it to the caller; tags in the range without a meaning, such as 1410, give
// false too.
bool Lecteur_bio::champ_d_interpolation(const Enregistrement& e) {
  if (e.tag < 1401 || e.tag > 1432) return false;
  tforme_Interpolation* b = interpolation_courante_;
  if (b == nullptr) return true;  // no blend being read: ignored
  const std::int32_t v = e.valeur;
  // Opens a colour stop in the given list, which is made on its first stop so that a blend without
  // stops keeps a null list. The stop also becomes the target of the colour and transparency
  // records that follow.
  auto arret = [&](std::unique_ptr<T_Col_point_couleur>& liste) {
    if (!liste) liste = std::make_unique<T_Col_point_couleur>();
    index_couleur_courant_ = new T_index_color(v, 0, 0, false);
    liste->insert(index_couleur_courant_);
  };
  switch (e.tag) {
    case 1401: b->transy_une = coordonnee_lue(v); break;
    case 1402: b->transy_deux = coordonnee_lue(v); break;
    case 1403: b->hls_Interpolation = v != 0; break;
    case 1404: b->exp_Interpolation = v != 0; break;
    case 1405: b->check_sinusoidale = v != 0; break;
    case 1406: b->check_coquillage = v != 0; break;
    case 1407: b->style_line = v; break;
    case 1408: b->second_Style_line = v; break;
    case 1409: b->nb_forme_intermediaire = v; break;
    case 1420: arret(b->cocarde_liste); break;
    case 1430: arret(b->cocarde_remplissage); break;
    // The tag does not choose the list: both numbers change the last stop opened, whichever list
    // it went into. A colour before any stop is ignored.
    case 1421: case 1431: if (index_couleur_courant_) index_couleur_courant_->color = std::uint32_t(v); break;
    case 1422: case 1432: if (index_couleur_courant_) index_couleur_courant_->transparent = v; break;
    default: return false;
  }
  return true;
}

// Sets one tiling field from its record and returns false for a tag that is not a tiling setting,
// leaving it to the caller.
bool Lecteur_bio::champ_de_pavage(tforme_pavage& p, const Enregistrement& e) {
  const std::int32_t v = e.valeur;
  switch (e.tag) {
    case 2905: p.is_inverse = v != 0; return true;
    case 2906: p.visible = v != 0; return true;
    case 2907: p.decx = coordonnee_lue(v); return true;
    case 2908: p.decy = coordonnee_lue(v); return true;
    case 2909: p.masked = v != 0; return true;
    case 2910: p.rect_initial.left = coordonnee_lue(v); return true;
    case 2911: p.rect_initial.top = coordonnee_lue(v); return true;
    case 2912: p.rect_initial.right = coordonnee_lue(v); return true;
    case 2913: p.rect_initial.bottom = coordonnee_lue(v); return true;
    // These four replace the frame that lecture_d_un_groupe took from the four positional records,
    // since that one is stored in rect too.
    case 2914: p.rect.left = coordonnee_lue(v); return true;
    case 2915: p.rect.top = coordonnee_lue(v); return true;
    case 2916: p.rect.right = coordonnee_lue(v); return true;
    case 2917: p.rect.bottom = coordonnee_lue(v); return true;
    default: return false;
  }
}

// Reads the patch's 16 control points as pairs of records, x (1602) then y (1603). The pairs carry
// no index: their order alone decides where each goes.
void Lecteur_bio::lecture_d_un_patch_bicubic() {
  ++position_;
  auto* b = new tforme_bicubic();
  ajouter(b);
  // Indices run from 1 to 4 in both directions, i for the outer one and j for the inner one.
  int i = 1, j = 1;
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 1600) break;
    switch (r.tag) {
      // After the sixteenth point i is 5; the test drops further points instead of writing past
      // the last row. Record 1603 has the same guard.
      case 1602: if (i <= 4) b->tableau[i][j].x = coordonnee_lue(v); break;
      case 1603:
        if (i <= 4) b->tableau[i][j].y = coordonnee_lue(v);
        // Only the y record moves to the next point, so x and y of a pair share their indices.
        // After the fourth y, j goes from 5 back to 1 and i from 1 to 2, so the fifth point lands
        // in tableau[2][1].
        if (++j == 5) {
          j = 1;
          ++i;
        }
        break;
      case 1605: b->remplir = v != 0; break;
      case 1606: b->bool_quatre_couleur = v != 0; break;
      case 1607: b->check_HLS = v != 0; break;
      // The colours are numbered from 1: 1608 gives index 1 and 1611 gives index 4.
      case 1608: case 1609: case 1610: case 1611: b->les_quatre_couleur[r.tag - 1607] = std::uint32_t(v); break;
      case 1620: b->rect.left = coordonnee_lue(v); break;
      case 1621: b->rect.top = coordonnee_lue(v); break;
      case 1622: b->rect.right = coordonnee_lue(v); break;
      case 1623: b->rect.bottom = coordonnee_lue(v); break;
      default: break;
    }
  }
  // The frame is the control points' whatever the records say: a patch
  // read from the text form was saved with a frame of 0,0,0,0, which hid
  // it from the view and from hit tests.
  b->Recherche_espace();
}

// Reads an element made of point arrays, in the older form (style block only) or the newer one.
// Arrays are first gathered in local vectors and turned into o_tabpt objects at the end, when the
// number of points and counts really read is known.
void Lecteur_bio::lecture_d_un_tableau_de_points() {
  const auto debut = position_;
  // Held by the unique_ptr until it is complete: an exception on the way frees it, and no
  // half-read element reaches the layer, unlike a path.
  auto t = std::make_unique<tforme_tab>(0, 0);
  lecture_d_une_forme(*t);
  // Older files end the element with its style block; since, its own
  // fields and arrays follow, closed by (2940, 0).
  if (!dans_les_donnees() || courant().tag != kTableau_bio || courant().valeur == 0) {
    tforme_tab* ancien = t.release();
    ajouter(ancien);
    // On the record 126; never back on the block's first record, which a
    // damaged block stops at: the reading would start it again forever.
    position_ = std::max(position_ - 1, debut);
    // Done at once after joining, before another insertion could find the element still empty.
    ancien->calcul();
    return;
  }
  // An array as read: no more points or counts than its header announced.
  struct Tableau_lu {
    std::int32_t points = 0, anneaux = 0;
    std::vector<T2DPOINT> tab;
    std::vector<std::int32_t> tabw;
  };
  std::vector<Tableau_lu> tableaux;
  bool x_pris = false;  // the last x was taken: its y follows
  for (++position_; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    // The header's 2940 carries a non-zero value, so only a 2940 with value 0 ends the element.
    if (r.tag == kTableau_bio && v == 0) break;
    switch (r.tag) {
      case 2941: t->Colorimetrie = v; break;
      // Stored in thousandths: 1500 gives 1.5. Contraste is read the same way.
      case 2942: t->Luminosite = v / 1000.0; break;
      case 2943: t->Contraste = v / 1000.0; break;
      case 2944: t->Succession_progressive = v != 0; break;
      case 2945: t->temporisation_went = v; break;
      case 2946: t->temporisation_active = drapeau(v); break;
      case 2947: t->revenir_au_millieu = v != 0; break;
      case 2948: t->remplissage_evider = drapeau(v); break;
      case 2950:
        // Opens a new array with the number of points announced, a negative one counting as 0. Its
        // ring count stays 0 until 2951 comes, so 2952 values standing before it are dropped.
        tableaux.push_back({std::max(v, 0), 0, {}, {}});
        x_pris = false;
        break;
      case 2951: if (!tableaux.empty()) tableaux.back().anneaux = std::max(v, 0); break;
      case 2952:
        if (!tableaux.empty() && std::int32_t(tableaux.back().tabw.size()) < tableaux.back().anneaux)
          tableaux.back().tabw.push_back(v);
        break;
      case 2953:
        // When the array is already full, its x is refused and so is the y behind it. With 2
        // points announced, a third pair is dropped whole; without the flag its y would overwrite
        // that of point 2.
        x_pris = !tableaux.empty() && std::int32_t(tableaux.back().tab.size()) < tableaux.back().points;
        // The point enters the list with y at 0, which it keeps if no 2954 follows.
        if (x_pris) tableaux.back().tab.push_back({coordonnee_lue(v), 0});
        break;
      case 2954:
        if (x_pris) tableaux.back().tab.back().y = coordonnee_lue(v);
        // One y for each x: a second 2954 in a row changes nothing.
        x_pris = false;
        break;
      default: break;
    }
  }
  for (const Tableau_lu& a : tableaux) {
    const auto n = std::int32_t(a.tab.size()), w = std::int32_t(a.tabw.size());
    // The sizes passed are those of the vectors, not the announced ones: an array announced with 5
    // points of which 3 were read is made with 3.
    t->listtabpt->insert(o_tabpt::Create_tab(n, w, a.tab.data(), a.tabw.data()));
  }
  // Its frame before it joins the layer: an element still empty there is
  // swept away at the next insertion.
  t->calcul();
  ajouter(t.release());
}

// Reads a screen of dots row by row. Its object needs the counts, the frame and the kind at
// construction, so everything is gathered first and the element is made after the closing record.
void Lecteur_bio::lecture_d_une_trame() {
  ++position_;
  TRect cadre{0, 0, 0, 0};
  bool filiaire = false;
  T_Kind_Of_Trame genre = KOT_carre;
  std::int32_t nombrex = 0, nombrey = 0;
  std::vector<std::unique_ptr<tarray_trame>> rangees;
  T_pos_and_color point{};
  bool refuse = false;
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 2920 && v == 0) break;
    switch (r.tag) {
      case 2930: cadre.left = coordonnee_lue(v); break;
      case 2931: cadre.top = coordonnee_lue(v); break;
      case 2932: cadre.right = coordonnee_lue(v); break;
      case 2933: cadre.bottom = coordonnee_lue(v); break;
      case 2921: filiaire = v != 0; break;
      // A kind outside the range of the enumeration is ignored and the one already held stays,
      // KOT_carre to begin with.
      case 2922: if (v >= 0 && v <= KOT_rectangle) genre = T_Kind_Of_Trame(v); break;
      case 2923: nombrex = v; break;
      case 2924: nombrey = v; break;
      // Opens a row able to hold v dots. Once one row has been refused no more are made, but the
      // loop still walks to the end of the block so that the reading resumes in the right place.
      case 2929:
        // A row longer than a row can hold: the screen is not made.
        if (v < 1 || v > tarray_trame::kMax_dots) refuse = true;
        else if (!refuse) rangees.push_back(std::make_unique<tarray_trame>(v));
        break;
      case 2925: point.pos.x = coordonnee_lue(v); break;
      case 2926: point.pos.y = coordonnee_lue(v); break;
      case 2927: point.color = std::uint32_t(v); break;
      case 2928:
        // Record 2928 completes a dot and adds it to the last row opened, so position and colour
        // must come before it. The point is not reset between dots: one without its own 2927 takes
        // the colour of the dot before. Dots before any row are dropped.
        if (!rangees.empty()) rangees.back()->add_a_dot(point.pos.x, point.pos.y, v, point.color);
        break;
      default: break;
    }
  }
  if (refuse) {
    etat_bio_lu.elements_sautes = true;
    return;
  }
  auto* b = new tforme_buffer(nombrex, nombrey, cadre.left, cadre.top, cadre.right, cadre.bottom, genre);
  b->filiaire = filiaire;
  // Each row passes from its unique_ptr to the buffer, in the order read.
  for (auto& rangee : rangees) b->Ajouter_une_rangee(rangee.release());
  ajouter(b);
  b->calcul();
}

// Gathers all the records of an image in a Timage_lue, then has the element made from it in one
// go. Nothing joins the drawing before the closing 1000.
void Lecteur_bio::lecture_d_une_image() {
  ++position_;
  Timage_lue lu;
  // A string that cannot be decoded throws, and this reader does not catch it: the image is not
  // added, and inside a group it is the group's own catch that receives the exception.
  auto chaine = [&](std::int32_t n) {
    std::string s;
    if (!decodage_d_une_string(n, s)) throw std::out_of_range("image");
    return texte_ansi_du_fichier_bio(s);
  };
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 1000) break;
    switch (r.tag) {
      case 1001: lu.ombre = std::uint8_t(v); break;
      case 1002: lu.transparent = std::uint8_t(v); break;
      case 1003: lu.rect.left = coordonnee_lue(v); break;
      case 1004: lu.rect.top = coordonnee_lue(v); break;
      case 1005: lu.rect.right = coordonnee_lue(v); break;
      case 1006: lu.rect.bottom = coordonnee_lue(v); break;
      case 1007: lu.taille_texte = coordonnee_lue(v); break;
      // May be repeated; the texts are kept in the order of their records.
      case 1009: lu.exif.push_back(chaine(v)); break;
      case 1010: lu.fond = v; break;
      case 1011: lu.rop2 = v; break;
      case 1012: lu.fichier = chaine(v); break;
      case 1013: lu.texte = chaine(v); break;
      case 1014: lu.fonte = chaine(v); break;
      case 1015: lu.ancien_fichier = chaine(v); break;
      case 1016: lu.replier_exif = v != 0; break;
      case 1018: lu.couleur = COLORREF(v); break;
      case 1021: lu.largeur = v; break;
      // The height must come after the width and before the pixels. It opens the pixel list and
      // empties it, so 1008 records standing earlier are ignored and a second height starts the
      // pixels afresh.
      case 1022:
        lu.hauteur = v;
        lu.taille_lue = true;
        lu.pixels.clear();
        break;
      case 1008: if (lu.taille_lue) lu.pixels.push_back(std::uint32_t(v)); break;
      case 8218:
        lu.texture = chaine(v);
        // Set whatever the string holds, so that the maker of the image can tell a texture record
        // that was present from one that was not.
        lu.texture_lue = true;
        break;
      case 8219: lu.texture_offset.x = coordonnee_lue(v); break;
      case 8220: lu.texture_offset.y = coordonnee_lue(v); break;
      // The scale is taken as it stands, whereas the offset goes through coordonnee_lue like the
      // other positions.
      case 8221: lu.texture_scale.x = v; break;
      case 8222: lu.texture_scale.y = v; break;
      default: break;
    }
  }
  // A null result adds nothing to the drawing.
  if (TForme* image = Creer_une_image_lue(lu)) ajouter(image);
}

namespace {

// The figure of a parametric kind code; nullptr for a kind this program
// makes no figure of. The flood-fill marker (728) is read too: left out,
// a marker saved in the binary form was lost at the next opening.
std::unique_ptr<tformedk> figure_du_genre(std::int32_t genre) {
  // The figures start with zero geometry and their options off; the records that follow the kind
  // fill them in. 336 and 337 give the same class.
  switch (genre) {
    case 336: case 337: return std::make_unique<tformedk>(0, 0, 0, 0, false);
    case 338: return std::make_unique<tformedk_spirale>(0, 0, 0, 0, false);
    case 339: return std::make_unique<tformedk_etoile>(0, 0, 0, 0, false);
    case 341: return std::make_unique<tformedk_bomber_vertical>(0, 0, 0, 0);
    case 342: return std::make_unique<tformedk_bomber_horizontal>(0, 0, 0, 0);
    case 343: return std::make_unique<tformedk_evolution_lune>(0, 0, 0, 0, 0, 0);
    case 345:
      return std::make_unique<tformedk_demisphere>(0, 0, 0, 0, 0, 0, false, false, false, false, false, false, 0);
    case 359: return std::make_unique<tformedk_rect_inimitable>(0, 0, 0, 0);
    case 360: return std::make_unique<tformedk_goute_deau_inscrit>(0, 0, 0, 0, false, false);
    case 365: return std::make_unique<tformedk_bras_vertical>(0, 0, 0, 0);
    case 366: return std::make_unique<tformedk_bras_horizontal>(0, 0, 0, 0);
    case 367: return std::make_unique<tformedk_piston_vertical>(0, 0, 0, 0);
    case 368: return std::make_unique<tformedk_piston_horizontal>(0, 0, 0, 0);
    case 369: return std::make_unique<tformedk_palier_vertical>(0, 0, 0, 0);
    case 370: return std::make_unique<tformedk_palier_horizontal>(0, 0, 0, 0);
    case 506: return std::make_unique<tformedk_nucleaire>(0, 0, 0, 0, false);
    case 578: return std::make_unique<tformedb_arbo>(0, 0, 0);
    case 586: return std::make_unique<tformedk_blackholl>(0, 0, 0);
    case 588: return std::make_unique<Tformedk_cadre_marin>(0, 0, 0, 0);
    case 613: return std::make_unique<tformedk_raycircle>(0, 0, 0);
    case 728: return std::make_unique<tformedb_floodfill>(0, 0);
    case 864: return std::make_unique<Tformedkanneau>(0, 0, 0, 0);
    default: return nullptr;
  }
}

}  // namespace

// Reads a parametric figure. Record 2001 names the kind and must come first, since what stands
// before it is ignored; the records behind it set either common fields or those of one class.
void Lecteur_bio::lecture_digital_kind() {
  ++position_;
  tformedk* f = nullptr;
  T_index_color* arret = nullptr;
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 2000) break;
    if (r.tag == 2001) {
      // The first kind decides; a later 2001 in the same block is ignored, so that the figure
      // already in the drawing is not replaced.
      if (f != nullptr) continue;
      std::unique_ptr<tformedk> nouvelle = figure_du_genre(v);
      if (!nouvelle) {
        // No figure of this kind: its records go up to the block's end.
        while (dans_les_donnees() && courant().tag != 2000) ++position_;
        return;
      }
      f = nouvelle.get();
      // The container takes the figure over here, while f remains as a plain pointer through which
      // the rest of the block is written.
      ajouter(nouvelle.release());
      continue;
    }
    if (f == nullptr) continue;  // before the kind: ignored
    const bool b = v != 0;
    // At least one class matters for a given figure; the other pointers are null, and the test in
    // front of each class-specific field makes a record meant for another kind harmless.
    auto* etoile = dynamic_cast<tformedk_etoile*>(f);
    auto* spirale = dynamic_cast<tformedk_spirale*>(f);
    // This figure's turn comes in two records: 2305 assigns it and 2306 adds to it, so 2306 must
    // come second. 90 followed by 500000 gives 90.5 degrees, kept in radians.
    auto* nucleaire = dynamic_cast<tformedk_nucleaire*>(f);
    auto* sphere = dynamic_cast<tformedk_demisphere*>(f);
    auto* lune = dynamic_cast<tformedk_evolution_lune*>(f);
    auto* piece = dynamic_cast<tformedk_rect_inimitable*>(f);
    auto* arbre = dynamic_cast<tformedb_arbo*>(f);
    auto* trou = dynamic_cast<tformedk_blackholl*>(f);
    auto* cadre = dynamic_cast<Tformedk_cadre_marin*>(f);
    auto* goutte = dynamic_cast<tformedk_goute_deau_inscrit*>(f);
    auto* rayons = dynamic_cast<tformedk_raycircle*>(f);
    switch (r.tag) {
      case 2002: f->x = coordonnee_lue(v); break;
      case 2003: f->y = coordonnee_lue(v); break;
      case 2005: f->r = coordonnee_lue(v); break;
      case 2006: f->r2 = coordonnee_lue(v); break;
      case 2007: f->bool_disque = b; break;
      case 2008: f->transparent = std::uint8_t(v); break;
      case 2009: f->brush1.lbColor = std::uint32_t(v); break;
      case 2010: f->couleur_pinceau = std::uint32_t(v); break;
      case 2011: chaine_dans(v, f->name); break;
      case 2100: if (etoile) etoile->nb_branche = v; break;
      case 2101: if (etoile) etoile->afficher_les_segments = b ? -1 : 0; break;
      case 2200: if (spirale) spirale->nb_circonvolution = v; break;
      case 2201: if (spirale) spirale->monochrome = b; break;
      case 2202: if (nucleaire) nucleaire->nb_division = v; break;
      case 2203: if (nucleaire) nucleaire->infinite = b; break;
      case 2204: if (nucleaire) nucleaire->helice = b; break;
      // Written in whole degrees.
      case 2305: if (nucleaire) nucleaire->angle_rotation = v * std::numbers::pi / 180.0; break;
      // A turn between two degrees: what 2305 rounded, in millionths of a degree.
      case 2306: if (nucleaire && v > -1000000 && v < 1000000) nucleaire->angle_rotation += v * std::numbers::pi / 180.0e6; break;
      case 2401: if (sphere) sphere->angle_lumiere_horizontal = v; break;
      case 2402: if (sphere) sphere->angle_lumiere_vertical = v; break;
      case 2403: if (sphere) sphere->pourcent_phong = v; break;
      case 2404: if (sphere) sphere->avec_perturbation = b; break;
      case 2405: if (sphere) sphere->avec_concentrique = b; break;
      case 2406: if (sphere) sphere->avec_paralelle = b; break;
      case 2407: if (sphere) sphere->avec_des_lignes_rouges = b; break;
      case 2408: if (sphere) sphere->avec_des_axes = b; break;
      case 2409: if (sphere) sphere->avec_effet_fondu = b; break;
      case 2410: if (sphere) sphere->number_of_ramdom_pixel = v; break;
      case 2501: if (lune) lune->phase = v; break;
      case 2502: if (lune) lune->vertical = v; break;
      case 2503: if (lune) lune->fondu = v; break;
      case 2510: if (lune) lune->rotation = v; break;
      case 2504: if (lune) lune->option_byzance = b; break;
      case 2505: if (lune) lune->option_lune_scanner = b; break;
      case 2511: if (lune) lune->option_terre_scanner = b; break;
      case 2506: if (lune) lune->option_lune_colorer = b; break;
      case 2507: if (lune) lune->option_lune_total_obscure = b; break;
      case 2508: if (lune) lune->option_simuler_sa_position = b; break;
      case 2509: if (lune) lune->option_abstrait = b; break;
      case 2603: if (piece) piece->l = coordonnee_lue(v); break;
      case 2604: if (piece) piece->h = coordonnee_lue(v); break;
      // Held to the tree dialog's bounds: the figure grows as the factorial
      // of the depth, and its branch length divides by depth - 1.
      case 2701: if (arbre) arbre->Nb_branche = std::clamp(v, 0, 33); break;
      // A depth of 1 becomes 2, which keeps depth - 1 at 1 or more, and 9 becomes 6.
      case 2702: if (arbre) arbre->Nb_profondeur = std::clamp(v, 2, 6); break;
      case 2703: if (arbre) arbre->Angle_defaut_possible = v; break;
      case 2704: if (arbre) arbre->Should_be_offseted_by_this_angle = v; break;
      case 2705: if (arbre) arbre->En_couleur = b; break;
      case 2706: if (arbre) arbre->Arc_en_ciel = b; break;
      case 2707: if (arbre) arbre->Afficher_les_feuilles = b; break;
      // Tags from 2800 on are also used by the compact line, and those from 2900 by the tiling.
      // They do not clash, as this loop consumes its own records up to 2000 and the class tests
      // choose the field.
      case 2800: if (trou) trou->bool_d_une_couleur_particuliere = b; break;
      case 2801: if (cadre) cadre->division_hori = v; break;
      case 2802: if (cadre) cadre->division_verti = v; break;
      case 2803: if (cadre) cadre->bordure = coordonnee_lue(v); break;
      case 2804: if (cadre) cadre->Couleur_des_coins = std::uint32_t(v); break;
      case 2805: if (cadre) cadre->Couleur_des_marques = std::uint32_t(v); break;
      case 2806: if (cadre) cadre->Couleur_des_separation = std::uint32_t(v); break;
      case 2901: if (goutte) goutte->sens_inverse = b; break;
      case 2902: if (goutte) goutte->multicolor = b; break;
      case 2910: if (rayons) rayons->val_nb_branche = v; break;
      case 2911: if (rayons) rayons->val_space_for_ray = coordonnee_lue(v); break;
      case 2912: if (rayons) rayons->choix_du_dessin = std::uint8_t(v); break;
      case 2913: if (rayons) rayons->bool_multicolor = b; break;
      case 2914: if (rayons) rayons->barioler = v; break;
      // Opens a colour stop of the gradient, making the list on first use. The 2927 and 2928
      // records behind it then change this stop; before any stop they are ignored.
      case 2926:
        if (!rayons) break;
        if (!rayons->col_degra) rayons->col_degra = std::make_unique<T_Col_point_couleur>();
        arret = new T_index_color(v, 0, 0, false);
        rayons->col_degra->insert(arret);
        break;
      case 2927: if (rayons && arret) arret->color = std::uint32_t(v); break;
      case 2928: if (rayons && arret) arret->transparent = v; break;
      default:
        // Eleven consecutive tags index this table from 2915: 2920 gives entry 5, bool_sirius. The
        // order of the table is therefore part of the file form, and moving an entry would change
        // what existing files mean.
        if (rayons && r.tag >= 2915 && r.tag <= 2925) {
          bool* champs[11] = {&rayons->bool_effet_escompter,     &rayons->bool_condition_carre,
                              &rayons->bool_dessin_etoile_de_carte, &rayons->bool_dessin_multiple_coins,
                              &rayons->bool_rayon,               &rayons->bool_sirius,
                              &rayons->bool_with_hls,            &rayons->bool_with_exp,
                              &rayons->bool_transparence_de_surface, &rayons->bool_apparence_du_soleil,
                              &rayons->bool_couleurs_passageres};
          *champs[r.tag - 2915] = b;
        }
        break;
    }
  }
  // No figure was made if the block held no kind record, and then there is nothing to calculate.
  if (f) f->calcul();
}

// Reads the rules of points (opened by 1901) and of colours (opened by 1910). The records behind
// an opening fill in the last rule of their own sort, tracked separately by point and couleur.
void Lecteur_bio::decodage_des_rules() {
  ++position_;
  // Receives the rules when the caller gave no list. The block is decoded the same way, so
  // position_ ends up in the same place, and the rules go away with this object.
  std::unique_ptr<Tcol_rules> jetable;
  Tcol_rules* regles = cible_.regles;
  if (regles == nullptr) {
    jetable = std::make_unique<Tcol_rules>();
    regles = jetable.get();
  }
  // The block replaces the rules already in the list; a second block in the same file replaces
  // those of the first.
  regles->DeleteAll();
  TUne_rules* point = nullptr;
  TUne_Regle_pour_la_couleur* couleur = nullptr;
  // The string is decoded whole before being cut to 32, so a longer one still leaves position_
  // behind all its characters.
  auto chaine = [&](std::int32_t n) {
    std::string s;
    if (!decodage_d_une_string(n, s)) throw std::out_of_range("rule");
    return couper_a(texte_ansi_du_fichier_bio(s), 32);
  };
  for (; dans_les_donnees(); ++position_) {
    const Enregistrement r = courant();
    const std::int32_t v = r.valeur;
    if (r.tag == 1900) break;
    switch (r.tag) {
      case 1901:
        point = new TUne_rules;
        // Inserted before its string is decoded: if chaine throws, the rule already belongs to the
        // list and is not lost. The colour rules follow the same order.
        regles->insert(point);
        point->pour_ce_point = chaine(v);
        break;
      case 1910:
        couleur = new TUne_Regle_pour_la_couleur;
        regles->insert(couleur);
        couleur->pour_cette_element = chaine(v);
        break;
      case 1902: case 1911: {
        // Decoded before looking whether a rule is open, because the characters have to be
        // consumed in either case.
        const std::string t = chaine(v);
        if (r.tag == 1902 && point) point->avec_ce_point = t;
        if (r.tag == 1911 && couleur) couleur->avec_cette_element = t;
        break;
      }
      case 1903: if (point) point->radio_position_relative = v != 0 ? -1 : 0; break;
      case 1904: if (point) point->radio_Position_angulary = v != 0 ? -1 : 0; break;
      case 1905: if (point) point->radio_Position_entre_deux = v != 0 ? -1 : 0; break;
      case 1906: if (point) point->edit_numeric_x = coordonnee_lue(v); break;
      case 1907: if (point) point->edit_numeric_y = coordonnee_lue(v); break;
      case 1930: if (point) point->distance = coordonnee_lue(v); break;
      // Taken as it stands, unlike the distance, which goes through coordonnee_lue.
      case 1931: if (point) point->rotation = v; break;
      case 1932: if (point) point->inversion_positive = v != 0; break;
      case 1912: if (couleur) couleur->une_couleur_de_contour = std::uint32_t(v); break;
      case 1913: if (couleur) couleur->une_couleur_de_remplissage = std::uint32_t(v); break;
      default: break;
    }
  }
}
