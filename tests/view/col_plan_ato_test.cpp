// The native text writer: the document lines byte for byte against the
// layout's literal lines (clock pinned), the element blocks framed by their
// layer lines, the layer writing split over workers equal to the sequential
// file, the undo section decoded from memory, a failing element writer, and
// the save through a temporary file.

#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/col_plan_fixture.h"
#include "foundation/taille_doc_state.h"
#include "foundation/uregedit.h"
#include "foundation/table_des_chaines.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "model/index_color.h"
#include "shell/wmain.h"
#include "view/disque_window.h"

namespace {

using document::bloc;
using document::carre;
using document::contenu;
using document::DocumentTest;
using document::ElementQuiEchoue;

// The lines as the file holds them: Windows-1252 (only "é" occurs here), CR LF.
std::string fichier(const std::vector<std::string>& lignes) {
  std::string t;
  for (std::string l : lignes) {
    // Each "é" is two bytes in this UTF-8 source and one byte in the file, hence the length of 2
    // in the replacement. The loop ends because the single byte E9 no longer matches the search.
    for (std::size_t p; (p = l.find("é")) != std::string::npos;) l.replace(p, 2, "\xE9");
    t += l + "\r\n";
  }
  return t;
}

// The header for the settings made in SetUp: the file name, white paper from 0xFFFFFF and the
// 192,192,192 border from 0xC0C0C0. A test that changes a setting must alter a copy of this list.
const std::vector<std::string> kEntete = {
    "*Created by Zorid Rozo",
    "*Filename=a.ato",
    "*Version=15.4",
    "*Champs omis=style fixe",
    "*Unit is twips, 1440 unités par pouce de 25,4 mm.",
    "*Schéma:https://zizire.org",
    "*Date=14 Mars 2026",
    "*Time=09:05:07",
    "*Video inverse=0",
    "*Indicateur Numéro index=0",
    "*Mode video=Non",
    "*Four screen=0",
    "*Guide xor=0",
    "*Guide not=0",
    "*Paper color=255,255,255",
    "*Border-color=192,192,192",
    "",
    "*Grid enable=0",
    "*Grid upper=0",
    "*Grid active=0",
    "*Grid plus=0",
    "*Grid isometric=0",
    "*Grid square=0",
    "*Grid sinus=0",
    "*Grid smooth=0",
    "*Grid index=0",
    "*Grid color=12632256",
    "*Grid secondary color=8421504",
    "*Grid repetition=0",
    "*Grid amplitude=0",
    "*Grid lumiere=0",
    "*Grid saturation=0",
    "",
    "*Grid pas x=567",
    "*Grid pas y=567",
    "*Grid pas z=567",
    "*Grid mag x=567",
    "*Grid mag y=567",
    "*Grid mag z=567",
    "",
};

// The first list is taken by value, so joining onto the shared constants leaves them intact.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class EcritureTexte : public DocumentTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, then the globals read by the header get fixed values. Without
    // them the expected bytes would depend on what an earlier test left behind.
    DocumentTest::SetUp();
    ecriture_binaire = false;
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    Rec_Taille_doc_partage.couleur_cadre_externe = 0xC0C0C0;
    video_inverse = false;
    trec_pref.afficher_index = 0;
    a_.nom_de_fichier = "a.ato";
  }
  void TearDown() override {
    // The page record is shared between tests, so it goes back to its default before the base
    // class cleans up.
    Rec_Taille_doc_partage = Trec_Taille_doc{};
    DocumentTest::TearDown();
  }
  // Writes into a fresh stream and returns all its bytes. The error flag comes back only when the
  // caller asks for it, so tests that pass no pointer judge by the text alone.
  std::string ecrire(tcol_plan& d, bool* erreur_out = nullptr) {
    TMemoryStream s;
    bool erreur = false;
    d.Export_ato(&s, a_, erreur);
    if (erreur_out) *erreur_out = erreur;
    return contenu(s);
  }
  TArguments_export_ato a_;
};

// The pinned clock makes the elapsed time 0. The space after the closing quote belongs to the
// format. With two layers a count line goes between these two, which is why some tests use the
// first entry alone.
const std::vector<std::string> kFin = {"*Temps d'écriture 0 milliseconde - Fichier 'a.ato' ", "*EOF"};

