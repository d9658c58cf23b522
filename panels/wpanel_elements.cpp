// The element list: the default content of twpanel. Its paint, the word
// search over what it drew, the clicks (selection, visibility, drag to
// reorder), the pop-up menu and commands 100 to 105.
//
// Index
//   1. painting: background, rows, labels, kind pictures, count line
//   2. word search
//   3. clicks and the drop
//   4. pop-up menu and commands

#include <algorithm>  // max, min
#include <cstring>    // strncpy
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/trec_pref.h"          // preferences
#include "foundation/unity.h"              // groups of three digits
#include "foundation/uregedit.h"           // section "Occurance"
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_fonts.h"        // Get_Make_Arial_Narrow
#include "model/index_color.h"              // T_Col_point_couleur
#include "foundation/wutil_draw.h"         // text_out_find, figures_en_couleur
#include "foundation/wutil_gradient.h"     // dessin_bleu, dessin_cyan, the gradient strip
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/fenetres_du_shell.h"   // Redessiner_les_regles
#include "framework/input_dialog.h"        // TInputDialog
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // MainWindow_calque_actif, the refreshes
#include "model/calque.h"                  // TCalque
#include "model/selection_list.h"          // tcol_select
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "model/tforme_textes.h"           // tforme_text
#include "model/tformedk.h"                // parametric figures
#include "model/view_mapping.h"            // map_mode
#include "model/wformes2.h"                // groups
#include "panels/panel_records.h"          // Ttextout_coord_str
#include "panels/wpanel.h"
#include "panels/wpanel_libelles.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/outil_vue.h"  // Image_du_menu_du_zoom
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {

// Paints one row per element of the active layer and records the texts it draws, with their
// rectangles, in liste_de_coordonner. The word search works from that record, not from the model,
// so it knows just what the last paint wrote. A left click selects or toggles visibility and also
// arms a drag; the paint then shows the drop marker and sets localiser, and the button release
// moves the element when both flags are set. A right click stores the row in
// Index_l_element_selectionner before its menu opens, and the commands read it afterwards. Paint
// and clicks each compute row i as i * H - S, so the two formulas must change together.
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kMarine = RGB(0, 0, 128);
constexpr COLORREF kSaumon = RGB(249, 117, 96);
// Ties two things together: labels start at x = 32, and a click with x below 32 toggles visibility
// instead of selecting. Widening the column moves both.
constexpr std::int32_t kColonneOeil = 32;

// Null as long as the drawing window's services are not set, so callers test the handle before
// they send, post or draw anything.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// The null test comes first because the second half dereferences the services. When this is true
// the click handlers return before they touch the layer, the capture or the drag flags.
bool en_aide() { return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(408); }

// The row pitch of the panel font: the height of "A" plus 2.
std::int32_t pas_des_lignes(HDC dc) {
  // Measures in the font currently selected in dc, so the panel font must be selected first. If
  // "A" is 16 pixels high, the pitch is 18.
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, "A", 1, &s);
  return s.cy + 2;
}

// Draws a text at its point and records it with its rectangle.
void ecrire(HDC dc, metalist* liste, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  // The record goes to the list, which the next paint empties with FreeAll. With a null list the
  // text is still drawn but the word search cannot find it.
  if (liste != nullptr) liste->insert(new Ttextout_coord_str(x, y, x + s.cx, y + s.cy, t.c_str()));
}

// Draws the coloured fragments over a text that is already on screen, so it has to follow ecrire
// with the same x, y and string. The tokens are applied in order: where two overlap, the later one
// stays visible.
void recolorer(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, const std::vector<TJeton>& jetons) {
  for (const TJeton& j : jetons) {
    if (j.tous)
      text_out_find_next(dc, x, y, t, j.motif, j.couleur);
    else
      text_out_find(dc, x, y, t, j.motif, j.couleur);
  }
}

// Turns the styles 100 to 104 into GDI pen styles, so 102 gives PS_DASH. A value outside that
// range passes through unchanged, which lets a style that is already a GDI one work as it is.
std::int32_t style_de_plume(std::int32_t style_line) {
  switch (style_line) {
    case 100: return PS_SOLID;
    case 101: return PS_DOT;
    case 102: return PS_DASH;
    case 103: return PS_DASHDOT;
    case 104: return PS_DASHDOTDOT;
    default: return style_line;
  }
}

// The relief, light and shadow tags and the gradient strip of an element.
void etiquettes_de_style(HDC dc, metalist* liste, TForme* f, std::int32_t W, std::int32_t y, std::int32_t H) {
  // The strip is drawn before the width test below, so a narrow panel keeps it. The second
  // condition protects the get() that follows. With H = 18 the strip covers 13 pixels of the row's
  // height.
  if (f->degrader.degrader != degra_nul && f->col_degra != nullptr) {
    TRect r{W - 40, y, W, y + H - 5};
    std::int32_t transparence = 0;
    Afficher_un_gradian_degrader_lineaire_horizontal(dc, r, 40, f->col_degra.get(), transparence);
  }
  // The three tags sit at fixed distances from the right edge, the farthest at W - 190. Under 440
  // pixels they are left out, as they would run into the label.
  if (W < 440) return;
  if (f->is_relief_enable()) ecrire(dc, liste, W - 80, y, "Relief");
  if (f->is_lumiere_enable()) ecrire(dc, liste, W - 140, y, "Lumière");
  if (f->is_ombre_enable()) ecrire(dc, liste, W - 190, y, "Ombre");
}

}  // namespace

