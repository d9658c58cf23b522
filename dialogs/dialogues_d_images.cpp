/*
 * Cuts, softens, edge-detects, erodes and convolves bitmap pictures of the active layer, by
 * commands that the last function enters in the window's command table. A command checks the layer
 * and the selection, runs a modal dialog, then redraws under its own number. The dialogs for
 * slices and soft edges just fill a shared record, and the work is done after OK. The other three
 * change the picture's own bitmap while they are open and keep copies taken in their constructors
 * to go back to. They hold plain pointers to the picture, which must therefore stay in the layer
 * until the dialog has ended.
 */
#include "dialogs/dialogues_d_images.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>  // strtol
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"              // Tforme_TBitMap
#include "bitmap/pixels_rvb.h"
#include "dialogs/images_de_la_selection.h"    // Image_selectionnee, Repeindre_l_image
#include "dialogs/placement_commun.h"          // Fenetre_de_placement
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/u_two_trans.h"  // progress_services
#include "foundation/relation.h"               // _10mm_to_log_pouce
#include "foundation/taille_doc_state.h"       // Rec_Taille_doc_partage
#include "foundation/u_fast_bitmap.h"
#include "foundation/uregedit.h"               // the stored matrix
#include "foundation/wutil.h"                  // GetTickCount
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "framework/help_pages.h"              // setcursor_wait
#include "framework/message_box.h"             // MessageBox
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"                      // T_Guide_couleur
#include "model/tforme_color.h"                // brosse_courante
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"             // EN_CHANGE
#include "platform/win/dialogs.h"              // MB_ flags, Get/SetDlgItemText
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"  // window_bitmap
#include "view/images_commandes.h"            // aide_utilisation, image_exacte, derniere_image_ou_message
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::uint16_t kIlFautUneImage = 8373;
constexpr std::uint16_t kAucunObjet = 8228;
constexpr std::uint16_t kPasFaite = 8363;

// The caller owns the result. The dialogs take such a copy before the first change and assign it
// back to undo their work.
std::unique_ptr<TBitmap> copie_de(TBitmap* b) {
  auto c = std::make_unique<TBitmap>();
  c->Assign(b);
  return c;
}

// Does nothing before the window exists or when the dialog has no control of that number, so state
// refreshes can call it at any time.
void montrer(TWinbase* w, std::int32_t id, bool visible) {
  if (w->hwindow == nullptr) return;
  if (HWND h = GetDlgItem(w->hwindow, id)) ShowWindow(h, visible ? SW_SHOW : SW_HIDE);
}

// Same tolerance as montrer, but the control stays visible and is greyed.
void activer(TWinbase* w, std::int32_t id, bool actif) {
  if (w->hwindow == nullptr) return;
  if (HWND h = GetDlgItem(w->hwindow, id)) EnableWindow(h, actif ? TRUE : FALSE);
}

}  // namespace

// ---- slices ----------------------------------------------------------------------------

TRec_decoupation& rec_decoupation = rec_decouper_en_tranche;

// The three radios, 200 to 202, stand for vertical, horizontal and mosaic; Setupwindow and Ok rely
// on that order. The bounds 2 and 100 of the number come back in Ok.
Tnumber_of_decoupation::Tnumber_of_decoupation(TWinbase* owner) : TDialog(owner, "D_NUMBER_OF_TRANCHE", 1157) {
  nombre = new TNumEdit_plus_moins(this, 100, 3, 2, 100, 3);
  for (int k = 0; k < 3; ++k) radios[k] = new Tradiobutton(this, 200 + k, 0);
  check_place_guide = new Tcheckbox(this, 300, 0);
  check_au_centre_de_element = new Tcheckbox(this, 301, 0);
}

// The base call comes first because the controls need their windows before values can be set.
// Flags in the record are -1 for true and 0 for false.
void Tnumber_of_decoupation::Setupwindow() {
  TDialog::Setupwindow();
  nombre->Set_num_value(rec_decoupation.number_of_tranche, false, 0);
  radios[0]->SetCheck(rec_decoupation.bool_vertical ? -1 : 0);
  radios[1]->SetCheck(rec_decoupation.bool_horizontal ? -1 : 0);
  radios[2]->SetCheck(rec_decoupation.bool_mosaique ? -1 : 0);
  check_place_guide->SetCheck(rec_decoupation.bool_guides ? -1 : 0);
  check_au_centre_de_element->SetCheck(rec_decoupation.bool_au_centre ? -1 : 0);
  // Centring concerns the guides, so its box can be used only while the guides box is ticked.
  activer(this, 301, check_place_guide->GetCheck());
}

// Runs after each command rather than for the guides box alone; the window test covers a command
// that has closed the dialog.
void Tnumber_of_decoupation::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  if (hwindow != nullptr) activer(this, 301, check_place_guide->GetCheck());
}

// The clamp holds the typed number to 2..100 whatever the edit returns. The centring flag is
// stored even when its box is greyed, which has no effect: without the guides flag no guide is
// placed.
void Tnumber_of_decoupation::Ok() {
  rec_decoupation.number_of_tranche = std::clamp(nombre->Get_num_value(), 2, 100);
  rec_decoupation.bool_vertical = radios[0]->GetCheck() ? -1 : 0;
  rec_decoupation.bool_horizontal = radios[1]->GetCheck() ? -1 : 0;
  rec_decoupation.bool_mosaique = radios[2]->GetCheck() ? -1 : 0;
  rec_decoupation.bool_guides = check_place_guide->GetCheck() ? -1 : 0;
  rec_decoupation.bool_au_centre = check_au_centre_de_element->GetCheck() ? -1 : 0;
}

