// The full-screen illustration dictionary.
//
// Index
//   1. word rules
//   2. the buttons of the drawing strip
//   3. creation and set-up
//   4. painting: buttons, letters, words, strip, hint
//   5. mouse, keys, timers
//   6. group hit test, copy, open, WebP
//   7. the command

#include "files/dico_full_screen.h"

#include <algorithm>  // max, min
#include <cmath>      // lround

#include "files/dial_dico.h"              // Placer_l_element_dans_le_presse_papier
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/utile.h"             // angle_degree
#include "foundation/wmain_state.h"       // video_inverse
#include "foundation/wutil_draw.h"        // text_center_in_rect
#include "foundation/wutil_exec.h"        // Exporter_une_bitmap_au_formay_webP
#include "foundation/wutil_files.h"       // file_existe, get_exe_path
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultCalibri
#include "framework/associations.h"       // Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"         // Aide_context
#include "framework/wmain_services.h"     // redessiner_le_plein_ecran
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/k_dll.h"                  // DLL_Remplace_accent_par_des_lettre
#include "model/tformedk.h"               // tformedk_demisphere
#include "model/trectangle.h"             // Trectangle, the balls of the hit list
#include "model/wformes2.h"               // tforme_groupe
#include "pictures/drawsym.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/paths.h"        // executable_path
#include "platform/system/process.h"      // start_program
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/controls.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"                  // Ttool_drawing

// Set by the constructor and cleared by the destructor, so a null value means that no full-screen
// dictionary exists. The animation button's picture and the repaint hook both reach the window
// through it and test it first.
Win_dico_full_screen* Dico_full_screen = nullptr;

// The three buttons of the drawing strip: half-sphere shapes used only for
// their rectangle (pixels, kept as given) and their picture.
class Topen_illustration : public tformedk_demisphere {
 public:
  Topen_illustration() : tformedk_demisphere(0, 0, 1, 0, 0, 0, false, false, false, false, false, false, 0) {}
  // Each subclass overrides this again, so that a copy keeps its own type. bouton() tells the
  // three buttons apart by their dynamic type alone.
  node* Clone() override { return new Topen_illustration(*this); }
  void Create(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) { rect = TRect{x1, y1, x2, y2}; }
  // The open eyes at the top-left corner; only the device context is used.
  void _rozo(HDC dc, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    rozo_open_eyes(dc, rect.left, rect.top);
  }
};

// Its picture stands half its height above the rectangle.
class TCycle_illustration : public Topen_illustration {
 public:
  node* Clone() override { return new TCycle_illustration(*this); }
  // Stop while the drawings are animated, else start; nothing without the window.
  void _rozo(HDC dc, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    if (Dico_full_screen == nullptr) return;
    // With a rectangle from H - 65 to H - 25 the height is 40, so the picture starts at H - 85.
    // The rectangle itself does not move, and clicks are still tested against it.
    const std::int32_t y = rect.top - (rect.bottom - rect.top) / 2;
    // The state is read at paint time: after Basculer_l_animation a repaint is enough to change
    // the picture.
    if (Dico_full_screen->timer_cycle_est_lancer) rozo_cycle_stop(dc, rect.left, y);
    else rozo_cycle_animation(dc, rect.left, y);
  }
};

class Tchangement_d_apparence : public Topen_illustration {
 public:
  node* Clone() override { return new Tchangement_d_apparence(*this); }
  // The chequer board in the dark interface, else black or white.
  void _rozo(HDC dc, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    const std::int32_t y = rect.top - (rect.bottom - rect.top) / 2;
    if (video_inverse) rozo_cycle_damier(dc, rect.left, y);
    else rozo_cycle_noir_ou_blanc(dc, rect.left, y);
  }
};

// ---- 1. word rules ---------------------------------------------------------------------------

namespace {
// Works on the 26 ASCII letters whatever the locale. An accented byte comes back unchanged, which
// is why Mot_de_la_lettre needs a second test on the folded name.
char majuscule_ascii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
}  // namespace

// Tells whether a name is listed under a letter, in either case. The raw first character is
// compared first, and the accents are folded only when that fails. An empty name, or one that
// folds to nothing, belongs to no letter.
bool Mot_de_la_lettre(const std::string& nom, char lettre) {
  if (nom.empty()) return false;
  const char l = majuscule_ascii(lettre);
  if (majuscule_ascii(nom[0]) == l) return true;
  const std::string plie = DLL_Remplace_accent_par_des_lettre(nom);
  return !plie.empty() && majuscule_ascii(plie[0]) == l;
}

// The distance between two letters of the bar, also used as their font height. The division is on
// integers and drops the remainder before the factor 0.9: a width of 1366 gives 27320 / 512 = 53,
// then 47.7, rounded to 48. Widths below 26 give 0, which Paint raises to 1.
std::int32_t Pas_des_lettres(std::int32_t largeur) {
  return std::int32_t(pas_round(static_cast<long double>(largeur * 20 / 512) * 0.9L));
}

// ---- 2. the buttons of the drawing strip -------------------------------------------------------

