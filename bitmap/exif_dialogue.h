#pragma once
// `TbitmapExifDialog`, the modeless window "Affichage des informations
// Exif" (template D_EXIF): the Exif and treatment lines of a picture
// element, one per line of its list, with buttons to copy them, to delete
// them from this picture or from every picture of the drawing, and to open
// the picture's file in an outside program. The drawing window keeps one
// and points it at the picture selected when the command runs again.

#include <functional>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // Taidedlgwindow

class TListBox;
class Tforme_TBitMap;
class tcol_plan;

// The lines the window lists for `image`: "Aucune information de type
// exif!" without Exif lines, else the file name and every line; the caption
// and its font when there is one; the file name and the previous one, each
// with its first letter upper-cased.
std::vector<std::string> Lignes_exif_de_l_image(const Tforme_TBitMap& image);

// The list's lines as one text, each line ended by CR LF (what button
// 1000 puts on the clipboard).
std::string Texte_des_lignes_exif(const std::vector<std::string>& lignes);

// Empties the Exif lines of every exact picture element of `plan` that has
// some and rewrites its temporary file; the number of pictures changed.
std::int32_t Supprimer_les_exifs_du_document(tcol_plan& plan);

class TbitmapExifDialog : public Taidedlgwindow_mini {
 public:
  static constexpr std::int32_t kIdListe = 100;
  static constexpr std::int32_t kCopier = 1000;
  static constexpr std::int32_t kSupprimer = 1001;
  static constexpr std::int32_t kSupprimerTout = 1002;
  static constexpr std::int32_t kOuvrir = 1003;
  // Shows `image`'s lines once the window exists (Execdialog, modeless).
  // `document` answers the drawing the delete buttons work on (the drawing
  // window's current one when not given).
  TbitmapExifDialog(TWinbase* owner, Tforme_TBitMap* image, std::function<tcol_plan*()> document = {});

  // The list filled; 1003 enabled when the file or the previous one exists.
  void Setupwindow() override;
  // 1000 copy, 1001 delete this picture's lines (one undo step), 1002
  // delete every picture's lines (no undo step), 1003 open the file (or
  // the previous one) with an outside program.
  void WMCOMMAND(TMessage& msg) override;
  // The list refilled with the lines of `image` (nil: emptied).
  void Actualiser(Tforme_TBitMap* image);

  TListBox* liste = nullptr;
  Tforme_TBitMap* Image() const { return image_; }

 private:
  // The file 1003 opens: the picture's file, else its previous one, when
  // it exists; empty otherwise.
  std::string fichier_a_ouvrir() const;

  tcol_plan* dessin() const;

  Tforme_TBitMap* image_ = nullptr;
  std::function<tcol_plan*()> document_;
};
