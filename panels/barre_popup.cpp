// The pop-up bar itself: creation and set-up, painting with the options
// star, the options menu and its commands, the tiles' mouse handling, the
// wheel, and the main frame's side (creating and placing the bars).
//
// Index
//   1. "Ligne des lignes" and the bar's start values
//   2. creation, set-up, style
//   3. painting and the options star
//   4. options menu and commands
//   5. mouse, wheel, timers
//   6. the frame's side and the drawing window's toggles

#include "panels/barre_popup.h"

#include <cmath>
#include <exception>
#include <vector>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/pascal_math.h"      // rnd
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/trec_pref.h"        // bool_Options_a_varlen_cochers_par_default
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"      // interface_sombre
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"   // Rozo_diagonale_rect
#include "framework/fenetres_du_shell.h"     // Regle_origine
#include "framework/fenetres_singulieres.h"  // the first bar as FindWindow reaches it
#include "framework/help_pages.h"        // Aide_context
#include "framework/messages_prives.h"
#include "framework/status_line.h"       // Unit_status
#include "framework/toolbar.h"           // Get_color_de_l_interface
#include "framework/wmain_services.h"
#include "model/calque.h"                 // TCalque
#include "panels/bande_de_commandes.h"
#include "panels/barre_listes.h"
#include "panels/barre_textures.h"
#include "panels/control_centre.h"  // WindowControle
#include "panels/wpanel_synthetique.h"  // Panneau_synthetique
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/classes.h"        // TStringList
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/menus.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"
#include "view/fenetres_auxiliaires.h"  // the panel widths window
#include "view/menu_attributs.h"        // Create_Menu_attribut, Ajoute_mini_icon_menu_attribut
#include "view/outil_rectangle.h"       // texture_filename_selected

// Runs the ribbon under the main frame: up to three stacked bars, whose content is contextual
// tiles, textures, or layers and lines. The setting "Ligne des lignes" decides how many bars are
// opened at start and can also pick the style of a single one. Three globals hold the live bars;
// layout, refresh and selection code walk them and skip null ones, so closing a bar means clearing
// its global as well as destroying its window. Painting and mouse messages branch on Style(),
// while WMCOMMAND carries out the options menu and may destroy the very bar that is running it.
// The frame first calls Creer_les_barres_popup, then Disposer_les_barres_popup to give the bars
// their place and height.
TUS_Popup* US_Popup_menu = nullptr;
TUS_Popup* US_Popup_ligne = nullptr;
TUS_Popup* US_Popup_texture = nullptr;
bool Montrer_les_etiquettes = true;
// Angle added to the star's ray angles when their colours are computed. It is shared by the bars:
// the timer moves it from 0 up to pi, then puts it back to 0.
double Phase_etoile = 0.0;
TRect Rect_options{0, 0, 0, 0};

// Hooks for the chromatic palette. The menu code tests each one before calling it, so with an
// unset hook the menu item is simply shown without its tick.
TServices_des_barres_popup services_des_barres_popup;

namespace {

constexpr const char* kZizire = "Zizire N\xC2\xB0" "15";
constexpr const char* kPanel = "Panel  N\xC2\xB0" "15";
constexpr std::int32_t kAideDuRuban = 1175;

bool lus = false;

// Called by the bar constructor; the flag makes later bars skip the registry. After that, command
// 107 changes the variable and the stored value together, so the variable stays the reference
// during the run.
void lire_les_reglages() {
  if (lus) return;
  lus = true;
  Montrer_les_etiquettes = RegGetPrivateProfileInt(kZizire, "Montrer les \xC3\xA9tiquettes", 1) == 1;
}

// Right and bottom edges are outside, so two rectangles sharing an edge cannot both claim a point,
// and an empty rectangle contains nothing.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The cast through a signed 16-bit value keeps negative coordinates: a low word of 0xFFFF gives
// -1, not 65535.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }

// Null while the drawing window's services are not installed; callers test the handle before
// posting to it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// A mouse handler's exception: the first goes to the error report, the
// following ones of the same bar only to the status line, so that a fault
// met at every mouse move does not stack message boxes.
void signaler(const char* texte, const std::exception* e) {
  // Static, so the flag is shared by the bars and lasts for the whole run. It is set before the
  // report is made, so that a second failure arriving while the first is being shown already takes
  // the status line path.
  static bool deja = false;
  std::string t = texte;
  if (e != nullptr) t += std::string(" : ") + e->what();
  if (!deja) {
    deja = true;
    TWinbase::Erreur(t);
  } else {
    Unit_status::Show_string(t);
  }
}

// Keeps exceptions from leaving a window message handler. Guards may be nested: the inner one
// reports and absorbs the failure, and the code after it in the outer one goes on. A return inside
// the guarded lambda leaves the lambda, not the method around it.
template <typename F>
void garde(const char* texte, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    signaler(texte, &e);
  } catch (...) {
    signaler(texte, nullptr);
  }
}

}  // namespace

// ---- 1. "Ligne des lignes" and start values -----------------------------------------------

std::int32_t Nombre_de_barres_popup(std::int32_t v) {
  // One setting carries two meanings: 10 and 20 stand for two and three bars and -1 for none,
  // while other values, among them the styles 0, 1 and 2, mean a single bar.
  if (v == -1) return 0;
  if (v == 10) return 2;
  if (v == 20) return 3;
  return 1;
}

// Values such as 10 and 20 name no style, so the bar keeps the one it has. With 20 stored, a bar
// built as plutot_ligne stays a line bar. Value 1 has the same effect when the textures are
// absent.
Tplutot_style Style_de_la_ligne_des_lignes(std::int32_t v, bool textures, Tplutot_style actuel) {
  if (v == 0) return plutot_popup;
  if (v == 1) return textures ? plutot_texture : actuel;
  if (v == 2) return plutot_ligne;
  return actuel;
}

