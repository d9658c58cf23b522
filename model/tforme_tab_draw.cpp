// The point-array shape in the three renderers: the bodies of the GDI and
// GDI+ templates, the effects handed to the arrays, the GDI+ mirror pass
// and the own renderer with its shadow.

#include "foundation/interpolation.h"     // IN_Between, IN_Between_longint_RGB
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/col_plan_filaire.h"       // vue_filaire
#include "model/gdi_cache.h"              // create_gdi_handles
#include "model/index_color.h"            // T_Col_point_couleur
#include "model/o_cote_pt.h"              // TTextes_de_cotation_caches
#include "model/tforme_tab.h"
#include "foundation/trec_pref.h"              // With_rectangle

void tforme_tab::rozo_show_rect_cadre(Gdiplus::Graphics* g, double zoom) {
  TForme::rozo_show_rect_cadre(g, zoom);
  if (listtabpt) listtabpt->montre_show_rect_cadre(g, zoom, show_rect_cadre_avec_cette_couleur);
}

void tforme_tab::_paint(HDC dc, TRect* clip) {
  if (!listtabpt) return;
  // An outline of size 0 has no band to lay: the stroke stays, as in GDI+.
  if (rec_outline.activer && rec_outline.border_outline_size != 0)
    listtabpt->affiche_paint_border_outline(dc, this, rec_outline.border_outline_size);
  else if (rec_gradian.activer)
    listtabpt->affiche_poly_gradian(dc, this);
  else if (epaisseur != epaisseur_went)
    listtabpt->affiche_paint_when(dc, this);
  else
    listtabpt->affiche_poly(dc, clip, this);
}

void tforme_tab::_paint_degrader(HDC dc, HDC reference, TRect* clip) {
  if (!listtabpt) return;
  if (create_gdi_handles)
    listtabpt->affiche_poly_degrader(dc, reference, clip, this);
  else
    listtabpt->affiche_poly(dc, clip, this);
}

void tforme_tab::_rozo(HDC /*dc*/, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) {
  if (!listtabpt) return;
  if (vue_filaire)
    listtabpt->affiche_rozo_in_outline(g, clip, this, zoom, force, colour);
  else if (rec_outline.activer && rec_outline.border_outline_size != 0)
    listtabpt->affiche_rozo_border_outline(g, clip, this, zoom, rec_outline.border_outline_size);
  else if (rec_gradian.activer)
    listtabpt->affiche_rozo_gradian(g, clip, this, zoom);
  else if (epaisseur != epaisseur_went)
    listtabpt->affiche_rozo_when(g, clip, this, zoom);
  else
    listtabpt->affiche_rozo(g, clip, this, zoom, force, colour);
  if (!rec_mirroir.activer) return;

  // The mirror: the arrays turned over below the element, in the second
  // colour, at the mirror's opacity.
  const std::uint32_t remplissage = brush1.lbColor;
  brush1.lbColor = brush2.lbColor;
  const std::int32_t h = rect.bottom - rect.top, dec = rec_mirroir.mirroir_decalage;
  listtabpt->inverse_symetrie(rect.top + rect.bottom);
  listtabpt->deplace(0, h + dec);
  const Trec_degra degrade = degrader;
  if (rec_mirroir.bool_couleur_graduelle) {
    degrader.degrader = degra_deux_point;
    degrader.x1 = degrader.x2 = (rect.left + rect.right) / 2;
    degrader.y1 = rect.bottom + dec;
    degrader.y2 = rect.bottom + h + dec;
  } else {
    degrader.degrader = degra_nul;
  }
  const std::uint8_t opacite = transparent;
  transparent = std::uint8_t(rec_mirroir.mirroir_transparence);
  listtabpt->affiche_rozo(g, clip, this, zoom, false, 0);
  degrader = degrade;
  listtabpt->deplace(0, -(h + dec));
  listtabpt->inverse_symetrie(rect.top + rect.bottom);
  brush1.lbColor = remplissage;
  transparent = opacite;
}

