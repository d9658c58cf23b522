// The second-screen view: the drawing at the drawing window's zoom and
// scroll position with its renderer, and the right button's menu.

#include "view/second_ecran.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"       // the start-up switch
#include "model/col_plan.h"            // tcol_plan
#include "model/origine_pixel.h"       // origine_pixel: the shared scroll offset
#include "model/wformes.h"             // TForme       // origine_pixel: the shared scroll offset
#include "pictures/image_peinte.h"    // Peindre_une_image
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"     // GetScrollInfo
#include "platform/win/menus.h"        // the pop-up menu
#include "platform/win/resources.h"    // LoadBitmapA, register_bitmap_painter
#include "platform/win/win.h"
#include "foundation/trec_pref.h"           // the renderer switches
#include "foundation/wmain_state.h"         // interface_sombre
#include "model/view_mapping.h"         // map_mode
#include "view/disque_window_base.h"
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

bool Afficher_le_dual_screen_au_demarrage = false;

namespace {

// The picture of "À Propos..." (9500), 14 x 14: the program's information
// badge, a blue disc with a white "i" in it.
HBITMAP peindre_a_propos() {
  return Peindre_une_image(14, 14, [](HDC dc) {
    // COLORREF stores its bytes as 0x00BBGGRR, so 0xC06000 is blue 0xC0, green 0x60, red 0.
    HBRUSH bleu = CreateSolidBrush(0xC06000);
    HPEN bord = CreatePen(PS_SOLID, 1, 0x803000);
    HGDIOBJ ab = SelectObject(dc, bleu);
    HGDIOBJ ap = SelectObject(dc, bord);
    Ellipse(dc, 0, 0, 14, 14);
    // The previous pen and brush go back into the DC first, because a GDI object must not be
    // deleted while it is still selected.
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(bord);
    DeleteObject(bleu);
    // FillRect leaves out the right and bottom edges: the dot covers x 6 to 7 and y 3 to 4, the
    // bar x 6 to 7 and y 6 to 10, which centres both in the 14-pixel width.
    const RECT point{6, 3, 8, 5};
    const RECT barre{6, 6, 8, 11};
    FillRect(dc, &point, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(dc, &barre, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  });
}

HBITMAP charger_l_image_a_propos() {
  // The static initialiser runs on the first call only, so the painter is registered once, and
  // before the LoadBitmapA below asks for it. The name "#9500" is the text form of the integer id
  // 9500.
  static const bool enregistre = [] {
    platform::register_bitmap_painter("#9500", peindre_a_propos);
    return true;
  }();
  (void)enregistre;
  return LoadBitmapA(nullptr, MAKEINTRESOURCEA(9500));
}
}  // namespace

Twindow_supplement_dual_screen::Twindow_supplement_dual_screen(TDisque_window_base* d, std::int32_t x, std::int32_t y,
                                                               std::int32_t largeur, std::int32_t hauteur)
    : Twindow(d), disque(d) {
  // Called in the constructor body, where the object already has this class as its dynamic type,
  // so virtual calls made during creation reach the overrides below. The disque member is set by
  // then too.
  create("Moniteurs suppl\u00e9mentaires", x, y, largeur, hauteur, false, false, nullptr, -1);
}

Twindow_supplement_dual_screen::~Twindow_supplement_dual_screen() {
  // The test keeps a view that is going away from clearing a reference that is already null or
  // names another view.
  if (disque != nullptr && disque->une_fenetre_supplementaire == this) disque->une_fenetre_supplementaire = nullptr;
}

DWORD Twindow_supplement_dual_screen::Getstyle() { return WS_POPUP | WS_VISIBLE; }

void Twindow_supplement_dual_screen::Setupwindow() {
  Twindow::Setupwindow();
  son_origine_de_positionnement = TPoint{0, 0};
}

// Fills the background, then draws with one of three renderers chosen by trec_pref: GDI+ with
// anti-aliasing, the drawing window's own in-memory method, or plain GDI. Without a drawing, or in
// plain GDI when the scroll bars cannot be read, only the background appears.
void Twindow_supplement_dual_screen::Paint(HDC dc, PAINTSTRUCT& ps) {
  RECT c{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  {
    HBRUSH fond = CreateSolidBrush(interface_sombre ? 0x000000 : 0xFFFFFF);
    const RECT tout{-1, -1, c.right, c.bottom};
    FillRect(dc, &tout, fond);
    DeleteObject(fond);
  }
  if (disque == nullptr || disque->wmsg.col_dessin == nullptr) return;
  tcol_plan* plan = disque->wmsg.col_dessin;
  SCROLLINFO h, v;
  h.cbSize = v.cbSize = sizeof(SCROLLINFO);
  h.fMask = v.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // h and v hold values only when both calls succeed, so each use of nPos below is guarded by
  // lues.
  const bool lues = disque->hwindow != nullptr && GetScrollInfo(disque->hwindow, SB_HORZ, &h) &&
                    GetScrollInfo(disque->hwindow, SB_VERT, &v);
  try {
    if (trec_pref.bool_radio_affichage_anti_crenelage) {
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
      if (lues && (h.nPos != 0 || v.nPos != 0)) {
        origine_pixel = TPoint{h.nPos, v.nPos};
        // The shift is negative: with the bars at (300, 200), the drawing's pixel (300, 200) lands
        // on the view's corner. The same position goes into origine_pixel, the scroll offset
        // shared with other code, before the plan draws.
        g.TranslateTransform(Gdiplus::REAL(-h.nPos), Gdiplus::REAL(-v.nPos));
      } else {
        origine_pixel = son_origine_de_positionnement;
      }
      TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
      // Twips per pixel at the current zoom: 1440 twips to the inch, divided by the DPI and the
      // zoom. At 96 DPI and a zoom_coef of 2 this gives 1440 / 96 / 2 = 7.5.
      const double s = 1440.0 / GetDeviceCaps(dc, LOGPIXELSX) / disque->wmsg.zoom_coef;
      plan->rozo(nullptr, dc, &g, &tout, float(s), nullptr);
    } else if (trec_pref.bool_radio_affichage_en_memoire) {
      disque->Rozo_Zorid_methode(dc, TRect{0, 0, c.right, c.bottom});
    } else if (lues) {
      // Kept in the member as well as used here: Montrer_une_forme_seule places its shape with it
      // between paints, and the anti-aliased branch falls back on it when there is no scroll
      // offset.
      son_origine_de_positionnement = TPoint{h.nPos, v.nPos};
      map_mode(dc, type_mode::client, son_origine_de_positionnement, disque->wmsg.zoom_coef);
      POINT coin[2] = {{ps.rcPaint.left, ps.rcPaint.top}, {ps.rcPaint.right, ps.rcPaint.bottom}};
      // The rectangle to repaint arrives in pixels and the plan needs it in drawing units, so the
      // conversion has to follow map_mode, whose mapping it applies.
      DPtoLP(dc, coin, 2);
      TRect zone{coin[0].x, coin[0].y, coin[1].x, coin[1].y};
      plan->paint(dc, &zone, nullptr);
    }
  } catch (...) {
    // A failing paint leaves the background.
    Signaler_l_echec("Dessin du second écran");
  }
  // Placed after the catch so that the DC returns to plain pixels even when a renderer threw
  // halfway through.
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
}

void Twindow_supplement_dual_screen::Montrer_une_forme_seule(TForme& forme) {
  if (hwindow == nullptr || disque == nullptr) return;
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (c.right <= 0 || c.bottom <= 0) return;
  HDC ecran = GetDC(hwindow);
  HDC mem = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, c.right, c.bottom);
  HGDIOBJ ancienne = SelectObject(mem, image);
  // Filled while the memory DC still counts in pixels; once map_mode has run, the same rectangle
  // would be read in drawing units. The page is white here even with the dark interface.
  FillRect(mem, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  map_mode(mem, type_mode::client, son_origine_de_positionnement, disque->wmsg.zoom_coef);
  POINT coin[2] = {{0, 0}, {c.right, c.bottom}};
  DPtoLP(mem, coin, 2);
  TRect zone{coin[0].x, coin[0].y, coin[1].x, coin[1].y};
  try {
    forme.paint(mem, &zone);
  } catch (...) {
    // A shape that cannot paint leaves the white page.
    Signaler_l_echec("Dessin de l'élément « " + std::string(forme.name) + " » sur le second écran");
  }
  // BitBlt reads its source coordinates in the memory DC's logical units, so the mapping must be
  // back to pixels before the copy.
  SetMapMode(mem, MM_TEXT);
  SetViewportOrgEx(mem, 0, 0, nullptr);
  SetWindowOrgEx(mem, 0, 0, nullptr);
  BitBlt(ecran, 0, 0, c.right, c.bottom, mem, 0, 0, SRCCOPY);
  // The bitmap has to leave the memory DC before it can be deleted, and the DC goes after it.
  SelectObject(mem, ancienne);
  DeleteObject(image);
  DeleteDC(mem);
  ReleaseDC(hwindow, ecran);
}

// Builds the menu afresh at each click, so the check marks show the current state. The choice is
// not returned here: it comes to hwindow as WM_COMMAND and is handled by WMCOMMAND.
void Twindow_supplement_dual_screen::WMRButtonDown(TMessage&) {
  HMENU m = CreatePopupMenu();
  const bool pad = disque != nullptr && disque->une_fenetre_directionnelle != nullptr;
  wutil::Appendmenu(m, MF_STRING | (pad ? MF_CHECKED : MF_UNCHECKED), kFleches, "Afficher les fl\u00e8ches de directions");
  wutil::Appendmenu(m, MF_STRING | MF_MENUBREAK, 0, "");
  wutil::Appendmenu(m, MF_STRING | (Afficher_le_dual_screen_au_demarrage ? MF_CHECKED : MF_UNCHECKED), kAuDemarrage,
              "Afficher le dual screen au d\u00e9marrage");
  wutil::Appendmenu(m, MF_STRING | MF_MENUBREAK, 0, "");
  wutil::Appendmenu(m, MF_STRING, kFermer, "Fermer cette fen\u00eatre");
  wutil::Appendmenu(m, MF_STRING, kAPropos, "\u00c0 Propos...\tCtrl + F2");
  HBITMAP image = charger_l_image_a_propos();
  // The same picture serves the checked and unchecked states. The menu does not own it, so it is
  // deleted separately, after the menu is destroyed.
  if (image != nullptr) wutil::SetMenuItemBitmaps(m, kAPropos, MF_BYCOMMAND, image, image);
  POINT c;
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  if (image != nullptr) DeleteObject(image);
}

void Twindow_supplement_dual_screen::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case kFleches:
      // The local menu id is translated into the drawing window's own command number, and posted
      // rather than run from here.
      if (disque != nullptr) disque->Post_Commande(kCmdFlechesDeDirection, 0);
      break;
    case kAuDemarrage:
      // The flag and the stored preference change together, so the next menu and the next start
      // agree.
      Afficher_le_dual_screen_au_demarrage = !Afficher_le_dual_screen_au_demarrage;
      RegWritePrivateProfileInt(kSectionDualScreen, kCleDualScreen, Afficher_le_dual_screen_au_demarrage ? 1 : 0);
      break;
    case kFermer:
      // Cleared before the destruction so that nobody reaches the view through the drawing window
      // while it is being torn down; the destructor's test then finds nothing to do.
      if (disque != nullptr) disque->une_fenetre_supplementaire = nullptr;
      // No member may be used after this call, which is why nothing but the break follows.
      DestroyWindow(hwindow);  // frees this object
      break;
    case kAPropos:
      if (disque != nullptr) disque->Post_Commande(kAPropos, 0);
      break;
    default:
      break;
  }
}
