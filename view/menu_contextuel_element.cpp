// The tiles of the one selected element, by its exact class and state:
// block 1 comes before the builder's "Carré" tile, block 2 after it.
// Also the in-between test of two selected paths.

#include <typeinfo>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/supports.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/comete.h"
#include "model/deformation_list.h"
#include "model/deformations.h"
#include "model/font_ob2.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_tab.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "platform/vcl/sysutils.h"  // FileExists
#include "view/menu_contextuel.h"
#include "view/typographie_services.h"  // mode_de_selection_de_bloc

namespace {

// Compares the exact dynamic class: an object of a class derived from T does not match, where a
// dynamic_cast would accept it. The null test has to come first, because typeid on a dereferenced
// null pointer throws std::bad_typeid. A true result is what makes the static_casts further down
// valid.
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// A path without an element list counts as 0 nodes, so code that has checked nb >= 3 may use
// Get_elements() without testing it again.
std::int32_t noeuds(Tforme_dessin* d) { return d->Get_elements() != nullptr ? d->Get_elements()->count() : 0; }

// Tests only that the table exists; a table holding no polygon passes too. un_seul_polygone is the
// stricter test.
bool avec_tableau(TForme* f) { return f->get_listtabpt() != nullptr; }

// A point array of exactly one polygon.
bool un_seul_polygone(TForme* f) {
  o_listtabpt* l = f->get_listtabpt();
  return l != nullptr && l->count() == 1;
}

// The text tool's block-selection mode (view/typographie_services.h).
bool services_paragraphe() { return mode_de_selection_de_bloc; }
// The service pointer is optional: while it is null the answer is false, and block 2 leaves out
// the tile that folds or unfolds a group.
bool services_perimetre() {
  return services_du_menu_popup.panneau_perimetre != nullptr && services_du_menu_popup.panneau_perimetre();
}

// Block 2, item 5: the path tiles.
void tuiles_du_chemin(TPreparation& p, Tforme_dessin* d) {
  const std::int32_t nb = noeuds(d);
  const bool ferme = d->is_fermer();
  const bool ouvrable = d->ouvrable();
  if (d->is_assembler()) p.ajouter(731, "Désassembler");
  if (ouvrable && ferme) p.ajouter(711, " Ouvrir le dessin ");
  if (d->fermable()) p.ajouter(710, " Fermer le dessin ");
  if (nb >= 3 && avec_tableau(d) && d->is_avec_des_splines()) p.ajouter(9175, "d'une Plume à l'autre");
  if (!d->texture.empty()) p.ajouter(9021, "Dissocier la texture");
  if (d->is_un_cercle()) p.ajouter(9190, "Ajouter des cercles");
  if (d->test_si_rectangle()) p.ajouter(9182, "Damier...");
  // The first matching branch wins, so 783 and 766 are each added at most once here. A 10-node
  // path that is not closed gets just 766 when attrib_murette is set, because that branch hides
  // the nb >= 3 one, and just 783 when attrib_murette is 0.
  if (ouvrable && ferme) {
    p.ajouter(783, "Relier aux centres de gravité");
    p.ajouter(766, "Remplissage Vectoriel");
  } else if (d->attrib_murette != 0) {
    p.ajouter(766, "Remplissage Vectoriel");
  } else if (avec_tableau(d) && ferme) {
    p.ajouter(783, "Relier aux centres de gravité");
    p.ajouter(766, "Remplissage Vectoriel");
  } else if (nb >= 3) {
    p.ajouter(783, "Relier aux centres de gravité");
  }
  if (d->test_si_ellipse_pur()) {
    p.ajouter(9074, "Convertir en quartier");
    p.ajouter(9075, "Ajouter une moire");
  }
  if (d->is_avec_des_cercle_ou_des_arc()) p.ajouter(712, "Convertir en Bézier");
  if (avec_tableau(d)) p.ajouter(718, "Ajouter un chanfrein");
  // Both tiles need a generated table, more than two nodes and a single polygon; 727 asks for
  // fermable() on top of that.
  const bool genere = d->is_utablist_generated();
  if (genere && nb > 2 && d->fermable() && un_seul_polygone(d)) p.ajouter(727, "Créer une forme de révolution");
  if (genere && nb > 2 && un_seul_polygone(d)) p.ajouter(787, "Halogeniser");
  if (d->array_hachure != nullptr) p.ajouter(807, "Hachures Indépendantes");
  // Three nodes or more imply a non-null element list and make 0 and nb - 1 two distinct valid
  // indexes; for an empty path nb - 1 would be -1.
  if (nb >= 3) {
    TestNode* a = d->Get_elements()->noeud(0);
    TestNode* b = d->Get_elements()->noeud(nb - 1);
    if (a != nullptr && b != nullptr && a->x != b->x && a->y != b->y) {
      p.ajouter(39, "Rejoindre le début avec la fin");
      p.ajouter(876, "Distribuer régulierement");
    }
  }
}

// Block 2, item 11: a bitmap shape.
void tuiles_de_l_image(TPreparation& p, Tforme_TBitMap* b) {
  // The empty-name test short-circuits the disk lookup. The result is kept because two separate
  // places below depend on it, and both must give the same answer even if the file disappears in
  // between.
  const bool existe = !b->nom_de_l_image.empty() && FileExists(b->nom_de_l_image);
  p.ajouter(10118, "Editer");
  p.ajouter(9516, "RVB:180°");
  p.ajouter(9642, "Inc");
  p.ajouter(9511, " Ppp² ");
  p.ajouter(9907, " Ppp-² ");
  p.ajouter(866, "Taille de l'image");
  p.ajouter(9535, "Médaillon");
  if (b->Exif_detected()) p.ajouter(9616, "Information Exif...");
  if (existe) {
    // Command 9912 exists in both forms and only its label changes with the length that suits
    // them; 9943 is added only when the strip is not built for a menu.
    if (p.ForMenu) {
      p.ajouter(9912, "Localiser cette image dans l'explorateur...");
    } else {
      p.ajouter(9912, "Localiser...");
      p.ajouter(9943, "Ouvrir");
    }
  }
  p.ajouter(865, "Sauvegarde Jpeg...");
  p.ajouter(729, "Colorimétrie...");
  p.ajouter(719, "Créer une trame");
  p.ajouter(118, "Voir...");
  if (Est_ce_que_des_fichiers_images_sont_a_revoir()) p.ajouter(10176, "Revoir");
  p.ajouter(781, "Changer une couleur par une autre");
  p.ajouter(732, "Ajouter une bordure");
  p.ajouter(891, "Obtenir le négatif");
  p.ajouter(9147, "Effectuer une rotation...");
  p.ajouter(9008, "Copier intégralement");
  p.ajouter(40, "Flou Gaussien");
  if (existe) p.ajouter(9418, "Localiser");
  p.ajouter(9076, "Eroder");
}

}  // namespace