namespace {

// An entry of the strip's hit list, as the clicks and hints read it: a
// ball (a plain rectangle, the drawing of its place in the list) or one of
// the three buttons (shapes that paint their own picture).
struct Tbouton_du_bandeau {
  enum Genre { balle, ouvrir, animer, apparence };
  Genre genre = balle;
  TRect rect{0, 0, 0, 0};
  // Stays -1 for the three buttons, which stand for no drawing.
  std::int32_t index = -1;  // the drawing of a ball
  // The right and bottom edges are outside, so neighbours that share an edge never both answer. At
  // a scale of 1, slots 3 and 4 cover 205 to 265 and 265 to 325, and x = 265 belongs to slot 4.
  bool dedans(TPoint p) const { return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom; }
};

// Reads entry `i` of the strip back from its node type. The two derived buttons are also
// Topen_illustration objects, so they are tested before falling back to `ouvrir`. A node of
// another kind gives an empty rectangle, which no point can hit.
Tbouton_du_bandeau bouton(metalist& l, std::int32_t i) {
  node* n = l.at(i);
  Tbouton_du_bandeau b;
  if (auto* f = dynamic_cast<Topen_illustration*>(n)) {
    b.rect = f->rect;
    b.genre = dynamic_cast<Tchangement_d_apparence*>(n) != nullptr ? Tbouton_du_bandeau::apparence
              : dynamic_cast<TCycle_illustration*>(n) != nullptr  ? Tbouton_du_bandeau::animer
                                                                   : Tbouton_du_bandeau::ouvrir;
  } else if (auto* r = dynamic_cast<Trectangle*>(n)) {
    b.rect = r->rect;
    b.index = i;  // the balls come first, one per drawing
  }
  return b;
}

// The caller takes the font out of its device context and then deletes it, as every use below
// does.
HFONT calibri(std::int32_t h) { return Get_MakeDefaultCalibri(h, false); }

// Measures with the font currently selected in `dc`, so select the font first. The size stays 0 by
// 0 if the call fails.
SIZE taille_du_texte(HDC dc, const std::string& t) {
  SIZE s{};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}

// For display and measuring only: the searches are given the name with its underscores.
std::string sans_soulignes(std::string t) {
  std::replace(t.begin(), t.end(), '_', ' ');
  return t;
}

// Only the left and top of `r` are used, the diameter being fixed at 22 pixels. A caller's
// rectangle must therefore be 22 by 22 to match the circle drawn.
void rond(Gdiplus::Graphics& g, const TRect& r, bool survol) {
  const Gdiplus::REAL x = Gdiplus::REAL(r.left), y = Gdiplus::REAL(r.top), d = 22;
  if (survol) {
    Gdiplus::SolidBrush rouge(Gdiplus::Color(160, 255, 0, 0));
    g.FillEllipse(&rouge, x, y, d, d);
  }
  Gdiplus::Pen gris(Gdiplus::Color(160, 128, 128, 128), 6);
  g.DrawEllipse(&gris, x, y, d, d);
}

}  // namespace

// ---- 3. creation and set-up -----------------------------------------------------------------------

Win_dico_full_screen::Win_dico_full_screen(TWinbase* owner, const std::string& dossier)
    : Twindow(owner), donnees(dossier) {
  // Both resets describe "no drawing yet": Paint shows the WebP button only with a file name, and
  // the strip only after a successful read.
  donnees.pc_nom_fichier_ato.clear();
  donnees.bool_lecture_ok = false;
  // The strip's hit list, which Paint empties and refills each time. Mouse handlers therefore see
  // the strip as it was last painted.
  collection_forme_phong = std::make_unique<metalist>();
  // One shape serves for all the balls: Paint changes its rectangle and colour before each
  // drawing.
  une_forme_phong = std::make_unique<tformedk_demisphere>(1000, 0, 1, 0, 0, 0, false, false, true, true, true, true, 1000);
  donnees.lire_le_dictionnaire();
  donnees.Memoriser_les_relations();
  donnees.lire_les_association();
  // Lets the data ask for a repaint without knowing the window. The callback holds `this`, so the
  // destructor removes it.
  donnees.invalider = [this] { Invalidate(); };
  POINT p{};
  GetCursorPos(&p);
  MONITORINFO m{};
  // The size of the monitor under the cursor, or of the primary screen when the query fails. It is
  // stored before create() because the painting code lays out the words, the strip and the hints
  // from it.
  if (GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &m)) {
    la_largeur_de_l_ecran = m.rcMonitor.right - m.rcMonitor.left;
    la_hauteur_de_l_ecran = m.rcMonitor.bottom - m.rcMonitor.top;
  } else {
    la_largeur_de_l_ecran = GetSystemMetrics(SM_CXSCREEN);
    la_hauteur_de_l_ecran = GetSystemMetrics(SM_CYSCREEN);
  }
  Dico_full_screen = this;
  // The hook captures nothing and looks the window up at each call, so it does nothing once the
  // global pointer is null.
  wmain_services.redessiner_le_plein_ecran = [] {
    if (Dico_full_screen != nullptr) Dico_full_screen->Invalidate();
  };
  // Created as a 1 by 1 window; Setupwindow gives it the size of the monitor.
  create("Dictionnaire d'illustration", -1, -1, 1, 1, false, true, nullptr, -1);
}

Win_dico_full_screen::~Win_dico_full_screen() {
  donnees.invalider = nullptr;
  // Tested so that destroying one window does not erase the pointer to another.
  if (Dico_full_screen == this) Dico_full_screen = nullptr;
  wmain_services.redessiner_le_plein_ecran = nullptr;
}

std::string Win_dico_full_screen::GetClassName() { return "Dictionnaire d'illustration de zorid draw"; }
// A popup without caption or sizing frame. That is why Paint draws its own close and help buttons.
DWORD Win_dico_full_screen::Getstyle() { return WS_POPUP | WS_BORDER | WS_SYSMENU; }

void Win_dico_full_screen::Setupwindow() {
  Twindow::Setupwindow();
  POINT p{};
  GetCursorPos(&p);
  MONITORINFO m{};
  // rcMonitor covers the whole monitor, taskbar included, and its origin may be non-zero or
  // negative on a secondary screen. The position must therefore come from it as well as the size.
  if (GetSystemMetrics(SM_CMONITORS) <= 1 || !GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &m))
    MoveWindow(hwindow, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
  else
    MoveWindow(hwindow, m.rcMonitor.left, m.rcMonitor.top, m.rcMonitor.right - m.rcMonitor.left,
               m.rcMonitor.bottom - m.rcMonitor.top, TRUE);
  // Without the focus, the letters and arrow keys would not reach WMCHAR and WMKeyDown.
  SetFocus(hwindow);
}

// ---- 4. painting ---------------------------------------------------------------------------------

