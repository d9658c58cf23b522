// The direction pad: the arrows file read into a private drawing, the
// arrow under the mouse highlighted, a click sent to the drawing window's
// scroll handlers, and the close and help glyphs.

#include "view/pad_direction.h"

#include <algorithm>  // min, max
#include <string>
#include <typeinfo>   // the exact class of a path shape

#include "foundation/wutil_files.h"    // get_exe_path, file_existe
#include "framework/message_box.h"     // MessageBox by string number
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"              // TCalque
#include "model/col_plan.h"            // tcol_plan
#include "model/guides.h"              // Tcollec_guide
#include "model/o_listtabpt.h"         // the arrows' point arrays
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"       // Tforme_dessin
#include "model/wformes2.h"            // tforme_groupe
#include "pictures/drawsym.h"          // rozo_radio_on, rozo_puce, rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"     // SB_ scroll codes
#include "platform/win/win.h"
#include "framework/status_line.h"     // Unit_status::Show_a_message_court
#include "view/disque_window_base.h"
#include "view/disque_window_fwd.h"     // Disque_window_handle
#include "view/fenetres_de_couleur.h"   // redessiner_la_palette
#include "view/numeros_des_commandes.h"  // kCmd...

// The row number is the index of the arrow in the arrows layer, so reordering either one alone
// pairs colours and scroll codes with the wrong arrow. The text and the scroll codes name opposite
// directions: the row reading "vers la droite" sends SB_PAGELEFT or SB_LINELEFT. Colours hold blue
// in the high byte, and each hover colour is the complement of the normal one: 0xFFFFFF - 0x099CFB
// = 0xF66304.
const Tfleche_de_direction Fleches_de_direction[4] = {
    {0x0000FF, 0xFFFF00, "Effectuer un d\u00e9placement vers la droite", WM_HSCROLL, SB_PAGELEFT, SB_LINELEFT},
    {0x00FF00, 0xFF00FF, "Effectuer un d\u00e9placement vers la gauche", WM_HSCROLL, SB_PAGERIGHT, SB_LINERIGHT},
    {0xFF0000, 0x00FFFF, "Effectuer un d\u00e9placement vers le bas", WM_VSCROLL, SB_PAGEUP, SB_LINEUP},
    {0x099CFB, 0xF66304, "Effectuer un d\u00e9placement vers le haut", WM_VSCROLL, SB_PAGEDOWN, SB_LINEDOWN},
};

