// The drop-downs of the line bar and the layer menu's commands.
//
// Index
//   1. rules (cells, rows, the width chart, pen motif presets)
//   2. the layer drop-down and the layer menu
//   3. the indexed colour drop-down
//   4. the line end drop-down
//   5. the pen motif drop-down
//   6. the stroke width drop-down
//   7. the bar's toggles (WM_USER+41, +185, +1006)

#include "panels/barre_listes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // rnd
#include "foundation/uregedit.h"
#include "foundation/wutil_draw.h"     // loadandshowposition
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h" // Rozo_rectangle_soft
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "io/dxf_couleurs.h"           // Chercher_la_couleur_correspondant_au_code_DXF
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/de_doted.h"            // rozo_ligne_with_dash_style
#include "model/dialplan.h"            // Get_un_nom
#include "model/tforme_color.h"        // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/font_ob2.h"
#include "model/tool_defaults.h"       // ppr
#include "model/view_mapping.h"        // map_mode
#include "panels/barre_popup.h"
#include "panels/wpanel_layer.h"       // Basculer_la_recherche_multi_calques
#include "pictures/drawsym.h"          // the eyes
#include "pictures/paint_seven.h"      // Rozo_bulle_Jaune
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/classes.h"      // TStringList
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "view/couleur_de_creation.h"  // couleur_du_bouton_gauche, couleur_du_bouton_droit
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"  // Fenetre_des_calques_ouverte
#include "view/figures_inserees.h"     // dialogues_des_generateurs
#include "view/outil_fleche_etat.h"    // options_outil_fleche
#include "view/panneaux_state.h"       // wpanel_layer
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr const char* kAttributs = "Attributs";
constexpr std::int32_t kEtiquetteCalque = 1502;   // "Ajouter un calque"
constexpr std::int32_t kEtiquetteCotation = 1336; // "La cotation"
constexpr const char* kEtiquetteMotif = "Le motif des plumes";

// The cast to int16 keeps the sign of the packed coordinate, so a point left of or above the
// client area comes out negative. A low word of 0xFFFF gives -1, not 65535, and the range tests
// further down can then reject it.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }

// The right and bottom edges are excluded. Two stacked rows that share an edge therefore never
// both claim the same point.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The measure uses the font selected in the context at that moment, so callers select theirs
// first. If the call fails, the size stays at zero.
SIZE taille(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s;
}

// Nothing happens while the main window or its menu does not exist, so the drop-downs can call
// this at any stage of start-up or closing.
void cocher_le_menu(std::int32_t id, bool coche) {
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, UINT(id), MF_BYCOMMAND | (coche ? MF_CHECKED : MF_UNCHECKED));
}

// A client rectangle starts at 0,0, so callers use right and bottom directly as width and height.
// A failed call leaves both at zero, which the hit-test functions below treat as no area.
TRect client_de(HWND h) {
  TRect c{0, 0, 0, 0};
  GetClientRect(h, &c);
  return c;
}

// Without a window the point comes back unconverted. The constructors rely on this when they are
// given no bar: they still get a position, counted from the screen corner.
POINT ecran(HWND h, std::int32_t x, std::int32_t y) {
  POINT p{x, y};
  if (h != nullptr) ClientToScreen(h, &p);
  return p;
}

// The painting surface: the framework's paint is already double-buffered
// (WMPaint hands Paint its memory picture), so the drop-downs draw straight
// into it.
struct Hors_ecran {
  // The context is borrowed from the caller: there is no destructor and nothing is released. The
  // two size arguments are accepted but not used.
  HDC dc = nullptr;
  Hors_ecran(HDC d, std::int32_t, std::int32_t) : dc(d) {}
};

// Rectangle fills with the selected brush and outlines with the selected pen. Both are stock
// objects, so they are not deleted, but the previous ones must go back into the context before the
// caller goes on with it.
void rectangle_blanc(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, l, t, r, b);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
}

// Runs f on the selected forms of one layer. A null layer means no work, null entries are skipped,
// and the count is read again at each turn instead of being fixed at the start.
template <typename F>
void pour_chaque_selection(TCalque* c, F&& f) {
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* forme = c->formindex(k)) f(forme);
}

// Called after a layer's visibility or the active layer has changed, so that the drawing, the
// generators' layer list and the layer panel agree. The list callback and the panel may both be
// absent, hence the two tests.
void rafraichir_les_vues_des_calques() {
  wmain_MainWindow_invalidate();
  if (dialogues_des_generateurs.remplir_la_liste_des_calques) dialogues_des_generateurs.remplir_la_liste_des_calques();
  MainWindow_selection_changer();
  if (wpanel_layer != nullptr) wpanel_layer->Invalidate();
}

}  // namespace

// ---- 1. rules ------------------------------------------------------------------------------

std::uint8_t Visibilite_suivante(std::uint8_t v) {
  // The cycle is 1, 2, 0 and back to 1, and an unexpected value also lands on 1. In the
  // drop-down's painting 1 is the normal eye, 2 the orange one and 0 the grey one.
  if (v == 1) return 2;
  if (v == 2) return 0;
  return 1;
}

std::int32_t Index_de_couleur_sous(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // The size test comes first because the divisions below need a non-zero width and height.
  // Callers take -1 as "no cell" and do nothing.
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x >= w || y >= h) return -1;
  // The cell (c, r) spans (c*W div 16) .. ((c+1)*W div 16): find c as the
  // last column whose left edge is at or before x.
  std::int32_t c = std::min(15, x * 16 / w), r = std::min(15, y * 16 / h);
  while (c < 15 && (c + 1) * w / 16 <= x) ++c;
  while (c > 0 && c * w / 16 > x) --c;
  while (r < 15 && (r + 1) * h / 16 <= y) ++r;
  while (r > 0 && r * h / 16 > y) --r;
  // The first estimate can be one cell short because the cell edges are rounded down. With a width
  // of 100 and x = 6, 6*16/100 gives 0, but column 1 starts at 100/16 = 6, so the loop moves to
  // column 1. Rows count by 16: column 2 of row 1 is index 18.
  return c + 16 * r;
}

// Each line end owns a band of 20 pixels centred on its sample, which is drawn at y = 20*i. So y =
// 29 gives 39/20 = 1 and y = 30 gives 2. The strip above the first band also counts as 1.
std::int32_t Extremite_sous(std::int32_t y) { return std::max(1, (y + 10) / 20); }

double Largeur_sous_le_point(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // A window with no area gives width 0 and keeps the divisions below away from zero.
  if (w <= 0 || h <= 0) return 0.0;
  // Both axes are cut in twentieths and the two positions are multiplied. In a 400 by 400 client
  // area, x = 200 and y = 100 give 10 * 5 = 50. The top and left edges give 0 and the bottom right
  // corner approaches 400.
  return (double(x) / (double(w) / 20.0)) * (double(y) / (double(h) / 20.0));
}

