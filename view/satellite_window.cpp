// The overview navigator: creation at its stored place, the zoom choices,
// the mouse (ghost, click zoom, wheel), the keys that add the ghost's area
// as a shape, the pop-up menu and its commands. Painting is in
// satellite_window_paint.cpp.

#include "view/satellite_window.h"

#include <algorithm>  // min, max
#include <cmath>      // sqrt, abs
#include <cstdio>     // snprintf
#include <cstring>    // strchr
#include <string>

#include "foundation/wutil.h"          // sDecimal
#include "foundation/wutil_exec.h"     // the image editors' detectors
#include "foundation/wutil_menu.h"     // wutil::SetMenuItemBitmaps
#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "foundation/uregedit.h"      // the "Satellite" and "Zoom Enable" settings
#include "foundation/wutil_fonts.h"   // Get_MakeDefaultCalibri
#include "model/calque.h"             // TCalque, the drawing interface
#include "model/col_plan.h"           // tcol_plan
#include "model/document_export_services.h"  // Nom_du_document
#include "model/tool_defaults.h"      // ppr.Rec_grid
#include "pictures/drawsym.h"          // rozo_close_bitmap, rozo_help_twip
#include "pictures/image_peinte.h"     // Peindre_une_image
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"    // TBitmap: the overview saved as BMP
#include "platform/win/cursors.h"     // LoadCursorA, SetCursor
#include "platform/win/menus.h"       // the pop-up menu
#include "platform/win/resources.h"   // LoadBitmapA, register_bitmap_painter
#include "platform/win/win.h"
#include "foundation/trec_pref.h"          // trec_pref
#include "framework/status_line.h"    // Unit_status::Show_string
#include "framework/wmain_services.h"          // wmain_resize, Invalidate_les_panneaux, MainWindow_selection_changer
#include "view/disque_window.h"       // Disque_window
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "view/outil_vue.h"           // Toutil_zoom
#include "view/outils.h"              // Ttool_drawing
#include "view/panneaux_state.h"      // redessiner_le_curseur_du_zoom

// Set by the constructor and set back to nil on closing, on switching between docked and floating,
// or by the destructor. Code that reads it must allow for nil.
TSatellite_Window* Satellite_Window = nullptr;
// Docked (true) or floating. Getstyle reads it when the window is created, and the move and size
// handlers read it to decide whether the place is stored, so changing it alone does not alter a
// window that already exists.
bool Incruster_dans_un_des_panneaux = true;

namespace {

constexpr const char* kSection = "Satellite";
constexpr const char* kZoomEnable = "Zoom Enable";

// Indexed directly by TChoix_du_zoom, in the menu loop and in WMCOMMAND as well as in
// Zoom_du_satellite, so the rows must keep the order of that enumeration.
const Tzoom_du_satellite kZooms[4] = {
    {0.03, 30, 1.0, 0x80FF80, 3},
    {0.075, 100, 2.0, 0x80FFFF, 7},
    {0.15, 150, 4.0, 0x8080FF, 15},
    {0.3, 300, 6.0, 0x099CFB, 30},
};

bool en_aide() { return Disque_window != nullptr && Disque_window->Aide(); }

// The zoom-menu button's glyph, 14 x 12: a black magnifier over the
// transparent yellow (0x00FFFF) the glyph painter leaves out.
HBITMAP peindre_le_bouton_du_zoom() {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // Made compatible with the screen DC, not the memory DC: a new memory DC holds a one-pixel
  // monochrome bitmap, and a bitmap made from it would lose the yellow.
  HBITMAP b = CreateCompatibleBitmap(ecran, 14, 12);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ avant = SelectObject(dc, b);
  const RECT tout{0, 0, 14, 12};
  HBRUSH jaune = CreateSolidBrush(0x00FFFF);
  FillRect(dc, &tout, jaune);
  DeleteObject(jaune);
  // The lens: a ring of radius 4 about (5, 5), then the handle down to (12, 11).
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 14; ++x) {
      // Squared distance from the lens centre, which avoids a root. Values 9 to 20 keep a ring
      // from 3 to about 4.5 pixels: (8, 5) gives 9 and is drawn, (7, 5) gives 4 and stays yellow.
      const int d2 = (x - 5) * (x - 5) + (y - 5) * (y - 5);
      if (d2 >= 9 && d2 <= 20) SetPixelV(dc, x, y, 0x000000);
    }
  // Two pixels side by side on each row thicken the diagonal: the first row sets (8, 8) and (9,
  // 8), the last (11, 11) and (12, 11).
  for (int i = 0; i < 4; ++i) {
    SetPixelV(dc, 8 + i, 8 + i, 0x000000);
    SetPixelV(dc, 9 + i, 8 + i, 0x000000);
  }
  // The bitmap is taken out of the DC before the DC goes, so that the caller receives one it can
  // select elsewhere or delete.
  SelectObject(dc, avant);
  DeleteDC(dc);
  return b;
}

