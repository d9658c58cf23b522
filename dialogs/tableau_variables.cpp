// The variables table: the grid of the elements' values, its menus, its
// HTML page and its insertion into the drawing as a table.
#include "dialogs/tableau_variables.h"
#include "foundation/echappements.h"  // echapper_xml

#include <algorithm>  // max, min
#include <cstdio>     // FILE
#include <memory>

#include "dialogs/dialogues_variables.h"  // Creer_VariableDialog
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"   // rnd
#include "foundation/u_date.h"            // Aujourd_hui, Get_Date_actuel, get_heure_actuelle
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_d_enregistrement, font dialog
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"       // verifier_ext
#include "foundation/wutil_gradient.h"    // Soft_rectangle
#include "foundation/wutil_menu.h"        // SetMenuItemBitmaps, Image_de_menu_du_programme
#include "framework/associations.h"       // Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"         // Aide_context
#include "framework/input_dialog.h"       // TInputDialog
#include "framework/message_box.h"
#include "framework/wmain_services.h"     // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/liste_variable.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/tforme_textes.h"  // tforme_ligne, Texte_en_windows_1252
#include "model/var_nom_qualite.h"
#include "model/wformes.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/system/paths.h"  // to_linux_path
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // FileExists, ExtractFileName
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/fenetre_des_calques.h"

// Draws one row per element of the plan and one column per library variable, rebuilding the rows
// from the live plan at every paint and every click. Lignes_du_tableau fixes the row order for
// painting, hit testing and insertion, so a row number means the same element in each. A click on
// a swatch stores the element, the variable and the value in members, then sends the menu choice
// to WMCOMMAND, which checks those members again before it edits and ends in modifie. The HTML
// page and the inserted table read the same lists without going through the window's pixels.
// un_tableau_variable holds the open window, and the menu command uses it to decide between
// opening and closing.
TWindow_tableau* un_tableau_variable = nullptr;

namespace {

// Cell size in pixels. Cells are drawn 161 x 21, one pixel more than the step, so neighbours share
// a border. kLig is also the scroll step on both axes: position 3 shifts the grid by 60 pixels.
constexpr std::int32_t kCol = 160, kLig = 20;
constexpr std::int32_t kInsererLeTableau = 1754;
constexpr std::int32_t kExtraireLeCalqueActif = 2466;
constexpr std::uint16_t kOperationRatee = 8363;
constexpr int kImageDuTableau = 11029, kImageSupprimer = 9755;

// The item's picture, when the program's resources hold it: the program's
// shared one, which outlives the menu (on an ordinary screen the item holds
// the picture itself, not a copy).
void image_de_menu(HMENU m, UINT id, int ressource) {
  // The same picture serves the checked and the unchecked state. A missing resource leaves the
  // item as plain text.
  if (HBITMAP b = Image_de_menu_du_programme(ressource)) wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, b, b);
}

std::int32_t nombre_de_calques(const tcol_plan& p) { return p.compte_tout_les_plans(); }

// A null list counts as zero variables, so the loops bounded by this count never dereference it.
std::int32_t nombre_de_variables(const TD_Liste_variable* l) { return l != nullptr ? l->count() : 0; }

tforme_color* style_de(TForme* f) { return f; }

// The pointer is borrowed: the element keeps ownership of its list. Null comes back both for a
// null element and for one that has no list.
metalist* valeurs_de(TForme* f) { return f != nullptr ? f->ses_variables.get() : nullptr; }

// The element's first value of a variable, nil when none.
Tvar_nom_qualite* valeur_de(TForme* f, const TD_Var_base& v) {
  // Values are tied to their variable by name, compared exactly, and not by pointer. An element
  // may hold several values of one variable; the grid shows and edits the first, while the HTML
  // page and the insertion go through all of them.
  metalist* m = valeurs_de(f);
  if (m == nullptr) return nullptr;
  for (std::int32_t i = 0; i < m->count(); ++i)
    if (auto* q = dynamic_cast<Tvar_nom_qualite*>(m->at(i)); q != nullptr && std::string(q->nom) == v.nom) return q;
  return nullptr;
}

// A value of the variable's kind.
Tvar_nom_qualite* nouvelle_valeur(const TD_Var_base& v, const TD_Indice& i) {
  // The caller receives ownership; WMCOMMAND passes the result straight to the element's list. The
  // index gives the value its text, colour and texture, and a variable that is neither numeric nor
  // a date gets the label kind.
  const std::string nom = v.nom, qualite = i.nom, texture = i.nom_complet;
  if (dynamic_cast<const TD_Var_numerique*>(&v)) return new Tvar_nom_qualite_numeric(nom, qualite, i.couleur, texture);
  if (dynamic_cast<const TD_Var_Date*>(&v)) return new Tvar_nom_qualite_unedate(nom, qualite, i.couleur, texture);
  return new Tvar_nom_qualite_libeler(nom, qualite, i.couleur, texture);
}

// The text is brought to windows-1252, the charset the page declares in its head, and then
// escaped.
std::string html(const std::string& t) { return echapper_xml(Texte_en_windows_1252(t)); }

void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

void pastille(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  // The fill comes before the frame, otherwise it would cover the black border. Both brushes are
  // made for this call and must be deleted here, since the grid calls this for many cells at each
  // paint.
  FillRect(dc, &r, b);
  DeleteObject(b);
  HBRUSH n = CreateSolidBrush(0);
  FrameRect(dc, &r, n);
  DeleteObject(n);
}

