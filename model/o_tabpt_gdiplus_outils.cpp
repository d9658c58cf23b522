// Small tools of the GDI+ renderer of point arrays: colours under inverted
// video, pen ends, device points, the rings' path, texture brushes and the
// pauses of the animated strokes.

#include <algorithm>  // clamp, max
#include <cmath>      // abs

#include "model/plume_de_lune_state.h"  // Plume_de_lune_a_l_autre_Dialog
#include "foundation/pascal_math.h"         // pas_round, pas_div
#include "foundation/pascal_round_double.h"  // pas_round_double
#include "foundation/wutil_files.h"         // file_existe
#include "model/lecture_ato_state.h"           // lecture_d_un_dessin
#include "model/font_ob2_texture.h"       // Correction_chemin_texture
#include "model/o_tabpt_gdiplus_p.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "model/wformes.h"                  // TForme
#include "platform/base/messages.h"         // VK_CONTROL
#include "platform/win/win.h"               // GetKeyState, Sleep
#include "model/disque_window_base_globals.h"  // peinture_progressive
#include "model/outil_fleche_peinture.h"     // outil_fleche_glisse_une_texture, outil_fleche_en_deplacement
#include "foundation/wmain_state.h"              // video_inverse

namespace rozo {

namespace {

// A device coordinate of the design's arithmetic: rounding a value out of
// range gives the lowest integer, which GDI+ then clips away.
// Every point of every shape goes through here at each paint: a value well
// inside the range is rounded in double (halves to even, exactly as the
// extended rounding gives it, with no library call), the rest by the
// extended rounding.
std::int32_t arrondi(double v) {
  if (v > -2147483000.0 && v < 2147483000.0) return std::int32_t(pas_round_double(v));
  const std::int64_t r = pas_round(static_cast<long double>(v));
  if (r < INT32_MIN || r > INT32_MAX) return INT32_MIN;
  return std::int32_t(r);
}

}  // namespace

std::vector<Anneau> anneaux(const o_tabpt& t) {
  std::vector<Anneau> out;
  const std::int32_t total = t.Npt_16();
  if (!t.tabw || t.nw <= 0) return out;
  std::int32_t debut = 0;
  const std::int32_t nw = std::min(t.nw, kMax_points_tabpt);
  for (std::int32_t k = 0; k < nw && debut < total; ++k) {
    const std::int32_t n = std::clamp(t.tabw[k], 0, total - debut);
    out.push_back(Anneau{debut, n});
    debut += n;
  }
  return out;
}

std::uint32_t video(std::uint32_t colour) {
  if (video_inverse && (colour & 0xFFFFFFu) == 0) return 0xFFFFFFu;
  return colour;
}

Gdiplus::Color couleur(std::uint32_t colour, std::int32_t alpha) {
  return Gdiplus::Color(Gdiplus::ColorRefToARGB(colour & 0xFFFFFFu, BYTE(std::clamp(alpha, 0, 255))));
}

std::int32_t alpha_ligne_ouverte(const tforme_color* style) {
  if (style->style_line >= 105 && style->style_line <= 107) return 0;
  return style->transparence_ligne;
}

void extremites(Gdiplus::Pen& pen, std::int32_t pen_terminated_style) {
  switch (pen_terminated_style) {
    case 1:
      pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
      pen.SetLineJoin(Gdiplus::LineJoinRound);
      break;
    case 2:
      pen.SetLineCap(Gdiplus::LineCapTriangle, Gdiplus::LineCapTriangle, Gdiplus::DashCapTriangle);
      pen.SetLineJoin(Gdiplus::LineJoinBevel);
      break;
    default:
      pen.SetLineCap(Gdiplus::LineCapSquare, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat);
      pen.SetLineJoin(Gdiplus::LineJoinMiter);
      break;
  }
}

void extremites_seules(Gdiplus::Pen& pen, std::int32_t pen_terminated_style) {
  const Gdiplus::LineCap cap = pen_terminated_style == 1   ? Gdiplus::LineCapRound
                               : pen_terminated_style == 2 ? Gdiplus::LineCapTriangle
                                                           : Gdiplus::LineCapSquare;
  pen.SetStartCap(cap);
  pen.SetEndCap(cap);
}

Gdiplus::DashStyle tirets(std::int32_t style_line) {
  switch (style_line) {
    case 1: return Gdiplus::DashStyleDash;
    case 2: return Gdiplus::DashStyleDot;
    case 3: return Gdiplus::DashStyleDashDot;
    case 4: return Gdiplus::DashStyleDashDotDot;
    default: return Gdiplus::DashStyleSolid;
  }
}

std::vector<Gdiplus::Point> points_entiers(const T2DPOINT* from, std::int32_t n, double scale) {
  std::vector<Gdiplus::Point> out(std::size_t(std::max(n, 0)));
  if (scale == 0) return out;
  for (std::int32_t i = 0; i < n; ++i) out[std::size_t(i)] = {arrondi(from[i].x / scale), arrondi(from[i].y / scale)};
  return out;
}

std::vector<Gdiplus::PointF> points_reels(const T2DPOINT* from, std::int32_t n, double scale) {
  std::vector<Gdiplus::PointF> out(std::size_t(std::max(n, 0)));
  if (scale == 0) return out;
  for (std::int32_t i = 0; i < n; ++i)
    out[std::size_t(i)] = {float(from[i].x / scale), float(from[i].y / scale)};
  return out;
}

std::vector<Gdiplus::Point> points_divises(const T2DPOINT* from, std::int32_t n, double scale) {
  std::vector<Gdiplus::Point> out(std::size_t(std::max(n, 0)));
  // A scale under half a twip per pixel rounds to 0: dividing by 1 keeps
  // the array drawable instead of dividing by zero.
  std::int64_t s = std::isfinite(scale) ? pas_round(static_cast<long double>(scale)) : 1;
  if (s <= 0) s = 1;
  for (std::int32_t i = 0; i < n; ++i)
    out[std::size_t(i)] = {std::int32_t(pas_div(std::int64_t(from[i].x), s)),
                           std::int32_t(pas_div(std::int64_t(from[i].y), s))};
  return out;
}

void chemin_des_anneaux(const o_tabpt& t, const std::vector<Anneau>& rings, double scale, std::int32_t remplissage,
                        Gdiplus::GraphicsPath& path) {
  path.SetFillMode(remplissage == 2 ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate);
  if (scale == 0) return;
  for (const Anneau& r : rings) {
    if (r.n <= 0) continue;
    path.StartFigure();
    for (std::int32_t i = 1; i < r.n; ++i) {
      const T2DPOINT& a = t.tab[r.debut + i - 1];
      const T2DPOINT& b = t.tab[r.debut + i];
      path.AddLine(float(a.x / scale), float(a.y / scale), float(b.x / scale), float(b.y / scale));
    }
    path.CloseFigure();
  }
}

TForme* forme_de(tforme_color* style) { return dynamic_cast<TForme*>(style); }

std::unique_ptr<Gdiplus::TextureBrush> brosse_texture(tforme_color* style, double scale,
                                                      std::unique_ptr<Gdiplus::Image>& image) {
  if (style->texture.empty() || scale == 0) return nullptr;
  Correction_chemin_texture(style->texture);
  if (!file_existe(style->texture)) return nullptr;
  image.reset(Gdiplus::Image::FromFile(style->texture.c_str()));
  if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return nullptr;
  auto brush = std::make_unique<Gdiplus::TextureBrush>(image.get());
  // Each transform goes before those already set, so the last one given
  // (the texture's own scale) acts first on the picture.
  const float base = style->degrader.bool_doubler_la_trame ? 4.0f : 2.0f;
  brush->ScaleTransform(base, base);
  const float dx = float(style->texture_offset.x / scale), dy = float(style->texture_offset.y / scale);
  brush->TranslateTransform(dx, dy);
  brush->TranslateTransform(dx, dy);
  const double sx = std::abs(double(style->texture_scale.x)), sy = std::abs(double(style->texture_scale.y));
  if (outil_fleche_glisse_une_texture)
    brush->ScaleTransform(float(sx * 9), float(sy * 9));
  else
    brush->ScaleTransform(float(sx / 3.8), float(sy / 3.8));
  return brush;
}

std::unique_ptr<Gdiplus::Pen> plume_texture(tforme_color* style, double scale, std::unique_ptr<Gdiplus::Image>& image,
                                            std::unique_ptr<Gdiplus::TextureBrush>& brush) {
  if (style->texture.empty() || scale == 0) return nullptr;
  Correction_chemin_texture(style->texture);
  if (!file_existe(style->texture)) return nullptr;
  image.reset(Gdiplus::Image::FromFile(style->texture.c_str()));
  if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return nullptr;
  brush = std::make_unique<Gdiplus::TextureBrush>(image.get());
  brush->TranslateTransform(float(style->texture_offset.x / scale), float(style->texture_offset.y / scale));
  return std::make_unique<Gdiplus::Pen>(brush.get(), float(style->epaisseur / scale));
}

bool dessin_progressif(tforme_color* style) {
  const TForme* f = forme_de(style);
  return peinture_progressive != 0 && f && f->fondu_suivre_une_courbe && !lecture_d_un_dessin;
}

void pause_ms(std::int32_t ms) {
  if (ms > 0) Sleep(DWORD(ms));
}

void pause_went(tforme_color* style) {
  const auto* t = dynamic_cast<tforme_tab*>(style);
  if (!t || !Plume_de_lune_a_l_autre_Dialog || !t->temporisation_active || peinture_progressive == 0) return;
  if (GetKeyState(VK_CONTROL) < 0 || outil_fleche_en_deplacement) return;
  pause_ms(t->temporisation_went);
}

}  // namespace rozo