// The layer lines of a new drawing's one layer, active, without elements.
std::vector<std::string> calque_vide(const std::string& nom, bool actif) {
  // The name line also ends with a space. The "actif" line exists only for the active layer and
  // stands right after the visibility; an inactive layer simply lacks it.
  std::vector<std::string> l = {"*", "Layer name=\"" + nom + "\" ", "visible=true"};
  if (actif) l.push_back("actif");
  return plus(l, {"zmini=0", "zmaxi=0", "colorlayer=0", "*Selection"});
}

// A drawing without elements still writes its layers, so that it reads back
// with them; a layer without elements has no end line.
TEST_F(EcritureTexte, DrawingWithoutElementsWritesItsLayersWithoutEndLines) {
  // A new drawing already owns one active layer named "Calque", so there is a layer block although
  // nothing was added.
  tcol_plan d;
  const std::vector<std::string> milieu = {"*X_origine=0", "*Y_origine=0", "*colorbylayer=0", "*filiairebylayer=0",
                                           "*",            "*",            "*Allow_frame=0"};
  EXPECT_EQ(ecrire(d), fichier(plus(plus(plus(kEntete, milieu), calque_vide("Calque", true)), kFin)));

  d.list_calque->Add(new TCalque("Vide"));
  // The second layer brings in the count line, absent with a single layer, and does not take over
  // the active mark.
  EXPECT_EQ(ecrire(d), fichier(plus(plus(plus(plus(kEntete, milieu), calque_vide("Calque", true)),
                                         calque_vide("Vide", false)),
                                    {kFin[0], "*Nombre de calque = 2", "*EOF"})));
}

TEST_F(EcritureTexte, HeaderReadsTheCompatibilityAndRendererSettings) {
  // Both settings are stored before the export, which reads them while writing the header.
  RegWritePrivateProfileString("Configurer Page", Texte_de_la_chaine(2336).c_str(), "Oui");
  RegWritePrivateProfileString("Zizire N°15", "Anti-Crenelage", "Plus");
  tcol_plan d;
  const std::string texte = ecrire(d);
  // The compatibility line has a fixed place, between the omitted fields and the unit line, so the
  // neighbours are part of the searched text.
  EXPECT_NE(texte.find(fichier({"*Version=15.4", "*Champs omis=style fixe", "*Compatitibilité des fichiers avec la version 10 Rezuzari expensé ON",
                                "*Unit is twips, 1440 unités par pouce de 25,4 mm."})),
            std::string::npos);
  EXPECT_NE(texte.find(fichier({"*Mode video=Plus"})), std::string::npos);
}

TEST_F(EcritureTexte, FileNameRule) {
  EXPECT_EQ(lignes_du_nom_de_fichier("a.ato"), (std::vector<std::string>{"*Filename=a.ato"}));
  // 11 characters of folder and 15 of name make 26, the longest path still written on one line.
  // One more character, 27, splits it into path and name.
  const std::string vingt_six = "c:\\dessins\\0123456789a.ato";
  ASSERT_EQ(vingt_six.size(), 26u);
  EXPECT_EQ(lignes_du_nom_de_fichier(vingt_six), (std::vector<std::string>{"*Filename=" + vingt_six}));
  const std::string vingt_sept = "c:\\dessins\\0123456789ab.ato";
  EXPECT_EQ(lignes_du_nom_de_fichier(vingt_sept),
            (std::vector<std::string>{"*Path=c:\\dessins\\", "*Filename=0123456789ab.ato"}));
  // The drive stays with the first folder and the next folder has its own line. Each part keeps
  // its closing backslash, so joining the parts in order gives back the full path.
  EXPECT_EQ(lignes_du_nom_de_fichier("c:\\Mes dessins\\2024\\plan.ato"),
            (std::vector<std::string>{"*Path=c:\\Mes dessins\\", "*Path=2024\\", "*Filename=plan.ato"}));
}

