// The layer panel's title bar: its layer button, the layer super-menu, the
// hints of its items and the layer commands it runs.

#include <algorithm>  // max
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/trec_pref.h"          // "Inverser le sens d'affichage des calques"
#include "foundation/uregedit.h"           // section "&"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/message_box.h"         // the merge question
#include "framework/messages_prives.h"
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // the refreshes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"                // Get_un_nom
#include "panels/barre_listes.h"          // Determiner_la_taille_de_fenetre_popup_des_calques
#include "panels/commandes_calques.h"
#include "panels/panel_records.h"         // Copier_un_nom_borne
#include "panels/panneaux_module.h"        // Image_de_menu_partagee
#include "panels/dial_translation.h"       // the translation
#include "panels/title_palette.h"
#include "panels/wpanel_layer.h"          // Basculer_la_recherche_multi_calques
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"  // MB_YESNO, IDYES
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques
#include "view/outil_fleche_etat.h"  // options_outil_fleche.recherche_multi_calques
#include "view/panneaux_state.h"     // wpanel_layer

// Turns part of a panel title bar into a button that opens a menu of layer commands, then runs the
// one chosen. The menu is built afresh at each opening from the drawing's layers, the active index
// and the selection. The choice comes back as a WM_COMMAND to this window and passes through
// WMCOMMAND and Commande_de_calque to the switch in Appliquer_la_commande_de_calque. Menu, hint
// table and switch are tied together only by their numeric ids, so an id must be changed in all of
// them. Each command picks its own refreshes.
twtitle_palette_add_some_fonctions_aux_calques* title_palette_calques = nullptr;

namespace {

tcol_plan* dessin() { return Dessin_des_panneaux(); }
// Null when there are no window services, so callers test the handle before sending to it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
bool aide(std::uint16_t id) { return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(id); }
void redessiner(std::int32_t code) {
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(code);
}
void panneau_des_calques() {
  if (wpanel_layer != nullptr) wpanel_layer->Redraw(-1);
}
// The layer refresh of the commands that record an undo step.
void rafraichir_les_calques(std::int32_t annulation) {
  panneau_des_calques();
  redessiner(annulation);
  MainWindow_selection_changer();
  Remplir_la_fenetre_des_calques();
}

// Shared by the reversal (100) and the four moves (101 to 104), so they all redraw with the same
// code.
constexpr std::int32_t kOrdreDesCalques = 1507;

}  // namespace

// "Activer la recherche Multi-Calques" of section "&": toggled and written.
void Basculer_la_recherche_multi_calques() {
  // A reference, so the toggle changes the shared option itself, the one the menu reads for its
  // check mark.
  bool& r = options_outil_fleche.recherche_multi_calques;
  r = !r;
  RegWritePrivateProfileString("&", "Activer la recherche Multi-Calques", r ? "Oui" : "Non");
}

std::string Aide_du_super_menu_calque(std::int32_t id) {
  switch (id) {
    case 100: return "Inverser l'ordre des calques";
    case 101: return "Passer le calque sélectionné dessous";
    case 102: return "Passer le calque sélectionné dessus";
    case 103: return "Passer le calque sélectionné au premier plan";
    case 104: return "Passer le calque sélectionné à l'arrière plan";
    case 1001: return "Ajouter un calque";
    case 1002: return "Effacer le calque actif";
    case 1003: return "Supprimer un Calque";
    case 1004: return "Afficher seulement le calque actif";
    case 1005: return "Renommer le calque";
    case 1007: return "Tous les calques en un seul calque...";
    case 1008: return "Inverser la visibilité";
    case 1009: return "Afficher tous les calques";
    case 10347: return "Supprimer les calques vides";
    // An id without an entry gives an empty text, which blanks the hint instead of leaving the
    // previous item's text on show.
    default: return std::string();
  }
}

