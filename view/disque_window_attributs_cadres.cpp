// Element commands on the active layer: a text framed by a rectangle, the
// text-body transparency, clipboard text pasted into a text block, the
// regular distribution of paths, dimensions removed, and the one-call
// commands (dialog refresh switch, QR codes, ORTF, delimiting, centring).
#include <algorithm>  // max
#include <cmath>      // nearbyint
#include <cstdlib>    // strtol
#include <cstring>    // strlen, strncpy
#include <string>
#include <typeinfo>
#include <vector>

#include "model/dialplan.h"       // Get_une_valeur
#include "foundation/interpolation.h"   // IN_Between, IN_Between_longint_RGB
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/uregedit.h"        // the refresh switch's setting
#include "framework/message_box.h"      // MessageBox by string number
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"             // elementlist
#include "model/noeuds_chemin.h"        // TestNode
#include "model/selection_list.h"       // tindex
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "model/tforme_textes.h"        // tforme_text, TForme_bloc_de_true_type
#include "platform/system/clock.h"      // GetTickCount
#include "platform/vcl/encoding.h"      // utf8_to_cp1252
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"       // MB_YESNO, IDYES
#include "platform/win/win.h"           // MessageBeep
#include "foundation/wmain_state.h"          // actualiser_les_dialogues
#include "view/disque_window_base.h"
#include "view/disque_window_etage.h"   // kCmdGrouper
#include "view/outil_texte.h"  // Signaler_les_caracteres_hors_ansi

namespace {

constexpr std::uint16_t kGrouperLaSelection = 8918;  // "Voulez vous grouper la sélection ?"
constexpr std::int32_t kUndoAjouterUnRectangle = 1876;
constexpr std::int32_t kUndoCollerUnTexte = 1538;
constexpr std::int32_t kUndoDistribuer = 1708;        // "Distribuer régulièrement"
constexpr std::int32_t kUndoSupprimerLaCotation = 1341;
constexpr std::int32_t kUndoEllipse = 1285;           // "L'ellipse"
constexpr std::int32_t kUndoCentrer = 1732;           // "Alignement centre horizontal"

// Last in selection order, not in layer order. A null layer or an empty selection gives null, so
// callers can pass calque_actif() straight in and test only the result.
TForme* derniere_selection(TCalque* c) {
  return c != nullptr && c->count_sel() > 0 ? c->formindex(c->count_sel() - 1) : nullptr;
}

// The one selected element when it is exactly of class T; nil otherwise.
template <class T>
T* seul_selectionne(TCalque* c) {
  // Two selected elements give null even when one of them is a T: the commands built on this act
  // on a lone element or not at all.
  if (c == nullptr || c->count_sel() != 1) return nullptr;
  TForme* f = derniere_selection(c);
  // Comparing typeid refuses classes derived from T, which dynamic_cast would accept; the exact
  // match is also what makes the static_cast valid.
  return f != nullptr && typeid(*f) == typeid(T) ? static_cast<T*>(f) : nullptr;
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

}  // namespace

// Calls the WM_COMMAND handler directly instead of posting to the queue, so the handler has
// returned before the caller's next line runs.
void TDisque_window_base::Envoyer_la_commande(std::int32_t id) {
  TMessage m;
  m.Msg = WM_COMMAND;
  m.WParam = WPARAM(id);
  m.LParam = 0;
  WMCOMMAND(m);
}

// ---- frames and texts -------------------------------------------------------------------------

void TDisque_window_base::Encadrer_le_texte() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  tforme_text* t = seul_selectionne<tforme_text>(c);
  if (t == nullptr) return;
  // Taken before the frame is added, because this is the place in the layer the frame must take
  // over.
  const std::int32_t i = c->IndexOf(t);
  if (i < 0) return;
  // The frame exceeds the text by a fifteenth of its size on every side.
  const double w = t->rect.right - t->rect.left, h = t->rect.bottom - t->rect.top;
  // The arguments are left, top, width and height. A text from 100 to 250 is 150 wide, a fifteenth
  // is 10, so the frame starts at 90 and is 90 + 170 = 260 at its right edge.
  c->Ds_add_rectangle(arrondi(t->rect.left - w / 15), arrondi(t->rect.top - h / 15), arrondi(w + 2 * w / 15),
                      arrondi(h + 2 * h / 15), false);
  Tforme_dessin* cadre = c->Ds_chemin();
  if (cadre == nullptr) return;
  c->Ds_Add_ce_chemin();  // computes it and appends it; it goes under the text next
  // The frame was appended at the end of the layer; it is taken out of the list and put back at i,
  // which moves the text up to i + 1. The pointer in cadre is used again after Extract, so it must
  // outlive the removal.
  c->list->Extract(cadre);
  c->atinsert(i, cadre);
  c->Ds_Oublier_le_chemin();
  if (MessageBox(hwindow, kGrouperLaSelection, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // Since the insertion the frame sits at i and the text at i + 1, hence this index. The
    // selection has to be complete and recomputed before the grouping command is sent, as that
    // command receives nothing but its id.
    c->addindex(i + 1);
    c->sel_calcul();
    Envoyer_la_commande(kCmdGrouper);
  }
  Redraw(kUndoAjouterUnRectangle);
}

void TDisque_window_base::Transparence_des_corps() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  tforme_text* t = seul_selectionne<tforme_text>(c);
  if (t == nullptr) return;
  t->transparence_des_corps = !t->transparence_des_corps;
  Invalidate();
}

