// The laser (neon) window of the compact palette: its picture, the laser
// menu with its live preview, and the diameter menu.

#include <cmath>   // hypot
#include <string>
#include <vector>

#include "view/options_palette.h"

#include "view/dialogues_palette_fwd.h"  // the drawing dialog, the pop-up laser window
#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/interpolation.h"    // IN_Between_longint_RGB
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/unity.h"            // Convertir_cette_string_en_string_num_separer_par_des_points
#include "foundation/wutil_gradient.h"   // dessin_cyan
#include "foundation/wutil_menu.h"       // wutil::SetMenuItemBitmaps
#include "model/calque.h"                // TCalque
#include "model/tforme_textes.h"         // tforme_little_texte
#include "model/wformes.h"               // TForme, Tchoose_*
#include "model/wformes2.h"              // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"      // LoadBitmapA
#include "platform/win/win.h"
#include "framework/status_line.h"       // Unit_status
#include "framework/wmain_services.h"             // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/view_mapping.h"           // Quel_est_cette_distance
#include "view/disque_window.h"
#include "view/options_palette_outils.h"

using namespace options_palette;

// The position in this table links a menu entry to its colours: entry 1001 + k is pair k, and
// entry 1021 + k is pair k with its first colour complemented. Some pairs occur twice, so a row
// cannot be found back from its colours. The menu loops and the id ranges count on exactly 20
// rows.
const TPaire_laser kPaires_laser[20] = {
    {RGB(0, 0, 255), RGB(255, 255, 255)},   {RGB(255, 0, 0), RGB(255, 255, 255)},
    {RGB(0, 255, 0), RGB(255, 255, 255)},   {RGB(0, 255, 255), RGB(255, 255, 255)},
    {RGB(0, 0, 0), RGB(255, 255, 255)},     {RGB(0, 0, 255), RGB(255, 255, 0)},
    {RGB(0, 0, 0), RGB(255, 255, 0)},       {RGB(128, 0, 0), RGB(255, 255, 0)},
    {RGB(251, 156, 9), RGB(255, 255, 0)},   {RGB(249, 117, 96), RGB(255, 255, 255)},
    {RGB(0, 0, 255), RGB(0, 0, 0)},         {RGB(255, 0, 0), RGB(0, 0, 0)},
    {RGB(0, 255, 0), RGB(0, 0, 0)},         {RGB(0, 255, 255), RGB(0, 0, 0)},
    {RGB(0, 0, 255), RGB(0, 0, 0)},         {RGB(249, 117, 96), RGB(0, 0, 255)},
    {RGB(255, 255, 255), RGB(0, 0, 0)},     {RGB(0, 0, 255), RGB(255, 255, 255)},
    {RGB(255, 0, 0), RGB(255, 255, 255)},   {RGB(0, 255, 0), RGB(255, 255, 255)},
};

// This shows the hint and changes no element. Zero and one both take the singular, and a missing
// layer counts as zero.
void apply_crtl() {
  TCalque* calque = MainWindow_calque_actif();
  const std::int32_t n = calque != nullptr ? calque->count_sel() : 0;
  Unit_status::Show_string(
      "Utiliser la touche Crtl pour appliquer cette transformation en temps réel à la sélection de " +
      Convertir_cette_string_en_string_num_separer_par_des_points(std::to_string(n)) + " élément" +
      (n >= 2 ? "s" : ""));
}

bool Est_capable_d_un_laser(TForme* e) {
  return e != nullptr && (e->is_un_tableau() || dynamic_cast<tforme_groupe*>(e) != nullptr ||
                          dynamic_cast<tforme_little_texte*>(e) != nullptr);
}

