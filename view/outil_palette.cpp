// The tool palettes: the cells, their pictures and the click relay.

#include "view/outil_palette.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "framework/wbase.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/outil_comete.h"
#include "view/outil_dessin.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"  // Lire_les_options_de_l_outil_fleche
#include "view/outil_multi.h"
#include "view/outil_rectangle.h"
#include "view/outil_rotation.h"
#include "view/outil_texte.h"
#include "view/outil_vue.h"

// ---- the window ----------------------------------------------------------------------

class TOutilWindow::Fenetre : public Twindow {
 public:
  Fenetre(TOutilWindow* palette, TWinbase* owner) : Twindow(owner), palette_(palette) {}
  ~Fenetre() override {
    if (palette_ != nullptr) palette_->fenetre_ = nullptr;
  }
  std::string GetClassName() override { return palette_ != nullptr && palette_->Est_la_petite_palette() ? "ZoridSmallOutilWindow" : "Derodez_outils"; }
  DWORD Getstyle() override { return WS_POPUP | WS_VISIBLE | WS_CAPTION; }
  DWORD Getexstyle() override { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE; }
  void Paint(HDC dc, PAINTSTRUCT&) override {
    if (palette_ != nullptr) palette_->Peindre(dc);
  }
  void WMLBUTTONDOWN(TMessage& msg) override { relayer(msg, false); }
  void WMRButtonDown(TMessage& msg) override { relayer(msg, true); }
  void detacher() { palette_ = nullptr; }

 private:
  void relayer(TMessage& msg, bool droit) {
    if (palette_ == nullptr) return;
    palette_->Clic(TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))}, droit);
  }
  TOutilWindow* palette_;
};

// ---- the tools and their cells --------------------------------------------------------

namespace {
constexpr std::int32_t kL = 24, kH = 29;  // a cell of the large palette

template <class Outil>
std::unique_ptr<TOutils> outil(TWinbase* fenetre, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               std::int32_t message, std::uint16_t aide) {
  return std::make_unique<Outil>(fenetre, x, y, w, h, message, aide);
}
}  // namespace

TOutilWindow::TOutilWindow(TWinbase* owner) : TOutilWindow(owner, false) {}

