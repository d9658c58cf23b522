// What the attribute dialogs share: the steps of the direction buttons and
// the dial's snapping, the dial's transfer, and the toggle commands as the
// drawing window reaches them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialogs/dialogue_attribut.h"
#include "framework/cadre_button.h"
#include "view/dialogues_d_attributs.h"

// Table-driven checks that pass an angle by reference and compare it after one button press. The
// steps add or subtract 1, 5 or 10 without wrapping, so 355 becomes 365 and 5 becomes -5. Button
// 404 gives 180 - a, plus 360 if negative (200 gives -20, then 340), and 408 gives 360 - a; the
// out-of-range inputs 400, -10 and 361 stay unchanged.
TEST(DirectionDesDialogues, ButtonsStepAndMirrorTheAngle) {
  struct Cas {
    std::int32_t id, avant, apres;
  } cas[] = {
      {401, 355, 365}, {402, 0, 5},     {403, 0, 1},    {405, 5, -5},   {406, 0, -5},  {407, 0, -1},
      {404, 180, 0},   {404, 200, 340}, {404, 400, 400}, {404, 0, 180},  {404, 360, 180},
      {408, 0, 360},   {408, -10, -10}, {408, 90, 270},  {408, 361, 361},
  };
  for (const Cas& c : cas) {
    std::int32_t a = c.avant;
    EXPECT_TRUE(Pas_du_bouton_de_direction(c.id, a)) << c.id;
    EXPECT_EQ(a, c.apres) << c.id << " on " << c.avant;
  }
  // An id outside the table's buttons returns false and must leave the angle alone.
  std::int32_t a = 33;
  EXPECT_FALSE(Pas_du_bouton_de_direction(409, a));
  EXPECT_EQ(a, 33);
}

// Rounds to the nearest multiple of 15 with Shift, 5 with Ctrl, otherwise 1. With Shift, 37.4 / 15
// = 2.49 gives 30 but 38.4 / 15 = 2.56 gives 45; 352.6 gives 360, not 0.
TEST(DirectionDesDialogues, DialSnapsWithShiftOrCtrlShiftWinning) {
  struct Cas {
    double exact;
    bool shift, ctrl;
    std::int32_t attendu;
  } cas[] = {
      {37.4, false, false, 37}, {37.6, false, false, 38}, {38.4, true, false, 45}, {37.4, false, true, 35},
      {38.4, true, true, 45},  {37.4, true, false, 30},   {7.4, true, false, 0},    {8.0, true, false, 15},  {2.4, false, true, 0},
      {-7.6, false, true, -10}, {352.6, true, true, 360},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Angle_du_cadran(c.exact, c.shift, c.ctrl), c.attendu) << c.exact << " " << c.shift << c.ctrl;
}

TEST(DirectionDesDialogues, DialTransfersTheWholeAngle) {
  Tombre_direction_button cadran(nullptr, 101, 0);
  std::int32_t tampon = 405;
  EXPECT_EQ(cadran.Transfer(&tampon, TDirT_SetData), 4);
  EXPECT_EQ(cadran.angle, 405);
  // Cleared so that the 405 read back can only come from the dial.
  tampon = 0;
  cadran.Transfer(&tampon, TDirT_GetData);
  EXPECT_EQ(tampon, 405) << "the dial keeps 405 though it shows 45";
}
