// Files, folders and paths: extension rules, block copies, folder creation,
// temporary names in the data folder and the audio duration texts.

#include <chrono>
#include <cstring>  // strcpy
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>  // geteuid

#include "desk_fixture.h"
#include "foundation/wutil_files.h"
#include "platform/system/paths.h"  // to_linux_path

namespace {

class Files : public DeskTest {
 protected:
  // A Linux file under the test's folder, written with `size` bytes.
  std::string make_file(const std::string& name, std::size_t size, char fill = 'z') const {
    const std::string path = root() + "/" + name;
    std::ofstream(path, std::ios::binary) << std::string(size, fill);
    return path;
  }
};

TEST(FileNames, ExtensionRules) {
  EXPECT_TRUE(comparer_ext("c:\\a.b\\image.png", ".png"));
  EXPECT_FALSE(comparer_ext("c:\\a.b\\image.PNG", ".png"));
  EXPECT_FALSE(comparer_ext("c:\\a.png\\image", ".png"));  // the point of a folder does not count
  EXPECT_TRUE(comparer_ext("x.tar.gz", ".gz"));
  EXPECT_EQ(extension_minuscule("c:\\a.b\\Photo.JPG"), ".jpg");
  EXPECT_EQ(extension_minuscule("/home/u/x.Tar.GZ"), ".gz");
  EXPECT_EQ(extension_minuscule("c:\\a.png\\image"), "");  // the point of a folder does not count
  EXPECT_EQ(extension_minuscule("dessin."), ".");
  EXPECT_EQ(extension_minuscule(""), "");

  struct Case {
    const char* path;
    const char* ext;
    const char* verified;
    const char* plated;
  };
  const Case cases[] = {
      // The point of a folder is no extension: the file stays in its folder.
      {"C:\\a.b\\image", ".png", "C:\\a.b\\image.png", "C:\\a.b\\image"},
      {"/home/u/mes.dessins/plan.v2", ".ato", "/home/u/mes.dessins/plan.ato", "/home/u/mes.dessins/plan.ato"},
      // The extension is the end of the name, not text found anywhere.
      {"c:\\d.svg\\plan", ".svg", "c:\\d.svg\\plan.svg", "c:\\d.svg\\plan"},
      {"plan.svg.bak", ".svg", "plan.svg.bak", "plan.svg"},
      {"image.PNG", ".png", "image.PNG", "image.png"},
      {"image.png", ".png", "image.png", "image.png"},
      {"image", ".png", "image.png", "image"},
      {"c:\\d\\x.jpg", ".png", "c:\\d\\x.png", "c:\\d\\x.png"},
  };
  for (const Case& c : cases) {
    char buffer[1025];
    std::strcpy(buffer, c.path);
    verifier_ext(buffer, c.ext);
    EXPECT_STREQ(buffer, c.verified) << c.path;
    std::string text = c.path;
    verifier_ext(text, c.ext);
    EXPECT_EQ(text, c.verified) << c.path;
    std::strcpy(buffer, c.path);
    plaquer_extention(buffer, c.ext);
    EXPECT_STREQ(buffer, c.plated) << c.path;
  }
}

TEST(FileNames, AProgramPathEndsAtTheExeThatEndsItsName) {
  const struct {
    const char* commande;
    std::size_t fin;
  } cas[] = {
      {"c:\\prog\\x.exe", 13},
      {"c:\\prog\\X.EXE -p %1", 13},
      {"\"c:\\prog\\x.exe\" \"%1\"", 14},
      {"c:\\prog\\x.exe,0", 13},
      // A folder named like a program is passed over, not taken for one.
      {"c:\\a.exe.d\\x.exe %1", 16},
      {"c:\\a.exe.d\\x.bat %1", std::string::npos},
      {"c:\\prog\\x.exec", std::string::npos},
      {"", std::string::npos},
  };
  for (const auto& c : cas) EXPECT_EQ(fin_du_programme(c.commande), c.fin) << c.commande;
}

TEST(FileNames, PreludeAddsASuffix) {
  char path[1025] = "c:\\dir\\photo.jpg";
  verifier_prelude(path, "petit", ".png");
  EXPECT_STREQ(path, "c:\\dir\\photo_petit.png");
  char bare[1025] = "photo.tar.gz";
  verifier_prelude(bare, "1", ".png");
  EXPECT_STREQ(bare, "photo_1.png");
  char none[1025] = "c:\\dir.x\\photo";
  verifier_prelude(none, "1", ".png");
  EXPECT_STREQ(none, "c:\\dir.x\\photo");  // no point in the file name: unchanged
}

TEST(FileNames, AudioAndDurations) {
  EXPECT_TRUE(is_un_fichier_audio("c:\\son.mp3"));
  EXPECT_TRUE(is_un_fichier_audio("SON.WAV"));
  EXPECT_TRUE(is_un_fichier_audio("a.wma.txt"));
  EXPECT_FALSE(is_un_fichier_audio("son.Mp3"));
  EXPECT_FALSE(is_un_fichier_audio("son.ogg"));

  struct Case {
    std::int32_t ms;
    const char* separator;
    const char* text;
    int h, m, s;
  };
  const Case cases[] = {
      {3723000, ":", "1 heure 2:03", 1, 2, 3}, {125000, ":", "2:05", 0, 2, 5},
      {59999, "'", "0'59", 0, 0, 59},          {0, ":", "0:00", 0, 0, 0},
      {7200000, " min ", "2 heure 0 min 00", 2, 0, 0},
  };
  for (const Case& c : cases) {
    std::string text;
    get_duration(c.ms, text, c.separator);
    EXPECT_EQ(text, c.text) << c.ms;
    std::int32_t h = -1, m = -1, s = -1;
    Obtenir_la_duree(c.ms, h, m, s);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(s, c.s);
  }
  EXPECT_EQ(Compter_le_nb_anti_slash("c:\\a\\b"), 2);
  EXPECT_EQ(Compter_le_nb_anti_slash(nullptr), 0);
}

TEST_F(Files, CopyInBlocks) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{99999}, std::size_t{100000}, std::size_t{250001}}) {
    const std::string source = make_file("source.bin", size);
    const std::string destination = root() + "/copy.bin";
    EXPECT_TRUE(File_Copy(source.c_str(), destination.c_str())) << size;
    EXPECT_EQ(file_size(destination), static_cast<std::int64_t>(size));
    EXPECT_EQ(Lecture_de_ce_fichier_txt(destination.c_str()), std::string(size, 'z'));
  }
}

