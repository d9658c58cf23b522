// The drawing attributes dialog: its controls on the shared record, Apply,
// the closing undo step, the exclusions and visibility rules, colours,
// lasers and the border rosette.
#include "dialogs/dess_dialog.h"

#include <algorithm>  // clamp
#include <memory>

#include "dialogs/dess_controles.h"
#include "dialogs/dial_info.h"                // Tdial_edit_forme
#include "dialogs/dialgradian.h"              // dialogue_gradian
#include "dialogs/dialplume.h"                // dialogue_plume
#include "dialogs/unit_style.h"               // dialogue_style_de_ligne
#include "framework/dial_edit_forme.h"        // dial_edit_forme
#include "framework/wcontrol.h"               // TscrollBar
#include "view/disque_window_commandes.h"     // epaisseur_de_ligne_courante
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"       // rnd: halves to even
#include "foundation/relation.h"              // _10mm_to_log_pouce
#include "pictures/drawsym.h"                 // rozo_help_twip
#include "foundation/uregedit.h"
#include "framework/fenetre_de_dessin.h"      // Disque_window_Set_dirty
#include "framework/num_edit.h"               // TNumEdit_plus_moins
#include "framework/status_line.h"
#include "framework/wcontrol.h"               // Tcheckbox, Tstatic, TGroupebox
#include "framework/wmain_services.h"         // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"     // Disque_window_dessin
#include "model/gradient_editor.h"            // T_define_gradian, T_previsu_round_gradiant
#include "model/index_color.h"
#include "model/tforme_color.h"               // the current colours
#include "model/wformes.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"    // Actualiser_le_centre_de_controle
#include "view/color_dessin_button.h"
#include "view/dialogues_palette_fwd.h"       // dialogue_dessin_ouvert
#include "view/options_palette.h"             // kPaires_laser
#include "view/services_de_la_fenetre.h"
#include "view/outils.h"                      // the renderer indicator

// Carries drawing attributes between the selected shapes, the shared record ppr.Rec_dess and the
// dialog's controls. Appliquer goes from controls to record to shapes, and Actualisation takes the
// opposite way from the last selected shape. WMCOMMAND and WMnum_edit_change receive the user's
// actions, keep exclusive boxes consistent, apply at once or post the Apply command, and let
// Visibilite adjust the controls. boolean_modifier remembers that shapes were changed, so that
// Fermer can register one undo step for them. Global pointers and a refresh hook are set while the
// window is set up and must be released when it goes.
TDessDialog* DessDialog = nullptr;

namespace {

// Also the command the dialog posts to itself: posting lets the current handler finish its boxes
// and visibility before the shapes are changed.
constexpr std::int32_t kAppliquer = 1000;
constexpr std::int32_t kUndoLesAttributs = 1307;  // "Les attributs de dessin"
constexpr UINT WM_MISE_A_JOUR_ATTRIBUTS = 0x0400 + 1015;
constexpr UINT WM_SELECTION_CHANGEE = 0x0400 + 58;

TNumEdit_plus_moins* edit(TWinbase* d, std::int32_t id, std::int32_t chiffres, std::int32_t mini, std::int32_t maxi,
                          std::int32_t aide) {
  return new TNumEdit_plus_moins(d, id, chiffres, mini, maxi, aide);
}

// The stops of the rosette (the shared gradient list).
T_Col_point_couleur* rosette() { return col_point_couleur_degrade.get(); }

// The list is sorted again after each addition because command 1009 gives out positions by index
// and relies on the order. Without a list nothing is created.
void ajouter_un_arret(std::int32_t pos, COLORREF c) {
  if (T_Col_point_couleur* l = rosette()) {
    l->Add(new T_index_color(pos, c, true));
    l->Resort();
  }
}

// The drawing tool owner's renderer indicator.
void Indiquer_le_rendu(TEtat_Gdi_plus_alias genre) {
  // Without a drawing window or its tool owner the indicator is left as it is.
  if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr)
    Disque_window_services()->window_outils->Actu_l_indication_de_mode_Gdi_God(genre);
}

}  // namespace

