// The right button's release over the drawing window: the dimension
// dialog over a dimension, the menu of the path node under the mouse, or
// the context menu of the selection (its command tiles come from
// Preparer_le_menu_popup). Also the two commands of that menu served here.
//
//   1. showing a menu, the CMYK read-out switch
//   2. WMRBUTTONUP
//   3. the node menu
//   4. the context menu
//   5. a picture one millimetre a pixel

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/marqueurs.h"  // demi_taille_point_controle
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/symboles_des_poignees.h"
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"  // IDYES
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "model/view_mapping.h"  // my_dptolp
#include "view/disque_window.h"
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps, Image_de_menu_du_programme
#include "view/menu_attributs.h"  // Create_Menu_attribut, the attribute sub-menus and pictures
#include "view/menu_contextuel.h"
#include "view/popup_des_coordonnees.h"  // kClasseDesCoordonnees
#include "view/unit_menu.h"       // Append_some_gradian_to_this_menu
#include "view/outil_dessin.h"
#include "view/outil_fleche.h"
#include "view/outil_rectangle.h"  // texture_filename_selected
#include "view/outil_vue.h"
#include "view/outils.h"

// Read in WMRBUTTONUP once a dimension has been created: when set, and if the display hook is
// installed, the relations of that dimension are shown before the redraw.
bool TDisque_window::montrer_les_relations_de_cotation = false;

namespace {

template <typename T>
bool est(const TForme* f) {
  // The comparison is on the exact class, so an object of a class derived from T does not match,
  // unlike with dynamic_cast. Null is tested first because typeid on a dereferenced null pointer
  // throws.
  return f != nullptr && typeid(*f) == typeid(T);
}

void article(HMENU m, UINT id, const std::string& texte, UINT drapeaux = 0) {
  wutil::Appendmenu(m, MF_STRING | drapeaux, id, texte.c_str());
}
void separateur(HMENU m) { wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr); }
// The item's picture, a bitmap resource of the program's, kept by the
// shared loader (menus are built at every right click).
void image_de_l_article(HMENU m, UINT id, std::int32_t ressource) {
  // When the picture cannot be loaded the item simply stays without one. The same bitmap serves
  // the checked and unchecked states; DestroyMenu does not delete item bitmaps, so the loader can
  // hand it out again for the next menu.
  if (HBITMAP b = Image_de_menu_du_programme(ressource)) wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, b, b);
}

// The point rules of the window's collection (colour rules are not theirs).
std::vector<TUne_rules*> regles_de_points(Tcol_rules* regles) {
  // The vector borrows the collection's own entries: use it at once and do not keep it across a
  // change of the rules. A null collection gives an empty list.
  std::vector<TUne_rules*> r;
  if (regles == nullptr) return r;
  for (std::int32_t i = 0; i < regles->count(); ++i)
    if (auto* u = dynamic_cast<TUne_rules*>(regles->at(i))) r.push_back(u);
  return r;
}

}  // namespace

// ---- 1. showing a menu -----------------------------------------------------------------

BOOL TDisque_window_base::Montrer_le_menu(HMENU menu, UINT flags) {
  // An installed hook replaces the whole display, and its result is returned as is; the popup
  // point is then not updated here.
  if (montrer_le_menu != nullptr) return montrer_le_menu(*this, menu, flags);
  POINT p{0, 0};
  GetCursorPos(&p);
  un_point_menu_popup = TPoint{p.x, p.y};
  // The position is in screen pixels, as TrackPopupMenu expects. With the flags the callers here
  // pass, the choice is not the return value: it reaches hwindow as a WM_COMMAND message.
  return TrackPopupMenu(menu, flags, p.x, p.y, 0, hwindow, nullptr);
}

// Any value other than 0 counts as on and goes back to 0.
void TDisque_window_base::Modifier_afficher_les_coordonner() { lecture_cmjn_un_show = lecture_cmjn_un_show == 0 ? 1 : 0; }

// ---- 2. WMRBUTTONUP ----------------------------------------------------------------------

