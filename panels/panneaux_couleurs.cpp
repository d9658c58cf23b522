/*
 * Computes the colours that the colour panels show, formats and compares them, lists those a
 * drawing uses, and passes a click on one to the drawing window. The field and strip functions
 * depend on their arguments alone, so painting and hit testing get the same value from the same
 * call. A click either changes the current fill or pen or selects elements, through the window
 * services. The rest is shared window and GDI help, then an HLS conversion whose hue and lightness
 * terms are prepared apart and joined by Couleur_des_termes.
 */
#include "panels/panneaux_couleurs.h"

#include <algorithm>  // min
#include <cmath>      // lround

#include "foundation/hls_rvb.h"        // hls_to_tcolorref, Get_HLS_RGB, tcolorref_to_hls, RGB_to_CMYB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/uregedit.h"       // "Panel  N°15"
#include "foundation/wutil.h"          // sDecimal, Hexlongint_24bits
#include "framework/help_pages.h"      // Curseur_du_programme
#include "framework/messages_prives.h"
#include "framework/status_line.h"     // Unit_status
#include "platform/gdi/gdi.h"
#include "framework/brosses_courantes.h"  // brosse_courante
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_color.h"        // couleur_pinceau_courante
#include "model/wformes.h"             // TForme
#include "panels/wpanel.h"             // the panel typeface
#include "platform/win/controls.h"       // GetScrollPos, SetScrollInfo
#include "platform/win/win.h"          // GetKeyState, SendMessage
#include "view/services_de_la_fenetre.h"

namespace {
std::int32_t rond(double v) { return std::int32_t(pas_round(static_cast<long double>(v))); }

// Snaps v to the nearest multiple of g, which must not be zero: 13 with g 8 is 1.625, rounds to 2
// and gives 16. The result can pass the last pixel, so the caller clamps it.
COLORREF quantise(std::int32_t v, std::int32_t g) { return COLORREF(rond(double(v) / double(g)) * g); }

// Four significant digits, one decimal, the user's separator.
std::string decimal_1(double v) { return Reel_au_separateur_du_systeme(v, 1); }
}  // namespace

COLORREF Couleur_de_la_ligne_160(std::int32_t e) {
  COLORREF c = 0;
  hls_to_tcolorref(double(e) / 159.0 * 360.0, Luminosite_de_la_ligne_160(e), 1.0, c);
  return c;
}

// Repeats every ten rows, from 0.2 when e ends in 0 up to 1.325 when it ends in 9; rows ending in
// 7, 8 and 9 lie above 1.
double Luminosite_de_la_ligne_160(std::int32_t e) { return double(e % 10) / 8.0 + 0.2; }

COLORREF Gris_monochrome(COLORREF c) {
  // The weights add up to 8, so white stays 255 and v fits a byte; pure green gives 1275 / 8,
  // truncated to 159.
  const std::int32_t v = (2 * GetRValue(c) + 5 * GetGValue(c) + GetBValue(c)) / 8;
  return RGB(v, v, v);
}

COLORREF Couleur_du_champ_divadudidiv(std::int32_t i, std::int32_t j, std::int32_t W, std::int32_t H,
                                      std::int32_t g, double saturation, bool monochrome) {
  if (g < 1) g = 1;
  const std::int32_t jq = std::int32_t(quantise(j, g));
  const std::int32_t iq = std::int32_t(quantise(i, g));
  // Rounding to a cell can overshoot the edge: with H 103 and g 8, row 102 becomes 104 and min
  // brings it back to 102, hue 360. A one-pixel side takes 0 instead of dividing by zero.
  const double teinte = H > 1 ? double(std::min(H - 1, jq)) / double(H - 1) * 360.0 : 0.0;
  const double lum = W > 1 ? double(std::min(W - 1, iq)) / double(W - 1) : 0.0;
  const COLORREF c = Get_HLS_RGB(teinte, lum, saturation);
  return monochrome ? Gris_monochrome(c) : c;
}

COLORREF Couleur_de_la_bande_arc_en_ciel(std::int32_t i, std::int32_t B) {
  return Get_HLS_RGB(B > 1 ? double(i) / double(B - 1) * 360.0 : 0.0, 0.5, 1.0);
}

