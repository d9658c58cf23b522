/*
 * Keeps the page frame values in step between four places: the settings, the program-wide record,
 * the current drawing and the controls. Opening reads the settings into the record and pushes the
 * record into the drawing, except for the on/off switch, which is taken from the drawing. After
 * another drawing is read the flow is reversed and the drawing's frames fill the record and the
 * controls. A change made in a control comes in as a message, updates the record, goes through
 * `Peindre` into the drawing and, apart from the on/off switch, is then written to the settings.
 */
#include "dialogs/d_liste_cadre.h"

#include <string>

#include "dialogs/placement_commun.h"  // Basculer_le_placement, Fermeture_du_placement
#include "foundation/relation.h"       // log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/color_button.h"
#include "framework/num_edit.h"
#include "framework/repeindre_d_un_coup.h"
#include "framework/wcontrol.h"
#include "model/document_de_la_fenetre.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/disque_window_commandes.h"  // cadres_de_la_page, cadres_autorises

// Set by the constructor and cleared on close or destruction; the toggle command relies on it to
// know whether a dialog is open.
TDial_liste_cadre* Dial_liste_cadre = nullptr;

namespace {

constexpr std::int32_t kNom = 1956;  // "D_LIST_CADRES"
constexpr std::int32_t kAide = 1148;
constexpr std::int32_t kCommande = 9544;
constexpr const char* kSection = "Cadre";
constexpr std::int32_t kAppliquer = 100, kActiver = 1000, kSous = 1001, kSur = 1002, kMagnetique = 1012;
constexpr std::int32_t kCouleurCadres = 1006, kCouleurGoulottes = 1007;

// The title resource is looked up in the program itself (null module). A missing string leaves the
// zeroed buffer, so the name is then empty; a longer one is cut at 99 characters.
std::string nom_du_dialogue() {
  char t[101] = {0};
  LoadStringA(nullptr, kNom, t, 100);
  return t;
}

std::int32_t lire(const char* cle, std::int32_t defaut) { return RegGetPrivateProfileInt(kSection, cle, defaut); }
void ecrire(const char* cle, std::int32_t v) { RegWritePrivateProfileInt(kSection, cle, v); }

// An id without a control in the dialog is skipped, so the id lists below may be wider than the
// template.
void activer(HWND d, std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(d, id)) EnableWindow(h, oui ? TRUE : FALSE);
}
void montrer(HWND h, bool oui) {
  if (h != nullptr) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}
// The window of the edit's arrows, or null while it does not exist; `montrer` accepts that null.
HWND spin(TNumEdit_plus_moins* e) {
  return e != nullptr && e->un_plus_moins != nullptr ? e->un_plus_moins->hwindow : nullptr;
}

class Tcolor_cadres_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  // Reads the record at the moment of asking, so after a change of colour the button needs no more
  // than a repaint.
  COLORREF get_color() override { return cadres_de_la_page.couleur_des_cadres; }
};
class Tcolor_goulottes_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return cadres_de_la_page.couleur_des_goulottes; }
};

}  // namespace

// Goes through tenths of a millimetre and drops the rest: 1440 twips are 254 tenths and show as
// 25. The way back starts from the whole millimetres shown, so 25 does not return to 1440 twips
// but to about 1417.
std::int32_t Millimetres_du_cadre(std::int32_t twips) { return log_pouce_to_10mm(double(twips)) / 10; }
std::int32_t Twips_du_cadre(std::int32_t mm) { return _10mm_to_log_pouce(10.0 * mm); }

// Passing the current value as the default makes a missing key leave its field unchanged. "Cadre
// upstair" is the exception: without the key the frames go under the elements, whatever `c` held.
// The constructor reads without the mouse values, `Setupwindow` with them.
void Lire_les_reglages_des_cadres(Trec_cadres_de_la_page& c, bool souris) {
  c.marge_gauche = lire("Cadre margin left", c.marge_gauche);
  c.marge_haute = lire("Cadre margin top", c.marge_haute);
  c.marge_droite = lire("Cadre margin right", c.marge_droite);
  c.marge_basse = lire("Cadre margin bottom", c.marge_basse);
  c.couleur_des_cadres = COLORREF(lire("Cadre color", std::int32_t(c.couleur_des_cadres)));
  c.couleur_des_goulottes = COLORREF(lire("Space color", std::int32_t(c.couleur_des_goulottes)));
  c.nombre_horizontal = lire("Number horizontal", c.nombre_horizontal);
  c.nombre_vertical = lire("Number vertical", c.nombre_vertical);
  c.goulotte = lire("Space Size", c.goulotte);
  // Stored inverted: 1 means under the elements.
  c.sous_les_elements = lire("Cadre upstair", 1) != 0;
  if (!souris) return;
  c.sensibilite = lire("Sensibility", c.sensibilite);
  c.magnetique = lire("Magnetic", c.magnetique ? 1 : 0) != 0;
}

