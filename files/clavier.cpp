// The keyboard table and its keys.
//
// Index
//   1. state and the drawing window's toggle
//   2. the table: set-up, key sets, layout, scrolling, events, painting
//   3. a key: pressing, typing, painting

#include "files/clavier.h"

#include <algorithm>  // std::clamp

#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/trec_pref.h"             // trec_pref
#include "foundation/uregedit.h"              // RegWritePrivateProfileInt
#include "foundation/wmain_state.h"           // interface_sombre
#include "foundation/wutil_draw.h"            // text_center_in_rect
#include "foundation/wutil_gradient.h"        // dessin_vert_foncer
#include "foundation/wutil_menu.h"            // Appendmenu
#include "framework/wdialog.h"                // positions in the settings
#include "model/file_names.h"                 // Tlist_fonte
#include "model/font_police.h"                // font_catalogue
#include "model/tforme_textes.h"              // tforme_text
#include "model/tool_defaults.h"              // ppr
#include "platform/base/utf8.h"          // append_utf8, cp1252_code_point
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"  // scroll bars
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"                      // Ttool_drawing
#include "view/woutil.h"                      // repeindre_les_touches_du_clavier, fenetre_du_clavier_visible
#include "view/numeros_des_commandes.h"  // kCmd...

// ---- 1. state and the drawing window's toggle ------------------------------------

tclavierwindow* clavierwindow = nullptr;
// Empty until Changement_de_fonte gives a name; while it is empty the keys are painted with a
// TrueType face.
std::string Fonte_du_clavier;
std::string True_type_du_clavier;
bool Caractere_par_typographie = true;

namespace {

constexpr const char* kSection = "Attributs";
constexpr const char* kCleAffichee = "Afficher les touches du clavier";

// The constructors store this function and the next one in pointers, so other code can reach the
// table without knowing its class. Both must therefore cope with a table that doesn't exist.
void repeindre_le_clavier_ouvert() {
  if (clavierwindow != nullptr) clavierwindow->Dessiner_les_fenetres_enfants();
}

// Gives null for a table that is missing, has no window or is hidden, so callers need a single
// test.
HWND clavier_visible() {
  if (clavierwindow == nullptr || clavierwindow->hwindow == nullptr || !IsWindowVisible(clavierwindow->hwindow))
    return nullptr;
  return clavierwindow->hwindow;
}

// The options are read afresh at each call, so a change takes effect at the next paint.
bool options_zorid() { return trec_pref.bool_Options_a_zorid_cochers_par_default != 0; }
bool options_varlen() { return trec_pref.bool_Options_a_varlen_cochers_par_default != 0; }

void cocher_9162(UINT etat) {
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, kCmdClavier, etat);
}

// Every catalogue entry named exactly `nom`, loaded when needed.
template <class F>
void pour_chaque_fonte_nommee(const std::string& nom, F&& f) {
  if (font_catalogue == nullptr || nom.empty()) return;
  for (std::int32_t i = 0; i < font_catalogue->count(); ++i) {
    Tnom_dos* e = font_catalogue->entree(i);
    // Several entries can bear the same name, so the loop goes on after a match and the function
    // is called once for each loaded font.
    if (e == nullptr || e->name != nom) continue;
    if (e->police == nullptr) font_catalogue->lecture_police(*e);
    // Tested again because reading the font can leave the entry without one.
    if (e->police != nullptr) f(*e->police);
  }
}

}  // namespace

// Goes through three states: no table yet, so one is created; table visible, so it is hidden;
// table hidden, so it is shown again. The menu tick follows each time.
void Basculer_le_clavier(TDisque_window& w) {
  if (clavierwindow == nullptr) {
    // The global is set after the constructor returns, so during construction the two callbacks
    // still see no table.
    clavierwindow = new tclavierwindow(Services_de(w).Objet_fenetre());  // freed by the framework with its window
    if (Services_de(w).window_outils) Services_de(w).window_outils->activer_la_saisie_typographique();
    cocher_9162(MF_CHECKED);
  } else if (clavierwindow->hwindow != nullptr && IsWindowVisible(clavierwindow->hwindow)) {
    ShowWindow(clavierwindow->hwindow, SW_HIDE);
    cocher_9162(MF_UNCHECKED);
    RegWritePrivateProfileInt(kSection, kCleAffichee, 0);
  } else if (clavierwindow->hwindow != nullptr) {
    ShowWindow(clavierwindow->hwindow, SW_SHOW);
    cocher_9162(MF_CHECKED);
  }
}

