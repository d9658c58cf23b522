/*
 * Edits strokes that pass from a starting width to an ending one, with colours that follow a
 * curve. The curve frame keeps its nodes in a private shape; the preview draws from it, and the
 * dialog copies nodes, hue, lightness, contrast and delay into the last selected tforme_tab.
 * Widths and transparency take another path: a scroll message applies them to the selected shapes,
 * with an undo label at the end of the move. Loading from the shape must come before any of this
 * writing back, which a flag holds off while the window is being set up.
 */
#include "dialogs/dialplume.h"

#include <algorithm>  // clamp, max
#include <string>
#include <vector>

#include "dialogs/dess_dialog.h"            // DessDialog: its transparency edit follows
#include "dialogs/dialogue_attribut.h"
#include "dialogs/unit_style.h"            // the line style dialog follows
#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/interpolation.h"      // IN_Between
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/trec_pref.h"          // the drawing window's progressive display
#include "foundation/relation.h"           // log_pouce_to_10mm, _10mm_to_log_pouce
#include "framework/color_button.h"       // installer_proc_color
#include "framework/num_edit.h"
#include "framework/wcontrol.h"            // Tcheckbox, Tstatic, TscrollBar
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/disque_window_base_globals.h"  // peinture_progressive
#include "model/font_ob2.h"                // elementlist
#include "model/noeuds_chemin.h"           // TestNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/plume_de_lune_state.h"     // Plume_de_lune_a_l_autre_Dialog
#include "model/tforme_dessin.h"
#include "model/tforme_tab.h"
#include "model/view_mapping.h"            // Quel_est_cette_distance
#include "model/wformes.h"
#include "pictures/drawsym.h"              // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TPlume_de_lune_a_l_autre_Dialog* dialogue_plume = nullptr;

namespace {

constexpr std::int32_t kAide = 1173;
constexpr const char* kCle = "Une plume a l_ autre";

// Owns the dialog object. The two global pointers only tell whether it is open: closing clears
// them and leaves the object here until the next opening replaces it.
std::unique_ptr<TPlume_de_lune_a_l_autre_Dialog>& objet_du_dialogue() {
  static std::unique_ptr<TPlume_de_lune_a_l_autre_Dialog> d;
  return d;
}

// Gives null for no shape and for one that is not a tforme_tab, so callers can pass the last
// selection untested.
tforme_tab* en_tableau(TForme* f) { return f != nullptr && f->is_un_tableau() ? dynamic_cast<tforme_tab*>(f) : nullptr; }

void repeindre(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) InvalidateRect(w->hwindow, nullptr, FALSE);
}

void repeindre_le_dessin() {
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs())
    if (w->Poignee() != nullptr) InvalidateRect(w->Poignee(), nullptr, FALSE);
}

// Without a window the result is an empty rectangle, which the paint methods take as nothing to
// draw.
TRect rectangle_client(const TWinbase* w) {
  TRect r{0, 0, 0, 0};
  if (w != nullptr && w->hwindow != nullptr) GetClientRect(w->hwindow, &r);
  return r;
}

// The curve's first flattened polygon.
std::vector<T2DPOINT> polygone(Tforme_dessin* f) {
  std::vector<T2DPOINT> p;
  if (f == nullptr || !f->listtabpt) return p;
  auto* t = dynamic_cast<o_tabpt*>(f->listtabpt->at_tab(0));
  if (t == nullptr || t->tab == nullptr) return p;
  // When the table is split into polygons, tabw[0] is the point count of the first. With tabw =
  // {30, 12} and Npt = 42, 30 points are copied; the minimum keeps the copy inside the table.
  const std::int32_t n = t->nw > 0 && t->tabw != nullptr ? std::min(t->tabw[0], t->Npt) : t->Npt;
  p.assign(t->tab, t->tab + n);
  return p;
}

}  // namespace

// ---- the colour curve ------------------------------------------------------------------------

TCadre_Ajustement_des_couleurs::TCadre_Ajustement_des_couleurs(TWinbase* owner, std::int32_t identifiant,
                                                               std::int32_t son_help)
    : Tbutton(owner, identifiant, son_help), forme_ajustement(std::make_unique<Tforme_dessin>(0, 0)) {
  forme_ajustement->epaisseur = 1;
  forme_ajustement->epaisseur_went = 1;
}

