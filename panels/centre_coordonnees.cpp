// The typed-coordinate screen's widgets: the X and Y edits (the edit also
// serves the save screen's name), the operation, unit and absolute/relative
// choosers, and the apply button "Go", which draws into the active layer.
#include <cmath>
#include <cstdlib>  // strtod
#include <typeinfo>

#include "foundation/kv_ini.h"         // Global_ini_Write_boolean_preference
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"
#include "foundation/wutil.h"          // sDecimal
#include "foundation/wutil_fonts.h"
#include "framework/message_box.h"     // the program's message box
#include "framework/status_line.h"
#include "framework/wmain_services.h"  // MainWindow_selection_changer, Invalidate_les_panneaux
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"            // elementlist, ligneNode
#include "model/guides.h"              // Tcollec_guide
#include "model/noeuds_chemin.h"       // the node kinds
#include "model/tforme_dessin.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/accroche_guides.h"      // dialogue_liste_des_guides
#include "view/coins_arrondis.h"       // denominateur_des_coins_arrondis
#include "view/dial_liste_guide_fwd.h" // TDial_liste_guide
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kBleu = RGB(0, 0, 255);

void court(const std::string& t) { Unit_status::Show_a_message_court(t, kStatusBleu, 0); }
// FALSE keeps the old background until the repaint, which avoids a flash. Before the window has a
// handle the call does nothing.
void invalider_le_centre() {
  if (WindowControle != nullptr && WindowControle->hwindow != nullptr) InvalidateRect(WindowControle->hwindow, nullptr, FALSE);
}

// A null `fond` gives a hollow frame. The brush stays the caller's to delete and is out of the DC
// again on return; only the pen made here is deleted here.
void cadre_blanc(HDC dc, const TRect& r, std::int32_t epaisseur, HBRUSH fond) {
  HPEN p = CreatePen(PS_SOLID, epaisseur, kBlanc);
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, fond != nullptr ? static_cast<HGDIOBJ>(fond) : GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(p);
}

// The font stays the caller's and can be deleted as soon as this returns. The text colour and the
// font are put back, but the DC stays in transparent background mode.
void ecrire(HDC dc, HFONT f, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, c);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
}

// The edit's text in black at (left + 4, top + 4), 24-pixel default font.
void texte_de_l_edit(HDC dc, const TRect& r, const std::string& t) {
  HFONT f = Get_MakeDefaultFont(24);
  ecrire(dc, f, r.left + 4, r.top + 4, t, RGB(0, 0, 0));
  DeleteObject(f);
}

// The grey hint sits 3 pixels lower than typed text would (7 against 4).
void placeholder(HDC dc, const TRect& r, const char* t) {
  HFONT f = Get_MakeDefaultFont(24);
  ecrire(dc, f, r.left + 4, r.top + 7, t, RGB(192, 192, 192));
  DeleteObject(f);
}

// Marks edit `choisi` (0 X, 1 Y) of the coordinate screen as the selected one.
void selectionner(std::int32_t choisi) {
  if (WindowControle == nullptr) return;
  // The X and Y edits must be the first two widgets of the list. The cast skips whatever else
  // stands there when another screen is shown.
  for (std::int32_t i = 0; i < 2; ++i)
    if (auto* e = dynamic_cast<Tedit_coordonner*>(WindowControle->widget(i))) e->selected = i == choisi;
  // Tedit_filename::timer dims a coordinate edit whose window lacks the focus, so the focus is
  // needed for its cursor to blink.
  SetFocus(WindowControle->hwindow);
  invalider_le_centre();
}

