// The coordinates and information panel: its texts, its three views, the
// width menus and the colour swatches.
#include "shell/positionnement.h"

#include <algorithm>  // min, max
#include <cmath>      // atan2, round
#include <cstdio>     // snprintf

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "platform/vcl/graphics.h"      // TBitmap
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/kv_ini.h"          // pictogrammes_4k
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // log_pouce_to_10mm_real, _10mm_to_log_pouce
#include "foundation/trec_pref.h"       // the Zorid and Varlen options
#include "foundation/unity.h"           // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"     // interface_sombre
#include "foundation/wutil.h"           // Real_to_pchar_format
#include "foundation/wutil_clipboard.h" // Copier_dans_le_presse_papier
#include "foundation/wutil_draw.h"      // text_out_find...
#include "foundation/wutil_fonts.h"
#include "framework/color_chooser.h"    // creer_fenetre_surgisante_couleur
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"       // Aide_context
#include "framework/status_line.h"
#include "framework/toolbar.h"
#include "framework/wmain_services.h"   // MainWindow_calque_actif, barre_d_outils_basse
#include "model/calque.h"
#include "model/positionnement_fwd.h"   // the hooks of the lower folders
#include "model/tforme_color.h"         // brosse_courante
#include "model/tforme_textes.h"        // TForme_bloc_de_true_type
#include "model/wformes2.h"             // tforme_groupe
#include "pictures/paint_seven.h"       // Paint_icone_Copier_html
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"  // the anti-aliased bubble
#include "platform/system/clock.h"      // GetTickCount
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "shell/barre_enfants.h"        // the shared fonts
#include "view/services_de_la_fenetre.h"  // the colour-pick mode
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Set by the constructor and cleared by the destructor. The hooks installed by the constructor
// test it before each use, so a call with no panel alive does nothing.
TPositionnement* Positionnement_panel = nullptr;

namespace {

// In pixels; Adapter_sa_position centres a strip of this height in the parent bar.
constexpr std::int32_t kHauteurPanneau = 24;

std::string nombre(double v, std::int32_t decimales) {
  char b[128];
  Real_to_pchar_format(v, b, 3, decimales);
  return b;
}

// Twips to tenths of a millimetre: an inch is 1440 twips, hence 254 tenths, which the callers
// divide by 100 for centimetres and by 10 for millimetres.
double dixiemes(double twips) { return log_pouce_to_10mm_real(twips); }

// A value of the rectangle and ellipse format.
std::string valeur(double twips, TUniter u, bool ellipse) {
  // The ellipse differs from the rectangle in centimetres alone: 1440 twips are 2.54 cm, written
  // with two decimals for a rectangle and one for an ellipse. Twips are rounded to a whole number.
  // A value outside the four units gives an empty text.
  switch (u) {
    case Tu_cm: return nombre(dixiemes(twips) / 100, ellipse ? 1 : 2);
    case Tu_mm: return nombre(dixiemes(twips) / 10, 1);
    case Tu_twips: return std::to_string(pas_round(twips));
    case tu_inche: return nombre(twips / 1440, 2);
  }
  return {};
}

// A value of the circle format.
std::string valeur_cercle(double twips, TUniter u) {
  // The decimals are the reverse of the rectangle's: one for centimetres, two for millimetres.
  switch (u) {
    case Tu_cm: return nombre(dixiemes(twips) / 100, 1);
    case Tu_mm: return nombre(dixiemes(twips) / 10, 2);
    case Tu_twips: return std::to_string(pas_round(twips));
    case tu_inche: return nombre(twips / 1440, 2);
  }
  return {};
}

// Zero takes the singular, as French wants: "0 élément", "1 élément", "2 éléments".
std::string elements(std::int32_t n) { return n > 1 ? "éléments" : "élément"; }

// The right and bottom edges are outside. A rectangle of no width, such as the {-1, -1, -1, -1}
// Cache_Paint sets, therefore holds no point, which is how an area that was not drawn refuses
// clicks.
bool dans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The brush lives for this one fill and is deleted here, so repeated painting does not pile up GDI
// objects.
void remplir(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  RECT rr{r.left, r.top, r.right, r.bottom};
  FillRect(dc, &rr, b);
  DeleteObject(b);
}

// The size depends on the font selected in `dc` at that moment: select the font before measuring,
// and draw with the same one.
SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) { TextOutA(dc, x, y, t.c_str(), int(t.size())); }

}  // namespace

// ---- texts ------------------------------------------------------------------------------

std::string Nom_de_l_unite(TUniter u) {
  switch (u) {
    case Tu_cm: return "Cm";
    case Tu_mm: return "mm";
    case Tu_twips: return "Twips";
    case tu_inche: return "Pouce";
  }
  return "Cm";
}