void Win_dico_full_screen::Paint(HDC dc, PAINTSTRUCT&) {
  // Painting also refreshes what the mouse handlers read: the button rectangles, the box of each
  // letter and word, the strip's hit list and the current drawing. A click is therefore tested
  // against the last painted layout, and any new clickable item must store its rectangle here.
  TRect c{};
  GetClientRect(hwindow, &c);
  const bool sombre = video_inverse;
  const double kk = k();
  const std::int32_t H = la_hauteur_de_l_ecran;
  HGDIOBJ vb = SelectObject(dc, GetStockObject(sombre ? BLACK_BRUSH : WHITE_BRUSH));
  Rectangle(dc, c.left, c.top, c.right, c.bottom);
  SelectObject(dc, vb);
  SetBkMode(dc, TRANSPARENT);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);

  // Close and help buttons.
  arect_close = TRect{c.right - 30, 8, c.right - 8, 30};
  // The hover flags come from the last mouse move, which ends with a redraw.
  rond(g, arect_close, bool_sur_close);
  {
    Gdiplus::Pen croix(bool_sur_close ? Gdiplus::Color(160, 255, 0, 0) : Gdiplus::Color(160, 128, 128, 128), 4);
    const auto& r = arect_close;
    g.DrawLine(&croix, Gdiplus::REAL(r.left + 4), Gdiplus::REAL(r.top + 4), Gdiplus::REAL(r.right - 4),
               Gdiplus::REAL(r.bottom - 4));
    g.DrawLine(&croix, Gdiplus::REAL(r.right - 4), Gdiplus::REAL(r.top + 4), Gdiplus::REAL(r.left + 4),
               Gdiplus::REAL(r.bottom - 4));
  }
  rond(g, TRect{c.right - 30, 40, c.right - 8, 62}, bool_sur_interrogation);
  {
    HFONT f = calibri(24);
    HGDIOBJ v = SelectObject(dc, f);
    // A COLORREF holds blue, green and red from its high byte to its low one: 0xFF0000 is pure
    // blue and 0x0000FF pure red. This holds for all the hexadecimal text and brush colours below.
    COLORREF col = sombre ? 0xFF0000 : 0x6075F9;
    if (bool_sur_interrogation) {
      POINT s = {souris_.x, souris_.y};
      ClientToScreen(hwindow, &s);
      // The centre of the circle: its left c.right - 30 and its top 40, each plus the radius 11.
      POINT centre{c.right - 19, 51};
      ClientToScreen(hwindow, &centre);
      // The angle between the mouse and the centre serves as the hue, so the colour turns as the
      // mouse moves around the button. The exclusive or inverts the low byte, the red component.
      col = Get_HLS_RGB(angle_degree(s.x, s.y, centre.x, centre.y), 0.5, 1) ^ 0xFF;
    }
    SetTextColor(dc, col);
    TextOutA(dc, c.right - 24, 40, "?", 1);
    SelectObject(dc, v);
    DeleteObject(f);
  }
  // Reaches 8 pixels lower than the circle, whose bottom is at 62.
  arect_interrogation = TRect{c.right - 30, 40, c.right - 8, 70};

  // The letter bar.
  const std::int32_t largeur_ecran =
      GetSystemMetrics(SM_CMONITORS) <= 1 ? GetSystemMetrics(SM_CXSCREEN) : la_largeur_de_l_ecran;
  // At least 1, because a step of 0 would put all the letters at the same place.
  const std::int32_t s = std::max<std::int32_t>(1, Pas_des_lettres(largeur_ecran));
  {
    HFONT f = calibri(s);
    HGDIOBJ v = SelectObject(dc, f);
    for (int n = 0; n < 26; ++n) {
      const char lettre[2] = {char('A' + n), 0};
      // The narrow "I" (n = 8) is moved 10 pixels further right than its step. With a step of 48
      // it starts at 20 + 384 = 404 instead of 394.
      const std::int32_t x = c.left + (n == 8 ? 20 : 10) + n * s, y = c.top + 10;
      const SIZE t = taille_du_texte(dc, lettre);
      // The box leaves 3 pixels on each side of the letter, 3 above and 4 below. WMMousemove and
      // Clic test this same box.
      array_caractere[n].rect = TRect{x - 3, c.top + 7, x - 3 + t.cx + 6, c.top + 14 + t.cy};
      // Drawn before the letter, since the filled rectangle would otherwise cover it.
      if (array_caractere[n].selected) {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HGDIOBJ vp = SelectObject(dc, p);
        HGDIOBJ vb2 = SelectObject(dc, GetStockObject(sombre ? BLACK_BRUSH : WHITE_BRUSH));
        const auto& r = array_caractere[n].rect;
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, vp);
        SelectObject(dc, vb2);
        DeleteObject(p);
      }
      COLORREF col;
      // The current letter is red whether or not the mouse is on it. For the others, `selected`
      // means under the mouse or just chosen from the keyboard.
      if (Un_caractere == lettre[0]) col = RGB(255, 0, 0);
      else if (sombre) col = array_caractere[n].selected ? 0x6075F9 : 0xFFFFFF;
      else col = array_caractere[n].selected ? 0xFF0000 : 0x000000;
      SetTextColor(dc, col);
      TextOutA(dc, x, y, lettre, 1);
    }
    SelectObject(dc, v);
    DeleteObject(f);
  }

  // The words of the letter, then the relation entries.
  if (Un_caractere != 0) {
    metalist& l = donnees.collection_du_dictionnaire;
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < l.count(); ++i) {
      auto* e = donnees.element(i);
      // For a word, `selected` means listed on the screen, not hovered. The relation entries are
      // listed whatever the letter.
      e->selected = dynamic_cast<T_relation_du_dictionnaire*>(e) != nullptr || Mot_de_la_lettre(e->nom, Un_caractere);
      if (e->selected) ++n;
    }
    // The count includes the relation entries: 49 entries still get the large text, 50 the small
    // one.
    hauteur_du_texte_des_mots = n < 50 ? 32 : 20;
    HFONT mesure = n < 50 ? calibri(32) : Get_MakeDefaultFont(20);
    HGDIOBJ v = SelectObject(dc, mesure);
    std::int32_t colonne = 0;
    for (std::int32_t i = 0; i < l.count(); ++i)
      if (donnees.element(i)->selected)
        colonne = std::max<std::int32_t>(colonne, taille_du_texte(dc, sans_soulignes(donnees.element(i)->nom)).cx);
    // All the columns share the width of the longest listed name, plus 32 pixels of gap.
    colonne += 32;
    SelectObject(dc, v);
    DeleteObject(mesure);
    HFONT f = calibri(hauteur_du_texte_des_mots);
    v = SelectObject(dc, f);
    std::int32_t r = 0, cx = 0;
    for (std::int32_t i = 0; i < l.count(); ++i) {
      auto* e = donnees.element(i);
      if (!e->selected) continue;
      // The rows are 32 pixels apart for both text sizes, and the first one is at 80.
      std::int32_t y = r * 32 + 80;
      // Keeps the lowest 122 pixels free for the strip and the hints. With H = 1080 a row must end
      // by 958: row 26 spans 912 to 944 and fits, row 27 would end at 976 and starts a new column.
      // The test on r keeps a very low screen from leaving a column empty.
      if (y + 32 > H - 122 && r > 0) {
        ++cx;
        r = 0;
        y = 80;
      }
      const std::int32_t x = cx * colonne + 32;
      const std::string t = sans_soulignes(e->nom);
      const SIZE sz = taille_du_texte(dc, t);
      // Only the text itself reacts to the mouse, not the full width of the column.
      e->rect = RECT{x, y, x + sz.cx, y + sz.cy};
      const bool relation = dynamic_cast<T_relation_du_dictionnaire*>(e) != nullptr;
      // Actualisation sets this flag at the end of a paint, after the words are drawn, so the
      // highlight appears with the next paint.
      if (e->survoller) {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH b = CreateSolidBrush(sombre ? 0x6075F9 : 0xFF0000);
        HGDIOBJ vp = SelectObject(dc, p), vb2 = SelectObject(dc, b);
        Rectangle(dc, e->rect.left, e->rect.top, e->rect.right, e->rect.bottom);
        SelectObject(dc, vp);
        SelectObject(dc, vb2);
        DeleteObject(p);
        DeleteObject(b);
        SetTextColor(dc, 0xFFFFFF);
      } else if (relation) {
        SetTextColor(dc, sombre && n < 50 ? 0x00FFFF : (sombre ? 0x6075F9 : 0xFF0000));
      } else {
        SetTextColor(dc, sombre ? 0xFFFFFF : 0x000000);
      }
      TextOutA(dc, x, y, t.c_str(), int(t.size()));
      ++r;
    }
    SelectObject(dc, v);
    DeleteObject(f);
  }

  // The drawing strip and the shown drawing.
  collection_forme_phong->DeleteAll();
  // The list has just been emptied. Without a readable drawing it stays empty, and no click or
  // hint can find an old button.
  const std::int32_t nd = Nombre_de_dessins();
  if (donnees.bool_lecture_ok && nd > 0) {
    // The number of drawings may have dropped since the index was set; the last drawing is then
    // shown.
    if (index_collection >= nd) index_collection = nd - 1;
    // Covers almost the whole integer range, so that no shape is left out by clipping.
    TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
    for (std::int32_t i = 0; i < nd; ++i) {
      // The position follows the scale, but the ball stays 40 pixels wide. At a scale of 1,
      // drawing 2 has its slot at 145 and its ball from 151 to 191.
      const std::int32_t gauche = std::int32_t(pas_round(kk * (60 * i + 25)));
      const TRect r{gauche + 6, H - 75, gauche + 46, H - 35};
      une_forme_phong->rect = r;
      // Red for the drawing shown, blue for the others.
      une_forme_phong->brush1.lbColor = i == index_collection ? 0x0000FF : 0xFF0000;
      une_forme_phong->avec_paralelle = false;
      une_forme_phong->avec_des_axes = false;
      une_forme_phong->rozo(nullptr, dc, &g, &clip, 1.0f, true, une_forme_phong->brush1.lbColor);
      // The ball's place in the list is the number of its drawing, which bouton() relies on.
      // Insert nothing before the balls.
      collection_forme_phong->insert(new Trectangle(r));
      if (i == index_collection) {
        // A borrowed pointer: `une_collection_ouverte` keeps ownership of the drawing. Copying
        // later looks for the clicked group through `acol_des_plans`.
        tcol_plan* plan = donnees.une_collection_ouverte[std::size_t(i)].get();
        donnees.acol_des_plans = plan;
        // The drawing itself is moved for the time of the painting and moved back right after.
        // Without the return move it would drift further at each paint. The same offsets appear in
        // pour_chaque_groupe and must change together with these.
        plan->Deplace_tout(16000, 1600);
        // The argument is in twips per pixel: 20 at a scale of 1, 16 at 1.25, which makes the
        // drawing larger.
        plan->rozo(nullptr, dc, &g, &clip, float(20.0 / kk), nullptr);
        plan->Deplace_tout(-16000, -1600);
      }
    }
    auto emplacement = [&](std::int32_t slot, std::int32_t haut, std::int32_t bas) {
      return TRect{std::int32_t(pas_round(kk * (60 * slot + 25))), haut, std::int32_t(pas_round(kk * (60 * slot + 85))),
                   bas};
    };
    // Each button keeps its rectangle for the clicks and paints its own picture.
    auto bouton_du_bandeau = [&](Topen_illustration* b, std::int32_t slot) {
      const TRect e = emplacement(slot, H - 65, H - 25);
      b->Create(e.left, e.top, e.right, e.bottom);
      // The list now owns the button, and the DeleteAll of the next paint frees it. Keep no
      // pointer to it beyond this paint.
      collection_forme_phong->insert(b);
      b->_rozo(dc, &g, &clip, 1.0f, false, 0);
    };
    bouton_du_bandeau(new Topen_illustration(), nd);
    // With a single drawing there is nothing to animate, so only the open button follows the ball.
    if (nd > 1) {
      bouton_du_bandeau(new TCycle_illustration(), nd + 1);
      bouton_du_bandeau(new Tchangement_d_apparence(), nd + 2);
    }
  }

  // Copy and insert.
  if (donnees.autoriser_copier) {
    HFONT f = calibri(24);
    HGDIOBJ v = SelectObject(dc, f);
    HPEN p = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    HBRUSH b = CreateSolidBrush(0xC6CFFC);
    HGDIOBJ vp = SelectObject(dc, p), vb2 = SelectObject(dc, b);
    SetTextColor(dc, sombre ? 0xFF0000 : 0x00FF00);
    const std::int32_t x = std::int32_t(pas_round(825 * kk));
    const SIZE tc = taille_du_texte(dc, "Copier"), ti = taille_du_texte(dc, "Insérer");
    arect_copier = TRect{x - 5, H - 55, x + tc.cx + 5, H - 15};
    Rectangle(dc, arect_copier.left, arect_copier.top, arect_copier.right, arect_copier.bottom);
    TextOutA(dc, x, H - 50, "Copier", 6);
    const std::int32_t d = arect_copier.right;
    // Starts 20 pixels after the copy button and leaves 10 pixels on each side of its text, which
    // is drawn at d + 30.
    arect_inserer = TRect{d + 20, arect_copier.top, d + ti.cx + 40, arect_copier.bottom};
    Rectangle(dc, arect_inserer.left, arect_inserer.top, arect_inserer.right, arect_inserer.bottom);
    // The length is taken in bytes from the string itself, because the size of "é" depends on the
    // encoding of the source.
    TextOutA(dc, d + 30, H - 50, "Insérer", int(std::string("Insérer").size()));
    SelectObject(dc, vp);
    SelectObject(dc, vb2);
    SelectObject(dc, v);
    DeleteObject(p);
    DeleteObject(b);
    DeleteObject(f);
  } else {
    // No point lies inside an empty rectangle, since the right and bottom edges are excluded. The
    // hidden buttons thus cannot be clicked.
    arect_copier = arect_inserer = TRect{0, 0, 0, 0};
  }

  // The WebP button.
  if (!donnees.pc_nom_fichier_ato.empty() && file_existe(donnees.pc_nom_fichier_ato)) {
    // Compares the mouse with the rectangle of the previous paint, as the new one is set a few
    // lines below. When the button has just appeared that rectangle is still empty, and the button
    // is drawn without highlight.
    const bool dessus = souris_.x >= arect_webp.left && souris_.x < arect_webp.right && souris_.y >= arect_webp.top &&
                        souris_.y < arect_webp.bottom;
    HFONT f = calibri(30);
    HGDIOBJ v = SelectObject(dc, f);
    HPEN p = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HBRUSH b = CreateSolidBrush(dessus ? 0x6075F9 : 0xC6CFFC);
    HGDIOBJ vp = SelectObject(dc, p), vb2 = SelectObject(dc, b);
    arect_webp = TRect{c.right - 168, c.top + 15, c.right - 58, c.top + 54};
    Rectangle(dc, arect_webp.left, arect_webp.top, arect_webp.right, arect_webp.bottom);
    SetTextColor(dc, 0);
    text_center_in_rect(dc, arect_webp, "WebP...");
    SelectObject(dc, vp);
    SelectObject(dc, vb2);
    SelectObject(dc, v);
    DeleteObject(p);
    DeleteObject(b);
    DeleteObject(f);
  } else {
    arect_webp = TRect{0, 0, 0, 0};
  }
  // Comes last, because it needs the word boxes and the hit list that this paint has just filled.
  Actualisation(dc);
}

