// Picture files whose headers claim huge pictures (the fuzz seeds made by
// scripts/fichiers_hostiles.py): every reader refuses them from the header
// with the size they claim, before allocating anything for the pixels; and
// every kept fuzz input of the picture readers reads without harm.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bitmap/readtiff.h"
#include "bitmap/targa.h"
#include "codec_fixture.h"
#include "io/u_gif.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/pngimage.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "support/corpus.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

std::string fuzz(const std::string& relatif) { return std::string(ZIZIRE_TEST_DATA) + "/fuzz/" + relatif; }

// ---- the memory a reading takes ----------------------------------------------------------------

// The sanitizer build counts what the allocator holds: the highest count
// seen by the allocation hook during a reading, less the count before it,
// is the memory that reading took at its peak (every allocation, libpng's
// and libjpeg's included). Other builds do not count.
#if defined(__SANITIZE_ADDRESS__)
#define MEMOIRE_COMPTEE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMOIRE_COMPTEE 1
#endif
#endif

#ifdef MEMOIRE_COMPTEE
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t), void (*)(const volatile void*));
std::size_t __sanitizer_get_current_allocated_bytes();
}
std::atomic<std::size_t> pic_de_memoire{0};
std::atomic<bool> memoire_comptee{false};  // the hook stays installed: it counts only meanwhile
void apres_allocation(const volatile void*, std::size_t) {
  if (!memoire_comptee.load(std::memory_order_relaxed)) return;
  const std::size_t n = __sanitizer_get_current_allocated_bytes();
  std::size_t p = pic_de_memoire.load(std::memory_order_relaxed);
  while (n > p && !pic_de_memoire.compare_exchange_weak(p, n, std::memory_order_relaxed)) {
  }
}
void apres_liberation(const volatile void*) {}
#endif

// The bytes `lire` took at its peak, beyond what was held before; -1 where
// the build does not count.
std::int64_t memoire_au_pic(const std::function<void()>& lire) {
#ifdef MEMOIRE_COMPTEE
  static const bool installe = __sanitizer_install_malloc_and_free_hooks(apres_allocation, apres_liberation) != 0;
  if (!installe) return -1;
  const std::size_t avant = __sanitizer_get_current_allocated_bytes();
  pic_de_memoire = avant;
  memoire_comptee = true;
  lire();
  memoire_comptee = false;
  return std::int64_t(pic_de_memoire.load()) - std::int64_t(avant);
#else
  lire();
  return -1;
#endif
}

// Each reader as a function giving its refusal message ("" when it read a
// picture).
using Lecteur = std::function<std::string(const std::string& fichier)>;

