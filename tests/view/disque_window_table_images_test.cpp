// The raster commands of the drawing window on the selected pictures: only
// the exact bitmap elements change, nothing selected says so and records
// nothing, help mode opens a page and changes nothing, and the undo label
// is the command's text.

#include <gtest/gtest.h>

#include <algorithm>  // find
#include <cmath>      // lround
#include <cstdlib>    // atoi
#include <filesystem>
#include <sstream>
#include <memory>
#include <fstream>
#include <string>
#include <utility>  // pair
#include <vector>

#include "bitmap/exif_dialogue.h"  // TbitmapExifDialog
#include "bitmap/effets_images.h"  // erosion_quelque_soit_le_limitrophe
#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/trec_pref.h"      // bool_check_afficher_le_curseur_d_attente
#include "foundation/u_two_trans.h"    // nombre_de_coeur_impose, progress_services
#include "model/tforme_color.h"        // brosse_courante
#include "foundation/uregedit.h"   // the border settings
#include "framework/messages_prives.h"  // WMP_SET_PAINTURE_CONTROL
#include "framework/num_edit.h"  // TNumEdit_plus_moins
#include "framework/wcontrol.h"    // TListBox, Chercher_parmi
#include "foundation/wmain_state.h"  // fenetres_enfants_creees
#include "platform/win/controls.h"  // LB_GETTEXT
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"  // the scripted answers
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "framework/help_pages.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "platform/vcl/graphics.h"
#include "platform/win/dialogs.h"  // set_message_box_sink
#include "platform/system/paths.h"    // to_linux_path
#include "platform/system/process.h"  // launch_log
#include "support/checkers.h"         // lancer
#include "support/checks.h"           // REQUIRE_TOOL
#include "support/corpus.h"           // corpus_file
#include "view/disque_window_ouvrir.h"  // Tsans_ajouter_aux_xfile
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"
#include "view/maintien_du_dessin.h"  // changements_du_dessin
#include "view/images_commandes.h"
#include "view/second_ecran.h"  // Twindow_supplement_dual_screen
#include "view/numeros_des_commandes.h"  // kCmdAnnuler
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "model/tforme_dessin.h"
#include "support/child_process.h"  // fresh_folder
#include "support/temp_folder.h"
#include "platform/win/common_dialogs.h"  // cdlg::kFolder
#include "platform/win/menus.h"

namespace {

// A subclass keeps its own way of drawing: the commands leave it alone.
class Image_derivee : public Tforme_TBitMap {
 public:
  using Tforme_TBitMap::Tforme_TBitMap;
};

template <class T = Tforme_TBitMap>
T* image_grise(std::int32_t x) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(4, 3);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < 3; ++y)
    for (int i = 0; i < 4; ++i) f.SetPixel(i, y, RGB(128, 128, 128));
  return new T(x, 0, x + 400, 300, b, 0, "", 10, "Arial", 0, "");
}

COLORREF pixel(Tforme_TBitMap& b) {
  TFastBitmap2 f;
  f.Copy(b.BitMap.get());
  return f.GetPixel(1, 1);
}

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

class CommandesImages : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    // The dialogs find their objects through the window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    liste_.reset();
    platform::set_message_box_sink(nullptr);
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  TCalque& calque() { return *dessin().calque_actif(); }
  void selectionner_tout() {
    calque().vide_selection();
    for (std::int32_t i = 0; i < calque().count(); ++i) calque().ajoute_l_index_i_ssi_il_ny_est_pas(i);
  }
  // A fresh layer of an exact grey picture, a subclass one and, with
  // `carre`, a square, all selected. Selected in this order, the exact
  // picture is the selection's last entry: the one the last-selected
  // commands take.
  std::pair<Tforme_TBitMap*, Tforme_TBitMap*> poser_les_images(bool carre) {
    calque().FreeAll();
    auto* exacte = image_grise(0);
    auto* derivee = image_grise<Image_derivee>(1000);
    calque().metalist::insert(exacte);
    calque().metalist::insert(derivee);
    if (carre) calque().metalist::insert(document::carre(2000, 0, 300, 0xFF));
    selectionner_tout();
    return {exacte, derivee};
  }
  std::int32_t pas() { return dessin().annuler_liste->count(); }
  std::string dernier_libelle() { return dessin().annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler; }
};

// A text of the string table without the line break it may end with: the
// undo history shows a step's label on one line.
std::string sur_une_ligne(std::string t) {
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}

struct Tcas {
  std::int32_t id;
  std::int32_t texte;  // the undo label's string
};

// One row per family; the filters' labels are the three colours and "Le filtre".
constexpr Tcas kCas[] = {
    {9657, 1976}, {9656, 1977}, {9655, 1975}, {9662, 1978}, {10127, 1978},
    {9931, 1842}, {9932, 1842}, {9933, 1311}, {9934, 1311},
    {9927, 2308}, {9928, 2309}, {9929, 1570},
    {29, 1763},   {27, 1765},   {28, 1764},
    {9369, 2310}, {9370, 2311},
    {9180, 1805}, {9200, 1814}, {9920, 1455}, {10700, 2297},
};

// The commands that say "no picture" in the status line, not in a box.
constexpr Tcas kEnStatut[] = {{9179, 1804}, {9201, 1815}, {9408, 1841}};

// The target of the last-selected picture commands: the selection's last
// entry when it is exactly a bitmap element. The form that explains itself
// says 8373 when the layer has none, and nothing when there is no layer.
TEST_F(CommandesImages, TheLastSelectedPictureMustBeExactAndOnlyTheLayerlessCaseIsSilent) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  const struct {
    const char* cas;
    std::vector<std::int32_t> selection;  // the lowest index is the last entry
    Tforme_TBitMap* attendue;
  } cas[] = {{"nothing selected", {}, nullptr},
             {"a subclass alone", {1}, nullptr},
             {"the exact picture under a subclass", {1, 0}, exacte}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    calque().vide_selection();
    for (std::int32_t i : c.selection) calque().ajoute_l_index_i_ssi_il_ny_est_pas(i);
    boites.clear();
    EXPECT_EQ(derniere_image(*fenetre), c.attendue);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(derniere_image_ou_message(*fenetre), c.attendue);
    if (c.attendue == nullptr) {
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
    } else {
      EXPECT_TRUE(boites.empty());
    }
  }
  tcol_plan* garde = fenetre->wmsg.col_dessin;
  fenetre->wmsg.col_dessin = nullptr;
  boites.clear();
  EXPECT_EQ(derniere_image(*fenetre), nullptr);
  EXPECT_EQ(derniere_image_ou_message(*fenetre), nullptr);
  EXPECT_TRUE(boites.empty());
  fenetre->wmsg.col_dessin = garde;
}

TEST_F(CommandesImages, OnlyExactBitmapsChangeAndTheStepCarriesTheCommandsText) {
  for (const Tcas& c : kCas) {
    SCOPED_TRACE(c.id);
    auto [exacte, derivee] = poser_les_images(true);
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    EXPECT_TRUE(boites.empty()) << boites.front();
    EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
    // The vertical shift keeps no treatment line of its own.
    if (c.id != 9928) EXPECT_FALSE(exacte->propriete_exif == nullptr || exacte->propriete_exif->Count() == 0);
    ASSERT_EQ(pas(), avant + 1);
    // The label starts with the time of day, then the text on one line.
    EXPECT_NE(dernier_libelle().find(sur_une_ligne(Texte_de_la_chaine(c.texte))), std::string::npos) << dernier_libelle();
    EXPECT_EQ(dernier_libelle().find_first_of("\r\n"), std::string::npos) << dernier_libelle();
  }
  // The blue filter's text keeps its line break.
  EXPECT_EQ(Texte_de_la_chaine(1975).back(), '\n');
}

