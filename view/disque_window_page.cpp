// The page under the drawing, in each renderer's primitives: the sheet with
// its outline, the layout frames with their gutters, the area the printer
// can print and the border along the page edges.
#include <algorithm>  // max, min

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // rnd
#include "foundation/u_fast_bitmap_db.h"   // Tdbbitmap
#include "foundation/wutil_system.h"       // Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles
#include "model/origine_pixel.h"           // origine_pixel
#include "model/tool_defaults.h"           // ppr.Rec_Bordure_de_la_page
#include "platform/gdi/gdi.h"              // pens, brushes, Rectangle
#include "platform/gdiplus/gdiplus.h"      // Graphics, Pen, SolidBrush
#include "platform/vcl/printers.h"         // Printer, EPrinter
#include "foundation/trec_pref.h"               // cadre_de_la_page, bord_bleu
#include "foundation/wmain_state.h"             // interface_sombre
#include "view/disque_window.h"            // TDisque_window::document
#include "view/outils.h"                   // taille_poignee
#include "view/disque_window_base.h"

namespace {
// Draws the page for three renderers: GDI, GDI+ and the program's own bitmap. The GDI functions
// hand page units straight to the device context, while the other two divide by `s`, the page
// units per pixel. In GDI and GDI+ one painter lays down the sheet, its outline, the frames when
// they belong below the elements, then the printer's margin and the border, each step covering the
// one before. The own renderer splits this into a background function and an outline function that
// work out the same corners. All three share the frame grid of chaque_cellule, and the drawing's
// frames are reached through cadres_de_la_page.
Gdiplus::Color opaque(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

// The frames' corners take the design's rounding (halves to even).
std::int32_t arrondi(double v) { return rnd(v); }

// A filled GDI rectangle with the null pen; the brush is deleted.
void plein(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ob = SelectObject(dc, b);
  // With the null pen, Rectangle draws no outline and stops one pixel short at the right and
  // bottom.
  HGDIOBJ op = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, x1, y1, x2, y2);
  // Both old objects go back before the delete, since GDI does not free a brush still selected in
  // a device context.
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(b);
}

// A rectangle outline in a one-pixel pen of that colour and style, null brush.
void contour(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c,
             int style = PS_SOLID) {
  // Width 0 means one device pixel whatever the mapping mode, and GDI honours the dotted and
  // dashed styles only at such a thin width.
  HPEN p = CreatePen(style, 0, c);
  HGDIOBJ op = SelectObject(dc, p);
  HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, x1, y1, x2, y2);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(p);
}

// The frames' cells: each cell's outer and inner rectangles in real twips.
struct Tcellule {
  double x1, y1, x2, y2;
};
// Calls `f` column by column with the cell's indexes and its unrounded size. Callers multiply
// first and round after, so neighbours share an edge and no error builds up: 1000 units in 3
// columns give edges at 0, 333, 667 and 1000. Rounding the cell size first would end the grid at
// 999.
template <typename F>
void chaque_cellule(const Tcadres_de_page& c, std::int32_t largeur, std::int32_t hauteur, F f) {
  // A grid without columns or rows draws nothing, and the divisions below never meet a zero.
  if (c.number_x <= 0 || c.number_y <= 0) return;
  const double W = largeur - c.border_left - c.border_right, H = hauteur - c.border_top - c.border_bottom;
  const double cw = W / c.number_x, ch = H / c.number_y;
  for (std::int32_t i = 0; i < c.number_x; ++i)
    for (std::int32_t j = 0; j < c.number_y; ++j) f(i, j, cw, ch);
}
}  // namespace

// Gives a reference to the document's own frames, not a copy. A drawing window answers from its
// `document` member; the other windows go through document_de_la_fenetre.
const Tcadres_de_page& TDisque_window_base::cadres_de_la_page() const {
  if (auto* w = dynamic_cast<const TDisque_window*>(this)) return w->document.cadres;
  return document_de_la_fenetre().cadres;
}

