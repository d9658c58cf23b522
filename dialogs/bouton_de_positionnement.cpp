/*
 * Turns a mouse drag that starts on a dialog button into positions in the drawing. The press
 * captures the mouse; each captured move then reads the pointer, converts it to twips through a
 * short-lived context carrying the view's origin and zoom, and passes the result on.
 * TPositionnment applies guides and grid, draws its mark and fills the edits named by its owner,
 * which it tells again at the release. TDistributeur uses the same conversion but looks up the
 * drawn cells under the point and switches their flags. Both reach their dialog by casting the
 * parent to an interface, so a parent without it is simply not served.
 */
#include "dialogs/bouton_de_positionnement.h"

#include <algorithm>  // max
#include <cmath>      // abs
#include <string>

#include "foundation/pascal_math.h"        // pas_round
#include "foundation/relation.h"           // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/wmain_state.h"        // video_inverse
#include "framework/fenetres_du_shell.h"   // Redessiner_les_regles
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/num_edit.h"            // TNumEdit
#include "framework/wmain_services.h"      // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "model/calque.h"                  // TCalque
#include "model/document_de_la_fenetre.h"  // Tgrille_du_document
#include "model/guides.h"                  // Tcollec_guide, T_Guide_couleur
#include "model/view_mapping.h"            // map_mode
#include "model/wformes.h"                 // TForme
#include "platform/gdiplus/gdiplus.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/disque_window.h"            // Disque_window

namespace {

constexpr std::int32_t kAttraction = 124;  // twips: a guide nearer than this attracts the pointer

// Nil also covers a drawing object whose window is not created or is already gone, so callers need
// a single test before asking for a context.
TDisque_window* fenetre_du_dessin() {
  return Disque_window != nullptr && Disque_window->hwindow != nullptr ? Disque_window : nullptr;
}

// A context of the drawing window with its view mapping; released by the
// destructor.
struct Tcontexte_du_dessin {
  HWND fenetre = nullptr;
  HDC dc = nullptr;
  explicit Tcontexte_du_dessin(TDisque_window* w) : fenetre(w->hwindow) {
    dc = GetDC(fenetre);
    // DPtoLP and LPtoDP below depend on this mapping; without it they would not give document
    // twips.
    if (dc != nullptr) map_mode(dc, type_mode::client, w->wmsg.origine, w->wmsg.zoom_coef);
  }
  ~Tcontexte_du_dessin() {
    if (dc != nullptr) ReleaseDC(fenetre, dc);
  }
  // Copying is forbidden because two objects would release the same context twice.
  Tcontexte_du_dessin(const Tcontexte_du_dessin&) = delete;
  Tcontexte_du_dessin& operator=(const Tcontexte_du_dessin&) = delete;
};

// The document point (twips) of the pointer on the drawing window's context.
TPoint point_du_curseur(const Tcontexte_du_dessin& c) {
  POINT p{0, 0};
  // The screen position is used rather than the message's coordinates, which are relative to the
  // button that holds the capture and not to the drawing window.
  GetCursorPos(&p);
  ScreenToClient(c.fenetre, &p);
  DPtoLP(c.dc, &p, 1);
  return TPoint{std::int32_t(p.x), std::int32_t(p.y)};
}

// The pointer moved onto the document point p.
void placer_le_curseur(const Tcontexte_du_dessin& c, TPoint p) {
  POINT e{p.x, p.y};
  // The exact reverse of point_du_curseur: document to client pixels, then to the screen.
  LPtoDP(c.dc, &e, 1);
  ClientToScreen(c.fenetre, &e);
  SetCursorPos(e.x, e.y);
}

TProprietaire_du_positionnement* proprietaire_de(TWinbase* bouton) {
  return dynamic_cast<TProprietaire_du_positionnement*>(bouton->parent);
}

}  // namespace

bool Point_du_document_sous_le_pointeur(TPoint& p) {
  TDisque_window* w = fenetre_du_dessin();
  if (w == nullptr) return false;
  Tcontexte_du_dessin c(w);
  if (c.dc == nullptr) return false;
  p = point_du_curseur(c);
  return true;
}

