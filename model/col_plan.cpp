// The drawing: its layers and active layer, the selection over layers,
// the painting of every visible layer in the three renderers, and the frame
// search and move of everything with one worker per layer.

#include "model/col_plan.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec

#include <cstring>  // memcpy
#include <memory>   // unique_ptr

#include "framework/color_button.h"  // palette_couleurs: the program palette
#include "model/col_plan_filaire.h"  // vue_filaire
#include "model/elements_remplaces.h"  // Annoncer_les_elements_remplaces
#include "model/col_plan_points.h"   // compte_le_nombre_de_point
#include "model/dessin_courant.h"    // dessin_ouvert
#include "model/col_plan_rendu.h"    // PeintureDesCalques
#include "model/font_ob2.h"          // elementlist, polyNode
#include "model/o_tabpt.h"           // rendu_complet
#include "model/peinture_en_bandes.h"  // Formes_cachees
#include "model/disque_window_base_globals.h"  // peinture_progressive
#include "framework/status_line.h"   // Unit_status
#include "framework/wbase.h"         // TWinbase::Erreur
#include "model/wformes.h"           // TForme
#include "platform/system/clock.h"  // GetTickCount
#include "platform/gdi/gdi.h"        // pens and brushes
#include "platform/vcl/classes.h"    // TStringList
#include "foundation/trec_pref.h"         // bool_check_inverser_le_sens_d_affichage_des_calques

// When true, every layer is painted as outlines, whatever its own visible value.
bool contour_seulement = false;

// The reference below views the palette's bytes as a table of 8 x 16 x 4 = 512 bytes. If the
// palette changed size, the cast would still compile and the indices would be wrong, so the build
// stops here instead.
static_assert(sizeof(palette_couleurs) == sizeof(std::uint32_t[8][16]), "the palette is 8 rows of 16 colours");
// This is a view of the program palette, not a copy: writing through it changes palette_couleurs
// itself.
std::uint32_t (&table_couleur_par_defaut)[8][16] =
    *reinterpret_cast<std::uint32_t (*)[8][16]>(palette_couleurs.data());

// The list is created as owner of its layers, and a drawing starts with one layer. The colour
// table is copied, so a later change of the program palette does not reach a drawing already made.
tcol_plan::tcol_plan()
    : list_calque(std::make_unique<TObjectList>(true)), annuler_liste(std::make_unique<Tannuler_list>()) {
  list_calque->Add(new TCalque("Calque"));
  std::memcpy(table_couleur, table_couleur_par_defaut, sizeof table_couleur);
}

// The order matters: holders of elements are told first, then each layer frees its elements, and
// the layers themselves go last, when the owning list is destroyed with the other members.
tcol_plan::~tcol_plan() {
  // The shapes must not reach a drawing that is going.
  if (dessin_ouvert == this) dessin_ouvert = nullptr;
  // Whatever holds its elements lets go of them while they are alive.
  Annoncer_les_elements_remplaces(*this);
  // The try is inside the loop, so a failure in one layer does not keep the others from being
  // freed.
  for (std::int32_t i = compte_tout_les_plans() - 1; i >= 0; --i) {
    try {
      if (TCalque* c = calque(i)) c->FreeAll();
    } catch (...) {
      // A destructor lets nothing out: the remaining layers are still freed.
      Signaler_l_echec("Libération d'un calque");
    }
  }
}

// ---- layers

TCalque* tcol_plan::calque(std::int32_t i) const {
  // An index out of range, -1 included, gives null instead of an error. The loops and the worker
  // functions count on this and test the pointer.
  if (!list_calque || i < 0 || i >= list_calque->Count()) return nullptr;
  return dynamic_cast<TCalque*>(static_cast<TObject*>(list_calque->Items(i)));
}

std::int32_t tcol_plan::compte_tout_les_plans() const { return list_calque ? list_calque->Count() : 0; }

