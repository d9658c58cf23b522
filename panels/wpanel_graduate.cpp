// The gradient editing panel (see wpanel_graduate.h).
//
//   1. stop edits (pure)
//   2. layout and painting
//   3. mouse: move, buttons, wheel; the colour from the pop-up chooser
//   4. the library: presets, "gradian.grd", stored gradients

#include "panels/wpanel_graduate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // the Varlen and Zorid preferences
#include "foundation/uregedit.h"           // "Gradian"
#include "foundation/unity.h"              // Convertir_ce_flottant_en_string
#include "foundation/utile.h"              // int_angle_degree
#include "foundation/wutil_draw.h"         // text_center_in_rect, loadandstretch
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultFont
#include "foundation/wutil_gradient.h"     // dessin_cyan, Soft_rectangle
#include "framework/color_chooser.h"       // creer_fenetre_surgisante_couleur
#include "framework/disque_window_aide.h"
#include "framework/lec_color.h"           // Recherche_couleur_plus_proche
#include "framework/message_box.h"         // MessageBox_PC
#include "platform/win/dialogs.h"          // MB_YESNO, IDYES
#include "framework/status_line.h"
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/line_styles.h"             // Tforme_echantillon, the library pictures
#include "model/tforme_color.h"            // col_point_couleur_degrade
#include "model/tool_defaults.h"           // ppr: the current transparency
#include "model/wformes.h"                 // TForme
#include "panels/panneaux_couleurs.h"
#include "panels/wpanel.h"                 // wpanel_elements
#include "panels/wpanel_perimetre.h"       // wpanel_perimetre
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"     // Dialogue_d_attribut
#include "view/dialogues_palette_fwd.h"    // dialogue_degrade_ouvert
#include "view/services_de_la_fenetre.h"

// Set by the constructor and cleared by the destructor, so it is null while no such panel exists.
// Repeindre_les_panneaux_du_degrade tests it before use.
twpanel_graduate* wpanel_graduate = nullptr;
// Optional hook that keeps another gradient list in step with this one. The flag is false when a
// preset has been clicked and true when a stored gradient has been removed. The number is a row
// counted from 0 with the ten presets first, so library entry 7 is row 17. Both callers test it,
// because calling an empty std::function throws.
std::function<void(bool, std::int32_t)> suivre_dans_la_liste_des_gradians;

namespace {
constexpr std::int32_t kDialogueDuDegrade = 504;  // the gradient dialog's command
std::int32_t rond(double v) { return std::int32_t(pas_round(static_cast<long double>(v))); }
// A COLORREF keeps red in its low byte while GDI+ wants alpha, red, green, blue, so the channels
// are taken apart and passed one by one.
Gdiplus::Color gp(COLORREF c, BYTE a = 255) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); }
double rad(double d) { return d * std::numbers::pi / 180.0; }
// The drawing window's current transparency (WM_USER+1004), opaque at start.
BYTE transparence_courante() { return BYTE(std::clamp(ppr.Rec_dess.edit_transparence, 0, 255)); }

// May return null when there is no active layer; the handlers below test the result before
// touching the selection.
TCalque* calque() { return Calque_actif_des_panneaux(); }

// The selected elements of the active layer, in selection order.
template <class F>
void pour_la_selection(F f) {
  TCalque* c = calque();
  if (c == nullptr) return;
  // The dynamic_cast skips selected entries that are not a TForme, so f receives only real,
  // non-null elements.
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* e = dynamic_cast<TForme*>(c->formindex(k))) f(*e);
}

void fermer_si_possible(tforme_color& f) {
  if (f.fermable()) f.fermer_dessin();
}

std::string nom_de(COLORREF c) { return Recherche_couleur_plus_proche(c); }

// Without a border the pen is PS_NULL, and GDI then fills a rectangle one pixel smaller in each
// direction. The old brush and pen are selected back before the deletes, since a GDI object must
// not be deleted while a device context still uses it.
void remplir(HDC dc, const RECT& r, COLORREF fond, COLORREF bord, bool avec_bord) {
  HBRUSH b = CreateSolidBrush(fond);
  HPEN p = CreatePen(avec_bord ? PS_SOLID : PS_NULL, 1, bord);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
}
}  // namespace

// ---- 1. stop edits -----------------------------------------------------------------------

std::int32_t Position_sur_la_barre(std::int32_t x, std::int32_t largeur) {
  // Turns a client abscissa into a stop position in thousandths: with a bar 200 pixels wide, x =
  // 50 gives 250. The product is formed in 64 bits so that it can't overflow, and a bar not laid
  // out yet (width 0) gives 0 instead of a division by zero. The result is not clamped; the
  // callers pass points that lie on the bar.
  return largeur > 0 ? std::int32_t(std::int64_t(x) * 1000 / largeur) : 0;
}

// Moves every stop that sits exactly at depuis, so stops sharing a position travel together. The
// stops at 0 and 1000 are the ends of the gradient and stay where they are. Returns false when
// nothing matched, which lets the caller avoid a useless repaint.
bool Deplacer_les_points(T_Col_point_couleur& l, std::int32_t depuis, std::int32_t vers) {
  if (depuis == 0 || depuis == 1000) return false;
  bool fait = false;
  for (std::int32_t i = 0; i < l.Count(); ++i)
    if (T_index_color* s = l.stop(i); s != nullptr && s->pos == depuis) {
      s->pos = vers;
      fait = true;
    }
  // Sorting waits until the loop is over: reordering the list while it is being walked by index
  // could skip a stop or visit one twice.
  if (fait) l.Resort();
  return fait;
}

// Gives colour c to all the stops at exactly pos. Positions don't change, so the list needs no
// sorting here, unlike in Deplacer_les_points.
bool Colorer_les_points(T_Col_point_couleur& l, std::int32_t pos, COLORREF c) {
  bool fait = false;
  for (std::int32_t i = 0; i < l.Count(); ++i)
    if (T_index_color* s = l.stop(i); s != nullptr && s->pos == pos) {
      s->color = c;
      fait = true;
    }
  return fait;
}

