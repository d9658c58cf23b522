// The layer panel: painting, the row click, hover, the layer menu and its
// commands.

#include "panels/wpanel_layer.h"

#include <algorithm>  // max
#include <typeinfo>
#include <vector>

#include "model/elements_remplaces.h"        // Ecouter_les_elements_remplaces
#include "foundation/interpolation.h"      // IN_Between_longint_Exp
#include "foundation/trec_pref.h"          // preferences
#include "foundation/unity.h"              // groups of three digits
#include "foundation/uregedit.h"           // "Panel  N°15"
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_draw.h"         // text_out_find
#include "foundation/wutil_gradient.h"     // dessin_bleu, dessin_rose, dessin_jaune
#include "framework/console_neutre.h"      // console_neutre
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // the refreshes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"                // Get_un_nom
#include "model/document_de_la_fenetre.h"   // Disque_window_dessin
#include "panels/barre_listes.h"         // Determiner_la_taille_de_fenetre_popup_des_calques
#include "panels/commandes_calques.h"
#include "panels/panel_records.h"          // Copier_un_nom_borne
#include "panels/title_palette.h"          // title_palette_calques
#include "panels/wpanel_perimetre.h"       // wpanel_perimetre
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"         // scroll bars
#include "platform/win/menus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"      // Remplir_la_fenetre_des_calques
#include "view/outil_fleche_etat.h"        // options_outil_fleche
#include "view/panneaux_state.h"           // wpanel_layer
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {
// Painting and the click on the eye test for kVisible, while menu command 30000 tests for kCache.
// They agree as long as the field holds only these two values.
constexpr std::uint8_t kCache = 0, kVisible = 1;
// Last client x that counts as the eye: a click at 28 toggles visibility, one at 29 makes the row
// active. The highlight starts at 34 and the name at 36, so moving the columns means moving this
// limit too.
constexpr std::int32_t kColonneOeil = 28;

// Null while there are no window services, so callers test the handle before sending to it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
bool aide(std::uint16_t id) { return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(id); }

std::string groupes(std::int32_t n) { return Convertir_ce_numerique_en_string_separer_par_des_points(n, true); }

// Measures in the font currently selected into `dc`, so the panel font has to be selected before
// the call.
std::int32_t largeur(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s.cx;
}

// After a change of the layers: panels, selection refresh, the bar's layer
// drop-down and the open layer window.
void rafraichir() {
  Invalidate_les_panneaux();
  MainWindow_selection_changer();
  Determiner_la_taille_de_fenetre_popup_des_calques();
  Remplir_la_fenetre_des_calques();
}
}  // namespace

tcol_plan* Dessin_des_panneaux() { return Disque_window_dessin(); }

// Selection 3 of 12 elements gives "Nb=3/12". Cache_Paint looks for the "=" and the "/" in this
// text to recolour them, so changing either sign means changing it there too.
std::string Compte_du_calque(std::int32_t selection, std::int32_t elements) {
  return "Nb=" + groupes(selection) + "/" + groupes(elements);
}

// The selected count is shown only when it differs from the total: 2 of 5 gives "2/5", while 5 of
// 5 gives just "5".
std::string Description_du_calque(const std::string& nom, std::int32_t s, std::int32_t n) {
  std::string t = "calque \"" + nom + "\" Affiche ";
  t += s != n ? groupes(s) + "/" + groupes(n) : groupes(n);
  t += n >= 1 ? " éléments" : " élément";
  return t;
}

twpanel_layer::twpanel_layer(TWinbase* owner, const char* title) : twpanel(owner) {
  // Zero means that no mouse move is stored in `last_msg` yet; command 86 checks it before
  // replaying that move.
  last_msg_attribuer = 0;
  Creer_le_panneau(title);
  wpanel_layer = this;
  // The layer of the last right click goes with the layers of the drawing
  // shown (undo, a drawing read, a layer deleted).
  ecoute_des_elements_ = Ecouter_les_elements_remplaces([this](const tcol_plan& dessin) {
    // Only a change in the drawing on show matters here. The pointer is not owned, and commands
    // 30000 and 1005 test it for null before writing to the layer.
    if (&dessin == Dessin_des_panneaux()) at_calque_to_get_name = nullptr;
  });
}

