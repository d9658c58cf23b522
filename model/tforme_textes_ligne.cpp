// The text line: its font, its box (rotated and stretched), rotation,
// resize and editing with a caret.

#include <algorithm>  // clamp, max, min
#include <cmath>      // cos, sin, sqrt, abs
#include <numbers>    // pi

#include "foundation/pascal_math.h"  // pas_round, pas_mod
#include "foundation/trec_pref.h"    // the renderer preference
#include "foundation/utile.h"        // angle_radian
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/caret.h"
#include "platform/win/win.h"
#include "framework/fenetre_de_dessin.h"
#include "model/twmsg.h"
#include "framework/wmain_services.h"         // wmain_MainWindow_invalidate, MainWindow_selection_changer
#include "model/view_mapping.h"       // my_lptodp

namespace {


// A memory context in MM_TWIPS with the line's font: measures in twips.
struct Mesure {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font;
  HGDIOBJ avant;
  explicit Mesure(const tforme_ligne& l) : font(l.Get_font_gdi_handle()) {
    SetMapMode(dc, MM_TWIPS);
    avant = SelectObject(dc, font);
  }
  ~Mesure() {
    SelectObject(dc, avant);
    DeleteObject(font);
    DeleteDC(dc);
  }
  SIZE texte(const std::string& s) const {
    SIZE e{0, 0};
    GetTextExtentPoint32A(dc, s.c_str(), textes::nombre_de_caracteres(s), &e);
    return e;
  }
};

// The GDI+ width in twips of the text's first k characters, stretched:
// the caret and the mouse are compared in document units. The GDI+ font is
// the line's GDI font taken at one pixel a twip, as the renderer wraps it.
double largeur_gdiplus(const tforme_ligne& l, std::int32_t k) {
  if (k <= 0) return 0;
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT hf = CreateFontA(std::max(1, rnd(l.Convertion_point_didot())), 0, 0, 0, l.bold ? 700 : 400, l.italic,
                         l.souslaligne, l.stylebarrer, 0, 0, 0, 0, 0, l.fonte.c_str());
  double w = 0;
  {
    Gdiplus::Graphics g(dc);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::Font f(dc, hf);
    const std::string d = textes::debut(l.ligne, k);
    Gdiplus::RectF box;
    g.MeasureString(d.c_str(), -1, &f, Gdiplus::PointF(0, 0), Gdiplus::StringFormat::GenericTypographic(), &box);
    w = box.Width * l.coef_horizontal / 1000.0;
  }
  DeleteObject(hf);
  DeleteDC(dc);
  return w;
}

// The renderer's width of the first k characters, twips: GDI+ draws with
// its own measure, GDI and the own renderer (which copies the GDI drawing)
// with the GDI extent, stretched as the box is.
double largeur_du_debut(const tforme_ligne& l, std::int32_t k) {
  if (k <= 0) return 0;
  if (trec_pref.bool_radio_affichage_anti_crenelage != 0) return largeur_gdiplus(l, k);
  const Mesure m(l);
  return m.texte(textes::debut(l.ligne, k)).cx * (long double)l.coef_horizontal / 1000;
}

}  // namespace

// ---- font and geometry

double tforme_ligne::Convertion_point_didot() const { return size * 0.3759 / 25.4 * 1440; }

HFONT tforme_ligne::Get_font_gdi_handle(std::int32_t /*unused*/) const {
  return CreateFontA(rnd(Convertion_point_didot()), 0, rotation, rotation, bold ? 700 : 0, italic, souslaligne,
                     stylebarrer, 0, 0, 0, 0, 0, fonte.c_str());
}

T2DPOINT tforme_ligne::Pour_ce_point(std::int32_t x, std::int32_t y) const {
  const double dx = double(x) - rect.left, dy = double(y) - rect.top;
  const double r = std::sqrt(dx * dx + dy * dy);
  const double a = angle_radian(rect.left, rect.top, x, y) + rotation * std::numbers::pi / 1800;
  return T2DPOINT{rect.left + rnd(std::cos(a) * r), rect.top - rnd(std::sin(a) * r)};
}

