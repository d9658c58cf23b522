// The line bar of a pop-up bar (style plutot_ligne): its cells laid from
// left to right while they fit, hover and drags (stroke thickness,
// dimension size and angle), clicks, the width menu, the stroke size
// arrows (timer 100), the stroke colour, the selection reload, and the
// dot-size window.

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/wutil.h"           // Real_to_pchar_format
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/color_chooser.h"    // creer_fenetre_surgisante_couleur
#include "framework/help_pages.h"       // Aide_context
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/de_doted.h"             // rozo_ligne_with_dash_style
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"        // ppr.Rec_Motif_plume
#include "panels/barre_listes.h"
#include "panels/barre_popup.h"
#include "panels/wpanelattr.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/menus.h"
#include "view/services_de_la_fenetre.h"
#include "view/figures_inserees.h"      // dialogues_des_generateurs
#include "view/panneaux_state.h"        // wpanel_layer, wpanel_attr
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kAideDuRuban = 1175;
constexpr std::int32_t kEpaisseurDeLigne = 1500;     // "Épaisseur de ligne"
constexpr std::int32_t kLesAttributsDeDessin = 1307;  // "Les attributs de dessin"
// All four edges are equal, so `dedans` fails for any point and tests such as right > left or
// right > 0 read the cell as not laid out.
const TRect kVide{-1, -1, -1, -1};

// A drag in the line bar (thickness, dimension size or angle) changed the
// selection since its press: its release records the one undo step. One
// bar holds the mouse at a time.
bool glissement_modifie = false;

// The right and bottom edges are excluded: for the cell {78, 5, 94, 18} x runs from 78 to 93 and y
// from 5 to 17. Two cells sharing an edge can never both be hit.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Measures with the font selected in `dc` at that moment, so the font the text will be drawn with
// has to be selected first.
SIZE taille(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s;
}

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

// Filled softly, then outlined with the black pen and no brush.
void doux(HDC dc, const TRect& r, COLORREF c) {
  // The fill must come before the outline: the null brush makes `Rectangle` draw its border only,
  // leaving the soft fill inside it visible.
  Soft_rectangle(dc, r.left, r.top, r.right, r.bottom, c);
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
}

// Fills and outlines in one call, covering whatever the cell showed. The hover code relies on this
// to replace the width text without a full repaint.
void blanc(HDC dc, const TRect& r) {
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
}

// Tenths of a millimetre as millimetres with one decimal and the
// locale's separator, then " mm".
std::string en_mm(double dixiemes) {
  // The value is divided by 10 before formatting: 25 tenths go in as 2.5.
  char b[64] = {0};
  Real_to_pchar_format(dixiemes / 10.0, b, 2, 1);
  return std::string(b) + " mm";
}

void triangle(Gdiplus::Graphics& g, COLORREF c, float x1, float y1, float x2, float y2, float x3, float y3) {
  // A COLORREF keeps red in its low byte, unlike a GDI+ colour, so the channels are taken out one
  // by one; 255 makes the fill opaque.
  Gdiplus::SolidBrush b(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
  Gdiplus::PointF p[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  g.FillPolygon(&b, p, 3);
}

void dessiner_le_motif(HDC dc, const TRect& r, const TRec_tansfert_Motif_plume& motif) {
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The middle is an integer division before it becomes a double: top 3 and bottom 20 give 11.
  // With left 650 and right 800 the sample runs from x 658 to 792.
  const double m = (r.top + r.bottom) / 2;
  // Both start from zero on each call, so one sample carries nothing over into the next.
  double reste = 0.0;
  std::int32_t n = 0;
  rozo_ligne_with_dash_style(&g, r.left + 8, m, r.right - 8, m, 3.0, 1.0, motif, reste, n);
}

// Runs `f` on each selected form of the layer; a null layer or a null entry is skipped, so callers
// need no test of their own. The count is read again on every turn, so a callback that changes the
// selection also changes the walk.
template <typename F>
void pour_chaque_selection(TCalque* c, F&& f) {
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* forme = c->formindex(k)) f(forme);
}

void panneau_attributs(TForme* f) {
  // The cast gives null when the panel does not exist or is of another type, and the update is
  // then skipped.
  if (auto* p = dynamic_cast<twpanelattr*>(wpanel_attr)) p->Update_ses_controles_avec_la_selection(f);
}

}  // namespace

// Returns a reference into `With_Motif_plume`, so `Pas_de_la_taille_des_plumes` changes the stored
// size in place. The mask keeps the position within 0 to 3, and `default` is therefore position 3.
std::int32_t& TUS_Popup::Taille_de_la_plume_courante() {
  switch (plume_position & 3) {
    case 0: return With_Motif_plume.Size_1;
    case 1: return With_Motif_plume.Size_2;
    case 2: return With_Motif_plume.Size_3;
    default: return With_Motif_plume.Size_4;
  }
}

// ---- painting ---------------------------------------------------------------------------

