#pragma once
// num_edit: the numeric edits of the dialogs. `TNumEdit` holds an integer
// within bounds, `TRealEdit` a real shown with a number of decimals, and
// `TNumEdit_plus_moins` an integer with a companion spin button
// (`T_Button_scroll`, the marine spin button): a click on its upper half
// adds one, on its lower half subtracts one (once per press, at release),
// and dragging its centre dot up or down changes the value continuously; a
// right click undoes every change the spin button made. `TText_Commentaire`
// is a dialog's hint line.
//
// Notifications to the owner dialog:
//   WM_USER+63   (WMnum_edit_change): the value changed through the spin
//                button or the mouse wheel; wParam the edit's identifier.
//                Sent only while the edit's notification is switched on.
//   WM_USER+1033 (WMnum_edit_Up_mouse_Button): the spin button was released;
//                wParam the edit's identifier.
//
// Transfer slots: TNumEdit and its descendants 4 bytes (a signed 32-bit
// integer), TRealEdit 8 bytes (a double).

#include <cstdint>  // int32_t
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "framework/wcontrol.h"       // Tedit, Tbutton

class T_Button_scroll;

// ---- integers ---------------------------------------------------------------------------

class TNumEdit : public Tedit {
 public:
  // An edit of `nb_caracteres` characters (its slot textlen is one more)
  // bounded by [minimum, maximum]; notification off.
  TNumEdit(TWinbase* owner, std::int32_t identifiant, std::int32_t nb_caracteres, std::int32_t minimum,
           std::int32_t maximum, std::int32_t son_help);

  std::int32_t MinValue = 0;  // inclusive bounds
  std::int32_t MaxValue = 0;
  bool bool_Enable_Previent_ton_Parent = false;  // notify the owner of changes

  // The window text (at most 255 characters) as a decimal integer; 0 when
  // it is not one.
  std::int32_t Get_num_value();
  std::string Get_string_value();  // decimal text of Get_num_value
  // Clamps the value into the bounds and shows it ("07" with two digits);
  // when the text shown changes and `notify` is true, tells the owner.
  void Set_num_value(std::int32_t value, bool two_digits, LongBool notify);
  // WM_USER+63 to the owner (wParam the identifier) while notification is on.
  void Previent_ton_Parent();
  void Enable_Previent_ton_Parent(bool on);
  // True while Set_num_value shows a value whose WM_USER+63 follows: an
  // owner that also hears the text's own change (EN_CHANGE) takes one of
  // the two notices, not both.
  bool Ecrit_avec_avis() const { return ecrit_avec_avis_; }

  // 4 bytes. GetData stores the value, kept within the bounds (a typed
  // number outside them does not reach the record); SetData shows it.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  // One notch forward adds one, backward subtracts one, with notification.
  void WMMOUSEWHEEL(TMessage& msg) override;

 private:
  bool ecrit_avec_avis_ = false;
};

// The edit's value, or `derniere` (its last valid value) when the text is
// not a whole number; a valid value is clamped to the bounds and kept in
// `derniere`. A dialog reads its edits this way so that a stray letter
// never turns a setting into 0.
std::int32_t Valeur_ou_derniere(TNumEdit& edit, std::int32_t& derniere);

// An integer edit with its spin button to the right.
class TNumEdit_plus_moins : public TNumEdit {
 public:
  using TNumEdit::TNumEdit;
  // The spin button forgets its edit.
  ~TNumEdit_plus_moins() override;

  T_Button_scroll* un_plus_moins = nullptr;  // the spin button (owned by the owner's childlist); nil until set-up

  // Tcontrol's set-up, then, the first time only, the spin button.
  void Setupwindow() override;
  // Shows or hides the edit and its spin button.
  void show(int commande) override;
};

// ---- reals ------------------------------------------------------------------------------------

class TRealEdit : public Tedit {
 public:
  TRealEdit(TWinbase* owner, std::int32_t identifiant, std::int32_t textlen, double minimum, double maximum,
            std::int32_t nb_decimal);

  double MinValue = 0;  // the bounds given at construction
  double MaxValue = 0;
  std::int32_t nb_decimal = 0;  // decimals shown

  // 8 bytes. GetData reads the text with the user's decimal separator (0
  // when it is not a number), kept within the bounds; SetData shows the
  // value with nb_decimal decimals.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
};

// ---- the hint line ------------------------------------------------------------------------------

class TText_Commentaire : public Tbutton {
 public:
  using Tbutton::Tbutton;

  char pc[256] = {};  // the hint shown

  // When the text differs from pc: shows the control, keeps the text, repaints.
  void Show_text(const char* text);
  // The string-table text of that id (at most 100 characters).
  void Show_inttext(std::int32_t id);
  // Empties pc and hides the control.
  void Hide() override;
  bool Allow_paint() override;  // true: the dialog's control procedure paints the hint
  // The hint in the dialog's text colour on the dialog background.
  void Sous_Paint(HDC dc) override;
};

// ---- the spin button ------------------------------------------------------------------------------

class T_Button_scroll : public TMoving_Paint_Capture {
 public:
  // Creates the 24 x 20 window "marine_spin" of class "TramakMarineSpin"
  // for the edit's owner and appends itself to the owner's childlist.
  T_Button_scroll(TWinbase* owner, TNumEdit* frere);
  // Leaves the owner's list when its window's end frees it first.
  ~T_Button_scroll() override;

  TNumEdit* Frere = nullptr;        // the edit served
  std::int32_t Old_value = 0;       // the edit's value before the first press
  std::int32_t Start_Value = 0;     // the value when a centre drag began
  std::int32_t millieu = 0;         // half the client height: the centre line
  bool Was_sur_extremiter = false;  // during a centre drag, the value sat on a bound at the last move
  bool Modified = false;            // Old_value has been taken
  bool touche_plus = false;         // the upper half is pressed
  bool touche_Moins = false;        // the lower half is pressed
  bool touche_Central = false;      // the centre dot is pressed
  bool down = false;                // the left button is down on the spin button

  std::string GetClassName() override;  // "TramakMarineSpin"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  bool Allow_paint() override;          // true
  // Placed 6 pixels right of the edit, 24 x 20, shown.
  void Setupwindow() override;
  void Sous_Paint(HDC dc) override;
  // The plain window's paints go through the cached bitmap to Sous_Paint.
  bool Cache_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;

  void reset_touche();
  // Within 5 pixels of the centre dot.
  bool Sur_millieu(const TPoint& p) const;
  // The centre is pressed and the value sits on a bound.
  bool Is_Sur_extremiter();
  // The gauge along the right edge.
  void Affiche_le_gradateur(HDC dc);
  // When the screen point lies on the spin button, its hint on the comment
  // line; answers whether it did.
  bool Souris_sur_Show_text(const TPoint& ecran, TText_Commentaire* commentaire);

 private:
  bool survole_ = false;  // the pointer is over the button (hover logic)
};

// The hint of the spin buttons on the comment line.
inline constexpr const char* kTexteSpin = "Cliquez sur moi en haut en bas...";
