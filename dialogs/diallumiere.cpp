/*
 * Edits the light effect held in `ppr.Rec_lumiere`, which the controls use directly as their
 * transfer buffer, in a dialog that stays open beside the drawing. Changes arrive as command 1000,
 * whose handler `WMCOMMAND` calls `appliquer` to read the controls into the record and run
 * `get_lumiere` on the selected shapes. In the other direction, `Actualisation` runs `set_lumiere`
 * on the last selected shape and fills the controls again. The animation timer bypasses the record
 * and turns the angle stored in each selected shape. `dialogue_lumiere` tells the rest of the
 * program whether the dialog is open, while a separate static pointer owns the object.
 */
#include "dialogs/diallumiere.h"

#include <memory>

#include "dialogs/dialogue_attribut.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"          // Tcheckbox, Tradiobutton, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "panels/wpanelattr.h"   // Panneau_des_attributs
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

Tlumiere_Dialog* dialogue_lumiere = nullptr;

namespace {

constexpr std::int32_t kAide = 525;
constexpr const char* kCle = "Afficher la lumi\u00e8re";
constexpr const char* kLaLumiere = "La lumi\u00e8re";

// Owns the dialog object. Closing clears `dialogue_lumiere` but leaves the object here until the
// next opening replaces it, so a dialog is not destroyed while its own close handler is still
// running.
std::unique_ptr<Tlumiere_Dialog>& objet_du_dialogue() {
  static std::unique_ptr<Tlumiere_Dialog> d;
  return d;
}

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

}  // namespace

// Read from the record at each call, so a new colour needs only the record written and the button
// repainted.
COLORREF Tcolor_lumiere_button::get_color() { return ppr.Rec_lumiere.Color; }

void Tlumiere_direction_button::WMMousemove(TMessage& msg) {
  Tombre_direction_button::WMMousemove(msg);
  // Sent rather than posted: the move is applied while `capture` is still set, which is how
  // command 1000 knows that it must not record an undo step.
  if (capture && parent != nullptr && parent->hwindow != nullptr)
    SendMessageA(parent->hwindow, WM_COMMAND, 1000, 0);
}

Tlumiere_Dialog::Tlumiere_Dialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_LUMIERE", kAide) {
  TransferBuffer = &ppr.Rec_lumiere;
  // Created in the order of the record's fields: the transfer walks them so.
  Check_enable = new Tcheckbox(this, 100, 6188);
  radio_binaire = new Tradiobutton(this, 102, 6189);
  radio_paralelle = new Tradiobutton(this, 103, 6190);
  radio_oblique = new Tradiobutton(this, 104, 6191);
  Plongeur = new TNumEdit_plus_moins(this, 106, 5, 0, 1000, 6192);
  radio_rectangulaire = new Tradiobutton(this, 110, 6193);
  radio_circulaire = new Tradiobutton(this, 111, 6194);
  angle = new Tlumiere_direction_button(this, 101, 6196);
  color = new Tcolor_lumiere_button(this, 107, 6195);
  Plongeur->Enable_Previent_ton_Parent(true);
  Tstatic::create_identifiant(this, 1);
  Tstatic::create_identifiant(this, 105);
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

Tlumiere_Dialog::~Tlumiere_Dialog() {
  // The timer is stopped only on a window that still exists; the handle may outlive its window.
  if (self_timer_lancer && hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kMinuteur_du_cadran);
  if (dialogue_lumiere == this) dialogue_lumiere = nullptr;
}

void Tlumiere_Dialog::Setupwindow() {
  // Filling the distance edit raises EN_CHANGE; the flag keeps that from being taken for typing
  // and applied to the selection.
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_rec_lumiere);
  // Command 0 matches no case in `WMCOMMAND`, so it only lays out the controls and leaves the
  // shapes alone.
  Post_Commande(0, 0);
}

void Tlumiere_Dialog::Actualisation() {
  if (hwindow == nullptr) return;
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  // Must precede the transfer, which shows whatever the record then holds.
  f->set_lumiere();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  InvalidateRect(hwindow, nullptr, FALSE);
  Repeindre_le_controle(angle);
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

// The helper is built anew for each call; the state that has to last between calls lives in the
// dialog's two members.
Tanimation_du_cadran Tlumiere_Dialog::animation() { return {*this, self_timer_lancer, dessin_anime_}; }

void Tlumiere_Dialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  if (!animation().a_la_fermeture(msg, kCle)) return;
  if (dialogue_lumiere == this) dialogue_lumiere = nullptr;
}

void Tlumiere_Dialog::appliquer(bool enregistrer) {
  // An empty label applies the change without an undo step. The result is null without a drawing,
  // an active layer or a selected shape, and then `modifie_` stays as it was.
  TServices_de_la_fenetre* w = Appliquer_le_dialogue_a_la_selection(
      *this, [](TForme& f) { f.get_lumiere(); }, enregistrer ? kLaLumiere : "");
  if (w == nullptr) return;
  modifie_ = true;
  w->Invalide_une_fenetre_supplementaire(false);
  Apres_une_modification_des_attributs();
}

