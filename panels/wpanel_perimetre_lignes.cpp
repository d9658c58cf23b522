// The rows of one element of the perimeter panel (`insere_forme`): the
// highlight, the eye, the kind row with its measurements in the display
// unit, the members of groups indented beneath, the colour samples, and the
// coordinate line under the first row (`Afficher_les_coordonner`).

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/table_des_chaines.h"
#include "foundation/trec_pref.h"
#include "foundation/utile.h"         // angle_degree
#include "foundation/wutil.h"         // Real_to_pchar_format
#include "foundation/wutil_draw.h"    // text_out_find...
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // the page size
#include "model/noeuds_chemin.h"
#include "model/points.h"           // TDPoint
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/tool_defaults.h"     // the "Couleur" settings
#include "model/view_mapping.h"      // Quel_est_cette_distance, map_mode
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "model/selection_list.h"
#include "panels/panneaux_textes.h"  // Premiers_caracteres
#include "panels/wpanel_perimetre.h"
#include "platform/base/utf8.h"      // cp1252_to_utf8
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"   // FloatToStrF
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

// Plain 0x00BBGGRR values shared by the row painters. kNoir is 0, the value that blanc_si_noir
// tests for when the panel is dark.
constexpr COLORREF kRouge = RGB(255, 0, 0), kVert = RGB(0, 255, 0), kBleu = RGB(0, 0, 255),
                   kJaune = RGB(255, 255, 0), kCyan = RGB(0, 255, 255), kMarine = RGB(0, 0, 128),
                   kVertFonce = RGB(0, 128, 0), kMarron = RGB(128, 0, 0), kRose = RGB(255, 128, 128),
                   kOrange = RGB(251, 156, 9), kSaumon = RGB(249, 117, 96), kArgent = RGB(192, 192, 192),
                   kGris = RGB(128, 128, 128), kBlanc = RGB(255, 255, 255), kNoir = RGB(0, 0, 0);

// The callers pass the same origin and full text they have just drawn with textout_perimetre, so
// the word w is located inside that line. Call it after the text is out, never before.
void mot(TPasse_perimetre& p, std::int32_t x, std::int32_t y, const std::string& t, const std::string& w, COLORREF c) {
  text_out_find(p.dc, x, y, t, w, c);
}
// Same contract as mot, but through text_out_find_next; the row code uses it for marks that can
// recur in one line, such as "=", "%" or quotes.
void mots(TPasse_perimetre& p, std::int32_t x, std::int32_t y, const std::string& t, const std::string& w,
          COLORREF c) {
  text_out_find_next(p.dc, x, y, t, w, c);
}
// Takes no word to look for: it hands the whole line to text_out_color_number, with the same
// origin as the drawn text.
void chiffres(TPasse_perimetre& p, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  text_out_color_number(p.dc, x, y, t, c);
}

// There are 1440 twips to an inch and 2.54 cm to an inch, so 2880 twips with two decimals gives
// "5.08". pr and d go straight to Fixe.
std::string cm(double twips, std::int32_t pr, std::int32_t d) { return Fixe(twips / 1440.0 * 2.54, pr, d); }

// Matches the exact dynamic type: an object of a derived class answers false, unlike a
// dynamic_cast. The null test has to come first, because typeid on a dereferenced null pointer
// throws.
bool est(TForme* f, const std::type_info& t) { return f != nullptr && typeid(*f) == t; }

// Linear search of the column's selection for the index p.i. insere_forme recurses into groups
// without changing p.i, so the members of a selected group are seen as selected too.
bool local_is_selected(TPasse_perimetre& p) {
  // selection_last is an inclusive last index, hence the <=; a negative value means no turn of the
  // loop and the answer false.
  for (std::int32_t k = 0; k <= p.selection_last; ++k) {
    const tindex* t = p.calque->col_select->At(k);
    if (t != nullptr && t->pos == p.i) return true;
  }
  return false;
}

// FillRect leaves out the right and bottom edges, so r.right and r.bottom are one past the last
// painted pixel. The brush is never selected into the DC and can be deleted at once.
void remplir(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// PtInRect counts the left and top edges as inside and the right and bottom edges as outside; an
// empty rectangle contains no point.
bool curseur_dans(const TPasse_perimetre& p, const RECT& r) { return PtInRect(&r, p.curseur) != 0; }

// The cast accepts classes derived from tforme_groupe as well, which est would refuse. Null and
// shapes that are not groups count 0.
std::int32_t nombre_de_membres(TForme* f) {
  auto* g = dynamic_cast<tforme_groupe*>(f);
  return g != nullptr ? g->groupe->count() : 0;
}

// The XOR outline of the element in the drawing window, while Ctrl is held.
void eclair(TPasse_perimetre& p, TForme* f) {
  // Without a drawing window there is nowhere to draw, so the call does nothing.
  if (Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr) return;
  COLORREF c;
  // The tests run in order: digital shapes are brown and plain groups cyan in both themes, and the
  // dark or light palette decides for the remaining types.
  const std::type_info& t = typeid(*f);
  if (f->Is_a_digit_kind_forme())
    c = kMarron;
  else if (t == typeid(tforme_groupe))
    c = kCyan;
  else if (p.sombre)
    c = (t == typeid(tforme_text) || t == typeid(TForme_bloc_de_true_type) || t == typeid(tforme_ligne)) ? kCyan
        : (t == typeid(tforme_symetrie_horizontale) || t == typeid(tforme_symetrie_verticale)) ? kJaune
                                                                                                : kRouge;
  else
    c = t == typeid(tforme_Interpolation)                                                            ? kGris
        : (t == typeid(tforme_text) || t == typeid(TForme_bloc_de_true_type) || t == typeid(tforme_ligne)) ? kJaune
                                                                                                : kOrange;
  HWND w = Disque_window_services()->Poignee();
  HDC dc = GetDC(w);
  if (dc == nullptr) return;
  // From here on the DC takes document coordinates, so f->rect can be passed as it is; the pen
  // width of 58 and the margin of 222 below are in those logical units and scale with the zoom.
  map_mode(dc, client, Disque_window_services()->wmsg.origine, Disque_window_services()->wmsg.zoom_coef);
  // With an XOR pen, drawing the same rectangle a second time restores the pixels beneath, so two
  // calls at the same place and zoom cancel each other.
  const int rop = SetROP2(dc, R2_XORPEN);
  HPEN pen = CreatePen(PS_SOLID, 58, c);
  HGDIOBJ ap = SelectObject(dc, pen);
  // The hollow brush keeps Rectangle from filling the inside, so the shape under the outline stays
  // untouched.
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, f->rect.left - 222, f->rect.top - 222, f->rect.right + 222, f->rect.bottom + 222);
  // The old brush and pen go back before DeleteObject, since a pen still selected in a DC must not
  // be deleted.
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(pen);
  SetROP2(dc, rop);
  ReleaseDC(w, dc);
}