void TDisque_window::WMRBUTTONUP(TMessage& msg) {
  // The whole handler is covered so that an exception from a tool, an element or a menu builder
  // does not travel out through the window procedure.
  try {
    if (ButtonDown) return;
    TOutils* outil = window_outils != nullptr ? window_outils->actif : nullptr;
    // No menu opens while ButtonDown is set or while the arrow tool's depla is between 3 and 6;
    // these tests come before wmsg is changed.
    if (auto* f = dynamic_cast<Toutil_fleche*>(outil); f != nullptr && f->depla >= 3 && f->depla <= 6) return;
    wmsg.msg = msg;
    tcol_plan* dessin = wmsg.col_dessin;
    // The halves of LParam are signed: a position left of the window arrives as 0xFFFB, for
    // instance, and must read as -5, not 65531.
    TPoint souris{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
    // From here on the mouse is in the view's logical coordinates, the same as the element
    // rectangles and node positions it is compared with below.
    my_dptolp(hwindow, &souris, 1);
    wmsg.point = souris;
    // Over the dimension dot of a selected path: its dialog and nothing
    // else. The dots are the handle symbols "Pastille" and "Pastille de
    // cotation" of the palette's symbol menu (both on unless the user
    // turned them off), the same switches that show the dot to the arrow.
    const Tsymboles_des_poignees& symboles = symboles_des_poignees;
    if (outil != nullptr && outil->sur_select(wmsg) == TSur_total && symboles.pastille &&
        symboles.pastille_de_cotation && dessin != nullptr) {
      T2DPOINT p{wmsg.point.x, wmsg.point.y}, milieu{}, p1{}, p2{};
      TKind_of_Cotation genre{};
      Tforme_dessin* forme = nullptr;
      std::int32_t i1 = 0, i2 = 0;
      if (dessin->sur_cotation_souris(p, milieu, p1, p2, genre, forme, i1, i2)) {
        // The hook may be absent or return false, for example; nothing is then redrawn, but the
        // click is still used up by the return below and no menu appears.
        if (creer_une_cotation != nullptr && creer_une_cotation(*this, forme, i1, i2)) {
          if (montrer_les_relations_de_cotation && afficher_les_relations_de_la_cotation != nullptr)
            afficher_les_relations_de_la_cotation(*this, forme);
          Redraw(1336);
        }
        return;
      }
    }
    TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
    if (calque == nullptr) return;
    un_point_menu_popup = souris;
    // A picture under the point becomes the selection.
    bool image = false;
    // The loop does not stop at the first hit. Each hit empties the selection before adding its
    // own index, so among overlapping pictures the one with the highest index stays selected. A
    // multiple selection is likewise reduced to the picture under the mouse.
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      TForme* f = calque->forme(i);
      if (!est<Tforme_TBitMap>(f)) continue;
      const TRect r = f->rect;
      // The edges count as inside, and the test uses the bounding rectangle only.
      if (souris.x >= r.left && souris.x <= r.right && souris.y >= r.top && souris.y <= r.bottom) {
        calque->vide_selection();
        calque->addindex(i);
        image = true;
      }
    }
    if (image) Redraw(-1);
    // The node under the point of the only selected path.
    if (calque->count_sel() == 1) {
      // The selection may just have been changed by the picture pass; a picture fails this cast
      // and goes on to the context menu.
      auto* chemin = dynamic_cast<Tforme_dessin*>(calque->last_selection());
      if (chemin != nullptr && chemin->Get_elements() != nullptr) {
        // Half the grip as the view shows it: the control-point size in
        // pixels, in twips of this view.
        TPoint grip[2] = {{0, 0}, {std::max<std::int32_t>(2, trec_pref.edit_taille_point_controle), 0}};
        // Two points are converted and subtracted so that the view's origin cancels out and only
        // the scale remains. At 15 units per pixel, a grip of 8 pixels measures 120 and its half
        // is 60, unless demi_taille_point_controle is larger.
        my_dptolp(hwindow, grip, 2);
        const std::int32_t demi = std::max(demi_taille_point_controle, std::abs(grip[1].x - grip[0].x) / 2);
        elementlist* e = chemin->Get_elements();
        for (std::int32_t i = 0; i < e->count(); ++i) {
          TestNode* n = e->noeud(i);
          // A polyNode, or a node of a class derived from it, never opens the node menu.
          if (n == nullptr || dynamic_cast<polyNode*>(n) != nullptr) continue;
          // Nodes are stored relative to the path's x and y. With the path at 1000, the node at
          // 200 and a half grip of 60, a mouse x from 1141 to 1259 hits. The first matching node
          // in list order wins.
          if (std::abs(chemin->x + n->x - souris.x) < demi && std::abs(chemin->y + n->y - souris.y) < demi) {
            // The node and its path are recorded before the menu opens, since the menu items carry
            // only a command number and say nothing of which node was clicked.
            memorisation_du_point_selectionner = n;
            memorisation_de_la_forme_selectionner = chemin;
            HMENU m = Construire_le_menu_du_noeud(chemin, n, i);
            Montrer_le_menu(m, TPM_LEFTBUTTON);
            // TrackPopupMenu returns once the menu is closed, and the chosen command travels as a
            // message of its own, so the handle is no longer needed here.
            DestroyMenu(m);
            return;
          }
        }
      }
    }
    bool_selection_or_modification_change = -1;
    // The zoom tool and the line tool drawing click by click take the click.
    auto* ligne = dynamic_cast<Toutil_ligne*>(outil);
    // The line tool takes the click only in click-by-click mode with a path under way (Ds_chemin
    // not null); otherwise it gets the context menu like the other tools. A successful cast also
    // proves that outil is not null for the call below.
    if (dynamic_cast<Toutil_zoom*>(outil) != nullptr ||
        (ligne != nullptr && ligne->is_clic_by_clic() && calque->Ds_chemin() != nullptr)) {
      outil->right_clic(wmsg);
      return;
    }
    HMENU m = Construire_le_menu_contextuel();
    if (m == nullptr) return;
    Montrer_le_menu(m, 0);
    DestroyMenu(m);
  } catch (...) {
    // The menu is abandoned.
    Signaler_l_echec("Menu contextuel du dessin");
  }
}