// Makes a layer when none is active, so adding a shape always finds a place. With two layers and
// none active, the new one gets index 2, becomes active and is named "Calque 3".
TCalque* tcol_plan::Get_calque_actif() {
  if (TCalque* c = calque_actif()) return c;
  const std::int32_t n = compte_tout_les_plans();
  index_actif = n;
  // The unique_ptr covers the moment before the list owns the layer: if Add throws, the layer is
  // freed. After Add the list is the owner, so release gives up the pointer without deleting it.
  auto c = std::make_unique<TCalque>("Calque " + std::to_string(n + 1));
  list_calque->Add(c.get());
  return c.release();
}

void tcol_plan::Supprimer_les_calques_vides() {
  // Goes backwards because removing layer i shifts those after it, which have been handled
  // already.
  for (std::int32_t i = compte_tout_les_plans() - 1; i >= 0; --i) {
    TCalque* c = calque(i);
    if (c == nullptr) continue;
    // Null references are dropped before the count, otherwise a layer holding nothing else would
    // not be seen as empty.
    c->supprimer_les_reference_de_forme_a_nil();
    if (c->count() == 0) Retirer_le_calque(*this, i);
  }
}

// debut is the tick count at which the command began. The answer is false when there is nothing to
// add: an empty layer, or one already wholly selected. The unsigned subtraction stays right when
// GetTickCount wraps to 0, and no message is shown for a time of 0.
bool tcol_plan::select_all(std::uint32_t debut) {
  TCalque* c = Get_calque_actif();
  if (c == nullptr || c->count() == 0 || c->count_sel() == c->count()) return false;
  c->tout_selectionner();
  if (const std::uint32_t maintenant = GetTickCount(); maintenant != debut)
    Unit_status::Show_a_message(Unit_status::textes::temps_d_execution(std::int32_t(maintenant - debut)).c_str(), 2400,
                                kStatusNoir, -1);
  return true;
}

void tcol_plan::Add(node* shape) {
  TCalque* c = Get_calque_actif();
  if (c == nullptr) {
    index_actif = 0;
    c = new TCalque("Nouveau calque");
    list_calque->Add(c);
  }
  // The qualified name picks metalist's own insert, whatever the layer classes declare under that
  // name.
  c->metalist::insert(shape);
}

// Adds up count() over all layers, hidden ones too; the frame search uses it to set found.
std::int32_t tcol_plan::count_tout() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i)) n += c->count();
  return n;
}

std::int32_t tcol_plan::compte_le_nombre_de_point() {
  std::int32_t visibles = 0;
  // The leading :: reaches the free function of the same name; without it the member would be
  // found first. The count of visible points is not passed on.
  return ::compte_le_nombre_de_point(*this, visibles);
}

std::int32_t tcol_plan::Compte_tout(bool membres) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i)) n += c->Compte_tout(membres);
  return n;
}

std::int32_t tcol_plan::Compte_tout_les_groupes() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
    if (TCalque* c = calque(i)) n += c->Compte_tout_les_groupes();
  }
  return n;
}

// ---- selection of the active layer

std::int32_t tcol_plan::count_sel() const {
  // This method and the ones after it up to get_dess_attributs act on the active layer alone.
  // Without one they answer 0, null or false, or do nothing, so callers need no test of their own.
  TCalque* c = calque_actif();
  return c ? c->count_sel() : 0;
}

TForme* tcol_plan::last_selection() {
  TCalque* c = calque_actif();
  return c ? c->last_selection() : nullptr;
}

TForme* tcol_plan::first_selection() {
  TCalque* c = calque_actif();
  return c ? c->first_selection() : nullptr;
}

void tcol_plan::select_premier() {
  if (TCalque* c = calque_actif()) c->select_premier();
}

void tcol_plan::select_dernier() {
  if (TCalque* c = calque_actif()) c->select_dernier();
}

void tcol_plan::deplace(std::int32_t dx, std::int32_t dy) {
  if (TCalque* c = calque_actif()) c->deplace(dx, dy);
}

// The drawing keeps its own copy of the layer's frame in rect_select. It is as fresh as the last
// call here, and a false answer leaves the former frame in place.
bool tcol_plan::cherche_le_cadre() {
  TCalque* c = calque_actif();
  if (c == nullptr) return false;
  c->cherche_le_cadre();
  rect_select->rect = c->rect_select->rect;
  return true;
}

void tcol_plan::lasso(std::uint32_t key_state, const TRect& r, bool wholly_inside) {
  if (TCalque* c = calque_actif()) c->lasso(key_state, r, wholly_inside);
}