// The builder calls this with exactly one element selected. The table tile depends on the
// element's state and can accompany a tile of the class chain; the chain itself runs at most one
// branch. The final 10142 is added for every non-null element, whatever its class.
void Tuiles_d_un_element_bloc_1(TPreparation& p, TCalque*, TForme* S, std::int32_t) {
  if (S == nullptr) return;
  // The label names the state the command leads to, not the present one: with remplissage_evider
  // set it reads "Sans être évider".
  if (S->is_un_tableau()) p.ajouter(10339, S->remplissage_evider ? "Sans être évider" : "évider");
  if (est<tformedk>(S)) {
    p.ajouter(10338, "Opération de transformations binaire");
  } else if (est<Tforme_TBitMap>(S)) {
    auto* b = static_cast<Tforme_TBitMap*>(S);
    p.ajouter(797, "Bitmap");
    if (!b->nom_de_l_image.empty()) p.ajouter(9417, "Encapsuler");
    // The label may be null or empty, so both are tested before the offset. An offset on one axis
    // is enough: x = 0 with y = 5 still offers the centring tile.
    const char* libelle = b->Get_libeller_du_bitmap();
    if (libelle != nullptr && *libelle != '\0' && (b->texture_offset.x != 0 || b->texture_offset.y != 0))
      p.ajouter(10239, "Centrer le libellé");
  } else if (est<Tforme_dessin>(S) && S->is_un_cercle()) {
    // This branch must stay ahead of the general Tforme_dessin one below; after it, a circle would
    // be caught there and get 10136 instead of these two tiles.
    p.ajouter(10209, "Décomposer ce cercle en segments");
    p.ajouter(10223, "Repartir des cercles");
  } else if (est<tforme_ligne>(S)) {
    p.ajouter(10141, "Fondu");
  } else if (est<Tforme_dessin>(S) || est<tforme_text>(S)) {
    p.ajouter(10136, "Gradian");
  }
  p.ajouter(10142, "Fondu");
}

