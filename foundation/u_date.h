#pragma once
// u_date: the program's own calendar arithmetic and the French texts of dates
// and times used by the usage log, file names, the status line and dialogs.
//
// A date number is Annee x 10000 + day of the year (1 to 366): it orders dates
// and is the form in which days are added. The month table's February entry
// and the current year length follow the year last examined by
// correction_bissextile (user-interface thread only).

#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <string>   // counted texts

#include "platform/system/clock.h"  // FILETIME

struct T_DATE {
  std::int32_t Jour = 1;   // 1 to 31
  std::int32_t Mois = 1;   // 1 to 12
  std::int32_t Annee = 0;  // four digits
  std::int32_t Heure = 0;  // not read by this unit
};

struct T_Heure {
  std::uint16_t Heure = 0;
  std::uint16_t Minute = 0;
  std::uint16_t seconde = 0;
};

struct T_Mois {
  std::uint8_t Nb_jour;  // days of the month (February follows the year)
  char Nom[17];          // "Janvier" ... "Décembre" (UTF-8)
  std::uint8_t nb_car;   // length of the abbreviation
  char abrege[7];        // "JA", "F", "MAR" ...
};

struct T_pc_jour {
  char jour[17];  // "Dimanche" ... "Samedi"
  char j[5];      // "DIM" ... "SAM"
};

// The platform's day count: days since 30 December 1899, time as the fraction.
using TDateTime = double;

// Months 1 to 12 at indexes 0 to 11; days of the week from Sunday, index 0.
extern T_Mois table_des_mois[12];
extern const T_pc_jour table_des_jours[7];
// Days of the year last examined by correction_bissextile: 365 or 366.
extern std::int32_t longueur_annee;

// February 29 days and year length 366 for a leap year (divisible by 4 and
// not by 100, or divisible by 400), else 28 and 365.
void correction_bissextile(std::int32_t annee);
// Day of the year of the date (after correction_bissextile of its year).
std::int32_t nombre_de_jour_annee(const T_DATE& date);
// out = Annee x 10000 + day of the year.
void Date_To_Julian(const T_DATE& date, std::int32_t& out);
// The date of a date number; Heure is left as it is. A day number past the
// year's length runs into the next years, one of 0 or less back into the
// previous ones.
void Julian_to_Date(std::int32_t numero, T_DATE& out);
// The date n days later (n may cross years in both directions).
void ajoute_un_nombre_de_jour(T_DATE& date, std::int32_t n);
// -1, 0 or 1 by date number.
std::int32_t Compare_date(const T_DATE& a, const T_DATE& b);
// -1, 0 or 1 by hours x 3600 + minutes x 60 + seconds.
std::int32_t Compare_Heure(const T_Heure& a, const T_Heure& b);
// Days from a to b, negative when a is later.
std::int32_t Calcule_nb_jour_entre_2_date(const T_DATE& a, const T_DATE& b);
// Day of the week, counted from 1 January 1989 (a Sunday).
T_pc_jour Jour_de_la_semaine(const T_DATE& date);

// Today's day name ("Lundi" ...).
std::string Aujourd_hui();
bool Is_today(std::uint16_t annee, std::uint16_t mois, std::uint16_t jour);
// Today; Heure is left as it is.
void get_system_date(T_DATE& date);
void get_heure(T_Heure& heure);
// out_heures = current hour - heure; when that is not 0 the result is false.
// Otherwise the time elapsed since minute:seconde within the hour is split
// into out_minutes and out_secondes (negative for a time still to come) and
// the result is true. `inutilise` is not read.
bool this_hour(std::uint16_t heure, std::uint16_t minute, std::uint16_t seconde, std::uint16_t inutilise,
               std::int32_t& out_heures, std::int32_t& out_minutes, std::int32_t& out_secondes);
// Hours (when at least 3600 seconds), minutes and seconds of a duration.
void Seconde_en_heure(std::int32_t secondes, T_Heure& out);
// Hours = ms / 3600000; minutes and seconds of ms / 1000 - hours x 3600.
void Get_Heure_minute_seconde(std::int64_t millisecondes, std::int32_t& heures, std::int32_t& minutes,
                              std::int32_t& secondes);

// A file time (UTC) as a local date-time.
TDateTime FileTimeToDateTime(const FILETIME& file_time);
// Last-write time of the first file matching path (wildcards allowed); 0 when none.
TDateTime TimeAccesFichier(const char* path);

// Text forms. Buffers need room for the text: 40 characters suffice for every
// form of a four-digit year.
void date_to_pchar_dd_mm_yyyy(const T_DATE& date, char* buffer);         // 03-12-2021
void date_to_pchar_ddmmyyyy(const T_DATE& date, char* buffer);           // 03122021
void date_to_pchar_en_clair(const T_DATE& date, char* buffer);           // 3 Décembre 2021
void date_to_pchar_inverser_yyyy_mm_dd(char* buffer);                    // today, 2021_12_03
std::string Get_Date_actuel_for_trace_logique();                         // today, 2021_12_03
std::string Get_Date_for_trace_logique(const T_DATE& date);              // 2021_12_03
std::string Get_Date_actuel();                                           // today, 3-12-2021
// Short: 14:05:09. Long: 01 heure 05 minutes 09 secondes.
void Heure_en_pchar(const T_Heure& heure, char* buffer, bool forme_longue);
void Get_heure_system_pchar(char* buffer);                               // now, short form
void Get_Date_heure(char* buffer);                                       // 3 Décembre 2021 - 14:05:09
std::string FGet_Date_heure();
std::string get_heure_actuelle();
// a and b in the short time form; b is taken on the next day when it is
// earlier than a. The difference as hh:mm:ss (23:50:00 to 00:10:30 gives 00:20:30).
std::string Difference_entre_deux_heure(const char* a, const char* b);