// ---- 3. the node menu --------------------------------------------------------------------

HMENU TDisque_window::Construire_le_menu_du_noeud(Tforme_dessin* chemin, TestNode* noeud, std::int32_t index) {
  // The caller owns the returned menu and must destroy it. Both chemin and noeud are dereferenced
  // without a test, and index must be the node's rank in the path's element list.
  HMENU m = CreatePopupMenu();
  const std::string nom = noeud->relational_name;
  const bool nomme = !nom.empty();
  article(m, 10254, "Placer deux guides sur ce noeud");
  image_de_l_article(m, 10254, 10090);
  article(m, 9922, "Ajouter un cercle sur ce noeud");
  article(m, 9923, "Ajouter un rectangle sur ce noeud");
  article(m, 9911, "Déplacer ce point de chemin");
  article(m, 10360, "Juxtaposer avec le point le plus proche");
  article(m, 38, nomme ? "Renommer ce point..." : "Donner un nom à ce point...");
  image_de_l_article(m, 38, 9529);
  // These are all the point rules of the window, not just those naming this node; the wording of
  // item 35 depends on that total.
  const std::vector<TUne_rules*> regles = regles_de_points(ma_collection_regle);
  if (nomme) {
    article(m, 37, "Définir une règle pour ce point...");
    // Moving relative to a reference takes two nodes. With A as the reference, the menu of A
    // offers neither item, while the menu of B offers both: become the reference, or be moved from
    // A. With no reference yet, only the first is offered.
    if (point_de_reference != noeud) article(m, 34, "Ce référer à ce point");
    if (point_de_reference != nullptr && point_de_reference != noeud) article(m, 33, "Pour déplacer ce point");
    if (!regles.empty())
      article(m, 35, regles.size() == 1 ? "Afficher la règle..." : "Afficher la liste des règles...");
    // A rule has two ends. This counts the rules where the node is the partner (avec_ce_point),
    // while a rule made for the node (pour_ce_point) adds the delete item. Two rules P with Q and
    // R with Q give two relations in the menu of Q.
    std::int32_t relations = 0;
    for (TUne_rules* r : regles) {
      if (r->pour_ce_point == nom) article(m, 9000, "Supprimer cette règle");
      if (r->avec_ce_point == nom) ++relations;
    }
    if (relations > 0)
      article(m, 9171, relations == 1 ? "Afficher la relation de ce point" : "Afficher les relations de ce point");
  }
  elementlist* e = chemin->Get_elements();
  // Removal and splitting need more than two nodes, so that at least two remain after one is
  // removed.
  if (e->count() > 2 && e->IndexOf(noeud) >= 0) {
    article(m, 30, "Supprimer ce point d'origine");
    separateur(m);
    article(m, 9924, "Séparer ce chemin en deux formes distinctes");
    separateur(m);
  }
  // The node at index 0 gets no choice of kind. The ticks compare exact classes, so a node whose
  // class derives from another in the table does not tick that other row.
  if (index > 0) {
    struct Tgenre {
      UINT id;
      const char* texte;
      bool marque;
    } genres[] = {
        {9448, "Transformer ce point par une spline", typeid(*noeud) == typeid(splineNode)},
        {9449, "Transformer ce point par une quadratique", typeid(*noeud) == typeid(QuadrasplineNode)},
        {9450, "Transformer ce point par une Bézier", typeid(*noeud) == typeid(BezierNode)},
        {9451, "Transformer ce point par une ligne", typeid(*noeud) == typeid(ligneNode)},
        {9452, "Transformer ce point par un arc de cercle", typeid(*noeud) == typeid(QuarteNode)},
        {9453, "Transformer ce point par un arc de cercle inverse", typeid(*noeud) == typeid(QuartiNode)},
        {10363, "Transformer ce point par un demi-cercle inverse", typeid(*noeud) == typeid(bombicerclenode)},
        {10364, "Transformer ce point par un demi-cercle", typeid(*noeud) == typeid(bombecerclenode)},
        {10365, "Transformer ce point par un demi-cercle", typeid(*noeud) == typeid(demicerclenode)},
    };
    // The current kind is ticked but stays selectable.
    for (const Tgenre& g : genres) article(m, g.id, g.texte, g.marque ? MF_CHECKED : 0);
  }
  separateur(m);
  article(m, 0, std::string("Le nom du type de point : ") + noeud->kind().libelle);
  if (nomme) article(m, 0, "Nom de ce point de contrôle : " + nom, MF_GRAYED);
  return m;
}

