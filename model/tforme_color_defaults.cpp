// The style record's constructor: the defaults of a new element, applied in
// the design's order (some steps override what an earlier one set).

#include "foundation/relation.h"   // _10mm_to_log_pouce
#include "model/tforme_color.h"
#include "model/tool_defaults.h"   // ppr

namespace {

std::int32_t tw(double tenths_of_mm) { return _10mm_to_log_pouce(tenths_of_mm); }

}  // namespace

tforme_color::tforme_color(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : Trectangle(x1, y1, x2, y2) {
  // 1.
  rect_designation = TRect{-1, -1, -2, -2};
  rec_motif_plume.activer = false;
  pen_terminated_style = 1;
  definitif_progressive = false;
  visible = true;
  name[0] = '?';
  name[1] = 0;
  show_rect_cadre = false;
  show_rect_cadre_avec_cette_couleur = RGB(250, 9, 128);
  transparent = transparence_par_defaut;
  transparence_ligne = transparence_par_defaut;
  avec_remplissage = true;

  // 2. A zero current width would give invisible strokes; the design fixes
  // it in the global itself, so later elements get 1 as well.
  if (ppr.Rec_dess.epaisseur < 1) ppr.Rec_dess.epaisseur = 1;

  // 3. The element takes the current attributes. Called from the
  // constructor this runs the style record's own version; shapes that
  // refine it apply their part in their own constructors.
  epaisseur_went = epaisseur;
  tforme_color::get_dess_attributs(TQA_tout);

  // 4. A white pen would vanish on the white page unless the laser border
  // draws the stroke anyway.
  if (couleur_pinceau == RGB(255, 255, 255) && !avec_bordure) couleur_pinceau = RGB(0, 0, 0);

  // 5. The remaining defaults.
  rop2 = 13;
  epaisseur_seconde = 0;
  texture.clear();
  brush3 = tagLOGBRUSH{0, 0, 0};
  couleur_vecteur = 0xFF0000;
  longeur_vecteur = 0;
  Case_afficher_le_vecteur = false;
  Case_fermer_le_triangle = 0;
  switch_marqueur = 0;
  style_line = 0;
  second_Style_line = 0;

  degrader = Trec_degra{};
  degrader.degrader = degra_nul;
  degrader.pas = tw(10);
  degrader.angle = 45;
  degrader.centrex = 50;
  degrader.centrey = 50;
  texture_offset = TPoint{0, 0};
  texture_scale = TPoint{1, 1};

  const Trec_hachure& th = ppr.Rec_hachure;
  rec_hachure = Trec_hachure{};
  rec_hachure.espacement = th.espacement;
  rec_hachure.num_width_une = th.num_width_une;
  rec_hachure.num_width_dos = th.num_width_dos;
  rec_hachure.angle_uno = th.angle_uno;
  rec_hachure.angle_dos = th.angle_dos;
  rec_hachure.color_hach_uno = th.color_hach_uno;
  rec_hachure.color_hach_dos = th.color_hach_dos;

  rec_ombre = ppr.Rec_Ombre;
  rec_ombre.activer = 0;
  rec_ombre.sinus = 0;
  rec_ombre.col_ombre = nullptr;  // the tool default's list is never shared

  rec_mirroir = TRec_mirroir{};
  rec_mirroir.mirroir_transparence = 255;
  rec_mirroir.bool_couleur_unis = -1;

  rec_relief = ppr.Rec_Relief;
  rec_relief.longeur = tw(ppr.Rec_Relief.longeur);
  rec_relief.relief_Roue_de_paon = 0;
  rec_relief.relief_Roue_de_paon_bordure = 0;
  rec_relief.relief_Roue_de_paon_relier = 0;
  rec_relief.radio_exclure_l_ecran_principal = 0;
  rec_relief.color_ligne_de_fuite = 0;
  rec_relief.col_relief = nullptr;

  rec_lumiere = ppr.Rec_lumiere;

  rec_gradian = Trec_gradian{};
  rec_gradian.activer = ppr.Rec_gradian.activer;
  rec_gradian.gradian_avec_finesse = ppr.Rec_gradian.gradian_avec_finesse;
  rec_gradian.gradian_tls = ppr.Rec_gradian.gradian_tls;
  rec_gradian.gradian_exp = ppr.Rec_gradian.gradian_exp;

  rec_outline = TRec_outline{};
  rec_outline.border_outline_size = tw(100);
  rec_outline.border_outline_with_hls_color = -1;

  rec_rayon = TRec_Rayon{};
  rec_rayon.rayon_direction = 45;
  rec_rayon.rayon_longeur = tw(100);
  rec_rayon.rayon_nombre_d_element = 40;

  rec_point_de_fuite = Trec_point_de_fuite{};
  rec_point_de_fuite.vers_point_de_fuite = 45;
  rec_point_de_fuite.distance_du_centre_au_point_de_fuite = tw(1000);
  rec_point_de_fuite.distance_de_projection_de_l_arrondit = tw(100);
  rec_point_de_fuite.methode_arc_en_ciel = -1;

  rect_relief = TRect{0, 0, 0, 0};

  // The string list stays the tool default's (shared, not copied).
  rec_motif_plume = ppr.Rec_Motif_plume;
  rec_motif_plume.Size_1 = tw(ppr.Rec_Motif_plume.Size_1);
  rec_motif_plume.Size_2 = tw(ppr.Rec_Motif_plume.Size_2);
  rec_motif_plume.Size_3 = tw(ppr.Rec_Motif_plume.Size_3);
  rec_motif_plume.Size_4 = tw(ppr.Rec_Motif_plume.Size_4);

  // The stop lists start empty (null) from the member initialisers; the
  // laser stops that step 3 may have copied from the current gradient
  // stay.
  nombre_d_arrete = 0;
  size_array_hachure = 0;
  mode_tracer = TDM_Ligne;
  attrib_murette = 0;
  ses_variables = std::make_unique<metalist>();
  Normal_extra_style_ligne = TDLN_Normal;
  transparence_des_corps = false;
  and_coodinate_afficher = 0;
  remplissage_evider = 0;
}
