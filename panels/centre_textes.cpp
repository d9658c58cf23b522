// Titles, coloured text lines, the line-thickness buttons and the file-name
// rows of the control centre. Their look follows the window's width (the
// client rectangle given to paint) and the colour preferences.
#include <algorithm>  // max
#include <cstdlib>  // strtod

#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/table_des_chaines.h"
#include "foundation/uregedit.h"        // RegWritePrivateProfileInt
#include "foundation/wutil.h"           // sDecimal
#include "foundation/wmain_state.h"     // video_inverse
#include "foundation/wutil_draw.h"
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // dessin_cyan, dessin_bleu, dessin_jaune, destin_noir, Soft_rectangle_rectangulaire
#include "framework/status_line.h"
#include "framework/wmain_services.h"   // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tool_defaults.h"        // epaisseur_bordure_cadre
#include "model/wformes.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {
// Draws labels by selecting a temporary font, writing the text and giving the font back. For image
// titles and coloured texts, Etendue repeats the font choice that paint makes, so the area it
// reports only fits while both agree. The thickness button works out its width and hover state
// while painting, and its click carries the value to the default, the stored preference and the
// selected shapes. File-name rows keep fixed list coordinates; scrolling is an offset of 24 pixels
// per row, subtracted when drawing and added to the pointer when testing it.
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kOrange = RGB(251, 156, 9);
constexpr COLORREF kJaune = RGB(255, 255, 0);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kMarine = RGB(0, 0, 128);

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
}
// The size starts at zero, so a failed measurement yields an empty extent instead of stray values.
// The result depends on the font selected in dc, which callers must choose first.
SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}
}  // namespace

// Draws the frame around a group, leaving a gap in its top edge for the title. The title itself is
// only measured here, in a font picked by window width, so that the line can start beside it.
// Windows of 900 pixels or less get no frame.
void TCadre_image::paint(HDC dc, const TRect& client) {
  const std::int32_t W = client.right;
  HFONT f = W >= 1200 ? Get_Make_Arial_Black(22) : W >= 880 ? Get_Make_Arial_Black(16) : Get_Make_Arial(14);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesure(dc, libeler);
  SelectObject(dc, ancienne);
  // GDI does not delete a font that is still selected, hence the old one goes back into the DC
  // first. The same order is kept wherever a font or pen is made in this file.
  DeleteObject(f);
  if (W <= 900) return;
  HPEN p = CreatePen(PS_SOLID, 1, Options_sans_divadudidiv() ? kBleu : RGB(0, 255, 255));
  HGDIOBJ ancien = SelectObject(dc, p);
  // The top edge runs at half the height of the title, so it looks as if it continues the text.
  const std::int32_t c = son_Rectangle.top + s.cy / 2;
  // Frame width in steps: 180 up to a window of 1080, 200 for 1081 to 1089, 240 for 1090 to 1199,
  // and 286 from 1200. The order of the tests matters, since 1085 must be caught before the last
  // choice.
  const std::int32_t D = W <= 1080 ? 180 : W < 1090 ? 200 : W >= 1200 ? 286 : 240;
  const std::int32_t l = son_Rectangle.left, t = son_Rectangle.top;
  // The path starts 6 pixels right of the title, goes right, down to 64 below the top, back left
  // and then up, stopping 2 pixels above the bottom of the title text. The outline therefore stays
  // open where the title stands.
  MoveToEx(dc, l + s.cx + 6, c, nullptr);
  LineTo(dc, l + D, c);
  LineTo(dc, l + D, t + 64);
  LineTo(dc, l, t + 64);
  LineTo(dc, l, t + s.cy - 2);
  SelectObject(dc, ancien);
  DeleteObject(p);
}

namespace {
// Where an image title or text line paints in font `f` (taken over and
// deleted): narrow windows write it 12 pixels left of its place, its shadow
// one further.
TRect etendue_d_un_texte_image(HDC dc, HFONT f, const TRect& place, const std::string& libelle, std::int32_t W) {
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesure(dc, libelle);
  SelectObject(dc, ancienne);
  DeleteObject(f);
  // With place.left at 100 and a window 1000 wide, the text starts at 88 and the extent ends at 88
  // + s.cx + 1; the extra pixel is for the shadow.
  const std::int32_t x = W >= 1200 ? place.left : place.left - 12;
  return TRect{x, place.top, x + s.cx + 1, place.top + s.cy + 1};
}
}  // namespace

