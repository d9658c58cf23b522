// The GDI+ renderer's layers painted in bands, each band on a surface of
// its own rows, give the one-band picture byte for byte: paths (lines,
// circles, Bézier curves, dashed, thick with every tip), point arrays, a
// gradient, a shadow, text lines, pictures, and a group, all overlapping across the band borders, on a view scrolled away
// from the drawing's origin. A band that cannot have its surface leaves
// the view alone, and the layers are painted in one band at once and from
// then on, with a report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>  // a star's points
#include <cstdlib>  // abs
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/echec_signale.h"   // Installer_l_affichage_des_echecs
#include "foundation/trec_pref.h"       // bool_check_utilisation_monocoeur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"     // tests/model: DocumentTest, carre
#include "model/font_ob2.h"             // elementlist
#include "model/o_tabpt.h"              // a star's points
#include "model/peinture_en_bandes.h"     // bande_de_peinture_gdi_plus
#include "model/rendu_state.h"          // origine_du_rendu_ecran
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "model/tforme_textes.h"        // tforme_ligne
#include "model/wformes2.h"             // tforme_groupe
#include "platform/gdiplus/gdiplus.h"   // Graphics
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/test_api.h"      // use_headless_backend
#include "support/canvas.h"             // Toile
#include "view/calques_en_bandes.h"
#include "view/disque_window_fixture.h"  // vue::ellipse

