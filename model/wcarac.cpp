// wcarac: the rows of the list windows, the refresh of the typography
// windows and the operations on one run of the selected text block.

#include "model/wcarac.h"

#include <algorithm>  // min
#include <string>

#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"             // GetCursorPos, ScreenToClient, ShowWindow
#include "framework/console_neutre.h"      // console_neutre
#include "model/document_de_la_fenetre.h"     // Disque_window_dessin
#include "framework/fenetre_de_dessin.h"     // Disque_window_Set_dirty
#include "framework/wmain_services.h"              // MainWindow_calque_actif, wmain_services
#include "foundation/wmain_state.h"            // video_inverse

// ---- 1. sizes and placement -------------------------------------------------------------

std::int32_t Taille_de_la_table(std::int32_t index) {
  // The index counts from 1 while the array counts from 0. Anything outside the table gives 0
  // instead of reading past its ends.
  return index >= 1 && index <= kNombreDeTailles ? kTaillesTypographiques[index - 1] : 0;
}

// Maps three separate ranges of command numbers to a size: 100 to 419 give 1 to 320, 9801 to 9823
// give table entries 1 to 23, and 18000 to 18300 give 0 to 300. Since 0 is a possible result, a
// number outside the ranges is reported as -1.
std::int32_t Taille_de_la_commande(std::int32_t id) {
  if (id >= 100 && id <= 419) return id - 99;
  if (id >= 9801 && id <= 9823) return Taille_de_la_table(id - 9800);
  if (id >= 18000 && id <= 18300) return id - 18000;
  return -1;
}

std::string Texte_de_la_taille(std::int32_t taille) {
  return (taille == 1 ? std::string("1 Pt") : std::to_string(taille) + " Pts") + " Didot";
}

TPoint Position_de_la_fenetre(std::int32_t sx, std::int32_t sy, std::int32_t largeur, std::int32_t hauteur,
                              std::int32_t largeur_ecran, std::int32_t hauteur_ecran, bool plusieurs_ecrans,
                              const TRect& ecran) {
  // With one screen only the right and bottom edges are held: sx 1900 with a width of 300 on a
  // screen 1920 wide gives 1620.
  if (!plusieurs_ecrans) return TPoint{std::min(sx, largeur_ecran - largeur), std::min(sy, hauteur_ecran - hauteur)};
  std::int32_t x = std::min(sx, (ecran.right - ecran.left) - largeur);
  std::int32_t y = std::min(sy, (ecran.bottom - ecran.top) - hauteur);
  if (x < ecran.left) x = ecran.left + sx;
  if (y < ecran.top) y = ecran.top + sy;
  return TPoint{x, y};
}

// ---- 2. rows ----------------------------------------------------------------------------

namespace {

constexpr COLORREF kOrangeSurvol = 630011;  // RGB(251, 155, 9)

// The cursor in the window's client coordinates.
TPoint curseur_dans(HWND window) {
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without a window the point stays in screen coordinates.
  if (window != nullptr) ScreenToClient(window, &p);
  return TPoint{p.x, p.y};
}

}  // namespace

