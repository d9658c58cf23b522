// The object list window: filling, the owner-drawn rows, the clicks that
// select, step, open the colour chooser or switch the effects, the unit
// menu, enlarging, closing and command 514.

#include "panels/object_window.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"           // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/wutil.h"             // Remplace_pt_decimale_pt_window
#include "foundation/wutil_fonts.h"       // Hauteur_de_la_police
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/color_chooser.h"      // tw_color_surgissante
#include "framework/help_pages.h"         // Curseur_du_programme
#include "framework/messages_prives.h"
#include "framework/wcontrol.h"           // TListBox
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/comete.h"
#include "model/points.h"                 // tresize
#include "model/selection_list.h"
#include "model/tforme_buffer.h"
#include "model/tforme_color.h"           // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "panels/wpanel_perimetre.h"      // Fixe
#include "panels/panneaux_textes.h"        // Taille_du_texte, Ecrire_le_texte
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"       // LoadStringA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/fenetre_objet_state.h"     // fermer_la_fenetre_objet
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// The open window as other code sees it, or null. It does not own the window: objet_ouvert() does.
// The destructor and Fermer_la_fenetre_objet both clear it, and Basculer_la_fenetre_objet tests it
// to choose between opening and closing.
TObjectWindow* ObjectWindow = nullptr;

namespace {

// Id of the list box control. GetDlgItem and the WM_COMMAND test both rely on it, so it has to
// agree with the id given to la_listebox.
constexpr std::int32_t kListe = 101;
constexpr UINT kTimer = 111;
// The columns of "x=", "y=", "l=", "h=" and the left edges of their
// plus/minus buttons (whose frames start one pixel further left).
constexpr std::int32_t kValeurs[4] = {140, 230, 320, 410};
// Clic_sur_la_ligne tests these button columns with literal x ranges (218 to 226, 307 to 317, 396
// to 405, 489 to 498), so moving a column here means changing the ranges there too.
constexpr std::int32_t kPlusMoins[4] = {218, 308, 397, 490};

// Owner of the window. The holder is allocated once and never freed, so static destruction at
// program exit does not run the window's destructor.
std::unique_ptr<TObjectWindow>& objet_ouvert() {
  static auto* o = new std::unique_ptr<TObjectWindow>;
  return *o;
}

// Null until the drawing window's services exist, so callers test the handle before using it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// Synchronous: the drawing window has handled the message when this returns. The invalidations
// around a change need that, because the first has to be handled before the elements are altered.
void envoyer(UINT m) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, m, 0, 0);
}
// Asynchronous: the message is handled after the current handler has returned, which suits notices
// that may lead back into this window.
void poster(UINT m) {
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, m, 0, 0);
}

// The undo labels of the window's changes to the selection.
constexpr std::int32_t kLeDeplacement = 1287, kAgrandir = 1289, kLaCouleur = 1290;
constexpr std::int32_t kLOmbre = 1353, kLeRelief = 1354, kLaLumiere = 1483;

// A change made to the drawing's elements from the list is one undo step.
void enregistrer(std::int32_t libelle) {
  // Without an open drawing there is no undo list, and the call does nothing. Callers apply the
  // whole change first and call this once, so a change to several elements is undone in one go.
  if (Disque_window_services() != nullptr && Disque_window_services()->wmsg.col_dessin != nullptr)
    Disque_window_services()->wmsg.col_dessin->Annul_Action(libelle, TK_Afficher_le_temps);
}

// Returns a new font on each call, which must be deselected from its DC before being deleted. A
// positive h asks GDI for a cell height, not a character height.
HFONT arial(std::int32_t h) {
  return CreateFontA(h, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// A white square gets a black outline so that it stays visible on the white row; other colours are
// drawn with the null pen. The old pen and brush go back into the DC before br is deleted, since
// GDI objects must not be deleted while selected.
void carre(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c) {
  HBRUSH br = CreateSolidBrush(c);
  const bool blanc = c == RGB(255, 255, 255);
  HGDIOBJ ap = SelectObject(dc, GetStockObject(blanc ? BLACK_PEN : NULL_PEN));
  HGDIOBJ ab = SelectObject(dc, br);
  Rectangle(dc, l, t, r, b);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(br);
}

void trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c, std::int32_t w = 1) {
  HPEN p = CreatePen(PS_SOLID, w, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, a);
  DeleteObject(p);
}

// Draws two stacked boxes sharing the edge at y + 9, plus above and minus below. Clic_sur_la_ligne
// makes the same split by testing the upper and lower halves of the row.
void local_rozo_plus_moins(HDC dc, std::int32_t x, std::int32_t y) {
  HBRUSH br = CreateSolidBrush(RGB(255, 255, 223));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ ab = SelectObject(dc, br);
  Rectangle(dc, x - 1, y + 1, x + 8, y + 10);
  Rectangle(dc, x - 1, y + 9, x + 8, y + 18);
  MoveToEx(dc, x + 1, y + 5, nullptr);
  LineTo(dc, x + 6, y + 5);
  MoveToEx(dc, x + 3, y + 2, nullptr);
  LineTo(dc, x + 3, y + 9);
  MoveToEx(dc, x + 1, y + 13, nullptr);
  LineTo(dc, x + 6, y + 13);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(br);
}

// A missing collection counts as nothing selected, so row painting needs no test of its own.
bool selectionne(tcol_dessin_main* c, std::int32_t i) { return c != nullptr && c->col_select->Is_found_this_index(i); }

}  // namespace

