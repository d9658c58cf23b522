// The POV-Ray stream: head, declared textures and tail byte for byte,
// primitives and the texture library, the finish settings, and a whole
// scene parsed and rendered by POV-Ray.
#include <regex>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/uregedit.h"  // RegWritePrivateProfileInt
#include "platform/vcl/sysutils.h"  // ForceDirectories
#include "io_fixture.h"

namespace io_test {
namespace {

// The failure hook below is a lambda without captures, so it reaches its list through this
// function. The list lasts for the whole run and has to be cleared before use.
std::vector<std::string>& echecs_pov() {
  static std::vector<std::string> dits;
  return dits;
}

// A scene is written in up to three passes over the same calls: one grows limit_rect, one collects
// the colours, and the graphic one writes. The head needs the results of the first two. Tests that
// skip passes set limit_rect, passage or the colours by hand.
class PovStream : public StreamTest {
 protected:
  template <class Write>
  std::string fichier(const std::string& name, Write write) {
    {
      TpovStream pov(path(name));
      write(pov);
    }
    return lire(path(name));
  }
};

TEST_F(PovStream, HeadAndPureColourTexturesAreExact) {
  // Pure colours leave out the normal and finish parts that FinishOfDeclaredTextures checks.
  rec_persistance.Couleur_pure = -1;
  std::string out = fichier("h.pov", [](TpovStream& pov) {
    // No bounds pass runs here, so the frame is given directly. The camera looks at its centre,
    // <500,1000>.
    pov.limit_rect = TRect{0, 0, 1000, 2000};
    // A colour's place in the list becomes its texture name: red is first and so __0__. Asking for
    // it again further down adds nothing, and grey gets __4__.
    pov.Ajoute_couleur(0x0000FF, 255);
    pov.Ajoute_couleur(0xFFFFFF, 255);
    pov.Ajoute_couleur(0x000000, 255);
    // The filter is (255 - 128) / 255 = 0.498. Values are cut to three decimals, not rounded, as
    // with 128 / 255 = 0.50196 giving .501 for the grey.
    pov.Ajoute_couleur(0xFF0000, 128);
    pov.Ajoute_couleur(0x0000FF, 255);  // already declared
    pov.Ajoute_couleur(0x808080, 255);
    pov.Ajoute_couleur(0x00FF00, 255);
    pov.Out_Header_Persistence();
  });
  // The first line holds the current date and time, so it is matched by shape; everything after
  // its line end is compared exactly.
  const std::size_t first = out.find("\r\n");
  EXPECT_TRUE(std::regex_match(out.substr(0, first),
                               std::regex("//G\xE9n\xE9r\xE9 par le programme informatique Zorid Rozo v15\\.0 "
                                          "[A-Za-z]+ [0-9]{4}_[0-9]{2}_[0-9]{2} .+ - [0-9:]{8}")))
      << out.substr(0, first);
  EXPECT_EQ(out.substr(first + 2),
            texte_de({"#version 3.7;", "global_settings { assumed_gamma 1.8 }", "#include \"colors.inc\"",
                      "#include \"textures.inc\"", "#include \"woods.inc\"", "#include \"stones.inc\"",
                      // The hatch strokes' radius, which their cylinders name; the drawing's y down.
                      "#declare size_hacth = 10;", "camera {",
                      " location <500,1000,-2000> sky <0,-1,0> look_at ", "<500,1000> right 1.3 * 4/3 * x up -1.3 * y", "}",
                      "light_source{<500,1000,-2000> color rgb 1}light_source{<1000,1000,-1000> color rgb "
                      "<.5,.5,.5>}",
                      // White and black exchanged; the filter is what the opacity lets through; a line
                      // break after every fifth declaration.
                      "#declare __0__=texture{pigment{rgb<1,0,0>}}#declare __1__=texture{pigment{rgb<0,0,0>}}"
                      "#declare __2__=texture{pigment{rgb<1,1,1>}}#declare __3__=texture{pigment{rgbf<0,0,1,.498>}}"
                      "#declare __4__=texture{pigment{rgb<.501,.501,.501>}}",
                      "#declare __5__=texture{pigment{rgb<0,1,0>}}"}));
}

TEST_F(PovStream, FinishOfDeclaredTextures) {
  rec_persistance.Couleur_pure = 0;
  // These settings are percentages: irid 50 is written as .5, thickness 10 as .1 and roughness 100
  // as 1, while the untouched ambient of 80 gives .8. A metallic that is not zero becomes a bare
  // keyword.
  rec_persistance.metallic = 1;
  rec_persistance.irid = 50;
  rec_persistance.thickness = 10;
  rec_persistance.roughness = 100;
  const std::string out = fichier("f.pov", [](TpovStream& pov) {
    pov.Ajoute_couleur(0x0000FF, 255);
    // An opacity of 10 gives a filter of 245 / 255, cut to .960. White stays <1,1,1> here, unlike
    // the opaque white in the pure-colour test.
    pov.Ajoute_couleur(0xFFFFFF, 10);
    pov.Ecrire_les_couleurs_in_flux();
  });
  const std::string finish =
      "\r\n\tnormal {bumps .0} finish{ambient .8 brilliance .8 phong .8 diffuse 0 specular 0 phong_size 0 "
      "reflection 0 roughness 1 metallic  irid{.5 thickness .1 turbulence 0} }}\r\n";
  EXPECT_EQ(out, "#declare __0__=texture{pigment{rgb<1,0,0>}" + finish + "#declare __1__=texture{pigment{rgbf<1,1,1,.960>}" +
                     finish + "\r\n");
}

TEST_F(PovStream, FooterBoundsAndCounts) {
  const std::string out = fichier("t.pov", [](TpovStream& pov) {
    // The primitives write in the graphic pass alone, so the pass is set by hand. The colour is
    // then added first, so that the shapes find __0__.
    pov.passage = TPasPOV_graphic;
    pov.Ajoute_couleur(0, 255);
    pov.Out_sphere(0, 0, 5, 10, 0, 255, "");
    pov.Out_sphere(0, 0, 5, 0, 0, 255, "");          // radius 0: nothing
    // The depths differ, 3 and 9, but the ends share x and y, so this cylinder is skipped and not
    // counted.
    pov.Out_cylinder(1, 2, 3, 1, 2, 9, 5, 0, 255, "");  // same x and y: nothing
    pov.Out_cylinder(1, 2, 0, 4, 6, 0, 5, 0, 255, "");
    pov.Out_cylinder_point(T2DPOINT{0, 0}, T2DPOINT{0, 0}, 5, 0, 255, "");
    pov.Out_vecteur_point(T2DPOINT{7, 8});
    pov.Primive(1, 2);
    pov.Ecrire_crlf("");
    // The centre of y is (-50 + 151) / 2 = 50.5, written as the whole number 50; the height is 151
    // + 50 = 201.
    pov.Out_Footer_Persistence(TRect{-100, -50, 300, 151});
  });
  const std::string pieds = out.substr(out.find("#declare AllShapes_MIN_X"));
  EXPECT_EQ(pieds, texte_de({"#declare AllShapes_MIN_X    = -100;", "#declare AllShapes_CENTER_X = 100;",
                             "#declare AllShapes_MAX_X    = 300;", "#declare AllShapes_WIDTH    = 400;",
                             "#declare AllShapes_MIN_Y    = -50;", "#declare AllShapes_CENTER_Y = 50;",
                             "#declare AllShapes_MAX_Y    = 151;", "#declare AllShapes_HEIGHT   = 201;", "",
                             "// Number of Primitive = 1", "// Number of Vector = 2", "// Number of Sphere = 1",
                             "// Number of Cylinder = 1", "// Number of color describe = 1", ""}));
  // No texture is declared before the shapes, because the declarations come with the head, which
  // this file does not have. A depth of 0 is left out of the cylinder's points, whereas the
  // sphere's 5 is written.
  EXPECT_EQ(out.substr(0, out.find("#declare")),
            "sphere{<0,0,5>,10 texture{__0__} no_shadow }\r\ncylinder{<1,2>,<4,6>,5 texture{__0__} no_shadow }\r\n"
            "<7,8><1,2>\r\n");
}

TEST_F(PovStream, PassesBoundDeclareThenWrite) {
  const std::string out = fichier("p.pov", [](TpovStream& pov) {
    // The same two calls run three times but appear once in the file, and their two colours are
    // listed once.
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      pov.passage = pass;
      pov.Out_sphere(100, 200, 0, 50, 0x00FF00, 255, "");
      pov.Ecrire_box(-10, -20, 0, 30, 40, 5, 0xFF0000, 200, "");
    }
    // The sphere spans 50 to 150 by 150 to 250, the box -10 to 30 by -20 to 40. The frame is their
    // union, so left and top come from the box, right and bottom from the sphere.
    EXPECT_EQ(pov.limit_rect.left, -10);
    EXPECT_EQ(pov.limit_rect.top, -20);
    EXPECT_EQ(pov.limit_rect.right, 150);
    EXPECT_EQ(pov.limit_rect.bottom, 250);
    EXPECT_EQ(pov.collection_index_couleur.size(), 2u);
  });
  EXPECT_EQ(out, "sphere{<100,200>,50 texture{__0__} no_shadow }\r\nbox{<-10,-20,0>,<30,40,5> texture{__1__}}");
}

// A style whose relief is one sphere, recording the passes it is asked for
// and its line width at each.
class ReliefSphere : public tforme_color {
 public:
  ReliefSphere() : tforme_color(0, 0, 0, 0) {}
  // The width is recorded at the moment of the call, because Do_relief changes it just for the
  // time of the relief and a later look would miss that.
  void Export_POV_Do_relief(TpovStream* s, t_passage_pov pass) override {
    appels.push_back({pass, epaisseur});
    s->Out_sphere(5000, 5000, 0, 100, 0x00FF00, 255, "");
  }
  std::vector<std::pair<t_passage_pov, std::int32_t>> appels;
};

TEST_F(PovStream, ReliefOfTheGraphicPassIsBoundedAlone) {
  ReliefSphere st;
  st.epaisseur = 20;
  st.epaisseur_went = 30;
  const std::string out = fichier("r.pov", [&](TpovStream& pov) {
    pov.passage = TPasPOV_couleur;
    pov.Do_relief(&st, TPasPOV_couleur);
    EXPECT_EQ(pov.collection_index_couleur.size(), 1u);
    pov.passage = TPasPOV_graphic;
    // A small frame around the origin that the relief must throw away: if it were merely widened,
    // left would stay 0 instead of 5000 - 100 = 4900.
    pov.limit_rect = TRect{0, 0, 10, 10};
    pov.Do_relief(&st, TPasPOV_graphic);
    // The bounds start again from the relief alone.
    EXPECT_EQ(pov.limit_rect.left, 4900);
    EXPECT_EQ(pov.limit_rect.bottom, 5100);
    EXPECT_EQ(pov.passage, TPasPOV_graphic);
  });
  using A = std::pair<t_passage_pov, std::int32_t>;
  // In the colour pass the relief is asked for once, with the width untouched. In the graphic pass
  // it is asked twice, first for its bounds and then to write, both times with a width of 0 that
  // is put back afterwards.
  EXPECT_EQ(st.appels, (std::vector<A>{{TPasPOV_couleur, 20}, {TPasPOV_encadrement, 0}, {TPasPOV_graphic, 0}}));
  EXPECT_EQ(st.epaisseur, 20);
  EXPECT_EQ(st.epaisseur_went, 30);
  // One sphere for three requests: the colour and bounds passes write nothing.
  EXPECT_EQ(out, "sphere{<5000,5000>,100 texture{__0__} no_shadow }\r\n");
}

TEST_F(PovStream, TextureLibraryAndRotation) {
  set_dossier_des_textures_pov(dir_ + "/");
  // Each useful line pairs a name with a declared texture. The line without an equals sign has to
  // be tolerated, and *EOF ends the list.
  ecrire_fichier(path("texture.txt"), "bois=T_Wood1\r\nmarbre1=T_Stone1\r\nsans signe\r\n*EOF\r\n");
  const std::string out = fichier("x.pov", [](TpovStream& pov) {
    std::string t;
    // The folder and the .bmp ending are dropped and "marbre" is matched with the entry "marbre1".
    // The same name ending in .png is refused below.
    EXPECT_TRUE(pov.Try_to_found_equivalent_of_texture_name("c:\\images\\marbre.bmp", t));
    EXPECT_EQ(t, "T_Stone1");
    EXPECT_FALSE(pov.Try_to_found_equivalent_of_texture_name("c:\\images\\marbre.png", t));
    EXPECT_FALSE(pov.Try_to_found_equivalent_of_texture_name("granit.bmp", t));
    pov.Ajoute_couleur(0xFF, 255);
    // A name found in the library replaces the colour's own texture; the empty name in the next
    // call falls back to __0__.
    pov.Out_rgb_alpha_texture(0xFF, 255, "marbre.bmp");
    pov.Out_rgb_alpha_texture(0xFF, 255, "");
    pov.Ecrire_crlf("");
    pov.zoption_pov.angle_counter = 30;
    pov.zoption_pov.axis = TXS_abcise;
    pov.zoption_pov.centre_position.y = 500;
    // POV-Ray turns about the origin, so the rotation is wrapped in two opposite moves along the
    // other axis: y for a turn about x, and x for a turn about y. The third axis writes nothing,
    // as the end of the expected text shows.
    pov.Out_rotate();
    pov.Ecrire_crlf("");
    pov.zoption_pov.axis = TXS_ordonnee;
    pov.zoption_pov.centre_position.x = 70;
    pov.Out_rotate();
    pov.zoption_pov.axis = TXS_profondeur;
    pov.Out_rotate();
  });
  // The folder is a global setting; cleared here, it cannot hand this library to later tests.
  set_dossier_des_textures_pov("");
  EXPECT_EQ(out,
            " texture{T_Stone1 scale <1000,1000,1000>}texture{__0__}\r\n"
            " translate <0,500,0>  rotate <30,0,0>  translate <0,-500,0> \r\n"
            " translate <-70,0,0>  rotate <0,30,0>  translate <70,0,0> ");
}

TEST_F(PovStream, ALibraryThatCannotBeReadIsSaid) {
  echecs_pov().clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { echecs_pov().push_back(texte); });
  set_dossier_des_textures_pov(dir_ + "/");
  // No library: nothing said. A "texture.txt" that cannot be read (here a
  // folder of that name): said with its name, and the scene still written.
  fichier("a.pov", [](TpovStream&) {});
  EXPECT_TRUE(echecs_pov().empty());
  ASSERT_TRUE(ForceDirectories(path("texture.txt")));
  // Nothing but "ok" is written and no texture is asked for, so the failure is reported without
  // waiting for a texture lookup.
  const std::string out = fichier("b.pov", [](TpovStream& pov) { pov.Ecrire("ok"); });
  set_dossier_des_textures_pov("");
  // Both globals are put back before the checks, so a failed ASSERT below cannot leave them set.
  Installer_l_affichage_des_echecs(nullptr);
  EXPECT_EQ(out, "ok");
  ASSERT_EQ(echecs_pov().size(), 1u);
  EXPECT_NE(echecs_pov()[0].find(path("texture.txt")), std::string::npos) << echecs_pov()[0];
}

