// Command tiles: Tcommande and its relatives. A click ends as WM_COMMAND to
// the control centre, which runs the id or hands it to the drawing window.
#include "panels/centre_tuiles.h"

#include <algorithm>

#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/wutil_draw.h"     // put_and_rozo
#include "foundation/wutil_fonts.h"    // Get_Make_Arial_Black
#include "framework/color_chooser.h"   // creer_fenetre_surgisante_couleur
#include "framework/status_line.h"     // Unit_status::Show_string
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"    // LoadBitmapA
#include "platform/win/win.h"
#include "view/dialbeli.h"             // Cherche_strid

namespace {

// Paints command tiles and turns clicks on them into commands sent through WindowControle. The
// text tiles size their own rectangle while painting, and the later hit tests of situer and clic
// rely on that rectangle. The hover flag set by situer selects the colours of the next paint.
// Etendue measures with the same font height as paint but stores nothing, so the two must be
// changed together. Bitmap tiles instead take their size from the picture when they are made.
constexpr COLORREF kBleuClair = RGB(207, 230, 253);
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kRose = RGB(255, 160, 160);
constexpr COLORREF kBlanc = RGB(255, 255, 255);

// The high bit of GetKeyState means the key is down; the low bit is only the toggle state and is
// masked out.
bool touche_enfoncee(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// Measures the label in the font `police`, sizes the rectangle, draws the
// band from `a` to `b` (when `bande`) and returns the text width.
SIZE mesurer(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}

// Draws a horizontal gradient one column at a time, 2 pixels beyond the text on both sides. For a
// width of 40 it draws 45 columns, steps 0 to 44 out of 44. The added 4 also keeps the divisor
// above zero for an empty label.
void bande(HDC dc, const TRect& r, std::int32_t largeur, COLORREF a, COLORREF b) {
  for (std::int32_t x = r.left - 2; x <= r.left + largeur + 2; ++x) {
    HPEN p = CreatePen(PS_SOLID, 1, IN_Between_longint_RGB(a, b, x - r.left + 2, largeur + 4));
    HGDIOBJ avant = SelectObject(dc, p);
    MoveToEx(dc, x, r.top, nullptr);
    LineTo(dc, x, r.bottom);
    SelectObject(dc, avant);
    DeleteObject(p);
  }
}

// Chooses the tile font and tells the caller through `a_supprimer` whether to delete it. The font
// held by WindowControle is shared and must survive the paint; the other two are made for this
// call. The requested height counts only when both Zorid and Varlen are on.
HFONT police_de_tuile(std::int32_t hauteur_preferences, bool& a_supprimer) {
  a_supprimer = false;
  if (Options_Zorid() && Options_Varlen()) {
    a_supprimer = true;
    return Get_Make_Arial_Black(hauteur_preferences);
  }
  if (WindowControle != nullptr && WindowControle->afont_courante_selon_Zorid_ou_varlen != nullptr)
    return WindowControle->afont_courante_selon_Zorid_ou_varlen;
  a_supprimer = true;
  return Get_MakeDefaultFont(16);
}

// The label measured in the tile font of that preferred height.
SIZE mesurer_en_tuile(HDC dc, std::int32_t hauteur, const std::string& t) {
  bool supprimer = false;
  HFONT f = police_de_tuile(hauteur, supprimer);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesurer(dc, t);
  SelectObject(dc, ancienne);
  if (supprimer) DeleteObject(f);
  return s;
}

// The rectangle a tile's paint gives itself for a label of size `s`.
TRect rectangle_de_tuile(const TRect& r, SIZE s) { return TRect{r.left, r.top, r.left + s.cx + 2, r.top + s.cy + 1}; }

}  // namespace

// ---- Tcommande ----------------------------------------------------------------------

Tcommande::Tcommande(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                     const std::string& libelle, std::int32_t commande, std::int32_t commande_droite,
                     const std::string& aide)
    : TRectControle(gauche, haut, droite, bas, libelle, "", 0), une_commande(commande),
      une_right_cmd(commande_droite), un_commentaire(aide) {}

// Paints the tile and stores its fitted rectangle. A tile with command 0 is a plain label: it gets
// no gradient and turns grey under the pointer.
void Tcommande::paint(HDC dc, const TRect&) {
  bool supprimer = false;
  HFONT f = police_de_tuile(17 - reduction, supprimer);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesurer(dc, libeler);
  // The 80 is a position in the window, not a height. With a text 20 high, a top of 70 gives a
  // bottom of 80 instead of 91, while a top of 90 would give an inverted rectangle and is caught
  // by the next test, ending at 111.
  son_Rectangle.bottom = std::min<std::int32_t>(son_Rectangle.top + s.cy + 1, 80);
  // Below 80 the design's limit would leave nothing to hit: one text high.
  if (son_Rectangle.bottom <= son_Rectangle.top) son_Rectangle.bottom = son_Rectangle.top + s.cy + 1;
  if (une_commande != 0)
    bande(dc, son_Rectangle, s.cx, situer_sur ? kBleuClair : kRose, situer_sur ? kBleu : kBlanc);
  son_Rectangle.right = son_Rectangle.left + s.cx + 2;
  COLORREF c = kBleu;
  if (une_commande != 0 && situer_sur)
    c = Options_Zorid() && Options_Varlen() ? kBleu : kBlanc;
  else if (une_commande == 0 && situer_sur)
    c = RGB(128, 128, 128);
  const COLORREF avant = SetTextColor(dc, c);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, son_Rectangle.left, son_Rectangle.top, libeler.c_str(), int(libeler.size()));
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  if (supprimer) DeleteObject(f);
}

