// Index
//   1. the library, recolouring, the arrows and the placement
//   2. the preview (paint, hover, copy, insertion)
//   3. the dialog
//   4. command 811 and its closing
#include "dialogs/choisir_un_bouton.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bitmap/forme_bitmap.h"
#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement, Objet_du_placement
#include "foundation/hls_rvb.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "foundation/uregedit.h"
#include "foundation/wutil_clipboard.h"
#include "foundation/wutil_files.h"     // get_exe_path, file_existe
#include "foundation/wutil_gradient.h"  // dessin_cyan
#include "framework/brosses_courantes.h"
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "model/rendu_state.h"  // origine_du_rendu_ecran
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// While this is empty, the default library in the program's bin folder is used.
std::string fichier_des_boutons;
// Points to the open dialog without owning it; null means closed. Do_Add_some_bitmap tests it to
// choose between opening and closing.
TButtonDialog* dialogue_des_boutons = nullptr;

namespace {

constexpr std::int32_t kCommande = 811;
constexpr std::int32_t kAide = 1116;
constexpr std::int32_t kNom = 1680;          // "D_Choose_bitmap"
constexpr std::int32_t kInsererUneImage = 1335;
constexpr std::int32_t kPlacerUneLigne = 1462;
constexpr std::int32_t kCopier = 230;
constexpr const char* kCle = "Afficher l'Ordinogamme";
constexpr std::int32_t kPas = kTwipsParPixelDesBoutons;

// A missing string leaves the zeroed buffer, and so an empty name.
std::string nom_du_dialogue() {
  char t[101] = {0};
  LoadStringA(nullptr, kNom, t, 100);
  return t;
}

TPoint en_twips(const TMessage& msg) {
  // The int16_t casts keep the sign of a position left of or above the window: 0xFFFF is read as
  // -1, not 65535.
  return TPoint{std::int16_t(LOWORD(msg.LParam)) * kPas, std::int16_t(HIWORD(msg.LParam)) * kPas};
}

}  // namespace

// ---- 1. the library, recolouring, arrows, placement ---------------------------------------------

std::string Fichier_de_la_bibliotheque_des_boutons() {
  return fichier_des_boutons.empty() ? get_exe_path() + "bin\\boutonato.ato" : fichier_des_boutons;
}

// Each pixel keeps its own lightness and saturation and takes only the new hue, so the shading of
// the button survives.
void Recolorer_l_image(TBitmap& image, double teinte) {
  TFastBitmap2 f;
  f.Copy(&image);
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(f.GetPixel(x, y), h, l, s);
      f.SetPixel(x, y, Get_HLS_RGB(teinte, l, s));
    }
}

// The arrow starts at the middle of one side and is half the picture's height long, for the
// horizontal ones too. For a picture from 100 to 500 across and 200 to 400 down, command 104
// starts at (500, 300) with the second node 100 to the right. Another command returns false before
// anything is created.
bool Ajouter_une_fleche_au_bouton(TCalque& c, const Tforme_TBitMap& e, std::int32_t commande) {
  const std::int32_t h = e.bottom() - e.top();
  const std::int32_t mx = (e.left() + e.right()) / 2, my = (e.top() + e.bottom()) / 2;
  TPoint depart{0, 0}, noeud{0, 0};
  switch (commande) {
    case 104: depart = {e.right(), my}, noeud = {h / 2, 0}; break;
    case 103: depart = {e.left(), my}, noeud = {(-h) / 2, 0}; break;
    case 105: depart = {mx, e.top()}, noeud = {0, (-h) / 2}; break;
    case 102: depart = {mx, e.bottom()}, noeud = {0, h / 2}; break;
    default: return false;
  }
  auto* p = new Tforme_dessin(depart.x, depart.y);
  p->elements->add_ligne(noeud.x, noeud.y);
  p->brush1.lbColor = brosse_courante.lbColor;
  p->couleur_pinceau = couleur_pinceau_courante;
  auto& q = p->cotation;
  q.debut = 0;
  q.fin = 1;
  q.bool_check_ferme = -1;
  q.bool_check_colore = -1;
  q.bool_check_incurver = -1;
  q.bool_check_cote = 0;
  q.bool_check_Taquet = 0;
  q.une_couleur_bien_choisie = 16711680;
  p->calcul();
  // The insertion puts the arrow last, hence the index count() - 1. Left alone in the selection,
  // it is the path that the next inserted button is placed against.
  c.metalist::insert(p);
  c.vide_selection();
  c.addindex(c.count() - 1);
  c.cherche_le_cadre();
  return true;
}

