// twtitle_palette: the title bars of the docked panels.

#include "panels/title_palette.h"

#include <cstring>

#include "foundation/trec_pref.h"          // the Varlen preference
#include "foundation/wutil_draw.h"         // text_out_find
#include "foundation/wutil_fonts.h"        // Get_Make_Arial_Black
#include "foundation/wutil_gradient.h"     // Soft_rectangle
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/messages_prives.h"
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // wmain_resize, MainWindow_selection_changer
#include "panels/panel_records.h"          // Copier_un_nom_borne
#include "panels/panneaux_images.h"        // the pictures
#include "pictures/drawsym.h"              // rozo_help_twip
#include "pictures/paint_seven.h"          // the bubbles
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Null until a bar is assigned to it; the destructor resets it when the bar being destroyed is the
// one it points to.
twtitle_palette* title_palette_elements = nullptr;

namespace {
// Null while the drawing window's services are not installed, so callers test the handle before
// sending it a command.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// The caption's font: "Arial Black" 18 with the Varlen preference, else
// "Calibri" 18.
HFONT police_du_titre() {
  // Either branch hands over a font that the caller owns: both painting methods deselect it and
  // then delete it.
  if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0) return Get_Make_Arial_Black(18);
  return CreateFontA(18, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Calibri");
}

}  // namespace

// Copies a picture pixel by pixel, treating pure white as transparent so that the gradient shows
// through. `debut` skips that many rows and columns at the top and left while the offsets still
// count from the bitmap's corner: with debut 1 and offsets 3, 3, the first pixel read is (1, 1)
// and it lands on (4, 4). A null bitmap draws nothing, which is how a bar without a picture works.
void Poser_les_pixels_non_blancs(HDC dc, HBITMAP b, std::int32_t dx, std::int32_t dy, std::int32_t debut) {
  if (b == nullptr) return;
  BITMAP info{};
  GetObjectA(b, sizeof info, &info);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(mem, b);
  for (std::int32_t y = debut; y < info.bmHeight; ++y)
    for (std::int32_t x = debut; x < info.bmWidth; ++x) {
      // The mask also turns CLR_INVALID (0xFFFFFFFF) into white, so a pixel that cannot be read is
      // skipped.
      const COLORREF c = GetPixel(mem, x, y) & 0xFFFFFF;
      if (c != 0xFFFFFF) SetPixelV(dc, x + dx, y + dy, c);
    }
  SelectObject(mem, a);
  DeleteDC(mem);
}

// Fills the fields without creating the window; the unnamed bool only tells this overload from the
// next. Image 0 leaves the bitmap handle null.
twtitle_palette::twtitle_palette(TWinbase* owner, const char* caption, std::int32_t image, COLORREF c,
                                 std::int32_t fermeture, COLORREF fonte, bool)
    : TMoving_Paint_Capture(owner), couleur(c), valeur_fermeture(fermeture), une_couleur_fonte(fonte) {
  Enregistrer_les_images_des_panneaux();
  if (image != 0) handle_bitmap_bitmap = LoadBitmapA(nullptr, MAKEINTRESOURCEA(image));
  Copier_un_nom_borne(nom_libeler, sizeof nom_libeler, caption);
}

twtitle_palette::twtitle_palette(TWinbase* owner, const char* caption, std::int32_t image, COLORREF c,
                                 std::int32_t fermeture, COLORREF fonte)
    : twtitle_palette(owner, caption, image, c, fermeture, fonte, true) {
  // A virtual call made during this constructor reaches this class's overrides, not those of a
  // derived class. A derived bar that needs its own class name therefore has to build on the bool
  // overload and call Create itself.
  Create(caption);
}

twtitle_palette::~twtitle_palette() {
  if (title_palette_elements == this) title_palette_elements = nullptr;
  if (handle_bitmap_bitmap != nullptr) DeleteObject(handle_bitmap_bitmap);
}

