// What every attribute dialog of the drawing window holds: changes made
// through the dialogs survive the native file; without a selection or a
// drawing nothing is written nor recorded; a dialog open while the drawing
// is replaced works on the new one.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/dialdgra.h"
#include "dialogs/dialfondu.h"
#include "dialogs/dialgradian.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialombre.h"
#include "dialogs/dialplume.h"
#include "dialogs/unit_style.h"
#include "foundation/relation.h"
#include "io/import_bio.h"
#include "io/imporato.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/tforme_dessin.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"
#include "platform/vcl/streams.h"

namespace attributs {
namespace {

// Drops the whole lines that begin with "name=" or "progressive=" and keeps the others in order:
// the lines a=1, name=x, b=2 become a=1, b=2. Both sides of the text comparison go through it, so
// a difference in another line still fails the test.
std::string sans_nom_ni_progression(const std::string& bloc) {
  std::string r;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find('\n', debut);
    // The line end stays with its line. A last line without one runs to the end of the block, so
    // debut reaches the size and the loop ends.
    fin = fin == std::string::npos ? bloc.size() : fin + 1;
    const std::string ligne = bloc.substr(debut, fin - debut);
    // rfind from position 0 can match at the very start alone, so a line that holds "name="
    // further on is kept.
    if (ligne.rfind("name=", 0) != 0 && ligne.rfind("progressive=", 0) != 0) r += ligne;
    debut = fin;
  }
  return r;
}

// ppr and the two colour stop lists are global and outlive a test, so the fixture keeps copies of
// three ppr records and starts with new stop lists. tout_changer drives the six dialogs by
// messages and finds their windows through dialogue.
class Dialogues : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    ombre_ = ppr.Rec_Ombre;
    degrader_ = ppr.Rec_degrader;
    gradian_ = ppr.Rec_gradian;
    col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
    col_point_couleur_ombre = std::make_unique<T_Col_point_couleur>();
  }
  void TearDown() override {
    // The base closes the dialogs and pumps their messages first, so whatever they write into ppr
    // while closing is overwritten by the copies below.
    DialoguesAttributs::TearDown();
    ppr.Rec_Ombre = ombre_;
    ppr.Rec_degrader = degrader_;
    ppr.Rec_gradian = gradian_;
  }
  // Reads the dialog's global pointer at each call: nullptr means that the dialog object is not
  // there or that the id is not one of the six.
  HWND dialogue(std::int32_t id) {
    switch (id) {
      case 9436: return dialogue_style_de_ligne ? dialogue_style_de_ligne->hwindow : nullptr;
      case 510: return dialogue_gradian ? dialogue_gradian->hwindow : nullptr;
      case 504: return dialogue_degrader ? dialogue_degrader->hwindow : nullptr;
      case 508: return dialogue_ombre ? dialogue_ombre->hwindow : nullptr;
      case 10142: return dialogue_fondu ? dialogue_fondu->hwindow : nullptr;
      case 9175: return dialogue_plume ? dialogue_plume->hwindow : nullptr;
      default: return nullptr;
    }
  }
  // Every dialog opened, every change they can make sent to them.
  void tout_changer() {
    // The six must be closed on entry, since the same command closes a dialog that is open. The
    // ASSERT leaves before messages go to a null handle.
    for (std::int32_t id : {9436, 510, 504, 508, 10142, 9175}) {
      commande(id);
      ASSERT_NE(dialogue(id), nullptr) << id;
    }
    // Timer 99 is delivered by hand after the text, so the typed width is taken at once without
    // waiting for a real timer.
    SetWindowTextA(GetDlgItem(dialogue(9436), 1000), "35");
    SendMessageA(dialogue(9436), WM_TIMER, 99, 0);
    SendMessageA(dialogue(9436), WM_COMMAND, 1017, 0);
    SendMessageA(dialogue(504), WM_COMMAND, 102, 0);
    SendMessageA(dialogue(504), WM_COMMAND, 4000, 0);
    SendMessageA(dialogue(508), WM_COMMAND, 106, 0);
    SendMessageA(dialogue(508), WM_COMMAND, 1000, 0);
    SendMessageA(dialogue(10142), WM_COMMAND, 100, 0);
    SendMessageA(dialogue(10142), WM_COMMAND, 1000, 0);
    // The high word of wParam is the new position, 20, and the low word the scroll code; lParam
    // tells which bar moved.
    SendMessageA(dialogue(9175), WM_HSCROLL, SB_THUMBPOSITION | (20u << 16),
                 LPARAM(dialogue_plume->arriver->hwindow));
    pomper();
  }
  Trec_Ombre ombre_;
  Trec_degrader degrader_;
  Trec_gradian_dialog gradian_;
};