// The starting pattern has two non-zero sizes, 10 and 20; slots 3 and 4 have size 0 although their
// transparency is set to 255 as well. The list_plume pointer is not filled here: the constructor
// does that.
TRec_tansfert_Motif_plume Motif_de_depart_de_la_barre() {
  TRec_tansfert_Motif_plume m;
  m.selection_plume = -1;
  m.Size_Ligne = 1;
  m.Size_1 = 10;
  m.Size_2 = 20;
  m.Size_3 = 0;
  m.Size_4 = 0;
  m.Transparent_1 = m.Transparent_2 = m.Transparent_3 = m.Transparent_4 = 255;
  m.activer = true;
  m.Color_Motifs_des_plumes[0] = RGB(0, 0, 0);
  for (int i = 1; i < 4; ++i) m.Color_Motifs_des_plumes[i] = RGB(255, 255, 255);
  return m;
}

// ---- 2. creation, set-up, style ----------------------------------------------------------

TUS_Popup::TUS_Popup(TWinbase* owner, Tplutot_style style) : Twindow(owner) {
  lire_les_reglages();
  decalage = 0;
  indice_sur_la_couleur = RegGetPrivateProfileInt(kZizire, "Indice rubbon color", 0);
  timer_evenement_in_run = false;
  Style_initiale = style;
  // The style has to be set before the window exists, because Setupwindow passes Style() on as the
  // value to keep when the setting names no style.
  Affecter_le_style(style, false);
  list_plume_ = std::make_unique<TStringList>();
  With_Motif_plume = Motif_de_depart_de_la_barre();
  // The record only borrows the list, which belongs to list_plume_; the pointer is good for as
  // long as this bar lives.
  With_Motif_plume.list_plume = list_plume_.get();
  create("UShowpopup", -1, -1, 0, 0, false, false, nullptr, 0);
  Phase_etoile = 0;
  increment = 0;
  // The dot-size window belongs to this bar: wmdestroy takes it down through its handle, and its
  // own destructor clears this field.
  Show_Size_doted = new TShow_Size_doted(this);
}

TUS_Popup::~TUS_Popup() {
  // The tiles' builder resets the first bar's scroll through this pointer.
  if (services_du_menu_popup.decalage_de_la_premiere_barre == &decalage)
    services_du_menu_popup.decalage_de_la_premiere_barre = nullptr;
  // Repeats the clearing done in wmdestroy, for an object deleted without having received that
  // message; otherwise a global would go on pointing at freed memory.
  for (TUS_Popup** b : {&US_Popup_menu, &US_Popup_ligne, &US_Popup_texture})
    if (*b == this) *b = nullptr;
}

std::string TUS_Popup::GetClassName() { return "UShowpopup"; }
DWORD TUS_Popup::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TUS_Popup::Setupwindow() {
  Twindow::Setupwindow();
  bool_texture_autoriser = Marqueur_des_textures_present();
  // The texture archive is unpacked only when the marker is missing. The marker is then read
  // again, so a failed unpacking leaves bool_texture_autoriser false and stored style 1 is not
  // applied.
  if (!bool_texture_autoriser) {
    Decompression_du_fichier_texture();
    bool_texture_autoriser = Marqueur_des_textures_present();
  }
  // Runs after the texture check, whose result it needs. A missing setting reads 0 here and gives
  // the contextual style. No redraw is asked for, as the window is still being set up.
  Affecter_le_style(Style_de_la_ligne_des_lignes(RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 0),
                                                 bool_texture_autoriser, Style()),
                    false);
}

// The loop works on copies of the pointers, so a drop-down that clears the bar's field from its
// destructor does not disturb the walk. The base handler comes last, once no field or global
// refers to a window that is going away.
void TUS_Popup::wmdestroy(TMessage& msg) {
  // The drop-downs hang on this bar: they go with it.
  for (TWinbase* w : {static_cast<TWinbase*>(Layer_Popup), static_cast<TWinbase*>(Color_Popup),
                      static_cast<TWinbase*>(Extremiter), static_cast<TWinbase*>(Doted_by_rozo),
                      static_cast<TWinbase*>(Line_stroke_width), static_cast<TWinbase*>(Preview_Texture),
                      static_cast<TWinbase*>(Show_Size_doted)})
    if (w != nullptr && w->hwindow != nullptr) DestroyWindow(w->hwindow);
  Layer_Popup = nullptr;
  Color_Popup = nullptr;
  Extremiter = nullptr;
  Doted_by_rozo = nullptr;
  Line_stroke_width = nullptr;
  Preview_Texture = nullptr;
  Show_Size_doted = nullptr;
  for (TUS_Popup** b : {&US_Popup_menu, &US_Popup_ligne, &US_Popup_texture})
    if (*b == this) *b = nullptr;
  Twindow::wmdestroy(msg);
}

// Turns the three flags back into one style, testing the line flag first and the texture flag
// next. With neither set the answer is the contextual style.
Tplutot_style TUS_Popup::Style() const {
  if (choose_a_dxf_layer_tool_bar) return plutot_ligne;
  if (choose_affichage_des_textures) return plutot_texture;
  return plutot_popup;
}

// Sets the three flags together so that exactly one is true. A value outside 0 to 2 is ignored and
// leaves the current style alone. With redraw false nothing is repainted, and the caller has to do
// it.
void TUS_Popup::Affecter_le_style(std::int32_t style, bool redraw) {
  if (style < 0 || style > 2) return;
  choose_information_contextuelle = style == plutot_popup;
  choose_a_dxf_layer_tool_bar = style == plutot_ligne;
  choose_affichage_des_textures = style == plutot_texture;
  if (redraw && hwindow != nullptr && IsWindowVisible(hwindow)) {
    Redraw(-1);
    MainWindow_selection_changer();
  }
}

// The font depends on the number of tiles. The caller owns the handle: Disposer_les_barres_popup
// deletes it after measuring.
HFONT TUS_Popup::Quel_est_ma_typographie() {
  return bande_de_commandes::Quel_est_ma_typographie(sa_collection_d_entrer.count());
}

