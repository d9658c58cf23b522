/*
 * Fills the view's hook tables with callables that build and run the figure dialogs. The modal
 * ones go through one template that runs a dialog on the stack and returns its result as an
 * integer, so whatever outlives the dialog comes back through globals. The staircase and
 * distribution hooks then copy those globals into the caller's arguments. Last, the waiting
 * commands are offered and three floating tools are registered for reopening, under the same
 * command numbers.
 */
#include "dialogs/generateurs_de_figures_inscrits.h"

#include <cstdint>

#include "dialogs/d_calendrier.h"
#include "dialogs/figures_de_page.h"
#include "dialogs/generateurs_simples.h"
#include "dialogs/unit_ajouter_un_tableau.h"
#include "view/dialogues_d_attributs.h"  // Inscrire_le_dialogue_d_attribut
#include "view/disque_window.h"
#include "view/figures_inserees.h"

namespace {

// With no owner the dialog is run on a null parent handle.
HWND fenetre_de(TWinbase* w) { return w != nullptr ? w->hwindow : nullptr; }

// A modal dialog made over `owner` and run; its result.
template <class D, class... A>
std::int32_t executer(TWinbase* owner, A... arguments) {
  // The dialog is destroyed on return, so a hook can't read its fields afterwards, just the
  // integer and the globals its Ok or its buttons filled.
  D dialogue(owner, arguments...);
  return std::int32_t(dialogue.Execdialog(fenetre_de(owner)));
}

// A floating dialog reopened at start when its key reads 1; its command
// toggles it.
void reouvrir(std::int32_t commande, const char* cle, TWinbase*& reference) {
  // The number is captured by value, but the window pointer by reference: `ouvert` sees its value
  // at the time of the call, so the pointer variable must outlive the registered entry.
  TDialogue_d_attribut d;
  d.commande = commande;
  d.id_aide = 1195;
  // Command 9685 gives rank 11685.
  d.rang = 2000 + commande;
  d.section = "Attributs";
  d.cle = cle;
  d.valeur_ouverte = "1";
  d.basculer = [commande](TDisque_window& w) { w.Envoyer_la_commande(commande); };
  d.ouvert = [&reference] { return reference != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}

}  // namespace

void Inscrire_les_generateurs() {
  // Both colours are copied whatever r is, so r alone tells the caller how the dialog ended.
  dialogues_des_projections.escalier = [](TWinbase* owner, double angle, std::uint32_t& contour,
                                          std::uint32_t& fond) {
    const std::int32_t r = executer<TEscalierDialog>(owner, angle);
    contour = couleur_escalier_contour;
    fond = couleur_escalier_remplissage;
    return r;
  };
  dialogues_des_projections.spirale = [](TWinbase* owner) { return executer<T_spiraleDialog>(owner); };

  dialogues_des_generateurs.nombre_de_carreaux = [](TWinbase* owner) {
    return executer<Tdefinir_un_nombre_de_carreaux>(owner);
  };
  dialogues_des_generateurs.damier = [](TWinbase* owner, const TRect& r, TCalque* c) {
    return executer<TDamierDialog>(owner, r, c);
  };
  // The caller provides three numbers and four colours. They are filled on result 1 and left
  // untouched otherwise. The colours come as start line, end line, start fill, end fill.
  dialogues_des_generateurs.repartir = [](TWinbase* owner, std::int32_t nombres[3], COLORREF couleurs[4]) {
    if (executer<TRepartirDialog>(owner) != 1) return false;
    nombres[0] = rec_repartir.nombre;
    nombres[1] = rec_repartir.depart;
    nombres[2] = rec_repartir.arrivee;
    couleurs[0] = rec_repartir.filet_depart;
    couleurs[1] = rec_repartir.filet_arrivee;
    couleurs[2] = rec_repartir.remplissage_depart;
    couleurs[3] = rec_repartir.remplissage_arrivee;
    return true;
  };
  dialogues_des_generateurs.cylindre = [](TWinbase* o, TCalque* c) { return executer<TCylindreDialog>(o, c); };
  dialogues_des_generateurs.parallelogramme = [](TWinbase* o, TCalque* c) {
    return executer<Tdial_parallelograme>(o, c);
  };
  dialogues_des_generateurs.partition = [](TWinbase* o, TCalque* c) { return executer<Td_dialogue_partition>(o, c); };
  dialogues_des_generateurs.figures = [](TWinbase* o, TCalque* c) { return executer<TPetaleDialog>(o, c); };
  dialogues_des_generateurs.angles_droits = [](TWinbase* o, TCalque* c) {
    return executer<TDial_taille_des_angles_droit>(o, c);
  };

  dialogues_des_objets.reglette = &Creer_la_reglette;
  dialogues_des_objets.regle = &Creer_la_regle;
  dialogues_des_objets.calendrier = &Creer_le_calendrier;
  dialogues_des_objets.tableau = [](TWinbase* o, TCalque* c) -> TWinbase* { return Creer_le_tableau(o, c); };
  dialogues_des_objets.cd_rom = [](TWinbase* o, tcol_plan* d, TCalque* c) {
    return executer<TPlacer_un_cd_rom_Dialog>(o, d, c);
  };
  dialogues_de_placement.bandeau = [](TWinbase* o, TCalque* c) { return executer<TPlacer_un_bandeau>(o, c); };
  generateurs_lances.arc_en_ciel = [](TWinbase* o, tcol_plan* d) { return executer<T_dial_arc_en_ciel>(o, d); };
  generateurs_lances.repetition = [](TWinbase* o, TCalque* c) { return executer<Tdial_repetition>(o, c); };

  for (std::int32_t id : {616, 617, 9950, 9685, 9693, 9639, 9484, 9468, 9542, 861, 9475, 9182, 876, 853,
                          kCmdInsererUneFigure, kCmdPartitionMusicale, kCmdParametrerLeParallelogramme})
    Offrir_la_commande_inseree(id);
  reouvrir(9685, "Afficher une reglette", Dial_Reglette);
  reouvrir(9693, "Afficher une regle", Dial_Ajouter_une_regle);
  reouvrir(9639, "Afficher un calendrier", Dial_Calendrier);
}
