// c_linear: the gradient stop editor, its previews and the shared lists.
// Index:
//   1. shared lists
//   2. owner-drawn buttons
//   3. the stop editor
//   4. previews

#include "model/gradient_editor.h"

#include <algorithm>  // min, max
#include <cmath>      // hypot
#include <cstdio>     // snprintf
#include <random>     // colours of new stops
#include <string>

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil.h"        // Real_to_pchar_format, Hexbyte
#include "framework/color_button.h"  // PROC_COLOR_VERAD, creer_selecteur_couleur
#include "framework/help_dialogs.h"  // TGradian_dialogue
#include "framework/help_pages.h"    // Curseur_du_programme
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "model/tforme_color.h"      // col_point_couleur_degrade
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "framework/fenetre_de_dessin.h"  // Disque_window_Set_dirty
#include "framework/status_line.h"    // Unit_status

// ---- 1. shared lists ---------------------------------------------------------------------

std::unique_ptr<T_Col_point_couleur> col_point_couleur_seconde;
// These lists are null until Initialisation_c_linear has run, which is why the code that fetches
// them tests the pointer first.
std::unique_ptr<T_Col_point_couleur> col_point_couleur_relief;
std::unique_ptr<T_Col_point_couleur> col_point_couleur_ombre;
std::unique_ptr<T_Col_ligne_epaisseur> col_ligne_epaisseur;

void Initialisation_c_linear() {
  // An existing main gradient list is kept, while the other lists are replaced on each call.
  // Pointers taken earlier from those others are then dangling.
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  col_point_couleur_seconde = std::make_unique<T_Col_point_couleur>();
  col_point_couleur_relief = std::make_unique<T_Col_point_couleur>();
  col_point_couleur_ombre = std::make_unique<T_Col_point_couleur>();
  col_ligne_epaisseur = std::make_unique<T_Col_ligne_epaisseur>();
  col_ligne_epaisseur->Add(new T_index_epaisseur(100, 10));
  col_ligne_epaisseur->Add(new T_index_epaisseur(500, 2));
  col_ligne_epaisseur->Add(new T_index_epaisseur(900, 10));
}

namespace {


void set_cursor(const char* programme, LPCSTR systeme) {
  // The system cursor serves both when no program cursor is asked for and when the named one
  // cannot be loaded.
  HCURSOR c = programme ? Curseur_du_programme(programme) : nullptr;
  if (c == nullptr) c = LoadCursorA(nullptr, systeme);
  SetCursor(c);
}

// A 32-bit memory picture of the client's size selected in a memory context.
struct MemoryPicture {
  HDC dc = nullptr;
  HBITMAP picture = nullptr;
  HGDIOBJ old = nullptr;
  MemoryPicture(HDC screen, std::int32_t w, std::int32_t h) {
    dc = CreateCompatibleDC(screen);
    // The bitmap is made compatible with the screen context and not with `dc`: a new memory
    // context holds a one-pixel monochrome bitmap, and a picture made from it would be monochrome
    // too.
    picture = CreateCompatibleBitmap(screen, w, h);
    old = SelectObject(dc, picture);
  }
  ~MemoryPicture() {
    // The original bitmap goes back first, because a bitmap still selected in a context cannot be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
  }
  MemoryPicture(const MemoryPicture&) = delete;
  MemoryPicture& operator=(const MemoryPicture&) = delete;
};

}  // namespace

// ---- 2. owner-drawn buttons ----------------------------------------------------------------

T_button_owner_rozo::T_button_owner_rozo(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help)
    : Tbutton(dialog, identifiant, son_help) {}

T_button_owner_rozo::~T_button_owner_rozo() { oublier_controle_couleur(this); }

DWORD T_button_owner_rozo::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }

void T_button_owner_rozo::Sous_classement() { installer_proc_color(hwindow); }

// With a single stop the design divides by zero; that stop goes to 0.
void T_button_owner_rozo::Degrader_couleur_regulier() {
  T_Col_point_couleur* liste = col_point_couleur_degrade.get();
  if (liste != nullptr) {
    const std::int32_t n = liste->Count();
    // Stops are spread by their place in the list, not by their old positions: five stops go to 0,
    // 250, 500, 750 and 1000. The last one gets exactly 1000, the value by which the editor
    // recognises the right end stop.
    for (std::int32_t i = 0; i < n; ++i)
      if (T_index_color* s = liste->stop(i)) s->pos = n == 1 ? 0 : rnd(static_cast<double>(i) / (n - 1) * 1000);
  }
  Invalidate();
}

