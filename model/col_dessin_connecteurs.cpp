// Flow-chart connectors beside the selected element (lines, double lines,
// arrows, points, separators and parallel branches), the arrow made from a
// path's dimension record, and the swallow-tail marks on the nodes of a
// path.

#include <algorithm>  // max, min
#include <vector>
#include <numbers>  // std::numbers::pi

#include "model/de_compossant.h"  // termine_insert_element_organigramme
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "framework/message_box.h"        // MessageBox
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"  // IDYES
#include "platform/win/win.h"      // MB_

// Builds connectors, component symbols and node marks as new path shapes and puts them in the
// collection. The settings declared here choose the kind, the number of branches and the symbol
// unit; Dessinez_un_composant measures an element and sorts the kind into simple lines, parallel
// branches or, through dessiner_un_symbole, symbols. Lengths pass through long_deja: a zero is
// replaced by a size taken from the element and kept for the next call, while the symbol route
// overwrites it with unite_des_composants. The node marks use none of these settings and start
// from the last selected path.
Type_Organigramme_Separateur organigramme_a_dessiner = TOS_ligne_simple;
std::int32_t nombre_de_branches = 1;
std::int32_t unite_des_composants = -1;

namespace {

using commandes::arrondi;
using commandes::est;
using commandes::point_du_noeud;

constexpr std::int32_t kAjouterLesBoutons = 8315;  // "Voulez-vous ajouter les boutons ?"

// The node is relative to (x, y): trait(300, 200, 0, 100) ends at (300, 300). calcul is left to
// the caller, who can still change pen, arrow or origin, and who must hand the path on because
// nothing else holds it.
Tforme_dessin* trait(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  auto* p = new Tforme_dessin(x, y);
  p->elements->add_ligne(dx, dy);
  return p;
}

}  // namespace

void Tcol_dessin::affecter_attribut_cotation_flecher(Tforme_dessin* p, std::int32_t taille) {
  if (p == nullptr) return;
  // The default size further down reads la_largeur and la_hauteur, so the path is recalculated
  // first; trait has not done it.
  p->calcul();
  T_forme_cotation& c = p->cotation;
  c.debut = 0;
  c.fin = 1;
  c.bool_check_inverse = 0;
  c.bool_check_ferme = -1;
  c.bool_check_colore = -1;
  c.bool_check_multiligne = c.bool_check_incurver = c.bool_check_Taquet = c.bool_check_cote = 0;
  // A taille of 0 asks for a quarter of the longer side, with a floor: a path 4000 long gives 1000
  // unless the converted 80 is larger.
  c.cota_taille =
      taille != 0 ? taille : std::max(_10mm_to_log_pouce(80), std::max(p->la_largeur(), p->la_hauteur()) / 4);
  c.cota_angle = 18;
  c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 0;
  c.cota_cote_position = 100;
}