TEST_F(EcritureTexte, ElapsedTimeText) {
  // 2.34 seconds split into 2 whole seconds and 340 milliseconds. Both units take the singular for
  // one and for zero, as the second case shows with "1 Seconde 0 milliseconde".
  EXPECT_EQ(Convertir_un_get_tick_count_temps(2.34, "c:\\plan.ato"),
            "Temps d'écriture 2 Secondes 340 millisecondes - Fichier 'c:\\plan.ato' ");
  EXPECT_EQ(Convertir_un_get_tick_count_temps(1.0, "x"), "Temps d'écriture 1 Seconde 0 milliseconde - Fichier 'x' ");
}

TEST_F(EcritureTexte, PageViewRulesGuidesAndFrames) {
  TDisque_window fenetre;
  // The writer reads the frames and the grid from the window behind this global pointer, while the
  // page, view, rules and guides come through the arguments.
  Disque_window = &fenetre;
  Tcadres_de_page& c = fenetre.document.cadres;
  c.allow = true;
  c.number_x = 2;
  c.number_y = 3;
  c.gutter = 100;
  c.magnetic = true;
  c.sensibility = 40;
  fenetre.document.grille.enable = true;

  tcol_plan d;
  a_.ligne_taille_de_page = true;
  a_.largeur_page = 11906;
  a_.hauteur_page = 16838;
  a_.dec_origine = TPoint{-5, 7};
  a_.etat_de_la_vue = true;
  // Zooms are written in thousandths as whole numbers: 1.25 gives 1250, and 0.5 below gives 500.
  a_.zoom = 1.25;
  // Each entry holds minimum, maximum, page and position, with the horizontal bar before the
  // vertical one. Entries 0 and 1 are the main view; defined view k uses 2k + 2 and 2k + 3, so
  // view 1 reads 4 and 5, and entries 2 and 3 stay unused.
  a_.ascenseurs[0] = {0, 100, 10, 5};
  a_.ascenseurs[1] = {1, 200, 20, 6};
  a_.ascenseurs[4] = {2, 300, 30, 7};
  a_.ascenseurs[5] = {3, 400, 40, 8};
  a_.vues_definies[1] = true;
  a_.zooms[1] = 0.5;
  Tcol_rules regles;
  auto* point = new TUne_rules;
  point->pour_ce_point = "A";
  point->inversion_positive = true;
  regles.insert(point);
  auto* couleur = new TUne_Regle_pour_la_couleur;
  couleur->avec_cette_element = "B";
  regles.insert(couleur);
  a_.regles = &regles;
  Tcollec_guide verticaux, horizontaux;
  verticaux.insert(new T_Guide_couleur(300, 0xFF, true));
  horizontaux.insert(new T_Mini_Guide(10, 20, 0xFF00));
  a_.guides_verticaux = &verticaux;
  a_.guides_horizontaux = &horizontaux;

  const std::string texte = ecrire(d);
  // Reset as soon as the text is written, since the window is local to this test and the pointer
  // must not outlive it.
  Disque_window = nullptr;

  // The guides' expected bytes come from their own writers. This test therefore checks where the
  // guides stand and that vertical ones precede horizontal ones, not the format of a guide.
  TMemoryStream g;
  static_cast<T_Guide_couleur*>(verticaux.at(0))->Export_ato_guide(&g, TDGuide_vertical, false);
  static_cast<T_Mini_Guide*>(horizontaux.at(0))->export_ato_mini(&g, TVh_hori, false);

  std::vector<std::string> entete = kEntete;
  *std::find(entete.begin(), entete.end(), "*Grid enable=0") = "*Grid enable=1";
  // Undefined views leave out their zoom and bars but still have a "define=0" line. A "*Rules"
  // line opens each rule, and one more comes before "*EndRules".
  const std::vector<std::string> vue = {
      "*Page size:11906,16838", "*X_origine=-5", "*Y_origine=7", "*", "*zoom_coef=1250",
      "*Min0H=0", "*Max0H=100", "*Page0H=10", "*Pos0H=5", "*Min0V=1", "*Max0V=200", "*Page0V=20", "*Pos0V=6",
      "*zoom_two=500",
      "*Min2H=2", "*Max2H=300", "*Page2H=30", "*Pos2H=7", "*Min2V=3", "*Max2V=400", "*Page2V=40", "*Pos2V=8",
      "*zoom_one_define=0", "*zoom_two_define=1", "*zoom_tree_define=0", "*colorbylayer=0", "*filiairebylayer=0",
      "*Rules",
      "Rule_name=A", "Rule_Applied= ", "Rule_Position_relative=0", "Rule_Position_angulaire=0",
      "Rule_Position_between=0", "Rule_Numeric_x=0", "Rule_Numeric_y=0", "Rule_Distance=0", "Rule_Rotation=0",
      "Rule_From_plot= ", "Rule_With_plot= ", "Rule_Second_Rotation=0", "Rule_Inverted=1",
      "*Rules",
      "Color_name=Color_rules", "pour_cette_element=", "avec_cette_element=B",
      "une_couleur_de_contour=16777215", "une_couleur_de_remplissage=0",
      "*Rules", "*EndRules", "*"};
  const std::vector<std::string> cadres = {
      "*", "*Allow_frame=1", "*Frame_number_x=2", "*Frame_number_y=3", "*Frame_gutter=100", "*Frame_below=0",
      "*Frame_color_frame=16711680", "*Frame_color_gutter=14737632", "*Frame_border_left=0",
      "*Frame_border_top=0", "*Frame_border_right=0", "*Frame_border_bottom=0", "*Frame_magnetic=1",
      "*Frame_sensibility=40", "*Frame_end"};
  // The order of the sections is fixed: header, view and rules, guides, frames, layers, end lines.
  EXPECT_EQ(texte,
            fichier(plus(entete, vue)) + contenu(g) + fichier(plus(plus(cadres, calque_vide("Calque", true)), kFin)));
}