// Replaces the picture b of layer c by its pieces and returns their number: n slices, or n * n
// pieces for a mosaic, so 3 gives 3 or 9. b must be in c and must not be used after the call. w
// may be null, and then no guide is placed.
std::int32_t Decouper_l_image(TCalque& c, Tforme_TBitMap* b, const TRec_decoupation& r, TDisque_window* w) {
  // At least two, whatever the record holds; this also keeps n from being zero in the divisions
  // below.
  const std::int32_t n = std::max(2, r.number_of_tranche);
  TBitmap* s = b->BitMap.get();
  const std::int32_t W = s->Width(), H = s->Height();
  const TRect e = b->rect;
  const std::int32_t L = e.right - e.left, Ht = e.bottom - e.top;
  const COLORREF kBleu = RGB(0, 0, 255), kSaumon = RGB(249, 117, 96), kRouge = RGB(255, 0, 0);
  // Places nothing without a window, without the guides option or when the window has no such
  // collection, so the calls below need no test of their own.
  auto guide = [&](bool vertical, std::int32_t position, COLORREF couleur) {
    if (w == nullptr || !r.bool_guides) return;
    Tcollec_guide* g = vertical ? w->wmsg.colec_guide_verticale : w->wmsg.colec_guide_horizontale;
    if (g != nullptr) g->insert(new T_Guide_couleur(position, couleur, true));
  };
  // release() hands the bitmap to the new element. The qualified call goes straight to the base
  // list's insert, and the pieces end up last in the layer, which the selection at the end counts
  // on.
  auto ajouter = [&](std::unique_ptr<TBitmap> image, const TRect& cadre) {
    c.metalist::insert(new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image.release(), 0, "",
                                          12, "arial", 0, ""));
  };
  std::int32_t pieces = 0;
  // The share done on the clock cursor and the progress line: per source
  // column (row) of the slices, per column of pieces in the mosaic.
  auto montrer_la_part = [](double part) {
    const std::int32_t pourcent = std::int32_t(pas_round(part * 100));
    Show_horloge_curseur(pourcent);
    Affiche_une_ligne_de_progression(pourcent, false, 0, pourcent, 100);
  };
  // All slices have the same size in pixels, rounded down: a width of 100 cut in 3 gives 33.
  const std::int32_t largeur = W / n, hauteur = H / n;
  // Makes the progress callback of slice p. p is captured by value because it is a parameter that
  // is gone when the callback runs. With 3 slices of 100 columns, column 50 of slice 2 gives (50 +
  // 100) / 300, shown as 50 %.
  auto par_colonne = [&](std::int32_t p) {
    return [&, p](std::int32_t i) { montrer_la_part(double(i + largeur * (p - 1)) / (double(largeur) * n)); };
  };
  // The same for horizontal slices, with rows in place of columns.
  auto par_ligne = [&](std::int32_t p) {
    return [&, p](std::int32_t i) { montrer_la_part(double(i + hauteur * (p - 1)) / (double(hauteur) * n)); };
  };
  // The guides placed are seen at once.
  auto avancer = [&](std::int32_t p) {
    if (r.bool_mosaique) montrer_la_part(double(p) / n);
    if (r.bool_guides && w != nullptr && w->hwindow != nullptr) {
      // Invalidate just marks the window; UpdateWindow paints it now, since no message loop runs
      // while the pictures are cut.
      w->Invalidate();
      UpdateWindow(w->hwindow);
    }
  };
  // The mosaic is tested first, then the horizontal cut; vertical slices are what remains.
  // bool_vertical is not read here.
  for (std::int32_t p = 1; p <= n; ++p) {
    if (r.bool_mosaique) {
      // p is the column and a the row, so the pieces of one column are inserted from top to bottom
      // before the next column starts.
      for (std::int32_t a = 1; a <= n; ++a) {
        ajouter(Morceau_d_image(s, (W / n) * (p - 1), (H / n) * (a - 1), W / n, H / n),
                {e.left + L * (p - 1) / n, e.top + Ht * (a - 1) / n, e.left + L * p / n, e.top + Ht * a / n});
        ++pieces;
      }
      // One pass places a horizontal and a vertical guide, as there are as many rows as columns.
      // For a picture 300 wide starting at 0 and cut in 3, the vertical ones fall at 0, 100 and
      // 200, or centred at 50, 150 and 250.
      if (r.bool_au_centre) {
        guide(false, e.top + Ht * (p - 1) / n + (Ht / n) / 2, kRouge);
        guide(true, e.left + L * (p - 1) / n + (L / n) / 2, kRouge);
      } else {
        guide(false, e.top + Ht * (p - 1) / n, kRouge);
        guide(true, e.left + L * (p - 1) / n, kRouge);
      }
    } else if (r.bool_horizontal) {
      // Multiplying before dividing makes neighbouring frames share their edge and the last one
      // end on the picture's edge: a height of 100 in 3 gives the edges 0, 33, 66 and 100.
      const TRect cadre{e.left, e.top + Ht * (p - 1) / n, e.right, e.top + Ht * p / n};
      ajouter(Morceau_d_image(s, 0, hauteur * (p - 1), W, hauteur, par_ligne(p), true), cadre);
      ++pieces;
      // Blue marks the middle of a slice, salmon its starting edge.
      guide(false, r.bool_au_centre ? (cadre.top + cadre.bottom) / 2 : cadre.top, r.bool_au_centre ? kBleu : kSaumon);
    } else {
      const TRect cadre{e.left + L * (p - 1) / n, e.top, e.left + L * p / n, e.bottom};
      ajouter(Morceau_d_image(s, largeur * (p - 1), 0, largeur, H, par_colonne(p)), cadre);
      ++pieces;
      guide(true, r.bool_au_centre ? (cadre.left + cadre.right) / 2 : cadre.left, r.bool_au_centre ? kBleu : kSaumon);
    }
    avancer(p);
  }
  // The mosaic's closing guides, at the bottom and the right edge, only with
  // the guides asked for (outside the picture when centred, so never then).
  if (r.bool_mosaique && r.bool_guides && !r.bool_au_centre) {
    guide(false, e.top + Ht, kRouge);
    guide(true, e.left + L, kRouge);
  }
  // The picture goes before the new indexes are worked out, because its removal shifts those
  // behind it. The pieces are then the last ones: 4 elements and 3 slices make 7, then 6 after the
  // removal, and the indexes 3 to 5 are selected.
  c.vide_selection();
  c.atfree(c.IndexOf(b));
  for (std::int32_t k = c.count() - pieces; k < c.count(); ++k) c.ajoute_l_index_i_ssi_il_ny_est_pas(k);
  return pieces;
}

