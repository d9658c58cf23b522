/*
 * Keeps a set of rays up to date while the user works in the dialog. Clicks arrive at WMCOMMAND
 * directly, while scroll, edit and ruler changes ask for command 0 and end up in the same place.
 * There the earlier rays are removed first, then the controls are read into rec_transfert_rayon
 * and each selected shape adds new rays to the layer. The list generes links the two steps: it
 * names the elements the next change may remove, and it has a meaning only for the layer held in
 * calque_des_generes_. The transition stops live in a global list, not in the dialog.
 */
#include "dialogs/dialrayon.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dialogs/dialogue_attribut.h"
#include "framework/messages_prives.h"
#include "framework/wcontrol.h"  // Tcheckbox, TscrollBar, Tstatic, TGroupebox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"  // T_define_gradian, T_previsu_linear_gradiant
#include "model/index_color.h"
#include "model/tforme_color.h"     // col_point_couleur_degrade
#include "model/wformes.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

Trec_transfert_rayon rec_transfert_rayon;
TRayonDialog* dialogue_rayon = nullptr;

namespace {

constexpr std::int32_t kAide = 505;
constexpr const char* kCle = "Afficher les rayons";
constexpr const char* kLesRayons = "Les rayons";

// Owns the dialog beyond its closing: WMSYSCOMMAND clears dialogue_rayon but leaves the object
// here, so the handler finishes on a live object. It is destroyed when the next opening replaces
// it, or at program end.
std::unique_ptr<TRayonDialog>& objet_du_dialogue() {
  static std::unique_ptr<TRayonDialog> d;
  return d;
}

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }
// A ticked box is stored as -1, a clear or absent one as 0; cocher takes any non-zero value as
// ticked.
LongBool vrai(Tcheckbox* c) { return coche(c) ? -1 : 0; }
void cocher(Tcheckbox* c, LongBool v) {
  if (c != nullptr) c->SetCheck(v != 0 ? 1 : 0);
}

// Fills the record during static initialisation, so its ranges are usable before a dialog exists.
// rec_transfert_rayon is defined earlier in the same source and is therefore constructed before
// this runs.
const bool initialise = [] {
  init_rec_transfert_rayon();
  return true;
}();

// Creates the list on first use, so callers need no null test. Stops changed through it are seen
// by whatever else reads col_point_couleur_degrade.
T_Col_point_couleur& arrets() {
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  return *col_point_couleur_degrade;
}

}  // namespace

void init_rec_transfert_rayon() {
  Trec_transfert_rayon& r = rec_transfert_rayon;
  r = Trec_transfert_rayon{};
  // Each slot reads lowest value, highest value, position: {1, 2000, 100} is a range of 1 to 2000
  // standing at 100.
  r.direction_angle = {0, 360, 45};
  r.direction_length = {1, 2000, 100};
  r.nombre_delement = {1, 200, 40};
  r.check_teinte_lumiere_saturation = -1;
}

TRayonDialog::TRayonDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_RAYON", kAide) {
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  // Filled and read by hand: the record keeps the direction as a scroll-bar
  // slot where the dial transfers a bare angle.
  TransferBuffer = nullptr;
  une_direction_des_rayons = new Trayon_direction_button(this, 101, 6164);
  une_longeur_de_projection = new TscrollBar(this, 102, 0);
  un_nombre_delement = new TscrollBar(this, 103, 0);
  check_couleur_transition = new Tcheckbox(this, 301, 0);
  check_Exponentiel = new Tcheckbox(this, 304, 0);
  check_Generer_putot_que_dessiner = new Tcheckbox(this, 600, 0);
  check_Par_segment = new Tcheckbox(this, 601, 0);
  check_teinte_lumiere_saturation = new Tcheckbox(this, 302, 0);
  new TGroupebox(this, 800, 0);
  reglette_couleur_transition = new T_define_gradian(this, 310, 6035);
  preview_couleur_transition = new T_previsu_linear_gradiant(this, 300, 0);
  bouton_centrer_indice_reglette = new Tbutton(this, 303, 0);
  static_longeur_de_projection = Tstatic::create_identifiant(this, 201);
  static_nombre_delement = Tstatic::create_identifiant(this, 202);
  for (std::int32_t id : {50, 51, 52}) Tstatic::create_identifiant(this, id);
  // Remembering the layer and the single selected shape lets Actualisation tell a new selection
  // from the one the dialog opened on. With none or several selected, forme_selectionnee stays
  // null.
  TCalque* c = Calque_des_attributs();
  calque_des_generes_ = c;
  if (c != nullptr && c->count_sel() == 1) forme_selectionnee = c->formindex(0);
}

TRayonDialog::~TRayonDialog() {
  if (dialogue_rayon == this) dialogue_rayon = nullptr;
}