namespace {

constexpr int kLargeurGp = 240, kHauteurGp = 160;
constexpr double kEchelleGp = 10;              // twips a pixel
const TPoint kOrigineGp{13, 7};          // the view scrolled: its pixel (0, 0) is the drawing's (13, 7)

// The view in twips, a pixel more each way, as the window clips its elements.
TRect clip_de_la_vue_gp() {
  return TRect{std::int32_t((kOrigineGp.x - 1) * kEchelleGp), std::int32_t((kOrigineGp.y - 1) * kEchelleGp),
               std::int32_t((kOrigineGp.x + kLargeurGp + 1) * kEchelleGp), std::int32_t((kOrigineGp.y + kHauteurGp + 1) * kEchelleGp)};
}

// A path from (x, y): 0 a rectangle, 1 a circle, 2 a closed Bézier curve.
Tforme_dessin* chemin_gp(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, int genre, COLORREF pinceau,
                      COLORREF fond, std::int32_t epaisseur) {
  auto* f = new Tforme_dessin(x, y);
  auto* e = static_cast<elementlist*>(f->elements.get());
  if (e->count() == 0) e->add_point_zero();
  switch (genre) {
    case 1: e->add_cercle(w / 2); break;
    case 2:
      e->add_Bezier(w, 0);
      e->add_Bezier(w, h);
      e->add_Bezier(0, h);
      break;
    default:
      e->add_ligne(w, 0);
      e->add_ligne(w, h);
      e->add_ligne(0, h);
      break;
  }
  e->add_poly();
  f->couleur_pinceau = pinceau;
  f->brush1.lbColor = fond;
  f->epaisseur = f->epaisseur_went = epaisseur;
  f->transparent = f->transparence_ligne = 200;
  f->calcul();
  return f;
}

class CalquesGdiPlusEnBandes : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    origine_avant_ = origine_du_rendu_ecran;
    origine_du_rendu_ecran = kOrigineGp;
    scene();
    reference_ = peindre({0, kHauteurGp});
  }

  // A see-through picture over the scene: it blends with the pixels painted
  // around it, which only the whole view has.
  void ajouter_une_image_transparente() {
    auto* image = new TBitmap();
    image->SetPixelFormat(pf24bit);
    image->SetSize(7, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) image->Canvas()->SetPixels(x, y, TColor(RGB(30 * x, 50 * y, 140)));
    auto* p = new Tforme_TBitMap(1900, 1218, 2300, 1546, image, 0, "", 12, "Arial", 0, "");
    p->transparent = 128;
    ajouter(p);
  }
  void TearDown() override {
    origine_du_rendu_ecran = origine_avant_;
    DocumentTest::TearDown();
  }

  void ajouter(TForme* f) { dessin_.calque(0)->metalist::insert(f); }

  // Everything spread over the rows and overlapping, so that the borders cut
  // through every kind.
  void scene() {
    for (int i = 0; i < 30; ++i) {
      Tforme_dessin* f = chemin_gp(150 + 77 * i, 90 + 53 * (i % 29), 300 + 17 * (i % 7), 260 + 29 * (i % 5), i % 3,
                                RGB((37 * i) % 256, 20, 200 - 5 * i), RGB(40 + 6 * i, 250 - 7 * i, (97 * i) % 256),
                                10 + 15 * (i % 4));
      f->pen_terminated_style = std::uint8_t(i % 3);
      f->style_line = i % 5 == 4 ? 2 : 0;
      ajouter(f);
    }
    for (int i = 0; i < 15; ++i) {
      tforme_tab* f = document::carre(120 + 157 * i, 140 + 97 * (i % 13), 170 + 13 * (i % 5),
                                      RGB(40 + 5 * i, 255 - 6 * i, (97 * i) % 256));
      f->epaisseur = f->epaisseur_went = 5 + 20 * (i % 3);
      f->couleur_pinceau = RGB((31 * i) % 256, 0, 200);
      f->transparent = std::uint8_t(120 + 9 * i);
      ajouter(f);
    }
    for (int i = 0; i < 5; ++i) ajouter(vue::ellipse(200 + 390 * i, 400 + 197 * i, 430, 310 + 20 * i, RGB(30 * i, 200, 90)));
    {
      tforme_tab* f = document::carre(1300, 355, 700, 0);
      f->degrader.degrader = degra_parallele;
      f->degrader.angle = 30;
      f->degrader.centrex = f->degrader.centrey = 50;
      f->col_degra = std::make_unique<T_Col_point_couleur>();
      f->col_degra->insert(new T_index_color(0, RGB(250, 200, 0), 255, true));
      f->col_degra->insert(new T_index_color(1000, RGB(20, 0, 120), 255, true));
      ajouter(f);
    }
    {
      tforme_tab* f = document::carre(400, 1005, 400, RGB(200, 100, 250));
      f->rec_ombre.activer = -1;
      f->rec_ombre.angle = 315;
      f->rec_ombre.decalage = 30;
      f->rec_ombre.longeur = 60;
      f->rec_ombre.nbetape = 4;
      f->rec_ombre.epaisseur_ombre = 1;
      f->rec_ombre.color_devant = RGB(90, 90, 90);
      f->rec_ombre.color_fond = RGB(230, 230, 230);
      f->calcul();
      ajouter(f);
    }
    for (int i = 0; i < 3; ++i) {
      auto* t = new tforme_ligne(250 + 700 * i, 1200 + 87 * i, 0, "Bandes élevées", "Arial", 18 + 4 * i, i == 1,
                                 false, false, false, RGB(0, 80 * i, 160));
      t->Desactiver_tous_les_effets(0);
      t->calcul();
      ajouter(t);
    }
    for (int i = 0; i < 2; ++i) {
      auto* image = new TBitmap();
      image->SetPixelFormat(pf24bit);
      image->SetSize(7, 5);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) image->Canvas()->SetPixels(x, y, TColor(RGB(30 * x, 50 * y, 200 - 60 * i)));
      auto* p = new Tforme_TBitMap(1600 + 300 * i, 1105 + 113 * i, 2000 + 300 * i, 1433 + 113 * i, image, 0, "", 12,
                                   "Arial", 0, "");
      // Opaque: a see-through picture has the whole paint made in one band.
      p->transparent = 255;
      ajouter(p);
    }
    {
      auto* g = new tforme_groupe(0, 0, 0, 0);
      g->groupe->insert(chemin_gp(700, 600, 500, 450, 2, RGB(0, 0, 0), RGB(250, 120, 0), 30));
      g->groupe->insert(document::carre(900, 750, 380, RGB(0, 160, 220)));
      g->calcul();
      ajouter(g);
    }
    // More squares over all of it, so that the stacking shows on every row.
    for (int i = 0; i < 20; ++i)
      ajouter(document::carre(125 + 117 * i, 145 + 71 * i, 90, RGB(255 - 10 * i, 128, 10 * i)));
  }

  // The layers painted on a white view cut at `bornes`, as the window's
  // GDI+ paint sets up its Graphics.
  std::vector<std::uint32_t> peindre(const std::vector<std::int32_t>& bornes, bool avec_repli = false,
                                     std::int32_t largeur = kLargeurGp) {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile t(kLargeurGp, kHauteurGp, o);
    t.g()->TranslateTransform(Gdiplus::REAL(-kOrigineGp.x), Gdiplus::REAL(-kOrigineGp.y));
    if (bornes.empty()) {
      // Every shape, none left out.
      TRect clip = clip_de_la_vue_gp();
      dessin_.rozo(nullptr, t.dc(), t.g(), &clip, float(kEchelleGp), nullptr);
    } else if (avec_repli)
      peindre_les_calques_gdi_plus(dessin_, t.dc(), *t.g(), largeur, kOrigineGp, clip_de_la_vue_gp(), kEchelleGp, bornes);
    else
      peindre_les_calques_gdi_plus_en_bandes(dessin_, t.dc(), *t.g(), largeur, kOrigineGp, clip_de_la_vue_gp(), kEchelleGp, bornes);
    return t.pixels();
  }

  // "" when the pixels are the one-band pixels, else how many differ and where.
  std::string ecarts(const std::vector<std::uint32_t>& p, const std::vector<std::int32_t>& bornes) const {
    int n = 0;
    std::string ou;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i] != reference_[i] && ++n <= 4)
        ou += " (" + std::to_string(i % kLargeurGp) + ", " + std::to_string(i / kLargeurGp) + ": " +
              std::to_string(p[i]) + " / " + std::to_string(reference_[i]) + ")";
    if (n == 0) return "";
    std::string cut;
    for (std::int32_t b : bornes) cut += " " + std::to_string(b);
    return std::to_string(n) + " pixels differ, cut at" + cut + ":" + ou;
  }

  tcol_plan dessin_;
  std::vector<std::uint32_t> reference_;
  TPoint origine_avant_{};
};

