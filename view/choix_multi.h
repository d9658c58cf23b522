#pragma once
// The multi-shape chooser: the small floating window "Multi" that drives
// the multi-shape tool (view/outil_multi.h). It switches the tool between
// its pictogram sheet (dimension lines, elbow connectors and arrow heads
// dragged from press to release) and the stored shapes kept in "clip.ato"
// beside the program (a drawing in the native text form), adds the
// drawing's selected element to that collection or deletes one from it,
// and holds the options of the pictogram figures.
//
// The window lives from the tool's first activation to the end of the
// program; its close box only beeps. The collection is read once, at the
// window's set-up, and written back after every addition or deletion.
//
// Source: choix_multi.cpp.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>

#include "framework/wbase.h"  // Twindow

class Tbutton;
class tcol_plan;
class TForme;

// ---- state shared by the chooser and the tool ------------------------------------------

// Pictogram mode (true at start) or stored-shape mode.
extern bool multi_mode_pictogramme;
// Stored shapes shown five per row (true at start) or one at a time.
extern bool multi_vue_en_grille;
// Cell under the mouse and chosen cell of the sheet or the grid: index
// column + 5 x row, -1 for none.
extern std::int32_t multi_index_survole;
extern std::int32_t multi_index_choisi;
extern std::int32_t multi_colonne_choisie, multi_rangee_choisie;
extern std::int32_t multi_colonne_survolee, multi_rangee_survolee;
// Half-angle of the arrow heads (pictograms 20 to 24), radians; pi/4 at start.
extern double multi_demi_angle;
// The collection is there: "clip.ato" was read without error, or there was
// none yet (an empty collection) / a read was tried.
extern bool multi_collection_lue;
extern bool multi_lecture_tentee;

// The index of the stored shape that the chooser's scroll position and
// chosen cell name: the scroll position in the single view, position x 5 +
// chosen cell in the grid view.
std::int32_t Index_de_la_forme_choisie(std::int32_t position);

class TW_Multi_Visu;

// The chooser window. Created with the palette window as owner.
class TW_multi : public Twindow {
 public:
  static constexpr std::int32_t kIdAjouter = 100, kIdSupprimer = 101, kIdAide = 900;
  static constexpr std::int32_t kAide = 816;

  explicit TW_multi(TWinbase* owner);
  ~TW_multi() override;

  // ---- fields, in order
  Tbutton* button_ajouter = nullptr;    // "Ajouter" (100)
  Tbutton* button_supprimer = nullptr;  // "Suppr" (101)
  Tbutton* Button_interro = nullptr;    // help (900)
  TW_Multi_Visu* Visu = nullptr;        // the picture area (a child window object)
  bool bool_corner_libre = false;       // free corner of the straight pictograms
  bool bool_angle_droit = true;         // right angle: excludes the free corner
  bool bool_hori = true;                // elbows leave horizontally
  bool bool_verti = false;              // elbows leave vertically: excludes the previous
  std::unique_ptr<tcol_plan> une_col_clipart;  // the stored shapes; nil until read
  RECT rect_corner_libre{0, 0, 0, 0}, rect_angle_droit{0, 0, 0, 0}, rect_media_self{0, 0, 0, 0};
  RECT rect_horizontal{0, 0, 0, 0}, rect_vertical{0, 0, 0, 0}, rect_indiv_picto{0, 0, 0, 0};

  std::string GetClassName() override { return "Zorid_W_multi"; }
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  // The program's folder followed by "clip.ato".
  static std::string Get_Multi_Filename();
  void Loadfile();
  // Writes the collection to "clip.ato" in the native text form; false
  // when it could not be written (the previous file is then kept).
  bool Savefile();
  void Set_Scroll_Range();
  // The selected stored shape, nil when none (or the collection is absent).
  TForme* Get_forme_selectionne();
  std::int32_t Nombre_de_formes();
  // The two option pictures at (x, y), pressed or not; they keep their hit
  // rectangles.
  void Rozo_bouton_corner_libre(HDC dc, std::int32_t x, std::int32_t y, bool enfonce);
  void Rozo_bouton_Angle_droit(HDC dc, std::int32_t x, std::int32_t y, bool enfonce);

  // Entering pictogram mode hides the collection's buttons; entering
  // stored-shape mode shows them with the scroll bar.
  void Changer_de_mode();

 private:
  void Initialiser();
};

// The picture area of the chooser: the pictogram sheet or the stored shapes.
class TW_Multi_Visu : public Twindow {
 public:
  TW_Multi_Visu(TW_multi* owner, std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur);

  bool capturer = false;  // the mouse is captured while it hovers over the area

  std::string GetClassName() override { return "Zorid_W_Multi_Visu"; }
  DWORD Getstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  TW_multi* chooser_;
};

// The pictogram sheet (5 columns of 20 pixels by 5 rows of 18) painted at
// (x, y): dimension lines with their end marks, elbow connectors, arrow heads.
void Dessiner_la_planche_des_pictogrammes(HDC dc, std::int32_t x, std::int32_t y);
