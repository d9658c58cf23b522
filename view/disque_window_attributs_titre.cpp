// The processor timing test (22), the start-up time in the main frame's
// title, and the title that names the document and its modified state.
#include <algorithm>  // max
#include <cstring>  // strlen
#include <string>

#include "framework/message_box.h"   // MessageBox_PC
#include "foundation/wutil.h"        // maintenant_ms
#include "platform/system/clock.h"   // GetTickCount
#include "platform/win/dialogs.h"    // MB_OK
#include "platform/win/win.h"        // the frame's title
#include "framework/status_line.h"   // grouper_par_points
#include "view/disque_window_base.h"
#include "view/disque_window_attributs.h"  // Titre_du_document, last_car_is

std::int64_t tick_du_demarrage = 0;
std::int64_t tick_du_dernier_chargement = 0;

namespace {
constexpr const char* kFinDuTitre = "Zorid-Rozo";
// The text the timing loop compares its ends with: 18 characters.
constexpr const char* kTexteCompare = "301.663 298.275 mo";
// How long the start-up report stays on the status line (ms).
constexpr std::int32_t kDureeDuRapportDuDemarrage = 9000;
}  // namespace

bool last_car_is(const char* s) {
  if (s == nullptr) return false;
  const std::size_t n = std::strlen(s);
  const std::size_t total = std::strlen(kTexteCompare);
  if (n > total) return false;
  return std::strcmp(kTexteCompare + (total - n), s) == 0;
}

// The name as it is on the disk: here "plan.ato" and "Plan.ato" are two files.
std::string Titre_du_document(const std::string& nom, bool modifie) {
  return (modifie ? "+*+ " : "") + nom + " - " + kFinDuTitre;
}

void TDisque_window_base::Occupation_du_processeur() {
  auto debut = GetTickCount();
  // The result is kept so that the loop is really run.
  volatile bool vrai = false;
  for (std::int32_t i = 0; i <= 10000000; ++i) vrai = last_car_is(" mo");
  (void)vrai;
  std::string t = "Le temp d'utilisation de cette fonction compos\u00e9e d'une boucle de 10 million d'it\u00e9rations est de " +
                  std::to_string(GetTickCount() - debut) + " millisecondes.";
  MessageBox_PC(hwindow, t.c_str(), MB_OK);
  debut = GetTickCount();
  Invalidate();
  if (hwindow != nullptr) UpdateWindow(hwindow);
  t = "Le temp d'affichage de cette \u00e9cran est de " + std::to_string(GetTickCount() - debut) + " millisecondes.";
  MessageBox_PC(hwindow, t.c_str(), MB_OK);
}

std::int32_t Tick_du_demarrage_du_programme() {
  // The start is kept on the steady clock; the title counts on the tick count.
  if (tick_du_demarrage == 0) return 0;
  return std::int32_t(std::int64_t(GetTickCount()) - (maintenant_ms() - tick_du_demarrage));
}

void TDisque_window_base::Indiquer_le_temps_d_ouverture_au_chargement_du_logiciel(std::int32_t debut) {
  if (hwindow == nullptr) return;
  // A start with nothing loaded since took no time loading; the times
  // count from the start, never before it.
  const std::int64_t chargement = std::max<std::int64_t>(tick_du_dernier_chargement, debut) - debut;
  const std::int64_t ecoule = std::max<std::int64_t>(std::int64_t(GetTickCount()) - debut, 0);
  const std::string rapport = "Indique le temps d'ouverture au_chargement du programme  " +
                              Unit_status::textes::grouper_par_points(chargement) + " Milli-Secondes" +
                              "Temps pour ellaps\u00e9 " + Unit_status::textes::grouper_par_points(ecoule) + " Ms" +
                              " " + kFinDuTitre;
  // On the status line: the frame's title keeps the drawing's name.
  Unit_status::Show_a_message(rapport.c_str(), kDureeDuRapportDuDemarrage, kStatusNoir, 0);
}
