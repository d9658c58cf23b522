/*
 * Adds a frame behind one selected text or group and lets the user tune it in a modal dialog with
 * live display. Ajouter_un_cadre puts a provisional frame in the layer, runs the dialog on it,
 * then keeps it or frees it according to the answer. Inside the dialog, changes to margins, shape
 * or colours go through Recalculer, which reads the controls and rebuilds the frame's path, while
 * textures are applied to the frame directly. The two colours and the grouping choice live at file
 * level, so they outlast each dialog; the grouping is carried out after the dialog has closed.
 */
#include "dialogs/d_ajouter_cadre.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "bitmap/bibliotheque_textures.h"
#include "foundation/echec_signale.h"  // Afficher_un_echec
#include "foundation/wutil_files.h"  // file_existe
#include "framework/help_pages.h"  // setcursor_wait
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"         // elementlist, ligneNode, polyNode
#include "model/noeuds_chemin.h"    // pointNode, QuarteNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"    // tforme_text
#include "model/wformes2.h"         // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

constexpr std::int32_t kNom = 1809;  // "D_AJOUTER_CADRE"
constexpr std::int32_t kUndoCadre = 1810;
// The same number is also a button's identifier; the two do not clash, since timers arrive in
// WMtimer and buttons in WMCOMMAND.
constexpr UINT kTimerCycle = 1009;

// Kept between runs while the program runs.
std::uint32_t couleur_de_fond = 0xFFFFFF;
std::uint32_t couleur_du_pinceau = 0x000000;
// Kept outside the dialog because Ajouter_un_cadre reads it once the dialog object is gone.
bool grouper = false;

// An inch is 1440 twips or 254 tenths of a millimetre, so 10 tenths become 57 twips, and 57 twips
// convert back to 10. Twips are the finer unit, so a value typed in tenths survives the round
// trip.
std::int32_t en_twips(std::int32_t dixiemes) { return std::int32_t(std::lrint(dixiemes * 1440.0 / 254)); }
std::int32_t en_dixiemes(std::int32_t twips) { return std::int32_t(std::lrint(twips * 254.0 / 1440)); }

}  // namespace

// Rebuilds the frame around the element, which is only read. Margins are percentages of the
// element's own size, added on each side: a width of 2000 with 10 percent gives a = 200 and a
// frame 2400 wide. The divisions truncate.
void Recalculer_la_position_du_cadre(Tforme_dessin& cadre, const TForme& element, const TOptions_du_cadre& o) {
  const std::int32_t W = element.right() - element.left(), H = element.bottom() - element.top();
  const std::int32_t a = W * o.marge_x / 100, b = H * o.marge_y / 100;
  cadre.x = element.left() - a;
  cadre.y = element.top() - b;
  elementlist& l = *cadre.Get_elements();
  // The path is rebuilt on each call, so the old nodes must go first or the outlines would pile
  // up.
  l.FreeAll();
  // Node coordinates are relative to cadre.x and cadre.y, set just above. Either path ends on its
  // starting point, which closes the outline.
  if (o.arrondi) {
    l.insert(new pointNode(0, -b));
    l.insert(new ligneNode(W + a, -b));
    l.insert(new QuarteNode(W + 2 * a, b));
    l.insert(new ligneNode(W + 2 * a, H));
    l.insert(new QuarteNode(W + a, H + 2 * b));
    l.insert(new ligneNode(a, H + 2 * b));
    l.insert(new QuarteNode(0, H));
    l.insert(new ligneNode(0, -b));
  } else {
    l.insert(new pointNode(0, 0));
    l.insert(new ligneNode(W + 2 * a, 0));
    l.insert(new ligneNode(W + 2 * a, H + 2 * b));
    l.insert(new ligneNode(0, H + 2 * b));
    l.insert(new ligneNode(0, 0));
  }
  // Plain filling wins when both boxes are ticked. With neither, no fill node is added and the
  // path stays a bare outline.
  if (o.remplissage)
    l.insert(new polyNode(0, 0));
  else if (o.texturer)
    cadre.Add_poly();
  cadre.couleur_pinceau = o.pinceau;
  cadre.brush1.lbColor = o.fond;
  // Comes last because it works from the nodes and settings stored above.
  cadre.calcul();
}

// The control's identifier picks the colour, so both swatches share one class and show the
// file-level values directly; any other identifier gives black.
COLORREF T_deux_couleur_control_texture_bordure::get_color() {
  return GetId() == 1006 ? couleur_de_fond : GetId() == 1007 ? couleur_du_pinceau : 0;
}

