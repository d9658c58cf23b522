// The bitmap shape's renderers: plain GDI (`paint`), the GDI+ path (`rozo`,
// which blends see-through images on band workers), the own renderer
// (`Zorid`), and the drop shadow, the caption and the crop frame drawn with
// the selection.

#include <algorithm>  // max, min
#include <cmath>      // lround
#include <memory>

#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"          // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // _10mm_to_log_pouce, coefficient_calibrer
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "framework/wbase.h"             // TWinbase::Erreur
#include "model/gdi_cache.h"             // tmapmode_object
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/exceptions.h"  // EInvalidOperation
#include "platform/vcl/graphics.h"    // TBitmap
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "model/rendu_state.h"         // origine_du_rendu_ecran, printing flags
#include "foundation/trec_pref.h"          // trec_pref
#include "model/view_mapping.h"        // map_mode

namespace {

DWORD mode_de_blit(std::int32_t rop2) {
  switch (rop2) {
    case 7: return SRCINVERT;
    case 9: return SRCAND;
    case 13: return SRCCOPY;
    default: return SRCPAINT;
  }
}


// One channel of the blend: background weighted 1 - a, image a.
std::uint8_t canal(std::uint8_t fond, std::uint8_t image, double a) {
  return std::uint8_t(std::clamp(rnd(fond * (1 - a) + image * a), 0, 255));
}

COLORREF melange(COLORREF fond, COLORREF image, double a) {
  return RGB(canal(GetRValue(fond), GetRValue(image), a), canal(GetGValue(fond), GetGValue(image), a),
             canal(GetBValue(fond), GetBValue(image), a));
}

// The frame in device pixels.
RECT cadre_en_pixels(HDC dc, const TRect& r) {
  POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
  LPtoDP(dc, p, 2);
  return RECT{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
              std::max(p[0].y, p[1].y)};
}

// A memory DC with a bitmap selected, given back on destruction.
struct ContexteMemoire {
  HDC dc = nullptr;
  HGDIOBJ ancien = nullptr;
  ContexteMemoire(HDC reference, HBITMAP bitmap) {
    dc = CreateCompatibleDC(reference);
    if (dc && bitmap) ancien = SelectObject(dc, bitmap);
  }
  ~ContexteMemoire() {
    if (!dc) return;
    if (ancien) SelectObject(dc, ancien);
    DeleteDC(dc);
  }
  bool pret() const { return dc && ancien; }
};

// An image whose picture could not be loaded (its file missing or
// refused) shows its frame crossed, as the own renderer draws it.
void cadre_sans_image(HDC dc, const TRect& r) {
  HPEN crayon = CreatePen(PS_SOLID, 0, RGB(249, 117, 96));
  HGDIOBJ ancien = SelectObject(dc, crayon);
  const POINT cadre[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  Polyline(dc, cadre, 5);
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.bottom);
  MoveToEx(dc, r.left, r.bottom, nullptr);
  LineTo(dc, r.right, r.top);
  SelectObject(dc, ancien);
  DeleteObject(crayon);
}

}  // namespace

// ---- GDI --------------------------------------------------------------------------------

void Tforme_TBitMap::paint(HDC dc, TRect* clip) {
  if (BitMap->Empty()) {
    cadre_sans_image(dc, rect);
    Afficher_le_texte_du_bouton(dc);
    return;
  }
  try {
    if (ombre != 0) paint_ombre(dc);
    if (transparent == 255)
      paint_opaque(dc, clip);
    else
      paint_transparent(dc);
    Afficher_le_texte_du_bouton(dc);
  } catch (const EInvalidOperation&) {
    // A bitmap that cannot be drawn now is drawn at the next paint.
  }
}

