// The point-rule commands of the node context menu: a named point taken as
// reference, another tied to it, a rule defined, the rule list shown, the
// rules of a point removed and its relations drawn on the screen.
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"  // map_mode
#include "platform/gdi/gdi.h"    // GetDC, ReleaseDC
#include "platform/win/win.h"    // PostMessageA, UpdateWindow
#include "view/cadre_de_construction.h"
#include "view/dial_points.h"
#include "view/disque_window.h"
#include "view/regles_des_points.h"

namespace {

constexpr std::int32_t kAideRegle = 1155;
constexpr std::int32_t kAideRelations = 511;
constexpr std::int32_t kUndoRegles = 1757;
constexpr std::int32_t kQuestionAucuneRegle = 8375;

// An empty name matches nothing, so a point without a relational name never picks up rules whose
// own name is empty.
bool meme_nom(const std::string& regle, const char* nom) { return nom[0] != 0 && regle == nom; }

}  // namespace

void TDisque_window::Ce_referer_a_ce_point() {
  if (is_aide_context(kAideRegle)) return;
  if (memorisation_du_point_selectionner == nullptr) {
    bip();
    return;
  }
  // Point and form are kept as a pair because a point's coordinates are relative to its form:
  // Pour_ce_deplacer_avec_ce_point needs both to work out the reference's position.
  point_de_reference = memorisation_du_point_selectionner;
  forme_de_reference = memorisation_de_la_forme_selectionner;
}

void TDisque_window::Pour_ce_deplacer_avec_ce_point() {
  if (is_aide_context(kAideRegle)) return;
  TestNode* p = memorisation_du_point_selectionner;
  Tforme_dessin* d = memorisation_de_la_forme_selectionner;
  if (p == nullptr || d == nullptr || forme_de_reference == nullptr || point_de_reference == nullptr) {
    bip();
    return;
  }
  if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
  auto* r = new TUne_rules;
  // Of the three radio fields only the relative position is set, with -1 as the set value.
  r->radio_position_relative = -1;
  r->radio_Position_angulary = 0;
  r->radio_Position_entre_deux = 0;
  // The rule stores names, not pointers; the other commands find its points again by comparing
  // relational_name.
  r->pour_ce_point = p->relational_name;
  r->avec_ce_point = point_de_reference->relational_name;
  // Form origin plus point offset gives a drawing position, and the rule keeps the signed gap from
  // the reference. With 1000 + 200 for this point and 300 + 100 for the reference, edit_numeric_x
  // is 800.
  r->edit_numeric_x = (d->x + p->x) - (forme_de_reference->x + point_de_reference->x);
  r->edit_numeric_y = (d->y + p->y) - (forme_de_reference->y + point_de_reference->y);
  // An existing rule for the same point is not replaced, so one point can have several.
  ma_collection_regle->Add(r);
}

void TDisque_window::Definir_une_regle_pour_ce_point() {
  if (is_aide_context(kAideRegle)) return;
  TestNode* p = memorisation_du_point_selectionner;
  if (p == nullptr) {
    bip();
    return;
  }
  if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
  // The rule of the point that OK will change: the last one when several.
  TUne_rules* regle = nullptr;
  // The loop runs on after a match: with matches at 1 and 4, regle ends on 4. With none it stays
  // null, and the dialog receives that null.
  for (std::int32_t i = 0; i < ma_collection_regle->count(); ++i)
    if (auto* r = dynamic_cast<TUne_rules*>(ma_collection_regle->at(i)); r != nullptr && meme_nom(r->pour_ce_point, p->relational_name))
      regle = r;
  {
    Tdefine_rules dialogue(this, p->relational_name, ma_collection_regle, regle);
    dialogue.Execdialog(hwindow);
  }
  Rechercher_les_points_et_les_regles_en_correspondance();
  Invalidate();
  if (une_fenetre_supplementaire != nullptr) Invalide_une_fenetre_supplementaire(-1);
}

void TDisque_window::afficher_les_regles() {
  if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
  Tafficher_les_rules dialogue(this, ma_collection_regle);
  // A result of 1 keeps the collection as the dialog left it. Any other result puts the dialog's
  // copy in its place and deletes the old collection, so no pointer to one of its rules may be
  // kept across this call.
  if (dialogue.Execdialog(hwindow) != 1) {
    Tcol_rules* copie = dialogue.Prendre_la_copie();
    if (copie != nullptr) {
      delete ma_collection_regle;
      ma_collection_regle = copie;
    }
  }
  Redraw(kUndoRegles);
}

