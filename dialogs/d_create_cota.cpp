/*
 * Places a dimension line beside a segment of a drawing element from a live dialog, and can tie it
 * to the segment's two nodes with position rules. Most controls end in Ajouter_la_cotation, which
 * reads the controls into rec_create_cota, builds the dimension, puts it in the active layer and
 * notes its index in liste_des_element_ajouter_par_index. Cancel empties the layer of what that
 * list names, while Ok may turn the list into rules. Since the list holds positions and not
 * pointers, a dimension must leave the layer through Retirer, which renumbers the rest. A second
 * dialog lists the added elements from derniere_cotation, which the first dialog's constructor
 * fills, so it has to open after it.
 */
#include "dialogs/d_create_cota.h"

#include <cmath>
#include <cstring>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/utile.h"        // angle_radian
#include "framework/color_button.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/u_object.h"  // tindex
#include "platform/win/controls.h"  // LB_ADDSTRING
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/regles_des_points.h"  // Trouver_un_identifiant_unique

// The dialog's transfer buffer. Being global, it outlives the dialog, so the settings read from
// one opening are there for the next.
Trec_create_cota rec_create_cota;
// A COLORREF holds red in its low byte, so 255 is pure red; the value text below starts black.
COLORREF couleur_des_empenages = 255;
COLORREF couleur_du_texte_de_cotation = 0;

namespace {

constexpr std::int32_t kNom = 1888;           // "D_CREATE_COTA"
constexpr std::int32_t kNomRelations = 1889;  // "D_CREATE_COTA_RELATION"
constexpr std::int32_t kAide = 1168;
constexpr std::int32_t kAppliquer = 1000, kEnPlus = 1200, k90 = 200, k270 = 201;
constexpr std::int32_t kValeur = 1008, kInverser = 1007, kTaquets = 1012, kRegles = 1005, kVoir = 1003;
constexpr std::int32_t kMm = 1009, kCm = 1010, kCouleurFleches = 1006, kCouleurTexte = 1011;

// What the relations dialog shows after the last dimension dialog.
struct Tderniere_cotation {
  // Borrowed, not owned: the shape must still exist when the relations dialog opens. `depuis` is
  // the layer's element count at the opening, hence the index of the first element added after it.
  Tforme_dessin* reference = nullptr;
  std::int32_t premier = 0, suivant = 0, depuis = 0;
} derniere_cotation;

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// A control absent from the dialog's template is passed over without error.
void activer(HWND d, std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(d, id)) EnableWindow(h, oui ? TRUE : FALSE);
}

// The dialog's two colour buttons: 1006 the arrows', 1011 the value text's.
class Tcolor_array_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  // Reads the globals at each call, so a button shows a new colour as soon as
  // WMSet_Painture_Control has stored it.
  COLORREF get_color() override { return GetId() == kCouleurTexte ? couleur_du_texte_de_cotation : couleur_des_empenages; }
};

// Gives nullptr for a missing shape, a shape without elements or an index outside 0..count-1, so
// callers need only test the result.
TestNode* noeud(Tforme_dessin* d, std::int32_t i) {
  if (d == nullptr || d->elements == nullptr || i < 0 || i >= d->elements->count()) return nullptr;
  return d->elements->noeud(i);
}

// A unique name for an unnamed node of the drawing.
void nommer(tcol_plan* dessin, TestNode* n) {
  // A node that already has a name keeps it, because existing rules refer to nodes by name.
  if (n == nullptr || n->relational_name[0] != 0) return;
  char nom[40] = {0};
  Trouver_un_identifiant_unique(dessin, nom);
  n->Set_name(nom);
}

}  // namespace

// Direction, in degrees, in which the dimension is offset from segment a-b: the segment's own
// angle plus a quarter turn, plus a half turn more for the other side. A segment angle of 0 gives
// 90, or 270 with a_270. The sum is not brought back into 0..360.
double Angle_de_la_cotation(TPoint a, TPoint b, bool a_270) {
  double t = angle_radian(a.x, a.y, b.x, b.y) + std::numbers::pi / 2;
  if (a_270) t += std::numbers::pi;
  return t * 180 / std::numbers::pi;
}