// Lengths of the drawing window's view in device pixels (the Pixel unit).
std::int32_t en_pixels(std::int32_t twips, bool vertical) {
  // No window means no zoom to convert with; the length is then reported as 0.
  if (Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr) return 0;
  HDC dc = GetDC(Disque_window_services()->Poignee());
  map_mode(dc, client, Disque_window_services()->wmsg.origine, Disque_window_services()->wmsg.zoom_coef);
  // Both ends of the length are converted and then subtracted, which cancels the scroll origin and
  // leaves the scale alone. If (0,0) maps to x=40 and (1440,0) to x=136, the result is 96 pixels.
  POINT pts[2] = {{0, 0}, {vertical ? 0 : twips, vertical ? twips : 0}};
  LPtoDP(dc, pts, 2);
  ReleaseDC(Disque_window_services()->Poignee(), dc);
  // The absolute value keeps the length positive even when the mapping reverses an axis.
  return std::abs(vertical ? pts[1].y - pts[0].y : pts[1].x - pts[0].x);
}

// Builds the stroke part that ligne_du_dessin appends to its line. The main width comes first; the
// second pass and the border follow when their flags are set, and epaisseur_went when it differs
// from the main width. The stored values are in twips.
std::string epaisseurs(TPasse_perimetre& p, TForme* f) {
  const double e = f->epaisseur;
  const bool deux = f->avec_deuxieme_passage;
  const double e2 = f->epaisseur_seconde;
  const bool went = f->epaisseur_went != f->epaisseur;
  const double w = f->epaisseur_went;
  const bool bord = f->avec_bordure;
  const double b = f->bordure;
  // Twips to whole microns with grouped digits: 1440 twips are one inch, so they give "25 400",
  // and 72 twips give "1 270".
  auto micron = [](double v) { return Groupe_par_trois(Arrondi_pair(v * 1000 / 1440 * 25.4)); };
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  std::string t;
  switch (unite_affichage) {
    // A stroke is too thin for metres: 20 twips are about 0.00035 m and would read 0.00 at two
    // decimals, whereas in microns they read 353.
    case TCorrd_Metre:
      t = " Filet=" + micron(e) + " Micron ";
      if (deux) t += " F²=" + micron(e2);
      if (went) t += " W= " + micron(w);
      if (bord) t += " B= " + micron(b);
      t += " µ";
      break;
    case TCorrd_Pouce:
      t = " Filet=" + Fixe(e / 1440, 4, 2) + " " + "Pouce";
      if (deux) t += " F²=" + Fixe(e2 / 1440, 4, 2);
      if (went) t += " Went=" + Fixe(w / 1440, 4, 2);
      if (bord) t += " Border=" + Fixe(b / 1440, 4, 2);
      break;
    case TCorrd_pixel:
      t = " Filet=" + std::to_string(en_pixels(std::int32_t(e), false));
      if (bord) t += " Bordure=" + std::to_string(en_pixels(std::int32_t(b), true));
      if (deux) t += " F²=" + std::to_string(en_pixels(std::int32_t(e2) / 2, true));
      if (went) t += " Went=" + std::to_string(en_pixels(std::int32_t(w), false));
      t += " Pixels";
      break;
    // The casts drop any fraction, so a width of 19.8 prints as 19.
    case TCorrd_Twips:
      t = " Filet=" + std::to_string(std::int32_t(e)) + " Twips";
      if (deux) t += " F²=" + std::to_string(std::int32_t(e2));
      if (went) t += " Went=" + std::to_string(std::int32_t(w));
      if (bord) t += " Border=" + std::to_string(std::int32_t(b));
      break;
    case TCorrd_Pourcent: {
      // Percentages are taken of the page width, for the border as well. On a page 12000 wide, a
      // stroke of 60 reads 0.50. If either page dimension is 0 the text stays empty and the row
      // simply shows no stroke width.
      const double pw = Rec_Taille_doc_partage.taille_ecran.x, ph = Rec_Taille_doc_partage.taille_ecran.y;
      if (pw != 0 && ph != 0) {
        t = " Filet=" + Fixe(e * 100 / pw, 4, 2);
        if (deux) t += " F²=" + Fixe(e2 * 100 / pw, 4, 2);
        if (went) t += " Went=" + Fixe(w * 100 / pw, 4, 2);
        if (bord) t += " Border=" + Fixe(b * 100 / pw, 4, 2);
        t += " %";
      }
      break;
    }
    default:
      // Below 131 pixels the panel gets a short form with the main width alone, in twips and
      // millimetres; the optional widths are left out to save room.
      if (p.client.right < 131) {
        t = " filet=" + std::to_string(std::int32_t(e)) + " Twips soit " + Fixe(e / 60, 2, 2) + " mm";
      } else if (varlen) {
        t = " filet=" + Fixe(e / 600, 2, 2);
        if (deux) t += "f²=" + Fixe(e2 / 600, 2, 2);
        if (went) t += " Went=" + Fixe(w / 600, 2, 2);
        if (bord) t += " Border=" + Fixe(b / 600, 2, 2);
        t += " Cm ";
      } else {
        // In this branch 60 twips count as one millimetre, and in the one above 600 count as one
        // centimetre: a width of 120 reads "2.0 mm" here and "0.20 Cm" there.
        t = " filet=" + Fixe(e / 60, 2, 1);
        if (deux) t += "f²=" + Fixe(e2 / 60, 2, 2);
        if (went) t += " Went=" + Fixe(w / 60, 2, 2);
        if (bord) t += " Border=" + Fixe(b / 60, 2, 2);
        t += " mm";
      }
      break;
  }
  return t;
}

// A black pen or brush would vanish on the dark panel, so exactly 0 is shown as white there.
// Near-blacks such as RGB(1, 1, 1) and the light theme pass through unchanged.
COLORREF blanc_si_noir(const TPasse_perimetre& p, COLORREF c) { return p.sombre && c == 0 ? kBlanc : c; }