TEST_F(CommandesImages, WithoutAPictureMessage8373AndNoStep) {
  calque().metalist::insert(document::carre(0, 0, 300, 0xFF));
  calque().metalist::insert(image_grise<Image_derivee>(1000));
  selectionner_tout();
  for (const Tcas& c : kCas) {
    SCOPED_TRACE(c.id);
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
    EXPECT_EQ(pas(), avant);  // even the projections and shifts: nothing changed
  }
}

// "Passer en noir et blanc", "Remplacer la lumière par la teinte" and
// "Obtenir un reflet" refresh the selection's panels (which marks the
// drawing changed) even without a picture; the saturation does not.
TEST_F(CommandesImages, SomeRowsRefreshTheSelectionEvenWithoutAPicture) {
  calque().metalist::insert(document::carre(0, 0, 300, 0xFF));
  selectionner_tout();
  const struct {
    std::int32_t id;
    bool rafraichi;
  } cas[] = {{9180, true}, {9200, true}, {46, true}, {9208, true}, {9920, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    const auto avant = changements_du_dessin;
    const std::int32_t etapes = pas();
    commande(c.id);
    EXPECT_EQ(changements_du_dessin > avant, c.rafraichi);
    EXPECT_EQ(pas(), etapes);
  }
}

TEST_F(CommandesImages, HelpModeOpensThePageClearsItAndChangesNothing) {
  auto* b = image_grise(0);
  calque().metalist::insert(b);
  selectionner_tout();
  std::vector<Tcas> tous(std::begin(kCas), std::end(kCas));
  tous.insert(tous.end(), std::begin(kEnStatut), std::end(kEnStatut));  // 9408 opens its own page
  for (const Tcas& c : tous) {
    SCOPED_TRACE(c.id);
    fenetre->Set_aide(true);
    const std::int32_t avant = pas();
    commande(c.id);
    EXPECT_FALSE(fenetre->Aide());
    EXPECT_EQ(pas(), avant);
    EXPECT_EQ(pixel(*b), RGB(128, 128, 128));
  }
}

// The rows with a page of their own open it (string 12000 + the row's
// number), the others "i_utilisation".
// The rows without a help page run in help mode as at any time and leave
// it set for the next command.
TEST_F(CommandesImages, RowsWithoutAPageRunInHelpMode) {
  for (std::int32_t id : {9678, 9668, 9672, 9942}) {
    SCOPED_TRACE(id);
    poser_les_images(false);
    const std::int32_t avant = pas();
    fenetre->Set_aide(true);
    commande(id);
    EXPECT_TRUE(fenetre->Aide());
    EXPECT_EQ(pas(), avant + 1);
    fenetre->Set_aide(false);
  }
}

TEST_F(CommandesImages, HelpModeOpensTheRowsOwnPage) {
  calque().metalist::insert(image_grise(0));
  selectionner_tout();
  const struct {
    std::int32_t id;
    const char* page;
  } cas[] = {{9076, "mx_contextuelle.htm"}, {9408, "mx_controle.htm"}, {9657, "i_utilisation.htm"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    platform::clear_launch_log();
    fenetre->Set_aide(true);
    commande(c.id);
    EXPECT_FALSE(fenetre->Aide());
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    const std::string& p = log.back().parameters;
    const std::string fin = std::string("::") + c.page;
    EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
  }
  // The transition's label keeps its two line breaks, the blue filter's its one.
  EXPECT_EQ(Texte_de_la_chaine(1974), "La transition colorée\n\n");
  EXPECT_EQ(Texte_de_la_chaine(1975), "Le filtre bleu\n");
}

// The first effect on a picture heads its history, then gives it a new
// temporary file that an outside reader takes for a picture of its size.
TEST_F(CommandesImages, FirstEffectHeadsTheHistoryAndWritesAReadableFile) {
  REQUIRE_TOOL("identify");
  // The negative, the RGB turn and the saturation add the command's own
  // line after the effect's.
  const struct {
    std::int32_t id;
    const char* ligne;  // the last history line, if checked
  } cas[] = {{9201, "Inversion des couleurs : \"Négatif\""}, {9408, "Rotation RVB"},
             {9920, "Modifier la saturation"}, {9657, nullptr}};
  for (const auto& c : cas) {
    const std::int32_t id = c.id;
    SCOPED_TRACE(id);
    calque().FreeAll();
    auto* b = image_grise(0);
    b->nom_de_l_image = "photo.bmp";
    calque().metalist::insert(b);
    selectionner_tout();
    commande(id);
    ASSERT_TRUE(b->propriete_exif != nullptr);
    const auto& l = *b->propriete_exif;
    ASSERT_GE(l.Count(), 2);
    EXPECT_EQ(l.Strings(0), "Traitement pour cette photographie");
    if (c.ligne != nullptr) EXPECT_EQ(l.Strings(l.Count() - 1), c.ligne);
    ASSERT_NE(b->nom_de_l_image, "photo.bmp");
    const std::string fichier = platform::to_linux_path(b->nom_de_l_image);
    ASSERT_TRUE(std::filesystem::exists(fichier)) << fichier;
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"identify", "-format", "%w %h", fichier}, &sortie), 0) << sortie;
    EXPECT_EQ(sortie, "4 3");
    std::filesystem::remove(fichier);
  }
}

// A negative that cannot read its picture says so and records nothing:
// no history line, no step.
TEST_F(CommandesImages, AFailedNegativeRecordsNothing) {
  auto* b = image_grise(0);
  b->BitMap->SetSize(0, 0);
  calque().metalist::insert(b);
  selectionner_tout();
  const std::int32_t avant = pas();
  boites.clear();
  commande(9201);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8363));
  EXPECT_TRUE(b->propriete_exif == nullptr || b->propriete_exif->Count() == 0);
  EXPECT_EQ(pas(), avant);
}

TEST_F(CommandesImages, FadesCountTheirPassesAndCountingShowsTheNumber) {
  auto* b = image_grise(0);
  calque().metalist::insert(b);
  selectionner_tout();
  commande(10130);
  ASSERT_GT(pas(), 0);
  EXPECT_NE(dernier_libelle().find("Estomper toutes les couleurs "), std::string::npos) << dernier_libelle();
  EXPECT_NE(dernier_libelle().find(" fois"), std::string::npos);
  boites.clear();
  commande(43);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(" 1."), std::string::npos) << boites[0];
}

TEST_F(CommandesImages, StatusLineFormsChangeOnlyExactBitmapsAndNeverBox) {
  for (const Tcas& c : kEnStatut) {
    SCOPED_TRACE(c.id);
    auto [exacte, derivee] = poser_les_images(false);
    std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(c.texte)), std::string::npos) << dernier_libelle();
    // Without a picture: no box, no step.
    calque().vide_selection();
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
    avant = pas();
    commande(c.id);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(pas(), avant);
  }
  // The negative turns grey 128 into 127, and the picture gets a new file.
  calque().FreeAll();
  auto* b = image_grise(0);
  b->nom_de_l_image = "photo.bmp";
  calque().metalist::insert(b);
  selectionner_tout();
  commande(9201);
  EXPECT_EQ(pixel(*b), RGB(127, 127, 127));
  EXPECT_NE(b->nom_de_l_image, "photo.bmp");
}

