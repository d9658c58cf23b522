// The drawing window's "Séparer" (1202) on a selection holding a dot screen
// beside a group: the group gives back its members, the dot screen (a group
// of rows of dots, not of shapes) stays whole, and the step is recorded.
// The mirror commands (1217, 1218) on a lone picture: turned over in its
// pixels under the wait cursor, with the clock over 1600 pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "framework/help_pages.h"      // Init_cursor
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_buffer.h"
#include "model/trame.h"
#include "model/wformes2.h"
#include "platform/vcl/forms.h"     // Screen, crHourGlass
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/cursors.h"   // cursor_picture
#include "platform/win/hooks.h"     // cursor_presenter
#include "view/disque_window_fixture.h"
#include "view/numeros_des_commandes.h"

namespace {

class CommandesDeCollection : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->calque(0); }
  std::vector<int> entrees() {
    std::vector<int> out;
    for (int k = 0; k < calque().col_select->Count(); ++k) out.push_back(calque().col_select->At(k)->pos);
    return out;
  }
  std::string dernier_pas() {
    const auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.count() > 0 ? l.at(l.count() - 1)->ce_nom_de_l_element_annuler : std::string();
  }
};

TEST_F(CommandesDeCollection, SeparerLeavesADotScreenWholeAndUngroupsTheGroupBesideIt) {
  auto* trame = new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle);
  for (int r = 0; r < 2; ++r) {
    auto* rangee = new tarray_trame(3);
    for (int k = 0; k < 3; ++k) rangee->add_a_dot(200 * k, 200 * r, 40, 0x102030);
    trame->Ajouter_une_rangee(rangee);
  }
  trame->calcul();
  calque().metalist::insert(trame);
  calque().metalist::insert(document::carre(1000, 0, 20));
  calque().metalist::insert(document::carre(1100, 0, 20));
  calque().sel_ins_ab(1, 2);
  commande(kCmdGrouper);  // [screen, group of the two squares]
  ASSERT_EQ(calque().count(), 2);
  ASSERT_NE(dynamic_cast<tforme_groupe*>(calque().at(1)), nullptr);

  calque().vide_selection();
  calque().sel_ins_ab(0, 1);
  commande(kCmdSeparer);
  ASSERT_EQ(calque().count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(calque().forme(i), nullptr) << i;
  EXPECT_EQ(calque().at(0), trame);
  EXPECT_EQ(trame->nombre_de_rangees(), 2);
  EXPECT_EQ(entrees(), (std::vector<int>{2, 1})) << "the released squares, not the screen's rows";
  EXPECT_NE(dernier_pas().find("La séparation"), std::string::npos) << dernier_pas();

  // The screen alone: nothing is ungrouped and the selection stays.
  calque().vide_selection();
  calque().sel_ins_ab(0, 0);
  commande(kCmdSeparer);
  EXPECT_EQ(calque().count(), 3);
  EXPECT_EQ(calque().at(0), trame);
  EXPECT_EQ(trame->nombre_de_rangees(), 2);
  EXPECT_EQ(entrees(), std::vector<int>{0});
}

// The clock frames shown under the wait cursor while a presenter of the
// test stands in (the undo step's writing shows the clock on its own,
// without the wait cursor).
struct Horloges {
  static inline std::vector<std::string> vues;
  static inline platform::CursorPresenter avant = nullptr;
  static bool presenter(HCURSOR c) {
    platform::CursorPicture image;
    if (platform::cursor_picture(c, &image) && image.name.rfind("CU_HORL_", 0) == 0 &&
        Screen->Cursor() == crHourGlass)
      vues.push_back(image.name);
    return avant != nullptr && avant(c);
  }
  Horloges() {
    vues.clear();
    avant = platform::cursor_presenter();
    platform::set_cursor_presenter(&presenter);
  }
  ~Horloges() { platform::set_cursor_presenter(avant); }
};

TEST_F(CommandesDeCollection, MirroringALonePictureShowsTheClockUnderTheWaitCursorOver1600Pixels) {
  GetSystemMetrics(SM_CXSCREEN);  // the window manager running: cursors are shown
  Init_cursor();
  struct Cas {
    std::int32_t commande;
    int largeur, hauteur;
    bool horloge;
  } cas[] = {
      {kCmdSymetrieVerticale, 1601, 2, true},
      {kCmdSymetrieVerticale, 1600, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeur);
    calque().FreeAll();
    calque().vide_selection();
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf24bit);
    image->SetSize(c.largeur, c.hauteur);
    {
      TFastBitmap2 px;
      px.Copy(image.get());
      px.SetPixel_in_limite(0, 0, 0x0000FF);
      px.SetPixel_in_limite(0, c.hauteur - 1, 0x00FF00);
    }
    auto* b = new Tforme_TBitMap(0, 0, 3000, 100, image.release(), 0, "", 12, "Arial", 0, "");
    calque().metalist::insert(b);
    calque().select_dernier();
    Screen->SetCursor(crDefault);
    {
      Horloges h;
      commande(c.commande);
      EXPECT_EQ(!Horloges::vues.empty(), c.horloge);
      if (c.horloge && !Horloges::vues.empty()) EXPECT_EQ(Horloges::vues.back(), "CU_HORL_11");  // 99 %
    }
    EXPECT_EQ(Screen->Cursor(), crDefault) << "the cursor before the mirror comes back";
    ASSERT_EQ(calque().count(), 1);
    ASSERT_EQ(calque().at(0), b) << "turned over in place, not grouped";
    TFastBitmap2 px;
    px.Copy(b->BitMap.get());
    EXPECT_EQ(px.GetPixel_in_limite(0, 0), COLORREF(0x00FF00));
    EXPECT_EQ(px.GetPixel_in_limite(0, c.hauteur - 1), COLORREF(0x0000FF));
  }
}

}  // namespace
