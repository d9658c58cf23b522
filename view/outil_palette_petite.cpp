// The compact tool palette: one big picture per tool in a column, the
// hand and broom row, the flow-chart tools when the height allows them,
// the attribute-tracer button, and below them the stack of option windows
// placed by the client height.
//
// Sections: layout · creation · painting · mouse · commands.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>  // pair
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/kv_ini.h"  // Global_ini_Write_boolean_preference
#include "foundation/uregedit.h"
#include "foundation/wutil_gradient.h"  // Change_in_pink_color
#include "framework/help_pages.h"       // Curseur_du_programme
#include "framework/wbase.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/bordure_de_la_grille.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"  // the tracer button, anti-aliased
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"
#include "foundation/table_des_chaines.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"    // MainWindow_selection_changer
#include "foundation/wmain_state.h"  // interface_sombre
#include "view/disque_window_base.h"
#include "view/options_palette.h"  // the nine option windows
#include "view/outil_palette.h"

// ---- layout ---------------------------------------------------------------------------------

namespace {
// One option window's place in a band of client heights: shown at (x, y)
// with the client width plus `largeur_en_plus`, when the height reaches
// `des_la_hauteur` (0: at any height of the band). `en_place`: shown but
// left where it was.
struct Tplace_dans_la_bande {
  Toption_compacte option;
  // The braces in the table below fill these in declaration order: {kOptionReticule, 512, 12, 0,
  // 0, 532} means y 512, height 12, x 0, no extra width, shown from height 532.
  std::int32_t y = 0, hauteur = 0, x = 0, largeur_en_plus = 0, des_la_hauteur = 0;
  bool en_place = false;
};
// The bands of client heights, each up to its `jusqu_a` (the last one
// without end), with the places of its option windows; an option a band
// does not name is hidden.
struct Tbande_de_hauteur {
  // Inclusive: a client height of 562 still belongs to the first band, 563 to the second.
  std::int32_t jusqu_a;
  std::vector<Tplace_dans_la_bande> places;
};
// Built once, at the first call. The rows must stay in ascending order of `jusqu_a`, because the
// search takes the first band that is high enough.
const std::vector<Tbande_de_hauteur>& Bandes_des_options() {
  static const std::vector<Tbande_de_hauteur> bandes = {
      {562,
       {{kOptionAlias, 474, 16},
        {kOptionParametre, 492, 16},
        {kOptionReticule, 512, 12, 0, 0, 532},
        {kOptionBoule, 526, 24, 0, 0, 532}}},
      {580,
       {{kOptionTransparence, 480, 45},
        {kOptionAlias, 530, 16},
        {kOptionNoirBlanc, 550, 16},
        {.option = kOptionParametre, .en_place = true}}},
      {650,
       {{kOptionTransparence, 475, 65},
        {kOptionAlias, 540, 20},
        {kOptionNoirBlanc, 560, 18},
        {kOptionParametre, 580, 16},
        {kOptionReticule, 600, 12},
        {kOptionBoule, 620, 24}}},
      {679,
       {{kOptionTransparence, 470, 115},
        {kOptionAlias, 585, 20},
        {kOptionNoirBlanc, 605, 16},
        {kOptionParametre, 622, 20},
        {kOptionReticule, 642, 12}}},
      {699,
       {{kOptionTransparence, 480, 130},
        {kOptionAlias, 610, 20},
        {kOptionNoirBlanc, 632, 18},
        {kOptionParametre, 650, 18},
        {kOptionReticule, 670, 12}}},
      {710,
       {{kOptionTransparence, 476, 155},
        {kOptionAlias, 630, 16},
        {kOptionNoirBlanc, 650, 16},
        {kOptionParametre, 670, 16},
        {kOptionReticule, 690, 12},
        {kOptionBoule, 708, 24}}},
      {770,
       {{kOptionTransparence, 478, 163},
        {kOptionAlias, 640, 18},
        {kOptionNoirBlanc, 660, 18},
        {kOptionParametre, 680, 19},
        {kOptionReticule, 700, 12},
        {kOptionBoule, 730, 24, 0, 0, 760},
        {kOptionLaser, 712, 16}}},
      {std::numeric_limits<std::int32_t>::max(),
       {{kOptionTransparence, 474, 226},
        {kOptionAlias, 700, 18},
        {kOptionNoirBlanc, 718, 21, -2, 2},
        {kOptionParametre, 740, 20},
        {kOptionReticule, 760, 12},
        {kOptionBoule, 776, 24},
        {kOptionQuadrillage, 797, 18},
        {kOptionCotation, 844, 18, 0, 0, 871},
        {kOptionLaser, 862, 18, 0, 0, 905}}},
  };
  return bandes;
}
}  // namespace