TDessDialog::TDessDialog(TWinbase* owner, bool couleurs)
    : Taidedlgwindow_mini(owner, "DIALOG_DESSIN", 1651), avec_couleur(couleurs) {
  // Created in the record's order: the framework transfers them in it.
  P_epaisseur = edit(this, 1102, 5, 0, 9999, 6138);
  ch_progressive = new Tcheckbox(this, 1004, 6409);
  P_epaisseur_progressive = edit(this, 1001, 5, 0, 9999, 6139);
  ch_bordure = new Tcheckbox(this, 1103, 6140);
  P_epaisseur_bordure = edit(this, 1108, 5, 0, 9999, 6141);
  P_etape = edit(this, 1101, 5, 2, 66, 6142);
  ch_fermer = new Tcheckbox(this, 1115, 6143);
  ch_remplit = new Tcheckbox(this, 1116, 6143);
  ch_copy = new Tcheckbox(this, 1104, 6410);
  ch_and = new Tcheckbox(this, 1106, 6410);
  ch_or = new Tcheckbox(this, 1105, 6410);
  ch_xor = new Tcheckbox(this, 1107, 6410);
  ch_alternate = new Tcheckbox(this, 1109, 6422);
  ch_winding = new Tcheckbox(this, 1110, 6422);
  ch_transparent = new Tcheckbox(this, 1112, 6423);
  ch_opaque = new Tcheckbox(this, 1113, 6423);
  ch_masque = new Tcheckbox(this, 1114, 6423);
  P_tranparence = edit(this, 1120, 5, 0, 255, 6424);
  Ch_deuxieme_passage = new Tcheckbox(this, 1121, 6411);
  P_epaisseur_seconde = edit(this, 1122, 5, 0, 1000, 6412);
  avec_des_des_extremites_circulaires_aux_intersections_des_segments = new Tcheckbox(this, 1002, 0);
  valeur_numerique_du_dessin_du_rayon = edit(this, 1300, 5, 0, 1000, 0);
  check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = new Tcheckbox(this, 1600, 0);
  with_regular_circle_on_the_rozo = new Tcheckbox(this, 1003, 0);
  with_circle_who_as_diameter_of = edit(this, 1006, 5, 0, 1000, 0);
  Dans_ce_cas_afficher_une_division_concentrique = new Tcheckbox(this, 1007, 0);
  Afficher_une_ligne_avec_une_apparence_floue = new Tcheckbox(this, 1008, 0);
  Nombre_de_division_concentrique = edit(this, 1005, 2, 1, 64, 0);
  // Not transferred: colours, laser button, rosette, slider, group boxes and statics.
  color1 = new Tcolor_dessin_button(this, 150, 6036);
  color2 = new Tcolor_dessin_button(this, 151, 6036);
  color_bordure = new Tcolor_dessin_button(this, 152, 6036);
  Color_seconde = new Tcolor_dessin_button(this, 153, 6036);
  couleur_numerique_du_dessin_des_cercles = new Tcolor_dessin_button(this, 1100, 6036);
  popup_button = new tpopup_button(this, 200, 6167, false);
  define_gradian = new T_define_gradian(this, 2000, 0);
  define_gradian->genre_proprietaire = Tgenre_proprietaire::dess_dialog;
  show_gradian = new T_previsu_round_gradiant(this, 2010, 0);
  transparence_gradiant_cocarde = new T_previsu_round_transparence(this, 2011, 0);
  Move_de_droite_a_gauche = new TSlide_left_to_right(this, 154, 0);
  // These pointers are not kept: montrer and activer reach such children later by identifier.
  for (std::int32_t g : {800, 801, 802, 803, 804}) new TGroupebox(this, g, 0);
  for (std::int32_t s : {101, 102, 114, 115, 116, 421, 2001, 1200, 1201, 1301, 1133, 870})
    Tstatic::create_identifiant(this, s);
  // TransferData works directly on the shared record, without a copy. The controls above must stay
  // in step with its fields: inserting or moving one shifts those that follow.
  TransferBuffer = &ppr.Rec_dess;
  boolean_modifier = false;
  // Stays at 1 while the dialog is open; Fermer and the system close command put it back to 0.
  RegWritePrivateProfileInt("Attributs", "Afficher le dessin", 1);
}

