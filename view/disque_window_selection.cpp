// The selection-change refresh of the drawing window: after every change of
// the selection or of the document, the modified mark, the tool-bar
// buttons, the menu items, the current attributes and the windows that
// follow the selection are brought in line with the document. Windows that
// do not exist are skipped.
#include <typeinfo>  // exact classes

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/messages_prives.h"
#include "framework/occupation.h"      // occuper, libre: the typography button's busy mark
#include "view/outil_palette.h"        // TOutilWindow::Redraw
#include "model/actions_comptees.h"  // apres_une_copie_du_dessin
#include "model/liste_variable.h"  // Liste_variable_vide
#include "view/fenetre_des_calques.h"  // liste_des_images_services, Changer_le_dessin_de_la_fenetre_des_calques
#include "foundation/relation.h"        // log_pouce_to_10mm, _10mm_to_log_pouce
#include "model/calque.h"               // TCalque
#include "model/col_plan.h"             // tcol_plan, Tannuler_list
#include "model/font_ob2.h"            // elementlist
#include "model/selection_list.h"       // tcol_select
#include "model/tforme_buffer.h"        // tforme_buffer
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "model/tforme_textes.h"        // tforme_text, tforme_ligne, tforme_little_texte, TForme_bloc_de_true_type
#include "model/tool_defaults.h"        // ppr.Rec_dess
#include "model/wformes2.h"             // tforme_groupe, tforme_Interpolation
#include "platform/gdi/gdi.h"           // CreateBitmap
#include "platform/win/menus.h"         // EnableMenuItem, CheckMenuItem, SetMenuItemBitmaps
#include "platform/win/win.h"           // ShowWindow, IsWindowVisible, GetSystemMetrics
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre, Fenetre_cadre_handle
#include "framework/fenetres_singulieres.h"  // the first pop-up bar
#include "foundation/trec_pref.h"            // trec_pref
#include "framework/status_line.h"      // Unit_status::Dimension
#include "framework/wmain_services.h"            // Masquer_le_bouton_de_la_barre, barre_d_outils_principale, wmain_services
#include "foundation/wmain_state.h"          // fenetres_enfants_creees
#include "view/fenetres_de_couleur.h"  // the histogram follows the selection
#include "view/accroche_guides.h"       // dialogue_liste_des_guides
#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide
#include "view/disque_window.h"         // TDisque_window
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/dialogues_de_la_vue.h"  // Selection_changee
#include "view/disque_window_base.h"
#include "view/disque_window_photos.h"  // Actualiser_la_fenetre_exif
#include "framework/help_dialogs.h"  // Dessin_a_une_derniere_selection
#include "view/dialogues_d_attributs.h"  // Recharger_les_dialogues_d_attributs
#include "view/outil_rectangle.h"      // texture_filename_selected
#include "view/panneaux_state.h"       // rafraichir_les_panneaux_de_la_selection, redessiner_le_curseur_du_zoom
#include "view/ruban_state.h"          // Win_ruban
#include "view/menu_contextuel.h"      // Check_Menu_projection_In_between
#include "model/wcarac.h"              // Redraw_les_fenetres_caracteres, the character windows
#include "model/file_names.h"          // Tlist_fonte
#include "platform/vcl/sysutils.h"     // AnsiCompareText
#include "view/controles_palette.h"    // TResize_ligne
#include "view/outils.h"               // Ttool_drawing
#include "view/typographie_services.h"  // services_typographiques, redessiner_le_bouton_typographique
#include "model/positionnement_fwd.h"  // positionnement_redessiner
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

Tafficher_seulement_les_pictogrammes mode_du_rafraichissement = T_afficher;

void griser(HMENU m, UINT id, bool gris) {
  if (m != nullptr) EnableMenuItem(m, id, MF_BYCOMMAND | (gris ? MF_GRAYED : MF_ENABLED));
}
void cocher(HMENU m, UINT id, bool coche) {
  if (m != nullptr) CheckMenuItem(m, id, MF_BYCOMMAND | (coche ? MF_CHECKED : MF_UNCHECKED));
}

// A path made of one straight segment.
bool segment(TForme* f) { return est<Tforme_dessin>(f) && f->is_une_ligne(); }
bool avec_tableau(TForme* f) { return f != nullptr && f->get_listtabpt() != nullptr; }
std::int32_t noeuds(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && d->Get_elements() != nullptr ? d->Get_elements()->count() : 0;
}