// Works from the two sizes alone and touches no window, so the result is still raw: a place may
// end below the column, which Disposer_les_options corrects. Example: w 32 and h 800 fall in the
// last band, where kOptionNoirBlanc gets x -2, y 718, width 34 and height 21, while
// kOptionCotation stays hidden because 800 is under 871.
Tdisposition_compacte Disposition_des_options(std::int32_t w, std::int32_t h) {
  Tdisposition_compacte d;
  // Every option counts as moved until an `en_place` entry says otherwise.
  d.deplacee.fill(true);
  for (const Tbande_de_hauteur& bande : Bandes_des_options()) {
    if (h > bande.jusqu_a) continue;
    for (const Tplace_dans_la_bande& p : bande.places) {
      // In the first band, a height of 531 leaves out the reticle and the ball, and 532 brings
      // both in.
      if (p.des_la_hauteur != 0 && h < p.des_la_hauteur) continue;
      if (p.en_place) {
        // No coordinates are given for this option, so a caller must test `deplacee` before using
        // its place. The window keeps the position an earlier layout gave it.
        d.deplacee[p.option] = false;
        d.place[p.option].visible = true;
      } else {
        d.place[p.option] = Tplace_d_option{true, p.x, p.y, w + p.largeur_en_plus, p.hauteur};
      }
    }
    // Later bands also satisfy the height test; going on would write their places over the ones
    // just chosen.
    break;
  }
  return d;
}

// ---- creation ---------------------------------------------------------------------------------

TSmallOutilWindow::TSmallOutilWindow(TWinbase* owner) : TOutilWindow(owner, true) {
  resize_ligne = nullptr;
  // False selects the outline pictures in Paint. WMLButtonDown switches each flag when its tool is
  // clicked while already current.
  flag_cercle_fermer = flag_rectangle_fermer = flag_rectarond_fermer = flag_star_fermer = false;
  deja_capturer = false;
}

TSmallOutilWindow::~TSmallOutilWindow() {
  // The option windows are the palette window's children: they go with it.
  options_.fill(nullptr);
}

TWinbase* TSmallOutilWindow::Get_neon_button() { return Small_Laser; }

DWORD TSmallOutilWindow::Getstyle() const { return WS_CHILD; }

// The windows must exist before they are laid out, since Disposer_les_options skips null entries.
void TSmallOutilWindow::Setupwindow() {
  setup_ok = true;
  Creer_les_options();
  Disposer_les_options();
}

void TSmallOutilWindow::Creer_les_options() {
  TWinbase* f = Fenetre_objet();
  // Without a parent window no option is created. The layout, `invalider` and the transparency
  // setters therefore test their pointers before use.
  if (f == nullptr || f->hwindow == nullptr) return;
  // Created in this order, with the palette as owner.
  SmallTransparent_slider = new TSmallTransparent_slider(f);
  SmallAlias = new TSmallAlias(f);
  Small_parametre = new TSmallParamColor(f);
  Small_reticule = new TSmall_reticule(f);
  Small_boule = new TSmall_rozo_boule(f);
  Small_quadrillage = new TSmall_rozo_quadrillage(f);
  Small_Cotation = new TSmall_Cotation(f);
  Small_Laser = new TSmallLaser(f);
  Small_Noir_ou_blanc = new TSmall_Noir_ou_blanc(f);
  // This array is indexed by Toption_compacte, so its order has to follow that enumeration and not
  // the creation order above.
  options_ = {SmallTransparent_slider, SmallAlias,        Small_Noir_ou_blanc, Small_parametre, Small_reticule,
              Small_boule,             Small_quadrillage, Small_Cotation,      Small_Laser};
}

