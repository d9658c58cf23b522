// The program's own GIF reader: header checks, LZW decoding, interlace
// order, the BMP it writes, and the platform's GIF decoder as a reference.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/u_gif.h"
#include "io/u_lecture.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/picture.h"
#include "platform/vcl/streams.h"
#include "support/corpus.h"

namespace {

std::vector<std::uint8_t> octets(const std::string& f) {
  std::string s;
  EXPECT_TRUE(Lire_le_fichier_entier(f, s)) << f;
  return {s.begin(), s.end()};
}

std::string lire(const std::vector<std::uint8_t>& d, TGif& gif) {
  try {
    gif.LoadFromBuffer(d.data(), d.size());
    return std::to_string(gif.largeur()) + "x" + std::to_string(gif.hauteur());
  } catch (const EGifException& e) {
    return e.what();
  }
}

// A GIF of four colours (red, green, blue, white) whose LZW stream holds
// two pixels per clear code, so every code stays three bits long.
std::vector<std::uint8_t> petit_gif(int w, int h, const std::vector<std::uint8_t>& pixels, bool entrelace) {
  std::vector<std::uint8_t> g;
  g.reserve(4096);
  for (const std::uint8_t o : {std::uint8_t('G'), std::uint8_t('I'), std::uint8_t('F'), std::uint8_t('8'),
                               std::uint8_t('7'), std::uint8_t('a'), std::uint8_t(w), std::uint8_t(0),
                               std::uint8_t(h), std::uint8_t(0), std::uint8_t(0x81), std::uint8_t(0), std::uint8_t(0),
                               // red, green, blue, white
                               std::uint8_t(255), std::uint8_t(0), std::uint8_t(0), std::uint8_t(0), std::uint8_t(255),
                               std::uint8_t(0), std::uint8_t(0), std::uint8_t(0), std::uint8_t(255), std::uint8_t(255),
                               std::uint8_t(255), std::uint8_t(255),
                               // the image descriptor and the LZW minimum code size
                               std::uint8_t(0x2C), std::uint8_t(0), std::uint8_t(0), std::uint8_t(0), std::uint8_t(0),
                               std::uint8_t(w), std::uint8_t(0), std::uint8_t(h), std::uint8_t(0),
                               std::uint8_t(entrelace ? 0x40 : 0), std::uint8_t(2)})
    g.push_back(o);
  std::vector<int> codes;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (i % 2 == 0) codes.push_back(4);
    codes.push_back(pixels[i]);
  }
  codes.push_back(5);
  std::vector<std::uint8_t> donnees;
  std::uint32_t acc = 0;
  int bits = 0;
  for (const int c : codes) {
    acc |= std::uint32_t(c) << bits;
    bits += 3;
    while (bits >= 8) {
      donnees.push_back(std::uint8_t(acc));
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) donnees.push_back(std::uint8_t(acc));
  for (std::size_t i = 0; i < donnees.size(); i += 255) {
    const std::size_t n = std::min<std::size_t>(255, donnees.size() - i);
    g.push_back(std::uint8_t(n));
    g.insert(g.end(), donnees.begin() + std::ptrdiff_t(i), donnees.begin() + std::ptrdiff_t(i + n));
  }
  g.push_back(0);
  g.push_back(0x3B);
  return g;
}

TEST(Gif, CorpusFilesDecodeOrFailWithTheirMessage) {
  const std::pair<const char*, const char*> cas[] = {
      {"animated_5frames.gif", "Bad data"},  // the loop extension stands before the image
      {"et_GIF_89a_comment_xmp.gif", "Bad data"},
      {"hopper_interlaced_87a.gif", "64x64"},
      {"no_global_palette_87a.gif", "Missing color table"},
      {"test_colors_87a_807x606.gif", "807x606"},
      {"text_mono_interlaced_87a.gif", "100x30"},
      {"transparent_89a.gif", "Bad data"},
  };
  for (const auto& [nom, attendu] : cas) {
    TGif gif;
    EXPECT_EQ(lire(octets(test_support::corpus_file(std::string("gif/") + nom)), gif), attendu) << nom;
  }
}

// The 87a files give the platform's pixels; loaded by extension, a ".gif"
// is read by the program's reader.
TEST(Gif, The87aFilesGiveThePlatformDecodersPixels) {
  for (const char* nom : {"hopper_interlaced_87a.gif", "test_colors_87a_807x606.gif", "text_mono_interlaced_87a.gif"}) {
    const std::string f = test_support::corpus_file(std::string("gif/") + nom);
    TGIFImage reference;
    reference.LoadFromFile(f);
    TBitmap* r = reference.Bitmap();
    TGif gif;
    const std::vector<std::uint8_t> d = octets(f);
    gif.LoadFromBuffer(d.data(), d.size());
    ASSERT_EQ(gif.largeur(), r->Width()) << nom;
    ASSERT_EQ(gif.hauteur(), r->Height()) << nom;
    int differences = 0;
    for (int y = 0; y < gif.hauteur(); y += 3)
      for (int x = 0; x < gif.largeur(); x += 3) {
        const std::uint32_t c = gif.couleur(gif.pixel(x, y));
        const std::uint32_t attendu = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);  // 0x00BBGGRR
        differences += std::uint32_t(r->Canvas()->Pixels(x, y)) != attendu;
      }
    EXPECT_EQ(differences, 0) << nom;
  }
  TPicture p;
  p.LoadFromFile(test_support::corpus_file("gif/hopper_interlaced_87a.gif"));
  auto* g = dynamic_cast<TGifBitmap*>(p.Graphic());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(p.Width(), 64);
  // Saved, it is the bitmap as it is.
  TMemoryStream m;
  g->SaveToStream(&m);
  char tete[2] = {};
  m.SetPosition(0);
  m.ReadBuffer(tete, 2);
  EXPECT_EQ(std::string(tete, 2), "BM");
}