// The picture of the typed-variables item (menu 519), both check states
// alike: the list holds no variable; it holds some and nothing is
// selected; the selected element has none; it has some.
enum class TVariables_du_menu { aucune_variable, rien_de_selectionne, element_sans, element_avec };

HBITMAP image_des_variables(TVariables_du_menu etat) {
  static HBITMAP images[4] = {};
  const int k = int(etat);
  if (images[k] != nullptr) return images[k];
  constexpr int kCote = 13;
  std::uint32_t pixels[kCote * kCote];
  for (auto& p : pixels) p = 0xFFFFFF;
  auto mettre = [&](int x, int y) { pixels[y * kCote + x] = 0x000000; };
  switch (etat) {
    case TVariables_du_menu::aucune_variable:  // a dash
      for (int x = 3; x <= 9; ++x) mettre(x, 6);
      break;
    case TVariables_du_menu::rien_de_selectionne:  // an empty box
      for (int i = 3; i <= 9; ++i) mettre(i, 3), mettre(i, 9), mettre(3, i), mettre(9, i);
      break;
    case TVariables_du_menu::element_sans:  // a crossed box
      for (int i = 3; i <= 9; ++i) mettre(i, 3), mettre(i, 9), mettre(3, i), mettre(9, i), mettre(i, i), mettre(12 - i, i);
      break;
    case TVariables_du_menu::element_avec:  // a full box
      for (int y = 3; y <= 9; ++y)
        for (int x = 3; x <= 9; ++x) mettre(x, y);
      break;
  }
  images[k] = CreateBitmap(kCote, kCote, 1, 32, pixels);
  return images[k];
}

void image_du_menu_des_variables(HMENU m, TVariables_du_menu etat) {
  if (m == nullptr) return;
  HBITMAP b = image_des_variables(etat);
  wutil::SetMenuItemBitmaps(m, 519, MF_BYCOMMAND, b, b);
}

// The bitmap commands a single selected picture enables.
constexpr UINT kCommandesBitmap[] = {9147, 9156, 900, 46, 9180, 9179, 732, 41, 40, 43, 29, 27, 28, 9027, 42, 9013};
}  // namespace

void TDisque_window_base::afficher_ce_bouton(std::int32_t id, bool visible) {
  etat_des_boutons[id] = visible;
  Masquer_le_bouton_de_la_barre(id, !visible);
}

void TDisque_window_base::afficher_ce_bouton_bas(std::int32_t id, bool visible) {
  etat_des_boutons_bas[id] = visible;
  Masquer_le_bouton_de_la_barre_basse(id, !visible);
}

void TDisque_window_base::Selection_changer(bool redessiner, Tafficher_seulement_les_pictogrammes quoi,
                                            T_Set_Reset_Dirty sale) {
  if (sale == T_Set_dirty)
    Set_dirty();
  else
    ReSet_dirty();
  // The welcome page: nothing else to bring in line yet.
  if (!fenetres_enfants_creees) return;
  // The typography button says the refresh is running, until it is done.
  occuper(0xFFFF);
  // The control centre neither rebuilds nor paints while the change is
  // processed; it is rebuilt once, at the end.
  interface_prete = false;
  if (wmsg.col_dessin != nullptr && wmsg.col_dessin->list_calque != nullptr) {
    try {
      TCalque* c = wmsg.col_dessin->Get_calque_actif();
      if (c != nullptr && typeid(*c) == typeid(TCalque)) Prepa_Selection_changer(redessiner, quoi);
    } catch (...) {
      interface_prete = true;
      Erreur("N°118 pas de calque actif dans L'unité Wproche & Sélection changée");
    }
  }
  interface_prete = true;
  if (fenetres_de_couleur.suivre_la_selection) fenetres_de_couleur.suivre_la_selection(*this);
  libre();
  Actualiser_le_centre_de_controle();
  // The panels and the image list follow a full refresh only: after a save
  // the pictures alone change.
  if (quoi == T_afficher) {
    if (rafraichir_les_panneaux_de_la_selection) rafraichir_les_panneaux_de_la_selection();
    if (liste_des_images_services.selection_changee) liste_des_images_services.selection_changee();
  }
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Selection_changee(this);
  if (auto* fenetre = dynamic_cast<TDisque_window*>(this)) Actualiser_la_fenetre_exif(*fenetre);
  Affiche_coordonner();
  if (barre_d_outils_principale != nullptr) InvalidateRect(barre_d_outils_principale, nullptr, FALSE);
}

