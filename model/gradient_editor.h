#pragma once
// c_linear: the controls that edit a gradient as colour stops along a line
// (positions 0 to 1000, per mille of the length), and its previews; the
// shared stop lists the gradient, relief and shadow dialogs edit.
//
// The stop editor reports to its owner dialog:
//   WM_USER+1002  a stop moved, was hovered, created, recoloured or deleted
//                 (wParam 0, the control id or -1; lParam the position or 0)
//   WM_USER+1001  the preview must be redrawn (wParam 0 or the control id;
//                 lParam 0 or a position)
//   WM_USER+1009  a stop is hovered and the owner is the drawing-attributes
//                 dialog (wParam the position, lParam 12345)
//   WM_USER+58    a stop's colour changed (wParam 0, lParam the position)
// and receives WM_USER+42 (lParam the colour) from the pop-up chooser.

#include <cstdint>  // int32_t
#include <memory>   // the shared lists

#include "framework/wcontrol.h"  // Tbutton
#include "model/index_color.h"   // T_Col_point_couleur, T_index_color, T_Col_ligne_epaisseur

// ---- shared lists --------------------------------------------------------------------
// The gradient being edited is `col_point_couleur_degrade` of the current
// drawing attributes (model/tforme_color.h); these are the other three and
// the width stops. All are created by Initialisation_c_linear and live until
// the program ends.
extern std::unique_ptr<T_Col_point_couleur> col_point_couleur_seconde;  // second gradient
extern std::unique_ptr<T_Col_point_couleur> col_point_couleur_relief;   // relief gradient
extern std::unique_ptr<T_Col_point_couleur> col_point_couleur_ombre;    // shadow gradient
// Width stops: (100, 10), (500, 2), (900, 10) at start.
extern std::unique_ptr<T_Col_ligne_epaisseur> col_ligne_epaisseur;

// The unit's start-up: the four stop lists empty (the main one too when it
// does not exist yet) and the three width stops. Calling it again starts
// them afresh.
void Initialisation_c_linear();

// What the stop editor's owner is, for the messages that only some owners
// get. A TGradian_dialogue owner is recognised by its class; the
// drawing-attributes dialog sets it when it creates the control.
enum class Tgenre_proprietaire {
  autre,
  gradian_dialogue,  // a TGradian_dialogue (the gradient dialogs)
  dess_dialog,       // TDessDialog, the drawing-attributes dialog
};

// ---- owner-drawn buttons --------------------------------------------------------------
class T_button_owner_rozo : public Tbutton {
 public:
  T_button_owner_rozo(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);
  ~T_button_owner_rozo() override;

  // Spreads the stops of the main gradient evenly: stop i of n at
  // round(i / (n - 1) * 1000); a single stop goes to 0. Then repaints.
  virtual void Degrader_couleur_regulier();

  DWORD Getstyle() override;        // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
  void Sous_classement() override;  // installs PROC_COLOR_VERAD
};

// ---- the stop editor --------------------------------------------------------------------
class T_define_gradian : public T_button_owner_rozo {
 public:
  // xpos -1, no selection, not captured, not moved.
  T_define_gradian(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);

  // ---- fields, in order ----
  std::int32_t xpos = -1;            // x of the last click, then the new stop's position
  std::int32_t index_of_node = 0;    // index of the stop pressed
  T_index_color* aplot = nullptr;    // the selected stop
  T_index_color* bplot = nullptr;    // the stop created last
  T_index_color* local_aplot_another = nullptr;  // the stop under the mouse
  bool captured = false;             // a stop is being dragged
  bool bouger = false;               // the drag moved
  std::int32_t une_position_precedante_x = 0;  // x where the drag started
  std::int32_t pour_mille = 0;       // position of the last stop hovered or created

  Tgenre_proprietaire genre_proprietaire = Tgenre_proprietaire::autre;

  // ---- new virtual operations, in slot order ----
  // The first stop in list order whose x (width * pos div 1000) is within 4
  // pixels of x; lenient also takes the stop at 0 for x <= 12 and the one
  // at 1000 for x >= width - 12. Nil for none.
  virtual T_index_color* find_un_plot_selon_une_position(std::int32_t x, bool lenient);
  // The list edited: the main gradient here.
  virtual T_Col_point_couleur* Get_collection_de_point();

  // ---- overrides ----
  void WMPaint(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

  bool Is_a_plot_selected() const { return aplot != nullptr; }
  T_index_color* Return_plot_selected() const { return aplot; }

 private:
  Tgenre_proprietaire genre();  // the owner's class, else genre_proprietaire
  std::int32_t largeur();
  void au_proprietaire(UINT message, WPARAM wparam, LPARAM lparam);
  bool dans_la_liste(T_index_color* stop);
  void ouvrir_le_selecteur();
};

class T_define_gradian_plus : public T_define_gradian {
 public:
  using T_define_gradian::T_define_gradian;
  T_Col_point_couleur* Get_collection_de_point() override;  // the second gradient
};

class T_define_relief : public T_define_gradian {
 public:
  using T_define_gradian::T_define_gradian;
  T_Col_point_couleur* Get_collection_de_point() override;  // the relief gradient
};

class T_define_ombre : public T_define_gradian {
 public:
  using T_define_gradian::T_define_gradian;
  T_Col_point_couleur* Get_collection_de_point() override;  // the shadow gradient
};

// ---- previews ---------------------------------------------------------------------------------
// The main gradient as rings: position 0 at the centre, 1000 at the rim,
// over a checkerboard disc.
class T_previsu_round_gradiant : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  void WMPaint(TMessage& msg) override;
};

// A gradient from left to right over a checkerboard.
class T_previsu_linear_gradiant : public T_button_owner_rozo {
 public:
  T_previsu_linear_gradiant(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);

  bool check_hls = false;  // blend in HLS
  bool Check_Exp = false;  // squared blend

  // The list shown: the main gradient here.
  virtual T_Col_point_couleur* get_collection_des_couleurs();

  void WMMousemove(TMessage& msg) override;  // the pixel colour under the mouse on the status line
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class T_previsu_linear_gradiant_seconde : public T_previsu_linear_gradiant {
 public:
  using T_previsu_linear_gradiant::T_previsu_linear_gradiant;
  T_Col_point_couleur* get_collection_des_couleurs() override;
  // Stop i of the second gradient at i * 1000 div (n - 1); a single stop at 0.
  void Degrader_couleur_regulier() override;
};

class T_previsu_linear_relief : public T_previsu_linear_gradiant {
 public:
  using T_previsu_linear_gradiant::T_previsu_linear_gradiant;
  T_Col_point_couleur* get_collection_des_couleurs() override;
};

class T_previsu_linear_ombre : public T_previsu_linear_gradiant {
 public:
  using T_previsu_linear_gradiant::T_previsu_linear_gradiant;
  T_Col_point_couleur* get_collection_des_couleurs() override;
};

// The colour and transparency of the linear preview's column x of a
// control `width` pixels wide: the position (1000 div width) * x, or
// x * 1000 / width for controls wider than 1000 pixels (where 1000 div width
// is 0 and every column would show position 0).
double position_de_la_colonne(std::int32_t x, std::int32_t width);
