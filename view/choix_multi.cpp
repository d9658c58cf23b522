// The multi-shape chooser "Multi" and its picture area.
//
// Sections: shared state; the pictogram sheet; the chooser (creation, the
// collection file, painting, clicks, commands, scrolling); the picture
// area.

#include "view/choix_multi.h"

#include <algorithm>  // clamp, max, min
#include <cmath>
#include <cstring>    // strlen

#include "foundation/echec_signale.h"  // Afficher_un_echec, Message_d_ecriture_echouee
#include "foundation/wutil_files.h"   // get_exe_path, file_existe
#include "framework/messages_prives.h"
#include "platform/system/paths.h"    // to_linux_path
#include "foundation/wutil_system.h"  // bip
#include "framework/help_pages.h"     // Aide_context
#include "framework/message_box.h"    // MessageBox
#include "framework/wcontrol.h"       // Tbutton
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"             // Tcollec_guide
#include "model/wformes.h"
#include "pictures/drawsym.h"         // Rozo_bouton_self, rozo_indiv_picto
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"    // scroll bars
#include "platform/win/dialogs.h"     // MB_YESNO, IDYES
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/wmain_services.h"          // MainWindow_calque_actif
#include "view/disque_window_fwd.h"   // Disque_window_handle
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// ---- shared state -------------------------------------------------------------------------

bool multi_mode_pictogramme = true;
// Counts in the stored-shape mode: true shows rows of five small shapes, false one shape at a
// time. It also changes what the scroll position means, see Index_de_la_forme_choisie.
bool multi_vue_en_grille = true;
// Both indices are column + 5 * row, with -1 for no cell. The column and row variables below
// repeat them for painting and mean nothing while the index is -1.
std::int32_t multi_index_survole = -1;
std::int32_t multi_index_choisi = -1;
std::int32_t multi_colonne_choisie = 0, multi_rangee_choisie = 0;
std::int32_t multi_colonne_survolee = 0, multi_rangee_survolee = 0;
// In radians; the start value is the 45 degree entry of the right-click menu.
double multi_demi_angle = M_PI / 4;
bool multi_collection_lue = false;
// Set as soon as Loadfile starts, so Initialiser does not read the file again even after a
// failure; multi_collection_lue alone says whether there is a collection to use.
bool multi_lecture_tentee = false;