// Two layers of squares; the second active, with a selection out of list order.
std::unique_ptr<tcol_plan> deux_calques() {
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->metalist::insert(carre(0, 0, 10));
  auto* plan = new TCalque("Plan é");
  // The value 2 is written as "visible=true" in the layer lines, so they do not tell it from 1;
  // the undo section adds the number itself.
  plan->visible = 2;
  plan->minz = -3;
  plan->maxz = 9;
  plan->color_by_layer = 255;
  for (int i = 0; i < 6; ++i) plan->metalist::insert(carre(20 * i, 40, 10));
  // Index 2 is left out. The selection stores the rest as 5, 4, 3, 1, 0, whatever the order of
  // these calls.
  for (int i : {1, 5, 3, 0, 4}) plan->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  d->list_calque->Add(plan);
  d->index_actif = 1;
  return d;
}

// The part before the first layer for a document without page size, view, rules or guides. The two
// bare "*" lines and the frame switch remain even then.
std::vector<std::string> apres_les_cadres() {
  std::vector<std::string> l = kEntete;
  for (const char* t : {"*X_origine=0", "*Y_origine=0", "*colorbylayer=0", "*filiairebylayer=0", "*", "*",
                        "*Allow_frame=0"})
    l.push_back(t);
  return l;
}

TEST_F(EcritureTexte, LayersWithSelectionLinesAndElementBlocks) {
  auto d = deux_calques();
  std::string attendu = fichier(apres_les_cadres());
  attendu += fichier({"*", "Layer name=\"Calque\" ", "visible=true", "zmini=0", "zmaxi=0", "colorlayer=0",
                      "*Selection"}) +
             document::bloc_du_dessin(d->calque(0)->at(0)) + fichier({"* Fin des éléments du calque \"Calque\" #1"});
  attendu += fichier({"*", "Layer name=\"Plan é\" ", "visible=true", "actif", "zmini=-3", "zmaxi=9",
                      "colorlayer=255", "*Selection", "&5", "&4", "&3", "&1", "&0"});
  // Blocks follow the list order 0 to 5, while the selection lines above them run downwards. The
  // closing line counts the elements of the layer, selected or not.
  for (int i = 0; i < 6; ++i) attendu += document::bloc_du_dessin(d->calque(1)->at(i));
  attendu += fichier({"* Fin des éléments du calque \"Plan é\" #6"});
  attendu += fichier({kFin[0], "*Nombre de calque = 2", "*EOF"});
  EXPECT_EQ(ecrire(*d), attendu);
}

