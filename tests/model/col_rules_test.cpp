// Rules of points and colours: their lines and records, clones, removal by
// node and the deletion of elements bound to an erased path.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_rules.h"
#include "model/metalist_vide.h"
#include "model/points.h"
#include "model/tforme_dessin.h"

namespace {

using document::contenu;

TDPoint* noeud(const char* nom) {
  auto* n = new TDPoint(0, 0);
  std::strncpy(n->relational_name, nom, 32);
  return n;
}

Tforme_dessin* chemin(std::initializer_list<const char*> noms) {
  auto* c = new Tforme_dessin(0, 0);
  for (const char* n : noms) c->elements->insert(noeud(n));
  return c;
}

TUne_rules* regle(const char* pour, const char* avec) {
  auto* r = new TUne_rules;
  r->pour_ce_point = pour;
  r->avec_ce_point = avec;
  return r;
}

TEST(Regles, NewPointRuleLinesAndRecords) {
  TUne_rules r;
  TMemoryStream s;
  bool erreur = false;
  r.Export_ato(&s, erreur, nullptr);
  EXPECT_EQ(contenu(s).substr(0, 26), "Rule_name= \r\nRule_Applied=");
  EXPECT_NE(contenu(s).find("Rule_Position_relative=0\r\n"), std::string::npos);
  EXPECT_NE(contenu(s).find("Rule_Inverted=0\r\n"), std::string::npos);

  r.inversion_positive = true;
  r.edit_numeric_x = -7;
  r.deuxieme_rotation = 45;  // not part of the binary form
  std::unique_ptr<node> copie(r.Clone());
  EXPECT_TRUE(static_cast<TUne_rules*>(copie.get())->inversion_positive);
  EXPECT_EQ(static_cast<TUne_rules*>(copie.get())->deuxieme_rotation, 45);

  Tcol_rules vide;
  Metalist_vide t;
  vide.For_rules_zizoraru(&t);
  EXPECT_EQ(t.compte, 0);
  Tcol_rules regles;
  regles.insert(copie.release());
  regles.For_rules_zizoraru(&t);
  t.Mode_ajouter();
  regles.For_rules_zizoraru(&t);
  std::vector<std::pair<int, int>> v;
  for (const auto& e : t.tableau) v.push_back({e.atype, e.avalue});
  EXPECT_EQ(v, (std::vector<std::pair<int, int>>{{1900, 1}, {1901, 1}, {1901, ' '}, {1902, 1}, {1902, ' '},
                                                 {1903, 0}, {1904, 0}, {1905, 0}, {1906, -7}, {1907, 0},
                                                 {1930, 0}, {1931, 0}, {1932, 1}, {1900, 0}}));
}

TEST(Regles, RemovalByNodeLeavesColourRules) {
  Tcol_rules regles;
  regles.insert(regle("A", "B"));
  auto* couleur = new TUne_Regle_pour_la_couleur;
  couleur->pour_cette_element = "A";
  regles.insert(couleur);
  regles.insert(regle("C", "A"));
  regles.insert(regle("D", "E"));
  std::unique_ptr<node> n(noeud("A"));
  regles.Suppr_des_regles_associer_a_ce_point(n.get());
  ASSERT_EQ(regles.count(), 2);
  EXPECT_EQ(regles.at(0), couleur);
  std::unique_ptr<Tforme_dessin> c(chemin({"X", "E"}));
  EXPECT_TRUE(regles.Ask_Do_you_found_relation(c.get()));
  regles.Suppr_des_regles_associer_a_ce_dessin(c.get());
  EXPECT_EQ(regles.count(), 1);
  EXPECT_FALSE(regles.Ask_Do_you_found_relation(c.get()));
}

TEST(Regles, ErasingAPathDeletesTheElementsBoundToIt) {
  Tcol_rules regles;
  regles.insert(regle("P", "Q"));
  TCalque calque("c");
  auto* efface = chemin({"Q"});
  auto* lie = chemin({"P"});
  auto* libre = chemin({"R"});
  calque.metalist::insert(efface);
  calque.metalist::insert(lie);
  calque.metalist::insert(libre);
  regles.Ces_vecteurs_sont_associer_mais_la_fonction_supprimer_is_called_comme_une_gomme(&calque, efface);
  ASSERT_EQ(calque.count(), 2);
  EXPECT_EQ(calque.at(0), efface);
  EXPECT_EQ(calque.at(1), libre);

  // Nodes without names bind nothing.
  auto* sans_nom = chemin({""});
  calque.metalist::insert(sans_nom);
  regles.insert(regle("R", ""));
  regles.Ces_vecteurs_sont_associer_mais_la_fonction_supprimer_is_called_comme_une_gomme(&calque, sans_nom);
  EXPECT_EQ(calque.count(), 3);
}

}  // namespace