namespace {

// Exclusive-or with white complements a colour, and doing it twice gives the colour back.
constexpr COLORREF kBlanc = RGB(255, 255, 255);

// The colour sample of a pair: a gradient band and a round or square
// spot, as the modifier keys held at the menu's opening ask.
HBITMAP Rozo_rectangle(HDC modele, COLORREF a, COLORREF b, bool shift_tenu, bool ctrl_tenu) {
  HDC dc = CreateCompatibleDC(modele);
  // The bitmap is made from modele and not from dc, because a new memory DC holds a monochrome
  // bitmap and one compatible with it would lose the colours. The caller owns the result and has
  // to delete it.
  HBITMAP bm = CreateCompatibleBitmap(modele, 200, 32);
  HGDIOBJ ancien = SelectObject(dc, bm);
  Rectangle(dc, -1, -1, 201, 33);
  // Equal colours would give a flat band, so the complement stands in. This happens for entry
  // 1026: blue complemented is yellow, the same as the pair's second colour, and the band then
  // runs from yellow to blue.
  const COLORREF c = a == b ? (b ^ kBlanc) : b;
  // The band goes from a at its edges to c in its middle, i steps of 16.
  for (int i = 0; i <= 16; ++i) {
    HPEN stylo = CreatePen(PS_SOLID, 1, IN_Between_longint_RGB(a, c, i, 16));
    HGDIOBJ s = SelectObject(dc, stylo);
    MoveToEx(dc, 0, i, nullptr);
    LineTo(dc, 152, i);
    MoveToEx(dc, 0, 32 - i, nullptr);
    LineTo(dc, 152, 32 - i);
    SelectObject(dc, s);
    DeleteObject(stylo);
  }
  // One quarter of the spot is computed and mirrored around (176, 16) by the four SetPixelV calls.
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 16; ++j) {
      const double d = std::hypot(double(i), double(j));
      COLORREF p;
      if (shift_tenu && ctrl_tenu) {
        // Leaving out points farther than 16 makes the spot round: i = j = 12 lies at about 16.97
        // and is skipped.
        if (d > 16) continue;
        p = IN_Between_longint_RGB(a ^ kBlanc, b ^ kBlanc, d, 16);
      } else if (shift_tenu) {
        if (d > 16) continue;
        p = IN_Between_longint_RGB(a, b, d, 16);
      } else if (ctrl_tenu) {
        p = IN_Between_longint_RGB(a ^ kBlanc, b ^ kBlanc, i * j, 144);
      } else {
        // The product i * j is 0 on both axes and 256 at the corners, so the first colour draws a
        // cross that fades to the second towards the corners.
        p = IN_Between_longint_RGB(a ^ kBlanc, a == b ? RGB(0, 0, 0) : (b ^ kBlanc), i * j, 256);
      }
      SetPixelV(dc, 176 + i, 16 + j, p);
      SetPixelV(dc, 176 - i, 16 + j, p);
      SetPixelV(dc, 176 + i, 16 - j, p);
      SetPixelV(dc, 176 - i, 16 - j, p);
    }
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return bm;
}

// The elements of the active layer's selection.
std::vector<TForme*> selection() {
  // The pointers are copied into a vector, so a caller's loop does not follow later changes of the
  // selection. Null entries are dropped, and a missing layer gives an empty vector.
  std::vector<TForme*> v;
  if (TCalque* calque = MainWindow_calque_actif())
    for (std::int32_t i = 0; i < calque->count_sel(); ++i)
      if (TForme* e = calque->formindex(i)) v.push_back(e);
  return v;
}

TForme* derniere_selection() {
  TCalque* calque = MainWindow_calque_actif();
  return calque != nullptr ? calque->last_selection() : nullptr;
}

void Attribuer_ces_couleurs(TForme* e, COLORREF a, COLORREF b) {
  e->Appliquer_un_parametre(Tchoose_color_of_laser, std::int32_t(a), std::int32_t(b));
  // An element whose etape is 10 keeps it; any other value becomes 20. The recalculation comes
  // last so that it works on both settings.
  if (e->etape != 10) e->Appliquer_un_parametre(Tchoose_step_number_of_laser, 20, 0);
  e->calcul();
}

