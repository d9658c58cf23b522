// "Ajouter une bordure..." (732) on the selected picture: the dialog shows
// the size the margins give and a symmetric margin copies itself; OK
// borders the picture in one undo step and keeps the colour and the
// symmetry switch in the settings; Cancel changes neither the picture nor
// the undo list, and the margins typed stay for the next opening.

#include <gtest/gtest.h>

#include <string>
#include <utility>  // pair

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours, bool_dialogue_ajouter_des_bords_ouvert
#include "dialogs/reglages_d_image.h"    // couleur_de_la_bordure
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"
#include "framework/messages_prives.h"   // WMP_NUM_EDIT_CHANGE
#include "framework/wcontrol.h"          // Tstatic, TGroupebox, Chercher_parmi
#include "platform/vcl/graphics.h"
#include "dialogues_attributs_fixture.h"

namespace {

using platform::ScriptedAnswer;

class AjouterDesBords : public attributs::DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    bordure_en_cours = Trec_transfert_rectangle{};
    actif().FreeAll();
    auto* image = new TBitmap();
    image->SetPixelFormat(pf24bit);
    image->SetSize(40, 30);
    image_ = new Tforme_TBitMap(1000, 1000, 5000, 4000, image, 0, "", 12, "Arial", 0, "");
    actif().metalist::insert(image_);
    actif().Ajoute_un_index(0);
  }
  void TearDown() override {
    bordure_en_cours = Trec_transfert_rectangle{};
    DialoguesAttributs::TearDown();
  }
  // A margin typed in edit `id`, as the edit tells its dialog.
  static void taper(HWND d, int id, const char* valeur) {
    SetWindowTextA(GetDlgItem(d, id), valeur);
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, WPARAM(id), 0);
    pomper();
  }
  static std::string texte(HWND d, int id) {
    char t[32] = {};
    GetWindowTextA(GetDlgItem(d, id), t, sizeof t);
    return t;
  }
  Tforme_TBitMap* image_ = nullptr;
};

TEST_F(AjouterDesBords, OkBordersThePictureInOneStepAndCancelChangesNothing) {
  RegWritePrivateProfileInt("Zizire N°15", "Couleur de la bordure", std::int32_t(RGB(0, 0, 255)));
  const std::int32_t avant = etapes();
  bool ouvert = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    pomper();
    ouvert = bool_dialogue_ajouter_des_bords_ouvert;
    // The labels and the two frames are the framework's.
    for (int id : {800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 700, 701})
      EXPECT_NE(dynamic_cast<Tstatic*>(Chercher_parmi(GetDlgItem(d, id))), nullptr) << id;
    for (auto [id, bande] : {std::pair{881, 240}, std::pair{880, 70}}) {
      auto* g = dynamic_cast<TGroupebox*>(Chercher_parmi(GetDlgItem(d, id)));
      ASSERT_NE(g, nullptr) << id;
      EXPECT_EQ(g->un_bottom, bande) << id;
    }
    EXPECT_EQ(texte(d, 700) + " x " + texte(d, 701), "40 x 30") << "the size shows at opening";
    taper(d, 100, "5");  // symmetric (the default): all four margins
    for (int id = 100; id <= 103; ++id) EXPECT_EQ(texte(d, id), "5") << id;
    EXPECT_EQ(texte(d, 700) + " x " + texte(d, 701), "50 x 40");
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  commande(732);
  pomper();
  EXPECT_TRUE(ouvert) << "the window outlines the future extent while the dialog is open";
  EXPECT_FALSE(bool_dialogue_ajouter_des_bords_ouvert);
  ASSERT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find(Texte_de_la_chaine(1493) + ", "), std::string::npos) << derniere_etape();
  EXPECT_EQ(image_->BitMap->Width(), 50);
  EXPECT_EQ(image_->BitMap->Height(), 40);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "bordure symétrique", -1), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Couleur de la bordure", -1), std::int32_t(RGB(0, 0, 255)));

  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(texte(d, 100), "5") << "the record comes back";
    taper(d, 102, "7");
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(732);
  pomper();
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_EQ(image_->BitMap->Width(), 50);
  EXPECT_EQ(bordure_en_cours.haut, 7) << "the margins typed stay for the next opening";
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

}  // namespace
