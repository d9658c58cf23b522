// Outside programs and WebP files: a picture survives the round trip through
// cwebp and dwebp, a missing tool is reported and never crashes, and the
// outside editors are found by their registry keys.

#include <cstdlib>  // getenv, setenv
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "desk_fixture.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil_exec.h"
#include "foundation/wutil_files.h"
#include "platform/system/command_mapper.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/codecs/pngimage.h"
#include "platform/vcl/graphics.h"
#include "support/checks.h"  // REQUIRE_TOOL

namespace {

// Runs the real cwebp and dwebp programs on files in the test's own folder, and looks up outside
// editors through registry keys. The WebP tests follow three results together: the return value,
// the error flag and the files left on disk. A successful import also hands the caller a bitmap to
// delete. Tests that need a tool ask for it first, while the missing tool test hides them all by
// changing PATH. PATH belongs to the whole process, so it is restored at the end of each test.
class OutsidePrograms : public DeskTest {
 protected:
  void TearDown() override {
    restore_path();
    DeskTest::TearDown();
  }
  // Hides every outside tool for the rest of the test.
  void hide_tools() {
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    saved_path_ = path != nullptr ? std::optional<std::string>(path) : std::nullopt;
    ::setenv("PATH", (root() + "/empty").c_str(), 1);
  }
  void restore_path() {
    // Does nothing unless hide_tools saved a path, so TearDown can call it after every test. The
    // reset makes a second call harmless.
    if (saved_path_) ::setenv("PATH", saved_path_->c_str(), 1);
    saved_path_.reset();
  }
  // Builds an 8 x 6 picture with red in columns 0 to 3 and blue in columns 4 to 7. The caller owns
  // it.
  static std::unique_ptr<TBitmap> picture() {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(8, 6);
    TFastBitmap2 fast;
    fast.Copy(bitmap.get());
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) fast.SetPixel(x, y, x < 4 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    return bitmap;
  }