// The sheet of the "Afficher le cadre de la feuille" item, 14 x 14: a white
// page with its fold and shadow; with `cadre`, the page's frame drawn in
// blue inside it (9613), without it the bare page (9612).
HBITMAP peindre_la_feuille(bool cadre) {
  return Peindre_une_image(14, 14, [cadre](HDC dc) {
    HPEN gris = CreatePen(PS_SOLID, 1, 0x808080);
    HGDIOBJ ap = SelectObject(dc, gris);
    HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // Rectangle leaves out its right and bottom edges, so the page covers columns 2 to 10 and rows
    // 1 to 12. The lines that follow at x = 11 and y = 13 therefore fall just outside it, as the
    // shadow.
    Rectangle(dc, 2, 1, 11, 13);
    MoveToEx(dc, 11, 2, nullptr);
    LineTo(dc, 11, 13);
    LineTo(dc, 2, 13);
    // The folded corner.
    MoveToEx(dc, 7, 1, nullptr);
    LineTo(dc, 10, 4);
    // The stock brush and the old pen go back first, because a pen still selected in a DC must not
    // be deleted.
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(gris);
    if (cadre) {
      // Colours are in blue, green, red order, so 0xFF0000 is blue.
      HPEN bleu = CreatePen(PS_SOLID, 1, 0xFF0000);
      ap = SelectObject(dc, bleu);
      // A hollow brush keeps the white page and the fold visible inside the frame.
      ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, 4, 5, 9, 11);
      SelectObject(dc, ab);
      SelectObject(dc, ap);
      DeleteObject(bleu);
    }
  });
}

}  // namespace

// Registers the painters behind the resource names 9612 and 9613. The static initialiser runs once
// however often this is called, so each menu can call it just before loading the two pictures.
void Enregistrer_les_images_de_la_feuille() {
  static const bool enregistre = [] {
    platform::register_bitmap_painter("#9612", [] { return peindre_la_feuille(false); });
    platform::register_bitmap_painter("#9613", [] { return peindre_la_feuille(true); });
    return true;
  }();
  (void)enregistre;
}

namespace {

// Registers the glyph's painter on the first call, then loads the bitmap by its number. The
// constructor keeps the handle and the destructor deletes it.
HBITMAP charger_le_bouton_du_zoom() {
  static const bool enregistre = [] {
    platform::register_bitmap_painter("#9743", peindre_le_bouton_du_zoom);
    return true;
  }();
  (void)enregistre;
  return LoadBitmapA(nullptr, MAKEINTRESOURCEA(9743));
}

// The words are read as signed: with the mouse captured, positions left of or above the window are
// negative. A low word of 0xFFFB must give -5, not 65531, or the test for leaving the window would
// go wrong on that side.
TPoint point_du_message(const TMessage& msg) {
  return TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
}

}  // namespace

// An out-of-range choice is brought to the nearest end of the table instead of reading past it.
const Tzoom_du_satellite& Zoom_du_satellite(TChoix_du_zoom choix) {
  return kZooms[std::clamp<std::int32_t>(choix, kcz_0_030, kcz_0_300)];
}