// ---- 4. the context menu -----------------------------------------------------------------

namespace {

// 9999 and 10224: a picture with a closed path, or a path holding a picture.
void nebuloide(HMENU m, bool& fait) {
  // The flag belongs to the caller and lasts for one menu, so the two items are added once however
  // many branches ask for them.
  if (fait) return;
  fait = true;
  article(m, 9999, "Image Nébuloïde");
  HBITMAP b = Image_du_menu(TImage_du_menu::nebuloide);
  wutil::SetMenuItemBitmaps(m, 9999, MF_BYCOMMAND, b, b);
  article(m, 10224, "Filature");
}

bool presse_papiers_collable(UINT format_du_programme) {
  // Opening fails while another window holds the clipboard open; the menu is then built without
  // its Paste item. Once opened, it must be closed on every path, which is why the loop ends
  // through its condition instead of returning.
  if (!OpenClipboard(nullptr)) return false;
  bool oui = false;
  // Starting from 0 gives the first format, and a result of 0 ends the list. The search stops at
  // the first format that can be pasted.
  for (UINT f = EnumClipboardFormats(0); f != 0 && !oui; f = EnumClipboardFormats(f)) {
    char nom[64] = {};
    // GetClipboardFormatNameA returns 0 for predefined formats, so the name test concerns
    // registered ones only. Windows also lists the formats it can synthesise: Unicode text alone
    // still shows up as CF_TEXT.
    if ((format_du_programme != 0 && f == format_du_programme) || f == CF_DIB || f == CF_TEXT ||
        (GetClipboardFormatNameA(f, nom, sizeof nom) > 0 && std::string(nom) == "FileName"))
      oui = true;
  }
  CloseClipboard();
  return oui;
}

}  // namespace