// The kind row of a path shape.
void ligne_du_dessin(TPasse_perimetre& p, Tforme_dessin* d, TForme* container, std::int32_t row, std::int32_t n) {
  const std::string num = "N°" + std::to_string(n) + " ";
  const std::string peri = Quel_est_cette_distance(d->calcul_perimetre(), true, 2);
  // One non-zero end is enough to treat the path as a dimension line; that suppresses the line and
  // circle wording further down and adds "Cotation" at the end.
  const bool cote = d->cotation.debut != 0 || d->cotation.fin != 0;
  // Passing false asks for the panel wording rather than the report wording. avec_perimetre then
  // decides whether the perimeter is spelled out after the kind.
  const TGenre_du_dessin g = Genre_du_dessin(d, false);
  const std::string genre = g.mot + (g.avec_perimetre ? "Périmètre = " + peri : "");
  std::string t = num + genre;
  const std::int32_t ry = p.h * row - p.s + 2;
  // Area and fill sample belong to closed paths. The sample is painted before the text and does
  // not depend on whether textout_perimetre accepts the line.
  if (d->is_fermer()) {
    t += " Aire = " + Quel_est_cette_surface(d->calcul_surface(), true, 2);
    const std::int32_t R = p.client.right;
    if (d->degrader.degrader != degra_nul && d->col_degra) {
      // The gradient sample is 46 vertical one-pixel strokes from R - 50 to R - 5. The offset
      // 0..45 is scaled to 0..1000 for in_between_color, so the column at offset 9 asks for
      // position 200.
      for (std::int32_t x = R - 50; x <= R - 5; ++x) {
        std::int32_t tr = 0;
        const COLORREF c = d->col_degra->in_between_color(double(Arrondi_pair((x - R + 50) * 1000.0 / 45)),
                                                          d->degrader.check_hls, d->degrader.check_exp, tr);
        HPEN pen = CreatePen(PS_SOLID, 1, c);
        HGDIOBJ a = SelectObject(p.dc, pen);
        MoveToEx(p.dc, x, ry + 2, nullptr);
        LineTo(p.dc, x, ry + 16);
        SelectObject(p.dc, a);
        DeleteObject(pen);
      }
    } else {
      // Without a usable gradient the same area shows the outline colour around the fill colour,
      // both lifted from black to white on a dark panel.
      HPEN pen = CreatePen(PS_SOLID, 2, blanc_si_noir(p, d->couleur_pinceau));
      HBRUSH br = CreateSolidBrush(blanc_si_noir(p, d->brush1.lbColor));
      HGDIOBJ a = SelectObject(p.dc, pen), b = SelectObject(p.dc, br);
      Rectangle(p.dc, R - 50, ry + 2, R - 5, ry + 16);
      // Pen and brush are both taken out of the DC before they are deleted.
      SelectObject(p.dc, a);
      SelectObject(p.dc, b);
      DeleteObject(pen);
      DeleteObject(br);
    }
  }
  // Lines and circles get their own wording, which replaces t instead of extending it: a circle
  // therefore shows its radius and loses the area text composed above, while its colour sample
  // stays on screen.
  if (!cote) {
    if (d->is_une_ligne()) {
      // The end points are stored relative to d->x and d->y, so the origin is added before the
      // angle is taken. If either element is not a TDPoint the angle stays an empty string and the
      // length is still shown.
      const auto* a = dynamic_cast<TDPoint*>(d->elements->at(0));
      const auto* b = dynamic_cast<TDPoint*>(d->elements->at(1));
      char angle[128] = {};
      if (a != nullptr && b != nullptr)
        Real_to_pchar_format(angle_degree(d->x + a->x, d->y + a->y, d->x + b->x, d->y + b->y), angle, 3, 1);
      t = num + (p.client.right < 130 ? "Ligne = " : "Longeur de la ligne = ") + peri + " " + angle + " " + "°" + " ";
    } else if (d->is_un_cercle()) {
      // The radius is half the width of the bounding rectangle. A circle 2880 twips wide has a
      // radius of 1440, shown as 1.00 in inches, 2.54 in centimetres and 25.4 in millimetres.
      const double R = (d->rect.right - d->rect.left) / 2.0;
      std::string r;
      switch (unite_affichage) {
        case TCorrd_Metre: r = Fixe(R / 1440 * 0.0254, 5, 2) + " " + "\u00A0" + "mètre"; break;
        case TCorrd_Pouce: r = Fixe(R / 1440, 5, 2) + " " + "\u00A0" + "Pouce"; break;
        // Pixels, twips and percent have no case of their own here and also fall back to
        // centimetres or millimetres, as the two preference flags decide.
        default:
          if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ||
              trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
            r = Fixe(R / 1440 * 2.54, 5, 2) + "\u00A0" + "Cm";
          else
            r = Fixe(R / 1440 * 25.4, 5, 1) + " mm";
      }
      t = num + genre + "Rayon de ce cercle = " + r;
    }
  }
  t += epaisseurs(p, d);
  // On a panel wider than 370 pixels a short stroke at the right edge previews pen and colour. Its
  // width is one pixel per 60 twips, capped at 24: 180 twips give 3 pixels and 3000 give 24.
  if (p.client.right > 370) {
    HPEN pen = CreatePen(PS_SOLID, std::min<std::int32_t>(24, std::int32_t(Arrondi_pair(d->epaisseur / 60.0))),
                         blanc_si_noir(p, d->couleur_pinceau));
    HGDIOBJ a = SelectObject(p.dc, pen);
    MoveToEx(p.dc, p.client.right - 32, p.h * row - p.s + 8, nullptr);
    LineTo(p.dc, p.client.right - 5, p.h * row - p.s + 8);
    SelectObject(p.dc, a);
    DeleteObject(pen);
  }
  if (cote) t += " Cotation";
  // The text colour has to be set before textout_perimetre, because TextOutA uses the current one;
  // the calls after it recolour single words.
  SetTextColor(p.dc, p.sombre ? kCyan : kBleu);
  const std::int32_t y = p.h * row - p.s + 2;
  // When the line lies too far above the panel nothing is drawn, and the clickable rectangle, the
  // recolouring and p.bottom are left as they were.
  if (textout_perimetre(p, container, p.x, y, t)) {
    // This rectangle is both the click target and the area tested for the hover colour just below,
    // so it has to be set before curseur_dans reads it.
    d->rect_designation = TRect{0, y, p.client.right, y + p.h};
    mot(p, p.x, y, t, "Å", p.sombre ? (p.selected ? kNoir : kCyan) : kRouge);
    const bool dans = curseur_dans(p, d->rect_designation);
    // The unit and kind words take their colour from two states, selected and under the cursor. On
    // a dark panel all four combinations differ; on a light one the hover colour wins over the
    // selection.
    const COLORREF c = p.sombre ? (p.selected && dans ? kCyan : p.selected ? kJaune : dans ? kBlanc : kArgent)
                                : (dans ? kGris : p.selected ? kMarine : kVert);
    for (const char* w : {"Pouce", "M²"}) mot(p, p.x, y, t, w, c);
    mots(p, p.x, y, t, "mm", c);
    for (const char* w : {"mètre", "Twips", "Inch", "Fill"}) mot(p, p.x, y, t, w, c);
    for (const char* w : {"°", ",", "²"}) mot(p, p.x, y, t, w, kRouge);
    for (const char* w : {"1/10", "cercle", "arc", "filet", "Diamètre", "Polygone", "Rectangle", "Triangle", "Polyline"})
      mot(p, p.x, y, t, w, c);
    if (p.sombre && !p.selected) chiffres(p, p.x, y, t, kBlanc);
    // p.bottom only grows here, so it keeps the lowest edge reached so far.
    p.bottom = std::max(p.bottom, p.h * row - p.s + 26);
  }
}

}  // namespace

