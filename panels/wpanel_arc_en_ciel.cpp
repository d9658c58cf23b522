// The rainbow panel (see wpanel_arc_en_ciel.h).

#include "panels/wpanel_arc_en_ciel.h"

#include <algorithm>
#include <vector>

#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"      // TFastBitmap2
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultCalibri
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Curseur_du_programme
#include "panels/panneaux_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Paints a hue strip and a colour field, and turns mouse input on them into a hue, a field step or
// a picked colour. The handlers change position and modulo and then invalidate; the next paint
// reads both, together with the pointer's place, and rebuilds the picture. The read-out and the
// picked colour come from the same function, so they agree for the same point and client size. A
// press on the strip holds the mouse capture until the button goes up.
twpanel_arc_en_ciel* wpanel_arc_en_ciel = nullptr;

void Peindre_l_arc_en_ciel(HDC dc, std::int32_t R, std::int32_t B, double position, std::int32_t modulo, POINT p) {
  if (R <= 0 || B <= 0) return;
  {
    TFastBitmap2 b;
    b.Creer(R, B);
    for (std::int32_t i = 0; i < B; ++i) {
      const COLORREF c = Couleur_de_la_bande_arc_en_ciel(i, B);
      // Fills columns 0 to 32, but the field starts at 32 and overwrites that one. Columns 0 to 31
      // stay strip, in line with the 32 tested by the mouse handlers.
      for (std::int32_t x = 0; x <= std::min(32, R - 1); ++x) b.SetPixel_simple(x, i, c);
    }
    if (modulo <= 1) {
      // Couleur_du_champ_arc_en_ciel taken apart: the hue terms once.
      const TTermes_de_teinte t = Termes_de_teinte(position);
      for (std::int32_t y = 0; y < B; ++y) {
        const double v = B > 1 ? double(y) / double(B - 1) : 0.0;
        // R > 33 avoids a division by 0 when the field is one column wide. With R = 233, x = 132
        // gives 100 / 200 = 0.5.
        for (std::int32_t x = 32; x < R; ++x)
          b.SetPixel_simple(x, y, Couleur_des_termes(t, Termes_de_lumiere(R > 33 ? double(x - 32) / double(R - 33) : 0.0, v)));
      }
    } else {
      // A row crosses a dozen cells: each cell's colour is made once per row.
      std::vector<double> lumiere(std::size_t(R), 0.0);
      for (std::int32_t x = 32; x < R; ++x)
        lumiere[std::size_t(x)] = Case_du_champ_arc_en_ciel(R > 33 ? double(x - 32) / double(R - 33) : 0.0, modulo);
      for (std::int32_t y = 0; y < B; ++y) {
        const double saturation = Case_du_champ_arc_en_ciel(B > 1 ? double(y) / double(B - 1) : 0.0, modulo);
        COLORREF c = 0;
        for (std::int32_t x = 32; x < R; ++x) {
          // Column 32 makes its colour without a comparison: lumiere[31] is only the 0.0 filler,
          // and an equal first value would leave c unset for the row.
          if (x == 32 || lumiere[std::size_t(x)] != lumiere[std::size_t(x) - 1])
            c = Get_HLS_RGB(position, lumiere[std::size_t(x)], saturation);
          b.SetPixel_simple(x, y, c);
        }
      }
    }
    b.Showbitmap(dc);
    b.Free();
  }
  const COLORREF bande = Couleur_du_panneau_arc_en_ciel(0, p.y, R, B, position, modulo);
  // XOR flips the three colour bytes: RGB(255, 128, 0) becomes RGB(0, 127, 255).
  const COLORREF c = bande ^ 0xFFFFFF;
  HPEN pen = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ ap = SelectObject(dc, pen);
  auto ligne = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  ligne(0, p.y, 5, p.y);
  ligne(28, p.y, 32, p.y);
  ligne(p.x, 0, p.x, 5);
  ligne(p.x, B - 4, p.x, B + 1);
  SelectObject(dc, ap);
  DeleteObject(pen);
  const std::string texte = Texte_arc_en_ciel(Couleur_du_panneau_arc_en_ciel(p.x, p.y, R, B, position, modulo));
  HFONT f = Get_MakeDefaultCalibri(32, false);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const SIZE s = Mesure_du_texte(dc, texte);
  // Centres the text on the field: R = 232 and a width of 100 give 82, so its middle is 132,
  // halfway between 32 and 232.
  const std::int32_t x = (R + 32 - s.cx) / 2;
  // The text goes to the half the pointer is not in.
  const std::int32_t y1 = p.y < B / 2 ? B - s.cy - 3 : 5;
  SetTextColor(dc, bande);
  Ecrire(dc, x, y1, texte);
  SetTextColor(dc, c);
  Ecrire(dc, x, y1 - 1, texte);
  SelectObject(dc, af);
  DeleteObject(f);
}