// Gives the strip the printer cannot reach, in the units of the page size since the painters
// subtract it from the page width and height. On false the margins are zero, and the painters then
// leave out the printable area and the border.
bool TDisque_window_base::Marges_de_l_imprimante(TPoint& marges) {
  marges = TPoint{0, 0};
  TPrinter* imprimante = Printer();
  if (imprimante == nullptr) return false;
  try {
    // The printer list is checked before the handle is asked for. Only EPrinter is taken to mean
    // that there is no usable printer; another exception goes on to the caller.
    if (imprimante->Printers()->Count() == 0) return false;
    if (imprimante->Handle() == nullptr) return false;
  } catch (const EPrinter&) {
    return false;  // no printer can be used: no printable area
  }
  TPoint pixels{0, 0};
  Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles(marges, pixels);
  return true;
}

// ---- GDI ---------------------------------------------------------------------------------

void TDisque_window_base::Effacer_le_fond_de_page(HDC dc, const TRect& r) {
  plein(dc, r.left, r.top, r.right, r.bottom, rec_Taille_doc.couleur_cadre_externe);
}

void TDisque_window_base::Afficher_une_feuille_vierge(HDC dc) {
  if (rec_Taille_doc.check_ne_pas_afficher_le_cadre) return;
  plein(dc, 0, 0, largeur_page(), hauteur_page(), rec_Taille_doc.couleur);
}

// Returns true when there is NO usable printer, the reverse of Marges_de_l_imprimante. The margins
// read here are dropped, so the caller asks for them again.
bool TDisque_window_base::Afficher_le_cadre_de_la_page_en_gdi(HDC dc) {
  HPEN p = CreatePen(PS_SOLID, 0, rec_Taille_doc.cadre_color);
  // In the dark interface the sheet is filled with black here, over the document's own sheet
  // colour laid down before.
  HBRUSH b = CreateSolidBrush(interface_sombre ? 0 : rec_Taille_doc.couleur);
  HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, b);
  Rectangle(dc, 0, 0, largeur_page(), hauteur_page());
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
  DeleteObject(p);
  TPoint marges;
  return !Marges_de_l_imprimante(marges);
}

// Draws two outlines per cell, the cell and the same one drawn in by the gutter. With a left
// border of 100, cells 500 wide and a gutter of 20, column 1 runs from 600 to 1100 and its inner
// outline from 620 to 1080. Whether frames are wanted, and below the elements, is for the caller
// to test.
void TDisque_window_base::Afficher_la_liste_des_cadres_gdi(HDC dc) {
  const Tcadres_de_page& c = cadres_de_la_page();
  const std::int32_t g = c.gutter, l = c.border_left, t = c.border_top;
  chaque_cellule(c, largeur_page(), hauteur_page(), [&](std::int32_t i, std::int32_t j, double cw, double ch) {
    contour(dc, l + arrondi(i * cw), t + arrondi(j * ch), l + arrondi((i + 1) * cw), t + arrondi((j + 1) * ch),
            c.color_frame);
    contour(dc, l + arrondi(i * cw + g), t + arrondi(j * ch + g), l + arrondi((i + 1) * cw - g),
            t + arrondi((j + 1) * ch - g), c.color_gutter);
  });
}