// ---- 2. the table -----------------------------------------------------------------

tclavierwindow::tclavierwindow() : TMoving_Paint_Capture(nullptr) {
  // This form installs the callbacks but creates no window, so hwindow has to be tested before
  // use.
  repeindre_les_touches_du_clavier = repeindre_le_clavier_ouvert;
  fenetre_du_clavier_visible = clavier_visible;
}

tclavierwindow::tclavierwindow(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  repeindre_les_touches_du_clavier = repeindre_le_clavier_ouvert;
  fenetre_du_clavier_visible = clavier_visible;
  Create("Clavier");
}

tclavierwindow::~tclavierwindow() {
  // The global may already point to another table, and that one must not be forgotten when this
  // one goes.
  if (clavierwindow == this) clavierwindow = nullptr;
}

std::string tclavierwindow::GetClassName() { return "Table du Clavier"; }
DWORD tclavierwindow::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VSCROLL | WS_VISIBLE; }

void tclavierwindow::Setupwindow() {
  TMoving_Paint_Capture::Setupwindow();
  {
    // Typing into a text element loads the text attributes' stroke font.
    tforme_text essai(0, 0);
    twmsg m;
    m.msg.WParam = WPARAM('A');
    essai.tape_char(&m, 1.0);
    essai.calcul();
  }
  if (HMENU systeme = GetSystemMenu(hwindow, FALSE))
    wutil::Appendmenu(systeme, MF_STRING, kItemCaractereParTypographie, "Caractère par typographie");
  Creer_des_touches_pour_chaque_caractere_vivant();
  RegWritePrivateProfileInt(kSection, kCleAffichee, 1);
  // Twenty keys of 32 pixels take 640; the rest of the 650 and the scroll bar's width leave room
  // around them.
  MoveWindow(hwindow, 100, GetSystemMetrics(SM_CYSCREEN) - 350, 650 + GetSystemMetrics(SM_CXVSCROLL), 257, TRUE);
  Deplacer_sa_position_depuis_la_base_de_registre(this);
}

// The window and its object are stored under the character code, which is how every other loop
// finds them. The key copies the first character, so the local text may go.
void tclavierwindow::Creer_une_touche(std::int32_t code) {
  const char texte[2] = {char(code & 0xFF), 0};
  auto* t = new ttouchewindow(this, texte);
  tab_Button[code] = t;
  touches[code] = t->hwindow;
}

// The keys are placed at once, and the posted WM_SIZE places them again through wmsize when the
// queue is served.
void tclavierwindow::Afficher_le_jeu() {
  Regler_ascensseur();
  if (hwindow != nullptr) PostMessageA(hwindow, WM_SIZE, 0, 0);
  Placer_les_touches();
  if (hwindow != nullptr) ShowWindow(hwindow, SW_SHOW);
}

