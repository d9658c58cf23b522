// The control centre's content for each kind of selection: what widgets
// each builder adds, where, and from which widths on. A builder only
// creates widgets; what they do is their class's and the commands'.
//
// Index
//   1. shared pieces (grid pictogram, gradient buttons, memorised gradients)
//   2. nothing selected
//   3. one element: group, tiling, text along a path, index bubble,
//      parametric figures, dot screen, TrueType block and line
//   4. several elements
//   5. the coordinate screen rebuilt
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "files/found_exported_file.h"   // Dialogue_Found_Exported_File_Today
#include "foundation/supports.h"         // Est_ce_que_des_fichiers_images_sont_a_revoir
#include "foundation/u_date.h"           // Aujourd_hui
#include "foundation/unity.h"            // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_clipboard.h"  // Est_ce_un_fichier_dans_le_presse_papier
#include "framework/wmain_services.h"    // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformations.h"          // rotation
#include "model/font_ob2.h"              // elementlist
#include "model/o_tabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "panels/centre_cotations.h"  // TRose_des_vents, TLength_indice
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "panels/wpanel_menu.h"          // Panneau_menu
#include "platform/base/utf8.h"          // cp1252_to_utf8
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"    // fenetre_des_calques
#include "view/menu_attributs.h"         // Create_Menu_attribut
#include "view/unit_menu.h"              // Append_some_gradian_to_this_menu
#include "view/menu_contextuel.h"        // Check_Menu_projection_In_between
#include "view/outil_rotation.h"

namespace {

// Exact class test: typeid on the object gives its real class, so a figure of a derived class does
// not answer to its base, as it would with dynamic_cast. The chain in
// Ajouter_les_descriptions_digital_kind depends on this, since its first test is for tformedk. A
// null pointer gives false; without that check typeid would throw std::bad_typeid.
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

std::string milliers(std::int32_t n) { return Convertir_ce_numerique_en_string_separer_par_des_points(n, true); }

// The high bit of GetKeyState says the key is down, the low bit only that it is toggled, hence the
// mask. The state belongs to the moment the widgets are built: releasing Ctrl later changes no
// label until the content is built again.
bool ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// Two wordings for one and the same command, 9505; keep them interchangeable in the layouts that
// use this text.
const char* transparence() { return Options_Zorid() ? "Translucide" : "Transparence"; }

}  // namespace

// ---- 1. shared pieces ---------------------------------------------------------------------

bool TWindowControle::Afficher_une_rotation() {
  // Starts false because the next line reads it only after Outil_rotation_courant has had the
  // chance to set it. The && order matters: window services first, then the call, then the flag.
  // True needs all three.
  bool en_cours = false;
  return Disque_window_services() != nullptr && Outil_rotation_courant(&en_cours) && en_cours;
}

void TWindowControle::Ajouter_le_pictogramme_de_la_grille(std::int32_t x, std::int32_t y) {
  // The pictogram takes 55 pixels from x, caption included, and is dropped whole when they do not
  // fit. A caller passing W() - 64 always has room, as W() - 9 is still inside; at x = 130 it
  // takes a width of at least 185.
  if (x + 55 > W()) return;
  Ajouter(new TBitmapControle(x, y, 101, 9304, "Afficher la grille ou afficher ces options avec le bouton droit", 9307));
  // Counted after the picture is in and before the caption. If Commande appends nothing, the last
  // widget is still the picture, and marking it attache would tie the wrong widget; the comparison
  // below prevents that.
  const std::int32_t avant = liste_rectangle->count();
  liste_rectangle->Commande(x + 7, y + 43, "Grille", 9304, 9307, "");
  // The caption belongs under its picture wherever the layout moves texts.
  if (liste_rectangle->count() > avant) liste_rectangle->widget(liste_rectangle->count() - 1)->attache = true;
}

void TWindowControle::Bouton_des_gradians(TForme* e, std::int32_t x) {
  // With no element the kind is 0, which gives the full choice. Otherwise the kind already applied
  // is not offered again: 1 turns the linear entry into the gradient dialogue, 3 drops the
  // circular entry, 4 the rectangular one. For kind 3 that leaves linear, rectangular and
  // memorised.
  const std::int32_t sorte = e != nullptr ? std::int32_t(e->degrader.degrader) : 0;
  if (sorte == 1)
    Controle(x, 2, "Dialogue des Gradians", 504, 0, "");
  else
    Controle(x, 2, "Gradian linéaire", 10309, 0, "");
  if (sorte != 3) Controle(x, 24, "Grade circulaire", 10310, 0, "");
  if (sorte != 4) Controle(x, 44, "Grade rectangle", 10311, 0, "");
  Controle(x + 136, 44, " Grades Mémorisés ", 10619, 0, "");
}