COLORREF Couleur_du_champ_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t R, std::int32_t B,
                                      double position, std::int32_t modulo) {
  // Column 32 gives 0 and column R - 1 gives 1, so the field spans the full range at any client
  // width above 33.
  const double u = R > 33 ? double(x - 32) / double(R - 33) : 0.0;
  const double v = B > 1 ? double(y) / double(B - 1) : 0.0;
  // This return also keeps a modulo of 0 away from the division in Case_du_champ_arc_en_ciel.
  if (modulo <= 1) return Get_HLS_RGB(position, u, v);
  return Get_HLS_RGB(position, Case_du_champ_arc_en_ciel(u, modulo), Case_du_champ_arc_en_ciel(v, modulo));
}

double Case_du_champ_arc_en_ciel(double t, std::int32_t modulo) {
  const double m = modulo;
  // With modulo 15, t 0.5 is 3.33 cells, rounded to 3, and gives 0.45; t 1 is 6.67 cells, rounded
  // to 7, and would give 1.05 without the min.
  return std::min(1.0, double(rond(t * 100.0 / m)) * m / 100.0);
}

COLORREF Couleur_du_panneau_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t R, std::int32_t B,
                                        double position, std::int32_t modulo) {
  if (x < 0 || y < 0 || x >= R || y >= B) return 0;
  if (x < 32) return Couleur_de_la_bande_arc_en_ciel(y, B);  // the field is painted over column 32
  return Couleur_du_champ_arc_en_ciel(x, y, R, B, position, modulo);
}

COLORREF Couleur_de_la_bande_divadudidiv(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H,
                                         double saturation) {
  if (W <= 0 || H <= 0) return 0;
  return Get_HLS_RGB(double(x) * 360.0 / double(W), double(y) / double(H), saturation);
}

COLORREF Couleur_de_la_ligne_gradian(std::int32_t i) {
  COLORREF c = 0;
  // The product is taken in 64 bits so that a large i cannot overflow before the modulo; row 40
  // gives 400, hence hue 40.
  hls_to_tcolorref(double((10 * std::int64_t(i)) % 360), 0.5, 1.0, c);
  return c;
}

std::string Texte_teinte_lum_sat(COLORREF c) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  return "Teinte=" + std::to_string(rond(h)) + "°" + " Lum=" + std::to_string(rond(l * 100)) + "%" +
         " Sat=" + std::to_string(rond(s * 100)) + "%";
}

std::string Texte_cyan_magenta(COLORREF c) {
  double C = 0, M = 0, Y = 0, K = 0;
  RGB_to_CMYB(c, C, M, Y, K);
  return "Cyan=" + decimal_1(C * 100) + "% " + "Magenta=" + decimal_1(M * 100) + "%";
}

std::string Texte_jaune_noir(COLORREF c) {
  double C = 0, M = 0, Y = 0, K = 0;
  RGB_to_CMYB(c, C, M, Y, K);
  return "Jaune=" + decimal_1(Y * 100) + "% " + "Noir=" + decimal_1(K * 100) + "%";
}

std::string Texte_rgb(COLORREF c) {
  return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c)) + ")";
}

std::string Texte_hexadecimal(COLORREF c) { return "#" + Hexlongint_24bits(c); }

std::string Texte_arc_en_ciel(COLORREF c) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  return std::to_string(rond(h)) + "°" + " " + std::to_string(rond(l * 100)) + "%" + " " +
         std::to_string(rond(s * 100)) + "%";
}