// A COLORREF holds blue, green and red from its high byte to its low one: 0x6075F9 is red F9,
// green 75, blue 60. The same order applies to the other colours here, so the 0xFF0000 used for
// the text is blue.
COLORREF Couleur_de_l_unite(TUniter u) {
  switch (u) {
    case Tu_cm: return 0x80FF80;
    case Tu_mm: return 0x6075F9;
    case Tu_twips: return 0x79E5FE;
    case tu_inche: return 0x80FFFF;
  }
  return 0x80FF80;
}

// In twips, {0, 0, 1440, 2880} gives "(0:0) - (1440:2880)"; in inches the separator loses its
// spaces.
std::string Texte_du_rectangle(const TRect& r, TUniter u) {
  const std::string milieu = u == tu_inche ? ")-(" : ") - (";
  return "(" + valeur(r.left, u, false) + ":" + valeur(r.top, u, false) + milieu + valeur(r.right, u, false) + ":" +
         valeur(r.bottom, u, false) + ")";
}

// In twips, centre 100:200 with radius 50 gives "(100:200) Rayon = 50"; in inches the equals sign
// has no spaces around it.
std::string Texte_du_cercle(TPoint c, std::int32_t rayon, TUniter u) {
  const std::string debut = "(" + valeur_cercle(c.x, u) + ":" + valeur_cercle(c.y, u) + ") ";
  if (u == tu_inche) return debut + "Rayon" + "=" + valeur_cercle(rayon, u);
  return debut + "Rayon = " + valeur_cercle(rayon, u);
}

// The order of the two axes does not matter: 300 and 500 twips give "Grand axe = 500 Petit axe =
// 300" either way round.
std::string Texte_de_l_ellipse(double a, double b, TUniter u) {
  return "Grand axe = " + valeur(std::max(a, b), u, true) + " Petit axe = " + valeur(std::min(a, b), u, true);
}

// A match counts when no digit stands before its zero, and the search goes on after a refused one.
// "10 ms" is refused because of the 1; in "10 ms 0 ms" the first match is refused and the second,
// after a space, returns true.
bool Est_un_temps_nul(const std::string& t) {
  for (std::size_t p = t.find("0 ms"); p != std::string::npos; p = t.find("0 ms", p + 1)) {
    if (p == 0 || t[p - 1] < '0' || t[p - 1] > '9') return true;
  }
  return false;
}

// ---- the panel ------------------------------------------------------------------------

TPositionnement::TPositionnement(TWinbase* barre) : TBouton_Paint(barre) {
  const std::int32_t u = RegGetPrivateProfileInt("Zizire N°15", "Unit posit", 0);
  // The saved number is checked before the cast, so a stray value in the settings becomes
  // centimetres instead of an invalid enumerator.
  Uniter = u >= 0 && u <= 3 ? TUniter(u) : Tu_cm;
  const std::int32_t v = RegGetPrivateProfileInt("&", "Les coordonnées", 0);
  // Any saved value but 1 opens the coordinates view. The text view is never restored, since
  // Changer_de_vue does not save it.
  kind_of_view = v == 1 ? TKO_color : TKO_coordonate;
  deja_positionner = 0;
  changement = 0;
  Create("Slider_positionnement");
  Positionnement_panel = this;
  // These hooks let the lower folders reach the panel without including it. They go through the
  // global pointer and capture nothing, so they serve whichever panel was registered last.
  positionnement_affichage = [](const std::string& label, std::uint32_t ms) {
    if (Positionnement_panel != nullptr)
      Positionnement_panel->Afficher_une_chaine_de_caractere(label + std::to_string(ms) + " ms");
  };
  positionnement_chaine = [](const std::string& t) {
    if (Positionnement_panel != nullptr) Positionnement_panel->Afficher_une_chaine_de_caractere(t);
  };
  // Unlike the two text hooks above, which store a string for the next paint, this one and the
  // next two draw on the window at once.
  positionnement_rectangle = [](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    if (Positionnement_panel != nullptr) Positionnement_panel->Afficher_le_rectangle_en_mouvement(TRect{l, t, r, b});
  };
  positionnement_cercle = [](std::int32_t x, std::int32_t y, std::int32_t rayon) {
    if (Positionnement_panel != nullptr) Positionnement_panel->Afficher_le_centre_et_le_rayon_du_cercle(TPoint{x, y}, rayon);
  };
  positionnement_ellipse = [](float a, float b) {
    if (Positionnement_panel != nullptr) Positionnement_panel->Afficher_le_grand_axe_et_le_petit_axe_d_cette_ellipse(a, b);
  };
  positionnement_redessin = [] {
    if (Positionnement_panel != nullptr) Positionnement_panel->Redraw(-1);
  };
}

TPositionnement::~TPositionnement() {
  // A panel created later has taken over the pointer and the hooks; destroying an older one must
  // leave them in place.
  if (Positionnement_panel == this) {
    Positionnement_panel = nullptr;
    positionnement_affichage = nullptr;
    positionnement_chaine = nullptr;
    positionnement_rectangle = nullptr;
    positionnement_cercle = nullptr;
    positionnement_ellipse = nullptr;
    positionnement_redessin = nullptr;
  }
}