// The direction of the path's first segment picks the side where n goes, its centre lined up with
// that of s. With a segment of (100, 0), s ending at x = 500 and centred on y = 300, a 200 x 100
// button at the origin moves to x = 500, y = 250. True means that s was a path, not that n moved:
// a path without a second node gives (0, 0), which enters no branch. A null s gives false.
bool Placer_le_bouton_contre(TForme* s, TForme& n) {
  auto* chemin = dynamic_cast<Tforme_dessin*>(s);
  if (chemin == nullptr) return false;
  const TestNode* second = chemin->elements ? chemin->elements->noeud(1) : nullptr;
  const std::int32_t dx = second != nullptr ? second->x : 0, dy = second != nullptr ? second->y : 0;
  const std::int32_t sx = (s->left() + s->right()) / 2, sy = (s->top() + s->bottom()) / 2;
  const std::int32_t nx = (n.left() + n.right()) / 2, ny = (n.top() + n.bottom()) / 2;
  if (std::abs(dy) < dx) n.deplace(s->right() - n.left(), sy - ny);
  else if (std::abs(dy) < std::abs(dx)) n.deplace(s->left() - n.right(), sy - ny);
  else if (dx < dy) n.deplace(sx - nx, s->bottom() - n.top());
  else if (dx < std::abs(dy)) n.deplace(sx - nx, s->top() - n.bottom());
  return true;
}

// ---- 2. the preview -------------------------------------------------------------------------------

namespace {

TButtonDialog* dialogue_de(TWinbase* w) { return dynamic_cast<TButtonDialog*>(w != nullptr ? w->parent : nullptr); }

// The element of the shown family under `t` (twips), selected alone; nil
// when none.
TForme* sous_le_point(TButtonDialog* d, TPoint t) {
  TCalque* c = d != nullptr ? d->Calque_montre() : nullptr;
  if (c == nullptr) return nullptr;
  if (!c->is_selection(t, false)) return nullptr;
  return c->first_selection();
}

}  // namespace

void TVisu_bouton::WMPaint(TMessage&) {
  PAINTSTRUCT ps{};
  // BeginPaint and EndPaint run even with no family to show; otherwise the window would stay
  // invalid and WM_PAINT would keep coming back.
  HDC dc = BeginPaint(hwindow, &ps);
  TButtonDialog* d = dialogue_de(this);
  TCalque* c = d != nullptr && d->load_ok ? d->Calque_montre() : nullptr;
  if (c != nullptr) {
    RECT r{};
    GetClientRect(hwindow, &r);
    // Everything is drawn in a memory bitmap and copied in one go, so the background never shows
    // alone on the screen.
    HDC m = CreateCompatibleDC(dc);
    HBITMAP b = CreateCompatibleBitmap(dc, r.right, r.bottom);
    HGDIOBJ ancien = SelectObject(m, b);
    dessin_cyan(m, TRect{0, 0, r.right, r.bottom}, 1.0);
    {
      // The inner block destroys the GDI+ object, and so ends its drawing, before the bitmap is
      // copied and its DC deleted.
      Gdiplus::Graphics g(m);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
      // The shapes paint relative to the render origin, which is the drawing
      // window's scroll position: the preview's origin is its own corner.
      const TPoint origine = origine_du_rendu_ecran;
      origine_du_rendu_ecran = TPoint{0, 0};
      c->rozo(nullptr, m, nullptr, &g, &tout, float(kPas), nullptr, false, false, 0);
      // The origin is a global shared with the drawing window, so its value must be put back after
      // the preview's rendering.
      origine_du_rendu_ecran = origine;
    }
    BitBlt(dc, 0, 0, r.right, r.bottom, m, 0, 0, SRCCOPY);
    SelectObject(m, ancien);
    DeleteObject(b);
    DeleteDC(m);
  }
  EndPaint(hwindow, &ps);
}