// Works in three passes: find how far the stack must rise, raise it and hide what is still cut,
// then move and show the real windows. The first two only change the local layout, so no window is
// seen at an intermediate place.
void TSmallOutilWindow::Disposer_les_options() {
  HWND h = hwindow();
  if (h == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(h, &c);
  const std::int32_t H = c.bottom - c.top;
  Tdisposition_compacte d = Disposition_des_options(c.right - c.left, H);
  // The bands place some windows past the column's bottom (the reticle 3
  // pixels under the status line at 651, the ball 22 to 32 pixels at 700 to
  // 710). The stack is raised by what the windows cut by less than half
  // their height lack, and a window still cut is hidden.
  std::int32_t releve = 0;
  // At height 651 the reticle ends at 642 + 12 = 654, so 3 pixels are missing; 2 * 3 is within 12
  // and the stack rises by 3. At 705 the ball ends at 732 and lacks 27; 54 exceeds 24, so it asks
  // for no rise and is hidden by the next pass.
  for (std::int32_t i = 0; i < kNombreOptions; ++i) {
    const Tplace_d_option& p = d.place[std::size_t(i)];
    const std::int32_t manque = p.y + p.hauteur - H;
    // Options left in place are excluded: the y held for them is not their real position.
    if (p.visible && d.deplacee[std::size_t(i)] && manque > 0 && 2 * manque <= p.hauteur)
      releve = std::max(releve, manque);
  }
  for (std::int32_t i = 0; i < kNombreOptions; ++i) {
    Tplace_d_option& p = d.place[std::size_t(i)];
    if (!p.visible || !d.deplacee[std::size_t(i)]) continue;
    // The same rise applies to each placed window, which keeps the gaps between them.
    p.y -= releve;
    if (p.y + p.hauteur > H) p.visible = false;
  }
  bool signale = false;  // one report for the layout
  for (std::int32_t i = 0; i < kNombreOptions; ++i) {
    TWinbase* o = options_[std::size_t(i)];
    if (o == nullptr || o->hwindow == nullptr) continue;
    try {
      const Tplace_d_option& p = d.place[std::size_t(i)];
      // A hidden window is not moved. A shown one is moved before ShowWindow, so it appears
      // directly at its new place.
      if (p.visible && d.deplacee[std::size_t(i)]) MoveWindow(o->hwindow, p.x, p.y, p.largeur, p.hauteur, TRUE);
      ShowWindow(o->hwindow, p.visible ? SW_SHOW : SW_HIDE);
    } catch (...) {
      // One window failing to move leaves the others in place.
      if (!signale) Signaler_l_echec("Placement d'une option de la palette");
      signale = true;
    }
  }
}

void TSmallOutilWindow::wmsize(TMessage&) {
  Disposer_les_options();
  // No background erase is requested, since Paint covers the whole client area itself.
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

// ---- painting --------------------------------------------------------------------------------

namespace {

// The right and bottom edges are outside, so pictures that touch do not share a pixel row. An
// all-zero rectangle therefore contains no point; Paint uses that to switch a zone off.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

COLORREF couleur_de_survol() {
  return COLORREF(RegGetPrivateProfileInt("Panel  N°15", "Color tool", std::int32_t(RGB(252, 208, 198))));
}

// Every non-black pixel darker than 170 in all three channels of r becomes
// RGB 172,172,128: the hovered picture in the dark interface.
void eclaircir_les_sombres(HDC dc, const TRect& r) {
  // Reading and writing pixel by pixel is slow, so this is kept to the one hovered picture.
  for (std::int32_t y = r.top; y < r.bottom; ++y)
    for (std::int32_t x = r.left; x < r.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // Black is the background here: Paint has already inverted the white column. CLR_INVALID
      // comes back for points outside the bitmap or its clipping area.
      if (c == 0 || c == CLR_INVALID) continue;
      // All three channels must be dark: (100, 120, 90) is replaced, (100, 200, 90) is kept
      // because of its green.
      if (GetRValue(c) < 170 && GetGValue(c) < 170 && GetBValue(c) < 170) SetPixelV(dc, x, y, RGB(172, 172, 128));
    }
}

void invalider(TWinbase* o) {
  if (o != nullptr && o->hwindow != nullptr) InvalidateRect(o->hwindow, nullptr, FALSE);
}

std::int32_t compteur_du_balais() {
  return RegGetPrivateProfileInt("Configurer Page",
                                 "Compteur de la touche Majuscule de l'état du Balais et de l'outil main", 0);
}

}  // namespace

// Draws one picture and records its area in `rect`, which Outil_sous later uses to find the tool
// under the mouse. Painting thus also defines what can be clicked.
void TSmallOutilWindow::peindre_une_image(HDC dc, HBITMAP image, std::int32_t x, std::int32_t y, std::int32_t w,
                                          std::int32_t h, bool courant, TRect& rect) {
  // Set even when there is no bitmap, so the tool stays clickable without its picture.
  rect = TRect{x, y, x + w, y + h};
  if (image != nullptr) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(source, image);
    BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one device context at a time, so it is released here for
    // the next paint.
    SelectObject(source, a);
    DeleteDC(source);
  }
  // The hover tint comes before the inversion, so a hovered current tool shows the tint inverted.
  if (dans(rect, souris_)) Change_in_pink_color(dc, rect, couleur_de_survol());
  if (courant) InvertRect(dc, &rect);
}

// Everything is drawn into a memory bitmap and copied to the screen in one step, which avoids
// flicker. The tool rectangles are refreshed on the way, so the mouse methods rely on a paint
// having taken place.
void TSmallOutilWindow::Paint(HDC ecran) {
  HWND h = hwindow();
  TRect client{0, 0, 32, 480};
  if (h != nullptr) GetClientRect(h, &client);
  // At least one pixel each way, so that a collapsed window still gives a usable bitmap.
  const std::int32_t w = std::max<std::int32_t>(1, client.right), hh = std::max<std::int32_t>(1, client.bottom);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, w, hh);
  HGDIOBJ ancienne = SelectObject(dc, image);
  try {
    RECT tout{0, 0, w, hh};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The size test lets Paint ask about any tool number; one past the end of `col` simply counts
    // as not current.
    auto courant = [this](std::int32_t i) { return std::size_t(i) < col.size() && actif == col[std::size_t(i)].get(); };
    struct Image {
      std::int32_t outil;
      HBITMAP bitmap;
      std::int32_t haut, largeur, hauteur;
      TRect* rect;
    };
    const Image images[] = {
        {0, bitmap_arrow, 0, 30, 45, &rectangle_selected},
        {1, bitmap_texte, 46, 31, 34, &rectangle_texte},
        {2, bitmap_zoomed, 80, 31, 34, &rectangle_zooming},
        {3, flag_cercle_fermer ? bitmap_cercle_fermer : bitmap_cercle, 111, 30, 29, &rectangle_circulaire},
        {4, flag_rectangle_fermer ? bitmap_rectangle_fermer : bitmap_rectangle, 146, 30, 29, &rectangle_rectangle},
        {5, flag_rectarond_fermer ? bitmap_recarond_fermer : bitmap_recarond, 182, 32, 29, &rectangle_rectarond},
        {6, bitmap_arc, 216, 32, 29, &rectangle_arc},
        {7, bitmap_ligne, 250, 30, 29, &rectangle_ligne},
        {8, flag_star_fermer && bitmap_star_fermer != nullptr ? bitmap_star_fermer : bitmap_star, 284, 32, 40,
         &rectangle_etoile},
        {9, bitmap_spline, 318, 30, 29, &rectangle_spline},
        {10, bitmap_cubic, 352, 30, 29, &rectangle_spline_quadra},
        {11, bitmap_bezier, 386, 30, 29, &rectangle_bezier},
        {12, bitmap_rotation, 420, 30, 33, &rectangle_rotation},
    };
    for (const Image& i : images) peindre_une_image(dc, i.bitmap, 0, i.haut, i.largeur, i.hauteur, courant(i.outil), *i.rect);
    // The hand and broom row.
    {
      // The parity of the stored counter swaps the two colours: even gives a green row with a
      // salmon square under the broom, odd the reverse.
      const bool pair = compteur_du_balais() % 2 == 0;
      const COLORREF saumon = RGB(249, 117, 96), vert = RGB(0, 255, 0);
      HBRUSH rangee = CreateSolidBrush(pair ? vert : saumon);
      RECT r{0, 454, w, 474};
      FillRect(dc, &r, rangee);
      DeleteObject(rangee);
      HBRUSH carre = CreateSolidBrush(pair ? saumon : vert);
      RECT b{0, 454, 16, 474};
      FillRect(dc, &b, carre);
      DeleteObject(carre);
      // The hand's clickable area starts at x 7, left of its picture at x 16. It is set before the
      // drawing because the hover test below needs it.
      rectangle_hand = TRect{7, 454, 32, 471};
      const bool survol_main = dans(rectangle_hand, souris_);
      HBITMAP main = bitmap_hand;
      // In the dark interface the hovered hand has its own picture; if that one is missing, the
      // orange one serves.
      if (survol_main && interface_sombre && bitmap_hand_hls != nullptr) main = bitmap_hand_hls;
      else if (survol_main || courant(19)) main = bitmap_hand_orange;
      // Takes the picture's own area, 16 to 34, so that it does not replace the hand's clickable
      // area.
      TRect inutile{};
      peindre_une_image(dc, main, 16, 454, 18, 17, courant(18), inutile);
      rectangle_hand = TRect{7, 454, 32, 471};
      TDisque_window_base* d = dessin();
      TCalque* c = d != nullptr && d->wmsg.col_dessin != nullptr ? d->wmsg.col_dessin->calque_actif() : nullptr;
      // No drawing, no active layer and an empty layer all end in the branch without a broom.
      if (c != nullptr && c->count() > 0) {
        peindre_une_image(dc, bitmap_balais, 0, 454, 16, 17, courant(19), rectangle_balais);
        rectangle_balais = TRect{0, 454, 16, 471};
      } else {
        // The empty rectangle removes the broom from the mouse search.
        rectangle_balais = TRect{0, 0, 0, 0};
        // When courant(19) is true, `col` has more than 19 entries, so col[0] exists.
        if (courant(19)) Set_actif(col[0].get());  // no broom without elements
      }
    }
    // The flow-chart and arrow tools, as the height allows.
    rectangle_debut_fin = rectangle_losange = rectangle_triangle = rectangle_flecher = TRect{0, 0, 0, 0};
    // These rectangles were emptied just above, so a tool the height leaves out cannot be clicked.
    if (hh > 911) peindre_une_image(dc, bitmap_debut_fin, 0, 880, 30, 33, courant(20), rectangle_debut_fin);
    if (hh > 941) peindre_une_image(dc, bitmap_losange, 0, 910, 30, 33, courant(21), rectangle_losange);
    // Tool 23 stands above tool 22: the numbers do not follow the order on screen.
    if (hh > 971) peindre_une_image(dc, bitmap_triangle, 0, 940, 30, 33, courant(23), rectangle_triangle);
    if (hh > 1001)
      peindre_une_image(dc, courant(22) && bitmap_fleche_actif != nullptr ? bitmap_fleche_actif : bitmap_fleche, 0, 970,
                        30, 33, courant(22), rectangle_flecher);
    // The attribute tracer: a green circle with a red triangle inside.
    rect_attrib_tracer = TRect{0, 0, 0, 0};
    // The button ends at y 840, so it needs a height of at least 841. Below that its rectangle
    // stays empty and WMLButtonDown ignores it.
    if (hh > 840) {
      rect_attrib_tracer = TRect{6, 824, 22, 840};
      // Anti-aliased: the edges blend into the white column.
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush vert(Gdiplus::Color(255, 0, 160, 0));
      g.FillEllipse(&vert, 6.0f, 824.0f, 16.0f, 16.0f);
      Gdiplus::SolidBrush rouge(Gdiplus::Color(255, 255, 0, 0));
      const Gdiplus::PointF t[3] = {{14.0f, 827.0f}, {19.0f, 836.0f}, {9.0f, 836.0f}};
      g.FillPolygon(&rouge, t, 3);
    }
    if (interface_sombre) {
      // Inverts the finished picture, which lets one set of drawings serve both interfaces. The
      // one-pixel edge is left as it was.
      PatBlt(dc, 1, 1, w - 2, hh - 2, DSTINVERT);
      // The hovered picture, whichever tool: the column's thirteen, the
      // hand, the broom and the four flow-chart tools.
      const std::int32_t i = Outil_sous(souris_);
      const TRect* survole = nullptr;
      for (const Image& im : images)
        if (im.outil == i) survole = im.rect;
      const std::pair<std::int32_t, const TRect*> autres[] = {
          {18, &rectangle_hand},      {19, &rectangle_balais},   {20, &rectangle_debut_fin},
          {21, &rectangle_losange},   {22, &rectangle_flecher},  {23, &rectangle_triangle}};
      for (const auto& [outil, r] : autres)
        if (outil == i) survole = r;
      if (survole != nullptr) eclaircir_les_sombres(dc, *survole);
    }
  } catch (...) {
    // The copy and the clean-up below still run after a failure, so whatever was drawn is shown
    // and the GDI objects are released.
    Signaler_l_echec("Dessin de la palette d'outils");
  }
  BitBlt(ecran, 0, 0, w, hh, dc, 0, 0, SRCCOPY);
  // The bitmap must leave the device context before it can be deleted.
  SelectObject(dc, ancienne);
  DeleteObject(image);
  DeleteDC(dc);
}

