// The builder of the command tiles, `Preparer_le_menu_popup`. Its sections
// run in a fixed order and each appends to the strip (a few insert at the
// front, so a later front tile precedes an earlier one):
//   A. header: lower tool-bar buttons, pixels, dual screen, middle, renderer switches
//   B. the current tool's tiles
//   C. the selection as a whole, then one element (menu_contextuel_element.cpp),
//      then two elements and the general selection tiles
//   D. the ruler
//   E. lower tool bar and attributes
//   F. general tiles
//   G. short strips
//   H. export tiles
//   I. navigation

#include <cstdio>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/supports.h"
#include "framework/wbase.h"      // TWinbase::Erreur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformations.h"
#include "model/selection_list.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/tool_defaults.h"
#include "model/wformes2.h"
#include "platform/base/messages.h"  // SM_CMONITORS
#include "platform/vcl/sysutils.h"  // FileExists
#include "platform/win/win.h"
#include "framework/wmain_services.h"   // barre_d_outils_principale
#include "foundation/wmain_state.h"  // interface_sombre
#include "view/disque_window.h"
#include "view/menu_contextuel.h"
#include "view/outil_dessin.h"
#include "view/outil_rectangle.h"
#include "view/outils.h"

// Starts at the image used while the selection is shown, and is rewritten each time a build
// reaches the export tiles.
std::int32_t image_du_bouton_afficher_la_selection = 36;

// Appends a tile at the end of the strip. The constructor takes the image before the text, while
// this method takes it last, so the arguments are reordered here; swapping alt and image in a call
// would still compile, as both are integers.
TCom_identifiant_libelle* TPreparation::ajouter(std::int32_t id, const char* texte, std::int32_t alt,
                                                std::int32_t image) {
  return strip->Add(new TCom_identifiant_libelle(id, image, texte, alt));
}

// Same reordering as in ajouter, but the tile goes in at index. Successive insertions at the front
// come out reversed: inserting 9443 and then 10112 gives 10112, 9443.
TCom_identifiant_libelle* TPreparation::devant(std::int32_t id, const char* texte, std::int32_t alt,
                                               std::int32_t image, std::int32_t index) {
  return strip->Insert(index, new TCom_identifiant_libelle(id, image, texte, alt));
}

// The first caller in a build decides the label; later calls are dropped even if their text
// differs. The flag lives in the TPreparation, so it starts afresh with each build.
void TPreparation::une_fois_10184(const char* texte) {
  if (cmd_10184) return;
  cmd_10184 = true;
  ajouter(10184, texte);
}

namespace {

// Exact-class test, false for null. The unnamed namespace keeps this copy local to its source
// file, so it does not clash with the identical template used for the element tiles.
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// Without a window the call does nothing, so the sections can use it without testing Disque_window
// themselves.
void montrer_en_bas(std::int32_t id) {
  if (Disque_window != nullptr) Disque_window->afficher_ce_bouton_bas(id, true);
}

// A missing service counts as "dialogue closed", which selects the "Editer" labels.
bool dialogue_ouvert(std::int32_t commande) {
  return services_du_menu_popup.dialogue_ouvert != nullptr && services_du_menu_popup.dialogue_ouvert(commande);
}

// Takes any element: dynamic_cast yields null for a null pointer or for something that is not a
// path, and both then count as 0 nodes. Classes derived from Tforme_dessin are counted too, so
// callers that want the exact class add est.
std::int32_t noeuds(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && d->Get_elements() != nullptr ? d->Get_elements()->count() : 0;
}

// Accepts derived path classes as well; one non-zero end is enough.
bool avec_cotation(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0);
}

// b may be null after the cast, but it is read only once est has confirmed the exact class. The
// disk lookup comes last, so it is made only for a bitmap that has a file name.
bool fichier_image_existe(TForme* f) {
  auto* b = dynamic_cast<Tforme_TBitMap*>(f);
  return est<Tforme_TBitMap>(f) && !b->nom_de_l_image.empty() && FileExists(b->nom_de_l_image);
}

