// The cross-fade animation of an element: the element is shown again in
// (steps + 1) frames, its fill colour fading in from the pen colour or its
// opacity rising, while every other element's cross-fade is switched off.

#include <algorithm>  // min, max

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/interpolation.h"  // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"    // pas_round
#include "model/lecture_ato_state.h"      // lecture_d_un_dessin
#include "model/dessin_courant.h"      // dessin_Pour_aucun_des_autres
#include "model/wformes.h"
#include "platform/win/win.h"            // InvalidateRect, UpdateWindow, Sleep
#include "foundation/disque_window_handle.h"    // Disque_window_handle
#include "foundation/trec_pref.h"           // bool_radio_Affichage_progressif
#include "framework/status_line.h"     // Unit_status::Set_triangle_occupe
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "model/view_mapping.h"         // my_lptodp

namespace {

// The status line's busy triangle shows while an element plays its fade;
// the docked panels are repainted as it starts, since the other elements'
// cross-fade switches they may show go off for its length.
void status_occupe(bool occupe) {
  Unit_status::Set_triangle_occupe(occupe);
  if (occupe) Invalidate_les_panneaux();
}

// Repaints the element's rectangle of the drawing window at once.
void montrer(const TRect& rect) {
  const HWND w = Disque_window_handle();
  if (!w) return;
  TPoint coins[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  my_lptodp(w, coins, 2);
  const TRect r{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y),
                std::max(coins[0].x, coins[1].x), std::max(coins[0].y, coins[1].y)};
  InvalidateRect(w, &r, FALSE);
  UpdateWindow(w);
}

}  // namespace

bool TForme::Fondu_a_montrer() const {
  return fondu_enchainer && !lecture_d_un_dessin && !trec_pref.bool_radio_Affichage_progressif;
}

void TForme::Appliquer_le_fondu_enchainer() {
  if (!Fondu_a_montrer()) return;
  // The animation only shows the element appearing: its own fill colour and
  // transparency are what it keeps once the last step is shown.
  const std::uint32_t cible = brush1.lbColor;
  const std::uint8_t propre = transparent;
  try {
    status_occupe(true);
    dessin_Pour_aucun_des_autres(this);
    if (!fondu_suivre_une_courbe) {
      fondu_enchainer = false;
      const std::int32_t n = fondu_nombre_d_etape;
      for (std::int32_t etape = 0; etape <= n; ++etape) {
        if (fondu_au_clair) {
          brush1.lbColor = fondu_hls ? IN_Between_longint_HLS(couleur_pinceau, cible, etape, n)
                                     : IN_Between_longint_RGB(couleur_pinceau, cible, etape, n);
        } else {
          std::int32_t t = n == 0 ? 0 : std::int32_t(pas_round(254.0L * etape / n));
          if (fondu_inverser) t = 255 - t;
          transparent = std::uint8_t(t);
        }
        montrer(rect);
        Sleep(DWORD(std::max(0, fondu_intervalle_de_temps)));
      }
      brush1.lbColor = cible;
      transparent = propre;
      montrer(rect);
    }
    fondu_enchainer = true;
    dessin_Pour_tous_les_autres(this);
    status_occupe(false);
  } catch (...) {
    Signaler_l_echec("Fondu de « " + std::string(name) + " »");
    // The animation ends there, but nothing it switched stays switched:
    // the element keeps its own look, the other elements get their
    // cross-fade back (it is saved with them) and the busy triangle goes.
    brush1.lbColor = cible;
    transparent = propre;
    fondu_enchainer = true;
    dessin_Pour_tous_les_autres(this);
    status_occupe(false);
  }
}