// Paints either the plain blue edge or the two-colour border of the settings, never both: the blue
// one shows only while the border is not active. `m` gives the thickness of the two-colour bands,
// and `page` the full page size.
void TDisque_window_base::Affichage_de_la_bordure(HDC dc, TPoint m, T2DPOINT page) {
  const TRec_Bordure_de_la_page& b = ppr.Rec_Bordure_de_la_page;
  const std::int32_t W = page.x, H = page.y;
  if (trec_pref.bord_bleu && !b.activer) {
    try {
      const std::int32_t t = taille_poignee;
      // The dark interface has a black page, and a pale blue takes the place of the full blue
      // there.
      const COLORREF bleu = interface_sombre ? RGB(207, 230, 253) : RGB(0, 0, 255);
      plein(dc, 0, 0, t, H, bleu);
      plein(dc, 0, 0, W, t, bleu);
      plein(dc, W - t, 0, W, H, bleu);
      plein(dc, 0, H - t, W, H, bleu);
    } catch (...) {
      // The blue border is a decoration: a failure leaves the page as it is.
      Signaler_l_echec("Dessin de la bordure bleue de la page");
    }
    return;
  }
  if (!b.activer) return;
  auto case_ = [&](std::int32_t k, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Odd cells take the first colour pair and even ones the second, so the first cell, number 0,
    // is in colour two.
    const bool impaire = k % 2 == 1;
    HPEN p = CreatePen(PS_SOLID, 0, impaire ? b.couleur_une_de_bordure : b.couleur_deux_de_bordure);
    HBRUSH br = CreateSolidBrush(impaire ? b.couleur_une_remplissage : b.couleur_deux_remplissage);
    HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, br);
    Rectangle(dc, x1, y1, x2, y2);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(br);
    DeleteObject(p);
  };
  // Each edge is computed from the full width, so cells touch and the last one ends exactly at W:
  // 1000 in 3 parts gives 0, 333, 666 and 1000. The product is made in 64 bits so that a large
  // page cannot overflow it. With zero divisions the loop does not run and nothing is divided.
  for (std::int32_t a = 0; a < b.division_horizontale; ++a) {
    const std::int32_t x1 = std::int32_t(std::int64_t(W) * a / b.division_horizontale);
    const std::int32_t x2 = std::int32_t(std::int64_t(W) * (a + 1) / b.division_horizontale);
    case_(a, x1, 0, x2, m.y);
    case_(a, x1, H - m.y, x2, H);
  }
  // The side bands run the full height and are painted last, so the four corners show their
  // colours rather than those of the top and bottom bands.
  for (std::int32_t k = 0; k < b.division_verticale; ++k) {
    const std::int32_t y1 = std::int32_t(std::int64_t(H) * k / b.division_verticale);
    const std::int32_t y2 = std::int32_t(std::int64_t(H) * (k + 1) / b.division_verticale);
    case_(k, 0, y1, m.x, y2);
    case_(k, W - m.x, y1, W, y2);
  }
}

// Paints the whole page in GDI, back to front. Without the sheet only the frames can appear;
// without a printer the painting stops after them.
void TDisque_window_base::Peindre_la_page_gdi(HDC dc) {
  const Tcadres_de_page& c = cadres_de_la_page();
  const bool feuille = !rec_Taille_doc.check_ne_pas_afficher_le_cadre;
  const std::int32_t W = largeur_page(), H = hauteur_page();
  if (feuille) plein(dc, 0, 0, W, H, rec_Taille_doc.couleur);
  bool sans_imprimante = true;
  // The outline fills the sheet with its brush: the frames below the
  // elements come after it so that it does not paint them over.
  if (feuille) sans_imprimante = Afficher_le_cadre_de_la_page_en_gdi(dc);
  if (c.allow && !c.below) Afficher_la_liste_des_cadres_gdi(dc);
  TPoint m;
  // The order of the tests matters: Marges_de_l_imprimante comes last and fills `m`, so `m` holds
  // real margins whenever the code below is reached.
  if (!feuille || sans_imprimante || Rec_Taille_doc_partage.index_radio_taille_page == TITD_Ecran_supplementaire ||
      !Marges_de_l_imprimante(m))
    return;
  const COLORREF gris = RGB(232, 232, 232);
  // The grey bands cover the unprintable strip, including any frame line that runs through it.
  plein(dc, 0, 0, W, m.y, gris);
  plein(dc, 0, 0, m.x, H, gris);
  plein(dc, W - m.x, 0, W, H, gris);
  plein(dc, 0, H - m.y, W, H, gris);
  contour(dc, m.x, m.y, W - m.x, H - m.y, rec_Taille_doc.cadre_color, PS_DOT);
  Affichage_de_la_bordure(dc, m, T2DPOINT{W, H});
}