void Trouver_le_style_corresponnant_a_la_plume(std::int32_t n, TRec_tansfert_Motif_plume& rec) {
  // The sizes and transparencies are separate members of the record, so these tables of pointers
  // let one loop fill them. The colours are already an array.
  std::int32_t* tailles[4] = {&rec.Size_1, &rec.Size_2, &rec.Size_3, &rec.Size_4};
  std::int32_t* transparents[4] = {&rec.Transparent_1, &rec.Transparent_2, &rec.Transparent_3, &rec.Transparent_4};
  for (int k = 1; k <= 4; ++k) {
    // The key suffix is the preset number followed by the segment number, so preset 2, segment 3
    // reads "size23". The segment is a single digit, which keeps the suffixes distinct even for
    // presets of two digits. A missing key gives size 1, transparency 255 and colour 0.
    const std::string s = std::to_string(n) + std::to_string(k);
    *tailles[k - 1] = RegGetPrivateProfileInt("Style", ("size" + s).c_str(), 1);
    *transparents[k - 1] = RegGetPrivateProfileInt("Style", ("transpacency" + s).c_str(), 255);
    rec.Color_Motifs_des_plumes[k - 1] = std::uint32_t(RegGetPrivateProfileInt("Style", ("color" + s).c_str(), 0));
  }
}

void Ecrire_les_motifs_par_defaut() {
  // The presets are written only while no count is stored, so ones already present are not
  // overwritten.
  if (RegGetPrivateProfileInt("Style", "number", 0) != 0) return;
  constexpr std::int32_t R = 255, B = 16711680, G = 65280, Y = 65535, W = 16777215, N = 0;
  const std::int32_t tailles[5][4] = {{10, 20, 0, 0}, {10, 20, 50, 0}, {50, 10, 10, 10}, {10, 10, 10, 10}, {1, 0, 1, 0}};
  const std::int32_t transp[5][4] = {
      {125, 255, 255, 255}, {255, 255, 255, 125}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
  const std::int32_t couleurs[5][4] = {{R, B, R, W}, {N, W, N, W}, {G, W, G, W}, {R, Y, G, W}, {R, Y, R, Y}};
  for (int n = 0; n < 5; ++n)
    for (int k = 0; k < 4; ++k) {
      // The tables count from 0 but the stored presets and segments count from 1, as
      // Trouver_le_style_corresponnant_a_la_plume expects.
      const std::string s = std::to_string(n + 1) + std::to_string(k + 1);
      RegWritePrivateProfileInt("Style", ("size" + s).c_str(), tailles[n][k]);
      // This key must be spelled exactly as in the reading function. A correction made on one side
      // alone would make the lookup fall back to its default of 255.
      RegWritePrivateProfileInt("Style", ("transpacency" + s).c_str(), transp[n][k]);
      RegWritePrivateProfileInt("Style", ("color" + s).c_str(), couleurs[n][k]);
    }
  // The count is written last. If the loop is interrupted, the count is still 0 and the next call
  // writes the whole set again.
  RegWritePrivateProfileInt("Style", "number", 5);
}

// ---- 2. the layer drop-down ------------------------------------------------------------------

TLayer_Popup::TLayer_Popup(TUS_Popup* barre) : Twindow(barre), barre_(barre) {
  // Without a bar that has a window, no window is created and the object exists with a null
  // handle. Actualise_le_popup_des_layer tests for that case.
  if (Disque_window_services() != nullptr && barre != nullptr && barre->hwindow != nullptr) {
    const TRect& r = barre->arect_list_calque;
    const POINT p = ecran(barre->hwindow, r.left, r.bottom);
    tcol_plan* d = Disque_window_dessin();
    const std::int32_t n = d != nullptr && d->list_calque != nullptr ? d->list_calque->Count() : 0;
    // The height allows 20 pixels for each layer plus 20 for the bottom strip that holds the
    // closing mark. Three layers give 80 pixels plus the caption and borders.
    // Actualise_le_popup_des_layer must keep the same sum.
    create("liste des calques", p.x, p.y + 40, r.right - r.left,
           GetSystemMetrics(SM_CYCAPTION) + (n + 1) * 20 + 2 * GetSystemMetrics(SM_CYBORDER), true, true,
           nullptr, -1);
  }
  // The bitmap belongs to this object and the destructor deletes it. Loading may fail, so both the
  // painting and the destructor test it for null.
  bm_close_the_window = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9744));
}

TLayer_Popup::~TLayer_Popup() {
  if (bm_close_the_window != nullptr) DeleteObject(bm_close_the_window);
  // The bar's pointer is cleared only if it still designates this popup. By then the bar may hold
  // null or another popup, which must be left alone.
  if (barre_ != nullptr && barre_->Layer_Popup == this) barre_->Layer_Popup = nullptr;
}

std::string TLayer_Popup::GetClassName() { return "WS_Zorid_layer_drop_down_list_of_layer"; }
// Unlike the other drop-downs there is no WS_SYSMENU, so the caption carries no close button. That
// is why Paint draws a closing mark of its own at the bottom left.
DWORD TLayer_Popup::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION; }
DWORD TLayer_Popup::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

// Fits the window to the current layers: the widest title is measured with the font Paint uses,
// then the window is resized in place. It has to run again whenever a layer is added.
void TLayer_Popup::Actualise_le_popup_des_layer() {
  tcol_plan* d = Disque_window_dessin();
  if (hwindow == nullptr || d == nullptr || d->list_calque == nullptr) return;
  HDC dc = GetDC(hwindow);
  HFONT police = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ a = SelectObject(dc, police);
  std::int32_t large = 0;
  const std::int32_t n = d->list_calque->Count();
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = d->calque(i)) large = std::max<std::int32_t>(large, taille(dc, std::to_string(i) + " - " + c->nom).cx);
  SelectObject(dc, a);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
  TRect w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  // Titles start at x = 32, so adding 62 to the widest one leaves about 30 pixels on the right,
  // less the borders, for the eye drawn 22 pixels from the edge. A widest title of 100 gives a
  // window of 162.
  MoveWindow(hwindow, w.left, w.top, large + 62,
             GetSystemMetrics(SM_CYCAPTION) + n * 20 + 2 * GetSystemMetrics(SM_CYBORDER) + 20, TRUE);
}

void Determiner_la_taille_de_fenetre_popup_des_calques() {
  // Each of the three bars can have its own layer drop-down open, so all of them are resized.
  for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture})
    if (b != nullptr && b->Layer_Popup != nullptr) b->Layer_Popup->Actualise_le_popup_des_layer();
}

