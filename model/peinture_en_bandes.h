#pragma once
// The band of the GDI+ renderer that the painting loops of the calling
// thread serve, when the drawing window paints its layers in horizontal
// bands, each band on a surface of its own and all at once
// (view/calques_en_bandes.h). Set on the band's thread for its paint and
// nil again after it; nil, the loops paint as one band.

#include <atomic>
#include <cstdint>

struct Bande_de_peinture_gdi_plus {
  // The band's rows in twips of the drawing: [haut, bas).
  double haut = 0, bas = 0;
  // The first band counts the elements that every band paints.
  bool premiere = false;
  // The elements this band counted, added to the window's count once every
  // band has ended.
  std::int32_t elements_peints = 0;
  // Raised by a band that met an element only the interface thread may
  // paint (a cross-fade to show) or one that reads the view around it (a
  // see-through picture): the layers are then painted in one band.
  std::atomic<bool>* a_refaire_en_une_bande = nullptr;
};

extern thread_local Bande_de_peinture_gdi_plus* bande_de_peinture_gdi_plus;