void TUn_attrib::List(HWND window, HDC dc, std::int32_t row, const TRect& r) {
  const std::int32_t haut = row * 20;
  // Rows are 20 pixels apart. Row -1 starts at -20 and is still drawn, row -2 at -40 is not; rows
  // starting below the rectangle are skipped too, before any GDI object is made.
  if (haut < -23 || haut > r.bottom) return;
  // The colour swatch, outlined in the context's pen.
  HBRUSH pinceau = CreateSolidBrush(de_cette_couleur);
  HGDIOBJ ancien_pinceau = SelectObject(dc, pinceau);
  RoundRect(dc, 2, haut, 22, haut + 16, 4, 4);
  // The old brush goes back first, because GDI does not delete a brush still selected in a context
  // and it would leak.
  SelectObject(dc, ancien_pinceau);
  DeleteObject(pinceau);
  // The body size in the context's font.
  SetBkMode(dc, TRANSPARENT);
  const COLORREF texte_avant = GetTextColor(dc);
  // As a COLORREF, 0xFF0000 is blue. It serves the size number only; the former colour returns
  // right after.
  if (video_inverse) SetTextColor(dc, 0xFF0000);
  const std::string corps = std::to_string(size_font);
  TextOutA(dc, 22, haut, corps.c_str(), int(corps.size()));
  SetTextColor(dc, texte_avant);
  // The face name in its own style, cut to fit.
  HFONT fonte = CreateFontA(17, 0, 0, 0, typography_grasse ? 700 : 400, typographie_italic, typographie_sousligner,
                            typographie_strikeout, 0, 0, 0, 0, 0, font_name.c_str());
  HGDIOBJ ancienne = SelectObject(dc, fonte);
  std::string nom = font_name;
  SIZE taille{0, 0};
  // The name loses one byte at a time until it measures less than the limit. taille keeps the last
  // measure, which the hover test below uses as the width and height of the text.
  while (!nom.empty()) {
    GetTextExtentPoint32A(dc, nom.c_str(), int(nom.size()), &taille);
    if (taille.cx < r.right - 20) break;
    nom.pop_back();
  }
  if (!nom.empty()) {
    const TPoint c = curseur_dans(window);
    // Hovering counts only over the measured name, not the whole row: for row 2 the zone starts at
    // x 58, y 40.
    const bool survol = c.x >= 58 && c.x < 58 + taille.cx && c.y >= haut && c.y < haut + taille.cy;
    SetTextColor(dc, de_cette_couleur);
    if (survol) {
      SetBkMode(dc, OPAQUE);
      // A run whose own colour is the hover orange would vanish on an orange ground, so its ground
      // is the orange with every channel inverted. Otherwise the ground is light grey (192 in each
      // channel) under console_neutre, or orange with white text.
      if (de_cette_couleur == kOrangeSurvol) {
        SetBkColor(dc, kOrangeSurvol ^ 0xFFFFFF);
      } else if (console_neutre) {
        SetBkColor(dc, 12632256);
      } else {
        SetBkColor(dc, kOrangeSurvol);
        SetTextColor(dc, 0xFFFFFF);
      }
    } else {
      SetBkMode(dc, TRANSPARENT);
    }
    TextOutA(dc, 58, haut, nom.c_str(), int(nom.size()));
    SetBkMode(dc, TRANSPARENT);
  }
  SelectObject(dc, ancienne);
  DeleteObject(fonte);
  SetTextColor(dc, texte_avant);
}

// Keeps at most the first 100 bytes; a shorter text is kept whole.
TArray_car::TArray_car(const std::string& texte) : my_caractere(texte.substr(0, 100)) {}

void TArray_car::List(HWND /*window*/, HDC dc, std::int32_t row, const TRect& /*r*/) {
  HFONT fonte = Get_MakeDefaultFont(14);
  HGDIOBJ ancienne = SelectObject(dc, fonte);
  // SetTextColor returns the colour it replaces, so this one call both sets black and saves the
  // value restored below.
  const COLORREF avant = SetTextColor(dc, 0);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 5, row * 20, my_caractere.c_str(), int(my_caractere.size()));
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  DeleteObject(fonte);
}

// ---- 3. selection test and refresh --------------------------------------------------------

bool is_a_block_of_true_type_is_selected() {
  // Searches the selections of all the document's plans, whereas Bloc_de_texte_selectionne looks
  // only at the last selection of one. This can therefore answer true while
  // Remplir_la_liste_des_caracteres finds no block and leaves the old rows in place.
  const tcol_plan* plan = Disque_window_dessin();
  if (plan == nullptr) return false;
  for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) {
    TCalque* calque = plan->calque(i);
    if (calque == nullptr) continue;
    for (std::int32_t k = 0; k <= calque->pred_count_sel(); ++k)
      if (dynamic_cast<TForme_bloc_de_true_type*>(calque->formindex(k)) != nullptr) return true;
  }
  return false;
}

void Redraw_les_fenetres_caracteres() {
  // calcule records that the selection search has already run, so it runs once at most when both
  // windows exist and not at all when neither does.
  bool calcule = false, selectionne = false;
  if (Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance) {
    selectionne = is_a_block_of_true_type_is_selected();
    calcule = true;
    if (selectionne) {
      Remplir_la_liste_des_caracteres();
      // w was read before the list was refilled, so the global pointer is tested again before w is
      // used.
      if (win_show_as_list_the_bloc_instance != nullptr && w->hwindow != nullptr) {
        ShowWindow(w->hwindow, SW_SHOW);
        w->Invalidate();
        ShowWindow(w->hwindow, SW_SHOW);
      }
    } else if (w->hwindow != nullptr) {
      ShowWindow(w->hwindow, SW_HIDE);
    }
  }
  if (Twin_Enum_Typo_du_document* w = win_Enum_Typo_du_document) {
    if (!calcule) selectionne = is_a_block_of_true_type_is_selected();
    if (selectionne) {
      w->Actualiser_la_liste_des_typographies();
      w->Invalidate();
      if (w->hwindow != nullptr) ShowWindow(w->hwindow, SW_SHOW);
    } else if (w->hwindow != nullptr) {
      ShowWindow(w->hwindow, SW_HIDE);
    }
  }
}

// ---- 4. the runs of the selected block ----------------------------------------------------

