// The time line and the zoom entry window.
//
// Index
//   1. arithmetic of the strip
//   2. the time line: window, painting, mouse, menu, commands, steps
//   3. the zoom entry window

#include "files/unit_time.h"

#include <algorithm>  // max, min
#include <cmath>      // fabs
#include <cstring>    // strlen

#include "foundation/pascal_math.h"      // pas_round
#include "foundation/uregedit.h"         // the switch's setting
#include "foundation/trec_pref.h"        // edit_coefficient_minimum_du_zoom
#include "foundation/wmain_state.h"      // Time_line_instance, Time_line_stops
#include "foundation/wutil.h"            // GetTickCount, Pchar_to_real
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultFont
#include "foundation/wutil_menu.h"       // Appendmenu
#include "framework/fenetres_du_shell.h" // Fenetre_cadre_handle
#include "framework/help_pages.h"        // Aide_context, Curseur_du_programme
#include "framework/status_line.h"       // Unit_status
#include "framework/toolbar.h"           // Get_color_degrader_barre
#include "framework/wmain_services.h"    // MainWindow_calque_actif
#include "model/calque.h"
#include "model/index_color.h"           // tindex_waste
#include "model/trectangle.h"            // visible
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/vcl/contnrs.h"        // TObjectList
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

// ---- 1. arithmetic of the strip ---------------------------------------------------------

TGraduations_de_la_ligne Graduations_de_la_ligne(std::int32_t duree, std::int32_t largeur) {
  TGraduations_de_la_ligne g;
  if (largeur <= 0) return g;
  // The step is the duration's milliseconds per pixel, kept at 1 or more so that the modulos below
  // never divide by zero. With 5000 ms over 1000 pixels it is 5, giving a long mark every 100
  // pixels and a short one every 50. Both lists come out in rising order, which Paint relies on.
  g.pas = std::max<std::int32_t>(1, std::int32_t(pas_round(static_cast<long double>(duree) / largeur)));
  for (std::int32_t x = 0; x < largeur; ++x) {
    if (x % (20 * g.pas) == 0) g.longues.push_back(x);
    if (x % (10 * g.pas) == 0) g.courtes.push_back(x);
  }
  return g;
}

// The spacing is a whole division: 3 elements over 1000 pixels give 0, 333 and 666, and the
// remainder stays at the right. From 80 elements on, no marks are returned.
std::vector<std::int32_t> Graduations_des_elements(std::int32_t count, std::int32_t largeur) {
  std::vector<std::int32_t> x;
  if (count <= 0 || count >= 80) return x;
  const std::int32_t s = largeur / count;
  for (std::int32_t k = 0; k < count; ++k) x.push_back(k * s);
  return x;
}

// Position 0 falls on the left edge; position 5 among 11 elements over 1000 pixels gives 5 / 10 *
// 1000 = 500. The early return keeps a single element from dividing by zero.
std::int32_t Colonne_du_marqueur(std::int32_t position, std::int32_t count, std::int32_t largeur) {
  if (count <= 1) return 0;
  return std::int32_t(pas_round(static_cast<long double>(position) / (count - 1) * largeur));
}

// The time of `n` redraws is taken off the duration before the rest is shared out. With 5000 ms,
// 20 ms a redraw and 50 steps, (5000 - 1000) / 50 gives a period of 80 ms. When the redraws alone
// use up the duration, the result would be zero or negative and 10 ms is used. The product is made
// in 64 bits so that it can't overflow.
std::int32_t Periode_du_pas(std::int32_t duree, std::int32_t ellapse, std::int32_t n) {
  if (n <= 0 || ellapse == 0) return 10;
  const auto p = std::int32_t(pas_round(static_cast<long double>(duree - std::int64_t(ellapse) * n) / n));
  return p <= 0 ? 10 : p;
}

// Proportional and rounded: column 300 of 1000 with 50 elements gives 15. The result isn't
// clamped, so a column left of the strip gives a negative number or zero, and the right edge gives
// `count` itself.
std::int32_t Element_sous_la_colonne(std::int32_t count, std::int32_t x, std::int32_t largeur) {
  if (largeur == 0) return 0;
  return std::int32_t(pas_round(static_cast<long double>(count) * x / largeur));
}

