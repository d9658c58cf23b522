// TPicture: the class chosen by extension, the latest registration winning,
// copies, the bitmap view, BMP corpus files and icons.

#include <sys/stat.h>  // mkfifo

#include "codecs_test_env.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/icon.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/picture.h"
#include "platform/codecs/pngimage.h"

namespace {

class PictureTest : public CodecsTest {
 protected:
  // Copies a corpus file under another name (another extension's case).
  std::string copy_as(const std::string& rel, const std::string& name) {
    write_file(path(name), read_file(corpus(rel)));
    return path(name);
  }
};

TEST_F(PictureTest, LoadFromFileChoosesTheClassByExtensionInAnyCase) {
  struct Case {
    const char* rel;
    const char* name;
    bool (*is)(TGraphic*);
    int w, h;
  };
  const Case cases[] = {
      {"jpeg/Canon_40D.jpg", "a.JPG", [](TGraphic* g) { return dynamic_cast<TJPEGImage*>(g) != nullptr; }, 100, 68},
      {"jpeg/nikon_progressive.jpeg", "b.Jpeg", [](TGraphic* g) { return dynamic_cast<TJPEGImage*>(g) != nullptr; }, 200, 133},
      {"png/basn2c08.png", "c.Png", [](TGraphic* g) { return dynamic_cast<TNGBitmap*>(g) != nullptr; }, 32, 32},
      {"gif/hopper_interlaced_87a.gif", "d.GIF", [](TGraphic* g) { return dynamic_cast<TGIFImage*>(g) != nullptr; }, 64, 64},
      {"bmp/rgb24.bmp", "e.bmp", [](TGraphic* g) { return typeid(*g) == typeid(TBitmap); }, 127, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPicture pic;
    pic.LoadFromFile(copy_as(c.rel, c.name));
    ASSERT_NE(pic.Graphic(), nullptr);
    EXPECT_TRUE(c.is(pic.Graphic()));
    EXPECT_EQ(pic.Width(), c.w);
    EXPECT_EQ(pic.Height(), c.h);
  }
}

TEST_F(PictureTest, FailuresKeepTheFormerPicture) {
  TPicture pic;
  int changes = 0;
  pic.SetOnChange([&](TObject*) { ++changes; });
  pic.LoadFromFile(corpus("png/basn2c08.png"));
  EXPECT_EQ(changes, 1);
  TGraphic* before = pic.Graphic();
  write_file(path("x.xyz"), "whatever");
  try {
    pic.LoadFromFile(path("x.xyz"));
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Unknown picture file extension (.xyz)");
  }
  EXPECT_THROW(pic.LoadFromFile(path("missing.png")), EFOpenError);
  EXPECT_THROW(pic.LoadFromFile(copy_as("png/xcrn0g04.png", "bad.png")), EInvalidGraphic);
  // A pipe named like a picture is refused without waiting for a writer.
  ASSERT_EQ(mkfifo(path("tube.png").c_str(), 0600), 0);
  EXPECT_THROW(pic.LoadFromFile(path("tube.png")), EFOpenError);
  EXPECT_EQ(pic.Graphic(), before);
  EXPECT_EQ(changes, 1);
}

// A picture class of the program's kind, registered for "gif" after ours.
class ProgramGif : public TBitmap {
 public:
  void LoadFromStream(TStream* stream) override {
    SetSize(3, 2);
    loaded = true;
  }
  bool loaded = false;
};

TEST_F(PictureTest, TheLatestRegistrationOfAnExtensionWins) {
  TPicture::RegisterFileFormat("GIF", "GIF-Format", [] { return static_cast<TGraphic*>(new ProgramGif); });
  TPicture pic;
  pic.LoadFromFile(corpus("gif/hopper_interlaced_87a.gif"));
  auto* g = dynamic_cast<ProgramGif*>(pic.Graphic());
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->loaded);
  EXPECT_EQ(GraphicFormatDescription(".gif"), "GIF-Format");
  // A copy of a registered class keeps its class.
  TPicture other;
  other.Assign(&pic);
  EXPECT_NE(dynamic_cast<ProgramGif*>(other.Graphic()), nullptr);
  EXPECT_NE(other.Graphic(), pic.Graphic());

  TPicture::RegisterFileFormat(".gif", "GIF Image", [] { return static_cast<TGraphic*>(new TGIFImage); });
  pic.LoadFromFile(corpus("gif/hopper_interlaced_87a.gif"));
  EXPECT_NE(dynamic_cast<TGIFImage*>(pic.Graphic()), nullptr);
}

TEST_F(PictureTest, GraphicIsCopiedAndBitmapReplacesOtherClasses) {
  TJPEGImage jpeg;
  jpeg.LoadFromFile(corpus("jpeg/Canon_40D.jpg"));
  TPicture pic;
  pic.SetGraphic(&jpeg);
  ASSERT_NE(dynamic_cast<TJPEGImage*>(pic.Graphic()), nullptr);
  EXPECT_NE(pic.Graphic(), &jpeg);
  EXPECT_EQ(pic.Width(), 100);

  // Drawing the graphic gives its pixels.
  TBitmap drawn;
  drawn.Assign(pic.Graphic());
  TBitmap direct;
  direct.Assign(&jpeg);
  int largest = 0;
  double mean = 0;
  difference(drawn, direct, largest, mean);
  EXPECT_EQ(largest, 0);

  // Bitmap() on a JPEG picture: an empty bitmap takes its place.
  TBitmap* b = pic.Bitmap();
  EXPECT_TRUE(b->Empty());
  EXPECT_EQ(pic.Graphic(), b);

  // A PNG picture is a bitmap already.
  pic.LoadFromFile(corpus("png/basn3p08.png"));
  EXPECT_EQ(pic.Bitmap(), pic.Graphic());
  EXPECT_EQ(pic.Bitmap()->Width(), 32);

  pic.SaveToFile(path("out.png"));
  TNGBitmap back;
  back.LoadFromFile(path("out.png"));
  EXPECT_FALSE(back.une_erreur_est_soulever);
  pic.Assign(nullptr);
  EXPECT_EQ(pic.Graphic(), nullptr);
}

TEST_F(PictureTest, EveryBmpCorpusFileLoadsOrFailsClearly) {
  for (const std::string& f : corpus_files("bmp")) {
    SCOPED_TRACE(f);
    TPicture pic;
    const bool bad = ends_with(f, "shortfile.bmp");
    try {
      pic.LoadFromFile(f);
      EXPECT_FALSE(bad);
      EXPECT_EQ(pic.Width(), 127);
      EXPECT_EQ(pic.Height(), 64);
      // BMP round trip through the picture: the same pixels.
      pic.SaveToFile(path("copy.bmp"));
      TBitmap a, b;
      a.Assign(pic.Graphic());
      b.LoadFromFile(path("copy.bmp"));
      int largest = 0;
      double mean = 0;
      difference(a, b, largest, mean);
      EXPECT_EQ(largest, 0);
    } catch (const EInvalidGraphic& e) {
      EXPECT_TRUE(bad) << e.what();
    }
  }
}

// An icon file with one 4 x 2 24-bit image: AND mask bits make the left
// column transparent.
std::string small_icon() {
  std::string dib;
  auto put32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i));
  };
  auto put16 = [](std::string& s, std::uint16_t v) {
    s += char(v);
    s += char(v >> 8);
  };
  put32(dib, 40);
  put32(dib, 4);
  put32(dib, 4);  // twice the height: colours and mask
  put16(dib, 1);
  put16(dib, 24);
  for (int i = 0; i < 6; ++i) put32(dib, 0);
  for (int row = 0; row < 2; ++row)    // bottom-up, 12 bytes a row
    for (int x = 0; x < 4; ++x) dib += std::string{char(0), char(0xC0), char(0x20)};  // blue 0, green C0, red 20
  for (int row = 0; row < 2; ++row) dib += std::string{char(0x80), 0, 0, 0};  // mask: leftmost pixel transparent
  std::string ico;
  put16(ico, 0);
  put16(ico, 1);
  put16(ico, 1);
  ico += std::string{4, 2, 0, 0};
  put16(ico, 1);
  put16(ico, 24);
  put32(ico, std::uint32_t(dib.size()));
  put32(ico, 22);
  return ico + dib;
}

