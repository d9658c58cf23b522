// A path shape in the three renderers: a rectangle, an ellipse, a Bézier
// curve, a closed spline, polylines in the drawn dash styles 101 to 107, a
// pen motif and a selected path with markers, numbers, chevrons, tangent
// marks and a ruler (tests/data/model/tforme_dessin_*.png: GDI exact, GDI+
// and the own renderer within a stated tolerance); the own renderer paints
// the same pixels in one band and in several; the tangent-mark limits and
// the ruler's ticks.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/tangentes_state.h"
#include "foundation/k_derodez.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/o_cote_pt.h"  // Afficher_les_textes_de_cotation
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "platform/base/surface.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"
#include "attributs_de_depart.h"  // the drawing attributes before any test

namespace {

using Forme = std::unique_ptr<Tforme_dessin>;

// The shape's style: black pen of `largeur`, light blue fill, no effect.
Forme styler(Tforme_dessin* f, std::int32_t largeur = 3) {
  Forme p(f);
  p->Desactiver_tous_les_effets(0);
  p->degrader.degrader = degra_nul;
  p->avec_bordure = false;
  p->avec_deuxieme_passage = false;
  p->mode_tracer = TDM_Ligne;
  p->couleur_pinceau = 0;
  p->brush1.lbColor = RGB(150, 190, 255);
  p->epaisseur = p->epaisseur_went = largeur;
  p->style_line = 0;
  p->pen_terminated_style = 1;
  p->transparent = 255;
  p->transparence_ligne = 255;
  p->remplissage = 1;
  p->avec_remplissage = true;
  p->cotation.boolean_tangente_activer = false;
  p->calcul();
  return p;
}

Forme chemin(std::int32_t x, std::int32_t y, std::int32_t largeur = 3) { return styler(new Tforme_dessin(x, y), largeur); }

struct Scene {
  std::vector<Forme> formes;
  Tforme_dessin* selection = nullptr;
};

Scene scene() {
  Scene s;
  s.formes.push_back(styler(Tforme_dessin::create_rectangle(10, 10, 80, 50)));
  s.formes.push_back(styler(Tforme_dessin::create_ellipse(140, 35, 25)));
  {
    auto f = chemin(190, 15);
    f->elements->add_Bezier(20, 50);
    f->elements->add_Bezier(60, -10);
    f->elements->add_Bezier(80, 40);
    f->calcul();
    s.formes.push_back(std::move(f));
  }
  {
    auto f = chemin(300, 10);
    f->elements->add_spline(60, 0);
    f->elements->add_spline(80, 45);
    f->elements->add_spline(10, 55);
    f->Add_poly();
    f->calcul();
    s.formes.push_back(std::move(f));
  }
  for (std::int32_t k = 0; k < 7; ++k) {
    auto f = chemin(10, 85 + 22 * k, 6);
    f->elements->add_ligne(110, 0);
    f->elements->add_ligne(180, 12);
    f->style_line = 101 + k;
    f->brush1.lbColor = RGB(255, 200, 0);
    f->calcul();
    s.formes.push_back(std::move(f));
  }
  {
    auto f = chemin(220, 95, 8);
    f->elements->add_ligne(170, 0);
    f->elements->add_ligne(170, 40);
    auto& m = f->rec_motif_plume;
    m.activer = true;
    m.Size_1 = 14;
    m.Size_2 = 8;
    m.Size_3 = 14;
    m.Size_4 = 8;
    m.Transparent_1 = m.Transparent_2 = m.Transparent_3 = m.Transparent_4 = 255;
    m.Color_Motifs_des_plumes[0] = RGB(200, 0, 0);
    m.Color_Motifs_des_plumes[1] = RGB(255, 255, 255);
    m.Color_Motifs_des_plumes[2] = RGB(0, 120, 0);
    m.Color_Motifs_des_plumes[3] = RGB(255, 255, 255);
    f->calcul();
    s.formes.push_back(std::move(f));
  }
  {
    // The selected path: an open polyline with tangent-free markers,
    // numbers and chevrons.
    auto f = chemin(220, 180, 2);
    f->elements->add_ligne(60, -20);
    f->elements->add_ligne(120, 30);
    f->elements->add_ligne(180, 0);
    f->calcul();
    s.selection = f.get();
    s.formes.push_back(std::move(f));
  }
  {
    // A Bézier path with its tangent marks.
    auto f = chemin(230, 250, 2);
    f->elements->add_Bezier(30, -40);
    f->elements->add_Bezier(90, -40);
    f->elements->add_Bezier(120, 0);
    f->cotation.boolean_tangente_activer = true;
    f->cotation.couleur_de_la_tangente = RGB(0, 160, 0);
    f->cotation.integer_tangente_diametre = 12;
    f->cotation.boolean_tangente_rondes = -1;
    f->calcul();
    s.formes.push_back(std::move(f));
  }
  return s;
}

class DessinRendu : public ::testing::Test {
 protected:
  void SetUp() override {
    document::attributs_de_depart().remettre();
    platform::use_headless_backend();
    sauve_ = trec_pref;
    trec_pref.Afficher_les_point_de_controle = -1;
    trec_pref.afficher_index = -1;
    trec_pref.direction_des_vecteurs = -1;
    trec_pref.Pt_Ctrl_couleur = -1;
    video_inverse = false;
    rendu_complet = true;
    origine_zorid = {0, 0};
    tangentes_avec_les_points_de_controle = false;
  }
  void TearDown() override {
    trec_pref = sauve_;
    rendu_complet = false;
  }
  decltype(trec_pref) sauve_;
};

constexpr int W = 420, H = 300;

struct Bitmap_propre {
  std::unique_ptr<TBitmap> bmp = std::make_unique<TBitmap>();
  std::unique_ptr<Tdbbitmap> db;
  Bitmap_propre() {
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(W, H);
    db = std::make_unique<Tdbbitmap>(bmp.get());
    db->FillRectangle(0, 0, W - 1, H - 1, RGB(255, 255, 255));
  }
  std::unique_ptr<platform::Surface> surface() const {
    auto p = std::make_unique<platform::Surface>(W, H);
    platform::Surface& s = *p;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const COLORREF c = db->Getpixel(x, y);
        s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    return p;
  }
};

void peindre_zorid(Scene& s, Tdbbitmap* db, TRect zone) {
  for (auto& f : s.formes) f->Zorid(db, nullptr, 1.0, &zone, &zone);
  s.selection->Zorid_dessine_point_controle(db, zone, 1.0f);
}

TEST_F(DessinRendu, SceneInGdi) {
  Scene s = scene();
  test_support::Toile toile(W, H);
  for (auto& f : s.formes) f->paint(toile.dc(), nullptr);
  s.selection->Paint_selection(toile.dc(), outil_ligne, false);
  for (auto& f : s.formes) f->Paint_tangente(toile.dc());
  // The ruler of the ruler dimension, drawn instead of the outline.
  auto regle = chemin(20, 250, 1);
  regle->elements->add_ligne(180, 0);
  regle->cotation.debut = 14;
  unite_affichage = TCorrd_Centimetre;
  regle->paint(toile.dc(), nullptr);
  EXPECT_EQ(regle->rect.top, 250 - 180 / 40);
  test_support::expect_golden(toile.surface(), "model/tforme_dessin_gdi");
}

TEST_F(DessinRendu, SceneInGdiPlus) {
  Scene s = scene();
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  o.fond = RGB(210, 210, 210);  // the white node numbers show
  test_support::Toile toile(W, H, o);
  TRect clip{0, 0, W, H};
  for (auto& f : s.formes) f->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
  for (auto& f : s.formes) f->Rozo_Tangent_de_bezier(toile.g(), 1.0f, 0);
  s.selection->Rozo_selection(toile.dc(), toile.g(), 1.0f, false, false, false);
  test_support::expect_golden(toile.surface(), "model/tforme_dessin_gdiplus",
                              test_support::antialiased(24, 2, W, H));  // antialiased edges and text only
}

TEST_F(DessinRendu, SceneInTheOwnRendererAlikeInOneBandAndInSeveral) {
  Scene s = scene();
  Bitmap_propre un;
  peindre_zorid(s, un.db.get(), TRect{0, 0, W - 1, H - 1});
  test_support::expect_golden(*un.surface(), "model/tforme_dessin_zorid",
                              test_support::antialiased(2, 1, W, H));  // stamped thick lines round apart
  for (int bandes : {2, 3, 7}) {
    Bitmap_propre n;
    const int h = H / bandes;
    for (int i = 0; i < bandes; ++i)
      peindre_zorid(s, n.db.get(), TRect{0, h * i, W - 1, i == bandes - 1 ? H - 1 : h * (i + 1) - 1});
    std::int32_t differences = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) differences += n.db->Getpixel(x, y) != un.db->Getpixel(x, y);
    EXPECT_EQ(differences, 0) << bandes << " bands";
  }
}

