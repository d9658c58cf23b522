// The control centre's content for one selected path: one builder by what
// the path is (a point, a segment, a diameter, an oval, a circle, a disc,
// splines, anything longer), then the widgets every path gets.
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/relation.h"      // log_pouce_to_10mm_real
#include "foundation/utile.h"         // angle_degree
#include "framework/wmain_services.h"  // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"           // elementlist, ligneNode
#include "model/noeuds_chemin.h"      // cercleNode
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"       // Quel_est_cette_distance, Quel_est_cette_surface
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "view/services_de_la_fenetre.h"

namespace {

std::string longueur(double v) { return Quel_est_cette_distance(v, true, 2); }
std::string aire(double v) { return Quel_est_cette_surface(v, true, 2); }

// " filet = " and the stroke width in millimetres, one decimal.
std::string filet(std::int32_t epaisseur) {
  // The conversion gives tenths of a millimetre, so a result of 12 is divided by 10 and printed as
  // "1.2".
  char t[32] = {};
  std::snprintf(t, sizeof t, "%.1f", log_pouce_to_10mm_real(double(epaisseur)) / 10);
  return std::string(" filet = ") + t + " mm";
}

// The width words of the 1, 2 and 4 twip strokes, "" for another width.
std::string en_twips(std::int32_t epaisseur, const std::string& avant, const std::string& apres) {
  // The empty result is a signal as well as a text: several titles test it and fall back on
  // filet(). With " filet = " and " twips", a width of 2 gives " filet = 2 twips", while 3 gives
  // "" and the title shows millimetres instead.
  if (epaisseur == 1 || epaisseur == 2 || epaisseur == 4) return avant + std::to_string(epaisseur) + apres;
  return "";
}

// Nodes 1 and 3 are both circle nodes: the two circles drawn from one
// centre.
bool deux_cercles(elementlist& el) {
  // The count is tested first so that nodes 1 and 3 exist before they are asked for.
  return el.count() > 3 && dynamic_cast<cercleNode*>(el.noeud(1)) != nullptr &&
         dynamic_cast<cercleNode*>(el.noeud(3)) != nullptr;
}

}  // namespace

// What the controls of a path read: the path, its nodes, their count, the
// panel's width and the path's pen.
struct TWindowControle::Tchemin_au_centre {
  // Both pointers are borrowed, and el points into d->elements, so the structure must not outlive
  // the build it was filled for. n, w and ep are copies taken once at its start; a builder that
  // changed the path would leave them stale.
  Tforme_dessin* d;
  elementlist* el;
  std::int32_t n;
  std::int32_t w;
  std::int32_t ep;
};

void TWindowControle::Ajouter_les_controles_du_disque(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  Montre(0, 0, "Un disque est sélectionné, " + filet(ep));
  Montre(0, 16, "Son rayon est de " + longueur(d->get_rayon()));
  Montre(0, 32, "Sa surface est de " + aire(d->calcul_surface()));
  Commande(168, 48, " Voulez-vous l'ouvrir ?", 711, 0, "");
  Commande(1020, 4, " Caractéristiques... ", 502, 0, "");
  Commande(1020, 24, " Ajouter un Blob... ", 9305, 0, "");
  Commande(250, 0, " PopUp Magic ", 819, 0, "");
  // The two offers share one place. fermable() is asked first, so a path that answers yes to both
  // is offered the colouring only.
  if (d->fermable())
    Commande(1020, 44, " Voulez vous le colorier ?", 710, 0, "");
  else if (d->ouvrable())
    Commande(1020, 44, " Voulez vous l'ouvrir ?", 711, 0, "");
}