namespace {
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";
constexpr std::int32_t kAucunObjet = 8228;         // "Aucun objet sélectionné."
constexpr std::int32_t kSupprimerLaSelection = 8255;  // "Supprimer la sélection"
// COLORREF is 0x00BBGGRR: this is red FC, green CF, blue C6, a pale pink, not a pale blue.
constexpr COLORREF kCaseChoisie = 0xC6CFFC;
constexpr COLORREF kOrange = 0x099CFB;
// Five columns and five rows make the sheet 100 by 90 pixels; the picture area's mouse methods
// refuse y from 90 on for that reason.
constexpr std::int32_t kCaseL = 20, kCaseH = 18;  // a cell of the sheet

// True for columns 0 and 1 of rows 0 to 3, the cells drawn as a straight line: 11 is row 2, column
// 1. These offer the corner and right-angle buttons, where the elbow cells offer Horizontal and
// Vertical. Keep it in step with the `c < 2` tests of the sheet.
bool droit(std::int32_t k) {
  return k == 0 || k == 1 || k == 5 || k == 6 || k == 10 || k == 11 || k == 15 || k == 16;
}
// Right and bottom are excluded, so an empty rectangle contains no point and a button not painted
// yet cannot be hit.
bool dans(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
POINT point_client(const TMessage& msg) {
  // The halves are read as signed: while the mouse is captured, a point left of or above the
  // window comes with negative coordinates.
  return POINT{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
}
}  // namespace

std::int32_t Index_de_la_forme_choisie(std::int32_t position) {
  // In the grid the scroll position counts rows of five: position 3 with cell 7 chosen gives shape
  // 22. Outside it, the position is the shape's index itself. The result is not checked against
  // the count, which is left to the caller.
  return multi_vue_en_grille ? position * 5 + multi_index_choisi : position;
}

// ---- the pictogram sheet ------------------------------------------------------------------

namespace {
void segment(HDC dc, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  MoveToEx(dc, a, b, nullptr);
  LineTo(dc, c, d);
}

// An end mark of kind `genre` at p, the line arriving from direction (ux, uy).
void marque(HDC dc, std::int32_t genre, POINT p, std::int32_t ux, std::int32_t uy) {
  // The direction turned by a quarter: (1, 0) gives (0, 1). The marks are built from these two
  // unit vectors, so one formula serves both ends of a line.
  const std::int32_t vx = -uy, vy = ux;  // across the line
  if (genre == 1) {  // arrow
    // A tip at (16, 9) with direction (1, 0) gives the base corners (12, 11) and (12, 7): four
    // pixels long, two to each side. The tip is repeated to close the outline.
    const POINT t[4] = {p, {p.x - 4 * ux + 2 * vx, p.y - 4 * uy + 2 * vy}, {p.x - 4 * ux - 2 * vx, p.y - 4 * uy - 2 * vy}, p};
    Polygon(dc, t, 4);
  } else if (genre == 2) {  // dot
    // Ellipse leaves out its right and bottom edges, so -2 and +3 give a dot five pixels wide
    // centred on p.
    Ellipse(dc, p.x - 2, p.y - 2, p.x + 3, p.y + 3);
  } else if (genre == 5) {  // bar across
    segment(dc, p.x - 3 * vx, p.y - 3 * vy, p.x + 3 * vx + (vx != 0), p.y + 3 * vy + (vy != 0));
  }
}
}  // namespace

// Draws relative to (x0, y0) and puts back the pen and brush it found, so it serves both the
// window and the memory bitmap from which Paint takes a single pictogram.
void Dessiner_la_planche_des_pictogrammes(HDC dc, std::int32_t x0, std::int32_t y0) {
  RECT fond{x0, y0, x0 + 5 * kCaseL, y0 + 5 * kCaseH};
  FillRect(dc, &fond, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN noir = CreatePen(PS_SOLID, 1, 0);
  HBRUSH plein = CreateSolidBrush(0);
  HGDIOBJ ancien_stylo = SelectObject(dc, noir);
  HGDIOBJ ancienne_brosse = SelectObject(dc, plein);
  // Kinds of end mark by row and column, as marque reads them: 0 none, 1 arrow, 2 dot, 5 bar. Cell
  // (1, 2) has 2 here and 0 in kFin, so its dot is at the start alone.
  static constexpr std::int32_t kDebut[4][5] = {{0, 1, 0, 0, 1}, {0, 2, 2, 0, 2}, {0, 1, 1, 0, 1}, {0, 5, 5, 0, 5}};
  static constexpr std::int32_t kFin[4][5] = {{1, 1, 0, 1, 1}, {2, 2, 0, 2, 2}, {1, 1, 1, 1, 1}, {5, 5, 0, 5, 5}};
  for (std::int32_t r = 0; r < 4; ++r) {
    for (std::int32_t c = 0; c < 5; ++c) {
      const std::int32_t x = x0 + c * kCaseL, y = y0 + r * kCaseH;
      // Straight cells run level at mid-height, y + 9; elbow cells go from y + 4 down to y + 14.
      const POINT a{x + 3, y + (c < 2 ? 9 : 4)}, b{x + 16, y + (c < 2 ? 9 : 14)};
      if (c < 2) {
        segment(dc, a.x, a.y, b.x, b.y);
        marque(dc, kDebut[r][c], a, -1, 0);
        marque(dc, kFin[r][c], b, 1, 0);
      } else {
        // The elbow turns halfway across, at x = (3 + 16) / 2 = 9 in the first column. Both its
        // ends stay horizontal, which is why its marks take the same directions as those of a
        // straight line.
        const std::int32_t xm = (a.x + b.x) / 2;
        const POINT p[4] = {a, {xm, a.y}, {xm, b.y}, b};
        Polyline(dc, p, 4);
        marque(dc, kDebut[r][c], a, -1, 0);
        marque(dc, kFin[r][c], b, 1, 0);
      }
      if (r == 2) {  // tabs
        // LineTo does not draw its end point, so -4 to +5 makes nine pixels, centred on the line's
        // end.
        segment(dc, a.x, a.y - 4, a.x, a.y + 5);
        segment(dc, b.x, b.y - 4, b.x, b.y + 5);
      }
    }
  }
  // Row 4: closed arrow heads up, right, left, down and free.
  const std::int32_t y = y0 + 4 * kCaseH;
  // A head eight pixels long and five to each side of its axis: the tip (10, 3) pointing up gives
  // base corners at (15, 11) and (5, 11).
  auto tete = [&](std::int32_t c, POINT pointe, std::int32_t ux, std::int32_t uy) {
    const std::int32_t vx = -uy, vy = ux;
    const POINT t[4] = {pointe, {pointe.x - 8 * ux + 5 * vx, pointe.y - 8 * uy + 5 * vy},
                        {pointe.x - 8 * ux - 5 * vx, pointe.y - 8 * uy - 5 * vy}, pointe};
    (void)c;
    Polygon(dc, t, 4);
  };
  tete(0, POINT{x0 + 10, y + 3}, 0, -1);
  tete(1, POINT{x0 + kCaseL + 15, y + 9}, 1, 0);
  tete(2, POINT{x0 + 2 * kCaseL + 4, y + 9}, -1, 0);
  tete(3, POINT{x0 + 3 * kCaseL + 10, y + 15}, 0, 1);
  {
    const std::int32_t x = x0 + 4 * kCaseL;
    const POINT t[4] = {{x + 16, y + 3}, {x + 6, y + 5}, {x + 14, y + 13}, {x + 16, y + 3}};
    Polygon(dc, t, 4);
    segment(dc, x + 3, y + 16, x + 10, y + 9);
  }
  // The old objects go back first: a pen or brush must not be deleted while it is selected into a
  // device context.
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(plein);
  DeleteObject(noir);
}

// ---- the chooser --------------------------------------------------------------------------

TW_multi::TW_multi(TWinbase* owner) : Twindow(owner) {
  // The window is 120 wide, so 148 leaves 28 pixels to the right of it on the primary screen.
  const std::int32_t x = GetSystemMetrics(SM_CXFULLSCREEN) - 148;
  create("Multi", x, 400, 120, GetSystemMetrics(SM_CYCAPTION) + 123, true, false, nullptr, 0);
  // Without a window there is nothing to hold the children: the button and picture pointers are
  // not set here and Initialiser does not run.
  if (hwindow == nullptr) return;
  button_ajouter = new Tbutton(this, "Ajouter", kIdAjouter, kAide, 0, 0, 50, 20);
  button_supprimer = new Tbutton(this, "Suppr", kIdSupprimer, kAide, 50, 0, 50, 20);
  Button_interro = new Tbutton(this, "?", kIdAide, kAide, 100, 0, 16, 20);
  if (multi_mode_pictogramme)
    Visu = new TW_Multi_Visu(this, 0, 0, 99, 90);
  else
    Visu = new TW_Multi_Visu(this, 0, 25, 80, 75 - GetSystemMetrics(SM_CYCAPTION));
  Initialiser();
}

TW_multi::~TW_multi() = default;

// The scroll bar belongs to the style for good, because its position is what picks the stored
// shape; ShowScrollBar merely hides it in pictogram mode.
DWORD TW_multi::Getstyle() { return WS_POPUP | WS_CAPTION | WS_VSCROLL; }
DWORD TW_multi::Getexstyle() { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE; }

void TW_multi::Setupwindow() {
  Twindow::Setupwindow();
  // The window's own set-up runs once its children exist (the constructor
  // makes them after the window).
  if (button_ajouter != nullptr) Initialiser();
}

void TW_multi::Initialiser() {
  // Loading comes before Set_Scroll_Range, which takes the range and the state of the buttons from
  // the number of shapes read.
  if (!multi_lecture_tentee) Loadfile();
  Set_Scroll_Range();
  if (multi_mode_pictogramme) {
    button_ajouter->show(SW_HIDE);
    button_supprimer->show(SW_HIDE);
  }
  Button_interro->show(SW_HIDE);
  // Hidden after the range is set, since setting a scroll range can make the bar appear again.
  ShowScrollBar(hwindow, SB_VERT, FALSE);
}

// Its own name goes into its lines and into messages: this system's real path.
std::string TW_multi::Get_Multi_Filename() { return platform::to_linux_path(get_exe_path() + "clip.ato"); }

void TW_multi::Loadfile() {
  multi_lecture_tentee = true;
  multi_collection_lue = false;
  const std::string fichier = Get_Multi_Filename();
  // The new plan stays local until the outcome is known. A failed read returns early and the
  // unique_ptr drops the half-filled plan, leaving une_col_clipart untouched.
  auto plan = std::make_unique<tcol_plan>();
  // The plan is emptied and given one layer, made active, so that the reader below receives both
  // the plan and the layer that is to take the shapes.
  plan->list_calque->Clear();
  auto* calque = new TCalque("?");
  plan->list_calque->Add(calque);
  plan->index_actif = 0;
  if (!file_existe(fichier)) {
    // No file yet: an empty collection, which "Ajouter" starts and writes.
    une_col_clipart = std::move(plan);
    multi_collection_lue = true;
    return;
  }
  Tcollec_guide v, h, a;
  // A file that cannot be read counts as absent: the stored-shape mode then
  // shows nothing and inserts nothing. The failure is said.
  const Tresultat_de_lecture lu =
      Lire_un_dessin(fichier, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true});
  if (!lu.reussi) {
    Afficher_un_echec(Texte_de_l_echec_de_lecture(fichier, lu));
    return;
  }
  if (plan->compte_tout_les_plans() == 0) return;
  une_col_clipart = std::move(plan);
  multi_collection_lue = true;
}

bool TW_multi::Savefile() {
  if (une_col_clipart == nullptr) return false;
  // `ecriture_binaire` is shared with the other code that writes drawings, so its value is kept
  // and put back on both ways out, the exception included. Otherwise later saves would silently
  // become text.
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;  // "clip.ato" is the text form
  TArguments_export_ato a;
  a.nom_de_fichier = Get_Multi_Filename();
  a.zoom = 1.0;
  a.fenetre = hwindow;
  bool ok = false;
  try {
    ok = Enregistrer_dans_un_fichier(*une_col_clipart, a.nom_de_fichier, a);
  } catch (...) {
    ecriture_binaire = binaire;
    Signaler_l_echec("Écriture de « " + a.nom_de_fichier + " »");
    return false;
  }
  ecriture_binaire = binaire;
  // The previous file stays as it was; the collection shown keeps the change.
  if (!ok) Afficher_un_echec(Message_d_ecriture_echouee(a.nom_de_fichier, ""));
  return ok;
}

// Gives 0 for an unread collection, a null one or one without an active layer, so callers need no
// tests of their own.
std::int32_t TW_multi::Nombre_de_formes() {
  if (!multi_collection_lue || une_col_clipart == nullptr) return 0;
  TCalque* c = une_col_clipart->calque_actif();
  return c != nullptr ? c->count() : 0;
}

void TW_multi::Set_Scroll_Range() {
  if (multi_collection_lue && une_col_clipart != nullptr) {
    const std::int32_t n = Nombre_de_formes();
    // The position is the first visible row, and the last three rows stay in view at the end: 40
    // shapes make 8 rows, so the range ends at 5.
    SetScrollRange(hwindow, SB_VERT, 0, n / 5 - 3, TRUE);
    EnableWindow(button_ajouter->hwindow, TRUE);
    EnableWindow(button_supprimer->hwindow, n > 0);
  } else {
    // Without a collection there is nothing to scroll, add to or delete from, so both buttons are
    // greyed as well.
    SetScrollRange(hwindow, SB_VERT, 0, 0, TRUE);
    EnableWindow(button_ajouter->hwindow, FALSE);
    EnableWindow(button_supprimer->hwindow, FALSE);
  }
  if (Visu != nullptr && Visu->hwindow != nullptr) InvalidateRect(Visu->hwindow, nullptr, TRUE);
}

// Joins the scroll position and the chosen cell into one shape. Null means no collection, an index
// outside the layer (an empty cell clicked, say) or an object that is not a TForme; callers must
// test for it.
TForme* TW_multi::Get_forme_selectionne() {
  if (!multi_collection_lue || une_col_clipart == nullptr) return nullptr;
  TCalque* c = une_col_clipart->calque_actif();
  if (c == nullptr) return nullptr;
  const std::int32_t i = Index_de_la_forme_choisie(GetScrollPos(hwindow, SB_VERT));
  if (i < 0 || i >= c->count()) return nullptr;
  return dynamic_cast<TForme*>(c->at(i));
}

// The option pictures, 17 x 17 pixels over the frame, pressed in orange
// and amber, released in greys. The free corner is a quarter fan from the
// top-left corner, its rays in two shades, the diagonal darker; the right
// angle is two right-angled triangles meeting at the top-left vertex, one
// along the top with its right angle up-right, its mirror along the left
// with its right angle down-left.
void TW_multi::Rozo_bouton_corner_libre(HDC dc, std::int32_t x, std::int32_t y, bool enfonce) {
  // Painting records where the button is and WMLBUTTONDOWN tests that record. The 17-pixel picture
  // gets a blank pixel and then the frame line on each side, 21 pixels in total.
  rect_corner_libre = RECT{x - 2, y - 2, x + 19, y + 19};
  Rectangle(dc, rect_corner_libre.left, rect_corner_libre.top, rect_corner_libre.right, rect_corner_libre.bottom);
  const COLORREF clair = enfonce ? 0x40B0FF : 0xC8C8C8, moyen = enfonce ? 0x2090F0 : 0xA0A0A0,
                 fonce = enfonce ? 0x0070E0 : 0x707070;
  for (std::int32_t j = 0; j < 17; ++j)
    for (std::int32_t i = 0; i < 17; ++i) {
      // Rounds the fan: (12, 12) lies 16.97 from the corner and is kept, (16, 16) lies 22.6 away
      // and is skipped.
      if (std::hypot(double(i), double(j)) > 17) continue;
      const double a = std::atan2(double(j), double(i)) * 180 / M_PI;
      // Rays repeat every 15 degrees, light for the first half: (16, 1) is at 3.6 degrees and
      // light, (16, 4) at 14.0 and medium. The diagonal test comes first, so it also settles (0,
      // 0), which has no angle.
      SetPixelV(dc, x + i, y + j, i == j ? fonce : std::fmod(a, 15.0) < 7.5 ? clair : moyen);
    }
}

void TW_multi::Rozo_bouton_Angle_droit(HDC dc, std::int32_t x, std::int32_t y, bool enfonce) {
  rect_angle_droit = RECT{x - 2, y - 2, x + 19, y + 19};
  Rectangle(dc, rect_angle_droit.left, rect_angle_droit.top, rect_angle_droit.right, rect_angle_droit.bottom);
  const COLORREF clair = enfonce ? 0x40B0FF : 0xC8C8C8, fonce = enfonce ? 0x0070E0 : 0x707070;
  // The top triangle: from (0, 0) to its right angle at (16, 0), up to
  // (16, 5), a third as high as long; its sides darker.
  for (std::int32_t i = 0; i < 17; ++i)
    for (std::int32_t j = 0; 3 * j <= i; ++j) {
      // The third test finds the last pixel of a column, on the sloping side. At i = 9, j runs
      // from 0 to 3: 0 and 3 are dark, 1 and 2 light.
      const COLORREF c = j == 0 || i == 16 || 3 * (j + 1) > i ? fonce : clair;
      SetPixelV(dc, x + i, y + j, c);
      // At i = 0 the single pixel is (0, 0), its own mirror, so it is not set twice.
      if (i != 0) SetPixelV(dc, x + j, y + i, c);  // its mirror over the diagonal
    }
}

void TW_multi::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client;
  GetClientRect(hwindow, &client);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(BLACK_PEN));
  // One pixel larger than the client area on every side, so the white fill covers it and the black
  // outline falls outside.
  Rectangle(dc, client.left - 1, client.top - 1, client.right + 1, client.bottom + 1);
  if (multi_mode_pictogramme) {
    // The chosen pictogram decides which options appear: two picture buttons for a straight line,
    // two words for an elbow, none for row 4 (20 to 24) or for no choice (-1).
    const std::int32_t k = multi_index_choisi;
    if (droit(k)) {
      Rozo_bouton_corner_libre(dc, 29, 98, bool_corner_libre);
      Rozo_bouton_Angle_droit(dc, 5, 98, bool_angle_droit);
    } else if (k >= 0 && k <= 19) {
      HFONT f = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "arial");
      HGDIOBJ ancienne_police = SelectObject(dc, f);
      // Writes one word and returns its measured box in r, which becomes its click area. The
      // opaque background is the only sign of the active option: orange when on, white when off.
      auto texte = [&](const char* t, std::int32_t y, bool actif, RECT& r) {
        SIZE s{0, 0};
        GetTextExtentPoint32A(dc, t, std::int32_t(std::strlen(t)), &s);
        r = RECT{5, y, 5 + s.cx, y + s.cy};
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, actif ? kOrange : 0xFFFFFF);
        TextOutA(dc, 5, y, t, std::int32_t(std::strlen(t)));
      };
      RECT r;
      texte(kHorizontal, 96, bool_hori, r);
      rect_horizontal = r;
      texte(kVertical, 109, bool_verti, r);
      // The click area starts one pixel above the text. With text 12 high, Horizontal covers 96 to
      // 108 and Vertical 108 to 120, so no gap is left between them.
      rect_vertical = RECT{r.left, 108, r.right, 108 + (r.bottom - r.top)};
      SelectObject(dc, ancienne_police);
      DeleteObject(f);
    }
  }
  // The mode button is painted in both modes, since it is the way back and forth; the grid button
  // beside it belongs to the stored shapes alone.
  Rozo_bouton_self(dc, 53, 98, !multi_mode_pictogramme, &rect_media_self);
  if (!multi_mode_pictogramme) rozo_indiv_picto(dc, 7, 98, &rect_indiv_picto);
  SelectObject(dc, ancien_stylo);
  SelectObject(dc, ancienne_brosse);
}