void Tlumiere_Dialog::mise_en_page() {
  const bool on = coche(Check_enable);
  // Only oblique rays use the distance and the arrangement. With the effect on and 104 checked,
  // 106 is shown and 105, 110 and 111 are enabled; with 102 checked, 106 is hidden and the other
  // three are disabled.
  const bool sans_distance = coche(radio_binaire) || coche(radio_paralelle);
  Montrer_l_edition(Plongeur, on && !sans_distance);
  Activer_le_controle(hwindow, 105, on && !sans_distance);
  for (std::int32_t id : {110, 111}) Activer_le_controle(hwindow, id, !sans_distance);
  for (std::int32_t id : {101, 107}) Montrer_le_controle(hwindow, id, on);
  for (std::int32_t id : {102, 103, 104}) Activer_le_controle(hwindow, id, on);
}

void Tlumiere_Dialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler runs first and may have closed the window.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed into the distance applies as one moved by its spin button.
    if (!chargement_ && id == 106) Post_Commande(1000, 0);
    return;
  }
  if (notification != 0) return;
  if (id != 1000 && id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  switch (id) {
    case 100:
    case 102:
    case 103:
    case 104:
    case 110:
    case 111:
    case 1000: appliquer(!(angle != nullptr && angle->capture)); break;
    case 1001:
      animation().basculer();
      break;
    default: break;
  }
  mise_en_page();
  Enable_disable_appliquer();
}

void Tlumiere_Dialog::WMnum_edit_change(TMessage& msg) {
  // The dial's moves apply through its own command 1000.
  if (angle != nullptr && reinterpret_cast<HWND>(msg.WParam) == angle->hwindow) return;
  Post_Commande(1000, 0);
}

void Tlumiere_Dialog::WMSet_Painture_Control(TMessage& msg) {
  if (color != nullptr && reinterpret_cast<HWND>(msg.WParam) == color->hwindow) {
    // Stored before the repaint and the posted command, since the button takes its colour from the
    // record.
    ppr.Rec_lumiere.Color = COLORREF(msg.LParam);
    Repeindre_le_controle(color);
  }
  Post_Commande(1000, 0);
}

void Tlumiere_Dialog::wmstop_mouvement(TMessage&) {
  // The dial's drag is one change: its undo step is recorded at its end.
  if (modifie_ && Nombre_selectionne_des_attributs() > 0)
    if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLaLumiere, TK_Pas_d_indication_du_temps);
}

void Tlumiere_Dialog::WMtimer(TMessage& msg) {
  if (!animation().tic(msg)) return;
  TCalque* c = Calque_des_attributs();
  bool premier = true;
  for (std::int32_t i = 0; c != nullptr && i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    // Each shape turns from its own angle, so differing directions keep their offsets. 355 becomes
    // 0; a full turn takes 72 ticks, about 3.6 seconds at 50 ms.
    f->rec_lumiere.angle = (f->rec_lumiere.angle + 5) % 360;
    f->calcul_lumiere();
    // The panel and the dial can show one angle only, that of the first shape found; the others
    // are still turned.
    if (!premier) continue;
    premier = false;
    if (twpanelattr* p = Panneau_des_attributs()) p->set_value_angle_de_la_lumiere(f->rec_lumiere.angle);
    if (angle == nullptr) continue;
    angle->angle = f->rec_lumiere.angle;
    if (angle->hwindow != nullptr) {
      InvalidateRect(angle->hwindow, nullptr, FALSE);
      UpdateWindow(angle->hwindow);
    }
  }
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
    w->Invalide_une_fenetre_supplementaire(true);
    w->Redraw(-1);
  }
}

void Inscrire_le_dialogue_lumiere() {
  TDialogue_d_attribut d;
  d.commande = 509;
  d.id_aide = kAide;
  d.rang = 55;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window& w) {
    if (dialogue_lumiere != nullptr) {
      // Sent, not posted: the closing has stopped the animation and stored "0" before the pointer
      // is cleared.
      Basculer_un_dialogue_d_attribut(dialogue_lumiere, false, nullptr);
      dialogue_lumiere = nullptr;
      Services_de(w).Selection_changer(true, T_afficher, T_Set_dirty);
      return;
    }
    // Loads the record before the dialog is built, so that it opens on the light of the last
    // selected shape.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_lumiere();
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<Tlumiere_Dialog>(owner);
      dialogue_lumiere = objet.get();
      return objet.get();
    });
    // If no window was created, the dialog must not count as open, or the next command 509 would
    // try to close it.
    if (dialogue_lumiere != nullptr && dialogue_lumiere->hwindow == nullptr) dialogue_lumiere = nullptr;
  };
  d.recharger = [] {
    if (dialogue_lumiere != nullptr) dialogue_lumiere->Actualisation();
  };
  d.ouvert = [] { return dialogue_lumiere != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
