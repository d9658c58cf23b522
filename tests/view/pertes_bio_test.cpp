// Every element kind through the two ways a drawing is copied: a ".bio"
// save keeps every field its records carry and names exactly the others;
// a move undone gives back the text form written before the move; a file
// reads the same whatever tools the reader has, and leaves them as they
// were.

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>  // max
#include <cstring>  // memcpy, strlen
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <typeinfo>
#include <utility>

#include "foundation/somme_de_controle.h"  // Somme_de_controle_crc32
#include "disque_window_fixture.h"
#include "io/elements_fixture.h"
#include "io/imporato.h"
#include "io/pertes_bio.h"
#include "model/deformations.h"
#include "model/garde_des_outils.h"
#include "model/style_fixe.h"  // kLigne_du_style_fixe
#include "model/tool_defaults.h"  // ppr, Outils_de_premier_depart
#include "model/panel_annuler_state.h"
#include "model/o_tabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_tab.h"
#include "model/tforme_tab_bio.h"  // kTableau_bio
#include "model/tformedk.h"
#include "foundation/trec_pref.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_ouvrir.h"  // Rouvrir_le_dessin_maintenu, Lecture_du_fichier
#include "support/temp_folder.h"

namespace {

// What the binary form does not keep of each kind, by the text form's keys.
// A kind not listed loses nothing. `au_moins`: the kind comes back in
// another form (a deformed path as a plain one), so that every line of its
// block differs; the keys listed are among those named.
struct Tpertes {
  std::set<std::string> cles;
  bool au_moins = false;
};
const std::map<std::string, Tpertes>& pertes_attendues() {
  // Every kind as built keeps every field: the fields its records leave
  // out travel beside them (model/propres_bio.h).
  static const std::map<std::string, Tpertes> p = {};
  return p;
}

std::size_t caracteres(const std::string& t) {
  std::size_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

class PertesBio : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    binaire_ = ecriture_binaire;
  }
  void TearDown() override {
    ecriture_binaire = binaire_;
    FenetreTest::TearDown();
  }
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }
  // The whole drawing in the text form.
  std::string ato() {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    plan().Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    EXPECT_FALSE(erreur);
    return document::contenu(s);
  }
  bool binaire_ = true;
};

TEST_F(PertesBio, TheSaveMessageNamesExactlyWhatTheBinaryFormDrops) {
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    plan().calque(0)->DeleteAll();
    plan().calque(0)->metalist::insert(cas.faire());
    const std::vector<Tperte_bio> pertes = Ce_que_la_forme_binaire_ne_garde_pas(plan());
    std::set<std::string> cles;
    for (const Tperte_bio& p : pertes) {
      if (p.elements_entiers) cles.insert("(entier)");
      cles.insert(p.cles.begin(), p.cles.end());
    }
    const auto it = pertes_attendues().find(cas.nom);
    const Tpertes attendues = it == pertes_attendues().end() ? Tpertes{} : it->second;
    if (attendues.au_moins) {
      for (const std::string& c : attendues.cles) EXPECT_TRUE(cles.count(c)) << c;
    } else {
      EXPECT_EQ(cles, attendues.cles);
    }
    if (pertes.empty()) continue;
    // The message names the kind and its first key in the user's words,
    // and fits in a box.
    const std::string message = Message_des_pertes_bio(pertes);
    EXPECT_NE(message.find("- " + Nom_de_sorte_des_pertes(pertes[0].sorte)), std::string::npos) << message;
    EXPECT_NE(message.find(Nom_de_propriete_des_pertes(pertes[0].cles[0])), std::string::npos) << message;
    EXPECT_EQ(message.find('{'), std::string::npos) << message;
    EXPECT_LE(caracteres(message), kCaracteres_d_un_message) << message;
  }
}

