/*
 * Selects the elements of a layer that meet the criteria held in the shared record
 * `ppr.Rec_Select_sur`, and runs the dialog that edits that record. The dialog's controls load
 * from and store to the record through `TransferBuffer`, except the two colours, which the colour
 * buttons read and write there directly. On OK the record is complete before `Selectionner_selon`
 * walks the layer and asks `Correspond_aux_criteres` about each element. The resulting count goes
 * to the status line, to a painted message in the control window, and to the caller through
 * `nombre_ajoute`.
 */
#include "dialogs/d_selecsur.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/pascal_math.h"  // rnd
#include "foundation/relation.h"      // log_pouce_to_10mm
#include "foundation/trec_pref.h"     // bool_Options_a_varlen_cochers_par_default
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "foundation/disque_window_handle.h"  // timer 7 of the drawing window
#include "model/calque.h"
#include "model/noeuds_chemin.h"       // cercleNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"       // ppr.Rec_Select_sur
#include "model/wformes2.h"            // groups, symmetries, interpolations
#include "panels/control_centre.h"     // WindowControle
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // BST_CHECKED, SB_ENDSCROLL
#include "pictures/drawsym.h"  // rozo_help_twip
#include "platform/win/win.h"

namespace {

// Compares the exact dynamic type, so an object of a class derived from T does not match, and null
// gives false. The `static_cast` calls below rely on a true answer.
template <class T>
bool est(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// The figure boxes are criteria like the others: every checked one must
// hold, so an element is never both "Un cercle" and "Un rectangle", and
// with none checked every element passes.
bool est_une_figure(TForme* f, const Trec_Select_sur& r) {
  // `d` stays null for anything but an exact `Tforme_dessin`, so a single checked figure box is
  // enough to reject every other kind of element.
  auto* d = est<Tforme_dessin>(f) ? static_cast<Tforme_dessin*>(f) : nullptr;
  const std::int32_t n = d != nullptr ? d->elements->count() : 0;
  if (r.bool_check_une_ligne && (d == nullptr || !d->une_ligne())) return false;
  if (r.bool_check_un_point && (d == nullptr || n != 1)) return false;
  // Two shapes count as a circle: exactly three nodes with a `cercleNode` at index 1, or whatever
  // `un_cercle()` accepts. The count is tested first so that `at(1)` is read only when that node
  // exists.
  if (r.bool_check_un_cercle &&
      (d == nullptr || !((n == 3 && dynamic_cast<cercleNode*>(d->elements->at(1)) != nullptr) || d->un_cercle())))
    return false;
  if (r.bool_check_un_disque && (d == nullptr || !d->is_un_disque())) return false;
  if (r.bool_check_un_rectangle && (d == nullptr || !d->test_si_rectangle())) return false;
  std::int32_t ax = 0, ay = 0;
  if (r.bool_check_un_round_rect && (d == nullptr || !d->test_si_reactarond(ax, ay))) return false;
  if (r.bool_check_une_ellipse && (d == nullptr || !d->test_si_ellipse())) return false;
  return true;
}

}  // namespace

// The colour is read from the record at each call, so a button needs only a redraw after the
// record changes.
COLORREF Tcolor_selon_button::get_color() {
  return identifiant == 300 ? ppr.Rec_Select_sur.couleur_encre : ppr.Rec_Select_sur.couleur_Fond;
}

// The radios choose the kind, and the first one set in this order wins; with none set nothing
// matches. Each checked box then narrows the result, so an element must pass them all. Bitmaps are
// matched with `dynamic_cast`, which also takes derived classes, unlike the exact test of `est`.
bool Correspond_aux_criteres(TForme* f, const Trec_Select_sur& r) {
  if (f == nullptr) return false;
  const bool chemin = est<Tforme_dessin>(f);
  bool sorte = false;
  if (r.bool_radio_dessin)
    sorte = chemin;
  else if (r.bool_radio_texte)
    sorte = est<tforme_text>(f) || est<tforme_ligne>(f) || est<tforme_little_texte>(f) ||
            est<TForme_bloc_de_true_type>(f);
  else if (r.bool_radio_groupe)
    sorte = est<tforme_groupe>(f);
  else if (r.bool_radio_symetrie)
    sorte = est<tforme_symetrie_horizontale>(f) || est<tforme_symetrie_verticale>(f);
  else if (r.bool_radio_Interpolations)
    sorte = est<tforme_Interpolation>(f);
  else if (r.bool_radio_bitmap)
    sorte = dynamic_cast<Tforme_TBitMap*>(f) != nullptr;
  else if (r.bool_radio_tts_objet)
    sorte = true;
  if (!sorte) return false;
  if (r.bool_check_digitales_kind && !f->Is_a_digit_kind_forme()) return false;
  if (r.bool_check_encre && f->couleur_pinceau != r.couleur_encre) return false;
  if (r.bool_check_fond && f->brush1.lbColor != r.couleur_Fond) return false;
  // The thickness is converted first and then compared for equality, so the record's value must be
  // in the converted unit.
  if (r.bool_check_epaisseur && log_pouce_to_10mm(f->epaisseur) != r.epaisseur) return false;
  const bool ferme = chemin && f->is_fermer();
  // `ferme` is false for anything that is not a path, so neither this test nor the next rejects a
  // text or a group. With both boxes set no path could pass, which is why the dialog keeps them
  // exclusive.
  if (r.bool_check_dessin_ouvert && ferme) return false;
  if (r.bool_check_dessin_fermer && chemin && !ferme) return false;
  if (r.bool_check_annotation && !est<tforme_little_texte>(f)) return false;
  // A path counts as dimensioned as soon as one of its two ends is non-zero.
  if (r.bool_check_cotation) {
    auto* d = chemin ? static_cast<Tforme_dessin*>(f) : nullptr;
    if (d == nullptr || (d->cotation.debut == 0 && d->cotation.fin == 0)) return false;
  }
  if (!r.bool_check_quelque_soit_figure && !est_une_figure(f, r)) return false;
  return true;
}

// Returns the number of elements newly selected, not the size of the selection. In add mode, if
// five elements match and two were already selected, it returns 3. Without add mode the selection
// is emptied first, so no duplicate test is needed.
std::int32_t Selectionner_selon(TCalque* c, const Trec_Select_sur& r) {
  if (c == nullptr) return 0;
  if (!r.bool_check_ajouter) c->vide_selection();
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    if (!Correspond_aux_criteres(c->forme(i), r)) continue;
    if (r.bool_check_ajouter && c->Cet_element_est_selected(i)) continue;
    c->col_select->Add_index(i);
    ++n;
  }
  // In add mode a new index can be lower than one selected earlier, so the order is restored once
  // after the loop.
  c->col_select->sort();
  return n;
}