TForme_bloc_de_true_type* Bloc_de_texte_selectionne(TCalque* calque) {
  // Only the last selected shape counts: a text block selected before some other shape gives null.
  if (calque == nullptr || calque->count_sel() == 0) return nullptr;
  return dynamic_cast<TForme_bloc_de_true_type*>(calque->last_selection());
}

// Ordinals count the runs alone, from 0, skipping characters. In a collection of run, character,
// character, run, ordinal 1 is the item at position 3.
TUn_attrib* Attribut_d_ordinal(TForme_bloc_de_true_type* bloc, std::int32_t ordinal) {
  if (bloc == nullptr || !bloc->une_collection || ordinal < 0) return nullptr;
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < bloc->une_collection->count(); ++i) {
    auto* a = dynamic_cast<TUn_attrib*>(bloc->une_collection->at(i));
    if (a == nullptr) continue;
    if (n == ordinal) return a;
    ++n;
  }
  return nullptr;
}

// The reverse of Attribut_d_ordinal: position 3 in that example gives 1, and position 1, a
// character, gives -1. As Remplir_les_lignes_du_bloc copies the runs in order, an ordinal found in
// its rows also fits the block, although the positions differ.
std::int32_t Ordinal_de_l_attribut(const metalist& liste, std::int32_t position) {
  if (position < 0 || position >= liste.count() || dynamic_cast<TUn_attrib*>(liste.at(position)) == nullptr)
    return -1;
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < position; ++i)
    if (dynamic_cast<TUn_attrib*>(liste.at(i)) != nullptr) ++n;
  return n;
}

bool Supprimer_l_attribut(TForme_bloc_de_true_type* bloc, std::int32_t ordinal) {
  TUn_attrib* a = Attribut_d_ordinal(bloc, ordinal);
  if (a == nullptr) return false;
  // The ordinal is not a position, so the item is looked up again in the collection. The pointer a
  // must not be used afterwards. Nothing is refreshed here, unlike in
  // Appliquer_la_couleur_a_l_attribut.
  bloc->une_collection->atfree(bloc->une_collection->IndexOf(a));
  return true;
}

void Remplir_les_lignes_du_bloc(const TForme_bloc_de_true_type& bloc, metalist& lignes) {
  lignes.FreeAll();
  if (!bloc.une_collection) return;
  std::string tampon;
  for (std::int32_t i = 0; i < bloc.une_collection->count(); ++i) {
    node* item = bloc.une_collection->at(i);
    if (auto* a = dynamic_cast<TUn_attrib*>(item)) {
      // Pending characters become a row before the run does, which keeps the rows in text order.
      if (!tampon.empty()) {
        lignes.insert(new TArray_car(tampon));
        tampon.clear();
      }
      // The row is a clone, so the FreeAll at the next refill frees the copies and leaves the
      // block's own runs alone.
      lignes.insert(a->Clone());
    } else if (auto* c = dynamic_cast<Tun_carac*>(item)) {
      tampon += char(c->car);
      // Long texts are split every 30 characters: 70 characters between two runs give rows of 30,
      // 30 and 10.
      if (tampon.size() >= 30) {
        lignes.insert(new TArray_car(tampon));
        tampon.clear();
      }
    }
  }
  if (!tampon.empty()) lignes.insert(new TArray_car(tampon));
}

void Remplir_la_liste_des_caracteres() {
  Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance;
  if (w == nullptr) return;
  TForme_bloc_de_true_type* bloc = Bloc_de_texte_selectionne(MainWindow_calque_actif());
  if (bloc == nullptr) return;
  Remplir_les_lignes_du_bloc(*bloc, *w->list_the_bloque);
  // The scroller is updated after the refill, when the number of rows may have changed.
  w->Actualise_le_scroller();
}

bool Appliquer_la_couleur_a_l_attribut(std::int32_t ordinal, COLORREF couleur) {
  TUn_attrib* a = Attribut_d_ordinal(Bloc_de_texte_selectionne(MainWindow_calque_actif()), ordinal);
  if (a == nullptr) return false;
  // The colour goes into the block's own run before the refresh, because the refresh clones the
  // runs again for the list and would otherwise show the old colour.
  a->de_cette_couleur = couleur;
  Apres_un_changement_de_typographie(-1);
  return true;
}

// The common end of a typography change: refreshes the windows, marks the drawing as changed, then
// asks for a redraw if that service is set. annulation is handed on unchanged.
void Apres_un_changement_de_typographie(std::int32_t annulation) {
  Redraw_les_fenetres_caracteres();
  Disque_window_Set_dirty();
  if (wmain_services.redraw) wmain_services.redraw(annulation);
}