 private:
  std::optional<std::string> saved_path_;
};

TEST_F(OutsidePrograms, WebPRoundTripKeepsThePicture) {
  REQUIRE_TOOL("cwebp");
  REQUIRE_TOOL("dwebp");
  const auto source = picture();
  // Quotes and blanks in the name reach the tools whole.
  const std::string webp = root() + "/image \" -o x\".webp";
  // Starts true, so that the check after the call proves that success clears the flag.
  bool error = true;
  ASSERT_TRUE(Exporter_une_bitmap_au_formay_webP(webp, source.get(), error)) << Dernier_message_webp();
  EXPECT_FALSE(error);
  EXPECT_GT(file_size(webp), 0);

  TBitmap* read = nullptr;
  error = true;
  ASSERT_TRUE(Importer_une_bitmap_au_formay_webP(webp, read, error)) << Dernier_message_webp();
  // Takes ownership of the raw pointer at once, so a failed assertion further down does not leak
  // the bitmap.
  std::unique_ptr<TBitmap> owned(read);
  EXPECT_FALSE(error);
  ASSERT_EQ(read->Width(), 8);
  ASSERT_EQ(read->Height(), 6);
  TFastBitmap2 fast;
  fast.Copy(read);
  // Columns 1 and 6 lie away from the border between the halves, where lossy coding may blend the
  // two colours.
  const COLORREF left = fast.GetPixel(1, 3);
  const COLORREF right = fast.GetPixel(6, 3);
  EXPECT_GT(GetRValue(left), 200);  // quality 100: the colours come back close
  EXPECT_LT(GetBValue(left), 60);
  EXPECT_GT(GetBValue(right), 200);
  EXPECT_LT(GetRValue(right), 60);
  // No temporary file is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(Dossier_temporaire()));
}

// A missing file returns false without writing the flag, whichever value it had. A caller that
// wants to tell this case from a failed decoding must set the flag to false beforehand.
TEST_F(OutsidePrograms, MissingWebPFileLeavesTheFlag) {
  TBitmap* read = nullptr;
  bool error = false;
  EXPECT_FALSE(Importer_une_bitmap_au_formay_webP(root() + "/none.webp", read, error));
  EXPECT_FALSE(error);
  EXPECT_EQ(read, nullptr);
  error = true;
  EXPECT_FALSE(Importer_une_bitmap_au_formay_webP(root() + "/none.webp", read, error));
  EXPECT_TRUE(error);
}

TEST_F(OutsidePrograms, MissingToolsAreReported) {
  const std::string webp = root() + "/x.webp";
  // The file must exist, or the import would stop at the missing file case and leave the flag
  // alone. Its content does not matter, since no decoder can be started.
  std::ofstream(webp) << "RIFF";
  hide_tools();
  TBitmap* read = nullptr;
  bool error = false;
  EXPECT_FALSE(Importer_une_bitmap_au_formay_webP(webp, read, error));
  EXPECT_TRUE(error);
  EXPECT_EQ(read, nullptr);
  // The message names the tool that could not be run: dwebp for reading, cwebp for writing.
  EXPECT_NE(Dernier_message_webp().find("dwebp"), std::string::npos);

  const auto source = picture();
  const std::string out = root() + "/out.webp";
  error = false;
  EXPECT_FALSE(Exporter_une_bitmap_au_formay_webP(out, source.get(), error));
  EXPECT_TRUE(error);
  EXPECT_NE(Dernier_message_webp().find("cwebp"), std::string::npos);
  EXPECT_FALSE(file_existe(out));
}

TEST_F(OutsidePrograms, BadWebPIsAnErrorAndKeepsNoFile) {
  REQUIRE_TOOL("dwebp");
  const std::string webp = root() + "/bad.webp";
  std::ofstream(webp) << "not a picture";
  TBitmap* read = nullptr;
  bool error = false;
  EXPECT_FALSE(Importer_une_bitmap_au_formay_webP(webp, read, error));
  // The file exists but cannot be decoded, so the flag is set, unlike for a missing file.
  EXPECT_TRUE(error);
  EXPECT_EQ(read, nullptr);
  // The decoder's temporary output went with the failure.
  EXPECT_TRUE(std::filesystem::is_empty(Dossier_temporaire()));
}

TEST_F(OutsidePrograms, FailedExportKeepsTheOldFile) {
  const std::string out = root() + "/keep.webp";
  std::ofstream(out) << "old";
  bool error = false;
  // A null bitmap makes the export fail. The file already at the destination must keep its
  // content.
  EXPECT_FALSE(Exporter_une_bitmap_au_formay_webP(out, nullptr, error));
  EXPECT_TRUE(error);
  EXPECT_EQ(Lecture_de_ce_fichier_txt(out.c_str()), "old");
}

TEST_F(OutsidePrograms, ExecuteWaitReturnsWhenTheToolHasEnded) {
  REQUIRE_TOOL("cwebp");
  const auto source = picture();
  // Saves the picture as PNG to give cwebp an input file.
  TNGBitmap png;
  png.Assign(source.get());
  const std::string in = root() + "/in.png";
  png.SaveToFile(in);
  // A name with a quote and blanks stays one argument.
  const std::string out = root() + "/o \" -q 1.webp";
  // Each argument is a separate list entry, so blanks and quotes in a path need no escaping.
  ExecuteWait("cwebp", {"-q", "100", in, "-o", out}, 0);
  EXPECT_GT(file_size(out), 0);  // written before the call returned
  // An unknown program and a null name must both return quietly; the test passes if neither call
  // crashes.
  ExecuteWait_pchar("no-such-program-anywhere", {}, 0);  // not started, not reported
  ExecuteWait_pchar(nullptr, {}, 0);
}

TEST_F(OutsidePrograms, EditorsAreFoundByTheirKeys) {
  // No editor key has been created yet, so these lookups must fail before the positive case means
  // anything.
  EXPECT_FALSE(Krita_is_available());
  EXPECT_FALSE(Gimp_is_available());
  EXPECT_FALSE(Gimp_exe_is_available());
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "Applications\\krita.exe\\shell\\open\\command", &key), ERROR_SUCCESS);
  // An array rather than a pointer, so that sizeof counts the terminator, which REG_SZ data
  // includes: 10 characters and the zero make 11 bytes.
  const char command[] = "krita \"%1\"";
  // A null value name writes the default value of the key, the one that makes Krita count as
  // available.
  RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command), sizeof(command));
  RegCloseKey(key);
  EXPECT_TRUE(Krita_is_available());

  // A key without a default value does not count.
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "PSP5.Image\\shell\\Open\\command", &key), ERROR_SUCCESS);
  RegCloseKey(key);
  // The key now exists but its default value was never set, so the program still counts as absent.
  EXPECT_FALSE(Paint_shop_pro_5_is_available());
  EXPECT_FALSE(RawTherapee_is_available());
  EXPECT_FALSE(Paint_shop_Xe4_is_available());
}

}  // namespace
