// The text line in the three renderers: GDI text output, GDI+ strings, and
// for the own renderer a GDI rendering copied pixel by pixel.
//
// The platform's GDI has no world transform: the horizontal stretch goes
// into the font's average character width instead, which scales every
// glyph and advance the same way.

#include <algorithm>  // max

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"         // hls_to_tcolorref
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "foundation/wmain_state.h"          // video_inverse

namespace {


// The line's GDI font with the stretch in its width (see above).
HFONT police_etiree(HDC dc, const tforme_ligne& l) {
  HFONT f = l.Get_font_gdi_handle();
  if (l.coef_horizontal == 1000) return f;
  HGDIOBJ avant = SelectObject(dc, f);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, avant);
  DeleteObject(f);
  const std::int32_t w = std::max(1, rnd(tm.tmAveCharWidth * (long double)l.coef_horizontal / 1000));
  return CreateFontA(rnd(l.Convertion_point_didot()), w, l.rotation, l.rotation, l.bold ? 700 : 0, l.italic,
                     l.souslaligne, l.stylebarrer, 0, 0, 0, 0, 0, l.fonte.c_str());
}

// The colour of letter i (from 0) of n in per-letter mode for GDI: the hue
// goes round the circle once along the text (GDI+ takes the hue rounded to
// a whole degree).
COLORREF couleur_de_la_lettre(std::int32_t i, std::int32_t n) {
  COLORREF c = 0;
  hls_to_tcolorref(double(i + 1) * 360.0 / n, 0.5, 1.0, c);
  return c;
}

std::string lettre(const std::string& s, std::int32_t i) {
  return textes::debut(s.substr(textes::octet_du_caractere(s, i)), 1);
}

}  // namespace

void tforme_ligne::paint(HDC dc, TRect* /*clip*/) {
  if (!dc || !visible) return;
  SetBkMode(dc, transparent);
  HFONT f = police_etiree(dc, *this);
  HGDIOBJ avant = SelectObject(dc, f);
  const std::int32_t n = textes::nombre_de_caracteres(ligne);
  if (une_couleur_par_lettre && n > 0) {
    // Each letter is drawn stretched; the pen steps from its unstretched
    // width, as the frame is measured.
    HFONT droite = Get_font_gdi_handle();
    const double etire = coef_horizontal / 1000.0;
    double px = position.x, py = position.y;
    for (std::int32_t i = 0; i < n; ++i) {
      SetTextColor(dc, couleur_de_la_lettre(i, n));
      const std::string c = lettre(ligne, i);
      TextOutA(dc, rnd(px), rnd(py), c.c_str(), 1);
      SIZE e{0, 0};
      SelectObject(dc, droite);
      GetTextExtentPoint32A(dc, c.c_str(), 1, &e);
      SelectObject(dc, f);
      double dx = 0, dy = 0;
      textes::pas_de_la_lettre(rotation, e.cx, etire, true, dx, dy);
      px += dx;
      py += dy;
    }
    DeleteObject(droite);
  } else {
    SetTextColor(dc, brush1.lbColor);
    TextOutA(dc, position.x, position.y, ligne.c_str(), n);
  }
  SelectObject(dc, avant);
  DeleteObject(f);
}

void tforme_ligne::_paint(HDC dc, TRect* /*clip*/) {
  if (!dc) return;
  HPEN pen = CreatePen(PS_SOLID, 1, brush1.lbColor);
  HFONT f = Get_font_gdi_handle();
  HGDIOBJ p0 = SelectObject(dc, pen);
  HGDIOBJ f0 = SelectObject(dc, f);
  SIZE e{0, 0};
  GetTextExtentPoint32A(dc, ligne.c_str(), textes::nombre_de_caracteres(ligne), &e);
  const TRect garde = rect;
  rect = TRect{position.x, position.y, position.x + rnd(e.cx * (long double)coef_horizontal / 1000),
               position.y + e.cy};
  const T2DPOINT a = Pour_ce_point(rect.right, rect.top), b = Pour_ce_point(rect.right, rect.bottom),
                 c = Pour_ce_point(rect.left, rect.bottom);
  MoveToEx(dc, rect.left, rect.top, nullptr);
  LineTo(dc, a.x, a.y);
  LineTo(dc, b.x, b.y);
  LineTo(dc, c.x, c.y);
  LineTo(dc, rect.left, rect.top);
  rect = garde;
  SelectObject(dc, f0);
  SelectObject(dc, p0);
  DeleteObject(f);
  DeleteObject(pen);
}

