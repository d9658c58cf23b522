// The panel pictures, each painted on a white ground with plain GDI.

#include "panels/panneaux_images.h"

#include <cmath>    // cos, sin
#include <cstdint>
#include <string>

#include "framework/plume_et_brosse.h"  // avec_plume_et_brosse, segment
#include "pictures/drawsym.h"  // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // register_bitmap_painter
#include "platform/win/win.h"        // GetDC

namespace {

// The eye: an almond outline with its iris, 28 x 14; a hidden element's eye
// is grey and struck through.
HBITMAP oeil(bool visible) {
  // The lambda copies `visible`, so one routine paints both eyes. The shapes are filled and cover
  // what lies below them, which fixes the order: almond, iris, pupil, then the stroke.
  return Peindre_une_image(28, 14, [visible](HDC dc) {
    const COLORREF contour = visible ? RGB(0, 0, 0) : RGB(160, 160, 160);
    const COLORREF iris = visible ? RGB(0, 90, 200) : RGB(200, 200, 200);
    avec_plume_et_brosse(dc, contour, 1, RGB(255, 255, 255), true, [&] { Ellipse(dc, 3, 2, 25, 12); });
    avec_plume_et_brosse(dc, contour, 1, iris, true, [&] { Ellipse(dc, 10, 3, 18, 11); });
    // The pupil stays black in both states; only the outline and the iris turn grey for a hidden
    // element.
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(0, 0, 0), true, [&] { Ellipse(dc, 12, 5, 16, 9); });
    // The red stroke comes last, from lower left to upper right, or the filled ellipses would hide
    // it.
    if (!visible) avec_plume_et_brosse(dc, RGB(200, 0, 0), 2, 0, false, [&] { segment(dc, 4, 12, 24, 2); });
  });
}

// 16 x 14 kind pictures.
HBITMAP groupe() {
  // GDI leaves out the right and bottom edges, so the square covers pixels 1 to 8. The disc starts
  // at x 6 and y 5 and is painted second, hiding the square's lower right corner.
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(255, 255, 0), true, [&] { Rectangle(dc, 1, 1, 9, 9); });
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(0, 200, 255), true, [&] { Ellipse(dc, 6, 5, 15, 13); });
  });
}
HBITMAP phong() {
  // A small white disc up and to the left of the centre serves as the highlight that makes the
  // blue disc look like a lit ball. It must follow the large disc, which would cover it.
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 128), 1, RGB(60, 60, 200), true, [&] { Ellipse(dc, 1, 0, 15, 14); });
    avec_plume_et_brosse(dc, RGB(255, 255, 255), 1, RGB(255, 255, 255), true, [&] { Ellipse(dc, 4, 3, 8, 7); });
  });
}
HBITMAP trou_noir() {
  // The two-pixel orange pen makes the ring and the black brush fills the inside in the same call.
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(255, 140, 0), 2, RGB(0, 0, 0), true, [&] { Ellipse(dc, 1, 0, 15, 14); });
  });
}
HBITMAP nucleaire() {
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 220, 0), true, [&] { Ellipse(dc, 1, 0, 15, 14); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(0, 0, 0), true, [&] {
      // Both triangles share the apex (8, 7), the middle of the disc. The second mirrors the first
      // about y = 7, its base at y 12 instead of 2, so the two blades face each other.
      POINT a[3] = {{8, 7}, {3, 2}, {13, 2}};
      Polygon(dc, a, 3);
      POINT b[3] = {{8, 7}, {3, 12}, {13, 12}};
      Polygon(dc, b, 3);
    });
  });
}
HBITMAP spirale() {
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 128, 0), 1, 0, false, [&] {
      // An Archimedean spiral as a broken line.
      MoveToEx(dc, 8, 7, nullptr);
      // Angle and radius grow together: 0.45 radian and 0.17 pixel a step, giving 18 radians,
      // nearly three turns, and a radius of 6.8 after 40 steps. That radius just fits the 14 pixel
      // height around the centre (8, 7).
      for (int i = 1; i <= 40; ++i) {
        const double a = i * 0.45, r = i * 0.17;
        // int() cuts the offset towards zero before the centre is added. Step 1 therefore stays on
        // (8, 7), while step 40 has offsets of about 4.5 and -5.1 and ends at (12, 2).
        LineTo(dc, 8 + int(r * std::cos(a)), 7 + int(r * std::sin(a)));
      }
    });
  });
}
HBITMAP disque() {
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(249, 117, 96), true, [&] { Ellipse(dc, 1, 0, 15, 14); });
  });
}
HBITMAP lune() {
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(80, 80, 80), 1, RGB(255, 240, 160), true, [&] { Ellipse(dc, 1, 0, 15, 14); });
    // The dark disc is the light one shifted 4 pixels to the right. It runs past the 16 pixel
    // width, where the bitmap cuts it, and leaves a light crescent on the left.
    avec_plume_et_brosse(dc, RGB(80, 80, 80), 1, RGB(60, 60, 60), true, [&] { Ellipse(dc, 5, 0, 19, 14); });
  });
}
HBITMAP interpolation() {
  // Three touching blocks go from blue through violet to red while their heights grow by 6, 8 and
  // 10 pixels. Each block begins at the x the previous one excludes, so there is neither gap nor
  // overlap.
  return Peindre_une_image(16, 14, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 200), 1, RGB(0, 0, 200), true, [&] { Rectangle(dc, 0, 4, 5, 10); });
    avec_plume_et_brosse(dc, RGB(100, 0, 150), 1, RGB(100, 0, 150), true, [&] { Rectangle(dc, 5, 3, 10, 11); });
    avec_plume_et_brosse(dc, RGB(200, 0, 0), 1, RGB(200, 0, 0), true, [&] { Rectangle(dc, 10, 2, 16, 12); });
  });
}