void TUS_Popup::Rozo_the_dxf_layer_tool_bar(HDC dc, std::int32_t W, std::int32_t) {
  // Lays out and paints in one pass: each cell that fits gets its rectangle here, and the mouse
  // methods test those same rectangles. Moving a cell therefore moves its click area too. Both
  // early exits come before the reset and leave the rectangles as they were.
  if (Disque_window_services() == nullptr) return;
  tcol_plan* d = Disque_window_dessin();
  if (d == nullptr) return;
  // The cells below are laid only when the bar is wide enough, so they are emptied first.
  // Otherwise a cell dropped after the bar shrank would still answer clicks at its old place.
  for (TRect* r : {&arect_plus_d_options, &arect_list_calque, &arect_only_one, &arect_color_variant_dxf,
                   &arect_Stroke_width, &arect_Stroke_filet, &arect_doted_by, &arect_plus_ligne, &arect_more_or_less,
                   &arect_swith_the_position, &arect_color_the_position, &arect_element_suivant,
                   &arect_element_precedent})
    *r = kVide;
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t n = d->list_calque != nullptr ? d->list_calque->Count() : 0;
  // 1. the layer count
  // The count's font, then the name's for the cells after it: both go
  // when the bar is painted, whichever cell it stops at.
  HFONT police_du_compte = Get_MakeDefaultCalibri(18, false);
  HFONT police = nullptr;
  HGDIOBJ ancienne = SelectObject(dc, police_du_compte);
  // Needed on every exit from here on. The previous font goes back into `dc` before the deletions,
  // because a GDI font must not be deleted while it is selected.
  auto rendre = [&] {
    SelectObject(dc, ancienne);
    DeleteObject(police_du_compte);
    if (police != nullptr) DeleteObject(police);
  };
  SetTextColor(dc, RGB(0, 0, 255));
  // The plural starts at two: "0 Calque", "1 Calque", "2 Calques".
  const std::string titre = std::to_string(n) + " Calque" + (n > 1 ? "s" : "");
  ecrire(dc, 3, 4, titre);
  // 2. only the active layer
  if (taille(dc, titre).cx + 38 < W) {
    // The cell has a fixed place, while the test above depends on the measured title: a title 60
    // pixels wide needs a bar wider than 98.
    arect_only_one = TRect{78, 5, 94, 18};
    doux(dc, arect_only_one,
         n == 1 ? RGB(0, 255, 0) : (d->visible_actif ? RGB(0, 0, 255) : RGB(255, 0, 0)));
  }
  // 3. the layer list
  if (W <= 312) {
    rendre();
    return;
  }
  // The bar must exceed the cell's right edge by more than 32 pixels: 280 + 32 gives the limit
  // 312. The same margin yields the limits 572, 672, 832, 897, 922 and 962 further down; "plus"
  // uses 2 pixels instead, 840 + 2.
  arect_list_calque = TRect{100, 3, 280, 20};
  doux(dc, arect_list_calque, RGB(0, 255, 255));
  TCalque* c = d->calque_actif();
  if (c == nullptr) {
    rendre();
    return;
  }
  // 4. the active layer's name, like "Plus Options" and the width in twips
  // after it, in the blue of the layer count
  police = Get_MakeDefaultFont(16);
  // This takes the count's font out of `dc`; from here on the measured widths are those of the new
  // font.
  SelectObject(dc, police);
  ecrire(dc, arect_list_calque.left + 3, 3, c->nom);
  // Null when nothing is selected. The cells that show a property of the selection test it and
  // then stay white or without text.
  TForme* dernier = c->count_sel() > 0 ? c->last_selection() : nullptr;
  // 5. "Plus Options" and 6. the pen colour
  const std::int32_t w_options = taille(dc, "Plus Options").cx;
  // With a label 80 pixels wide the cell ends at 390 and needs a bar wider than 422. The colour
  // cell then spans 400 to 450 and needs more than 482, ending just before the fixed cells that
  // start at 460.
  if (w_options + 342 < W) {
    arect_plus_d_options = TRect{286, 3, w_options + 310, 20};
    doux(dc, arect_plus_d_options, RGB(251, 156, 9));
    ecrire(dc, arect_plus_d_options.left + 8, 3, "Plus Options");
    const std::int32_t R = arect_plus_d_options.right;
    if (R + 92 < W) {
      arect_color_variant_dxf = TRect{R + 10, 3, R + 60, 20};
      doux(dc, arect_color_variant_dxf, dernier != nullptr ? COLORREF(dernier->couleur_pinceau) : RGB(255, 255, 255));
    }
  }
  // 7. stroke width in twips
  if (W > 572) {
    // The thickness is written in its stored unit here, while the next cell converts the same
    // field to millimetres.
    arect_Stroke_width = TRect{460, 3, 540, 20};
    doux(dc, arect_Stroke_width, RGB(249, 117, 96));
    if (dernier != nullptr) {
      const std::string t = std::to_string(dernier->epaisseur) + " Twips";
      ecrire(dc, (arect_Stroke_width.left + arect_Stroke_width.right - taille(dc, t).cx) / 2, 3, t);
    }
  }
  // 8. stroke thickness
  if (W > 672) {
    // The cell doubles as a ruler: hover and drag read one pixel from its left edge as a tenth of
    // a millimetre. Its 85 pixels give 0 to 8.4 mm, so changing its width changes the range that
    // can be reached.
    arect_Stroke_filet = TRect{555, 3, 640, 20};
    doux(dc, arect_Stroke_filet, RGB(0, 0, 255));
    {
      // The inner block ends the GDI+ object before plain GDI writes text on the same device
      // context.
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      const TRect& r = arect_Stroke_filet;
      triangle(g, RGB(0, 0, 0), float(r.left), float(r.bottom), float(r.right), float(r.top), float(r.right),
               float(r.bottom));
    }
    // A single thickness is shown only when exactly one form is selected, since several forms may
    // have different ones.
    if (c->count_sel() == 1 && dernier != nullptr) {
      HFONT petite = Get_MakeDefaultFont(10);
      HGDIOBJ a = SelectObject(dc, petite);
      SetTextColor(dc, RGB(255, 255, 0));
      const std::string t = en_mm(log_pouce_to_10mm(dernier->epaisseur));
      const SIZE s = taille(dc, t);
      ecrire(dc, arect_Stroke_filet.right - s.cx, arect_Stroke_filet.bottom - s.cy, t);
      SelectObject(dc, a);
      DeleteObject(petite);
      // The yellow must not carry over: the text colour stays set in `dc` for the cells drawn
      // afterwards.
      SetTextColor(dc, RGB(0, 0, 0));
    }
  }
  // 9. the motif sample
  if (W > 832) {
    arect_doted_by = TRect{650, 3, 800, 20};
    blanc(dc, arect_doted_by);
    if (c->count() == 1) {
      if (dernier != nullptr) {
        if (dernier->rec_motif_plume.activer) {
          // `set_style_lignes` comes first because the form's motif is then read from
          // `ppr.Rec_Motif_plume`.
          dernier->set_style_lignes();
          // The whole-structure assignment below also overwrites the `list_plume` pointer, so the
          // bar's own pointer is saved before it and put back after it.
          TStringList* liste = With_Motif_plume.list_plume;
          With_Motif_plume = ppr.Rec_Motif_plume;
          With_Motif_plume.list_plume = liste;
          dessiner_le_motif(dc, arect_doted_by, With_Motif_plume);
        } else {
          // A form whose motif is not active gets a plain black line, with the same 8-pixel
          // margins as the motif sample.
          const std::int32_t m = (arect_doted_by.top + arect_doted_by.bottom) / 2;
          HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
          MoveToEx(dc, arect_doted_by.left + 8, m, nullptr);
          LineTo(dc, arect_doted_by.right - 8, m);
          SelectObject(dc, ap);
        }
      }
    } else {
      dessiner_le_motif(dc, arect_doted_by, With_Motif_plume);
    }
  }
  // 10. "plus"
  if (W > 842) {
    SetTextColor(dc, RGB(0, 0, 128));
    arect_plus_ligne = TRect{806, 3, 840, 20};
    blanc(dc, arect_plus_ligne);
    ecrire(dc, arect_plus_ligne.left + 2, arect_plus_ligne.top, "plus");
  }
  // 11. the size arrows
  if (W > 897) {
    arect_more_or_less = TRect{845, 3, 865, 20};
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // With this rectangle the centre is x 855. The upper arrow has its tip at y 4 and its base at
    // 10, the lower one its tip at 19 and its base at 13. Each is coloured only while its flag is
    // set, between press and release.
    const float mx = float((arect_more_or_less.left + arect_more_or_less.right) / 2);
    const float t = float(arect_more_or_less.top), b = float(arect_more_or_less.bottom);
    triangle(g, in_plus ? RGB(255, 0, 0) : RGB(0, 0, 0), mx, t + 1, mx - 6, t + 7, mx + 6, t + 7);
    triangle(g, in_less ? RGB(0, 255, 0) : RGB(0, 0, 0), mx, b - 1, mx - 6, b - 7, mx + 6, b - 7);
  }
  // 12. which stroke
  if (W > 922) {
    arect_swith_the_position = TRect{870, 3, 890, 20};
    blanc(dc, arect_swith_the_position);
    const std::string t = std::to_string(plume_position);
    ecrire(dc, (arect_swith_the_position.left + arect_swith_the_position.right - taille(dc, t).cx) / 2,
           arect_swith_the_position.top, t);
  }
  // 13. that stroke's colour
  if (W > 962) {
    arect_color_the_position = TRect{910, 3, 930, 20};
    // The mask keeps the index within the four stroke colours, as in
    // `Taille_de_la_plume_courante`.
    const COLORREF col = With_Motif_plume.Color_Motifs_des_plumes[plume_position & 3];
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush b(Gdiplus::Color(255, GetRValue(col), GetGValue(col), GetBValue(col)));
    // Flipping the 24 colour bits gives the complement for the outline: a white disc gets a black
    // ring, a red one a cyan ring.
    const COLORREF inv = col ^ 0xFFFFFF;
    auto p = TGPPen::Create_color(inv, 1);
    g.FillEllipse(&b, float(arect_color_the_position.left), float(arect_color_the_position.top), 16.0f, 16.0f);
    g.DrawEllipse(&p, float(arect_color_the_position.left), float(arect_color_the_position.top), 16.0f, 16.0f);
  }
  // 14. line ends, labelled "Cotation"
  SetTextColor(dc, RGB(0, 0, 0));
  const std::int32_t w_cot = taille(dc, "Cotation").cx;
  // The rectangle is set before it is known to fit, because its right edge is needed for the test;
  // the `else` branch empties it again. A label 50 pixels wide ends the cell at 1010 and needs a
  // bar wider than 1052.
  arect_Extremiter = TRect{940, 3, w_cot + 960, 18};
  if (arect_Extremiter.right + 42 < W) {
    doux(dc, arect_Extremiter, RGB(255, 128, 128));
    ecrire(dc, arect_Extremiter.left + 5, 3, "Cotation");
    // 15. and 16. the dimension sliders
    const std::int32_t E = arect_Extremiter.right;
    // Emptied before their own width tests, so that a slider that no longer fits does not keep the
    // rectangle of an earlier paint.
    arect_taille_de_cotation = kVide;
    arect_angle_de_cotation = kVide;
    if (E + 118 < W) {
      arect_taille_de_cotation = TRect{E + 10, 3, E + 76, 20};
      const TRect& r = arect_taille_de_cotation;
      doux(dc, r, RGB(240, 160, 160));
      // The cell is 66 pixels wide and the knob's left edge travels over 56 of them: at 50 it
      // stands 28 pixels in, at 100 it stands 56 in.
      const std::int32_t x = r.left + (r.right - r.left - 10) * position_de_reglage_des_taille_de_cotation / 100;
      Rectangle(dc, x, r.top + 4, x + 12, r.bottom - 2);
      const std::int32_t S = r.right;
      if (S + 128 < W) {
        arect_angle_de_cotation = TRect{S + 10, 3, S + 76, 20};
        const TRect& a = arect_angle_de_cotation;
        doux(dc, a, RGB(249, 117, 96));
        // Same travel as the size slider but over 90 degrees: 45 puts the knob 28 pixels in.
        const std::int32_t xa = a.left + (a.right - a.left - 10) * position_de_reglage_des_angle_de_cotation / 90;
        Ellipse(dc, xa, a.top + 4, xa + 12, a.bottom - 2);
        // 17. "Suivant"
        const std::int32_t A = a.right;
        const std::int32_t w_s = taille(dc, "Suivant").cx;
        // Stepping to another element needs at least two on the layer. "Précédent" is nested
        // inside, so it never appears without "Suivant".
        if (A + w_s + 42 < W && c->count() >= 2) {
          arect_element_suivant = TRect{A + 10, 3, A + w_s + 20, 18};
          doux(dc, arect_element_suivant, RGB(192, 192, 192));
          ecrire(dc, arect_element_suivant.left + 5, arect_element_suivant.top, "Suivant");
          // 18. "Précédent"
          const std::string prec = "Pr\xC3\xA9" "c\xC3\xA9" "dent";
          const std::int32_t N = arect_element_suivant.right, w_p = taille(dc, prec).cx;
          if (N + w_p + 42 < W) {
            SetTextColor(dc, RGB(255, 255, 0));
            arect_element_precedent = TRect{N + 10, 3, N + w_p + 20, 18};
            doux(dc, arect_element_precedent, RGB(128, 128, 128));
            ecrire(dc, arect_element_precedent.left + 5, arect_element_precedent.top, prec);
          }
        }
        // The slider values in the colour in force: the yellow of "Précédent"
        // when it is shown, else the black of "Cotation".
        auto valeur = [&](const TRect& r, std::int32_t v, const std::string& t) {
          // The text goes to the side away from the knob: from 50 upwards it is written at the
          // left, below 50 at the right. The same limit of 50 serves the angle, whose scale ends
          // at 90.
          if (v >= 50)
            ecrire(dc, r.left + 2, r.top + 2, t);
          else
            ecrire(dc, r.right - taille(dc, t).cx - 4, r.top + 2, t);
        };
        valeur(arect_taille_de_cotation, position_de_reglage_des_taille_de_cotation,
               std::to_string(position_de_reglage_des_taille_de_cotation) + "%");
        valeur(arect_angle_de_cotation, position_de_reglage_des_angle_de_cotation,
               std::to_string(position_de_reglage_des_angle_de_cotation) + "\xC2\xB0");
      }
    }
  } else {
    arect_Extremiter = kVide;
    arect_taille_de_cotation = kVide;
    arect_angle_de_cotation = kVide;
  }
  // 19. "Aide...": painted after "Précédent" when it fits, else at the
  // bar's right end on wide bars, but never over a cell laid out before it.
  std::int32_t fin_des_cellules = 0;
  // Finds the rightmost edge laid so far. Empty cells have right equal to left and are skipped;
  // the colour disc is included for bars where no dimension cell fits.
  for (const TRect* r : {&arect_Extremiter, &arect_taille_de_cotation, &arect_angle_de_cotation,
                         &arect_element_suivant, &arect_element_precedent, &arect_color_the_position})
    if (r->right > r->left) fin_des_cellules = std::max(fin_des_cellules, r->right);
  const std::int32_t w_aide = taille(dc, "Aide...").cx;
  // Emptied on each paint, then set by at most one of the two placements below.
  arect_bouton_aide = kVide;
  if (arect_element_precedent.right > 0 && arect_element_precedent.right + 20 + w_aide < W - 24) {
    const std::int32_t P = arect_element_precedent.right;
    arect_bouton_aide = TRect{P + 10, 3, P + w_aide + 20, 20};
  } else if (W > 1350 && W - 150 - w_aide > fin_des_cellules + 10) {
    // Anchored to the right end: for W 1400 and a label 50 pixels wide the cell runs from 1200 to
    // 1270, provided the other cells end before 1190.
    arect_bouton_aide = TRect{W - 150 - w_aide, 3, W - 130, 20};
  }
  // The help button now counts as a laid cell too, so the element count below keeps clear of it.
  if (arect_bouton_aide.right > 0) fin_des_cellules = std::max(fin_des_cellules, arect_bouton_aide.right);
  if (arect_bouton_aide.right > 0) {
    SetTextColor(dc, RGB(0, 0, 255));
    doux(dc, arect_bouton_aide, RGB(128, 255, 128));
    ecrire(dc, arect_bouton_aide.left + 5, arect_bouton_aide.top + 1, "Aide...");
  }
  // 20. the element count
  if (W > 1450) {
    SetTextColor(dc, RGB(0, 0, 255));
    const std::string t = "# " + std::to_string(c->count()) + " \xC3\xA9l\xC3\xA9ments";
    // Right-aligned with 32 pixels to spare. The count has no click area, so it is simply left out
    // when it would come within 10 pixels of the last cell.
    const std::int32_t x = W - taille(dc, t).cx - 32;
    if (x > fin_des_cellules + 10) ecrire(dc, x, 5, t);
  }
  rendre();
}

