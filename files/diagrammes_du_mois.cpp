// The month diagrams of use, drawn into a layer from the usage log.
#include "files/diagrammes_du_mois.h"

#include <cmath>    // cos, sin
#include <fstream>  // the day files
#include <string>
#include <numbers>  // std::numbers::pi

#include "files/d_tracelog.h"           // Get_nom_fichier_trace_log
#include "foundation/hls_rvb.h"         // hls_to_tcolorref
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/progress_line.h"   // Affiche_une_ligne_de_progression
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/trec_pref.h"       // the preferences
#include "foundation/u_date.h"          // get_system_date, table_des_mois
#include "foundation/wmain_state.h"     // interface_sombre
#include "foundation/wutil_files.h"     // file_existe
#include "framework/message_box.h"      // MessageBox
#include "framework/status_line.h"      // Unit_status
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/system/paths.h"      // to_linux_path
#include "platform/win/dialogs.h"       // MB_, IDYES
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

constexpr const char* kLegende =
    "Une fonction de l'utilisation des indices en couleurs sur les périodes d'utilisations";
constexpr std::uint16_t kQuestionCirculaire = 8383;
constexpr std::int32_t kAnnulerAffichagePeriodique = 1520;

bool chiffre(char c) { return c >= '0' && c <= '9'; }

std::int32_t maximum_du_mois(const std::array<std::int32_t, 24>& heures) {
  std::int32_t m = 0;
  for (std::int32_t v : heures) m = v > m ? v : m;
  return m;
}

std::string nom_du_mois(int m) { return table_des_mois[m - 1].Nom; }

// Shows the wait cursor when the preference asks for it; gives back the
// cursor to restore (nil: nothing to restore).
HCURSOR curseur_d_attente() {
  if (!trec_pref.bool_check_afficher_le_curseur_d_attente) return nullptr;
  return SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

}  // namespace

void Analyse_ce_trace_log(const std::string& fichier, Compteurs_horaires& compteurs, std::int32_t mois) {
  if (mois < 1 || mois > 12) return;
  std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.size() > 1024) ligne.resize(1024);
    std::size_t deux_points = ligne.find(':');
    if (deux_points == std::string::npos) continue;
    // A drive letter's colon ("c:\") is no time: the next one is.
    if (deux_points + 1 < ligne.size() && ligne[deux_points + 1] == '\\') {
      deux_points = ligne.find(':', deux_points + 1);
      if (deux_points == std::string::npos) continue;
    }
    if (deux_points < 2 || !chiffre(ligne[deux_points - 2]) || !chiffre(ligne[deux_points - 1])) continue;
    int h = (ligne[deux_points - 2] - '0') * 10 + (ligne[deux_points - 1] - '0');
    if (h == 0) h = 24;
    if (h > 24) continue;
    ++compteurs[std::size_t(mois - 1)][std::size_t(h - 1)];
  }
}

Compteurs_horaires Compter_l_annee(std::int32_t annee, bool progression) {
  Compteurs_horaires c{};
  for (int m = 1; m <= 12; ++m) {
    if (progression) Affiche_une_ligne_de_progression(m * 100 / 12, false, 0, 0, 0);
    for (int d = 1; d <= 31; ++d) {
      const std::string f = Get_nom_fichier_trace_log(d, m, annee);
      if (file_existe(f)) Analyse_ce_trace_log(f, c, m);
    }
  }
  return c;
}

COLORREF Couleur_de_l_indice(std::int32_t v, std::int32_t maximum, bool sombre) {
  if (maximum <= 0) return 0;
  if (sombre) {
    const int t = v * 255 / maximum;
    return RGB(t, t, t);
  }
  COLORREF c = 0;
  double teinte = double(v) * 360.0 / double(maximum);
  if (teinte >= 360.0) teinte = 0;
  hls_to_tcolorref(teinte, 0.5, 1.0, c);
  return c;
}