// 16 x 16 menu pictures.
constexpr int kMenu = 16;
HBITMAP crayon() {  // renaming
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 200, 0), true, [&] {
      // Four corners are enough for the slanted body, as Polygon joins the last point to the
      // first. The short stroke at the lower left is the tip.
      POINT p[4] = {{3, 13}, {12, 4}, {14, 6}, {5, 15}};
      Polygon(dc, p, 4);
    });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] { segment(dc, 2, 15, 4, 14); });
  });
}
HBITMAP deux_guides() {  // two guides crossing on a node
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 120, 255), 1, 0, false, [&] {
      segment(dc, 8, 0, 8, 16);
      segment(dc, 0, 8, 16, 8);
    });
    // The white square is drawn after the guides and hides their crossing. It covers pixels 6 to
    // 10, so its centre is the crossing point (8, 8).
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 255, 255), true, [&] { Rectangle(dc, 6, 6, 11, 11); });
  });
}
HBITMAP corbeille() {  // deleting
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    // The can is filled first; the lid line above it and the two ribs inside it are then stroked
    // without a fill.
    avec_plume_et_brosse(dc, RGB(90, 90, 90), 1, RGB(200, 200, 200), true, [&] { Rectangle(dc, 4, 4, 13, 15); });
    avec_plume_et_brosse(dc, RGB(90, 90, 90), 1, 0, false, [&] {
      segment(dc, 2, 3, 15, 3);
      segment(dc, 7, 6, 7, 13);
      segment(dc, 10, 6, 10, 13);
    });
  });
}
HBITMAP aide() {  // the program's help: its round help tip with a question mark
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) { rozo_help_twip(dc, 1, 1, false); });
}
HBITMAP grouper() {
  // The same square and disc as in groupe(), in a 16 pixel high picture with a black border. The
  // border is an unfilled rectangle drawn last, so it surrounds the shapes without erasing them.
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(255, 255, 0), true, [&] { Rectangle(dc, 1, 1, 9, 9); });
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(0, 200, 255), true, [&] { Ellipse(dc, 6, 6, 15, 15); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] { Rectangle(dc, 0, 0, 16, 16); });
  });
}
HBITMAP degrouper() {
  // The square ends at pixel 6 and the disc starts at 8, so a gap separates them where grouper()
  // makes them overlap.
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(255, 255, 0), true, [&] { Rectangle(dc, 0, 0, 7, 7); });
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(0, 200, 255), true, [&] { Ellipse(dc, 8, 8, 16, 16); });
  });
}
// A plain symbol for the other shared menu pictures: a frame and a mark
// that tells them apart.
HBITMAP symbole(COLORREF c, int genre) {
  // Colour and kind are copied into the painter. The white box is painted first and the mark goes
  // over it with a two-pixel pen and a brush of the same colour, which makes the disc of kind 4
  // solid.
  return Peindre_une_image(kMenu, kMenu, [c, genre](HDC dc) {
    avec_plume_et_brosse(dc, c, 1, RGB(255, 255, 255), true, [&] { Rectangle(dc, 1, 1, 15, 15); });
    avec_plume_et_brosse(dc, c, 2, c, true, [&] {
      // The remainder brings larger kinds back into the six marks: 7 draws the plus of kind 1. A
      // remainder of 5, or a negative one, reaches the default and draws the cross.
      switch (genre % 6) {
        case 0: segment(dc, 4, 8, 12, 8); break;                    // minus
        case 1: segment(dc, 4, 8, 12, 8); segment(dc, 8, 4, 8, 12); break;  // plus
        case 2: segment(dc, 4, 11, 8, 4); segment(dc, 8, 4, 12, 11); break;  // up
        case 3: segment(dc, 4, 5, 8, 12); segment(dc, 8, 12, 12, 5); break;  // down
        case 4: Ellipse(dc, 5, 5, 11, 11); break;
        default: segment(dc, 4, 4, 12, 12); segment(dc, 12, 4, 4, 12); break;
      }
    });
  });
}

