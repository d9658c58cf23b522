// twpanel, the base of the docked panels: creation, the panel typeface, the
// scroll range and scrolling, hover capture, closing and following the
// selection. The element list's own painting, clicks and commands are in
// wpanel_elements*.cpp.

#include "panels/wpanel.h"

#include <algorithm>  // max, min
#include <cstring>    // strcmp
#include <typeinfo>   // exact classes

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"        // section "Panel  N°15"
#include "framework/status_line.h"      // Unit_status
#include "framework/wmain_services.h"   // MainWindow_calque_actif, wmain_MainWindow_invalidate
#include "model/calque.h"               // TCalque
#include "model/selection_list.h"       // tcol_select
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "panels/panel_records.h"       // Ttextout_coord_str
#include "panels/panneaux_images.h"     // the panel pictures
#include "platform/win/resources.h"      // LoadBitmapA
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"      // scroll bars
#include "platform/win/win.h"

// Gives a docked panel its window, font, scroll bar, hover tracking and closing. The scroll range
// starts from the row count and the measured font height in Regler_lascensseur, then passes to
// Avec_cette_taille, which stores the content height that WMVSCROLL later uses as its lower limit.
// Wheel notches are posted as scroll messages, so they follow the same path as the bar. The flag
// stop_scrolling ties scrolling to hovering: while the thumb is dragged, WMMousemove takes no
// capture. Element counts and selection are read from the active layer, which may be null.
twpanel* wpanel_elements = nullptr;
TWinbase* wpanel_perimetre_synthetic = nullptr;

void Redessiner_le_panneau_synthetique() {
  if (wpanel_perimetre_synthetic != nullptr) wpanel_perimetre_synthetic->Redraw(-1);
}

namespace {
constexpr const char* kSection = "Panel  N°15";  // two blanks before "N°15"
constexpr std::int32_t kLigne = 66;
constexpr std::int32_t kPage = 333;
constexpr std::int32_t kPasDeLaSelection = 18;  // fixed, whatever the font
}  // namespace

// ---- pure rules ------------------------------------------------------------------------

TPlage_de_defilement Plage_de_defilement(std::int32_t total, std::int32_t h, std::int32_t maximum) {
  TPlage_de_defilement p;
  // Strict comparison: content exactly as high as the client is not disabled. With maximum = 0 it
  // then gets page 0 and borne 0.
  if (total < h) {
    p.desactive = true;
    return p;
  }
  p.maximum = maximum;
  // For total 1000, h 200 and maximum 800, the page is 100 and borne is 899, so the thumb stops at
  // 899 - 99 = 800.
  p.page = maximum / 8;
  p.borne = Borne_de_la_barre(maximum, p.page);
  return p;
}

// The floor of 0 keeps an empty page from shrinking the range: maximum 5 gives page 5 / 8 = 0 and
// the result stays 5, not 4.
std::int32_t Borne_de_la_barre(std::int32_t maximum, std::int32_t page) { return maximum + std::max(page - 1, 0); }

std::int32_t Position_apres_defilement(std::int32_t code, std::int32_t position, std::int32_t pouce,
                                       std::int32_t bas) {
  switch (code) {
    // Steps are cut at the ends: a line up from 40 gives 0, not -26, and a page down from 950 with
    // bas = 1000 gives 1000, not 1283.
    case SB_LINEUP: return std::max(0, position - kLigne);
    case SB_LINEDOWN: return std::min(position + kLigne, bas);
    case SB_PAGEUP: return std::max(0, position - kPage);
    case SB_PAGEDOWN: return std::min(position + kPage, bas);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return pouce;
    case SB_TOP: return 0;
    case SB_BOTTOM: return bas;
    default: return position;
  }
}

std::int32_t Ligne_sous_le_point(std::int32_t y, std::int32_t defilement, std::int32_t pas) {
  // Also guards the division below against a zero row height.
  if (pas <= 0) return -1;
  const std::int32_t v = y + defilement;
  if (v <= 0) return -1;
  const std::int32_t i = v / pas;
  // With pas = 18 and defilement = 36, y = 10 gives v = 46 and row 2, while y = 0 gives v = 36,
  // the boundary 2 * 18, hence -1.
  return v == i * pas ? -1 : i;
}

// ---- creation --------------------------------------------------------------------------

twpanel::twpanel(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  charger_les_images();
  liste_de_coordonner = std::make_unique<metalist>();
}

// Virtual calls made while this constructor runs reach twpanel's versions, not a derived class's
// overrides. That is why a derived panel takes the one-argument constructor and creates its window
// from its own body.
twpanel::twpanel(TWinbase* owner, const char* title) : twpanel(owner) { Creer_le_panneau(title); }

void twpanel::Creer_le_panneau(const char* title) { Create(title); }

