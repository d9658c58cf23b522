/*
 * Gives the export dialogs their answers about the current drawing by assigning four function
 * objects at installation. Those that concern the open document look up Disque_window when they
 * are called, not when they are installed, so the installer may run before the window exists.
 * Sizes in bytes are found by really writing the selected picture to a temporary file, while the
 * selection's frame is computed from the shapes' rectangles. Failures come back as false, 0 or -1
 * instead of exceptions from the writers.
 */
#include "view/services_des_dialogues_d_export.h"

#include <algorithm>  // min, max
#include <memory>
#include <string>

#include "bitmap/export_images.h"             // Ecrire_le_jpeg_d_une_image
#include "bitmap/targa.h"                     // SaveToFileX
#include "foundation/echec_signale.h"         // Signaler_l_echec
#include "foundation/progress_line.h"        // Affiche_une_ligne_de_progression
#include "foundation/wutil_files.h"           // Tnom_de_fichier_temporaire, file_size
#include "platform/codecs/gifimage.h"         // TGIFImage
#include "platform/codecs/tiff_writer.h"      // Ecrire_un_tiff_rgb
#include "platform/vcl/graphics.h"            // TBitmap
#include "view/unit_menu.h"                   // mesurer_le_bitmap_selectionne
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_jpeg.h"              // Taille_du_bitmap_du_dessin
#include "model/document_export_services.h"
#include "model/wformes.h"                    // TForme
#include "view/disque_window.h"               // Disque_window

namespace {

tcol_plan* dessin_courant() { return Disque_window != nullptr ? Disque_window->wmsg.col_dessin : nullptr; }

}  // namespace

// Each rectangle may have its sides swapped, so both of its edges enter every min and max. For
// {10, 50, 40, 20} then {60, 0, 30, 10}, the frame is first {10, 20, 40, 50}, then {10, 0, 60,
// 50}. When the result is false, cadre is left as it was.
bool Cadre_des_formes_selectionnees(TCalque* calque, TRect& cadre) {
  if (calque == nullptr) return false;
  const std::int32_t n = calque->count_sel();
  bool trouve = false;
  for (std::int32_t k = 0; k < n; ++k) {
    // The loop body runs only for n above 0, so the division is sound; with 100 shapes the line
    // shows 0, 32, 64 and 96 before the final 100.
    if (k % 32 == 0) Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
    TForme* e = calque->formindex(k);
    if (e == nullptr) continue;
    const TRect& r = e->rect;
    // The first shape sets the frame outright; a union starting from a zero rectangle would
    // stretch it to the origin.
    if (!trouve) {
      cadre = TRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                    std::max(r.top, r.bottom)};
      trouve = true;
      continue;
    }
    cadre.left = std::min({cadre.left, r.left, r.right});
    cadre.top = std::min({cadre.top, r.top, r.bottom});
    cadre.right = std::max({cadre.right, r.left, r.right});
    cadre.bottom = std::max({cadre.bottom, r.top, r.bottom});
  }
  if (n > 0) Affiche_une_ligne_de_progression(100, false, 0, 0, 0);
  return trouve;
}

std::int64_t Mesurer_le_bitmap_selectionne(TyPeVoir_ce_fichier kind) {
  const char* extension = nullptr;
  switch (kind) {
    case TPEV_BMP: extension = ".bmp"; break;
    case TPEV_JPEG: extension = ".jpg"; break;
    case TPEV_GIF: extension = ".gif"; break;
    case TPEV_Tga: extension = ".tga"; break;
    case TPEV_Tiff: extension = ".tif"; break;
    // Other kinds stop here, so the default of the second switch below can only mean TIFF.
    default: return -1;
  }
  if (Disque_window == nullptr) return -1;
  const std::unique_ptr<TBitmap> image{Disque_window->Bitmap_selectionne()};
  if (image == nullptr) return -1;
  // Must outlive the size reading below, since the file goes away with this object.
  const Tnom_de_fichier_temporaire temporaire(extension);
  std::string nom = temporaire.chemin();  // the JPEG writer takes it to change
  if (nom.empty()) return -1;
  std::int64_t taille = -1;
  try {
    switch (kind) {
      case TPEV_BMP: image->SaveToFile(nom); break;
      case TPEV_JPEG: Ecrire_le_jpeg_d_une_image(image.get(), nom, {}); break;
      case TPEV_GIF: {
        TGIFImage gif;
        gif.Assign(image.get());
        gif.SaveToFile(nom);
        break;
      }
      case TPEV_Tga: SaveToFileX(nom, image.get(), 2); break;
      // A measure only: a file not written has no size, and the notice is not shown.
      default: (void)Ecrire_un_tiff_rgb(image.get(), nom); break;
    }
    // Still inside the try, so a failure to read the size is reported like a failure to write, and
    // taille stays at -1.
    if (file_existe(nom)) taille = file_size(nom);
  } catch (...) {
    // Adding 1 skips the dot: ".tif" is reported as "tif".
    Signaler_l_echec("La mesure de l'image en " + std::string(extension + 1) + " a échoué");
  }
  return taille;
}

void installer_les_services_des_dialogues_d_export() {
  mesurer_le_bitmap_selectionne = [](TyPeVoir_ce_fichier kind) { return Mesurer_le_bitmap_selectionne(kind); };
  obtenir_la_taille_du_bitmap = [](HWND fenetre, TPoint& taille, double zoom) {
    tcol_plan* plan = dessin_courant();
    // A zero or negative zoom is refused like a missing drawing, and taille is then not touched.
    if (plan == nullptr || zoom <= 0) return false;
    taille = Taille_du_bitmap_du_dessin(*plan, fenetre, zoom);
    return true;
  };
  cadre_de_la_selection_active = [](TRect& cadre) {
    tcol_plan* plan = dessin_courant();
    // The plan is tested before its layer is asked for; a null layer is handled by the called
    // function, which returns false.
    return plan != nullptr && Cadre_des_formes_selectionnees(plan->calque_actif(), cadre);
  };
  nombre_d_elements_selectionnes = [](TCalque* calque) { return calque != nullptr ? calque->count_sel() : 0; };
}