// The element list's title picture, 16 x 16: three rows, each a bullet and
// a line.
HBITMAP liste_des_elements() {
  return Peindre_une_image(16, 16, [](HDC dc) {
    // Rows are 5 pixels apart and each line runs through the middle of its bullet. For k = 2 the
    // bullet spans y 12 to 16 and the line lies at y 14.
    for (int k = 0; k < 3; ++k) {
      avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(249, 117, 96), true, [&] { Ellipse(dc, 1, 2 + 5 * k, 5, 6 + 5 * k); });
      avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] { segment(dc, 7, 4 + 5 * k, 15, 4 + 5 * k); });
    }
  });
}
// Layers, 16 x 16: three stacked sheets.
HBITMAP calques(COLORREF a, COLORREF b, COLORREF c) {
  return Peindre_une_image(16, 16, [a, b, c](HDC dc) {
    const COLORREF couleurs[3] = {a, b, c};
    // Sheets are painted from the top one, k = 2 in colour c, down to the lowest, k = 0 in colour
    // a. Each is filled, so a lower sheet overlaps the one above; reversing the loop would reverse
    // which sheet appears in front.
    for (int k = 2; k >= 0; --k)
      avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, couleurs[k], true, [&] {
        // Each step of k lifts the diamond by 3 pixels. For k = 2 the corners are (1, 5), (8, 2),
        // (15, 5) and (8, 8); for k = 0 the same corners lie 6 pixels lower.
        POINT p[4] = {{1, 8 + 0 - 3 * k + 3}, {8, 5 - 3 * k + 3}, {15, 8 - 3 * k + 3}, {8, 11 - 3 * k + 3}};
        Polygon(dc, p, 4);
      });
  });
}
// The layer button of the layer title bar, 16 x 16: layers with a plus.
HBITMAP bouton_des_calques() {
  return Peindre_une_image(16, 16, [](HDC dc) {
    // A single yellow sheet is kept to the left and low, which leaves the upper right corner free
    // for the green plus centred on (12, 4).
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 255, 0), true, [&] {
      POINT p[4] = {{0, 9}, {6, 6}, {12, 9}, {6, 12}};
      Polygon(dc, p, 4);
    });
    avec_plume_et_brosse(dc, RGB(0, 128, 0), 2, 0, false, [&] {
      segment(dc, 12, 1, 12, 7);
      segment(dc, 9, 4, 15, 4);
    });
  });
}