// Formats with a fixed number of decimals, then replaces the point by the user's decimal
// separator. 0.03 with 3 decimals and " %" gives "0.030 %", or "0,030 %" where the separator is a
// comma.
std::string Texte_a_decimales(double valeur, int decimales, const char* suite) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.*f", decimales, valeur);
  // The separator's first character when it is one byte, else the point.
  const unsigned char separateur = static_cast<unsigned char>(sDecimal[0]);
  // A separator byte of 0x80 or more could be the first part of a multi-byte character, and
  // copying it alone would leave broken text, so the point stays.
  if (char* point = std::strchr(texte, '.'); point != nullptr && separateur != 0 && separateur < 0x80)
    *point = char(separateur);
  return std::string(texte) + suite;
}

std::string Texte_du_coefficient(TChoix_du_zoom choix) {
  return "Afficher un coefficient de " + std::to_string(Zoom_du_satellite(choix).nombre) + "%";
}

// The ghost around the pointer p, sized from the sums of the opposite sides of m. The pointer sits
// a third of the way across and down, not in the middle. With w = 120 and p.x = 100, the "fois
// trois" rate gives 40 to 220 and the other rate 70 to 160.
TRect Rectangle_fantome(TTaux_d_agrandissement taux, TPoint p, const TRect& m) {
  const std::int32_t w = m.left + m.right, h = m.top + m.bottom;
  if (taux == TDAG_fois_trois) return TRect{p.x - w / 2, p.y - h / 2, p.x + w, p.y + h};
  return TRect{p.x - w / 4, p.y - h / 4, p.x + w / 2, p.y + h / 2};
}

// ---- creation ------------------------------------------------------------------------------

TSatellite_Window::TSatellite_Window(TWinbase* owner) : Twindow(owner) {
  Satellite_Window = this;
  std::int32_t x = GetSystemMetrics(SM_CXFULLSCREEN) - 180;
  std::int32_t y = GetSystemMetrics(SM_CYFULLSCREEN) - 160;
  // "Move" and "Size" are flags the move and size handlers set to 1 when they first store a place,
  // so until then the defaults hold. A stored corner may lie left of or above the default but not
  // beyond it: with a default x of 1740, a stored 1800 becomes 1740 and a stored 300 is kept.
  if (RegGetPrivateProfileInt(kSection, "Move", 0) == 1) {
    x = std::min(x, RegGetPrivateProfileInt(kSection, "Left side", x));
    y = std::min(y, RegGetPrivateProfileInt(kSection, "Top side", y));
  }
  std::int32_t largeur = 320, hauteur = 200;
  if (RegGetPrivateProfileInt(kSection, "Size", 0) == 1) {
    largeur = RegGetPrivateProfileInt(kSection, "Width", 320);
    hauteur = RegGetPrivateProfileInt(kSection, "Height", 200);
  }
  if (!Incruster_dans_un_des_panneaux) {
    // The design's default corner leaves 140 of the 320 pixels past the
    // screen's right edge: the floating window is kept whole on the screen.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXFULLSCREEN) - largeur));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYFULLSCREEN) - hauteur));
  }
  la_souris_est_capturer = 0;
  number_of_position = 1;
  bitmap_periodique = charger_le_bouton_du_zoom();
  deja = false;
  afficher_les_positions_des_points = RegGetPrivateProfileInt(kSection, "Show the cursor dot position", 0) == 1;
  afficher_le_cadre_de_la_page = RegGetPrivateProfileInt(kSection, "Show the page position", 0) == 1;
  afont_zoom = Get_MakeDefaultCalibri(20, false);
  // Without a stored value the default 1 selects TDAG_fois_normal; 0 stands for TDAG_fois_trois.
  // The menu commands write the same two values.
  Taux_d_agrandissement =
      RegGetPrivateProfileInt(kSection, "Taux Agrandissement", 1) != 0 ? TDAG_fois_normal : TDAG_fois_trois;
  // The stored number is clamped before it becomes an enumeration value and a table index, so a
  // damaged setting cannot reach outside the four rows.
  const std::int32_t z = std::clamp(RegGetPrivateProfileInt(kSection, "Zoom", 0), 0, 3);
  Choix_du_zoom = TChoix_du_zoom(z);
  // Choice and coefficient are set before create, so that messages sent during creation find
  // usable values.
  zoom_coef_satellite = Zoom_du_satellite(Choix_du_zoom).coefficient;
  create("Satellite", x, y, largeur, hauteur, true, false, nullptr, -1);
  // Repeated once the window exists, for the repaint and the status line text.
  Changement_du_choix_du_zoom(TChoix_du_zoom(z));
  // Set last: the move and size messages that creation itself causes are ignored until then, and
  // so do not overwrite the stored place.
  cree_ = true;
}