HMENU TDisque_window::Construire_le_menu_contextuel() {
  tcol_plan* dessin = wmsg.col_dessin;
  TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
  // Null means that there is no active layer, and WMRBUTTONUP then shows nothing. Past this line
  // dessin is not null either, which the layer section relies on.
  if (calque == nullptr) return nullptr;
  // With the floating attributes the menu opens with the attribute commands.
  HMENU m = trec_pref.bool_flottante_les_attributs ? Create_Menu_attribut(true) : nullptr;
  // Also the fallback when the attribute menu could not be created.
  if (m == nullptr) m = CreatePopupMenu();
  const std::int32_t n = calque->count_sel();
  // dernier stays null when nothing is selected; the sections below test it or pass it on as it
  // is.
  TForme* dernier = n >= 1 ? calque->last_selection() : nullptr;
  // Copy.
  bool exif = false;
  if (n >= 1) {
    // The Exif wording and the export item further down are for a single selected element only.
    exif = n == 1 && dernier != nullptr && dernier->Exif_detected();
    // Inserted at position 0 so that it stands before any attribute commands already in the menu.
    // The doubled ampersand displays as one; a single one would underline the next character.
    wutil::InsertMenu(m, 0, MF_BYPOSITION | MF_STRING, 230, exif ? "Copier l'image && les informations Exif" : "Copier");
    HBITMAP b = Image_du_menu(TImage_du_menu::copier);
    wutil::SetMenuItemBitmaps(m, 230, MF_BYCOMMAND, b, b);
  }
  // Paste.
  if (presse_papiers_collable(ato_clipbord_format)) {
    // Paste goes just after Copy, so its position depends on whether Copy was inserted: 1 with a
    // selection, 0 without.
    wutil::InsertMenu(m, n >= 1 ? 1 : 0, MF_BYPOSITION | MF_STRING, 232, "Coller");
    HBITMAP b = Image_du_menu(TImage_du_menu::coller);
    wutil::SetMenuItemBitmaps(m, 232, MF_BYCOMMAND, b, b);
  }
  bool nebuleuse = false;
  // The attribute items show which attributes the selected element carries.
  if (trec_pref.bool_flottante_les_attributs) Ajoute_mini_icon_menu_attribut(m, dernier);
  if (n == 2) {
    TForme* a = calque->formindex(0);
    TForme* b = calque->formindex(1);
    // The exact type is checked before the call, which also keeps a null element from being
    // dereferenced.
    auto ferme = [](TForme* f) { return est<Tforme_dessin>(f) && f->is_fermer(); };
    // The picture and the closed path may have been selected in either order.
    if ((est<Tforme_TBitMap>(a) && ferme(b)) || (est<Tforme_TBitMap>(b) && ferme(a))) nebuloide(m, nebuleuse);
  }
  // The command tiles.
  {
    // The strip lives until the end of this block because Contient is still asked after the tiles
    // have been added: item 9508 must not appear twice.
    TCol_Menu_cmd strip;
    Preparer_le_menu_popup(true, &strip, dessin, window_outils.get(), true, texture_filename_selected);
    strip.Add_this_to(m);
    // Without the pop-up bars the strip is empty: the axes keep their colours dialog.
    if (n == 1 && dernier != nullptr && est<tforme_axe_repere>(dernier) && !strip.Contient(9508))
      article(m, 9508, "Paramètrer le dessin des axes...");
  }
  if (n == 1 && dernier != nullptr) {
    if (est<tformedb_arbo>(dernier)) article(m, 9181, "Exploser l'arborecence");
    if (est<Tforme_dessin>(dernier)) {
      // A path without a texture gets the special line styles; one with a texture gets the nebula
      // items instead.
      if (dernier->texture.empty()) {
        HMENU s = CreatePopupMenu();
        const char* textes[] = {"Ligne Normal", "Ligne Gribouille", "Ligne au Hasard",
                                "Ligne Prolonger", "Ligne Zig Zag", "Ligne Circulaire"};
        // The identifiers run down while the style runs up: style 0 is 77, style 2 (\"Ligne au
        // Hasard\") is 75 and style 5 is 72. The order of the texts must follow the values of
        // Normal_extra_style_ligne.
        for (std::int32_t v = 0; v < 6; ++v)
          article(s, UINT(77 - v), textes[v], dernier->Normal_extra_style_ligne == v ? MF_CHECKED : 0);
        // Once attached, a sub-menu belongs to its parent and is destroyed along with it, so s
        // needs no DestroyMenu of its own.
        wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Ligne Spécial");
      } else {
        nebuloide(m, nebuleuse);
      }
    }
  } else {
    // Reached with no selection or several elements. A single element gets these two sub-menus
    // further down, after the separator, so adding them here as well would double them.
    Ajouter_le_menu_extremiter(m, dernier);
    Ajouter_le_menu_style_de_ligne(m, dernier);
  }
  if (n == 1 && est<Tforme_dessin>(dernier)) {
    HMENU s = CreatePopupMenu();
    const struct {
      UINT id;
      const char* cote;
    } cotes[] = {{9009, "Gauche"}, {9010, "Droite"}, {9011, "Haut"}, {9012, "Bas"}};
    for (const auto& c : cotes) article(s, c.id, std::string("Cotation ") + c.cote);
    separateur(s);
    article(s, 9169, "Base et à droite");
    article(s, 9170, "haut et à gauche");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Cotation automatique");
  }
  if (n == 1 && est<Tforme_TBitMap>(dernier)) {
    // One byte holds two settings: the units digit picks one of the first four items, and a value
    // of 10 or more ticks 848. A value of 17 ticks 845 and 848. The static_cast is sound because
    // est has just checked the exact class.
    const std::uint8_t ombre = static_cast<Tforme_TBitMap*>(dernier)->ombre;
    HMENU s = CreatePopupMenu();
    const struct {
      UINT id;
      std::int32_t chaine;
      bool marque;
    } coins[] = {{844, 8742, ombre % 10 == 9}, {845, 8743, ombre % 10 == 7}, {846, 8744, ombre % 10 == 3},
                 {847, 8745, ombre % 10 == 1}, {848, 8746, ombre >= 10}};
    for (const auto& c : coins) {
      // The buffer starts zeroed, so a string that cannot be loaded gives an empty label rather
      // than stray characters.
      char texte[256] = {};
      LoadString(std::uint16_t(c.chaine), texte, sizeof texte);
      article(s, c.id, texte, c.marque ? MF_CHECKED : 0);
    }
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Ombre");
  }
  if (n == 1) {
    separateur(m);
    Ajouter_le_menu_attribut_murette(m);
    Ajouter_le_menu_extremiter(m, dernier);
    Ajouter_le_menu_style_de_ligne(m, dernier);
    if (est<tforme_text>(dernier)) Ajouter_le_menu_style_de_ligne(m, dernier);
  }
  if (dernier != nullptr && est<tforme_buffer>(dernier)) {
    HMENU s = CreatePopupMenu();
    const struct {
      UINT id;
      const char* texte;
    } motifs[] = {{720, "Carré"},   {721, "Cercle"},     {722, "Losange"},
                  {894, "Etoile"},  {892, "Variant"},    {893, "Infini"},
                  {723, "Horizontal"}, {724, "Relier Total"}, {725, "Lignes verticales"}};
    // A row is ticked when its rank equals the numeric value of Kind_of_trame, so the rows must
    // stay in the order of that enumeration. The identifiers do not follow it: value 3 ticks 894.
    // A new row also means changing the loop's bound of 9.
    const std::int32_t courant = std::int32_t(static_cast<tforme_buffer*>(dernier)->Kind_of_trame);
    for (std::int32_t i = 0; i < 9; ++i) article(s, motifs[i].id, motifs[i].texte, courant == i ? MF_CHECKED : 0);
    article(s, 729, "Colorimétrie...");
    const struct {
      UINT id;
      const char* texte;
    } effets[] = {{57, "Effet Wriked"}, {56, "Effet leopard"}, {55, "Effet Mouche"},
                  {54, "Effet Spray"},  {53, "Effet Silied"},  {52, "Effet Bandeau"}};
    for (const auto& e : effets) article(s, e.id, e.texte);
    article(s, 49, "Ajouter aux trames", bool_add_aux_trames ? MF_CHECKED : 0);
    article(s, 48, "Choisir dans un dialogue...");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Avec les trames");
  }
  // The layers.
  if (dessin->list_calque != nullptr && dessin->list_calque->Count() > 1) {
    const std::int32_t total = dessin->list_calque->Count();
    HMENU s = CreatePopupMenu();
    HMENU envoyer = CreatePopupMenu();
    HMENU activer = CreatePopupMenu();
    // The identifier carries the layer's index: layer 3 is 8003 here and 8103 in the other list.
    // Stopping at index 98 keeps this range below 8100, where the activation commands begin.
    for (std::int32_t i = 0; i < total && i <= 98; ++i)
      article(envoyer, UINT(8000 + i), dessin->calque(i)->nom);
    for (std::int32_t i = 0; i < total; ++i) article(activer, UINT(8100 + i), dessin->calque(i)->nom);
    wutil::Appendmenu(s, MF_POPUP, UINT_PTR(envoyer), "Envoyer sur un autre calque");
    wutil::Appendmenu(s, MF_POPUP, UINT_PTR(activer), "Activer un de ces calques");
    article(s, 10357, "Obtenir un seul calque");
    image_de_l_article(s, 10357, 11011);
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Avec les calques");
  }
  // The gradients.
  {
    HMENU s = CreatePopupMenu();
    Append_some_gradian_to_this_menu(s);
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Couleurs graduées");
  }
  // The current tool's own items.
  if (window_outils != nullptr && window_outils->actif != nullptr)
    window_outils->actif->bool_ajoute_context_menu(wmsg, m, dynamic_cast<Tforme_dessin*>(dernier));
  // For one element or several, whatever their kind.
  if (n >= 1) {
    separateur(m);
    article(m, 841, "Ajouter des marques à la sélection");
  }
  if (exif) {
    separateur(m);
    article(m, 10175, "Enregistrer les informations Exif...");
  }
  if (dernier != nullptr && est<Tforme_TBitMap>(dernier))
    article(m, 10204, "Ajuster l'image pour que chaque pixel fasse un millimètre");
  if (trec_pref.bool_afficher_les_coordonner) {
    // The colour read-out item needs both the preference and a coordinates window that exists and
    // is visible at this moment.
    HWND coordonnees = FindWindowA(kClasseDesCoordonnees, nullptr);
    if (coordonnees != nullptr && IsWindowVisible(coordonnees))
      article(m, 10213, "Afficher les composants de la couleur survollée");
  }
  // The tick shows whether the window currently has its menu, un_menu.
  article(m, 10334, "Afficher le menu", un_menu != nullptr ? MF_CHECKED : 0);
  // Ownership passes to the caller, which destroys the menu after showing it.
  return m;
}