// ---- soft edges ------------------------------------------------------------------------

TAdoucir& rec_adoucir = rec_adoucir_les_bords;

// Both distances run from 0 to 500, the same bounds as the clamps in Ok.
T_Dial_Adoucir_Les_Bords::T_Dial_Adoucir_Les_Bords(TWinbase* owner) : TDialog(owner, "DIAL_ADOUCIR", 0) {
  dh = new TNumEdit_plus_moins(this, 100, 5, 0, 500, 10);
  dv = new TNumEdit_plus_moins(this, 101, 5, 0, 500, 10);
  proportion = new Tradiobutton(this, 200, 0);
  lumiere = new Tradiobutton(this, 201, 0);
  bords = new Tcheckbox(this, 202, 0);
  inverse = new Tcheckbox(this, 203, 0);
}

// Both radios are set from proportionnel alone, so exactly one of them is checked whatever lumiere
// holds in the record.
void T_Dial_Adoucir_Les_Bords::Setupwindow() {
  TDialog::Setupwindow();
  dh->Set_num_value(rec_adoucir.dh, false, 0);
  dv->Set_num_value(rec_adoucir.dv, false, 0);
  proportion->SetCheck(rec_adoucir.proportionnel ? -1 : 0);
  lumiere->SetCheck(rec_adoucir.proportionnel ? 0 : -1);
  bords->SetCheck(rec_adoucir.bords ? -1 : 0);
  inverse->SetCheck(rec_adoucir.inverse ? -1 : 0);
}

// Both flags are taken from the same radio, which keeps them opposite in the record: with lumiere
// checked, proportionnel is 0 and lumiere is -1.
void T_Dial_Adoucir_Les_Bords::Ok() {
  rec_adoucir.dh = std::clamp(dh->Get_num_value(), 0, 500);
  rec_adoucir.dv = std::clamp(dv->Get_num_value(), 0, 500);
  rec_adoucir.proportionnel = lumiere->GetCheck() ? 0 : -1;
  rec_adoucir.lumiere = lumiere->GetCheck() ? -1 : 0;
  rec_adoucir.bords = bords->GetCheck() ? -1 : 0;
  rec_adoucir.inverse = inverse->GetCheck() ? -1 : 0;
}

// ---- edge detection --------------------------------------------------------------------

TDetecterDialog::TDetecterDialog(TWinbase* owner, Tforme_TBitMap* une_image)
    : TDialog(owner, "D_DETECTER", 0), image(une_image) {
  // Taken before any detection; Revenir puts these pixels back. Without a picture there is no
  // copy, and Executer and Revenir do nothing.
  if (image != nullptr) double_ = copie_de(image->BitMap.get());
  for (int k = 0; k < 5; ++k) radios[k] = new Tradiobutton(this, 100 + k, 0);
  edit_tolerance = new TNumEdit_plus_moins(this, 200, 3, 0, 255, 2);
}

TDetecterDialog::~TDetecterDialog() = default;

// The empty message has the command number 0, which matches no action in WMCOMMAND: it just brings
// the tolerance edit in line with the first radio.
void TDetecterDialog::Setupwindow() {
  TDialog::Setupwindow();
  radios[0]->SetCheck(-1);
  edit_tolerance->Set_num_value(2, false, 0);
  TMessage m{};
  WMCOMMAND(m);
}

// Works on the pixels as they stand, not on the copy, so repeated runs add up until Revenir.
void TDetecterDialog::Executer() {
  if (image == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  Effet_detecter_les_bords_d_une_image(image->BitMap.get(), case_recherche, edit_tolerance->Get_num_value());
  SetCursor(avant);
  Repeindre_l_image();
}

// The copy is kept, so the picture can be restored, changed and restored again.
void TDetecterDialog::Revenir() {
  if (image == nullptr || !double_) return;
  const HCURSOR avant = setcursor_wait();
  image->BitMap->Assign(double_.get());
  SetCursor(avant);
  Repeindre_l_image();
}

void TDetecterDialog::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // Choosing a radio just stores the kind of search, 100 to 104 becoming 0 to 4; command 1000 runs
  // it.
  if (id >= 100 && id <= 104) case_recherche = T_case_recherche(id - 100);
  if (id == 1000) Executer();
  // 2 is IDCANCEL: leaving by Cancel restores the picture like the button 1006, so the calling
  // command has nothing to undo.
  if (id == 1006 || id == 2) Revenir();
  // The first kind of search goes without the tolerance, so the edit is hidden and the control 500
  // greyed while it is chosen.
  const bool sans = radios[0]->GetCheck();
  // The edit's +/- buttons come and go with it.
  if (edit_tolerance->hwindow != nullptr) edit_tolerance->show(sans ? SW_HIDE : SW_SHOW);
  activer(this, 500, !sans);
}

// ---- erosion by depth ------------------------------------------------------------------

COLORREF couleur_eroder_forme = RGB(255, 0, 0);

