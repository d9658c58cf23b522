// The text commands of the drawing window (the typography of a text line,
// the text of a label, block, line or button), and the two display
// services the whole program shows a measure and the duration of the last
// operation with.
#include <cstring>  // strncpy, memcpy
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_des_jeux_de_caracteres
#include "foundation/unity.h"            // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_draw.h"       // text_out_find
#include "foundation/trec_pref.h"       // the Varlen options
#include "foundation/wutil_fonts.h"      // Get_Make_Arial_Narrow, Get_Make_Arial, Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"   // Rozo_diagonale_xy
#include "framework/fenetres_du_shell.h"  // Ajouter_un_raccourcis
#include "framework/input_dialog.h"      // TInputDialog
#include "framework/wbase.h"             // TWinbase
#include "model/calque.h"                // TCalque
#include "model/col_plan.h"              // tcol_plan
#include "model/tforme_textes.h"         // tforme_ligne, tforme_text, tforme_little_texte
#include "framework/divadudidiv_panel.h"    // window_divadudidiv
#include "view/panneaux_state.h"         // the panels the measures and timings go to
#include "platform/gdi/gdi.h"            // device contexts, fonts
#include "platform/win/win.h"            // GetClientRect, InvalidateRect
#include "foundation/table_des_chaines.h"     // Texte_de_la_chaine
#include "framework/wmain_services.h"             // Invalidate_les_panneaux, barre_d_outils_principale
#include "foundation/wmain_state.h"           // interface_sombre
#include "view/disque_window_base.h"
#include "view/typographie_courante.h"
#include "view/numeros_des_commandes.h"  // kCmd...

// The shared typography values of the font dialog; they keep their values
// from one call to the next.
namespace {
// Edits the typography and text of selected elements, and draws measures and timings straight onto
// panels. The typography values below are shared: Edit_corps_de_typo_single loads them from the
// selected line and writes them back to it, Choisir_la_typographie_courante replaces them after a
// confirmed dialog, and Typographie_courante returns them together. Both kinds of dialog can be
// replaced through a function pointer of the window, with a local function used when it is null.
// The two display services force pending painting first and then draw over the result, so a later
// repaint of the panel can remove what they wrote.
char typo_fonte[32] = "Arial";
std::int32_t typo_taille = 12;
COLORREF typo_couleur = 0;
bool typo_gras = false, typo_italique = false, typo_souligne = false, typo_barre = false;

constexpr std::int32_t kLaTypographie = 2321;  // "La typographie"
constexpr std::int32_t kEditionDuTexte = 1527;  // "Édition du texte"

// Has the same signature as the window's demander_une_typographie, so that either one can be
// picked in a conditional expression; the two must change together.
bool dialogue_des_caracteres(HWND owner, char* nom, std::int32_t& taille, COLORREF& couleur, bool& gras,
                             bool& italique, bool& souligne, bool& barre) {
  return Affiche_le_dialogue_des_jeux_de_caracteres(owner, nom, taille, couleur, gras, italique, souligne, barre);
}

bool saisie_du_texte(HWND owner, char* texte, std::int32_t taille) {
  const std::string titre = Texte_de_la_chaine(kEditionDuTexte);
  // The size is narrowed to 16 bits, so a buffer passed here must not exceed 65535 bytes;
  // Editer_une_ligne_de_texte uses 1024.
  TInputDialog d(nullptr, titre.c_str(), titre.c_str(), "", texte, std::uint16_t(taille), nullptr, 0, false, false,
                 false);
  return d.Execdialog(owner) == IDOK;
}

HWND fenetre_de(TWinbase* w) { return w != nullptr ? w->hwindow : nullptr; }
bool est_visible(HWND h) { return h != nullptr && IsWindowVisible(h); }

// Measures with the font selected in the device context at that moment, so the caller selects its
// font first and measures again after changing it.
SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}
}  // namespace