void tforme_ligne::rozo(void* /*bitmap*/, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool /*force*/,
                        std::uint32_t /*colour*/) {
  if (!g || !dc || zoom <= 0 || !visible) return;
  Appliquer_le_fondu_enchainer();
  const bool rencontre = !clip || (clip->left <= rect.right && clip->right >= rect.left &&
                                   clip->top <= rect.bottom && clip->bottom >= rect.top);
  if (!rencontre && rotation == 0) return;
  try {
    const double s = zoom;
    const float etire = float(coef_horizontal / 1000.0);
    HFONT hf = CreateFontA(std::max(1, rnd(Convertion_point_didot() / s)), 0, 0, 0, bold ? 700 : 400, italic,
                           souslaligne, stylebarrer, 0, 0, 0, 0, 0, fonte.c_str());
    {
      Gdiplus::Font font(dc, hf);
      const std::int32_t n = textes::nombre_de_caracteres(ligne);
      Gdiplus::RectF box;
      auto rectangle_mesure = [&](const Gdiplus::RectF& m) {
        rect.left = rnd(s * m.X * coef_horizontal / 1000.0);
        rect.right = rnd(s * (m.X + m.Width) * coef_horizontal / 1000.0);
        rect.top = rnd(s * m.Y);
        rect.bottom = rnd(s * (m.Y + m.Height));
      };
      if (une_couleur_par_lettre && n > 0) {
        double px = position.x, py = position.y;
        HDC ecran = CreateCompatibleDC(nullptr);
        SetMapMode(ecran, MM_TWIPS);
        HFONT fm = Get_font_gdi_handle();
        HGDIOBJ avant = SelectObject(ecran, fm);
        for (std::int32_t i = 0; i < n; ++i) {
          COLORREF c = 0;
          hls_to_tcolorref(double(rnd(double(i + 1) / n * 360)), 0.5, 1.0, c);
          Gdiplus::SolidBrush brosse(Gdiplus::Color(transparent, GetRValue(c), GetGValue(c), GetBValue(c)));
          const Gdiplus::GraphicsState etat = g->Save();
          g->ScaleTransform(etire, 1.0f);
          const std::string l = lettre(ligne, i);
          g->DrawString(l.c_str(), -1, &font, Gdiplus::PointF(float(px / s / etire), float(py / s)), &brosse);
          g->Restore(etat);
          SIZE e{0, 0};
          GetTextExtentPoint32A(ecran, l.c_str(), 1, &e);
          double dx = 0, dy = 0;
          textes::pas_de_la_lettre(rotation, e.cx, etire, false, dx, dy);
          px += dx;
          py += dy;
        }
        SelectObject(ecran, avant);
        DeleteObject(fm);
        DeleteDC(ecran);
        g->MeasureString(ligne.c_str(), -1, &font, Gdiplus::PointF(float(px / s), float(py / s)), &box);
        rect.right = rnd(s * box.Width * coef_horizontal / 1000 + rect.left);
        rect.bottom = rnd(s * box.Height + rect.top);
      } else {
        rect.left = position.x;
        rect.top = position.y;
        COLORREF c = brush1.lbColor;
        if (video_inverse && c == 0) c = 0xFFFFFF;
        Gdiplus::SolidBrush brosse(Gdiplus::Color(transparent, GetRValue(c), GetGValue(c), GetBValue(c)));
        if (rotation != 0) {
          const Gdiplus::GraphicsState etat = g->Save();
          g->TranslateTransform(float(position.x / s), float(position.y / s));
          g->RotateTransform(float(-rotation / 10.0));
          g->ScaleTransform(etire, 1.0f);
          g->DrawString(ligne.c_str(), -1, &font, Gdiplus::PointF(0, 0), &brosse);
          g->Restore(etat);
          g->MeasureString(ligne.c_str(), -1, &font, Gdiplus::PointF(float(position.x / s / etire), float(position.y / s)),
                           &box);
          rectangle_mesure(box);
          const T2DPOINT p[3] = {Pour_ce_point(rect.right, rect.top), Pour_ce_point(rect.right, rect.bottom),
                                 Pour_ce_point(rect.left, rect.bottom)};
          TRect r{rect.left, rect.top, rect.left, rect.top};
          for (const T2DPOINT& q : p) {
            r.left = std::min(r.left, q.x);
            r.top = std::min(r.top, q.y);
            r.right = std::max(r.right, q.x);
            r.bottom = std::max(r.bottom, q.y);
          }
          rect = r;
        } else {
          const Gdiplus::GraphicsState etat = g->Save();
          g->ScaleTransform(etire, 1.0f);
          const Gdiplus::PointF o(float(position.x / s / etire), float(position.y / s));
          g->DrawString(ligne.c_str(), -1, &font, o, &brosse);
          g->MeasureString(ligne.c_str(), -1, &font, o, &box);
          g->Restore(etat);
          rectangle_mesure(box);
        }
      }
    }
    DeleteObject(hf);
  } catch (...) {
    // The line stays undrawn.
    Signaler_l_echec("Dessin du libellé « " + std::string(name) + " »");
  }
}

