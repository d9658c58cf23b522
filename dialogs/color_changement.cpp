/*
 * Recolours the selected pictures from a modal dialog and can put them back on cancel. Opening the
 * dialog copies each selected picture; a radio click or a new target colour posts the apply
 * command, which restores each copy and then recolours it, so choices do not pile up. The choice
 * and the target colour live in one global record shared by the dialog, its colour button and the
 * opener. On OK the opener tells the changed pictures about their new pixels and asks for a
 * redraw; on cancel it restores the copies.
 */
#include "dialogs/color_changement.h"

#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "dialogs/couleurs_des_images.h"
#include "dialogs/images_de_la_selection.h"
#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement
#include "foundation/pascal_math.h"    // rnd
#include "foundation/u_two_trans.h"    // Affiche_une_ligne_de_progression
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/images_commandes.h"  // image_exacte

TRec_changement_de_couleur rec_changement_de_couleur;

namespace {

// A kept picture: a node holding a bitmap copy.
class Timage_gardee : public node {
 public:
  explicit Timage_gardee(TBitmap* source) : image(std::make_unique<TBitmap>()) { image->Assign(source); }
  node* Clone() override { return new Timage_gardee(image.get()); }
  std::unique_ptr<TBitmap> image;
};

}  // namespace

COLORREF Tcolor_changer_button::get_color() { return rec_changement_de_couleur.couleur; }

TDialog_Color_changement::TDialog_Color_changement(TWinbase* owner) : ThelpDialog(owner, 1823, 0) {
  for (int i = 0; i < 8; ++i) radios[i] = new Tradiobutton(this, kRadios[i], 0);
  bouton = new Tcolor_changer_button(this, kBouton, 6036);
}

TDialog_Color_changement::~TDialog_Color_changement() = default;

void TDialog_Color_changement::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The dialog checks its radios itself: -1 for the one matching the record, 0 for the others.
  for (int i = 0; i < 8; ++i) radios[i]->SetCheck(i == rec_changement_de_couleur.choix ? -1 : 0);
  if (TCalque* c = Calque_de_placement()) {
    images_gardees = std::make_unique<metalist>();
    // Copies follow the selection order and skip elements that are not pictures: with picture,
    // line, picture selected, copy 1 belongs to element 2. Appliquer and Remettre_les_images count
    // the same way, so the selection must not change while the dialog is open.
    for (std::int32_t k = 0; k < c->count_sel(); ++k)
      if (Tforme_TBitMap* b = image_exacte(c->formindex(k))) images_gardees->insert(new Timage_gardee(b->BitMap.get()));
  }
  // Command 0 matches no radio and applies nothing; it reaches the end of WMCOMMAND, which shows
  // or hides the colour button for the initial choice.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TDialog_Color_changement::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // A non-zero high word is a control notification other than a plain click and is ignored.
  if (HIWORD(msg.WParam) != 0) return;
  for (int i = 0; i < 8; ++i)
    if (id == kRadios[i]) {
      rec_changement_de_couleur.choix = i;
      for (int k = 0; k < 8; ++k) radios[k]->SetCheck(k == i ? -1 : 0);
    }
  // The range also holds 1004, the colour button. The work is posted, not done here, so the radios
  // change before the long recolouring starts.
  if ((id >= 1000 && id <= 1008) && hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
  if (id == kAppliquer) {
    if (Calque_de_placement() == nullptr) return;
    Appliquer();
  }
  // Choice 6 is radio 1003, another colour, the one choice that needs the colour button.
  if (bouton->hwindow != nullptr) ShowWindow(bouton->hwindow, rec_changement_de_couleur.choix == 6 ? SW_SHOW : SW_HIDE);
}

void TDialog_Color_changement::WMSet_Painture_Control(TMessage& msg) {
  rec_changement_de_couleur.couleur = COLORREF(msg.LParam) & 0xFFFFFF;
  if (hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

void TDialog_Color_changement::Appliquer() {
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  applique = true;
  HCURSOR avant = setcursor_wait();
  const auto choix = static_cast<Tchangement_de_couleur>(rec_changement_de_couleur.choix);
  const std::int32_t n = c->count_sel();
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    // The limit of 12 keeps short jobs quiet and keeps n - 1 above zero. With n = 12 and i = 5 the
    // bar gets 500 / 11, so 45.
    if (n >= 12) Affiche_une_ligne_de_progression(rnd(i * 100.0 / (n - 1)), false, 0, 0, 0);
    Tforme_TBitMap* b = image_exacte(c->formindex(i));
    if (b == nullptr) continue;
    // Every choice starts from the picture as it was at the opening.
    if (images_gardees && k < images_gardees->count())
      if (auto* g = dynamic_cast<Timage_gardee*>(images_gardees->at(k))) b->BitMap->Assign(g->image.get());
    // Advances for every picture, restored or not, to stay level with the copies.
    ++k;
    // The wheel hue uses i, the place among all selected elements, not k, the place among
    // pictures.
    const COLORREF reference =
        choix == Tchangement_de_couleur::roue ? Couleur_de_la_roue(i, n) : rec_changement_de_couleur.couleur;
    Changer_les_couleurs(b->BitMap.get(), choix, reference);
    Repeindre_l_image();
  }
  SetCursor(avant);
}

void Changer_la_luminositer_par_une_couleur() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || Image_selectionnee() == nullptr) return;
  // Reset before the dialog is built, because Setupwindow checks the radio from this record.
  rec_changement_de_couleur = TRec_changement_de_couleur{};
  TDialog_Color_changement d(w->Objet_fenetre());
  // The dialog object outlives its window, so applique and the kept copies can still be used after
  // Execdialog returns.
  if (d.Execdialog(w->Poignee()) == IDOK) {
    // The new pixels get their files before the step records the pictures.
    if (TCalque* c = Calque_de_placement(); c != nullptr && d.applique)
      for (std::int32_t i = 0; i < c->count_sel(); ++i)
        if (Tforme_TBitMap* b = image_exacte(c->formindex(i))) b->Image_changee();
    w->Redraw(1539);
    return;
  }
  // Cancelled: the pictures as they were at the opening, and no step.
  d.Remettre_les_images();
  w->Invalidate();
}

void TDialog_Color_changement::Remettre_les_images() {
  TCalque* c = Calque_de_placement();
  if (c == nullptr || !images_gardees) return;
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    Tforme_TBitMap* b = image_exacte(c->formindex(i));
    if (b == nullptr) continue;
    if (k < images_gardees->count())
      if (auto* g = dynamic_cast<Timage_gardee*>(images_gardees->at(k))) b->BitMap->Assign(g->image.get());
    ++k;
  }
}