// ---- shared rules -------------------------------------------------------------------------

std::int32_t Pas_de_l_unite(std::int32_t uniter) {
  // Step for one press of a move button, in the drawing's logical units. The ids are those of the
  // unit menu: 28002 moves by exactly one logical unit, and 28000, the initial choice, falls to
  // the default.
  switch (uniter) {
    case 28001: return _10mm_to_log_pouce(1);
    case 28002: return 1;
    default: return _10mm_to_log_pouce(10);
  }
}

std::string Millimetres_de_la_ligne(std::int32_t twips) {
  char b[64] = {};
  // 1440 units make one inch of 25.4 mm, so 1440 gives 25.400 and 57 gives 1.005. The decimal
  // point is then replaced in the buffer by the helper below.
  std::snprintf(b, sizeof b, "%4.3f", twips / 1440.0 * 25.4);
  Remplace_pt_decimale_pt_window(b);
  return b;
}

std::int32_t Hauteur_de_la_valeur(HDC dc, const std::string& texte, std::int32_t place) {
  // Tries heights from 18 down to 9 and stops at the first whose text fits. If none fits, the loop
  // ends with 8, which is returned without being measured, so a very long value may still overrun
  // its place.
  std::int32_t h = 18;
  for (; h > 8; --h) {
    HFONT f = arial(h);
    HGDIOBJ a = SelectObject(dc, f);
    const SIZE s = Taille_du_texte(dc, texte);
    // The font has to leave the DC before it is deleted, on each turn of the loop.
    SelectObject(dc, a);
    DeleteObject(f);
    if (s.cx <= place) break;
  }
  return h;
}

// ---- the window ---------------------------------------------------------------------------

TObjectWindow::TObjectWindow(TWinbase* owner, tcol_dessin_main* collection)
    : TReplace_Dialogue(owner, "DIALOG_OBJET", 526), la_col_objet(collection) {
  // The collection is borrowed, not owned, and may be null, which gives an empty list. The row
  // height of 10 is a placeholder until WMMEASUREITEM computes the real one.
  la_listebox = new TListBox(this, kListe, 0, 0);
  fenetre_color = nullptr;
  timer = false;
  uniter = 28000;
  hauteur_item = 10;
}

TObjectWindow::~TObjectWindow() {
  // The test keeps the destruction of a window that was never published, such as one whose dialog
  // failed to open, from clearing a pointer to another.
  if (ObjectWindow == this) ObjectWindow = nullptr;
}

std::string TObjectWindow::GetClassName() { return "vw_objet"; }

void TObjectWindow::Setupwindow() {
  TReplace_Dialogue::Setupwindow();
  une_PCharCollection.clear();
  // Loads the 61 kind names in id order, so that Genre_de_l_element finds a name at index id -
  // 4177; 4196, for instance, is entry 19. The order and the absence of gaps matter: a skipped id
  // would shift all the names after it.
  for (std::int32_t id = 4177; id <= 4237; ++id) {
    char b[101] = {};
    LoadStringA(nullptr, UINT(id), b, 100);
    une_PCharCollection.emplace_back(b);
  }
  Init_list_objet();
  // The context-help style adds the question mark button to the caption; its clicks arrive at
  // WMHELP.
  SetWindowLongA(hwindow, GWL_EXSTYLE, GetWindowLongA(hwindow, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  // GetSystemMenu with FALSE returns this window's own modifiable copy. The added command 200
  // comes back through WMSYSCOMMAND, not WMCOMMAND.
  if (HMENU m = GetSystemMenu(hwindow, FALSE)) wutil::Appendmenu(m, MF_STRING, 200, "Agrandir cette fenêtre");
}

// Rebuilds the rows from la_col_objet, one per element and in the same order, so that a row number
// serves as an element index. The rows carry raw element pointers that WMDRAWITEM dereferences, so
// the list has to be refilled when elements are removed or replaced.
void TObjectWindow::Init_list_objet() {
  HWND l = GetDlgItem(hwindow, kListe);
  if (l == nullptr) return;
  const LRESULT n = SendMessageA(l, LB_GETCOUNT, 0, 0);
  // An empty list has no current row to keep. Otherwise the row number is restored after
  // refilling, provided the new list is long enough; it is the position that is kept, not the
  // element.
  const LRESULT garde = n > 0 ? SendMessageA(l, LB_GETCURSEL, 0, 0) : -1;
  SendMessageA(l, LB_RESETCONTENT, 0, 0);
  if (la_col_objet != nullptr)
    for (std::int32_t i = 0; i < la_col_objet->count(); ++i)
      SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(la_col_objet->at(i)));
  if (garde >= 0 && garde < SendMessageA(l, LB_GETCOUNT, 0, 0)) SendMessageA(l, LB_SETCURSEL, WPARAM(garde), 0);
}

// Switches to another collection, or to none with null. It has to happen before the old collection
// is destroyed, because both la_col_objet and the row data point into it.
void TObjectWindow::Selection_changer(tcol_dessin_main* collection) {
  la_col_objet = collection;
  Init_list_objet();
}

void TObjectWindow::wmselection_changer(TMessage&) { Init_list_objet(); }

// The cursor follows the last swatch opened: PEINTURE for the fill, PINCEAU for the pen and the
// border.
HCURSOR TObjectWindow::Get_Cursor(HCURSOR defaut) {
  if (choise == 0) return Curseur_du_programme("PEINTURE");
  if (choise == 1 || choise == 2) return Curseur_du_programme("PINCEAU");
  return defaut;
}

// Gives the rows the height of the 18-unit font plus 3 and also keeps it in hauteur_item, which
// Clic_sur_la_ligne needs to tell the upper half of a row from the lower.
void TObjectWindow::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  hauteur_item = Hauteur_de_la_police(hwindow, arial(18)) + 3;
  if (m != nullptr) m->itemHeight = UINT(hauteur_item);
  msg.Result = 1;
}