// ---- 1. painting ---------------------------------------------------------------------

bool twpanel::Cache_Paint(HDC dc) {
  TCalque* calque = MainWindow_calque_actif();
  // Emptied before anything is drawn, and before the test for a layer. Otherwise the search would
  // go on matching texts that are no longer on screen.
  liste_de_coordonner->FreeAll();
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, B = xy_rect.bottom;
  // Background over the whole client rectangle, with or without a layer.
  if (interface_sombre)
    dessin_bleu(dc, xy_rect, Bool_captured ? 0.75 : 1.0, kBleu);
  else
    dessin_cyan(dc, xy_rect, Bool_captured ? 1.025 : 1.0);
  // Nothing has been selected into dc yet, so this early return has no font to restore or delete.
  if (calque == nullptr) return true;
  POINT souris{0, 0};
  // The pointer is read at paint time, not taken from a message, so the hover colours and the drop
  // marker follow the cursor as it stands when the panel is redrawn.
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const std::int32_t S = GetScrollPos(hwindow, SB_VERT);
  HFONT police = Avec_quelle_caractere();
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t H = pas_des_lignes(dc);
  const std::int32_t n = calque->count();
  metalist* liste = liste_de_coordonner.get();
  for (std::int32_t i = 0; i < n; ++i) {
    // Top of row i in client pixels. With H = 18 and a scroll of 40, row 3 starts at 3 * 18 - 40 =
    // 14.
    const std::int32_t T = i * H - S;
    RECT rangee{0, T, W, T + H};
    // A row cut by the bottom edge is skipped whole, while one cut by the top edge is still drawn.
    // With B = 100, H = 18 and no scroll, row 4 (72 to 90) shows and row 5 (90 to 108) does not. A
    // skipped row leaves no record for the search.
    if (rangee.bottom > B || T + H < 0) continue;
    TForme* f = calque->forme(i);
    if (f == nullptr) continue;
    const bool selectionnee = calque->Cet_element_est_selected(i);
    const bool survolee = souris.x >= 0 && souris.x < W && souris.y >= T && souris.y < T + H;
    COLORREF texte = interface_sombre ? kBlanc : kMarine;
    if (selectionnee) {
      HPEN p = CreatePen(PS_SOLID, 1, kBlanc);
      HBRUSH b = CreateSolidBrush(survolee ? RGB(207, 230, 253) : RGB(210, 210, 210));
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
      Rectangle(dc, rangee.left, rangee.top, rangee.right, rangee.bottom);
      // The former pen and brush go back first, because GDI does not free an object that is still
      // selected in a device context.
      SelectObject(dc, ap), SelectObject(dc, ab);
      DeleteObject(p), DeleteObject(b);
      texte = interface_sombre ? kBleu : RGB(255, 0, 0);
    } else if (survolee) {
      HPEN p = CreatePen(PS_SOLID, 1, kBlanc);
      HBRUSH b = CreateSolidBrush(interface_sombre ? RGB(252, 207, 198) : RGB(255, 160, 160));
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
      Rectangle(dc, rangee.left, rangee.top, rangee.right, rangee.bottom);
      SelectObject(dc, ap), SelectObject(dc, ab);
      DeleteObject(p), DeleteObject(b);
      texte = interface_sombre ? kBleu : kMarine;
      // Holding Ctrl while hovering shows where the element lies in the drawing. This draws
      // directly in the other window, outside that window's own painting.
      if (ctrl) Entourer_dans_le_dessin(f);
    }
    const std::int32_t y = T + 2;
    // The drop marker while a drag is armed.
    if (deja) {
      // -1 means this row draws no marker. The hovered row puts it on its top edge; a pointer at
      // or above the top of the panel puts it at 0, which matches the release handler sending such
      // a drop to index 0.
      std::int32_t marque = -1;
      if (souris.x >= 0 && souris.x < W - 26 && souris.y >= T && souris.y < T + H - 1)
        marque = T;
      else if (souris.y <= 0)
        marque = 0;
      if (marque >= 0) {
        // The drop depends on this flag: WMLBUTTONUP moves nothing unless a paint has shown a
        // marker since the button went down.
        localiser = true;
        HPEN p = CreatePen(PS_SOLID, 1, kSaumon);
        HGDIOBJ ap = SelectObject(dc, p);
        for (std::int32_t k = 0; k < 2; ++k) {
          MoveToEx(dc, 4, marque + k, nullptr);
          LineTo(dc, W - 30, marque + k);
        }
        // Nine short lines fan out at each end of the marker and form its arrowheads. With marque
        // = 50 their outer ends run from 46 to 54.
        for (std::int32_t k = -4; k <= 4; ++k) {
          MoveToEx(dc, 4, marque, nullptr);
          LineTo(dc, 0, marque + k);
          MoveToEx(dc, W - 30, marque, nullptr);
          LineTo(dc, W - 26, marque + k);
        }
        SelectObject(dc, ap);
        DeleteObject(p);
      }
    }
    if (HBITMAP oeil = f->visible ? abitmapyes : abitmapyes_invible) loadandshowposition(dc, oeil, 0, y);
    // The label.
    const TEtat_de_ligne etat{interface_sombre, selectionnee, survolee};
    TLibelle l = Libelle_de_l_element(f, i, etat);
    if (interface_sombre && selectionnee && typeid(*f) == typeid(tforme_Interpolation)) {
      // The fill has to come before the label, which is written transparently over it.
      HBRUSH b = CreateSolidBrush(RGB(251, 156, 9));
      FillRect(dc, &rangee, b);
      DeleteObject(b);
    }
    // A colour imposed by the label wins over the one chosen from the selection, hover and theme.
    SetTextColor(dc, l.couleur_imposee ? l.couleur : texte);
    if (!l.texte.empty()) {
      std::string t = l.texte;
      const std::vector<TJeton>* jetons = &l.jetons;
      if (!l.texte_court.empty()) {
        SIZE s{0, 0};
        GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
        // Switches to the short label when the long one is too wide. With W = 200, a text of 180
        // pixels gives 204 and is shortened, while one of 176 gives exactly 200 and is kept.
        if (s.cx + 24 > W) {
          t = l.texte_court;
          // The tokens change with the text, since they are searched for in the string that is
          // actually drawn.
          jetons = &l.jetons_courts;
        }
      }
      const std::int32_t ly = y + l.decalage_y;
      ecrire(dc, liste, kColonneOeil, ly, t);
      if (figures_en_couleur) {
        recolorer(dc, kColonneOeil, ly, t, *jetons);
        // Comes after the tokens, so that black digits cover any token colour they share.
        if (l.chiffres_noirs) text_out_color_number(dc, kColonneOeil, ly, t, RGB(0, 0, 0));
      }
    }
    // Texts get their tags here because the text branch of Image_du_genre draws no more than an
    // "A". Tforme_dessin elements get theirs inside Image_du_genre, and so have none while hidden.
    if (auto* tx = dynamic_cast<tforme_text*>(f)) etiquettes_de_style(dc, liste, tx, W, y, H);
    // The kind picture, or the cross of a hidden element.
    if (!f->visible) {
      RECT r{W - 18, T + 2, W - 2, T + H - 2};
      cross_a_rect(dc, r);
    } else {
      Image_du_genre(dc, f, i, W, T, H, selectionnee);
    }
  }
  // The count line when the rows leave room for it.
  if (n * H < B - 32) {
    SetTextColor(dc, interface_sombre ? kBlanc : kBleu);
    // The plural "s" starts at 2; counts of 0 and 1 keep the singular. The figures read as
    // selected elements over the layer's total.
    const std::string t = std::string("Nombre d'élément") + (n >= 2 ? "s" : "") + " # " +
                          Convertir_ce_numerique_en_string_separer_par_des_points(calque->count_sel(), true) + "/" +
                          Convertir_ce_numerique_en_string_separer_par_des_points(n, true);
    // Depending on the preference, the line follows the last row and scrolls with it, or stays at
    // the foot of the panel.
    const std::int32_t y = trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? n * H - S + 2 : B - H - 2;
    ecrire(dc, liste, 12, y, t);
    if (figures_en_couleur) text_out_color_number(dc, 12, y, t, interface_sombre ? kBlanc : RGB(255, 0, 0));
  }
  SelectObject(dc, ancienne);
  // The font from Avec_quelle_caractere belongs to the caller, here as in the word search: it is
  // put out of the device context and then deleted, or each paint would leak one.
  DeleteObject(police);
  return true;
}