TEST_F(CommandesImages, SelectionFirstCommandsSay8228WithoutASelection) {
  calque().metalist::insert(image_grise(0));
  for (std::int32_t id : {9180, 9200, 9408, 9547, 10700}) {
    boites.clear();
    commande(id);
    ASSERT_EQ(boites.size(), 1u) << id;
    EXPECT_EQ(boites[0], Texte_de_la_chaine(8228));
  }
}


struct Tcas_nouveau {
  std::int32_t id;
  std::int32_t texte;
  std::int32_t nouveaux;  // elements the command adds beside the pictures
};

// The rows that make pictures or rewrite them from their neighbourhood.
constexpr Tcas_nouveau kNouveaux[] = {
    {46, 1746, 1},   {9415, 1849, 4}, {9416, 1849, 4}, {9678, 1982, 3}, {9940, 2269, 0},
    {9668, 1322, 0}, {9672, 1871, 0}, {9371, 1836, 0}, {9368, 1836, 0}, {9205, 1816, 0},
    {9208, 1816, 0},
};

TEST_F(CommandesImages, PictureMakersTakeOnlyExactBitmapsAndRecordOneStep) {
  for (const Tcas_nouveau& c : kNouveaux) {
    SCOPED_TRACE(c.id);
    auto [exacte, derivee] = poser_les_images(true);
    const std::int32_t elements = calque().count();
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    EXPECT_TRUE(boites.size() <= 1u);  // 9678 asks about grey levels
    EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
    EXPECT_EQ(calque().count(), elements + c.nouveaux);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(c.texte)), std::string::npos) << dernier_libelle();
    if (c.nouveaux > 0 && c.id != 9678) {
      auto* n = dynamic_cast<Tforme_TBitMap*>(calque().forme(calque().count() - 1));
      ASSERT_NE(n, nullptr);
      ASSERT_TRUE(n->propriete_exif && n->propriete_exif->Count() >= 2);
      EXPECT_EQ(n->propriete_exif->Strings(0), "Traitement pour cette photographie");
    }
    // Without a picture: 8373 and no step.
    calque().vide_selection();
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(2);
    const std::int32_t sans = pas();
    boites.clear();
    commande(c.id);
    ASSERT_FALSE(boites.empty());
    EXPECT_EQ(boites.back(), Texte_de_la_chaine(8373));
    EXPECT_EQ(pas(), sans);
  }
}

// The transitions, the chromatic field and the edge game change the exact
// pictures only, and say nothing when none is selected (nor record a step).
TEST_F(CommandesImages, QuietRowsChangeOnlyExactPicturesAndSayNothingWithoutOne) {
  for (const Tcas& c : {Tcas{9652, 1950}, Tcas{9653, 1974}, Tcas{9654, 1974}, Tcas{9420, 1760}}) {
    SCOPED_TRACE(c.id);
    auto [exacte, derivee] = poser_les_images(true);
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(sur_une_ligne(Texte_de_la_chaine(c.texte))), std::string::npos) << dernier_libelle();
    calque().vide_selection();
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(2);
    const std::int32_t sans = pas();
    commande(c.id);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(pas(), sans);
  }
}

// The rainbow asks first, then labels its step with the colour count.
TEST_F(CommandesImages, RainbowLabelsItsStepWithTheColourCount) {
  auto [exacte, derivee] = poser_les_images(false);
  const std::int32_t avant = pas();
  boites.clear();
  commande(9942);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8954));
  ASSERT_EQ(pas(), avant + 1);
  const std::string l = dernier_libelle();
  const std::size_t debut = l.find(Texte_de_la_chaine(1591) + " ");
  ASSERT_NE(debut, std::string::npos) << l;
  const std::int32_t n = std::atoi(l.c_str() + debut + Texte_de_la_chaine(1591).size() + 1);
  EXPECT_GT(n, 0) << l;
  EXPECT_NE(l.find(n > 1 ? " Couleurs" : " Couleur"), std::string::npos) << l;
  EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
}

TEST_F(CommandesImages, ReflectionPlacesItsPictureBelowAndRefusesTallPictures) {
  auto* b = image_grise(0);
  calque().metalist::insert(b);
  selectionner_tout();
  commande(46);
  ASSERT_EQ(calque().count(), 2);
  auto* r = dynamic_cast<Tforme_TBitMap*>(calque().last_selection());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(calque().count_sel(), 1);
  EXPECT_EQ(r->rect.top, b->rect.bottom);
  EXPECT_EQ(r->rect.bottom, 2 * b->rect.bottom - b->rect.top);
  EXPECT_FALSE(r->nom_de_l_image.empty());  // its temporary file
  // Taller than 8191 pixels: 8363, nothing added, no step.
  calque().FreeAll();
  auto* haute = image_grise(0);
  haute->BitMap->SetSize(2, 8192);
  calque().metalist::insert(haute);
  selectionner_tout();
  const std::int32_t avant = pas();
  boites.clear();
  commande(46);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8363));
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), avant);
}

TEST_F(CommandesImages, ThreeTimesErodesThreePassesInOneStep) {
  auto* b = image_grise(0);
  b->BitMap->SetSize(9, 9);
  {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    f.RectangleFilling(RGB(128, 128, 128));
  }
  calque().metalist::insert(b);
  selectionner_tout();
  const std::int32_t avant = pas();
  commande(9520);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find("Eroder l'image"), std::string::npos);
  TFastBitmap2 f;
  f.Copy(b->BitMap.get());
  // Each pass whitens one more ring: after three, rings 0 to 2.
  EXPECT_EQ(f.GetPixel(2, 2), 0xFFFFFFu);
  EXPECT_EQ(f.GetPixel(3, 3), RGB(128, 128, 128));
  // Two elements selected: 8373, nothing changes.
  calque().metalist::insert(image_grise(1000));
  selectionner_tout();
  boites.clear();
  commande(9518);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
}

