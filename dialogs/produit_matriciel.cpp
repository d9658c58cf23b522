/*
 * Lets the user type a matrix of size 2 to 4, or fill it from a rotation or a homothety, and hands
 * it to the rest of the program when OK is pressed. The controls exchange their values with the
 * shared record Rec_matrice; Ok then copies the matrix, its size and the background colour to
 * matrice_courante and couleur_de_fond_matricielle, which callers read after
 * Demander_le_produit_matriciel returns true. The size edit and the size commands drive each other
 * through posted messages. With a picture the centre is in its pixels, otherwise in tenths of a
 * millimetre.
 */
#include "dialogs/produit_matriciel.h"

#include <cstdint>  // INT32_MIN, INT32_MAX
#include <typeinfo>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/pascal_math.h"   // rnd
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "framework/color_button.h"   // Tcolor_degra_button
#include "framework/help_pages.h"     // Curseur_du_programme
#include "framework/num_edit.h"
#include "framework/wcontrol.h"       // Tcheckbox
#include "model/calque.h"
#include "model/matriciel.h"          // matrice_courante, couleur_de_fond_matricielle
#include "model/tforme_buffer.h"      // dot screens
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/dial_matrice.h"        // Rec_matrice, Matrice_de_rotation, Matrice_d_homothetie

namespace {

constexpr std::int32_t kNomDuDialogue = 1668;  // "D_MATRICE"
constexpr std::int32_t kAide = 1162;
constexpr int kTaille = 600, kCentreX = 700, kCentreY = 701, kAngle = 702;
constexpr int kRotation = 705, kHomothetie = 901, kRapport = 900, kDupliquer = 800;
constexpr int kAncre = 721, kFond = 1001, kLibelleDuFond = 1002;
constexpr int kEnPixel = 2000, kDixiemesX = 2001, kDixiemesY = 2002;
constexpr int k2x2 = 500, k4x4 = 502;
// The second word of a size command posted by the size edit itself: the
// edit already shows the size.
constexpr LPARAM kDepuisLaTaille = 4321;

class Tcolor_matriciel_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return Rec_matrice.fond; }
};

void montrer(HWND d, int id, bool oui) { ShowWindow(GetDlgItem(d, id), oui ? SW_SHOW : SW_HIDE); }

}  // namespace

// Converts a document point to a pixel position in proportion to the frame. In a frame from 1000
// to 3000 with 400 pixels across, x = 1500 gives 400 * 500 / 2000 = 100. The far edges count as
// inside, so px may equal largeur: it is a position, not an index. Outside the frame px and py are
// still set, and the caller relies on that to judge each axis alone.
bool Pixel_de_l_image(const TRect& cadre, std::int32_t largeur, std::int32_t hauteur, TPoint p, std::int32_t& px,
                      std::int32_t& py) {
  const double w = cadre.right - cadre.left, h = cadre.bottom - cadre.top;
  if (w == 0 || h == 0) return false;
  px = rnd(largeur * (p.x - cadre.left) / w);
  py = rnd(hauteur * (p.y - cadre.top) / h);
  return px >= 0 && px <= largeur && py >= 0 && py <= hauteur;
}

void TPositionnement_centre::WMMousemove(TMessage& msg) {
  auto* d = dynamic_cast<TMatricielDialog*>(parent);
  // Without a picture the base class does the tracking, in document units.
  if (d == nullptr || !d->selection_imaginaire || d->quelle_est_la_forme_selected == nullptr) {
    TPositionnment::WMMousemove(msg);
    return;
  }
  // The centre follows the pointer only during a drag.
  if (!capture) return;
  SetCursor(Curseur_du_programme("CURSOR_MOVE_LITTLE_TEXT"));
  TPoint p{0, 0};
  if (!Point_du_document_sous_le_pointeur(p)) return;
  const Tforme_TBitMap& image = *d->quelle_est_la_forme_selected;
  const std::int32_t W = image.BitMap != nullptr ? image.BitMap->Width() : 0;
  const std::int32_t H = image.BitMap != nullptr ? image.BitMap->Height() : 0;
  std::int32_t px = 0, py = 0;
  const bool dedans = Pixel_de_l_image(image.rect, W, H, p, px, py);
  // Each axis is judged alone: with the pointer above the picture, x still follows while y shows
  // NAP.
  const bool x_dedans = dedans || (px >= 0 && px <= W), y_dedans = dedans || (py >= 0 && py <= H);
  if (x_dedans) d->posx_int->Set_num_value(px, false, 0);
  else SetWindowTextA(d->posx_int->hwindow, "NAP");
  if (y_dedans) d->posy_int->Set_num_value(py, false, 0);
  else SetWindowTextA(d->posy_int->hwindow, "NAP");
}