void Win_dico_full_screen::Actualisation(HDC dc) {
  metalist& l = donnees.collection_du_dictionnaire;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    // Words that are not listed may still hold the box of an earlier letter, hence the test on
    // `selected`. The flag is only ever set here; WMMousemove clears it.
    auto* e = donnees.element(i);
    if (e->selected && souris_.x >= e->rect.left && souris_.x < e->rect.right && souris_.y >= e->rect.top &&
        souris_.y < e->rect.bottom)
      e->survoller = true;
  }
  HFONT f = calibri(24);
  HGDIOBJ v = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, video_inverse ? 0x099CFB : 0xFF0000);
  const std::int32_t y = la_hauteur_de_l_ecran - taille_du_texte(dc, "Ag").cy - 10;
  for (std::int32_t i = 0; i < collection_forme_phong->count(); ++i) {
    const Tbouton_du_bandeau b = bouton(*collection_forme_phong, i);
    if (!b.dedans(souris_)) continue;
    const char* texte = nullptr;
    std::int32_t periode = 0, etat = timer_lancer_pour;
    if (b.genre == Tbouton_du_bandeau::ouvrir && timer_lancer_pour != 0) {
      texte = "Ouvrir ce fichier", periode = 1200, etat = 0;
    } else if (b.genre == Tbouton_du_bandeau::animer && timer_lancer_pour == 3) {
      texte = "Stopper l'animation", periode = 1200, etat = 3;
    } else if (b.genre == Tbouton_du_bandeau::apparence && timer_lancer_pour != 4) {
      texte = "Inverser les couleurs vidéos", etat = 4;
    } else if (timer_lancer_pour == 2) {
      texte = "Animer ces fichiers", periode = 1000, etat = 2;
    } else {
      texte = "Afficher ce fichier", periode = 1200, etat = 1;
    }
    TextOutA(dc, 20, y, texte, int(std::string(texte).size()));
    // The hint of the colour button has no period and starts no timer.
    if (periode != 0) Set_Timer(kTimerIndice, UINT(periode));
    timer_lancer_pour = etat;
    break;
  }
  if (!donnees.pc_nom_fichier_ato.empty() && file_existe(donnees.pc_nom_fichier_ato)) {
    const std::string& t = donnees.pc_nom_fichier_ato;
    const SIZE s = taille_du_texte(dc, t);
    // Aligned on the right, so that the path ends 12 pixels before the edge whatever its length.
    TextOutA(dc, la_largeur_de_l_ecran - 12 - s.cx, y, t.c_str(), int(t.size()));
  }
  SelectObject(dc, v);
  DeleteObject(f);
}

