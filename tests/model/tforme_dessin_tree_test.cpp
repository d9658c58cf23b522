// The property-tree entries of a path shape, read back from the memory tree
// with their exact texts.

#include <gtest/gtest.h>

#include <algorithm>  // find, any_of
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"
#include "model/arbre_memoire.h"
#include "model/tforme_dessin.h"

namespace {

// Runs a shape's Tree_enum into a memory tree and compares the texts it leaves there. chemin()
// builds the path and entrees() lists it under a "Calque" entry, then returns the texts below the
// shape's header. These texts depend on the global unite_affichage, so each test sets the unit
// before listing and the fixture restores the earlier one.
class ArbreDessin : public ::testing::Test {
 protected:
  void SetUp() override { unite_ = unite_affichage; }
  void TearDown() override { unite_affichage = unite_; }
  t_coordonne unite_{};
};

std::unique_ptr<Tforme_dessin> chemin(std::int32_t x, std::int32_t y, std::vector<TPoint> lignes) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  // With both ends at 0 the shape starts without dimension marks; the dimension test sets them
  // again and calls calcul() once more.
  f->cotation.debut = f->cotation.fin = 0;
  f->couleur_pinceau = 0;
  for (const TPoint& p : lignes) f->elements->add_ligne(p.x, p.y);
  f->calcul();
  return f;
}

// The texts under the shape's header.
std::vector<std::string> entrees(Tforme_dessin& f, Tarbre_memoire& arbre, const std::string& nom = {}) {
  node_tree::entry parent = arbre.AddChild(nullptr, "Calque");
  f.set_name(nom);
  f.Tree_enum(nullptr, &arbre, parent, false, 0, false, 7);
  auto* p = Tarbre_memoire::de(parent);
  // An unnamed shape's header is the first child of "Calque"; a named one's stands next to
  // "Calque" under the root, at index 1. That index is right only in a tree nothing else was
  // listed in, so pass a fresh one for each call.
  Tarbre_memoire::Entree* h = nom.empty() ? p->enfants.at(0).get() : arbre.racine.enfants.at(1).get();
  return arbre.textes(h);
}

bool contient(const std::vector<std::string>& v, const std::string& t) {
  return std::find(v.begin(), v.end(), t) != v.end();
}

TEST_F(ArbreDessin, UnnamedLineInCentimetres) {
  unite_affichage = TCorrd_Centimetre;
  auto f = chemin(1440, 2880, {{1440, 0}});
  Tarbre_memoire arbre;
  const auto t = entrees(*f, arbre);
  auto* parent = arbre.racine.enfants.at(0).get();
  ASSERT_EQ(parent->enfants.size(), 1u);
  EXPECT_EQ(parent->enfants[0]->texte, "7 Dessin");
  // The node and array entries put themselves first; ours follow in order.
  const auto vide = std::find(t.begin(), t.end(), "");
  // At least three entries must remain from the empty text on, or vide[1] and vide[2] would read
  // past the end.
  ASSERT_TRUE(vide != t.end() && t.end() - vide >= 3) << ::testing::PrintToString(t);
  EXPECT_EQ(vide[1].rfind("Coordonn\u00e9es :  x,y = ", 0), 0u) << vide[1];
  EXPECT_EQ(vide[2].rfind("longeur = ", 0), 0u) << vide[2];
  // 1440 twips are one inch, 25.4 mm, so the centimetre setting still prints this length in
  // millimetres.
  EXPECT_TRUE(contient(t, "P\u00e9rim\u00e8tre = 25.400 mm")) << ::testing::PrintToString(t);
  EXPECT_TRUE(contient(t, "P\u00e9rim\u00e8tre arrondi =  25 mm")) << ::testing::PrintToString(t);
  EXPECT_TRUE(contient(t, "Cette s\u00e9lection est un segment de droite"));
  // The line is level at y = 2880 twips, 50.8 mm: slope 0.00 and intercept 50.80.
  EXPECT_TRUE(contient(t, "Equation Y=0.00X+50.80")) << ::testing::PrintToString(t);
  EXPECT_TRUE(contient(t, "La racine carr\u00e9 de (25\u00b2 + 0\u00b2)")) << ::testing::PrintToString(t);
}

TEST_F(ArbreDessin, NamedShapeHeaderSitsBesideTheParent) {
  unite_affichage = TCorrd_Twips;
  auto f = chemin(0, 0, {{100, 0}});
  Tarbre_memoire arbre;
  entrees(*f, arbre, "poutre");
  ASSERT_EQ(arbre.racine.enfants.size(), 2u);
  EXPECT_EQ(arbre.racine.enfants[1]->texte, "7 Dessin \"poutre\"");
}