// ---- 3. painting ---------------------------------------------------------------------------

void TUS_Popup::Paint(HDC dc, PAINTSTRUCT&) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t w = c.right, h = c.bottom;
  // A bar that has no size yet has nothing to draw, and a bitmap of zero width or height could not
  // be created.
  if (w <= 0 || h <= 0) return;
  // A 24-bit picture of the bar: the tiles' bands and icons go into it directly.
  TFastBitmap2 rapide;
  rapide.Creer(w, h);
  if (rapide.Bmp == nullptr || rapide.Scan0 == nullptr) {
    rapide.Free();
    return;
  }
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(mem, rapide.Bmp->Handle());
  Paint_ton_popup_base(mem, w, h, &rapide);
  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  // The picture must be taken out of the memory dc before both are released, since GDI does not
  // delete a bitmap that is still selected into a dc.
  SelectObject(mem, ancien);
  DeleteDC(mem);
  rapide.Free();
}

// Paints background, then content, then the options star, in that order, so that the star covers
// whatever the content drew in the last 24 pixels. The dc may be any dc of that size, and rapide
// may be null, in which case the tiles are drawn without icons.
void TUS_Popup::Paint_ton_popup_base(HDC dc, std::int32_t w, std::int32_t h, TFastBitmap2* rapide) {
  HBRUSH fond = CreateSolidBrush(interface_sombre ? RGB(0, 0, 0) : toolbar::Get_color_de_l_interface());
  TRect tout{-1, -1, w + 1, h + 1};
  FillRect(dc, &tout, fond);
  DeleteObject(fond);
  const TRect client{0, 0, w, h};
  switch (Style()) {
    case plutot_popup:
      if (sa_collection_d_entrer.count() > 0) {
        TFastBitmap2 sans_image;  // unbound: the bands through the dc, no icons
        bande_de_commandes::Paint(sa_collection_d_entrer, dc, rapide != nullptr ? *rapide : sans_image, client,
                                  indice_sur_la_couleur, decalage, sa_collection_d_entrer.count());
      }
      break;
    case plutot_texture:
      Rozo_the_texture(dc, w, h);
      break;
    case plutot_ligne: {
      HBRUSH blanc = CreateSolidBrush(RGB(255, 255, 255));
      FillRect(dc, &client, blanc);
      DeleteObject(blanc);
      try {
        Rozo_the_dxf_layer_tool_bar(dc, w, h);
      } catch (...) {
        // A cell that cannot be computed ends the line bar's painting.
        Signaler_l_echec("Dessin de la barre des calques DXF");
      }
      if (interface_sombre) {
        // XOR with white inverts what is already drawn, so the line bar needs no dark version of
        // its own: white 0xFFFFFF becomes black 0x000000. The old mode is put back because the
        // star is drawn next in the same dc.
        const int mode = SetROP2(dc, R2_XORPEN);
        HGDIOBJ b = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 0, 0, w, h);
        SelectObject(dc, b);
        SetROP2(dc, mode);
      }
      break;
    }
  }
  Rozo_the_star_Option(dc, w, h);
}

void TUS_Popup::Rozo_the_star_Option(HDC dc, std::int32_t w, std::int32_t h) {
  // Painting is what sets the rectangle that the mouse handlers test; until a first painting it is
  // empty and no click reaches the options. For a bar 800 pixels wide it covers x 776 to 799 over
  // the full height.
  Rect_options = TRect{w - 24, 0, w, h};
  if (interface_sombre) {
    Rozo_diagonale_rect(dc, Rect_options, RGB(0, 0, 0), RGB(0, 0, 255));
  } else if (trec_pref.bool_Options_a_varlen_cochers_par_default) {
    Rozo_diagonale_display(dc, Rect_options, RGB(255, 255, 255), RGB(249, 117, 96));
  } else {
    HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ ap = SelectObject(dc, p);
    Rectangle(dc, Rect_options.left, Rect_options.top, Rect_options.right, Rect_options.bottom);
    SelectObject(dc, ap);
    DeleteObject(p);
  }
  const double cx = w - 12, cy = (Rect_options.top + Rect_options.bottom) / 2;
  const double l = bande_de_commandes::Grosse_typographie() ? 8 : 10;
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // Eight rays, 45 degrees apart. The sine is subtracted because y grows downwards: with i = 2 and
  // l = 10 the tip lies 10 pixels above the centre.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 2 * M_PI / 8;
    const COLORREF c = Get_HLS_RGB(std::fmod((a + Phase_etoile) * 180 * M_PI, 360.0), 0.5, 1.0);
    const float tx = float(rnd(cx + l * std::cos(a))), ty = float(rnd(cy - l * std::sin(a)));
    // Opacity rises with the ray, i * 255 / 7: 0 for the first, 109 for i = 3, 255 for the last.
    // The first ray is therefore visible only through the half-opaque lines below.
    Gdiplus::Pen p(Gdiplus::Color(std::uint8_t(i * 255 / 7), GetRValue(c), GetGValue(c), GetBValue(c)), 1);
    g.DrawLine(&p, float(cx), float(cy), tx, ty);
    // Four more lines at half opacity, with the tip moved one pixel down, left, up and right,
    // widen the ray into a soft halo.
    Gdiplus::Pen q(Gdiplus::Color(128, GetRValue(c), GetGValue(c), GetBValue(c)), 1);
    g.DrawLine(&q, float(cx), float(cy), tx, ty + 1);
    g.DrawLine(&q, float(cx), float(cy), tx - 1, ty);
    g.DrawLine(&q, float(cx), float(cy), tx, ty - 1);
    g.DrawLine(&q, float(cx), float(cy), tx + 1, ty);
  }
}

// ---- 4. options menu and commands ----------------------------------------------------------

