/*
 * Lists the straight or angular guides of the current drawing and lets the user add, move, colour,
 * hide or delete them. The list rows carry pointers to the guides themselves, and a row number
 * serves as an index into the collection shown, so each change to a collection is followed by
 * `Fill_liste_guides`. Clicks, changes in the edit and posted requests meet in `WMCOMMAND`, which
 * acts and then updates the buttons from the selection. `etat_des_guides` holds the kind shown,
 * the colour for new guides and the drawing switches beyond the life of the dialog. The snapping
 * code reaches the dialog through the nested `Tvue`, which is withdrawn on closing.
 */
#include "dialogs/d_liste_guide.h"

#include <cmath>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Objet_du_placement, Basculer_le_placement, Fermeture_du_placement
#include "foundation/k_derodez.h"      // unite_affichage
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/trec_pref.h"      // the rulers' coefficient
#include "foundation/uregedit.h"
#include "foundation/wutil.h"          // Real_to_pchar_format
#include "foundation/wutil_draw.h"     // text_out_find
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultFont
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "model/document_de_la_fenetre.h"
#include "model/elements_remplaces.h"  // Ecouter_les_elements_remplaces
#include "model/guides.h"
#include "model/view_mapping.h"  // my_lptodp, nom_unite_pouce
#include "pictures/drawsym.h"    // the eyes
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // DRAWITEMSTRUCT
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/accroche_guides.h"  // dialogue_liste_des_guides
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"  // Ttool_drawing

// Global rather than a member, so a reopened dialog comes back with the kind of guide and the
// colour last used.
Tetat_des_guides etat_des_guides;
TDial_liste_guide_dlg* Dial_liste_guide = nullptr;

namespace {

constexpr std::int32_t kNom = 1691;  // "D_LIST_GUIDE"
constexpr std::int32_t kAide = 1148;
constexpr std::int32_t kCommande = 281;
// Key under which the dialog notes that it is open; the constructor writes it and the closing code
// receives it.
constexpr const char* kCle = "Afficher la liste des guides";
constexpr const char* kSection = "guide";
constexpr const char* kCleXor = "Xor drawing for guide";
constexpr const char* kCleNot = "Not drawing for guide";
constexpr const char* kCleSecondaire = "Display guides on the second screen";

constexpr std::int32_t kXor = 100, kHori = 101, kVerti = 102, kListe = 103, kNot = 104, kNonOrtho = 105;
constexpr std::int32_t kAjouter = 200, kPositionner = 201, kSupprimer = 202, kEdition = 300, kCouleur = 400;
constexpr std::int32_t kStaticPosition = 600, kVisibilite = 1000, kNombre = 1300, kStaticNombre = 1301;
constexpr std::int32_t kSecondaire = 1016;

std::string nom_du_dialogue() {
  char t[101] = {0};
  LoadStringA(nullptr, kNom, t, 100);
  return t;
}

// Only the exact text "Oui" counts as set; a missing key falls back to "Non" and so to false.
bool oui(const char* cle) {
  char t[16] = {0};
  RegGetPrivateProfileString(kSection, cle, "Non", t, sizeof t);
  return std::string(t) == "Oui";
}
void ecrire(const char* cle, bool valeur) { RegWritePrivateProfileString(kSection, cle, valeur ? "Oui" : "Non"); }

// The rulers' scale in percent. Zero is read as 100, which also protects the division in
// `Position_tapee_du_guide`.
std::int32_t coefficient() {
  const std::int32_t c = trec_pref.int_edit_coefficient_des_regles;
  return c == 0 ? 100 : c;
}

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// A guide that carries a visibility flag (the long guides).
T_index_color* avec_visibilite(node* g) { return dynamic_cast<T_index_color*>(g); }

// The guide classes have no common colour member here, hence the casts. A null pointer fails all
// three and gives 0, black. A new class of guide needs a branch both here and in `colorer`.
COLORREF couleur_du_guide(node* g) {
  if (auto* m = dynamic_cast<T_Mini_Guide*>(g)) return m->color;
  if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) return a->color;
  if (auto* t = dynamic_cast<T_index_color*>(g)) return t->color;
  return 0;
}

void colorer(node* g, COLORREF c) {
  if (auto* m = dynamic_cast<T_Mini_Guide*>(g)) m->color = c;
  else if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) a->color = c;
  else if (auto* t = dynamic_cast<T_index_color*>(g)) t->color = c;
}

// The coordinate a straight guide sets along the axis listed: a long
// guide's pos, a mini guide's x (vertical) or y (horizontal).
std::int32_t* coordonnee_du_guide(node* g, bool horizontal) {
  // The result points into the guide, so `Positionner` can write the new position through it. A
  // guide with neither coordinate gives null, and the callers test for that.
  if (auto* t = dynamic_cast<tindex*>(g)) return &t->pos;
  if (auto* m = dynamic_cast<T_Mini_Guide*>(g)) return horizontal ? &m->y : &m->x;
  return nullptr;
}

