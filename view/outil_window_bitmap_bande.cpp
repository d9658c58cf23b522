// The paint tool window's strip: where each control lies for the client
// height and the current tool, how it is painted, and what a press, a
// release, a right press, a move and the wheel do on it.
//
// Index
//   1. places
//   2. painting
//   3. left button
//   4. right button, menus
//   5. moves and wheel

#include <algorithm>  // min, max, clamp
#include <cmath>      // cos, sin
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/unity.h"           // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"        // settings
#include "foundation/utile.h"           // angle_degree
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "foundation/wutil_menu.h"      // Image_de_menu_du_programme
#include "foundation/wutil_system.h"    // is_la_souris_est_situer_sur_ce_bouton
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/color_chooser.h"  // Enregistrer_les_pictogrammes_du_choix_des_couleurs: the red cross
#include "framework/help_pages.h"       // Aide_context
#include "framework/occupation.h"       // Redessiner_le_bouton_d_occupation
#include "framework/status_line.h"      // Unit_status
#include "framework/toolbar.h"          // Get_color_degrader_barre
#include "model/positionnement_fwd.h"  // positionnement_redessiner
#include "pictures/paint_flood_fill_pictogramme.h"  // rozo_flood_file_image
#include "pictures/paint_seven.h"       // Paint_icone_Copier_html
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"  // the size triangles, anti-aliased
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/dialogues_de_la_vue.h"  // the palette dialog's code copier
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Settings section for the dial angle, the tolerance and the size step. The yellow threshold is
// written under "Zorid-draw" instead, so a change here does not move every value this strip saves.
constexpr const char* kSection = "Zizire N°15";
constexpr std::uint16_t kAidePeinture = 1128;
constexpr std::uint16_t kAidePlus = 1197;
// Handed to disque->Redraw when the "-" button is released with "Mémoire" on; the "+" button
// passes -1 in the same place.
constexpr std::int32_t kUndoRemplir = 1463;
constexpr COLORREF kMarron = RGB(128, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kMarine = RGB(0, 0, 128);
constexpr COLORREF kVert = RGB(0, 255, 0);

// The mark of a control that is not shown. dedans refuses it and bouton returns at once on it, so
// putting kVide in a place both hides the control and makes it deaf to clicks.
const TRect kVide{0, 0, 0, 0};

// A row across the whole 60 pixel strip, from y = a up to but not including b.
TRect rangee(std::int32_t a, std::int32_t b) { return TRect{0, a, 60, b}; }
// Right and bottom edges are excluded, so stacked rows share no pixel: y = 320 belongs to the row
// 320-340 and not to 300-320. The width test makes an empty rectangle contain nothing.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The brush-mode buttons of the point tool, in column order.
struct TMode {
  const char* libelle;
  std::int32_t haut, bas, au_dela;  // rows, shown when h > au_dela
  // The pointer to member lets one table serve the layout, the painting, the toggling and the
  // mutual exclusions, with no separate code for each button.
  bool TOutilWindowBitmap::*interrupteur;
};
// The order is part of the logic. The index constants below, the explicit modes[10] to modes[12]
// in Placer_les_controles, the 0 to 8 group in WMLBUTTONDOWN and the lists in Regles_des_modes all
// refer to positions here, so a row inserted in the middle means revising each of them.
const TMode kModes[] = {
    {"Gradian", 300, 320, 320, &TOutilWindowBitmap::k_gradian_polyline},
    {"Aérograf", 320, 340, 340, &TOutilWindowBitmap::k_aerographe_polyline},
    {"Multicoul", 340, 360, 360, &TOutilWindowBitmap::k_aerographe_multi_couleur},
    {"B. Carré", 360, 380, 380, &TOutilWindowBitmap::k_brosse_strong},
    {"B. Etoile", 380, 400, 400, &TOutilWindowBitmap::k_brosse_etoile},
    {"Multiplier", 400, 420, 420, &TOutilWindowBitmap::k_multiply_polyline},
    {"Diviser", 420, 440, 440, &TOutilWindowBitmap::k_divise_polyline},
    {"Addition", 440, 460, 460, &TOutilWindowBitmap::k_additionner_polyline},
    {"Soustraire", 460, 480, 480, &TOutilWindowBitmap::k_soustraire_polyline},
    {"Diminuer", 480, 500, 480, &TOutilWindowBitmap::k_diminutive_polyline},
    {"Unichrom", 520, 540, 480, &TOutilWindowBitmap::k_monochrome_brush},
    {"Négatif", 540, 560, 500, &TOutilWindowBitmap::k_negatif_brush},
    {"Souligner", 560, 580, 580, &TOutilWindowBitmap::k_peindre_jaune},
    // "Alpha" has a place of its own below the threshold slider: on the
    // place of "Diminuer" one click would toggle both.
    {"Alpha", 600, 620, 620, &TOutilWindowBitmap::k_peindre_alpha},
};
// Taken from the table, but places.modes is indexed up to this count as well and has to be large
// enough for a row added above.
constexpr std::int32_t kNombreDeModes = sizeof(kModes) / sizeof(kModes[0]);
constexpr std::int32_t kMultiCoul = 2, kDiminuer = 9, kAlpha = 13;

// The lower part's height limits: fill tool, point tool, other tools.
std::int32_t limite(TCase_Outil_de_dessin t, std::int32_t remplir, std::int32_t point, std::int32_t autre) {
  // Picks the height that must be exceeded for the current tool. For example limite(t, 725, 710,
  // 547) gives 725 for the fill tool, 710 for the point tool and 547 for the figure tools.
  return t == TOD_remplissage ? remplir : t == TOD_Point ? point : autre;
}

}  // namespace

// ---- 1. places ------------------------------------------------------------------------------