// Tangent marks of an all-Bézier path of n nodes.
Forme beziers(std::int32_t n) {
  auto f = chemin(10, 10, 1);
  for (std::int32_t i = 1; i < n; ++i) f->elements->add_Bezier(i * 2, (i % 3) * 20);
  f->cotation.boolean_tangente_activer = true;
  f->cotation.couleur_de_la_tangente = RGB(0, 160, 0);
  f->cotation.integer_tangente_diametre = 6;
  f->calcul();
  return f;
}

TEST_F(DessinRendu, TangentMarksStopAt196NodesInTheOwnRendererAnd256InGdiPlus) {
  struct Cas {
    std::int32_t noeuds;
    bool zorid, gdiplus;
  };
  for (const Cas c : {Cas{196, true, true}, Cas{197, false, true}, Cas{256, false, true}, Cas{257, false, false}}) {
    auto f = beziers(c.noeuds);
    Bitmap_propre b;
    f->Zorid_tangente(b.db.get(), TRect{0, 0, W - 1, H - 1}, 1.0);
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::net;
    test_support::Toile toile(W, H, o);
    f->Rozo_Tangent_de_bezier(toile.g(), 1.0f, 0);
    int encre_zorid = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) encre_zorid += b.db->Getpixel(x, y) != RGB(255, 255, 255);
    EXPECT_EQ(encre_zorid > 0, c.zorid) << c.noeuds;
    EXPECT_EQ(toile.encres() > 0, c.gdiplus) << c.noeuds;
  }
}

