// Typography of the selection: TrueType faces (7500..7999) and stroke fonts
// (7100..7299, previewed by the menu hover), a stroke text exploded into
// one path per character (744) or in colours (9988), and the settings of
// the TrueType text block: attributes at the caret (9163), debug display
// (9969), alignment (9963..9967), background (9405, 9406) and the text
// tool's block-selection mode (9174).

#include <string>
#include <typeinfo>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/trec_pref.h"       // "Annuler les fonctions de sélection"
#include "foundation/u_file_select.h"   // Affiche_le_dialogue_des_jeux_de_caracteres
#include "framework/message_box.h"      // MessageBox by string number
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_police.h"          // font_catalogue
#include "model/tforme_textes.h"        // the three text classes
#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap: font_text_du_bouton
#include "platform/win/dialogs.h"       // MB_*, IDYES
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // Commencer_la_construction, Terminer_avec_un_temps
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/typographie_services.h"

// Routes typography commands to the window's methods through a table of command ranges, and
// applies each one to the selection of the active layer. Most methods follow the same path: find
// the layer, cast the selected object to a text class, change it, then redraw and add an undo
// step. The block commands act on the last selected object alone, while setting a TrueType face
// goes through the whole selection. Face names come from the callbacks in this structure, which
// are tested for null before use, so without them the TrueType commands and the menu marks do
// nothing.
Tservices_typographiques services_typographiques;
void (*redessiner_le_bouton_typographique)() = nullptr;
HWND (*fenetre_du_bouton_typographique)() = nullptr;
// One flag for the whole program, not one per window: switching it in a window changes it for the
// others too.
bool mode_de_selection_de_bloc = false;

