// The render templates of the shape base: the order of the passes in GDI
// (`paint`), GDI+ (`rozo`) and the metafile (`paint_meta`), the shadows,
// the hatching passes, and the pen and brush caches of a cached paint.
//
// Sections: caches; pens of the element; GDI template; GDI+ template;
// metafile template; hatching; shadows; small passes.

#include <algorithm>  // max
#include <cmath>      // cos, sin, M_PI
#include <memory>     // unique_ptr

#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // taille_marque
#include "model/gdi_cache.h"           // meta_object_courant
#include "model/index_color.h"         // T_index_color, T_Col_point_couleur
#include "model/wformes.h"
#include "platform/gdiplus/gdiplus.h"  // Graphics, Pen, Color
#include "model/outil_fleche_filet.h"   // filet_autour_de_la_selection
#include "foundation/wmain_state.h"         // video_inverse

// ---- caches

namespace {

// Paints a shape to a GDI device context, through GDI+ and into a metafile, each with its own
// fixed order of passes around the `_paint` or `_rozo` body. Effects such as shadow and relief
// come first, then the body; in GDI and GDI+ the hatching goes under or over it. In GDI,
// `create_gdi_handles` decides whether the main pens and brushes are created and deleted around
// their use or borrowed from the shared caches. The shadow passes draw the same body again at
// shifted places and change the element's own fields meanwhile, so those fields must be back
// before the next pass.
metalist& brosses() { return *cache_des_brosses(); }
metalist& pinceaux() { return *cache_des_pinceaux(); }

// End and join flags of `pen_terminated_style`.
std::int32_t drapeaux_de_fin(std::uint8_t terminaison, bool& geometrique) {
  // An end style outside 0 to 2 clears this flag, and `paint` then passes style 0 instead of
  // combining `style_line` with PS_GEOMETRIC and the returned flags.
  geometrique = true;
  switch (terminaison) {
    case 0: return PS_ENDCAP_SQUARE | PS_JOIN_MITER;
    case 1: return PS_ENDCAP_ROUND | PS_JOIN_ROUND;
    case 2: return PS_ENDCAP_FLAT | PS_JOIN_BEVEL;
    default: geometrique = false; return 0;
  }
}

// The mask drops the high byte before the test, so 0x02000000 counts as black too and becomes
// 0xFFFFFF under inverse video. Other colours come back unchanged, high byte included.
std::uint32_t sous_video_inverse(std::uint32_t c) { return (video_inverse && (c & 0xFFFFFF) == 0) ? 0xFFFFFF : c; }

// A GDI colour keeps red in its lowest byte, so 0x0000FF is pure red. The channels are taken apart
// because the GDI+ constructor wants alpha, red, green and blue in that order.
Gdiplus::Color couleur_gdiplus(std::uint32_t c, std::uint8_t alpha) {
  return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace


void TForme::Chercher_les_handles() {
  // The returned handles are not kept here or for the pen below: the calls count only for their
  // effect on the caches, and `paint` asks for its handles again.
  brosses().get_brosse(brush1.lbColor);
  // Round ends and joins carry no flag; an unknown end style neither.
  std::int32_t drapeaux = 0;
  if (pen_terminated_style == 0) drapeaux = PS_ENDCAP_SQUARE | PS_JOIN_MITER;
  if (pen_terminated_style == 2) drapeaux = PS_ENDCAP_FLAT | PS_JOIN_BEVEL;
  pinceaux().get_pinceau(sous_video_inverse(couleur_pinceau), epaisseur, drapeaux);
}

// ---- GDI template

void TForme::paint(HDC dc, TRect* clip) {
  if (!visible) return;
  if (show_rect_cadre && filet_autour_de_la_selection) {
    HPEN pen = create_gdi_handles ? CreatePen(PS_SOLID, 1, show_rect_cadre_avec_cette_couleur)
                                     : pinceaux().get_pinceau(show_rect_cadre_avec_cette_couleur, 0, PS_DASH);
    HGDIOBJ old = SelectObject(dc, pen);
    trace_son_Rectangle(dc);
    SelectObject(dc, old);
    // Only a pen created above is deleted, and only once the old one is selected again. A cached
    // pen belongs to the cache and may serve other elements.
    if (create_gdi_handles) DeleteObject(pen);
  }
  // Shadow and relief are painted before the body so that the body covers them. Here both can run
  // for one element, whereas `rozo` skips the relief when there is a shadow.
  if (rec_ombre.activer) paint_ombre(dc, clip);
  if (rec_relief.activer) paint_relief(dc, clip);

  bool geometrique = false;
  const std::int32_t fins = drapeaux_de_fin(pen_terminated_style, geometrique);
  const std::int32_t style = geometrique ? (style_line | PS_GEOMETRIC | fins) : 0;
  const std::uint32_t couleur = sous_video_inverse(couleur_pinceau);
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  if (create_gdi_handles) {
    brush = CreateSolidBrush(brush1.lbColor);
    // A thickness of 0 means no outline, which takes a null pen; a GDI pen of width 0 would still
    // draw a line one pixel wide.
    if (epaisseur == 0) {
      pen = CreatePen(PS_NULL, 0, 0);
    } else if (style_line != 0) {
      // CreatePen draws dashes and dots only at width 1, so a styled line ignores the thickness:
      // `style_line` 1 with `epaisseur` 40 still gives a pen of width 1.
      pen = CreatePen(style_line, 1, couleur);
    } else {
      LOGBRUSH lb{BS_SOLID, couleur, 0};
      // End and join flags need an extended pen, since CreatePen has no way to take them.
      pen = ExtCreatePen(DWORD(style), DWORD(epaisseur), &lb, 0, nullptr);
    }
  } else {
    brush = brosses().get_brosse(brush1.lbColor);
    pen = epaisseur == 0 ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                         : pinceaux().get_pinceau(couleur, style_line != 0 ? 1 : epaisseur, style);
  }
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  SetPolyFillMode(dc, remplissage);
  // When `is_fermer()` is false the hatching goes under the body; otherwise it waits until the
  // body is painted, or the fill would hide it.
  const bool hachures_dessous = array_hachure && !is_fermer();
  if (hachures_dessous) paint_hachure(dc);
  if (degrader.degrader == degra_nul) {
    // `rop2` applies to the plain body alone. It is set after any hatching underneath and undone
    // at once, so neither the hatching nor a gradient is drawn with it.
    const int old_rop = SetROP2(dc, rop2);
    _paint(dc, clip);
    SetROP2(dc, old_rop);
  } else {
    _paint_degrader(dc, dc, clip);
  }
  // Pen and brush are deselected before the deletion below, because GDI does not delete an object
  // that is still selected in a device context.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  if (create_gdi_handles) {
    DeleteObject(brush);
    DeleteObject(pen);
  }
  if (array_hachure && !hachures_dessous) paint_hachure(dc);
}

// ---- GDI+ template

void TForme::rozo(void* /*bitmap*/, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                  std::uint32_t colour) {
  if (!visible) return;
  if (show_rect_cadre) rozo_show_rect_cadre(g, zoom);
  if (rec_ombre.activer)
    rozo_ombre(dc, g, clip, zoom);
  else if (rec_relief.activer)
    rozo_relief(dc, g, clip, zoom);
  if (rec_rayon.activer) rozo_rayon(dc, g, clip, zoom);
  if (rec_point_de_fuite.activer) rozo_point_de_fuite(g, clip, zoom);
  const bool hachures_dessous = array_hachure && !is_fermer();
  if (hachures_dessous) rozo_hachure(g, zoom);
  _rozo(dc, g, clip, zoom, force, colour);
  if (array_hachure && !hachures_dessous) rozo_hachure(g, zoom);
}

void TForme::rozo_show_rect_cadre(Gdiplus::Graphics* g, double zoom) {
  if (!g) return;
  // Coordinates are divided by the zoom but the pen width is not, so the frame line keeps its
  // width of 1 at every zoom. Alpha 128 makes it about half transparent.
  Gdiplus::Pen pen(couleur_gdiplus(show_rect_cadre_avec_cette_couleur, 128), 1.0f);
  pen.SetDashStyle(Gdiplus::DashStyleDot);
  const float l = float(rect.left / zoom), t = float(rect.top / zoom);
  // GDI+ wants a width and a height, not a second corner: with zoom 2, left 100 and right 300 give
  // l = 50 and a width of 100.
  g->DrawRectangle(&pen, l, t, float(rect.right / zoom) - l, float(rect.bottom / zoom) - t);
}

// ---- metafile template

void TForme::paint_meta(HDC dc, HDC reference, TRect* clip) {
  if (rec_ombre.activer) paint_meta_ombre(dc, reference, clip);
  if (rec_relief.activer) paint_meta_relief(dc, reference, clip);
  tmeta_object* cache = meta_object_courant();
  LOGBRUSH lb{BS_SOLID, brush1.lbColor, 0};
  // The brush, like the pen below, comes from the current metafile object cache, and this method
  // does not delete it.
  HBRUSH brush = cache->creer_brush(lb);
  LOGPEN lp{};
  lp.lopnColor = couleur_pinceau;
  lp.lopnStyle = UINT(style_line);
  if (epaisseur == 0) {
    lp.lopnWidth = POINT{0, 0};
    lp.lopnStyle = PS_NULL;
  } else if (style_line == PS_NULL) {
    // A null line style with a non-zero thickness still gets an outline here, at half the
    // thickness: 40 becomes 20. Only a thickness of 0 gives the null pen.
    lp.lopnStyle = PS_INSIDEFRAME;
    lp.lopnWidth = POINT{epaisseur / 2, 0};
  } else {
    lp.lopnWidth = POINT{epaisseur, 0};
    if (style_line == PS_SOLID) lp.lopnStyle = PS_INSIDEFRAME;
  }
  HPEN pen = cache->creer_pen(lp);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SetROP2(dc, rop2);
  SetPolyFillMode(dc, remplissage);
  if (degrader.degrader == degra_nul)
    _paint(dc, clip);
  else
    _paint_degrader(dc, reference, clip);
}

// ---- hatching

void TForme::paint_hachure(HDC dc) {
  if (!array_hachure) return;
  HPEN premier = create_gdi_handles
                     ? CreatePen(PS_SOLID, rec_hachure.num_width_une, rec_hachure.color_hach_uno)
                     : pinceaux().get_pinceau(rec_hachure.color_hach_uno, rec_hachure.num_width_une, PS_SOLID);
  HGDIOBJ old = SelectObject(dc, premier);
  HPEN second = nullptr;
  for (std::int32_t i = 0; i < nombre_d_arrete; ++i) {
    const tbipoint& s = array_hachure[i];
    // An all-zero segment is not drawn: it separates the two hatching sets. For the entries A, B,
    // zero, C, the first pen draws A and B and the second draws C. The count `nombre_d_arrete`
    // must include the separator.
    if (s.a.x == 0 && s.a.y == 0 && s.b.x == 0 && s.b.y == 0) {
      // The old pen goes back first, so that whichever hatching pen was in use can be deleted.
      // `premier` is then nulled to keep the clean-up at the end from deleting it twice.
      SelectObject(dc, old);
      if (create_gdi_handles && premier) DeleteObject(premier);
      premier = nullptr;
      if (second) DeleteObject(second);
      // The second pen is created here even when the first came from the cache, which is why it is
      // deleted without a look at `create_gdi_handles`.
      second = CreatePen(PS_SOLID, rec_hachure.num_width_dos, rec_hachure.color_hach_dos);
      SelectObject(dc, second);
      continue;
    }
    MoveToEx(dc, s.a.x, s.a.y, nullptr);
    LineTo(dc, s.b.x, s.b.y);
  }
  SelectObject(dc, old);
  if (create_gdi_handles && premier) DeleteObject(premier);
  if (second) DeleteObject(second);
}

void TForme::rozo_hachure(Gdiplus::Graphics* g, float zoom) {
  if (!array_hachure || !g) return;
  auto pen = std::make_unique<Gdiplus::Pen>(couleur_gdiplus(rec_hachure.color_hach_uno, transparent),
                                            float(rec_hachure.num_width_une) / zoom);
  for (std::int32_t i = 0; i < nombre_d_arrete; ++i) {
    const tbipoint& s = array_hachure[i];
    if (s.a.x == 0 && s.a.y == 0 && s.b.x == 0 && s.b.y == 0) {
      // The assignment frees the first pen. Widths are divided by the zoom like the coordinates,
      // so the hatching keeps its proportions.
      pen = std::make_unique<Gdiplus::Pen>(couleur_gdiplus(rec_hachure.color_hach_dos, transparent),
                                           float(rec_hachure.num_width_dos) / zoom);
      continue;
    }
    g->RozoLine(pen.get(), float(s.a.x) / zoom, float(s.a.y) / zoom, float(s.b.x) / zoom, float(s.b.y) / zoom);
  }
}

// ---- shadows

void TForme::decalages_ombre(TPoint& pres, TPoint& loin) const {
  // The angle is in degrees and y counts upwards, hence the negated dy in the callers. With angle
  // 90, `decalage` 100 and `longeur` 50, `pres` is (0, 100) and `loin` is (0, 150).
  const long double a = rec_ombre.angle * M_PI / 180.0;
  pres = TPoint{std::int32_t(pas_round(std::cos(a) * rec_ombre.decalage)),
                std::int32_t(pas_round(std::sin(a) * rec_ombre.decalage))};
  const long double d = static_cast<long double>(rec_ombre.decalage) + rec_ombre.longeur;
  loin = TPoint{std::int32_t(pas_round(std::cos(a) * d)), std::int32_t(pas_round(std::sin(a) * d))};
}

std::uint32_t TForme::couleur_ombre_etape(std::int32_t i, std::int32_t n) const {
  if (rec_ombre.Check_color_multiple) {
    if (!rec_ombre.col_ombre || n == 0) return 0;
    std::int32_t t = 255;
    // The colour ramp is read on a scale of 0 to 1000 with integer division: step 1 of 3 reads
    // position 333.
    return rec_ombre.col_ombre->in_between_color(double(i * 1000 / n), rec_ombre.Check_HLS != 0,
                                                 rec_ombre.Check_Exp != 0, t);
  }
  if (rec_ombre.sinus) {
    // The blend runs there and back: with n = 10, step 0 has `color_fond`, step 5 `color_devant`
    // and step 10 `color_fond` again.
    const std::int32_t h = n / 2;
    if (i < h) return IN_Between_longint_RGB(rec_ombre.color_fond, rec_ombre.color_devant, i, h);
    return IN_Between_longint_RGB(rec_ombre.color_devant, rec_ombre.color_fond, i - h, h);
  }
  return IN_Between_longint_RGB(rec_ombre.color_devant, rec_ombre.color_fond, i, n);
}

void TForme::paint_ombre(HDC dc, TRect* clip) {
  const bool bordure = avec_bordure;
  avec_bordure = false;
  const std::int32_t e = epaisseur, ew = epaisseur_went;
  epaisseur = epaisseur_went = std::max(1, e);
  POINT origine{0, 0};
  GetWindowOrgEx(dc, &origine);
  TPoint pres, loin;
  decalages_ombre(pres, loin);
  const std::int32_t n = rec_ombre.nbetape;
  std::uint32_t couleur = rec_ombre.color_devant;
  if (n != 0) {
    // The farthest copy is painted first so that nearer ones cover it. Both ends are included,
    // which makes n + 1 copies.
    for (std::int32_t i = n; i >= 0; --i) {
      const std::int32_t dx = IN_Between(pres.x, loin.x, i, n), dy = IN_Between(pres.y, loin.y, i, n);
      // Moving the window origin shifts the drawing the opposite way and leaves the element's
      // points alone. From origin (0, 0), dx = 30 and dy = 40 set it to (-30, 40), and point (100,
      // 100) lands where (130, 60) would.
      SetWindowOrgEx(dc, origine.x - dx, origine.y + dy, nullptr);
      couleur = couleur_ombre_etape(i, n);
      HPEN pen = create_gdi_handles ? CreatePen(PS_SOLID, rec_ombre.epaisseur_ombre, couleur)
                                       : pinceaux().get_pinceau(couleur, rec_ombre.epaisseur_ombre, PS_SOLID);
      HBRUSH brush = create_gdi_handles ? CreateSolidBrush(couleur) : brosses().get_brosse(couleur);
      HGDIOBJ op = SelectObject(dc, pen);
      HGDIOBJ ob = SelectObject(dc, brush);
      _paint(dc, clip);
      SelectObject(dc, op);
      SelectObject(dc, ob);
      if (create_gdi_handles) {
        DeleteObject(pen);
        DeleteObject(brush);
      }
    }
  }
  epaisseur = e;
  epaisseur_went = ew;
  // One more copy, without outline and with the real thickness restored, is painted over the
  // nearest one, in the last step's colour and at its origin. When `nbetape` is 0 it is the only
  // copy, unshifted and in `color_devant`.
  HPEN pen = CreatePen(PS_NULL, 25, 0);
  HBRUSH brush = CreateSolidBrush(couleur);
  HGDIOBJ op = SelectObject(dc, pen);
  HGDIOBJ ob = SelectObject(dc, brush);
  _paint(dc, clip);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen);
  DeleteObject(brush);
  // The body is painted after this pass with the same device context, so the origin must be back
  // where it was.
  SetWindowOrgEx(dc, origine.x, origine.y, nullptr);
  avec_bordure = bordure;
}

