// The common dialogs of u_file_select, answered by the scripted answers of
// the headless modal loop.

#include "foundation/u_file_select.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "paint_canvas.h"
#include "platform/win/modal_loop.h"

namespace {

// Adds to the headless canvas fixture a folder of its own with two small files, and starts and
// ends each test with no scripted answer or modal failure pending. An answer left over from one
// test would otherwise be taken by the next dialog that opens.
class FileSelectTest : public PaintTest {
 protected:
  void SetUp() override {
    // The base comes first because it selects the headless backend that the dialogs run on.
    PaintTest::SetUp();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    char tmpl[] = "/tmp/zizire-files-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    for (const char* name : {"a.ato", "b.ato"}) std::ofstream(dir_ + "/" + name) << "x";
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    // The base comes last: it resets the window manager and removes its own folder, which is
    // separate from dir_.
    PaintTest::TearDown();
  }
  std::string dir_;
};

// Pairs of description and pattern, each ended by a nul. The literal's own closing nul follows the
// last written one and forms the empty string that ends the list.
constexpr const char kFiltre[] = "Dessin\0*.ato\0Tous\0*.*\0";

TEST_F(FileSelectTest, SaveDialogReturnsTheChosenPath) {
  // The buffer works both ways: the proposed name goes in, and the chosen full path comes out over
  // it.
  char nom[kTailleNomEnregistrement] = "sans titre.ato";
  platform::script_answer(platform::ScriptedAnswer::file(dir_ + "/nouveau.ato"));
  EXPECT_TRUE(Affiche_le_dialogue_d_enregistrement(nullptr, nom, dir_.c_str(), kFiltre, "ato", nullptr));
  EXPECT_EQ(std::string(nom), dir_ + "/nouveau.ato");

  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  EXPECT_FALSE(Affiche_le_dialogue_d_enregistrement(nullptr, nom, dir_.c_str(), kFiltre, "ato", "Exporter"));
  // A null name buffer gives false, and no answer is scripted for this call.
  EXPECT_EQ(Affiche_le_dialogue_d_enregistrement(nullptr, nullptr, nullptr, kFiltre, "ato", nullptr), false);
}

TEST_F(FileSelectTest, OpenDialogWithSeveralFilesGivesTheFolderThenTheNames) {
  char buffer[2048] = {};
  std::int32_t index = 1;
  // Several chosen files are scripted as full paths separated by a line feed; the dialog turns
  // them into one folder and bare names.
  platform::script_answer(platform::ScriptedAnswer::file(dir_ + "/a.ato\n" + dir_ + "/b.ato"));
  ASSERT_TRUE(Affiche_le_dialogue_de_lecture(nullptr, buffer, dir_.c_str(), kFiltre, "ato", true, sizeof buffer,
                                             nullptr, index));
  // The buffer now holds the folder, "a.ato" and "b.ato", each ended by a nul, so reading it as a
  // plain string stops after the folder.
  const std::string folder = buffer;
  EXPECT_EQ(folder, dir_);
  // The 1 steps over the nul behind the folder. Each name takes 5 characters and its nul, so the
  // second starts at 6, and the empty string at 12 ends the list.
  const char* first = buffer + folder.size() + 1;
  EXPECT_STREQ(first, "a.ato");
  EXPECT_STREQ(first + 6, "b.ato");
  EXPECT_EQ(first[12], '\0');
  EXPECT_EQ(index, 1);

  // Cancelled, with an initial folder longer than its 260-character buffer.
  std::string long_folder(400, 'd');
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  EXPECT_FALSE(Affiche_le_dialogue_de_lecture(nullptr, buffer, long_folder.c_str(), kFiltre, "ato", false,
                                              sizeof buffer, "Ouvrir un dessin", index));
}

// Filters written "description|patterns|..." in one string (the texture
// dialog's "Ajouter...", the pattern and picture readers) are read as their
// pairs: the dialog keeps the second filter asked for, and never reads past
// the text's end (it did, and the sanitizer stopped the program).
TEST_F(FileSelectTest, FiltersWrittenWithBarsAreReadAsPairs) {
  // One text ends with a bar and the other does not; both endings must give two complete pairs.
  const char* barres[] = {"Fichiers JPEG *.jpg|*.jpg|Tous les fichiers *.*|*.*|",
                          "Dessin|*.ato|Tous|*.*"};
  for (const char* filtre : barres) {
    char nom[1024] = "*.jpg";
    // The index counts from 1 and is both input and output: 2 asks for the second pair and must
    // still be 2 after the dialog is confirmed.
    std::int32_t index = 2;
    platform::script_answer(platform::ScriptedAnswer::file(dir_ + "/a.ato"));
    ASSERT_TRUE(Affiche_le_dialogue_de_lecture(nullptr, nom, dir_.c_str(), filtre, "jpg", false, sizeof nom,
                                               "Ouvrir", index))
        << filtre;
    EXPECT_EQ(std::string(nom), dir_ + "/a.ato");
    EXPECT_EQ(index, 2) << filtre;
  }
  // The save dialog accepts the same notation, here with an accented description.
  char nom[kTailleNomEnregistrement] = "image.bmp";
  platform::script_answer(platform::ScriptedAnswer::file(dir_ + "/image.bmp"));
  EXPECT_TRUE(Affiche_le_dialogue_d_enregistrement(nullptr, nom, dir_.c_str(), "Bmp|*.bmp|Icône|*.ico", "bmp",
                                                   nullptr));
  EXPECT_EQ(std::string(nom), dir_ + "/image.bmp");
}

TEST_F(FileSelectTest, FontDialogWritesItsOutputsOnlyWhenConfirmed) {
  char face[32] = "Arial";
  std::int32_t size = 10;
  COLORREF colour = RGB(1, 2, 3);
  // Each flag starts as the opposite of what the answer below will set, so an output that was not
  // written shows up.
  bool bold = false, italic = false, underline = true, strike = false;

  platform::FontAnswer pick;
  pick.face = "Courier New";
  pick.point_size_tenths = 125;  // 12.5 points: the half goes to the even 12
  // 700 is the bold weight, which must come back as the bold flag.
  pick.weight = 700;
  pick.italic = true;
  pick.underline = false;
  pick.strikeout = true;
  pick.colour = RGB(200, 0, 0);
  platform::script_answer(platform::ScriptedAnswer::font_pick(pick));
  ASSERT_TRUE(Affiche_le_dialogue_des_jeux_de_caracteres(nullptr, face, size, colour, bold, italic, underline,
                                                         strike));
  EXPECT_STREQ(face, "Courier New");
  EXPECT_EQ(size, 12);
  EXPECT_EQ(colour, RGB(200, 0, 0));
  EXPECT_TRUE(bold && italic && strike);
  EXPECT_FALSE(underline);

  // Cancelling must leave the outputs of the confirmed call above as they were, so a caller may
  // pass its live settings directly.
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::font));
  EXPECT_FALSE(Affiche_le_dialogue_des_jeux_de_caracteres(nullptr, face, size, colour, bold, italic, underline,
                                                          strike));
  EXPECT_STREQ(face, "Courier New");
  EXPECT_EQ(size, 12);
  EXPECT_TRUE(bold);
}

TEST_F(FileSelectTest, ColourDialogGivesBlackOnCancel) {
  COLORREF colour = RGB(9, 9, 9);
  platform::script_answer(platform::ScriptedAnswer::colour_pick(RGB(10, 20, 30)));
  EXPECT_TRUE(Affiche_le_dialogue_des_couleur_window(nullptr, colour));
  EXPECT_EQ(colour, RGB(10, 20, 30));
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  EXPECT_FALSE(Affiche_le_dialogue_des_couleur_window(nullptr, colour));
  // Unlike the font dialog, this one overwrites its output when cancelled: the 10, 20, 30 picked
  // above is lost. A caller that wants to keep its colour must look at the result before using the
  // variable.
  EXPECT_EQ(colour, RGB(0, 0, 0));
}

}  // namespace