void TDisque_window_base::Edit_corps_de_typo_single() {
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  // A null selection and an element of another type both give a null cast, so the one test below
  // covers the two cases.
  auto* ligne = dynamic_cast<tforme_ligne*>(calque->last_selection());
  if (ligne == nullptr) return;
  // At most 31 characters are copied, which leaves the last byte of the 32 for the terminator. The
  // colour is not loaded from the line.
  std::strncpy(typo_fonte, ligne->fonte.c_str(), sizeof typo_fonte - 1);
  typo_taille = ligne->size;
  typo_gras = ligne->bold;
  typo_italique = ligne->italic;
  typo_souligne = ligne->souslaligne;
  typo_barre = ligne->stylebarrer;
  auto dialogue = demander_une_typographie != nullptr ? demander_une_typographie : dialogue_des_caracteres;
  if (!dialogue(hwindow, typo_fonte, typo_taille, typo_couleur, typo_gras, typo_italique, typo_souligne, typo_barre))
    return;
  // The colour stays the line's own.
  ligne->fonte = typo_fonte;
  ligne->size = typo_taille;
  ligne->bold = typo_gras;
  ligne->italic = typo_italique;
  ligne->souslaligne = typo_souligne;
  ligne->stylebarrer = typo_barre;
  // The line is recalculated with its new font, size and styles before Redraw shows it.
  ligne->calcul();
  Redraw(kLaTypographie);
}

bool Choisir_la_typographie_courante(TDisque_window_base& w) {
  auto dialogue = w.demander_une_typographie != nullptr ? w.demander_une_typographie : dialogue_des_caracteres;
  // The dialog works on copies: a cancel keeps every value as it was.
  char fonte[sizeof typo_fonte];
  std::memcpy(fonte, typo_fonte, sizeof fonte);
  std::int32_t taille = typo_taille;
  COLORREF couleur = typo_couleur;
  bool gras = typo_gras, italique = typo_italique, souligne = typo_souligne, barre = typo_barre;
  if (!dialogue(w.hwindow, fonte, taille, couleur, gras, italique, souligne, barre)) return false;
  // Terminates the name whatever the dialog wrote, so the shared buffer that Typographie_courante
  // reads ends within its 32 bytes.
  fonte[sizeof fonte - 1] = '\0';
  std::memcpy(typo_fonte, fonte, sizeof fonte);
  typo_taille = taille;
  typo_couleur = couleur;
  typo_gras = gras;
  typo_italique = italique;
  typo_souligne = souligne;
  typo_barre = barre;
  // No element changes here, only the shared values, so the window is invalidated without the
  // Redraw that the editing commands use.
  w.Invalidate();
  return true;
}

Ttypographie_courante Typographie_courante() {
  return {typo_fonte, typo_taille, typo_couleur, typo_gras, typo_italique, typo_souligne, typo_barre};
}

// Finds the string to edit according to the type of the first selected element, edits a copy of
// it, then writes it back. The block and button pointers are kept because these two types need
// more work after the dialog.
void TDisque_window_base::Editer_une_ligne_de_texte() {
  TCalque* calque = calque_actif();
  if (calque == nullptr || calque->count_sel() == 0) return;
  TForme* premier = calque->first_selection();
  std::string* texte = nullptr;
  auto* bloc = dynamic_cast<tforme_text*>(premier);
  auto* bouton = dynamic_cast<Tforme_TBitMap*>(premier);
  if (auto* etiquette = dynamic_cast<tforme_little_texte*>(premier))
    texte = &etiquette->ligne;
  else if (bloc != nullptr)
    texte = &bloc->af.raf.texte;
  else if (auto* ligne = dynamic_cast<tforme_ligne*>(premier))
    texte = &ligne->ligne;
  else if (bouton != nullptr)
    texte = &bouton->text_du_bouton;
  // Besides stopping on types without text, this proves that `premier` is not null, since a cast
  // of null would have left `texte` null. The calls on it below rely on that.
  if (texte == nullptr) return;
  const char* libelle = premier->Get_libeller_du_bitmap();
  // Read before the dialog, since it records whether the label was empty before the edit. A null
  // label counts as not empty, so such a button keeps its text size and texture scale.
  const bool vide = libelle != nullptr && libelle[0] == '\0';
  std::vector<char> tampon(1024, '\0');
  // Copies at most 1023 characters into a zero-filled buffer, so the last byte remains a
  // terminator. A cancel leaves the element untouched because the dialog sees only this copy.
  std::strncpy(tampon.data(), texte->c_str(), tampon.size() - 1);
  auto saisie = demander_un_texte != nullptr ? demander_un_texte : saisie_du_texte;
  if (!saisie(hwindow, tampon.data(), std::int32_t(tampon.size()))) return;
  *texte = tampon.data();
  if (bloc != nullptr) bloc->af.raf.index = 0;
  if (bouton != nullptr && vide) {
    bouton->taille_text_du_bouton = 96;
    bouton->texture_scale.x = 0;
  }
  premier->calcul();
  Redraw(kEditionDuTexte);
  Ajouter_un_raccourcis(kCmdEditerLeTexte, kEditionDuTexte);
}