// ---- shared formatting ---------------------------------------------------------------------

TGenre_du_dessin Genre_du_dessin(Tforme_dessin* d, bool rapport) {
  // The first test that succeeds names the shape, so the order matters: a path with arcs is
  // "Composé d'arc" whatever the later tests would say. If none succeeds, g keeps an empty word
  // and its default flags.
  TGenre_du_dessin g;
  double hyp = 0;
  bool losange = false, carre = false, para = false;
  if (d->is_avec_des_arc()) {
    g.mot = rapport ? "Composé d'Arc " : "Composé d'arc ";
  } else if (d->is_un_diametre()) {
    g.mot = "Diamètre ";
  } else if (d->is_triangle_isocele()) {
    g.mot = "Triangle isocèle ";
  } else if (d->is_triangle_equilateral()) {
    g.mot = "Triangle équilatéral ";
  } else if (d->is_triangle_rectangle(hyp)) {
    g.mot = "Triangle rectangle ";
  } else if (d->is_rectangle(losange, carre, para) || losange || carre || para) {
    // is_rectangle answers true for a plain rectangle only; the flags tell the others.
    g.mot = losange ? "Losange " : carre ? "Carré " : para ? "Parallèlogramme " : "Rectangle ";
    // The flags are read after is_rectangle has filled them, which the left-to-right order of ||
    // guarantees. A shape flagged both losange and carré is called a Losange, as that flag is
    // looked at first.
    g.avec_perimetre = true;
  } else if (d->is_avec_des_lignes()) {
    // The dimension test sits inside this branch, so the word "Cotation" is given only to paths
    // that no earlier test has claimed.
    g.cotation = d->cotation.debut != 0 || d->cotation.fin != 0;
    g.mot = g.cotation ? "Cotation " : d->is_fermer() ? "Polygone " : rapport ? "Polyligne " : "Polyline ";
    g.avec_perimetre = true;
  } else if (d->is_some_quadra()) {
    g.mot = "Quadratique ";
  } else if (d->is_avec_des_ovales() && d->elements->count() != 2) {
    g.mot = "Ovale ";
  } else if (d->is_que_des_beziers()) {
    g.mot = rapport ? "Bézier Curve" : "Courbe de Bézier ";
  } else if (d->is_avec_des_splines()) {
    g.mot = "Spline  ";
  } else if (d->is_une_ellipse()) {
    g.mot = "Ellipse  ";
  }
  return g;
}

// Reads a label from the program's string resources; a null module handle means the running
// executable. The buffer starts zeroed, so an id without a string gives an empty label, and long
// labels are cut to 100 characters.
std::string Libelle_du_kid(std::int32_t id) {
  char buffer[1025] = {};
  // 1024 is one less than the buffer size, so a terminating zero remains after the longest text.
  LoadStringA(nullptr, UINT(id), buffer, 1024);
  return Premiers_caracteres(buffer, 100);
}

// Fixed notation in the VCL convention: precision is the number of significant digits, decimales
// the number of digits after the separator.
std::string Fixe(double v, std::int32_t precision, std::int32_t decimales) {
  return FloatToStrF(v, ffFixed, precision, decimales);
}

// Puts a space before each block of three digits counted from the right: 1234567 becomes "1 234
// 567" and 999 stays "999".
std::string Groupe_par_trois(std::int64_t v) {
  // The digits are grouped without their sign, which is put back at the end; otherwise the minus
  // would count as a digit and -123456 would start with "- ".
  std::string c = std::to_string(v < 0 ? -v : v), t;
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (k > 0 && (c.size() - k) % 3 == 0) t += ' ';
    t += c[k];
  }
  return (v < 0 ? "-" : "") + t;
}

// Pascal rounding sends exact halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where
// std::round would give 3 and 4.
std::int64_t Arrondi_pair(double v) { return pas_round(static_cast<long double>(v)); }

// ---- textout ------------------------------------------------------------------------------

bool textout_perimetre(TPasse_perimetre& p, TForme* container, std::int32_t x, std::int32_t y,
                       const std::string& texte) {
  // k widens the limit above the panel for an unfolded plain group, whose rows can reach down into
  // view from far above. It stays 0 for a folded group, another shape or a null container.
  std::int32_t k = 0;
  if (auto* g = dynamic_cast<tforme_groupe*>(container); g != nullptr && typeid(*container) == typeid(tforme_groupe) &&
                                                         !g->plier)
    k = container->Compte_tout_les_groupes();
  // With h = 20, s = 0 and k = 0, a line at y = -39 is still drawn and one at -40 is refused; with
  // k = 5 the limit moves to -140. There is no such test at the bottom edge.
  if (y <= -(k + 2) * p.h - p.s) return false;
  TextOutA(p.dc, x, y, texte.c_str(), std::int32_t(texte.size()));
  // Lines that were really drawn are recorded in p.textes, in drawing order. The true result tells
  // callers that they may now recolour words in the line.
  p.textes.push_back(texte);
  return true;
}

// ---- the coordinate line ----------------------------------------------------------------

