// The rows of an image in the perimeter panel: pixel size, folder, name,
// thumbnail at the right edge, the Exif information line, the coordinate
// line and, unless folded, one line per Exif property with its words
// coloured.

#include <algorithm>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/wutil_draw.h"     // text_out_find...
#include "panels/wpanel_perimetre.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap

namespace {

// Lays out one image of the list and advances the shared pass past the rows it used.
// Lignes_de_l_image writes the size, folder and name rows, pastes a reduced copy of the picture at
// the right edge, adds the Exif part when there is a property list, and finally stores the
// clickable rectangle. Row positions derive from the row index taken on entry, while p.extra_rows,
// p.unnumbered_rows and p.x carry the state onward. Taille_de_la_vignette sizes the thumbnail from
// the row height and the number of Exif lines, and colorer_l_exif repaints chosen words over a
// line already drawn.
constexpr COLORREF kRouge = RGB(255, 0, 0), kVert = RGB(0, 255, 0), kBleu = RGB(0, 0, 255),
                   kJaune = RGB(255, 255, 0), kCyan = RGB(0, 255, 255), kMarine = RGB(0, 0, 128),
                   kMarron = RGB(128, 0, 0), kRose = RGB(255, 128, 128), kOrange = RGB(251, 156, 9),
                   kBlanc = RGB(255, 255, 255), kNoir = RGB(0, 0, 0);

// The words of an Exif line and their colours, in the order they are
// redrawn; `tous` for every occurrence.
void colorer_l_exif(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, bool sombre, bool selected) {
  auto un = [&](const char* w, COLORREF c) { text_out_find(dc, x, y, t, w, c); };
  auto tous = [&](const char* w, COLORREF c) { text_out_find_next(dc, x, y, t, w, c); };
  // Each call paints over the earlier ones, so the order decides the final colour: "Resolution"
  // comes after "XResolution" and recolours its tail, and "Scene" ends red although a list before
  // it painted it green.
  un("[", kMarron);
  un("]", kMarron);
  un("Exif", kRouge);
  for (const char* w : {"SAMSUNG", "SONY", "APPLE", "ALCATEL", "HP", "CANNON", "CANON", "TOSHIBA", "HUAWEI", "NOKIA",
                        "ERICSSON", "MOTOROLA"})
    un(w, sombre ? kBlanc : kRose);
  un("UTM", kRouge);
  un("GMX", kRouge);
  un("measurement", kVert);
  tous("measure", sombre ? kVert : kBleu);
  un("XResolution", kRouge);
  un("YResolution", kRouge);
  un("Resolution", kRose);
  for (const char* w : {"Make", "Model", "orientation", "Flash", "Date", "Time", "Version"}) un(w, kVert);
  if (sombre) {
    for (const char* w : {"(m)", "3D", "Sea", "yes", "new", "New", "GPX", "GPS", "symétrie", "angulaire", "niveau", "rvb"})
      un(w, kCyan);
    un("blanc", kBlanc);
    for (const char* w : {"Gauss", "égale", "image", "Chrom", "square", "%", "valeur"}) un(w, kCyan);
    const struct {
      const char* w;
      COLORREF c;
    } couleurs[] = {{"rouge", kRouge},          {"vert", kVert},
                    {"cyan", kCyan},            {"jaune", kJaune},
                    {"magenta", kMarron},       {"orange", kOrange},
                    {"violet", RGB(255, 0, 255)}, {"rose", RGB(255, 0, 255)},
                    {"marron", RGB(136, 85, 4)}, {"sépia", RGB(120, 174, 81)},
                    {"mauve", RGB(212, 115, 212)}};
    for (const auto& c : couleurs) un(c.w, c.c);
    un("Aéro", kCyan);
    un("Pixel", kCyan);
  } else {
    for (const char* w : {"(m)", "3D", "Sea", "yes", "new", "New"}) un(w, kMarine);
    un("GPX", kBleu);
    un("GPS", kBleu);
    for (const char* w : {"symétrie", "angulaire", "niveau", "rvb"}) un(w, kMarine);
  }
  un("JPEG", kRouge);
  for (const char* w : {"inch", "Image", "Byte", "diaphragme", "Hémisphère", "Latitude", "Longitude", "format",
                        "altitude", "reference", "mesure", "Pixels"})
    un(w, kVert);
  for (const char* w : {"Paris", "London", "Washington", "New York", "Berlin", "Madrid", "Tokyo", "Los Angeles",
                        "Lisboa", "Porto", "Barcelone"})
    un(w, sombre ? kBlanc : kBleu);
  for (const char* w : {"Alésia", "Asie", "Asian", "Varsovie", "Istanboule"}) un(w, kBlanc);
  // Final in light mode only: in dark mode each "=" is repainted cyan at the end.
  tous("=", kNoir);
  for (const char* w : {"°", "%", "'", "\""}) tous(w, kRouge);
  un("(", kMarron);
  un(")", kMarron);
  for (const char* w : {"Informations", "Exposure", "directory", "appareil"})
    un(w, sombre ? (selected ? kJaune : kCyan) : (selected ? kRouge : kNoir));
  if (selected) un("s ", kRose);
  un("Software", kVert);
  un("sub", kVert);
  un("White", sombre ? kBlanc : kNoir);
  un("tags", kVert);
  un("Mode", kVert);
  for (const char* w : {"Width", "Height", "Auto", "ISO", "No"}) un(w, kRouge);
  for (const char* w : {"mm", "byte", "Program", "Type", "old", "Scene"}) un(w, kVert);
  un("no", kRouge);
  tous(":", kRouge);
  un("Scene", kRouge);
  if (sombre) {
    un("/", kCyan);
    tous("=", kCyan);
    // Comes last in dark mode, so digits turn white even inside words coloured earlier.
    text_out_color_number(dc, x, y, t, kBlanc);
  } else {
    un("/", kMarine);
  }
}

// The folder of a path with its trailing separator; a path without one
// stays whole. Images opened here have paths with slashes, those of
// drawings made elsewhere keep their backslashes.
std::string dossier(const std::string& chemin) {
  const std::size_t k = chemin.find_last_of("\\/");
  return k == std::string::npos ? chemin : chemin.substr(0, k + 1);
}

}  // namespace