TOutilWindow::TOutilWindow(TWinbase* owner, bool compacte) : owner_(owner) {
  // The pictures first: without them the large palette is not made, and
  // the compact one says so and goes on with empty pictures.
  if (!compacte) {
    Charger_les_images();
  } else {
    try {
      Charger_les_images();
    } catch (const std::exception&) {
      TWinbase::Erreur("Erreur des image Bitmaps sont abscentes du répertoire d'installation");
    }
  }
  Relecture_dans_regedit_des_symboles();
  Lire_les_options_de_l_outil_fleche();
  fenetre_ = new Fenetre(this, nullptr);
  TWinbase* f = fenetre_;
  struct Cellule {
    std::unique_ptr<TOutils> (*faire)(TWinbase*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                      std::uint16_t);
    std::int32_t colonne, rangee, message;
    std::uint16_t aide;
  };
  // The large palette's table (the arrow, scissors, text, rotation,
  // projection, slant, comet and multi-shape cells are their own tools').
  static const Cellule kGrande[] = {
      {&outil<Toutil_text>, 0, 0, 480, 801},
      {&outil<Toutil_zoom>, 1, 0, 481, 802},      {&outil<Toutil_fleche>, 2, 0, 482, 803},
      {&outil<Toutil_ovale>, 0, 1, 483, 804},
      {&outil<Toutil_rectangle>, 1, 1, 484, 805}, {&outil<Toutil_rectarond>, 2, 1, 485, 806},
      {&outil<Toutil_ligne>, 1, 2, 487, 808},     {&outil<Toutil_arc>, 0, 2, 486, 807},
      {&outil<toutil_etoile>, 2, 2, 529, 818},    {&outil<Toutil_spline>, 0, 3, 488, 809},
      {&outil<Toutil_spline_quadra>, 1, 3, 527, 819}, {&outil<Toutil_bezier>, 2, 3, 528, 820},
      {&outil<Toutil_rotation>, 0, 4, 489, 810},  {&outil<Toutil_sphere>, 1, 4, 490, 811},
      {&outil<Toutil_italique>, 2, 4, 493, 814},
      {&outil<Toutil_comete>, 0, 5, 494, 518},    {&outil<Toutil_Multi>, 2, 5, 495, 816},
  };
  // The compact column: the same tools, then the hand, the broom and the
  // small shapes (their status texts are their action texts; their help
  // pages those of the nearest tool: rectangle, rounded rectangle, spline).
  static const Cellule kPetite[] = {
      {&outil<Toutil_fleche>, 0, 0, 482, 803},
      {&outil<Toutil_text>, 0, 1, 480, 801},
      {&outil<Toutil_zoom>, 0, 2, 481, 802},         {&outil<Toutil_ovale>, 0, 3, 483, 804},
      {&outil<Toutil_rectangle>, 0, 4, 484, 805},    {&outil<Toutil_rectarond>, 0, 5, 485, 806},
      {&outil<Toutil_arc>, 0, 6, 486, 807},          {&outil<Toutil_ligne>, 0, 7, 487, 808},
      {&outil<toutil_etoile>, 0, 8, 529, 818},       {&outil<Toutil_spline>, 0, 9, 488, 809},
      {&outil<Toutil_spline_quadra>, 0, 10, 527, 819}, {&outil<Toutil_bezier>, 0, 11, 528, 820},
      {&outil<Toutil_rotation>, 0, 12, 489, 810},    {&outil<Toutil_sphere>, 0, 13, 490, 811},
      {&outil<Toutil_italique>, 0, 14, 493, 814},
      {&outil<Toutil_comete>, 0, 15, 494, 518},
      {&outil<Toutil_Multi>, 0, 17, 495, 816},
      {&outil<Toutil_hand>, 0, 18, 1135, 816},       {&outil<Toutil_balais>, 0, 19, 1149, 816},
      {&outil<Toutil_debut_fin>, 0, 20, 2477, 806},  {&outil<Toutil_losange>, 0, 21, 1869, 805},
      {&outil<Toutil_Flecher>, 0, 22, 1556, 809},    {&outil<Toutil_triangle>, 0, 23, 1972, 805},
  };
  if (compacte) {
    for (const Cellule& c : kPetite) Ajouter(c.faire(f, 0, c.rangee * 30, 30, 30, c.message, c.aide));
  } else {
    for (const Cellule& c : kGrande) Ajouter(c.faire(f, c.colonne * kL, c.rangee * kH, kL, kH, c.message, c.aide));
  }
  for (auto& t : col) {
    if (auto* z = dynamic_cast<Toutil_zoom*>(t.get())) outil_zoom_ = z;
    if (t->Is_the_arrow()) Set_actif(t.get());  // the arrow is current after creation
  }
}

TOutilWindow::~TOutilWindow() {
  if (fenetre_ == nullptr) return;
  Fenetre* f = fenetre_;
  fenetre_ = nullptr;
  f->detacher();
  if (f->hwindow != nullptr)
    DestroyWindow(f->hwindow);  // the framework frees the object with its window
  else
    delete f;
}

TPoint TOutilWindow::taille() const { return TPoint{3 * kL, 6 * kH}; }
TPoint TSmallOutilWindow::taille() const { return TPoint{30, 24 * 30}; }

TSmallOutilWindow::TSmallOutilWindow(TWinbase* owner) : TOutilWindow(owner, true) {}

void TOutilWindow::Creer_la_fenetre(std::int32_t x, std::int32_t y) {
  if (fenetre_ == nullptr || fenetre_->hwindow != nullptr) return;
  const TPoint t = taille();
  RECT r{0, 0, t.x, t.y};
  AdjustWindowRectEx(&r, fenetre_->Getstyle(), FALSE, fenetre_->Getexstyle());
  fenetre_->create(titre().c_str(), x, y, r.right - r.left, r.bottom - r.top, true, true, nullptr, -1);
}

HWND TOutilWindow::hwindow() const { return fenetre_ != nullptr ? fenetre_->hwindow : nullptr; }

enum_outils TOutilWindow::Enum() const { return actif != nullptr ? actif->Enum() : outil_rien; }