void TW_multi::Changer_de_mode() {
  multi_mode_pictogramme = !multi_mode_pictogramme;
  if (multi_mode_pictogramme) {
    button_ajouter->show(SW_HIDE);
    button_supprimer->show(SW_HIDE);
    Button_interro->show(SW_HIDE);
    // The pictogram sheet takes the top of the window, where the hidden buttons were. In the other
    // mode the picture area starts at 25, below the buttons, which are 20 high.
    MoveWindow(Visu->hwindow, 0, 0, 99, 90, TRUE);
    ShowScrollBar(hwindow, SB_VERT, FALSE);
  } else {
    button_ajouter->show(SW_SHOW);
    button_supprimer->show(SW_SHOW);
    Button_interro->show(SW_SHOW);
    MoveWindow(Visu->hwindow, 0, 25, 97, 70, TRUE);
    // Without a collection the scroll bar stays hidden. The buttons are shown all the same, in the
    // enabled or greyed state Set_Scroll_Range last gave them.
    if (multi_collection_lue) {
      InvalidateRect(Visu->hwindow, nullptr, TRUE);
      ShowScrollBar(hwindow, SB_VERT, TRUE);
      Set_Scroll_Range();
    }
  }
  InvalidateRect(hwindow, nullptr, TRUE);
}