// Builds the text naming an element's kind, with a count, size or position for some. Types are
// compared exactly through typeid, so a class derived from a listed one does not match its base
// and needs its own line. An unlisted type gives an empty string.
std::string TObjectWindow::Genre_de_l_element(TForme* f) {
  auto nom = [this](std::int32_t id) {
    // The bounds test gives an empty name if the table has not been loaded yet.
    const std::size_t k = std::size_t(id - 4177);
    return k < une_PCharCollection.size() ? une_PCharCollection[k] : std::string();
  };
  auto membres = [](TForme* e) { return static_cast<tforme_groupe*>(e)->groupe->count(); };
  auto texte = [](std::int32_t id) {
    char b[101] = {};
    LoadStringA(nullptr, UINT(id), b, 100);
    return std::string(b);
  };
  const std::type_info& t = typeid(*f);
  if (t == typeid(TForme_bloc_de_true_type) || t == typeid(tforme_ligne)) return nom(4217);
  if (t == typeid(Tforme_dessin)) {
    auto* d = static_cast<Tforme_dessin*>(f);
    const std::string mur = d->attrib_murette != 0 ? texte(2426) : "";
    std::int32_t x = 0, y = 0;
    bool losange = false, c2 = false, para = false;
    (void)losange;
    (void)c2;
    (void)para;
    // The first test that succeeds names the shape, so the order decides when a shape passes
    // several of them. The particular forms, such as the square, come before the general ones,
    // such as the rectangle and the parallelogram.
    if (d->is_un_diametre()) return nom(4237) + mur;
    if (d->test_si_cercle_ou_disque()) return nom(d->is_un_disque() ? 4222 : 4197) + mur;
    if (d->test_si_carre()) return nom(4229) + mur;
    if (d->test_si_losange()) return nom(4228) + mur;
    if (d->test_si_rectangle_meme_incliner()) return nom(4196) + mur;
    if (d->test_si_paralelogramme()) return nom(4227) + mur;
    if (d->test_si_reactarond(x, y)) return nom(4178) + mur;
    if (d->test_si_ellipse()) return nom(4179) + mur;
    if (d->test_si_Quart_de_cercle()) return nom(4180) + mur;
    // Considered only when both ends are non-zero. Equal ends from 1 to 9 pick from the table, so
    // 3 and 3 give kEgaux[2], string 4204. The pair 7 and 8, in either order, gives 4211, and all
    // other combinations give 4202.
    const std::int32_t a = d->cotation.debut, b = d->cotation.fin;
    if (a != 0 && b != 0) {
      if (a == b) {
        static const std::int32_t kEgaux[] = {4201, 4203, 4204, 4205, 4206, 4207, 4208, 4209, 4210};
        return a >= 1 && a <= 9 ? nom(kEgaux[a - 1]) : nom(4202);
      }
      if ((a == 7 && b == 8) || (a == 8 && b == 7)) return nom(4211);
      return nom(4202);
    }
    if (d->une_ligne()) return nom(4181);
    if (d->is_avec_des_lignes()) return nom(d->is_fermer() ? 4182 : 4183);
    if (d->elements->count() == 1)
      return nom(4236) + "=" + Fixe(log_pouce_to_10mm(d->x) / 100.0, 5, 1) + ":" + Fixe(log_pouce_to_10mm(d->y) / 100.0, 5, 1);
    if (d->is_avec_des_lignes_ou_des_splines()) return nom(4184);
    return nom(4177);
  }
  if (t == typeid(tforme_text)) {
    return nom(4185) + ":" + Premiers_caracteres(static_cast<tforme_text*>(f)->af.raf.texte, 9);
  }
  if (t == typeid(tforme_groupe))
    return nom(static_cast<tforme_groupe*>(f)->index_masque == -1 ? 4186 : 4221) + " #" + std::to_string(membres(f));
  if (t == typeid(Tforme_indice)) return nom(4232) + " " + std::to_string(static_cast<Tforme_indice*>(f)->indice);
  if (t == typeid(tforme_symetrie_horizontale)) return nom(4187) + " #" + std::to_string(membres(f));
  if (t == typeid(tforme_symetrie_verticale)) return nom(4188) + " #" + std::to_string(membres(f));
  if (t == typeid(Tforme_comete)) return nom(4223);
  if (t == typeid(tforme_pavage)) return nom(4189) + " #" + std::to_string(membres(f));
  if (t == typeid(tformedk)) return nom(static_cast<tformedk*>(f)->bool_disque ? 4190 : 4191);
  if (t == typeid(tformedb_floodfill)) return nom(4220);
  if (t == typeid(tformedk_spirale)) return nom(4192);
  if (t == typeid(tformedk_demisphere)) return nom(4193);
  if (t == typeid(tformedk_evolution_lune)) return nom(4199);
  if (t == typeid(tformedk_rect_inimitable)) return nom(4200);
  if (t == typeid(Tformedk_cadre_marin)) return nom(4235);
  if (t == typeid(tformedk_goute_deau_inscrit)) return nom(4212);
  if (t == typeid(tformedk_bomber_vertical) || t == typeid(tformedk_bomber_horizontal)) return nom(4213);
  if (t == typeid(tformedk_bras_vertical) || t == typeid(tformedk_bras_horizontal)) return nom(4215);
  if (t == typeid(tformedk_piston_vertical) || t == typeid(tformedk_piston_horizontal)) return nom(4214);
  if (t == typeid(tformedk_palier_vertical) || t == typeid(tformedk_palier_horizontal)) return nom(4216);
  if (t == typeid(tformedk_nucleaire)) {
    auto* n = static_cast<tformedk_nucleaire*>(f);
    return texte(n->helice ? 508 : 506) + " " + std::to_string(n->nb_division);
  }
  if (t == typeid(tformedb_arbo)) return texte(577);
  if (t == typeid(tformedk_raycircle)) return nom(4234);
  if (t == typeid(tforme_Interpolation)) return texte(585);
  if (t == typeid(Tforme_TBitMap)) return nom(4194);
  if (t == typeid(tforme_buffer)) {
    auto* b = static_cast<tforme_buffer*>(f);
    return nom(4198) + " " + std::to_string(b->nombrex) + "x" + std::to_string(b->nombrey);
  }
  if (t == typeid(tforme_little_texte)) return nom(4224);
  if (t == typeid(tforme_bicubic)) return nom(4225);
  return "";
}