// The bounds matter because Un_pas may sleep this long on the interface thread: 8000 becomes 5000,
// and a negative time becomes 0.
std::int32_t Duree_d_attente_d_un_arret(std::int32_t time) { return std::clamp<std::int32_t>(time, 0, 5000); }

std::string Texte_supprimer_les_arrets(std::int32_t n) {
  const std::string s = n > 1 ? "s" : "";
  return "Supprimer le+" + s + " point+" + s + " d'arrêt" + s;
}

// The number shown is one less than the stored element: at position 5 the cumulative run shows
// elements 0 to 4, so the text names #4. The seconds are a whole division, and only exactly 1000
// ms gives the singular.
std::string Texte_d_un_arret(std::int32_t element, std::int32_t time) {
  return "Ce point d'arrêt stop sur l'élément #" + std::to_string(element - 1) + " pendant " +
         std::to_string(time / 1000) + " seconde" + (time == 1000 ? "" : "s");
}

// ---- 2. the time line -----------------------------------------------------------------

namespace {

std::int32_t nombre_d_elements(TCalque* c) { return c != nullptr ? c->count() : 0; }

// Null when the object isn't a Trectangle, which the callers test. The layer itself must not be
// null here.
Trectangle* element_de(TCalque* c, std::int32_t j) { return dynamic_cast<Trectangle*>(c->at(j)); }

// Null for an absent list, an index out of range (-1 included) or an object of another class, so
// callers can pass a remembered index without checking it first.
tindex_waste* arret(std::int32_t i) {
  if (Time_line_stops == nullptr || i < 0 || i >= Time_line_stops->Count()) return nullptr;
  return dynamic_cast<tindex_waste*>(Time_line_stops->Items(i));
}

std::int32_t nombre_d_arrets() { return Time_line_stops != nullptr ? Time_line_stops->Count() : 0; }

bool en_mode_aide() { return Disque_window != nullptr && Disque_window->is_aide_context(TTime_line::kAide); }

void redessiner_le_dessin() {
  if (Disque_window != nullptr) Disque_window->Redraw(-1);
}

Gdiplus::Color couleur(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Gdiplus::Color(255, r, g, b); }

void triangle(Gdiplus::Graphics& g, const Gdiplus::Brush& b, Gdiplus::Point p1, Gdiplus::Point p2,
              Gdiplus::Point p3) {
  const Gdiplus::Point pts[3] = {p1, p2, p3};
  g.FillPolygon(&b, pts, 3);
}

}  // namespace

TTime_line::TTime_line(TWinbase* owner) : Twindow(owner) {
  // Registered before the window is created, so that code run during the creation already finds
  // the instance.
  Time_line_instance = this;
  create("Time_line", -1, -1, 0, 0, false, true, nullptr, -1);
}

TTime_line::~TTime_line() {
  if (action_in_run) Couper_le_timer();
  // The global is cleared only if it still designates this object, so destroying one strip doesn't
  // unregister another.
  if (Time_line_instance == this) Time_line_instance = nullptr;
}

std::string TTime_line::GetClassName() { return "Zorid_Time_line"; }
DWORD TTime_line::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TTime_line::Setupwindow() {
  Twindow::Setupwindow();
  // The style asks for a visible window, but the strip is hidden again here whatever the saved
  // switch says; showing it is left to the code that lays out the windows.
  ShowWindow(hwindow, SW_HIDE);
}

// Gives 0 without a window; callers that divide by the width or place something by it test for
// that.
std::int32_t TTime_line::Largeur() {
  TRect r{};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  return r.right - r.left;
}

// The period is recorded even when there is no window to carry the timer, so `periode_du_timer`
// tells the wanted state and 0 means stopped.
void TTime_line::Placer_le_timer(std::int32_t periode) {
  periode_du_timer = periode;
  if (hwindow != nullptr) Set_Timer(kTimer, UINT(periode));
}

void TTime_line::Couper_le_timer() {
  periode_du_timer = 0;
  if (hwindow != nullptr) Kill_timer(kTimer);
}

void TTime_line::Tous_visibles(TCalque* c) {
  for (std::int32_t j = 0; j < nombre_d_elements(c); ++j)
    if (auto* e = element_de(c, j)) e->visible = true;
}

