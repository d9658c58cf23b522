// The drawing written as a JPEG file, for the export command and the batch
// switch alike.

#include "model/col_plan_jpeg.h"

#include <algorithm>  // max

#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "model/col_plan.h"
#include "platform/codecs/jpeg.h"            // TJPEGImage
#include "platform/gdi/gdi.h"                // DeleteObject
#include "platform/vcl/graphics.h"           // TBitmap

Tjpeg_ecrit Ecrire_le_dessin_en_jpeg(tcol_plan& plan, HWND fenetre, const std::string& chemin, double zoom,
                                     COLORREF fond, bool& deja_averti, const TProgressEvent& progression) {
  Tjpeg_ecrit r;
  if (plan.Compte_tout(false) == 0) {
    r.resultat = Tjpeg_resultat::dessin_vide;
    return r;
  }
  r.zoom = zoom;
  HBITMAP bm = plan.get_bitmap_image(fenetre, r.zoom, fond, false, r.pixels, deja_averti, false);
  if (bm == nullptr || r.zoom <= 0) {
    if (bm != nullptr) DeleteObject(bm);
    r.resultat = Tjpeg_resultat::rendu_impossible;
    return r;
  }
  // The rendered bitmap becomes the JPEG's picture itself (an empty JPEG
  // compresses its bitmap when saved): Assign would copy its pixels.
  TJPEGImage jpeg;
  jpeg.Bitmap()->SetHandle(bm);  // the bitmap now owns the handle
  Tfichier_temporaire temporaire(chemin);
  if (!temporaire.cree()) {
    r.resultat = Tjpeg_resultat::ecriture_impossible;
    r.raison = temporaire.cause();
    return r;
  }
  try {
    if (progression) jpeg.SetOnProgress(progression);
    jpeg.SaveToFile(temporaire.chemin());
  } catch (const std::exception& e) {
    r.resultat = Tjpeg_resultat::ecriture_impossible;
    r.raison = e.what();
    return r;
  }
  if (!temporaire.remplacer_la_cible()) {
    r.resultat = Tjpeg_resultat::ecriture_impossible;
    r.raison = temporaire.cause();
    return r;
  }
  r.resultat = Tjpeg_resultat::ecrit;
  return r;
}

TPoint Taille_du_bitmap_du_dessin(tcol_plan& plan, HWND fenetre, double zoom) {
  TPoint pixels{0, 0}, twips{0, 0};
  double f = 0;
  TRect cadre{}, sauve{};
  plan.obtenir_la_taille_du_bitmap(fenetre, pixels, zoom, f, twips, cadre, sauve, false);
  plan.rect_select->rect = sauve;
  return pixels;
}

double Zoom_pour_une_vignette(tcol_plan& plan, HWND fenetre, double zoom, std::int32_t cote) {
  auto plus_grand = [&](double z) {
    const TPoint p = Taille_du_bitmap_du_dessin(plan, fenetre, z);
    return std::max(p.x, p.y);
  };
  const std::int32_t grand = plus_grand(zoom);
  if (grand <= cote || grand <= 1) return zoom;
  // One pixel is added to the frame's size: the rest grows with the zoom.
  double z = zoom * double(cote - 1) / double(grand - 1);
  while (z > 0 && plus_grand(z) > cote) z *= 0.995;
  return z;
}
