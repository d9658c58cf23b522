// The comet: spray counts with and without progress, pictures on their
// points, the picture kind kept, moves and resizes, the settings exchange
// and the native block.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/comete.h"
#include "model/o_tabpt.h"
#include "model/points.h"
#include "model/tforme_color.h"  // couleur_pinceau_courante
#include "model/tool_defaults.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"  // RandSeed
#include "support/canvas.h"
#include "support/golden.h"
#include "attributs_de_depart.h"  // the drawing attributes before any test

namespace {

std::unique_ptr<Tforme_comete> comete(std::initializer_list<TPoint> pts, Trec_forme_comete r) {
  auto c = std::make_unique<Tforme_comete>();
  c->Desactiver_tous_les_effets(0);
  c->rec_forme_comete = r;
  for (const TPoint& p : pts) c->col_point->insert(new TDPoint(p.x, p.y));
  c->calcul();
  return c;
}

o_tabpt* tableau(Tforme_comete& c, std::int32_t i) { return static_cast<o_tabpt*>(c.listtabpt->at(i)); }

std::string texte(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

}  // namespace

TEST(Comete, SprayCountsAndPictureSizes) {
  struct Cas {
    TDFCom forme;
    std::int32_t points;
  } cas[] = {{TDFCom_cercle, 37}, {TDFCom_Triangle, 4}, {TDFCom_Losange, 5}, {TDFCom_Carre, 5}};
  for (const Cas& k : cas) {
    Trec_forme_comete r;
    r.forme_point = k.forme;
    r.nb_debut = 3;
    r.rayon_debut = 500;
    r.rayon_element_debut = 100;
    auto c = comete({{1000, 1000}, {3000, 1000}}, r);
    ASSERT_EQ(c->listtabpt->count(), 6) << int(k.forme);
    for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(tableau(*c, i)->Npt, k.points) << int(k.forme);
  }
}

TEST(Comete, ProgressGrowsTheCountAlongTheStroke) {
  Trec_forme_comete r;
  r.progress_valide = true;
  r.nb_debut = 0;
  r.nb_fin = 8;
  r.rayon_debut = r.rayon_fin = 0;  // every picture on its point
  r.rayon_element_debut = r.rayon_element_fin = 50;
  auto c = comete({{0, 0}, {10000, 0}, {20000, 0}, {30000, 0}}, r);
  ASSERT_EQ(c->listtabpt->count(), 2 + 4 + 6 + 8);
  // Pictures of point k sit around it: count them by the middle of their box.
  std::int32_t par_point[4] = {};
  for (std::int32_t i = 0; i < c->listtabpt->count(); ++i) {
    o_tabpt* t = tableau(*c, i);
    TRect b;
    t->get_dimension_exterieur(b);
    const std::int32_t mx = (b.left + b.right) / 2;
    ASSERT_EQ(mx % 10000 <= 60 || mx % 10000 >= 9940, true) << mx;
    ++par_point[(mx + 100) / 10000];
  }
  EXPECT_EQ(par_point[0], 2);
  EXPECT_EQ(par_point[1], 4);
  EXPECT_EQ(par_point[2], 6);
  EXPECT_EQ(par_point[3], 8);
}

TEST(Comete, MultiIsKeptAndMovesCarryTheSpray) {
  Trec_forme_comete r;
  r.forme_point = TDFCom_multi;
  r.progress_angle_libre = true;
  r.nb_debut = 5;
  r.rayon_debut = 300;
  r.rayon_element_debut = 80;
  auto c = comete({{1000, 1000}}, r);
  EXPECT_EQ(c->rec_forme_comete.forme_point, TDFCom_multi);
  const T2DPOINT avant = tableau(*c, 0)->tab[0];
  c->deplace(100, -50);
  EXPECT_EQ(tableau(*c, 0)->tab[0].x, avant.x + 100);
  EXPECT_EQ(tableau(*c, 0)->tab[0].y, avant.y - 50);
  EXPECT_EQ(static_cast<TDPoint*>(c->col_point->at(0))->x, 1100);

  tresize z;
  z.pourx = z.poury = 2;
  c->resize(z);
  EXPECT_EQ(c->rec_forme_comete.rayon_debut, 600);
  EXPECT_EQ(c->rec_forme_comete.rayon_element_debut, 160);
  EXPECT_EQ(c->rec_forme_comete.nb_debut, 5);
  EXPECT_EQ(c->listtabpt->count(), 5);

  // The copy keeps the comet's own look, whatever the current ink.
  c->couleur_pinceau = 0x123456;
  const std::uint32_t encre = couleur_pinceau_courante;
  couleur_pinceau_courante = 0x00FF00;
  std::unique_ptr<Tforme_comete> copie(static_cast<Tforme_comete*>(c->Clone()));
  couleur_pinceau_courante = encre;
  EXPECT_EQ(copie->col_point->count(), 1);
  EXPECT_EQ(copie->rec_forme_comete.rayon_debut, 600);
  EXPECT_EQ(copie->couleur_pinceau, 0x123456u);
}

// The spray is the comet's own: computed again (as an undo, a reopening or
// a copy does), whatever the shared generator's state, it is the same; a
// point added or the whole comet moved leaves the other points' pictures
// where they were.
TEST(Comete, TheSameCometComputesTheSameSpray) {
  Trec_forme_comete r;
  r.forme_point = TDFCom_multi;
  r.progress_angle_libre = true;
  r.nb_debut = 4;
  r.rayon_debut = 400;
  r.rayon_element_debut = 60;
  auto sommets = [](Tforme_comete& c) {
    std::vector<T2DPOINT> v;
    for (std::int32_t i = 0; i < c.listtabpt->count(); ++i)
      for (std::int32_t k = 0; k < tableau(c, i)->Npt; ++k) v.push_back(tableau(c, i)->tab[k]);
    return v;
  };
  RandSeed = 1;
  auto c = comete({{1000, 1000}, {3000, 1500}}, r);
  const std::vector<T2DPOINT> avant = sommets(*c);
  ASSERT_FALSE(avant.empty());
  RandSeed = 987654;
  c->calcul();
  const std::vector<T2DPOINT> apres = sommets(*c);
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(apres[i].x, avant[i].x) << i;
    EXPECT_EQ(apres[i].y, avant[i].y) << i;
  }
  // The same comet elsewhere, computed from its own points, with a third
  // point: the first two points' pictures come first, shifted alike.
  auto ailleurs = comete({{1500, 800}, {3500, 1300}, {6000, 900}}, r);
  const std::vector<T2DPOINT> decale = sommets(*ailleurs);
  ASSERT_GT(decale.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(decale[i].x, avant[i].x + 500) << i;
    EXPECT_EQ(decale[i].y, avant[i].y - 200) << i;
  }
}