void twpanel::Entourer_dans_le_dessin(TForme* f) {
  HWND d = fenetre_du_dessin();
  if (d == nullptr || Disque_window_services() == nullptr) return;
  HDC dc = GetDC(d);
  if (dc == nullptr) return;
  // From here on coordinates are in the drawing's units, as f->rect is. Without this mapping the
  // frame would ignore the drawing's origin and zoom.
  map_mode(dc, client, Disque_window_services()->wmsg.origine, Disque_window_services()->wmsg.zoom_coef);
  // In XOR mode, drawing the same frame a second time restores the pixels beneath it.
  SetROP2(dc, R2_XORPEN);
  COLORREF c = RGB(251, 156, 9);
  // The order of the tests matters: the group test excludes tforme_Interpolation so that it
  // reaches its own grey further down. An element that matches none of them keeps the orange set
  // above.
  if (f->Is_a_digit_kind_forme())
    c = RGB(128, 0, 0);
  else if (dynamic_cast<tforme_groupe*>(f) != nullptr && dynamic_cast<tforme_Interpolation*>(f) == nullptr)
    c = interface_sombre ? RGB(255, 255, 255) : RGB(255, 255, 0);
  else if (dynamic_cast<tforme_Interpolation*>(f) != nullptr)
    c = RGB(128, 128, 128);
  else if (dynamic_cast<tforme_text*>(f) != nullptr)
    c = kBleu;
  HPEN p = CreatePen(PS_SOLID, 58, c);
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, f->rect.left - 222, f->rect.top - 222, f->rect.right + 222, f->rect.bottom + 222);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(p);
  ReleaseDC(d, dc);
}

