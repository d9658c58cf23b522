// Files the user writes from the windows of the view (the preview's "save
// as BMP", the overview's miniature, the drawing exported as DXF or SVG
// from its menu) into a place that refuses them (a full disk, a read-only
// folder or file, a folder of the file's name):
// one box names the file and the system's reason, the previous file stays
// as it was with nothing left beside it, and the file is offered to no
// program.

#include <gtest/gtest.h>
#include <sys/stat.h>  // chmod

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/associations.h"          // ouvrir_avec_plusieurs_programmes
#include "framework/window_list.h"           // Window_list: the windows made here enrol in it
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/error_text.h"      // error_text
#include "platform/win/dialogs.h"            // set_message_box_sink
#include "platform/win/modal_loop.h"         // script_answer
#include "support/checks.h"           // REQUIRE_CHECKER
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs
#include "view/disque_window_fixture.h"
#include "view/satellite_window.h"
#include "view/wpreview.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

std::string lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class EcrituresRefusees : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    Disque_window = fenetre.get();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    document_avant_ = Nom_du_document;
    offrir_avant_ = ouvrir_avec_plusieurs_programmes;
    ouvrir_avec_plusieurs_programmes = [this](HWND, const std::string&, const std::string& f, std::int32_t,
                                              std::int32_t) {
      offerts_.push_back(f);
      return true;
    };
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    if (WPreview_window != nullptr) DestroyWindow(WPreview_window->hwindow);
    if (Satellite_Window != nullptr) DestroyWindow(Satellite_Window->hwindow);
    ouvrir_avec_plusieurs_programmes = offrir_avant_;
    Nom_du_document = document_avant_;
    platform::set_message_box_sink(nullptr);
    Disque_window = nullptr;
    liste_.reset();
    FenetreTest::TearDown();
  }
  std::vector<std::string> offerts_;

 private:
  std::string document_avant_;
  TOuvrir_avec_plusieurs_programmes offrir_avant_;
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(EcrituresRefusees, TheFileAndWhyAreSaidAndTheOldFileStays) {
  {
    test_support::DossierEnTmpfs essai({});
    REQUIRE_CHECKER(essai.monte(), "a tmpfs mount (the superuser)");
  }
  struct Cible {
    const char* quoi;
    // Makes the file `nom` of the folder refuse the write.
    std::function<bool(test_support::DossierEnTmpfs& d, const std::string& nom)> preparer;
    int erreur;
    bool par_un_dialogue;  // a save dialog can name it
  };
  const Cible cibles[] = {
      {"un disque plein", [](test_support::DossierEnTmpfs& d, const std::string&) { return d.remplir(); }, ENOSPC,
       true},
      {"un dossier en lecture seule", [](test_support::DossierEnTmpfs& d, const std::string&) { return d.figer(); },
       EROFS, true},
      {"un fichier en lecture seule",
       [](test_support::DossierEnTmpfs& d, const std::string& nom) { return ::chmod((d / nom).c_str(), 0444) == 0; },
       EACCES, true},
      {"un dossier de ce nom",
       [](test_support::DossierEnTmpfs& d, const std::string& nom) {
         fs::remove(d / nom);
         return fs::create_directory(d / nom);
       },
       EISDIR, false},
  };
  struct Route {
    const char* quoi;
    const char* fichier;
    bool par_un_dialogue;  // named in a save dialog, which refuses a folder
    std::function<void(const std::string& cible)> lancer;
  };
  const Route routes[] = {
      {"l'aperçu, Enregistrer en BMP", "vue.bmp", true,
       [](const std::string& cible) {
         auto* p = new TWPreview(nullptr);  // freed with its window
         ShowWindow(p->hwindow, SW_SHOW);
         UpdateWindow(p->hwindow);  // the paint keeps the picture the menu saves
         ASSERT_NE(p->mon_bitmap_cachette_copier, nullptr);
         platform::script_answer(platform::ScriptedAnswer::file(cible));
         SendMessageA(p->hwindow, WM_COMMAND, 101, 0);
       }},
      {"la miniature du satellite", "vue.bmp", false,
       [](const std::string& cible) {
         // Named after the drawing: "<dessin>.bmp".
         Nom_du_document = cible.substr(0, cible.size() - 4) + ".bio";
         const bool incruste = Incruster_dans_un_des_panneaux;
         Incruster_dans_un_des_panneaux = false;  // floating: a window of its own
         auto* s = new TSatellite_Window(nullptr);
         Incruster_dans_un_des_panneaux = incruste;
         platform::run_until_idle();
         SendMessageA(s->hwindow, WM_COMMAND, TSatellite_Window::kBitmap, 0);
       }},
      {"Exporter en DXF", "plan.dxf", true,
       [this](const std::string& cible) {
         platform::script_answer(platform::ScriptedAnswer::file(cible));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the DXF options
         commande(115);
       }},
      {"Exporter en SVG", "plan.svg", false,
       [this](const std::string& cible) {
         // The name typed in the SVG dialog's own field.
         platform::script_answer(
             platform::ScriptedAnswer::run([cible](HWND d) { SetDlgItemTextA(d, 1010, cible.c_str()); }));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
         commande(107);
       }},
  };
  for (const Route& r : routes)
    for (const Cible& c : cibles) {
      if (!c.par_un_dialogue && r.par_un_dialogue) continue;
      SCOPED_TRACE(std::string(r.quoi) + " sur " + c.quoi);
      test_support::DossierEnTmpfs d({r.fichier});
      ASSERT_TRUE(c.preparer(d, r.fichier));
      const std::vector<std::string> avant = d.noms();
      boites.clear();
      offerts_.clear();
      r.lancer(d / r.fichier);
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_NE(boites[0].find(d / r.fichier), std::string::npos) << boites[0];
      EXPECT_NE(boites[0].find(platform::error_text(c.erreur)), std::string::npos) << boites[0];
      EXPECT_TRUE(offerts_.empty());
      EXPECT_EQ(d.noms(), avant);  // nothing left beside it
      if (c.erreur == EISDIR)
        EXPECT_TRUE(fs::is_directory(d / r.fichier));
      else
        EXPECT_EQ(lire(d / r.fichier), "ancien");
      if (WPreview_window != nullptr) DestroyWindow(WPreview_window->hwindow);
      if (Satellite_Window != nullptr) DestroyWindow(Satellite_Window->hwindow);
    }
}

}  // namespace
