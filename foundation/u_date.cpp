#include "foundation/u_date.h"

#include <cstdio>   // std::snprintf
#include <cstdlib>  // std::abs
#include <cstring>  // std::strlen, std::memcpy
#include <ctime>    // time, localtime_r

#include "foundation/u_date_p.h"
#include "platform/system/files.h"    // FindFirstFileA
#include "platform/system/handles.h"  // INVALID_HANDLE_VALUE

T_Mois table_des_mois[12] = {
    {31, "Janvier", 2, "JA"},    {28, "Février", 1, "F"},  {31, "Mars", 3, "MAR"},
    {30, "Avril", 2, "AV"},      {31, "Mai", 3, "MAI"},    {30, "Juin", 4, "JUIN"},
    {31, "Juillet", 4, "JUIL"},  {31, "Août", 2, "AO"},    {30, "Septembre", 1, "S"},
    {31, "Octobre", 1, "O"},     {30, "Novembre", 1, "N"}, {31, "Décembre", 1, "D"},
};

const T_pc_jour table_des_jours[7] = {
    {"Dimanche", "DIM"}, {"Lundi", "LUN"},    {"Mardi", "MAR"},  {"Mercredi", "MER"},
    {"Jeudi", "JEU"},    {"Vendredi", "VEN"}, {"Samedi", "SAM"},
};

std::int32_t longueur_annee = 365;

namespace {

// Month clamped into 1..12 so that a damaged date never reads outside the table.
int mois_valide(std::int32_t mois) { return mois < 1 ? 1 : (mois > 12 ? 12 : mois); }

void today(int& annee, int& mois, int& jour, int& heure, int& minute, int& seconde) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  annee = tm.tm_year + 1900;
  mois = tm.tm_mon + 1;
  jour = tm.tm_mday;
  heure = tm.tm_hour;
  minute = tm.tm_min;
  seconde = tm.tm_sec;
}

void write(char* buffer, const std::string& s) { std::memcpy(buffer, s.c_str(), s.size() + 1); }

std::string two_digits(long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02ld", v);
  return buf;
}

std::string four_digits(long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04ld", v);
  return buf;
}

// Value of characters [from, from + 2) of a short time text; missing or
// non-digit characters count as 0.
int time_field(const char* s, std::size_t from) {
  std::size_t len = s ? std::strlen(s) : 0;
  int v = 0;
  for (std::size_t i = from; i < from + 2; ++i) {
    char c = i < len ? s[i] : '0';
    v = v * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
  }
  return v;
}

}  // namespace

void correction_bissextile(std::int32_t annee) {
  bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
  table_des_mois[1].Nb_jour = bissextile ? 29 : 28;
  longueur_annee = bissextile ? 366 : 365;
}

std::int32_t nombre_de_jour_annee(const T_DATE& date) {
  correction_bissextile(date.Annee);
  std::int32_t n = date.Jour;
  const int mois = date.Mois > 13 ? 13 : date.Mois;
  for (int m = 1; m < mois; ++m) n += table_des_mois[m - 1].Nb_jour;
  return n;
}

void Date_To_Julian(const T_DATE& date, std::int32_t& out) { out = date.Annee * 10000 + nombre_de_jour_annee(date); }

namespace {

// The date of day r of year annee; r may run past the year's end, and below
// 1 it steps back into the previous years.
void date_du_jour(std::int32_t annee, std::int32_t r, T_DATE& out) {
  correction_bissextile(annee);
  while (r > longueur_annee) {
    r -= longueur_annee;
    ++annee;
    correction_bissextile(annee);
  }
  while (r < 1) {
    --annee;
    correction_bissextile(annee);
    r += longueur_annee;
  }
  int mois = 1;
  while (mois < 12 && r > table_des_mois[mois - 1].Nb_jour) {
    r -= table_des_mois[mois - 1].Nb_jour;
    ++mois;
  }
  out.Annee = annee;
  out.Mois = mois;
  out.Jour = r;
}

}  // namespace

void Julian_to_Date(std::int32_t numero, T_DATE& out) { date_du_jour(numero / 10000, numero % 10000, out); }

void ajoute_un_nombre_de_jour(T_DATE& date, std::int32_t n) {
  // Added to the day of the year rather than to the date number, so that a
  // step back past 1 January does not borrow from the year digits.
  date_du_jour(date.Annee, nombre_de_jour_annee(date) + n, date);
}

