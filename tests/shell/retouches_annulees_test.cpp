// Edits made with the tools on every kind they reach (a path's nodes, a
// dimension path's nodes, a text line or a TrueType block typed into): each is one undo step,
// and undone to each state and redone the drawing shows the text that state
// showed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/elements_fixture.h"
#include "model/tforme_textes.h"
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/outil_fleche.h"
#include "view/outil_texte.h"
#include "view/outils_fixture.h"

namespace {

class RetouchesAuxOutils : public vue::OutilsTest {
 protected:
  // The program's window, as the text tool finds it to record its step.
  void SetUp() override {
    OutilsTest::SetUp();
    Installer_les_services_de_la_fenetre_de_dessin();
    Disque_window = fenetre.get();
  }
  void TearDown() override {
    Disque_window = nullptr;
    OutilsTest::TearDown();
  }
  std::string texte() {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    dessin()->Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    EXPECT_FALSE(erreur);
    // The layers only: not the header, the view and the timing lines.
    const std::string t = document::contenu(s);
    std::string r;
    for (std::size_t p = t.find("Layer name="); p != std::string::npos && p < t.size();) {
      const std::size_t fin = std::min(t.find("\r\n", p), t.size());
      if (t[p] != '*') r += t.substr(p, fin - p) + "\n";
      p = fin + 2;
    }
    return r;
  }
  // Pixels of a point in twips (zoom 1: 15 twips a pixel).
  static TPoint px(std::int32_t x, std::int32_t y) { return TPoint{x / 15, y / 15}; }
  void glisser(TPoint a, TPoint b) {
    souris(&TDisque_window_base::WMMousemove, a.x, a.y);
    geste(a, {TPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}, b});
  }
};

TEST_F(RetouchesAuxOutils, EachStateBetweenToolEditsComesBackByUndoAndRedo) {
  struct Cas {
    const char* nom;
    std::function<TForme*()> faire;
    // The two edits, each one undo step.
    std::function<void()> retoucher[2];
  };
  auto noeud = [this](std::size_t k) {
    choisir<Toutil_fleche>(482, 803);
    calque()->tout_selectionner();
    const std::vector<TPoint> n = noeuds(dynamic_cast<Tforme_dessin*>(calque()->forme(0)));
    ASSERT_GT(n.size(), k);
    const TPoint a = px(n[k].x, n[k].y);
    glisser(a, TPoint{a.x + 12, a.y + 7});
  };
  // A click at `ici` (twips) puts the caret there.
  auto taper = [this](TPoint ici, const char* quoi) {
    choisir<Toutil_text>();
    Ttool_drawing& o = *fenetre->window_outils;
    TOutils* fleche = o.Ajouter(std::make_unique<Toutil_fleche>(nullptr, 0, 0, 24, 29, 482, 803));
    o.Set_actif(o.col.front().get());
    geste(px(ici.x, ici.y), {});
    for (const char* c = quoi; *c; ++c) caractere(std::uint8_t(*c));
    // Leaving the text tool ends the typing.
    o.Set_actif(fleche);
  };
  const std::vector<Cas> cas = {
      {"path, two nodes dragged",
       [] { return elements::chemin("noeuds", 1500, 1500, 750, 450); },
       {[&] { noeud(0); }, [&] { noeud(1); }}},
      {"dimension path, two nodes dragged",
       [] {
         Tforme_dessin* f = elements::chemin_cote();
         f->deplace(1500 - f->x, 1500 - f->y);
         return f;
       },
       {[&] { noeud(0); }, [&] { noeud(1); }}},
      {"text line, typed into twice",
       [] {
         tforme_text* t = elements::texte_baton();
         t->deplace(1500 - t->rect.left, 1500 - t->rect.top);
         return t;
       },
       {[&] { taper({1700, 1560}, "ab"); }, [&] { taper({1600, 1540}, "c"); }}},
      {"TrueType block, typed into twice",
       [] {
         TForme* b = elements::bloc_true_type();
         b->deplace(1500 - b->rect.left, 1500 - b->rect.top);
         return b;
       },
       {[&] { taper({2000, 1800}, "ab"); }, [&] { taper({2500, 2000}, "c"); }}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    calque()->FreeAll();
    dessin()->annuler_liste = std::make_unique<Tannuler_list>();
    calque()->metalist::insert(c.faire());
    dessin()->Annul_String("lu");
    std::vector<std::string> etats = {texte()};
    for (const auto& r : c.retoucher) {
      const std::int32_t avant = dessin()->annuler_liste->count();
      r();
      ASSERT_EQ(dessin()->annuler_liste->count(), avant + 1) << "the edit recorded no step";
      ASSERT_EQ(calque()->count(), 1) << "the edit made another element";
      etats.push_back(texte());
      EXPECT_NE(etats.back(), etats[etats.size() - 2]) << "the edit changed nothing";
    }
    for (const int p : {kCmdAnnuler, kCmdAnnuler, kCmdRefaire, kCmdRefaire}) {
      commande(p);
      const std::int32_t k = dessin()->annuler_liste->current_position;
      ASSERT_TRUE(k >= 0 && k <= 2);
      EXPECT_EQ(texte(), etats[std::size_t(k)]) << "state " << k;
    }
  }
}

}  // namespace
