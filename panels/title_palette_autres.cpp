// The title bars with buttons of their own: the action panel's, the
// divadudidiv panel's and the perimeter panel's.

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/hls_rvb.h"            // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/pascal_math.h"        // rnd: halves to even
#include "foundation/u_fast_bitmap.h"      // TFastBitmap2
#include "foundation/uregedit.h"           // section "Console"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // the refreshes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"                // tforme_groupe
#include "panels/title_palette.h"
#include "panels/panneaux_module.h"         // Image_de_menu_partagee
#include "panels/wpanel.h"                 // wpanel_perimetre_synthetic
#include "panels/wpanel_layer.h"           // Dessin_des_panneaux
#include "pictures/drawsym.h"              // rozo_plus_flag, rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"      // the hue wheel
#include "platform/system/clock.h"         // GetTickCount
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/menus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques

// Three title bars draw their own buttons over the base bar and hit-test them in pixels counted
// back from the right edge, so painting and click code must agree on the same numbers. A click
// opens a popup menu whose owner is the bar itself, so the choice comes back to that bar as
// WM_COMMAND. From there it is passed to a panel or to the drawing window, or applied directly to
// the drawing's layers. The hue wheel is the exception: it has no menu, counts colours while the
// button goes down and plots them on another panel until the button is released. The global
// pointers start out nil and are tested before each use.
T_is_oderer_show is_oderer_show_des_actions = TIOS_by_groupe;
TWinbase* wpanel_action = nullptr;
TWinbase* wpanel_divadudidiv = nullptr;
TCopies_du_perimetre copies_du_perimetre;

namespace {
// Null when the drawing window's services are not installed, so callers test the handle before
// posting or sending to it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
// Left and top are inside, right and bottom outside: with l = 145 and r = 161, x from 145 to 160
// is accepted.
bool dans(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}
// Takes ownership of `m`: the menu and the submenus attached to it are destroyed once tracking
// ends, so the caller must not use them afterwards. No return-command flag is given, so the choice
// reaches `owner` as a WM_COMMAND message rather than as a result here.
void suivre(HMENU m, HWND owner) {
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, owner, nullptr);
  DestroyMenu(m);
}
}  // namespace

// ---- the action panel's bar -------------------------------------------------------------

std::string twtitle_action::GetClassName() { return "Title_action"; }

void twtitle_action::Paint(HDC dc, PAINTSTRUCT& ps) {
  twtitle_palette::Paint(dc, ps);
  // Measured again at each painting, so the box follows the bar's width; until the first painting
  // it is empty and no click can hit it. In a bar 200 wide it spans x 166 to 176 and y 4 to 14, as
  // GDI leaves out the right and bottom edges. The strokes cross at its centre, (171, 9).
  rect_plus = RECT{xy_rect.right - 34, 4, xy_rect.right - 23, 15};
  Rectangle(dc, rect_plus.left, rect_plus.top, rect_plus.right, rect_plus.bottom);
  MoveToEx(dc, rect_plus.left + 5, rect_plus.top + 2, nullptr);
  LineTo(dc, rect_plus.left + 5, rect_plus.bottom - 2);
  MoveToEx(dc, rect_plus.left + 2, rect_plus.top + 5, nullptr);
  LineTo(dc, rect_plus.right - 2, rect_plus.top + 5);
}

void twtitle_action::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // The base bar goes first, so a click it acted on never opens the sort menu.
  if (Clic_de_base(x, y)) return;
  if (!PtInRect(&rect_plus, POINT{x, y})) return;
  const T_is_oderer_show o = is_oderer_show_des_actions;
  // The four display modes exclude each other, so at most one entry carries the check mark.
  auto coche = [o](T_is_oderer_show v) -> UINT { return o == v ? MF_CHECKED : 0; };
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING | coche(TIOS_by_groupe), 7100, "Classer par groupe");
  wutil::Appendmenu(m, MF_STRING | coche(TIOS_frequence), 7101, "Classer par fréquence");
  wutil::Appendmenu(m, MF_STRING | coche(TIOS_alphabetique), 7102, "Classer par ordre aphabétique");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | coche(TIOS_affichage_de_ts_les_actions), 7103, "Afficher toutes les actions");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 7104, "Réinitialiser la liste des actions");
  suivre(m, hwindow);
}

