#pragma once
// The tone-curve dialog "Colorimétrie" (template D_DETOURAGE, help 1119):
// three spline curves (red, green, blue) edited in a square box; each gives
// a 256-entry row of the tone table that maps the picture of a bitmap
// element (TColorimetrie_Dialog_Bitmap) or the dots of a dot screen
// (TColorimetrie_Dialog_Trame), live, always from the copy taken at
// opening. Modeless; one exists at a time (`Colorimetrie_dialogue`).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "framework/wcontrol.h"      // Tbutton

class TBitmap;
class TDisque_window;
class TestNode;
class Tforme_TBitMap;
class Tforme_dessin;
class tforme_buffer;
class TscrollBar;
class TColorimetrie_Dialog_Ancetre;

// What the last action concerned: 0 none, 1 red, 2 green, 3 blue, 4 all.
extern std::uint8_t etat_des_courbes;

// The curve box (control 300): origin bottom left, y up, working extent
// w = W − 8, h = H − 8.
class TVisu_Spline : public Tbutton {
 public:
  explicit TVisu_Spline(TColorimetrie_Dialog_Ancetre* dialogue);
  ~TVisu_Spline() override;

  std::unique_ptr<Tforme_dessin> forme_spline_rouge, forme_spline_vert, forme_spline_bleu;
  TestNode* un_select_deplacement = nullptr;
  std::int32_t index_point_deplacer = 0;
  bool calcul_en_cours = false;
  bool on_this_plot = false;
  std::int32_t largeur = 0, hauteur = 0;  // w and h

  void Sous_classement() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;

  // The box's working extent from its client size (w, h at least 1).
  void Fixer_la_taille(std::int32_t W, std::int32_t H);
  // Empties the three paths and gives each a start node at (x, y).
  void Commencer(std::int32_t x, std::int32_t y);
  void ajoute_aux_courbes(std::int32_t x, std::int32_t y);
  void Recalculer();
  // The "Positif" nodes: the diagonal from (0, 0) to (w, h) through its thirds.
  void initialisation_positif();
  // A preset (400 .. 409).
  void Preset(std::int32_t id);
  // Moves the held node to box point p (nodes 0 and 3 keep their x), with
  // the linked drags of "Syncrhone" / "Simultané".
  void Deplacer(const TPoint& p, bool synchrone, bool simultane);
  // The table from the three curves: false when a curve has no points.
  bool Construire_la_table(std::int32_t tons[3][257]) const;
  void Appliquer_le_calcul();
  Tforme_dessin* courbe(std::int32_t canal) const;  // 1 red, 2 green, 3 blue
  std::vector<TPoint> points_de(std::int32_t canal) const;

 private:
  TColorimetrie_Dialog_Ancetre* dialogue_;
  // The message's pointer in box points (origin bottom left, y up).
  TPoint Get_logic_point(const TMessage& msg) const;
};

class TColorimetrie_Dialog_Ancetre : public Taidedlgwindow_mini {
 public:
  explicit TColorimetrie_Dialog_Ancetre(TWinbase* owner);

  TVisu_Spline* Visu_spline;
  Tradiobutton *Radio_rouge, *radio_vert, *radio_bleu, *radio_tous;
  Tcheckbox *Check_graduation, *check_synchrone, *check_simultaner;
  TscrollBar *Slider_de_positionnement_vertical, *Slider_de_positionnement_horizontal;
  Tstatic* Static_position_des_coordonner;
  bool Allow_modify = false;
  std::int32_t coeurs = 1;  // the bands of the last apply

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  // A close lets the main window announce a selection change.
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  // Cancel gives the source back and the dialog stays for more changes.
  bool Annuler_ferme_le_dialogue() override { return false; }
  void Simultaneted_positionnement_of_all_the_point_of_ball(std::int32_t position);
  void Simultaneted_positionnement_horizontal(std::int32_t position);
  // The channels the sliders and the picking act on (1..3), all with "3 canaux".
  bool canal_choisi(std::int32_t canal) const;

  // Maps the target through the table (the flavours).
  virtual std::int32_t Mapper(const std::int32_t tons[3][257]) = 0;
  virtual void Restaurer() = 0;

 private:
  // A slider moved (either kind of scroll message): the nodes follow.
  void Suivre_les_curseurs(const TMessage& msg);
};

class TColorimetrie_Dialog_Bitmap : public TColorimetrie_Dialog_Ancetre {
 public:
  TColorimetrie_Dialog_Bitmap(TWinbase* owner, Tforme_TBitMap* image);
  ~TColorimetrie_Dialog_Bitmap() override;
  Tforme_TBitMap* une_image;
  std::unique_ptr<TBitmap> Un_clone_bitmap;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  std::int32_t Mapper(const std::int32_t tons[3][257]) override;
  void Restaurer() override;
};

class TColorimetrie_Dialog_Trame : public TColorimetrie_Dialog_Ancetre {
 public:
  TColorimetrie_Dialog_Trame(TWinbase* owner, tforme_buffer* buffer);
  ~TColorimetrie_Dialog_Trame() override;
  tforme_buffer* un_frame_buffer;
  std::unique_ptr<tforme_buffer> clone_frame_buffer;
  std::int32_t Mapper(const std::int32_t tons[3][257]) override;
  void Restaurer() override;
};

extern TColorimetrie_Dialog_Ancetre* Colorimetrie_dialogue;

// The picture file "Gestion" offers to read back: the image's file name
// when the file exists and its name holds ".bmp" or ".jpg" (lower case);
// "" otherwise (no menu).
std::string Fichier_a_relire(const Tforme_TBitMap& image);

// The command 729 (`Colorimetrie_des_trames`).
void Colorimetrie_des_trames(TDisque_window& w);