TRect TTitleControle_image::Etendue(HDC dc, const TRect& client) {
  const std::int32_t W = client.right;
  return etendue_d_un_texte_image(dc, Get_Make_Arial_Black(W >= 1200 ? 22 : 16), son_Rectangle, libeler, W);
}

// Writes the title twice, the second time one pixel right and down in another colour, which gives
// the relief. The second pass must come last because it covers most of the first.
void TTitleControle_image::paint(HDC dc, const TRect& client) {
  const std::int32_t W = client.right;
  SetBkMode(dc, TRANSPARENT);
  HFONT f = Get_Make_Arial_Black(W >= 1200 ? 22 : 16);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const bool forcees = Couleurs_forcees();
  SetTextColor(dc, forcees ? kJaune : Options_Zorid() ? kBleu : RGB(192, 192, 192));
  if (W >= 1200)
    text(dc);
  else
    ecrire(dc, son_Rectangle.left - 12, son_Rectangle.top, libeler);
  SetTextColor(dc, forcees || Options_Zorid() ? kOrange : kBleu);
  if (W >= 1200)
    ecrire(dc, son_Rectangle.left + 1, son_Rectangle.top + 1, libeler);
  else
    ecrire(dc, son_Rectangle.left - 11, son_Rectangle.top + 1, libeler);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

TTExtControle_image::TTExtControle_image(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                         std::int32_t bas, const std::string& libelle,
                                         const std::string& commentaire_, std::int32_t valeur, COLORREF couleur)
    : TRectControle(gauche, haut, droite, bas, libelle, commentaire_, valeur), ma_couleur(couleur) {}

namespace {
// The coloured texts' font for a window this wide.
HFONT police_du_texte_image(std::int32_t W) {
  // Shared by Etendue and paint, so the measured font is the painted one. The caller owns the
  // returned font and has to delete it.
  return Options_Zorid() ? Get_MakeDefaultCalibri(W >= 1200 ? 20 : 16, true) : Get_Make_Arial_Narrow(W >= 1200 ? 22 : 16);
}
}  // namespace

TRect TTExtControle_image::Etendue(HDC dc, const TRect& client) {
  const std::int32_t W = client.right;
  return etendue_d_un_texte_image(dc, police_du_texte_image(W), son_Rectangle, libeler, W);
}

// Two passes of the same label: c1 colours the first, c2 the second. Both depend on the display
// options and, in some branches, on the tile's own colour.
void TTExtControle_image::paint(HDC dc, const TRect& client) {
  const std::int32_t W = client.right;
  SetBkMode(dc, TRANSPARENT);
  const bool zorid = Options_Zorid(), sans = Options_sans_divadudidiv(), forcees = Couleurs_forcees();
  HFONT f = police_du_texte_image(W);
  HGDIOBJ ancienne = SelectObject(dc, f);
  // The sans option wins over zorid, and zorid over the plain look. ma_couleur shows in this first
  // pass only in the plain look without forced colours.
  COLORREF c1 = sans ? kOrange : zorid ? (forcees ? RGB(255, 0, 0) : kJaune) : (forcees ? kBlanc : ma_couleur);
  SetTextColor(dc, c1);
  if (W >= 1200) {
    text(dc);
  } else {
    ecrire(dc, son_Rectangle.left - 12, son_Rectangle.top, libeler);
    if (sans) text_out_find_next(dc, son_Rectangle.left - 12, son_Rectangle.top, libeler, ".", RGB(255, 99, 99));
  }
  COLORREF c2 = kBleu;
  if (sans) {
    c2 = kBleu;
  } else if (zorid) {
    // Under zorid the second colour is looked up by exact match on ma_couleur. For RGB(128, 255,
    // 128) without forced colours, c1 is yellow and c2 is RGB(249, 117, 96); with forced colours
    // they become red and white. A colour changed by even one unit at its creation falls to the
    // last case.
    if (ma_couleur == kOrange)
      c2 = kBleu;
    else if (ma_couleur == RGB(252, 207, 198))
      c2 = forcees ? kJaune : kBleu;
    else if (ma_couleur == RGB(128, 255, 128))
      c2 = forcees ? kBlanc : RGB(249, 117, 96);
    else
      c2 = forcees ? ma_couleur : kBleu;
  } else {
    c2 = forcees ? kJaune : kMarine;
  }
  SetTextColor(dc, c2);
  if (W >= 1200)
    text(dc);
  else
    ecrire(dc, son_Rectangle.left - 11, son_Rectangle.top + 1, libeler);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// ---- TSizeControle --------------------------------------------------------------------

TRect TSizeControle::Etendue(HDC dc, const TRect&) {
  HFONT f = Get_Make_Arial_Black(18);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesure(dc, libeler);
  SelectObject(dc, ancienne);
  DeleteObject(f);
  // Takes the width from the text but the height from the existing rectangle, as paint does.
  // Nothing is stored here; paint is what updates son_Rectangle.
  return TRect{son_Rectangle.left, son_Rectangle.top, son_Rectangle.left + s.cx, son_Rectangle.bottom};
}

// Paints the thickness button with a background for chosen, hovered or idle, in two palettes
// depending on video_inverse. The hover state is read from the live pointer, not remembered from
// situer.
void TSizeControle::paint(HDC dc, const TRect&) {
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  // GetCursorPos answers in screen coordinates while the rectangle is in client coordinates, so
  // the point must be converted before the hit test.
  if (WindowControle != nullptr) ScreenToClient(WindowControle->hwindow, &curseur);
  HFONT f = Get_Make_Arial_Black(18);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesure(dc, libeler);
  // The right edge is fitted to the text before the hover test, and stays that way for later calls
  // of situer and clic.
  son_Rectangle.right = son_Rectangle.left + s.cx;
  const bool survol = dedans(TPoint{curseur.x, curseur.y});
  if (video_inverse) {
    if (affecter)
      dessin_cyan(dc, son_Rectangle, 1);
    else if (survol)
      dessin_bleu(dc, son_Rectangle, 1.78, kBleu);
    else
      destin_noir(dc, son_Rectangle);
  } else {
    if (affecter)
      dessin_bleu(dc, son_Rectangle, 1, kBleu);
    else if (survol)
      dessin_jaune(dc, son_Rectangle);
    else
      dessin_cyan(dc, son_Rectangle, 1);
  }
  const bool deux = Options_Zorid() && Options_Varlen();
  COLORREF c;
  // The text colour follows the same states as the background: being chosen is tested first, then
  // hover. In the normal palette hover alone does not alter the text, only the background.
  if (video_inverse)
    c = affecter ? (survol ? RGB(128, 0, 0) : kBleu) : survol ? RGB(0, 255, 255) : deux ? kJaune : kBlanc;
  else
    c = affecter ? (survol ? kOrange : kBleu) : deux ? kBleu : RGB(0, 0, 0);
  SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, c);
  ecrire(dc, son_Rectangle.left, son_Rectangle.top, libeler);
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

void TSizeControle::text_avec_virgule_color(HDC dc, COLORREF) {
  ecrire(dc, son_Rectangle.left, son_Rectangle.top, libeler);
}

bool TSizeControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) Unit_status::Show_a_message_court("Sélectionner une épaisseur de tracer de " + libeler + " mm", kStatusBleu, 0);
  return d;
}