std::string TPositionnement::GetClassName() { return "win_zorid_rozo_Slider_positionnement"; }

// No border style, so the client area is as large as the window: the 260 pixels set by
// Adapter_sa_position are the width Cache_Paint tests.
DWORD TPositionnement::Getstyle() { return WS_CHILD | WS_VISIBLE; }

// Places the panel from the right end of its parent bar. With ordinary pictograms, a bar of 1300
// pixels takes the wide form, 260 pixels at x = 820; one of 1200 takes the narrow form, 190 pixels
// at x = 790; one of 1100 hides the panel. The larger pictograms raise both thresholds.
void TPositionnement::Adapter_sa_position() {
  if (parent == nullptr || parent->hwindow == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(parent->hwindow, &c);
  const std::int32_t W = c.right, H = c.bottom;
  const std::int32_t haut = (H - kHauteurPanneau) / 2;
  const bool k4 = pictogrammes_4k;
  const std::int32_t seuil_large = k4 ? 1580 : 1245, seuil_visible = k4 ? 1528 : 1180;
  if (W >= seuil_large) {
    MoveWindow(hwindow, W - 480, haut, 260, kHauteurPanneau, TRUE);
    ShowWindow(hwindow, SW_SHOW);
  } else {
    std::int32_t x = std::max(W - 410, 750);
    if (x == 750) x = W - 970;
    MoveWindow(hwindow, x, haut, 190, kHauteurPanneau, TRUE);
    ShowWindow(hwindow, W > seuil_visible ? SW_SHOW : SW_HIDE);
  }
  // The window is raised above its siblings the first time only; the two flags keep the position
  // and size just given.
  if (!deja_positionner) {
    SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    deja_positionner = -1;
  }
}

// Switches to the text view and leaves the drawing to the next paint, where Cache_Paint calls
// Out_string. The text stays until a click or another change of view.
void TPositionnement::Afficher_une_chaine_de_caractere(const std::string& texte) {
  kind_of_view = TKO_ficelle;
  chaine = texte;
  Invalidate();
}

void TPositionnement::Afficher_un_pchar(const char* texte) { Afficher_une_chaine_de_caractere(texte != nullptr ? texte : ""); }

// `debut` must be an earlier GetTickCount reading; an elapsed time of zero gives a text that
// Out_string does not draw.
void TPositionnement::Afficher_le_temp(std::uint32_t debut, const std::string& prefixe) {
  Afficher_une_chaine_de_caractere(prefixe + std::to_string(GetTickCount() - debut) + " ms");
}

// Draws at once, outside the paint cycle, so that the figures follow a shape being dragged.
// `kind_of_view` is untouched: the next paint brings back the current view.
void TPositionnement::Afficher_le_rectangle_en_mouvement(const TRect& r) {
  // GetDC on a null window would return the whole screen's context, and the text would land there.
  if (hwindow == nullptr) return;
  HDC dc = GetDC(hwindow);
  Afficher_avec_ce_rectangle(dc, r);
  ReleaseDC(hwindow, dc);
}

void TPositionnement::Afficher_le_centre_et_le_rayon_du_cercle(TPoint centre, std::int32_t rayon) {
  if (hwindow == nullptr) return;
  HDC dc = GetDC(hwindow);
  Out_coordinate(dc, Texte_du_cercle(centre, rayon, Uniter), Nom_de_l_unite(Uniter), Couleur_de_l_unite(Uniter));
  ReleaseDC(hwindow, dc);
}

void TPositionnement::Afficher_le_grand_axe_et_le_petit_axe_d_cette_ellipse(float a, float b) {
  if (hwindow == nullptr) return;
  HDC dc = GetDC(hwindow);
  Out_coordinate(dc, Texte_de_l_ellipse(a, b, Uniter), Nom_de_l_unite(Uniter), Couleur_de_l_unite(Uniter));
  ReleaseDC(hwindow, dc);
}

// Shared by the live display and Cache_Paint. It also records where the unit label is, which
// WMLBUTTONDOWN uses to recognise a click on the unit.
void TPositionnement::Afficher_avec_ce_rectangle(HDC dc, const TRect& r) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  Rozo_rectangle_interface(dc);
  // Selected before any measuring. This font is shared and is put back, not deleted, unlike the
  // one Out_string creates.
  HGDIOBJ ancien = SelectObject(dc, Police_des_coordonnees());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFF0000);
  const std::string t = Texte_du_rectangle(r, Uniter);
  const SIZE s = mesure(dc, t);
  const std::int32_t y = (c.bottom - s.cy) / 2;
  ecrire(dc, 0, y, t);
  const std::string nom = Nom_de_l_unite(Uniter);
  const SIZE n = mesure(dc, nom);
  // For a client width of 260 and a label 30 wide, the box runs from 224 to 257: the label starts
  // one pixel in, and three pixels stay free at the right.
  Rect_uniter = TRect{c.right - n.cx - 6, y, c.right - 3, y + s.cy};
  remplir(dc, Rect_uniter, Couleur_de_l_unite(Uniter));
  ecrire(dc, Rect_uniter.left + 1, y, nom);
  SelectObject(dc, ancien);
}