// The numbered groups are independent, so one element can collect tiles from several of them: a
// tforme_text with a non-empty text passes through groups 3, 4 and 7. Their order is the order on
// the strip. Within a group, an else-if chain lets one class branch at most take effect.
void Tuiles_d_un_element_bloc_2(TPreparation& p, TCalque*, TForme* S, std::int32_t) {
  if (S == nullptr) return;
  // Non-null only for an exact Tforme_dessin. Groups 2, 5 and 13 use this pointer as their class
  // test.
  auto* d = est<Tforme_dessin>(S) ? static_cast<Tforme_dessin*>(S) : nullptr;
  // 1.
  if (S->degrader.degrader != 0) p.ajouter(794, "Sans dégradé");
  // 2.
  if (est<TForme_bloc_de_true_type>(S)) {
    p.ajouter(10207, "Plus");
    p.ajouter(10208, "Moins");
  } else if (est<tforme_axe_repere>(S)) {
    p.ajouter(9508, "Paramètrer le dessin des axes...");
  } else if (d != nullptr) {
    // The three flags are there only because the call takes them; its return value alone decides
    // on the tiles.
    bool losange = false, carre = false, parallelogramme = false;
    if (d->is_rectangle(losange, carre, parallelogramme)) {
      p.ajouter(10361, "Bulles");
      p.ajouter(10362, "Quatres Bulles");
    }
    p.ajouter(10189, "Liseré");
    const std::int32_t nb = noeuds(d);
    if (nb == 5) p.ajouter(10188, "Losange");
    if (nb == 2) {
      // An exception here keeps the tiles already appended, is reported, and lets the groups that
      // follow still run.
      try {
        p.ajouter(9490, "Ajouter un arc de cercle...");
        p.ajouter(12600, " Concentrique ");
        if (d->is_avec_des_splines()) p.ajouter(9510, "Ajouter deux courbes");
        if (d->is_avec_des_ovales()) p.ajouter(710, " Fermer le dessin ");
        if (d->is_une_ligne()) {
          // Tile 10184 is added once per build and its first caller fixes the label. In the
          // builder, selection_entiere normally comes first for a selected path and has already
          // added it as "Néon", so this call then adds nothing.
          p.une_fois_10184("Laser");
          p.ajouter(9681, "Zizire 15");
          p.ajouter(9909, "Ajouter une aiguille de bousolle");
          p.ajouter(632, "Ajouter un carré avec ces diagonales");
          p.ajouter(10135, "Ajouter une flèche");
        }
      } catch (...) {
        Signaler_l_echec("Préparation du menu de l'élément");
      }
    }
  }
  // 3.
  if (est<Tforme_comete>(S)) {
    p.ajouter(9426, "Colorier la comète");
    p.ajouter(9986, "Extraire la comète");
  } else if (est<tforme_little_texte>(S)) {
    p.ajouter(764, "Editer...");
  } else if (est<TForme_bloc_de_true_type>(S)) {
    p.ajouter(9163, "Choisir une typographie...");
    p.ajouter(9164, "Afficher une liste...");
    p.ajouter(9166, "Afficher les typographies...");
    p.ajouter(9963, "Alignement");
    p.ajouter(9969, "Débogue");
    // Both modes send the same command 9174; only the label and the image, 9270 or 9271, tell them
    // apart. The 0 before the image is the alternate command.
    if (services_paragraphe())
      p.ajouter(9174, "Mode paragraphe", 0, 9270);
    else
      p.ajouter(9174, "Mode Sélection de bloc", 0, 9271);
    // Unlike the mode tile above, the two states have distinct commands: 9405 while the background
    // is transparent, 9406 while it is not.
    if (static_cast<TForme_bloc_de_true_type*>(S)->fond_transparent)
      p.ajouter(9405, "Fond Opaque");
    else
      p.ajouter(9406, "Fond transparent");
  } else if (est<tforme_buffer>(S)) {
    p.ajouter(729, "Colorimétrie...");
    p.ajouter(720, "Carré");
    p.ajouter(721, "Cercle");
    p.ajouter(722, "Losange");
    p.ajouter(893, "Infinit");
    p.ajouter(894, "Etoile");
    p.ajouter(892, "Variant");
    p.ajouter(723, "Relier horizontal");
    p.ajouter(724, "Relier total");
    p.ajouter(725, "Effet Dovur");
    p.ajouter(10196, "Filiaire");
  } else if (est<tforme_pavage>(S)) {
    p.ajouter(1202, "Dérépartir");
  } else if (est<tformedk_raycircle>(S)) {
    p.ajouter(880, "Editer les rayons");
  } else if (est<tformedb_arbo>(S)) {
    p.ajouter(881, "Editer le dessin de l'arbre");
  } else if (est<tformedk_goute_deau_inscrit>(S)) {
    if (!static_cast<tformedk_goute_deau_inscrit*>(S)->multicolor)
      p.ajouter(9003, "Goute d'eau multicolor", 0, 9763);
    else
      p.ajouter(9004, "Goute d'eau monochrome", 0, 9764);
    p.ajouter(9005, "Goute d'eau inverser sens");
  } else if (est<tformedk_demisphere>(S)) {
    p.ajouter(406, "Disposition around a circle");
    p.ajouter(832, "Editer le Phong...");
  } else if (est<tforme_text>(S)) {
    p.ajouter(9625, "Encadrer");
    p.ajouter(9541, "Texte transparent");
    p.une_fois_10184("Laser");
  }
  // 4.
  if ((est<tforme_text>(S) && !static_cast<tforme_text*>(S)->af.raf.texte.empty()) || est<tforme_groupe>(S))
    p.ajouter(9184, "Ajouter une bordure à cette image...");
  // 5.
  if (d != nullptr) {
    // The path queries are guarded as one unit: a throw in the middle loses the remaining path
    // tiles but not groups 6 to 17.
    try {
      tuiles_du_chemin(p, d);
    } catch (...) {
      Signaler_l_echec("Préparation du menu de l'élément");
    }
  }
  // 6.
  if (est<tforme_Interpolation>(S)) {
    p.ajouter(9440, "Editer l'interpolation...");
    p.ajouter(777, "Différencier l'interpolation");
    p.ajouter(9022, "Animation de l'interpolation");
  }
  // 7.
  if (est<tforme_text>(S)) {
    p.ajouter(501, "Style");
    p.ajouter(10118, "Editer...");
    p.ajouter(744, "Eclater le texte");
    p.ajouter(9988, "En couleurs");
  }
  // 8.
  if (est<tforme_ligne>(S)) {
    if (static_cast<tforme_ligne*>(S)->rotation != 0) p.ajouter(849, "Sans Rotation");
    p.ajouter(764, "Editer...");
    p.ajouter(10172, "Corps...");
    p.ajouter(10190, "Extraire le glyphe");
  }
  // 9.
  if (est<tforme_groupe>(S)) {
    auto* g = static_cast<tforme_groupe*>(S);
    // The flag is shared with the header and the general tiles so that 10245 appears once. The
    // builder's header already adds it for a selected group, so this branch serves only a strip
    // where that has not happened.
    if (!p.cmd_10245) {
      p.cmd_10245 = true;
      p.ajouter(10245, "% Pixels", 795);
    }
    p.ajouter(1202, "Dégrouper");
    // g->plier holds the present state, so a folded group is offered "Déplier le groupe".
    if (services_perimetre()) p.ajouter(10211, g->plier ? "Déplier le groupe" : "Plier le groupe");
  }
  // 10.
  try {
    if (est<tforme_symetrie_horizontale>(S) || est<tforme_symetrie_verticale>(S)) p.ajouter(26, "Disymétriser");
  } catch (...) {
    Signaler_l_echec("Préparation du menu de l'élément");
  }
  try {
    // The dynamic_cast excludes tformedk together with all its derived classes, while est excludes
    // only the exact tforme_ligne. The null test on deforme must precede count().
    if (dynamic_cast<tformedk*>(S) == nullptr && !est<tforme_ligne>(S) && S->deforme != nullptr &&
        S->deforme->count() > 0) {
      // A single deformation that is a rotation gets its own wording. Two rotations give a count
      // of 2 and therefore "Supprimer les déformations"; the command is 714 either way.
      const bool une_rotation = S->deforme->count() == 1 && dynamic_cast<rotation*>(S->deforme->at(0)) != nullptr;
      p.ajouter(714, une_rotation ? "Annuler la rotation" : "Supprimer les déformations");
    }
  } catch (...) {
    Signaler_l_echec("Préparation du menu de l'élément");
  }
  // 11.
  if (est<Tforme_TBitMap>(S)) tuiles_de_l_image(p, static_cast<Tforme_TBitMap*>(S));
  // 12.
  if (est<tforme_bicubic>(S)) {
    p.ajouter(715, "Inverser remplissage");
    p.ajouter(728, "Surface Bèzier quatre couleurs");
    p.ajouter(9925, "Ajouter des guides");
  }
  // 13.
  if (d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0)) {
    p.ajouter(9972, "Exploser la cotation");
    p.ajouter(780, "Supprimer la cotation");
  }
  // 14.
  if (S->rec_rayon.activer) p.ajouter(834, "Supprimer les rayons");
  // These flags are independent, so an element with rays and light gets both removal tiles, 834
  // and 747.
  if (S->rec_mirroir.activer) p.ajouter(746, "Supprimer le mirroir");
  if (S->rec_lumiere.activer) p.ajouter(747, "Supprimer la lumière");
  if (S->rec_gradian.activer) p.ajouter(748, "Supprimer le gradian");
  // 15.
  if (est<tformedk_evolution_lune>(S)) p.ajouter(833, "Editer la lune...");
  if (est<Tformedk_cadre_marin>(S)) p.ajouter(871, "Editer le cadre de la marine...");
  if (est<tformedk_nucleaire>(S)) p.ajouter(796, "Hélice");
  // 16.
  if (est<tformedk_blackholl>(S)) {
    // The flag describes the present look and the tile offers the opposite one: cleared gives 822,
    // set gives 823.
    if (!static_cast<tformedk_blackholl*>(S)->bool_d_une_couleur_particuliere)
      p.ajouter(822, "Trou noir en couleur");
    else
      p.ajouter(823, "Trou noir en noir et blanc");
  } else if (est<tforme_ligne>(S)) {
    p.ajouter(851, "Typographie en couleur");
  }
  // 17.
  if (!S->texture.empty()) p.ajouter(875, "Supprimer la texture");
}