void TWindowControle::Afficher_le_menu_popip_des_gradians_memoriser() {
  // The menu belongs to this method from creation to DestroyMenu, so every path added between the
  // two must still reach the destruction.
  HMENU m = CreatePopupMenu();
  Append_some_gradian_to_this_menu(m);
  POINT c{0, 0};
  // TrackPopupMenu wants screen coordinates, which is what GetCursorPos returns, so no conversion
  // to the window is needed.
  GetCursorPos(&c);
  // Blocks until the menu is closed. As TPM_RETURNCMD is not given, the choice arrives at hwindow
  // as a WM_COMMAND message and the return value tells nothing about it; that is why the menu can
  // be destroyed straight after.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// ---- 2. nothing selected ------------------------------------------------------------------

void TWindowControle::Afficher_les_pictogramme_initiaux() {
  // Tools on the left stand at fixed positions, those on the right are measured back from w and
  // follow the right edge. Each width test guards its own tool: at w = 500 the row holds Ouvrir,
  // Sauver, the grid, Imprimer, Illustrations and Noir/Blanc, and the next ones wait for more
  // room.
  const std::int32_t w = W();
  TCalque* calque = MainWindow_calque_actif();
  if (w > 1522) Commande(w - 500, 5, "Partition de musique", 9483, 0, "");
  // There may be no active layer, so the pointer is tested before count(). On an empty layer the
  // three selection commands would have nothing to act on and are left out.
  if (w > 860 && calque != nullptr && calque->count() > 0) {
    Commande(w - 190, 5, "Premier", 10247, 0, "");
    Commande(w - 190, 25, "Tout Sélectionner", 220, 0, "");
    if (w > 920) Commande(w - 190, 45, "Dernier", 10248, 0, "");
  }
  // The width comes first in the test, so the question about image files is asked only when the
  // answer can be shown.
  if (w > 860 && Est_ce_que_des_fichiers_images_sont_a_revoir()) Commande(w - 130, 4, "Revoir", 10176, 0, "");
  if (w > 860) Commande(w - 120, 45, "Purple", 10316, 0, "");
  if (w > 1200) Commande(w - 350, 45, "Sélection par couleur", 10267, 0, "");
  if (w > 100) {
    Ajouter(new TReveiveControle(20, 2, 104, 9499, "Ouvrir un fichier...", 0));
    Commande(22, 45, "Ouvrir", 9499, 0, "");
  }
  if (w > 160) {
    Ajouter(new TReveiveControle(70, 2, 102, 122, "Enregistrer le fichier", 0));
    Commande(72, 45, "Sauver", 122, 0, "");
  }
  if (w > 200) Ajouter_le_pictogramme_de_la_grille(130, 2);
  if (w > 240) {
    Ajouter(new TReveiveControle(180, 2, 107, 120, "Imprimer un fichier...", 0));
    Commande(182, 45, "Imprimer", 120, 0, "");
  }
  if (w > 360) {
    Ajouter(new TReveiveControle_dico(260, 2, 108, 9320, "Afficher le dictionnaire", 0));
    Commande(254, 45, "Illustrations", 9320, 0, "");
  }
  if (w > 490) {
    Ajouter(new Tdraw_button(342, 0, 108, 9325, "Vidéo Inverse", 0));
    Commande(338, 45, "Noir/Blanc", 9325, 0, "");
  }
  if (w > 538) {
    Ajouter(new TImage_button(420, 2, 130, 118, "Ouvrir une image...", 0));
    Commande(415, 45, "Regarder", 118, 0, "");
  }
  if (w > 520) {
    Ajouter(new TCotationControle(480, 2, 40, 40, 10057, 1014, "Cotation", 0));
    Commande(480, 45, "Cotation", 1014, 0, "");
  }
  if (w > 680) {
    Ajouter(new TFileFTPSend(560, 2, 114, 9473, "Animation", 0));
    Commande(550, 45, "Animation", 9473, 0, "");
    if (w > 700) {
      Ajouter(new TCoordinate(620, 6, 119, 10183, "Les coordonnées", 0));
      if (w > 787) Commande(620, 45, "Les coordonnées", 10183, 0, "");
    }
  }
  // The width is tested before OpenClipboard, so the clipboard is never opened without reaching
  // the CloseClipboard below. Opening fails while another window holds it; the paste button is
  // then simply absent from this build.
  if (w > 740 && OpenClipboard(hwindow)) {
    const bool coller = Est_ce_un_fichier_dans_le_presse_papier() || IsClipboardFormatAvailable(CF_DIB);
    // Closed before any widget is created: while this window keeps the clipboard open, no other
    // program can use it. Only the boolean is needed from here on.
    CloseClipboard();
    if (coller) {
      Ajouter(new TImage_button(730, 2, 108, 232, "Coller", 0));
      Commande(734, 45, "Coller", 232, 0, "");
      // The menu panel's paste button follows the clipboard too.
      if (twpanel_menu* m = Panneau_menu(); m != nullptr && m->hwindow != nullptr) m->Invalidate();
    }
  }
  if (w > 1200) {
    Ajouter(new TImage_button(973, 6, 112, 9367, "Pleine écran inventeur", 0));
    Commande(975, 48, "C-A-O", 9367, 0, "");
  }
  if (w > 1640) {
    Ajouter(new TReveiveControle_dico(1020, 6, 153, 101, "File Open", 0));
    Ajouter(new TReveiveControle_dico(1060, 6, 154, 886, "Satelite", 0));
    Ajouter(new TBMPControle(1100, 0, 1150, 66, 817, 624));
  }
  if (w > 1040) {
    // The day book, the page and the layers; the day book's and the layers'
    // tiles offer to close their window while it is open.
    if (Dialogue_Found_Exported_File_Today != nullptr) {
      // Both branches give the same command, 10121, and differ in picture and caption, so the
      // command has to work as a switch between open and closed.
      Ajouter(new TBitmap_button(788, 6, 9334, 10121));
      Commande(805, 4, w < 1149 ? "Sans Journal" : "Masquer le dialogue journalier", 10121, 0, "");
    } else {
      Ajouter(new TBitmap_button(788, 6, 9716, 10121));
      // From 1041 to 1100 the tile stands without a caption, from 1101 to 1150 it reads
      // "Aujourd'hui...", and from 1151 the date is added.
      if (w > 1100)
        Commande(805, 4, w <= 1150 ? "Aujourd'hui..." : "Aujourd'hui " + Aujourd_hui() + "...", 10121, 0, "");
    }
    Ajouter(new TBitmap_button(788, 26, 9610, 207));
    if (w > 1160) Commande(805, 24, std::string("Dimension de la ") + "Feuille...", 207, 0, "");
    Ajouter(new TBitmap_button(788, 46, 9706, 513));
    tcol_plan* dessin = Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr;
    // Window services, drawing and layer list may each be missing; all three cases count as 0
    // layers, which the captions below treat like a single layer.
    const std::int32_t calques = dessin != nullptr && dessin->list_calque != nullptr ? dessin->list_calque->Count() : 0;
    std::string t;
    // The open window takes precedence over the number of layers, because the command then closes
    // it. While it is closed, a width of 1200 gives "Créer des calques..." for 0 or 1 layer and
    // "Afficher les 3 calques..." for 3; under 1133 just the singular or plural word remains.
    if (Fenetre_des_calques_ouverte())
      t = w < 1133 ? "Sans Calque" : "Fermer le dialogue Calque";
    else if (w < 1133)
      t = calques > 1 ? "Calques" : "Calque";
    else
      t = calques < 2 ? "Créer des calques..." : "Afficher les " + std::to_string(calques) + " calques...";
    Commande(805, 44, t, 513, 0, "");
  }
  // These two share x = w - 350 with the colour selection added above at height 45, so the three
  // form one column at 5, 25 and 45. Move them together.
  if (w >= 1380) {
    Controle(w - 350, 5, "Visualisation Normal", 10312, 0, "");
    Controle(w - 350, 25, "Visualisation Gdi", 10313, 0, "");
  }
  Ajouter_le_pictogramme_de_la_grille(w - 64, 2);
}

// ---- 3. one element -------------------------------------------------------------------------

void TWindowControle::Ajouter_les_controles_de_ce_groupe(TForme* e) {
  // The cast yields null for a null element as well as for another class, so the builder can be
  // called with any element and adds nothing when it is not a group. The other builders for one
  // element open the same way.
  auto* g = dynamic_cast<tforme_groupe*>(e);
  if (g == nullptr) return;
  // A group without a list counts as 0 and takes the plural branch below.
  const std::int32_t n = g->groupe != nullptr ? g->groupe->count() : 0;
  const std::string aide = "Transforme la sélection en image créée avec des pixels";
  if (n == 1) {
    Commande(6, 4, "Voulez-vous le décomposer en un élément ? ", 1202, 0, "");
    Commande(6, 24, ctrl() ? "% Pixelisée..." : "% Pixels", 10245, 795, aide);
    Commande(6, 44, "Séparer en un élément", 1202, 0, "");
  } else {
    Commande(6, 44, "Voulez-vous le décomposer en " + milliers(n) + " éléments ? ", 1202, 0, "");
    Commande(6, 4, " Un groupe de " + milliers(n) + " éléments est sélectionné ", 0, 0, "");
    // In Commande the first number answers the click and the second the right click. Ctrl swaps
    // the pair: normally a click sends 10245 and a right click 795, with Ctrl held it is the
    // reverse, and the dots in the label announce the change.
    if (ctrl())
      Commande(6, 24, "% Pixelisée...", 795, 10245, aide);
    else
      Commande(6, 24, "% Pixels", 10245, 795, aide);
  }
  Ajouter_le_pictogramme_de_la_grille(W() - 80, 2);
  Commande(380, 0, "Aucune Sélection", 224, 0, "");
  Commande(380, 20, "Tout Sélectionner", 220, 0, "");
  Controle(380, 40, " Star War 33° ", 19601, 0, "");
}

void TWindowControle::Ajouter_les_controles_de_ce_Pavage(TForme* e) {
  auto* p = dynamic_cast<tforme_pavage*>(e);
  if (p == nullptr) return;
  const std::int32_t membres = p->groupe != nullptr ? p->groupe->count() : 0;
  Commande(6, 4, " Un pavage de " + std::to_string(membres) + " élement(s)", 0, 0, "");
  // rect_initial is the single tile that the tiling repeats; the whole size divided by the tile's
  // gives the repetitions. A tiling 600 wide made from a tile 200 wide shows 3.
  const std::int32_t lw = p->rect_initial.right - p->rect_initial.left;
  const std::int32_t lh = p->rect_initial.bottom - p->rect_initial.top;
  // A tile without width would mean a division by zero, so the line is left out; the height is
  // handled in the same way.
  if (lw != 0)
    Commande(6, 24, " Répétition Horizontale =" + std::to_string(p->la_largeur() / lw) + " ", 0, 0, "");
  if (lh != 0)
    Commande(6, 44, " Répétition Verticale =" + std::to_string(p->la_hauteur() / lh) + " ", 0, 0, "");
  Commande(180, 5, "Voulez-vous le décomposer en un élément ? ", 1202, 0, "");
}

void TWindowControle::Ajouter_les_controles_de_l_object_Textual(TForme* e) {
  auto* t = dynamic_cast<tforme_text*>(e);
  if (t == nullptr) return;
  const std::int32_t w = W();
  Montre(0, 2, "Une ligne de texte");
  Montre(0, 24, "Sa typographie est " + t->af.nom + " " + std::to_string(t->af.raf.taille) + " Point Didot");
  Proc_ajouter_les_epaisseurs_de_lignes();
  Commande(0, 44, " Voulez-vous l'éditer ? ", 764, 0, "");
  Commande(147, 44, "Dissocier", 744, 0, "");
  Commande(210, 44, "True-Type", 10265, 0, "");
  Commande(283, 44, "Clavier...", 9162, 0, "");
  if (w > 1149) {
    Commande(1020, 4, " Caractéristiques... ", 501, 0, "");
    if (w > 1349) Commande(1020, 24, " Ajouter un Blob... ", 9305, 0, "");
  }
  if (w > 1349) {
    // A text that was never deformed may have no list at all, which counts as 0 and offers no
    // removal.
    const std::int32_t n = t->deforme != nullptr ? t->deforme->count() : 0;
    // A lone deformation is examined so that a rotation can be called by its name. The command is
    // 714 in every case; only the wording depends on the number and the class.
    if (n == 1)
      Commande(1230, 44, dynamic_cast<rotation*>(t->deforme->at(0)) != nullptr ? " Supprimer la rotation"
                                                                               : " Supprimer la déformation",
               714, 0, "");
    else if (n > 1)
      Commande(1230, 44, " Supprimer les déformations", 714, 0, "");
  }
  // The same command as "Dissocier" at 147, offered a second time with a fuller wording when the
  // panel is wide enough.
  if (w > 1149) Commande(1020, 44, w < 1240 ? " Obtenir le glyphe" : " Voulez-vous obtenir le contour ?", 744, 0, "");
  // Two exclusive layouts of the same commands: full labels starting at 1200 when w is above 1365,
  // short ones at 1130 from 1200 to 1365. At w = 1300 the row shows Jeux, Corps, Transpa and
  // Laser, while the sinusoid is kept for the wide layout.
  if (w > 1365) {
    Commande(1200, 4, " Jeux de Caractères", 10185, 0, "");
    Commande(1200, 24, " Hauteurs du corps  ", 10186, 0, "");
    Commande(1240, 44, " Effet laser ", 10184, 0, "");
    Commande(1320, 44, " Sinusoïde...", 614, 0, "");
    Commande(1320, 24, "Transparence", 9505, 0, "");
  } else if (w > 1199) {
    Commande(1130, 4, " Jeux ", 10185, 0, "");
    Commande(1130, 24, " Corps ", 10186, 0, "");
    Controle(1130, 44, "Transpa", 9505, 0, "");
    if (w > 1279) Commande(1210, 44, " Laser ", 10184, 0, "");
  }
  Controle(150, 0, " Star War 33° ", 19601, 0, "");
  Controle(240, 0, transparence(), 9505, 0, "");
  Bouton_des_gradians(e, 1440);
  if (w > 1083) Ajouter_le_pictogramme_de_la_grille(w - 64, 2);
}

void TWindowControle::Ajouter_l_element_Indice(TForme* e) {
  auto* i = dynamic_cast<Tforme_indice*>(e);
  if (i == nullptr) return;
  const std::int32_t w = W();
  // The number of parts decides everything that follows. Two parts offer the big bubble and the
  // number, three add the arrow and the line, four add the small bubble as well.
  const std::int32_t n = i->groupe != nullptr ? i->groupe->count() : 0;
  Montre(10, 2, "Un indice est sélectionné");
  Controle(440, 2, " Nomenclature ", 9419, 0, "");
  Montre(10, 20, "Le numéro de cette indice est le " + std::to_string(i->indice));
  Montre(10, 40, "Le nom de cette indice est \"" + i->nom_de_la_forme() + "\"");
  // The four directions and the compass rose are offered from three parts on, that is, when there
  // is an arrow to turn.
  if (n > 2) {
    Controle(270, 2, " Au Nord ", 9526, 0, "");
    Controle(240, 22, " A l'Ouest ", 9524, 0, "");
    Controle(310, 22, " A l'Est ", 9525, 0, "");
    Controle(270, 42, " Au Sud ", 9527, 0, "");
    Ajouter(new TRose_des_vents(370, 0, 430, 60));
  }
  // The short form has no arrow, line or length to set, so it ends here. Its colour commands go
  // through Controle with the first form alone, unlike the tiles below, which carry both forms.
  if (n == 2) {
    Montre(250, 1, "Couleurs :");
    Controle(280, 20, " De la grosse bulle ", 9528, 0, "");
    Controle(280, 40, " Du numéro ", 9530, 0, "");
    return;
  }
  // A colour tile: a click opens the pop-up chooser for the part (its
  // second-form command), a right click the colour dialog (the first form).
  auto droite = [&](std::int32_t x, const std::string& l, std::int32_t c) {
    // The second forms follow the first at a distance of 7, except for the big bubble: 9529 gives
    // 9536 and 9532 gives 9539, but 9528 gives 9534, not 9535. A new part must respect this
    // numbering or get its own case.
    const std::int32_t seconde = c == 9528 ? 9534 : c + 7;
    Commande(x, 37, l, seconde, c, "");
  };
  if (w > 571 && n >= 3) {
    // The line's place depends on the make-up: index 3 when there are four parts, otherwise index
    // 2. Both are within the list because n is at least 3 here.
    auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(n == 4 ? 3 : 2));
    // The length control is meant for a plain line, hence the demand for exactly two elements; a
    // part of another class gives null and gets no control. It stretches from 450 to w - 28, so at
    // the smallest width accepted, 572, it is still 94 wide.
    if (filet != nullptr && filet->elements->count() == 2) Ajouter(new TLength_indice(450, 10, w - 28, 32));
  }
  // Below 860 there is no colour row at all. Above that the thresholds rise with x, so a narrowing
  // panel loses its commands from the right: at w = 1000 the line and Dimension are present, Angle
  // and Filet are not.
  if (w > 571 && n == 3 && w >= 860) {
    Montre(450, 37, "Couleurs");
    droite(520, " De la grosse bulle ", 9528);
    droite(645, " Du numéro ", 9530);
    droite(730, " De la flèche ", 9531);
    if (w >= 924) droite(820, " De la ligne ", 9532);
    if (w >= 1000) Controle(900, 37, " Dimension ", 9850, 0, "");
    if (w >= 1060) Controle(980, 37, " Angle ", 9880, 0, "");
    if (w >= 1100) Controle(1030, 37, " Filet ", 9920, 0, "");
  } else if (w > 571 && n == 4 && w >= 860) {
    Montre(450, 37, "Couleurs");
    droite(520, " De la grosse bulle ", 9528);
    // This extra tile pushes the rest of the row to the right, which is why the positions and
    // thresholds are larger than for three parts. At w = 1030 the arrow and the line fit,
    // Dimension does not yet.
    droite(645, " De la petite bulle ", 9529);
    droite(760, " Du numéro ", 9530);
    if (w > 945) droite(840, " De la flèche ", 9531);
    if (w >= 1024) droite(930, " De la ligne ", 9532);
    if (w > 1123) Controle(1010, 37, " Dimension ", 9850, 0, "");
    if (w >= 1180) Controle(1090, 37, " Angle ", 9880, 0, "");
    if (w >= 1210) Controle(1140, 37, " Filet ", 9920, 0, "");
  }
}