TSatellite_Window::~TSatellite_Window() {
  if (afont_zoom != nullptr) DeleteObject(afont_zoom);
  if (bitmap_periodique != nullptr) DeleteObject(bitmap_periodique);
  // Compared first, because a newer overview may already have registered itself, and its pointer
  // must survive the end of the old one.
  if (Satellite_Window == this) Satellite_Window = nullptr;
}

// A docked overview is a child without frame or caption; a floating one is a pop-up that can be
// moved, resized and closed from its caption.
DWORD TSatellite_Window::Getstyle() {
  return Incruster_dans_un_des_panneaux ? WS_CHILD | WS_VISIBLE
                                        : WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
}

DWORD TSatellite_Window::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

// ---- place and size, stored while floating ---------------------------------------------

void TSatellite_Window::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  // A docked window's position is set by its panel, so storing it would spoil the place kept for
  // the floating window.
  if (!cree_ || Incruster_dans_un_des_panneaux || hwindow == nullptr) return;
  RECT r;
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileInt(kSection, "Move", 1);
  RegWritePrivateProfileInt(kSection, "Left side", r.left);
  RegWritePrivateProfileInt(kSection, "Top side", r.top);
}

void TSatellite_Window::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  // As for moves, nothing is stored while docked or during creation.
  if (!cree_ || Incruster_dans_un_des_panneaux || hwindow == nullptr) return;
  RECT r;
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileInt(kSection, "Size", 1);
  // The outer size, frame and caption included, which the constructor passes to create again next
  // time.
  RegWritePrivateProfileInt(kSection, "Width", r.right - r.left);
  RegWritePrivateProfileInt(kSection, "Height", r.bottom - r.top);
}

// ---- zoom choice -----------------------------------------------------------------------------

void TSatellite_Window::Changement_du_choix_du_zoom(TChoix_du_zoom choix) {
  // The common path for the constructor, the wheel and the menu. Choice and coefficient change
  // together before the repaint, and the choice is then stored for the next start.
  Choix_du_zoom = TChoix_du_zoom(std::clamp<std::int32_t>(choix, kcz_0_030, kcz_0_300));
  zoom_coef_satellite = Zoom_du_satellite(Choix_du_zoom).coefficient;
  Redraw(-1);
  RegWritePrivateProfileInt(kSection, "Zoom", Choix_du_zoom);
  Unit_status::Show_string(Texte_du_coefficient(Choix_du_zoom));
}

void TSatellite_Window::WMMOUSEWHEEL(TMessage& msg) {
  // Just the sign of the wheel movement counts: one message moves one step in the table, however
  // large its delta.
  const std::int16_t delta = std::int16_t(HIWORD(msg.WParam));
  const std::int32_t c = delta > 0 ? std::min<std::int32_t>(Choix_du_zoom + 1, kcz_0_300)
                                   : std::max<std::int32_t>(Choix_du_zoom - 1, kcz_0_030);
  // At either end of the table the step changes nothing, which saves a repaint and a write to the
  // settings.
  if (c != Choix_du_zoom) Changement_du_choix_du_zoom(TChoix_du_zoom(c));
}