// The frame goes straight onto the window and is no part of WMPaint, so any repaint wipes it; a
// move over an empty place asks for that repaint.
void TVisu_bouton::WMMousemove(TMessage& msg) {
  TButtonDialog* d = dialogue_de(this);
  if (d == nullptr || !d->load_ok) return;
  SetFocus(d->hwindow);
  TForme* f = sous_le_point(d, en_twips(msg));
  if (f == nullptr) {
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  HDC dc = GetDC(hwindow);
  {
    Gdiplus::Graphics g(dc);
    // Half-transparent red: further moves over the same element draw over it again and deepen the
    // frame.
    Gdiplus::Pen stylo(Gdiplus::Color(128, 255, 0, 0), 1);
    g.DrawRectangle(&stylo, Gdiplus::REAL(f->left() / kPas), Gdiplus::REAL(f->top() / kPas),
                    Gdiplus::REAL((f->right() - f->left()) / kPas), Gdiplus::REAL((f->bottom() - f->top()) / kPas));
  }
  ReleaseDC(hwindow, dc);
}

void TVisu_bouton::WMRBUTTONUP(TMessage& msg) {
  TButtonDialog* d = dialogue_de(this);
  if (d == nullptr || !d->load_ok) return;
  auto* b = dynamic_cast<Tforme_TBitMap*>(sous_le_point(d, en_twips(msg)));
  if (b == nullptr) return;
  // The menu does not return the choice: it arrives later as a WM_COMMAND, so the picture has to
  // be remembered until WMCOMMAND handles it.
  une_forme_bitmap_a_copier = b;
  HMENU menu = CreatePopupMenu();
  wutil::Appendmenu(menu, MF_STRING, kCopier, "Copier");
  // TrackPopupMenu wants screen coordinates, while the message holds client ones.
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(menu, 0, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void TVisu_bouton::WMCOMMAND(TMessage& msg) {
  if (LOWORD(msg.WParam) != kCopier || une_forme_bitmap_a_copier == nullptr) return;
  // The library may have been read again since the menu opened.
  TButtonDialog* d = dialogue_de(this);
  TCalque* c = d != nullptr ? d->Calque_montre() : nullptr;
  // The remembered pointer is looked up in the family now shown before it is used, so a choice
  // made for another family or an older reading is dropped.
  if (c == nullptr || c->IndexOf(une_forme_bitmap_a_copier) < 0) return;
  // The clipboard takes the handle it is given and deletes it when it lets
  // go: it gets a copy, the library keeps its own picture.
  TBitmap copie;
  copie.Assign(une_forme_bitmap_a_copier->BitMap.get());
  if (!Copier_dans_le_presse_papier_cette_image(hwindow, copie.ReleaseHandle()))
    Unit_status::Show_a_message_court(kImage_non_copiee, 0, -1);
}

void TVisu_bouton::WMLBUTTONDOWN(TMessage& msg) {
  TButtonDialog* d = dialogue_de(this);
  if (d == nullptr) return;
  const TPoint t = en_twips(msg);
  // The twips are whole multiples of kPas, so this division loses nothing and Inserer_le_bouton
  // finds the same point again.
  d->Inserer_le_bouton(t.x / kPas, t.y / kPas);
}

// ---- 3. the dialog ----------------------------------------------------------------------------------

TButtonDialog::TButtonDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, nom_du_dialogue().c_str(), kAide) {
  une_liste_de_calque = new TListBox(this, 100, 100, 0);
  une_visualisation_des_bouton = new TVisu_bouton(this, 101, 0);
  // The ids of the four arrow buttons, 102 to 105, are also the commands that
  // Ajouter_une_fleche_au_bouton understands.
  une_fleche_right = new TFleche_button_right(this, 104, 0);
  une_fleche_left = new TFleche_button_left(this, 103, 0);
  une_fleche_upper = new TFleche_button_upper(this, 105, 0);
  une_fleche_lower = new TFleche_button_lower(this, 102, 0);
  check_avec_des_fleches = new Tcheckbox(this, 300, 0);
  // Marks the dialog as open in the settings; Fermeture_des_boutons writes 0 under the same key.
  RegWritePrivateProfileInt("Attributs", kCle, 1);
}

TButtonDialog::~TButtonDialog() {
  // The pointer is cleared only if it still designates this dialog, so the end of an old one
  // cannot hide another that is open.
  if (dialogue_des_boutons == this) dialogue_des_boutons = nullptr;
}

// The former library is dropped first, so after a failure there is none at all and Calque_montre
// returns null. Pointers to its shapes die with it. A missing file and an unreadable one end in
// the same message.
void TButtonDialog::Lecture_du_fichier() {
  load_ok = false;
  une_col_bouton.reset();
  const std::string fichier = Fichier_de_la_bibliotheque_des_boutons();
  if (file_existe(fichier)) {
    auto plan = std::make_unique<tcol_plan>();
    // The new plan is reduced to a single layer, "?", at index 0, which is handed to the reader as
    // its target.
    plan->list_calque->Clear();
    auto* premier = new TCalque("?");
    plan->list_calque->Add(premier);
    plan->index_actif = 0;
    // The guides read from the file are not wanted: they land in these locals and vanish on
    // return.
    Tcollec_guide v, h, a;
    load_ok = Lire_un_dessin(fichier, {plan.get(), premier, nullptr, &v, &h, &a, nullptr, nullptr, false}).reussi;
    // Only a successful reading reaches the member; otherwise the half-read plan is freed here.
    if (load_ok) une_col_bouton = std::move(plan);
  }
  if (!load_ok)
    Unit_status::Show_a_message_court("La bibliothèque des boutons \"" + fichier + "\" n'a pas pu être lue.", 0, -1);
}

void TButtonDialog::Remplir_la_tree_liste() {
  if (!load_ok) return;
  // The names are added in layer order because Calque_montre uses the selected line's index
  // directly as the layer's index.
  for (std::int32_t i = 0; i < une_col_bouton->list_calque->Count(); ++i)
    if (TCalque* c = une_col_bouton->calque(i)) une_liste_de_calque->AddString(c->nom.c_str());
}

std::int32_t TButtonDialog::Get_list_index_actif() { return une_liste_de_calque->GetSelIndex(); }

TCalque* TButtonDialog::Calque_montre() {
  if (!load_ok || !une_col_bouton) return nullptr;
  const std::int32_t i = Get_list_index_actif();
  // Null when no line is selected, as the index is then negative, or when it lies past the last
  // layer; callers must test for it.
  return i >= 0 && i < une_col_bouton->list_calque->Count() ? une_col_bouton->calque(i) : nullptr;
}

// The order counts: the library has to be read before the list can be filled, and filled before
// its first line can be selected.
void TButtonDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Lecture_du_fichier();
  Remplir_la_tree_liste();
  une_liste_de_calque->SetSelIndex(0);
  Actualiser_le_bouton_colorisation();
}

void TButtonDialog::Actualiser_le_bouton_colorisation() {
  if (hwindow == nullptr) return;
  TCalque* c = Calque_de_placement();
  TForme* e = c != nullptr ? c->last_selection() : nullptr;
  if (e == nullptr) return;
  // Both buttons need a picture in the last selected element. With nothing selected the method has
  // already returned, and they keep their state.
  const bool image = e->Au_moins_une_bitmap();
  Enable_win_item(1234, image);
  Enable_win_item(1001, image);
  if (une_visualisation_des_bouton->hwindow != nullptr)
    InvalidateRect(une_visualisation_des_bouton->hwindow, nullptr, FALSE);
}

void TButtonDialog::Changer_de_couleur() {
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  COLORREF couleur = 0;
  if (!Affiche_le_dialogue_des_couleur_window(hwindow, couleur)) return;
  // The selection is read once the colour dialog has closed, so it is the current one that gets
  // recoloured.
  auto* b = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  if (b == nullptr || !b->BitMap) return;
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(couleur, h, l, s);
  Recolorer_l_image(*b->BitMap, h);
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Invalidate();
}

void TButtonDialog::Inserer_le_bouton(std::int32_t x, std::int32_t y) {
  TCalque* c = Calque_de_placement();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (!load_ok || c == nullptr || w == nullptr) return;
  auto* b = dynamic_cast<Tforme_TBitMap*>(sous_le_point(this, TPoint{x * kPas, y * kPas}));
  if (b == nullptr) return;
  // Noted before the insertion, which empties the selection: this is the element the button will
  // be placed against.
  TForme* s = c->last_selection();
  auto* image = new TBitmap;
  // The new button gets its own copy of the pixels, since the library's bitmap goes away when the
  // library is read again.
  image->Assign(b->BitMap.get());
  auto* n = new Tforme_TBitMap(0, 0, b->right() - b->left(), b->bottom() - b->top(), image, 0, "", 12, "Arial", 0, "");
  n->calcul();
  n->Enregister_un_fichier_temporaire();
  std::snprintf(n->name, sizeof n->name, "%s", "Organigramme");
  c->metalist::insert(n);
  c->vide_selection();
  c->addindex(c->count() - 1);
  if (c->count() == 1) Send_Commande(1213, 0);
  // The inserted button joins the connector selected before (or the path
  // placed just before it).
  auto* dernier = dynamic_cast<Tforme_TBitMap*>(c->forme(c->count() - 1));
  // If the element selected before is no path, the one just under the new button is tried. With
  // p->x at 400, its bottom at 900 and a 200-wide button at the origin, the button moves by (300,
  // 900): centred on p->x, its top touching the path's bottom.
  if (dernier != nullptr && !Placer_le_bouton_contre(s, *dernier) && c->count() >= 2)
    if (auto* p = dynamic_cast<Tforme_dessin*>(c->forme(c->count() - 2))) {
      const std::int32_t nx = (dernier->left() + dernier->right()) / 2;
      dernier->deplace(p->x - nx, p->bottom() - dernier->top());
    }
  // The layer's frame is computed after the moves, so that it includes the button's final place.
  c->cherche_le_cadre();
  // Every insertion is one step, so that Undo takes the button away.
  w->Redraw(kInsererUneImage);
}

void TButtonDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may have closed the window, in which case there is nothing left to update.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (id == 100 && code == LBN_SELCHANGE && une_visualisation_des_bouton->hwindow != nullptr)
    InvalidateRect(une_visualisation_des_bouton->hwindow, nullptr, FALSE);
  if (code == 0) switch (id) {
      case 102:
      case 103:
      case 104:
      case 105:
        // An arrow needs a picture as the last selected element. As the added arrow becomes the
        // selection, a second click adds nothing until a picture is selected again.
        if (TCalque* c = Calque_de_placement())
          if (auto* e = dynamic_cast<Tforme_TBitMap*>(c->last_selection()))
            if (Ajouter_une_fleche_au_bouton(*c, *e, id))
              if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(kPlacerUneLigne);
        break;
      case 1001:
        if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Send_Commande(10118, 0);
        break;
      case 1234: Changer_de_couleur(); break;
      default: break;
    }
  // Runs after each command, since any of them may have changed the selection on which the two
  // picture buttons depend.
  Actualiser_le_bouton_colorisation();
}

