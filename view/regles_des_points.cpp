// Named points and point rules: unique names, the rule engine, the segment
// adjustment, the rule counts and the cursor over path points.

#include "view/regles_des_points.h"

#include <algorithm>  // min
#include <cmath>      // cos, sin
#include <cstdio>     // snprintf
#include <cstring>    // strcmp, memcpy
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // angle_degree, distance
#include "framework/help_pages.h"     // Curseur_du_programme
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"           // tcol_plan
#include "model/col_rules.h"          // Tcol_rules, TUne_rules
#include "model/font_ob2.h"           // elementlist
#include "model/noeuds_chemin.h"      // TestNode
#include "model/tforme_dessin.h"      // Tforme_dessin
#include "platform/win/win.h"         // SetCursor, SetClassLongPtrA, LoadCursorA
#include "view/disque_window.h"       // Disque_window
#include "view/outil_fleche_glisser.h"  // Regles_de_la_fenetre
#include "model/document_de_la_fenetre.h"  // regles_de_la_fenetre
#include "model/twmsg.h"
#include "foundation/trec_pref.h"          // curseur_facile, curseur_precis
#include "framework/wmain_services.h"          // MainWindow_calque_actif

namespace {

// Rules store their angles in degrees, while cos and sin take radians.
constexpr double kDegre = std::numbers::pi / 180.0;

std::int32_t arrondi(double v) { return static_cast<std::int32_t>(pas_round(v)); }

// An empty name means the point takes no part in the rules.
bool nomme(const TestNode* n) { return n != nullptr && n->relational_name[0] != '\0'; }

// The comparison is exact, case included. An empty `nom` would match each unnamed node, which is
// why the searches below refuse empty names first.
bool meme_nom(const TestNode* n, const char* nom) { return n != nullptr && std::strcmp(n->relational_name, nom) == 0; }

// Null while there is no drawing window. The functions that receive the result accept that:
// searches find nothing and the rule passes return without moving a point.
tcol_plan* dessin_de_la_fenetre() { return Disque_window ? Disque_window->wmsg.col_dessin : nullptr; }

// Calls f(shape, node) for every node of every path shape lying directly in
// a layer, in scan order, until f answers true; answers whether it did.
template <class F>
bool parcourir_les_noeuds(tcol_plan* dessin, F&& f) {
  // A missing drawing is scanned as an empty one, so callers read false as "not found".
  if (dessin == nullptr) return false;
  for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = dessin->calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      auto* forme = dynamic_cast<Tforme_dessin*>(calque->at(i));
      if (forme == nullptr || forme->get_elements() == nullptr) continue;
      elementlist* chemin = forme->get_elements();
      for (std::int32_t k = 0; k < chemin->count(); ++k)
        if (TestNode* n = chemin->noeud(k); n != nullptr && f(forme, n)) return true;
    }
  }
  return false;
}

// Places the node at the absolute point q: a first node stays at (0, 0)
// and carries the shape's origin to q.
void placer(Tforme_dessin* t, TestNode* n, std::int64_t qx, std::int64_t qy) {
  // Node coordinates are relative to the shape's origin. With the shape at (1000, 500) and q at
  // (1300, 900), a later node gets (300, 400), and the rest of the path stays put. For node 0 the
  // origin itself becomes (1300, 900), so the whole path travels with it.
  elementlist* chemin = t->get_elements();
  if (chemin != nullptr && chemin->IndexOf(n) == 0) {
    n->x = 0;
    n->y = 0;
    t->x = static_cast<std::int32_t>(qx);
    t->y = static_cast<std::int32_t>(qy);
  } else {
    n->x = static_cast<std::int32_t>(qx - t->x);
    n->y = static_cast<std::int32_t>(qy - t->y);
  }
}

// The point rules of the list whose dependent point is `nom`, in list
// order, until one places the node; true when one did.
bool appliquer_les_regles_du_noeud(tcol_plan* dessin, Tcol_rules* regles, Tforme_dessin* t, TestNode* n) {
  for (std::int32_t r = 0; r < regles->count(); ++r) {
    auto* regle = dynamic_cast<TUne_rules*>(regles->at(r));
    if (regle == nullptr || regle->pour_ce_point != n->relational_name) continue;
    // A rule that cannot be applied, for instance because its reference point does not exist,
    // answers 0 and the next rule for the same point gets its chance. Once one succeeds the later
    // ones are ignored, so list order is priority.
    if (Appliquer_la_regle_correspondante(dessin, regle->avec_ce_point.c_str(), t, n, regle)) return true;
  }
  return false;
}

}  // namespace

