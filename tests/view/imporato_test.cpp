// The native text reader: the decoders, the reading rules of the main loop,
// the document sections, the round trip through the writers, and hostile
// input.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/taille_doc_state.h"
#include "io/imporato.h"
#include "foundation/ligne_courante.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "foundation/wmain_state.h"
#include "view/disque_window.h"

namespace {

std::string texte(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

// ---- decoders ----------------------------------------------------------------------

TEST(Decodeurs, KeysFoldCaseOnlyAtTheStartOfTheLine) {
  const struct {
    const char* ligne;
    const char* cle;
    bool attendu;
  } cas[] = {{"LAYER NAME=\"a\"", "Layer name", true}, {"  Layer name=\"a\"", "Layer name", false},
             {"Lay", "Layer name", false},             {"x", "", false},
             {"\xE9t\xE9", "\xC9T\xC9", false},   // only a-z fold
             {"", "a", false},                       {"name", "NAMES", false},
             {"nAme=x", "Name", true},              {"Nom=x", "Name", false},
             // Long keys are compared eight letters at a time: a late
             // difference counts, and signs beside the letters ("`" and
             // "@", "{" and "[", 0xE1 and 0xC1) do not fold into each other.
             {"LAYER NAME OF THE DRAWING=1", "layer name of the drawing", true},
             {"Layer name of the drawing=1", "Layer name of the drawinh", false},
             {"Kabc`{\xE1defghijk=1", "KABC@[\xC1DEFGHIJK", false},
             {"Kabc`{\xE1defghijk=1", "KABC`{\xE1DEFGHIJK", true}};
  for (const auto& c : cas) {
    ligne_courante = c.ligne;
    EXPECT_EQ(line_contain(c.cle), c.attendu) << c.ligne;
  }
}

TEST(Decodeurs, IntegersRealsColoursPointsRectsNamesTexts) {
  const struct {
    const char* ligne;
    std::int32_t entier;
  } entiers[] = {{"a=12", 12},        {"a=-7x", -7},          {"a= 1 2", 12},
                 {"a=", kPas_de_valeur}, {"a", kPas_de_valeur}, {"a=5-", kPas_de_valeur},
                 {"a=99999999999", kPas_de_valeur}, {"a=-2147483648", INT32_MIN},
                 {"a=2147483647", INT32_MAX},        {"a=2147483648", kPas_de_valeur},
                 {"a=-2147483649", kPas_de_valeur},  {"a=1234567890", 1234567890},
                 {"a=-0", 0},                         {"a=--1", kPas_de_valeur},
                 {"a=0012", 12}};
  for (const auto& c : entiers) {
    ligne_courante = c.ligne;
    EXPECT_EQ(extract_integer(), c.entier) << c.ligne;
  }
  ligne_courante = "r=1,5";
  EXPECT_DOUBLE_EQ(decode_real(), 1.5);
  ligne_courante = "r=abc";
  EXPECT_DOUBLE_EQ(decode_real(), 0.0);
  ligne_courante = "c=255,1,256";
  EXPECT_EQ(extract_RGB(), 0x000001FFu);
  ligne_courante = "c=1,,3";
  EXPECT_EQ(extract_RGB(), 0u);
  ligne_courante = "c=1,x,3";
  EXPECT_THROW(extract_RGB(), std::invalid_argument);
  // Written as one integer by one writer, as r,g,b by another: both read.
  ligne_courante = "cadre color rect=16711680";
  EXPECT_EQ(extract_RGB_ou_entier(), 0xFF0000u);
  ligne_courante = "p:10,-20,99";
  EXPECT_EQ(decode_point().x, 10);
  EXPECT_EQ(decode_point().y, -20);
  ligne_courante = "p:,5";
  EXPECT_EQ(decode_point().x, 0);
  ligne_courante = "p:1,q";
  EXPECT_THROW(decode_point(), std::invalid_argument);
  ligne_courante = "rect=1,2,3,4";
  EXPECT_EQ(decode_rect().bottom, 4);
  ligne_courante = "rect=1,2,3";
  EXPECT_EQ(decode_rect().left, 0);
  // The quotes within a name are its own.
  EXPECT_EQ(decode_name("name=\"ab\"x\"cd\""), "ab\"x\"cd");
  EXPECT_EQ(decode_name("name=\"ouvert"), "ouvert");
  ligne_courante = "t='bonjour'reste";
  EXPECT_EQ(decode_text(), "bonjour");
  ligne_courante = "s=";
  EXPECT_EQ(decode_string(), "");
  EXPECT_EQ(couper_a(std::string(40, 'a'), 32).size(), 32u);
}

// ---- the main loop -----------------------------------------------------------------------

class LectureTexte : public document::DocumentTest {
 protected:
  void TearDown() override {
    Rec_Taille_doc_partage = Trec_Taille_doc{};
    video_inverse = false;
    document::DocumentTest::TearDown();
  }
  IMPATO lire(const std::string& t, tcol_plan& d, bool ajouter = false, Tannuler_list* annuler = nullptr) {
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), d.calque(0), &d, annuler, &v_, &h_, &a_, ajouter,
                                      origine, &regles_);
  }
  Tcollec_guide v_, h_, a_;
  Tcol_rules regles_;
};