// Writes to the record and the global stops, not to the controls, so it has to run before
// montrer_le_record. If no selected shape has stops, both keep their last values.
void TRayonDialog::Affecter_aussi_la_selection_au_dialogue_les_indices() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr || !f->col_degra) continue;
    rec_transfert_rayon.check_couleur_transition = -1;
    rec_transfert_rayon.check_teinte_lumiere_saturation = f->rec_rayon.rayon_check_hls ? -1 : 0;
    rec_transfert_rayon.check_Exponentiel = f->rec_rayon.rayon_check_exp ? -1 : 0;
    arrets().Freeall();
    // The stops are copied into new objects, so editing them in the dialog leaves the shape's own
    // list alone until Applique_le_calcul replaces it.
    for (std::int32_t k = 0; k < f->col_degra->Count(); ++k)
      if (T_index_color* s = f->col_degra->stop(k))
        arrets().insert(new T_index_color(s->pos, s->color, s->transparent, s->visible != 0));
    return;
  }
}

void TRayonDialog::montrer_le_record() {
  if (hwindow == nullptr) return;
  const Trec_transfert_rayon& r = rec_transfert_rayon;
  // While this is set WMCOMMAND drops what it receives, so a control being filled cannot cause
  // half-filled controls to be read back into the record.
  chargement_ = true;
  une_direction_des_rayons->angle = r.direction_angle.Position;
  Repeindre_le_controle(une_direction_des_rayons);
  une_longeur_de_projection->SetRange(r.direction_length.LowValue, r.direction_length.HighValue);
  une_longeur_de_projection->SetPosition(r.direction_length.Position);
  un_nombre_delement->SetRange(r.nombre_delement.LowValue, r.nombre_delement.HighValue);
  un_nombre_delement->SetPosition(r.nombre_delement.Position);
  cocher(check_couleur_transition, r.check_couleur_transition);
  cocher(check_Exponentiel, r.check_Exponentiel);
  cocher(check_Generer_putot_que_dessiner, r.check_Generer_putot_que_dessiner);
  cocher(check_Par_segment, r.check_Par_segment);
  cocher(check_teinte_lumiere_saturation, r.check_teinte_lumiere_saturation);
  chargement_ = false;
}

// Without a window the record is left as it is, and Applique_le_calcul then works from the stored
// values.
void TRayonDialog::lire_les_controles() {
  if (hwindow == nullptr) return;
  Trec_transfert_rayon& r = rec_transfert_rayon;
  r.direction_angle.Position = une_direction_des_rayons->angle;
  r.direction_length.Position = une_longeur_de_projection->GetPosition();
  r.nombre_delement.Position = un_nombre_delement->GetPosition();
  r.check_couleur_transition = vrai(check_couleur_transition);
  r.check_Exponentiel = vrai(check_Exponentiel);
  r.check_Generer_putot_que_dessiner = vrai(check_Generer_putot_que_dessiner);
  r.check_Par_segment = vrai(check_Par_segment);
  r.check_teinte_lumiere_saturation = vrai(check_teinte_lumiere_saturation);
}

void TRayonDialog::Setupwindow() {
  Affecter_aussi_la_selection_au_dialogue_les_indices();
  // Command 0 leads through WMCOMMAND to a first set of rays without a control being touched.
  Post_Commande(0, 0);
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  montrer_le_record();
  mise_en_page();
}

void TRayonDialog::Actualisation() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr || c->count_sel() != 1) return;
  TForme* f = c->formindex(0);
  // The same shape reported again changes nothing: its rays stay listed, so the next change still
  // replaces them.
  if (f == nullptr || f == forme_selectionnee) return;
  // The rays generated for the shape before stay in the drawing.
  forme_selectionnee = f;
  generes.clear();
  calque_des_generes_ = c;
}

void TRayonDialog::Supprimer_les_elements() {
  TCalque* c = Calque_des_attributs();
  // On another layer the stored pointers may name elements that no longer exist, so the list is
  // emptied without following them.
  if (c == nullptr || c != calque_des_generes_) {
    generes.clear();
    calque_des_generes_ = c;
    return;
  }
  if (generes.empty()) return;
  // Only the generated elements themselves go: an element added meanwhile
  // stays, and the selection keeps its shapes whatever moved.
  std::vector<TForme*> selection;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) selection.push_back(f);
  for (TForme* g : generes) {
    // The index is looked up anew for each element because a removal can shift those behind it; a
    // negative answer means the element has already left the layer. A ray that is now selected is
    // spared, and once the list is cleared it counts as an ordinary element.
    const std::int32_t k = c->IndexOf(g);
    if (k >= 0 && std::find(selection.begin(), selection.end(), g) == selection.end()) c->atfree(k);
  }
  generes.clear();
  // The selection is held as indexes, which the removals may have moved, so it is rebuilt from the
  // shapes saved above.
  c->vide_selection();
  for (TForme* f : selection)
    if (const std::int32_t k = c->IndexOf(f); k >= 0) c->Ajoute_un_index(k);
}

