#pragma once
// The luminous path dialog (`td_lumineux`, unit My_chemin; "Chemin
// lumineux", D_LUMINEUX, help 1502): every selected element of the layer
// adds a glow of faded strokes along its outline (its own
// `Ajouter_chemin_lumineux`), previewed while the number of steps, the
// projection distance and the transparency law change. Cancel deletes
// what it added; the selected elements are never changed.

#include <cstdint>

#include "framework/help_dialogs.h"  // TaideDialog

class TCalque;

#pragma pack(push, 1)
struct Trec_lumineux {
  TScrollBarTransfer etapes{1, 256, 50};        // 101 "Nombre d'étapes :"
  TScrollBarTransfer distance{1, 3200, 1000};   // 102 "Distance projection :"
  LongBool alpha = -1;                          // 200 "Alpha déterminé par ]0..1]"
  LongBool x_deux = 0;                          // 201 "Alpha déterminé par x²"
  LongBool un_moins_x_deux = 0;                 // 202 "Alpha déterminé par 1-x²."
  LongBool selectionner = 0;                    // 301 "Sélectionner les éléments ajouté"
  LongBool tangentiel = 0;                      // 302 "Alignement tangentiel des points d'extrémités"
};
#pragma pack(pop)
extern Trec_lumineux rec_lumineux;

class td_lumineux : public TaideDialog {
 public:
  td_lumineux(TWinbase* owner, TCalque* collection);

  TCalque* collection = nullptr;
  std::int32_t compte = 0;  // the layer's element count at opening

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void Ok() override;
  void Cancel() override;

  // Deletes the glow and builds it again from the controls.
  void Reconstruire(std::int32_t barre);
  void Enlever_les_ajouts();
};

// The modal dialog on the layer; 1 after OK.
std::int32_t Executer_td_lumineux(TWinbase* owner, TCalque* collection);