// Reached in two ways: directly for a path of three nodes, and through
// Ajouter_les_controles_de_plus_deux_points for four or more. It must therefore add its own grid
// pictogram, because that caller returns at once after handing over.
void TWindowControle::Ajouter_les_controles_des_splines(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  std::string titre = "Une Courbe de Bézier" + en_twips(ep, " Épaisseur ", " Twips");
  if (Text_in_rect(10, titre)) liste_rectangle->Ajoute(0, 2, titre);
  std::string second = "Elle est constituée de " + std::to_string(n) + " points";
  // The width is stated once. For 2 twips the title already ends with " Épaisseur 2 Twips" and
  // this line stays bare; for 6 the title says nothing of it and the millimetres are added here.
  // The three values must stay the same as those of en_twips.
  if (ep != 1 && ep != 2 && ep != 4) second += std::string(",") + " " + filet(ep);
  Montre(0, 24, second);
  if (d->fermable() && n > 2)
    Commande(296, 4, "Fermer", 710, 0, "");
  else if (d->ouvrable())
    Commande(296, 4, "Ouvrir", 711, 0, "");
  // A closed path is described by its surface and any other by its perimeter, at the same place.
  // Both texts go up as an entry with command 0.
  if (d->is_fermer())
    Commande(0, 44, "Surface = " + aire(d->calcul_surface()), 0, 0, "");
  else
    Commande(0, 44, "Périmètre = " + longueur(d->calcul_perimetre()), 0, 0, "");
  Controle(158, 2, "Les indexes", 9503, 0, "");
  Controle(180, 44, " Afficher les couleurs ", 9300, 0, "");
  Commande(1080, 4, " Afficher une nébuleuse ", 9999, 0, "");
  Commande(1080, 24, " Afficher une rubalize ", 633, 0, "");
  Controle(1080, 44, "Transparence", 9505, 0, "");
  Ajouter_le_pictogramme_de_la_grille(w - 60, 2);
}

// Serves two-node and three-node paths alike; the node count only chooses the wording and, for two
// nodes, the orientation view.
void TWindowControle::Ajouter_les_controles_des_ovales(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  std::string titre = n == 2 ? "Un Ovale" : "Une ellipse est sélectionnée";
  const std::string mots = en_twips(ep, " ", " twips");
  titre += mots.empty() ? filet(ep) : mots;
  // The view starts at x = 1380, so it is added only when more than 90 units remain to its right.
  if (n == 2 && w > 1470) Ajouter(new Tvisualisation_orientation(1380, 4));
  if (Text_in_rect(10, titre)) liste_rectangle->Ajoute(10, 2, titre);
  if (d->fermable()) {
    Controle(10, 24, " Voulez-vous la remplir ? ", 710, 0, "");
    Commande(10, 44, " Convertir en Bézier ", 712, 0, "");
  } else if (d->ouvrable()) {
    Controle(10, 24, " Voulez-vous l'ouvrir ? ", 711, 0, "");
  }
  Controle(170, 24, " Afficher les couleurs ", 9300, 0, "");
  Controle(170, 44, "Les indexes", 9503, 0, "");
  if (w > 1200) {
    Commande(1100, 2, " Caractéristiques... ", 502, 0, "");
    Commande(1100, 22, " Ajouter un Blob... ", 9305, 0, "");
    Controle(1100, 42, "Transparence", 9505, 0, "");
  } else if (w < 1190) {
    Commande(860, 2, " Caractéristiques... ", 502, 0, "");
    Commande(860, 24, " Ajouter un blob... ", 9305, 0, "");
  }
}

void TWindowControle::Ajouter_les_controles_des_diametres(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  const double dia = d->calcul_diametre();
  Montre(10, 2, "Un Diamètre est sélectionné ø" + filet(ep));
  Montre(10, 18, "Son diamètre ø est de " + longueur(dia));
  // The surface is worked out here from the diameter, as that of the full circle and not of the
  // drawn line: a diameter of 10 gives π × 5 × 5, about 78.5, before aire() turns it into text.
  Montre(10, 34, "Sa surface est de " + aire(M_PI * (dia / 2) * (dia / 2)));
  if (d->fermable() && w > 388) Commande(82, 44, " Voulez-vous le colorier ? ", 710, 0, "");
  if (w > 1470) Ajouter(new Tvisualisation_orientation(1380, 4));
}