TEST_F(LectureTexte, LayersSelectionVisibilityAndEndOfFile) {
  tcol_plan d;
  const IMPATO r = lire(texte({"*C", "LAYER NAME=\"Un\"", "visible=TRUE", "&12", "&", "&x", "*Version=",
                               "Layer name=\"Deux\"", "visible=true", "actif", "zmini=-3", "&4", "&9", "*EOF",
                               "Layer name=\"jamais\""}),
                      d);
  EXPECT_EQ(r, IMPATO_Ok);
  ASSERT_EQ(d.compte_tout_les_plans(), 2);  // the empty layer made before reading went
  EXPECT_EQ(d.calque(0)->nom, "Un");
  EXPECT_EQ(d.calque(0)->visible, 0);  // "TRUE" is not "true"
  ASSERT_EQ(d.calque(0)->count_sel(), 1);
  EXPECT_EQ(d.calque(0)->col_select->At(0)->pos, 12);
  EXPECT_EQ(d.calque(1)->visible, 1);
  EXPECT_EQ(d.calque(1)->minz, -3);
  EXPECT_EQ(d.calque(1)->col_select->At(0)->pos, 9);  // decreasing order
  EXPECT_EQ(d.index_actif, 1);
  EXPECT_EQ(etat_de_vue_lu.version, kPas_de_valeur);
}

TEST_F(LectureTexte, AddModeKeepsTheLayersAndMissingEndKeepsWhatWasRead) {
  tcol_plan d;
  d.calque(0)->nom = "existant";
  d.calque(0)->metalist::insert(document::carre(0, 0, 10));
  EXPECT_EQ(lire(texte({"*C", "Layer name=\"lu\"", "  Layer name=\"pas une cl\xE9\"", "zmaxi=8"}), d, true),
            IMPATO_end_of_file_premature);
  ASSERT_EQ(d.compte_tout_les_plans(), 2);
  EXPECT_EQ(d.calque(0)->count(), 1);
  EXPECT_EQ(d.calque(1)->maxz, 8);
}

TEST_F(LectureTexte, ViewSettingsAndZoomSwitches) {
  tcol_plan d;
  lire(texte({"*C", "*zoom_one_define=1", "*zoom_one=2500", "*zoom_coef=1250", "*Pos1V=7", "*Page size:-100,200",
              "*Paper color=1,2,3", "*Mode video=Alias", "*EOF"}),
       d);
  EXPECT_TRUE(etat_de_vue_lu.zooms_definis[0]);
  EXPECT_EQ(etat_de_vue_lu.zooms[0], 2500);
  EXPECT_EQ(etat_de_vue_lu.zoom_coef, 1250);
  EXPECT_EQ(etat_de_vue_lu.ascenseurs[3].nPos, 7);
  EXPECT_EQ(etat_de_vue_lu.page.x, 100);
  EXPECT_EQ(Rec_Taille_doc_partage.couleur, 0x030201u);
  EXPECT_EQ(etat_de_vue_lu.mode_video, "Alias");
}

