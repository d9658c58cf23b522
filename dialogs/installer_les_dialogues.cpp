/*
 * Connects the view to the dialogs in two ways. Calls the view makes itself go through one object
 * that implements its dialog interface and forwards each request to a free function or a modal
 * dialog, handing back the result where there is one. Commands and windows reached otherwise are
 * entered by a series of registration functions run once the interface pointer is set. The
 * forwarding object has no fields, so whatever a dialog needs arrives as arguments.
 */
#include "dialogs/reglages_d_image.h"  // Inscrire_les_reglages_d_image
#include "dialogs/installer_les_dialogues.h"

#include "dialogs/dialogue_comete_fwd.h"    // Affiche_Dialogue_Comete
#include "dialogs/dialogues_outils_fwd.h"   // the tools' dialogs, the placement window
#include "dialogs/dialogues_d_attributs_inscrits.h"  // the attribute dialogs' commands
#include "dialogs/dialogues_variables.h"    // Creer_VariableDialog, Creer_RenseignerDialog
#include "dialogs/pavage_dialogs.h"         // TDistribuer_Dialog
#include "dialogs/editer_les_textures.h"  // the pop-up bars' texture editor
#include "dialogs/fenetre_melange.h"  // command 9199
#include "dialogs/fenetres_de_couleur_installees.h"  // the colour windows
#include "dialogs/fenetres_auxiliaires.h"   // installer_les_fenetres_auxiliaires
#include "dialogs/generateurs_inscrits.h"   // Inscrire_les_textures_grille_et_generateurs
#include "dialogs/placer_segment.h"         // TW_placer_Visu
#include "dialogs/plan_from_dxf_fwd.h"      // Choisir_les_calques_dxf
#include "dialogs/u_convert.h"              // installer_le_convertisseur_de_glyphes
#include "dialogs/dialogues_de_placement_inscrits.h"  // Inscrire_les_dialogues_de_placement
#include "dialogs/aides_construction_inscrites.h"  // Inscrire_les_aides_a_la_construction
#include "dialogs/inspection_inscrite.h"  // Inscrire_les_dialogues_d_inspection
#include "dialogs/operations_de_formes.h"  // Inscrire_les_operations_de_formes
#include "dialogs/generateurs_de_figures_inscrits.h"  // Inscrire_les_generateurs
#include "dialogs/trames_inscrites.h"  // Inscrire_les_trames_et_les_couleurs_d_images
#include "dialogs/dialogues_d_images.h"  // Inscrire_les_dialogues_d_images
#include "dialogs/d_cercle.h"  // Inscrire_les_editeurs_de_cercle
#include "dialogs/options_du_cercle.h"  // Demander_le_tracer_du_disque, Afficher_les_quatre_couleurs
#include "dialogs/copy_html.h"  // Methode_copy_code_html
#include "dialogs/cercle_en_carre.h"  // Inscrire_le_cercle_en_carre
#include "dialogs/produit_matriciel.h"  // Demander_le_produit_matriciel
#include "dialogs/dialcota.h"  // dialog_cota_fonte
#include "io/u_dxf_parser.h"                // TChoix_des_calques_dxf
#include "view/dialogues_de_la_vue.h"

namespace {

// Lives in the unnamed namespace, so other files reach it only through the base class pointer.
// Having no state, one instance can serve several drawing windows, the owner being given with each
// call.
class TDialogues_installes : public TDialogues_de_la_vue {
 public:
  // The leading :: is needed here and wherever a method forwards to a function of its own name.
  // Inside the class the unqualified name finds the method first, so the call would re-enter
  // itself without end instead of opening the dialog.
  void Affiche_Dialogue_ligne(HWND owner) override { ::Affiche_Dialogue_ligne(owner); }
  void Affiche_Dialogue_cercle(HWND owner) override { ::Affiche_Dialogue_cercle(owner); }
  void Affiche_Dialogue_rectangle(HWND owner) override { ::Affiche_Dialogue_rectangle(owner); }
  void Affiche_Dialogue_rectarond(HWND owner) override { ::Affiche_Dialogue_rectarond(owner); }
  void Affiche_Dialogue_polygone(HWND owner) override { ::Affiche_Dialogue_polygone(owner); }
  void Affiche_Dialogue_quart_et_demi_cercle(HWND owner) override { ::Affiche_Dialogue_quart_et_demi_cercle(owner); }
  void Show_dialog_rotation(HWND owner) override { ::Show_dialog_rotation(owner); }
  void Affiche_Dialogue_Comete(HWND owner) override { ::Affiche_Dialogue_Comete(owner); }
  void Affiche_Dialogue_sphere(HWND owner) override { ::Affiche_Dialogue_sphere(owner); }