// Same layout as the rectangle's text, but the unit box fills the panel's whole height and touches
// its right edge: 227 to 260 for a label 30 wide in 260 pixels. It moves `Rect_uniter` too, so the
// unit remains clickable where it was last drawn.
void TPositionnement::Out_coordinate(HDC dc, const std::string& texte, const std::string& unite, COLORREF couleur) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  Rozo_rectangle_interface(dc);
  HGDIOBJ ancien = SelectObject(dc, Police_des_coordonnees());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFF0000);
  const SIZE s = mesure(dc, texte);
  ecrire(dc, 0, (c.bottom - s.cy) / 2, texte);
  const SIZE n = mesure(dc, unite);
  Rect_uniter = TRect{c.right - n.cx - 3, 0, c.right, c.bottom};
  remplir(dc, Rect_uniter, couleur);
  ecrire(dc, Rect_uniter.left, (c.bottom - n.cy) / 2, unite);
  SelectObject(dc, ancien);
}

// Without an active layer the count is written as 0. The width parameter is unnamed because the
// text starts at the left edge.
void TPositionnement::Texte_des_elements(HDC dc, std::int32_t, std::int32_t hauteur) {
  TCalque* calque = MainWindow_calque_actif();
  const std::int32_t n = calque != nullptr ? calque->count() : 0;
  const std::string t = std::to_string(n) + " " + elements(n) + " " + "sur" + " " + "ce calque";
  const SIZE s = mesure(dc, t);
  ecrire(dc, 0, (hauteur - s.cy) / 2, t);
}