void montrer(HWND dialogue, std::int32_t id, bool oui_) {
  if (HWND h = GetDlgItem(dialogue, id)) ShowWindow(h, oui_ ? SW_SHOW : SW_HIDE);
}
void activer(HWND dialogue, std::int32_t id, bool oui_) {
  if (HWND h = GetDlgItem(dialogue, id)) EnableWindow(h, oui_ ? TRUE : FALSE);
}

// The colour button: the chosen straight guide's colour, else the colour
// of the guides made here.
class Tcolor_guide_button : public Tcolor_degra_button {
 public:
  Tcolor_guide_button(TDial_liste_guide_dlg* d, std::int32_t id, std::int32_t aide)
      : Tcolor_degra_button(d, id, aide), dialogue(d) {}
  COLORREF get_color() override { return dialogue->couleur_du_bouton(); }

 private:
  TDial_liste_guide_dlg* dialogue;
};

}  // namespace

// What the tool owner's snapping sees of the dialog.
class TDial_liste_guide_dlg::Tvue : public TDial_liste_guide {
 public:
  // Holds a plain reference to the dialog, which creates it and deletes it in its destructor; the
  // view must not be used after that.
  explicit Tvue(TDial_liste_guide_dlg& d) : d(d) {}
  std::int32_t genre_de_la_liste() const override { return etat_des_guides.genre; }
  bool radio_hori_coche() const override { return d.radio_hori->GetCheck(); }
  bool radio_verti_coche() const override { return d.radio_verti->GetCheck(); }
  bool radio_non_ortho_coche() const override { return d.radio_non_ortho->GetCheck(); }
  // Changes the radios and the kind together but not the rows; the list shows the angular guides
  // after a call to `Fill_liste_guides`.
  void cocher_radio_non_ortho() override {
    d.radio_non_ortho->Check();
    d.radio_hori->Uncheck();
    d.radio_verti->Uncheck();
    etat_des_guides.genre = t_show_guide_non_ortho;
  }
  // Knows two kinds only: anything but vertical, the angular kind included, switches to
  // horizontal. As above, the rows stay until the list is filled again.
  void montrer_le_genre(std::int32_t genre) override {
    const bool verti = genre == t_show_guide_verticaux;
    d.radio_verti->SetCheck(verti ? -1 : 0);
    d.radio_hori->SetCheck(verti ? 0 : -1);
    d.radio_non_ortho->Uncheck();
    etat_des_guides.genre = verti ? t_show_guide_verticaux : t_show_guide_horizontaux;
  }
  void Fill_liste_guides() override { d.Fill_liste_guides(); }
  std::int32_t nombre_d_elements() const override { return d.list_guide->GetCount(); }
  // The item data is the guide's own address, valid as long as the guide stays in its collection.
  node* donnee_de_l_element(std::int32_t i) const override { return static_cast<node*>(d.list_guide->GetItemData(i)); }
  std::int32_t GetSelIndex() const override { return d.list_guide->GetSelIndex(); }
  void SetSelIndex(std::int32_t i) override { d.list_guide->SetSelIndex(i); }
  // Sent: the command has been carried out, and the list may have been rebuilt, when this returns.
  // `Post_Commande` queues it instead. Both do nothing without a window.
  void Send_Commande(std::int32_t id, std::int32_t n) override {
    if (d.hwindow != nullptr) SendMessageA(d.hwindow, WM_COMMAND, MAKEWPARAM(id, n), 0);
  }
  void Post_Commande(std::int32_t id, std::int32_t n) override {
    if (d.hwindow != nullptr) PostMessageA(d.hwindow, WM_COMMAND, MAKEWPARAM(id, n), 0);
  }

 private:
  TDial_liste_guide_dlg& d;
};

// Nothing in the dialog calls this, yet `Setupwindow` copies these switches into the drawing, so
// they have to be read before it opens.
void Lire_les_reglages_des_guides() {
  etat_des_guides.dessin_xor = oui(kCleXor);
  etat_des_guides.dessin_not = oui(kCleNot);
  etat_des_guides.ecran_secondaire = oui(kCleSecondaire);
}

std::int32_t get_identifiant_list_box() { return kListe; }
std::int32_t get_identifiant_horizontal() { return kHori; }
std::int32_t get_identifiant_vertical() { return kVerti; }
std::int32_t get_identifiant_non_ortho() { return kNonOrtho; }