void Dessiner_le_diagramme_circulaire(TCalque& calque, T2DPOINT taille, const Compteurs_horaires& compteurs,
                                      bool montrer_les_mois_vides) {
  const double cx = taille.x / 2, cy = taille.y / 2;
  const double R = double(pas_round(taille.x * 0.5 * 0.75));
  const double r_etiquette = double(pas_round((taille.x / 2) * 0.82));
  auto P = [&](double a, double r, double& x, double& y) {
    x = cx + r * std::cos(a);
    y = cy - r * std::sin(a);
  };
  const bool sombre = interface_sombre;
  // The caption takes the colour last used; nothing drawn at all leaves it
  // in the month names' colour.
  COLORREF derniere = sombre ? 0x00FF00 : 0xFF0000;
  for (int m = 1; m <= 12; ++m) {
    const auto& heures = compteurs[std::size_t(m - 1)];
    const std::int32_t M = maximum_du_mois(heures);
    const double a0 = (m - 1) / 12.0 * 2 * std::numbers::pi, a1 = m / 12.0 * 2 * std::numbers::pi;
    for (int h = 1; h <= 24; ++h) {
      const std::int32_t v = heures[std::size_t(h - 1)];
      if (h == 1 && (M > 0 || montrer_les_mois_vides)) {
        double x = 0, y = 0;
        P((m - 0.5) / 12.0 * 2 * std::numbers::pi, r_etiquette, x, y);
        derniere = sombre ? 0x00FF00 : 0xFF0000;
        calque.Ds_add_little_texte_center_on_this_point(x, y, 0.0, 18, nom_du_mois(m), derniere, nom_du_mois(m));
      }
      if (M > 0) {
        const COLORREF c = Couleur_de_l_indice(v, M, sombre);
        const double r1 = (h - 1) * R / 24, r2 = h * R / 24;
        double x = 0, y = 0;
        P(a0, r1, x, y);
        calque.Ds_Start_path(x, y);
        P(a1, r1, x, y);
        calque.Ds_Add_relative_ligne(x, y);
        P(a1, r2, x, y);
        calque.Ds_Add_relative_ligne(x, y);
        P(a0, r2, x, y);
        calque.Ds_Add_relative_ligne(x, y);
        calque.Ds_Close_path();
        calque.Ds_Set_stroke_color(c ^ 0xFFFFFF);
        calque.Ds_Set_Fill_color(c);
        calque.Ds_Add_ce_chemin();
        calque.Ds_Add_name_l_element("Mois " + nom_du_mois(m) + " " + std::to_string(h) + " Heure " +
                                     std::to_string(v * 100 / M) + "%");
        derniere = c;
      } else if (montrer_les_mois_vides) {
        double x = 0, y = 0;
        P(a0, h * R / 24, x, y);
        calque.Ds_Start_path(x, y);
        P(a1, h * R / 24, x, y);
        calque.Ds_Add_relative_ligne(x, y);
        calque.Ds_Set_stroke_color(0x0000FF);
        calque.Ds_Add_ce_chemin();
        derniere = 0x0000FF;
      }
    }
  }
  calque.Ds_add_little_texte_center_on_this_point(std::int32_t(cx), 1000, 0, 18, kLegende, derniere, "Périodes");
  Unit_status::Show_a_message_cours_and_a_color(kLegende, derniere, 5000);
}

void Dessiner_la_grille(TCalque& calque, const Compteurs_horaires& compteurs) {
  const bool sombre = interface_sombre;
  for (int q = 1; q <= 12; ++q) {
    const auto& heures = compteurs[std::size_t(q - 1)];
    const std::int32_t M = maximum_du_mois(heures);
    if (M <= 0) continue;
    for (int j = 1; j <= 24; ++j) {
      const std::int32_t v = heures[std::size_t(j - 1)];
      const COLORREF c = Couleur_de_l_indice(v, M, sombre);
      calque.Ds_add_rectangle(q * 333 + 500, (j * 333) / 2 + 500, 333, 166, v != 0);
      calque.Ds_de_cette_couleur(c);
      calque.Ds_Add_ce_chemin();
      calque.Ds_Add_name_l_element("Mois " + nom_du_mois(q) + " " + std::to_string(j) + " Heure " +
                                   std::to_string(v * 100 / M) + "% " + std::to_string(v) + "/" + std::to_string(M));
    }
    // M > 0: the month has a non-zero hour.
    calque.Ds_add_little_texte(q * 333 + 628, 4829, 0, 12, std::to_string(q), sombre ? 0x00FFFF : 0xFF0000);
  }
  const COLORREF couleur_des_heures = sombre ? 0xFFFF00 : 0xFF0000;
  for (int h = 1; h <= 24; ++h)
    calque.Ds_add_little_texte(167, ((h + 1) * 333) / 2 + 500, 0, 12, std::to_string(h) + (h == 24 ? "h" : ""),
                               couleur_des_heures);
  Unit_status::Show_a_message_cours_and_a_color(kLegende, couleur_des_heures, 5000);
}

namespace {

std::int32_t annee_courante() {
  T_DATE d{};
  get_system_date(d);
  return d.Annee;
}

}  // namespace

void Show_round_month_circulaire(TCalque& calque, T2DPOINT taille) {
  HCURSOR avant = curseur_d_attente();
  const Compteurs_horaires c = Compter_l_annee(annee_courante(), true);
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  Dessiner_le_diagramme_circulaire(calque, taille, c, !trec_pref.bool_Options_a_zorid_cochers_par_default || ctrl);
  if (avant != nullptr) SetCursor(avant);
}

void Show_round_month(TCalque& calque) {
  HCURSOR avant = curseur_d_attente();
  Dessiner_la_grille(calque, Compter_l_annee(annee_courante(), false));
  if (avant != nullptr) SetCursor(avant);
}

void Representer_l_utilisation_periodique(TDisque_window& w) {
  TCalque* calque = Services_de(w).wmsg.col_dessin != nullptr ? Services_de(w).wmsg.col_dessin->Get_calque_actif() : nullptr;
  if (calque != nullptr) {
    if (MessageBox(Services_de(w).Poignee(), kQuestionCirculaire, MB_YESNO | MB_ICONQUESTION) == IDYES)
      Show_round_month_circulaire(*calque, Rec_Taille_doc_partage.taille_ecran);
    else
      Show_round_month(*calque);
  }
  Services_de(w).Redraw(kAnnulerAffichagePeriodique);
}
