// The pop-up colour chooser: opening, entry controls, commands, closing.
// Painting is in color_chooser_paint.cpp, the mouse in color_chooser_mouse.cpp.

#include "framework/color_chooser.h"

#include <cstdio>   // snprintf
#include <cstring>  // strlen
#include <string>

#include "foundation/hls_rvb.h"      // RGB_to_CMYB, CMYB_to_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/uregedit.h"     // the "Palette" settings
#include "foundation/wutil.h"        // Hexlongint_24bits, Hexvalue, IntToStr
#include "framework/color_button.h"  // palette_couleurs
#include "framework/message_box.h"   // MessageBox
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"  // LoadBitmapA, bitmap painters
#include "platform/win/win.h"

namespace {

// The heights are those of the whole window, caption included, whereas kYControles is a client
// coordinate: the entry row occupies 274 to 294 there.
constexpr std::int32_t kHauteurAgrandie = 344;
constexpr std::int32_t kHauteurNormale = 296;
constexpr std::int32_t kYControles = 274;

// The copy pictogram (resource 9521): two overlapping sheets. Painted here
// when no picture file provides it.
HBITMAP peindre_pictogramme_copier() {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  // Made from the screen context, as a new memory context would yield a monochrome bitmap.
  HBITMAP bmp = CreateCompatibleBitmap(screen, 14, 14);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all{0, 0, 14, 14};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN pen = CreatePen(PS_SOLID, 1, 0x804000);
  HGDIOBJ old_pen = SelectObject(mem, pen);
  HGDIOBJ old_brush = SelectObject(mem, GetStockObject(WHITE_BRUSH));
  Rectangle(mem, 1, 1, 9, 10);
  // Drawn second, and filled white, so it hides the corner of the first sheet and appears to lie
  // on top. The strokes that follow stay inside this front sheet.
  Rectangle(mem, 5, 4, 13, 13);
  for (int y = 6; y <= 10; y += 2) {
    MoveToEx(mem, 7, y, nullptr);
    LineTo(mem, 11, y);
  }
  SelectObject(mem, old_brush);
  SelectObject(mem, old_pen);
  DeleteObject(pen);
  // Taken out of the context before it is returned, because a bitmap can be selected into just one
  // context at a time.
  SelectObject(mem, old);
  DeleteDC(mem);
  return bmp;
}

// The close picture (resource 9512) of the "Fermer la fenêtre" item: a red
// cross on white.
HBITMAP peindre_pictogramme_fermer() {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 14, 14);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all{0, 0, 14, 14};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Colours read BBGGRR, so this value is pure red.
  HPEN pen = CreatePen(PS_SOLID, 2, 0x0000FF);
  HGDIOBJ old_pen = SelectObject(mem, pen);
  MoveToEx(mem, 3, 3, nullptr);
  LineTo(mem, 11, 11);
  MoveToEx(mem, 11, 3, nullptr);
  LineTo(mem, 3, 11);
  SelectObject(mem, old_pen);
  DeleteObject(pen);
  SelectObject(mem, old);
  DeleteDC(mem);
  return bmp;
}

// Runs from each chooser's constructor as well as from the public function, and the flag makes
// repeats harmless. The name "#9521" is the text form of the number that the constructor passes to
// LoadBitmapA, so registration has to come before that load.
void enregistrer_les_pictogrammes() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  platform::register_bitmap_painter("#9521", peindre_pictogramme_copier);
  platform::register_bitmap_painter("#9512", peindre_pictogramme_fermer);
}

// Created without WS_VISIBLE: a field stays hidden until montrer shows it. For a child window the
// menu parameter carries the control's identifier.
HWND creer_edit(HWND parent, int x, int largeur, int id) {
  return CreateWindowExA(0, "edit", "", WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x, kYControles, largeur,
                         20, parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
}

// A null window gives an empty text, and a text longer than 255 characters is cut there.
std::string texte_de(HWND hwnd) {
  char buffer[256] = {};
  if (hwnd != nullptr) GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

// A whole decimal number, optionally signed, with nothing else around it.
bool lire_entier(const std::string& text, std::int32_t& out) {
  // On failure, out keeps its value. An empty text, a lone sign or a space is refused; "-12" gives
  // -12 and "007" gives 7.
  if (text.empty()) return false;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Tested at every digit, so a long string of digits stops here well before v could overflow.
    // 1000000 itself is still accepted.
    if (v > 1000000) return false;
  }
  out = static_cast<std::int32_t>(text[0] == '-' ? -v : v);
  return true;
}

void montrer(HWND hwnd, bool oui) {
  if (hwnd != nullptr) ShowWindow(hwnd, oui ? SW_SHOW : SW_HIDE);
}

}  // namespace

