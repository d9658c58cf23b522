// What the control centre does with a command id (its tiles, picture
// buttons and pop-up menus all end here), and its own operations: line
// thickness tiles, gradient kinds, stroke widths, transparency, element
// animation, the coordinate screen. Every id it does not handle goes
// unchanged to the drawing window's command dispatch.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "files/fenetres_des_fichiers.h"  // the JPEG browser and the FTP exchange
#include "foundation/touches.h"  // touche
#include "foundation/wmain_state.h"       // video_inverse
#include "foundation/kv_ini.h"            // Global_ini_Write_boolean_preference
#include "foundation/pascal_math.h"       // rnd: halves to even
#include "foundation/relation.h"          // log_pouce_to_10mm
#include "foundation/echec_signale.h"    // Signaler_l_echec
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "foundation/wutil.h"             // sDecimal
#include "framework/message_box.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformations.h"           // tangage
#include "model/font_ob2.h"
#include "model/index_color.h"            // T_index_color, T_Col_point_couleur
#include "model/tforme_color.h"           // col_point_couleur_degrade: the passing colours
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"          // tforme_ligne
#include "model/tformedk.h"               // tformedk_demisphere
#include "model/wformes2.h"               // Tforme_indice
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "panels/fenetre_iconique.h"    // Basculer_la_fenetre_iconique
#include "panels/ruban_services.h"        // plein_ecran_de_l_inventeur
#include "panels/wpanel_graduate.h"        // Solo_Ajouter_ces_couleurs_passageres, Repeindre_les_panneaux_du_degrade
#include "framework/color_chooser.h"     // tw_color_surgissante
#include "platform/win/dialogs.h"        // MB_YESNO, IDYES
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outils.h"                  // Ttool_drawing
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Exact class test: an object of a class derived from T does not match, where dynamic_cast would
// accept it. Null gives false, and the null test must stay first because typeid on a null object
// throws.
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}


// True is stored as -1, and any other nonzero value also counts as true: 1 becomes 0, and the next
// call gives -1.
void inverser(LongBool& v) { v = v != 0 ? 0 : -1; }

// Null both when there is no drawing window and when it has no handle yet; the callers test the
// result before using it.
HWND fenetre_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }

// Waits until the drawing window has carried the command out, so code after the call sees its
// effect.
void envoyer_au_dessin(WPARAM w, LPARAM l) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, w, l);
}
// Only queues the command and returns; the drawing window acts once the current message has been
// dealt with.
void poster_au_dessin(WPARAM w) {
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, w, 0);
}

// Invalidates the selection's part of the drawing window: before a change
// (`apres` false, what it covers now) or after it; `a_l_instant` updates
// the window at once, otherwise the paint waits for the change's end.
void invalider_la_selection(bool apres, bool a_l_instant = true) {
  if (Disque_window != nullptr) Disque_window->Invalide_seulement_le_rectangle_de_la_selection(apres, a_l_instant);
}

// Redraws the drawing window recording an undo step labelled by string `id`.
void redessiner(std::int32_t id) {
  if (Disque_window != nullptr) Disque_window->Redraw(id);
}

// The selected paths (class Tforme_dessin exactly) of the active layer.
template <typename F>
bool sur_chaque_chemin(F f) {
  // The result tells whether at least one path was visited. Callers use it to avoid an undo step
  // or a repaint when the selection holds only other classes, is empty, or there is no active
  // layer.
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return false;
  bool change = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* e = calque->formindex(i);
    if (!est<Tforme_dessin>(e)) continue;
    // The exact class test above guarantees that this reference cast cannot throw. The callback
    // runs before calcul(), so the path is recalculated from the values just set.
    f(*dynamic_cast<Tforme_dessin*>(e));
    e->calcul();
    change = true;
  }
  return change;
}

// The ids handed to the drawing window as they are.
bool a_transmettre(std::int32_t id) {
  // WMCOMMAND asks this before its switch, so an id accepted here never reaches a case of the same
  // number. Before adding one, check that it has no case below.
  static constexpr std::int32_t kIds[] = {32,  88,   101,  133,  515,  729,  766,  784,   795,   860,   883,
                                          1202, 9162, 9436, 9643, 9670, 9999, 10142, 10145, 10245};
  if (id >= 501 && id <= 513) return true;
  if (id >= 517 && id <= 520) return true;
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

}  // namespace