// Turns a position in twips into the whole number shown in the edit, scaled by `c` percent. In
// centimetres the number counts tenths of a millimetre: 1440 at 100 gives 254, at 200 it gives
// 508. In metres it counts whole millimetres, and `pos / 10` is an integer division: 1440 gives
// 25. In inches and twips it stays in twips. Pixels and percent return false and leave `v`
// untouched.
bool Valeur_de_l_edition_du_guide(std::int32_t unite, std::int32_t c, std::int32_t pos, std::int32_t& v) {
  switch (unite) {
    case TCorrd_Centimetre: v = log_pouce_to_10mm(double(c) * pos / 100); return true;
    case TCorrd_Metre: v = log_pouce_to_10mm(double(pos / 10) * c / 100); return true;
    case TCorrd_Pouce:
    case TCorrd_Twips: v = arrondi(double(c) * pos / 100); return true;
    default: return false;
  }
}

// The way back from the edit to twips. Moving a guide divides by the coefficient, adding one takes
// the number as it is: 254 in centimetres at a coefficient of 200 places a new guide at 1440 and
// moves an existing one to 720. `c` must not be zero; `coefficient()` sees to that.
bool Position_tapee_du_guide(std::int32_t unite, std::int32_t c, std::int32_t v, bool ajouter, std::int32_t& pos) {
  const double k = double(c) / 100;
  switch (unite) {
    case TCorrd_Centimetre: pos = _10mm_to_log_pouce(ajouter ? double(v) : v / k); return true;
    case TCorrd_Metre: pos = _10mm_to_log_pouce(ajouter ? 10.0 * v : 10.0 * v / k); return true;
    case TCorrd_Pouce:
    case TCorrd_Twips: pos = ajouter ? v : arrondi(v / k); return true;
    default: return false;
  }
}

// `d` is the distance from the rulers' origin in twips, `page` the page size along the same axis.
// In centimetres 1440 at 100 gives 2.54, in inches 1.00. Twips and percent ignore the coefficient.
// `nom` is set on each path, even where a page size of 0 leads to "? " instead of a division by
// zero.
std::string Texte_de_la_position_du_guide(std::int32_t unite, std::int32_t c, double d, std::int32_t page,
                                          std::string& nom) {
  char t[128] = {0};
  switch (unite) {
    case TCorrd_Centimetre:
    case TCorrd_Metre:
      nom = unite == TCorrd_Centimetre ? "Cm" : "Mètre";
      Real_to_pchar_format(log_pouce_to_10mm_real(d) / 100 * c / 100, t, 6, 2);
      return t;
    case TCorrd_Pouce:
      nom = nom_unite_pouce;
      Real_to_pchar_format(d * c / 1440 / 100, t, 6, 2);
      return t;
    case TCorrd_Twips: nom = "Twips"; return std::to_string(arrondi(d));
    case TCorrd_Pourcent:
      nom = "Pourcent %";
      if (page == 0) return "? ";
      Real_to_pchar_format(d / page * 100, t, 1, 2);
      return t;
    default: nom = "Pixel"; return std::to_string(arrondi(d));
  }
}

// The angle is kept in radians and shown in degrees: pi / 4 gives 45.
std::string Texte_de_l_angle_du_guide(double angle) {
  char t[64] = {0};
  Real_to_pchar_format(angle * 180 / std::numbers::pi, t, 3, 2);
  return std::string("Angle ") + t + " °";
}

// Besides creating the controls, it registers the dialog twice: as the open dialog for the menu
// command, and through `vue` for the snapping. Both entries have to be withdrawn before the object
// goes.
TDial_liste_guide_dlg::TDial_liste_guide_dlg(TWinbase* owner)
    : Taidedlgwindow_mini(owner, nom_du_dialogue().c_str(), kAide) {
  check_xor = new Tcheckbox(this, kXor, 0);
  check_not = new Tcheckbox(this, kNot, 0);
  radio_hori = new Tradiobutton(this, kHori, 0);
  radio_verti = new Tradiobutton(this, kVerti, 0);
  radio_non_ortho = new Tradiobutton(this, kNonOrtho, 0);
  new TGroupebox(this, 800, 0);
  list_guide = new TListBox(this, kListe, 0, 0);
  edit_position = new TNumEdit_plus_moins(this, kEdition, 5, -100000, 100000, 0);
  // With this on, a change in the edit reaches `WMnum_edit_change` and moves the chosen guide
  // without a press on the button.
  edit_position->bool_Enable_Previent_ton_Parent = true;
  edit_nombre_de_guide = new Tedit(this, kNombre, 100, 0);
  static_position_ou_angle = new Tstatic(this, kStaticPosition, 0);
  static_nombre_du_guide = new Tstatic(this, kStaticNombre, 0);
  couleur_guide = new Tcolor_guide_button(this, kCouleur, 6036);
  guides_sur_l_ecran_secondaire = new Tcheckbox(this, kSecondaire, 0);
  new Tstatic(this, 1, 0);
  vue = new Tvue(*this);
  Dial_liste_guide = this;
  dialogue_liste_des_guides = vue;
  Ecrire_l_etat_du_placement(kCle, true);
  // The list holds the window's guides themselves: a drawing read or made
  // in place of the window's brings guides of its own and frees the old
  // ones. The list is emptied at the notice and filled again once the new
  // drawing is in place.
  ecoute_des_elements_ = Ecouter_les_elements_remplaces([this](const tcol_plan& dessin) {
    TServices_de_la_fenetre* w = fenetre();
    // Another drawing being replaced does not concern this list; only the one in the current
    // window owns the guides shown.
    if (hwindow == nullptr || w == nullptr || &dessin != w->wmsg.col_dessin) return;
    // Emptied at once, because a repaint in the meantime would make `WMDRAWITEM` follow pointers
    // to freed guides.
    list_guide->ClearList();
    // The radio matching the kind now shown, so the posted command takes the same path as a click
    // and ends in `Fill_liste_guides`.
    const std::int32_t id = etat_des_guides.genre == t_show_guide_verticaux  ? kVerti
                            : etat_des_guides.genre == t_show_guide_non_ortho ? kNonOrtho
                                                                              : kHori;
    PostMessageA(hwindow, WM_COMMAND, WPARAM(id), 0);
  });
}

