#pragma once
// The drawing written as a JPEG file: the one writing that the bitmap
// export command ("Export_JPEG_with_file") and the batch switch "-jpg"
// share. It tells nobody anything: the caller reports the outcome its own
// way (message boxes and status line in the window, stderr in batch).

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"      // HWND, COLORREF, TPoint
#include "platform/codecs/picture.h"  // TProgressEvent

class tcol_plan;

enum class Tjpeg_resultat : std::uint8_t {
  ecrit,                // the file is there, complete
  dessin_vide,          // the drawing has no element: nothing written (string 8895)
  rendu_impossible,     // no bitmap could be made, even at the lowest zoom (string 8330)
  ecriture_impossible,  // the file could not be created or written (string 8330)
};

struct Tjpeg_ecrit {
  Tjpeg_resultat resultat = Tjpeg_resultat::rendu_impossible;
  TPoint pixels{0, 0};  // the picture's width and height
  double zoom = 0;      // the zoom rendered at: lower than asked when the bitmap was too large
  std::string raison;   // why the writing failed, in the system's words ("" otherwise)
};

// Renders the drawing with tcol_plan::get_bitmap_image (the screen of
// `fenetre`, zoom 1 = one twip per 1/1440 inch of that screen, background
// `fond`; the selection alone when the active layer has one) and writes it
// to `chemin` (quality 90) through a temporary file beside it, renamed over
// `chemin` once complete: on any failure `chemin` is as it was before and
// no temporary file stays. `deja_averti` as get_bitmap_image (the reduced-
// zoom box is shown once). `progression` is the encoder's progress handler.
Tjpeg_ecrit Ecrire_le_dessin_en_jpeg(tcol_plan& plan, HWND fenetre, const std::string& chemin, double zoom,
                                     COLORREF fond, bool& deja_averti, const TProgressEvent& progression = {});

// The picture's size in pixels that get_bitmap_image gives at `zoom`; the
// drawing and its selection frame are left as they were.
TPoint Taille_du_bitmap_du_dessin(tcol_plan& plan, HWND fenetre, double zoom);

// The largest zoom not above `zoom` at which the picture's longer side is at
// most `cote` pixels (a thumbnail): `zoom` itself when it already fits.
double Zoom_pour_une_vignette(tcol_plan& plan, HWND fenetre, double zoom, std::int32_t cote);