namespace {

// Number of the message text that releasing the button on the help glyph shows.
constexpr std::uint16_t kTexteDuPad = 8960;

// All four edges count as inside, unlike PtInRect, which leaves out right and bottom. The inverted
// kRectangleVide holds no point, so a shape that gathered no points cannot be hit.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

void rendre_le_focus() {
  // The keyboard goes back to the main frame: the drawing window's parent.
  if (HWND f = GetParent(Disque_window_handle()); f != nullptr) SetFocus(f);
}

// COLORREF keeps red in the low byte while Gdiplus::Color takes alpha, red, green, blue, hence the
// split: 0xFFFF00 gives red 0, green 255, blue 255, which is cyan.
Gdiplus::Color argb(COLORREF c, int alpha) {
  return Gdiplus::Color(BYTE(alpha), GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// The caller starts with kRectangleVide and the same `a` runs through the whole recursion, so
// nested groups keep widening it. With an inner group, the rectangle stored there also covers the
// members handled before it. Null is accepted, so the result of a failed dynamic_cast can be
// passed straight in.
void Set_color_a_cette_element(TForme* forme, COLORREF couleur, TRect& a) {
  if (forme == nullptr) return;
  if (auto* g = dynamic_cast<tforme_groupe*>(forme)) {
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) Set_color_a_cette_element(g->membre(i), couleur, a);
    g->rect = a;
    return;
  }
  // The exact class is compared: a class derived from Tforme_dessin keeps its colours and adds
  // nothing to the rectangle.
  if (typeid(*forme) != typeid(Tforme_dessin)) return;
  forme->couleur_pinceau = couleur;
  forme->brush1.lbColor = couleur;
  o_listtabpt* l = forme->get_listtabpt();
  if (l == nullptr) return;
  for (std::int32_t i = 0; i < l->count(); ++i) {
    auto* t = dynamic_cast<o_tabpt*>(l->at(i));
    // Arrays with another ring count, or with no points, are passed over and do not widen the
    // rectangle.
    if (t == nullptr || t->nw != 2 || t->tab == nullptr) continue;
    for (std::int32_t k = 0; k < t->Npt; ++k) {
      const std::int32_t x = std::int32_t(t->tab[k].x), y = std::int32_t(t->tab[k].y);
      a.left = std::min(a.left, x);
      a.top = std::min(a.top, y);
      a.right = std::max(a.right, x);
      a.bottom = std::max(a.bottom, y);
    }
  }
}

Twindow_supplement_directionnelle::Twindow_supplement_directionnelle(TDisque_window_base* d, std::int32_t x,
                                                                     std::int32_t y, std::int32_t largeur,
                                                                     std::int32_t hauteur)
    : Twindow(d), disque(d) {
  create("Direction", x, y, largeur, hauteur, true, false, nullptr, -1);
}

Twindow_supplement_directionnelle::~Twindow_supplement_directionnelle() {
  // The pointer is cleared only when it still designates this pad, so destroying an old pad does
  // not unregister a newer one.
  if (disque != nullptr && disque->une_fenetre_directionnelle == this) disque->une_fenetre_directionnelle = nullptr;
}

DWORD Twindow_supplement_directionnelle::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION; }
DWORD Twindow_supplement_directionnelle::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

std::string Twindow_supplement_directionnelle::Fichier_des_fleches() {
  return get_exe_path() + "bin\\directionelle.ato";
}

void Twindow_supplement_directionnelle::Setupwindow() {
  Twindow::Setupwindow();
  bool_lecture_ok = false;
  const std::string fichier = Fichier_des_fleches();
  if (file_existe(fichier)) {
    auto plan = std::make_unique<tcol_plan>();
    // The layer list is emptied first so that the arrows' layer sits at index 0, the one made
    // active below. Row i of Fleches_de_direction is matched with element i of that layer.
    plan->list_calque->Clear();
    un_calque = new TCalque("Directionelle");
    plan->list_calque->Add(un_calque);
    plan->index_actif = 0;
    // The reader is handed these guide lists, but the pad keeps none of them: they go at the end
    // of the block.
    Tcollec_guide v, h, a;
    // The member is filled before the reading, so after a failed reading it is set but
    // bool_lecture_ok stays false. That flag, not the pointer, tells whether the drawing may be
    // used.
    acol_des_plans_directionnelle = std::move(plan);
    if (Lire_un_dessin(fichier, {acol_des_plans_directionnelle.get(), un_calque, nullptr, &v, &h, &a, nullptr, nullptr,
                                  false})
            .reussi) {
      // Requiring an active layer here is what lets Paint and WMLBUTTONDOWN use calque_actif()
      // without a null test of their own.
      bool_lecture_ok = acol_des_plans_directionnelle->calque_actif() != nullptr;
      Invalidate();
    }
  }
  rendre_le_focus();
  // The colour palette window repaints over the new tool window.
  if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
}

// With 43 twips a pixel, the client point (50, 40) becomes (2150, 1720).
TPoint Twindow_supplement_directionnelle::En_twips(TPoint p) {
  // At the scale the arrows and the cross are drawn at, so that the pointer
  // hits an arrow where it shows and the cross sits on the pointer.
  return TPoint{std::int32_t(p.x * kEchelleDesFleches), std::int32_t(p.y * kEchelleDesFleches)};
}

// Call it with the drawing at its resting place: it applies the shift and takes it back itself, so
// a caller that had already shifted would test at twice the offset. A rectangle with left edge
// 3000 is tested at 1600. The loop does not stop at a match, so the last one, painted on top,
// wins.
std::int32_t Twindow_supplement_directionnelle::Fleche_sous(TPoint t) {
  if (!bool_lecture_ok) return -1;
  TCalque* c = acol_des_plans_directionnelle->calque_actif();
  if (c == nullptr) return -1;
  std::int32_t h = -1;
  acol_des_plans_directionnelle->Deplace_tout(kDecalageDesFleches.x, kDecalageDesFleches.y);
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(c->at(i)); f != nullptr && dans(f->rect, t)) h = i;
  acol_des_plans_directionnelle->Deplace_tout(-kDecalageDesFleches.x, -kDecalageDesFleches.y);
  return h;
}