void TObjectWindow::WMDRAWITEM(TMessage& msg) {
  auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  msg.Result = 1;
  // Focus-only notifications are ignored; full draws and selection changes both repaint the whole
  // row.
  if (d == nullptr || (d->itemAction != ODA_DRAWENTIRE && d->itemAction != ODA_SELECT)) return;
  auto* f = reinterpret_cast<TForme*>(d->itemData);
  if (f == nullptr || la_col_objet == nullptr) return;
  HDC dc = d->hDC;
  // The saved state covers the fonts, colours and background mode set below. RestoreDC at the end
  // takes both row fonts out of the DC, which is why they are deleted after it and not before.
  const int sauve = SaveDC(dc);
  HFONT police = arial(18);
  SelectObject(dc, police);
  const std::int32_t top = d->rcItem.top;
  // The row number doubles as the element's index in la_col_objet, which holds because
  // Init_list_objet adds the rows in collection order.
  const std::int32_t index = std::int32_t(d->itemID);
  const std::string genre = Genre_de_l_element(f);
  if (!genre.empty()) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    // ETO_OPAQUE fills the whole row rectangle with white as the name is written, erasing the
    // previous contents. It therefore has to come before everything else drawn in the row.
    ExtTextOutA(dc, 16, top + 1, ETO_OPAQUE | ETO_CLIPPED, &d->rcItem, genre.c_str(), UINT(genre.size()), nullptr);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  const TRect& r = f->rect;
  const std::string valeurs[4] = {"x=" + Millimetres_de_la_ligne(r.left), "y=" + Millimetres_de_la_ligne(r.top),
                                  "l=" + Millimetres_de_la_ligne(r.right - r.left),
                                  "h=" + Millimetres_de_la_ligne(r.bottom - r.top)};
  for (std::int32_t k = 0; k < 4; ++k) {
    // A value too long for its column is written smaller, lower in the
    // row, so that its last digits stay clear of the plus/minus buttons.
    const std::int32_t place = kPlusMoins[k] - 2 - kValeurs[k];
    const std::int32_t h = Hauteur_de_la_valeur(dc, valeurs[k], place);
    if (h == 18) {
      Ecrire_le_texte(dc, kValeurs[k], top + 1, valeurs[k]);
      continue;
    }
    HFONT reduite = arial(h);
    HGDIOBJ a = SelectObject(dc, reduite);
    // Half the height difference is added to keep the smaller text roughly centred: a height of 12
    // moves it down by 3.
    Ecrire_le_texte(dc, kValeurs[k], top + 1 + (18 - h) / 2, valeurs[k]);
    SelectObject(dc, a);
    DeleteObject(reduite);
  }
  const COLORREF argent = RGB(192, 192, 192);
  SetTextColor(dc, f->rec_ombre.activer != 0 ? RGB(255, 0, 0) : argent);
  Ecrire_le_texte(dc, 580, top + 1, "Omb");
  SetTextColor(dc, f->rec_relief.activer != 0 ? RGB(251, 156, 9) : argent);
  Ecrire_le_texte(dc, 618, top + 1, "Rel");
  SetTextColor(dc, f->rec_lumiere.activer != 0 ? RGB(255, 0, 255) : argent);
  Ecrire_le_texte(dc, 648, top + 1, "Lum");
  // Extra particulars in small red text.
  const std::type_info& t = typeid(*f);
  if (t == typeid(tforme_pavage) || t == typeid(Tforme_TBitMap)) {
    HFONT petite = arial(14);
    HGDIOBJ a = SelectObject(dc, petite);
    SetTextColor(dc, RGB(255, 0, 0));
    if (t == typeid(tforme_pavage)) {
      auto* p = static_cast<tforme_pavage*>(f);
      const std::int32_t lw = p->rect_initial.right - p->rect_initial.left, lh = p->rect_initial.bottom - p->rect_initial.top;
      // A tile with no width or no height would make the divisions below fail. With a tile 300
      // wide in an element 1200 wide, the first ratio is 4.
      if (lw != 0 && lh != 0)
        Ecrire_le_texte(dc, 94, top + 5, " " + std::to_string(f->la_largeur() / lw) + "x" + std::to_string(f->la_hauteur() / lh));
    } else {
      auto* b = static_cast<Tforme_TBitMap*>(f);
      if (b->BitMap)
        Ecrire_le_texte(dc, 60, top + 5,
               " " + std::to_string(b->BitMap->Width()) + "x" + std::to_string(b->BitMap->Height()) + " " + "Px");
    }
    SelectObject(dc, a);
    DeleteObject(petite);
  }
  // Swatches.
  auto* dessin = dynamic_cast<Tforme_dessin*>(f);
  // The gradient swatch needs both the two-point mode and an actual colour table; otherwise the
  // plain squares are drawn.
  const bool degrade = f->degrader.degrader == degra_deux_point && f->col_degra != nullptr;
  if (dessin != nullptr && dessin->is_un_disque() && degrade) {
    // Eleven nested rings take the gradient from 0 to 1000 in steps of 100, from the rim to the
    // centre. The pen is 3 wide while the rings are 1 apart, so they overlap and leave no gaps.
    for (std::int32_t i = 0; i <= 10; ++i) {
      std::int32_t tr = 0;
      HPEN p = CreatePen(PS_SOLID, 3, f->col_degra->in_between_color(i * 100.0, f->degrader.check_hls, f->degrader.check_exp, tr));
      HGDIOBJ ap = SelectObject(dc, p);
      HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Ellipse(dc, 520 + i, top + 1 + i, 540 - i, top + 21 - i);
      SelectObject(dc, ab);
      SelectObject(dc, ap);
      DeleteObject(p);
    }
  } else if ((dessin != nullptr || t == typeid(tforme_text)) && degrade) {
    for (std::int32_t k = 0; k <= 20; ++k) {
      std::int32_t tr = 0;
      trait(dc, 505, top + 1 + k, 550, top + 1 + k,
            f->col_degra->in_between_color(k * 1000.0 / 20, f->degrader.check_hls, f->degrader.check_exp, tr));
    }
  } else if (dessin != nullptr || t == typeid(tforme_text) || t == typeid(tformedk) || t == typeid(tformedk_etoile) ||
             t == typeid(tformedk_spirale) || t == typeid(tformedk_demisphere)) {
    // Drawing shapes show a fill square only if ouvrable() says so; the other types of this branch
    // have one in all cases. The pen and border squares are limited to drawing shapes and texts.
    if (dessin == nullptr || dessin->ouvrable()) carre(dc, 505, top + 1, 525, top + 21, f->brush1.lbColor);
    if (dessin != nullptr || t == typeid(tforme_text)) {
      carre(dc, 530, top + 1, 550, top + 21, f->couleur_pinceau);
      if (f->avec_bordure) {
        carre(dc, 555, top + 1, 575, top + 21, f->border_color);
      } else {
        // A cross in place of the border square means that the element has no border.
        trait(dc, 556, top + 4, 575, top + 16, RGB(0, 0, 0));
        trait(dc, 556, top + 16, 575, top + 4, RGB(0, 0, 0));
      }
    }
  }
  if (selectionne(la_col_objet, index)) {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(RGB(0, 0, 255), h, l, s);
    HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Lightness runs from 14/28 + 0.5 = 1, white, down to 0.5, pure blue. The pale rings are drawn
    // first, so the strong blue ones end up on top.
    for (std::int32_t n = 14; n >= 0; --n) {
      HPEN p = CreatePen(PS_SOLID, 1, Get_HLS_RGB(h, n / 28.0 + 0.5, 1));
      HGDIOBJ ap = SelectObject(dc, p);
      Ellipse(dc, n + 3, top + 5 + n, 13 - n, top + 15 - n);
      SelectObject(dc, ap);
      DeleteObject(p);
    }
    SelectObject(dc, ab);
    // The step buttons appear on selected rows only, as a step acts on the selection.
    for (std::int32_t x : kPlusMoins) local_rozo_plus_moins(dc, x, top + 1);
  }
  HFONT petite = arial(10);
  SelectObject(dc, petite);
  SetTextColor(dc, RGB(255, 0, 0));
  Ecrire_le_texte(dc, 3, top + 1, std::to_string(index));
  RestoreDC(dc, sauve);
  DeleteObject(police);
  DeleteObject(petite);
}