void TUS_Popup::Activer_menu_popup_des_options() {
  UpdateWindow(hwindow);
  // Restarts the star's colour animation. Timer 1 goes on while the menu is open, since the menu's
  // own message loop dispatches timer messages, and WMtimer stops it by itself.
  increment = 1;
  Phase_etoile = 0;
  SetTimer(hwindow, 1, 50, nullptr);
  const std::int32_t lignes = RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 1);
  const Tplutot_style s = Style();
  HMENU m = CreatePopupMenu();
  auto coche = [](bool b) { return UINT(MF_STRING | (b ? MF_CHECKED : MF_UNCHECKED)); };
  // The contextual style is offered to the first bar, and to another bar only while it is already
  // showing it.
  if (s == plutot_popup || this == US_Popup_menu) wutil::Appendmenu(m, coche(s == plutot_popup), 100, "Contextuelle");
  wutil::Appendmenu(m, coche(s == plutot_texture), 101, "Textures");
  wutil::Appendmenu(m, coche(s == plutot_ligne), 102, "Calques et lignes");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // Ticked for every stored value but 10 and 20, in line with Nombre_de_barres_popup, where 0, 1
  // and 2 also mean one bar.
  wutil::Appendmenu(m, coche(lignes != 10 && lignes != 20), 105, "Afficher une seule ligne");
  wutil::Appendmenu(m, coche(lignes == 10), 104, "Afficher deux lignes");
  wutil::Appendmenu(m, coche(lignes == 20), 106, "Afficher trois lignes");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 107,
                    Montrer_les_etiquettes ? "Cacher les \xC3\xA9tiquettes" : "Montrer les \xC3\xA9tiquettes");
  wutil::Appendmenu(m, MF_STRING, 108, "Cacher les lignes du ruban");
  const bool chromatique =
      services_des_barres_popup.palette_chromatique && services_des_barres_popup.palette_chromatique();
  wutil::Appendmenu(m, coche(chromatique), 110, "Afficher la palette Chromatique");
  if (s == plutot_texture) wutil::Appendmenu(m, MF_STRING, 109, "Editer les textures...");
  wutil::Appendmenu(m, coche(!bande_de_commandes::Grosse_typographie()), 112, "Petite typographie dans le ruban");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 103, "Afficher l'aide du ruban");
  POINT p{0, 0};
  GetCursorPos(&p);
  // The choice is not returned here: Windows posts it to the bar as WM_COMMAND. It is handled
  // after this method has finished with the menu, which matters because some commands destroy the
  // bar.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y + 24, 0, hwindow, nullptr);
  DestroyMenu(m);
}

namespace {

// The rulers' corner sits right under the bars: it moves with them.
void invalider_le_coin_des_regles() {
  if (TWinbase* coin = Regle_origine(); coin != nullptr && coin->hwindow != nullptr) coin->Invalidate();
}

// The new sizes come first, so that the selection refresh and the repainting work on the final
// layout.
void rebatir_le_cadre() {
  wmain_resize();
  MainWindow_selection_changer();
  invalider_le_coin_des_regles();
  wmain_MainWindow_invalidate();
}

// Makes sure *barre exists with `style`: created with the frame as owner,
// or restyled with a redraw.
void assurer(TUS_Popup*& barre, TWinbase* cadre, Tplutot_style style) {
  if (barre == nullptr) {
    barre = new TUS_Popup(cadre, style);
    // The new bar's Setupwindow can take another style from the stored setting, so the requested
    // one is imposed again.
    barre->Affecter_le_style(style, false);
  } else {
    barre->Affecter_le_style(style, true);
  }
}

// The global is cleared before the window is destroyed, so code that runs during the destruction
// no longer finds the bar. A null bar is accepted.
void fermer(TUS_Popup*& barre) {
  TUS_Popup* b = barre;
  barre = nullptr;
  if (b != nullptr && b->hwindow != nullptr) DestroyWindow(b->hwindow);
}

}  // namespace

