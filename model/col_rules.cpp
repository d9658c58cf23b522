// Rules of points and colours: their writers, cloning and removal.

#include "model/col_rules.h"

#include <typeinfo>  // typeid

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/col_dessin.h"     // tcol_dessin_main
#include "model/font_ob2.h"       // elementlist
#include "model/points.h"         // TDPoint
#include "model/text_stream.h"    // Ecrire_ligne_ansi
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/wformes.h"        // TForme::get_elements

namespace {
std::string s(bool v) { return v ? "1" : "0"; }
// The 64-bit parameter takes both the signed fields and the unsigned colours without changing
// their value.
std::string n(std::int64_t v) { return std::to_string(v); }
}  // namespace

// Flags are written as 1 or 0 whatever non-zero value a LongBool holds, so -1 gives "1". The flag
// and window parameters play no part.
void TUne_rules::Export_ato(TStream* f, bool&, HWND) {
  Ecrire_ligne_ansi(f, "Rule_name=" + pour_ce_point);
  Ecrire_ligne_ansi(f, "Rule_Applied=" + avec_ce_point);
  Ecrire_ligne_ansi(f, "Rule_Position_relative=" + s(radio_position_relative != 0));
  Ecrire_ligne_ansi(f, "Rule_Position_angulaire=" + s(radio_Position_angulary != 0));
  Ecrire_ligne_ansi(f, "Rule_Position_between=" + s(radio_Position_entre_deux != 0));
  Ecrire_ligne_ansi(f, "Rule_Numeric_x=" + n(edit_numeric_x));
  Ecrire_ligne_ansi(f, "Rule_Numeric_y=" + n(edit_numeric_y));
  Ecrire_ligne_ansi(f, "Rule_Distance=" + n(distance));
  Ecrire_ligne_ansi(f, "Rule_Rotation=" + n(rotation));
  Ecrire_ligne_ansi(f, "Rule_From_plot=" + entre_ce_point);
  Ecrire_ligne_ansi(f, "Rule_With_plot=" + et_ce_point);
  Ecrire_ligne_ansi(f, "Rule_Second_Rotation=" + n(deuxieme_rotation));
  Ecrire_ligne_ansi(f, "Rule_Inverted=" + s(inversion_positive));
}

void TUne_rules::rules_zizoraru(node* t) {
  if (t == nullptr) return;
  t->Export_ato_binaire_string(1901, pour_ce_point);
  t->Export_ato_binaire_string(1902, avec_ce_point);
  t->Export_ato_binaire_bool(1903, radio_position_relative != 0);
  t->Export_ato_binaire_bool(1904, radio_Position_angulary != 0);
  t->Export_ato_binaire_bool(1905, radio_Position_entre_deux != 0);
  t->Export_ato_binaire_integer(1906, edit_numeric_x);
  t->Export_ato_binaire_integer(1907, edit_numeric_y);
  t->Export_ato_binaire_integer(1930, distance);
  t->Export_ato_binaire_integer(1931, rotation);
  t->Export_ato_binaire_bool(1932, inversion_positive);
}

// The copy is made field by field, so a field added to the class must be added here too or the
// clone keeps its default. The caller receives a new object that shares nothing with this one.
node* TUne_rules::Clone() {
  auto* c = new TUne_rules;
  c->distance = distance;
  c->rotation = rotation;
  c->inversion_positive = inversion_positive;
  c->pour_ce_point = pour_ce_point;
  c->avec_ce_point = avec_ce_point;
  c->radio_position_relative = radio_position_relative;
  c->radio_Position_angulary = radio_Position_angulary;
  c->radio_Position_entre_deux = radio_Position_entre_deux;
  c->edit_numeric_x = edit_numeric_x;
  c->edit_numeric_y = edit_numeric_y;
  c->entre_ce_point = entre_ce_point;
  c->et_ce_point = et_ce_point;
  c->deuxieme_rotation = deuxieme_rotation;
  return c;
}