void tforme_ligne::Zorid(Tdbbitmap* bitmap, Tdbbitmap* /*mask*/, double scale, TRect* /*clip*/, TRect* /*view*/) {
  if (!bitmap || scale <= 0 || !visible) return;
  Appliquer_le_fondu_enchainer();
  const std::int32_t bw = std::max(1, rnd((rect.right - rect.left) / scale));
  const std::int32_t bh = std::max(1, rnd((rect.bottom - rect.top) / scale));
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateBitmap(bw, bh, 1, 24, nullptr);
  HGDIOBJ b0 = SelectObject(mem, bmp);
  // The key colour: a colour the text cannot be.
  COLORREF cle = 0xFFFFFF;
  if (brush1.lbColor == 0xFFFFFF)
    cle = 0xFF0000;
  else if (video_inverse)
    cle = 0;
  HBRUSH fond = CreateSolidBrush(cle);
  const RECT tout{0, 0, bw, bh};
  FillRect(mem, &tout, fond);
  DeleteObject(fond);
  try {
    // The line painted at the origin under the renderer's scale.
    SetMapMode(mem, MM_ANISOTROPIC);
    SetWindowExtEx(mem, 100000, 100000, nullptr);
    SetViewportExtEx(mem, std::max(1, rnd(100000 / scale)), std::max(1, rnd(100000 / scale)), nullptr);
    // The line's frame corner is put at the bitmap's origin by the
    // mapping, not by moving the line: the band workers of a paint all
    // read this line at once (its frame too, to know whether it reaches
    // their rows), so it is never moved, even for a while.
    SetWindowOrgEx(mem, rect.left, rect.top, nullptr);
    paint(mem, nullptr);
    SetWindowOrgEx(mem, 0, 0, nullptr);
    SetMapMode(mem, MM_TEXT);
    const std::int32_t w = rnd((rect.right - rect.left) / scale) - 1;
    const std::int32_t h = rnd((rect.bottom - rect.top) / scale) - 1;
    if (w > 0 && h > 0) {
      const double wp = bw > 1 ? double(w) / (bw - 1) : 1.0, hp = bh > 1 ? double(h) / (bh - 1) : 1.0;
      const std::int32_t ox = rnd(rect.left / scale - origine_zorid.x);
      const std::int32_t oy = rnd(rect.top / scale - origine_zorid.y);
      bool signale = false;  // one report for the copy, not one a pixel
      for (std::int32_t i = 0; i <= w; ++i)
        for (std::int32_t j = 0; j <= h; ++j) {
          try {
            const std::int32_t sx = rnd(i * wp), sy = rnd(j * hp);
            COLORREF c = (sx < bw && sy < bh) ? GetPixel(mem, sx, sy) : 0xFFFFFF;
            if (c == CLR_INVALID) c = 0xFFFFFF;
            if (c != cle) bitmap->Setpixel(ox + i, oy + j, c);
          } catch (...) {
            // This pixel is skipped.
            if (!signale) Signaler_l_echec("Copie du libellé « " + std::string(name) + " » dans l'image");
            signale = true;
          }
        }
    }
  } catch (...) {
    // The copy ends here.
    Signaler_l_echec("Copie du libellé « " + std::string(name) + " » dans l'image");
  }
  SelectObject(mem, b0);
  DeleteObject(bmp);
  DeleteDC(mem);
}