// French plural: 0 and 1 take the singular, so 1 gives "1 élément Sélectionné" and 2 gives "2
// éléments Sélectionnés".
std::string Texte_des_selectionnes(std::int32_t n) {
  const char* s = n >= 2 ? "s" : "";
  return std::to_string(n) + " élément" + s + " Sélectionné" + s;
}

std::string Texte_parmi(std::int32_t total) {
  return "Parmi " + std::to_string(total) + " élément" + (total >= 2 ? "s" : "") + " sur ce calque";
}

// Paints straight onto the window outside any paint message, so the text lasts only until that
// area is repainted. Colours are in COLORREF order, with red in the low byte: 0xFFFF00 is cyan and
// the text's 0xFF0000 is blue.
void Show_nombre_de_selectionner(std::int32_t n, std::int32_t total) {
  if (WindowControle != nullptr && WindowControle->hwindow != nullptr) {
    HWND h = WindowControle->hwindow;
    HDC dc = GetDC(h);
    TRect r;
    GetClientRect(h, &r);
    const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
    const COLORREF a = varlen ? 0xFFFF00 : 0xFFFFFF, b = varlen ? 0x0FFFFF : 0xFFFF00;
    // A left-to-right blend, one column at a time.
    const std::int32_t w = std::max<std::int32_t>(1, r.right - r.left);
    for (std::int32_t x = 0; x < w; ++x) {
      const double t = double(x) / w;
      // Blends one 8-bit channel and puts it back in its place. From white to cyan at t = 0.25,
      // red goes from 255 towards 0 and gives 191.25, rounded to 191.
      auto canal = [t](COLORREF u, COLORREF v, int s) {
        return std::uint32_t(rnd(((u >> s) & 0xFF) * (1 - t) + ((v >> s) & 0xFF) * t)) << s;
      };
      HBRUSH br = CreateSolidBrush(canal(a, b, 0) | canal(a, b, 8) | canal(a, b, 16));
      RECT col{r.left + x, r.top, r.left + x + 1, r.bottom};
      FillRect(dc, &col, br);
      DeleteObject(br);
    }
    HFONT police = CreateFontA(32, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ avant = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0xFF0000);
    const std::string l1 = Texte_des_selectionnes(n), l2 = Texte_parmi(total);
    TextOutA(dc, 10, 0, l1.c_str(), int(l1.size()));
    TextOutA(dc, 10, 28, l2.c_str(), int(l2.size()));
    // The font must leave the device context before it is deleted.
    SelectObject(dc, avant);
    DeleteObject(police);
    ReleaseDC(h, dc);
  }
  // Setting timer 7 again while it runs restarts its 3999 ms delay, so a second message gets its
  // full time.
  if (HWND d = Disque_window_handle()) SetTimer(d, 7, 3999, nullptr);
}

// ---- the dialog ---------------------------------------------------------------------