// ---- GDI+ --------------------------------------------------------------------------------

void TDisque_window_base::Afficher_la_liste_des_cadres_gdi_plus(Gdiplus::Graphics& gr, double s) {
  const Tcadres_de_page& c = cadres_de_la_page();
  // Gutter and borders are scaled once here; at s = 15 a left border of 1440 becomes 96. Nothing
  // is rounded to whole pixels, unlike in the other two renderers.
  const double g = c.gutter / s, l = c.border_left / s, t = c.border_top / s;
  Gdiplus::Pen cadre(opaque(c.color_frame), 1.0f), goutiere(opaque(c.color_gutter), 1.0f);
  chaque_cellule(c, largeur_page(), hauteur_page(), [&](std::int32_t i, std::int32_t j, double cw, double ch) {
    const double x = l + i * cw / s, y = t + j * ch / s, w = cw / s, h = ch / s;
    gr.RozoRectangle(&cadre, Gdiplus::REAL(x), Gdiplus::REAL(y), Gdiplus::REAL(w), Gdiplus::REAL(h));
    // A gutter wider than half a cell leaves no inner rectangle.
    if (w - 2 * g > 0 && h - 2 * g > 0)
      gr.RozoRectangle(&goutiere, Gdiplus::REAL(x + g), Gdiplus::REAL(y + g), Gdiplus::REAL(w - 2 * g),
                       Gdiplus::REAL(h - 2 * g));
  });
}

void TDisque_window_base::Affichage_de_la_bordure_gdi_plus(Gdiplus::Graphics& gr, TPoint m, T2DPOINT page, double s) {
  const TRec_Bordure_de_la_page& b = ppr.Rec_Bordure_de_la_page;
  const double W = page.x, H = page.y;
  // Takes two corners in page units and does the scaling itself, turning them into the origin and
  // size that GDI+ expects. Callers must therefore not divide by `s` beforehand.
  auto bande = [&](const Gdiplus::Brush& br, double x1, double y1, double x2, double y2) {
    gr.FillRectangle(&br, Gdiplus::REAL(x1 / s), Gdiplus::REAL(y1 / s), Gdiplus::REAL((x2 - x1) / s),
                     Gdiplus::REAL((y2 - y1) / s));
  };
  if (trec_pref.bord_bleu && !b.activer) {
    try {
      const double t = taille_poignee;
      Gdiplus::SolidBrush bleu(Gdiplus::Color(255, 0, 0, 255));
      bande(bleu, 0, 0, t, H);
      bande(bleu, 0, 0, W, t);
      bande(bleu, W - t, 0, W, H);
      bande(bleu, 0, H - t, W, H);
    } catch (...) {
      // The blue border is a decoration: a failure leaves the page as it is.
      Signaler_l_echec("Dessin de la bordure bleue de la page");
    }
    return;
  }
  if (!b.activer) return;
  // Only the two fill colours serve here; the bands have no outline.
  Gdiplus::SolidBrush une(opaque(b.couleur_une_remplissage)), deux(opaque(b.couleur_deux_remplissage));
  for (std::int32_t a = 0; a < b.division_horizontale; ++a) {
    // The whole-number division comes before the scaling, so the cells are cut at the same page
    // units as in Affichage_de_la_bordure.
    const double x1 = double(std::int64_t(page.x) * a / b.division_horizontale);
    const double x2 = double(std::int64_t(page.x) * (a + 1) / b.division_horizontale);
    const Gdiplus::Brush& br = a % 2 == 1 ? une : deux;
    bande(br, x1, 0, x2, m.y);
    bande(br, x1, H - m.y, x2, H);
  }
  for (std::int32_t k = 0; k < b.division_verticale; ++k) {
    const double y1 = double(std::int64_t(page.y) * k / b.division_verticale);
    const double y2 = double(std::int64_t(page.y) * (k + 1) / b.division_verticale);
    const Gdiplus::Brush& br = k % 2 == 1 ? une : deux;
    bande(br, 0, y1, m.x, y2);
    bande(br, W - m.x, y1, W, y2);
  }
}