// ---- names ---------------------------------------------------------------------------

void Trouver_un_identifiant_unique(tcol_plan* dessin, char* texte) {
  if (texte == nullptr) return;
  // Room enough for the longest candidate, "Pt:2147483647", and its final zero.
  char candidat[33];
  // Each candidate costs a full scan; names are few and the scan is cheap
  // next to the user action that asks for one.
  for (std::int32_t n = 1;; ++n) {
    // Numbering starts at 1 on each call, so gaps are filled: with Pt:1 and Pt:3 taken the answer
    // is Pt:2. Nothing is reserved, and a second call before the name is given to a node returns
    // the same one.
    std::snprintf(candidat, sizeof candidat, "Pt:%d", n);
    const bool pris = parcourir_les_noeuds(dessin, [&](Tforme_dessin*, TestNode* k) { return meme_nom(k, candidat); });
    if (!pris) break;
  }
  // The final zero is copied too. The caller's buffer must have room for the whole name, as its
  // size is not passed.
  std::memcpy(texte, candidat, std::strlen(candidat) + 1);
}

void Trouver_un_identifiant_unique(char* texte) { Trouver_un_identifiant_unique(dessin_de_la_fenetre(), texte); }

// When several nodes carry the name, the first in scan order is returned. `forme` is cleared
// before anything else, so after a failure it is null and does not keep the caller's old value.
TestNode* Get_node_avec_ce_nom(tcol_plan* dessin, const char* nom, Tforme_dessin*& forme) {
  forme = nullptr;
  if (nom == nullptr || nom[0] == '\0') return nullptr;
  TestNode* trouve = nullptr;
  parcourir_les_noeuds(dessin, [&](Tforme_dessin* f, TestNode* k) {
    if (!meme_nom(k, nom)) return false;
    trouve = k;
    forme = f;
    return true;
  });
  return trouve;
}

TestNode* Get_node_avec_ce_nom(const char* nom, Tforme_dessin*& forme) {
  return Get_node_avec_ce_nom(dessin_de_la_fenetre(), nom, forme);
}

// ---- one rule --------------------------------------------------------------------------

LongBool Appliquer_la_regle_correspondante(tcol_plan* dessin, const char* reference, Tforme_dessin* forme,
                                           TestNode* noeud, TUne_rules* regle) {
  // An empty reference is refused because it would match the first unnamed node of the drawing.
  if (reference == nullptr || reference[0] == '\0' || forme == nullptr || noeud == nullptr || regle == nullptr)
    return 0;
  // The rule's three modes are tried in a fixed order: relative, angular, between two points.
  // Answering false does not end the scan: it moves on to another node with the same reference
  // name, if there is one.
  const bool place = parcourir_les_noeuds(dessin, [&](Tforme_dessin* s, TestNode* p) {
    if (!meme_nom(p, reference)) return false;
    // The reference's absolute position is its shape's origin plus its own offset, added in 64
    // bits so that the sum cannot overflow.
    const std::int64_t px = std::int64_t(s->x) + p->x, py = std::int64_t(s->y) + p->y;
    if (regle->radio_position_relative) {
      // A reference at (2000, 1000) with offsets 150 and -50 places the node at (2150, 950).
      placer(forme, noeud, px + regle->edit_numeric_x, py + regle->edit_numeric_y);
      return true;
    }
    if (regle->radio_Position_angulary) {
      const double a = regle->rotation * kDegre;
      const std::int32_t ox = arrondi(std::cos(a) * regle->distance);
      const std::int32_t oy = arrondi(std::sin(a) * regle->distance);
      // The y offset is subtracted because y grows downwards while angles turn counter-clockwise.
      // A distance of 100 at 90 degrees gives ox = 0 and oy = 100, so the node lands 100 units
      // above the reference.
      placer(forme, noeud, px + ox, py - oy);
      return true;
    }
    // This mode copies a length: the distance between the two named points becomes the distance
    // from the preceding node to this one, in the direction deuxieme_rotation. With named points
    // at (0, 0) and (300, 400) the length is 500, and a preceding node at (100, 100) with angle 0
    // gives (600, 100). The reference point only has to exist; its position is not used.
    if (regle->radio_Position_entre_deux) {
      Tforme_dessin *sa = nullptr, *sb = nullptr;
      TestNode* a = Get_node_avec_ce_nom(dessin, regle->entre_ce_point.c_str(), sa);
      TestNode* b = Get_node_avec_ce_nom(dessin, regle->et_ce_point.c_str(), sb);
      if (a == nullptr || b == nullptr || sa == nullptr || sb == nullptr) return false;
      elementlist* chemin = forme->get_elements();
      const std::int32_t i = chemin ? chemin->IndexOf(noeud) : -1;
      // The first node has no predecessor to measure from, and -1 means the node is not in this
      // path.
      if (i < 1) return false;
      TestNode* m = chemin->noeud(i - 1);
      if (m == nullptr) return false;
      const double d = distance(double(sa->x) + a->x, double(sa->y) + a->y, double(sb->x) + b->x,
                                double(sb->y) + b->y);
      const double angle = regle->deuxieme_rotation * kDegre;
      // Both nodes belong to the same path, so their relative coordinates can be combined
      // directly. The index is at least 1 here, so the special treatment of a first node in placer
      // is not needed.
      noeud->x = arrondi(std::cos(angle) * d) + m->x;
      noeud->y = m->y - arrondi(std::sin(angle) * d);
      return true;
    }
    return false;
  });
  // True is -1 in a LongBool, so test the result against zero and not against 1.
  return place ? -1 : 0;
}

