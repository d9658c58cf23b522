// wcarac: the three typography windows.

#include <algorithm>  // clamp, max
#include <cstring>    // strncpy

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"          // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "foundation/wutil_gradient.h"    // Rozo_diagonale_display, dessin_a_vers_b, Rozo_rectangle_soft
#include "framework/color_chooser.h"      // creer_fenetre_surgisante_couleur
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/wcarac.h"
#include "pictures/paint_seven.h"         // Rozo_bulle_rouge
#include "platform/gdi/gdi.h"
#include "platform/win/common_dialogs.h"  // ChooseColorA
#include "platform/win/controls.h"        // scroll bars
#include "platform/win/menus.h"           // the size menus
#include "platform/win/win.h"
#include "framework/console_neutre.h"      // console_neutre
#include "model/disque_window_base_globals.h"     // taille_texte_courante
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "model/document_de_la_fenetre.h"     // Disque_window_dessin
#include "framework/status_line.h"        // Unit_status::Show_string
#include "framework/wmain_services.h"              // wmain_services, MainWindow_selection_changer
#include "foundation/wmain_state.h"            // video_inverse
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

Twin_Enum_Typo_du_document* win_Enum_Typo_du_document = nullptr;
Twin_show_as_list_the_bloc* win_show_as_list_the_bloc_instance = nullptr;

namespace {

constexpr COLORREF kSaumon = 6321657;    // RGB(249, 117, 96)
constexpr COLORREF kBleuClair = 16639695;  // RGB(207, 230, 253)
constexpr const char* kPosition = "Position";
constexpr const char* kAttributs = "Attributs";

TRect client_de(HWND w) {
  TRect r{0, 0, 0, 0};
  if (w != nullptr) GetClientRect(w, &r);
  return r;
}

bool dans(const TRect& r, const TPoint& p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

TPoint point_du_message(const TMessage& msg) {
  return TPoint{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
}

TPoint curseur_dans(HWND w) {
  POINT p{0, 0};
  GetCursorPos(&p);
  if (w != nullptr) ScreenToClient(w, &p);
  return TPoint{p.x, p.y};
}

TRect agrandi(TRect r, std::int32_t d) { return TRect{r.left - d, r.top - d, r.right + d, r.bottom + d}; }

// Every run of every text block of the drawing, in layer, element and list order.
template <typename F>
void pour_chaque_attribut(F f) {
  const tcol_plan* plan = Disque_window_dessin();
  if (plan == nullptr) return;
  for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) {
    TCalque* calque = plan->calque(i);
    if (calque == nullptr) continue;
    for (std::int32_t j = 0; j < calque->count(); ++j) {
      auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(calque->at(j));
      if (bloc == nullptr || !bloc->une_collection) continue;
      for (std::int32_t k = 0; k < bloc->une_collection->count(); ++k)
        if (auto* a = dynamic_cast<TUn_attrib*>(bloc->une_collection->at(k)))
          if (!f(a)) return;
    }
  }
}

// The system colour dialog on `couleur`; true when the user confirmed.
bool choisir_une_couleur(HWND proprietaire, COLORREF& couleur) {
  static COLORREF personnalisees[16] = {};
  CHOOSECOLORA cc;
  cc.hwndOwner = proprietaire;
  cc.rgbResult = couleur;
  cc.lpCustColors = personnalisees;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorA(&cc)) return false;
  couleur = cc.rgbResult;
  return true;
}

void redessiner_le_dessin(std::int32_t annulation) {
  if (wmain_services.redraw) wmain_services.redraw(annulation);
}

void cadre_arrondi(HDC dc, const TRect& r, COLORREF couleur, std::int32_t coin) {
  HPEN stylo = CreatePen(PS_SOLID, 1, couleur);
  HGDIOBJ ancien_stylo = SelectObject(dc, stylo);
  HGDIOBJ ancien_pinceau = SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, r.left, r.top, r.right, r.bottom, coin, coin);
  SelectObject(dc, ancien_pinceau);
  SelectObject(dc, ancien_stylo);
  DeleteObject(stylo);
}

// Each run's size frame outlined in `dessus` when the point is in it, black otherwise.
void marquer_les_cadres_des_corps(HWND w, const metalist& liste, const TPoint& p, COLORREF dessus) {
  HDC dc = GetDC(w);
  if (dc == nullptr) return;
  for (std::int32_t i = 0; i < liste.count(); ++i)
    if (auto* a = dynamic_cast<TUn_attrib*>(liste.at(i)))
      cadre_arrondi(dc, a->rect_indiquant_la_position_des_corps,
                    dans(a->rect_indiquant_la_position_des_corps, p) ? dessus : 0, 3);
  ReleaseDC(w, dc);
}

}  // namespace

// ---- wheel and scroll bar ------------------------------------------------------------------

std::int32_t TWheeling_window::Nouvelle_position(std::int32_t requete, std::int32_t position, std::int32_t minimum,
                                                 std::int32_t maximum, std::int32_t pouce, std::int32_t ligne) {
  std::int32_t p = position;
  switch (requete) {
    case SB_LINEUP: p -= ligne; break;
    case SB_LINEDOWN: p += ligne; break;
    case SB_PAGEUP: p -= 5 * ligne; break;
    case SB_PAGEDOWN: p += 5 * ligne; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = pouce; break;
    case SB_TOP: return minimum;
    case SB_BOTTOM: return maximum;
    default: return position;
  }
  return std::clamp(p, minimum, std::max(minimum, maximum));
}