// Carriage returns are dropped on the way in, so a Windows line end "\r\n" reaches the block as a
// single "\n". A null layer is already covered by seul_selectionne.
void TDisque_window_base::inserer_le_presse_papier_dans_le_cadre_selectionner() {
  auto* bloc = seul_selectionne<TForme_bloc_de_true_type>(calque_actif());
  if (bloc == nullptr) return;
  if (OpenClipboard(hwindow)) {
    if (IsClipboardFormatAvailable(CF_TEXT)) {
      HANDLE donnees = GetClipboardData(CF_TEXT);
      const char* texte = donnees != nullptr ? static_cast<const char*>(GlobalLock(HGLOBAL(donnees))) : nullptr;
      if (texte != nullptr) {
        std::int32_t position = 0;
        // A selection inside the block is replaced by the paste, so it is removed before the first
        // character is added.
        if (bloc->This_is_a_bloc_with_selected_caracter(position)) bloc->Remove_the_selection();
        // Runs on the text as received: once converted to Windows-1252, the characters outside
        // that set can no longer be told.
        Signaler_les_caracteres_hors_ansi(texte);
        // The clipboard's text is UTF-8, a block holds Windows-1252 bytes.
        for (char ch : platform::vcl::utf8_to_cp1252(texte))
          if (ch != '\r') bloc->Ajouter(std::uint8_t(ch));
        // Only after the loop, since texte points into the locked memory. The handle still belongs
        // to the clipboard and is not freed here.
        GlobalUnlock(HGLOBAL(donnees));
      }
    }
    CloseClipboard();
  }
  Redraw(kUndoCollerUnTexte);
}

// ---- regular distribution -----------------------------------------------------------------

bool TDisque_window_base::Distribuer_regulierement(const Tvaleurs_de_repartition& v) {
  TCalque* c = calque_actif();
  if (c == nullptr) return false;
  const auto debut = GetTickCount();
  // Copies are appended, so whatever stands at n0 or beyond at the end was made by this call.
  const std::int32_t n0 = c->count();
  const std::int32_t w1 = _10mm_to_log_pouce(double(v.w1)), w2 = _10mm_to_log_pouce(double(v.w2));
  // The sources first: the copies are appended to the layer meanwhile.
  std::vector<Tforme_dessin*> sources;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f != nullptr && typeid(*f) == typeid(Tforme_dessin)) sources.push_back(static_cast<Tforme_dessin*>(f));
  }
  // Copies per source: the source itself is the first of the series. With nombre at 1 the loop
  // below does not run, so IN_Between is not called with a span of 0.
  const std::int32_t f = v.nombre - 1;
  for (Tforme_dessin* e : sources) {
    e->epaisseur = e->epaisseur_went = w1;
    e->couleur_pinceau = v.c1;
    e->brush1.lbColor = v.f1;
    std::int32_t cx = 0, cy = 0;
    e->get_centre(cx, cy);
    // With nombre 4, f is 3: k runs 3, 2, 1, giving scales 0.75, 0.5, 0.25 and steps 0, 1, 2. The
    // largest copy is appended first and the smallest last.
    for (std::int32_t k = f; k >= 1; --k) {
      const double pas = f - k;
      auto* d = new Tforme_dessin(0, 0);
      d->symetrie_vertical_auto = e->symetrie_vertical_auto;
      d->symetrie_horizontal_auto = e->symetrie_horizontal_auto;
      d->epaisseur = d->epaisseur_went = IN_Between(w1, w2, pas, f);
      d->couleur_pinceau = IN_Between_longint_RGB(v.c1, v.c2, pas, f);
      d->brush1.lbColor = IN_Between_longint_RGB(v.f1, v.f2, pas, f);
      std::string nom = e->name;
      // With nombre 4, "Etoile" gives "Etoile 1", "Etoile 2" and "Etoile 3". A name of 28
      // characters or more is kept without a number.
      if (std::strlen(e->name) < 28) nom += " " + std::to_string(v.nombre - k);
      std::strncpy(d->name, nom.c_str(), sizeof d->name - 1);
      // strncpy writes no terminator when the name fills the space it is given.
      d->name[sizeof d->name - 1] = 0;
      // The copy's nodes at k / N of the source's, about the origin; halves
      // go to the even neighbour.
      d->elements->FreeAll();
      const double echelle = double(k) / v.nombre;
      for (std::int32_t j = 0; j < e->elements->count(); ++j) {
        // Each copy gets nodes of its own, so scaling them leaves the source intact. Nodes that
        // are not a TSingle_point are cloned unscaled.
        node* copie = e->elements->at(j) != nullptr ? e->elements->at(j)->Clone() : nullptr;
        if (copie == nullptr) continue;
        if (auto* p = dynamic_cast<TSingle_point*>(copie)) {
          p->x = arrondi(p->x * echelle);
          p->y = arrondi(p->y * echelle);
        }
        d->elements->insert(copie);
      }
      // Scaling about the origin also moves the shape: a source centred on (1000, 600) comes out
      // near (500, 300) at one half. The centre is therefore measured on the new nodes, the copy
      // shifted by the difference, and everything computed again at its final place.
      d->calcul();
      std::int32_t dx = 0, dy = 0;
      d->get_centre(dx, dy);
      d->deplace(cx - dx, cy - dy);
      d->calcul();
      // The qualified name calls metalist's own insert, even if the layer's class overrides it.
      c->metalist::insert(d);
    }
  }
  // The copies join the selection by index; the sources are not deselected here.
  for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
  if (c->count() == n0) return false;
  Invalidate();
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoDistribuer, std::int64_t(GetTickCount() - debut),
                                                             TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
  return true;
}

