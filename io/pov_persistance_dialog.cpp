/*
 * Binds the controls to rec_persistance through TransferBuffer, adjusts the selection switch when
 * the window opens, and stores the settings once the base class has handled OK.
 */
#include "io/pov_persistance_dialog.h"

#include "framework/num_edit.h"  // TNumEdit_plus_moins
#include "framework/wcontrol.h"  // Tcheckbox
#include "model/pov_stream.h"       // rec_persistance

TDialog_persistance::TDialog_persistance(TWinbase* owner) : ThelpDialog(owner, 2024, 0) {
  // Creation order is the record's order: three switches, twelve numbers.
  check_selection = new Tcheckbox(this, kIdSelection, 0);
  check_inc_z = new Tcheckbox(this, kIdIncZ, 0);
  check_couleur_pure = new Tcheckbox(this, kIdCouleurPure, 0);
  for (std::int32_t i = 0; i < 12; ++i) champs[i] = new TNumEdit_plus_moins(this, kIdPremierChamp + i, 3, 0, 100, 0);
  TransferBuffer = &rec_persistance;
}

void TDialog_persistance::Setupwindow() {
  ThelpDialog::Setupwindow();
  Pov_compteur_profondeur = 0;
  if (Dessin_a_une_derniere_selection == nullptr || !Dessin_a_une_derniere_selection()) {
    // A null callback counts as no selection. The record's flag is cleared along with the box,
    // without waiting for the transfer on OK.
    check_selection->Uncheck();
    rec_persistance.exporter_la_selection = 0;
    enablewindow(check_selection->hwindow, 0);
  }
}

void TDialog_persistance::Ok() {
  ThelpDialog::Ok();
  Ecrire_les_parametres_de_persistance();
}
