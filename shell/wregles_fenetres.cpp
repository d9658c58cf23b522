// The ruler windows: graduated in the display unit under the drawing
// window's view mapping, numbered from its zero point, with the marker
// points; the corner moves the zero point.
#include <cmath>   // floor, pow, log10
#include <cstdio>  // snprintf
#include <string>

#include "foundation/relation.h"  // coefficient_calibrer
#include "framework/fenetres_du_shell.h"  // the rulers' queries
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"  // kEpaisseurRegle
#include "shell/wregles.h"
#include "view/disque_window_fwd.h"  // Disque_window_handle
#include "view/information_de_la_selection.h"  // the selection information dialog's refresh

namespace {

// The view of the drawing window: its scroll origin (pixels), zoom and
// zero point (twips), as it answers WM_USER+9, +10 and +46.
struct Tvue {
  TPoint origine{0, 0};
  double zoom = 1;
  TPoint zero{0, 0};
  bool existe = false;
};

Tvue vue_du_dessin() {
  Tvue v;
  HWND d = Disque_window_handle();
  if (d == nullptr) return v;
  if (auto* o = reinterpret_cast<const TPoint*>(SendMessageA(d, WM_GET_ORIGINE, 0, 0))) v.origine = *o;
  const LRESULT z = SendMessageA(d, WM_GET_ZOOM, 0, 0);
  if (z > 0) v.zoom = double(z) / 1000.0;
  if (auto* o = reinterpret_cast<const TPoint*>(SendMessageA(d, 0x0400 + 46, 0, 0))) v.zero = *o;
  v.existe = true;
  return v;
}

// Twips of one unit of the display unit; the pixel unit at that scale.
double twips_de_l_unite(double twips_par_pixel) {
  switch (unite_affichage) {
    case 1: return 1440.0 / 2.54 * 100;  // Mètre
    case 2: return 1440.0;               // Pouce
    case 3: return twips_par_pixel;      // Pixel
    case 4: return 1.0;                  // Twips
    default: return 1440.0 / 2.54;       // Cm, Pourcent
  }
}

std::string nombre(double v, double pas) {
  char b[32];
  // Whole steps give whole values: the rounding (halves away from zero)
  // only drops the floating-point dust, never a half.
  if (pas >= 1 || std::fabs(v - std::lround(v)) < 1e-9)
    std::snprintf(b, sizeof b, "%ld", std::lround(v));
  else
    std::snprintf(b, sizeof b, "%.*f", pas >= 0.1 ? 1 : 2, v);
  std::string t = b;
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

void fond(HDC dc, const TRect& r) {
  HBRUSH b = CreateSolidBrush(RGB(250, 250, 240));
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// Device position of a twips coordinate along one axis under the ruler's
// mapping (map_mode reglex or regley), read back through LPtoDP.
struct Taxe {
  HDC dc;
  bool horizontal;
  std::int32_t vers_pixel(double twips) const {
    POINT p{horizontal ? std::int32_t(std::lround(twips)) : 0, horizontal ? 0 : std::int32_t(std::lround(twips))};
    LPtoDP(dc, &p, 1);
    return horizontal ? p.x : p.y;
  }
};

void graduer(HDC dc, const TRect& r, bool horizontal) {
  fond(dc, r);
  const Tvue v = vue_du_dessin();
  const std::int32_t longueur = horizontal ? r.right : r.bottom;
  const std::int32_t epaisseur = horizontal ? r.bottom : r.right;
  HPEN noir = CreatePen(PS_SOLID, 1, RGB(60, 60, 60));
  HGDIOBJ ancien = SelectObject(dc, noir);
  // The border along the drawing.
  if (horizontal) {
    MoveToEx(dc, 0, r.bottom - 1, nullptr);
    LineTo(dc, r.right, r.bottom - 1);
  } else {
    MoveToEx(dc, r.right - 1, 0, nullptr);
    LineTo(dc, r.right - 1, r.bottom);
  }
  if (!v.existe) {
    SelectObject(dc, ancien);
    DeleteObject(noir);
    return;
  }
  const double dpi = GetDeviceCaps(dc, LOGPIXELSX) > 0 ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  const double twips_par_pixel = 1440.0 / dpi / v.zoom * coefficient_calibrer;
  const Tgraduation g = Graduation_de_la_regle(twips_par_pixel, 60);
  // The first and last twips shown, from the scroll origin.
  const double debut = (horizontal ? v.origine.x : v.origine.y) * twips_par_pixel;
  const double fin = debut + longueur * twips_par_pixel;
  const double zero = horizontal ? v.zero.x : v.zero.y;

  const int sauve = SaveDC(dc);
  map_mode(dc, horizontal ? reglex : regley, v.origine, v.zoom);
  Taxe axe{dc, horizontal};
  std::vector<std::pair<std::int32_t, std::int32_t>> traits;  // position, length
  std::vector<std::pair<std::int32_t, std::string>> libelles;
  const double petit = g.pas_twips / g.divisions;
  const long premier = long(std::floor((debut - zero) / petit));
  const long dernier = long(std::ceil((fin - zero) / petit));
  for (long k = premier; k <= dernier; ++k) {
    const double t = zero + k * petit;
    const std::int32_t p = axe.vers_pixel(t);
    const bool majeur = k % g.divisions == 0;
    const bool moitie = g.divisions % 2 == 0 && k % (g.divisions / 2) == 0;
    traits.push_back({p, majeur ? epaisseur - 2 : moitie ? epaisseur / 2 : epaisseur / 4});
    if (majeur) libelles.push_back({p, nombre(double(k / g.divisions) * g.pas_unite, g.pas_unite)});
  }
  // The marker points.
  std::vector<std::int32_t> marques;
  if (point_marque_debut.x != point_marque_fin.x || point_marque_debut.y != point_marque_fin.y)
    for (const TPoint& m : {point_marque_debut, point_marque_fin})
      marques.push_back(axe.vers_pixel(horizontal ? m.x : m.y));
  RestoreDC(dc, sauve);

  for (const auto& [p, l] : traits) {
    if (horizontal) {
      MoveToEx(dc, p, r.bottom - 1, nullptr);
      LineTo(dc, p, r.bottom - 1 - l);
    } else {
      MoveToEx(dc, r.right - 1, p, nullptr);
      LineTo(dc, r.right - 1 - l, p);
    }
  }
  // The vertical ruler's numbers read upwards, turned a quarter.
  HFONT police = CreateFontA(-10, 0, horizontal ? 0 : 900, horizontal ? 0 : 900, 400, 0, 0, 0, 0, 0, 0, 0, 0,
                             "Liberation Sans");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  for (const auto& [p, t] : libelles) {
    if (horizontal) {
      TextOutA(dc, p + 2, 0, t.c_str(), int(t.size()));
    } else {
      TextOutA(dc, 0, p - 2, t.c_str(), int(t.size()));
    }
  }
  SelectObject(dc, ancienne);
  DeleteObject(police);
  HBRUSH rouge = CreateSolidBrush(RGB(220, 0, 0));
  HGDIOBJ ancienne_brosse = SelectObject(dc, rouge);
  for (std::int32_t m : marques) {
    POINT tri[3];
    if (horizontal) {
      tri[0] = {m - 4, r.bottom - 8};
      tri[1] = {m + 4, r.bottom - 8};
      tri[2] = {m, r.bottom - 1};
    } else {
      tri[0] = {r.right - 8, m - 4};
      tri[1] = {r.right - 8, m + 4};
      tri[2] = {r.right - 1, m};
    }
    Polygon(dc, tri, 3);
  }
  SelectObject(dc, ancienne_brosse);
  DeleteObject(rouge);
  SelectObject(dc, ancien);
  DeleteObject(noir);
}

}  // namespace

Tgraduation Graduation_de_la_regle(double twips_par_pixel, std::int32_t ecart_minimum) {
  Tgraduation g;
  const double unite = twips_de_l_unite(twips_par_pixel);
  // The smallest step of the display unit whose marks are ecart_minimum apart.
  const double minimum = ecart_minimum * twips_par_pixel / unite;
  const double puissance = std::pow(10.0, std::floor(std::log10(std::max(minimum, 1e-9))));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * puissance >= minimum - 1e-12) {
      g.pas_unite = m * puissance;
      g.divisions = m == 2.0 ? 4 : m == 5.0 ? 5 : 10;
      break;
    }
  }
  // Whole pixels and twips cannot be split below one.
  if ((unite_affichage == 3 || unite_affichage == 4) && g.pas_unite < 1) g.pas_unite = 1;
  g.pas_twips = g.pas_unite * unite;
  return g;
}