TEST_F(Dialogues, ChangesMadeThroughTheDialogsSurviveTheNativeFile) {
  // Paths: the binary form keeps their geometry (it drops a point array's).
  actif().vide_selection();
  actif().FreeAll();
  for (int i = 0; i < 3; ++i) actif().metalist::insert(Tforme_dessin::create_rectangle(1000 + 3000 * i, 1000, 2000, 1500));
  for (int i = 0; i < 3; ++i) actif().Ajoute_un_index(i);
  tout_changer();
  for (int i = 0; i < 3; ++i) {
    // 35 tenths of a millimetre typed in the dialog: 35 x 1440 / 254 = 198.4, kept as 198 twips.
    EXPECT_EQ(forme(i).epaisseur, 198) << i;
    EXPECT_EQ(forme(i).degrader.degrader, degra_parallele) << i;
    EXPECT_NE(forme(i).rec_ombre.activer, 0) << i;
    EXPECT_TRUE(forme(i).fondu_enchainer) << i;
  }
  // The drawing in both native forms, read back into another drawing.
  const bool binaire = ecriture_binaire;
  for (bool forme_binaire : {false, true}) {
    SCOPED_TRACE(forme_binaire ? "binaire" : "texte");
    // This global chooses the form to write; the arguments below carry just the file name.
    ecriture_binaire = forme_binaire;
    TArguments_export_ato a;
    a.nom_de_fichier = "dessin.ato";
    TMemoryStream flux;
    bool erreur = false;
    dessin().Export_ato(&flux, a, erreur);
    EXPECT_FALSE(erreur);
    // The size is passed because the binary form may hold zero bytes, where a string built from
    // the pointer alone would stop.
    const std::string octets(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size()));
    tcol_plan relu;
    TPoint origine{};
    if (forme_binaire)
      EXPECT_TRUE(lecture_et_decodage_bio_memoire(octets.data(), std::int64_t(octets.size()), &relu));
    else
      EXPECT_EQ(Lire_ato_depuis_la_memoire(octets.data(), octets.size(), relu.calque(0), &relu, nullptr, nullptr,
                                           nullptr, nullptr, false, origine, nullptr),
                IMPATO_Ok);
    // The shapes are looked for in every plane instead of being expected in plane 0. If several
    // planes held shapes the last would be kept, and the count of 3 would show the loss.
    TCalque* calque = nullptr;
    for (std::int32_t k = 0; k < relu.compte_tout_les_plans(); ++k)
      if (relu.calque(k)->count() > 0) calque = relu.calque(k);
    ASSERT_NE(calque, nullptr);
    ASSERT_EQ(calque->count(), 3);
    for (int i = 0; i < 3; ++i) {
      TForme& a = forme(i);
      TForme& b = *calque->forme(i);
      // A path read back is named and its progressive switch follows its
      // two widths (the readers' own rules); everything else comes back.
      if (!forme_binaire) {
        EXPECT_EQ(sans_nom_ni_progression(document::bloc(&b)), sans_nom_ni_progression(document::bloc(&a))) << i;
        continue;
      }
      EXPECT_EQ(b.epaisseur, a.epaisseur) << i;
      EXPECT_EQ(b.epaisseur_went, a.epaisseur_went) << i;
      EXPECT_EQ(b.degrader.degrader, a.degrader.degrader) << i;
      // Fatal checks, because the loop below reads stops of both lists by the same index.
      ASSERT_TRUE(b.col_degra) << i;
      ASSERT_EQ(b.col_degra->Count(), a.col_degra->Count()) << i;
      for (std::int32_t k = 0; k < a.col_degra->Count(); ++k) {
        EXPECT_EQ(b.col_degra->stop(k)->pos, a.col_degra->stop(k)->pos) << i << " " << k;
        EXPECT_EQ(b.col_degra->stop(k)->color, a.col_degra->stop(k)->color) << i << " " << k;
      }
      // Compared as on or off: which non-zero number stands for "on" does not matter here.
      EXPECT_EQ(b.rec_ombre.activer != 0, a.rec_ombre.activer != 0) << i;
      EXPECT_EQ(b.rec_ombre.longeur, a.rec_ombre.longeur) << i;
      // The fade is not among the binary records (a ".bio" save says so).
    }
  }
  ecriture_binaire = binaire;
}

TEST_F(Dialogues, WithoutSelectionNothingIsWrittenNorRecorded) {
  actif().vide_selection();
  const std::string avant = document::bloc(&forme(0));
  // Counted before the dialogs open, so opening them must not record a step either.
  const std::int32_t n = etapes();
  tout_changer();
  EXPECT_EQ(etapes(), n);
  EXPECT_EQ(document::bloc(&forme(0)), avant);
  // The drawing window gone: every dialog stays quiet.
  Disque_window = nullptr;
  // Just the global is null, the window itself still lives. The dialogs get their messages with no
  // drawing window to ask.
  for (std::int32_t id : {9436, 510, 504, 508, 10142}) SendMessageA(dialogue(id), WM_COMMAND, 1000, 0);
  SendMessageA(dialogue(9436), WM_TIMER, 99, 0);
  Recharger_les_dialogues_d_attributs();
  pomper();
  // Put back before TearDown sends the closing commands. etapes goes through fenetre_, so the
  // count does not depend on this global.
  Disque_window = fenetre_;
  EXPECT_EQ(etapes(), n);
}

TEST_F(Dialogues, ADialogOpenWhileTheDrawingIsReplacedWorksOnTheNewOne) {
  commande(9436);
  commande(504);
  ASSERT_NE(dialogue(9436), nullptr);
  // New: the window takes another drawing and frees the former one.
  tcol_plan* ancien = fenetre_->wmsg.col_dessin;
  // The new drawing is in place before the old one is deleted, so the window does not hold a freed
  // pointer in between.
  fenetre_->wmsg.col_dessin = new tcol_plan();
  delete ancien;
  actif().metalist::insert(document::carre(0, 0, 500));
  actif().Ajoute_un_index(0);
  // Called once the new shape is inserted and selected, so the reloaded dialogs have a selection
  // to show.
  Recharger_les_dialogues_d_attributs();
  SetWindowTextA(GetDlgItem(dialogue(9436), 1000), "50");
  SendMessageA(dialogue(9436), WM_TIMER, 99, 0);
  SendMessageA(dialogue(504), WM_COMMAND, 103, 0);
  pomper();
  EXPECT_EQ(forme(0).epaisseur, _10mm_to_log_pouce(50));
  EXPECT_EQ(forme(0).degrader.degrader, degra_circulaire);
}

}  // namespace
}  // namespace attributs
