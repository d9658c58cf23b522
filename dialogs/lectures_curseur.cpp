/*
 * Draws two small popups beside the pointer and moves them on each call to
 * Lectures_suivre_la_souris. That function creates a popup when its global pointer is nil, copies
 * the current state into it, then calls its Deplace, which places the window, repaints it and
 * shows or hides it. Paint rereads the cursor or uses the stored lines and colour, so state has to
 * be set before Deplace runs. The destructors reset the globals, which lets a later move build a
 * new popup. Free functions turn twips, pixels and angles into text.
 */
#include "dialogs/lectures_curseur.h"

#include <algorithm>  // sort, min
#include <cmath>      // nearbyint

#include "dialogs/outils_couleur.h"
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"     // log_pouce_to_10mm
#include "foundation/trec_pref.h"
#include "foundation/utile.h"        // distance, angle_radian, angle_degree
#include "foundation/wmain_state.h"  // the inverted video
#include "foundation/wutil.h"        // Real_to_pchar_format
#include "foundation/wutil_draw.h"   // text_out_find_next
#include "framework/popup_bar_survole.h"  // Survole_de_la_souris
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "framework/toolbar.h"       // Get_color_degrader_barre
#include "model/col_plan.h"          // table_couleur_par_defaut
#include "model/points.h"            // Tdeux_point
#include "model/u_object.h"          // metalist
#include "model/view_mapping.h"      // my_dptolp, my_lptodp
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "framework/show_a_loupe.h"  // Win_Show_a_loupe
#include "framework/wcontrol.h"     // Tcheckbox
#include "view/disque_window.h"
#include "view/outil_palette.h"     // TOutilWindow
#include "view/aides_survol.h"      // the correspondence lines, their colours and order
#include "view/outils.h"            // Caler_sur_la_grille
#include "view/popup_des_coordonnees.h"  // kClasseDesCoordonnees
#include "model/tool_defaults.h"     // ppr
#include "foundation/pascal_math.h"  // rnd

TWinShowCMJN* un_popup_show_CMJN = nullptr;
TWin_show_coordonner* un_popup_show_Coordonner = nullptr;

namespace {

std::string reel(double v, std::int32_t decimales) {
  char b[128] = {};
  Real_to_pchar_format(v, b, 0, decimales);
  return b;
}


}  // namespace

// Formats one coordinate or one signed offset; Paint passes both through here. Only the pixel unit
// reads `pixels`, every other form starts from `twips`.
std::string Texte_de_la_coordonnee(std::int32_t twips, t_coordonne unite, double taille_page, std::int32_t pixels,
                                   bool en_centimetres) {
  // Tenths of a millimetre: 1440 twips give 254, which becomes 25.4 mm after division by 10, 2.54
  // cm by 100 and 0.0254 m by 10000.
  const double dixiemes = twips * 254.0 / 1440.0;
  switch (unite) {
    case TCorrd_Centimetre:
      return en_centimetres ? reel(dixiemes / 100, 2) + " Cm" : reel(dixiemes / 10, 2) + " mm";
    case TCorrd_Metre: return reel(dixiemes / 10000, 1) + " Mètre";
    case TCorrd_Pouce: return reel(twips / 1440.0, 2) + " " + "Pouce";
    case TCorrd_pixel: return std::to_string(pixels) + " Pixel";
    case TCorrd_Twips: return std::to_string(twips) + " Twips";
    // The zero test guards the division, and Paint does pass 0 when the window has no drawing.
    // With a page 12000 twips wide, 3000 twips read as 25 %.
    case TCorrd_Pourcent: return taille_page == 0 ? "" : reel(twips * 100.0 / taille_page, 2) + " %";
    default: return "";
  }
}

