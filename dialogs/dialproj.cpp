/*
 * Runs the dialog that gives the selected elements a projection, and registers it with the
 * attribute dialogs. One shared record, rec_transfert_projection, carries the settings: it is
 * loaded from a selected element, shown in the controls, read back from them on a command, then
 * written into each selected element. Slider and number changes post command 0, so they share the
 * path of a check box click. Command 1 or 2 also ends the dialog, through oublier, which clears
 * the open state and may record an undo step.
 */
#include "dialogs/dialproj.h"

#include <memory>
#include <string>

#include "dialogs/dialogue_attribut.h"
#include "framework/messages_prives.h"
#include "framework/wcontrol.h"  // Tcheckbox, TscrollBar, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"         // elementlist
#include "model/noeuds_chemin.h"    // splineNode
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "model/wformes.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

Trec_transfert_projection rec_transfert_projection;
TProjectDialog* dialogue_projection = nullptr;

namespace {

constexpr std::int32_t kAide = 510;
constexpr const char* kCle = "Afficher la projection";
constexpr const char* kLaProjection = "La projection";

// Owns the dialog object. Closing only clears dialogue_projection; the object stays here until the
// next opening replaces it, so a handler that has just closed the window can still use its
// members.
std::unique_ptr<TProjectDialog>& objet_du_dialogue() {
  static std::unique_ptr<TProjectDialog> d;
  return d;
}

// A ticked box is stored as -1, not 1; a null control reads as unticked.
LongBool vrai(Tcheckbox* c) { return c != nullptr && c->GetCheck() ? -1 : 0; }
void cocher(Tcheckbox* c, LongBool v) {
  if (c != nullptr) c->SetCheck(v != 0 ? 1 : 0);
}

// Fills the record during static initialisation. It must stay below the record's definition,
// because objects in one source file are initialised in order and the record would otherwise be
// reset afterwards.
const bool initialise = [] {
  init_rec_transfert_projection();
  return true;
}();

}  // namespace

void init_rec_transfert_projection() {
  Trec_transfert_projection& r = rec_transfert_projection;
  r = Trec_transfert_projection{};
  // Each triple is lowest value, highest value, position: the angle runs from 0 to 360 and starts
  // at 45.
  r.direction_angle = {0, 360, 45};
  r.direction_length = {0, 2000, 500};
  r.longeur_du_tronc_cone = {0, 2000, 100};
  r.methode_arc_en_ciel = -1;
}

// Turns the second point of a plain line into a splineNode at the same coordinates, then
// recalculates the shape. Returns false and changes nothing for a derived class, a shape that is
// not a line, or fewer than two elements.
bool Preparer_le_segment_pour_la_projection(TForme& f) {
  if (typeid(f) != typeid(Tforme_dessin)) return false;
  auto& d = static_cast<Tforme_dessin&>(f);
  if (!d.une_ligne() || d.elements == nullptr || d.elements->count() < 2) return false;
  auto* fin = dynamic_cast<TDPoint*>(d.elements->at(1));
  if (fin == nullptr) return false;
  // Built before atfree, since fin points to the element that call removes.
  auto* spline = new splineNode(fin->x, fin->y);
  d.elements->atfree(1);
  d.elements->insert(spline);
  d.calcul();
  return true;
}

// Applies the projection just long enough for the shape's point list to put its segments into the
// layer, then removes it from the shape. The result is the growth of the layer: 10 elements before
// and 14 after give 4. Shapes of another class, or without a point list, give 0 but still lose
// their projection.
std::int32_t Generer_les_segments_de_projection(TForme& f, TCalque& calque, const Trec_transfert_projection& r) {
  f.set_projection(r);
  std::int32_t ajoutes = 0;
  if (typeid(f) == typeid(Tforme_dessin))
    if (o_listtabpt* points = f.get_listtabpt()) {
      const std::int32_t avant = calque.count();
      points->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(nullptr, nullptr, &f, 1.0f, &calque);
      ajoutes = calque.count() - avant;
    }
  f.unset_projection();
  return ajoutes;
}

