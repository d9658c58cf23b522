// The painted tool bars: layout, painting, the check/press/hide messages,
// hover hints and the frame drag.
#include "shell/winicon.h"

#include <algorithm>  // min, max

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"          // Ajouter_des_composants, Assombrir_cette_couleur
#include "foundation/kv_ini.h"           // pictogrammes_4k
#include "foundation/trec_pref.h"        // the Zorid and Varlen options, the bubbles
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"         // RegGetPrivateProfileInt
#include "framework/help_pages.h"        // Curseur_du_programme
#include "foundation/wmain_state.h"      // interface_sombre
#include "foundation/wutil_draw.h"       // text_out_find...
#include "foundation/wutil_fonts.h"      // MakeDefaultTimes, Make_Arial_Black
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "framework/fenetre_de_dessin.h" // Disque_window_handle
#include "framework/fenetres_du_shell.h" // Fenetre_cadre_handle
#include "framework/status_line.h"       // Unit_status
#include "framework/toolbar.h"           // Get_color_de_l_interface
#include "framework/wmain_services.h"    // barre_d_outils_principale, barre_d_outils_basse
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"       // TOOLTIPS_CLASSA
#include "platform/win/win.h"
#include "shell/barre_enfants.h"         // the lower bar's children
#include "shell/window_aide.h"           // TWindow_aide
#include "shell/wmain.h"                 // Window_aide
#include "view/affichage_selection.h"     // montrer_le_nombre_d_intersections
#include "view/dialbeli.h"               // Cherche_strid, Texte_d_aide_de_la_commande
#include "view/services_de_la_fenetre.h"  // Disque_window_services: its click mode
#include "view/outils.h"                 // ouvrir_l_aide_de_l_outil

// Draws an icon bar from a table of button records and turns pointer input on it into commands,
// hints and moves of the frame window. Messages change a record's state and invalidate the bar;
// Cache_Paint then lays the records out from left to right. Button positions are not stored:
// painting, Commande_sous_le_point and WMMousemove walk the table again, so their advances must
// agree. A press on a button posts its command to the drawing window, while a press elsewhere
// starts a frame drag that lasts until the mouse button is released.
TWinicon* Winicon_haute = nullptr;
TWinicon* Winicon_basse = nullptr;
// While this is false, wm_HIDEBUTTON still stores the new state but requests no repaint, so a run
// of changes can be made without redrawing after each one.
bool rafraichir_la_barre_d_outils = true;