TEST_F(PovStream, FinishSettingsReadAndStored) {
  RegWritePrivateProfileInt("Persistence", "Color pur", 0);
  RegWritePrivateProfileInt("Persistence", "Ambient", 35);
  Lire_les_parametres_de_persistance();
  EXPECT_EQ(rec_persistance.Couleur_pure, 0);
  EXPECT_EQ(rec_persistance.ambient, 35);
  EXPECT_EQ(rec_persistance.Incrementer_Z, -1);  // absent: the default
  EXPECT_EQ(rec_persistance.brilliance, 80);
  rec_persistance.Incrementer_Z = 0;
  // Pov_inc_z and the record's field are the same storage: writing through one is seen through the
  // other, so neither needs to be copied.
  Pov_inc_z = -1;  // the shape writers' switch is the record's field
  EXPECT_EQ(rec_persistance.Incrementer_Z, -1);
  rec_persistance.metallic = 7;
  Ecrire_les_parametres_de_persistance();
  // The fallback of 5 fits none of the expected values, so each result must come from a stored
  // key. The 0 for the last key shows that settings the test did not touch are stored too.
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "inc(Z)", 5), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "metallic", 5), 7);
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "R\u00e9flection", 5), 0);
}

TEST_F(PovStream, AFileThatCannotBeCreatedRaises) {
  // Unlike TPostScript, which reports through ok, this stream throws from its constructor, so no
  // half-open object reaches the caller.
  EXPECT_THROW(TpovStream(path("no/such/folder/x.pov")), EFCreateError);
}