// Must list the same fields as `Cadres_depuis_le_dessin`; a field added to one alone would be lost
// when a drawing is read or when the dialog paints. The on/off switch is a separate argument
// because it is not part of the record.
void Cadres_vers_le_dessin(const Trec_cadres_de_la_page& c, bool autorises, Tcadres_de_page& d) {
  d.allow = autorises;
  d.number_x = c.nombre_horizontal;
  d.number_y = c.nombre_vertical;
  d.gutter = c.goulotte;
  d.below = c.sous_les_elements;
  d.color_frame = c.couleur_des_cadres;
  d.color_gutter = c.couleur_des_goulottes;
  d.border_left = c.marge_gauche;
  d.border_top = c.marge_haute;
  d.border_right = c.marge_droite;
  d.border_bottom = c.marge_basse;
  d.magnetic = c.magnetique;
  d.sensibility = c.sensibilite;
}

// Overwrites the program-wide values with those of the drawing but leaves the settings alone, so
// the next opening of the dialog starts from the settings again.
void Cadres_depuis_le_dessin(const Tcadres_de_page& d, Trec_cadres_de_la_page& c, bool& autorises) {
  autorises = d.allow;
  c.nombre_horizontal = d.number_x;
  c.nombre_vertical = d.number_y;
  c.goulotte = d.gutter;
  c.sous_les_elements = d.below;
  c.couleur_des_cadres = d.color_frame;
  c.couleur_des_goulottes = d.color_gutter;
  c.marge_gauche = d.border_left;
  c.marge_haute = d.border_top;
  c.marge_droite = d.border_right;
  c.marge_basse = d.border_bottom;
  c.magnetique = d.magnetic;
  c.sensibilite = d.sensibility;
}

// The record is read before any window exists; the controls get their values later, from
// `Remplir`. The group box needs no member because nothing addresses it except through its id,
// 209.
TDial_liste_cadre::TDial_liste_cadre(TWinbase* owner) : Taidedlgwindow_mini(owner, nom_du_dialogue().c_str(), kAide) {
  Lire_les_reglages_des_cadres(cadres_de_la_page, false);
  Check_enable = new Tcheckbox(this, kActiver, 0);
  radio_sous_les_elements = new Tradiobutton(this, kSous, 0);
  radio_sur_les_elements = new Tradiobutton(this, kSur, 0);
  int_nombre_de_cadre_horizontaux = new TNumEdit_plus_moins(this, 1003, 2, 1, 99, 0);
  int_nombre_de_cadre_verticaux = new TNumEdit_plus_moins(this, 1004, 2, 1, 99, 0);
  int_ecartement_de_la_goulotte = new TNumEdit_plus_moins(this, 1005, 4, -999, 999, 0);
  new TGroupebox(this, 209, 0);
  int_marge_gauche = new TNumEdit_plus_moins(this, 1008, 3, 0, 99, 0);
  int_marge_haute = new TNumEdit_plus_moins(this, 1009, 3, 0, 99, 0);
  int_marge_droite = new TNumEdit_plus_moins(this, 1010, 3, 0, 99, 0);
  int_marge_basse = new TNumEdit_plus_moins(this, 1011, 3, 0, 99, 0);
  color_des_cadres = new Tcolor_cadres_button(this, kCouleurCadres, 6036);
  color_des_goulottes = new Tcolor_goulottes_button(this, kCouleurGoulottes, 6036);
  Check_activer_les_cadres_magnetiques = new Tcheckbox(this, kMagnetique, 0);
  int_sensibilite_de_la_souris = new TNumEdit_plus_moins(this, 1013, 2, 1, 20, 0);
  Dial_liste_cadre = this;
}

TDial_liste_cadre::~TDial_liste_cadre() {
  // Compared first, because a newer dialog may already have registered itself by the time this one
  // is destroyed.
  if (Dial_liste_cadre == this) Dial_liste_cadre = nullptr;
}