// ---- 3. the stop editor ----------------------------------------------------------------------

T_define_gradian::T_define_gradian(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help)
    : T_button_owner_rozo(dialog, identifiant, son_help) {
  type_de_l_editeur_de_degrade = &typeid(T_define_gradian);
}

// This choice of list is all that tells the editors below apart; the painting and mouse handlers
// reach their stops through it. The pointer is borrowed from the shared list and may be null.
T_Col_point_couleur* T_define_gradian::Get_collection_de_point() { return col_point_couleur_degrade.get(); }
T_Col_point_couleur* T_define_gradian_plus::Get_collection_de_point() { return col_point_couleur_seconde.get(); }
T_Col_point_couleur* T_define_relief::Get_collection_de_point() { return col_point_couleur_relief.get(); }
T_Col_point_couleur* T_define_ombre::Get_collection_de_point() { return col_point_couleur_ombre.get(); }

// The parent's type is tested before the stored kind, so an editor placed in a TGradian_dialogue
// answers gradian_dialogue whatever `genre_proprietaire` holds. The answer decides which messages
// the parent gets and with what WPARAM.
Tgenre_proprietaire T_define_gradian::genre() {
  if (dynamic_cast<TGradian_dialogue*>(parent) != nullptr) return Tgenre_proprietaire::gradian_dialogue;
  return genre_proprietaire;
}

// Gives 0 when there is no window or it has no width, so code that divides by the result must test
// it first, as the mouse handlers do.
std::int32_t T_define_gradian::largeur() {
  RECT client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  return client.right;
}

void T_define_gradian::au_proprietaire(UINT message, WPARAM wparam, LPARAM lparam) {
  if (parent != nullptr) parent->Send_Message(message, wparam, lparam);
}

// Stops are remembered as bare pointers while the list owns them. This check tells whether a
// remembered stop is still in the current list before its fields are used.
bool T_define_gradian::dans_la_liste(T_index_color* stop) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  return stop != nullptr && liste != nullptr && liste->IndexOf(stop) >= 0;
}

// Returns the first stop, in list order, drawn within 4 pixels of x. In a control 400 pixels wide
// a stop at 250 is drawn at 100 and answers from 96 to 104. `lenient` widens the reach of the two
// end stops to 12 pixels from their edge, which makes them easier to hit since half of their mark
// lies outside the control.
T_index_color* T_define_gradian::find_un_plot_selon_une_position(std::int32_t x, bool lenient) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  if (liste == nullptr) return nullptr;
  const std::int32_t w = largeur();
  for (std::int32_t i = 0; i < liste->Count(); ++i) {
    T_index_color* s = liste->stop(i);
    if (s == nullptr) continue;
    // The product is taken in 64 bits so that it cannot overflow before the division.
    const std::int32_t sx = static_cast<std::int32_t>(static_cast<std::int64_t>(w) * s->pos / 1000);
    if (std::abs(x - sx) <= 4) return s;
    if (lenient && ((s->pos == 0 && x <= 12) || (s->pos == 1000 && x >= w - 12))) return s;
  }
  return nullptr;
}

void T_define_gradian::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  xy_rect = client;
  // In the gradient dialog a repaint outside a drag forgets the current stop, so the next hover
  // reports it again. `pour_mille` is kept, and WMSet_Painture_Control can still find the stop by
  // it.
  if (!captured && genre() == Tgenre_proprietaire::gradian_dialogue) aplot = nullptr;
  if (client.right > 0 && client.bottom > 0) {
    // Everything is drawn in memory and copied to the window in one go, so the white ground does
    // not flicker through during a drag.
    MemoryPicture m(dc, client.right, client.bottom);
    FillRect(m.dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN frame = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    HGDIOBJ op = SelectObject(m.dc, frame);
    // With the null brush Rectangle draws only the border and leaves the white ground as it is.
    HGDIOBJ ob = SelectObject(m.dc, GetStockObject(NULL_BRUSH));
    Rectangle(m.dc, 0, 0, client.right, client.bottom);
    SelectObject(m.dc, ob);
    SelectObject(m.dc, op);
    DeleteObject(frame);
    if (T_Col_point_couleur* liste = Get_collection_de_point()) liste->paint(m.dc, client);
    BitBlt(dc, 0, 0, client.right, client.bottom, m.dc, 0, 0, SRCCOPY);
  }
  EndPaint(hwindow, &ps);
}

