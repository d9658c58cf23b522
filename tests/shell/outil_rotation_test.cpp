// The rotation tool on each kind of element: what a quarter turn with the
// mouse does to it, the replacement of a rotation it already carries, and
// the turned copy made with Ctrl.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/deformation_list.h"
#include "model/deformations.h"
#include "model/wformes2.h"
#include "framework/status_line.h"  // WM_ROZO_STATUS_ROTATION
#include "platform/win/resources.h"  // string_table_text
#include "platform/vcl/graphics.h"
#include "view/outil_rotation.h"
#include "view/outils_fixture.h"

namespace {

class RotationParGenre : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    rotation_ = ppr.Rec_rotation;
    ppr.Rec_rotation = Trec_rotation{};
    ppr.Rec_rotation.sur_z = -1;
    ppr.Rec_rotation.pas_15 = -1;
    calque()->FreeAll();
    outil = choisir<Toutil_rotation>();
  }
  void TearDown() override {
    ppr.Rec_rotation = rotation_;
    OutilsTest::TearDown();
  }
  TForme* poser(TForme* f) {
    f->calcul();
    calque()->metalist::insert(f);
    calque()->vide_selection();
    calque()->addindex(calque()->count() - 1);
    dessin()->cherche_le_cadre();
    return f;
  }
  // A quarter turn counter-clockwise about c (twips), Shift held so that
  // it snaps to 90 degrees.
  void quart_de_tour(TPoint c, WPARAM touches = 0) {
    const TPoint p{c.x / 15, c.y / 15};
    geste({p.x + 40, p.y}, {{p.x + 30, p.y - 20}, {p.x + 1, p.y - 40}}, vue::kMaj | touches);
  }
  static TPoint milieu(const TForme* f) { return {(f->rect.left + f->rect.right) / 2, (f->rect.top + f->rect.bottom) / 2}; }
  static Tforme_TBitMap* image() {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(40, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) b->Canvas()->SetPixels(x, y, TColor(RGB(6 * x, 12 * y, 90)));
    return new Tforme_TBitMap(1500, 1500, 2100, 1800, b, 0, "", 12, "Arial", 0, "");
  }
  static Tforme_dessin* trait(std::int32_t x, std::int32_t y) {
    auto* f = new Tforme_dessin(x, y);
    f->Get_elements()->add_ligne(600, 0);
    f->calcul();
    return f;
  }

  Toutil_rotation* outil = nullptr;
  Trec_rotation rotation_;
};

struct Genre {
  const char* nom;
  std::function<TForme*()> creer;
  // Checks the element after the quarter turn; `avant` is its clone taken before.
  std::function<void(TForme* f, TForme* avant)> verifier;
  bool centre_propre = false;  // a text line turns about its own corner
};