void tforme_ligne::calcul() {
  ligne = textes::stockable(ligne);
  rect.left = position.x;
  rect.top = position.y;
  if (!une_couleur_par_lettre) {
    Mesure m(*this);
    const SIZE e = m.texte(ligne);
    rect.right = rect.left + rnd(e.cx * (long double)coef_horizontal / 1000);
    rect.bottom = rect.top + e.cy;
    const T2DPOINT c[3] = {Pour_ce_point(rect.right, rect.bottom), Pour_ce_point(rect.right, rect.top),
                           Pour_ce_point(rect.left, rect.bottom)};
    TRect r{rect.left, rect.top, rect.left, rect.top};
    for (const T2DPOINT& p : c) {
      r.left = std::min(r.left, p.x);
      r.top = std::min(r.top, p.y);
      r.right = std::max(r.right, p.x);
      r.bottom = std::max(r.bottom, p.y);
    }
    rect = r;
    return;
  }
  // Per letter: the box of every letter at its pen point, the pen stepping
  // as the renderers step it. Turned, the box is the letter's unstretched
  // extent; straight, it takes the stretch the letter is drawn with.
  Mesure m(*this);
  rect.right = position.x;
  rect.bottom = position.y;
  double px = position.x, py = position.y;
  auto tenir = [this](double x0, double y0, double x1, double y1) {
    rect.left = std::min<std::int32_t>(rect.left, rnd(std::min(x0, x1)));
    rect.top = std::min<std::int32_t>(rect.top, rnd(std::min(y0, y1)));
    rect.right = std::max<std::int32_t>(rect.right, rnd(std::max(x0, x1)));
    rect.bottom = std::max<std::int32_t>(rect.bottom, rnd(std::max(y0, y1)));
  };
  const double etire = coef_horizontal / 1000.0;
  const double boite = rotation == 0 ? etire : 1.0;
  const std::int32_t n = textes::nombre_de_caracteres(ligne);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::string c = textes::debut(ligne.substr(textes::octet_du_caractere(ligne, i)), 1);
    const SIZE e = m.texte(c);
    tenir(px, py, px + e.cx * boite, py + e.cy);
    double dx = 0, dy = 0;
    textes::pas_de_la_lettre(rotation, e.cx, etire, true, dx, dy);  // the GDI steps
    px += dx;
    py += dy;
    tenir(px, py, px + e.cx * boite, py + e.cy);
  }
}

node* tforme_ligne::Clone() {
  auto* c = new tforme_ligne(position.x, position.y, 0, ligne, fonte, size, bold, italic, souslaligne, stylebarrer,
                             brush1.lbColor);
  c->fondu_enchainer = fondu_enchainer;
  c->fondu_au_clair = fondu_au_clair;
  c->fondu_nombre_d_etape = fondu_nombre_d_etape;
  c->fondu_intervalle_de_temps = fondu_intervalle_de_temps;
  c->rotation = rotation;
  c->coef_horizontal = coef_horizontal;
  c->calcul();
  return c;
}

void tforme_ligne::deplace(std::int32_t dx, std::int32_t dy) {
  TForme::deplace(dx, dy);
  position.x += dx;
  position.y += dy;
  calcul();
}

tsur tforme_ligne::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  const tsur s = TForme::Sur_selection(p, tool, distance);
  if (s != TSur_rien) return s;
  if (p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom) return TSur_total;
  return TSur_rien;
}

void tforme_ligne::resize(const tresize& r) {
  TForme::resize(r);
  un_resize(position.x, position.y, r);
  size = rnd(size * r.poury);
  coef_horizontal = std::clamp(rnd(coef_horizontal * r.pourx), 50, 6666);
  calcul();
}

void tforme_ligne::Preparer_un_redimmensionnement() {
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    size_clone = size;
    position_clone = position;
    clone_coef_horizontal = coef_horizontal;
  } else {
    size = size_clone;
    position = position_clone;
    coef_horizontal = clone_coef_horizontal;
  }
}

void tforme_ligne::Finalisation_du_redimmensionnement() {
  TForme::Finalisation_du_redimmensionnement();
  size = size_clone;
  position = position_clone;
  coef_horizontal = clone_coef_horizontal;
}

void tforme_ligne::do_rotation(HWND /*window*/, double angle, bool /*flag*/) {
  rotation = pas_mod(rotation + rnd(angle * 10 * 180 / std::numbers::pi), 3600);
  calcul();
}

