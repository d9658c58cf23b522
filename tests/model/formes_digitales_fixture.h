/*
 * Builds a table of test shapes, one row per shape, and creates no shape until a row's faire is
 * called. That call constructs the object, changes fields particular to its kind where needed,
 * then passes it through habiller, which sets the common colours and runs calcul(). Every call
 * returns a new object through a raw base pointer and nothing here frees it, so the caller takes
 * ownership. The rows share no state, so a test can build the same shape more than once.
 */
#pragma once
// One shape of each parametric kind built so far, every field away from its
// default, for the tests of the kinds, the readers' round trips and the
// binary form's losses.

#include <functional>
#include <vector>

#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tformedk.h"

namespace formes_digitales {

// The rows are filled by position, so the order of these fields must match the braces in sortes().
// Both strings point to literals and need no freeing.
struct Sorte {
  const char* nom;
  std::function<tformedk*()> faire;
  const char* mot_cle;
  // The C++ class alone does not settle this number: disque and tore are both plain tformedk
  // objects, built with true and false as the last argument, yet carry 336 and 337.
  std::uint16_t genre;
};

inline tformedk* habiller(tformedk* f) {
  f->brush1.lbColor = RGB(200, 30, 40);
  f->couleur_pinceau = RGB(0, 0, 255);
  f->transparent = 230;
  // Runs last so that it sees the colours above and the fields a row set beforehand; a row should
  // therefore finish its own settings before calling habiller.
  f->calcul();
  return f;
}

inline std::vector<Sorte> sortes() {
  return {
      {"disque", [] { return habiller(new tformedk(-1440, 700, 400, 120, true)); }, "formdisk", 336},
      {"tore", [] { return habiller(new tformedk(2000, 900, 500, 200, false)); }, "formtore", 337},
      {"anneau", [] { return habiller(new Tformedkanneau(300, 400, 600, 150)); }, "formring", 864},
      {"etoile", [] { return habiller(new tformedk_etoile(500, 600, 700, 6, true)); }, "formray", 339},
      {"spirale", [] { return habiller(new tformedk_spirale(800, 900, 650, 3, true)); }, "formspi", 338},
      {"demi-sphere",
       [] {
         // The first five flags alternate, so exchanging two neighbours among them gives a
         // different shape.
         auto* f = new tformedk_demisphere(1000, 1100, 800, 30, 60, 45, true, false, true, false, true, true, 2);
         f->set_name("Bille");
         return habiller(f);
       },
       "formphong", 345},
      {"lune",
       [] {
         auto* f = new tformedk_evolution_lune(1200, 1300, 900, -60, 20, 15);
         f->set_name("Croissant");
         f->rotation = 35;
         f->option_byzance = f->option_lune_colorer = f->option_abstrait = f->option_terre_scanner = true;
         return habiller(f);
       },
       "formmoon", 343},
      {"nucleaire",
       [] {
         auto* f = new tformedk_nucleaire(1500, 1600, 1000, 5, true);
         f->helice = true;
         f->angle_rotation = 0.7;
         return habiller(f);
       },
       "Nucléaire", 506},
      {"cadre tube", [] { return habiller(new tformedk_rect_inimitable(1000, 1000, -400, 300)); }, "forminimitable", 359},
      {"cadre marin",
       [] {
         auto* f = new Tformedk_cadre_marin(700, 800, 2000, 1500);
         // Different counts for the two directions, 3 and 7, make an exchange of them visible.
         f->division_hori = 3;
         f->division_verti = 7;
         f->bordure = 150;
         f->Couleur_des_coins = 0x00FF00;
         // Its three bytes differ, so swapping red and blue changes the value; 0x00FF00 and
         // 0xC0C0C0 would stay the same.
         f->Couleur_des_marques = 0x102030;
         f->Couleur_des_separation = 0xC0C0C0;
         return habiller(f);
       },
       "formcadremarine", 588},
      {"bombe verticale", [] { return habiller(new tformedk_bomber_vertical(100, 200, 400, 1200)); }, "formvbomb", 341},
      {"bombe horizontale", [] { return habiller(new tformedk_bomber_horizontal(100, 200, 1200, 400)); }, "formhbomb", 342},
      {"bras vertical", [] { return habiller(new tformedk_bras_vertical(150, 250, 400, 1200)); }, "formvarm", 365},
      {"bras horizontal", [] { return habiller(new tformedk_bras_horizontal(150, 250, 1200, 400)); }, "formharm", 366},
      {"piston vertical", [] { return habiller(new tformedk_piston_vertical(300, 100, 400, 1200)); }, "formvpiston", 367},
      {"piston horizontal", [] { return habiller(new tformedk_piston_horizontal(300, 100, 1200, 400)); }, "formhpiston", 368},
      {"palier vertical", [] { return habiller(new tformedk_palier_vertical(-300, 100, 400, 1200)); }, "formvland", 369},
      {"palier horizontal", [] { return habiller(new tformedk_palier_horizontal(-300, 100, 1200, 400)); }, "formhland", 370},
      {"goutte", [] { return habiller(new tformedk_goute_deau_inscrit(400, 500, 600, 900, true, true)); }, "formgoute", 360},
      {"marqueur de remplissage", [] { return habiller(new tformedb_floodfill(2500, -300)); }, "FormFloodFill", 728},
      {"arbre",
       [] {
         auto* f = new tformedb_arbo(3000, 2000, 1200);
         f->set_name("Chêne");
         f->Nb_branche = 5;
         f->Nb_profondeur = 4;
         f->Angle_defaut_possible = 30;
         f->Should_be_offseted_by_this_angle = 45;
         f->En_couleur = false;
         f->Afficher_les_feuilles = false;
         auto* a = habiller(f);
         // Replaces the blue pen that habiller gave, so it has to come after that call. calcul()
         // has already run by then and is not repeated.
         a->couleur_pinceau = RGB(10, 120, 20);
         return a;
       },
       "Arbre", 578},
      {"trou noir",
       [] {
         auto* f = new tformedk_blackholl(-800, 1500, 700);
         f->bool_d_une_couleur_particuliere = true;
         return habiller(f);
       },
       "formblackholl", 586},
      {"cercle de rayons",
       [] {
         auto* f = new tformedk_raycircle(1800, 2200, 900);
         f->val_nb_branche = 7;
         f->val_space_for_ray = 12;
         f->choix_du_dessin = TCR_tubulaire;
         f->barioler = 3;
         f->bool_multicolor = f->bool_effet_escompter = f->bool_condition_carre = true;
         f->bool_dessin_multiple_coins = false;
         f->bool_rayon = f->bool_sirius = f->bool_with_exp = f->bool_transparence_de_surface = true;
         f->bool_apparence_du_soleil = f->bool_couleurs_passageres = true;
         // The shape owns this list through a unique_ptr, and it must exist before the two
         // inserts. The stops go from red at 0 to blue at 1000, and are in place when habiller
         // runs calcul().
         f->col_degra = std::make_unique<T_Col_point_couleur>();
         f->col_degra->insert(new T_index_color(0, RGB(255, 0, 0), true));
         f->col_degra->insert(new T_index_color(1000, RGB(0, 0, 255), true));
         return habiller(f);
       },
       "formraycircle", 613},
  };
}

}  // namespace formes_digitales