// The random tangent lines come with the control points of the own
// renderer whether the tangent marks are drawn or not, and only with them.
TEST_F(DessinRendu, RandomTangentLinesComeWithTheControlPoints) {
  struct Cas {
    bool marques, avec_les_points, aleatoire, lignes;
  };
  const bool avant = tangentes_avec_les_points_de_controle;
  for (const Cas c : {Cas{false, false, true, true}, Cas{true, false, true, true}, Cas{true, true, true, true},
                      Cas{true, true, false, false}, Cas{false, false, false, false}}) {
    auto f = beziers(7);
    f->cotation.boolean_tangente_activer = c.marques;
    f->cotation.tangente_aleatoire = c.aleatoire;
    tangentes_avec_les_points_de_controle = c.avec_les_points;
    Bitmap_propre b;
    f->Zorid_dessine_point_controle(b.db.get(), TRect{0, 0, W - 1, H - 1}, 1.0f);
    // The path lies in the top left corner: ink elsewhere is a random line.
    int loin = 0;
    for (int y = H / 2; y < H; ++y)
      for (int x = W / 2; x < W; ++x) loin += b.db->Getpixel(x, y) != RGB(255, 255, 255);
    EXPECT_EQ(loin > 0, c.lignes) << c.marques << c.avec_les_points << c.aleatoire;
  }
  tangentes_avec_les_points_de_controle = avant;
}

// The rotation tool's GDI marks of a rounded rectangle show its corner
// handle as the GDI+ marks do: an orange square of the handle size.
TEST_F(DessinRendu, RotationMarksOfARoundedRectangleShowItsHandleInGdi) {
  auto rectarond = styler(Tforme_dessin::create_rectarond(100, 100, 200, 100, 40));
  test_support::Toile toile(W, H);
  rectarond->Paint_selection(toile.dc(), enum_outils(2), false);
  EXPECT_EQ(toile.at(140, 140), RGB(255, 199, 49));
  // A closed circle has no such handle.
  auto cercle = styler(Tforme_dessin::create_ellipse(150, 150, 60));
  test_support::Toile vide(W, H);
  cercle->Paint_selection(vide.dc(), enum_outils(2), false);
  EXPECT_NE(vide.at(150, 150), RGB(255, 199, 49));
}