void TTime_line::Paint(HDC dc, PAINTSTRUCT&) {
  TRect r{};
  GetClientRect(hwindow, &r);
  const std::int32_t w = r.right, h = r.bottom;
  // Without an active layer the strip is left as it is: the framework's
  // buffer starts as the window's content, so drawing nothing copies nothing.
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  // The rectangle overshoots by a pixel on each side to keep its outline outside the visible area.
  // The loop after it then lays the toolbar's gradient, one pen per row.
  Rectangle(dc, -1, -1, w + 1, h + 1);
  for (std::int32_t y = 0; y <= h; ++y) {
    HPEN p = CreatePen(PS_SOLID, 1, COLORREF(toolbar::Get_color_degrader_barre(0, y, &r, 1)));
    HGDIOBJ v = SelectObject(dc, p);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, w, y);
    // The former pen goes back before the deletion, because GDI doesn't delete a pen still
    // selected in a device context.
    SelectObject(dc, v);
    DeleteObject(p);
  }
  const std::int32_t count = nombre_d_elements(c);
  const auto grad = Graduations_de_la_ligne(during_of_line_time, w);
  const std::int32_t m = Colonne_du_marqueur(position_in_run, count, w);
  POINT souris{};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  bool pres_d_un_arret = false;
  // The strict comparisons accept a stop up to 4 pixels either side of the mouse. One match is
  // enough: the flag then changes the colour of all the stops, not just the near one.
  for (std::int32_t i = 0; i < nombre_d_arrets(); ++i)
    if (auto* a = arret(i); a != nullptr && souris.x - 5 < a->pos && a->pos < souris.x + 5) pres_d_un_arret = true;

  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  HPEN noir = CreatePen(PS_SOLID, 1, 0);
  HPEN rouge2 = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ ancien = SelectObject(dc, noir);
  // Two indexes advance through the sorted mark lists as `x` grows, so each column is compared
  // with one candidate per list instead of searching both.
  std::size_t il = 0, ic = 0;
  for (std::int32_t x = 0; x < w; ++x) {
    if (il < grad.longues.size() && grad.longues[il] == x) {
      ++il;
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, h + 1);
    }
    if (ic < grad.courtes.size() && grad.courtes[ic] == x) {
      ++ic;
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, h / 3);
      MoveToEx(dc, x, h, nullptr);
      LineTo(dc, x, h - h / 3);
    }
    if (x == m) {
      SelectObject(dc, rouge2);
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, h + 1);
      SelectObject(dc, noir);
      Gdiplus::SolidBrush losange(stop_in_run ? couleur(128, 255, 128) : couleur(0, 0, 255));
      // The marker's diamond is built from an upper pair of triangles (apex at 0, base at 11) and
      // a lower pair (apex at 24, base at 12), each reaching 7 pixels left and 6 right of the
      // line. It turns from blue to light green while a stop is holding the run.
      for (const auto& [apex, base] : {std::pair{0, 11}, std::pair{24, 12}}) {
        triangle(g, losange, {x, apex}, {x - 7, base}, {x, base});
        triangle(g, losange, {x, apex}, {x + 6, base}, {x, base});
      }
    }
    // Stops are drawn inside the column loop, after the marks and marker of the same column, so
    // their discs cover those lines. A stop whose `pos` lies outside the width is simply not met.
    for (std::int32_t i = 0; i < nombre_d_arrets(); ++i) {
      auto* a = arret(i);
      if (a == nullptr || a->pos != x) continue;
      Gdiplus::SolidBrush b(pres_d_un_arret ? couleur(0, 255, 255) : couleur(255, 0, 0));
      g.FillEllipse(&b, Gdiplus::REAL(x - 7), 3.0f, 14.0f, 15.0f);
    }
  }
  HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc, rouge);
  for (std::int32_t x : Graduations_des_elements(count, w)) {
    MoveToEx(dc, x, 4, nullptr);
    LineTo(dc, x, h - 3);
  }
  // The original pen is restored first so that none of the three pens is selected when deleted.
  SelectObject(dc, ancien);
  DeleteObject(noir);
  DeleteObject(rouge2);
  DeleteObject(rouge);
  // The small arrow at the left is the run's indicator: green while running, reddish while a stop
  // is holding it, absent otherwise.
  if (action_in_run || stop_in_run) {
    Gdiplus::SolidBrush b(stop_in_run ? couleur(249, 117, 96) : couleur(0, 255, 0));
    triangle(g, b, {4, 2}, {14, 10}, {4, 20});
  }
}

