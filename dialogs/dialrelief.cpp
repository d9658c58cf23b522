/*
 * Edits the shared record ppr.Rec_Relief through its controls and hands the result to the selected
 * shapes. Most clicks change a control or the layout in WMCOMMAND and then ask for command 1000,
 * which applies the record with an undo step, while command 0 only brings the layout in line.
 * Typed values, spin buttons and the dial go through WMnum_edit_change; a dial drag applies at
 * each move and gets its undo step in wmstop_mouvement. The transition stops are kept in a
 * separate global list, and the timer turns the shapes' angles directly, without passing through
 * the record.
 */
#include "dialogs/dialrelief.h"

#include <cstdio>  // snprintf
#include <memory>
#include <string>

#include "dialogs/console.h"  // Reconstruire_l_arbre_de_la_console
#include "dialogs/dialogue_attribut.h"
#include "framework/cadre_button.h"      // Tombre_direction_button
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"          // Tcheckbox, Tstatic, TGroupebox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"       // T_define_relief, T_previsu_linear_relief, col_point_couleur_relief
#include "model/index_color.h"
#include "model/wformes.h"
#include "panels/wpanelattr.h"        // Panneau_des_attributs
#include "platform/win/controls.h"       // EN_CHANGE
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/dialogues_d_attributs.h"
#include "view/dialogues_palette_fwd.h"  // dialogue_relief_ouvert
#include "view/services_de_la_fenetre.h"  // Disque_window_services

TRelief_Dialog* dialogue_relief = nullptr;

namespace {

constexpr std::int32_t kAide = 522;
constexpr const char* kCle = "Afficher le relief";
constexpr const char* kLeRelief = "Le relief";

// Closing clears the two global pointers but leaves the object here, so a handler that closes the
// dialog can still finish. The next opening replaces it.
std::unique_ptr<TRelief_Dialog>& objet_du_dialogue() {
  static std::unique_ptr<TRelief_Dialog> d;
  return d;
}

// Callers need no null test, since a missing list is created empty; WMCOMMAND puts two stops into
// an empty one when several colours are asked for.
T_Col_point_couleur& liste_du_relief() {
  if (!col_point_couleur_relief) col_point_couleur_relief = std::make_unique<T_Col_point_couleur>();
  return *col_point_couleur_relief;
}

// The edit and its spin button are separate windows and have to be switched together, or the value
// could still be changed through the one left enabled. Nothing happens before the edit has its
// window.
void activer_l_edition(TNumEdit_plus_moins* e, bool oui) {
  if (e == nullptr || e->hwindow == nullptr) return;
  EnableWindow(e->hwindow, oui ? TRUE : FALSE);
  if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
    EnableWindow(e->un_plus_moins->hwindow, oui ? TRUE : FALSE);
}
bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

// Turns hundredths into text with two decimals: 250 gives "2.50".
std::string deux_decimales(std::int32_t centiemes) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", centiemes / 100.0);
  return t;
}

}  // namespace

// The colour is read from the record at each call, so after a change a repaint is enough. A button
// with another identifier gets 0, which is black.
COLORREF Tcolor_relief_button::get_color() { return identifiant == 105 ? ppr.Rec_Relief.color : 0; }

COLORREF Tcolor_ligne_button::get_color() { return identifiant == 107 ? ppr.Rec_Relief.color_ligne_de_fuite : 0; }

void Tcolor_ligne_button::WMMousemove(TMessage& msg) {
  Tcolor_degra_button::WMMousemove(msg);
  // Comes after the inherited handler so that this colour is the last thing sent to the status
  // line.
  Unit_status::Show_this_color_instead(get_color());
}