// `nom` is shown in the chooser's box, `texte` in its menu, and `menu` is the command number of
// the menu item.
struct Operation {
  const char* nom;
  UINT menu;
  const char* texte;
};
// The order matters: operation n is row n - 1, its menu number is 1499 + n, and effectuer and
// kLibelles use the same numbering. LineTo is operation 2, row 1, menu 1501. Moving a row would
// change what "Go" draws.
constexpr Operation kOperations[14] = {
    {"MoveTo", 1500, "Dessiner un point"},
    {"LineTo", 1501, "Dessiner une ligne"},
    {"ArcTo", 1502, "Dessiner un arc de cercle"},
    {"ArciTo", 1503, "Dessiner un arc de cercle dans le sens inverse"},
    {"SplineTo", 1504, "Dessiner une spline"},
    {"CurveTo", 1505, "Dessiner une courbe de Bézier"},
    {"QuadraTo", 1506, "Dessiner une courbe quadratique"},
    {"Cercle", 1507, "Dessiner un cercle"},
    {"Ellipse", 1508, "Dessiner une ellipse"},
    {"Rectangle", 1509, "Dessiner un rectangle"},
    {"Roundrect", 1510, "Dessiner un rectangle à coins arrondi"},
    {"Origine", 1511, "Positionner l'oriqine"},
    {"Guide X", 1512, "Positionner un guide vertical"},
    {"Guide Y", 1513, "Positionner un guide horizontal"},
};

}  // namespace

// Operations count from 1. A number outside 1 to 14 gives an empty name, and the chooser then
// paints only its box.
std::string Nom_de_l_operation(std::int32_t operation) {
  return operation >= 1 && operation <= 14 ? kOperations[operation - 1].nom : "";
}

namespace {
// The text with "," or "." as the decimal mark, read whole as a number.
bool lire_le_nombre(const std::string& texte, double& v) {
  // Works on a copy, so the edit keeps what was typed. "12,5" becomes "12.5"; "1,234.5" becomes
  // "1.234.5", which strtod reads only up to the second point, so it is refused.
  std::string t = texte;
  for (char& c : t)
    if (c == ',' || c == sDecimal[0]) c = '.';
  if (t.empty()) return false;
  char* fin = nullptr;
  // `fin` ends on the first character not read. "12abc" stops at the "a" and is refused, and
  // isfinite turns down "inf" and "nan". `v` may have been written even when the result is false,
  // so callers must look at the result first.
  v = std::strtod(t.c_str(), &fin);
  // The whole text must be the number (the design's StrToFloat).
  return fin != t.c_str() && *fin == '\0' && std::isfinite(v);
}
}  // namespace

// Empty or unreadable text counts as 0, so a caller cannot tell it from a typed "0".
double Valeur_saisie(const std::string& texte) {
  double v = 0;
  return lire_le_nombre(texte, v) ? v : 0;
}

// ---- the edits ----------------------------------------------------------------------------

Tedit_filename::Tedit_filename(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

void Tedit_filename::paint(HDC dc, const TRect&) {
  cadre_blanc(dc, son_Rectangle, 2, nullptr);
  texte_de_l_edit(dc, son_Rectangle, filename);
}

// Draws straight onto the window between two paints. Each call turns the cursor over, so the rate
// of the calls is the rate of blinking. The DC has to be released on both ways out.
void Tedit_filename::timer() {
  if (WindowControle == nullptr || WindowControle->hwindow == nullptr) return;
  HDC dc = GetDC(WindowControle->hwindow);
  // Only a Tedit_coordonner is dimmed; another kind of Tedit_filename goes on blinking whichever
  // window has the keyboard.
  if (dynamic_cast<Tedit_coordonner*>(this) != nullptr && GetFocus() != WindowControle->hwindow) {
    // Another window has the keyboard: the edit looks dimmed.
    for (std::int32_t y = son_Rectangle.top; y < son_Rectangle.bottom; ++y)
      for (std::int32_t x = son_Rectangle.left; x < son_Rectangle.right; ++x)
        if (x % 2 == 0 && y % 2 == 0) SetPixelV(dc, x, y, RGB(192, 192, 192));
    ReleaseDC(WindowControle->hwindow, dc);
    return;
  }
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SIZE s{0, 0};
  if (filename.empty()) {
    // The "A" supplies the line height that an empty text cannot give. Its width is then dropped,
    // so the cursor stands at the start of the edit.
    GetTextExtentPoint32A(dc, "A", 1, &s);
    s.cx = 0;
  } else {
    GetTextExtentPoint32A(dc, filename.c_str(), int(filename.size()), &s);
  }
  SelectObject(dc, ancienne);
  DeleteObject(f);
  // White wipes the blue cursor drawn by the call before.
  HBRUSH b = CreateSolidBrush(bool_cursor ? kBlanc : kBleu);
  HGDIOBJ ab = SelectObject(dc, b);
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  // The cursor is a bar 12 by 4 just after the text and below it. With the edit at (100, 50) and a
  // text of 30 by 24, it starts at (134, 74). The 4 is the margin used by texte_de_l_edit and must
  // stay equal to it.
  const std::int32_t x = son_Rectangle.left + 4 + s.cx, y = son_Rectangle.top + s.cy;
  Rectangle(dc, x, y, x + 12, y + 4);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(b);
  bool_cursor = !bool_cursor;
  ReleaseDC(WindowControle->hwindow, dc);
}

void Tedit_coordonner::Ecrit(char c) { filename += c; }

// The text is taken as UTF-8, where the following bytes of a character have the form 10xxxxxx. For
// "é" (C3 A9) the loop steps back from A9 to C3 and both bytes go, so no half character is left.
// An empty text is left alone.
void Tedit_coordonner::backspace() {
  if (filename.empty()) return;
  // A character of several bytes goes whole.
  std::size_t n = filename.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(filename[n]) & 0xC0) == 0x80) --n;
  filename.erase(n);
}