TEST_F(PertesBio, KeysThatDifferBetweenTwoBlocks) {
  EXPECT_TRUE(Cles_qui_different("a=1\r\nb=2\r\n", "a=1\r\nb=2\r\n").empty());
  EXPECT_EQ(Cles_qui_different("a=1\r\nb=2\r\nc=3\r\n", "a=1\r\nb=5\r\n"), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(Cles_qui_different("a=1\r\n", "a=1\r\nx:4\r\n"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(Cles_qui_different("a=1\r\nb=2\r\n", "b=2\r\na=1\r\n"), (std::vector<std::string>{"ordre"}));
  // The computed frame is named only when nothing else differs.
  EXPECT_EQ(Cles_qui_different("rect=1,2,3,4\r\na=1\r\n", "rect=0,2,3,4\r\na=2\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Cles_qui_different("rect=1,2,3,4\r\na=1\r\n", "rect=0,2,3,4\r\na=1\r\n"),
            (std::vector<std::string>{"rect"}));
}

TEST_F(PertesBio, TheMessageOfManyKindsFitsInABoxAndCountsTheRest) {
  std::vector<Tperte_bio> pertes;
  for (int i = 0; i < 9; ++i)
    pertes.push_back({"sorte" + std::to_string(i) + "{", {"a"}, {"premier champ", "second champ", "troisième champ"},
                      false, 1 + i});
  pertes.push_back({"buffer{", {""}, {}, true, 1});
  const std::string m = Message_des_pertes_bio(pertes);
  EXPECT_LE(caracteres(m), kCaracteres_d_un_message) << m;
  EXPECT_EQ(m.rfind("Le format .bio ne gardera pas :\n- sorte0{ : premier champ", 0), 0u) << m;
  EXPECT_NE(m.find(" autres sortes\n\nOui : enregistrer en .ato, qui garde tout.\nNon : enregistrer en .bio quand même."),
            std::string::npos)
      << m;
  EXPECT_EQ(Message_des_pertes_bio({{"buffer{", {""}, {}, true, 2}}),
            "Le format .bio ne gardera pas :\n- trame de points (2) : tout\n\nOui : enregistrer en .ato, qui garde "
            "tout.\nNon : enregistrer en .bio quand même.");
  // Kinds and properties in the user's words, each named once.
  EXPECT_EQ(Message_des_pertes_bio({{"group{", {"a"}, {"fold", "name", "own pen"}, false, 1},
                                    {"rozo{", {"b"}, {"Laser color", "Laser step", "fondu_hls", "fondu_etape"}, false, 1},
                                    {"buffer{", {"c"}, {"pinceau", "line color"}, false, 1}}),
            "Le format .bio ne gardera pas :\n- groupe : pliage, nom, couleur propre du trait\n- chemin : laser, "
            "réglages du fondu\n- trame de points : couleur du trait\n\nOui : enregistrer en .ato, qui garde tout.\n"
            "Non : enregistrer en .bio quand même.");
}

TEST_F(PertesBio, MoveThenUndoGivesBackTheTextForm) {
  for (const elements::Tcas& cas : elements::toutes_les_sortes()) {
    SCOPED_TRACE(cas.nom);
    plan().calque(0)->DeleteAll();
    plan().annuler_liste = std::make_unique<Tannuler_list>();
    plan().calque(0)->metalist::insert(cas.faire());
    plan().calque(0)->tout_selectionner();
    plan().Annul_String("avant");
    // A frame that alternates from one computation to the next is left
    // out (elements_fixture.h).
    auto texte = [&] { return cas.cadre_instable ? elements::sans_cadre(ato()) : ato(); };
    const std::string avant = texte();
    plan().Deplace_tout(700, -300);
    plan().Annul_String("deplacer");
    ASSERT_NE(texte(), avant);
    commande(kCmdAnnuler);
    ASSERT_EQ(plan().annuler_liste->current_position, 0);
    EXPECT_EQ(texte(), avant);
  }
}

// The layers of a drawing's text form, without the header, the view and
// the timing lines a file adds around them.
std::string calques(const std::string& ato) {
  std::string r;
  std::size_t debut = ato.find("Layer name=");
  while (debut != std::string::npos && debut < ato.size()) {
    std::size_t fin = ato.find("\r\n", debut);
    fin = fin == std::string::npos ? ato.size() : fin + 2;
    if (ato[debut] != '*') r += ato.substr(debut, fin - debut);
    debut = fin;
  }
  return r;
}

// The copies kept aside, the one written at closing with "Maintenir les
// données" (read again at the next start) and the revert copy written
// before New, give back every kind whole; the binary copies an older
// version wrote are still read.
TEST_F(PertesBio, KeptAndRevertCopiesGiveBackEveryKind) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  trec_pref.bool_check_activer_l_option_revenir = -1;
  for (const elements::Tcas& cas : elements::toutes_les_sortes()) plan().calque(0)->metalist::insert(cas.faire());
  plan().calque(0)->visible = 2;  // drawn as outlines, which the text form's layer lines cannot say
  plan().calque(0)->zoption = 3;
  const std::string avant = elements::sans_les_champs_du_style(elements::sans_cadre(calques(ato())));
  ASSERT_NE(avant.find("fondu_enchainer"), std::string::npos);  // what the binary form drops is there
  // Closing keeps the drawing; a start that finds it last written opens it.
  fenetre->Set_dirty();
  ASSERT_TRUE(fenetre->Canclose());
  commande(100);  // Nouveau: the drawing goes to the revert copy
  ASSERT_EQ(plan().calque(0)->count(), 0);
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, TDisque_window_base::Fichier_maintenir()));
  EXPECT_EQ(elements::sans_les_champs_du_style(elements::sans_cadre(calques(ato()))), avant);
  EXPECT_EQ(plan().calque(0)->visible, 2);
  EXPECT_EQ(plan().calque(0)->zoption, 3);
  // "Revenir" gives back the drawing New replaced.
  commande(100);
  plan().calque(0)->metalist::insert(document::carre(0, 0, 300));
  commande(9438);
  EXPECT_EQ(elements::sans_les_champs_du_style(elements::sans_cadre(calques(ato()))), avant);
  EXPECT_EQ(plan().calque(0)->visible, 2);

  // The binary copies of an older version: the kept one opens when it was
  // the last written, "Revenir" reads the revert one when it is alone.
  plan().calque(0)->DeleteAll();
  plan().calque(0)->metalist::insert(elements::chemin("ancien", 100, 200));
  ecriture_binaire = true;
  for (const std::string& f :
       {Fichier_maintenir_binaire(), Fichier_revenir_binaire()})
    ASSERT_TRUE(Enregistrer_dans_un_fichier(plan(), f, TArguments_export_ato{}));
  std::remove(platform::to_linux_path(TDisque_window_base::Fichier_revenir()).c_str());
  plan().calque(0)->DeleteAll();
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, Fichier_maintenir_binaire()));
  ASSERT_EQ(plan().calque(0)->count(), 1);
  EXPECT_EQ(dynamic_cast<TForme*>(plan().calque(0)->at(0))->nom_de_la_forme(), "ancien");
  plan().calque(0)->DeleteAll();
  commande(9438);
  ASSERT_EQ(plan().calque(0)->count(), 1);
  EXPECT_EQ(dynamic_cast<TForme*>(plan().calque(0)->at(0))->nom_de_la_forme(), "ancien");
  // Another drawing written since: the kept copy is not opened.
  EXPECT_FALSE(Rouvrir_le_dessin_maintenu(*fenetre, "/tmp/autre.ato"));
}

}  // namespace