// Acts on a click according to its x: step buttons first, then the left part that selects, then
// the swatches and effects. A row number outside the collection is refused, which covers a list
// not yet refilled after the drawing lost elements.
void TObjectWindow::Clic_sur_la_ligne(std::int32_t r, std::int32_t x, std::int32_t y) {
  tcol_dessin_main* c = la_col_objet;
  if (c == nullptr || r < 0 || r >= c->count()) return;
  // The lower bound of 1 protects the modulo from a zero row height.
  const std::int32_t ligne = std::max(1, hauteur_item);
  const bool haut = (y % ligne) <= ligne / 2;
  const std::int32_t pas = Pas_de_l_unite(uniter);
  const bool deplacer_x = x >= 218 && x <= 226, deplacer_y = x >= 307 && x <= 317;
  const bool largeur = x >= 396 && x <= 405, hauteur = x >= 489 && x <= 498;
  if (deplacer_x || deplacer_y || largeur || hauteur) {
    // The drawing window is told to invalidate both before and after the change, so that the old
    // place of the selection is repainted as well as the new one.
    envoyer(WMP_INVALIDATE_RECT);
    c->cherche_le_cadre();
    // The frame is read once, before the loop, so that all the selected elements are scaled from
    // the same left or top edge and keep their relative layout.
    const TRect cadre = c->rect_select ? c->rect_select->rect : TRect{0, 0, 0, 0};
    for (std::int32_t k = 0; k < c->count_sel(); ++k) {
      const tindex* t = c->col_select->At(k);
      TForme* f = t != nullptr ? c->forme(t->pos) : nullptr;
      if (f == nullptr) continue;
      if (deplacer_x) f->deplace(haut ? pas : -pas, 0);
      if (deplacer_y) f->deplace(0, haut ? pas : -pas);
      if (largeur || hauteur) {
        tresize rs;
        // A press scales by 5 percent up or down. The two are not exact inverses: 1.05 times 0.95
        // is 0.9975, so a plus followed by a minus leaves the element slightly smaller.
        rs.pourx = largeur ? (haut ? 1.05 : 0.95) : 1;
        rs.poury = hauteur ? (haut ? 1.05 : 0.95) : 1;
        // The fixed point of the resize is the frame's left edge for a width change and its top
        // edge for a height change.
        rs.pt_depart = rs.pt_fin = largeur ? TPoint{cadre.left, 0} : TPoint{0, cadre.top};
        if (largeur) rs.pt_depart.y = rs.pt_fin.y = 0;
        f->resize(rs);
      }
    }
    c->cherche_le_cadre();
    // With nothing selected the loop changed nothing, and no undo step is recorded.
    if (c->count_sel() > 0) enregistrer(deplacer_x || deplacer_y ? kLeDeplacement : kAgrandir);
    envoyer(WMP_INVALIDATE_RECT);
    poster(WMP_SELECTION_CHANGER);
    if (HWND l = GetDlgItem(hwindow, kListe)) InvalidateRect(l, nullptr, FALSE);
    return;
  }
  if (x <= 136) {
    envoyer(WMP_INVALIDATE_RECT);
    // Holding Shift adds the row to the selection; otherwise it replaces it. The frame is
    // recomputed afterwards because it depends on the selected elements.
    if ((GetKeyState(VK_SHIFT) & 0x8000) == 0) c->vide_selection();
    c->col_select->Add_index(r);
    c->cherche_le_cadre();
    if (HWND d = fenetre_du_dessin()) InvalidateRect(d, nullptr, FALSE);
    envoyer(WMP_INVALIDATE_RECT);
    poster(WMP_SELECTION_CHANGER);
    return;
  }
  // Swatches and effects respond only if the clicked row is the sole selected element, so the
  // colour chooser and the toggles have one clear target.
  if (c->count_sel() != 1 || !c->col_select->Is_found_this_index(r)) return;
  if (x >= 505 && x <= 525) {
    afficher_fenetre_couleur(0);
  } else if (x >= 530 && x <= 550) {
    afficher_fenetre_couleur(1);
  } else if (x >= 555 && x <= 575) {
    afficher_fenetre_couleur(2);
  } else if (x >= 580) {
    envoyer(WMP_INVALIDATE_RECT);
    for (std::int32_t k = 0; k < c->count_sel(); ++k) {
      const tindex* t = c->col_select->At(k);
      TForme* f = t != nullptr ? c->forme(t->pos) : nullptr;
      if (f == nullptr) continue;
      // The limits follow the labels painted in WMDRAWITEM: Omb starts at 580, Rel at 618 and Lum
      // at 648. The choice of undo label below repeats the same limits.
      LongBool& b = x <= 617 ? f->rec_ombre.activer : x <= 647 ? f->rec_relief.activer : f->rec_lumiere.activer;
      // A LongBool holds -1 for true, so the toggle goes between 0 and -1. calcul() then lets the
      // element take the new setting into account.
      b = b != 0 ? 0 : -1;
      f->calcul();
    }
    enregistrer(x <= 617 ? kLOmbre : x <= 647 ? kLeRelief : kLaLumiere);
    envoyer(WMP_INVALIDATE_RECT);
    poster(WMP_SELECTION_CHANGER);
    if (HWND l = GetDlgItem(hwindow, kListe)) InvalidateRect(l, nullptr, FALSE);
  }
}