void twtitle_action::WMCOMMAND(TMessage& msg) {
  twtitle_palette::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // The message goes on with its parameters unchanged, and SendMessage returns only when the
  // action panel has handled it. Without the panel the choice is dropped.
  if (id >= 7100 && id <= 7104 && wpanel_action != nullptr && wpanel_action->hwindow != nullptr)
    SendMessageA(wpanel_action->hwindow, WM_COMMAND, msg.WParam, msg.LParam);
}

// ---- the divadudidiv panel's bar ------------------------------------------------------------

std::string twtitle_palette_chrome::GetClassName() { return "Title Palette chrome"; }

bool twtitle_palette_chrome::Cache_Paint(HDC dc) {
  twtitle_palette::Cache_Paint(dc);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const float x = float(xy_rect.right - 36), y = 1;
  // One slice per degree of hue, each two degrees wide so that it runs under the next one and
  // antialiasing leaves no gaps between them. The last slice, from 359, closes the circle over the
  // first degree.
  for (int i = 0; i < 360; ++i) {
    const COLORREF c = Get_HLS_RGB(i, 0.5, 1);
    Gdiplus::SolidBrush b(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
    g.FillPie(&b, x, y, 14, 14, float(i), 2);
  }
  return true;
}

// Colours compare as unsigned COLORREF values, in which blue weighs most, then green, then red. A
// colour that the search does not meet goes in just before the entry where it stopped, so the
// resulting order is approximate.
void Ajouter_une_couleur_au_recensement(std::vector<COLORREF>& liste, COLORREF c) {
  // The search below reads an entry before anything else, so an empty list must be handled first.
  if (liste.empty()) {
    liste.push_back(c);
    return;
  }
  // The step is halved before each move, so all the moves together stay below the starting `pas`
  // and `pos` cannot leave the list. With 8 entries it starts at 4 and moves by 2, 1 and 0,
  // reaching 1 or 7 at the furthest.
  std::size_t pos = liste.size() / 2, pas = pos;
  while (liste[pos] != c && pas != 0) {
    pas /= 2;
    if (static_cast<std::uint32_t>(liste[pos]) < static_cast<std::uint32_t>(c))
      pos -= pas;
    else
      pos += pas;
  }
  if (liste[pos] != c) liste.insert(liste.begin() + std::ptrdiff_t(pos), c);
}

void twtitle_palette_chrome::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  if (Clic_de_base(x, y)) return;
  // Taken before the census, so the time shown at the end covers both the counting and the
  // plotting.
  const auto debut = GetTickCount();
  // Left Ctrl or either Shift plots single pixels instead of 2 x 2 squares.
  const bool points = (GetKeyState(VK_LCONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // Captured before the wheel is tested, so the button-up comes back to this bar even when the
  // pointer has moved onto the panel; WMLBUTTONUP releases it.
  SetCapture(hwindow);
  GetClientRect(hwindow, &xy_rect);
  if (!dans(x, y, xy_rect.right - 36, 2, xy_rect.right - 22, 16)) return;
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  std::vector<COLORREF> couleurs;
  for (std::int32_t k = 0; k < d->list_calque->Count(); ++k) {
    TCalque* c = d->calque(k);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      TForme* f = c->forme(i);
      if (f == nullptr) continue;
      // The exact type is compared: a class derived from Tforme_TBitMap would be counted by its
      // fill and pen colours instead of its pixels.
      if (typeid(*f) == typeid(Tforme_TBitMap)) {
        auto* b = static_cast<Tforme_TBitMap*>(f);
        if (b->BitMap == nullptr) continue;
        TFastBitmap2 fb;
        fb.Copy(b->BitMap.get());
        // One pixel in sixteen is read: a 100 x 50 picture gives 25 x 13 = 325 samples.
        for (std::int32_t py = 0; py < b->BitMap->Height(); py += 4)
          for (std::int32_t px = 0; px < b->BitMap->Width(); px += 4) {
            const COLORREF p = fb.GetPixel(px, py);
            // Reduces a channel to 0, 48, 96, 144, 192 or 240, so pictures add few distinct
            // colours. 255 / 48 = 5.3 gives 240, which still fits a byte; exact halves go to the
            // even multiple, so 24 gives 0 and 72 gives 96.
            auto q = [](int v) { return rnd(v / 48.0) * 48; };
            Ajouter_une_couleur_au_recensement(couleurs, RGB(q(GetRValue(p)), q(GetGValue(p)), q(GetBValue(p))));
          }
      } else {
        // Fill and pen colours are counted as they are, without the rounding applied to pixels.
        Ajouter_une_couleur_au_recensement(couleurs, f->brush1.lbColor);
        Ajouter_une_couleur_au_recensement(couleurs, f->couleur_pinceau);
      }
    }
  }
  if (wpanel_divadudidiv != nullptr && wpanel_divadudidiv->hwindow != nullptr) {
    HWND p = wpanel_divadudidiv->hwindow;
    RECT r{0, 0, 0, 0};
    GetClientRect(p, &r);
    // The marks are drawn straight onto the panel, outside its own painting, so they last only
    // until it repaints.
    HDC dc = GetDC(p);
    HBRUSH blanc = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (COLORREF c : couleurs) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(c, h, l, s);
      // Lightness runs across the panel and hue down it; saturation is not used. On a panel of 200
      // x 180, hue 120 at lightness 0.5 lands at (100, 60).
      const std::int32_t mx = rnd(r.right * l), my = rnd(r.bottom / 360.0 * h);
      if (points) {
        SetPixelV(dc, mx, my, RGB(255, 255, 255));
      } else {
        RECT q{mx, my, mx + 2, my + 2};
        FillRect(dc, &q, blanc);
      }
    }
    ReleaseDC(p, dc);
  }
  const std::string t = std::to_string(couleurs.size()) + " " +
                        (couleurs.size() > 1 ? "Pixels coloriés en " : "Pixel colorié in ");
  Unit_status::Show_a_message_and_a_time(t.c_str(), std::int32_t(GetTickCount() - debut), 5000, false);
}