namespace {

// An element of the kind with every style field its text form carries set
// away from its default, and a deformation.
TForme* avec_tout_le_style(const elements::Tcas& cas, std::int32_t graine) {
  TForme* f = cas.faire();
  elements::tout_hors_defaut(*f, graine);
  f->deforme->insert(new rotation(f, 100, 200, 0.5, TRect{0, 0, 500, 500}));
  f->calcul();
  return f;
}

// Every kind, as built and with every style field set, saved and opened
// through the window's own routes: ".ato", ".bio", ".ato" gives the text
// the first ".ato" gave, and so does a ".bio" saved as ".ato", opened and
// saved as ".bio" again; a ".bio" save has nothing to warn of.
TEST_F(PertesBio, EveryFieldSurvivesBothFormsThroughSaveAndOpen) {
  const test_support::TempFolder dossier("pertes-bio");
  // Pictures in their lossless form: JPEG data decoded and encoded again
  // is other bytes.
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  auto enregistrer_puis_ouvrir = [&](const char* nom) {
    const std::string chemin = dossier / nom;
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(chemin), false, false, false, false)) << nom;
    plan().calque(0)->DeleteAll();
    ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false)) << nom;
  };
  std::int32_t graine = 0;
  for (const bool tout_le_style : {false, true})
    for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
      SCOPED_TRACE(std::string(cas.nom) + (tout_le_style ? " (tout le style)" : ""));
      plan().list_calque->Clear();
      plan().list_calque->Add(new TCalque("Calque"));
      plan().calque(0)->metalist::insert(tout_le_style ? avec_tout_le_style(cas, graine += 100) : cas.faire());
      auto texte = [&] { return cas.cadre_instable ? elements::sans_cadre(calques(ato())) : calques(ato()); };
      enregistrer_puis_ouvrir("a.ato");
      const std::string premier = texte();
      const std::vector<Tperte_bio> pertes = Ce_que_la_forme_binaire_ne_garde_pas(plan());
      EXPECT_TRUE(pertes.empty()) << (pertes.empty() ? "" : Message_des_pertes_bio(pertes));
      enregistrer_puis_ouvrir("b.bio");
      EXPECT_EQ(texte(), premier) << ".ato, .bio";
      enregistrer_puis_ouvrir("c.ato");
      enregistrer_puis_ouvrir("d.bio");
      EXPECT_EQ(texte(), premier) << ".bio, .ato, .bio";
    }
}

// A text file holding an undo history: the reader takes each step while it
// is still filling the drawing, from the elements it has just read; that
// step is the one written, byte for byte, and reads back whole.
TEST_F(PertesBio, UndoStepTakenWhileTheReaderFillsTheDrawing) {
  // (A comet is left out: the reader sweeps an element whose frame is
  // still empty away at the next insertion, which the text reader's own
  // insertion mends.)
  plan().calque(0)->metalist::insert(elements::groupe_de_groupes());
  plan().calque(0)->metalist::insert(elements::trame());
  plan().list_calque->Add(new TCalque("Contours"));
  plan().calque(1)->visible = 2;
  plan().calque(1)->metalist::insert(elements::fondus_imbriques());
  plan().Annul_String("avant");
  ASSERT_EQ(plan().annuler_liste->count(), 1);
  const std::string pas = document::contenu(*plan().annuler_liste->at(0));
  plan().Deplace_tout(500, 500);
  TMemoryStream fichier;
  bool erreur = false;
  TArguments_export_ato a;
  a.liste_annuler = TWRite_liste_des_annuler;
  ecriture_binaire = false;
  plan().Export_ato(&fichier, a, erreur);
  ecriture_binaire = true;
  ASSERT_FALSE(erreur);

  tcol_plan lu;
  Tannuler_list annuler;
  TPoint origine{0, 0};
  ASSERT_EQ(Lire_ato_depuis_la_memoire(static_cast<const char*>(fichier.Memory()), std::size_t(fichier.Size()),
                                       lu.calque(0), &lu, &annuler, nullptr, nullptr, nullptr, false, origine, nullptr),
            IMPATO_Ok);
  ASSERT_EQ(annuler.count(), 1);
  EXPECT_EQ(document::contenu(*annuler.at(0)), pas);
  tcol_plan restaure;
  ASSERT_TRUE(Lire_un_pas_d_annulation(*annuler.at(0), &restaure));
  TMemoryStream relu;
  restaure.Ecrire_un_pas_d_annulation(&relu, erreur, nullptr);
  EXPECT_EQ(document::contenu(relu), pas);
  EXPECT_EQ(restaure.calque(1)->visible, 2);
  // The drawing proper is the moved one, after the history.
  EXPECT_EQ(lu.compte_tout_les_plans(), 2);
}

}  // namespace

