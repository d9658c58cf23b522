/*
 * Lets the user set a red, a green and a blue byte bit by bit and combines that colour with the
 * pixels of the selected picture. The bits live in the global bits_du_champ, which the bit buttons
 * read when they paint; Pour_cette_index turns them into octets and texts, and
 * computarer_le_champ_de_bit applies octets to the picture. A change of colour must keep that
 * order: bits, bytes, picture. The picture is computed each time from my_bitmap, the copy taken at
 * opening, which Cancel also restores from. Timer ticks take the same path.
 */
#include "dialogs/champs_de_bits.h"

#include <cstdio>

#include "bitmap/forme_bitmap.h"
#include "dialogs/couleurs_des_images.h"     // Appliquer_le_champ_de_bits
#include "dialogs/images_de_la_selection.h"
#include "dialogs/placement_commun.h"        // Fenetre_de_placement
#include "foundation/wutil.h"                // Hexlongint_24bits
#include "foundation/wutil_clipboard.h"      // Copier_dans_le_presse_papier
#include "foundation/wutil_fonts.h"          // Get_MakeDefaultFont
#include "framework/help_pages.h"            // Aide_context
#include "framework/lec_color.h"             // Recherche_couleur_plus_proche
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "pictures/drawsym.h"                // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // DRAWITEMSTRUCT
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// The first index is the channel (red, green, blue), the second the bit from highest to lowest,
// both from 0. The array is shared by the whole program; the dialog's constructor clears it, so
// each dialog starts from black.
bool bits_du_champ[3][8];

namespace {

constexpr UINT kTimer = 1000;
// Both tables go by the same index, and entry i is menu command 5100 + i: 5107 is "Une seconde"
// and 1000 ms.
constexpr std::int32_t kPeriodes[12] = {50, 75, 100, 200, 300, 400, 500, 1000, 2000, 3000, 4000, 5000};
constexpr const char* kVitesses[12] = {"50 millisecondes", "75 millisecondes", "100 millisecondes",
                                       "200 millisecondes", "300 millisecondes", "400 millisecondes",
                                       "500 millisecondes", "Une seconde", "Deux secondes",
                                       "Trois secondes", "Quatre secondes", "Cinq secondes"};

TChampsDialog* dialogue_de(TWinbase* w) { return dynamic_cast<TChampsDialog*>(w != nullptr ? w->parent : nullptr); }

// Rotation within eight bits: v >> 7 brings the top bit in at the bottom and the cast drops it
// above, so 129 becomes 3.
std::uint8_t tourner(std::uint8_t v) { return std::uint8_t((v << 1) | (v >> 7)); }
// Shift to the left that loses the top bit but never gives 0: 64, 128, then 1 again. A channel at
// 0 becomes 1 and so starts moving too.
std::uint8_t pousser(std::uint8_t v) { return std::uint8_t(std::max(1, (v << 1) & 0xFF)); }

}  // namespace

// Button numbers run through the channels, eight to each, and both results count from 1: 1010 is
// channel 2, position 3. Outside 1000..1023 the outputs are left as they were.
bool Get_obtenir_les_indices(std::int32_t id, std::int32_t& canal, std::int32_t& position) {
  if (id < 1000 || id > 1023) return false;
  canal = (id - 1000) / 8 + 1;
  position = (id - 1000) % 8 + 1;
  return true;
}

// Here canal counts from 0, unlike the result of Get_obtenir_les_indices. Position 0 is shifted
// furthest and weighs 128: bits 1 0 1 0 0 0 0 0 give 160.
std::uint8_t Octet_du_canal(std::int32_t canal) {
  std::uint8_t v = 0;
  for (int i = 0; i < 8; ++i) v = std::uint8_t((v << 1) | (bits_du_champ[canal][i] ? 1 : 0));
  return v;
}

// q holds the state of each box: 0 unchecked, 1 checked, 2 grey. Three checked boxes rotate every
// channel. One grey box makes checked channels shift and the others rotate, unchecked ones
// included. Otherwise unchecked channels fall to 0. From (64, 10, 3), states 1, 2, 0 give (128,
// 20, 6) and states 1, 0, 0 give (128, 0, 0).
void Pas_d_animation(std::uint8_t o[3], const std::int32_t q[3]) {
  const bool tous = q[0] == 1 && q[1] == 1 && q[2] == 1;
  const bool un_gris = q[0] == 2 || q[1] == 2 || q[2] == 2;
  for (int k = 0; k < 3; ++k) {
    if (tous)
      o[k] = tourner(o[k]);
    else if (un_gris)
      o[k] = q[k] == 1 ? pousser(o[k]) : tourner(o[k]);
    else
      o[k] = q[k] == 1 ? pousser(o[k]) : 0;
  }
}