TEST_F(LectureTexte, GuidesOfEveryKind) {
  tcol_plan d;
  lire(texte({"*C", "Guide angulaire{", "plot:10,20", "angle=900", "color=5", "}", "Guide angulaire{", "plot:1,1",
              "}", "guide mini Horizontal:3,4", "mini guide color horizontal=255",
              "Guide invisible vertical=300,12", "Guide couleur vertical=x,1", "Guide couleur vertical 400",
              "Memory Guide couleur vertical=50,6", "Memory Guide angulaire{", "Memory plot:5,5",
              "Memory angle=1800", "}", "*EOF"}),
       d);
  ASSERT_EQ(a_.count(), 1);  // the block without an angle makes none
  auto* g = static_cast<T_Angle_Guide*>(a_.at(0));
  EXPECT_NEAR(g->angle, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(g->color, 5u);
  ASSERT_EQ(h_.count(), 1);
  EXPECT_EQ(static_cast<T_Mini_Guide*>(h_.at(0))->color, 255u);
  ASSERT_EQ(v_.count(), 1);
  EXPECT_FALSE(static_cast<T_Guide_couleur*>(v_.at(0))->visible);
  ASSERT_NE(guides_memoire_verticaux, nullptr);
  EXPECT_TRUE(static_cast<T_Guide_couleur*>(guides_memoire_verticaux->at(0))->visible);
  ASSERT_NE(guides_memoire_angulaires, nullptr);
  EXPECT_EQ(guides_memoire_angulaires->count(), 1);
}

TEST_F(LectureTexte, RulesFramesAndVariables) {
  tcol_plan d;
  const std::string long_nom(40, 'n');
  const IMPATO r =
      lire(texte({"*C", "*Rules", "Rule_name=" + long_nom, "Rule_Position_relative=2", "Rule_Inverted=1", "*Rules",
                  "Color_name=Color_rules", "une_couleur_de_contour=7", "*Rules", "Rule_name=perdu", "*EndRules",
                  "Variables{", "String=\"a\"", "}", "*Allow_frame=1", "*Frame_number_x=3", "*Frame_end", "*EOF"}),
           d);
  EXPECT_EQ(r, IMPATO_Ok);
  ASSERT_EQ(regles_.count(), 2);  // the last record, never closed, is lost
  auto* p = static_cast<TUne_rules*>(regles_.at(0));
  EXPECT_EQ(p->pour_ce_point, std::string(32, 'n'));
  EXPECT_EQ(p->radio_position_relative, 0);
  EXPECT_TRUE(p->inversion_positive);
  EXPECT_EQ(static_cast<TUne_Regle_pour_la_couleur*>(regles_.at(1))->une_couleur_de_contour, 7u);
  EXPECT_TRUE(etat_de_vue_lu.document.cadres.allow);
  EXPECT_EQ(etat_de_vue_lu.document.cadres.number_x, 3);
  // A frame section cut by the end of the file is an error of the file.
  EXPECT_EQ(lire(texte({"*C", "*Allow_frame=1", "*Frame_gutter=3"}), d), IMPATO_error_in_file);
}

TEST_F(LectureTexte, UndoSectionWithoutAListLeavesTheDrawingProper) {
  tcol_plan d;
  lire(texte({"*C", "*Undo", "%10:00:00 pas", "Layer name=\"pas\"", "%", "Layer name=\"vrai\"", "*EOF"}), d);
  ASSERT_EQ(d.compte_tout_les_plans(), 1);
  EXPECT_EQ(d.calque(0)->nom, "vrai");
  Tannuler_list annuler;
  tcol_plan e;
  lire(texte({"*C", "%10:00:00 pas", "Layer name=\"pas\"", "%", "Layer name=\"vrai\"", "*EOF"}), e, false, &annuler);
  ASSERT_EQ(annuler.count(), 1);
  EXPECT_EQ(annuler.at(0)->ce_nom_de_l_element_annuler, "10:00:00 pas");
  tcol_plan pas;
  ASSERT_TRUE(Lire_un_pas_d_annulation(*annuler.at(0), &pas));
  EXPECT_EQ(pas.calque(0)->nom, "pas");
}

TEST_F(LectureTexte, ElementBlocksWithoutTheirReaderAreConsumedWhole) {
  tcol_plan d;
  const IMPATO r = lire(texte({"*C", "Layer name=\"a\"", "group{", "rozo{", "visible=0", "gradiant type=none",
                               "Shadow on", "}", "}",
                               "}group", "Mov{0;0;10;10;}0=1@x", "visible=true", "*EOF"}),
                        d);
  EXPECT_EQ(r, IMPATO_Ok);
  EXPECT_EQ(d.calque(0)->visible, 1);  // the element's own "visible" line is not the layer's
  EXPECT_EQ(lire(texte({"*C", "Layer name=\"a\"", "rozo{", "xpos=1"}), d), IMPATO_error_in_file);
}

// ---- the round trip through the writers ------------------------------------------------------

class AllerRetour : public LectureTexte {
 protected:
  void SetUp() override {
    LectureTexte::SetUp();
    ecriture_binaire = false;
    Disque_window = &fenetre_;
  }
  void TearDown() override {
    Disque_window = nullptr;
    LectureTexte::TearDown();
  }
  std::string ecrire(tcol_plan& d, TArguments_export_ato a) {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    d.Export_ato(&s, a, erreur);
    return document::contenu(s);
  }
  // The writer's arguments as the opening command rebuilds them from a reading.
  TArguments_export_ato d_apres_la_lecture(const TPoint& origine) {
    TArguments_export_ato a;
    a.nom_de_fichier = "a.ato";
    a.liste_annuler = TWRite_liste_des_annuler;
    a.ligne_taille_de_page = etat_de_vue_lu.page_lue;
    a.largeur_page = etat_de_vue_lu.page.x;
    a.hauteur_page = etat_de_vue_lu.page.y;
    a.dec_origine = origine;
    a.etat_de_la_vue = etat_de_vue_lu.zoom_coef != 0;
    a.zoom = etat_de_vue_lu.zoom_coef / 1000.0;
    for (int i = 0; i < 8; ++i) a.ascenseurs[i] = etat_de_vue_lu.ascenseurs[i];
    for (int v = 0; v < 3; ++v) {
      a.zooms[v] = etat_de_vue_lu.zooms[v] / 1000.0;
      a.vues_definies[v] = etat_de_vue_lu.zooms_definis[v];
    }
    a.quatre_ecrans = etat_de_vue_lu.quatre_ecrans;
    a.regles = &regles_;
    a.guides_verticaux = &v_;
    a.guides_horizontaux = &h_;
    a.guides_angulaires = &a_;
    return a;
  }
  TDisque_window fenetre_;
};

TEST_F(AllerRetour, WrittenReadAndWrittenAgainGivesTheSameBytes) {
  fenetre_.document.cadres = {true, 2, 3, 100, true, 0x123456, 0x654321, 1, 2, 3, 4, true, 40};
  fenetre_.document.grille.enable = true;
  fenetre_.document.grille.pas_x = 300;
  fenetre_.document.guide_xor = true;
  Rec_Taille_doc_partage.couleur = 0xF0F0F0;
  Rec_Taille_doc_partage.couleur_cadre_externe = 0x102030;

  tcol_plan d;
  d.calque(0)->nom = "Fond été";
  d.calque(0)->col_select->Add_index(3);
  d.calque(0)->col_select->Add_index(7);
  d.list_calque->Add(new TCalque("Dessus"));
  d.calque(1)->visible = 0;
  d.calque(1)->minz = -4;
  d.calque(1)->color_by_layer = 0xFF;
  d.index_actif = 1;
  d.bool_color_by_layer = true;
  d.Annul_Action_avec_une_chaine("premier pas", TK_Pas_d_indication_du_temps);
  // The writer gives no layer lines for a drawing without elements, only
  // their number from two layers on: one layer is what the file can say.
  d.list_calque->Delete(1);
  d.index_actif = 0;

  TArguments_export_ato a;
  a.nom_de_fichier = "a.ato";
  a.liste_annuler = TWRite_liste_des_annuler;
  a.ligne_taille_de_page = true;
  a.largeur_page = 11906;
  a.hauteur_page = 16838;
  a.dec_origine = TPoint{-5, 7};
  a.etat_de_la_vue = true;
  a.zoom = 1.25;
  a.ascenseurs[0] = {0, 100, 10, 5};
  a.ascenseurs[5] = {3, 400, 40, 8};
  a.vues_definies[1] = true;
  a.zooms[1] = 0.5;
  Tcol_rules regles;
  auto* r = new TUne_rules;
  r->pour_ce_point = "A";
  r->distance = 12;
  regles.insert(r);
  auto* c = new TUne_Regle_pour_la_couleur;
  c->avec_cette_element = "B";
  regles.insert(c);
  a.regles = &regles;
  Tcollec_guide v, h, g;
  v.insert(new T_Guide_couleur(300, 0xFF, true));
  v.insert(new T_Guide_couleur(310, 0xF0, false));
  v.insert(new T_Mini_Guide(1, 2, 0xAB));
  h.insert(new T_Mini_Guide(10, 20, 0xFF00));
  h.insert(new T_Guide_couleur(40, 0x1, true));
  g.insert(new T_Angle_Guide(5, 6, std::numbers::pi / 4, 0x77));
  a.guides_verticaux = &v;
  a.guides_horizontaux = &h;
  a.guides_angulaires = &g;
  const std::string premier = ecrire(d, a);

  // Read into a fresh window state and drawing.
  fenetre_.document = Tdocument_de_la_fenetre{};
  Rec_Taille_doc_partage = Trec_Taille_doc{};
  tcol_plan lu;
  TPoint origine{};
  ASSERT_EQ(Lire_ato_depuis_la_memoire(premier.data(), premier.size(), lu.calque(0), &lu, lu.annuler_liste.get(), &v_,
                                       &h_, &a_, false, origine, &regles_),
            IMPATO_Ok);
  lu.bool_color_by_layer = etat_de_vue_lu.color_by_layer;
  lu.bool_color_by_filier = etat_de_vue_lu.filiaire_by_layer;
  EXPECT_EQ(ecrire(lu, d_apres_la_lecture(origine)), premier);
}

// Unnamed elements: the reader names an unnamed path "Dessin #<nodes>élément"
// and an unnamed group "Groupe #<members> élément"; the writer gives such a
// name back as unnamed, so that the second save of a drawing is the first
// one byte for byte, and a name the user gave stays.
TEST_F(AllerRetour, UnnamedElementsSavedReadAndSavedAgainGiveTheSameBytes) {
  auto chemin = [](std::int32_t x, const char* nom, bool effets) {
    auto* f = new Tforme_dessin(x, 1500);
    for (const TPoint p : {TPoint{1500, 0}, TPoint{1500, 750}, TPoint{0, 750}, TPoint{0, 0}})
      f->elements->add_ligne(p.x, p.y);
    f->Add_poly();
    if (nom != nullptr) f->set_name(nom);
    if (effets) f->cotation.fin = 1;  // the arrow head of a junction: written as a full block
    f->calcul();
    return f;
  };
  tcol_plan d;
  TCalque* c = d.calque(0);
  c->metalist::insert(chemin(0, nullptr, false));    // short form, unnamed
  c->metalist::insert(chemin(3000, "?", true));      // full block, unnamed
  c->metalist::insert(chemin(6000, "Toit", true));   // full block, named
  c->metalist::insert(chemin(9000, "Dessin #6élément", false));  // a name as the reader gives it
  auto* g = new tforme_groupe(0, 0, 0, 0);
  g->groupe->insert(chemin(0, "Porte", false));
  g->groupe->insert(chemin(2000, nullptr, true));
  g->calcul();
  c->metalist::insert(g);

  TArguments_export_ato a;
  a.nom_de_fichier = "a.ato";
  a.regles = &regles_;
  a.guides_verticaux = &v_;
  a.guides_horizontaux = &h_;
  a.guides_angulaires = &a_;
  const std::string premier = ecrire(d, a);
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < 3; ++i) {
    tcol_plan lu;
    TPoint origine{};
    const std::string& texte = i == 0 ? premier : noms.back();
    ASSERT_EQ(Lire_ato_depuis_la_memoire(texte.data(), texte.size(), lu.calque(0), &lu, lu.annuler_liste.get(), &v_,
                                         &h_, &a_, false, origine, &regles_),
              IMPATO_Ok);
    ASSERT_EQ(lu.calque(0)->count(), 5);
    EXPECT_EQ(lu.calque(0)->forme(2)->nom_de_la_forme(), "Toit");
    noms.push_back(ecrire(lu, a));
    EXPECT_EQ(noms.back(), premier) << "save " << i + 2;
  }
}