void TDisque_window_base::Affiche_coordonner() {
  TWin_ruban_boite* ruban = Win_ruban;
  if (ruban == nullptr) return;
  try {
    // The ribbon shows the last selected element's rectangle, or its
    // steering picture when nothing is selected.
    TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
    if (c != nullptr) {
      if (TForme* f = c->last_selection(); f != nullptr) {
        ruban->show_gouvernaile = false;
        ruban->plutot_rect = true;
        ruban->rect_selection = f->rect;
      } else {
        ruban->show_gouvernaile = true;
      }
    }
  } catch (...) {
    Signaler_l_echec("Coordonnées du ruban");
  }
  if (ruban->fenetre != nullptr) InvalidateRect(ruban->fenetre, nullptr, FALSE);
}

void TDisque_window_base::Prepa_Selection_changer(bool, Tafficher_seulement_les_pictogrammes quoi) {
  TCalque* calque = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
  if (calque == nullptr || typeid(*calque) != typeid(TCalque) || calque->col_select == nullptr ||
      typeid(*calque->col_select) != typeid(tcol_select)) {
    Erreur("N°15 wmsg.col_dessin.Get_calque_actif.col_select=nil Unit Préparer ligne 1037 !");
    return;
  }
  try {
    calque->cherche_le_cadre();
  } catch (...) {
    Unit_status::Dimension(calque->rect_select->rect);
    throw;
  }
  Unit_status::Dimension(calque->rect_select->rect);
  // However the refresh ends, the first pop-up bar repaints its rebuilt
  // strip and the typography button is marked free again.
  struct Liberer {
    ~Liberer() {
      if (fenetres_singulieres.premiere_barre_popup)
        if (TWinbase* barre = fenetres_singulieres.premiere_barre_popup(); barre != nullptr) barre->Invalidate();
      libre();
    }
  } liberer;
  // The palette shows the tools as the selection leaves them.
  if (auto* palette = dynamic_cast<TOutilWindow*>(window_outils.get())) {
    try {
      palette->Redraw();
    } catch (...) {
      Signaler_l_echec("Dessin de la palette des outils");
    }
  }
  mode_du_rafraichissement = quoi;
  Execute_Selection_changer();
  if (hwindow != nullptr && !IsWindowVisible(hwindow)) ShowWindow(hwindow, SW_SHOW);
  if (HWND cadre = Fenetre_cadre_handle(); cadre != nullptr && !IsWindowVisible(cadre))
    ShowWindow(cadre, SW_SHOW);
  if (quoi == T_seulement) {
    // After a save only the pictures change: both bars, the typography
    // button and the zoom slider repaint.
    for (HWND barre : {barre_d_outils_principale, barre_d_outils_basse})
      if (barre != nullptr) InvalidateRect(barre, nullptr, FALSE);
    if (redessiner_le_bouton_typographique != nullptr) redessiner_le_bouton_typographique();
    if (redessiner_le_curseur_du_zoom) redessiner_le_curseur_du_zoom();
  }
}