TCadre_Ajustement_des_couleurs::~TCadre_Ajustement_des_couleurs() { oublier_controle_couleur(this); }

void TCadre_Ajustement_des_couleurs::Sous_classement() { installer_proc_color(hwindow); }
void TPreview_les_couleurs::Sous_classement() { installer_proc_color(hwindow); }

// Takes its curve from the selection only when exactly one shape is selected and it carries a
// colour list; otherwise it starts with a four-node diagonal. The nodes are cloned because FreeAll
// frees the frame's own nodes, which must not be those of the shape. The closing call only
// repaints the preview during the dialog's set-up, as its flag is still down.
void TCadre_Ajustement_des_couleurs::Setupwindow() {
  Tbutton::Setupwindow();
  arect = rectangle_client(this);
  TCalque* c = Calque_des_attributs();
  tforme_tab* t = c != nullptr && c->count_sel() == 1 ? en_tableau(c->formindex(0)) : nullptr;
  if (t != nullptr && t->is_a_color_list != nullptr && t->is_a_color_list->count() > 0) {
    elementlist* l = forme_ajustement->Get_elements();
    l->FreeAll();
    for (std::int32_t i = 0; i < t->is_a_color_list->count(); ++i)
      if (node* n = t->is_a_color_list->at(i)) l->insert(n->Clone());
    forme_ajustement->calcul();
  } else {
    Creer_Nombre_point(4);
  }
  if (auto* d = dynamic_cast<TPlume_de_lune_a_l_autre_Dialog*>(parent)) d->Actualiser_la_previsualisation();
}

// Spreads n nodes evenly along the frame's diagonal. For a frame of 300 by 100 and n = 4 they fall
// on (0,0), (100,33), (200,66) and (300,100). Fewer than two is raised to two, which keeps the
// divisor n - 1 above zero and gives the curve both its ends. The former nodes are freed, so any
// shape set by hand is lost.
void TCadre_Ajustement_des_couleurs::Creer_Nombre_point(std::int32_t n) {
  arect = rectangle_client(this);
  const std::int32_t W = arect.right, H = arect.bottom;
  elementlist* l = forme_ajustement->Get_elements();
  l->FreeAll();
  n = std::max(n, 2);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t x = i * W / (n - 1), y = i * H / (n - 1);
    if (i == 0)
      l->add_point(x, y);
    else
      l->add_spline(x, y);
  }
  forme_ajustement->calcul();
}

// Nodes at one height make the curve flat, and since the hue depends on the height alone, the
// whole stroke gets a single hue. The x positions are kept.
void TCadre_Ajustement_des_couleurs::Obtenir_une_teinte_egale(std::int32_t y) {
  elementlist* l = forme_ajustement->Get_elements();
  for (std::int32_t i = 0; i < l->count(); ++i)
    if (TestNode* n = l->noeud(i)) n->y = y;
  forme_ajustement->calcul();
  repeindre(this);
}