void Tcol_dessin::Dessinez_un_composant(HWND fenetre, type_alignement direction) {
  if (count_sel() != 1) return;
  TForme* e = formindex(0);
  if (e == nullptr) return;
  const Type_Organigramme_Separateur genre = organigramme_a_dessiner;
  // The element's own extent: a path's frame is widened by its pen, which
  // would give a straight wire a height of its pen width and symbols that
  // size.
  TRect r = e->rect;
  if (const auto* d = dynamic_cast<const Tforme_dessin*>(e)) {
    const std::int32_t marge = std::max(d->epaisseur, d->epaisseur_went);
    // A frame too small to lose the margin on both sides is kept whole, so the rectangle never
    // turns inside out.
    if (r.right - r.left > 2 * marge && r.bottom - r.top >= 2 * marge) {
      r.left += marge;
      r.right -= marge;
      r.top += marge;
      r.bottom -= marge;
      // As a path without a pen keeps it: never flat.
      if (r.right == r.left) ++r.right;
      // With a margin of 10, a horizontal wire framed 0..200 by 0..20 shrinks to 10..190 by
      // 10..10, and the bottom then becomes 11.
      if (r.bottom == r.top) ++r.bottom;
    }
  }
  const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const std::int32_t largeur = r.right - r.left, hauteur = r.bottom - r.top;
  // A reference, not a copy: filling u below changes long_deja, and later connectors keep that
  // length.
  std::int32_t& u = long_deja;
  auto finir = [&](Tforme_dessin* p) { termine_insert_element_organigramme(fenetre, this, p); };

  // The range tests here and below rest on the order of the enumerators; moving one can send a
  // kind to another branch.
  if (genre >= TOS_ligne_simple && genre <= TOS_ligne_separateur) {
    Tforme_dessin* p = nullptr;
    if (u == 0) u = std::max(hauteur / 2, largeur / 2);
    switch (direction) {
      case add_haut: p = trait(cx, r.top, 0, -u); break;
      case add_bas: p = trait(cx, r.bottom, 0, u); break;
      case add_droite: p = trait(r.right, cy, u, 0); break;
      case add_gauche: p = trait(r.left, cy, -u, 0); break;
      // No path exists yet, so nothing leaks, but long_deja may already have been filled.
      default: return;
    }
    // Only the downward separator gets a crossbar, centred halfway along the line: with u = 100,
    // cx = 300 and bottom = 200 it runs from (250, 250) to (350, 250). It is inserted before the
    // line itself.
    if (genre == TOS_ligne_separateur && direction == add_bas) {
      Tforme_dessin* barre = trait(cx - u / 2, r.bottom + u / 2, u, 0);
      barre->calcul();
      insert(barre);
    }
    if (genre == TOS_ligne_double) {
      p->epaisseur = _10mm_to_log_pouce(32);
      p->style_line = 6;
    } else if (genre == TOS_avec_fleche) {
      affecter_attribut_cotation_flecher(p, 0);
    } else if (genre == TOS_avec_pointe) {
      // The end is read before Replace_ligne_pointe changes the nodes. The origin moves there, so
      // a line from (300, 200) with node (0, 100) leaves its point at (300, 300).
      const TPoint bout = point_du_noeud(p, 1);
      p->x += bout.x;
      p->y += bout.y;
      p->elements->Replace_ligne_pointe();
      p->brush1.lbColor = 0x0000FF;
    }
    finir(p);
    return;
  }

  if (genre >= TOS_parrallele_simple && genre <= TOS_Repartition_Flecher) {
    if (direction != add_bas && direction != add_droite) return;
    const bool bas = direction == add_bas;
    bool copies = false;
    if (e->Est_de_la_classe("Tforme_TBitMap"))
      copies = MessageBox(fenetre, kAjouterLesBoutons, MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (u == 0) u = std::max(largeur / 2, hauteur / 2);
    // Zero or a negative setting still draws one branch.
    const std::int32_t n = std::max(1, nombre_de_branches);
    const std::int32_t taille = bas ? largeur : hauteur;
    // The pitch from one branch centre to the next: the element's size across the direction plus a
    // gap of u.
    const std::int32_t g = taille + u;
    const std::int32_t c = bas ? cx : cy;
    for (std::int32_t i = 0; i < n; ++i) {
      // Centres the row on c. With taille 100, u 50, three branches and c = 300, g is 150 and f
      // takes 150, 300 and 450.
      const std::int32_t f = c - (g / 2) * (n - 1) + i * g;
      // The copy's place: its near side and the middle across.
      std::int32_t proche = 0;
      if (genre == TOS_Repartition_Flecher) {
        // Stops the arrow short of the copy's near side, which lies at 2 * u: for u = 70 it
        // reaches 130 and leaves 10 free.
        const std::int32_t pointe = 2 * u - arrondi(u / 7.0);
        Tforme_dessin* fleche = bas ? trait(cx, r.bottom, f - cx, pointe) : trait(r.right, cy, pointe, f - cy);
        affecter_attribut_cotation_flecher(fleche, u);
        finir(fleche);
        proche = (bas ? r.bottom : r.right) + 2 * u;
      } else {
        // Starts at distance u because the trunk, drawn after the loop, covers the first u and the
        // bar lies where they meet.
        finir(bas ? trait(f, r.bottom + u, 0, u) : trait(r.right + u, f, u, 0));
        if (genre == TOS_parrallele_separateur)
          finir(bas ? trait(f - u / 2, r.bottom + u + u / 2, u, 0) : trait(r.right + u + u / 2, f - u / 2, 0, u / 2));
        proche = (bas ? r.bottom : r.right) + 2 * u;
      }
      if (copies) {
        // deplace receives differences measured from r, the frame without its pen margin. With f =
        // 150, largeur 100 and r.left 250 the shift is -150, which centres the copy on its branch.
        auto* copie = static_cast<TForme*>(e->Clone());
        if (bas)
          copie->deplace(f - largeur / 2 - r.left, proche - r.top);
        else
          copie->deplace(proche - r.left, f - hauteur / 2 - r.top);
        insert(copie);
      }
    }
    // The arrows of TOS_Repartition_Flecher leave from the element itself, so they need neither
    // trunk nor bar.
    if (genre != TOS_Repartition_Flecher) {
      finir(bas ? trait(cx, r.bottom, 0, u) : trait(r.right, cy, u, 0));
      // Longer than the span of the branch centres: three branches with taille 100 and u 50 span
      // 300, while the bar measures 3 * 149 = 447 and overhangs on both sides.
      const std::int32_t h = n * (taille + u - 1);
      Tforme_dessin* barre = bas ? trait(cx - h / 2, r.bottom + u, h, 0) : trait(r.right + u, cy - h / 2, 0, h);
      if (genre == TOS_parrallele_double) {
        barre->epaisseur = _10mm_to_log_pouce(20);
        barre->style_line = 6;
      }
      finir(barre);
    }
    return;
  }
  if (genre >= TI_Simple && genre <= TI_ampli_operationelle) dessiner_un_symbole(fenetre, direction, genre, r);
}

void Tcol_dessin::dessiner_un_symbole(HWND w, type_alignement direction, Type_Organigramme_Separateur genre,
                                      const TRect& r) {
  // Tested before the unit is touched, so another direction leaves the shared sizes as they were.
  if (direction != add_haut && direction != add_bas && direction != add_droite && direction != add_gauche) return;
  const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // The unit is measured once and then reused, so later symbols match in size; a collection
  // holding a single element measures it again.
  if (unite_des_composants == -1 || count() == 1) {
    const std::int32_t h = (r.bottom - r.top) / 2, l = (r.right - r.left) / 2;
    unite_des_composants = std::min(h, l);
    // A flat wire has a zero half: 400 by 1 gives h = 0 and l = 200, so the larger one, 200,
    // serves.
    if (unite_des_composants == 0) unite_des_composants = std::max(h, l);
  }
  // Connectors drawn afterwards take this length too, instead of measuring their element.
  long_deja = unite_des_composants;
  const std::int32_t u = long_deja;
  const bool haut = direction == add_haut, bas = direction == add_bas, droite = direction == add_droite;
  // The angle of the direction; below is -pi/2, or 3pi/2 where `trois_demis`.
  auto angle = [&](bool trois_demis) {
    return haut ? std::numbers::pi / 2 : bas ? (trois_demis ? 3 * std::numbers::pi / 2 : -std::numbers::pi / 2) : droite ? 0.0 : std::numbers::pi;
  };
  // The end of the selected wire, or the default point.
  auto bout = [&](std::int32_t x, std::int32_t y) {
    TPoint p{};
    Get_last_point(p, x, y);
    return p;
  };
  // The default of the resistors and capacitors by direction.
  auto bout_du_composant = [&] {
    if (haut) return bout(r.left, r.top);
    return direction == add_gauche ? bout(r.left, r.bottom) : bout(r.right, r.bottom);
  };
  auto diode = [&] {
    if (haut) Dessine_une_diode_vers_le_haut(w, this, r, u);
    else if (bas) Dessine_une_diode_vers_le_bas(w, this, r, u);
    else if (droite) Dessine_une_diode_horizontalement_vers_la_droite(w, this, r, u);
    else Dessine_une_diode_horizontalement_vers_la_gauche(w, this, r, u);
  };
  // Several builders exist only for down and right, and some only for right. In the other
  // directions those kinds draw nothing, though the unit is already stored.
  const bool bas_ou_droite = bas || droite;
  switch (genre) {
    case TI_Simple:
    case TI_Inverse:
      if (bas) Dessine_un_interrupteur_verticalement(w, this, genre == TI_Inverse, r, u, cx);
      else if (droite) Dessine_un_interrupteur_horizontalement(w, this, genre == TI_Inverse, r, u, cy);
      break;
    case TI_Bouton_poussoir:
    case TI_Bouton_poussoir_appuyer: {
      if (!bas_ou_droite) break;
      const TPoint p = bout(r.left, r.top);
      // The two builders take the coordinate along the wire first and the one across it last,
      // hence the swapped p.x and p.y.
      if (bas) Dessine_un_bouton_poussoir_verticalement(w, this, genre == TI_Bouton_poussoir_appuyer, p.y, u, p.x);
      else Dessine_un_bouton_poussoir_horizontalement(w, this, genre == TI_Bouton_poussoir_appuyer, p.x, u, p.y);
      break;
    }
    case TI_Bouton_poussoir_passant_au_repos:
      if (bas) Dessine_un_bouton_poussoir_verticalement_passant_au_repos(w, this, false, r, u, cx);
      else if (droite) Dessine_un_bouton_poussoir_horizontalement_passant_au_repos(w, this, false, r, u, cy);
      break;
    case TI_interrupteur_deux_etats: {
      const TPoint p = bas ? bout(r.left, r.bottom) : bout(r.left, r.top);
      Dessine_un_interrupteur_deux_etat(w, this, p.x, p.y, u, angle(true));
      break;
    }
    case TI_Voyant:
      if (bas) Dessine_un_voyant_verticalement(w, this, r, u);
      else if (droite) Dessine_un_voyant_horizontalement(w, this, r, u);
      break;
    case TI_Diode: diode(); break;
    case TI_Diode_electroluminescente: {
      struct Eclair {
        double a, kx, ky;
      };
      const Eclair e = haut ? Eclair{std::numbers::pi / 2, -3.5, -1.5}
                       : bas ? Eclair{-std::numbers::pi / 2, 1.5, 1.5}
                       : droite ? Eclair{0, -1.5, 1.5}
                                : Eclair{0, -1.5, -4};
      Dessine_un_eclair_electroluminescent(w, this, r, u, e.kx, e.ky, e.a);
      diode();
      break;
    }
    case TI_Inductance: {
      const TPoint p = bout(r.right, r.bottom);
      Dessine_une_Self(w, this, u, p.x, p.y, angle(true), false, false);
      break;
    }
    case TI_Transformateur: {
      if (!droite) break;
      // Read once, before the first coil is built, so both coils are placed from the same point.
      // With u = 50 and p = (400, 200) the second starts at (600, 350), with the opposite angle.
      const TPoint p = bout(r.right, r.bottom);
      Dessine_une_Self(w, this, u, p.x, p.y, 3 * std::numbers::pi / 2, true, true);
      Dessine_une_Self(w, this, u, p.x + 4 * u, p.y + 3 * u, std::numbers::pi / 2, false, true);
      break;
    }
    case TI_resistance_zigzag:
    case TI_resistance_zigzag_variable: {
      const TPoint p = bout_du_composant();
      Dessine_une_resitance_zigzag(w, this, u, p.x, p.y, angle(false), genre == TI_resistance_zigzag_variable);
      break;
    }
    case TI_resistance_bloc: {
      const TPoint p = bout_du_composant();
      Dessine_une_resitance_comme_un_bloc(w, this, u, p.x, p.y, angle(false));
      break;
    }
    case TI_Condensateur:
    case TI_Condensateur_polariser:
    case TI_condensateur_variable: {
      const TPoint p = bout_du_composant();
      // At most one of the two flags is true; the plain capacitor passes both as false.
      Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(w, this, genre == TI_Condensateur_polariser,
                                                                  genre == TI_condensateur_variable, u, p.x, p.y,
                                                                  angle(false));
      break;
    }
    case TI_transistor_PNP:
    case TI_transistor_NPN:
      // The builder's flag asks for the PNP symbol.
      if (droite) Dessine_un_transistor(w, this, genre == TI_transistor_PNP, r, u);
      break;
    case TI_Haut_parleur:
    case TI_Piezo_element:
    case TI_ampli_operationelle: {
      if (!droite) break;
      const TPoint p = bout(r.right, r.bottom);
      if (genre == TI_Haut_parleur) Dessine_un_haut_parleur(w, this, u, p.x, p.y);
      else if (genre == TI_Piezo_element) Dessine_piezo_element(w, this, u, p.x, p.y);
      else Dessine_ampli_operationnel(w, this, u, p.x, p.y);
      break;
    }
    default: break;
  }
}

void Tcol_dessin::Creer_nest_of_swallow_sur_object(HWND fenetre) {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  // Also leaves when nothing is selected, since the cast of a null pointer is null.
  if (p == nullptr) return;
  // The node points, read before the collection grows.
  std::vector<TPoint> points;
  for (std::int32_t i = 0; i < p->elements->count(); ++i)
    if (!est<polyNode>(p->elements->at(i))) {
      const TPoint n = point_du_noeud(p, i);
      // Nodes are relative to the path's origin, while the marks need page coordinates.
      points.push_back(TPoint{p->x + n.x, p->y + n.y});
    }
  struct Coin {
    TPoint decalage, quart, ligne;
    std::uint32_t couleur;
  };
  // Each row is one quarter of a mark of radius 333, its last node falling back on the marked
  // point. The first starts at (0, -333), its quarter node lies at (333, 0) from the point, and
  // its line returns to (0, 0). Facing quarters share a colour.
  const Coin coins[4] = {{{0, -333}, {333, 333}, {0, 333}, 0},
                         {{0, 333}, {-333, -333}, {0, -333}, 0},
                         {{333, 0}, {-333, 333}, {-333, 0}, 0x00FFFF},
                         {{-333, 0}, {333, -333}, {333, 0}, 0x00FFFF}};
  for (const TPoint& q : points) {
    // Taken before the four inserts, so premier to pred_count() covers exactly the new quarters.
    const std::int32_t premier = count();
    for (const Coin& c : coins) {
      auto* f = new Tforme_dessin(q.x + c.decalage.x, q.y + c.decalage.y);
      f->elements->insert(new QuarteNode(c.quart.x, c.quart.y));
      f->elements->add_ligne(c.ligne.x, c.ligne.y);
      f->fermer_dessin();
      f->brush1.lbColor = c.couleur;
      f->cotation.debut = f->cotation.fin = 0;
      commandes::nommer(f, "Spot Repère");
      f->calcul();
      insert(f);
    }
    // Without this, elements selected earlier would be grouped with the quarters.
    vide_selection();
    sel_ins_ab(premier, pred_count());
    grouper_paver(fenetre, gp_grouper, "Spot Repère", 0);
  }
  const std::int32_t groupes = std::int32_t(points.size());
  // Relies on each grouping leaving one element at the end of the collection: three marks added to
  // ten elements select indices 10, 11 and 12. A path without usable nodes selects nothing more.
  for (std::int32_t i = count() - groupes; i < count(); ++i) ajoute_l_index_i_ssi_il_ny_est_pas(i);
  cherche_le_cadre();
}