// Paints the whole page in GDI+. On the supplementary screen format the sheet is left out
// altogether, whereas Peindre_la_page_gdi still draws it there and leaves out only the margins and
// border.
void TDisque_window_base::Peindre_la_page_gdi_plus(Gdiplus::Graphics& gr, double s) {
  const Tcadres_de_page& cadres = cadres_de_la_page();
  if (rec_Taille_doc.check_ne_pas_afficher_le_cadre ||
      Rec_Taille_doc_partage.index_radio_taille_page == TITD_Ecran_supplementaire) {
    // Without the sheet the frames below the elements still show.
    if (cadres.allow && !cadres.below) Afficher_la_liste_des_cadres_gdi_plus(gr, s);
    return;
  }
  const std::int32_t W = largeur_page(), H = hauteur_page();
  const double pw = W / s, ph = H / s;
  {
    Gdiplus::SolidBrush feuille(opaque(rec_Taille_doc.couleur));
    gr.FillRectangle(&feuille, 0.0f, 0.0f, Gdiplus::REAL(pw), Gdiplus::REAL(ph));
    // The grey edge is given in pixels, not divided by `s`, so it stays 4 wide at every zoom.
    Gdiplus::SolidBrush gris(Gdiplus::Color(255, 230, 230, 230));
    gr.FillRectangle(&gris, 0.0f, 0.0f, Gdiplus::REAL(pw), 4.0f);
    gr.FillRectangle(&gris, 0.0f, 0.0f, 4.0f, Gdiplus::REAL(ph));
    gr.FillRectangle(&gris, Gdiplus::REAL(pw - 4), 0.0f, 4.0f, Gdiplus::REAL(ph));
    gr.FillRectangle(&gris, 0.0f, Gdiplus::REAL(ph - 4), Gdiplus::REAL(pw), 4.0f);
    const COLORREF c = rec_Taille_doc.cadre_color;
    Gdiplus::Pen trait(opaque(c), 1.0f);
    gr.DrawRectangle(&trait, 0.0f, 0.0f, Gdiplus::REAL(pw), Gdiplus::REAL(ph));
    // A second outline lies on the inner side of the grey edge, with each colour component halved:
    // 200 becomes 100. The size loses 8, that is 4 on each side.
    Gdiplus::Pen moitie(Gdiplus::Color(255, GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2), 1.0f);
    gr.DrawRectangle(&moitie, 4.0f, 4.0f, Gdiplus::REAL(pw - 8), Gdiplus::REAL(ph - 8));
  }
  // The frames must follow the sheet, whose fill would hide them.
  if (cadres.allow && !cadres.below) Afficher_la_liste_des_cadres_gdi_plus(gr, s);
  TPoint m;
  if (!Marges_de_l_imprimante(m)) return;
  Gdiplus::Pen pointille(opaque(rec_Taille_doc.cadre_color), 1.0f);
  pointille.SetDashStyle(Gdiplus::DashStyleDashDot);
  gr.DrawRectangle(&pointille, Gdiplus::REAL(std::max(m.x / s, -1800.0)), Gdiplus::REAL(std::max(m.y / s, -1800.0)),
                   Gdiplus::REAL(std::min((W - 2.0 * m.x) / s, 1800.0)),
                   Gdiplus::REAL(std::min((H - 2.0 * m.y) / s, 1800.0)));
  // The page goes in unscaled, because the border function divides by `s` itself.
  Affichage_de_la_bordure_gdi_plus(gr, m, T2DPOINT{W, H}, s);
}

// ---- own renderer ------------------------------------------------------------------------