// Exact matches only: 450 gives "Pi/4" while 449 and 0 give an empty text. The caller therefore
// rounds to a tenth of a degree first.
const char* Expression_en_Pi(std::int32_t d) {
  switch (d) {
    case 150: return "Pi/12";
    case 200: return "Pi/9";
    case 300: return "Pi/6";
    case 450: return "Pi/4";
    case 600: return "Pi/3";
    case 750: return "Pi/6+Pi/4";
    case 900: return "Pi/2";
    case 1200: return "2*Pi/3";
    case 1350: return "3*Pi/4";
    case 1500: return "5*Pi/6";
    case 1800: return "Pi";
    case 2100: return "7*Pi/6";
    case 2250: return "5*Pi/4";
    case 2700: return "3*Pi/2";
    case 3150: return "2*Pi-Pi/4";
    case 3300: return "11*Pi/6";
    case 3600: return "2*Pi";
    default: return "";
  }
}

// The origin is stored in logical units, so it is converted to device pixels before the
// subtraction. If it lands at (50, 30), the client point (120, 90) reads as (70, 60). Without a
// window handle the origin is subtracted unconverted.
TPoint Pixels_depuis_l_origine(TDisque_window& fenetre, TPoint client) {
  TPoint o = fenetre.wmsg.dec_origine;
  if (fenetre.hwindow != nullptr) my_lptodp(fenetre.hwindow, &o, 1);
  return TPoint{client.x - o.x, client.y - o.y};
}

// ---- the coordinate read-out ----------------------------------------------------------

TWin_show_coordonner::TWin_show_coordonner(TWinbase* fenetre_de_dessin) : Twindow(fenetre_de_dessin) {
  // Same size as the short form in Deplace, enough for the x and y lines alone.
  create("", 0, 0, 105, 33, false, false, nullptr, 0);
}

TWin_show_coordonner::~TWin_show_coordonner() {
  // The test keeps a popup that is no longer the current one from clearing the pointer to its
  // successor.
  if (un_popup_show_Coordonner == this) un_popup_show_Coordonner = nullptr;
}

std::string TWin_show_coordonner::GetClassName() { return kClasseDesCoordonnees; }
DWORD TWin_show_coordonner::Getstyle() { return WS_POPUP | WS_VISIBLE; }