void TWheeling_window::WMVSCROLL(TMessage& msg) {
  const std::int32_t requete = LOWORD(msg.WParam);
  if (requete == SB_ENDSCROLL) {
    Invalidate();
    return;
  }
  int mini = 0, maxi = 0;
  GetScrollRange(hwindow, SB_VERT, &mini, &maxi);
  const std::int32_t p = Nouvelle_position(requete, GetScrollPos(hwindow, SB_VERT), mini, maxi,
                                           std::int16_t(HIWORD(msg.WParam)), pas_de_ligne());
  SetScrollPos(hwindow, SB_VERT, p, TRUE);
  Invalidate();
}

void TWheeling_window::WMMOUSEWHEEL(TMessage& msg) {
  const auto delta = std::int16_t(HIWORD(msg.WParam));
  TMessage m;
  m.Msg = WM_VSCROLL;
  m.LParam = 0;
  for (int i = 0; i < 4; ++i) {
    m.WParam = delta < 0 ? SB_LINEDOWN : SB_LINEUP;
    WMVSCROLL(m);
  }
  m.WParam = SB_ENDSCROLL;
  WMVSCROLL(m);
}

// ---- the common part of the two list windows ------------------------------------------------

void TWindow_attribuer::Set_the_name_of_the_typographie(const char* nom) {
  std::strncpy(pc_nom_fonte_selectionner, nom != nullptr ? nom : "", sizeof pc_nom_fonte_selectionner - 1);
  pc_nom_fonte_selectionner[sizeof pc_nom_fonte_selectionner - 1] = 0;
}

void TWindow_attribuer::Positionner_la_fenetre(const char* cle_x, const char* cle_y) {
  if (hwindow == nullptr) return;
  TRect w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  const std::int32_t largeur = w.right - w.left, hauteur = w.bottom - w.top;
  const std::int32_t sx = RegGetPrivateProfileInt(kPosition, cle_x, w.left);
  const std::int32_t sy = RegGetPrivateProfileInt(kPosition, cle_y, w.top);
  const bool plusieurs = GetSystemMetrics(SM_CMONITORS) > 1;
  TRect ecran{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (plusieurs) {
    POINT c{0, 0};
    GetCursorPos(&c);
    MONITORINFO info;
    if (GetMonitorInfoA(MonitorFromPoint(c, MONITOR_DEFAULTTONEAREST), &info)) ecran = info.rcMonitor;
  }
  const TPoint p = Position_de_la_fenetre(sx, sy, largeur, hauteur, GetSystemMetrics(SM_CXSCREEN),
                                          GetSystemMetrics(SM_CYSCREEN), plusieurs, ecran);
  MoveWindow(hwindow, p.x, p.y, largeur, hauteur, TRUE);
}

void TWindow_attribuer::Enregistrer_la_position(const char* cle_x, const char* cle_y) {
  if (hwindow == nullptr) return;
  TRect w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  RegWritePrivateProfileInt(kPosition, cle_x, w.left);
  RegWritePrivateProfileInt(kPosition, cle_y, w.top);
}

void TWindow_attribuer::Menu_des_tailles(std::int32_t taille) {
  HMENU menu = CreatePopupMenu();
  for (std::int32_t i = 0; i < kNombreDeTailles; ++i)
    wutil::Appendmenu(menu, MF_STRING | (kTaillesTypographiques[i] == taille ? MF_CHECKED : 0), UINT(9801 + i),
                std::to_string(kTaillesTypographiques[i]).c_str());
  for (std::int32_t n = 1; n <= 319; ++n) {
    UINT drapeaux = MF_STRING | (n == taille ? MF_CHECKED : 0);
    if (n == 1 || n % 32 == 0) drapeaux |= MF_MENUBARBREAK;
    wutil::Appendmenu(menu, drapeaux, UINT(99 + n), std::to_string(n).c_str());
  }
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(menu, 0, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void TWindow_attribuer::Fond(HDC dc, const TRect& client) {
  if (video_inverse && !console_neutre)
    dessin_a_vers_b(dc, client, 0xFFFFFF, 0x800000);
  else
    Rozo_diagonale_display(dc, client, console_neutre ? 0xC0C0C0 : 0x00FFFF, 0xFFFFFF);
}

// ---- "Afficher les typographies" -----------------------------------------------------------

Twin_Enum_Typo_du_document::Twin_Enum_Typo_du_document(TWinbase* owner)
    : TWindow_attribuer(owner), liste_typo(std::make_unique<metalist>()) {
  win_Enum_Typo_du_document = this;
  RegWritePrivateProfileInt(kAttributs, kCleListeDesTypographies, 1);
  create("Afficher les typographies", GetSystemMetrics(SM_CXSCREEN) - 420, 290, 390, 280, false, false, nullptr, -1);
}

Twin_Enum_Typo_du_document::~Twin_Enum_Typo_du_document() {
  if (win_Enum_Typo_du_document == this) win_Enum_Typo_du_document = nullptr;
}

void Twin_Enum_Typo_du_document::Setupwindow() {
  TWindow_attribuer::Setupwindow();
  Actualiser_la_liste_des_typographies();
  Positionner_la_fenetre("Typography_x", "Typography_y");
}

void Twin_Enum_Typo_du_document::wmdestroy(TMessage& msg) {
  if (Tshow_the_window_fonte* f = Show_the_window_fonte) {
    Show_the_window_fonte = nullptr;
    if (f->hwindow != nullptr) DestroyWindow(f->hwindow);
  }
  if (win_Enum_Typo_du_document == this) win_Enum_Typo_du_document = nullptr;
  TWindow_attribuer::wmdestroy(msg);
}

void Twin_Enum_Typo_du_document::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    RegWritePrivateProfileInt(kAttributs, kCleListeDesTypographies, 0);
    win_Enum_Typo_du_document = nullptr;
    DestroyWindow(hwindow);
    return;
  }
  TWindow_attribuer::WMSYSCOMMAND(msg);
}

void Twin_Enum_Typo_du_document::wmmove(TMessage& msg) {
  TWindow_attribuer::wmmove(msg);
  Enregistrer_la_position("Typography_x", "Typography_y");
}

void Twin_Enum_Typo_du_document::Actualiser_la_liste_des_typographies() {
  auto nouvelle = std::make_unique<metalist>();
  pour_chaque_attribut([&](TUn_attrib* a) {
    for (std::int32_t i = 0; i < nouvelle->count(); ++i)
      if (static_cast<TUn_attrib*>(nouvelle->at(i))->Is_equal(a)) return true;
    nouvelle->insert(a->Clone());
    return true;
  });
  liste_typo = std::move(nouvelle);
  if (hwindow == nullptr) return;
  const TRect c = client_de(hwindow);
  SetScrollRange(hwindow, SB_VERT, 0, std::max(0, liste_typo->count() - c.bottom / 20), FALSE);
}

std::int32_t Twin_Enum_Typo_du_document::largeur_du_nom(std::int32_t ligne) const {
  auto* a = dynamic_cast<TUn_attrib*>(liste_typo->at(ligne));
  if (a == nullptr) return 0;
  HDC dc = GetDC(hwindow);
  HFONT f = a->Obtenir_un_handle(0, true);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, a->font_name.c_str(), int(a->font_name.size()), &s);
  SelectObject(dc, ancienne);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  return s.cx;
}