node* TUne_Regle_pour_la_couleur::Clone() {
  auto* c = new TUne_Regle_pour_la_couleur;
  c->pour_cette_element = pour_cette_element;
  c->avec_cette_element = avec_cette_element;
  c->une_couleur_de_contour = une_couleur_de_contour;
  c->une_couleur_de_remplissage = une_couleur_de_remplissage;
  return c;
}

void TUne_Regle_pour_la_couleur::Export_ato(TStream* f, bool&, HWND) {
  Ecrire_ligne_ansi(f, "Color_name=Color_rules");
  Ecrire_ligne_ansi(f, "pour_cette_element=" + pour_cette_element);
  Ecrire_ligne_ansi(f, "avec_cette_element=" + avec_cette_element);
  Ecrire_ligne_ansi(f, "une_couleur_de_contour=" + n(une_couleur_de_contour));
  Ecrire_ligne_ansi(f, "une_couleur_de_remplissage=" + n(une_couleur_de_remplissage));
}

// The two forms can show a colour differently: 0xFFFFFFFF is 4294967295 in the text but -1 here
// after the signed cast, with the same 32 bits. Values up to 0x7FFFFFFF, such as the default
// 0xFFFFFF, read alike in both.
void TUne_Regle_pour_la_couleur::rules_zizoraru(node* t) {
  if (t == nullptr) return;
  t->Export_ato_binaire_string(1910, pour_cette_element);
  t->Export_ato_binaire_string(1911, avec_cette_element);
  t->Export_ato_binaire_couleur(1912, std::int32_t(une_couleur_de_contour));
  t->Export_ato_binaire_couleur(1913, std::int32_t(une_couleur_de_remplissage));
}

// The rules are cloned through their virtual Clone, so point and colour rules keep their own type.
// After null entries are dropped, an index in the copy may differ from the one in the source.
node* Tcol_rules::Clone() {
  auto* c = new Tcol_rules;
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* r = at(i)) c->insert(r->Clone());
  return c;
}

// The 1900 records bracket the rules, 1 opening and 0 closing. An entry that is not a rule adds
// nothing between them, and the brackets appear as soon as the list has an entry.
void Tcol_rules::For_rules_zizoraru(node* t) {
  if (t == nullptr || count() == 0) return;
  t->Export_ato_binaire_integer(1900, 1);
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* r = dynamic_cast<TUne_lois_pour_tous*>(at(i))) r->rules_zizoraru(t);
  t->Export_ato_binaire_integer(1900, 0);
}

namespace {

// Gives null for a null node as well as for one that is not a TDPoint, so callers test only the
// result. The pointer belongs to the node and must not be used after the node is freed.
const char* nom_du_noeud(node* n) {
  auto* p = dynamic_cast<TDPoint*>(n);
  return p ? p->relational_name : nullptr;
}

// A path's own node list, or the list any other element gives.
metalist* noeuds_de(TForme* f) {
  // The path case is tested first, so a Tforme_dessin is read directly from its elements member
  // without calling get_elements. The list stays owned by the element.
  if (auto* d = dynamic_cast<Tforme_dessin*>(f)) return d->elements.get();
  return f ? f->get_elements() : nullptr;
}

metalist* noeuds_du_chemin(Tforme_dessin* c) { return c ? c->elements.get() : nullptr; }

}  // namespace

void Tcol_rules::Suppr_des_regles_associer_a_ce_point(node* noeud) {
  const char* nom = nom_du_noeud(noeud);
  // A null name must stop here, because comparing a std::string with a null pointer is undefined.
  if (nom == nullptr) return;
  // From the last entry, so that removing does not skip one.
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (auto* r = dynamic_cast<TUne_rules*>(at(i)); r && (r->pour_ce_point == nom || r->avec_ce_point == nom))
      atfree(i);
}