  // The placement window travels as a plain TWinbase pointer: the one returned here is the kind
  // the next three methods take back to test, show or close it.
  TWinbase* Creer_la_fenetre_de_placement(HWND owner) override { return ::Creer_la_fenetre_de_placement(owner); }
  bool Placer_visu_vivant(const TWinbase* fenetre) override { return ::Placer_visu_vivant(fenetre); }
  void Montrer_la_fenetre_de_placement(TWinbase* fenetre, bool montrer) override {
    ::Montrer_la_fenetre_de_placement(fenetre, montrer);
  }
  void Fermer_la_fenetre_de_placement(TWinbase* fenetre) override { ::Fermer_la_fenetre_de_placement(fenetre); }

  TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase* owner, const std::string& fichier,
                                                 const TLecture_dxf& lecture) override {
    return ::Choisir_les_calques_dxf(owner, fichier, lecture);
  }

  void Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste) override {
    ::Creer_VariableDialog(owner, liste);
  }
  void Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables) override {
    ::Creer_RenseignerDialog(owner, liste, variables);
  }
  // The window is left unnamed because only the list is passed on; the function called differs in
  // name from the method, so it needs no :: prefix.
  void Variables_relues(TWinbase*, TD_Liste_variable* liste) override { Variables_relues_dans_les_dialogues(liste); }
  void Selection_changee(TWinbase* fenetre) override { Suivre_la_selection(fenetre); }
  bool Demander_une_distribution(TWinbase* owner) override {
    // No layer is given here and the last argument is true; the selection variant below uses the
    // same dialog class with a layer and false. The dialog object is local and is destroyed on
    // return, so only the yes or no answer leaves the method.
    TDistribuer_Dialog dialogue(owner, nullptr, true);
    // The owner may be null, in which case the dialog gets a null parent handle instead of a read
    // through a null pointer. Only IDOK counts as acceptance: a result of IDCANCEL, for example,
    // gives false.
    return dialogue.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
  }
  bool Demander_la_repartition_de_la_selection(TWinbase* owner, TCalque* calque) override {
    // The caller's layer goes straight to the dialog without a null check here; only the owner is
    // tested below.
    TDistribuer_Dialog dialogue(owner, calque, false);
    return dialogue.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
  }
  bool Demander_le_tracer_du_disque(HWND owner) override { return ::Demander_le_tracer_du_disque(owner); }
  void Afficher_les_quatre_couleurs(TWinbase* owner, tforme_bicubic* surface) override {
    ::Afficher_les_quatre_couleurs(owner, surface);
  }
  bool Demander_le_produit_matriciel(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque) override {
    return ::Demander_le_produit_matriciel(owner, image, calque);
  }
  bool Copier_le_code_html(TWinbase* owner, COLORREF couleur, const std::string& texte) override {
    return Methode_copy_code_html(owner, couleur, texte);
  }
  bool Demander_la_fonte_de_cotation(HWND owner) override { return dialog_cota_fonte(owner); }
};

}  // namespace

// The static object is built on the first call and reused by a later one, but the registration
// functions below would all run again.
void installer_les_dialogues() {
  // For the whole run: the drawing window may call it until the very end.
  static TDialogues_installes dialogues;
  // Set before the registrations, so the interface is already available to whatever they run.
  dialogues_de_la_vue = &dialogues;
  Inscrire_les_dialogues_d_attributs();
  installer_les_fenetres_de_couleur();
  Installer_la_fenetre_de_melange();
  Installer_l_editeur_de_textures();
  installer_les_fenetres_auxiliaires();
  installer_le_convertisseur_de_glyphes();
  Inscrire_les_dialogues_de_placement();
  Inscrire_les_textures_grille_et_generateurs();
  Inscrire_les_aides_a_la_construction();
  // Position matters: this function skips commands 281, 135, 9544 and 9613 when the command table
  // already holds them, so an entry made by an earlier call wins. It also assigns the hook run
  // after a drawing is read, which is a single pointer, so a later assignment would replace it.
  Inscrire_les_dialogues_d_inspection();
  Inscrire_les_operations_de_formes();
  Inscrire_les_generateurs();
  Inscrire_les_trames_et_les_couleurs_d_images();
  Inscrire_les_dialogues_d_images();
  Inscrire_les_editeurs_de_cercle();
  Inscrire_les_reglages_d_image();
  Inscrire_le_cercle_en_carre();
}