namespace {
// The number shared by SetTimer, KillTimer and the test in WMtimer; the three must agree.
constexpr UINT kTimerAnimation = 108;
}

// Two copies with different lives. ancien_bitmap is what an erosion starts from and is replaced by
// the effects 1003 to 1005; old_image_de_depart keeps the picture as it was on opening and is
// never written again, for the reset and for Cancel.
TEroder_Forme::TEroder_Forme(TWinbase* owner, Tforme_TBitMap* image)
    : TDialog(owner, "DIALOG_ERODER", 0), une_forme_bitmap(image) {
  if (image != nullptr) {
    ancien_bitmap = copie_de(image->BitMap.get());
    old_image_de_depart = copie_de(image->BitMap.get());
  }
  profondeur = new TNumEdit_plus_moins(this, 1000, 3, 0, 256, 1);
  nombre = new TNumEdit_plus_moins(this, 1001, 3, 1, 49, 1);
  bool_check_Sans_profondeur = new Tcheckbox(this, 1002, 0);
  bool_check_Avec_une_variation_blanche = new Tcheckbox(this, 1006, 0);
  bool_check_Avec_des_liserer_multicouleurs = new Tcheckbox(this, 1007, 0);
  borne = new TNumEdit_plus_moins(this, 1008, 3, 1, 49, 12);
  bool_check_avec_cette_couleur = new Tcheckbox(this, 1009, 0);
  color_avec_cette_couleur = new Tcolor_eroder_button(this, 1010, 0);
}

COLORREF Tcolor_eroder_button::get_color() { return couleur_eroder_forme; }

// The high byte is dropped so that a plain RGB value is kept. The variable is global, so the
// colour lasts beyond this dialog, and the erosion is redone at once with it.
void TEroder_Forme::WMSet_Painture_Control(TMessage& msg) {
  couleur_eroder_forme = COLORREF(msg.LParam) & 0xFFFFFF;
  if (color_avec_cette_couleur != nullptr && color_avec_cette_couleur->hwindow != nullptr)
    InvalidateRect(color_avec_cette_couleur->hwindow, nullptr, FALSE);
  Do_the_erosion();
}

// Stops an animation still running if the window is still there; a closed window has already taken
// its timers with it.
TEroder_Forme::~TEroder_Forme() {
  if (timer_lancer && hwindow != nullptr) KillTimer(hwindow, kTimerAnimation);
}

void TEroder_Forme::Setupwindow() {
  TDialog::Setupwindow();
  profondeur->Set_num_value(1, false, 0);
  nombre->Set_num_value(1, false, 0);
  borne->Set_num_value(12, false, 0);
  // The notice to the parent is turned on once the starting values are in. borne does not get it:
  // its value is read at the next tick of the animation.
  profondeur->Enable_Previent_ton_Parent(true);
  nombre->Enable_Previent_ton_Parent(true);
  etats();
}

// Brings the dependent controls in line with the boxes. It changes no value, so it can run after
// any command or tick.
void TEroder_Forme::etats() {
  const bool sans = bool_check_Sans_profondeur->GetCheck();
  activer(this, 2000, !sans);
  activer(this, 1000, !sans);
  // The depth's spin buttons go with the depth.
  if (profondeur->un_plus_moins != nullptr && profondeur->un_plus_moins->hwindow != nullptr)
    ShowWindow(profondeur->un_plus_moins->hwindow, sans ? SW_HIDE : SW_SHOW);
  activer(this, 1009, bool_check_Avec_une_variation_blanche->GetCheck());
  montrer(this, 1010, bool_check_avec_cette_couleur->GetCheck());
}

// The number of passes of the next animation tick, starting again at 1 past the bound or past 49,
// the edit's own maximum. With a bound of 12, 5 gives 6 and 12 gives 1.
std::int32_t TEroder_Forme::Passes_suivantes(std::int32_t passes, std::int32_t borne_superieure) {
  const std::int32_t n = passes + 1;
  return n > 49 || n > borne_superieure ? 1 : n;
}

// Erodes again from ancien_bitmap, so the number of passes is a total: going from 3 to 4 runs four
// passes from the start, not one more. The flag turns away a second call, which can come from a
// message dispatched inside the loop.
void TEroder_Forme::Do_the_erosion() {
  if (une_forme_bitmap == nullptr || !ancien_bitmap || erosion_en_cours_) return;
  TOptions_eroder o;
  o.sans_profondeur = bool_check_Sans_profondeur->GetCheck();
  o.variation_blanche = bool_check_Avec_une_variation_blanche->GetCheck();
  o.multicouleur = bool_check_Avec_des_liserer_multicouleurs->GetCheck();
  o.cette_couleur = bool_check_avec_cette_couleur->GetCheck();
  o.profondeur = profondeur->Get_num_value();
  o.couleur = couleur_eroder_forme;
  const std::int32_t n = nombre->Get_num_value();
  // Leaves before the start image is assigned, so the picture keeps its present look.
  if (n < 1) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  une_forme_bitmap->BitMap->Assign(ancien_bitmap.get());
  erosion_en_cours_ = true;
  // Clears the flag on each way out, including the return in the middle of the loop; a flag left
  // set would block all later erosions.
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{erosion_en_cours_};
  for (std::int32_t passe = 1; passe <= n; ++passe) {
    // One waiting message goes through between passes, so the dialog
    // answers during a long erosion.
    MSG attente{};
    if (PeekMessageA(&attente, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&attente);
      DispatchMessageA(&attente);
    }
    // The message just dispatched may have closed the dialog, so the window is tested again before
    // the pass.
    if (une_forme_bitmap == nullptr || hwindow == nullptr) return;
    const std::int32_t pourcent = passe * 100 / n;
    Affiche_une_ligne_de_progression(pourcent, false, 0, pourcent, 100);
    // A pass erodes the result of the one before and puts a new bitmap in the element; a pointer
    // taken from BitMap before the pass must not be used after it.
    une_forme_bitmap->BitMap = Eroder_selon(une_forme_bitmap->BitMap.get(), o, Plusieurs_coeurs());
    // Each pass shows at once, without the wait cursor over the picture.
    TDisque_window* w = Fenetre_de(Fenetre_de_placement());
    const bool curseur = w != nullptr && w->Bool_show_cursor_when_redraw;
    if (w != nullptr) w->Bool_show_cursor_when_redraw = false;
    Repeindre_l_image();
    if (w != nullptr) w->Bool_show_cursor_when_redraw = curseur;
  }
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ",
                                         std::int32_t(std::int64_t(wutil::GetTickCount()) - debut), 3200, true);
}

