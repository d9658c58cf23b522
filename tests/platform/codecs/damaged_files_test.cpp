// Damaged copies of the corpus files (bytes overwritten, ends cut, with a
// fixed seed) must load or fail with the class library's exception, never
// crash; run under AddressSanitizer this also catches reads out of bounds.

#include <random>

#include "codecs_test_env.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/icon.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/libxmlparser.h"
#include "platform/codecs/pngimage.h"

namespace {

class DamagedFilesTest : public CodecsTest {};

std::string damage(const std::string& good, std::mt19937& rng) {
  std::string b = good;
  const int k = 1 + int(rng() % 8);
  for (int j = 0; j < k; ++j) b[rng() % b.size()] = char(rng());
  if (rng() % 4 == 0) b.resize(rng() % b.size());
  return b;
}

template <class T>
void load_and_draw(const std::string& bytes) {
  TMemoryStream m;
  if (!bytes.empty()) m.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
  m.SetPosition(0);
  T picture;
  try {
    picture.LoadFromStream(&m);
    TBitmap b;
    b.Assign(&picture);  // decodes what loading left for later (JPEG)
  } catch (const EInvalidGraphic&) {
  }
}

TEST_F(DamagedFilesTest, PicturesLoadOrRaiseInvalidGraphic) {
  std::mt19937 rng(20240611);
  for (const char* folder : {"jpeg", "png", "gif", "bmp"})
    for (const std::string& f : corpus_files(folder)) {
      const std::string good = read_file(f);
      if (good.size() > 60000) continue;  // the small files cover every layout
      SCOPED_TRACE(f);
      for (int i = 0; i < 30; ++i) {
        const std::string b = damage(good, rng);
        const std::string kind = folder;
        if (kind == "jpeg") {
          load_and_draw<TJPEGImage>(b);
        } else if (kind == "png") {
          load_and_draw<TNGBitmap>(b);
        } else if (kind == "gif") {
          load_and_draw<TGIFImage>(b);
        } else {
          load_and_draw<TBitmap>(b);
          load_and_draw<TIcon>(b);  // a damaged BMP is no icon either
        }
      }
    }
}

TEST_F(DamagedFilesTest, XmlLoadsOrReportsAnError) {
  std::mt19937 rng(7);
  for (const char* folder : {"svg", "gpx", "gml", "xml"})
    for (const std::string& f : corpus_files(folder)) {
      const std::string good = read_file(f);
      SCOPED_TRACE(f);
      for (int i = 0; i < 10; ++i) {
        TXmlParser x;
        if (!x.LoadFromBuffer(damage(good, rng))) {
          EXPECT_GT(x.ErrorLine(), 0) << x.ErrorMessage();
        }
        while (x.Scan()) {
        }
      }
    }
}

}  // namespace