TEST_F(CalquesGdiPlusEnBandes, TheSceneCoversTheView) {
  int blancs = 0;
  for (std::uint32_t c : reference_) blancs += c == 0xFFFFFF;
  EXPECT_LT(blancs, kLargeurGp * kHauteurGp * 6 / 10);
}

// Equal, uneven, one-row, empty and many bands, each cut painted several
// times, and every row once a border.
TEST_F(CalquesGdiPlusEnBandes, BandsGiveTheOneBandPixels) {
  const std::vector<std::vector<std::int32_t>> coupes = {
      {0, 20, 40, 60, 80, 100, 120, 140, kHauteurGp},  // equal
      {0, 1, 2, 3, 50, 51, 97, kHauteurGp},             // thin bands at the top
      {0, 7, 19, 20, 64, 65, 66, 140, kHauteurGp},      // odd heights
      {0, 30, 30, 31, 90, 159, kHauteurGp},             // an empty band, one row at the bottom
      {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125,
       130, 135, 140, 145, 150, 155, kHauteurGp},  // more bands than workers
  };
  for (int tour = 0; tour < 5; ++tour)
    for (const auto& c : coupes) ASSERT_EQ(ecarts(peindre(c), c), "") << "paint " << tour;
  for (int r = 1; r < kHauteurGp; ++r) {
    const std::vector<std::int32_t> c{0, r, kHauteurGp};
    ASSERT_EQ(ecarts(peindre(c), c), "");
  }
}

