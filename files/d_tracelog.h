#pragma once
// D_tracelog: the rules every reader of the usage log shares (the day file
// of a date, the labels and order of the days, the order of the lines of a
// day, the time of a start or closing line, the usage time of a day, the
// sort orders of the exported-file finder's records) and the list of paths
// noted during the day.
//
// The log is written by foundation/trace_log.cpp; a line is "event - detail
// - hh:mm:ss", a start "Initialisation - y/m/d -  - hh:mm:ss" and a closing
// "Clôture -  - hh:mm:ss". A detail holding " - " is not escaped by the
// writer: the readers split on the separators as stated below.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "model/file_names.h"  // T_Un_nom, T_nom_date
#include "model/u_object.h"    // metalist
#include "platform/win/win.h"  // HWND

// Puts "0" in front of a text that is not exactly two characters long
// ("7" gives "07", "" gives "0", "123" gives "0123").
void ajoute_zero(std::string& texte);
// The day file of a date: log folder, "\", year "_" month "_" day ".txt"
// (month and day through ajoute_zero). Creates the log folder.
std::string Get_nom_fichier_trace_log(std::int32_t jour, std::int32_t mois, std::int32_t annee);
// False for an empty s; otherwise true when s begins with debut
// (case-sensitive; an empty debut matches every non-empty s).
bool is_this_string_in(const std::string& s, const std::string& debut);
bool is_car_numerique(char c);
// The time of a start or closing line (the lines whose detail is empty) in
// seconds since midnight; ok is false when the line carries none.
std::int32_t Quelle_heure_seconde(const std::string& ligne, bool& ok);
// Usage time of one day file in seconds: the sum of the periods from a start
// to the next closing of the same file. A missing file gives 0. When
// signaler is true and the day has no complete period, message 8333 is shown
// with owner as its owner.
std::int32_t Calculer_pour_un_jour(const std::string& fichier, bool signaler, HWND owner = nullptr);

// A day entry's name begins "yyyy mm dd"; its date (0 fields when unreadable).
T_DATE date_d_une_entree_du_jour(const std::string& nom);
// Completes a day entry's label once: " Aujourd'hui Lundi" for today,
// " Soit le Jeudi 07, Mars 2024" for another day. Pieces already present
// are not appended again.
void completer_le_libelle_du_jour(std::string& nom);

// Sort functions of the platform's list sort (items are T_Un_nom records):
// day entries newest first, lines of a day latest first.
int compare_date_in_the_trace_logique(void* item1, void* item2);
int compare_date_in_the_time_in_a_day(void* item1, void* item2);
// The finder's records (T_nom_date): date newest first; file name, extension
// with its dot and folder ascending, case-sensitive.
int Comparer_les_dates(void* item1, void* item2);
int comparer_les_noms(void* item1, void* item2);
int comparer_les_extensions(void* item1, void* item2);
int comparer_les_repertoires(void* item1, void* item2);

// The day files of the log folder: the names (without folder) matching
// "*.txt" that do not begin with ".", in name order (year_month_day names
// sort by date).
std::vector<std::string> Fichiers_du_journal();
// The lines of a log file without their line ends; a line of 1024 bytes or
// more is read as empty. False (and no line) when the file cannot be read.
bool Lignes_du_journal(const std::string& fichier, std::vector<std::string>& lignes);
// The file named by a line "event - path - time": the text after the first
// " - " up to the next " - "; empty when the line has not both.
std::string Chemin_de_la_ligne(const std::string& ligne);

// The paths noted during the day by today's finder, one T_Un_nom each
// (owned).
class TException_relever_aujourd_hui : public metalist {
 public:
  void add_exception(const std::string& nom);
  // True when a record's name equals nom exactly (case-sensitive).
  bool is_notable(const std::string& nom) const;
};
