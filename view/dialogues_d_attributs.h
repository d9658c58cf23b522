#pragma once
// The attribute dialogs as the drawing window knows them: each dialog unit
// (dialogs/) enters its toggle command, its reload and its open state here
// at start-up; the drawing window's commands, its selection-change
// processing and its start-up reopening go through these entries. While a
// dialog has not entered itself its command does nothing, its reload is
// skipped and it is never reopened.

#include <cstdint>  // int32_t
#include <functional>
#include <span>

class TDisque_window;
struct Tcommande_du_second_etage;

struct TDialogue_d_attribut {
  std::int32_t commande = 0;  // the toggle command of the drawing window
  std::int32_t id_aide = 0;   // help mode shows this page and opens nothing
  // Its place in the reload order after a selection change (the order of
  // the dialogs in the program: text 501, gradient 504, ..., line style
  // 9436, fade 10142).
  std::int32_t rang = 0;
  // The setting that says it was open when the program ended; the start-up
  // reopens it when `cle` under `section` reads `valeur_ouverte`. Nil: none.
  const char* section = nullptr;
  const char* cle = nullptr;
  const char* valeur_ouverte = nullptr;
  // Opens the dialog when closed, closes it when open.
  std::function<void(TDisque_window&)> basculer;
  // Reloads the open dialog from the selection.
  std::function<void()> recharger;
  // The dialog is open.
  std::function<bool()> ouvert;
};

// Enters a dialog (a second entry for the same command replaces the first).
void Inscrire_le_dialogue_d_attribut(TDialogue_d_attribut dialogue);
// The entry of a command; nil when no dialog entered it.
const TDialogue_d_attribut* Dialogue_d_attribut(std::int32_t commande);
// Reloads every open dialog, in their order.
void Recharger_les_dialogues_d_attributs();
// The dialog of this command is open.
bool Dialogue_d_attribut_ouvert(std::int32_t commande);

// The rows of the drawing window's second stage for the attribute dialogs:
// 9436 line style, 504 gradient, 508 shadow, 510 stroke gradient, 9175
// pen to pen, 10142 fade, 507 relief, 509 light, 512 texture, 506
// hatching, 511 outline, 515 mirror (modal), 518 projection, 517 rays, 883 pen
// patterns, 505 dimensions, 501 text.
std::span<const Tcommande_du_second_etage> Commandes_des_dialogues_d_attributs();