// The bands' surfaces are kept from one paint to the next: each paint's
// bands start again from the view's rows, so shapes gone since the last
// paint leave nothing behind, whatever the cut (an empty band included).
TEST_F(CalquesGdiPlusEnBandes, ShapesGoneSinceTheLastPaintLeaveNothingInTheBands) {
  const std::vector<std::int32_t> c{0, 30, 30, 31, 90, 159, kHauteurGp};
  ASSERT_EQ(ecarts(peindre(c), c), "");
  for (std::int32_t p = 0; p < dessin_.compte_tout_les_plans(); ++p) dessin_.calque(p)->FreeAll();
  reference_ = peindre({});
  for (const auto& coupe : {c, std::vector<std::int32_t>{0, 80, 80, 120, kHauteurGp}})
    EXPECT_EQ(ecarts(peindre(coupe), coupe), "");
}

// A path whose outline is switched off paints by rows even though its
// outline keeps a width (a file read gives it its default): a band it does
// not reach leaves it out. Only a switched-on outline has it painted by
// every band, one band at a time, which made a drawing read from a file
// slower in eight bands than in one.
TEST_F(CalquesGdiPlusEnBandes, AnOutlineSwitchedOffLeavesThePathToTheBandsItReaches) {
  struct Cas {
    LongBool activer;
    std::int32_t taille;
    std::int32_t peints;  // by a band above the path
  };
  for (const Cas& c : {Cas{0, 0, 0}, Cas{0, 567, 0}, Cas{-1, 567, 1}}) {
    tcol_plan d;
    Tforme_dessin* f = chemin_gp(300, 1200, 400, 200, 0, RGB(0, 0, 0), RGB(250, 0, 0), 10);
    f->rec_outline.activer = c.activer;
    f->rec_outline.border_outline_size = c.taille;
    d.calque(0)->metalist::insert(f);
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile t(kLargeurGp, kHauteurGp, o);
    Bande_de_peinture_gdi_plus b;
    b.haut = 0, b.bas = 400, b.premiere = true;  // twips: well above the path
    bande_de_peinture_gdi_plus = &b;
    TRect clip = clip_de_la_vue_gp();
    d.rozo(nullptr, t.dc(), t.g(), &clip, float(kEchelleGp), nullptr);
    bande_de_peinture_gdi_plus = nullptr;
    EXPECT_EQ(b.elements_peints, c.peints) << "outline " << c.activer << ", width " << c.taille;
  }
}