T_index_color* Ajouter_un_point(T_Col_point_couleur& l, std::int32_t pos, COLORREF c) {
  // An empty list first receives its two ends in the inverse of the new colour, so that the added
  // point has something to blend with: for red, RGB(255,0,0), the ends are RGB(0,255,255). A list
  // that already has stops keeps its own ends.
  if (l.Count() == 0) {
    l.insert(new T_index_color(0, c ^ 0xFFFFFF, true));
    l.insert(new T_index_color(1000, c ^ 0xFFFFFF, true));
  }
  auto* s = new T_index_color(pos, c, 255, true);
  l.insert(s);
  l.Resort();
  // The caller gets a pointer to the stop now held by the list, not a copy; WMSet_Painture_Control
  // keeps it as the current stop.
  return s;
}

// Removes the inner stops for which touche answers true; the ends at 0 and 1000 are left alone
// even if touche would accept them. Returns the colour of the last stop removed, or -1 when none
// was. The 64-bit result keeps -1 apart from all colours, including black, which is 0.
std::int64_t Retirer_les_points(T_Col_point_couleur& l, const std::function<bool(const T_index_color&)>& touche) {
  std::int64_t retire = -1;
  // Walking from the end means that a deletion shifts only entries already examined.
  for (std::int32_t i = l.Count() - 1; i >= 0; --i) {
    T_index_color* s = l.stop(i);
    if (s == nullptr || s->pos == 0 || s->pos == 1000 || !touche(*s)) continue;
    // The colour is read before Delete, after which the stop must no longer be used.
    retire = s->color;
    l.Delete(i);
  }
  if (retire >= 0) l.Resort();
  return retire;
}

// Ranks run from 1 to 10, and any other rank leaves e unchanged. The order is shared with the
// preset rows of the library, where rank k is the row at ordinate 280 + 20 * (k - 1), so cases
// can't be reordered here alone.
void Appliquer_le_degrade_predefini(std::int32_t rang, Tforme_echantillon& e) {
  switch (rang) {
    case 1: e.set_degrader_noir_et_blanc(); break;
    case 2: e.set_degrader_cup_of_java(); break;
    case 3: e.set_degrader_sky_of_venus(); break;
    case 4: e.set_degrader_filet_gris(); break;
    case 5: e.set_degrader_french_flag(); break;
    case 6: e.set_degrader_altern_fine(); break;
    case 7: e.set_degrader_zebra_africa(); break;
    case 8: e.set_degra_soft_purple(); break;
    case 9: e.set_degra_light_ray(); break;
    case 10: e.set_degra_futur_ecologiste(); break;
    default: break;
  }
}

// Loads a preset into the shared list col_point_couleur_degrade from a command number: 734 gives
// rank 1 and 743 gives rank 10. Numbers outside that range change nothing.
void Solo_Ajouter_ces_couleurs_passageres(std::int32_t id) {
  if (id < 734 || id > 743) return;
  Tforme_echantillon e;
  Appliquer_le_degrade_predefini(id - 733, e);
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  T_Col_point_couleur& l = *col_point_couleur_degrade;
  l.Freeall();
  // The stops are copied into new objects because the sample e, which holds the originals, is
  // destroyed on return. Position and colour are kept, and the transparency is set to 255 whatever
  // the preset had.
  for (std::int32_t i = 0; i < e.col_degra->Count(); ++i)
    if (const T_index_color* s = e.col_degra->stop(i)) l.insert(new T_index_color(s->pos, s->color, 255, true));
}

void Repeindre_les_panneaux_du_degrade(bool perimetre, bool elements, bool degrade) {
  // A panel that doesn't exist, has no window yet or is hidden is skipped, so callers may ask for
  // all three without checking.
  auto repeindre = [](TWinbase* p) {
    if (p != nullptr && p->hwindow != nullptr && IsWindowVisible(p->hwindow)) p->Invalidate();
  };
  if (perimetre) repeindre(wpanel_perimetre);
  if (elements) repeindre(wpanel_elements);
  if (degrade) repeindre(wpanel_graduate);
}

// Each element receives its own clone of the stops, so editing one element later doesn't alter the
// sample or the other elements. An element without a gradient becomes a parallel one, since the
// new stops would otherwise have no kind to be drawn with; a circular or square gradient keeps its
// kind.
void Donner_le_degrade(const Tforme_echantillon& e, tforme_color& f) {
  f.col_degra.reset(e.col_degra->clone());
  fermer_si_possible(f);
  if (f.degrader.degrader == degra_nul) f.degrader.degrader = degra_parallele;
}

// Replaces whatever stops the element had with a plain blue to white gradient, both ends opaque.
// The kind buttons call it only for an element whose list is missing or empty, so that existing
// colours survive a change of kind.
void twpanel_graduate::Create_col_degra(tforme_color* e) {
  if (e == nullptr) return;
  e->col_degra = std::make_unique<T_Col_point_couleur>();
  e->col_degra->insert(new T_index_color(0, RGB(0, 0, 255), 255, true));
  e->col_degra->insert(new T_index_color(1000, RGB(255, 255, 255), 255, true));
}

void twpanel_graduate::Lecture_dun_gradian(std::int32_t n, Tforme_echantillon* forme) {
  // The model's reader of the file numbers its gradients from 1 (one more
  // than the "---" lines before them); the panel counts them from 0. The
  // sample is reset to the black and white preset, emptied, and takes the
  // gradient's stops.
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(n + 1, forme);
}

// ---- 2. layout and painting -----------------------------------------------------------

twpanel_graduate::twpanel_graduate(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_graduate = this;
  Creer_le_panneau(title);
}

twpanel_graduate::~twpanel_graduate() {
  // The test keeps the destruction of an older panel from erasing the pointer to a newer one.
  if (wpanel_graduate == this) wpanel_graduate = nullptr;
}

void twpanel_graduate::Setupwindow() {
  twpanel::Setupwindow();
  mouse_down = mouse_bouge = creer_un_point = la_souris_a_bouger = false;
  le_rectangle_de_transparence_est_visible = visibility_of_scroller = false;
  is_on_the_bulle_du_haut = is_on_the_rect_du_bas = is_on_the_rect_middle = false;
  // The current stop is a borrowed pointer into an element's list, never an object owned by the
  // panel; null means that no stop is current.
  un_index_en_couleur = nullptr;
  position_de_l_ascenseur = 0;
}

