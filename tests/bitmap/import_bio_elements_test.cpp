// The element blocks of the native binary reader: every element kind the
// writers give reads back and writes the same records again; the style
// block's rules; nested containers; damaged blocks.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "io/elements_fixture.h"
#include "io/import_bio.h"
#include "model/tformedk.h"
#include "model/col_rules.h"

namespace {

struct R {
  std::int32_t tag, valeur;
};

// The records an element's binary writer gives.
std::vector<R> enregistrements(node* e) {
  Metalist_vide t;
  e->Export_ato_binaire(&t);
  t.Mode_ajouter();
  e->Export_ato_binaire(&t);
  std::vector<R> r;
  for (const t_adresse_xy& a : t.tableau) r.push_back({a.atype, a.avalue});
  return r;
}

// "BB", a layer "a" holding the records, the end record.
std::string fichier(const std::vector<R>& elements) {
  std::vector<R> r{{599, 1}, {599, 'a'}};
  r.insert(r.end(), elements.begin(), elements.end());
  r.push_back({888, 888});
  r.push_back({999, 999});
  std::string t = "BB";
  for (const R& e : r) {
    char b[8];
    std::memcpy(b, &e.tag, 4);
    std::memcpy(b + 4, &e.valeur, 4);
    t.append(b, 8);
  }
  return t;
}

std::vector<R> operator+(std::vector<R> a, const std::vector<R>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool operator==(const R& a, const R& b) { return a.tag == b.tag && a.valeur == b.valeur; }
void PrintTo(const R& r, std::ostream* os) { *os << "(" << r.tag << ", " << r.valeur << ")"; }

class BlocsBinaires : public document::DocumentTest {
 protected:
  bool lire(const std::vector<R>& elements) {
    const std::string t = fichier(elements);
    Tcible_bio c{&plan_, nullptr, nullptr, nullptr};
    return lecture_bio_memoire(t.data(), std::int64_t(t.size()), c);
  }
  TCalque& calque() { return *plan_.calque(0); }
  template <class T>
  T* element(std::int32_t i = 0) {
    return i < calque().count() ? dynamic_cast<T*>(calque().at(i)) : nullptr;
  }
  tcol_plan plan_;
};

TEST_F(BlocsBinaires, EveryElementKindReadsBackAndWritesTheSameRecords) {
  for (const elements::Tcas& cas : elements::tous_les_cas()) {
    if (!cas.en_binaire) continue;
    SCOPED_TRACE(cas.nom);
    std::unique_ptr<TForme> original(cas.faire());
    const std::vector<R> r = enregistrements(original.get());
    ASSERT_TRUE(lire(r));
    ASSERT_EQ(calque().count(), 1);
    EXPECT_EQ(typeid(*calque().at(0)), typeid(*original));
    EXPECT_EQ(enregistrements(calque().at(0)), r);
  }
}

TEST_F(BlocsBinaires, TilingKeepsItsSwitchesAndPatchItsControlPoints) {
  std::unique_ptr<tforme_pavage> p(elements::pavage());
  p->masked = true;
  p->visible = false;
  std::unique_ptr<tforme_bicubic> b(elements::patch());
  ASSERT_TRUE(lire(enregistrements(p.get()) + enregistrements(b.get())));
  ASSERT_EQ(calque().count(), 2);
  auto* q = element<tforme_pavage>(0);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->is_inverse);
  EXPECT_FALSE(q->visible);
  EXPECT_TRUE(q->masked);  // kept by the binary form only
  EXPECT_EQ(q->groupe->count(), 1);
  auto* c = element<tforme_bicubic>(1);
  ASSERT_NE(c, nullptr);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(c->tableau[i][j].x, b->tableau[i][j].x);
      EXPECT_EQ(c->tableau[i][j].y, b->tableau[i][j].y);
    }
}

TEST_F(BlocsBinaires, ImageFromSixPixelRecords) {
  // 3 x 2 from six pixel records, rows from the top.
  std::vector<R> r = {{1000, 1}, {1003, 0}, {1004, 0}, {1005, 30}, {1006, 20}, {1021, 3}, {1022, 2}};
  for (std::int32_t k = 0; k < 6; ++k) r.push_back({1008, 0x010101 * (k + 1)});
  r.push_back({1000, 0});
  ASSERT_TRUE(lire(r));
  auto* i = element<Tforme_TBitMap>();
  ASSERT_NE(i, nullptr);
  ASSERT_EQ(i->BitMap->Width(), 3);
  ASSERT_EQ(i->BitMap->Height(), 2);
  TFastBitmap2 f;
  f.Copy(i->BitMap.get());
  EXPECT_EQ(f.GetPixel(0, 0), 0x010101u);
  EXPECT_EQ(f.GetPixel(2, 0), 0x030303u);
  EXPECT_EQ(f.GetPixel(0, 1), 0x040404u);
  EXPECT_EQ(f.GetPixel(2, 1), 0x060606u);
}