// Opaque plain rectangles stacked over the scene (paths and point arrays,
// some thick, some dashed) hide most of what lies under them: one band and
// the bands leave those shapes out and still give the pixels of a paint of
// every shape, shapes left
// at the edges of the stack, see-through ones over it, and fills of other
// kinds (a gradient, a hollow fill, a layer of outlines only) over them
// included. Shapes that only a fill's rim or a stroke covers stay.
TEST_F(CalquesGdiPlusEnBandes, ShapesUnderOpaqueFillsAreLeftOutWithTheOneBandPixels) {
  auto rectangle_opaque = [](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, int i) {
    Tforme_dessin* f = chemin_gp(x, y, w, h, 0, RGB(0, 0, 200 - 3 * i), RGB(40 + 3 * i, 200 - 2 * i, (53 * i) % 256),
                                 10 + 20 * (i % 3));
    f->transparent = 255;
    f->avec_remplissage = true;
    f->style_line = i % 4 == 3 ? 2 : 0;
    return f;
  };
  for (int i = 0; i < 60; ++i) {
    const std::int32_t x = 140 + (97 * i) % 2200, y = 80 + (61 * i) % 1450;
    if (i % 5 == 2) {
      tforme_tab* c = document::carre(x, y, 300 + 11 * (i % 9), RGB(200 - 3 * i, 90, 3 * i));
      c->transparent = 255;
      ajouter(c);
    } else {
      ajouter(rectangle_opaque(x, y, 280 + 13 * (i % 11), 240 + 17 * (i % 7), i));
    }
  }
  // Over the stack: see-through shapes, a gradient, a hollow fill.
  for (int i = 0; i < 6; ++i)
    ajouter(chemin_gp(300 + 330 * i, 300 + 170 * i, 260, 220, i % 3, RGB(0, 0, 0), RGB(250, 30 * i, 0), 10));
  {
    Tforme_dessin* f = rectangle_opaque(900, 500, 500, 400, 1);
    f->degrader.degrader = degra_deux_point;
    ajouter(f);
    Tforme_dessin* h = rectangle_opaque(1500, 900, 500, 400, 2);
    h->remplissage_evider = true;
    ajouter(h);
  }
  // Small unstroked squares along the edges of the top layer's rectangle
  // (twips 400 to 2000 by 300 to 1200), from a few pixels out to a few in:
  // only those its inside covers whole may go.
  for (const std::int32_t d : {-40, -15, -5, 0, 5, 15, 30, 60, 90}) {
    auto carre_nu = [&](std::int32_t x, std::int32_t y) {
      Tforme_dessin* f = rectangle_opaque(x, y, 60, 60, 7);
      f->epaisseur = f->epaisseur_went = 0;
      f->calcul();
      ajouter(f);
    };
    carre_nu(400 + d, 600);
    carre_nu(2000 - 60 - d, 700);
    carre_nu(900, 300 + d);
    carre_nu(1100, 1200 - 60 - d);
  }
  // One band leaves them out too.
  // An opaque circle (a point array of 32 sides) hides only what lies
  // within the square it holds: squares across its edge where the axes
  // cross it, from a few pixels out to a few in, under it, stay (an inner
  // square grown past the circle's edge by a sixth fails it).
  tforme_tab* cercle = vue::ellipse(1500, 700, 700, 700, RGB(20, 120, 240));
  cercle->transparent = 255;
  cercle->epaisseur = cercle->epaisseur_went = 0;
  const double cx = 1850, cy = 1050, demi = 350;
  for (const std::int32_t d : {-40, -15, 0, 15, 30, 60, 90}) {
    auto carre_nu = [&](double x, double y) {
      Tforme_dessin* f = rectangle_opaque(std::int32_t(x), std::int32_t(y), 60, 60, 6);
      f->epaisseur = f->epaisseur_went = 0;
      f->calcul();
      ajouter(f);
    };
    carre_nu(cx - demi + d, cy - 30);
    carre_nu(cx + demi - 60 - d, cy - 30);
    carre_nu(cx - 30, cy - demi + d);
    carre_nu(cx - 30, cy + demi - 60 - d);
  }
  ajouter(cercle);
  // A five-pointed star drawn in one stroke turns the same way at every
  // point but goes round twice: its middle is not filled, and the square
  // under it shows.
  {
    Tforme_dessin* dessous = rectangle_opaque(575, 1345, 30, 30, 8);
    dessous->epaisseur = dessous->epaisseur_went = 0;
    dessous->calcul();
    ajouter(dessous);
    tforme_tab* etoile = vue::ellipse(290, 1060, 600, 600, RGB(240, 200, 0));
    etoile->listtabpt->FreeAll();
    T2DPOINT pts[6];
    for (int k = 0; k < 6; ++k) {
      const double a = -M_PI / 2 + (k % 5) * 4 * M_PI / 5;
      pts[k] = {590 + std::int32_t(std::lround(700 * std::cos(a))), 1360 + std::int32_t(std::lround(700 * std::sin(a)))};
    }
    const std::int32_t n = 6;
    etoile->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
    etoile->transparent = 255;
    etoile->epaisseur = etoile->epaisseur_went = 0;
    etoile->calcul();
    ajouter(etoile);
  }
  const std::vector<std::vector<std::int32_t>> coupes = {{0, kHauteurGp},
                                                         {0, 20, 40, 60, 80, 100, 120, 140, kHauteurGp},
                                                         {0, 7, 19, 20, 64, 65, 66, 140, kHauteurGp}};
  Vue_de_peinture v;
  v.clip = clip_de_la_vue_gp();
  v.echelle = kEchelleGp;
  v.origine = kOrigineGp;
  std::int32_t cachees_par_mode[3] = {0, 0, 0};
  for (const int visible_du_calque : {1, 2}) {
    // The last layer over everything: a rectangle over most of the view,
    // its fill painted only when the layer is not shown as outlines.
    dessin_.list_calque->Add(new TCalque("Dessus"));
    TCalque* dessus = dessin_.calque(dessin_.compte_tout_les_plans() - 1);
    dessus->visible = visible_du_calque;
    dessus->metalist::insert(rectangle_opaque(400, 300, 1600, 900, 3));
    tcol_dessin_main::compteur_de_formes_peintes = 0;
    reference_ = peindre({});
    const std::int32_t peints = tcol_dessin_main::compteur_de_formes_peintes.load();
    const Formes_cachees cachees = dessin_.chercher_les_formes_cachees(v, kLargeurGp, kHauteurGp, 4);
    cachees_par_mode[visible_du_calque] = cachees.nombre;
    for (const auto& c : coupes) {
      tcol_dessin_main::compteur_de_formes_peintes = 0;
      EXPECT_EQ(ecarts(peindre(c), c), "") << "layer shown " << visible_du_calque;
      // The shapes left out count as painted, as in one band.
      EXPECT_EQ(tcol_dessin_main::compteur_de_formes_peintes.load(), peints);
    }
    dessin_.list_calque->Delete(dessin_.compte_tout_les_plans() - 1);
  }
  // The stack hides shapes under it; the top layer's rectangle hides more
  // when its fill is painted.
  EXPECT_GT(cachees_par_mode[2], 5);
  EXPECT_GT(cachees_par_mode[1], cachees_par_mode[2]);
}