TAjouter_une_texture::TAjouter_une_texture(TWinbase* owner, TCalque* calque, TForme* element, Tforme_dessin* cadre)
    : ThelpDialog(owner, kNom, 0), calque_actif(calque), forme_text(element), rectangle_cadre(cadre) {
  list_texture = new TListBox(this, 1003, 100, 0);
  Check_texture = new Tcheckbox(this, 1002, 0);
  Check_remplissage = new Tcheckbox(this, 1012, 0);
  Check_Cadre_arrondis = new Tcheckbox(this, 1005, 0);
  Check_Cadre_texturer = new Tcheckbox(this, 1013, 0);
  Check_grouper_les_elements_ensemble = new Tcheckbox(this, 1004, 0);
  bouton_affichage_texture = new TBtn_Affichage_texture(this, 1011, 0);
  une_epaisseur = new TNumEdit_plus_moins(this, 1008, 3, 0, 999, 0);
  num_pourcent_decalage_horizontal = new TNumEdit_plus_moins(this, 1000, 3, 0, 999, 0);
  num_pourcent_decalage_vertical = new TNumEdit_plus_moins(this, 1001, 3, 0, 999, 0);
  color_une = new T_deux_couleur_control_texture_bordure(this, 1006, 6036);
  color_remplir = new T_deux_couleur_control_texture_bordure(this, 1007, 6036);
  // The box and the static texts get no field: later code reaches the few it needs by identifier.
  new Tgroupebox_round(this, 49, 0);
  for (std::int32_t s : {50, 51, 52, 100, 101}) Tstatic::create_identifiant(this, s);
}

// Widens the window to show the texture part when the texture box is ticked, and narrows it
// otherwise. Position and height are kept as they are.
void TAjouter_une_texture::positionner_la_fenetre() {
  if (hwindow == nullptr) return;
  TRect r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  MoveWindow(hwindow, r.left, r.top, Check_texture->GetCheck() ? 664 : 220, r.bottom - r.top, TRUE);
}

void TAjouter_une_texture::Setupwindow() {
  ThelpDialog::Setupwindow();
  noms = TBibliotheque_de_textures().Lecture_fichier_texture();
  // The list is filled in the order of noms, and the selected index is later used directly in
  // noms, so the two must keep the same order.
  for (const auto& n : noms) list_texture->AddString(n.c_str());
  list_texture->SetSelIndex(-1);
  Check_grouper_les_elements_ensemble->SetCheck(grouper ? -1 : 0);
  positionner_la_fenetre();
  // Buttons 1009 and 1010 start and stop the texture cycle; just one of them is visible at a time.
  ShowWindow(GetDlgItem(hwindow, 1010), SW_HIDE);
  une_epaisseur->Set_num_value(rectangle_cadre != nullptr ? en_dixiemes(rectangle_cadre->epaisseur) : 0, false, 0);
  num_pourcent_decalage_horizontal->Set_num_value(10, false, 0);
  num_pourcent_decalage_vertical->Set_num_value(10, false, 0);
  // Notices are switched on after the starting values are set, so filling the fields is not taken
  // for a user's edit.
  for (TNumEdit_plus_moins* e : {une_epaisseur, num_pourcent_decalage_horizontal, num_pourcent_decalage_vertical})
    e->Enable_Previent_ton_Parent(true);
  Recalculer();
  // Identifier 0 matches no case in WMCOMMAND, but still reaches the end of it, where controls are
  // enabled and shown to match the texture box. Being posted, it runs after the setup.
  Post_Commande(0, 0);
}

void TAjouter_une_texture::repeindre() {
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}

// Single path from the controls to the frame: it gathers the options, rebuilds the path and asks
// the parent window to repaint. Without a frame or an element it does nothing.
void TAjouter_une_texture::Recalculer() {
  if (rectangle_cadre == nullptr || forme_text == nullptr) return;
  TOptions_du_cadre o;
  o.marge_x = num_pourcent_decalage_horizontal->Get_num_value();
  o.marge_y = num_pourcent_decalage_vertical->Get_num_value();
  o.arrondi = Check_Cadre_arrondis->GetCheck();
  o.remplissage = Check_remplissage->GetCheck();
  o.texturer = Check_Cadre_texturer->GetCheck();
  o.pinceau = couleur_du_pinceau;
  o.fond = couleur_de_fond;
  Recalculer_la_position_du_cadre(*rectangle_cadre, *forme_text, o);
  repeindre();
}

