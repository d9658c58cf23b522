// Geometry and editing of the path shape: node deletion, splitting, the
// drag resize, scaling, rotation, mirrors, measures and the attribute
// exchange.

#include <gtest/gtest.h>

#include <cmath>  // M_PI
#include <memory>
#include <string>
#include <vector>

#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr
#include "platform/win/test_api.h"  // recorded_beeps
#include "model/twmsg.h"

namespace {

std::unique_ptr<Tforme_dessin> chemin(std::int32_t x, std::int32_t y, std::vector<TestNode*> noeuds) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->mode_tracer = TDM_Ligne;
  f->cotation.debut = f->cotation.fin = 0;
  for (TestNode* n : noeuds) f->elements->insert(n);
  f->calcul();
  return f;
}

std::string noeuds(const Tforme_dessin& f) {
  std::string s = std::to_string(f.x) + "," + std::to_string(f.y) + " |";
  for (std::int32_t i = 0; i < f.elements->count(); ++i) {
    TestNode* n = f.elements->noeud(i);
    s += " " + n->Get_name() + ":" + std::to_string(n->x) + "," + std::to_string(n->y);
  }
  return s;
}

// Puts back the parts of the current attributes that the tests change.
struct AttributsGardes {
  Trec_rotation rotation = ppr.Rec_rotation;
  Trec_dess dess = ppr.Rec_dess;
  Trec_degrader degrader = ppr.Rec_degrader;
  ~AttributsGardes() {
    ppr.Rec_rotation = rotation;
    ppr.Rec_dess = dess;
    ppr.Rec_degrader = degrader;
  }
};

}  // namespace

TEST(TformeDessinGeometrie, DeletingNodes) {
  // The first node: the origin moves onto the second, which goes.
  auto f = chemin(1000, 1000, {new ligneNode(100, 0), new ligneNode(100, 100)});
  f->CMDelete(TPoint{1000, 1000});
  EXPECT_EQ(noeuds(*f), "1100,1000 | point:0,0 line:0,100");
  // Fewer than three nodes: nothing more is deleted.
  f->CMDelete(TPoint{1100, 1000});
  EXPECT_EQ(f->elements->count(), 2);
  // A middle move node takes the next node's place, which goes.
  auto g = chemin(0, 0, {new ligneNode(100, 0), new pointNode(500, 0), new ligneNode(600, 0), new ligneNode(600, 90)});
  g->CMDelete(TPoint{500, 0});
  EXPECT_EQ(noeuds(*g), "0,0 | point:0,0 line:100,0 point:600,0 line:600,90");
  // Nowhere near a node: nothing.
  g->CMDelete(TPoint{5000, 5000});
  EXPECT_EQ(g->elements->count(), 4);
}

TEST(TformeDessinGeometrie, SplittingAnAssembledPath) {
  auto f = chemin(100, 100, {new ligneNode(50, 0), new ligneNode(50, 50), new polyNode(0, 0), new pointNode(200, 0),
                             new ligneNode(300, 0), new ligneNode(300, 100), new polyNode(0, 0)});
  Tforme_dessin* morceau = nullptr;
  f->desassemble(morceau);
  std::unique_ptr<Tforme_dessin> part(morceau);
  EXPECT_EQ(noeuds(*f), "100,100 | point:0,0 line:50,0 line:50,50 poly:0,0");
  EXPECT_EQ(noeuds(*part), "300,100 | point:0,0 line:100,0 line:100,100 poly:0,0");
  EXPECT_FALSE(part->is_assembler());

  // Without a closing node: an unchanged copy.
  auto o = chemin(0, 0, {new ligneNode(10, 0)});
  o->desassemble(morceau);
  std::unique_ptr<Tforme_dessin> copie(morceau);
  EXPECT_EQ(noeuds(*copie), noeuds(*o));
}

TEST(TformeDessinGeometrie, AssembleKeepsThePlaceOnThePage) {
  auto f = chemin(0, 0, {new ligneNode(10, 0)});
  auto g = chemin(100, 50, {new ligneNode(10, 0)});
  EXPECT_TRUE(f->assemble(g.get()));
  EXPECT_EQ(noeuds(*f), "0,0 | point:0,0 line:10,0 point:100,50 line:110,50");
}

TEST(TformeDessinGeometrie, DragResizeEqualsOneResizeBeforeTheDrag) {
  auto avant = [] {
    auto f = std::unique_ptr<Tforme_dessin>(Tforme_dessin::create_rectangle(1000, 1000, 400, 200));
    f->epaisseur = f->epaisseur_went = 20;
    f->cotation.debut = 1;
    f->cotation.cota_taille = 300;
    f->calcul();
    return f;
  };
  tresize fin;
  fin.pourx = 1.5;
  fin.poury = 2;
  fin.pt_depart = TPoint{1000, 1000};
  fin.pt_fin = TPoint{1000, 1000};

  auto seule = avant();
  seule->resize(fin);

  auto glisse = avant();
  for (double k : {1.2, 0.7, 3.0}) {
    tresize etape = fin;
    etape.pourx = k;
    etape.poury = k;
    glisse->Preparer_un_redimmensionnement();
    glisse->resize(etape);
  }
  glisse->Finalisation_du_redimmensionnement();
  glisse->resize(fin);
  EXPECT_EQ(noeuds(*glisse), noeuds(*seule));
  EXPECT_EQ(glisse->epaisseur, seule->epaisseur);
  EXPECT_EQ(glisse->cotation.cota_taille, 450);
  EXPECT_EQ(seule->cotation.cota_taille, 450);
  EXPECT_EQ(glisse->rect.right, seule->rect.right);
  EXPECT_FALSE(glisse->elements_clone);

  // A dimension never gets smaller than 10 twips.
  tresize petit = fin;
  petit.pourx = 0.001;
  seule->resize(petit);
  EXPECT_EQ(seule->cotation.cota_taille, 10);
}

