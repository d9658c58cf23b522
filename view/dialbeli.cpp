/*
 * Turns a command id into its one-line hint in two stages: a lookup that yields a string number,
 * then the fetch of that string's text. For undo and redo the lookup also reads the active
 * drawing's undo list and returns the cleaned step label separately, which the text stage appends.
 * Quit is settled before the table, because its hint depends on a preference. Zero is the "no
 * hint" value throughout, and ends as an empty text.
 */
#include "view/dialbeli.h"

#include <cctype>  // isdigit

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // the keep-file preference (quit hint)
#include "model/col_plan.h"                // the undo list
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin

namespace {

// Command ids first..last take string ids chaine.. in order.
struct Plage {
  // Both ends are inclusive, and a single command has `premier` equal to `dernier`.
  std::int32_t premier, dernier, chaine;
};

// Scanned from the top, and the first row holding the id wins: a new row that overlaps an earlier
// one would be hidden by it. Unrelated commands may share a string, as 430 to 433 do.
constexpr Plage kTable[] = {
    {42, 42, 1134},     {44, 44, 1107},     {100, 101, 1},      {102, 102, 7},      {103, 103, 249},
    {105, 105, 86},     {106, 106, 29},     {107, 107, 8},      {108, 109, 27},     {111, 111, 30},
    {112, 112, 166},    {115, 115, 14},     {116, 116, 103},    {117, 117, 164},    {118, 118, 96},
    {119, 119, 13},     {120, 120, 9},      {121, 123, 3},      {127, 127, 108},    {129, 129, 12},
    {130, 130, 110},    {132, 132, 94},     {133, 133, 16},     {134, 134, 23},     {135, 136, 139},
    {137, 137, 163},    {201, 201, 2023},   {205, 205, 200},    {207, 207, 49},     {208, 208, 48},
    {220, 220, 21},     {221, 221, 183},    {224, 224, 141},    {225, 225, 109},    {229, 229, 22},
    {230, 230, 18},     {232, 233, 19},     {234, 235, 24},     {236, 236, 17},     {290, 290, 137},
    {430, 430, 188},    {431, 431, 188},    {432, 432, 188},    {433, 433, 188},    {434, 434, 189},
    {498, 498, 155},    {501, 502, 64},     {503, 503, 69},     {504, 504, 66},     {505, 505, 182},
    {506, 506, 258},    {507, 507, 246},    {508, 508, 245},    {509, 509, 247},    {510, 511, 1012},
    {513, 513, 68},     {514, 514, 135},    {600, 600, 256},    {614, 614, 180},    {620, 621, 87},
    {622, 622, 93},     {623, 623, 138},    {678, 678, 159},    {701, 701, 64},     {702, 702, 253},
    {703, 705, 250},    {706, 706, 254},    {708, 708, 255},    {719, 719, 143},    {729, 729, 144},
    {744, 744, 1116},   {776, 776, 142},    {777, 777, 147},    {778, 779, 145},    {781, 781, 153},
    {783, 783, 1118},   {786, 786, 154},    {788, 788, 152},    {789, 789, 151},    {790, 790, 152},
    {791, 791, 151},    {792, 792, 152},    {793, 793, 151},    {794, 794, 1114},   {795, 795, 1104},
    {797, 799, 148},    {800, 800, 162},    {809, 809, 156},    {811, 811, 157},    {813, 814, 160},
    {819, 819, 1094},   {829, 829, 165},    {830, 830, 167},    {856, 856, 1095},   {858, 859, 1096},
    {866, 866, 1120},   {872, 872, 1099},   {995, 995, 1101},   {996, 996, 158},    {997, 997, 207},
    {998, 998, 61},     {1200, 1200, 43},   {1201, 1201, 236},  {1202, 1202, 44},   {1203, 1203, 123},
    {1205, 1205, 187},  {1206, 1208, 33},   {1209, 1210, 37},   {1211, 1211, 40},   {1212, 1212, 39},
    {1213, 1214, 41},   {1215, 1215, 236},  {1216, 1216, 236},  {1217, 1218, 177},  {1219, 1219, 90},
    {1220, 1220, 89},   {1221, 1221, 136},  {1222, 1222, 185},  {1223, 1223, 184},  {9001, 9001, 1132},
    {9020, 9020, 1055}, {9066, 9066, 1105}, {9147, 9147, 1098}, {9175, 9175, 1125}, {9183, 9183, 1072},
    {9185, 9185, 1110}, {9187, 9187, 169},  {9189, 9189, 170},  {9465, 9465, 1145}, {9478, 9478, 1100},
    {9511, 9511, 1123}, {9514, 9514, 1124}, {9532, 9532, 1106}, {9616, 9616, 1121}, {9643, 9643, 1133},
    {9904, 9904, 1112}, {9907, 9907, 1122}, {10118, 10118, 1138}, {10133, 10133, 1109}, {10136, 10136, 1113},
    {10142, 10142, 1117}, {10174, 10174, 1111}, {10176, 10176, 1108}, {10184, 10184, 1115}, {10190, 10190, 1116},
    {10198, 10198, 1147}, {10220, 10220, 1137}, {10225, 10225, 1139}, {10228, 10231, 1140}, {10237, 10237, 1144},
    {10245, 10245, 1146}, {10255, 10255, 199},  {10256, 10256, 2022}, {10257, 10257, 2021}, {10331, 10331, 2333},
};

constexpr std::int32_t kQuitter = 131;
constexpr std::int32_t kAnnuler = 133;
constexpr std::int32_t kRefaire = 134;

}  // namespace

