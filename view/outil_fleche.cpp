// The selection tool: construction, press, click without movement, hover
// and the palette cell's menu.

#include "view/outil_fleche.h"

#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "shell/trec_pref.h"

namespace {
Gdiplus::Color argb(std::uint8_t a, COLORREF c) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace

Toutil_fleche::Toutil_fleche(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t message, std::uint16_t help)
    : Toutil_scan(owner, x, y, w, h, message, help) {
  cot_show = false;
  depla_show = false;
  extra_cercle = false;
  wforme_magic_plot = nullptr;
  const std::int32_t H = trec_pref.edit_taille_point_controle;
  green_pencil = std::make_unique<Gdiplus::Pen>(argb(72, 0x00FF00), Gdiplus::REAL(H) / 3);
  orange_pencil = std::make_unique<Gdiplus::Pen>(argb(172, 0x099CFB), Gdiplus::REAL(H / 2));
  cyan_pencil = std::make_unique<Gdiplus::Pen>(argb(255, 0xFFFF00), 6.0f);
  pencil_cross_lasso_rose = std::make_unique<Gdiplus::Pen>(argb(200, 0x6075F9), 10.0f);
  fleche_normal_pencil = std::make_unique<Gdiplus::Pen>(argb(255, 0x8080FF), 136.0f);
  brush_d_approche = std::make_unique<Gdiplus::SolidBrush>(argb(156, 0x00FFFF));
  brush_evelene_lasso_rouge = std::make_unique<Gdiplus::SolidBrush>(argb(196, 0x0000FF));
  brush_evelene = std::make_unique<Gdiplus::SolidBrush>(argb(128, 0xA0A0F0));
  pencil_orange_with_dot = CreatePen(PS_DOT, 1, 0x099CFB);
  apencil_la_plus_courte = CreatePen(PS_SOLID, 20, 0x099CFB);
  apencil_tendance = CreatePen(PS_SOLID, 12, 0xFF00FF);
}

Toutil_fleche::~Toutil_fleche() {
  DeleteObject(pencil_orange_with_dot);
  DeleteObject(apencil_la_plus_courte);
  DeleteObject(apencil_tendance);
}
