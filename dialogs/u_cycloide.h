#pragma once
// The cycloid ("Insérer un cycloïde", command 9330) and the pursuit curve
// ("La courbe du chien", command 9466): generators that build into the
// active layer at once and again after every change (what they added
// before goes). OK keeps the last build; Annuler keeps the cycloid and
// takes the pursuit curve away.

#include <cstdint>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/generateurs_commun.h"        // TAjouts_du_generateur
#include "framework/help_dialogs.h"      // ThelpDialog
#include "platform/base/types.h"         // LongBool

class TCalque;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;

// The cycloid's values, kept for the program's run.
struct TRec_cycloide {
  std::int32_t petit_rayon = 800;   // P, tenths of a millimetre
  std::int32_t grand_rayon = 1000;  // G, tenths of a millimetre
  std::int32_t boucles = 36;        // N, 3..120
  LongBool petales = 0;             // rings of petals instead of the star
  LongBool inverser = 0;            // petals outlined in the inverse colour
  std::int32_t x = 100, y = 100;    // centre, millimetres
};
extern TRec_cycloide rec_cycloide;

// The star (one closed spline alternating G and P) or 11 rings of N
// petals; the number of paths added.
std::int32_t Construire_le_cycloide(TCalque& calque, const TRec_cycloide& r);

// The pursuit curve's values (the dialog starts from these every time).
struct TCourbe_du_chien {
  bool second_procede = false;
  std::int32_t chiens = 6;          // chasers, 1..12
  std::int32_t tours = 100;         // rounds m: m + 1 drawn
  std::int32_t rayon = 500;         // tenths of a millimetre
  bool arc_en_ciel = true;
  bool rotation = false;            // second method: the polygon turned by half a step
  std::int32_t x = 0, y = 0;        // centre, tenths of a millimetre
};
// The chaser that chaser i (from 0) pursues in the second method, for n
// chasers: the table's entry when it names one of them, else the next one.
std::int32_t Cible_du_second_procede(std::int32_t i, std::int32_t n);
// The two-segment paths of every chaser for every round; their number.
// The first method empties the selection and has chaser i pursue i + 1;
// the second keeps the selection and follows the chasers' table.
std::int32_t Calculer_la_courbe_du_chien_premier_proceder(TCalque& calque, const TCourbe_du_chien& c);
std::int32_t Calculer_la_courbe_du_chien_second_proceder(TCalque& calque, const TCourbe_du_chien& c);
// The method `c` chooses.
std::int32_t Construire_la_courbe_du_chien(TCalque& calque, const TCourbe_du_chien& c);

class Tun_dialog_ajouter_un_cycloide : public ThelpDialog {
 public:
  Tun_dialog_ajouter_un_cycloide(TWinbase* owner, TCalque* calque);

  TNumEdit_plus_moins *num_petit_rayon = nullptr, *num_grand_rayon = nullptr, *numerique_nombre_de_petales = nullptr,
                      *num_position_x = nullptr, *num_position_y = nullptr;
  Tcheckbox *check_petale = nullptr, *check_inversion = nullptr;
  TCalque* un_Calque_actif;
  TAjouts_du_generateur ajouts;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Inserer_un_cycloide();

 private:
  bool pret_ = false;
};

class Tun_dialog_ajouter_la_courbe_du_chien : public ThelpDialog, public TProprietaire_du_positionnement {
 public:
  Tun_dialog_ajouter_la_courbe_du_chien(TWinbase* owner, TCalque* calque);

  TCalque* un_Calque_actif;
  Tradiobutton *bool_radio_courbe_un = nullptr, *bool_radio_courbe_deux = nullptr;
  TNumEdit_plus_moins *int_nombre_d_etape = nullptr, *int_nombre_d_intermediaire = nullptr, *int_edit_rayon = nullptr;
  TPositionnment* position_centre = nullptr;  // 1004, picks the centre
  Tcheckbox *check_allow_muticolor = nullptr, *check_rotation = nullptr;
  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr;
  TAjouts_du_generateur ajouts;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;
  void Appliquer_et_positionner_la_courbe_du_chien();

 private:
  bool pret_ = false;
};

// Installs both dialogs, the pine needles and the Phong balls for the
// drawing window's commands.
void Inscrire_les_cycloides();

// ---- two ornaments around a circle (commands 499 and 406) -------------------------------------
// Green needle pairs along 37 tangents of the circle round the selection's
// last element (or of radius 5000 about (10000, 10000)); the number of
// paths added.
std::int32_t Ajouter_cercle_en_forme_de_pin(TCalque& calque);
// 19 Phong hemispheres of random size and light on a ring about (10000,
// 10000); the number added.
std::int32_t Some_disposition_around_a_circle_with_phong(TCalque& calque);