void twpanel::Image_du_genre(HDC dc, TForme* f, std::int32_t index, std::int32_t W, std::int32_t T, std::int32_t H,
                             bool selectionnee) {
  // The exact type picks a ready-made picture first. Failing that, broader tests with dynamic_cast
  // draw a small shape, and the first branch that matches returns. A new class that derives from
  // one of the tested families therefore takes that family's picture unless it is tested earlier.
  const std::type_info& t = typeid(*f);
  HBITMAP b = nullptr;
  if (t == typeid(tforme_Interpolation))
    b = bitmap_interpol;
  else if (t == typeid(tformedk))
    b = bitmap_disque;
  else if (t == typeid(tformedk_spirale))
    b = bitmap_spirale;
  else if (t == typeid(tformedk_nucleaire))
    b = bitmap_nucleaire;
  else if (t == typeid(tformedk_evolution_lune))
    b = bitmap_lune;
  else if (t == typeid(tformedk_demisphere))
    b = bitmap_phong;
  else if (t == typeid(tformedk_blackholl))
    b = bitmap_trou_noir;
  // If the picture is not loaded, the element goes on through the tests below instead of leaving
  // the place empty.
  if (b != nullptr) {
    loadandshowposition(dc, b, W - 18, T);
    return;
  }
  if (t == typeid(tforme_groupe)) {
    // A plain group stops here even without its bitmap, and then shows no picture.
    if (bitmap_groupe != nullptr) loadandshowposition(dc, bitmap_groupe, W - 20, T + 3);
    return;
  }
  if (auto* ind = dynamic_cast<Tforme_indice*>(f)) {
    HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
    HBRUSH br = CreateSolidBrush(interface_sombre ? (selectionnee ? kBlanc : RGB(128, 128, 128)) : kBleu);
    HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, br);
    Ellipse(dc, W - 20, T, W - 4, T + 18);
    SelectObject(dc, ap), SelectObject(dc, ab);
    DeleteObject(p), DeleteObject(br);
    const std::string numero = std::to_string(ind->indice);
    if (interface_sombre) {
      const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
      // Numbers of two digits take a narrower font and start 2 pixels further left, so that 12
      // fits in the same circle as 7.
      HFONT fn = varlen ? Get_Make_Arial_Narrow(ind->indice > 9 ? 18 : 21)
                        : CreateFontA(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                      "Times New Roman");
      HGDIOBJ af = SelectObject(dc, fn);
      // The row's text colour is saved because the line "Indice N°" written below must use it
      // again. On a selected row the number keeps that colour; on the others it is white.
      const COLORREF avant = GetTextColor(dc);
      SetTextColor(dc, selectionnee ? avant : kBlanc);
      ecrire(dc, liste_de_coordonner.get(), ind->indice > 9 ? W - 18 : W - 16, T, numero);
      SetTextColor(dc, avant);
      SelectObject(dc, af);
      DeleteObject(fn);
    }
    const std::string l = "Indice N° " + std::to_string(ind->indice);
    ecrire(dc, liste_de_coordonner.get(), kColonneOeil, T, l);
    if (figures_en_couleur) {
      text_out_find(dc, kColonneOeil, T, l, "°", RGB(251, 156, 9));
      if (interface_sombre) text_out_find(dc, kColonneOeil, T, l, "N", RGB(0, 255, 0));
    }
    return;
  }
  if (auto* bm = dynamic_cast<Tforme_TBitMap*>(f)) {
    // An element whose picture has no handle gets no thumbnail, and no memory device context is
    // created for it.
    if (bm->BitMap != nullptr && bm->BitMap->Handle() != nullptr) {
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(mem, bm->BitMap->Handle());
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, W - 20, T, 18, 18, mem, 0, 0, bm->BitMap->Width(), bm->BitMap->Height(), SRCCOPY);
      // The handle belongs to the element's bitmap. It must leave the memory context before that
      // is deleted, as a bitmap can be selected in one context at a time.
      SelectObject(mem, a);
      DeleteDC(mem);
    }
    return;
  }
  if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
    etiquettes_de_style(dc, liste_de_coordonner.get(), d, W, T, H);
    // The width stays at 1 because CreatePen gives dotted and dashed lines at that width; a
    // thicker pen would come out solid.
    HPEN p = CreatePen(style_de_plume(d->style_line), 1, d->couleur_pinceau);
    HBRUSH br = CreateSolidBrush(d->brush1.lbColor);
    HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, br);
    // An element without a list of parts counts as 0 and ends up as a square or an ellipse. A line
    // is tested first, so a one-part line shows as a line and not as the cross used for n == 1.
    const std::int32_t n = d->Get_elements() != nullptr ? d->Get_elements()->count() : 0;
    if (d->is_une_ligne()) {
      MoveToEx(dc, W - 19, T + H / 2, nullptr);
      LineTo(dc, W - 2, T + H / 2);
    } else if (n == 1) {
      MoveToEx(dc, W - 10, T, nullptr);
      LineTo(dc, W - 10, T + 18);
      MoveToEx(dc, W - 18, T + 9, nullptr);
      LineTo(dc, W - 2, T + 9);
    } else if (d->is_un_carre()) {
      Rectangle(dc, W - 20, T, W - 2, T + 18);
    } else {
      Ellipse(dc, W - 20, T, W - 2, T + 18);
    }
    SelectObject(dc, ap), SelectObject(dc, ab);
    DeleteObject(p), DeleteObject(br);
    return;
  }
  if (auto* tx = dynamic_cast<tforme_text*>(f)) {
    const COLORREF avant = GetTextColor(dc);
    SetTextColor(dc, tx->couleur_pinceau);
    SetBkMode(dc, TRANSPARENT);
    ecrire(dc, liste_de_coordonner.get(), W - 16, T, "A");
    SetTextColor(dc, avant);
    return;
  }
  (void)index;
  // Reached by elements that no test above has claimed: a disc in their own pen and brush colours.
  HPEN p = CreatePen(PS_SOLID, 2, f->couleur_pinceau);
  HBRUSH br = CreateSolidBrush(f->brush1.lbColor);
  HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, br);
  Ellipse(dc, W - 20, T, W - 2, T + 18);
  SelectObject(dc, ap), SelectObject(dc, ab);
  DeleteObject(p), DeleteObject(br);
}