// An id passes through several filters in a fixed order: those forwarded as they are, the
// dimension and index handlers, the switch, then the numeric ranges. Whatever is left goes to the
// drawing window, and the first filter that takes an id ends its route.
void TWindowControle::WMCOMMAND(TMessage& msg) {
  // Only the low word is the id. The final forward uses the whole WParam and LParam instead, so
  // nothing of the message is lost there.
  const std::int32_t id = LOWORD(msg.WParam);
  TCalque* calque = MainWindow_calque_actif();
  if (a_transmettre(id)) return envoyer_au_dessin(WPARAM(id), 0);
  // Each handler returns true when the id was its own, and nothing after it then runs.
  if (Commande_de_cotation(id) || Commande_d_indice(id)) return;
  switch (id) {
    case 6497:
      return Antialiasing();
    case 6498:
      return Antialiasing_combler_les_pixels_noirs();
    case 6499:
      return Antialiasing_combler_les_pixels_clair();
    case 6496:
      return Antialiasing_intervertir_les_couleurs_impactees();
    case kCommandeFenetreIconique:
      return Basculer_la_fenetre_iconique(parent);
    case kCommandeImageCyan:
      // The drawing window's cyan search; 9547 here is the path midpoint.
      if (est<Tforme_TBitMap>(calque != nullptr ? calque->last_selection() : nullptr)) envoyer_au_dessin(9547, 0);
      return;
    case kCommandeImageOpposee:
      // The drawing window's opposite hue; 9516 here raises dimension ticks.
      if (est<Tforme_TBitMap>(calque != nullptr ? calque->last_selection() : nullptr)) envoyer_au_dessin(9516, 0);
      return;
    case 118:
      if (fenetres_des_fichiers.navigateur_jpeg) fenetres_des_fichiers.navigateur_jpeg(Disque_window);
      return;
    case 120:
    case 232:
      return poster_au_dessin(WPARAM(id));
    case 122:
      return Sauvegarder(msg.LParam);
    case 1014:
      // Switches the mode, where 9542 and 9543 set it to a given state. The flag changes before
      // Actualiser() so that the rebuild is made for the new mode.
      afficher_les_cotations = !afficher_les_cotations;
      return Actualiser();
    case 1514:
      return poster_au_dessin(241);
    case 9304:
      // The "Grille" text opens the grid's pop-up here; the grid picture
      // above it posts 9304 to the drawing window, which switches the grid.
      if (Disque_window != nullptr) Disque_window->Option_la_grille_de_repere();
      return;
    case 9320:
      // The state of Ctrl is read when the command arrives and picks which of the two ids is
      // posted.
      return poster_au_dessin(touche(VK_CONTROL) ? 119 : 9320);
    case 9325:
      video_inverse = !video_inverse;
      if (Disque_window != nullptr && Disque_window->window_outils != nullptr)
        Disque_window->window_outils->Set_etat_noir_blanc();
      if (Disque_window != nullptr) Disque_window->Redraw(-1);
      return;
    case 9367:
      if (plein_ecran_de_l_inventeur) plein_ecran_de_l_inventeur();
      return;
    case 9419:
      // The command goes on only after Yes; refusing drops it with nothing changed.
      if (MessageBox(hwindow, 8934, MB_YESNO | MB_ICONQUESTION) == IDYES) envoyer_au_dessin(9419, 0);
      return;
    case 9462:
      if (fenetres_des_fichiers.envoyer_des_fichiers) fenetres_des_fichiers.envoyer_des_fichiers(this);
      return;
    case 9463:
      if (fenetres_des_fichiers.dossier_distant) fenetres_des_fichiers.dossier_distant(this);
      return;
    case 9499:
      if (fenetres_des_fichiers.ouvrir_un_fichier) fenetres_des_fichiers.ouvrir_un_fichier(this);
      return;
    case 9473:
      return Creer_une_animation();
    case 9500:
      return Valider_la_sauvegarde();
    case 9501:
      // Character 27 is Escape, so this button takes the same route as a WM_CHAR for that key.
      Post_Message(WM_CHAR, 27, 0);
      return;
    case 9502:
      return Changer_le_format();
    case 9503:
      // The preference lives in memory as 0 or -1 but is written as a plain boolean, hence the
      // comparison on the next line.
      trec_pref.afficher_index = trec_pref.afficher_index != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2156, trec_pref.afficher_index != 0);
      invalider_la_selection(true);
      // A mouse move without buttons, at position (0, 0), makes the drawing window run its mouse
      // handling at once, without waiting for the user to move.
      if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_MOUSEMOVE, 0, 0);
      return;
    case 9504:
      trec_pref.direction_des_vecteurs = trec_pref.direction_des_vecteurs != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2170, trec_pref.direction_des_vecteurs != 0);
      invalider_la_selection(true);
      return;
    case 9505:
      return Menu_des_transparences();
    case 9506:
      // Setting both ends to 1 gives a dimension to a path that had none. Switching the curve on
      // also switches on the colour and the closed form; switching it off leaves those two as they
      // are.
      if (sur_chaque_chemin([](Tforme_dessin& d) {
            d.cotation.debut = d.cotation.fin = 1;
            inverser(d.cotation.bool_check_incurver);
            if (d.cotation.bool_check_incurver != 0) d.cotation.bool_check_colore = d.cotation.bool_check_ferme = -1;
          }))
        redessiner(1336);
      return;
    case 9507:
      // Unlike 9506, this flips one flag and leaves debut and fin alone. The undo step is recorded
      // only if a path was really visited.
      if (sur_chaque_chemin([](Tforme_dessin& d) { inverser(d.cotation.bool_check_colore); }))
        redessiner(1336);
      return;
    case 9508:
      if (sur_chaque_chemin([](Tforme_dessin& d) { inverser(d.cotation.bool_check_inverse); }))
        redessiner(1336);
      return;
    case 9510:
      if (sur_chaque_chemin([](Tforme_dessin& d) { inverser(d.cotation.bool_check_ferme); }))
        redessiner(1336);
      return;
    case 9513:
      return Transparence_de_la_selection(255, true);
    case 9514:
    case 9515:
    case 9516:
    case 9517: {
      // The even ids raise and the odd ones lower: 9514 and 9516 add 500, 9515 and 9517 take it
      // away.
      const std::int32_t pas = id == 9514 || id == 9516 ? 500 : -500;
      const bool c = touche(VK_CONTROL), s = touche(VK_SHIFT);
      const bool simple = id == 9514 || id == 9515;
      sur_chaque_chemin([&](Tforme_dessin& d) {
        auto& k = d.cotation;
        // Ctrl: both ticks; Shift: the second; otherwise the first.
        if (simple) {
          // Moving a tick of the simple pair also turns the ticks on.
          k.bool_check_Taquet = -1;
          if (c || !s) k.cota_taquet_superieur += pas;
          if (c || s) k.cota_taquet_inferieur += pas;
        } else {
          // In this pair a plain click moves the inferior value and Shift the superior one: 9517
          // without a key takes 500 from cota_taquet_inf_double, and with Ctrl from both.
          if (c || s) k.cota_taquet_sup_double += pas;
          if (c || !s) k.cota_taquet_inf_double += pas;
        }
      });
      invalider_la_selection(true);
      if (id == 9515 && Disque_window != nullptr)
        Disque_window->Selection_changer(true, T_afficher, T_Set_dirty);
      else
        MainWindow_selection_changer();
      return;
    }
    case 9518: case 9519: case 9520: case 9521: case 9522: case 9523:
      // The width follows from the id, 9518 giving 100 and 9523 giving 600, so the ids must stay
      // consecutive and agree with the captions of the tiles.
      return Attribuer_un_twips((id - 9517) * 100);
    case 9541:
      return Commutateur_divadudidiv();
    case 9542:
      afficher_les_cotations = true;
      return Actualiser();
    case 9543:
      afficher_les_cotations = false;
      if (Afficher_une_rotation() && Disque_window->window_outils != nullptr)
        Disque_window->window_outils->revenir_a_l_outil_fleche();
      return Actualiser();
    case 9544:
      if (Disque_window != nullptr && Disque_window->window_outils != nullptr)
        Disque_window->window_outils->revenir_a_l_outil_fleche();
      return;
    case 9545:
    case 9546:
      // One body serves both ids: 9546 sets the flag and 9545 clears it, so repeating a command
      // changes nothing more.
      trec_pref.bool_afficher_de_petits_onglets = id == 9546 ? -1 : 0;
      wmain_resize();
      Global_ini_Write_boolean_preference(2231, id == 9546);
      return;
    case 9549:
      afficher_les_cotations = false;
      return Actualiser();
    case 10183:
      return Ouvrir_l_ecran_des_coordonner();
    case 10309:
    case 10310:
    case 10311:
      return Placer_un_gradian(id);
    case 10312:
    case 10313:
      if (Disque_window != nullptr && Disque_window->window_outils != nullptr)
        Disque_window->window_outils->Actu_l_indication_de_mode_Gdi_God(id == 10312 ? TEGPA_plus : TEGPA_Gdi);
      return;
    case 10316:
      // The start screen's "Purple" tile: the main frame's. The dimension
      // model 3 carries its own id, so this one is the frame's alone.
      if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WM_SYSCOMMAND, 10316, 0);
      return;
    case 10619:
      return Afficher_le_menu_popip_des_gradians_memoriser();
    case 19601:
      if (calque != nullptr) {
        for (std::int32_t i = 0; i < calque->count_sel(); ++i)
          if (TForme* f = calque->formindex(i)) {
            // Each selected form, whatever its class, gets its own tangage object, built around
            // its own middle.
            f->set_deformation(new tangage(f, f->get_millieu_x(), f->get_millieu_y(), 1.0471975511965979, 60));
            f->calcul();
          }
        if (Disque_window != nullptr) Disque_window->Redraw(-1);
        MainWindow_selection_changer();
      }
      return;
    case 19602:
      if (calque != nullptr) {
        try {
          // The undo step comes after the join and inside the try, so a join that throws records
          // none.
          calque->Relier_ces_segments_en_un_polygones();
          redessiner(1345);
        } catch (const std::exception&) {
          // The join builds its polygon apart and changes the layer only at
          // its end, so a failure leaves the drawing as it was; it is said.
          Signaler_l_echec("Relier les segments en un polygone");
        }
      }
      return;
    default:
      break;
  }
  if (id >= 734 && id <= 743) return Couleurs_passageres(id);
  if (id >= 1500 && id <= 1513) {
    // The chooser is found by its place: Ouvrir_l_ecran_des_coordonner adds it third, after the
    // two edits. If that order changed, the cast would give null and these commands would do
    // nothing.
    auto* op = dynamic_cast<Tchoose_operation*>(widget(2));
    if (op == nullptr || (id <= 1510 && !bool_afficher_l_ecran_des_coordonner)) return;
    // Ids 1500 to 1513 become operations 1 to 14. Up to 1510 the coordinate screen must also be
    // open; the last three need only the chooser.
    op->operation = std::uint8_t(id - 1499);
    Redraw(-1);
    return;
  }
  // The id carries the percentage: 19500 gives 0, 19550 gives 50 × 255 / 100 = 127 with the
  // fraction dropped, and 19600 gives 255.
  if (id >= 19500 && id <= 19600) return Transparence_de_la_selection((id - 19500) * 255 / 100, false);
  // Not the control centre's: the drawing window does it as from its menu.
  envoyer_au_dessin(msg.WParam, msg.LParam);
}