SIZE Taille_de_la_vignette(std::int32_t w, std::int32_t hh, std::int32_t droite, std::int32_t h_ligne,
                           std::int32_t lignes_exif, bool replier) {
  SIZE t{0, 0};
  // Both sides stay 0 for an image without pixels, which the caller takes as no thumbnail.
  if (w <= 0 || hh <= 0) return t;
  if (lignes_exif <= 0 || replier) {
    // Without shown Exif lines the height follows the rows: three without a list, five with one.
    // For 4000 x 3000 and rows of 20 that is 80 x 60 without a list; a panel 180 wide caps the
    // width at 60, hence 60 x 45.
    t.cy = lignes_exif < 0 ? 3 * h_ligne : 5 * h_ligne;
    t.cx = std::int32_t(Arrondi_pair(double(t.cy) * w / hh));
    if (t.cx > droite / 3) {
      t.cx = droite / 3;
      t.cy = std::int32_t(Arrondi_pair(double(t.cx) * hh / w));
    }
  } else {
    const bool portrait = w < hh;
    // With Exif lines shown the width is fixed first. In a panel 600 wide, 4000 x 3000 becomes 160
    // x 120 and 3000 x 4000 becomes 120 x 160.
    t.cx = portrait ? (droite <= 392 ? 60 : 120) : (droite <= 392 ? 60 : 160);
    t.cy = std::int32_t(Arrondi_pair(double(t.cx) * hh / w));
    // Portrait images are not capped. A 1000 x 1000 image would be 160 x 160, so with 12 lines and
    // rows of 20 the height becomes 4 * 20 + 60 = 140 and the width 140.
    if (!portrait && t.cy > 120) {
      t.cy = std::min(4, lignes_exif) * h_ligne + 60;
      t.cx = std::int32_t(Arrondi_pair(double(t.cy) * w / hh));
    }
  }
  return t;
}