namespace {

std::vector<std::pair<std::int32_t, std::int32_t>> enregistrements(node* e) {
  Metalist_vide t;
  e->Export_ato_binaire(&t);
  t.Mode_ajouter();
  e->Export_ato_binaire(&t);
  std::vector<std::pair<std::int32_t, std::int32_t>> r;
  for (const t_adresse_xy& a : t.tableau) r.push_back({a.atype, a.avalue});
  return r;
}

// A ".bio" record array without the records of the given tags: the file
// an older version wrote.
// The file as an older version wrote it, without the records `de` to `a`
// (nor the integrity check, which came later).
std::string sans_les_enregistrements(const std::string& bio, std::int32_t de, std::int32_t a) {
  std::string r = bio.substr(0, 2);
  for (std::size_t i = 2; i + 8 <= bio.size(); i += 8) {
    std::int32_t tag = 0;
    std::memcpy(&tag, bio.data() + i, 4);
    if ((tag < de || tag > a) && tag != kControle_d_integrite_bio) r += bio.substr(i, 8);
  }
  // The integrity check made anew for the records left.
  const std::uint32_t crc = Somme_de_controle_crc32(r.data(), r.size());
  const std::int32_t controle[2] = {kControle_d_integrite_bio, std::int32_t(crc)};
  r.append(reinterpret_cast<const char*>(controle), 8);
  return r;
}

std::vector<std::pair<std::int32_t, std::int32_t>> points_de(node* e) {
  std::vector<std::pair<std::int32_t, std::int32_t>> p;
  auto* t = dynamic_cast<tforme_tab*>(e);
  if (t == nullptr || !t->listtabpt) return p;
  for (std::int32_t i = 0; i < t->listtabpt->count(); ++i)
    if (auto* a = dynamic_cast<o_tabpt*>(t->listtabpt->at(i)))
      for (std::int32_t k = 0; k < a->Npt; ++k) p.push_back({a->tab[k].x, a->tab[k].y});
  return p;
}

// The two kinds the binary reader skipped: the dot screen's block, and the
// point array that writes its style block without an opening record, here
// inside a group's block and at the top of a layer. Its own fields and
// arrays follow its style block: n arrays come back as n elements, each
// with its geometry. A file of an older version, which held its style
// alone, still reads so (an empty element, swept like any other at the
// next insertion: the last of its layer here).
TEST_F(PertesBio, DotScreenAndPointArrayReadBackFromTheBinaryForm) {
  tforme_buffer* t = elements::trame();
  tforme_tab* carre = document::carre(10, 20, 300);
  carre->set_name("Nu");
  carre->brush1.lbColor = 0x123456;
  carre->Colorimetrie = 40;
  carre->Luminosite = 0.25;
  carre->revenir_au_millieu = true;
  tforme_tab* second = document::carre(2000, 20, 500);
  auto* g = new tforme_groupe(0, 0, 0, 0);
  g->groupe->insert(document::carre(500, 500, 100));
  g->groupe->insert(elements::chemin("apres", 1, 1));
  g->calcul();
  plan().calque(0)->metalist::insert(t);
  plan().calque(0)->metalist::insert(g);
  plan().calque(0)->metalist::insert(second);
  plan().calque(0)->metalist::insert(carre);
  TMemoryStream bio;
  bool erreur = false;
  plan().Export_ato(&bio, TArguments_export_ato{}, erreur);
  tcol_plan lu;
  ASSERT_TRUE(lecture_et_decodage_bio_memoire(bio.Memory(), bio.Size(), &lu));
  ASSERT_EQ(lu.calque(0)->count(), 4);
  auto* trame_lue = dynamic_cast<tforme_buffer*>(lu.calque(0)->at(0));
  ASSERT_NE(trame_lue, nullptr);
  EXPECT_EQ(enregistrements(trame_lue), enregistrements(t));
  EXPECT_EQ(trame_lue->nombre_de_rangees(), 2);
  auto* groupe = dynamic_cast<tforme_groupe*>(lu.calque(0)->at(1));
  ASSERT_NE(groupe, nullptr);
  ASSERT_EQ(groupe->groupe->count(), 2);
  EXPECT_EQ(typeid(*groupe->groupe->at(0)), typeid(tforme_tab));
  EXPECT_EQ(points_de(groupe->groupe->at(0)), points_de(g->groupe->at(0)));
  EXPECT_NE(dynamic_cast<Tforme_dessin*>(groupe->groupe->at(1)), nullptr);
  for (int i : {2, 3}) {
    node* tableau = lu.calque(0)->at(i);
    node* original = plan().calque(0)->at(i);
    EXPECT_EQ(typeid(*tableau), typeid(tforme_tab));
    EXPECT_EQ(enregistrements(tableau), enregistrements(original));
    EXPECT_EQ(points_de(tableau), points_de(original));
    EXPECT_FALSE(points_de(tableau).empty());
    EXPECT_EQ(elements::sans_cadre(document::bloc(tableau)), elements::sans_cadre(document::bloc(original)));
  }

  // The same file as an older version wrote it: the arrays' own records
  // were not there.
  const std::string ancien = sans_les_enregistrements(document::contenu(bio), kTableau_bio, 2954);
  tcol_plan lu_ancien;
  ASSERT_TRUE(lecture_et_decodage_bio_memoire(ancien.data(), std::int64_t(ancien.size()), &lu_ancien));
  ASSERT_EQ(lu_ancien.calque(0)->count(), 3);  // the second array, empty, was swept by the last
  node* tableau = lu_ancien.calque(0)->at(2);
  EXPECT_EQ(typeid(*tableau), typeid(tforme_tab));
  EXPECT_TRUE(points_de(tableau).empty());
  EXPECT_EQ(dynamic_cast<TForme*>(tableau)->nom_de_la_forme(), "Nu");
  EXPECT_EQ(dynamic_cast<TForme*>(tableau)->brush1.lbColor, 0x123456u);
}

// A parametric figure's pen colour and name come back from the binary
// form; a file of an older version, without their records, gives the
// figure its kind's own.
TEST_F(PertesBio, ParametricPenColourAndNameReadBack) {
  tformedk_nucleaire* n = elements::figure();
  n->couleur_pinceau = 0x3366CC;
  const std::uint32_t propre = tformedk_nucleaire(0, 0, 0, 0, false).couleur_pinceau;
  ASSERT_NE(propre, 0x3366CCu);
  plan().calque(0)->metalist::insert(n);
  TMemoryStream bio;
  bool erreur = false;
  plan().Export_ato(&bio, TArguments_export_ato{}, erreur);
  tcol_plan lu;
  ASSERT_TRUE(lecture_et_decodage_bio_memoire(bio.Memory(), bio.Size(), &lu));
  auto* f = dynamic_cast<tformedk_nucleaire*>(lu.calque(0)->at(0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->couleur_pinceau, 0x3366CCu);
  EXPECT_EQ(f->nom_de_la_forme(), "Noyau");
  EXPECT_EQ(document::bloc(f), document::bloc(n));

  // (Nor the string records beside the elements, which carry the pen too.)
  const std::string ancien =
      sans_les_enregistrements(sans_les_enregistrements(document::contenu(bio), 2010, 2011), 595, 595);
  tcol_plan lu_ancien;
  ASSERT_TRUE(lecture_et_decodage_bio_memoire(ancien.data(), std::int64_t(ancien.size()), &lu_ancien));
  auto* a = dynamic_cast<tformedk_nucleaire*>(lu_ancien.calque(0)->at(0));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->couleur_pinceau, propre);
  EXPECT_EQ(a->r, n->r);
}

}  // namespace