LongBool Appliquer_la_regle_correspondante(const char* reference, Tforme_dessin* forme, TestNode* noeud,
                                           TUne_rules* regle) {
  return Appliquer_la_regle_correspondante(dessin_de_la_fenetre(), reference, forme, noeud, regle);
}

// ---- all rules -------------------------------------------------------------------------------

void Rechercher_les_points_et_les_regles_en_correspondance(tcol_plan* dessin, Tcol_rules* regles) {
  // This is a single pass in scan order: each rule reads its reference where it stands at that
  // moment. If A follows B and B follows C, but A is scanned before B, A is placed from the
  // position B had before this pass moved it.
  if (dessin == nullptr || regles == nullptr || regles->count() == 0) return;
  for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = dessin->calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      auto* t = dynamic_cast<Tforme_dessin*>(calque->at(i));
      if (t == nullptr || t->get_elements() == nullptr) continue;
      elementlist* chemin = t->get_elements();
      bool bouge = false;
      for (std::int32_t k = 0; k < chemin->count(); ++k) {
        TestNode* n = chemin->noeud(k);
        if (nomme(n) && appliquer_les_regles_du_noeud(dessin, regles, t, n)) bouge = true;
      }
      // calcul() runs once for the shape, after all its nodes are in place, and not at all when no
      // rule applied.
      if (bouge) t->calcul();
    }
  }
}

void Rechercher_les_points_et_les_regles_en_correspondance() {
  Rechercher_les_points_et_les_regles_en_correspondance(dessin_de_la_fenetre(), regles_de_la_fenetre());
}

// Here the node's name is looked up on the dependent side: points with that name in the other path
// shapes are placed again by the rules written for them. Rules that use the name as their
// reference are not followed from here.
void Rechercher_les_points_et_les_regles_en_correspondance_suite(tcol_plan* dessin, Tcol_rules* regles,
                                                                 TestNode* noeud, TForme* forme) {
  if (dessin == nullptr || regles == nullptr || regles->count() == 0 || !nomme(noeud)) return;
  // A copy: placing a node may be the very node whose name is searched.
  const std::string nom = noeud->relational_name;
  for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
    TCalque* calque = dessin->calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      auto* t = dynamic_cast<Tforme_dessin*>(calque->at(i));
      // The shape being handled is left out so that its own point is not moved by this pass. A
      // null `forme` leaves out none.
      if (t == nullptr || static_cast<TForme*>(t) == forme || t->get_elements() == nullptr) continue;
      elementlist* chemin = t->get_elements();
      bool bouge = false;
      for (std::int32_t k = 0; k < chemin->count(); ++k) {
        TestNode* n = chemin->noeud(k);
        if (meme_nom(n, nom.c_str()) && appliquer_les_regles_du_noeud(dessin, regles, t, n)) bouge = true;
      }
      if (bouge) t->calcul();
    }
  }
}

void Rechercher_les_points_et_les_regles_en_correspondance_suite(TestNode* noeud, TForme* forme) {
  Rechercher_les_points_et_les_regles_en_correspondance_suite(dessin_de_la_fenetre(), regles_de_la_fenetre(), noeud,
                                                              forme);
}