// An own-renderer switch tile, coloured when the switch is on.
void tuile_rouge(TPreparation& p, std::int32_t id, const char* texte, bool allume, COLORREF couleur) {
  auto* t = new TCom_identifiant_libelle_rouge(id, 0, texte, 0);
  if (allume) t->ma_couleur = couleur;
  p.strip->Add(t);
}

// ---- A. header (the first pop-up bar exists)
void entete(TPreparation& p, TForme* L) {
  if (L != nullptr && !est<Tforme_TBitMap>(L)) {
    p.ajouter(10245, "% Pixels", 795);
    // Tells the group tiles and the general tiles that 10245 is already on the strip.
    p.cmd_10245 = true;
  }
  // SM_CMONITORS counts the display monitors of the desktop, so a single-screen machine gets
  // neither tile.
  if (GetSystemMetrics(SM_CMONITORS) > 1) {
    p.ajouter(290, " Dual ");
    if (services_du_menu_popup.second_ecran_existe != nullptr && services_du_menu_popup.second_ecran_existe())
      p.ajouter(10215, "Intervertir");
  }
  if (L != nullptr) p.ajouter(10217, "Millieu", 10237);
  // The renderer is tested together with the window because the document read next belongs to that
  // window. A COLORREF is laid out as 0x00BBGGRR, so 0xFFFF00 lights the two size switches in cyan
  // and 0x00FF00 the two filters in green.
  if (TDisque_window_base::rendu_choisi() == TRendu::propre && Disque_window != nullptr) {
    const Tdocument_de_la_fenetre& d = Disque_window->document;
    tuile_rouge(p, 10586, "Quadruple", d.quadruple_taille, 0xFFFF00);
    // Soften and Blur are offered only while the quadruple size is off; Double stays available in
    // both cases.
    if (!d.quadruple_taille) {
      tuile_rouge(p, 10584, "Soften", d.adoucir, 0x00FF00);
      tuile_rouge(p, 10585, "Blur", d.flou_plus, 0x00FF00);
    }
    tuile_rouge(p, 10597, "Double", d.double_taille, 0xFFFF00);
  }
}

// ---- B. the current tool
void outil_courant(TPreparation& p, Ttool_drawing* outils, const std::string& texture) {
  TOutils* a = outils->actif;
  if (a == nullptr) return;
  const Rec_Record& r = ppr;
  // The image tells whether a texture is chosen: 9785 when the name is empty, 9719 otherwise.
  const std::int32_t image_texture = texture.empty() ? 9785 : 9719;
  if (typeid(*a) == typeid(Toutil_rectangle)) {
    p.ajouter(10179, "Dessiner un rectangle", 0, r.Rec_rectangle.rect ? 9788 : 9787);
    p.ajouter(10180, "Dessiner un losange");
    p.ajouter(10181, "Dessiner une boîte pointue", 0, r.Rec_rectangle.boite_pointue ? 9788 : 9787);
  } else if (typeid(*a) == typeid(Toutil_ligne)) {
    p.ajouter(702, "Paramètre du tracé de ligne...");
    const bool radial = r.Rec_Ligne_Symbole.bool_ligne_et_gradian != 0;
    const bool lineaire = r.Rec_Ligne_Symbole.bool_ligne_et_lineaire != 0;
    // With no gradient active a single tile opens the choice. As soon as one is active both kinds
    // are listed and the active one carries image 9789: radial on and linear off gives images 9789
    // and 0.
    if (!radial && !lineaire) {
      p.ajouter(9067, "Gradians");
    } else {
      p.ajouter(9068, "Radial", 0, radial ? 9789 : 0);
      p.ajouter(9069, "Linéaire", 0, lineaire ? 9789 : 0);
    }
  } else if (typeid(*a) == typeid(Toutil_rectarond)) {
    p.ajouter(705, "Paramètre du tracé du rectangle à coins arrondis...");
    p.ajouter(9070, "Texture", 0, image_texture);
  } else if (typeid(*a) == typeid(Toutil_ovale)) {
    p.ajouter(703, "Paramètre du cercle...");
    p.ajouter(9070, "Texture", 0, image_texture);
    // Each of these options is offered only while it is off.
    if (!r.Rec_Cercle.option_cercle_arbo) p.ajouter(10262, " Arborescence ");
    if (!r.Rec_Cercle.demi_sphere) p.ajouter(10263, " Effet de Phong ");
    if (!r.Rec_Cercle.option_lune) p.ajouter(10261, " Lune ");
  } else if (typeid(*a) == typeid(toutil_etoile)) {
    p.ajouter(706, "Paramètre du Polygone...");
  }
}