void TLayer_Popup::Paint(HDC ecran_dc, PAINTSTRUCT&) {
  const TRect c = client_de(hwindow);
  Hors_ecran h(ecran_dc, c.right, c.bottom);
  HDC dc = h.dc;
  // The pointer is read here and not kept from the last mouse message. The title under it turns
  // red at painting time, which works because WMMousemove invalidates the window at each move.
  POINT souris{0, 0};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  Rozo_rectangle_soft(dc, TRect{-2, -2, c.right + 2, c.bottom + 2}, RGB(255, 255, 0), RGB(255, 255, 255));
  tcol_plan* d = Disque_window_dessin();
  if (Disque_window_services() != nullptr && d != nullptr && d->list_calque != nullptr) {
    HFONT police = Get_MakeDefaultCalibri(20, false);
    HGDIOBJ a = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    const std::int32_t W = c.right;
    for (std::int32_t i = 0; i < d->list_calque->Count(); ++i) {
      TCalque* k = d->calque(i);
      if (k == nullptr) continue;
      const std::string t = std::to_string(i) + " - " + k->nom;
      const SIZE s = taille(dc, t);
      // The highlight for the active layer must come before the text, since its filled rectangle
      // would cover the title.
      if (k == MainWindow_calque_actif()) {
        Rozo_bulle_Jaune(dc, 6, 20 * i + 8);
        HBRUSH b = CreateSolidBrush(RGB(207, 232, 253));
        TRect r{30, 20 * i + 7, W, 20 * i + 7 + s.cy};
        FillRect(dc, &r, b);
        DeleteObject(b);
      }
      // The three states are those of Visibilite_suivante. Another value draws no eye, though a
      // click on the spot still brings the layer back to 1.
      if (k->visible == 0) rozo_an_eye_gris(dc, W - 22, 20 * i + 7);
      else if (k->visible == 1) rozo_an_eye(dc, W - 22, 20 * i + 7);
      else if (k->visible == 2) rozo_eyes_orange(dc, W - 22, 20 * i + 7);
      SetTextColor(dc, dedans(TRect{30, 20 * i + 3, W, 20 * i + 23}, souris.x, souris.y) ? RGB(255, 0, 0)
                                                                                         : RGB(0, 0, 255));
      TextOutA(dc, 32, 20 * i + 5, t.c_str(), std::int32_t(t.size()));
    }
    SelectObject(dc, a);
    DeleteObject(police);
  }
  // The closing mark follows the bottom of the client area, so its rectangle is computed again at
  // each paint. WMLBUTTONDOWN uses this stored rectangle, so the hit test matches what was last
  // painted.
  rect_close_this_window = TRect{4, c.bottom - 11, 12, c.bottom - 3};
  if (bm_close_the_window != nullptr)
    loadandshowposition(dc, bm_close_the_window, rect_close_this_window.left, rect_close_this_window.top);
  if (dedans(rect_close_this_window, souris.x, souris.y))
    Unit_status::Show_a_message_court("Fermer cette fen\xC3\xAAtre", RGB(0, 0, 0), 0);
}

void TLayer_Popup::WMMousemove(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  const TRect c = client_de(hwindow);
  if (dedans(c, x, y)) {
    SetFocus(hwindow);
    BringWindowToTop(hwindow);
  }
  // The whole window is repainted at each move because the colour of the titles depends on the
  // pointer. FALSE leaves out the background erase, as Paint covers the client area itself.
  InvalidateRect(hwindow, nullptr, FALSE);
  tcol_plan* d = Disque_window_dessin();
  if (d == nullptr || d->list_calque == nullptr) return;
  HDC dc = GetDC(hwindow);
  HFONT police = Get_MakeDefaultFont(20);
  HGDIOBJ a = SelectObject(dc, police);
  for (std::int32_t i = 0; i < d->list_calque->Count(); ++i) {
    const TCalque* k = d->calque(i);
    const SIZE s = taille(dc, std::to_string(i) + " - " + (k != nullptr ? k->nom : std::string()));
    if (dedans(TRect{c.right - 20, 20 * i + 5, c.right, 20 * i + 5 + s.cy}, x, y))
      Unit_status::Show_a_message_court("Cliquer ici pour changer la visibilit\xC3\xA9 de ce calque", RGB(0, 0, 0), 0);
  }
  SelectObject(dc, a);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
}

void TLayer_Popup::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() == nullptr) return;
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (dedans(rect_close_this_window, x, y)) {
    // The message is posted, not sent, so this handler has finished with the object before the
    // closing starts.
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    return;
  }
  tcol_plan* d = Disque_window_dessin();
  if (d == nullptr || d->list_calque == nullptr) return;
  const TRect c = client_de(hwindow);
  HDC dc = GetDC(hwindow);
  HFONT police = Get_MakeDefaultFont(20);
  HGDIOBJ a = SelectObject(dc, police);
  for (std::int32_t i = 0; i < d->list_calque->Count(); ++i) {
    TCalque* k = d->calque(i);
    if (k == nullptr) continue;
    const SIZE s = taille(dc, std::to_string(i) + " - " + k->nom);
    // The eye is tested before the title, so a click where a long title runs under the eye changes
    // the visibility, not the active layer. The zones are 20 pixels high without gaps: y = 47
    // falls in 45..65, which is layer 2.
    if (dedans(TRect{c.right - 22, 20 * i + 5, c.right, 20 * i + 25}, x, y)) {
      k->visible = Visibilite_suivante(k->visible);
      InvalidateRect(hwindow, nullptr, FALSE);
      rafraichir_les_vues_des_calques();
    } else if (dedans(TRect{32, 20 * i + 5, 32 + s.cx, 20 * i + 5 + s.cy}, x, y)) {
      // Layers are designated by their place in the list, and that same number is shown before the
      // name. Only the text itself reacts, not the empty space after it.
      d->index_actif = i;
      Redraw(-1);
      rafraichir_les_vues_des_calques();
    }
  }
  SelectObject(dc, a);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
}

HMENU Menu_de_la_liste_des_calques(tcol_plan* d) {
  // A missing drawing or list counts as zero layers and gets the menu worded for a single layer.
  const std::int32_t n = d != nullptr && d->list_calque != nullptr ? d->list_calque->Count() : 0;
  HMENU m = CreatePopupMenu();
  if (n < 2) {
    wutil::Appendmenu(m, MF_STRING, 500, "Rendre ce calque Visible");
    wutil::Appendmenu(m, MF_STRING, 501, "Passer ce calque en affichage filiaire");
    wutil::Appendmenu(m, MF_STRING, 502, "Rendre ce calque Invisible");
  } else {
    bool tous_visibles = true;
    // One layer in a state other than 1 is enough to keep the "all visible" command available.
    // Null entries do not count against it.
    for (std::int32_t i = 0; i < n; ++i)
      if (TCalque* k = d->calque(i); k != nullptr && k->visible != 1) tous_visibles = false;
    wutil::Appendmenu(m, MF_STRING | (tous_visibles ? MF_GRAYED : 0), 500, "Rendre tous les calques Visibles");
    wutil::Appendmenu(m, MF_STRING, 501, "Rendre tous les calques en affichage filiaire");
    wutil::Appendmenu(m, MF_STRING, 502, "Rendre tous les calques Invisibles");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    // The multi-layer search is offered only from two layers up, and its tick reflects the option
    // as it stands when the menu is built.
    wutil::Appendmenu(m, MF_STRING | (options_outil_fleche.recherche_multi_calques ? MF_CHECKED : 0), 503,
                "Activer la recherche Multi-Calques");
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 505, "Ajouter un calque...");
  wutil::Appendmenu(m, MF_STRING | (Fenetre_des_calques_ouverte() ? MF_CHECKED : 0), 510, "Voir le dialogue des calques...");
  // The caller receives the menu and must destroy it.
  return m;
}