std::string Texte_des_coordonnees(const TRect& r, std::int32_t W, std::int32_t H) {
  // The two preferences set how sizes are labelled: varlen gives the long words Largeur and
  // Hauteur, otherwise zorid gives L and H. varlen is tested first and wins when both are on. With
  // neither, most units show the corners alone.
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  const std::string sep = std::string(" ") + ":" + " ";
  // Writes the four corners with one set of labels and leaves the unit to conv, which receives a
  // coordinate in twips and returns its text.
  auto coins = [&](auto conv) {
    return std::string("Coordonnées : ") + " " + "x=" + conv(r.left) + sep + "y=" + conv(r.top) + sep + "x'=" +
           conv(r.right) + sep + "y'=" + conv(r.bottom);
  };
  std::string t;
  switch (unite_affichage) {
    case TCorrd_Centimetre:
      // Corners get one decimal and sizes two: a left edge at 1440 twips prints "x=2.5", a width
      // of 1440 prints 2.54.
      t = coins([](double v) { return Fixe(v / 1440 * 2.54, 5, 1); });
      if (varlen)
        t += " Largeur=" + cm(W, 5, 2) + " Hauteur=" + cm(H, 5, 2);
      else if (zorid)
        t += " L=" + cm(W, 5, 2) + " H=" + cm(H, 5, 2);
      t += " Cm";
      break;
    case TCorrd_Metre: {
      auto m = [](double v) { return v / 1440 * 0.0254; };
      t = coins([&](double v) { return Fixe(m(v), 5, 2); });
      if (varlen)
        t += " Largeur=" + Fixe(m(W), 5, 3) + " Hauteur=" + Fixe(m(H), 5, 3);
      else if (zorid)
        t += " L=" + Fixe(m(W), 5, 2) + " H=" + Fixe(m(H), 5, 2);
      t += std::string(" ") + "Mètre";
      break;
    }
    case TCorrd_Pouce:
      t = coins([](double v) { return Fixe(v / 1440, 5, 2); });
      if (varlen)
        t += " Largeur=" + Fixe(W / 1440.0, 5, 2) + " Hauteur=" + Fixe(H / 1440.0, 5, 4);
      else if (zorid)
        t += " L=" + Fixe(W / 1440.0, 5, 2) + " H=" + Fixe(H / 1440.0, 5, 2);
      t += std::string(" ") + "Pouce";
      break;
    case TCorrd_pixel: {
      // Pixels depend on the zoom of the drawing window. Without one the text stays empty, and
      // Afficher_les_coordonner then adds no row.
      if (Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr) break;
      HDC dc = GetDC(Disque_window_services()->Poignee());
      map_mode(dc, client, Disque_window_services()->wmsg.origine, Disque_window_services()->wmsg.zoom_coef);
      // The third point is the document origin. Subtracting its device position makes the corners
      // relative to the document instead of the window, so scrolling does not change them.
      POINT pts[3] = {{r.left, r.top}, {r.right, r.bottom}, {0, 0}};
      LPtoDP(dc, pts, 3);
      ReleaseDC(Disque_window_services()->Poignee(), dc);
      const std::int32_t X = pts[0].x - pts[2].x, Y = pts[0].y - pts[2].y, X2 = pts[1].x - pts[2].x,
                         Y2 = pts[1].y - pts[2].y;
      t = std::string("Coordonnées : ") + " " + "x=" + std::to_string(X) + sep + "y=" + std::to_string(Y) + sep +
          "x'=" + std::to_string(X2) + sep + "y'=" + std::to_string(Y2);
      // Sizes are the differences of the converted corners, not a conversion of W and H, so they
      // agree with the corner values printed beside them.
      if (varlen)
        t += std::string(" ") + "Largeur=" + std::to_string(std::abs(X2 - X)) + " Hauteur=" +
             std::to_string(std::abs(Y2 - Y));
      else if (zorid)
        t += std::string(" ") + "L=" + std::to_string(std::abs(X2 - X)) + " H=" + std::to_string(std::abs(Y2 - Y));
      t += std::string(" ") + "Pixel";
      break;
    }
    case TCorrd_Twips:
      t = coins([](double v) { return std::to_string(std::int32_t(v)); });
      if (varlen)
        t += " Largeur=" + std::to_string(W) + " Hauteur=" + std::to_string(H);
      else if (zorid)
        t += " L=" + std::to_string(W) + " H=" + std::to_string(H);
      t += std::string(" ") + "Twips";
      break;
    case TCorrd_Pourcent: {
      const double PW = Rec_Taille_doc_partage.taille_ecran.x, PH = Rec_Taille_doc_partage.taille_ecran.y;
      // A page without width or height would mean a division by zero; the text stays empty
      // instead.
      if (PW == 0 || PH == 0) break;
      // Percent shows sizes only, taken from r and not from W and H. They are rounded to whole
      // numbers first: a shape 3000 wide on a 12000 page is 25, printed "25.00" with long labels
      // and "25" otherwise.
      const std::int64_t pw = std::abs(Arrondi_pair((r.right - r.left) * 100 / PW));
      const std::int64_t ph = std::abs(Arrondi_pair((r.bottom - r.top) * 100 / PH));
      if (varlen)
        t = std::string("Coordonnées : ") + " " + "Largeur=" + Fixe(double(pw), 4, 2) + " " + "Hauteur=" +
            Fixe(double(ph), 4, 2);
      else if (zorid)
        t = std::string("Coordonnées : ") + " " + "L=" + std::to_string(pw) + " " + "H=" + std::to_string(ph);
      else
        t = std::string("Coordonnées : ") + " " + "Largeur=" + std::to_string(pw) + " " + "Hauteur=" +
            std::to_string(ph);
      t += " %";
      break;
    }
    default: break;
  }
  return t;
}

// r is the row on which the line goes, normally the one after the element's own. p.row_y must
// still hold the top of the element, since the clickable area is measured from it.
void Afficher_les_coordonner(TPasse_perimetre& p, TForme* f, TForme* container, std::int32_t r, const TRect& rect) {
  // Counted even if nothing is drawn; insere_forme resets it to 0 at the start of the element's
  // row.
  f->and_coodinate_afficher += 1;
  // More than twelve rows above the panel nothing is done, and the row counters do not move
  // either.
  if (p.h * r - p.s + 12 * p.h < 0) return;
  const std::string t = Texte_des_coordonnees(rect, f->la_largeur(), f->la_hauteur());
  std::int32_t y = p.h * r - p.s;
  if (!t.empty()) {
    // Both counters advance once there is text, even if textout_perimetre then refuses to draw it,
    // so the layout below does not depend on that. extra_rows pushes later rows down;
    // unnumbered_rows keeps the line out of the N° numbering.
    p.unnumbered_rows += 1;
    p.extra_rows += 1;
    y = p.h * r - p.s - 2;
    SetTextColor(p.dc, p.selected ? (p.sombre ? (p.image != nullptr ? kArgent : kCyan) : kNoir)
                                  : (p.sombre ? kBlanc : kBleu));
    const std::int32_t x = p.x + 10;
    if (textout_perimetre(p, container, x, y, t)) {
      mots(p, x, y, t, "Cm", kVert);
      mots(p, x, y, t, "mm", kVert);
      for (const char* w : {"%", "=", ".", ",", "'", "Pixel"}) mots(p, x, y, t, w, p.sombre ? kRose : kNoir);
      chiffres(p, x, y, t, p.sombre ? kBlanc : p.selected ? kBleu : kNoir);
    }
  }
  // The clickable rectangle is stretched to cover the element's line and its coordinate line
  // together, so a click on either picks the same element.
  p.bottom = std::max(p.bottom, y + p.h);
  f->rect_designation = TRect{0, p.row_y, p.client.right, p.bottom};
}

// ---- insere_forme ---------------------------------------------------------------------------