// ---- the measure -----------------------------------------------------------------------

namespace {
enum class Tplace { barre, annuler, defilement, autre };

// Erases the place of the previous text, then draws the new one directly in the window. The erased
// rectangle and the drawing position use the same formulas for each place, so a margin must be
// changed in both. For the tool bar with W = 1400 and a text 100 wide, both start at x = 812 and
// end at 912, which is 488 from the right edge.
void afficher_la_mesure_dans_cette_fenetre(HWND h, Tplace place, const std::string& ancienne,
                                           const std::string& texte) {
  TRect client{0, 0, 0, 0};
  GetClientRect(h, &client);
  const std::int32_t W = client.right, H = client.bottom;
  const std::int32_t hauteur = place == Tplace::annuler ? 18 : 24;
  HDC dc = GetDC(h);
  if (dc == nullptr) return;
  HFONT police = Get_Make_Arial_Narrow(hauteur);
  HGDIOBJ ancienne_police = SelectObject(dc, police);
  // The previous text's place is erased first; without one, the whole window.
  TRect efface = client;
  if (!ancienne.empty()) {
    const SIZE s = mesure(dc, ancienne);
    const std::int32_t t = (H - s.cy) / 2;
    switch (place) {
      case Tplace::barre:
        efface = TRect{W - s.cx - 488, t, W - 488, t + s.cy};
        break;
      case Tplace::annuler:
        efface = TRect{W - s.cx - 4, H - s.cy, W, H};
        break;
      default: {
        const std::int32_t x = (W - s.cx) / 2;
        efface = TRect{x, t, x + s.cx, t + s.cy};
      }
    }
  }
  InvalidateRect(h, &efface, TRUE);
  // Paints the invalidated area at once. Left pending, that paint would come after TextOutA and
  // wipe the new text.
  UpdateWindow(h);
  // Too wide for Arial Narrow: Arial 14; too wide for that too: not drawn.
  SIZE s = mesure(dc, texte);
  HFONT petite = nullptr;
  // With W = 200, a text 230 wide in the narrow face is measured again in Arial 14: at 180 it is
  // drawn, at 200 or more it is not, though the old text has been erased by then.
  if (s.cx >= W) {
    petite = Get_Make_Arial(14);
    SelectObject(dc, petite);
    s = mesure(dc, texte);
  }
  if (s.cx < W) {
    SetBkMode(dc, TRANSPARENT);
    // A COLORREF keeps blue in its high byte: 0xFF0000 is blue and 0x0000FF is red. White remains
    // for the dark interface and for the `autre` place.
    COLORREF couleur = 0xFFFFFF;
    if (!interface_sombre) {
      if (place == Tplace::annuler) couleur = 0x0000FF;
      if (place == Tplace::barre) couleur = 0xFF0000;
    }
    std::int32_t x = (W - s.cx) / 2, y = (H - s.cy) / 2;
    if (place == Tplace::barre) x = W - s.cx - 488;
    if (place == Tplace::annuler) {
      x = W - s.cx - 4;
      y = H - s.cy;
    }
    if (place == Tplace::defilement) {
      Rozo_diagonale_xy(dc, 0, 0, 0, 0, W, H, 0xFFFFFF, 0xFFFF00);
      couleur = 0xFF0000;
      x = 0;
    }
    SetTextColor(dc, couleur);
    TextOutA(dc, x, y, texte.c_str(), int(texte.size()));
  }
  // The first font goes back before the others are deleted, because a GDI font must not be deleted
  // while it is selected in a device context.
  SelectObject(dc, ancienne_police);
  DeleteObject(police);
  if (petite != nullptr) DeleteObject(petite);
  ReleaseDC(h, dc);
}
}  // namespace