TProjectDialog::TProjectDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_POINT_DE_FUITE", kAide) {
  // The controls are filled and read by hand: the shapes' record keeps the
  // direction as a scroll-bar slot, the dial transfers a bare angle.
  TransferBuffer = nullptr;
  direction = new TProject_direction_button(this, 101, 6164);
  direction_length = new TscrollBar(this, 102, 0);
  check_tronc_de_cone = new Tcheckbox(this, 400, 0);
  check_relier = new Tcheckbox(this, 402, 0);
  check_teepee = new Tcheckbox(this, 401, 0);
  longeur_du_tronc_cone = new TscrollBar(this, 104, 0);
  check_arc_en_ciel = new Tcheckbox(this, 301, 0);
  check_gradians_gris = new Tcheckbox(this, 302, 0);
  check_intensite = new Tcheckbox(this, 303, 0);
  check_plus_clair = new Tcheckbox(this, 304, 0);
  check_inverse_le_border = new Tcheckbox(this, 305, 0);
  check_generer_les_segments = new Tcheckbox(this, 306, 0);
  check_fermer_les_polygones = new Tcheckbox(this, 307, 0);
  Tstatic::create_identifiant(this, 103);
  Tstatic::create_identifiant(this, 105);
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

TProjectDialog::~TProjectDialog() {
  // The test matters when a new dialog replaces an old one: the old object's destruction must not
  // clear a pointer that already names another dialog.
  if (dialogue_projection == this) dialogue_projection = nullptr;
}

void TProjectDialog::Montrer_le_record() {
  if (hwindow == nullptr) return;
  const Trec_transfert_projection& r = rec_transfert_projection;
  // While this is set WMCOMMAND stops early, so a notification raised by filling the controls
  // cannot read half-filled ones back into the record.
  chargement_ = true;
  direction->angle = r.direction_angle.Position;
  Repeindre_le_controle(direction);
  // The range goes in before the position, because a scroll bar limits its position to the range
  // in force.
  direction_length->SetRange(r.direction_length.LowValue, r.direction_length.HighValue);
  direction_length->SetPosition(r.direction_length.Position);
  longeur_du_tronc_cone->SetRange(r.longeur_du_tronc_cone.LowValue, r.longeur_du_tronc_cone.HighValue);
  longeur_du_tronc_cone->SetPosition(r.longeur_du_tronc_cone.Position);
  cocher(check_tronc_de_cone, r.bool_check_tronc_de_cone);
  cocher(check_relier, r.bool_check_effet_cone_relier);
  cocher(check_teepee, r.bool_check_effet_teepee);
  cocher(check_arc_en_ciel, r.methode_arc_en_ciel);
  cocher(check_gradians_gris, r.methode_gradians_gris);
  cocher(check_intensite, r.methode_faire_varier_l_intensite_au_millieu);
  cocher(check_plus_clair, r.methode_faire_varier_l_intensite_au_millieu_plus_clair);
  cocher(check_inverse_le_border, r.methode_inverse_le_border);
  cocher(check_generer_les_segments, r.bool_generer_les_segments);
  cocher(check_fermer_les_polygones, r.bool_fermer_les_polygone);
  SetDlgItemTextA(hwindow, 103, std::to_string(r.direction_length.Position).c_str());
  SetDlgItemTextA(hwindow, 105, std::to_string(r.longeur_du_tronc_cone.Position).c_str());
  chargement_ = false;
  mise_en_page();
}

// Only positions and flags are read back; the ranges in the record stay as they were.
void TProjectDialog::Lire_les_controles() {
  if (hwindow == nullptr) return;
  Trec_transfert_projection& r = rec_transfert_projection;
  r.direction_angle.Position = direction->angle;
  r.direction_length.Position = direction_length->GetPosition();
  r.longeur_du_tronc_cone.Position = longeur_du_tronc_cone->GetPosition();
  r.bool_check_tronc_de_cone = vrai(check_tronc_de_cone);
  r.bool_check_effet_cone_relier = vrai(check_relier);
  r.bool_check_effet_teepee = vrai(check_teepee);
  r.methode_arc_en_ciel = vrai(check_arc_en_ciel);
  r.methode_gradians_gris = vrai(check_gradians_gris);
  r.methode_faire_varier_l_intensite_au_millieu = vrai(check_intensite);
  r.methode_faire_varier_l_intensite_au_millieu_plus_clair = vrai(check_plus_clair);
  r.methode_inverse_le_border = vrai(check_inverse_le_border);
  r.bool_generer_les_segments = vrai(check_generer_les_segments);
  r.bool_fermer_les_polygone = vrai(check_fermer_les_polygones);
}