TDial_liste_guide_dlg::~TDial_liste_guide_dlg() {
  // First, since the registered function captures `this`.
  Ne_plus_ecouter_les_elements_remplaces(ecoute_des_elements_);
  // The snapping must lose its pointer before `vue` is deleted. The comparisons leave alone the
  // entries of a newer dialog that has registered in the meantime.
  if (dialogue_liste_des_guides == vue) dialogue_liste_des_guides = nullptr;
  if (Dial_liste_guide == this) Dial_liste_guide = nullptr;
  delete vue;
}

// Folds two conditions into one test for the callers: there is a window, and it has a drawing.
TServices_de_la_fenetre* TDial_liste_guide_dlg::fenetre() const {
  TServices_de_la_fenetre* w = Disque_window_services();
  return w != nullptr && w->wmsg.col_dessin != nullptr ? w : nullptr;
}

// Gives the window's live collection, not a copy, and null without a drawing. Any kind other than
// vertical or horizontal falls to the angular guides.
Tcollec_guide* TDial_liste_guide_dlg::liste_montree() const {
  TServices_de_la_fenetre* w = fenetre();
  if (w == nullptr) return nullptr;
  switch (etat_des_guides.genre) {
    case t_show_guide_verticaux: return w->wmsg.colec_guide_verticale;
    case t_show_guide_horizontaux: return w->wmsg.colec_guide_horizontale;
    default: return w->wmsg.colec_guide_anglulaire;
  }
}

// Treats the selected row as the index in the collection, which holds because `Fill_liste_guides`
// adds the rows in the collection's order. `i` receives the selected row even when null is
// returned, and is -1 when nothing is selected or the list has no window.
node* TDial_liste_guide_dlg::guide_choisi(std::int32_t& i) const {
  i = list_guide != nullptr && list_guide->hwindow != nullptr ? list_guide->GetSelIndex() : -1;
  Tcollec_guide* l = liste_montree();
  if (l == nullptr || i < 0 || i >= l->count()) return nullptr;
  return l->at(i);
}

COLORREF TDial_liste_guide_dlg::couleur_du_bouton() const {
  std::int32_t i = -1;
  if (etat_des_guides.genre != t_show_guide_non_ortho)
    if (node* g = guide_choisi(i)) return couleur_du_guide(g);
  return etat_des_guides.couleur;
}

void TDial_liste_guide_dlg::Position_or_angle() {
  if (static_position_ou_angle == nullptr || static_position_ou_angle->hwindow == nullptr) return;
  const bool droit = radio_verti->GetCheck() || radio_hori->GetCheck();
  static_position_ou_angle->SetText(droit ? "Position" : "Angle");
}

// Rebuilds the list from the collection shown, then the count and the radios. Clearing drops the
// selection, so callers that want a row chosen afterwards call `Reselectionner`.
void TDial_liste_guide_dlg::Fill_liste_guides() {
  if (hwindow == nullptr) return;
  list_guide->ClearList();
  TServices_de_la_fenetre* w = fenetre();
  auto compte = [](Tcollec_guide* l) { return l != nullptr ? l->count() : 0; };
  const std::int32_t nv = w != nullptr ? compte(w->wmsg.colec_guide_verticale) : 0;
  const std::int32_t nh = w != nullptr ? compte(w->wmsg.colec_guide_horizontale) : 0;
  const std::int32_t na = w != nullptr ? compte(w->wmsg.colec_guide_anglulaire) : 0;
  if (Tcollec_guide* l = liste_montree()) {
    // Sorts the collection itself, not just the display, before the rows are added, so that rows
    // and indices agree.
    if (etat_des_guides.genre != t_show_guide_non_ortho) l->Trier_la_collection();
    for (std::int32_t i = 0; i < l->count(); ++i)
      if (node* g = l->at(i)) SendMessageA(list_guide->hwindow, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g));
  }
  const std::int32_t n = list_guide->GetCount();
  edit_nombre_de_guide->SetText(std::to_string(n).c_str());
  static_nombre_du_guide->SetText(n > 1 ? "Nombre de guides :" : "Nombre de guide :");
  // When only one straight kind has guides, the dialog switches to it. With 3 horizontal guides,
  // no others, and the vertical radio on, command 101 is posted; its handler turns the horizontal
  // radio on and fills again, and this time the test on the radio stops a second post.
  if (na == 0) {
    if (nv == 0 && nh != 0 && !radio_hori->GetCheck()) PostMessageA(hwindow, WM_COMMAND, kHori, 0);
    if (nh == 0 && nv != 0 && !radio_verti->GetCheck()) PostMessageA(hwindow, WM_COMMAND, kVerti, 0);
  }
  // A kind without guides cannot be chosen.
  activer(hwindow, kHori, nh != 0);
  activer(hwindow, kVerti, nv != 0);
  activer(hwindow, kNonOrtho, na != 0);
  Position_or_angle();
}

