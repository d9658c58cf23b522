/*
 * Edits the cast shadow of the selected shapes through the shared record ppr.Rec_Ombre, which is
 * also the dialog's transfer buffer. Loading goes from the last selected shape into the record and
 * on to the controls; applying reads the controls back into the record and hands it to each
 * selected shape. Buttons, check boxes and number edits reach that write either directly or
 * through command 1000, which the dialog sends or posts to itself, while command 0 only lays the
 * controls out again. Dial and slider moves write without an undo step, and the end of the drag
 * records it.
 */
#include "dialogs/dialombre.h"

#include <cstdio>  // snprintf
#include <memory>
#include <string>

#include "dialogs/console.h"            // Reconstruire_l_arbre_de_la_console
#include "dialogs/dialogue_attribut.h"
#include "foundation/progress_line.h"     // Affiche_une_ligne_de_progression
#include "framework/messages_prives.h"
#include "platform/system/clock.h"       // GetTickCount
#include "framework/cadre_button.h"      // Tombre_direction_button
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"          // Tcheckbox, Tstatic, TGroupebox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"       // T_define_ombre, T_previsu_linear_ombre, col_point_couleur_ombre
#include "model/index_color.h"
#include "model/wformes.h"
#include "panels/wpanelattr.h"        // Panneau_des_attributs
#include "platform/win/controls.h"       // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

TOmbreDialog* dialogue_ombre = nullptr;

namespace {

constexpr std::int32_t kAide = 521;
constexpr const char* kCle = "Afficher l'ombre";
constexpr const char* kLOmbre = "L'ombre";  // string 1353
constexpr UINT kTimer = 100;
// Above this many selected elements applying shows the progress line.
constexpr std::int32_t kSelectionLongue = 128;

// Owns the dialog object, while dialogue_ombre only tells whether it is open. Closing clears that
// pointer and leaves the object here until the next opening replaces it.
std::unique_ptr<TOmbreDialog>& objet_du_dialogue() {
  static std::unique_ptr<TOmbreDialog> d;
  return d;
}

// Makes the list on first use, so callers need no null test.
// Appliquer_les_indices_des_couleurs_de_transition replaces the whole list, so a reference must
// not be kept across that call.
T_Col_point_couleur& liste_de_l_ombre() {
  if (!col_point_couleur_ombre) col_point_couleur_ombre = std::make_unique<T_Col_point_couleur>();
  return *col_point_couleur_ombre;
}


// The edits hold whole hundredths: 250 gives "2.50" and 5 gives "0.05".
std::string deux_decimales(std::int32_t centiemes) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", centiemes / 100.0);
  return t;
}

}  // namespace

COLORREF Tcolor_ombre_button::get_color() {
  return identifiant == 104 ? ppr.Rec_Ombre.color_devant : ppr.Rec_Ombre.color_fond;
}