// ---- 2. word search ------------------------------------------------------------------

namespace {
// Cuts at spaces, and punctuation stays attached: "Cercle  (rouge)" gives "Cercle" and "(rouge)".
// Runs of spaces yield no empty word, which matters because an empty word would be found at the
// start of every record.
std::vector<std::string> mots(const char* texte) {
  std::vector<std::string> v;
  std::string m;
  for (const char* p = texte; *p != '\0'; ++p) {
    if (*p == ' ') {
      if (!m.empty()) v.push_back(m);
      m.clear();
    } else {
      m += *p;
    }
  }
  if (!m.empty()) v.push_back(m);
  return v;
}

std::int32_t largeur(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s.cx;
}

void trait(HDC dc, std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, x1, y, nullptr);
  LineTo(dc, x2, y);
  SelectObject(dc, a);
  DeleteObject(p);
}
}  // namespace

// Looks for mot in the records other than index and takes the first occurrence in each. An
// occurrence counts when x falls within its horizontal span, widened by 6 pixels on the left;
// those elsewhere are underlined if Ctrl or Shift is held. With a record at 32, 40 pixels of text
// before the word and a word of 30, the span is 66 to 96: x = 80 counts, and the red line runs
// from 72 to 102.
void twpanel::Rechercher_ce_mot(HDC dc, const std::string& mot, std::int32_t index, std::int32_t x, bool& trouve,
                                std::int32_t& nombre, std::string& premier) {
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  for (std::int32_t k = 0; k < liste_de_coordonner->count(); ++k) {
    if (k == index) continue;
    auto* e = static_cast<Ttextout_coord_str*>(liste_de_coordonner->at(k));
    const std::string t = e->name;
    const std::size_t pos = t.find(mot);
    if (pos == std::string::npos) continue;
    const std::int32_t b = e->rect.left + largeur(dc, t.substr(0, pos)) - 6;
    const std::int32_t c = b + largeur(dc, mot);
    if (x >= b && x <= c) {
      trouve = true;
      ++nombre;
      if (premier.empty()) premier = mot;
      trait(dc, b + 6, e->rect.bottom, c + 6, RGB(255, 0, 0));
    } else if (ctrl && shift) {
      trait(dc, b, e->rect.bottom, c, RGB(0, 255, 0));
    } else if (ctrl) {
      trait(dc, b, e->rect.bottom, c, RGB(0, 0, 0));
    } else if (shift) {
      trait(dc, b, e->rect.bottom, c, RGB(255, 255, 255));
    }
  }
}