TEST_F(EcritureTexte, LayerOfThirtyFourElementsOverFourWorkersEqualsTheSequentialFile) {
  tcol_plan d;
  for (int i = 0; i < 34; ++i) d.calque(0)->metalist::insert(carre(15 * i, 3 * i, 10 + i));
  // The single-core preference forces the sequential path, whose output serves as the reference
  // for the split run.
  trec_pref.bool_check_utilisation_monocoeur = -1;
  const std::string sequentiel = ecrire(d);
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
  processeurs(4);
  EXPECT_EQ(ecrire(d), sequentiel);
  // 34 / 4 gives bands of 8, and the last band takes the remaining 2 as well, 24..33. The texts
  // must be joined in band order for the file to match.
  EXPECT_EQ(bandes_de_la_derniere_repartition, (std::vector<TBande>{{0, 7}, {8, 15}, {16, 23}, {24, 33}}));
  // 33 elements stay on the calling thread.
  d.calque(0)->atfree(33);
  ecrire(d);
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
}

TEST_F(EcritureTexte, FailingElementStopsItsLayerAndTheNextOnesButTheFileEnds) {
  // A writer can fail by raising the error flag or by throwing, on the calling thread or in a
  // worker. All four combinations must give the same visible result.
  for (bool lance : {false, true}) {
    for (int p : {1, 4}) {
      SCOPED_TRACE(std::string(lance ? "throws" : "flags") + ", " + std::to_string(p) + " processors");
      processeurs(p);
      tcol_plan d;
      for (int i = 0; i < 40; ++i) d.calque(0)->metalist::insert(carre(10 * i, 0, 10));
      // Inserted at 20, it leaves twenty good elements before it and twenty after it, 41 in all.
      d.calque(0)->atinsert(20, new ElementQuiEchoue(lance));
      d.calque(0)->col_select->Add_index(3);
      d.list_calque->Add(new TCalque("Suivant"));
      d.calque(1)->metalist::insert(carre(0, 0, 10));
      bool erreur = false;
      const std::string texte = ecrire(d, &erreur);
      EXPECT_TRUE(erreur);
      std::string attendu;
      for (int i = 0; i < 20; ++i) attendu += document::bloc_du_dessin(d.calque(0)->at(i));
      // What the failing element wrote before giving up stays in the stream, directly after the
      // twenty complete blocks.
      attendu += "casse{\r\n";
      const std::size_t debut = texte.find(document::bloc_du_dessin(d.calque(0)->at(0)));
      // Stops here when the block is missing, because substr would throw on npos.
      ASSERT_NE(debut, std::string::npos);
      EXPECT_EQ(texte.substr(debut, attendu.size()), attendu);
      EXPECT_EQ(texte.find("Suivant"), std::string::npos);
      // The failing layer still gets its closing line; the next layer is skipped.
      EXPECT_NE(texte.find("* Fin des \xE9l\xE9ments du calque \"Calque\" #41"), std::string::npos);
      EXPECT_EQ(texte.substr(texte.size() - 6), "*EOF\r\n");
      // The drawing in memory is untouched.
      EXPECT_EQ(d.calque(0)->count(), 41);
      EXPECT_EQ(d.calque(0)->count_sel(), 1);
      // The layer skipped in the file is still in the drawing, and the selection entry at index 3
      // survives too.
      EXPECT_EQ(d.compte_tout_les_plans(), 2);
    }
  }
}