// Shapes under a stack of see-through fills so deep that nothing of them
// reaches a pixel are left out like shapes under opaque fills: veils of
// colours at random give the picture of every shape painted, byte for
// byte; veils of one colour, within a level. A stack a veil too thin, a
// text over the veils (which may push apart what they brought together)
// or a see-through picture anywhere, even under the veils (which may carry
// what lies under them elsewhere), leaves out only what the opaque fills
// hide.
TEST_F(CalquesGdiPlusEnBandes, ShapesUnderADeepStackOfVeilsAreLeftOut) {
  Vue_de_peinture v;
  v.clip = clip_de_la_vue_gp();
  v.echelle = kEchelleGp;
  v.origine = kOrigineGp;
  const std::int32_t sans_voile = dessin_.chercher_les_formes_cachees(v, kLargeurGp, kHauteurGp, 1).nombre;
  enum class Ajout { rien, texte_dessus, image_dessous };
  struct Cas {
    const char* nom;
    int voiles;
    bool une_couleur;
    Ajout ajout;
    bool voiles_comptent;
  };
  const Cas cas[] = {
      {"couleurs au hasard", 40, false, Ajout::rien, true},
      {"une couleur", 40, true, Ajout::rien, true},
      {"un voile de moins que assez", 33, false, Ajout::rien, false},
      {"un texte par-dessus", 40, false, Ajout::texte_dessus, false},
      {"une image transparente dessous", 40, false, Ajout::image_dessous, false},
  };
  const std::int32_t avant = dessin_.calque(0)->count();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Under the veils and over the shapes they would hide: only the
    // picture's reading of the view keeps the veils from counting.
    if (c.ajout == Ajout::image_dessous) ajouter_une_image_transparente();
    std::uint32_t graine = 17;
    for (int i = 0; i < c.voiles; ++i) {
      graine = graine * 1103515245u + 12345u;
      const COLORREF fond = c.une_couleur ? RGB(200, 60, 90) : COLORREF((graine >> 4) & 0xFFFFFF);
      // Over the whole view, a pen of a pixel.
      Tforme_dessin* f = chemin_gp(0, 0, 2700, 1800, 0, RGB(0, 0, 0), fond, 10);
      f->transparent = f->transparence_ligne = 160;
      f->avec_remplissage = true;
      ajouter(f);
    }
    if (c.ajout == Ajout::texte_dessus) {
      auto* t = new tforme_ligne(700, 900, 0, "Voilé", "Arial", 14, false, false, false, false, RGB(0, 0, 0));
      t->calcul();
      ajouter(t);
    }
    const std::int32_t cachees = dessin_.chercher_les_formes_cachees(v, kLargeurGp, kHauteurGp, 1).nombre;
    if (c.voiles_comptent)
      EXPECT_GT(cachees, sans_voile + 20);
    else
      EXPECT_EQ(cachees, sans_voile);
    const std::vector<std::uint32_t> toutes = peindre({});
    for (const std::vector<std::int32_t>& bornes : {std::vector<std::int32_t>{0, kHauteurGp},
                                                    std::vector<std::int32_t>{0, 40, 80, 120, kHauteurGp}}) {
      const std::vector<std::uint32_t> p = peindre(bornes);
      int ecart = 0, differents = 0;
      for (std::size_t i = 0; i < p.size(); ++i) {
        differents += p[i] != toutes[i];
        for (int k = 0; k < 24; k += 8)
          ecart = std::max(ecart, std::abs(int((p[i] >> k) & 0xFF) - int((toutes[i] >> k) & 0xFF)));
      }
      if (c.une_couleur)
        EXPECT_LE(ecart, 1) << differents << " pixels differ, bands " << bornes.size() - 1;
      else
        EXPECT_EQ(differents, 0) << "by up to " << ecart << " levels, bands " << bornes.size() - 1;
    }
    while (dessin_.calque(0)->count() > avant) dessin_.calque(0)->atfree(dessin_.calque(0)->count() - 1);
  }
}