// Takes the two drawing modes from the document into the shared state and the boxes, the opposite
// direction to `Setupwindow`. The settings are not written.
void TDial_liste_guide_dlg::Actualisation() {
  if (hwindow == nullptr) return;
  const Tdocument_de_la_fenetre& d = document_de_la_fenetre();
  etat_des_guides.dessin_xor = d.guide_xor;
  etat_des_guides.dessin_not = d.guide_not;
  check_xor->SetCheck(d.guide_xor ? -1 : 0);
  check_not->SetCheck(d.guide_not ? -1 : 0);
  Position_or_angle();
}

// The radios are set from the kept kind before the list is filled, because `Fill_liste_guides`
// reads them to decide whether to switch kind.
void TDial_liste_guide_dlg::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  radio_hori->SetCheck(etat_des_guides.genre == t_show_guide_horizontaux ? -1 : 0);
  radio_verti->SetCheck(etat_des_guides.genre == t_show_guide_verticaux ? -1 : 0);
  radio_non_ortho->SetCheck(etat_des_guides.genre == t_show_guide_non_ortho ? -1 : 0);
  // The switches of the drawing follow those kept in the settings.
  if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable()) {
    d->guide_xor = etat_des_guides.dessin_xor;
    d->guide_not = etat_des_guides.dessin_not;
  }
  check_xor->SetCheck(etat_des_guides.dessin_xor ? -1 : 0);
  check_not->SetCheck(etat_des_guides.dessin_not ? -1 : 0);
  Fill_liste_guides();
  // Marks the 0 put into the edit as loaded, not typed; `WMnum_edit_change` would otherwise post a
  // move.
  chargement = true;
  edit_position->Set_num_value(0, false, 0);
  chargement = false;
  MainWindow_selection_changer();
  guides_sur_l_ecran_secondaire->SetCheck(etat_des_guides.ecran_secondaire ? -1 : 0);
  Position_or_angle();
  Montrer_les_boutons_selon_l_unite();
  // No row is chosen yet, so the buttons acting on a guide start disabled; `WMCOMMAND` enables
  // them once there is a selection.
  activer(hwindow, kSupprimer, false);
  activer(hwindow, kPositionner, false);
  activer(hwindow, kVisibilite, false);
}

// Hidden in inches only. In pixels or percent the buttons stay visible, and `Ajouter` and
// `Positionner` answer with a message that the unit cannot be typed.
void TDial_liste_guide_dlg::Montrer_les_boutons_selon_l_unite() {
  const bool pouce = unite_affichage == TCorrd_Pouce;
  montrer(hwindow, kAjouter, !pouce);
  montrer(hwindow, kPositionner, !pouce);
}

// The row is checked against the new count, as the list may have become shorter or empty since `i`
// was read.
void TDial_liste_guide_dlg::Reselectionner(std::int32_t i) {
  if (i >= 0 && i < list_guide->GetCount()) list_guide->SetSelIndex(i);
}

void TDial_liste_guide_dlg::Charger_l_edition() {
  std::int32_t i = -1;
  node* g = guide_choisi(i);
  if (g == nullptr) return;
  std::int32_t v = 0;
  bool defini = false;
  if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) {
    // The edit holds tenths of a degree: pi / 4 becomes 450. `Positionner` divides by 1800 to come
    // back.
    v = arrondi(a->angle * 180 / std::numbers::pi * 10);
    defini = true;
  } else if (std::int32_t* c = coordonnee_du_guide(g, etat_des_guides.genre == t_show_guide_horizontaux)) {
    // In a unit that cannot be typed this stays false and the edit keeps its former number.
    defini = Valeur_de_l_edition_du_guide(unite_affichage, coefficient(), *c, v);
  }
  if (!defini) return;
  // Loading the edit must not move the guide it shows.
  chargement = true;
  // The former setting is saved and put back instead of being forced on, so this function does not
  // decide whether the edit notifies.
  const bool avant = edit_position->bool_Enable_Previent_ton_Parent;
  edit_position->Enable_Previent_ton_Parent(false);
  edit_position->Set_num_value(v, false, 0);
  edit_position->Enable_Previent_ton_Parent(avant);
  chargement = false;
}