void twpanel::charger_les_images() {
  Enregistrer_les_images_des_panneaux();
  // A picture that fails to load leaves null in its field, which the destructor skips.
  bitmap_groupe = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9488));
  bitmap_phong = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9489));
  bitmap_trou_noir = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9515));
  bitmap_nucleaire = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9490));
  bitmap_spirale = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9491));
  bitmap_disque = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9492));
  bitmap_lune = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9516));
  bitmap_interpol = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9527));
  abitmapyes = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9479));
  abitmapyes_invible = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9480));
}

twpanel::~twpanel() {
  // Compared first, so that destroying another panel leaves the element list's pointer alone.
  if (wpanel_elements == this) wpanel_elements = nullptr;
  liste_de_coordonner.reset();
  // This instance owns these handles. A picture added to charger_les_images must be added here
  // too, or its handle leaks.
  for (HBITMAP* b : {&bitmap_groupe, &bitmap_phong, &bitmap_trou_noir, &bitmap_nucleaire, &bitmap_spirale,
                     &bitmap_disque, &bitmap_lune, &bitmap_interpol, &abitmapyes, &abitmapyes_invible}) {
    if (*b != nullptr) DeleteObject(*b);
    *b = nullptr;
  }
}

std::string twpanel::GetClassName() { return "corvapanel"; }

DWORD twpanel::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL; }

// ---- typeface --------------------------------------------------------------------------

void twpanel::Obtenir_le_nom_du_jeux_de_la_typographie(char* dest, std::int32_t taille) {
  if (dest == nullptr || taille <= 0) return;
  Copier_un_nom_borne(dest, taille, "Calibri");
  RegGetPrivateProfileString(kSection, "Typographie", "Calibri", dest, taille);
  // Written back so that the key shows in the store for the user to change.
  if (std::strcmp(dest, "Calibri") == 0) RegWritePrivateProfileString(kSection, "Typographie", "Calibri");
}

HFONT twpanel::Avec_quelle_caractere() {
  const std::int32_t taille = RegGetPrivateProfileInt(kSection, "Default font size", 17);
  // As with the typeface, the default is written back so that the key appears in the store.
  if (taille == 17) RegWritePrivateProfileInt(kSection, "Default font size", 17);
  char face[LF_FACESIZE * 4] = {};
  Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  // A positive height asks for a cell height, so 17 includes the font's internal leading. The
  // caller owns the new font.
  return CreateFontA(taille, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// ---- scroll range ----------------------------------------------------------------------

std::int32_t twpanel::Hauteur_dans_la_police(const char* texte) {
  HDC dc = GetDC(hwindow);
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ ancien = SelectObject(dc, f);
  // Stays zero if the measuring fails, and the function then returns 0.
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte, std::int32_t(std::strlen(texte)), &s);
  // The font must leave the DC before it is deleted, since GDI does not delete an object that is
  // still selected.
  SelectObject(dc, ancien);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  return s.cy;
}

std::int32_t twpanel::Get_nombre_delement() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr ? c->count() : 0;
}

std::int32_t twpanel::Lignes_supplementaires() { return typeid(*this) == typeid(twpanel) ? 2 : 0; }

std::int32_t twpanel::Maximum_du_defilement(std::int32_t total, std::int32_t h) {
  return typeid(*this) == typeid(twpanel) ? total - h : total;
}

void twpanel::Regler_lascensseur() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  try {
    // Refreshed first because Avec_cette_taille takes the client height from xy_rect.
    GetClientRect(hwindow, &xy_rect);
    const std::int32_t lignes = Get_nombre_delement() + Lignes_supplementaires();
    const std::int32_t cy = Hauteur_dans_la_police("Aj") + Hauteur_de_ligne_supplementaire();
    // Ten elements in the plain element list make 12 rows; at 20 pixels a row the content is 240
    // pixels high.
    Avec_cette_taille(lignes * cy, cy);
    Redraw(-1);
  } catch (...) {
    // The scroll bar stays as it was.
    Signaler_l_echec("Réglage de l'ascenseur du panneau");
  }
}

void twpanel::Avec_cette_taille(std::int32_t total, std::int32_t) {
  const std::int32_t h = xy_rect.bottom - xy_rect.top;
  if (h == 0 || hwindow == nullptr) return;
  try {
    // WMVSCROLL passes this value as the lower limit for line, page and bottom requests.
    Taille_panel_bottom = total;
    const TPlage_de_defilement p = Plage_de_defilement(total, h, Maximum_du_defilement(total, h));
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // SIF_DISABLENOSCROLL greys the bar when there is nothing to scroll instead of removing it, so
    // the client width does not change.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;  // 23
    si.nMin = 0;
    si.nMax = p.borne;
    si.nPage = UINT(p.page);
    // Keeps the user's place when the content changes; SetScrollInfo itself brings a position
    // beyond the new range back inside it.
    si.nPos = p.desactive ? 0 : GetScrollPos(hwindow, SB_VERT);
    SetScrollInfo(hwindow, SB_VERT, &si, p.desactive ? FALSE : TRUE);
  } catch (...) {
    Signaler_l_echec("Réglage de l'ascenseur du panneau");
  }
}