void TDisque_window::Afficher_les_regles_ou_proposer() {
  bool regles = false;
  // A count above zero is not enough: at least one entry must really be a TUne_rules.
  if (ma_collection_regle != nullptr)
    for (std::int32_t i = 0; i < ma_collection_regle->count() && !regles; ++i)
      regles = dynamic_cast<TUne_rules*>(ma_collection_regle->at(i)) != nullptr;
  if (regles) {
    afficher_les_regles();
    return;
  }
  // The command is posted, not sent, so it runs from the message queue after this method has
  // returned.
  if (MessageBox(hwindow, kQuestionAucuneRegle, kBoiteQuestion) == kReponseOui) PostMessageA(hwindow, WM_COMMAND, 35, 0);
}

void TDisque_window::Supprimer_cette_regle() {
  TestNode* p = memorisation_du_point_selectionner;
  if (p == nullptr || ma_collection_regle == nullptr) return;
  bool retire = true;
  // Each removal restarts the scan from the first entry, so no index or count from before atfree
  // is used again. Three matching rules take three removing passes and a fourth that finds nothing
  // and ends the loop.
  while (retire) {
    retire = false;
    for (std::int32_t i = 0; i < ma_collection_regle->count(); ++i) {
      auto* r = dynamic_cast<TUne_rules*>(ma_collection_regle->at(i));
      if (r != nullptr && meme_nom(r->pour_ce_point, p->relational_name)) {
        ma_collection_regle->atfree(i);
        retire = true;
        break;
      }
    }
  }
}

// Draws a line from the selected point to the points its rules name in the other forms of the
// active layer. The lines go straight to the window and are never added to the layer, so a repaint
// wipes them.
void TDisque_window::Afficher_les_relations_pour_ce_point() {
  if (is_aide_context(kAideRelations)) return;
  TestNode* p = memorisation_du_point_selectionner;
  Tforme_dessin* d = memorisation_de_la_forme_selectionner;
  TCalque* c = calque_actif();
  // The comparisons below are plain equality without meme_nom's guard, so an empty name has to
  // stop here.
  if (p == nullptr || d == nullptr || c == nullptr || ma_collection_regle == nullptr || p->relational_name[0] == 0)
    return;
  const TPoint depart{d->x + p->x, d->y + p->y};
  for (std::int32_t i = 0; i < ma_collection_regle->count(); ++i) {
    auto* r = dynamic_cast<TUne_rules*>(ma_collection_regle->at(i));
    if (r == nullptr) continue;
    const bool pour = r->pour_ce_point == p->relational_name, avec = r->avec_ce_point == p->relational_name;
    if (!pour && !avec) continue;
    for (std::int32_t k = 0; k < c->count(); ++k) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(k));
      if (!Est_exactement<Tforme_dessin>(f) || f == d) continue;
      for (std::int32_t j = 0; j < f->elements->count(); ++j) {
        TestNode* n = f->elements->noeud(j);
        if (n == nullptr || n->relational_name[0] == 0) continue;
        if (!(r->avec_ce_point == n->relational_name || r->pour_ce_point == n->relational_name)) continue;
        // Pending painting is done first; otherwise it would come later and cover the line.
        UpdateWindow(hwindow);
        HDC dc = GetDC(hwindow);
        if (dc == nullptr) return;
        map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
        auto trait = std::make_unique<Tforme_dessin>(depart.x, depart.y);
        // The end is relative to the line's own origin: from 1200,500 to a point at 2000,900 it is
        // 800,400.
        trait->elements->add_ligne(f->x + n->x - depart.x, f->y + n->y - depart.y);
        trait->epaisseur = _10mm_to_log_pouce(1);
        trait->style_line = 1;
        trait->couleur_pinceau = 0xFFFF00;
        trait->brush1.lbColor = 0xFF;
        T_forme_cotation& q = trait->cotation;
        q.debut = 1;
        q.fin = 1;
        q.bool_check_inverse = q.bool_check_ferme = q.bool_check_colore = q.bool_check_incurver = -1;
        q.bool_check_Taquet = q.bool_check_cote = 0;
        // The size follows the form reached: one 3000 by 1200 gives 300.
        q.cota_taille = std::max(f->la_hauteur(), f->la_largeur()) / 10;
        q.cota_angle = 18;
        trait->calcul();
        // The widest possible rectangle keeps any part of the line from falling outside it. Its
        // width does not fit in 32 bits, so it must not be computed as right minus left.
        TRect tout{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        trait->paint(dc, &tout);
        ReleaseDC(hwindow, dc);
      }
    }
  }
}
