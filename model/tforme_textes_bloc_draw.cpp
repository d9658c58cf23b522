// The TrueType block's layout and painting. The GDI+ renderer is the
// reference layout: it wraps, aligns and justifies the lines and records
// every character's box, which the caret keys and the mouse then use. The
// GDI renderer lays the text out more simply; the own renderer only shows
// the boxes.
//
// Sections: GDI+ layout and drawing; GDI drawing; own renderer; selection
// marks and caret.

#include <algorithm>  // max, min
#include <vector>

#include "foundation/pascal_math.h"       // pas_round
#include "foundation/relation.h"          // taille_marque
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/dessin_courant.h"         // dessin_ouvert
#include "model/tforme_textes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/caret.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "foundation/trec_pref.h"              // the handle size

namespace {


// Both layouts and the caret of an empty block use this inset, so changing it moves them together.
constexpr std::int32_t kMarge = 150;  // the text's inset from the block's frame

// One line of the measuring pass.
struct Ligne {
  // Sum of the advances on the line, letter spacing included and without the character that
  // overflowed.
  double largeur = 0;
  // Divides the line's slack between its spaces when the text is justified.
  std::int32_t nb_space = 0;
  std::int32_t nb_carac = 0;
};

// Unpacks a COLORREF, whose low byte is red, into the separate components GDI+ expects: 0x0000FF
// gives an opaque red.
Gdiplus::Color opaque(std::uint32_t c, BYTE alpha = 255) {
  return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// The forced flag wins without looking at the drawing. Otherwise the block must be the last
// selection of the active layer of the open drawing, and having no drawing or no active layer
// counts as not selected.
bool TForme_bloc_de_true_type::selectionne_pour_la_vue() const {
  if (selection_vue_forcee) return true;
  tcol_plan* plan = dessin_ouvert;
  if (!plan) return false;
  TCalque* c = plan->calque_actif();
  return c && c->last_selection() == this;
}

// ---- GDI+ layout and drawing

void TForme_bloc_de_true_type::rozo(void* /*bitmap*/, HDC /*dc*/, Gdiplus::Graphics* g, TRect* /*clip*/, float zoom,
                                    bool /*force*/, std::uint32_t /*colour*/) {
  if (!g || zoom <= 0 || !visible) return;
  // Layout is kept in document units and divided by s only when something is drawn, so the boxes
  // stored in the characters do not depend on the zoom.
  const double s = zoom;
  const TRect B = rect;
  const std::uint32_t fond = brush1.lbColor;
  auto remplir = [&](const TRect& r, const Gdiplus::Color& c) {
    Gdiplus::SolidBrush b(c);
    g->FillRectangle(&b, float(r.left / s), float(r.top / s), float((r.right - r.left) / s),
                     float((r.bottom - r.top) / s));
  };
  // The outline is one device pixel wide at every zoom, because the pen width is not divided by s.
  auto cadre = [&](double l, double t, double w, double h, const Gdiplus::Color& c) {
    Gdiplus::Pen p(c, 1.0f);
    g->DrawRectangle(&p, float(l / s), float(t / s), float(w / s), float(h / s));
  };
  if (!fond_transparent) remplir(B, opaque(fond));
  const TRect R{B.left + kMarge, B.top + kMarge, B.right - kMarge, B.bottom - kMarge};
  const double W = R.right - R.left;
  if (debogue) remplir(R, opaque(fond ^ 0xFFFFFF));
  // Asked once for the whole paint; a selected character shows its highlight only when this is
  // true as well.
  const bool vue = selectionne_pour_la_vue();

  std::vector<Ligne> lignes;
  std::int32_t blancs = 0;
  double x = R.left, y = R.top;
  // Pass 0 wraps the text and records each line's width and spaces; pass 1 wraps it again and uses
  // those records to place, box and paint the characters. The wrap test has to give the same
  // result in both passes, since a line finds its record only by its rank.
  for (int passe = 0; passe < 2; ++passe) {
    std::size_t ligne = 0;
    double h = 0, u = 0;
    std::int32_t nb = 0;
    // Null again at the start of each pass. Until a run is met, get_measure returns a zero size
    // and _rozo_ draws nothing.
    const TUn_attrib* courant = nullptr;
    auto placer = [&] {
      if (passe != 1 || ligne >= lignes.size()) return;
      const Ligne& l = lignes[ligne];
      switch (alignement) {
        case 0:
        case 3: x = R.left; break;
        case 1: x = R.left + (W - l.largeur) / 2; break;
        case 2: x = R.right - l.largeur; break;
        default: break;
      }
      if (debogue) cadre(x, y, l.largeur, 25, opaque(0xFFFFFF));
    };
    // The extra width given to each space of a justified line: W = 1000, a line of 850 and 3
    // spaces give 50 each. A line without spaces returns 0, which also avoids dividing by zero.
    auto ecart = [&]() -> double {
      if (alignement != 3 || ligne >= lignes.size() || lignes[ligne].nb_space == 0) return 0;
      return (W - lignes[ligne].largeur) / lignes[ligne].nb_space;
    };
    auto noter = [&] {
      if (passe == 0) lignes.push_back(Ligne{u, blancs, nb});
    };
    x = R.left;
    placer();
    y = R.top;
    for (std::int32_t i = 0; i < une_collection->count(); ++i) {
      // A run has no width of its own; it sets the font and colour of the characters after it
      // until the next run.
      if (TUn_attrib* a = attrib(i)) {
        courant = a;
        continue;
      }
      Tun_carac* c = carac(i);
      if (!c) continue;
      double w = 0, hc = 0;
      c->get_measure(g, courant, s, w, hc);
      // Letter spacing becomes part of the character's advance, so it counts for wrapping and
      // widens the stored box.
      w += justification;
      u += w;
      // The maximum is kept for the whole pass, so the step to a new line follows the tallest
      // character met so far.
      h = std::max(h, hc);
      if (passe == 0 && c->car == 32) ++blancs;
      // Wrapping is by character, not by word. With W = 1000 and characters 300 wide, the fourth
      // brings u to 1200: the line is recorded at 900 and that character opens the next one with u
      // = 300.
      if (u > W) {
        u -= w;
        noter();
        if (passe == 1) ++ligne;
        placer();
        y += h;
        u = w;
        nb = 1;
        if (passe == 0) {
          ++ligne;
          w = hc = 0;
          blancs = 0;
        }
      } else {
        ++nb;
      }
      if (passe == 1 && c->car == 32) {
        const double e = ecart();
        if (debogue && e != 0) {
          cadre(x, y, e, hc, Gdiplus::Color(128, 0, 0, 255));
          cadre(x, y, 1250, hc, opaque(0x0000FF));
        }
        // The pen moves before the space is boxed, so the gap lies to the left of the space's own
        // box.
        x += e;
      }
      if (c->car == 13) {
        noter();
        placer();
        u = 0;
        x = R.left;
        y += h;
        // The return gets an empty box at the start of the next line, which is where the caret
        // goes when it follows that return.
        w = hc = 0;
        nb = 0;
        blancs = 0;
        ++ligne;
      }
      if (passe == 1) {
        // Stored in document units, and also for characters that draw nothing, because the caret
        // and the own renderer read these boxes.
        c->rect = TRect{rnd(x), rnd(y), rnd(x + w), rnd(y + hc)};
        c->_rozo_(g, x, y, courant, courant ? courant->de_cette_couleur : 0, transparent, s, vue, w, hc, fond);
        if (debogue) {
          cadre(x, y, w, hc, opaque(0xFF0000));
          remplir(TRect{R.left, rnd(y + 75 * (nb - 1)), rnd(x + w), rnd(y + 75 * (nb - 1) + 25)}, opaque(0));
        }
        x += w;
      }
    }
    // Records the last line, which no wrap or return has closed. Without it pass 1 would find no
    // record for that line and could not align it.
    noter();
  }
  // At this point y is the top of the last line, or of the empty line after a final return. The
  // selection marks compare it with the block's bottom to show overflowing text.
  bottom_posit = rnd(y);
}

// ---- GDI drawing

void TForme_bloc_de_true_type::paint(HDC dc, TRect* /*clip*/) {
  // Every line starts at the left margin here: neither the alignment nor the letter spacing is
  // applied. The characters still get their boxes, from paint_carac.
  if (!dc || !visible) return;
  const std::uint32_t fond = brush1.lbColor;
  if (!fond_transparent) {
    HBRUSH b = CreateSolidBrush(fond);
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  const TRect R{rect.left + kMarge, rect.top + kMarge, rect.right - kMarge, rect.bottom - kMarge};
  SetBkMode(dc, transparent);
  SetTextColor(dc, fond);
  HFONT defaut = Get_MakeDefaultFont(650);
  HGDIOBJ avant = SelectObject(dc, defaut);
  // Stays null until the first run is applied, then holds the default font that the run displaced.
  HFONT slot = nullptr;
  std::uint32_t couleur = fond;
  const bool vue = selectionne_pour_la_vue();
  std::int32_t x = R.left, y = R.top, H = 0, A = 0, sur_la_ligne = 0;
  // Index at which the next look-ahead starts; the characters before it are placed with the H and
  // A already found.
  std::int32_t debut = 0;
  const std::int32_t n = une_collection->count();
  for (std::int32_t j = 0; j < n; ++j) {
    if (j == debut) {
      // The line from j: its height, its ascent and where it ends. The
      // fonts met are applied as they come, so the whole line is written
      // in the font in effect at its end.
      H = 0;
      A = 0;
      std::int32_t px = x, k = j;
      for (; k < n; ++k) {
        SIZE e{0, 0};
        if (TUn_attrib* a = attrib(k)) {
          a->paint_attribut(dc, slot, couleur);
          TEXTMETRICA tm{};
          GetTextMetricsA(dc, &tm);
          A = std::max<std::int32_t>(A, tm.tmAscent);
        } else if (Tun_carac* c = carac(k)) {
          c->get_size(dc, e);
          H = std::max<std::int32_t>(H, e.cy);
          if (c->car == 13) break;
        }
        px += e.cx;
        if (px >= R.right) break;
      }
      // No run was met during the look-ahead, so the ascent comes from the font already selected.
      if (A == 0) {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        A = tm.tmAscent;
      }
      if (TUn_attrib* a = attrib(k)) a->paint_attribut(dc, slot, couleur);
      // Taking at least j + 1 keeps the look-ahead moving when the very first character already
      // reaches the edge. From j = 10, an edge reached at 25 gives 25, and a return at 25 gives
      // 26.
      debut = (carac(k) && carac(k)->car == 13) ? k + 1 : std::max(k, j + 1);
    }
    Tun_carac* c = carac(j);
    if (!c) continue;
    SIZE e{0, 0};
    c->get_size(dc, e);
    // The first character of a line is never wrapped, so one wider than the block is still placed
    // instead of leaving an empty line.
    if (sur_la_ligne > 0 && x + e.cx >= R.right) {
      x = R.left;
      y += H;
      sur_la_ligne = 0;
    }
    if (c->car != 13) {
      std::uint32_t f = 0;
      c->paint_carac(dc, TPoint{x, y}, A, f, e, couleur, vue);
      x += e.cx;
      ++sur_la_ligne;
    } else {
      x = R.left;
      y += A;
      sur_la_ligne = 0;
    }
  }
  bottom_posit = y;
  // Putting the default font back releases the last run's font, which can then be deleted. The
  // context's original font must in turn be selected before the default one is deleted, since GDI
  // objects must not be deleted while selected.
  if (slot) DeleteObject(SelectObject(dc, slot));
  SelectObject(dc, avant);
  DeleteObject(defaut);
}

// ---- own renderer

void TForme_bloc_de_true_type::Zorid(Tdbbitmap* bitmap, Tdbbitmap* /*mask*/, double scale, TRect* /*clip*/,
                                     TRect* /*view*/) {
  // No layout happens here: the character boxes are those left by the last rozo or paint.
  if (!bitmap || scale <= 0 || !visible) return;
  // The origin is already in bitmap pixels, so it is subtracted after the division: 3000 at scale
  // 15 with origin 40 gives 160.
  auto px = [&](std::int32_t v, std::int32_t o) { return rnd(v / scale - o); };
  auto cadre = [&](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c) {
    bitmap->Zorid_line_hori(l, t, r, c);
    bitmap->Zorid_line_hori(l, b, r, c);
    bitmap->Zorid_line_verti(l, t, b, c);
    bitmap->Zorid_line_verti(r, t, b, c);
  };
  const std::int32_t l = px(rect.left, origine_zorid.x), t = px(rect.top, origine_zorid.y);
  const std::int32_t r = px(rect.right, origine_zorid.x), b = px(rect.bottom, origine_zorid.y);
  cadre(l, t, r, b, couleur_pinceau);
  // The inner frame takes the complement of the background colour.
  cadre(l + 4, t + 4, r - 4, b - 4, brush1.lbColor ^ 0xFFFFFF);
  const bool vue = selectionne_pour_la_vue();
  std::uint32_t attribut = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i) {
    if (TUn_attrib* a = attrib(i)) {
      attribut = a->de_cette_couleur;
      continue;
    }
    Tun_carac* c = carac(i);
    if (!c) continue;
    const TRect& k = c->rect;
    // A box with any coordinate at 0 is taken as not laid out and is skipped.
    if (k.left == 0 || k.top == 0 || k.right == 0 || k.bottom == 0) continue;
    const std::int32_t cl = px(k.left, origine_zorid.x), ct = px(k.top, origine_zorid.y);
    const std::int32_t cr = px(k.right, origine_zorid.x), cb = px(k.bottom, origine_zorid.y);
    bitmap->FillRectangle(cl, ct, cr, cb, c->selected && vue ? 0xFFFF : 0xFFFF00);
    // Drawn after the fill, which would otherwise cover it; the frame carries the colour of the
    // current run.
    cadre(cl, ct, cr, cb, attribut);
  }
}

// ---- selection marks and caret

void TForme_bloc_de_true_type::position_du_caret(std::int32_t& x, std::int32_t& top, std::int32_t& bottom) const {
  // The caret follows the first posit_cursor characters: at the right
  // edge of the last of them, at the left edge of the first character for
  // 0, and at the text's start in an empty block.
  Tun_carac* premier = nullptr;
  Tun_carac* dernier = nullptr;
  std::int32_t o = 0;
  // Only characters are counted, so posit_cursor is not an index into the collection. For run, A,
  // B, run, C and a cursor of 2, the caret stands after B. A cursor beyond the end settles on the
  // last character.
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) {
      if (!premier) premier = c;
      if (o < posit_cursor) dernier = c;
      ++o;
    }
  if (posit_cursor != 0 && dernier) {
    x = dernier->rect.right;
    top = dernier->rect.top;
    bottom = dernier->rect.bottom;
  } else if (premier) {
    x = premier->rect.left;
    top = premier->rect.top;
    bottom = premier->rect.bottom;
  } else {
    x = rect.left + kMarge;
    top = rect.top;
    bottom = rect.top + 1600;
  }
}

namespace {

// A caret 2 pixels wide over the span, blinking every 222 ms, on the
// drawing window when there is one; at least `minimum` pixels high.
void montrer_le_caret(HDC dc, std::int32_t x, std::int32_t top, std::int32_t bottom, LONG minimum) {
  HWND fenetre = fenetre_dessin_courante;
  if (!fenetre || !dc) return;
  POINT p[2] = {{x, top}, {x, bottom}};
  // Caret positions and sizes are in the window's pixels, whereas the boxes are in the context's
  // logical units.
  LPtoDP(dc, p, 2);
  DestroyCaret();
  // The mapping may turn the vertical axis over, hence the absolute height here and the smaller y
  // below.
  CreateCaret(fenetre, nullptr, 2, std::max<LONG>(minimum, std::abs(p[1].y - p[0].y)));
  SetCaretPos(p[0].x, std::min(p[0].y, p[1].y));
  ShowCaret(fenetre);
  SetCaretBlinkTime(222);
}

}  // namespace

void TForme_bloc_de_true_type::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                              bool frame) {
  tforme_color::Rozo_selection(dc, g, scale, true, pastille, frame);
  if (!g || scale <= 0) return;
  const double s = scale;
  const TRect& B = rect;
  const double m = 5.0 * taille_marque;
  // Nineteen steps a side, with the even ones drawn, give ten bars and nine gaps, so both ends of
  // a side carry a bar. On a side of 1900 the bars are 100 long and the last covers 1800 to 1900.
  // They lie outside the frame.
  const double w = double(B.right - B.left) / 19, h = double(B.bottom - B.top) / 19;
  Gdiplus::SolidBrush bleu(Gdiplus::Color(192, 0, 0, 255));
  for (int i = 0; i <= 18; i += 2) {
    const double x = B.left + i * w, y = B.top + i * h;
    g->FillRectangle(&bleu, float(x / s), float((B.top - m) / s), float(w / s), float(m / s));
    g->FillRectangle(&bleu, float(x / s), float(B.bottom / s), float(w / s), float(m / s));
    g->FillRectangle(&bleu, float((B.left - m) / s), float(y / s), float(m / s), float(h / s));
    g->FillRectangle(&bleu, float(B.right / s), float(y / s), float(m / s), float(h / s));
  }
  // Outlines in red the stretch between the block's bottom and the top of the last line when the
  // text runs past the frame.
  if (une_collection->count() > 0 && bottom_posit > B.bottom) {
    Gdiplus::Pen rouge(Gdiplus::Color(255, 255, 0, 0), 1.0f);
    g->DrawRectangle(&rouge, float(B.left / s), float(B.bottom / s), float((B.right - B.left) / s),
                     float((bottom_posit - B.bottom) / s));
  }
  std::int32_t x = 0, top = 0, bottom = 0;
  position_du_caret(x, top, bottom);
  montrer_le_caret(dc, x, top, bottom, 1);
}