// Asks the panel to repaint at once, over the marks left by the button-down. This happens on any
// button-up over the bar, whether or not a census ran.
void twtitle_palette_chrome::WMLBUTTONUP(TMessage&) {
  if (GetCapture() == hwindow) ReleaseCapture();
  if (wpanel_divadudidiv != nullptr && wpanel_divadudidiv->hwindow != nullptr) {
    InvalidateRect(wpanel_divadudidiv->hwindow, nullptr, FALSE);
    UpdateWindow(wpanel_divadudidiv->hwindow);
  }
}

// ---- the perimeter panel's bar -----------------------------------------------------------

std::string twtitle_palette_perimetre::GetClassName() { return "title_palette_perimetre"; }

void twtitle_palette_perimetre::Paint(HDC dc, PAINTSTRUCT& ps) {
  twtitle_palette::Paint(dc, ps);
  // The "+" and the help tip start at the same offsets, 36 and 55 from the right, that
  // WMLBUTTONDOWN tests as 16-pixel squares; move them together.
  rozo_plus_flag(dc, xy_rect.right - 36, 2);
  rozo_help_twip(dc, xy_rect.right - 55, 2, false);
}

void twtitle_palette_perimetre::WMMousemove(TMessage& msg) {
  twtitle_palette::WMMousemove(msg);
  // Set after the base handler, so in help mode the help cursor is the one that stays.
  if (Disque_window_Aide && Disque_window_services() != nullptr) SetCursor(Curseur_du_programme("HELP_CURSOR"));
}

// The three squares do not overlap: in a bar 200 wide, help takes x 145 to 160, the menu 164 to
// 179 and the bubble 182 to 197.
void twtitle_palette_perimetre::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t r = xy_rect.right;
  if (dans(x, y, r - 55, 2, r - 39, 18)) {
    Aide_context(437);
  } else if (dans(x, y, r - 36, 2, r - 20, 18)) {
    Creer_le_menu_popup();
  } else if (dans(x, y, r - 18, 2, r - 2, 18)) {
    TServices_de_la_fenetre* w = Disque_window_services();
    // The joint closing applies only while all three panels are on. If one is already off, the
    // base click handles the bubble and its own close command.
    if (w != nullptr && w->panel_perimeter != 0 && w->panel_barre_redo_undo != 0 && w->panel_layer != 0) {
      // The flags are cleared before the resize, so that the layout and the redraw after it
      // already find the panels off.
      w->panel_perimeter = w->panel_barre_redo_undo = w->panel_layer = 0;
      wmain_resize();
      w->Redraw(-1);
      for (const char* cle : {"Panneau Périmètre", "Panneau refaire", "Panneau Layers"})
        RegWritePrivateProfileString("Console", cle, "Non");
    } else {
      Clic_de_base(x, y);
    }
  }
}

