// The colour list panel (see wpanel_16_millions.h).

#include "panels/wpanel_16_millions.h"

#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/lec_color.h"           // liste_couleurs_nommees
#include "panels/panneaux_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"       // GetScrollPos, SetScrollInfo
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Shows a scrolling list of 160 colour rows and turns the pointer's position into a colour to
// preview or apply. Cache_Paint measures the row height and keeps it in taille_de_caractere, which
// the hit test reuses, so a font change reaches the mouse handlers with the next paint. Hovering
// and both buttons find their row through Ligne_touchee. While the help mode is on, a click opens
// a help page instead of choosing a colour.
twpanel_16_millions_of_color* wpanel_16_millions_of_color = nullptr;

std::int32_t Ligne_160_sous_le_point(std::int32_t y, std::int32_t defilement, std::int32_t cy) {
  if (cy <= 0) return -1;
  const std::int32_t v = y + defilement - 2;
  if (v < 0) return -1;
  const std::int32_t e = v / cy;
  // With cy = 20 and defilement = 40, y = 2 gives v = 40 and row 2: unlike Ligne_sous_le_point, a
  // boundary belongs to the row it starts. Points past row 159 give -1.
  return e < 160 ? e : -1;
}

twpanel_16_millions_of_color::twpanel_16_millions_of_color(TWinbase* owner) : twpanel(owner) {}

twpanel_16_millions_of_color::twpanel_16_millions_of_color(TWinbase* owner, const char* title) : twpanel(owner) {
  // Set before the window exists, so code reached during its creation already finds the panel.
  wpanel_16_millions_of_color = this;
  // Called from this body rather than the base constructor, so that virtual calls reach this
  // class's overrides.
  Creer_le_panneau(title);
}

twpanel_16_millions_of_color::~twpanel_16_millions_of_color() {
  if (wpanel_16_millions_of_color == this) wpanel_16_millions_of_color = nullptr;
}

HFONT twpanel_16_millions_of_color::Avec_quelle_caractere() { return Police_du_panneau("16 millions font size", 17); }

void twpanel_16_millions_of_color::Avec_cette_taille(std::int32_t total, std::int32_t) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t h = rc.bottom;
  if (h == 0) return;
  // Holds the last scroll position here, not the content height as in the base, so the inherited
  // WMVSCROLL stops with the last row at the panel's bottom.
  Taille_panel_bottom = total - h;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  // SIF_POS is left out and added just for the disabled bar, so a scrollable list keeps its
  // current position.
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  if (total < h) {
    si.nMin = si.nMax = 0;
    si.nPage = 0;
    si.fMask |= SIF_POS;
    si.nPos = 0;
  } else {
    // Positions 0..total - h, the last where the last row's bottom meets
    // the panel's: the bar's maximum carries the page so its thumb gets
    // there.
    const std::int32_t page = total / h;
    si.nMin = 0;
    // For total 3200 and h 600 the page is 5 and the bar's maximum 2604, so the thumb stops at
    // 2604 - 4 = 2600.
    si.nMax = Borne_de_la_barre(total - h, page);
    si.nPage = UINT(page);
  }
  SetScrollInfo(hwindow, SB_VERT, &si, TRUE);
}

bool twpanel_16_millions_of_color::Cache_Paint(HDC dc) {
  if (liste_couleurs_nommees == nullptr) return true;
  // Gathered once per paint, before the loop, rather than again for each row.
  const std::vector<COLORREF> utilisees =
      Couleurs_du_dessin(Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr);
  const RECT rc = Rectangle_client(hwindow);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::SolidBrush blanc(Gdiplus::Color(255, 255, 255, 255));
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(dc, f);
  // Must follow the selection of the font, as the text is measured in the DC's current one.
  taille_de_caractere = Mesure_du_texte(dc, "Ap");
  const std::int32_t cy = taille_de_caractere.cy;
  const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t e = 0; e < 160; ++e) {
    const std::int32_t y = e * cy - s;
    // Skips rows out of view. With cy = 20, s = 50 and a height of 100, row 0 at -50 is skipped
    // and row 2 at -10 is drawn, partly visible.
    if (!(y + cy >= 0 && y < rc.bottom + cy)) continue;
    SetTextColor(dc, Luminosite_de_la_ligne_160(e) >= 0.5 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    const COLORREF c = Couleur_de_la_ligne_160(e);
    const std::string nom = liste_couleurs_nommees->Recherche_couleur_plus_proche(c);
    HBRUSH b = CreateSolidBrush(c);
    // The pen has the row's own colour, so no outline separates neighbouring rows.
    HPEN p = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
    Rectangle(dc, 2, y, rc.right - 2, y + cy);
    // The old objects go back first, so that the brush and pen are no longer selected when they
    // are deleted.
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(b);
    DeleteObject(p);
    if (Contient_la_couleur(utilisees, c)) {
      g.FillEllipse(&blanc, float(rc.right - 18), float(y), 16.0f, 16.0f);
      // Flips the 24 colour bits, so 0x0000FF becomes 0xFFFF00 and the ring differs from the row
      // beneath it.
      const COLORREF inv = c ^ 0xFFFFFF;
      auto pen = TGPPen::Create_color(inv, 1);
      g.DrawEllipse(&pen, float(rc.right - 18), float(y), 16.0f, 16.0f);
    }
    if (!nom.empty()) Ecrire(dc, 2, y, std::to_string(e) + " " + nom);
  }
  SelectObject(dc, af);
  DeleteObject(f);
  return true;
}

std::int32_t twpanel_16_millions_of_color::Ligne_touchee(std::int32_t y) {
  return Ligne_160_sous_le_point(y, GetScrollPos(hwindow, SB_VERT), taille_de_caractere.cy);
}

// Does not call the base handler, so this panel takes no mouse capture and runs no word search on
// hover.
void twpanel_16_millions_of_color::WMMousemove(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  const std::int32_t e = Ligne_touchee(Point_du_message(msg).y);
  if (e >= 0) Montrer_la_couleur_survolee(Couleur_de_la_ligne_160(e));
}

void twpanel_16_millions_of_color::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) {
    Disque_window_services()->is_aide_context(430);
    return;
  }
  const std::int32_t e = Ligne_touchee(Point_du_message(msg).y);
  // The second argument tells the buttons apart: false for the left one here, true for the right
  // one.
  if (e >= 0) Clic_de_couleur(Couleur_de_la_ligne_160(e), false, Touche_shift(), Touche_ctrl());
}

void twpanel_16_millions_of_color::WMRButtonDown(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) {
    Disque_window_services()->is_aide_context(430);
    return;
  }
  const std::int32_t e = Ligne_touchee(Point_du_message(msg).y);
  if (e >= 0) Clic_de_couleur(Couleur_de_la_ligne_160(e), true, Touche_shift(), Touche_ctrl());
}