void TOutilWindow::Clic(TPoint p, bool droit) {
  HWND dessin = owner_ != nullptr ? owner_->hwindow : nullptr;
  if (dessin == nullptr) return;
  SendMessageA(dessin, WM_USER + 1, droit ? 1 : 0, LPARAM((p.y << 16) | (p.x & 0xFFFF)));
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

void TOutilWindow::Peindre(HDC dc) {
  RECT tout{0, 0, taille().x, taille().y};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN gris = CreatePen(PS_SOLID, 1, RGB(160, 160, 160));
  HGDIOBJ avant = SelectObject(dc, gris);
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (auto& t : col) {
    Rectangle(dc, t->rect.left, t->rect.top, t->rect.right, t->rect.bottom);
    Dessiner_le_pictogramme(dc, *t);
  }
  SelectObject(dc, brosse);
  SelectObject(dc, avant);
  DeleteObject(gris);
  for (auto& t : col) t->paint(dc);
}

// ---- the pictures ------------------------------------------------------------------------

void Dessiner_le_pictogramme(HDC dc, const TOutils& outil) {
  const TRect& c = outil.rect;
  const std::int32_t cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
  const std::int32_t r = std::min(c.right - c.left, c.bottom - c.top) / 2 - 5;
  HPEN noir = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ avant = SelectObject(dc, noir);
  auto ligne = [dc](std::int32_t a, std::int32_t b, std::int32_t x, std::int32_t y) {
    MoveToEx(dc, a, b, nullptr);
    LineTo(dc, x, y);
  };
  auto courbe = [&](double (*f)(double), double amplitude) {
    POINT p[21];
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      p[i] = POINT{cx - r + std::int32_t(2 * r * t), cy - std::int32_t(amplitude * f(t))};
    }
    Polyline(dc, p, 21);
  };
  const std::type_info& k = typeid(outil);
  if (k == typeid(Toutil_rectangle)) {
    Rectangle(dc, cx - r, cy - r * 2 / 3, cx + r, cy + r * 2 / 3);
  } else if (k == typeid(Toutil_ovale)) {
    Ellipse(dc, cx - r, cy - r * 2 / 3, cx + r, cy + r * 2 / 3);
  } else if (k == typeid(Toutil_rectarond)) {
    RoundRect(dc, cx - r, cy - r * 2 / 3, cx + r, cy + r * 2 / 3, 6, 6);
  } else if (k == typeid(Toutil_ligne)) {
    ligne(cx - r, cy + r, cx + r, cy - r);
  } else if (k == typeid(Toutil_arc)) {
    POINT p[10];
    for (int i = 0; i < 10; ++i)
      p[i] = POINT{cx - r + std::int32_t(2 * r * std::cos(i * M_PI / 18)), cy + r - std::int32_t(2 * r * std::sin(i * M_PI / 18))};
    Polyline(dc, p, 10);
  } else if (k == typeid(toutil_etoile)) {
    POINT p[11];
    for (int i = 0; i <= 10; ++i) {
      const double a = M_PI / 2 + i * M_PI / 5, l = (i % 2) ? r / 2.0 : r;
      p[i] = POINT{cx + std::int32_t(l * std::cos(a)), cy - std::int32_t(l * std::sin(a))};
    }
    Polyline(dc, p, 11);
  } else if (k == typeid(Toutil_spline)) {
    courbe([](double t) { return std::sin(t * 2 * M_PI); }, r * 0.7);
  } else if (k == typeid(Toutil_spline_quadra)) {
    courbe([](double t) { return 4 * t * (1 - t) - 0.5; }, r * 1.2);
  } else if (k == typeid(Toutil_bezier)) {
    courbe([](double t) { return std::sin(t * 3 * M_PI) * (1 - t); }, r * 0.8);
    Ellipse(dc, cx - r - 2, cy - 2, cx - r + 2, cy + 2);
  } else if (k == typeid(Toutil_zoom)) {
    Ellipse(dc, cx - r, cy - r, cx + r / 3, cy + r / 3);
    ligne(cx + r / 4, cy + r / 4, cx + r, cy + r);
  } else if (k == typeid(Toutil_hand)) {
    for (int i = -2; i <= 1; ++i) ligne(cx + i * r / 3, cy, cx + i * r / 3, cy - r);
    RoundRect(dc, cx - 2 * r / 3 - 1, cy - 2, cx + r / 3 + 2, cy + r, 4, 4);
  } else if (k == typeid(Toutil_balais)) {
    ligne(cx + r, cy - r, cx - r / 3, cy + r / 3);
    for (int i = -2; i <= 2; ++i) ligne(cx - r / 3, cy + r / 3, cx - r + i * 2, cy + r);
  } else if (k == typeid(Toutil_debut_fin)) {
    RoundRect(dc, cx - r, cy - r / 2, cx + r, cy + r / 2, r, r);
  } else if (k == typeid(Toutil_losange)) {
    const POINT p[5] = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}};
    Polyline(dc, p, 5);
  } else if (k == typeid(Toutil_triangle)) {
    const POINT p[4] = {{cx, cy - r}, {cx + r, cy + r}, {cx - r, cy + r}, {cx, cy - r}};
    Polyline(dc, p, 4);
  } else if (k == typeid(Toutil_fleche)) {
    // The pointer: a slanted arrow head with its tail.
    const POINT p[8] = {{cx - r / 2, cy - r}, {cx - r / 2, cy + r / 2}, {cx - r / 6, cy + r / 6}, {cx + r / 6, cy + r},
                        {cx + r / 3, cy + r * 5 / 6}, {cx, cy}, {cx + r / 2, cy}, {cx - r / 2, cy - r}};
    Polyline(dc, p, 8);
  } else if (k == typeid(Toutil_text)) {
    ligne(cx - r, cy - r, cx + r, cy - r);
    ligne(cx, cy - r, cx, cy + r);
  } else if (k == typeid(Toutil_rotation)) {
    POINT p[16];
    for (int i = 0; i < 16; ++i)
      p[i] = POINT{cx + std::int32_t(r * std::cos(i * M_PI / 9)), cy - std::int32_t(r * std::sin(i * M_PI / 9))};
    Polyline(dc, p, 16);
    ligne(p[15].x, p[15].y, p[15].x + 4, p[15].y - 2);
  } else if (k == typeid(Toutil_sphere)) {
    Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
    Ellipse(dc, cx - r, cy - r / 3, cx + r, cy + r / 3);
  } else if (k == typeid(Toutil_italique)) {
    const POINT p[5] = {{cx - r / 2, cy - r}, {cx + r, cy - r}, {cx + r / 2, cy + r}, {cx - r, cy + r}, {cx - r / 2, cy - r}};
    Polyline(dc, p, 5);
  } else if (k == typeid(Toutil_Flecher)) {
    ligne(cx - r, cy + r, cx + r, cy - r);
    ligne(cx + r, cy - r, cx + r - 5, cy - r);
    ligne(cx + r, cy - r, cx + r, cy - r + 5);
  } else if (k == typeid(Toutil_comete)) {
    // A head and a tail of scattered dots.
    Ellipse(dc, cx + r / 2 - 3, cy - r / 2 - 3, cx + r / 2 + 3, cy - r / 2 + 3);
    for (int i = 1; i <= 5; ++i) {
      const std::int32_t x = cx + r / 2 - i * r / 4, y = cy - r / 2 + i * r / 4 + ((i % 2) ? 2 : -2);
      Rectangle(dc, x - 1, y - 1, x + 1, y + 1);
    }
  } else if (k == typeid(Toutil_Multi)) {
    // A small sheet of four figures.
    Rectangle(dc, cx - r, cy - r, cx - 1, cy - 1);
    Ellipse(dc, cx + 1, cy - r, cx + r, cy - 1);
    ligne(cx - r, cy + r, cx - 1, cy + 1);
    const POINT t[4] = {{cx + r / 2, cy + 1}, {cx + r, cy + r}, {cx + 1, cy + r}, {cx + r / 2, cy + 1}};
    Polyline(dc, t, 4);
  } else {
    ligne(cx - 3, cy, cx + 3, cy);
  }
  SelectObject(dc, avant);
  DeleteObject(noir);
}