// Applies the thickness written in the label to the default and to the selection. A hit without an
// active layer still returns true, so the click is consumed with nothing changed.
bool TSizeControle::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return true;
  // The label is in millimetres, as the status message says, and the conversion takes tenths: a
  // label of 0.5 is passed on as 5.
  const std::int32_t valeur = _10mm_to_log_pouce(Valeur_saisie(libeler) * 10);
  // A zero value leaves the default and the stored preference as they were; the selection below is
  // still given it.
  if (valeur != 0) {
    epaisseur_bordure_cadre = valeur;
    RegWritePrivateProfileInt("&", "Épaisseur de la Bordure", valeur);
  }
  const std::int32_t n = calque->count_sel();
  if (n > 0) {
    // Only the selection's area is repainted: its rectangle before the
    // change (a thinner stroke leaves less) and after it (a thicker one
    // reaches further).
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
    for (std::int32_t i = 0; i < n; ++i)
      if (TForme* f = calque->formindex(i)) {
        // Both thickness fields are set together and before calcul, so the shape is recalculated
        // with the new value. Null entries in the selection are skipped.
        f->epaisseur = valeur;
        f->epaisseur_went = valeur;
        f->calcul();
      }
    if (Disque_window_services() != nullptr) {
      Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
      // Called once after the loop, so the whole selection is recorded under text 1500 in one go
      // rather than shape by shape.
      if (tcol_plan* d = Disque_window_services()->wmsg.col_dessin) d->Annul_String(Texte_de_la_chaine(1500));
    }
    MainWindow_selection_changer();
  }
  return true;
}

