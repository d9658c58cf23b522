// The finishing step of the schematic symbols and connectors.

#include "dialogs/symboles_schema_fwd.h"

#include "model/col_dessin.h"
#include "model/tforme_dessin.h"
#include "platform/win/win.h"  // PostMessageA, InvalidateRect

// Finishes a newly built path: strips its effects unless the option keeps them, recalculates it,
// then inserts and selects it.
bool utiliser_les_effets_des_symboles = false;

void termine_insert_element_organigramme(HWND fenetre, Tcol_dessin* collection, Tforme_dessin* chemin) {
  if (collection == nullptr || chemin == nullptr) return;
  if (!utiliser_les_effets_des_symboles) {
    chemin->Desactiver_tous_les_effets(-1);
    chemin->calcul();
  }
  chemin->calcul();
  // Inserted before the selection, since `select_dernier` takes the last element; the window's
  // notice is posted, so it is handled after this returns.
  collection->insert(chemin);
  collection->cherche_le_cadre();
  collection->cherche_le_cadre_de_wforme(chemin);
  collection->select_dernier();
  if (fenetre != nullptr) {
    PostMessageA(fenetre, WM_USER + 58, 0, 0);
    InvalidateRect(fenetre, nullptr, FALSE);
  }
}