TRect Tcommande::Etendue(HDC dc, const TRect&) {
  // The height 17 - reduction has to match the one in paint, or the reported area no longer fits
  // the text. The limit at 80 is not applied here, so the extent can be taller than the stored
  // rectangle.
  return rectangle_de_tuile(son_Rectangle, mesurer_en_tuile(dc, 17 - reduction, libeler));
}

bool Tcommande::situer(TPoint p) {
  // Stored even on a miss, so that a tile the pointer has left loses its hover colours at the next
  // paint.
  situer_sur = dedans(p);
  if (situer_sur && !un_commentaire.empty())
    Unit_status::Show_string(un_commentaire);
  else
    TRectControle::situer(p);
  return situer_sur;
}

// Builds the help line from the label, with another wording when a right-click command exists,
// then adds the text found for the command id. An id of 0 from Cherche_strid adds nothing, and
// neither does an empty text or one starting with '#'. The added text is cut to 255 bytes.
std::string Tcommande::Texte_de_l_aide() {
  std::string t = une_right_cmd == 0 ? "Appeller la fonction " + libeler : libeler + " Clic droit possible";
  std::int32_t genre = 0;
  std::string etape;
  if (const std::int32_t id = Cherche_strid(une_commande, genre, etape); id != 0) {
    std::string aide = Texte_de_la_chaine(id);
    if (aide.size() > 255) aide.resize(255);
    if (!aide.empty() && aide[0] != '#') t += " " + aide;
  }
  return t;
}

void Tcommande::Show_string() { Unit_status::Show_string(Texte_de_l_aide()); }

bool Tcommande::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  // A right click without a command of its own falls back to the ordinary one: with une_commande
  // 100 and une_right_cmd 0, both buttons send 100.
  const std::int32_t id = droit && une_right_cmd != 0 ? une_right_cmd : une_commande;
  // A label sends nothing: it lets the click through to a tile its text
  // runs over (the dot screen's size line covers the left of "leopard").
  if (id == 0) return false;
  if (WindowControle != nullptr) WindowControle->Send_Commande(WPARAM(id), 0);
  return true;
}

// ---- TBitmap_button ------------------------------------------------------------------