TRelief_Dialog::TRelief_Dialog(TWinbase* owner) : TIndicer_dialogue(owner, "DIALOG_RELIEF", kAide) {
  TransferBuffer = &ppr.Rec_Relief;
  // Created in the order of the record's fields: the transfer walks them so.
  Check_enable = new Tcheckbox(this, 100, 6162);
  angle = new Tombre_direction_button(this, 101, 6164);
  Plongeur = new TNumEdit_plus_moins(this, 102, 5, 1, 1000, 6163);
  Plumiere = new TNumEdit_plus_moins(this, 103, 5, 100, 200, 6165);
  Pminimun = new TNumEdit_plus_moins(this, 104, 5, 0, 100, 6166);
  check_transparence_du_chemin = new Tcheckbox(this, 1005, 0);
  check_des_lignes_de_fuite = new Tcheckbox(this, 106, 6340);
  edit_line_width = new TNumEdit_plus_moins(this, 108, 5, 0, 1000, 6138);
  check_color_multiple = new Tcheckbox(this, 501, 6384);
  check_HLS = new Tcheckbox(this, 503, 6035);
  check_Exp = new Tcheckbox(this, 504, 6425);
  check_Smoothing = new Tcheckbox(this, 123, 0);
  Check_transition_du_chemin = new Tcheckbox(this, 700, 6385);
  Check_Ray_Ondule = new Tcheckbox(this, 701, 6386);
  Check_Symetrique = new Tcheckbox(this, 702, 6387);
  Check_check_Ray_sinusoidal = new Tcheckbox(this, 704, 6403);
  edit_nombre_boucle = new TNumEdit_plus_moins(this, 705, 5, 1, 100, 6404);
  Check_relief_Roue_de_paon = new Tcheckbox(this, 1100, 6405);
  Check_relief_Roue_de_paon_bordure = new Tcheckbox(this, 1101, 6406);
  Check_relief_Roue_de_paon_relier = new Tcheckbox(this, 1102, 6407);
  checkbox_exclure_l_ecran_principal = new Tcheckbox(this, 1002, 0);
  Check_simple_profondeur = new Tcheckbox(this, 1003, 0);
  color = new Tcolor_relief_button(this, 105, 6036);
  color_des_lignes_de_fuite = new Tcolor_ligne_button(this, 107, 6036);
  define_gradian = new T_define_relief(this, 310, 6035);
  preview = new T_previsu_linear_relief(this, 300, 6374);
  new TGroupebox(this, 801, 0);
  for (TNumEdit_plus_moins* e : {Plongeur, Plumiere, Pminimun, edit_line_width, edit_nombre_boucle})
    e->Enable_Previent_ton_Parent(true);
  // Placed after the ruler and the preview are created, because it resets the one and repaints
  // both.
  Appliquer_les_indices_des_couleurs_de_transition();
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  Tstatic::create_identifiant(this, 800);
  for (std::int32_t id = 900; id <= 907; ++id) Tstatic::create_identifiant(this, id);
}

TRelief_Dialog::~TRelief_Dialog() {
  // The timer is stopped only when it was started and the window still exists; after that the
  // handle could no longer be used for it.
  if (Self_timer_lancer && hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kMinuteur_du_cadran);
  if (dialogue_relief == this) dialogue_relief = nullptr;
  if (dialogue_relief_ouvert == this) dialogue_relief_ouvert = nullptr;
}

void TRelief_Dialog::Setupwindow() {
  // Filling the edits sends EN_CHANGE, which would otherwise be taken for typing and applied to
  // the selection.
  chargement_ = true;
  TIndicer_dialogue::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_Rec_relief);
  // Command 0 matches none of the cases that apply the relief, so opening the dialog sets the
  // layout and leaves the selection unchanged.
  Post_Commande(0, 0);
  SetDlgItemTextA(hwindow, 123, "Moire");
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TRelief_Dialog::Actualisation() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  // set_relief has to precede the transfer, because TransferData fills the controls from
  // ppr.Rec_Relief and not from the shape.
  f->set_relief();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  if (angle != nullptr) angle->angle = f->rec_relief.angle;
  Repeindre_le_controle(angle);
  Repeindre_le_controle(preview);
  Repeindre_le_controle(define_gradian);
  // Shows and enables the controls according to the boxes just loaded, without applying anything.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TRelief_Dialog::Appliquer_les_indices_des_couleurs_de_transition() {
  TForme* f = Derniere_selection_des_attributs();
  // A selection without stops of its own leaves the dialog's list as it was.
  if (f == nullptr || f->rec_relief.col_relief == nullptr) return;
  // The dialog works on a clone, so moving a stop does not alter the shape's list directly. The
  // old list is destroyed here, which is why the ruler's aplot is reset next.
  col_point_couleur_relief.reset(f->rec_relief.col_relief->clone());
  if (define_gradian != nullptr) define_gradian->aplot = nullptr;
  Repeindre_le_controle(preview);
  Repeindre_le_controle(define_gradian);
}