TDessDialog::~TDessDialog() { oublier(); }

// Called when the window is destroyed and again by the destructor, so it must bear running twice:
// the flag restores the earlier refresh once, and the comparisons with this leave another dialog's
// registration alone.
void TDessDialog::oublier() {
  if (refresh_installe_) {
    wmain_services.actualiser_les_dialogues_d_attributs = refresh_precedent_;
    refresh_installe_ = false;
  }
  if (DessDialog == this) DessDialog = nullptr;
  if (dialogue_dessin_ouvert == this) {
    dialogue_dessin_ouvert = nullptr;
    dialogue_dessin_services = {};
  }
}

// The object outlives its window, so the globals are released here without waiting for the
// destructor.
void TDessDialog::wmdestroy(TMessage& msg) {
  Taidedlgwindow_mini::wmdestroy(msg);
  oublier();
}

std::string TDessDialog::GetClassName() { return "Design Dialog"; }

namespace {
// Returns the first child that has both the identifier and the type T, derived classes included; a
// child with the same identifier but another type is passed over. Callers must expect null.
template <class T>
T* enfant(TWinbase* d, std::int32_t id) {
  for (int i = 0; i < d->childlist->Count(); ++i)
    if (auto* c = dynamic_cast<T*>(d->childlist->Items(i)); c != nullptr && c->identifiant == id) return c;
  return nullptr;
}
}  // namespace

// A missing box counts as unticked.
bool TDessDialog::coche(std::int32_t id) {
  const Tcheckbox* b = enfant<Tcheckbox>(this, id);
  return b != nullptr && b->GetCheck();
}

void TDessDialog::cocher(std::int32_t id, bool oui) {
  if (Tcheckbox* b = enfant<Tcheckbox>(this, id)) b->SetCheck(oui ? -1 : 0);
}

// Numeric edits are shown and hidden through their own method, other controls through their window
// handle. An identifier that matches neither is ignored.
void TDessDialog::montrer(std::int32_t id, bool oui) {
  if (TNumEdit_plus_moins* e = enfant<TNumEdit_plus_moins>(this, id)) {
    e->show(oui ? SW_SHOW : SW_HIDE);
    return;
  }
  if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}

void TDessDialog::activer(std::int32_t id, bool oui) { Enable_win_item(id, oui ? -1 : 0); }