// Applies the diameter d (tenths of a millimetre) to every selected element.
bool Subroutine_size_neon(std::int32_t d) {
  // The result tells whether at least one element was selected. The status text and the open
  // dialog receive d even when it is false.
  bool change = false;
  for (TForme* e : selection()) {
    e->Appliquer_un_parametre(Tchoose_size_of_laser, d, 0);
    change = true;
  }
  Unit_status::Show_a_message_court(
      "Le diamètre Ø Phi du Néon est de " + Quel_est_cette_distance(_10mm_to_log_pouce(d), true, 2), kStatusNoir, 0);
  if (dialogue_dessin_ouvert != nullptr && dialogue_dessin_services.P_epaisseur_bordure)
    dialogue_dessin_services.P_epaisseur_bordure(d);
  return change;
}

}  // namespace

TSmallLaser::TSmallLaser(TWinbase* owner) : Twindow(owner) { create("SmallLaser", -1, -1, -1, -1, false, false, nullptr, -1); }

std::string TSmallLaser::GetClassName() { return "Zorid_rozo_SmallLaser"; }
DWORD TSmallLaser::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TSmallLaser::Paint(HDC dc, PAINTSTRUCT&) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  dessin_cyan(dc, r, 1.0);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const float y = float(r.bottom / 2);
  // The widest line goes first, so each narrower one leaves the edges of the others visible: n =
  // 14 is 14 wide with hue 360, n = 7 is 7 wide with hue 180.
  for (int n = 14; n >= 1; --n) {
    const COLORREF c = Get_HLS_RGB(n / 14.0 * 360, 0.5, 1.0);
    Gdiplus::Pen stylo(Gdiplus::Color(GetRValue(c), GetGValue(c), GetBValue(c)), Gdiplus::REAL(n));
    g.DrawLine(&stylo, 0.0f, y, float(r.right), y);
  }
}