// ---- the control centre's own operations -------------------------------------------------------

void TWindowControle::Transparence_de_la_selection(std::int32_t valeur, bool opaque) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr || calque->count_sel() == 0) return;
  // Every selected form takes the value, not only the paths. It is narrowed to a byte, so callers
  // must pass 0 to 255.
  for (std::int32_t i = 0; i < calque->count_sel(); ++i)
    if (TForme* f = calque->formindex(i)) f->Set_transparent(std::uint8_t(valeur));
  // Only the "Opaque" entry also resets the drawing tool. The 100% entry gives the selection the
  // same 255 but leaves the tool as it is.
  if (opaque && Disque_window != nullptr && Disque_window->window_outils != nullptr)
    Disque_window->window_outils->Attribuer_la_transparence(255);
  redessiner(1522);
}

void TWindowControle::Menu_des_transparences() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 19500, "Transparent");
  wutil::Appendmenu(m, MF_STRING, 9513, "Opaque");
  TCalque* calque = MainWindow_calque_actif();
  TForme* premier = calque != nullptr ? calque->first_selection() : nullptr;
  // The first selected form alone decides whether the three bitmap entries appear.
  if (est<Tforme_TBitMap>(premier)) {
    wutil::Appendmenu(m, MF_STRING, 729, "Colorimétrie...");
    wutil::Appendmenu(m, MF_STRING, 9670, "Divadudidiv...");
    wutil::Appendmenu(m, MF_STRING, 9643, "Champ de bits...");
  }
  // Ten columns of ten percentages, the first beside the named entries.
  for (std::int32_t n = 1; n <= 100; ++n)
    wutil::Appendmenu(m, MF_STRING | ((n - 1) % 10 == 0 ? MF_MENUBARBREAK : 0), UINT_PTR(19500 + n),
                (std::to_string(n) + " " + "%").c_str());
  POINT c{0, 0};
  GetCursorPos(&c);
  // No flag asks for the choice as a return value, so Windows sends it to this window as
  // WM_COMMAND and it ends in WMCOMMAND. The call returns once the menu is closed, which is why
  // the menu can be destroyed right after.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TWindowControle::Commutateur_divadudidiv() {
  // The widgets and the cached bitmap are dropped first because Actualiser() rebuilds the panel at
  // the end. The handle is set to null after its deletion so that nobody uses or frees it again.
  liste_rectangle->FreeAll();
  if (is_bitmap_chromatique != nullptr) {
    DeleteObject(is_bitmap_chromatique);
    is_bitmap_chromatique = nullptr;
  }
  const char* valeur = "Non";
  // When the option is on, a press turns it off and forces the colours. Otherwise the press flips
  // the forcing, and the option becomes its opposite: from forced, the forcing turns false, valeur
  // is "Oui" and the stored flag is -1.
  if (Options_sans_divadudidiv()) {
    trec_pref.bool_options_sans_divadudidiv_dans_le_panneau_de_controle = 0;
    bool_forcer_l_affichage_des_couleurs = true;
  } else {
    bool_forcer_l_affichage_des_couleurs = !bool_forcer_l_affichage_des_couleurs;
    valeur = bool_forcer_l_affichage_des_couleurs ? "Non" : "Oui";
  }
  // The flag is derived from the very text that is then saved, so the running state and the saved
  // setting cannot disagree.
  trec_pref.bool_options_sans_divadudidiv_dans_le_panneau_de_controle = std::string(valeur) == "Oui" ? -1 : 0;
  RegWritePrivateProfileString("Préférence", "Options sans divadudidiv dans le panneau de crontrôle", valeur);
  Actualiser();
}

