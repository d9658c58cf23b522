// The view mapping, the conversions through a window, and lengths, areas
// and volumes in each display unit.

#include <gtest/gtest.h>

#include "foundation/k_derodez.h"
#include "foundation/relation.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "shell/wregles.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

// Checks how twips become text and device pixels. The text functions take their unit from the
// global unite_affichage, and in pixels also follow the zoom last given to map_mode, so a test
// sets these before it calls them. The point conversions and my_invalidaterect instead ask a
// window for its view by message, which the tests answer through g_handler. Tests that compare
// device pixels set coefficient_calibrer to 1 and restore it at the end.
class Regles : public ShellTest {};

TEST_F(Regles, LengthsInEachUnit) {
  // An inch is 1440 twips or 2.54 cm, so 567 twips come to 1.0001 cm and print as "1" without
  // decimals. Percent has no length of its own and falls back to centimetres.
  struct Case {
    t_coordonne unite;
    double twips;
    int decimales;
    const char* avec;
    const char* sans;
  } cases[] = {
      {TCorrd_Centimetre, 1440, 2, "2.54 Cm", "2.54"},
      {TCorrd_Centimetre, 567, 0, "1 Cm", "1"},
      {TCorrd_Metre, 1440 * 100, 2, "2.540 Mètre", "2.540"},  // metres, one decimal more
      {TCorrd_Pouce, 2160, 1, "1.50 Pouce", "1.50"},          // inches, one decimal more
      {TCorrd_Twips, 1234.5, 3, "1234 Twips", "1234"},        // whole, halves to even
      {TCorrd_Twips, 1235.5, 3, "1236 Twips", "1236"},
      {TCorrd_pixel, 1440, 2, "96 Pixel", "96"},              // 96 dpi at zoom 1
      {TCorrd_Pourcent, 1440, 1, "2.5 Cm", "2.5"},
  };
  for (const Case& c : cases) {
    unite_affichage = c.unite;
    EXPECT_EQ(Quel_est_cette_distance(c.twips, true, c.decimales), c.avec) << int(c.unite);
    std::string texte;
    // This overload writes into a string instead of returning one; false leaves out the unit's
    // name.
    Quel_est_cette_distance(false, c.decimales, texte, c.twips);
    EXPECT_EQ(texte, c.sans) << int(c.unite);
  }
  unite_affichage = TCorrd_Centimetre;
  // The sides are 3 and 4 times 288, so the distance is 5 times 288 = 1440 twips, one inch.
  EXPECT_EQ(Quel_est_cette_distance(TPoint{0, 0}, TPoint{864, 1152}, true, 2), "2.54 Cm");  // 3-4-5
  unite_affichage = TCorrd_Pouce;
  // The inch's label is read from this variable at each call, so a translated name shows at once.
  nom_unite_pouce = "Inch";
  EXPECT_EQ(Quel_est_cette_distance(1440, true, 0), "1.0 Inch");
}

TEST_F(Regles, PixelsFollowThePaintingZoom) {
  unite_affichage = TCorrd_pixel;
  HDC dc = CreateCompatibleDC(nullptr);
  // The distance call below gets no device context; it finds the zoom that map_mode left behind,
  // so one inch is 96 * 2 = 192 pixels.
  map_mode(dc, client, TPoint{0, 0}, 2.0);
  EXPECT_EQ(Quel_est_cette_distance(1440, true, 0), "192 Pixel");
  DeleteDC(dc);
}