twpanel_arc_en_ciel::twpanel_arc_en_ciel(TWinbase* owner) : twpanel(owner) {
  wpanel_arc_en_ciel = this;
  Creer_le_panneau("Arc en ciel");
}

twpanel_arc_en_ciel::~twpanel_arc_en_ciel() {
  // A later panel may have taken the global over, so only the registered one clears it.
  if (wpanel_arc_en_ciel == this) wpanel_arc_en_ciel = nullptr;
}

COLORREF twpanel_arc_en_ciel::Couleur_au_point(POINT p) {
  const RECT r = Rectangle_client(hwindow);
  return Couleur_du_panneau_arc_en_ciel(p.x, p.y, r.right, r.bottom, position, modulo);
}

bool twpanel_arc_en_ciel::Cache_Paint(HDC dc) {
  const RECT r = Rectangle_client(hwindow);
  Peindre_l_arc_en_ciel(dc, r.right, r.bottom, position, modulo, Pointeur_dans(hwindow));
  return true;
}

void twpanel_arc_en_ciel::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() == nullptr) return;
  if (Disque_window_Aide) {
    Disque_window_services()->is_aide_context(440);
    return;
  }
  const POINT p = Point_du_message(msg);
  if (p.x >= 32) {
    Clic_de_couleur(Couleur_au_point(p), false, false, false);
    return;
  }
  bool_capturer = true;
  SetCapture(hwindow);
  const RECT r = Rectangle_client(hwindow);
  if (r.bottom > 0) position = double(p.y) * 360.0 / double(r.bottom);
  Invalidate();
}

void twpanel_arc_en_ciel::WMRButtonDown(TMessage& msg) {
  if (Disque_window_services() == nullptr) return;
  if (Disque_window_Aide) {
    Disque_window_services()->is_aide_context(440);
    return;
  }
  Clic_de_couleur(Couleur_au_point(Point_du_message(msg)), true, false, false);
}

void twpanel_arc_en_ciel::WMLBUTTONUP(TMessage&) {
  // A click in the field takes no capture, so its release ends here.
  if (!bool_capturer) return;
  bool_capturer = false;
  ReleaseCapture();
}

void twpanel_arc_en_ciel::WMMousemove(TMessage& msg) {
  if (Disque_window_services() == nullptr) return;
  if (Disque_window_Aide) {
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
    return;
  }
  SetCursor(Curseur_du_programme("CURSEUR_PIPETTE"));
  const POINT p = Point_du_message(msg);
  Montrer_la_couleur_survolee(Couleur_au_point(p));
  const RECT r = Rectangle_client(hwindow);
  // Whole degrees here, a fraction on the press: y = 71 of 300 gives 85, not 85.2. Dragging into
  // the field keeps the last hue.
  if ((bool_capturer || Touche_ctrl()) && p.x < 32 && r.bottom != 0) position = double((p.y * 360) / r.bottom);
  Invalidate();
  UpdateWindow(hwindow);
}

void twpanel_arc_en_ciel::WMMOUSEWHEEL(TMessage& msg) {
  // Only the sign of the delta counts, so a fast turn is still one step per message.
  modulo += GET_WHEEL_DELTA_WPARAM(msg.WParam) < 0 ? 1 : -1;
  modulo = std::clamp(modulo, 1, 24);
  Invalidate();
}
