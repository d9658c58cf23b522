// The element blocks of the native text reader: every element kind the
// writers give reads back and writes the same bytes again; the readers'
// own rules; damaged blocks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/imporato.h"
#include "foundation/ligne_courante.h"
#include "model/col_plan.h"
#include "model/deformations.h"  // rotation
#include "io/elements_fixture.h"
#include "model/tformedk.h"
#include "model/tforme_buffer.h"
#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "platform/codecs/jpeg.h"   // TJPEGImage
#include "platform/vcl/graphics.h"  // TBitmap
#include "foundation/trec_pref.h"
#include "support/corpus.h"       // corpus_file
#include "support/temp_folder.h"  // make_temp_folder

namespace {

std::string texte(const std::vector<std::string>& lignes) {
  std::string t = "*C\r\n";
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

class BlocsTexte : public document::DocumentTest {
 protected:
  IMPATO lire(const std::string& t) {
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                      nullptr, false, origine, nullptr);
  }
  IMPATO lire(const std::vector<std::string>& lignes) { return lire(texte(lignes) + "*EOF\r\n"); }
  TCalque& calque() { return *plan_.calque(0); }
  template <class T>
  T* element(std::int32_t i = 0) {
    return i < calque().count() ? dynamic_cast<T*>(calque().at(i)) : nullptr;
  }
  tcol_plan plan_;
};

TEST_F(BlocsTexte, EveryElementKindReadsBackAndWritesTheSameBytes) {
  // Images go in their lossless form: JPEG data decoded and encoded again
  // is other bytes.
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  for (const elements::Tcas& cas : elements::tous_les_cas()) {
    SCOPED_TRACE(cas.nom);
    std::unique_ptr<TForme> original(cas.faire());
    const std::string bloc = document::bloc(original.get());
    calque().DeleteAll();
    ASSERT_EQ(lire("*C\r\n" + bloc + "*EOF\r\n"), IMPATO_Ok);
    ASSERT_EQ(calque().count(), 1);
    EXPECT_EQ(typeid(*calque().at(0)), typeid(*original));
    const std::string relu = document::bloc(calque().at(0));
    if (cas.cadre_instable) EXPECT_EQ(elements::sans_cadre(relu), elements::sans_cadre(bloc));
    else EXPECT_EQ(relu, bloc);
  }
}

TEST_F(BlocsTexte, ContainersKeepTheirMembersAndTheReadingGoesOnAfterThem) {
  std::unique_ptr<TForme> g(elements::groupe_de_groupes());
  std::unique_ptr<TForme> p(elements::patch());
  ASSERT_EQ(lire("*C\r\n" + document::bloc(g.get()) + document::bloc(p.get()) + "*EOF\r\n"), IMPATO_Ok);
  ASSERT_EQ(calque().count(), 2);
  auto* dehors = element<tforme_groupe>(0);
  ASSERT_NE(dehors, nullptr);
  ASSERT_EQ(dehors->groupe->count(), 2);
  auto* dedans = dynamic_cast<tforme_groupe*>(dehors->groupe->at(0));
  ASSERT_NE(dedans, nullptr);
  EXPECT_EQ(dedans->groupe->count(), 2);
  EXPECT_TRUE(dehors->plier);
  auto* b = element<tforme_bicubic>(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->tableau[2][3].x, 203);
  EXPECT_EQ(b->tableau[2][3].y, 3002);
}

TEST_F(BlocsTexte, ReadingRulesOfTheCompositeBlocks) {
  // A tiling whose first rect is all zero makes nothing; its lines go on
  // as ordinary lines.
  ASSERT_EQ(lire({"grid{", "rect=0,0,0,0", "rozo{", "xpos=1", "ypos=2", "}"}), IMPATO_Ok);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_NE(element<Tforme_dessin>(), nullptr);
  calque().DeleteAll();
  // An empty group or index goes; an empty mirror group stays (the layer
  // itself drops empty elements: this one is kept inside a group); "?"
  // names count the members.
  ASSERT_EQ(lire({"group{", "}group", "index{", "indice=\"3\"", "}index", "group{", "name=\"?\"", "symvertical{",
                  "}symvertical", "rozo{", "xpos=1", "ypos=2", "}", "}group"}),
            IMPATO_Ok);
  ASSERT_EQ(calque().count(), 1);
  auto* g = element<tforme_groupe>(0);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->groupe->count(), 2);
  EXPECT_NE(dynamic_cast<tforme_symetrie_verticale*>(g->groupe->at(0)), nullptr);
  EXPECT_EQ(std::string(g->name), "Groupe #2 élément");
  calque().DeleteAll();
  // A bicubic block with six colours ignores the sixth; a comet keeps the
  // reading going after it.
  ASSERT_EQ(lire({"bicubic{", "RGB=1,0,0", "RGB=2,0,0", "RGB=3,0,0", "RGB=4,0,0", "RGB=5,0,0", "RGB=6,0,0",
                  "Node23:5,6", "Node55:7,7", "}bicubic", "rozo{", "xpos=1", "ypos=2", "Elements:", "line:50,50",
                  ":end", "}", "comete{", "point_x=1", "point_y=2", "}", "line{", "mve{1;1;5;5;}", "}"}),
            IMPATO_Ok);
  ASSERT_EQ(calque().count(), 4) << typeid(*calque().at(0)).name();
  auto* b = element<tforme_bicubic>(0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->brush1.lbColor, 1u);
  EXPECT_EQ(b->les_quatre_couleur[4], 5u);
  EXPECT_EQ(b->tableau[2][3].x, 5);
  // The comet's spray draws nothing here, so its frame is empty: it holds
  // its point and stays when the next element comes.
  EXPECT_NE(element<Tforme_comete>(2), nullptr);
  EXPECT_NE(element<Tforme_dessin>(3), nullptr);
}