std::int32_t Twin_Enum_Typo_du_document::Ligne_sous(const TPoint& p, std::int32_t& quoi) const {
  quoi = -1;
  const std::int32_t position = hwindow != nullptr ? GetScrollPos(hwindow, SB_VERT) : 0;
  for (std::int32_t i = 0; i < liste_typo->count(); ++i) {
    auto* a = static_cast<TUn_attrib*>(liste_typo->at(i));
    const std::int32_t t = (i - position) * 20;
    if (p.y >= t && p.y < t + 20 && p.x >= 2 && p.x < 2 + largeur_du_nom(i)) {
      quoi = 0;
      return i;
    }
    const TRect* parties[6] = {&a->rect_indiquant_la_position_des_corps,
                               &a->rect_indiquant_la_position_des_gras,
                               &a->rect_indiquant_la_position_des_italique,
                               &a->rect_indiquant_la_position_des_souligner,
                               &a->rect_indiquant_la_position_des_caractere_barrer,
                               &a->rectangle_de_la_couleur};
    for (std::int32_t k = 0; k < 6; ++k)
      if (dans(*parties[k], p)) {
        quoi = k + 1;
        return i;
      }
  }
  return -1;
}

bool Twin_Enum_Typo_du_document::Cache_Paint(HDC dc) {
  const TRect client = client_de(hwindow);
  Fond(dc, client);
  const TPoint souris = curseur_dans(hwindow);
  const std::int32_t position = GetScrollPos(hwindow, SB_VERT);
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t i = 0; i < liste_typo->count(); ++i) {
    auto* a = static_cast<TUn_attrib*>(liste_typo->at(i));
    const std::int32_t t = (i - position) * 20;
    // The name in the run's own font, 20 high.
    HFONT f = a->Obtenir_un_handle(0, true);
    HGDIOBJ ancienne = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, a->font_name.c_str(), int(a->font_name.size()), &s);
    const bool sur_le_nom = dans(TRect{2, t, 2 + s.cx, t + s.cy}, souris);
    SetTextColor(dc, a->de_cette_couleur);
    if (sur_le_nom) {
      if (console_neutre) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, 0xE0E0E0);
        SetTextColor(dc, 0);
      } else {
        SetTextColor(dc, 0x0000FF);
      }
    }
    TextOutA(dc, 2, t, a->font_name.c_str(), int(a->font_name.size()));
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, ancienne);
    DeleteObject(f);
    // "Corps" and the size in the default font 16 high.
    HFONT d = Get_MakeDefaultFont(16);
    ancienne = SelectObject(dc, d);
    TextOutA(dc, 200, t, "Corps", 5);
    const std::string corps = std::to_string(a->size_font);
    GetTextExtentPoint32A(dc, corps.c_str(), int(corps.size()), &s);
    const std::int32_t h = s.cy;
    a->rect_indiquant_la_position_des_corps = agrandi(TRect{236, t + 2, 254, t + h - 2}, 2);
    const COLORREF avant = GetTextColor(dc);
    if (dans(a->rect_indiquant_la_position_des_corps, souris)) SetTextColor(dc, 0x0000FF);
    TextOutA(dc, 236, t, corps.c_str(), int(corps.size()));
    SetTextColor(dc, avant);
    cadre_arrondi(dc, a->rect_indiquant_la_position_des_corps, GetTextColor(dc), 3);
    // The four style marks.
    static const char* const lettres[4] = {"G", "I", "S", "B"};
    const bool poses[4] = {a->typography_grasse, a->typographie_italic, a->typographie_sousligner,
                           a->typographie_strikeout};
    TRect* rects[4] = {&a->rect_indiquant_la_position_des_gras, &a->rect_indiquant_la_position_des_italique,
                       &a->rect_indiquant_la_position_des_souligner,
                       &a->rect_indiquant_la_position_des_caractere_barrer};
    for (std::int32_t k = 0; k < 4; ++k) {
      const TRect r = agrandi(TRect{260 + 20 * k, t + 2, 272 + 20 * k, t + h - 2}, 2);
      *rects[k] = r;
      const bool dessus = dans(r, souris);
      COLORREF fond = 0xFFFFFF, texte = 0;
      if (console_neutre) {
        dessin_a_vers_b(dc, r, kBleuClair, poses[k] ? 0xFF0000 : 0x00FFFF);
        texte = dessus ? kSaumon : (poses[k] ? 0xFFFFFF : 0xFF0000);
      } else {
        if (dessus) {
          fond = kSaumon;
          texte = 0xFF0000;
        } else if (poses[k]) {
          fond = 0xFF0000;
          texte = 0xFFFFFF;
        }
        HBRUSH b = CreateSolidBrush(fond);
        HGDIOBJ ab = SelectObject(dc, b);
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 3, 3);
        SelectObject(dc, ab);
        DeleteObject(b);
      }
      SIZE l{0, 0};
      GetTextExtentPoint32A(dc, lettres[k], 1, &l);
      const COLORREF av = SetTextColor(dc, texte);
      TextOutA(dc, (r.left + r.right - l.cx) / 2, (r.top + r.bottom - l.cy) / 2, lettres[k], 1);
      SetTextColor(dc, av);
    }
    SelectObject(dc, ancienne);
    DeleteObject(d);
    // The colour swatch outlined in the inverse colour.
    a->rectangle_de_la_couleur = TRect{340, t + 2, client.right, t + h + 2};
    HPEN stylo = CreatePen(PS_SOLID, 1, a->de_cette_couleur ^ 0xFFFFFF);
    HBRUSH pinceau = CreateSolidBrush(a->de_cette_couleur);
    HGDIOBJ as = SelectObject(dc, stylo);
    HGDIOBJ ap = SelectObject(dc, pinceau);
    RoundRect(dc, 340, t + 2, client.right, t + h + 2, 5, 5);
    SelectObject(dc, ap);
    SelectObject(dc, as);
    DeleteObject(pinceau);
    DeleteObject(stylo);
  }
  return true;
}

