// The drawing window's attribute family: linked image files, the current
// colour and the attribute panel's values, stroke widths, the title, and
// the frame, distribution and small element commands.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "bitmap/forme_bitmap.h"
#include "dialogs/console.h"  // the console and its progress bar
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/disque_window_fixture.h"
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/panel_annuler_state.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "framework/window_list.h"  // Window_list
#include "foundation/trec_pref.h"
#include "shell/unit_status.h"
#include "support/fenetres.h"     // textes_des_enfants
#include "support/temp_folder.h"  // TempFolder
#include "view/numeros_des_commandes.h"  // kCmdEnregistrerCommeSi
#include "foundation/wmain_state.h"
#include "view/disque_window_attributs.h"
#include "foundation/wutil.h"        // maintenant_ms
#include "platform/system/clock.h"   // GetTickCount
#include "view/disque_window_etage.h"
#include "framework/wmain_services.h"        // redessiner_la_fenetre_iconique
#include "model/document_export_services.h"  // Nom_du_document
#include "shell/cadre_window.h"              // Tcadre_Window
#include "view/disque_window.h"              // kTimerDisque7, rapport_du_demarrage

namespace {

using platform::ScriptedAnswer;

// Runs the drawing window's attribute commands on small drawings and checks the shapes, the undo
// list, the status text, the stored settings and the title. One fixture has helpers that add
// shapes, selected or not; its tests send a command or call a window method, then read the active
// layer and the last undo label. A second fixture puts the window in a frame to read its title.
// Globals such as the brush, the preferences and the document name outlast a test, so many are
// saved and restored. Answers to message boxes are scripted before the command that opens them.
class Attributs : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    // Some tests change the current brush's colour; TearDown puts this copy back.
    brosse_ = brosse_courante;
    // The program writes its status text into this member, which dies with the fixture; that is
    // why TearDown sets the pointer back to null.
    window_Status = &status_;
    // The log belongs to the whole process, and a test below counts its entries.
    platform::clear_launch_log();
  }
  void TearDown() override {
    window_Status = nullptr;
    brosse_courante = brosse_;
    choix_epaisseur_de_trait = 0;
    // The folder exists only if a test asked for it through dossier().
    if (!dossier_.empty()) std::filesystem::remove_all(dossier_);
    FenetreTest::TearDown();
  }

 public:  // the command table's cases reach the fixture
  using FenetreTest::fenetre;
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  std::int32_t pas() { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  // The last undo step's label ("" without one).
  std::string libelle() {
    auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.count() == 0 ? "" : l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }
  template <class T>
  T* ajouter(T* f, bool choisi = true) {
    // The layer receives the raw pointer and nothing here deletes it; callers keep theirs only to
    // read or set fields. The index selected below is count() - 1, so this relies on insert
    // placing the shape last.
    calque()->metalist::insert(f);
    if (choisi) {
      calque()->addindex(calque()->count() - 1);
      // Run after each change of the selection made here, so that what the layer derives from it
      // matches the new shape.
      calque()->sel_calcul();
    }
    return f;
  }
  // A rectangle path at (x, y) of w x h twips.
  Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool choisi = true) {
    calque()->Ds_add_rectangle(x, y, w, h, true);
    // The path has to be fetched before Ds_Oublier_le_chemin drops it as the current one; after
    // that, the next call starts a path of its own.
    Tforme_dessin* d = calque()->Ds_chemin();
    calque()->Ds_Add_ce_chemin();
    calque()->Ds_Oublier_le_chemin();
    if (choisi) {
      // The index is looked up by pointer, so this helper does not depend on where the path was
      // added.
      calque()->addindex(calque()->IndexOf(d));
      calque()->sel_calcul();
    }
    return d;
  }
  Tforme_TBitMap* image(std::int32_t w, std::int32_t h, const std::string& fichier, bool choisi = true) {
    auto* b = new TBitmap();
    b->SetSize(w, h);
    // One pixel is 15 twips (1440 / 96), so a 4 x 3 picture measures 60 x 45. The last argument is
    // the linked file's name, and an empty one means that the picture is not linked.
    return ajouter(new Tforme_TBitMap(0, 0, w * 15, h * 15, b, 0, "", 12, "Arial", 0, fichier), choisi);
  }
  std::string dossier() {
    if (dossier_.empty()) {
      // The process number keeps test processes that run side by side out of each other's folder.
      dossier_ = "/tmp/zizire_attributs_" + std::to_string(getpid());
      std::filesystem::create_directories(dossier_);
    }
    return dossier_;
  }

  Twindow_Status status_;
  tagLOGBRUSH brosse_{};
  std::string dossier_;
};

// ---- the commands by id: the document after, the undo label, the status text ----------------