TEST(TformeDessinGeometrie, ScalingRotatingAndMirroring) {
  auto f = chemin(100, 200, {new ligneNode(10, 20)});
  f->Resize3d(2, 3, 7);
  EXPECT_EQ(noeuds(*f), "200,600 | point:0,0 line:20,60");

  AttributsGardes garde;
  ppr.Rec_rotation = Trec_rotation{};
  ppr.Rec_rotation.sur_z = -1;
  auto r = chemin(0, 0, {new ligneNode(1000, 0)});
  EXPECT_TRUE(r->do_rotation(0, 0, M_PI / 2, false, false));
  EXPECT_EQ(noeuds(*r), "0,0 | point:0,0 line:0,-1000");
  // Degrees about the centre of the box: without point arrays the nodes turn.
  auto c = chemin(0, 0, {new ligneNode(1000, 0)});
  c->epaisseur = c->epaisseur_went = 0;
  c->calcul();
  c->do_rotation(nullptr, 90.0, false);
  EXPECT_EQ(noeuds(*c), "500,500 | point:0,0 line:0,-1000");
  // Roll of a path holding a quarter node fails and keeps the origin.
  ppr.Rec_rotation = Trec_rotation{};
  ppr.Rec_rotation.sur_y = -1;
  auto q = chemin(50, 60, {new QuarteNode(100, 100)});
  EXPECT_FALSE(q->do_rotation(0, 0, 1.0, false, false));
  EXPECT_EQ(noeuds(*q), "50,60 | point:0,0 quart:100,100");

  auto m = chemin(100, 0, {new ligneNode(50, 10), new QuarteNode(80, 0)});
  m->symetrie_ligne(gp_symetrie_horizontal, 1000);
  EXPECT_EQ(noeuds(*m), "900,0 | point:0,0 line:-50,10 invquart:-80,0");
}

TEST(TformeDessinGeometrie, TurnedOvalKeepsItsShapeWithSwappedExtent) {
  AttributsGardes garde;
  ppr.Rec_rotation = Trec_rotation{};
  ppr.Rec_rotation.sur_z = -1;
  for (bool quarts : {false, true}) {
    auto f = chemin(1000, 1000, {new ovalenode(400, 300)});
    if (quarts) f->Convertir_en_bezier();  // the four quarter nodes first
    const TRect avant = f->rect;
    EXPECT_TRUE(f->do_rotation(f->get_millieu_x(), f->get_millieu_y(), M_PI / 2, false, false));
    // Quarter nodes keep their axes on screen: turned, they become Bézier
    // runs; an oval node is its box and turns as one.
    EXPECT_EQ(f->is_que_des_beziers(), quarts) << noeuds(*f);
    // Turned by a quarter: the width and the height change places.
    EXPECT_NEAR(f->rect.right - f->rect.left, avant.bottom - avant.top, 4) << quarts;
    EXPECT_NEAR(f->rect.bottom - f->rect.top, avant.right - avant.left, 4) << quarts;
    EXPECT_NEAR(f->get_millieu_x(), (avant.left + avant.right) / 2, 2) << quarts;
  }
}

TEST(TformeDessinGeometrie, TypedKeysAreRefusedAndAFullStopBeeps) {
  auto f = chemin(0, 0, {new ligneNode(100, 0)});
  twmsg m;
  std::int32_t reference = 0;
  platform::clear_recorded_beeps();
  m.msg.WParam = 'A';
  EXPECT_FALSE(f->tape_syschar(&m, false, reference, 1.0));
  EXPECT_TRUE(platform::recorded_beeps().empty());
  m.msg.WParam = '.';
  EXPECT_FALSE(f->tape_syschar(&m, false, reference, 1.0));
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
}

TEST(TformeDessinGeometrie, Measures) {
  auto d = chemin(0, 0, {new diametrenode(300, 400)});
  EXPECT_DOUBLE_EQ(d->calcul_rayon(), 250);
  EXPECT_DOUBLE_EQ(d->calcul_diametre(), 500);
  auto s = chemin(0, 0, {new splineNode(100, 0), new splineNode(100, 100), new splineNode(0, 100)});
  ASSERT_TRUE(s->listtabpt);
  EXPECT_DOUBLE_EQ(s->calcul_surface(), 0);  // open
  EXPECT_DOUBLE_EQ(chemin(0, 0, {new ligneNode(300, 400)})->Obtenir_la_longeur_de_cette_ligne(), 500);
}

TEST(TformeDessinGeometrie, AttributeExchange) {
  AttributsGardes garde;
  auto l = chemin(0, 0, {new ligneNode(300, 400)});
  l->set_dess_attributs();
  EXPECT_EQ(ppr.Rec_dess.fermer, 2);
  EXPECT_EQ(ppr.Rec_dess.remplit, 2);
  auto r = std::unique_ptr<Tforme_dessin>(Tforme_dessin::create_rectangle(0, 0, 10, 10));
  r->set_dess_attributs();
  EXPECT_EQ(ppr.Rec_dess.fermer, 1);

  // A gradient closes an open outline, unless a mark runs along the curve.
  ppr.Rec_degrader = Trec_degrader{};
  auto o = chemin(0, 0, {new ligneNode(100, 0), new ligneNode(100, 100)});
  o->get_degrader(false);
  EXPECT_TRUE(o->is_fermer());
  auto c = chemin(0, 0, {new ligneNode(100, 0), new ligneNode(100, 100)});
  c->cotation.fin = 13;
  c->get_degrader(false);
  EXPECT_FALSE(c->is_fermer());
}