void Twin_Enum_Typo_du_document::WMMousemove(TMessage& msg) {
  TWindow_attribuer::WMMousemove(msg);
  Invalidate();
  SetFocus(hwindow);
}

void Twin_Enum_Typo_du_document::copier_la_ligne(std::int32_t ligne) {
  if (auto* a = dynamic_cast<TUn_attrib*>(liste_typo->at(ligne)))
    Attribut_selectionner.reset(static_cast<TUn_attrib*>(a->Clone()));
}

void Twin_Enum_Typo_du_document::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  std::int32_t quoi = -1;
  const std::int32_t ligne = Ligne_sous(p, quoi);
  if (quoi == 0) {
    la_selection_d_une_typographie = ligne;
    copier_la_ligne(ligne);
    if (Show_the_window_fonte == nullptr) Show_the_window_fonte = new Tshow_the_window_fonte(this);
    return;
  }
  marquer_les_cadres_des_corps(hwindow, *liste_typo, p, 0x0000FF);
  if (quoi >= 2 && quoi <= 5) {
    copier_la_ligne(ligne);
    SendMessageA(hwindow, WMT_STYLE, 0, LPARAM(quoi - 2));
  } else if (quoi == 6) {
    copier_la_ligne(ligne);
    creer_fenetre_surgisante_couleur(this, false, false);
  }
}

void Twin_Enum_Typo_du_document::WMLBUTTONUP(TMessage& msg) {
  TWindow_attribuer::WMLBUTTONUP(msg);
  std::int32_t quoi = -1;
  const std::int32_t ligne = Ligne_sous(point_du_message(msg), quoi);
  if (quoi != 1) return;
  copier_la_ligne(ligne);
  Menu_des_tailles(Attribut_selectionner ? Attribut_selectionner->size_font : 0);
}

void Twin_Enum_Typo_du_document::WMRButtonDown(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  marquer_les_cadres_des_corps(hwindow, *liste_typo, p, kSaumon);
  std::int32_t quoi = -1;
  const std::int32_t ligne = Ligne_sous(p, quoi);
  if (quoi == 1) {
    copier_la_ligne(ligne);
    HMENU menu = CreatePopupMenu();
    const std::int32_t taille = Attribut_selectionner->size_font;
    for (std::int32_t n = 1; n <= 300; ++n) {
      UINT drapeaux = MF_STRING | (n == taille ? MF_CHECKED : 0);
      if (n > 1 && (n - 1) % 32 == 0) drapeaux |= MF_MENUBARBREAK;
      wutil::Appendmenu(menu, drapeaux, UINT(18000 + n), std::to_string(n).c_str());
    }
    POINT c{0, 0};
    GetCursorPos(&c);
    TrackPopupMenu(menu, 0, c.x, c.y, 0, hwindow, nullptr);
    DestroyMenu(menu);
  } else if (quoi == 6) {
    copier_la_ligne(ligne);
    creer_fenetre_surgisante_couleur(this, false, true);
  }
}