TEST_F(Regles, AreasAndVolumes) {
  // Twips in one centimetre, about 566.9. Areas use its square and volumes its cube.
  const double cm = 1440.0 / 2.54;
  // A square metre is 10000 cm², so 25000 cm² print as 2.50. Inches gain one decimal, twips are
  // whole with spaces between thousands, and pixels and percent fall back to cm².
  struct Case {
    t_coordonne unite;
    double valeur;
    const char* surface;
  } cases[] = {
      {TCorrd_Centimetre, cm * cm * 12.5, "12.50 Cm²"},
      {TCorrd_Metre, cm * cm * 25000, "2.50 Mètre²"},
      {TCorrd_Pouce, 1440.0 * 1440.0 * 3, "3.000 Pouce²"},
      {TCorrd_Twips, 1234567.4, "1 234 567 Twips²"},
      {TCorrd_pixel, cm * cm, "1.00 Cm²"},
      {TCorrd_Pourcent, cm * cm, "1.00 Cm²"},
  };
  for (const Case& c : cases) {
    unite_affichage = c.unite;
    EXPECT_EQ(Quel_est_cette_surface(c.valeur, true, 2), c.surface) << int(c.unite);
  }
  unite_affichage = TCorrd_Centimetre;
  std::string texte;
  Quel_est_cette_surface(false, 1, texte, cm * cm * 2);
  EXPECT_EQ(texte, "2.0");
  EXPECT_EQ(Quel_est_ce_volume(cm * cm * cm * 8, true, 1), "8.0 Cm³");
  unite_affichage = TCorrd_Pouce;
  EXPECT_EQ(Quel_est_ce_volume(1440.0 * 1440.0 * 1440.0, true, 0), "1.0 Pouce³");
  unite_affichage = TCorrd_Twips;
  // Without the unit's name the grouping by thousands remains.
  EXPECT_EQ(Quel_est_ce_volume(1000000, false, 0), "1 000 000");
}

TEST_F(Regles, NonFiniteValuesGiveZero) {
  unite_affichage = TCorrd_Centimetre;
  // A value that is not finite is replaced by 0 before formatting, so the unit's usual decimals
  // and name still appear.
  EXPECT_EQ(Quel_est_cette_distance(std::numeric_limits<double>::quiet_NaN(), true, 1), "0.0 Cm");
  unite_affichage = TCorrd_Twips;
  EXPECT_EQ(Quel_est_cette_distance(std::numeric_limits<double>::infinity(), true, 1), "0 Twips");
}

TEST_F(Regles, MapModeKindsAndState) {
  HDC dc = CreateCompatibleDC(nullptr);
  const double calibrer = coefficient_calibrer;
  coefficient_calibrer = 1.0;
  // The client view subtracts the origin on both axes, reglex on x alone and regley on y alone,
  // while the printer adds it. At zoom 2, 1440 twips are 192 pixels, less 100 gives 92.
  struct Case {
    type_mode kind;
    double zoom;
    POINT twips;
    POINT attendu;  // device pixels for origin (100, 50)
    int etat;
  } cases[] = {
      {client, 1.0, {1440, 1440}, {-4, 46}, 2},   // 96 - 100, 96 - 50
      {client, 2.0, {1440, 0}, {92, -50}, 1},
      {reglex, 1.0, {1440, 1440}, {-4, 96}, 2},
      {regley, 1.0, {1440, 1440}, {96, 46}, 2},
      {imprimante, 1.0, {0, 0}, {100, 50}, 0},
  };
  for (const Case& c : cases) {
    // The context is reset for each case, so that no mapping or origin from the previous case
    // reaches the next.
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // No case expects 9, so a match below proves that map_mode wrote the state itself.
    Etat_du_mapping = 9;
    map_mode(dc, c.kind, TPoint{100, 50}, c.zoom);
    POINT p = c.twips;
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, c.attendu.x) << int(c.kind);
    EXPECT_EQ(p.y, c.attendu.y) << int(c.kind);
    EXPECT_EQ(Etat_du_mapping, c.etat) << int(c.kind);
    EXPECT_EQ(zoom_courant, c.zoom);
  }
  // status: the window origin moves; 1440 twips right of it is 96 pixels.
  SetViewportOrgEx(dc, 0, 0, nullptr);
  map_mode(dc, status, TPoint{1440, 0}, 1.0);
  POINT p{2880, 0};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p.x, 96);
  // zoom 0 changes nothing, not even the state.
  Etat_du_mapping = 7;
  SetMapMode(dc, MM_TEXT);
  // A zoom of 0 would give a mapping without extent, so the call must return before it touches the
  // context.
  map_mode(dc, client, TPoint{0, 0}, 0.0);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_EQ(Etat_du_mapping, 7);
  coefficient_calibrer = calibrer;
  DeleteDC(dc);
}

