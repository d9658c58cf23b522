// The medallion of the magic box: every selected picture keeps only the
// disc centred in it, the rest painted in the page colour.
#include <cstdint>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/masques_d_images.h"   // Figure_medaillon
#include "framework/help_pages.h"      // setcursor_wait
#include "model/calque.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "platform/win/win.h"          // SetCursor
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kAideMedaillon = 1138;  // page "mx_contextuelle"
constexpr std::int32_t kUndoMedaillon = 1948;  // "Le Medaillon"

}  // namespace

void TDisque_window::Menu_boite_magique_Tranformer_en_medaillon() {
  TCalque* c = Commencer_la_construction(*this, kAideMedaillon);
  if (c == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::uint32_t debut = Debut_de_la_construction();
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    // The picture element itself: its subclasses keep their pixels.
    TForme* f = c->formindex(k);
    if (!Est_exactement<Tforme_TBitMap>(f)) continue;
    auto* b = static_cast<Tforme_TBitMap*>(f);
    if (b->BitMap == nullptr || b->BitMap->Empty()) continue;
    {
      TFastBitmap2 pixels;
      pixels.Copy(b->BitMap.get());
      Figure_medaillon(pixels, rec_Taille_doc.couleur);
    }
    // The new pixels go to a temporary file of their own, so that the
    // drawing written and read again shows the medallion.
    b->Image_changee("Tranformer en médaillon");
  }
  // A plain timed step: the pixels are painted on the interface thread.
  Terminer_avec_un_temps(*this, kUndoMedaillon, debut);
  SetCursor(avant);
}