namespace {

// A set of current tools: what a new element takes, and what the colour
// setters and the attribute panels make current.
struct Toutils {
  std::uint32_t pinceau, fond, seconde, laser;
  std::int32_t epaisseur, remplit, transparence, bordure, etapes;
  LongBool gradian, ombre_variable;
  std::int32_t ombre, hachures;
  std::uint8_t extremite, transparence_par_defaut;
};
// (The author's laser size and step are neither the first start's nor 1,
// which the path readers still give every path they read.)
constexpr Toutils kOutils_de_l_auteur{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 5, 1, 255, 0, 13, 0, 0, 144, 50, 1, 255};
constexpr Toutils kOutils_du_lecteur{0x00FFFF, 0xFF00FF, 0x808080, 0x00FF00, 30, 0, 128, -1, 7, -1, -1, 600, 90, 2, 100};

void poser_les_outils(const Toutils& o) {
  couleur_pinceau_courante = o.pinceau;
  brosse_courante.lbColor = o.fond;
  brosse_seconde_courante.lbColor = o.seconde;
  couleur_laser_courante = o.laser;
  Trec_dess& d = ppr.Rec_dess;
  d.epaisseur = d.epaisseur_went = o.epaisseur;
  d.remplit = o.remplit;
  d.edit_transparence = o.transparence;
  d.check_bordure = o.bordure;
  d.epaisseur_bordure = o.bordure ? 30 : 50;
  d.nb_etape = o.etapes;
  ppr.Rec_gradian.activer = o.gradian;
  ppr.Rec_Ombre.longeur = o.ombre;
  ppr.Rec_Ombre.Check_Variable = o.ombre_variable;
  ppr.Rec_hachure.espacement = o.hachures;
  extremite_courante = o.extremite;
  transparence_par_defaut = o.transparence_par_defaut;
}

// The tools as a text, so that a change shows which.
std::string outils_courants() {
  const Trec_dess& d = ppr.Rec_dess;
  std::string t;
  for (std::int64_t v :
       {std::int64_t(couleur_pinceau_courante), std::int64_t(brosse_courante.lbColor),
        std::int64_t(brosse_seconde_courante.lbColor), std::int64_t(couleur_laser_courante), std::int64_t(d.epaisseur),
        std::int64_t(d.epaisseur_went), std::int64_t(d.remplit), std::int64_t(d.edit_transparence),
        std::int64_t(d.check_bordure), std::int64_t(d.nb_etape), std::int64_t(d.check_progressive),
        std::int64_t(ppr.Rec_gradian.activer), std::int64_t(ppr.Rec_Ombre.longeur), std::int64_t(ppr.Rec_hachure.espacement),
        std::int64_t(extremite_courante), std::int64_t(transparence_par_defaut)})
    t += std::to_string(v) + " ";
  return t;
}

// The drawing painted whole, about 300 pixels on its longer side.
std::vector<COLORREF> pixels_du_dessin(tcol_plan& plan) {
  // The frame the picture is made of (what is drawn, shadows and marks
  // included), so that the zoom gives the size meant.
  TRect r{};
  EXPECT_TRUE(plan.Cadre_dessine(r)) << "nothing drawn";
  const std::int64_t cote = std::max(std::int64_t(r.right) - r.left, std::int64_t(r.bottom) - r.top);
  double zoom = 300.0 * 15.0 / double(std::max<std::int64_t>(1, cote));
  TPoint taille{};
  bool averti = true;
  HBITMAP bm = plan.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, taille, averti, true);
  std::vector<COLORREF> p;
  if (!bm) return p;
  // Read at once: a pixel at a time costs minutes over every kind.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = taille.x;
  bi.bmiHeader.biHeight = -taille.y;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  p.assign(std::size_t(std::max(0, taille.x)) * std::size_t(std::max(0, taille.y)), 0);
  HDC dc = CreateCompatibleDC(nullptr);
  const int lignes = GetDIBits(dc, bm, 0, UINT(std::max(0, taille.y)), p.data(), &bi, DIB_RGB_COLORS);
  DeleteDC(dc);
  DeleteObject(bm);
  EXPECT_EQ(lignes, taille.y) << "the drawing's picture was not read";
  EXPECT_LE(std::max(taille.x, taille.y), 400) << "a picture far larger than meant";
  for (COLORREF& c : p) c = RGB(GetBValue(c), GetGValue(c), GetRValue(c)) & 0xFFFFFF;  // words are 0x00RRGGBB
  return p;
}

std::size_t pixels_differents(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

IMPATO lire(const std::string& texte, tcol_plan& plan) {
  TPoint origine{0, 0};
  return Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan.calque(0), &plan, nullptr, nullptr, nullptr,
                                    nullptr, false, origine, nullptr);
}

class MemeDessin : public PertesBio {
 protected:
  void TearDown() override {
    outils_.reset();
    PertesBio::TearDown();
  }
  // The whole drawing as the file form writes it.
  static std::string fichier_entier(tcol_plan& p) {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    p.Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    EXPECT_FALSE(erreur);
    return document::contenu(s);
  }
  // Its layers, without the first lines (date, time) and the timing line.
  static std::string fichier(tcol_plan& p, bool sans_cadre) {
    const std::string t = calques(fichier_entier(p));
    return sans_cadre ? elements::sans_cadre(t) : t;
  }
  // The drawing's states: as it stands, after a drag's move of the whole
  // of it, after each of `commandes` that took an undo step. Undone to
  // each and redone, the drawing shows each state's text again.
  void chaque_etat_revient(const std::vector<std::int32_t>& commandes, bool sans_cadre) {
    plan().calque(0)->tout_selectionner();
    std::vector<std::string> etats;
    plan().Annul_String("lu");
    etats.push_back(fichier(plan(), sans_cadre));
    // A drag's move, then the commands, each on the whole selection.
    plan().Deplace_tout(137, 59);
    plan().Annul_String("deplacer");
    etats.push_back(fichier(plan(), sans_cadre));
    for (const std::int32_t c : commandes) {
      const std::int32_t avant = plan().annuler_liste->count();
      const std::string texte_avant = fichier(plan(), sans_cadre);
      commande(c);
      const std::string texte = fichier(plan(), sans_cadre);
      if (plan().annuler_liste->count() > avant) etats.push_back(texte);
      else EXPECT_EQ(texte, texte_avant) << "command " << c << " changed the drawing without an undo step";
    }
    const std::int32_t dernier = std::int32_t(etats.size()) - 1;
    ASSERT_EQ(plan().annuler_liste->current_position, dernier);
    std::vector<int> pas(std::size_t(dernier), kCmdAnnuler);
    pas.insert(pas.end(), std::size_t(dernier), kCmdRefaire);
    for (const int p : pas) {
      commande(p);
      const std::int32_t k = plan().annuler_liste->current_position;
      ASSERT_TRUE(k >= 0 && k <= dernier);
      EXPECT_EQ(fichier(plan(), sans_cadre), etats[std::size_t(k)]) << "state " << k;
    }
  }
  // The test's tools go back to what they were.
  std::unique_ptr<Garde_des_outils> outils_ = std::make_unique<Garde_des_outils>();
};