std::string par_exception(const std::function<void()>& lire) {
  try {
    lire();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

const Lecteur kGifDuRegistre = [](const std::string& f) {
  return par_exception([&] {
    const std::vector<std::uint8_t> d = codec_fixture::read_bytes(f);
    TGif g;
    g.LoadFromBuffer(d.data(), d.size());
  });
};
const Lecteur kGifDeLaPlateforme = [](const std::string& f) {
  return par_exception([&] {
    TGIFImage g;
    g.LoadFromFile(f);
  });
};
const Lecteur kPng = [](const std::string& f) {
  TNGBitmap p;
  p.LoadFromFile(f);
  return p.une_erreur_est_soulever ? p.ErrorMessage() : std::string();
};
const Lecteur kBmp = [](const std::string& f) {
  return par_exception([&] {
    TBitmap b;
    b.LoadFromFile(f);
  });
};
const Lecteur kJpeg = [](const std::string& f) {
  return par_exception([&] {
    TJPEGImage j;
    j.LoadFromFile(f);
    TBitmap b;
    b.Assign(&j);
  });
};
const Lecteur kTga = [](const std::string& f) {
  TBitmap b;
  std::string raison;
  return Lire_le_fichier_tga(f, &b, raison) ? std::string() : raison;
};
const Lecteur kTiff = [](const std::string& f) {
  TBitmap b;
  bool echec = false;
  std::vector<TiffMessage> messages;
  Lire_le_fichier_tiff(f, &b, echec, messages);
  std::string t;
  for (const TiffMessage& m : messages) t += m.text;
  return t;
};

TEST(FichiersHostiles, EveryReaderRefusesAHugeHeaderNamingTheSize) {
  const struct {
    const char* fichier;
    Lecteur lecteur;
    const char* message;
  } cas[] = {
      {"gif/huge_header_65535x65535.gif", kGifDuRegistre,
       "Image too large: 65535 x 65535 pixels claimed, more than the 67108864 a picture may have"},
      {"gif/huge_header_65535x65535.gif", kGifDeLaPlateforme,
       "GIF image is not valid: 65535 x 65535 pixels claimed, more than the 67108864 a picture may have"},
      {"pictures/huge_header_20000x20000.png", kPng,
       "PNG image is not valid: 20000 x 20000 pixels claimed, more than the 38347922 a picture may have"},
      {"pictures/huge_header_100000x100000.png", kPng,
       "PNG image is not valid: 100000 x 100000 pixels claimed, more than the 38347922 a picture may have"},
      {"pictures/huge_header_30000x30000.bmp", kBmp,
       "Bitmap image is not valid: 30000 x 30000 pixels claimed, more than the 67108864 a picture may have"},
      {"pictures/huge_header_60000x60000_rle8.bmp", kBmp,
       "Bitmap image is not valid: 60000 x 60000 pixels claimed, more than the 67108864 a picture may have"},
      {"targa/huge_header_65535x65535.tga", kTga,
       "65535 x 65535 pixels claimed, more than the 67108864 a picture may have"},
      {"readtiff/huge_header_100000x100000.tif", kTiff,
       "Error reading image data: 100000 x 100000 pixels claimed, more than the 67108864 a picture may have"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.lecteur(fuzz(c.fichier)), c.message) << c.fichier;
}

// Within the cap, the data decides: a few bytes never make a large picture.
TEST(FichiersHostiles, ASizeWithinTheCapIsRefusedWhenTheDataCannotHoldIt) {
  const std::string dossier = std::filesystem::temp_directory_path().string() + "/hostiles_" +
                              std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  std::filesystem::create_directories(dossier);
  // The TGA and GIF seeds made 4,000 x 4,000, the BMP 3,000 x 3,000.
  auto taille = [](std::vector<std::uint8_t> d, std::size_t a, std::size_t b, int w, int h) {
    d[a] = std::uint8_t(w);
    d[a + 1] = std::uint8_t(w >> 8);
    d[b] = std::uint8_t(h);
    d[b + 1] = std::uint8_t(h >> 8);
    return d;
  };
  const std::vector<std::uint8_t> tga = codec_fixture::read_bytes(fuzz("targa/huge_header_65535x65535.tga"));
  codec_fixture::write_bytes(dossier + "/a.tga", taille(tga, 12, 14, 4000, 4000));
  EXPECT_EQ(kTga(dossier + "/a.tga"), "4000 x 4000 pixels claimed, more than its 82 bytes can hold");
  std::vector<std::uint8_t> gif = codec_fixture::read_bytes(fuzz("gif/huge_header_65535x65535.gif"));
  gif = taille(taille(gif, 6, 8, 4000, 4000), 24, 26, 4000, 4000);
  codec_fixture::write_bytes(dossier + "/a.gif", gif);
  EXPECT_EQ(kGifDuRegistre(dossier + "/a.gif"), "Image too large: 4000 x 4000 pixels claimed, more than its 32 bytes can hold");
  EXPECT_EQ(kGifDeLaPlateforme(dossier + "/a.gif"),
            "GIF image is not valid: 4000 x 4000 pixels claimed, more than its 32 bytes can hold");
  std::vector<std::uint8_t> bmp = codec_fixture::read_bytes(fuzz("pictures/huge_header_30000x30000.bmp"));
  bmp = taille(taille(bmp, 18, 22, 3000, 3000), 20, 24, 0, 0);
  codec_fixture::write_bytes(dossier + "/a.bmp", bmp);
  EXPECT_EQ(kBmp(dossier + "/a.bmp"), "Bitmap image is not valid: 3000 x 3000 pixels claimed, more than its 150 bytes can hold");
  // A small real JPEG whose frame header is made to claim 3,000 x 3,000.
  std::vector<std::uint8_t> jpeg = codec_fixture::read_bytes(test_support::corpus_file("jpeg/et_Writer_bare.jpg"));
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = 3000 >> 8;
      jpeg[i + 6] = 3000 & 0xFF;
      jpeg[i + 7] = 3000 >> 8;
      jpeg[i + 8] = 3000 & 0xFF;
      break;
    }
  codec_fixture::write_bytes(dossier + "/a.jpg", jpeg);
  EXPECT_EQ(kJpeg(dossier + "/a.jpg"), "JPEG error: 3000 x 3000 pixels claimed, more than its 251 bytes can hold");
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

// Run-length bombs, sizes past the memory of a picture, huge ancillary
// chunks and files cut in half: each decoder refuses them with a message
// naming the fault (or reads the picture they hold), and takes at most
// 256 MB on the way, whatever the header claims.
TEST(FichiersHostiles, EachDecoderRefusesOrReadsWithinTheMemoryBudget) {
  const std::string dossier = std::filesystem::temp_directory_path().string() + "/budget_" +
                              std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  std::filesystem::create_directories(dossier);
  auto moitie = [&](const std::string& corpus, const std::string& nom) {
    std::vector<std::uint8_t> d = codec_fixture::read_bytes(test_support::corpus_file(corpus));
    d.resize(d.size() / 2);
    codec_fixture::write_bytes(dossier + "/" + nom, d);
    return dossier + "/" + nom;
  };
  // A small real JPEG whose frame header claims 23,000 x 23,000.
  std::vector<std::uint8_t> jpeg = codec_fixture::read_bytes(test_support::corpus_file("jpeg/et_Writer_bare.jpg"));
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = jpeg[i + 7] = 23000 >> 8;
      jpeg[i + 6] = jpeg[i + 8] = 23000 & 0xFF;
      break;
    }
  codec_fixture::write_bytes(dossier + "/23000.jpg", jpeg);
  const struct {
    std::string fichier;
    Lecteur lecteur;
    const char* message;  // the start of the refusal, "" for a picture read
  } cas[] = {
      {fuzz("pictures/rle8_1048576x256_palette_only.bmp"), kBmp,
       "Bitmap image is not valid: 1048576 x 256 pixels claimed, more than the 67108864 a picture may have"},
      {fuzz("pictures/rle8_4000x4000_jumps.bmp"), kBmp,
       "Bitmap image is not valid: 4000 x 4000 pixels claimed, more than its 1144 bytes can hold"},
      {fuzz("pictures/inflating_9000x9000_grey.png"), kPng,
       "PNG image is not valid: 9000 x 9000 pixels claimed, more than the 53687091 a picture may have"},
      {fuzz("pictures/itxt_declares_1930000000.png"), kPng, "PNG image is not valid: the file is cut: a chunk of 1930000000 bytes runs past its end"},
      {fuzz("pictures/itxt_inflates_64MB.png"), kPng, ""},
      {dossier + "/23000.jpg", kJpeg, "JPEG error: 23000 x 23000 pixels claimed, more than its 251 bytes can hold"},
      {moitie("jpeg/exif-org_fujifilm-finepix40i.jpg", "moitie.jpg"), kJpeg, "JPEG error: the file is cut"},
      {moitie("bmp/pal8rle.bmp", "moitie.bmp"), kBmp, "Bitmap image is not valid: the run-length data ends before"},
      {moitie("png/basn2c08.png", "moitie.png"), kPng, "PNG image is not valid: "},
      {moitie("gif/test_colors_87a_807x606.gif", "moitie.gif"), kGifDeLaPlateforme, "GIF image is not valid: "},
      {moitie("tga/200x32_rgb_bl_raw.tga", "moitie.tga"), kTga, "the file is cut: its pixel data ends before the picture"},
      {moitie("tga/200x32_rgba_tl_rle.tga", "moitie_rle.tga"), kTga, "the file is cut"},
      {moitie("tiff/bilevel_miniswhite.tif", "moitie.tif"), kTiff, "Error reading image data"},
  };
  for (const auto& c : cas) {
    std::string message;
    const std::int64_t pic = memoire_au_pic([&] { message = c.lecteur(c.fichier); });
    if (*c.message == 0)
      EXPECT_EQ(message, "") << c.fichier;
    else
      EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.fichier << ": " << message;
    if (pic >= 0) EXPECT_LT(pic, std::int64_t(256) << 20) << c.fichier;
  }
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

// Every kept input of the picture readers' fuzzing, through every reader:
// refused or read, never harm (the sanitizers watch).
TEST(FichiersHostiles, KeptFuzzInputsReadWithoutHarm) {
  int lus = 0;
  for (const char* dossier : {"gif", "targa", "readtiff", "pictures"}) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(fuzz(dossier), ec)) {
      if (!e.is_regular_file()) continue;
      for (const Lecteur& l : {kGifDuRegistre, kGifDeLaPlateforme, kPng, kBmp, kJpeg, kTga, kTiff}) (void)l(e.path().string());
      ++lus;
    }
  }
  EXPECT_GE(lus, 7);
}

}  // namespace