void TLayer_Popup::WMRButtonDown(TMessage&) {
  HMENU m = Menu_de_la_liste_des_calques(Disque_window_dessin());
  POINT p{0, 0};
  GetCursorPos(&p);
  // No TPM_RETURNCMD flag is given, so the choice does not come back as a result: it arrives as a
  // WM_COMMAND for this window and is handled in WMCOMMAND. The menu itself can be destroyed at
  // once.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

namespace {
// The refresh is passed as a plain function pointer with no argument, so it finds its drop-down
// here. WMCOMMAND sets the pointer just before the command and clears it just after; outside that
// time it is null.
TLayer_Popup* liste_courante = nullptr;
void rafraichir_depuis_la_liste() {
  if (liste_courante != nullptr) liste_courante->Redraw(-1);
  rafraichir_les_vues_des_calques();
}
// The bar whose layer menu gave the command: its own drop-down is redrawn
// (a line bar may be the first or the third bar as well as the second).
TUS_Popup* barre_courante = nullptr;
void rafraichir_depuis_la_barre() {
  if (barre_courante != nullptr && barre_courante->Layer_Popup != nullptr) barre_courante->Layer_Popup->Redraw(-1);
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
  if (dialogues_des_generateurs.remplir_la_liste_des_calques) dialogues_des_generateurs.remplir_la_liste_des_calques();
  MainWindow_selection_changer();
  if (wpanel_layer != nullptr) wpanel_layer->Invalidate();
}
}  // namespace

void TLayer_Popup::WMCOMMAND(TMessage& msg) {
  // The base class handles the message first, then the layer command runs. Identifiers that are
  // not layer commands fall through the switch without effect.
  Twindow::WMCOMMAND(msg);
  liste_courante = this;
  Commande_du_menu_des_calques(std::int32_t(msg.WParam & 0xFFFF), hwindow, true, &rafraichir_depuis_la_liste);
  liste_courante = nullptr;
  // A new layer adds a row and may have the longest title. The test looks only at the command, so
  // a cancelled name simply recomputes the same size.
  if ((msg.WParam & 0xFFFF) == 505) Actualise_le_popup_des_layer();
}

// Shared by the drop-down's menu and the bar's menu. The owner window is used for the name dialog,
// marquer matters only when a layer is added, and rafraichir may be null and is called only by the
// three visibility commands.
void Commande_du_menu_des_calques(std::int32_t id, HWND proprietaire, bool marquer, void (*rafraichir)()) {
  tcol_plan* d = Disque_window_dessin();
  switch (id) {
    case 500: case 501: case 502: {
      if (d == nullptr || d->list_calque == nullptr) return;
      // Maps the commands to the stored states: 500 gives 1 (visible), 501 gives 2 (wireframe) and
      // 502 gives 0 (hidden).
      const std::uint8_t v = id == 500 ? 1 : (id == 501 ? 2 : 0);
      for (std::int32_t i = 0; i < d->list_calque->Count(); ++i) {
        if (TCalque* k = d->calque(i)) k->visible = v;
        // The refresh sits inside the loop, so it runs once for each entry of the list and the
        // screen follows the change layer by layer.
        if (rafraichir != nullptr) rafraichir();
      }
      return;
    }
    case 503:
      Basculer_la_recherche_multi_calques();
      return;
    case 505: {
      if (d == nullptr || d->list_calque == nullptr) return;
      char nom[1025] = {0};
      // When the dialog returns false, the command stops before anything has changed: no layer, no
      // undo entry and no modified mark.
      if (!Get_un_nom(proprietaire, nom, sizeof nom, true)) return;
      d->list_calque->Add(new TCalque(nom));
      if (dialogues_des_generateurs.remplir_la_liste_des_calques) dialogues_des_generateurs.remplir_la_liste_des_calques();
      // The undo entry is recorded after the layer has joined the list. The label is a number
      // here, whereas the pen motif passes a string through Annul_Action_avec_une_chaine.
      d->Annul_Action(kEtiquetteCalque, TK_Afficher_le_temps);
      if (Disque_window_services() != nullptr) {
        if (marquer) Disque_window_services()->Set_dirty();
        MainWindow_selection_changer();
        wmain_resize();
      }
      return;
    }
    case 510:
      if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
        PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, 513, 0);
      return;
    default:
      return;
  }
}

HMENU Menu_des_calques_de_la_barre() {
  // The identifiers are the same as in the drop-down's menu, so one function can carry out both.
  // This version keeps its plural wording whatever the number of layers, never greys a command and
  // has no entry for the multi-layer search. The caller destroys it.
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 500, "Rendre tous les calques visibles");
  wutil::Appendmenu(m, MF_STRING, 501, "Rendre tous les calques en filiaire");
  wutil::Appendmenu(m, MF_STRING, 502, "Rendre tous les calques invisibles");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 505, "Ajouter un calque...");
  wutil::Appendmenu(m, MF_STRING | (Fenetre_des_calques_ouverte() ? MF_CHECKED : 0), 510, "Voir le dialogue des calques...");
  return m;
}