void Twindow_supplement_directionnelle::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, hauteur = client.bottom;
  {
    const RECT tout{-1, -1, w + 1, hauteur + 1};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  POINT souris;
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  const TPoint curseur{souris.x, souris.y};
  // These rectangles are recomputed at each paint because they follow the client size, and
  // WMLBUTTONUP tests the ones left by the last paint. A width of 200 puts the close glyph from x
  // = 184 to 196.
  rect_close_this_window = TRect{w - 16, 4, w - 4, 16};
  rect_aide_this_window = TRect{w - 16, hauteur - 16, w - 4, hauteur - 4};
  const bool sur_un_glyphe = dans(rect_close_this_window, curseur) || dans(rect_aide_this_window, curseur);
  fleche_survolee = -1;
  if (bool_lecture_ok) {
    TCalque* c = acol_des_plans_directionnelle->calque_actif();
    const TPoint t = En_twips(curseur);
    // All four arrows get their normal colour back first, since the previous paint may have left
    // one in its hover colour. For a group this also rewrites the rectangle that Fleche_sous tests
    // next, so this loop must come before it and run on the unshifted drawing.
    for (std::int32_t i = 0; i < c->count() && i < 4; ++i) {
      TRect a = kRectangleVide;
      Set_color_a_cette_element(dynamic_cast<TForme*>(c->at(i)), Fleches_de_direction[i].couleur, a);
    }
    const std::int32_t h = Fleche_sous(t);
    if (h >= 0 && h < 4) {
      TRect a = kRectangleVide;
      Set_color_a_cette_element(dynamic_cast<TForme*>(c->at(h)), Fleches_de_direction[h].couleur_survol, a);
    }
    fleche_survolee = h;
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // Shifted only for the drawing loop; the opposite call below must stay paired with it, or the
    // arrows would drift further at each paint.
    acol_des_plans_directionnelle->Deplace_tout(kDecalageDesFleches.x, kDecalageDesFleches.y);
    TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
    const double e = kEchelleDesFleches;
    for (std::int32_t j = 0; j < c->count(); ++j) {
      auto* f = dynamic_cast<TForme*>(c->at(j));
      // Every arrow stays drawn, the hovered one in its hover colour: the
      // pad gets no word when the pointer leaves it, and an arrow left alone
      // on screen after a click hid the three others for good.
      if (f == nullptr) continue;
      f->rozo(nullptr, dc, &g, &tout, float(e), false, 0x6075F9);
      Gdiplus::Pen stylo(j == h ? argb(0xFFFF00, 128) : argb(0xFFFFFF, 64), 0);
      // Rectangles are in twips and GDI+ draws in pixels here, hence the division: 4300 twips make
      // 100 pixels.
      g.DrawRectangle(&stylo, Gdiplus::REAL(f->rect.left / e), Gdiplus::REAL(f->rect.top / e),
                      Gdiplus::REAL((f->rect.right - f->rect.left) / e),
                      Gdiplus::REAL((f->rect.bottom - f->rect.top) / e));
      // The cross reaches 10 pixels each way from the pointer and is left out over the close and
      // help glyphs.
      if (!sur_un_glyphe) {
        const Gdiplus::REAL x = Gdiplus::REAL(t.x / e), y = Gdiplus::REAL(t.y / e);
        g.DrawLine(&stylo, x - 10, y, x + 10, y);
        g.DrawLine(&stylo, x, y - 10, x, y + 10);
      }
    }
    acol_des_plans_directionnelle->Deplace_tout(-kDecalageDesFleches.x, -kDecalageDesFleches.y);
    if (h >= 0 && h <= 3) Unit_status::Show_a_message_court(Fleches_de_direction[h].texte, 0, -1);
  }
  if (dans(rect_close_this_window, curseur))
    rozo_radio_on(dc, w - 16, 4, false, false);
  else
    rozo_puce(dc, w - 16, 4, false, 0x0000FF);
  rozo_help_twip(dc, w - 16, hauteur - 16, dans(rect_aide_this_window, curseur));
}

