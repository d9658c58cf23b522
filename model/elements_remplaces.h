#pragma once
// The one notice a drawing gives when its elements are replaced or freed
// wholesale: undo and redo put a step's layers in place of its own, a
// drawing read ("Ouvrir", "Revenir", a drop) or a new one takes the
// window's place, a layer is deleted, the drawing itself is freed.
// Whatever keeps a pointer into a drawing from one event to the next (a
// tool's path or node, a hover aid, a panel's layer, a dialog's element)
// listens here once and forgets what it held, or finds it again, when it
// hears the drawing it took it from. The notice comes while the old
// elements are still alive.

#include <cstdint>
#include <functional>
#include <memory>

class tcol_plan;
class TObjectList;

using Ecoute_des_elements_remplaces = std::function<void(const tcol_plan& dessin)>;

// Adds a listener; the answer is its ticket for Ne_plus_ecouter.
std::int32_t Ecouter_les_elements_remplaces(Ecoute_des_elements_remplaces ecoute);
void Ne_plus_ecouter_les_elements_remplaces(std::int32_t ticket);

// Every listener hears `dessin`, in the order they came. A listener that
// throws is reported, and the others still hear. Listeners added or taken
// away meanwhile count from the next notice on.
void Annoncer_les_elements_remplaces(const tcol_plan& dessin);

// The replacements the drawing's own code makes, each after the notice:
// the layers of `autres` take the place of the drawing's, which go into
// `autres` (undo and redo)...
void Remplacer_les_calques(tcol_plan& dessin, std::unique_ptr<TObjectList>& autres);
// ...and layer i is deleted (nothing outside the list). A freed drawing
// gives the notice from its destructor.
void Retirer_le_calque(tcol_plan& dessin, std::int32_t i);