void TRelief_Dialog::Repartir_Egalement() {
  // Two stops or fewer leave nothing in between to spread; mise_en_page uses the same limit of 3
  // to show button 502.
  if (liste_du_relief().Count() < 3) return;
  Repartir_les_arrets(liste_du_relief());
  Repeindre_le_controle(preview);
  Repeindre_le_controle(define_gradian);
  SendMessageA(hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

// The helper is built anew at each call, so what must last between calls, such as whether the
// timer runs, stays in the dialog's own members.
Tanimation_du_cadran TRelief_Dialog::animation() { return {*this, Self_timer_lancer, dessin_anime_}; }

void TRelief_Dialog::WMSYSCOMMAND(TMessage& msg) {
  TIndicer_dialogue::WMSYSCOMMAND(msg);
  // Any system command other than a closing ends here, and the dialog stays registered as open.
  if (!animation().a_la_fermeture(msg, kCle)) return;
  if (dialogue_relief == this) dialogue_relief = nullptr;
  if (dialogue_relief_ouvert == this) dialogue_relief_ouvert = nullptr;
}

// Carries the controls to the selection and refreshes what displays it. The dial passes false at
// each move so that a drag does not fill the undo list; wmstop_mouvement then records one step,
// relying on boolean_modifier set here. If no window comes back, nothing is refreshed and the flag
// keeps its value.
void TRelief_Dialog::appliquer(bool enregistrer) {
  TServices_de_la_fenetre* w = Appliquer_le_dialogue_a_la_selection(
      *this, [](TForme& f) { f.get_relief(); }, enregistrer ? kLeRelief : "");
  if (w == nullptr) return;
  boolean_modifier = true;
  w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  if (w->Poignee() != nullptr) PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  // WMnum_edit_change lowers this flag during a drag, which leaves the control centre to be
  // updated once at the end.
  if (actualiser_le_pannel_of_controle) Actualiser_le_centre_de_controle();
  // The property console lists the elements' relief.
  Reconstruire_l_arbre_de_la_console();
}

void TRelief_Dialog::mise_en_page() {
  const bool e = coche(Check_enable);
  const bool t = coche(Check_transition_du_chemin);
  const bool r = coche(Check_relief_Roue_de_paon);
  const bool m = coche(check_color_multiple);
  const bool l = coche(check_des_lignes_de_fuite);
  const bool ondule = coche(Check_Ray_Ondule);
  const bool sinus = coche(Check_check_Ray_sinusoidal);
  Montrer_le_controle(hwindow, 101, !r);
  Montrer_le_controle(hwindow, 105, e && !m);
  Montrer_l_edition(Plongeur, e);
  // The light and threshold edits serve only the plain relief: with 100 ticked and both 700 and
  // 1100 clear they show, and ticking either of those hides them together with their labels.
  const bool lumiere = e && !t && !r;
  for (TNumEdit_plus_moins* p : {Plumiere, Pminimun}) {
    Montrer_l_edition(p, lumiere);
    activer_l_edition(p, lumiere);
  }
  for (std::int32_t id : {1005, 901, 902, 906, 907}) {
    Montrer_le_controle(hwindow, id, lumiere);
    Activer_le_controle(hwindow, id, lumiere);
  }
  Montrer_le_controle(hwindow, 107, l);
  for (std::int32_t id : {106, 107, 501, 700}) Activer_le_controle(hwindow, id, e);
  Montrer_l_edition(edit_line_width, e && l);
  for (std::int32_t id : {401, 402, 403, 404, 405, 406, 407, 408, 900, 903, 905}) Activer_le_controle(hwindow, id, e);
  // The ruler, the preview and their two switches take the place of the single colour button 105:
  // it is shown for e && !m, they are shown for e && m.
  for (std::int32_t id : {310, 300, 503, 504}) {
    Montrer_le_controle(hwindow, id, e && m);
    Activer_le_controle(hwindow, id, e && m);
  }
  Montrer_le_controle(hwindow, 502, e && m && liste_du_relief().Count() >= 3);
  Activer_le_controle(hwindow, 502, e && m);
  Activer_le_controle(hwindow, 701, e && t);
  Activer_le_controle(hwindow, 702, e && t);
  // Each level depends on the one above: 704 needs 100, 700 and 701 ticked, and edit 705 needs 704
  // as well. Clearing 701 therefore disables both even if 704 stays ticked.
  Activer_le_controle(hwindow, 704, e && t && ondule);
  activer_l_edition(edit_nombre_boucle, e && t && ondule && sinus);
  Activer_le_controle(hwindow, 904, e && t && ondule && sinus);
  Activer_le_controle(hwindow, 1100, e);
  Activer_le_controle(hwindow, 1101, e && r);
  Activer_le_controle(hwindow, 1102, e && r);
  for (std::int32_t id : {801, 1002, 800}) Montrer_le_controle(hwindow, id, e);
  Activer_le_controle(hwindow, 800, e);
}

void TRelief_Dialog::WMCOMMAND(TMessage& msg) {
  TIndicer_dialogue::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed into an edit applies as one moved by its spin button.
    if (!chargement_ && (id == 102 || id == 103 || id == 104 || id == 705)) {
      // The message carries the control's identifier in WParam, the value WMnum_edit_change
      // switches on to choose its status text.
      TMessage m;
      m.WParam = WPARAM(id);
      WMnum_edit_change(m);
    }
    return;
  }
  if (notification != 0) return;
  if (id != 1000 && id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  if (id == 100 && coche(Check_enable))
    Unit_status::Show_a_message_court("S\u00e9lection de l'attribut relef et perpective \u00e0 la s\u00e9lection", 0, -1);
  Activer_le_controle(hwindow, 1001, coche(Check_enable));
  if (id == 102 || id == 103 || id == 104) return;
  // Ticking 123 implies the relief itself, so box 100 is ticked before case 123 applies the
  // controls.
  if (id == 123 && coche(check_Smoothing) && !coche(Check_enable)) Check_enable->SetCheck(-1);
  // There are two switches because of mise_en_page between them: this one settles the boxes and
  // stops it reads, the second acts on the finished layout.
  switch (id) {
    case 106:
    case 501:
    case 503:
    case 504:
    case 1005:
      // Several colours with an empty list would leave nothing to blend, so one stop is put at
      // each end, at positions 0 and 1000.
      if (coche(check_color_multiple) && liste_du_relief().Count() == 0) {
        liste_du_relief().insert(new T_index_color(0, 0x80FF80, 255, true));
        liste_du_relief().insert(new T_index_color(1000, 0xFDE6CF, 255, true));
        Repeindre_le_controle(preview);
        Repeindre_le_controle(define_gradian);
      }
      Post_Commande(1000, 0);
      break;
    case 123:
    case 1000:
    case 1003: appliquer(true); break;
    case 700:
      // The 700 and 1100 modes exclude each other: ticking one clears the other here, before the
      // layout is worked out.
      if (coche(Check_transition_du_chemin)) Check_relief_Roue_de_paon->SetCheck(0);
      break;
    case 1100:
      if (coche(Check_relief_Roue_de_paon)) Check_transition_du_chemin->SetCheck(0);
      break;
    case 1001:
      animation().basculer();
      break;
    case 1002:
      if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs())
        if (w->Poignee() != nullptr) InvalidateRect(w->Poignee(), nullptr, FALSE);
      break;
    default: break;
  }
  mise_en_page();
  if (id >= 401 && id <= 408 && angle != nullptr) {
    // A direction button changes only the dial; the selection receives the new angle through
    // command 1000 asked for at the end of this method.
    Pas_du_bouton_de_direction(id, angle->angle);
    Repeindre_le_controle(angle);
  }
  switch (id) {
    case 502:
      Repartir_Egalement();
      Post_Commande(1000, 0);
      break;
    case 700:
    case 701:
    case 702:
    case 704: Post_Commande(1000, 0); break;
    case 503:
      // The preview keeps its own copy of the switch, which must be set before the repaint to show
      // in it.
      if (preview != nullptr) preview->check_hls = coche(check_HLS);
      Repeindre_le_controle(preview);
      Post_Commande(1000, 0);
      break;
    case 504:
      if (preview != nullptr) preview->Check_Exp = coche(check_Exp);
      Repeindre_le_controle(preview);
      Post_Commande(1000, 0);
      break;
    default: break;
  }
  Enable_disable_appliquer();
  // Command 1000 is not itself in this list, so applying does not ask for another application and
  // the chain ends there.
  if (id == 100 || (id >= 401 && id <= 408) || id == 1100 || id == 1101 || id == 1102) Post_Commande(1000, 0);
}

void TRelief_Dialog::WMnum_edit_change(TMessage& msg) {
  // The check box's own command checks it (the framework toggles a box on
  // its command) and brings the controls in line.
  if (!coche(Check_enable)) SendMessageA(hwindow, WM_COMMAND, 100, 0);
  // WParam has two meanings here: an edit sends its identifier, the dial its window handle. A
  // handle that matches the dial marks a drag in progress.
  const bool cadran = angle != nullptr && reinterpret_cast<HWND>(msg.WParam) == angle->hwindow;
  switch (std::int32_t(msg.WParam)) {
    case 102:
      // The edit counts hundredths of a centimetre.
      Unit_status::Show_a_message_court("Distance de projection " + deux_decimales(Valeur_bornee(Plongeur)) + " Cm", 0, -1);
      break;
    case 103:
      Unit_status::Show_a_message_court(
          "Pourcentage de luminosit\u00e9 " + std::to_string(Valeur_bornee(Plumiere)) + " %", 0, -1);
      break;
    case 104:
      Unit_status::Show_a_message_court("Seuil de tol\u00e9rance " + std::to_string(Valeur_bornee(Pminimun)) + " %", 0,
                                        -1);
      break;
    default: break;
  }
  // The dial's drag applies at every move; the control centre follows at
  // its end.
  if (cadran) actualiser_le_pannel_of_controle = false;
  // The flag is raised again on both ways out; if it stayed down after an exception, later changes
  // would no longer reach the control centre.
  try {
    appliquer(!cadran);
  } catch (...) {
    actualiser_le_pannel_of_controle = true;
    throw;
  }
  actualiser_le_pannel_of_controle = true;
}

void TRelief_Dialog::WMSet_Painture_Control(TMessage& msg) {
  // Choosing a colour also turns the relief on, through the same command as a click on box 100.
  if (!coche(Check_enable)) SendMessageA(hwindow, WM_COMMAND, 100, 0);
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (color != nullptr && bouton == color->hwindow) {
    // The colour goes straight into the shared record, and command 1000 below then takes it to the
    // selection.
    ppr.Rec_Relief.color = COLORREF(msg.LParam);
    Repeindre_le_controle(color);
  }
  if (color_des_lignes_de_fuite != nullptr && bouton == color_des_lignes_de_fuite->hwindow && bouton != nullptr)
    ppr.Rec_Relief.color_ligne_de_fuite = COLORREF(msg.LParam);
  Post_Commande(1000, 0);
}

// Applies the record to the whole selection without an undo step; the ruler's moves and
// Repartir_Egalement come through here. A WParam of -1 is ignored.
void TRelief_Dialog::wmselection_changer(TMessage& msg) {
  if (std::int32_t(msg.WParam) == -1) return;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  TCalque* c = Calque_des_attributs();
  if (w == nullptr || c == nullptr || c->count_sel() == 0) return;
  w->Set_dirty();
  // The selection's rectangle is invalidated before and after the change, since a relief can alter
  // its extent: without the first call, traces of a larger relief could remain on screen.
  w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  c->get_relief();
  w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
}

void TRelief_Dialog::wmtell_parent_slider_move(TMessage& msg) {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // The cursor setting is saved, turned off for the redraw and put back on both exits, so an
  // exception cannot leave it off.
  const bool garde = w != nullptr ? w->Bool_show_cursor_when_redraw : false;
  if (w != nullptr) w->Bool_show_cursor_when_redraw = false;
  Repeindre_le_controle(preview);
  try {
    wmselection_changer(msg);
  } catch (...) {
    if (w != nullptr) w->Bool_show_cursor_when_redraw = garde;
    throw;
  }
  if (w != nullptr) w->Bool_show_cursor_when_redraw = garde;
}

void TRelief_Dialog::wmstop_mouvement(TMessage&) {
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
  Actualiser_le_centre_de_controle();
  // The dial's drag is one change: its undo step is recorded at its end.
  if (boolean_modifier && Nombre_selectionne_des_attributs() > 0)
    if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLeRelief, TK_Pas_d_indication_du_temps);
}