void TUS_Popup::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  // Bars created by the commands below get the same owner as this one.
  TWinbase* cadre = parent;
  switch (id) {
    case 100:
      Affecter_le_style(plutot_popup, false);
      InvalidateRect(hwindow, nullptr, FALSE);
      UpdateWindow(hwindow);
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 0);
      MainWindow_selection_changer();
      Rafraichir_les_barres_popup();
      return;
    case 101:
      Affecter_le_style(plutot_texture, false);
      Redraw(-1);
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 1);
      MainWindow_selection_changer();
      Rafraichir_les_barres_popup();
      return;
    case 102:
      Affecter_le_style(plutot_ligne, false);
      InvalidateRect(hwindow, nullptr, FALSE);
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 2);
      MainWindow_selection_changer();
      invalider_le_coin_des_regles();
      wmain_MainWindow_invalidate();
      return;
    case 103:
      Aide_context(kAideDuRuban);
      return;
    case 104:
      // Stored before the bars are created: a new bar reads this setting in Setupwindow, and 10
      // makes it keep the style it was built with.
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 10);
      assurer(US_Popup_menu, cadre, plutot_popup);
      assurer(US_Popup_ligne, cadre, plutot_ligne);
      // The texture bar may be the one running this command. In that case it has to survive until
      // the last statement, as the calls in between still run inside its method.
      if (US_Popup_texture != this) fermer(US_Popup_texture);
      rebatir_le_cadre();
      Rafraichir_les_barres_popup();
      if (US_Popup_texture == this) fermer(US_Popup_texture);  // this object is gone now
      return;
    case 105: {
      assurer(US_Popup_menu, cadre, plutot_popup);
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 1);
      // Tells whether the bar running the command is one of those to close. From the first bar,
      // both others can be closed at once, since this object stays.
      const bool moi = this == US_Popup_ligne || this == US_Popup_texture;
      if (!moi) {
        fermer(US_Popup_ligne);
        fermer(US_Popup_texture);
        rebatir_le_cadre();
      } else {
        // Closing this bar frees it: close the other first, lay out, then this one.
        TUS_Popup*& autre = this == US_Popup_ligne ? US_Popup_texture : US_Popup_ligne;
        TUS_Popup*& moi_meme = this == US_Popup_ligne ? US_Popup_ligne : US_Popup_texture;
        fermer(autre);
        TUS_Popup* b = moi_meme;
        // Cleared before the layout, so that code walking the three globals gives this bar no
        // room; the local copy keeps the object reachable for the final DestroyWindow.
        moi_meme = nullptr;
        rebatir_le_cadre();
        DestroyWindow(b->hwindow);
      }
      return;
    }
    case 106:
      // As for two bars, the value goes in first: 20 names no style, so the three bars keep the
      // ones given here.
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", 20);
      assurer(US_Popup_menu, cadre, plutot_popup);
      assurer(US_Popup_ligne, cadre, plutot_ligne);
      assurer(US_Popup_texture, cadre, plutot_texture);
      rebatir_le_cadre();
      Rafraichir_les_barres_popup();
      return;
    case 107:
      Montrer_les_etiquettes = !Montrer_les_etiquettes;
      RegWritePrivateProfileInt(kZizire, "Montrer les \xC3\xA9tiquettes", Montrer_les_etiquettes ? 1 : 0);
      wmain_resize();
      Rafraichir_les_barres_popup();
      return;
    case 108: {
      // This bar is among those closed: everything after the closing runs
      // on globals only.
      RegWritePrivateProfileInt(kZizire, "Ligne des lignes", -1);
      // The local copy is the only way left to reach the windows once the globals are null. The
      // frame is laid out without bars first, and the windows are destroyed at the very end from
      // the array.
      TUS_Popup* a[3] = {US_Popup_menu, US_Popup_ligne, US_Popup_texture};
      US_Popup_menu = US_Popup_ligne = US_Popup_texture = nullptr;
      wmain_resize();
      MainWindow_selection_changer();
      if (barre_d_outils_principale != nullptr) InvalidateRect(barre_d_outils_principale, nullptr, TRUE);
      wmain_MainWindow_invalidate();
      if (TWinbase* coin = Regle_origine(); coin != nullptr && coin->hwindow != nullptr) coin->Redraw(-1);
      for (TUS_Popup* b : a)
        if (b != nullptr && b->hwindow != nullptr) DestroyWindow(b->hwindow);
      return;
    }
    case 109:
      Editer_le_pack_de_textures();
      return;
    case 110:
      if (services_des_barres_popup.basculer_la_palette_chromatique)
        services_des_barres_popup.basculer_la_palette_chromatique();
      wmain_resize();
      if (Disque_window_services() != nullptr) wmain_MainWindow_invalidate();
      return;
    case 112:
      bande_de_commandes::Changer_la_grosse_typographie(!bande_de_commandes::Grosse_typographie());
      // The stored value is the opposite of the flag in memory: 1 means small type. It is read
      // back after the toggle, so changing from large to small writes 1.
      RegWritePrivateProfileInt(kPanel, "Petite typographie dans le ruban",
                                bande_de_commandes::Grosse_typographie() ? 0 : 1);
      wmain_resize();
      Invalidate_les_panneaux();
      Rafraichir_les_barres_popup();
      if (fenetres_auxiliaires.actualiser_les_largeurs) fenetres_auxiliaires.actualiser_les_largeurs();
      return;
    case 500: case 501: case 502: case 505: case 510:
      Commande_de_calque(id, false);
      return;
    default:
      break;
  }
  // The menu id carries the stroke width as an offset: 1000 gives 0, 1025 gives 25 and 1100 gives
  // 100. The commands handled above have already returned.
  if (id >= 1000 && id <= 1100) {
    Affecter_une_epaisseur_de_ligne(id - 1000);
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

// ---- 5. mouse, wheel, timers ---------------------------------------------------------------

void TUS_Popup::WMMousemove(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  garde("N\xC2\xB0" "38 erreur dans TUS_Popup.WMMouseMove", [&] {
    if (Style() == plutot_popup)
      Unit_status::Show_string("Utiliser la molette de la souris pour d\xC3\xA9placer les_entr\xC3\xA9"
                               "es de ce ruban");
    // A child window under the mouse must not keep the keyboard, so the focus goes back to the
    // frame at each move, before any style-specific work.
    if (parent != nullptr && parent->hwindow != nullptr) SetFocus(parent->hwindow);
    if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) {
      SetCursor(LoadCursorA(nullptr, "HELP_CURSOR"));
      return;
    }
    // A mouse move ends a running tile flash. Without this, the next tick of timer 188 would paint
    // over the hover display.
    if (timer_evenement_in_run) {
      KillTimer(hwindow, 188);
      timer_evenement_in_run = false;
    }
    if (dedans(Rect_options, x, y)) Unit_status::Show_a_message("Afficher un menu", 3600, COLORREF(-1), 0);
    switch (Style()) {
      case plutot_popup:
        garde("N\xC2\xB0" "35 Erreur dans choose_information_contextuelle", [&] {
          // The hovered tile's hint on the status line; the bar repainted
          // when the hovered tile changed.
          std::vector<bool> avant;
          avant.reserve(std::size_t(sa_collection_d_entrer.count()));
          for (const auto& t : sa_collection_d_entrer.tuiles) avant.push_back(t->selectionner);
          bande_de_commandes::Survolle(sa_collection_d_entrer, TPoint{x, y});
          for (std::size_t i = 0; i < avant.size(); ++i)
            if (sa_collection_d_entrer.tuiles[i]->selectionner != avant[i]) {
              InvalidateRect(hwindow, nullptr, FALSE);
              break;
            }
        });
        break;
      case plutot_texture:
        garde("N\xC2\xB0" "33 erreur dans choose_affichage_des_textures", [&] { Survol_des_textures(x, y); });
        break;
      case plutot_ligne:
        garde("N\xC2\xB0" "33 erreur dans Us_PopUp dans le modure layer_tool_bar", [&] {
          HDC dc = GetDC(hwindow);
          Survol_de_la_ligne_des_lignes(dc, x, y, (msg.WParam & MK_SHIFT) != 0);
          ReleaseDC(hwindow, dc);
        });
        break;
    }
  });
}