// ---- 5. a picture one millimetre a pixel ---------------------------------------------------

void TDisque_window::Ajuster_le_bitmap_pour_que_chaque_pixel_fasse_un_millimetre() {
  TCalque* calque = wmsg.col_dessin != nullptr ? wmsg.col_dessin->Get_calque_actif() : nullptr;
  if (calque == nullptr) return;
  // The cast also covers an empty selection, since a null pointer gives null. It accepts classes
  // derived from Tforme_TBitMap, where the menu item tests for the exact class.
  auto* image = dynamic_cast<Tforme_TBitMap*>(calque->last_selection());
  if (image == nullptr || image->BitMap == nullptr) return;
  // 1440 twips per inch divided by 25.4 millimetres: a picture 100 pixels wide becomes 5669 twips,
  // or 100 millimetres.
  constexpr double kTwipsParMillimetre = 56.692913385826771654;
  const auto largeur = std::int32_t(pas_round(image->BitMap->Width() * kTwipsParMillimetre));
  const auto hauteur = std::int32_t(pas_round(image->BitMap->Height() * kTwipsParMillimetre));
  // The question comes up only if the new size exceeds the page in width or height; any answer but
  // Yes leaves the picture untouched. Pictures that fit are resized without asking.
  if ((largeur > largeur_page() || hauteur > hauteur_page()) && MessageBox(hwindow, 2433, 20) != IDYES) return;
  // The rectangle restarts at the origin, so the picture's former position is lost along with its
  // former size.
  image->Set_rect(0, 0, largeur, hauteur);
  Redraw(2432);
}
