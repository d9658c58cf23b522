#include "model/garde_des_outils.h"

#include "framework/brosses_courantes.h"  // brosse_courante, brosse_seconde_courante
#include "model/gradient_editor.h"        // col_point_couleur_seconde, _relief, _ombre
#include "model/index_color.h"            // T_Col_point_couleur
#include "model/tforme_color.h"           // couleur_pinceau_courante and the other current attributes

namespace {

std::unique_ptr<T_Col_point_couleur> copie(const std::unique_ptr<T_Col_point_couleur>& l) {
  return std::unique_ptr<T_Col_point_couleur>(l ? l->clone() : nullptr);
}

// The list given back its stops: in place when it is still the list the
// tools held (a panel may show it), else replaced by the copy.
void rendre(std::unique_ptr<T_Col_point_couleur>& liste, const T_Col_point_couleur* avant,
            std::unique_ptr<T_Col_point_couleur>& copie) {
  if (liste && liste.get() == avant && copie) {
    liste->Freeall();
    for (std::int32_t i = 0; i <= copie->pred_count(); ++i)
      if (T_index_color* s = copie->stop(i)) liste->insert(s->Clone());
    return;
  }
  liste = std::move(copie);
}

}  // namespace

Garde_des_outils::Garde_des_outils()
    : dess_(ppr.Rec_dess),
      cotation_(ppr.Rec_forme_cotation),
      texte_(ppr.Rec_text),
      degrader_(ppr.Rec_degrader),
      hachure_(ppr.Rec_hachure),
      ombre_(ppr.Rec_Ombre),
      mirroir_(ppr.Rec_Mirroir),
      relief_(ppr.Rec_Relief),
      lumiere_(ppr.Rec_lumiere),
      gradian_(ppr.Rec_gradian),
      outline_(ppr.Rec_outline),
      comete_(ppr.Rec_comete),
      motif_plume_(ppr.Rec_Motif_plume),
      brosse_(brosse_courante),
      brosse_seconde_(brosse_seconde_courante),
      brosse_troisieme_(brosse_troisieme_courante),
      pinceau_(couleur_pinceau_courante),
      laser_(couleur_laser_courante),
      extremite_(extremite_courante),
      transparence_(transparence_par_defaut),
      degrade_(copie(col_point_couleur_degrade)),
      seconde_(copie(col_point_couleur_seconde)),
      relief_couleurs_(copie(col_point_couleur_relief)),
      ombre_couleurs_(copie(col_point_couleur_ombre)),
      degrade_avant_(col_point_couleur_degrade.get()),
      seconde_avant_(col_point_couleur_seconde.get()),
      relief_avant_(col_point_couleur_relief.get()),
      ombre_avant_(col_point_couleur_ombre.get()) {}

Garde_des_outils::~Garde_des_outils() {
  // The records hold plain pointers to lists the tools own (the pen
  // motifs' strings, the fonts): a reader never frees those, so giving the
  // records back as they were gives back the same lists.
  ppr.Rec_dess = dess_;
  ppr.Rec_forme_cotation = cotation_;
  ppr.Rec_text = texte_;
  ppr.Rec_degrader = degrader_;
  ppr.Rec_hachure = hachure_;
  ppr.Rec_Ombre = ombre_;
  ppr.Rec_Mirroir = mirroir_;
  ppr.Rec_Relief = relief_;
  ppr.Rec_lumiere = lumiere_;
  ppr.Rec_gradian = gradian_;
  ppr.Rec_outline = outline_;
  ppr.Rec_comete = comete_;
  Prendre_le_motif_des_plumes(motif_plume_);
  brosse_courante = brosse_;
  brosse_seconde_courante = brosse_seconde_;
  brosse_troisieme_courante = brosse_troisieme_;
  couleur_pinceau_courante = pinceau_;
  couleur_laser_courante = laser_;
  extremite_courante = extremite_;
  transparence_par_defaut = transparence_;
  rendre(col_point_couleur_degrade, degrade_avant_, degrade_);
  rendre(col_point_couleur_seconde, seconde_avant_, seconde_);
  rendre(col_point_couleur_relief, relief_avant_, relief_couleurs_);
  rendre(col_point_couleur_ombre, ombre_avant_, ombre_couleurs_);
}

Sans_le_degrade_courant::Sans_le_degrade_courant() : avant_(ppr.Rec_degrader) { ppr.Rec_degrader = Trec_degrader{}; }
Sans_le_degrade_courant::~Sans_le_degrade_courant() { ppr.Rec_degrader = avant_; }