void TDisque_window_base::Execute_Selection_changer() {
  if (!fenetres_enfants_creees || Fenetre_cadre() == nullptr || typeid(*this) != typeid(TDisque_window) ||
      hwindow == nullptr || !IsWindowVisible(hwindow))
    return;
  TCalque* calque = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr;
  if (calque == nullptr) return Erreur("N°10 Puisque le Calque actif est égale à Nil unit Préparation le 15/1/2022");
  if (typeid(*calque) != typeid(TCalque))
    return Erreur("N°12 Puisque le Calque actif est classtype<>TCalque unit Préparation le 19/1/2022");
  if (calque->col_select == nullptr)
    return Erreur("N°13 Puisque la sélection du calque actif est NULL unit Préparation le 19/1/2022");
  if (typeid(*calque->col_select) != typeid(tcol_select))
    return Erreur(
        "N°13.1 Puisque la sélection du calque actif n'est psa la classe de sélection unit Préparation le 1/2/2022");
  occuper(0);
  static_cast<TDisque_window*>(this)->Formellement_check_la_marque_des_typographies();
  HMENU m = un_menu;
  const std::int32_t n = calque->count_sel();
  griser(m, 9603, n <= 0);
  TForme* first = n > 0 ? calque->first_selection() : nullptr;
  if (first != nullptr) {
    if (first->epaisseur >= 6) ppr.Rec_dess.epaisseur = log_pouce_to_10mm(first->epaisseur);
    couleur_pinceau_courante = first->couleur_pinceau;
    // The colour window marks the current colours.
    if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
  }
  TRect cadre{0, 0, 0, 0};
  GetClientRect(Fenetre_cadre_handle(), &cadre);
  const std::int32_t W = cadre.right;
  auto montrer = [&](std::initializer_list<std::int32_t> ids) {
    for (std::int32_t id : ids) afficher_ce_bouton(id, true);
  };
  try {
    afficher_ce_bouton(220, calque->count() != calque->count_sel());
    afficher_ce_bouton(100, wmsg.col_dessin->list_calque->Count() >= 1);
    // The lower bar's "Afficher la Sélection" tells by its picture whether
    // the selection's marks show.
    Changer_l_image_du_bouton_de_la_barre_basse(205, show_la_selection ? 36 : 35);
    // By the frame's width.
    if (W < 1020) {
      montrer({503, 504, 513, 508, 507, 509, 510, 511, 1221, 1222, 1223});
    } else if (W < 1220) {
      montrer({621, 623, 622, 620, 624, 634, 637, 782, 888, 62, 31, 23});
    } else if (W < 1300) {
      montrer({62, 25, 503, 504, 513, 508, 507, 509, 510, 511, 1221, 1222, 1223});
      afficher_ce_bouton(1221, false);
      montrer({1222, 1223});
    } else {
      montrer({503, 504, 513, 508, 507, 509, 511, 1221, 1222, 1223, 23, 621, 623, 622, 620, 624, 634, 637, 782, 888,
               62, 31, 25, 23});
    }
    if (W > 1461) montrer({1221, 1222, 1223});
    // By the selection.
    const bool des_variables = !Liste_variable_vide(une_liste_de_variable.get());
    if (n == 0) {
      if (des_variables) image_du_menu_des_variables(m, TVariables_du_menu::rien_de_selectionne);
      montrer({236, 230, 229, 233, 776, 719, 729, 778, 779, 777, 1200, 1202, 224, 781, 678, 798, 799, 800, 809, 813,
               819});
      griser(m, 9175, true);
    } else {
      montrer({1200, 236, 230, 229, 233, 224, 781});
      if (W > 1200) {
        montrer({678, 797, 798, 799, 800, 809, 813, 819});
      } else if (calque->col_select == nullptr || typeid(*calque->col_select) != typeid(tcol_select)) {
        // Reported and passed over: the buttons below are set all the same.
        Erreur("N°14 Puisque la sélection du calque actif est NULL unit Préparation le 20/1/2022 January");
      }
    }
    montrer({101, 118});
    afficher_ce_bouton(121, Is_Dirty);
    montrer({623, 622, 620, 621, 99, 133, 134});
    griser(m, 9686, n <= 1);
    montrer({856, 858, 859});
    if (!des_variables) image_du_menu_des_variables(m, TVariables_du_menu::aucune_variable);
    if (n > 0 || calque->count() <= 1)
      for (std::int32_t id : {1205, 1206, 1207, 1208}) afficher_ce_bouton_bas(id, true);
    for (std::int32_t id : {1205, 1206, 1207, 1208, 1213, 1214, 1217, 1218, 1209, 1210, 1211, 1212})
      afficher_ce_bouton_bas(id, true);
    // One selected element.
    if (n == 1) {
      TForme* L = calque->last_selection();
      const bool b = est<Tforme_TBitMap>(L);
      for (std::int32_t id : {776, 719, 781, 778, 779}) afficher_ce_bouton(id, b);
      montrer({729});
      if (est<tforme_little_texte>(L)) montrer({819});
      for (std::int32_t id : {729, 776, 719, 778, 779, 781, 797}) afficher_ce_bouton(id, b);
      afficher_ce_bouton(777, est<tforme_Interpolation>(L));
      afficher_ce_bouton(1202, est<tforme_groupe>(L));
      if (est<tforme_groupe>(L) || est<tforme_buffer>(L)) montrer({778, 779});
      if (auto* d = dynamic_cast<Tforme_dessin*>(L); est<Tforme_dessin>(L) && d->Get_elements() != nullptr) {
        cocher(m, 635, d->symetrie_horizontal_auto);
        cocher(m, 636, d->symetrie_vertical_auto);
        if (d->is_un_point() || d->is_un_disque() || d->test_si_ellipse_pur())
          montrer({819});
        else if (d->is_un_cercle())
          montrer({819, 809});
        else if (d->is_une_ligne())
          montrer({819, 813});
        const std::int32_t k = d->Get_elements()->count();
        if (k >= 3) montrer({819, 678});
        if (k == 2 && d->is_une_ligne()) montrer({798, 799, 800});
        if (avec_tableau(d)) {
          griser(m, 836, false);
          griser(m, 837, false);
        }
      }
    } else {
      griser(m, 9175, true);
      montrer({1200, 1202, 778, 779});
    }
    // The last two elements of the layer: two segments can be joined.
    if (calque->count() >= 2) {
      try {
        if (segment(calque->forme(calque->count() - 1)) && segment(calque->forme(calque->count() - 2))) montrer({819});
      } catch (...) {
        Erreur("N° 49 Erreur dans l'unité préparé");
      }
    }
    for (std::int32_t i = 0; i < 3; ++i) {
      afficher_ce_bouton(788 + 2 * i, vues_memorisees[i].defini);
      afficher_ce_bouton(789 + 2 * i, !vues_memorisees[i].defini);
    }
    afficher_ce_bouton(290, GetSystemMetrics(SM_CMONITORS) > 1);
    montrer({132, 224});
    first = n > 0 ? calque->first_selection() : nullptr;
    montrer({9147, 232});
    if (mode_du_rafraichissement == T_afficher) Mise_a_jour_complete(calque, n, first, W);
  } catch (...) {
    if (barre_d_outils_principale != nullptr) InvalidateRect(barre_d_outils_principale, nullptr, FALSE);
    throw;
  }
  if (barre_d_outils_principale != nullptr) InvalidateRect(barre_d_outils_principale, nullptr, FALSE);
  // The open attribute dialogs show the new selection (not after a save).
  if (mode_du_rafraichissement == T_afficher) Recharger_les_dialogues_d_attributs();
  // The pop-up bars rebuild their tiles and reload their line bar.
  if (wmain_services.redessiner_les_barres) wmain_services.redessiner_les_barres();
}

