#pragma once
// The drawing attributes new shapes take, as they are before any test runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/trec_pref.h"        // trec_pref
#include "foundation/wmain_state.h"      // interface_sombre
#include "model/outil_fleche_filet.h"    // filet_autour_de_la_selection
#include "model/panel_annuler_state.h"   // twpanel_annuler_state_enregistrer
#include "model/tforme_color.h"   // the current brushes and pen
#include "model/tool_defaults.h"  // ppr

namespace document {

// The current drawing attributes new shapes take (ppr's style records, the
// current brushes and pen), as the program has them before any test runs.
// Suites that load or reset them (the style and tool-default tests) leave
// other values behind; every test starts from these (noter_au_depart
// below), and a fixture whose own set-up changes them puts them back again
// (attributs_de_depart().remettre() in its SetUp).
struct AttributsCourants {
  Trec_dess dess;
  Trec_hachure hachure;
  Trec_Ombre ombre;
  Trec_Relief relief;
  TRec_lumiere lumiere;
  Trec_gradian_dialog gradian;
  Trec_degrader degrader;  // a new shape takes its gradient from it
  tagLOGBRUSH brosse{}, brosse_seconde{}, brosse_troisieme{};
  std::uint32_t pinceau = 0, laser = 0;
  std::uint8_t extremite = 0, transparence = 0;

  static AttributsCourants lire() {
    return {ppr.Rec_dess, ppr.Rec_hachure, ppr.Rec_Ombre, ppr.Rec_Relief, ppr.Rec_lumiere, ppr.Rec_gradian, ppr.Rec_degrader, brosse_courante, brosse_seconde_courante, brosse_troisieme_courante,
            couleur_pinceau_courante, couleur_laser_courante, extremite_courante, transparence_par_defaut};
  }
  // Puts them back; the colour lists of the shadow and relief records stay
  // those the program holds now (they own them).
  void remettre() const {
    T_Col_point_couleur* col_ombre = ppr.Rec_Ombre.col_ombre;
    T_Col_point_couleur* col_relief = ppr.Rec_Relief.col_relief;
    ppr.Rec_dess = dess;
    ppr.Rec_hachure = hachure;
    ppr.Rec_Ombre = ombre;
    ppr.Rec_Ombre.col_ombre = col_ombre;
    ppr.Rec_Relief = relief;
    ppr.Rec_Relief.col_relief = col_relief;
    ppr.Rec_lumiere = lumiere;
    ppr.Rec_gradian = gradian;
    ppr.Rec_degrader = degrader;
    brosse_courante = brosse;
    brosse_seconde_courante = brosse_seconde;
    brosse_troisieme_courante = brosse_troisieme;
    couleur_pinceau_courante = pinceau;
    couleur_laser_courante = laser;
    extremite_courante = extremite;
    transparence_par_defaut = transparence;
  }
};

inline AttributsCourants& attributs_de_depart() {
  static AttributsCourants a;
  return a;
}

// The process-wide settings the painters and writers read (the
// preferences, the dark interface, the frame around a dragged selection,
// the shared page record, the undo recording switch), as the program has
// them before any test runs.
struct ReglagesDeDepart {
  PreferenceRecord pref{};
  bool sombre = false;
  bool filet = false;
  Trec_Taille_doc page{};
  bool annulations = true;
  static ReglagesDeDepart lire() {
    return {trec_pref, interface_sombre, filet_autour_de_la_selection, Rec_Taille_doc_partage,
            twpanel_annuler_state_enregistrer};
  }
  void remettre() const {
    trec_pref = pref;
    interface_sombre = sombre;
    filet_autour_de_la_selection = filet;
    Rec_Taille_doc_partage = page;
    twpanel_annuler_state_enregistrer = annulations;
  }
};

inline ReglagesDeDepart& reglages_de_depart() {
  static ReglagesDeDepart r;
  return r;
}

// What a test program notes of the process before its first test and puts
// back before each test, whatever a test shuffled before it left behind:
// one pair of steps per part of the state, registered by the headers that
// know that part (noter_au_depart), here and in the fixtures above the model.
struct PartDeDepart {
  void (*noter)();
  void (*remettre)();
};
inline std::vector<PartDeDepart>& parts_de_depart() {
  static std::vector<PartDeDepart> parts;
  return parts;
}

class NoterLEtatDeDepart : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const PartDeDepart& p : parts_de_depart()) p.noter();
  }
};
class RemettreLEtatDeDepart : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    for (const PartDeDepart& p : parts_de_depart()) p.remettre();
  }
};

// Registers one part; the first registration also sets up the noting and
// the putting back for the whole program.
inline bool noter_au_depart(void (*noter)(), void (*remettre)()) {
  static const bool installe = [] {
    ::testing::AddGlobalTestEnvironment(new NoterLEtatDeDepart);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RemettreLEtatDeDepart);
    return true;
  }();
  (void)installe;
  parts_de_depart().push_back({noter, remettre});
  return true;
}

inline const bool kAttributsDeDepart = noter_au_depart([] { attributs_de_depart() = AttributsCourants::lire(); },
                                                       [] { attributs_de_depart().remettre(); });
inline const bool kReglagesDeDepart = noter_au_depart([] { reglages_de_depart() = ReglagesDeDepart::lire(); },
                                                      [] { reglages_de_depart().remettre(); });

}  // namespace document