// Veils count only on the cells of 8 x 8 pixels they cover whole, and a
// cell counts as covered once they let through less than 2^-48 of what
// lies under them and leave two pixels a level apart at most: 34 veils at
// 160 of 255, seven at 254, 48 at 129, never at 128 (whose veils, each
// counted a level short of whole, may keep two pixels two levels apart
// however many there are, though they let through less than 2^-48 after
// 48 of them) nor at 1.
TEST(CouvertureOpaque, VeilsCoverTheCellsTheyHoldDown) {
  struct Cas {
    std::uint8_t opacite;
    int assez;
  };
  for (const Cas c : {Cas{160, 34}, Cas{254, 7}, Cas{129, 48}, Cas{128, 0}, Cas{1, 0}}) {
    SCOPED_TRACE(int(c.opacite));
    Couverture_opaque couverture(61, 45);
    const int voiles = c.assez == 0 ? 5000 : c.assez;
    for (int i = 0; i < voiles; ++i) {
      EXPECT_FALSE(couverture.couvre(8, 8, 40, 40)) << "after " << i << " veils";
      // Cells 1 to 4 across and 1 to 4 down lie whole inside; the cells the
      // edges cut take nothing, and the last ones, cut by the view's right
      // and bottom sides, count whole.
      couverture.voiler(3, 5, 41, 43, c.opacite);
      couverture.voiler(50, 40, 61, 45, c.opacite);
    }
    if (c.assez == 0) {
      // A veil of 1 in 255, a level short of it, lets everything through,
      // and veils of 128 bring two pixels no closer than two levels:
      // however many, they hold down nothing.
      EXPECT_FALSE(couverture.couvre(8, 8, 40, 40));
      continue;
    }
    EXPECT_TRUE(couverture.couvre(8, 8, 40, 40));
    EXPECT_FALSE(couverture.couvre(7, 8, 40, 40));
    EXPECT_FALSE(couverture.couvre(8, 8, 41, 40));
    EXPECT_TRUE(couverture.couvre(56, 40, 61, 45));
    EXPECT_FALSE(couverture.couvre(55, 40, 61, 45));
  }
}