void TUS_Popup::Menu_des_calques() {
  HMENU m = Menu_des_calques_de_la_barre();
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TUS_Popup::Commande_de_calque(std::int32_t id, bool depuis_la_liste) {
  // The previous bar is put back afterwards and not reset to null, so a command started while
  // another is running does not take away the outer one's bar.
  TUS_Popup* avant = barre_courante;
  barre_courante = this;
  Commande_du_menu_des_calques(id, hwindow, depuis_la_liste, &rafraichir_depuis_la_barre);
  barre_courante = avant;
  if (id == 505 && Layer_Popup != nullptr) Layer_Popup->Actualise_le_popup_des_layer();
}

void TLayer_Popup::wmclose(TMessage& msg) {
  Twindow::wmclose(msg);
  // The bar forgets the popup before Closewindow, so nothing set off by the closing can reach it
  // through the bar.
  if (barre_ != nullptr && barre_->Layer_Popup == this) barre_->Layer_Popup = nullptr;
  Closewindow();
}

void TLayer_Popup::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of this parameter for itself, so they are masked off before the
  // comparison with SC_CLOSE.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (barre_ != nullptr && barre_->Layer_Popup == this) barre_->Layer_Popup = nullptr;
    Closewindow();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void TLayer_Popup::wmdestroy(TMessage& msg) {
  // Covers a window destroyed without passing through wmclose, as when its owner goes away.
  if (barre_ != nullptr && barre_->Layer_Popup == this) barre_->Layer_Popup = nullptr;
  Twindow::wmdestroy(msg);
}

// ---- 3. the indexed colour drop-down ---------------------------------------------------------

TColor_Popup::TColor_Popup(TUS_Popup* barre) : TReplace_Window(barre), barre_(barre) {
  const POINT p = ecran(barre != nullptr ? barre->hwindow : nullptr, 0,
                        barre != nullptr ? barre->arect_color_variant_dxf.bottom : 0);
  create("Couleur", 320, p.y + 10, GetSystemMetrics(SM_CYCAPTION) + 320 + 2 * GetSystemMetrics(SM_CYBORDER), 380,
         true, true, nullptr, -1);
}

TColor_Popup::~TColor_Popup() {
  // The timer exists only with the window, so it is stopped only if the handle is still there.
  if (hwindow != nullptr) KillTimer(hwindow, 128);
  if (barre_ != nullptr && barre_->Color_Popup == this) barre_->Color_Popup = nullptr;
}

std::string TColor_Popup::GetClassName() { return "Zorid_rozo_with_autocad_color_popup"; }
DWORD TColor_Popup::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TColor_Popup::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TColor_Popup::Setupwindow() {
  TReplace_Window::Setupwindow();
  // The regular repaint, about three times a second, lets the index numbers appear or vanish when
  // Shift or Ctrl changes while the mouse stays still.
  SetTimer(hwindow, 128, 333, nullptr);
}

void TColor_Popup::WMtimer(TMessage&) { InvalidateRect(hwindow, nullptr, FALSE); }

void TColor_Popup::Paint(HDC ecran_dc, PAINTSTRUCT&) {
  const TRect c = client_de(hwindow);
  Hors_ecran h(ecran_dc, c.right, c.bottom);
  HDC dc = h.dc;
  rectangle_blanc(dc, c.left, c.top, c.right, c.bottom);
  HFONT police = Get_MakeDefaultFont(14);
  HGDIOBJ a = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  const bool numeros = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  for (std::int32_t r = 0; r < 16; ++r)
    for (std::int32_t k = 0; k < 16; ++k) {
      const std::int32_t index = k + 16 * r;
      const COLORREF col = Chercher_la_couleur_correspondant_au_code_DXF(index);
      // Edges are multiplied before being divided, so each cell starts exactly where its neighbour
      // ends, even when the width is not a multiple of 16. Index_de_couleur_sous uses the same
      // formula; the two must change together.
      TRect cell{k * c.right / 16, r * c.bottom / 16, (k + 1) * c.right / 16, (r + 1) * c.bottom / 16};
      HBRUSH b = CreateSolidBrush(col);
      FillRect(dc, &cell, b);
      DeleteObject(b);
      if (numeros) {
        // Inverting the three components keeps the number readable on most cells: on pure red,
        // 0x0000FF, the text becomes 0xFFFF00, which is cyan.
        SetTextColor(dc, col ^ 0xFFFFFF);
        const std::string t = std::to_string(index);
        TextOutA(dc, cell.left + 1, cell.top + 3, t.c_str(), std::int32_t(t.size()));
      }
    }
  SelectObject(dc, a);
  DeleteObject(police);
}

void TColor_Popup::WMMousemove(TMessage& msg) {
  Redraw(-1);
  const TRect c = client_de(hwindow);
  const std::int32_t i = Index_de_couleur_sous(x_de(msg), y_de(msg), c.right, c.bottom);
  if (i < 0) return;
  SetFocus(hwindow);
  // Hovering only previews the colour in the status line. The current colours change in the two
  // click handlers.
  Unit_status::Show_this_color_instead(Chercher_la_couleur_correspondant_au_code_DXF(i));
}

void TColor_Popup::WMLBUTTONDOWN(TMessage& msg) {
  const TRect c = client_de(hwindow);
  const std::int32_t i = Index_de_couleur_sous(x_de(msg), y_de(msg), c.right, c.bottom);
  if (i < 0) return;
  const COLORREF col = Chercher_la_couleur_correspondant_au_code_DXF(i);
  // The left button sets the brush colour and the right button, in the handler below, the pen
  // colour. WParam carries the difference to WMSet_couleur: 2 here, 1 there.
  brosse_courante.lbColor = col;
  // The constructions that draw in "the colour picked with the left
  // button" read it from here.
  couleur_du_bouton_gauche = col;
  if (Disque_window_services() != nullptr) {
    // The message is built on the spot and handed straight to the handler, without passing through
    // the queue, so the colour is applied before the redraw.
    TMessage m{};
    m.Msg = WMP_SET_COULEUR;
    m.WParam = 2;
    m.LParam = LPARAM(col);
    Disque_window_services()->WMSet_couleur(m);
  }
  Redraw(-1);
}

void TColor_Popup::WMRButtonDown(TMessage& msg) {
  const TRect c = client_de(hwindow);
  const std::int32_t i = Index_de_couleur_sous(x_de(msg), y_de(msg), c.right, c.bottom);
  if (i < 0) return;
  const COLORREF col = Chercher_la_couleur_correspondant_au_code_DXF(i);
  couleur_pinceau_courante = col;
  couleur_du_bouton_droit = col;
  if (Disque_window_services() != nullptr) {
    TMessage m{};
    m.Msg = WMP_SET_COULEUR;
    m.WParam = 1;
    m.LParam = LPARAM(col);
    Disque_window_services()->WMSet_couleur(m);
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TColor_Popup::wmclose(TMessage& msg) {
  TReplace_Window::wmclose(msg);
  if (barre_ != nullptr && barre_->Color_Popup == this) barre_->Color_Popup = nullptr;
  cocher_le_menu(9191, false);
  // The literal is cut in two because a hexadecimal escape takes in every hex digit that follows.
  // Joined, the "e" of "es" would become part of \xA9. The key must stay identical to the one in
  // WmShow_Name_Color.
  RegWritePrivateProfileInt(kAttributs, "Afficher la palette des couleurs index\xC3\xA9" "es", 0);
  Closewindow();
}

void TColor_Popup::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // The caption's close button takes the same path as WM_CLOSE, so the menu tick and the stored
    // setting are updated in both cases.
    TMessage m{};
    wmclose(m);
    return;
  }
  TReplace_Window::WMSYSCOMMAND(msg);
}

// ---- 4. the line end drop-down ---------------------------------------------------------------

TExtremiter_PopUp::TExtremiter_PopUp(TUS_Popup* barre) : TReplace_Window(barre), barre_(barre) {
  const TRect& r = barre != nullptr ? barre->arect_Extremiter : TRect{0, 0, 0, 0};
  const POINT p = ecran(barre != nullptr ? barre->hwindow : nullptr, r.left, r.bottom);
  create("D\xC3\xA9" "finir une extr\xC3\xA9mit\xC3\xA9", p.x, p.y + 24, 160,
         GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYBORDER) + 256, true, true, nullptr, -1);
  // The open state is stored by the constructor itself, which is why wmterminaison_style writes
  // only the 0 when closing.
  RegWritePrivateProfileInt(kAttributs, "Afficher la palette des extr\xC3\xA9mit\xC3\xA9s", 1);
}

TExtremiter_PopUp::~TExtremiter_PopUp() {
  if (barre_ != nullptr && barre_->Extremiter == this) barre_->Extremiter = nullptr;
}