void TDisque_window_base::Mise_a_jour_complete(TCalque* calque, std::int32_t n, TForme* first, std::int32_t) {
  HMENU m = un_menu;
  if (trec_pref.bool_afficher_les_bitmaps_dans_les_menus) cocher(m, 121, Is_Dirty);
  cocher(m, 9302, centre_de_controle_afficher_les_cotations);
  griser(m, 836, Aide());
  griser(m, 837, Aide());
  // The palette and the current attributes follow the last selected element.
  if (calque->col_select != nullptr && typeid(*calque->col_select) == typeid(tcol_select)) {
    if (TForme* L = calque->last_selection(); L != nullptr) {
      if (window_outils != nullptr) {
        window_outils->Attribuer_la_transparence(L->Get_transparent());
        if (TResize_ligne* r = window_outils->resize_ligne; r != nullptr) {
          r->position_stroke = log_pouce_to_10mm(L->epaisseur / 6);
          r->Invalidate();
        }
      }
      extremite_courante = L->pen_terminated_style;
      if (auto* t = dynamic_cast<tforme_text*>(L); est<tforme_text>(L))
        if (Tlist_fonte* l = ppr.Rec_text.list_fonte)
          for (std::int32_t i = 0; i < l->Count(); ++i)
            if (AnsiCompareText(t->Get_name(), l->Strings(i)) == 0) {
              ppr.Rec_text.selection_fonte = i;
              break;
            }
    }
  } else if (calque->col_select != nullptr) {
    Erreur("Incrémenteuse Erreur N°16 dans l'unité Préparer ?");
  }
  // Whether a TrueType text block keeps the character windows up.
  bool fenetres_caracteres = false;
  auto cacher_les_fenetres_caracteres = [] {
    for (HWND h : {win_show_as_list_the_bloc_instance != nullptr ? win_show_as_list_the_bloc_instance->hwindow : nullptr,
                   win_Enum_Typo_du_document != nullptr ? win_Enum_Typo_du_document->hwindow : nullptr})
      if (h != nullptr) ShowWindow(h, SW_HIDE);
  };
  if (n == 0) {
    cacher_les_fenetres_caracteres();
  } else if (n == 1 && first != nullptr) {
    try {
      if (est<tforme_ligne>(first) && services_typographiques.changement_de_true_type != nullptr)
        services_typographiques.changement_de_true_type(static_cast<tforme_ligne*>(first)->fonte);
      if (window_outils != nullptr) window_outils->Attribuer_la_transparence(first->Get_transparent());
      if (!est<Tforme_TBitMap>(first)) {
        brosse_courante.lbColor = first->brush1.lbColor;
        couleur_pinceau_courante = first->couleur_pinceau;
      }
      griser(m, 9175, !((est<tforme_text>(first) || est<Tforme_dessin>(first)) && avec_tableau(first)));
      if (est<TForme_bloc_de_true_type>(first)) {
        if (win_show_as_list_the_bloc_instance != nullptr || win_Enum_Typo_du_document != nullptr)
          Redraw_les_fenetres_caracteres();
        fenetres_caracteres = true;
        texture_filename_selected = first->texture;
      } else {
        cacher_les_fenetres_caracteres();
      }
      if (est<Tforme_TBitMap>(first) || est<tforme_text>(first) || est<tforme_Interpolation>(first) ||
          est<tforme_groupe>(first))
        afficher_ce_bouton(819, true);
      if (!Liste_variable_vide(une_liste_de_variable.get()))
        image_du_menu_des_variables(m, first->ses_variables != nullptr && first->ses_variables->count() > 0
                                           ? TVariables_du_menu::element_avec
                                           : TVariables_du_menu::element_sans);
      if (auto* l = dynamic_cast<tforme_ligne*>(first); est<tforme_ligne>(first)) {
        cocher(m, 9895, l->bold);
        cocher(m, 9896, l->italic);
        cocher(m, 9897, l->souslaligne);
        cocher(m, 9898, l->stylebarrer);
      } else if (auto* t = dynamic_cast<tforme_text*>(first); est<tforme_text>(first)) {
        cocher(m, 9895, t->epaisseur == _10mm_to_log_pouce(20));
        cocher(m, 9896, t->af.raf.italique != 0);
      } else if (est<Tforme_TBitMap>(first)) {
        for (UINT id : kCommandesBitmap) griser(m, id, false);
      }
    } catch (...) {
      // A refresh of the current attributes never stops the refresh.
      Signaler_l_echec("Mise à jour des attributs de la sélection");
    }
  } else if (n == 3) {
    afficher_ce_bouton(819, true);
  } else if (n >= 4) {
    Redraw_les_fenetres_caracteres();
  } else if (n == 2) {
    griser(m, 9175, true);
    TForme* A = calque->last_selection();
    TForme* B = calque->first_selection();
    auto montrer_819 = [&] { afficher_ce_bouton(819, true); };
    if (est<Tforme_TBitMap>(A) && est<tforme_text>(B)) montrer_819();
    {
      // Two elements that interpolate, or two polygons that cross, have
      // their specific operations too.
      TForme* p1 = nullptr;
      TForme* p2 = nullptr;
      if (Check_Menu_projection_In_between(wmsg.col_dessin, p1, p2)) montrer_819();
      Tforme_dessin* i1 = nullptr;
      Tforme_dessin* i2 = nullptr;
      if (calque->is_intersection_polygon(i1, i2)) montrer_819();
    }
    if ((est<tforme_groupe>(A) && est<Tforme_dessin>(B) && avec_tableau(B)) ||
        (est<tforme_groupe>(B) && est<Tforme_dessin>(A) && avec_tableau(A)))
      montrer_819();
    if ((est<Tforme_TBitMap>(A) && est<Tforme_dessin>(B)) || (est<Tforme_TBitMap>(B) && est<Tforme_dessin>(A)) ||
        (est<Tforme_TBitMap>(A) && est<Tforme_TBitMap>(B)))
      montrer_819();
    if (segment(A) && segment(B))
      for (std::int32_t id : {856, 858, 859}) afficher_ce_bouton(id, true);
    if (est<Tforme_TBitMap>(A) && est<Tforme_dessin>(B)) {
      auto* d = dynamic_cast<Tforme_dessin*>(B);
      if ((avec_tableau(B) && noeuds(B) >= 3) || d->is_rectangle_orthogonale() || d->is_un_cercle() || noeuds(B) >= 3)
        montrer_819();
    }
  }
  if (hwindow != nullptr) SendMessageA(hwindow, WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  interface_prete = false;
  if (bool_pushed_dessiner_un_quadrilatere) {
    afficher_ce_bouton(798, true);
    afficher_ce_bouton(799, true);
  } else if (bool_pushed_dessiner_une_parallele) {
    afficher_ce_bouton(798, true);
    afficher_ce_bouton(800, true);
  } else if (bool_pushed_dessiner_une_perpendiculaire) {
    afficher_ce_bouton(799, true);
    afficher_ce_bouton(800, true);
  }
  afficher_ce_bouton(829, true);
  // The second screen and the overview show the new selection.
  Invalide_une_fenetre_supplementaire(false);
  bool_selection_or_modification_change = -1;
  if (auto* w = dynamic_cast<TDisque_window*>(this)) w->Adapte_le_menu_annuler();
  if (!fenetres_caracteres && win_show_as_list_the_bloc_instance != nullptr &&
      win_show_as_list_the_bloc_instance->hwindow != nullptr)
    ShowWindow(win_show_as_list_the_bloc_instance->hwindow, SW_HIDE);
  for (std::int32_t i = 0; i < 3; ++i) griser(m, UINT(788 + 2 * i), !vues_memorisees[i].defini);
  griser(m, 290, GetSystemMetrics(SM_CMONITORS) < 2);
  cocher(m, 9167, Bool_Raccourcis_Clavier_Is_A_Keyshorcut_enabled != 0);
  cocher(m, 9020, trec_pref.Int_Check_palette_flottante == 1);
  // The lower bar's coordinates panel and typography button label the new
  // selection.
  positionnement_redessiner();
  if (redessiner_le_bouton_typographique != nullptr) redessiner_le_bouton_typographique();
  TDisque_window::Invalidate_les_regles();
  // The open layer window shows this drawing's layers and counts again.
  Changer_le_dessin_de_la_fenetre_des_calques(wmsg.col_dessin);
  // The guide list marks the guides of the selection.
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  // The open full-screen preview shows the change too.
  if (fenetres_de_couleur.invalider_le_plein_ecran) fenetres_de_couleur.invalider_le_plein_ecran();
  // The colour window shows the current colours the selection left.
  try {
    if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
  } catch (...) {
    Signaler_l_echec("Dessin de la fenêtre des couleurs");
  }
  // The control centre, while it shows, offers the dimensions of a first
  // selected path that carries one at either end.
  if (centre_de_controle_visible && centre_de_controle_services.fenetre && centre_de_controle_services.fenetre()) {
    centre_de_controle_afficher_les_cotations = false;
    if (TForme* f = calque->first_selection(); est<Tforme_dessin>(f)) {
      const auto* d = static_cast<Tforme_dessin*>(f);
      centre_de_controle_afficher_les_cotations = d->cotation.debut != 0 || d->cotation.fin != 0;
    }
  }
}

void TDisque_window_base::Installer_les_services() {
  wmain_services.calque_actif = [this] { return calque_actif(); };
  wmain_services.redraw = [this](std::int32_t code) { Redraw(code); };
  wmain_services.selection_changer = [this] { Selection_changer(true, T_afficher, T_Set_dirty); };
  apres_une_copie_du_dessin = [this](std::int64_t ms, bool montrer) {
    Set_dirty();
    if (montrer) Afficher_le_temps(ms, "Clône", false, false);
  };
  // The dialogs' Apply buttons: the drawing window of the program, while it exists.
  Dessin_a_une_derniere_selection = [] {
    return Disque_window != nullptr && Disque_window->wmsg.col_dessin != nullptr &&
           Disque_window->wmsg.col_dessin->last_selection() != nullptr;
  };
  // What the context menu asks of the drawing window: the second-screen
  // view, the perimeter panel, the effect dialogs open.
  services_du_menu_popup.second_ecran_existe = [] {
    return Disque_window != nullptr && Disque_window->une_fenetre_supplementaire != nullptr;
  };
  services_du_menu_popup.panneau_perimetre = [] { return Disque_window != nullptr && Disque_window->panel_perimeter != 0; };
  services_du_menu_popup.dialogue_ouvert = &Dialogue_d_attribut_ouvert;
}