// Chooses the codes from 32 to 255 that get a key. It resets the code range, so existing keys must
// be closed beforehand, while the old range still tells where they are.
void tclavierwindow::Creer_des_touches_pour_chaque_caractere_vivant() {
  premier_caractere = 32;
  dernier_caractere = 255;
  std::fill(std::begin(tab_car_valid), std::end(tab_car_valid), false);
  carx = cary = 32;
  nbcarligne = 20;
  std::string nom;
  if (ppr.Rec_text.list_fonte != nullptr) nom = ppr.Rec_text.list_fonte->nom_select();
  if (hwindow != nullptr) SetWindowTextA(hwindow, ("Fonte=" + nom).c_str());
  Tnom_dos* entree = font_catalogue != nullptr ? font_catalogue->quel_nom_dos(nom) : nullptr;
  if (entree != nullptr && entree->police != nullptr) {
    o_police& p = *entree->police;
    // The space has no strokes to test for, so it gets its key in any case; other codes must be
    // both present and valid in the font.
    for (std::int32_t c = 32; c <= 255; ++c)
      tab_car_valid[c] = c == 32 || (p.Caractere_present(std::uint8_t(c)) && p.Is_valid_caractere(std::uint8_t(c)));
  } else if (entree != nullptr) {
    if (Caractere_par_typographie && !Fonte_du_clavier.empty()) {
      tab_car_valid[32] = true;
      // The selected font isn't loaded here, so the table's own font decides: a code is kept as
      // soon as one of the entries with that name has it.
      pour_chaque_fonte_nommee(Fonte_du_clavier, [&](o_police& p) {
        for (std::int32_t c = 33; c <= 255; ++c)
          if (p.Caractere_present(std::uint8_t(c)) && p.Is_valid_caractere(std::uint8_t(c))) tab_car_valid[c] = true;
      });
    } else {
      // Nothing tells which characters exist, so every code gets a key.
      for (std::int32_t c = 32; c <= 255; ++c) tab_car_valid[c] = true;
    }
  }
  // An unknown font has no key at all.
  for (std::int32_t c = 32; c <= 255; ++c)
    if (tab_car_valid[c]) Creer_une_touche(c);
  Afficher_le_jeu();
}

// Every code up to kDernierCode gets a key, with no check against the face. Key size and row
// length keep the values from the other set-up, which Setupwindow runs first.
void tclavierwindow::Creer_des_touches_pour_chaque_caractere_true_type() {
  premier_caractere = 32;
  dernier_caractere = kDernierCode;
  for (std::int32_t c = 32; c <= kDernierCode; ++c) {
    tab_car_valid[c] = true;
    Creer_une_touche(c);
  }
  Afficher_le_jeu();
}

// Both arrays are cleared along with the windows, because a destroyed window has also freed its
// object. The limits are clamped so the loop can't leave the arrays.
void tclavierwindow::France_fermeture_des_fenetres_touches() {
  for (std::int32_t c = std::max(premier_caractere, 0); c <= std::min(dernier_caractere, kDernierCode); ++c) {
    if (touches[c] != nullptr && IsWindow(touches[c])) DestroyWindow(touches[c]);  // frees the key object
    touches[c] = nullptr;
    tab_Button[c] = nullptr;
  }
}

// Mode and name are set before the keys are rebuilt, since the choice of characters reads both.
// The old keys go first, because the rebuild overwrites the array entries.
void tclavierwindow::Changement_de_fonte(const std::string& nom) {
  Caractere_par_typographie = true;
  Fonte_du_clavier = nom.substr(0, 1024);
  if (hwindow != nullptr)
    if (HMENU m = GetSystemMenu(hwindow, FALSE)) CheckMenuItem(m, kItemCaractereParTypographie, MF_CHECKED);
  France_fermeture_des_fenetres_touches();
  Creer_des_touches_pour_chaque_caractere_vivant();
  // Written again because the rebuild has just put the text attributes' font name in the title.
  if (hwindow != nullptr) SetWindowTextA(hwindow, ("Fonte=" + nom).c_str());
}

// The stroke font's name is kept, so ticking the system menu item again brings the stroke
// characters back.
void tclavierwindow::Changement_de_true_type(const std::string& face) {
  Caractere_par_typographie = false;
  True_type_du_clavier = face.substr(0, 1024);
  if (hwindow != nullptr)
    if (HMENU m = GetSystemMenu(hwindow, FALSE)) CheckMenuItem(m, kItemCaractereParTypographie, MF_UNCHECKED);
  France_fermeture_des_fenetres_touches();
  Creer_des_touches_pour_chaque_caractere_true_type();
  if (hwindow != nullptr) SetWindowTextA(hwindow, ("Fonte=" + face).c_str());
}