// ---- mouse ----------------------------------------------------------------------------------

TRect TSatellite_Window::Rectangle_du_bouton() const {
  RECT r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  return TRect{r.right - 16, 0, r.right, 14};
}

void TSatellite_Window::WMMousemove(TMessage& msg) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, en_aide() ? "HELP2_CURSOR" : IDC_ARROW));
  const TPoint p = point_du_message(msg);
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // Tested by position because, under capture, messages also arrive for points outside the window.
  const bool dedans = p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom;
  if (!dedans) {
    if (la_souris_est_capturer) {
      // Leaving the overview: both windows are painted again, which takes
      // every ghost away.
      la_souris_est_capturer = 0;
      ReleaseCapture();
      Redraw(-1);
      if (Disque_window != nullptr) Disque_window->Redraw(-1);
    }
  } else {
    if (!la_souris_est_capturer) {
      la_souris_est_capturer = -1;
      // Capture is taken on the first move inside. Without it no message would tell that the
      // pointer has left, and the ghosts would stay on both windows.
      SetCapture(hwindow);
    }
    const TRect b = Rectangle_du_bouton();
    if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) {
      // Over the button a plain repaint replaces the ghost.
      Redraw(-1);
    } else if (Disque_window != nullptr && Disque_window->hwindow != nullptr) {
      // Both DCs are taken for one call, so that the ghost is drawn in the drawing and in the
      // overview from the same pointer position. Each goes back to the window it came from.
      HDC dessin = GetDC(Disque_window->hwindow);
      HDC satellite = GetDC(hwindow);
      Rozo_the_green_rectangle(dessin, satellite);
      ReleaseDC(hwindow, satellite);
      ReleaseDC(Disque_window->hwindow, dessin);
      deja = true;
    }
  }
  SetCursor(avant);
}

void TSatellite_Window::WMLBUTTONDOWN(TMessage& msg) {
  // A zoom from the overview must not be centred again on the page.
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = 0;
  // Capture is given up before the menu or the zoom starts; the next move over the overview takes
  // it again.
  if (la_souris_est_capturer) {
    la_souris_est_capturer = 0;
    ReleaseCapture();
  }
  deja = false;
  Redraw(-1);
  TDisque_window* w = Disque_window;
  if (w == nullptr) return;
  // In help mode the click is used up by the help topic and does not zoom.
  if (w->is_aide_context(kAideSatellite)) return;
  const TPoint p = point_du_message(msg);
  const TRect b = Rectangle_du_bouton();
  if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) {
    Creer_un_menu_surgissant();
    return;
  }
  Toutil_zoom* zoom = nullptr;
  // Finds the first zoom tool by its type. The cast leaves nil after each tool that does not
  // match, so zoom is still nil when the loop ends without a find.
  if (w->window_outils != nullptr)
    for (const auto& o : w->window_outils->col)
      if ((zoom = dynamic_cast<Toutil_zoom*>(o.get())) != nullptr) break;
  if (zoom == nullptr) return;
  // Origin and scale are given fixed values and the scroll bars recomputed before the zoom to the
  // ghost's area, which thus does not start from the view the user had.
  w->wmsg.origine = TPoint{-80, -20};
  w->wmsg.zoom_coef = 2.0;
  w->Determiner_les_ascenseurs(true);
  w->wmsg.receiver = w->hwindow;
  const TRect r = rect_before_position;
  zoom->Zoom_sur_2_point(w->wmsg, r.left, r.top, r.right, r.bottom);
  zoom->Invalidate_zoom_rozo(w->wmsg);
  if (redessiner_le_curseur_du_zoom) redessiner_le_curseur_du_zoom();
}

void TSatellite_Window::WMRButtonDown(TMessage&) { Creer_un_menu_surgissant(); }

// ---- keys: the ghost's area as a shape -----------------------------------------------------