// ---- 5. mouse, keys, timers ------------------------------------------------------------------------

void Win_dico_full_screen::selectionner_caractere(char lettre) {
  // Marks at most one box, as the mouse would. `Un_caractere`, which decides the words listed, is
  // set separately by the callers.
  for (int n = 0; n < 26; ++n) array_caractere[n].selected = 'A' + n == lettre;
  donnees.autoriser_copier = false;
}

void Win_dico_full_screen::WMMousemove(TMessage& msg) {
  // The halves of LParam are signed: left of or above the client area, -5 arrives as 65531 and
  // must be narrowed to 16 bits to become -5 again.
  souris_ = TPoint{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  TRect c{};
  GetClientRect(hwindow, &c);
  // Takes the keyboard back as soon as the mouse is over the window, for instance after another
  // window had the focus.
  if (souris_.x >= c.left && souris_.x < c.right && souris_.y >= c.top && souris_.y < c.bottom) SetFocus(hwindow);
  auto dans = [&](const TRect& r) {
    return souris_.x >= r.left && souris_.x < r.right && souris_.y >= r.top && souris_.y < r.bottom;
  };
  bool_sur_close = dans(arect_close);
  bool_sur_interrogation = dans(arect_interrogation);
  // Replaces a mark set from the keyboard: from here on the mouse decides which box is framed.
  for (auto& a : array_caractere) a.selected = dans(a.rect);
  for (std::int32_t i = 0; i < donnees.collection_du_dictionnaire.count(); ++i) donnees.element(i)->survoller = false;
  Redraw(-1);
}

void Win_dico_full_screen::WMLBUTTONDOWN(TMessage& msg) {
  // Stops exceptions here, so that none passes through the window procedure into the system's
  // calling code.
  try {
    Clic(TPoint{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))});
  } catch (...) {
    // A failing click leaves the window as it was.
    Signaler_l_echec("Clic dans le dictionnaire");
  }
}