// Draws the current view and, while doing so, fills in the rectangles the mouse handlers test.
// What can be clicked is therefore what the last paint showed.
bool TPositionnement::Cache_Paint(HDC dc) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t W = c.right, H = c.bottom;
  SetTextColor(dc, 0xFF0000);
  SetBkMode(dc, TRANSPARENT);
  // All areas are emptied first; otherwise one left by the previous view would still catch clicks
  // at a place where something else is now drawn.
  for (TRect* r : {&Rect_uniter, &rect_past_the_color, &rect_show_the_following_screen, &rect_exterior,
                   &rect_interior, &rect_size_plume, &rect_couleur_fond})
    *r = TRect{-1, -1, -1, -1};
  positionnement_des_couleurs = false;
  HGDIOBJ ancien = SelectObject(dc, Police_des_coordonnees());
  Rozo_rectangle_interface(dc);
  TCalque* calque = MainWindow_calque_actif();
  // The service may be unset as well as return null; both count as no drawing window.
  const bool fenetre = wmain_services.fenetre_du_dessin && wmain_services.fenetre_du_dessin() != nullptr;
  if (kind_of_view == TKO_coordonate) {
    if (fenetre && calque != nullptr) {
      if (calque->count_sel() > 0) {
        // The first shape found starts the union, so the zero rectangle does not pull it towards
        // the origin. {10, 10, 50, 50} and {30, 0, 80, 40} give {10, 0, 80, 50}.
        bool premier = true;
        TRect u{0, 0, 0, 0};
        for (std::int32_t k = 0; k < calque->count_sel(); ++k) {
          TForme* f = calque->formindex(k);
          if (f == nullptr) continue;
          const TRect& r = f->rect;
          if (premier) {
            u = r;
            premier = false;
          } else {
            u = TRect{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
                      std::max(u.bottom, r.bottom)};
          }
        }
        Afficher_avec_ce_rectangle(dc, u);
        SelectObject(dc, Police_des_coordonnees());
        SetTextColor(dc, 0xFF0000);
      } else {
        Texte_des_elements(dc, W, H);
      }
    }
    // True for the wide form of the panel (260 pixels) and false for the narrow one (190), which
    // has no room for the bubble beside the figures.
    if (W > 259) {
      // The area that shows the wheel; 208 to 220 across for a width of 260. Peindre_la_roue takes
      // its centre from it, so it must be set before that call.
      rect_show_the_following_screen = TRect{W - 52, 4, W - 40, 16};
      // The bubble: a black anti-aliased circle, 12 pixels across.
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::Pen noir(Gdiplus::Color(255, 0, 0, 0), 1.0f);
      g.DrawEllipse(&noir, Gdiplus::REAL(W - 52), 3.0f, 11.0f, 11.0f);
      if (la_souris_est_capture != 0 && dans(rect_show_the_following_screen, aplot.x, aplot.y))
        Peindre_la_roue(dc, aplot.x, aplot.y);
    }
  } else if (kind_of_view == TKO_color) {
    // The details need exactly one selected shape. With none or several, the last branch writes
    // the layer's count.
    if (fenetre && calque != nullptr && calque->count_sel() == 1 && calque->formindex(0) != nullptr) {
      TForme* f = calque->formindex(0);
      // The typeid test asks for this exact class. The cast alone would also accept derived
      // classes, which are instead meant for the general branch with its outline and interior
      // colours; the group and text block below are tested the same way.
      if (auto* b = dynamic_cast<Tforme_TBitMap*>(f); b != nullptr && typeid(*f) == typeid(Tforme_TBitMap)) {
        const std::int32_t w = b->BitMap->Width(), h = b->BitMap->Height();
        // Size at three bytes per pixel, rounded to hundredths: 1920 x 1080 gives 6220800 bytes,
        // 5.9326 once divided twice by 1024, hence 5.93. Starting from a double keeps a large
        // picture from overflowing an integer.
        const double mio = double(pas_round(double(w) * h * 3 / 1024 / 1024 * 100)) / 100;
        char m[64];
        std::snprintf(m, sizeof m, "%g", mio);
        const std::string t = std::string("Résolution") + " " + std::to_string(w) + " x " + std::to_string(h) + " " +
                              "Pixels" + " " + m + " Mio";
        const SIZE s = mesure(dc, t);
        ecrire(dc, (W - s.cx) / 2, (H - s.cy) / 2, t);
      } else if (auto* g = dynamic_cast<tforme_groupe*>(f); g != nullptr && typeid(*f) == typeid(tforme_groupe)) {
        const std::int32_t n = g->nombre_de_membres();
        const std::string t = std::string("Groupe") + " " + (n == 1 ? std::string("un") : std::to_string(n)) + " " +
                              elements(n);
        const SIZE s = mesure(dc, t);
        ecrire(dc, (W - s.cx) / 2, (H - s.cy) / 2, t);
      } else if (auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(f);
                 bloc != nullptr && typeid(*f) == typeid(TForme_bloc_de_true_type)) {
        // A text block shows one swatch, its background, and the cursor position. The outline and
        // interior areas stay empty, so the release can only open the chooser for the background.
        ecrire(dc, 0, 3, "Couleur fond");
        rect_couleur_fond = TRect{82, 3, 112, H - 3};
        remplir(dc, rect_couleur_fond, bloc->brush1.lbColor);
        ecrire(dc, 120, 3, std::string("Position curseur") + " " + "#" + std::to_string(bloc->posit_cursor));
        // Tells the mouse handlers that swatches are on show; without it a click in this view just
        // changes the view.
        positionnement_des_couleurs = true;
      } else {
        ecrire(dc, 2, 3, "Couleur contour");
        // The same rectangle paints the swatch and later receives the click, so moving one moves
        // the other.
        rect_exterior = TRect{82, 0, 112, H};
        remplir(dc, rect_exterior, f->couleur_pinceau);
        ecrire(dc, 114, 3, "Intérieur");
        rect_interior = TRect{154, 0, 184, H};
        remplir(dc, rect_interior, f->brush1.lbColor);
        positionnement_des_couleurs = true;
        TRect barre{0, 0, 0, 0};
        if (parent != nullptr && parent->hwindow != nullptr) GetClientRect(parent->hwindow, &barre);
        // In a narrower bar the copy icon and the line width are not drawn, and their areas stay
        // empty: no width menu opens from there.
        if (barre.right > 1244) {
          rect_past_the_color = TRect{W - 70, H - 16, W - 56, H};
          Paint_icone_Copier_html(dc, W - 70, H - 16);
          char tt[64];
          Real_to_pchar_format(dixiemes(f->epaisseur) / 10, tt, 1, 1);
          const std::string largeur = std::string(tt) + " " + "mm";
          SelectObject(dc, Police_des_largeurs());
          SetTextColor(dc, trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? 0xFF0000 : 0x800000);
          const SIZE s = mesure(dc, largeur);
          ecrire(dc, W - s.cx - 6, H - s.cy, largeur);
          rect_size_plume = TRect{W - s.cx - 3, 3, W, s.cy + 3};
          // The underline is redrawn with each paint while the mouse is captured, from the pointer
          // position the base class keeps.
          if (la_souris_est_capture != 0 && dans(rect_size_plume, aplot.x, aplot.y))
            Souligner_l_epaisseur(dc, aplot.x);
        }
      }
    } else if (fenetre && calque != nullptr) {
      const std::int32_t n = calque->count();
      const std::string t = std::to_string(n) + " " + elements(n) + " " + "sur" + " " + "ce calque";
      const SIZE s = mesure(dc, t);
      ecrire(dc, (W - s.cx) / 2, (H - s.cy) / 2, t);
    }
  } else {
    Out_string(dc, chaine);
  }
  SelectObject(dc, ancien);
  return true;
}

