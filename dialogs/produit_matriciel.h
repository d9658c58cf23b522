#pragma once
// "Produit matricielle" (`TMatricielDialog`, template D_MATRICE): the user
// types a transformation matrix of 2 x 2 to 4 x 4 cells, or has its
// homogeneous 3 x 3 part filled from a rotation or a homothety about a
// centre, before the matrix command (488) applies it to the selection or
// to a selected picture. Its values live in `Rec_matrice`
// (view/dial_matrice.h), kept from one opening to the next; OK makes the
// matrix the current one. For a picture the centre is in its pixels, and
// the anchor button (721) dragged over the drawing reads the pixel under
// the pointer.

#include <cstdint>

#include "dialogs/bouton_de_positionnement.h"  // TPositionnment, TProprietaire_du_positionnement
#include "framework/help_dialogs.h"            // ThelpDialog
#include "platform/base/types.h"               // TPoint, TRect

class TCalque;
class Tcheckbox;
class TNumEdit_plus_moins;
class TRealEdit;
class Tforme_TBitMap;

// The pixel of a picture of `largeur` x `hauteur` pixels shown in `cadre`
// (twips) under the document point `p`: px = round(largeur * (x - left) /
// width), the same down; false when it falls outside 0..largeur or
// 0..hauteur ("NAP" in the dialog) or the frame is empty.
bool Pixel_de_l_image(const TRect& cadre, std::int32_t largeur, std::int32_t hauteur, TPoint p, std::int32_t& px,
                      std::int32_t& py);

// The centre's anchor button: as its base outside a picture; over a picture
// it writes the pixel under the pointer into the centre edits while held.
class TPositionnement_centre : public TPositionnment {
 public:
  using TPositionnment::TPositionnment;
  void WMMousemove(TMessage& msg) override;
};

class TMatricielDialog : public ThelpDialog, public TProprietaire_du_positionnement {
 public:
  // `image`: the picture transformed (bitmap mode), or nil; `calque`: the
  // layer whose selection is transformed.
  TMatricielDialog(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque);

  TNumEdit_plus_moins* one_int_to_say;  // 600, the size 1..4
  TRealEdit* as_num_as_mat[4][4];       // (r + 1) * 100 + c
  TNumEdit_plus_moins* posx_int;        // 700
  TNumEdit_plus_moins* posy_int;        // 701
  TNumEdit_plus_moins* angle_int;       // 702
  TRealEdit* rapport;                   // 900
  Tcheckbox* check_un_element_dupliquer;  // 800
  TPositionnement_centre* un_positionnement_matricielle;  // 721
  TCalque* collection_active;
  bool selection_imaginaire;                    // a picture is transformed
  Tforme_TBitMap* quelle_est_la_forme_selected;  // that picture

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  // Only the top-left n x n cells shown (n 1..4).
  void Montrer_la_taille(std::int32_t n);
  // A dot screen in the selection hides the duplicate option.
  void Exception_des_trames();
};

// Runs the dialog modally over `owner`; true on OK.
bool Demander_le_produit_matriciel(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque);