void TAjouter_une_texture::texture_choisie() {
  const std::int32_t i = list_texture->GetSelIndex();
  // Covers both no selection (-1) and an index past the names.
  if (i < 0 || std::size_t(i) >= noms.size() || rectangle_cadre == nullptr) return;
  const TBibliotheque_de_textures b;
  if (!b.Convertir_en_bmp(noms[std::size_t(i)], true)) {
    // A frame given a texture without its bitmap would show none.
    Afficher_un_echec("La texture \u00ab " + b.Chemin_jpg(noms[std::size_t(i)]) +
                      " \u00bb n'a pas pu \u00eatre lue en bitmap.");
    return;
  }
  // Reached only once the bitmap conversion has succeeded, because the frame is given the bitmap's
  // path and not the JPEG's.
  rectangle_cadre->Appliquer_cette_texture(b.Chemin_bmp(noms[std::size_t(i)]));
  if (HWND p = GetDlgItem(hwindow, 1011)) InvalidateRect(p, nullptr, FALSE);
  repeindre();
}

// Serves all three number fields. The thickness is converted and stored whichever field changed,
// then Recalculer reads the two margins itself.
void TAjouter_une_texture::WMnum_edit_change(TMessage&) {
  if (rectangle_cadre == nullptr) return;
  rectangle_cadre->epaisseur = en_twips(une_epaisseur->Get_num_value());
  rectangle_cadre->epaisseur_went = rectangle_cadre->epaisseur;
  rectangle_cadre->epaisseur_seconde = 0;
  Recalculer();
}

// WParam carries the colour control's window and LParam the chosen colour; the control's
// identifier tells which of the two colours to store.
void TAjouter_une_texture::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  const std::int32_t id = b != nullptr ? GetDlgCtrlID(b) : 0;
  const std::uint32_t c = std::uint32_t(msg.LParam);
  if (id == 1006) {
    couleur_de_fond = c;
    // Choosing a background colour implies plain filling, so the fill box is ticked and the
    // texture given up, as the two exclude each other.
    if (!Check_remplissage->GetCheck()) {
      Check_remplissage->Check();
      Check_texture->SetCheck(0);
      if (rectangle_cadre != nullptr) rectangle_cadre->Appliquer_cette_texture("");
    }
  } else if (id == 1007) {
    couleur_du_pinceau = c;
  }
  InvalidateRect(b, nullptr, FALSE);
  Recalculer();
}

void TAjouter_une_texture::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base class handles the command first and may have closed the window on OK or Cancel; the
  // controls must not be touched then.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  switch (id) {
    case 1002:
      // Ticking the texture box with nothing selected takes the first texture, so there is
      // something to show.
      if (list_texture->GetSelIndex() < 0 && !noms.empty()) list_texture->SetSelIndex(0);
      texture_choisie();
      Check_remplissage->SetCheck(0);
      positionner_la_fenetre();
      Recalculer();
      break;
    case 1003:
      // A list box sends other notices too, such as focus changes; only a new selection applies a
      // texture.
      if (HIWORD(msg.WParam) == LBN_SELCHANGE) texture_choisie();
      break;
    case 1004:
      grouper = Check_grouper_les_elements_ensemble->GetCheck();
      break;
    case 1005: case 1013:
      Recalculer();
      break;
    case 1009:
      ShowWindow(GetDlgItem(hwindow, 1009), SW_HIDE);
      // Steps to the next texture every 666 milliseconds until button 1010 or the dialog's end
      // stops it.
      Set_Timer(kTimerCycle, 666);
      ShowWindow(GetDlgItem(hwindow, 1010), SW_SHOW);
      break;
    case 1010:
      Kill_timer(kTimerCycle);
      ShowWindow(GetDlgItem(hwindow, 1009), SW_SHOW);
      ShowWindow(GetDlgItem(hwindow, 1010), SW_HIDE);
      break;
    case 1012:
      Check_texture->SetCheck(0);
      positionner_la_fenetre();
      Recalculer();
      if (rectangle_cadre != nullptr) rectangle_cadre->Appliquer_cette_texture("");
      break;
    case IDCANCEL: case IDOK:
      Kill_timer(kTimerCycle);
      break;
    default:
      break;
  }
  // Runs after every command, so the controls follow the texture box whichever case changed it:
  // with a texture, the colour controls are hidden, their labels disabled and box 1013 enabled.
  const bool texture = Check_texture->GetCheck();
  EnableWindow(GetDlgItem(hwindow, 1013), texture ? TRUE : FALSE);
  for (std::int32_t b : {1006, 1007}) ShowWindow(GetDlgItem(hwindow, b), texture ? SW_HIDE : SW_SHOW);
  for (std::int32_t s : {100, 101}) EnableWindow(GetDlgItem(hwindow, s), texture ? FALSE : TRUE);
}

void TAjouter_une_texture::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerCycle || noms.empty()) return;
  const std::int32_t i = list_texture->GetSelIndex();
  // Wraps to the start after the last name: with 3 names, index 2 is followed by 0. No selection
  // (-1) also leads to 0.
  list_texture->SetSelIndex(i + 1 >= std::int32_t(noms.size()) ? 0 : i + 1);
  // Called by hand because a selection set from code sends no LBN_SELCHANGE.
  texture_choisie();
}