// Places the popup beside the cursor, repaints it, then decides whether it shows. The reference
// fields must already be up to date, since they choose the height here and the number of lines in
// Paint.
void TWin_show_coordonner::Deplace() {
  POINT c{0, 0};
  GetCursorPos(&c);
  const bool gauche = trec_pref.bool_coordonnees_a_gauche != 0;
  const std::int32_t h = point_de_reference_existe ? 120 : 33;
  const std::int32_t x = gauche ? c.x - 105 : c.x + 10;
  // The bottom edge stays 10 pixels above the cursor in both sizes: at y = 400 the short form
  // spans 357 to 390 and the tall one 270 to 390. On the left side the popup hangs 24 pixels below
  // instead, its right edge at the cursor's x.
  const std::int32_t y = gauche ? c.y + 24 : c.y - (point_de_reference_existe ? 130 : 43);
  MoveWindow(hwindow, x, y, 105, h, TRUE);
  Invalidate();
  Update();
  // Stays false when there is no parent window, so the popup is then hidden.
  bool dedans = false;
  if (parent != nullptr && parent->hwindow != nullptr) {
    POINT p = c;
    ScreenToClient(parent->hwindow, &p);
    dedans = Dans_le_client(parent->hwindow, p.x, p.y);
  }
  // Showing without activation leaves the keyboard focus where it was while the pointer moves.
  ShowWindow(hwindow, dedans ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Paints from the live cursor position, not from a position handed over by Deplace. The lines
// below y = 31 belong to the tall form and are drawn only when a reference point exists.
void TWin_show_coordonner::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  for (std::int32_t i = 0; i < xy_rect.bottom; ++i)
    Trait(dc, 0, i, xy_rect.right, i, COLORREF(toolbar::Get_color_degrader_barre(i, xy_rect.bottom, &xy_rect, 1)));
  auto* d = dynamic_cast<TDisque_window*>(parent);
  // With a parent of another class, or one without a window, only the shaded background is drawn.
  if (d == nullptr || d->hwindow == nullptr) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  ScreenToClient(d->hwindow, &c);
  TPoint doc{c.x, c.y};
  my_dptolp(d->hwindow, &doc, 1);
  // With the magnetic grid on, the values read are those a click would take.
  const Trec_grid& grille = ppr.Rec_grid;
  // Used for the cursor and for the reference point alike, so an offset is measured between two
  // points treated by the same grid rule.
  auto caler = [&](TPoint& q) {
    Caler_sur_la_grille(q, grille.actif != 0, grille.isometric != 0, grille.index_unite_active, grille.af_pasx,
                        grille.af_pasy, d->wmsg.dec_origine);
  };
  caler(doc);
  // The syntax colouring redraws its tokens in the context's font: the
  // lines' own font stays selected for the whole paint.
  HFONT police = Police_arial(16);
  HGDIOBJ ancienne_police = SelectObject(dc, police);
  const bool cm = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  // Percentages are of the page the drawing window shows, whatever its size.
  const double W = d->wmsg.col_dessin != nullptr ? TDisque_window_base::largeur_page() : 0;
  const double Hp = d->wmsg.col_dessin != nullptr ? TDisque_window_base::hauteur_page() : 0;
  // Every text of the read-out is drawn, then its tokens are redrawn in
  // their colours.
  auto texte_colorie = [&](std::int32_t x, std::int32_t y, const std::string& texte, COLORREF couleur) {
    Texte_arial(dc, x, y, texte, 16, couleur);
    // COLORREF keeps blue in the high byte: 0x00FF00 is green, 0xFF0000 blue and 0x0000FF red.
    for (const char* motif : {"Cm", "mm", "Pi"}) text_out_find_next(dc, x, y, texte, motif, 0x00FF00);
    text_out_find_next(dc, x, y, texte, "Twips", 0xFF0000);
    for (const char* motif : {",", "=", "°", "#", "%"}) text_out_find_next(dc, x, y, texte, motif, 0x0000FF);
    for (const char* motif : {"/", "*", "+", "-"}) text_out_find_next(dc, x, y, texte, motif, 0);
  };
  auto ligne = [&](std::int32_t y, const std::string& texte) { texte_colorie(2, y, texte, 0); };
  // A Greek letter (the Symbol font's "D" is a delta, "a" an alpha) at the
  // start of a line; answers where the line's text goes on.
  auto grecque = [&](std::int32_t y, const char* lettre, COLORREF couleur) {
    HFONT f = CreateFontA(18, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "Symbol");
    HGDIOBJ a = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, couleur);
    TextOutA(dc, 2, y - 2, lettre, 1);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, lettre, 1, &s);
    // The previous font goes back before the delete, because GDI does not delete an object that is
    // still selected. The width was measured while the Symbol font was in place.
    SelectObject(dc, a);
    DeleteObject(f);
    return 2 + s.cx;
  };
  const TPoint pixels = Pixels_depuis_l_origine(*d, TPoint{c.x, c.y});
  ligne(1, "x=" + Texte_de_la_coordonnee(doc.x, unite_affichage, W, pixels.x, cm));
  ligne(16, "y=" + Texte_de_la_coordonnee(doc.y, unite_affichage, Hp, pixels.y, cm));
  if (point_de_reference_existe) {
    TPoint ref = point_de_reference;
    // The press is kept in client pixels and converted again at each paint. The pixel offsets
    // below use those raw positions, whereas the other units use the converted and aligned points.
    my_dptolp(d->hwindow, &ref, 1);
    caler(ref);
    // In the Symbol font "d" is the small delta and "D" the capital one; holding Ctrl switches to
    // the small.
    const char* delta = (GetKeyState(VK_CONTROL) & 0x8000) != 0 ? "d" : "D";
    const std::string dx = "x=" + Texte_de_la_coordonnee(doc.x - ref.x, unite_affichage, W, c.x - point_de_reference.x, cm);
    const std::string dy = "y=" + Texte_de_la_coordonnee(doc.y - ref.y, unite_affichage, Hp, c.y - point_de_reference.y, cm);
    std::int32_t x = grecque(31, delta, 0);
    texte_colorie(x, 31, dx, 0);
    x = grecque(46, delta, 0);
    texte_colorie(x, 46, dy, 0);
    const double a = angle_radian(ref.x, ref.y, doc.x, doc.y) * 180 / M_PI;
    const std::string texte = "=" + reel(a, 1) + " °";
    const COLORREF couleur_angle = a != 0 ? 0x6075F9 : 0x0000FF;
    x = grecque(61, "a", couleur_angle);
    texte_colorie(x, 61, texte, couleur_angle);
    // Rounding to tenths absorbs small errors: 44.96 degrees becomes 450 and shows "Pi/4", 44.94
    // becomes 449 and shows nothing.
    const std::string pi = Expression_en_Pi(rnd(a * 10));
    // The longest expressions start a little further left to fit.
    const std::int32_t recul = pi.size() >= 9 ? 8 : pi.size() >= 7 ? 6 : 0;
    // The two nine-character forms, such as "Pi/6+Pi/4", move 8 pixels left and "11*Pi/6" moves 6;
    // the others have at most six characters and stay in place.
    if (!pi.empty()) texte_colorie(x + Largeur_texte_arial(dc, texte, 16) + 20 - recul, 61, pi, 0x0000FF);
  }
  // `c` now holds client coordinates, while GetPixel on the screen's context needs screen ones,
  // hence a second read of the cursor.
  POINT e{0, 0};
  GetCursorPos(&e);
  HDC ecran = GetDC(nullptr);
  COLORREF p = GetPixel(ecran, e.x, e.y);
  ReleaseDC(nullptr, ecran);
  // CLR_INVALID has all its bits set and would otherwise be split into components like a real
  // colour; black replaces it.
  if (p == CLR_INVALID) p = 0;
  if (point_de_reference_existe) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    auto composante = [&](std::int32_t v) {
      // With Shift held, 128 out of 255 shows as "50 %".
      return shift ? std::to_string(rnd(v * 100.0 / 255)) + " %" : std::to_string(v);
    };
    // Red sits in the low byte: 0xC08040 splits into red 64, green 128 and blue 192.
    ligne(76, "Rouge=" + composante(p & 0xFF));
    ligne(88, "Vert=" + composante((p >> 8) & 0xFF));
    ligne(100, "Bleu=" + composante((p >> 16) & 0xFF));
    ligne(112, "CodeHexa #" + Hexlongint_24bits(p));
    // The colour's swatch, outlined in its complement.
    HBRUSH b = CreateSolidBrush(p);
    HPEN s = CreatePen(PS_SOLID, 1, p ^ 0xFFFFFF);
    HGDIOBJ ab = SelectObject(dc, b), as = SelectObject(dc, s);
    RoundRect(dc, 76, 80, 100, 100, 6, 6);
    SelectObject(dc, ab);
    SelectObject(dc, as);
    DeleteObject(b);
    DeleteObject(s);
  }
  // The attribute panel's hover handling: the colour under the pointer.
  TMessage survol{};
  survol.Msg = WM_MOUSEMOVE;
  // The casts keep the low 16 bits of each signed coordinate: -5 is packed as 0xFFFB and reads
  // back as -5 when taken as a signed word.
  survol.LParam = LPARAM(MAKELPARAM(std::uint16_t(std::int16_t(c.x)), std::uint16_t(std::int16_t(c.y))));
  SelectObject(dc, ancienne_police);
  DeleteObject(police);
  Survole_de_la_souris(d->hwindow, survol);
}