void Twin_Enum_Typo_du_document::WMMBUTTONDOWN(TMessage& msg) {
  std::int32_t quoi = -1;
  const std::int32_t ligne = Ligne_sous(point_du_message(msg), quoi);
  if (quoi != 6) return;
  copier_la_ligne(ligne);
  COLORREF c = Attribut_selectionner->de_cette_couleur;
  if (choisir_une_couleur(hwindow, c)) PostMessageA(hwindow, WMT_COULEUR_CHOISIE, 0, LPARAM(c));
}

TUn_attrib* Twin_Enum_Typo_du_document::premier_egal() {
  TUn_attrib* trouve = nullptr;
  if (!Attribut_selectionner) return nullptr;
  pour_chaque_attribut([&](TUn_attrib* a) {
    if (!a->Is_equal(Attribut_selectionner.get())) return true;
    trouve = a;
    return false;
  });
  return trouve;
}

bool Twin_Enum_Typo_du_document::Appliquer_une_taille(std::int32_t taille) {
  TUn_attrib* a = premier_egal();
  if (a == nullptr || taille <= 0) return false;
  a->size_font = taille;
  Attribut_selectionner->size_font = taille;
  redessiner_le_dessin(undo_enable ? 1800 : -1);
  Redraw_les_fenetres_caracteres();
  return true;
}

bool Twin_Enum_Typo_du_document::Appliquer_la_typographie() {
  bool change = false;
  try {
    if (!Attribut_selectionner) return false;
    std::unique_ptr<TUn_attrib> modele(static_cast<TUn_attrib*>(Attribut_selectionner->Clone()));
    pour_chaque_attribut([&](TUn_attrib* a) {
      if (a->Is_equal(modele.get())) {
        a->font_name = std::string(pc_nom_fonte_selectionner).substr(0, 100);
        change = true;
      }
      return true;
    });
  } catch (...) {
    // The document stays as far as the walk got.
    Signaler_l_echec("Application de la typographie");
  }
  if (!change) return false;
  Attribut_selectionner->font_name = std::string(pc_nom_fonte_selectionner).substr(0, 100);
  Actualiser_la_liste_des_typographies();
  Invalidate();
  redessiner_le_dessin(1799);
  MainWindow_selection_changer();
  return true;
}

bool Twin_Enum_Typo_du_document::Basculer_le_style(std::int32_t k) {
  if (k < 0 || k > 3) return false;
  TUn_attrib* a = premier_egal();
  if (a == nullptr) return false;
  bool* styles[4] = {&a->typography_grasse, &a->typographie_italic, &a->typographie_sousligner,
                     &a->typographie_strikeout};
  *styles[k] = !*styles[k];
  bool* copie[4] = {&Attribut_selectionner->typography_grasse, &Attribut_selectionner->typographie_italic,
                    &Attribut_selectionner->typographie_sousligner, &Attribut_selectionner->typographie_strikeout};
  *copie[k] = *styles[k];
  Actualiser_la_liste_des_typographies();
  Invalidate();
  redessiner_le_dessin(1801);
  return true;
}

bool Twin_Enum_Typo_du_document::Appliquer_la_couleur(COLORREF couleur) {
  TUn_attrib* a = premier_egal();
  if (a == nullptr) return false;
  a->de_cette_couleur = couleur;
  Attribut_selectionner->de_cette_couleur = couleur;
  Actualiser_la_liste_des_typographies();
  Remplir_la_liste_des_caracteres();
  Redraw_les_fenetres_caracteres();
  redessiner_le_dessin(1290);
  return true;
}

void Twin_Enum_Typo_du_document::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t taille = Taille_de_la_commande(id);
  if (taille > 0) Appliquer_une_taille(taille);
}

void Twin_Enum_Typo_du_document::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const unsigned drapeaux = HIWORD(msg.WParam);
  if (drapeaux == 0xFFFF || (drapeaux & MF_POPUP) != 0) return;
  const std::int32_t taille = Taille_de_la_commande(id);
  if (taille <= 0) return;
  Unit_status::Show_string(Texte_de_la_taille(taille));
  undo_enable = false;
  Appliquer_une_taille(taille);
  undo_enable = true;
}

void Twin_Enum_Typo_du_document::WMSet_Painture_Control(TMessage& msg) { Appliquer_la_couleur(COLORREF(msg.LParam)); }

void Twin_Enum_Typo_du_document::wmset_font_Name(TMessage&) {
  if (Tshow_the_window_fonte* f = Show_the_window_fonte) {
    Show_the_window_fonte = nullptr;
    if (f->hwindow != nullptr && IsWindow(f->hwindow)) DestroyWindow(f->hwindow);
  }
  Appliquer_la_typographie();
}

void Twin_Enum_Typo_du_document::wmset_font_attribut(TMessage& msg) { Basculer_le_style(std::int32_t(msg.LParam)); }