TRegle_window::TRegle_window(TWinbase* owner) : SingletonWindowBase(owner) {
  fenetres_du_shell.regle_horizontale = []() -> TWinbase* { return hreglewindow; };
  fenetres_du_shell.regle_verticale = []() -> TWinbase* { return vreglewindow; };
  fenetres_du_shell.regle_origine = []() -> TWinbase* { return oreglewindow; };
}

TRegle_window::~TRegle_window() {
  if (hreglewindow == this) hreglewindow = nullptr;
  if (vreglewindow == this) vreglewindow = nullptr;
  if (oreglewindow == this) oreglewindow = nullptr;
}

DWORD TRegle_window::Getstyle() { return (parent != nullptr ? WS_CHILD : 0) | WS_VISIBLE; }

void TRegle_window::Creer_la_fenetre() {
  create("", 0, 0, kEpaisseurRegle, kEpaisseurRegle, false, false, nullptr, -1);
}

std::string threglewindow::GetClassName() { return "Zorid_Regle_H"; }
std::string tvreglewindow::GetClassName() { return "Zorid_Regle_V"; }
std::string toreglewindow::GetClassName() { return "Zorid_Regle_O"; }

void threglewindow::Paint(HDC dc, PAINTSTRUCT&) { graduer(dc, xy_rect, true); }
void tvreglewindow::Paint(HDC dc, PAINTSTRUCT&) { graduer(dc, xy_rect, false); }

