#pragma once
// The kept copy "Maintenir.ato" kept current while the program runs: with
// the preference "Maintenir les données" on, a modified drawing is written
// there on a short timer, so that a program ended abnormally (killed, a
// power cut) leaves the last work where the next start reopens it, as a
// normal close does.

#include <cstdint>

class TDisque_window_base;

// The drawing window's timer of the kept copy, and its period (ms).
inline constexpr unsigned kTimerMaintien = 12;
inline constexpr unsigned kPeriodeDuMaintien = 10000;

// The drawing window's one-shot timer that says, once the command that
// replaced a drawing has ended, where that drawing was kept
// (Dire_ou_le_dessin_remplace_est_garde), and how long the status line
// shows it (ms): a path takes a while to read.
inline constexpr unsigned kTimerNoticeDuDessinGarde = 14;
// After the replacing command: a reading pumps the messages, and a notice
// shown during it was covered by the reading's own words at its end.
inline constexpr unsigned kDelaiDeLaNoticeDuDessinGarde = 1000;
inline constexpr int kDureeDeLaNoticeDuDessinGarde = 20000;

// The periodic copy "name.atp" of a named drawing ("Enregistrement
// périodique"): its timer, and its period from the preferences' minutes and
// seconds (0 when the period is not a positive time).
inline constexpr unsigned kTimerSauvegardePeriodique = 3;
unsigned Periode_de_la_sauvegarde_periodique();

// Hides the window of today's exported files; installed by that window
// while it is open (nil otherwise). Closing with the kept copy hides it
// first: the copy it writes is a file that window would list.
extern void (*cacher_les_fichiers_du_jour)();

// Changes of the drawing shown, counted by Set_dirty.
extern std::uint64_t changements_du_dessin;

// On the timer: writes the kept copy when the preference is on, the drawing
// is modified and it changed since the copy was last written here.
void Tenir_la_copie_maintenue_a_jour(TDisque_window_base& w);