// ---- C1. every selected element
void selection_entiere(TPreparation& p, TCalque* c, std::int32_t n) {
  if (n >= 2) {
    p.ajouter(10214, "Relier");
    p.ajouter(10594, "Distribuer ces éléments dans un seul tracé");
  }
  // Starts true only for a selection of two or more, and the first path or text that is not closed
  // clears it for good. Elements of other classes leave it unchanged.
  bool tous_fermes = n >= 2;
  bool droites = false, relief = false, lumiere = false, ombre = false, fermer = false, ouvrir = false;
  for (std::int32_t k = 0; k < n; ++k) {
    TForme* E = c->formindex(k);
    // A null entry is skipped, so the rest of the body can use E freely.
    if (E == nullptr) continue;
    auto* d = est<Tforme_dessin>(E) ? static_cast<Tforme_dessin*>(E) : nullptr;
    if (d != nullptr && d->is_que_des_beziers()) p.ajouter(10617, "Tangente");
    if (d != nullptr || est<tforme_text>(E)) {
      p.ajouter(10631, "Mouchetage");
      if (!p.trait) {
        p.trait = true;
        p.ajouter(10600, "Trait");
      }
      p.une_fois_10184("Néon");
      if (tous_fermes && !E->is_fermer()) tous_fermes = false;
      if (!droites && !est<tforme_Interpolation>(E)) {
        droites = true;
        p.ajouter(9514, "Ajouter des droites à la base");
      }
      if (!relief && E->rec_relief.activer) {
        relief = true;
        // Command 507 opens or closes the dialogue, so its label follows the dialogue's present
        // state; 509 and 508 below work the same way.
        p.ajouter(507, dialogue_ouvert(507) ? "Fermer les Perpectives" : "Editer la Perspective \"Cavalière\"...");
        p.ajouter(717, "Supprimer le relief");
      }
      if (!lumiere && E->rec_lumiere.activer) {
        lumiere = true;
        p.ajouter(509, dialogue_ouvert(509) ? "Fermer le Dialogue lumière" : "Editer la lumière");
        p.ajouter(747, "Supprimer l'effet de représentation de la lumière");
      }
      if (!ombre && E->rec_ombre.activer) {
        ombre = true;
        // Both branches add the same two commands and differ in the wording of 508 and in the
        // order: editing comes first while the dialogue is closed, removal comes first while it is
        // open.
        if (!dialogue_ouvert(508)) {
          p.ajouter(508, "Editer l'ombre");
          p.ajouter(716, "Supprimer l'ombre");
        } else {
          p.ajouter(716, "Supprimer l'ombre");
          p.ajouter(508, "Fermer le dialogue de \"Shadow\"");
        }
      }
    }
    if (d != nullptr) {
      if (!p.ortf && (d->is_une_ellipse() || d->is_avec_des_ovales())) {
        p.ortf = true;
        p.ajouter(10259, " ORTF");
      }
      // Has no flag of its own: each path whose two thicknesses differ adds one.
      if (d->epaisseur != d->epaisseur_went) p.ajouter(10240, "Délimiter le tracé");
      if (!fermer && d->fermable()) {
        fermer = true;
        p.ajouter(710, "Fermer");
      }
      if (!ouvrir && d->ouvrable()) {
        ouvrir = true;
        p.ajouter(711, "Ouvrir");
      }
    }
  }
  if (n >= 2 && tous_fermes) {
    p.ajouter(730, "Assembler");
    // Keeps selection_generale from adding "Assembler" a second time.
    p.cmd_730 = true;
  }
}