// Draws into a memory bitmap and copies it in one go, so the frame does not flicker while a node
// is dragged.
void TCadre_Ajustement_des_couleurs::Sous_Paint(HDC dc) {
  const TRect r = rectangle_client(this);
  if (r.right <= 0 || r.bottom <= 0) return;
  HDC m = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, r.right, r.bottom);
  HGDIOBJ ai = SelectObject(m, image);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(m, &r, blanc);
  DeleteObject(blanc);
  HPEN pointille = CreatePen(PS_DOT, 1, 0xFF0000);
  // The first SelectObject returns the context's original pen. It is kept to be put back before
  // the two pens are deleted, as a pen still selected in a context must not be deleted.
  HGDIOBJ ap = SelectObject(m, pointille);
  // Four guide lines cut the height into fifths: in a frame 100 high they lie at 20, 40, 60 and
  // 80.
  for (std::int32_t i = 1; i <= 4; ++i) {
    MoveToEx(m, 0, i * r.bottom / 5, nullptr);
    LineTo(m, r.right, i * r.bottom / 5);
  }
  HPEN trait = CreatePen(PS_SOLID, 1, 0);
  SelectObject(m, trait);
  const std::vector<T2DPOINT> p = polygone(forme_ajustement.get());
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i == 0)
      MoveToEx(m, std::int32_t(p[i].x), std::int32_t(p[i].y), nullptr);
    else
      LineTo(m, std::int32_t(p[i].x), std::int32_t(p[i].y));
  }
  SelectObject(m, ap);
  DeleteObject(pointille);
  DeleteObject(trait);
  elementlist* l = forme_ajustement->Get_elements();
  const std::int32_t n = l->count();
  for (std::int32_t i = 0; i < n; ++i) {
    TestNode* k = l->noeud(i);
    if (k == nullptr) continue;
    // The disc's colour only tells the nodes apart by rank: four nodes get the hues 0, 90, 180 and
    // 270. It is not the hue the node gives the stroke, which comes from its height.
    HBRUSH b = CreateSolidBrush(Get_HLS_RGB(i * 360 / std::max(n, 1), 0.5, 1));
    HGDIOBJ ab = SelectObject(m, b);
    const std::int32_t x = std::int32_t(k->x), y = std::int32_t(k->y);
    Ellipse(m, x - 8, y - 8, x + 8, y + 8);
    SelectObject(m, ab);
    DeleteObject(b);
  }
  BitBlt(dc, 0, 0, r.right, r.bottom, m, 0, 0, SRCCOPY);
  // The bitmap has to leave the memory context before it can be deleted, and the context goes
  // last.
  SelectObject(m, ai);
  DeleteObject(image);
  DeleteDC(m);
}

void TCadre_Ajustement_des_couleurs::WMLBUTTONDOWN(TMessage& msg) {
  // The cast to a signed 16-bit value matters under mouse capture, where positions left of or
  // above the frame are negative.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  elementlist* l = forme_ajustement->Get_elements();
  plot_selected = nullptr;
  index_selected = -1;
  // The search does not stop at the first hit: where discs overlap the last node wins, which is
  // also the one painted on top. The hit zone is a square of 8 pixels around the node.
  for (std::int32_t i = 0; i < l->count(); ++i) {
    TestNode* k = l->noeud(i);
    if (k != nullptr && x >= k->x - 8 && x <= k->x + 8 && y >= k->y - 8 && y <= k->y + 8) {
      plot_selected = k;
      index_selected = i;
    }
  }
  // With the capture the drag goes on when the pointer leaves the frame. It is taken even when no
  // node was hit; WMMousemove then finds plot_selected null and moves nothing.
  if (hwindow != nullptr) SetCapture(hwindow);
  bouton_down = true;
}

void TCadre_Ajustement_des_couleurs::WMMousemove(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  arect = rectangle_client(this);
  elementlist* l = forme_ajustement->Get_elements();
  const std::int32_t n = l->count();
  if (bouton_down && plot_selected != nullptr && index_selected >= 0 && index_selected < n) {
    // Inner nodes move both ways, and each axis is tested by itself: a pointer beyond the right
    // edge still changes the height. The end nodes keep their x, so the curve goes on spanning the
    // frame's full width.
    if (index_selected >= 1 && index_selected <= n - 2) {
      if (x >= arect.left && x < arect.right) plot_selected->x = x;
      if (y > arect.top && y < arect.bottom) plot_selected->y = y;
    } else if (y >= arect.top && y < arect.bottom) {
      // The first and last nodes move only up and down.
      plot_selected->y = y;
    }
    SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
    // Paint methods read the flattened polygon and not the nodes, so it is recomputed before the
    // frame is redrawn.
    forme_ajustement->calcul();
    if (hwindow != nullptr) {
      InvalidateRect(hwindow, nullptr, FALSE);
      UpdateWindow(hwindow);
    }
    // The selected shape follows during the drag, as this call copies the curve into it at each
    // move.
    if (auto* d = dynamic_cast<TPlume_de_lune_a_l_autre_Dialog*>(parent)) d->Actualiser_la_previsualisation();
    return;
  }
  for (std::int32_t i = 0; i < n; ++i)
    if (TestNode* k = l->noeud(i); k != nullptr && x >= k->x - 8 && x <= k->x + 8 && y >= k->y - 8 && y <= k->y + 8)
      SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
}

void TCadre_Ajustement_des_couleurs::WMLBUTTONUP(TMessage&) {
  bouton_down = false;
  index_selected = -1;
  plot_selected = nullptr;
  ReleaseCapture();
}

