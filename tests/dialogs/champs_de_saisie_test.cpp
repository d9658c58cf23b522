// The fields the user types into take the keyboard; a field the program
// fills does not. Each dialog is opened as the program opens it, headless,
// and characters reach the field through the message loop, as keys do.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/flou_dialogue.h"
#include "dialogs/bordure_dialog.h"
#include "dialogs/dialcota.h"
#include "dialogs/dialogue_chart_divadudidiv.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialogues_gauss.h"
#include "dialogs/dialogues_variables.h"
#include "dialogs/my_little_text.h"
#include "framework/wcontrol.h"
#include "io/d_deturn_html.h"
#include "io/export_dialogs.h"
#include "model/var_nom_qualite.h"
#include "view/d_planche_contact.h"
#include "view/dialogues_d_attributs.h"
#include "view/u_exporter_scrolling.h"

namespace attributs {
namespace {

class ChampsDeSaisie : public DialoguesAttributs {
 protected:
  void TearDown() override {
    for (std::int32_t id : {438, 486})
      if (Dialogue_d_attribut_ouvert(id)) commande(id);
    pomper();
    DialoguesAttributs::TearDown();
  }

  // The field's text before and after "12" typed into it, each character
  // posted to the field and served by the loop.
  struct Frappe {
    std::string avant, apres;
  };
  static Frappe taper(HWND dlg, int id) {
    Frappe f{texte(dlg, id), ""};
    for (const char c : std::string("12")) PostMessageA(GetDlgItem(dlg, id), WM_CHAR, WPARAM(c), 0);
    pomper();
    f.apres = texte(dlg, id);
    return f;
  }

  // Runs a modal dialog, types into its fields while it is up, cancels it.
  template <class D>
  std::vector<Frappe> en_modal(D& dlg, std::vector<int> ids) {
    std::vector<Frappe> r;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      EXPECT_NE(d, nullptr);
      for (int id : ids) r.push_back(taper(d, id));
      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    }));
    dlg.Execdialog(fenetre_->hwindow);
    return r;
  }
  // A modeless dialog: opened, typed into, closed with its owner's command.
  std::vector<Frappe> par_commande(std::int32_t commande_id, std::function<TWinbase*()> dialogue,
                                   std::vector<int> ids) {
    commande(commande_id);
    pomper();
    std::vector<Frappe> r;
    TWinbase* d = dialogue();
    EXPECT_NE(d, nullptr) << commande_id;
    if (d == nullptr) return r;
    for (int id : ids) r.push_back(taper(d->hwindow, id));
    return r;
  }
};

TEST_F(ChampsDeSaisie, FieldsTheUserFillsTakeTypingAndShownOnesDoNot) {
  std::vector<std::string> fichiers;
  TD_Var_libelle variable("Porte");
  struct Cas {
    const char* dialogue;
    std::function<std::vector<Frappe>()> ouvrir;
    bool tape;  // the user types into its fields
  };
  const Cas cas[] = {
      {"bay list", [&] { TtraverDialog d(fenetre_, &actif()); return en_modal(d, {1000}); }, true},
      {"blur text", [&] { TFlou_gaussien_Dialog d(fenetre_, &actif()); return en_modal(d, {1006}); }, true},
      {"scale unit", [&] { Tdial_echelle d(fenetre_); return en_modal(d, {102}); }, true},
      {"tolerance", [&] { TToleranceDialog d(fenetre_); return en_modal(d, {1001, 1003}); }, true},
      {"chart font", [&] { TDivadudidivDialog d(fenetre_, &actif()); return en_modal(d, {1008}); }, true},
      {"scrolling file", [&] { TScrolling_exporter d(fenetre_); return en_modal(d, {600}); }, true},
      {"contact sheet",
       [&] { TD_planche_contact d(fenetre_, &fichiers, 11000); return en_modal(d, {1005}); }, true},
      {"html cut-out", [&] { TD_Deturn_html d(fenetre_, &actif()); return en_modal(d, {101, 102}); }, true},
      {"png file", [&] { TPNGDialog d(fenetre_, true, "/tmp/a.png"); return en_modal(d, {1003}); }, true},
      {"processing file", [&] { TProcessingDialog d(fenetre_, "/tmp/a.pde"); return en_modal(d, {1003}); }, true},
      {"gml ratio and file",
       [&] { TExport_graphity_Aime_elle d(fenetre_, "/tmp/a.gml"); return en_modal(d, {1002, 1005}); }, true},
      {"variable name",
       [&] {
         TEditerVariableLibelerDialog d(nullptr, 0, variable);
         std::vector<Frappe> r;
         HWND h = d.Execdialog(fenetre_->hwindow, true);
         EXPECT_NE(h, nullptr);
         if (h != nullptr) {
           r.push_back(taper(h, 200));
           DestroyWindow(h);
         }
         return r;
       },
       true},
      {"little text", [&] { return par_commande(438, [] { return un_dialogue_little_text; }, {102}); }, true},
      {"window text", [&] { return par_commande(486, [] { return my_dialogue_window_text; }, {102}); }, true},
      // The printer's margins are shown, not typed.
      {"page border margins", [&] { TBordure_Dialog d(fenetre_); return en_modal(d, {1007}); }, false},
  };
  for (const Cas& c : cas) {
    const std::vector<Frappe> frappes = c.ouvrir();
    ASSERT_FALSE(frappes.empty()) << c.dialogue;
    for (const Frappe& f : frappes) {
      if (c.tape) {
        EXPECT_NE(f.apres, f.avant) << c.dialogue;
        EXPECT_NE(f.apres.find("12"), std::string::npos) << c.dialogue << ": " << f.apres;
      } else {
        EXPECT_EQ(f.apres, f.avant) << c.dialogue;
      }
    }
  }
}

}  // namespace
}  // namespace attributs