void TTime_line::WMLBUTTONDOWN(TMessage&) {
  if (en_mode_aide()) return;
  // `mouse_down` lets WMMousemove drag a stop until the release; the same press also toggles the
  // run.
  mouse_down = true;
  Demarrer_ou_arreter();
}

// One switch for both directions. Starting rewinds to position 0 and derives the timer's period
// from a measured redraw; stopping shows the elements again and drops any position kept for
// "Follow".
void TTime_line::Demarrer_ou_arreter() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  action_in_run = !action_in_run;
  if (action_in_run) {
    position_in_run = 0;
    const std::int32_t n = nombre_d_elements(c) - 1;
    if (n == 0) return;
    // The redraw is timed with all the elements shown, so the measure is that of the full drawing.
    // If it takes 20 ms with 51 elements and a duration of 5000, `n` is 50 and the timer gets 80
    // ms.
    const std::int32_t debut = wutil::GetTickCount();
    Tous_visibles(c);
    redessiner_le_dessin();
    ellapse_time = wutil::GetTickCount() - debut;
    Placer_le_timer(Periode_du_pas(during_of_line_time, ellapse_time, n));
  } else {
    // With -1 the menu no longer offers "Follow", and command 130 does nothing.
    old_run_again_position = -1;
    Tous_visibles(c);
    if (Disque_window != nullptr) Disque_window->Set_dirty();
    MainWindow_selection_changer();
    Couper_le_timer();
    wmain_MainWindow_invalidate();
  }
  Invalidate();
}

// Ends the run without touching the visibility of the elements or the position, unlike the
// stopping branch of Demarrer_ou_arreter.
void TTime_line::Arreter_la_course() {
  action_in_run = false;
  Couper_le_timer();
}

void TTime_line::WMLBUTTONUP(TMessage&) {
  mouse_down = false;
  Invalidate();
}

void TTime_line::WMtimer(TMessage&) { Un_pas(); }

// One timer tick: sets which elements are visible for the current position, waits at any stop
// placed there, then advances and redraws. An absent layer counts as zero elements and leaves the
// position alone.
void TTime_line::Un_pas() {
  TCalque* c = MainWindow_calque_actif();
  const std::int32_t count = nombre_d_elements(c);
  if (count == 0) return;
  const std::int32_t p = position_in_run;
  const std::string t = "Elément #" + std::to_string(p) + " / " + std::to_string(count);
  Unit_status::Show_a_message(t.c_str(), 5000, 0, true);
  Unit_status::Redraw(-1);
  for (std::int32_t j = 0; j < count; ++j)
    if (auto* e = element_de(c, j)) e->visible = bool_each_element ? j == p : j < p;
  for (std::int32_t i = 0; i < nombre_d_arrets(); ++i) {
    auto* a = arret(i);
    if (a == nullptr || a->element != p) continue;
    // The flag is raised before the redraw so that the strip already shows its holding colours
    // during the wait, then lowered and redrawn. Several stops on the same element add their
    // waits.
    stop_in_run = true;
    Redraw(-1);
    const std::int32_t attente = Duree_d_attente_d_un_arret(a->time);
    // `attendre`, when set, replaces the sleep. Without it the thread is blocked and handles no
    // message until the wait is over.
    if (attendre) attendre(attente);
    else Sleep(DWORD(attente));
    stop_in_run = false;
    Redraw(-1);
  }
  // The position wraps to 0 after the last element, so the run repeats until something stops it.
  if (++position_in_run >= count) position_in_run = 0;
  Redraw(-1);
  redessiner_le_dessin();
}