void TWindowControle::Ajouter_les_controles_des_cercles(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  Montre(0, 0, " Un cercle est sélectionné " + filet(ep));
  Montre(0, 16, "Son rayon est de " + longueur(d->calcul_rayon()));
  Montre(0, 32, "Sa surface est de " + aire(d->calcul_surface()));
  if (d->fermable()) Commande(0, 48, " Voulez-vous le remplir ?", 710, 0, "");
  if (w > 388) Commande(230, 47, " Convertir en Bézier ", 712, 0, "");
  // The three width bands exclude one another, so the fixed positions inside them cannot meet:
  // 1350 takes the first, 1200 the second, 1000 the third, and 900 or less none. Commands 809 and
  // 810 are in all three, with shorter captions in the narrowest; 808 is only in the widest.
  if (w > 1300) {
    Commande(1010, 4, " Ajouter le rayon ", 808, 0, "");
    Commande(1010, 22, " Ajouter des quartiers ", 809, 0, "");
    Commande(1010, 40, " Tracer une moire ", 810, 0, "");
    Commande(1140, 22, " Tracé Bézier ", 712, 0, "");
    Commande(1140, 40, " Concentrique ", 12600, 0, "");
    Commande(1140, 4, " Plus ", 9640, 0, "");
    Commande(1184, 4, " Action ", 819, 0, "");
  } else if (w > 1100) {
    Commande(1020, 4, " Tracer les axes ", 825, 0, "");
    Commande(1020, 22, " Ajouter des quartiers ", 809, 0, "");
    Commande(1020, 40, " Tracer une moire ", 810, 0, "");
    Commande(1135, 40, " Concentrique ", 12600, 0, "");
  } else if (w > 900) {
    Commande(1007, 2, " Axes ", 825, 0, "");
    Commande(1007, 22, " Quartiers ", 809, 0, "");
    Commande(1007, 42, " Moire ", 810, 0, "");
  }
}

void TWindowControle::Ajouter_les_controles_d_un_point(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  Commande(240, 0, " Positions des points ", 10253, 0, "");
  Commande(240, 20, " Diagonales ", 10275, 0, "");
  Commande(240, 40, " Longeur des croix ", 10276, 0, "");
  Commande(390, 40, " Extrémités rondes où bien plates ", 10277, 0, "");
  Controle(390, 20, " interface différenciée ", 10249, 0, "");
  Commande(390, 0, " Créer un point ", 9427, 0, "");
  Commande(620, 2, " Segment ", 9428, 0, "");
  Commande(620, 24, " Cercle ", 9429, 0, "");
  Commande(620, 44, " Carré ", 9432, 0, "");
  Ajouter_le_pictogramme_de_la_grille(188, 2);
  Ajouter_le_pictogramme_de_la_grille(w - 66, 2);
  if (auto* premier = el->noeud(0)) {
    Montre(0, 44, std::string("Point relatif = ") + "\"" + premier->relational_name + "\"");
    // Building the panel has a side effect: node 0 is recorded in the window services as the
    // selected point. The record therefore follows each rebuild for a single point, not a click,
    // and is skipped when there are no services.
    if (Disque_window_services() != nullptr) Disque_window_services()->memorisation_du_point_selectionner = premier;
  }
  if (w > 888) {
    Controle(740, 4, " Nom du point ", 38, 0, "");
    Controle(740, 24, " Point Suivant ", 225, 0, "");
    tcol_plan* dessin = Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr;
    // Without services or without a drawing the total is 0, and the caption then reads "[1..0]".
    const std::int32_t total = dessin != nullptr ? dessin->compte_le_nombre_de_point() : 0;
    Controle(740, 44, " No sélection [1.." + std::to_string(total) + "]", 224, 0, "");
  }
  Montre(8, 2, "Un Point est sélectionné");
  // The position shown is the path's own, d->x and d->y, not the coordinates held by its node.
  Montre(0, 14, "x = " + longueur(d->x));
  Montre(0, 28, "y = " + longueur(d->y));
}

