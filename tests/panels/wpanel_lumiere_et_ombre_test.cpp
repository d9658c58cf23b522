// The light-and-shadow dial: snapping, the two animations' steps, the
// direction written into the effects the element has on, the drag that
// records one undo step (none without an element), the switch squares and
// the command boxes, "Animation en seconde" answering like "Start".

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/wutil.h"       // sDecimal
#include "foundation/wutil_draw.h"  // figures_en_couleur
#include "model/tforme_dessin.h"
#include "model/positionnement_fwd.h"
#include "panels/wpanel_lumiere_et_ombre.h"
#include "mesure_fixture.h"

namespace {

long double rad(long double d) { return d * std::numbers::pi_v<long double> / 180; }

TEST(LumiereRegles, SnappingAndAnimationSteps) {
  struct Cas {
    long double degres;
    bool ctrl, shift;
    std::int32_t attendu;
  } cas[] = {{47.4L, true, false, 45}, {47.6L, false, true, 60}, {47.6L, true, true, 48},
             {12.6L, true, false, 15}, {-14.0L, false, true, -0}, {200.2L, false, false, 200}};
  for (const Cas& c : cas)
    EXPECT_EQ(Degres_de_la_direction(Accrocher_la_direction(rad(c.degres), c.ctrl, c.shift)), c.attendu)
        << c.degres << " ctrl " << c.ctrl << " shift " << c.shift;
  // Without a key the direction is kept exact.
  EXPECT_EQ(Accrocher_la_direction(rad(47.4L), false, false), rad(47.4L));

  long double a = 0;
  for (std::int32_t attendu : {6, 12, 18}) {
    a = Pas_de_l_animation_en_degres(a);
    EXPECT_EQ(Degres_de_la_direction(a), attendu);
  }
  EXPECT_EQ(Degres_de_la_direction(Pas_de_l_animation_en_degres(rad(354))), 0) << "354° wraps to 0°";
  EXPECT_EQ(Degres_de_la_direction(Pas_de_l_animation_en_secondes(rad(6))), 12);
  EXPECT_EQ(Pas_de_l_animation_en_secondes(rad(359)), 0) << "past a turn it starts again";

  EXPECT_NE(Texte_de_l_orientation(47, true, false).find("= 45 \xC2\xB0"), std::string::npos);
  EXPECT_NE(Texte_de_l_orientation(47, false, true).find("= 30 \xC2\xB0"), std::string::npos);
  EXPECT_NE(Texte_de_l_orientation(90, false, false).find(" soit "), std::string::npos);
  EXPECT_EQ(Texte_de_l_orientation(91, false, false).find(" soit "), std::string::npos);

  struct Chrono {
    std::uint32_t n;
    bool horloge;
    const char* texte;
  } chronos[] = {{5, false, "5 Seconde"}, {65, false, "1:05"}, {42, true, "42 1/100 Seconde"}, {125, true, "2:5"}};
  for (const Chrono& c : chronos) EXPECT_EQ(Texte_du_chronometre(c.n, c.horloge), c.texte) << c.n;
  EXPECT_EQ(Texte_du_chronometre_pour_le_positionnement(125), "0:00:01.2");
  EXPECT_EQ(Texte_du_chronometre_pour_le_positionnement(366150), "1:01:01.5");
}

TEST(LumiereRegles, TheDirectionGoesToTheEffectsThatAreOn) {
  struct Cas {
    bool relief, ombre, lumiere, opposee;
    std::int32_t r, o, l;  // angles after writing 40 over 7, 8, 9
    bool change;
  } cas[] = {
      {true, false, false, true, 40, 8, 9, true},
      {false, true, true, true, 7, 40, 220, true},   // the light faces the shadow
      {false, true, true, false, 7, 40, 40, true},   // the seconds animation writes it as is
      {false, false, true, true, 7, 8, 40, true},    // no shadow: the light takes the direction
      {false, false, false, true, 7, 8, 9, false},
  };
  for (const Cas& c : cas) {
    Tforme_dessin f(0, 0);
    f.rec_relief.activer = c.relief ? -1 : 0;
    f.rec_ombre.activer = c.ombre ? -1 : 0;
    f.rec_lumiere.activer = c.lumiere ? -1 : 0;
    f.rec_relief.angle = 7;
    f.rec_ombre.angle = 8;
    f.rec_lumiere.angle = 9;
    EXPECT_EQ(Appliquer_la_direction(f, 40, c.opposee), c.change);
    EXPECT_EQ(f.rec_relief.angle, c.r);
    EXPECT_EQ(f.rec_ombre.angle, c.o);
    EXPECT_EQ(f.rec_lumiere.angle, c.l);
  }
}

class PanneauLumiere : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    panneau_ = new twpanel_lumiere_et_ombre(cadre_, "Lumière");  // freed with its window
    MoveWindow(panneau_->hwindow, 0, 0, 280, 800, TRUE);
    ShowWindow(panneau_->hwindow, SW_SHOW);
    UpdateWindow(panneau_->hwindow);
  }
  void TearDown() override {
    EXPECT_EQ(panneau_->timer, false) << "each test stops what it started";
    FenetreDeMesure::TearDown();
    EXPECT_EQ(wpanel_lumiere_et_ombre, nullptr);
  }
  std::int32_t pas_d_annulation() { return dessin()->annuler_liste ? dessin()->annuler_liste->count() : 0; }
  void presser(std::int32_t x, std::int32_t y) {
    SendMessageA(panneau_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  }
  void relacher(std::int32_t x, std::int32_t y) { SendMessageA(panneau_->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  static TPoint centre(const TRect& r) { return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  twpanel_lumiere_et_ombre* panneau_ = nullptr;
};

TEST_F(PanneauLumiere, DraggingTurnsTheLastSelectedElementInOneUndoStep) {
  Tforme_dessin* f = carre(0, 0, 1440);
  calque()->tout_selectionner();
  f->rec_ombre.activer = -1;
  f->rec_lumiere.activer = -1;
  const std::int32_t avant = pas_d_annulation();
  presser(140, 40);  // straight above the centre (140, 140)
  EXPECT_EQ(Degres_de_la_direction(panneau_->angulary), 90);
  SendMessageA(panneau_->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(240, 140));
  relacher(240, 140);
  EXPECT_EQ(f->rec_ombre.angle, 0);
  EXPECT_EQ(f->rec_lumiere.angle, 180) << "the light opposite the shadow";
  EXPECT_EQ(f->rec_relief.angle, 0) << "the relief is off: untouched";
  EXPECT_EQ(pas_d_annulation(), avant + 1);

  // Below the centre: 270°; without a selection the needle moves alone.
  calque()->vide_selection();
  presser(140, 240);
  relacher(140, 240);
  EXPECT_EQ(Degres_de_la_direction(panneau_->angulary), 270);
  EXPECT_EQ(f->rec_ombre.angle, 0);
  EXPECT_EQ(pas_d_annulation(), avant + 1);
}

// In clock mode, past a second, the chronometer runs in the open
// positioning window too.
TEST_F(PanneauLumiere, TheClocksChronometerShowsInThePositioningWindow) {
  std::string vu;
  const auto avant = positionnement_chaine;
  positionnement_chaine = [&](const std::string& t) { vu = t; };
  panneau_->bool_horloge = -1;
  panneau_->bool_chronometre = true;
  panneau_->temps_de_depart = 99;
  InvalidateRect(panneau_->hwindow, nullptr, FALSE);
  UpdateWindow(panneau_->hwindow);
  EXPECT_EQ(vu, "") << "under a second the panel alone shows it";
  panneau_->temps_de_depart = 6150;
  InvalidateRect(panneau_->hwindow, nullptr, FALSE);
  UpdateWindow(panneau_->hwindow);
  EXPECT_EQ(vu, "0:01:01.5");
  positionnement_chaine = avant;
  panneau_->bool_horloge = 0;
  panneau_->bool_chronometre = false;
}

// The angle's "°" is re-drawn in red like the program's other coloured
// figures, and stays in the text's colour once coloured figures are off.
TEST_F(PanneauLumiere, TheAnglesDegreeSignFollowsTheColouredFiguresSwitch) {
  auto rouges = [this] {
    InvalidateRect(panneau_->hwindow, nullptr, FALSE);
    UpdateWindow(panneau_->hwindow);
    HDC dc = GetDC(panneau_->hwindow);
    std::int32_t n = 0;
    // The angle's text at (10, 10), left of the dial's marks.
    for (std::int32_t y = 8; y < 40; ++y)
      for (std::int32_t x = 10; x < 100; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        if (GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60) ++n;
      }
    ReleaseDC(panneau_->hwindow, dc);
    return n;
  };
  const bool avant = figures_en_couleur;
  figures_en_couleur = true;
  EXPECT_GT(rouges(), 0);
  figures_en_couleur = false;
  EXPECT_EQ(rouges(), 0);
  figures_en_couleur = avant;
}

// The cosine, sine and tangent lines take the system's decimal separator:
// after a comma their decimals are green, after a point they are not.
TEST_F(PanneauLumiere, TheTrigonometricLinesTakeTheSystemsDecimalSeparator) {
  MoveWindow(panneau_->hwindow, 0, 0, 300, 800, TRUE);
  panneau_->bool_degre = -1;  // the read-out of the degree animation, timer stopped
  panneau_->angulary = 0.5;
  auto verts = [this] {
    InvalidateRect(panneau_->hwindow, nullptr, FALSE);
    UpdateWindow(panneau_->hwindow);
    HDC dc = GetDC(panneau_->hwindow);
    std::int32_t n = 0;
    for (std::int32_t y = 430; y < 488; ++y)
      for (std::int32_t x = 150; x < 300; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        if (GetGValue(c) > 200 && GetRValue(c) < 60 && GetBValue(c) < 60) ++n;
      }
    ReleaseDC(panneau_->hwindow, dc);
    return n;
  };
  char garde[sizeof sDecimal];
  std::memcpy(garde, sDecimal, sizeof sDecimal);
  std::strcpy(sDecimal, ",");
  EXPECT_GT(verts(), 0);
  std::strcpy(sDecimal, ".");
  EXPECT_EQ(verts(), 0);
  std::memcpy(sDecimal, garde, sizeof sDecimal);
  panneau_->bool_degre = 0;
}

TEST_F(PanneauLumiere, SwitchSquaresToggleTheEffectWithAnUndoStep) {
  // A dial 200 wide ends above the squares: a press there turns nothing.
  MoveWindow(panneau_->hwindow, 0, 0, 200, 800, TRUE);
  Tforme_dessin* f = carre(0, 0, 1440);
  calque()->tout_selectionner();
  const std::int32_t avant = pas_d_annulation();
  const TPoint p = centre(panneau_->rect_relief);
  presser(p.x, p.y);
  relacher(p.x, p.y);
  EXPECT_NE(f->rec_relief.activer, 0);
  const TPoint q = centre(panneau_->rect_lumiere);
  presser(q.x, q.y);
  relacher(q.x, q.y);
  EXPECT_NE(f->rec_lumiere.activer, 0);
  presser(q.x, q.y);
  relacher(q.x, q.y);
  EXPECT_EQ(f->rec_lumiere.activer, 0);
  EXPECT_EQ(f->rec_ombre.activer, 0);
  EXPECT_EQ(pas_d_annulation(), avant + 3);
}

TEST_F(PanneauLumiere, BoxesStartAndStopTheModes) {
  UpdateWindow(panneau_->hwindow);
  ASSERT_GT(panneau_->rect_seconde[1].right, 0) << "the boxes of an 800-pixel panel";
  // "Animation en Degrés": runs, a tick turns 6°, a second press stops.
  const TPoint d = centre(panneau_->rect_seconde[1]);
  presser(d.x, d.y);
  relacher(d.x, d.y);
  EXPECT_TRUE(panneau_->timer);
  EXPECT_NE(panneau_->bool_degre, 0);
  SendMessageA(panneau_->hwindow, WM_TIMER, twpanel_lumiere_et_ombre::kTimerAnimation, 0);
  EXPECT_EQ(Degres_de_la_direction(panneau_->angulary), 6);
  presser(d.x, d.y);
  relacher(d.x, d.y);
  EXPECT_FALSE(panneau_->timer);

  // "Animation en seconde" has its own rectangle and selects the seconds.
  InvalidateRect(panneau_->hwindow, nullptr, FALSE);
  UpdateWindow(panneau_->hwindow);
  const TPoint s = centre(panneau_->rect_animation_en_seconde);
  ASSERT_GT(panneau_->rect_animation_en_seconde.right, 0);
  presser(s.x, s.y);
  relacher(s.x, s.y);
  EXPECT_NE(panneau_->bool_seconde, 0);
  EXPECT_EQ(panneau_->bool_degre, 0) << "one mode at a time";
  EXPECT_TRUE(panneau_->timer);
  // Its "Stop" box ends it; "Revenir a l'état initial" puts the needle at 0.
  InvalidateRect(panneau_->hwindow, nullptr, FALSE);
  UpdateWindow(panneau_->hwindow);
  const TPoint stop = centre(panneau_->rect_seconde[0]);
  presser(stop.x, stop.y);
  relacher(stop.x, stop.y);
  EXPECT_FALSE(panneau_->timer);
  const TPoint r = centre(panneau_->rect_seconde[2]);
  presser(r.x, r.y);
  relacher(r.x, r.y);
  EXPECT_EQ(panneau_->angulary, 0);
}

}  // namespace