// ---- the preview ---------------------------------------------------------------------------------

void TPreview_les_couleurs::Sous_Paint(HDC dc) {
  auto* d = dynamic_cast<TPlume_de_lune_a_l_autre_Dialog*>(parent);
  const TRect r = rectangle_client(this);
  if (d == nullptr || r.right <= 0 || r.bottom <= 0) return;
  const std::int32_t w = r.right, h = r.bottom;
  HDC m = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ai = SelectObject(m, image);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(m, &r, blanc);
  DeleteObject(blanc);
  const std::int32_t T = d->scroll_teinte->Position;
  const double L = d->scroll_luminosite->Position / 100.0, S = d->scroll_Contraste->Position / 100.0;
  // Used as a divisor below, hence at least 1 even when the frame has no window yet.
  const std::int32_t hauteur_cadre = std::max(1, rectangle_client(d->un_Cadre_Ajustement_des_couleurs).bottom);
  const std::vector<T2DPOINT> p = polygone(d->un_Cadre_Ajustement_des_couleurs->forme_ajustement.get());
  // Segments are one fewer than points. With no point or a single one the loop does not run, so
  // nothing is divided by n and the preview stays white.
  const std::int32_t n = std::int32_t(p.size()) - 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    // Each segment gets an equal share of the width, whatever the x of its points: with w = 200
    // and n = 4 the first covers columns 0 to 49. When there are more segments than pixels some
    // get no column, and the inner loop then skips them, so IN_Between is not called with a zero
    // span.
    const std::int32_t x0 = (k - 1) * w / n, x1 = k * w / n;
    // Scales from the frame's height to the preview's: a point at 50 in a frame 100 high lies at
    // 30 in a preview 60 high.
    const double d0 = p[k - 1].y * h / double(hauteur_cadre), d1 = p[k].y * h / double(hauteur_cadre);
    for (std::int32_t x = x0; x < x1; ++x) {
      const std::int32_t y = IN_Between(d0, d1, x - x0, x1 - x0);
      // 720 degrees over the frame's height means two turns of the colour wheel. With y = 30, a
      // frame 100 high and the hue bar at 200: 720 * 30 / 100 = 216, 216 + 200 = 416, and the
      // remainder is 56.
      std::int32_t teinte = (T + std::int32_t(pas_round(720.0 * y / hauteur_cadre))) % 360;
      // The remainder keeps the sign in C++, and a spline may rise above the top edge and give a
      // negative y, so the hue is brought back into 0 to 359.
      if (teinte < 0) teinte += 360;
      HPEN stylo = CreatePen(PS_SOLID, 1, Get_HLS_RGB(teinte, L, S));
      HGDIOBJ as = SelectObject(m, stylo);
      MoveToEx(m, x, h, nullptr);
      LineTo(m, x, y);
      SelectObject(m, as);
      DeleteObject(stylo);
    }
  }
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  SelectObject(m, ai);
  DeleteObject(image);
  DeleteDC(m);
}

// ---- the dialog -----------------------------------------------------------------------------------

TPlume_de_lune_a_l_autre_Dialog::TPlume_de_lune_a_l_autre_Dialog(TWinbase* owner)
    : Taidedlgwindow_mini(owner, "D_PLUME_DE_LUN_A_LAUTRE", kAide) {
  check_afficher_les_couleur = new Tcheckbox(this, 1004, 0);
  check_afficher_progression_successive = new Tcheckbox(this, 120, 0);
  check_revenir_au_millieu = new Tcheckbox(this, 1011, 0);
  depart = new TscrollBar(this, 1000, 0);
  arriver = new TscrollBar(this, 1001, 0);
  static_depart = new Tstatic(this, 100, 0);
  static_arriver = new Tstatic(this, 101, 0);
  un_Cadre_Ajustement_des_couleurs = new TCadre_Ajustement_des_couleurs(this, 1002, 0);
  une_previsualisation = new TPreview_les_couleurs(this, 1003, 0);
  scroll_teinte = new TscrollBar(this, 1005, 0);
  scroll_luminosite = new TscrollBar(this, 1006, 0);
  scroll_Contraste = new TscrollBar(this, 1007, 0);
  scroll_transparence = new TscrollBar(this, 1009, 0);
  value_teinte = new Tstatic(this, 3000, 0);
  value_luminosite = new Tstatic(this, 3001, 0);
  value_Contraste = new Tstatic(this, 3002, 0);
  value_transparence = new Tstatic(this, 3003, 0);
  scroll_ajustement_d_une_teinte_egale = new TscrollBar(this, 1010, 0);
  check_temporisation = new Tcheckbox(this, 1013, 0);
  Valeur_Temporisation = new TNumEdit_plus_moins(this, 1014, 3, 0, 500, 0);
  for (std::int32_t id : {2000, 2001, 2002, 2003}) Tstatic::create_identifiant(this, id);
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  // Set here already, while dialogue_plume is set by the opening code once the object exists.
  Plume_de_lune_a_l_autre_Dialog = this;
}