namespace {

constexpr std::int32_t kLargeurGlyphe = 15;
constexpr std::int32_t kPasBouton = 20;
constexpr std::int32_t kPasSeparateur = 10;
// Normal painting stops once a record would start within this distance of the right edge: with a
// client width of 600, at x = 462.
constexpr std::int32_t kReserveDroite = 138;
// A COLORREF holds its bytes as 0x00BBGGRR, so this is red 0xF9, green 0x75, blue 0x60.
constexpr COLORREF kFondPresse = 0x6075F9;

bool est_visible(const TTBButton& b) {
  // Separators fail this test because of their style, which is why the advance functions and the
  // painting loops handle them before asking it.
  return b.fsStyle == kTbStyleBouton && (b.fsState == kTbEtatPresse || b.fsState == kTbEtatActif);
}

// The advance of a record in normal mode.
std::int32_t avance(const TTBButton& b) {
  if (b.fsStyle == kTbStyleSeparateur) return kPasSeparateur;
  return est_visible(b) ? kPasBouton : 0;
}

// The advance in the 4K mode: the painting's pitch (34 pressed, 24 enabled).
std::int32_t avance_4k(const TTBButton& b) {
  // An enabled button, a pressed one, a separator and another enabled button start at x = 0, 24,
  // 58 and 68. Pressing a button therefore shifts those after it by 10 pixels.
  if (b.fsStyle == kTbStyleSeparateur) return kPasSeparateur;
  if (!est_visible(b)) return 0;
  return b.fsState == kTbEtatPresse ? 34 : 24;
}

bool dans(const TRect& r, std::int32_t x, std::int32_t y) {
  // The right and bottom edges are excluded, so rectangles that touch do not share a pixel.
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The help page a button opens while the pointer rests on it (797: 18, also
// pressed; 100: 19; 786: 20; 819: 21); 0 for the others.
std::int32_t page_d_aide_du_bouton(std::int32_t commande, bool presse) {
  if (commande == 797) return 18;
  if (presse) return 0;
  switch (commande) {
    case 100: return 19;
    case 786: return 20;
    case 819: return 21;
    default: return 0;
  }
}

// The help window of that page over the drawing window, while the user has
// not turned these windows off (the setting keyed by string 8906): made
// when another page (or none) shows, repainted when it already shows.
void montrer_l_aide_du_bouton(std::int32_t page, std::int32_t commande) {
  if (page == 0) return;
  // The default of 1 means that a setting never written counts as on.
  if (RegGetPrivateProfileInt("Zizire N°15", Texte_de_la_chaine(8906).c_str(), 1) != 1) return;
  // WMMousemove comes here on every move over the button, so the window already showing this page
  // is kept instead of being closed and made again.
  if (Window_aide != nullptr && Window_aide->hwindow != nullptr && Window_aide->page() == page) {
    InvalidateRect(Window_aide->hwindow, nullptr, TRUE);
    return;
  }
  // The hook is empty until Installer_l_aide_des_outils has run.
  if (ouvrir_l_aide_de_l_outil) ouvrir_l_aide_de_l_outil(page, Texte_d_aide_de_la_commande(commande));
}

}  // namespace

// ---- TBouton_Paint --------------------------------------------------------------

void TBouton_Paint::Rozo_rectangle_interface_color(HDC dc, COLORREF couleur) {
  TRect r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HBRUSH b = CreateSolidBrush(couleur);
  HGDIOBJ ancien_b = SelectObject(dc, b);
  HGDIOBJ ancien_p = SelectObject(dc, GetStockObject(NULL_PEN));
  // With NULL_PEN, Rectangle fills one pixel less in width and height, and its right and bottom
  // edges are exclusive. For a client width of 100 the right argument 101 fills up to column 99;
  // without the + 1 the last column and row would keep their old pixels.
  Rectangle(dc, -1, -1, r.right + 1, r.bottom + 1);
  // The previous objects go back first, since GDI must not be asked to delete a brush that is
  // still selected into a device context.
  SelectObject(dc, ancien_p);
  SelectObject(dc, ancien_b);
  DeleteObject(b);
}

void TBouton_Paint::Rozo_rectangle_interface(HDC dc) {
  Rozo_rectangle_interface_color(dc, toolbar::Get_color_de_l_interface());
}

// ---- TWinicon -------------------------------------------------------------------

TWinicon::TWinicon(TWinbase* owner, std::int32_t id, HBITMAP bitmap, TTBButton* buttons, std::uint16_t count,
                   std::uint16_t dx, std::uint16_t dy, bool avec_enfants, bool bas)
    : TBouton_Paint(owner),
      identifiant(id),
      handle_bitmap(bitmap),
      Buttons(buttons),
      NumButtons(count),
      dxButton(dx),
      dyButton(dy),
      une_fois_creer_ajouter_un_slider_de_zoom(avec_enfants),
      bool_bottom(bas ? -1 : 0) {
  move_window_down = 0;
  bool_capture = false;
  hToolTips = nullptr;
  mon_bitmap = CreateCompatibleBitmap(nullptr, 1, 1);
  if (bitmap != nullptr) une_image_bandeau.Handle(bitmap);
  // The fields are set before the window is created so that code run during creation, such as
  // Setupwindow with its flag for the child controls, finds them ready. Resetting hToolTips after
  // this call could lose the tooltip handle made there.
  Create("winicone");
  // The upper bar shows how many elements a dragged selection intersects.
  if (!bas) montrer_le_nombre_d_intersections = [this](std::int32_t n) { set_number_of_intersection(n); };
}

TWinicon::~TWinicon() {
  une_image_bandeau.Free();
  if (mon_bitmap != nullptr) DeleteObject(mon_bitmap);
  // The hook captured this object, so it must not outlive it. Only the upper bar installed it, and
  // destroying the lower bar has to leave it in place.
  if (bool_bottom == 0) montrer_le_nombre_d_intersections = nullptr;
  if (Winicon_haute == this) Winicon_haute = nullptr;
  if (Winicon_basse == this) Winicon_basse = nullptr;
}

std::string TWinicon::GetClassName() { return "winicone"; }

DWORD TWinicon::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TWinicon::Setupwindow() {
  TBouton_Paint::Setupwindow();
  hToolTips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                              hwindow, nullptr, nullptr, nullptr);
  if (une_fois_creer_ajouter_un_slider_de_zoom) Creer_les_enfants_de_la_barre_basse(this);
}

TTBButton* TWinicon::Bouton_de_la_commande(std::int32_t commande) const {
  // The first record with the command wins if there are duplicates. The result points into the
  // table given to the constructor, so writing through it changes the bar's own state, and that
  // table must live as long as the bar.
  for (std::uint16_t i = 0; i < NumButtons; ++i)
    if (Buttons[i].idCommand == commande) return &Buttons[i];
  return nullptr;
}

void TWinicon::wm_CHECKBUTTON(TMessage& msg) {
  if (TTBButton* b = Bouton_de_la_commande(std::int32_t(msg.WParam))) {
    // Only the low word counts: an LParam of -1 presses the button, while 0 or 1 enables it.
    // Either way a hidden button becomes visible, because its state is overwritten.
    b->fsState = (msg.LParam & 0xFFFF) == 0xFFFF ? kTbEtatPresse : kTbEtatActif;
    Invalidate();
  }
}

void TWinicon::wm_PRESSBUTTON(TMessage& msg) { wm_CHECKBUTTON(msg); }

void TWinicon::wm_HIDEBUTTON(TMessage& msg) {
  TTBButton* b = Bouton_de_la_commande(std::int32_t(msg.WParam));
  if (b == nullptr) return;
  const std::uint8_t avant = b->fsState;
  HIDEBUTTON(std::int32_t(msg.WParam), std::uint32_t(msg.LParam));
  if (b->fsState != avant && rafraichir_la_barre_d_outils) Invalidate();
}

void TWinicon::wm_CHANGEBITMAP(TMessage& msg) {
  TTBButton* b = Bouton_de_la_commande(std::int32_t(msg.WParam));
  // Setting the picture a button already has ends here and costs no repaint.
  if (b == nullptr || b->iBitmap == std::int32_t(msg.LParam)) return;
  b->iBitmap = std::int32_t(msg.LParam);
  Invalidate();
}

void TWinicon::HIDEBUTTON(std::int32_t commande, std::uint32_t drapeau) {
  // Hiding overwrites the pressed state, so a pressed button that is hidden and shown again comes
  // back merely enabled. This method requests no repaint itself; wm_HIDEBUTTON does that after
  // comparing the states.
  TTBButton* b = Bouton_de_la_commande(commande);
  if (b == nullptr) return;
  // Showing a button leaves a pressed one pressed: the selection refresh
  // shows its buttons again at every change, over the layer button that the
  // open layer window keeps down.
  if ((drapeau & 0xFFFF) == 0xFFFF)
    b->fsState = kTbEtatCache;
  else if (b->fsState != kTbEtatPresse)
    b->fsState = kTbEtatActif;
}

void TWinicon::set_number_of_intersection(std::int32_t nombre) {
  // A negative count removes the text from the bar, while 0 is still displayed.
  number_of_intersection = nombre;
  Invalidate();
}

void TWinicon::wmselection_changer(TMessage&) {
  if (hToolTips != nullptr) ShowWindow(hToolTips, SW_HIDE);
}

void TWinicon::wmclose(TMessage&) {
  try {
    // The children are closed while the bar still has its window. DestroyWindow comes last because
    // the object is freed with the window, and no member may be used after it.
    Fermer_les_enfants_de_la_barre_basse(this);
    DestroyWindow(hwindow);
  } catch (...) {
    Signaler_l_echec("La fermeture de la barre d'icônes a échoué");
  }
}

// Copies rows [premiere_ligne, premiere_ligne + hauteur) of the glyph at
// strip column `colonne` to (x, y) of the cache. mode 0: key pixels left
// untouched; 1: key pixels painted `fond`.
void TWinicon::Copier_le_glyphe(HDC, std::int32_t colonne, std::int32_t largeur, std::int32_t premiere_ligne,
                                std::int32_t hauteur, std::int32_t x, std::int32_t y, int mode, COLORREF fond) {
  if (une_image_bandeau.Scan0 == nullptr) return;
  // The strip's top-left pixel defines the transparent colour, so a strip must keep that pixel
  // free of glyph content.
  const COLORREF cle = une_image_bandeau.GetPixel(0, 0);
  for (std::int32_t i = 0; i < largeur; ++i) {
    for (std::int32_t j = 0; j < hauteur; ++j) {
      const std::int32_t sx = colonne + i, sy = premiere_ligne + j;
      // Columns or rows beyond the strip are skipped and leave the cache as it was; a picture
      // index past the end therefore draws nothing.
      if (sx >= une_image_bandeau.W || sy >= une_image_bandeau.H) continue;
      const COLORREF c = une_image_bandeau.GetPixel(sx, sy);
      if (c == cle) {
        if (mode == 1) mon_cache_bitmap.SetPixel(x + i, y + j, fond);
      } else {
        // Pixels are written straight into mon_cache_bitmap, while Cache_Paint also draws through
        // its dc. That dc must draw on the same bitmap for both to land in one picture.
        mon_cache_bitmap.SetPixel(x + i, y + j, c);
      }
    }
  }
}

bool TWinicon::Cache_Paint(HDC dc) {
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  const std::int32_t largeur = client.right;
  const COLORREF fond = toolbar::Get_color_de_l_interface();
  Rozo_rectangle_interface(dc);
  POINT souris{-1, -1};
  // The hovered button is not remembered anywhere: painting samples the pointer itself, and
  // WMMousemove invalidates the bar on each move so that the highlight follows.
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  const std::int32_t hg = hauteur_du_glyphe();
  std::int32_t x = 0;
  if (pictogrammes_4k) {
    for (std::uint16_t i = 0; i < NumButtons; ++i) {
      const TTBButton& b = Buttons[i];
      if (b.fsStyle == kTbStyleSeparateur) {
        x += kPasSeparateur;
        continue;
      }
      if (!est_visible(b)) continue;
      // A button is painted only if more than 32 pixels remain: with a client width of 300 the
      // last possible start is x = 267. The hit tests use the same bound in this mode.
      if (x + 32 >= largeur) break;
      if (b.fsState == kTbEtatPresse) {
        Copier_le_glyphe(dc, 30 * b.iBitmap, 29, 0, 36, x + 4, 2, 1, fond);
      } else {
        const TRect zone{x + 2, 0, x + 26, 33};
        const COLORREF f = dans(zone, souris.x, souris.y) ? Ajouter_des_composants(fond, 0, -20, -20) : fond;
        Copier_le_glyphe(dc, 24 * i, 24, 0, 33, x + 2, 0, 1, f);
      }
      // Hidden buttons never get here and take no room, in agreement with the 0 that avance_4k
      // returns for them.
      x += avance_4k(b);
    }
  } else {
    for (std::uint16_t i = 0; i < NumButtons; ++i) {
      const TTBButton& b = Buttons[i];
      if (x + kReserveDroite >= largeur) break;
      if (b.fsStyle == kTbStyleSeparateur) {
        x += kPasSeparateur;
        continue;
      }
      if (!est_visible(b)) continue;
      const std::int32_t colonne = kLargeurGlyphe * b.iBitmap;
      if (b.fsState == kTbEtatPresse) {
        HBRUSH brosse = CreateSolidBrush(kFondPresse);
        HGDIOBJ ab = SelectObject(dc, brosse);
        HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
        RoundRect(dc, x + 2, 0, x + 22, 22, 2, 2);
        SelectObject(dc, ap);
        SelectObject(dc, ab);
        DeleteObject(brosse);
        // Mode 1 also fills the glyph's transparent pixels, covering the middle of the coloured
        // tile, which stays visible only as a border around the glyph. The glyph sits one pixel
        // lower than when the button is not pressed.
        Copier_le_glyphe(dc, colonne, kLargeurGlyphe, 0, hg, x + 4, 1, 1, fond);
      } else {
        const TRect zone{x + 4, 0, x + 19, hg};
        // Under the pointer the copy starts at strip row 1 and at y = 1, otherwise at row 0 and y
        // = 0. Each glyph row thus keeps its height on the bar, and hovering changes the
        // background to white without moving the picture.
        if (dans(zone, souris.x, souris.y))
          Copier_le_glyphe(dc, colonne, kLargeurGlyphe, 1, hg - 1, x + 4, 1, 1, 0xFFFFFF);
        else
          Copier_le_glyphe(dc, colonne, kLargeurGlyphe, 0, hg, x + 4, 0, 0, fond);
        // The dark interface inverts the whole bar after this loop, so some pixels are changed
        // beforehand. For command 100 the white area reached from (x + 7, 4) is turned black here
        // and ends up white again; the fill does nothing if that point is not white.
        if (interface_sombre) {
          if (b.idCommand == 100) {
            HBRUSH noir = CreateSolidBrush(0);
            HGDIOBJ ab = SelectObject(dc, noir);
            ExtFloodFill(dc, x + 7, 4, 0xFFFFFF, FLOODFILLSURFACE);
            SelectObject(dc, ab);
            DeleteObject(noir);
          } else if (b.idCommand == 101 || b.idCommand == 121 || b.idCommand == 122) {
            if (une_image_bandeau.Scan0 != nullptr) {
              const COLORREF cle = une_image_bandeau.GetPixel(0, 0);
              for (std::int32_t i2 = 0; i2 < kLargeurGlyphe; ++i2)
                for (std::int32_t j = 0; j < hg; ++j) {
                  const COLORREF c = une_image_bandeau.GetPixel(colonne + i2, j);
                  if (c != cle) mon_cache_bitmap.SetPixel(x + 4 + i2, j + 1, Assombrir_cette_couleur(Assombrir_cette_couleur(c)));
                }
            }
          }
        }
      }
      x += kPasBouton;
    }
  }
  // The inversion must come before the intersection text, which chooses its own colours for the
  // dark interface and would otherwise be inverted too.
  if (interface_sombre) PatBlt(dc, 0, 0, client.right, client.bottom, DSTINVERT);
  Afficher_le_nombre_d_intersection(dc, x);
  return true;
}

std::string Texte_du_nombre_d_intersection(std::int32_t nombre, bool mode_4k) {
  std::string t = mode_4k ? "Inter" : "Nb d'Intersection";
  // Counts of 0 and 1 stay singular: 1 gives "Nb d'Intersection:1", 3 gives "Nb
  // d'Intersections:3", or "Inters:3" in the 4K mode.
  if (nombre > 1) t += "s";
  return t + ":" + std::to_string(nombre);
}

void TWinicon::Afficher_le_nombre_d_intersection(HDC dc, std::int32_t x) {
  try {
    if (bool_bottom != 0 || hwindow == barre_d_outils_basse) return;
    if (trec_pref.bool_check_Afficher_les_bulles == 0 || number_of_intersection < 0) return;
    const bool k4 = pictogrammes_4k;
    const std::string t = Texte_du_nombre_d_intersection(number_of_intersection, k4);
    LOGFONTA lf{};
    if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
      MakeDefaultTimes(lf, k4 ? 24 : 16);
    else if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
      Make_Arial_Black(lf, k4 ? 24 : 16);
    else
      MakeDefaultTimes(lf, k4 ? 22 : 18);
    HFONT f = CreateFontIndirectA(&lf);
    HGDIOBJ ancien = SelectObject(dc, f);
    TRect client{0, 0, 0, 0};
    GetClientRect(hwindow, &client);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    // x is where the painted buttons ended. With a client width of 800 and a text 150 wide, the
    // text goes at 648 and is drawn only if the buttons end before 645; otherwise it is left out
    // rather than painted over them.
    if (x < client.right - s.cx - 5) {
      const std::int32_t tx = client.right - s.cx - 2;
      const std::int32_t ty = (client.bottom - s.cy) / 2;
      SetBkMode(dc, TRANSPARENT);
      // In COLORREF byte order these are cyan for the dark interface and blue for the light one.
      SetTextColor(dc, interface_sombre ? 0xFFFF00 : 0xFF0000);
      TextOutA(dc, tx, ty, t.c_str(), int(t.size()));
      text_out_find_next(dc, tx, ty, t, ":", 0x099CFB);
      text_out_find_next(dc, tx, ty, t, "=", 0x099CFB);
      text_out_find_next(dc, tx, ty, t, "s", 0x00FF00);
      text_out_color_number(dc, tx, ty, t, 0x0000FF);
    }
    SelectObject(dc, ancien);
    DeleteObject(f);
  } catch (...) {
    Signaler_l_echec("L'affichage du nombre d'intersections a échoué");
  }
}

std::int32_t TWinicon::Commande_sous_le_point(std::int32_t px, std::int32_t py) {
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  // In normal mode the first two enabled buttons answer to px 4 to 18 and 24 to 38. A point such
  // as 21 falls between them and yields 0, which WMLBUTTONDOWN takes as the start of a frame drag.
  std::int32_t x = 0;
  for (std::uint16_t i = 0; i < NumButtons; ++i) {
    const TTBButton& b = Buttons[i];
    if (pictogrammes_4k) {
      if (est_visible(b) && x + 32 < client.right) {
        const TRect r{x, 0, x + 30, client.bottom};
        if (dans(r, px, py)) return b.idCommand;
      }
      x += avance_4k(b);
    } else {
      if (est_visible(b) && (b.fsState != kTbEtatPresse || x + 32 < client.right)) {
        const TRect r{x + 4, 0, x + 19, client.bottom};
        if (dans(r, px, py)) return b.idCommand;
      }
      x += avance(b);
    }
  }
  return 0;
}

void TWinicon::WMLBUTTONDOWN(TMessage& msg) {
  move_window_down = 0;
  bool_capture = true;
  // Capture keeps the moves and the release coming to the bar when the pointer leaves it during a
  // drag.
  SetCapture(hwindow);
  const std::int32_t px = GET_X_LPARAM(msg.LParam), py = GET_Y_LPARAM(msg.LParam);
  const std::int32_t commande = Commande_sous_le_point(px, py);
  if (commande != 0) {
    // The command is posted, not sent, so it runs after this handler has returned, even if it
    // changes the bar.
    if (HWND d = Disque_window_handle()) PostMessageA(d, WM_COMMAND, WPARAM(commande), 0);
    return;
  }
  move_window_down = -1;
  POINT p{0, 0};
  // The start is kept in screen coordinates because the bar travels with the frame: client
  // coordinates would shift under the pointer during the drag.
  GetCursorPos(&p);
  depart_souris = TPoint{p.x, p.y};
  if (HWND cadre = Fenetre_cadre_handle()) GetWindowRect(cadre, &arect_cadre);
}

void TWinicon::WMMousemove(TMessage& msg) {
  try {
    // While the drawing window picks the colour under the pointer, its
    // pipette stays over the bar too.
    TServices_de_la_fenetre* d = Disque_window_services();
    HCURSOR pipette = d != nullptr && d->bool_is_Capture_une_couleur_survoller
                          ? Curseur_du_programme("CURSEUR_PIPETTE")
                          : nullptr;
    SetCursor(pipette != nullptr ? pipette : LoadCursorA(nullptr, IDC_ARROW));
    if (move_window_down != 0) {
      POINT p{0, 0};
      GetCursorPos(&p);
      // The new place is computed from the start of the drag, not from the previous move, so
      // rounding or skipped moves do not add up. A frame at left 100, grabbed at x = 500, stands
      // at 120 when the pointer reaches 520.
      if (HWND cadre = Fenetre_cadre_handle())
        MoveWindow(cadre, arect_cadre.left + p.x - depart_souris.x, arect_cadre.top + p.y - depart_souris.y,
                   arect_cadre.right - arect_cadre.left, arect_cadre.bottom - arect_cadre.top, FALSE);
      return;
    }
    const std::int32_t px = GET_X_LPARAM(msg.LParam), py = GET_Y_LPARAM(msg.LParam);
    TRect client{0, 0, 0, 0};
    GetClientRect(hwindow, &client);
    const bool dedans = dans(client, px, py);
    // Capturing as soon as the pointer enters lets the bar see it leave, since moves outside the
    // client area are then still delivered here.
    if (dedans && !bool_capture) {
      bool_capture = true;
      SetCapture(hwindow);
    } else if (bool_capture) {
      // Over a child control the capture is given up, or the bar would keep the mouse input meant
      // for that child.
      if (Pointeur_sur_un_enfant_de_la_barre(this, px, py)) {
        bool_capture = false;
        ReleaseCapture();
      }
      if (!dedans) {
        bool_capture = false;
        ReleaseCapture();
        if (hToolTips != nullptr) ShowWindow(hToolTips, SW_HIDE);
        // This repaint removes the highlight of the button the pointer has just left.
        Invalidate();
        return;
      }
    }
    bool indice = false;
    std::int32_t x = 0;
    for (std::uint16_t i = 0; i < NumButtons; ++i) {
      const TTBButton& b = Buttons[i];
      // The advance is added for each record, visible or not, so that x stays in step with the
      // painted layout.
      const std::int32_t pas = pictogrammes_4k ? avance_4k(b) : avance(b);
      if (est_visible(b) && x + 32 < client.right) {
        const TRect r = pictogrammes_4k ? TRect{x, 0, x + 34, 52} : TRect{x + 4, 4, x + 19, 21};
        if (dans(r, px, py)) {
          std::int32_t genre = 0;
          std::string etape;
          // The returned string id serves the status line below, and 0 means that the command has
          // no hint.
          const std::int32_t chaine = Cherche_strid(b.idCommand, genre, etape);
          montrer_l_aide_du_bouton(page_d_aide_du_bouton(b.idCommand, b.fsState == kTbEtatPresse), b.idCommand);
          // A pressed button posts its string id to the status window, whereas an enabled one
          // shows its help text directly, and only if that text is not empty.
          if (b.fsState == kTbEtatPresse) {
            if (HWND s = Unit_status::Fenetre()) PostMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(chaine), 0);
          } else {
            const std::string t = Texte_d_aide_de_la_commande(b.idCommand);
            if (!t.empty()) Unit_status::Show_a_message(t.c_str(), 3333, kStatusBleu, -1);
          }
          indice = chaine != 0;
        }
      }
      x += pas;
    }
    if (!indice && bool_bottom == 0 && bool_capture && hToolTips != nullptr) ShowWindow(hToolTips, SW_HIDE);
    Invalidate();
  } catch (...) {
    TWinbase::Erreur("N°34 erreur TWinicon.Wmmousemove");
  }
}

void TWinicon::WMLBUTTONUP(TMessage&) {
  move_window_down = 0;
  // Clearing the flag along with the capture lets the next move over the bar capture the pointer
  // again for hovering.
  bool_capture = false;
  ReleaseCapture();
}

// ---- making the bars and driving their buttons -------------------------------------------

HWND CreateToolBarBl(TWinbase* owner, std::int32_t id, HBITMAP bitmap, TTBButton* buttons, std::uint16_t count,
                     std::uint16_t dx, std::uint16_t dy, bool avec_enfants, TWinicon*& barre, bool bas) {
  // barre is assigned only after the constructor has returned, so code run while the window is
  // being created still sees its old value. The destructor resets Winicon_haute and Winicon_basse,
  // which makes these two the variables to pass here.
  barre = new TWinicon(owner, id, bitmap, buttons, count, dx, dy, avec_enfants, bas);  // freed with its window
  return barre->hwindow;
}