void Tforme_TBitMap::paint_opaque(HDC dc, const TRect* clip) {
  const DWORD rop = mode_de_blit(rop2);
  const std::int32_t W = BitMap->Width(), H = BitMap->Height();
  ContexteMemoire memoire(dc, BitMap->Empty() ? nullptr : BitMap->Handle());
  if (!memoire.pret()) {
    TWinbase::Erreur("N°34 Erreur de handle du bitmap inséré dans wformebm");
    if (!memoire.dc) return;
  }
  SetStretchBltMode(dc, COLORONCOLOR);
  const std::int32_t fw = rect.right - rect.left, fh = rect.bottom - rect.top;
  // Printed as painted, in its frame: the paths around it are in the same
  // units (a print scaled the picture and its place by 1.25).
  if (fw == 0 || fh == 0) return;
  // The visible part starts at the clip corner, at the scale of a full blit.
  const std::int32_t haut = clip ? std::max(rect.top, clip->top) : rect.top;
  const std::int32_t gauche = clip ? std::max(rect.left, clip->left) : rect.left;
  const std::int32_t sx = rnd(double(gauche - rect.left) * W / fw), sy = rnd(double(haut - rect.top) * H / fh);
  // Only what is left of the frame after the corner: the source never
  // reaches beyond the image.
  StretchBlt(dc, gauche, haut, rect.right - gauche, rect.bottom - haut, memoire.dc, sx, sy, W - sx, H - sy, rop);
}

void Tforme_TBitMap::paint_transparent(HDC dc) {
  const RECT d = cadre_en_pixels(dc, rect);
  const std::int32_t w = d.right - d.left, h = d.bottom - d.top;
  if (w <= 0 || h <= 0 || BitMap->Empty()) return;
  const std::int32_t W = BitMap->Width(), H = BitMap->Height();
  TBitmap resultat(w, h);
  resultat.SetPixelFormat(pf24bit);
  tmapmode_object mapping;
  mapping.sauve_map_mode(dc);
  tmapmode_object::setmapmode_mmtext_00(dc);
  {
    ContexteMemoire memoire(dc, resultat.Handle());
    BitBlt(memoire.dc, 0, 0, w, h, dc, d.left, d.top, SRCCOPY);
  }
  TFastBitmap2 fond, image;
  fond.Copy(&resultat);
  std::unique_ptr<TBitmap> copie;
  image.Copy(image_24_bits(copie));
  const double a = transparent / 255.0;
  const std::int32_t kx = rnd(double(W) * 1440 / w), ky = rnd(double(H) * 1440 / h);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      fond.SetPixel(x, y, melange(fond.GetPixel(x, y), image.GetPixel(x * kx / 1440, y * ky / 1440), a));
  {
    ContexteMemoire memoire(dc, resultat.Handle());
    BitBlt(dc, d.left, d.top, w, h, memoire.dc, 0, 0, mode_de_blit(rop2));
  }
  mapping.rappel_map_mode(dc);
}

// ---- shadow and caption -------------------------------------------------------------------

void Tforme_TBitMap::paint_ombre(HDC dc) {
  const std::int32_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  auto passe = [&](std::int32_t largeur, COLORREF couleur) {
    HPEN pen = CreatePen(PS_SOLID, largeur, couleur);
    HGDIOBJ ancien = SelectObject(dc, pen);
    switch (ombre % 10) {
      case 1: MoveToEx(dc, r, t + 300, nullptr); LineTo(dc, r, b); LineTo(dc, l + 300, b); break;
      case 3: MoveToEx(dc, l, t + 300, nullptr); LineTo(dc, l, b); LineTo(dc, r - 300, b); break;
      case 7: MoveToEx(dc, l + 300, t, nullptr); LineTo(dc, r, t); LineTo(dc, r, b - 300); break;
      case 9: MoveToEx(dc, l, b - 300, nullptr); LineTo(dc, l, t); LineTo(dc, r - 300, t); break;
      default: break;
    }
    SelectObject(dc, ancien);
    DeleteObject(pen);
  };
  if (ombre < 10) {
    passe(300, couleur_pinceau);
    return;
  }
  double teinte = 0, lumiere = 0, saturation = 0;
  tcolorref_to_hls(couleur_pinceau, teinte, lumiere, saturation);
  static const double kLumieres[6] = {0.9, 0.8, 0.64, 0.48, 0.32, 0.2};
  for (int i = 0; i < 6; ++i) passe(300 - 50 * i, Get_HLS_RGB(teinte, kLumieres[i], saturation));
}