namespace {

// These numbers go to is_aide_context; when it answers true, the method returns without changing
// the text.
constexpr std::uint16_t kAideEclater = 315;
constexpr std::uint16_t kAideTypographie = 4003;
// Shared by the alignment commands and the attributes dialog at the caret.
constexpr std::uint16_t kAideAlignement = 4004;
constexpr std::int32_t kUndoEclater = 1509;       // "Éclater ce texte"
constexpr std::int32_t kUndoEnCouleur = 2302;     // "En couleur"
constexpr std::int32_t kUndoAttributsTexte = 1308;
constexpr std::int32_t kUndoDebogueOui = 2293;
constexpr std::int32_t kUndoDebogueNon = 2294;
constexpr std::int32_t kUndoAlignement = 2289;
constexpr std::uint16_t kInverserLesCouleurs = 8941;

// Gives null both when there is no layer and when the last selected object is not a TrueType
// block, so callers need a single test.
TForme_bloc_de_true_type* bloc_selectionne_en_dernier(TCalque* c) {
  return c != nullptr ? dynamic_cast<TForme_bloc_de_true_type*>(c->last_selection()) : nullptr;
}

// The stroke fonts fill a whole range and are dealt with before the switch, their index being the
// distance from the first id: 7103 gives font 3. The true marks a real choice, where the menu
// hover passes false.
void commande(TDisque_window& w, std::int32_t id) {
  if (id >= kCmdFonteTrait && id <= kCmdFonteTraitDerniere) {
    w.Attribuer_une_fonte(id - kCmdFonteTrait, true);
    return;
  }
  switch (id) {
    case kCmdEclaterLeTexte: w.Eclater_un_texte_en_element_distinct(); break;
    case kCmdEclaterEnCouleurs: w.Eclater_un_texte_en_couleur(); break;
    case kCmdTypographieAuCurseur: w.Choose_a_typographie_in_the_ruban(); break;
    case kCmdDebogueDuTexte: w.Debug_mode_texte(); break;
    case kCmdAlignementDuTexte: w.Alignement_du_texte(); break;
    case kCmdAlignerAGauche: w.Popup_alignement_a_gauche(); break;
    case kCmdAlignerAuCentre: w.Popup_alignement_au_centre(); break;
    case kCmdAlignerADroite: w.Popup_alignement_a_droite(); break;
    case kCmdJustifier: w.Popup_alignement_justifier(); break;
    case kCmdFondOpaque: w.Fond_True_type_opaque(); break;
    case kCmdFondTransparent: w.Fond_True_type_fond_transparent(); break;
    case kCmdModeSelectionDeBloc: w.Use_the_block_selected_mode(); break;
    default: break;
  }
}

// The method takes a window message, so one is built here with the command id in WParam, where it
// looks for the face number.
void true_type(TDisque_window& w, std::int32_t id) {
  TMessage m;
  m.Msg = WM_COMMAND;
  m.WParam = WPARAM(id);
  w.Attribuer_une_true_type(m);
}

// Each row is a first id, a last id, both included, and the handler. The alignment row spans 9963
// to 9967, the pop-up menu and its four choices, so those ids must stay consecutive and each needs
// its case in the switch of commande.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdTrueType, kCmdTrueTypeDerniere, true_type},
    {kCmdFonteTrait, kCmdFonteTraitDerniere, commande},
    {kCmdEclaterLeTexte, kCmdEclaterLeTexte, commande},
    {kCmdEclaterEnCouleurs, kCmdEclaterEnCouleurs, commande},
    {kCmdTypographieAuCurseur, kCmdTypographieAuCurseur, commande},
    {kCmdDebogueDuTexte, kCmdDebogueDuTexte, commande},
    {kCmdAlignementDuTexte, kCmdJustifier, commande},
    {kCmdFondOpaque, kCmdFondTransparent, commande},
    {kCmdModeSelectionDeBloc, kCmdModeSelectionDeBloc, commande},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_de_la_typographie() { return kCommandes; }

// Returns false for an id outside the stroke fonts, which tells the caller that no preview took
// place.
bool TDisque_window::Apercu_d_une_fonte(std::int32_t id) {
  if (id < kCmdFonteTrait || id > kCmdFonteTraitDerniere) return false;
  Attribuer_une_fonte(id - kCmdFonteTrait, false);
  return true;
}

namespace {

// Calls `action(menu, position, id)` for every item of the menu and its
// sub-menus whose command lies in [premier, dernier]: one walk of the
// menu rather than one search per command.
template <typename Action>
void pour_les_commandes(HMENU m, UINT premier, UINT dernier, Action action) {
  // GetMenuItemCount gives -1 on failure, in which case the loop does not run.
  const int n = GetMenuItemCount(m);
  for (int i = 0; i < n; ++i) {
    // An item that opens a sub-menu has no command id of its own, so it is walked into and never
    // compared with the range.
    if (HMENU sous = GetSubMenu(m, i)) {
      pour_les_commandes(sous, premier, dernier, action);
      continue;
    }
    const UINT id = GetMenuItemID(m, i);
    if (id >= premier && id <= dernier) action(m, i, id);
  }
}

}  // namespace

// Brings the check marks of the font menus in line with the last selected object. Asking first for
// face 0 serves as a test that the list of faces is available; if it fails, the marks stay as they
// were.
void TDisque_window::Formellement_check_la_marque_des_typographies() {
  std::string nom;
  if (un_menu == nullptr || services_typographiques.nom_de_la_true_type == nullptr ||
      !services_typographiques.nom_de_la_true_type(0, nom))
    return;
  TCalque* c = calque_actif();
  TForme* e = c != nullptr ? c->last_selection() : nullptr;
  if (e == nullptr) return;
  const std::string fonte = e->Get_name();
  // typeid asks for the exact class, unlike the dynamic_cast used elsewhere: an object of a
  // derived class gets no marks.
  if (typeid(*e) == typeid(tforme_text)) {
    // The menu holding the stroke fonts: its first two items are enabled.
    HMENU menu_des_fontes = nullptr;
    pour_les_commandes(un_menu, kCmdFonteTrait, kCmdFonteTraitDerniere, [&](HMENU m, int i, UINT id) {
      if (menu_des_fontes == nullptr) menu_des_fontes = m;
      const std::int32_t k = std::int32_t(id) - kCmdFonteTrait;
      // The menu range may be longer than the catalogue; an entry past its end finds no font and
      // is unchecked.
      const Tnom_dos* d = font_catalogue != nullptr && k < font_catalogue->count() ? font_catalogue->entree(k) : nullptr;
      CheckMenuItem(m, UINT(i), MF_BYPOSITION | (d != nullptr && d->name == fonte ? MF_CHECKED : MF_UNCHECKED));
    });
    if (menu_des_fontes != nullptr) {
      EnableMenuItem(menu_des_fontes, 1, MF_BYPOSITION | MF_ENABLED);
      EnableMenuItem(menu_des_fontes, 0, MF_BYPOSITION | MF_ENABLED);
    }
  } else if (typeid(*e) == typeid(tforme_ligne) || typeid(*e) == typeid(TForme_bloc_de_true_type)) {
    // Every entry of the range is rewritten, not just the matching one, so the mark of the
    // previously selected object goes away.
    pour_les_commandes(un_menu, kCmdTrueType, kCmdTrueTypeDerniere, [&](HMENU m, int i, UINT id) {
      std::string face;
      const bool meme = services_typographiques.nom_de_la_true_type(std::int32_t(id) - kCmdTrueType, face) &&
                        face == fonte;
      CheckMenuItem(m, UINT(i), MF_BYPOSITION | (meme ? MF_CHECKED : MF_UNCHECKED));
    });
  }
}

// Gives the chosen face to each selected object that can carry one; others are passed over. The id
// is in the low word of WParam, so 7503 gives face 3. An unknown face stops everything before any
// change.
void TDisque_window::Attribuer_une_true_type(TMessage& msg) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  std::string nom;
  const std::int32_t k = std::int32_t(msg.WParam & 0xFFFF) - kCmdTrueType;
  if (services_typographiques.nom_de_la_true_type == nullptr || !services_typographiques.nom_de_la_true_type(k, nom))
    return;
  // Called before the selection is looked at, so the new face is announced even when nothing is
  // selected.
  if (services_typographiques.changement_de_true_type != nullptr) services_typographiques.changement_de_true_type(nom);
  bool change = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* e = c->formindex(i);
    if (auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
      Attribution_typographique(nom);
      bloc->calcul();
      change = true;
    } else if (auto* ligne = dynamic_cast<tforme_ligne*>(e)) {
      ligne->fonte = nom;
      ligne->calcul();
      change = true;
    } else if (auto* t = dynamic_cast<tforme_text*>(e)) {
      // The stroke text becomes a TrueType line at its place in the stacking order.
      const std::int32_t index = c->IndexOf(t);
      // A text not found directly in the layer has no position to take over and is left as it is.
      if (index < 0) continue;
      // The size is multiplied by 4/3, so a stroke text of 36 becomes a line of 48.
      auto* l = new tforme_ligne(t->rect.left, t->rect.top, 0, t->af.raf.texte, nom, t->af.raf.taille * 4 / 3, false,
                                 false, false, false, 0);
      l->couleur_pinceau = t->couleur_pinceau;
      l->calcul();
      // Must follow calcul, which sets the line's rectangle. The shift is twice the gap between
      // the tops: with the old text at 100 and the line at 90, it is 20.
      l->deplace(0, 2 * (t->rect.top - l->rect.top));
      // Inserting at the old index pushes the stroke text to index + 1, where it is then freed.
      // Nothing may read t after that, which is why its colour and rectangle are used above.
      c->atinsert(index, l);
      c->atfree(index + 1);
      change = true;
    } else if (auto* b = dynamic_cast<Tforme_TBitMap*>(e)) {
      b->font_text_du_bouton = nom;
      change = true;
    }
  }
  // With no object changed, there is neither a redraw nor an empty undo step.
  if (!change) return;
  Invalidate();
  Invalide_une_fenetre_supplementaire(-1);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action_avec_une_chaine(nom, TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// The starting mark is taken before the text is exploded and handed to the closing call, after
// Update has painted the result.
void TDisque_window::Eclater_un_texte_en_element_distinct() {
  if (is_aide_context(kAideEclater)) return;
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->eclater_texte(hwindow);
  Invalidate();
  Update();
  Terminer_avec_un_temps(*this, kUndoEclater, debut);
}

void TDisque_window::Eclater_un_texte_en_couleur() {
  // Asked first: in help mode too.
  const bool inverser = MessageBox(hwindow, kInverserLesCouleurs, MB_YESNO | MB_ICONQUESTION) == IDYES;
  // Taken once the question is answered, so the time spent in the message box does not count.
  const std::uint32_t debut = Debut_de_la_construction();
  if (is_aide_context(kAideEclater)) return;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->eclater_texte(hwindow);
  // Read after the explosion, because the loop colours the resulting selection, not the original
  // text.
  const std::int32_t n = c->count_sel();
  for (std::int32_t k = 0; k < n; ++k) {
    TForme* p = c->formindex(k);
    if (p == nullptr) continue;
    // Hues are spread evenly around the circle: four objects get 0, 90, 180 and 270, and 360 is
    // never reached, so the last does not repeat the first. An empty selection skips the loop and
    // with it the division by n.
    const COLORREF couleur = Get_HLS_RGB(double(k) * 360.0 / double(n), 0.5, 1);
    p->Set_brush(couleur);
    // The XOR flips the three colour bytes and leaves the top one alone: red, 0x0000FF, gives a
    // cyan outline, 0xFFFF00.
    p->Set_couleur_pinceau(inverser ? couleur ^ 0xFFFFFFu : couleur);
  }
  Invalidate();
  Update();
  Terminer_avec_un_temps(*this, kUndoEnCouleur, debut);
}

// Opens the character dialog on the attributes in force at the caret, then applies the answer to
// the block. With the items A, x, y, B, z and the caret at 2, the walk stops after y and keeps A;
// at 3 it has passed B and keeps B.
void TDisque_window::Choose_a_typographie_in_the_ruban() {
  if (is_aide_context(kAideAlignement)) return;
  TForme_bloc_de_true_type* b = bloc_selectionne_en_dernier(calque_actif());
  if (b == nullptr) return;
  // The attributes in force at the caret: the last attribute item met
  // before the caret's character count is reached.
  const TUn_attrib* courant = nullptr;
  std::int32_t caracteres = 0;
  for (std::int32_t i = 0; i < b->une_collection->count() && caracteres < b->posit_cursor; ++i) {
    node* item = b->une_collection->at(i);
    if (auto* a = dynamic_cast<TUn_attrib*>(item))
      courant = a;
    else if (dynamic_cast<Tun_carac*>(item) != nullptr)
      ++caracteres;
  }
  // These defaults are shown when no attribute item precedes the caret, as with a caret at 0,
  // where the loop does not run.
  char face[32] = "arial";
  std::int32_t taille = 48;
  COLORREF couleur = 0;
  bool gras = false, italique = false, souligne = false, barre = false;
  if (courant != nullptr) {
    // string::copy writes no terminator, so the next line adds it. A 40-character name is cut to
    // 31, with the zero in the last cell.
    courant->font_name.substr(0, sizeof face - 1).copy(face, sizeof face - 1);
    face[std::min(courant->font_name.size(), sizeof face - 1)] = 0;
    taille = courant->size_font;
    couleur = courant->de_cette_couleur;
    gras = courant->typography_grasse;
    italique = courant->typographie_italic;
    souligne = courant->typographie_sousligner;
    barre = courant->typographie_strikeout;
  }
  // A refusal leaves the block and the undo list untouched.
  if (!Affiche_le_dialogue_des_jeux_de_caracteres(hwindow, face, taille, couleur, gras, italique, souligne, barre))
    return;
  TUn_attrib a(taille, face);
  a.de_cette_couleur = couleur;
  a.typography_grasse = gras;
  a.typographie_italic = italique;
  a.typographie_sousligner = souligne;
  a.typographie_strikeout = barre;
  b->Attribuer_un_jeux_caractere(a);
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // This undo step depends on a user preference; the change itself is made either way.
  if (trec_pref.bool_radio_Annuler_les_fonctions_de_selection != 0 && wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action(kUndoAttributsTexte, TK_Afficher_le_temps);
}

void TDisque_window::Debug_mode_texte() {
  TForme_bloc_de_true_type* b = bloc_selectionne_en_dernier(calque_actif());
  if (b == nullptr) return;
  b->debogue = !b->debogue;
  // Read after the switch, so the label tells the new state.
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action(b->debogue ? kUndoDebogueOui : kUndoDebogueNon, TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

// Shows the four alignments at the mouse, with the current one checked; without a selected block
// none is. It changes nothing itself.
void TDisque_window::Alignement_du_texte() {
  struct Entree {
    std::int32_t id;
    const char* texte;
    std::int32_t sans, avec;  // the pictures unchecked and checked
    TAlignement valeur;
  };
  static const Entree kEntrees[] = {{kCmdAlignerAGauche, "Gauche", 10029, 10030, TAli_left},
                                    {kCmdAlignerAuCentre, "Centre", 10031, 10032, TAli_center},
                                    {kCmdAlignerADroite, "Droite", 10033, 10034, TAli_right},
                                    {kCmdJustifier, "Justifier", 10035, 10036, TAli_justify}};
  const TForme_bloc_de_true_type* b = bloc_selectionne_en_dernier(calque_actif());
  HMENU m = CreatePopupMenu();
  for (const Entree& e : kEntrees) {
    const bool coche = b != nullptr && b->alignement == e.valeur;
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0), UINT_PTR(e.id), e.texte);
    HBITMAP sans = LoadBitmapA(nullptr, MAKEINTRESOURCEA(e.sans));
    HBITMAP avec = LoadBitmapA(nullptr, MAKEINTRESOURCEA(e.avec));
    // The pictures are set only as a pair; if either fails to load, the entry keeps its text and
    // the standard check mark.
    if (sans != nullptr && avec != nullptr) wutil::SetMenuItemBitmaps(m, UINT(e.id), MF_BYCOMMAND, sans, avec);
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without a flag asking for the id in return, the choice reaches hwindow as a WM_COMMAND and
  // comes back through the command table. The call ends when the menu closes, so it can be
  // destroyed just after.
  TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// Shared by the four alignment commands; the undo number goes along with Redraw, so no separate
// undo call follows.
void TDisque_window::Aligner_le_bloc(std::uint8_t alignement) {
  if (is_aide_context(kAideAlignement)) return;
  TForme_bloc_de_true_type* b = bloc_selectionne_en_dernier(calque_actif());
  if (b == nullptr) return;
  b->alignement = alignement;
  Redraw(kUndoAlignement);
}

void TDisque_window::Popup_alignement_a_gauche() { Aligner_le_bloc(TAli_left); }
void TDisque_window::Popup_alignement_au_centre() { Aligner_le_bloc(TAli_center); }
void TDisque_window::Popup_alignement_a_droite() { Aligner_le_bloc(TAli_right); }
void TDisque_window::Popup_alignement_justifier() { Aligner_le_bloc(TAli_justify); }

// Redraw gets -1 here, not an undo number, because the step is added at the end under a text
// label.
void TDisque_window::Fond_du_bloc(bool transparent) {
  if (is_aide_context(kAideTypographie)) return;
  TForme_bloc_de_true_type* b = bloc_selectionne_en_dernier(calque_actif());
  if (b == nullptr) return;
  b->fond_transparent = transparent;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  // One undo step, labelled as the menu item: the change had none.
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_String(transparent ? "Fond transparent" : "Fond Opaque");
}

void TDisque_window::Fond_True_type_opaque() { Fond_du_bloc(false); }
void TDisque_window::Fond_True_type_fond_transparent() { Fond_du_bloc(true); }

// Changes the mode, not the text, so no undo step is requested; Selection_changer is still called
// after the switch.
void TDisque_window::Use_the_block_selected_mode() {
  mode_de_selection_de_bloc = !mode_de_selection_de_bloc;
  Selection_changer(true, T_afficher, T_Set_dirty);
}