TEST_F(BlocsTexte, ImagesTakeTheInlineRunsInOrderAndNeedARectangleAndAPicture) {
  std::unique_ptr<Tforme_TBitMap> a(elements::image()), b(elements::image());
  b->BitMap->SetSize(5, 4);
  ASSERT_EQ(lire("*C\r\n" + document::bloc(a.get()) + document::bloc(b.get()) + "*EOF\r\n"), IMPATO_Ok);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(element<Tforme_TBitMap>(0)->BitMap->Width(), 3);
  EXPECT_EQ(element<Tforme_TBitMap>(1)->BitMap->Width(), 5);
  EXPECT_EQ(std::string(element<Tforme_TBitMap>(0)->name), "Photo");
  // No rectangle, or no picture: the reading fails; a file of an unknown
  // kind on disk is left out and the reading goes on.
  EXPECT_EQ(lire({"image{", "data=00 01", "}image"}), IMPATO_error_in_file);
  EXPECT_EQ(lire({"image{", "rect=0,0,9,9", "}image"}), IMPATO_error_in_file);
  calque().DeleteAll();
  // (".PNG" is a PNG whatever its case: a ".tif" is of no kind read here.)
  EXPECT_EQ(lire({"image{", "rect=0,0,9,9", "filename=\"x.tif\"", "Reference on disk=1", "}image"}), IMPATO_Ok);
  EXPECT_EQ(calque().count(), 0);
  // A picture on disk whose extension is written in capitals is loaded.
  const std::string dossier = test_support::make_temp_folder("image-majuscules");
  std::filesystem::copy_file(test_support::corpus_file("png/basn2c08.png"), dossier + "/PHOTO.PNG");
  EXPECT_EQ(lire({"image{", "rect=0,0,9,9", "filename=\"" + dossier + "/PHOTO.PNG\"", "Reference on disk=1",
                  "}image"}),
            IMPATO_Ok);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(element<Tforme_TBitMap>(0)->BitMap->Width(), 32);
}