// Clears the whole text, not one character; the X and Y edits then show their hint again.
void Tedit_coordonner::delete_() { filename.clear(); }

bool Tedit_coordonner::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Les coordonnées");
  return d;
}

// The hint shows only while nothing is typed; otherwise the base class paints the frame and the
// text.
void Tedit_coordonner_x::paint(HDC dc, const TRect& client) {
  if (!filename.empty()) return Tedit_filename::paint(dc, client);
  cadre_blanc(dc, son_Rectangle, 2, nullptr);
  placeholder(dc, son_Rectangle, "X=");
}

void Tedit_coordonner_y::paint(HDC dc, const TRect& client) {
  if (!filename.empty()) return Tedit_filename::paint(dc, client);
  cadre_blanc(dc, son_Rectangle, 2, nullptr);
  placeholder(dc, son_Rectangle, "Y=");
}

// The 0 is this edit's place in the widget list, and the Y edit passes 1.
bool Tedit_coordonner_x::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  selectionner(0);
  return true;
}

bool Tedit_coordonner_y::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  selectionner(1);
  return true;
}

// ---- the choosers ---------------------------------------------------------------------------

Tchoose_operation::Tchoose_operation(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

void Tchoose_operation::paint(HDC dc, const TRect&) {
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, son_Rectangle.left, son_Rectangle.top, son_Rectangle.right, son_Rectangle.bottom);
  SelectObject(dc, ab);
  const std::string nom = Nom_de_l_operation(operation);
  if (nom.empty()) return;
  HFONT f = Get_MakeDefaultCalibri(24, false);
  ecrire(dc, f, son_Rectangle.left + 4, son_Rectangle.top + 6, nom, RGB(0, 0, 0));
  DeleteObject(f);
}

// A plain left click moves on to the next operation and from 14 back to 1. A right click opens the
// menu instead and changes nothing itself.
bool Tchoose_operation::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (touche(VK_SHIFT) || touche(VK_CONTROL)) {
    operation = operation <= 1 ? 12 : std::uint8_t(operation - 1);
    return true;
  }
  if (droit) {
    HMENU m = CreatePopupMenu();
    for (std::int32_t i = 0; i < 14; ++i) {
      // `operation` counts from 1 and `i` from 0, hence the + 1 when looking for the item to tick.
      wutil::Appendmenu(m, MF_STRING | (operation == i + 1 ? MF_CHECKED : 0), kOperations[i].menu, kOperations[i].texte);
      // The line after 1510 sets the drawing operations apart from the origin and the guides.
      if (kOperations[i].menu == 1510) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    }
    const bool attirance = Disque_window_services() != nullptr && Disque_window_services()->wmsg.Guide_actif;
    wutil::Appendmenu(m, MF_STRING | (attirance ? MF_CHECKED : 0), 1514, "Attirance des guides");
    POINT c{0, 0};
    GetCursorPos(&c);
    // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND at the control centre's window,
    // which therefore has to handle 1500 to 1514. With no control centre the menu is built but not
    // shown.
    if (WindowControle != nullptr) TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, WindowControle->hwindow, nullptr);
    DestroyMenu(m);
  } else {
    operation = operation >= 14 ? 1 : std::uint8_t(operation + 1);
  }
  invalider_le_centre();
  return true;
}