void twpanel::Rechercher_les_mots(std::int32_t x, std::int32_t y) {
  if (hwindow == nullptr) return;
  // A derived panel records no text: nothing to search, but the counts
  // panel still follows the pointer.
  if (liste_de_coordonner->count() == 0) {
    Redessiner_le_panneau_synthetique();
    return;
  }
  HDC dc = GetDC(hwindow);
  // The widths measured here place the words on screen, so the font has to be the one the rows
  // were painted with.
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ a = SelectObject(dc, f);
  bool trouve = false;
  std::int32_t nombre = 0;
  std::string premier;
  for (std::int32_t k = 0; k < liste_de_coordonner->count(); ++k) {
    auto* e = static_cast<Ttextout_coord_str*>(liste_de_coordonner->at(k));
    // The right and bottom edges are excluded, so a point on the border of two touching records
    // belongs to one of them.
    if (!(x >= e->rect.left && x < e->rect.right && y >= e->rect.top && y < e->rect.bottom)) continue;
    for (const std::string& m : mots(e->name)) Rechercher_ce_mot(dc, m, k, x, trouve, nombre, premier);
  }
  if (trouve) {
    RegWritePrivateProfileInt("Occurance", premier.c_str(),
                              RegGetPrivateProfileInt("Occurance", premier.c_str(), 0) + 1);
    // The record under the pointer is left out of nombre, hence the plus 1: two matches elsewhere
    // are announced as 3.
    Unit_status::Show_a_message_court(
        "Nombre d'occurance de ce mot \"" + premier + "\" = " + std::to_string(nombre + 1), RGB(0, 0, 0), -1);
  }
  SelectObject(dc, a);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  Redessiner_le_panneau_synthetique();
}

// ---- 3. clicks and the drop ----------------------------------------------------------

std::int32_t twpanel::Pas_des_lignes() { return Hauteur_dans_la_police("A") + 2; }

void twpanel::WMLBUTTONDOWN(TMessage& msg) {
  if (en_aide()) return;
  // Arms the drag even when the click turns out to be a simple selection. The release disarms it,
  // and the capture makes sure the release arrives here even if the pointer has left the panel.
  deja = true;
  SetCapture(hwindow);
  localiser = false;
  GetClientRect(hwindow, &xy_rect);
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const std::int32_t W = xy_rect.right;
  const std::int32_t H = Pas_des_lignes(), S = GetScrollPos(hwindow, SB_VERT);
  const std::int32_t n = c->count();
  for (std::int32_t i = 0; i < n; ++i) {
    // Uses the same zone as the drop marker in Cache_Paint: it leaves out the 26 pixels on the
    // right and the last pixel of the row.
    if (x >= 0 && x < W - 26 && y >= i * H - S && y < (i + 1) * H - S - 1) index_depart = std::clamp(i, 0, n - 1);
    if (Ligne_sous_le_point(y, S, H) != i) continue;
    TForme* f = c->forme(i);
    if (f == nullptr) continue;
    // In the eye column the click changes visibility and leaves the selection as it was.
    if (x < kColonneOeil) {
      f->visible = !f->visible;
      Invalidate_les_panneaux();
      continue;
    }
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_une_fenetre_supplementaire(-1);
    // Unlike the eye column, the picture column toggles visibility and then goes on to select the
    // row.
    if (x >= W - 20) f->visible = !f->visible;
    // The left Ctrl only: the right one leaves the click a plain one.
    if ((GetKeyState(VK_LCONTROL) & 0x8000) != 0) {
      const tindex* dernier = c->count_sel() > 0 ? c->col_select->At(c->count_sel() - 1) : nullptr;
      if (dernier != nullptr) {
        // The position is read out before the selection is emptied, as dernier points into it. The
        // range runs either way: last selected 7 and a click on 3 select 3 to 7. With nothing
        // selected, a Ctrl click leaves the selection empty.
        const std::int32_t a = dernier->pos;
        c->vide_selection();
        c->sel_ins_ab(std::min(a, i), std::max(a, i));
      }
    } else if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
      if (c->Cet_element_est_selected(i))
        Retirer_de_la_selection(c, i);
      else
        c->addindex(i);
    } else {
      c->vide_selection();
      c->addindex(i);
    }
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    MainWindow_selection_changer();
  }
  Redessiner_les_regles();
}

// Rebuilds the selection without i, keeping the order of the rest: 2, 5, 8 without 5 becomes 2, 8.
// The order counts because the last entry is the anchor of a Ctrl range.
void twpanel::Retirer_de_la_selection(TCalque* c, std::int32_t i) {
  std::vector<std::int32_t> garder;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (const tindex* r = c->col_select->At(k); r != nullptr && r->pos != i) garder.push_back(r->pos);
  c->vide_selection();
  for (std::int32_t k : garder) c->addindex(k);
}