// ---- hover and drags -----------------------------------------------------------------------

void TUS_Popup::Survol_de_la_ligne_des_lignes(HDC dc, std::int32_t x, std::int32_t y, bool shift) {
  // Hovering the arrows or the stroke number is enough to bring up the four sizes, before any
  // click.
  if (dedans(arect_more_or_less, x, y) || dedans(arect_swith_the_position, x, y))
    if (Show_Size_doted != nullptr) Show_Size_doted->Montrer();
  if (dedans(arect_Stroke_filet, x, y)) {
    // One pixel is a tenth of a millimetre: 25 pixels from the left edge preview 2.5 mm.
    const std::int32_t d = x - arect_Stroke_filet.left;
    // The preview is drawn straight over the width cell and lasts until the next paint. That cell
    // is laid on any bar wide enough for the thickness cell, so it has a real rectangle here.
    blanc(dc, arect_Stroke_width);
    HFONT police = Get_MakeDefaultFont(16);
    HGDIOBJ a = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    const std::string t = en_mm(d);
    ecrire(dc, (arect_Stroke_width.left + arect_Stroke_width.right - taille(dc, t).cx) / 2, 3, t);
    SelectObject(dc, a);
    DeleteObject(police);
    // With Shift held, hovering already applies the thickness, without a click or a capture.
    if (shift && Disque_window_services() != nullptr) Disque_window_services()->Set_ligne_epaisseur_precisement(_10mm_to_log_pouce(d), true);
  }
  TCalque* c = MainWindow_calque_actif();
  if (bool_capture_pour_epaisseur_de_ligne) {
    // While the mouse is captured, moves outside the cell also arrive; they are ignored, so the
    // last value reached inside it stands.
    if (!dedans(arect_Stroke_filet, x, y) || c == nullptr) return;
    const std::int32_t d = x - arect_Stroke_filet.left;
    pour_chaque_selection(c, [&](TForme* f) {
      // The cast only filters here: selected forms that are not a `Tforme_dessin` keep their
      // thickness during a drag.
      if (dynamic_cast<Tforme_dessin*>(f) == nullptr) return;
      f->epaisseur = _10mm_to_log_pouce(d);
      // Both thickness fields are kept equal wherever this file sets one; `calcul` follows so that
      // the form is worked out with the new value.
      f->epaisseur_went = f->epaisseur;
      f->calcul();
      panneau_attributs(f);
      // Set only when a form was really changed, so dragging with no suitable selection records no
      // undo step at release.
      glissement_modifie = true;
    });
    // Only a repaint during the drag; calling `Redraw` with an identifier here would record a step
    // for every mouse move.
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
  } else if (bool_capture_pour_angle_de_cotation) {
    const TRect& r = arect_angle_de_cotation;
    if (!dedans(r, x, y) || r.right <= r.left) return;
    // 33 pixels into a cell of 66 give 45 degrees. The division truncates and the right edge is
    // excluded, so a drag yields whole degrees from 0 to 88.
    position_de_reglage_des_angle_de_cotation = (x - r.left) * 90 / (r.right - r.left);
    Redraw(-1);
    pour_chaque_selection(c, [&](TForme* f) {
      if (auto* p = dynamic_cast<Tforme_dessin*>(f)) {
        p->cotation.cota_angle = position_de_reglage_des_angle_de_cotation;
        p->calcul();
        panneau_attributs(f);
        glissement_modifie = true;
      }
    });
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
  } else if (bool_capture_pour_taille_de_cotation) {
    const TRect& r = arect_taille_de_cotation;
    if (!dedans(r, x, y) || r.right <= r.left) return;
    try {
      // 33 pixels into a cell of 66 give 50, and the last pixel gives 98. The multiplication comes
      // first, since dividing first would give 0 everywhere in the cell.
      position_de_reglage_des_taille_de_cotation = (x - r.left) * 100 / (r.right - r.left);
      Redraw(-1);
      pour_chaque_selection(c, [&](TForme* f) {
        if (auto* p = dynamic_cast<Tforme_dessin*>(f)) {
          // The percentage is stored multiplied by 50: a slider at 50 gives 2500.
          p->cotation.cota_taille = position_de_reglage_des_taille_de_cotation * 500 / 10;
          p->calcul();
          panneau_attributs(f);
          glissement_modifie = true;
        }
      });
      if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
      if (wpanel_attr != nullptr) wpanel_attr->Invalidate();
    } catch (...) {
      // An exception from the recalculation or a panel update stops at this point and is reported;
      // the slider position already stored stays.
      TWinbase::Erreur("N\xC2\xB0" "3.3 erreur dans Us_PopUp dans le modure layer_tool_bar");
    }
  }
}