void TWin_show_coordonner::WMCHAR(TMessage& msg) {
  // Posts the key to the drawing window with its own message number. That is why the two handlers
  // below can share this body and still deliver their own message.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, msg.Msg, msg.WParam, msg.LParam);
}
void TWin_show_coordonner::WMSYSCHAR(TMessage& msg) { WMCHAR(msg); }
void TWin_show_coordonner::WMKeyUP(TMessage& msg) { WMCHAR(msg); }

// ---- the colour and lengths read-out --------------------------------------------------

TWinShowCMJN::TWinShowCMJN(TWinbase* owner) : Twindow(owner) {
  create("", 0, 0, 160, 18, false, false, nullptr, 0);
}

TWinShowCMJN::~TWinShowCMJN() {
  // Same rule as for the coordinate popup: only the current window clears the global.
  if (un_popup_show_CMJN == this) un_popup_show_CMJN = nullptr;
}

std::string TWinShowCMJN::GetClassName() { return "win_corva_un_popup_show_CMJN"; }
DWORD TWinShowCMJN::Getstyle() { return WS_POPUP | WS_VISIBLE; }

void TWinShowCMJN::Set_Angle_distance() { ShowWindow(hwindow, SW_SHOWNOACTIVATE); }

// In the lengths mode the popup gets one row of 18 pixels per line and hides when there is none.
// In the colour mode `lignes` is ignored and the height depends on the room left in the parent.
void TWinShowCMJN::Deplace(const std::vector<const Tdeux_point*>* lignes) {
  POINT c{0, 0};
  GetCursorPos(&c);
  RECT o{0, 0, 0, 0};
  if (parent != nullptr && parent->hwindow != nullptr) GetWindowRect(parent->hwindow, &o);
  if (un_show == 1) {
    if (lignes == nullptr || lignes->empty()) {
      ShowWindow(hwindow, SW_HIDE);
      return;
    }
    // The previous copies are freed and replaced as a whole, so Paint never reads a line that
    // belongs to the caller.
    liste.clear();
    for (const Tdeux_point* l : *lignes) liste.push_back(std::make_unique<Tdeux_point>(l->un.x, l->un.y, l->deux.x, l->deux.y));
    // Normally 180 wide, less near the parent's right edge: with the cursor at 1000 and the edge
    // at 1100, the width is 80.
    const std::int32_t largeur = std::min<std::int32_t>(c.x + 200, o.right) - c.x - 20;
    MoveWindow(hwindow, c.x + 20, c.y + 20, largeur, 18 * std::int32_t(liste.size()), TRUE);
    Set_Angle_distance();
  } else {
    RECT client{0, 0, 0, 0};
    if (parent != nullptr && parent->hwindow != nullptr) {
      GetClientRect(parent->hwindow, &client);
      POINT b{0, client.bottom};
      ClientToScreen(parent->hwindow, &b);
      // Room left under the popup's top, which lies 20 pixels below the cursor. A client bottom at
      // 900 and a cursor at 700 leave 180, so the height is 180 rather than 220; with 24 or less
      // the popup hides.
      const std::int32_t place = b.y - c.y - 20;
      if (place > 24) {
        MoveWindow(hwindow, c.x + 20, c.y + 20, 160, std::min(220, place), TRUE);
      } else {
        ShowWindow(hwindow, SW_HIDE);
        return;
      }
    }
  }
  Invalidate();
  Update();
  ShowWindow(hwindow, SW_SHOWNOACTIVATE);
}