// Each coordinate goes to the nearest multiple of the step, counted from the document's origin.
// With index 2 and pas_x 1 the step is 360 twips: at zoom 3, x = 1000 becomes 1080; at zoom 1 the
// step is raised to 720 and x becomes 720.
bool Correction_pour_grille_step(const Tgrille_du_document& g, double zoom, std::int32_t& x, std::int32_t& y) {
  if (!g.active || g.index < 0 || g.index > 5) return false;
  double sx = 0, sy = 0;
  if (g.index <= 1) {
    // Steps are in tenths of a millimetre here. Index 0 multiplies by ten, index 1 takes the value
    // as it is but at least 10: pas_x 3 gives 30 and 10 respectively.
    std::int32_t px = g.index == 0 ? g.pas_x * 10 : std::max(10, g.pas_x);
    std::int32_t py = g.index == 0 ? g.pas_y * 10 : std::max(10, g.pas_y);
    // Smaller zooms get a larger minimum step, 100 below 1 and 50 up to and including 2; above 2
    // the grid's own step is used.
    if (zoom < 1) {
      px = std::max(px, 100);
      py = std::max(py, 100);
    } else if (zoom <= 2) {
      px = std::max(px, 50);
      py = std::max(py, 50);
    }
    sx = _10mm_to_log_pouce(double(px));
    sy = _10mm_to_log_pouce(double(py));
  } else {
    // Indexes 2 to 5 select an entry; the test at the top of the function keeps the subscript
    // within the four. The minimums that follow are one inch and half an inch.
    static constexpr std::int32_t kTwipsParUnite[] = {360, 180, 90, 45};
    std::int32_t px = g.pas_x * kTwipsParUnite[g.index - 2], py = g.pas_y * kTwipsParUnite[g.index - 2];
    if (zoom < 1) {
      px = std::max(px, 1440);
      py = std::max(py, 1440);
    } else if (zoom <= 2) {
      px = std::max(px, 720);
      py = std::max(py, 720);
    }
    sx = px;
    sy = py;
  }
  // A step of nothing would send every point to infinity: the point stays.
  if (sx <= 0 || sy <= 0) return false;
  x = std::int32_t(pas_round(sx * pas_round(x / sx)));
  y = std::int32_t(pas_round(sy * pas_round(y / sy)));
  return true;
}

const T_Guide_couleur* Guide_qui_attire(const Tcollec_guide* guides, std::int32_t position) {
  if (guides == nullptr) return nullptr;
  for (std::int32_t i = 0; i < guides->count(); ++i) {
    const auto* g = dynamic_cast<const T_Guide_couleur*>(guides->at(i));
    // The subtraction is widened to 64 bits so that distant positions cannot overflow. A distance
    // of 123 attracts, 124 does not, and with several guides in reach the first in the list wins,
    // not the nearest.
    if (g != nullptr && std::abs(std::int64_t(g->pos) - position) < kAttraction) return g;
  }
  return nullptr;
}

bool Numeros_de_la_cellule(const std::string& nom, std::int32_t& a, std::int32_t& b) {
  const std::size_t deux_points = nom.find(':');
  if (deux_points == std::string::npos) return false;
  auto entier = [](const std::string& t, std::int32_t& v) {
    // At most nine characters, so the value fits an int32_t and stoi cannot throw for overflow.
    // Spaces, other letters or a lone sign are refused.
    if (t.empty() || t.size() > 9) return false;
    std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    if (i == t.size()) return false;
    for (std::size_t k = i; k < t.size(); ++k)
      if (t[k] < '0' || t[k] > '9') return false;
    v = std::stoi(t);
    return true;
  };
  // "3:12" gives a = 3 and b = 12; "1:2:3" fails because the second part is "2:3". When only the
  // second part is bad, a has already been changed although the result is false.
  return entier(nom.substr(0, deux_points), a) && entier(nom.substr(deux_points + 1), b);
}

// ---- TPositionnment ---------------------------------------------------------------------

TPositionnment::TPositionnment(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help)
    : TCadre_button(owner, identifiant, son_help) {}

bool TPositionnment::Allow_paint() { return true; }

void TPositionnment::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  const std::int32_t w = r.right, h = r.bottom;
  {
    // The block ends the GDI+ object before the plain GDI lines below draw on the same context.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingMode(4));
    Gdiplus::Pen bleu(Gdiplus::Color(255, 0, 0, 255), 1);
    // Width is used for both axes, so the rings stay circular even when the button is not square.
    g.DrawEllipse(&bleu, 4, 4, w - 8, w - 8);
    g.DrawEllipse(&bleu, 10, 10, w - 20, w - 20);
  }
  MoveToEx(dc, w / 2, 0, nullptr);
  LineTo(dc, w / 2, h);
  MoveToEx(dc, 0, h / 2, nullptr);
  LineTo(dc, w, h / 2);
}