// The order matters: globals and hook first, then the record into the controls, then the
// exceptions for particular values, and only afterwards the notices of the edits. Visibilite comes
// late because it reads the boxes just filled.
void TDessDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  DessDialog = this;
  dialogue_dessin_ouvert = this;
  // These functions capture no dialog but look up DessDialog at each call, so they do nothing once
  // it is null. Their writes pass through ecrire_les_valeurs because they are not typing by the
  // user.
  dialogue_dessin_services.P_etape = [](std::int32_t n) {
    if (DessDialog != nullptr && DessDialog->P_etape != nullptr)
      DessDialog->ecrire_les_valeurs([n] { DessDialog->P_etape->Set_num_value(n, false, 0); });
  };
  dialogue_dessin_services.P_epaisseur_bordure = [](std::int32_t d) {
    if (DessDialog != nullptr && DessDialog->P_epaisseur_bordure != nullptr)
      DessDialog->ecrire_les_valeurs([d] { DessDialog->P_epaisseur_bordure->Set_num_value(d, false, 0); });
  };
  // The dialog follows the selection's attributes while it is open; the
  // refresh installed before keeps running first and comes back at the end.
  refresh_precedent_ = wmain_services.actualiser_les_dialogues_d_attributs;
  wmain_services.actualiser_les_dialogues_d_attributs = [avant = refresh_precedent_] {
    if (avant) avant();
    if (DessDialog != nullptr) DessDialog->Actualisation();
  };
  // A separate flag is needed because the saved function may itself be empty and so cannot show
  // whether there is something to restore.
  refresh_installe_ = true;
  ecrire_les_valeurs([this] { TransferData(TDirT_SetData); });
  const Trec_dess& r = ppr.Rec_dess;
  // The value 2 in the record greys the matching box. For the mask, the Transparent box is ticked
  // as well, so that the group still shows a choice.
  if (r.rb_masque == 2) {
    activer(1114, false);
    cocher(1112, true);
  }
  activer(1115, r.fermer != 2);
  activer(1116, r.remplit != 2);
  // Visibilite touches 152, 200 and 116 only when colours are shown, so what is set here without
  // them lasts, including the visible laser button.
  if (!avec_couleur) {
    for (std::int32_t id : {150, 151, 152, 114, 115, 116}) montrer(id, false);
    montrer(200, true);
  }
  // Notices are enabled after the first transfer; otherwise filling the edits could apply values
  // to the selection at opening.
  for (int i = 0; i < childlist->Count(); ++i)
    if (auto* e = dynamic_cast<TNumEdit*>(childlist->Items(i))) e->Enable_Previent_ton_Parent(true);
  Visibilite();
  Nom_du_bouton_plus_moins(RegGetPrivateProfileInt("Attributs", "Afficher le grand dialogue dessin", 0) == 0);
  // The owner-painted controls paint only when asked: ask them all now.
  RedrawWindow(hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Only the width changes; position and height are read back and kept. The stored value has the
// opposite sense, 1 for the large form, so a missing setting, read as 0, opens the small one.
void TDessDialog::Nom_du_bouton_plus_moins(bool petit) {
  taille_petite = petit ? -1 : 0;
  RegWritePrivateProfileInt("Attributs", "Afficher le grand dialogue dessin", petit ? 0 : 1);
  if (HWND b = GetDlgItem(hwindow, 1050)) SetWindowTextA(b, petit ? "Plus" : "Moins");
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  MoveWindow(hwindow, r.left, r.top, petit ? 335 : 740, r.bottom - r.top, TRUE);
}

void TDessDialog::Placer_la_bulle_d_aide(HDC dc) {
  if (taille_petite == 0) {
    Taidedlgwindow_mini::Placer_la_bulle_d_aide(dc);
    return;
  }
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // In the narrow form the help mark is placed against the right edge: a client width of 329 puts
  // it between 315 and 329. rect_help is updated with it so that the area matches the drawing.
  rect_help = {c.right - 14, 1, c.right, 18};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

// With several shapes selected, the last one supplies the values. Without a selection the controls
// keep what they show.
void TDessDialog::Actualisation() {
  tcol_plan* dessin = Disque_window_dessin();
  if (dessin == nullptr) return;
  TCalque* calque = MainWindow_calque_actif();
  TForme* f = calque != nullptr ? calque->last_selection() : nullptr;
  if (f == nullptr) return;
  try {
    // The name is seen from the record: set fills the record from the shape, and get, used in
    // Appliquer, carries the record into the shape. The transfer to the controls must therefore
    // come second.
    f->set_dess_attributs();
    ecrire_les_valeurs([this] { TransferData(TDirT_SetData); });
  } catch (...) {
    Signaler_l_echec("Lecture des attributs de l'élément « " + std::string(f->name) + " »");
  }
  Visibilite();
  InvalidateRect(hwindow, nullptr, TRUE);
}

// Returns true when at least one selected shape was changed. No undo step is made here:
// boolean_modifier leaves that to Fermer, so many small changes while the dialog is open do not
// each add one.
bool TDessDialog::Appliquer() {
  if (Disque_window_dessin() == nullptr) return false;
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return false;
  // The record must be read from the controls before the loop, as each shape takes its attributes
  // from it.
  TransferData(TDirT_GetData);
  const std::int32_t transparence = P_tranparence != nullptr ? P_tranparence->Get_num_value() : 255;
  bool change = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* f = calque->formindex(i);
    if (f == nullptr) continue;
    boolean_modifier = true;
    change = true;
    f->get_dess_attributs(TQA_tout);
    // The clamp comes before the conversion to a byte: a typed 300 would otherwise wrap round to
    // 44 where 255 is meant.
    f->Set_transparent(std::uint8_t(std::clamp(transparence, 0, 255)));
    f->calcul();
  }
  if (change) {
    // The open windows that show the selection's attributes follow it.
    if (auto* info = dynamic_cast<Tdial_edit_forme*>(dial_edit_forme.dialogue)) info->Affiche_couleur();
    Disque_window_Set_dirty();
    wmain_MainWindow_invalidate();
    // Posted, so the drawing window handles it after this call has returned.
    if (HWND d = Disque_window_handle()) PostMessageA(d, WM_MISE_A_JOUR_ATTRIBUTS, 0, 0);
    if (dialogue_gradian != nullptr && dialogue_gradian->hwindow != nullptr) dialogue_gradian->Actualisation();
    if (dialogue_style_de_ligne != nullptr && dialogue_style_de_ligne->hwindow != nullptr)
      dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
    Actualiser_le_centre_de_controle();
  }
  return change;
}

// Registers the undo step only if a shape was changed, then clears the flag so that the same
// changes are not registered twice.
void TDessDialog::Fermer() {
  if (boolean_modifier) {
    if (tcol_plan* dessin = Disque_window_dessin()) dessin->Annul_Action(kUndoLesAttributs, TK_Pas_d_indication_du_temps);
    PostMessageA(hwindow, WM_SELECTION_CHANGEE, 0, 0);
    if (HWND d = Disque_window_handle()) {
      PostMessageA(d, WM_MISE_A_JOUR_ATTRIBUTS, 0, 0);
      PostMessageA(d, WM_SELECTION_CHANGEE, 0, 0);
    }
    boolean_modifier = false;
  }
  RegWritePrivateProfileInt("Attributs", "Afficher le dessin", 0);
  // Cleared before the window is destroyed, so that code running meanwhile finds no open dialog.
  // wmdestroy then restores the refresh hook through oublier.
  DessDialog = nullptr;
  dialogue_dessin_ouvert = nullptr;
  DestroyWindow(hwindow);
}

// Works out the state from the check boxes at each call and keeps no memory of the previous one,
// so it can follow any change. Handlers must set their boxes before calling it.
void TDessDialog::Visibilite() {
  const bool progressive = coche(1004), bordure = coche(1103), deuxieme = coche(1121);
  montrer(1001, progressive);
  activer(1001, progressive);
  montrer(2001, progressive);
  activer(2001, progressive);
  montrer(1120, coche(1112));
  activer(870, bordure);
  for (std::int32_t id : {1108, 1101}) {
    montrer(id, bordure);
    activer(id, bordure);
  }
  for (std::int32_t id : {1200, 1201, 2000, 2010, 2011, 1009}) montrer(id, bordure);
  if (avec_couleur)
    for (std::int32_t id : {152, 200, 116}) montrer(id, bordure);
  TCalque* calque = MainWindow_calque_actif();
  // Apply is available only while the active layer has a selection.
  activer(kAppliquer, calque != nullptr && calque->count_sel() > 0);
  activer(1122, deuxieme);
  montrer(153, deuxieme);
  const bool ronds = coche(1002), reguliers = coche(1003), arc_en_ciel = coche(1600);
  // Circles at the joints (1002) win over the regular ones (1003). The radius edit 1300 belongs to
  // the first case alone, and colour button 1100 disappears in both when the rainbow box supplies
  // the colours: with 1003 ticked and 1600 not, 1100 shows and 1300 is hidden.
  if (ronds) {
    activer(1301, true);
    activer(1133, !arc_en_ciel);
    montrer(1300, true);
    montrer(1100, !arc_en_ciel);
    activer(1600, true);
  } else if (reguliers) {
    activer(1600, true);
    montrer(1100, !arc_en_ciel);
    activer(1133, !arc_en_ciel);
    activer(1301, false);
    montrer(1300, false);
  } else {
    for (std::int32_t id : {1301, 1133, 1600}) activer(id, false);
    montrer(1300, false);
    montrer(1100, false);
  }
  activer(1007, reguliers);
  montrer(1005, coche(1007));
  // Filling is offered only with neither border nor progressive width, and not when the record
  // holds 2. This replaces the simpler test made at set-up.
  activer(1116, !bordure && !progressive && ppr.Rec_dess.remplit != 2);
}

void TDessDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);  // a clicked check box has flipped already
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  // Edit notices end here and never reach the switch, so an edit's identifier cannot be taken for
  // a command.
  if (HIWORD(msg.WParam) == EN_CHANGE) {
    // A value typed into a numeric edit is a change of that edit, as one
    // made with its spin button; the dialog's own writes and a write whose
    // notice follows (spin button, wheel, slider) are not taken twice.
    TNumEdit* e = nullptr;
    for (int i = 0; i < childlist->Count() && e == nullptr; ++i)
      if (auto* c = dynamic_cast<TNumEdit*>(childlist->Items(i)); c != nullptr && c->identifiant == id) e = c;
    if (e != nullptr && e->bool_Enable_Previent_ton_Parent && !e->Ecrit_avec_avis() && !ecrit_par_le_dialogue_) {
      TMessage m{};
      // WMnum_edit_change reads only the identifier from wParam, so this message is enough to take
      // the usual path.
      m.WParam = WPARAM(id);
      WMnum_edit_change(m);
    }
    return;
  }
  switch (id) {
    case kAppliquer: Appliquer(); break;
    // The window has been destroyed, so this returns at once and skips the Visibilite call at the
    // end.
    case 2: Fermer(); return;
    case 1007: case 1600: case 1002: case 1003: case 1004: case 1103: case 1116: case 1121:
      // Progressive width, border and second pass exclude one another: ticking one clears the
      // other two, unticking one leaves them alone. The progressive width starts at half the main
      // one, rounded down, so 25 gives 12; it is written as the dialog's own value to avoid an
      // extra apply.
      if (id == 1004 && coche(1004)) {
        ecrire_les_valeurs([this] { P_epaisseur_progressive->Set_num_value(P_epaisseur->Get_num_value() / 2, false, 0); });
        cocher(1121, false);
        cocher(1103, false);
      } else if (id == 1103 && coche(1103)) {
        cocher(1121, false);
        cocher(1004, false);
        // A border needs colours, so an empty rosette receives one stop at each end. Existing
        // stops are kept.
        if (rosette() != nullptr && rosette()->Count() == 0) {
          ajouter_un_arret(0, 0xFFFF00);
          ajouter_un_arret(1000, 0x6075F9);
        }
      } else if (id == 1121 && coche(1121)) {
        cocher(1103, false);
        cocher(1004, false);
      }
      // The Apply command waits in the queue until the boxes and the visibility are settled.
      PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
      break;
    case 1009: {
      // Spreads the stops evenly over 0 to 1000 by index: four stops give n = 3 and the positions
      // 0, 333, 667 and 1000. With fewer than two, n would be 0 or less, hence the test. The
      // selection is not changed by this command.
      if (T_Col_point_couleur* l = rosette(); l != nullptr && l->Count() > 1) {
        const std::int32_t n = l->Count() - 1;
        for (std::int32_t i = 0; i <= n; ++i)
          if (T_index_color* p = l->stop(i)) p->pos = rnd(i * 1000.0L / n);
      }
      if (define_gradian != nullptr) define_gradian->Redraw(-1);
      if (show_gradian != nullptr) show_gradian->Redraw(-1);
      break;
    }
    case 1050: Nom_du_bouton_plus_moins(taille_petite == 0); break;
    case 1104: case 1105: case 1106: case 1107:
      // Works like radio buttons: the clicked box is ticked again even if the click had just
      // cleared it, so one mode always remains chosen.
      for (std::int32_t m = 1104; m <= 1107; ++m) cocher(m, m == id);
      Appliquer();
      Indiquer_le_rendu(TEGPA_Gdi);  // drawing modes need plain GDI
      break;
    case 1109:
      // Sets both boxes outright, since a click on the ticked one has already cleared it.
      cocher(1109, true);
      cocher(1110, false);
      Unit_status::Show_string("Appliquer la règle de remplissage Paire/Impair");
      Appliquer();
      break;
    case 1110:
      cocher(1110, true);
      cocher(1109, false);
      Unit_status::Show_string("Appliquer sans la règle de remplissage Paire/Impair");
      Appliquer();
      break;
    // Nothing is applied here. The choice reaches the shapes at the next apply, while Visibilite
    // shows or hides the transparency edit 1120 at once.
    case 1112: case 1113: case 1114:
      for (std::int32_t m = 1112; m <= 1114; ++m) cocher(m, m == id);
      break;
    case 1115:
      // The mask box can be used only while the closed box is ticked.
      activer(1114, coche(1115));
      PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
      break;
    case 1010: case 1011: case 1012:
      Indiquer_le_rendu(id == 1010 ? TEGPA_plus : id == 1011 ? TEGPA_alias : TEGPA_Gdi);
      break;
    default: break;
  }
  if (hwindow != nullptr) Visibilite();
}

void TDessDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // The toggle command closes the dialog through this message too. The pointers are cleared
    // before the base class acts, so the dialog counts as closed from here on.
    DessDialog = nullptr;
    dialogue_dessin_ouvert = nullptr;
    RegWritePrivateProfileInt("Attributs", "Afficher le dessin", 0);
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TDessDialog::WMnum_edit_change(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  Appliquer();
  switch (id) {
    case 1001:
      // Changing the progressive width implies wanting it, so its box is ticked and the border's
      // cleared; 1108 does the reverse.
      cocher(1004, true);
      cocher(1103, false);
      break;
    case 1102: {
      // The edit counts tenths of a millimetre and the layer takes twips. The current width stays
      // in tenths, and a result of 0 twips is not stored, so the last real width remains in the
      // settings.
      const std::int32_t dixiemes = P_epaisseur->Get_num_value();
      const std::int32_t twips = _10mm_to_log_pouce(dixiemes);
      epaisseur_de_ligne_courante = dixiemes;
      if (twips != 0) RegWritePrivateProfileInt("&", "Épaisseur de la Bordure", twips);
      if (TCalque* calque = MainWindow_calque_actif()) calque->Appliquer_un_parametre(Tchoose_epaisseur_contour, twips, 0);
      wmain_MainWindow_invalidate();
      Unit_status::Show_a_message(("Application de l'épaisseur de tracé à la sélection = " + std::to_string(dixiemes) +
                                   " " + "dixième de millimètre")
                                      .c_str(),
                                  3200, kStatusBleu, -1);
      break;
    }
    case 1108:
      cocher(1103, true);
      cocher(1004, false);
      break;
    case 1120:
      if (TCalque* calque = MainWindow_calque_actif(); calque != nullptr && calque->last_selection() != nullptr) {
        // Read back from the shape, not from the edit, so this relies on the Appliquer call above
        // having already set it.
        transparence_par_defaut = std::uint8_t(calque->last_selection()->Get_transparent());
        // The pen-to-pen dialog shows the transparency just applied.
        if (dialogue_plume != nullptr && dialogue_plume->hwindow != nullptr && dialogue_plume->scroll_transparence != nullptr) {
          dialogue_plume->scroll_transparence->SetPosition(transparence_par_defaut);
          dialogue_plume->Set_scroll_value();
        }
      }
      break;
    case 1300:
      // A radius makes sense only with circles at the joints, so editing it ticks 1002, and the
      // rainbow box as well.
      if (!coche(1002)) cocher(1002, true);
      if (!coche(1600)) cocher(1600, true);
      break;
    default: break;
  }
  Visibilite();
}