void Enregistrer_les_pictogrammes_du_choix_des_couleurs() { enregistrer_les_pictogrammes(); }

// ---- the colour buttons' hook --------------------------------------------------------------

namespace {
// The hook's type returns a TWinbase pointer, while the creating function returns the derived
// class; this wrapper makes the conversion.
TWinbase* ouvrir_le_selecteur(TWinbase* owner, bool extended, bool inbetween) {
  return creer_fenetre_surgisante_couleur(owner, extended, inbetween);
}
// Linked in, the chooser is what the colour buttons open.
struct Branchement {
  // Runs during static initialisation and respects a hook that is already set.
  // color_chooser_initialization, by contrast, replaces whatever is there.
  Branchement() {
    if (creer_selecteur_couleur == nullptr) creer_selecteur_couleur = ouvrir_le_selecteur;
  }
} branchement;
}  // namespace

void color_chooser_initialization() { creer_selecteur_couleur = ouvrir_le_selecteur; }

// ---- settings ------------------------------------------------------------------------------

static std::int32_t lire_reglage(const char* cle, std::int32_t defaut) {
  return RegGetPrivateProfileInt(kSectionPalette, cle, defaut);
}
static void ecrire_reglage(const char* cle, std::int32_t valeur) {
  RegWritePrivateProfileInt(kSectionPalette, cle, valeur);
}

// ---- opening --------------------------------------------------------------------------------

tw_color_surgissante::tw_color_surgissante(TWinbase* owner, bool extended, bool inbetween)
    : TReplace_Window(owner) {
  increment = 0;
  bool_animated = false;
  be_fine = false;
  // The starting form is settled in steps. An extended opening asks for the circle and ignores the
  // stored enlargement; the stored mode may then add the fine form (1) or the circle (2). With
  // extended false, enlargement stored and mode 2, the chooser opens enlarged, the circle being
  // dropped again below.
  be_circle = extended;
  be_grow = lire_reglage(kCleAugmenter, 0) != 0 && !extended;
  const std::int32_t mode = lire_reglage(kClePaletteCouleur, 0);
  if (mode == 1) be_fine = true;
  if (mode == 2) be_circle = true;
  if (be_grow) {
    // The enlarged form wins over the stored palette.
    be_fine = false;
    be_circle = false;
  }
  bool_afficher_eyes = false;
  bool_HLS_Color = extended;
  Lumiere = 0.5;
  coef_rectangle_gris = 10;
  offset_rectangle_gris_y = 15;
  bool_c_est_un_inbetween = inbetween;
  Rect_bouton_plus = TRect{-1, -1, -1, -1};
  bool_sest_deplacer = false;
  should_be_determinated_by_clic = 0xFFFFFF;
  teinte_de_reference = 0;
  is_capture = false;
  available_position_souris = false;
  agrandisement = false;
  rect_agrandisement = TRect{-1, -1, 0, 0};
  enregistrer_les_pictogrammes();
  bitmap_copier = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9521));
  // The handle is kept so that later notices can check with IsWindow that the owner still exists,
  // which a pointer could not tell.
  hwnd_owner_ = owner != nullptr ? owner->hwindow : nullptr;
  // Comes last, so that the form flags and the owner's handle are in place for whatever runs while
  // the window is made.
  create("Choisir une couleur", 50, 200, 400, 380, false, false, nullptr, -1);
}

tw_color_surgissante* creer_fenetre_surgisante_couleur(TWinbase* owner, bool extended, bool inbetween) {
  // The caller gets a reference and must not delete it: closing the chooser ends the object. A
  // caller that keeps the pointer has to drop it on the closing notice.
  return new tw_color_surgissante(owner, extended, inbetween);
}

std::string tw_color_surgissante::GetClassName() { return "Zorid_Color_Picker"; }

DWORD tw_color_surgissante::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }

DWORD tw_color_surgissante::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void tw_color_surgissante::Setupwindow() {
  // The base goes first; the controls created next need hwindow as their parent.
  TReplace_Window::Setupwindow();
  creer_les_controles();
  // Hexadecimal is the starting entry mode. definir tests these flags in the order hexadecimal,
  // RGB, CMYK, and the first one set decides which fields are read.
  bool_show_by_hexa = true;
  bool_show_by_rgb = false;
  bool_show_by_cmjn = false;
  if (be_grow) {
    Adapter_le_controle();
    montrer(window_definir, true);
    montrer(window_hexa, true);
  }
  const std::int32_t stocke = lire_reglage(kClePaletteHexa, -1);
  const std::string texte = "#" + Hexlongint_24bits(static_cast<COLORREF>(stocke));
  SetWindowTextA(window_hexa, texte.c_str());
}

void tw_color_surgissante::creer_les_controles() {
  if (window_hexa != nullptr) return;  // the controls are made once
  platform::register_standard_control_classes();  // as dialogs do: a chooser may come first
  // The three groups of fields share one row and overlap: the RGB fields start at 20, 56 and 92,
  // the hexadecimal one covers 20 to 116. This works because montrer_les_controles shows one group
  // at a time. The button at 185 clears the last CMYK field, which ends at 172.
  window_rouge = creer_edit(hwindow, 20, 32, kIdRouge);
  window_Vert = creer_edit(hwindow, 56, 32, kIdVert);
  window_bleu = creer_edit(hwindow, 92, 32, kIdBleu);
  window_Cyan = creer_edit(hwindow, 20, 32, kIdCyan);
  window_magenta = creer_edit(hwindow, 60, 32, kIdMagenta);
  window_jaune = creer_edit(hwindow, 100, 32, kIdJaune);
  window_noir = creer_edit(hwindow, 140, 32, kIdNoir);
  window_hexa = creer_edit(hwindow, 20, 96, kIdHexa);
  window_definir = CreateWindowExA(0, "button", "Définir", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 185, kYControles,
                                   61, 20, hwindow,
                                   reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kIdDefinir)), nullptr, nullptr);
}

// Fits the height to be_grow and keeps the position and width, so callers must set the form flags
// first.
void tw_color_surgissante::Adapter_le_controle() {
  TRect r{};
  Get_Window_Rect(r);
  const std::int32_t hauteur = be_grow ? kHauteurAgrandie : kHauteurNormale;
  // The window is placed in its owner's coordinates when it has one.
  POINT p{r.left, r.top};
  HWND owner_parent = GetParent(hwindow);
  // MoveWindow wants parent coordinates for a child window but screen coordinates for a popup. The
  // style is tested too, since GetParent also returns the owner of a popup.
  if (owner_parent != nullptr && (GetWindowLongA(hwindow, GWL_STYLE) & WS_CHILD) != 0) ScreenToClient(owner_parent, &p);
  MoveWindow(hwindow, p.x, p.y, r.right - r.left, hauteur, TRUE);
  bool_sest_deplacer = true;
  // An empty command still passes through WMCOMMAND, which calls montrer_les_controles; that is
  // how the entry fields follow the new form.
  Post_Commande(0, 0);
}

void tw_color_surgissante::Agrandir_la_fenetre() {
  const std::int32_t sw = GetSystemMetrics(SM_CXSCREEN);
  const std::int32_t sh = GetSystemMetrics(SM_CYSCREEN);
  // The window becomes a square, 100 pixels smaller than the shorter side of the screen and
  // centred. On 1920 x 1080 the side is 980, placed at x 470 and y 50; on a portrait screen the
  // two offsets change places.
  const std::int32_t s = (sw < sh ? sw : sh) - 100;
  std::int32_t x, y;
  if (sw >= sh) {
    x = (sw - s) / 2;
    y = 50;
  } else {
    x = 50;
    y = (sh - s) / 2;
  }
  MoveWindow(hwindow, x, y, s, s, TRUE);
  rect_agrandisement = TRect{0, 0, 0, 0};
}

COLORREF tw_color_surgissante::get_rgb_color_for_point(std::int32_t c, std::int32_t r) {
  // The first argument is the palette row, 0 to 7, and the second the entry, 0 to 15. Outside the
  // grid the answer is white, which a caller cannot tell from a white cell.
  if (c < 0 || c > 7 || r < 0 || r > 15) return 0xFFFFFF;
  return palette_couleurs[c][r];
}

// ---- entry controls ------------------------------------------------------------------------