// ---- scrolling -------------------------------------------------------------------------

void twpanel::WMVSCROLL(TMessage& msg) {
  const std::int32_t code = LOWORD(msg.WParam);
  const std::int32_t pouce = HIWORD(msg.WParam);
  // Ends a thumb drag: clearing the flag lets WMMousemove capture the mouse again. The position is
  // left as it is.
  if (code == SB_ENDSCROLL) {
    stop_scrolling = false;
    Invalidate();
    return;
  }
  const std::int32_t position =
      Position_apres_defilement(code, GetScrollPos(hwindow, SB_VERT), pouce, Taille_panel_bottom);
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    // Stops WMMousemove from calling SetCapture, which would take the mouse away from the bar in
    // the middle of the drag.
    stop_scrolling = true;
    Invalidate();
    UpdateWindow(hwindow);
  }
  SetScrollPos(hwindow, SB_VERT, position, TRUE);
  Invalidate();
}

void twpanel::WMMOUSEWHEEL(TMessage& msg) {
  // The cast restores the sign: a notch towards the user arrives as 65416 and becomes -120.
  const auto delta = static_cast<std::int16_t>(HIWORD(msg.WParam));
  // The size of delta is ignored, so one message moves one line of 66 pixels. The SB_ENDSCROLL
  // posted after it finishes the request as the bar itself would.
  PostMessageA(hwindow, WM_VSCROLL, delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
  PostMessageA(hwindow, WM_VSCROLL, SB_ENDSCROLL, 0);
  Redraw(-1);
}

// ---- hover -----------------------------------------------------------------------------

void twpanel::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  GetClientRect(hwindow, &xy_rect);
  POINT p{0, 0};
  GetCursorPos(&p);
  // A copy in screen coordinates for WindowFromPoint, because ScreenToClient overwrites p. That
  // test rejects points where another window covers the panel.
  POINT ecran = p;
  ScreenToClient(hwindow, &p);
  const bool dedans = p.x >= xy_rect.left && p.x < xy_rect.right && p.y >= xy_rect.top && p.y < xy_rect.bottom &&
                      WindowFromPoint(ecran) == hwindow;
  if (dedans) {
    if (GetCapture() != hwindow && !stop_scrolling) {
      // Holding the capture keeps mouse moves coming after the pointer leaves the panel, which is
      // how the branch below notices the exit.
      SetCapture(hwindow);
      Bool_captured = true;
    }
  } else if (GetCapture() == hwindow || Bool_captured) {
    // Another window may have taken the capture meanwhile; then its capture is left alone and just
    // the flag is cleared.
    if (GetCapture() == hwindow) ReleaseCapture();
    Bool_captured = false;
  }
  Invalidate();
  UpdateWindow(hwindow);
  // Runs after UpdateWindow, since the search reads the text list filled by the last paint.
  Rechercher_les_mots(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam));
}

// ---- following the selection -----------------------------------------------------------

void twpanel::Actualise_la_selection() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || c->count_sel() != 1 || hwindow == nullptr) return;
  if (c->last_selection() != nullptr) {
    const tindex* r = c->col_select->At(0);
    // A missing entry counts as row 0, and the count caps the index. Position 10 scrolls to 10 *
    // 18 = 180.
    const std::int32_t index = std::min(r != nullptr ? r->pos : 0, c->count());
    SetScrollPos(hwindow, SB_VERT, std::max(0, index * kPasDeLaSelection), TRUE);
  }
  Invalidate();
}

// ---- closing ---------------------------------------------------------------------------

void twpanel::WMSYSCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of this parameter internally, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Closewindow();
    // The element-type field's message: 3.2 s in black, then the status
    // line shows what it showed before.
    Unit_status::Show_a_message("Fermeture d'un panneau", 3200, RGB(0, 0, 0), -1);
  }
  // Reached for other system commands as well, not just for closing.
  wmain_MainWindow_invalidate();
}

// ---- colour of the selection ---------------------------------------------------------

bool Changer_la_couleur_de_la_selection(COLORREF couleur, bool remplissage) {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || c->count_sel() == 0) return false;
  bool dernier = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    if (remplissage) {
      if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
        if (!d->is_fermer()) d->fermer_dessin();
        f->Set_brush(couleur);
        // Both ends at zero mean there is no dimension to recolour. Otherwise the colour is stored
        // before calcul() runs.
        if (d->cotation.debut != 0 || d->cotation.fin != 0) {
          d->cotation.une_couleur_bien_choisie = couleur;
          d->calcul();
        }
      } else {
        f->Set_brush(couleur);
      }
    } else {
      f->couleur_pinceau = couleur;
    }
    // Overwritten at each element found. With three selected and the last one null, the value left
    // is from k = 1, so the result is false.
    dernier = k == c->count_sel() - 1;
  }
  return dernier;
}
