// The picture file a drawing names: read only when it is a file of its own
// whose content is what its extension says; otherwise the image keeps its
// frame (drawn crossed), the name it was given, and a message is shown.

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <filesystem>
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "codec_fixture.h"
#include "io/image_lue.h"
#include "support/canvas.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

std::unique_ptr<Tforme_TBitMap> image_du_fichier(const std::string& chemin) {
  installer_la_forme_bitmap_lue();
  Timage_lue lu;
  lu.rect = TRect{10, 10, 60, 40};
  lu.genre = Timage_lue::Genre::fichier;
  lu.fichier = chemin;
  return std::unique_ptr<Tforme_TBitMap>(dynamic_cast<Tforme_TBitMap*>(Creer_une_image_lue(lu)));
}

TEST(ImageNommeeParUnDessin, IsReadOnlyWhenItsContentIsWhatItsExtensionSays) {
  const std::string dossier = test_support::make_temp_folder("image-nommee");
  const std::string png = test_support::corpus_file("png/basn2c08.png");
  std::filesystem::copy_file(test_support::corpus_file("gif/hopper_interlaced_87a.gif"), dossier + "/faux.png");
  ASSERT_EQ(mkfifo((dossier + "/tube.png").c_str(), 0600), 0);
  std::unique_ptr<Tforme_TBitMap> lue = image_du_fichier(png);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->BitMap->Width(), 32);
  // A GIF89a (a block before its image) is read too.
  std::unique_ptr<Tforme_TBitMap> gif = image_du_fichier(test_support::corpus_file("gif/transparent_89a.gif"));
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->BitMap->Width(), 200);
  for (const std::string& refusee : {dossier + "/absente.png", dossier + "/faux.png", dossier + "/tube.png"}) {
    SCOPED_TRACE(refusee);
    std::unique_ptr<Tforme_TBitMap> f = image_du_fichier(refusee);
    ASSERT_NE(f, nullptr);  // kept in the drawing, with its name
    EXPECT_TRUE(f->BitMap->Empty());
    EXPECT_EQ(f->nom_de_l_image, refusee);
    EXPECT_EQ(f->rect.right, 60);
  }
  // Without its picture the image is drawn as its frame, crossed.
  std::unique_ptr<Tforme_TBitMap> absente = image_du_fichier(dossier + "/absente.png");
  test_support::Toile toile(80, 60, RGB(255, 255, 255));
  absente->paint(toile.dc(), nullptr);
  EXPECT_EQ(toile.at(30, 10), RGB(249, 117, 96));  // the top side
  EXPECT_EQ(toile.at(35, 25), RGB(249, 117, 96));  // the middle of a diagonal
  EXPECT_EQ(toile.at(20, 30), RGB(255, 255, 255));
}

}  // namespace