void TOutilWindowBitmap::Placer_les_controles(std::int32_t h) {
  // Rebuilds the whole layout from the height, the tool and the option switches. Paint calls it,
  // so the mouse handlers work with the rectangles of the last painting; a switch changed by a
  // click moves the controls only at the next one.
  TPlaces_de_la_bande& p = places;
  // Starting from a fresh value matters because the code below fills in only what is shown.
  // Without it, a control dropped by a new height or tool would keep its old rectangle and still
  // take clicks.
  p = TPlaces_de_la_bande{};
  const std::int32_t w = 60;
  const TCase_Outil_de_dessin t = Outil_Dessin;
  if (h > 300 && t != TOD_remplissage) {
    p.taille = TRect{0, 260, 60, 300};
    p.triangle_precis = TRect{6, 260, 18, 270};
    p.triangle_consequent = TRect{42, 260, 54, 270};
  }
  if (t == TOD_Point) {
    for (std::int32_t i = 0; i < kNombreDeModes; ++i) {
      const TMode& m = kModes[i];
      bool montre = h > m.au_dela;
      // "Multicoul" needs "Aérograf" or "B. Carré" to be on. Its switch keeps its value while the
      // button is hidden.
      if (i == kMultiCoul) montre = montre && (k_aerographe_polyline || k_brosse_strong);
      p.modes[i] = montre ? rangee(m.haut, m.bas) : kVide;
    }
    // Unichrom and Négatif are shown from 481 and 501 on.
    p.modes[10] = h >= 481 ? rangee(520, 540) : kVide;
    p.modes[11] = h >= 501 ? rangee(540, 560) : kVide;
    p.modes[12] = h >= 581 ? rangee(560, 580) : kVide;
    // The dial fills the gap the table leaves between "Diminuer", which ends at 500, and
    // "Unichrom", which starts at 520. The threshold slider uses the gap from 580 to 600 in the
    // same way, between "Souligner" and "Alpha".
    if (h >= 521 && k_gradian_polyline) p.rotonde = TRect{2, 500, 58, 520};
    if (h >= 601 && k_peindre_jaune) p.seuil = rangee(580, 600);
  } else if (t == TOD_cercle || t == TOD_rectangle || t == TOD_ellipse) {
    if (h >= 331) p.remplit = rangee(300, 320);
    if (k_Rect_Filled_Figure) {
      // Each row is 19 pixels high and appears only when its bottom fits above the client's last
      // row. At h = 360 the rows ending at 339 and 359 are shown, while those ending at 379 and
      // 399 are not.
      const std::int32_t hauts[4] = {320, 340, 360, 380};
      for (std::int32_t i = 0; i < 4; ++i)
        if (h > hauts[i] + 19) p.degrades[i] = rangee(hauts[i], hauts[i] + 19);
      if (h > 419) p.rvb_hls = rangee(400, 419);
    }
  } else if (t == TOD_remplissage && h > 380) {
    const std::int32_t hauts[6] = {260, 280, 300, 320, 340, 360};
    for (std::int32_t i = 0; i < 6; ++i) p.genres[i] = rangee(hauts[i], hauts[i] + 20);
    p.instant = rangee(242, 260);
    // "Texture" and "Vertical" share the row 380-400: the parallel fill replaces the first by its
    // three direction buttons, and the angle dial comes only with "Incliné".
    if (!parallele_selected) {
      if (h > 400) p.texture = rangee(380, 400);
    } else {
      if (h > 400) p.vertical = rangee(380, 400);
      if (h > 418) p.horizon = rangee(400, 418);
      if (h > 438) p.incline = rangee(420, 438);
      if (parallele_incliner && h > 600) p.cadran = TRect{0, 540, 60, 600};
    }
    // The normal fill has no tolerance controls, so this whole block stays empty for it.
    if (!normal_selected) {
      if (h > 501) {
        p.boite_tolerance = TRect{-1, 477, 34, 498};
        // "+" and "-" split one column at y = 489, a row that belongs to "-" because bottoms are
        // excluded.
        p.plus = TRect{36, 477, 58, 489};
        p.moins = TRect{36, 489, 58, 501};
      }
      if (memory_affecter && h > 520) p.memoire = TRect{0, 500, 60, 520};
      if (h > 542) p.timer = TRect{0, 521, 60, 542};
      // "Exclusif" has two homes. With "RVB" on, "Teinte" and "Lumière" are gone and it takes the
      // row 564-582 of "Lumière"; with "RVB" off it sits at 702-722 and needs more than 722 pixels
      // of height.
      if (!Tolerance_rvb) {
        if (h > 562) p.teinte = rangee(544, 562);
        if (h > 582) p.lumiere = rangee(564, 582);
        if (h > 722) p.exclusif = rangee(702, 722);
      } else if (h > 582) {
        p.exclusif = rangee(564, 582);
      }
      if (h > 602) p.rvb = rangee(584, 602);
      if (h > 964) {
        p.rouge = rangee(602, 622);
        p.vert = rangee(622, 642);
        p.bleu = rangee(642, 662);
      }
      if (timer_remplissage && h > 682) p.stop = rangee(662, 682);
    }
  }
  // The lower part.
  if (h > limite(t, 770, 770, 527)) {
    p.aleatoire = rangee(h - 250, h - 232);
    p.fondu = rangee(h - 230, h - 212);
  }
  if (h > limite(t, 750, 740, 527)) p.arondi = rangee(h - 210, h - 192);
  // The full group and the small "Fermer" exclude each other. A fill strip of 726 pixels or more
  // has the group, one of 406 to 725 has the small button, and a shorter one has neither.
  const bool groupe = h > limite(t, 725, 710, 547);
  if (groupe) {
    p.fermer = rangee(h - 190, h - 172);
    p.aide = rangee(h - 170, h - 152);
    p.filet = rangee(h - 150, h - 132);
    if (time_for_divide) p.pixeliser = rangee(h - 130, h - 112);
    p.effacer = rangee(h - 110, h - 92);
    // The icon starts two rows above the bottom of "Effacer" (h - 94 against h - 92), so the
    // separation pass pushes it down by two when "Effacer" keeps its place.
    p.copier = TRect{23, h - 94, 37, h - 82};
  } else if (h > limite(t, 405, 510, 310)) {
    p.petit_fermer = TRect{2, h - 20, 58, h - 2};
  }
  if (t == TOD_remplissage) {
    if (h > 680) p.menu_plus = TRect{10, 450, 50, 470};
  } else if (h > 780) {
    p.menu_plus = h > 699 ? TRect{10, h - 280, 50, h - 256} : TRect{10, 584, 50, 605};
  }
  if (h > limite(t, 604, 650, 438)) {
    // The code ends where the current-colour swatch begins: on their
    // common row one click would copy the code and open the chooser.
    p.code_couleur = rangee(h - 70, h - 55);
    // The swatches reach one pixel past each side of the strip, so their left and right outlines
    // are cut off by the client area.
    p.couleur_courante = TRect{-1, h - 55, w + 1, h - 35};
    p.echange = TRect{-1, h - 34, w + 1, h - 26};
    p.seconde_couleur = TRect{-1, h - 25, w + 1, h - 5};
  }
  // Has to be the last step: it compares the rectangles with each other and so needs all of them
  // filled in.
  Separer_les_controles(h);
}