void tvreglewindow::WMMousemove(TMessage& msg) {
  TRegle_window::WMMousemove(msg);
  if (information_de_la_selection.affiche_coordonne) information_de_la_selection.affiche_coordonne();
}

void toreglewindow::Paint(HDC dc, PAINTSTRUCT&) {
  fond(dc, xy_rect);
  HPEN p = CreatePen(PS_SOLID, 1, RGB(60, 60, 60));
  HGDIOBJ a = SelectObject(dc, p);
  const std::int32_t c = xy_rect.right / 2;
  MoveToEx(dc, c, 3, nullptr);
  LineTo(dc, c, xy_rect.bottom - 3);
  MoveToEx(dc, 3, c, nullptr);
  LineTo(dc, xy_rect.right - 3, c);
  SelectObject(dc, a);
  DeleteObject(p);
}

void toreglewindow::WMLBUTTONDOWN(TMessage&) { Set_capture(); }

void toreglewindow::WMLBUTTONUP(TMessage&) {
  if (GetCapture() != hwindow) return;
  ReleaseCapture();
  HWND d = Disque_window_handle();
  if (d == nullptr) return;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(d, &p);
  TRect c{0, 0, 0, 0};
  GetClientRect(d, &c);
  if (p.x < 0 || p.y < 0 || p.x >= c.right || p.y >= c.bottom) return;  // released outside the drawing
  TPoint t{p.x, p.y};
  my_dptolp(d, &t, 1);
  if (auto* zero = reinterpret_cast<TPoint*>(SendMessageA(d, 0x0400 + 46, 0, 0))) *zero = t;
  Redessiner_les_regles();
}

void toreglewindow::WMLBUTTONDBLCLK(TMessage&) {
  if (auto* zero = reinterpret_cast<TPoint*>(SendMessageA(Disque_window_handle(), 0x0400 + 46, 0, 0))) *zero = TPoint{0, 0};
  Redessiner_les_regles();
}