// Rows are drawn whole only between the colour field (B + 260) and the
// panel's bottom: the band holds H - B - 300 pixels of rows. Moving the
// content by all of its height at 100 % (the first layout) showed an empty
// band there, and with five steps of 20 % a long library jumped past its
// last entries: at 100 % the last row sits at the band's bottom, and one
// step never moves the rows by more than the band less one row.
std::int32_t twpanel_graduate::etendue_du_defilement() const {
  const std::int32_t H = Rectangle_client(hwindow).bottom;
  // Height of all the rows, measured from the first preset at B + 280. With 200 library entries
  // the lowest point is B + 4480, which makes 4200 pixels: 200 for the presets and 4000 for the
  // entries. The value read here is the one set by Paint.
  const std::int32_t contenu = position_la_plus_basse_des_vignettes - B - 280;
  const std::int32_t bande = std::max<std::int32_t>(20, H - B - 300);
  return std::max<std::int32_t>(0, contenu - bande);
}

std::int32_t twpanel_graduate::pas_du_defilement() const {
  const std::int32_t H = Rectangle_client(hwindow).bottom;
  const std::int32_t bande = std::max<std::int32_t>(20, H - B - 300);
  const std::int32_t etendue = etendue_du_defilement();
  // When all the rows fit there is nothing to scroll, and this return also avoids dividing by zero
  // below.
  if (etendue <= 0) return 20;
  // Percentage moved by one click. For H = 700 and B = 168 the band is 232 pixels; with a range of
  // 3968 pixels the step is 212 * 100 / 3968 = 5, about 198 pixels, so at least one row stays in
  // view. The lower bound of 1 keeps a very long library scrollable, and short ones use the upper
  // bound of 20.
  return std::clamp<std::int32_t>(std::int32_t(std::int64_t(bande - 20) * 100 / etendue), 1, 20);
}

// Turns a row's ordinate, counted from B, into a client ordinate after scrolling. At 0 % the first
// preset (280) is at B + 280; at 50 % of a 3968-pixel range it is 1984 pixels higher. Paint and
// both mouse buttons go through this function, which keeps the row that is hit the same as the row
// that is drawn.
std::int32_t twpanel_graduate::Func_determiner_la_position_reel(std::int32_t y) const {
  return y + B - std::int32_t(std::int64_t(position_de_l_ascenseur) * etendue_du_defilement() / 100);
}

// Computes the button rectangles, B and the stop bar from the height of the text in the font
// currently selected in dc, so the caller must select the button font first. With a text height of
// 24, the last button ends at 140 + 24 + 4 = 168, which is B, and the bar runs from 308 to 328.
void twpanel_graduate::mettre_en_page(HDC dc, std::int32_t W) {
  const std::int32_t h = Mesure_du_texte(dc, "Parallèle").cy;
  auto bouton = [&](std::int32_t y) { return RECT{-4, y - 4, W + 4, y + h + 4}; };
  rect_ancun_graduate = bouton(20);
  rect_Parallele = bouton(50);
  rect_Circulaire = bouton(80);
  rect_Carre = bouton(110);
  rect_Avec_deux_points = bouton(140);
  B = rect_Avec_deux_points.bottom;
  rect_barette_des_couleurs_passageres = RECT{0, B + 140, W, B + 160};
}

// Box of a stop on the bar, 16 pixels wide around its position and cut at the bar's edges. On a
// bar 200 pixels wide, position 250 gives x = 50 and a box from 42 to 58, while position 0 gives
// only 0 to 8. Painting, hovering and pressing share it.
RECT twpanel_graduate::boite_du_point(const T_index_color& s) const {
  const RECT& b = rect_barette_des_couleurs_passageres;
  const std::int32_t x = b.left + std::int32_t(std::int64_t(b.right - b.left) * s.pos / 1000);
  return RECT{std::max<std::int32_t>(0, x - 8), b.top, std::min<std::int32_t>(b.right, x + 8), b.bottom};
}

// Hue runs from 0 to 360 across the field and lightness from 0 to 1 down it, at full saturation.
// For a field from x = 10 to 190, x = 100 at mid-height gives hue 180 and lightness 0.5. Paint
// fills the field with this same function, so the colour picked is the colour shown. Points on the
// edge or outside give black, which also draws the frame and avoids dividing by an empty width.
COLORREF twpanel_graduate::couleur_du_champ(POINT p) const {
  const RECT& r = rectangle_des_couleurs;
  if (p.x <= r.left || p.y <= r.top || p.x >= r.right - 1 || p.y >= r.bottom - 1) return 0;
  return Get_HLS_RGB(double(p.x - r.left) / double(r.right - r.left) * 360.0,
                     double(p.y - r.top) / double(r.bottom - r.top), 1.0);
}

// Inside the colour field the colour is computed; anywhere else it is read back from the pixel on
// screen, so it is whatever was last painted there.
COLORREF twpanel_graduate::Get_color_survoller(const TMessage& msg) {
  const POINT p = Point_du_message(msg);
  if (Point_dans(rectangle_des_couleurs, p)) return couleur_du_champ(p);
  HDC dc = GetDC(hwindow);
  const COLORREF c = GetPixel(dc, p.x, p.y);
  ReleaseDC(hwindow, dc);
  return c;
}