// On reopening, the new dialog is constructed before the old one is destroyed, so
// Plume_de_lune_a_l_autre_Dialog already names the new one when this runs for the old. The
// comparisons with this keep that pointer intact.
TPlume_de_lune_a_l_autre_Dialog::~TPlume_de_lune_a_l_autre_Dialog() {
  if (dialogue_plume == this) dialogue_plume = nullptr;
  if (Plume_de_lune_a_l_autre_Dialog == this) Plume_de_lune_a_l_autre_Dialog = nullptr;
}

void TPlume_de_lune_a_l_autre_Dialog::Setupwindow() {
  // The curve frame's set-up, inside the base's, asks for the preview
  // while the bars and checks are still empty: they must not be written
  // into the shape before Actualiser has loaded them from it.
  controles_charges_ = false;
  Taidedlgwindow_mini::Setupwindow();
  for (TscrollBar* b : {depart, arriver}) {
    b->SetRange(0, 1000);
    b->SetPosition(1);
  }
  static_depart->SetText("");
  static_arriver->SetText("");
  // These positions are what the dialog shows when the last selected shape is not a tforme_tab,
  // since Actualiser then loads nothing over them.
  scroll_teinte->SetRange(0, 360);
  scroll_teinte->SetPosition(0);
  scroll_luminosite->SetRange(0, 100);
  scroll_luminosite->SetPosition(50);
  scroll_Contraste->SetRange(0, 100);
  scroll_Contraste->SetPosition(100);
  scroll_transparence->SetRange(0, 255);
  scroll_transparence->SetPosition(255);
  // The range is the bar's own height in pixels, at least 1, because its position is later handed
  // on unscaled as the y of the curve's nodes.
  scroll_ajustement_d_une_teinte_egale->SetRange(0, std::max(1, rectangle_client(scroll_ajustement_d_une_teinte_egale).bottom));
  // From here on the preview call writes into the shape. Actualiser comes next and sets the bars
  // from the shape before it makes that call, so the defaults above do not overwrite a
  // tforme_tab's values.
  controles_charges_ = true;
  Actualiser();
  // Command 0 matches no case in WMCOMMAND and only reaches its last line, which enables or
  // disables the delay edit.
  Post_Commande(0, 0);
}

void TPlume_de_lune_a_l_autre_Dialog::Set_Depart_Text(std::int32_t twips) {
  static_depart->SetText(Quel_est_cette_distance(twips, true, 2).c_str());
}

void TPlume_de_lune_a_l_autre_Dialog::Set_arriver_Text(std::int32_t twips) {
  static_arriver->SetText(Quel_est_cette_distance(twips, true, 2).c_str());
}