void TPositionnment::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  capture = true;
  // With the capture, moves and the release keep coming to this button after the pointer has left
  // the dialog.
  SetCapture(hwindow);
}

bool TPositionnment::Correction_pour_grille_step(std::int32_t& x, std::int32_t& y) {
  TDisque_window* w = fenetre_du_dessin();
  // The leading :: selects the free function, which the member of the same name hides. Without a
  // drawing window the zoom counts as 1.
  return ::Correction_pour_grille_step(document_de_la_fenetre().grille, w != nullptr ? w->wmsg.zoom_coef : 1.0, x,
                                       y);
}

// UpdateWindow paints pending areas at once instead of waiting for the message queue to empty, so
// the edits keep up with the drag.
void TPositionnment::Rafraichir_le_proprietaire() {
  if (parent != nullptr && parent->hwindow != nullptr) {
    for (HWND e = GetWindow(parent->hwindow, GW_CHILD); e != nullptr; e = GetWindow(e, GW_HWNDNEXT)) UpdateWindow(e);
    UpdateWindow(parent->hwindow);
  }
  Redessiner_les_regles();
}

void TPositionnment::WMMousemove(TMessage&) {
  TDisque_window* w = fenetre_du_dessin();
  if (capture && w != nullptr) {
    SetCursor(Curseur_du_programme("CURSOR_MOVE_LITTLE_TEXT"));
    TPoint p{0, 0};
    {
      Tcontexte_du_dessin c(w);
      if (c.dc != nullptr) {
        // R2_NOT inverts the pixels under the pen, so drawing the same cross a second time
        // restores what was there.
        SetROP2(c.dc, R2_NOT);
        p = point_du_curseur(c);
        // Guides attract the pointer; the next move carries the guide's
        // coordinate.
        if (const T_Guide_couleur* g = Guide_qui_attire(w->wmsg.colec_guide_horizontale, p.y))
          placer_le_curseur(c, TPoint{p.x, g->pos});
        if (const T_Guide_couleur* g = Guide_qui_attire(w->wmsg.colec_guide_verticale, p.x))
          placer_le_curseur(c, TPoint{g->pos, p.y});
        // p is rounded in place, so the cross, the status line and the edits below all show the
        // grid point. With the grid off no cross is drawn and p stays as read.
        if (Correction_pour_grille_step(p.x, p.y)) {
          // The hollow brush keeps Ellipse from inverting the inside of the circle.
          HGDIOBJ ancienne_brosse = SelectObject(c.dc, GetStockObject(NULL_BRUSH));
          HPEN stylo = CreatePen(PS_SOLID, 1, 0);
          HGDIOBJ ancien_stylo = SelectObject(c.dc, stylo);
          auto croix = [&](TPoint q) {
            Ellipse(c.dc, q.x - 150, q.y - 150, q.x + 150, q.y + 150);
            MoveToEx(c.dc, q.x - 260, q.y, nullptr);
            LineTo(c.dc, q.x + 260, q.y);
            MoveToEx(c.dc, q.x, q.y - 260, nullptr);
            LineTo(c.dc, q.x, q.y + 260);
          };
          // The previous cross is erased at its own centre before the new one is drawn; deja is
          // false before the first, when there is nothing to erase.
          if (deja) croix(old_cursor_pos);
          croix(p);
          deja = true;
          old_cursor_pos = p;
          // The old objects go back first, since a pen still selected into a context must not be
          // deleted.
          SelectObject(c.dc, ancien_stylo);
          SelectObject(c.dc, ancienne_brosse);
          DeleteObject(stylo);
        }
      }
    }
    w->Montrer_la_position(p);
    TNumEdit *ex = nullptr, *ey = nullptr;
    if (TProprietaire_du_positionnement* o = proprietaire_de(this)) {
      // Both pointers start as nil and the owner may leave them so; each edit is then tested
      // separately. The values go from twips to tenths of a millimetre: 1440 becomes 254.
      o->Edits_du_positionnement(identifiant, ex, ey);
      if (ex != nullptr) ex->Set_num_value(log_pouce_to_10mm(p.x), false, -1);
      if (ey != nullptr) ey->Set_num_value(log_pouce_to_10mm(p.y), false, -1);
      o->Apres_le_positionnement(identifiant, false);
    }
  }
  Rafraichir_le_proprietaire();
}