TBitmap_button::TBitmap_button(std::int32_t x_, std::int32_t y_, std::int32_t image, std::int32_t commande)
    : Tcommande(x_, y_, x_, y_, "TBitmap_button", commande, 0, ""), x(x_), y(y_),
      bm(LoadBitmapA(nullptr, MAKEINTRESOURCEA(image))) {
  if (bm != nullptr) {
    BITMAP info{};
    GetObjectA(bm, sizeof info, &info);
    son_Rectangle.right = x + info.bmWidth;
    son_Rectangle.bottom = y + info.bmHeight;
  }
}

// The design keeps the picture for the program's life; here it goes with the tile.
TBitmap_button::~TBitmap_button() {
  if (bm != nullptr) DeleteObject(bm);
}

void TBitmap_button::paint(HDC dc, const TRect&) {
  if (bm == nullptr) return;
  // White pixels are passed as the transparent colour unless colours are forced. The picture is
  // placed by x and y, not by son_Rectangle, so moving the rectangle alone would not move it.
  put_and_rozo(dc, bm, x, y, false, Couleurs_forcees() ? kPasDeCouleurTransparente : kBlanc);
}

TRect TBitmap_button::Etendue(HDC, const TRect&) { return son_Rectangle; }

// Overrides the command click of the base class, so a press here sends nothing and can go on to
// another control.
bool TBitmap_button::clic(TPoint, bool) { return false; }

// ---- Tcommande_color ------------------------------------------------------------------

bool Tcommande_color::up(TPoint p) {
  if (!dedans(p)) return false;
  if (WindowControle == nullptr) return true;
  // Both flags are rewritten at each release, so a choice left by another tile cannot linger:
  // 10162 sets the first only, 10163 the second only, and other ids clear both. They are set
  // before the picker is created.
  WindowControle->couleur_contour = une_commande == 10162;
  WindowControle->couleur_cotation = une_commande == 10163;
  WindowControle->my_color_picker = creer_fenetre_surgisante_couleur(
      WindowControle, touche_enfoncee(VK_SHIFT) || touche_enfoncee(VK_CONTROL), false);
  return true;
}

// ---- TSend_parent ---------------------------------------------------------------------

TSend_parent::TSend_parent(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                           const std::string& libelle, std::int32_t commande, std::int32_t commande_droite,
                           const std::string& aide)
    : Tcommande(gauche, haut, droite, bas, libelle, commande, commande_droite, ""), un_commentaire(aide) {}

// Differs from the base paint in using height 18 - reduction, having no limit at 80 and drawing
// the gradient whatever the command. Under the pointer the gradient runs from dark to light, the
// opposite of Tcommande.
void TSend_parent::paint(HDC dc, const TRect&) {
  bool supprimer = false;
  HFONT f = police_de_tuile(18 - reduction, supprimer);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const SIZE s = mesurer(dc, libeler);
  son_Rectangle.bottom = son_Rectangle.top + s.cy + 1;
  bande(dc, son_Rectangle, s.cx, situer_sur ? kBleu : kRose, situer_sur ? kBleuClair : kBlanc);
  son_Rectangle.right = son_Rectangle.left + s.cx + 2;
  SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, situer_sur ? kBlanc : kBleu);
  if (Options_Zorid() && Options_Varlen())
    TextOutA(dc, son_Rectangle.left, son_Rectangle.top, libeler.c_str(), int(libeler.size()));
  else
    text(dc);
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  if (supprimer) DeleteObject(f);
}

TRect TSend_parent::Etendue(HDC dc, const TRect&) {
  // Uses the 18 - reduction of this class's paint, not the 17 of the base.
  return rectangle_de_tuile(son_Rectangle, mesurer_en_tuile(dc, 18 - reduction, libeler));
}

// Reads this class's own help text, which the inherited version would not find. Without a text it
// leaves the status line alone instead of calling the base.
bool TSend_parent::situer(TPoint p) {
  situer_sur = dedans(p);
  if (situer_sur && !un_commentaire.empty()) Unit_status::Show_string(un_commentaire);
  return situer_sur;
}

// Both mouse buttons send the same command. Unlike the base there is no test for id 0, so a hit is
// always consumed.
bool TSend_parent::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  if (WindowControle != nullptr) WindowControle->Send_Commande(WPARAM(une_commande), 0);
  return true;
}