// Called by the command after the dialog has ended without OK. It goes back to the picture of the
// opening, not to ancien_bitmap, which may hold one of the effects.
void TEroder_Forme::Cancel() {
  if (une_forme_bitmap != nullptr && old_image_de_depart) {
    une_forme_bitmap->BitMap->Assign(old_image_de_depart.get());
    Repeindre_l_image();
  }
}

void TEroder_Forme::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  switch (id) {
    case 3:
      // Both the shown picture and the start of later erosions go back; resetting the picture
      // alone would bring an earlier effect back at the next erosion. The edits and boxes keep
      // their values.
      if (une_forme_bitmap != nullptr && old_image_de_depart) {
        ancien_bitmap->Assign(old_image_de_depart.get());
        une_forme_bitmap->BitMap->Assign(old_image_de_depart.get());
        Repeindre_l_image();
      }
      break;
    case 4:
      // One button starts and stops the animation, and its text names what the next click does.
      // The first tick comes 50 ms after the start.
      timer_lancer = !timer_lancer;
      if (hwindow != nullptr) {
        if (timer_lancer)
          SetTimer(hwindow, kTimerAnimation, 50, nullptr);
        else
          KillTimer(hwindow, kTimerAnimation);
        SetDlgItemTextA(hwindow, 4, timer_lancer ? "Stop" : "Animation");
      }
      break;
    case 1003: case 1004: case 1005: {
      if (une_forme_bitmap == nullptr) break;
      // The effect starts from the opening picture, so choosing several in turn does not pile them
      // up. What it leaves in the picture becomes the new start for the erosions.
      une_forme_bitmap->BitMap->Assign(old_image_de_depart.get());
      if (TDisque_window* w = Fenetre_de(Fenetre_de_placement())) w->Executer_le_second_etage(id == 1003 ? 29 : id == 1004 ? 27 : 28);
      ancien_bitmap->Assign(une_forme_bitmap->BitMap.get());
      Repeindre_l_image();
      break;
    }
    case 1006:
      // The multicoloured edging excludes the white variation and the single colour. The box just
      // clicked wins and the others are cleared before the erosion reads them.
      bool_check_Avec_des_liserer_multicouleurs->SetCheck(0);
      Do_the_erosion();
      break;
    case 1007:
      bool_check_Avec_une_variation_blanche->SetCheck(0);
      bool_check_avec_cette_couleur->SetCheck(0);
      Do_the_erosion();
      break;
    case 1002: case 1009: Do_the_erosion(); break;
    case 1000: case 1001:
      // Typed digits arrive as the edit's change notice.
      if (HIWORD(msg.WParam) == EN_CHANGE) Do_the_erosion();
      break;
    default: break;
  }
  // Done after each command, even one without a case above, because the boxes may have changed.
  etats();
}

// Receives the changes the edits report once Setupwindow has turned their notice on.
void TEroder_Forme::WMnum_edit_change(TMessage&) { Do_the_erosion(); }

// The new count is written first because Do_the_erosion reads it from the edit. A tick dispatched
// during a running erosion still moves the count on but starts no second erosion, so a slow
// picture skips some counts.
void TEroder_Forme::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerAnimation) return;
  nombre->Set_num_value(Passes_suivantes(nombre->Get_num_value(), borne->Get_num_value()), false, 0);
  Do_the_erosion();
  etats();
}

// ---- convolutions ----------------------------------------------------------------------