void TTime_line::WMMousemove(TMessage& msg) {
  // The cast to a signed 16-bit value keeps negative columns negative; taken as unsigned, -3 would
  // read as 65533.
  const std::int32_t x = static_cast<std::int16_t>(LOWORD(msg.LParam));
  souris_sur_un_arret_ = false;
  for (std::int32_t i = 0; i < nombre_d_arrets(); ++i) {
    auto* a = arret(i);
    if (a == nullptr || !(x - 5 < a->pos && a->pos < x + 5)) continue;
    souris_sur_un_arret_ = true;
    // The selection is frozen while the button is down, so a stop dragged across another one stays
    // the one being moved. When several are within reach of the free mouse, the last in the list
    // is taken.
    if (!mouse_down) marker_selected = i;
  }
  if (mouse_down) {
    const std::int32_t w = Largeur();
    TCalque* c = MainWindow_calque_actif();
    if (auto* a = arret(marker_selected); a != nullptr && w != 0 && c != nullptr) {
      // Both fields must change together: `pos` is where the stop is drawn and hovered, `element`
      // is what Un_pas compares with the position.
      a->element = Element_sous_la_colonne(nombre_d_elements(c), x, w);
      a->pos = x;
      Invalidate();
    }
  }
  for (std::int32_t i = 0; i < nombre_d_arrets(); ++i) {
    auto* a = arret(i);
    if (a != nullptr && x - 5 < a->pos && a->pos < x + 5)
      Unit_status::Show_a_message(Texte_d_un_arret(a->element, a->time).c_str(), 5000, 0, true);
  }
  // Help mode has priority over the stop's sizing cursor, which has priority over the arrow.
  HCURSOR cur = Disque_window != nullptr && Disque_window->Aide() ? Curseur_du_programme("HELP_CURSOR")
                : souris_sur_un_arret_                            ? LoadCursorA(nullptr, IDC_SIZEWE)
                                                                  : LoadCursorA(nullptr, IDC_ARROW);
  if (hwindow != nullptr && cur != nullptr) {
    // The class cursor is replaced as well because Windows puts it back as the mouse moves;
    // SetCursor alone would last only until then.
    SetClassLongPtrA(hwindow, GCLP_HCURSOR, LONG_PTR(cur));
    SetCursor(cur);
  }
  Invalidate();
}

// The menu is rebuilt at each click from the current state: duration, run, kept position, stops
// and the column clicked. Help mode takes the click instead.
void TTime_line::WMRButtonDown(TMessage& msg) {
  if (en_mode_aide()) return;
  const std::int32_t x = static_cast<std::int16_t>(LOWORD(msg.LParam));
  HMENU menu = CreatePopupMenu();
  auto item = [&](UINT id, const char* texte, bool coche, int bitmap) {
    wutil::Appendmenu(menu, coche ? MF_CHECKED : 0, id, texte);
    if (bitmap != 0) {
      HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(bitmap));
      if (b != nullptr) wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, b, b);
    }
  };
  const std::pair<UINT, const char*> durees[] = {
      {1000, "Une seconde"}, {2000, "Deux secondes"}, {5000, "Cinq secondes"}, {10000, "Dix secondes"}, {20000, "Vingt secondes"}};
  // These identifiers are the durations themselves in milliseconds, which is why comparing one
  // with `during_of_line_time` finds the entry to check.
  for (const auto& [id, texte] : durees) item(id, texte, std::int32_t(id) == during_of_line_time, 0);
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  if (action_in_run) {
    item(110, "Stop maintenant", false, 10042);
    item(120, "Stop avec cette visibilité", false, 10043);
  } else {
    item(100, "Commencer", false, 10041);
    // "Follow" needs a position kept by command 120; -1 means there is none.
    if (old_run_again_position != -1) item(130, "Follow", false, 10041);
  }
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  item(1223, "Rendre Tous les éléments visible", false, 0);
  item(140, "Afficher cette position", false, 0);
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  HMENU sous = CreatePopupMenu();
  // Each identifier is a hundredth of the wait: Commande multiplies it by 100, so 30 stands for
  // 3000 ms.
  const std::pair<UINT, const char*> attentes[] = {{10, "Attendre une seconde"},
                                                   {20, "Attendre deux secondes"},
                                                   {30, "Attendre trois secondes"},
                                                   {40, "Attendre quatre secondes"},
                                                   {50, "Attendre cinq secondes"}};
  for (const auto& [id, texte] : attentes) wutil::Appendmenu(sous, 0, id, texte);
  if (HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(145))) wutil::SetMenuItemBitmaps(sous, 10, MF_BYCOMMAND, b, b);
  wutil::Appendmenu(sous, MF_SEPARATOR, 0, nullptr);
  if (nombre_d_arrets() > 0) {
    wutil::Appendmenu(sous, 0, 60, Texte_supprimer_les_arrets(nombre_d_arrets()).c_str());
    if (HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(146))) wutil::SetMenuItemBitmaps(sous, 60, MF_BYCOMMAND, b, b);
  }
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(sous), "Placer un point d'arrêt");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  item(500, "Un élément par trame", bool_each_element, 0);
  for (std::int32_t i = 0; i < nombre_d_arrets(); ++i) {
    auto* a = arret(i);
    if (a == nullptr || !(x - 5 < a->pos && a->pos < x + 5)) continue;
    // The menu only sends a command number, so the index of the stop under the click is kept here
    // for command 150.
    element_stop_to_be_deleted = i;
    wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
    item(150, "Supprimer ce point d'arrêt", false, 9512);
  }
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  item(160, "Cacher la ligne des temps", false, 10038);
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  item(999, "Afficher la page d'aide...", false, 10040);
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, p.x, p.y, 0, hwindow, nullptr);
  // Destroying the menu also destroys the submenu attached to it with MF_POPUP, so `sous` needs no
  // call of its own.
  DestroyMenu(menu);
}