// The dialog does not close itself: it tells its parent and leaves the base handler out, so the
// window stays open unless the parent acts on the message.
void TButtonDialog::wmclose(TMessage&) {
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_BOUTON_FERMER, 0, 0);
}

void TButtonDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this parameter internally, so they are masked before
  // comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_BOUTON_FERMER, 0, 0);
    msg.Result = 1;
    return;
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

// ---- 4. command 811 ------------------------------------------------------------------------------------

void Fermeture_des_boutons() {
  TButtonDialog* d = dialogue_des_boutons;
  // Cleared before the window closes, so that code run during the closing already finds no open
  // dialog. The object itself is not deleted here; its owner keeps it.
  dialogue_des_boutons = nullptr;
  RegWritePrivateProfileInt("Attributs", kCle, 0);
  Cocher_l_entree_du_menu(kCommande, false);
  if (d != nullptr && d->hwindow != nullptr) d->Closewindow();
}

void Do_Add_some_bitmap(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  // The same command opens and closes: if the dialog is there, it is closed and nothing new is
  // created.
  if (dialogue_des_boutons != nullptr) {
    Fermeture_des_boutons();
    return;
  }
  auto& d = Objet_du_placement<TButtonDialog>();
  // The new dialog is built first, then the assignment deletes the one kept from an earlier
  // opening.
  d = std::make_unique<TButtonDialog>(Services_de(w).Objet_fenetre());
  dialogue_des_boutons = d.get();
  Cocher_l_entree_du_menu(kCommande, true);
  // A null result means that no window was created, so the pointer and the menu's tick are taken
  // back; otherwise the next command would try to close a dialog that never opened.
  if (d->Execdialog(Services_de(w).Poignee(), true) == nullptr) {
    dialogue_des_boutons = nullptr;
    Cocher_l_entree_du_menu(kCommande, false);
  }
}