// ---- clicks ------------------------------------------------------------------------------

void TUS_Popup::Option_du_clic_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y) {
  // Null without a drawing window; the branches that post a command to it then do nothing.
  HWND d = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  if (dedans(arect_only_one, x, y)) {
    // Switches the flag that chooses between blue and red in this cell. The bar, the layer panel,
    // the generators' list and the main window are then refreshed, as they may show the layers.
    if (tcol_plan* p = Disque_window_dessin()) p->visible_actif = !p->visible_actif;
    InvalidateRect(hwindow, nullptr, FALSE);
    if (wpanel_layer != nullptr) wpanel_layer->Invalidate();
    if (dialogues_des_generateurs.remplir_la_liste_des_calques) dialogues_des_generateurs.remplir_la_liste_des_calques();
    wmain_MainWindow_invalidate();
  } else if (dedans(arect_list_calque, x, y)) {
    if (Layer_Popup != nullptr) {
      // A second click closes the list. The member is cleared before `DestroyWindow`, which sends
      // messages while it runs, so code reached from there finds no open popup.
      TLayer_Popup* l = Layer_Popup;
      Layer_Popup = nullptr;
      if (l->hwindow != nullptr) DestroyWindow(l->hwindow);
    } else if (Disque_window_services() != nullptr) {
      Layer_Popup = new TLayer_Popup(this);
      Layer_Popup->Actualise_le_popup_des_layer();
    }
  } else if (dedans(arect_plus_d_options, x, y)) {
    // Posted, not sent, so this click handler finishes before the command runs.
    if (d != nullptr) PostMessageA(d, WM_COMMAND, 513, 0);
  } else if (dedans(arect_Stroke_width, x, y)) {
    PostMessageA(hwindow, WMP_SET_PINCEAU, 0, 0);
  } else if (dedans(arect_color_variant_dxf, x, y)) {
    PostMessageA(hwindow, WMP_SHOW_NAME_COLOR, 0, 0);
  } else if (dedans(arect_Stroke_filet, x, y)) {
    // The capture keeps the mouse messages coming when the pointer leaves the bar;
    // `Relacher_le_clic_sur_la_ligne_des_lignes` gives it back.
    SetCapture(hwindow);
    bool_capture_pour_epaisseur_de_ligne = true;
    // The press applies its own thickness just below, so the flag starts at false and stands only
    // for changes made by later moves.
    glissement_modifie = false;
    if (Disque_window_services() != nullptr)
      Disque_window_services()->Set_ligne_epaisseur_precisement(_10mm_to_log_pouce(x - arect_Stroke_filet.left), true);
  } else if (dedans(arect_doted_by, x, y)) {
    if (Doted_by_rozo != nullptr) {
      Tdoted_by_rozo* t = Doted_by_rozo;
      // Same toggle as the layer list: the member is emptied before the window is destroyed.
      Doted_by_rozo = nullptr;
      if (t->hwindow != nullptr) DestroyWindow(t->hwindow);
    } else {
      Doted_by_rozo = new Tdoted_by_rozo(this);
    }
  } else if (dedans(arect_plus_ligne, x, y)) {
    if (d != nullptr) PostMessageA(d, WM_COMMAND, 883, 0);
  } else if (dedans(arect_more_or_less, x, y)) {
    // The middle is y 11 for a cell from 3 to 20: rows 3 to 10 increase, rows 12 to 19 decrease,
    // and row 11 sets neither flag, so the size stays.
    const std::int32_t m = (arect_more_or_less.top + arect_more_or_less.bottom) / 2;
    in_plus = y < m;
    in_less = y > m;
    InvalidateRect(hwindow, &arect_more_or_less, FALSE);
    // One timer at a time, ticking every 128 ms while the button is held; the flag tells the
    // release whether there is one to kill.
    if (!un_timer_more_or_less) {
      SetTimer(hwindow, 100, 128, nullptr);
      un_timer_more_or_less = true;
    }
  } else if (dedans(arect_swith_the_position, x, y)) {
    // Goes round the four strokes, 0, 1, 2, 3 and back to 0; the right click goes the other way.
    plume_position = std::uint8_t((plume_position + 1) % 4);
    InvalidateRect(hwindow, &arect_color_the_position, FALSE);
    InvalidateRect(hwindow, &arect_swith_the_position, FALSE);
    if (Show_Size_doted != nullptr) {
      Show_Size_doted->Invalidate();
      Show_Size_doted->Montrer();
    }
  } else if (dedans(arect_Extremiter, x, y)) {
    PostMessageA(hwindow, WMP_TERMINAISON_STYLE, 0, 0);
  } else if (dedans(arect_taille_de_cotation, x, y)) {
    // The press alone changes no value: the slider moves with the first mouse move inside its
    // cell.
    SetCapture(hwindow);
    bool_capture_pour_taille_de_cotation = true;
    glissement_modifie = false;
  } else if (dedans(arect_angle_de_cotation, x, y)) {
    SetCapture(hwindow);
    bool_capture_pour_angle_de_cotation = true;
    glissement_modifie = false;
  } else if (dedans(arect_bouton_aide, x, y)) {
    Aide_context(kAideDuRuban);
  }
}