void TWindowControle::Ajouter_les_controles_de_deux_points(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  // Whole-number division drops the fraction: 255 gives 100%, 128 gives 12800 / 255 = 50%, and 254
  // gives 99%.
  const std::string pourcent_de_transparence =
      "Le coefficient de Transparence actuel est de " + std::to_string(std::int32_t(d->transparent) * 100 / 255) + "%";
  Controle(200, 0, "Les indexes", 9503, 0, "Montre l'ordre et la numérotation des points de contrôles");
  TestNode* a = el->noeud(0);
  TestNode* b = el->noeud(1);
  // This leaves only the index control from this builder; the caller still adds the grid pictogram
  // and the thickness tiles that follow.
  if (a == nullptr || b == nullptr) return;
  // The second node decides the title, since its class tells how the segment is drawn: a ligneNode
  // is named here, any other kind gives its own Listage().
  Montre(0, 0, dynamic_cast<ligneNode*>(b) != nullptr ? "Une ligne " : b->Listage());
  Montre(0, 30, std::string(" Nombre de segment") + " = " + std::to_string(n - 1));
  // The second node is relative to the first (the origin); y grows down.
  const double angle = angle_degree(0, 0, b->x, b->y);
  char t[32] = {};
  // The option changes only the printed precision: 45.1234 is shown as "45.1" or as "45.123". The
  // orientation widget receives the unrounded angle.
  std::snprintf(t, sizeof t, Options_Varlen() ? "%.1f" : "%.3f", angle);
  // angle is in degrees for the text, and the widget takes radians: 90 becomes about 1.571.
  Ajouter(new Tvisualisation_orientation_rotation(1020, 4, angle * M_PI / 180));
  // With the first node as origin, the second node's coordinates are the vector itself: (3, 4)
  // gives a length of 5.
  Montre(0, 16, " Sa longueur est de " + longueur(std::hypot(double(b->x), double(b->y))));
  Controle(210, 24, " Ajouter le Millieu ", 9547, 0, "Ajouter un point de contrôle au millieu de ce segment");
  Montre(0, 44, std::string("Cette ligne forme un angle de ") + t + "°");
  Controle(252, 44, "Transparence", 9505, 0, pourcent_de_transparence);
  Ajouter_le_pictogramme_de_la_grille(w - 60, 2);
  if (w > 1478) {
    Cotation(1370, 4, 28, 40, 10057, 1014, "Cotation", 0);
    Controle(1370, 44, "Extrémités", 1014, 0, "");
  }
  // This chain is independent of the test above it. A width of 1500 gets the dimension widget and
  // the first band, 1300 only the middle band, and 1160 or less neither.
  if (w > 1390) {
    Commande(1220, 2, " Cotation Fléchée ", 9302, 0, "");
    Controle(1220, 24, "Les indexes", 9503, 0, "");
    Controle(1220, 44, "Afficher l'orientation", 9504, 0, "");
  } else if (w > 1200) {
    Commande(1080, 4, " Cotation ", 9302, 0, "");
    Commande(1080, 24, " Inverser le Sens ", 860, 0, "");
    Commande(1080, 44, " Ajouter une Cote ", 9303, 0, "");
  } else if (w > 1160) {
    Commande(1020, 4, " Ajouter des flèches ", 9302, 0, "");
    Commande(1020, 24, " Inverser le sens ", 860, 0, "");
    Commande(1020, 44, " Ajouter une cote ", 9303, 0, "");
  }
}

