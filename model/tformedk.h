#pragma once
// The parametric figures as the native readers make them: each kind with
// the constructor and the fields the readers set. Their drawing, editing
// and writers belong to the parametric shapes' own subsystem; here a figure
// only keeps its values and the frame of its disc or rectangle, so that a
// drawing holding one keeps it.

#include <cstdint>  // int32_t, uint8_t

#include "model/wformes.h"  // TForme

// A disc (switch on) or a torus of radii r and r2 about (x, y).
class tformedk : public TForme {
 public:
  tformedk(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_, bool disque);
  std::int32_t x = 0, y = 0;  // centre, twips
  std::int32_t r = 0;         // outer radius
  std::int32_t r2 = 0;        // inner radius ("inter")
  bool bool_disque = true;
  // The string-table id of the figure's kind name: 336 for a disc, 337
  // for a torus; each figure kind may give its own.
  virtual std::int32_t get_kid_name() { return bool_disque ? 336 : 337; }
  // The frame of the disc of radius r about (x, y).
  void calcul() override;
  // The shape's own move, then the centre: the frame follows it.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  node* Clone() override;
};

class Tformedkanneau : public tformedk {
 public:
  Tformedkanneau(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_) : tformedk(x_, y_, r_, r2_, false) {}
  node* Clone() override { return new Tformedkanneau(*this); }
};

class tformedb_floodfill : public tformedk {
 public:
  tformedb_floodfill(std::int32_t x_, std::int32_t y_) : tformedk(x_, y_, 0, 0, true) {}
  node* Clone() override { return new tformedb_floodfill(*this); }
};

class tformedk_blackholl : public tformedk {
 public:
  tformedk_blackholl(std::int32_t x_, std::int32_t y_, std::int32_t r_) : tformedk(x_, y_, r_, 0, true) {}
  bool bool_d_une_couleur_particuliere = false;
  node* Clone() override { return new tformedk_blackholl(*this); }
};

class tformedk_spirale : public tformedk {
 public:
  tformedk_spirale(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t tours, bool mono)
      : tformedk(x_, y_, r_, 0, true), nb_circonvolution(tours), monochrome(mono) {}
  std::int32_t nb_circonvolution = 0;
  bool monochrome = false;
  node* Clone() override { return new tformedk_spirale(*this); }
};

class tformedk_etoile : public tformedk {
 public:
  tformedk_etoile(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t branches, bool segments)
      : tformedk(x_, y_, r_, 0, true), nb_branche(branches), afficher_les_segments(segments ? -1 : 0) {}
  std::int32_t nb_branche = 0;
  LongBool afficher_les_segments = 0;
  node* Clone() override { return new tformedk_etoile(*this); }
};

class tformedk_demisphere : public tformedk {
 public:
  tformedk_demisphere(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t lumiere_x, std::int32_t lumiere_y,
                      std::int32_t phong, bool perturbation, bool concentrique, bool paralelle, bool lignes_rouges,
                      bool axes, bool fondu, std::int32_t pixels);
  std::int32_t angle_lumiere_horizontal = 0, angle_lumiere_vertical = 0, pourcent_phong = 0;
  bool avec_perturbation = false, avec_concentrique = false, avec_paralelle = false;
  bool avec_des_lignes_rouges = false, avec_des_axes = false, avec_effet_fondu = false;
  std::int32_t number_of_ramdom_pixel = 0;
  node* Clone() override { return new tformedk_demisphere(*this); }
};

class tformedb_arbo : public tformedk {
 public:
  tformedb_arbo(std::int32_t x_, std::int32_t y_, std::int32_t r_) : tformedk(x_, y_, r_, 0, true) {}
  std::int32_t Nb_branche = 0, Nb_profondeur = 0, Angle_defaut_possible = 0, Should_be_offseted_by_this_angle = 0;
  bool En_couleur = false, Arc_en_ciel = false, Afficher_les_feuilles = false;
  node* Clone() override { return new tformedb_arbo(*this); }
};