TEST_F(BlocsBinaires, ParametricFigures) {
  // Kind 728 makes a flood-fill marker (records before the kind are
  // ignored, a tag of another kind too); a nuclear figure's rotation of 90
  // is a quarter turn, in radians.
  std::unique_ptr<Tforme_dessin> apres(elements::chemin("apres", 1, 1));
  ASSERT_TRUE(lire(std::vector<R>{{2000, 1}, {2002, 5}, {2001, 728}, {2002, 9}, {2800, 1}, {2000, 0}, {2000, 1},
                                  {2001, 506}, {2002, 300}, {2005, 50}, {2202, 6}, {2204, 1}, {2305, 90}, {2000, 0}} +
                   enregistrements(apres.get())));
  ASSERT_EQ(calque().count(), 3);
  auto* marqueur = element<tformedb_floodfill>(0);
  ASSERT_NE(marqueur, nullptr);
  EXPECT_EQ(marqueur->x, 9);
  auto* n = element<tformedk_nucleaire>(1);
  ASSERT_NE(n, nullptr);
  EXPECT_DOUBLE_EQ(n->angle_rotation, std::numbers::pi / 2);
  EXPECT_EQ(n->nb_division, 6);
  EXPECT_TRUE(n->helice);
  EXPECT_EQ(n->x, 300);
  EXPECT_NE(element<Tforme_dessin>(2), nullptr);
}

TEST_F(BlocsBinaires, RulesBlockReplacesTheRules) {
  Tcol_rules ecrites;
  auto* p = new TUne_rules;
  p->pour_ce_point = "A";
  p->avec_ce_point = "B";
  p->distance = 12;
  p->radio_Position_angulary = -1;
  ecrites.insert(p);
  auto* c = new TUne_Regle_pour_la_couleur;
  c->pour_cette_element = "C";
  c->une_couleur_de_remplissage = 0x123456;
  ecrites.insert(c);
  Metalist_vide t;
  ecrites.For_rules_zizoraru(&t);
  t.Mode_ajouter();
  ecrites.For_rules_zizoraru(&t);
  std::vector<R> r;
  for (const t_adresse_xy& a : t.tableau) r.push_back({a.atype, a.avalue});
  Tcol_rules lues;
  lues.insert(new TUne_rules);  // replaced by the block
  const std::string f = fichier(r);
  Tcible_bio cible{&plan_, nullptr, nullptr, nullptr, &lues};
  ASSERT_TRUE(lecture_bio_memoire(f.data(), std::int64_t(f.size()), cible));
  ASSERT_EQ(lues.count(), 2);
  auto* q = dynamic_cast<TUne_rules*>(lues.at(0));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->pour_ce_point, "A");
  EXPECT_EQ(q->avec_ce_point, "B");
  EXPECT_EQ(q->distance, 12);
  EXPECT_NE(q->radio_Position_angulary, 0);
  auto* d = dynamic_cast<TUne_Regle_pour_la_couleur*>(lues.at(1));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->une_couleur_de_remplissage, 0x123456u);
}

TEST_F(BlocsBinaires, StyleBlockRules) {
  // Only 126: rop2 and nothing else. Relief 2, light 3, hatching 4 switch
  // their effects on; other values leave them off.
  const struct {
    std::vector<R> style;
    bool relief, lumiere, hachure;
  } cas[] = {
      {{{126, 9}}, false, false, false},
      {{{82, 2}, {83, 3}, {84, 4}, {126, 13}}, true, true, true},
      {{{82, 1}, {83, 2}, {84, 1}, {126, 13}}, false, false, false},
  };
  for (const auto& c : cas) {
    calque().DeleteAll();
    ASSERT_TRUE(lire(std::vector<R>{{98, 1}} + c.style +
                     std::vector<R>{{3, 2}, {500, 1}, {500, 3}, {501, 90}, {502, 40}, {99, 0}}));
    auto* f = element<Tforme_dessin>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rec_relief.activer != 0, c.relief);
    EXPECT_EQ(f->rec_lumiere.activer != 0, c.lumiere);
    EXPECT_EQ(f->rec_hachure.activer_uno != 0, c.hachure);
    if (c.style.size() == 1) {
      EXPECT_EQ(f->rop2, 9);
    }
  }
  // Two thickness stops come back at their positions; an outline of size 3
  // is on.
  calque().DeleteAll();
  ASSERT_TRUE(lire(std::vector<R>{{98, 1}, {901, 40}, {902, 0}, {901, 10}, {902, 100}, {3000, 3}, {126, 13},
                                  {500, 1}, {500, 3}, {501, 5}, {502, 5}, {99, 0}}));
  auto* f = element<Tforme_dessin>();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->plein_et_delier, nullptr);
  ASSERT_EQ(f->plein_et_delier->Count(), 2);
  EXPECT_EQ(f->plein_et_delier->stop(0)->epaisseur, 40);
  EXPECT_EQ(f->plein_et_delier->stop(1)->pos, 100);
  EXPECT_TRUE(f->rec_outline.activer != 0);
  EXPECT_EQ(f->rec_outline.border_outline_size, 3);
}