bool Tchoose_operation::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Cliquez avec le bouton droit pour obtenir d'autre éléments");
  return d;
}

Tchoose_unit::Tchoose_unit(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

namespace {
// Shared by the unit and the absolute/relative choosers. cadre_blanc has taken the brush out of
// the DC by the time it is deleted.
void chooser(HDC dc, const TRect& r, const std::string& t, bool survole) {
  HBRUSH b = CreateSolidBrush(kBleu);
  cadre_blanc(dc, r, 1, b);
  DeleteObject(b);
  HFONT f = Get_MakeDefaultCalibri(16, false);
  ecrire(dc, f, r.left + 8, r.top + 3, t, survole ? RGB(0, 255, 255) : kBlanc);
  DeleteObject(f);
}
}  // namespace

void Tchoose_unit::paint(HDC dc, const TRect&) {
  static const char* const kNoms[3] = {"Millimètres", "Centimètres", "Pouce"};
  // The names are indexed by the unit's value, so their order must follow the TCU_ constants. A
  // value beyond TCU_Pouce is shown as centimetres.
  chooser(dc, son_Rectangle, kNoms[uniter <= TCU_Pouce ? uniter : TCU_centimetre], survole);
}

bool Tchoose_unit::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  // The cycle is centimetres, millimetres, inches and back to centimetres; an unknown value also
  // leads to centimetres.
  uniter = uniter == TCU_centimetre ? TCU_millimetre : uniter == TCU_millimetre ? TCU_Pouce : TCU_centimetre;
  invalider_le_centre();
  return true;
}

bool Tchoose_unit::situer(TPoint p) {
  TRectControle::situer(p);
  // InvalidateRect only marks the window for a later paint, so that paint already sees the
  // `survole` set on the next line.
  invalider_le_centre();
  survole = dedans(p);
  if (survole) court("Déterminer les unités employées");
  return survole;
}

Tchoose_absolute_or_relative::Tchoose_absolute_or_relative(std::int32_t gauche, std::int32_t haut,
                                                           std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

void Tchoose_absolute_or_relative::paint(HDC dc, const TRect&) {
  chooser(dc, son_Rectangle, coordonner_absolute ? "Absolu" : "Relatif", survole);
}

bool Tchoose_absolute_or_relative::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  coordonner_absolute = !coordonner_absolute;
  invalider_le_centre();
  return true;
}

bool Tchoose_absolute_or_relative::situer(TPoint p) {
  invalider_le_centre();
  survole = dedans(p);
  if (survole) court("Relatif au premier point ou absolument par rapport à l'origine");
  return survole;
}

// ---- TEffectuer -------------------------------------------------------------------------------

TEffectuer::TEffectuer(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "Go", "", 0) {}

void TEffectuer::paint(HDC dc, const TRect&) {
  HBRUSH b = CreateSolidBrush(survole ? RGB(187, 187, 255) : kBleu);
  cadre_blanc(dc, son_Rectangle, 1, b);
  DeleteObject(b);
  cadre_blanc(dc, son_Rectangle, 1, nullptr);
  HFONT f = Get_MakeDefaultCalibri(24, false);
  ecrire(dc, f, son_Rectangle.left + 4, son_Rectangle.top + 6, "Go", survole ? RGB(0, 0, 0) : kBlanc);
  DeleteObject(f);
}