TEST_F(ArbreDessin, SquareAreaWithThreeDecimals) {
  unite_affichage = TCorrd_Centimetre;
  auto f = chemin(0, 0, {{1440, 0}, {1440, 1440}, {0, 1440}});
  f->Add_poly();
  // chemin() ran calcul() on the open path; the closing node added since then calls for another
  // run.
  f->calcul();
  Tarbre_memoire arbre;
  const auto t = entrees(*f, arbre);
  // One inch squared: 25.4 x 25.4 = 645.16 mm². The rounded line gives whole numbers, 645 mm² and
  // 6 cm² for 6.4516.
  EXPECT_TRUE(contient(t, "Aire = 645.160 mm\u00b2")) << ::testing::PrintToString(t);
  EXPECT_TRUE(contient(t, "Aire arrondi = 645.000 mm\u00b2 soit 6.000 cm\u00b2")) << ::testing::PrintToString(t);
  unite_affichage = TCorrd_Twips;
  // A second tree, so the texts listed in centimetres cannot mix with those in twips, where no
  // area line may appear.
  Tarbre_memoire autre;
  for (const auto& e : entrees(*f, autre)) EXPECT_EQ(e.rfind("Aire", 0), std::string::npos) << e;
}

TEST_F(ArbreDessin, RightAngleIsRemarkable) {
  unite_affichage = TCorrd_Centimetre;
  auto f = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  Tarbre_memoire arbre;
  const auto t = entrees(*f, arbre);
  EXPECT_TRUE(contient(t, "L'angle form\u00e9 entre ces deux segments est de 90.00\u00b0")) << ::testing::PrintToString(t);
  EXPECT_TRUE(contient(t, "Angle remarquable utile.pisur2"));
  // y grows downwards, so the second segment, from 1000,0 to 1000,1000, reads as 270 degrees and
  // not 90.
  EXPECT_TRUE(contient(t, "Angles de ces segments : 0.00\u00b0 270.00\u00b0 ")) << ::testing::PrintToString(t);
}

TEST_F(ArbreDessin, LongPolylineListsNoSegmentAngles) {
  unite_affichage = TCorrd_Centimetre;
  std::vector<TPoint> p;
  // Eleven points plus the start node make the 12 elements named below; y alternates between 100
  // and 0.
  for (int i = 1; i < 12; ++i) p.push_back({i * 100, (i % 2) * 100});
  auto f = chemin(0, 0, p);
  Tarbre_memoire arbre;
  const auto t = entrees(*f, arbre);
  EXPECT_TRUE(contient(t, "Cette s\u00e9lection est une polyligne de 12 \u00e9l\u00e9ments"));
  for (const auto& e : t) EXPECT_EQ(e.rfind("Angles de ces segments", 0), std::string::npos);
}

TEST_F(ArbreDessin, DimensionSettingsComeFirst) {
  unite_affichage = TCorrd_Twips;
  auto f = chemin(0, 0, {{1440, 0}});
  f->cotation.debut = 1;
  f->cotation.fin = 5;
  // Set as -1 but listed as 1 in c[7].
  f->cotation.bool_check_ferme = -1;
  f->calcul();
  Tarbre_memoire arbre;
  const auto t = entrees(*f, arbre);
  Tarbre_memoire::Entree* cotation = nullptr;
  // The dimension entries sit one level deeper, under a "Cotation" child of the shape's header, so
  // entrees() does not return them.
  for (auto& e : arbre.racine.enfants.at(0)->enfants.at(0)->enfants)
    if (e->texte == "Cotation") cotation = e.get();
  ASSERT_NE(cotation, nullptr) << ::testing::PrintToString(t);
  const auto c = arbre.textes(cotation);
  // Guards the indices up to c[8] below.
  ASSERT_GE(c.size(), 9u) << ::testing::PrintToString(c);
  EXPECT_EQ(c[0], "Cotation commencer avec une fl\u00e8che");
  EXPECT_EQ(c[1], "Cotation terminale avec un carre");
  EXPECT_EQ(c[7], "Cotation fermer : 1");
  EXPECT_EQ(c[8], "Cotation color\u00e9 : 0");
}

// In metres the nodes are listed at the scale of the shape's own "x,y"
// line (they were in centimetres labelled metres, 100 times too large).
TEST_F(ArbreDessin, NodesInMetresAtTheScaleOfTheCoordinates) {
  unite_affichage = TCorrd_Metre;
  // 1020 twips are 17.99 mm and 1304 twips 23.0 mm, hence 0.018 and 0.023 metres.
  auto f = chemin(1020, 1304, {{1440, 0}});
  Tarbre_memoire arbre;
  entrees(*f, arbre);
  std::vector<std::string> tout;
  // Walks the tree to its full depth, since node entries lie below the level entrees() returns. It
  // is a std::function because a lambda held by auto cannot name itself in its own initializer.
  const std::function<void(const Tarbre_memoire::Entree&)> lire = [&](const Tarbre_memoire::Entree& e) {
    tout.push_back(e.texte);
    for (const auto& enfant : e.enfants) lire(*enfant);
  };
  lire(arbre.racine);
  EXPECT_TRUE(contient(tout, "Coordonn\u00e9es :  x,y = 0.018 : 0.023 M\u00e8tre")) << ::testing::PrintToString(tout);
  // The start node is 0,0 relative to the origin, so finding 0.018 and 0.023 shows that nodes are
  // listed at absolute positions. The search is for a part of the text, as the entry may hold more
  // around it.
  EXPECT_TRUE(std::any_of(tout.begin(), tout.end(), [](const std::string& t) {
    return t.find("0.018 M\u00e8tre ; 0.023 M\u00e8tre") != std::string::npos;
  })) << ::testing::PrintToString(tout);
}

}  // namespace