// The attribute panel's switch, 8 x 8: a round light, green on, red off.
HBITMAP indicateur(COLORREF c) {
  // The disc uses the whole 8 x 8 bitmap, the black outline included, so any larger ellipse would
  // be cut at the edges.
  return Peindre_une_image(8, 8, [c](HDC dc) { avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, c, true, [&] { Ellipse(dc, 0, 0, 8, 8); }); });
}

// ---- the title bars' pictures, 16 x 16 (white is the band showing through) ----
HBITMAP barre_arborescence() {  // a tree: a root and three leaves
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, 0, false, [&] {
      segment(dc, 3, 4, 3, 13);
      // Each branch lies 2 pixels below the top of its leaf: y 6, 9 and 12 for leaves starting at
      // 4, 7 and 10. The two lists must change together.
      for (int y : {6, 9, 12}) segment(dc, 3, y, 8, y);
    });
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 1, RGB(0, 160, 0), true, [&] {
      Rectangle(dc, 1, 1, 6, 5);
      // Leaves are 4 pixels high at a step of 3, so neighbours share one outline row. They are
      // painted after the branches.
      for (int y : {4, 7, 10}) Rectangle(dc, 8, y, 14, y + 4);
    });
  });
}
HBITMAP barre_mu() {  // a component: a chip with its legs
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(60, 60, 60), true, [&] { Rectangle(dc, 4, 3, 12, 13); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] {
      // The same three heights serve both sides; the legs touch the body at x 4 on the left and
      // start from x 12 on the right.
      for (int y : {5, 8, 11}) {
        segment(dc, 1, y, 4, y);
        segment(dc, 12, y, 15, y);
      }
    });
  });
}
HBITMAP barre_nuancier() {  // counted colours: four swatches
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    const COLORREF c[4] = {RGB(220, 0, 0), RGB(0, 170, 0), RGB(0, 0, 220), RGB(240, 200, 0)};
    // k % 2 gives the column and k / 2 the row, each 7 pixels apart. Swatch 3, the yellow one,
    // becomes Rectangle(8, 8, 15, 15).
    for (int k = 0; k < 4; ++k)
      avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, c[k], true, [&] { Rectangle(dc, 1 + 7 * (k % 2), 1 + 7 * (k / 2), 8 + 7 * (k % 2), 8 + 7 * (k / 2)); });
  });
}
HBITMAP barre_lettre(COLORREF c) {  // fonts: a large A
  return Peindre_une_image(kMenu, kMenu, [c](HDC dc) {
    avec_plume_et_brosse(dc, c, 2, 0, false, [&] {
      segment(dc, 2, 14, 8, 2);
      segment(dc, 8, 2, 14, 14);
      segment(dc, 5, 9, 11, 9);
    });
  });
}
HBITMAP barre_arc_en_ciel() {  // nested coloured arcs
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    const COLORREF c[4] = {RGB(220, 0, 0), RGB(250, 160, 0), RGB(0, 170, 0), RGB(0, 0, 220)};
    // Discs from the outside in, the last one white; the bitmap's bottom
    // cuts them to arches.
    for (int k = 0; k < 5; ++k) {
      const COLORREF f = k < 4 ? c[k] : RGB(255, 255, 255);
      // Pen and brush share a colour, so the bands have no dark outline. The discs keep one
      // centre, as top and bottom move by the same 2 pixels: 3 and 28, then 5 and 26. That centre
      // lies at y 15.5, so only the upper half falls in the bitmap.
      avec_plume_et_brosse(dc, f, 1, f, true, [&] { Ellipse(dc, 1 + 2 * k, 3 + 2 * k, 16 - 2 * k, 28 - 2 * k); });
    }
  });
}
HBITMAP barre_horloge() {  // a clock face
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 255, 200), true, [&] { Ellipse(dc, 1, 1, 15, 15); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] {
      // The upright hand is 5 pixels long and the level one 4, so the face reads three o'clock.
      segment(dc, 8, 8, 8, 3);
      segment(dc, 8, 8, 12, 8);
    });
  });
}
HBITMAP barre_degrade(COLORREF a, COLORREF b) {  // a gradient strip
  return Peindre_une_image(kMenu, kMenu, [a, b](HDC dc) {
    for (int x = 1; x < 15; ++x) {
      // Linear mix of one channel over the 14 columns: x = 1 gives exactly u and x = 14 exactly v.
      // Multiplying before dividing keeps the integer steps fine; from 0 to 255, column 7 gives
      // 255 * 6 / 13 = 117. The int parameters let v - u be negative for a falling channel.
      const auto m = [x](int u, int v) { return u + (v - u) * (x - 1) / 13; };
      const COLORREF c = RGB(m(GetRValue(a), GetRValue(b)), m(GetGValue(a), GetGValue(b)), m(GetBValue(a), GetBValue(b)));
      avec_plume_et_brosse(dc, c, 1, 0, false, [&] { segment(dc, x, 3, x, 13); });
    }
    // The frame is unfilled and drawn after the columns, which it would otherwise lose at the
    // edges or cover.
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] { Rectangle(dc, 0, 2, 16, 14); });
  });
}
HBITMAP barre_attributs() {  // a pen over a filled square
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 160), 2, RGB(0, 200, 255), true, [&] { Rectangle(dc, 2, 5, 12, 15); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 200, 0), true, [&] {
      // The pen's body crosses the square's upper right part, so it must be painted after the
      // square.
      POINT p[4] = {{6, 10}, {13, 2}, {15, 4}, {8, 12}};
      Polygon(dc, p, 4);
    });
  });
}
HBITMAP barre_mesure() {  // perimeter and area: a ruler along a square
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 128, 0), 1, RGB(200, 255, 200), true, [&] { Rectangle(dc, 4, 1, 15, 12); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] {
      segment(dc, 1, 14, 15, 14);
      // Ticks stand every 3 pixels at x 1, 4, 7, 10 and 13 and go down to the base line at y 14.
      for (int x = 1; x < 16; x += 3) segment(dc, x, 12, x, 14);
    });
  });
}
HBITMAP barre_actions() {  // a list with a lightning stroke
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(90, 90, 90), 1, 0, false, [&] {
      for (int y : {3, 7, 11}) segment(dc, 1, y, 7, y);
    });
    avec_plume_et_brosse(dc, RGB(200, 100, 0), 1, RGB(255, 220, 0), true, [&] {
      // Six corners trace the zigzag outline of the bolt; Polygon closes it and fills it with
      // yellow.
      POINT p[6] = {{12, 1}, {8, 8}, {11, 8}, {9, 15}, {15, 6}, {12, 6}};
      Polygon(dc, p, 6);
    });
  });
}
HBITMAP barre_pictogrammes() {  // a small face
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(255, 220, 0), true, [&] { Ellipse(dc, 1, 1, 15, 15); });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, RGB(0, 0, 0), true, [&] {
      Ellipse(dc, 5, 5, 7, 7);
      Ellipse(dc, 9, 5, 11, 7);
    });
    avec_plume_et_brosse(dc, RGB(0, 0, 0), 1, 0, false, [&] {
      // Three short strokes make the smile, the middle one a pixel lower than the outer ends.
      segment(dc, 5, 10, 7, 11);
      segment(dc, 7, 11, 9, 11);
      segment(dc, 9, 11, 11, 10);
    });
  });
}
HBITMAP barre_cotation() {  // a dimension line between two ticks
  return Peindre_une_image(kMenu, kMenu, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(0, 0, 200), 1, 0, false, [&] {
      segment(dc, 1, 3, 1, 13);
      segment(dc, 14, 3, 14, 13);
      segment(dc, 1, 8, 15, 8);
      // The four slanted strokes form the arrowheads, their tips at x 2 and x 13, one pixel inside
      // the ticks at 1 and 14.
      segment(dc, 2, 8, 5, 5);
      segment(dc, 2, 8, 5, 11);
      segment(dc, 13, 8, 10, 5);
      segment(dc, 13, 8, 10, 11);
    });
  });
}