std::int32_t Compare_date(const T_DATE& a, const T_DATE& b) {
  std::int32_t na = 0, nb = 0;
  Date_To_Julian(a, na);
  Date_To_Julian(b, nb);
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

std::int32_t Compare_Heure(const T_Heure& a, const T_Heure& b) {
  std::int32_t sa = a.Heure * 3600 + a.Minute * 60 + a.seconde;
  std::int32_t sb = b.Heure * 3600 + b.Minute * 60 + b.seconde;
  return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

std::int32_t Calcule_nb_jour_entre_2_date(const T_DATE& a, const T_DATE& b) {
  if (a.Annee == b.Annee) return nombre_de_jour_annee(b) - nombre_de_jour_annee(a);
  const bool a_first = Compare_date(a, b) < 0;
  const T_DATE& first = a_first ? a : b;
  const T_DATE& last = a_first ? b : a;
  std::int32_t jours = nombre_de_jour_annee(first);
  jours = longueur_annee - jours;  // days left in the earlier year
  for (std::int32_t y = first.Annee + 1; y < last.Annee; ++y) {
    correction_bissextile(y);
    jours += longueur_annee;
  }
  jours += nombre_de_jour_annee(last);
  return a_first ? jours : -jours;
}

T_pc_jour Jour_de_la_semaine(const T_DATE& date) {
  T_DATE origine;
  origine.Jour = 1;
  origine.Mois = 1;
  origine.Annee = 1989;
  std::int32_t n = Calcule_nb_jour_entre_2_date(origine, date) % 7;
  if (n < 0) n += 7;
  return table_des_jours[n];
}

std::string Aujourd_hui() {
  T_DATE d;
  get_system_date(d);
  return Jour_de_la_semaine(d).jour;
}

bool Is_today(std::uint16_t annee, std::uint16_t mois, std::uint16_t jour) {
  T_DATE d;
  get_system_date(d);
  return d.Annee == annee && d.Mois == mois && d.Jour == jour;
}

void get_system_date(T_DATE& date) {
  int y, m, d, h, mi, s;
  today(y, m, d, h, mi, s);
  date.Annee = y;
  date.Mois = m;
  date.Jour = d;
}

void get_heure(T_Heure& heure) {
  int y, m, d, h, mi, s;
  today(y, m, d, h, mi, s);
  heure.Heure = std::uint16_t(h);
  heure.Minute = std::uint16_t(mi);
  heure.seconde = std::uint16_t(s);
}

bool u_date_detail::this_hour_at(const T_Heure& maintenant, std::uint16_t heure, std::uint16_t minute,
                                 std::uint16_t seconde, std::int32_t& out_heures, std::int32_t& out_minutes,
                                 std::int32_t& out_secondes) {
  out_heures = std::int32_t(maintenant.Heure) - heure;
  if (out_heures != 0) return false;
  std::int32_t ecoule = (maintenant.Minute * 60 + maintenant.seconde) - (minute * 60 + seconde);
  out_minutes = ecoule / 60;
  out_secondes = ecoule % 60;
  return true;
}

bool this_hour(std::uint16_t heure, std::uint16_t minute, std::uint16_t seconde, std::uint16_t /*inutilise*/,
               std::int32_t& out_heures, std::int32_t& out_minutes, std::int32_t& out_secondes) {
  T_Heure maintenant;
  get_heure(maintenant);
  return u_date_detail::this_hour_at(maintenant, heure, minute, seconde, out_heures, out_minutes, out_secondes);
}

void Seconde_en_heure(std::int32_t secondes, T_Heure& out) {
  if (secondes < 0) secondes = 0;
  std::int32_t heures = secondes >= 3600 ? secondes / 3600 : 0;
  std::int32_t reste = secondes - heures * 3600;
  out.Heure = std::uint16_t(heures);
  out.Minute = std::uint16_t(reste / 60);
  out.seconde = std::uint16_t(reste % 60);
}

void Get_Heure_minute_seconde(std::int64_t millisecondes, std::int32_t& heures, std::int32_t& minutes,
                              std::int32_t& secondes) {
  heures = static_cast<std::int32_t>(millisecondes / 3600000);
  std::int64_t reste = millisecondes / 1000 - std::int64_t(heures) * 3600;
  minutes = static_cast<std::int32_t>(reste / 60);
  secondes = static_cast<std::int32_t>(reste % 60);
}

TDateTime FileTimeToDateTime(const FILETIME& file_time) {
  FILETIME local;
  if (!FileTimeToLocalFileTime(&file_time, &local)) return 0.0;
  const std::uint64_t steps = (std::uint64_t(local.dwHighDateTime) << 32) | local.dwLowDateTime;
  // 100-nanosecond steps per day, and days from 1 January 1601 to 30 December
  // 1899, the platform's day 0.
  constexpr double kStepsPerDay = 864000000000.0;
  constexpr double kDays1601To1899 = 109205.0;
  return static_cast<double>(steps) / kStepsPerDay - kDays1601To1899;
}

TDateTime TimeAccesFichier(const char* path) {
  if (!path || !*path) return 0.0;
  WIN32_FIND_DATAA data{};
  HANDLE h = FindFirstFileA(path, &data);
  if (h == INVALID_HANDLE_VALUE) return 0.0;
  FindClose(h);
  return FileTimeToDateTime(data.ftLastWriteTime);
}

void date_to_pchar_dd_mm_yyyy(const T_DATE& date, char* buffer) {
  write(buffer, two_digits(date.Jour) + "-" + two_digits(date.Mois) + "-" + four_digits(date.Annee));
}

void date_to_pchar_ddmmyyyy(const T_DATE& date, char* buffer) {
  write(buffer, two_digits(date.Jour) + two_digits(date.Mois) + four_digits(date.Annee));
}

void date_to_pchar_en_clair(const T_DATE& date, char* buffer) {
  write(buffer, std::to_string(date.Jour) + " " + table_des_mois[mois_valide(date.Mois) - 1].Nom + " " +
                    std::to_string(date.Annee));
}

std::string Get_Date_for_trace_logique(const T_DATE& date) {
  return four_digits(date.Annee) + "_" + two_digits(date.Mois) + "_" + two_digits(date.Jour);
}

std::string Get_Date_actuel_for_trace_logique() {
  T_DATE d;
  get_system_date(d);
  return Get_Date_for_trace_logique(d);
}

void date_to_pchar_inverser_yyyy_mm_dd(char* buffer) { write(buffer, Get_Date_actuel_for_trace_logique()); }

std::string Get_Date_actuel() {
  T_DATE d;
  get_system_date(d);
  return std::to_string(d.Jour) + "-" + std::to_string(d.Mois) + "-" + std::to_string(d.Annee);
}

void Heure_en_pchar(const T_Heure& heure, char* buffer, bool forme_longue) {
  if (!forme_longue) {
    write(buffer, two_digits(heure.Heure) + ":" + two_digits(heure.Minute) + ":" + two_digits(heure.seconde));
    return;
  }
  auto part = [](std::uint16_t v, const char* unite) {
    return two_digits(v) + " " + unite + (v == 1 ? "" : "s");
  };
  write(buffer, part(heure.Heure, "heure") + " " + part(heure.Minute, "minute") + " " + part(heure.seconde, "seconde"));
}

void Get_heure_system_pchar(char* buffer) {
  T_Heure h;
  get_heure(h);
  Heure_en_pchar(h, buffer, false);
}

std::string FGet_Date_heure() {
  T_DATE d;
  T_Heure h;
  get_system_date(d);
  get_heure(h);
  char date[64];
  char heure[64];
  date_to_pchar_en_clair(d, date);
  Heure_en_pchar(h, heure, false);
  return std::string(date) + " - " + heure;
}

void Get_Date_heure(char* buffer) { write(buffer, FGet_Date_heure()); }
std::string get_heure_actuelle() { return FGet_Date_heure(); }

std::string Difference_entre_deux_heure(const char* a, const char* b) {
  const long ta = time_field(a, 0) * 3600L + time_field(a, 3) * 60L + time_field(a, 6);
  long tb = time_field(b, 0) * 3600L + time_field(b, 3) * 60L + time_field(b, 6);
  // b is on the next day when it is earlier: an hour that is smaller, and
  // also the same hour with fewer minutes or seconds.
  if (tb < ta) tb += 24L * 3600L;
  const long d = tb - ta;
  return two_digits(d / 3600) + ":" + two_digits(d % 3600 / 60) + ":" + two_digits(d % 60);
}