// ---- "Afficher une liste..." ------------------------------------------------------------------

Twin_show_as_list_the_bloc::Twin_show_as_list_the_bloc(TWinbase* owner)
    : TWindow_attribuer(owner), list_the_bloque(std::make_unique<metalist>()) {
  win_show_as_list_the_bloc_instance = this;
  RegWritePrivateProfileInt(kAttributs, kCleListeDesBlocs, 1);
  create("Afficher une liste...", GetSystemMetrics(SM_CXSCREEN) - 320, 260, 240, 280, false, false, nullptr, 0);
}

Twin_show_as_list_the_bloc::~Twin_show_as_list_the_bloc() {
  if (win_show_as_list_the_bloc_instance == this) win_show_as_list_the_bloc_instance = nullptr;
}

void Twin_show_as_list_the_bloc::Setupwindow() {
  TWindow_attribuer::Setupwindow();
  Positionner_la_fenetre("List_as_block_x", "List_as_block_y");
}

void Twin_show_as_list_the_bloc::wmdestroy(TMessage& msg) {
  if (Tshow_the_window_fonte* f = show_the_window_fonte) {
    show_the_window_fonte = nullptr;
    if (f->hwindow != nullptr) DestroyWindow(f->hwindow);
  }
  if (win_show_as_list_the_bloc_instance == this) win_show_as_list_the_bloc_instance = nullptr;
  TWindow_attribuer::wmdestroy(msg);
}

void Twin_show_as_list_the_bloc::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    RegWritePrivateProfileInt(kAttributs, kCleListeDesBlocs, 0);
    win_show_as_list_the_bloc_instance = nullptr;
    DestroyWindow(hwindow);
    return;
  }
  TWindow_attribuer::WMSYSCOMMAND(msg);
}

void Twin_show_as_list_the_bloc::wmmove(TMessage& msg) {
  TWindow_attribuer::wmmove(msg);
  Enregistrer_la_position("List_as_block_x", "List_as_block_y");
}

void Twin_show_as_list_the_bloc::Actualise_le_scroller() {
  if (hwindow == nullptr) return;
  const TRect c = client_de(hwindow);
  const std::int32_t lignes = list_the_bloque->count();
  SetScrollRange(hwindow, SB_VERT, 0, lignes * 20 >= c.bottom ? lignes - c.bottom / 20 : 0, TRUE);
  Invalidate();
}

std::int32_t Twin_show_as_list_the_bloc::Ordinal_de_la_ligne(std::int32_t ligne) const {
  return Ordinal_de_l_attribut(*list_the_bloque, ligne);
}

std::int32_t Twin_show_as_list_the_bloc::Ligne_sous(std::int32_t y) const {
  const std::int32_t position = hwindow != nullptr ? GetScrollPos(hwindow, SB_VERT) : 0;
  return position + (y >= 0 ? y / 20 : -1);
}

bool Twin_show_as_list_the_bloc::Cache_Paint(HDC dc) {
  const TRect client = client_de(hwindow);
  if (video_inverse)
    Rozo_rectangle_soft(dc, client, 0x00FFFF, 0xFFFFFF);
  else
    Fond(dc, client);
  HFONT f = Get_MakeDefaultFont(24);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const std::int32_t position = GetScrollPos(hwindow, SB_VERT);
  for (std::int32_t i = 0; i < list_the_bloque->count(); ++i) {
    auto* ligne = static_cast<TRoot_list_object*>(list_the_bloque->at(i));
    ligne->List(hwindow, dc, i - position, client);
    if (i > 0 && dynamic_cast<TUn_attrib*>(ligne) != nullptr) Rozo_bulle_rouge(dc, client.right - 16, (i - position) * 20);
  }
  SelectObject(dc, ancienne);
  DeleteObject(f);
  return true;
}

void Twin_show_as_list_the_bloc::WMMousemove(TMessage& msg) {
  TWindow_attribuer::WMMousemove(msg);
  Invalidate();
  SetFocus(hwindow);
}

void Twin_show_as_list_the_bloc::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  const TRect client = client_de(hwindow);
  index_selected = Ligne_sous(p.y);
  const std::int32_t ordinal = Ordinal_de_la_ligne(index_selected);
  if (p.x > client.right - 16) {
    if (ordinal >= 0) PostMessageA(Disque_window_handle(), WMT_SUPPRIMER_ATTRIBUT, WPARAM(ordinal), 0);
  } else if (p.x > 24 && p.x <= 45) {
    Menu_des_tailles(taille_texte_courante);
  } else if (p.x >= 50 && p.x <= client.right - 20) {
    if (show_the_window_fonte == nullptr) show_the_window_fonte = new Tshow_the_window_fonte(this);
  }
}