void tclavierwindow::Dessiner_les_fenetres_enfants() {
  const std::int32_t premier = std::clamp(premier_caractere, 0, kDernierCode);
  // The lower limit of -1 lets an empty range stay empty: the loop then starts at 0 and ends at
  // once.
  const std::int32_t dernier = std::clamp(dernier_caractere, -1, kDernierCode);
  for (std::int32_t c = premier; c <= dernier; ++c) {
    HWND touche = touches[c];
    if (touche == nullptr || !IsWindow(touche)) continue;
    InvalidateRect(touche, nullptr, TRUE);
    // Paints each key immediately, so the table changes in step with the mouse instead of when the
    // queue runs dry.
    UpdateWindow(touche);
  }
}

std::int32_t tclavierwindow::Nombre_de_touches() const {
  std::int32_t n = 0;
  for (std::int32_t c = std::max(premier_caractere, 0); c <= std::min(dernier_caractere, kDernierCode); ++c)
    if (tab_car_valid[c] && touches[c] != nullptr) ++n;
  return n;
}

void tclavierwindow::Regler_ascensseur() {
  // A new set of keys starts at its first row, so the position and the bar go back to zero
  // together.
  position = 0;
  if (hwindow == nullptr) return;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  // With SIF_DISABLENOSCROLL an unneeded bar is greyed instead of removed, so the width left for
  // the keys doesn't change.
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = kPositionMaximale;
  // A page of 1 lets the thumb reach nMax itself; a larger page would stop it earlier.
  si.nPage = 1;
  si.nPos = 0;
  SetScrollInfo(hwindow, SB_VERT, &si, TRUE);
}

void tclavierwindow::Placer_les_touches() {
  std::int32_t k = 0;
  for (std::int32_t c = std::max(premier_caractere, 0); c <= std::min(dernier_caractere, kDernierCode); ++c) {
    if (!tab_car_valid[c] || touches[c] == nullptr) continue;
    // Rows are filled by the count of keys shown and not by code, so missing characters leave no
    // gaps. Key number 45 lands in column 5 of row 2, at x = 160 and y = 64; scrolled by one row
    // it moves to y = 32.
    MoveWindow(touches[c], (k % nbcarligne) * carx, (k / nbcarligne) * cary - position * cary, carx, cary, TRUE);
    ++k;
  }
}

void tclavierwindow::wmsize(TMessage& msg) {
  TMoving_Paint_Capture::wmsize(msg);
  Placer_les_touches();
}

void tclavierwindow::WMVSCROLL(TMessage& msg) {
  const int code = LOWORD(msg.WParam);
  // The thumb position arrives as a 16-bit half of the parameter and is read as signed; the clamps
  // below bring it back into range.
  const int pouce = std::int16_t(HIWORD(msg.WParam));
  switch (code) {
    case SB_LINEUP:
    // A page moves by a single row, the same as a line.
    case SB_PAGEUP: position = std::max(0, position - 1); break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: position = std::min(kPositionMaximale, position + 1); break;
    case SB_THUMBPOSITION: position = std::clamp(pouce, 0, kPositionMaximale); break;
    case SB_THUMBTRACK:
      InvalidateRect(hwindow, nullptr, TRUE);
      UpdateWindow(hwindow);
      position = std::clamp(pouce, 0, kPositionMaximale);
      break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = kPositionMaximale; break;
    default:  // end of scrolling
      InvalidateRect(hwindow, nullptr, TRUE);
      // No position has changed, so neither the bar nor the keys are touched.
      return;
  }
  SetScrollPos(hwindow, SB_VERT, position, TRUE);
  // The keys move when this message reaches wmsize, which lays them out with the new position.
  PostMessageA(hwindow, WM_SIZE, 0, 0);
}

void tclavierwindow::wmmove(TMessage& msg) {
  TMoving_Paint_Capture::wmmove(msg);
  // The position is saved on every move, so nothing is left to do for it when the table closes.
  Memoriser_sa_position_dans_la_base_de_registre(this);
}

void tclavierwindow::WMCHAR(TMessage& msg) {
  // Typed while the table has the focus: for the drawing window.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_CHAR, msg.WParam, msg.LParam);
}