// A scene as the document writes it: bounds, colours, head, primitives,
// tail; with the finish, a named texture, depths and a relief.
void scene(TpovStream& pov) {
  auto ring = tableau({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, 1);
  auto st = style_simple();
  st->transparent = 200;
  st->epaisseur = 40;
  // The order matters: the head, written as the third pass begins, places the camera by the bounds
  // of the first and declares the colours of the second.
  for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
    pov.passage = pass;
    if (pass == TPasPOV_graphic) pov.Out_Header_Persistence();
    // The depths are cleared at the start of each pass, because the facette at the end leaves
    // zdeux at 300 and the ring would otherwise be written at another depth.
    pov.zun = pov.zdeux = 0;
    ring->Export_POV(&pov, st.get());
    // The name resolves through the library entry "marbre1" that the calling test writes.
    pov.Ecrire_box(1200, 0, 0, 1600, 400, 200, 0x00FFFF, 255, "marbre.bmp");
    pov.Out_triangle({0, 1200, 0}, {500, 1700, 0}, {0, 1700, 50.4}, 10, 0xFF00FF, 255, "");
    pov.Out_quatre_sommets({600, 1200, 0}, {900, 1200, 0}, {900, 1500, 0}, {600, 1500, 0}, 8, 0xFFFFFF, 255, "");
    pov.Out_cylinder_plane_point(T2DPOINT{0, 2000}, T2DPOINT{800, 2000}, 20, 0, 255, "", false, true);
    pov.Out_relief(T2DPOINT{0, 2200}, T2DPOINT{800, 2200}, 100, 1, 0x0000FF, 0xFFFFFF);
    pov.zun = 0;
    pov.zdeux = 300;
    pov.Out_facette(T2DPOINT{1200, 1200}, T2DPOINT{1800, 1800}, 60, 0x808080, 255, "");
  }
  pov.Out_Footer_Persistence(pov.limit_rect);
}

