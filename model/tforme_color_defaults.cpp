// The style record's constructor: the defaults of a new element, applied in
// the design's order (some steps override what an earlier one set). The
// fields whose default is a constant take it from the table of fields
// (model/style_champs.cpp) in the last step; the steps before it set those
// taken from the tool defaults and what the table does not hold.

#include "foundation/relation.h"   // _10mm_to_log_pouce
#include "model/style_champs.h"    // poser_les_defauts_de_style
#include "model/style_fixe.h"      // nouveaux_elements_au_style_fixe, Poser_le_style_fixe
#include "model/tforme_color.h"
#include "model/tool_defaults.h"   // ppr

namespace {

std::int32_t tw(double tenths_of_mm) { return _10mm_to_log_pouce(tenths_of_mm); }

}  // namespace

tforme_color::tforme_color(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : Trectangle(x1, y1, x2, y2) {
  // 1.
  rec_motif_plume.activer = false;
  pen_terminated_style = 1;
  definitif_progressive = false;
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

  // 5. The effect records: the tool defaults' and the switches, which the
  // table does not hold.
  brush3 = tagLOGBRUSH{0, 0, 0};
  degrader = Trec_degra{};
  degrader.degrader = degra_nul;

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
  rec_ombre.col_ombre = nullptr;  // the tool default's list is never shared

  rec_mirroir = TRec_mirroir{};

  rec_relief = ppr.Rec_Relief;
  rec_relief.longeur = tw(ppr.Rec_Relief.longeur);
  rec_relief.col_relief = nullptr;

  rec_lumiere = ppr.Rec_lumiere;

  rec_gradian = Trec_gradian{};
  rec_gradian.activer = ppr.Rec_gradian.activer;
  rec_gradian.gradian_avec_finesse = ppr.Rec_gradian.gradian_avec_finesse;
  rec_gradian.gradian_tls = ppr.Rec_gradian.gradian_tls;
  rec_gradian.gradian_exp = ppr.Rec_gradian.gradian_exp;

  rec_outline = TRec_outline{};
  rec_rayon = TRec_Rayon{};
  rec_point_de_fuite = Trec_point_de_fuite{};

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
  ses_variables = std::make_unique<metalist>();
  remplissage_evider = 0;

  // 6. Every constant default of the table of fields (name, frame, second
  // width, markers' switches, texture, the effects' own values...).
  poser_les_defauts_de_style(*this);

  // 7. An element of a file weighed against the fixed style starts from it,
  // whatever the tools hold.
  if (nouveaux_elements_au_style_fixe) Poser_le_style_fixe(*this);
}
