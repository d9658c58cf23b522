// The style record's virtual operations that do something at this level:
// the setters, transparency, variables, effect switches, and the stop-list
// helpers.

#include <algorithm>  // clamp
#include <cstring>    // strncmp

#include "framework/progress_bar.h"    // Barre_Tempo
#include "model/lecture_ato_state.h"      // lecture_ato_en_cours
#include "model/index_color.h"         // T_Col_point_couleur, T_index_color
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"   // Tvar_nom_qualite

namespace {

void transparence_des_stops(T_Col_point_couleur* list, std::int32_t t) {
  if (list == nullptr) return;
  for (std::int32_t i = 0; i < list->Count(); ++i)
    if (T_index_color* s = list->stop(i)) s->transparent = t;
}

// Empties `target` (creating it when null) and appends a visible copy of
// every non-nil stop of `source`, with its pos, colour and transparency.
void recopier_les_stops(std::unique_ptr<T_Col_point_couleur>& target, const T_Col_point_couleur& source) {
  if (!target) target = std::make_unique<T_Col_point_couleur>();
  target->Freeall();
  for (std::int32_t i = 0; i < source.Count(); ++i)
    if (const T_index_color* s = source.stop(i))
      target->insert(new T_index_color(s->pos, s->color, s->transparent, true));
}

}  // namespace

void tforme_color::Set_transparence(std::int32_t t) {
  transparent = std::uint8_t(std::clamp<std::int32_t>(t, 0, 255));
  // The line transparency takes the low byte unclamped, as the design does
  // (300 gives 44): kept so that files written by it read back the same.
  transparence_ligne = std::uint8_t(t & 0xFF);
  transparence_des_stops(col_degra.get(), transparent);
  transparence_des_stops(cocarde_liste.get(), transparent);
  transparence_des_stops(rec_ombre.col_ombre, transparent);
  transparence_des_stops(rec_relief.col_relief, transparent);
}

void tforme_color::Affecter_transparence_degrader(std::int32_t t) { transparence_des_stops(col_degra.get(), t); }

void tforme_color::Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) {
  if (progress != nullptr) progress->augmente();
}

void tforme_color::Ajouter_variable_dans(metalist* list) {
  if (list == nullptr || !ses_variables) return;
  for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
    auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
    if (v == nullptr) continue;
    bool present = false;
    for (std::int32_t j = 0; j < list->count() && !present; ++j) {
      auto* w = dynamic_cast<Tvar_nom_qualite*>(list->at(j));
      present = w != nullptr && std::strncmp(w->nom, v->nom, sizeof v->nom) == 0;
    }
    if (!present) list->insert(v->Clone());
  }
}

void tforme_color::Desactiver_tous_les_effets(LongBool recompute) {
  rec_motif_plume.activer = false;
  rec_point_de_fuite.activer = 0;
  rec_outline.activer = 0;
  rec_rayon.activer = 0;
  rec_gradian.activer = 0;
  rec_mirroir.activer = 0;
  rec_lumiere.activer = 0;
  rec_relief.activer = 0;
  rec_ombre.activer = 0;
  degrader.degrader = degra_nul;
  if (recompute != 0) calcul();
}

void tforme_color::set_stroke_width(std::int32_t w) {
  epaisseur = w;
  epaisseur_went = w;
  if (!lecture_ato_en_cours) calcul();
}

void tforme_color::set_epaisseur_seconde(std::int32_t w) {
  epaisseur_seconde = w;
  if (!lecture_ato_en_cours) calcul();
}

void tforme_color::set_epaisseur_went(std::int32_t w) {
  epaisseur_went = w;
  if (!lecture_ato_en_cours) calcul();
}

void tforme_color::Set_couleur_pinceau(std::uint32_t c) {
  couleur_pinceau = c;
  couleur_pinceau_courante = c;
}

void tforme_color::Set_brush(std::uint32_t c) {
  brush1.lbColor = c;
  brosse_courante.lbColor = c;
}

void tforme_color::Set_brush_seconde(std::uint32_t c) {
  brush2.lbColor = c;
  brosse_seconde_courante.lbColor = c;
}

void tforme_color::Inserer_les_deux_collection(const tforme_color& other) {
  // From itself the lists are already what they would become; emptying the
  // target first would empty the source too.
  if (&other == this) return;
  if (other.col_degra) recopier_les_stops(col_degra, *other.col_degra);
  if (other.rec_relief.col_relief == nullptr) {
    delete rec_relief.col_relief;
    rec_relief.col_relief = nullptr;
  } else {
    std::unique_ptr<T_Col_point_couleur> relief(rec_relief.col_relief);
    recopier_les_stops(relief, *other.rec_relief.col_relief);
    rec_relief.col_relief = relief.release();
  }
}