// The areas are tried in a fixed order, from the WebP button down to the copy and insert buttons.
// In most branches the first match ends the click.
void Win_dico_full_screen::Clic(TPoint p) {
  auto dans = [&](const TRect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
  if (dans(arect_webp) && file_existe(donnees.pc_nom_fichier_ato)) {
    // The export closes and destroys this window, so nothing here may touch a member after it. The
    // same holds for Closewindow below.
    Exporter_en_webp();
    return;
  }
  if (dans(arect_close)) {
    Closewindow();
    return;
  }
  if (dans(arect_interrogation)) {
    Aide_context(kAide);
    return;
  }
  for (int n = 0; n < 26; ++n)
    if (dans(array_caractere[n].rect)) {
      // The point (0, 0) means that no group is chosen, and Copier_dans_le_presse_papier then does
      // nothing but repaint. The branches that change the letter, the word or the drawing reset
      // it.
      last_plot_clicked = TPoint{0, 0};
      Un_caractere = char('A' + n);
      Redraw(-1);
      return;
    }
  for (std::int32_t i = 0; i < donnees.collection_du_dictionnaire.count(); ++i) {
    auto* e = donnees.element(i);
    // Uses the hover flag rather than `p`: the word that answers is the one marked by the last
    // paint after the mouse moved.
    if (!e->survoller) continue;
    last_plot_clicked = TPoint{0, 0};
    index_collection = 0;
    const std::string nom = e->nom;  // the search frees the relation entries
    if (!nom.empty()) {
      donnees.Rechercher_les_relations_without_case(nom);
      donnees.Lecture_du_fichier_pour_ce_mot_without_case(nom);
    }
    Invalidate();
    return;
  }
  for (std::int32_t i = 0; i < collection_forme_phong->count(); ++i) {
    const Tbouton_du_bandeau b = bouton(*collection_forme_phong, i);
    if (!b.dedans(p)) continue;
    switch (b.genre) {
      case Tbouton_du_bandeau::ouvrir:
        last_plot_clicked = TPoint{0, 0};
        Open_fichier_selectionner();
        return;
      case Tbouton_du_bandeau::apparence:
        // The flag is shared with the rest of the program, so the tools window and the drawing
        // window are updated along with this one.
        video_inverse = !video_inverse;
        if (Disque_window_services() != nullptr) {
          if (Disque_window_services()->window_outils != nullptr) Disque_window_services()->window_outils->Set_etat_noir_blanc();
          Disque_window_services()->Redraw(-1);
        }
        Redraw(-1);
        // This continues the loop over the strip instead of ending the click: the tests after the
        // loop still run for the same point.
        continue;
      case Tbouton_du_bandeau::animer:
        Basculer_l_animation(1200);
        Redraw(-1);
        return;
      case Tbouton_du_bandeau::balle:
        last_plot_clicked = TPoint{0, 0};
        index_collection = b.index;
        Redraw(-1);
        return;
    }
  }
  // A click on a group only chooses it, which makes the copy and insert buttons appear at the next
  // paint.
  if (Is_sur_une_image(p)) return;
  if (dans(arect_copier)) {
    Copier_dans_le_presse_papier();
  } else if (dans(arect_inserer)) {
    Copier_dans_le_presse_papier();
    // Posted rather than sent: the drawing window pastes after this click has been handled, when
    // the clipboard is already filled.
    if (Disque_window_services() != nullptr) PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, 232, 0);
  }
}

// Starts or stops the animation. `periode`, in milliseconds, counts only for a start: 1200 from
// the left button, 1000 from the right and 333 from the middle. State 3 marks a running animation
// and selects the "stop" hint; 5 is the state after a stop.
void Win_dico_full_screen::Basculer_l_animation(std::int32_t periode) {
  if (timer_cycle_est_lancer) {
    timer_cycle_est_lancer = false;
    timer_lancer_pour = 5;
    periode_d_animation = 0;
    Kill_timer(kTimerAnimation);
  } else {
    timer_lancer_pour = 3;
    periode_d_animation = periode;
    Set_Timer(kTimerAnimation, UINT(periode));
    timer_cycle_est_lancer = true;
  }
}

namespace {
// The right and middle buttons act on the animation button only.
bool sur_le_bouton_d_animation(metalist& l, TPoint p) {
  // With fewer than two drawings the list holds no such button, and the answer is false
  // everywhere.
  for (std::int32_t i = 0; i < l.count(); ++i)
    if (bouton(l, i).genre == Tbouton_du_bandeau::animer && bouton(l, i).dedans(p)) return true;
  return false;
}
}  // namespace

void Win_dico_full_screen::WMRButtonDown(TMessage& msg) {
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  if (!sur_le_bouton_d_animation(*collection_forme_phong, p)) return;
  Basculer_l_animation(1000);
  Invalidate();
}