void tw_color_surgissante::Affecter_cette_couleur_au_controle_d_edition(COLORREF couleur) {
  // Fills the fields of all three groups, hidden ones included, so another entry mode shows the
  // same colour when it is chosen.
  const int r = GetRValue(couleur), g = GetGValue(couleur), b = GetBValue(couleur);
  char hexa[16];
  // Written red first, the reverse of the Windows value: 0x0000FF reads "#FF0000".
  std::snprintf(hexa, sizeof hexa, "#%02X%02X%02X", r, g, b);
  SetWindowTextA(window_hexa, hexa);
  double c = 0, m = 0, y = 0, k = 0;
  RGB_to_CMYB(couleur, c, m, y, k);
  // Each component is its own percentage, 0.25 giving "25"; these are not the shares of a sum that
  // Obtenir_le_vrai_CMYN prints.
  auto pourcent = [](double v) { return wutil::IntToStr(static_cast<std::int32_t>(pas_round(100.0L * v))); };
  SetWindowTextA(window_Cyan, pourcent(c).c_str());
  SetWindowTextA(window_magenta, pourcent(m).c_str());
  SetWindowTextA(window_jaune, pourcent(y).c_str());
  SetWindowTextA(window_noir, pourcent(k).c_str());
  SetWindowTextA(window_rouge, wutil::IntToStr(r).c_str());
  SetWindowTextA(window_Vert, wutil::IntToStr(g).c_str());
  SetWindowTextA(window_bleu, wutil::IntToStr(b).c_str());
}

// be_grow must be on for any field to show; the three mode flags then pick the group. WMCOMMAND
// calls this on nearly every command, so visibility catches up with the flags there.
void tw_color_surgissante::montrer_les_controles() {
  const bool rgb = be_grow && bool_show_by_rgb;
  const bool hexa = be_grow && bool_show_by_hexa;
  const bool cmjn = be_grow && bool_show_by_cmjn;
  montrer(window_rouge, rgb);
  montrer(window_Vert, rgb);
  montrer(window_bleu, rgb);
  montrer(window_hexa, hexa);
  montrer(window_Cyan, cmjn);
  montrer(window_magenta, cmjn);
  montrer(window_jaune, cmjn);
  montrer(window_noir, cmjn);
  montrer(window_definir, be_grow);
}

// ---- notifications ---------------------------------------------------------------------------

void tw_color_surgissante::envoyer_au_proprietaire(UINT message, WPARAM wparam, LPARAM lparam) {
  // Sent, not posted: the owner has finished its reaction when this returns, and may have
  // destroyed the chooser meanwhile.
  if (hwnd_owner_ != nullptr && IsWindow(hwnd_owner_)) SendMessageA(hwnd_owner_, message, wparam, lparam);
}

bool tw_color_surgissante::couleur_choisie(COLORREF couleur) {
  // Owners that close the chooser on a choice destroy it inside the send.
  const HWND h = hwindow;
  // wParam is the owner's own handle, so a colour button can pass the message on to its dialog
  // unchanged.
  envoyer_au_proprietaire(WMC_COULEUR_CHOISIE, reinterpret_cast<WPARAM>(hwnd_owner_), static_cast<LPARAM>(couleur));
  // Uses the local copy of the handle, because the object may no longer exist. On false the caller
  // must leave at once without touching a member.
  return IsWindow(h) != FALSE;
}

void tw_color_surgissante::couleur_survolee(COLORREF couleur) {
  envoyer_au_proprietaire(WMC_COULEUR_SURVOLEE, 0, static_cast<LPARAM>(couleur));
}

// ---- commands ----------------------------------------------------------------------------------

