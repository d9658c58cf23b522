// The current drawing attributes and the element: `get_dess_attributs`
// copies them into an element (all of them for a new element, one group
// when a panel changes one), `set_dess_attributs` makes an element's
// attributes current. The widths of `ppr.Rec_dess` are in tenths of a
// millimetre, the element's in twips.

#include <typeinfo>  // typeid

#include "foundation/relation.h"   // _10mm_to_log_pouce, log_pouce_to_10mm
#include "model/index_color.h"     // T_Col_point_couleur
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"   // Tforme_dessin (dimension lines)
#include "model/tool_defaults.h"   // ppr

namespace {

std::int32_t tw(double tenths_of_mm) { return _10mm_to_log_pouce(tenths_of_mm); }
std::int32_t dixiemes(double twips) { return log_pouce_to_10mm(twips); }
LongBool lb(bool b) { return b ? -1 : 0; }

}  // namespace

void tforme_color::get_dess_attributs(TQA_Quelle_attributs which) {
  const Trec_dess& D = ppr.Rec_dess;
  const bool tout = which == TQA_tout;

  if (tout || which == TQA_fond) brush1.lbColor = brosse_courante.lbColor;
  if (which == TQA_fond && typeid(*this) == typeid(Tforme_dessin)) {
    // A dimension line (a two-node path with end marks) shows its text box
    // in the fill colour as well.
    auto* d = static_cast<Tforme_dessin*>(this);
    if (d->elements && d->elements->count() == 2 && d->cotation.debut != 0 && d->cotation.fin != 0)
      d->cotation.une_couleur_bien_choisie = brosse_courante.lbColor;
  }
  if (tout || which == TQA_encre) couleur_pinceau = couleur_pinceau_courante;
  if (tout || which == TQA_fin_degrader) brush2 = brosse_seconde_courante;
  if (tout) {
    extremiter_circulaire = D.check_extremiter_circulaire != 0;
    valeur_numerique_du_dessin_du_rayon = D.valeur_numerique_du_dessin_du_rayon;
    couleur_numerique_du_dessin_des_cercles = D.couleur_numerique_du_dessin_des_cercles;
    Number_of_division_concentrique = D.Number_of_division_concentrique;
    check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel =
        D.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel != 0;
    with_regular_circle_on_the_rozo = D.with_regular_circle_on_the_rozo != 0;
    Dans_ce_cas_afficher_une_division_concentrique = D.Dans_ce_cas_afficher_une_division_concentrique != 0;
    with_circle_who_as_diameter_of = tw(D.with_circle_who_as_diameter_of);
    avec_deuxieme_passage = D.check_deuxieme_passage != 0;
    epaisseur_seconde = tw(D.epaisseur_seconde);
    avec_remplissage = D.remplit != 0;
  }
  if (tout || which == TQA_epaisseur) {
    definitif_progressive = D.check_progressive != 0;
    epaisseur = tw(D.epaisseur);
    epaisseur_went = epaisseur;
  }
  if (tout || which == TQA_autre) {
    epaisseur = tw(D.epaisseur);
    epaisseur_went = D.check_progressive != 0 ? tw(D.epaisseur_went) : epaisseur;
    if (D.rb_and != 0)
      rop2 = 9;
    else if (D.rb_or != 0)
      rop2 = 15;
    else if (D.rb_xor != 0)
      rop2 = 7;
    else
      rop2 = 13;
    remplissage = D.rb_alternate != 0 ? 1 : 2;
    // Only the mask mode (4) means something to the renderers. The opaque
    // switch gives the GDI OPAQUE mode; the transparent one leaves the
    // element's mode as it is (a new element keeps 0).
    if (D.rb_masque != 0)
      fond = 4;
    else if (D.rb_opaque != 0)
      fond = 2;
    avec_bordure = D.check_bordure != 0;
    bordure = tw(D.epaisseur_bordure);
    etape = D.nb_etape;
    border_color = couleur_laser_courante;
    transparent = std::uint8_t(D.edit_transparence & 0xFF);
    pen_terminated_style = extremite_courante;
    if (D.check_bordure != 0)
      cocarde_liste.reset(col_point_couleur_degrade ? col_point_couleur_degrade->clone() : nullptr);
  }
  if (tout) scannage_de_la_ligne = D.afficher_une_ligne_avec_une_apparence_flou != 0;
}

void tforme_color::set_dess_attributs() {
  Trec_dess& D = ppr.Rec_dess;

  brosse_courante.lbColor = brush1.lbColor;
  brosse_seconde_courante = brush2;
  couleur_pinceau_courante = couleur_pinceau;

  D.check_deuxieme_passage = lb(avec_deuxieme_passage);
  D.check_extremiter_circulaire = lb(extremiter_circulaire);
  D.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel =
      lb(check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel);
  D.with_regular_circle_on_the_rozo = lb(with_regular_circle_on_the_rozo);
  D.Dans_ce_cas_afficher_une_division_concentrique = lb(Dans_ce_cas_afficher_une_division_concentrique);
  D.afficher_une_ligne_avec_une_apparence_flou = lb(scannage_de_la_ligne);
  D.check_progressive = lb(definitif_progressive);
  D.valeur_numerique_du_dessin_du_rayon = valeur_numerique_du_dessin_du_rayon;
  D.couleur_numerique_du_dessin_des_cercles = couleur_numerique_du_dessin_des_cercles;
  D.Number_of_division_concentrique = Number_of_division_concentrique;
  D.with_circle_who_as_diameter_of = dixiemes(with_circle_who_as_diameter_of);
  D.epaisseur_seconde = dixiemes(epaisseur_seconde);
  D.epaisseur = dixiemes(epaisseur);
  D.epaisseur_went = dixiemes(epaisseur_went);

  D.fermer = 2;
  D.remplit = avec_remplissage ? 1 : 0;

  D.rb_xor = lb(rop2 == 7);
  D.rb_and = lb(rop2 == 9);
  D.rb_or = lb(rop2 == 15);
  D.rb_copy = lb(rop2 != 7 && rop2 != 9 && rop2 != 15);
  D.rb_alternate = lb(remplissage == 1);
  D.rb_winding = lb(remplissage != 1);

  D.check_bordure = lb(avec_bordure);
  D.epaisseur_bordure = dixiemes(bordure);
  D.nb_etape = etape;
  couleur_laser_courante = border_color;
  D.edit_transparence = transparent;

  if (cocarde_liste) col_point_couleur_degrade.reset(cocarde_liste->clone());

  set_cotation();
}