std::string twtitle_palette::GetClassName() { return "Corva_twtitle_palette_only_color_used"; }

DWORD twtitle_palette::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

// The close button's hit box, shared by hover and click so that both agree. The upper bounds are
// exclusive: in a bar 200 wide and 20 high it covers x 183 to 193 and y 4 to 16.
bool twtitle_palette::Sur_la_fermeture(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) {
  return x >= right - 17 && x < right - 6 && y >= 4 && y < bottom - 3;
}

void twtitle_palette::Peindre_la_barre(HDC dc, std::int32_t decalage_image) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t right = xy_rect.right, bottom = xy_rect.bottom;
  // `captured` is true while the pointer is over the bar, so the reversed gradient serves as the
  // hover effect.
  if (captured)
    soft_rectangle_inverse(dc, -1, -1, right + 1, bottom + 1, couleur);
  else
    Soft_rectangle(dc, -1, -1, right + 1, bottom + 1, couleur);
  Poser_les_pixels_non_blancs(dc, handle_bitmap_bitmap, decalage_image, 3, 1);
  HFONT f = police_du_titre();
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, une_couleur_fonte);
  const std::string caption = nom_libeler;
  // The lambda measures with the font selected in `dc`, so the font must already be selected here
  // for the widths to match what TextOutA draws.
  const std::string t = Texte_affiche(caption, right, [dc](const std::string& s) {
    SIZE z{0, 0};
    GetTextExtentPoint32A(dc, s.c_str(), std::int32_t(s.size()), &z);
    return std::int32_t(z.cx);
  });
  if (!t.empty()) {
    TextOutA(dc, 24, 2, t.c_str(), std::int32_t(t.size()));
    // The colour passed for "Exif" is orange when the whole caption fits and blue when
    // Texte_affiche returned a different text.
    text_out_find(dc, 24, 2, t, "Exif", t == caption ? RGB(251, 156, 9) : RGB(0, 0, 255));
  }
  SelectObject(dc, a);
  DeleteObject(f);
  if (k_mouse_survolle_fermeture)
    Rozo_bulle_Jaune(dc, right - 17, 3);
  else
    Rozo_bulle_rouge(dc, right - 17, 3);
}

bool twtitle_palette::Cache_Paint(HDC dc) {
  Peindre_la_barre(dc, 3);
  return true;
}

// Updates the hover state without repainting. Capturing the mouse on entry keeps the moves coming
// once the pointer has left, and the first of those moves releases the capture and clears
// `captured`.
void twtitle_palette::Survol_de_base(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) SetCursor(Curseur_du_programme("HELP2_CURSOR"));
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  POINT ecran{x, y};
  ClientToScreen(hwindow, &ecran);
  // Under capture the coordinates can be negative or past the edges, hence the bounds test.
  // WindowFromPoint also rejects a point where another window covers the bar.
  const bool dedans = x >= 0 && y >= 0 && x < xy_rect.right && y < xy_rect.bottom && WindowFromPoint(ecran) == hwindow;
  if (dedans) {
    if (GetCapture() != hwindow) SetCapture(hwindow);
    captured = true;
  } else {
    if (GetCapture() == hwindow) ReleaseCapture();
    captured = false;
  }
  const bool avant = k_mouse_survolle_fermeture;
  k_mouse_survolle_fermeture = dedans && Sur_la_fermeture(x, y, xy_rect.right, xy_rect.bottom);
  // Sent only on the move that enters the button, not on each move within it.
  if (k_mouse_survolle_fermeture && !avant)
    if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WMP_STATUS_TOOLS, 1054, 0);
}

void twtitle_palette::WMMousemove(TMessage& msg) {
  Survol_de_base(msg);
  Invalidate();
}