void tclavierwindow::WMSYSCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMSYSCOMMAND(msg);
  if (LOWORD(msg.WParam) == kItemCaractereParTypographie) {
    // The switch changes how the keys are painted, not which keys exist, so a repaint is enough
    // and nothing is rebuilt.
    Caractere_par_typographie = !Caractere_par_typographie;
    if (HMENU m = GetSystemMenu(hwindow, FALSE))
      CheckMenuItem(m, kItemCaractereParTypographie, Caractere_par_typographie ? MF_CHECKED : MF_UNCHECKED);
    for (std::int32_t c = 32; c <= 255; ++c)
      if (touches[c] != nullptr && IsWindow(touches[c])) {
        InvalidateRect(touches[c], nullptr, TRUE);
        UpdateWindow(touches[c]);
      }
  } else if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    clavierwindow = nullptr;
    RegWritePrivateProfileInt(kSection, kCleAffichee, 0);
  }
}

void tclavierwindow::wmclose(TMessage&) {
  // Closing only hides: the table is kept for the next 9162.
  cocher_9162(MF_UNCHECKED);
  if (hwindow != nullptr) ShowWindow(hwindow, SW_HIDE);
}

void tclavierwindow::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  // With this option each movement over the table repaints all the keys at once.
  if (options_varlen()) Dessiner_les_fenetres_enfants();
}

bool tclavierwindow::Cache_Paint(HDC dc) {
  // With this option nothing is drawn here, and the false result tells the caller so.
  if (options_zorid()) return false;
  RECT r{};
  GetClientRect(hwindow, &r);
  if (interface_sombre) {
    dessin_vert_foncer(dc, TRect{r.left, r.top, r.right, r.bottom});
  } else {
    HGDIOBJ pinceau = SelectObject(dc, GetStockObject(WHITE_PEN));
    HGDIOBJ brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // The rectangle goes one pixel past each side, so its outline falls outside the visible area.
    Rectangle(dc, -1, -1, r.right + 1, r.bottom + 1);
    SelectObject(dc, pinceau);
    SelectObject(dc, brosse);
  }
  return true;
}

// ---- 3. a key -------------------------------------------------------------------------

ttouchewindow::ttouchewindow(tclavierwindow* table, const char* texte) : TMoving_Paint_Capture(table) {
  // Stored before the window is created, so the character is known by the first paint.
  quel_carac = texte != nullptr ? texte[0] : 0;
  Create("Clavier");
}

std::string ttouchewindow::GetClassName() { return "Clavier"; }
DWORD ttouchewindow::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void ttouchewindow::Setupwindow() {
  TMoving_Paint_Capture::Setupwindow();
  ShowWindow(hwindow, SW_SHOW);
  InvalidateRect(hwindow, nullptr, TRUE);
}

