// What follows a change of a picture's pixels, whichever command made it:
// the picture no longer names the file it came from, a new temporary file
// holds the new pixels (a drawing saved with its pictures kept on the disk
// names that file), the command's treatment line comes after the heading,
// and undo gives back the pixels and the file name while redo gives the
// new ones. One row per place that used to do this bookkeeping itself: the
// drawing window's picture commands, the stencil figures, the pixel
// effects of the shape, the image dialogs and the placement dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_fixture.h"  // tests/bitmap: image, pixels
#include "dialogs/placement_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"
#include "foundation/wutil_files.h"        // file_existe
#include "model/panel_annuler_state.h"     // twpanel_annuler_state_enregistrer
#include "platform/system/paths.h"         // to_windows_path
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"       // script_answer
#include "platform/win/test_api.h"         // run_until_idle
#include "support/temp_folder.h"

namespace attributs {
namespace {

constexpr const char* kEntete = "Traitement pour cette photographie";

// 4 x 4 blocks of one colour each: edge tests and erosions find borders,
// and every shift moves a colour somewhere else.
COLORREF blocs(int x, int y) { return RGB((x / 4) * 40 % 256, (y / 4) * 50 % 256, 90); }

using bitmap_test::pixels;

class ImageChangee : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
    trec_pref.int_edit_limiter_les_annuler = 100;
    trec_pref.scroll_nb_annuler.Position = 100;
    twpanel_annuler_state_enregistrer = true;
  }
  void TearDown() override {
    trec_pref = prefs_;
    twpanel_annuler_state_enregistrer = annuler_;
    platform::clear_scripted_answers();
    PlacementFixture::TearDown();
  }
  // The selected picture, read from its own file (which holds its pixels).
  Tforme_TBitMap* poser(const std::string& fichier) {
    TBitmap* image = bitmap_test::image(24, 16, blocs).release();
    image->SaveToFile(fichier);
    auto* b = new Tforme_TBitMap(0, 0, 3000, 2000, image, 0, "", 12, "Arial", 0, platform::to_windows_path(fichier));
    b->nom_de_l_image = platform::to_windows_path(fichier);
    actif().metalist::insert(b);
    actif().Ajoute_un_index(actif().count() - 1);
    return b;
  }
  // The picture the drawing holds now (undo and redo replace the element).
  Tforme_TBitMap* l_image() {
    for (std::int32_t i = 0; i < actif().count(); ++i)
      if (auto* b = dynamic_cast<Tforme_TBitMap*>(actif().forme(i))) return b;
    return nullptr;
  }
  decltype(trec_pref) prefs_ = trec_pref;
  bool annuler_ = twpanel_annuler_state_enregistrer;
};

struct Cas {
  const char* qui;
  std::int32_t commande;
  std::function<void(HWND)> dialogue;  // empty: the command opens none
  std::string ligne;                   // the start of its treatment line; empty: none
};

void cliquer_puis_ok(HWND d, std::initializer_list<int> ids) {
  for (int id : ids) SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
  SendMessageA(d, WM_COMMAND, IDOK, 0);
}

TEST_F(ImageChangee, EveryCommandGivesTheNewPixelsTheirFileItsLineAndAnUndoStep) {
  const Cas lignes[] = {
      {"negative (picture commands)", 891, {}, Texte_de_la_chaine(1595)},
      {"clearing figure (stencil figures)", 9487, {}, "Effacer l'image"},
      {"erosion (picture table)", 9518, {}, "Eroder l'image"},
      {"red filter (effect of the shape)", 9657, {}, "Filtre rouge"},
      {"vertical sine shift (effect of the shape)", 9928, {}, ""},
      {"transition (picture table)", 9654, {}, ""},
      {"edge detection (image dialog)", 9013, [](HWND d) { cliquer_puis_ok(d, {1000}); }, ""},
      {"colour replaced (colour dialog)", 781,
       [](HWND d) {
         SetWindowTextA(GetDlgItem(d, 103), "45");
         cliquer_puis_ok(d, {1001});
       },
       ""},
      {"colours of the selected pictures (colour dialog)", 9210,
       [](HWND d) {
         SendMessageA(d, WM_COMMAND, 1001, 0);  // green: applied at once
         pomper();
         SendMessageA(d, WM_COMMAND, IDOK, 0);
       },
       ""},
      {"bit field (placement dialog)", 9643, [](HWND d) { cliquer_puis_ok(d, {1000, 1007}); },
       "Appliquer un champ de bits"},
      {"rotation dialog", 9147,
       [](HWND d) {
         platform::run_until_idle();
         cliquer_puis_ok(d, {2030});
       },
       "Rotation angulaire = "},
  };
  test_support::TempFolder dossier("image-changee");
  // One row; a failed assertion ends the row, not the table.
  const auto une_ligne = [&](const Cas& c) {
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
    const std::string origine = platform::to_windows_path(dossier / "photo.bmp");
    Tforme_TBitMap* b = poser(dossier / "photo.bmp");
    const std::vector<COLORREF> avant = pixels(b->BitMap.get());
    dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
    const std::int32_t pas = etapes();

    if (c.dialogue) platform::script_answer(platform::ScriptedAnswer::run(c.dialogue));
    commande(c.commande);
    pomper();
    ASSERT_EQ(l_image(), b);
    const std::vector<COLORREF> apres = pixels(b->BitMap.get());
    ASSERT_NE(apres, avant) << "the command changed the picture";
    EXPECT_EQ(etapes(), pas + 1);

    // The new pixels have a file of their own.
    const std::string temporaire = b->nom_de_l_image;
    ASSERT_NE(temporaire, origine);
    ASSERT_TRUE(file_existe(temporaire)) << temporaire;
    TBitmap relu;
    relu.LoadFromFile(temporaire);
    EXPECT_EQ(pixels(&relu), apres);

    // The treatment line after the heading, or no line at all.
    std::vector<std::string> traitements;
    for (std::int32_t i = 0; i < b->propriete_exif->Count(); ++i) traitements.push_back(b->propriete_exif->Strings(i));
    if (c.ligne.empty()) {
      EXPECT_TRUE(traitements.empty()) << traitements.front();
    } else {
      ASSERT_GE(traitements.size(), 2u);
      EXPECT_EQ(traitements[0], kEntete);
      EXPECT_EQ(traitements.back().rfind(c.ligne, 0), 0u) << traitements.back();
    }

    // Undo: the pixels and the file of before; redo: the new ones, which
    // the step kept with the temporary file's name.
    commande(133);
    pomper();
    ASSERT_NE(l_image(), nullptr);
    EXPECT_EQ(pixels(l_image()->BitMap.get()), avant);
    EXPECT_EQ(l_image()->nom_de_l_image, origine);
    commande(134);
    pomper();
    ASSERT_NE(l_image(), nullptr);
    EXPECT_EQ(pixels(l_image()->BitMap.get()), apres);
    EXPECT_EQ(l_image()->nom_de_l_image, temporaire);
  };
  for (const Cas& c : lignes) {
    SCOPED_TRACE(c.qui);
    une_ligne(c);
  }
}

}  // namespace
}  // namespace attributs