twtitle_palette_add_some_fonctions_aux_calques::twtitle_palette_add_some_fonctions_aux_calques(
    TWinbase* owner, const char* caption, std::int32_t image, COLORREF c, std::int32_t fermeture, COLORREF fonte)
    : twtitle_palette(owner, caption, image, c, fermeture, fonte, true) {
  // Loaded before Create, so messages that arrive while the window is being created already find
  // the picture.
  un_bitmap_ajouter_calques = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9481));
  Create(caption);
}

twtitle_palette_add_some_fonctions_aux_calques::~twtitle_palette_add_some_fonctions_aux_calques() {
  // Cleared only while it still points here: if another bar has registered itself since, its
  // pointer must survive this destruction.
  if (title_palette_calques == this) title_palette_calques = nullptr;
  if (un_bitmap_ajouter_calques != nullptr) DeleteObject(un_bitmap_ajouter_calques);
}

std::string twtitle_palette_add_some_fonctions_aux_calques::GetClassName() {
  return "Title_palette_add_some_fonctions_aux_calques";
}

bool twtitle_palette_add_some_fonctions_aux_calques::sur_le_bouton(std::int32_t x) const {
  // Zeroed so that a missing bitmap has width 0, which makes the test below false for every x.
  // With a right edge at 200 and a picture 16 wide, x from 169 to 183 hits; 168 and 184 do not.
  // The height is not tested, so the full height of the bar counts as button. The answer depends
  // on xy_rect being up to date.
  BITMAP info{};
  if (un_bitmap_ajouter_calques != nullptr) GetObjectA(un_bitmap_ajouter_calques, sizeof info, &info);
  return x > xy_rect.right - 32 && x < xy_rect.right - 32 + info.bmWidth;
}

bool twtitle_palette_add_some_fonctions_aux_calques::Cache_Paint(HDC dc) {
  Peindre_la_barre(dc, 1);
  // Painted after the bar so that it lies on top. The offset of 32 from the right edge must match
  // the one in sur_le_bouton, or clicks would miss the picture.
  Poser_les_pixels_non_blancs(dc, un_bitmap_ajouter_calques, xy_rect.right - 32, 3, 0);
  return true;
}

void twtitle_palette_add_some_fonctions_aux_calques::WMMousemove(TMessage& msg) {
  Survol_de_base(msg);
  // Set after the base class has handled the hover, because the last SetCursor call wins.
  if (Disque_window_Aide && sur_le_bouton(GET_X_LPARAM(msg.LParam))) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  Invalidate();
}

void twtitle_palette_add_some_fonctions_aux_calques::WMLBUTTONDOWN(TMessage& msg) {
  // Refreshed before the hit test, which measures from the right edge and would be off after a
  // resize.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // The button is tested first, then everything right of x = 17 goes to the base class. The
  // leftmost pixels, 0 to 17, post command 513 to the drawing window, the same id as the menu's
  // dialogue item. Being posted, it runs after this handler has returned.
  if (sur_le_bouton(x))
    Affiche_le_super_menu_calque();
  else if (x > 17)
    Clic_de_base(x, y);
  else if (HWND d = fenetre_du_dessin())
    PostMessageA(d, WM_COMMAND, 513, 0);
}

void twtitle_palette_add_some_fonctions_aux_calques::WMMENUSELECT(TMessage& msg) {
  // For an item that opens a submenu, Windows puts its position here instead of an id. Such small
  // numbers have no entry in the table, so the hint is blank. The message sent when the menu
  // closes carries 0 and clears the hint the same way.
  const std::string t = Aide_du_super_menu_calque(LOWORD(msg.WParam));
  // Must be sent, not posted: the pointer refers to the local string, which is gone once this
  // method returns.
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WMP_STATUS_TOOLS, WPARAM(-1), LPARAM(t.c_str()));
}