// `texte` is taken by value because it is replaced when empty and lengthened for the frame marker,
// while `chaine` must stay as it was given.
void TPositionnement::Out_string(HDC dc, std::string texte) {
  // Only a timing of exactly 0 ms is left out (10 and 250 ms are shown).
  if (Est_un_temps_nul(texte)) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const bool vide = texte.empty();
  COLORREF encre = 0xFF0000;
  if (interface_sombre) {
    encre = 0xFFFFFF;
    Rozo_rectangle_interface_color(dc, vide ? 0x000000 : 0x800000);
  }
  // An empty text stands for the active layer: one named "Fond" with 2 of its 15 shapes selected
  // gives "Fond #2/15". Without a layer nothing is written.
  if (vide) {
    if (TCalque* calque = MainWindow_calque_actif())
      texte = calque->nom + " " + "#" + std::to_string(calque->count_sel()) + "/" + std::to_string(calque->count());
  }
  const bool neutre = RegGetPrivateProfileInt("Console", "Neutre", 0) == 1;
  HFONT f = nullptr;
  // The first option wins when both are set. Whichever branch runs, the font belongs to this
  // method, which deletes it at the end.
  if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
    f = neutre ? Get_Make_Arial_Black(22) : Get_Make_Arial(22);
  else if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
    f = Get_Make_Arial_Narrow(24);
  else
    f = Get_MakeDefaultCalibri(24, false);
  HGDIOBJ ancien = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const SIZE s = mesure(dc, texte);
  const std::int32_t x = (c.right - s.cx) / 2, y = (c.bottom - s.cy) / 2;
  std::string dessine = texte;
  if (chrono_du_cadre_affiche) {
    // The frame search's marker goes after the text whose length was taken:
    // it shows only through the overprint of "Cadre" below.
    chrono_du_cadre_affiche = false;
    texte += " Cadre";
  }
  // A light copy shifted one pixel up and left gives the letters relief. It is drawn first so that
  // the ink covers it.
  if (!neutre) {
    SetTextColor(dc, interface_sombre ? 0x6075F9 : 0xFFFF00);
    ecrire(dc, x - 1, y - 1, dessine);
  }
  SetTextColor(dc, encre);
  ecrire(dc, x, y, dessine);
  // From here on, pieces of the text are printed again in other colours at the same origin and in
  // the same font. They come after the whole text, which would otherwise cover them.
  text_out_find_next(dc, x, y, texte, "-", 0x0000FF);
  text_out_find_next(dc, x, y, texte, ",", 0x099CFB);
  text_out_find_next(dc, x, y, texte, ":", 0x099CFB);
  text_out_find_next(dc, x, y, texte, "=", 0x00FF00);
  if (interface_sombre) {
    text_out_find(dc, x, y, texte, "mètre", 0xFFFF00);
    for (const char* m : {"mm", "Cm", "Ms", "ms"}) text_out_find(dc, x, y, texte, m, 0x00FF00);
  } else {
    for (const char* m : {"mètre", "mm", "Cm", "Ms", "ms"}) text_out_find(dc, x, y, texte, m, 0x606060);
  }
  text_out_find(dc, x, y, texte, "Core", 0xFF00FF);
  text_out_find(dc, x, y, texte, "Cadre", 0xFF00FF);
  // The font has to leave the context before it is deleted: GDI objects must not be deleted while
  // selected.
  SelectObject(dc, ancien);
  DeleteObject(f);
}

// ---- mouse ----------------------------------------------------------------------------

void TPositionnement::Unite_suivante() {
  // The modulo brings the fourth unit back to the first: 3 + 1 gives 0. The result stays in the 0
  // to 3 range the constructor accepts, and is saved under the key it reads.
  Uniter = TUniter((std::int32_t(Uniter) + 1) % 4);
  RegWritePrivateProfileInt("Zizire N°15", "Unit posit", std::int32_t(Uniter));
}

void TPositionnement::Changer_de_vue(TKOView vue) {
  kind_of_view = vue;
  // The text view is passing and is not saved. The constructor reads 1 as the colour view, so the
  // enumerators' numbers are part of the saved settings.
  if (vue != TKO_ficelle) RegWritePrivateProfileInt("&", "Les coordonnées", std::int32_t(vue));
}