// ---- hostile input ------------------------------------------------------------------------------

TEST_F(LectureTexte, EveryCutOfAFileReadsWithoutHarm) {
  const std::string t = texte({"*Created", "*Rules", "Rule_name=a", "*Rules", "*EndRules", "*Allow_frame=1",
                               "*Frame_gutter=1", "*Frame_end", "Guide angulaire{", "plot:1,2", "angle=3", "}",
                               "%x", "Layer name=\"a\"", "%", "Layer name=\"b\"", "&3", "rozo{", "}", "*EOF"});
  Tannuler_list annuler;
  for (std::size_t n = 0; n <= t.size(); ++n) {
    tcol_plan d;
    lire(t.substr(0, n), d, false, &annuler);
    EXPECT_LE(d.compte_tout_les_plans(), 2);
  }
}

// The line store is sized from the line ends it counts first: files with
// CR LF, LF or CR alone, tabs to drop, blank lines, Windows-1252 letters
// that grow in UTF-8, and a last line without its end all read the same.
TEST_F(LectureTexte, LinesSplitTheSameWhateverTheirEnds) {
  const std::vector<std::string> attendu = {"*C", "Layer name=\"\xC3\xA9t\xC3\xA9\"", "rect=1,2,3,4", "*EOF"};
  for (const std::string& entree :
       {std::string("*C\r\nLayer name=\"\xE9t\xE9\"\r\n\r\nrect=1,\t2,3,4\r\n*EOF\r\n"),
        std::string("*C\nLayer name=\"\xE9t\xE9\"\n\nrect=1,\t2,3,4\n*EOF"),
        std::string("*C\rLayer name=\"\xE9t\xE9\"\r\rrect=1,\t2,3,4\r*EOF\r")}) {
    Tlecture_ato l;
    decouper_en_lignes(entree.data(), entree.size(), kLigne_max_fichier, false, l);
    ASSERT_EQ(l.lignes.size(), attendu.size()) << entree;
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(l.lignes[i], attendu[i]) << entree;
    for (const std::string& ligne : attendu) EXPECT_EQ(read_in_ligne(l), ligne);
    EXPECT_EQ(read_in_ligne(l), "*EOF");
  }
}

