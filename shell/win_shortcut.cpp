/*
 * Keeps a use count per listed command and installs two hooks through which other code reports
 * uses and asks whether the window is open. The hooks read Win_shortcut on each call instead of
 * capturing the object, so they stay callable after the window is gone.
 */
#include "shell/win_shortcut.h"

#include "platform/win/win.h"          // SetWindowTextA
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine

TWin_shortcut* Win_shortcut = nullptr;

TWin_shortcut::TWin_shortcut() {
  // Win_shortcut->Ajouter_un_raccourcis when the window exists; nothing otherwise.
  fenetres_du_shell.ajouter_un_raccourcis = [](std::int32_t commande, std::int32_t id_libelle) {
    if (Win_shortcut != nullptr) Win_shortcut->Ajouter_un_raccourcis(commande, id_libelle);
  };
  fenetres_du_shell.raccourcis_ouvert = [] { return Win_shortcut != nullptr && Win_shortcut->has_window(); };
}

TWin_shortcut::~TWin_shortcut() {
  if (Win_shortcut == this) Win_shortcut = nullptr;
}

void TWin_shortcut::Lister_la_commande(std::int32_t commande) {
  for (const Entree& e : entrees_) {
    if (e.commande == commande) return;
  }
  entrees_.push_back(Entree{commande, std::string(), 0});
}

bool TWin_shortcut::Ajouter_un_raccourcis(std::int32_t commande, std::int32_t id_libelle) {
  for (Entree& e : entrees_) {
    if (e.commande != commande) continue;
    ++e.utilisations;
    e.libelle = Texte_de_la_chaine(id_libelle);
    ++total_;
    // Uses are counted even while no window handle exists. total_ has to grow first, because Titre
    // reads it.
    if (has_window()) SetWindowTextA(hwindow, Titre().c_str());
    invalidate();
    return true;
  }
  return false;
}

std::string TWin_shortcut::Titre() const { return std::string("Raccourcis") + " " + "#" + std::to_string(total_); }
