/*
 * Forwards each request to a std::function in one shared record. Each is tested before the call,
 * because calling an empty std::function throws.
 */
#include "framework/fenetres_du_shell.h"

#include "framework/wbase.h"  // TWinbase: hwindow, Redraw

TFenetres_du_shell fenetres_du_shell;

namespace {

TWinbase* demander(const std::function<TWinbase*()>& requete) { return requete ? requete() : nullptr; }

}  // namespace

TWinbase* Fenetre_cadre() { return demander(fenetres_du_shell.cadre); }

HWND Fenetre_cadre_handle() {
  // The query runs once, so the null test and the read concern the same object.
  TWinbase* cadre = Fenetre_cadre();
  return cadre != nullptr ? cadre->hwindow : nullptr;
}

TWinbase* Regle_horizontale() { return demander(fenetres_du_shell.regle_horizontale); }
TWinbase* Regle_verticale() { return demander(fenetres_du_shell.regle_verticale); }
TWinbase* Regle_origine() { return demander(fenetres_du_shell.regle_origine); }

HMENU Creer_le_menu_principal() {
  return fenetres_du_shell.creer_le_menu ? fenetres_du_shell.creer_le_menu() : nullptr;
}

// Each ruler is queried and tested separately, so a missing one does not keep the others from
// being repainted.
void Redessiner_les_regles() {
  if (TWinbase* r = Regle_horizontale()) r->Redraw(-1);
  if (TWinbase* r = Regle_verticale()) r->Redraw(-1);
  if (TWinbase* r = Regle_origine()) r->Redraw(-1);
}

void Ajouter_un_raccourcis(std::int32_t commande, std::int32_t id_libelle) {
  if (fenetres_du_shell.ajouter_un_raccourcis) fenetres_du_shell.ajouter_un_raccourcis(commande, id_libelle);
}