namespace {
std::int32_t signe(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
struct Thls {
  double h = 0, l = 0, s = 0;
};
Thls hls(COLORREF c) {
  Thls r;
  tcolorref_to_hls(c, r.h, r.l, r.s);
  return r;
}
}  // namespace

std::int32_t Comparer_par_teinte(COLORREF a, COLORREF b) {
  const Thls x = hls(a), y = hls(b);
  // The lightness decides only when the two hues are exactly equal as doubles; there is no
  // tolerance.
  const std::int32_t t = signe(x.h, y.h);
  return t != 0 ? t : signe(x.l, y.l);
}
std::int32_t Comparer_par_luminosite(COLORREF a, COLORREF b) { return signe(hls(a).l, hls(b).l); }
std::int32_t Comparer_par_saturation(COLORREF a, COLORREF b) { return signe(hls(a).s, hls(b).s); }
std::int32_t Comparer_par_nom(const std::string& a, const std::string& b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void Ajouter_une_couleur(std::vector<COLORREF>& liste, COLORREF c) {
  if (!Contient_la_couleur(liste, c)) liste.push_back(c);
}

bool Contient_la_couleur(const std::vector<COLORREF>& liste, COLORREF c) {
  return std::find(liste.begin(), liste.end(), c) != liste.end();
}

std::vector<COLORREF> Couleurs_du_dessin(const tcol_plan* dessin) {
  std::vector<COLORREF> r;
  if (dessin == nullptr || dessin->list_calque == nullptr) return r;
  for (std::int32_t k = 0; k < dessin->list_calque->Count(); ++k) {
    TCalque* c = dessin->calque(k);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      // Items that are not a TForme give a null pointer here and add no colour.
      auto* f = dynamic_cast<TForme*>(c->at(i));
      if (f == nullptr) continue;
      Ajouter_une_couleur(r, f->brush1.lbColor);
      Ajouter_une_couleur(r, f->couleur_pinceau);
    }
  }
  return r;
}

TCalque* Calque_actif_des_panneaux() {
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return nullptr;
  return Disque_window_services()->wmsg.col_dessin->Get_calque_actif();
}

// Nothing changes without the window services, not even the current colour. Shift and Ctrl held
// together act as Ctrl, since only ctrl is passed on.
void Clic_de_couleur(COLORREF c, bool pinceau, bool shift, bool ctrl) {
  if (Disque_window_services() == nullptr) return;
  if (shift || ctrl) {
    Disque_window_services()->Selection_couleur(c, pinceau, ctrl);
    return;
  }
  if (pinceau)
    couleur_pinceau_courante = c;
  else
    brosse_courante.lbColor = c;
  if (Disque_window_services()->Poignee() != nullptr) SendMessageA(Disque_window_services()->Poignee(), WMP_SET_COULEUR, pinceau ? 1 : 2, LPARAM(c));
}

void Montrer_la_couleur_survolee(COLORREF c) { Unit_status::Show_une_couleur(c, 0, 3200, ""); }

bool Touche_shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }
bool Touche_ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

TMemoire_de_peinture::TMemoire_de_peinture(HDC ecran, std::int32_t largeur, std::int32_t hauteur)
    : W(largeur), H(hauteur) {
  dc = CreateCompatibleDC(ecran);
  // Made from ecran, not from dc: a new memory context holds a monochrome bitmap, and one
  // compatible with it would be monochrome too. The size is at least 1 x 1, while W and H keep the
  // values given.
  bitmap_ = CreateCompatibleBitmap(ecran, std::max(1, W), std::max(1, H));
  ancien_ = SelectObject(dc, bitmap_);
}

TMemoire_de_peinture::~TMemoire_de_peinture() {
  // GDI does not delete a bitmap that is still selected in a context, so the first one goes back
  // in before DeleteObject.
  SelectObject(dc, ancien_);
  DeleteObject(bitmap_);
  DeleteDC(dc);
}

void TMemoire_de_peinture::Copier(HDC ecran) const { BitBlt(ecran, 0, 0, W, H, dc, 0, 0, SRCCOPY); }

RECT Rectangle_client(HWND w) {
  RECT r{0, 0, 0, 0};
  if (w != nullptr) GetClientRect(w, &r);
  return r;
}

POINT Pointeur_dans(HWND w) {
  POINT p{0, 0};
  GetCursorPos(&p);
  if (w != nullptr) ScreenToClient(w, &p);
  return p;
}

POINT Point_du_message(const TMessage& msg) { return POINT{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)}; }