void TSmallLaser::WMLBUTTONDOWN(TMessage&) {
  if (ctrl() || shift()) {
    if (TDisque_window* d = dessin()) d->Send_Commande(10184, 0);
    return;
  }
  if (!creer_tw_laser_surgissante) return;
  TWinbase* w = creer_tw_laser_surgissante(this);
  if (w == nullptr || w->hwindow == nullptr) return;
  TRect ici{0, 0, 0, 0}, la{0, 0, 0, 0};
  GetWindowRect(hwindow, &ici);
  GetWindowRect(w->hwindow, &la);
  // The pop-up keeps its size and is placed before it is shown. If this window's lower right
  // corner is at (100, 500), the pop-up's upper left corner goes to (144, 120).
  MoveWindow(w->hwindow, ici.right + 44, ici.bottom - 380, la.right - la.left, la.bottom - la.top, TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

void TSmallLaser::WMRButtonDown(TMessage&) {
  TForme* dernier = derniere_selection();
  if (dernier == nullptr) return;
  // The keys are read once, so the forty samples share one style even if a key is released while
  // they are being drawn.
  const bool shift_tenu = shift(), ctrl_tenu = ctrl();
  HMENU menu = CreatePopupMenu();
  ajouter(menu, 5001, "Définir un diamètre Ø à ce Néon");
  ajouter(menu, 5000, "Supprimer l'effet laser");
  // The diameters are in tenths of a millimetre, so 250 would read 25 mm. An entry is marked when
  // its converted value equals bordure exactly.
  for (int k = 0; k < 8; ++k)
    ajouter(menu, 3 + k, "Ø " + std::to_string(kDiametres_laser[k] / 10) + " mm",
            _10mm_to_log_pouce(kDiametres_laser[k]) == dernier->bordure);
  HDC ecran = GetDC(nullptr);
  std::vector<HBITMAP> images;
  for (int k = 0; k < 20; ++k) {
    images.push_back(Rozo_rectangle(ecran, kPaires_laser[k].premiere, kPaires_laser[k].seconde, shift_tenu, ctrl_tenu));
    wutil::Appendmenu(menu, MF_BITMAP, UINT_PTR(1001 + k), reinterpret_cast<LPCSTR>(images.back()));
  }
  const std::int32_t nombre = std::int32_t(selection().size());
  if (dialogue_dessin_ouvert != nullptr)
    wutil::Appendmenu(menu, MF_MENUBARBREAK | MF_CHECKED, 502, "Fermer le dialogue dessin");
  else
    wutil::Appendmenu(menu, MF_MENUBARBREAK, 502, ("Dialogue #" + std::to_string(nombre) + " élément(s)...").c_str());
  for (int k = 0; k < 9; ++k)
    ajouter(menu, 2005 + k, std::to_string(kEtapes_laser[k]) + " transitions intermédiaires",
            kEtapes_laser[k] == dernier->etape);
  // The complemented first colour has to match what WMCOMMAND and WMMENUSELECT derive for ids 1021
  // to 1040, or the sample would show other colours than those applied.
  for (int k = 0; k < 20; ++k) {
    images.push_back(
        Rozo_rectangle(ecran, kPaires_laser[k].premiere ^ kBlanc, kPaires_laser[k].seconde, shift_tenu, ctrl_tenu));
    wutil::Appendmenu(menu, MF_BITMAP, UINT_PTR(1021 + k), reinterpret_cast<LPCSTR>(images.back()));
  }
  ReleaseDC(nullptr, ecran);
  wutil::SetMenuItemBitmaps(menu, 502, MF_BYCOMMAND, LoadBitmapA(nullptr, MAKEINTRESOURCEA(9702)),
                            LoadBitmapA(nullptr, MAKEINTRESOURCEA(133)));
  HBITMAP coche = LoadBitmapA(nullptr, MAKEINTRESOURCEA(133));
  wutil::SetMenuItemBitmaps(menu, 5000, MF_BYCOMMAND, coche, coche);
  POINT p{0, 0};
  GetCursorPos(&p);
  suivre_le_menu(menu, hwindow, 8, p.y);
  // The menu entries only refer to these bitmaps, so they are freed after suivre_le_menu has
  // closed and destroyed the menu.
  for (HBITMAP b : images) DeleteObject(b);
}

void TSmallLaser::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam);
  TDisque_window* d = dessin();
  if (id == 502) {
    if (d != nullptr) d->Send_Commande(502, 0);
    return;
  }
  bool change = false;
  for (TForme* e : selection()) {
    if (!Est_capable_d_un_laser(e)) continue;
    // An element without a border first gets one of 250, which is 25 mm; a diameter picked in the
    // menu is applied after it and replaces it.
    if (!e->avec_bordure) {
      e->avec_bordure = true;
      e->Appliquer_un_parametre(Tchoose_size_of_laser, 250, 0);
      change = true;
    }
    if (id >= 3 && id <= 10) {
      e->Appliquer_un_parametre(Tchoose_size_of_laser, kDiametres_laser[id - 3], 0);
      change = true;
    } else if (id >= 1001 && id <= 1020) {
      Attribuer_ces_couleurs(e, kPaires_laser[id - 1001].premiere, kPaires_laser[id - 1001].seconde);
      change = true;
    } else if (id >= 1021 && id <= 1040) {
      Attribuer_ces_couleurs(e, kPaires_laser[id - 1021].premiere ^ kBlanc, kPaires_laser[id - 1021].seconde);
      change = true;
    } else if (id >= 2005 && id <= 2013) {
      e->Appliquer_un_parametre(Tchoose_step_number_of_laser, kEtapes_laser[id - 2005], 0);
      change = true;
    } else if (id == 5000) {
      e->Appliquer_un_parametre(Tchoose_without_a_laser, 0, 0);
      change = true;
    } else if (id == 5001) {
      Menu_Phi_is_a_diametre();
      change = true;
    }
  }
  if (change) {
    if (d != nullptr) d->Redraw(1355);
    MainWindow_selection_changer();
  }
}