void tcol_plan::deforme(Tdeform* d) {
  if (TCalque* c = calque_actif()) c->deforme(d);
}

void tcol_plan::get_dess_attributs(TQA_Quelle_attributs quoi) {
  if (TCalque* c = calque_actif()) c->get_dess_attributs(quoi);
}

// Clears hidden layers too, so a selection made before a layer was hidden does not linger.
void tcol_plan::vide_toutes_les_selections() {
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i)) c->vide_selection();
}

bool tcol_plan::is_selection(const TPoint& p, bool add) {
  try {
    // A pick without Shift starts a new selection, also when it hits
    // nothing: a click on empty paper clears the selection.
    if (!add) vide_toutes_les_selections();
    // From the top layer down: the first visible layer with a hit keeps
    // its selection and becomes active, as the arrow tool expects.
    for (std::int32_t i = compte_tout_les_plans() - 1; i >= 0; --i) {
      TCalque* c = calque(i);
      if (c == nullptr || c->visible == 0) continue;
      // The probe decides whether the layer is hit at all; only then does the tcol_dessin_main
      // version change the selection. index_actif follows afterwards, since the selection methods
      // read only the active layer.
      std::int32_t touche = -1;
      if (!c->is_selection_calque(p, touche)) continue;
      c->tcol_dessin_main::is_selection(p, add);
      index_actif = i;
      return true;
    }
  } catch (...) {
    Signaler_l_echec("La sélection n'a pas pu être faite");
  }
  return false;
}

// ---- painting

namespace {

// visible holds more than yes or no: 0 hides the layer, 2 paints it as outlines, and other values
// paint it whole unless contour_seulement is set.
bool calque_en_contour(const TCalque* c) { return c->visible == 2 || contour_seulement; }

// The layers in painting order: from the last when the preference asks it.
std::vector<std::int32_t> ordre_de_peinture(std::int32_t n) {
  // For three layers this gives 0, 1, 2, or 2, 1, 0 when the preference is set. The last index is
  // painted over the others, so the preference changes which layer ends on top.
  std::vector<std::int32_t> ordre;
  const bool inverse = trec_pref.bool_check_inverser_le_sens_d_affichage_des_calques != 0;
  for (std::int32_t k = 0; k < n; ++k) ordre.push_back(inverse ? n - 1 - k : k);
  return ordre;
}

}  // namespace

// Paints with plain GDI. The PeintureDesCalques object lives for the whole call and is told of
// each layer just before it is painted, because the outline setting can differ from one layer to
// the next.
void tcol_plan::paint(HDC dc, TRect* clip, void* /*bar*/) {
  PeintureDesCalques peinture;
  auto peindre = [&](TCalque* c) {
    peinture.calque(c->visible, contour_seulement);
    if (!calque_en_contour(c)) {
      // The layer's colour is selected into the DC and _paint is called in place of paint, so the
      // shapes are drawn with that one pen and brush.
      if (bool_color_by_layer) {
        HPEN pen = CreatePen(PS_SOLID, 1, c->color_by_layer);
        HBRUSH brush = CreateSolidBrush(c->color_by_layer);
        HGDIOBJ old_pen = SelectObject(dc, pen);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        c->_paint(dc, clip);
        // The former objects go back first: GDI does not delete a pen or brush properly while it
        // is selected in a DC.
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
      } else {
        c->paint(dc, clip);
      }
      return;
    }
    // A black pen and an empty brush give the outlines. Stock objects belong to the system, so
    // they are deselected but not deleted.
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    c->_paint(dc, clip);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
  };
  // In this mode the active layer is painted whatever its visible value, and the others are not
  // painted at all.
  if (visible_actif) {
    if (TCalque* c = calque_actif()) peindre(c);
    return;
  }
  for (std::int32_t i : ordre_de_peinture(compte_tout_les_plans()))
    if (TCalque* c = calque(i); c && c->visible != 0) peindre(c);
}