void twpanel::WMLBUTTONUP(TMessage& msg) {
  // -1 stands for no target. A release below the last row leaves it so, and Deplacer_l_element
  // then refuses the move.
  index_d_arriver = -1;
  if (deja && GetCapture() == hwindow) ReleaseCapture();
  TCalque* c = MainWindow_calque_actif();
  if (deja && localiser && c != nullptr) {
    const std::int32_t y = GET_Y_LPARAM(msg.LParam), x = GET_X_LPARAM(msg.LParam);
    GetClientRect(hwindow, &xy_rect);
    const std::int32_t H = Pas_des_lignes(), S = GetScrollPos(hwindow, SB_VERT);
    const std::int32_t n = c->count();
    for (std::int32_t i = 0; i < n; ++i)
      if (x >= 0 && x < xy_rect.right && y >= i * H - S && y < (i + 1) * H - S) index_d_arriver = std::clamp(i, 0, n - 1);
    if (index_d_arriver == -1 && y <= 0) index_d_arriver = 0;
    Deplacer_l_element(c, index_depart, index_d_arriver);
  }
  // Cleared whether or not anything moved, before the redraw, so that the next paint shows no
  // marker.
  deja = false;
  localiser = false;
  Redraw(-1);
}

// Moves an element to just after the row it was dropped on, or to the front when arrivee is 0.
// Returns false and changes nothing if an index is out of range or the row was dropped on itself,
// which is what a plain click amounts to.
bool twpanel::Deplacer_l_element(TCalque* c, std::int32_t depart, std::int32_t arrivee) {
  const std::int32_t n = c->count();
  if (depart < 0 || depart >= n || arrivee < 0 || arrivee > n || depart == arrivee) return false;
  node* e = c->at(depart);
  // The element changes place without being freed.
  c->list->SetOwnsObjects(false);
  c->list->Extract(e);
  // The selection holds positions, and these no longer match once an element has been taken out.
  c->vide_selection();
  // Extraction has already shifted the rows after depart down by one. Moving 2 to 5 inserts at 5,
  // since the old row 5 is now at 4; moving 5 to 2 inserts at 3, as row 2 has not moved.
  std::int32_t cible = arrivee == 0 ? 0 : arrivee > depart ? arrivee : arrivee + 1;
  // arrivee may equal n. With 7 elements, dropping at 7 is brought back to 6, the end of the list
  // once the element is out.
  cible = std::min(cible, c->count());
  c->list->Insert(cible, e);
  c->list->SetOwnsObjects(true);
  c->addindex(cible);
  if (Disque_window_services() != nullptr)
    Disque_window_services()->Redraw(trec_pref.bool_radio_Annuler_les_fonctions_de_selection != 0 ? 2271 : -1);
  MainWindow_selection_changer();
  return true;
}

// ---- 4. pop-up menu and commands -----------------------------------------------------

void twpanel::WMRButtonDown(TMessage& msg) {
  if (en_aide()) return;
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const std::int32_t i = Ligne_sous_le_point(y, GetScrollPos(hwindow, SB_VERT), Pas_des_lignes());
  TForme* f = i >= 0 ? c->forme(i) : nullptr;
  if (f == nullptr) return;
  // In the eye column a right click toggles visibility and opens no menu.
  if (x < kColonneOeil) {
    f->visible = !f->visible;
    Redraw(-1);
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    return;
  }
  Index_l_element_selectionner = i;
  c->vide_selection();
  c->addindex(i);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  Redraw(-1);
  Redessiner_les_regles();
  HMENU m = CreatePopupMenu();
  // A menu does not free the bitmaps attached to its items. Those loaded here are kept until the
  // menu is destroyed and then deleted; the zoom image is attached without going through article,
  // so it stays out of this list.
  std::vector<HBITMAP> images;
  auto article = [&](UINT id, const char* texte, HBITMAP image) {
    wutil::Appendmenu(m, MF_STRING, id, texte);
    if (image != nullptr) {
      wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, image, image);
      images.push_back(image);
    }
  };
  article(101, "Renomer l'élément", LoadBitmapA(nullptr, MAKEINTRESOURCEA(9529)));
  article(100, "Supprimer l'élément", LoadBitmapA(nullptr, MAKEINTRESOURCEA(10065)));
  article(105, "Grouper les éléments avec ce nom", LoadBitmapA(nullptr, MAKEINTRESOURCEA(9901)));
  article(102, "Grouper par nom", LoadBitmapA(nullptr, MAKEINTRESOURCEA(9901)));
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 104, "Zoom sur cet élément");
  // The property console's zoom-on-selection glyph, kept by its owner.
  if (HBITMAP z = Image_du_menu_du_zoom("ZOOM_SELECTION")) wutil::SetMenuItemBitmaps(m, 104, MF_BYCOMMAND, z, z);
  // The exact type test keeps tforme_Interpolation out: ungrouping is offered for plain groups.
  if (typeid(*f) == typeid(tforme_groupe)) article(103, "Dégrouper", LoadBitmapA(nullptr, MAKEINTRESOURCEA(9903)));
  POINT p{0, 0};
  GetCursorPos(&p);
  // The choice is not returned here. It reaches hwindow as a WM_COMMAND message and is handled in
  // WMCOMMAND, so the menu can be destroyed straight away.
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  for (HBITMAP b : images) DeleteObject(b);
}