TEST_F(Files, CopyFailures) {
  const std::string destination = root() + "/never.bin";
  EXPECT_FALSE(File_Copy((root() + "/missing.bin").c_str(), destination.c_str()));
  EXPECT_FALSE(file_existe(destination));  // the source is checked first
  const std::string source = make_file("s.bin", 10);
  EXPECT_FALSE(File_Copy(source.c_str(), (root() + "/no/such/folder/d.bin").c_str()));
  EXPECT_FALSE(File_Copy(source.c_str(), nullptr));
}

TEST_F(Files, ExistenceSizeEraseRename) {
  const std::string path = make_file("a.txt", 12, 'a');
  EXPECT_TRUE(file_existe(path));
  EXPECT_FALSE(file_existe(root()));  // a folder is not a file
  EXPECT_FALSE(file_existe(""));
  EXPECT_EQ(get_file_size(path), 12);
  EXPECT_EQ(file_size(root() + "/missing"), -1);
  EXPECT_EQ(taille_du_fichier(path), 12);
  EXPECT_EQ(taille_du_fichier(make_file("vide.txt", 0)), 0);
  EXPECT_EQ(taille_du_fichier(root() + "/missing"), -1);
  EXPECT_EQ(taille_du_fichier(root()), -1);  // a folder has no size of its own
  const std::string renamed = root() + "/b.txt";
  file_rename(path.c_str(), renamed.c_str());
  EXPECT_FALSE(file_existe(path));
  EXPECT_EQ(Lecture_de_ce_fichier_txt(renamed.c_str()), "aaaaaaaaaaaa");
  file_erase(renamed);
  EXPECT_FALSE(file_existe(renamed));
  EXPECT_EQ(Lecture_de_ce_fichier_txt(renamed.c_str()), "");
  file_erase(renamed);  // erasing twice reports nothing
}

TEST_F(Files, LockedFileDetection) {
  EXPECT_FALSE(VerifierSiFichierEstOuvert((root() + "/missing").c_str()));
  const std::string path = make_file("free.txt", 3);
  EXPECT_FALSE(VerifierSiFichierEstOuvert(path.c_str()));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  // The super-user opens a read-only file for writing all the same.
  if (::geteuid() != 0) {
    EXPECT_TRUE(VerifierSiFichierEstOuvert(path.c_str()));
  }
}