// ---- C2 to C4: four or more, three, two selected
void deux_trois_quatre(TPreparation& p, TCalque* c, std::int32_t n) {
  if (n >= 4) {
    try {
      bool tous = true;
      for (std::int32_t k = 0; k < n && tous; ++k) {
        TForme* E = c->formindex(k);
        if (est<Tforme_dessin>(E) && noeuds(E) != 1) tous = false;
      }
      if (tous) p.ajouter(10115, "Joindre un polygone avec ces points");
    } catch (...) {
      Signaler_l_echec("Préparation du menu de la sélection");
    }
  } else if (n == 3) {
    try {
      bool tous = true;
      for (std::int32_t k = 0; k < 3; ++k) {
        TForme* E = c->formindex(k);
        // est is false for null, so a missing element clears tous instead of being dereferenced.
        // The three tiles need three paths of exactly one node each, that is, three points.
        if (!est<Tforme_dessin>(E) || noeuds(E) != 1) tous = false;
      }
      if (tous) {
        p.ajouter(10114, "Trouver le millieu de ces trois points");
        p.ajouter(9957, "Dessiner un cercle avec trois points");
        p.ajouter(819, "3 Points");
      }
    } catch (...) {
      Signaler_l_echec("Préparation du menu de la sélection");
    }
  } else if (n == 2) {
    try {
      TForme* a = c->formindex(0);
      TForme* b = c->formindex(1);
      // The class test runs first and makes the cast valid, so une_ligne() is never called on a
      // null or foreign element.
      auto segment = [](TForme* f) { return est<Tforme_dessin>(f) && static_cast<Tforme_dessin*>(f)->une_ligne(); };
      if (segment(a) && segment(b)) {
        p.ajouter(616, "Escalier en Colimaçon");
        p.ajouter(819, "2 Points");
      }
      // One existing image file among the two elements is enough, and the tile is added once even
      // if both have one.
      if (fichier_image_existe(a) || fichier_image_existe(b)) p.ajouter(9418, "Localiser");
      if ((est<Tforme_dessin>(a) && avec_cotation(a)) || (est<Tforme_dessin>(b) && avec_cotation(b)))
        p.ajouter(9972, "Exploser la cotation");
    } catch (...) {
      Signaler_l_echec("Préparation du menu de la sélection");
    }
  }
}

// The bitmap shape A and the shape B clip together: the two front tiles.
bool clipper(TPreparation& p, TForme* A, TForme* B) {
  if (!est<Tforme_TBitMap>(A)) return false;
  if (est<Tforme_dessin>(B)) {
    p.devant(9443, "Détourage");
    p.devant(10112, "Clipper rapidement");
  } else if (est<tforme_text>(B)) {
    p.devant(9443, "Détourage");
    p.devant(10112, "Clipper rapidement Texte");
  } else if (est<tforme_ligne>(B)) {
    p.devant(10112, "Clipper rapidement  True");
  } else if (est<TForme_bloc_de_true_type>(B)) {
    p.devant(10112, "Clipper rapidement  Bloc");
  }
  return true;
}