twpanel_layer::~twpanel_layer() {
  // The listener captured `this`, so it has to be removed before the panel goes.
  Ne_plus_ecouter_les_elements_remplaces(ecoute_des_elements_);
  // A panel created later may have taken over the global, which is then left alone.
  if (wpanel_layer == this) wpanel_layer = nullptr;
}

std::int32_t twpanel_layer::Get_nombre_delement() {
  tcol_plan* d = Dessin_des_panneaux();
  return d != nullptr ? d->list_calque->Count() : 0;
}

// Builds a new font on each call from the stored size and typeface; the caller owns it and has to
// delete it, as Cache_Paint does.
HFONT twpanel_layer::Avec_quelle_caractere() {
  const std::int32_t taille = RegGetPrivateProfileInt("Panel  N°15", "Font size", 24);
  // Writing the default back puts the entry in the settings, where it can then be found and
  // changed.
  if (taille == 24) RegWritePrivateProfileInt("Panel  N°15", "Font size", 24);
  char face[LF_FACESIZE * 4] = {};
  Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  return CreateFontA(taille, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Turns a client y into a row number. With rows 24 high and a scroll position of 48, y = 30 gives
// 78 / 24 = row 3. The height has to match the one Cache_Paint uses, or clicks would land on a
// different row from the one drawn. There is no upper bound here, so callers still test the layer
// they get for that row.
std::int32_t twpanel_layer::Ligne_du_point(std::int32_t y) {
  const std::int32_t h = Hauteur_dans_la_police("Aj");
  if (h <= 0) return -1;
  const std::int32_t v = y + GetScrollPos(hwindow, SB_VERT);
  // The sign is tested before dividing because integer division truncates towards zero: -5 / 24
  // would give row 0 instead of none.
  return v < 0 ? -1 : v / h;
}

bool twpanel_layer::Cache_Paint(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t right = xy_rect.right, bottom = xy_rect.bottom;
  if (interface_sombre) {
    dessin_bleu(dc, xy_rect, 1.0, RGB(0, 0, 255));
  } else {
    POINT p{0, 0};
    GetCursorPos(&p);
    // The backdrop depends on whether the pointer is over the panel, which is why WMMousemove
    // repaints on each move.
    const bool dessus = WindowFromPoint(p) == hwindow;
    const COLORREF c1 = dessus ? RGB(207, 230, 253) : console_neutre ? RGB(255, 255, 128) : RGB(0, 255, 255);
    for (std::int32_t y = 0; y <= bottom + 1; ++y) {
      HPEN pen = CreatePen(PS_SOLID, 1, IN_Between_longint_Exp(c1, RGB(255, 255, 255), y, bottom + 1));
      HGDIOBJ a = SelectObject(dc, pen);
      MoveToEx(dc, 0, y, nullptr);
      LineTo(dc, right + 1, y);
      // The previous pen goes back before the deletion, since a GDI object should not be deleted
      // while it is selected into a DC.
      SelectObject(dc, a);
      DeleteObject(pen);
    }
  }
  tcol_plan* d = Dessin_des_panneaux();
  // Leaves before the font is created, so nothing needs releasing on this path.
  if (d == nullptr) return true;
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SIZE m{0, 0};
  GetTextExtentPoint32A(dc, "A", 1, &m);
  const std::int32_t h = m.cy;
  const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
  const std::int32_t n = d->list_calque->Count();
  // A first pass measures all layers, including those scrolled out of view, so the count column
  // keeps its place while scrolling. `w_nom` includes the 36 pixels left of the name and is
  // therefore the right edge of the longest one.
  std::int32_t w_nb = 0, w_nom = 0;
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = d->calque(i)) {
      w_nb = std::max(w_nb, largeur(dc, Compte_du_calque(c->count_sel(), c->count())));
      w_nom = std::max(w_nom, largeur(dc, c->nom) + 36);
    }
  const std::int32_t x_nb = right - (w_nb + 6);
  for (std::int32_t i = 0; i < n; ++i) {
    TCalque* c = d->calque(i);
    if (c == nullptr) continue;
    const std::int32_t y = i * h - s;
    // Skips rows wholly above or below the client area; partly visible ones are still drawn.
    if (y > bottom || y + h < 0) continue;
    if (HBITMAP oeil = c->visible == kVisible ? abitmapyes : abitmapyes_invible) showbitmapposit(dc, oeil, 0, y + 6);
    const bool actif = i == d->index_actif;
    SetTextColor(dc, actif || interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0));
    if (actif) {
      TRect r{34, y, right - 2, y + h - 2};
      // The first option wins when both are set. Each branch fills the bar before the name is
      // written over it, and the yellow bar needs blue text in place of the white set above.
      if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0) {
        SetTextColor(dc, RGB(255, 255, 255));
        dessin_rose(dc, r, RGB(255, 0, 0));
      } else if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0) {
        SetTextColor(dc, RGB(0, 0, 255));
        dessin_jaune(dc, r);
      } else {
        HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &r, b);
        DeleteObject(b);
      }
      // A small red V over the eye column of the active row, drawn after the eye so that it stays
      // on top.
      if (d->visible_actif) {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HGDIOBJ a = SelectObject(dc, p);
        MoveToEx(dc, 12, y + 5, nullptr);
        LineTo(dc, 15, y + 10);
        LineTo(dc, 18, y + 5);
        SelectObject(dc, a);
        DeleteObject(p);
      }
    }
    TextOutA(dc, 36, y, c->nom.c_str(), std::int32_t(c->nom.size()));
    const std::string nb = Compte_du_calque(c->count_sel(), c->count());
    // The count is left out when it could touch the longest name. With `w_nom` 120 and a count 60
    // wide the sum is 183: drawn in a panel 200 wide, dropped at 180.
    if (w_nom + largeur(dc, nb) + 3 < right) {
      TextOutA(dc, x_nb, y, nb.c_str(), std::int32_t(nb.size()));
      const COLORREF k = actif ? RGB(0, 0, 255) : interface_sombre ? RGB(0, 255, 255) : RGB(251, 156, 9);
      text_out_find(dc, x_nb, y, nb, "=", k);
      text_out_find(dc, x_nb, y, nb, "/", k);
    }
  }
  SelectObject(dc, ancienne);
  DeleteObject(f);
  return true;
}