// ---- mouse -----------------------------------------------------------------------------------

std::int32_t TSmallOutilWindow::Outil_sous(TPoint p) const {
  // The first match wins, so the order settles rows shared by two pictures: y 320 lies in both the
  // star (284 to 324) and the spline (318 to 347), and gives 8.
  const std::pair<const TRect*, std::int32_t> zones[] = {
      {&rectangle_selected, 0},      {&rectangle_texte, 1},      {&rectangle_zooming, 2},
      {&rectangle_circulaire, 3},    {&rectangle_rectangle, 4},  {&rectangle_rectarond, 5},
      {&rectangle_arc, 6},           {&rectangle_ligne, 7},      {&rectangle_etoile, 8},
      {&rectangle_spline, 9},        {&rectangle_spline_quadra, 10}, {&rectangle_bezier, 11},
      {&rectangle_rotation, 12},     {&rectangle_hand, 18},      {&rectangle_balais, 19},
      {&rectangle_debut_fin, 20},    {&rectangle_losange, 21},   {&rectangle_triangle, 23},
      {&rectangle_flecher, 22}};
  // The broom's square lies under the hand's area: it is tried first.
  if (dans(rectangle_balais, p)) return 19;
  for (const auto& z : zones)
    if (dans(*z.first, p)) return z.second;
  return -1;
}