void TWindowControle::Couleurs_passageres(std::int32_t commande) {
  // The chosen preset becomes the passing colours, which the selection's
  // elements then take as their stops.
  Solo_Ajouter_ces_couleurs_passageres(commande);
  TCalque* calque = MainWindow_calque_actif();
  // The preset has already been taken by now, so choosing one with nothing selected still changes
  // the passing colours and leaves the drawing alone.
  if (calque == nullptr || calque->count_sel() == 0 || !col_point_couleur_degrade) return;
  const T_Col_point_couleur& passageres = *col_point_couleur_degrade;
  // The paint is held while the selection is visited.
  invalider_la_selection(false, false);
  bool change = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* f = calque->formindex(i);
    if (f == nullptr) continue;
    // The old stops go before the new ones come in; otherwise the preset would be mixed with the
    // form's earlier gradient.
    if (f->col_degra == nullptr)
      f->col_degra = std::make_unique<T_Col_point_couleur>();
    else
      f->col_degra->Freeall();
    // Each form receives clones, so its list shares no stop with the preset or with another form.
    for (std::int32_t k = 0; k < passageres.Count(); ++k)
      if (T_index_color* arret = passageres.stop(k)) f->col_degra->insert(arret->Clone());
    // The kind of gradient is set too: applying a preset replaces whatever kind the form had with
    // the parallel one.
    f->degrader.degrader = degra_parallele;
    f->calcul();
    change = true;
  }
  // Nothing is marked dirty or refreshed unless a form took the colours. After a change come the
  // drawing, then this panel, the gradient panels and the parent window.
  if (!change) return;
  if (Disque_window != nullptr) Disque_window->Set_dirty();
  invalider_la_selection(true);
  Actualiser();
  Repeindre_les_panneaux_du_degrade(true, true, true);
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
}