namespace {

// The comparisons are strict, so two rectangles that only touch, such as rows 300-320 and 320-340,
// do not count as overlapping.
bool se_chevauchent(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pointer refers to an element of pris and dies with the next push_back, which may move the
// vector's storage. The callers are done with it before they add anything.
const TRect* premier_chevauche(const TRect& r, const std::vector<TRect>& pris) {
  for (const TRect& q : pris)
    if (se_chevauchent(r, q)) return &q;
  return nullptr;
}

}  // namespace

// The places above follow the tool column and the lower part as designed,
// but at middle heights the lower part, anchored to the bottom, runs into
// the column (at 800 pixels "Aléatoire" lay on "Souligner", "Fermer" on
// "Alpha", "plus" on "Unichrom"), and a few places share a row or two: one
// click then acted twice, closing the strip while toggling "Alpha". So the
// controls are taken in order of precedence: the column and the colour
// swatches keep their places (one that meets a control before it is not
// shown); the others - "Alpha", the angle dial, "Mémoire", "plus", the
// effect buttons, the copy icon and the small "Fermer" - keep theirs when
// free, otherwise move down to the first free place, and are not shown when
// none is left above the bottom (their commands stay in the "plus" menu).
void TOutilWindowBitmap::Separer_les_controles(std::int32_t h) {
  TPlaces_de_la_bande& p = places;
  // Places already granted. A control is compared only with these, so one that was dropped does
  // not block those after it.
  std::vector<TRect> pris;
  // Pointers into places, so that emptying or moving through them changes the real layout. Their
  // order is the precedence: whichever comes first keeps the spot.
  std::vector<TRect*> fixes = {&p.taille};
  // Stops before "Alpha", which belongs to the movable controls further down.
  for (std::int32_t i = 0; i < kAlpha; ++i) fixes.push_back(&p.modes[i]);
  for (TRect* r : {&p.rotonde, &p.seuil, &p.remplit}) fixes.push_back(r);
  for (TRect& r : p.degrades) fixes.push_back(&r);
  fixes.push_back(&p.rvb_hls);
  for (TRect& r : p.genres) fixes.push_back(&r);
  // The colour controls come last among the fixed ones and so give way to the column. In a fill
  // strip of 650 pixels with "Lumière" shown at 564-582, the colour code at 580-595 meets it and
  // is dropped.
  for (TRect* r : {&p.instant, &p.texture, &p.vertical, &p.horizon, &p.incline, &p.boite_tolerance, &p.plus,
                   &p.moins, &p.timer, &p.teinte, &p.lumiere, &p.exclusif, &p.rvb, &p.rouge, &p.vert, &p.bleu,
                   &p.stop, &p.code_couleur, &p.couleur_courante, &p.echange, &p.seconde_couleur})
    fixes.push_back(r);
  for (TRect* r : fixes) {
    // Controls already hidden are skipped; otherwise their empty rectangles would be entered as
    // granted places.
    if (r->right <= r->left) continue;
    if (premier_chevauche(*r, pris) != nullptr) {
      *r = kVide;
      continue;
    }
    pris.push_back(*r);
  }
  // Slots that a switch fills while the strip is shown (the threshold slider
  // under "Souligner", "Stop" while the animation runs) stay free, so that
  // the buttons below do not jump at each toggle.
  if (Outil_Dessin == TOD_Point && h >= 601) pris.push_back(rangee(580, 600));
  // Reserving a slot that its control already holds changes nothing, since the second entry blocks
  // the same rows. The reservation comes after the fixed controls, so it affects only the movable
  // ones.
  if (Outil_Dessin == TOD_remplissage && !normal_selected && h > 682) pris.push_back(rangee(662, 682));
  // At the bottom the small button can meet the second swatch. For the fill tool at h = 700 it
  // wants 680-698 while the swatch holds 675-695, so its search restarts at 510-528 and goes down
  // from there.
  const bool petit_fermer_au_bas = p.petit_fermer.right > p.petit_fermer.left;
  if (petit_fermer_au_bas && premier_chevauche(p.petit_fermer, pris) != nullptr)
    p.petit_fermer = TRect{2, h - 190, 58, h - 172};  // where the close group's button stands
  // The order is again the precedence, as each control placed here becomes an obstacle for the
  // next. For the point tool at h = 800, "Alpha" keeps 600-620, "plus" slides from 520 to 620-644,
  // and "Aléatoire" then slides from 550 to 644-662.
  for (TRect* r : {&p.modes[kAlpha], &p.cadran, &p.memoire, &p.menu_plus, &p.aleatoire, &p.fondu, &p.arondi,
                   &p.fermer, &p.aide, &p.filet, &p.pixeliser, &p.effacer, &p.copier, &p.petit_fermer}) {
    if (r->right <= r->left) continue;
    // The loop ends because each turn moves the control strictly down: an overlap means q->bottom
    // is below r->top, so d is positive, and an obstacle once passed cannot be met again.
    while (const TRect* q = premier_chevauche(*r, pris)) {
      // Brings the top to the obstacle's bottom and shifts both edges alike, which keeps the
      // height. At h = 1000 the copy icon at 906-918 meets "Effacer" at 890-908, d is 2, and it
      // ends at 908-920.
      const std::int32_t d = q->bottom - r->top;
      r->top += d;
      r->bottom += d;
    }
    // Tested only after the search, since the free place found may lie partly below the client
    // area.
    if (r->bottom > h) {
      *r = kVide;
      continue;
    }
    pris.push_back(*r);
  }
}

// ---- 2. painting ----------------------------------------------------------------------------

namespace {

// Centres by the measured size, so the result depends on the font selected in dc at the time. The
// text colour is left changed, and a caller that draws text itself afterwards has to set its own.
void texte_centre(HDC dc, const TRect& r, const char* texte, COLORREF couleur) {
  SetTextColor(dc, couleur);
  SIZE s{0, 0};
  const std::string t(texte);
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  TextOutA(dc, (r.left + r.right - s.cx) / 2, (r.top + r.bottom - s.cy) / 2, t.c_str(), int(t.size()));
}

// Paints one button, or nothing for a hidden control, so Paint can call it without testing each
// place. The yellow frame under the mouse is worked out at painting time, which is why WMMousemove
// invalidates the strip.
void bouton(HDC dc, const TRect& r, const char* texte, COLORREF fond, HWND fenetre) {
  if (r.right <= r.left) return;
  Soft_rectangle(dc, r.left, r.top, r.right, r.bottom, fond);
  if (fenetre != nullptr && is_la_souris_est_situer_sur_ce_bouton(fenetre, r)) {
    // The hollow brush keeps Rectangle from filling over the background just drawn.
    HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
    HGDIOBJ ap = SelectObject(dc, p);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    // The pen has to be out of the device context before DeleteObject, because GDI does not delete
    // an object that is still selected. The same order is kept throughout the painting code.
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(p);
  }
  texte_centre(dc, r, texte, RGB(255, 255, 255));
}

void rectangle_plein(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  RECT rr{r.left, r.top, r.right, r.bottom};
  FillRect(dc, &rr, b);
  DeleteObject(b);
}

}  // namespace

void TOutilWindowBitmap::Paint(HDC dc, PAINTSTRUCT&) {
  // Size used when there is no window to ask, so that the strip can also be painted into a bare
  // device context.
  RECT client{0, 0, 60, 600};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const std::int32_t h = client.bottom, w = client.right;
  // Done before any drawing, and the result is what the mouse handlers will test until the next
  // painting.
  Placer_les_controles(h);
  const TRect tout{0, 0, w, h};
  // The background is a gradient drawn one row at a time, each row with a pen of its own colour.
  for (std::int32_t y = 0; y < h; ++y) {
    HPEN p = CreatePen(PS_SOLID, 1, COLORREF(toolbar::Get_color_degrader_barre(y, h, &tout, 1)));
    HGDIOBJ a = SelectObject(dc, p);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, w, y);
    SelectObject(dc, a);
    DeleteObject(p);
  }
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ ancienne_police = font != nullptr ? SelectObject(dc, font) : nullptr;
  // Tool cells and their pictures.
  for (std::int32_t i = 0; i < 6; ++i) {
    const TRect& r = Rectangles_outils[i];
    // A cell without room for its bottom plus a margin of 6 is left out. WMLBUTTONDOWN repeats
    // this test, so a tool that is not drawn cannot be chosen either; the two conditions must
    // change together.
    if (r.bottom + 6 >= h) continue;
    const bool survol = hwindow != nullptr && is_la_souris_est_situer_sur_ce_bouton(hwindow, r);
    // The cell index is compared directly with the tool, so Rectangles_outils must stay in the
    // order of the TCase_Outil_de_dessin values.
    const COLORREF c = i == Outil_Dessin ? (survol ? RGB(255, 255, 255) : RGB(255, 255, 0))
                                         : (survol ? RGB(0, 255, 255) : RGB(0, 204, 204));
    Soft_rectangle(dc, r.left, r.top, r.right, r.bottom, c);
  }
  HPEN noir = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  HGDIOBJ ancien_stylo = SelectObject(dc, noir);
  // Hollow, so that the circle, the square and the ellipse let the cell's colour show through.
  // Only the dot of the first tool gets a black brush.
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  if (Rectangles_outils[0].bottom + 6 < h) {
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ a = SelectObject(dc, b);
    Ellipse(dc, 26, 18, 34, 26);
    SelectObject(dc, a);
    DeleteObject(b);
  }
  if (Rectangles_outils[1].bottom + 6 < h) {
    MoveToEx(dc, 18, 47, nullptr);
    LineTo(dc, 44, 73);
  }
  if (Rectangles_outils[2].bottom + 6 < h) Ellipse(dc, 18, 89, 42, 114);
  if (Rectangles_outils[3].bottom + 6 < h) Rectangle(dc, 19, 130, 41, 154);
  if (Rectangles_outils[4].bottom + 6 < h) Ellipse(dc, 18, 174, 42, 189);
  SelectObject(dc, ancien_stylo);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(noir);
  if (Rectangles_outils[5].bottom + 6 < h) rozo_flood_file_image(dc, 16, 206);