// An exception from any layer ends the paint there and is reported: the layers already painted
// stay on the target and the caller gets no error.
void tcol_plan::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, void* bar) {
  PeintureDesCalques peinture;
  // The bands' painters find it set by the thread that started them.
  if (vue_filaire != bool_color_by_filier) vue_filaire = bool_color_by_filier;
  try {
    auto peindre = [&](TCalque* c) {
      peinture.calque(c->visible, contour_seulement);
      c->rozo(bitmap, dc, nullptr, g, clip, zoom, bar, bool_color_by_layer, bool_color_by_filier, c->color_by_layer);
    };
    if (visible_actif) {
      if (TCalque* c = calque_actif()) peindre(c);
      return;
    }
    for (std::int32_t i : ordre_de_peinture(compte_tout_les_plans()))
      if (TCalque* c = calque(i); c && c->visible != 0) peindre(c);
  } catch (...) {
    Signaler_l_echec("Le dessin n'a pas été peint en entier");
  }
}

// Finds the shapes that opaque ones above them cover entirely, so that a paint can leave them out.
// An empty result is a valid answer and means that nothing may be skipped.
Formes_cachees tcol_plan::chercher_les_formes_cachees(const Vue_de_peinture& vue, std::int32_t largeur,
                                                     std::int32_t hauteur, std::int32_t ouvriers) {
  Formes_cachees cachees;
  // A view of outlines fills nothing; a progressive paint is watched shape
  // by shape.
  if (bool_color_by_filier || peinture_progressive != 0) return cachees;
  Couverture_opaque couverture(largeur, hauteur);
  // The layers in the order rozo paints them (the search walks them back).
  std::vector<TCalque*> calques;
  // This choice of layers must stay the same as in rozo. A layer counted here but not painted
  // there would hide shapes that nothing covers on the screen.
  if (visible_actif) {
    if (TCalque* c = calque_actif()) calques.push_back(c);
  } else {
    for (std::int32_t i : ordre_de_peinture(compte_tout_les_plans()))
      if (TCalque* c = calque(i); c && c->visible != 0) calques.push_back(c);
  }
  std::vector<Calque_a_chercher> a_chercher;
  a_chercher.reserve(calques.size());
  // Each layer's flag comes from the same two values that rozo gives to peinture.calque, so the
  // search judges a layer by the way it will be painted.
  for (TCalque* c : calques) a_chercher.push_back({c, rendu_complet_du_calque(c->visible, contour_seulement)});
  ::chercher_les_formes_cachees(a_chercher, vue, ouvriers, couverture, cachees);
  return cachees;
}

// There is no try here, so a failure reaches the caller. Also unlike paint and rozo, a missing
// active layer in the active-only mode is shown as an error instead of leaving the picture as it
// was.
void tcol_plan::Zorid(Tdbbitmap* cible, Tdbbitmap* masque, TRect* clip, TRect* clip2, double zoom) {
  PeintureDesCalques peinture;
  // The bands' painters find it set by the thread that started them.
  if (vue_filaire != bool_color_by_filier) vue_filaire = bool_color_by_filier;
  auto peindre = [&](TCalque* c) {
    peinture.calque(c->visible, contour_seulement);
    c->tcol_dessin_main::Zorid(cible, masque, clip, clip2, zoom);
  };
  if (visible_actif) {
    if (TCalque* c = calque_actif())
      peindre(c);
    else
      TWinbase::Erreur("N°33 tcol_plan.Zorid=nil Ligne 4428");
    return;
  }
  for (std::int32_t i : ordre_de_peinture(compte_tout_les_plans()))
    if (TCalque* c = calque(i); c && c->visible != 0) peindre(c);
}

void tcol_plan::rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, float zoom, TRect* clip) {
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i); c && c->visible != 0) c->tcol_dessin_main::rozo_les_positions_des_points(dc, g, clip, zoom);
}

// Does nothing without an active layer, and does not look at whether that layer is hidden.
void tcol_plan::rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // The selection is painted as its layer is, fills and all: outside a
  // window's paint the shared switch is off and would leave them out.
  PeintureDesCalques peinture;
  peinture.calque(c->visible, contour_seulement);
  c->rozo_sel(bitmap, dc, g, zoom);
}

// ---- frame and move of everything