void TWindowControle::Placer_un_gradian(std::int32_t commande) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  // What the selection covers now is invalidated before the loop, since closing a path or
  // recalculating it may change its extent; the second call after the loop covers the new one.
  invalider_la_selection(false);
  bool change = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* f = calque->formindex(i);
    if (f == nullptr) continue;
    // An open path that can be closed is closed before it takes the gradient.
    if (f->get_elements() != nullptr && f->fermable()) f->fermer_dessin();
    // 10309 gives kind 1, 10310 kind 3 and 10311 kind 4; the numbers are values of type_degrader
    // and skip 2.
    f->degrader.degrader = type_degrader(commande == 10309 ? 1 : commande == 10310 ? 3 : 4);
    // Stops already present are kept, so changing the kind does not lose the chosen colours. Only
    // a form without a list gets the default, blue at 0 to white at 1000.
    if (f->col_degra == nullptr) {
      f->col_degra = std::make_unique<T_Col_point_couleur>();
      f->col_degra->insert(new T_index_color(0, RGB(0, 0, 255), true));
      f->col_degra->insert(new T_index_color(1000, RGB(255, 255, 255), true));
    }
    f->calcul();
    change = true;
  }
  if (!change) return;
  invalider_la_selection(true);
  MainWindow_selection_changer();
}