// "Eroder au hasard..." (9076): its pop-up, its neighbour switch and its
// passes, through the window's commands.
TEST_F(CommandesImages, RandomErosionPopUpSwitchAndPasses) {
  const std::int32_t couleur = RegGetPrivateProfileInt("Zizire N°15", "Couleur érosion", 0xFFFFFF);
  RegWritePrivateProfileInt("Zizire N°15", "Couleur érosion", 0xFFFFFF);
  static std::vector<UINT> ids;
  static std::vector<std::string> textes;
  static HBITMAP pastille;
  static bool coche;
  fenetre->montrer_le_menu = [](TDisque_window_base&, HMENU m, UINT) -> BOOL {
    ids.clear();
    textes.clear();
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      ids.push_back(GetMenuItemID(m, i));
      char t[64] = {0};
      GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
      textes.emplace_back(t);
    }
    pastille = nullptr;
    GetMenuItemFace(m, 9077, MF_BYCOMMAND, &pastille);
    coche = (GetMenuState(m, 9148, MF_BYCOMMAND) & MF_CHECKED) != 0;
    return TRUE;
  };
  const bool limitrophe = erosion_quelque_soit_le_limitrophe;
  erosion_quelque_soit_le_limitrophe = false;
  commande(9076);
  const std::size_t comptes = GetSystemMetrics(SM_CXSCREEN) > 1280 ? 32 : 20;
  ASSERT_EQ(ids.size(), 3 + comptes);
  EXPECT_EQ(ids[0], 9077u);
  EXPECT_NE(pastille, nullptr) << "the colour item is a swatch";
  EXPECT_EQ(ids[2], 9078u);
  EXPECT_EQ(textes[2], "1 Circonvolution");
  EXPECT_EQ(textes[3], "2 Circonvolutions");
  EXPECT_EQ(ids[comptes + 1], UINT(9077 + comptes));
  EXPECT_EQ(ids.back(), 9148u);
  EXPECT_EQ(textes.back(), "Quelque soit le limitrophe");
  EXPECT_FALSE(coche);
  commande(9148);
  EXPECT_TRUE(erosion_quelque_soit_le_limitrophe);
  commande(9076);
  EXPECT_TRUE(coche);
  commande(9148);
  EXPECT_FALSE(erosion_quelque_soit_le_limitrophe);
  fenetre->montrer_le_menu = nullptr;

  // 32 passes from one white pixel in the middle of a grey picture: white
  // spreads from it, the border never changes, one step.
  calque().FreeAll();
  auto* b = image_grise(0);
  b->BitMap->SetSize(9, 9);
  {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    f.RectangleFilling(RGB(128, 128, 128));
    f.SetPixel(4, 4, 0xFFFFFF);
  }
  calque().metalist::insert(b);
  selectionner_tout();
  const std::int32_t avant = pas();
  commande(9109);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(1781)), std::string::npos);
  TFastBitmap2 f;
  f.Copy(b->BitMap.get());
  std::int32_t blancs = 0;
  for (std::int32_t y = 0; y < 9; ++y)
    for (std::int32_t x = 0; x < 9; ++x) {
      const COLORREF c = f.GetPixel(x, y);
      if (x == 0 || y == 0 || x == 8 || y == 8) EXPECT_EQ(c, RGB(128, 128, 128)) << x << "," << y;
      if (c == 0xFFFFFF) ++blancs;
      else EXPECT_EQ(c, RGB(128, 128, 128));
    }
  EXPECT_GT(blancs, 1) << "a neighbour of the white pixel turns white";
  // A picture already of the erosion colour: nothing to erode, no step.
  f.RectangleFilling(0xFFFFFF);
  commande(9078);
  EXPECT_EQ(pas(), avant + 1);
  erosion_quelque_soit_le_limitrophe = limitrophe;
  RegWritePrivateProfileInt("Zizire N°15", "Couleur érosion", couleur);
}

TEST_F(CommandesImages, SpheriseTwiceStartsFromThePictureBeforeTheFirst) {
  auto* b = image_grise(0);
  calque().metalist::insert(b);
  selectionner_tout();
  commande(9208);
  TFastBitmap2 f;
  f.Copy(fenetre->Memorisation_d_une_image_avant_traitement);
  EXPECT_EQ(f.GetPixel(1, 1), RGB(128, 128, 128));
  commande(9205);
  EXPECT_NE(fenetre->Memorisation_d_une_image_avant_traitement, nullptr);
}


TEST_F(CommandesImages, ABinaryFileBecomesAPictureAndAnUnreadableOneSaysSo) {
  const std::string dossier = test_support::fresh_folder("zizire-binaire");
  ASSERT_FALSE(dossier.empty());
  const std::string fichier = dossier + "/dix.bin";
  {
    std::ofstream o(fichier, std::ios::binary);
    o << std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);
  }
  calque().FreeAll();
  const std::int32_t avant = pas();
  // Chosen through the command's open dialog, which starts in the user's
  // documents folder.
  const test_support::TempDocumentsFolder documents;
  std::string dossier_vu;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[1025] = {};
    GetDlgItemTextA(d, platform::cdlg::kFolder, t, sizeof t);
    dossier_vu = t;
  }));
  platform::script_answer(platform::ScriptedAnswer::file(fichier));
  commande(10191);
  EXPECT_EQ(dossier_vu, documents.path());
  ASSERT_EQ(calque().count(), 1);
  auto* b = dynamic_cast<Tforme_TBitMap*>(calque().forme(0));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->BitMap->Width(), 3);
  EXPECT_EQ(b->rect.left, 100);
  EXPECT_EQ(b->rect.bottom, 5000);
  EXPECT_EQ(pas(), avant);  // no undo step
  boites.clear();
  EXPECT_FALSE(Inserer_l_image_d_un_fichier_binaire(*fenetre, dossier + "/absent.bin"));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("absent.bin"), std::string::npos) << boites[0];
  EXPECT_EQ(calque().count(), 1);
  std::filesystem::remove_all(dossier);
}

TEST_F(CommandesImages, MeasuringAddsTwoDimensionedPathsPerPicture) {
  auto [exacte, derivee] = poser_les_images(true);
  const std::int32_t avant = calque().count();
  commande(9679);
  ASSERT_EQ(calque().count(), avant + 2);
  auto* h = dynamic_cast<Tforme_dessin*>(calque().forme(avant));
  auto* v = dynamic_cast<Tforme_dessin*>(calque().forme(avant + 1));
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(h->cotation.bool_check_cote);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(1999)), std::string::npos);
}

std::vector<std::string> echecs_dits;

// The filter animation saving its frames into a folder it cannot make (a
// file in the way): the failure is said once, with the file, the frames
// are no longer written, no explorer opens on the folder, and the picture
// comes back as it was.
TEST_F(CommandesImages, FilterAnimationThatCannotSaveSaysSoOnce) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  std::string dossier = platform::to_linux_path(Dossier_de_l_animation_du_filtre());
  while (!dossier.empty() && dossier.back() == '/') dossier.pop_back();
  std::filesystem::create_directories(std::filesystem::path(dossier).parent_path());
  std::filesystem::remove_all(dossier);
  std::ofstream(dossier) << "en travers";
  echecs_dits.clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { echecs_dits.push_back(texte); });
  platform::clear_launch_log();
  boites.clear();
  commande(9666);  // the sink answers the first button: save the frames
  Installer_l_affichage_des_echecs(nullptr);
  std::filesystem::remove(dossier);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8937));
  ASSERT_EQ(echecs_dits.size(), 1u);
  EXPECT_NE(echecs_dits[0].find(dossier + "/image_0.bmp"), std::string::npos) << echecs_dits[0];
  for (const auto& l : platform::launch_log()) EXPECT_EQ(l.file.find("explorer"), std::string::npos) << l.file;
  EXPECT_EQ(pixel(*exacte), RGB(128, 128, 128));
}

// The CMYK plates stack below the source and are saved beside its file; a
// plate whose file cannot be written stays in the drawing and is said.
TEST_F(CommandesImages, CmykPlatesThatCannotBeSavedStayAndAreSaid) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  exacte->nom_de_l_image = "/dossier-absent-de-zizire/lac.jpg";
  const std::int32_t avant = pas();
  echecs_dits.clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { echecs_dits.push_back(texte); });
  commande(9415);
  Installer_l_affichage_des_echecs(nullptr);
  ASSERT_EQ(calque().count(), 2 + 4);  // the subclass is left alone
  for (std::int32_t k = 1; k <= 4; ++k) {
    auto* plaque = dynamic_cast<Tforme_TBitMap*>(calque().forme(1 + k));
    ASSERT_NE(plaque, nullptr);
    EXPECT_EQ(plaque->rect.top, std::int32_t(std::lround(1.2 * 300 * k))) << k;
    EXPECT_TRUE(plaque->nom_de_l_image.find("dossier-absent") == std::string::npos) << k;
  }
  ASSERT_EQ(echecs_dits.size(), 4u);
  EXPECT_NE(echecs_dits[0].find("lac_jaune_Positif.bmp"), std::string::npos) << echecs_dits[0];
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(pixel(*exacte), RGB(128, 128, 128));
}