TEST_F(Regles, ConversionsThroughTheWindowsOriginAndZoom) {
  const double calibrer = coefficient_calibrer;
  coefficient_calibrer = 1.0;
  // Static because the handler hands out its address as the message's result, which the conversion
  // reads after the handler has returned.
  static POINT origine{30, 10};
  HWND w = fenetre(0, 0, 400, 300);
  shelltest::g_handler = [w](HWND h, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    if (h != w) return false;
    if (msg == WM_GET_ORIGINE) r = reinterpret_cast<LRESULT>(&origine);
    else if (msg == WM_GET_ZOOM) r = 2000;  // zoom 2
    else return false;
    return true;
  };
  // The conversions need a mapping of their own, yet the global state must still be 0 after both
  // calls.
  Etat_du_mapping = 0;  // a printing in progress must not be disturbed
  TPoint p[2] = {{62, 106}, {-30, -10}};
  my_dptolp(w, p, 2);
  EXPECT_EQ(p[0].x, 690);  // (62 + 30) * 720 / 96
  EXPECT_EQ(p[0].y, 870);
  EXPECT_EQ(p[1].x, 0);
  EXPECT_EQ(p[1].y, 0);
  // The way back must return the exact starting pixel: 690 * 96 / 720 - 30 = 62.
  my_lptodp(w, p, 2);
  EXPECT_EQ(p[0].x, 62);
  EXPECT_EQ(p[0].y, 106);
  EXPECT_EQ(Etat_du_mapping, 0);

  // A window that answers no zoom, and no window at all, leave the points.
  HWND autre = fenetre(0, 0, 10, 10);
  // With the handler gone, nobody answers the zoom request for this window.
  shelltest::g_handler = nullptr;
  TPoint q{5, 7};
  my_dptolp(autre, &q, 1);
  EXPECT_EQ(q.x, 5);
  my_dptolp(nullptr, &q, 1);
  my_lptodp(reinterpret_cast<HWND>(0x1234), &q, 1);
  // A null array is accepted even with a count of 3.
  my_dptolp(w, nullptr, 3);
  EXPECT_EQ(q.y, 7);
  coefficient_calibrer = calibrer;
}

TEST_F(Regles, InvalidateRectInTwips) {
  const double calibrer = coefficient_calibrer;
  coefficient_calibrer = 1.0;
  HWND w = fenetre(0, 0, 400, 300);
  shelltest::g_handler = [w](HWND h, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    if (h != w || msg != WM_GET_ZOOM) return false;
    r = 1000;
    return true;
  };
  // Without this the window's first paint would still be pending, and the update rectangle would
  // cover more than the part invalidated below.
  platform::run_until_idle();  // the first paint validates the window
  RECT vide;
  ASSERT_FALSE(GetUpdateRect(w, &vide, FALSE));
  // The margin widens each side by 150 twips. At 15 twips to the pixel, 1290 / 15 = 86 and 3030 /
  // 15 = 202.
  my_invalidaterect(w, TRect{1440, 1440, 2880, 2880}, 150);  // 1290..3030 twips
  RECT r;
  ASSERT_TRUE(GetUpdateRect(w, &r, FALSE));
  EXPECT_EQ(r.left, 86);
  EXPECT_EQ(r.top, 86);
  EXPECT_EQ(r.right, 202);
  EXPECT_EQ(r.bottom, 202);
  coefficient_calibrer = calibrer;
}

}  // namespace