// This gives the live preview as the highlight moves, writing the settings straight into the
// selected elements and not into copies. Colours and the ids of the diameter menu apply at once,
// while the diameters and step counts of the main menu wait for Ctrl or Shift.
void TSmallLaser::WMMENUSELECT(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  if (HIWORD(msg.WParam) == 0xFFFF) return;  // the menu closes
  bool change = false;
  if (id >= 1001 && id <= 1040) {
    // Both id ranges fold onto the same rows: 1001 and 1021 give row 0, 1020 and 1040 give row 19.
    const TPaire_laser& p = kPaires_laser[id <= 1020 ? id - 1001 : id - 1021];
    const COLORREF premiere = id <= 1020 ? p.premiere : p.premiere ^ kBlanc;
    for (TForme* e : selection()) {
      e->Appliquer_un_parametre(Tchoose_color_of_laser, std::int32_t(premiere), std::int32_t(p.seconde));
      change = true;
    }
  } else if ((id >= 3 && id <= 10) || (id >= 2005 && id <= 2013)) {
    apply_crtl();
    if (ctrl() || shift()) {
      if (id <= 10) {
        change = Subroutine_size_neon(kDiametres_laser[id - 3]);
      } else {
        const std::int32_t n = kEtapes_laser[id - 2005];
        for (TForme* e : selection()) {
          e->Appliquer_un_parametre(Tchoose_step_number_of_laser, n, 0);
          change = true;
        }
        if (dialogue_dessin_ouvert != nullptr && dialogue_dessin_services.P_etape) dialogue_dessin_services.P_etape(n);
      }
    }
  } else if (id >= 100 && id <= 164) {
    // Each id is worth 2 mm: 101 gives 20 tenths and 164 gives 1280, matching the 2 to 128 mm in
    // the labels of Menu_Phi_is_a_diametre.
    change = Subroutine_size_neon((id - 100) * 20);
  }
  if (change) {
    redessiner_le_dessin();
    modifie();
  }
}

// The entries 101 to 164 take their diameter from WMMENUSELECT; WMCOMMAND has no branch of its own
// for them.
void TSmallLaser::Menu_Phi_is_a_diametre() {
  TForme* dernier = derniere_selection();
  if (dernier == nullptr) return;
  HMENU menu = CreatePopupMenu();
  for (int i = 1; i <= 64; ++i) {
    // The break at 33 splits the 64 entries into two columns of 32.
    const UINT drapeaux = (_10mm_to_log_pouce(20 * i) == dernier->bordure ? MF_CHECKED : MF_UNCHECKED) |
                          (i == 33 ? MF_MENUBARBREAK : 0);
    wutil::Appendmenu(menu, drapeaux, UINT_PTR(100 + i), ("Un diamètre néon Ø de " + std::to_string(2 * i) + " mm").c_str());
  }
  suivre_le_menu(menu, hwindow, 0, 0);
}

void TSmallLaser::WMMOUSEWHEEL(TMessage&) {
  if (bool_open_menu) return;
  // The flag is set before the menu opens, because the menu runs its own message loop and another
  // wheel message could come back here. It stays set until WMMbuttonUp, so further wheel messages
  // are ignored until then.
  bool_open_menu = true;
  Menu_Phi_is_a_diametre();
}

void TSmallLaser::WMMBUTTONDOWN(TMessage&) { Menu_Phi_is_a_diametre(); }

void TSmallLaser::WMMbuttonUp(TMessage&) {
  bool_open_menu = false;
  modifie();
  if (TDisque_window* d = dessin()) d->Selection_changer(true, T_afficher, T_Set_dirty);
}