// Besides drawing, this records what the mouse handlers rely on: B, the button and bar rectangles,
// the lowest row and the flags telling which zones exist. A zone can therefore be hit only as it
// was last painted. Without a layer, or with an empty client area, it returns before changing any
// of this.
void twpanel_graduate::Paint(HDC ecran, PAINTSTRUCT&) {
  TCalque* c = calque();
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t W = rc.right, H = rc.bottom;
  if (c == nullptr || W <= 0 || H <= 0) return;
  TForme* E = c->last_selection();
  TMemoire_de_peinture m(ecran, W, H);
  dessin_cyan(m.dc, TRect{0, 0, W, H}, 1.0);
  Gdiplus::Graphics g(m.dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  HFONT f = Get_MakeDefaultFont(W < 120 ? 16 : (W < 160 ? 20 : 28));
  HGDIOBJ af = SelectObject(m.dc, f);
  SetBkMode(m.dc, TRANSPARENT);
  SetTextColor(m.dc, RGB(255, 255, 255));
  // Must follow the selection of the button font, whose size depends on W, because the layout is
  // measured from that font.
  mettre_en_page(m.dc, W);
  const struct {
    const RECT* r;
    type_degrader genre;
    const char* texte;
  } boutons[] = {{&rect_ancun_graduate, degra_nul, "Aucun Dégradé"},
                 {&rect_Parallele, degra_parallele, "Parallèle"},
                 {&rect_Circulaire, degra_circulaire, "Circulaire"},
                 {&rect_Carre, degra_carre, "Carré"},
                 {&rect_Avec_deux_points, degra_deux_point, "Avec deux points"}};
  for (const auto& b : boutons) {
    // With nothing selected no button is lit, not even the one for "no gradient".
    const bool actif = E != nullptr && E->degrader.degrader == b.genre;
    Soft_rectangle(m.dc, b.r->left, b.r->top, b.r->right, b.r->bottom, actif ? RGB(251, 156, 9) : RGB(0, 0, 255));
    text_center_in_rect(m.dc, *b.r, b.texte);
  }
  // The old font goes back into the context before the button font is deleted; the rest of the
  // panel uses a smaller one.
  SelectObject(m.dc, af);
  DeleteObject(f);
  f = Get_MakeDefaultFont(20);
  af = SelectObject(m.dc, f);
  // The quarter dial of a parallel gradient.
  if (E != nullptr && E->degrader.degrader == degra_parallele) {
    const POINT O{32, B + 120};
    const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
    const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
    // The dial shows the complement of the stored angle: an angle of 30 is marked at 60 degrees.
    // WMLBUTTONDOWN applies the same subtraction in the other direction, so both must change
    // together.
    const std::int32_t choisi = 90 - E->degrader.angle;
    // The quarter disc is made of 90 thin triangles of one degree each, with radius 90, and the
    // hue advances by 4 per degree.
    for (std::int32_t p = 0; p <= 89; ++p) {
      const COLORREF col = Get_HLS_RGB(p * 4.0, 0.5, 1);
      const Gdiplus::Point t[3] = {{O.x, O.y},
                                   {rond(O.x + 90 * std::cos(rad(p + 1))), rond(O.y - 90 * std::sin(rad(p + 1)))},
                                   {rond(O.x + 90 * std::cos(rad(p))), rond(O.y - 90 * std::sin(rad(p)))}};
      // With the Varlen option only every tenth wedge is filled, with Zorid every fifteenth, and
      // with neither all of them; wedge 88 is added in both sparse cases. Varlen wins when both
      // are set.
      const bool remplir_coin = varlen ? (p % 10 == 0 || p == 88) : (zorid ? (p % 15 == 0 || p == 88) : true);
      if (remplir_coin) {
        Gdiplus::SolidBrush b(gp(col, transparence_courante()));
        g.FillPolygon(&b, t, 3);
      }
      if ((varlen && p % 10 == 0) || (!varlen && zorid && p % 15 == 0)) {
        Gdiplus::Pen pen(gp(p == choisi ? col ^ 0xFFFFFF : col), 1);
        g.DrawPolygon(&pen, t, 3);
      }
      if (p == choisi) {
        const double a = rad(p);
        // Near the vertical the figure would run into the "90°" label, so from 75 degrees upwards
        // only the tick is drawn.
        if (p < 75) {
          SetTextColor(m.dc, RGB(255, 0, 0));
          Ecrire(m.dc, rond(O.x + 1.2 * 90 * std::cos(a)), rond(O.y - 1.2 * 90 * std::sin(a)), std::to_string(p) + "°");
        }
        // The tick runs from radius 100 to 110, just outside the wedges, so it never covers them.
        const float x1 = float(O.x + 110 * std::cos(a)), y1 = float(O.y - 110 * std::sin(a));
        const float x2 = float(O.x + 100 * std::cos(a)), y2 = float(O.y - 100 * std::sin(a));
        if (zorid) {
          Gdiplus::Pen rouge(Gdiplus::Color(255, 255, 0, 0), 2);
          g.DrawLine(&rouge, x1, y1, x2, y2);
          Gdiplus::Pen blanc(Gdiplus::Color(255, 255, 255, 255), 1);
          g.DrawLine(&blanc, x1, y1, x2, y2);
        } else {
          Gdiplus::Pen bleu(Gdiplus::Color(255, 0, 0, 255), 1);
          g.DrawLine(&bleu, x1, y1, x2, y2);
        }
      }
    }
    SetTextColor(m.dc, RGB(255, 0, 0));
    Ecrire(m.dc, O.x + 108, O.y, "0°");
    Ecrire(m.dc, O.x, O.y - 108, "90°");
  }
  // The stop bar.
  le_rectangle_de_transparence_est_visible = false;
  if (E != nullptr) {
    const RECT& b = rect_barette_des_couleurs_passageres;
    remplir(m.dc, b, RGB(255, 255, 255), RGB(255, 255, 255), true);
    if (E->col_degra != nullptr) {
      for (std::int32_t i = 0; i < E->col_degra->Count(); ++i) {
        T_index_color* s = E->col_degra->stop(i);
        if (s == nullptr) continue;
        const RECT r = boite_du_point(*s);
        // Only a white stop gets a black outline; without it the stop would vanish against the
        // white bar.
        remplir(m.dc, r, s->color, RGB(0, 0, 0), s->color == RGB(255, 255, 255));
        // Positions are compared, not pointers, because the current stop may belong to another
        // selected element than the one being drawn.
        if (un_index_en_couleur != nullptr && s->pos == un_index_en_couleur->pos) {
          const std::int32_t x = b.left + std::int32_t(std::int64_t(b.right - b.left) * s->pos / 1000);
          const std::int32_t y = (b.top + b.bottom) / 2;
          // The small cross stays visible on any stop colour, since flipping the bits of 85 moves
          // each channel by a fair amount: 255 becomes 170 and 0 becomes 85.
          const COLORREF plus = s->color ^ RGB(85, 85, 85);
          for (const POINT& q : {POINT{x, y}, POINT{x - 1, y}, POINT{x + 1, y}, POINT{x, y - 1}, POINT{x, y + 1}})
            SetPixel(m.dc, q.x, q.y, plus);
          Gdiplus::SolidBrush disque(gp(s->color ^ 0xFFFFFF, 28));
          g.FillEllipse(&disque, float(x - 4), float(y - 4), 8.0f, 8.0f);
        }
      }
    }
    // The selected stop's transparency bar and colour field.
    if (un_index_en_couleur != nullptr && E->col_degra != nullptr && E->col_degra->Count() > 0) {
      RECT t{0, B + 180, W, B + 200};
      // The bar itself is grey painted with the stop's own transparency value. The clamp prevents
      // a value outside 0 to 255 from wrapping round in the conversion to BYTE.
      Gdiplus::SolidBrush gris(Gdiplus::Color(BYTE(std::clamp(un_index_en_couleur->transparent, 0, 255)), 128, 128, 128));
      g.FillRectangle(&gris, float(t.left), float(t.top), float(t.right - t.left), float(t.bottom - t.top));
      le_rectangle_de_la_transparence = RECT{t.left, t.top + 3, t.right, t.bottom - 3};
      const std::int32_t tr = un_index_en_couleur->transparent;
      // The text colour follows the value, and the order of the tests matters: 100 gives
      // RGB(155,0,0), 150 falls to the last case and gives RGB(150,255,200), 175 gives white and
      // 200 gives RGB(200,200,0).
      COLORREF tc = tr == 255  ? RGB(255, 255, 255)
                    : tr == 0  ? RGB(249, 117, 96)
                    : tr < 120 ? RGB(255 - tr, 0, 0)
                    : tr > 190 ? RGB(tr, tr, 0)
                    : tr > 160 ? RGB(255, 255, 255)
                               : RGB(tr, 255, std::max(200, tr));
      SetTextColor(m.dc, tc);
      text_center_in_rect(m.dc, le_rectangle_de_la_transparence,
                          "Transparence = " + Convertir_ce_flottant_en_string(tr * 100.0 / 255.0, 1) + " " + "%");
      le_rectangle_de_transparence_est_visible = true;
      rectangle_des_couleurs = RECT{10, B + 220, W - 10, B + 260};
      const RECT& r = rectangle_des_couleurs;
      for (std::int32_t y = r.top; y < r.bottom; ++y)
        for (std::int32_t x = r.left; x < r.right; ++x)
          SetPixel(m.dc, x, y, couleur_du_champ(POINT{x, y}));
    }
  }
  // The library: presets, then "gradian.grd" and the stored gradients.
  const std::int32_t n = liste_images_gradians != nullptr ? liste_images_gradians->count() : 0;
  // Has to be set before the first thumbnail is drawn, because the scrolling functions read it to
  // place the rows. The ten presets take 280 to 480 and each library entry 20 more, so 30 entries
  // end at B + 1080.
  position_la_plus_basse_des_vignettes = n > 0 ? B + 480 + 20 * n : B + 500;
  auto vignette = [&](HBITMAP image, std::int32_t y) {
    const std::int32_t Y = Func_determiner_la_position_reel(y);
    // A row is drawn only if it fits whole between the colour field and the bottom of the panel,
    // so scrolled rows never cover the controls above. The 28 pixels left free on the right are
    // for the scroll bar.
    if (image != nullptr && Y + 20 < H && Y > B + 260) loadandstretch(m.dc, image, 0, Y, W - 28, 20);
  };
  for (std::int32_t k = 0; k < 10; ++k) vignette(bitmaps_degrades_predefinis[std::size_t(k)], 280 + 20 * k);
  for (std::int32_t i = 0; i < n; ++i)
    if (auto* t = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(i))) vignette(t->image, 480 + 20 * i);
  // Its scroll bar.
  const std::int32_t L = position_la_plus_basse_des_vignettes;
  if (L > H && H > 500) {
    rect_liste_gradian = RECT{0, B + 280, W - 26, H};
    // The bottom is rounded down to a multiple of 20: a height of 707 ends the bar at 700.
    rect_ascenseur = RECT{W - 24, B + 280, W - 4, H - H % 20};
    const RECT& a = rect_ascenseur;
    remplir(m.dc, a, RGB(255, 255, 128), 0, false);
    auto bulle = [&](std::int32_t y, bool survol, COLORREF teinte) {
      HGDIOBJ ab = SelectObject(m.dc, GetStockObject(NULL_BRUSH));
      Ellipse(m.dc, a.left, y, a.left + 19, y + 19);
      SelectObject(m.dc, ab);
      if (survol) {
        HBRUSH b = CreateSolidBrush(teinte);
        HGDIOBJ ancien = SelectObject(m.dc, b);
        Ellipse(m.dc, a.left + 2, y + 2, a.left + 17, y + 17);
        SelectObject(m.dc, ancien);
        DeleteObject(b);
      }
    };
    bulle(a.top, is_on_the_bulle_du_haut, RGB(255, 0, 0));
    bulle_du_haut = RECT{a.left, a.top, a.left + 20, a.top + 20};
    bulle(a.bottom - 20, is_on_the_rect_du_bas, RGB(0, 0, 255));
    bulle_du_bas = RECT{a.left, a.bottom - 20, a.left + 20, a.bottom};
    const std::int32_t mx = (a.left + a.right) / 2;
    MoveToEx(m.dc, mx, a.top + 20, nullptr);
    LineTo(m.dc, mx, a.bottom - 20);
    // The track is shortened by the thumb's own 20 pixels so that at 100 % the thumb ends exactly
    // at the bottom. WMMousemove repeats this formula to find the thumb, so the two must stay
    // identical.
    const std::int32_t t = a.top + rond(position_de_l_ascenseur / 100.0 * (a.bottom - a.top - 20));
    remplir(m.dc, RECT{a.left, t, a.right, t + 20}, RGB(255, 255, 255), RGB(0, 0, 0), true);
    if (is_on_the_rect_middle) {
      remplir(m.dc, RECT{a.left + 2, t + 2, a.right - 2, t + 18}, RGB(128, 255, 128), RGB(0, 255, 255), true);
      Soft_rectangle(m.dc, a.left + 2, t + 2, a.right - 2, t + 16, RGB(0, 255, 0));
    }
    visibility_of_scroller = true;
  } else {
    visibility_of_scroller = false;
    // On a short panel the bar is moved outside the client area; in the other case the old
    // rectangle remains and visibility_of_scroller keeps it from being used.
    if (H <= 500) rect_ascenseur = RECT{-1, -1, 0, 0};
  }
  SelectObject(m.dc, af);
  DeleteObject(f);
  // The screen is written only here, in one copy, which avoids flicker while the layers are being
  // built up.
  m.Copier(ecran);
}

