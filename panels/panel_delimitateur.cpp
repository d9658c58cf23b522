// The panel splitters.

#include "panels/panel_delimitateur.h"

#include <algorithm>
#include <set>

#include "foundation/uregedit.h"           // "Panel  N°15"
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_gradient.h"     // smooth_round_rectangle, destin_noir, dessin_rose
#include "framework/fenetres_du_shell.h"   // Fenetre_cadre_handle
#include "framework/window_list.h"         // Window_list
#include "framework/wmain_services.h"      // wmain_resize
#include "panels/wpanel_menu.h"            // the menu panel's snapshot
#include "platform/gdi/gdi.h"
#include "platform/vcl/contnrs.h"          // TObjectList
#include "platform/win/win.h"
#include "view/fenetres_auxiliaires.h"     // the panel widths window
#include "view/services_de_la_fenetre.h"   // the panel switches

// Holds plain pointers, one per splitter window. The width computed at the end of a drag relies on
// the order: the column nearest the frame's right edge comes first, then each next one to its
// left.
std::vector<twpanel_delimitateur*> liste_des_delimitateurs;

namespace {
constexpr const char* kSection = "Panel  N°15";

// A panel that is null or has no window counts as 0, so sums over the list simply pass over it.
std::int32_t largeur_de(TWinbase* w) {
  if (w == nullptr || w->hwindow == nullptr) return 0;
  RECT r{0, 0, 0, 0};
  GetWindowRect(w->hwindow, &r);
  return r.right - r.left;
}

// WindowFromPoint can return another program's window; only handles found in Window_list are
// accepted for repainting.
bool fenetre_du_programme(HWND h) {
  if (h == nullptr || Window_list == nullptr) return false;
  for (int i = 0; i < Window_list->Count(); ++i)
    if (auto* w = dynamic_cast<TWinbase*>(Window_list->Items(i)); w != nullptr && w->hwindow == h) return true;
  return false;
}
}  // namespace

// Read from the settings at each call, so a newly stored width applies from the next layout on.
std::int32_t Largeur_des_separateurs() { return RegGetPrivateProfileInt(kSection, "Separator width", 8); }

// Several kinds share one key: 3, 7 and 9 all store under "Perimeter width", so dragging one of
// them also sets the width for the others. An empty result keeps the drag from moving or storing
// anything.
std::string Cle_du_delimitateur(std::int32_t genre, bool elements_calques_et_annuler) {
  switch (genre) {
    case TDenom_historic: return "Historic width";
    case TDenom_element: return "Element width";
    case TDenom_perimeter: return "Perimeter width";
    case TDenom_denomination: return "Denomination width";
    case TDenom_160_couleur: return "16 millions width";
    case TDenom_Divadudidiv: return "Divadudidiv width";
    case TDenom_perimeter_with_historic: return "Perimeter width";
    case TDenom_layer_and_Historique: return "Historic width";
    case TDenom_perimeter_with_layer: return "Perimeter width";
    case TDenom_arc_en_ciel: return "Arc-en-ciel largeur";
    case TDenom_layer: return elements_calques_et_annuler ? "Element width" : "Layer width";
    case TDenom_attribut: return "Attribute width";
    case TDenom_horloge_a_quartz: return "Horloge width";
    case TDenom_denombrer: return "Dénominated width";
    case TDenom_font: return "Font width";
    case TDenom_texture: return "Texture width";
    case TDenom_historic_element_calque: return "Element width";
    case TDenom_true_type: return "True type width";
    case TDenom_palette: return "Palette width";
    case TDenom_gradian: return "Gradian width";
    case TDenom_graduate: return "Graduate width";
    case TDenom_Pictogrammes: return "Pictogramme width";
    default: return std::string();
  }
}

bool Elements_calques_et_annuler_affiches() {
  const TServices_de_la_fenetre* w = Disque_window_services();
  return w != nullptr && w->panel_visible_element != 0 && w->panel_layer != 0 && w->panel_barre_redo_undo != 0;
}

// Repeated clicks alternate: from 8, Ctrl gives 12, 24, 12 and Shift gives 24, 48, 24.
std::int32_t Largeur_du_separateur_apres_le_clic(std::int32_t w, bool shift, bool ctrl) {
  if (ctrl) return w == 12 ? 24 : 12;
  if (shift) return w == 24 ? 48 : 24;
  return w;
}