// ---- dimensions -----------------------------------------------------------------------------

void TDisque_window_base::supprimer_les_cotation_de_la_selection() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // In both loops that use this flag, the call stands left of the || so that it runs for each
  // element; the other way round, the first success would stop the removals. An undo step is
  // recorded only if something was removed.
  bool une = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) une = f->Supprimer_cotation() || une;
  if (une) Redraw(kUndoSupprimerLaCotation);
}

void TDisque_window_base::supprimer_les_cotation_du_calque_acif() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool une = false;
  // Walks the whole layer, whatever is selected.
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (TForme* f = c->forme(i)) une = f->Supprimer_cotation() || une;
  if (une) Redraw(kUndoSupprimerLaCotation);
}

// ---- one-call commands ------------------------------------------------------------------------

void TDisque_window_base::Actualiser_les_dialogues() {
  actualiser_les_dialogues = !actualiser_les_dialogues;
  // Stored at each switch, as "1" or "0", so the setting follows the flag.
  RegWritePrivateProfileString("Zizire N\u00b015", "Actualiser les dialogues", actualiser_les_dialogues ? "1" : "0");
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::QR_Code_Detection() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->QR_Code_Detection();
  Invalidate();
  wmsg.col_dessin->Annul_Action_avec_une_chaine("QR Code D\u00e9tection;", TK_Pas_d_indication_du_temps);
}

void TDisque_window_base::ORTF_menu() {
  TCalque* c = calque_actif();
  TForme* f = derniere_selection(c);
  if (f == nullptr) return;
  // Both the value proposed and the buffer for the answer: ten characters and the terminator. A
  // refused dialog leaves the element untouched.
  char saisie[11] = "100";
  if (!Get_une_valeur(hwindow, saisie, sizeof saisie)) return;
  // Text that is not a whole number, or 0, gives one.
  char* fin = nullptr;
  const long lu = std::strtol(saisie, &fin, 10);
  // The whole text must be digits, with an optional sign or leading blanks: "12a" and an empty
  // text both fail and give 1.
  const bool nombre = fin != saisie && *fin == '\0';
  // Clamped while still a long, before narrowing: "-5" gives 1 and "5000000" gives 1000000. A
  // number too big for long is saturated by strtol and ends at the same upper bound.
  const std::int32_t n = nombre ? std::int32_t(std::clamp<long>(lu, 1, 1000000)) : 1;
  f->ORTF_menu(f, c, n);
  Redraw(kUndoEllipse);
}

// Acts on the last selected element alone, where centrer_le_libeler goes through the whole
// selection.
void TDisque_window_base::delimiter_le_tracer() {
  TForme* f = derniere_selection(calque_actif());
  if (f == nullptr) return;
  f->delimiter_le_tracer();
  Redraw(-1);
}

void TDisque_window_base::centrer_le_libeler() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) f->centrer_le_libeler();
  Redraw(kUndoCentrer);
}