void T_define_gradian::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam);
  xpos = x;
  aplot = find_un_plot_selon_une_position(x, false);
  // A press on an empty place does nothing yet; the new stop is made when the button is released.
  if (aplot == nullptr) return;
  // The drag refers to the stop by its index, which holds only while the list keeps its order.
  // That is why the list is sorted again at the release and not during the move.
  index_of_node = Get_collection_de_point()->IndexOf(aplot);
  // The end stops at 0 and 1000 cannot be dragged. Without a capture their release is treated as a
  // plain click, which opens the colour picker.
  if (aplot->pos != 0 && aplot->pos != 1000) {
    une_position_precedante_x = x;
    captured = true;
    bouger = false;
    SetCapture(hwindow);
  }
}

void T_define_gradian::WMMousemove(TMessage& msg) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  if (liste == nullptr) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const std::int32_t w = largeur();
  if (captured) {
    T_index_color* tire = liste->stop(index_of_node);
    if (tire == nullptr || w <= 0) return;
    aplot = tire;
    // Stops keep about 2% of the width (18.88 pixels) away from both ends.
    const double m = 18.88 / w * 1000;
    // In a control 472 pixels wide the margin is 40 thousandths, so a dragged stop stays between
    // 41 and 959. A pointer left of the control gives 41, one at 236 gives 500, and one past the
    // right edge is cut to 959 below.
    const std::int32_t cible = x < 0 ? rnd(m) + 1 : x * 1000 / w;
    // Once the pointer has gone more than 3 pixels from the press the drag is on for good: coming
    // back near the start still moves the stop.
    if (std::abs(x - une_position_precedante_x) > 3) bouger = true;
    if (bouger) {
      set_cursor(nullptr, IDC_SIZEWE);
      // Keeping clear of 0 and 1000 matters beyond the drawing, since a stop at either value
      // counts as an end stop and could no longer be dragged or removed.
      aplot->pos = std::min(999 - rnd(m), std::max(rnd(m) + 1, cible));
      Redraw(-1);
      const WPARAM w_param =
          genre() == Tgenre_proprietaire::gradian_dialogue ? 0 : static_cast<WPARAM>(identifiant);
      au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, w_param, aplot->pos);
    } else {
      set_cursor(nullptr, IDC_ARROW);
      // Until the drag starts no stop is current. If the button is released now, WMLBUTTONUP looks
      // the stop up again from the pointer.
      aplot = nullptr;
    }
    return;
  }
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) {
    set_cursor(nullptr, IDC_ARROW);
    return;
  }
  Invalidate();
  local_aplot_another = find_un_plot_selon_une_position(x, true);
  if (local_aplot_another == nullptr) {
    set_cursor(nullptr, IDC_ARROW);
    return;
  }
  set_cursor("CURSOR_MOVEFINE", IDC_ARROW);
  // Staying on the same stop sends nothing more to the parent or the status line.
  if (local_aplot_another == aplot) return;
  aplot = local_aplot_another;
  pour_mille = aplot->pos;
  if (genre() == Tgenre_proprietaire::dess_dialog)
    au_proprietaire(WMP_ACTUALISE_TRANSPARENCE, static_cast<WPARAM>(aplot->pos), 12345);
  // The percentage is the stop's value out of 255: 255 reads as 100 and 128 as about 50.2.
  std::string texte = "Index = #" + std::to_string(liste->IndexOf(aplot)) +
                      " Veuillez cliquer avec le bouton droit pour supprimer ce point, ";
  const std::string nom = Recherche_couleur_plus_proche(aplot->color);
  if (!nom.empty()) texte += " \"" + nom + "\"";
  char pourcent[128];
  // The channels are written red, green, blue, while a COLORREF holds red in its lowest byte;
  // printing the number directly would swap red and blue.
  texte += " #" + Hexbyte(GetRValue(aplot->color)) + Hexbyte(GetGValue(aplot->color)) +
           Hexbyte(GetBValue(aplot->color)) + " Transparent = " +
           Real_to_pchar_format(aplot->transparent / 255.0 * 100, pourcent, 0, 1) + " %";
  Unit_status::Show_a_message_cours_and_a_color(texte, aplot->color, 5000);
  // A WPARAM of -1 marks a hover. A drag sends 0 or the control's identifier with the same
  // message.
  if (genre() != Tgenre_proprietaire::autre)
    au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, static_cast<WPARAM>(-1), aplot->pos);
}