// The menu panel's bitmap menu: colorimetry (three overlapping primaries)
// and the histogram (bars; framed when the item is checked), 16 x 16.
HBITMAP colorimetrie() {
  // The discs are opaque: where they overlap, the one painted later hides the earlier one and no
  // colours are mixed. Blue is therefore in front, then green, then red.
  return Peindre_une_image(16, 16, [](HDC dc) {
    avec_plume_et_brosse(dc, RGB(200, 0, 0), 1, RGB(255, 80, 80), true, [&] { Ellipse(dc, 1, 1, 10, 10); });
    avec_plume_et_brosse(dc, RGB(0, 150, 0), 1, RGB(80, 220, 80), true, [&] { Ellipse(dc, 6, 1, 15, 10); });
    avec_plume_et_brosse(dc, RGB(0, 0, 200), 1, RGB(80, 80, 255), true, [&] { Ellipse(dc, 3, 6, 12, 15); });
  });
}
HBITMAP histogramme(bool coche) {
  return Peindre_une_image(16, 16, [coche](HDC dc) {
    // Heights in pixels, measured up from the common base y = 15. The tallest, 14, gives
    // Rectangle(7, 1, 10, 15); a height above 15 would leave the bitmap.
    const int hauteurs[5] = {6, 11, 14, 9, 4};
    for (int k = 0; k < 5; ++k)
      avec_plume_et_brosse(dc, RGB(0, 0, 128), 1, RGB(0, 120, 220), true,
           [&] { Rectangle(dc, 1 + 3 * k, 15 - hauteurs[k], 4 + 3 * k, 15); });
    if (coche) avec_plume_et_brosse(dc, RGB(200, 0, 0), 1, 0, false, [&] { Rectangle(dc, 0, 0, 16, 16); });
  });
}

}  // namespace