// The ids given here are those WMCOMMAND sorts out, so an entry added here needs its case there.
// What the menu offers depends on the number of layers and on the current selection.
void twtitle_palette_perimetre::Creer_le_menu_popup() {
  HMENU m = CreatePopupMenu();
  std::vector<HBITMAP> images;
  // The module's shared pictures go in as they are; a picture the module
  // could not load is loaded for this menu and freed with it.
  auto image = [&](HMENU menu, UINT id, HBITMAP partagee, auto charger) {
    HBITMAP b = partagee;
    if (b == nullptr)
      if ((b = charger()) != nullptr) images.push_back(b);
    // The same picture is given for the checked and unchecked states, so a checked entry shows it
    // too.
    if (b != nullptr) wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, b, b);
  };
  auto numero = [&](HMENU menu, UINT id, int n) {
    image(menu, id, Image_de_menu_partagee(n), [n] { return LoadBitmapA(nullptr, MAKEINTRESOURCEA(n)); });
  };
  auto nomme = [&](HMENU menu, UINT id, const char* n) {
    image(menu, id, Image_de_menu_partagee(n), [n] { return LoadBitmapA(nullptr, n); });
  };
  wutil::Appendmenu(m, MF_STRING, 230, "Copier la sélection");
  numero(m, 230, 121);
  wutil::Appendmenu(m, MF_STRING, 100, "Copier dans le presse-papier en Ascii");
  wutil::Appendmenu(m, MF_STRING, 101, "Copier l'image de ce panneau");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 9603, "Zoomer sur la sélection");
  numero(m, 9603, 122);
  wutil::Appendmenu(m, MF_STRING, 9478, "Zoomer sur la page");
  wutil::Appendmenu(m, MF_STRING, 305, "Zoomer sur la sélection suivante");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 513, "Gestion des calques...");
  numero(m, 513, 123);
  tcol_plan* d = Dessin_des_panneaux();
  const std::int32_t n = d != nullptr ? d->list_calque->Count() : 0;
  // The layer submenus need at least two layers; without a drawing `n` is 0 and they are left out.
  if (Disque_window_services() != nullptr && n >= 2) {
    HMENU actif = CreatePopupMenu(), voir = CreatePopupMenu(), cacher = CreatePopupMenu();
    for (std::int32_t i = 0; i < n; ++i) {
      TCalque* c = d->calque(i);
      if (c == nullptr) continue;
      // The thousands tell the submenu and the rest is the layer's index: layer 2 is 2002, 3002
      // and 4002. WMMENUSELECT recovers the index with id % 1000, which holds for indexes below
      // 1000. A nil layer is skipped but keeps its number, so the ids still match the list.
      wutil::Appendmenu(actif, MF_STRING | (i == d->index_actif ? MF_CHECKED : 0), UINT(2000 + i), c->nom.c_str());
      wutil::Appendmenu(voir, MF_STRING | (c->visible == 1 ? MF_CHECKED : 0), UINT(3000 + i), c->nom.c_str());
      if (c->visible == 1) nomme(voir, UINT(3000 + i), "bmp_visible");
      wutil::Appendmenu(cacher, MF_STRING | (c->visible == 0 ? MF_CHECKED : 0), UINT(4000 + i), c->nom.c_str());
      if (c->visible == 0) nomme(cacher, UINT(4000 + i), "bmp_invisible");
    }
    // Once attached, the three submenus belong to `m` and go with it when suivre destroys it.
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(actif), "Activer un de ces calques");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(voir), "Voir ce calque");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(cacher), "Cacher ce calque");
    wutil::Appendmenu(m, MF_STRING, 102, "Afficher tous les calques");
    nomme(m, 102, "bmp_visible");
    wutil::Appendmenu(m, MF_STRING, 103, "Afficher seulement le calque actif");
  }
  if (TCalque* c = MainWindow_calque_actif()) {
    const std::int32_t s = c->count_sel();
    // Asked for only when exactly one element is selected; otherwise `f` stays nil and neither the
    // rotation nor the ungrouping entries appear.
    TForme* f = s == 1 ? c->first_selection() : nullptr;
    if (s >= 2) {
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 1200, ("Grouper # " + std::to_string(s) + " éléments").c_str());
    } else if (f != nullptr && typeid(*f) == typeid(Tforme_TBitMap)) {
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 778, "Une rotation pour faire pivoter cette image à gauche");
      wutil::Appendmenu(m, MF_STRING, 779, "Une rotation pour faire pivoter cette image à droite ");
    } else if (f != nullptr && typeid(*f) == typeid(tforme_groupe)) {
      const std::int32_t membres = static_cast<tforme_groupe*>(f)->nombre_de_membres();
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 1202,
                        membres == 1 ? "Séparer Ce groupe de un élément"
                               : ("Séparer Ce groupe de " + std::to_string(membres) + " éléments").c_str());
    }
  }
  suivre(m, hwindow);
  // Deleted only after the menu has closed: a menu draws these pictures while it is shown but does
  // not own them.
  for (HBITMAP b : images) DeleteObject(b);
}