bool Point_dans(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void Curseur_de_classe(HWND w, const char* nom) {
  HCURSOR c = nom != nullptr ? Curseur_du_programme(nom) : LoadCursorA(nullptr, IDC_ARROW);
  // The class cursor applies to every window of that class and is what Windows restores at later
  // mouse moves; SetCursor shows the new one at once.
  if (w != nullptr) SetClassLongPtrA(w, GCLP_HCURSOR, LONG_PTR(c));
  SetCursor(c);
}

HFONT Police_du_panneau(const char* cle, std::int32_t defaut, std::int32_t ajout, std::int32_t poids) {
  const std::int32_t taille = RegGetPrivateProfileInt("Panel  N°15", cle, defaut);
  if (taille == defaut) RegWritePrivateProfileInt("Panel  N°15", cle, defaut);
  char face[LF_FACESIZE * 4] = {};
  twpanel::Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  return CreateFontA(taille + ajout, 0, 0, 0, poids, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

SIZE Mesure_du_texte(HDC dc, const std::string& texte) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte.c_str(), std::int32_t(texte.size()), &s);
  return s;
}

void Ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte) {
  TextOutA(dc, x, y, texte.c_str(), std::int32_t(texte.size()));
}

// ---- the HLS conversion taken apart ----------------------------------------------------
// The same steps, in the same precision, as foundation/hls_rvb.cpp's
// HLS_to_RGB and Get_HLS_RGB.

namespace {
BYTE octet(long double v) {
  const std::int64_t r = pas_round(v * 255.0L);
  return static_cast<BYTE>(std::clamp<std::int64_t>(r, 0, 255));
}
}  // namespace

TTermes_de_teinte Termes_de_teinte(double H) {
  // A hue of 450 folds to 90; an exact multiple such as 720 folds to 360, which the next step
  // treats as 0.
  if (H > 360.0) H = std::fmod(H, 360.0) == 0.0 ? 360.0 : std::fmod(H, 360.0);
  TTermes_de_teinte t;
  const long double h = (H == 360.0) ? 0.0L : H / 360.0L;
  const long double h6 = h * 6.0L;
  // A negative or NaN hue fails this test and keeps n at -1, which Couleur_des_termes turns into
  // black.
  if (!(h6 >= 0.0L && h6 < 6.0L)) return t;
  t.n = static_cast<int>(h6);
  t.f = h6 - t.n;
  return t;
}

TTermes_de_lumiere Termes_de_lumiere(double L, double S) {
  TTermes_de_lumiere l;
  l.m2 = (L <= 0.5) ? L * (1.0L + S) : static_cast<long double>(L) + S - static_cast<long double>(L) * S;
  if (l.m2 <= 0) return l;
  l.noir = false;
  l.m1 = 2.0L * L - l.m2;
  // m2 is above 0 here, so the division is defined. ms comes back to m2 - m1 apart from rounding,
  // and a direct subtraction could change the last bit. For L 0.5 and S 0.5, m2 is 0.75, m1 0.25
  // and ms 0.5.
  const long double s = (l.m2 - l.m1) / l.m2;
  l.ms = l.m2 * s;
  l.c1 = octet(static_cast<double>(l.m1));
  l.c2 = octet(static_cast<double>(l.m2));
  return l;
}

COLORREF Couleur_des_termes(const TTermes_de_teinte& t, const TTermes_de_lumiere& l) {
  if (l.noir || t.n < 0) return 0;
  const long double v = l.ms * t.f;
  // One channel stays at c2, one at c1, and the third climbs from m1 in even sextants and falls
  // from m2 in odd ones. Hue 75 at L 0.5, S 1 has n 1 and f 0.25, so red is 0.75, or 191, with
  // green 255 and blue 0.
  switch (t.n) {
    case 0: return RGB(l.c2, octet(static_cast<double>(l.m1 + v)), l.c1);
    case 1: return RGB(octet(static_cast<double>(l.m2 - v)), l.c2, l.c1);
    case 2: return RGB(l.c1, l.c2, octet(static_cast<double>(l.m1 + v)));
    case 3: return RGB(l.c1, octet(static_cast<double>(l.m2 - v)), l.c2);
    case 4: return RGB(octet(static_cast<double>(l.m1 + v)), l.c1, l.c2);
    default: return RGB(l.c2, l.c1, octet(static_cast<double>(l.m2 - v)));
  }
}
