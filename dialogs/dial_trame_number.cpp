// The hatching and screening dialog (TDial_trame_number), its pattern list
// and preview, and the confirmation of an appended pattern file.
#include "dialogs/dial_trame_number.h"

#include <cstdio>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "bitmap/winbitmap.h"           // Dossier_des_trames, Ouvrir_l_editeur_de_trames
#include "dialogs/dialogue_attribut.h"  // Valeur_bornee
#include "dialogs/placement_commun.h"   // Fenetre_de_placement, Calque_de_placement
#include "dialogs/trame_motifs.h"
#include "foundation/trec_pref.h"       // the renderer choice
#include "foundation/u_file_select.h"   // Affiche_le_dialogue_de_lecture
#include "foundation/uregedit.h"
#include "foundation/disque_window_handle.h"
#include "framework/help_pages.h"       // setcursor_wait
#include "model/dialplan.h"             // Get_un_nom
#include "platform/vcl/graphics.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"   // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/document_de_la_fenetre.h"  // regles_de_la_fenetre
#include "model/font_ob2.h"             // elementlist
#include "model/selection_list.h"
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/regles_des_points.h"     // Trouver_un_identifiant_unique

// The dialog's settings, kept from one opening to the next: Setupwindow fills the controls from
// them and Lire_les_valeurs reads them back. Lire_les_valeurs writes the flags as -1 for checked
// and 0 for not.
TRec_trame_number rec_trame_number;
// True while the hatching lies in un_calque_hachure, from index count_before_apply to the end.
// Enlever_l_application relies on that to know what to take out.
bool trame_appliquee = false;