// The flag is copied before it is cleared, so a release without a press on this button ends here
// and the owner hears nothing.
void TPositionnment::WMLBUTTONUP(TMessage&) {
  const bool pris = capture;
  capture = false;
  ReleaseCapture();
  if (!pris) return;
  TDisque_window* w = fenetre_du_dessin();
  const bool grille = w != nullptr && document_de_la_fenetre().grille.active;
  // Only with the grid off: with it on, the drag has already left its cross on the drawing.
  if (w != nullptr && !grille) {
    Tcontexte_du_dessin c(w);
    if (c.dc != nullptr) {
      const TPoint p = point_du_curseur(c);
      // Inverse video needs a white pen; otherwise the context's own pen is used and there is
      // nothing to restore or delete.
      HPEN blanc = video_inverse ? CreatePen(PS_SOLID, 1, 0xFFFFFF) : nullptr;
      HGDIOBJ ancien = blanc != nullptr ? SelectObject(c.dc, blanc) : nullptr;
      MoveToEx(c.dc, p.x - 100, p.y, nullptr);
      LineTo(c.dc, p.x + 100, p.y);
      MoveToEx(c.dc, p.x, p.y - 100, nullptr);
      LineTo(c.dc, p.x, p.y + 100);
      if (blanc != nullptr) {
        SelectObject(c.dc, ancien);
        DeleteObject(blanc);
      }
    }
  }
  // The owner is told of the release even when there is no drawing window to mark.
  if (TProprietaire_du_positionnement* o = proprietaire_de(this)) o->Apres_le_positionnement(identifiant, true);
}

// ---- TDistributeur ----------------------------------------------------------------------

void TDistributeur::Paint(HDC dc, PAINTSTRUCT&) { Sous_Paint(dc); }

void TDistributeur::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  const std::int32_t my = (r.top + r.bottom) / 2, mx = (r.left + r.right) / 2;
  // Setting only the even pixels gives the dotted look; a COLORREF has blue in its high byte, so
  // 0xFF0000 is blue.
  for (std::int32_t x = r.left; x <= r.right; ++x)
    if (x % 2 == 0) SetPixelV(dc, x, my, 0xFF0000);
  for (std::int32_t y = r.top; y <= r.bottom; ++y)
    if (y % 2 == 0) SetPixelV(dc, mx, y, 0xFF0000);
}

void TDistributeur::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  capture = true;
  SetCapture(hwindow);
}

void TDistributeur::WMLBUTTONUP(TMessage&) {
  capture = false;
  ReleaseCapture();
}

void TDistributeur::WMMousemove(TMessage&) {
  if (!capture) return;
  TDisque_window* w = fenetre_du_dessin();
  if (w == nullptr) return;
  TPoint p{0, 0};
  {
    Tcontexte_du_dessin c(w);
    if (c.dc == nullptr) return;
    p = point_du_curseur(c);
  }
  // The drawing context is already released here, before the table is rebuilt and the window
  // repainted. The high bit of GetKeyState says that the key is down.
  Distribuer_au_point(p, (GetKeyState(VK_SHIFT) & 0x8000) != 0, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
}

void TDistributeur::Distribuer_au_point(TPoint p, bool shift, bool ctrl) {
  auto* o = dynamic_cast<TProprietaire_du_distributeur*>(parent);
  TDisque_window* w = Disque_window;
  TCalque* c = w != nullptr ? w->calque_actif() : nullptr;
  if (o == nullptr || c == nullptr) return;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    TForme* f = c->forme(i);
    // The bounds are inclusive, so a point on an edge shared by two cells belongs to both.
    if (f == nullptr || p.x < f->left() || p.x > f->right() || p.y < f->top() || p.y > f->bottom()) continue;
    std::int32_t a = 0, b = 0;
    // A name of the drawing is only a hint: one that is not two numbers,
    // or numbers outside the table, switches nothing.
    if (!Numeros_de_la_cellule(f->nom_de_la_forme(), a, b)) continue;
    // The name gives the column first: "3:2" is row 2, column 3, hence the swapped arguments. If
    // Shift and Ctrl are both held, Shift wins and the flag is cleared.
    bool* cellule = o->Cellule(b, a);
    if (cellule == nullptr) continue;
    *cellule = shift ? false : ctrl ? !*cellule : true;
    // The flag must be set before this rebuild, and the rebuild must come before the repaint, or
    // the drawing would show the old table. UpdateWindow then forces the paint during the drag.
    o->Appliquer_le_tableau();
    wmain_MainWindow_invalidate();
    if (w->hwindow != nullptr) UpdateWindow(w->hwindow);
    MainWindow_selection_changer();
  }
}
