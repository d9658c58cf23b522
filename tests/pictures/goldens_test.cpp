// Golden images, one per picture family and variant: each scene is painted on
// a ground no picture uses and compared with tests/data/pictures/<scene>.png
// pixel for pixel (ZIZIRE_UPDATE_GOLDENS=1 rewrites them).

#include "tests/pictures/pictures_fixture.h"

#include <vector>

namespace {

using Goldens = PicturesTest;

// Paints the pictures left to right, `cell` pixels apart, wrapping rows.
void lay_out(Canvas& c, const std::vector<Painter>& pictures, int cell) {
  int x = 4, y = 4;
  for (const Painter& p : pictures) {
    // Wraps when the whole cell would cross the right edge, not just the picture. With a width of
    // 300 and cells of 46, six pictures fit: the last starts at 234 and the next would need 326.
    // The height is not checked, so the canvas must have room for all rows.
    if (x + cell > c.width()) x = 4, y += cell;
    p(c.dc(), x, y);
    x += cell;
  }
}

TEST_F(Goldens, ControlGlyphs) {
  Canvas c(300, 180, kGroundA);
  // Eleven pictures make two rows, at y = 4 and y = 50. The second cell row ends at 96, clear of
  // the framed switches at y = 110.
  lay_out(c,
          {Rozo_bouton_self_color, rozo_gauche_beauty, rozo_ligne_beauty, rozo_droite_beauty,
           [](HDC dc, int x, int y) { rozo_check(dc, x, y, FALSE); },
           [](HDC dc, int x, int y) { rozo_uncheck(dc, x, y, FALSE); },
           [](HDC dc, int x, int y) { rozo_radio_on(dc, x, y, false, false); },
           [](HDC dc, int x, int y) { rozo_radioff(dc, x, y, false); },
           [](HDC dc, int x, int y) { rozo_point_interrogation_blue(dc, x, y, false); },
           rozo_point_interro_avec_les_couleurs_de_larc_en_ciel, rozo_flood_file_image},
          46);
  // the framed switches, with a black pen and a white brush
  HGDIOBJ op = SelectObject(c.dc(), GetStockObject(BLACK_PEN)), ob = SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  // Only receives the rectangles. The scene compares pixels, and the values are checked in the
  // controls tests.
  RECT r;
  Rozo_bouton_self(c.dc(), 10, 110, false, &r);
  Rozo_bouton_self(c.dc(), 70, 110, true, &r);
  rozo_indiv_picto(c.dc(), 130, 110, &r);
  // Puts the canvas's own pen and brush back once the frames are drawn.
  SelectObject(c.dc(), op), SelectObject(c.dc(), ob);
  expect_golden(c, "control_glyphs");
}

TEST_F(Goldens, RadioButtonReHued) {
  Canvas c(40, 20, kGroundA);
  rozo_radio_on(c.dc(), 4, 4, true, false);
  // Same button with the second flag set: the golden shows the two side by side, and they should
  // look alike.
  rozo_radio_on(c.dc(), 20, 4, true, true);
  expect_golden(c, "radio_rehued");
}

TEST_F(Goldens, GlossyButtonBar) {
  Canvas c(120, 32, kGroundA);
  const int w = 100;
  rozo_gauche_beauty(c.dc(), 4, 4);
  // Middle columns run to offset 89, where the right end begins. It is painted afterwards and
  // covers that shared column.
  for (int x = 11; x <= w - 11; ++x) rozo_ligne_beauty(c.dc(), 4 + x, 4);
  rozo_droite_beauty(c.dc(), 4 + w - 11, 4);
  expect_golden(c, "glossy_bar");
}

TEST_F(Goldens, SortBar) {
  Canvas c(216, 32, kGroundA);
  // Placed by hand because the steps are uneven, 44 and then 56 twice, which the single cell width
  // of lay_out cannot give.
  rozo_btn_color_named(c.dc(), 4, 4);
  rozo_btn_color_chrome(c.dc(), 48, 4);
  rozo_btn_color_lumiere(c.dc(), 104, 4);
  rozo_btn_color_saturation(c.dc(), 160, 4);
  expect_golden(c, "sort_bar");
}

TEST_F(Goldens, ArrowsZoomAndEye) {
  Canvas c(200, 70, kGroundA);
  lay_out(c, {rozo_right_arrow, rozo_left_arrow, rozo_upper_arrow, rozo_lower_arrow}, 26);
  // The fifth cell of the row above would start at (108, 4); the extra pixel each way is the shift
  // of a pressed button.
  rozo_right_arrow(c.dc(), 109, 5);  // a pressed button
  // Same columns as the row of discs in the arrows tests, which leaves four free columns between
  // neighbours.
  rozo_zoom_plus(c.dc(), 6, 40), rozo_zoom_moins(c.dc(), 28, 40), rozo_zoom_choose(c.dc(), 50, 40);
  rozo_open_eyes(c.dc(), 140, 4);
  expect_golden(c, "arrows_zoom_eye");
}

TEST_F(Goldens, CycleIllustrations) {
  // On white, white pixels of a picture cannot be told from the ground. The second golden on
  // kGroundA shows which pixels are really painted.
  Canvas c(224, 58, RGB(255, 255, 255));
  lay_out(c, {rozo_cycle_animation, rozo_cycle_stop, rozo_cycle_noir_ou_blanc, rozo_cycle_damier}, 54);
  expect_golden(c, "cycle_on_white");
  // Clears the whole canvas before reuse. Without it, pixels the pictures leave open would still
  // be white in the second golden.
  c.fill(kGroundA);
  lay_out(c, {rozo_cycle_animation, rozo_cycle_stop, rozo_cycle_noir_ou_blanc, rozo_cycle_damier}, 54);
  expect_golden(c, "cycle");
}

TEST_F(Goldens, ShadedPictures) {
  Canvas c(160, 50, kGroundA);
  lay_out(c, {rozo_phong_circle, [](HDC dc, int x, int y) { rozo_puce(dc, x, y, false, 0); }, rozo_boule,
              [](HDC dc, int x, int y) { rozo_help_twip(dc, x, y, false); }}, 42);
  expect_golden(c, "shaded");
}

TEST_F(Goldens, TintedBulletsAndHighlightedTip) {
  Canvas c(120, 20, kGroundA);
  // The tint is used only with the flag set, so the three bullets differ in colour alone: full
  // green, full red and a light blue of lightness 0.8.
  lay_out(c, {[](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, RGB(0, 255, 0)); },
              [](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, RGB(255, 0, 0)); },
              [](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, Get_HLS_RGB(200, 0.8, 1)); },
              [](HDC dc, int x, int y) { rozo_help_twip(dc, x, y, true); }}, 18);
  expect_golden(c, "shaded_variants");
}

TEST_F(Goldens, Markers) {
  Canvas c(220, 30, kGroundA);
  // Nine cells of 23 end at 211, inside the width of 220, so all markers stay in one row.
  lay_out(c, {rozo_plus_flag, rozo_execute_arrow, rozo_initiate_bitmap, rozo_close_bitmap, rozo_round, rozo_square,
              rozo_an_eye, rozo_an_eye_gris, rozo_eyes_orange}, 23);
  expect_golden(c, "markers");
}

TEST_F(Goldens, BubblesRibbonButtonAndIcon) {
  Canvas c(180, 56, kGroundA);
  // Positions are given one by one since the pictures differ in width; a new one needs its own
  // free columns.
  Rozo_bulle_rouge(c.dc(), 4, 4), Rozo_bulle_Jaune(c.dc(), 22, 4), Paint_icone_Copier_html(c.dc(), 40, 4);
  Rozo_round_ribbon_option(c.dc(), 60, 4);
  Rozo_round_ruban_clair(c.dc(), 112, 4);
  expect_golden(c, "paint_seven");
}

}  // namespace