// ---- 3. mouse ----------------------------------------------------------------------------

void twpanel_graduate::rafraichir_le_dialogue() {
  if (dialogue_degrade_ouvert == nullptr) return;
  // The open dialog reloads the selection's gradient: only laying it out
  // again would keep its old stops, and its next apply would write them
  // back over the panel's change.
  if (const TDialogue_d_attribut* d = Dialogue_d_attribut(kDialogueDuDegrade); d != nullptr && d->recharger)
    d->recharger();
  else
    ::Send_Commande(dialogue_degrade_ouvert, 0, 0);
}

// Refresh shared by the changes made while the mouse moves: the panel, the drawing, the element
// list if it is visible, and the open dialog.
void twpanel_graduate::apres_une_modification() {
  Invalidate();
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  if (wpanel_elements != nullptr && wpanel_elements->hwindow != nullptr && IsWindowVisible(wpanel_elements->hwindow))
    wpanel_elements->Invalidate();
  rafraichir_le_dialogue();
}

void twpanel_graduate::WMMousemove(TMessage& msg) {
  Curseur_de_classe(hwindow, nullptr);
  // Marks the press as a drag. WMLBUTTONUP reads this flag and opens the colour chooser only for a
  // press that didn't move.
  if (mouse_down) mouse_bouge = true;
  const POINT p = Point_du_message(msg);
  const RECT rc = Rectangle_client(hwindow);
  // The library's scroll bar.
  const RECT pouce{rect_ascenseur.left,
                   rect_ascenseur.top + rond(position_de_l_ascenseur / 100.0 * (rect_ascenseur.bottom - rect_ascenseur.top - 20)),
                   rect_ascenseur.right, 0};
  const RECT pouce_r{pouce.left, pouce.top, pouce.right, pouce.top + 20};
  // Sets the flag that makes Paint fill the hovered part. The callers return straight after it, so
  // nothing under the scroll bar reacts as well.
  auto survoler = [&](bool& drapeau) {
    Curseur_de_classe(hwindow, "CURSOR_RECAROND");
    drapeau = true;
    Invalidate();
  };
  if (visibility_of_scroller && Point_dans(bulle_du_haut, p)) return survoler(is_on_the_bulle_du_haut);
  // The pointer has just left the upper bubble: the flag is dropped, one repaint removes the
  // highlight, and the other zones wait for the next move.
  if (is_on_the_bulle_du_haut) {
    is_on_the_bulle_du_haut = false;
    return Invalidate();
  }
  if (visibility_of_scroller && Point_dans(bulle_du_bas, p)) return survoler(is_on_the_rect_du_bas);
  if (visibility_of_scroller && Point_dans(pouce_r, p)) return survoler(is_on_the_rect_middle);
  if (is_on_the_rect_du_bas || is_on_the_rect_middle) {
    is_on_the_rect_du_bas = is_on_the_rect_middle = false;
    return Invalidate();
  }
  if (p.y > B + 280 && p.y < position_la_plus_basse_des_vignettes) Unit_status::Show_a_message_loadstring(2450);
  TCalque* c = calque();
  if (c == nullptr) return;
  bool change = false;
  const RECT& barre = rect_barette_des_couleurs_passageres;
  const std::int32_t largeur = barre.right - barre.left;
  TForme* F = c->first_selection();
  if (mouse_down && Point_dans(barre, p) && un_index_en_couleur != nullptr && un_index_en_couleur->pos != 0 &&
      un_index_en_couleur->pos != 1000) {
    Curseur_de_classe(hwindow, "IDC_SIZEWE");
    SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
    // The starting position is copied first, because the loop below changes the pos of the current
    // stop itself; reading it again for the next element would look for the wrong position.
    const std::int32_t depuis = un_index_en_couleur->pos, vers = Position_sur_la_barre(p.x, largeur);
    pour_la_selection([&](TForme& e) {
      // The call stands before "|| change" on purpose. The other way round, the short circuit
      // would leave the remaining elements unmoved once one had changed.
      if (e.col_degra != nullptr) change = Deplacer_les_points(*e.col_degra, depuis, vers) || change;
    });
  } else if (F != nullptr && F->col_degra != nullptr && Point_dans(barre, p)) {
    // The loop goes on after a hit, so where two boxes overlap the stop with the higher index
    // becomes the current one.
    for (std::int32_t i = 0; i < F->col_degra->Count(); ++i) {
      T_index_color* s = F->col_degra->stop(i);
      if (s == nullptr) continue;
      if (Point_dans(boite_du_point(*s), p)) {
        un_index_en_couleur = s;
        SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
        Invalidate();
        Unit_status::Show_string("Un point de transition est sélectionné \"" + nom_de(Get_color_survoller(msg)) + "\"");
      } else {
        Curseur_de_classe(hwindow, "ARROW_INVERTED");
        Unit_status::Show_string("Survollez cette indice et il sera sélectionné, alors vous pouvez lui donner une couleur " +
                                 (un_index_en_couleur != nullptr ? nom_de(un_index_en_couleur->color) : std::string()));
      }
    }
  }
  if (mouse_down && le_rectangle_de_transparence_est_visible && un_index_en_couleur != nullptr &&
      Point_dans(le_rectangle_de_la_transparence, p)) {
    Curseur_de_classe(hwindow, "DOIGT_CURSOR");
    const std::int32_t w = std::max<std::int32_t>(1, le_rectangle_de_la_transparence.right - le_rectangle_de_la_transparence.left);
    un_index_en_couleur->transparent = std::clamp((p.x - 10) * 255 / w, 0, 255);
    change = true;
  }
  if (le_rectangle_de_transparence_est_visible && Point_dans(rectangle_des_couleurs, p)) {
    Curseur_de_classe(hwindow, "PEINTURE");
    const COLORREF col = couleur_du_champ(p);
    Unit_status::Show_string("Couleur survollée \"" + nom_de(col) + "\"");
    if (mouse_down && un_index_en_couleur != nullptr) {
      // The position identifies the matching stop in the other selected elements, so all of them
      // take the colour while dragging over the field.
      const std::int32_t pos = un_index_en_couleur->pos;
      un_index_en_couleur->color = col;
      pour_la_selection([&](TForme& e) {
        if (e.col_degra != nullptr) Colorer_les_points(*e.col_degra, pos, col);
      });
      change = true;
    }
  }
  (void)rc;
  if (change) apres_une_modification();
}