void TWindowControle::Ajouter_les_controles_de_plus_deux_points(const Tchemin_au_centre& c) {
  const auto& [d, el, n, w, ep] = c;
  // Splines are asked about before anything else, so such a path never reaches the polygon and
  // triangle wording below.
  if (d->is_avec_des_splines()) return Ajouter_les_controles_des_splines(c);
  const auto& k = d->cotation;
  const bool ferme = d->is_fermer();
  double hypotenuse = 0;
  // The hypotenuse comes back through the argument; it is read only where rectangle is true, and
  // the 0 it starts with is never shown.
  const bool rectangle = d->is_triangle_rectangle(hypotenuse);
  const bool equilateral = d->is_triangle_equilateral();
  const bool isocele = d->is_triangle_isocele();
  // The general description appears while either end of the dimension is zero, and the dimension's
  // own controls further down appear once either end is set. With debut = 1 and fin = 0 both
  // groups are built; command 9506 sets the two ends together.
  if (k.debut == 0 || k.fin == 0) {
    std::string titre = ferme ? (deux_cercles(*el) || d->is_cercle_concentrique() ? "Deux cercles sont Concentriques"
                                                                                 : "Un polygone est sélectionné")
                              : "Une polyligne est sélectionnée";
    const std::string mots = en_twips(ep, " filet = ", " twips");
    titre += mots.empty() ? filet(ep) : mots;
    Montre(0, 2, titre);
    std::string second;
    if (ferme) {
      if (n == 4 || n == 5) Commande(1480, 4, "Ajouter les Bissectrices", 10244, 0, "");
      // The order matters. An equilateral triangle also has two equal sides, so it is asked about
      // before the isosceles case; the right triangle comes first because its line must carry the
      // hypotenuse.
      if (rectangle) {
        second = "Triangle rectangle " + longueur(hypotenuse);
      } else if (equilateral) {
        second = "Triangle équilatéral";
      } else if (isocele) {
        second = "Triangle isocèle";
      } else {
        // A closed path of n nodes starts with n - 1 segments, and one less is counted when node n
        // - 2 has the same coordinates as node 0. Five nodes give 4 segments, or 3 when those two
        // coincide.
        std::int32_t s = n - 1;
        TestNode* premier = el->noeud(0);
        TestNode* avant = el->noeud(n - 2);
        if (premier != nullptr && avant != nullptr && premier->x == avant->x && premier->y == avant->y) --s;
        second = "Ce polygone est constitué de " + std::to_string(s) + " segments";
      }
      Controle(1486, 24, "Orientation", 9504, 0, "");
      Controle(280, 44, "Transparence", 9505, 0, "");
      if (w > 1390) {
        Commande(1040, 4, "Ajouter une cotation", 1014, 0, "");
        Commande(1040, 24, " Inverser la sélection ", 221, 0, "");
        Controle(1040, 44, " Ouvrir cette forme ? ", 711, 0, "");
        Commande(1200, 4, " Supprimer la sélection ", 229, 0, "");
        Commande(1200, 24, " Ajouter des flèches ", 9302, 0, "");
        Controle(1200, 44, "Afficher l'orientation", 9504, 0, "");
      }
    } else {
      if (n == 4) Commande(1500, 2, "Ajouter les Bissectrices", 10244, 0, "");
      if (n == 1)
        second = "Un point ";
      else if (d->is_un_cercle() || d->is_un_disque() || d->is_un_diametre())
        second = "Un cercle ";
      else if (d->is_une_ellipse())
        second = "Une ellipse ";
      else if (rectangle)
        second = " Triangle rectangle Hypothènuse " + longueur(hypotenuse);
      else if (equilateral)
        second = " Triangle équilatéral ";
      else if (isocele)
        second = " Triangle isocèle ";
      else
        second = "Une suite de " + std::to_string(n) + " segments";
      // The right triangle's line already carries its hypotenuse, so the perimeter is left off it.
      if (!rectangle) second += " Péri=" + longueur(d->calcul_perimetre());
    }
    Montre(0, 24, second);
    Controle(156, 44, "Les indexes", 9503, 0, "");
    if (!ferme && w > 238) Commande(227, 44, "Fermer cet ensemble", 710, 0, "");
    // These tiles stand left of the 100 to 300 twips column that
    // Ajouter_les_controles_de_ce_dessin puts at w - 140. At a width of 1700 the two columns start
    // at 1480 and 1560.
    if (w > 1600) {
      Controle(w - 220, 2, " 400 twips ", 9521, 0, "");
      Controle(w - 220, 22, " 500 twips ", 9522, 0, "");
      Controle(w - 220, 42, " 600 twips ", 9523, 0, "");
    }
    // The conversion of arcs is offered at any width; only its place and the length of its caption
    // change.
    if (d->is_avec_des_arc()) {
      if (w >= 1000)
        Commande(1020, 44, " Les Arcs en Courbes Bézier ", 712, 0, "");
      else
        Commande(220, 0, " Arcs en Bézier ", 712, 0, "");
    }
    if (d->is_que_des_lignes() && !equilateral && !isocele && !rectangle && ferme && (n == 4 || n == 5)) {
      if (k.debut != 0 || k.fin != 0)
        Commande(160, 2, "Ajouter les Bissectrices", 10244, 0, "");
      else
        Commande(2, 46, "Ajouter les Bissectrices", 10244, 0, "");
    }
  }
  if (n >= 2) {
    if (k.debut != 0 || k.fin != 0) {
      // The title and the three models need a wide panel. The controls after them sit at small
      // fixed positions and are added at any width, so a dimension can still be edited in a narrow
      // panel.
      if (w > 1228) {
        Commande(0, 2, " Une cotation est sélectionnée ", 1014, 505, "");
        Controle(1100, 2, "Modèle 1", 10314, 0, "");
        Controle(1100, 24, "Modèle 2", 10315, 0, "");
        Controle(1100, 44, "Modèle 3", kCommandeModeleDeCotation3, 0, "");
      }
      Controle(0, 22, "Incurvée", 9506, 0, "");
      Controle(0, 44, "Coloriée", 9507, 0, "");
      Controle(60, 22, "Inversée", 9508, 0, "");
      Controle(58, 44, "Triangulaire", 9510, 0, "");
      Controle(120, 22, "Augmenter début", 9514, 0, "");
      Controle(140, 44, "Diminuer début", 9515, 0, "");
      Controle(240, 22, "Augmenter fin", 9516, 0, "");
      Controle(250, 44, "Diminuer fin", 9517, 0, "");
    } else if (d->rec_motif_plume.activer != 0) {
      Montre(230, 2, "Filet pointillé");
    }
  }
  Ajouter_le_pictogramme_de_la_grille(w - 60, 2);
}