TEST_F(PovStream, SceneRendersInPovray) {
  REQUIRE_TOOL("povray");
  set_dossier_des_textures_pov(dir_ + "/");
  ecrire_fichier(path("texture.txt"), "marbre1=T_Stone1\r\n");
  // The two rounds cover both kinds of declaration, with and without a finish; irid is set for the
  // second, where a finish is written.
  for (bool pure : {true, false}) {
    rec_persistance.Couleur_pure = pure ? -1 : 0;
    rec_persistance.irid = pure ? 0 : 30;
    const std::string file = path(pure ? "pure.pov" : "finish.pov");
    {
      TpovStream pov(file);
      scene(pov);
    }
    std::string log;
    const std::string png = path("scene.png");
    // A 64 x 48 picture without display keeps the run short; what counts is that POV-Ray accepts
    // the syntax and produces a picture.
    EXPECT_EQ(lancer({"povray", "+I" + file, "+O" + png, "+W64", "+H48", "-D", "-GA"}, &log, dir_), 0) << log;
    EXPECT_EQ(log.find("Parse Error"), std::string::npos) << log;
    EXPECT_EQ(lire(png).substr(1, 3), "PNG") << file;
  }
  set_dossier_des_textures_pov("");
}

}  // namespace
}  // namespace io_test