// The wheel is replayed as a click at the centre of the upper or lower bubble, so the step and the
// limits are handled in one place, WMLBUTTONDOWN.
void twpanel_graduate::WMMOUSEWHEEL(TMessage& msg) {
  const RECT& r = GET_WHEEL_DELTA_WPARAM(msg.WParam) > 0 ? bulle_du_haut : bulle_du_bas;
  const LPARAM l = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(hwindow, WM_LBUTTONDOWN, MK_LBUTTON, l);
  SendMessageA(hwindow, WM_LBUTTONUP, 0, l);
}

// The zones are tested in a fixed order and the first that matches ends the handler: scroll
// bubbles, kind buttons, library, colour field, angle dial, stop bar, transparency bar. The scroll
// bubbles come before the layer test because scrolling needs no layer.
void twpanel_graduate::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  const RECT rc = Rectangle_client(hwindow);
  if (visibility_of_scroller && (Point_dans(bulle_du_bas, p) || Point_dans(bulle_du_haut, p))) {
    const std::int32_t pas = pas_du_defilement();
    // The position is a percentage kept between 0 and 100, so the last step may be shorter: with a
    // step of 15 it goes from 90 to 100.
    position_de_l_ascenseur = Point_dans(bulle_du_bas, p) ? std::min(position_de_l_ascenseur + pas, 100)
                                                          : std::max(position_de_l_ascenseur - pas, 0);
    Invalidate();
    return;
  }
  TCalque* c = calque();
  if (c == nullptr || Disque_window_services() == nullptr) return;
  // The kind buttons.
  const struct {
    const RECT* r;
    type_degrader genre;
    std::int32_t libelle;
    bool points;
  } genres[] = {{&rect_ancun_graduate, degra_nul, 1844, false},
                {&rect_Parallele, degra_parallele, 1842, true},
                {&rect_Circulaire, degra_circulaire, 1843, true},
                {&rect_Carre, degra_carre, 1845, false},
                {&rect_Avec_deux_points, degra_deux_point, 1846, true}};
  for (const auto& k : genres) {
    if (!Point_dans(*k.r, p)) continue;
    TForme* F = c->first_selection();
    if (F == nullptr) {
      Unit_status::Show_a_message(Texte_de_la_chaine(8348).c_str(), 3200, RGB(0, 0, 128), -1);
      return;
    }
    F->degrader.degrader = k.genre;
    fermer_si_possible(*F);
    if (k.points && (F->col_degra == nullptr || F->col_degra->Count() == 0)) Create_col_degra(F);
    // The two handles start a tenth of the width inside the element, at mid-height: for an element
    // from 100 to 300 they are at 120 and 280.
    if (k.genre == degra_deux_point) {
      const std::int32_t l = F->left(), r = F->right(), w = r - l;
      F->degrader.x1 = l + w / 10;
      F->degrader.x2 = r - w / 10;
      F->degrader.y1 = F->degrader.y2 = (F->top() + F->bottom()) / 2;
    }
    // The geometry is recomputed after all gradient fields are set and before the redraw that
    // shows them.
    F->calcul();
    Invalidate();
    Disque_window_services()->Redraw(k.libelle);
    MainWindow_selection_changer();
    rafraichir_le_dialogue();
    return;
  }
  // The library.
  if (p.y > B + 280 && p.y < position_la_plus_basse_des_vignettes) {
    bool applique = false;
    // Presets are tried first, then the library; applique stops both loops at the first row hit,
    // so one click applies one gradient.
    for (std::int32_t k = 1; k <= 10 && !applique; ++k) {
      const std::int32_t Y = Func_determiner_la_position_reel(280 + 20 * (k - 1));
      if (!Point_dans(RECT{0, Y, rc.right - 28, Y + 20}, p)) continue;
      std::unique_ptr<Tforme_echantillon> e(get_forme_dessin_rectangle_128x18());
      if (suivre_dans_la_liste_des_gradians) suivre_dans_la_liste_des_gradians(false, k - 1);
      Appliquer_le_degrade_predefini(k, *e);
      // One sample serves the whole selection, since Donner_le_degrade clones it for each element.
      pour_la_selection([&](TForme& f) { Donner_le_degrade(*e, f); });
      applique = true;
    }
    const std::int32_t n = liste_images_gradians != nullptr ? liste_images_gradians->count() : 0;
    for (std::int32_t i = 0; i < n && !applique; ++i) {
      const std::int32_t Y = Func_determiner_la_position_reel(480 + 20 * i);
      if (!Point_dans(RECT{0, Y, rc.right - 28, Y + 20}, p)) continue;
      pour_la_selection([&](TForme& f) {
        std::unique_ptr<Tforme_echantillon> e(get_forme_dessin_rectangle_128x18());
        Charger_l_entree_de_la_bibliotheque(i, *e);
        Donner_le_degrade(*e, f);
      });
      applique = true;
    }
    if (applique) {
      Invalidate();
      Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, true);
      Disque_window_services()->Selection_changer(true, T_afficher, T_Set_dirty);
      // Called once after the loops, not once per element, however many elements received the
      // gradient.
      if (tcol_plan* d = Disque_window_services()->wmsg.col_dessin) d->Annul_Action(2449, TK_Afficher_le_temps);
      rafraichir_le_dialogue();
    }
    return;
  }
  TForme* F = c->first_selection();
  // The colour field.
  if (F != nullptr && un_index_en_couleur != nullptr && F->col_degra != nullptr && F->col_degra->Count() > 0 &&
      le_rectangle_de_transparence_est_visible && Point_dans(rectangle_des_couleurs, p)) {
    mouse_down = true;
    mouse_bouge = false;
    // The capture keeps the moves and the release coming to this panel even if the pointer leaves
    // it during the drag.
    SetCapture(hwindow);
    un_index_en_couleur->color = couleur_du_champ(p);
    Invalidate();
    Disque_window_services()->Redraw(1290);
    rafraichir_le_dialogue();
    if (wpanel_elements != nullptr) wpanel_elements->Invalidate();
    return;
  }
  // The angle dial.
  if (F != nullptr && F->degrader.degrader == degra_parallele && p.y >= B + 10 && p.y <= B + 120) {
    // The angle is measured from the centre that Paint uses for the dial, (32, B + 120), and its
    // complement is stored: a reading of 60 stores 30, which is then shown at 60. The clamp keeps
    // clicks beyond the quarter circle within 0 to 90.
    F->degrader.angle = std::clamp(90 - int_angle_degree(32, B + 120, p.x, p.y), 0, 90);
    F->calcul();
    Invalidate();
    Disque_window_services()->Redraw(2451);
    rafraichir_le_dialogue();
    return;
  }
  // The stop bar.
  if (F != nullptr && Point_dans(rect_barette_des_couleurs_passageres, p)) {
    mouse_down = true;
    // Nothing is added at this moment. A press on a stop takes the capture so that it can be
    // dragged; a press that doesn't move leads on release to the colour chooser.
    mouse_bouge = creer_un_point = false;
    if (F->col_degra != nullptr)
      for (std::int32_t i = 0; i < F->col_degra->Count(); ++i)
        if (T_index_color* s = F->col_degra->stop(i); s != nullptr && Point_dans(boite_du_point(*s), p)) {
          la_souris_a_bouger = false;
          SetCapture(hwindow);
          Invalidate();
          return;
        }
    return;
  }
  if (le_rectangle_de_transparence_est_visible && Point_dans(le_rectangle_de_la_transparence, p)) {
    mouse_down = true;
    mouse_bouge = false;
    SetCapture(hwindow);
  }
}