namespace {

// 3 x 3 rows set in the middle of the 5 x 5 matrix.
constexpr TPreset_de_convolution p3(const char* nom, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                    std::int32_t e, std::int32_t f, std::int32_t g, std::int32_t h, std::int32_t i,
                                    std::int32_t dv, bool gris = false, bool neg = false, bool est = false,
                                    bool vit = false) {
  // The nine values land at the indexes 6 to 8, 11 to 13 and 16 to 18, with e at 12, the centre;
  // the outer ring stays 0.
  return {nom, {0, 0, 0, 0, 0, 0, a, b, c, 0, 0, d, e, f, 0, 0, g, h, i, 0, 0, 0, 0, 0, 0}, dv, gris, neg, est, vit};
}

// The order is that of the radios 200 to 214, so an entry moved here changes what a radio loads.
// In several entries the weights add up to the number that follows them: 32 for Adoucir, 98 for
// Flou Gaus, 16 for Durcir.
constexpr TPreset_de_convolution kPresets[15] = {
    p3("Neutre", 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
    p3("Anti Alias", 0, 0, 0, 0, 1, 1, 0, 1, 1, 4),
    p3("Adoucir", 1, 2, 1, 2, 20, 2, 1, 2, 1, 32),
    {"Flou Gaus", {1, 2, 4, 2, 1, 2, 4, 8, 4, 2, 4, 8, 16, 8, 4, 2, 4, 6, 4, 2, 1, 2, 4, 2, 1}, 98, false, false,
     false, false},
    p3("Durcir", -1, -2, -1, -2, 28, -2, -1, -2, -1, 16),
    p3("Durcir plus", 0, -1, 0, -1, 5, -1, 0, -1, 0, 1),
    p3("Lithographie", -5, -5, -5, -5, 42, -5, -5, -5, -5, 2),
    p3("Passe Haut", -1, -1, -1, -1, 9, -1, -1, -1, -1, 1),
    p3("Relief", 0, -1, 0, -1, 1, 1, 0, 1, 0, 1),
    p3("Estamper", 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, false, false, true),
    p3("Traits", 1, 1, 1, 1, -8, 1, 1, 1, 1, 1, false, true),
    p3("Contour", 3, 3, 3, 3, -25, 3, 3, 3, 3, 1, true, true),
    p3("Sculpture", 0, -1, -1, 0, 2, 0, 0, 0, 0, 1, true, true),
    p3("Vitrage", 0, -1, -1, 0, 2, 0, 0, 0, 0, 1, true, true, false, true),
    p3("Illumination", 1, 1, 1, 1, 10, 1, 1, 1, 1, 10),
};

// The matrix cells' texts, kept between openings.
char cellules_de_la_matrice[26][11] = {};

// The text must be a number to its end: "-12" gives -12, while an empty cell, a lone "-" or "3x"
// gives 0.
std::int32_t valeur_de_cellule(const char* t) {
  char* fin = nullptr;
  const long v = std::strtol(t, &fin, 10);
  return fin != t && *fin == 0 ? std::int32_t(v) : 0;
}

}  // namespace

// An index outside the table is brought to its nearest end: -1 gives the first preset and 20 the
// last.
const TPreset_de_convolution& Preset_de_convolution(std::int32_t k) { return kPresets[std::clamp(k, 0, 14)]; }

// The copy of the opening pixels serves Revenir. Without a picture none is made and the effects do
// nothing.
Tdial_appliquer_des_effet_bitmap::Tdial_appliquer_des_effet_bitmap(TWinbase* owner, Tforme_TBitMap* selection)
    : TDialog(owner, "D_APPLIQUER_EFFET", 1153), ma_selection(selection) {
  if (selection != nullptr) my_bitmap = copie_de(selection->BitMap.get());
  color_effet = new Tcolor_effet_button(this, 300, 0);
}

COLORREF Tcolor_effet_button::get_color() { return brosse_courante.lbColor & 0xFFFFFF; }

// The colour is the shared current brush, so the button, the colour window and the bitmap tool
// window are all marked for repainting. The effect is not run again: the colour counts at the next
// application.
void Tdial_appliquer_des_effet_bitmap::WMSet_Painture_Control(TMessage& msg) {
  brosse_courante.lbColor = COLORREF(msg.LParam) & 0xFFFFFF;
  if (color_effet != nullptr && color_effet->hwindow != nullptr) InvalidateRect(color_effet->hwindow, nullptr, FALSE);
  if (progress_services.colour_window)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, FALSE);
  if (window_bitmap != nullptr && window_bitmap->hwindow != nullptr) InvalidateRect(window_bitmap->hwindow, nullptr, FALSE);
}

Tdial_appliquer_des_effet_bitmap::~Tdial_appliquer_des_effet_bitmap() = default;

// Loads the first preset and checks its radio, so that the cells and the radios agree. The empty
// message then sets the state of the controls without running an effect.
void Tdial_appliquer_des_effet_bitmap::Setupwindow() {
  TDialog::Setupwindow();
  Affecter_la_matrice(0);
  if (hwindow != nullptr) CheckRadioButton(hwindow, 200, 214, 200);
  TMessage m{};
  WMCOMMAND(m);
}

// Sets the matrix, its divisor, the flags and the 25 cells together. The divisor and the flags
// come from a preset alone; editing cells leaves them as they were.
void Tdial_appliquer_des_effet_bitmap::Affecter_la_matrice(std::int32_t k) {
  const TPreset_de_convolution& p = Preset_de_convolution(k);
  std::copy(p.PF, p.PF + 25, matrice.PF);
  matrice.Dv = p.Dv;
  matrice.chkgris = p.gris;
  matrice.chkneg = p.negatif;
  estamper = p.estamper;
  vitrer = p.vitrer;
  for (int i = 0; i < 25; ++i) {
    std::snprintf(cellules_de_la_matrice[i], sizeof cellules_de_la_matrice[i], "%d", matrice.PF[i]);
    if (hwindow != nullptr) SetDlgItemTextA(hwindow, 100 + i, cellules_de_la_matrice[i]);
  }
}

// Takes the cells as typed into the matrix, and must run before an effect or typed changes are
// ignored. The limit of 11 counts the closing zero, so a cell gives at most 10 characters.
void Tdial_appliquer_des_effet_bitmap::Reload_the_matrice() {
  for (int i = 0; i < 25; ++i) {
    if (hwindow != nullptr) GetDlgItemTextA(hwindow, 100 + i, cellules_de_la_matrice[i], 11);
    matrice.PF[i] = valeur_de_cellule(cellules_de_la_matrice[i]);
  }
}

// Stamping is tested first, then the glass effect; other presets go through the plain convolution.
// It works on the present pixels, so each application adds to the last.
void Tdial_appliquer_des_effet_bitmap::Effets() {
  if (ma_selection == nullptr) return;
  TBitmap* b = ma_selection->BitMap.get();
  const HCURSOR avant = setcursor_wait();
  if (estamper)
    Estampage(b, Direction, Decalage, brosse_courante.lbColor & 0xFFFFFF);
  else if (vitrer)
    Vitrage(b, matrice, Plusieurs_coeurs());
  else
    Convoluer(b, matrice, Get_Cpu_Count() > 1);
  Repeindre_l_image();
  SetCursor(avant);
}