void TSatellite_Window::WMKeyUP(TMessage& msg) {
  const std::int32_t touche = std::int32_t(msg.WParam);
  // Acts on release, so holding the key down does not add a shape at each repeat.
  if (touche != VK_SHIFT && touche != VK_CONTROL) return;
  POINT c;
  // The pointer's present place is asked for, since a key message carries none; with the pointer
  // off the overview, nothing is added.
  GetCursorPos(&c);
  ScreenToClient(hwindow, &c);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  if (c.x < client.left || c.x >= client.right || c.y < client.top || c.y >= client.bottom) return;
  TDisque_window* w = Disque_window;
  TCalque* calque = w != nullptr ? w->calque_actif() : nullptr;
  if (calque == nullptr) return;
  // The area the ghost covers, as last recorded for the drawing; its sides may come in either
  // order, hence the absolute values below.
  const TRect& a = rectangle_coordinate_main;
  const std::string n = std::to_string(number_of_position);
  const std::int32_t cx = (a.left + a.right) / 2, cy = (a.top + a.bottom) / 2;
  std::string nom;
  if (touche == VK_SHIFT) {
    calque->Ds_Start_path(cx, cy);
    // The largest circle inside the area: half its shorter side, so 400 by 300 gives a radius of
    // 150.
    calque->Ds_Add_cercle_elem(std::min(std::abs(a.top - a.bottom) / 2, std::abs(a.left - a.right) / 2));
    nom = "Le cercle \u00f8" + n;
  } else if ((GetKeyState(VK_RCONTROL) & 0x8000) != 0) {
    const double dx = double(a.right) - a.left, dy = double(a.bottom) - a.top;
    calque->Ds_Start_path(cx, cy);
    // Half the diagonal, so the circle passes through the four corners: 400 by 300 gives a radius
    // of 250.
    calque->Ds_Add_cercle_elem(std::sqrt(dx * dx + dy * dy) / 2);
    nom = "La position \u00f8" + n;
  } else {
    calque->Ds_Start_path(a.left, a.top);
    calque->Ds_Add_rectangle(std::abs(a.right - a.left), std::abs(a.bottom - a.top), true);
    nom = "La position #" + n;
  }
  // The name goes on the path while it is still being built, before the path is added to the
  // layer.
  calque->Ds_Add_name_l_element(nom);
  calque->Ds_Add_ce_chemin();
  // One counter serves the three kinds of name and moves on after a shape is added, so numbers do
  // not repeat while this window lives.
  ++number_of_position;
  Invalidate();
  w->Redraw(-1);
  // The undo step bears the shape's own name, and comes after the shape is in the layer.
  if (w->wmsg.col_dessin != nullptr) w->wmsg.col_dessin->Annul_Action_avec_une_chaine(nom, TK_Afficher_le_temps);
  MainWindow_selection_changer();
}

// ---- pop-up menu and commands ----------------------------------------------------------------