void Twin_show_as_list_the_bloc::WMLBUTTONUP(TMessage& msg) {
  TWindow_attribuer::WMLBUTTONUP(msg);
  const TPoint p = point_du_message(msg);
  if (p.x > 23) return;
  // The row's band includes its bottom edge.
  const std::int32_t position = GetScrollPos(hwindow, SB_VERT);
  std::int32_t ligne = -1;
  for (std::int32_t i = 0; i < list_the_bloque->count() && ligne < 0; ++i) {
    const std::int32_t t = (i - position) * 20;
    if (p.y >= t && p.y <= t + 20 && Ordinal_de_la_ligne(i) >= 0) ligne = i;
  }
  if (ligne < 0) return;
  auto* a = static_cast<TUn_attrib*>(list_the_bloque->at(ligne));
  index_selected = Ordinal_de_la_ligne(ligne);
  if ((msg.WParam & (MK_SHIFT | MK_CONTROL)) != 0) {
    COLORREF c = a->de_cette_couleur;
    if (choisir_une_couleur(hwindow, c)) SendMessageA(hwindow, WMT_COULEUR_CHOISIE, 0, LPARAM(c));
    return;
  }
  if (color_surgissante != nullptr && color_surgissante->hwindow != nullptr) {
    ShowWindow(color_surgissante->hwindow, SW_HIDE);
    ShowWindow(color_surgissante->hwindow, SW_SHOW);
    color_surgissante->Invalidate();
    return;
  }
  color_surgissante = creer_fenetre_surgisante_couleur(this, false, true);
  if (color_surgissante == nullptr || color_surgissante->hwindow == nullptr) return;
  const std::int32_t x = RegGetPrivateProfileInt(kAttributs, "X Palet position", -1);
  const std::int32_t y = RegGetPrivateProfileInt(kAttributs, "Y Palet position", -1);
  TRect w{0, 0, 0, 0};
  GetWindowRect(color_surgissante->hwindow, &w);
  const std::int32_t largeur = w.right - w.left, hauteur = w.bottom - w.top;
  if (x >= 0 && y >= 0 && x + largeur < GetSystemMetrics(SM_CXFULLSCREEN) &&
      y + hauteur < GetSystemMetrics(SM_CYFULLSCREEN))
    MoveWindow(color_surgissante->hwindow, x, y, largeur, hauteur, TRUE);
}

void Twin_show_as_list_the_bloc::WMRButtonDown(TMessage& msg) {
  const std::int32_t ligne = Ligne_sous(point_du_message(msg).y);
  const std::int32_t ordinal = Ordinal_de_la_ligne(ligne);
  if (ordinal < 0) return;
  index_selected = ordinal;
  creer_fenetre_surgisante_couleur(this, false, true);
}

void Twin_show_as_list_the_bloc::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t ordinal = Ordinal_de_la_ligne(index_selected);
  if (ordinal < 0) return;
  if (id >= 100 && id <= 419)
    SendMessageA(Disque_window_handle(), WMT_TAILLE_PRECISE, WPARAM(ordinal), LPARAM(id - 99));
  else if (id >= 9801 && id <= 9823)
    SendMessageA(Disque_window_handle(), WMT_TAILLE_DE_TABLE, WPARAM(ordinal), LPARAM(id - 9800));
}

void Twin_show_as_list_the_bloc::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const unsigned drapeaux = HIWORD(msg.WParam);
  if (drapeaux == 0xFFFF || (drapeaux & MF_POPUP) != 0) return;
  if (!((id >= 100 && id <= 419) || (id >= 9801 && id <= 9823))) return;
  Unit_status::Show_string(Texte_de_la_taille(Taille_de_la_commande(id)));
  undo_enable = false;
  WMCOMMAND(msg);
  undo_enable = true;
}

void Twin_show_as_list_the_bloc::WMSet_Painture_Control(TMessage& msg) {
  Appliquer_la_couleur_a_l_attribut(index_selected, COLORREF(msg.LParam));
}

void Twin_show_as_list_the_bloc::wmlogo_fermer(TMessage&) { color_surgissante = nullptr; }

void Twin_show_as_list_the_bloc::wmset_font_Name(TMessage&) {
  if (Tshow_the_window_fonte* f = show_the_window_fonte) {
    show_the_window_fonte = nullptr;
    if (f->hwindow != nullptr && IsWindow(f->hwindow)) DestroyWindow(f->hwindow);
  }
  const std::int32_t ordinal = Ordinal_de_la_ligne(index_selected);
  if (ordinal >= 0) SendMessageA(Disque_window_handle(), WMT_TYPOGRAPHIE_CHOISIE, WPARAM(ordinal), 0);
}

// ---- "Afficher les polices" -------------------------------------------------------------------