void TRelief_Dialog::WMtimer(TMessage& msg) {
  if (!animation().tic(msg)) return;
  TCalque* c = Calque_des_attributs();
  bool premier = true;
  for (std::int32_t i = 0; c != nullptr && i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    // Each shape turns from its own angle, so differences between them are kept. The remainder
    // wraps 355 to 0, and a full turn takes 72 ticks.
    f->rec_relief.angle = (f->rec_relief.angle + 5) % 360;
    // Only the first shape found is recalculated here and sets the dial and the attribute panel.
    if (!premier) continue;
    premier = false;
    f->calcul();
    if (angle != nullptr) {
      angle->angle = f->rec_relief.angle;
      if (angle->hwindow != nullptr) {
        InvalidateRect(angle->hwindow, nullptr, FALSE);
        // UpdateWindow paints the dial at once; otherwise its paint message would wait behind the
        // others in the queue.
        UpdateWindow(angle->hwindow);
      }
    }
    if (twpanelattr* p = Panneau_des_attributs()) p->set_value_angle_du_relief(f->rec_relief.angle);
  }
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
    w->Invalide_une_fenetre_supplementaire(true);
    // Ticking box 1002 leaves the main window out of the animation, while the supplementary window
    // is still refreshed.
    if (!coche(checkbox_exclure_l_ecran_principal)) w->Redraw(-1);
  }
}