namespace {

// These texts are the lookup keys of the saved settings: with one letter changed, the value stored
// earlier is no longer found and the default applies.
constexpr const char* kPreference = "Préférence";
constexpr const char* kCleNombre = "Nombre de cercles dans la trame";
constexpr const char* kCleVectorielle = "Save state of prefinite hatch pattern";

bool centre() { return trec_pref.bool_radio_affichage_anti_crenelage != 0; }

void annoncer() { MainWindow_selection_changer(); }

// The pattern list's font: the program's default face at a given size.
HFONT fonte_de_la_liste(std::int32_t taille) {
  return CreateFontA(taille, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

}  // namespace

// Buttons 1600..1603 map to motif colours 0..3; another identifier gives black instead of reading
// outside the four.
COLORREF Tcolor_Motif_button::get_color() {
  const std::int32_t i = identifiant - 1600;
  return i >= 0 && i < 4 ? couleurs_des_motifs()[i] : 0;
}

void TOwner_button_Show_motif::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const std::int32_t w = r.right, h = r.bottom;
  // Drawn off-screen, then copied.
  HDC m = CreateCompatibleDC(dc);
  // Made from dc and not from m: a new memory context holds a monochrome bitmap, and a bitmap
  // compatible with it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancien = SelectObject(m, b);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(m, &r, blanc);
  DeleteObject(blanc);
  if (!nom_de_la_trame_choisie.empty()) {
    HRGN clip = CreateRectRgn(0, 0, w, h);
    SelectClipRgn(m, clip);
    // The scale is a percentage: 150 draws the motif at 1.5 around the middle of the button.
    collection_des_motifs().Rozo_this_element(m, nom_de_la_trame_choisie, w / 2, h / 2,
                                              rec_trame_number.echelle / 100.0, 400, centre());
    SelectClipRgn(m, nullptr);
    DeleteObject(clip);
  }
  FrameRect(m, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  // The first bitmap is selected again before b is deleted, as GDI does not release a bitmap still
  // selected.
  SelectObject(m, ancien);
  DeleteObject(b);
  DeleteDC(m);
}

// ---- the dialog ----------------------------------------------------------------------------

TDial_trame_number::TDial_trame_number(TWinbase* owner, bool depuis_une_image)
    : ThelpDialog(owner, 1606, 1165), a_partir_dune_image(depuis_une_image) {
  edit_nombre_de_cercle = new TNumEdit_plus_moins(this, 101, 5, 1, 500, 6265);
  radio_monochrome = new Tradiobutton(this, 200, 6266);
  radio_multichrome = new Tradiobutton(this, 201, 6267);
  check_trame_carre = new Tcheckbox(this, 300, 6268);
  check_trame_buffer = new Tcheckbox(this, 400, 6274);
  check_repartition_lumineuse = new Tcheckbox(this, 401, 0);
  check_doubler = new Tcheckbox(this, 403, 0);
  check_remplir_avec_une_trame_predefinit = new Tcheckbox(this, 402, 0);
  check_remplir_avec_une_trame_pixeliser = new Tcheckbox(this, 1001, 0);
  check_with_a_filled_path = new Tcheckbox(this, 1003, 0);
  check_appliquer_a_un_calque = new Tcheckbox(this, 1004, 0);
  check_associer_les_hachures_avec_des_regles = new Tcheckbox(this, 1007, 0);
  liste_box_de_visualisation_des_trames = new TListBox(this, 600, 0, 0);
  liste_box_de_description_de_la_trame_en_texte = new TListBox(this, 900, 0, 0);
  button_Show_motif = new TOwner_button_Show_motif(this, 800, 0);
  edit_facteur_d_echelle = new TNumEdit_plus_moins(this, 1500, 3, 10, 320, 0);
  // Makes the edit report its changes to the dialog, whose WMnum_edit_change redraws the preview
  // at the new scale.
  edit_facteur_d_echelle->Enable_Previent_ton_Parent(true);
  edit_proportion_scannage = new TNumEdit_plus_moins(this, 823, 3, 10, 320, 0);
  combolist_calque = new Tcombobox(this, 1005, 0, 0);
  for (int i = 0; i < 4; ++i) tab_color[i] = new Tcolor_Motif_button(this, 1600 + i, 6036);
  trame_appliquee = false;
  // The setting counts as on when the stored number is exactly 1; an absent value reads as 0.
  rec_trame_number.vectorielle = RegGetPrivateProfileInt(kPreference, kCleVectorielle, 0) == 1 ? -1 : 0;
  calque_actif = Calque_de_placement();
  if (calque_actif != nullptr) {
    // -1 stands for no element to hatch. With several selected, the first entry of the selection
    // is the one kept as reference for the naming, the bitmap and the return after Cancel.
    index_element_que_lon_texture = -1;
    if (calque_actif->count_sel() > 0)
      if (tindex* t = calque_actif->col_select->At(0)) index_element_que_lon_texture = t->pos;
    count_before_apply = calque_actif->count();
    un_calque_hachure = calque_actif;
  } else {
    // Without an active layer a vector hatching has nothing to fill, so the remembered choice is
    // dropped; Etats_des_controles also disables its box.
    rec_trame_number.vectorielle = 0;
  }
}

// The boxes are checked before the resize and the list filling further down, since both read them
// to choose the layout and the kind of pattern.
void TDial_trame_number::Setupwindow() {
  ThelpDialog::Setupwindow();
  const TRec_trame_number& r = rec_trame_number;
  edit_nombre_de_cercle->Set_num_value(RegGetPrivateProfileInt(kPreference, kCleNombre, 80), false, 0);
  radio_monochrome->SetCheck(r.monochrome);
  radio_multichrome->SetCheck(r.couleur);
  check_trame_carre->SetCheck(r.carre);
  check_repartition_lumineuse->SetCheck(r.repartition);
  check_doubler->SetCheck(r.doubler);
  check_remplir_avec_une_trame_predefinit->SetCheck(r.vectorielle);
  check_remplir_avec_une_trame_pixeliser->SetCheck(r.pixelisee);
  check_with_a_filled_path->SetCheck(r.filet);
  check_appliquer_a_un_calque->SetCheck(r.sur_un_calque);
  check_associer_les_hachures_avec_des_regles->SetCheck(r.regles);
  edit_facteur_d_echelle->Set_num_value(r.echelle, false, 0);
  edit_proportion_scannage->Set_num_value(r.coefficient, false, 0);
  combolist_calque->ClearList();
  if (tcol_plan* d = Disque_window_dessin()) {
    for (std::int32_t i = 0; i < d->list_calque->Count(); ++i) {
      // Entries follow the order of list_calque, which lets calque_du_combo turn the selected row
      // straight into a layer index.
      combolist_calque->AddString(d->calque(i)->nom.c_str());
      if (d->calque(i) == calque_actif) index_du_calque_selectionner = i;
    }
    combolist_calque->SetSelIndex(index_du_calque_selectionner);
  }
  if (a_partir_dune_image) {
    ShowWindow(GetDlgItem(hwindow, 401), SW_HIDE);
  } else {
    // Outside an image the circle count, the buffer box and control 500 have no use, and the two
    // radio buttons take another meaning, hence the new labels.
    EnableWindow(GetDlgItem(hwindow, 500), FALSE);
    EnableWindow(GetDlgItem(hwindow, 101), FALSE);
    EnableWindow(GetDlgItem(hwindow, 400), FALSE);
    SetDlgItemTextA(hwindow, 200, "Arc en ciel");
    SetDlgItemTextA(hwindow, 201, "Couleur de la sélection");
  }
  Retailler_la_dimension_du_cadre_du_dialogue();
  Remplir_la_liste_box();
  check_trame_buffer->SetCheck(-1);
  Etats_des_controles();
}

void TDial_trame_number::Retailler_la_dimension_du_cadre_du_dialogue() {
  if (hwindow == nullptr) return;
  // The options column alone, or with the pattern list, its description
  // and its preview beside it (sizes of the template, in dialog units).
  const bool large = check_remplir_avec_une_trame_predefinit->GetCheck() ||
                     check_remplir_avec_une_trame_pixeliser->GetCheck();
  // The sizes are dialog units, which MapDialogRect turns into pixels for the dialog's font. They
  // describe the client area, so the frame is added: a window 516 wide with a client of 500 has 16
  // to add.
  RECT taille{0, 0, large ? 500 : 162, 300};
  MapDialogRect(hwindow, &taille);
  RECT fenetre, client;
  GetWindowRect(hwindow, &fenetre);
  GetClientRect(hwindow, &client);
  const std::int32_t bord_x = (fenetre.right - fenetre.left) - client.right;
  const std::int32_t bord_y = (fenetre.bottom - fenetre.top) - client.bottom;
  MoveWindow(hwindow, fenetre.left, fenetre.top, taille.right + bord_x, taille.bottom + bord_y, TRUE);
}

// The list and the collection are filled and emptied together, because the row number serves as
// index into collection_des_motifs when an item is drawn or chosen.
void TDial_trame_number::Remplir_la_liste_box() {
  TListBox* l = liste_box_de_visualisation_des_trames;
  if (check_remplir_avec_une_trame_predefinit->GetCheck()) {
    // Forgetting the name means a pattern must be chosen again: Etats_des_controles keeps OK
    // disabled while the vector box is checked and the name is empty.
    nom_de_la_trame_choisie.clear();
    Remplir_la_liste_box_de_trame_vectoriel(collection_des_motifs(), l);
  } else if (check_remplir_avec_une_trame_pixeliser->GetCheck()) {
    Remplir_la_liste_box_de_trame_pixeliser(collection_des_motifs(), Dossier_des_trames(), l);
  } else {
    collection_des_motifs().DeleteAll();
    l->ClearList();
  }
  // The list's items have one height, measured when it was made: each kind
  // takes its own again at every refill.
  if (l->hwindow != nullptr)
    SendMessageA(l->hwindow, LB_SETITEMHEIGHT, 0,
                 MAKELPARAM(Hauteur_des_elements(), 0));
}

void TDial_trame_number::Lire_les_valeurs() {
  TRec_trame_number& r = rec_trame_number;
  r.nombre = Valeur_bornee(edit_nombre_de_cercle);
  r.monochrome = radio_monochrome->GetCheck() ? -1 : 0;
  r.couleur = radio_multichrome->GetCheck() ? -1 : 0;
  r.carre = check_trame_carre->GetCheck() ? -1 : 0;
  r.bufferise = check_trame_buffer->GetCheck() ? -1 : 0;
  r.repartition = check_repartition_lumineuse->GetCheck() ? -1 : 0;
  r.doubler = check_doubler->GetCheck() ? -1 : 0;
  r.vectorielle = check_remplir_avec_une_trame_predefinit->GetCheck() ? -1 : 0;
  r.pixelisee = check_remplir_avec_une_trame_pixeliser->GetCheck() ? -1 : 0;
  r.filet = check_with_a_filled_path->GetCheck() ? -1 : 0;
  r.sur_un_calque = check_appliquer_a_un_calque->GetCheck() ? -1 : 0;
  r.regles = check_associer_les_hachures_avec_des_regles->GetCheck() ? -1 : 0;
  r.echelle = Valeur_bornee(edit_facteur_d_echelle);
  r.coefficient = Valeur_bornee(edit_proportion_scannage);
}

// Takes out every element from count_before_apply up, so nothing else may be appended to that
// layer while a hatching is applied. Calling it with nothing applied does nothing.
void TDial_trame_number::Enlever_l_application() {
  if (!trame_appliquee || un_calque_hachure == nullptr) return;
  TCalque* c = un_calque_hachure;
  Tcol_rules* regles = regles_de_la_fenetre();
  // Runs from the last element down, so a removal does not shift those still to come: with 12
  // elements before and 15 now, it frees 14, 13, then 12. The rules and the selection entry go
  // first, while the element still exists.
  for (std::int32_t i = c->count() - 1; i >= count_before_apply && i >= 0; --i) {
    if (auto* p = dynamic_cast<Tforme_dessin*>(c->forme(i)); p != nullptr && regles != nullptr)
      regles->Suppr_des_regles_associer_a_ce_dessin(p);
    c->col_select->When_found_this_index(i);
    c->atfree(i);
  }
  trame_appliquee = false;
}

// Replaces the current hatching rather than adding to it. The removal must come before
// un_calque_hachure and count_before_apply are changed, as it uses both to find the old elements.
// With no target layer the old hatching goes and none takes its place.
void TDial_trame_number::Appliquer(TCalque* cible) {
  HCURSOR avant = setcursor_wait();
  Enlever_l_application();
  if (calque_actif != nullptr && cible != nullptr) {
    rec_trame_number.echelle = Valeur_bornee(edit_facteur_d_echelle);
    un_calque_hachure = cible;
    count_before_apply = cible->count();
    // The result is the number of line families left out, which the status line reports to the
    // user.
    const std::int32_t sautees = Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(
        calque_actif, cible, false, rec_trame_number.echelle / 100.0);
    if (sautees > 0)
      Unit_status::Show_string(std::to_string(sautees) +
                               " famille(s) de lignes ignorée(s) : leur pas ne fait pas avancer les hachures.");
    // In another layer the new hatching becomes the selection: with 12 elements before and 15
    // after, indices 12 to 14.
    if (cible != calque_actif && index_element_que_lon_texture != -1 && cible->count() > count_before_apply)
      cible->sel_ins_ab(count_before_apply, cible->count() - 1);
    trame_appliquee = true;
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
    annoncer();
  }
  SetCursor(avant);
}

// An empty choice gives index -1, and so null, which Appliquer accepts.
TCalque* calque_du_combo(Tcombobox* combo) {
  tcol_plan* d = Disque_window_dessin();
  const std::int32_t i = combo->GetSelIndex();
  return d != nullptr && i >= 0 ? d->calque(i) : nullptr;
}

// Ties the hatching to the reference element: each point of the inserted paths gets a name and a
// rule that records its offset from the first point of that element. It needs count_before_apply
// as Appliquer left it, and gives up when there is no reference path or it has no points.
void TDial_trame_number::Nommer_les_elements_inserer() {
  if (calque_actif == nullptr || un_calque_hachure == nullptr || index_element_que_lon_texture < 0) return;
  auto* ref = dynamic_cast<Tforme_dessin*>(calque_actif->forme(index_element_que_lon_texture));
  if (ref == nullptr || ref->elements->count() == 0) return;
  tcol_plan* dessin = Disque_window_dessin();
  Tcol_rules* regles = regles_de_la_fenetre();
  auto nommer = [dessin](TestNode* n) {
    // A point that has a name keeps it, because rules refer to points by name and a new one would
    // cut the links already made.
    if (n->relational_name[0] != 0) return;
    char t[33] = {};
    Trouver_un_identifiant_unique(dessin, t);
    std::snprintf(n->relational_name, sizeof n->relational_name, "%s", t);
  };
  TestNode* r0 = ref->elements->noeud(0);
  nommer(r0);
  // Points are stored relative to their path, so the two are added to compare points of different
  // paths. A path at 100 with a point at 5, against a reference at 80, gives an offset of 25.
  const std::int32_t rx = ref->x + r0->x, ry = ref->y + r0->y;
  for (std::int32_t i = count_before_apply; i < un_calque_hachure->count(); ++i) {
    auto* p = dynamic_cast<Tforme_dessin*>(un_calque_hachure->forme(i));
    if (p == nullptr) continue;
    p->set_name("Hachure " + std::to_string(i));
    for (std::int32_t k = 0; k < p->elements->count(); ++k) {
      TestNode* n = p->elements->noeud(k);
      if (n == nullptr) continue;
      nommer(n);
      // No rule is made between a point and itself, which equal names would amount to.
      if (std::string(n->relational_name) == r0->relational_name || regles == nullptr) continue;
      auto* u = new TUne_rules;
      u->pour_ce_point = n->relational_name;
      u->avec_ce_point = r0->relational_name;
      u->radio_position_relative = -1;
      u->edit_numeric_x = p->x + n->x - rx;
      u->edit_numeric_y = p->y + n->y - ry;
      regles->insert(u);
    }
  }
}

void TDial_trame_number::WMnum_edit_change(TMessage& msg) {
  if (msg.WParam == 1500) {
    rec_trame_number.echelle = Valeur_bornee(edit_facteur_d_echelle);
    if (button_Show_motif->hwindow != nullptr) InvalidateRect(button_Show_motif->hwindow, nullptr, FALSE);
  }
  // Above 50 circles the buffer box is checked: 51 sets it, 50 leaves it alone.
  if (msg.WParam == 101 && edit_nombre_de_cercle->Get_num_value() > 50) check_trame_buffer->SetCheck(-1);
}

// The sender is recognised by its window in WParam, and the mask keeps the 24 colour bits of
// LParam.
void TDial_trame_number::WMSet_Painture_Control(TMessage& msg) {
  for (int i = 0; i < 4; ++i)
    if (tab_color[i]->hwindow != nullptr && HWND(msg.WParam) == tab_color[i]->hwindow)
      couleurs_des_motifs()[i] = COLORREF(msg.LParam) & 0xFFFFFF;
  Enregistrer_les_couleurs_des_motifs();
  // The large preview, the list's small previews and the family lines
  // all follow the new colour.
  for (HWND h : {button_Show_motif->hwindow, liste_box_de_visualisation_des_trames->hwindow,
                 liste_box_de_description_de_la_trame_en_texte->hwindow})
    if (h != nullptr) InvalidateRect(h, nullptr, FALSE);
}

std::int32_t TDial_trame_number::Hauteur_d_une_trame() {
  // The text height of the list's face at size 18, and room above and below.
  HDC dc = GetDC(hwindow);
  HFONT f = fonte_de_la_liste(18);
  HGDIOBJ ancienne = SelectObject(dc, f);
  TEXTMETRICA tm{};
  const bool mesure = GetTextMetricsA(dc, &tm) != 0;
  SelectObject(dc, ancienne);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  // If the font cannot be measured its nominal size stands in, which gives 18 + 12 = 30 pixels.
  return (mesure ? std::int32_t(tm.tmHeight) : 18) + 12;
}

// Bitmap patterns have a fixed row of 64 pixels, while vector patterns follow the height of the
// text.
std::int32_t TDial_trame_number::Hauteur_des_elements() {
  return check_remplir_avec_une_trame_pixeliser->GetCheck() ? 64 : Hauteur_d_une_trame();
}

void TDial_trame_number::WMMOUSEWHEEL(TMessage& msg) {
  HWND l = liste_box_de_visualisation_des_trames->hwindow;
  if (l == nullptr) return;
  // The wheel's travel is signed: without the cast a turn of -120 would read as 65416 and scroll
  // up. Each message moves the list one line, whatever the travel.
  const bool vers_le_haut = std::int16_t(HIWORD(msg.WParam)) > 0;
  SendMessageA(l, WM_VSCROLL, WPARAM(vers_le_haut ? SB_LINEUP : SB_LINEDOWN), 0);
  msg.Result = 0;
}

void TDial_trame_number::WMMEASUREITEM(TMessage& msg) {
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam); m != nullptr && m->CtlID == 600)
    m->itemHeight = Hauteur_des_elements();
  msg.Result = 1;
}