// Ends whatever the press began, wherever the pointer is, and only then looks at the cells that
// act on release: the stroke colour, "Suivant" and "Précédent".
void TUS_Popup::Relacher_le_clic_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y, bool shift_ou_ctrl) {
  if (bool_capture_pour_epaisseur_de_ligne || bool_capture_pour_taille_de_cotation ||
      bool_capture_pour_angle_de_cotation) {
    ReleaseCapture();
    // What the drag changed after its press is one undo step.
    if (glissement_modifie && Disque_window_services() != nullptr)
      Disque_window_services()->Redraw(bool_capture_pour_epaisseur_de_ligne ? kEpaisseurDeLigne : kLesAttributsDeDessin);
    // The capture flags are cleared after this block because the undo identifier above is chosen
    // from them.
    glissement_modifie = false;
  }
  bool_capture_pour_epaisseur_de_ligne = bool_capture_pour_taille_de_cotation = false;
  bool_capture_pour_angle_de_cotation = false;
  if (un_timer_more_or_less) {
    KillTimer(hwindow, 100);
    un_timer_more_or_less = false;
  }
  // Both arrows return to black, which needs the cell repainted.
  in_plus = in_less = false;
  InvalidateRect(hwindow, &arect_more_or_less, FALSE);
  HWND d = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  if (dedans(arect_color_the_position, x, y)) {
    // The returned window is kept in the bar; `shift_ou_ctrl` is handed on as the chooser's
    // option.
    my_color_picker = Ouvrir_le_choix_de_couleur_de_la_plume(this, shift_ou_ctrl);
  } else if (dedans(arect_element_suivant, x, y)) {
    if (d != nullptr) PostMessageA(d, WM_COMMAND, 9066, 0);
  } else if (dedans(arect_element_precedent, x, y)) {
    if (d != nullptr) PostMessageA(d, WM_COMMAND, 9189, 0);
  }
}