// Shared by both mouse buttons. The left button passes -1 and has the drawing repainted as well;
// the right button passes 0, so only the panels and lists follow.
void twpanel_layer::Cliquer_sur_ce_calque(TMessage& msg, LongBool redessiner) {
  if (aide(418)) return;
  tcol_plan* d = Dessin_des_panneaux();
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const std::int32_t i = Ligne_du_point(y);
  if (TCalque* c = d != nullptr && i >= 0 ? d->calque(i) : nullptr) {
    if (x > kColonneOeil)
      d->index_actif = i;
    else
      c->visible = c->visible == kVisible ? kCache : kVisible;
    if (wpanel_elements != nullptr) wpanel_elements->Redraw(-1);
    if (wpanel_perimetre != nullptr) wpanel_perimetre->Redraw(-1);
    Remplir_la_fenetre_des_calques();
    Redraw(-1);
    if (redessiner != 0 && Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    MainWindow_selection_changer();
  }
  // Over no layer too: the bar's layer drop-down follows the layer count.
  Determiner_la_taille_de_fenetre_popup_des_calques();
}

void twpanel_layer::WMLBUTTONDOWN(TMessage& msg) {
  // With the capture, the button-up message reaches this panel even when the button is released
  // outside it.
  SetCapture(hwindow);
  Cliquer_sur_ce_calque(msg, -1);
}

void twpanel_layer::WMLBUTTONUP(TMessage&) {
  if (GetCapture() == hwindow) ReleaseCapture();
}

void twpanel_layer::WMLBUTTONDBLCLK(TMessage&) {
  if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 220, 0);
}