std::string Texte_du_champ(std::uint8_t r, std::uint8_t v, std::uint8_t b, std::int32_t touches,
                           const std::string& nom) {
  // WMCOMMAND makes these values from the key held: 1 right Ctrl, 2 left Ctrl, 3 Shift, 0 for
  // none.
  switch (touches) {
    case 1: return Hexlongint_24bits(RGB(r, v, b));
    case 2: return "R:" + std::to_string(r) + " V:" + std::to_string(v) + " B:" + std::to_string(b);
    case 3: return nom;
    default: return "rgb(" + std::to_string(r) + "," + std::to_string(v) + "," + std::to_string(b) + ")";
  }
}

// ---- controls ---------------------------------------------------------------------------------

void Tbutton_deux_etat::Sous_Paint(HDC dc) {
  std::int32_t canal = 0, position = 0;
  if (!Get_obtenir_les_indices(identifiant, canal, position) || hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  SetBkMode(dc, TRANSPARENT);
  RoundRect(dc, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1, 4, 4);
  // The digit in the program's own face, large enough to read at a glance.
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ avant = SelectObject(dc, f);
  TextOutA(dc, 4, 1, bits_du_champ[canal - 1][position - 1] ? "1" : "0", 1);
  // The font has to leave the device context before it can be deleted; it is made anew at each
  // paint, so it must be freed here.
  SelectObject(dc, avant);
  DeleteObject(f);
}

COLORREF Tcolor_champs_binaire_button::get_color() {
  TChampsDialog* d = dialogue_de(this);
  return d != nullptr ? RGB(d->octets[0], d->octets[1], d->octets[2]) : 0;
}

// ---- the dialog ---------------------------------------------------------------------------------

TChampsDialog::TChampsDialog(TWinbase* owner, Tforme_TBitMap* image) : ThelpDialog(owner, 1969, 0), une_image(image) {
  for (auto& canal : bits_du_champ)
    for (bool& b : canal) b = false;
  for (int i = 0; i < 24; ++i) button_deux_etat[i] = new Tbutton_deux_etat(this, 1000 + i, 0);
  for (int i = 0; i < 3; ++i) trois_hexas[i] = new Tedit(this, 1024 + i, 12, 0);
  for (int i = 0; i < 3; ++i) trois_decimaux[i] = new Tedit(this, 1030 + i, 12, 0);
  radio_or = new Tradiobutton(this, 1028, 0);
  radio_and = new Tradiobutton(this, 1027, 0);
  radio_xor = new Tradiobutton(this, 1029, 0);
  radio_plus = new Tradiobutton(this, 1035, 0);
  radio_multi = new Tradiobutton(this, 1039, 0);
  radio_divide = new Tradiobutton(this, 1040, 0);
  color_champs_binaire_button = new Tcolor_champs_binaire_button(this, 1033, 6036);
  static_color_name = new Tstatic(this, 100, 0);
  for (int i = 0; i < 3; ++i) Qbits[i] = new Tcheckbox(this, 1042 + i, 0);
  new TGroupebox(this, 800, 90);  // "Opération logique :" and its bubble
  if (image != nullptr) {
    // The picture as it was at opening. Without a picture the copy stays empty, and the dialog
    // then computes colours and texts only.
    my_bitmap = std::make_unique<TBitmap>();
    my_bitmap->Assign(image->BitMap.get());
  }
}

TChampsDialog::~TChampsDialog() {
  if (self_timer_lancer) Kill_timer(kTimer);
}

// The owner-drawn bit buttons ask their dialog to draw them: each shows
// its "1" or "0".
void TChampsDialog::WMDRAWITEM(TMessage& msg) {
  auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (d != nullptr && d->CtlID >= 1000 && d->CtlID <= 1023 && button_deux_etat[d->CtlID - 1000] != nullptr) {
    button_deux_etat[d->CtlID - 1000]->Special_paint(d->hDC);
    msg.Result = 1;
    return;
  }
  ThelpDialog::WMDRAWITEM(msg);
}

void TChampsDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (int i = 0; i < 3; ++i) {
    trois_hexas[i]->SetString("$00");
    trois_decimaux[i]->SetString("0");
    // All three boxes start checked, so the animation rotates every channel until one is clicked.
    // They are hidden below and show only while the timer runs.
    Qbits[i]->SetCheck(-1);
  }
  radio_or->SetCheck(-1);
  for (int k = 0; k < 3; ++k) Pour_cette_index(k);
  computarer_le_champ_de_bit();
  for (auto* q : Qbits)
    if (q->hwindow != nullptr) ShowWindow(q->hwindow, SW_HIDE);
}

tcondition TChampsDialog::Condition() const {
  if (radio_and->GetCheck()) return tcon_and;
  if (radio_xor->GetCheck()) return tcon_xor;
  if (radio_plus->GetCheck()) return tcon_addition;
  if (radio_multi->GetCheck()) return tcon_multiply;
  if (radio_divide->GetCheck()) return tcon_divide;
  return tcon_or;
}

