// Every element of one collection (a layer) written to an export stream,
// in the order the document's writers need: HPGL, PostScript, DXF (last
// element first) and VML, and every element handed to the companion
// program. The file frames are the drawing's
// (col_plan_export_*.cpp); each element writes its own body.

#include "foundation/echec_signale.h"  // Texte_de_l_exception_en_cours
#include "framework/progress_bar.h"  // Barre_Tempo
#include "model/dxf_file.h"             // TDXF_File
#include "model/ecriture_de_repli.h"  // Ecrire_l_element
#include "model/postscript.h"           // TPostScript
#include "model/vml_writers.h"          // t_Mode_affichage_internet
#include "model/col_dessin.h"
#include "model/wformes.h"           // TForme
#include "framework/status_line.h"   // Show_temps_d_evolution

void Tcol_dessin::hpgl_out(TStream* f, std::int32_t& compteur, const std::string& nom, std::int32_t total,
                           std::int64_t depart, const TRect& page) {
  std::int32_t reference = compteur;
  for (std::int32_t i = 0; i < count(); ++i) {
    if (TForme* e = forme(i)) {
      Tcible_hpgl cible{f, page};
      Ecrire_l_element(*e, Format_de_repli::hpgl, f, &cible, [&] { e->hpgl_out(f, reference, page); });
    }
    if (i % 500 == 50) Unit_status::Show_temps_d_evolution(nom, depart, total, compteur + i);
  }
  compteur += count();
}

void Tcol_dessin::Postscript_out(TPostScript* ps) {
  if (!ps) return;
  ps->element_maximum += count();
  for (std::int32_t i = 0; i < count(); ++i) {
    if (ps->erreur_soulever) continue;
    ++ps->elements_count;
    if (TForme* e = forme(i)) {
      try {
        Ecrire_l_element(*e, Format_de_repli::postscript, ps->afile.get(), ps, [&] { e->Postscript_out(ps, 0); });
      } catch (...) {
        // The export stops here; its writer says the failure with the file.
        ps->erreur_soulever = -1;
        ps->message_erreur = Texte_de_l_exception_en_cours();
      }
    }
    ps->inc_objet();
    if (i % 100 == 0)
      Unit_status::Show_temps_d_evolution(ps->is_dpf ? "L'export de la fée Pdf" : "L'export de la fée ",
                                          ps->temps_de_depart_en_milisecondes, ps->element_maximum,
                                          ps->elements_count);
  }
}

void Tcol_dessin::DXF_out(TDXF_File* dxf, Barre_Tempo* progression) {
  for (std::int32_t i = count() - 1; i >= 0; --i) {
    if (TForme* e = forme(i))
      Ecrire_l_element(*e, Format_de_repli::dxf, dxf ? dxf->afile.get() : nullptr, dxf, [&] { e->DXF_out(dxf); });
    if (dxf) dxf->inc_objet();
    if (progression) progression->augmente();
  }
}

void Tcol_dessin::Export_image_vml(TStream* html, const std::string&, TPoint, std::uint32_t,
                                   t_Mode_affichage_internet mode_affichage, t_Mode_Ecriture_internet mode_ecriture,
                                   t_Mode_Balise_internet mode_balise, Barre_Tempo* progression) {
  // The SVG mode has no VML elements.
  if (mode_affichage != TMDAI_html && mode_affichage != TMDAI_vml) return;
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* e = forme(i))
      Ecrire_l_element(*e, Format_de_repli::sans_repli, html, html,
                       [&] { e->Save_VML(html, mode_affichage, mode_ecriture, mode_balise, progression); });
}

void Tcol_dessin::file_derodez(const std::function<void()>& un_de_plus) {
  for (std::int32_t i = 0; i < count(); ++i) {
    if (TForme* e = forme(i)) e->File_derodez();
    if (un_de_plus) un_de_plus();
  }
}