void TAjouter_une_texture::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  // Only the preview button is drawn here; other owner-drawn controls go to the base class.
  if (item == nullptr || item->CtlID != 1011 || bouton_affichage_texture == nullptr) {
    ThelpDialog::WMDRAWITEM(msg);
    return;
  }
  bouton_affichage_texture->Paint(item->hDC);
}

TBtn_Affichage_texture::TBtn_Affichage_texture(TAjouter_une_texture* dialogue, std::int32_t identifiant,
                                               std::int32_t son_help)
    : TCadre_button(dialogue, identifiant, son_help), dialogue_(dialogue) {}

// Draws a bordered white box, then the selected texture over it. With no selection, or an image
// that cannot be loaded, the empty box remains.
void TBtn_Affichage_texture::Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HGDIOBJ stylo = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, r.left, r.top, r.right - 1, r.bottom - 1);
  // The previous pen and brush go back into the caller's context; stock objects need no deletion.
  SelectObject(dc, stylo);
  SelectObject(dc, brosse);
  const std::int32_t i = dialogue_->list_texture->GetSelIndex();
  if (i < 0 || std::size_t(i) >= dialogue_->noms.size()) return;
  const TBibliotheque_de_textures bib;
  const std::string& nom = dialogue_->noms[std::size_t(i)];
  TBitmap image;
  // An existing bitmap is loaded as it is. If it is absent or fails to load, the texture is
  // converted and loading is tried once more.
  bool lue = file_existe(bib.Chemin_bmp(nom)) && Charger_l_image_de_texture(bib.Chemin_bmp(nom), image);
  if (!lue && bib.Convertir_en_bmp(nom, true)) lue = Charger_l_image_de_texture(bib.Chemin_bmp(nom), image);
  if (!lue) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ s = SelectObject(source, image.Handle());
  // Copied at its own size, inset by 2 pixels to spare the border; a larger image is cut off and
  // not shrunk.
  BitBlt(dc, r.left + 2, r.top + 2, std::min<int>(r.right - r.left - 4, image.Width()),
         std::min<int>(r.bottom - r.top - 4, image.Height()), source, 0, 0, SRCCOPY);
  // The bitmap must leave the memory context before that context is deleted and before image is
  // destroyed at the end of the method.
  SelectObject(source, s);
  DeleteDC(source);
}

void Ajouter_un_cadre(TDisque_window& w) {
  tcol_plan* dessin = Services_de(w).wmsg.col_dessin;
  TCalque* c = dessin != nullptr ? dessin->calque_actif() : nullptr;
  if (c == nullptr || c->count_sel() != 1) return;
  TForme* e = c->formindex(0);
  // typeid compares the exact class, so types derived from text or group are refused as well. The
  // selection must hold exactly one form.
  if (e == nullptr || (typeid(*e) != typeid(tforme_text) && typeid(*e) != typeid(tforme_groupe))) return;
  if (Services_de(w).Poignee() != nullptr) UpdateWindow(Services_de(w).Poignee());
  // The starting position is provisional: Recalculer places the frame properly when the dialog
  // sets itself up.
  auto* cadre = new Tforme_dessin(e->left() - 100, e->top() - 100);
  // The frame goes in at a lower index than the element. When the element is first, max keeps the
  // index at 0 and the element moves up to 1.
  c->atinsert(std::max(0, c->IndexOf(e) - 1), cadre);
  bool ok = false;
  {
    // The inner block destroys the dialog, which holds a pointer to the frame, before the frame
    // can be freed below.
    TAjouter_une_texture d(Services_de(w).Objet_fenetre(), c, e, cadre);
    ok = d.Execdialog(Services_de(w).Poignee()) == IDOK;
  }
  if (!ok) {
    // The index is looked up again and not remembered from the insertion, so the right form is
    // removed even if positions have shifted.
    c->atfree(c->IndexOf(cadre));
    Services_de(w).Redraw(-1);
    return;
  }
  // Grouping and the repaint of a textured frame take a while.
  const HCURSOR avant = setcursor_wait();
  if (grouper) {
    // Command 1200 works on the selection, so it is emptied and refilled with just the frame and
    // its element before the command is sent.
    c->vide_selection();
    c->Ajoute_un_index(c->IndexOf(cadre));
    c->Ajoute_un_index(c->IndexOf(e));
    Services_de(w).Send_Commande(1200, 0);
  }
  Services_de(w).Redraw(kUndoCadre);
  SetCursor(avant);
}