dial_selection_selon::dial_selection_selon(TWinbase* owner, TCalque* c)
    : TDialog(owner, "DIALOG_SELEC_SUR", 212), une_collection(c) {
  // Creation order is the record's order.
  new Tcheckbox(this, 100, 6075);
  for (std::int32_t id : {101, 102, 103}) new Tcheckbox(this, id, 6073);
  check_quelque_soit_figure = new Tcheckbox(this, 121, 6073);
  check_un_point = new Tcheckbox(this, 122, 6073);
  check_une_ligne = new Tcheckbox(this, 115, 6073);
  check_un_cercle = new Tcheckbox(this, 116, 6073);
  check_un_disque = new Tcheckbox(this, 117, 6073);
  check_un_rectangle = new Tcheckbox(this, 118, 6073);
  check_un_round_rect = new Tcheckbox(this, 119, 6073);
  check_une_ellipse = new Tcheckbox(this, 120, 6073);
  check_dessin_ouvert = new Tcheckbox(this, 105, 6073);
  check_dessin_fermer = new Tcheckbox(this, 106, 6073);
  check_Les_Formes_digitales = new Tcheckbox(this, 1013, 0);
  new Tcheckbox(this, 114, 6073);
  check_annotation = new Tcheckbox(this, 130, 0);
  new Tradiobutton(this, 113, 6074);
  radio_dessin = new Tradiobutton(this, 108, 6074);
  for (std::int32_t id : {109, 110, 111, 112, 123}) new Tradiobutton(this, id, 6074);
  new TNumEdit_plus_moins(this, 104, 5, 0, 1000, 6073);
  color1 = new Tcolor_selon_button(this, 300, 6036);
  color2 = new Tcolor_selon_button(this, 301, 6036);
  // "Attributs:", "Les objets:" and "Les dessins" in the program's own frames.
  for (std::int32_t id : {800, 801, 802}) new TGroupebox(this, id, 0);
  // The record is shared and outlives the dialog, so the criteria are still there at the next
  // opening.
  TransferBuffer = &ppr.Rec_Select_sur;
}

void dial_selection_selon::Setupwindow() {
  TDialog::Setupwindow();
  actualiser();
}

// Reserves a 26 by 28 pixel box in the bottom right corner: a 400 by 300 client area gives (374,
// 272) to (400, 300).
void dial_selection_selon::Placer_la_bulle_d_aide(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  rect_help = TRect{r.right - 26, r.bottom - 28, r.right, r.bottom};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

// The figure, open and closed boxes are enabled only while radio 108 is checked. Disabling leaves
// their check marks as they are.
void dial_selection_selon::actualiser() {
  if (hwindow == nullptr) return;
  const bool dessins = Case_cochee(this, 108);
  for (std::int32_t id : {121, 122, 115, 116, 117, 118, 119, 120, 105, 106})
    EnableWindow(GetDlgItem(hwindow, id), dessins ? TRUE : FALSE);
}

void dial_selection_selon::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog, and the controls can then no longer be queried.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // The open and closed drawings exclude each other.
  if (id == 105 && Case_cochee(this, 105)) Cocher_la_case(this, 106, false);
  if (id == 106 && Case_cochee(this, 106)) Cocher_la_case(this, 105, false);
  actualiser();
}

// WParam carries the button's window handle and LParam the chosen colour. The record is written
// before the redraw because `get_color` reads it there.
void dial_selection_selon::WMSet_Painture_Control(TMessage& msg) {
  HWND bouton = HWND(msg.WParam);
  const std::int32_t id = bouton != nullptr ? GetDlgCtrlID(bouton) : 0;
  if (id == 300) ppr.Rec_Select_sur.couleur_encre = std::uint32_t(msg.LParam);
  if (id == 301) ppr.Rec_Select_sur.couleur_Fond = std::uint32_t(msg.LParam);
  if (id == 300) color1->Redraw(-1);
  if (id == 301) color2->Redraw(-1);
}

void dial_selection_selon::Ok() {
  // The colours live in the record, not in a control: keep them.
  const std::uint32_t encre = ppr.Rec_Select_sur.couleur_encre, fond = ppr.Rec_Select_sur.couleur_Fond;
  TDialog::Ok();
  ppr.Rec_Select_sur.couleur_encre = encre;
  ppr.Rec_Select_sur.couleur_Fond = fond;
  // Must follow the base `Ok` and the restored colours, since the search reads the finished
  // record.
  nombre_ajoute = Selectionner_selon(une_collection, ppr.Rec_Select_sur);
  const std::int32_t total = une_collection != nullptr ? une_collection->count() : 0;
  Unit_status::Show_string(Texte_des_selectionnes(nombre_ajoute));
  Show_nombre_de_selectionner(nombre_ajoute, total);
}

// The count is copied out while `d` still exists; `nombre` may be null when the caller needs only
// the dialog's result.
std::int32_t Executer_dial_selection_selon(TWinbase* owner, TCalque* c, std::int32_t* nombre) {
  dial_selection_selon d(owner, c);
  const auto r = std::int32_t(d.Execdialog(owner != nullptr ? owner->hwindow : nullptr));
  if (nombre != nullptr) *nombre = d.nombre_ajoute;
  return r;
}