TD_Create_cota::TD_Create_cota(TWinbase* owner, Tforme_dessin* reference, std::int32_t premier, std::int32_t suivant)
    : ThelpDialog(owner, kNom, kAide),
      element_de_reference(reference),
      an_index_first_of_them(premier),
      an_index_follow_by_it(suivant),
      liste_des_element_ajouter_par_index(std::make_unique<metalist>()) {
  distance = new TNumEdit_plus_moins(this, 100, 4, 1, 9999, 0);
  distance->bool_Enable_Previent_ton_Parent = true;
  radio_90 = new Tradiobutton(this, k90, 0);
  radio_270 = new Tradiobutton(this, k270, 0);
  check_ajouter_la_valeur_numerique = new Tcheckbox(this, kValeur, 0);
  check_inverted_the_arrow_way = new Tcheckbox(this, kInverser, 0);
  check_avec_des_taquet = new Tcheckbox(this, kTaquets, 0);
  check_avec_des_regles_de_relations = new Tcheckbox(this, kRegles, 0);
  check_visualiser_les_regles_de_relation = new Tcheckbox(this, kVoir, 0);
  radio_en_mm = new Tradiobutton(this, kMm, 0);
  radio_en_cm = new Tradiobutton(this, kCm, 0);
  color_array_button = new Tcolor_array_button(this, kCouleurFleches, 0);
  color_texte_button = new Tcolor_array_button(this, kCouleurTexte, 0);
  TransferBuffer = &rec_create_cota;
  // Counted before anything is placed; the relations dialog uses this count as its starting index.
  if (TCalque* c = calque()) count_combien_delem_sur_le_calque = c->count();
  derniere_cotation = {reference, premier, suivant, count_combien_delem_sur_le_calque};
}

TD_Create_cota::~TD_Create_cota() = default;

// Looked up afresh at each call and nullptr without a drawing window or a drawing, so callers test
// it before use.
TCalque* TD_Create_cota::calque() const {
  TDisque_window* w = Disque_window;
  return w != nullptr && w->wmsg.col_dessin != nullptr ? w->wmsg.col_dessin->calque_actif() : nullptr;
}

void TD_Create_cota::Repeindre() const {
  if (TDisque_window* w = Disque_window) w->Redraw(-1);
}

void TD_Create_cota::Setupwindow() {
  ThelpDialog::Setupwindow();
  Suivre();
}

// Takes one dimension out of the layer and keeps the index list in step. With entries 5, 6 and 7,
// removing element 6 drops its entry and turns 7 into 6. It leaves une_cotation untouched, so the
// caller must reset that pointer afterwards.
void TD_Create_cota::Retirer(Tforme_dessin* k) {
  TCalque* c = calque();
  if (c == nullptr || k == nullptr) return;
  const std::int32_t i = c->IndexOf(k);
  if (i < 0) return;
  metalist& l = *liste_des_element_ajouter_par_index;
  // Runs downwards because atfree shifts the later entries down, which would make an upward loop
  // skip one.
  for (std::int32_t j = l.count() - 1; j >= 0; --j)
    if (auto* t = dynamic_cast<tindex*>(l.at(j)); t != nullptr && t->pos == i) l.atfree(j);
  // The later entries name the elements one place lower now.
  for (std::int32_t j = 0; j < l.count(); ++j)
    if (auto* t = dynamic_cast<tindex*>(l.at(j)); t != nullptr && t->pos > i) --t->pos;
  // The selection is emptied while the element still exists, before atfree takes it out of the
  // layer.
  c->vide_selection();
  c->atfree(i);
}