// ---- file-name rows ---------------------------------------------------------------------

void TFilenameControle::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  text(dc);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// Draws the row shifted up by `a` rows on an opaque pale blue ground. A row whose top is 100
// appears at 52 when a is 2. The text colour must be set by the caller beforehand, which is how
// the two Paint_decalage methods differ.
void TFilenameControle::Affiche(HDC dc, std::int32_t a) {
  SetBkColor(dc, RGB(207, 230, 253));
  SetBkMode(dc, OPAQUE);
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  textxy(dc, son_Rectangle.left, son_Rectangle.top - 24 * a);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

void TFilenameControle::Paint_decalage(HDC dc, std::int32_t a, TPoint curseur) {
  // The pointer is moved into list coordinates, the reverse of the drawing shift: with a at 2, a
  // pointer at y 60 is tested as 108, which falls in the row stored at 100 and drawn at 52.
  const bool dans = dedans(TPoint{curseur.x, curseur.y + 24 * a});
  SetTextColor(dc, dans ? kMarine : kBleu);
  Affiche(dc, a);
  if (dans) {
    HPEN p = CreatePen(PS_SOLID, 1, kBlanc);
    HGDIOBJ ancien = SelectObject(dc, p);
    // RoundRect fills with the current brush, so without the null brush the frame would paint over
    // the text just written. The stock brush needs no deletion, unlike the pen.
    HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const std::int32_t t = son_Rectangle.top - 24 * a;
    RoundRect(dc, son_Rectangle.left - 2, t - 1, son_Rectangle.right + 1,
              t + (son_Rectangle.bottom - son_Rectangle.top) - 1, 3, 3);
    SelectObject(dc, b);
    SelectObject(dc, ancien);
    DeleteObject(p);
  }
}

// Directories mark hover by text colour alone, without the frame used for files.
void TDirectoryControle::Paint_decalage(HDC dc, std::int32_t a, TPoint curseur) {
  SetTextColor(dc, dedans(TPoint{curseur.x, curseur.y + 24 * a}) ? kBlanc : kMarine);
  Affiche(dc, a);
}

// Marks the row with a blue bar reaching to the right edge of the window. The bar is 30 pixels
// high while rows are 24 apart, so it overlaps the next row by 6; painting order between rows
// therefore shows.
void TFilenameControle::Paint_hilite(HDC dc, std::int32_t a) {
  const std::int32_t t = son_Rectangle.top - 24 * a;
  RECT fenetre{0, 0, 0, 0};
  if (WindowControle != nullptr) GetClientRect(WindowControle->hwindow, &fenetre);
  Soft_rectangle_rectangulaire(dc, TRect{2, t, fenetre.right, t + 30}, kBleu);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kJaune);
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  textxy(dc, son_Rectangle.left, t);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// Raises `maximum` to the width of this label if it is wider and never lowers it, so one variable
// can be passed through a list of rows. It measures in the font the rows paint with. When no DC is
// obtained, the value is left untouched.
void TFilenameControle::get_max_with(std::int32_t& maximum) {
  HWND fenetre = WindowControle != nullptr ? WindowControle->hwindow : nullptr;
  HDC dc = GetDC(fenetre);
  if (dc == nullptr) return;
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesure(dc, libeler);
  SelectObject(dc, ancienne);
  DeleteObject(f);
  ReleaseDC(fenetre, dc);
  maximum = std::max<std::int32_t>(maximum, s.cx);
}