void Inscrire_le_dialogue_relief() {
  TDialogue_d_attribut d;
  d.commande = 507;
  d.id_aide = kAide;
  d.rang = 50;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window& w) {
    if (dialogue_relief != nullptr) {
      TRelief_Dialog* ouvert = dialogue_relief;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      // Posted rather than sent, so the drawing window handles it after this toggle has returned
      // and the dialog is no longer registered.
      if (Services_de(w).Poignee() != nullptr) PostMessageA(Services_de(w).Poignee(), WMP_SELECTION_CHANGER, 0, 0);
      dialogue_relief = nullptr;
      dialogue_relief_ouvert = nullptr;
      return;
    }
    // Loads the last selected shape's relief into the record before the dialog is built, so that
    // its first transfer shows that shape's values.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_relief();
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TRelief_Dialog>(owner);
      // The two global pointers are set and cleared as a pair; code that tests either one must get
      // the same answer.
      dialogue_relief = objet.get();
      dialogue_relief_ouvert = objet.get();
      return objet.get();
    });
    // An object whose window was not created must not count as open, or the next toggle would try
    // to close it instead of opening a new one.
    if (dialogue_relief != nullptr && dialogue_relief->hwindow == nullptr) {
      dialogue_relief = nullptr;
      dialogue_relief_ouvert = nullptr;
    }
  };
  d.recharger = [] {
    if (dialogue_relief != nullptr) dialogue_relief->Actualisation();
  };
  d.ouvert = [] { return dialogue_relief != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