twpanel_delimitateur::twpanel_delimitateur(TWinbase* owner, T_Delimitateur genre, TWinbase* panneau,
                                           const char* title)
    : TRect_Window(owner), delimiteur_de_fenetre(genre), une_reference(panneau) {
  create(title, -1, -1, -1, -1, false, false, nullptr, 0);
}

// Takes the pointer out of the list however the window was closed; finding nothing, as when the
// list was emptied beforehand, is harmless.
twpanel_delimitateur::~twpanel_delimitateur() {
  auto& l = liste_des_delimitateurs;
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// As a child window it is placed in the frame's client coordinates, hence the conversions from
// screen points during a drag.
DWORD twpanel_delimitateur::Getstyle() { return WS_CHILD | WS_VISIBLE; }
std::string twpanel_delimitateur::GetClassName() { return "corvaseparator"; }

void twpanel_delimitateur::Set_Delimitateur(T_Delimitateur genre) {
  delimiteur_de_fenetre = genre;
  ShowWindow(hwindow, SW_SHOW);
  Redraw(-1);
  UpdateWindow(hwindow);
}

void twpanel_delimitateur::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  if (r.right - r.left > 5) {
    // One pixel larger to the right and below, so those two outline edges fall outside the client
    // area.
    Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    // White or black while the panel widths window is open: the splitters
    // then stand out as what that window adjusts.
    const bool largeurs = fenetres_auxiliaires.largeurs_ouvertes && fenetres_auxiliaires.largeurs_ouvertes();
    const COLORREF c = largeurs ? (interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0))
                                : (interface_sombre ? RGB(0, 0, 128) : RGB(249, 117, 96));
    smooth_round_rectangle(dc, r, c);
  } else if (interface_sombre) {
    destin_noir(dc, r);
  } else {
    dessin_rose(dc, r, RGB(255, 0, 0));
  }
}