TEST(Gif, InterlacedRowsAndPadding) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 5; ++x) pixels.push_back(std::uint8_t(y % 4));
  // Interlaced: the stream holds the rows in pass order.
  const std::vector<int> ordre = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  std::vector<std::uint8_t> flux;
  for (const int y : ordre)
    for (int x = 0; x < 5; ++x) flux.push_back(std::uint8_t(y % 4));
  TGif gif;
  ASSERT_EQ(lire(petit_gif(5, 10, flux, true), gif), "5x10");
  EXPECT_EQ(gif.ordre_des_lignes(), ordre);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(gif.pixel(4, y), y % 4) << y;
  // Written bottom-up, rows of 5 pixels padded to 8 bytes.
  const std::vector<std::uint8_t> bmp = gif.Bitmap_file();
  ASSERT_EQ(bmp.size(), 1078u + 8 * 10);
  EXPECT_EQ(bmp[1078], 9 % 4);  // the first row written is row 9
  EXPECT_EQ(bmp[1078 + 5], 0);  // padding
  EXPECT_EQ(bmp[1078 + 8 * 9], 0);  // row 0 last
  EXPECT_EQ(bmp[54], 0);            // palette entry 0: blue, green, red, 0
  EXPECT_EQ(bmp[56], 255);
}

// A code past the table right after a clear code gives pixel 0 and is
// counted; the decoding goes on.
TEST(Gif, ACodePastTheTableAfterAClearCodeGivesZeroAndIsCounted) {
  TGif gif;
  ASSERT_EQ(lire(petit_gif(2, 1, {7, 1}, false), gif), "2x1");
  EXPECT_EQ(gif.BadCodeCount, 1);
  EXPECT_EQ(gif.pixel(0, 0), 0);
  EXPECT_EQ(gif.pixel(1, 0), 1);
  EXPECT_EQ(gif.Status, 0);
  EXPECT_EQ(gif.ClearCode, 4);
  EXPECT_EQ(gif.EndingCode, 5);
}

TEST(Gif, DamagedStreamsFailWithTheirMessage) {
  std::vector<std::uint8_t> bon = petit_gif(2, 2, {0, 1, 2, 3}, false);
  TGif gif;
  ASSERT_EQ(lire(bon, gif), "2x2");
  struct Cas {
    std::size_t position;
    std::uint8_t valeur;
    const char* message;
  };
  const Cas cas[] = {
      {0, 'X', "Not a GIF file"}, {10, 0x01, "Missing color table"}, {25, 0x21, "Bad data"},
      {35, 12, "Bad code size"},  {36, 0, "No data"},
  };
  const char* const numeros[] = {"", "", "Not a GIF file", "Missing color table", "Bad data", "No data", "", "Bad code size"};
  for (const Cas& k : cas) {
    std::vector<std::uint8_t> d = bon;
    d[k.position] = k.valeur;
    EXPECT_EQ(lire(d, gif), k.message) << k.position;
    EXPECT_STREQ(numeros[gif.Status], k.message) << k.position;  // the error's number is kept
  }
  // A code past the table: clear, 0, then 7 where the next slot is 6.
  std::vector<std::uint8_t> d = bon;
  d[37] = 0xC4;
  d[38] |= 1;
  EXPECT_EQ(lire(d, gif), "Bad code");
  // Cut anywhere before the end code: never a whole image.
  for (std::size_t n = 0; n < 40; ++n) {
    const std::vector<std::uint8_t> coupe(bon.begin(), bon.begin() + std::ptrdiff_t(n));
    EXPECT_NE(lire(coupe, gif), "2x2") << n;
  }
}

}  // namespace