TEST_F(PictureTest, IconsDrawWithTheirMask) {
  write_file(path("i.ico"), small_icon());
  TPicture pic;
  pic.LoadFromFile(path("i.ico"));
  auto* icon = dynamic_cast<TIcon*>(pic.Graphic());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 4);
  EXPECT_EQ(icon->Height(), 2);
  TBitmap target;
  paint(target, 4, 2, [](int, int) { return RGB(255, 0, 0); });
  target.Canvas()->Draw(0, 0, icon);
  EXPECT_EQ(pixel(target, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(pixel(target, 1, 1), RGB(0x20, 0xC0, 0));

  // A PNG inside an icon, with its alpha.
  TNGBitmap png;
  paint(png, 2, 2, [](int, int) { return RGB(0, 0, 255); });
  png.SetAlphaChannel({0, 255, 255, 255});
  TMemoryStream m;
  png.SaveToStream(&m);
  std::string bytes(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
  std::string ico = small_icon().substr(0, 22);
  ico[6] = 2;
  ico[7] = 2;
  ico[14] = char(bytes.size());
  ico[15] = char(bytes.size() >> 8);
  write_file(path("p.ico"), ico + bytes);
  pic.LoadFromFile(path("p.ico"));
  paint(target, 2, 2, [](int, int) { return RGB(255, 0, 0); });
  target.Canvas()->Draw(0, 0, pic.Graphic());
  EXPECT_EQ(pixel(target, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(pixel(target, 1, 0), RGB(0, 0, 255));

  // Damaged directories fail clearly.
  for (std::size_t cut : {std::size_t(3), std::size_t(10), std::size_t(30)}) {
    write_file(path("bad.ico"), small_icon().substr(0, cut));
    EXPECT_THROW(pic.LoadFromFile(path("bad.ico")), EInvalidGraphic) << cut;
  }
}

}  // namespace