void TWindowControle::Attribuer_un_twips(std::int32_t largeur) {
  bool premier = true;
  // The erasing sits inside the callback so that a selection without a path invalidates nothing.
  // It must run before the width changes, while the path still has its old extent.
  if (sur_chaque_chemin([&](Tforme_dessin& d) {
        // What the old strokes covered is erased once, before the first change.
        if (premier) invalider_la_selection(false);
        premier = false;
        // Both width fields take the same value, in twips.
        d.epaisseur = d.epaisseur_went = largeur;
      })) {
    invalider_la_selection(true);
    MainWindow_selection_changer();
  }
}

void TWindowControle::Creer_une_animation() {
  TCalque* calque = MainWindow_calque_actif();
  // One command starts and stops the animation, and this flag decides which. It is set even
  // without an active layer, where no timer starts, so the next call still goes through the
  // stopping part.
  if (!bool_animation) {
    bool_animation = true;
    if (calque != nullptr) {
      calque->vide_selection();
      // The number of elements is taken once at the start, along with the first index; the timer
      // is started only after both are set.
      nombre_d_element = calque->count();
      element_courant = 0;
      Set_Timer(kTimerCentreAnimation, 100);
    }
    return;
  }
  bool_animation = false;
  Kill_timer(kTimerCentreAnimation);
  // Stopping makes every form of the layer visible, without regard to the state it had before the
  // start.
  if (calque != nullptr)
    for (std::int32_t i = 0; i < calque->count(); ++i)
      if (TForme* f = calque->forme(i)) f->visible = true;
  wmain_MainWindow_invalidate();
  // The invalidation only marks the area; this makes the drawing window paint it now, before the
  // selection update.
  if (HWND d = fenetre_du_dessin()) UpdateWindow(d);
  MainWindow_selection_changer();
}

void TWindowControle::Ouvrir_l_ecran_des_coordonner() {
  liste_rectangle->FreeAll();
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t w = W(), b = B();
  // The edits and choosers of the screen; the same places as its rebuild.
  auto* x = new Tedit_coordonner_x(120, 16, 320, 54);
  // The x edit alone starts selected, and it is marked before it joins the list.
  x->selected = true;
  Ajouter(x);
  Ajouter(new Tedit_coordonner_y(360, 16, 560, 54));
  // This must stay the third widget added, because WMCOMMAND fetches it as widget(2).
  Ajouter(new Tchoose_operation(4, 16, 100, 54));
  Ajouter(new TEffectuer(580, 16, 640, 54));
  Ajouter(new Tchoose_unit(660, 32, 740, 54));
  Ajouter(new Tchoose_absolute_or_relative(760, 32, 820, 54));
  if (w > 708) Ajouter(new TEchap(w - 50, 8, w - 20, 18));
  if (w > 850) Ajouter(new THelp(w - 20, b - 20, w - 6, b - 6));
  // The flags are set before the redraw and the timer, and WMCOMMAND tests this one before it
  // accepts operations 1500 to 1510.
  bool_afficher_l_ecran_des_coordonner = true;
  bool_coordinate = true;
  Redraw(-1);
  SetFocus(hwindow);
  Set_Timer(kTimerCentreCoordonnees, 100);
}