// Adds to the straight kind now shown; angular guides cannot be made here. The number in the edit
// is read as a position on the page, without the rulers' coefficient.
void TDial_liste_guide_dlg::Ajouter() {
  if (etat_des_guides.genre == t_show_guide_non_ortho) return;
  Tcollec_guide* l = liste_montree();
  if (l == nullptr) return;
  std::int32_t pos = 0;
  if (!Position_tapee_du_guide(unite_affichage, coefficient(), edit_position->Get_num_value(), true, pos)) {
    MessageBox_PC(hwindow, "Une position ne peut pas être tapée dans cette unité : choisir Cm, Mètre ou Twips.",
                  MB_OK | MB_ICONWARNING);
    return;
  }
  // Created visible and in the current colour. From here on the collection holds it; the fill
  // below sorts it into place and gives it a row.
  l->Add(new T_Guide_couleur(pos, etat_des_guides.couleur, true));
  wmain_MainWindow_invalidate();
  Fill_liste_guides();
}

// Reached from the button and from each change in the edit, so it has to cope with no selection
// and with a number that changes nothing.
void TDial_liste_guide_dlg::Positionner() {
  std::int32_t i = -1;
  node* g = guide_choisi(i);
  if (g == nullptr) return;
  const std::int32_t v = edit_position->Get_num_value();
  if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) {
    // Tenths of a degree to radians: 450 gives pi / 4.
    a->angle = v * std::numbers::pi / 1800;
  } else {
    std::int32_t pos = 0;
    if (!Position_tapee_du_guide(unite_affichage, coefficient(), v, false, pos)) {
      MessageBox_PC(hwindow, "Une position ne peut pas être tapée dans cette unité : choisir Cm, Mètre ou Twips.",
                    MB_OK | MB_ICONWARNING);
      return;
    }
    std::int32_t* actuelle = coordonnee_du_guide(g, etat_des_guides.genre == t_show_guide_horizontaux);
    // A number that leads to the same twips ends here, without a repaint or a refill, so the
    // selection is not disturbed.
    if (actuelle == nullptr || *actuelle == pos) return;
    *actuelle = pos;
  }
  wmain_MainWindow_invalidate();
  Fill_liste_guides();
  Reselectionner(i);
}

void TDial_liste_guide_dlg::Supprimer() {
  std::int32_t i = -1;
  if (guide_choisi(i) == nullptr) return;
  // `guide_choisi` has just proved that the collection exists and that `i` lies within it. The
  // refill must follow, because the row still carries the address of the guide taken out.
  liste_montree()->atfree(i);
  wmain_MainWindow_invalidate();
  Fill_liste_guides();
}

void TDial_liste_guide_dlg::Inverser_la_visibilite() {
  std::int32_t i = -1;
  T_index_color* g = avec_visibilite(guide_choisi(i));
  if (g == nullptr) return;
  // Any value but 0 counts as visible; flipping writes 0 or -1, the usual true value of these
  // flags.
  g->visible = g->visible != 0 ? 0 : -1;
  if (TServices_de_la_fenetre* w = fenetre()) w->Redraw(-1);
  Fill_liste_guides();
  Reselectionner(i);
}