void TWinShowCMJN::Set_couleur_CMJN(COLORREF une_couleur) {
  couleur = une_couleur;
  // The mode has to change before Deplace, whose other branch would hide the window on a nil list.
  un_show = 0;
  Deplace(nullptr);
}

void TWinShowCMJN::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  // Refreshed at each paint, before the two helpers that choose their text colours from it. Minus
  // one is Pascal's true for a LongBool; the code here only tests for non-zero.
  etat_noir = video_inverse ? -1 : 0;
  if (etat_noir) {
    HGDIOBJ ob = SelectObject(dc, GetStockObject(BLACK_BRUSH)), op = SelectObject(dc, GetStockObject(WHITE_PEN));
    Rectangle(dc, 0, 0, xy_rect.right, xy_rect.bottom);
    SelectObject(dc, ob);
    SelectObject(dc, op);
  } else {
    Rectangle(dc, 0, 0, xy_rect.right, xy_rect.bottom);
  }
  if (un_show == 1)
    Paint_angle_distance(dc);
  else
    Paint_les_composants_video(dc);
}

void TWinShowCMJN::Paint_angle_distance(HDC dc) {
  // Sorts borrowed pointers, leaving `liste` and its ownership untouched. The `< 0` turns the
  // three-way result into the strict ordering std::sort requires.
  std::vector<const Tdeux_point*> triees;
  for (const auto& l : liste) triees.push_back(l.get());
  std::sort(triees.begin(), triees.end(),
            [](const Tdeux_point* a, const Tdeux_point* b) { return Sorted_by_length(a, b) < 0; });
  const COLORREF etiquette = etat_noir ? 0xFFFF00 : 0xFF0000;
  // The "°" is redrawn in the context's font: the lines' own stays selected.
  HFONT police = Police_arial(14);
  HGDIOBJ ancienne_police = SelectObject(dc, police);
  for (std::size_t i = 0; i < triees.size(); ++i) {
    const Tdeux_point* p = triees[i];
    const std::int32_t y = 18 * std::int32_t(i) + 2;
    // Twips to millimetres: a length of 2880 gives 508 tenths, then 50.8.
    const double mm = distance(p->un.x, p->un.y, p->deux.x, p->deux.y) * 254.0 / 1440.0 / 10;
    const std::string texte = "Distance" + reel(mm, 2) + " mm" + "Angle" +
                              reel(angle_degree(p->un.x, p->un.y, p->deux.x, p->deux.y), 1) + "°";
    Texte_arial(dc, 2, y, texte, 14, etiquette);
    // The colour follows the rank after sorting, not the order in which the lines arrived.
    const COLORREF c = Trouver_une_couleur_selon_la_correspondance(std::int32_t(i));
    text_out_find_next(dc, 2, y, texte, "°", c);
    HPEN pen = CreatePen(PS_SOLID, 4, c);
    HGDIOBJ op = SelectObject(dc, pen);
    // The coloured stroke fills the rest of the row, at its mid-height: the third row has its text
    // at y = 38 and its stroke at y = 45.
    MoveToEx(dc, 2 + Largeur_texte_arial(dc, texte, 14), 18 * std::int32_t(i) + 9, nullptr);
    LineTo(dc, xy_rect.right - 2, 18 * std::int32_t(i) + 9);
    SelectObject(dc, op);
    DeleteObject(pen);
  }
  SelectObject(dc, ancienne_police);
  DeleteObject(police);
}