void twtitle_palette_add_some_fonctions_aux_calques::Affiche_le_super_menu_calque() {
  // Tested before anything is created, so this early return has no menu or bitmap to free.
  if (aide(408)) return;
  tcol_plan* d = dessin();
  HMENU m = CreatePopupMenu();
  // Holds only the bitmaps loaded for this menu. Shared pictures are kept out of it, because
  // everything in it is deleted at the end.
  std::vector<HBITMAP> images;
  auto article = [&](HMENU menu, UINT flags, UINT id, const char* texte, std::int32_t image) {
    // Appended before its picture is set, since MF_BYCOMMAND looks the item up by id.
    wutil::Appendmenu(menu, MF_STRING | flags, id, texte);
    if (image == 0) return;
    // The module's shared picture when it has one; otherwise this menu's own.
    HBITMAP b = Image_de_menu_partagee(image);
    if (b == nullptr)
      if ((b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(image))) != nullptr) images.push_back(b);
    if (b != nullptr) wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, b, b);
  };
  // Without a drawing n is 0, so the loop does not run and plusieurs is false. The later uses of d
  // all sit behind one of those two conditions and need no null test of their own.
  const std::int32_t n = d != nullptr ? d->list_calque->Count() : 0;
  const std::int32_t actif = d != nullptr ? d->index_actif : 0;
  const bool plusieurs = n > 1;
  TCalque* calque = MainWindow_calque_actif();
  bool un_vide = false;
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = d->calque(i); c != nullptr && c->count() == 0) un_vide = true;
  const bool inverse = trec_pref.bool_check_inverser_le_sens_d_affichage_des_calques != 0;
  article(m, 0, 1001, "Ajouter un calque...", 9482);
  if (calque != nullptr && calque->count() > 0) article(m, 0, 1002, "Effacer le calque actif", 9484);
  if (plusieurs) article(m, 0, 10347, "Supprimer les calques vides", 10065);
  if (plusieurs) article(m, 0, 1003, "Supprimer un Calque", 9483);
  if (un_vide) article(m, 0, 1006, "Supprimer les calques vides", 9495);
  article(m, 0, 1005, "Renommer le calque...", 9485);
  if (plusieurs) {
    article(m, 0, 1007, "Tous les calques en un seul calque...", 9496);
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    article(m, d->visible_actif ? MF_CHECKED : 0, 1004, "Afficher seulement le calque actif", 0);
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    article(m, 0, 1008, "Inverser la visibilité", 0);
    article(m, 0, 1009, "Afficher tous les calques", 0);
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    article(m, 0, 100, "Inverser l'ordre des calques", 9533);
    // Command 101 aims at actif - 1 and 102 at actif + 1, so each is offered only if that index
    // exists. With 4 layers and actif 3, 102 is left out because index 4 is past the end.
    if (actif > 0) article(m, 0, 101, "Passer le calque sélectionné dessous", 9533);
    if (actif < n - 1) article(m, 0, 102, "Passer le calque sélectionné dessus", 9921);
    // The front is index 0 when the display order is inverted and n - 1 otherwise; the back is the
    // opposite end. Each item is left out when the layer is already there. With 4 layers, actif 0
    // and inverse true, 103 is hidden and 104 is offered. The targets computed in
    // Appliquer_la_commande_de_calque must follow the same rule.
    if (inverse ? actif != 0 : actif < n - 1) article(m, 0, 103, "Passer le calque sélectionné au premier plan", 9923);
    if (inverse ? actif != n - 1 : actif != 0) article(m, 0, 104, "Passer le calque sélectionné à l'arrière plan", 9920);
    article(m, 0, 105, "Déplacer ces calques selon une translation...", 9224);
    if (calque != nullptr && calque->count_sel() > 0) {
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      HMENU sous = CreatePopupMenu();
      // The id carries the layer's index, and skipping the active layer does not renumber the
      // others. With 3 layers and actif 1 the ids are 2000 and 2002, which the switch decodes by
      // subtracting 2000.
      for (std::int32_t i = 0; i < n; ++i)
        if (i != actif)
          if (TCalque* c = d->calque(i)) wutil::Appendmenu(sous, MF_STRING, UINT(2000 + i), c->nom.c_str());
      // From here the submenu belongs to m and is destroyed with it.
      wutil::Appendmenu(m, MF_POPUP, UINT_PTR(sous), "Déplacer sur le calque");
    }
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    article(m, options_outil_fleche.recherche_multi_calques ? MF_CHECKED : 0, 89,
            "Activer la recherche Multi-Calques", 0);
  }
  article(m, 0, 513, "Dialogue des Calques les Layers...", 9706);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  article(m, 0, 93, "Convertir les Courbes de Bézier en segments de tous les calques", 0);
  POINT p{0, 0};
  GetCursorPos(&p);
  // TPM_RETURNCMD is not given, so the choice reaches hwindow as a posted WM_COMMAND. It is
  // handled after this method has freed the menu and its pictures.
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  // A menu does not own the bitmaps of its items, so they are deleted here, and only after the
  // menu that uses them is gone.
  for (HBITMAP b : images) DeleteObject(b);
  Determiner_la_taille_de_fenetre_popup_des_calques();
}

