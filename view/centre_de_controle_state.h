#pragma once
// The control centre (`TWindowControle`) as the tools' palettes reach it,
// kept here below the panel: its dimension switch and the services its
// window installs while it exists. An absent service is an absent control
// centre: the call does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>  // pair
#include <vector>

#include "platform/base/types.h"  // HWND, WPARAM, LPARAM

// `afficher_les_cotations`: the control centre shows the dimensions of the
// selection. Off at start.
extern bool centre_de_controle_afficher_les_cotations;
// `visibility`: the control centre is shown.
extern bool centre_de_controle_visible;

struct TCentre_de_controle_services {
  std::function<void()> actualiser;  // Actualiser: rebuilds its content
  std::function<void()> montrer;     // shows its window
  // Afficher_l_angle_de_rotation_en_radian: the four angle read-outs of an
  // angle in radians, until the next rebuild.
  std::function<void(double)> afficher_l_angle;
  // Post_Commande: the command `id` posted to its window.
  std::function<void(std::int32_t)> poster;
  // Its window, for the commands that write straight into it.
  std::function<HWND()> fenetre;
  // Its command tiles as they stand, each its command id and label.
  std::function<std::vector<std::pair<std::int32_t, std::string>>()> commandes;
  // Afficher_une_lettre: a word's first letter large, the word beside it
  // (the clip-art window's chosen word).
  std::function<void(const std::string&)> afficher_une_lettre;
  // The element animation (its timer 200) stopped, where it runs: the
  // drawing whose elements it shows one by one is being replaced.
  std::function<void()> arreter_l_animation;
  // Display_milliseconde: the milliseconds since `debut` (wutil::GetTickCount)
  // at its bottom left, until its next paint.
  std::function<void(std::int64_t)> afficher_les_millisecondes;
};
extern TCentre_de_controle_services centre_de_controle_services;

// Each does nothing while the control centre has not installed it.
void Actualiser_le_centre_de_controle();
// Shows the control centre and sets centre_de_controle_visible.
void Montrer_le_centre_de_controle();
// Posts command `id` to the control centre.
void Poster_au_centre_de_controle(std::int32_t id);
// Stops the control centre's element animation when it runs.
void Arreter_l_animation_du_centre_de_controle();
// The milliseconds an operation took, from its start `debut_ms` (the
// maintenant_ms clock), on the control centre while it shows.
void Afficher_la_duree_au_centre_de_controle(std::int64_t debut_ms);
// The control centre's angle read-outs of `radians` while a tool drags.
void Afficher_l_angle_au_centre_de_controle(double radians);
// The wheel comes to the focus window (the frame or the drawing window):
// one turned over the control centre (`lparam`: the pointer in screen
// coordinates) is handed to the centre. False when the pointer is elsewhere
// or the centre is absent or hidden.
bool Molette_au_centre_de_controle(WPARAM wparam, LPARAM lparam);