void TSatellite_Window::Creer_un_menu_surgissant() {
  HMENU m = CreatePopupMenu();
  auto coche = [](bool on) { return UINT(on ? MF_CHECKED : MF_UNCHECKED); };
  for (std::int32_t i = kcz_0_030; i <= kcz_0_300; ++i) {
    const Tzoom_du_satellite& z = kZooms[i];
    // The coefficients are floating-point values, so the tick is decided with a small tolerance
    // rather than by equality.
    wutil::Appendmenu(m, MF_STRING | coche(std::abs(zoom_coef_satellite - z.coefficient) < 1e-6), UINT_PTR(z.commande),
                Texte_a_decimales(z.coefficient, 3, " %").c_str());
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | coche(Taux_d_agrandissement == TDAG_fois_trois), kFoisTrois, "Fois trois");
  wutil::Appendmenu(m, MF_STRING | coche(Taux_d_agrandissement == TDAG_fois_normal), kFoisQuatre, "Fois quatre");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kFonctionnement, "Fonctionnement...");
  // Offered while the element list or the undo list is docked.
  if (Disque_window != nullptr && (Disque_window->panel_visible_element || Disque_window->panel_barre_redo_undo))
    wutil::Appendmenu(m, MF_STRING | coche(Incruster_dans_un_des_panneaux), kIncruster, "Incruster dans un des panneaux");
  wutil::Appendmenu(m, MF_STRING, kFermer, "Fermer cette fen\u00eatre");
  // The item pictures, kept until the menu has gone.
  Enregistrer_les_images_de_la_feuille();
  HBITMAP fermer = Peindre_une_image(14, 14, [](HDC dc) { rozo_close_bitmap(dc, 1, 0); });
  wutil::SetMenuItemBitmaps(m, kFermer, MF_BYCOMMAND, fermer, fermer);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | coche(afficher_les_positions_des_points), kPositions, "Indiquer la position des Points");
  wutil::Appendmenu(m, MF_STRING | coche(afficher_le_cadre_de_la_page), kCadre, "Afficher le cadre de la feuille");
  HBITMAP feuille = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9612));
  HBITMAP feuille_cadre = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9613));
  wutil::SetMenuItemBitmaps(m, kCadre, MF_BYCOMMAND, feuille, feuille_cadre);
  wutil::Appendmenu(m, MF_STRING | coche(ppr.Rec_grid.grille_visible != 0), kGrille, "Afficher la grille");
  // The miniature is offered while one of the image editors is installed.
  const bool gimp = Gimp_is_available();
  if (gimp || Paint_shop_pro_5_is_available() || RawTherapee_is_available() || Krita_is_available()) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, kBitmap, "Visualiser cette miniature en Bmp...");
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kAide, "Afficher l'aide");
  HBITMAP aide = Peindre_une_image(14, 14, [](HDC dc) { rozo_help_twip(dc, 0, 0, false); });
  wutil::SetMenuItemBitmaps(m, kAide, MF_BYCOMMAND, aide, aide);
  if (gimp) wutil::Appendmenu(m, MF_STRING, kBitmap, " Gimp...");
  POINT c;
  GetCursorPos(&c);
  // The choice is not returned here: it arrives at this window as a command message, handled by
  // WMCOMMAND.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  // Destroying a menu does not free the pictures attached to its items, so they are deleted here,
  // after the menu that used them.
  for (HBITMAP b : {fermer, feuille, feuille_cadre, aide})
    if (b != nullptr) DeleteObject(b);
}

// Records that the overview is off and forgets the global pointer before the window goes, so that
// code running during the destruction does not find it. Callers must not touch a member
// afterwards.
void TSatellite_Window::Fermer() {
  RegWritePrivateProfileInt(kZoomEnable, "Satellite", 0);
  if (Satellite_Window == this) Satellite_Window = nullptr;
  if (hwindow != nullptr) DestroyWindow(hwindow);  // frees this object
}