class tformedk_evolution_lune : public tformedk {
 public:
  tformedk_evolution_lune(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t phase_, std::int32_t vertical_,
                          std::int32_t fondu_)
      : tformedk(x_, y_, r_, 0, true), phase(phase_), vertical(vertical_), fondu(fondu_) {}
  std::int32_t phase = 0, vertical = 0, fondu = 0, rotation = 0;
  bool option_byzance = false, option_lune_scanner = false, option_terre_scanner = false;
  bool option_lune_colorer = false, option_lune_total_obscure = false, option_simuler_sa_position = false;
  bool option_abstrait = false;
  node* Clone() override { return new tformedk_evolution_lune(*this); }
};

class tformedk_raycircle : public tformedk {
 public:
  tformedk_raycircle(std::int32_t x_, std::int32_t y_, std::int32_t r_) : tformedk(x_, y_, r_, 0, true) {}
  std::int32_t val_nb_branche = 0, val_space_for_ray = 0;
  std::uint8_t choix_du_dessin = 0;
  bool bool_multicolor = false;
  std::int32_t barioler = 0;
  bool bool_effet_escompter = false, bool_dessin_etoile_de_carte = false, bool_dessin_multiple_coins = false;
  bool bool_condition_carre = false, bool_apparence_du_soleil = false, bool_rayon = false, bool_sirius = false;
  bool bool_with_hls = false, bool_with_exp = false, bool_transparence_de_surface = false;
  bool bool_couleurs_passageres = false;
  node* Clone() override;
};

class tformedk_nucleaire : public tformedk {
 public:
  tformedk_nucleaire(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t division, bool cible)
      : tformedk(x_, y_, r_, 0, true), nb_division(division), infinite(cible) {}
  std::int32_t nb_division = 0;
  bool infinite = false;  // the target drawing
  bool helice = false;
  double angle_rotation = 0;  // in turns: 0.25 is a quarter turn
  node* Clone() override { return new tformedk_nucleaire(*this); }
};

// A mechanical part in a width x height rectangle from (x, y).
class tformedk_rect_inimitable : public tformedk {
 public:
  tformedk_rect_inimitable(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_)
      : tformedk(x_, y_, 0, 0, true), l(l_), h(h_) {
    calcul();
  }
  std::int32_t l = 0, h = 0;
  void calcul() override;
  node* Clone() override { return new tformedk_rect_inimitable(*this); }
};

class Tformedk_cadre_marin : public tformedk_rect_inimitable {
 public:
  using tformedk_rect_inimitable::tformedk_rect_inimitable;
  std::int32_t division_hori = 0, division_verti = 0, bordure = 0;
  std::uint32_t Couleur_des_coins = 0, Couleur_des_marques = 0, Couleur_des_separation = 0xFFFFFF;
  node* Clone() override { return new Tformedk_cadre_marin(*this); }
};

#define ZIZIRE_PIECE_MECANIQUE(nom)                            \
  class nom : public tformedk_rect_inimitable {                \
   public:                                                     \
    using tformedk_rect_inimitable::tformedk_rect_inimitable;  \
    node* Clone() override { return new nom(*this); }          \
  };
ZIZIRE_PIECE_MECANIQUE(tformedk_bomber_vertical)
ZIZIRE_PIECE_MECANIQUE(tformedk_bomber_horizontal)
ZIZIRE_PIECE_MECANIQUE(tformedk_bras_vertical)
ZIZIRE_PIECE_MECANIQUE(tformedk_bras_horizontal)
ZIZIRE_PIECE_MECANIQUE(tformedk_piston_vertical)
ZIZIRE_PIECE_MECANIQUE(tformedk_piston_horizontal)
ZIZIRE_PIECE_MECANIQUE(tformedk_palier_vertical)
ZIZIRE_PIECE_MECANIQUE(tformedk_palier_horizontal)
#undef ZIZIRE_PIECE_MECANIQUE

class tformedk_goute_deau_inscrit : public tformedk_rect_inimitable {
 public:
  tformedk_goute_deau_inscrit(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_, bool multi, bool inverse)
      : tformedk_rect_inimitable(x_, y_, l_, h_), sens_inverse(inverse), multicolor(multi) {}
  bool sens_inverse = false, multicolor = false;
  node* Clone() override { return new tformedk_goute_deau_inscrit(*this); }
};
