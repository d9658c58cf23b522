// The check-mark pictures of the magic box's entries: 14 x 14 pixels on
// the menu's colour, each a small drawing of what the entry does (the
// turns, the axes, a circle, the centres of gravity, a target, a resized
// image, a polygon through points, concentric circles).
#include "view/boite_magique.h"

#include <cmath>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "framework/color_chooser.h"  // 9512, shared with the colour chooser
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // register_bitmap_painter
#include "view/pictogramme_de_menu.h"  // pictogramme, Stylo, trait

namespace {

using namespace pictogramme_de_menu;

constexpr COLORREF kEncre = RGB(32, 64, 160), kRouge = RGB(208, 32, 32);

// An arc of the circle (cx, cy, r) from angle a to angle b (degrees,
// counter-clockwise, y up), with an arrow head at b.
void arc_flechee(HDC dc, double cx, double cy, double r, double a, double b) {
  std::vector<POINT> p;
  const int n = 16;
  for (int k = 0; k <= n; ++k) {
    const double t = (a + (b - a) * k / n) * std::numbers::pi / 180;
    p.push_back({int(std::lround(cx + r * std::cos(t))), int(std::lround(cy - r * std::sin(t)))});
  }
  Polyline(dc, p.data(), int(p.size()));
  // The head: two short strokes back along the tangent.
  const double t = b * std::numbers::pi / 180, sens = b > a ? 1 : -1;
  const double tx = -std::sin(t) * sens, ty = -std::cos(t) * sens;  // the direction of travel, y down
  const POINT bout = p.back();
  for (double d : {0.6, -0.6}) {
    const double hx = -(tx * std::cos(d) - ty * std::sin(d)) * 4, hy = -(tx * std::sin(d) + ty * std::cos(d)) * 4;
    trait(dc, bout.x, bout.y, int(std::lround(bout.x + hx)), int(std::lround(bout.y + hy)));
  }
}

HBITMAP tourner() {
  return pictogramme([](HDC dc) {
    Stylo s(dc, kEncre);
    arc_flechee(dc, 7, 7, 5, 200, 520);
  });
}
HBITMAP tourner_a_gauche() {
  return pictogramme([](HDC dc) {
    Stylo s(dc, kEncre);
    arc_flechee(dc, 7, 8, 5, 0, 180);
  });
}
HBITMAP tourner_a_droite() {
  return pictogramme([](HDC dc) {
    Stylo s(dc, kEncre);
    arc_flechee(dc, 7, 8, 5, 180, 0);
  });
}
HBITMAP axes() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kEncre);
      Ellipse(dc, 2, 2, 12, 12);
    }
    Stylo s(dc, kRouge);
    trait(dc, 0, 7, 14, 7);
    trait(dc, 7, 0, 7, 14);
  });
}
HBITMAP cercle() {
  return pictogramme([](HDC dc) {
    Stylo s(dc, kEncre, 2);
    Ellipse(dc, 2, 2, 12, 12);
  });
}
HBITMAP centres_de_gravite() {
  return pictogramme([](HDC dc) {
    const POINT t[] = {{1, 12}, {12, 12}, {6, 1}};
    {
      Stylo s(dc, kEncre);
      Polygon(dc, t, 3);
    }
    Stylo s(dc, kRouge);
    for (const POINT& p : t) trait(dc, p.x, p.y, 6, 8);
  });
}
HBITMAP cible() {
  return pictogramme([](HDC dc) {
    for (int k = 0; k < 3; ++k) {
      Stylo s(dc, k % 2 == 0 ? kRouge : kEncre);
      Ellipse(dc, 1 + 2 * k, 1 + 2 * k, 13 - 2 * k, 13 - 2 * k);
    }
    SetPixel(dc, 6, 6, kRouge);
    SetPixel(dc, 7, 7, kRouge);
  });
}
HBITMAP redimensionner() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kEncre);
      Rectangle(dc, 1, 1, 13, 13);
      Rectangle(dc, 1, 7, 7, 13);
    }
    Stylo s(dc, kRouge);
    trait(dc, 5, 8, 11, 2);
    trait(dc, 11, 2, 8, 2);
    trait(dc, 11, 2, 11, 5);
  });
}
HBITMAP polygone_des_points() {
  return pictogramme([](HDC dc) {
    const POINT p[] = {{2, 10}, {5, 2}, {12, 4}, {11, 12}};
    {
      Stylo s(dc, kEncre);
      Polygon(dc, p, 4);
    }
    HBRUSH b = CreateSolidBrush(kRouge);
    for (const POINT& q : p) {
      RECT r{q.x - 1, q.y - 1, q.x + 2, q.y + 2};
      FillRect(dc, &r, b);
    }
    DeleteObject(b);
  });
}
HBITMAP cercles_concentriques() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kEncre);
      Ellipse(dc, 1, 1, 13, 13);
    }
    Stylo s(dc, kRouge);
    Ellipse(dc, 4, 4, 10, 10);
  });
}

}  // namespace

void Enregistrer_les_pictogrammes_de_la_boite() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Enregistrer_les_pictogrammes_du_choix_des_couleurs();
  platform::register_bitmap_painter("ROTATED", tourner);
  platform::register_bitmap_painter("ROTATED_LEFT", tourner_a_gauche);
  platform::register_bitmap_painter("ROTATED_RIGHT", tourner_a_droite);
  platform::register_bitmap_painter("#7998", axes);
  platform::register_bitmap_painter("#7999", cercle);
  platform::register_bitmap_painter("#9486", centres_de_gravite);
  platform::register_bitmap_painter("#10022", cible);
  platform::register_bitmap_painter("#10037", redimensionner);
  platform::register_bitmap_painter("#10045", polygone_des_points);
  platform::register_bitmap_painter("#10063", cercles_concentriques);
}