void image(HDC dc, const std::string& fichier, std::int32_t x, std::int32_t y) {
  TBitmap b;
  try {
    // The file is read again at each paint of its cell. One that cannot be read is reported and
    // the cell stays without a picture, while the rest of the grid is still drawn.
    b.LoadFromFile(fichier);
  } catch (const std::exception&) {
    Signaler_l_echec("Lecture de la texture « " + fichier + " »");
    return;
  }
  if (b.Empty()) return;
  HDC src = CreateCompatibleDC(dc);
  HGDIOBJ avant = SelectObject(src, b.Handle());
  StretchBlt(dc, x, y, 16, 16, src, 0, 0, b.Width(), b.Height(), SRCCOPY);
  // The former bitmap goes back into the DC first: GDI does not delete a bitmap that is still
  // selected, and b releases its own on return.
  SelectObject(src, avant);
  DeleteDC(src);
}

std::string nom_de(TForme* f) { return f != nullptr ? std::string(f->name) : std::string(); }

}  // namespace

std::vector<TLigne_du_tableau> Lignes_du_tableau(const tcol_plan& plan) {
  // Rows follow the layers, then the positions inside each layer. With layers of 2 and 3 elements,
  // row 3 is layer 1, index 1. The index stored is the one within the layer, as the selection
  // calls expect, even when null elements were skipped. The pointers are borrowed, so a result
  // must not be kept once elements can be removed.
  std::vector<TLigne_du_tableau> v;
  for (std::int32_t c = 0; c < nombre_de_calques(plan); ++c) {
    TCalque* calque = plan.calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t i = 0; i < calque->count(); ++i)
      if (TForme* f = calque->forme(i)) v.push_back({calque, i, f});
  }
  return v;
}

std::string Tableau_des_variables_html(const tcol_plan& plan, const TD_Liste_variable& liste, bool seulement_actif,
                                       const std::string& chemin_du_dessin) {
  const std::string nl = "\r\n";
  std::string s;
  s += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + nl + nl;
  s += "<html>" + nl + "<head>" + nl;
  s += "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">" + nl;
  s += "<title>" + html(chemin_du_dessin) + "</title>" + nl;
  s += "<meta date=\"" + html(Aujourd_hui() + " " + Get_Date_actuel()) + "\"/>" + nl;
  s += "<meta time=\"" + html(get_heure_actuelle()) + "\"/>" + nl;
  s += "<meta generator=\"http://www.zorid-rozo.fr\"/>" + nl;
  s += "</head>" + nl + "<body>" + nl + "<table border=\"1\">" + nl;
  for (std::int32_t c = 0; c < nombre_de_calques(plan); ++c) {
    TCalque* calque = plan.calque(c);
    // With seulement_actif, the active layer alone is written; otherwise each layer gets its own
    // title row followed by its elements.
    if (calque == nullptr || (seulement_actif && c != plan.index_actif)) continue;
    // The largest number of values held by one element of the layer. It gives the number of empty
    // cells after the layer's name: elements with 0, 2 and 3 values give 3. It stays 0 when the
    // library is empty.
    std::int32_t plus = 0;
    if (liste.count() > 0)
      for (std::int32_t i = 0; i < calque->count(); ++i)
        if (metalist* m = valeurs_de(calque->forme(i))) plus = std::max(plus, m->count());
    s += "<tr><td bgcolor=\"cyan\">" + html(calque->nom);
    for (std::int32_t k = 0; k < plus; ++k) s += "<td></td>";
    s += "</tr>" + nl;
    for (std::int32_t i = 0; i < calque->count(); ++i) {
      TForme* f = calque->forme(i);
      // An element without a name gets no row here, although the window's grid does show it.
      if (f == nullptr || f->name[0] == '\0') continue;
      s += "<tr><td>" + html(f->name) + "</td>";
      metalist* m = valeurs_de(f);
      // The outer loop runs over the library, so values come out in its order and not in the order
      // the element holds them. Each value of a repeated variable gets its own cell.
      for (std::int32_t v = 0; m != nullptr && v < liste.count(); ++v) {
        auto* var = dynamic_cast<TD_Var_base*>(liste.at(v));
        if (var == nullptr) continue;
        for (std::int32_t k = 0; k < m->count(); ++k)
          if (auto* q = dynamic_cast<Tvar_nom_qualite*>(m->at(k)); q != nullptr && std::string(q->nom) == var->nom)
            s += "<td>" + html(q->qualite) + "</td>";
      }
      s += "</tr>" + nl;
    }
  }
  s += "</table>" + nl + "</body>" + nl + "</html>" + nl;
  return s;
}

TWindow_tableau::TWindow_tableau(TServices_de_la_fenetre& fenetre)
    : Twindow(fenetre.Objet_fenetre()), fenetre_(&fenetre) {
  // The zero sizes given to create are provisional: Deplacer_la_fenetre, called from Setupwindow,
  // computes the real rectangle.
  un_tableau_variable = this;
  create("Tableau des Variables", 0, 0, 0, 0, false, true, nullptr, -1);
}

TWindow_tableau::~TWindow_tableau() {
  // The test matters because WMSYSCOMMAND clears the pointer before the window is destroyed. If
  // another table has been opened meanwhile, its pointer must survive this destructor.
  if (un_tableau_variable == this) un_tableau_variable = nullptr;
}