void Win_dico_full_screen::WMMBUTTONDOWN(TMessage& msg) {
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  if (!sur_le_bouton_d_animation(*collection_forme_phong, p)) return;
  Basculer_l_animation(333);
  Invalidate();
}

void Win_dico_full_screen::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerAnimation) {
    const std::int32_t n = Nombre_de_dessins();
    // Goes back to the first drawing after the last: with three drawings 0, 1, 2, 0. The test on n
    // avoids a division by zero when the word has no drawing.
    if (n > 0) index_collection = (index_collection + 1) % n;
  } else if (msg.WParam == kTimerIndice) {
    // Ends the hint but leaves 3 alone, so that a running animation keeps its state.
    if (timer_lancer_pour != 3 && timer_lancer_pour != 2) timer_lancer_pour = 5;
    // Windows timers repeat, so it is stopped here to fire once per hint.
    Kill_timer(kTimerIndice);
  }
  Redraw(-1);
}

void Win_dico_full_screen::WMCHAR(TMessage& msg) {
  char c = char(msg.WParam);
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // Accented letters, digits and control characters are ignored, because the bar has only the 26
  // plain letters.
  if (c < 'A' || c > 'Z') return;
  Un_caractere = c;
  selectionner_caractere(c);
  Invalidate();
}

void Win_dico_full_screen::WMKeyDown(TMessage& msg) {
  const std::int32_t n = Nombre_de_dessins();
  switch (msg.WParam) {
    case VK_PRIOR:
      // The permission to copy concerned a group of the previous drawing, so it goes when the page
      // changes.
      donnees.autoriser_copier = false;
      index_collection = std::max(0, index_collection - 1);
      break;
    case VK_NEXT:
      donnees.autoriser_copier = false;
      // Stops at the last drawing. Without any drawing the inner minimum is -1, and the outer
      // maximum brings the index back to 0.
      index_collection = std::max(0, std::min(n - 1, index_collection + 1));
      break;
    case VK_END:
      Un_caractere = 'Z';
      selectionner_caractere('Z');
      break;
    case VK_HOME:
      Un_caractere = 'A';
      selectionner_caractere('A');
      break;
    case VK_LEFT:
      // Without a letter the arrows start from "A".
      Un_caractere = Un_caractere == 0 ? 'A' : char(std::max<int>('A', Un_caractere - 1));
      selectionner_caractere(Un_caractere);
      break;
    case VK_RIGHT:
      Un_caractere = Un_caractere == 0 ? 'A' : char(std::min<int>('Z', Un_caractere + 1));
      selectionner_caractere(Un_caractere);
      break;
    default:
      // Other keys cause no repaint here; typed letters are handled by WMCHAR.
      return;
  }
  Invalidate();
}

// ---- 6. group hit test, copy, open, WebP -------------------------------------------------------------

namespace {

// The groups of the shown drawing's active layer with their rectangles in
// the window's units (the drawing painted 20 ÷ k twips a pixel, moved by
// (16000, 1600) twips).
template <class F>
void pour_chaque_groupe(tcol_plan* plan, double k, F&& f) {
  // Calls `f` with each group and its rectangle until `f` returns true. Without a drawing or an
  // active layer, `f` is never called. The layer's elements that are not groups are skipped.
  if (plan == nullptr) return;
  TCalque* c = plan->Get_calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    auto* g = dynamic_cast<tforme_groupe*>(c->at(i));
    if (g == nullptr) continue;
    const TRect r = g->rect;
    auto en_pixels = [&](std::int32_t v, std::int32_t d) {
      return std::int32_t(pas_round(static_cast<long double>(v + d) / 20.0L / k));
    };
    if (f(*g, TRect{en_pixels(r.left, 16000), en_pixels(r.top, 1600), en_pixels(r.right, 16000),
                    en_pixels(r.bottom, 1600)}))
      return;
  }
}

// The group drawn on white into a bitmap as large as its rectangle on the
// screen `r`, its top-left corner at the bitmap's: the picture that goes
// on the clipboard beside the group's text.
HBITMAP Image_du_groupe(HWND fenetre, tforme_groupe& g, const TRect& r) {
  // At least 1 pixel each way, so that a flat group still gives a valid bitmap.
  const int l = std::max(1, r.right - r.left), h = std::max(1, r.bottom - r.top);
  HDC ecran = GetDC(fenetre);
  HDC memoire = CreateCompatibleDC(ecran);
  // Made from the screen's context, not the memory one: a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP image = CreateCompatibleBitmap(ecran, l, h);
  ReleaseDC(fenetre, ecran);
  const HGDIOBJ ancienne = SelectObject(memoire, image);
  RECT tout{0, 0, l, h};
  // A new bitmap has undefined contents, so the background must be filled before the group is
  // drawn.
  FillRect(memoire, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const std::int32_t dx = g.rect.left, dy = g.rect.top;
  // The group belongs to the drawing on show. It is moved to the origin for this picture and must
  // be moved back below by the same amounts, kept in dx and dy because its rectangle changes with
  // the move.
  g.deplace(-dx, -dy);
  {
    // The inner block destroys the GDI+ object before its device context is deleted.
    Gdiplus::Graphics gr(memoire);
    gr.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
    g.rozo(nullptr, memoire, &gr, &clip, 20.0f, true, 0xFFFFFF);
  }
  g.deplace(dx, dy);
  // A bitmap must be out of every device context before it is handed over. The caller receives it
  // and has to pass on its ownership or delete it.
  SelectObject(memoire, ancienne);
  DeleteDC(memoire);
  return image;
}

}  // namespace

