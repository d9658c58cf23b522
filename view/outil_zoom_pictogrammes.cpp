// The pictures of the zoom tool's menu: the page, the return to the
// origin, the zoom on the page, the next element, the kept position, and
// the four zoom buttons (real size, selection, in, out).

#include <map>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // register_bitmap_painter, LoadBitmapA
#include "view/outil_vue.h"
#include "view/pictogramme_de_menu.h"

namespace {

using namespace pictogramme_de_menu;

constexpr COLORREF kEncre = RGB(32, 64, 160), kRouge = RGB(208, 32, 32), kPapier = RGB(255, 255, 255);

// The right and bottom edges are exclusive, as for FillRect: page(dc, 2, 0, 12, 14) has its
// outline on columns 2 to 11 and rows 0 to 13. The paper is filled first so that the outline stays
// on top.
void page(HDC dc, int l, int t, int r, int b) {
  HBRUSH blanc = CreateSolidBrush(kPapier);
  RECT f{l, t, r, b};
  FillRect(dc, &f, blanc);
  DeleteObject(blanc);
  Stylo s(dc, kEncre);
  // The path cuts the top right corner and repeats its first point, since Polyline does not close
  // a figure by itself.
  const POINT p[] = {{l, t}, {r - 3, t}, {r - 1, t + 2}, {r - 1, b - 1}, {l, b - 1}, {l, t}};
  Polyline(dc, p, 6);
  trait(dc, r - 3, t, r - 3, t + 3);
  trait(dc, r - 3, t + 2, r, t + 2);
}

// A magnifying glass whose lens is centred on (cx, cy), its handle down
// to the right.
void loupe(HDC dc, int cx, int cy) {
  {
    // The braces end this thin pen's life before the thicker one for the handle is made.
    Stylo s(dc, kEncre);
    // Ellipse leaves out its right and bottom edges, so the +5 gives a lens of nine pixels centred
    // exactly on (cx, cy).
    Ellipse(dc, cx - 4, cy - 4, cx + 5, cy + 5);
  }
  Stylo s(dc, kEncre, 2);
  trait(dc, cx + 4, cy + 4, cx + 7, cy + 7);
}

HBITMAP toute_la_page() {
  return pictogramme([](HDC dc) { page(dc, 2, 0, 12, 14); });
}
HBITMAP retour_a_l_origine() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kEncre);
      trait(dc, 0, 0, 13, 0);
      trait(dc, 0, 0, 0, 13);
    }
    // The red arrow runs from the lower right towards the corner where the two axes meet, its head
    // at (2, 2).
    Stylo s(dc, kRouge);
    trait(dc, 12, 12, 2, 2);
    trait(dc, 2, 2, 6, 2);
    trait(dc, 2, 2, 2, 6);
  });
}
HBITMAP zoomer_sur_la_page() {
  return pictogramme([](HDC dc) {
    // The page comes first because its white fill would otherwise cover the glass.
    page(dc, 0, 0, 9, 12);
    loupe(dc, 7, 7);
  });
}
HBITMAP element_suivant() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kEncre);
      // Rectangle also excludes its far edges, so the boxes take columns 0 to 4 and 9 to 13, and
      // the arrow fills the gap along their middle row, 6.
      Rectangle(dc, 0, 4, 5, 9);
      Rectangle(dc, 9, 4, 14, 9);
    }
    Stylo s(dc, kRouge);
    trait(dc, 5, 6, 9, 6);
    trait(dc, 7, 4, 9, 6);
    trait(dc, 7, 8, 9, 6);
  });
}
HBITMAP voir_cette_position() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kRouge);
      Ellipse(dc, 3, 0, 11, 8);
      trait(dc, 7, 8, 7, 13);
    }
    Stylo s(dc, kEncre);
    trait(dc, 2, 13, 12, 13);
  });
}
HBITMAP taille_reelle() {
  return pictogramme([](HDC dc) {
    Stylo s(dc, kEncre);
    trait(dc, 1, 4, 3, 2);
    trait(dc, 3, 2, 3, 12);
    trait(dc, 10, 4, 12, 2);
    trait(dc, 12, 2, 12, 12);
    // Two red dots between the two strokes shaped like a 1 make the picture read "1:1".
    SetPixel(dc, 7, 5, kRouge);
    SetPixel(dc, 7, 9, kRouge);
  });
}
HBITMAP zoomer_sur_la_selection() {
  return pictogramme([](HDC dc) {
    {
      Stylo s(dc, kRouge);
      // The loop takes 0, 3, 6 and 9, giving four dashes on each side of a square whose edges lie
      // at 0 and 9.
      for (int x = 0; x < 10; x += 3) {
        trait(dc, x, 0, x + 2, 0);
        trait(dc, x, 9, x + 2, 9);
      }
      for (int y = 0; y < 10; y += 3) {
        trait(dc, 0, y, 0, y + 2);
        trait(dc, 9, y, 9, y + 2);
      }
    }
    loupe(dc, 6, 6);
  });
}
HBITMAP zoom_plus() {
  return pictogramme([](HDC dc) {
    loupe(dc, 5, 5);
    Stylo s(dc, kRouge);
    // Both strokes cross at (5, 5), the centre given to the lens; moving the glass means moving
    // them too.
    trait(dc, 3, 5, 8, 5);
    trait(dc, 5, 3, 5, 8);
  });
}
HBITMAP zoom_moins() {
  return pictogramme([](HDC dc) {
    loupe(dc, 5, 5);
    Stylo s(dc, kRouge);
    trait(dc, 3, 5, 8, 5);
  });
}

// Registers the painters a single time, however many pictures are asked for. The names must match
// those right_clic passes, or the entry finds no painter here.
void enregistrer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  platform::register_bitmap_painter("#9513", toute_la_page);
  platform::register_bitmap_painter("#10060", retour_a_l_origine);
  platform::register_bitmap_painter("#129", zoomer_sur_la_page);
  platform::register_bitmap_painter("#9326", element_suivant);
  platform::register_bitmap_painter("#150", voir_cette_position);
  platform::register_bitmap_painter("ZOOM_TAILLE_REELLE", taille_reelle);
  platform::register_bitmap_painter("ZOOM_SELECTION", zoomer_sur_la_selection);
  platform::register_bitmap_painter("ZOOM_PLUS", zoom_plus);
  platform::register_bitmap_painter("ZOOM_MOINS", zoom_moins);
}

}  // namespace

HBITMAP Image_du_menu_du_zoom(const char* nom) {
  // Loaded once and kept: the same picture serves every showing of the menu.
  static std::map<std::string, HBITMAP> chargees;
  // The map compares the text of the name, not its pointer, so nom must not be null.
  auto it = chargees.find(nom);
  if (it != chargees.end()) return it->second;
  enregistrer();
  HBITMAP b = LoadBitmapA(nullptr, nom);
  // A null result is kept as well, so a name that failed is not tried again and its menu entry
  // simply has no picture. The handles stay in the map, so callers must not delete them.
  chargees.emplace(nom, b);
  return b;
}