std::string TWindow_tableau::GetClassName() { return "corvatableau"; }
DWORD TWindow_tableau::Getstyle() { return WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL; }

void TWindow_tableau::Create_menu() {
  un_menu = CreateMenu();
  // Builds a popup with a single item and hangs it on the bar. The ids given here are the ones
  // WMCOMMAND answers: 50, 40, 41 and 30.
  auto popup = [&](const char* titre, UINT id, const char* item) {
    HMENU p = CreatePopupMenu();
    wutil::Appendmenu(p, MF_STRING, id, item);
    wutil::Appendmenu(un_menu, MF_POPUP, UINT_PTR(p), titre);
  };
  popup("Insérer", 50, "Le Tableau...");
  image_de_menu(un_menu, 50, kImageDuTableau);
  popup("Ajouter", 40, "Des variables...");
  popup("Exporter", 41, "Exporter en Html...");
  popup("?", 30, "Aide...");
  // Once attached, the bar and its popups are destroyed by the system together with the window.
  SetMenu(hwindow, un_menu);
}

std::int32_t TWindow_tableau::Determiner_la_largeur_de_la_fenetre() const {
  // The first kCol is the column of names. Three variables give 160 + 3 * 160 = 640 pixels.
  return kCol + kCol * nombre_de_variables(fenetre_->Liste_des_variables());
}

std::int32_t TWindow_tableau::Determiner_la_hauteur_de_la_fenetre() const {
  // The first kLig is the header. Without a plan the height is that of the header alone, 20
  // pixels.
  const tcol_plan* p = fenetre_->wmsg.col_dessin;
  return kLig + kLig * (p != nullptr ? std::int32_t(Lignes_du_tableau(*p).size()) : 0);
}

void TWindow_tableau::Deplacer_la_fenetre() {
  RECT d{};
  GetWindowRect(fenetre_->Poignee(), &d);
  // The grid with its borders may take the drawing window's height less 100 pixels; the menu bar
  // is added after that limit. For a drawing window 800 pixels high, the result is at most 700
  // plus the menu. The minimum of 100 is applied last and so wins over this limit.
  const std::int32_t h = std::min<std::int32_t>(Determiner_la_hauteur_de_la_fenetre() + GetSystemMetrics(SM_CYCAPTION) +
                                                    GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYFRAME) + 5,
                                                (d.bottom - d.top) - 100) +
                         GetSystemMetrics(SM_CYMENU);
  const std::int32_t w = std::min<std::int32_t>(Determiner_la_largeur_de_la_fenetre() + GetSystemMetrics(SM_CXVSCROLL) +
                                                    GetSystemMetrics(SM_CXFRAME) + 5,
                                                d.right - 50);
  // Never narrower than its caption and the caption's buttons: a drawing
  // with few variables would show "Tablea...iables".
  MoveWindow(hwindow, d.left + 50, d.top + 50, std::max(w, 280), std::max(h, 100), TRUE);
}

void TWindow_tableau::Setupwindow() {
  Twindow::Setupwindow();
  Create_menu();
  Deplacer_la_fenetre();
}

void TWindow_tableau::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  RECT r{};
  GetClientRect(hwindow, &r);
  auto regler = [&](int barre, std::int32_t etendue, std::int32_t client) {
    // The range is counted in steps of kLig pixels, with one step more than the overflow. An
    // extent of 640 in a client of 400 leaves 640 - 400 + 20 = 260 pixels, hence nMax = 13 and
    // nPage = 1. An extent that fits with a line to spare gives 0.
    const std::int32_t reste = std::max(0, etendue - client + kLig);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = reste / kLig;
    si.nPage = UINT(reste / 200);
    si.nPos = 0;
    SetScrollInfo(hwindow, barre, &si, TRUE);
  };
  regler(SB_HORZ, Determiner_la_largeur_de_la_fenetre(), r.right);
  regler(SB_VERT, Determiner_la_hauteur_de_la_fenetre(), r.bottom);
  // The members must go back to 0 with the bars, whose nPos was just set to 0; painting and hit
  // testing read the members and not the bars.
  pos_h_ = pos_v_ = 0;
}

void TWindow_tableau::defiler(int barre, std::int32_t code) {
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(hwindow, barre, &si);
  // A reference, so the cases below change the member itself. Positions count steps of kLig pixels
  // on both axes: a line is 20 pixels and a page 200.
  std::int32_t& pos = barre == SB_HORZ ? pos_h_ : pos_v_;
  switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= 10; break;
    case SB_PAGEDOWN: pos += 10; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // nTrackPos is read from the bar because it carries 32 bits, while the scroll message holds
      // just 16 bits of the thumb's position.
      pos = std::max(0, std::min(std::int32_t(si.nTrackPos), std::int32_t(si.nMax)));
      SetScrollPos(hwindow, barre, pos, TRUE);
      // The thumb's place is seen at once.
      InvalidateRect(hwindow, nullptr, FALSE);
      UpdateWindow(hwindow);
      return;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: break;
  }
  // The cases above may step outside the range, such as a page up from 4 giving -6, and are
  // brought back here. An unhandled code leaves the position unchanged. The background need not be
  // erased, since Paint covers the whole client area.
  pos = std::max(0, std::min(pos, std::int32_t(si.nMax)));
  SetScrollPos(hwindow, barre, pos, TRUE);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TWindow_tableau::WMHSCROLL(TMessage& msg) { defiler(SB_HORZ, std::int32_t(LOWORD(msg.WParam))); }