// The base class handles the message first, then the command, and last the buttons are adjusted
// whatever the command was. That last part lets a mere change of selection enable or disable them.
void TDial_liste_guide_dlg::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  TServices_de_la_fenetre* w = fenetre();
  switch (id) {
    case kXor:
      // The same id also brings other notifications; without this test a change of focus, for
      // instance, could store the switch again.
      if (notification != 0) break;
      etat_des_guides.dessin_xor = check_xor->GetCheck();
      if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable()) d->guide_xor = etat_des_guides.dessin_xor;
      ecrire(kCleXor, etat_des_guides.dessin_xor);
      if (w != nullptr && w->window_outils) w->window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
      break;
    case kNot:
      if (notification != 0) break;
      etat_des_guides.dessin_not = check_not->GetCheck();
      if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable()) d->guide_not = etat_des_guides.dessin_not;
      ecrire(kCleNot, etat_des_guides.dessin_not);
      if (w != nullptr && w->window_outils) w->window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
      break;
    case kHori:
    case kVerti:
    case kNonOrtho:
      if (notification != 0) break;
      // Set by hand because the command may have been posted by this dialog or by the snapping,
      // with no click to move the radios.
      radio_hori->SetCheck(id == kHori ? -1 : 0);
      radio_verti->SetCheck(id == kVerti ? -1 : 0);
      radio_non_ortho->SetCheck(id == kNonOrtho ? -1 : 0);
      // Has to be in place before the fill, which picks its collection from it.
      etat_des_guides.genre = id == kHori ? t_show_guide_horizontaux
                              : id == kVerti ? t_show_guide_verticaux
                                             : t_show_guide_non_ortho;
      Fill_liste_guides();
      break;
    case kListe:
      // 1 is LBN_SELCHANGE. The colour button is repainted because its colour may depend on the
      // chosen guide.
      if (notification == 1 && list_guide->GetSelIndex() >= 0) {
        Charger_l_edition();
        if (couleur_guide->hwindow != nullptr) InvalidateRect(couleur_guide->hwindow, nullptr, FALSE);
      }
      break;
    case kAjouter: Ajouter(); break;
    case kPositionner: Positionner(); break;
    case kSupprimer: Supprimer(); break;
    case kVisibilite: Inverser_la_visibilite(); break;
    case kSecondaire:
      if (notification != 0) break;
      etat_des_guides.ecran_secondaire = guides_sur_l_ecran_secondaire->GetCheck();
      ecrire(kCleSecondaire, etat_des_guides.ecran_secondaire);
      // The second screen is refreshed only if its window exists; the setting is stored either
      // way.
      if (w != nullptr && w->une_fenetre_supplementaire != nullptr) w->Invalide_une_fenetre_supplementaire(-1);
      break;
    default: break;
  }
  // The base class or a command may have left the dialog without a window, and the calls below
  // need one.
  if (hwindow == nullptr) return;
  Montrer_les_boutons_selon_l_unite();
  std::int32_t i = -1;
  node* g = guide_choisi(i);
  activer(hwindow, kSupprimer, g != nullptr);
  activer(hwindow, kPositionner, g != nullptr);
  // Only the long guides have a visibility to flip.
  activer(hwindow, kVisibilite, avec_visibilite(g) != nullptr);
  montrer(hwindow, kVisibilite, etat_des_guides.genre != t_show_guide_non_ortho);
}

// Here `WParam` holds the id of the edit. The move is posted, so it happens after the edit has
// finished; `chargement` keeps out the numbers set by the dialog itself.
void TDial_liste_guide_dlg::WMnum_edit_change(TMessage& msg) {
  if (std::int32_t(msg.WParam) == kEdition && !chargement && hwindow != nullptr)
    PostMessageA(hwindow, WM_COMMAND, kPositionner, 0);
}

void TDial_liste_guide_dlg::WMSet_Painture_Control(TMessage& msg) {
  // Kept even when no guide is chosen: it becomes the colour of the next guide added.
  etat_des_guides.couleur = COLORREF(msg.LParam);
  std::int32_t i = -1;
  if (node* g = guide_choisi(i)) {
    // Applies to the chosen guide of any kind, angular ones included.
    colorer(g, COLORREF(msg.LParam));
    wmain_MainWindow_invalidate();
    Fill_liste_guides();
    Reselectionner(i);
  }
  if (couleur_guide->hwindow != nullptr) InvalidateRect(couleur_guide->hwindow, nullptr, FALSE);
}

void TDial_liste_guide_dlg::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    Taidedlgwindow_mini::WMSYSCOMMAND(msg);
    return;
  }
  // Done while the dialog is still whole: it receives the global pointer, the menu command and the
  // key that records the open state.
  Fermeture_du_placement(msg.WParam, this, Dial_liste_guide, kCommande, kCle);
  // Withdrawn now and not left to the destructor, since the view's functions query controls that
  // disappear with the window.
  if (dialogue_liste_des_guides == vue) dialogue_liste_des_guides = nullptr;
  Closewindow();
  msg.Result = 1;
}

// Windows asks for the row height through this message while the list is being created. The font
// has to be the one used in `WMDRAWITEM`, or the text would not fit the rows.
void TDial_liste_guide_dlg::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr || m->CtlID != UINT(kListe)) return;
  HDC dc = GetDC(hwindow);
  HFONT f = Get_MakeDefaultFont(14);
  HGDIOBJ ancienne = SelectObject(dc, f);
  TEXTMETRIC tm{};
  GetTextMetricsA(dc, &tm);
  // The old font goes back first, because a font still selected in a device context must not be
  // deleted.
  SelectObject(dc, ancienne);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  // Three pixels more than the text, for the margin above and below: a font 14 high gives rows of
  // 17.
  hauteur_item = tm.tmHeight + 3;
  m->itemHeight = UINT(hauteur_item);
  msg.Result = 1;
}