// Undoes the placements from the last to the first. Every pass shortens the list, either through
// Retirer or by dropping an entry that no longer leads to a Tforme_dessin, and that is what ends
// the loop.
void TD_Create_cota::Retirer_tout() {
  TCalque* c = calque();
  metalist& l = *liste_des_element_ajouter_par_index;
  while (c != nullptr && l.count() > 0) {
    auto* t = dynamic_cast<tindex*>(l.at(l.count() - 1));
    auto* k = t != nullptr && t->pos >= 0 && t->pos < c->count() ? dynamic_cast<Tforme_dessin*>(c->forme(t->pos)) : nullptr;
    if (k == nullptr) {
      l.atfree(l.count() - 1);
      continue;
    }
    Retirer(k);
  }
  une_cotation = nullptr;
  une_cotation_deja_ajouter = false;
}

// Turns the numeric value on and sets its scale: 1/1 with "mm" or 1/10 with "cm". With neither
// unit chosen the scale already in the dimension stays. Callers run TransferData first, because
// the unit is read from rec_create_cota and not from the radio buttons.
void TD_Create_cota::Echelle(Tforme_dessin* d) const {
  T_forme_cotation& k = d->cotation;
  k.bool_check_cote = -1;
  auto regler = [&k](std::int32_t denominateur, const char* unite) {
    k.rec_echelle.numerateur = 1;
    k.rec_echelle.denominateur = denominateur;
    k.rec_echelle.nb_entier = 4;
    k.rec_echelle.nb_decimal_tronquer = 0;
    k.rec_echelle.nb_decimal_visible = 0;
    std::strncpy(k.rec_echelle.unite, unite, sizeof k.rec_echelle.unite - 1);
  };
  if (rec_create_cota.en_mm != 0)
    regler(1, "mm");
  else if (rec_create_cota.en_cm != 0)
    regler(10, "cm");
}

// Builds the dimension anew at each change rather than altering the old one. The flag
// une_cotation_deja_ajouter decides whether the previous one is replaced; the "en plus" command
// clears it beforehand to keep that one.
void TD_Create_cota::Ajouter_la_cotation() {
  TCalque* c = calque();
  if (c == nullptr) return;
  // The dimension placed last is replaced; one kept by "Ajouter en plus"
  // stays.
  if (une_cotation_deja_ajouter) Retirer(une_cotation);
  une_cotation = nullptr;
  une_cotation_deja_ajouter = false;
  // Without a window there are no controls to read, and the record is used as it stands.
  if (hwindow != nullptr) TransferData(TDirT_GetData);
  // A selected drawing shape takes precedence over the one given at the opening and becomes the
  // new reference. The two node indexes are applied to whichever shape is used, so they may not
  // exist there, hence the test below.
  auto* s = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (s == nullptr) s = element_de_reference;
  TestNode* A = noeud(s, an_index_first_of_them);
  TestNode* B = noeud(s, an_index_follow_by_it);
  if (A == nullptr || B == nullptr) return;
  element_de_reference = s;
  // The typed distance becomes logical units once, then is split along the offset angle. At 90
  // degrees h is 0 and v is d, so the dimension starts at A's x and at A's y minus d.
  const std::int32_t d = _10mm_to_log_pouce(double(rec_create_cota.distance));
  const double t = Angle_de_la_cotation(TPoint{A->x, A->y}, TPoint{B->x, B->y}, rec_create_cota.radio_270 != 0) *
                   std::numbers::pi / 180;
  const std::int32_t h = arrondi(d * std::cos(t)), v = arrondi(d * std::sin(t));
  // Node coordinates are relative to their shape's origin, so s->x and s->y are added to reach the
  // drawing. The line then added repeats the vector A to B, which keeps the dimension parallel to
  // the segment and of equal length.
  auto* k = new Tforme_dessin(s->x + A->x + h, s->y + A->y - v);
  k->elements->add_ligne(B->x - A->x, B->y - A->y);
  k->brush1.lbColor = couleur_des_empenages;
  T_forme_cotation& q = k->cotation;
  q.debut = 1;
  q.fin = 1;
  // Flags in these records use -1 for set and 0 for clear; test them against 0, not against 1.
  q.bool_check_ferme = q.bool_check_colore = q.bool_check_incurver = -1;
  q.la_couleur_texte_cotation = couleur_du_texte_de_cotation;
  if (rec_create_cota.ajouter_la_valeur_numerique != 0)
    Echelle(k);
  else
    q.bool_check_cote = 0;
  q.bool_check_inverse = rec_create_cota.inverser_les_fleches;
  k->calcul();
  une_cotation_deja_ajouter = true;
  une_cotation = k;
  // The count is taken before the insertion, as it is then the index the new element will get.
  // Swapping these two lines would record one place too high.
  liste_des_element_ajouter_par_index->Add(new tindex(c->count()));
  // The qualified name calls metalist's own insert directly, even where TCalque defines another.
  c->metalist::insert(k);
  if (rec_create_cota.avec_des_taquets != 0) Ajoutation_des_taquets();
  Repeindre();
}