bool tw_color_surgissante::definir() {
  // Returns true in one case, when a hexadecimal code was accepted and the chooser closed. RGB and
  // CMYK entries change the palette cell and leave the window open, without telling the owner.
  const TPoint cellule = memorisation_couleur_a_definir;
  // With no valid cell remembered, a hexadecimal colour still goes to the owner, but the palette
  // is left alone.
  const bool cellule_valide = cellule.x >= 0 && cellule.x < 8 && cellule.y >= 0 && cellule.y < 16;
  if (bool_show_by_hexa) {
    // Only the hexadecimal digits count, in order: "12 ab 3F" is 12AB3F.
    std::string chiffres;
    for (char ch : texte_de(window_hexa)) {
      if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F')) chiffres += ch;
    }
    if (chiffres.size() != 6) {
      MessageBox(hwindow, 8361, MB_OK | MB_ICONERROR);
      return false;
    }
    // RRGGBB as typed; the value of a Windows colour reads BBGGRR.
    const std::string bbggrr = chiffres.substr(4, 2) + chiffres.substr(2, 2) + chiffres.substr(0, 2);
    // "FF8000" is rearranged into "0080FF", whose value 0x0080FF has red 255, green 128 and blue
    // 0.
    const COLORREF couleur = static_cast<COLORREF>(Hexvalue(bbggrr.c_str())) & 0xFFFFFF;
    ecrire_reglage(kClePaletteHexa, static_cast<std::int32_t>(couleur));
    if (cellule_valide) palette_couleurs[cellule.x][cellule.y] = couleur;
    if (hwnd_owner_ != nullptr && IsWindow(hwnd_owner_)) {
      // Posted, unlike the choice in couleur_choisie: the owner reacts after the chooser has
      // closed. A send here could let it destroy this object before Closewindow is called.
      PostMessageA(hwnd_owner_, WMC_COULEUR_CHOISIE, reinterpret_cast<WPARAM>(hwnd_owner_),
                   static_cast<LPARAM>(couleur));
    }
    Closewindow();  // the object is gone from here on
    return true;
  }
  COLORREF couleur = 0;
  if (bool_show_by_rgb) {
    std::int32_t r = 0, g = 0, b = 0;
    if (!lire_entier(texte_de(window_rouge), r) || !lire_entier(texte_de(window_Vert), g) ||
        !lire_entier(texte_de(window_bleu), b)) {
      return false;
    }
    // A channel beyond 0..255 is not a colour: nothing changes.
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    couleur = RGB(r, g, b);
  } else if (bool_show_by_cmjn) {
    std::int32_t c = 0, m = 0, y = 0, k = 0;
    if (!lire_entier(texte_de(window_Cyan), c) || !lire_entier(texte_de(window_magenta), m) ||
        !lire_entier(texte_de(window_jaune), y) || !lire_entier(texte_de(window_noir), k)) {
      return false;
    }
    // Checked before the conversion, which takes fractions: 50 becomes 0.5. A value out of range
    // leaves the palette unchanged.
    if (c < 0 || c > 100 || m < 0 || m > 100 || y < 0 || y > 100 || k < 0 || k > 100) return false;
    CMYB_to_RGB(c / 100.0, m / 100.0, y / 100.0, k / 100.0, couleur);
  } else {
    return false;
  }
  if (cellule_valide) palette_couleurs[cellule.x][cellule.y] = couleur;
  Invalidate();
  return false;
}

void tw_color_surgissante::changer_de_mode(UINT commande) {
  // Every form is cleared first, so the command sets exactly one or, for the plain palette, none.
  be_grow = false;
  be_fine = false;
  be_circle = false;
  bool_HLS_Color = false;
  switch (commande) {
    case kMenuDuChoixPaletteRect:
      bool_show_by_rgb = true;
      bool_show_by_hexa = false;
      bool_show_by_cmjn = false;
      break;
    case kMenuDuChoixDivadudidiv: be_fine = true; break;
    case kMenuDuChoixCirculaire: be_circle = true; break;
    default: {
      // Reached by the three enlarged entry commands; the comparisons switch on one mode and
      // switch off the other two.
      be_grow = true;
      bool_show_by_rgb = commande == kMenuDuChoixRectRVB;
      bool_show_by_hexa = commande == kMenuDuChoixRectHexa;
      bool_show_by_cmjn = commande == kMenuDuChoixRectCMJN;
      if (commande == kMenuDuChoixRectHexa) {
        const std::int32_t stocke = lire_reglage(kClePaletteHexa, -1);
        // A missing setting reads as -1, and the fields then keep their text. The stored number is
        // already in Windows order, so it needs no rearranging.
        if (stocke >= 0) Affecter_cette_couleur_au_controle_d_edition(static_cast<COLORREF>(stocke));
      }
      break;
    }
  }
  Adapter_le_controle();
  Invalidate();
}