void TDial_trame_number::WMDRAWITEM(TMessage& msg) {
  auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  // The owner-drawn preview button asks its dialog to draw it.
  if (d != nullptr && d->CtlID == 800) {
    button_Show_motif->Sous_Paint(d->hDC);
    msg.Result = 1;
    return;
  }
  if (d == nullptr || d->CtlID != 600) {
    ThelpDialog::WMDRAWITEM(msg);
    return;
  }
  const bool choisi = (d->itemState & ODS_SELECTED) != 0;
  HBRUSH fond = CreateSolidBrush(GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  FillRect(d->hDC, &d->rcItem, fond);
  DeleteObject(fond);
  SetBkMode(d->hDC, TRANSPARENT);
  SetTextColor(d->hDC, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  // itemID is the row number, which equals the index in the collection as long as
  // Remplir_la_liste_box fills both.
  node* n = collection_des_motifs().at(std::int32_t(d->itemID));
  const RECT r = d->rcItem;
  // The preview of an item only partly shown at the list's foot is left out.
  RECT liste{};
  GetClientRect(d->hwndItem, &liste);
  // With the list's foot at 200, an item starting at 179 gets its preview and one starting at 180
  // does not. A vector pattern's name is drawn in both cases.
  const bool apercu = r.top + 20 < liste.bottom;
  if (auto* t = dynamic_cast<T_Trame_Liste*>(n)) {
    HFONT f = fonte_de_la_liste(16);
    HGDIOBJ ancienne = SelectObject(d->hDC, f);
    TextOutA(d->hDC, 1, r.top + 6, t->motif_name.c_str(), std::int32_t(t->motif_name.size()));
    SelectObject(d->hDC, ancienne);
    DeleteObject(f);
  }
  if (auto* t = dynamic_cast<T_Trame_Liste*>(n); t != nullptr && apercu) {
    RECT boite{r.right - 50, r.top + 2, r.right - 2, r.top + 22};
    // Keeps the motif's lines inside the 48 by 20 box so they do not run over the name or the next
    // rows. The clip is lifted before the red frame is drawn.
    HRGN clip = CreateRectRgn(boite.left, boite.top, boite.right, boite.bottom);
    SelectClipRgn(d->hDC, clip);
    t->rozo_this_element(d->hDC, (boite.left + boite.right) / 2, (boite.top + boite.bottom) / 2, 1, 10, centre());
    SelectClipRgn(d->hDC, nullptr);
    DeleteObject(clip);
    HBRUSH rouge = CreateSolidBrush(0x0000FF);
    FrameRect(d->hDC, &boite, rouge);
    DeleteObject(rouge);
  } else if (auto* b = dynamic_cast<T_Bitmap_Liste*>(n); b != nullptr && apercu) {
    HRGN clip = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    SelectClipRgn(d->hDC, clip);
    b->paint_this_element(d->hDC, 2, r.top + 4);
    SelectClipRgn(d->hDC, nullptr);
    DeleteObject(clip);
  }
  // DrawFocusRect inverts the pixels, so it must come last, on a row that has just been refilled;
  // drawn twice it would vanish.
  if (d->itemState & ODS_FOCUS) {
    RECT f{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    DrawFocusRect(d->hDC, &f);
  }
  msg.Result = 1;
}

void TDial_trame_number::Ajouter_un_fichier_pattern() {
  char nom[1025] = {};
  std::int32_t index = 1;
  const std::string dossier = TServices_de_la_fenetre::Lecture_du_chemin("pat");
  if (!Affiche_le_dialogue_de_lecture(hwindow, nom, dossier.c_str(), "Fichier Pattern  (*.pat)|*.pat|", "pat", false,
                                      sizeof nom, "Ouvrir", index))
    return;
  // The folder is remembered as soon as a file is picked, even if the user then declines the
  // confirmation.
  TServices_de_la_fenetre::Enregistrer_ce_chemin("pat", nom);
  TAjouter_ces_motifs_Dialog d(this, nom);
  if (d.Execdialog(hwindow) != IDOK) return;
  std::string echec;
  if (!Ajouter_le_fichier_pattern(nom, &echec)) {
    Unit_status::Show_string("Ce fichier de motifs n'a pas pu être ajouté : " + echec);
    return;
  }
  // The list is rebuilt so that the appended motifs appear; this also clears the chosen name when
  // the vector box is checked.
  Remplir_la_liste_box();
}

// Runs at the end of the set-up and after each command other than OK and Cancel, and derives the
// control states again from the boxes, the chosen name and trame_appliquee.
void TDial_trame_number::Etats_des_controles() {
  if (hwindow == nullptr) return;
  const bool vect = check_remplir_avec_une_trame_predefinit->GetCheck();
  const bool pix = check_remplir_avec_une_trame_pixeliser->GetCheck();
  EnableWindow(GetDlgItem(hwindow, IDOK), !(vect && nom_de_la_trame_choisie.empty()));
  for (int id : {101, 200, 201, 300, 400, 401, 500}) EnableWindow(GetDlgItem(hwindow, id), !vect);
  // Must follow the loop above, which enables these three again whenever the vector box is off.
  if (!a_partir_dune_image)
    for (int id : {500, 101, 400}) EnableWindow(GetDlgItem(hwindow, id), FALSE);
  EnableWindow(GetDlgItem(hwindow, 402), calque_actif != nullptr);
  for (int id : {821, 822, 823, 824}) ShowWindow(GetDlgItem(hwindow, id), trame_appliquee ? SW_SHOW : SW_HIDE);
  // The coefficient's spin button is a window of the dialog beside its
  // edit: hidden with it, or a click there would change the hidden value.
  if (T_Button_scroll* spin = edit_proportion_scannage->un_plus_moins; spin != nullptr && spin->hwindow != nullptr)
    ShowWindow(spin->hwindow, trame_appliquee ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, 1003), pix);
  EnableWindow(GetDlgItem(hwindow, 403), pix);
  ShowWindow(GetDlgItem(hwindow, 1005), check_appliquer_a_un_calque->GetCheck() ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, 1006), check_appliquer_a_un_calque->GetCheck());
}

void TDial_trame_number::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  // The OK work comes before the base handler, while the controls can still be read; the window
  // may be gone once that handler returns.
  if (id == IDOK && code == 0) {
    Lire_les_valeurs();
    RegWritePrivateProfileInt(kPreference, kCleNombre, rec_trame_number.nombre);
    RegWritePrivateProfileString(kPreference, kCleVectorielle, rec_trame_number.vectorielle ? "1" : "0");
    // A hatching already in place, for instance from a double click on the list, is kept and not
    // built again.
    if (!trame_appliquee && rec_trame_number.vectorielle && !nom_de_la_trame_choisie.empty())
      Appliquer(check_appliquer_a_un_calque->GetCheck() ? calque_du_combo(combolist_calque) : calque_actif);
    // Comes after Appliquer, since it names the elements inserted from count_before_apply on.
    if (rec_trame_number.regles) Nommer_les_elements_inserer();
    annoncer();
  }
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  if (edit_nombre_de_cercle->Get_num_value() > 50) check_trame_buffer->SetCheck(-1);
  if (id == 1500 && code == EN_CHANGE) {
    // WParam also carries the notification code in its high word: EN_CHANGE with control 1500
    // gives 0x030005DC, which WMnum_edit_change would not recognise as 1500.
    TMessage m = msg;
    m.WParam = 1500;
    WMnum_edit_change(m);
  }
  if (code == 0 && (id == 401 || id == 402 || id == 1001)) {
    Tcheckbox* trois[3] = {check_repartition_lumineuse, check_remplir_avec_une_trame_predefinit,
                           check_remplir_avec_une_trame_pixeliser};
    // The three boxes exclude one another like radio buttons, except that all three may be off:
    // unchecking one checks no other.
    Tcheckbox* clique = id == 401 ? trois[0] : id == 402 ? trois[1] : trois[2];
    if (clique->GetCheck())
      for (Tcheckbox* c : trois)
        if (c != clique) c->SetCheck(0);
    if (id != 401) {
      Remplir_la_liste_box();
      Retailler_la_dimension_du_cadre_du_dialogue();
    }
  }
  if (id == 600 && code == LBN_DBLCLK) {
    Appliquer(check_appliquer_a_un_calque->GetCheck() ? calque_du_combo(combolist_calque) : calque_actif);
    // Posted rather than called, so the list finishes handling its double click before the dialog
    // closes. The OK branch then finds trame_appliquee set and does not apply again.
    PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
  } else if (id == 600 && code == LBN_SELCHANGE) {
    node* n = collection_des_motifs().at(liste_box_de_visualisation_des_trames->GetSelIndex());
    if (auto* t = dynamic_cast<T_Trame_Liste*>(n)) {
      nom_de_la_trame_choisie = t->motif_name.substr(0, 1024);
      liste_box_de_description_de_la_trame_en_texte->ClearList();
      for (std::int32_t i = 0; i < t->count(); ++i) {
        // One line of text for each line family of the motif; snprintf cuts a line too long for
        // the buffer.
        const T_Trame_element& e = *t->famille(i);
        char ligne[400];
        std::snprintf(ligne, sizeof ligne,
                      "Angle=%f°, X_Origin=%f, Y_Origin=%f, Delta_x=%f, Delta_y=%f, Dash_1=%f, Dash_2=%f", e.Angle,
                      e.X_Origin, e.Y_Origin, e.Delta_x, e.Delta_y, e.Dash_1, e.Dash_2);
        liste_box_de_description_de_la_trame_en_texte->AddString(ligne);
      }
      Retailler_la_dimension_du_cadre_du_dialogue();
      InvalidateRect(button_Show_motif->hwindow, nullptr, FALSE);
    } else if (auto* b = dynamic_cast<T_Bitmap_Liste*>(n); b != nullptr && calque_actif != nullptr) {
      // A bitmap pattern takes effect on a single click: each selected element receives the
      // texture by its name, without passing through Appliquer.
      for (std::int32_t k = 0; k < calque_actif->count_sel(); ++k)
        if (TForme* f = calque_actif->formindex(k)) f->Appliquer_cette_texture(b->le_nom_au_motif);
      wmain_MainWindow_invalidate();
    }
  } else if (id == 1000 && code == 0) {
    Appliquer(calque_du_combo(combolist_calque));
  } else if (id == 1005 && code == CBN_SELCHANGE) {
    // The old hatching is removed while un_calque_hachure still designates its layer. After that
    // the target changes, and the boundary restarts at the new layer's count.
    Enlever_l_application();
    un_calque_hachure = calque_du_combo(combolist_calque);
    count_before_apply = un_calque_hachure != nullptr ? un_calque_hachure->count() : 0;
    annoncer();
    wmain_MainWindow_invalidate();
    Actualiser_le_centre_de_controle();
  } else if (id == 1006 && code == 0) {
    char nom[1025] = {};
    if (Get_un_nom(hwindow, nom, 1024, true) && nom[0] != 0) {
      Enlever_l_application();
      if (tcol_plan* d = Disque_window_dessin()) {
        // The name goes at the end of the combo and the layer at the end of list_calque, which
        // keeps rows and layer indices equal. A new layer is empty, so its boundary is 0.
        combolist_calque->AddString(nom);
        combolist_calque->SetSelIndex(combolist_calque->GetCount() - 1);
        auto* c = new TCalque(nom);
        d->list_calque->Add(c);
        un_calque_hachure = c;
        count_before_apply = 0;
        // The layer window, the panels and the layer lists show the new layer.
        if (TServices_de_la_fenetre* w = Fenetre_de_placement())
          w->actualise_les_calques(true);
        else
          annoncer();
      }
    }
  } else if (id == 820 && code == 0) {
    Ajouter_un_fichier_pattern();
  } else if (id == 821 && code == 0 && index_element_que_lon_texture != -1 && calque_actif != nullptr) {
    // Turns the hatched element into a bitmap: the drawing is rendered, then the picture takes the
    // place and the rectangle of the reference element.
    HCURSOR avant = setcursor_wait();
    Lire_les_valeurs();
    tcol_plan* d = Disque_window_dessin();
    TForme* f = calque_actif->forme(index_element_que_lon_texture);
    if (d != nullptr && f != nullptr) {
      // The coefficient is a percentage: 200 renders at a zoom of 2.
      double zoom = rec_trame_number.coefficient / 100.0;
      TPoint pixels{0, 0};
      bool averti = false;
      // Rendered before the hatching is removed, or the picture would not show it.
      HBITMAP image = d->get_bitmap_image(Disque_window_handle(), zoom, 0xFFFFFF, false, pixels, averti, false);
      Enlever_l_application();
      if (image != nullptr) {
        auto* bitmap = new TBitmap;
        bitmap->SetHandle(image);
        // The rectangle is read here because the element is freed a few lines below; the selection
        // is emptied before that too, so that it keeps no index to a removed element.
        const TRect r = f->rrect();
        auto* b = new Tforme_TBitMap(r.left, r.top, r.right, r.bottom, bitmap, 0, "", 0, "", 0, "");
        b->set_name("Hachure");
        calque_actif->vide_selection();
        calque_actif->atfree(index_element_que_lon_texture);
        calque_actif->insert(b);
        calque_actif->Ajoute_un_index(calque_actif->count() - 1);
        annoncer();
      }
    }
    SetCursor(avant);
    // Posted so that this command ends first. trame_appliquee is false by now, so a Cancel brought
    // about by the closing would remove nothing.
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
  } else if (id == 1002 && code == 0) {
    Ouvrir_l_editeur_de_trames(this);
  }
  Etats_des_controles();
}