void TWinShowCMJN::Paint_les_composants_video(HDC dc) {
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  const COLORREF etiquette = etat_noir ? 0xFFFF00 : 0xFF0000;
  double C = 0, M = 0, Y = 0, K = 0;
  RGB_to_CMYB(couleur, C, M, Y, K);
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(couleur, h, l, s);
  // Values are right-aligned by measuring them: with W = 160, a margin of 42 and a text 30 wide,
  // drawing starts at 88 and ends at 118.
  auto rangee = [&](std::int32_t y, const char* nom, const std::string& valeur, std::int32_t marge) {
    Texte_arial(dc, 2, y, nom, 14, etiquette);
    Texte_arial(dc, W - marge - Largeur_texte_arial(dc, valeur, 14), y, valeur, 14, etat_noir ? 0xF0F0F0 : 0);
  };
  rangee(2, "Cyan", std::to_string(rnd(C * 100)) + " %", 42);
  rangee(18, "Magenta", std::to_string(rnd(M * 100)) + " %", 42);
  rangee(34, "Jaune", std::to_string(rnd(Y * 100)) + " %", 42);
  rangee(50, "Noir", std::to_string(rnd(K * 100)) + " %", 42);
  rangee(66, "Rouge", std::to_string(couleur & 0xFF), 32);
  rangee(82, "Vert", std::to_string((couleur >> 8) & 0xFF), 32);
  rangee(98, "Bleu", std::to_string((couleur >> 16) & 0xFF), 32);
  // The hue is printed as it comes, in degrees, while lightness and saturation are fractions
  // multiplied by 100.
  rangee(114, "Teinte", std::to_string(rnd(h)) + "°", 32);
  rangee(130, "Luminosité", std::to_string(rnd(l * 100)) + "%", 32);
  rangee(146, "Saturation", std::to_string(rnd(s * 100)) + "%", 32);
  const std::string nom = Recherche_couleur_plus_proche(couleur);
  if (!nom.empty()) Texte_arial(dc, 2, 162, nom, 14, etiquette);
  Texte_arial(dc, 2, 178, Code_html(couleur), 14, etiquette);
  HBRUSH b = CreateSolidBrush(couleur);
  HPEN p = CreatePen(PS_SOLID, 1, couleur ^ 0xFFFFFF);
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
  // Anchored to the bottom edge, so it moves up when Deplace has shortened the window; at the full
  // height of 220 it spans 199 to 219.
  RoundRect(dc, 2, H - 21, W - 2, H - 1, 6, 6);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
  DeleteObject(p);
}

