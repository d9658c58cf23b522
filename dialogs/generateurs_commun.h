#pragma once
// What the figure generators share: the removal of the elements a preview
// added, the immediate repaint of the drawing window, and the small
// control helpers their commands use (checked, shown, enabled).
//
// A generator remembers the element count of its layer when it opens; a
// preview is everything from that index to the end of the layer.

#include <cstdint>  // int32_t
#include <string>
#include <unordered_set>

#include "platform/base/types.h"  // HWND

class TWinbase;

class TCalque;

// Frees the elements of `calque` from the last one down to index `depuis`
// (nothing without a layer) and drops the selection entries that
// designated them, so that no stale index reaches a later element.
void Retirer_les_elements_depuis(TCalque* calque, std::int32_t depuis);
// What one generator added to its layer, known by element rather than by a
// remembered count, so that removing a preview never touches an element
// that was in the layer before (even when the user removed some of those
// meanwhile).
class TAjouts_du_generateur {
 public:
  explicit TAjouts_du_generateur(TCalque* calque) : calque_(calque) {}
  TCalque* calque() const { return calque_; }
  // The layer's element count now: what is appended after it is ours.
  std::int32_t Marquer() const;
  // The elements from index `depuis` to the last are ours.
  void Noter_depuis(std::int32_t depuis);
  // Frees ours that are still in the layer, and drops the selection
  // entries designating them (the others follow their elements).
  void Retirer();
  // Ours still in the layer.
  std::int32_t nombre() const;
  // Selects ours alone.
  void Selectionner() const;

 private:
  TCalque* calque_;
  std::unordered_set<const void*> elements_;
};

// Selects every element of `calque` from index `depuis` to the last.
void Selectionner_depuis(TCalque* calque, std::int32_t depuis);

// The drawing window invalidated and repainted at once, progressive display
// off meanwhile (nothing without a window).
void Rafraichir_la_fenetre_de_dessin();
// The same for a given window (the dialog's owner).
void Rafraichir_d_un_coup(TWinbase* fenetre);

bool Est_coche(HWND dialogue, std::int32_t id);
void Cocher(HWND dialogue, std::int32_t id, bool coche);
void Montrer(HWND dialogue, std::int32_t id, bool montre);
void Activer(HWND dialogue, std::int32_t id, bool actif);
void Ecrire_le_texte(HWND dialogue, std::int32_t id, const std::string& texte);