void TD_Create_cota::Ajoutation_des_taquets() {
  if (une_cotation == nullptr) return;
  T_forme_cotation& q = une_cotation->cotation;
  q.bool_check_Taquet = -1;
  // All four lengths are cleared first, since an earlier call may have filled the opposite side.
  q.cota_taquet_superieur = q.cota_taquet_inferieur = q.cota_taquet_sup_double = q.cota_taquet_inf_double = 0;
  // The check box is read directly when it has a window; otherwise the transferred record decides.
  if (check_avec_des_taquet->hwindow == nullptr ? rec_create_cota.avec_des_taquets != 0
                                                : check_avec_des_taquet->GetCheck()) {
    const std::int32_t d = _10mm_to_log_pouce(double(rec_create_cota.distance));
    const bool a_90 = rec_create_cota.radio_270 == 0, inverse = rec_create_cota.inverser_les_fleches != 0;
    // The marks get the same length as the offset, on the side chosen by the two settings
    // together: 90 without inversion or 270 with it gives the lower pair, 90 with inversion or 270
    // without it the upper pair. Inverting the arrows therefore swaps the side.
    if (a_90 != inverse)
      q.cota_taquet_inferieur = q.cota_taquet_inf_double = d;
    else
      q.cota_taquet_superieur = q.cota_taquet_sup_double = d;
  }
  une_cotation->calcul();
  Repeindre();
}

// Brings the controls into line with the check boxes and with whether a dimension is placed.
// WMCOMMAND calls it after each handled click, so a new dependency between controls belongs here.
void TD_Create_cota::Suivre() {
  if (hwindow == nullptr) return;
  const bool valeur = check_ajouter_la_valeur_numerique->GetCheck();
  activer(hwindow, kEnPlus, une_cotation_deja_ajouter);
  activer(hwindow, kMm, valeur);
  activer(hwindow, kCm, valeur);
  activer(hwindow, 700, valeur);
  if (color_texte_button->hwindow != nullptr) ShowWindow(color_texte_button->hwindow, valeur ? SW_SHOW : SW_HIDE);
  activer(hwindow, kVoir, check_avec_des_regles_de_relations->GetCheck());
}

void TD_Create_cota::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // Has to come before the inherited handler, which may close the dialog on Cancel.
  if (id == IDCANCEL && liste_des_element_ajouter_par_index->count() > 0) {
    // Cancel takes out every dimension placed since the dialog opened.
    Retirer_tout();
    Repeindre();
  }
  ThelpDialog::WMCOMMAND(msg);
  // The window may be gone after the inherited call. A non-zero high word is a notification other
  // than a plain click, and is ignored; the commands posted below carry 0 there and pass.
  if (hwindow == nullptr || HIWORD(msg.WParam) != 0) return;
  switch (id) {
    case kAppliquer: Ajouter_la_cotation(); break;
    case k90:
    // Posted rather than called, so the rebuild starts only after the present message is finished.
    // Choosing a side places a dimension even if none exists yet, whereas inverting the arrows
    // acts only on one already placed.
    case k270: PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0); break;
    case kInverser:
      if (une_cotation_deja_ajouter) PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
      break;
    case kValeur:
      // The value, unit and mark settings alter the placed dimension itself, with no rebuild;
      // calcul must follow the changed fields before the repaint.
      if (une_cotation_deja_ajouter && une_cotation != nullptr) {
        TransferData(TDirT_GetData);
        if (check_ajouter_la_valeur_numerique->GetCheck())
          Echelle(une_cotation);
        else
          une_cotation->cotation.bool_check_cote = 0;
        une_cotation->calcul();
        Repeindre();
      }
      break;
    case kMm:
    case kCm:
      if (une_cotation_deja_ajouter && une_cotation != nullptr) {
        TransferData(TDirT_GetData);
        Echelle(une_cotation);
        une_cotation->calcul();
        Repeindre();
      }
      break;
    case kTaquets:
      if (une_cotation_deja_ajouter && une_cotation != nullptr) {
        if (check_avec_des_taquet->GetCheck()) {
          TransferData(TDirT_GetData);
          Ajoutation_des_taquets();
        } else {
          une_cotation->cotation.bool_check_Taquet = 0;
          une_cotation->calcul();
          Repeindre();
        }
      }
      break;
    case kEnPlus:
      if (une_cotation_deja_ajouter) {
        // With the flag cleared, Ajouter_la_cotation does not remove the present dimension. Its
        // entry stays in the list, so Cancel still takes it out and the rules still cover it.
        une_cotation_deja_ajouter = false;
        Ajouter_la_cotation();
      }
      break;
    default: break;
  }
  Suivre();
}