// Callers set `aplot` and `pour_mille` first, because WMSet_Painture_Control uses them to decide
// which stop takes the colour it receives.
void T_define_gradian::ouvrir_le_selecteur() {
  const bool etendu = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  // The picker is reached through a pointer that may be unset, in which case the click opens
  // nothing. Shift or Control held down asks for the extended form.
  if (creer_selecteur_couleur != nullptr) creer_selecteur_couleur(this, etendu, true);
}

void T_define_gradian::WMLBUTTONUP(TMessage& msg) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  const std::int32_t x = GET_X_LPARAM(msg.LParam);
  if (captured) {
    ReleaseCapture();
    // The dragged stop may have passed its neighbours, so the order is restored before any search.
    // `index_of_node` may name another stop from here on.
    if (liste != nullptr) liste->Resort();
    captured = false;
    if (bouger) {
      bouger = false;
      // The stop under the pointer need not be the dragged one. Released at 470 in a control 472
      // pixels wide, the dragged stop was held at 959, drawn at 452, and the search finds the end
      // stop at 1000 instead. When nothing is found the parent gets position 0 with the control's
      // identifier.
      T_index_color* sous = find_un_plot_selon_une_position(x, true);
      if (sous != nullptr)
        au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, 0, sous->pos);
      else
        au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, static_cast<WPARAM>(identifiant), 0);
      au_proprietaire(WMP_INVALIDE_PREVISUALISATION, 0, 0);
      return;
    }
    // A drag of 3 pixels or less is a click on the stop.
  }
  if (liste == nullptr) return;
  if (T_index_color* sur = find_un_plot_selon_une_position(x, true)) {
    aplot = sur;
    pour_mille = sur->pos;
    ouvrir_le_selecteur();
    return;
  }
  const std::int32_t w = largeur();
  if (w <= 0) return;
  // The fixed seed gives the same series of colours in each run. The generator is static, so
  // successive new stops continue one series.
  static std::mt19937 hasard(20260101u);
  std::uniform_int_distribution<int> canal(0, 254);
  // A click at 118 in a width of 472 gives position 250. The clamp covers a release outside the
  // control.
  xpos = rnd(static_cast<double>(x) / w * 1000);
  xpos = std::clamp(xpos, 0, 1000);
  auto* nouveau = new T_index_color(xpos, RGB(canal(hasard), canal(hasard), canal(hasard)), 255, true);
  // A gradient needs both ends. On an empty list this line and the next both act, because the
  // first addition brings the count to 1, and the list finishes with three stops. A list that held
  // one stop only gets the one at 1000.
  if (liste->Count() == 0) liste->Add(new T_index_color(0, RGB(0, 255, 255), 255, true));
  if (liste->Count() == 1) liste->Add(new T_index_color(1000, RGB(0, 255, 255), 255, true));
  liste->Add(nouveau);
  liste->Resort();
  // `bplot` is a second reference to the new stop. It lets a colour reach it even after a repaint
  // has cleared `aplot`.
  aplot = bplot = nouveau;
  pour_mille = xpos;
  Redraw(-1);
  Disque_window_Set_dirty();
  ouvrir_le_selecteur();
  au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, 0, xpos);
  au_proprietaire(WMP_INVALIDE_PREVISUALISATION, static_cast<WPARAM>(identifiant), xpos);
}