void TProjectDialog::Setupwindow() {
  // The record takes the projection of the last selected element.
  if (TCalque* c = Calque_des_attributs())
    for (std::int32_t i = 0; i < c->count_sel(); ++i)
      if (TForme* f = c->formindex(i)) f->get_projection(rec_transfert_projection);
  Post_Commande(0, 0);
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  Montrer_le_record();
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TProjectDialog::Actualisation() {
  if (hwindow == nullptr) return;
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  f->get_projection(rec_transfert_projection);
  Montrer_le_record();
}

void TProjectDialog::oublier(bool enregistrer) {
  // Runs once per object, so a close that arrives both as a command and as a system command
  // records a single undo step.
  if (oublie_) return;
  oublie_ = true;
  if (dialogue_projection == this) dialogue_projection = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w != nullptr && w->Poignee() != nullptr) PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  if (enregistrer)
    if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLaProjection, TK_Pas_d_indication_du_temps);
}

void TProjectDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the system command itself, so they are masked off: 0xF063
  // becomes 0xF060, which is SC_CLOSE.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) oublier(true);
}

void TProjectDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  const bool cone = check_tronc_de_cone != nullptr && check_tronc_de_cone->GetCheck();
  // These four controls are enabled only while the truncated cone box is ticked.
  for (std::int32_t id : {402, 401, 104, 105}) Activer_le_controle(hwindow, id, cone);
}

// Goes on only for notification code 0, which a button click sends. The record is read first, so
// every element gets the same settings. Command 1 generates segments if that box is ticked and
// otherwise sets the projection; command 2 removes it; any other id, such as the posted 0, sets it
// as a live preview.
void TProjectDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr || chargement_ || HIWORD(msg.WParam) != 0) return;
  const std::int32_t id = LOWORD(msg.WParam);
  Lire_les_controles();
  const Trec_transfert_projection& r = rec_transfert_projection;
  SetDlgItemTextA(hwindow, 103, std::to_string(r.direction_length.Position).c_str());
  SetDlgItemTextA(hwindow, 105, std::to_string(r.longeur_du_tronc_cone.Position).c_str());
  mise_en_page();
  TCalque* c = Calque_des_attributs();
  if (c != nullptr) {
    // The walk covers the selection as it stood: generated segments join
    // the layer, not the selection.
    const std::int32_t n = c->count_sel();
    for (std::int32_t i = 0; i < n; ++i) {
      TForme* f = c->formindex(i);
      if (f == nullptr) continue;
      Preparer_le_segment_pour_la_projection(*f);
      if (id == 1 && r.bool_generer_les_segments != 0)
        Generer_les_segments_de_projection(*f, *c, r);
      else if (id == 2)
        f->unset_projection();
      else
        f->set_projection(r);
    }
    if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Redraw(-1);
  }
  // Enter and Escape end the dialog: the change gets its undo step then,
  // as closing it would.
  if (id == 1 || id == 2) oublier(c != nullptr && c->count_sel() > 0);
}

void TProjectDialog::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  Post_Commande(0, 0);
}

void TProjectDialog::WMnum_edit_change(TMessage&) { Post_Commande(0, 0); }

void Inscrire_le_dialogue_projection() {
  TDialogue_d_attribut d;
  d.commande = 518;
  d.id_aide = kAide;
  d.rang = 70;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  // A toggle: an open dialog is closed, otherwise one is created. The pointer is copied first
  // because closing may clear the global.
  d.basculer = [](TDisque_window&) {
    if (dialogue_projection != nullptr) {
      TProjectDialog* ouvert = dialogue_projection;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      dialogue_projection = nullptr;
      return;
    }
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // The new dialog is fully built before the assignment destroys the previous one, so the
      // global is set only after that.
      objet = std::make_unique<TProjectDialog>(owner);
      dialogue_projection = objet.get();
      return objet.get();
    });
    // If no window came out of the creation, the pointer is cleared; otherwise the dialog would
    // count as open and the next toggle would try to close it.
    if (dialogue_projection != nullptr && dialogue_projection->hwindow == nullptr) dialogue_projection = nullptr;
  };
  d.recharger = [] {
    if (dialogue_projection != nullptr) dialogue_projection->Actualisation();
  };
  d.ouvert = [] { return dialogue_projection != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