// The tests are in order of priority: help mode takes any click, then the attribute zone of a
// contextual bar, then the options star, and only then the content of the current style.
void TUS_Popup::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) {
    Aide_context(kAideDuRuban);
    return;
  }
  if (Style() == plutot_popup && bande_de_commandes::is_afficher_le_menu_attribut(sa_collection_d_entrer, {x, y})) {
    Menu_des_attributs_du_ruban(x);
    return;
  }
  if (dedans(Rect_options, x, y)) {
    Activer_menu_popup_des_options();
    return;
  }
  switch (Style()) {
    case plutot_ligne:
      Option_du_clic_sur_la_ligne_des_lignes(x, y);
      break;
    case plutot_texture:
      if (dedans(rect_delete_the_texture, x, y)) {
        // Posted rather than sent, so the command runs in the drawing window after this click
        // handler has finished.
        if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, 875, 0);
      } else if (dedans(rect_open_or_close, x, y)) {
        Inverser_remplissage();
      } else {
        Attribuer_une_texture_a_la_selection(x, y, false);
      }
      wmain_MainWindow_invalidate();
      break;
    case plutot_popup: {
      if (sa_collection_d_entrer.count() > 0) Redraw(-1);
      // The command runs before Clic returns (it may rebuild the tiles): the
      // bar keeps only the rectangle and label Clic copied out.
      HWND moi = hwindow;
      if (bande_de_commandes::Clic(sa_collection_d_entrer, fenetre_du_dessin(), TPoint{x, y}, cadre, texte) &&
          IsWindow(moi)) {
        // Starts the flash: Flash_de_la_tuile counts the 40 ms ticks from 0 and draws from the
        // copied rectangle and label, so it does not need the tile itself any more.
        compteur_d_evenement = 0;
        timer_evenement_in_run = true;
        SetTimer(hwindow, 188, 40, nullptr);
      }
      break;
    }
  }
}

void TUS_Popup::WMLBUTTONUP(TMessage& msg) {
  if (Style() == plutot_ligne)
    Relacher_le_clic_sur_la_ligne_des_lignes(x_de(msg), y_de(msg), (msg.WParam & (MK_SHIFT | MK_CONTROL)) != 0);
}

void TUS_Popup::WMRButtonDown(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (dedans(Rect_options, x, y)) {
    // A right click on the star switches the type size directly, through the same command as the
    // menu item.
    SendMessageA(hwindow, WM_COMMAND, 112, 0);
    return;
  }
  switch (Style()) {
    case plutot_texture:
      if (dedans(rect_open_or_close, x, y))
        Choose_the_filet_stoke_width();
      else
        Attribuer_une_texture_a_la_selection(x, y, true);
      break;
    case plutot_popup:
      bande_de_commandes::Right(sa_collection_d_entrer, fenetre_du_dessin(), TPoint{x, y});
      break;
    case plutot_ligne:
      Clic_droit_sur_la_ligne_des_lignes(x, y);
      break;
  }
}

void TUS_Popup::WMRBUTTONUP(TMessage& msg) {
  if (Style() != plutot_ligne) return;
  if (dedans(arect_color_the_position, x_de(msg), y_de(msg)))
    my_color_picker = Ouvrir_le_choix_de_couleur_de_la_plume(this, false);
}

void TUS_Popup::WMMBUTTONDOWN(TMessage& msg) {
  if (Style() == plutot_ligne) {
    Clic_milieu_sur_la_ligne_des_lignes(x_de(msg), y_de(msg));
  } else if (Style() == plutot_popup) {
    // A middle click brings the tiles back to their unscrolled position.
    decalage = 0;
    Redraw(-1);
  }
}

void TUS_Popup::WMMOUSEWHEEL(TMessage& msg) {
  // The wheel movement is the signed high word. Only its sign counts below, so a fast turn
  // reported as 240 moves the tiles by 20, just as 120 does.
  const std::int16_t delta = std::int16_t((msg.WParam >> 16) & 0xFFFF);
  if ((msg.WParam & (MK_CONTROL | MK_SHIFT)) != 0) {
    indice_sur_la_couleur += delta > 0 ? 1 : -1;
    // The colour index is stored at each notch and is read again by the constructor, whereas the
    // scroll offset lasts only as long as the bar.
    RegWritePrivateProfileInt(kZizire, "Indice rubbon color", indice_sur_la_couleur);
  } else {
    decalage += delta > 0 ? 20 : -20;
  }
  Redraw(-1);
}

void TUS_Popup::WMtimer(TMessage& msg) {
  switch (msg.WParam) {
    case 1: {
      // The counter starts at 1 and the phase is counter / 32, so the end test is first met at 101
      // (101 / 32 = 3.16, against 3.125 at 100). With a 50 ms timer the animation lasts about five
      // seconds.
      Phase_etoile = increment / 32.0;
      TRect c{0, 0, 0, 0};
      GetClientRect(hwindow, &c);
      HDC dc = GetDC(hwindow);
      Rozo_the_star_Option(dc, c.right, c.bottom);
      ReleaseDC(hwindow, dc);
      ++increment;
      if (Phase_etoile >= M_PI) {
        Phase_etoile = 0;
        increment = 0;
        KillTimer(hwindow, 1);
        // Only the star's square is repainted, with the phase back at 0, so the resting star
        // matches an ordinary painting.
        InvalidateRect(hwindow, &Rect_options, FALSE);
      }
      return;
    }
    case 100:
      Pas_de_la_taille_des_plumes();
      return;
    case 188:
      Flash_de_la_tuile();
      return;
    default:
      return;
  }
}