TEST(Comete, SettingsGoThroughTenthsOfAMillimetre) {
  const Trec_Comete garde = ppr.Rec_comete;
  Trec_forme_comete r;
  r.forme_point = TDFCom_Losange;
  r.progress_valide = true;
  r.rayon_debut = 1000;
  r.rayon_fin = 2003;
  r.nb_debut = 2;
  r.nb_fin = 7;
  r.rayon_element_debut = 57;
  r.rayon_element_fin = 120;
  auto a = comete({}, r);
  a->getset_comete(false);
  EXPECT_EQ(ppr.Rec_comete.radio_Losange, -1);
  EXPECT_EQ(ppr.Rec_comete.radio_cercle, 0);
  auto b = std::make_unique<Tforme_comete>();
  const Trec_forme_comete& s = b->rec_forme_comete;
  EXPECT_EQ(s.forme_point, TDFCom_Losange);
  EXPECT_TRUE(s.progress_valide);
  EXPECT_EQ(s.nb_debut, 2);
  EXPECT_EQ(s.nb_fin, 7);
  for (auto [x, y] : {std::pair{s.rayon_debut, 1000}, {s.rayon_fin, 2003}, {s.rayon_element_debut, 57},
                      {s.rayon_element_fin, 120}})
    EXPECT_LE(std::abs(x - y), 3) << x << " " << y;
  ppr.Rec_comete = garde;
}

TEST(Comete, NativeBlock) {
  Trec_forme_comete r;
  r.forme_point = TDFCom_Carre;
  r.nb_debut = 1;
  r.rayon_element_debut = 40;
  auto vide = comete({}, r);
  TMemoryStream m;
  bool flag = false;
  vide->Export_ato(&m, flag, nullptr);
  const std::string t = texte(m);
  EXPECT_EQ(t.rfind("comete{\r\nclose=0\r\nforme_point=3\r\nfree_angle=0\r\nprogress=0\r\nstar_ray=0\r\nend_ray=0\r\n"
                    "number_start=1\r\nnumber_end=0\r\nelement_start=40\r\nelement_end=0\r\n",
                    0),
            0u)
      << t;
  EXPECT_EQ(t.substr(t.size() - 3), "}\r\n");

  auto deux = comete({{10, 20}, {-30, 40}}, r);
  TMemoryStream m2;
  deux->Export_ato(&m2, flag, nullptr);
  EXPECT_EQ(texte(m2).rfind("comete{\r\npoint_x=10\r\npoint_y=20\r\npoint_x=-30\r\npoint_y=40\r\nclose=0\r\n", 0), 0u);
}

TEST(Comete, GoldenSprayInBothRenderers) {
  document::attributs_de_depart().remettre();
  const bool rendu = rendu_complet;
  rendu_complet = true;  // fills are drawn as the document paints them
  auto peinte = [] {
    RandSeed = 20261213;  // whatever the shared generator's state: the spray is the comet's own
    Trec_forme_comete r;
    r.forme_point = TDFCom_multi;
    r.progress_angle_libre = true;
    r.progress_valide = true;
    r.rayon_debut = 10;
    r.rayon_fin = 40;
    r.nb_debut = 1;
    r.nb_fin = 6;
    r.rayon_element_debut = 4;
    r.rayon_element_fin = 12;
    auto c = std::make_unique<Tforme_comete>();
    c->Desactiver_tous_les_effets(0);
    c->rec_forme_comete = r;
    c->bool_close_the_dot = true;
    c->avec_remplissage = true;
    c->remplissage = 1;
    c->couleur_pinceau = RGB(20, 20, 120);
    c->brush1.lbColor = RGB(250, 180, 40);
    c->epaisseur = c->epaisseur_went = 1;
    c->transparent = c->transparence_ligne = 255;
    for (int i = 0; i < 6; ++i) c->col_point->insert(new TDPoint(30 + 50 * i, 90 - 10 * i));
    c->calcul();
    return c;
  };
  {
    auto c = peinte();
    test_support::Toile toile(340, 160);
    c->paint(toile.dc(), nullptr);
    test_support::expect_golden(toile.surface(), "model/comete_gdi");
  }
  {
    auto c = peinte();
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(340, 160, o);
    TRect clip{0, 0, 340, 160};
    c->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    test_support::expect_golden(toile.surface(), "model/comete_gdiplus", test_support::antialiased(24, 2, 340, 160));
  }
  rendu_complet = rendu;
}