void T_define_gradian::WMRBUTTONUP(TMessage& msg) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  if (liste == nullptr) return;
  T_index_color* sur = find_un_plot_selon_une_position(GET_X_LPARAM(msg.LParam), false);
  // End stops cannot be removed, so the gradient keeps its limits. The search is the strict one,
  // so a right click must fall within 4 pixels of the stop.
  if (sur == nullptr || sur->pos == 0 || sur->pos == 1000) return;
  // The position is copied now because the stop no longer exists when the parent is told.
  const std::int32_t position = sur->pos;
  // Each remembered pointer to this stop is cleared before the removal, as it would otherwise
  // point at freed memory.
  if (aplot == sur) aplot = nullptr;
  if (bplot == sur) bplot = nullptr;
  if (local_aplot_another == sur) local_aplot_another = nullptr;
  liste->Remove(sur);  // the owning list frees it
  liste->Resort();
  Redraw(-1);
  au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, 0, position);
}

void T_define_gradian::WMSet_Painture_Control(TMessage& msg) {
  T_Col_point_couleur* liste = Get_collection_de_point();
  if (liste == nullptr) return;
  // The stop to colour is sought in three ways: the current stop if it is still in the list, then
  // the first stop at `pour_mille`, then the last one created. If none is left the colour is
  // dropped and nobody is notified.
  T_index_color* cible = dans_la_liste(aplot) ? aplot : nullptr;
  if (cible == nullptr)
    for (std::int32_t i = 0; i < liste->Count() && cible == nullptr; ++i)
      if (T_index_color* s = liste->stop(i); s != nullptr && s->pos == pour_mille) cible = s;
  if (cible == nullptr && dans_la_liste(bplot)) cible = bplot;
  if (cible == nullptr) return;
  // The mask keeps the three colour bytes only. The stop's transparency is a separate field and
  // does not change.
  cible->color = static_cast<std::uint32_t>(msg.LParam) & 0x00FFFFFFu;
  Redraw(-1);
  Disque_window_Set_dirty();
  au_proprietaire(WMP_SELECTION_CHANGER, 0, cible->pos);
  au_proprietaire(WMP_INVALIDE_PREVISUALISATION, 0, 0);
  au_proprietaire(WMP_TELL_PARENT_SLIDER_MOVE, static_cast<WPARAM>(identifiant), cible->pos);
}

// ---- 4. previews -------------------------------------------------------------------------------

void T_previsu_round_gradiant::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, h = client.bottom;
  if (w > 0 && h > 0) {
    MemoryPicture m(dc, w, h);
    // The centre and radius used for the checkerboard. Outside this circle the ground stays white,
    // and inside it grey squares of 9 pixels repeat every 16, so that transparent stops show.
    const std::int32_t cx = w / 2, cy = h / 2, rayon = std::min(w, h) / 2;
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        COLORREF c = RGB(255, 255, 255);
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
          c = RGB(0, 0, 0);
        else if (rnd(std::hypot(x - cx, y - cy)) <= rayon && x % 16 <= 8 && y % 16 <= 8)
          c = RGB(192, 192, 192);
        SetPixelV(m.dc, x, y, c);
      }
    if (col_point_couleur_degrade) {
      std::unique_ptr<T_Col_point_couleur> copie(col_point_couleur_degrade->clone());
      // The GDI+ object lives only in this block: it must be finished with the context before
      // plain GDI calls draw there again.
      Gdiplus::Graphics g(m.dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      // The rings follow the width alone: 200 pixels give radii from 99 down to 0, the outermost
      // at position 1000 and the centre at 0. The pen is 2 wide so that neighbouring rings overlap
      // and leave no gaps.
      const std::int32_t total = (w - 2) / 2;
      for (std::int32_t n = total; n >= 0; --n) {
        std::int32_t transparence = 255;
        const double position = total == 0 ? 0.0 : n * 1000.0 / total;
        const COLORREF c = copie->in_between_color(position, false, false, transparence);
        Gdiplus::Pen pen(Gdiplus::Color(static_cast<BYTE>(std::clamp(transparence, 0, 255)), GetRValue(c),
                                        GetGValue(c), GetBValue(c)),
                         2);
        g.DrawEllipse(&pen, static_cast<float>(cx - n), static_cast<float>(cy - n), static_cast<float>(2 * n),
                      static_cast<float>(2 * n));
      }
    }
    // The border is drawn a second time because the outer rings can cover the one made with the
    // checkerboard.
    HGDIOBJ ob = SelectObject(m.dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ op = SelectObject(m.dc, GetStockObject(BLACK_PEN));
    Rectangle(m.dc, 0, 0, w, h);
    SelectObject(m.dc, op);
    SelectObject(m.dc, ob);
    BitBlt(dc, 0, 0, w, h, m.dc, 0, 0, SRCCOPY);
  }
  EndPaint(hwindow, &ps);
}