void TWindowControle::Ajouter_les_descriptions_digital_kind(TForme* e) {
  // Shorthand for the figures that show a single line at the bottom; 0 is passed where the label
  // has no command. Since the tests below compare exact classes, at most one branch runs, and a
  // class that is not listed adds nothing.
  auto ligne = [&](const std::string& l, std::int32_t c) { Commande(6, 44, l, c, 0, ""); };
  if (est<tformedk>(e)) {
    auto* d = dynamic_cast<tformedk*>(e);
    Commande(0, 4, " Un Disque", 0, 0, "");
    Commande(280, 4, " Changer sa Couleur... ", 899, 0, "");
    Commande(280, 44, " Binary Bit Opération... ", 10338, 0, "");
    Commande(280, 24, " Changer ces rayons... ", 9436, 0, "");
    // The figure's own texts: the same figures as its property tree shows.
    Montre(0, 24, d->Ray_of_this_sphere());
    Montre(0, 44, d->Surface_of_this_sphere());
  } else if (est<tformedb_floodfill>(e)) {
    ligne(" A digital kind of Filling ", 0);
  } else if (est<tformedk_blackholl>(e)) {
    ligne(" A digital kind of Black Holl ", 0);
  } else if (est<tformedb_arbo>(e)) {
    Commande(6, 4, " A digital kind of Arboreal ", 881, 0, "");
    Commande(12, 24, " Edition... ", 881, 0, "");
  } else if (est<tformedk_goute_deau_inscrit>(e)) {
    Commande(6, 4, " Inverser le sens vertical ", 10347, 0, "");
    Commande(6, 24, " Multi-couleur ", 10348, 0, "");
    ligne(" A digital kind of Water Drop ", 0);
  } else if (est<tformedk_palier_horizontal>(e)) {
    ligne(" A digital kind of Landing Horizontal ", 9366);
  } else if (est<tformedk_palier_vertical>(e)) {
    ligne(" A digital kind of Landing Vertical ", 9366);
  } else if (est<tformedk_piston_horizontal>(e)) {
    ligne(" A digital kind of Piston Horizontal ", 9366);
  } else if (est<tformedk_piston_vertical>(e)) {
    ligne(" A digital kind of Piston Vertical ", 9366);
  } else if (est<tformedk_bras_horizontal>(e)) {
    ligne(" A digital kind of Arm Horizontal ", 9366);
  } else if (est<tformedk_bras_vertical>(e)) {
    ligne(" A digital kind of Arm Vertical ", 9366);
  } else if (est<tformedk_bomber_horizontal>(e)) {
    ligne(" A digital kind of Bomb Horizontal ", 9366);
  } else if (est<tformedk_bomber_vertical>(e)) {
    ligne(" A digital kind of Bomb Vertical ", 9366);
  } else if (est<Tformedk_cadre_marin>(e)) {
    ligne(" A digital kind of Marine Border ", 871);
  } else if (est<tformedk_nucleaire>(e)) {
    ligne(" A digital kind of Nuclear ", 0);
  } else if (est<tformedk_rect_inimitable>(e)) {
    ligne(" A digital kind of Imaging ", 0);
  } else if (est<tformedk_evolution_lune>(e)) {
    const auto* l = dynamic_cast<tformedk_evolution_lune*>(e);
    Commande(0, 4, " A digital kind of Moon ", 833, 0, "");
    Commande(0, 24, " Edition... ", 833, 0, "");
    // The label names what the click would bring, the opposite of the current option: a coloured
    // moon offers " Monochrome ". The next line does the same with the moon and the earth.
    Commande(0, 44, l->option_lune_colorer ? " Monochrome " : " Coloriser ", 10341, 0, "");
    Commande(90, 44, l->option_terre_scanner ? " Lune " : " Terre ", 10342, 0, "");
    Commande(90, 24, " Byzance ", 10343, 0, "");
    Commande(160, 44, " Abstraite ", 10344, 0, "");
  } else if (est<tformedk_etoile>(e)) {
    Commande(0, 10, " A digital Kind of Star ", 0, 0, "");
    Commande(0, 30, " Afficher les Segments ", 10340, 0, "");
  } else if (est<tformedk_spirale>(e)) {
    ligne(" A digital kind of Spiral ", 0);
  } else if (est<Tformedkanneau>(e)) {
    ligne(" A digital kind of Ring ", 0);
  } else if (est<tformedk_demisphere>(e)) {
    // The figure's texts are called through tformedk, as for the disc, with the volume in
    // addition.
    auto* d = dynamic_cast<tformedk*>(e);
    Commande(6, 4, " A digital kind of Sphère ", 832, 0, "");
    Commande(12, 24, " Edition... ", 832, 0, "");
    Montre(200, 4, d->Ray_of_this_sphere());
    Montre(200, 24, d->Surface_of_this_sphere());
    Montre(200, 44, d->Volume_of_this_sphere());
  } else if (est<tformedk_raycircle>(e)) {
    Commande(6, 4, " A digital kind of Ray ", 880, 0, "");
    Commande(12, 24, " Edition... ", 880, 0, "");
  }
}

