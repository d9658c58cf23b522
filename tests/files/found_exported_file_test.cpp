// The exported-file finder opening what it lists, as the user does: the row
// chosen in its list, then its "open" button. A drawing in its binary form
// (".bio") goes to the drawing opener, even in a folder named like a
// picture, never to the picture reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/found_exported_file.h"
#include "foundation/trace_log.h"  // obtenir_le_dossier_des_traces_logiques
#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/elements_fixture.h"    // chemin
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/vcl/streams.h"   // TMemoryStream
#include "platform/win/controls.h"  // LB_SETCURSEL, LBN_SELCHANGE
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "view/disque_window_fixture.h"

namespace fs = std::filesystem;

namespace {

class FinderOuvre : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1000, 800, false, true, nullptr, -1);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(hote_);
    fenetre.reset(d);
    disque_avant_ = Disque_window;
    Disque_window = fenetre.get();
    owner_.hwindow = hote_->hwindow;
  }
  void TearDown() override {
    owner_.hwindow = nullptr;
    Disque_window = disque_avant_;
    DestroyWindow(hote_->hwindow);  // frees the drawing window and the finder with it
    (void)fenetre.release();
    FenetreTest::TearDown();
  }
  static std::string linux(const std::string& w) { return platform::to_linux_path(w); }
  // A file at a Windows path (folders made) with these bytes.
  static std::string fichier(const std::string& w, const std::string& octets) {
    fs::create_directories(fs::path(linux(w)).parent_path());
    std::ofstream(linux(w), std::ios::binary) << octets;
    return w;
  }
  // Today's log naming `chemin` as exported, the finder opened on it, its
  // one row chosen and its "open" button pressed.
  void ouvrir_depuis_le_finder(const std::string& chemin) {
    fichier(obtenir_le_dossier_des_traces_logiques() + "\\2024_03_07.txt",
            "Initialisation - 2024/3/7 -  - 09:00:00\r\nExporter - " + chemin + " - 10:00:00\r\n");
    auto* finder = static_cast<TDialogue_Found_Exported_File*>(Garder_le_finder(new TDialogue_Found_Exported_File(&owner_)));
    ASSERT_NE(finder->Execdialog(hote_->hwindow, true), nullptr);
    ASSERT_EQ(finder->Lignes().size(), 1u);
    HWND liste = GetDlgItem(finder->hwindow, 100);
    SendMessageA(liste, LB_SETCURSEL, 0, 0);
    SendMessageA(finder->hwindow, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), LPARAM(liste));
    SendMessageA(finder->hwindow, WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), LPARAM(GetDlgItem(finder->hwindow, 300)));
  }
  // The names of the drawing's elements, every layer (the finder may add
  // the drawing its preview read as layers of their own).
  std::vector<std::string> elements() {
    std::vector<std::string> n;
    tcol_plan* d = fenetre->wmsg.col_dessin;
    for (std::int32_t c = 0; c < d->compte_tout_les_plans(); ++c)
      for (std::int32_t i = 0; i < d->calque(c)->count(); ++i) n.emplace_back(d->calque(c)->forme(i)->name);
    return n;
  }

  std::unique_ptr<TListe_des_fenetres> fenetres_;
  Twindow* hote_ = nullptr;
  TDisque_window* disque_avant_ = nullptr;
  TWinbase owner_{nullptr};
  test_support::ScopedSettingsDirs reglages_{"finder-ouvre"};
};

TEST_F(FinderOuvre, ABinaryDrawingInAFolderNamedLikeAPictureOpensAsADrawing) {
  tcol_plan b;
  b.calque(0)->metalist::insert(elements::chemin("un", 100, 100));
  b.calque(0)->metalist::insert(elements::chemin("deux", 2000, 900));
  TMemoryStream s;
  bool erreur = false;
  const bool avant = ecriture_binaire;
  ecriture_binaire = true;
  b.Export_ato(&s, TArguments_export_ato{}, erreur);
  ecriture_binaire = avant;
  ASSERT_FALSE(erreur);
  const std::string octets(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  ASSERT_EQ(octets.substr(0, 2), "BB");
  ouvrir_depuis_le_finder(fichier("C:\\Exports\\photos.jpg.d\\plan.bio", octets));
  // Both paths, as shapes of the drawing, not a picture read from it.
  EXPECT_EQ(elements(), (std::vector<std::string>{"un", "deux"}));
}

}  // namespace
