// Shapes given the effects of the attribute dialogs (relief, light,
// hatching, outline, mirror, text attributes) as the dialogs give them,
// written in both native forms and read back into another drawing; a
// relief shape exported to SVG and read by librsvg.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/dialogues_attributs_fixture.h"
#include "io/import_bio.h"
#include "io/imporato.h"
#include "model/dial_text_state.h"  // init_dial_text
#include "model/font_police.h"      // font_catalogue
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"
#include "platform/system/paths.h"  // executable_dir
#include "platform/vcl/streams.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace attributs {
namespace {

// A block without the lines the readers set by their own rules (a path
// read back is named; its progressive switch follows its two widths).
std::string sans_nom_ni_progression(const std::string& bloc) {
  std::string r;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find('\n', debut);
    // The newline is kept with its line, so the kept lines join up unchanged; a last line without
    // one ends at the block's size, which also ends the loop. "a=1\nname=x\nb=2" gives "a=1\nb=2".
    fin = fin == std::string::npos ? bloc.size() : fin + 1;
    const std::string ligne = bloc.substr(debut, fin - debut);
    // rfind with position 0 matches only at the start of the line, so a line that merely contains
    // "name=" further on is kept.
    if (ligne.rfind("name=", 0) != 0 && ligne.rfind("progressive=", 0) != 0) r += ligne;
    debut = fin;
  }
  return r;
}

// Holds the drawing and the tool defaults both tests share. The defaults are globals, so SetUp
// copies them before donner_les_effets overwrites them and TearDown puts them back; otherwise
// later tests would start from these effects.
class EffetsAllerRetour : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    relief_ = ppr.Rec_Relief;
    lumiere_ = ppr.Rec_lumiere;
    hachure_ = ppr.Rec_hachure;
    contour_ = ppr.Rec_outline;
    mirroir_ = ppr.Rec_Mirroir;
    texte_ = ppr.Rec_text;
    // Relief fields that donner_les_effets does not set start from their initial values here, not
    // from what an earlier test left.
    ppr.Rec_Relief = Trec_Relief{};
    catalogue_avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    // The global only borrows the catalogue; catalogue_ owns it until the fixture is destroyed,
    // after TearDown has put the former pointer back.
    font_catalogue = catalogue_.get();
    init_dial_text(font_catalogue);
    actif().vide_selection();
    actif().FreeAll();
    // The rectangles take indices 0 to 2, with first arguments 1000, 4000 and 7000. The text added
    // by donner_les_effets comes fourth, at index 3.
    for (int i = 0; i < 3; ++i)
      actif().metalist::insert(Tforme_dessin::create_rectangle(1000 + 3000 * i, 1000, 2000, 1500));
  }
  void TearDown() override {
    DialoguesAttributs::TearDown();
    font_catalogue = catalogue_avant_;
    ppr.Rec_Relief = relief_;
    ppr.Rec_lumiere = lumiere_;
    ppr.Rec_hachure = hachure_;
    ppr.Rec_outline = contour_;
    ppr.Rec_Mirroir = mirroir_;
    ppr.Rec_text = texte_;
  }
  // The effects, each taken from the tool defaults as its dialog does.
  void donner_les_effets() {
    // A reference to the global record, not a copy: the fields must be filled before get_relief is
    // called, since that call takes no argument. The other effects below follow the same order.
    Trec_Relief& r = ppr.Rec_Relief;
    r.activer = -1;
    r.angle = 30;
    r.longeur = 50;
    r.lumiere = 120;
    r.color = 0x3366CC;
    forme(0).get_relief();
    TRec_lumiere& l = ppr.Rec_lumiere;
    l.activer = -1;
    l.circulaire = -1;
    l.angle = 45;
    l.longeur = 200;
    forme(1).get_lumiere();
    Trec_hachure& h = ppr.Rec_hachure;
    h.activer_uno = -1;
    h.activer_dos = -1;
    h.espacement = 20;
    h.angle_uno = 45;
    h.angle_dos = 135;
    h.num_width_une = h.num_width_dos = 10;
    h.color_hach_uno = 0x0000FF;
    // The same shape already has its light, so one shape must carry two effects through the files;
    // shape 2 does so with outline and mirror.
    forme(1).get_hachure();
    TRec_outline& o = ppr.Rec_outline;
    o.activer = -1;
    o.border_outline_size = 30;
    o.border_outline_with_hls_color = -1;
    o.border_outline_sinusoidale = 4;
    forme(2).get_outline();
    TRec_mirroir& m = ppr.Rec_Mirroir;
    m.activer = -1;
    m.mirroir_decalage = 100;
    m.mirroir_transparence = 50;
    forme(2).get_mirroir();
    Trec_text& t = ppr.Rec_text;
    t.taille = 200;
    t.italique = 12;
    t.largeur = 80;
    t.sousligner = -1;
    t.fond_du_cadre = -1;
    t.Check_ellipse = -1;
    t.int_value_de_transparence = 40;
    t.Couleur_du_cadre = 0x00C0FF;
    t.selection_fonte = 1;
    auto* texte = new tforme_text(1000, 6000);
    texte->af.raf.texte = "Relief";
    texte->get_text_attributs(modif_attr_text);
    actif().metalist::insert(texte);
  }
  o_font_afficher* catalogue_avant_ = nullptr;
  std::unique_ptr<o_font_afficher> catalogue_;
  Trec_Relief relief_;
  TRec_lumiere lumiere_;
  Trec_hachure hachure_;
  TRec_outline contour_;
  TRec_mirroir mirroir_;
  Trec_text texte_;
};

