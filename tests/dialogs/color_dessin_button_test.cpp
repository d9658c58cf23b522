// The drawing colour button shows the current colour its identifier
// names, read at every paint, with the cursor of its kind.

#include <gtest/gtest.h>

#include "framework/help_pages.h"  // Curseur_du_programme
#include "model/tforme_color.h"
#include "model/tool_defaults.h"
#include "platform/win/win.h"
#include "view/color_dessin_button.h"

TEST(BoutonCouleurDessin, EachIdentifierShowsItsCurrentColourAndCursor) {
  const COLORREF pinceau = couleur_pinceau_courante, fond = brosse_courante.lbColor,
                 second = brosse_seconde_courante.lbColor, laser = couleur_laser_courante,
                 cercles = ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles;
  couleur_pinceau_courante = 0x000011;
  brosse_courante.lbColor = 0x000022;
  couleur_laser_courante = 0x000033;
  brosse_seconde_courante.lbColor = 0x000044;
  ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles = 0x000055;
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  // The program's cursors loaded, as at start: unloaded, the two would both
  // be nil and the table could not tell them apart.
  const bool charges = Curseur_du_programme("IDC_ARROW") != nullptr;
  Init_cursor();
  ASSERT_NE(Curseur_du_programme("PINCEAU"), nullptr);
  ASSERT_NE(Curseur_du_programme("PEINTURE"), nullptr);
  ASSERT_NE(Curseur_du_programme("PINCEAU"), Curseur_du_programme("PEINTURE"));
  struct Cas {
    std::int32_t id;
    COLORREF couleur;
    HCURSOR curseur;
  } cas[] = {
      {150, 0x11, Curseur_du_programme("PINCEAU")},  {151, 0x22, Curseur_du_programme("PEINTURE")},
      {152, 0x33, Curseur_du_programme("PINCEAU")},  {153, 0x44, Curseur_du_programme("PEINTURE")},
      {158, 0x44, fleche},                           {1100, 0x55, fleche},
      {1300, 0x44, Curseur_du_programme("PEINTURE")}, {4242, 0x44, fleche},
  };
  for (const Cas& c : cas) {
    Tcolor_dessin_button b(nullptr, c.id, 0);
    EXPECT_EQ(b.get_color(), c.couleur) << c.id;
    EXPECT_EQ(b.Get_Cursor(), c.curseur) << c.id;
    EXPECT_EQ(b.GetClassName(), "Color_dessin_button");
  }
  // No message to the button: the next paint shows the new colour.
  Tcolor_dessin_button b(nullptr, 150, 0);
  couleur_pinceau_courante = 0x0000AA;
  EXPECT_EQ(b.get_color(), 0x0000AAu);
  couleur_pinceau_courante = pinceau;
  brosse_courante.lbColor = fond;
  brosse_seconde_courante.lbColor = second;
  couleur_laser_courante = laser;
  ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles = cercles;
  if (!charges) Done_cursor();
}