TOmbreDialog::TOmbreDialog(TWinbase* owner) : TIndicer_dialogue(owner, "DIALOG_OMBRE", kAide) {
  TransferBuffer = &ppr.Rec_Ombre;
  Check_enable = new Tcheckbox(this, 106, 6151);
  Check_Sinus = new Tcheckbox(this, 201, 6197);
  Plong = new TNumEdit_plus_moins(this, 102, 5, 1, 1000, 6153);
  Pdecalage = new TNumEdit_plus_moins(this, 103, 5, 0, 1000, 6154);
  Pepaisseur = new TNumEdit_plus_moins(this, 1000, 3, 0, 999, 0);
  Petape = new TNumEdit_plus_moins(this, 400, 5, 1, 1000, 0);
  new TGroupebox(this, 801, 70);
  Check_color_multiple = new Tcheckbox(this, 501, 6384);
  Check_HLS = new Tcheckbox(this, 503, 6035);
  Check_Exp = new Tcheckbox(this, 504, 6425);
  Check_Transparence = new Tcheckbox(this, 1001, 0);
  valeur_Transparence = new TNumEdit_plus_moins(this, 1002, 3, 0, 100, 0);
  Check_Variable = new Tcheckbox(this, 1004, 0);
  Preview = new T_previsu_linear_ombre(this, 399, 6374);
  Define_gradian = new T_define_ombre(this, 310, 6035);
  angle = new Tombre_direction_button(this, 101, 6152);
  angle->avec_la_lumiere_opposee = true;
  color1 = new Tcolor_ombre_button(this, 104, 6036);
  color2 = new Tcolor_ombre_button(this, 105, 6036);
  for (TNumEdit_plus_moins* e : {Plong, Pdecalage, Pepaisseur, Petape, valeur_Transparence})
    e->Enable_Previent_ton_Parent(true);
  for (std::int32_t id : {600, 601, 602, 603, 604, 605, 300, 301, 302, 303, 304}) Tstatic::create_identifiant(this, id);
  Appliquer_les_indices_des_couleurs_de_transition();
  // The state becomes "1" on construction and "0" on SC_CLOSE. The destructor leaves it alone, so
  // a dialog still open when the program ends stays recorded as open.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

// The window may be gone before the object is, hence the IsWindow test ahead of KillTimer. The
// global is cleared only when it still names this object, so destroying an old closed dialog
// cannot hide a newer one.
TOmbreDialog::~TOmbreDialog() {
  if (self_timer_lancer && hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimer);
  if (dialogue_ombre == this) dialogue_ombre = nullptr;
}

void TOmbreDialog::Setupwindow() {
  // Filling an edit raises EN_CHANGE just as typing does. While this flag is up WMCOMMAND ignores
  // those notices; without it, loading the controls would write the half-loaded values into the
  // selection.
  chargement_ = true;
  TIndicer_dialogue::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_Rec_ombre);
  // Posted, so it runs once set-up is over. Id 0 matches no case in WMCOMMAND: it lays the
  // controls out and applies nothing.
  Post_Commande(0, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TOmbreDialog::Actualisation() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  // The shape's shadow must reach the shared record first, because TransferData fills the controls
  // from that record.
  f->set_ombre();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  Appliquer_les_indices_des_couleurs_de_transition();
  Repeindre_le_controle(angle);
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

// The editors work on a clone, so moving a stop does not touch the shape's own list until the
// shadow is applied. A shape without such a list leaves the editors' present stops as they are.
void TOmbreDialog::Appliquer_les_indices_des_couleurs_de_transition() {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr || f->rec_ombre.col_ombre == nullptr) return;
  col_point_couleur_ombre.reset(f->rec_ombre.col_ombre->clone());
  Repeindre_le_controle(Preview);
  Repeindre_le_controle(Define_gradian);
  // The reset above destroyed the previous list, so aplot is cleared rather than left referring to
  // a stop of it.
  if (Define_gradian != nullptr) Define_gradian->aplot = nullptr;
}

void TOmbreDialog::WMSYSCOMMAND(TMessage& msg) {
  TIndicer_dialogue::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off before
  // the comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (self_timer_lancer && hwindow != nullptr) KillTimer(hwindow, kTimer);
  self_timer_lancer = false;
  if (dialogue_ombre == this) dialogue_ombre = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

void TOmbreDialog::appliquer(bool enregistrer) {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w == nullptr) return;
  // The selection's rectangle is invalidated here with the old shadow and again after the loop
  // with the new one. A shadow that shrinks or turns would otherwise leave its former pixels on
  // screen.
  w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // The record takes the controls' values here, even when nothing turns out to be selected.
  TransferData(TDirT_GetData);
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  // From the last selected element down to the first; a large selection
  // shows its progress, as each shadow is recomputed.
  const std::int32_t n = c->count_sel();
  const auto debut = std::int64_t(GetTickCount());
  bool change = false;
  try {
    for (std::int32_t i = n - 1; i >= 0; --i) {
      // With 200 shapes the first pass shows 0, the pass at i = 99 shows 100 * 100 / 200 = 50 and
      // the last shows 99. The call after the loop brings it to 100.
      if (n > kSelectionLongue) Affiche_une_ligne_de_progression((n - 1 - i) * 100 / n, false, debut, n - 1 - i, n);
      TForme* f = c->formindex(i);
      if (f == nullptr) continue;
      // Read by wmstop_mouvement, which records the undo step of a drag only if something was
      // modified. Both flags go up before get_ombre, so a shape whose recomputation throws counts
      // as changed.
      boolean_modifier = true;
      change = true;
      f->get_ombre();
    }
  } catch (...) {
    // Shapes handled before the exception keep their new shadow, so their undo step is recorded
    // before the exception goes on.
    if (change && enregistrer) Dessin_des_attributs()->Annul_Action_avec_une_chaine(kLOmbre, TK_Pas_d_indication_du_temps);
    throw;
  }
  if (!change) return;
  w->Set_dirty();
  if (enregistrer) Dessin_des_attributs()->Annul_Action_avec_une_chaine(kLOmbre, TK_Pas_d_indication_du_temps);
  if (n > kSelectionLongue) Affiche_une_ligne_de_progression(100, false, debut, n, n);
  w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  if (w->Poignee() != nullptr) PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  Reconstruire_l_arbre_de_la_console();
}

void TOmbreDialog::Repartir_egalement() {
  // The stops are spread over c - 1 intervals, so at least two are needed. Five stops land on 0,
  // 250, 500, 750 and 1000.
  if (liste_de_l_ombre().Count() < 2) return;
  Repartir_les_arrets(liste_de_l_ombre());
  Repeindre_le_controle(Preview);
  Repeindre_le_controle(Define_gradian);
  // Sent command 1000 comes back through WMCOMMAND, which applies the new stops and records the
  // undo step.
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

// Works out visibility from the check boxes alone, so it can run after any command. The order
// counts, since later lines override earlier ones: 302 and 303 are first shown for a sinusoidal
// shadow, 300 and 301 for a straight one, then all four are hidden when several colours are in
// use.
void TOmbreDialog::mise_en_page(std::int32_t id) {
  const bool on = Check_enable->GetCheck();
  Activer_le_controle(hwindow, 1005, on);
  for (std::int32_t c : {201}) Montrer_le_controle(hwindow, c, on);
  for (TNumEdit_plus_moins* e : {Plong, Pdecalage, Pepaisseur, Petape}) Montrer_l_edition(e, on);
  Montrer_le_controle(hwindow, 101, true);
  const bool sinus = Check_Sinus->GetCheck();
  Montrer_le_controle(hwindow, 302, on && sinus);
  Montrer_le_controle(hwindow, 303, on && sinus);
  Montrer_le_controle(hwindow, 300, on && !sinus);
  Montrer_le_controle(hwindow, 301, on && !sinus);
  for (std::int32_t b = 401; b <= 408; ++b) Activer_le_controle(hwindow, b, on);
  (void)id;
  const bool multiples = Check_color_multiple->GetCheck();
  for (std::int32_t c : {310, 399, 503, 504, 502}) Montrer_le_controle(hwindow, c, on && multiples);
  // The two plain colour buttons give way to the stop editor only when the shadow is on and has
  // several colours; with the shadow off they stay visible.
  Montrer_le_controle(hwindow, 104, !on || !multiples);
  Montrer_le_controle(hwindow, 105, !on || !multiples);
  if (on && multiples)
    for (std::int32_t c : {300, 301, 302, 303}) Montrer_le_controle(hwindow, c, false);
  const bool transparence = Check_Transparence->GetCheck();
  const bool variable = Check_Variable->GetCheck();
  Montrer_l_edition(valeur_Transparence, on && transparence && !variable);
  Montrer_le_controle(hwindow, 1003, on && transparence && !variable);
  Montrer_le_controle(hwindow, 1004, on && transparence);
  for (std::int32_t c : {600, 601, 602, 603, 604, 605, 304, 1001, 501, 801}) {
    Activer_le_controle(hwindow, c, on);
    Montrer_le_controle(hwindow, c, on);
  }
  Montrer_l_edition(Petape, on);
  if (!on) {
    Montrer_l_edition(valeur_Transparence, false);
    Montrer_le_controle(hwindow, 1003, false);
    Montrer_le_controle(hwindow, 1004, false);
  }
  // Several colours disable the sinusoidal box but do not uncheck it, so its state is back when
  // the colours are switched off.
  Activer_le_controle(hwindow, 201, !multiples);
}

void TOmbreDialog::WMCOMMAND(TMessage& msg) {
  // The base runs first because it toggles the clicked check box, so each GetCheck below reads the
  // new state. It may also have closed the window, hence the test that follows.
  TIndicer_dialogue::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed into an edit applies as one moved by its spin button.
    if (!chargement_ && (id == 102 || id == 103 || id == 1000 || id == 400 || id == 1002)) {
      // WMnum_edit_change reads the control's id from WParam, so a small message carrying only
      // that is enough.
      TMessage m;
      m.WParam = WPARAM(id);
      WMnum_edit_change(m);
    }
    return;
  }
  if (notification != 0) return;
  // The first use of several colours seeds one stop at each end of the 0 to 1000 scale, so the
  // editors have a gradient to show.
  if (Check_color_multiple->GetCheck() && liste_de_l_ombre().Count() == 0) {
    liste_de_l_ombre().insert(new T_index_color(0, 0xFDE6CF, 255, true));
    liste_de_l_ombre().insert(new T_index_color(1000, 0xC6CFFC, 255, true));
  }
  // 1000 and 0 are also the dialog's own apply and layout commands, so they put no control name in
  // the status line.
  if (id != 1000 && id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  if (id == 106 && Check_enable->GetCheck())
    Unit_status::Show_a_message_court("S\u00e9lection de l'attribut ombre \u00e0 la s\u00e9lection", 0, -1);
  switch (id) {
    case 1005:
      if (!self_timer_lancer) {
        self_timer_lancer = true;
        // A tick every 50 ms turns the shadow by 5 degrees, so a full turn takes 72 ticks, about
        // 3.6 seconds plus drawing time.
        Set_Timer(kTimer, 50);
        SetDlgItemTextA(hwindow, 1005, "Stop");
      } else {
        self_timer_lancer = false;
        KillTimer(hwindow, kTimer);
        SetDlgItemTextA(hwindow, 1005, "Animation");
      }
      break;
    case 2:
      if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
        if (w->Poignee() != nullptr) {
          InvalidateRect(w->Poignee(), nullptr, FALSE);
          UpdateWindow(w->Poignee());
          PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
          PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
        }
        Dessin_des_attributs()->Annul_Action_avec_une_chaine(kLOmbre, TK_Pas_d_indication_du_temps);
        Ecrire_l_etat_ouvert("Attributs", kCle, "0");
      }
      break;
    case 501:
    case 1000:
    case 1001:
    case 1004: appliquer(true); break;
    case 502: Repartir_egalement(); break;
    case 503:
      if (Preview != nullptr) Preview->check_hls = Check_HLS->GetCheck();
      Repeindre_le_controle(Preview);
      // Posted rather than applied here, so the layout and the other steps below finish first.
      // Command 1000 posts nothing further, so the chain ends there.
      Post_Commande(1000, 0);
      break;
    case 504:
      if (Preview != nullptr) Preview->Check_Exp = Check_Exp->GetCheck();
      Repeindre_le_controle(Preview);
      Post_Commande(1000, 0);
      break;
    default: break;
  }
  mise_en_page(id);
  // The direction buttons change the dial's angle here, before the command posted below applies
  // it; applying in the switch would use the former angle.
  if (id >= 401 && id <= 408 && angle != nullptr) {
    Pas_du_bouton_de_direction(id, angle->angle);
    Repeindre_le_controle(angle);
  }
  Enable_disable_appliquer();
  if (id == 106 || id == 201 || (id >= 401 && id <= 408)) {
    Post_Commande(1000, 0);
    angle_au_panneau_des_attributs();
  }
}

void TOmbreDialog::angle_au_panneau_des_attributs() {
  twpanelattr* p = Panneau_des_attributs();
  if (p != nullptr && angle != nullptr) p->set_value_angle_de_l_ombre(angle->angle);
}

// WParam holds either a control's id or, when the dial reports, the dial's window handle. Typing
// 250 in edit 102 shows "Distance de projection 2.50 Cm" and applies with an undo step. A dial
// move matches no case and applies without one, leaving that to wmstop_mouvement.
void TOmbreDialog::WMnum_edit_change(TMessage& msg) {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // The check box's own command checks it (the framework toggles a box on
  // its command) and brings the controls in line.
  if (!Check_enable->GetCheck()) SendMessageA(hwindow, WM_COMMAND, 106, 0);
  const bool cadran = angle != nullptr && reinterpret_cast<HWND>(msg.WParam) == angle->hwindow;
  switch (std::int32_t(msg.WParam)) {
    case 102:
      Unit_status::Show_a_message_court("Distance de projection " + deux_decimales(Plong->Get_num_value()) + " Cm", 0, -1);
      break;
    case 103:
      Unit_status::Show_a_message_court("D\u00e9calage de la projection " + deux_decimales(Pdecalage->Get_num_value()) + " Cm",
                                        0, -1);
      break;
    case 400:
      Unit_status::Show_a_message_court("Nombre de forme interm\u00e9diaire " + std::to_string(Petape->Get_num_value()), 0, -1);
      break;
    case 1000:
      Unit_status::Show_a_message_court("Trait " + std::to_string(Pepaisseur->Get_num_value()) + " Points", 0, -1);
      break;
    default: break;
  }
  for (TNumEdit_plus_moins* e : {Plong, Pdecalage, Pepaisseur, Petape}) Repeindre_le_controle(e);
  appliquer(!cadran);
  angle_au_panneau_des_attributs();
}

void TOmbreDialog::WMSet_Painture_Control(TMessage& msg) {
  // The check box's own command checks it (the framework toggles a box on
  // its command) and brings the controls in line.
  if (!Check_enable->GetCheck()) SendMessageA(hwindow, WM_COMMAND, 106, 0);
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // WParam is the handle of the button that was painted and LParam the new colour. The colour goes
  // straight into the record, and the posted command 1000 then writes it to the selection.
  if (color1 != nullptr && bouton == color1->hwindow) ppr.Rec_Ombre.color_devant = COLORREF(msg.LParam);
  if (color2 != nullptr && bouton == color2->hwindow) ppr.Rec_Ombre.color_fond = COLORREF(msg.LParam);
  Repeindre_le_controle(color1);
  Repeindre_le_controle(color2);
  Post_Commande(1000, 0);
}

// Writes the record to the layer's selection without reading the controls first or recording an
// undo step. A WParam of -1 is ignored.
void TOmbreDialog::wmselection_changer(TMessage& msg) {
  if (std::int32_t(msg.WParam) == -1) return;
  TCalque* c = Calque_des_attributs();
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (c == nullptr || w == nullptr) return;
  w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  c->get_ombre();
  w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
}

void TOmbreDialog::wmtell_parent_slider_move(TMessage& msg) {
  if (std::int32_t(msg.WParam) == -1) return;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // The cursor setting is saved, switched off for the redraws of the move and put back at the end,
  // whatever its value was.
  const bool garde = w != nullptr ? w->Bool_show_cursor_when_redraw : false;
  if (w != nullptr) {
    w->Bool_show_cursor_when_redraw = false;
    w->Set_dirty();
  }
  Repeindre_le_controle(Preview);
  wmselection_changer(msg);
  if (w != nullptr) w->Bool_show_cursor_when_redraw = garde;
}

void TOmbreDialog::wmstop_mouvement(TMessage&) {
  Check_enable->SetCheck(-1);
  // Command 0 only brings the controls in line with the box just checked; the shadow itself was
  // written during the drag.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
  // The dial's drag is one change: its undo step is recorded at its end.
  if (boolean_modifier && Nombre_selectionne_des_attributs() > 0)
    if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLOmbre, TK_Pas_d_indication_du_temps);
}