void TSmallOutilWindow::WMLButtonDown(TMessage& msg) {
  TDisque_window_base* d = dessin();
  if (d != nullptr && d->is_aide_context(1189)) return;
  Redraw();
  // The signed conversion matters while the mouse is captured: a point left of or above the window
  // arrives as a large word, for example 65535 for -1.
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  // The tracer is a command and not a tool: the current tool stays and the drawing window is not
  // sent message 1214.
  if (dans(rect_attrib_tracer, p)) {
    if (HWND w = fenetre_du_dessin()) SendMessageA(w, WM_COMMAND, 9436, 0);
    return;
  }
  const std::int32_t i = Outil_sous(p);
  if (i >= 0 && std::size_t(i) < col.size()) {
    // Points to the filled flag of the clicked tool, for the four shapes that have one, and stays
    // null for the others.
    bool* remplir = nullptr;
    if (i == 3) remplir = &flag_cercle_fermer;
    if (i == 4) remplir = &flag_rectangle_fermer;
    if (i == 5) remplir = &flag_rectarond_fermer;
    if (i == 8) remplir = &flag_star_fermer;
    // The first click only activates the tool and keeps its last outline or filled state; the flag
    // changes once the tool is current.
    if (remplir != nullptr && actif == col[std::size_t(i)].get())
      *remplir = !*remplir;  // a second click switches between outline and filled
    else
      Activer_un_outil(i);
  }
  // Sent even when the click hit no picture, after any change of tool, so that Enum() reflects the
  // new state.
  if (HWND w = fenetre_du_dessin()) SendMessageA(w, 1214, WPARAM(Enum() & 0x7F), 0);
  Redraw();
}