std::string TExtremiter_PopUp::GetClassName() { return "Orveldraw_Extremiter_Popup"; }
DWORD TExtremiter_PopUp::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TExtremiter_PopUp::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TExtremiter_PopUp::Paint(HDC ecran_dc, PAINTSTRUCT&) {
  const TRect c = client_de(hwindow);
  Hors_ecran h(ecran_dc, c.right, c.bottom);
  rectangle_blanc(h.dc, c.left, c.top, c.right, c.bottom);
  Gdiplus::Graphics g(h.dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // A clip wide enough for every sample (the full integer range overflows
  // the painters' extent arithmetic).
  const TRect tout{-1000000, -1000000, 1000000, 1000000};
  for (std::int32_t i = 1; i <= 13; ++i) {
    // Each sample is a real drawing form with line end i at both ends, so it is drawn by the same
    // code as a form of the drawing.
    Tforme_dessin f(20, 0);
    f.Desactiver_tous_les_effets(0);  // a sample shows the line end alone
    f.Get_elements()->add_ligne(c.right - 60, 0);  // relative to the start
    f.cotation.debut = i;
    f.cotation.fin = i;
    f.cotation.bool_check_inverse = 0;
    f.cotation.cota_taille = 12;
    f.rec_motif_plume.activer = false;
    f.epaisseur = f.epaisseur_went = f.epaisseur_seconde = 1;
    f.couleur_pinceau = RGB(0, 0, 255);
    f.cotation.une_couleur_bien_choisie = RGB(255, 0, 0);
    f.calcul();
    // The shape is computed at the origin, then moved to its row. The rows are at 20, 40 and so on
    // up to 260, the centres that Extremite_sous expects.
    f.deplace(0, 20 * i);
    // rozo receives a pointer it could write through, so each sample gets a fresh copy of the
    // clip.
    TRect clip = tout;
    f.rozo(nullptr, nullptr, &g, &clip, 1.0f, true, 0);
  }
}

void TExtremiter_PopUp::WMMousemove(TMessage& msg) {
  InvalidateRect(hwindow, nullptr, FALSE);
  // The pending paint must happen now: it wipes the previous band. Left for later, it would also
  // wipe the band about to be drawn.
  UpdateWindow(hwindow);
  const TRect c = client_de(hwindow);
  const std::int32_t y = y_de(msg);
  HDC dc = GetDC(hwindow);
  const int mode = SetROP2(dc, R2_XORPEN);
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  // With XOR on a white ground the visible colour is the complement of the brush, so yellow shows
  // as blue. With Ctrl the hue follows the height in the window and is inverted beforehand, so
  // that it comes out as chosen. The test on c.bottom avoids a division by zero.
  const COLORREF col = ctrl && c.bottom > 0 ? (Get_HLS_RGB(double(y) * 360.0 / c.bottom, 0.75, 1.0) ^ 0xFFFFFF)
                                            : RGB(255, 255, 0);
  HBRUSH b = CreateSolidBrush(col);
  HGDIOBJ ab = SelectObject(dc, b);
  // The band snaps to the nearest sample: y = 47 gives 2.35, rounded to 2, so it covers 30 to 50
  // around the sample at 40.
  const std::int32_t r = rnd(double(y) / 20.0) * 20;
  Rectangle(dc, -1, r - 10, c.right, r + 10);
  SelectObject(dc, ab);
  DeleteObject(b);
  SetROP2(dc, mode);
  ReleaseDC(hwindow, dc);
  Unit_status::Set_message_des_outils(2020);
}

std::int32_t Appliquer_une_extremite(std::int32_t v, bool fin) {
  TCalque* c = MainWindow_calque_actif();
  if (Disque_window_services() == nullptr || c == nullptr) return 0;
  std::int32_t n = 0;
  pour_chaque_selection(c, [&](TForme* f) {
    // The type must match exactly, so derived classes are left alone too. The test is also what
    // makes the static_cast below valid.
    if (typeid(*f) != typeid(Tforme_dessin)) return;
    auto* p = static_cast<Tforme_dessin*>(f);
    p->cotation.bool_check_multiligne = -1;
    (fin ? p->cotation.fin : p->cotation.debut) = v;
    if (v == 1) {
      p->cotation.bool_check_inverse = 0;
      p->cotation.bool_check_ferme = p->cotation.bool_check_colore = p->cotation.bool_check_incurver = -1;
    }
    p->rec_motif_plume.activer = false;
    // Applying a line end also switches the pen motif off and replaces the form's three widths
    // with 6, whatever they were.
    p->epaisseur = p->epaisseur_went = p->epaisseur_seconde = 6;
    p->calcul();
    ++n;
  });
  // One undo entry covers the whole selection. If no form qualified, nothing is recorded or
  // redrawn, and the result 0 says so.
  if (n > 0) {
    if (tcol_plan* d = Disque_window_dessin()) d->Annul_Action(kEtiquetteCotation, TK_Afficher_le_temps);
    wmain_MainWindow_invalidate();
    MainWindow_selection_changer();
  }
  return n;
}

void TExtremiter_PopUp::WMLBUTTONDOWN(TMessage& msg) {
  const TRect c = client_de(hwindow);
  // The height chooses the line end and the side chooses where it goes: the left half sets the
  // start, the right half the finish. In a client area 154 wide, x = 100 is past 77 and sets the
  // finish.
  Appliquer_une_extremite(Extremite_sous(y_de(msg)), x_de(msg) > c.right / 2);
}

void TExtremiter_PopUp::wmclose(TMessage& msg) {
  TReplace_Window::wmclose(msg);
  if (barre_ != nullptr && barre_->Extremiter == this) barre_->Extremiter = nullptr;
  cocher_le_menu(9193, false);
  RegWritePrivateProfileInt(kAttributs, "Afficher la palette des extr\xC3\xA9mit\xC3\xA9s", 0);
  Closewindow();
}

void TExtremiter_PopUp::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    TMessage m{};
    wmclose(m);
    return;
  }
  TReplace_Window::WMSYSCOMMAND(msg);
}

// ---- 5. the pen motif drop-down ------------------------------------------------------------

namespace {
// Common starting point for the painting and the click. The sizes, transparencies and colours are
// then filled in from a stored preset.
TRec_tansfert_Motif_plume motif_de_travail() {
  TRec_tansfert_Motif_plume m;
  m.selection_plume = -1;
  m.Size_Ligne = 1;
  m.activer = true;
  return m;
}
}  // namespace

Tdoted_by_rozo::Tdoted_by_rozo(TUS_Popup* barre) : Twindow(barre), barre_(barre) {
  // The count is read once, at opening, and it sets the window height as well as the rows painted
  // and clicked. The extra 20 pixels in the height are for the plain line below the presets.
  nb_ligne_predefinit = RegGetPrivateProfileInt("Style", "number", 0);
  const TRect& r = barre != nullptr ? barre->arect_doted_by : TRect{0, 0, 0, 0};
  const POINT p = ecran(barre != nullptr ? barre->hwindow : nullptr, r.left, r.bottom);
  create("Style des lignes", p.x, p.y + 10, 260,
         GetSystemMetrics(SM_CYCAPTION) + nb_ligne_predefinit * 20 + 2 * GetSystemMetrics(SM_CYBORDER) + 20, true,
         true, nullptr, -1);
}