void twtitle_palette_add_some_fonctions_aux_calques::WMCOMMAND(TMessage& msg) {
  twtitle_palette::WMCOMMAND(msg);
  Commande_de_calque(LOWORD(msg.WParam));
}

void twtitle_palette_add_some_fonctions_aux_calques::Commande_de_calque(std::int32_t id) {
  tcol_plan* d = dessin();
  // Without a drawing no command runs, not even those that leave the layers alone, such as the
  // search toggle 89.
  if (d == nullptr) return;
  Appliquer_la_commande_de_calque(*d, id);
  // The commands that change the layers without the layer refresh: the open
  // layer window shows them too (its "active layer only" box included).
  for (std::int32_t c : {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009})
    if (c == id) Remplir_la_fenetre_des_calques();
  Determiner_la_taille_de_fenetre_popup_des_calques();
}

void twtitle_palette_add_some_fonctions_aux_calques::Appliquer_la_commande_de_calque(tcol_plan& dessin, std::int32_t id) {
  tcol_plan* d = &dessin;
  // The number of layers on entry. It is not updated by commands that add or remove layers, so
  // they must count again.
  const std::int32_t n = d->list_calque->Count();
  const bool inverse = trec_pref.bool_check_inverser_le_sens_d_affichage_des_calques != 0;
  switch (id) {
    case 89: Basculer_la_recherche_multi_calques(); break;
    case 93:
      Convertir_les_courbes_du_calque_actif(*d);
      redessiner(2461);
      break;
    case 100:
      Inverser_l_ordre_des_calques(*d);
      rafraichir_les_calques(kOrdreDesCalques);
      break;
    case 101:
    case 102:
    case 103:
    case 104: {
      // One step down or up by default, replaced below for the two extremes. With 5 layers and
      // actif 2: 101 gives 1, 102 gives 3, 103 gives 4 and 104 gives 0; when inverse is true the
      // last two swap.
      std::int32_t vers = d->index_actif + (id == 101 ? -1 : 1);
      if (id == 103) vers = inverse ? 0 : n - 1;
      if (id == 104) vers = inverse ? n - 1 : 0;
      // When the move returns false nothing is refreshed, so no redraw with the order code takes
      // place.
      if (Deplacer_le_calque_actif(*d, vers)) rafraichir_les_calques(kOrdreDesCalques);
      break;
    }
    case 105: Deplacer_ces_calques_selon_une_translation(this); break;
    case 513:
      if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 513, 0);
      break;
    case 1001: {
      if (aide(504)) break;
      // Zeroed, so the prompt starts empty. It has room for 100 bytes and the terminator, and its
      // size must agree with the 101 passed on the next line.
      char nom[101] = {};
      // Leaves before the layer is allocated, so a refused name changes nothing.
      if (!Get_un_nom(hwindow, nom, 101, true)) break;
      d->list_calque->Add(new TCalque(nom));
      // Counted again after the Add: with 3 layers before, the new one is at index 3 and becomes
      // the active one.
      d->index_actif = d->list_calque->Count() - 1;
      redessiner(1502);
      MainWindow_selection_changer();
      break;
    }
    case 1002:
      if (aide(504)) break;
      Effacer_le_calque_actif(*d);
      MainWindow_selection_changer();
      redessiner(1540);
      // Posted, so the drawing window handles 797 once this command has finished.
      if (Disque_window_services() != nullptr && Disque_window_services()->Button_bitmap_function)
        PostMessageA(fenetre_du_dessin(), WM_COMMAND, 797, 0);
      break;
    case 1003:
      if (aide(504)) break;
      Supprimer_le_calque_actif(*d);
      MainWindow_selection_changer();
      Invalidate();
      redessiner(1505);
      break;
    case 1004:
      if (aide(504)) break;
      d->visible_actif = !d->visible_actif;
      redessiner(-1);
      panneau_des_calques();
      break;
    case 1005: {
      if (aide(504)) break;
      if (TCalque* c = d->calque_actif()) {
        char nom[101] = {};
        // The prompt opens on the present name, bounded by the buffer. The layer is renamed only
        // if Get_un_nom returns true; the refreshes below run either way.
        Copier_un_nom_borne(nom, sizeof nom, c->nom.c_str());
        if (Get_un_nom(hwindow, nom, 101, true)) c->nom = nom;
      }
      panneau_des_calques();
      redessiner(1503);
      break;
    }
    case 1006:
      if (aide(504)) break;
      Supprimer_les_calques_vides_et_activer_le_premier(*d);
      redessiner(-1);
      panneau_des_calques();
      MainWindow_selection_changer();
      break;
    case 1007: {
      if (aide(504)) break;
      // Asked before anything is touched: any answer but Yes leaves the layers as they were.
      if (MessageBox(hwindow, 8306, MB_YESNO | MB_ICONQUESTION) != IDYES) break;
      // The cursor in place is kept so that it can be put back once the merge and its refreshes
      // are done.
      HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      d->combine_en_un_seul_plan();
      // The old index may no longer exist after the merge: a former 3 would point past the single
      // remaining layer. It is reset before calque_actif() is called.
      d->index_actif = 0;
      // Made visible explicitly, so the merged drawing does not vanish if the layer was hidden.
      if (TCalque* c = d->calque_actif()) c->visible = 1;
      redessiner(1811);
      Invalidate_les_panneaux();
      MainWindow_selection_changer();
      SetCursor(avant);
      break;
    }
    case 1008:
    case 1009:
      if (aide(504)) break;
      if (id == 1008)
        Inverser_la_visibilite_des_calques(*d);
      else
        Montrer_tous_les_calques(*d);
      redessiner(-1);
      panneau_des_calques();
      MainWindow_selection_changer();
      break;
    case 9186:
      if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 9186, 0);
      break;
    case 10347:
      Supprimer_les_calques_vides_en_gardant_l_actif(*d);
      MainWindow_selection_changer();
      Invalidate_les_panneaux();
      redessiner(-1);
      Invalidate();
      break;
    default:
      // The layers of the "Déplacer sur le calque" submenu. With n = 3, ids 2000 to 2002 give
      // indices 0 to 2, and 2003 is ignored. Other unknown ids also end here without effect, which
      // matters because WMCOMMAND passes on every id it receives.
      if (id >= 2000 && id < 2000 + n) {
        if (aide(504)) break;
        if (Deplacer_la_selection_sur_le_calque(*d, id - 2000)) {
          MainWindow_selection_changer();
          redessiner(-1);
        }
      }
      break;
  }
}