void TChampsDialog::Pour_cette_index(std::int32_t canal) {
  octets[canal] = Octet_du_canal(canal);
  char hexa[8];
  std::snprintf(hexa, sizeof hexa, "$%02X", octets[canal]);
  trois_hexas[canal]->SetString(hexa);
  trois_decimaux[canal]->SetString(std::to_string(octets[canal]));
}

// Changes the bits and what shows them; octets keep the old colour until the caller runs
// Pour_cette_index on the three channels. The shift mirrors Octet_du_canal: index 0 is the highest
// bit.
void TChampsDialog::Appliquer_cette_couleur_a_ces_champs(COLORREF c) {
  const std::uint8_t v[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 8; ++i) bits_du_champ[k][i] = (v[k] >> (7 - i)) & 1;
  for (auto* b : button_deux_etat)
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, TRUE);
  Unit_status::Show_this_color_instead(c);
}

void TChampsDialog::Appliquer_une_couleur(COLORREF c) {
  Appliquer_cette_couleur_a_ces_champs(c);
  for (int k = 0; k < 3; ++k) Pour_cette_index(k);
  computarer_le_champ_de_bit();
}

void TChampsDialog::computarer_le_champ_de_bit() {
  const COLORREF c = RGB(octets[0], octets[1], octets[2]);
  static_color_name->SetString(Recherche_couleur_plus_proche(c));
  if (color_champs_binaire_button->hwindow != nullptr)
    InvalidateRect(color_champs_binaire_button->hwindow, nullptr, FALSE);
  if (une_image == nullptr || !my_bitmap) return;
  // The source is the copy from the opening, so trials do not pile up: a bit set and then cleared
  // gives the earlier result again.
  Appliquer_le_champ_de_bits(une_image->BitMap.get(), my_bitmap.get(), Condition(), octets);
  une_image->nom_de_l_image.clear();
  Repeindre_l_image();
}

void TChampsDialog::WMSet_Painture_Control(TMessage& msg) {
  // The bits take the colour only when the message names this dialog's colour button; the
  // recomputation below runs in either case.
  if (color_champs_binaire_button->hwindow != nullptr && HWND(msg.WParam) == color_champs_binaire_button->hwindow)
    Appliquer_cette_couleur_a_ces_champs(COLORREF(msg.LParam));
  for (int k = 0; k < 3; ++k) Pour_cette_index(k);
  computarer_le_champ_de_bit();
}