void TForme_bloc_de_true_type::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  if (!dc) return;
  TForme::Paint_selection(dc, tool, frame);
  const TRect& B = rect;
  const std::int32_t m = trec_pref.edit_taille_point_controle;
  // The twenty marks a side lie inside the frame. Integer division can leave a remainder uncovered
  // at the far end: 1990 / 20 gives 99, so the marks stop at 1980.
  const std::int32_t w = (B.right - B.left) / 20, h = (B.bottom - B.top) / 20;
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF), noir = CreateSolidBrush(0);
  HPEN pblanc = CreatePen(PS_SOLID, 1, 0xFFFFFF), pnoir = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ b0 = SelectObject(dc, blanc), p0 = SelectObject(dc, pnoir);
  for (int i = 0; i < 20; ++i) {
    SelectObject(dc, i % 2 == 0 ? blanc : noir);
    SelectObject(dc, i % 2 == 0 ? pnoir : pblanc);
    const std::int32_t x = B.left + i * w, y = B.top + i * h;
    Rectangle(dc, x, B.top, x + w, B.top + m);
    Rectangle(dc, x, B.bottom - m, x + w, B.bottom);
    Rectangle(dc, B.right - m, y, B.right, y + h);
    Rectangle(dc, B.left, y, B.left + m, y + h);
  }
  if (une_collection->count() > 0 && bottom_posit > B.bottom) {
    HPEN rouge = CreatePen(PS_SOLID, 1, 0x0000FF);
    SelectObject(dc, rouge);
    // The hollow brush leaves the overflowing text visible inside the red outline.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, B.left, B.bottom, B.right, bottom_posit);
    // Takes the red pen out of the context so that it can be deleted.
    SelectObject(dc, pnoir);
    DeleteObject(rouge);
  }
  // The context's own brush and pen go back before the four created objects are deleted.
  SelectObject(dc, b0);
  SelectObject(dc, p0);
  DeleteObject(blanc);
  DeleteObject(noir);
  DeleteObject(pblanc);
  DeleteObject(pnoir);
  std::int32_t x = 0, top = 0, bottom = 0;
  position_du_caret(x, top, bottom);
  // GDI keeps the caret visible on a character only a pixel or two high.
  montrer_le_caret(dc, x, top, bottom, 3);
}