std::string Action_du_pas_d_annulation(const std::string& label) {
  std::string t = label;
  // The clock of recording ("12:03:04 ") goes first.
  if (t.size() > 2 && std::isdigit(static_cast<unsigned char>(t[0])) != 0 && t.find(':') < t.find(' ')) {
    // In "12:03:04 Le carré" the colon at 2 comes before the blank at 8, so 9 characters go. "3
    // points : a" keeps its number, its first blank coming before the colon. A clock with no blank
    // after it leaves an empty label.
    t.erase(0, t.find(' ') == std::string::npos ? t.size() : t.find(' ') + 1);
  }
  // A timed step ends with ", " and its duration ("5 ms", "1 seconde 20 ms",
  // "3 ms 4 Cœurs"): always a number first and "ms" in it.
  const auto virgule = t.rfind(", ");
  // The last ", " is the one tested, so commas inside the action survive. "Trait, rouge" stays
  // whole for want of a digit, and "Trait, 5 cm" for want of "ms". The length test keeps the digit
  // check within the text when the label ends in ", ".
  if (virgule != std::string::npos && virgule + 2 < t.size() &&
      std::isdigit(static_cast<unsigned char>(t[virgule + 2])) != 0 && t.find("ms", virgule) != std::string::npos)
    t.erase(virgule);
  return t;
}

std::int32_t Cherche_strid(std::int32_t id, std::int32_t& genre, std::string& texte) {
  genre = 0;
  texte.clear();
  if (id == 0) return 0;
  // Quit has no row in the table, so it must be answered before the search.
  if (id == kQuitter) return trec_pref.bool_check_Maintenir_les_donner_dessiner ? 168 : 11;
  std::int32_t chaine = 0;
  for (const Plage& p : kTable)
    if (id >= p.premier && id <= p.dernier) {
      // The offset within the range carries over to the strings: command 122 lies in 121..123,
      // which starts at string 3, and gets 4.
      chaine = p.chaine + (id - p.premier);
      break;
    }
  if (id == kAnnuler || id == kRefaire) {
    const tcol_plan* dessin = Disque_window_dessin();
    const Tannuler_list* liste = dessin != nullptr ? dessin->annuler_liste.get() : nullptr;
    if (liste != nullptr && liste->count() > 0) {
      // The current position is the step undo would take back, and the one after it is the step
      // redo would replay: at position 4, undo names step 4 and redo step 5. A null step leaves
      // `texte` empty while the hint number is still returned.
      const std::int32_t i = id == kAnnuler ? liste->current_position : liste->current_position + 1;
      if (const Tannuler_object* pas = liste->at(i)) texte = Action_du_pas_d_annulation(pas->ce_nom_de_l_element_annuler);
    }
  }
  return chaine;
}

std::string Texte_d_aide_de_la_commande(std::int32_t id) {
  std::int32_t genre = 0;
  std::string etape;
  const std::int32_t chaine = Cherche_strid(id, genre, etape);
  if (chaine == 0) return {};
  std::string t = Texte_de_la_chaine(chaine);
  // "#<number>": a hint whose wording is not known; nothing is better than its number.
  if (t.empty() || t[0] == '#') return {};
  // Added only when a step was found, so undo with an empty list shows the plain hint without a
  // dangling colon.
  if (!etape.empty()) t += " : " + etape;
  return t;
}