void twpanel_graduate::WMLBUTTONUP(TMessage& msg) {
  if (mouse_down) {
    const POINT p = Point_du_message(msg);
    if (!mouse_bouge) {
      // The request and the mouse position are stored before the chooser opens, because the colour
      // comes back through WMSet_Painture_Control, when the pointer is no longer on the bar.
      creer_un_point = true;
      position_de_la_souris = p;
      if (Point_dans(rect_barette_des_couleurs_passageres, p)) creer_fenetre_surgisante_couleur(this, true, true);
    }
    ReleaseCapture();
    mouse_down = false;
  }
  rafraichir_le_dialogue();
  if (wpanel_elements != nullptr) wpanel_elements->Invalidate();
}

// Receives the chosen colour in LParam. If a point was requested by a click on the bar, it is
// added at the remembered place in every selected element; otherwise the colour goes to the
// current stop.
void twpanel_graduate::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF col = COLORREF(msg.LParam);
  if (Disque_window_services() == nullptr) return;
  if (creer_un_point) {
    const std::int32_t largeur = rect_barette_des_couleurs_passageres.right - rect_barette_des_couleurs_passageres.left;
    const std::int32_t pos = Position_sur_la_barre(position_de_la_souris.x, largeur);
    bool ajoute = false;
    pour_la_selection([&](TForme& e) {
      fermer_si_possible(e);
      // The new list is empty, and Ajouter_un_point then gives it its two ends.
      if (e.col_degra == nullptr) e.col_degra = std::make_unique<T_Col_point_couleur>();
      un_index_en_couleur = Ajouter_un_point(*e.col_degra, pos, col);
      ajoute = true;
    });
    // The request is used up, so the next colour received recolours the current stop and doesn't
    // add another point.
    creer_un_point = false;
    if (ajoute) {
      Invalidate();
      Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, true);
      if (tcol_plan* d = Disque_window_services()->wmsg.col_dessin) d->Annul_Action_plus_string(1955, " " + nom_de(col));
      Unit_status::Show_string(std::string("Ajout du point de couleur") + " " + nom_de(col) + " " + std::to_string(pos) +
                               "°/..");
    }
  }
  if (un_index_en_couleur != nullptr) {
    un_index_en_couleur->color = col;
    Invalidate();
    Disque_window_services()->Redraw(-1);
    MainWindow_selection_changer();
    rafraichir_le_dialogue();
  }
}