void TWindow_tableau::WMVSCROLL(TMessage& msg) { defiler(SB_VERT, std::int32_t(LOWORD(msg.WParam))); }

void TWindow_tableau::Paint(HDC ecran, PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(hwindow, &client);
  // A minimised window has an empty client area, for which no useful bitmap can be made.
  if (client.right <= 0 || client.bottom <= 0) return;
  // Drawn aside, then copied: a scroll shows no half-painted grid.
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap must be made from the screen's DC: a new memory DC holds a monochrome bitmap, and
  // one made compatible with it would lose the colours.
  HBITMAP memoire = CreateCompatibleBitmap(ecran, client.right, client.bottom);
  HGDIOBJ ancienne_image = SelectObject(dc, memoire);
  Peindre(dc, client);
  BitBlt(ecran, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancienne_image);
  DeleteObject(memoire);
  DeleteDC(dc);
}

void TWindow_tableau::Peindre(HDC dc, const RECT& client) {
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  TD_Liste_variable* liste = fenetre_->Liste_des_variables();
  HFONT f = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  // Offsets from grid to window coordinates. With pos_v_ = 2, dy is -40: the first row, at 20 in
  // the grid, falls at -20 and the third one lands just under the header. The mouse handlers
  // compute the same offsets and must change together with these.
  const std::int32_t dx = -kLig * pos_h_, dy = -kLig * pos_v_;
  std::int32_t y = kLig;
  TCalque* actif = plan != nullptr ? plan->calque_actif() : nullptr;
  if (plan != nullptr)
    for (const TLigne_du_tableau& l : Lignes_du_tableau(*plan)) {
      // Highlights the selected elements of the active layer only. Selections kept by other layers
      // are not shown.
      const bool choisi = l.calque == actif && l.calque->col_select && l.calque->col_select->Is_found_this_index(l.index);
      if (choisi) pastille(dc, TRect{dx + 2, y + dy, dx + 161, y + dy + 21}, 630011);
      texte(dc, dx + 5, y + dy + 3, nom_de(l.element));
      for (std::int32_t c = 0; c < nombre_de_variables(liste); ++c) {
        auto* v = dynamic_cast<TD_Var_base*>(liste->at(c));
        // An entry of another type leaves its column blank but keeps its place, so x still follows
        // from c alone, here and in the hit tests.
        if (v == nullptr) continue;
        const std::int32_t x = kCol * (c + 1);
        HBRUSH n = CreateSolidBrush(RGB(192, 192, 192));
        RECT cell{x + dx, y + dy, x + dx + 161, y + dy + 21};
        FrameRect(dc, &cell, n);
        DeleteObject(n);
        if (Tvar_nom_qualite* q = valeur_de(l.element, *v)) {
          texte(dc, x + dx + 5, y + dy + 3, q->qualite);
          // A texture whose file exists takes the place of the colour. Both cover the area that
          // sur_pastille tests, from x + 140 and y + 2, so moving one means moving the other.
          if (q->nom_de_la_texture[0] != '\0' && FileExists(q->nom_de_la_texture))
            image(dc, q->nom_de_la_texture, x + dx + 140, y + dy + 2);
          else
            pastille(dc, TRect{x + dx + 140, y + dy + 2, x + dx + 158, y + dy + 18}, q->couleur);
        } else {
          // A white swatch stands for a variable the element has no value of. A click on it offers
          // the indices to add.
          pastille(dc, TRect{x + dx + 140, y + dy + 2, x + dx + 158, y + dy + 18}, 0xFFFFFF);
        }
      }
      y += kLig;
    }
  // The header is painted last, over the rows that scrolled up beneath it. Its titles follow dx
  // but not dy, so they stay at the top and remain above their columns.
  Soft_rectangle(dc, 0, 0, client.right - 1, 19, 16776960);
  texte(dc, dx + 5, 2, "Nom");
  for (std::int32_t c = 0; c < nombre_de_variables(liste); ++c)
    if (auto* v = dynamic_cast<TD_Var_base*>(liste->at(c))) texte(dc, kCol * (c + 1) + dx + 5, 3, v->nom);
  // The font has to leave the DC before it is deleted.
  SelectObject(dc, avant);
  DeleteObject(f);
}

void TWindow_tableau::WMMousemove(TMessage&) {
  // The window takes the focus as soon as the mouse moves over it, without waiting for a click.
  if (GetFocus() != hwindow) SetFocus(hwindow);
}

void TWindow_tableau::WMRButtonDown(TMessage& msg) {
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  if (plan == nullptr) return;
  // The casts to 16 signed bits keep negative coordinates: a low word of 0xFFFB reads as -5 and
  // not 65531.
  const std::int32_t mx = std::int16_t(LOWORD(msg.LParam)), my = std::int16_t(HIWORD(msg.LParam));
  const std::int32_t dx = -kLig * pos_h_, dy = -kLig * pos_v_;
  std::int32_t y = kLig + dy;
  for (const TLigne_du_tableau& l : Lignes_du_tableau(*plan)) {
    // Here y already includes the scroll offset. The active band is 16 pixels high inside the 20
    // of the row, which leaves the borders between two rows out.
    if (mx >= dx && mx <= dx + kCol && my >= y + 2 && my <= y + 18) {
      // The dialog works on a copy. The element's name is overwritten only after OK, cut to the
      // size of its own field, so cancelling changes nothing and does not mark the drawing as
      // modified.
      char tampon[256] = {};
      copier_texte_court(tampon, sizeof tampon, l.element->name);
      TInputDialog d(this, "Nom de l'élément", "Nom de l'élément", nullptr, tampon, sizeof tampon, nullptr, 0, false,
                     false, false);
      if (d.Execdialog(hwindow) == IDOK) {
        copier_texte_court(l.element->name, TAILLE_NOM_FORME, tampon);
        modifie();
      }
      return;
    }
    y += kLig;
  }
}