// Works from the rectangles recorded by the last Paint. The options come in exclusive pairs: a hit
// sets one and clears the other, and a click elsewhere changes neither.
void TW_multi::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p = point_client(msg);
  if (multi_mode_pictogramme) {
    const std::int32_t k = multi_index_choisi;
    if (droit(k)) {
      if (dans(rect_corner_libre, p)) {
        bool_corner_libre = true;
        bool_angle_droit = false;
      } else if (dans(rect_angle_droit, p)) {
        bool_angle_droit = true;
        bool_corner_libre = false;
      }
      InvalidateRect(hwindow, &rect_corner_libre, FALSE);
      InvalidateRect(hwindow, &rect_angle_droit, FALSE);
    } else if (k != -1) {
      if (dans(rect_horizontal, p)) {
        bool_hori = true;
        bool_verti = false;
      } else if (dans(rect_vertical, p)) {
        bool_verti = true;
        bool_hori = false;
      }
      InvalidateRect(hwindow, &rect_horizontal, TRUE);
      InvalidateRect(hwindow, &rect_vertical, TRUE);
    }
  }
  // The mode is tested first because rect_indiv_picto keeps its last place after a switch to
  // pictograms, where the button is no longer painted.
  if (!multi_mode_pictogramme && dans(rect_indiv_picto, p)) {
    multi_vue_en_grille = !multi_vue_en_grille;
    InvalidateRect(hwindow, nullptr, TRUE);
    if (Visu != nullptr) InvalidateRect(Visu->hwindow, nullptr, TRUE);
  } else if (dans(rect_media_self, p)) {
    Changer_de_mode();
  }
}