// Every kind written with the author's tools reads back, with other tools
// current and after another drawing was read, with the same fields (the
// file written again is the same) and the same pixels; reading, undoing
// and redoing leave the reader's tools as they were, and every state of
// the history comes back whole. The author's tools are, in turn, tools
// unlike a first start's (most fields written) and a first start's own
// (the fields left out are the ones the reader must not take from its
// tools).
TEST_F(MemeDessin, EveryKindReadsTheSameWhateverTheReadersTools) {
  for (const bool premier_depart : {false, true}) {
    SCOPED_TRACE(premier_depart ? "author with a first start's tools" : "author with tools of their own");
    auto outils_de_l_auteur = [premier_depart] {
      if (premier_depart) Outils_de_premier_depart();
      else poser_les_outils(kOutils_de_l_auteur);
    };
    // Another drawing, read just before: a full path whose colours its
    // reader used to make current.
    outils_de_l_auteur();
    std::string autre;
    {
      tcol_plan a;
      a.calque(0)->metalist::insert(elements::chemin_complet());
      autre = fichier_entier(a);
    }
    for (const elements::Tcas& cas : elements::toutes_les_sortes()) {
      SCOPED_TRACE(cas.nom);
      outils_de_l_auteur();
      std::string texte, ecrit_calques;
      std::vector<COLORREF> pixels;
      {
        tcol_plan ecrit;
        ecrit.calque(0)->metalist::insert(cas.faire());
        texte = fichier_entier(ecrit);
        ecrit_calques = fichier(ecrit, cas.cadre_instable);
        // The file read with the author's tools.
        tcol_plan lu;
        ASSERT_EQ(lire(texte, lu), IMPATO_Ok);
        pixels = pixels_du_dessin(lu);
      }

      poser_les_outils(kOutils_du_lecteur);
      const std::string outils = outils_courants();
      {
        tcol_plan d;
        ASSERT_EQ(lire(autre, d), IMPATO_Ok);
      }
      EXPECT_EQ(outils_courants(), outils) << "after reading another drawing";
      tcol_plan lu;
      ASSERT_EQ(lire(texte, lu), IMPATO_Ok);
      EXPECT_EQ(outils_courants(), outils) << "after reading";
      EXPECT_EQ(fichier(lu, cas.cadre_instable), ecrit_calques);
      EXPECT_EQ(pixels_differents(pixels_du_dessin(lu), pixels), 0u);

      // Three states of the history, in the window: undone to each and
      // redone, with the reader's tools current.
      plan().calque(0)->DeleteAll();
      plan().annuler_liste = std::make_unique<Tannuler_list>();
      ASSERT_EQ(lire(texte, plan()), IMPATO_Ok);
      plan().calque(0)->tout_selectionner();
      std::vector<std::string> etats;
      plan().Annul_String("lu");
      etats.push_back(fichier(plan(), cas.cadre_instable));
      plan().Deplace_tout(700, -300);
      plan().Annul_String("deplacer");
      etats.push_back(fichier(plan(), cas.cadre_instable));
      plan().Deplace_tout(-40, 900);
      plan().Annul_String("deplacer encore");
      etats.push_back(fichier(plan(), cas.cadre_instable));
      for (int pas : {kCmdAnnuler, kCmdAnnuler, kCmdRefaire, kCmdRefaire}) {
        commande(pas);
        const std::int32_t p = plan().annuler_liste->current_position;
        ASSERT_TRUE(p >= 0 && p < 3);
        EXPECT_EQ(fichier(plan(), cas.cadre_instable), etats[std::size_t(p)]) << "state " << p;
        EXPECT_EQ(outils_courants(), outils) << "after undo or redo to state " << p;
      }
    }
  }
}

// A file written before the omitted fields were weighed against the fixed
// style (no header line saying so) and a hand-written one read against the
// tools of a first start, never the reader's: what their lines do not say
// is the same whoever opens them, and the next save keeps it.
TEST_F(MemeDessin, AnOlderFileTakesWhatItOmitsFromTheFirstStartsTools) {
  poser_les_outils(kOutils_de_l_auteur);
  tcol_plan ecrit;
  ecrit.calque(0)->metalist::insert(elements::une_ligne(false));
  const std::string nouveau = fichier_entier(ecrit);
  std::string ancien = nouveau;
  const std::size_t ligne = ancien.find(std::string(kLigne_du_style_fixe) + "\r\n");
  ASSERT_NE(ligne, std::string::npos);
  ancien.erase(ligne, std::strlen(kLigne_du_style_fixe) + 2);
  ancien = elements::sans_les_champs_du_style(ancien);

  std::string premier;
  for (const Toutils& outils : {kOutils_du_lecteur, kOutils_de_l_auteur}) {
    poser_les_outils(outils);
    tcol_plan lu;
    ASSERT_EQ(lire(ancien, lu), IMPATO_Ok);
    auto* f = dynamic_cast<Tforme_dessin*>(lu.calque(0)->at(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rec_gradian.activer, style_fixe().rec_gradian.activer);
    EXPECT_EQ(f->avec_remplissage, style_fixe().avec_remplissage);
    EXPECT_EQ(f->couleur_pinceau, 0xFFu);  // on the element's own line
    const std::string relu = fichier(lu, false);
    if (premier.empty()) premier = relu;
    EXPECT_EQ(relu, premier) << "read differently under other tools";
  }
}

}  // namespace