bool Win_dico_full_screen::Is_sur_une_image(TPoint p) {
  const std::int32_t n = Nombre_de_dessins();
  // Without a drawing at this index there is nothing to copy, so an earlier permission is
  // withdrawn.
  if (index_collection < 0 || index_collection >= n) {
    donnees.autoriser_copier = false;
    Invalidate();
    return false;
  }
  donnees.acol_des_plans = donnees.une_collection_ouverte[std::size_t(index_collection)].get();
  const double kk = k();
  TPoint t{std::int32_t(pas_round(p.x / kk)), std::int32_t(pas_round(p.y / kk))};
  if (la_largeur_de_l_ecran == 1440) t = TPoint{t.x + 140, t.y + 23};
  if (la_largeur_de_l_ecran == 1280) t = TPoint{t.x + 250, t.y + 75};
  bool touche = false;
  pour_chaque_groupe(donnees.acol_des_plans, kk, [&](tforme_groupe&, const TRect& r) {
    if (t.x >= r.left && t.x <= r.right && t.y >= r.top && t.y <= r.bottom) {
      // Keeps the converted point, not the pixels of the click, because
      // Copier_dans_le_presse_papier compares it with the same converted rectangles.
      last_plot_clicked = t;
      donnees.autoriser_copier = true;
      touche = true;
    }
    // Ends the search at the first group hit, in layer order.
    return touche;
  });
  // A miss leaves the earlier choice untouched. The copy button depends on this: Clic calls this
  // method before testing that button, and the click on it must not lose the chosen group.
  if (touche) Invalidate();
  return touche;
}

void Win_dico_full_screen::Copier_dans_le_presse_papier() {
  if ((last_plot_clicked.x == 0 && last_plot_clicked.y == 0) || donnees.acol_des_plans == nullptr) {
    Invalidate();
    return;
  }
  const TPoint t = last_plot_clicked;
  bool copie = false;
  // Searches again with the stored point and the same test as Is_sur_une_image, so no pointer to a
  // group is kept between two clicks. The picture is built only for the group found.
  pour_chaque_groupe(donnees.acol_des_plans, k(), [&](tforme_groupe& g, const TRect& r) {
    if (t.x >= r.left && t.x <= r.right && t.y >= r.top && t.y <= r.bottom)
      copie = Placer_l_element_dans_le_presse_papier(g, Fichier_de_transfert_du_dictionnaire(), true,
                                                     Image_du_groupe(hwindow, g, r));
    return copie;
  });
  if (!copie) return;
  // The message is written straight on the window, outside Paint, and the next repaint wipes it.
  // The timer set below causes that repaint after 1.2 seconds.
  if (HDC dc = GetDC(hwindow)) {
    HFONT f = calibri(24);
    HGDIOBJ v = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    const std::string t2 = "Cette élément vient d'être placer dans le presse papier";
    const SIZE s = taille_du_texte(dc, t2);
    TextOutA(dc, la_largeur_de_l_ecran - 20 - s.cx, la_hauteur_de_l_ecran - 10 - s.cy, t2.c_str(), int(t2.size()));
    SelectObject(dc, v);
    DeleteObject(f);
    ReleaseDC(hwindow, dc);
  }
  donnees.autoriser_copier = true;
  Set_Timer(kTimerIndice, 1200);
}

void Win_dico_full_screen::Open_fichier_selectionner() {
  donnees.autoriser_copier = false;
  // Tested against the list of file names, which is the one read here, rather than the list of
  // drawings.
  if (index_collection < 0 || index_collection >= std::int32_t(donnees.une_collection_nom_fichier.size())) return;
  const std::string& f = donnees.une_collection_nom_fichier[std::size_t(index_collection)];
  if (!file_existe(f)) return;
  // Starts the running program's own executable again with the file as its argument. Closing the
  // handle does not end the new process.
  if (HANDLE h = platform::start_program(nullptr, platform::executable_path().c_str(), {f})) CloseHandle(h);
}

bool Win_dico_full_screen::Exporter_en_webp() {
  const std::int32_t n = Nombre_de_dessins();
  if (index_collection < 0 || index_collection >= n) return false;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  tcol_plan* plan = donnees.une_collection_ouverte[std::size_t(index_collection)].get();
  double zoom = 2.0;
  TPoint pixels{0, 0};
  bool averti = false;
  // Rendered while the window still exists, since the drawing belongs to it.
  HBITMAP h = plan->get_bitmap_image(hwindow, zoom, 0xFFFFFF, false, pixels, averti, true);
  // Named after the drawing shown (the last catalogue line read names the
  // last drawing of the word, which may be another one).
  std::string nom = index_collection < std::int32_t(donnees.une_collection_nom_fichier.size())
                        ? donnees.une_collection_nom_fichier[std::size_t(index_collection)]
                        : donnees.pc_nom_fichier_ato;
  // Keeps the file name alone, whichever of the two separators the path uses.
  if (const auto b = nom.find_last_of("\\/"); b != std::string::npos) nom.erase(0, b + 1);
  char cible[1100] = {0};
  const std::string chemin = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\" + nom);
  // Copies at most 1092 bytes, which leaves 8 for the extension and the final zero.
  // std::string::copy writes no terminator; the zeros that fill the buffer provide it.
  chemin.copy(cible, std::min<std::size_t>(chemin.size(), sizeof cible - 8));
  verifier_ext(cible, ".webp");
  // From here on, the bitmap, the target path, this handle and the cursor are all in local
  // variables, so the rest can run after the window is closed.
  HWND dessin = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  try {
    Closewindow();  // `this` is gone from here on
  } catch (...) {
    Signaler_l_echec("Fermeture du dictionnaire");
  }
  bool ecrit = false;
  if (h != nullptr) {
    TBitmap image;
    image.SetHandle(h);
    bool erreur = false;
    // Both the returned value and the error flag must agree before the picture is opened and
    // success is reported.
    ecrit = Exporter_une_bitmap_au_formay_webP(cible, &image, erreur) && !erreur;
    if (ecrit) Ouvrir_avec_de_multiple_programme(dessin, ".webp", cible, image.Width(), image.Height());
  }
  SetCursor(avant);
  return ecrit;
}

// ---- 7. the command -------------------------------------------------------------------------------------

void show_the_grand_dictionnaire(TDisque_window& w) {
  if (Services_de(w).is_aide_context(112)) return;
  // Needs a work width of at least 1024 pixels on the primary screen. Narrower screens get the
  // clip-art window instead, through command 119.
  if (GetSystemMetrics(SM_CXFULLSCREEN) >= 1024) {
    new Win_dico_full_screen(Services_de(w).Objet_fenetre(), get_exe_path());  // freed with its window
    return;
  }
  Services_de(w).Post_Commande(119, 0);
}