// wParam carries the handle of the button that was painted and lParam the colour. The button's
// identifier decides which current colour is set, and unknown buttons are ignored before anything
// is posted.
void TDessDialog::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const std::int32_t id = bouton != nullptr ? GetDlgCtrlID(bouton) : 0;
  // Recolours the stops lying exactly at pos. Buttons 150 and 152 therefore drive the two ends of
  // the rosette, 0 and 1000, and the stops between keep their colours.
  auto arrets_a = [c](std::int32_t pos) {
    if (T_Col_point_couleur* l = rosette())
      for (std::int32_t i = 0; i < l->Count(); ++i)
        if (T_index_color* p = l->stop(i); p != nullptr && p->pos == pos) p->color = c;
  };
  switch (id) {
    case 150:
      couleur_pinceau_courante = c;
      arrets_a(0);
      break;
    case 152:
      couleur_laser_courante = c;
      arrets_a(1000);
      break;
    case 151: brosse_courante.lbColor = c; break;
    case 153:
      brosse_seconde_courante.lbColor = c;
      if (Color_seconde != nullptr) Color_seconde->Redraw(-1);
      break;
    case 1100:
      ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles = c;
      if (couleur_numerique_du_dessin_des_cercles != nullptr) couleur_numerique_du_dessin_des_cercles->Redraw(-1);
      break;
    default: return;
  }
  // Only these two buttons alter stops, so only they need the gradient views repainted.
  if (id == 150 || id == 152) {
    if (define_gradian != nullptr) define_gradian->Redraw(-1);
    if (show_gradian != nullptr) show_gradian->Redraw(-1);
  }
  PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