namespace {

// Edits made by the window's commands one after another, an undo step
// recorded by each: undone to each state and redone, every kind shows the
// text that state showed, in every layer.
TEST_F(MemeDessin, EachStateBetweenCommandsComesBackByUndoAndRedo) {
  struct Retouches {
    const char* nom;
    std::vector<std::int32_t> commandes;
  };
  const std::vector<Retouches> suites = {
      {"fill, radial gradient, mirror", {kCmdInverserRemplissage, kCmdDegradeRadial, kCmdSymetrieHorizontale}},
      {"text aligned, opaque ground, justified, typeface",
       {kCmdAlignerADroite, kCmdFondOpaque, kCmdJustificationPlus, kCmdTrueType + 1}},
      {"wire dot screen, cross-fade", {kCmdTrameFiliaire, kCmdFonduEnchaine}},
      {"grouped, to the second layer, ungrouped", {kCmdGrouper, kCmdVersLeCalque + 1, kCmdSeparer}},
      {"opaque, vertical mirror", {kCmdFondOpaque, kCmdSymetrieVerticale}},
  };
  for (const Retouches& suite : suites)
    for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
      SCOPED_TRACE(std::string(suite.nom) + ": " + cas.nom);
      plan().list_calque->Clear();
      plan().list_calque->Add(new TCalque("Premier"));
      plan().list_calque->Add(new TCalque("Second"));
      plan().index_actif = 0;
      plan().annuler_liste = std::make_unique<Tannuler_list>();
      plan().calque(0)->metalist::insert(cas.faire());
      plan().calque(0)->metalist::insert(elements::chemin("voisin", 3000, 200));
      chaque_etat_revient(suite.commandes, cas.cadre_instable);
    }
}

// The same with every style field of every kind away from its default,
// every effect on and every list filled: each state between a drag and
// the commands comes back by undo and redo.
TEST_F(MemeDessin, EachStateComesBackWithEveryStyleFieldSet) {
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    plan().list_calque->Clear();
    plan().list_calque->Add(new TCalque("Premier"));
    plan().index_actif = 0;
    plan().annuler_liste = std::make_unique<Tannuler_list>();
    TForme* f = cas.faire();
    if (dynamic_cast<tforme_groupe*>(f) == nullptr) {
      elements::tout_hors_defaut(*f, 0);
      f->calcul();
    }
    plan().calque(0)->metalist::insert(f);
    chaque_etat_revient({kCmdDegradeRadial, kCmdSymetrieHorizontale}, cas.cadre_instable);
  }
}

// Paths that share their style but for their pen and fill colours and
// their widths, whose texts end one another's: their undo steps copy one
// style block and fill in each path's own values, and every state comes
// back with each path's own.
TEST_F(MemeDessin, PathsSharingAStyleComeBackEachWithItsOwnColoursAndWidths) {
  plan().list_calque->Clear();
  plan().list_calque->Add(new TCalque("Premier"));
  plan().index_actif = 0;
  plan().annuler_liste = std::make_unique<Tannuler_list>();
  const std::int32_t largeurs[] = {5, 15, 155, 1555, 51};
  for (std::int32_t i = 0; i < 5; ++i) {
    Tforme_dessin* p = elements::chemin("p", 300 * i, 200);
    p->couleur_pinceau = RGB(5 * i, 155, 15);
    p->brush1.lbColor = i == 3 ? 0x80000005 : RGB(155, 15 * i, 5);
    p->epaisseur = largeurs[i];
    p->epaisseur_went = largeurs[(i + 1) % 5];
    p->calcul();  // its frame holds its width
    plan().calque(0)->metalist::insert(p);
  }
  chaque_etat_revient({kCmdInverserRemplissage, kCmdDegradeRadial, kCmdSymetrieHorizontale}, false);
}

// A name with characters the text form's code page lacks (ideographs, an
// emoji, a combining accent), with quotes and markup, or looking like the
// form such a character is written in, comes back whole, as element,
// layer and file name, from ".ato", from ".bio" and from an undo step; the
// text form written again is the same bytes. Those characters were
// written "?".
TEST_F(PertesBio, NamesOfAnyCharactersComeBackFromBothFormsAndUndo) {
  const test_support::TempFolder dossier("noms");
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  const std::vector<std::string> noms = {
      "\xE5\x9B\xBE \"\xE4\xB8\xAD\" <a&b>",    // ideographs, quotes, markup
      "\xF0\x9F\x98\x80 e\xCC\x81t\xC3\xA9",    // an emoji, e + combining acute, an accent
      "&#x4E2D; &#x26; &amp; &#x",             // typed as it stands
  };
  for (const std::string& nom : noms)
    for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
      SCOPED_TRACE(std::string(cas.nom) + ": " + nom);
      plan().list_calque->Clear();
      plan().list_calque->Add(new TCalque(nom));
      plan().annuler_liste = std::make_unique<Tannuler_list>();
      // The kinds whose text names them (text lines, labels, blocks) keep
      // the name of the layer and of the file only.
      bool nomme = false;
      {
        std::unique_ptr<TForme> essai(cas.faire());
        essai->set_name("Nom essai");
        nomme = document::bloc(essai.get()).find("Nom essai") != std::string::npos;
      }
      TForme* f = cas.faire();
      f->set_name(nom);
      const std::string nom_pris = f->nom_de_la_forme();
      plan().calque(0)->metalist::insert(f);
      auto texte = [&] { return cas.cadre_instable ? elements::sans_cadre(calques(ato())) : calques(ato()); };
      const std::string premier = texte();
      auto verifier = [&](const char* route) {
        ASSERT_GE(plan().list_calque->Count(), 1) << route;
        EXPECT_EQ(plan().calque(0)->nom, nom) << route;
        ASSERT_EQ(plan().calque(0)->count(), 1) << route;
        if (nomme) EXPECT_EQ(dynamic_cast<TForme*>(plan().calque(0)->at(0))->nom_de_la_forme(), nom_pris) << route;
        EXPECT_EQ(texte(), premier) << route;
      };
      for (const std::string extension : {".ato", ".bio"}) {
        const std::string chemin = dossier / (nom.substr(0, nom.find('"')) + "\xE2\x80\x99" + extension);
        ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(chemin), false, false, false, false));
        plan().calque(0)->DeleteAll();
        ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false)) << chemin;
        verifier(extension.c_str());
      }
      plan().calque(0)->tout_selectionner();
      plan().Annul_String("lu");
      plan().Deplace_tout(700, -300);
      plan().Annul_String("deplacer");
      commande(kCmdAnnuler);
      commande(kCmdAucuneSelection);
      verifier("undo");
    }
  // What an older file holds as typed stays so: forms the writer never
  // gives (a character with a byte of its own, lower case, a surrogate, past
  // the last code point, no ";").
  const std::string tape = "&#x41; &#x4e2d; &#xD800; &#x110000; &#x4E2D";
  plan().list_calque->Clear();
  plan().list_calque->Add(new TCalque("Ancien"));
  plan().calque(0)->metalist::insert(elements::chemin("ancien", 100, 200));
  std::string ancien = ato();
  const std::size_t p = ancien.find("\"Ancien\"");
  ASSERT_NE(p, std::string::npos);
  ancien.replace(p + 1, 6, tape);
  tcol_plan lu;
  ASSERT_EQ(lire(ancien, lu), IMPATO_Ok);
  EXPECT_EQ(lu.calque(0)->nom, tape);
}

}  // namespace