// ---- segment adjustment ----------------------------------------------------------------------

bool Ajustement_des_points_en_Relation(tcol_plan* dessin, Tcol_rules* regles, TCalque* calque,
                                       std::int32_t profondeur, TForme* forme) {
  // Looks in the layer for two-node shapes whose ends are tied by rules to two consecutive nodes
  // of `forme`, and turns those rules so that their direction is perpendicular to the segment
  // between the two nodes. Without rules or a path it returns before moving anything.
  if (regles == nullptr || regles->count() == 0 || forme == nullptr || forme->get_elements() == nullptr) return false;
  elementlist* f = forme->get_elements();
  if (calque != nullptr) {
    for (std::int32_t e = 0; e < calque->count(); ++e) {
      TForme* element = calque->forme(e);
      if (element == nullptr || element == forme || element->get_elements() == nullptr) continue;
      elementlist* segment = element->get_elements();
      if (segment->count() != 2) continue;
      TestNode* e0 = segment->noeud(0);
      TestNode* e1 = segment->noeud(1);
      if (e0 == nullptr || e1 == nullptr) continue;
      const std::int32_t dernier = std::min(profondeur + 1, f->count() - 1);
      TUne_rules *r0 = nullptr, *r1 = nullptr;
      TestNode *pb = nullptr, *pb1 = nullptr;
      for (std::int32_t b = profondeur; b <= dernier && !(r0 && r1); ++b) {
        // Both results are cleared for each segment tried, so that a rule found for one end on
        // this segment is never paired with one found on the next.
        r0 = r1 = nullptr;
        pb = f->noeud(b);
        pb1 = f->noeud(b + 1);
        if (!nomme(pb) || !nomme(pb1)) continue;
        // The first end of the two-node shape must depend on the segment's first node, and its
        // second end on the second. A shape whose ends are tied the other way round is not
        // matched. The first fitting rule in the list is taken.
        for (std::int32_t r = 0; r < regles->count() && !r0; ++r)
          if (auto* u = dynamic_cast<TUne_rules*>(regles->at(r));
              u && u->avec_ce_point == pb->relational_name && u->pour_ce_point == e0->relational_name)
            r0 = u;
        for (std::int32_t r = 0; r < regles->count() && !r1; ++r)
          if (auto* u = dynamic_cast<TUne_rules*>(regles->at(r));
              u && u->avec_ce_point == pb1->relational_name && u->pour_ce_point == e1->relational_name)
            r1 = u;
      }
      if (r0 && r1) {
        // Adding 270 or 90 degrees to the segment's angle gives one perpendicular or the other.
        // For a rounded angle of 30 the result is 300 with inversion_positive set, and 120
        // without. Values above 360 need no reduction, since they only go through cos and sin.
        std::int32_t sens = arrondi(angle_degree(pb->x, pb->y, pb1->x, pb1->y)) + 270;
        if (!r0->inversion_positive) sens -= 180;
        // Both rules get the same angle, so with equal distances the two ends are offset alike and
        // the tied shape stays parallel to the segment. This overwrites the rotation stored in the
        // rules themselves.
        r0->rotation = sens;
        r1->rotation = sens;
        // Goes on one node further along the path. The recursion ends because once the depth
        // passes the last node the search loop no longer runs, and no pair of rules is found.
        Ajustement_des_points_en_Relation(dessin, regles, calque, profondeur + 1, forme);
      }
    }
  }
  // The new angles only take effect here, when the rules are applied to the whole drawing. It runs
  // at each recursion level, and also when no two-node shape matched or no layer was given.
  Rechercher_les_points_et_les_regles_en_correspondance(dessin, regles);
  return false;
}

bool Ajustement_des_points_en_Relation(std::int32_t profondeur, TForme* forme) {
  return Ajustement_des_points_en_Relation(dessin_de_la_fenetre(), regles_de_la_fenetre(), MainWindow_calque_actif(),
                                           profondeur, forme);
}

// ---- counts ------------------------------------------------------------------------------------

LongBool Y_a_til_une_regle_pour_ce_point(Tcol_rules* regles, TestNode* noeud) {
  // Only the dependent side counts: a point that serves solely as a reference gives 0.
  if (noeud == nullptr || regles == nullptr) return 0;
  for (std::int32_t r = 0; r < regles->count(); ++r)
    if (auto* u = dynamic_cast<TUne_rules*>(regles->at(r)); u && u->pour_ce_point == noeud->relational_name)
      return -1;
  return 0;
}