std::int32_t TRayonDialog::Applique_le_calcul() {
  lire_les_controles();
  const Trec_transfert_rayon& r = rec_transfert_rayon;
  if (hwindow != nullptr) {
    static_longeur_de_projection->SetText(std::to_string(r.direction_length.Position).c_str());
    static_nombre_delement->SetText(std::to_string(r.nombre_delement.Position).c_str());
  }
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return 0;
  calque_des_generes_ = c;
  // Tenths of a millimetre become 1440ths of an inch, an inch being 254 tenths. The division
  // truncates: 100 gives 144000 / 254 = 566.
  const std::int32_t longueur = std::int32_t(std::int64_t(r.direction_length.Position) * 1440 / 254);
  const bool transitions = r.check_couleur_transition != 0;
  // The walk covers the selection as it stood; the rays join the layer
  // after every shape.
  std::vector<TForme*> selection;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) selection.push_back(f);
  std::int32_t total = 0;
  for (TForme* f : selection) {
    // With transitions on, each selected shape gets its own copy of the stops in place of those it
    // had, before its rays are generated. With them off, its stops are not touched.
    if (transitions) {
      f->col_degra = std::make_unique<T_Col_point_couleur>();
      for (std::int32_t k = 0; k < arrets().Count(); ++k)
        if (T_index_color* s = arrets().stop(k))
          f->col_degra->insert(new T_index_color(s->pos, s->color, s->transparent, s->visible != 0));
    }
    const std::int32_t avant = c->count();
    f->Genere_des_rayons(c, r.direction_angle.Position, longueur, r.nombre_delement.Position, transitions,
                         r.check_teinte_lumiere_saturation != 0, r.check_Exponentiel != 0);
    // New elements are recognised by position: a layer that grows from 3 to 43 elements yields
    // indexes 3 to 42. An element that is not a TForme counts in the total but is not listed for
    // removal.
    for (std::int32_t k = avant; k < c->count(); ++k)
      if (auto* g = dynamic_cast<TForme*>(c->at(k))) generes.push_back(g);
    total += c->count() - avant;
  }
  if (total > 0)
    if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
      if (w->Poignee() != nullptr) InvalidateRect(w->Poignee(), nullptr, FALSE);
      w->Invalide_une_fenetre_supplementaire(false);
    }
  return total;
}

void TRayonDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  const bool transitions = coche(check_couleur_transition);
  for (std::int32_t id : {310, 300, 302, 304, 303}) Montrer_le_controle(hwindow, id, transitions);
  Activer_le_controle(hwindow, 601, !coche(check_Generer_putot_que_dessiner));
}

void TRayonDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (dialogue_rayon == this) dialogue_rayon = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  // The live changes record no undo step of their own in this class; the whole session becomes one
  // step here.
  if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLesRayons, TK_Pas_d_indication_du_temps);
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs(); w != nullptr && w->Poignee() != nullptr)
    PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

void TRayonDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // A non-zero high word is a control notification other than a click, and is ignored. Command 0
  // passes, which is what the scroll, edit and ruler handlers rely on.
  if (hwindow == nullptr || chargement_ || HIWORD(msg.WParam) != 0) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (preview_couleur_transition != nullptr) {
    preview_couleur_transition->check_hls = coche(check_teinte_lumiere_saturation);
    preview_couleur_transition->Check_Exp = coche(check_Exponentiel);
  }
  if (id == 303) Repartir_les_arrets(arrets());  // a single stop stays where it is
  if (id == 302 || id == 304 || id == 303) {
    Repeindre_le_controle(reglette_couleur_transition);
    Repeindre_le_controle(preview_couleur_transition);
  }
  mise_en_page();
  // Removal must come first: Applique_le_calcul appends to generes, so in the reverse order the
  // fresh rays would be removed along with the old ones.
  Supprimer_les_elements();
  Applique_le_calcul();
}

void TRayonDialog::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  Post_Commande(0, 0);
}

void TRayonDialog::WMnum_edit_change(TMessage&) { Post_Commande(0, 0); }

void TRayonDialog::wmtell_parent_slider_move(TMessage&) {
  Post_Commande(0, 0);
  Repeindre_le_controle(preview_couleur_transition);
}

void Inscrire_le_dialogue_rayon() {
  TDialogue_d_attribut d;
  d.commande = 517;
  d.id_aide = kAide;
  d.rang = 68;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    if (dialogue_rayon != nullptr) {
      TRayonDialog* ouvert = dialogue_rayon;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      dialogue_rayon = nullptr;
      return;
    }
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TRayonDialog>(owner);
      dialogue_rayon = objet.get();
      return objet.get();
    });
    // If the window could not be created the object exists without a handle; clearing the pointer
    // keeps the "ouvert" answer below from reporting an open dialog.
    if (dialogue_rayon != nullptr && dialogue_rayon->hwindow == nullptr) dialogue_rayon = nullptr;
  };
  d.recharger = [] {
    if (dialogue_rayon != nullptr) dialogue_rayon->Actualisation();
  };
  d.ouvert = [] { return dialogue_rayon != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