// The RGB split reads Ctrl as the menu command found it, before its
// question: answered "no" with Ctrl let go to answer, a white picture still
// gives three black plates, on the source, named after their channel.
TEST_F(CommandesImages, RgbSplitTakesCtrlFromBeforeItsQuestion) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  {
    TFastBitmap2 f;
    f.Copy(exacte->BitMap.get());
    f.RectangleFilling(0xFFFFFF);
  }
  platform::set_message_box_sink(nullptr);
  // Ctrl held at the command, let go while the question is up.
  auto tenir_ctrl = [](bool tenu) {
    BYTE touches[256];
    GetKeyboardState(touches);
    touches[VK_CONTROL] = touches[VK_LCONTROL] = tenu ? 0x80 : 0;
    SetKeyboardState(touches);
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) { tenir_ctrl(false); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  tenir_ctrl(true);
  commande(9678);
  tenir_ctrl(false);
  ASSERT_EQ(calque().count(), 2 + 3);
  static const char* const kNoms[3] = {"Rouge", "Vert", "Bleu"};
  for (int k = 0; k < 3; ++k) {
    auto* plaque = dynamic_cast<Tforme_TBitMap*>(calque().forme(2 + k));
    ASSERT_NE(plaque, nullptr);
    EXPECT_EQ(pixel(*plaque), 0u) << k;
    EXPECT_EQ(plaque->rect.top, exacte->rect.top) << k;
    EXPECT_EQ(plaque->rect.right, exacte->rect.right) << k;
    EXPECT_STREQ(plaque->name, kNoms[k]);
  }
  EXPECT_EQ(pixel(*exacte), 0xFFFFFFu);
}

// The RGB split shows the wait cursor (when the preference asks for it)
// while it makes its plates, after its question, and puts the cursor back.
TEST_F(CommandesImages, RgbSplitWaitsUnderTheHourglass) {
  poser_les_images(false);
  platform::set_message_box_sink(nullptr);
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  const LongBool attente = trec_pref.bool_check_afficher_le_curseur_d_attente;
  trec_pref.bool_check_afficher_le_curseur_d_attente = -1;
  const auto fenetre_des_couleurs = progress_services.colour_window;
  // The plates' progress line asks for the colour window: the cursor then.
  static std::vector<HCURSOR> pendant;
  pendant.clear();
  progress_services.colour_window = [] {
    pendant.push_back(GetCursor());
    return HWND(nullptr);
  };
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(fleche);
  commande(9678);
  progress_services.colour_window = fenetre_des_couleurs;
  trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
  ASSERT_FALSE(pendant.empty());
  EXPECT_EQ(pendant.front(), LoadCursorA(nullptr, IDC_WAIT));
  EXPECT_EQ(GetCursor(), fleche);
  EXPECT_EQ(calque().count(), 2 + 3);
}

// The grey levels repaint the second screen too, which shows the same
// pictures.
TEST_F(CommandesImages, GreyLevelsRepaintTheSecondScreen) {
  poser_les_images(false);
  auto* ecran = new Twindow_supplement_dual_screen(fenetre.get(), 0, 0, 200, 100);  // freed with its window
  fenetre->une_fenetre_supplementaire = ecran;
  platform::run_until_idle();
  RECT r{};
  ASSERT_FALSE(GetUpdateRect(ecran->hwindow, &r, FALSE));
  commande(9179);
  EXPECT_TRUE(GetUpdateRect(ecran->hwindow, &r, FALSE));
  DestroyWindow(ecran->hwindow);
  fenetre->une_fenetre_supplementaire = nullptr;
}

// Without a selected picture the filter animation says so, before asking
// whether to save its frames.
TEST_F(CommandesImages, FilterAnimationWithoutAPictureSaysSo) {
  poser_les_images(true);
  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(2);  // the square only
  boites.clear();
  commande(9666);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
}

// The cross stitch (10358) without a selected picture says 8373 without
// first asking about the facets; the pop-art variants (10630) with nothing
// selected ask nothing and do nothing.
TEST_F(CommandesImages, QuestionsWaitForSomethingToActOn) {
  poser_les_images(true);
  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(2);  // the square only
  const std::int32_t avant = pas();
  boites.clear();
  commande(10358);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
  calque().vide_selection();
  const std::int32_t elements = calque().count();
  boites.clear();
  commande(10630);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(calque().count(), elements);
  EXPECT_EQ(pas(), avant);
}

TEST_F(CommandesImages, ColourFilterKeepsTheDarkerChannels) {
  auto [exacte, derivee] = poser_les_images(false);
  TMessage m{};
  m.WParam = WPARAM(RGB(200, 50, 128));
  fenetre->wmapply_filter(m);
  EXPECT_EQ(pixel(*exacte), RGB(128, 50, 128));
  EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
  m.WParam = WPARAM(RGB(0, 90, 0));
  m.LParam = 1;
  fenetre->wmapply_filter(m);
  EXPECT_EQ(pixel(*exacte), RGB(128, 90, 128));
}

TEST_F(CommandesImages, BevelsTakeOnlyPathsAndRecordTheirText) {
  auto [exacte, derivee] = poser_les_images(false);
  std::int32_t avant = pas();
  commande(640);
  EXPECT_EQ(pas(), avant);  // no path: nothing changed, no step
  calque().Ds_Start_path(3000, 3000);
  calque().Ds_Add_ligne(2000, 0);
  calque().Ds_Add_ligne(0, 2000);
  calque().Ds_Add_ligne(-2000, 0);
  calque().Ds_Add_ce_chemin();
  selectionner_tout();
  avant = pas();
  commande(663);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(1536)), std::string::npos);
}

TEST_F(CommandesImages, GaussianBlurPassesTakeTheLastPictureWithOneStep) {
  auto [exacte, derivee] = poser_les_images(false);
  {
    TFastBitmap2 f;
    f.Copy(exacte->BitMap.get());
    f.SetPixel(0, 1, RGB(255, 255, 255));
  }
  exacte->nom_de_l_image = "photo.jpg";
  const std::int32_t avant = pas();
  LigneDEtatTemoin temoin;
  // The repaints between passes go without the cursor and give the switch
  // back as they found it.
  const bool curseur = fenetre->Bool_show_cursor_when_redraw;
  fenetre->Bool_show_cursor_when_redraw = false;
  commande(9032);  // two passes
  EXPECT_FALSE(fenetre->Bool_show_cursor_when_redraw);
  fenetre->Bool_show_cursor_when_redraw = curseur;
  // The closing message names the passes and ends there: its time is in it.
  ASSERT_FALSE(temoin.ligne.messages.empty());
  const std::string fin = temoin.ligne.messages.back().texte;
  EXPECT_EQ(temoin.ligne.messages.back().duree, 4800);
  EXPECT_EQ(fin.rfind("Appliquer un flou de Gauss ", 0), 0u) << fin;
  const std::string queue = " Nombre de circonvolution=2";
  EXPECT_EQ(fin.size() > queue.size() ? fin.substr(fin.size() - queue.size()) : fin, queue) << fin;
  EXPECT_TRUE(boites.empty());
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find("Appliquer un flou de Gauss #2, "), std::string::npos) << dernier_libelle();
  const auto& l = *exacte->propriete_exif;
  EXPECT_EQ(l.Strings(l.Count() - 1).rfind("Appliquer un flou Gaussien #2 ", 0), 0u) << l.Strings(l.Count() - 1);
  EXPECT_NE(exacte->nom_de_l_image, "photo.jpg");
  EXPECT_NE(pixel(*exacte), RGB(128, 128, 128));
  EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
  // Nothing selected: the status line says so, no box and no step.
  calque().vide_selection();
  commande(9031);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(pas(), avant + 1);
}