// Lines are looked through sixteen bytes at a time for their end and for
// letters above 127: ends and such letters on either side of each step,
// runs between tabs, and the last bytes of the input.
TEST_F(LectureTexte, LineEndsAndAccentedLettersAtEveryPlaceOfALine) {
  const std::string e = "\xE9", e8 = "\xC3\xA9";
  const struct {
    std::string entree;
    std::vector<std::string> lignes;
  } cas[] = {
      {"abcdefghijklmno" + e + "\r\n", {"abcdefghijklmno" + e8}},
      {"abcdefghijklmnop" + e + "\r\n", {"abcdefghijklmnop" + e8}},
      {"abcdefghijklmnopqrstuvwxyz01234" + e + "z\n", {"abcdefghijklmnopqrstuvwxyz01234" + e8 + "z"}},
      {"abcdefghijklmnopqrstuvwxyz\r\n" + e + "\r\n", {"abcdefghijklmnopqrstuvwxyz", e8}},
      {"abcdefghijklmnop\r\nabcdefghijklmnopq", {"abcdefghijklmnop", "abcdefghijklmnopq"}},
      {"abcdefgh\tijklmnopqrstuvw" + e + "\r\nxyz", {"abcdefghijklmnopqrstuvw" + e8, "xyz"}},
      {"abc" + e + "defghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n",
       {"abc" + e8 + "defghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
      {"abcdefghijklmnopqrstuvwxyz" + e, {"abcdefghijklmnopqrstuvwxyz" + e8}},
  };
  for (const auto& c : cas) {
    Tlecture_ato l;
    decouper_en_lignes(c.entree.data(), c.entree.size(), kLigne_max_fichier, false, l);
    ASSERT_EQ(l.lignes.size(), c.lignes.size()) << c.entree;
    for (std::size_t i = 0; i < c.lignes.size(); ++i) EXPECT_EQ(l.lignes[i], c.lignes[i]) << c.entree;
  }
  // A letter above 127 only in the part of an overlong line that is cut.
  Tlecture_ato l;
  const std::string longue = std::string(kLigne_max_fichier, 'x') + e + "\r\nfin";
  decouper_en_lignes(longue.data(), longue.size(), kLigne_max_fichier, false, l);
  ASSERT_EQ(l.lignes.size(), 2u);
  EXPECT_EQ(l.lignes[0], std::string(kLigne_max_fichier, 'x'));
  EXPECT_EQ(l.lignes[1], "fin");
}

TEST_F(LectureTexte, OverlongLinesAreCutAndInlineRunsStopAtTheEnd) {
  Tlecture_ato l;
  const std::string longue = "*C\r\nLayer name=\"" + std::string(kLigne_max_fichier + 100, 'x') + "\"\r\n";
  decouper_en_lignes(longue.data(), longue.size(), kLigne_max_fichier, false, l);
  ASSERT_EQ(l.lignes.size(), 2u);
  EXPECT_EQ(l.lignes[1].size(), kLigne_max_fichier);
  Tlecture_ato m;
  const std::string bloc = "Bmp_size=1000000\r\nabc";
  decouper_en_lignes(bloc.data(), bloc.size(), kLigne_max_fichier, false, m);
  ASSERT_EQ(m.images_en_ligne.buffers.size(), 1u);
  EXPECT_EQ(m.images_en_ligne.buffers[0].sa_taille, 3);
  Tlecture_ato n;
  const std::string image = "Jpeg_size=3\r\nab\n\r\n*EOF\r\n";
  decouper_en_lignes(image.data(), image.size(), kLigne_max_fichier, false, n);
  ASSERT_EQ(n.lignes.size(), 2u);
  EXPECT_EQ(n.lignes[1], "*EOF");
  EXPECT_EQ(std::string(n.images_en_ligne.buffers[0].son_allocation, 3), "ab\n");
}

// The lines taken whole are seen in the input, the others kept apart: a
// second input split into the same store leaves the first one's lines
// whole once that input is gone, and a line of more bytes than a line's
// word holds reads back whole.
TEST_F(LectureTexte, LinesOutliveTheirInputAndLongLinesStayWhole) {
  Tlecture_ato l;
  {
    std::string premier = "un\r\ndeux\tdeux\r\n" + std::string(40, 'x') + "\r\n";
    decouper_en_lignes(premier.data(), premier.size(), kLigne_max_fichier, false, l);
    const std::string second = "trois\r\n_size\r\nquatre";
    decouper_en_lignes(second.data(), second.size(), kLigne_max_fichier, false, l);
    premier.assign(premier.size(), '#');  // the first input's bytes are no more
    const std::vector<std::string> attendu = {"un", "deuxdeux", std::string(40, 'x'), "trois", "_size", "quatre"};
    ASSERT_EQ(l.lignes.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(l.lignes[i], attendu[i]) << i;
  }
  const std::string longue(std::size_t(1) << 24, 'y');
  l.lignes = std::vector<std::string>{"a", longue, "b"};
  ASSERT_EQ(l.lignes.size(), 3u);
  EXPECT_EQ(l.lignes[0], "a");
  EXPECT_EQ(l.lignes[1].size(), longue.size());
  EXPECT_EQ(l.lignes[1], longue);
  EXPECT_EQ(l.lignes[2], "b");
}

TEST_F(LectureTexte, NotStartingWithStarCReadsNothing) {
  tcol_plan d;
  EXPECT_EQ(lire("\x18\x1FLayer name=\"a\"\r\n", d), IMPATO_Ok);
  EXPECT_EQ(d.calque(0)->nom, "Calque");
}

TEST(PressePapier, ClipboardTextGoesToTheTarget) {
  tcol_plan d;
  const std::string t = texte({"*Created", "&5", std::string(5000, 'z'), "*EOF"});
  EXPECT_EQ(main_lecture_clipboard(t.data(), std::int32_t(t.size()), d.calque(0)), IMPATO_Ok);
  EXPECT_EQ(d.calque(0)->count_sel(), 1);
  EXPECT_EQ(main_lecture_clipboard(nullptr, -4, d.calque(0)), IMPATO_end_of_file_premature);
}

}  // namespace