// Right-click counterparts of the left-click cells; cells not named here ignore the right button.
void TUS_Popup::Clic_droit_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y) {
  if (dedans(arect_list_calque, x, y)) {
    Menu_des_calques();
  } else if (dedans(arect_Stroke_filet, x, y)) {
    Choose_the_filet_stoke_width();
  } else if (dedans(arect_Extremiter, x, y)) {
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, 505, 0);
  } else if (dedans(arect_doted_by, x, y)) {
    std::int32_t n = 0;
    // Takes the dash style off each selected form and counts them; the count goes to
    // `Enregistrer_le_motif_des_plumes`.
    pour_chaque_selection(MainWindow_calque_actif(), [&n](TForme* f) {
      f->Annuler_style_lignes();
      ++n;
    });
    Enregistrer_le_motif_des_plumes(n);
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
    wmain_MainWindow_invalidate();
  } else if (dedans(arect_swith_the_position, x, y)) {
    // Adding 3 modulo 4 steps back by one without going negative: 0 becomes 3, 3 becomes 2.
    plume_position = std::uint8_t((plume_position + 3) % 4);
    InvalidateRect(hwindow, &arect_color_the_position, FALSE);
    InvalidateRect(hwindow, &arect_swith_the_position, FALSE);
    if (Show_Size_doted != nullptr) {
      Show_Size_doted->Invalidate();
      Show_Size_doted->Montrer();
    }
  }
}