bool TEffectuer::situer(TPoint p) {
  survole = dedans(p);
  if (survole) court("Effectuer cette opération");
  invalider_le_centre();
  return survole;
}

namespace {

// Appends the node of an operation (2..9) at (x, y), relative to the origin.
void ajouter_le_noeud(elementlist* chemin, std::int32_t operation, std::int32_t x, std::int32_t y) {
  // The numbers are those of kOperations: 5 is SplineTo, 9 Ellipse. Operation 1 and those from 10
  // on are handled in effectuer itself.
  switch (operation) {
    case 2: chemin->add_ligne(x, y); break;
    case 3: chemin->insert(new QuarteNode(x, y)); break;
    case 4: chemin->insert(new QuartiNode(x, y)); break;
    case 5: chemin->insert(new splineNode(x, y)); break;
    case 6: chemin->insert(new BezierNode(x, y)); break;
    case 7: chemin->insert(new QuadrasplineNode(x, y)); break;
    case 8: chemin->insert(new cercleNode(x, y)); break;
    case 9: chemin->insert(new ovalenode(x, y)); break;
    default: break;
  }
}

// Indexed by operation, 1 to 11. Slot 0 is a filler, because operations count from 1.
constexpr std::int32_t kLibelles[12] = {0, 1955, 1281, 1283, 1283, 1282, 1348, 1347, 1565, 1285, 1284, 1286};

// Reads the widgets, turns the two texts into drawing units, then acts on the operation: 1 starts
// a new shape, 2 to 11 extend the selected one, 12 moves the origin, 13 and 14 add a guide.
// Without an active layer nothing happens, not even for a guide.
void effectuer(TWindowControle& w) {
  TServices_de_la_fenetre* d = Disque_window_services();
  tcol_plan* dessin = d != nullptr ? d->wmsg.col_dessin : nullptr;
  TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
  if (calque == nullptr) return;
  TForme* S = calque->last_selection();
  // The widgets are found by their place in the list: 0 X, 1 Y, 2 operation, 4 unit, 5 absolute or
  // relative. The first three are required; a missing unit means centimetres and a missing last
  // chooser means absolute. Reordering the screen means changing these numbers.
  auto* ex = dynamic_cast<Tedit_coordonner*>(w.widget(0));
  auto* ey = dynamic_cast<Tedit_coordonner*>(w.widget(1));
  auto* op = dynamic_cast<Tchoose_operation*>(w.widget(2));
  auto* un = dynamic_cast<Tchoose_unit*>(w.widget(4));
  auto* ab = dynamic_cast<Tchoose_absolute_or_relative*>(w.widget(5));
  if (ex == nullptr || ey == nullptr || op == nullptr) return;
  // An empty edit shows the 0 it counts as; a text that is no number also
  // counts as 0 but stays as typed, for the user to correct.
  for (Tedit_coordonner* e : {ex, ey})
    if (e->filename.empty()) {
      e->filename = "0";
      invalider_le_centre();
    }
  // The factor turns the typed value into tenths of a millimetre: 2.5 centimetres and 25
  // millimetres both give 250, 1 inch gives 254.
  const double facteur = un == nullptr || un->uniter == TCU_centimetre ? 100 : un->uniter == TCU_millimetre ? 10 : 254;
  const std::int32_t x = _10mm_to_log_pouce(Valeur_saisie(ex->filename) * facteur);
  const std::int32_t y = _10mm_to_log_pouce(Valeur_saisie(ey->filename) * facteur);
  const std::int32_t operation = op->operation;
  const bool absolu = ab == nullptr || ab->coordonner_absolute;
  if (operation == 1) {
    auto* f = new Tforme_dessin(x, y);
    // A path needs its starting point at zero, which is added only when the new shape has no
    // element yet.
    if (f->Get_elements()->count() == 0) f->Get_elements()->add_point_zero();
    f->calcul();
    // The shape must be in the layer before IndexOf can find it. Clearing the selection first
    // leaves the new shape as the only one selected, so the next LineTo finds it through
    // last_selection().
    calque->insert(f);
    calque->vide_selection();
    calque->addindex(calque->IndexOf(f));
    d->Redraw(kLibelles[1]);
  } else if (operation >= 2 && operation <= 11) {
    auto* p = dynamic_cast<Tforme_dessin*>(S);
    // The exact type is required: a class derived from Tforme_dessin would pass the cast but is
    // refused here. The null test comes first because typeid on a null pointer's target throws.
    if (S == nullptr || typeid(*S) != typeid(Tforme_dessin) || p->Get_elements() == nullptr) {
      MessageBox(w.hwindow, 8932, MB_ICONERROR);
      return;
    }
    elementlist* chemin = p->Get_elements();
    std::int32_t rx = x, ry = y;
    // Path points are stored relative to the shape's origin, so an absolute position has that
    // origin taken off: 500 with the shape at 200 gives 300. Relative values are used as typed.
    if (absolu && operation <= 10) {
      rx = x - p->x;
      ry = y - p->y;
    }
    if (operation <= 9) {
      ajouter_le_noeud(chemin, operation, rx, ry);
    } else if (operation == 10) {
      // Three corners and the return to (0, 0): for 100 by 60 the points are (100, 0), (100, 60),
      // (0, 60) and (0, 0).
      chemin->add_ligne(rx, 0);
      chemin->add_ligne(rx, ry);
      chemin->add_ligne(0, ry);
      chemin->add_ligne(0, 0);
    } else {
      const std::int32_t r = std::int32_t(pas_round(std::min(x, y) / denominateur_des_coins_arrondis));
      // Here x and y are the size. The path starts where the top edge does, after the left corner,
      // so the left side lies at -r. With x 100, y 60 and r 10 the points are (80, 0), (90, 10),
      // (90, 50), (80, 60), (0, 60), (-10, 50), (-10, 10) and (0, 0): 100 wide from -10 to 90, and
      // closed.
      chemin->add_ligne(x - 2 * r, 0);
      chemin->insert(new QuarteNode(x - r, r));
      chemin->add_ligne(x - r, y - r);
      chemin->insert(new QuarteNode(x - 2 * r, y));
      chemin->add_ligne(0, y);
      chemin->insert(new QuarteNode(-r, y - r));
      chemin->add_ligne(-r, r);
      chemin->insert(new QuarteNode(0, 0));
    }
    // The shape is recalculated once all its nodes are in, and before the redraw that shows it.
    p->calcul();
    d->Redraw(kLibelles[operation]);
  } else if (operation == 12) {
    d->wmsg.dec_origine = TPoint{x, y};
    trec_pref.bool_check_Afficher_le_symbole_origine = -1;
    Global_ini_Write_boolean_preference(2246, true);
  } else if (operation == 13 || operation == 14) {
    // Command 240 is posted only while the guides are hidden, and is handled after this function
    // has added the guide.
    if (!d->wmsg.Guide_visible) PostMessageA(d->Poignee(), WM_COMMAND, 240, 0);
    // A vertical guide uses only the X value and a horizontal one only the Y value; the other edit
    // has no effect.
    Tcollec_guide* guides = operation == 13 ? d->wmsg.colec_guide_verticale : d->wmsg.colec_guide_horizontale;
    if (guides != nullptr) guides->insert(new tindex(operation == 13 ? x : y));
  }
  // The drawing operations have already asked for their own redraw. The origin and the guides
  // refresh the panels instead, and the list of guides if its dialog is open.
  if (operation >= 12) {
    Invalidate_les_panneaux();
    if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  }
  MainWindow_selection_changer();
}

}  // namespace

// A standard exception from the drawing work is logged and goes no further than the click, which
// still counts as handled.
bool TEffectuer::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  if (WindowControle == nullptr) return true;
  try {
    effectuer(*WindowControle);
  } catch (const std::exception&) {
    Journaliser_l_erreur_du_widget("TEffectuer.clic");
  }
  return true;
}