// A JPEG on disk whose orientation line asks for a turn: its picture is
// turned, while its frame and its file stay as the drawing has them (the
// frame was turned when the photograph was placed).
TEST_F(BlocsTexte, APhotographOnDiskIsTurnedAsItsOrientationSaysInItsOwnFrame) {
  const std::string dossier = test_support::make_temp_folder("image-orientation");
  const std::string nom = dossier + "/photo.jpg";
  {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(40, 20);
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(nom);
  }
  struct Cas {
    const char* orientation;
    int w, h;
  };
  for (const Cas& c : {Cas{"Orientation = Rotated 90 right", 20, 40}, Cas{"Orientation = Rotated 90 left", 20, 40},
                       Cas{"Orientation = Rotated 180", 40, 20}}) {
    SCOPED_TRACE(c.orientation);
    calque().DeleteAll();
    ASSERT_EQ(lire({"image{", "rect=0,0,2000,4000", "filename=\"" + nom + "\"", "Reference on disk=1",
                    std::string("Prop_Exif=") + c.orientation, "}image"}),
              IMPATO_Ok);
    auto* f = element<Tforme_TBitMap>(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BitMap->Width(), c.w);
    EXPECT_EQ(f->BitMap->Height(), c.h);
    EXPECT_EQ(f->rect.right, 2000);
    EXPECT_EQ(f->rect.bottom, 4000);
    EXPECT_EQ(f->nom_de_l_image, nom);
  }
}

TEST_F(BlocsTexte, ParametricFiguresTakeTheirKindFromTheOpeningLine) {
  ASSERT_EQ(lire({"formmoon{", "posx=100", "posy=200", "rayon=50", "rect=50,150,150,250", "color corner=9", "}",
                  "formtore{", "rayon=40", "posx=500", "}", "formwhatever{", "rayon=40", "posx=900", "}",
                  "formraycircle{", "rayon=40", "indice_pos=0", "indice_RGB=255,0,0", "indice_pos=1000",
                  "indice_RGB=0,0,255", "}"}),
            IMPATO_Ok);
  ASSERT_EQ(calque().count(), 4);
  auto* lune = element<tformedk_evolution_lune>(0);
  ASSERT_NE(lune, nullptr);
  EXPECT_EQ(lune->phase, 90);
  EXPECT_EQ(lune->fondu, 10);
  EXPECT_EQ(lune->rotation, 90);
  EXPECT_TRUE(lune->option_lune_scanner);
  EXPECT_TRUE(lune->option_lune_total_obscure);
  EXPECT_FALSE(lune->option_lune_colorer);  // "color corner" is not "color"
  EXPECT_EQ(std::string(lune->name), "Moon");
  EXPECT_EQ(lune->rect.left, 50);
  EXPECT_FALSE(element<tformedk>(1)->bool_disque);
  EXPECT_TRUE(element<tformedk>(2)->bool_disque);
  auto* rayons = element<tformedk_raycircle>(3);
  ASSERT_NE(rayons, nullptr);
  ASSERT_NE(rayons->col_degra, nullptr);
  EXPECT_EQ(rayons->col_degra->Count(), 2);
  EXPECT_EQ(lire(texte({"formdisk{", "rayon=5"})), IMPATO_error_in_file);  // cut by the end
}

TEST_F(BlocsTexte, TreesAndRayCirclesFromDamagedValuesStayDrawable) {
  // Depth below 2 divides the branch length by zero, a large one grows
  // without end: held to 2..6. A ray circle keeps its count (the drawing
  // holds it) and its older switch spelling reads.
  ASSERT_EQ(lire({"Arbre{", "posx=100", "posy=100", "rayon=600", "profondeur=0", "nb_branche=500", "}", "Arbre{",
                  "rayon=600", "profondeur=40", "}", "formraycircle{", "rayon=40", "nb_branche=1000",
                  "transpacence=1", "}"}),
            IMPATO_Ok);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(element<tformedb_arbo>(0)->Nb_profondeur, 2);
  EXPECT_EQ(element<tformedb_arbo>(0)->Nb_branche, 33);
  EXPECT_EQ(element<tformedb_arbo>(1)->Nb_profondeur, 6);
  auto* rayons = element<tformedk_raycircle>(2);
  ASSERT_NE(rayons, nullptr);
  EXPECT_EQ(rayons->val_nb_branche, 1000);
  EXPECT_EQ(rayons->Branches(), 257);
  EXPECT_TRUE(rayons->bool_transparence_de_surface);
}