TEST_F(Attributs, CommandsByIdTable) {
  // One row is one command: avant prepares the drawing, apres judges it afterwards. Steps recorded
  // by avant do not count, because the undo list is measured after it has run.
  struct Cas {
    std::int32_t id;
    std::function<void(Attributs&)> avant;
    std::function<bool(Attributs&)> apres;  // the document after
    const char* libelle;                     // the new undo step's label; nullptr: none
    const char* statut;                      // in the status message; nullptr: not looked at
  };
  const Cas cas[] = {
      {kCmdSupprimerCotationsSelection,
       [](Attributs& t) { t.chemin(0, 0, 1000, 500)->cotation.debut = 1; },
       [](Attributs& t) { return static_cast<Tforme_dessin*>(t.calque()->forme(0))->cotation.debut == 0; },
       "Supprimer la cotation", nullptr},
      {kCmdSupprimerCotationsCalque,
       [](Attributs& t) { t.chemin(0, 0, 1000, 500, false)->cotation.fin = 1; },
       [](Attributs& t) { return static_cast<Tforme_dessin*>(t.calque()->forme(0))->cotation.fin == 0; },
       "Supprimer la cotation", nullptr},
      {kCmdSupprimerCotationsSelection, [](Attributs& t) { t.chemin(0, 0, 1000, 500); },
       [](Attributs&) { return true; }, nullptr, nullptr},
      {kCmdCentrerLeLibelle, [](Attributs& t) { t.chemin(0, 0, 1000, 500)->texture_offset = TPoint{40, 40}; },
       [](Attributs& t) { return t.calque()->forme(0)->texture_offset.x == 0; }, "Alignement centre horizontal",
       nullptr},
      {kCmdChoixEpaisseur + 2, [](Attributs& t) { t.chemin(0, 0, 1000, 500); },
       [](Attributs&) {
         // The choice has to reach both the global used while running and the stored settings.
         return choix_epaisseur_de_trait == 2 &&
                RegGetPrivateProfileInt("Zizire N\u00b015", "Choisir une \u00e9paisseur de trait", 0) == 2;
       },
       "Le trait en couleur", nullptr},
      {kCmdPaletteDesTraits + 4, [](Attributs& t) { t.chemin(0, 0, 1000, 500)->epaisseur = 0; },
       [](Attributs& t) { return t.calque()->forme(0)->epaisseur > 0; }, "Le trait en couleur", nullptr},
      {kCmdQRCode, [](Attributs&) {}, [](Attributs&) { return true; }, "QR Code D\u00e9tection;", nullptr},
      {kCmdTangente, [](Attributs& t) { t.chemin(0, 0, 1000, 500); },
       [](Attributs& t) {
         // The tangent switch changes the shape but records no undo step, hence the null label.
         return static_cast<Tforme_dessin*>(t.calque()->forme(0))->cotation.boolean_tangente_activer;
       },
       nullptr, nullptr},
      {kCmdEncapsulerLesImages, [](Attributs& t) { t.image(2, 2, "c:\\images\\a.png", false); },
       [](Attributs& t) {
         auto* b = static_cast<Tforme_TBitMap*>(t.calque()->forme(0));
         // The link is moved, not lost: the current name is emptied and the former name takes it
         // over. The drawing is marked modified although no undo step is recorded.
         return b->nom_de_l_image.empty() && b->old_nom_de_l_image == "c:\\images\\a.png" && t.fenetre->Is_Dirty;
       },
       nullptr, nullptr},
      {kCmdAppliquerCetteCouleur,
       [](Attributs& t) {
         // Colours are in COLORREF order, red in the low byte, so 0x0000FF is red. The picture is
         // 1 x 1, which makes the label count exactly one pixel.
         brosse_courante.lbColor = 0x0000FF;
         t.image(1, 1, "");
       },
       [](Attributs& t) {
         return static_cast<Tforme_TBitMap*>(t.calque()->forme(0))->BitMap->Canvas()->Pixels(0, 0) == 0x0000FF;
       },
       "La couleur 1 Pixel ", "Colorier"},
      {kCmdColorierLeTexte,
       [](Attributs& t) {
         // Here the colour is expected in brush1, the fill.
         brosse_courante.lbColor = 0x00FF00;
         t.chemin(0, 0, 1000, 500);
       },
       [](Attributs& t) { return t.calque()->forme(0)->brush1.lbColor == 0x00FF00; }, "La couleur ", nullptr},
      {kCmdTransparenceDesCorps, [](Attributs& t) { t.ajouter(new tforme_text(100, 100)); },
       [](Attributs& t) { return t.calque()->forme(0)->transparence_des_corps; }, nullptr, nullptr},
      {kCmdActualiserLesDialogues, [](Attributs&) { actualiser_les_dialogues = false; },
       [](Attributs&) {
         // Set to false beforehand, so the command has to turn the switch on and store it as well.
         return actualiser_les_dialogues &&
                RegGetPrivateProfileInt("Zizire N\u00b015", "Actualiser les dialogues", 0) == 1;
       },
       nullptr, nullptr},
      {kCmdIncorporerLesImages,
       [](Attributs& t) {
         chemin_du_dessin_courant = t.dossier() + "/dessin.ato";  // a saved drawing
         t.image(2, 2, "");
         // The picture has no former name, so there is nothing to write; the command still opens a
         // box, and this answers it.
         platform::script_answer(ScriptedAnswer::button(IDOK));
       },
       [](Attributs&) { return true; }, nullptr, "Aucun fichier image pixelis\u00e9e dans ce document !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    // Every row gets a new window. The calls stay in balance: the first TearDown undoes the
    // framework's own SetUp, and the framework's TearDown undoes the last SetUp made here.
    TearDown();
    SetUp();
    c.avant(*this);
    const std::int32_t avant = pas();
    status_.message.clear();
    // The command must be claimed by the window as well as carried out; a missing table entry
    // would fail here.
    EXPECT_TRUE(TDisque_window::Est_une_commande_geree(c.id));
    commande(c.id);
    EXPECT_TRUE(c.apres(*this));
    if (c.libelle == nullptr) {
      EXPECT_EQ(pas(), avant);
    } else {
      EXPECT_EQ(pas(), avant + 1);
      // The label is searched rather than compared, since it can go on with more text after the
      // part given in the row.
      EXPECT_NE(libelle().find(c.libelle), std::string::npos) << libelle();
    }
    if (c.statut != nullptr) {
      EXPECT_NE(status_.message.find(c.statut), std::string::npos) << status_.message;
    }
  }
}

// Checks only that the table claims these identifiers; none of the commands is run.
TEST_F(Attributs, CommandsWhoseWindowsNowExistAreInTheTable) {
  // 9182, 876 and 9184 joined once the generators' and the textured frame's
  // dialogs were installed; 44 (the contact sheet), 9470 (the transparent
  // transition) and 9650 (the layer animation) with theirs; 10184 with the
  // laser window.
  for (std::int32_t id : {44, 9470, 9650, 9488, 10184}) EXPECT_TRUE(Est_une_commande_du_second_etage(id)) << id;
}

// ---- linked image files ---------------------------------------------------------------------

TEST_F(Attributs, LocatingTwoLinkedImagesOpensTwoExplorers) {
  const std::string a = dossier() + "/a.png", b = dossier() + "/b.png";
  // The contents do not matter, only that both files exist.
  for (const std::string& n : {a, b}) std::ofstream(n) << "x";
  image(2, 2, a);
  image(2, 2, b);
  image(2, 2, dossier() + "/absente.png");  // no file: no explorer
  image(2, 2, "");                          // not linked
  commande(kCmdLocaliserCesImages);
  const auto journal = platform::launch_log();
  ASSERT_EQ(journal.size(), 2u);
  // A set, because the order of the two launches is left free; the size check above has already
  // ruled out a third launch.
  std::set<std::string> ouverts;
  for (const auto& j : journal) {
    EXPECT_EQ(j.file, "explorer");
    ouverts.insert(j.parameters);
  }
  EXPECT_EQ(ouverts, (std::set<std::string>{"/select," + a, "/select," + b}));
}

TEST_F(Attributs, WriteBackWritesTheFormerNamesLowerCasedAndInvertsThePreference) {
  const std::string garde = chemin_du_dessin_courant;
  chemin_du_dessin_courant = dossier() + "/dessin.ato";  // the pictures go beside it
  // The subfolder is never created. It is there to show that only the last part of the former path
  // is used for the file written.
  const std::string nom = dossier() + "\\sous\\Photo.PNG";
  Tforme_TBitMap* b = image(4, 3, "");
  b->old_nom_de_l_image = nom;
  image(4, 3, "")->old_nom_de_l_image = "";  // neither counted nor written
  image(4, 3, "")->old_nom_de_l_image = dossier() + "\\autre.tif";  // no writer for it
  // The command inverts this preference: true (-1) becomes 0 on the first run and non-zero again
  // on the second.
  trec_pref.bool_conserver_les_images_sur_le_disque = -1;
  // The console shown: its bar goes along the writing and is hidden before
  // the report.
  Installer_la_console();
  commande(kCmdConsole);
  ASSERT_NE(Form_console, nullptr);
  ASSERT_TRUE(Form_console->Visible());
  // Starts as true so that the check after the command also fails if the report box never opens
  // and the callback never runs.
  bool barre_au_bilan = true;
  platform::script_answer(ScriptedAnswer::run([&](HWND boite) {
    barre_au_bilan = Form_console->ProgressBar1.visible;
    // Posted, not sent, so the box closes only after this callback has returned.
    PostMessageA(boite, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdIncorporerLesImages);
  EXPECT_FALSE(barre_au_bilan);
  EXPECT_FALSE(Form_console->ProgressBar1.visible);
  // Of the three pictures only the PNG counts: one has no former name and the .tif has no writer,
  // so the bar runs from 0 to 1.
  EXPECT_EQ(Form_console->ProgressBar1.maximum, 1);
  EXPECT_EQ(Form_console->ProgressBar1.position, 1);
  // The console goes before the drawing window it follows (freed with its
  // window where the window list knows it, here by hand otherwise).
  TForm_console* console = Form_console;
  DestroyWindow(console->hwindow);
  // If the window's destruction had already freed the object, a delete here would free it twice;
  // the unchanged global tells that it was not freed.
  if (Form_console == console) delete console;
  // Under the former file name only, in the drawing's folder: the former
  // path is the drawing's text, never a place the program writes to.
  const std::string attendu = dossier() + "/photo.png";
  EXPECT_EQ(b->old_nom_de_l_image, dossier() + "\\sous\\photo.png");
  ASSERT_TRUE(std::filesystem::exists(attendu));
  std::string debut(8, '\0');
  std::FILE* f = std::fopen(attendu.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fread(debut.data(), 1, 8, f), 8u);
  std::fclose(f);
  // These eight bytes are the PNG signature, which shows that a real PNG was encoded and not just
  // a file with that name.
  EXPECT_EQ(debut, std::string("\x89PNG\r\n\x1a\n", 8));
  const auto& r = fenetre->bilan_incorporation;
  // The same count as the bar's maximum; the byte total below must equal the size of the one file
  // on disk.
  EXPECT_EQ(r.a_ecrire, 1);
  EXPECT_EQ(r.ecrits, 1);
  EXPECT_EQ(r.recouverts, 0);
  EXPECT_EQ(r.octets, std::int64_t(std::filesystem::file_size(attendu)));
  EXPECT_NE(status_.message.find(" fichier enregistr\u00e9"), std::string::npos) << status_.message;
  EXPECT_EQ(trec_pref.bool_conserver_les_images_sur_le_disque, 0);
  // A second run overwrites it and puts the preference back.
  platform::script_answer(ScriptedAnswer::button(IDOK));
  // The file from the first run is still there, so this run reports one file overwritten.
  commande(kCmdIncorporerLesImages);
  EXPECT_EQ(fenetre->bilan_incorporation.recouverts, 1);
  EXPECT_NE(fenetre->bilan_incorporation.noms.find("Avec 1 fichier recouvert.\r\nQui se compose de "),
            std::string::npos);
  EXPECT_NE(trec_pref.bool_conserver_les_images_sur_le_disque, 0);
  chemin_du_dessin_courant = garde;
}

TEST(ImagesLiees, KindFromTheFormerName) {
  const struct {
    const char* nom;
    Tgenre_d_image genre;
    const char* apres;
  } cas[] = {
      {"C:\\A\\x.JPG", Tgenre_d_image::jpeg, "C:\\A\\x.JPG"},
      {"C:\\A\\x.jpeg", Tgenre_d_image::jpeg, "C:\\A\\x.jpeg"},
      {"C:\\A\\x.bmp", Tgenre_d_image::bmp, "C:\\A\\x.bmp"},
      {"C:\\A\\x.BMP", Tgenre_d_image::bmp, "c:\\a\\x.bmp"},
      {"C:\\A\\x.Gif", Tgenre_d_image::gif, "c:\\a\\x.gif"},
      {"C:\\A\\x.PNG", Tgenre_d_image::png, "c:\\a\\x.png"},
      {"C:\\A\\x.tif", Tgenre_d_image::aucun, "c:\\a\\x.tif"},
      // A folder's name never gives the file its kind.
      {"C:\\a.jpg.d\\x.BMP", Tgenre_d_image::bmp, "c:\\a.jpg.d\\x.bmp"},
      {"C:\\a.png.d\\x.tif", Tgenre_d_image::aucun, "c:\\a.png.d\\x.tif"},
  };
  for (const auto& c : cas) {
    // A copy, because the function may rewrite its argument. JPEG names and a lower-case .bmp come
    // back untouched; in the other rows the whole path is lower-cased, even for .tif, which has no
    // kind.
    std::string n = c.nom;
    EXPECT_EQ(Genre_de_l_image(n), c.genre) << c.nom;
    EXPECT_EQ(n, c.apres);
  }
}

TEST(ImagesLiees, WriteBackTexts) {
  // One file takes the singular, three the plural.
  EXPECT_EQ(Texte_des_fichiers_enregistres(1), " fichier enregistr\u00e9");
  EXPECT_EQ(Texte_des_fichiers_enregistres(3), " fichiers enregistr\u00e9s");
  // With nothing overwritten the first sentence is left out altogether. Bytes are grouped in
  // thousands with dots.
  EXPECT_EQ(Bilan_des_fichiers_enregistres(0, 1234567), "\r\nQui se compose de 1.234.567Octets");
  EXPECT_EQ(Bilan_des_fichiers_enregistres(2, 10), "Avec 2 fichiers recouverts.\r\nQui se compose de 10Octets");
}

// ---- colour, stroke and attributes ----------------------------------------------------------

TEST(CouleurCourante, PixelCountLabels) {
  // One pixel is singular and zero plural. Up to 999999 the count is written in full with dots;
  // from a million the unit changes to megapixels, and the dot is then a decimal point: 1234567
  // becomes 1.235. The row of 123456789 fixes 123.460, where plain rounding to three decimals
  // would give 123.457.
  const struct {
    std::int64_t n;
    const char* texte;
  } cas[] = {
      {1, "La couleur 1 Pixel Rouge"},
      {0, "La couleur 0 Pixels Rouge"},
      {999999, "La couleur 999.999 Pixels Rouge"},
      {1000000, "La couleur 1.000 M\u00e9gaPixels Rouge"},
      {1234567, "La couleur 1.235 M\u00e9gaPixels Rouge"},
      {123456789, "La couleur 123.460 M\u00e9gaPixels Rouge"},
      {2500000000, "La couleur 2.5000 GigaPixels Rouge"},
  };
  for (const auto& c : cas) EXPECT_EQ(Libelle_couleur_des_pixels(c.n, "Rouge"), c.texte) << c.n;
}

TEST_F(Attributs, PanelValuesTable) {
  // The conversion takes tenths of a millimetre: 50 tenths are 5 mm, or 50 x 1440 / 254 = 283
  // twips. Relief, light, gradient and dimension size therefore read the panel's 5 as millimetres,
  // while the two stroke widths read their value as tenths.
  const std::int32_t mm5 = _10mm_to_log_pouce(50.0);
  const struct {
    T_Set_current quoi;
    std::int32_t v;
    std::function<bool(Tforme_dessin&)> attendu;
  } cas[] = {
      {sct_stroke, 10, [](Tforme_dessin& d) { return d.epaisseur == _10mm_to_log_pouce(10.0); }},
      {sct_stroke_seconde, 5,
       [](Tforme_dessin& d) { return d.avec_deuxieme_passage && d.epaisseur_seconde == _10mm_to_log_pouce(5.0); }},
      {sct_transparence, 50, [](Tforme_dessin& d) { return d.Get_transparent() == 127; }},
      {sct_perspective, 5, [mm5](Tforme_dessin& d) { return d.rec_relief.activer && d.rec_relief.longeur == mm5; }},
      {sct_light_bordure, 5,
       [mm5](Tforme_dessin& d) {
         // The light's length slider also switches the light on and makes it oblique, never
         // parallel.
         return d.rec_lumiere.activer && d.rec_lumiere.oblique && !d.rec_lumiere.paralelle &&
                d.rec_lumiere.longeur == mm5;
       }},
      {sct_ombre_nombre_etape, 7, [](Tforme_dessin& d) { return d.rec_ombre.activer && d.rec_ombre.nbetape == 7; }},
      {sct_gradians, 5, [mm5](Tforme_dessin& d) { return d.rec_gradian.activer && d.epaisseur == mm5; }},
      // An inactive shadow takes the colour as the fill; an inactive relief as the second colour.
      {sct_ombre_color, 0x123456, [](Tforme_dessin& d) { return d.brush1.lbColor == 0x123456; }},
      {sct_relief_color, 0x123456, [](Tforme_dessin& d) { return d.brush2.lbColor == 0x123456; }},
      {sct_ombre_color_bakground, 0x123456, [](Tforme_dessin& d) { return d.couleur_pinceau == 0x123456; }},
      // A dimension slider over a path without one turns it on (angle 16, then the value).
      {sct_cotation_taille, 5,
       [mm5](Tforme_dessin& d) {
         // Both ends of the dimension come on with the angle at 16, and the size then takes the
         // slider's value.
         return d.cotation.debut == 1 && d.cotation.fin == 1 && d.cotation.cota_angle == 16 &&
                d.cotation.cota_taille == mm5;
       }},
      {sct_cotation_angle, 30,
       [](Tforme_dessin& d) {
         // The reverse case: the angle comes from the slider and the size takes its starting value
         // of 80 tenths, 8 mm.
         return d.cotation.debut == 1 && d.cotation.cota_angle == 30 &&
                d.cotation.cota_taille == _10mm_to_log_pouce(80.0);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.quoi));
    // All rows share one window, so the former shape and the selection that pointed at it must
    // both go before a new path is added.
    calque()->FreeAll();
    calque()->vide_selection();
    Tforme_dessin* d = chemin(0, 0, 1000, 500);
    // The colour rows depend on this: with shadow and relief off, their colours must land in the
    // two brushes.
    d->rec_ombre.activer = d->rec_relief.activer = 0;
    d->cotation = T_forme_cotation{};
    // Cleared after the path has been built, so that the mark checked below can only come from the
    // panel call.
    fenetre->ReSet_dirty();
    fenetre->Set_current_value_selon(c.quoi, c.v);
    EXPECT_TRUE(c.attendu(*d));
    EXPECT_TRUE(fenetre->Is_Dirty);
  }
}

TEST_F(Attributs, DimensionSwitchesTurnADimensionOnAndInvert) {
  Tforme_dessin* d = chemin(0, 0, 1000, 500);
  d->cotation = T_forme_cotation{};
  // Two kinds of switch are checked here. sct_cotation_colorer inverts its flag whatever the value
  // passed, and creates the dimension if there is none; sct_active_cotation and sct_shadow_on_off
  // follow the value, 1 for on and 0 for off.
  fenetre->Set_current_active_attributs(sct_cotation_colorer, 1);
  EXPECT_EQ(d->cotation.debut, 1);
  EXPECT_NE(d->cotation.bool_check_colore, 0);
  // The same call with the same value, and yet the flag goes back.
  fenetre->Set_current_active_attributs(sct_cotation_colorer, 1);
  EXPECT_EQ(d->cotation.bool_check_colore, 0);  // as it was
  EXPECT_EQ(d->cotation.debut, 1);              // still on
  fenetre->Set_current_active_attributs(sct_active_cotation, 0);
  EXPECT_EQ(d->cotation.debut, 0);
  EXPECT_EQ(d->cotation.fin, 0);
  fenetre->Set_current_active_attributs(sct_shadow_on_off, 1);
  EXPECT_NE(d->rec_ombre.activer, 0);
  fenetre->Set_current_active_attributs(sct_shadow_on_off, 0);
  EXPECT_EQ(d->rec_ombre.activer, 0);
}

TEST_F(Attributs, GradientAngleMovesTheTwoPointsAboutTheCentre) {
  Tforme_dessin* d = chemin(0, 0, 1000, 1000);
  // Selected as well, so only its kind of gradient keeps it out of the change.
  Tforme_dessin* autre = chemin(2000, 0, 1000, 1000);  // not a two-point gradient: left alone
  d->degrader.degrader = type_degrader(2);
  // Read from the shape instead of assuming 0 to 1000, so the expected points follow whatever
  // bounds it really has.
  const TRect r = d->rect;
  const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Half the diagonal of the bounds. For exact bounds of 0 to 1000 it is 707.1, which rounds to
  // 707: at 90 degrees the points lie at (500, -207) and (500, 1207), above and below the centre
  // and outside the shape.
  const double rayon = std::hypot(double(cx - r.left), double(cy - r.top));
  const std::int32_t avant = pas();
  TMessage m;
  m.WParam = 90;
  m.LParam = 1;  // the last move: recorded
  fenetre->wmapply_gradian_angle_move(m);
  EXPECT_EQ(d->degrader.x1, cx);
  // y grows downwards, so the first point, at centre minus radius, is the upper one.
  EXPECT_EQ(d->degrader.y1, cy - std::int32_t(std::nearbyint(rayon)));
  EXPECT_EQ(d->degrader.x2, cx);
  EXPECT_EQ(d->degrader.y2, cy + std::int32_t(std::nearbyint(rayon)));
  EXPECT_EQ(autre->degrader.x1, 0);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(libelle().find("La rotation"), std::string::npos);
}

TEST_F(Attributs, WidthPaletteChecksOnlyTheCurrentChoice) {
  for (std::uint8_t choix : {0, 3, 5}) {
    choix_epaisseur_de_trait = choix;
    HMENU m = fenetre->Menu_de_la_palette_des_traits();
    // Six consecutive identifiers stand for choices 0 to 5: with choice 3 only 10614 may carry the
    // check mark.
    for (std::int32_t id = 10611; id <= 10616; ++id) {
      const UINT etat = GetMenuState(m, UINT(id), MF_BYCOMMAND);
      EXPECT_EQ((etat & MF_CHECKED) != 0, id - 10611 == choix) << int(choix) << " " << id;
    }
    // GetMenuState gives -1 for an item that is not there, so these two checks are about presence
    // only.
    EXPECT_NE(GetMenuState(m, 10601, MF_BYCOMMAND), UINT(-1));
    EXPECT_NE(GetMenuState(m, 830, MF_BYCOMMAND), UINT(-1));
    // The menu is built anew at each call, and the caller has to destroy it.
    DestroyMenu(m);
  }
}

// ---- timings and the title -------------------------------------------------------------------

TEST(Titre, LastCharactersAndTheDocumentTitle) {
  // The accepted texts are all endings of "301.663 298.275 mo", the empty text included. The test
  // is not the reverse one: a longer text that merely ends with it is refused.
  EXPECT_TRUE(last_car_is(" mo"));
  EXPECT_TRUE(last_car_is("301.663 298.275 mo"));
  EXPECT_TRUE(last_car_is(""));
  EXPECT_FALSE(last_car_is(" mp"));
  EXPECT_FALSE(last_car_is("x01.663 298.275 mo"));
  EXPECT_FALSE(last_car_is("1301.663 298.275 mo"));  // 19 characters
  EXPECT_EQ(Titre_du_document("plan.bio", false), "plan.bio - Zorid-Rozo");
  EXPECT_EQ(Titre_du_document("plan.bio", true), "+*+ plan.bio - Zorid-Rozo");
}

// The drawing window in a frame whose title the tests read.
class Titre_du_cadre : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    // The window list is in place before the frame is created, and TearDown drops it only after
    // the frame is destroyed.
    app_ = std::make_unique<TListe_des_fenetres>();
    frame_ = Creer_dans_un_cadre(cadre_, 0, 0, 900, 600);
    ASSERT_NE(frame_, nullptr);
    // The tests below overwrite these three globals; TearDown writes the copies back.
    zorid_ = trec_pref.bool_Options_a_zorid_cochers_par_default;
    rapport_ = rapport_du_demarrage;
    nom_ = Nom_du_document;
  }
  void TearDown() override {
    trec_pref.bool_Options_a_zorid_cochers_par_default = zorid_;
    rapport_du_demarrage = rapport_;
    Nom_du_document = nom_;
    DestroyWindow(frame_);  // frees the drawing window's object with it
    // The object is already gone with its window, so the pointer is given up without a second
    // delete.
    fenetre.release();
    // cadre_ is a member and outlives its window, so it must not keep the handle of a destroyed
    // one.
    cadre_.hwindow = nullptr;
    app_.reset();
    FenetreTest::TearDown();
  }
  std::string titre() const {
    char t[512] = {0};
    // Asks the default procedure for the stored text, without going through the frame's own window
    // procedure.
    DefWindowProcA(frame_, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
    return t;
  }
  // Sent directly, so a tick is handled before the call returns and no test waits for a real
  // timer.
  void tic_du_timer_7() { SendMessageA(fenetre->hwindow, WM_TIMER, kTimerDisque7, 0); }

  std::unique_ptr<TListe_des_fenetres> app_;
  HWND frame_ = nullptr;
  Tcadre_Window cadre_;
  LongBool zorid_ = 0;
  bool rapport_ = false;
  std::string nom_;
};

// The first tick of timer 7 after start-up says how long the start took,
// with the Zorid options only, and only once: on the status line, the
// frame's title keeping the drawing's name. The times count from the start:
// a load before it (or none since) is no negative time.
TEST_F(Titre_du_cadre, TheFirstTickOfTimerSevenReportsTheStartUpWithTheZoridOptions) {
  const std::string debut = "Indique le temps d'ouverture au_chargement du programme  ";
  LigneDEtatTemoin temoin;
  // A known title, to show later that the report did not replace it.
  SetWindowTextA(frame_, "plan.ato - Zorid-Rozo");
  // Without the options nothing is reported, but the tick still uses up the flag: it is false
  // afterwards.
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  rapport_du_demarrage = true;
  tic_du_timer_7();
  // rfind with position 0 asks whether the text starts with the prefix.
  for (const auto& m : temoin.ligne.messages) EXPECT_NE(m.texte.rfind(debut, 0), 0u) << m.texte;
  EXPECT_FALSE(rapport_du_demarrage);
  trec_pref.bool_Options_a_zorid_cochers_par_default = -1;
  const auto demarrage_avant = tick_du_demarrage;
  const auto chargement_avant = tick_du_dernier_chargement;
  // Start-up is set to now and the last load to five seconds earlier; a plain subtraction would
  // give about -5000 ms.
  tick_du_demarrage = maintenant_ms();
  // A drawing read before the start was noted, as a start that reads the
  // kept copy before its dialogs are installed did.
  tick_du_dernier_chargement = std::int64_t(GetTickCount()) - 5000;
  rapport_du_demarrage = true;
  tic_du_timer_7();
  EXPECT_EQ(titre(), "plan.ato - Zorid-Rozo");
  // Reads the recorded messages again at each call, so it can be used both before and after the
  // second tick.
  auto rapports = [&] {
    std::vector<std::string> r;
    for (const auto& m : temoin.ligne.messages)
      if (m.texte.rfind(debut, 0) == 0) r.push_back(m.texte);
    return r;
  };
  ASSERT_EQ(rapports().size(), 1u);
  const std::string t = rapports().back();
  EXPECT_EQ(t.rfind(debut, 0), 0u) << t;
  EXPECT_NE(t.find(" Milli-SecondesTemps pour ellaps\u00e9 "), std::string::npos) << t;
  // The first hyphen after the prefix has to be the one inside "Milli-Secondes"; a minus sign
  // before the first figure would be found earlier and break the equality.
  EXPECT_EQ(t.find('-', debut.size()), t.find("-Secondes")) << "no negative time: " << t;
  EXPECT_EQ(t.substr(t.size() - 14), " Ms Zorid-Rozo") << t;
  // The flag was cleared by the tick before, so this one adds no message.
  tic_du_timer_7();
  EXPECT_EQ(rapports().size(), 1u) << "reported once";
  tick_du_demarrage = demarrage_avant;
  tick_du_dernier_chargement = chargement_avant;
}

// Each retitling of a named document repaints the iconised command window.
TEST_F(Titre_du_cadre, TheModifiedMarkRepaintsTheIconisedWindow) {
  int repeintes = 0;
  // The replacement holds a reference to a local counter, so the former service must be back
  // before the test ends.
  const auto avant = wmain_services.redessiner_la_fenetre_iconique;
  wmain_services.redessiner_la_fenetre_iconique = [&repeintes] { ++repeintes; };
  Nom_du_document.clear();
  fenetre->Set_dirty();
  EXPECT_EQ(repeintes, 0) << "an unnamed document keeps the frame's title";
  Nom_du_document = "/tmp/plan.ato";
  // The drawing is already modified at this point: the title is written again even though the mark
  // does not change.
  fenetre->Set_dirty();
  EXPECT_EQ(titre(), "+*+ plan.ato - Zorid-Rozo");
  fenetre->ReSet_dirty();
  EXPECT_EQ(titre(), "plan.ato - Zorid-Rozo");
  // One repaint for this Set_dirty and one for ReSet_dirty; the call made without a name added
  // none.
  EXPECT_EQ(repeintes, 2);
  wmain_services.redessiner_la_fenetre_iconique = avant;
}

// "Enregistrer comme si.." (123) writes a copy and leaves the drawing's own
// file as it was: the drawing stays modified under its own name, and its
// close still asks. A copy that lands on the drawing's own file (here
// through the folder of its own name, in the dialog's spelling) saves it.
TEST_F(Titre_du_cadre, SaveAsItLeavesTheDrawingModifiedUnderItsOwnName) {
  test_support::TempFolder dossier{"comme-si"};
  const std::string propre = dossier.path() + "/propre.ato";
  const auto garder = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  // Three cases: a copy under another name, a copy of a drawing that has no name, and a dialog
  // answer that ends up on the drawing's own file. Only the last one clears the modified mark.
  const struct {
    std::string nom;    // the drawing's own name, as it records it
    std::string copie;  // the name the dialog gives
    bool modifie;
    std::string titre;
  } cas[] = {
      {platform::to_windows_path(propre), dossier.path() + "/copie.ato", true, "+*+ propre.ato - Zorid-Rozo"},
      {"", dossier.path() + "/sans_nom.ato", true, "Zizire"},
      {platform::to_windows_path(propre), dossier.path() + "/propre/propre.ato", false, "propre.ato - Zorid-Rozo"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.copie);
    // Removed before each case, so that finding the file afterwards proves that this command wrote
    // it.
    std::filesystem::remove(propre);
    Nom_du_document = c.nom;
    chemin_du_dessin_courant = c.nom;
    SetWindowTextA(frame_, "Zizire");  // an unnamed drawing keeps it
    fenetre->Set_dirty();
    platform::script_answer(ScriptedAnswer::file(c.copie));
    commande(kCmdEnregistrerCommeSi);
    // Shows that the file dialog really opened and took its answer.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists(c.modifie ? c.copie : propre));
    EXPECT_EQ(std::filesystem::exists(propre), !c.modifie) << "the drawing's own file";
    // The drawing keeps its name in every case, even when a copy was written elsewhere.
    EXPECT_EQ(Nom_du_document, c.nom);
    EXPECT_EQ(fenetre->Is_Dirty, c.modifie);
    EXPECT_EQ(titre(), c.titre);
    // Filled only if the closing question appears, so an empty text means that nothing was asked.
    std::string question;
    platform::script_answer(ScriptedAnswer::run([&question](HWND boite) {
      question = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(IDCANCEL), 0);
    }));
    // Cancel refuses the close, so a modified drawing gives false; an unmodified one gives true
    // without opening the box.
    EXPECT_EQ(fenetre->Canclose(), !c.modifie);
    EXPECT_EQ(question.empty(), !c.modifie) << question;
    if (c.modifie && !c.nom.empty()) {
      EXPECT_NE(question.find("propre.ato"), std::string::npos) << question;
    }
    // In the unmodified case the scripted Cancel was never used and would otherwise answer the
    // next box.
    platform::clear_scripted_answers();
  }
  chemin_du_dessin_courant.clear();
  trec_pref.bool_check_Maintenir_les_donner_dessiner = garder;
}

// ---- frames and distribution ------------------------------------------------------------------

TEST_F(Attributs, FramingATextExceedsItByAFifteenthOnEverySide) {
  auto* t = ajouter(new tforme_text(1000, 1000));
  // Bounds set by hand, so the margins are round: a fifteenth of 1500 is 100 and a fifteenth of
  // 300 is 20.
  t->rect = TRect{1000, 1000, 2500, 1300};  // 1500 x 300
  // The command asks a question on its way; this test answers No.
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(kCmdEncadrerLeTexte);
  ASSERT_EQ(calque()->count(), 2);
  TForme* cadre = calque()->forme(0);  // under the text
  ASSERT_NE(dynamic_cast<Tforme_dessin*>(cadre), nullptr);
  EXPECT_EQ(calque()->forme(1), t);
  // 1700 x 340 about the text's centre: 100 more on the left and right, 20 above and below.
  const TestNode* coin = static_cast<Tforme_dessin*>(cadre)->elements->noeud(2);
  ASSERT_NE(coin, nullptr);
  // The node gives the size and not a place on the page: path nodes are relative to the shape,
  // whose position is checked through its centre.
  EXPECT_EQ(coin->x, 1700);
  EXPECT_EQ(coin->y, 340);
  std::int32_t cx = 0, cy = 0;
  cadre->get_centre(cx, cy);
  // The middle of the text's bounds: (1000 + 2500) / 2 and (1000 + 1300) / 2.
  EXPECT_EQ(cx, 1750);
  EXPECT_EQ(cy, 1150);
  EXPECT_NE(libelle().find("Ajouter un rectangle"), std::string::npos);
}

// Command 10350 (the control centre's "Min/Maj" tile) swaps the case of the
// selected text blocks and records one step; with no block, nothing.
TEST_F(Attributs, CaseInversionOfTheSelectedBlocks) {
  // A path is selected but it is no text block, so the command finds nothing to change.
  chemin(0, 0, 3000, 2000);
  std::int32_t avant = pas();
  commande(10350);
  EXPECT_EQ(pas(), avant) << "no block, no step";
  auto* b = new TForme_bloc_de_true_type(0, 0, 3000, 1000);
  // Characters are single Windows-1252 bytes. 0xE9 is a lower-case e with an acute accent, and
  // 0xC9 is its capital, so case inversion has to work beyond ASCII.
  for (std::uint8_t c : {std::uint8_t('a'), std::uint8_t('B'), std::uint8_t(0xE9)}) b->Ajouter(c);
  ajouter(b);
  avant = pas();
  commande(10350);
  std::string casse;
  for (std::int32_t i = 0; i < 3; ++i)
    if (const Tun_carac* c = b->carac(i)) casse += char(c->car);
  EXPECT_EQ(casse, std::string("Ab") + char(0xC9));
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(libelle().find("Inverser les Majuscules et les minuscules"), std::string::npos) << libelle();
}

TEST_F(Attributs, PastingAnEmptyClipboardStillRecordsTheStep) {
  ajouter(new TForme_bloc_de_true_type(0, 0, 3000, 1000));
  // The clipboard can be emptied only while it is open, and is closed again before the command
  // needs it.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  const std::int32_t avant = pas();
  commande(kCmdCollerDansLeBloc);
  // Nothing is pasted, yet the step count rises by one.
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(libelle().find("Coller un texte"), std::string::npos);
}

TEST_F(Attributs, OrtfEntryOfZeroOrTextUsesOne) {
  // The value box is a window of the program: it needs the window list.
  std::unique_ptr<TListe_des_fenetres> app;
  // Created only if none exists, and then owned by this test until its end.
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  std::vector<std::int32_t> comptes;
  for (const char* saisie : {"1", "0", "abc", "3"}) {
    SCOPED_TRACE(saisie);
    // The window is shared by all the entries, so each starts from an empty layer with a single
    // path.
    calque()->vide_selection();
    calque()->FreeAll();
    chemin(0, 0, 3000, 2000);
    // The box is set up first; it takes a typed line after its short delay.
    platform::script_answer(ScriptedAnswer::run([](HWND) {}));
    // Scripted answers are used in the order given. This one types the entry into field 101 and
    // moves the test clock on by 340, past the delay, so that the typed value is taken before OK
    // comes.
    platform::script_answer(ScriptedAnswer::run([saisie](HWND d) {
      SetDlgItemTextA(d, 101, saisie);
      platform::advance_clock(340);
    }));
    platform::script_answer(ScriptedAnswer::run([](HWND) {}));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    const std::int32_t avant = pas();
    commande(kCmdORTF);
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_NE(libelle().find("L'ellipse"), std::string::npos);
    comptes.push_back(calque()->count());
  }
  // Counts are compared with the one for "1" and not with a fixed number: 0 and text must both
  // behave like 1.
  EXPECT_EQ(comptes[1], comptes[0]);
  EXPECT_EQ(comptes[2], comptes[0]);
  EXPECT_EQ(comptes[3], comptes[0] + 2);  // three bands: two ellipses tall enough to be drawn
}

TEST_F(Attributs, DistributionOfFourMakesThreeScaledCopies) {
  Tforme_dessin* e = chemin(0, 0, 4000, 4000);
  std::strcpy(e->name, "carre");
  TDisque_window_base::Tvaleurs_de_repartition v;
  v.nombre = 4;
  v.w1 = 10;
  v.w2 = 40;
  v.c1 = 0x000000;
  v.c2 = 0x0000FF;
  v.f1 = 0xFFFFFF;
  v.f2 = 0x000000;
  // Without a stroke the bounds are those of the path itself, which the sizes checked below depend
  // on.
  e->epaisseur = e->epaisseur_went = 0;
  e->calcul();
  std::int32_t cx = 0, cy = 0;
  e->get_centre(cx, cy);
  ASSERT_TRUE(fenetre->Distribuer_regulierement(v));
  // The source counts as one of the four, so three copies are added.
  ASSERT_EQ(calque()->count(), 4);
  const std::int32_t w1 = _10mm_to_log_pouce(10.0), w2 = _10mm_to_log_pouce(40.0);
  EXPECT_EQ(e->epaisseur, w1);
  // Each copy is a quarter smaller than the one before: 4000 gives 3000, 2000 and 1000.
  const double echelles[3] = {0.75, 0.5, 0.25};
  for (std::int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* d = static_cast<Tforme_dessin*>(calque()->forme(i + 1));
    // The source and the first copy both have width w1. The steps are thirds of the difference, so
    // the last copy is at w1 + 2/3 of it and does not reach w2.
    EXPECT_EQ(d->epaisseur, std::lround(w1 + (w2 - w1) * i / 3.0));
    d->epaisseur = d->epaisseur_went = 0;  // the bounds without the stroke
    d->calcul();
    EXPECT_EQ(d->rect.right - d->rect.left, std::lround(4000 * echelles[i]));
    std::int32_t dx = 0, dy = 0;
    d->get_centre(dx, dy);
    // Integer coordinates can move a scaled copy's centre by one twip.
    EXPECT_NEAR(dx, cx, 1);
    EXPECT_NEAR(dy, cy, 1);
    EXPECT_EQ(std::string(d->name), "carre " + std::to_string(i + 1));
  }
  EXPECT_EQ(static_cast<Tforme_dessin*>(calque()->forme(1))->couleur_pinceau, 0x000000u);
  // The source stays selected together with its three copies.
  EXPECT_EQ(calque()->count_sel(), 4);
  EXPECT_NE(libelle().find("Distribuer r\u00e9guli\u00e8rement"), std::string::npos);
}

TEST_F(Attributs, DistributionOfOneChangesOnlyTheSourceAndALongNameTakesNoNumber) {
  Tforme_dessin* e = chemin(0, 0, 4000, 4000);
  TDisque_window_base::Tvaleurs_de_repartition v;
  v.nombre = 1;
  v.w1 = 20;
  v.c1 = 0x00FF00;
  const std::int32_t avant = pas();
  // With a count of one there is no copy and the result is false, but the first width and colour
  // have still been applied to the source. No undo step is recorded.
  EXPECT_FALSE(fenetre->Distribuer_regulierement(v));
  EXPECT_EQ(calque()->count(), 1);
  EXPECT_EQ(e->couleur_pinceau, 0x00FF00u);
  EXPECT_EQ(e->epaisseur, _10mm_to_log_pouce(20.0));
  EXPECT_EQ(pas(), avant);
  std::strcpy(e->name, "abcdefghijklmnopqrstuvwxyz01");  // 28 characters
  // Same values with a count of two: the single copy would be number 1, but the 28-character name
  // is kept as it is, neither numbered nor shortened.
  v.nombre = 2;
  ASSERT_TRUE(fenetre->Distribuer_regulierement(v));
  EXPECT_EQ(std::string(calque()->forme(1)->name), "abcdefghijklmnopqrstuvwxyz01");
}

}  // namespace