// The first stage is shown before the question, so the user judges it on the picture. Yes runs the
// second stage and clears the picture's file name; No keeps the first stage as it is.
void Tdial_appliquer_des_effet_bitmap::Appliquer_en_effet_bas_relief_dit_egyptien() {
  if (ma_selection == nullptr) return;
  TBitmap* b = ma_selection->BitMap.get();
  Bas_relief_egyptien(b, Get_Cpu_Count() > 1, false);
  Repeindre_l_image();
  if (MessageBox(hwindow, 8897, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    Bas_relief_egyptien(b, Get_Cpu_Count() > 1, true);
    ma_selection->nom_de_l_image.clear();
  }
  Repeindre_l_image();
}

// Clearing bool_appliquer tells the calling command that nothing is left to record, even if the
// dialog is then closed with OK.
void Tdial_appliquer_des_effet_bitmap::Revenir() {
  bool_appliquer = false;
  if (ma_selection != nullptr && my_bitmap) ma_selection->BitMap->Assign(my_bitmap.get());
  Repeindre_l_image();
}

void Tdial_appliquer_des_effet_bitmap::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  // A radio just loads its preset; the picture changes with the command 1000 or a number of
  // passes.
  if (id >= 200 && id <= 214) {
    Affecter_la_matrice(id - 200);
  } else if (id == 1000) {
    bool_appliquer = true;
    Reload_the_matrice();
    Effets();
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  } else if (id == 1002) {
    bool_appliquer = true;
    HMENU m = CreatePopupMenu();
    // The entries 1 to 24 send the commands 1004 to 1027, which come back to this method as a new
    // message and are handled by the next branch.
    for (int k = 1; k <= 24; ++k) wutil::Appendmenu(m, MF_STRING, UINT_PTR(1003 + k), std::to_string(k).c_str());
    POINT p{0, 0};
    GetCursorPos(&p);
    TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
  } else if (id >= 1004 && id <= 1027) {
    bool_appliquer = true;
    Reload_the_matrice();
    // The command number gives the passes: 1010 means 7. Each pass works on the result of the one
    // before.
    const std::int32_t n = id - 1003;
    const HCURSOR avant = setcursor_wait();
    for (std::int32_t passe = 1; passe <= n; ++passe) {
      Effets();
      const std::int32_t pourcent = std::int32_t(pas_round(passe * 100.0 / n));
      Affiche_une_ligne_de_progression(pourcent, false, 0, pourcent, 100);
    }
    SetCursor(avant);
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  } else if (id == 1001) {
    bool_appliquer = true;
    Appliquer_en_effet_bas_relief_dit_egyptien();
  } else if (id == 2000) {
    Revenir();
  } else if (id == 2) {
    // Cancel restores nothing here: the applied pixels stay, and just Revenir brings the old ones
    // back.
    Repeindre_l_image();
  } else if (id == 2003) {
    // Typed cells are read first so that they are what is stored, under the keys "00" to "24". The
    // divisor and the flags are not stored.
    Reload_the_matrice();
    for (int i = 0; i < 25; ++i) {
      char cle[4];
      std::snprintf(cle, sizeof cle, "%02d", i);
      RegWritePrivateProfileInt("Zizire N°15", cle, matrice.PF[i]);
    }
  } else if (id == 2004) {
    // Fills the cells alone; the matrix follows at the next Reload_the_matrice, which the apply
    // commands call first. The divisor and flags of the preset in use remain. A value that is not
    // stored is read as 0.
    for (int i = 0; i < 25; ++i) {
      char cle[4];
      std::snprintf(cle, sizeof cle, "%02d", i);
      std::snprintf(cellules_de_la_matrice[i], sizeof cellules_de_la_matrice[i], "%d",
                    RegGetPrivateProfileInt("Zizire N°15", cle, 0));
      if (hwindow != nullptr) SetDlgItemTextA(hwindow, 100 + i, cellules_de_la_matrice[i]);
    }
  }
  // Going back is offered only after an application, and the colour button shows only with the
  // stamping preset, the one that uses the colour.
  activer(this, 2000, bool_appliquer);
  montrer(this, 300, estamper);
}

// ---- the commands ----------------------------------------------------------------------

namespace {

// The first entry for a number stays and a later one is dropped, so registering twice adds no
// duplicate.
void inscrire(std::int32_t id, std::function<void(TDisque_window&, std::int32_t)> faire) {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == id) return;
  t.push_back({id, id, std::move(faire)});
}

// The colour window shows the picture's colours again.
void repeindre_la_fenetre_des_couleurs() {
  // The callback may not be installed, and it may return no window; both are accepted.
  if (progress_services.colour_window)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, FALSE);
}

void Effet_bitmap_decouper_en_plusieurs_tranches_verticales(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(1157)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  Invalidate_les_panneaux();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  Tnumber_of_decoupation d(&w);
  if (d.Execdialog(w.hwindow) != IDOK) return;  // nothing cut: no undo step
  const HCURSOR avant = setcursor_wait();
  // From here on b is no longer in the layer, so nothing below may use it.
  Decouper_l_image(*c, b, rec_decoupation, &w);
  SetCursor(avant);
  w.Redraw(1772);
  repeindre_la_fenetre_des_couleurs();
}