void TSmallOutilWindow::WMLButtonUp(TMessage&) {}

// Chooses the tool as a left click would, runs its middle-button action, then returns to the
// arrow. Passing through WMLButtonDown means that a current shape tool also switches between
// outline and filled.
void TSmallOutilWindow::WMMButtonDown(TMessage& msg) {
  WMLButtonDown(msg);
  TDisque_window_base* d = dessin();
  if (d == nullptr) return;
  if (actif != nullptr) actif->middle(d->wmsg);
  Set_actif(col[0].get());
  d->Redraw(2479);
  Redraw();
}

void TSmallOutilWindow::WMRButtonDown(TMessage& msg) {
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  const std::int32_t i = Outil_sous(p);
  // Only the thirteen pictures of the column react; the hand, broom and flow-chart tools are left
  // out. `col` must hold at least 13 tools, as no size test follows.
  if (i < 0 || i > 12) return;
  Set_actif(col[std::size_t(i)].get());
  Redraw();
  TDisque_window_base* d = dessin();
  if (d != nullptr) col[std::size_t(i)]->right_clic(d->wmsg);
}

void TSmallOutilWindow::WMMouseMove(TMessage& msg) {
  HWND h = hwindow();
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  SetCursor(Disque_window_Aide ? Curseur_du_programme("HELP_CURSOR") : LoadCursorA(nullptr, IDC_ARROW));
  // The palette keeps the mouse while it is over the pictures, so that it
  // learns when the pointer leaves them.
  const bool dedans = p.x >= 0 && p.y >= 0 && p.y < 472 && h != nullptr && p.x < 40;
  if (dedans && !deja_capturer && h != nullptr) {
    // With the capture, moves outside the window still arrive here, and the first of them takes
    // the branch below.
    SetCapture(h);
    deja_capturer = true;
  } else if (!dedans && deja_capturer) {
    // Another window may have taken the capture since; it must not lose it here.
    if (GetCapture() == h) ReleaseCapture();
    deja_capturer = false;
  }
  // (-1, -1) lies in no rectangle, so the next paint shows no hover.
  souris_ = dedans ? p : TPoint{-1, -1};
  // Uses the real point and not `souris_`, so the tools below y 472 also give their status text.
  const std::int32_t i = Outil_sous(p);
  if (i >= 0 && std::size_t(i) < col.size()) {
    const std::int32_t id = col[std::size_t(i)]->imessage;
    // For tool 9 the status window receives the message number itself, where the other tools have
    // their text shown.
    if (i == 9) {
      if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(id), 0);
    } else {
      Unit_status::Show_string(Texte_de_la_chaine(id));
    }
  }
  if (h != nullptr) {
    RECT bande{0, 0, 30, 472};
    InvalidateRect(h, &bande, FALSE);
    // Paints at once instead of waiting for the queue, so the highlight keeps up with the pointer.
    UpdateWindow(h);
  }
}