TEST_F(CommandesImages, EqualBorderDialogBordersTheLastPictureInOneStep) {
  auto [exacte, derivee] = poser_les_images(false);
  RegWritePrivateProfileInt("Palette", "Add a border color", std::int32_t(RGB(255, 0, 0)));
  auto nombre = [](const char* n) {
    platform::script_answer(platform::ScriptedAnswer::run([n](HWND d) { SetDlgItemTextA(d, 1004, n); }));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  };
  const std::int32_t avant = pas();
  // Cancelled, or N = 0: nothing changes.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(9976);
  nombre("0");
  commande(9976);
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(exacte->BitMap->Width(), 4);
  // N = 2: 8 x 7, the grey in the middle, the border colour around.
  nombre("2");
  commande(9976);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(exacte->BitMap->Width(), 8);
  ASSERT_EQ(exacte->BitMap->Height(), 7);
  TFastBitmap2 f;
  f.Copy(exacte->BitMap.get());
  EXPECT_EQ(f.GetPixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(f.GetPixel(2, 2), RGB(128, 128, 128));
  EXPECT_EQ(f.GetPixel(5, 4), RGB(128, 128, 128));
  EXPECT_EQ(f.GetPixel(6, 4), RGB(255, 0, 0));
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(2298)), std::string::npos) << dernier_libelle();
  const auto& l = *exacte->propriete_exif;
  EXPECT_EQ(l.Strings(l.Count() - 1), "Ajouter un cadre d'égale distance = 2Pixels");
  EXPECT_EQ(RegGetPrivateProfileInt("Palette", "Add a border value", 0), 2);
  EXPECT_EQ(derivee->BitMap->Width(), 4);
  // Without a picture: 8373, no dialog.
  calque().vide_selection();
  commande(9976);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
}

// The same dialog as the user works it: the edit starts enabled (no
// command yet), then every click on "Augmenter les bords" enables the
// count, its labels, its spin button and the colour button, or disables
// and hides them; the colour its button reports is the border's, a value
// from another control changes nothing.
TEST_F(CommandesImages, EqualBorderDialogFollowsItsBoxAndTakesTheColourItsButtonReports) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  RegWritePrivateProfileInt("Palette", "Add a border color", std::int32_t(RGB(255, 0, 0)));
  struct Etat {
    bool nombre, libelles, couleur, plus_moins;
    bool operator==(const Etat&) const = default;
  };
  std::vector<Etat> vus;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    auto etat = [d] {
      auto* e = dynamic_cast<TNumEdit_plus_moins*>(Chercher_parmi(GetDlgItem(d, 1004)));
      const bool pm = e != nullptr && e->un_plus_moins != nullptr && IsWindowVisible(e->un_plus_moins->hwindow);
      return Etat{IsWindowEnabled(GetDlgItem(d, 1004)) != FALSE,
                  IsWindowEnabled(GetDlgItem(d, 888)) != FALSE && IsWindowEnabled(GetDlgItem(d, 889)) != FALSE,
                  IsWindowVisible(GetDlgItem(d, 1005)) != FALSE, pm};
    };
    platform::run_until_idle();
    vus.push_back(etat());
    for (int i = 0; i < 2; ++i) {
      SendMessageA(GetDlgItem(d, 1003), BM_CLICK, 0, 0);
      platform::run_until_idle();
      vus.push_back(etat());
    }
    SendMessageA(GetDlgItem(d, 1003), BM_CLICK, 0, 0);
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1005)), LPARAM(RGB(0, 128, 255)));
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1004)), LPARAM(RGB(1, 2, 3)));
    SetDlgItemTextA(d, 1004, "1");
    PostMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9976);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_TRUE(vus[0].nombre) << "enabled at opening, whatever the box";
  EXPECT_EQ(vus[1], (Etat{true, true, true, true})) << "box checked";
  EXPECT_EQ(vus[2], (Etat{false, false, false, false})) << "box unchecked";
  ASSERT_EQ(exacte->BitMap->Width(), 6);
  TFastBitmap2 f;
  f.Copy(exacte->BitMap.get());
  EXPECT_EQ(f.GetPixel(0, 0), RGB(0, 128, 255));
  EXPECT_EQ(f.GetPixel(1, 1), RGB(128, 128, 128));
  EXPECT_EQ(RegGetPrivateProfileInt("Palette", "Add a border color", 0), std::int32_t(RGB(0, 128, 255)));
}

// "Information Exif..." opens the window on the last selected picture; a
// change of selection, or the command run again, shows the picture then
// selected in the same window; once closed, the command opens a new one.
TEST_F(CommandesImages, ExifCommandOpensAWindowThatFollowsTheSelection) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  exacte->Enregistrer_le_traitement("Effet reflet");
  calque().metalist::insert(image_grise(3000));  // a picture without Exif lines
  // The window's lines: the picture's file name (none here), its Exif
  // lines, then the name lines.
  auto lignes = [](HWND h) {
    std::vector<std::string> l;
    const auto n = SendDlgItemMessageA(h, TbitmapExifDialog::kIdListe, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char t[256] = {};
      SendDlgItemMessageA(h, TbitmapExifDialog::kIdListe, LB_GETTEXT, WPARAM(i), LPARAM(t));
      l.emplace_back(t);
    }
    return l;
  };
  auto avec_ses_exifs = [&](HWND h) {
    const auto l = lignes(h);
    return std::find(l.begin(), l.end(), "Effet reflet") != l.end();
  };
  auto sans_exif = [&](HWND h) {
    const auto l = lignes(h);
    return !l.empty() && l[0] == "Aucune information de type exif!";
  };
  commande(kCmdInformationExif);
  HWND h = FindWindowA(nullptr, "Affichage des informations Exif");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(avec_ses_exifs(h));
  calque().vide_selection();
  calque().addindex(2);
  fenetres_enfants_creees = true;  // past the welcome page: the change is followed
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  fenetres_enfants_creees = false;
  EXPECT_TRUE(sans_exif(h));
  calque().vide_selection();
  calque().addindex(0);
  commande(kCmdInformationExif);
  EXPECT_EQ(FindWindowA(nullptr, "Affichage des informations Exif"), h);
  EXPECT_TRUE(avec_ses_exifs(h));
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(h));
  commande(kCmdInformationExif);
  HWND autre = FindWindowA(nullptr, "Affichage des informations Exif");
  ASSERT_NE(autre, nullptr);
  EXPECT_TRUE(IsWindow(autre));
  DestroyWindow(autre);
}