void TWindow_tableau::WMLBUTTONDOWN(TMessage& msg) {
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  TD_Liste_variable* liste = fenetre_->Liste_des_variables();
  if (plan == nullptr) return;
  const std::int32_t mx = std::int16_t(LOWORD(msg.LParam)), my = std::int16_t(HIWORD(msg.LParam));
  const std::int32_t dx = -kLig * pos_h_, dy = -kLig * pos_v_;
  const auto lignes = Lignes_du_tableau(*plan);
  // Takes y in grid coordinates and adds dy itself, so the callers must pass the row's position
  // without the scroll offset. The third pass below does the opposite and includes dy in its y.
  auto sur_pastille = [&](std::int32_t c, std::int32_t y) {
    const std::int32_t x = kCol * (c + 1);
    return mx >= x + dx + 140 && mx <= x + dx + 158 && my >= y + dy + 2 && my <= y + dy + 18;
  };
  auto montrer = [&](HMENU m) {
    if (GetMenuItemCount(m) > 0) {
      POINT p{};
      GetCursorPos(&p);
      // TPM_RETURNCMD returns the chosen id instead of posting it, 0 when the menu is dismissed.
      // The menu can thus be destroyed before the command is sent, and SendMessage runs WMCOMMAND
      // to its end before returning. A menu without items, from a variable with no index, is not
      // shown.
      const auto choix = TrackPopupMenu(m, TPM_LEFTBUTTON | TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      if (choix != 0) SendMessageA(hwindow, WM_COMMAND, WPARAM(choix), 0);
      return;
    }
    DestroyMenu(m);
  };
  // 1. the swatch of a cell holding a value
  for (std::size_t r = 0; r < lignes.size(); ++r) {
    const std::int32_t y = kLig * std::int32_t(r + 1);
    for (std::int32_t c = 0; c < nombre_de_variables(liste); ++c) {
      auto* v = dynamic_cast<TD_Var_base*>(liste->at(c));
      Tvar_nom_qualite* q = v != nullptr ? valeur_de(lignes[r].element, *v) : nullptr;
      if (q == nullptr || !sur_pastille(c, y)) continue;
      // These three members are the only link between the menu and WMCOMMAND, which receives
      // nothing but the id. They must be set before montrer is called.
      un_object = style_de(lignes[r].element);
      une_variable = v;
      une_qualiter = q;
      HMENU m = CreatePopupMenu();
      // Ids run from 100 to 356, the range WMCOMMAND accepts for replacing a value; the third
      // index has id 102. The position is kept in the id, so an index that is null is skipped
      // without shifting the others.
      for (std::int32_t i = 0; i < v->count() && i <= 256; ++i)
        if (TD_Indice* ind = v->Indice_a(i)) wutil::Appendmenu(m, MF_STRING, UINT_PTR(100 + i), ind->nom);
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 45, "Supprimer l'indice");
      image_de_menu(m, 45, kImageSupprimer);
      montrer(m);
      return;
    }
  }
  // 2. the swatch of any cell
  for (std::size_t r = 0; r < lignes.size(); ++r) {
    const std::int32_t y = kLig * std::int32_t(r + 1);
    for (std::int32_t c = 0; c < nombre_de_variables(liste); ++c) {
      auto* v = dynamic_cast<TD_Var_base*>(liste->at(c));
      if (v == nullptr || !sur_pastille(c, y)) continue;
      un_object = style_de(lignes[r].element);
      une_variable = v;
      // No value is targeted, so a replace or delete command arriving now would find nothing to
      // act on.
      une_qualiter = nullptr;
      HMENU m = CreatePopupMenu();
      // Ids run from 400 to 499, which WMCOMMAND reads as adding a value. The limit of 100 indices
      // keeps them inside that range.
      for (std::int32_t i = 0; i < v->count() && i < 100; ++i)
        if (TD_Indice* ind = v->Indice_a(i)) wutil::Appendmenu(m, MF_STRING, UINT_PTR(400 + i), ind->nom);
      montrer(m);
      return;
    }
  }
  // 3. a name cell: the element alone selected, its layer active
  for (std::size_t r = 0; r < lignes.size(); ++r) {
    const std::int32_t y = kLig * std::int32_t(r + 1) + dy;
    // The name's active area stops at 140 pixels, short of the column's 160.
    if (!(mx >= dx && mx <= dx + 140 && my >= y && my <= y + kLig)) continue;
    fenetre_->Invalide_une_fenetre_supplementaire(0);
    // Alone in its own layer, which becomes the active one; the other
    // layers keep their selections.
    for (std::int32_t c = 0; c < nombre_de_calques(*plan); ++c)
      if (plan->calque(c) == lignes[r].calque) plan->index_actif = c;
    // The old selection is emptied first, then a range of one element is selected. Neither step
    // goes through modifie: selecting does not mark the drawing as changed.
    lignes[r].calque->vide_selection();
    lignes[r].calque->sel_ins_ab(lignes[r].index, lignes[r].index);
    Remplir_la_fenetre_des_calques();
    fenetre_->Invalide_une_fenetre_supplementaire(-1);
    MainWindow_selection_changer();
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
}

void TWindow_tableau::modifie() {
  // Common end of the edits made from this window: the drawing is marked as changed, the rest of
  // the program is told, and the grid is repainted from the new values.
  fenetre_->Set_dirty();
  MainWindow_selection_changer();
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TWindow_tableau::Oublier_le_calque(TCalque* calque) {
  if (calque == nullptr) return;
  // Must be called while the layer still lists its elements, since the remembered element is
  // recognised by its pointer. Its value is dropped with it, as it belongs to that element's list.
  // une_variable can stay: it belongs to the library, and WMCOMMAND looks for it there before
  // using it.
  for (std::int32_t i = 0; i < calque->count(); ++i)
    if (calque->forme(i) == un_object) {
      un_object = nullptr;
      une_qualiter = nullptr;
    }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TWindow_tableau::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  TD_Liste_variable* liste = fenetre_->Liste_des_variables();
  // The remembered variable must still be in the library.
  bool variable_vivante = false;
  // Only addresses are compared, so une_variable is not dereferenced until it has been found in
  // the list.
  for (std::int32_t i = 0; liste != nullptr && i < liste->count(); ++i)
    if (liste->at(i) == une_variable) variable_vivante = true;
  if (id == 30) {
    Aide_context(1154);
  } else if (id == 40) {
    if (liste != nullptr) Creer_VariableDialog(this, liste);
  } else if (id == 41) {
    Exporter_en_html();
  } else if (id == 45) {
    metalist* m = un_object != nullptr ? un_object->ses_variables.get() : nullptr;
    // The value is searched for in the element's list before it is removed; one that has gone
    // since the click gives -1 and a beep.
    const std::int32_t i = m != nullptr && une_qualiter != nullptr ? m->IndexOf(une_qualiter) : -1;
    if (i < 0) {
      MessageBeep(0);
      return;
    }
    m->atfree(i);
    // Forgotten at once, so that a repeated delete beeps instead of using a removed value.
    une_qualiter = nullptr;
    modifie();
  } else if (id >= 100 && id <= 356) {
    TD_Indice* ind = variable_vivante ? une_variable->Indice_a(id - 100) : nullptr;
    metalist* m = un_object != nullptr ? un_object->ses_variables.get() : nullptr;
    // The index, the element's list and the value are each checked again, because the library or
    // the element may have changed since the menu was opened. If one is missing, nothing is
    // modified.
    if (ind == nullptr || une_qualiter == nullptr || m == nullptr || m->IndexOf(une_qualiter) < 0) return;
    copier_texte_court(une_qualiter->qualite, TAILLE_TEXTE_VARIABLE, ind->nom);
    une_qualiter->couleur = ind->couleur;
    modifie();
  } else if (id >= 400 && id <= 499) {
    TD_Indice* ind = variable_vivante ? une_variable->Indice_a(id - 400) : nullptr;
    if (ind == nullptr || un_object == nullptr || un_object->ses_variables == nullptr) return;
    // Adds to the list without looking for an existing value of the same variable; the click that
    // leads here has already established that there was none.
    un_object->ses_variables->insert(nouvelle_valeur(*une_variable, *ind));
    modifie();
  } else if (id == 50) {
    Insert_tableau_in_plane();
  }
}

void TWindow_tableau::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // The system uses the low four bits of the command for itself, so they are masked before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (un_tableau_variable == this) un_tableau_variable = nullptr;
  if (fenetre_->un_menu != nullptr)
    CheckMenuItem(fenetre_->un_menu, kCmdTableauDesVariables, MF_BYCOMMAND | MF_UNCHECKED);
  // Comes last: the framework frees this object with its window, so no member may be touched
  // afterwards. The pointer and the menu's check mark are already settled.
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void TWindow_tableau::Exporter_en_html() {
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  TD_Liste_variable* liste = fenetre_->Liste_des_variables();
  if (plan == nullptr || liste == nullptr) return;
  bool seulement_actif = true;
  // The question is put only when the plan does not have exactly one layer. Answering no exports
  // them all.
  if (nombre_de_calques(*plan) != 1)
    seulement_actif = MessageBox(hwindow, kExtraireLeCalqueActif, MB_YESNO | MB_ICONQUESTION) == IDYES;
  char dessin[1024] = {};
  // The drawing's path serves twice: its file name is proposed for the page, and the full path
  // becomes the page's title.
  RegGetPrivateProfileString("Project", "Save as", "", dessin, sizeof dessin);
  const std::string dossier = TServices_de_la_fenetre::Lecture_du_chemin("htm");
  std::string propose = dossier + "\\" + ExtractFileName(dessin);
  verifier_ext(propose, ".htm");
  char nom[kTailleNomEnregistrement] = {};
  copier_texte_court(nom, sizeof nom, propose);
  // The filter is a series of texts each ended by a zero; the literal's own final zero adds the
  // second one that closes the series.
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(),
                                            "Fichiers HTML *.htm\0*.htm\0Tous les fichiers *.*\0*.*\0", "htm",
                                            "Html Export"))
    return;
  const std::string fichier = nom;
  // Stored under the same key that Lecture_du_chemin reads above, so the next export starts from
  // this choice.
  TServices_de_la_fenetre::Enregistrer_ce_chemin("htm", fichier);
  const std::string page = Tableau_des_variables_html(*plan, *liste, seulement_actif, dessin);
  // Binary mode writes the page's own line ends unchanged.
  FILE* f = std::fopen(platform::to_linux_path(fichier).c_str(), "wb");
  bool ecrit = f != nullptr && std::fwrite(page.data(), 1, page.size(), f) == page.size();
  // Part of the page may still be in the buffer, so a full disk can show up only when the file is
  // closed. fclose stands first in the condition so that it runs even after a failed write.
  if (f != nullptr) ecrit = std::fclose(f) == 0 && ecrit;
  // A page that could not be written is said with its file, not opened.
  if (!ecrit) {
    MessageBox_printf(hwindow, kOperationRatee, MB_ICONERROR, fichier.c_str());
    return;
  }
  Ouvrir_avec_de_multiple_programme(hwindow, ".htm", fichier, 0, 0);
}

