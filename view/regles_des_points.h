#pragma once
// Named points and the rules that tie them. A node of a path can carry a
// name (`relational_name`, up to 32 characters, compared exactly); the
// drawing window's rule list (`ma_collection_regle`) ties a dependent point
// to a reference point: at a fixed offset (relative), at a distance and
// direction (angular) or at the distance between two further named points
// (between). These operations make unique names, apply the rules after
// something moved, keep the rules of a point pair perpendicular to a moved
// segment, count the rules of a point, and set the cursor over the nodes of
// a path.
//
// Only path shapes (`Tforme_dessin`) lying directly in a layer are visited,
// layers in order, elements in order, nodes in order; members of groups are
// not. Colour rules of the list are passed over by every operation. Nothing
// here records an undo step: the callers do.
//
// Every operation exists twice: with the drawing (and the rules, and the
// active layer) passed in, and under the design's signature working on the
// drawing window's drawing and rules (nothing without a drawing window).

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // LongBool

class tcol_plan;
class Tcol_rules;
class TUne_rules;
class TCalque;
class TForme;
class Tforme_dessin;
class TestNode;
struct twmsg;

// Writes "Pt:" + n into `texte` (at least 33 characters), n the smallest
// integer from 1 up that no node of the drawing is named with.
void Trouver_un_identifiant_unique(tcol_plan* dessin, char* texte);
void Trouver_un_identifiant_unique(char* texte);

// The first node of all path shapes named `nom` (an empty name finds
// nothing); `forme` receives its shape, nil when none.
TestNode* Get_node_avec_ce_nom(tcol_plan* dessin, const char* nom, Tforme_dessin*& forme);
TestNode* Get_node_avec_ce_nom(const char* nom, Tforme_dessin*& forme);

// Places the node `noeud` of the shape `forme` by the rule from the first
// node named `reference` (in scan order) that lets it: relative and angular
// rules always apply, a between rule needs both of its points and a node
// before `noeud`. A first node stays at (0, 0) and moves the shape's origin
// instead. True when the node (or the origin) was placed. The shape is not
// recomputed.
LongBool Appliquer_la_regle_correspondante(tcol_plan* dessin, const char* reference, Tforme_dessin* forme,
                                           TestNode* noeud, TUne_rules* regle);
LongBool Appliquer_la_regle_correspondante(const char* reference, Tforme_dessin* forme, TestNode* noeud,
                                           TUne_rules* regle);

// One pass over every named node: the first of its rules (list order) that
// applies places it; every shape with a node placed is recomputed.
void Rechercher_les_points_et_les_regles_en_correspondance(tcol_plan* dessin, Tcol_rules* regles);
void Rechercher_les_points_et_les_regles_en_correspondance();

// The same for the nodes named like `noeud` in the path shapes other than
// `forme` (the points that must follow a point just moved).
void Rechercher_les_points_et_les_regles_en_correspondance_suite(tcol_plan* dessin, Tcol_rules* regles,
                                                                 TestNode* noeud, TForme* forme);
void Rechercher_les_points_et_les_regles_en_correspondance_suite(TestNode* noeud, TForme* forme);

// For each two-node element of the layer `calque` (other than `forme`)
// whose two ends follow, by a rule each, the nodes b and b + 1 of `forme`
// (b from `profondeur` to profondeur + 1): both rules' rotation becomes the
// direction of that side in whole degrees + 270 (+ 90 when the first rule's
// inversion_positive is false), then the next depth is adjusted. Ends by
// applying all rules. Always false.
bool Ajustement_des_points_en_Relation(tcol_plan* dessin, Tcol_rules* regles, TCalque* calque,
                                       std::int32_t profondeur, TForme* forme);
bool Ajustement_des_points_en_Relation(std::int32_t profondeur, TForme* forme);

// A point rule whose dependent point carries the node's name (false for
// no node).
LongBool Y_a_til_une_regle_pour_ce_point(Tcol_rules* regles, TestNode* noeud);
LongBool Y_a_til_une_regle_pour_ce_point(TestNode* noeud);

// The number of point rules whose dependent point carries the node's name;
// `references` gets the number whose reference point does. 0 and 0 for no
// node.
std::int32_t Rechercher_combien_de_regles_sont_definies_pour_ce_point(Tcol_rules* regles, TestNode* noeud,
                                                                     std::int32_t& references);
std::int32_t Rechercher_combien_de_regles_sont_definies_pour_ce_point(TestNode* noeud, std::int32_t& references);

// The shape (the drawing's last selected element when none is given) and
// the node (the one under ev.point when none is given) the pointer works
// on, with the node's index (-1 when none); sets the cursor over it (one of
// the eight bending cursors "9900".."9907" over a curve node between two
// curve nodes, else by the cursor preferences) as the window's class cursor,
// and makes the points named like the node follow it. Never throws.
void Setcursor_pointligne(twmsg& ev, Tforme_dessin*& forme, TestNode*& noeud, std::int32_t& index);