TMatricielDialog::TMatricielDialog(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque)
    : ThelpDialog(owner, kNomDuDialogue, kAide),
      collection_active(calque),
      selection_imaginaire(image != nullptr),
      quelle_est_la_forme_selected(image) {
  // The transfer order of Rec_matrice: the sixteen cells row by row, the
  // size, the centre, the angle, the ratio, the duplicate option.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) as_num_as_mat[r][c] = new TRealEdit(this, (r + 1) * 100 + c, 20, -1e39, 1e38, 6);
  // The edit admits 1, but no view exists for it; WMnum_edit_change lets such a value pass without
  // changing the cells.
  one_int_to_say = new TNumEdit_plus_moins(this, kTaille, 1, 1, 4, 0);
  posx_int = new TNumEdit_plus_moins(this, kCentreX, 5, INT32_MIN, INT32_MAX, 0);
  posy_int = new TNumEdit_plus_moins(this, kCentreY, 5, INT32_MIN, INT32_MAX, 0);
  angle_int = new TNumEdit_plus_moins(this, kAngle, 5, -360, 360, 0);
  rapport = new TRealEdit(this, kRapport, 20, -1e39, 1e38, 6);
  check_un_element_dupliquer = new Tcheckbox(this, kDupliquer, 0);
  un_positionnement_matricielle = new TPositionnement_centre(this, kAncre, 0);
  new Tcolor_matriciel_button(this, kFond, 0);
  TransferBuffer = &Rec_matrice;
}

void TMatricielDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  one_int_to_say->Enable_Previent_ton_Parent(true);
  // The first view is set directly from the record, without waiting for a size command.
  Montrer_la_taille(Rec_matrice.taille);
  Exception_des_trames();
  // A picture's centre is in its pixels, and only a picture has a background.
  montrer(hwindow, kEnPixel, selection_imaginaire);
  montrer(hwindow, kFond, selection_imaginaire);
  montrer(hwindow, kDixiemesX, !selection_imaginaire);
  montrer(hwindow, kDixiemesY, !selection_imaginaire);
  EnableWindow(GetDlgItem(hwindow, kLibelleDuFond), selection_imaginaire);
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}

// Cells are numbered by row and column, so size 3 shows 100 to 102, 200 to 202 and 300 to 302. The
// others are only hidden: they keep their values, and Ok copies all sixteen.
void TMatricielDialog::Montrer_la_taille(std::int32_t n) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) montrer(hwindow, (r + 1) * 100 + c, r < n && c < n);
}

// One dot screen in the selection is enough to hide the duplicate option. The typeid test matches
// that exact class and not its descendants; the null test before it is needed because typeid on a
// null pointer throws.
void TMatricielDialog::Exception_des_trames() {
  if (collection_active == nullptr) return;
  for (std::int32_t k = 0; k < collection_active->count_sel(); ++k)
    if (TForme* f = collection_active->formindex(k); f != nullptr && typeid(*f) == typeid(tforme_buffer)) {
      montrer(hwindow, kDupliquer, false);
      return;
    }
}

void TMatricielDialog::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (id >= k2x2 && id <= k4x4) {
    // Command 501 gives 501 - 500 + 2 = 3.
    const std::int32_t n = id - k2x2 + 2;
    Montrer_la_taille(n);
    // When the command comes from the size edit, writing the number back would disturb the typing
    // and raise another change.
    if (msg.LParam != kDepuisLaTaille) one_int_to_say->Set_num_value(n, false, 0);
  } else if (id == kRotation || id == kHomothetie) {
    // Both fill the homogeneous 3 x 3 part: that view.
    PostMessageA(hwindow, WM_COMMAND, WPARAM(k2x2 + 1), 0);
    // The centre, angle and ratio just typed must be in the record before the matrix is computed
    // from them. The posted size command is handled after this method returns, so the size edit is
    // set to 3 once the transfer below is over.
    TransferData(TDirT_GetData);
    const double cx = selection_imaginaire ? Rec_matrice.centre_x : _10mm_to_log_pouce(Rec_matrice.centre_x);
    const double cy = selection_imaginaire ? Rec_matrice.centre_y : _10mm_to_log_pouce(Rec_matrice.centre_y);
    if (id == kRotation) Matrice_de_rotation(Rec_matrice, cx, cy, Rec_matrice.angle);
    else Matrice_d_homothetie(Rec_matrice, cx, cy, Rec_matrice.rapport);
    TransferData(TDirT_SetData);
  }
}

void TMatricielDialog::WMnum_edit_change(TMessage& msg) {
  ThelpDialog::WMnum_edit_change(msg);
  if (hwindow == nullptr || std::int32_t(msg.WParam) != kTaille) return;
  const std::int32_t n = one_int_to_say->Get_num_value();
  // While a number is being typed the edit may be empty or out of range; the view then stays as it
  // is.
  if (n >= 2 && n <= 4) PostMessageA(hwindow, WM_COMMAND, WPARAM(k2x2 + n - 2), kDepuisLaTaille);
}

// Written to the record at once, as the colour does not wait for OK there; the button reads it
// back through get_color.
void TMatricielDialog::WMSet_Painture_Control(TMessage& msg) { Rec_matrice.fond = COLORREF(msg.LParam); }

void TMatricielDialog::Ok() {
  // The base class goes first: it brings the edits into Rec_matrice, from which the copies below
  // are made. They use the record and not the controls, whose windows may be gone by then.
  ThelpDialog::Ok();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrice_courante.m[r][c] = Rec_matrice.m[r][c];
  matrice_courante.dimension = Rec_matrice.taille;
  couleur_de_fond_matricielle = Rec_matrice.fond;
}

// For any other id x and y are left untouched, so the caller must have initialised them.
void TMatricielDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == kAncre) {
    x = posx_int;
    y = posy_int;
  }
}

// After false, matrice_courante still holds the previous matrix.
bool Demander_le_produit_matriciel(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque) {
  TMatricielDialog d(owner, image, calque);
  return d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
}