void TForme::rozo_ombre(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {
  const std::int32_t n = rec_ombre.nbetape;
  if (n == 0) return;
  const std::uint8_t transparence = transparent;
  const bool bordure = avec_bordure;
  avec_bordure = false;
  const std::int32_t e = epaisseur, ew = epaisseur_went;
  epaisseur = epaisseur_went = std::max(1, e);
  TPoint pres, loin;
  decalages_ombre(pres, loin);
  for (std::int32_t i = n; i >= 0; --i) {
    const std::int32_t dx = IN_Between(pres.x, loin.x, i, n), dy = IN_Between(pres.y, loin.y, i, n);
    // The element itself is moved here, not the drawing origin, and the opposite move at the end
    // of each step keeps the offsets from adding up.
    deplace(dx, -dy);
    const std::uint32_t couleur = couleur_ombre_etape(i, n);
    if (rec_ombre.Check_transparence)
      transparent = rec_ombre.Check_Variable ? std::uint8_t(((i - n) * 255 / n) & 0xFF)
                                             : std::uint8_t(rec_ombre.Valeur_Transparence * 255 / 100);
    // These copies hold the thickness already raised to at least 1; the element's own values are
    // in `e` and `ew` and return after the loop.
    const std::int32_t se = epaisseur, sew = epaisseur_went;
    const std::uint32_t sp = couleur_pinceau, sb = brush1.lbColor;
    epaisseur = epaisseur_went = rec_ombre.epaisseur_ombre;
    couleur_pinceau = brush1.lbColor = couleur;
    _rozo(dc, g, clip, zoom, false, 0);
    epaisseur = se;
    epaisseur_went = sew;
    couleur_pinceau = sp;
    brush1.lbColor = sb;
    deplace(-dx, dy);
  }
  epaisseur = e;
  epaisseur_went = ew;
  avec_bordure = bordure;
  transparent = transparence;
}

void TForme::paint_meta_ombre(HDC dc, HDC /*reference*/, TRect* r) {
  TPoint pres, loin;
  decalages_ombre(pres, loin);
  HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
  tmeta_object* cache = meta_object_courant();
  // The metafile shadow has a fixed 101 copies, from 100 down to 0, and blends the two colours
  // directly; `nbetape` and the multicolour settings play no part.
  for (std::int32_t i = 100; i >= 0; --i) {
    const std::int32_t dx = IN_Between(pres.x, loin.x, i, 100), dy = IN_Between(pres.y, loin.y, i, 100);
    deplace(dx, -dy);
    LOGBRUSH lb{BS_SOLID, IN_Between_longint_RGB(rec_ombre.color_devant, rec_ombre.color_fond, i, 100), 0};
    SelectObject(dc, cache->creer_brush(lb));
    _paint(dc, r);
    deplace(-dx, dy);
  }
  SelectObject(dc, old);
}

// ---- small passes

void TForme::paint_coin(HDC dc) { PatBlt(dc, rect.left, rect.top, taille_marque, taille_marque, PATINVERT); }