TEST_F(BlocsTexte, AMarineFrameBlockWithoutSomeKeysKeepsTheFrameDefaults) {
  // Without "border size" the frame read a border of 0 and showed nothing.
  ASSERT_EQ(lire({"formcadremarine{", "posx=100", "posy=200", "width=3000", "height=2000", "Horizontal division=4",
                  "color mark=255", "}"}),
            IMPATO_Ok);
  auto* c = element<Tformedk_cadre_marin>(0);
  ASSERT_NE(c, nullptr);
  const Tformedk_cadre_marin defaut(0, 0, 10, 10);
  EXPECT_EQ(c->division_hori, 4);
  EXPECT_EQ(c->Couleur_des_marques, 255u);
  EXPECT_EQ(c->bordure, defaut.bordure);
  EXPECT_EQ(c->division_verti, defaut.division_verti);
  EXPECT_EQ(c->Couleur_des_coins, defaut.Couleur_des_coins);
  EXPECT_EQ(c->Couleur_des_separation, defaut.Couleur_des_separation);
}

TEST_F(BlocsTexte, DotScreenRowsAreFullRowsOfTheColumnCount) {
  // 3 columns and 7 dots: two rows of three, the seventh dot dropped.
  std::vector<std::string> b = {"buffer{", "kind=\"circle\"", "rect=0,0,900,900", "maxx=3", "maxy=3",
                                "pinceau=255", "filiaire=1"};
  for (int k = 0; k < 7; ++k) {
    b.push_back("plot:" + std::to_string(100 * k) + "," + std::to_string(10 * k));
    b.push_back("RGB=1,2,3");
    b.push_back("ray=" + std::to_string(k + 1));
  }
  b.push_back("}");
  ASSERT_EQ(lire(b), IMPATO_Ok);
  auto* t = element<tforme_buffer>();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->groupe->count(), 2);
  EXPECT_EQ(t->Kind_of_trame, KOT_cercle);
  EXPECT_TRUE(t->filiaire);
  EXPECT_EQ(t->couleur_pinceau, 255u);
  auto* deuxieme = dynamic_cast<tarray_trame*>(t->groupe->at(1));
  EXPECT_EQ(deuxieme->dot_array[2].rayon, 6);
  EXPECT_EQ(deuxieme->dot_array[2].pos.x, 500);
  EXPECT_EQ(t->rect.right, 500);
  // Rows over 4095 dots are refused: no screen, the reading goes on.
  calque().DeleteAll();
  ASSERT_EQ(lire({"buffer{", "maxx=4096", "plot:1,1", "ray=1", "}"}), IMPATO_Ok);
  EXPECT_EQ(calque().count(), 0);
}

TEST_F(BlocsTexte, DamagedBlocksEndTheReadingWithoutTheirShape) {
  const std::vector<std::vector<std::string>> coupes = {
      {"bicubic{", "Node11:1,1"}, {"comete{", "point_x=1"}, {"rozo{", "xpos=1", "ypos=2"},
      {"line{", "mve{1;2;3;4;}"}, {"index{", "indice=\"x\"", "rozo{", "xpos=1"}};
  for (const auto& c : coupes) {
    calque().DeleteAll();
    std::string t = texte(c);  // no "*EOF": the block is cut by the end of the text
    EXPECT_EQ(lire(t), IMPATO_error_in_file) << c[0];
  }
  // A non-numeric index abandons the index block only.
  calque().DeleteAll();
  EXPECT_EQ(lire({"index{", "indice=\"x\"", "rozo{", "xpos=1", "ypos=2", "}", "}index"}), IMPATO_Ok);
  // A damaged member ends the reading as damaged, and the container's
  // members after it do not spill into the layer.
  calque().DeleteAll();
  EXPECT_EQ(lire({"group{", "image{", "}image", "line{", "mve{1;2;3;4;}", "}", "}group", "line{", "mve{1;2;3;4;}", "}"}),
            IMPATO_error_in_file);
  EXPECT_EQ(calque().count(), 0);
}