void tw_color_surgissante::copier_dans_le_presse_papier() {
  const std::string texte = texte_de(window_hexa) + "\r\n";
  // The picture takes the last stored colour, while the text comes from the field. A missing
  // setting, -1, is masked to 0xFFFFFF, white.
  const COLORREF stocke = static_cast<COLORREF>(lire_reglage(kClePaletteHexa, -1)) & 0xFFFFFF;
  if (OpenClipboard(hwindow)) {
    // Also makes this window the clipboard's owner, which has to happen before data is set.
    EmptyClipboard();
    // The clipboard requires movable memory, and the extra byte holds the zero that ends CF_TEXT.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    if (mem != nullptr) {
      char* p = static_cast<char*>(GlobalLock(mem));
      std::memcpy(p, texte.c_str(), texte.size() + 1);
      GlobalUnlock(mem);
      SetClipboardData(CF_TEXT, mem);  // the clipboard owns it from now on
    }
    HDC screen = GetDC(nullptr);
    HDC mem_dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 32, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem_dc, bmp);
    HBRUSH brush = CreateSolidBrush(stocke);
    RECT r{0, 0, 32, 20};
    FillRect(mem_dc, &r, brush);
    DeleteObject(brush);
    SelectObject(mem_dc, old);
    DeleteDC(mem_dc);
    // The clipboard now owns the bitmap as well, so it is not deleted here. It had to leave the
    // memory context first.
    SetClipboardData(CF_BITMAP, bmp);
    CloseClipboard();
  }
  MessageBox(hwindow, 8296, MB_OK | MB_ICONINFORMATION);
}

void tw_color_surgissante::WMCOMMAND(TMessage& msg) {
  // The order matters: Définir comes before the rest because it can end the object, then
  // visibility is refreshed, and the menu commands follow.
  TReplace_Window::WMCOMMAND(msg);
  const WPARAM commande = msg.WParam;
  if (window_definir != nullptr && reinterpret_cast<HWND>(msg.LParam) == window_definir) {
    // A valid hexadecimal code closes the chooser: its object is gone then.
    if (HIWORD(commande) == BN_CLICKED && definir()) return;
  }
  montrer_les_controles();
  // Speed commands are the round hundreds from 100 to 900: 300 picks the third entry, a step of
  // 10. The timer then drives the animation.
  if (commande >= 100 && commande <= 900 && commande % 100 == 0) {
    static const std::int32_t pas[] = {1, 5, 10, 20, 30, 45, 60, 90, 120};
    pas_increment = pas[commande / 100 - 1];
    bool_animated = true;
    Set_Timer(kTimerAnimation, 10);
    return;
  }
  switch (commande) {
    case kMenuDuChoixPaletteRect:
    case kMenuDuChoixDivadudidiv:
    case kMenuDuChoixCirculaire:
    case kMenuDuChoixRectRVB:
    case kMenuDuChoixRectHexa:
    case kMenuDuChoixRectCMJN:
      changer_de_mode(static_cast<UINT>(commande));
      break;
    case kMenuDuChoixEyes:
      bool_afficher_eyes = !bool_afficher_eyes;
      // This display needs the circular form, so the others are switched off. It shares its timer
      // with the animation, which is why switching it off stops the timer only if bool_animated is
      // false.
      if (bool_afficher_eyes) {
        be_circle = true;
        be_fine = false;
        be_grow = false;
        bool_HLS_Color = false;
        Set_Timer(kTimerAnimation, 10);
      } else if (!bool_animated) {
        // Nothing turns any more: the timer would only repaint.
        Kill_timer(kTimerAnimation);
      }
      Invalidate();
      break;
    case kMenuDuChoixFermer:
      Closewindow();  // the object is gone from here on
      return;
    case kMenuDuChoixRoue:
      bool_HLS_Color = !bool_HLS_Color;
      Adapter_le_controle();
      Invalidate();
      break;
    case kMenuDuChoixCopierHexa:
    case kMenuDuChoixCopierImage:
    case kMenuDuChoixCopierPressePapier:
      copier_dans_le_presse_papier();
      break;
    default:
      break;
  }
}

void tw_color_surgissante::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this value internally, so they are masked before comparing:
  // 0xF063 still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Closewindow();  // tells the owner (WM_USER+164) and destroys the window
    return;
  }
  TReplace_Window::WMSYSCOMMAND(msg);
}

// ---- closing -------------------------------------------------------------------------------------

void tw_color_surgissante::Closewindow() {
  // Sent before the base class closes, while the object is whole. A colour button drops its
  // pointer on this notice, so it never keeps a chooser that is going away.
  envoyer_au_proprietaire(WMC_CHOOSER_FERME, 0, 0);
  TReplace_Window::Closewindow();
}

tw_color_surgissante::~tw_color_surgissante() {
  // A second, separate notice, which also reaches the owner when the object is destroyed without
  // passing through Closewindow.
  envoyer_au_proprietaire(WMC_CHOOSER_DETRUIT, 0, 0);
  if (bitmap_copier != nullptr) DeleteObject(bitmap_copier);
  bitmap_copier = nullptr;
  // The window may already be gone; its timers went with it, and there is nothing left to stop.
  if (hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimerAnimation);
}
