// The comet tool driven by mouse messages through the drawing window at
// zoom 1 and origin 0 (15 twips a pixel): the dragged points, the comet's
// widths, its place in the drawing and the screen after the release.

#include <gtest/gtest.h>

#include <vector>

#include "model/comete.h"
#include "model/points.h"  // TDPoint
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/outil_comete.h"
#include "view/outils_fixture.h"

namespace {

// Works on the global comet settings in ppr.Rec_comete, so each test starts from known values and
// the previous ones come back afterwards.
class OutilComete : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    comete_avant_ = ppr.Rec_comete;
    // Resetting the whole record first keeps a setting left by earlier code from leaking in; the
    // fields set after it are the ones these tests choose.
    ppr.Rec_comete = Trec_Comete{};
    ppr.Rec_comete.radio_Carre = -1;
    ppr.Rec_comete.NB1 = 3;
    ppr.Rec_comete.RayonComete1 = 20;
    ppr.Rec_comete.RayonPoint1 = 5;
  }
  void TearDown() override {
    ppr.Rec_comete = comete_avant_;
    OutilsTest::TearDown();
  }
  // Looks only at the last element of the current layer, where a new comet lands. Gives nullptr
  // when there is no layer, the layer is empty, or that element is not a comet.
  Tforme_comete* comete() {
    TCalque* c = calque();
    return c != nullptr && c->count() > 0 ? dynamic_cast<Tforme_comete*>(c->at(c->count() - 1)) : nullptr;
  }
  // Positions in twips, in drag order; an entry that is not a TDPoint is skipped, so the size can
  // be less than col_point's count.
  static std::vector<TPoint> points(Tforme_comete* f) {
    std::vector<TPoint> r;
    for (std::int32_t i = 0; i < f->col_point->count(); ++i)
      if (auto* p = dynamic_cast<TDPoint*>(f->col_point->at(i))) r.push_back(TPoint{p->x, p->y});
    return r;
  }
  Trec_Comete comete_avant_;
};

TEST_F(OutilComete, TheDragGivesTheCometsPoints) {
  struct Cas {
    const char* quoi;
    TPoint press;
    std::vector<TPoint> drag;  // pixels
    std::vector<TPoint> attendus;  // twips
  };
  // At 15 twips a pixel, (20, 10) becomes (300, 150), and its immediate repeat adds nothing. The
  // press position is not a point by itself, yet dragging back to it from (12, 10) does add (150,
  // 150).
  const Cas cas[] = {
      {"each new position once", {10, 10}, {{20, 10}, {20, 10}, {30, 20}}, {{300, 150}, {450, 300}}},
      {"one pixel of movement", {40, 40}, {{41, 40}}, {{615, 600}}},
      {"back over the press point", {10, 10}, {{12, 10}, {10, 10}}, {{180, 150}, {150, 150}}},
  };
  // The comets of earlier cases stay in the layer, so counts and undo steps are compared with
  // values read just before each gesture.
  for (const Cas& c : cas) {
    Toutil_comete* t = choisir<Toutil_comete>(494, 518);
    EXPECT_EQ(t->Enum(), outil_Comete);
    const std::int32_t avant = calque() != nullptr ? calque()->count() : 0;
    const std::int32_t annulations = pas_d_annulation();
    geste(c.press, c.drag);
    ASSERT_EQ(calque()->count(), avant + 1) << c.quoi;
    Tforme_comete* f = comete();
    ASSERT_NE(f, nullptr) << c.quoi;
    EXPECT_EQ(points(f), c.attendus) << c.quoi;
    EXPECT_EQ(f->epaisseur, 6);
    EXPECT_EQ(f->epaisseur_went, 6);
    EXPECT_EQ(f->epaisseur_seconde, 0);
    EXPECT_EQ(f->rec_forme_comete.forme_point, TDFCom_Carre) << "the current settings";
    EXPECT_GT(f->listtabpt->count(), 0) << "the spray is computed at release";
    EXPECT_TRUE(calque()->Cet_element_est_selected(calque()->count() - 1)) << c.quoi;
    EXPECT_EQ(pas_d_annulation(), annulations + 1) << "one undo step";
    EXPECT_EQ(dernier_libelle(), "Comète") << c.quoi;
    EXPECT_EQ(t->aforme_Comete, nullptr) << "the drawing owns it";
    EXPECT_FALSE(t->deja);
  }
}

// Annuler after a comet takes the comet away and nothing drawn before it.
TEST_F(OutilComete, AnnulerTakesTheCometAway) {
  choisir<Toutil_comete>();
  auto nombre = [this] { return calque() != nullptr ? calque()->count() : 0; };
  // Without a recorded state from before the comet, Annuler would have nothing to go back to.
  dessin()->Annul_Action(1501, TK_Afficher_le_temps);  // the drawing's first state
  const std::int32_t avant = nombre();
  geste({10, 10}, {{20, 10}, {30, 20}});
  ASSERT_EQ(nombre(), avant + 1);
  commande(kCmdAnnuler);
  EXPECT_EQ(nombre(), avant);
  commande(kCmdRefaire);
  ASSERT_EQ(nombre(), avant + 1);
  EXPECT_EQ(points(comete()).size(), 2u);
}

TEST_F(OutilComete, AClickWithoutDragMakesNoComet) {
  choisir<Toutil_comete>();
  const std::int32_t avant = calque() != nullptr ? calque()->count() : 0;
  geste({30, 30}, {});
  EXPECT_EQ(calque() != nullptr ? calque()->count() : 0, avant);
}

TEST_F(OutilComete, TheTrailPixelsGoWithTheRepaint) {
  choisir<Toutil_comete>();
  InvalidateRect(hwnd(), nullptr, TRUE);
  UpdateWindow(hwnd());
  const std::vector<COLORREF> vide = pixels();
  souris(&TDisque_window_base::WMLBUTTONDOWN, 20, 20);
  souris(&TDisque_window_base::WMMousemove, 40, 30);
  souris(&TDisque_window_base::WMMousemove, 60, 40);
  RECT r;
  GetClientRect(hwnd(), &r);
  // Read before any UpdateWindow, so the trail must have been drawn during the moves themselves.
  const std::vector<COLORREF> pendant = pixels();
  // The pixels are stored row by row: the move to (40, 30) is at 30 * width + 40, and r.right is
  // the width because a client rectangle starts at 0.
  EXPECT_EQ(pendant[std::size_t(30 * r.right + 40)], COLORREF(0)) << "a black pixel marks the point";
  EXPECT_EQ(pendant[std::size_t(40 * r.right + 60)], COLORREF(0));
  souris(&TDisque_window_base::WMLBUTTONUP, 60, 40);
  // Forces the pending paint now, so the capture does not depend on when the message loop would
  // deliver it.
  UpdateWindow(hwnd());
  const std::vector<COLORREF> apres = pixels();
  EXPECT_NE(apres, vide) << "the comet is painted";
  // A full repaint of the drawing as it now is gives the same screen: no
  // pixel of the trail is left behind.
  InvalidateRect(hwnd(), nullptr, TRUE);
  UpdateWindow(hwnd());
  EXPECT_EQ(pixels(), apres);
}

}  // namespace