// ---- C6. two selected
void deux_elements(TPreparation& p, tcol_plan* dessin, TCalque* c) {
  TForme* i1 = nullptr;
  TForme* i2 = nullptr;
  // i1 and i2 only receive the pair; what matters here is the returned answer.
  if (Check_Menu_projection_In_between(dessin, i1, i2)) p.ajouter(618, "Interpolation");
  // A is the last selected element and B the first. Most tests below accept the pair in either
  // order, so the order of clicking seldom matters.
  TForme* A = c->last_selection();
  TForme* B = c->first_selection();
  if (A == nullptr || B == nullptr) return;
  auto* da = est<Tforme_dessin>(A) ? static_cast<Tforme_dessin*>(A) : nullptr;
  auto* db = est<Tforme_dessin>(B) ? static_cast<Tforme_dessin*>(B) : nullptr;
  if (est<Tforme_TBitMap>(A) && est<Tforme_TBitMap>(B)) {
    p.ajouter(9072, "Inscruster deux images");
    p.ajouter(9030, "Combiner deux images");
    p.ajouter(9649, "Ajuster avec la même taille");
  }
  if (da && db) p.ajouter(10222, "Couper ces deux segments");
  // Needs one path and one text, whichever was selected first.
  if (A != B && ((da && est<tforme_text>(B)) || (db && est<tforme_text>(A)))) p.ajouter(9019, "Suivre la courbe");
  if (A != B && da && db) {
    p.ajouter(9935, "Joindre deux chemins");
    if (da->is_que_des_lignes() && db->is_que_des_lignes()) p.ajouter(60, "Relier deux chemins");
    if (da->is_un_cercle() && db->is_un_cercle()) {
      p.ajouter(855, "Relier deux cercles");
      p.ajouter(59, "Relier deux diamètres");
    }
  }
  auto dessin_ou_texte = [](TForme* f) { return est<Tforme_dessin>(f) || est<tforme_text>(f); };
  if ((est<Tforme_TBitMap>(A) && dessin_ou_texte(B)) || (est<Tforme_TBitMap>(B) && dessin_ou_texte(A))) {
    p.ajouter(873, "Masquer la sélection");
    p.ajouter(9422, "Masquer");
    p.ajouter(9421, "En dehors du masque");
  }
  if (est<tforme_groupe>(A) && est<tforme_groupe>(B)) {
    auto* ga = static_cast<tforme_groupe*>(A);
    auto* gb = static_cast<tforme_groupe*>(B);
    // Groups are matched member by member count: 3 and 3 offer the tile, 3 and 4 do not. A pair of
    // groups never reaches the Phong test below, even when the counts differ.
    if (ga->groupe && gb->groupe && ga->groupe->count() == gb->groupe->count())
      p.ajouter(878, "Interpolation des groupes");
  } else if (A->Is_a_digit_kind_forme() && B->Is_a_digit_kind_forme()) {
    p.ajouter(10212, "Interpolation de Phong");
  }
}

// ---- C7 and C8. the general selection tiles
void selection_generale(TPreparation& p, TCalque* c, std::int32_t n) {
  // Skipped when selection_entiere has already placed tile 730. The point count must lie between 1
  // and 9999 inclusive, so 0 and 10000 are both refused.
  if (n >= 2 && !p.cmd_730 && c->que_des_bloc_dessin(tqd_fermer)) {
    const std::int32_t points = c->Count_nombre_point_func_assembler();
    if (points >= 1 && points <= 9999) {
      p.ajouter(730, "Assembler");
      p.cmd_730 = true;
    }
  }
  if (n < 1) return;
  for (std::int32_t k = 0; k < n; ++k) {
    TForme* E = c->formindex(k);
    // One styled element is enough, and the break keeps the tile single however many there are.
    // The dynamic_cast leaves out tformedk and everything derived from it.
    if (E != nullptr && E->rec_motif_plume.activer && dynamic_cast<tformedk*>(E) == nullptr) {
      p.ajouter(884, "Supprimer le style de ligne");
      break;
    }
  }
  TForme* A = c->last_selection();
  TForme* B = c->first_selection();
  if (A == nullptr) return;
  if (est<tformedk_demisphere>(A)) p.ajouter(832, "Editer le Phong...");
  if (est<Tforme_dessin>(A) && A->is_fermer()) p.ajouter(745, "Interpoline");
  if (est<Tforme_indice>(A)) {
    p.ajouter(1202, "Dissocier l'indice");
    p.ajouter(9419, " Nomenclature ");
  }
  // Only the last selected element is examined: if it is a group the tile is missing, even when
  // the others are not. With three elements the text is "Grouper 3 éléments"; the temporary string
  // lives until the call returns.
  if (!est<tforme_groupe>(A)) p.ajouter(1200, ("Grouper " + std::to_string(n) + " éléments").c_str());
  if (B == nullptr) return;
  // The second call runs only if A is not a bitmap, so the clip tiles are inserted for one
  // arrangement at most.
  if (!clipper(p, A, B)) clipper(p, B, A);
  // Unlike the clip tiles, these depend on the order of selection: the bitmap must be the last
  // selected element.
  if (est<Tforme_TBitMap>(A) && est<tforme_text>(B)) {
    p.ajouter(9486, "Incruster");
    p.ajouter(9550, "Flouter la sélection avec une forme textuelle");
  } else if (est<Tforme_TBitMap>(A) && est<Tforme_dessin>(B)) {
    p.ajouter(9486, "Incruster");
    p.ajouter(9550, "Flouter la sélection avec une forme quelconque");
  }
}