// Loads the last selected shape into the controls. All of them must be set before the three calls
// at the end, because two of those write the controls back into the same shape: a control not yet
// loaded would replace the shape's value with its own.
void TPlume_de_lune_a_l_autre_Dialog::Actualiser() {
  if (hwindow == nullptr) return;
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  TForme* e = Derniere_selection_des_attributs();
  if (tforme_tab* t = en_tableau(e)) {
    // A check box is only ever checked here, never unchecked.
    if (t->temporisation_active) check_temporisation->SetCheck(-1);
    Valeur_Temporisation->Set_num_value(t->temporisation_went, false, 0);
    Set_Depart_Text(t->epaisseur);
    depart->SetPosition(log_pouce_to_10mm(t->epaisseur));
    Set_arriver_Text(t->epaisseur_went);
    arriver->SetPosition(log_pouce_to_10mm(t->epaisseur_went));
    if (t->is_a_color_list != nullptr) check_afficher_les_couleur->SetCheck(-1);
    if (t->Succession_progressive) check_afficher_progression_successive->SetCheck(-1);
    if (t->revenir_au_millieu) check_revenir_au_millieu->SetCheck(-1);
    scroll_teinte->SetPosition(t->Colorimetrie);
    // The shape holds fractions and the bar whole percents. Rounding matters: 0.29 * 100 comes out
    // just under 29 in floating point, and plain truncation would move the bar to 28.
    scroll_luminosite->SetPosition(std::int32_t(pas_round(t->Luminosite * 100)));
    scroll_Contraste->SetPosition(std::int32_t(pas_round(t->Contraste * 100)));
    scroll_transparence->SetPosition(t->Get_transparent());
  }
  Ajuster_la_taille_du_dialogue();
  Set_scroll_value();
  Actualiser_la_previsualisation();
}