void Lignes_de_l_image(TPasse_perimetre& p, Tforme_TBitMap* b, TForme* container) {
  HDC dc = p.dc;
  p.image = b;
  // The painted row and the displayed number differ, because extra_rows shifts the position and
  // unnumbered_rows is taken off the label: with i = 2 and 5 of each, the row is 7 and the label
  // N°2.
  const std::int32_t row = p.i + p.extra_rows;
  const std::int32_t R = p.client.right;
  const std::string sep = p.sombre ? (p.selected ? "X" : "*") : "x";
  SetTextColor(dc, p.selected ? (p.sombre ? kJaune : kMarine) : (p.sombre ? kVert : kBleu));
  const std::int32_t W = b->BitMap ? b->BitMap->Width() : 0, H = b->BitMap ? b->BitMap->Height() : 0;
  // Size row.
  std::string t = "N°" + std::to_string(row - p.unnumbered_rows);
  try {
    if (!b->BitMap) throw std::runtime_error("image sans bitmap");
    t += R < 130 ? " Image = " : " Image d'une résolution=";
    // The product is widened to 64 bits before multiplying: 50000 x 50000 is 2500000000, beyond a
    // signed 32-bit integer.
    t += Groupe_par_trois(W) + sep + Groupe_par_trois(H) + "=" + Groupe_par_trois(std::int64_t(W) * H) + " Pixel" +
         (std::int64_t(W) * H != 1 ? "s" : "");
  } catch (const std::exception&) {
    // The row shows its number alone (an image without pixels throws above).
    t = "N°" + std::to_string(row - p.unnumbered_rows);
  }
  if (textout_perimetre(p, container, p.x, p.row_y, t)) {
    text_out_find(dc, p.x, p.row_y, t, "Pixels", kRouge);
    text_out_find(dc, p.x, p.row_y, t, sep, kRouge);
    text_out_color_number(dc, p.x, p.row_y, t, p.sombre ? (p.selected ? kCyan : kBlanc) : kMarine);
  }
  // Indent for the rows below, undone before returning so the next element starts at the same x.
  p.x += 8;
  p.extra_rows += 1;
  p.unnumbered_rows += 1;
  // Folder row.
  const std::string chemin = "Path=" + dossier(b->nom_de_l_image);
  const std::int32_t y1 = p.h * (row + 1) - p.s + 2;
  if (textout_perimetre(p, container, p.x, y1, chemin)) text_out_find(dc, p.x, y1, chemin, "Path", kRouge);
  p.extra_rows += 1;
  p.unnumbered_rows += 1;
  // Name row.
  const std::string nom = std::string("Nom=") + b->name;
  textout_perimetre(p, container, p.x, p.h * (row + 2) - p.s + 2, nom);
  p.extra_rows += 1;
  p.unnumbered_rows += 1;
  // Thumbnail.
  const std::int32_t lignes = b->propriete_exif ? b->propriete_exif->Count() : -1;
  const bool replie = b->replier_les_exif;
  if (lignes <= 0 || replie)
    b->rect_designation = TRect{0, p.h * row - p.s, R, p.h * (row + (lignes < 0 ? 3 : 5)) - p.s};
  const SIZE v = Taille_de_la_vignette(W, H, R, p.h, lignes, replie);
  // Rounding can bring one side of a very narrow image to 0; such a thumbnail is skipped.
  if (v.cx > 0 && v.cy > 0 && W > 0 && H > 0) {
    TFastBitmap2 source;
    source.Copy(b->BitMap.get());
    TFastBitmap2 vignette;
    vignette.Creer(v.cx, v.cy);
    for (std::int32_t py = 0; py < v.cy; ++py) {
      // Takes the nearest source pixel. When enlarging, rounding can land one past the end, hence
      // the clamp: H = 10, v.cy = 60 and py = 59 give 9.83, rounded to 10 and brought back to 9.
      const std::int32_t sy = std::clamp<std::int32_t>(std::int32_t(Arrondi_pair(double(py) * H / v.cy)), 0, H - 1);
      for (std::int32_t px = 0; px < v.cx; ++px) {
        const std::int32_t sx = std::clamp<std::int32_t>(std::int32_t(Arrondi_pair(double(px) * W / v.cx)), 0, W - 1);
        vignette.SetPixel(px, py, source.GetPixel(sx, sy));
      }
    }
    // Pasted after the first three texts, so it covers them where they reach the right edge, while
    // the Exif rows are written over it.
    bitblt_fast_bitmap_xy(dc, R - v.cx, p.h * row - p.s, 0, 0, v.cx, v.cy, vignette);
    vignette.Free();
  }
  std::int32_t derniere_y = p.h * row - p.s + 2;
  if (lignes < 0) {
    p.extra_rows -= 1;
  } else {
    const std::int32_t yi = p.h * (row + 3) - p.s + 2;
    const std::string info = b->Exif_detected() ? "Information Exif présentes = " + std::to_string(lignes)
                                                : std::string("Information Exif abscente = 0");
    if (textout_perimetre(p, container, p.x, yi, info)) {
      text_out_find(dc, p.x, yi, info, "Exif", kRouge);
      text_out_find(dc, p.x, yi, info, "0", kRouge);
      text_out_find(dc, p.x, yi, info, "abs", kVert);
      text_out_color_number(dc, p.x, yi, info, kRouge);
    }
    Afficher_les_coordonner(p, b, container, row + 4, b->rect);
    if (!replie) {
      p.x += 6;
      if (p.selected) {
        HBRUSH br = CreateSolidBrush(p.sombre ? kBlanc : RGB(255, 160, 160));
        // Filled before the lines are written so that their text stays on top. It starts at row +
        // 5, under the coordinate row, and has no height when the list is empty.
        const RECT bande{p.x, p.h * (row + 5) - p.s, p.x + 24, p.h * (lignes + row + 5) - p.s};
        FillRect(dc, &bande, br);
        DeleteObject(br);
      }
      SetTextColor(dc, p.sombre ? kRose : kMarine);
      p.result = std::max(p.result, p.h * (lignes + row + 5) - p.s + 2);
      for (std::int32_t k = 0; k < lignes; ++k) {
        p.extra_rows += 1;
        p.unnumbered_rows += 1;
        p.row_y = p.h * (row + k + 5) - p.s;
        derniere_y = p.row_y;
        const std::string l = "Exif=" + std::to_string(k) + " " + b->propriete_exif->Strings(k);
        if (textout_perimetre(p, container, p.x, p.row_y, l)) colorer_l_exif(dc, p.x, p.row_y, l, p.sombre, p.selected);
      }
      p.x -= 6;
    }
  }
  p.x -= 8;
  // WMLBUTTONDOWN tests this rectangle. Unfolded, it reaches the bottom of the last Exif line:
  // with h = 20, row = 2, s = 0 and 12 lines, that line starts at 20 * 18 = 360 and the rectangle
  // ends at 380.
  if (replie)
    b->rect_designation = TRect{0, p.h * row - p.s + 2, R, p.h * (row + 4) - p.s};
  else
    b->rect_designation = TRect{0, p.h * row - p.s + 2, R, derniere_y + p.h};
}