TEST_F(RotationParGenre, AQuarterTurnChangesEveryKindAndIsRecorded) {
  const double quart = M_PI / 2;
  const Genre genres[] = {
      {"chemin", [] { return Tforme_dessin::create_rectangle(1500, 1500, 600, 300); },
       [](TForme* f, TForme*) {
         EXPECT_NEAR(f->rect.right - f->rect.left, 300, 40);
         EXPECT_NEAR(f->rect.bottom - f->rect.top, 600, 40);
       }},
      {"polyligne", [] { return trait(1500, 1500); },
       [](TForme* f, TForme*) {
         // Lines only: the rotation too needs the point arrays.
         EXPECT_LT(f->rect.right - f->rect.left, 100);
         EXPECT_NEAR(f->rect.bottom - f->rect.top, 600, 40);
       }},
      {"ligne de texte",
       [] { return new tforme_ligne(1500, 1500, 0, "Tourne", "Arial", 24, false, false, false, false, 0); },
       [](TForme* f, TForme*) { EXPECT_EQ(dynamic_cast<tforme_ligne*>(f)->rotation, 900); }, true},
      {"image", [] { return image(); },
       [](TForme* f, TForme*) {
         auto* b = dynamic_cast<Tforme_TBitMap*>(f);
         EXPECT_EQ(b->BitMap->Width(), 20);
         EXPECT_EQ(b->BitMap->Height(), 40);
       }},
      {"nucléaire", [] { return new tformedk_nucleaire(1800, 1650, 600, 5, true); },
       [&](TForme* f, TForme* avant) {
         EXPECT_NEAR(dynamic_cast<tformedk_nucleaire*>(f)->angle_rotation,
                     dynamic_cast<tformedk_nucleaire*>(avant)->angle_rotation + quart, 1e-9);
       }},
      {"arbre", [] { return new tformedb_arbo(1800, 1650, 600); },
       [](TForme* f, TForme*) { EXPECT_EQ(dynamic_cast<tformedb_arbo*>(f)->Should_be_offseted_by_this_angle, 90); }},
      {"interpolation",
       [] { return new tforme_Interpolation(trait(1500, 1500), trait(1500, 2100), 4, true, false, false, false); },
       [](TForme* f, TForme*) {
         const TRect r = dynamic_cast<tforme_Interpolation*>(f)->premiere()->rect;
         EXPECT_LT(r.right - r.left, r.bottom - r.top);  // the horizontal end now stands up
       }},
      {"groupe",
       [] {
         auto* g = new tforme_groupe(0, 0, 0, 0);
         g->groupe->insert(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
         return g;
       },
       [&](TForme* f, TForme*) {
         // A group hands its rotation to its members.
         TForme* m = dynamic_cast<tforme_groupe*>(f)->membre(0);
         ASSERT_EQ(m->deforme->count(), 1);
         EXPECT_NEAR(m->deforme->at_deform(0)->valeur, quart, 1e-9);
         EXPECT_NEAR(f->rect.bottom - f->rect.top, 600, 40);
       }},
  };
  for (const Genre& g : genres) {
    SCOPED_TRACE(g.nom);
    calque()->FreeAll();
    TForme* f = poser(g.creer());
    std::unique_ptr<TForme> avant(dynamic_cast<TForme*>(f->Clone()));
    const TPoint c = g.centre_propre ? TPoint{1500, 1500} : milieu(f);
    const std::int32_t pas = pas_d_annulation();
    quart_de_tour(c);
    EXPECT_NEAR(outil->angle, quart, 1e-9);
    if (g.centre_propre) {
      EXPECT_EQ((TPoint{outil->rx, outil->ry}), c);
    }
    ASSERT_EQ(calque()->count(), 1);
    g.verifier(calque()->forme(0), avant.get());
    // One step, labelled: no second one left empty by the redraw.
    ASSERT_EQ(pas_d_annulation(), pas + 1);
    EXPECT_NE(dessin()->annuler_liste->at(pas)->ce_nom_de_l_element_annuler.find("La rotation 90"), std::string::npos)
        << dessin()->annuler_liste->at(pas)->ce_nom_de_l_element_annuler;
  }
}

TEST_F(RotationParGenre, ASecondTurnReplacesTheRotationAGroupCarries) {
  auto* g = new tforme_groupe(0, 0, 0, 0);
  g->groupe->insert(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  g->groupe->insert(Tforme_dessin::create_rectangle(1500, 1900, 600, 100));
  TForme* f = poser(g);
  const TPoint c = milieu(f);
  quart_de_tour(c);
  // The second turn's preview shows the group as the release will leave it:
  // half a turn from the start, as wide as it was.
  const TPoint p{c.x / 15, c.y / 15};
  souris(&TDisque_window_base::WMLBUTTONDOWN, p.x + 40, p.y, vue::kMaj);
  souris(&TDisque_window_base::WMMousemove, p.x + 30, p.y - 20, vue::kMaj);
  souris(&TDisque_window_base::WMMousemove, p.x + 1, p.y - 40, vue::kMaj);
  ASSERT_NE(outil->aformeclone, nullptr);
  const TRect apercu = outil->aformeclone->rect;
  EXPECT_NEAR(apercu.right - apercu.left, 600, 40);
  souris(&TDisque_window_base::WMLBUTTONUP, p.x + 1, p.y - 40, vue::kMaj);
  for (std::int32_t i = 0; i < 2; ++i) {
    TForme* m = g->membre(i);
    ASSERT_EQ(m->deforme->count(), 1);  // replaced, not piled up
    EXPECT_NEAR(m->deforme->at_deform(0)->valeur, M_PI, 1e-9);
  }
  EXPECT_NEAR(f->rect.right - f->rect.left, apercu.right - apercu.left, 2);
}

TEST_F(RotationParGenre, AClickOrACtrlCopyLeavesTheRotationAPathCarries) {
  TForme* f = poser(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  const TPoint c = milieu(f);
  quart_de_tour(c);
  ASSERT_EQ(f->deforme->count(), 1);
  const TRect tourne = f->rect;
  // A click on it without a drag.
  souris(&TDisque_window_base::WMLBUTTONDOWN, c.x / 15 + 5, c.y / 15);
  souris(&TDisque_window_base::WMLBUTTONUP, c.x / 15 + 5, c.y / 15);
  ASSERT_EQ(f->deforme->count(), 1);
  EXPECT_NEAR(f->deforme->at_deform(0)->valeur, M_PI / 2, 1e-9);
  EXPECT_EQ(f->rect.left, tourne.left);
  EXPECT_EQ(f->rect.bottom, tourne.bottom);
  // A Ctrl turn: the copy goes on from the angle carried, the path keeps it.
  calque()->vide_selection();
  calque()->addindex(0);
  quart_de_tour(c, vue::kCtrl);
  ASSERT_EQ(calque()->count(), 2);
  ASSERT_EQ(f->deforme->count(), 1);
  EXPECT_NEAR(f->deforme->at_deform(0)->valeur, M_PI / 2, 1e-9);
  const TRect r = calque()->forme(1)->rect;
  EXPECT_NEAR(r.right - r.left, 600, 40);  // half a turn: lying again
}

// The turn's angle goes to the status line in tenths of a degree while the
// mouse drags, and is cleared at the release. Over the centre of the
// rotation the element then carries, the hint says what can be done there:
// a drag moves that centre and keeps the angle, Delete takes the rotation
// away.
TEST_F(RotationParGenre, TheCentreOfARotationIsMovedAndDeletedFromItsHandle) {
  TForme* f = poser(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_ROZO_STATUS_ROTATION, WM_ROZO_STATUS_ROTATION, PM_REMOVE)) {
  }
  quart_de_tour(milieu(f));
  std::vector<WPARAM> angles;
  while (PeekMessageA(&m, hwnd(), WM_ROZO_STATUS_ROTATION, WM_ROZO_STATUS_ROTATION, PM_REMOVE))
    angles.push_back(m.wParam);
  ASSERT_FALSE(angles.empty());
  EXPECT_NE(std::find(angles.begin(), angles.end(), WPARAM(900)), angles.end());
  EXPECT_EQ(angles.back(), WPARAM(8000)) << "the release clears the angle shown";

  // A path carrying a rotation about (1200, 1200), off the path.
  calque()->FreeAll();
  f = Tforme_dessin::create_rectangle(1500, 1500, 600, 300);
  rotation tour(nullptr, 1200, 1200, M_PI / 6, f->rect);
  f->set_deformation(&tour);
  poser(f);
  ASSERT_EQ(f->deforme->count(), 1);
  souris(&TDisque_window_base::WMMousemove, 80, 80);
  EXPECT_EQ(fenetre->wmsg.status, 519);
  EXPECT_EQ(platform::string_table_text(519), "Déplacer le centre de rotation / Suppr : supprimer la rotation");
  geste({80, 80}, {{85, 80}, {90, 84}});
  ASSERT_EQ(f->deforme->count(), 1);
  EXPECT_EQ(f->deforme->at_deform(0)->x, 1350);
  EXPECT_EQ(f->deforme->at_deform(0)->y, 1260);
  EXPECT_NEAR(f->deforme->at_deform(0)->valeur, M_PI / 6, 1e-9) << "moving the centre keeps the angle";

  souris(&TDisque_window_base::WMMousemove, 90, 84);
  EXPECT_EQ(fenetre->wmsg.status, 519);
  touche(VK_DELETE);
  EXPECT_EQ(f->deforme->count(), 0);
}

// The angle the status line shows is in tenths of a degree, rounded halves
// to even: a path carrying a rotation of 90.05 degrees, dragged back onto
// the direction of the press, shows 900, not 901.
TEST_F(RotationParGenre, TheAngleShownRoundsHalfTenthsToEven) {
  Tforme_dessin* f = Tforme_dessin::create_rectangle(2250, 2250, 600, 300);
  rotation tour(nullptr, 1500, 1500, 900.5 * M_PI / 1800, f->rect);
  f->set_deformation(&tour);
  poser(f);
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_ROZO_STATUS_ROTATION, WM_ROZO_STATUS_ROTATION, PM_REMOVE)) {
  }
  // From the right of the centre (100, 100) pixels, away and back onto that ray.
  souris(&TDisque_window_base::WMLBUTTONDOWN, 130, 100);
  souris(&TDisque_window_base::WMMousemove, 125, 90);
  souris(&TDisque_window_base::WMMousemove, 120, 100);
  std::vector<WPARAM> angles;
  while (PeekMessageA(&m, hwnd(), WM_ROZO_STATUS_ROTATION, WM_ROZO_STATUS_ROTATION, PM_REMOVE))
    angles.push_back(m.wParam);
  souris(&TDisque_window_base::WMLBUTTONUP, 120, 100);
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_EQ(angles.back(), WPARAM(900));
}