// Offers 0 to 10 mm in tenths, the item's id being `premier_id` plus the tenths: 5010 is 1 mm.
// Base 5000 sets both widths of the shapes and base 6000 only `epaisseur_went`;
// Appliquer_une_epaisseur decodes them, so the two must change together.
void TPositionnement::Menu_des_epaisseurs(std::int32_t premier_id) {
  TCalque* calque = MainWindow_calque_actif();
  TForme* f = calque != nullptr && calque->count_sel() == 1 ? calque->formindex(0) : nullptr;
  // The width to tick, to the nearest tenth (halves away from zero: the
  // ticked item only has to be the one nearest the width).
  const std::int32_t e = f != nullptr ? std::int32_t(std::lround(dixiemes(f->epaisseur))) : -1;
  // -1 matches no item: nothing is ticked unless exactly one shape is selected.
  const std::int32_t ev = f != nullptr ? std::int32_t(std::lround(dixiemes(f->epaisseur_went))) : -1;
  HMENU m = CreatePopupMenu();
  for (std::int32_t k = 0; k <= 100; ++k) {
    char b[64];
    Real_to_pchar_format(k / 10.0, b, 2, 1);
    const std::string t = std::string(b) + " mm";
    // With base 6000 two items may be ticked, one for each width, when they differ.
    const bool coche = k == e || (premier_id == 6000 && k == ev);
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : MF_UNCHECKED), UINT_PTR(premier_id + k), t.c_str());
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  // The call returns once the menu is closed. Meanwhile this window receives WMMENUSELECT for the
  // highlighted items, then WMCOMMAND for a choice; the menu can be destroyed afterwards.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TPositionnement::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_Aide) {
    Aide_context(538);
    return;
  }
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // Colour view alone is not enough: for a picture, a group or a layer count it has no swatches,
  // and a click then changes the view.
  const bool avec_couleurs = kind_of_view == TKO_color && positionnement_des_couleurs;
  if (!avec_couleurs) {
    if (dans(Rect_uniter, x, y)) {
      Unite_suivante();
    } else {
      // Marks that this press changed the view. The repaint may put a swatch under the pointer
      // before the button is released, and WMLBUTTONUP must not take that release as a click on
      // it.
      changement = -1;
      // Coordinates go to colours; colours and the passing text both go back to coordinates.
      Changer_de_vue(kind_of_view == TKO_coordonate ? TKO_color : TKO_coordonate);
    }
  } else if (dans(rect_exterior, x, y) || dans(rect_interior, x, y) || dans(rect_couleur_fond, x, y) ||
             dans(rect_past_the_color, x, y)) {
    // The release acts.
  } else if (dans(rect_size_plume, x, y)) {
    Menu_des_epaisseurs(5000);
  } else {
    changement = -1;
    Changer_de_vue(TKO_coordonate);
  }
  Invalidate();
}

void TPositionnement::WMLBUTTONUP(TMessage& msg) {
  TBouton_Paint::WMLBUTTONUP(msg);
  if (kind_of_view == TKO_color && positionnement_des_couleurs && !changement) {
    const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
    // At most one of these flags is set below, and it outlives this method: WMSet_Painture_Control
    // reads it to know which colour to change.
    action_exterior = action_interior = action_filling_true_type = false;
    // The high bit of GetKeyState means the key is down; Shift or Control is passed on to the
    // chooser.
    const bool etendu = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (dans(rect_past_the_color, x, y)) {
      char html[32];
      // The colour copied is the current brush's, not the selected shape's.
      DLL_TcolorRef_to_text_html(brosse_courante.lbColor, html, false, true);
      Copier_dans_le_presse_papier(hwindow, html);
    } else if (dans(rect_couleur_fond, x, y)) {
      action_filling_true_type = true;
      creer_fenetre_surgisante_couleur(this, etendu, false);
    } else if (dans(rect_exterior, x, y)) {
      action_exterior = true;
      creer_fenetre_surgisante_couleur(this, etendu, false);
    } else if (dans(rect_interior, x, y)) {
      action_interior = true;
      creer_fenetre_surgisante_couleur(this, etendu, false);
    }
  }
  // Cleared on every release, so that the next press starts afresh.
  changement = 0;
}

// The right button opens the menu of the second width from the same area where the left one opens
// that of both. Elsewhere on the swatches it returns to the coordinates.
void TPositionnement::WMRButtonDown(TMessage& msg) {
  if (Disque_window_Aide) {
    Aide_context(538);
    return;
  }
  if (!(kind_of_view == TKO_color && positionnement_des_couleurs)) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  if (dans(rect_size_plume, x, y)) {
    Menu_des_epaisseurs(6000);
  } else {
    Changer_de_vue(TKO_coordonate);
    Invalidate();
  }
}

void TPositionnement::Appliquer_une_epaisseur(std::int32_t id) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  // 5010 gives k = 10 for both widths, 6010 gives k = 10 for the second alone. An id outside the
  // two ranges yields a k below 0 or above 100 and is refused.
  const bool les_deux = id >= 5000 && id <= 5100;
  const std::int32_t k = les_deux ? id - 5000 : id - 6000;
  if (k < 0 || k > 100) return;
  const std::int32_t twips = _10mm_to_log_pouce(k);
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* f = calque->formindex(i);
    if (f == nullptr) continue;
    if (les_deux) f->epaisseur = twips;
    f->set_epaisseur_went(twips);
    // Called after both widths are stored, so that it works from the new values.
    f->calcul();
  }
  Invalidate();
  wmain_MainWindow_invalidate();
  MainWindow_selection_changer();
}