void TDisque_window_base::Afficher_la_mesure(const std::string& texte) {
  // The order is the priority: the loop stops at the first visible window, so a measure appears in
  // one place at most.
  const struct {
    HWND h;
    Tplace place;
  } places[] = {{fenetre_de(wdepla_layer), Tplace::defilement},
                {fenetre_de(wpanel_annuler_state), Tplace::annuler},
                {fenetre_de(window_divadudidiv), Tplace::autre},
                {barre_d_outils_principale, Tplace::barre}};
  for (const auto& p : places) {
    if (!est_visible(p.h)) continue;
    if (p.place == Tplace::barre) {
      TRect r{0, 0, 0, 0};
      GetClientRect(p.h, &r);
      // The text ends 488 pixels from the right edge, so a tool bar narrower than 1350 is passed
      // over.
      if (r.right < 1350) continue;
    }
    afficher_la_mesure_dans_cette_fenetre(p.h, p.place, afficher_une_mesure_old, texte);
    break;
  }
  // Remembered even when no window could show it; the next call measures this string to know what
  // to erase.
  afficher_une_mesure_old = texte;
}

// ---- the time --------------------------------------------------------------------------

void TDisque_window_base::Afficher_le_temps(std::int64_t ms, const std::string& nom, bool annoncer,
                                            bool sans_panneau_menu) {
  // The duration and name are stored before the repaint is forced, so painting triggered here
  // already finds the new values.
  if (panel_layer && est_visible(fenetre_de(wpanel_layer)) && !wdepla_layer_bool_down) {
    temps_de_la_derniere_operation = ms;
    nom_de_la_derniere_operation = nom;
    if (annoncer) Invalidate_les_panneaux();
    if (HWND d = fenetre_de(wdepla_layer)) {
      InvalidateRect(d, nullptr, TRUE);
      UpdateWindow(d);
    }
  }
  if (sans_panneau_menu) return;
  HWND h = fenetre_de(wpanel_menu);
  if (!est_visible(h)) return;
  // UpdateWindow paints before it returns, so the flag is off for exactly that paint; it is then
  // set to true, whatever it was before.
  wpanel_menu_Scruter_usb = false;
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  wpanel_menu_Scruter_usb = true;
  TRect client{0, 0, 0, 0};
  GetClientRect(h, &client);
  const std::int32_t W = client.right, H = client.bottom;
  HDC dc = GetDC(h);
  if (dc == nullptr) return;
  // The narrow interface fonts (the Varlen options) give the narrow face.
  HFONT police = trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? Get_Make_Arial_Narrow(18)
                                                                          : Get_MakeDefaultCalibri(18, false);
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, OPAQUE);
  if (interface_sombre) {
    SetBkColor(dc, 0x800000);
    SetTextColor(dc, 0xFFFFFF);
  } else {
    SetBkColor(dc, 0xFFFFFF);
    SetTextColor(dc, 0xFF0000);
  }
  if (W > 120) {
    // The duration is reduced to 32 bits, which keeps it exact up to 2147483647 ms, a little under
    // 25 days.
    const std::string t =
        Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::uint32_t(ms)), true) + " ms";
    const SIZE s = mesure(dc, t);
    const std::int32_t x = W - s.cx - 8;
    // The time stands at the top from a width of 248 on, and at the bottom below that, except that
    // the next line moves widths 221 to 240 back to the top. A panel 230 wide thus gets y = 6, one
    // 200 wide H - s.cy.
    std::int32_t y = W >= 248 ? 6 : H - s.cy;
    if (W > 220 && W < 241) y = 6;
    TextOutA(dc, x, y, t.c_str(), int(t.size()));
    // Takes the same origin and string as the TextOutA above, so that "ms" falls in its place with
    // its own colour: cyan in the dark interface, green otherwise.
    text_out_find(dc, x, y, t, "ms", interface_sombre ? 0xFFFF00 : 0x00FF00);
  }
  // Above 280 the time is at the top, which leaves the bottom edge free for the name.
  if (W > 280 && !nom.empty()) {
    const SIZE s = mesure(dc, nom);
    TextOutA(dc, W - s.cx - 8, H - s.cy - 2, nom.c_str(), int(nom.size()));
  }
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(h, dc);
}