TEST_F(RotationParGenre, CtrlAddsATurnedCopyOfAPictureAndLeavesTheOriginal) {
  TForme* f = poser(image());
  const std::int32_t pas = pas_d_annulation();
  quart_de_tour(milieu(f), vue::kCtrl);
  ASSERT_EQ(calque()->count(), 2);
  EXPECT_EQ(dynamic_cast<Tforme_TBitMap*>(calque()->forme(0))->BitMap->Width(), 40);
  auto* copie = dynamic_cast<Tforme_TBitMap*>(calque()->forme(1));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->BitMap->Width(), 20);
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(1));
  EXPECT_EQ(pas_d_annulation(), pas + 1);  // one step for the turned copy
}

// A Ctrl turn of a stroke-font text adds its turned copy, as for a path.
TEST_F(RotationParGenre, CtrlAddsATurnedCopyOfATextAndLeavesTheOriginal) {
  auto* t = new tforme_text(1500, 1500);
  t->af.raf.texte = "Tourne";
  t->af.raf.taille = 40;
  t->af.raf.pourcent = 100;
  TForme* f = poser(t);
  const std::int32_t pas = pas_d_annulation();
  quart_de_tour(milieu(f), vue::kCtrl);
  ASSERT_EQ(calque()->count(), 2);
  EXPECT_EQ(f->deforme->count(), 0) << "the original keeps its place";
  auto* copie = dynamic_cast<tforme_text*>(calque()->forme(1));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->deforme->count(), 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(1));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
}

// A text with no characters is swept out of the drawing as soon as the
// selection is set again: a Ctrl turn of it adds nothing and records no step,
// and its copy is never used once the sweep has deleted it.
TEST_F(RotationParGenre, CtrlTurnOfAnEmptyTextAddsNoCopy) {
  auto* t = new tforme_text(1500, 1500);
  t->af.raf.taille = 40;
  t->af.raf.pourcent = 100;
  TForme* f = poser(t);
  ASSERT_TRUE(f->vide());
  const std::int32_t pas = pas_d_annulation();
  quart_de_tour(milieu(f), vue::kCtrl);
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(calque()->forme(0), f);
  EXPECT_EQ(f->deforme->count(), 0) << "the text keeps its place";
  EXPECT_EQ(pas_d_annulation(), pas);
}

}  // namespace