void TChampsDialog::WMCOMMAND(TMessage& msg) {
  // The animation's three boxes have a third, grey state (rotate whatever
  // the other boxes say): a click runs unchecked, checked, grey, unchecked.
  Tcheckbox* q = nullptr;
  std::int32_t q_avant = 0;
  if (msg.WParam >= 1042 && msg.WParam <= 1044) {
    q = Qbits[msg.WParam - 1042];
    // Read before the base handler, which may change the box itself. The next state is then set
    // from this value: 1, checked, leads to 2, grey with its check at 0.
    q_avant = q->is_gray ? 2 : q->GetCheck() ? 1 : 0;
  }
  ThelpDialog::WMCOMMAND(msg);
  if (q != nullptr) {
    const std::int32_t apres = (q_avant + 1) % 3;
    q->is_gray = apres == 2 ? -1 : 0;
    q->SetCheck(apres == 1 ? -1 : 0);
  }
  // The base handler may have closed the window, and a high word other than 0 is not a plain click
  // or menu choice.
  if (HIWORD(msg.WParam) != 0 || hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // A bit button: its bit toggles, then the field is computed again.
  std::int32_t canal = 0, position = 0;
  if (Get_obtenir_les_indices(id, canal, position)) {
    bool& bit = bits_du_champ[canal - 1][position - 1];
    bit = !bit;
    if (HWND h = GetDlgItem(hwindow, id)) {
      InvalidateRect(h, nullptr, TRUE);
      UpdateWindow(h);
    }
    for (int k = 0; k < 3; ++k) Pour_cette_index(k);
    computarer_le_champ_de_bit();
  }
  Tradiobutton* radios[6] = {radio_or, radio_and, radio_xor, radio_plus, radio_multi, radio_divide};
  for (Tradiobutton* r : radios)
    if (r->identifiant == id) {
      for (Tradiobutton* autre : radios) autre->SetCheck(autre == r ? -1 : 0);
      computarer_le_champ_de_bit();
    }
  switch (id) {
    case 1034: {
      // The right Ctrl wins over the left one, and both over Shift, when several are held. 0x8000
      // is the bit of a key that is down now.
      const bool droit = GetAsyncKeyState(VK_RCONTROL) & 0x8000, gauche = GetAsyncKeyState(VK_LCONTROL) & 0x8000;
      const bool maj = GetAsyncKeyState(VK_SHIFT) & 0x8000;
      const std::int32_t touches = droit ? 1 : gauche ? 2 : maj ? 3 : 0;
      Copier_dans_le_presse_papier(
          hwindow, Texte_du_champ(octets[0], octets[1], octets[2], touches, static_color_name->GetString()).c_str());
      break;
    }
    case 1036:
    case 1037:
    case 1038: {
      std::uint8_t v[3] = {octets[0], octets[1], octets[2]};
      // Flips all eight bits of one channel: 160 becomes 95. Going through Appliquer_une_couleur
      // keeps the buttons, texts and picture in step.
      v[id - 1036] = std::uint8_t(255 - v[id - 1036]);
      Appliquer_une_couleur(RGB(v[0], v[1], v[2]));
      break;
    }
    case 1041:
      if (self_timer_lancer) {
        Kill_timer(kTimer);
        self_timer_lancer = false;
        SetDlgItemTextA(hwindow, 1041, "Animation");
      } else {
        HMENU m = CreatePopupMenu();
        for (int i = 0; i < 12; ++i) {
          if (i == 7) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
          wutil::Appendmenu(m, MF_STRING, UINT(5100 + i), kVitesses[i]);
        }
        POINT p;
        GetCursorPos(&p);
        // The chosen entry arrives later as a command of its own, 5100 to 5111, handled under
        // default, where the timer is started.
        TrackPopupMenu(m, TPM_LEFTALIGN, p.x, p.y, 0, hwindow, nullptr);
        DestroyMenu(m);
      }
      break;
    // Plays one step of the animation by hand: WMtimer looks neither at the timer's number nor at
    // self_timer_lancer.
    case 1045: PostMessageA(hwindow, WM_TIMER, kTimer, 0); break;
    default:
      if (id >= 5100 && id <= 5111) {
        self_timer_lancer = true;
        SetDlgItemTextA(hwindow, 1041, "Stop");
        Set_Timer(kTimer, UINT(kPeriodes[id - 5100]));
      }
  }
  for (auto* q : Qbits)
    if (q->hwindow != nullptr) ShowWindow(q->hwindow, self_timer_lancer ? SW_SHOW : SW_HIDE);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TChampsDialog::WMtimer(TMessage&) {
  std::int32_t q[3];
  // is_gray is read first, because a grey box has its check at 0 and would otherwise count as
  // unchecked.
  for (int k = 0; k < 3; ++k) q[k] = Qbits[k]->is_gray ? 2 : Qbits[k]->GetCheck() ? 1 : 0;
  std::uint8_t v[3] = {octets[0], octets[1], octets[2]};
  Pas_d_animation(v, q);
  Appliquer_une_couleur(RGB(v[0], v[1], v[2]));
}

void TChampsDialog::_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  rozo_help_twip(dc, r.right - 18, 4, false);
  // Kept for the mouse handlers, which test the pointer against it. It is set at each paint
  // because it hangs from the right edge of the window.
  arectangle_help = TRect{r.right - 20, 4, r.right, 20};
}

namespace {
bool dans(const TRect& r, const TMessage& msg) {
  // The int16 step keeps the sign of coordinates left of or above the client area; the last
  // condition refuses a rectangle without width.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom && r.right > r.left;
}
}  // namespace

void TChampsDialog::WMLBUTTONDOWN(TMessage& msg) {
  if (dans(arectangle_help, msg)) {
    Aide_context(436);
    return;
  }
  ThelpDialog::WMLBUTTONDOWN(msg);
}

void TChampsDialog::WMMousemove(TMessage& msg) {
  SetCursor(LoadCursorA(nullptr, dans(arectangle_help, msg) ? IDC_HELP : IDC_ARROW));
}

void TChampsDialog::Cancel() {
  // The picture as it was at the opening: Annuler must not keep a trial.
  if (une_image != nullptr && my_bitmap) {
    // Restored before the base Cancel ends the dialog, from the same copy that the trials were
    // computed from.
    une_image->BitMap->Assign(my_bitmap.get());
    Repeindre_l_image();
  }
  ThelpDialog::Cancel();
}

void Appliquer_un_champ_de_bits() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(436) || Calque_de_placement() == nullptr) return;
  Tforme_TBitMap* b = Image_selectionnee();
  if (b == nullptr) {
    Il_faut_une_image(w->Poignee());
    return;
  }
  // The dialog is a local object holding a plain pointer to the picture, so the picture must
  // outlive it. Execdialog returns only once the dialog has ended, and Image_modifiee comes after
  // that.
  TChampsDialog d(w->Objet_fenetre(), b);
  d.Execdialog(w->Poignee());
  Image_modifiee(*b, "Appliquer un champ de bits");
}