void TW_multi::WMCOMMAND(TMessage& msg) {
  switch (LOWORD(msg.WParam)) {
    case kIdAjouter: {
      TCalque* c = MainWindow_calque_actif();
      // A missing layer and an empty selection get the same message, before anything is copied.
      if (c == nullptr || c->count_sel() == 0) {
        MessageBox(hwindow, kAucunObjet, MB_OK | MB_ICONERROR);
        return;
      }
      TForme* dernier = c->last_selection();
      if (dernier == nullptr || une_col_clipart == nullptr) return;
      // The collection receives its own clone, so later edits of the drawing do not reach the
      // stored shape. Of several selected shapes, only the one last_selection returns is added.
      auto* copie = dynamic_cast<TForme*>(dernier->Clone());
      if (copie == nullptr) return;
      copie->calcul();
      une_col_clipart->Insert(copie);
      // The range is renewed before the position is set, so that the new position is applied to a
      // range that counts the added shape.
      Set_Scroll_Range();
      SetScrollPos(hwindow, SB_VERT, Nombre_de_formes() - 1, TRUE);
      Savefile();
      return;
    }
    case kIdSupprimer: {
      if (MessageBox(hwindow, kSupprimerLaSelection, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
      // Looked up after the question is answered, from the scroll position and cell of that
      // moment. If no shape is there, nothing is deleted or written.
      TForme* f = Get_forme_selectionne();
      TCalque* c = une_col_clipart != nullptr ? une_col_clipart->calque_actif() : nullptr;
      if (f == nullptr || c == nullptr) return;
      // `f` must not be used after this line; the layer is addressed by index and the range is
      // then counted afresh, which greys Suppr once the last shape is gone.
      c->atfree(c->IndexOf(f));
      Set_Scroll_Range();
      Savefile();
      return;
    }
    case kIdAide:
      Aide_context(kAide);
      return;
    default:
      break;
  }
}

void TW_multi::WMVSCROLL(TMessage& msg) {
  // The tool's ghost goes before the stored shape it shows changes (the
  // drawing window hands the message to the current tool).
  if (HWND dessin = Disque_window_handle()) SendMessageA(dessin, WMP_EFFACER_CLIP_ART, 0, 0);
  std::int32_t min = 0, max = 0;
  GetScrollRange(hwindow, SB_VERT, &min, &max);
  const std::int32_t p = GetScrollPos(hwindow, SB_VERT);
  const std::int32_t demande = LOWORD(msg.WParam);
  // The message carries 16 bits of thumb position, read as signed; the thumb cases below use it as
  // it is, while the line and page steps are clamped.
  const std::int32_t position = std::int16_t(HIWORD(msg.WParam));
  std::int32_t n = p;
  switch (demande) {
    case SB_LINEUP: n = std::max(0, p - 1); break;
    case SB_LINEDOWN: n = std::min(max, p + 1); break;
    case SB_PAGEUP: n = std::max(0, p - 5); break;
    // Near the end a page is cut short: from 3 with a maximum of 5, the result is 5 and not 8.
    case SB_PAGEDOWN: n = std::min(max, p + 5); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: n = position; break;
    case SB_TOP: n = max; break;
    case SB_BOTTOM: n = 0; break;
    default: break;
  }
  SetScrollPos(hwindow, SB_VERT, n, TRUE);
  // Line and page steps are not repainted at once: Windows follows them with SB_ENDSCROLL, and
  // that message refreshes the picture. Dragging the thumb repaints as it goes.
  if ((demande == SB_THUMBPOSITION || demande == SB_THUMBTRACK || demande == SB_ENDSCROLL) && Visu != nullptr)
    InvalidateRect(Visu->hwindow, nullptr, TRUE);
}

void TW_multi::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command for itself, so they are masked off before
  // comparing. Closing is refused with a beep; other system commands pass to the base class.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    bip();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// ---- the picture area ---------------------------------------------------------------------

TW_Multi_Visu::TW_Multi_Visu(TW_multi* owner, std::int32_t x, std::int32_t y, std::int32_t largeur,
                             std::int32_t hauteur)
    : Twindow(owner), chooser_(owner) {
  create("", x, y, largeur, hauteur, false, false, nullptr, -1);
}

DWORD TW_Multi_Visu::Getstyle() { return WS_CHILD | WS_VISIBLE; }

// Paints one of three views: the pictogram sheet with its hover and choice marks, a single stored
// shape, or a grid of them. The sheet goes straight to the window, the stored shapes through a
// bitmap.
void TW_Multi_Visu::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client;
  GetClientRect(hwindow, &client);
  if (multi_mode_pictogramme) {
    Dessiner_la_planche_des_pictogrammes(dc, 0, 0);
    // The null brush keeps the hover rectangles hollow, so the pictogram inside them stays
    // visible.
    HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
    if (multi_index_survole >= 0) {
      const std::int32_t c = multi_colonne_survolee, r = multi_rangee_survolee;
      // Pale yellow outside, full yellow inside. For column 2, row 1 the inner frame runs from
      // (40, 18) to (60, 36), and the outer one lies a pixel further out.
      HPEN p1 = CreatePen(PS_SOLID, 1, 0x80FFFF), p2 = CreatePen(PS_SOLID, 1, 0x00FFFF);
      HGDIOBJ avant = SelectObject(dc, p1);
      Rectangle(dc, 20 * c - 1, 18 * r - 1, 20 * c + 21, 18 * r + 19);
      SelectObject(dc, p2);
      Rectangle(dc, 20 * c, 18 * r, 20 * c + 20, 18 * r + 18);
      SelectObject(dc, avant);
      DeleteObject(p1);
      DeleteObject(p2);
    }
    SelectObject(dc, brosse);
    // 24 is the last cell of the five by five sheet; -1 paints no mark.
    if (multi_index_choisi >= 0 && multi_index_choisi <= 24) {
      const std::int32_t c = multi_colonne_choisie, r = multi_rangee_choisie;
      HPEN p = CreatePen(PS_SOLID, 1, kCaseChoisie);
      HBRUSH b = CreateSolidBrush(kCaseChoisie);
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
      // The filled mark hides the pictogram beneath it, which is why the sheet is drawn again in
      // memory and copied back pixel by pixel.
      RoundRect(dc, 20 * c + 1, 18 * r + 1, 20 * c + 19, 18 * r + 17, 2, 2);
      SelectObject(dc, ap);
      SelectObject(dc, ab);
      DeleteObject(p);
      DeleteObject(b);
      // The cell's own pictogram again over the mark (its non-white pixels).
      HDC m = CreateCompatibleDC(dc);
      // The extra pixel each way matches the copy loops, which read 21 by 19: for the last cell
      // they reach x = 100 and y = 90.
      HBITMAP bm = CreateCompatibleBitmap(dc, 5 * kCaseL + 1, 5 * kCaseH + 1);
      HGDIOBJ ancien = SelectObject(m, bm);
      Dessiner_la_planche_des_pictogrammes(m, 0, 0);
      for (std::int32_t j = 0; j < 19; ++j)
        for (std::int32_t i = 0; i < 21; ++i) {
          const COLORREF px = GetPixel(m, 20 * c + i, 18 * r + j);
          // White is the sheet's background and is left out so that the coloured mark shows around
          // the strokes; CLR_INVALID is what GetPixel returns outside the bitmap.
          if (px != 0xFFFFFF && px != CLR_INVALID) SetPixelV(dc, 20 * c + i, 18 * r + j, px);
        }
      SelectObject(m, ancien);
      DeleteObject(bm);
      DeleteDC(m);
    }
    return;
  }
  // Stored shapes, anti-aliased, through a memory bitmap.
  const std::int32_t w = std::max<std::int32_t>(1, client.right), h = std::max<std::int32_t>(1, client.bottom);
  HDC m = CreateCompatibleDC(dc);
  HBITMAP bm = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancien = SelectObject(m, bm);
  RECT tout{0, 0, w, h};
  FillRect(m, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TCalque* calque = chooser_->une_col_clipart != nullptr ? chooser_->une_col_clipart->calque_actif() : nullptr;
  {
    // The inner block ends the Graphics object before BitBlt reads the bitmap and before the
    // bitmap is taken out of its device context.
    Gdiplus::Graphics g(m);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (!multi_vue_en_grille) {
      if (TForme* f = chooser_->Get_forme_selectionne()) {
        // The shape keeps the place it is shown at.
        f->deplace(-f->rect.left, -f->rect.top);
        f->calcul();
        f->rozo(nullptr, m, &g, nullptr, 26.0f, false, 0);
      }
    } else if (multi_collection_lue && calque != nullptr) {
      if (multi_index_choisi >= 0) {
        const std::int32_t c = multi_colonne_choisie, r = multi_rangee_choisie;
        HPEN p = CreatePen(PS_SOLID, 1, kCaseChoisie);
        HBRUSH b = CreateSolidBrush(kCaseChoisie);
        HGDIOBJ ap = SelectObject(m, p), ab = SelectObject(m, b);
        // Cells here are 20 by 20, not 20 by 18 as on the sheet: column 1, row 2 is marked from
        // (18, 38) to (36, 56). WMLBUTTONDOWN divides by the same 20.
        RoundRect(m, 20 * c - 2, 20 * r - 2, 20 * c + 16, 20 * r + 16, 2, 2);
        SelectObject(m, ap);
        SelectObject(m, ab);
        DeleteObject(p);
        DeleteObject(b);
      }
      // The scroll position counts rows, so position 3 starts at shape 15.
      const std::int32_t debut = GetScrollPos(chooser_->hwindow, SB_VERT) * 5;
      // One more row than fits whole, for the one cut off at the bottom: a height of 70 gives 4
      // rows, hence at most 20 shapes.
      const std::int32_t rangees = h / 20 + 1;
      for (std::int32_t i = debut; i < calque->count() && i < debut + 5 * rangees; ++i) {
        auto* f = dynamic_cast<TForme*>(calque->at(i));
        if (f == nullptr) continue;
        const std::int32_t colonne = (i - debut) % 5, rangee = (i - debut) / 5;
        // The move that brings the shape's top-left corner to its cell, in the shapes' own units.
        // With the first shape at 15, shape 22 is the eighth: column 2, row 1, so its corner goes
        // to (4900, 2450).
        const std::int32_t dx = 2450 * colonne - f->rect.left, dy = 2450 * rangee - f->rect.top;
        f->deplace(dx, dy);
        f->calcul();
        f->rozo(nullptr, m, &g, nullptr, 126.0f, false, 0);
        // The stored shape itself was moved, not a copy, so it is moved back by the same amount.
        // Without this, a later save would write the places used for display.
        f->deplace(-dx, -dy);
        f->calcul();
      }
    }
  }
  // The finished picture reaches the window in one copy, so the shapes are not seen being drawn
  // one after another.
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  SelectObject(m, ancien);
  DeleteObject(bm);
  DeleteDC(m);
}

void TW_Multi_Visu::WMMousemove(TMessage& msg) {
  const POINT p = point_client(msg);
  RECT client;
  GetClientRect(hwindow, &client);
  if (dans(client, p)) {
    // The capture keeps move messages coming once the pointer is outside, which is how the else
    // branch learns that it has left. The flag avoids asking again on each move.
    if (!capturer) {
      capturer = true;
      SetCapture(hwindow);
    }
  } else {
    if (capturer) {
      capturer = false;
      ReleaseCapture();
    }
    // Clears the hover frame, which would otherwise stay on the last cell.
    multi_index_survole = -1;
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  // The grid of stored shapes has no hover mark; the capture handling above has run all the same.
  if (!multi_mode_pictogramme && multi_vue_en_grille) return;
  // Point (45, 20) is column 2, row 1, hence cell 7.
  const std::int32_t i = p.x / kCaseL + 5 * (p.y / kCaseH);
  // Repaints only when the pointer changes cell, as the whole sheet is drawn each time;
  // UpdateWindow then paints at once, so the frame keeps up with the mouse.
  if (i != multi_index_survole) {
    multi_index_survole = i;
    multi_colonne_survolee = p.x / kCaseL;
    multi_rangee_survolee = p.y / kCaseH;
    InvalidateRect(hwindow, nullptr, FALSE);
    UpdateWindow(hwindow);
  }
}

void TW_Multi_Visu::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p = point_client(msg);
  if (p.y >= 90 || p.x < 0 || p.y < 0) return;
  // Rows are 20 high in the grid and 18 elsewhere: y = 38 is row 1 in the grid but row 2 on the
  // sheet.
  const std::int32_t rangee = (!multi_mode_pictogramme && multi_vue_en_grille) ? p.y / 20 : p.y / kCaseH;
  const std::int32_t colonne = p.x / kCaseL;
  multi_index_choisi = colonne + 5 * rangee;
  multi_colonne_choisie = colonne;
  multi_rangee_choisie = rangee;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  // The chooser is repainted too, with its background erased, because the options under the
  // picture depend on the pictogram chosen.
  InvalidateRect(chooser_->hwindow, nullptr, TRUE);
}

void TW_Multi_Visu::WMRButtonDown(TMessage& msg) {
  const POINT p = point_client(msg);
  if (p.y >= 90 || p.x < 0 || p.y < 0) return;
  // The menu belongs to cell 24 alone, the free arrow head at the bottom right (x from 80, y from
  // 72).
  if (p.x / kCaseL + 5 * (p.y / kCaseH) != 24) return;
  HMENU menu = CreatePopupMenu();
  struct Choix {
    UINT id;
    const char* texte;
    double degres, tolerance;
  };
  static constexpr Choix kChoix[] = {
      {410, "10°", 10, 0.05}, {415, "15°", 15, 0.05}, {420, "20°", 22.5, 0.1}, {430, "30°", 30, 0.1}, {445, "45°", 45, 0.1}};
  for (const Choix& c : kChoix) {
    // The tolerance is in radians and smaller than the gap to the neighbouring angles (10 and 15
    // degrees differ by 0.087, against 0.05), so an angle set from this menu ticks one entry.
    const bool coche = std::abs(multi_demi_angle - c.degres * M_PI / 180) < c.tolerance;
    wutil::Appendmenu(menu, MF_STRING | (coche ? MF_CHECKED : MF_UNCHECKED), c.id, c.texte);
  }
  // Timer 103 is the chooser's, not this window's, hence the other handle. It is stopped before
  // the menu opens and not started again here.
  KillTimer(chooser_->hwindow, 103);
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  // The menu wants screen coordinates, which is why the cursor is asked for instead of using p.
  // This window is named as owner, so the choice arrives in its own WMCOMMAND.
  TrackPopupMenu(menu, TPM_LEFTALIGN, curseur.x, curseur.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void TW_Multi_Visu::WMCOMMAND(TMessage& msg) {
  // The ids are those of the kChoix table, and the two must change together. M_PI / 8 is the 22.5
  // degrees listed there for 420; other ids leave the angle as it was.
  switch (LOWORD(msg.WParam)) {
    case 410: multi_demi_angle = 10 * M_PI / 180; break;
    case 415: multi_demi_angle = 15 * M_PI / 180; break;
    case 420: multi_demi_angle = M_PI / 8; break;
    case 430: multi_demi_angle = 30 * M_PI / 180; break;
    case 445: multi_demi_angle = 45 * M_PI / 180; break;
    default: break;
  }
}