// Needs the controls' windows, so it is called from `Setupwindow` or after a check of `hwindow`.
// While `chargement` is set, `WMnum_edit_change` ignores the edits; otherwise filling the first
// one could apply the old contents of those not yet filled.
void TDial_liste_cadre::Remplir() {
  const Trec_cadres_de_la_page& c = cadres_de_la_page;
  chargement = true;
  Check_enable->SetCheck(cadres_autorises ? -1 : 0);
  radio_sous_les_elements->SetCheck(c.sous_les_elements ? -1 : 0);
  // The two radios are set as opposites from one flag, so exactly one of them is on.
  radio_sur_les_elements->SetCheck(c.sous_les_elements ? 0 : -1);
  int_nombre_de_cadre_horizontaux->Set_num_value(c.nombre_horizontal, false, 0);
  int_nombre_de_cadre_verticaux->Set_num_value(c.nombre_vertical, false, 0);
  int_ecartement_de_la_goulotte->Set_num_value(Millimetres_du_cadre(c.goulotte), false, 0);
  int_marge_gauche->Set_num_value(Millimetres_du_cadre(c.marge_gauche), false, 0);
  int_marge_haute->Set_num_value(Millimetres_du_cadre(c.marge_haute), false, 0);
  int_marge_droite->Set_num_value(Millimetres_du_cadre(c.marge_droite), false, 0);
  int_marge_basse->Set_num_value(Millimetres_du_cadre(c.marge_basse), false, 0);
  Check_activer_les_cadres_magnetiques->SetCheck(c.magnetique ? -1 : 0);
  int_sensibilite_de_la_souris->Set_num_value(c.sensibilite, false, 0);
  chargement = false;
}

// The base call comes first because the rest works on created controls.
void TDial_liste_cadre::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Lire_les_reglages_des_cadres(cadres_de_la_page, true);
  // The drawing shows what the dialog shows from now on.
  if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable()) {
    // Taken from the drawing before the copy below; the other way round, the copy would replace
    // the drawing's own switch with the one left from the previous drawing.
    cadres_autorises = d->cadres.allow;
    Cadres_vers_le_dessin(cadres_de_la_page, cadres_autorises, d->cadres);
  }
  // Filled before the edits are told to notify their parent, so that the opening values do not
  // count as changes.
  Remplir();
  for (TNumEdit_plus_moins* e : {int_nombre_de_cadre_horizontaux, int_nombre_de_cadre_verticaux,
                                 int_ecartement_de_la_goulotte, int_marge_gauche, int_marge_haute, int_marge_droite,
                                 int_marge_basse, int_sensibilite_de_la_souris})
    e->Enable_Previent_ton_Parent(true);
  // Command 0 matches no case in `WMCOMMAND`, so its sole effect there is the closing call to
  // `Suivre_l_activation`. Being posted, it runs once the setup is over.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

// Here the drawing wins over the record, the reverse of `Setupwindow`. Without a drawing the
// controls show the record as it stands.
void TDial_liste_cadre::Actualiser_les_elements_de_donner() {
  if (hwindow == nullptr) return;
  if (const Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable())
    Cadres_depuis_le_dessin(d->cadres, cadres_de_la_page, cadres_autorises);
  Remplir();
  Suivre_l_activation();
  // These buttons hold no value to set; they ask for their colour again when repainted.
  for (Tcolor_degra_button* b : {color_des_cadres, color_des_goulottes})
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
}

// The copy has to precede the repaint, as the frames are painted from the drawing's values.
// Without a drawing the record keeps the change and only the repaint is asked for.
void TDial_liste_cadre::Peindre() {
  if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable())
    Cadres_vers_le_dessin(cadres_de_la_page, cadres_autorises, d->cadres);
  Repeindre_le_dessin_d_un_coup();
}

// Runs for the button and, through a posted command, after a change in an edit. It reads all the
// edits again, whichever one changed, and converts lengths from millimetres to twips; counts and
// sensitivity are taken as they are.
void TDial_liste_cadre::Appliquer() {
  Trec_cadres_de_la_page& c = cadres_de_la_page;
  c.marge_gauche = Twips_du_cadre(int_marge_gauche->Get_num_value());
  c.marge_haute = Twips_du_cadre(int_marge_haute->Get_num_value());
  c.marge_droite = Twips_du_cadre(int_marge_droite->Get_num_value());
  c.marge_basse = Twips_du_cadre(int_marge_basse->Get_num_value());
  c.nombre_horizontal = int_nombre_de_cadre_horizontaux->Get_num_value();
  c.nombre_vertical = int_nombre_de_cadre_verticaux->Get_num_value();
  c.goulotte = Twips_du_cadre(int_ecartement_de_la_goulotte->Get_num_value());
  c.sensibilite = int_sensibilite_de_la_souris->Get_num_value();
  // Painted before the settings are written, so the screen does not wait for eight writes.
  Peindre();
  ecrire("Number horizontal", c.nombre_horizontal);
  ecrire("Number vertical", c.nombre_vertical);
  ecrire("Space Size", c.goulotte);
  ecrire("Cadre margin left", c.marge_gauche);
  ecrire("Cadre margin top", c.marge_haute);
  ecrire("Cadre margin right", c.marge_droite);
  ecrire("Cadre margin bottom", c.marge_basse);
  ecrire("Sensibility", c.sensibilite);
}