void TD_Create_cota::WMnum_edit_change(TMessage& msg) {
  // Only the distance field, control 100, triggers a new placement.
  if (std::int32_t(msg.WParam) == 100 && hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

// WParam holds the button's window handle and LParam the colour. The global is changed for the
// dimensions to come, and the one being edited is recoloured at once; dimensions kept earlier
// retain their colour.
void TD_Create_cota::WMSet_Painture_Control(TMessage& msg) {
  const auto bouton = reinterpret_cast<HWND>(msg.WParam);
  const auto couleur = COLORREF(msg.LParam);
  if (bouton == color_array_button->hwindow) {
    couleur_des_empenages = couleur;
    if (une_cotation_deja_ajouter && une_cotation != nullptr) une_cotation->brush1.lbColor = couleur;
  } else if (bouton == color_texte_button->hwindow) {
    couleur_du_texte_de_cotation = couleur;
    if (une_cotation_deja_ajouter && une_cotation != nullptr) une_cotation->cotation.la_couleur_texte_cotation = couleur;
  } else {
    return;
  }
  if (une_cotation != nullptr) une_cotation->calcul();
  Repeindre();
}

// Gives each node of the dimensions placed in this session a rule that holds it at a set distance
// and angle from A or B. Nodes are identified in rules by name, so unnamed ones, including all
// those of the reference shape, are named first.
void TD_Create_cota::Lier_par_des_regles() {
  TDisque_window* w = Disque_window;
  TCalque* c = calque();
  if (w == nullptr || c == nullptr || element_de_reference == nullptr) return;
  tcol_plan* dessin = w->wmsg.col_dessin;
  TestNode* A = noeud(element_de_reference, an_index_first_of_them);
  TestNode* B = noeud(element_de_reference, an_index_follow_by_it);
  if (A == nullptr || B == nullptr) return;
  for (std::int32_t i = 0; i < element_de_reference->elements->count(); ++i)
    nommer(dessin, element_de_reference->elements->noeud(i));
  // The window's rule collection is created on first need; later rules are added to the same one.
  if (w->ma_collection_regle == nullptr) w->ma_collection_regle = new Tcol_rules;
  const std::int32_t d = _10mm_to_log_pouce(double(rec_create_cota.distance));
  // The rules keep the dimension on the side it was placed on.
  const std::int32_t rotation =
      arrondi(Angle_de_la_cotation(TPoint{A->x, A->y}, TPoint{B->x, B->y}, rec_create_cota.radio_270 != 0));
  metalist& l = *liste_des_element_ajouter_par_index;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    auto* t = dynamic_cast<tindex*>(l.at(i));
    if (t == nullptr || t->pos < 0 || t->pos >= c->count()) continue;
    auto* k = dynamic_cast<Tforme_dessin*>(c->forme(t->pos));
    if (k == nullptr || k->elements == nullptr) continue;
    for (std::int32_t j = 0; j < k->elements->count(); ++j) {
      TestNode* n = k->elements->noeud(j);
      if (n == nullptr) continue;
      nommer(dessin, n);
      auto* r = new TUne_rules;
      r->pour_ce_point = n->relational_name;
      // The dimension's first node was placed opposite A, so it follows A; the remaining ones
      // follow B.
      r->avec_ce_point = j == 0 ? A->relational_name : B->relational_name;
      r->radio_Position_angulary = -1;
      r->distance = d;
      r->rotation = rotation;
      w->ma_collection_regle->Add(r);
    }
  }
}

// The controls are read first because the tests below use the record. If nothing was placed yet,
// Ok places the dimension, which must happen before the rules are built from the list.
void TD_Create_cota::Ok() {
  TransferData(TDirT_GetData);
  if (!une_cotation_deja_ajouter) Ajouter_la_cotation();
  // Both boxes count: the "voir" box may still be ticked after the rules box was cleared, since
  // Suivre only disables it.
  TDisque_window::montrer_les_relations_de_cotation =
      rec_create_cota.avec_des_regles_de_relation != 0 && rec_create_cota.visualiser_les_regles != 0;
  if (rec_create_cota.avec_des_regles_de_relation != 0) Lier_par_des_regles();
  ThelpDialog::Ok();
}

TD_Cotation_Afficher_les_relations::TD_Cotation_Afficher_les_relations(TWinbase* owner, Tforme_dessin* r,
                                                                       std::int32_t p, std::int32_t s,
                                                                       std::int32_t d)
    : ThelpDialog(owner, kNomRelations, kAide), reference(r), premier(p), suivant(s), depuis(d) {
  new Tedit(this, 1000, 25, 0);
  new Tedit(this, 1001, 25, 0);
  new TListBox(this, 1002, 256, 0);
}

void TD_Cotation_Afficher_les_relations::Setupwindow() {
  ThelpDialog::Setupwindow();
  TestNode* A = noeud(reference, premier);
  TestNode* B = noeud(reference, suivant);
  SetWindowTextA(GetDlgItem(hwindow, 1000), A != nullptr ? A->relational_name : "");
  SetWindowTextA(GetDlgItem(hwindow, 1001), B != nullptr ? B->relational_name : "");
  TDisque_window* w = Disque_window;
  TCalque* c = w != nullptr && w->wmsg.col_dessin != nullptr ? w->wmsg.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  HWND liste = GetDlgItem(hwindow, 1002);
  // Elements from this index on were added after the dimension dialog opened. Those that are not
  // drawing shapes are skipped.
  for (std::int32_t i = std::max(depuis, 0); i < c->count(); ++i) {
    auto* k = dynamic_cast<Tforme_dessin*>(c->forme(i));
    if (k == nullptr || k->elements == nullptr) continue;
    // Two nodes named n1 and n2 give: Déplacement des points " n1 - n2 ".
    std::string t = "Déplacement des points \" ";
    for (std::int32_t j = 0; j < k->elements->count(); ++j) {
      if (j > 0) t += "- ";
      if (TestNode* n = k->elements->noeud(j)) t += std::string(n->relational_name) + " ";
    }
    t += "\"";
    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
  }
}

// True only when the dialog ends with Ok; a null shape returns false without opening it.
bool Creer_une_cotation(TDisque_window& w, Tforme_dessin* forme, std::int32_t premier, std::int32_t suivant) {
  if (forme == nullptr) return false;
  TD_Create_cota d(&w, forme, premier, suivant);
  return d.Execdialog(w.hwindow) == IDOK;
}

// The shape passed in is not used: the dialog shows what derniere_cotation recorded at the last
// opening of the dimension dialog.
bool Afficher_les_relations_de_la_cotation(TDisque_window& w, Tforme_dessin*) {
  const Tderniere_cotation& k = derniere_cotation;
  TD_Cotation_Afficher_les_relations d(&w, k.reference, k.premier, k.suivant, k.depuis);
  return d.Execdialog(w.hwindow) == IDOK;
}