namespace {

// Handed to the workers as a void pointer. It lives on the stack of the method that starts them,
// so it has to outlast them. rectangles is null for a move, which does not read it.
struct ToutParCalque {
  tcol_plan* plan;
  std::vector<TRect>* rectangles;
  std::int32_t deltax, deltay;
};

// index is the band's number and premier to dernier its layers, both ends included. Each band
// widens only its own rectangle, so the workers need no lock. The local trouve is not passed back.
void TThread_cherche_le_cadre_de_tout(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<ToutParCalque*>(c);
  bool trouve = false;
  for (std::int32_t i = premier; i <= dernier; ++i)
    if (TCalque* calque = ctx->plan->calque(i))
      calque->Cherche_le_cadre_de_tout_les_cadres((*ctx->rectangles)[std::size_t(index)], trouve);
}

// Bands must not share a layer: one found in two bands would be moved twice, and by two threads at
// once.
void TThread_deplacement_tout(void* c, std::int32_t, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<ToutParCalque*>(c);
  for (std::int32_t i = premier; i <= dernier; ++i)
    if (TCalque* calque = ctx->plan->calque(i)) calque->Deplace_tout(ctx->deltax, ctx->deltay);
}

}  // namespace

void tcol_plan::cherche_le_cadre_de_tout_les_cadres(bool& found) {
  found = false;
  const std::int32_t l = compte_tout_les_plans() - 1;
  bandes_de_la_derniere_repartition.clear();
  // l is the last index, so l < 1 means one layer or none, for which workers would bring nothing.
  if (monocoeur() || l < 1) {
    rect_select->rect = kCadreVide;
    try {
      for (std::int32_t i = 0; i <= l; ++i)
        if (TCalque* c = calque(i)) c->Cherche_le_cadre_de_tout_les_cadres(rect_select->rect, found);
    } catch (...) {
      Signaler_l_echec("Le cadre du dessin n'a pas pu être calculé");
    }
    return;
  }
  try {
    // One rectangle per layer is enough, as there is no use for more bands than layers. Each
    // starts as kCadreVide, and those no band uses stay so.
    std::vector<TRect> rectangles(std::size_t(l + 1), kCadreVide);
    ToutParCalque ctx{this, &rectangles, 0, 0};
    repartir_sur_des_workers(bandes_de_travail(l, l + 1), TThread_cherche_le_cadre_de_tout, &ctx);
    rect_select->rect = kCadreVide;
    // The merge is made on the calling thread once the bands are finished, so rect_select is never
    // written by a worker.
    for (const TRect& r : rectangles) elargir_le_cadre(rect_select->rect, r);
    // The bands do not return their flags, so found is taken from the element count. It is the
    // last step: after a failure in this branch, found is still the false set at the start.
    found = count_tout() != 0;
  } catch (...) {
    Signaler_l_echec("Le cadre du dessin n'a pas pu être calculé");
  }
}

// Gives the same frame through r and leaves rect_select alone, with no workers. With no element at
// all, r stays kCadreVide.
void tcol_plan::Cherche_le_cadre_de_tout_les_plans(TRect& r) {
  r = kCadreVide;
  bool trouve = false;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i)) c->Cherche_le_cadre_de_tout_les_cadres(r, trouve);
}

// Moves the elements of all layers, hidden ones included, while deplace moves the selection of the
// active layer. Nothing is rolled back on a failure: layers already moved keep their new place.
void tcol_plan::Deplace_tout(std::int32_t dx, std::int32_t dy) {
  const std::int32_t n = compte_tout_les_plans();
  bandes_de_la_derniere_repartition.clear();
  try {
    // With one core or a single layer the move runs on the calling thread. Otherwise the layers
    // are shared out with the same arguments as in the frame search, the last index and the count:
    // 3 and 4 for four layers.
    if (monocoeur() || n <= 1) {
      for (std::int32_t i = 0; i < n; ++i)
        if (TCalque* c = calque(i)) c->Deplace_tout(dx, dy);
      return;
    }
    ToutParCalque ctx{this, nullptr, dx, dy};
    repartir_sur_des_workers(bandes_de_travail(n - 1, n), TThread_deplacement_tout, &ctx);
  } catch (...) {
    Signaler_l_echec("Le déplacement du dessin s'est arrêté avant la fin");
  }
}