void twpanel_graduate::WMRButtonDown(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  const RECT rc = Rectangle_client(hwindow);
  const RECT& b = rect_barette_des_couleurs_passageres;
  if (Point_dans(b, p)) {
    std::int64_t retire = -1;
    pour_la_selection([&](TForme& e) {
      if (e.col_degra == nullptr) return;
      const std::int64_t r = Retirer_les_points(*e.col_degra, [&](const T_index_color& s) {
        const std::int32_t x = b.left + std::int32_t(std::int64_t(b.right - b.left - 16) * s.pos / 1000);
        return Point_dans(RECT{x, b.top, x + 16, b.bottom}, p);
      });
      // Any removal in any element counts; the colour kept is that of the last element changed and
      // serves only for the message.
      if (r >= 0) retire = r;
    });
    if (retire >= 0 && Disque_window_services() != nullptr) {
      // The current stop may be one of those just deleted, so the pointer is dropped before the
      // next paint could read it.
      un_index_en_couleur = nullptr;
      Unit_status::Show_string(std::string("Suppression d'un point de couleur de transition") + " \"" +
                               nom_de(COLORREF(retire)) + "\"");
      Invalidate();
      Disque_window_services()->Redraw(1599);
      rafraichir_le_dialogue();
      MainWindow_selection_changer();
    }
    return;
  }
  const std::int32_t n = liste_images_gradians != nullptr ? liste_images_gradians->count() : 0;
  if (n > 0 && Point_dans(rect_liste_gradian, p)) {
    for (std::int32_t i = n - 1; i >= 0; --i) {
      // Starts at 480, below the ten presets, so a right click on a preset matches no row and
      // can't remove it.
      const std::int32_t Y = Func_determiner_la_position_reel(480 + 20 * i);
      if (!Point_dans(RECT{0, Y, rc.right - 28, Y + 20}, p)) continue;
      Save_enregistrer_les_gradians_regedit(i);
      return;
    }
  }
}

void twpanel_graduate::Save_enregistrer_les_gradians_regedit(std::int32_t position) {
  // The gradients of "gradian.grd" come first in the library and belong to
  // the file; only a stored one (numbered from 1 in the settings) goes.
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  // Turns the library index into the stored number. With 5 gradients in the file, index 7 gives 3,
  // and index 4 gives 0, which the next test rejects as belonging to the file.
  const std::int32_t r = position - S + 1;
  if (r < 1 || r > RegGetPrivateProfileInt("Gradian", "Numéro", 0)) return;
  if (MessageBox_PC(hwindow, "Retirer ce gradian de la bibliothèque ?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (!Retirer_un_gradian_enregistre(r)) return;
  // The library is read again before the repaint, because the entries after the removed one have
  // moved up.
  Lecture_section_ini_gradian();
  Invalidate();
  if (suivre_dans_la_liste_des_gradians) suivre_dans_la_liste_des_gradians(true, position + 10);
}

// ---- 4. the library ----------------------------------------------------------------------

void Charger_l_entree_de_la_bibliotheque(std::int32_t i, Tforme_echantillon& e) {
  // The library lists the gradients of "gradian.grd" first ("Store" of
  // them), then the stored ones, which the settings number from 1.
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  // With 5 gradients in the file, index 3 is read from the file and index 7 is stored gradient 3.
  // The index is not checked here; the click handler passes only indexes below the number of
  // entries listed.
  if (i < S)
    twpanel_graduate::Lecture_dun_gradian(i, &e);
  else
    lecture_dun_gradian(i - S + 1, &e);
}