std::int32_t insere_forme(TPasse_perimetre& p, TForme* f, TForme* container) {
  // The group loop passes null for a member that is not a TForme; a result of 0 then leaves its
  // maximum harmless.
  if (f == nullptr) return 0;
  HDC dc = p.dc;
  // Cleared for each element, because Afficher_les_coordonner picks its text colour from it and
  // must not see the image of a previous row.
  p.image = nullptr;
  f->and_coodinate_afficher = 0;
  // An element's row is its index plus the extra lines that coordinates and group members have
  // used so far. With i = 3 and one coordinate line above, it lands on row 4.
  const std::int32_t row = p.i + p.extra_rows;
  p.row_y = p.h * row - p.s + 2;
  // Kept apart because the recursion into group members overwrites p.row_y; this is also the value
  // returned to the caller.
  const std::int32_t premier_y = p.row_y;
  const bool conteneur_groupe = est(container, typeid(tforme_groupe));
  // The outermost group keeps the rectangle of the previous pass, which the highlight below needs
  // to know how far the members reach. Other shapes start again with a single row.
  if (!(f == container && est(f, typeid(tforme_groupe)))) f->rect_designation = TRect{0, p.row_y, p.client.right, p.row_y + p.h};
  // Rows outside the panel stop here, before any drawing or counting of coordinate lines.
  if (p.row_y > p.client.bottom || p.row_y < -p.h) {
    // Above the panel, a group's members may still reach into it.
    if (!(p.row_y < -p.h && est(f, typeid(tforme_groupe)) && !static_cast<tforme_groupe*>(f)->plier)) return p.row_y;
  }
  // A purely vertical test with both ends included, so the cursor on the shared edge of two rows
  // counts for both.
  p.hovered = p.row_y <= p.curseur.y && p.curseur.y <= p.row_y + p.h;
  p.selected = local_is_selected(p);
  const std::type_info& genre = typeid(*f);
  // False for an unfolded group that was let through while above the panel: its highlight, eye and
  // disc are skipped, but its members are still laid out.
  const bool visible_ici = p.row_y <= p.client.bottom && p.row_y >= -p.h;
  // The highlight is painted before the eye and the text, as it would otherwise cover them.
  if (visible_ici && p.selected) {
    COLORREF c;
    auto* g = dynamic_cast<tforme_groupe*>(container);
    const bool plie = g != nullptr && g->plier;
    // An unfolded outermost group gets one block over itself and its members, sized from the
    // previous pass. If no valid height is known yet, the plain group colour below is used for one
    // row.
    if (conteneur_groupe && f == container && !plie && container->rect_designation.bottom > container->rect_designation.top) {
      if (curseur_dans(p, container->rect_designation))
        c = p.sombre ? (trec_pref.bool_Options_a_zorid_cochers_par_default != 0 ? couleur_gris_fonce : couleur_bleu)
                     : couleur_orange;
      else
        c = p.sombre ? couleur_gris_fonce : couleur_jaune;
      remplir(dc,
              RECT{container->rect_designation.left, container->rect_designation.top, p.client.right + 1,
                   container->rect_designation.bottom},
              c);
    } else if (conteneur_groupe && f != container) {
      c = curseur_dans(p, f->rect_designation) ? couleur_gris_clair : p.sombre ? couleur_bleu : couleur_vert_clair;
    } else if (conteneur_groupe) {
      c = couleur_cyan_window;
    } else {
      c = curseur_dans(p, f->rect_designation) ? (p.sombre ? RGB(96, 96, 96) : couleur_cyan_clair)
                                               : (p.sombre ? RGB(72, 72, 72) : kCyan);
    }
    if (genre == typeid(Tforme_TBitMap)) {
      auto* b = static_cast<Tforme_TBitMap*>(f);
      // An image takes several lines, so its band covers three rows, or four rows and 19 pixels
      // when propriete_exif is set.
      remplir(dc, RECT{-1, p.row_y, p.client.right, p.h * (row + (b->propriete_exif ? 4 : 3)) - p.s + (b->propriete_exif ? 19 : 0)}, c);
    } else {
      // The last 26 pixels stay unpainted, leaving room at the right edge for the selection disc
      // drawn at the end.
      remplir(dc, RECT{-1, p.row_y, p.client.right - 26, p.h * (row + 1) - p.s + 3}, c);
    }
  }
  if (visible_ici) {
    HBITMAP oeil = f->visible ? p.panneau->abitmapyes : p.panneau->abitmapyes_invible;
    // The bitmap belongs to the panel: it is only borrowed by a memory DC, taken out again before
    // DeleteDC, and not deleted here.
    if (oeil != nullptr) {
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(mem, oeil);
      BitBlt(dc, 0, p.row_y, 28, 14, mem, 0, 0, SRCCOPY);
      SelectObject(mem, a);
      DeleteDC(mem);
    }
    const RECT ligne{0, p.row_y, p.client.right, p.row_y + p.h};
    if (p.ctrl && PtInRect(&ligne, p.curseur) != 0) eclair(p, f);
  }
  SetTextColor(dc, p.sombre ? kBlanc : kNoir);
  // The buffer row writes this character between its two counts and then searches for the same
  // string to colour it, so both uses must share this variable.
  const std::string sep = p.sombre ? (p.selected ? "X" : "*") : "x";
  // Coordinate lines take a row but no number. For a group at index 2 with nothing extra above,
  // its coordinate line raises both counters, the first member lands on row 4 and is numbered 4 -
  // 1 = 3.
  const std::int32_t n = row - p.unnumbered_rows;
  const std::string N = "N°" + std::to_string(n);
  // Copies, because drawing members or coordinates may change the fields of p while this row still
  // needs its own position.
  const std::int32_t x = p.x, y = p.row_y;
  auto coords = [&](std::int32_t r) { Afficher_les_coordonner(p, f, container, r, f->rect); };
  // The branches compare exact types, so a class derived from one of them is not caught by its
  // parent's branch; the tformedk test is the exception.
  if (genre == typeid(tforme_bicubic)) {
    const std::string t = N + "\t" + " Patch Bicubique de Bézier";
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "Patch", kRouge);
      coords(row + 1);
    }
  } else if (genre == typeid(tforme_Interpolation)) {
    auto* it = static_cast<tforme_Interpolation*>(f);
    const std::string t = N + "\t" + " Interpolation de " + std::to_string(nombre_de_membres(f)) + " élément(s)" + " " +
                          "éléments" + " " + "de" + " " + std::to_string(it->transy_une) + " % à " +
                          std::to_string(it->transy_deux) + " %";
    // On a dark panel a selected interpolation paints a second band over the general highlight, so
    // this has to happen before its text goes out.
    if (p.selected) {
      if (p.sombre) {
        remplir(dc, RECT{0, p.h * row - p.s, p.client.right - 26, p.h * (row + 1) - p.s - 1}, RGB(240, 160, 160));
        SetTextColor(dc, kBlanc);
      } else {
        SetTextColor(dc, kMarine);
      }
    }
    if (textout_perimetre(p, container, x, y, t)) {
      mots(p, x, y, t, "I", kRose);
      mots(p, x, y, t, "%", kRose);
      chiffres(p, x, y, t, p.sombre ? kBlanc : kNoir);
    }
    coords(row + 1);
  } else if (auto* dk = dynamic_cast<tformedk*>(f)) {
    std::string nom = Libelle_du_kid(dk->get_kid_name());
    const std::string t = N + " Digital " + nom + " Rayon=" + cm(dk->r, 4, 2) + " Rayon²=" + cm(dk->r2, 4, 2) + " Cm" +
                          (genre == typeid(tformedk_demisphere) ? " Phong" : "");
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "²", kOrange);
      mot(p, x, y, t, "Cm", kVert);
      mot(p, x, y, t, "Digital", p.selected ? kBleu : kRouge);
      mots(p, x, y, t, "Rayon", p.selected ? kBleu : kRouge);
      mots(p, x, y, t, "i", p.selected ? kBleu : kRose);
    }
    coords(row + 1);
  } else if (genre == typeid(tforme_axe_repere)) {
    const std::string t = N + " Axe";
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "Axe", kRouge);
      mots(p, x, y, t, sep, kRose);
    }
  } else if (genre == typeid(tforme_ligne)) {
    if (p.sombre) SetTextColor(dc, p.selected ? kVert : kJaune);
    const std::string t = N + " " + "True Type" + " " + static_cast<tforme_ligne*>(f)->ligne;
    if (textout_perimetre(p, container, x, y, t)) coords(row + 1);
  } else if (genre == typeid(TForme_bloc_de_true_type)) {
    auto* b = static_cast<TForme_bloc_de_true_type*>(f);
    // A block without a collection shows no text and no coordinates, though its row and eye
    // remain.
    if (b->une_collection) {
      std::string t = N + " " + "Bloc de texte" + " ";
      static const char* const kAlign[] = {"Aligné à gauche", "Aligné au centre", "Aligné à droite"};
      // The index is checked against the three labels; 3 or more adds no alignment text.
      if (b->alignement < 3) t += std::string(" ") + kAlign[b->alignement];
      // The preview stops after 20 nodes. Attribute changes count among them and show as "Attr",
      // while characters are turned from code page 1252 into UTF-8 before they join the line.
      for (std::int32_t k = 0; k < std::min(20, b->une_collection->count()); ++k) {
        node* e = b->une_collection->at(k);
        if (dynamic_cast<TUn_attrib*>(e) != nullptr)
          t += std::string(" ") + "Attr ";
        else if (auto* c = dynamic_cast<Tun_carac*>(e))
          t += platform::cp1252_to_utf8(std::string(1, char(c->car)));
      }
      SetTextColor(dc, p.sombre ? (p.selected && p.hovered ? kOrange : p.selected ? kJaune : kCyan)
                                : (p.selected && p.hovered ? kBleu : p.selected ? kBlanc : kBleu));
      if (textout_perimetre(p, container, x, y, t)) {
        mot(p, x, y, t, "Attr", kRose);
        mot(p, x, y, t, "Bloc de texte", kRouge);
        if (p.sombre) {
          mot(p, x, y, t, "Aligné à gauche", kVert);
          mot(p, x, y, t, "Aligné à droite", p.selected ? kRouge : kJaune);
          mot(p, x, y, t, "Aligné au centre", p.selected ? kMarine : kCyan);
        }
      }
      // The coordinates go two rows down because the letter-spacing line, drawn next at y + 22,
      // takes the row between.
      coords(row + 2);
      const std::string t2 = "Interlettrage = " + std::to_string(b->justification);
      if (textout_perimetre(p, container, x + 10, y + 22, t2)) mot(p, x + 10, y + 22, t2, "=", kRose);
      // Accounts for the letter-spacing line. Together with a coordinate line, the block uses two
      // extra rows, so the next element starts three rows below this one.
      p.unnumbered_rows += 1;
      p.extra_rows += 1;
    }
  } else if (genre == typeid(tforme_little_texte)) {
    auto* l = static_cast<tforme_little_texte*>(f);
    SetTextColor(dc, p.sombre && !p.selected ? kBlanc : kBleu);
    const std::string t = N + " Little " + "\"" + l->ligne + "\"" + " Corps=" + std::to_string(l->size) + " Pt";
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "Little", kRouge);
      mot(p, x, y, t, "Corps", kRouge);
      mots(p, x, y, t, "\"", kMarron);
      mot(p, x, y, t, " Pt", p.sombre && p.selected ? kMarine : kVert);
    }
    coords(row + 1);
  } else if (genre == typeid(tforme_text)) {
    auto* tx = static_cast<tforme_text*>(f);
    // Cut to its first 31 characters when it has 32 or more.
    const std::string texte = Premiers_caracteres(tx->af.raf.texte, 31);
    SetTextColor(dc, p.sombre ? kBlanc : kNoir);
    const std::string t = N + " Libelé " + "\"" + tx->af.nom + "\"" + " " + "Corps" + "=" +
                          std::to_string(tx->af.raf.taille) + " Pt" + " " + "\"" + texte + "\"";
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "Libelé", kRouge);
      mots(p, x, y, t, "é", kRose);
      mot(p, x, y, t, "Corps", p.sombre && p.selected ? kCyan : kVert);
      mot(p, x, y, t, "Pt", p.sombre && p.selected ? kCyan : kVert);
      mots(p, x, y, t, "\"", kSaumon);
    }
    coords(row + 1);
  } else if (genre == typeid(tforme_buffer)) {
    auto* b = static_cast<tforme_buffer*>(f);
    static const char* const kTrames[] = {" Trame carré",       " Trame circulaire",
                                          " Trame en forme de losange", " Trame étoilée",
                                          " Trame variante",    " Trame fondante",
                                          " Trame reliée horizontalement", " Trame reliée",
                                          " Effet Dovur",       " Trame rectangulaire"};
    // Values outside the ten names in kTrames add no screen description instead of reading past
    // the table.
    const std::int32_t k = std::int32_t(b->Kind_of_trame);
    if (p.sombre) SetTextColor(dc, p.selected ? kBleu : kCyan);
    const std::string t = N + " Buffer de (" + std::to_string(b->nombrex) + sep + std::to_string(b->nombrey) +
                          ") éléments" + (k >= 0 && k < 10 ? kTrames[k] : "");
    if (textout_perimetre(p, container, x, y, t)) {
      if (p.sombre) {
        mot(p, x, y, t, "Dovur", kSaumon);
        mot(p, x, y, t, "Buffer", p.selected ? kVertFonce : kJaune);
      } else {
        mot(p, x, y, t, "Dovur", kMarine);
        mot(p, x, y, t, "Buffer", kRouge);
      }
      mot(p, x, y, t, sep, kRouge);
      chiffres(p, x, y, t, p.sombre && !p.selected ? kBlanc : kMarine);
    }
  } else if (genre == typeid(tforme_pavage)) {
    auto* pv = static_cast<tforme_pavage*>(f);
    if (p.sombre) SetTextColor(dc, kSaumon);
    std::string t = N + " Pavage de " + std::to_string(nombre_de_membres(f)) + " éléments " + "soit" + " ";
    const std::int32_t lw = pv->rect_initial.right - pv->rect_initial.left;
    const std::int32_t lh = pv->rect_initial.bottom - pv->rect_initial.top;
    // The number of tiles is the overall size divided by that of the initial rectangle: 4320 over
    // 1440 gives 3. A zero width or height skips its division.
    if (lw != 0) {
      t += std::to_string(f->la_largeur() / lw) + " x ";
      if (lh != 0) t += std::to_string(f->la_hauteur() / lh);
    }
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, "Pavage", p.sombre ? kJaune : kRouge);
      mot(p, x, y, t, sep, kRouge);
      if (p.sombre) chiffres(p, x, y, t, kBlanc);
      coords(row + 1);
    }
  } else if (genre == typeid(Tforme_indice) || genre == typeid(tforme_symetrie_horizontale) ||
             genre == typeid(tforme_symetrie_verticale)) {
    SetTextColor(dc, p.sombre ? (p.selected ? kMarine : kSaumon) : kBleu);
    if (genre == typeid(Tforme_indice)) {
      const std::string t = N + " Indice N° " + std::to_string(static_cast<Tforme_indice*>(f)->indice);
      if (textout_perimetre(p, container, x, y, t)) {
        chiffres(p, x, y, t, kRouge);
        mot(p, x, y, t, "°", kOrange);
      }
    } else {
      const std::string t = N + (genre == typeid(tforme_symetrie_horizontale) ? " Symétrie Verticale " : " Symétrie Horizontale ") +
                            std::to_string(nombre_de_membres(f)) + " élément(s)";
      if (textout_perimetre(p, container, x, y, t)) {
        mot(p, x, y, t, "Symétrie", p.sombre ? (p.selected ? kRouge : kCyan) : kVert);
        mot(p, x, y, t, "Verticale", kRouge);
        mot(p, x, y, t, "Horizontale", kRouge);
      }
      coords(row + 1);
    }
  } else if (genre == typeid(Tforme_TBitMap)) {
    // Preset so that the maximum taken at the end still gives this row if the image code leaves
    // p.result alone.
    p.result = premier_y;
    Lignes_de_l_image(p, static_cast<Tforme_TBitMap*>(f), container);
  } else if (genre == typeid(tforme_groupe)) {
    auto* g = static_cast<tforme_groupe*>(f);
    // Done after the highlight, which needed the old rectangle. The bottom starts at -2 so that
    // the coordinate line and the members can stretch it to this pass's true extent.
    if (!g->plier && f == container) g->rect_designation = TRect{0, p.row_y, p.client.right, -2};
    SetTextColor(dc, p.sombre ? (p.selected ? (p.hovered ? kJaune : kBlanc) : kCyan) : kMarine);
    const double A = g->calcul_surface();
    std::string t = N + " Surface du groupe = ";
    if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
      t += Fixe(A / 1440 / 1440 * 2.54 * 2.54, 4, 2) + "\t" + " Cm²";
    else
      t += Groupe_par_trois(Arrondi_pair(A / 1440 / 1440 * 25.4 * 25.4)) + " mm²";
    const std::int32_t m = g->groupe->count();
    t += std::string(m == 1 ? " Nb élément=" : " Nb éléments=") + Groupe_par_trois(m);
    // The full count is added after a slash when it is not simply the direct members plus one.
    // With m = 3, a count of 4 adds nothing and a count of 7 gives "3/7".
    if (f == container && g->Compte_tout_les_groupes() != m + 1) t += "/" + std::to_string(g->Compte_tout_les_groupes());
    if (textout_perimetre(p, container, x, y, t)) {
      mot(p, x, y, t, " mm²", p.sombre && p.selected ? kOrange : kVert);
      mot(p, x, y, t, " Cm²", p.sombre && p.selected ? kOrange : kVert);
      mot(p, x, y, t, "+", kRouge);
      mot(p, x, y, t, "Nb", p.sombre ? (p.selected ? RGB(187, 187, 255) : kBlanc) : kBleu);
      if (p.sombre && !p.selected) {
        chiffres(p, x, y, t, kBlanc);
        mot(p, x, y, t, "/", kRouge);
      } else if (p.sombre) {
        mot(p, x, y, t, "/", kVert);
      } else {
        mot(p, x, y, t, "/", kRouge);
        chiffres(p, x, y, t, kNoir);
      }
    }
    coords(row + 1);
    // An unfolded group draws its members through this same method, 18 pixels further right per
    // level. container must not be null here, because its rectangle is extended in the loop.
    if (!g->plier) {
      p.x += 18;
      for (std::int32_t k = 0; k < g->groupe->count(); ++k) {
        // p.i stays on the outer element during the recursion, so this increment is what moves
        // each member to its own row. unnumbered_rows is left alone, so members do receive
        // numbers.
        p.extra_rows += 1;
        auto* membre = dynamic_cast<TForme*>(g->groupe->at(k));
        // container is handed on unchanged, so members of nested groups also stretch the rectangle
        // of the outermost one.
        const std::int32_t ry = insere_forme(p, membre, container);
        container->rect_designation.bottom = std::max(container->rect_designation.bottom, ry + p.h);
      }
      p.x -= 18;
      // The members left their own position in p.row_y; it is set back to this group's row for the
      // code that follows.
      p.row_y = premier_y;
    }
  } else if (genre == typeid(Tforme_dessin)) {
    ligne_du_dessin(p, static_cast<Tforme_dessin*>(f), container, row, n);
  }
  // The selection disc.
  if (visible_ici && p.selected && genre != typeid(Tforme_TBitMap) && genre != typeid(tforme_groupe) &&
      p.client.right > 370) {
    const COLORREF stylo = blanc_si_noir(p, f->couleur_pinceau), fond = blanc_si_noir(p, f->brush1.lbColor);
    const std::int32_t cy = p.h * row - p.s;
    if (f->degrader.degrader != degra_nul) {
      HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
      // Seven filled circles around one centre, from radius 8 down to 2. The largest goes first so
      // that the smaller ones stay visible on top, and the null pen keeps outlines from breaking
      // the shading.
      for (std::int32_t r = 8; r >= 2; --r) {
        HBRUSH b = CreateSolidBrush(IN_Between_longint_RGB(fond, kBlanc, r, 8));
        HGDIOBJ ab = SelectObject(dc, b);
        Ellipse(dc, p.client.right - 9 - r, cy + 11 - r, p.client.right - 9 + r, cy + 11 + r);
        SelectObject(dc, ab);
        DeleteObject(b);
      }
      SelectObject(dc, ap);
    } else {
      HPEN pen = CreatePen(PS_SOLID, 2, stylo);
      HBRUSH b = CreateSolidBrush(fond);
      HGDIOBJ ap = SelectObject(dc, pen), ab = SelectObject(dc, b);
      Ellipse(dc, p.client.right - 16, cy + 4, p.client.right - 2, cy + 20);
      SelectObject(dc, ap);
      SelectObject(dc, ab);
      DeleteObject(pen);
      DeleteObject(b);
    }
  }
  // An image may end lower than its first row, so the larger of the two positions is returned. A
  // group that recurses here adds p.h to this value to find its lower edge.
  return genre == typeid(Tforme_TBitMap) ? std::max(premier_y, p.result) : premier_y;
}