namespace {

// The blank nearest the middle character (length div 2), the left candidate
// before the right one at each distance; npos when there is none.
std::size_t blanc_du_milieu(const std::string& s) {
  const std::ptrdiff_t n = std::ptrdiff_t(s.size()), m = n / 2;
  for (std::ptrdiff_t d = 0; d <= n; ++d) {
    if (m - d >= 0 && m - d < n && s[std::size_t(m - d)] == ' ') return std::size_t(m - d);
    if (d > 0 && m + d < n && s[std::size_t(m + d)] == ' ') return std::size_t(m + d);
  }
  return std::string::npos;
}

}  // namespace

void Tforme_TBitMap::Afficher_le_texte_du_bouton(HDC dc) {
  if (text_du_bouton.empty()) return;
  if (transparent == 1) SetBkMode(dc, TRANSPARENT);
  if (transparent == 2) SetBkMode(dc, OPAQUE);
  SetTextColor(dc, brush1.lbColor);
  LOGFONTA lf{};
  lf.lfHeight = texture_scale.x != 0 ? texture_scale.x * 10 : _10mm_to_log_pouce(taille_text_du_bouton * 5.0);
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", font_text_du_bouton.c_str());
  HFONT fonte = CreateFontIndirectA(&lf);
  HGDIOBJ ancienne = SelectObject(dc, fonte);
  auto ecrire = [dc](std::int32_t x, std::int32_t y, const std::string& s) {
    TextOutA(dc, x, y, s.c_str(), int(s.size()));
  };
  auto taille = [dc](const std::string& s) {
    SIZE z{0, 0};
    GetTextExtentPoint32A(dc, s.c_str(), int(s.size()), &z);
    return z;
  };
  const std::int32_t milieu_x = (rect.left + rect.right) / 2;
  if (texture_offset.x != 0 || texture_offset.y != 0) {
    ecrire(texture_offset.x, texture_offset.y, text_du_bouton);
  } else {
    const SIZE z = taille(text_du_bouton);
    const std::size_t blanc = blanc_du_milieu(text_du_bouton);
    if (z.cx > rect.right - rect.left && blanc != std::string::npos) {
      const std::string un = text_du_bouton.substr(0, blanc), deux = text_du_bouton.substr(blanc + 1);
      const std::int32_t cy = z.cy;
      const std::int32_t a = rnd((rect.bottom - rect.top - 2.0 * cy) / 3);
      ecrire(milieu_x - taille(un).cx / 2, rect.top + a, un);
      ecrire(milieu_x - taille(deux).cx / 2, rect.top + 2 * a + cy, deux);
    } else {
      ecrire(milieu_x - z.cx / 2, (rect.top + rect.bottom) / 2 - z.cy / 2, text_du_bouton);
    }
  }
  SelectObject(dc, ancienne);
  DeleteObject(fonte);
}

// ---- GDI+ path ------------------------------------------------------------------------------