void twpanel_delimitateur::WMLBUTTONDOWN(TMessage&) {
  // Kept for the whole drag: the release subtracts this width once for each column to the right.
  largeur_de_la_goulotte = Largeur_des_separateurs();
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0, ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (shift || ctrl) {
    RECT r{0, 0, 0, 0};
    GetWindowRect(hwindow, &r);
    RegWritePrivateProfileInt(kSection, "Separator width",
                              Largeur_du_separateur_apres_le_clic(r.right - r.left, shift, ctrl));
    // The new layout closes every splitter, this one included, so the handler returns without
    // touching the object again.
    wmain_resize();
    return;
  }
  // A second press during a drag would overwrite the menu picture's handle and lose the bitmap.
  if (down) return;
  SetCapture(hwindow);
  down = true;
  // The menu panel shows a still picture of its buttons while the columns move.
  if (twpanel_menu* m = Panneau_menu(); m != nullptr && m->hwindow != nullptr) {
    // Painted at once, because the copy below takes the pixels straight from the screen.
    m->Redraw(-1);
    UpdateWindow(m->hwindow);
    RECT c{0, 0, 0, 0};
    GetClientRect(m->hwindow, &c);
    HDC dc = GetDC(m->hwindow);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP b = CreateCompatibleBitmap(dc, c.right, c.bottom);
    HGDIOBJ a = SelectObject(mem, b);
    BitBlt(mem, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory DC before others can select it. The menu panel then
    // holds it until the button is released.
    SelectObject(mem, a);
    DeleteDC(mem);
    ReleaseDC(m->hwindow, dc);
    m->hbitmap_delim_menu = b;
  }
}

// Moves only the splitter; the panels keep their widths until release. It also sets `ficelle`, so
// a press and release without any move leaves a new splitter's key empty and stores nothing.
void twpanel_delimitateur::Effectuer_le_redimentionnement() {
  ficelle = Cle_du_delimitateur(delimiteur_de_fenetre, Elements_calques_et_annuler_affiches());
  if (ficelle.empty()) return;
  if (HWND cadre = Fenetre_cadre_handle()) {
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(cadre, &p);
    RECT r{0, 0, 0, 0};
    GetWindowRect(hwindow, &r);
    POINT haut{r.left, r.top};
    ScreenToClient(cadre, &haut);
    const std::int32_t w = r.right - r.left;
    // The right edge follows the cursor, as the splitter stands left of its panel: 8 wide with the
    // cursor at 500, it spans 492 to 500. Top and height stay as they were.
    Movewindow_update(p.x - w, haut.y, w, r.bottom - r.top);
  }
  if (fenetres_auxiliaires.relire_les_largeurs) fenetres_auxiliaires.relire_les_largeurs();
}

void twpanel_delimitateur::WMMousemove(TMessage& msg) {
  // Signed coordinates: with the mouse captured, they go negative left of or above the splitter.
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  RECT c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (down || (x >= 0 && y >= 0 && x < c.right && y < c.bottom)) SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
  if (!down) return;
  Effectuer_le_redimentionnement();
  // The windows on both sides of the splitter repaint as it goes.
  const std::int32_t s = Largeur_des_separateurs();
  POINT p{0, 0};
  GetCursorPos(&p);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  std::set<HWND> faites;
  // Probes every 12 pixels down the splitter's height; the set makes each window found repaint
  // only once per move.
  for (std::int32_t yy = r.top; yy < r.bottom; yy += 12)
    for (std::int32_t dx : {s, -s}) {
      HWND h = WindowFromPoint(POINT{p.x + dx, yy});
      if (h == hwindow || !fenetre_du_programme(h) || !faites.insert(h).second) continue;
      InvalidateRect(h, nullptr, FALSE);
      UpdateWindow(h);
    }
  Redraw(-1);
}

// Adds panel widths only, without the separators between them. When this splitter is absent from
// the list, the result is the total of all panels.
std::int32_t twpanel_delimitateur::Obtenir_cette_largeur(std::int32_t& position) {
  position = -1;
  std::int32_t somme = 0;
  for (std::size_t i = 0; i < liste_des_delimitateurs.size(); ++i) {
    if (liste_des_delimitateurs[i] == this) {
      position = std::int32_t(i);
      break;
    }
    somme += largeur_de(liste_des_delimitateurs[i]->une_reference);
  }
  return somme;
}

// Turns the cursor position into the panel's width: what lies between the cursor and the frame's
// right edge, less the columns and separators already standing there.
void twpanel_delimitateur::Mise_a_jours_des_panneaux_simultanement() {
  HWND cadre = Fenetre_cadre_handle();
  if (cadre == nullptr || ficelle.empty()) return;
  POINT origine{0, 0};
  ClientToScreen(cadre, &origine);
  POINT p{0, 0};
  GetCursorPos(&p);
  RECT client{0, 0, 0, 0};
  GetClientRect(cadre, &client);
  std::int32_t d = origine.x - p.x;
  for (std::size_t i = 0; i < liste_des_delimitateurs.size(); ++i) {
    // With a client width of 1000, the cursor at 600 and one earlier panel of 200 with a separator
    // of 8, `d` goes from -600 to -808 and 192 is stored.
    if (i > 0) d -= largeur_de(liste_des_delimitateurs[i - 1]->une_reference) + largeur_de_la_goulotte;
    if (liste_des_delimitateurs[i]->une_reference == une_reference) {
      RegWritePrivateProfileInt(kSection, ficelle.c_str(), client.right + d);
      // The layout rebuilds the list being walked, so the loop must end here.
      wmain_resize();
      return;
    }
  }
}

// The release after a Shift or Ctrl click is ignored, since such a click never sets `down`. The
// layout comes last because it closes this splitter.
void twpanel_delimitateur::WMLBUTTONUP(TMessage&) {
  if (!down) return;
  down = false;
  if (GetCapture() == hwindow) ReleaseCapture();
  if (twpanel_menu* m = Panneau_menu(); m != nullptr && m->hbitmap_delim_menu != nullptr) {
    DeleteObject(m->hbitmap_delim_menu);
    m->hbitmap_delim_menu = nullptr;
    m->Redraw(-1);
  }
  Mise_a_jours_des_panneaux_simultanement();
}

void Cleaner_la_liste_des_delimitateur() {
  // Each object goes with its window.
  const std::vector<twpanel_delimitateur*> l = liste_des_delimitateurs;
  liste_des_delimitateurs.clear();
  for (twpanel_delimitateur* d : l)
    if (d->hwindow != nullptr) DestroyWindow(d->hwindow);
}

// Calls must run from the rightmost column to the left, since the list keeps their order.
void Creer_et_deplacer_une_goulotte(TWinbase* cadre, T_Delimitateur genre, TWinbase* panneau, std::int32_t x,
                                    std::int32_t y, std::int32_t h) {
  auto* d = new twpanel_delimitateur(cadre, genre, panneau, "Délimiteur");  // freed with its window
  const std::int32_t s = Largeur_des_separateurs();
  // Placed before it is shown, with its right edge on the column's left.
  d->Movewindow_update(x - s, y, s, h);
  d->Set_Delimitateur(genre);
  liste_des_delimitateurs.push_back(d);
}