  const TPlaces_de_la_bande& p = places;
  // Size area.
  if (p.taille.right > p.taille.left) {
    auto triangle = [&](const TRect& r, bool choisi) {
      const bool survol = hwindow != nullptr && is_la_souris_est_situer_sur_ce_bouton(hwindow, r);
      // Being the chosen step counts before being under the mouse: a chosen triangle stays red
      // when hovered, and the other one turns from black to yellow.
      const COLORREF c = choisi ? RGB(255, 0, 0) : survol ? RGB(255, 255, 0) : RGB(0, 0, 0);
      // Anti-aliased, filled in its colour and outlined in black as the
      // strip's pen draws.
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush b(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
      Gdiplus::Pen contour(Gdiplus::Color(255, 0, 0, 0), 1.0f);
      // The two top corners and the middle of the bottom edge, so the triangle points down.
      const Gdiplus::PointF pts[3] = {{Gdiplus::REAL(r.left), Gdiplus::REAL(r.top)},
                                      {Gdiplus::REAL(r.right), Gdiplus::REAL(r.top)},
                                      {Gdiplus::REAL(r.left + r.right) / 2, Gdiplus::REAL(r.bottom)}};
      g.FillPolygon(&b, pts, 3);
      g.DrawPolygon(&contour, pts, 3);
    };
    triangle(p.triangle_precis, Triangle_step == TCh_more_precise);
    triangle(p.triangle_consequent, Triangle_step == TCh_more_large);
    POINT grand[3] = {{12, 260}, {48, 260}, {30, 278}};
    Polygon(dc, grand, 3);
    if (Image_selectionnee() != nullptr) {
      // The inverse of Taille_depuis_la_zone: a size of 60 in precise steps or 80 in large steps
      // puts the line at y = 270. Sizes that would put it at 280 or lower get no line, only the
      // number.
      const std::int32_t y = 260 + (Triangle_step == TCh_more_precise ? round_border_size / 6 : round_border_size / 8);
      if (y < 280) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, 60, y);
      }
      texte_centre(dc, TRect{0, 270, 60, 286}, std::to_string(round_border_size).c_str(), RGB(0, 0, 0));
    }
  }
  // Brush modes.
  for (std::int32_t i = 0; i < kNombreDeModes; ++i) {
    const bool on = this->*(kModes[i].interrupteur);
    // "Alpha" turns green when on, where the other modes turn maroon; blue is off for all of them.
    const COLORREF c = i == kAlpha ? (on ? kVert : kBleu) : (on ? kMarron : kBleu);
    bouton(dc, p.modes[i], kModes[i].libelle, c, hwindow);
  }
  if (p.rotonde.right > p.rotonde.left) {
    const TRect& r = p.rotonde;
    // Eight ellipses laid over each other, from light to dark as they shrink from a half width of
    // 10 to 3. The percentage flattens them: at 50 the outer one is 6 pixels high on each side of
    // the centre, and the extra pixel keeps it visible at 0.
    for (std::int32_t k = 0; k < 8; ++k) {
      HBRUSH b = CreateSolidBrush(Get_HLS_RGB(0, 0.9 - k * 0.1, 0.0));
      HGDIOBJ a = SelectObject(dc, b);
      const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, rr = 10 - k;
      Ellipse(dc, cx - rr, cy - rr * position_rotonde / 100 - 1, cx + rr, cy + rr * position_rotonde / 100 + 1);
      SelectObject(dc, a);
      DeleteObject(b);
    }
    texte_centre(dc, r, (std::to_string(position_rotonde) + "%").c_str(), RGB(0, 0, 0));
  }
  if (p.seuil.right > p.seuil.left) {
    const TRect& r = p.seuil;
    rectangle_plein(dc, TRect{r.left, r.top + 8, r.right, r.top + 12}, RGB(0, 0, 0));
    // Adding left and right gives the width only because the row starts at 0. A threshold of 85
    // puts the knob at x = 20, the same point from which WMLBUTTONDOWN computes 85.
    const std::int32_t x = (r.left + r.right) * Seuil_peindre_en_jaune / 255;
    HGDIOBJ a = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Ellipse(dc, x - 5, r.top + 5, x + 5, r.top + 15);
    SelectObject(dc, a);
    const std::string v = std::to_string(Seuil_peindre_en_jaune * 100 / 255) + " %";
    SetTextColor(dc, RGB(0, 0, 0));
    // The percentage is written at the end away from the knob: on the left once the threshold
    // passes 127, otherwise on the right.
    TextOutA(dc, Seuil_peindre_en_jaune > 127 ? r.left : r.right - 22, r.top + 2, v.c_str(), int(v.size()));
  }
  // Figure tools.
  if (p.remplit.right > p.remplit.left) {
    // "Remplit" stands out in a larger face than the strip's.
    HFONT grande = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ avant = grande != nullptr ? SelectObject(dc, grande) : nullptr;
    bouton(dc, p.remplit, "Remplit", k_Rect_Filled_Figure ? kMarron : kBleu, hwindow);
    // The strip's font goes back in before the larger one is deleted, and the buttons that follow
    // are drawn with it.
    if (avant != nullptr) SelectObject(dc, avant);
    if (grande != nullptr) DeleteObject(grande);
  }
  const char* degrades[4] = {"Aucun", "Radial", "Axial X", "Axial Y"};
  // Same order as the labels, the rows of p.degrades and the assignments in WMLBUTTONDOWN.
  const bool etats[4] = {Degrade_aucun, Degrade_radial, Degrade_axial_x, Degrade_axial_y};
  for (std::int32_t i = 0; i < 4; ++i) bouton(dc, p.degrades[i], degrades[i], etats[i] ? kMarron : kBleu, hwindow);
  bouton(dc, p.rvb_hls, Degrade_en_rvb ? "RVB" : "HLS", kBleu, hwindow);
  // Fill tool.
  const char* genres[6] = {"Normal", "Opacité", "Gradian", "Rainbow", "Cercle", "Parallèle"};
  const bool genres_on[6] = {normal_selected, opacite_selected, gradian_selected,
                             rainbow_selected, circle_selected, parallele_selected};
  // In the fill tool the colours are the other way round from the brush modes: blue means on and
  // maroon means off.
  for (std::int32_t i = 0; i < 6; ++i) bouton(dc, p.genres[i], genres[i], genres_on[i] ? kBleu : kMarron, hwindow);
  // One button with three captions. Under "Opacité" it names the current effect, otherwise it
  // reads "Instant Fill"; its colour follows the same flag in both cases.
  bouton(dc, p.instant, opacite_selected ? (bool_filled_instantaner ? "Opaciter" : "Illuminer") : "Instant Fill",
         bool_filled_instantaner ? kBleu : kMarron, hwindow);
  bouton(dc, p.texture, "Texture", texture_selected ? kBleu : kMarron, hwindow);
  bouton(dc, p.vertical, "Vertical", parallele_vertical_selected ? kMarine : kMarron, hwindow);
  bouton(dc, p.horizon, "Horizon", parallele_horizontal_selected ? kMarine : kMarron, hwindow);
  bouton(dc, p.incline, "Incliné", parallele_incliner ? kMarine : kMarron, hwindow);
  if (p.cadran.right > p.cadran.left) {
    HGDIOBJ a = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const std::int32_t cx = p.cadran.left + 30, cy = p.cadran.top + 30;
    Ellipse(dc, cx - 28, cy - 28, cx + 28, cy + 28);
    SelectObject(dc, a);
    // The angle is kept in degrees and turned into radians here for cos and sin.
    const double t = angle_inclinaison * std::numbers::pi / 180;
    auto point = [&](double r, double da) {
      // The sine is subtracted because y grows downwards on the screen, so angles run
      // counter-clockwise as in geometry.
      return POINT{cx + std::int32_t(pas_round(r * std::cos(t + da))), cy - std::int32_t(pas_round(r * std::sin(t + da)))};
    };
    // A thin needle: the tip at radius 28 and two base points at radius 3, a quarter turn to each
    // side. At 0 degrees that is the tip (cx + 28, cy) with the base at (cx, cy - 3) and (cx, cy +
    // 3).
    POINT tri[3] = {point(28, 0), point(3, 1.5707963267948966), point(3, -1.5707963267948966)};
    HBRUSH jaune = CreateSolidBrush(RGB(255, 255, 0));
    HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ ab = SelectObject(dc, jaune), ap = SelectObject(dc, rouge);
    Polygon(dc, tri, 3);
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(jaune);
    DeleteObject(rouge);
  }
  if (p.boite_tolerance.right > p.boite_tolerance.left) {
    bouton(dc, p.boite_tolerance, (std::to_string(tolerance) + "%").c_str(), kBleu, hwindow);
    rectangle_plein(dc, p.plus, RGB(255, 0, 0));
    texte_centre(dc, p.plus, "+", RGB(255, 255, 255));
    rectangle_plein(dc, p.moins, kBleu);
    texte_centre(dc, p.moins, "-", RGB(255, 255, 255));
  }
  bouton(dc, p.memoire, "Mémoire", memoriser_selected ? RGB(0, 160, 0) : kMarron, hwindow);
  if (p.timer.right > p.timer.left) {
    // While the animation runs the button is plain red and ignores the mouse, which sets it apart
    // from the maroon of the stopped state.
    if (timer_remplissage) {
      rectangle_plein(dc, p.timer, RGB(255, 0, 0));
      texte_centre(dc, p.timer, "Timer", RGB(255, 255, 255));
    } else {
      bouton(dc, p.timer, "Timer", kMarron, hwindow);
    }
  }
  auto interrupteur = [&](const TRect& r, const char* t, bool on) { bouton(dc, r, t, on ? kBleu : kMarron, hwindow); };
  interrupteur(p.teinte, "Teinte", Tolerance_teinte);
  interrupteur(p.lumiere, "Lumière", Tolerance_lumiere);
  interrupteur(p.exclusif, "Exclusif", Tolerance_exclusif);
  interrupteur(p.rvb, "RVB", Tolerance_rvb);
  interrupteur(p.rouge, "Rouge", Tolerance_rouge);
  interrupteur(p.vert, "Vert", Tolerance_vert);
  interrupteur(p.bleu, "Bleu", Tolerance_bleu);
  // "Stop" has no state of its own, so it is drawn as off.
  interrupteur(p.stop, "Stop", false);
  // Lower part.
  bouton(dc, p.aleatoire, "Aléatoire", kBleu, hwindow);
  bouton(dc, p.fondu, "Fondu", kBleu, hwindow);
  bouton(dc, p.arondi, "Arondi", kBleu, hwindow);
  bouton(dc, p.fermer, "Fermer", kBleu, hwindow);
  bouton(dc, p.aide, "Aide...", kBleu, hwindow);
  bouton(dc, p.filet, "Filet", kBleu, hwindow);
  bouton(dc, p.pixeliser, "Pixeliser", kBleu, hwindow);
  bouton(dc, p.effacer, "Effacer", kBleu, hwindow);
  if (p.copier.right > p.copier.left) Paint_icone_Copier_html(dc, p.copier.left, p.copier.top);
  if (p.petit_fermer.right > p.petit_fermer.left) {
    rectangle_plein(dc, p.petit_fermer, kBleu);
    texte_centre(dc, p.petit_fermer, "Fermer", RGB(255, 255, 255));
  }
  bouton(dc, p.menu_plus, "plus", kMarron, hwindow);
  if (p.code_couleur.right > p.code_couleur.left) {
    // The text is rebuilt from the current colour at each painting, so it follows a colour changed
    // elsewhere.
    DLL_TcolorRef_to_text_html(couleur_courante(), pc_hex_color_html, false, true);
    le_rect_de_couleur_hexadecimal = p.code_couleur;
    rect_copier_html = p.copier;
    // One colour per character: the first is black, then come pairs in red, green and blue,
    // matching the channel that each pair of digits in an HTML code stands for.
    const COLORREF couleurs[7] = {RGB(0, 0, 0),   RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 160, 0),
                                  RGB(0, 160, 0), RGB(0, 0, 255), RGB(0, 0, 255)};
    std::int32_t x = 4;
    // Characters are drawn singly because each has its own colour, and x moves on by the measured
    // width because the font need not have a fixed pitch. A shorter text ends the loop at its
    // terminating zero.
    for (std::int32_t i = 0; i < 7 && pc_hex_color_html[i] != 0; ++i) {
      SetTextColor(dc, couleurs[i]);
      TextOutA(dc, x, p.code_couleur.top, &pc_hex_color_html[i], 1);
      SIZE s{0, 0};
      GetTextExtentPoint32A(dc, &pc_hex_color_html[i], 1, &s);
      x += s.cx;
    }
    auto pastille = [&](const TRect& r, COLORREF c) {
      HBRUSH b = CreateSolidBrush(c);
      HGDIOBJ a = SelectObject(dc, b);
      RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
      SelectObject(dc, a);
      DeleteObject(b);
    };
    pastille(p.couleur_courante, couleur_courante());
    rectangle_plein(dc, p.echange, RGB(160, 160, 160));
    pastille(p.seconde_couleur, seconde_couleur());
  }
  // The caller's device context gets its font back; none was replaced when font is null.
  if (ancienne_police != nullptr) SelectObject(dc, ancienne_police);
}