// ---- E. lower tool bar and attributes
void barre_du_bas(TPreparation& p, TCalque* c, std::int32_t n) {
  if (c->count() > 0) {
    montrer_en_bas(10231);
    // Can become true only with exactly one selected element, so an empty or multiple selection
    // always reaches the 10230 call.
    bool dernier = false;
    if (n == 1) {
      TForme* S = c->last_selection();
      dernier = S != nullptr && c->IndexOf(S) == c->pred_count();
    }
    if (!dernier) montrer_en_bas(10230);
  }
  if (n < 1) return;
  // A failure in this section is reported and the build goes on; only the general tiles turn one
  // into the end of the build.
  try {
    TForme* S = c->last_selection();
    if (S == nullptr) return;
    if (Disque_window != nullptr) {
      if (est<tforme_text>(S) || est<tforme_ligne>(S) || est<tforme_little_texte>(S) || est<Tforme_TBitMap>(S) ||
          (est<Tforme_dessin>(S) && avec_cotation(S)))
        montrer_en_bas(10118);
      if (est<Tforme_dessin>(S)) {
        montrer_en_bas(505);
        montrer_en_bas(10228);
      }
      montrer_en_bas(10229);
    }
    // Any one attribute is enough, and the single tile stands for them all. It is added even
    // without a window, as the Disque_window test covers only the buttons above.
    if (S->rec_motif_plume.activer || S->rec_point_de_fuite.activer || S->rec_outline.activer ||
        S->rec_rayon.activer || S->rec_gradian.activer || S->rec_mirroir.activer || S->rec_lumiere.activer ||
        avec_cotation(S) || S->rec_relief.activer || S->rec_ombre.activer || S->rec_hachure.activer_uno ||
        S->rec_hachure.activer_dos)
      p.ajouter(9026, "Désactiver les attributs");
  } catch (...) {
    Signaler_l_echec("Préparation de la barre du bas");
  }
}

// The text that F reports on the main frame and that ends the build.
struct Tfin_de_preparation {};
// Never returns normally. Called from a catch handler, it leaves tuiles_generales by the
// exception, which the builder catches, so the short strips and the export tiles are skipped.
void signaler(const char* texte) {
  TWinbase::Erreur(texte);
  throw Tfin_de_preparation{};
}

// ---- F. general tiles
void tuiles_generales(TPreparation& p, TCalque* c, std::int32_t n) {
  try {
    if (n >= 2) {
      p.ajouter(9465, "Variation");
      // 10245 may already be there from the header, which adds it when the last selected element
      // is not a bitmap; this covers a selection ending on a bitmap.
      if (!p.cmd_10245) {
        p.cmd_10245 = true;
        p.ajouter(10245, "Pixelisation % ", 795);
      }
      p.ajouter(9904, "Copier l'image ");
      if (Est_ce_que_des_fichiers_images_sont_a_revoir()) p.ajouter(10176, "Revoir");
      p.une_fois_10184("Laser");
    }
  } catch (const Tfin_de_preparation&) {
    throw;
  } catch (...) {
    signaler("N°25 erreur dans l'unité préparer");
  }
  // The layer holds a single element and it is not selected. This cannot coincide with the n >= 2
  // case above.
  if (c->count() == 1 && n == 0) {
    try {
      if (est<Tforme_TBitMap>(c->forme(0))) p.ajouter(9065, "Sélectionner une image");
      p.ajouter(118, "Drumvel...");
      // Read by tuiles_courtes so that 118 is not added twice; aujourd_hui does the same for
      // 10121.
      p.drumvel = true;
      p.ajouter(44, "Créer une planche contact...");
      p.ajouter(9904, "Copier l'image ");
      if (Est_ce_que_des_fichiers_images_sont_a_revoir()) p.ajouter(10176, "Visualisation");
      p.devant(10121, "Aujourd'hui");
      p.aujourd_hui = true;
    } catch (...) {
      signaler("N°24 erreur dans l'unité préparer");
    }
  }
}

