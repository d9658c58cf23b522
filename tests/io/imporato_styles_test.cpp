// The style blocks of the native text form read into an element's style.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attributs_de_depart.h"  // every test starts from the start-up settings
#include "io/imporato.h"
#include "foundation/ligne_courante.h"
#include "model/col_plan_fixture.h"
#include "model/index_color.h"
#include "model/tforme_tab.h"

namespace {

// Reads the block whose first line is lignes[0].
IMPATO bloc(tforme_color& s, const std::vector<std::string>& lignes, bool exact = true) {
  Tlecture_ato l;
  l.lignes = lignes;
  l.index = 1;
  ligne_courante = lignes[0];
  IMPATO r = IMPATO_no_yet_reading;
  EXPECT_TRUE(lecture_d_un_bloc_de_style(l, s, exact, r)) << lignes[0];
  return r;
}

std::vector<std::int32_t> positions(const T_Col_point_couleur* c) {
  std::vector<std::int32_t> p;
  for (std::int32_t i = 0; c && i < c->Count(); ++i) p.push_back(c->stop(i)->pos);
  return p;
}

TEST(BlocsDeStyle, ColourStopsFollowEachBlocksRule) {
  std::unique_ptr<tforme_tab> f(document::carre(0, 0, 10));
  // Gradient: a second 0 and anything after 1000 are refused; "trans"
  // applies to the last stop and to the following ones.
  EXPECT_EQ(bloc(*f, {"gradiant type=circle", "pos=0", "RGB=1,0,0", "pos=0", "RGB=2,0,0", "pos=500", "trans=40",
                      "RGB=3,0,0", "pos=1000", "RGB=4,0,0", "pos=700", "RGB=5,0,0", "gradiant step=7", "}"}),
            IMPATO_Ok);
  EXPECT_EQ(positions(f->col_degra.get()), (std::vector<std::int32_t>{0, 500, 1000}));
  EXPECT_EQ(f->col_degra->stop(2)->transparent, 40);
  EXPECT_EQ(f->degrader.degrader, degra_circulaire);
  EXPECT_EQ(f->degrader.pas, 7);
  EXPECT_EQ(f->degrader.centrex, 50);
  // Relief: two stops at 0 both kept.
  bloc(*f, {"Relief on {", "pos=0", "RGB=1,1,1", "pos=0", "RGB=2,2,2", "}"});
  EXPECT_EQ(positions(f->rec_relief.col_relief), (std::vector<std::int32_t>{0, 0}));
  EXPECT_NE(f->rec_relief.activer, 0);
  // Line gradient: one position, two colours, two stops there.
  bloc(*f, {"Line Gradian on", "pos=300", "RGB=1,1,1", "RGB=2,2,2", "}"});
  EXPECT_EQ(positions(f->col_degra.get()), (std::vector<std::int32_t>{300, 300}));
  // The one "gradiant type=none" line starts no block.
  ligne_courante = "gradiant type=none";
  Tlecture_ato l;
  IMPATO r;
  EXPECT_FALSE(lecture_d_un_bloc_de_style(l, *f, true, r));
}

TEST(BlocsDeStyle, CutBlocksHatchingAndSwitches) {
  std::unique_ptr<tforme_tab> f(document::carre(0, 0, 10));
  f->rec_ombre.activer = 0;
  EXPECT_EQ(bloc(*f, {"Shadow on {", "Length=321", "Sinusoide on"}), IMPATO_end_of_file_premature);
  EXPECT_EQ(f->rec_ombre.activer, 0);
  EXPECT_EQ(f->rec_ombre.longeur, 321);
  EXPECT_NE(f->rec_ombre.sinus, 0);
  bloc(*f, {"Hatching on {", "RGB=1,0,0", "RGB=2,0,0", "RGB=3,0,0", "double", "first angle=45", "}"});
  EXPECT_EQ(f->rec_hachure.color_hach_uno, 1u);
  EXPECT_EQ(f->rec_hachure.color_hach_dos, 3u);
  EXPECT_NE(f->rec_hachure.activer_dos, 0);
  EXPECT_EQ(f->rec_hachure.angle_uno, 45);
  // "not 0" switches are set by a key without a value; "is 1" ones are not.
  bloc(*f, {"Relief on {", "Line de fuite=", "Fuite transparence=", "Roue de paon reliée=1", "}"});
  EXPECT_NE(f->rec_relief.check_ligne_de_fuite, 0);
  EXPECT_EQ(f->rec_relief.check_transparence_du_chemin, 0);
  EXPECT_NE(f->rec_relief.relief_Roue_de_paon_relier, 0);
  EXPECT_EQ(f->rec_relief.relief_Roue_de_paon, 0);
  bloc(*f, {"Border on {", "border_outline=12", "border_outline_sinusoidale=3", "}"});
  EXPECT_EQ(f->rec_outline.border_outline_size, 12);
  EXPECT_EQ(f->rec_outline.border_outline_sinusoidale, 3);
  bloc(*f, {"Projection on {", "Enable_conic=1", "Polygon closed=1", "}"});
  EXPECT_TRUE(f->rec_point_de_fuite.enable_tronc_de_cone);
  EXPECT_FALSE(f->rec_point_de_fuite.enable_tronc_de_cone_relier);
  // A malformed colour raises; the main loop abandons the element there.
  Tlecture_ato l;
  l.lignes = {"Light on", "Light color=1,x,2", "}"};
  l.index = 1;
  ligne_courante = l.lignes[0];
  IMPATO r;
  EXPECT_THROW(lecture_d_un_bloc_de_style(l, *f, true, r), std::invalid_argument);
}

}  // namespace