void TUS_Popup::Menu_des_attributs_du_ruban(std::int32_t x) {
  // Left of position_attribut_attr, the click opens the synthetic panel's menu if that panel
  // exists. In the other cases the general attribute menu follows.
  if (twpanel_perimetre_synthetic* s = Panneau_synthetique();
      s != nullptr && x < sa_collection_d_entrer.position_attribut_attr) {
    s->Montrer_le_menu_popup_synthetique();
    return;
  }
  HWND d = fenetre_du_dessin();
  HMENU m = Create_Menu_attribut(true);
  // Either one may be missing on its own, so a menu that was created must still be destroyed
  // before leaving.
  if (m == nullptr || d == nullptr) {
    if (m != nullptr) DestroyMenu(m);
    return;
  }
  // Each attribute item shows whether the element selected last carries it.
  TCalque* calque = MainWindow_calque_actif();
  Ajoute_mini_icon_menu_attribut(m, calque != nullptr && calque->count_sel() > 0 ? calque->last_selection() : nullptr);
  POINT c{0, 0};
  GetCursorPos(&c);
  // The drawing window is the menu's owner, so the chosen attribute command goes there and not to
  // this bar's WMCOMMAND.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, d, nullptr);
  DestroyMenu(m);
}

void TUS_Popup::Flash_de_la_tuile() {
  // On screens narrower than 1280 pixels the flash is dropped at its first tick.
  if (GetSystemMetrics(SM_CXSCREEN) < 1280) {
    KillTimer(hwindow, 188);
    timer_evenement_in_run = false;
    return;
  }
  ++compteur_d_evenement;
  HDC dc = GetDC(hwindow);
  HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, cadre.left - 8, cadre.top, cadre.right + 1, cadre.bottom + 2);
  const std::int32_t k = std::min(compteur_d_evenement, 20);
  // Only red falls, in integer steps: k = 1 gives 255 - 12 = 243 and k = 10 gives 255 - 127 = 128.
  // The tile thus goes from near white to light cyan.
  const COLORREF c = RGB(255 - 255 * k / 20, 255, 255);
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ab = SelectObject(dc, b);
  RoundRect(dc, cadre.left - 2, cadre.top + 2, cadre.right - 10, cadre.bottom, 3, 3);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  SetBkMode(dc, TRANSPARENT);
  HFONT police = Get_MakeDefaultFont(26);
  HGDIOBJ af = SelectObject(dc, police);
  TextOutA(dc, cadre.left + 3, cadre.top + 2, texte.c_str(), std::int32_t(texte.size()));
  SelectObject(dc, af);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
  // Ten ticks of 40 ms make a flash of about 0.4 s. The full repaint then replaces the flash,
  // which was drawn straight on the window, with the normal tiles.
  if (compteur_d_evenement >= 10) {
    KillTimer(hwindow, 188);
    timer_evenement_in_run = false;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

// The dot-size window is not moved by Windows along with the bar, so it is told to place itself
// again. The message is posted and is handled once the bar's own move is done.
void TUS_Popup::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  if (Show_Size_doted != nullptr && Show_Size_doted->hwindow != nullptr)
    PostMessageA(Show_Size_doted->hwindow, WM_MOVE, 0, 0);
}

// ---- 6. the frame's side -----------------------------------------------------------------

void Creer_les_barres_popup(TWinbase* cadre) {
  // The default presets, the textures and the commands are put in place before the first bar is
  // built.
  Ecrire_les_motifs_par_defaut();
  if (Textures_disponibles().empty()) Initialisation_and_Read_the_texture_files();
  Installer_les_commandes_des_barres_popup();
  std::int32_t v = RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 666);
  // 666 is the answer for a missing setting, so a first start is recognised here and stored as 20,
  // three bars.
  if (v == 666) {
    v = 20;
    RegWritePrivateProfileInt(kZizire, "Ligne des lignes", v);
  }
  const std::int32_t n = Nombre_de_barres_popup(v);
  // Bars that already exist are kept, so a second call adds only those that the setting asks for
  // and that are missing.
  if (n >= 1 && US_Popup_menu == nullptr) {
    US_Popup_menu = new TUS_Popup(cadre, plutot_popup);
    // The lambda reads the global at each call, so it follows a first bar that was closed or
    // replaced.
    fenetres_singulieres.premiere_barre_popup = []() -> TWinbase* { return US_Popup_menu; };
    US_Popup_menu->Affecter_le_style(plutot_popup, false);
  }
  if (n >= 2 && US_Popup_ligne == nullptr) US_Popup_ligne = new TUS_Popup(cadre, plutot_ligne);
  if (n >= 3 && US_Popup_texture == nullptr) US_Popup_texture = new TUS_Popup(cadre, plutot_texture);
  // This points inside the bar object, so it has to be refreshed whenever the first bar changes;
  // the destructor clears it when that bar goes.
  services_du_menu_popup.decalage_de_la_premiere_barre = US_Popup_menu != nullptr ? &US_Popup_menu->decalage : nullptr;
}

// Stacks the bars from y downwards and answers their total height, 0 when there is none. A missing
// bar leaves no gap.
std::int32_t Disposer_les_barres_popup(std::int32_t x, std::int32_t y, std::int32_t largeur) {
  std::int32_t h = 0;
  for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture}) {
    if (b == nullptr || b->hwindow == nullptr) continue;
    std::int32_t hb = 24;
    if (b == US_Popup_menu) {
      HDC dc = GetDC(b->hwindow);
      HFONT police = b->Quel_est_ma_typographie();
      HGDIOBJ a = SelectObject(dc, police);
      TEXTMETRICA tm{};
      GetTextMetricsA(dc, &tm);
      SelectObject(dc, a);
      DeleteObject(police);
      ReleaseDC(b->hwindow, dc);
      // The first bar grows with its font, the others stay at 24: a text height of 15 gives 24,
      // one of 26 gives 32. Three bars would then take 32 + 24 + 24 = 80.
      hb = std::max<std::int32_t>(24, tm.tmHeight + 6);
    }
    MoveWindow(b->hwindow, x, y + h, largeur, hb, TRUE);
    // Shows the bar without activating it, so a new layout does not take the activation from the
    // window in use.
    ShowWindow(b->hwindow, SW_SHOWNA);
    h += hb;
  }
  // Set again here because the menu commands can create a new first bar without going through
  // Creer_les_barres_popup.
  services_du_menu_popup.decalage_de_la_premiere_barre = US_Popup_menu != nullptr ? &US_Popup_menu->decalage : nullptr;
  return h;
}

