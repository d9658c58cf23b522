#pragma once
// The widget families of the control centre, on TRectControle
// (panels/centre_widgets.h):
//   1. command tiles (centre_tuiles.cpp)
//   2. picture buttons and the small corner buttons (centre_boutons.cpp)
//   3. angle and orientation displays (centre_angles.cpp)
//   4. titles, texts, line-thickness buttons, file-name rows (centre_textes.cpp)
//   5. typed-coordinate widgets and the apply button (centre_coordonnees.cpp)
// The widgets reach their window through WindowControle.

#include <cstdint>
#include <string>

#include "panels/centre_widgets.h"

// ---- 1. command tiles ---------------------------------------------------------------

// A label on a band; a click sends its command to the control centre.
class Tcommande : public TRectControle {
 public:
  Tcommande(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas, const std::string& libelle,
            std::int32_t commande, std::int32_t commande_droite, const std::string& aide);
  std::int32_t une_commande = 0;   // 0: no command, no band
  std::int32_t une_right_cmd = 0;  // 0: a right click sends une_commande
  bool situer_sur = false;
  std::string un_commentaire;      // the hint; may be empty

  // Sizes the rectangle from the label: bottom top + text height + 1, at
  // most 80 (a tile placed lower keeps a rectangle one text high, so it can
  // still be hit); right left + text width + 2.
  void paint(HDC dc, const TRect& client) override;
  // The label in the tile's font, as paint sizes the rectangle.
  TRect Etendue(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
  // "Appeller la fonction " + label (or label + " Clic droit possible"),
  // then the command's hint.
  void Show_string() override;
  // The text Show_string shows.
  std::string Texte_de_l_aide();
};

class TBitmap_button : public Tcommande {
 public:
  TBitmap_button(std::int32_t x, std::int32_t y, std::int32_t image, std::int32_t commande);
  ~TBitmap_button() override;
  std::int32_t x = 0, y = 0;
  HBITMAP bm = nullptr;
  std::int32_t cmd = 0;
  void paint(HDC dc, const TRect& client) override;
  TRect Etendue(HDC dc, const TRect& client) override;  // the picture
  bool clic(TPoint p, bool droit) override;  // false: a picture only
};

// Opens the pop-up colour chooser on release.
class Tcommande_color : public Tcommande {
 public:
  using Tcommande::Tcommande;
  // Taken, but sends nothing: its command number only marks which colour
  // the chooser sets (10162 and 10163 are also the size commands).
  bool clic(TPoint p, bool droit) override { return dedans(p); }
  bool up(TPoint p) override;
};

class TSend_parent : public Tcommande {
 public:
  TSend_parent(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
               const std::string& libelle, std::int32_t commande, std::int32_t commande_droite,
               const std::string& aide);
  std::string un_commentaire;  // its own hint (the inherited one stays empty)
  void paint(HDC dc, const TRect& client) override;
  TRect Etendue(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};

// ---- 2. picture buttons and small buttons -------------------------------------------

// A 40 x 40 picture of the program's resources; clicks post to the drawing window.
class TBitmapControle : public TRectControle {
 public:
  TBitmapControle(std::int32_t x, std::int32_t y, std::int32_t image, std::int32_t commande,
                  const std::string& aide, std::int32_t droite);
  std::int32_t son_id = 0;
  std::int32_t sa_cmd = 0;
  std::int32_t son_droit = 0;
  std::string son_message;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};

class TCotationControle : public TBitmapControle {
 public:
  TCotationControle(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                    std::int32_t image, std::int32_t commande, const std::string& aide, std::int32_t droite);
  bool bool_without_color_white = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;  // sends to the control centre
  bool situer(TPoint p) override;
};

// Sends its command to the control centre (second parameter 1 for a right click).
class TReveiveControle : public TBitmapControle {
 public:
  using TBitmapControle::TBitmapControle;
  bool clic(TPoint p, bool droit) override;
};
class TReveiveControle_dico : public TReveiveControle {
 public:
  using TReveiveControle::TReveiveControle;
  bool situer(TPoint p) override;  // "Afficher le dictionnaire"
};
class TFileFTPSend : public TReveiveControle {
 public:
  using TReveiveControle::TReveiveControle;
  bool clic(TPoint p, bool droit) override;
};
class TCoordinate : public TReveiveControle {
 public:
  using TReveiveControle::TReveiveControle;
  bool clic(TPoint p, bool droit) override;
};
// Paints "bin/panel.bmp" beside the program.
class TBMPControle : public TReveiveControle {
 public:
  TBMPControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas, std::int32_t commande,
               std::int32_t commande_droite);
  void paint(HDC dc, const TRect& client) override;
};
class Tdraw_button : public TReveiveControle {
 public:
  using TReveiveControle::TReveiveControle;
  void paint(HDC dc, const TRect& client) override;
};
class TImage_button : public TReveiveControle {
 public:
  using TReveiveControle::TReveiveControle;
  void paint(HDC dc, const TRect& client) override;
  bool situer(TPoint p) override;  // "Regarder une image"
};

class TCloseControle : public TRectControle {
 public:
  TCloseControle(std::int32_t x, std::int32_t y);
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
class TColorControle : public TCloseControle {
 public:
  using TCloseControle::TCloseControle;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
class TRainbowControle : public TRectControle {
 public:
  TRainbowControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
// "Sortir": Escape for the control centre.
class TEchap : public TRectControle {
 public:
  TEchap(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  bool survole = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
class THelp : public TEchap {
 public:
  using TEchap::TEchap;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
class THelpButtonControle : public TRectControle {
 public:
  THelpButtonControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
  virtual std::uint16_t sujet_d_aide() const { return 1177; }
};
class THelpButtonCotation : public THelpButtonControle {
 public:
  using THelpButtonControle::THelpButtonControle;
  std::uint16_t sujet_d_aide() const override { return 4017; }
};

// The program's pictures that the control centre names by number; painted
// on demand (their drawings are the program's own).
void Enregistrer_les_images_du_centre_de_controle();

// ---- 3. angle and orientation displays ----------------------------------------------

class Tvisualisation_azimut : public TRectControle {
 public:
  Tvisualisation_azimut(std::int32_t x, std::int32_t y);
  Tvisualisation_azimut(std::int32_t x, std::int32_t y, double angle);
  double un_angle = 0;  // radians
  void paint(HDC dc, const TRect& client) override;
  // value -1: no angle.
  virtual void paint_angulary(HDC dc, std::int32_t valeur);
  // The angle shown (radians), false when there is none; `montrer` false
  // when only the frame is drawn.
  virtual bool angle_montre(double& angle, bool& montrer);
  virtual std::int32_t valeur_de(double angle);  // the angle in the display's unit
};
class Tvisualisation_grade : public Tvisualisation_azimut {
 public:
  using Tvisualisation_azimut::Tvisualisation_azimut;
  void paint(HDC dc, const TRect& client) override;
  void paint_angulary(HDC dc, std::int32_t valeur) override;
  std::int32_t valeur_de(double angle) override;
};
class Tvisualisation_radian : public Tvisualisation_azimut {
 public:
  using Tvisualisation_azimut::Tvisualisation_azimut;
  void paint(HDC dc, const TRect& client) override;
  void paint_angulary(HDC dc, std::int32_t valeur) override;
  double angle_courant = 0;
  virtual bool variante_rotation() const { return false; }
};
class Tvisualisation_azimut_rotation : public Tvisualisation_azimut {
 public:
  using Tvisualisation_azimut::Tvisualisation_azimut;
  bool angle_montre(double& angle, bool& montrer) override;
};
class Tvisualisation_grade_rotation : public Tvisualisation_grade {
 public:
  using Tvisualisation_grade::Tvisualisation_grade;
  bool angle_montre(double& angle, bool& montrer) override;
};
class Tvisualisation_radian_rotation : public Tvisualisation_radian {
 public:
  using Tvisualisation_radian::Tvisualisation_radian;
  bool angle_montre(double& angle, bool& montrer) override;
  bool variante_rotation() const override { return true; }
};
class Tvisualisation_orientation : public TRectControle {
 public:
  Tvisualisation_orientation(std::int32_t x, std::int32_t y);
  Tvisualisation_orientation(std::int32_t x, std::int32_t y, double angle);
  double un_angle = 0;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  void disque(HDC dc, double angle);
};
class Tvisualisation_orientation_rotation : public Tvisualisation_orientation {
 public:
  using Tvisualisation_orientation::Tvisualisation_orientation;
  void paint(HDC dc, const TRect& client) override;
};

// The text of the radian display for an angle (radians): the name of a
// remarkable fraction of pi by its rounded degrees, else the value with 3
// decimals and the user's decimal separator; both variants write "Pi".
std::string Texte_en_radian(double angle, bool rotation);
// The current angle the displays show: the rotation tool's while it turns,
// else the last selected element's (a 2-node path, else its rotations).
bool Angle_courant(double& angle);
// Whether the rotation tool is the current tool, and whether it turns.
bool Outil_rotation_courant(bool* en_cours = nullptr);

// ---- 4. titles, texts, line-thickness buttons, file-name rows -----------------------

class TCadre_image : public TRectControle {
 public:
  using TRectControle::TRectControle;
  void paint(HDC dc, const TRect& client) override;
};
class TTitleControle_image : public TRectControle {
 public:
  using TRectControle::TRectControle;
  void paint(HDC dc, const TRect& client) override;
  TRect Etendue(HDC dc, const TRect& client) override;  // the title as painted
};
class TTExtControle_image : public TRectControle {
 public:
  TTExtControle_image(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                      const std::string& libelle, const std::string& commentaire, std::int32_t valeur,
                      COLORREF couleur);
  COLORREF ma_couleur = 0;
  void paint(HDC dc, const TRect& client) override;
  TRect Etendue(HDC dc, const TRect& client) override;  // the label as painted
};
// A line thickness of the selection (label: millimetres).
class TSizeControle : public TRectControle {
 public:
  using TRectControle::TRectControle;
  bool affecter = false;
  void paint(HDC dc, const TRect& client) override;
  TRect Etendue(HDC dc, const TRect& client) override;  // its label's width, its row's height
  void text_avec_virgule_color(HDC dc, COLORREF couleur) override;
  bool situer(TPoint p) override;
  bool clic(TPoint p, bool droit) override;
};
class TFilenameControle : public TRectControle {
 public:
  using TRectControle::TRectControle;
  void paint(HDC dc, const TRect& client) override;
  void Affiche(HDC dc, std::int32_t a);
  virtual void Paint_decalage(HDC dc, std::int32_t a, TPoint curseur);
  void Paint_hilite(HDC dc, std::int32_t a);
  // Raises `maximum` to the label's width in the rows' font (24-pixel
  // default font), measured on the control centre's window (the screen
  // without it); a wider maximum stays.
  void get_max_with(std::int32_t& maximum);
};
class TDirectoryControle : public TFilenameControle {
 public:
  using TFilenameControle::TFilenameControle;
  void Paint_decalage(HDC dc, std::int32_t a, TPoint curseur) override;
};

// ---- 5. typed coordinates -----------------------------------------------------------

class Tedit_filename : public TRectControle {
 public:
  Tedit_filename(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  std::string filename;
  bool bool_cursor = false;
  void paint(HDC dc, const TRect& client) override;
  // One caret step.
  void timer();
};
class Tedit_coordonner : public Tedit_filename {
 public:
  using Tedit_filename::Tedit_filename;
  bool selected = false;
  void Ecrit(char c);
  void backspace();
  void delete_();  // `delete`: empties the text
  bool situer(TPoint p) override;
};
class Tedit_coordonner_x : public Tedit_coordonner {
 public:
  using Tedit_coordonner::Tedit_coordonner;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
};
class Tedit_coordonner_y : public Tedit_coordonner {
 public:
  using Tedit_coordonner::Tedit_coordonner;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
};

// Tlist_Operation 1..14: MoveTo, LineTo, ArcTo, ArciTo, SplineTo, CurveTo,
// QuadraTo, Cercle, Ellipse, Rectangle, Roundrect, Origine, Guide X, Guide Y.
class Tchoose_operation : public TRectControle {
 public:
  Tchoose_operation(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  std::uint8_t operation = 1;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
enum TCUnit : std::uint8_t { TCU_millimetre = 0, TCU_centimetre = 1, TCU_Pouce = 2 };
class Tchoose_unit : public TRectControle {
 public:
  Tchoose_unit(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  TCUnit uniter = TCU_centimetre;
  bool survole = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
class Tchoose_absolute_or_relative : public TRectControle {
 public:
  Tchoose_absolute_or_relative(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  bool coordonner_absolute = true;
  bool survole = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};
// "Go": performs the chosen operation with the typed values.
class TEffectuer : public TRectControle {
 public:
  TEffectuer(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  bool survole = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
};

// The painted name of an operation (1..14), "" outside.
std::string Nom_de_l_operation(std::int32_t operation);
// A typed value as a number: the text with "," or "." as the decimal mark;
// 0 for a text that is not a number.
double Valeur_saisie(const std::string& texte);