void TWindowControle::Ajouter_le_buffer_des_projections_autour_d_un_axe_et_les_trames(TForme* e) {
  auto* b = dynamic_cast<tforme_buffer*>(e);
  if (b == nullptr) return;
  // The position in this table is the value of Kind_of_trame, so the order must match the
  // enumeration and a new kind needs its name at the same index.
  static const char* const kMotifs[10] = {"Carré",  "Cercle", "Losange", "Etoile",      "Variant",
                                          "Fondu",  "Relier", "Total",   "Effet Dovur", "Rectangle"};
  const std::int32_t k = std::int32_t(b->Kind_of_trame);
  // A value outside the table gives an empty name instead of a read past its end: 2 shows
  // "Losange", 12 shows an empty pair of quotes.
  const std::string motif = k >= 0 && k < 10 ? kMotifs[k] : "";
  Commande(6, 24, " Une trame est sélectionnée dimension = " + std::to_string(b->nombrex) + "x" + std::to_string(b->nombrey),
           0, 0, "");
  Commande(6, 44, " Forme des motifs = \"" + motif + "\"", 0, 0, "");
  // Without window services the frame counts as visible and the label speaks of the sheet. The
  // command is 10237 in both cases.
  const bool cadre_cache = Disque_window_services() != nullptr && Disque_window_services()->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0;
  Commande(6, 4, cadre_cache ? "  Ajuster à la dimension de l'écran  " : "  Ajuster à la dimension de la feuille  ", 10237,
           0, "");
  const std::string aide = "Transforme la sélection en image créée avec des pixels";
  Commande(480, 0, " Colorimetrie des trames ", 729, 0, "");
  Commande(480, 20, " Trame carré ", 720, 0, "");
  Commande(480, 40, " % Pixelisée... ", 795, 10245, aide);
  Commande(960, 0, "Total", 724, 0, "");
  Commande(340, 0, "wriked", 57, 0, "");
  Commande(340, 20, "leopard", 56, 0, "");
  Commande(340, 40, "mouche", 55, 0, "");
  Commande(410, 0, "spray", 54, 0, "");
  Commande(410, 20, "silied", 53, 0, "");
  Commande(410, 40, "bandeau", 52, 0, "");
  Commande(700, 0, "dialogue", 48, 0, "");  // the effect dialog, as the context menu's "Choisir dans un dialogue..."
  Commande(700, 20, " Copier dans le clipboard ", 230, 0, "");
  Commande(700, 40, " Ajouter aux trames...", 49, 0, "");
  Commande(860, 0, b->filiaire ? " Trame de Fil de Fer " : " Trame colorer ", 10349, 0, "");
  Commande(860, 20, "Grouper", 1200, 0, "");
  Commande(860, 40, "% Pixels", 795, 10245, "");
  Ajouter_le_pictogramme_de_la_grille(W() - 80, 2);
}