// The command carries no place, so the column is that of the mouse when the message is handled,
// converted to the strip's coordinates. Commands 10 to 50 and 140 depend on it.
void TTime_line::WMCOMMAND(TMessage& msg) {
  POINT p{};
  GetCursorPos(&p);
  if (hwindow != nullptr) ScreenToClient(hwindow, &p);
  Commande(LOWORD(msg.WParam), p.x);
}

void TTime_line::Commande(std::int32_t id, std::int32_t x) {
  TCalque* c = MainWindow_calque_actif();
  const std::int32_t w = Largeur();
  switch (id) {
    case 10: case 20: case 30: case 40: case 50:
      if (c != nullptr && w != 0 && Time_line_stops != nullptr) {
        // Entry 20 chosen at column 300 of 1000 with 50 elements adds a stop on element 15, drawn
        // at 300, waiting 2000 ms. A zero width is excluded above because the column would have no
        // meaning.
        Time_line_stops->Add(new tindex_waste(Element_sous_la_colonne(nombre_d_elements(c), x, w), x, id * 100));
        if (Disque_window != nullptr) Disque_window->Set_dirty();
      }
      break;
    case 60:
      if (Time_line_stops != nullptr) Time_line_stops->Clear();
      if (Disque_window != nullptr) Disque_window->Set_dirty();
      MainWindow_selection_changer();
      break;
    case 100: case 110:
      // A click, not a lone press: a press with no release to follow would
      // leave `mouse_down` set, and the next moves over the strip would drag
      // a stop without any button held.
      PostMessageA(hwindow, WM_LBUTTONDOWN, 0, 0);
      PostMessageA(hwindow, WM_LBUTTONUP, 0, 0);
      break;
    case 120:
      // Pauses rather than ends: the position is kept for command 130 and the elements stay as the
      // last step left them.
      old_run_again_position = position_in_run;
      action_in_run = false;
      Couper_le_timer();
      redessiner_le_dessin();
      break;
    case 130:
      if (c != nullptr && old_run_again_position >= 0) {
        action_in_run = true;
        position_in_run = old_run_again_position;
        const std::int32_t count = std::max<std::int32_t>(1, nombre_d_elements(c));
        // Resuming doesn't measure a redraw again; it divides the duration by the number of
        // elements, so 5000 ms over 50 gives 100 ms, with 10 ms as the floor. The count is raised
        // to 1 to avoid dividing by zero.
        Placer_le_timer(std::max<std::int32_t>(10, std::int32_t(pas_round(static_cast<long double>(during_of_line_time) / count))));
      }
      break;
    case 140:
      if (c != nullptr && w != 0) {
        const std::int32_t count = nombre_d_elements(c);
        const std::int32_t n = Element_sous_la_colonne(count, x, w);
        // Elements before the mouse's column are shown and the others hidden; the position follows
        // so that the marker agrees with the drawing.
        for (std::int32_t j = 0; j < count; ++j)
          if (auto* e = element_de(c, j)) e->visible = j < n;
        wmain_MainWindow_invalidate();
        position_in_run = n;
      }
      break;
    case 150:
      // The remembered index is checked again, as the list may have changed since the menu was
      // built. Resetting it to -1 afterwards keeps a repeated command from deleting another stop.
      if (Time_line_stops != nullptr && element_stop_to_be_deleted >= 0 &&
          element_stop_to_be_deleted < Time_line_stops->Count())
        Time_line_stops->Delete(element_stop_to_be_deleted);
      element_stop_to_be_deleted = -1;
      if (Disque_window != nullptr) Disque_window->Set_dirty();
      MainWindow_selection_changer();
      break;
    case 160:
      // Posted, not sent, so that this handler finishes before the drawing window deals with the
      // command.
      if (Disque_window != nullptr) PostMessageA(Disque_window->hwindow, WM_COMMAND, 9981, 0);
      break;
    case 500:
      bool_each_element = !bool_each_element;
      break;
    case 999:
      Aide_context(kAide);
      break;
    case 1000: case 2000: case 5000: case 10000: case 20000:
      // The identifier is the new duration. The run ends because its timer period was computed
      // from the old one.
      during_of_line_time = id;
      Couper_le_timer();
      action_in_run = false;
      break;
    case 1223:
      if (HWND f = Fenetre_cadre_handle()) PostMessageA(f, WM_COMMAND, 1223, 0);
      break;
    default:
      break;
  }
  Invalidate();
}