// A dimensioned line dragged shows its outline without the dimension's
// text, and the text paints again afterwards.
TEST_F(DessinRendu, DragOutlineLeavesTheDimensionTextOut) {
  trec_pref.With_rectangle = 0;
  auto ligne = chemin(60, 150, 2);
  ligne->elements->add_ligne(300, 0);
  ligne->cotation.debut = 1;
  ligne->cotation.fin = 1;
  ligne->cotation.bool_check_cote = -1;
  ligne->cotation.cota_taille = 20;
  ligne->calcul();
  test_support::Toile peinte(W, H), glissee(W, H);
  ligne->paint(peinte.dc(), nullptr);
  ligne->paint_deplacement(glissee.dc());
  EXPECT_LT(glissee.encres(), peinte.encres()) << "the text is left out of the drag outline";
  EXPECT_EQ(Afficher_les_textes_de_cotation, 1);
  ligne->cotation.bool_check_cote = 0;
  ligne->calcul();
  test_support::Toile sans_texte(W, H), glissee_sans(W, H);
  ligne->paint(sans_texte.dc(), nullptr);
  ligne->paint_deplacement(glissee_sans.dc());
  EXPECT_EQ(glissee_sans.encres(), sans_texte.encres());
}

TEST(Reglette, TicksOfA400TwipRuler) {
  const auto metrique = graduations_de_reglette(400, false);
  ASSERT_EQ(metrique.size(), 23u);
  EXPECT_NEAR(metrique.back().distance, 388.06, 0.01);
  EXPECT_EQ(metrique[0].valeur, 2);  // tick 0 is short
  EXPECT_EQ(metrique[5].valeur, 3);
  EXPECT_EQ(metrique[10].valeur, 10);
  EXPECT_EQ(metrique[20].valeur, 10);
  const auto pouces = graduations_de_reglette(400, true);
  ASSERT_EQ(pouces.size(), 3u);  // 0, 180, 360
  EXPECT_EQ(graduations_de_reglette(0, false).size(), 0u);
}

TEST_F(DessinRendu, CentreCountsTheCloseNode) {
  auto f = chemin(100, 100);
  f->elements->add_ligne(90, 0);
  f->elements->add_ligne(0, 60);
  f->Add_poly();
  TPoint c;
  ASSERT_TRUE(f->Obtenir_le_centre_hypothetique(c));
  EXPECT_EQ(c.x, 100 + 90 / 4);  // (0 + 90 + 0 + 0) / 4 nodes
  EXPECT_EQ(c.y, 100 + 60 / 4);
}

}  // namespace

namespace {

TEST_F(DessinRendu, PointNamesAreWrittenOncePerPaintAndNeverOutsideOne) {
  auto a = chemin(40, 40, 1);
  a->elements->add_ligne(100, 0);
  a->elements->noeud(1)->Set_name("A");
  a->calcul();
  auto b = chemin(140, 40, 1);  // its first node lies on a's named node
  b->elements->noeud(0)->Set_name("B");
  b->elements->add_ligne(0, 60);
  b->calcul();
  test_support::Toile hors(200, 120);
  a->elements->Print_le_nom_des_points(hors.dc(), a->x, a->y, 1);
  EXPECT_EQ(hors.encres(), 0);  // outside a paint

  std::vector<TPoint> ecrits;
  liste_des_noms_de_points = &ecrits;
  test_support::Toile toile(200, 120);
  a->elements->Print_le_nom_des_points(toile.dc(), a->x, a->y, 1);
  const int apres_a = toile.encres();
  b->elements->Print_le_nom_des_points(toile.dc(), b->x, b->y, 1);
  liste_des_noms_de_points = nullptr;
  EXPECT_GT(apres_a, 0);
  EXPECT_EQ(toile.encres(), apres_a);  // B's name falls where A's was written
  ASSERT_EQ(ecrits.size(), 1u);
  EXPECT_EQ(ecrits[0].x, 140);
}

}  // namespace