// The undo command after 1001 gives the picture its lines back.
TEST_F(CommandesImages, ExifDeletionIsUndone) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  exacte->Enregistrer_le_traitement("Effet reflet");
  dessin().Annul_Action_avec_une_chaine("Effet reflet", TK_Afficher_le_temps);  // the treatment's own step
  TbitmapExifDialog d(fenetre.get(), exacte, [this] { return &dessin(); });
  ASSERT_NE(d.Execdialog(fenetre->hwindow, false), nullptr);
  SendMessageA(d.hwindow, WM_COMMAND, TbitmapExifDialog::kSupprimer, 0);
  char t[256] = {};
  d.liste->GetString(t, 0);
  EXPECT_STREQ(t, "Aucune information de type exif!");
  DestroyWindow(d.hwindow);
  commande(kCmdAnnuler);
  auto* rendue = dynamic_cast<Tforme_TBitMap*>(calque().forme(0));
  ASSERT_NE(rendue, nullptr);
  EXPECT_TRUE(rendue->Exif_detected());
}

TEST_F(CommandesImages, ExifWindowCopiesAndDeletesTheLines) {
  auto [exacte, derivee] = poser_les_images(false);
  auto* autre = image_grise(3000);
  calque().metalist::insert(autre);
  for (Tforme_TBitMap* b : {exacte, derivee, autre}) b->Enregistrer_le_traitement("Effet reflet");
  TbitmapExifDialog d(fenetre.get(), exacte, [this] { return &dessin(); });
  ASSERT_NE(d.Execdialog(fenetre->hwindow, false), nullptr);
  auto premiere_ligne = [&d] {
    char t[256] = {};
    d.liste->GetString(t, 0);
    return std::string(t);
  };
  EXPECT_EQ(d.liste->GetCount(), std::int32_t(Lignes_exif_de_l_image(*exacte).size()));
  // A picture without a file: nothing to open.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d.hwindow, TbitmapExifDialog::kOuvrir)));
  // 1000: every line, CR LF after each.
  SendMessageA(d.hwindow, WM_COMMAND, TbitmapExifDialog::kCopier, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  const std::string copie = h != nullptr ? static_cast<const char*>(GlobalLock(h)) : "";
  if (h != nullptr) GlobalUnlock(h);
  CloseClipboard();
  EXPECT_EQ(copie, Texte_des_lignes_exif(Lignes_exif_de_l_image(*exacte)));
  EXPECT_NE(copie.find("Effet reflet\r\n"), std::string::npos) << copie;
  // 1001: this picture's lines, one step.
  const std::int32_t avant = pas();
  SendMessageA(d.hwindow, WM_COMMAND, TbitmapExifDialog::kSupprimer, 0);
  EXPECT_FALSE(exacte->Exif_detected());
  EXPECT_EQ(premiere_ligne(), "Aucune information de type exif!");
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(2013)), std::string::npos) << dernier_libelle();
  EXPECT_TRUE(autre->Exif_detected());
  // 1002: every exact picture of the drawing, no step; a subclass keeps its lines.
  SendMessageA(d.hwindow, WM_COMMAND, TbitmapExifDialog::kSupprimerTout, 0);
  EXPECT_FALSE(autre->Exif_detected());
  EXPECT_TRUE(derivee->Exif_detected());
  EXPECT_EQ(pas(), avant + 1);
  // The temporary file written by 1001 exists: it can be opened, offered
  // with the picture's width, then its height.
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d.hwindow, TbitmapExifDialog::kOuvrir)));
  std::int32_t offre_x = 0, offre_y = 0;
  const TOuvrir_avec_plusieurs_programmes offre_avant = ouvrir_avec_plusieurs_programmes;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string&, const std::string&, std::int32_t x, std::int32_t y) {
    offre_x = x, offre_y = y;
    return false;
  };
  SendMessageA(d.hwindow, WM_COMMAND, TbitmapExifDialog::kOuvrir, 0);
  ouvrir_avec_plusieurs_programmes = offre_avant;
  EXPECT_EQ(offre_x, 4);
  EXPECT_EQ(offre_y, 3);
  DestroyWindow(d.hwindow);
}

// A photograph opened in the drawing lists, in the Exif window, the maker
// and model exiftool reads from its EXIF block.
TEST_F(CommandesImages, ExifWindowShowsWhatExiftoolReads) {
  REQUIRE_TOOL("exiftool");
  const std::string photo = test_support::corpus_file("jpeg/Canon_40D.jpg");
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"exiftool", "-s3", "-EXIF:Make", "-EXIF:Model", photo}, &sortie), 0) << sortie;
  std::vector<std::string> attendu;
  std::stringstream lignes(sortie);
  for (std::string l; std::getline(lignes, l);)
    if (!l.empty()) attendu.push_back(l);
  ASSERT_EQ(attendu.size(), 2u) << sortie;
  calque().FreeAll();
  auto* b = dynamic_cast<Tforme_TBitMap*>(
      fenetre->Lecture_d_un_fichier_image_open_image_file(photo, false, Tsans_ajouter_aux_xfile));
  ASSERT_NE(b, nullptr);
  TbitmapExifDialog d(fenetre.get(), b, [this] { return &dessin(); });
  ASSERT_NE(d.Execdialog(fenetre->hwindow, false), nullptr);
  std::vector<std::string> liste;
  for (std::int32_t i = 0; i < d.liste->GetCount(); ++i) {
    char t[512] = {};
    d.liste->GetString(t, i);
    liste.emplace_back(t);
  }
  DestroyWindow(d.hwindow);
  auto contient = [&liste](const std::string& ligne) {
    return std::find(liste.begin(), liste.end(), ligne) != liste.end();
  };
  EXPECT_TRUE(contient("[010F.H] Make:\xC2\xA0" + attendu[0])) << attendu[0];
  EXPECT_TRUE(contient("[0110.H] Model:\xC2\xA0" + attendu[1])) << attendu[1];
  EXPECT_FALSE(contient("Aucune information de type exif!"));
}

