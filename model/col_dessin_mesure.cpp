// The measure text of the selection's hit tests, in the display unit, and
// its hand-over to the drawing window's measure display.

#include "model/mesure_du_dessin.h"

#include <cmath>  // fabs

#include "foundation/k_derodez.h"        // unite_affichage
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/taille_doc_state.h" // Rec_Taille_doc_partage
#include "model/col_dessin.h"
#include "model/font_ob2.h"              // elementlist::Sur_lequel
#include "model/noeuds_chemin.h"         // TestNode::relational_name
#include "model/tforme_dessin.h"
#include "model/trectangle.h"            // outil_fleche
#include "model/view_mapping.h"          // Quel_est_cette_distance
#include "platform/vcl/sysutils.h"       // FloatToStrF

void (*afficher_la_mesure_du_dessin)(const std::string& texte) = nullptr;
std::int32_t (*largeur_de_la_fenetre_de_dessin)() = nullptr;

namespace {

std::string fixe(long double v, int precision, int decimales) { return FloatToStrF(v, ffFixed, precision, decimales); }

// The name of the node of f's path under p (" " + name), empty when f has
// no path, no node there or a node without a name.
std::string nom_du_noeud(TForme* f, const TPoint& p) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  if (d == nullptr || d->Get_elements() == nullptr) return {};
  const TestNode* n = d->Get_elements()->Sur_lequel(TPoint{p.x - d->x, p.y - d->y});
  if (n == nullptr || n->relational_name[0] == 0) return {};
  return std::string(" ") + n->relational_name;
}

// The whole that a percent measure is taken of.
double base_du_pourcentage(tcol_dessin_main& une, const TPoint& p) {
  if (une.count_sel() == 2) {
    TForme* bas = une.last_selection();
    TForme* haut = une.first_selection();
    if (dynamic_cast<Tforme_dessin*>(bas) && dynamic_cast<Tforme_dessin*>(haut)) {
      double a = 0, b = 0;
      bas->Sur_selection(p, outil_fleche, a);
      haut->Sur_selection(p, outil_fleche, b);
      const double somme = std::fabs(a) + std::fabs(b);
      if (somme != 0) return somme;
    }
  }
  const std::int32_t page = Rec_Taille_doc_partage.taille_ecran.x;
  return page > 0 ? page : 11906;  // an A4 page before any page is set
}

}  // namespace

std::string texte_de_la_mesure(tcol_dessin_main& une, const TPoint& p, double d) {
  const std::string noeud = nom_du_noeud(une.last_selection(), p);
  if (d >= 1e36) return "infinite " + fixe(d, 5, 4) + noeud;
  std::string mesure = "Distance = ";
  switch (unite_affichage) {
    case TCorrd_Metre:
      mesure += fixe(d / 1440 * 0.0254, 8, 4) + " M\xC3\xA8tre";
      break;
    case TCorrd_Twips:
      mesure += std::to_string(std::int64_t(pas_round(d))) + " Twips";
      break;
    case TCorrd_Pouce:
      mesure += fixe(d / 1440, 3, 4) + " Pouce Anglais";
      break;
    case TCorrd_Pourcent: {
      const double base = base_du_pourcentage(une, p);
      mesure += fixe(d * 100 / base, 3, 1) + " %";
      break;
    }
    case TCorrd_pixel:
      // The drawing window's view: its pixels for d twips.
      mesure += Quel_est_cette_distance(double(pas_round(d)), false, 0) + " Pixels";
      break;
    case TCorrd_Centimetre:
    default:
      mesure += fixe(d / 1440 * 25.4, 3, 4) + " mm";
      break;
  }
  return mesure + noeud;
}

void affiche_la_distance_dans_divadudidiv(tcol_dessin_main& une, const TPoint& p, double d) {
  if (afficher_la_mesure_du_dessin) afficher_la_mesure_du_dessin(texte_de_la_mesure(une, p, d));
}

void afficher_la_distance_survolee(double d) {
  if (d >= 100000.0 || !afficher_la_mesure_du_dessin || !largeur_de_la_fenetre_de_dessin) return;
  if (largeur_de_la_fenetre_de_dessin() < 1680) return;
  // The rulers' formatter already names its unit.
  afficher_la_mesure_du_dessin("Distance = " + Quel_est_cette_distance(d, true, 2));
}