void Twindow_supplement_directionnelle::WMLBUTTONDOWN(TMessage& msg) {
  bool curseur = true;
  if (disque != nullptr) {
    // The flag is saved, turned off while the scroll messages run, and put back at the end with
    // the value it had.
    curseur = disque->Bool_show_cursor_when_redraw;
    disque->Bool_show_cursor_when_redraw = false;
  }
  // The high bit of GetKeyState means the key is down; the low bit is only its toggle state.
  const bool modifie = (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (bool_lecture_ok && disque != nullptr) {
    // The signed 16-bit casts keep negative coordinates negative: 0xFFFF is -1, not 65535.
    const TPoint t = En_twips(TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))});
    TCalque* c = acol_des_plans_directionnelle->calque_actif();
    acol_des_plans_directionnelle->Deplace_tout(kDecalageDesFleches.x, kDecalageDesFleches.y);
    for (std::int32_t i = 0; i < c->count() && i < 4; ++i) {
      auto* f = dynamic_cast<TForme*>(c->at(i));
      if (f == nullptr || !dans(f->rect, t)) continue;
      const Tfleche_de_direction& d = Fleches_de_direction[i];
      // Each arrow whose rectangle holds the point sends its own pair of messages, the scroll
      // first and then SB_ENDSCROLL to finish it. Overlapping rectangles therefore scroll more
      // than once.
      disque->Send_Message(d.message, modifie ? d.code_ligne : d.code_page, 0);
      disque->Send_Message(d.message, SB_ENDSCROLL, 0);
    }
    acol_des_plans_directionnelle->Deplace_tout(-kDecalageDesFleches.x, -kDecalageDesFleches.y);
  }
  if (disque != nullptr) disque->Bool_show_cursor_when_redraw = curseur;
}

void Twindow_supplement_directionnelle::WMLBUTTONUP(TMessage& msg) {
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (dans(rect_close_this_window, p)) {
    // The close glyph only asks the drawing window to run the pad's command; once that window is
    // gone it does nothing.
    if (disque != nullptr) disque->Post_Commande(kCmdFlechesDeDirection, 0);
  } else if (dans(rect_aide_this_window, p)) {
    MessageBox(hwindow, kTexteDuPad, MB_ICONERROR);
  }
  rendre_le_focus();
  Redraw(-1);
}

// The base class handler is deliberately not called, so a right click ends here.
void Twindow_supplement_directionnelle::WMRButtonDown(TMessage&) {}

void Twindow_supplement_directionnelle::WMMousemove(TMessage&) {
  // The pointer is over the pad: the drawing window's pointer hint no longer
  // says what lies under it, and the status line shows a hint before any
  // message, the arrows' texts included.
  Unit_status::Show_aide_du_menu("");
  // The highlight is worked out in Paint from the pointer's position, so each move needs a repaint
  // to show it.
  Invalidate();
  SetFocus(hwindow);
}

void Twindow_supplement_directionnelle::WMSYSCOMMAND(TMessage& msg) {
  // The system uses the low four bits of WParam itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // Closed as its command closes it: stored closed, its menu item unchecked.
    if (disque != nullptr) Oublier_la_fenetre_directionnelle(*disque);
    rendre_le_focus();
    DestroyWindow(hwindow);  // frees this object
    // The base handler must not be reached from here: it would run on an object already freed.
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}