void TDial_liste_guide_dlg::WMDRAWITEM(TMessage& msg) {
  auto* it = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  // An item number of -1 means an empty list that has received the focus; there is no guide behind
  // it.
  if (it == nullptr || it->CtlID != UINT(kListe) || it->itemID == UINT(-1)) return;
  const RECT r = it->rcItem;
  HDC dc = it->hDC;
  // `DrawFocusRect` inverts pixels, so a second call on the same rectangle removes it. It is
  // therefore drawn on a change of focus only, and a message that reports nothing else ends here.
  if (it->itemAction & ODA_FOCUS) {
    RECT f{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    DrawFocusRect(dc, &f);
    if (!(it->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
  }
  if (!(it->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
  auto* g = reinterpret_cast<node*>(it->itemData);
  const bool choisi = (it->itemState & ODS_SELECTED) != 0;
  SetTextColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  HFONT f = Get_MakeDefaultFont(14);
  HGDIOBJ ancienne = SelectObject(dc, f);
  const COLORREF accent = choisi ? RGB(255, 255, 0) : RGB(249, 117, 96);
  std::string texte;
  if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) {
    texte = Texte_de_l_angle_du_guide(a->angle);
    // This first pass fills the whole row through ETO_OPAQUE; the second writes the same text over
    // it in the accent colour with a transparent background.
    ExtTextOutA(dc, r.left + 18, r.top + 1, ETO_CLIPPED | ETO_OPAQUE, &r, texte.c_str(), UINT(texte.size()), nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, accent);
    TextOutA(dc, r.left + 18, r.top + 1, texte.c_str(), std::int32_t(texte.size()));
    SetBkMode(dc, OPAQUE);
  } else {
    TServices_de_la_fenetre* w = fenetre();
    const bool horizontal = radio_hori->GetCheck();
    const std::int32_t* sur_l_axe = coordonnee_du_guide(g, horizontal);
    const std::int32_t pos = sur_l_axe != nullptr ? *sur_l_axe : 0;
    const TPoint zero = w != nullptr ? w->wmsg.dec_origine : TPoint{0, 0};
    // Shown relative to the origin of the rulers: a guide at 2000 with the origin at 560 gives
    // 1440, or 2.54 cm at a coefficient of 100.
    const double d = double(pos) - (horizontal ? zero.y : zero.x);
    std::string nom;
    std::string nombre;
    if (unite_affichage == TCorrd_pixel) {
      // Converts both ends of the distance and subtracts, so that the window's own offset cancels
      // out and only the scale remains. Without a window the number stays in logical units.
      TPoint p[2] = {{0, 0}, {horizontal ? 0 : std::int32_t(d), horizontal ? std::int32_t(d) : 0}};
      if (w != nullptr) my_lptodp(w->Poignee(), p, 2);
      nombre = std::to_string(horizontal ? p[1].y - p[0].y : p[1].x - p[0].x);
      nom = "Pixel";
    } else {
      // A horizontal guide is placed along the height of the page, a vertical one along its width.
      const std::int32_t page = horizontal ? TServices_de_la_fenetre::hauteur_page() : TServices_de_la_fenetre::largeur_page();
      nombre = Texte_de_la_position_du_guide(unite_affichage, coefficient(), d, page, nom);
    }
    texte = nombre + " " + nom;
    if (dynamic_cast<T_Mini_Guide*>(g) != nullptr) texte += " Mini";
    // Only the number is written here, in the normal text colour, while the whole row is filled;
    // the unit follows separately.
    ExtTextOutA(dc, r.left + 18, r.top + 1, ETO_CLIPPED | ETO_OPAQUE, &r, nombre.c_str(), UINT(nombre.size()),
                nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, accent);
    const std::string reste = texte.substr(nombre.size());
    SIZE s{};
    // The measured width of the number tells where the unit starts, so the two parts join as one
    // text in two colours.
    GetTextExtentPoint32A(dc, nombre.c_str(), std::int32_t(nombre.size()), &s);
    TextOutA(dc, r.left + 18 + s.cx, r.top + 1, reste.c_str(), std::int32_t(reste.size()));
    SetBkMode(dc, OPAQUE);
    const COLORREF c = couleur_du_guide(g);
    // Brush and pen share the guide's colour, so the sample has no outline of another colour.
    HBRUSH b = CreateSolidBrush(c);
    HPEN p = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
    Rectangle(dc, r.left + 180, r.top + 1, r.left + 230, r.bottom - 1);
    // The former brush and pen are put back before the new ones are deleted; leaving this out
    // would leak both on each row drawn.
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(p);
  }
  // The eye only for the guides that can be hidden.
  if (T_index_color* v = avec_visibilite(g)) {
    // Orange eye for a visible guide, grey for a hidden one, with the same test against 0 as in
    // `Inverser_la_visibilite`.
    if (v->visible != 0)
      rozo_eyes_orange(dc, r.right - 17, r.top - 2);
    else
      rozo_an_eye_gris(dc, r.right - 17, r.top - 2);
  }
  // Common end of both kinds of row; a return placed above this point would leave the font
  // selected and never deleted.
  SelectObject(dc, ancienne);
  DeleteObject(f);
  msg.Result = 1;
}

void Afficher_la_liste_des_guides() { Basculer_le_placement(Dial_liste_guide, kCommande); }