TEST_F(Files, FoldersAreMadeParentFirst) {
  const std::string base = "c:\\ProgramData\\ZoridRozo\\a\\b\\c";
  Verif_et_creer_repertoire(base.c_str());
  const std::string linux_path = platform::to_linux_path(base);
  EXPECT_TRUE(std::filesystem::is_directory(linux_path));
  EXPECT_TRUE(std::filesystem::is_directory(platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\a\\b")));
  Verif_et_creer_repertoire(base.c_str());  // existing: nothing happens
  EXPECT_TRUE(std::filesystem::is_directory(linux_path));
}

// The names go to outside programs, into files and before the user: the
// system's own path in the data folder, never the program's "c:\..." form.
TEST_F(Files, TemporaryNamesAreRealPathsInTheDataFolder) {
  const std::string a = Generer_un_nom_de_fichier_temporaire(".png");
  const std::string b = Generer_un_nom_de_fichier_temporaire(".png");
  const std::string prefix = root() + "/data/temporaire/Image_";
  EXPECT_EQ(Dossier_temporaire(), root() + "/data/temporaire");
  const bool shaped = a.size() == prefix.size() + 12 && a.compare(0, prefix.size(), prefix) == 0 &&
                      a.compare(a.size() - 4, 4, ".png") == 0 &&
                      std::all_of(a.begin() + long(prefix.size()), a.end() - 4, [](char c) { return c >= 'A' && c <= 'Z'; });
  EXPECT_TRUE(shaped) << a;
  EXPECT_NE(a, b);
  // Made at once, empty and for its owner only: nobody (another instance
  // of the program included) can slip a file or a link in under the name
  // between its choice and its writing.
  ASSERT_TRUE(std::filesystem::is_regular_file(a));
  EXPECT_FALSE(std::filesystem::is_symlink(a));
  EXPECT_EQ(std::filesystem::file_size(a), 0u);
  EXPECT_EQ(std::filesystem::status(a).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  file_erase(a);
  file_erase(b);
}

// A name used within one scope is erased however the scope ends; what an
// earlier run left is swept once old, and a young file (another running
// window's) or what a link leads to stays.
TEST_F(Files, TemporaryFilesAreCleanedUp) {
  std::string garde;
  try {
    const Tnom_de_fichier_temporaire t(".pdf");
    garde = t.chemin();
    std::ofstream(garde) << "%PDF";
    ASSERT_TRUE(std::filesystem::exists(garde));
    throw std::runtime_error("sortie anticipée");
  } catch (const std::runtime_error&) {
  }
  ASSERT_FALSE(garde.empty());
  EXPECT_FALSE(std::filesystem::exists(garde));

  namespace fs = std::filesystem;
  const std::string vieux = Generer_un_nom_de_fichier_temporaire(".htm");
  const std::string jeune = Generer_un_nom_de_fichier_temporaire(".htm");
  const std::string ailleurs = make_file("ailleurs.txt", 5);
  const std::string lien = Dossier_temporaire() + "/lien.txt";
  fs::create_symlink(ailleurs, lien);
  const auto il_y_a_deux_jours = fs::file_time_type::clock::now() - std::chrono::hours(48);
  fs::last_write_time(vieux, il_y_a_deux_jours);
  fs::last_write_time(ailleurs, il_y_a_deux_jours);
  EXPECT_EQ(Nettoyer_le_dossier_temporaire(), 1);
  EXPECT_FALSE(fs::exists(vieux));
  EXPECT_TRUE(fs::exists(jeune));
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_TRUE(fs::exists(ailleurs));
  fs::remove(lien);
  file_erase(jeune);
}

TEST_F(Files, AFreeNameNeverTakesAnExistingFile) {
  const std::string dossier = "c:\\ProgramData\\ZoridRozo\\libre";
  Verif_et_creer_repertoire(dossier.c_str());
  const std::string cible = dossier + "\\image.bmp";
  EXPECT_EQ(Creer_un_fichier_libre(cible), cible);
  {
    std::ofstream(platform::to_linux_path(cible)) << "a moi";
  }
  EXPECT_EQ(Creer_un_fichier_libre(cible), dossier + "\\image 2.bmp");
  EXPECT_EQ(Creer_un_fichier_libre(cible), dossier + "\\image 3.bmp");
  EXPECT_EQ(Lecture_de_ce_fichier_txt(cible.c_str()), "a moi");
  // A name without an extension, and a folder that does not exist.
  EXPECT_EQ(Creer_un_fichier_libre(dossier + "\\sans"), dossier + "\\sans");
  EXPECT_EQ(Creer_un_fichier_libre(dossier + "\\sans"), dossier + "\\sans 2");
  EXPECT_EQ(Creer_un_fichier_libre(dossier + "\\absent\\x.bmp"), "");
}

TEST_F(Files, ProgramFolderEndsWithABackslash) {
  const std::string folder = get_exe_path();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_EQ(get_start_repertoire(), folder);
  char buffer[1025] = {};
  ASSERT_TRUE(Get_dir_appli(buffer));
  EXPECT_EQ(folder, buffer);
  get_start_directory(buffer);
  EXPECT_EQ(folder, buffer);
  EXPECT_TRUE(std::filesystem::is_directory(platform::to_linux_path(folder)));
  EXPECT_FALSE(Get_Application_data_path().empty());
}

TEST_F(Files, DriveKinds) {
  EXPECT_TRUE(Is_drive_fixed('C'));
  EXPECT_FALSE(Is_drive_removable('C'));
  platform::set_drive('E', DRIVE_REMOVABLE, root());
  EXPECT_TRUE(Is_drive_removable('E'));
  EXPECT_FALSE(Is_drive_fixed('E'));
  platform::remove_drive('E');
  EXPECT_FALSE(Is_drive_removable('Q'));
}

}  // namespace