void TWindowControle::Ajouter_la_desciption_des_true_types(TForme* e) {
  auto* t = dynamic_cast<TForme_bloc_de_true_type*>(e);
  if (t == nullptr || t->une_collection == nullptr) return;
  const std::int32_t w = W();
  // A borrowed pointer: the block keeps ownership of its collection, so c must not be deleted or
  // kept beyond this call.
  metalist* c = t->une_collection.get();
  Montre(10, 2, "Une ligne de texte");
  Montre(10, 18, "Le nombre de ces éléments est de " + std::to_string(c->count()) + ".");
  std::string debut;
  // The bound is included, so the preview reads at most 33 items, 0 to 32. An empty collection
  // gives a bound of -1 and the loop does not run. Attributes are mixed in with the characters and
  // use up places without adding a letter: 33 items with 2 attributes give 31 letters.
  for (std::int32_t i = 0; i <= std::min(32, c->count() - 1); ++i)
    if (auto* k = dynamic_cast<Tun_carac*>(c->at(i))) debut += char(k->car);
  if (!debut.empty()) {
    // The block keeps one Windows-1252 byte a character; the label is UTF-8.
    Montre(10, 36, platform::cp1252_to_utf8(debut));
    std::int32_t n = 0;
    TUn_attrib* premier = nullptr;
    // Unlike the preview, this pass covers the whole collection, so n is the full number of
    // characters. The first attribute met is kept and its font and size are shown for the block,
    // even if later attributes differ.
    for (std::int32_t i = 0; i < c->count(); ++i) {
      if (dynamic_cast<Tun_carac*>(c->at(i)) != nullptr) ++n;
      if (premier == nullptr) premier = dynamic_cast<TUn_attrib*>(c->at(i));
    }
    Montre(320, 2, std::string("Nombre de caractère") + (n > 1 ? "s" : "") + " = " + std::to_string(n));
    if (premier != nullptr)
      Montre(320, 18, "Typographie " + premier->font_name + " Corps = " + std::to_string(premier->size_font) + " Point" +
                          (premier->size_font > 1 ? "s" : ""));
  }
  Commande(580, 44, w <= 1000 ? " Min/Maj " : " Inverser les Majuscules en minuscules ", 10350, 0, "");
  // Opened just long enough to ask for text and closed before the label is added. If another
  // window holds the clipboard, the paste line is left out.
  if (OpenClipboard(hwindow)) {
    const bool texte = IsClipboardFormatAvailable(CF_TEXT);
    CloseClipboard();
    if (texte)
      Commande(580, 4, w <= 1000 ? "Coller le texte" : " Les données du presse-papier peuvent être insérées ", 9325, 0,
               "");
  }
  if (w <= 1000)
    Commande(580, 24, "Ouvrir...", 10351, 0, "");
  else
    Controle(580, 24, " Ouvrir un fichier texte en Ascii dans un bloc de texte ", 10351, 0, "");
  Ajouter_le_pictogramme_de_la_grille(w - 82, 2);
}