void TWindowControle::Proc_ajouter_les_epaisseurs_de_lignes() {
  TCalque* calque = MainWindow_calque_actif();
  TForme* premier = calque != nullptr && calque->count_sel() > 0 ? calque->first_selection() : nullptr;
  // The current width is held in whole tenths of a millimetre to be compared with the tiles. -1
  // stands for no selection and equals no tile, so none is marked.
  const std::int32_t c = premier != nullptr ? log_pouce_to_10mm(premier->epaisseur) : -1;
  const std::int32_t w = W();
  const std::int32_t N = w >= 1000 ? 20 : w >= 800 ? 15 : 10;
  auto libelle = [](double v) {
    char t[32] = {};
    std::snprintf(t, sizeof t, "%g", v);
    std::string s = t;
    // The label uses the decimal sign of the settings, and a single digit gets a zero: with a
    // comma, 2.5 becomes "2,5" and 2 becomes "2,0", while 10 stays "10".
    for (char& k : s)
      if (k == '.') k = sDecimal[0];
    if (s.size() == 1) s += std::string(1, sDecimal[0]) + "0";
    return s;
  };
  for (std::int32_t i = 1; i <= N; ++i)
    for (std::int32_t j = 1; j <= 3; ++j) {
      // The rows follow one another. With N = 20 they run from 0.1 to 2.0, 2.1 to 4.0 and 4.1 to
      // 6.0 mm. Shift multiplies by 10, Ctrl by 5, and both together by 50.
      double v = double((j - 1) * N + i) / 10;
      if (bool_shift) v *= 10;
      if (bool_ctrl) v *= 5;
      const std::int32_t x = 342 + 32 * i;
      // Columns too close to the right edge are dropped, but the values still count on N: at a
      // width of 1000, column 18 at x = 918 is the last one, and the second row still begins at
      // 2.1.
      if (x + 58 >= w) continue;
      const std::int32_t dixiemes = rnd(10 * v);
      // With Ctrl, odd tenths are left out of the second and third rows: 2.1 × 5 gives 105 tenths
      // and is dropped, 2.2 × 5 gives 110 and stays. The first row keeps them all.
      if (bool_ctrl && dixiemes % 2 != 0 && j != 1) continue;
      auto* t = new TSizeControle(x, 20 * (j - 1), x + 20, 20 * j, libelle(v), "", 0);
      // The comparison is made in whole tenths, not on the floating value, so rounding noise in v
      // cannot hide the match.
      t->affecter = dixiemes == c;
      Ajouter(t);
    }
  // The zero tile is added at any width, in the column left of the computed ones, which start at x
  // = 374.
  Ajouter(new TSizeControle(344, 0, 364, 21, std::string("0") + sDecimal[0] + "0", "", 0));
  if (344 + 58 < w) Ajouter(new TSizeControle(345, 20, 365, 40, "0.2", "", 0));
}

void TWindowControle::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF couleur = COLORREF(msg.LParam);
  TCalque* calque = MainWindow_calque_actif();
  // The mode decides who takes the colour: the selected paths' dimensions when dimensions are
  // shown, the index bubble otherwise.
  if (afficher_les_cotations) {
    bool change = false;
    if (couleur_contour || couleur_cotation) {
      // The contour choice wins over the dimension one and stores the complement of the 24-bit
      // colour: red, 0x0000FF, becomes 0xFFFF00, which is cyan.
      const COLORREF c = couleur_contour ? (couleur ^ 0xFFFFFF) : couleur;
      change = sur_chaque_chemin([&](Tforme_dessin& d) { d.cotation.une_couleur_bien_choisie = c; });
    }
    // The request is good for one colour only. Both flags fall even when no path took it, so a
    // later colour is not applied by surprise.
    couleur_contour = couleur_cotation = false;
    if (change) {
      if (Disque_window != nullptr) Disque_window->Set_dirty();
      invalider_la_selection(true);
      MainWindow_selection_changer();
    }
    // The chooser is closed by a posted message, so it goes away after the current message has
    // been handled and not in the middle of it.
    if (my_color_picker != nullptr && my_color_picker->hwindow != nullptr)
      PostMessageA(my_color_picker->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  // The index bubble's part chosen by its colour command takes the colour.
  if (calque != nullptr) Appliquer_la_couleur_de_l_indice(couleur);
}
