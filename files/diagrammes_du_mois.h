#pragma once
// The month diagrams of use: at which hours of the day the program was used
// in each month of the current year, read from the usage log's day files and
// drawn as ordinary elements (paths and small texts) into a layer, so that
// they can be moved, recoloured, printed and saved like any other part of
// the drawing. User-interface thread only.

#include <array>
#include <cstdint>  // int32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/win/win.h"   // COLORREF

class TCalque;
class TDisque_window;

// Lines per month (index 0 = January) and hour (index 0 = hour 1 ... index
// 23 = hour 24, which holds the lines written between midnight and one).
using Compteurs_horaires = std::array<std::array<std::int32_t, 24>, 12>;

// Adds the lines of one day file to the counts of month `mois` (1..12): a
// line counts for the two digits before its first colon (the next one when
// the first is a drive's, followed by "\"), 0 meaning hour 24; a line that
// does not fit is left out. A missing or unreadable file counts nothing.
void Analyse_ce_trace_log(const std::string& fichier, Compteurs_horaires& compteurs, std::int32_t mois);
// Every day file of that year (12 x 31 names tried), counted by month.
// With `progression`, the progress line follows the months.
Compteurs_horaires Compter_l_annee(std::int32_t annee, bool progression);

// The colour of `v` lines in a month whose busiest hour has `maximum` (> 0):
// a grey in the dark interface, else the hue v * 360 / maximum (360 being 0).
COLORREF Couleur_de_l_indice(std::int32_t v, std::int32_t maximum, bool sombre);

// The current year's circular diagram around the page's centre (page size
// in drawing units), and the grid of months and hours.
void Show_round_month_circulaire(TCalque& calque, T2DPOINT taille);
void Show_round_month(TCalque& calque);
// The same from given counts (the year is not read again).
void Dessiner_le_diagramme_circulaire(TCalque& calque, T2DPOINT taille, const Compteurs_horaires& compteurs,
                                      bool montrer_les_mois_vides);
void Dessiner_la_grille(TCalque& calque, const Compteurs_horaires& compteurs);

// The drawing window's command "Représenter l'utilisation périodique":
// question 8383, Yes the circular diagram with the page size, No the grid,
// into the active layer; the window is redrawn with caption 1520.
void Representer_l_utilisation_periodique(TDisque_window& w);
