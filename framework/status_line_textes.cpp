// The texts of the status line, built without any window so that every
// wording can be checked on its own.

#include "framework/status_line.h"

#include <cstdlib>  // llabs

#include "foundation/unity.h"        // Obtenir_Temps_estimer, local_TcolorRef_to_text_html
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "platform/vcl/sysutils.h"   // FloatToStrF

namespace Unit_status {

std::string Chercher_le_nom_de_la_couleur(COLORREF couleur) { return Recherche_couleur_plus_proche(couleur); }
// `nom` is replaced, not appended to, and ends up empty when no name is found.
void Chercher_le_nom_de_la_couleur(COLORREF couleur, std::string& nom) { nom = Chercher_le_nom_de_la_couleur(couleur); }

namespace textes {

namespace {

std::string grouper(std::int64_t valeur, char separateur) {
  // The magnitude in unsigned arithmetic, so that the lowest value groups too.
  const bool negatif = valeur < 0;
  // -9223372036854775808 has the magnitude 9223372036854775808, which fits in uint64_t but not in
  // int64_t.
  const std::uint64_t m = negatif ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
  const std::string chiffres = std::to_string(m);
  std::string s;
  const std::size_t n = chiffres.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n - i is the number of digits still to write. For 1234567 a separator goes in before i = 1
    // (6 left) and i = 4 (3 left), giving "1 234 567". The i > 0 test keeps 123456, which has 6
    // left at the start, from opening with a separator.
    if (i > 0 && (n - i) % 3 == 0) s += separateur;
    s += chiffres[i];
  }
  // The sign is added after the grouping and so is not counted as a digit: -123456 gives "-123
  // 456".
  return negatif ? "-" + s : s;
}

std::string pluriel(bool plusieurs) { return plusieurs ? "s" : ""; }

// "Seconde" part of the reading times: " " + s + " Seconde" ("s" from 2),
// nothing for 0 s.
std::string secondes_de_lecture(std::int32_t s) {
  if (s == 0) return std::string();
  return " " + std::to_string(s) + " Seconde" + pluriel(s >= 2);
}

// The milliseconds of the reading times: " " + ms + " millisecond" + "e" ("s" when not 0).
std::string millisecondes_de_lecture(std::int32_t ms) {
  return " " + std::to_string(ms) + " millisecond" + "e" + pluriel(ms != 0);
}

}  // namespace

std::string grouper_par_blancs(std::int64_t valeur) { return grouper(valeur, ' '); }
std::string grouper_par_points(std::int64_t valeur) { return grouper(valeur, '.'); }

// Seconds are not carried into minutes: 61500 gives "61 Secondes 500 millisecondes".
std::string duree(std::int32_t ms) {
  const std::int32_t s = ms / 1000;
  const std::int32_t reste = ms % 1000;
  std::string texte;
  if (s != 0) texte = std::to_string(s) + " " + "Seconde" + (s > 1 ? "s " : " ");
  return texte + std::to_string(reste) + " millisecond" + "e" + pluriel(reste > 1);
}

std::string message_et_temps(const std::string& text, std::int32_t ms) { return text + " " + duree(ms); }

std::string avec_les_coeurs(const std::string& text, std::int32_t coeurs) {
  return text + " " + std::to_string(coeurs) + " " + "Cœur" + pluriel(coeurs >= 2) + " ";
}

// The core text already ends with a blank and message_et_temps adds its own, so two blanks stand
// before the duration: "Calcul", 1500 and 4 give "Calcul 4 Cœurs  1 Seconde 500 millisecondes".
std::string message_et_temps_coeurs(const std::string& text, std::int32_t ms, std::int32_t coeurs) {
  return message_et_temps(avec_les_coeurs(text, coeurs), ms);
}

std::string temps_de_lecture(std::int32_t ms) {
  // Each part brings its own leading blank, so a missing seconds part leaves no double blank: 500
  // gives "Temps de lecture 500 millisecondes".
  return "Temps de lecture" + secondes_de_lecture(ms / 1000) + millisecondes_de_lecture(ms % 1000);
}

std::string temps_de_lecture_et_fichier(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                        bool ecriture) {
  // The choice between the two literals yields a plain character pointer; wrapping it in
  // std::string is what lets + join the rest. The size is grouped with dots here, 1234567 as
  // "1.234.567", while the other size texts use blanks.
  return std::string(ecriture ? "Temps d'écriture" : "Temps de lecture") + secondes_de_lecture(ms / 1000) +
         millisecondes_de_lecture(ms % 1000) + " - " + "Fichier" + " '" + nom + "' " + "Taille du fichier = " +
         grouper_par_points(taille) + " " + "Octets";
}

std::string taille_du_fichier(std::int64_t taille, bool plusieurs) {
  return std::string(plusieurs ? "Taille des fichiers = " : "Taille du fichier = ") + grouper_par_blancs(taille) +
         " " + "Octets";
}

std::string resolution(std::int32_t largeur, std::int32_t hauteur) {
  // Two blanks meet before the colon: 640 and 480 give "Avec une résolution de  : (640 x 480)
  // Pixels".
  return std::string("Avec une résolution de ") + " : (" + std::to_string(largeur) + " x " +
         std::to_string(hauteur) + ") " + "Pixels";
}

std::string taille_et_resolution(std::int64_t taille, std::int32_t largeur, std::int32_t hauteur) {
  return "Taille du fichier = " + grouper_par_blancs(taille) + " " + "Octets" + " - " + resolution(largeur, hauteur);
}

std::string facteur_de_zoom(double taux, std::int32_t largeur, std::int32_t hauteur) {
  // The rate is written with three fixed decimals, so 12.5 shows as 12.500 with the decimal
  // separator in force. The text ends with a blank and, unlike resolution, without "Pixels".
  return "Taux de conversion de l'image : " + FloatToStrF(taux, ffFixed, 15, 3) + " % " +
         "Avec une résolution de " + " : (" + std::to_string(largeur) + " x " + std::to_string(hauteur) + ") ";
}

std::string nombre_de_fichiers_et_taille(std::int32_t nombre, std::int64_t total) {
  return "Nombre de fichiers " + std::to_string(nombre) + " soit " + grouper_par_blancs(total) + " " + "Octets";
}

std::string taille_des_donnees(std::int64_t valeur) {
  return "Vous avez placer en mémoire " + grouper_par_blancs(valeur) + " Octets";
}

std::string duree_de_l_operation(std::int64_t ecoule, std::int32_t coeurs, bool monocoeur,
                                 std::int32_t processeurs) {
  if (ecoule == 0) return std::string();
  std::string s = "Cette opération à durée plus de " + grouper_par_blancs(ecoule) + " " + "Milliseconde" +
                  pluriel(ecoule > 1);
  // A core count other than 0 wins, and the last two arguments are then ignored. With 1500, 0,
  // false and 8 the text ends in "1 500 Millisecondes Nb Core = 8".
  if (coeurs != 0) return s + " sur " + std::to_string(coeurs) + " " + "Cœur" + pluriel(coeurs > 1);
  return s + " Nb Core = " + std::to_string(monocoeur ? 1 : processeurs);
}

std::string temps_d_execution(std::int32_t ms) {
  if (ms == 0) return std::string();
  // The digits are not grouped here: 1500 stays "1500", where duree_de_l_operation writes "1 500".
  return "Cette opération à durée plus de " + std::to_string(ms) + " " + "Milliseconde" + pluriel(ms > 1);
}

std::string evolution(const std::string& text, std::int64_t debut, std::int64_t total, std::int64_t fait) {
  // The estimator takes the steps done first and the start last, the reverse of this function's
  // order; all three are 64-bit integers, so the compiler would not notice a swap.
  return text + " " + Obtenir_Temps_estimer(fait, total, debut, true);
}

std::string couleur(COLORREF couleur, const std::string& nom, const std::string& text) {
  // The zero fill makes the buffer an empty string until it is written; "#RRGGBB" needs 8 of the
  // 16 bytes with its end mark.
  char html[16] = {};
  local_TcolorRef_to_text_html(couleur, html, false, true);
  // The name is not looked up here: the caller passes it, and an empty one leaves the code to open
  // the text without a leading blank.
  std::string s = nom.empty() ? std::string(html) : nom + " " + html;
  if (!text.empty()) s += " " + text;
  return s;
}

}  // namespace textes
}  // namespace Unit_status