// ---- 3. left button -----------------------------------------------------------------------------

void TOutilWindowBitmap::Taille_depuis_la_zone(std::int32_t y) {
  // Turns a height in the size area into a brush size. At y = 270 precise steps give 60, or 120
  // with Ctrl held, and large steps give 80. On the top row the results are 6, 12 and 1, so the
  // size does not reach zero.
  if (Triangle_step == TCh_more_precise) {
    round_border_size = std::max(1, y - 260) * 6;
    if (touche(VK_CONTROL)) round_border_size *= 2;
  } else {
    round_border_size = std::max(1, (y - 260) * 8);
  }
  Invalidate();
}

// Settles which of the four exclusive modes wins when several are on. The tests run in order and
// each one clears the switches tested after it, so the precedence is "Unichrom", "Négatif",
// "Souligner", then "Alpha".
void TOutilWindowBitmap::Regles_des_modes() {
  auto eteindre = [this](std::initializer_list<std::int32_t> indices) {
    for (std::int32_t i : indices) this->*(kModes[i].interrupteur) = false;
  };
  // Indices: 0 Gradian .. 9 Diminuer, 10 Unichrom, 11 Négatif, 12 Souligner, 13 Alpha (Multicoul, 2, stays).
  if (k_monochrome_brush) eteindre({0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13});
  if (k_negatif_brush) eteindre({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13});
  if (k_peindre_jaune) {
    // This runs on each press that applies the rules while "Souligner" is on, not only when it is
    // switched on, so the brush is brought back to yellow each time.
    brosse_courante.lbColor = RGB(255, 255, 0);
    Unit_status::Show_this_color_instead(RGB(255, 255, 0));
    eteindre({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
  }
  if (k_peindre_alpha) eteindre({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

void TOutilWindowBitmap::WMLBUTTONDOWN(TMessage& msg) {
  // The 16-bit halves are read as signed numbers: with the mouse captured, a point left of or
  // above the strip has negative coordinates, and 0xFFFF must become -1 and not 65535.
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  const TPlaces_de_la_bande& p = places;
  // In help mode a press only opens a help page. It returns before souris_down is set, so a
  // following move does not count as a drag.
  if (disque != nullptr && disque->Aide()) {
    Aide_context(dedans(p.menu_plus, x, y) ? kAidePlus : kAidePeinture);
    return;
  }
  souris_down = true;
  // Cleared for a press in the size area with the point tool, which changes no mode and therefore
  // leaves the mode rules out.
  bool regles = true;
  RECT client{0, 0, 60, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  for (std::int32_t i = 0; i < 6; ++i)
    if (dedans(Rectangles_outils[i], x, y) && Rectangles_outils[i].bottom + 6 < client.bottom)
      Outil_Dessin = TCase_Outil_de_dessin(i);
  if (dedans(p.taille, x, y)) {
    // Only the point tool gives the two small triangles their menus on a left press. With the
    // other tools the whole area sets the size from the height of the click.
    if (Outil_Dessin == TOD_Point) {
      regles = false;
      if (dedans(p.triangle_precis, x, y)) {
        HMENU m = CreatePopupMenu();
        wutil::Appendmenu(m, MF_STRING, 8000, "Plus précis");
        Ouvrir_le_menu(m);
      } else if (dedans(p.triangle_consequent, x, y)) {
        HMENU m = CreatePopupMenu();
        wutil::Appendmenu(m, MF_STRING | (Triangle_step == TCh_more_precise ? MF_CHECKED : 0), 8000, "Plus précis");
        wutil::Appendmenu(m, MF_STRING | (Triangle_step == TCh_more_large ? MF_CHECKED : 0), 8001, "Plus conséquent");
        HMENU s = CreatePopupMenu();
        // Number of lines per menu column. The 768 sizes make 24 columns of 32, or 20 columns of
        // 40 on a screen wider than 1440 pixels.
        const std::int32_t colonne = GetSystemMetrics(SM_CXSCREEN) > 1440 ? 40 : 32;
        for (std::int32_t k = 1; k <= 768; ++k)
          wutil::Appendmenu(s, MF_STRING | (k > 1 && (k - 1) % colonne == 0 ? MF_MENUBARBREAK : 0), UINT_PTR(7000 + k),
                      (std::to_string(k) + (k == 1 ? " Pixel" : " Pixels")).c_str());
        wutil::Appendmenu(m, MF_POPUP, reinterpret_cast<UINT_PTR>(s), "Précisement");
        wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
        // Greyed, so it only reports the current size and cannot be chosen.
        wutil::Appendmenu(m, MF_STRING | MF_GRAYED, 0, (std::to_string(round_border_size) + " Pts").c_str());
        Ouvrir_le_menu(m);
      } else {
        Taille_depuis_la_zone(y);
      }
    } else {
      Taille_depuis_la_zone(y);
    }
  }
  for (std::int32_t i = 0; i < kNombreDeModes; ++i) {
    if (!dedans(p.modes[i], x, y)) continue;
    bool& s = this->*(kModes[i].interrupteur);
    s = !s;
    // The modes 0 to 8, apart from "Multicoul", work like radio buttons, while "Diminuer" and
    // "Multicoul" can be combined with them. Switching one off touches nothing else.
    if (s && (i <= 8 && i != kMultiCoul)) {
      for (std::int32_t j = 0; j <= 8; ++j)
        if (j != i && j != kMultiCoul) this->*(kModes[j].interrupteur) = false;
      // Without this, Regles_des_modes at the end of the press would find one of these three still
      // on and switch the newly chosen mode off again.
      k_monochrome_brush = k_negatif_brush = k_peindre_jaune = false;
    }
  }
  if (dedans(p.rotonde, x, y)) {
    // The dial spans x from 2 to 58, so x = 30 gives 28 * 100 / 56 = 50 percent.
    position_rotonde = std::clamp(std::int32_t(pas_round((x - p.rotonde.left) * 100.0 / (p.rotonde.right - p.rotonde.left))), 0, 100);
    // Lets WMMousemove go on turning the dial when the mouse leaves its row; the release clears
    // it.
    fenetre_en_cours_de_positionnement = true;
  }
  if (dedans(p.seuil, x, y)) {
    Seuil_peindre_en_jaune =
        std::clamp(std::int32_t(pas_round(double(x) / (p.seuil.right - p.seuil.left) * 255)), 0, 255);
    RegWritePrivateProfileInt("Zorid-draw", "Byte Peindre en Jaune", Seuil_peindre_en_jaune);
  }
  if (dedans(p.remplit, x, y)) k_Rect_Filled_Figure = !k_Rect_Filled_Figure;
  for (std::int32_t i = 0; i < 4; ++i)
    if (dedans(p.degrades[i], x, y)) {
      // Exactly one of the four flags is left true, whichever row was pressed.
      Degrade_aucun = i == 0;
      Degrade_radial = i == 1;
      Degrade_axial_x = i == 2;
      Degrade_axial_y = i == 3;
    }
  if (dedans(p.rvb_hls, x, y)) Degrade_en_rvb = !Degrade_en_rvb;
  // Collects whether any fill setting changed, so that the fill is redone once at the end however
  // many settings a click touched.
  bool refaire = false;
  for (std::int32_t i = 0; i < 6; ++i)
    if (dedans(p.genres[i], x, y)) {
      // The reset comes before the chosen flag is set; the other way round it would act on the new
      // choice too.
      set_etat_bouton_deselectionner();
      bool* genres[6] = {&normal_selected, &opacite_selected, &gradian_selected,
                         &rainbow_selected, &circle_selected, &parallele_selected};
      *genres[i] = true;
      refaire = true;
    }
  // The same command number as "Remplissage immédiat" in the timer menu, so the button and the
  // menu entry go through one handler. "Stop" does likewise with 20031, the number of "Timer
  // Stop".
  if (dedans(p.instant, x, y)) SendMessageA(hwindow, WM_COMMAND, 20060, 0);
  if (dedans(p.texture, x, y)) {
    // A second press on "Texture" goes back to the normal fill, so that some kind of fill stays
    // selected.
    if (!texture_selected) {
      set_etat_bouton_deselectionner();
      texture_selected = true;
      Afficher_menu_popup_texture();
    } else {
      set_etat_bouton_deselectionner();
      normal_selected = true;
    }
    refaire = true;
  }
  // The three directions exclude each other. A press on the one already chosen keeps it on and
  // still redoes the fill.
  auto sous_bouton = [&](const TRect& r, bool& etat) {
    if (!dedans(r, x, y)) return;
    parallele_vertical_selected = parallele_horizontal_selected = parallele_incliner = false;
    etat = true;
    refaire = true;
  };
  sous_bouton(p.vertical, parallele_vertical_selected);
  sous_bouton(p.horizon, parallele_horizontal_selected);
  sous_bouton(p.incline, parallele_incliner);
  if (dedans(p.cadran, x, y)) {
    // Measured from the centre of the 60 by 60 dial, the same centre that Paint uses for the
    // needle.
    angle_inclinaison = std::int32_t(pas_round(angle_degree(p.cadran.left + 30, p.cadran.top + 30, x, y)));
    RegWritePrivateProfileInt(kSection, "inclinaison", angle_inclinaison);
    refaire = true;
  }
  // The press does not change the tolerance itself. It starts a repeating timer, and a non-zero
  // timer_upgrade or timer_degrade tells WMLBUTTONUP that a button was being held.
  if (dedans(p.plus, x, y) && hwindow != nullptr) timer_upgrade = std::int32_t(SetTimer(hwindow, 111, UINT(Duree_d_exposition), nullptr));
  if (dedans(p.moins, x, y) && hwindow != nullptr) timer_degrade = std::int32_t(SetTimer(hwindow, 112, UINT(Duree_d_exposition), nullptr));
  if (dedans(p.memoire, x, y)) memoriser_selected = !memoriser_selected;
  if (dedans(p.timer, x, y)) Menu_du_timer();
  // Returns whether the place was hit, not the new state. The lines that depend on it therefore
  // run when the switch is turned off as well as on.
  auto bascule = [&](const TRect& r, bool& s) {
    if (!dedans(r, x, y)) return false;
    s = !s;
    refaire = true;
    return true;
  };
  if (bascule(p.teinte, Tolerance_teinte)) {
    // "Teinte" and "Lumière" exclude each other, and a press on either also turns "Mémoire" on.
    Tolerance_lumiere = false;
    memoriser_selected = true;
  }
  if (bascule(p.lumiere, Tolerance_lumiere)) {
    Tolerance_teinte = false;
    memoriser_selected = true;
  }
  bascule(p.exclusif, Tolerance_exclusif);
  bascule(p.rvb, Tolerance_rvb);
  bascule(p.rouge, Tolerance_rouge);
  bascule(p.vert, Tolerance_vert);
  bascule(p.bleu, Tolerance_bleu);
  if (dedans(p.stop, x, y)) SendMessageA(hwindow, WM_COMMAND, 20031, 0);
  if (dedans(p.aleatoire, x, y)) Show_menu_alea();
  if (dedans(p.fondu, x, y)) Show_menu_fade();
  if (dedans(p.arondi, x, y)) Show_menu_round();
  // Posted and not sent: the command is handled only after this press has finished, and the rest
  // of the method still uses the window.
  if ((dedans(p.fermer, x, y) || dedans(p.petit_fermer, x, y)) && disque != nullptr && disque->hwindow != nullptr)
    PostMessageA(disque->hwindow, WM_COMMAND, kCmdPeinture, 0);
  if (dedans(p.aide, x, y)) {
    // Help mode starts here, so the next press on the strip takes the early return at the top of
    // this method.
    if (disque != nullptr) disque->Set_aide(true);
    Aide_context(kAidePeinture);
  }
  if (dedans(p.filet, x, y)) Do_ajoute_un_filet();
  if (dedans(p.pixeliser, x, y)) Do_Divide_by_square();
  if (dedans(p.effacer, x, y)) Do_Clear_the_bitmap(seconde_couleur());
  if (dedans(p.copier, x, y) || dedans(p.code_couleur, x, y)) {
    // In help context 506 the icon does not copy, but a press on the code itself still does.
    if (!(dedans(p.copier, x, y) && disque != nullptr && disque->is_aide_context(506))) {
      char code[16] = {0};
      DLL_TcolorRef_to_text_html(couleur_courante(), code, false, true);
      // The palette dialog's copier says what went to the clipboard.
      if (dialogues_de_la_vue != nullptr)
        dialogues_de_la_vue->Copier_le_code_html(this, couleur_courante(), code);
      else
        Copier_dans_le_presse_papier(hwindow, code);
    }
  }
  if (dedans(p.menu_plus, x, y)) Menu_general();
  // The rules come after every toggle above and before the state is passed on, so that the other
  // views do not see two exclusive modes on at once.
  if (regles) Regles_des_modes();
  Actualiser_l_etat_de_la_peinture();
  if (refaire) Redo_flood_fill_les_oies();
  Invalidate();
  // The control centre and the coordinates panel show the paint state too.
  Actualiser_le_centre_de_controle();
  positionnement_redessiner();
  // Captured so that the release arrives here even when the button is let go outside the strip;
  // the "+" and "-" timers are stopped by that release.
  if (hwindow != nullptr) SetCapture(hwindow);
}

void TOutilWindowBitmap::WMLBUTTONUP(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  const TPlaces_de_la_bande& p = places;
  souris_down = false;
  if (hwindow != nullptr) ReleaseCapture();
  fenetre_en_cours_de_positionnement = false;
  if (timer_upgrade != 0 || timer_degrade != 0) {
    // Read before both identifiers are cleared just below, as it decides which value Redraw
    // receives.
    const bool moins = timer_degrade != 0;
    if (hwindow != nullptr) {
      KillTimer(hwindow, 111);
      KillTimer(hwindow, 112);
    }
    timer_upgrade = timer_degrade = 0;
    // The tolerance is saved once, when the button is let go, and not at each timer step.
    RegWritePrivateProfileInt(kSection, "tolerance", tolerance);
    if (memoriser_selected && disque != nullptr) disque->Redraw(moins ? kUndoRemplir : -1);
  }
  // Only the current colour's chooser is moved beside its swatch.
  if (dedans(p.couleur_courante, x, y)) Ouvrir_le_selecteur(true, &p.couleur_courante);
  if (dedans(p.seconde_couleur, x, y)) Ouvrir_le_selecteur(false, nullptr);
  // The swatches and the swap bar act on the release, after the capture has been given up, so the
  // chooser does not open while the strip still holds the mouse.
  if (dedans(p.echange, x, y)) Echanger_les_couleurs();
}

// ---- 4. right button, menus ------------------------------------------------------------------

void TOutilWindowBitmap::Ouvrir_le_menu(HMENU menu) {
  // Shows the menu at the mouse and then destroys it, submenus included. Callers hand the menu
  // over and must not use it afterwards; the choice reaches hwindow as a WM_COMMAND.
  if (menu == nullptr) return;
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(menu, 0, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void TOutilWindowBitmap::Menu_des_tailles(std::int32_t premier, std::int32_t dernier, std::int32_t premier_id,
                                          std::int32_t colonne, const char* suffixe_un, const char* suffixe) {
  HMENU m = CreatePopupMenu();
  // Identifiers run on from premier_id whatever the first size is. The call with 1, 199 and 9001
  // gives 9001 to 9199, with a new column every 20 entries.
  for (std::int32_t k = premier; k <= dernier; ++k)
    wutil::Appendmenu(m, MF_STRING | (k > premier && (k - premier) % colonne == 0 ? MF_MENUBARBREAK : 0),
                UINT_PTR(premier_id + k - premier), (std::to_string(k) + (k == 1 ? suffixe_un : suffixe)).c_str());
  Ouvrir_le_menu(m);
}

void TOutilWindowBitmap::Menu_des_tolerances() {
  HMENU m = CreatePopupMenu();
  // The identifier carries the value: 2000 + t, so 2070 means 70 percent. A tolerance between the
  // tens, such as 37, ticks no entry.
  for (std::int32_t t = 0; t <= 100; t += 10)
    wutil::Appendmenu(m, MF_STRING | (t == tolerance ? MF_CHECKED : 0), UINT_PTR(2000 + t), (std::to_string(t) + " %").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  const std::int32_t pas[4] = {1, 5, 10, 15};
  for (std::int32_t i = 0; i < 4; ++i)
    wutil::Appendmenu(m, MF_STRING | (FloodFill_step_increment == pas[i] ? MF_CHECKED : 0), UINT_PTR(5001 + i),
                ("Seuil incrémenté de " + std::to_string(pas[i]) + " %").c_str());
  Ouvrir_le_menu(m);
}

void TOutilWindowBitmap::Menu_du_timer() { Ouvrir_le_menu(Construire_le_menu_du_timer()); }

// Only builds the menu; whoever receives it has to destroy it, which Menu_du_timer leaves to
// Ouvrir_le_menu.
HMENU TOutilWindowBitmap::Construire_le_menu_du_timer() {
  HMENU m = CreatePopupMenu();
  // The 31 entries take 20000 to 20030, right up to "Timer Stop" at 20031. A 32nd would share its
  // number.
  for (std::int32_t k = 1; k <= 31; ++k)
    wutil::Appendmenu(m, MF_STRING | (value_incrementiel_remplissage == k ? MF_CHECKED : 0), UINT_PTR(19999 + k),
                (std::to_string(k) + "%").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  for (std::int32_t k = 1; k <= 10; ++k)
    wutil::Appendmenu(m, MF_STRING | (value_seuil == k * 10 ? MF_CHECKED : 0), UINT_PTR(20039 + k),
                (std::to_string(k * 10) + "%").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 20031, "Timer Stop");
  // The program's red cross, the close picture of the colour chooser.
  Enregistrer_les_pictogrammes_du_choix_des_couleurs();
  // The item must already be in the menu, since it is looked up by its command number. When no
  // picture is found the entry simply stays without one.
  if (HBITMAP b = Image_de_menu_du_programme(9512)) wutil::SetMenuItemBitmaps(m, 20031, MF_BYCOMMAND, b, b);
  if (!timer_remplissage) wutil::Appendmenu(m, MF_STRING | MF_GRAYED, 20032, "Timer Start");
  wutil::Appendmenu(m, MF_STRING | (timer_sens_inverse ? MF_CHECKED : 0), 20033, "Timer Inverse");
  // Here the duration itself is the command number, so 50, 100 and 200 have to stay free in the
  // strip's other menus.
  for (std::int32_t d : {50, 100, 200})
    wutil::Appendmenu(m, MF_STRING | (Duree_d_exposition == d ? MF_CHECKED : 0), UINT_PTR(d),
                ("Durée d'exposition " + std::to_string(d) + " millisecondes").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (bool_filled_instantaner ? MF_CHECKED : 0), 20060, "Remplissage immédiat");
  return m;
}

void TOutilWindowBitmap::Menu_general() { Ouvrir_le_menu(Construire_le_menu_general()); }

// Builds the "plus" menu and passes its ownership to the caller. The submenus are attached with
// MF_POPUP and go when the main menu is destroyed.
HMENU TOutilWindowBitmap::Construire_le_menu_general() {
  HMENU m = CreatePopupMenu();
  HMENU d = CreatePopupMenu();
  // Numbers are 1000 plus the size, from 1002 to 1320. The picture loop below repeats the same
  // list, so a size added here must be added there too.
  for (std::int32_t s : {2, 4, 8, 16, 32, 48, 64, 128, 256, 320})
    wutil::Appendmenu(d, MF_STRING | (round_border_size == s ? MF_CHECKED : 0), UINT_PTR(1000 + s),
                (std::to_string(s) + " Pixels").c_str());
  if (HBITMAP sans = Image_de_menu_du_programme(998), avec = Image_de_menu_du_programme(999); sans != nullptr || avec != nullptr)
    for (std::int32_t s : {2, 4, 8, 16, 32, 48, 64, 128, 256, 320})
      wutil::SetMenuItemBitmaps(d, UINT(1000 + s), MF_BYCOMMAND, sans, avec);
  wutil::Appendmenu(m, MF_POPUP, reinterpret_cast<UINT_PTR>(d), "Diamètre");
  // The numbers do not follow the display order, so entries can be moved freely as long as each
  // text keeps its number.
  const struct {
    std::int32_t id;
    const char* texte;
  } entrees[] = {{121, "Aléatoire"},
                 {122, "Quadrillage"},
                 {114, "Pixeliser"},
                 {116, "Filet"},
                 {118, "Arondi"},
                 {119, "Fondu"},
                 {117, "Effacer"},
                 {120, "Initialiser"},
                 {130, "Créer une palette Chromatique"},
                 {132, "Cinq fois cinq carreaux"},
                 {133, "Dessiner une roue chromatique"},
                 {134, "Dessiner une toile d'araigné"},
                 {139, "Dessiner une forêt d'Émeraude"}};
  for (const auto& e : entrees) wutil::Appendmenu(m, MF_STRING, UINT_PTR(e.id), e.texte);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 135, "Variation vertical haut en bas");
  wutil::Appendmenu(m, MF_STRING, 138, "Variation vertical bas en haut");
  wutil::Appendmenu(m, MF_STRING, 136, "Variation horizontale de gauche à droite");
  wutil::Appendmenu(m, MF_STRING, 137, "Variation horizontale de droite à gauche");
  HMENU c = CreatePopupMenu();
  const char* vitesses[6] = {"Cérelité une", "Cérelité deux", "Cérelité quatre",
                             "Cérelité huit", "Cérelité seize", "Cérelité trente deux"};
  // The speeds are powers of two: entry i stands for 1 << i, so i = 3 is ticked when Celerite is
  // 8. The numbers 140 to 145 run up to the submenu's help entry at 146.
  for (std::int32_t i = 0; i < 6; ++i)
    wutil::Appendmenu(c, MF_STRING | (Celerite == (1 << i) ? MF_CHECKED : 0), UINT_PTR(140 + i), vitesses[i]);
  wutil::Appendmenu(c, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(c, MF_STRING, 146, "Aide...");
  wutil::Appendmenu(m, MF_POPUP, reinterpret_cast<UINT_PTR>(c), "Cérelité");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 115, "Aide...");
  if (HBITMAP b = Image_de_menu_du_programme(9338)) wutil::SetMenuItemBitmaps(m, 115, MF_BYCOMMAND, b, b);
  wutil::Appendmenu(m, MF_STRING, 113, "Fermer");
  if (HBITMAP b = Image_de_menu_du_programme(10065)) wutil::SetMenuItemBitmaps(m, 113, MF_BYCOMMAND, b, b);
  wutil::Appendmenu(m, MF_STRING, 131, "Créer un bouton de style");
  return m;
}

void TOutilWindowBitmap::WMRButtonDown(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  const TPlaces_de_la_bande& p = places;
  if (dedans(p.triangle_precis, x, y) || dedans(p.triangle_consequent, x, y)) {
    // A right press on a triangle selects its step at once and saves it, where a left press with
    // the point tool opens a menu.
    Triangle_step = dedans(p.triangle_precis, x, y) ? TCh_more_precise : TCh_more_large;
    RegWritePrivateProfileInt(kSection, "Précision", Triangle_step);
    Invalidate();
    return;
  }
  // A right press here sets by how much "Diminuer" shrinks, from 1 to 32 pixels, and does not
  // toggle the mode.
  if (dedans(p.modes[kDiminuer], x, y)) {
    HMENU m = CreatePopupMenu();
    for (std::int32_t k = 1; k <= 32; ++k)
      wutil::Appendmenu(m, MF_STRING | (Decrement_diminuer == k ? MF_CHECKED : 0), UINT_PTR(6000 + k),
                  (std::to_string(k) + (k == 1 ? " Pixel" : " Pixels")).c_str());
    Ouvrir_le_menu(m);
    return;
  }
  if (dedans(p.boite_tolerance, x, y) || dedans(p.plus, x, y) || dedans(p.moins, x, y)) {
    Menu_des_tolerances();
    return;
  }
  if (dedans(p.couleur_courante, x, y) || dedans(p.seconde_couleur, x, y)) return;  // the release opens the chooser
  if (dedans(Rectangles_outils[5], x, y)) {
    TMessage m = msg;
    const TCase_Outil_de_dessin avant = Outil_Dessin;
    // Mouse_Right is run as if the fill tool were current, and the real tool is put back
    // afterwards, so a right press on the cell does not select it. It works on a copy of the
    // message, which leaves the caller's unchanged.
    Outil_Dessin = TOD_remplissage;
    Mouse_Right(m);
    Outil_Dessin = avant;
    return;
  }
  // Anywhere else on the strip a right press offers the exact sizes.
  Menu_des_tailles(1, 199, 9001, 20, " Pixel", " Pixels");
}

void TOutilWindowBitmap::WMRBUTTONUP(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  // A right release opens the chooser where it opens.
  if (dedans(places.couleur_courante, x, y)) Ouvrir_le_selecteur(true, nullptr);
  if (dedans(places.seconde_couleur, x, y)) Ouvrir_le_selecteur(false, nullptr);
}

// ---- 5. moves and wheel ----------------------------------------------------------------------

void TOutilWindowBitmap::WMMousemove(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  const TPlaces_de_la_bande& p = places;
  // Windows sends wheel messages to the window with the focus, so the strip takes it as soon as
  // the mouse moves over it.
  if (hwindow != nullptr && GetFocus() != hwindow) SetFocus(hwindow);
  if (souris_down) {
    if (dedans(p.taille, x, y)) Taille_depuis_la_zone(y);
    // The row is not tested, only the flag set by the press, so the drag may wander off the dial.
    // Dividing by the width less one lets the last pixel, x = 57, reach 55 * 100 / 55 = 100
    // percent.
    if (fenetre_en_cours_de_positionnement && p.rotonde.right > p.rotonde.left)
      position_rotonde = std::clamp(
          std::int32_t(pas_round((x - p.rotonde.left) * 100.0 / (p.rotonde.right - p.rotonde.left - 1))), 0, 100);
    // Unlike the percentage dial, the angle follows the mouse only while it stays inside the
    // square. Each move also saves the angle.
    if (dedans(p.cadran, x, y)) {
      angle_inclinaison = std::int32_t(pas_round(angle_degree(p.cadran.left + 30, p.cadran.top + 30, x, y)));
      RegWritePrivateProfileInt(kSection, "inclinaison", angle_inclinaison);
    }
  }
  // The cursor by area: help in help mode, a finger over what takes a click
  // of its own (swatches, swap bar, code, tolerance boxes, size area, dial).
  const char* curseur = nullptr;
  if (disque != nullptr && disque->Aide())
    curseur = "HELP_CURSOR";
  else if (dedans(p.couleur_courante, x, y) || dedans(p.seconde_couleur, x, y) || dedans(p.echange, x, y) ||
           dedans(p.code_couleur, x, y) || dedans(p.plus, x, y) || dedans(p.moins, x, y) ||
           dedans(p.taille, x, y) || dedans(p.cadran, x, y) || dedans(p.aide, x, y))
    curseur = "DOIGT_CURSOR";
  // With no cursor picked, or none found, the current cursor is left alone.
  if (curseur != nullptr)
    if (HCURSOR c = Curseur_du_programme(curseur)) SetCursor(c);
  if (dedans(p.couleur_courante, x, y)) Unit_status::Show_this_color_instead(couleur_courante());
  if (dedans(p.seconde_couleur, x, y)) Unit_status::Show_this_color_instead(seconde_couleur());
  // Repaints on each move because the hover frames and colours are worked out in Paint.
  Invalidate();
  Redessiner_le_bouton_d_occupation();
}

void TOutilWindowBitmap::WMMOUSEWHEEL(TMessage& msg) {
  // The high half is signed: positive when the wheel turns away from the user, negative towards
  // the user.
  const std::int32_t delta = std::int16_t((msg.WParam >> 16) & 0xFFFF);
  POINT c{0, 0};
  GetCursorPos(&c);
  // The cursor position is in screen coordinates and the places are in client coordinates.
  if (hwindow != nullptr) ScreenToClient(hwindow, &c);
  if (dedans(places.taille, c.x, c.y)) {
    if (Image_selectionnee() == nullptr) return;
    // The step is 10, or 4 with Shift, or 1 with Shift and Ctrl. Ctrl alone keeps the 10.
    const std::int32_t pas = touche(VK_SHIFT) ? (touche(VK_CONTROL) ? 1 : 4) : 10;
    // Turning towards the user enlarges the brush, while for the tolerance below it lowers the
    // value. The size stops at 1 going down and has no upper limit here.
    round_border_size = std::max(1, round_border_size + (delta < 0 ? pas : -pas));
    Invalidate();
    return;
  }
  // Outside the size area the wheel moves the tolerance by one per message, whatever the size of
  // delta, and holds it between 0 and 100.
  tolerance = std::clamp(tolerance + (delta > 0 ? 1 : -1), 0, 100);
  Invalidate();
  // The fill is redone at once only when there is a remembered one to redo; otherwise the new
  // tolerance is just displayed.
  if (memory_affecter) Redo_flood_fill_les_oies();
}