Tdoted_by_rozo::~Tdoted_by_rozo() {
  if (barre_ != nullptr && barre_->Doted_by_rozo == this) barre_->Doted_by_rozo = nullptr;
}

std::string Tdoted_by_rozo::GetClassName() { return "Rozo_Window_doted_by"; }
DWORD Tdoted_by_rozo::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD Tdoted_by_rozo::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void Tdoted_by_rozo::Paint(HDC dc, PAINTSTRUCT&) {
  const TRect c = client_de(hwindow);
  // The rectangle is one pixel larger on each side, which pushes its black outline out of view and
  // leaves a plain white ground.
  rectangle_blanc(dc, -1, -1, c.right + 1, c.bottom + 1);
  TStringList liste;
  TRec_tansfert_Motif_plume m = motif_de_travail();
  // The record only points to this local list, so it must not be kept beyond this paint.
  m.list_plume = &liste;
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  for (std::int32_t i = 1; i <= nb_ligne_predefinit; ++i) {
    Trouver_le_style_corresponnant_a_la_plume(i, m);
    // Both counters are declared inside the loop, so each sample starts its pattern from the
    // beginning and not where the line above stopped.
    double reste = 0.0;
    std::int32_t n = 0;
    const double y = 20.0 * (i - 1) + 10;
    rozo_ligne_with_dash_style(&g, c.left + 8, y, c.right - 8, y, 3.0, 1.0, m, reste, n);
  }
  const COLORREF p = couleur_pinceau_courante;
  Gdiplus::Pen pen(Gdiplus::Color(128, GetRValue(p), GetGValue(p), GetBValue(p)), 1);
  const float y = float(20 * nb_ligne_predefinit + 6);
  g.DrawLine(&pen, float(c.left + 8), y, float(c.right - 8), y);
}

void Tdoted_by_rozo::WMMousemove(TMessage& msg) {
  if (dedans(client_de(hwindow), x_de(msg), y_de(msg))) SetFocus(hwindow);
}

void Tdoted_by_rozo::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t y = y_de(msg);
  TCalque* c = MainWindow_calque_actif();
  HWND barre = barre_ != nullptr ? barre_->hwindow : nullptr;
  std::int32_t n = 0;
  // Rows are 20 pixels high and presets count from 1. With five presets, y = 47 gives 47/20 + 1 =
  // 3, while y = 105 is past 100 and means the plain line.
  if (y < 20 * nb_ligne_predefinit) {
    TRec_tansfert_Motif_plume m = motif_de_travail();
    Trouver_le_style_corresponnant_a_la_plume(y / 20 + 1, m);
    // The motif must become the current one before the loop: get_style_lignes takes no argument,
    // so the preset is not handed to it directly.
    Prendre_le_motif_des_plumes(m);
    pour_chaque_selection(c, [&](TForme* f) {
      f->get_style_lignes();
      ++n;
      if (barre != nullptr) PostMessageA(barre, WMP_SELECTION_CHANGER, 0, 0);
      wmain_MainWindow_invalidate();
      if (services_des_barres_popup.dialogue_de_style_de_ligne) services_des_barres_popup.dialogue_de_style_de_ligne();
    });
  } else {
    pour_chaque_selection(c, [&](TForme* f) {
      // The plain line removes the motif and gives the form the current pen colour, the same one
      // Paint uses for that row.
      f->rec_motif_plume.activer = false;
      f->couleur_pinceau = couleur_pinceau_courante;
      f->calcul();
      ++n;
      if (barre != nullptr) PostMessageA(barre, WMP_SELECTION_CHANGER, 0, 0);
      wmain_MainWindow_invalidate();
    });
  }
  Enregistrer_le_motif_des_plumes(n);
}

void Enregistrer_le_motif_des_plumes(std::int32_t changes) {
  // A click with nothing selected leaves no undo entry. The preset, if one was clicked, has still
  // become the current motif.
  if (changes == 0) return;
  if (tcol_plan* d = Disque_window_dessin()) d->Annul_Action_avec_une_chaine(kEtiquetteMotif, TK_Afficher_le_temps);
}

void Tdoted_by_rozo::wmclose(TMessage& msg) {
  Twindow::wmclose(msg);
  if (barre_ != nullptr && barre_->Doted_by_rozo == this) barre_->Doted_by_rozo = nullptr;
  Closewindow();
}

void Tdoted_by_rozo::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    TMessage m{};
    wmclose(m);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// ---- 6. the stroke width drop-down ---------------------------------------------------------

TLine_stroke_width::TLine_stroke_width(TUS_Popup* barre) : Twindow(barre), barre_(barre) {
  bool_deux_etat = true;
  const POINT p = ecran(barre != nullptr ? barre->hwindow : nullptr, 0,
                        barre != nullptr ? barre->arect_Stroke_width.bottom : 0);
  create("D\xC3\xA9" "finir une \xC3\xA9paisseur", 320, p.y + 10,
         GetSystemMetrics(SM_CYCAPTION) + 320 + 2 * GetSystemMetrics(SM_CYBORDER), 380, true, true, nullptr, -1);
}

TLine_stroke_width::~TLine_stroke_width() {
  // The popup's own bar and the three known bars are all checked, so none keeps a pointer to a
  // destroyed object. Meeting the same bar twice does no harm, as its pointer is already null the
  // second time.
  for (TUS_Popup* b : {barre_, US_Popup_menu, US_Popup_ligne, US_Popup_texture})
    if (b != nullptr && b->Line_stroke_width == this) b->Line_stroke_width = nullptr;
}