// Lasers are numbered from 1 and the table from 0: laser 20 is entry 19. Other numbers are refused
// before the table is read.
void TDessDialog::wmset_laser(TMessage& msg) {
  const std::int32_t n = std::int32_t(msg.WParam);
  if (n < 1 || n > 20) return;
  couleur_pinceau_courante = kPaires_laser[n - 1].premiere;
  couleur_laser_courante = kPaires_laser[n - 1].seconde;
  if (color1 != nullptr) color1->Redraw(-1);
  if (color_bordure != nullptr) color_bordure->Redraw(-1);
  // With the border on, the laser replaces the whole rosette by its two colours and is applied.
  // With it off, only the current colours and their buttons change.
  if (coche(1103)) {
    if (T_Col_point_couleur* l = rosette()) {
      l->Freeall();
      ajouter_un_arret(0, kPaires_laser[n - 1].premiere);
      ajouter_un_arret(1000, kPaires_laser[n - 1].seconde);
    }
    if (define_gradian != nullptr) define_gradian->Redraw(-1);
    if (show_gradian != nullptr) show_gradian->Redraw(-1);
    Appliquer();
  }
}

void TDessDialog::wmtell_parent_slider_move(TMessage&) {
  if (show_gradian != nullptr) show_gradian->Redraw(-1);
  Appliquer();
  if (transparence_gradiant_cocarde != nullptr) {
    // Resets the strip's display only. The field is set directly, without Position_du_pointeur, so
    // no stop receives this value.
    transparence_gradiant_cocarde->position = 100;
    transparence_gradiant_cocarde->Redraw(-1);
  }
}