// Applies the width as soon as its item is highlighted, so the drawing follows the pointer through
// the menu. The low word of WParam is the item's id.
void TPositionnement::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  if ((id >= 5000 && id <= 5100) || (id >= 6000 && id <= 6100)) Appliquer_une_epaisseur(id);
}

void TPositionnement::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  if (id >= 5000 && id <= 5100) {
    // WMMENUSELECT may already have applied this item; setting the same width again leaves the
    // same values.
    Appliquer_une_epaisseur(id);
    Invalidate();
  }
}

// Receives the chosen colour in LParam. The selection is checked again because it may have changed
// since the swatch was clicked.
void TPositionnement::WMSet_Painture_Control(TMessage& msg) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr || calque->count_sel() != 1) return;
  TForme* f = calque->formindex(0);
  if (f == nullptr) return;
  const COLORREF c = COLORREF(msg.LParam);
  // A text block's background and another shape's interior are the same field, hence one branch
  // for two flags. With no flag set nothing changes.
  if (action_filling_true_type || action_interior)
    f->brush1.lbColor = c;
  else if (action_exterior)
    f->Set_couleur_pinceau(c);
  else
    return;
  f->calcul();
  wmain_MainWindow_invalidate();
  Invalidate();
  MainWindow_selection_changer();
}

// The colour wheel in the disc of radius 7 around the bubble's centre: each
// pixel's hue is its angle from the centre plus the pointer's, so that the
// wheel turns with the pointer.
void TPositionnement::Peindre_la_roue(HDC dc, std::int32_t px, std::int32_t py) {
  const double cx = (rect_show_the_following_screen.left + rect_show_the_following_screen.right) / 2.0;
  const double cy = (rect_show_the_following_screen.top + rect_show_the_following_screen.bottom) / 2.0;
  // In degrees, with y growing downwards: a pointer to the right of the centre gives 0, one below
  // it gives 90.
  const double tour = std::atan2(py - cy, px - cx) * 180 / M_PI;
  for (std::int32_t i = -7; i <= 7; ++i)
    for (std::int32_t j = -7; j <= 7; ++j) {
      // Keeps the pixels of the disc: 49 is the square of the radius 7.
      if (i * i + j * j > 49) continue;
      const double a = std::atan2(double(j), double(i)) * 180 / M_PI + tour;
      // The sum of two angles may be negative, and % keeps the sign: -90 stays -90, then becomes
      // 270.
      std::int32_t teinte = rnd(a) % 360;
      if (teinte < 0) teinte += 360;
      SetPixel(dc, std::int32_t(cx) + i, std::int32_t(cy) + j, Get_HLS_RGB(teinte, 0.5, 1));
    }
}

// The width text underlined from its left to the pointer with the current
// pen, and from the pointer to its right end - 2 in red.
void TPositionnement::Souligner_l_epaisseur(HDC dc, std::int32_t px) {
  const std::int32_t y = rect_size_plume.bottom;
  MoveToEx(dc, rect_size_plume.left, y, nullptr);
  LineTo(dc, px, y);
  HPEN rouge = CreatePen(PS_SOLID, 1, 0x0000FF);
  HGDIOBJ ancien = SelectObject(dc, rouge);
  // LineTo moves the current position, so the red part begins where the first line stopped, at the
  // pointer.
  LineTo(dc, rect_size_plume.right - 2, y);
  SelectObject(dc, ancien);
  DeleteObject(rouge);
}

void TPositionnement::WMMousemove(TMessage& msg) {
  // While the drawing window picks the colour under the pointer, the
  // pointer keeps that mode's pipette over the panel and nothing else acts.
  if (Disque_window_services() != nullptr && Disque_window_services()->bool_is_Capture_une_couleur_survoller) {
    // If the cursor cannot be obtained the present one is left as it is, and the method still
    // returns.
    if (HCURSOR c = Curseur_du_programme("CURSEUR_PIPETTE")) SetCursor(c);
    return;
  }
  // The base keeps the pointer (aplot) and asks for a repaint, which
  // draws the underline or the wheel where the pointer is now.
  TBouton_Paint::WMMousemove(msg);
  const std::int32_t px = GET_X_LPARAM(msg.LParam), py = GET_Y_LPARAM(msg.LParam);
  // Both areas are empty when the last paint did not draw them, so each hint appears only over
  // something visible.
  if (kind_of_view == TKO_color && dans(rect_size_plume, px, py)) {
    Unit_status::Show_a_message_court("Cliquez ici pour changer l'épaisseur de ligne", kStatusBleu, 0);
  } else if (kind_of_view == TKO_coordonate && dans(rect_show_the_following_screen, px, py)) {
    Unit_status::Show_a_message_court("Cliquez sur cette bulle pour obtenir les couleurs de la sélection",
                                      kStatusBleu, 0);
  }
}