void Tforme_TBitMap::rozo(void* fond_bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                          std::uint32_t colour) {
  Appliquer_le_fondu_enchainer();
  if (!dc) return;
  const int niveau = SaveDC(dc);
  // The print's switch alone does not make a paper: the window is repainted
  // while it is on (the print dialog that covered it closes), and the
  // paper's mapping on the screen showed the picture 1.6 times too large
  // from the page's corner until the next repaint.
  if (impression_en_cours && GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER) {
    // On paper the picture is drawn in the paper's own mapping, as a print
    // through GDI draws it: `zoom` is then twips per unit of the graphics'
    // page (hundredths of an inch), not per device pixel, and the screen's
    // formula drew it dpi / 187.5 times too large from the page's corner
    // (1.6 times on a 300 dpi printer).
    map_mode(dc, imprimante, TPoint{0, 0}, 1.0);
  } else {
    const double dpi = std::max(1, GetDeviceCaps(dc, LOGPIXELSX));
    map_mode(dc, client, origine_du_rendu_ecran, 1440.0 / dpi / zoom * coefficient_calibrer);
  }
  if (transparent == 255 || BitMap->Empty()) {
    paint(dc, clip);
    RestoreDC(dc, niveau);
    return;
  }
  const RECT d = cadre_en_pixels(dc, rect);
  const std::int32_t w = d.right - d.left, h = d.bottom - d.top;
  if (w > 0 && h > 0 && !BitMap->Empty()) {
    std::unique_ptr<TBitmap> copie;
    image_travail_2.Copy(image_24_bits(copie));
    TBitmap resultat(w, h);
    resultat.SetPixelFormat(pf24bit);
    image_travail_3.Copy(&resultat);
    TMelange m;
    m.rx = double(BitMap->Width() - 1) / std::max(1, w - 1);
    m.ry = double(BitMap->Height() - 1) / std::max(1, h - 1);
    m.fx = double(rect.right - rect.left) / std::max(1, w - 1);
    m.fy = double(rect.bottom - rect.top) / std::max(1, h - 1);
    m.left = rect.left;
    m.top = rect.top;
    m.a = transparent / 255.0;
    m.dc = dc;
    // With the surface the context draws on given, the part under the frame
    // is copied once and the workers read that copy freely; the caller's
    // bitmap itself is never wrapped nor converted.
    std::unique_ptr<TBitmap> fond;
    if (fond_bitmap) {
      fond = std::make_unique<TBitmap>(w + 1, h + 1);
      fond->SetPixelFormat(pf24bit);
      tmapmode_object mapping;
      mapping.sauve_map_mode(dc);
      tmapmode_object::setmapmode_mmtext_00(dc);
      {
        ContexteMemoire memoire(dc, fond->Handle());
        BitBlt(memoire.dc, 0, 0, w + 1, h + 1, dc, d.left, d.top, SRCCOPY);
      }
      mapping.rappel_map_mode(dc);
      image_travail_1.Copy(fond.get());
      m.avec_image_de_fond = true;
      m.origine_du_fond = TPoint{d.left, d.top};
    }
    Melanger_en_bandes(m, w, h);
    if (fond) image_travail_1 = TFastBitmap2{};
    {
      ContexteMemoire memoire(dc, resultat.Handle());
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memoire.dc, 0, 0, w, h,
                 SRCCOPY);
    }
    image_travail_2 = TFastBitmap2{};
    image_travail_3 = TFastBitmap2{};
  }
  RestoreDC(dc, niveau);
}

// ---- own renderer --------------------------------------------------------------------------