void TDisque_window_base::Local_Afficher_la_liste_des_cadres(Tdbbitmap& a, double s) {
  const Tcadres_de_page& c = cadres_de_la_page();
  const TPoint o = origine_pixel;
  // Bitmap positions are counted from origine_pixel: a border of 1000 at s = 15 rounds to 67, and
  // with an origin of 10 the grid starts at 57.
  const std::int32_t ox = arrondi(c.border_left / s) - o.x, oy = arrondi(c.border_top / s) - o.y;
  // The gutter stays real and is rounded together with the edge it shifts.
  const double g = c.gutter / s;
  chaque_cellule(c, largeur_page(), hauteur_page(), [&](std::int32_t i, std::int32_t j, double cw, double ch) {
    a.Drawrect(ox + arrondi(i * cw / s), oy + arrondi(j * ch / s), ox + arrondi((i + 1) * cw / s),
               oy + arrondi((j + 1) * ch / s), c.color_frame);
    a.Drawrect(ox + arrondi(i * cw / s + g), oy + arrondi(j * ch / s + g), ox + arrondi((i + 1) * cw / s - g),
               oy + arrondi((j + 1) * ch / s - g), c.color_gutter);
  });
}

// Fills the sheet and its edges, with no outline. Nothing is drawn when the preference hides the
// page frame or the document hides its sheet.
void TDisque_window_base::Peindre_le_fond_de_la_page_propre(Tdbbitmap& a, double s, const TRect& k) {
  if (!trec_pref.cadre_de_la_page || rec_Taille_doc.check_ne_pas_afficher_le_cadre) return;
  const TPoint o = origine_pixel;
  // The page's corners in bitmap pixels: a width of 12000 at s = 15 with an origin of 100 runs
  // from -100 to 700. The first corner is negative once the view has moved into the page.
  const double x0 = -o.x, y0 = -o.y;
  const double px = largeur_page() / s - o.x, py = hauteur_page() / s - o.y;
  a.Fillrect_real(x0, y0, px, py, rec_Taille_doc.couleur, k);
  const COLORREF gris = RGB(202, 202, 202);
  a.Fillrect_real(x0, y0, px, y0 + 5, gris, k);
  a.Fillrect_real(x0, y0, x0 + 5, py, gris, k);
  a.Fillrect_real(px - 5, y0, px, py, gris, k);
  a.Fillrect_real(x0, py - 5, px, py, gris, k);
  // Comes after the grey edge, and covers the top 2 of its 5 pixels.
  if (trec_pref.bool_Options_a_zorid_cochers_par_default)
    a.Fillrect_real(x0, y0, px, y0 + 2, rec_Taille_doc.cadre_color, k);
}

// Draws the outlines that go with Peindre_le_fond_de_la_page_propre. The tests and the corner
// formulas must stay the same in both, or the outline would part from the sheet.
void TDisque_window_base::Peindre_la_page_propre(Tdbbitmap& a, double s, const TRect& k) {
  if (!trec_pref.cadre_de_la_page || rec_Taille_doc.check_ne_pas_afficher_le_cadre) return;
  const TPoint o = origine_pixel;
  const double x0 = -o.x, y0 = -o.y;
  const double px = largeur_page() / s - o.x, py = hauteur_page() / s - o.y;
  const COLORREF c = rec_Taille_doc.cadre_color;
  a.Drawrect_round(x0, y0, px, py, c);
  // Lies at the inner side of the 5-pixel grey edge. The exclusive-or flips the red byte, the
  // lowest of a COLORREF, so a black outline gets a red companion and a white one a cyan one.
  a.Drawrect_round(x0 + 5, y0 + 5, px - 5, py - 5, c ^ 0x0000FF);
  // The window's own top and left edges.
  const COLORREF bord = interface_sombre ? 0xFFFFFF : 0;
  // These lines start at 0, 0 without the origin taken off, so they stay in place when the page
  // scrolls.
  a.Zorid_line_hori(0, 0, k.right, bord);
  a.Zorid_line_verti(0, 0, k.bottom, bord);
}