// Returns true when the click has been used up, so a derived bar can go on to test its own zones
// on false. Help comes first: a click taken by is_aide_context closes nothing.
bool twtitle_palette::Clic_de_base(std::int32_t x, std::int32_t y) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(408)) return true;
  GetClientRect(hwindow, &xy_rect);
  if (Sur_la_fermeture(x, y, xy_rect.right, xy_rect.bottom)) {
    // The bar does not close its panel itself; it sends the command it was given to the drawing
    // window. SendMessageA waits for the handler, so the layout and repaint calls below run after
    // the command has been processed.
    if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, WPARAM(valeur_fermeture), 0);
    // The element-type field's message: 3.2 s in black, then the status
    // line shows what it showed before.
    Unit_status::Show_a_message("Fermeture d'un panneau", 3200, RGB(0, 0, 0), -1);
    wmain_resize();
    wmain_MainWindow_invalidate();
    MainWindow_selection_changer();
    return true;
  }
  // The left 20 pixels, where the picture sits, open a one-item menu at the pointer.
  if (x < 20) {
    HMENU m = CreatePopupMenu();
    const std::string t = std::string("Fermer le pannneau : \"") + nom_libeler + "\"";
    wutil::Appendmenu(m, MF_STRING, 9426, t.c_str());
    POINT p{0, 0};
    GetCursorPos(&p);
    // Without TPM_RETURNCMD the choice comes back to this window as a WM_COMMAND with id 9426,
    // handled in WMCOMMAND, so the menu can be destroyed at once.
    TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    return true;
  }
  return false;
}

void twtitle_palette::WMLBUTTONDOWN(TMessage& msg) { Clic_de_base(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)); }

void twtitle_palette::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  if (LOWORD(msg.WParam) == 9426)
    if (HWND d = fenetre_du_dessin()) {
      // Posted rather than sent: the closing command waits in the queue until this handler has
      // returned.
      PostMessageA(d, WM_COMMAND, WPARAM(valeur_fermeture), 0);
      MainWindow_selection_changer();
    }
}

// ---- the history panel's bar ---------------------------------------------------------

std::string twtitle_palette_annuler::GetClassName() { return "Title_palette_annuler"; }

// Draws the whole bar in a memory bitmap and copies it over in one BitBlt, which avoids flicker
// when mouse moves repaint it. An empty client area returns before any GDI object is created.
void twtitle_palette_annuler::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t right = xy_rect.right, bottom = xy_rect.bottom;
  if (right <= 0 || bottom <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, right, bottom);
  HGDIOBJ a = SelectObject(mem, b);
  Soft_rectangle(mem, -1, -1, right + 1, bottom + 3, couleur);
  Poser_les_pixels_non_blancs(mem, handle_bitmap_bitmap, 2, 2, 1);
  HFONT f = police_du_titre();
  HGDIOBJ af = SelectObject(mem, f);
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, une_couleur_fonte);
  TextOutA(mem, 16, 2, nom_libeler, std::int32_t(std::strlen(nom_libeler)));
  SelectObject(mem, af);
  DeleteObject(f);
  if (k_mouse_survolle_fermeture)
    Rozo_bulle_Jaune(mem, right - 21, 3);
  else
    Rozo_bulle_rouge(mem, right - 21, 3);
  rozo_help_twip(mem, right - 37, 2, false);
  BitBlt(dc, 0, 0, right, bottom, mem, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while selected in a DC, so the old one goes back first.
  SelectObject(mem, a);
  DeleteObject(b);
  DeleteDC(mem);
}

void twtitle_palette_annuler::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // The shared zones win: in a very narrow bar, a click in the left 20 pixels opens the menu even
  // where the help zone overlaps it.
  if (Clic_de_base(x, y)) return;
  GetClientRect(hwindow, &xy_rect);
  // The help zone lies just left of the close box: in a bar 200 wide it takes x 166 to 181, and
  // the close box starts at 183.
  if (x >= xy_rect.right - 34 && x < xy_rect.right - 18) Aide_context(427);
}