// ---- G. short strips
void tuiles_courtes(TPreparation& p, tcol_plan* dessin, TCalque* c) {
  // The length is taken before anything is added here, so this function's own tiles do not shift
  // the thresholds. A strip of 4 gets the full set of starting tiles, one of 9 gets 137 and
  // possibly 10121 before the closing tiles, and one of 20 gets only the closing tiles.
  const std::int32_t avant = p.strip->count();
  const bool plusieurs_calques = dessin->list_calque != nullptr && dessin->list_calque->Count() > 1;
  if (avant <= 5) {
    // Adds the home tile last when the block is left, by the return or by an exception. The inner
    // catch is required: destructors are noexcept by default, so an exception escaping from one
    // would end the program through std::terminate.
    struct Tfinally {
      TPreparation& p;
      ~Tfinally() {
        try {
          p.ajouter(10316, "Acceuil");
        } catch (...) {
          Signaler_l_echec("Ajout de la tuile d'accueil");
        }
      }
    } acceuil{p};
    p.ajouter(9532, "Ouvrir un fichier...");
    if (Existe_t_il_un_support_amovible())
      p.ajouter(10174, ("USB #" + std::to_string(How_many_combien_de_cle_usb_sont_connecter())).c_str());
    p.ajouter(44, "Créer une planche contact");
    if (!p.drumvel) p.ajouter(118, "Drumvel");
    if (Est_ce_que_des_fichiers_images_sont_a_revoir()) p.ajouter(10176, "Revoir");
    if (c->count() == 0) p.ajouter(9185, "Ouvrir un fichier DxF...");
    if (plusieurs_calques) p.ajouter(9186, "Obtenir un seul calque");
    p.ajouter(9407, "Insérer une texture");
    p.ajouter(997, "Aide...");
    p.ajouter(999, "À Propos...");
    p.ajouter(9539, "Interface");
    p.ajouter(9904, "Copier l'image ");
    if (!p.aujourd_hui) p.devant(10121, "Aujourd'hui...");
    // Offered only if something remains to be selected: a layer of 5 with 5 selected, or an empty
    // layer, does not get it.
    if (c->count() > 0 && c->count_sel() != c->count()) p.ajouter(220, "Tout sélectionner ");
    return;
  }
  if (avant <= 13) {
    // On a medium strip this tile goes at the end, whereas the short strip above puts it in front.
    if (!p.aujourd_hui) p.ajouter(10121, "Aujourd'hui...");
    p.ajouter(137, "Svg");
  }
  if (plusieurs_calques) p.ajouter(9186, "Obtenir un seul calque");
  p.ajouter(10316, "Acceuil");
}

// ---- H. export tiles
void tuiles_d_export(TPreparation& p, tcol_plan* dessin) {
  // Counts the whole drawing, not just the active layer. 10256 is inserted second and so stands
  // before 10257.
  if (dessin->count_tout() > 0) {
    p.devant(10257, "Webp", 10258);
    p.devant(10256, "", 10218, interface_sombre ? 10070 : 10069);
  }
  // Without a window the selection counts as shown. The global is set first and then handed to
  // button 205, so the two stay in step.
  const bool montree = Disque_window == nullptr || Disque_window->show_la_selection;
  image_du_bouton_afficher_la_selection = montree ? 36 : 35;
  Changer_l_image_du_bouton_de_la_barre_basse(205, image_du_bouton_afficher_la_selection);
}

// ---- I. navigation
void navigation(TPreparation& p, TCalque* c) {
  const std::int32_t total = c->count();
  const std::int32_t n = c->count_sel();
  // Navigation needs somewhere to go: two elements or more, or a single one that is not selected
  // yet. With total = 1 and n = 1 nothing is added.
  if (!(total > 1 || (total == 1 && n != 1))) return;
  TForme* S = n >= 1 ? c->last_selection() : nullptr;
  // S is null without a selection, hence the test before IndexOf. With one element selected the
  // condition means index 0; with three it means that the last selected one has index 2.
  if (total > 1 && S != nullptr && c->IndexOf(S) == n - 1) {
    p.devant(9066, "< Pred", 9189);
    return;
  }
  p.devant(9066, "Next >", 9189);
  // "Next >" has just gone in at the front, so index 1 places this tile right behind it. The two
  // tiles carry each other's command as their alternate.
  if (total > 2) p.devant(9189, "< Pred", 9066, 0, 1);
}