void TObjectWindow::WMCOMMAND(TMessage& msg) {
  TReplace_Dialogue::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  const WORD code = HIWORD(msg.WParam);
  if (id >= 28000 && id <= 28002) uniter = id;
  if (id == kListe) {
    // These notifications are not clicks; returning here also leaves the focus timer alone.
    if (code == LBN_ERRSPACE || code == LBN_SETFOCUS || code == LBN_KILLFOCUS) return;
    HWND l = GetDlgItem(hwindow, kListe);
    const std::int32_t r = l != nullptr ? std::int32_t(SendMessageA(l, LB_GETCURSEL, 0, 0)) : -1;
    // The notification carries no position, so the pointer is read from the system and converted
    // to this window's client coordinates, which Clic_sur_la_ligne expects.
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(hwindow, &p);
    if (r >= 0) Clic_sur_la_ligne(r, p.x, p.y);
    // The next press on the same row is a new selection for the list, so
    // that a step button can be pressed again and again.
    if (l != nullptr) SendMessageA(l, LB_SETCURSEL, WPARAM(-1), 0);
  }
  // Setting a timer with the same id restarts it, so the focus goes back to the drawing 333 ms
  // after the last command rather than after the first.
  timer = SetTimer(hwindow, kTimer, 333, nullptr) != 0;
  poster(WM_COMMAND);
}