void ttouchewindow::WMLBUTTONDOWN(TMessage&) {
  // The capture makes the button's release arrive here even when the pointer has left the key, so
  // a key can't stay pressed.
  SetCapture(hwindow);
  bool_enfoncer = true;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void ttouchewindow::WMLBUTTONUP(TMessage&) {
  HWND dessin = Disque_window_handle();
  // Typing mode is switched on before the character is sent, so the drawing window is ready to
  // take it as text.
  if (Disque_window_services() != nullptr && Disque_window_services()->window_outils) Disque_window_services()->window_outils->activer_la_saisie_typographique();
  bool_enfoncer = false;
  ReleaseCapture();
  la_souris_est_capture = 0;
  // The cast matters for accented letters: é is 0xE9, which a signed char holds as -23 and would
  // pass on as a huge value instead of 233. SendMessage waits, so the character is handled before
  // the key is repainted.
  if (dessin != nullptr) SendMessageA(dessin, WM_CHAR, WPARAM(static_cast<unsigned char>(quel_carac)), 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void ttouchewindow::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  // The flag is cleared with the capture because Cache_Paint reads it as the sign that the pointer
  // is over the key.
  if ((options_zorid() || options_varlen()) && la_souris_est_capture) {
    ReleaseCapture();
    la_souris_est_capture = 0;
  }
}

// Paints in layers: the background, a rounded face while the pointer is over the key, then the
// character, either as strokes or in a TrueType face. Colour values are in COLORREF order, blue
// first, so 0x00FFFF is yellow and 0x0000FF is red.
bool ttouchewindow::Cache_Paint(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  const int w = r.right, h = r.bottom;
  const bool zorid = options_zorid(), varlen = options_varlen();
  const bool survol = la_souris_est_capture != 0;
  // Background.
  const COLORREF fond = interface_sombre ? (zorid ? 0x00FF00 : 0xC0C0C0) : 0x00FFFF;
  {
    HBRUSH b = CreateSolidBrush(fond);
    HGDIOBJ vb = SelectObject(dc, b);
    // Without a pen the rectangle has no outline that could show as a border.
    HGDIOBJ vp = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, -1, -1, w + 1, h + 1);
    SelectObject(dc, vp);
    SelectObject(dc, vb);
    DeleteObject(b);
  }
  // Face colours.
  COLORREF stylo = 0xFFFFFF, brosse = varlen ? 0xC0C0C0 : 0xDCFAFF;
  // The options replace the default face colours, with separate choices for the dark interface and
  // for a key under the pointer.
  if (zorid || varlen) {
    if (interface_sombre) {
      stylo = 0xFFFFFF;
      brosse = survol ? (zorid ? 0x800000 : 0xC0C0C0) : 0x606060;
    } else if (survol) {
      stylo = varlen ? 0xFFFF00 : 0xFFFFFF;
      brosse = varlen ? 0xFFFF00 : (zorid ? 0x099CFB : 0xC6CFFC);
    }
  }
  auto arrondi = [&](COLORREF p, COLORREF b) {
    HPEN pp = CreatePen(PS_SOLID, 1, p);
    HBRUSH bb = CreateSolidBrush(b);
    HGDIOBJ vp = SelectObject(dc, pp), vb = SelectObject(dc, bb);
    RoundRect(dc, 3, 3, w - 3, h - 3, 4, 4);
    // Pen and brush must leave the DC before they are deleted.
    SelectObject(dc, vp);
    SelectObject(dc, vb);
    DeleteObject(pp);
    DeleteObject(bb);
  };
  if (survol) arrondi(stylo, brosse);
  // Taken as unsigned so that codes from 128 up stay positive for the font lookup and the code
  // page conversion.
  const unsigned char code = static_cast<unsigned char>(quel_carac);
  // Strokes need a font name. Given one, the zorid option draws them even when the typographic
  // mode is off.
  if (!Fonte_du_clavier.empty() && (Caractere_par_typographie || zorid)) {
    const COLORREF couleur = interface_sombre ? (varlen ? 0xFFFFFF : 0x000000) : (bool_enfoncer ? 0x0000FF : 0xFF0000);
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // All the loaded entries with this name are drawn on the same key, one over the other.
    pour_chaque_fonte_nommee(Fonte_du_clavier,
                             [&](o_police& p) { p.Rozo(&g, code, 0.05, couleur, TRect{0, 0, w, h}); });
  } else {
    COLORREF texte = 0x000000;
    if (bool_enfoncer) {
      // A second, cyan face covers the hover face while the button is down.
      arrondi(0xFFFF00, 0xFFFF00);
      texte = 0x6075F9;
    }
    // Comes after the pressed case on purpose of order: with either option on, this colour
    // replaces the pressed one.
    if (zorid || varlen) texte = interface_sombre ? 0xFFFFFF : (zorid ? 0x800000 : 0xFF0000);
    const std::string face = True_type_du_clavier.empty() ? "Arial" : True_type_du_clavier;
    HFONT f = CreateFontA(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face.c_str());
    HGDIOBJ vf = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, texte);
    // The key's byte is a Windows-1252 code; the text helpers take UTF-8.
    std::string caractere;
    // Code 0x80, for instance, is the euro sign U+20AC and becomes three bytes of UTF-8, so one
    // key can yield a text longer than one byte.
    platform::append_utf8(caractere, platform::cp1252_code_point(code));
    text_center_in_rect(dc, r, caractere);
    SelectObject(dc, vf);
    DeleteObject(f);
  }
  return true;
}