// The lower bar's buttons were shown or hidden above: both bars repaint.
void invalider_les_barres_d_outils() {
  // The null test matters: InvalidateRect with a null window handle invalidates all windows on the
  // screen. FALSE leaves the background unerased.
  for (HWND barre : {barre_d_outils_principale, barre_d_outils_basse})
    if (barre != nullptr) InvalidateRect(barre, nullptr, FALSE);
}

}  // namespace

// Fills the strip section by section, sharing one TPreparation whose flags prevent repeated tiles.
// A null strip, first bar, drawing or active layer ends it early without navigation. An exception
// that no section handles itself goes on to the caller, except Tfin_de_preparation.
void Preparer_le_menu_popup(bool ForMenu, TCol_Menu_cmd* strip, tcol_plan* dessin, Ttool_drawing* outils,
                            bool with_tools, const std::string& texture) {
  if (strip == nullptr) return;
  TPreparation p;
  p.strip = strip;
  p.ForMenu = ForMenu;
  // Declared outside the try block because navigation still needs it after the catch.
  TCalque* calque = nullptr;
  try {
    // Repaints both bars on every way out of the try block, early returns and exceptions included.
    // It therefore runs before navigation, not at the end of the function.
    struct Tfinally {
      ~Tfinally() { invalider_les_barres_d_outils(); }
    } fin;
    // A.
    if (services_du_menu_popup.decalage_de_la_premiere_barre == nullptr) return;
    *services_du_menu_popup.decalage_de_la_premiere_barre = 0;
    centre_de_controle_pret = 0;
    for (std::int32_t id : {505, 10118, 10228, 10229, 10230, 10231}) montrer_en_bas(id);
    calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
    if (calque == nullptr) return;
    // Counted once and passed to the sections, which index the selection from 0 to n - 1; the
    // selection must not change during the build.
    std::int32_t n = calque->count_sel();
    TForme* L = n >= 1 ? calque->last_selection() : nullptr;
    entete(p, L);
    // B.
    if (with_tools && outils != nullptr) {
      try {
        outil_courant(p, outils, texture);
      } catch (...) {
        Signaler_l_echec("Préparation du menu de l'outil");
      }
    }
    // C.
    bool vers_d = false;
    if (dessin == nullptr) return;
    if (calque == nullptr) vers_d = true;
    if (!vers_d) {
      if (n >= 1) {
        // If this section throws, cmd_730 may still be unset, and selection_generale then makes
        // its own test for "Assembler".
        try {
          selection_entiere(p, calque, n);
        } catch (...) {
          Signaler_l_echec("Préparation du menu de la sélection");
        }
      }
      deux_trois_quatre(p, calque, n);
      TForme* S = n >= 1 ? calque->last_selection() : nullptr;
      // Both element blocks are reserved for a single selection; larger ones get their tiles from
      // deux_trois_quatre, deux_elements and selection_generale.
      if (n == 1 && calque->count() > 0) Tuiles_d_un_element_bloc_1(p, calque, S, n);
      if (n >= 1) p.ajouter(10220, "Carré");
      if (n == 1 && S != nullptr) Tuiles_d_un_element_bloc_2(p, calque, S, n);
      if (n == 2) deux_elements(p, dessin, calque);
      selection_generale(p, calque, n);
    }
    // D.
    if (outils != nullptr && outils->bool_show_poignet) p.ajouter(78, "Ajouter la règlette");
    // E.
    barre_du_bas(p, calque, n);
    // F.
    tuiles_generales(p, calque, n);
    // G.
    tuiles_courtes(p, dessin, calque);
    // H.
    tuiles_d_export(p, dessin);
  } catch (const Tfin_de_preparation&) {
    // Reported by the section that failed; the build ends here.
  }
  // I.
  if (calque != nullptr) navigation(p, calque);
  // Called once the strip is complete, navigation included. The early returns above do not reach
  // it.
  if (services_du_menu_popup.redessiner_les_barres != nullptr) services_du_menu_popup.redessiner_les_barres();
}