void TDessDialog::wmactualise_transparence(TMessage& msg) {
  // 12345 in lParam announces the choice of another stop, whose position from 0 to 1000 is in
  // wParam: the strip follows and nothing is applied. Another value means that a transparency has
  // changed; the strip sends 0 after writing its stop.
  if (msg.LParam == 12345) {
    if (transparence_gradiant_cocarde != nullptr) {
      transparence_gradiant_cocarde->un_de_ces_plot_transparent = std::int32_t(msg.WParam);
      transparence_gradiant_cocarde->Redraw(-1);
    }
  } else {
    Appliquer();
  }
  if (show_gradian != nullptr) show_gradian->Redraw(-1);
}

// Opens the dialog or, if it is open, asks it to close. The last selected shape fills the record
// first, so that a new dialog opens with its attributes when set-up transfers the record.
void Ouvrir_ou_fermer_le_dialogue_dessin(TWinbase* owner) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque != nullptr)
    if (TForme* f = calque->last_selection()) f->set_dess_attributs();
  if (DessDialog != nullptr) {
    // Posted, so the dialog is still open when this function returns.
    PostMessageA(DessDialog->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  // The dialog object outlives its window (a dialog's object is not freed
  // with it): the last one is kept here until the next opening.
  static auto* dernier = new std::unique_ptr<TDessDialog>;
  // The new dialog is built before reset deletes the previous one, whose destructor calls oublier.
  // The constructor does not set the global pointers or the hook, so that late clean-up cannot
  // undo the new registration.
  dernier->reset(new TDessDialog(owner, true));
  (*dernier)->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true);
}