bool state_time_line_visible = false;

void Creer_la_ligne_des_temps(TWinbase* cadre) {
  char v[8] = {0};
  RegGetPrivateProfileString("Console", "ligne des temps visible", "Non", v, sizeof v);
  // Only the exact text "Oui" turns the switch on; an absent setting reads as "Non".
  state_time_line_visible = std::string(v) == "Oui";
  // The pointer isn't kept here because the constructor registers itself in Time_line_instance;
  // that also makes a second call create nothing.
  if (Time_line_instance == nullptr) new TTime_line(cadre);  // freed with its window
  // The three services look up the instance at each call instead of capturing it, so they remain
  // usable after the strip is destroyed. The duration then reads as 5000.
  wmain_services.time_line_redessiner = [] {
    if (Time_line_instance != nullptr) Time_line_instance->Invalidate();
  };
  wmain_services.time_line_duree = [](std::int32_t d) {
    if (Time_line_instance != nullptr) Time_line_instance->during_of_line_time = d;
  };
  wmain_services.time_line_duree_lue = []() -> std::int32_t {
    return Time_line_instance != nullptr ? Time_line_instance->during_of_line_time : 5000;
  };
}

void Basculer_la_ligne_des_temps(TDisque_window& w) {
  if (w.is_aide_context(TTime_line::kAide)) return;
  state_time_line_visible = !state_time_line_visible;
  RegWritePrivateProfileString("Console", "ligne des temps visible", state_time_line_visible ? "Oui" : "Non");
  // Hiding the strip also cuts its timer, otherwise the steps would go on changing the drawing
  // with no strip to show them.
  if (!state_time_line_visible && Time_line_instance != nullptr) Time_line_instance->Arreter_la_course();
  if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, 9981, state_time_line_visible ? MF_CHECKED : MF_UNCHECKED);
  // Called last, once the switch has its new value, so that the layout is redone with it.
  wmain_resize();
}

// ---- 3. the zoom entry window -----------------------------------------------------------

double Zoom_du_texte(const std::string& texte, std::int32_t minimum_en_pourcent) {
  // The text is cut at the first percent sign or space, so "150 %" is read as "150" and gives 1.5.
  // Without either, find_first_of returns a huge position and the minimum with the size keeps the
  // whole text.
  std::string t = texte.substr(0, std::min(texte.find_first_of("% "), texte.size()));
  double v = 40;
  // At most 100 characters are copied into the zeroed buffer of 101, which leaves its final zero
  // in place.
  if (t.size() > 100) t.resize(100);
  char tampon[101] = {};
  t.copy(tampon, t.size());
  double lu = 0;
  Pchar_to_real(tampon, lu);
  v = lu;
  // Written as a negated comparison so that a NaN is caught too, which `v < 10` would let through.
  if (!(v >= 10)) v = 10;  // also a text that is no number
  double z = v / 100.0;
  // The caller's minimum applies after the fixed floor of 10: "5" becomes 10, hence 0.10, and a
  // minimum of 25 raises that to 0.25.
  if (minimum_en_pourcent / 100.0 > z) z = minimum_en_pourcent / 100.0;
  return z;
}