// A leading # followed by digits is the Win32 text form of a numeric resource, so these entries
// answer loads made with MAKEINTRESOURCEA. Registration only stores the painters; it has to come
// before the pictures are loaded.
void Enregistrer_les_images_des_panneaux() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  using platform::register_bitmap_painter;
  register_bitmap_painter("#9479", [] { return oeil(true); });
  register_bitmap_painter("#9480", [] { return oeil(false); });
  register_bitmap_painter("#9488", groupe);
  register_bitmap_painter("#9489", phong);
  register_bitmap_painter("#9515", trou_noir);
  register_bitmap_painter("#9490", nucleaire);
  register_bitmap_painter("#9491", spirale);
  register_bitmap_painter("#9492", disque);
  register_bitmap_painter("#9516", lune);
  register_bitmap_painter("#9527", interpolation);
  register_bitmap_painter("#9529", crayon);
  register_bitmap_painter("#10065", corbeille);
  register_bitmap_painter("#9338", aide);
  register_bitmap_painter("#10090", deux_guides);
  // "Obtenir un seul calque": the layers merged into one.
  register_bitmap_painter("#11011", [] { return calques(RGB(0, 200, 255), RGB(0, 200, 255), RGB(0, 200, 255)); });
  register_bitmap_painter("#9901", grouper);
  register_bitmap_painter("#9903", degrouper);
  register_bitmap_painter("#1408", liste_des_elements);
  register_bitmap_painter("#9706", [] { return calques(RGB(0, 200, 255), RGB(255, 255, 0), RGB(249, 117, 96)); });
  register_bitmap_painter("#9932", [] { return calques(RGB(255, 255, 255), RGB(200, 200, 200), RGB(0, 128, 255)); });
  register_bitmap_painter("#9400", [] { return calques(RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 0, 0)); });
  register_bitmap_painter("#9481", bouton_des_calques);
  register_bitmap_painter("#9378", [] { return indicateur(RGB(0, 200, 0)); });
  register_bitmap_painter("#9379", [] { return indicateur(RGB(220, 0, 0)); });
  // The title bars' pictures.
  register_bitmap_painter("#10009", barre_arborescence);
  register_bitmap_painter("#1414", barre_mu);
  register_bitmap_painter("#1413", barre_nuancier);
  register_bitmap_painter("#1407", [] { return barre_lettre(RGB(0, 0, 160)); });
  register_bitmap_painter("#9740", [] { return barre_lettre(RGB(160, 0, 0)); });
  register_bitmap_painter("#11007", barre_arc_en_ciel);
  register_bitmap_painter("#6017", barre_horloge);
  register_bitmap_painter("#9362", [] { return barre_degrade(RGB(0, 0, 255), RGB(255, 255, 0)); });
  register_bitmap_painter("#10001", [] { return barre_degrade(RGB(255, 0, 0), RGB(0, 0, 255)); });
  register_bitmap_painter("#9365", barre_attributs);
  register_bitmap_painter("#10014", barre_mesure);
  register_bitmap_painter("#9745", barre_actions);
  register_bitmap_painter("#9779", barre_pictogrammes);
  register_bitmap_painter("#9288", barre_cotation);
  register_bitmap_painter("#10066", colorimetrie);
  register_bitmap_painter("#10062", [] { return histogramme(false); });
  register_bitmap_painter("#11025", [] { return histogramme(true); });
  // The eyes are registered again under names, because the shared menu table of the panel module
  // asks for these three by name rather than by number.
  register_bitmap_painter("bmp_visible", [] { return oeil(true); });
  register_bitmap_painter("bmp_invisible", [] { return oeil(false); });
  register_bitmap_painter("bmp_visible_rapide", [] { return oeil(true); });
  // The shared menu pictures of the counts, perimeter and layer menus.
  const struct {
    const char* nom;
    COLORREF couleur;
    int genre;
  } autres[] = {{"#122", RGB(0, 0, 200), 4},    {"#9524", RGB(200, 0, 0), 4},  {"#121", RGB(0, 128, 0), 1},
                {"#123", RGB(0, 128, 0), 0},    {"#124", RGB(128, 0, 128), 5}, {"#9482", RGB(0, 0, 200), 1},
                {"#9483", RGB(200, 0, 0), 5},   {"#9485", RGB(0, 128, 0), 2},  {"#9496", RGB(0, 128, 0), 3},
                {"#9495", RGB(128, 0, 128), 4}, {"#9533", RGB(0, 0, 0), 0},    {"#9921", RGB(0, 90, 200), 2},
                {"#9484", RGB(249, 117, 96), 1}, {"#9923", RGB(0, 90, 200), 3}, {"#9920", RGB(160, 0, 0), 5},
                {"#9224", RGB(0, 128, 128), 4}};
  for (const auto& a : autres) {
    const COLORREF c = a.couleur;
    const int g = a.genre;
    // Colour and kind are captured by value because the table is local and gone when the painter
    // runs at a later load; a captured reference to `a` would dangle.
    register_bitmap_painter(a.nom, [c, g] { return symbole(c, g); });
  }
}