void Tforme_TBitMap::Zorid(Tdbbitmap* cible, Tdbbitmap* mask, double scale, TRect* /*clip*/, TRect* view) {
  if (!cible || scale == 0) return;
  try {
    Appliquer_le_fondu_enchainer();
    const std::int32_t L = rnd(rect.left / scale) - origine_zorid.x, T = rnd(rect.top / scale) - origine_zorid.y;
    const std::int32_t R = rnd((rect.right - 1) / scale) - origine_zorid.x;
    const std::int32_t B = rnd((rect.bottom - 1) / scale) - origine_zorid.y;
    if (BitMap->Empty()) {
      cible->Zorid_line(L, T, R, B, RGB(249, 117, 96));
      cible->Zorid_line(L, B, R, T, RGB(249, 117, 96));
      return;
    }
    if (R <= L || B <= T) return;
    TFastBitmap2 image;
    std::unique_ptr<TBitmap> copie;
  image.Copy(image_24_bits(copie));
    const std::int32_t W = image.W, H = image.H;
    const double rx = double(W) / (R - L), ry = double(H) / (B - T);
    // The rows and columns to paint are the second clip's (the band, in
    // canvas pixels); the first is the view in twips, not pixels.
    const TRect c = view ? *view : TRect{0, 0, cible->W - 1, cible->H - 1};
    const std::int32_t x0 = std::max({0, L, c.left}), x1 = std::min({R, cible->W - 1, c.right});
    const bool opaque = transparent == 255;
    const std::int32_t y0 = std::max({0, T, c.top});
    const std::int32_t y1 = std::min({B, cible->H - 1, c.bottom});
    // The last column and row sample the image's last pixels (the scale
    // would otherwise reach one past them).
    auto source = [&](std::int32_t x, std::int32_t y) {
      return image.GetPixel_in_limite(std::min(W - 1, rnd(rx * (x - L))), std::min(H - 1, rnd(ry * (y - T))));
    };
    const std::uint32_t a = transparent;
    for (std::int32_t x = x0; x <= x1; ++x)
      for (std::int32_t y = y0; y <= y1; ++y) {
        const COLORREF s = source(x, y);
        if (opaque) {
          cible->Setpixel_in_limite(x, y, s);
          continue;
        }
        const COLORREF d = cible->Getpixel(x, y);
        auto mix = [a](std::uint32_t i, std::uint32_t t) { return a * i / 255 + (255 - a) * t / 255; };
        cible->Setpixel_in_limite(x, y,
                                  RGB(mix(GetRValue(s), GetRValue(d)), mix(GetGValue(s), GetGValue(d)),
                                      mix(GetBValue(s), GetBValue(d))));
      }
  } catch (...) {
    // A picture that cannot be read now is drawn at the next paint.
    Signaler_l_echec("Dessin de l'image « " + std::string(name) + " »");
  }
}

// ---- selection --------------------------------------------------------------------------------

// The crop frame replaces the picture's selection only while the crop mode
// is on (the first flag). The second flag says the arrow tool is active,
// which it nearly always is: the crop frame is not set outside the crop
// mode, and drawn then it would be a blob at the page's corner.
void Tforme_TBitMap::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool recadrage, bool pastille,
                                    bool frame) {
  if (!recadrage) {
    TForme::Rozo_selection(dc, g, scale, recadrage, pastille, true);
    return;
  }
  if (!g || scale == 0) return;
  const float l = float(cadre_de_recadrage.left / scale), t = float(cadre_de_recadrage.top / scale);
  const float r = float(cadre_de_recadrage.right / scale), b = float(cadre_de_recadrage.bottom / scale);
  const float mx = (l + r) / 2, my = (t + b) / 2;
  Gdiplus::Pen rouge(Gdiplus::Color(255, 255, 0, 0), 1.0f);
  g->DrawLine(&rouge, l, t, r, t);
  g->DrawLine(&rouge, r, t, r, b);
  g->DrawLine(&rouge, r, b, l, b);
  g->DrawLine(&rouge, l, b, l, t);
  const std::int32_t h = 2 * trec_pref.edit_taille_point_controle;
  const float centres[4][2] = {{mx, t}, {mx, b}, {l, my}, {r, my}};
  for (std::int32_t n = h; n >= 1; --n) {
    Gdiplus::Pen bleu(Gdiplus::Color(BYTE(rnd(n * 255.0 / h)), 0, 0, 255), 2.0f);
    for (const auto& c : centres)
      g->DrawEllipse(&bleu, c[0] - n + h / 2, c[1] - n + h / 2, float(n), float(n));
  }
  Gdiplus::Pen jaune(Gdiplus::Color(255, 255, 255, 0), 3.0f);
  for (const auto& c : centres) g->DrawLine(&jaune, c[0], c[1], c[0] + 1, c[1]);
}