Twin_zoom::Twin_zoom(TWinbase* owner, const TRect& r, const std::string& texte) : Twindow(owner) {
  // The text is stored, cut to 100 characters, before the window is created, so a paint during the
  // creation finds a terminated string.
  const std::size_t n = std::min<std::size_t>(texte.size(), 100);
  texte.copy(pc_zoom, n);
  pc_zoom[n] = '\0';
  position_du_caret = std::int32_t(n);
  premiere_touche = true;
  create("", r.left, r.top, r.right - r.left, r.bottom - r.top, false, true, nullptr, -1);
}

std::string Twin_zoom::GetClassName() { return "Bird_zoom"; }
DWORD Twin_zoom::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_BORDER; }

void Twin_zoom::Setupwindow() {
  Twindow::Setupwindow();
  // The focus is needed for typing and also for closing, since the window goes away when it loses
  // it.
  SetFocus(hwindow);
}

// The close is posted so that the window isn't destroyed in the middle of the focus change. Tab,
// Escape and Return rely on this: they only hand the focus to the frame.
void Twin_zoom::WMKILLFOCUS(TMessage&) { PostMessageA(hwindow, WM_CLOSE, 0, 0); }
void Twin_zoom::wmclose(TMessage&) { Closewindow(); }

void Twin_zoom::Paint(HDC dc, PAINTSTRUCT&) {
  TRect r{};
  GetClientRect(hwindow, &r);
  Rectangle(dc, -1, -1, r.right + 1, r.bottom + 1);
  HFONT f = Get_MakeDefaultFont(16);
  HGDIOBJ v = SelectObject(dc, f);
  TextOutA(dc, 1, 1, pc_zoom, int(std::strlen(pc_zoom)));
  SelectObject(dc, v);
  DeleteObject(f);
}

void Twin_zoom::WMCHAR(TMessage& msg) {
  // The first character typed, even one that is no digit, clears the initial text so that typing
  // replaces it. Return pressed straight away still applies that text, because its key-down
  // message arrives before its character message.
  if (premiere_touche) {
    premiere_touche = false;
    pc_zoom[0] = '\0';
    position_du_caret = 0;
    Invalidate();
  }
  const char c = char(msg.WParam);
  // A full box keeps its 100 characters: a further digit is dropped.
  if (c >= '0' && c <= '9' && position_du_caret < 100) {
    pc_zoom[position_du_caret++] = c;
    pc_zoom[position_du_caret] = '\0';
    Invalidate();
  }
}

void Twin_zoom::WMKeyDown(TMessage& msg) {
  switch (msg.WParam) {
    // Both keys empty the whole box rather than removing one character.
    case VK_BACK:
    case VK_DELETE:
      pc_zoom[0] = '\0';
      position_du_caret = 0;
      Invalidate();
      break;
    // Leaves without reading the text, so the zoom keeps its value.
    case VK_TAB:
    case VK_ESCAPE:
      if (HWND f = Fenetre_cadre_handle()) SetFocus(f);
      break;
    case VK_RETURN:
      if (Disque_window != nullptr) {
        // The text goes through Zoom_du_texte with the preference's minimum, so an empty box gives
        // the lowest zoom allowed, not zero. The drawing and the rulers are then invalidated to
        // follow the new coefficient.
        Disque_window->wmsg.zoom_coef = Zoom_du_texte(pc_zoom, trec_pref.edit_coefficient_minimum_du_zoom);
        wmain_MainWindow_invalidate();
        TDisque_window::Invalidate_les_regles();
      }
      if (HWND f = Fenetre_cadre_handle()) SetFocus(f);
      break;
    default:
      break;
  }
}
