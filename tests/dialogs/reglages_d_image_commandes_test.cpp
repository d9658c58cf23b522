// The image adjustment commands run as the menus send them to the drawing
// window: the inlay with any shape (9486) records the picture its dialog
// painted, whichever button closes the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pixels_d_image.h"  // dialogues_test::pixels_de_l_image
#include "bitmap/forme_bitmap.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_fast_bitmap.h"
#include "model/font_ob2.h"        // elementlist
#include "model/tforme_dessin.h"
#include "platform/vcl/classes.h"  // TStringList
#include "platform/vcl/graphics.h"

namespace {

class IncrustationParLaCommande : public attributs::DialoguesAttributs {
 protected:
  // A grey picture under a square path, both selected (the path first).
  Tforme_TBitMap* image_sous_un_carre() {
    actif().vide_selection();
    actif().FreeAll();
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(20, 14);
    TFastBitmap2 f;
    f.Copy(b);
    f.RectangleFilling(RGB(128, 128, 128));
    auto* image = new Tforme_TBitMap(0, 0, 1000, 700, b, 0, "", 10, "Arial", 0, "");
    actif().metalist::insert(image);
    actif().Ajoute_index_dernier();
    auto* carre = new Tforme_dessin(200, 150);
    carre->elements->add_ligne(600, 0);
    carre->elements->add_ligne(600, 400);
    carre->elements->add_ligne(0, 400);
    carre->elements->add_ligne(0, 0);
    carre->elements->add_poly();
    carre->calcul();
    actif().metalist::insert(carre);
    actif().Ajoute_index_dernier();
    return image;
  }
  static std::vector<COLORREF> pixels(Tforme_TBitMap* b) { return dialogues_test::pixels_de_l_image(b); }
  // The dialog up: when `peindre`, a rule chosen and its painting let run
  // (100 ms after the last change); then `bouton` closes it.
  void incruster(bool peindre, int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([peindre, bouton](HWND d) {
      platform::run_until_idle();
      if (peindre) {
        SendMessageA(d, WM_COMMAND, WPARAM(1003), 0);
        platform::advance_clock(100);
        platform::run_until_idle();
      }
      SendMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
    commande(9486);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  }
};

TEST_F(IncrustationParLaCommande, APaintedPictureIsRecordedWhicheverButtonClosesTheDialog) {
  for (int bouton : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(bouton == IDOK ? "Fermer" : "closed without OK");
    Tforme_TBitMap* b = image_sous_un_carre();
    const auto avant = pixels(b);
    const std::int32_t etapes_avant = etapes();
    incruster(true, bouton);
    ASSERT_NE(pixels(b), avant) << "the rule painted the inside of the square";
    ASSERT_EQ(etapes(), etapes_avant + 1);
    EXPECT_NE(derniere_etape().find(Texte_de_la_chaine(1919)), std::string::npos) << derniere_etape();
    ASSERT_GE(b->propriete_exif->Count(), 1);
    EXPECT_EQ(b->propriete_exif->Strings(b->propriete_exif->Count() - 1),
              "Remplir la sélection avec une forme quelconque");
  }
}

TEST_F(IncrustationParLaCommande, ADialogClosedBeforeAnyPaintingRecordsNothing) {
  Tforme_TBitMap* b = image_sous_un_carre();
  const auto avant = pixels(b);
  const std::int32_t etapes_avant = etapes();
  incruster(false, IDOK);
  EXPECT_EQ(pixels(b), avant);
  EXPECT_EQ(etapes(), etapes_avant);
  EXPECT_EQ(b->propriete_exif->Count(), 0);
}

}  // namespace