// Each shape turns from its own angle, so shapes with different directions keep their difference;
// 355 + 5 wraps to 0. The dial and the attribute panel follow the first shape found. The ticks
// record no undo step.
void TOmbreDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  TCalque* c = Calque_des_attributs();
  bool premier = true;
  for (std::int32_t i = 0; c != nullptr && i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    f->rec_ombre.angle = (f->rec_ombre.angle + 5) % 360;
    f->calcul();
    if (premier && angle != nullptr) {
      angle->angle = f->rec_ombre.angle;
      if (angle->hwindow != nullptr) {
        InvalidateRect(angle->hwindow, nullptr, FALSE);
        UpdateWindow(angle->hwindow);
      }
      angle_au_panneau_des_attributs();
      premier = false;
    }
  }
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Redraw(-1);
}

void Inscrire_le_dialogue_ombre() {
  TDialogue_d_attribut d;
  d.commande = 508;
  d.id_aide = kAide;
  d.rang = 60;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window& w) {
    // Loads the last selected shape's shadow into the record before the dialog is built, as the
    // controls are filled from it.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_ombre();
    if (dialogue_ombre != nullptr) {
      // Closing can clear dialogue_ombre through WMSYSCOMMAND, so the pointer is copied first.
      TOmbreDialog* ouvert = dialogue_ombre;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      dialogue_ombre = nullptr;
      Services_de(w).Selection_changer(true, T_afficher, T_Set_dirty);
      return;
    }
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // Assigning the new object destroys the one left from the previous opening.
      objet = std::make_unique<TOmbreDialog>(owner);
      dialogue_ombre = objet.get();
      return objet.get();
    });
    // Without a window the dialog counts as closed; otherwise the next toggle would try to close
    // it instead of opening it.
    if (dialogue_ombre != nullptr && dialogue_ombre->hwindow == nullptr) dialogue_ombre = nullptr;
  };
  d.recharger = [] {
    if (dialogue_ombre != nullptr) dialogue_ombre->Actualisation();
  };
  d.ouvert = [] { return dialogue_ombre != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