void Rafraichir_les_barres_popup() {
  for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture})
    if (b != nullptr && b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
}

void Signaler_la_selection_aux_barres() {
  for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture}) {
    if (b == nullptr || b->hwindow == nullptr) continue;
    if (b->Style() == plutot_popup && Disque_window_services() != nullptr && Disque_window_services()->window_outils.get() != nullptr) {
      // The tiles are emptied before being built again for the new selection. If the building
      // fails, the guard reports it, and the bar shows the tiles added so far.
      b->sa_collection_d_entrer.Clear();
      garde("N\xC2\xB0" "35 Erreur dans choose_information_contextuelle", [&] {
        Preparer_le_menu_popup(false, &b->sa_collection_d_entrer, Disque_window_dessin(),
                               Disque_window_services()->window_outils.get(), true, texture_filename_selected);
      });
    }
    // Sent to every live bar whatever its style, and also after a failed rebuilding of the tiles.
    SendMessageA(b->hwindow, WMP_SELECTION_CHANGER, 0, 0);
  }
}

// Picks the bar that opens the drop-downs: the line bar, or else the first bar. The answer may be
// null, and the texture bar is not considered.
TUS_Popup* Barre_des_listes() {
  if (US_Popup_ligne != nullptr) return US_Popup_ligne;
  return US_Popup_menu;
}

void Installer_les_commandes_des_barres_popup() {
  struct Bascule {
    std::int32_t id;
    UINT message;
  };
  for (const Bascule b : {Bascule{9191, WMP_SHOW_NAME_COLOR}, Bascule{9192, WMP_SET_PINCEAU}, Bascule{9193, WMP_TERMINAISON_STYLE}}) {
    // An id that is already installed is left alone, so calling this again does not register a
    // command twice.
    if (Commande_installee(b.id) != nullptr) continue;
    // Copied so that the stored lambda does not depend on the loop variable. The bar itself is
    // looked up when the command runs, since bars come and go.
    const UINT message = b.message;
    Commandes_installees().push_back({b.id, b.id, [message](TDisque_window&, std::int32_t) {
                                        if (TUS_Popup* barre = Barre_des_listes(); barre != nullptr && barre->hwindow)
                                          SendMessageA(barre->hwindow, message, 0, 0);
                                      }});
  }
  // The perimeter panel's pop-up, and the control centre's "Ouvrir..." (a
  // text file into the selected text block), run from the drawing window.
  if (Commande_installee(10333) == nullptr)
    Commandes_installees().push_back({10333, 10333, [](TDisque_window&, std::int32_t) {
                                        if (twpanel_perimetre_synthetic* s = Panneau_synthetique())
                                          s->Montrer_le_menu_popup_synthetique();
                                      }});
  if (Commande_installee(10351) == nullptr)
    Commandes_installees().push_back({10351, 10351, [](TDisque_window&, std::int32_t) {
                                        if (WindowControle != nullptr) WindowControle->Open_A_texte_ascii_file();
                                      }});
  wmain_services.redessiner_les_barres = &Signaler_la_selection_aux_barres;
  services_du_menu_popup.redessiner_les_barres = &Rafraichir_les_barres_popup;
  services_du_menu_popup.actualiser_le_popup_des_calques = &Determiner_la_taille_de_fenetre_popup_des_calques;
  // Closes the layer list through WM_CLOSE, so its own wmclose handler runs. Nothing happens when
  // the bar or its list is absent.
  services_du_menu_popup.fermer_le_popup_des_calques = [] {
    if (US_Popup_menu != nullptr && US_Popup_menu->Layer_Popup != nullptr && US_Popup_menu->Layer_Popup->hwindow != nullptr)
      SendMessageA(US_Popup_menu->Layer_Popup->hwindow, WM_CLOSE, 0, 0);
  };
}

// Reopens the lists left open, by posting the commands that
// Installer_les_commandes_des_barres_popup registers. As they are posted, they run once the
// drawing window gets back to its message loop.
void Rouvrir_les_listes_des_barres() {
  HWND d = fenetre_du_dessin();
  if (d == nullptr) return;
  constexpr const char* kAttributs = "Attributs";
  if (RegGetPrivateProfileInt(kAttributs, "Afficher la palette des couleurs index\xC3\xA9" "es", 0) == 1)
    PostMessageA(d, WM_COMMAND, 9191, 0);
  if (RegGetPrivateProfileInt(kAttributs, "Afficher la palette des \xC3\xA9paisseurs de lignes", 0) == 1)
    PostMessageA(d, WM_COMMAND, 9192, 0);
  if (RegGetPrivateProfileInt(kAttributs, "Afficher la palette des extr\xC3\xA9mit\xC3\xA9s", 0) == 1)
    PostMessageA(d, WM_COMMAND, 9193, 0);
  // Besides the stored setting, the drawing window's own flag must still be 0, so the command is
  // not posted for a cabinet whose flag has already changed.
  if (RegGetPrivateProfileInt(kZizire, "Armoire \xC3\xA0 plan", 0) == 1 && Disque_window_services() != nullptr &&
      Disque_window_services()->bascule_visibility_armoire == 0)
    PostMessageA(d, WM_COMMAND, 872, 0);
}