void TObjectWindow::WMtimer(TMessage&) {
  // While the colour chooser is open the timer is left running, so the focus stays where it is and
  // returns to the drawing on a later tick, once the chooser has closed.
  if (fenetre_color != nullptr) return;
  if (HWND d = fenetre_du_dessin()) SetFocus(d);
  if (timer) {
    KillTimer(hwindow, kTimer);
    timer = false;
  }
}

// Opens one chooser at a time. choise records the target, 0 for the fill, 1 for the pen and 2 for
// the border, and WMSet_Painture_Control reads it when a colour comes back.
void TObjectWindow::afficher_fenetre_couleur(std::int32_t swatch) {
  if (fenetre_color != nullptr) return;
  choise = swatch;
  fenetre_color = new tw_color_surgissante(this, false, false);
}

void TObjectWindow::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  HWND d = fenetre_du_dessin();
  if (choise == 0) {
    brosse_courante.lbColor = c;
    // Every current attribute goes to the selection: the pen colour a line
    // takes from the message stays the current one.
    if (d != nullptr) SendMessageA(d, WMP_SET_COULEUR, 0, LPARAM(couleur_pinceau_courante));
  } else if (choise == 1) {
    couleur_pinceau_courante = c;
    if (d != nullptr) SendMessageA(d, WMP_SET_COULEUR, 1, LPARAM(c));
  } else if (la_col_objet != nullptr) {
    // The border colour goes straight to the selection: the drawing
    // window's laser message reads its parameter as a table index.
    envoyer(WMP_INVALIDATE_RECT);
    for (std::int32_t k = 0; k < la_col_objet->count_sel(); ++k) {
      const tindex* t = la_col_objet->col_select->At(k);
      if (TForme* f = t != nullptr ? la_col_objet->forme(t->pos) : nullptr) {
        f->border_color = c;
        f->avec_bordure = true;
        f->calcul();
      }
    }
    if (Disque_window_services() != nullptr) Disque_window_services()->Set_dirty();
    if (la_col_objet->count_sel() > 0) enregistrer(kLaCouleur);
    envoyer(WMP_INVALIDATE_RECT);
  }
  // The chooser is only asked to close. fenetre_color stays set until WMuser_child_window_close
  // arrives, and until then no second chooser can open.
  if (fenetre_color != nullptr && fenetre_color->hwindow != nullptr) PostMessageA(fenetre_color->hwindow, WM_CLOSE, 0, 0);
  PostMessageA(hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void TObjectWindow::WMuser_child_window_close(TMessage&) { fenetre_color = nullptr; }

// The chosen id is not returned here: TrackPopupMenu sends it to this window as a WM_COMMAND, and
// WMCOMMAND stores it in uniter.
void TObjectWindow::show_unit_menu() {
  HMENU m = CreatePopupMenu();
  for (const auto& [id, texte] : {std::pair{28000, 317}, std::pair{28001, 319}, std::pair{28002, 327}}) {
    char b[51] = {};
    LoadStringA(nullptr, UINT(texte), b, 50);
    wutil::Appendmenu(m, MF_STRING | (uniter == id ? MF_CHECKED : 0), UINT_PTR(id), b);
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TObjectWindow::WMMouseactivate(TMessage& msg) {
  TReplace_Dialogue::WMMouseactivate(msg);
  // Activating the window with Ctrl held down opens the unit menu after the normal handling.
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) show_unit_menu();
}

void TObjectWindow::Agrandir_cette_fenetre() {
  RECT w{0, 0, 0, 0};
  GetWindowRect(hwindow, &w);
  // Doubles the height but counts the caption once: a window 300 high with a caption of 20 becomes
  // 580. The position and the width do not change.
  MoveWindow(hwindow, w.left, w.top, w.right - w.left, 2 * (w.bottom - w.top) - GetSystemMetrics(SM_CYCAPTION), TRUE);
  if (HWND l = GetDlgItem(hwindow, kListe)) {
    RECT c{0, 0, 0, 0};
    GetClientRect(l, &c);
    RECT lw{0, 0, 0, 0};
    GetWindowRect(l, &lw);
    POINT o{lw.left, lw.top};
    ScreenToClient(hwindow, &o);
    MoveWindow(l, o.x, o.y, c.right + 1, 2 * c.bottom + 8 * GetSystemMetrics(SM_CYBORDER) + 2, TRUE);
  }
}

void TObjectWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command internally, hence the mask. The added item
  // is compared unmasked, since 200 masked with 0xFFF0 would be 192.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // The drawing window frees the window (WM_USER+155).
    if (HWND d = fenetre_du_dessin()) PostMessageA(d, WMP_OBJET_FERMER, 0, 0);
    msg.Result = 1;
    return;
  }
  if (msg.WParam == 200) {
    Agrandir_cette_fenetre();
    return;
  }
  TReplace_Dialogue::WMSYSCOMMAND(msg);
}

