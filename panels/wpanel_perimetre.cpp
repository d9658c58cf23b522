// The perimeter panel: its font, the painting pass, the row counts behind
// the scroll bar, following the selection, the clicks and the clipboard
// picture.

#include "panels/wpanel_perimetre.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"          // the Varlen preference
#include "foundation/uregedit.h"           // "Panel  N°15"
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_clipboard.h"    // Copier_dans_le_presse_papier_cette_image
#include "foundation/wutil_draw.h"         // text_out_find
#include "foundation/wutil_fonts.h"        // Get_Make_Arial_Narrow
#include "foundation/interpolation.h"      // IN_Between_longint_RGB
#include "foundation/wutil_gradient.h"     // set_window_cyan
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/selection_list.h"
#include "model/wformes2.h"                // tforme_groupe
#include "panels/title_palette.h"          // copies_du_perimetre, twtitle_palette_perimetre
#include "panels/panneaux_textes.h"        // Taille_du_texte, Ecrire_le_texte
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"         // GetTickCount
#include "platform/win/controls.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Paints the active layer as a list of rows and turns clicks on that list back into selection
// changes. Dessin_Dart runs one pass: it fills a TPasse_perimetre, hands the top-level elements to
// insere_forme in turn, then writes a closing count line. Mouse handling depends on painting,
// since a click is matched against the rect_designation of each element. The row counters work
// without painting and feed the scroll position and the clipboard bitmap, so their row height has
// to stay the one Dessin_Dart uses.
twpanel_perimetre* wpanel_perimetre = nullptr;
twtitle_palette_perimetre* title_palette_perimetre = nullptr;

namespace {

constexpr const char* kSection = "Panel  N°15";

void copier_le_texte() {
  if (wpanel_perimetre != nullptr) wpanel_perimetre->coller_dans_le_presse_papier();
}
void copier_l_image() {
  if (wpanel_perimetre != nullptr) wpanel_perimetre->coller_l_image_pixeliser_dans_le_presse_papier();
}

TCalque* calque_actif() { return Disque_window_services() != nullptr ? MainWindow_calque_actif() : nullptr; }

// Rows of an element in the row count.
std::int32_t lignes_comptees(TForme* f) {
  if (f == nullptr) return 1;
  // typeid matches the exact class, so a class derived from tforme_groupe or Tforme_TBitMap falls
  // through to the general rule at the end.
  const std::type_info& t = typeid(*f);
  if (t == typeid(tforme_groupe)) {
    auto* g = static_cast<tforme_groupe*>(f);
    // Two rows for the group itself, then its members, recursively, unless it is folded. With two
    // plain members whose and_coodinate_afficher is 1, the total is 2 + 2 + 2 = 6 unfolded and 2
    // folded.
    std::int32_t n = 2;
    if (!g->plier)
      for (std::int32_t k = 0; k < g->groupe->count(); ++k) n += lignes_comptees(dynamic_cast<TForme*>(g->groupe->at(k)));
    return n;
  }
  if (t == typeid(Tforme_TBitMap)) {
    auto* b = static_cast<Tforme_TBitMap*>(f);
    // Four fixed rows plus one per Exif property while unfolded: 12 properties give 16 rows,
    // folded 4.
    std::int32_t n = 4;
    if (b->propriete_exif && !b->replier_les_exif) n += b->propriete_exif->Count();
    return n;
  }
  return f->and_coodinate_afficher + 1;
}

// Rows of an element when following the selection.
std::int32_t lignes_avant(TForme* f) {
  if (f == nullptr) return 1;
  // Groups and images start here from their own and_coodinate_afficher, where lignes_comptees uses
  // fixed numbers. With a value of 1, an unfolded image with 12 Exif properties gives 2 + 3 + 12 =
  // 17.
  std::int32_t n = f->and_coodinate_afficher + 1;
  const std::type_info& t = typeid(*f);
  if (t == typeid(tforme_groupe)) {
    auto* g = static_cast<tforme_groupe*>(f);
    n -= 1;
    if (!g->plier)
      for (std::int32_t k = 0; k < g->groupe->count(); ++k) n += lignes_avant(dynamic_cast<TForme*>(g->groupe->at(k)));
  } else if (t == typeid(Tforme_TBitMap)) {
    auto* b = static_cast<Tforme_TBitMap*>(f);
    n += 3;
    if (b->propriete_exif && !b->replier_les_exif) n += b->propriete_exif->Count();
  }
  return n;
}

}  // namespace