// Strips the selection back to plain strokes, on the "Cotation" cell only: line ends are cleared
// on `Tforme_dessin` forms, while the thickness becomes 0.1 mm on every selected form.
void TUS_Popup::Clic_milieu_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y) {
  if (!dedans(arect_Extremiter, x, y)) return;
  std::int32_t n = 0;
  pour_chaque_selection(MainWindow_calque_actif(), [&n](TForme* f) {
    ++n;
    if (auto* p = dynamic_cast<Tforme_dessin*>(f)) {
      p->cotation.debut = 0;
      p->cotation.fin = 0;
    }
    f->epaisseur = _10mm_to_log_pouce(1);
    f->epaisseur_went = f->epaisseur;
    f->calcul();
  });
  MainWindow_selection_changer();
  if (Disque_window_services() != nullptr) {
    // The selection lost its line ends and widths: one undo step.
    if (n > 0)
      Disque_window_services()->Redraw(kLesAttributsDeDessin);
    else
      Disque_window_services()->Invalidate();
  }
  Unit_status::Show_string("De cette fa\xC3\xA7on toute la s\xC3\xA9lection ne poss\xC3\xA8" "de plus de style de plumes");
}

// Offers 0 to 10 mm in steps of a tenth. The choice reaches `hwindow` as a WM_COMMAND whose
// identifier is 1000 plus the tenths: 2.5 mm is 1025.
void TUS_Popup::Choose_the_filet_stoke_width() {
  HMENU m = CreatePopupMenu();
  for (std::int32_t i = 0; i <= 100; ++i) {
    const std::string t = en_mm(i);
    // A new column starts at 25, 50, 75 and 100, which keeps the 101 entries from forming one very
    // tall list; zero is excluded because it already opens the first column.
    wutil::Appendmenu(m, MF_STRING | ((i % 25 == 0 && i > 0) ? MF_MENUBARBREAK : 0), UINT(1000 + i), t.c_str());
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  // Opens 24 pixels below the pointer. The call returns once the menu is closed, so it can be
  // destroyed right after.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y + 24, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// `i` is in tenths of a millimetre. Returns how many forms were changed; with none, nothing is
// recorded or redrawn. Unlike the drag, it takes every selected form, whatever its type.
std::int32_t TUS_Popup::Affecter_une_epaisseur_de_ligne(std::int32_t i) {
  std::int32_t n = 0;
  pour_chaque_selection(MainWindow_calque_actif(), [&](TForme* f) {
    f->epaisseur = _10mm_to_log_pouce(i);
    f->epaisseur_went = f->epaisseur;
    f->calcul();
    ++n;
  });
  if (n > 0 && Disque_window_services() != nullptr) Disque_window_services()->Redraw(1334);
  return n;
}

// ---- stroke sizes, stroke colour, selection reload ---------------------------------------

void TUS_Popup::Pas_de_la_taille_des_plumes() {
  std::int32_t& s = Taille_de_la_plume_courante();
  // The size stays within 0 to 100: at 100 a further step up leaves 100, at 0 a step down leaves
  // 0. With neither flag set it is unchanged.
  if (in_plus) s = std::min(100, s + 1);
  if (in_less) s = std::max(0, s - 1);
  if (Show_Size_doted != nullptr) Show_Size_doted->Invalidate();
  if (TCalque* c = MainWindow_calque_actif()) {
    // The changed sizes are handed over and the motif marked active before the loop, so that the
    // forms take up the new state.
    Prendre_le_motif_des_plumes(With_Motif_plume);
    ppr.Rec_Motif_plume.activer = true;
    pour_chaque_selection(c, [](TForme* f) {
      // The thickness is saved around `get_style_lignes` and written back to both fields, so a
      // step in dot size never alters the thickness of the line itself.
      const std::int32_t e = f->epaisseur;
      f->get_style_lignes();
      f->epaisseur = e;
      f->epaisseur_went = e;
    });
    if (Disque_window_services() != nullptr) {
      // The cursor setting is switched off just for this repaint and then given back its former
      // value, whatever that was.
      const bool curseur = Disque_window_services()->Bool_show_cursor_when_redraw;
      Disque_window_services()->Bool_show_cursor_when_redraw = false;
      wmain_MainWindow_invalidate();
      Disque_window_services()->Bool_show_cursor_when_redraw = curseur;
    }
  }
  InvalidateRect(hwindow, &arect_doted_by, FALSE);
}

void TUS_Popup::WMSet_Painture_Control(TMessage& msg) {
  // The message carries the chosen colour in LParam. It is stored first, because the repainted
  // cells and the motif handed over below both read it from `With_Motif_plume`.
  With_Motif_plume.Color_Motifs_des_plumes[plume_position & 3] = std::uint32_t(msg.LParam);
  InvalidateRect(hwindow, &arect_doted_by, FALSE);
  InvalidateRect(hwindow, &arect_color_the_position, FALSE);
  Prendre_le_motif_des_plumes(With_Motif_plume);
  std::int32_t n = 0;
  pour_chaque_selection(MainWindow_calque_actif(), [&n](TForme* f) {
    f->get_style_lignes();
    ++n;
  });
  Enregistrer_le_motif_des_plumes(n);
  wmain_MainWindow_invalidate();
}

void TUS_Popup::Do_montrer_les_plumes() {
  // With several forms selected the bar ends up with the motif of the last one walked, as each
  // turn overwrites `With_Motif_plume`. With none, the motif already there remains.
  pour_chaque_selection(MainWindow_calque_actif(), [&](TForme* f) {
    f->set_style_lignes();
    // The bar's own list pointer survives the structure copy, as in the motif sample of the paint.
    TStringList* liste = With_Motif_plume.list_plume;
    With_Motif_plume = ppr.Rec_Motif_plume;
    With_Motif_plume.list_plume = liste;
    if (f->rec_motif_plume.activer && Show_Size_doted != nullptr) {
      Show_Size_doted->Montrer();
      Show_Size_doted->Invalidate();
    }
  });
}

void TUS_Popup::wmselection_changer(TMessage&) {
  // Only a bar in the line style reloads the motif; the other styles are just repainted.
  if (Style() == plutot_ligne) Do_montrer_les_plumes();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

TWinbase* Ouvrir_le_choix_de_couleur_de_la_plume(TUS_Popup* barre, bool option) {
  return creer_fenetre_surgisante_couleur(barre, option, false);
}

// ---- the dot-size window ------------------------------------------------------------------

TShow_Size_doted::TShow_Size_doted(TUS_Popup* barre) : Twindow(barre), barre_(barre) {
  // Created as a single pixel off the screen's corner; `wmmove` gives the real place and size
  // later.
  create("", -10, -10, 1, 1, true, false, nullptr, 0);
}

TShow_Size_doted::~TShow_Size_doted() {
  // The bar's pointer is cleared only if it still designates this window, so a newer one stored
  // there is not lost.
  if (barre_ != nullptr && barre_->Show_Size_doted == this) barre_->Show_Size_doted = nullptr;
}

std::string TShow_Size_doted::GetClassName() { return "WS_Zorid_Show_Size_doted"; }
DWORD TShow_Size_doted::Getstyle() { return WS_POPUP | WS_VISIBLE; }
// Stays above other windows and, as a tool window, gets no taskbar button.
DWORD TShow_Size_doted::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TShow_Size_doted::Setupwindow() {
  Twindow::Setupwindow();
  // Sent by hand once the window exists, so that it is placed and hidden at once although its
  // style makes it visible.
  SendMessageA(hwindow, WM_MOVE, 0, 0);
}

void TShow_Size_doted::wmmove(TMessage&) {
  if (barre_ == nullptr || barre_->hwindow == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(barre_->hwindow, &c);
  if (c.right > 0) {
    // Hangs under the size arrows: for a centre at 855 the window starts at 794 and is 120 wide.
    // It is moved up one pixel so that it touches the bar's lower edge.
    POINT p{(barre_->arect_more_or_less.left + barre_->arect_more_or_less.right) / 2, c.bottom};
    ClientToScreen(barre_->hwindow, &p);
    SetWindowPos(hwindow, nullptr, p.x - 61, p.y - 1, 120, 20, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(hwindow, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Placing always hides; `Montrer` therefore calls this first and shows the window afterwards.
  ShowWindow(hwindow, SW_HIDE);
}

void TShow_Size_doted::Paint(HDC dc, PAINTSTRUCT&) {
  if (barre_ == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  HBRUSH b = CreateSolidBrush(RGB(255, 250, 220));
  FillRect(dc, &c, b);
  DeleteObject(b);
  HFONT police = Get_MakeDefaultFont(20);
  HGDIOBJ a = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  const TRec_tansfert_Motif_plume& m = barre_->With_Motif_plume;
  // The order must match `Taille_de_la_plume_courante`, since the index is compared with
  // `plume_position` to mark the current stroke in red.
  const std::int32_t tailles[4] = {m.Size_1, m.Size_2, m.Size_3, m.Size_4};
  for (int i = 0; i < 4; ++i) {
    SetTextColor(dc, i == barre_->plume_position ? RGB(255, 0, 0) : RGB(0, 0, 0));
    // The four numbers start at x 5, 35, 65 and 95, which fills the 120 pixels set in `wmmove`.
    ecrire(dc, 5 + 30 * i, 2, std::to_string(tailles[i]));
  }
  SelectObject(dc, a);
  DeleteObject(police);
}

void TShow_Size_doted::Montrer() {
  if (!IsWindowVisible(hwindow)) {
    TMessage m{};
    // Placed again on each showing, because the bar may have moved or been resized while the
    // window was hidden.
    wmmove(m);
    // Shown without being activated, so the user's current window keeps the keyboard.
    ShowWindow(hwindow, SW_SHOWNA);
    // The 5.2 seconds run from the first showing: calls made while the window is visible do not
    // restart them.
    if (!bool_timer) {
      SetTimer(hwindow, 1, 5200, nullptr);
      bool_timer = true;
    }
  }
  if (barre_ != nullptr && barre_->parent != nullptr && barre_->parent->hwindow != nullptr)
    SetFocus(barre_->parent->hwindow);
}

void TShow_Size_doted::WMtimer(TMessage&) {
  // Windows timers repeat, so this one is killed at its first tick; clearing the flag lets the
  // next `Montrer` start a new one.
  KillTimer(hwindow, 1);
  bool_timer = false;
  if (IsWindowVisible(hwindow)) ShowWindow(hwindow, SW_HIDE);
}

void TShow_Size_doted::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the command internally, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) Closewindow();
}
