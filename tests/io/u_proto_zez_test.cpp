// A path handed to the companion library through the shape's own
// hand-over (the one the drawing window's command 109 calls for every
// element): the recorder's file holds the calls of a path with light,
// shadow, relief and laser border and of every node kind the paths have,
// in order; a path without nodes sends nothing. The command itself
// (Lance_Zez, the console bar, groups) is tested in
// tests/view/disque_window_base_test.cpp.

#include <gtest/gtest.h>

#include <filesystem>

#include "io/io_fixture.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/companion_recorder.h"

using namespace io_test;

namespace {

class Companion : public IoTest {
 protected:
  void TearDown() override { platform::companion_record_flush(); }
};

TEST_F(Companion, PathShapeWithEveryEffectAndNodeKind) {
  TCalque calque("Calque 1");
  auto* f = new Tforme_dessin(1440, -720);  // made with its start node
  f->elements->insert(new ligneNode(100, 0));
  f->elements->insert(new splineNode(150, 50));
  f->elements->insert(new ligneNode(100, 100));
  f->elements->insert(new polyNode(0, 0));
  f->elements->insert(new pointNode(300, 300));
  f->elements->insert(new ligneNode(400, 300));
  f->rec_lumiere = {-1, -1, 0, -1, 50, 0, -1, 45, 0x00FF00};
  f->rec_ombre.activer = -1;
  f->rec_ombre.angle = 315;
  f->rec_ombre.longeur = 120;
  f->rec_ombre.decalage = 7;
  f->rec_ombre.color_devant = 0x808080;
  f->rec_ombre.color_fond = 0xFFFFFF;
  f->rec_ombre.sinus = -1;
  f->rec_relief.activer = -1;
  f->rec_relief.angle = 30;
  f->rec_relief.color = 0x0000FF;
  f->rec_relief.longeur = 10;
  f->rec_relief.lumiere = 80;
  f->rec_relief.minimum = 5;
  f->avec_bordure = true;
  f->border_color = 0x00FFFF;
  f->couleur_pinceau = 0x010203;
  f->brush1.lbColor = 0xFFFFFF;
  // A layer drops its empty elements whenever one is inserted: the shape
  // without nodes goes in first, the path after it.
  auto* vide = new Tforme_dessin(0, 0);  // no nodes: nothing sent
  vide->elements->DeleteAll();
  calque.insert(vide);
  calque.insert(f);
  std::filesystem::remove(platform::companion_record_path());
  static_cast<TForme*>(f)->File_derodez();
  platform::companion_record_flush();
  EXPECT_EQ(lire(platform::companion_record_path()),
            "Zez_Light(1, 0, 1, 0, 1, 50, 45, 65280)\n"
            "Zez_Shadow(315, 120, 7, 8421504, 16777215, 1)\n"
            "Zez_Relief(30, 255, 10, 80, 5, 0, 0, 255)\n"
            "Zez_Laser_Color(65535)\n"
            "Zez_Stroke_Color(66051)\n"
            "Zez_Fill_Color(16777215)\n"
            "Zez_Start_path(1440, -720)\n"
            "Zez_Add_ligne(100, 0)\n"
            "Zez_Add_Spline(150, 50)\n"
            "Zez_Add_ligne(100, 100)\n"
            "Zez_Close_path()\n"
            "Zez_Add_point(300, 300)\n"
            "Zez_Add_ligne(400, 300)\n"
            "Zez_Insert_pah()\n");
}

TEST_F(Companion, EffectsOffAndAPathWithoutNodes) {
  std::filesystem::remove(platform::companion_record_path());
  Tforme_dessin vide(20, 40);
  vide.elements->FreeAll();
  static_cast<TForme&>(vide).File_derodez();
  platform::companion_record_flush();
  EXPECT_FALSE(std::filesystem::exists(platform::companion_record_path()) &&
               !lire(platform::companion_record_path()).empty());
  Tforme_dessin f(20, 40);
  f.elements->insert(new pointNode(0, 0));
  f.elements->insert(new ligneNode(10, 0));
  f.rec_lumiere.activer = 0;
  f.rec_ombre.activer = 0;
  f.rec_relief.activer = 0;
  f.avec_bordure = false;
  static_cast<TForme&>(f).File_derodez();
  platform::companion_record_flush();
  const std::string out = lire(platform::companion_record_path());
  EXPECT_NE(out.find("Zez_Light_Off()\nZez_Shadow_Off()\nZez_Relief_Off()\nZez_unset_laser()\n"),
            std::string::npos)
      << out;
}

}  // namespace
