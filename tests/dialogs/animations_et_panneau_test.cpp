// The relief, light and shadow animations turn the angle of the selection;
// the attribute panel's angle slider and display of that attribute follow
// the first selected element on every tick, as the dial does.

#include <gtest/gtest.h>

#include <functional>

#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/diallumiere.h"
#include "dialogs/dialombre.h"
#include "dialogs/dialrelief.h"
#include "panels/wpanelattr.h"

namespace attributs {
namespace {

class AnimationEtPanneau : public DialoguesAttributs {};

TEST_F(AnimationEtPanneau, EachTickMovesThePanelsAngleSliderAndDisplay) {
  auto* panneau = new twpanelattr(&cadre_, "Panelattribute");  // freed with the frame
  struct Cas {
    const char* nom;
    std::int32_t commande, animation;
    std::function<HWND()> dialogue;
    std::function<std::int32_t&(TForme&)> angle;
    twslide* glisseur;
    aslide_value* affichage;
  };
  const Cas cas[] = {
      {"relief", 507, 1001, [] { return dialogue_relief != nullptr ? dialogue_relief->hwindow : nullptr; },
       [](TForme& f) -> std::int32_t& { return f.rec_relief.angle; }, panneau->un_slide_relief_angle,
       panneau->un_slide_value_relief_angle},
      {"light", 509, 1001, [] { return dialogue_lumiere != nullptr ? dialogue_lumiere->hwindow : nullptr; },
       [](TForme& f) -> std::int32_t& { return f.rec_lumiere.angle; }, panneau->un_slide_light,
       panneau->un_slide_light_value},
      {"shadow", 508, 1005, [] { return dialogue_ombre != nullptr ? dialogue_ombre->hwindow : nullptr; },
       [](TForme& f) -> std::int32_t& { return f.rec_ombre.angle; }, panneau->un_slide_shadow_direction,
       panneau->un_slide_shadow_direction_value},
  };
  for (const Cas& c : cas) {
    commande(c.commande);
    HWND d = c.dialogue();
    ASSERT_NE(d, nullptr) << c.nom;
    SendMessageA(d, WM_COMMAND, WPARAM(c.animation), 0);
    pomper();
    for (int i = 0; i < 3; ++i) c.angle(forme(i)) = 100 + 10 * i;
    SendMessageA(d, WM_TIMER, 100, 0);
    const std::int32_t premier = c.angle(*actif().formindex(0));
    EXPECT_EQ(premier % 10, 5) << c.nom;
    EXPECT_EQ(c.glisseur->value, premier) << c.nom;
    EXPECT_EQ(c.affichage->value, premier) << c.nom;
    SendMessageA(d, WM_COMMAND, WPARAM(c.animation), 0);  // stop
    commande(c.commande);                                  // close
    pomper();
  }
}

}  // namespace
}  // namespace attributs