void TSatellite_Window::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The zoom commands come from the table, so a changed number there needs no change here.
  for (std::int32_t i = kcz_0_030; i <= kcz_0_300; ++i)
    if (id == kZooms[i].commande) {
      Changement_du_choix_du_zoom(TChoix_du_zoom(i));
      return;
    }
  switch (id) {
    case kFoisTrois:
    case kFoisQuatre:
      Taux_d_agrandissement = id == kFoisTrois ? TDAG_fois_trois : TDAG_fois_normal;
      Redraw(-1);
      RegWritePrivateProfileInt(kSection, "Taux Agrandissement", id == kFoisTrois ? 0 : 1);
      break;
    case kFonctionnement:
      call_help_for_this_id(kAideSatellite);
      break;
    // The window style is chosen at creation, so switching between docked and floating stores the
    // new mode, destroys this window and sends the drawing window the overview command again.
    case kIncruster: {
      Incruster_dans_un_des_panneaux = !Incruster_dans_un_des_panneaux;
      RegWritePrivateProfileInt(kZoomEnable, "Incruster dans un des panneaux", Incruster_dans_un_des_panneaux ? 1 : 0);
      // Copied to a local because the code after DestroyWindow may use locals and globals but no
      // member. The return, in place of a break, keeps it so.
      TDisque_window* w = Disque_window;
      Satellite_Window = nullptr;
      DestroyWindow(hwindow);  // frees this object: nothing of it is used below
      if (w != nullptr) w->Send_Commande(kCmdSatellite, 0);
      wmain_resize();
      Invalidate_les_panneaux();
      return;
    }
    case kFermer:
      // Posted, not called directly: the window closes in a later message, once this handler has
      // finished with the object.
      PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      RegWritePrivateProfileInt(kZoomEnable, "Satellite", 0);
      break;
    case kGrille:
      // The grid and its snapping switch together.
      ppr.Rec_grid.grille_visible = ppr.Rec_grid.grille_visible ? 0 : -1;
      ppr.Rec_grid.actif = ppr.Rec_grid.actif ? 0 : -1;
      // The grid settings are global, not the overview's own, so the drawing is repainted too.
      Redraw(-1);
      if (Disque_window != nullptr) Disque_window->Redraw(-1);
      break;
    case kPositions:
      afficher_les_positions_des_points = !afficher_les_positions_des_points;
      RegWritePrivateProfileInt(kSection, "Show the cursor dot position", afficher_les_positions_des_points ? 1 : 0);
      Redraw(-1);
      break;
    case kCadre:
      afficher_le_cadre_de_la_page = !afficher_le_cadre_de_la_page;
      RegWritePrivateProfileInt(kSection, "Show the page position", afficher_le_cadre_de_la_page ? 1 : 0);
      Redraw(-1);
      break;
    case kBitmap:
      Enregistrer_la_miniature();
      break;
    case kAide:
      if (Disque_window != nullptr) {
        // Help mode is switched on before the overview's topic is asked for.
        Disque_window->Set_aide(true);
        Disque_window->is_aide_context(kAideSatellite);
      }
      break;
    default:
      break;
  }
}

void TSatellite_Window::WMSYSCOMMAND(TMessage& msg) {
  // The system uses the low four bits of the command itself, so they are masked off before
  // comparing.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Fermer();
  } else {
    Twindow::WMSYSCOMMAND(msg);
  }
  // Reached after Fermer too, when this object may be gone: a free function is called and no
  // member is read.
  wmain_resize();
}

// Paints the overview into a 24-bit bitmap of the client area's size, saves it beside the document
// and offers it to other programs. Returns the file name, or an empty string when there is no
// window, no document name, no visible area or the file was not written.
std::string TSatellite_Window::Enregistrer_la_miniature() {
  if (hwindow == nullptr || Nom_du_document.empty()) return "";
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (c.right <= 0 || c.bottom <= 0) return "";
  // Painted without ghost nor hovered button, as the drawing shows.
  TBitmap image(c.right, c.bottom);
  image.SetPixelFormat(pf24bit);
  image.SetSize(c.right, c.bottom);
  PAINTSTRUCT ps;
  ps.rcPaint = c;
  // The flag is lowered straight after this one paint, so that later screen paints show the ghost
  // again.
  sans_fantome_ = true;
  Paint(image.Canvas()->Handle(), ps);
  sans_fantome_ = false;
  std::string fichier = Nom_du_document;
  const std::size_t barre = fichier.find_last_of("\\/");
  // The search starts after the last slash, so a dot in a folder name is not taken for an
  // extension. The first dot of the file name counts: "C:\a.b\plan.v2.dat" becomes
  // "C:\a.b\plan.bmp".
  const std::size_t point = fichier.find('.', barre == std::string::npos ? 0 : barre + 1);
  if (point != std::string::npos) fichier.erase(point);
  fichier += ".bmp";
  // A file that could not be written is said, with why, and offered to nobody.
  if (!Ecrire_l_export(hwindow, fichier, [&](const std::string& t) { image.SaveToFile(t); })) return "";
  Ouvrir_avec_de_multiple_programme(hwindow, ".bmp", fichier, c.right, c.bottom);
  return fichier;
}