T_Typo_true_Type::T_Typo_true_Type(const std::string& face, std::int32_t hauteur) : hauteur_(hauteur) {
  std::size_t n = std::min(face.size(), sizeof name - 1);
  // Never keep half of a character.
  while (n > 0 && n < face.size() && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
  face.copy(name, n);
  name[n] = '\0';
  une_font = CreateFontA(hauteur, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, name);
}

T_Typo_true_Type::~T_Typo_true_Type() {
  if (un_bitmap != nullptr) DeleteObject(un_bitmap);
  if (une_font != nullptr) DeleteObject(une_font);
}

Tshow_the_window_fonte::Tshow_the_window_fonte(TWindow_attribuer* owner)
    : TWheeling_window(owner), la_liste_des_jeux_des_caracteres(std::make_unique<metalist>()), proprietaire(owner) {
  POINT c{0, 0};
  GetCursorPos(&c);
  create("Afficher les polices", c.x - 100, 20, 260, GetSystemMetrics(SM_CYSCREEN) - 400, false, false, nullptr, -1);
}

Tshow_the_window_fonte::~Tshow_the_window_fonte() = default;

namespace {
int recevoir_une_fonte(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  if ((genre & TRUETYPE_FONTTYPE) != 0 && lf != nullptr)
    reinterpret_cast<metalist*>(data)->insert(new T_Typo_true_Type(lf->lfFaceName, 18));
  return 1;
}
}  // namespace

void Tshow_the_window_fonte::Setupwindow() {
  TWheeling_window::Setupwindow();
  HDC dc = GetDC(hwindow);
  EnumFontFamiliesA(dc, nullptr, recevoir_une_fonte, LPARAM(la_liste_des_jeux_des_caracteres.get()));
  ReleaseDC(hwindow, dc);
  const TRect c = client_de(hwindow);
  SetScrollRange(hwindow, SB_VERT, 0, std::max(0, Nombre() * 20 - c.bottom), TRUE);
  Invalidate();
  UpdateWindow(hwindow);
}

void Tshow_the_window_fonte::wmdestroy(TMessage& msg) {
  if (auto* t = dynamic_cast<Twin_Enum_Typo_du_document*>(proprietaire); t && t->Show_the_window_fonte == this)
    t->Show_the_window_fonte = nullptr;
  if (auto* l = dynamic_cast<Twin_show_as_list_the_bloc*>(proprietaire); l && l->show_the_window_fonte == this)
    l->show_the_window_fonte = nullptr;
  TWheeling_window::wmdestroy(msg);
}

std::int32_t Tshow_the_window_fonte::Nombre() const { return la_liste_des_jeux_des_caracteres->count(); }

std::string Tshow_the_window_fonte::Nom(std::int32_t i) const {
  auto* t = dynamic_cast<T_Typo_true_Type*>(la_liste_des_jeux_des_caracteres->at(i));
  return t != nullptr ? std::string(t->name) : std::string();
}

bool Tshow_the_window_fonte::Cache_Paint(HDC dc) {
  const TRect client = client_de(hwindow);
  if (video_inverse)
    dessin_a_vers_b(dc, client, kSaumon, 0x00FFFF);
  else
    dessin_a_vers_b(dc, client, 0xFFFFFF, kSaumon);
  SetBkMode(dc, TRANSPARENT);
  const TPoint souris = curseur_dans(hwindow);
  const std::int32_t position = GetScrollPos(hwindow, SB_VERT);
  std::int32_t bas = -1;
  for (std::int32_t i = std::max(0, position / 20); i < Nombre() && bas < client.bottom; ++i) {
    auto* t = static_cast<T_Typo_true_Type*>(la_liste_des_jeux_des_caracteres->at(i));
    const std::int32_t haut = i * 20 - position;
    HGDIOBJ ancienne = SelectObject(dc, t->une_font);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t->name, int(std::strlen(t->name)), &s);
    bas = haut + s.cy;
    if (bas >= 0) {
      const bool dessus = dans(TRect{0, haut, client.right, bas}, souris);
      SetTextColor(dc, dessus ? (video_inverse ? 0x00FFFF : 0x008000) : 0x800000);
      TextOutA(dc, 6, haut, t->name, int(std::strlen(t->name)));
    }
    SelectObject(dc, ancienne);
  }
  return true;
}

void Tshow_the_window_fonte::WMMousemove(TMessage& msg) {
  TWheeling_window::WMMousemove(msg);
  Invalidate();
  SetFocus(hwindow);
}

void Tshow_the_window_fonte::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  TRect w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  const std::int32_t position = GetScrollPos(hwindow, SB_VERT);
  HDC dc = GetDC(hwindow);
  std::int32_t choisi = -1;
  for (std::int32_t i = 0; i < Nombre() && choisi < 0; ++i) {
    auto* t = static_cast<T_Typo_true_Type*>(la_liste_des_jeux_des_caracteres->at(i));
    HGDIOBJ ancienne = SelectObject(dc, t->une_font);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t->name, int(std::strlen(t->name)), &s);
    SelectObject(dc, ancienne);
    const std::int32_t haut = i * 20 - position;
    if (p.x >= 0 && p.x < w.right && p.y >= haut && p.y < haut + s.cy) choisi = i;
  }
  ReleaseDC(hwindow, dc);
  if (choisi < 0) return;
  TWindow_attribuer* owner = proprietaire;
  owner->Set_the_name_of_the_typographie(Nom(choisi).c_str());
  PostMessageA(owner->hwindow, WMT_TYPOGRAPHIE_CHOISIE, WPARAM(choisi), 0);
  DestroyWindow(hwindow);
}

// ---- the drawing window's toggles ---------------------------------------------------------------

void Basculer_la_fenetre_des_typographies(TWinbase* proprietaire) {
  if (Twin_Enum_Typo_du_document* w = win_Enum_Typo_du_document) {
    RegWritePrivateProfileInt(kAttributs, kCleListeDesTypographies, 0);
    win_Enum_Typo_du_document = nullptr;
    if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
    return;
  }
  new Twin_Enum_Typo_du_document(proprietaire);
}

void Basculer_la_liste_du_bloc(TWinbase* proprietaire) {
  if (Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance) {
    RegWritePrivateProfileInt(kAttributs, kCleListeDesBlocs, 0);
    win_show_as_list_the_bloc_instance = nullptr;
    if (w->hwindow != nullptr) DestroyWindow(w->hwindow);
    return;
  }
  new Twin_show_as_list_the_bloc(proprietaire);
  Redraw_les_fenetres_caracteres();
}
