// The wait cursor of long picture work: up for the life of the object, and
// the cursor it replaced back afterwards, nested or not.

#include "framework/curseur_d_attente.h"
#include "fwcore_fixture.h"

namespace fwcore_test {
namespace {

using CurseurDAttente = FwCoreTest;

TEST_F(CurseurDAttente, PutsTheHourGlassUpAndTheFormerCursorBack) {
  Screen->SetCursor(crCross);
  {
    const Curseur_d_attente attente;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    {
      const Curseur_d_attente encore;  // a second one inside gives back the hourglass
      EXPECT_EQ(Screen->Cursor(), crHourGlass);
    }
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
  }
  EXPECT_EQ(Screen->Cursor(), crCross);
  {
    const Curseur_d_attente inactif(false);
    EXPECT_EQ(Screen->Cursor(), crCross);
  }
  EXPECT_EQ(Screen->Cursor(), crCross);
  Screen->SetCursor(crDefault);
}

}  // namespace
}  // namespace fwcore_test