void TWindowControle::Ajouter_la_desciption_d_une_liggne_composer_de_caracter_true_types(TForme* e) {
  auto* l = dynamic_cast<tforme_ligne*>(e);
  if (l == nullptr) return;
  Montre(0, 4, "Une ligne de texte");
  Montre(0, 24, "Sa typographie est " + l->fonte + " son corps est de " + std::to_string(l->size) + " points");
  Commande(0, 44, " Voulez-vous l'éditer... ?", 764, 0, "");
  if (W() > 380) Commande(240, 4, " Obtenir le glyphe ", 10190, 0, "");
  Ajouter_le_pictogramme_de_la_grille(W() - 80, 2);
}

// ---- 4. several elements -----------------------------------------------------------------------

void TWindowControle::Ajouter_la_description_de_la_selection_de_plusieurs_elements() {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  const std::int32_t w = W();
  // s is the number of selected elements and c the number on the layer; the header shows them as
  // "3/12", and the commands further down depend on both.
  const std::int32_t s = calque->count_sel(), c = calque->count();
  if (w > 889)
    Ajouter_le_pictogramme_de_la_grille(1020, 2);
  else
    Ajouter_le_pictogramme_de_la_grille(284, 2);
  Proc_ajouter_les_epaisseurs_de_lignes();
  Commande(6, 4, " Une sélection de " + milliers(s) + "/" + milliers(c) + (w > 900 ? std::string(" ") + " éléments sur ce calque" : ""),
           0, 0, "");
  Commande(6, 24, " Grouper " + milliers(s) + " " + "éléments entre eux", 1200, 0, "");
  // With fewer than two elements there is nothing to join, so the bottom row offers to invert or
  // delete the selection; from two on it offers the commands that combine elements.
  if (s < 2) {
    Commande(6, 44, "Inverser la sélection", 221, 0, "");
    Commande(146, 44, "Supprimer la sélection", 229, 0, "");
  } else {
    TForme* premier = nullptr;
    TForme* second = nullptr;
    // premier and second exist only because the check asks for them; this method uses the yes or
    // no alone.
    if (Disque_window_services() != nullptr && Check_Menu_projection_In_between(Disque_window_services()->wmsg.col_dessin, premier, second))
      Commande(6, 44, "Interpoler", 618, 0, "");
    TForme* L = calque->last_selection();
    TForme* F = calque->first_selection();
    // Both the last and the first selected element must supply an element list and a list of
    // points. A missing element passes null along, so the single test below covers every gap.
    elementlist* el = L != nullptr ? L->get_elements() : nullptr;
    elementlist* ef = F != nullptr ? F->get_elements() : nullptr;
    o_listtabpt* tl = L != nullptr ? L->get_listtabpt() : nullptr;
    o_listtabpt* tf = F != nullptr ? F->get_listtabpt() : nullptr;
    // The point lists must also hold something before joining is offered. The long label adds up
    // the two element lists: 4 and 6 are announced as 10 Pts.
    if (el != nullptr && ef != nullptr && tl != nullptr && tf != nullptr && tl->count() > 0 && tf->count() > 0) {
      Commande(200, 44, "Assembler", 730, 0, "");
      Commande(1080, 44, "Assembler ces deux entités de " + std::to_string(el->count() + ef->count()) + " Pts", 730, 0, "");
    }
  }
  if (c > 0 && s > 0) Commande(1080, 6, "Désélection", 224, 0, "");
  if (s == c) Montre(1080, 24, "Tout est Sélectionné");
  Controle(4, 44, std::string(" ") + transparence() + " ", 9505, 0, "");
  Controle(102, 44, " % à Pixelisées ", 10245, 0, "Transforme la sélection en image créée avec des pixels");
  LongBool que_des_chemins = 0;
  // Called for two results: the number returned and que_des_chemins, which starts at 0 and is
  // tested just below. The call must therefore stay ahead of that test.
  const std::int32_t n = calque->compte_si_des_segments_ou_des_couples_de_points_sont_separer(que_des_chemins);
  if (que_des_chemins != 0) {
    std::string l;
    // The wording grows with the width: the bare verb up to 1269, "Relier des segments" up to
    // 1389, then the resulting shape. At w = 1400, 3 gives a triangle and 5 gives "Relier des 5
    // segments en un polygone unique". Below 3 at that width l stays empty and no command is
    // added.
    if (w <= 1269)
      l = " Relier ";
    else if (w <= 1389)
      l = " Relier des segments ";
    else if (n == 3)
      l = " Relier des segments en un triangle";
    else if (n > 3)
      l = " Relier des " + std::to_string(n) + " segments en un polygone unique";
    if (!l.empty()) Controle(1080, 44, l, 19602, 0, "");
  }
}