void twpanel_layer::WMMousemove(TMessage& msg) {
  Redraw(-1);
  SetCursor(Disque_window_Aide && Disque_window_services() != nullptr ? Curseur_du_programme("HELP2_CURSOR")
                                                             : LoadCursorA(nullptr, IDC_ARROW));
  tcol_plan* d = Dessin_des_panneaux();
  const std::int32_t i = Ligne_du_point(GET_Y_LPARAM(msg.LParam));
  if (TCalque* c = d != nullptr && i >= 0 ? d->calque(i) : nullptr)
    Unit_status::Show_string(Description_du_calque(c->nom, c->count_sel(), c->count()));
  // Kept so that command 86 can run the hover again without the mouse moving.
  last_msg = msg;
  last_msg_attribuer = -1;
}

void twpanel_layer::WMRButtonDown(TMessage& msg) {
  if (aide(408)) return;
  tcol_plan* d = Dessin_des_panneaux();
  const std::int32_t i = Ligne_du_point(GET_Y_LPARAM(msg.LParam));
  TCalque* c = d != nullptr && i >= 0 ? d->calque(i) : nullptr;
  at_calque_to_get_name = c;
  index_calque = i;
  // The null test has to come first, since `typeid` on a dereferenced null pointer throws. The
  // comparison is for the exact type: a layer of a derived class gets the title palette's menu, as
  // does a click below the last row.
  if (c == nullptr || typeid(*c) != typeid(TCalque)) {
    if (title_palette_calques != nullptr) title_palette_calques->Affiche_le_super_menu_calque();
    return;
  }
  HMENU m = CreatePopupMenu();
  // A menu does not own its item bitmaps, so they are collected here and deleted only once the
  // menu is destroyed.
  std::vector<HBITMAP> images;
  auto image = [&](HMENU menu, UINT id, std::int32_t numero) {
    if (HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(numero))) {
      wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, b, b);
      images.push_back(b);
    }
  };
  wutil::Appendmenu(m, MF_STRING, 1005, "Renommer le calque...");
  image(m, 1005, 9529);
  wutil::Appendmenu(m, MF_STRING, 1000, "Supprimer ce calque...");
  image(m, 1000, 10065);
  wutil::Appendmenu(m, MF_STRING | (c->visible == kVisible ? MF_CHECKED : 0), 30000, "Visible");
  wutil::Appendmenu(m, MF_STRING | (i == d->index_actif ? MF_CHECKED : 0), 40000, "Actif");
  const std::int32_t n = d->list_calque->Count();
  if (n > 1) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING | (options_outil_fleche.recherche_multi_calques ? MF_CHECKED : 0), 89,
                "Activer la recherche Multi-Calques");
    TCalque* actif = d->calque_actif();
    if (actif != nullptr && actif->count_sel() > 0) {
      HMENU sous = CreatePopupMenu();
      // The identifier carries the layer's index, 8003 being layer 3, and a null layer leaves a
      // gap instead of shifting the others. The bound stops at 8098, so at most 99 layers are
      // offered.
      for (std::int32_t k = 0; k < n && 8000 + k < 8099; ++k) {
        TCalque* l = d->calque(k);
        if (l == nullptr) continue;
        const std::string t = std::to_string(k) + " " + l->nom;
        wutil::Appendmenu(sous, MF_STRING | (k == d->index_actif ? MF_CHECKED | MF_GRAYED : 0), UINT(8000 + k), t.c_str());
        image(sous, UINT(8000 + k), 9932);
      }
      // Once attached, the submenu is destroyed along with `m` and needs no call of its own.
      wutil::Appendmenu(m, MF_POPUP, UINT_PTR(sous), "Envoyer sur un autre calque");
    }
    wutil::Appendmenu(m, MF_STRING, 88, "Montrer seulemenent ce calque");
    image(m, 88, 9400);
    wutil::Appendmenu(m, MF_STRING, 87, "Afficher tous les calques");
    image(m, 87, 9706);
    wutil::Appendmenu(m, MF_STRING, 86, "Montrer et sélectionner ce calque");
    image(m, 86, 9524);
  }
  // At the end of the main menu, so that they are offered with one layer too.
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 93, "Convertir les Courbes de Bézier en segment de ce calque");
  wutil::Appendmenu(m, MF_STRING, 94, "Aucune Sélection sur aucun calque");
  // Comes before the menu opens because commands 1000 and 93 work on the active layer: a right
  // click beyond the eye column makes its row active first.
  Cliquer_sur_ce_calque(msg, 0);
  POINT p{0, 0};
  GetCursorPos(&p);
  // The choice is not returned here but arrives at this window as WM_COMMAND.
  // `at_calque_to_get_name` and `index_calque` carry the clicked row over to WMCOMMAND.
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
  for (HBITMAP b : images) DeleteObject(b);
}

