#pragma once
// "Transformer un cercle en carré" (command 9983): draws into the active
// layer a figure that morphs a circle into a square by one of four
// constructions, and can animate the morph. What it drew before goes when
// it draws again; the last figure stays when the dialog closes.

#include <cstdint>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // LongBool

class TCalque;
class TDisque_window;
class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;

// The dialog's transfer record, kept for the program's run (4 bytes a field,
// in the order of the controls).
struct TRec_cercle_en_carre {
  LongBool premiere_methode = 1;
  LongBool deuxieme_methode = 0;
  LongBool troisieme_methode = 0;
  LongBool quatrieme_methode = 0;
  LongBool animation_passagere = 0;
  LongBool dessin_fermer = 0;
  std::int32_t nombre_d_intervale = 12;  // 1..99
  std::int32_t epaisseur_de_tracer = 1;  // twips, 1..99
};
extern TRec_cercle_en_carre rec_cercle_en_carre;

// The chosen construction, 1..4 (the first radio set wins).
std::int32_t Methode_du_cercle_en_carre(const TRec_cercle_en_carre& r);
// The interval count of each blend of methods 2..4 with n intervals asked:
// n + 1 for the still figure (step -1), n - round(n / k) at animation step k
// (one more for the fourth method).
std::int32_t Intervalles_du_cercle_en_carre(std::int32_t methode, std::int32_t n, std::int32_t etape);
// Appends the figure of `r`'s method to the layer (square (0, 0)-(5000,
// 5000) twips and its inscribed circle). The first method leaves its two
// paths selected, ready for the blend command; the others leave no
// selection.
void Construire_le_cercle_en_carre(TCalque& calque, const TRec_cercle_en_carre& r, std::int32_t etape);

class Tcercle_en_carre_dialog : public ThelpDialog {
 public:
  Tcercle_en_carre_dialog(TWinbase* owner, TCalque* calque);

  Tradiobutton *bool_premiere_methode, *bool_deuxieme_methode, *bool_troisieme_methode, *bool_quatrieme_methode;
  Tcheckbox *check_animation_passagere, *check_dessin_fermer;
  TNumEdit_plus_moins *nombre_d_intervale, *epaisseur_de_tracer;
  TCalque* un_plan;
  std::int32_t nb_count_before;  // the layer's element count at opening
  std::int32_t depart = 0;       // the animation step
  bool begin_timer = false;      // the animation runs

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

  // Removes what the dialog drew, then draws step `etape` (-1: the still
  // figure).
  void Effectuer_cette_projection(std::int32_t etape);

 private:
  // Deletes the layer's elements from the last down to nb_count_before.
  void Vider_la_collection();
  void arreter();
  void etats_des_controles();
  void rafraichir(bool mettre_a_jour);
};

// Command 9983 ("Transformer un cercle en carré..."): the dialog on the
// active layer, beep without one.
void Transformer_un_cercle_en_carre(TDisque_window& w);
// Installs command 9983 in the drawing window's table.
void Inscrire_le_cercle_en_carre();