twpanel_perimetre::twpanel_perimetre(TWinbase* owner, const char* title) : twpanel(owner) {
  Creer_le_panneau(title);
  wpanel_perimetre = this;
  copies_du_perimetre.en_ascii = copier_le_texte;
  copies_du_perimetre.image = copier_l_image;
}

twpanel_perimetre::~twpanel_perimetre() {
  // If another panel has since taken over the global, its pointer and hooks are left alone.
  // Otherwise both are reset, so that no hook stays set for a destroyed panel.
  if (wpanel_perimetre == this) {
    wpanel_perimetre = nullptr;
    copies_du_perimetre = TCopies_du_perimetre{};
  }
}

std::string twpanel_perimetre::GetClassName() { return "Zorid Perimeter"; }

void twpanel_perimetre::WMMousemove(TMessage&) {}

HFONT twpanel_perimetre::Avec_quelle_caractere() {
  const std::int32_t taille = RegGetPrivateProfileInt(kSection, "Perimeter font size", 18);
  char face[LF_FACESIZE * 4] = {};
  Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  return CreateFontA(taille, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Both callers in this file delete the font they get, so either branch must yield a handle that
// may be deleted; a shared cached font would be gone after its first use.
HFONT twpanel_perimetre::Police_des_rangees() {
  return trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? Get_Make_Arial_Narrow(22) : Avec_quelle_caractere();
}

// Repeats the measurement of Dessin_Dart, same font and same "Ap" + 1, outside a paint. The two
// must change together, or scrolling to the selection and the picture's height drift from the
// painted rows. Text 22 pixels high gives rows of 23.
std::int32_t twpanel_perimetre::Hauteur_de_rangee() {
  HDC dc = GetDC(hwindow);
  HFONT police = Police_des_rangees();
  HGDIOBJ avant = SelectObject(dc, police);
  const SIZE ap = Taille_du_texte(dc, "Ap");
  SelectObject(dc, avant);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
  return ap.cy + 1;
}

// The base measures "Aj" in the panel font; the rows are painted in the
// row font, one pixel taller than its text.
std::int32_t twpanel_perimetre::Hauteur_de_ligne_supplementaire() {
  return Hauteur_de_rangee() - Hauteur_dans_la_police("Aj");
}

bool twpanel_perimetre::Cache_Paint(HDC dc) {
  Dessin_Dart(dc, false);
  return true;
}

// Background, rows and closing line are painted in that order, each over the previous. The pen and
// font are put back after the try, so a failure in a row painter still returns the DC with the
// caller's own.
TPasse_perimetre twpanel_perimetre::Dessin_Dart(HDC dc, bool pour_le_presse_papier) {
  TPasse_perimetre p;
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  HFONT police = nullptr;
  HGDIOBJ ancienne_police = nullptr;
  try {
    p.dc = dc;
    p.pour_le_presse_papier = pour_le_presse_papier;
    p.panneau = this;
    GetClientRect(hwindow, &p.client);
    xy_rect = p.client;
    // The clipboard's bitmap holds every row.
    if (pour_le_presse_papier) p.client.bottom = std::max(p.client.bottom, hauteur_du_presse_papier_);
    GetCursorPos(&p.curseur);
    ScreenToClient(hwindow, &p.curseur);
    p.ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    p.sombre = interface_sombre;
    // Background.
    if (p.sombre) {
      const COLORREF base = Bool_captured ? RGB(64, 64, 64) : RGB(104, 104, 104);
      for (std::int32_t x = -1; x <= p.client.right; ++x) {
        HPEN s = CreatePen(PS_SOLID, 1,
                           IN_Between_longint_RGB(base, RGB(0, 0, 0), x, std::max<std::int32_t>(1, p.client.right)));
        HGDIOBJ a = SelectObject(dc, s);
        MoveToEx(dc, x, p.client.top, nullptr);
        LineTo(dc, x, p.client.bottom);
        SelectObject(dc, a);
        DeleteObject(s);
      }
    } else {
      set_window_cyan(hwindow, dc, Bool_captured ? 1.05 : 1.0);
    }
    p.calque = calque_actif();
    // Without a layer only the background is painted. This return skips the clean-up at the end,
    // so the pen is restored here; no font has been selected yet.
    if (p.calque == nullptr) {
      SelectObject(dc, ancien_stylo);
      return p;
    }
    p.selection_last = p.calque->count_sel() - 1;
    SetBkMode(dc, TRANSPARENT);
    const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
    police = Police_des_rangees();
    ancienne_police = SelectObject(dc, police);
    const SIZE ap = Taille_du_texte(dc, "Ap");
    p.h = ap.cy + 1;
    p.largeur_texte = ap.cx;
    // The picture starts at the first row whatever the scroll bar shows.
    p.s = pour_le_presse_papier ? 0 : GetScrollPos(hwindow, SB_VERT);
    if (p.calque->count() == 0) {
      SetTextColor(dc, RGB(128, 128, 128));
      const std::string nom = "\"" + p.calque->nom + "\"";
      const std::string t = "Zéro élement sur le Calque " + nom;
      TextOutA(dc, 6, 2, t.c_str(), std::int32_t(t.size()));
      p.textes.push_back(t);
      text_out_find(dc, 6, 2, t, "Zéro", RGB(255, 128, 128));
      text_out_find(dc, 6, 2, t, nom, RGB(0, 255, 0));
    } else {
      // The counter is a field of the pass because the row painters derive their row from p.i.
      // p.bottom restarts at 0 for each element, so after the loop it concerns the last one only.
      for (p.i = 0; p.i < p.calque->count(); ++p.i) {
        p.bottom = 0;
        TForme* f = p.calque->forme(p.i);
        p.result = insere_forme(p, f, f);
      }
    }
    SetTextColor(dc, p.sombre ? RGB(255, 255, 255) : RGB(0, 0, 0));
    TForme* dernier = p.calque->count() > 0 ? p.calque->forme(p.calque->count() - 1) : nullptr;
    if (dernier != nullptr) {
      const std::string t = std::string(p.client.right > 320 ? "Dernier élément de la liste qui en comporte"
                                                             : "Dernier élément de la liste") +
                            " " + "#" + std::to_string(p.calque->count());
      std::int32_t y = 0;
      if (varlen) {
        SetTextColor(dc, p.sombre ? RGB(0, 255, 0) : RGB(0, 0, 255));
        // Under Varlen the closing line follows the list: with a designation bottom of 200, a text
        // width of 20, p.result 180 and p.bottom 0, y = max(220, 180, 0) + 5 = 225.
        y = std::max(std::max(dernier->rect_designation.bottom + p.largeur_texte, p.result), p.bottom) + 5;
      } else {
        SetTextColor(dc, p.sombre ? RGB(0, 255, 255) : RGB(0, 0, 255));
        y = p.client.bottom - p.h;
      }
      // Under Varlen a long list pushes the line past the bottom, and it is then left out whole.
      // In the other case y + p.h equals the bottom, so it passes.
      if (y + p.h <= p.client.bottom) {
        TextOutA(dc, 8, y, t.c_str(), std::int32_t(t.size()));
        p.textes.push_back(t);
        text_out_find(dc, 8, y, t, "#", p.sombre ? RGB(255, 255, 0) : RGB(255, 0, 0));
        text_out_color_number(dc, 8, y, t, p.sombre ? RGB(0, 255, 255) : RGB(0, 0, 128));
      }
    }
  } catch (const std::exception& e) {
    // What was painted stays; the failure is reported once.
    if (!erreur_signalee_) {
      erreur_signalee_ = true;
      std::fprintf(stderr, "zizire: panneau des périmètres : %s\n", e.what());
    }
  } catch (...) {
    if (!erreur_signalee_) {
      erreur_signalee_ = true;
      std::fprintf(stderr, "zizire: panneau des périmètres : erreur de peinture\n");
    }
  }
  // The font leaves the DC before it is deleted, as GDI requires. Both handles are still null if
  // the failure came before they were set.
  if (ancienne_police != nullptr) SelectObject(dc, ancienne_police);
  if (police != nullptr) DeleteObject(police);
  SelectObject(dc, ancien_stylo);
  return p;
}

std::int32_t twpanel_perimetre::Get_nombre_delement() {
  TCalque* c = calque_actif();
  if (c == nullptr) return 0;
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < c->count(); ++k) n += lignes_comptees(c->forme(k));
  return n;
}

void twpanel_perimetre::WMVSCROLL(TMessage& msg) {
  twpanel::WMVSCROLL(msg);
  POINT p{0, 0};
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  SendMessageA(hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

void twpanel_perimetre::Actualise_la_selection() {
  auto* c = MainWindow_calque_actif();
  if (c == nullptr || hwindow == nullptr) return;
  try {
    const std::int32_t h = Hauteur_de_rangee();
    if (c->count_sel() < 1) return;
    const tindex* premier = c->col_select->At(0);
    if (premier == nullptr) return;
    std::int32_t lignes = 0;
    for (std::int32_t k = 0; k < premier->pos && k < c->count(); ++k) lignes += lignes_avant(c->forme(k));
    // The position is in pixels and leaves four rows above the element: with h = 23, 10 rows
    // before it give 23 * 6 = 138, while 3 rows give -23, raised to 0.
    SetScrollPos(hwindow, SB_VERT, std::max(0, h * (lignes - 4)), TRUE);
    Redraw(-1);
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(hwindow, &p);
    PostMessageA(hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    Redraw(-1);
  } catch (...) {
    Signaler_l_echec("Défilement jusqu'à la sélection");
  }
}

void twpanel_perimetre::WMLBUTTONDOWN(TMessage& msg) {
  const auto debut = GetTickCount();
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const POINT pt{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  std::int32_t i = -1;
  // The rectangles are those left by painting, in client coordinates; the first element containing
  // the point wins.
  for (std::int32_t k = 0; k < c->count(); ++k) {
    TForme* f = c->forme(k);
    if (f != nullptr && PtInRect(&f->rect_designation, pt)) {
      i = k;
      break;
    }
  }
  if (i < 0) return;
  TForme* f = c->forme(i);
  // The strip left of the 32-pixel indent toggles visibility and leaves the selection alone.
  if (pt.x < 32) {
    f->visible = !f->visible;
    Invalidate_les_panneaux();
    return;
  }
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (ctrl) {
    if (c->Cet_element_est_selected(i))
      c->col_select->When_found_this_index(i);
    else
      c->addindex(i);
  } else if (shift && c->count_sel() == 1) {
    // The anchor is read before the selection is emptied. With element 7 selected, a shift-click
    // on 3 selects 3 to 7, both ends included. With none or several selected, shift acts as a
    // plain click.
    const std::int32_t a = c->col_select->At(0)->pos;
    c->vide_selection();
    for (std::int32_t k = std::min(a, i); k <= std::max(a, i); ++k) c->addindex(k);
  } else {
    if (typeid(*f) == typeid(tforme_groupe)) {
      auto* g = static_cast<tforme_groupe*>(f);
      g->plier = !g->plier;
      // An empty rectangle contains no point, so the group cannot be hit through its old outline
      // before a new one is set.
      g->rect_designation = TRect{-1, -1, -2, -2};
    } else if (typeid(*f) == typeid(Tforme_TBitMap)) {
      auto* b = static_cast<Tforme_TBitMap*>(f);
      b->replier_les_exif = !b->replier_les_exif;
      if (tcol_plan* d = Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr)
        d->Annul_Action(b->replier_les_exif ? 2273 : 2272, TK_Pas_d_indication_du_temps);
    }
    c->vide_selection();
    c->addindex(i);
  }
  Redraw(-1);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  MainWindow_selection_changer();
  Unit_status::Show_a_message_and_a_time("Durée de cette opération...", std::int32_t(GetTickCount() - debut), 8000,
                                         true);
}

void twpanel_perimetre::WMRButtonDown(TMessage& msg) {
  TCalque* c = calque_actif();
  // With exactly one element selected the whole left-click path runs first, folding included, so a
  // click on another row can move the selection before the menu opens. A multiple selection is
  // kept as it is.
  if (c != nullptr && c->count_sel() == 1) WMLBUTTONDOWN(msg);
  if (title_palette_perimetre != nullptr) title_palette_perimetre->Creer_le_menu_popup();
}

void twpanel_perimetre::WMMBUTTONDOWN(TMessage&) { coller_dans_le_presse_papier(); }

void twpanel_perimetre::coller_l_image_pixeliser_dans_le_presse_papier() {
  const std::int32_t n = Get_nombre_delement();
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t h = Hauteur_de_rangee();
  const std::int32_t hauteur = std::max(1, h * n);
  HDC dc = GetDC(hwindow);
  HDC mem = CreateCompatibleDC(dc);
  // Made compatible with the window's DC: a new memory DC holds a monochrome bitmap, and one made
  // from it would have no colour.
  HBITMAP b = CreateCompatibleBitmap(dc, std::max<std::int32_t>(1, r.right), hauteur);
  HGDIOBJ ab = SelectObject(mem, b);
  HGDIOBJ ap = SelectObject(mem, GetStockObject(WHITE_BRUSH));
  // One pixel larger on each side, so the pen's border falls outside the bitmap.
  Rectangle(mem, -1, -1, r.right + 1, hauteur + 1);
  SelectObject(mem, ap);
  // Set before the pass, which raises its client bottom to this value; with h = 23 and 40 rows
  // that is 920.
  hauteur_du_presse_papier_ = hauteur;
  // The pass paints into the whole bitmap: the client rectangle is the
  // window's, the bitmap holds every row.
  Dessin_Dart(mem, true);
  SelectObject(mem, ab);
  DeleteDC(mem);
  ReleaseDC(hwindow, dc);
  Copier_dans_le_presse_papier_cette_image(hwindow, b);
}
