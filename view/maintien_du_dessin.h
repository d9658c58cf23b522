#pragma once
// The kept copy "Maintenir.ato" kept current while the program runs: with
// the preference "Maintenir les données" on, a modified drawing is written
// there on a short timer, so that a program ended abnormally (killed, a
// power cut) leaves the last work where the next start reopens it, as a
// normal close does.

#include <cstdint>
#include <string>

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

// The kept copy written a slice at a time on the window's thread and put
// in its file by a thread of its own (view/copie_maintenue.cpp): the time
// one tick may write (ms), the element blocks written between two looks at
// the clock, and the timer's period while a copy is under way (ms).
inline constexpr std::int64_t kTrancheDuMaintien = 25;
inline constexpr std::int32_t kBlocsParPasDuMaintien = 128;
inline constexpr unsigned kPeriodeDUneTranche = 10;

// One tick of the kept copy `fichier` of the window's drawing: starts a
// copy when the drawing changed since the last one (or was replaced),
// writes a slice, starts writing the file when the copy is whole, and
// concludes a finished writing (the setting that names the copy, or the
// failure said with the file and its cause). True while a copy is under
// way: the timer then comes back after kPeriodeDUneTranche.
bool Avancer_la_copie_maintenue(TDisque_window_base& w, const std::string& fichier);
// Drops a copy under way and waits for the file being written: called
// before the window writes the kept copy itself.
void Attendre_la_copie_maintenue();
// Records `fichier` as the kept copy of the last work ("Project"/"Save
// as") and the name of the drawing it holds, which a drawing reopened from
// it takes back.
void Noter_la_copie_maintenue(const std::string& fichier);
// Whether a copy is being made or written.
bool Copie_maintenue_en_cours();
// After waiting as above: whether `fichier` holds the window's drawing as
// of its last change, written whole by the timer's copy (closing then has
// nothing to write again).
bool Copie_maintenue_a_jour(const TDisque_window_base& w, const std::string& fichier);