// The map of covered pixels answers as one bit a pixel would, whatever the
// spans: rows cut by groups of eight or not, words cut anywhere, spans
// past the view's edges (cut to it), empty spans (covered).
TEST(CouvertureOpaque, AnswersAsAPlainMapOfPixels) {
  constexpr int kL = 150, kH = 37;
  Couverture_opaque c(kL, kH);
  std::vector<std::vector<bool>> plein(kH, std::vector<bool>(kL, false));
  std::uint32_t graine = 5;
  auto alea = [&graine](int n) {
    graine = graine * 1103515245u + 12345u;
    return int((graine >> 8) % std::uint32_t(n));
  };
  auto couvre = [&](int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, kH); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, kL); ++x)
        if (!plein[y][x]) return false;
    return true;
  };
  for (int tour = 0; tour < 3000; ++tour) {
    const int x0 = alea(kL + 20) - 10, y0 = alea(kH + 10) - 5;
    const int x1 = x0 + alea(90), y1 = y0 + 1 + alea(9);
    if (tour % 3 == 0) {
      c.couvrir(x0, y0, x1, y1);
      for (int y = std::max(y0, 0); y < std::min(y1, kH); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, kL); ++x) plein[y][x] = true;
    }
    const int a0 = alea(kL + 20) - 10, b0 = alea(kH + 10) - 5, a1 = a0 + alea(40), b1 = b0 + alea(20);
    ASSERT_EQ(c.couvre(a0, b0, a1, b1), couvre(a0, b0, a1, b1)) << a0 << "," << b0 << " - " << a1 << "," << b1;
  }
}

// A see-through picture has the layers painted over the whole view.
TEST_F(CalquesGdiPlusEnBandes, ASeeThroughPictureGivesTheOneBandPixels) {
  ajouter_une_image_transparente();
  reference_ = peindre({0, kHauteurGp});
  const std::vector<std::int32_t> c{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100,
                                    105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, kHauteurGp};
  EXPECT_EQ(ecarts(peindre(c), c), "");
}

// A band whose surface cannot be made (wider than any picture may be):
// nothing of the bands reaches the view, the layers are painted in one
// band, the single-core switch is set and the failure is reported.
TEST_F(CalquesGdiPlusEnBandes, AFailingBandFallsBackToOneBand) {
  static std::vector<std::string> rapports;
  rapports.clear();
  Installer_l_affichage_des_echecs([](const std::string& t) { rapports.push_back(t); });
  trec_pref.bool_check_utilisation_monocoeur = 0;
  const std::vector<std::int32_t> c{0, 40, 80, 120, kHauteurGp};
  EXPECT_THROW(peindre(c, false, 70000), std::exception);
  const std::vector<std::uint32_t> p = peindre(c, true, 70000);
  Installer_l_affichage_des_echecs(nullptr);
  EXPECT_EQ(ecarts(p, c), "");
  EXPECT_EQ(trec_pref.bool_check_utilisation_monocoeur, -1);
  ASSERT_EQ(rapports.size(), 1u);
  EXPECT_NE(rapports[0].find("Dessin des calques en bandes"), std::string::npos) << rapports[0];
  EXPECT_NE(rapports[0].find("70000"), std::string::npos) << rapports[0];
}

}  // namespace

// The circles a path may draw along its outline reach their radius past
// its frame: bands the circles cross paint them, and an opaque fill over
// the frame and its pen, but not over the circles, leaves the path painted.
TEST_F(CalquesGdiPlusEnBandes, CirclesAlongAnOutlineReachTheirRadiusPastTheFrame) {
  Tforme_dessin* f = chemin_gp(900, 700, 600, 200, 0, RGB(0, 0, 0), RGB(0, 200, 0), 10);
  f->with_regular_circle_on_the_rozo = true;
  f->with_circle_who_as_diameter_of = 400;  // a radius of 40 pixels
  f->Number_of_division_concentrique = 1;
  f->couleur_numerique_du_dessin_des_cercles = RGB(0, 0, 255);
  f->calcul();
  ajouter(f);
  Tforme_dessin* dessus = chemin_gp(700, 500, 1000, 600, 0, RGB(0, 0, 0), RGB(250, 250, 0), 10);
  dessus->transparent = 255;
  dessus->avec_remplissage = true;
  dessus->calcul();
  ajouter(dessus);
  reference_ = peindre({});
  for (const std::vector<std::int32_t>& c : {std::vector<std::int32_t>{0, kHauteurGp},
                                             std::vector<std::int32_t>{0, 20, 100, kHauteurGp},
                                             std::vector<std::int32_t>{0, 40, 80, 120, kHauteurGp}})
    EXPECT_EQ(ecarts(peindre(c), c), "");
}