void tforme_tab::rozo_relief(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {
  if (listtabpt)
    listtabpt->affigdiplus_poly_relief(dc, g, this, clip, transparent, rec_relief, rec_relief.col_relief, zoom);
}

void tforme_tab::rozo_rayon(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {
  if (!listtabpt) return;
  if (rec_rayon.rayon_check_par_segment)
    listtabpt->affigdiplus_poly_rayon_par_segment(dc, g, clip, transparent, this, rec_rayon, col_degra.get(), zoom);
  else
    listtabpt->affigdiplus_poly_rayon(dc, g, clip, transparent, this, rec_rayon, col_degra.get(), zoom);
}

void tforme_tab::rozo_point_de_fuite(Gdiplus::Graphics* g, TRect* clip, float zoom) {
  if (listtabpt) listtabpt->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(g, clip, this, zoom, nullptr);
}

void tforme_tab::paint_relief(HDC dc, TRect* r) {
  if (listtabpt) listtabpt->affiche_poly_relief(dc, r, rec_relief, rec_relief.col_relief);
}

void tforme_tab::paint_meta_relief(HDC dc, HDC reference, TRect* r) {
  if (listtabpt) listtabpt->affiche_poly_meta_relief(dc, reference, r, rec_relief);
}

void tforme_tab::paint_deplacement(HDC dc) {
  if (trec_pref.With_rectangle && listtabpt) {
    listtabpt->paint_deplacement(dc);
    return;
  }
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  // The shape is being moved: its dimension texts wait for the release.
  TTextes_de_cotation_caches sans_textes;
  paint(dc, &tout);
}

// ---- own renderer

void tforme_tab::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  if (!bitmap) return;
  zorid_ombre(bitmap, mask, scale, clip, view);
  if (!listtabpt) return;
  // The rows to paint are the second clip, in bitmap pixels (a band of the
  // own renderer); the first one is the view in twips.
  const TRect zone = view ? *view : clip ? *clip : TRect{0, 0, bitmap->W - 1, bitmap->H - 1};
  listtabpt->Methode_Zorid(bitmap, mask, scale, clip, this, for_ombre_during, zone);
  if (rec_relief.activer) listtabpt->Methode_Zorid_Relief(bitmap, mask, scale, clip, this, zone);
}

void tforme_tab::zorid_ombre(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  // The copies are painted without a shadow of their own. The switch
  // itself stays on while they paint: the band workers decide by it, and
  // the step count, whether one of them at a time paints this shape
  // (verrou_d_ombre).
  thread_local bool dans_une_ombre = false;
  const std::int32_t n = rec_ombre.nbetape;
  if (!rec_ombre.activer || n == 0 || dans_une_ombre) return;
  for_ombre_during = false;
  const LongBool relief = rec_relief.activer;
  dans_une_ombre = true;
  rec_relief.activer = 0;  // the copies are flat
  const std::uint32_t pinceau = couleur_pinceau;
  TPoint pres, loin;
  decalages_ombre(pres, loin);
  auto remettre = [&] {
    couleur_pinceau = pinceau;
    dans_une_ombre = false;
    for_ombre_during = false;
    rec_relief.activer = relief;
  };
  try {
    for (std::int32_t i = n; i >= 0; --i) {
      if (rec_ombre.Check_color_multiple) {
        std::int32_t t = 255;
        couleur_pinceau =
            rec_ombre.col_ombre
                ? rec_ombre.col_ombre->in_between_color(double(i * 1000 / n), rec_ombre.Check_HLS != 0,
                                                        rec_ombre.Check_Exp != 0, t)
                : 0;
      } else {
        couleur_pinceau = IN_Between_longint_RGB(rec_ombre.color_devant, rec_ombre.color_fond, i, n);
      }
      const std::int32_t dx = IN_Between(pres.x, loin.x, i, n), dy = IN_Between(pres.y, loin.y, i, n);
      deplace(dx, -dy);
      Zorid(bitmap, mask, scale, clip, view);
      deplace(-dx, dy);
    }
  } catch (...) {
    remettre();
    throw;
  }
  remettre();
}