void TDial_trame_number::Ok() {
  ThelpDialog::Ok();
  Lire_les_valeurs();
}

// Undoes the applied hatching and selects the reference element again, since Appliquer may have
// moved the selection to the new elements. With nothing applied, the selection is left as it is.
void TDial_trame_number::Cancel() {
  HCURSOR avant = setcursor_wait();
  if (trame_appliquee) {
    Enlever_l_application();
    if (un_calque_hachure != nullptr) un_calque_hachure->vide_selection();
    if (calque_actif != nullptr && index_element_que_lon_texture != -1)
      calque_actif->Ajoute_un_index(index_element_que_lon_texture);
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
    annoncer();
  }
  SetCursor(avant);
  ThelpDialog::Cancel();
}

// ---- the appended file's confirmation --------------------------------------------------------

TAjouter_ces_motifs_Dialog::TAjouter_ces_motifs_Dialog(TWinbase* owner, const std::string& un_fichier)
    : TDialog(owner, "DIAL_AJOUT_DES_MOTIFS", 0), fichier(un_fichier) {
  liste = new TListBox(this, 100, 0, 0);
}

// The base set-up comes first, as the list's window must exist before it can take strings. The
// user sees the headings found in the file before agreeing to append it.
void TAjouter_ces_motifs_Dialog::Setupwindow() {
  TDialog::Setupwindow();
  for (const std::string& e : Entetes_du_fichier_pattern(fichier)) liste->AddString(e.c_str());
}
