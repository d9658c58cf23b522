#pragma once
// What the attribute dialogs share: the steps of the direction dial's
// buttons, the drawing and its selection as a dialog reaches them, the
// writing of a change into every selected element with one undo step, the
// notices after a change, the toggle of a modeless dialog from its
// command with its open-state setting, and the direction dial's animation.
//
// A dialog never keeps a pointer into the drawing: every step asks the
// drawing window for its drawing, layer and selection at that moment, so a
// dialog that stays open while New, Open or an undo replaces the drawing
// works on the new one.
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t
#include <functional>
#include <string>

#include "framework/wbase_fwd.h"  // TWinbase
#include "platform/base/types.h"   // HWND, UINT, TMessage

class TAnc_Dialog;
class TCalque;
class TNumEdit;
class TNumEdit_plus_moins;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class TForme;
class tcol_plan;

// ---- the direction buttons 401..408 -------------------------------------------------

// "Sym &V" (404): 180 - a for 0 <= a <= 180, 540 - a for 180 < a <= 360,
// otherwise a.
std::int32_t Symetrie_verticale_de_l_angle(std::int32_t a);
// "Sym &H" (408): 360 - a for 0 <= a <= 360, otherwise a.
std::int32_t Symetrie_horizontale_de_l_angle(std::int32_t a);
// The angle after button `id` (401 +10, 402 +5, 403 +1, 404 Sym V, 405 -10,
// 406 -5, 407 -1, 408 Sym H); false when `id` is none of them.
bool Pas_du_bouton_de_direction(std::int32_t id, std::int32_t& angle);

// ---- the drawing as a dialog sees it ------------------------------------------------

// The drawing window when it shows a drawing; nil otherwise.
TServices_de_la_fenetre* Fenetre_du_dessin_des_attributs();
// Its drawing, active layer and the layer's last selected element; nil
// when missing.
tcol_plan* Dessin_des_attributs();
TCalque* Calque_des_attributs();
TForme* Derniere_selection_des_attributs();
// The active layer's number of selected elements (0 without a layer).
std::int32_t Nombre_selectionne_des_attributs();

// Calls `faire` on every selected element of the active layer (indices 0
// to the count - 1; an index without an element is skipped) and answers
// how many it reached. When one was reached, the drawing is marked
// modified and one undo step `libelle` is recorded (none when `libelle` is
// empty). Should `faire` fail half way, the elements already changed keep
// their change and still get their undo step before the failure goes on.
std::int32_t Appliquer_aux_elements_selectionnes(const std::function<void(TForme&)>& faire,
                                                 const std::string& libelle);

// After a change written into the selection: WM_USER+1015 posted to the
// drawing window (the attribute panel follows), the selection's area
// repainted, the control centre refreshed, the property console's tree
// refilled when it is shown.
void Apres_une_modification_des_attributs();

// The value of a numeric edit kept within its bounds, whatever was typed.
std::int32_t Valeur_bornee(TNumEdit* edition);

// ---- the dialogs' controls ------------------------------------------------------------

// Control `id` of dialog `d` shown or hidden, enabled or disabled; an id
// the template lacks is left alone.
void Montrer_le_controle(HWND d, std::int32_t id, bool oui);
void Activer_le_controle(HWND d, std::int32_t id, bool oui);
// A numeric edit with its spin button shown or hidden (nothing before set-up).
void Montrer_l_edition(TNumEdit_plus_moins* e, bool oui);
// The control repainted when it has a window.
void Repeindre_le_controle(TWinbase* w);

// ---- a modeless dialog's life ---------------------------------------------------------

// "1"/"0" (or the given texts) under the dialog's open-state key.
void Ecrire_l_etat_ouvert(const char* section, const char* cle, const char* valeur);

// The command of a modeless attribute dialog: when `ouvert` is set the
// dialog is closed by WM_SYSCOMMAND SC_CLOSE (sent, or posted with
// `poster`); otherwise `creer` makes it with the drawing window as owner and
// it runs modeless, shown. `creer` answers the new dialog (nil: none).
void Basculer_un_dialogue_d_attribut(TAnc_Dialog* ouvert, bool poster,
                                     const std::function<TAnc_Dialog*(TWinbase* owner)>& creer);

// ---- the direction dial's animation (light, relief) ------------------------------------

// The timer of the animation in its dialog.
inline constexpr UINT kMinuteur_du_cadran = 100;

// The animation that turns the selection's direction, 5 degrees every 50
// ms, of a dialog with a direction dial: its button 1001 reads
// "Animation", or "Stop" while it runs. The dialog keeps whether it runs
// (`lancee`) and the drawing it turns (`dessin`); this reaches them.
class Tanimation_du_cadran {
 public:
  Tanimation_du_cadran(TAnc_Dialog& dialogue, bool& lancee, const tcol_plan*& dessin)
      : dialogue_(dialogue), lancee_(lancee), dessin_(dessin) {}
  // Button 1001: started on the drawing shown, or stopped while it runs.
  void basculer();
  // Stopped: no timer, no drawing, the button reads "Animation".
  void arreter();
  // A timer message of the dialog: true when it is the animation's tick
  // and the drawing shown is still the one it turns; stopped when another
  // drawing is shown (a tick after New or Open turns nothing of it).
  bool tic(const TMessage& msg);
  // After the dialog's WM_SYSCOMMAND: true when it closes the dialog, the
  // animation then stopped and the open-state key `cle` of "Attributs"
  // written "0".
  bool a_la_fermeture(const TMessage& msg, const char* cle);

 private:
  TAnc_Dialog& dialogue_;
  bool& lancee_;
  const tcol_plan*& dessin_;
};

// The dialog's controls read into its record, then `faire` written into
// every selected element as Appliquer_aux_elements_selectionnes does, the
// selection's area repainted first. The drawing window when an element was
// reached; nil when none was, or without a drawing window or layer.
TServices_de_la_fenetre* Appliquer_le_dialogue_a_la_selection(TAnc_Dialog& dialogue,
                                                              const std::function<void(TForme&)>& faire,
                                                              const std::string& libelle);

// ---- transition colours --------------------------------------------------------------

class T_Col_point_couleur;

// The list becomes `n` visible, opaque stops at i * 1000 div (n - 1), stop
// i of the colour `couleur(i)` (n >= 2).
void Remplir_les_arrets(T_Col_point_couleur& liste, std::int32_t n, const std::function<std::uint32_t(std::int32_t)>& couleur);
// Stop i of c at round(i / (c - 1) * 1000), in list order; fewer than two
// stops are left as they are.
void Repartir_les_arrets(T_Col_point_couleur& liste);