void TObjectWindow::wmclose(TMessage& msg) {
  // The message is posted, not sent, so this handler has returned before the drawing window frees
  // the object it runs on.
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WMP_OBJET_FERMER, 0, 0);
  msg.Result = 1;
}

void TObjectWindow::WMHELP(TMessage&) { call_help_for_this_id(526); }

// ---- command 514 --------------------------------------------------------------------------

void Fermer_la_fenetre_objet() {
  auto& o = objet_ouvert();
  // Nothing is open, so a repeated close is harmless.
  if (!o) return;
  // The chooser goes first, while its owner still exists. Then this window's handle is destroyed,
  // and the object last, so that messages sent during the destruction still find a live object.
  if (o->fenetre_color != nullptr && o->fenetre_color->hwindow != nullptr) DestroyWindow(o->fenetre_color->hwindow);
  if (o->hwindow != nullptr) DestroyWindow(o->hwindow);
  o.reset();
  ObjectWindow = nullptr;
  if (Disque_window_services() != nullptr) {
    Disque_window_services()->ObjectWindow = nullptr;
    if (Disque_window_services()->un_menu != nullptr) CheckMenuItem(Disque_window_services()->un_menu, 514, MF_UNCHECKED);
  }
}

// Opens the window if it is closed and closes it if it is open. Nothing happens when
// is_aide_context takes the command for help.
void Basculer_la_fenetre_objet(TDisque_window& w) {
  if (Services_de(w).is_aide_context(526)) return;
  if (ObjectWindow != nullptr) {
    Fermer_la_fenetre_objet();
    return;
  }
  tcol_plan* d = Services_de(w).wmsg.col_dessin;
  // With no drawing or no active layer the collection is null, and the window opens with an empty
  // list.
  TCalque* c = d != nullptr ? d->Get_calque_actif() : nullptr;
  auto& o = objet_ouvert();
  o = std::make_unique<TObjectWindow>(Services_de(w).Objet_fenetre(), c);
  // If the dialog cannot be created, the object is dropped before any pointer to it is published
  // or the menu item is checked.
  if (o->Execdialog(Services_de(w).Poignee(), true) == nullptr) {
    o.reset();
    return;
  }
  ObjectWindow = o.get();
  Services_de(w).ObjectWindow = ObjectWindow;
  if (Services_de(w).un_menu != nullptr) CheckMenuItem(Services_de(w).un_menu, 514, MF_CHECKED);
  // Gives the drawing window's side a way to close this window without depending on this unit
  // directly.
  fermer_la_fenetre_objet = Fermer_la_fenetre_objet;
}
