#pragma once
// The shortcut log window `TWin_shortcut`: it lists the commands that have
// a keyboard shortcut and counts each use of them made through the menus,
// so that the user learns the shortcuts worth knowing. The commands report
// themselves through `TWin_shortcut::Ajouter_un_raccourcis` on the global
// `Win_shortcut`, which is nil while the window is not open (the batch
// modes included): the nil-safe call Ajouter_un_raccourcis
// (framework/fenetres_du_shell.h) then does nothing.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/fenetres_du_shell.h"  // Ajouter_un_raccourcis
#include "framework/singleton_window.h"

class TWin_shortcut : public SingletonWindowBase {
 public:
  // A command the window lists, with its uses so far.
  struct Entree {
    std::int32_t commande = 0;  // the command id
    std::string libelle;        // the text of the label string last reported
    std::int32_t utilisations = 0;
  };

  // Installs the shortcut log's call of framework/fenetres_du_shell.h.
  TWin_shortcut();
  // Clears Win_shortcut when it names this window.
  ~TWin_shortcut() override;

  // Lists a command (once; listing it again changes nothing).
  void Lister_la_commande(std::int32_t commande);
  // Records one use of the command (its id first, then the string-table id
  // of its label) when the window lists it: the use count grows, the label
  // is kept and the window is titled "Raccourcis #" + the uses recorded.
  // A command the window does not list is not recorded. True when recorded.
  bool Ajouter_un_raccourcis(std::int32_t commande, std::int32_t id_libelle);

  const std::vector<Entree>& Entrees() const { return entrees_; }
  std::int32_t Nombre_d_utilisations() const { return total_; }
  // The title shown: "Raccourcis", a blank, "#" and the count.
  std::string Titre() const;

 private:
  std::vector<Entree> entrees_;
  std::int32_t total_ = 0;
};

// The shortcut log window; nil while it is not open.
extern TWin_shortcut* Win_shortcut;
