// What a path only draws as an effect turned into elements: the dimension
// figures of a dimensioned path (9972) and the hatch strokes of hatched
// shapes (807), optionally on a layer of their own.

#include <algorithm>  // min
#include <string>
#include <vector>

#include "framework/help_pages.h"   // setcursor_wait
#include "framework/message_box.h"  // MessageBox by string number
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/o_tabpt.h"        // o_tabpt_coter
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"  // MB_*, IDYES
#include "platform/win/win.h"      // SetCursor
#include "view/cadre_de_construction.h"  // Debut_de_la_construction, Terminer_avec_un_temps
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

// Turns what is only drawn as an effect, dimension figures and hatch strokes, into ordinary path
// elements on a layer. The command table leads both commands to one function, which calls the
// matching window method. Each method reads the active layer's selection, appends new paths and
// ends with its own undo number. The counter here outlives each call and numbers the hatch layers,
// so the first is "Hachure 1".
std::int32_t nombre_de_calques_de_hachures = 0;

namespace {

constexpr std::int32_t kUndoExploserLaCotation = 2296;  // "Exploser la Cotation"
constexpr std::int32_t kUndoHachureIndependante = 1554;  // "Hachure indépendante"
constexpr std::uint16_t kRetirerLesHachures = 8923;
constexpr std::uint16_t kCalqueDesHachures = 8924;

void commande(TDisque_window& w, std::int32_t id) {
  if (id == kCmdExploserLaCotation) w.Explode_the_quotation();
  if (id == kCmdHachuresIndependantes) w.Do_Ajouter_des_hachures_independante();
}

// Both rows share one function that tells them apart by id, so a new command needs a row here and
// a test in commande.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdExploserLaCotation, kCmdExploserLaCotation, commande},
    {kCmdHachuresIndependantes, kCmdHachuresIndependantes, commande},
};

// A path along the outline, named "Cotation n", in the outline's colours.
void chemin_de_la_cote(TCalque& c, const o_tabpt_coter& o, std::int32_t numero) {
  if (o.Npt <= 0 || o.tab == nullptr) return;
  c.Ds_Start_path(o.tab[0].x, o.tab[0].y);
  for (std::int32_t i = 1; i < o.Npt; ++i) c.Ds_Add_relative_ligne(o.tab[i].x, o.tab[i].y, true);
  c.Ds_Add_ligne(0, 0);
  // A closed figure is filled with the outline's colour and stroked with its complement: 0x0000FF
  // gives a stroke of 0xFFFF00.
  if (o.nw == 1) {
    c.Ds_Close_path();
    c.Ds_Set_stroke_color(o.une_couleur ^ 0xFFFFFFu);
    c.Ds_Set_Fill_color(o.une_couleur);
  } else {
    c.Ds_Set_stroke_color(o.une_couleur);
  }
  c.Ds_Add_name_l_element("Cotation " + std::to_string(numero));
  // The new path must not carry dimension marks of its own, so they are cleared before it joins
  // the layer.
  if (Tforme_dessin* p = c.Ds_chemin()) p->cotation.debut = p->cotation.fin = 0;
  c.Ds_Add_ce_chemin();
}

// Gives null when there is no list or the entry is not a dimension outline; callers test for it.
const o_tabpt_coter* figure(Tforme_dessin& e, std::int32_t index) {
  if (e.listtabpt == nullptr) return nullptr;
  return dynamic_cast<const o_tabpt_coter*>(e.listtabpt->at(index));
}

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_cotes_et_hachures() { return kCommandes; }

void TDisque_window::Explode_the_quotation() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // The dimensioned paths first: building appends to the layer.
  std::vector<Tforme_dessin*> chemins;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* e = dynamic_cast<Tforme_dessin*>(c->formindex(k))) chemins.push_back(e);
  bool construit = false;
  for (Tforme_dessin* e : chemins) {
    if (e->cotation.debut != 0)
      if (const o_tabpt_coter* o = figure(*e, 1)) {
        chemin_de_la_cote(*c, *o, 1);
        construit = true;
      }
    // The end figure is entry 2, or the last one in a shorter list: three entries give 2, two give
    // 1. The list is tested here because count() is called before figure() can check it.
    if (e->cotation.fin != 0 && e->listtabpt != nullptr)
      if (const o_tabpt_coter* o = figure(*e, std::min(e->listtabpt->count() - 1, 2))) {
        chemin_de_la_cote(*c, *o, 2);
        construit = true;
      }
    if (construit) {
      // Cleared only once both figures are read, since the tests above depend on these marks.
      e->cotation.debut = 0;
      e->cotation.fin = 0;
      e->calcul();
    }
  }
  if (!construit) return;
  Terminer_avec_un_temps(*this, kUndoExploserLaCotation, debut);
  Invalidate();
}

void TDisque_window::Do_Ajouter_des_hachures_independante() {
  TCalque* L = calque_actif();
  if (L == nullptr || wmsg.col_dessin == nullptr) return;
  TCalque* T = L;
  // Index of the first stroke to come: with 12 elements already there and 5 strokes added, 12 to
  // 16 are selected at the end. A new layer starts at 0.
  std::int32_t premier = L->count();
  if (MessageBox(hwindow, kCalqueDesHachures, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    ++nombre_de_calques_de_hachures;
    T = new TCalque("Hachure " + std::to_string(nombre_de_calques_de_hachures));
    wmsg.col_dessin->list_calque->Add(T);
    premier = 0;
  }
  HCURSOR avant = setcursor_wait();
  bool hachure = false;
  for (std::int32_t i = 0; i < L->count_sel(); ++i) {
    TForme* e = L->formindex(i);
    if (e == nullptr || e->nombre_d_arrete <= 0 || e->array_hachure == nullptr) continue;
    hachure = true;
    COLORREF couleur = e->rec_hachure.color_hach_uno;
    for (std::int32_t k = 0; k < e->nombre_d_arrete; ++k) {
      const tbipoint& s = e->array_hachure[std::size_t(k)];
      // An all-zero segment is a separator and is not drawn. The colour restarts at the first one
      // for each element.
      if (s.a.x == 0 && s.a.y == 0 && s.b.x == 0 && s.b.y == 0) {
        couleur = e->rec_hachure.color_hach_dos;  // the second family follows
        continue;
      }
      T->Ds_Start_path(s.a.x, s.a.y);
      // The end is given as an offset from the start: (100, 200) to (400, 250) adds a line of
      // (300, 50).
      T->Ds_Add_ligne(s.b.x - s.a.x, s.b.y - s.a.y);
      T->Ds_Set_stroke_color(couleur);
      T->Ds_Add_ce_chemin();
    }
  }
  SetCursor(avant);
  // Asked only if some element had strokes. The removal walks the selection, so it must come
  // before the selection is emptied below.
  if (hachure && MessageBox(hwindow, kRetirerLesHachures, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    avant = setcursor_wait();
    for (std::int32_t i = 0; i < L->count_sel(); ++i)
      if (TForme* e = L->formindex(i)) {
        e->rec_hachure.activer_uno = 0;
        e->rec_hachure.activer_dos = 0;
        e->calcul();
      }
    SetCursor(avant);
  }
  avant = setcursor_wait();
  L->vide_selection();
  T->vide_selection();
  for (std::int32_t i = premier; i < T->count(); ++i) T->Ajoute_un_index(i);
  Redraw(kUndoHachureIndependante);
  SetCursor(avant);
}