// The softened result is added as a new picture and the selected elements stay unchanged. A single
// selected picture is softened itself; any other selection makes the command work on a rendering
// of the drawing.
void Effet_bitmap_adoucir_les_bords(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count() == 0 || c->count_sel() == 0) {
    MessageBox(w.hwindow, kAucunObjet, MB_ICONERROR);
    return;
  }
  T_Dial_Adoucir_Les_Bords d(&w);
  if (d.Execdialog(w.hwindow) != IDOK) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const HCURSOR avant = setcursor_wait();
  // The dialog's place repainted before the work, and the panels.
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  Tforme_TBitMap* b = c->count_sel() == 1 ? image_exacte(c->last_selection()) : nullptr;
  std::unique_ptr<TBitmap> sortie;
  TRect cadre;
  if (b != nullptr) {
    TFastBitmap2 S;
    S.Copy(b->BitMap.get());
    sortie = pixels_rvb::nouveau_bitmap(S.W, S.H);
    // O gives access to the pixels of sortie: the softening writes through it and nothing is
    // copied back afterwards.
    TFastBitmap2 O;
    O.Copy(sortie.get());
    Adoucir_les_bords(S, O, rec_adoucir, nullptr);
    // The same shift on both axes keeps the size and leaves part of the original in sight beside
    // the result.
    const std::int32_t dx = _10mm_to_log_pouce(100);
    cadre = {b->rect.left + dx, b->rect.top + dx, b->rect.right + dx, b->rect.bottom + dx};
  } else {
    // The drawing rendered on the page colour, on blue and on green: a pixel
    // is the drawing's where either render shows it.
    tcol_plan* plan = w.wmsg.col_dessin;
    TPoint px{0, 0};
    const double zoom = w.wmsg.zoom_coef;
    std::unique_ptr<TBitmap> page(plan != nullptr ? w.Rendre_le_dessin(zoom, Rec_Taille_doc_partage.couleur, px)
                                                  : nullptr);
    std::unique_ptr<TBitmap> bleu(plan != nullptr ? w.Rendre_le_dessin(zoom, RGB(0, 0, 255), px) : nullptr);
    std::unique_ptr<TBitmap> vert(plan != nullptr ? w.Rendre_le_dessin(zoom, RGB(0, 255, 0), px) : nullptr);
    // All three renderings are needed; if one is missing, the message is shown and the layer stays
    // as it was.
    if (!page || !bleu || !vert) {
      SetCursor(avant);
      MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
      repeindre_la_fenetre_des_couleurs();
      return;
    }
    TFastBitmap2 S, V, O;
    S.Copy(bleu.get());
    V.Copy(vert.get());
    O.Copy(page.get());
    // A pixel is background only if it is pure blue on blue and pure green on green. A blue object
    // is blue in both renderings, so the green one reveals it; a single rendering would take it
    // for the page.
    Adoucir_les_bords(S, O, rec_adoucir, [&](std::int32_t x, std::int32_t y) {
      return S.Lire(x, y) != RGB(0, 0, 255) || V.GetPixel(x, y) != RGB(0, 255, 0);
    });
    cadre = {100, 100, 10 * O.W, 10 * O.H};
    // The page rendering was softened in place through O, so it becomes the new picture itself.
    sortie = std::move(page);
  }
  c->metalist::insert(new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, sortie.release(), 0, "",
                                         12, "arial", 0, ""));
  // The new element was inserted last, so its index is count() - 1; it becomes the whole
  // selection.
  c->vide_selection();
  c->ajoute_l_index_i_ssi_il_ny_est_pas(c->count() - 1);
  w.Redraw(1747);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ",
                                         std::int32_t(std::int64_t(wutil::GetTickCount()) - debut), 3200, true);
  SetCursor(avant);
  repeindre_la_fenetre_des_couleurs();
}

void effet_detecter_les_bords_d_une_image(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(1152)) return;
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  TDetecterDialog d(&w, b);
  // Without OK there is nothing to record: the dialog restores the pixels itself on Cancel.
  if (d.Execdialog(w.hwindow) == IDOK) {
    b->Image_changee();
    w.Redraw(1760);
  }
}

void Effet_bitmap_eroder_selon(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count() == 0 || c->count_sel() == 0) {
    MessageBox(w.hwindow, kAucunObjet, MB_ICONERROR);
    return;
  }
  // Exactly one element must be selected and it must be a picture; the dialog works on it
  // directly.
  Tforme_TBitMap* b = c->count_sel() == 1 ? image_exacte(c->last_selection()) : nullptr;
  if (b == nullptr) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  TEroder_Forme d(&w, b);
  if (d.Execdialog(w.hwindow) == IDOK) {
    b->Image_changee();
    w.Redraw(1942);
  } else {
    // Must run while d exists, because d owns the copy of the opening picture.
    d.Cancel();
  }
}

void effet_bitmap_appliquer_un_choix_d_effet(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(1153)) return;
  if (w.calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  Tdial_appliquer_des_effet_bitmap d(&w, b);
  const bool ok = d.Execdialog(w.hwindow) == IDOK;
  // False when nothing was applied or when the last action was Revenir, so the picture and the
  // drawing are left alone.
  if (!d.bool_appliquer) return;
  // The pixels changed stay however the dialog is closed: the picture no
  // longer names the file of its former pixels, which a drawing saved with
  // the pictures kept on disk would point to instead of the new ones.
  b->Image_changee();
  if (ok) {
    w.Redraw(1752);
  } else {
    // No step, but the drawing holds other pixels: closing it asks to save.
    w.Set_dirty();
  }
}

}  // namespace

// Ties the command numbers to their handlers. A number already in the table keeps its present
// handler, so a second call changes nothing.
void Inscrire_les_dialogues_d_images() {
  inscrire(9027, Effet_bitmap_decouper_en_plusieurs_tranches_verticales);
  inscrire(900, Effet_bitmap_adoucir_les_bords);
  inscrire(9013, effet_detecter_les_bords_d_une_image);
  inscrire(9524, Effet_bitmap_eroder_selon);
  inscrire(41, effet_bitmap_appliquer_un_choix_d_effet);
}