// The speckle pop-up lists every pattern, a column of 32 after another:
// patterns past the 65th get ids of the pop-up alone instead of being
// dropped; an unreadable or all-white pattern keeps its place unlisted.
TEST_F(CommandesImages, SpeckleMenuListsEveryPatternInColumnsOfThirtyTwo) {
  test_support::TempFolder dossier("mouchetages");
  std::vector<std::string> fichiers;
  for (int k = 0; k < 70; ++k) {
    const std::string f = dossier / ("trame_" + std::to_string(k) + ".bmp");
    if (k == 40) {
      std::ofstream(f) << "pas une image";
    } else {
      TBitmap b;
      b.SetPixelFormat(pf24bit);
      b.SetSize(2, 2);
      TFastBitmap2 p;
      p.Copy(&b);
      p.RectangleFilling(k == 5 ? RGB(255, 255, 255) : RGB(k, 0, 0));
      b.SaveToFile(f);
    }
    fichiers.push_back(f);
  }
  HMENU m = Construire_le_menu_des_mouchetages(fichiers, true);
  ASSERT_EQ(GetMenuItemCount(m), 68 + 3);
  std::vector<std::int32_t> ruptures;
  for (int i = 0; i < 68; ++i)
    if (GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_MENUBARBREAK) ruptures.push_back(i);
  // Patterns 32 and 64 start the second and third columns.
  EXPECT_EQ(ruptures, (std::vector<std::int32_t>{31, 62}));
  EXPECT_EQ(GetMenuItemID(m, 0), UINT(kPremierMouchetage));
  EXPECT_EQ(GetMenuItemID(m, 5), UINT(kPremierMouchetage + 6));
  EXPECT_EQ(GetMenuItemID(m, 62), UINT(kDernierMouchetage));
  EXPECT_EQ(GetMenuItemID(m, 63), UINT(kSuiteDesMouchetages));
  EXPECT_EQ(GetMenuItemID(m, 67), UINT(Id_du_mouchetage(69)));
  EXPECT_EQ(Rang_du_mouchetage(GetMenuItemID(m, 67)), 69);
  EXPECT_EQ(Rang_du_mouchetage(kDernierMouchetage), 64);
  EXPECT_EQ(Rang_du_mouchetage(10697), -1);
  EXPECT_EQ(GetMenuItemID(m, 69), 10697u);
  EXPECT_TRUE(GetMenuState(m, 69, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_EQ(GetMenuItemID(m, 70), 10698u);
  DestroyMenu(m);
}

// The menu's tests (tests/shell) hold that every entry of "Image" is handled.
// "Passer en monochrome": every pixel of the exact pictures takes the hue
// of the fill colour and keeps its lightness and saturation, the same in
// bands of columns as on one processor.
TEST_F(CommandesImages, MonochromeTakesTheFillHue) {
  const std::uint32_t fond = brosse_courante.lbColor;
  brosse_courante.lbColor = RGB(0, 0, 255);
  double h, l, s;
  tcolorref_to_hls(RGB(200, 60, 40), h, l, s);
  const COLORREF attendu = Get_HLS_RGB(240, l, s);
  for (const std::int32_t coeurs : {1, 2}) {
    SCOPED_TRACE(coeurs);
    nombre_de_coeur_impose = coeurs;
    auto [exacte, derivee] = poser_les_images(false);
    TFastBitmap2 f;
    f.Copy(exacte->BitMap.get());
    for (int y = 0; y < f.H; ++y)
      for (int x = 0; x < f.W; ++x) f.SetPixel(x, y, RGB(200, 60, 40));
    commande(10700);
    f.Copy(exacte->BitMap.get());
    for (int y = 0; y < f.H; ++y)
      for (int x = 0; x < f.W; ++x) ASSERT_EQ(f.GetPixel(x, y), attendu) << x << "," << y;
    EXPECT_EQ(pixel(*derivee), RGB(128, 128, 128));
    ASSERT_TRUE(exacte->propriete_exif && exacte->propriete_exif->Count() >= 2);
    EXPECT_EQ(exacte->propriete_exif->Strings(1).rfind("Transformer en monochrome", 0), 0u);
  }
  nombre_de_coeur_impose = 0;
  brosse_courante.lbColor = fond;
}

// "Lancer de rayons sur la sélection": a new picture over the selection's
// box, selected alone, one undo step; the traced pixels are the same in
// bands of columns as on one processor, and a point no shape reaches
// stays white.
TEST_F(CommandesImages, RayTracingPlacesThePictureOfTheSelection) {
  std::vector<COLORREF> un_coeur;
  for (const std::int32_t coeurs : {1, 4}) {
    SCOPED_TRACE(coeurs);
    nombre_de_coeur_impose = coeurs;
    calque().FreeAll();
    auto* carre = document::carre(0, 0, 1500, RGB(0, 0, 255));
    carre->epaisseur = 300;
    calque().metalist::insert(carre);
    calque().metalist::insert(document::carre(3000, 1500, 1500, RGB(255, 0, 0)));
    selectionner_tout();
    const std::int32_t avant = pas();
    commande(10710);
    ASSERT_EQ(calque().count(), 3);
    auto* n = dynamic_cast<Tforme_TBitMap*>(calque().forme(2));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(calque().count_sel(), 1);
    EXPECT_EQ(calque().last_selection(), n);
    EXPECT_EQ(n->rect.left, 0);
    EXPECT_EQ(n->rect.top, 0);
    EXPECT_EQ(n->rect.right, 4500);
    EXPECT_EQ(n->rect.bottom, 3000);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find("Lancer de rayons sur la sélection"), std::string::npos) << dernier_libelle();
    TFastBitmap2 f;
    f.Copy(n->BitMap.get());
    EXPECT_EQ(f.W, 300);
    EXPECT_EQ(f.H, 200);
    std::vector<COLORREF> v;
    std::int32_t touches = 0;
    for (int y = 0; y < f.H; ++y)
      for (int x = 0; x < f.W; ++x) {
        v.push_back(f.GetPixel(x, y));
        if (v.back() != 0xFFFFFF) ++touches;
      }
    EXPECT_GT(touches, 0);
    // Between the two squares no shape is reached.
    EXPECT_EQ(f.GetPixel(150, 50), 0xFFFFFFu);
    if (coeurs == 1)
      un_coeur = v;
    else
      EXPECT_EQ(v, un_coeur);
  }
  nombre_de_coeur_impose = 0;
  // Nothing selected: 8228 and nothing made.
  calque().vide_selection();
  boites.clear();
  const std::int32_t elements = calque().count(), sans = pas();
  commande(10710);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8228));
  EXPECT_EQ(calque().count(), elements);
  EXPECT_EQ(pas(), sans);
}

TEST_F(CommandesImages, EveryRowIsHandled) {
  for (const Tcas& c : kCas) EXPECT_TRUE(fenetre->Est_une_commande_geree(c.id)) << c.id;
  for (const Tcas& c : kEnStatut) EXPECT_TRUE(fenetre->Est_une_commande_geree(c.id)) << c.id;
  for (std::int32_t id : {43, 9420, 9658, 9659, 9660, 9661, 9663, 9919, 9978, 10128, 10129, 10131})
    EXPECT_TRUE(fenetre->Est_une_commande_geree(id)) << id;
  for (const Tcas_nouveau& c : kNouveaux) EXPECT_TRUE(fenetre->Est_une_commande_geree(c.id)) << c.id;
  for (std::int32_t id : {40, 9031, 9062, 9064, 9976, 9076, 9077, 9078, 9109, 9148, 9513, 9518, 9522, 9652, 9653, 9654,
                          9942, 10191, 9679, 10243, 10358, 10630, 10710, 638, 652, 660, 674, 9664, 9665, 9666, 10631,
                          10632, 10696, 10697})
    EXPECT_TRUE(fenetre->Est_une_commande_geree(id)) << id;
}

// "Copier intégralement": the picture at its pixel size on the clipboard,
// whatever its size on the page, and its size said in the status line's
// own words for a resolution.
TEST_F(CommandesImages, CopyingTheWholePictureTakesItsPixelSize) {
  Tforme_TBitMap* exacte = poser_les_images(false).first;
  exacte->rect = TRect{0, 0, 9000, 7000};
  MessagesDeLaLigneDEtat temoin;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &temoin;
  commande(9008);
  status_line_service = avant;
  ASSERT_EQ(temoin.messages.size(), 1u);
  EXPECT_EQ(temoin.messages[0].texte, Unit_status::textes::resolution(4, 3));
  EXPECT_EQ(temoin.messages[0].duree, 3200);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto h = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info{};
  const bool lu = h != nullptr && GetObjectA(h, sizeof info, &info) != 0;
  CloseClipboard();
  ASSERT_TRUE(lu);
  EXPECT_EQ(info.bmWidth, 4);
  EXPECT_EQ(info.bmHeight, 3);
}

}  // namespace