void TPlume_de_lune_a_l_autre_Dialog::Set_scroll_value() {
  value_teinte->SetText((std::to_string(scroll_teinte->Position) + "\u00b0").c_str());
  value_luminosite->SetText((std::to_string(scroll_luminosite->Position) + "%").c_str());
  value_Contraste->SetText((std::to_string(scroll_Contraste->Position) + "%").c_str());
  value_transparence->SetText((std::to_string(scroll_transparence->Position) + " %").c_str());
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

// The colour box decides both the window's height and whether the shape has a colour list.
// Checked, the window is 540 high and the preview call gives the shape a copy of the curve;
// unchecked, it is 140 high and the shape's list is deleted. The frame keeps its own nodes, so
// checking the box again brings the same curve back.
void TPlume_de_lune_a_l_autre_Dialog::Ajuster_la_taille_du_dialogue() {
  if (hwindow == nullptr) return;
  const bool couleurs = check_afficher_les_couleur->GetCheck();
  if (HWND b = GetDlgItem(hwindow, 1008)) ShowWindow(b, couleurs ? SW_SHOW : SW_HIDE);
  TRect r;
  GetWindowRect(hwindow, &r);
  MoveWindow(hwindow, r.left, r.top, r.right - r.left, couleurs ? 540 : 140, TRUE);
  if (tforme_tab* t = en_tableau(Derniere_selection_des_attributs())) {
    if (couleurs) {
      Actualiser_la_previsualisation();
    } else if (t->is_a_color_list != nullptr) {
      // The pointer is set to null at once because a null list is how the shape says it has no
      // colours; Actualiser and the frame's set-up both test it.
      delete t->is_a_color_list;
      t->is_a_color_list = nullptr;
      if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Set_dirty();
    }
  }
  repeindre_le_dessin();
}

// Repaints the preview and writes the dialog into the last selected tforme_tab, without recording
// an undo step here. With the colour box unchecked the list and the two progression options are
// left alone, but delay, hue, lightness and contrast are still written. Other selected shapes are
// not touched.
void TPlume_de_lune_a_l_autre_Dialog::Actualiser_la_previsualisation() {
  repeindre(une_previsualisation);
  if (!controles_charges_) return;
  tforme_tab* t = en_tableau(Derniere_selection_des_attributs());
  if (t == nullptr) return;
  t->temporisation_active = check_temporisation->GetCheck() ? -1 : 0;
  t->temporisation_went = Valeur_bornee(Valeur_Temporisation);
  if (check_afficher_les_couleur->GetCheck()) {
    t->Succession_progressive = check_afficher_progression_successive->GetCheck();
    t->revenir_au_millieu = check_revenir_au_millieu->GetCheck();
    // The shape receives its own clones, so later drags in the frame cannot alter or free nodes it
    // holds. The former list is deleted only once the new one is complete.
    auto* courbe = new elementlist;
    elementlist* source = un_Cadre_Ajustement_des_couleurs->forme_ajustement->Get_elements();
    for (std::int32_t i = 0; i < source->count(); ++i)
      if (node* n = source->at(i)) courbe->insert(n->Clone());
    delete t->is_a_color_list;
    t->is_a_color_list = courbe;
  }
  t->Colorimetrie = scroll_teinte->Position;
  t->Luminosite = scroll_luminosite->Position / 100.0;
  t->Contraste = scroll_Contraste->Position / 100.0;
  // Recomputes the shape after all the fields are set, so it works from one consistent set of
  // values.
  t->calcul();
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Set_dirty();
  repeindre_le_dessin();
}

// Offers 3 to 12 nodes and ticks the present count. The choice is not returned here: it arrives as
// a WM_COMMAND with id 2000 + k, so 2005 asks for five nodes. TrackPopupMenu returns once the menu
// has closed, which is why it can be destroyed right after.
void TPlume_de_lune_a_l_autre_Dialog::Afficher_le_bouton_plus() {
  HMENU m = CreatePopupMenu();
  const std::int32_t n = un_Cadre_Ajustement_des_couleurs->forme_ajustement->Get_elements()->count();
  for (std::int32_t k = 3; k <= 12; ++k)
    wutil::Appendmenu(m, MF_STRING | (k == n ? MF_CHECKED : 0), UINT_PTR(2000 + k), (std::to_string(k) + " Pastilles").c_str());
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TPlume_de_lune_a_l_autre_Dialog::Obtenir_une_teinte_egale(std::int32_t hauteur) {
  un_Cadre_Ajustement_des_couleurs->Obtenir_une_teinte_egale(hauteur);
  Actualiser_la_previsualisation();
  repeindre(une_previsualisation);
  repeindre_le_dessin();
}

void TPlume_de_lune_a_l_autre_Dialog::Placer_la_bulle_d_aide(HDC dc) {
  const TRect r = rectangle_client(this);
  rect_help = TRect{r.right - 20, 88, r.right, 108};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TPlume_de_lune_a_l_autre_Dialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // The state and both pointers are cleared before Closewindow, so code that runs during the
    // closing already finds the dialog closed.
    Ecrire_l_etat_ouvert("Attributs", kCle, "0");
    if (dialogue_plume == this) dialogue_plume = nullptr;
    if (Plume_de_lune_a_l_autre_Dialog == this) Plume_de_lune_a_l_autre_Dialog = nullptr;
    Closewindow();
    msg.Result = 1;
  }
}

void TPlume_de_lune_a_l_autre_Dialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (HIWORD(msg.WParam) != 0) return;
  switch (id) {
    case 120: Actualiser_la_previsualisation(); break;
    case 1004:
      Ajuster_la_taille_du_dialogue();
      Actualiser_la_previsualisation();
      break;
    case 1008: Afficher_le_bouton_plus(); break;
    case 1011:
      // Returning to the middle replaces the successive progression, so that box is cleared before
      // both options go into the shape.
      check_afficher_progression_successive->SetCheck(0);
      Actualiser_la_previsualisation();
      break;
    case 1012:
      // Makes the ending width equal to the starting one. Moving the bar from code does not run
      // WMHSCROLL, so a scroll message for it is posted. SB_THUMBPOSITION counts there as the end
      // of a move and brings the undo label; the position goes in the high word, where 1000 at
      // most fits easily.
      arriver->SetPosition(depart->Position);
      PostMessageA(hwindow, WM_HSCROLL, SB_THUMBPOSITION | (std::uint32_t(depart->Position) << 16), LPARAM(arriver->hwindow));
      break;
    case 1013: {
      // The delay is seen only while the drawing window paints straight to
      // the screen, not through its memory bitmap.
      const bool oui = check_temporisation->GetCheck();
      // The two options exclude each other, so they are set as a pair, with -1 for true.
      trec_pref.bool_radio_Affichage_progressif = oui ? -1 : 0;
      trec_pref.bool_radio_Affichage_dans_un_cache = oui ? 0 : -1;
      peinture_progressive = oui ? 1 : 0;
      repeindre(check_temporisation);
      Actualiser_la_previsualisation();
      break;
    }
    default:
      // The node count is the id less 2000. The menu sends 2003 to 2012; a lower id in the range
      // is raised to two nodes by Creer_Nombre_point.
      if (id >= 2000 && id <= 2012) {
        un_Cadre_Ajustement_des_couleurs->Creer_Nombre_point(id - 2000);
        repeindre(un_Cadre_Ajustement_des_couleurs);
        Actualiser_la_previsualisation();
      }
      break;
  }
  // Runs after each command that gets this far, so the delay can be edited only while its box is
  // checked.
  if (HWND e = GetDlgItem(hwindow, 1014)) EnableWindow(e, check_temporisation->GetCheck() ? TRUE : FALSE);
}