TEST_F(EffetsAllerRetour, EveryEffectSurvivesBothNativeForms) {
  donner_les_effets();
  const bool binaire = ecriture_binaire;
  for (bool forme_binaire : {false, true}) {
    SCOPED_TRACE(forme_binaire ? "binaire" : "texte");
    // The form is chosen by this global and not by the export's arguments, so it is set before
    // Export_ato.
    ecriture_binaire = forme_binaire;
    TArguments_export_ato a;
    a.nom_de_fichier = "dessin.ato";
    TMemoryStream flux;
    bool erreur = false;
    dessin().Export_ato(&flux, a, erreur);
    EXPECT_FALSE(erreur);
    // The length is given explicitly because binary data may hold zero bytes, where a plain C
    // string would stop.
    const std::string octets(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size()));
    // A new drawing for each pass, so the shapes read from the text form cannot be counted in the
    // binary one.
    tcol_plan relu;
    TPoint origine{};
    if (forme_binaire)
      EXPECT_TRUE(lecture_et_decodage_bio_memoire(octets.data(), std::int64_t(octets.size()), &relu));
    else
      EXPECT_EQ(Lire_ato_depuis_la_memoire(octets.data(), octets.size(), relu.calque(0), &relu, nullptr, nullptr,
                                           nullptr, nullptr, false, origine, nullptr),
                IMPATO_Ok);
    TCalque* calque = nullptr;
    // The text reader is handed layer 0, the binary reader only the drawing, so the layer is
    // searched for by its content. The last filled layer wins; shapes spread over several layers
    // would then fail the count of 4.
    for (std::int32_t k = 0; k < relu.compte_tout_les_plans(); ++k)
      if (relu.calque(k)->count() > 0) calque = relu.calque(k);
    ASSERT_NE(calque, nullptr);
    ASSERT_EQ(calque->count(), 4);
    if (!forme_binaire) {
      // The text form is compared block by block, which covers every line document::bloc gives
      // except the two left out; the binary form is checked field by field below.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sans_nom_ni_progression(document::bloc(calque->forme(i))),
                  sans_nom_ni_progression(document::bloc(&forme(i))))
            << i;
      continue;
    }
    TForme& relief = *calque->forme(0);
    // Switches are set to -1 but tested against zero, since any non-zero value means on.
    EXPECT_NE(relief.rec_relief.activer, 0);
    // Compared with the source shape and not with 30, so the check holds for whatever value
    // get_relief left in it.
    EXPECT_EQ(relief.rec_relief.angle, forme(0).rec_relief.angle);
    EXPECT_EQ(relief.rec_relief.longeur, forme(0).rec_relief.longeur);
    EXPECT_EQ(relief.rec_relief.color, forme(0).rec_relief.color);
    TForme& lumiere = *calque->forme(1);
    EXPECT_NE(lumiere.rec_lumiere.activer, 0);
    EXPECT_EQ(lumiere.rec_lumiere.angle, 45);
    EXPECT_NE(lumiere.rec_hachure.activer_dos, 0);
    EXPECT_EQ(lumiere.rec_hachure.angle_dos, 135);
    EXPECT_EQ(lumiere.rec_hachure.color_hach_uno, 0x0000FFu);
    TForme& contour = *calque->forme(2);
    EXPECT_NE(contour.rec_outline.activer, 0);
    EXPECT_EQ(contour.rec_outline.border_outline_size, forme(2).rec_outline.border_outline_size);
    EXPECT_EQ(contour.rec_outline.border_outline_sinusoidale, 4);
    EXPECT_NE(contour.rec_mirroir.activer, 0);
    EXPECT_EQ(contour.rec_mirroir.mirroir_decalage, forme(2).rec_mirroir.mirroir_decalage);
    auto* texte = dynamic_cast<tforme_text*>(calque->forme(3));
    ASSERT_NE(texte, nullptr);
    // The reference cast throws if the source shape at index 3 is not the text, whereas the
    // pointer cast above gives null, caught by the assertion.
    auto& avant = dynamic_cast<tforme_text&>(forme(3));
    EXPECT_EQ(texte->af.nom, avant.af.nom);
    EXPECT_EQ(texte->af.raf.taille, 200);
    EXPECT_EQ(texte->af.raf.italique, 12);
    EXPECT_TRUE(texte->af.raf.sousligner);
    EXPECT_TRUE(texte->af.raf.Check_ellipse);
    EXPECT_EQ(texte->af.raf.Couleur_du_cadre, 0x00C0FF);
  }
  ecriture_binaire = binaire;
}

TEST_F(EffetsAllerRetour, AReliefShapeExportedToSvgReadsInLibrsvg) {
  REQUIRE_TOOL("rsvg-convert");
  donner_les_effets();
  test_support::TempFolder dossier{"effets_svg"};
  const std::string svg = dossier / "relief.svg";
  // The whole drawing is exported, so librsvg also meets the light, hatching, outline, mirror and
  // text, not the relief alone.
  dessin().save_inkscape(nullptr, svg, nullptr, false);
  const std::string contenu = test_support::lire(svg);
  // Stops here on an empty export, before the converter could fail for that reason.
  ASSERT_FALSE(contenu.empty());
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", dossier / "relief.png", svg}, &sortie), 0) << sortie;
  // An exit code of 0 alone does not show that a picture was written.
  EXPECT_FALSE(test_support::lire(dossier / "relief.png").empty());
}

}  // namespace
}  // namespace attributs