// ---- 5. the coordinate screen rebuilt -----------------------------------------------------------

void TWindowControle::Ajouter_l_ecran_des_coordonner() {
  // The previous screen's texts and choices go over to the new widgets.
  auto* ax = dynamic_cast<Tedit_coordonner*>(widget(0));
  // The indices are the order of the Ajouter calls below: x, y, operation, the TEffectuer at 3,
  // unit, absolute or relative. Index 3 is skipped because nothing is carried over from it.
  // Changing the order of those calls means changing these numbers, or the casts fail and the
  // choices fall back to their defaults.
  auto* ay = dynamic_cast<Tedit_coordonner*>(widget(1));
  auto* aop = dynamic_cast<Tchoose_operation*>(widget(2));
  auto* aun = dynamic_cast<Tchoose_unit*>(widget(4));
  auto* aab = dynamic_cast<Tchoose_absolute_or_relative*>(widget(5));
  // Values are copied out while the old widgets still exist; after FreeAll none of the five
  // pointers may be used. When another screen was showing, the casts give null and the defaults
  // apply: empty texts, operation 1, centimetres, absolute.
  const std::string tx = ax != nullptr ? ax->filename : "", ty = ay != nullptr ? ay->filename : "";
  const std::uint8_t op = aop != nullptr ? aop->operation : 1;
  const TCUnit un = aun != nullptr ? aun->uniter : TCU_centimetre;
  const bool absolu = aab == nullptr || aab->coordonner_absolute;
  liste_rectangle->FreeAll();
  // The rectangle is refreshed before W() and B() are read, so that the layout is based on the
  // window's present size.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t w = W(), b = B();
  auto* x = new Tedit_coordonner_x(120, 16, 320, 54);
  x->filename = tx;
  // A rebuild puts the selection on x whichever field had it before; only texts and choices are
  // carried over.
  x->selected = true;
  Ajouter(x);
  auto* y = new Tedit_coordonner_y(360, 16, 560, 54);
  y->filename = ty;
  Ajouter(y);
  auto* o = new Tchoose_operation(4, 16, 100, 54);
  o->operation = op;
  Ajouter(o);
  Ajouter(new TEffectuer(580, 16, 640, 54));
  auto* u = new Tchoose_unit(660, 32, 740, 54);
  u->uniter = un;
  Ajouter(u);
  auto* a = new Tchoose_absolute_or_relative(760, 32, 820, 54);
  a->coordonner_absolute = absolu;
  Ajouter(a);
  // Placed from the right edge. Above 708 its left side is at 659 or more, clear of the TEffectuer
  // ending at 640; it stops at height 18, above the unit and absolute fields that start at 32, so
  // it may share their columns.
  if (w > 708) Ajouter(new TEchap(w - 50, 8, w - 20, 18));
  // Sits in the bottom right corner. Above 850 its left side is at 831 or more, past the last
  // field, which ends at 820.
  if (w > 850) Ajouter(new THelp(w - 20, b - 20, w - 6, b - 6));
}
