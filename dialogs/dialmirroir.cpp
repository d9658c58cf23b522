/*
 * Runs the modal mirror dialog and keeps the selected shapes in step with it while it is open.
 * Each change ends in command 1000, which reads the controls into `ppr.Rec_Mirroir` and runs
 * `get_mirroir` on the selected shapes of the drawing's active layer. The colours take another
 * path: they live in the two global current brushes, which the colour buttons read and write.
 * Cancel restores both record and brushes, then applies them once more. Undo is left to
 * `Mirroir_de_la_selection`, which records a single step after OK, however many live changes came
 * before.
 */
#include "dialogs/dialmirroir.h"

#include "dialogs/dialogue_attribut.h"
#include "framework/brosses_courantes.h"  // brosse_seconde_courante, brosse_troisieme_courante
#include "framework/num_edit.h"
#include "framework/wmain_services.h"   // wmain_MainWindow_invalidate, MainWindow_selection_changer
#include "framework/wcontrol.h"  // Tcheckbox, Tradiobutton, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

constexpr std::int32_t kAide = 537;
constexpr std::int32_t kNomDuDialogue = 1666;  // "DIALOG_MIRROIR"
constexpr const char* kLeMiroir = "Le miroir";

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

}  // namespace

COLORREF Couleur_du_miroir(std::int32_t id, COLORREF valeur) {
  switch (id) {
    // The uniform colour and the first graded colour are the same brush: choosing one changes the
    // other.
    case 201:
    case 301: return brosse_seconde_courante.lbColor;
    case 302: return brosse_troisieme_courante.lbColor;
    default: return valeur;
  }
}

COLORREF Tcolor_mirroir_button::get_color() { return Couleur_du_miroir(identifiant, Tcolor_degra_button::get_color()); }

TMirroirDialog::TMirroirDialog(TWinbase* owner, tcol_plan* dessin)
    : ThelpDialog(owner, kNomDuDialogue, kAide), ma_collection_plan(dessin) {
  TransferBuffer = &ppr.Rec_Mirroir;
  // Created in the order of the record's fields: the transfer walks them so.
  Check_enable = new Tcheckbox(this, 100, 0);
  // In tenths of a millimetre, 9999 allows an offset of up to 999.9 mm.
  edit_num_decalage = new TNumEdit_plus_moins(this, 102, 5, 0, 9999, 0);
  edit_num_transparence = new TNumEdit_plus_moins(this, 501, 3, 0, 100, 6410);
  radio_color_uni = new Tradiobutton(this, 200, 0);
  radio_color_graduelle = new Tradiobutton(this, 300, 0);
  color1 = new Tcolor_mirroir_button(this, 201, 6036);
  color2 = new Tcolor_mirroir_button(this, 301, 6036);
  color3 = new Tcolor_mirroir_button(this, 302, 6036);
  edit_num_decalage->Enable_Previent_ton_Parent(true);
  edit_num_transparence->Enable_Previent_ton_Parent(true);
  for (std::int32_t id : {101, 103, 500, 502}) Tstatic::create_identifiant(this, id);
  // The brushes lie outside the transferred record, so Cancel needs its own copies, taken before a
  // colour button can change them.
  brosse2_ouverture_ = brosse_seconde_courante;
  brosse3_ouverture_ = brosse_troisieme_courante;
}

void TMirroirDialog::Setupwindow() {
  // While the flag is set, `WMCOMMAND` stops after its base handler, so filling the edits does not
  // write to the shapes. The command 0 posted below arrives once the flag is down and only lays
  // out the controls.
  chargement_ = true;
  ThelpDialog::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_Rec_mirroir);
  Post_Commande(0, 0);
}

void TMirroirDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  const bool on = coche(Check_enable);
  for (std::int32_t id : {102, 501, 200, 300, 101, 103, 500, 502}) Activer_le_controle(hwindow, id, on);
  const bool graduelle = radio_color_graduelle != nullptr && radio_color_graduelle->GetCheck();
  // One colour button for uniform, two for graded: with the mirror on and 300 checked, 301 and 302
  // show and 201 is hidden. With the mirror off, all three are hidden.
  Montrer_le_controle(hwindow, 201, on && !graduelle);
  Montrer_le_controle(hwindow, 301, on && graduelle);
  Montrer_le_controle(hwindow, 302, on && graduelle);
  Enable_disable_appliquer();
}

void TMirroirDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || chargement_) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed acts as one moved by the spin button.
    if (id == 102 || id == 501) SendMessageA(hwindow, WM_COMMAND, 1000, 0);
    return;
  }
  if (notification != 0) return;
  TCalque* c = ma_collection_plan != nullptr ? ma_collection_plan->calque_actif() : nullptr;
  switch (id) {
    case 2:
      // Without a live change that reached a shape there is nothing to give back, and the repaint
      // is spared.
      if (boolean_modifier && c != nullptr) {
        // Every selected shape gets the values of the opening back, its
        // colours with them.
        chargement_ = true;
        // Refilling the edits would otherwise send command 1000 and apply half-restored values.
        // The brushes follow before the loop, so that `get_mirroir` runs with both record and
        // colours as they were at the opening.
        restaure_ces_parametres();
        chargement_ = false;
        brosse_seconde_courante = brosse2_ouverture_;
        brosse_troisieme_courante = brosse3_ouverture_;
        for (std::int32_t i = 0; i < c->count_sel(); ++i)
          if (TForme* f = c->formindex(i)) f->get_mirroir();
        // The reflection lies below the shape, outside its frame: the
        // whole drawing is repainted.
        wmain_MainWindow_invalidate();
      }
      return;
    case 1000:
      if (c != nullptr) {
        // The transfer comes first because `get_mirroir` takes no argument: the shapes get their
        // values through the shared record.
        TransferData(TDirT_GetData);
        for (std::int32_t i = 0; i < c->count_sel(); ++i)
          if (TForme* f = c->formindex(i)) {
            f->get_mirroir();
            boolean_modifier = true;
          }
        if (boolean_modifier) wmain_MainWindow_invalidate();
      }
      break;
    // Returns at once, since the nested command 1000 has already called `mise_en_page`.
    case 100: SendMessageA(hwindow, WM_COMMAND, 1000, 0); return;
    default: break;  // the colour kinds only show their buttons: Apply gives them to the shapes
  }
  mise_en_page();
}

void TMirroirDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (std::intptr_t(msg.WParam) < 0) return;
  const COLORREF couleur = COLORREF(msg.LParam);
  if ((color1 != nullptr && bouton == color1->hwindow) || (color2 != nullptr && bouton == color2->hwindow))
    brosse_seconde_courante.lbColor = couleur;
  else if (color3 != nullptr && bouton == color3->hwindow)
    brosse_troisieme_courante.lbColor = couleur;
  // All three are repainted because 201 and 301 share a brush, so one choice can change two
  // buttons.
  for (TWinbase* b : {static_cast<TWinbase*>(color1), static_cast<TWinbase*>(color2), static_cast<TWinbase*>(color3)})
    Repeindre_le_controle(b);
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

void TMirroirDialog::WMnum_edit_change(TMessage&) {
  if (!chargement_ && hwindow != nullptr) SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

void Mirroir_de_la_selection(TDisque_window& w) {
  tcol_plan* dessin = Services_de(w).wmsg.col_dessin;
  if (dessin == nullptr || dessin->calque_actif() == nullptr) return;
  // Fills the record before the dialog is created, so that the controls open on this shape's
  // mirror. With no selection they show the record as it stands.
  if (TForme* f = Derniere_selection_des_attributs()) f->set_mirroir();
  bool ok = false;
  {
    // The inner block ends the dialog's life before the undo step is recorded; its values survive
    // in `ppr.Rec_Mirroir` and the brushes.
    TMirroirDialog d(Services_de(w).Objet_fenetre(), dessin);
    ok = d.Execdialog(Services_de(w).Poignee()) == IDOK;
  }
  // Cancel has already put the shapes back from within the dialog.
  if (!ok) return;
  // OK gives every selected shape what the dialog showed, also when nothing
  // was changed: the shapes then share the last selected one's mirror.
  if (Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_mirroir(); }, kLeMiroir) <= 0) return;
  Apres_une_modification_des_attributs();
  MainWindow_selection_changer();
}

void Inscrire_le_dialogue_mirroir() {
  TDialogue_d_attribut d;
  d.commande = 515;
  d.id_aide = kAide;
  d.rang = 65;
  // The modal dialog has ended when this call returns, so the entry sets no open-state key, no
  // reload and no open query.
  d.basculer = [](TDisque_window& w) { Mirroir_de_la_selection(w); };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