// ---- commands --------------------------------------------------------------------------------

void TSmallOutilWindow::WMCommand(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  TDisque_window_base* d = dessin();
  if (id == 300) {
    invalider(options_[kOptionParametre]);
    return;
  }
  // The figure editors' commands are handled by the base class; past the next test only 12010 and
  // 12011 remain.
  if (Est_un_editeur_de_figure(id)) {
    TOutilWindow::WMCommand(msg);
    return;
  }
  if (id != 12010 && id != 12011) return;
  if (id == 12010) {
    // True is held as -1, so readers should compare with 0 and not with 1.
    trec_pref.bord_bleu = trec_pref.bord_bleu ? 0 : -1;
    // Turning the blue border on also clears the setting that hides the frame.
    if (trec_pref.bord_bleu && d != nullptr) d->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
    Global_ini_Write_boolean_preference(2086, trec_pref.bord_bleu != 0);
  } else {
    bordure_alternative_de_la_grille = !bordure_alternative_de_la_grille;
    // The blue border goes off whichever way the grid border has just been switched.
    trec_pref.bord_bleu = 0;
  }
  // Both commands end here: the parameter option, the drawing and the palette are repainted, then
  // the main window is notified.
  invalider(options_[kOptionParametre]);
  if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
  Redraw();
  MainWindow_selection_changer();
}

void TSmallOutilWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this value internally, so they are masked off: 0xF063 still
  // compares equal to SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (HWND h = hwindow()) DestroyWindow(h);
    msg.Result = -1;
  }
}

void TSmallOutilWindow::Redraw() {
  TOutilWindow::Redraw();
  bool signale = false;  // one report for the palette
  // Five of the nine options are refreshed here; the reticle, ball, grid and dimension windows are
  // not.
  for (Toption_compacte o : {kOptionAlias, kOptionTransparence, kOptionNoirBlanc, kOptionLaser, kOptionParametre}) {
    try {
      invalider(options_[o]);
    } catch (...) {
      if (!signale) Signaler_l_echec("Dessin d'une option de la palette");
      signale = true;
    }
  }
}

void TSmallOutilWindow::revenir_a_l_outil_fleche() {
  if (col.empty()) return;
  // The flags are cleared one by one, so that only the arrow has its own set when Set_actif takes
  // over.
  for (auto& t : col) t->actif = false;
  col[0]->actif = true;
  Set_actif(col[0].get());
  Redraw();
}

void TSmallOutilWindow::Attribuer_la_transparence(std::int32_t v) {
  if (SmallTransparent_slider != nullptr) SmallTransparent_slider->Positionner_une_transparence(v);
}

void TSmallOutilWindow::Attribuer_la_transparence_en_pourcent(std::int32_t p) {
  // Converts 0 to 100 into 0 to 255: 40 gives 102. Nothing is clamped here, so 120 would pass on
  // 306.
  if (SmallTransparent_slider != nullptr) SmallTransparent_slider->Positionner_une_transparence(p * 255.0 / 100.0);
}

void TSmallOutilWindow::Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre) {
  Ttool_drawing::Actu_l_indication_de_mode_Gdi_God(genre);
  // Follows the base call, so that the option window is repainted after the mode has been passed
  // on.
  invalider(options_[kOptionAlias]);
}

void TSmallOutilWindow::Selectionner_l_outil_ligne() {
  // Index 7 needs at least eight tools. If the line tool is already current, nothing is redrawn.
  if (col.size() < 8 || actif == col[7].get()) return;
  actif = col[7].get();  // the tools' flags stay as they are
  Redraw();
}

void TSmallOutilWindow::Set_etat_noir_blanc() {
  Ttool_drawing::Set_etat_noir_blanc();
  Redraw();
}