bool tforme_ligne::do_rotation(std::int32_t /*cx*/, std::int32_t /*cy*/, double angle, bool /*b1*/, bool /*b2*/) {
  rotation = pas_mod(rotation + rnd(angle * 10 * 180 / std::numbers::pi), 3600);
  calcul();
  return true;
}

void tforme_ligne::Do_rotation_nul() {
  rotation = 0;
  calcul();
}

// ---- caret and editing

std::int32_t tforme_ligne::x_du_caret() const {
  if (cursor_posit <= 0) return rect.left;
  return position.x + rnd(largeur_du_debut(*this, cursor_posit));
}

std::int32_t tforme_ligne::caractere_sous(std::int32_t x) const {
  const std::int32_t n = textes::nombre_de_caracteres(ligne);
  for (std::int32_t c = 1; c <= n; ++c)
    if (position.x + largeur_du_debut(*this, c) > x) return c;
  return 0;
}

namespace {

// The caret of width 1 as high as the line's box, with its top-left at
// the document point (x, bottom - height) of the receiving window.
void deplacer_le_caret(twmsg* msg, const TRect& rect, std::int32_t x) {
  if (!msg || x == -1 || !msg->receiver) return;
  DestroyCaret();
  TPoint c[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  my_lptodp(msg->receiver, c, 2);
  msg->caret_hauteur = std::abs(c[1].y - c[0].y);
  CreateCaret(msg->receiver, nullptr, 1, msg->caret_hauteur);
  TPoint p{x, rect.bottom};
  my_lptodp(msg->receiver, &p, 1);
  SetCaretPos(p.x, p.y - msg->caret_hauteur);
  ShowCaret(msg->receiver);
  msg->caret = -1;
}

}  // namespace

void tforme_ligne::move_caret(twmsg* msg, double /*zoom*/) { deplacer_le_caret(msg, rect, x_du_caret()); }

void tforme_ligne::set_caret(twmsg* msg, bool /*show*/, std::int32_t& x, double /*zoom*/) {
  if (!msg) return;
  const TPoint& p = msg->point;
  if (p.x < rect.left || p.x > rect.right || p.y < rect.top || p.y > rect.bottom) return;
  const std::int32_t c = caractere_sous(p.x);
  if (c == 0) return;
  cursor_posit = c;
  x = position.x + rnd(largeur_du_debut(*this, c));
  deplacer_le_caret(msg, rect, x);
}

void tforme_ligne::Ecrire_ce_caractere(char ch, twmsg* msg, double zoom) {
  const auto code = static_cast<std::uint8_t>(ch);
  const std::int32_t n = textes::nombre_de_caracteres(ligne);
  cursor_posit = std::clamp(cursor_posit, 0, n);
  bool change = false;
  if (code == 8) {
    // Backspace removes the character before the caret.
    if (cursor_posit > 0) {
      textes::retirer(ligne, cursor_posit - 1);
      --cursor_posit;
      calcul();
      change = true;
    }
  } else if (code >= 32) {
    textes::inserer(ligne, cursor_posit, code);
    ++cursor_posit;
    calcul();
    // The caret stands after the typed character, unless the event's
    // point lies on the line: the caret then goes under the mouse.
    std::int32_t x = 0;
    set_caret(msg, true, x, zoom);
    change = true;
  }
  if (!change) return;
  move_caret(msg, zoom);
  wmain_MainWindow_invalidate();
  Disque_window_Set_dirty();
  MainWindow_selection_changer();
}

bool tforme_ligne::tape_syschar(twmsg* msg, bool /*show*/, std::int32_t& /*x*/, double zoom) {
  if (!msg) return false;
  const std::int32_t n = textes::nombre_de_caracteres(ligne);
  switch (msg->msg.WParam) {
    case VK_END:
      cursor_posit = n;
      break;
    case VK_HOME:
      cursor_posit = 0;
      break;
    case VK_LEFT:
      if (cursor_posit > 0) --cursor_posit;
      break;
    case VK_RIGHT:
      if (cursor_posit < n) ++cursor_posit;
      break;
    case VK_DELETE:
      // Delete removes the character after the caret; the caret stays.
      if (cursor_posit < n) {
        textes::retirer(ligne, cursor_posit);
        calcul();
      }
      break;
    default:
      break;
  }
  move_caret(msg, zoom);
  wmain_MainWindow_invalidate();
  return false;
}