// Previews the layer under the pointer: it is shown alone for half a second, then every layer's
// visibility is put back. All three submenus preview alike, so 2002, 3002 and 4002 each show layer
// 2.
void twtitle_palette_perimetre::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  tcol_plan* d = Dessin_des_panneaux();
  // An entry that opens a submenu reports its position instead of an id, a small number that this
  // range leaves out, as it does the ordinary commands.
  if (d == nullptr || id < 2000 || id >= 5000) return;
  const std::int32_t i = id % 1000;
  const std::int32_t n = d->list_calque->Count();
  std::vector<std::uint8_t> avant;
  // Saved for all layers before any is changed, because the preview overwrites every flag.
  for (std::int32_t k = 0; k < n; ++k) avant.push_back(d->calque(k)->visible);
  for (std::int32_t k = 0; k < n; ++k) d->calque(k)->visible = k == i ? 1 : 0;
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  // The wait blocks this thread, so the menu does not respond until the preview is over.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (std::int32_t k = 0; k < n; ++k) d->calque(k)->visible = avant[std::size_t(k)];
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
}

void twtitle_palette_perimetre::WMCOMMAND(TMessage& msg) {
  twtitle_palette::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  HWND f = fenetre_du_dessin();
  switch (id) {
    case 230: case 305: case 513: case 778: case 779: case 1200: case 1202: case 9478:
      // Posted, so the drawing window acts after this handler has returned; 9603 below is sent and
      // is finished before the return.
      if (f != nullptr) PostMessageA(f, WM_COMMAND, WPARAM(id), 0);
      return;
    case 9603:
      if (f != nullptr) SendMessageA(f, WM_COMMAND, 9603, 0);
      return;
    case 100:
      if (copies_du_perimetre.en_ascii != nullptr) copies_du_perimetre.en_ascii();
      return;
    case 101:
      if (copies_du_perimetre.image != nullptr) copies_du_perimetre.image();
      return;
    case 5000:
      if (wpanel_perimetre_synthetic != nullptr && wpanel_perimetre_synthetic->hwindow != nullptr) {
        // Plays a right click at (1, 1) on the perimeter panel, so the panel's own right-button
        // handling answers.
        SendMessageA(wpanel_perimetre_synthetic->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(1, 1));
        SendMessageA(wpanel_perimetre_synthetic->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(1, 1));
      }
      return;
    default: break;
  }
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  // Counted again when the command arrives, so an id whose index is past the end of the present
  // list matches no range below.
  const std::int32_t n = d->list_calque->Count();
  // Shared by every layer command: refills the layer window, redraws the drawing, paints it at
  // once, then announces the selection change, since the active layer or what is visible may have
  // changed.
  auto rafraichir = [f] {
    Remplir_la_fenetre_des_calques();
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    if (f != nullptr) UpdateWindow(f);
    MainWindow_selection_changer();
  };
  if (id >= 2000 && id < 2000 + n) {
    d->index_actif = id - 2000;
    // Activating a layer also shows it, so the active layer is not left hidden; hiding one with
    // 4000 + i does not change which layer is active.
    d->calque(id - 2000)->visible = 1;
    rafraichir();
  } else if (id >= 3000 && id < 3000 + n) {
    d->calque(id - 3000)->visible = 1;
    rafraichir();
  } else if (id >= 4000 && id < 4000 + n) {
    d->calque(id - 4000)->visible = 0;
    rafraichir();
  } else if (id == 102 || id == 103) {
    // The whole `||` is the condition: 102 shows every layer, while 103 shows the active one and
    // hides the others.
    for (std::int32_t k = 0; k < n; ++k)
      d->calque(k)->visible = id == 102 || k == d->index_actif ? 1 : 0;
    rafraichir();
  }
}