// Picks one builder by node count and then by shape, and adds the common widgets after it. A null
// form, a form of another class or a path without an element list adds nothing, since dynamic_cast
// turns the first two into null.
void TWindowControle::Ajouter_les_controles_de_ce_dessin(TForme* forme) {
  auto* d = dynamic_cast<Tforme_dessin*>(forme);
  if (d == nullptr || d->elements == nullptr) return;
  elementlist* el = d->elements.get();
  const std::int32_t n = el->count();
  const std::int32_t w = W();
  const std::int32_t ep = d->epaisseur;
  const Tchemin_au_centre c{d, el, n, w, ep};

  if (n == 1) {
    Ajouter_les_controles_d_un_point(c);
  } else if (n == 2) {
    // The first test that answers yes wins, so the order is a rule: diameter, then oval, then
    // circle. A two-node path that matches none of them is treated as a plain segment.
    if (d->is_un_diametre())
      Ajouter_les_controles_des_diametres(c);
    else if (d->is_avec_des_ovales())
      Ajouter_les_controles_des_ovales(c);
    else if (d->is_un_cercle())
      Ajouter_les_controles_des_cercles(c);
    else
      Ajouter_les_controles_de_deux_points(c);
  } else if (n == 3) {
    if (d->is_un_diametre())
      Ajouter_les_controles_des_diametres(c);
    else if (d->is_avec_des_ovales())
      Ajouter_les_controles_des_ovales(c);
    else if (d->is_un_disque())
      Ajouter_les_controles_du_disque(c);
    else if (d->is_avec_des_splines())
      Ajouter_les_controles_des_splines(c);
  } else if (n >= 4) {
    Ajouter_les_controles_de_plus_deux_points(c);
  } else {
    // A path of no node: its grid pictogram, then the thickness tiles below.
    Ajouter_le_pictogramme_de_la_grille(w - 60, 2);
  }

  if (w > 1100) Ajouter_le_pictogramme_de_la_grille(w - 60, 2);
  if (w > 1590) {
    Controle(w - 140, 2, " 100 twips ", 9518, 0, "");
    Controle(w - 140, 22, " 200 twips ", 9519, 0, "");
    Controle(w - 140, 42, " 300 twips ", 9520, 0, "");
  }
  if (n > 2 && w > 1500) Bouton_des_gradians(d, 1350);
  // The thickness tiles begin at x = 344 and would run across the buttons a single point has from
  // x = 390 on.
  if (n != 1) Proc_ajouter_les_epaisseurs_de_lignes();
}
