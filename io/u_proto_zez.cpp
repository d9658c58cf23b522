/*
 * Hands path shapes to the companion program. The layer version counts elements first, a null
 * layer as zero, so that an empty drawing starts nothing; then each path goes through the
 * single-shape version.
 */
#include "io/u_proto_zez.h"

#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "platform/system/companion_recorder.h"  // Lance_Zez

void file_derodez(Tforme_dessin* f) {
  if (!f || !f->elements || f->elements->count() == 0) return;  // nothing to draw: nothing sent
  f->file_derodez();
}

void file_derodez(TCalque* const* calques, int nombre) {
  int elements = 0;
  for (int c = 0; c < nombre; ++c) elements += calques[c] ? calques[c]->count() : 0;
  if (elements == 0) return;
  Lance_Zez();
  for (int c = 0; c < nombre; ++c)
    for (std::int32_t i = 0; calques[c] && i < calques[c]->count(); ++i)
      if (auto* f = dynamic_cast<Tforme_dessin*>(calques[c]->at(i))) file_derodez(f);
}
