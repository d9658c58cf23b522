#pragma once
// The distribution around a circle `DDistribuerDialog` ("_DISTRIBUER"), a
// floating singleton (command 9673): copies of the selected elements of
// the active layer at equal angles around a circle (centre and radius in
// tenths of a millimetre), on a spiral with "Diminuer le rayon", each in
// its own hue with "De toutes les couleurs". Every change of a value
// replaces the copies of the previous change. Each copy is a whole clone
// made by the native reader from the selection written once into a
// temporary native text file (unique, in the system's temporary folder,
// removed after the run).
//
// The dialog removes only the copies it added itself, and forgets them
// when the drawing or its active layer is replaced.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class TCalque;
class TForme;
class tcol_plan;

// The distribution into `calque`: `n` copies of its selection around
// (centre, rayon) in twips; the copies added are appended to `copies`.
// False when the temporary file could not be written or read (reported in
// `erreur`); true with nothing done when the selection is empty or n < 2.
bool Distribuer_la_selection(TCalque* calque, TPoint centre, std::int32_t rayon, std::int32_t n, bool diminuer,
                             bool toutes_les_couleurs, std::vector<TForme*>& copies, std::string& erreur);

class DDistribuerDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit DDistribuerDialog(TWinbase* owner);
  ~DDistribuerDialog() override;

  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr;  // 101, 102
  TNumEdit_plus_moins* edit_num_rayon = nullptr;                     // 103
  TNumEdit_plus_moins* edit_num_nb_element = nullptr;                // 104
  TPositionnment* un_positionnement_Depart = nullptr;                // 1210
  bool check_diminuer_le_rayon = false;                              // 108
  bool check_de_toutes_les_couleurs = false;                         // 109
  bool ne_trouve_pas_de_selection_deja_signaler = false;

  // The copies of the last run, and where they went.
  std::vector<TForme*> copies;
  tcol_plan* dessin_des_copies = nullptr;
  TCalque* calque_des_copies = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;

  // Removes the copies of the last run that are still in their layer.
  void Retirer_les_copies();
  void Inserer_une_distribution();
};

extern DDistribuerDialog* dialogue_distribuer;

// Command 9673: opened, or closed when open.
void Distribuer_autour_d_un_cercle();