void TWindow_tableau::Insert_tableau_in_plane() {
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  TD_Liste_variable* liste = fenetre_->Liste_des_variables();
  TCalque* calque = plan != nullptr ? plan->calque_actif() : nullptr;
  if (calque == nullptr || liste == nullptr) {
    MessageBeep(0);
    return;
  }
  char face[32] = {};
  std::int32_t taille = 0;
  COLORREF couleur = 0;
  bool gras = false, italique = false, souligne = false, barre = false;
  if (!Affiche_le_dialogue_des_jeux_de_caracteres(hwindow, face, taille, couleur, gras, italique, souligne, barre))
    return;
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Elements added from here on have indices from N0 up. The end of the method relies on this to
  // select exactly the table.
  const std::int32_t N0 = calque->count();
  const std::int32_t pad = 12 * taille;
  // Measures a text by laying out a temporary line that is never added to the layer. The result is
  // in the drawing's units, like the positions computed below.
  auto mesure = [&](const std::string& t) {
    tforme_ligne l(0, 0, 0, t, face, taille, false, false, false, false, 0);
    l.calcul();
    return TPoint{l.rect.right - l.rect.left, l.rect.bottom - l.rect.top};
  };
  // The rows are listed before anything is drawn: the table goes into a layer of this same plan,
  // and its own elements must not become rows.
  const auto lignes = Lignes_du_tableau(*plan);
  const std::int32_t nv = liste->count();
  std::vector<TD_Var_base*> vars;
  // Entries of another type stay as null, so the index c remains the same in vars, utilisee,
  // largeur and the library.
  for (std::int32_t c = 0; c < nv; ++c) vars.push_back(dynamic_cast<TD_Var_base*>(liste->at(c)));
  bool images = false;
  std::vector<bool> utilisee(std::size_t(nv), false);
  // Elements without a value of a library variable get no row in the inserted table, unlike in the
  // window.
  auto a_une_valeur = [&](TForme* f) {
    for (std::int32_t c = 0; c < nv; ++c)
      if (vars[std::size_t(c)] != nullptr && valeur_de(f, *vars[std::size_t(c)]) != nullptr) return true;
    return false;
  };
  for (const auto& l : lignes) {
    metalist* m = valeurs_de(l.element);
    for (std::int32_t k = 0; m != nullptr && k < m->count(); ++k)
      if (auto* q = dynamic_cast<Tvar_nom_qualite*>(m->at(k)); q != nullptr && q->nom_de_la_texture[0] != '\0' &&
                                                              FileExists(q->nom_de_la_texture))
        images = true;
    for (std::int32_t c = 0; c < nv; ++c)
      if (vars[std::size_t(c)] != nullptr && valeur_de(l.element, *vars[std::size_t(c)]) != nullptr)
        utilisee[std::size_t(c)] = true;
  }
  std::int32_t W0 = 0;
  for (const auto& l : lignes)
    if (a_une_valeur(l.element)) W0 = std::max(W0, mesure(l.element->name).x + pad);
  // Column widths: the widest value of each variable (plus room for the
  // picture frames); the texts sit at the cumulative widths of the used
  // columns before them, and the column lines between them.
  std::vector<std::int32_t> largeur(std::size_t(nv), 0);
  std::int32_t H = 0;
  for (const auto& l : lignes)
    for (std::int32_t c = 0; c < nv; ++c)
      if (vars[std::size_t(c)] != nullptr)
        if (Tvar_nom_qualite* q = valeur_de(l.element, *vars[std::size_t(c)])) {
          const TPoint m = mesure(q->qualite);
          largeur[std::size_t(c)] = std::max(largeur[std::size_t(c)], m.x + pad + (images ? 500 : 0));
          H = std::max(H, m.y);
        }
  if (H == 0) H = mesure("A").y;
  // The table's width: the names plus the used columns. With W0 = 300 and used columns of 200 and
  // 150, R is 650 and the horizontal lines, a tenth longer, measure 715.
  std::int32_t R = W0;
  for (std::int32_t c = 0; c < nv; ++c)
    if (utilisee[std::size_t(c)]) R += largeur[std::size_t(c)];
  // ax and ay are an extent and not an end point: (0, y, L, 0) gives a horizontal line and (x, 0,
  // 0, y) a vertical one. The thickness is set while the path is still open, before it is added to
  // the layer.
  auto ligne = [&](std::int32_t x, std::int32_t y, std::int32_t ax, std::int32_t ay) {
    calque->Ds_Start_path(x, y);
    calque->Ds_Add_ligne(ax, ay);
    calque->Ds_Add_name_l_element("Dégrouper");
    if (Tforme_dessin* d = calque->Ds_chemin()) {
      d->epaisseur = 6;
      d->epaisseur_went = 6;
      d->epaisseur_seconde = 0;
    }
    calque->Ds_Add_ce_chemin();
  };
  std::int32_t y = 0;
  bool une_valeur = false;
  for (const auto& l : lignes) {
    if (!a_une_valeur(l.element)) continue;
    une_valeur = true;
    calque->Ds_add_True_Type_Texte_at_this_point(0, y, 0, l.element->name, face, taille, couleur, "libellé");
    std::int32_t x = W0;
    for (std::int32_t c = 0; c < nv; ++c) {
      TD_Var_base* v = vars[std::size_t(c)];
      if (v == nullptr || !utilisee[std::size_t(c)]) continue;
      metalist* m = valeurs_de(l.element);
      for (std::int32_t k = 0; m != nullptr && k < m->count(); ++k) {
        auto* q = dynamic_cast<Tvar_nom_qualite*>(m->at(k));
        if (q == nullptr || std::string(q->nom) != v->nom) continue;
        if (images) {
          // The frame fills the 500 units reserved at the column's right: 475 wide, then a margin
          // of 25. It keeps 25 above and below as well, and its height stays at least 1 for very
          // small text.
          calque->Ds_Start_path(x + largeur[std::size_t(c)] - 500, y + 25);
          calque->Ds_add_rectangle_arrondis(475, std::max(1, H - 50), 50, true);
          if (Tforme_dessin* d = calque->Ds_chemin()) {
            d->texture = q->nom_de_la_texture;
            d->epaisseur = 6;
            d->epaisseur_went = 6;
            d->epaisseur_seconde = 0;
          }
          calque->Ds_Add_ce_chemin();
        }
        // A white value is written in black; other colours are kept as they are.
        const COLORREF c_texte = q->couleur == 0xFFFFFF ? 0 : q->couleur;
        calque->Ds_add_True_Type_Texte_at_this_point(x, y, 0, q->qualite, face, taille, c_texte, q->nom);
      }
      // Advances even when this element has no value of the variable, which keeps the columns
      // aligned from row to row.
      x += largeur[std::size_t(c)];
    }
    ligne(0, y, rnd(R * 11.0L / 10), 0);
    y += H;
  }
  // Each row drew the line above itself, so the last one still needs its lower border. Nothing is
  // drawn for a table without rows.
  if (calque->count() > N0) ligne(0, y, rnd(R * 11.0L / 10), 0);
  if (une_valeur) {
    ligne(0, 0, 0, y);
    std::int32_t x = W0;
    ligne(rnd(W0 * 105.0L / 100), 0, 0, y);
    for (std::int32_t c = 0; c < nv; ++c) {
      // Skips the same columns as the loop that placed the texts, so the separators fall at the
      // same cumulative widths.
      if (!utilisee[std::size_t(c)]) continue;
      x += largeur[std::size_t(c)];
      ligne(x, 0, 0, y);
    }
  }
  fenetre_->Invalide_une_fenetre_supplementaire(0);
  calque->vide_selection();
  // A table without rows ends with an empty selection: no change is marked and no action is
  // recorded.
  if (calque->count() > N0) {
    calque->sel_ins_ab(N0, calque->count() - 1);
    fenetre_->Set_dirty();
    // The command acts on the selection, so it has to follow sel_ins_ab. SendMessage waits for it,
    // and the result can be read right after; the name is given only if the last selected element
    // is then a group.
    SendMessageA(fenetre_->Poignee(), WM_COMMAND, 1200, 0);
    if (auto* g = dynamic_cast<tforme_groupe*>(calque->last_selection())) copier_texte_court(g->name, TAILLE_NOM_FORME, "Le Tableau");
    plan->Annul_Action(kInsererLeTableau, TK_Pas_d_indication_du_temps);
  }
  fenetre_->Invalide_une_fenetre_supplementaire(-1);
  MainWindow_selection_changer();
  SetCursor(curseur);
}

void Ouvrir_ou_fermer_le_tableau_des_variables(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.is_aide_context(536)) return;
  if (un_tableau_variable != nullptr) {
    // Closing goes through WMSYSCOMMAND, which clears un_tableau_variable. The window may be gone
    // when the call returns, so only w is used from there.
    SendMessageA(un_tableau_variable->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, kCmdTableauDesVariables, MF_BYCOMMAND | MF_UNCHECKED);
    return;
  }
  new TWindow_tableau(w);  // freed by the framework with its window
  if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, kCmdTableauDesVariables, MF_BYCOMMAND | MF_CHECKED);
}

void Installer_le_tableau_des_variables() {
  auto& t = Commandes_installees();
  // Repeated calls are harmless to the list: if the command is already there, no second entry is
  // added.
  for (const auto& c : t)
    if (c.premier == kCmdTableauDesVariables) return;
  t.push_back({kCmdTableauDesVariables, kCmdTableauDesVariables,
               [](TDisque_window& w, std::int32_t) { Ouvrir_ou_fermer_le_tableau_des_variables(w); }});
}