LongBool Y_a_til_une_regle_pour_ce_point(TestNode* noeud) {
  return Y_a_til_une_regle_pour_ce_point(regles_de_la_fenetre(), noeud);
}

// Returns how many rules place the point and puts in `references` how many use it as their
// reference. With A placed from B, A placed from C and D placed from A, asking for A returns 2 and
// sets references to 1. A rule that names the point on both sides counts in both.
std::int32_t Rechercher_combien_de_regles_sont_definies_pour_ce_point(Tcol_rules* regles, TestNode* noeud,
                                                                     std::int32_t& references) {
  // Cleared before the null test, so the caller never reads an old count.
  references = 0;
  std::int32_t dependants = 0;
  if (noeud == nullptr || regles == nullptr) return 0;
  for (std::int32_t r = 0; r < regles->count(); ++r) {
    auto* u = dynamic_cast<TUne_rules*>(regles->at(r));
    if (u == nullptr) continue;
    if (u->pour_ce_point == noeud->relational_name) ++dependants;
    if (u->avec_ce_point == noeud->relational_name) ++references;
  }
  return dependants;
}

std::int32_t Rechercher_combien_de_regles_sont_definies_pour_ce_point(TestNode* noeud, std::int32_t& references) {
  return Rechercher_combien_de_regles_sont_definies_pour_ce_point(regles_de_la_fenetre(), noeud, references);
}

// ---- cursor over path points -----------------------------------------------------------------

void Setcursor_pointligne(twmsg& ev, Tforme_dessin*& forme_recue, TestNode*& noeud_recu, std::int32_t& index_recu) {
  // Worked on copies: a failure half-way leaves the caller's values as given.
  Tforme_dessin* forme = forme_recue;
  TestNode* noeud = noeud_recu;
  std::int32_t index = -1;
  try {
    // Stays -1 unless the caller supplied a node; the cursor is then chosen from the preferences
    // further down.
    std::int32_t code = -1;
    // Without a shape from the caller the last selected element is used; if it is not a path shape
    // the cast gives null and the path steps are skipped.
    if (forme == nullptr && ev.col_dessin != nullptr)
      forme = dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection());
    if (forme != nullptr && forme->get_elements() != nullptr) {
      elementlist* chemin = forme->get_elements();
      // A node already known is only located in the path and asked for its spline code. Otherwise
      // the node under the pointer is searched for, and the code is left at -1.
      if (noeud != nullptr) {
        index = forme->Get_index_element(noeud);
        code = chemin->sur_spline(noeud);
      } else {
        noeud = static_cast<TestNode*>(forme->sur_lequel(ev.point));
        index = forme->Get_index_element(noeud);
      }
    }
    HCURSOR curseur = nullptr;
    // Codes 0 to 7 select the program's cursors 9900 to 9907: code 3 loads "9903". With other
    // codes the easy cursor preference is tested before the precise one.
    if (code >= 0 && code <= 7)
      curseur = Curseur_du_programme(std::to_string(9900 + code));
    else if (trec_pref.curseur_facile)
      curseur = Curseur_du_programme("CURSOR_RECAROND");
    else if (trec_pref.curseur_precis)
      curseur = Curseur_du_programme("CURSOR_MOVEFINE");
    else
      curseur = Curseur_du_programme("ARROW_INVERTED");
    if (curseur != nullptr) {
      SetCursor(curseur);
      // SetCursor alone would not last: default handling of WM_SETCURSOR puts the window class's
      // cursor back at the next mouse move, so the class gets the same one.
      if (ev.receiver != nullptr) SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(curseur));
    } else if (ev.receiver != nullptr) {
      SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(LoadCursorA(nullptr, IDC_ARROW)));
    }
    // The rules of the window under the pointer: with several drawings
    // open, another window's rules would move this drawing's points.
    if (forme != nullptr && nomme(noeud)) {
      Tcol_rules* regles = ev.receiver != nullptr ? Regles_de_la_fenetre(ev) : regles_de_la_fenetre();
      Rechercher_les_points_et_les_regles_en_correspondance_suite(ev.col_dessin, regles, noeud, forme);
    }
    // The caller's three values are written together, after the last step that can throw, so they
    // always describe one and the same hover.
    forme_recue = forme;
    noeud_recu = noeud;
    index_recu = index;
  } catch (...) {
    // A damaged path must not take the hover down: the pointer stays as it was.
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Recherche des règles sous le pointeur");
    deja_dit = true;
  }
}