TEST_F(BlocsBinaires, NodeKindsCompactLineAndNestedBlends) {
  // Kind 22 is an oval node; 21 the horizontal oblique connector; an
  // unknown kind makes no node and its coordinates are ignored.
  ASSERT_TRUE(lire(std::vector<R>{{98, 1}, {126, 13}, {500, 1}, {500, 22}, {501, 5}, {500, 21}, {500, 77},
                                  {501, 9}, {99, 0}, {2800, 1}, {2844, 1}, {2844, 'A'}, {2805, 40}, {2855, 1},
                                  {2855, 'B'}, {2800, 0}}));
  ASSERT_EQ(calque().count(), 2);
  auto* f = element<Tforme_dessin>(0);
  ASSERT_EQ(f->elements->count(), 3);
  EXPECT_EQ(f->elements->noeud(1)->kind().code, 22);
  EXPECT_EQ(f->elements->noeud(1)->x, 5);
  EXPECT_EQ(f->elements->noeud(2)->kind().code, 21);
  auto* l = element<Tforme_dessin>(1);
  ASSERT_EQ(l->elements->count(), 2);
  EXPECT_EQ(std::string(l->elements->noeud(0)->relational_name), "A");
  EXPECT_EQ(std::string(l->elements->noeud(1)->relational_name), "B");
  EXPECT_EQ(l->elements->noeud(1)->x, 40);
  // The outer blend's fields, written after the inner blend's block, go to
  // the outer blend; its fill stop keeps its transparency.
  calque().DeleteAll();
  std::unique_ptr<tforme_Interpolation> b(elements::fondus_imbriques());
  ASSERT_TRUE(lire(enregistrements(b.get())));
  auto* dehors = element<tforme_Interpolation>();
  ASSERT_NE(dehors, nullptr);
  EXPECT_EQ(dehors->nb_forme_intermediaire, 9);
  auto* dedans = dynamic_cast<tforme_Interpolation*>(dehors->groupe->at(2));
  ASSERT_NE(dedans, nullptr);
  EXPECT_EQ(dedans->nb_forme_intermediaire, 5);
  ASSERT_NE(dehors->cocarde_remplissage, nullptr);
  EXPECT_EQ(dehors->cocarde_remplissage->stop(0)->transparent, 77);
}

TEST_F(BlocsBinaires, AfterAFailureInsideAGroupTheNextElementsGoToTheOuterContainer) {
  // A member path whose node name says it runs far past the data: the
  // failure is caught in the member, the group's closer still closes the
  // group, and the path after it lands in the layer, not in the group.
  std::unique_ptr<Tforme_dessin> apres(elements::chemin("apres", 1, 1));
  const std::vector<R> groupe = {{1100, 1}, {2930, 0}, {2931, 0}, {2932, 10}, {2933, 10}, {98, 1},    {126, 13},
                                 {500, 1},  {500, 3},  {501, 7},  {504, 100000}, {99, 0}, {1100, 0}};
  // (The damaged member makes the reading incomplete; what it read stays.)
  EXPECT_FALSE(lire(groupe + enregistrements(apres.get())));
  ASSERT_EQ(calque().count(), 2);
  auto* g = element<tforme_groupe>(0);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->groupe->count(), 1);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(g->groupe->at(0))->elements->noeud(1)->x, 7);
  EXPECT_NE(element<Tforme_dessin>(1), nullptr);
}

TEST_F(BlocsBinaires, EveryCutOfEveryKindReadsWithoutHarm) {
  for (const elements::Tcas& cas : elements::tous_les_cas()) {
    if (!cas.en_binaire) continue;
    std::unique_ptr<TForme> original(cas.faire());
    const std::string t = fichier(enregistrements(original.get()));
    for (std::size_t n = 2; n < t.size(); n += 8) {
      tcol_plan d;
      Tcible_bio c{&d, nullptr, nullptr, nullptr};
      EXPECT_FALSE(lecture_bio_memoire(t.data(), std::int64_t(n), c)) << cas.nom << " " << n;
    }
  }
}

}  // namespace