std::string TLine_stroke_width::GetClassName() { return "Orveldraw_stroke_width"; }
DWORD TLine_stroke_width::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TLine_stroke_width::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TLine_stroke_width::Paint(HDC ecran_dc, PAINTSTRUCT&) {
  const TRect c = client_de(hwindow);
  Hors_ecran h(ecran_dc, c.right, c.bottom);
  HDC dc = h.dc;
  rectangle_blanc(dc, c.left, c.top, c.right, c.bottom);
  if (bool_deux_etat) {
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::SolidBrush noir(Gdiplus::Color(255, 0, 0, 0));
    // Disc i has a diameter of i/20 pixels and sits in column i/20, row i%20. Disc 45 is in column
    // 2, row 5, and measures 2.25 pixels. Starting at 1 leaves the top left cell empty.
    for (std::int32_t i = 1; i <= 399; ++i) {
      const double r = i / 40.0;
      const double cx = (i / 20 + 0.5) * c.right / 20.0, cy = (i % 20 + 0.5) * c.bottom / 20.0;
      g.FillEllipse(&noir, float(cx - r), float(cy - r), float(2 * r), float(2 * r));
    }
  } else {
    // map_mode changes the context's mapping, so the whole state is saved here and restored after
    // the loop. Otherwise the caller would get back a context with other units.
    const int sauve = SaveDC(dc);
    map_mode(dc, type_mode(0), TPoint{0, 0}, 1.0);
    POINT coin{c.right, c.bottom};
    DPtoLP(dc, &coin, 1);
    const double W = std::abs(coin.x), H = std::abs(coin.y);
    // In a mapping where y grows upwards, the bottom corner converts to a negative value. The sign
    // is kept apart so that the rows still go down the window.
    const double sy = coin.y < 0 ? -1.0 : 1.0;
    for (std::int32_t w = 1; w <= 400; ++w) {
      if (w % 20 == 0) continue;
      HPEN p = CreatePen(PS_SOLID, w, RGB(0, 0, 0));
      HGDIOBJ a = SelectObject(dc, p);
      // The division by 20 is done on integers, so it gives a whole column: width 45 is in column
      // 44/20 = 2 and row 44%20 = 4. Dividing by 19 puts the first and last columns on the edges
      // themselves.
      const std::int32_t x = rnd(((w - 1) / 20) * W / 19.0);
      const std::int32_t y = rnd(sy * ((w - 1) % 20) * H / 19.0);
      // The line starts and ends at the same point, so the pen leaves a single dot as wide as
      // itself. It is taken out of the context before being deleted.
      MoveToEx(dc, x, y, nullptr);
      LineTo(dc, x, y);
      SelectObject(dc, a);
      DeleteObject(p);
    }
    RestoreDC(dc, sauve);
  }
}

namespace {
std::int32_t largeur_du_message(HWND h, const TMessage& msg) {
  const TRect c = client_de(h);
  return rnd(Largeur_sous_le_point(x_de(msg), y_de(msg), c.right, c.bottom));
}
}  // namespace

void TLine_stroke_width::WMMousemove(TMessage& msg) {
  if (dedans(client_de(hwindow), x_de(msg), y_de(msg))) SetFocus(hwindow);
  const std::int32_t N = largeur_du_message(hwindow, msg);
  const bool shift = (msg.WParam & MK_SHIFT) != 0, ctrl = (msg.WParam & MK_CONTROL) != 0;
  const std::int32_t n = shift ? N * 10 : N;
  if (Disque_window_services() != nullptr) {
    // Moving without a key changes nothing in the drawing and only shows the width in the bar. The
    // second argument is false for a trial while hovering and true in WMLBUTTONDOWN.
    if (ctrl)
      Disque_window_services()->Set_ligne_epaisseur_precisement(N, false);
    else if (shift)
      Disque_window_services()->Set_ligne_epaisseur_precisement(N * 10, false);
  }
  MainWindow_selection_changer();
  // The refresh repaints the bar, cell included: that repaint is done now,
  // and the previewed width drawn over it, so that it stays until the next.
  if (barre_ != nullptr && barre_->hwindow != nullptr) {
    UpdateWindow(barre_->hwindow);
    HDC dc = GetDC(barre_->hwindow);
    const TRect& r = barre_->arect_Stroke_width;
    rectangle_blanc(dc, r.left, r.top, r.right, r.bottom);
    HFONT police = Get_MakeDefaultFont(16);
    HGDIOBJ a = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    const std::string t = std::to_string(n) + " Twips";
    TextOutA(dc, (r.left + r.right) / 2 - taille(dc, t).cx / 2, r.top, t.c_str(), std::int32_t(t.size()));
    SelectObject(dc, a);
    DeleteObject(police);
    ReleaseDC(barre_->hwindow, dc);
  }
}

void TLine_stroke_width::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() != nullptr) Disque_window_services()->Set_ligne_epaisseur_precisement(largeur_du_message(hwindow, msg), true);
}

void TLine_stroke_width::WMRButtonDown(TMessage&) {
  // The right button switches between the two charts. The width under the pointer is worked out
  // the same way in both.
  bool_deux_etat = !bool_deux_etat;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TLine_stroke_width::wmclose(TMessage& msg) {
  Twindow::wmclose(msg);
  if (barre_ != nullptr && barre_->Line_stroke_width == this) barre_->Line_stroke_width = nullptr;
  cocher_le_menu(9192, false);
  Closewindow();
}

void TLine_stroke_width::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    try {
      RegWritePrivateProfileInt(kAttributs, "Afficher la palette des \xC3\xA9paisseurs de lignes", 0);
      // The three bars are cleared before wmclose, which looks only at the bar that opened the
      // popup.
      for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture})
        if (b != nullptr && b->Line_stroke_width == this) b->Line_stroke_width = nullptr;
      TMessage m{};
      wmclose(m);
    } catch (...) {
      // Closing from the caption never stops the program.
      Signaler_l_echec("Fermeture de la palette des épaisseurs de lignes");
    }
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// ---- 7. the bar's toggles ------------------------------------------------------------------

void TUS_Popup::wmset_pinceau(TMessage&) {
  if (Line_stroke_width != nullptr) {
    RegWritePrivateProfileInt(kAttributs, "Afficher la palette des \xC3\xA9paisseurs de lignes", 0);
    cocher_le_menu(9192, false);
    // The bar's pointer is emptied before the window is destroyed, hence the local copy. While the
    // popup closes, its own clean-up then finds the bar already detached.
    TLine_stroke_width* w = Line_stroke_width;
    Line_stroke_width = nullptr;
    if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
  } else {
    Line_stroke_width = new TLine_stroke_width(this);
    cocher_le_menu(9192, true);
    RegWritePrivateProfileInt(kAttributs, "Afficher la palette des \xC3\xA9paisseurs de lignes", 1);
  }
}

void TUS_Popup::WmShow_Name_Color(TMessage& msg) {
  msg.Result = 0;
  if (Color_Popup != nullptr) {
    // Same order as for the widths: detach first, then destroy. The tick and the stored setting
    // are written here because DestroyWindow does not go through wmclose.
    TColor_Popup* w = Color_Popup;
    Color_Popup = nullptr;
    if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
    cocher_le_menu(9191, false);
    RegWritePrivateProfileInt(kAttributs, "Afficher la palette des couleurs index\xC3\xA9" "es", 0);
  } else {
    Color_Popup = new TColor_Popup(this);
    cocher_le_menu(9191, true);
    RegWritePrivateProfileInt(kAttributs, "Afficher la palette des couleurs index\xC3\xA9" "es", 1);
  }
}

void TUS_Popup::wmterminaison_style(TMessage&) {
  if (Extremiter != nullptr) {
    TExtremiter_PopUp* w = Extremiter;
    Extremiter = nullptr;
    if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
    cocher_le_menu(9193, false);
    RegWritePrivateProfileInt(kAttributs, "Afficher la palette des extr\xC3\xA9mit\xC3\xA9s", 0);
  } else {
    Extremiter = new TExtremiter_PopUp(this);
    cocher_le_menu(9193, true);
  }
}