// Each node makes its own pass over the rules, so a rule naming two nodes of the path is already
// gone when the second is handled. The path and its nodes are only read.
void Tcol_rules::Suppr_des_regles_associer_a_ce_dessin(Tforme_dessin* chemin) {
  metalist* noeuds = noeuds_du_chemin(chemin);
  if (noeuds == nullptr) return;
  for (std::int32_t k = 0; k < noeuds->count(); ++k) Suppr_des_regles_associer_a_ce_point(noeuds->at(k));
}

// Uses the same match on either side of a rule as the removal, so true means that removing the
// rules of this path would delete at least one. It stops at the first match.
bool Tcol_rules::Ask_Do_you_found_relation(Tforme_dessin* chemin) {
  metalist* noeuds = noeuds_du_chemin(chemin);
  if (noeuds == nullptr) return false;
  for (std::int32_t k = 0; k < noeuds->count(); ++k) {
    const char* nom = nom_du_noeud(noeuds->at(k));
    if (nom == nullptr) continue;
    for (std::int32_t i = 0; i < count(); ++i)
      if (auto* r = dynamic_cast<TUne_rules*>(at(i)); r && (r->pour_ce_point == nom || r->avec_ce_point == nom))
        return true;
  }
  return false;
}

// Only the pour_ce_point side is examined: a name found solely in avec_ce_point gives false. The
// name must not be null, since it is compared with a std::string.
bool Tcol_rules::Une_regle_pour_ce_point(const char* nom) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* r = dynamic_cast<TUne_rules*>(at(i)); r && r->pour_ce_point == nom) return true;
  return false;
}

// The link is followed one way: with pour_ce_point "A" and avec_ce_point "B", erasing the path
// that holds "B" deletes elements holding "A", but not the reverse. The rules themselves stay in
// the list, so removing the rules of the path has to come after this call, or no link would be
// found. Elements bound in turn to a deleted one are not searched for.
void Tcol_rules::Ces_vecteurs_sont_associer_mais_la_fonction_supprimer_is_called_comme_une_gomme(
    tcol_dessin_main* collection, Tforme_dessin* chemin) {
  metalist* noeuds = noeuds_du_chemin(chemin);
  if (collection == nullptr || noeuds == nullptr) return;
  try {
    // Going down from the last index keeps the remaining indices valid when atfree removes an
    // entry.
    for (std::int32_t e = collection->pred_count(); e >= 0; --e) {
      TForme* element = collection->forme(e);
      metalist* siens = noeuds_de(element);
      // The path itself is left out even when a rule joins two of its own nodes; freeing it would
      // invalidate the node list that the loops still read.
      if (element == nullptr || element == chemin || siens == nullptr) continue;
      bool lie = false;
      for (std::int32_t k = 0; k < noeuds->count() && !lie; ++k) {
        const char* nom = nom_du_noeud(noeuds->at(k));
        // An empty name identifies no point, so it must not tie unnamed nodes together.
        if (nom == nullptr || nom[0] == 0) continue;
        for (std::int32_t i = 0; i < count() && !lie; ++i) {
          auto* r = dynamic_cast<TUne_rules*>(at(i));
          if (r == nullptr || r->avec_ce_point != nom) continue;
          // Once the rule's avec_ce_point matches the path, one node of the other element bearing
          // its pour_ce_point is enough. The flag then ends all three inner loops.
          for (std::int32_t j = 0; j < siens->count() && !lie; ++j)
            if (const char* autre = nom_du_noeud(siens->at(j)); autre && r->pour_ce_point == autre) lie = true;
        }
      }
      // Deletion waits until the searches are over, because it frees the element whose node list
      // they were reading.
      if (lie) collection->atfree(e);
    }
  } catch (...) {
    // The failure is reported and goes no further; elements deleted before it stay deleted.
    Signaler_l_echec("Retrait des éléments liés par une règle");
  }
}