void twpanel_layer::WMCOMMAND(TMessage& msg) {
  twpanel::WMCOMMAND(msg);
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  switch (id) {
    case 86:
      Montrer_et_selectionner(*d, index_calque);
      Invalidate_les_panneaux();
      // The selection count has just changed, so replaying the last move refreshes the status line
      // for the row under the pointer.
      if (last_msg_attribuer != 0) {
        // A copy, because WMMousemove assigns its argument to `last_msg`.
        TMessage m = last_msg;
        WMMousemove(m);
      }
      break;
    case 87:
      Montrer_tous_les_calques(*d);
      Invalidate_les_panneaux();
      break;
    case 88:
      Montrer_seulemenent_ce_calque(*d, index_calque);
      Invalidate_les_panneaux();
      break;
    case 89: Basculer_la_recherche_multi_calques(); break;
    case 93:
      Convertir_les_courbes_du_calque_actif(*d);
      if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(2461);
      break;
    case 94:
      Aucune_selection_sur_aucun_calque(*d);
      if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
      rafraichir();
      break;
    case 513:
      if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 513, 0);
      break;
    case 30000:
      if (at_calque_to_get_name != nullptr)
        at_calque_to_get_name->visible = at_calque_to_get_name->visible == kCache ? kVisible : kCache;
      rafraichir();
      break;
    case 40000:
      // The active layer is stored as an index while the menu remembered a pointer, so the index
      // is looked up again; it stays as it is when no row matches.
      for (std::int32_t k = 0; k < d->list_calque->Count(); ++k)
        if (d->calque(k) == at_calque_to_get_name) d->index_actif = k;
      rafraichir();
      break;
    case 1000:
      // The drawing is repainted only when the command reports that a layer was removed.
      if (Supprimer_le_calque_actif(*d) && Disque_window_services() != nullptr) Disque_window_services()->Redraw(1505);
      break;
    case 1005:
      if (at_calque_to_get_name != nullptr) {
        // The 1025 passed to the name dialog is this buffer's size, so the two have to change
        // together. The layer's name stays untouched unless the dialog answers true.
        char nom[1025] = {};
        Copier_un_nom_borne(nom, sizeof nom, at_calque_to_get_name->nom.c_str());
        if (Get_un_nom(hwindow, nom, 1025, true)) {
          at_calque_to_get_name->nom = nom;
          rafraichir();
        }
      }
      break;
    default:
      // The "send to another layer" entries go on unchanged to the drawing window, which receives
      // the target index as the identifier minus 8000.
      if (id >= 8000 && id < 8100)
        if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, msg.WParam, msg.LParam);
      break;
  }
}