// ---- following the pointer ------------------------------------------------------------

void Lectures_suivre_la_souris(TDisque_window_base& fenetre) {
  auto* palette = dynamic_cast<TOutilWindow*>(fenetre.window_outils.get());
  if (!bouton_gauche_enfonce && !fenetre.bool_is_Capture_une_couleur_survoller && palette != nullptr &&
      !palette->Est_la_petite_palette() && palette->check_reconnnaissance_placer != nullptr &&
      palette->check_reconnnaissance_placer->is_checked) {
    if (un_popup_show_CMJN == nullptr) un_popup_show_CMJN = new TWinShowCMJN(&fenetre);  // freed with its window
    POINT c{0, 0};
    GetCursorPos(&c);
    HDC ecran = GetDC(nullptr);
    const COLORREF p = GetPixel(ecran, c.x, c.y);
    ReleaseDC(nullptr, ecran);
    // A failed read keeps the last valid colour.
    if (p != CLR_INVALID) un_popup_show_CMJN->couleur = p;
    // "Afficher les composants de la couleur survollée" (10213) turns the
    // read-out between lengths and colour components; the window lives up
    // here, so the drawing window keeps the switch and the read-out follows.
    if (un_popup_show_CMJN->bascule_appliquee != fenetre.lecture_cmjn_un_show) {
      un_popup_show_CMJN->bascule_appliquee = fenetre.lecture_cmjn_un_show;
      un_popup_show_CMJN->un_show = un_popup_show_CMJN->un_show == 0 ? 1 : 0;
    }
    // The alignment lines the hover has just found give their lengths and angles.
    std::vector<const Tdeux_point*> lignes;
    metalist& correspondances = liste_des_correspondances();
    for (std::int32_t i = 0; i < correspondances.count(); ++i)
      if (const auto* s = dynamic_cast<const Tdeux_point*>(correspondances.at(i))) lignes.push_back(s);
    un_popup_show_CMJN->Deplace(&lignes);
  }
  if (trec_pref.bool_afficher_les_coordonner) {
    if (un_popup_show_Coordonner == nullptr)
      un_popup_show_Coordonner = new TWin_show_coordonner(&fenetre);  // freed with its window
    // Both reference fields are copied before Deplace, which sizes and repaints the popup from
    // them.
    un_popup_show_Coordonner->point_de_reference_existe = position_du_clic_existe != 0;
    un_popup_show_Coordonner->point_de_reference = position_du_clic;
    un_popup_show_Coordonner->Deplace();
  }
  if (Win_Show_a_loupe != nullptr) Win_Show_a_loupe->Redraw(-1);
}