void TPlume_de_lune_a_l_autre_Dialog::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  const HWND barre = reinterpret_cast<HWND>(msg.LParam);
  TCalque* c = Calque_des_attributs();
  if (c != nullptr) {
    // The bar that moved chooses what is applied and under which undo label. The lambdas capture
    // the converted value, so each shape gets the same one. For the hue, lightness and contrast
    // bars this stays empty: they reach the shape through Actualiser_la_previsualisation below.
    std::function<void(TForme&)> faire;
    std::string libelle;
    if (barre == depart->hwindow) {
      const std::int32_t t = _10mm_to_log_pouce(depart->Position);
      faire = [t](TForme& f) { f.epaisseur = t; };
      libelle = "\u00c9paisseur de d\u00e9part";
      Set_Depart_Text(t);
    } else if (barre == arriver->hwindow) {
      const std::int32_t t = _10mm_to_log_pouce(arriver->Position);
      faire = [t](TForme& f) { f.epaisseur_went = t; };
      libelle = "\u00c9paisseur d'arriv\u00e9e";
      Set_arriver_Text(t);
    } else if (barre == scroll_transparence->hwindow) {
      const std::int32_t a = scroll_transparence->Position;
      // The bar's range is 0 to 255, so the cast to 8 bits loses nothing.
      faire = [a](TForme& f) { f.Set_transparent(std::uint8_t(a)); };
      libelle = "Transparence";
    }
    // A bar moves step by step: one undo step at the end of the move.
    const std::int32_t code = LOWORD(msg.WParam);
    // An empty label marks an intermediate step: a drag's SB_THUMBTRACK still changes the shapes,
    // but under no undo name.
    if (code != SB_ENDSCROLL && code != SB_THUMBPOSITION) libelle.clear();
    if (faire) Appliquer_aux_elements_selectionnes(faire, libelle);
    if ((barre == depart->hwindow || barre == arriver->hwindow) && dialogue_style_de_ligne != nullptr)
      dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
    // The drawing attributes show the same transparency.
    if (barre == scroll_transparence->hwindow && DessDialog != nullptr && DessDialog->P_tranparence != nullptr &&
        DessDialog->P_tranparence->hwindow != nullptr)
      DessDialog->P_tranparence->Set_num_value(scroll_transparence->Position, false, 0);
  }
  if (barre == scroll_teinte->hwindow || barre == scroll_luminosite->hwindow || barre == scroll_Contraste->hwindow)
    repeindre(une_previsualisation);
  InvalidateRect(hwindow, nullptr, FALSE);
  Actualiser_la_previsualisation();
  Set_scroll_value();
  repeindre(depart);
  repeindre(arriver);
  repeindre_le_dessin();
}

// Only the bar for an even hue is handled here; its position becomes the height of all the curve's
// nodes.
void TPlume_de_lune_a_l_autre_Dialog::WMVSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMVSCROLL(msg);
  if (reinterpret_cast<HWND>(msg.LParam) == scroll_ajustement_d_une_teinte_egale->hwindow)
    Obtenir_une_teinte_egale(scroll_ajustement_d_une_teinte_egale->Position);
}

void Inscrire_le_dialogue_plume() {
  TDialogue_d_attribut d;
  d.commande = 9175;
  d.id_aide = kAide;
  d.rang = 140;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    Basculer_un_dialogue_d_attribut(dialogue_plume, true, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // Builds the new dialog first and then destroys the one kept from the previous opening.
      objet = std::make_unique<TPlume_de_lune_a_l_autre_Dialog>(owner);
      dialogue_plume = objet.get();
      return objet.get();
    });
    // When the window could not be made, both pointers are cleared, as the constructor has already
    // set the second one. The toggle and the open test then see a closed dialog.
    if (dialogue_plume != nullptr && dialogue_plume->hwindow == nullptr) {
      dialogue_plume = nullptr;
      Plume_de_lune_a_l_autre_Dialog = nullptr;
    }
  };
  d.recharger = [] {
    if (dialogue_plume != nullptr) dialogue_plume->Actualiser();
  };
  d.ouvert = [] { return dialogue_plume != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