namespace {

// A mirror group mirrors once the members whose data is their own outline
// (a bare point array, a blend's ends and the blend inside a blend, a
// patch) and the frame of a group it holds, each beside a path: shown mirrored about the group's axis, laid
// out again, undone and redone, saved and opened in both forms, it shows
// the same; a file written when each layout mirrored them again reads as
// it did.
TEST_F(MemeDessin, AMirrorGroupMirrorsItsMembersOnce) {
  const test_support::TempFolder dossier("miroir");
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  std::vector<elements::Tcas> membres;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    const std::string nom = cas.nom;
    if (nom == "tableau de points nu" || nom == "fondus imbriques" || nom == "patch" || nom == "groupe de groupes")
      membres.push_back(cas);
  }
  membres.push_back({"fondu", [] { return elements::fondu(0); }});
  for (const elements::Tcas& cas : membres) {
    SCOPED_TRACE(cas.nom);
    plan().list_calque->Clear();
    plan().list_calque->Add(new TCalque("Miroir"));
    plan().annuler_liste = std::make_unique<Tannuler_list>();
    TForme* membre = cas.faire();
    const TRect avant = membre->rect;
    plan().calque(0)->metalist::insert(membre);
    plan().calque(0)->metalist::insert(elements::chemin("voisin", 3000, 200));
    plan().calque(0)->tout_selectionner();
    plan().Annul_String("lu");
    const std::string texte_avant = fichier(plan(), cas.cadre_instable);
    commande(kCmdSymetrieHorizontale);
    ASSERT_EQ(plan().calque(0)->count(), 1);
    auto* g = dynamic_cast<tforme_symetrie_horizontale*>(plan().calque(0)->at(0));
    ASSERT_NE(g, nullptr);
    auto* premier = dynamic_cast<TForme*>(g->groupe->at(0));
    ASSERT_NE(premier, nullptr);
    // The member's frame (what the view clips, hit tests and bands go by)
    // is its frame before, mirrored about the group's axis.
    const TRect montre = premier->rect;
    const std::int32_t axe = g->rect.left + g->rect.right;
    // A mirrored path's frame is that of its points, without the half pen
    // width (20) its layout adds: a group of paths is off by as much.
    const std::int32_t marge = std::string(cas.nom) == "groupe de groupes" ? 20 : 0;
    EXPECT_TRUE(std::abs(montre.left - (axe - avant.right)) <= marge &&
                std::abs(montre.right - (axe - avant.left)) <= marge)
        << "shown unmirrored: " << avant.left << ".." << avant.right << " -> " << montre.left << ".." << montre.right;
    const std::string texte = fichier(plan(), cas.cadre_instable);
    g->calcul();
    g->calcul();
    EXPECT_EQ(fichier(plan(), cas.cadre_instable), texte) << "laid out again";
    commande(kCmdAnnuler);
    EXPECT_EQ(fichier(plan(), cas.cadre_instable), texte_avant) << "undone";
    commande(kCmdRefaire);
    EXPECT_EQ(fichier(plan(), cas.cadre_instable), texte) << "redone";
    for (const char* extension : {".ato", ".bio"}) {
      const std::string chemin = dossier / (std::string("miroir") + extension);
      ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(chemin), false, false, false, false));
      plan().calque(0)->DeleteAll();
      ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false)) << chemin;
      EXPECT_EQ(fichier(plan(), cas.cadre_instable), texte) << extension;
      auto* relu = dynamic_cast<tforme_groupe*>(plan().calque(0)->at(0));
      ASSERT_NE(relu, nullptr);
      const TRect r = dynamic_cast<TForme*>(relu->groupe->at(0))->rect;
      EXPECT_TRUE(r.left == montre.left && r.right == montre.right) << extension << " " << r.left << " " << r.right;
    }
  }

  // A bare square at 100..600 beside a path at 3000: the file of a program
  // that mirrored the square at each layout held it at 3020..3520 and read
  // it at 2980..3480.
  plan().list_calque->Clear();
  plan().list_calque->Add(new TCalque("Ancien"));
  auto* g = new tforme_symetrie_horizontale(0, 0, 0, 0, -1);
  g->groupe->insert(document::carre(100, 100, 500));
  g->groupe->insert(elements::chemin("voisin", 3000, 200));
  g->calcul();
  plan().calque(0)->metalist::insert(g);
  std::string ancien = fichier_entier(plan());
  const std::string source = "pt:100,100\r\npt:600,100\r\npt:600,600\r\npt:100,600\r\npt:100,100\r\n";
  const std::size_t p = ancien.find(source);
  ASSERT_NE(p, std::string::npos) << "the square is written as it was before the mirror";
  ancien.replace(p, source.size(), "pt:3520,100\r\npt:3020,100\r\npt:3020,600\r\npt:3520,600\r\npt:3520,100\r\n");
  tcol_plan lu;
  ASSERT_EQ(lire(ancien, lu), IMPATO_Ok);
  auto* relu = dynamic_cast<tforme_groupe*>(lu.calque(0)->at(0));
  ASSERT_NE(relu, nullptr);
  const TRect r = dynamic_cast<TForme*>(relu->groupe->at(0))->rect;
  EXPECT_EQ(r.left, 2980);
  EXPECT_EQ(r.right, 3480);
}

}  // namespace