// Two levels: most controls follow the main box, the mouse sensitivity needs the magnetic box as
// well. With the main box off and the magnetic one still ticked, `magnetique` is false and 1013 is
// disabled, while the tick itself is kept.
void TDial_liste_cadre::Suivre_l_activation() {
  if (hwindow == nullptr) return;
  const bool oui = Check_enable->GetCheck();
  const bool magnetique = oui && Check_activer_les_cadres_magnetiques->GetCheck();
  // 1000 is left out on purpose of use: disabled with the others, it could not be ticked again.
  // 1006 and 1007 are missing because the colour buttons are hidden further down instead.
  for (std::int32_t id : {1001, 1002, 1003, 1004, 1005, 1008, 1009, 1010, 1011, 1012}) activer(hwindow, id, oui);
  for (std::int32_t id = 200; id <= 209; ++id) activer(hwindow, id, oui);
  for (TNumEdit_plus_moins* e : {int_nombre_de_cadre_horizontaux, int_nombre_de_cadre_verticaux,
                                 int_ecartement_de_la_goulotte})
    montrer(spin(e), oui);
  montrer(color_des_cadres->hwindow, oui);
  montrer(color_des_goulottes->hwindow, oui);
  for (std::int32_t id : {800, 801, 1013}) activer(hwindow, id, magnetique);
  montrer(spin(int_sensibilite_de_la_souris), magnetique);
}

void TDial_liste_cadre::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // A zero high word is a click or a command posted by this dialog; notifications with another
  // code, such as those of the edits, change nothing here but still reach the last line.
  if (HIWORD(msg.WParam) == 0) switch (id) {
      case kAppliquer: Appliquer(); break;
      case kActiver:
        // Goes into the drawing but not into the settings, which have no key for it.
        cadres_autorises = Check_enable->GetCheck();
        Peindre();
        break;
      case kSous:
      case kSur:
        // Both radios come here and one of them is enough to decide: not above means below.
        cadres_de_la_page.sous_les_elements = !radio_sur_les_elements->GetCheck();
        Peindre();
        ecrire("Cadre upstair", cadres_de_la_page.sous_les_elements ? 1 : 0);
        break;
      case kMagnetique:
        cadres_de_la_page.magnetique = Check_activer_les_cadres_magnetiques->GetCheck();
        Peindre();
        ecrire("Magnetic", cadres_de_la_page.magnetique ? 1 : 0);
        break;
      default: break;
    }
  Suivre_l_activation();
}

void TDial_liste_cadre::WMnum_edit_change(TMessage&) {
  // Posted as if the button had been pressed, so the edit finishes its own handling before
  // `Appliquer` reads it.
  if (!chargement && hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

// `WParam` carries the window of the button and `LParam` the colour chosen. A message from another
// control returns before anything is painted or stored.
void TDial_liste_cadre::WMSet_Painture_Control(TMessage& msg) {
  const auto bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == color_des_cadres->hwindow)
    cadres_de_la_page.couleur_des_cadres = COLORREF(msg.LParam);
  else if (bouton == color_des_goulottes->hwindow)
    cadres_de_la_page.couleur_des_goulottes = COLORREF(msg.LParam);
  else
    return;
  Peindre();
  ecrire("Cadre color", std::int32_t(cadres_de_la_page.couleur_des_cadres));
  ecrire("Space color", std::int32_t(cadres_de_la_page.couleur_des_goulottes));
}

void TDial_liste_cadre::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    Taidedlgwindow_mini::WMSYSCOMMAND(msg);
    return;
  }
  // Cleared before the window closes, so that the toggle command does not find a dialog on its way
  // out.
  if (Dial_liste_cadre == this) Dial_liste_cadre = nullptr;
  Cocher_l_entree_du_menu(kCommande, false);
  Closewindow();
  msg.Result = 1;
}

void Afficher_la_liste_des_cadres() { Basculer_le_placement(Dial_liste_cadre, kCommande); }