TEST_F(EcritureTexte, UndoSectionHoldsEachStepsLayers) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("Deux"));
  d.index_actif = 1;
  d.calque(1)->visible = 2;
  // The first step is taken while both layers are empty, the second after the square is inserted,
  // so the two steps must differ in content.
  d.Effectuer_un_clone_de_la_collection_de_dessin("09:05:07 Premier", nullptr, TK_Pas_d_indication_du_temps);
  d.calque(0)->metalist::insert(carre(0, 0, 10));
  d.Effectuer_un_clone_de_la_collection_de_dessin("09:05:07 Second", nullptr, TK_Pas_d_indication_du_temps);
  // Cleared again after the two clones, because the section is compared as text and this flag
  // selects binary writing.
  ecriture_binaire = false;
  // The undo steps are written only on request; the other tests leave this option alone and expect
  // no "*Undo" line.
  a_.liste_annuler = TWRite_liste_des_annuler;
  const std::string texte = ecrire(d);
  // Each step's layers, with the layer fields the layer lines leave out.
  const std::string attendu = fichier({"*filiairebylayer=0", "*Undo", "%09:05:07 Premier",
                                       "*", "Layer name=\"Calque\" ", "visible=true", "zmini=0", "zmaxi=0",
                                       "colorlayer=0", "*Selection", "Layer visibility=1", "zoptions=0",
                                       "*", "Layer name=\"Deux\" ", "visible=true", "actif", "zmini=0", "zmaxi=0",
                                       "colorlayer=0", "*Selection", "Layer visibility=2", "zoptions=0", "%",
                                       "%09:05:07 Second", "*", "Layer name=\"Calque\" "});
  EXPECT_NE(texte.find(attendu), std::string::npos) << texte;
  // The second step holds the square.
  const std::size_t second = texte.find("%09:05:07 Second");
  EXPECT_NE(texte.find(document::bloc_du_dessin(d.calque(0)->at(0)), second), std::string::npos);
}

TEST_F(EcritureTexte, TimeLineSection) {
  // The list of stops is global, so the previous pointer is kept and put back before the local
  // list goes out of scope.
  TObjectList* avant = Time_line_stops;
  TObjectList arrets(true);
  // The three numbers come out in this order as element, position and time.
  arrets.Add(new tindex_waste(3, 40, 1500));
  Time_line_stops = &arrets;
  tcol_plan d;
  const std::string texte = ecrire(d);
  Time_line_stops = avant;
  // The lines on either side are included to fix the place of the section: after the layer
  // switches, before the guides and frames.
  EXPECT_NE(texte.find(fichier({"*filiairebylayer=0", "*Time line", "Time_line_element=3", "Time_line_position=40",
                                "Time_line_time=1500", "*", "*", "*", "*Allow_frame=0"})),
            std::string::npos);
}

TEST_F(EcritureTexte, SelectionWriterTakesTheSelectionInReverseOrder) {
  auto d = deux_calques();
  TMemoryStream s;
  bool erreur = false;
  d->outsel_ascii_ato(&s, erreur, nullptr);
  const std::string texte = contenu(s);
  std::string attendu = fichier({"*For the Clipboard", "", "Layer name=\"Plan é\""});
  // The selection is stored as 5, 4, 3, 1, 0. Read backwards it gives the drawing order, so pasted
  // elements keep their stacking. Element 2 is not selected and must be absent.
  for (int i : {0, 1, 3, 4, 5}) attendu += document::bloc_du_dessin(d->calque(1)->at(i));
  attendu += fichier({"*EOF"});
  // Guards the subtraction below, which would wrap round to a huge position if the text were
  // shorter. Only the tail is compared; whatever precedes it is left open.
  ASSERT_GE(texte.size(), attendu.size());
  EXPECT_EQ(texte.substr(texte.size() - attendu.size()), attendu);
}

TEST_F(EcritureTexte, FailedSaveKeepsThePreviousFile) {
  const std::string chemin = dirs_.root() + "/dessin.ato";
  tcol_plan d;
  d.calque(0)->metalist::insert(carre(0, 0, 10));
  ASSERT_TRUE(Enregistrer_dans_un_fichier(d, chemin, a_));
  std::stringstream premier;
  // Opened in binary so that the CR LF pairs are read unchanged and the later comparison is byte
  // for byte.
  premier << std::ifstream(chemin, std::ios::binary).rdbuf();
  EXPECT_EQ(premier.str().substr(0, 2), "*C");

  // The good square stays in front, so the second save starts normally and fails partway, when a
  // direct write would already have damaged the file.
  d.calque(0)->metalist::insert(new ElementQuiEchoue(false));
  EXPECT_FALSE(Enregistrer_dans_un_fichier(d, chemin, a_));
  std::stringstream apres;
  apres << std::ifstream(chemin, std::ios::binary).rdbuf();
  EXPECT_EQ(apres.str(), premier.str());
  // The temporary file beside the target must be gone after the failure as well.
  EXPECT_FALSE(std::ifstream(chemin + ".tmp~").good());
}

}  // namespace