void twpanel::WMCOMMAND(TMessage& msg) {
  switch (LOWORD(msg.WParam)) {
    case 100: Delete_element_selectionner(); break;
    case 101: Rename_element_selectionner(); break;
    case 102: ReGroupe_element_by_name(nullptr); break;
    case 103: Degrouper_l_element_selectionner(); break;
    case 104: Selec_and_zoom_sur_cette_element(); break;
    case 105: {
      TCalque* c = MainWindow_calque_actif();
      // The right click has made its row the whole selection, so the last selected element is the
      // one the menu was opened on.
      TForme* d = c != nullptr ? c->last_selection() : nullptr;
      const std::string nom = d != nullptr ? std::string(d->name) : std::string();
      ReGroupe_element_by_name(nom.c_str());
      break;
    }
    default: break;
  }
}

void twpanel::Delete_element_selectionner() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || c->forme(Index_l_element_selectionner) == nullptr) return;
  // Emptied while its positions still match the layer, before the removal shifts the rows that
  // follow.
  c->vide_selection();
  c->atfree(Index_l_element_selectionner);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1719);
  MainWindow_selection_changer();
}

// Replaces the way a name is asked for when it is set; null falls back on the dialog below. A
// replacement fills nom, at most taille characters, and returns false to leave the element's name
// alone.
bool (*demander_le_nom_de_l_element)(HWND owner, char* nom, std::int32_t taille) = nullptr;

namespace {
bool nom_par_le_dialogue(HWND owner, char* nom, std::int32_t taille) {
  TInputDialog d(nullptr, "Nom de l'élément", "Nom de l'élément", "", nom, std::uint16_t(taille), nullptr, 0, false,
                 false, false);
  return d.Execdialog(owner) == 1;
}
}  // namespace

void twpanel::Rename_element_selectionner() {
  TCalque* c = MainWindow_calque_actif();
  if (Disque_window_services() != nullptr) Disque_window_services()->Set_dirty();
  TForme* f = c != nullptr ? c->forme(Index_l_element_selectionner) : nullptr;
  if (f == nullptr) return;
  // One byte more than the 1024 characters asked for leaves room for the terminating zero. It
  // starts with the current name, so the user edits that name.
  char nom[1025] = {};
  Copier_un_nom_borne(nom, sizeof nom, f->name);
  auto demander = demander_le_nom_de_l_element != nullptr ? demander_le_nom_de_l_element : nom_par_le_dialogue;
  if (demander(hwindow, nom, 1024)) {
    // The element keeps the first 32 characters.
    Copier_un_nom_borne(f->name, 33, nom);
  }
  Redraw(-1);
  MainWindow_selection_changer();
}

// Gathers elements that share a name into one group, added at the end of the layer under the same
// name. With seul null each shared name is treated, otherwise just that one. From A, B, A comes B
// followed by the group A, which is not grouped again because nothing after it has its name.
void twpanel::ReGroupe_element_by_name(const char* seul) {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  // Members pass from the layer to a group, so the layer must not free them on the way. Ownership
  // comes back after the loop, and nothing in between returns early.
  c->list->SetOwnsObjects(false);
  c->vide_selection();
  bool fait = false;
  std::int32_t i = 0;
  while (i < c->count()) {
    TForme* f = c->forme(i);
    const std::string nom = f != nullptr ? std::string(f->name) : std::string();
    bool double_ = false;
    for (std::int32_t k = i + 1; k < c->count() && !double_; ++k)
      if (TForme* g = c->forme(k); g != nullptr && nom == g->name) double_ = true;
    if (f == nullptr || !double_ || (seul != nullptr && nom != seul)) {
      ++i;
      continue;
    }
    auto* groupe = new tforme_groupe(0, 0, 1, 1);
    Copier_un_nom_borne(groupe->name, 33, nom.c_str());
    for (std::int32_t k = i; k < c->count();) {
      TForme* g = c->forme(k);
      if (g != nullptr && nom == g->name) {
        // Extracting slides the following elements down by one, so k stays where it is. For the
        // same reason i is not advanced after a group has been made.
        c->list->Extract(g);
        groupe->groupe->insert(g);
      } else {
        ++k;
      }
    }
    groupe->calcul();
    c->list->Add(groupe);
    fait = true;
  }
  c->list->SetOwnsObjects(true);
  // Groups are added at the end, so this selects the last one created when there are several.
  if (fait) c->addindex(c->count() - 1);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1718);
  MainWindow_selection_changer();
}

void twpanel::Degrouper_l_element_selectionner() {
  // Posted, so the ungrouping runs after this handler has returned. Without a drawing window
  // nothing happens.
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, 1202, 0);
}

void twpanel::Selec_and_zoom_sur_cette_element() {
  // Sent rather than posted: the call returns once the drawing window has handled the command.
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, 9603, 0);
}