T_previsu_linear_gradiant::T_previsu_linear_gradiant(TWinbase* dialog, std::int32_t identifiant,
                                                     std::int32_t son_help)
    : T_button_owner_rozo(dialog, identifiant, son_help) {}

T_Col_point_couleur* T_previsu_linear_gradiant::get_collection_des_couleurs() {
  return col_point_couleur_degrade.get();
}
T_Col_point_couleur* T_previsu_linear_gradiant_seconde::get_collection_des_couleurs() {
  return col_point_couleur_seconde.get();
}
T_Col_point_couleur* T_previsu_linear_relief::get_collection_des_couleurs() { return col_point_couleur_relief.get(); }
T_Col_point_couleur* T_previsu_linear_ombre::get_collection_des_couleurs() { return col_point_couleur_ombre.get(); }

void T_previsu_linear_gradiant_seconde::Degrader_couleur_regulier() {
  T_Col_point_couleur* liste = col_point_couleur_seconde.get();
  if (liste != nullptr) {
    const std::int32_t n = liste->Count();
    // Whole-number division drops the fraction, so four stops go to 0, 333, 666 and 1000. The
    // first and last are exact.
    for (std::int32_t i = 0; i < n; ++i)
      if (T_index_color* s = liste->stop(i)) s->pos = n == 1 ? 0 : i * 1000 / (n - 1);
  }
  Invalidate();
}

// Turns a column into a position in thousandths. Up to 1000 columns the step is the whole number
// 1000 / width: with 300 columns it is 3, and column 100 gives 300. Above that the division is
// real, so with 2000 columns column 100 gives 50.
double position_de_la_colonne(std::int32_t x, std::int32_t width) {
  if (width <= 0) return 0;
  if (width > 1000) return static_cast<double>(x) * 1000.0 / width;
  return static_cast<double>((1000 / width) * x);
}

void T_previsu_linear_gradiant::WMMousemove(TMessage& msg) {
  HDC dc = GetDC(hwindow);
  // The colour is read from the screen, so what is shown is the gradient already blended with the
  // checkerboard. GetPixel answers CLR_INVALID for a point it cannot read, and the status line is
  // then left alone.
  const COLORREF c = GetPixel(dc, GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam));
  ReleaseDC(hwindow, dc);
  if (c != CLR_INVALID) Unit_status::Show_this_color_instead(c);
}

// The checkerboard's other squares are white.
void T_previsu_linear_gradiant::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, h = client.bottom;
  if (w <= 0 || h <= 0) return;
  MemoryPicture m(dc, w, h);
  // The offsets only shift the pattern: columns 0 to 4 can be grey, 5 to 11 are white and grey may
  // start again at 12; rows 0 to 5 can be grey.
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      SetPixelV(m.dc, x, y, ((x + 4) % 16 < 9 && (y + 3) % 16 < 9) ? RGB(192, 192, 192) : RGB(255, 255, 255));
  if (T_Col_point_couleur* liste = get_collection_des_couleurs()) {
    Gdiplus::Graphics g(m.dc);
    for (std::int32_t x = 0; x < w; ++x) {
      std::int32_t transparence = 255;
      // `transparence` comes back through the reference and serves as the pen's alpha, 255 being
      // opaque. It is clamped before the cast to a byte, where 256 would wrap to 0 and make the
      // column vanish.
      const COLORREF c = liste->in_between_color(position_de_la_colonne(x, w), check_hls, Check_Exp, transparence);
      Gdiplus::Pen pen(Gdiplus::Color(static_cast<BYTE>(std::clamp(transparence, 0, 255)), GetRValue(c), GetGValue(c),
                                      GetBValue(c)),
                       1);
      g.DrawLine(&pen, x + 0.5f, 0.0f, x + 0.5f, static_cast<float>(h));
    }
  }
  BitBlt(dc, 0, 0, w, h, m.dc, 0, 0, SRCCOPY);
}