// A file that ends inside a container (its lines run out, or "*EOF" comes
// before its closer) is a cut file: the reading ends as cut short, with
// the container kept as far as it was read.
TEST_F(BlocsTexte, AFileEndingInsideAContainerIsCutShortAndKeepsWhatItRead) {
  struct Cas {
    std::vector<std::string> lignes;
    bool fin;                 // "*EOF" ends the text
    std::int32_t gardes;      // elements of the layer after the reading
  };
  const std::vector<std::string> chemin = {"line{", "mve{1;2;3;4;}", "}"};
  auto avec = [&](std::vector<std::string> tete, bool chemin_apres = true) {
    if (chemin_apres) tete.insert(tete.end(), chemin.begin(), chemin.end());
    return tete;
  };
  const Cas cas[] = {
      {avec({"group{"}), false, 1},
      {avec({"group{"}), true, 1},
      {avec({"group{", "group{"}), false, 1},  // nested: both cut
      {avec({"index{", "indice=\"4\""}), false, 1},
      {avec({"symhorizontal{"}), false, 1},
      {avec({"inter{", "count=3"}), false, 1},
      {avec({"grid{", "rect=1,1,9,9"}), false, 1},
      {avec({"group{", "rozo{", "xpos=1"}, false), false, 0},  // a member cut too: an empty group is dropped
      {avec({"group{", "name=\"g\"", "Variables", "Type=libeler"}, false), true, 0},  // cut in its head
  };
  for (const Cas& c : cas) {
    calque().DeleteAll();
    std::string t = texte(c.lignes) + (c.fin ? "*EOF\r\n" : "");
    EXPECT_EQ(lire(t), IMPATO_end_of_file_premature) << t;
    EXPECT_EQ(calque().count(), c.gardes) << t;
  }
  // Closed, the same container reads whole.
  calque().DeleteAll();
  std::vector<std::string> ferme = avec({"group{"});
  ferme.push_back("}group");
  EXPECT_EQ(lire(ferme), IMPATO_Ok);
  EXPECT_EQ(calque().count(), 1);
}

// A container writes its deformations after its members, before its
// closer: read back, they are the container's, not dropped or given to a
// member.
TEST_F(BlocsTexte, AContainersDeformationsComeBackWithIt) {
  const elements::Tcas cas[] = {{"groupe", [] { return static_cast<TForme*>(elements::groupe_de_groupes()); }},
                                {"indice", [] { return static_cast<TForme*>(elements::indice()); }},
                                {"symetrie", [] {
                                   return static_cast<TForme*>(elements::symetrie<tforme_symetrie_verticale>());
                                 }}};
  for (const elements::Tcas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<TForme> original(c.faire());
    original->deforme->insert(new rotation(original.get(), 100, 200, 0.5, TRect{0, 0, 500, 500}));
    const std::string bloc = document::bloc(original.get());
    ASSERT_NE(bloc.find("Deform Rotation"), std::string::npos);
    calque().DeleteAll();
    ASSERT_EQ(lire("*C\r\n" + bloc + "*EOF\r\n"), IMPATO_Ok);
    ASSERT_EQ(calque().count(), 1);
    auto* g = dynamic_cast<tforme_groupe*>(calque().at(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->deforme->count(), 1);
    for (std::int32_t i = 0; i < g->groupe->count(); ++i) EXPECT_EQ(g->membre(i)->deforme->count(), 0) << i;
    EXPECT_EQ(document::bloc(g), bloc);
  }
}

TEST_F(BlocsTexte, PathBlockRules) {
  // A "?" name counts the nodes; "cotation taquet sup" sets both ticks; a
  // point at (10, 20) moves the start node; a name after the third node
  // names that node.
  ASSERT_EQ(lire({"rozo{", "name=\"?\"", "xpos=5", "ypos=6", "cotation taquet sup=40", "Elements:", "point:10,20",
                  "line:1,1", "line:2,2", "NamePlot=\"C\"", ":end", "}"}),
            IMPATO_Ok);
  auto* f = element<Tforme_dessin>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::string(f->name), "Dessin #3élément");
  EXPECT_EQ(f->cotation.cota_taquet_superieur, 40);
  EXPECT_EQ(f->cotation.cota_taquet_sup_double, 40);
  EXPECT_EQ(f->elements->noeud(0)->x, 10);
  EXPECT_EQ(std::string(f->elements->noeud(2)->relational_name), "C");
  calque().DeleteAll();
  // A line block with only its origin keeps the single start node; a
  // "seg{" line is absolute.
  ASSERT_EQ(lire({"line{", "xpos=3", "ypos=4", "}", "line{", "seg{50;50;100;0;}", "}"}), IMPATO_Ok);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(element<Tforme_dessin>(0)->elements->count(), 1);
  EXPECT_EQ(element<Tforme_dessin>(1)->elements->noeud(1)->x, 50);
  EXPECT_EQ(element<Tforme_dessin>(1)->elements->noeud(1)->y, -50);
}

}  // namespace
