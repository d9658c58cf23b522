#pragma once
// wcontrol: the control wrappers. A dialog or a window handles each control
// it cares about through a small object derived from `Tcontrol`: it knows
// the control by identifier, holds the help index of its bubble, moves its
// value in and out of the dialog's transfer buffer (framework/wdialog.h) and,
// for the kinds the program paints itself, draws the control in the
// program's own look through the control procedure `Proc_STATIC_INFO_VERAD`.
//
// Index
//   1. transfer slots of list boxes and scroll bars
//   2. Tcontrol
//   3. buttons, check boxes, radio buttons
//   4. static texts, edits, group frames
//   5. list boxes, combo boxes, scroll bars
//   6. the control procedure
//
// Ownership. A control's constructor appends it to its owner's `childlist`
// (which fixes its slot in the transfer buffer); the owner frees it. Create
// controls with `new` in the dialog's constructor, in the order of the
// transfer record's fields, before the dialog is executed.
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t, uint16_t
#include <string>   // texts

#include "framework/wbase.h"

class TStringList;  // platform/vcl/classes.h
namespace Gdiplus {
class SolidBrush;  // platform/gdiplus/gdiplus_brush.h
}

// ---- 1. transfer slots ---------------------------------------------------------------
// Transfer records are packed: one slot per child control, no padding. The
// design's list slot is a 32-bit reference and an index (8 bytes); here a
// reference is pointer-sized, so the list slot is 12 bytes on 64-bit builds.
// Declare transfer records that hold such slots inside #pragma pack(push, 1).
#pragma pack(push, 1)
struct TListBoxTransfer {
  TStringList* Strings = nullptr;  // the items to show (not owned); nil: the list is left as it is
  std::int32_t Selection = -1;     // the selected index (-1: none)
};
struct TScrollBarTransfer {
  std::int32_t Minimum = 0;
  std::int32_t Maximum = 100;
  std::int32_t Position = 0;
};
#pragma pack(pop)
inline constexpr std::uint16_t kListBoxSlotSize = sizeof(TListBoxTransfer);
inline constexpr std::uint16_t kScrollBarSlotSize = sizeof(TScrollBarTransfer);  // 12
inline constexpr std::uint16_t kCheckboxSlotSize = 4;                            // 32-bit boolean

// Longest window text an edit hands to its transfer slot (its zero apart).
inline constexpr int kEditTransferMax = 458;

// ---- 2. Tcontrol ---------------------------------------------------------------------
class Tcontrol : public TWinbase {
 public:
  // A control of the owner's template (window handle assigned at set-up).
  Tcontrol(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  // Create_coordonne: a control placed by coordinates that creates no
  // window itself (its derived classes do). The text and the rectangle are
  // kept for them.
  Tcontrol(TWinbase* owner, const char* text, std::int32_t identifiant, std::int32_t son_help, std::int32_t x,
           std::int32_t y, std::int32_t largeur, std::int32_t hauteur);

  std::int32_t identifiant = 0;  // the control identifier in the template (menu id of a created control)
  std::int32_t son_help = 0;     // help index of the bubble (0: none); low 16 bits select the text

  // ---- new virtual operations ----
  virtual void Uncheck();  // nothing

  // ---- overrides ----
  // Style WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
  // (0x56000000), replacing the template's style bits.
  void Setupwindow() override;
  void Sous_classement() override;              // nothing
  void Affecter_son_handle(HWND handle) override;  // hwindow := handle, then Sous_classement
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;  // 0
  void WMHELP(TMessage& msg) override;          // the base one
  void show(int commande) override;             // ShowWindow only; `visible` is not changed

  // ---- services ----
  void SetCaption(const char* text);                 // SetWindowText
  void SetString(const std::string& text);           // SetCaption, then Invalidate
  std::int32_t GetCaption(char* buffer, std::int32_t size);  // GetWindowText; bytes copied
  std::int32_t GetText(char* buffer, std::int32_t size);     // GetWindowText; bytes copied
  std::int32_t GetId() const { return identifiant; }
  // Removes every "&" from the text, in place.
  static void flitrer_les_esperlouettes(char* text);
  // A new GDI+ solid brush (opacity 255) in the box colour of the check
  // boxes; the caller frees it.
  void Get_brush_interface_cyan(Gdiplus::SolidBrush*& brush);
  // The box colour itself (Windows RGB): disabled grey, the dark interface's,
  // or the interface option's.
  COLORREF Couleur_interface_cyan();

 protected:
  // Kept by the coordinate constructor for the classes that create a window.
  std::string texte_initial_;
  TRect rect_initial_;
};

// ---- 3. buttons, check boxes, radio buttons --------------------------------------------
class Tbutton : public Tcontrol {
 public:
  Tbutton(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  // Create_coordonne: creates a "button" child window of the owner's window
  // (text, WS_CHILD | WS_VISIBLE, the identifier as menu id), then gives it
  // the owner-drawn style 0x5600000B, and adds the object to Window_list.
  Tbutton(TWinbase* owner, const char* text, std::int32_t identifiant, std::int32_t son_help, std::int32_t x,
          std::int32_t y, std::int32_t largeur, std::int32_t hauteur);
  // 0 bytes; TDirT_SetData invalidates the button when its window exists.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
};

class Tcheckbox : public Tcontrol {
 public:
  Tcheckbox(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);  // is_gray := false
  // create_coordonne: a "button" window of style 0x50000003
  // (BS_AUTOCHECKBOX) with the identifier as menu id; is_checked := false.
  Tcheckbox(TWinbase* owner, const char* text, std::int32_t identifiant, std::int32_t son_help, std::int32_t x,
            std::int32_t y, std::int32_t largeur, std::int32_t hauteur);

  LongBool is_checked = 0;  // checked (true = -1)
  LongBool is_gray = 0;     // grey: cannot be toggled

  // 4 bytes: GetData writes is_checked, SetData reads it (no redraw).
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  // Sends WM_COMMAND(identifier, 0) to the owner, whose WMCOMMAND toggles
  // the box or presses the radio button of its group.
  void WMLBUTTONDOWN(TMessage& msg) override;
  bool Allow_paint() override;  // true
  void Sous_Paint(HDC dc) override;
  void Uncheck() override;  // is_checked and is_gray := false, Redraw(-1)

  // Each of these then calls Redraw(-1).
  void SetCheck(LongBool coche);  // is_checked := coche
  void Check();                   // checked, not grey
  void SetStyle();                // grey
  void Grayed();                  // grey
  void UnSetStyle();              // not grey
  void Toggle();                  // inverts is_checked unless grey
  bool GetCheck() const { return is_checked != 0; }
};

class Tradiobutton : public Tcheckbox {
 public:
  using Tcheckbox::Tcheckbox;
  void Sous_Paint(HDC dc) override;
};

// ---- 4. static texts, edits, group frames ----------------------------------------------
class Tstatic : public Tcontrol {
 public:
  Tstatic(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);  // effacer_le_fond := false
  static Tstatic* create_identifiant(TWinbase* owner, std::int32_t identifiant);      // help 0
  static Tstatic* create_effacer_le_fond(TWinbase* owner, std::int32_t identifiant);  // help 0, framed

  LongBool effacer_le_fond = 0;  // frame the text with a rectangle

  // ---- new virtual operations ----
  // Writes the window text; Redraw(-1) only when it differs from the text
  // shown (at most 1024 characters compared).
  virtual void SetText(const char* text);
  virtual void SetInt(std::int32_t value);  // decimal text, then SetString

  bool Allow_paint() override;  // true
  void Sous_Paint(HDC dc) override;

  void SetString(const std::string& text);  // SetText, then Redraw(-1)
  std::string GetString();                  // the window text (at most 1024 characters)
  std::int32_t GetTextLen();                // window text length in bytes

 protected:
  Tstatic(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help, bool effacer);
};

class TStatic_center : public Tstatic {
 public:
  using Tstatic::Tstatic;
  void Sous_Paint(HDC dc) override;
};

// A text field the program fills and paints (with the control procedure
// installed it is not a field the user types into: that is Tedit_de_saisie).
class Tedit : public Tstatic {
 public:
  // textlen: size in bytes of its slot in the transfer buffer, zero included.
  Tedit(TWinbase* owner, std::int32_t identifiant, std::int32_t textlen, std::int32_t son_help);

  std::int32_t textlen = 0;

  // textlen bytes. GetData copies at most 458 characters of the window
  // text, cut to textlen - 1 bytes (never inside a character), and the zero;
  // SetData passes the slot's text (read to its zero or textlen bytes) to SetText.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  void WMKeyDown(TMessage& msg) override;  // nothing
  void WMCHAR(TMessage& msg) override;     // nothing
  bool Allow_paint() override;             // true
  void Sous_Paint(HDC dc) override;
};

// An edit the user types into, with Tedit's transfer (the same slot size, so
// stored records keep their layout). do_test serves only the exact class
// Tedit; this one keeps the platform's edit, its keys, caret and selection.
class Tedit_de_saisie : public Tedit {
 public:
  using Tedit::Tedit;
  ~Tedit_de_saisie() override;
};

class TGroupebox : public Tcontrol {
 public:
  // Create: un_bottom := 0 (set-up takes the client height), no notch.
  TGroupebox(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  // The general form behind the named constructors below.
  TGroupebox(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help, std::int32_t un_bottom,
             bool bulle);
  static TGroupebox* Create_Rect(TWinbase* owner, std::int32_t identifiant, std::int32_t hauteur);
  static TGroupebox* Create_bulle(TWinbase* owner, std::int32_t identifiant, std::int32_t hauteur);
  static TGroupebox* Create_Help(TWinbase* owner, std::int32_t identifiant, std::int32_t hauteur,
                                 std::int32_t son_help);

  std::int32_t un_bottom = 0;  // height of the frame (0 until set-up reads the client height)
  LongBool bulle = 0;          // notch at the top right for the help tip

  std::int32_t Get_Hauteur() override;  // un_bottom
  // Tcontrol's set-up, then style WS_CHILD | WS_VISIBLE; un_bottom := the
  // client height when it is 0.
  void Setupwindow() override;
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;  // 0
  void WMLBUTTONDOWN(TMessage& msg) override;  // nothing
  bool Allow_paint() override;                 // true
  // Only the band at the top (rows 0 to min(16, un_bottom)), a horizontal blend.
  void Dessine_le_font_dark_or_white(HDC dc) override;
  void Sous_Paint(HDC dc) override;

 protected:
  // The frame's path; the round frame changes its lower right corner.
  virtual void Tracer_le_cadre(HDC dc, const TRect& r, std::int32_t y, std::int32_t x_depart, bool avec_texte);
};

class Tgroupebox_round : public TGroupebox {
 public:
  using TGroupebox::TGroupebox;
  static Tgroupebox_round* Create_Rect(TWinbase* owner, std::int32_t identifiant, std::int32_t hauteur);
  static Tgroupebox_round* Create_bulle(TWinbase* owner, std::int32_t identifiant, std::int32_t hauteur);
  void Sous_Paint(HDC dc) override;

 protected:
  void Tracer_le_cadre(HDC dc, const TRect& r, std::int32_t y, std::int32_t x_depart, bool avec_texte) override;
};

// ---- 5. list boxes, combo boxes, scroll bars -----------------------------------------------

// The list-box messages by name (GetMsgID).
enum TMsgName : std::int32_t {
  mn_AddString,
  mn_InsertString,
  mn_DeleteString,
  mn_ResetContent,
  mn_GetCount,
  mn_GetText,
  mn_GetTextLen,
  mn_SelectString,
  mn_SetCurSel,
  mn_GetCurSel,
};

class TListBox : public Tcontrol {
 public:
  TListBox(TWinbase* owner, std::int32_t identifiant, std::int32_t longeur, std::int32_t son_help);

  std::int32_t longeur = 0;  // length given at construction, kept for derived classes

  // ---- new virtual operations ----
  // The selected item's text: -1 without selection; an item longer than
  // size gives its first size bytes (cut at a character) and answers size.
  virtual std::int32_t GetSelString(char* buffer, std::int32_t size);
  virtual std::int32_t AddString(const char* text);  // LB_ADDSTRING
  virtual std::int32_t GetCount();                   // LB_GETCOUNT

  // Slot TListBoxTransfer. GetData stores LB_GETCURSEL; SetData (when the
  // slot's list is not nil) empties the list, adds every string, selects.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;

  static UINT GetMsgID(TMsgName name);
  std::int32_t GetSelIndex();                               // LB_GETCURSEL
  std::int32_t SetSelIndex(std::int32_t index);             // LB_SETCURSEL
  std::int32_t GetStringLen(std::int32_t index);            // LB_GETTEXTLEN
  // LB_GETTEXT into buffer, which must hold GetStringLen(index) + 1 bytes.
  std::int32_t GetString(char* buffer, std::int32_t index);
  std::int32_t AddFicelle(const std::string& text);         // AddString of its text
  void* GetItemData(std::int32_t index);                    // LB_GETITEMDATA
  void ClearList();                                         // LB_RESETCONTENT
  std::int32_t pred_Count();                                // GetCount - 1
};

class Tcombobox : public TListBox {
 public:
  using TListBox::TListBox;

  // Slot TListBoxTransfer. GetData stores CB_GETCURSEL; SetData appends
  // every string (without emptying the list first), then CB_SETCURSEL.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  // CB_GETLBTEXT of the selected item, cut to size bytes; -1 without selection.
  std::int32_t GetSelString(char* buffer, std::int32_t size) override;
  std::int32_t AddString(const char* text) override;  // CB_ADDSTRING
  std::int32_t GetCount() override;                   // CB_GETCOUNT

  std::int32_t SetSelString(const char* text);  // CB_SELECTSTRING from index 0
  // CB_GETLBTEXT of that index into buffer (GetStringLen-sized); answers
  // the index. The third argument is not used.
  std::int32_t GetSelString_index(char* buffer, std::int32_t index, std::int32_t inutilise);
  std::int32_t GetCueBanner(char* buffer, std::int32_t size);  // CB_GETCUEBANNER
  std::int32_t SetSelIndex(std::int32_t index);                 // CB_SETCURSEL
  std::int32_t GetSelIndex();                                   // CB_GETCURSEL
  std::int32_t GetStringLen(std::int32_t index);                // CB_GETLBTEXTLEN
  void ClearList();                                             // CB_RESETCONTENT
};

// An SB_CTL scroll bar.
class TscrollBar : public Tcontrol {
 public:
  TscrollBar(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  std::int32_t Position = 0;  // the last values set
  std::int32_t Maximum = 0;
  std::int32_t Minimum = 0;

  // Slot TScrollBarTransfer. GetData stores the position; SetData:
  // SetRange(minimum, maximum), then SetPosition(position).
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  // Line -1/+1, page (Maximum - Minimum) div 10 (1 when Maximum <= 10),
  // thumb, top, bottom; every move through SetPosition.
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;

  std::int32_t GetPosition();                                   // GetScrollPos
  void SetRange(std::int32_t minimum, std::int32_t maximum);    // SetScrollRange with redraw
  void GetRange(std::int32_t& minimum, std::int32_t& maximum);  // GetScrollRange
  // Clamped into the current range; SetScrollPos with redraw when it changes.
  void SetPosition(std::int32_t value);

 private:
  void Commande_de_defilement(TMessage& msg);
};

// ---- 6. the control procedure -------------------------------------------------------------

// Installed on owner-painted controls: finds the control object and routes
// its messages (the owner-painted ones to Special_paint); unknown handles
// and other messages get DefWindowProcA, never the control's own procedure.
LRESULT Proc_STATIC_INFO_VERAD(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// The control object whose window is `handle`: the first match among the
// children of the objects of Window_list. Nil when none.
TWinbase* Chercher_parmi(HWND handle);
// The first child of `fenetre` whose window is `handle`; nil when none.
TWinbase* Chercher_le_controle_d_une_de_ces_fenetres(TWinbase* fenetre, HWND handle);
// The check box or radio button object of a dialog's control `identifiant`
// (its state is the object's, not the window's); nil when none.
Tcheckbox* Case_du_dialogue(TWinbase* dialogue, std::int32_t identifiant);
// Its state; false without one. Setting it repaints it.
bool Case_cochee(TWinbase* dialogue, std::int32_t identifiant);
void Cocher_la_case(TWinbase* dialogue, std::int32_t identifiant, bool cochee);
// The step of TAnc_Dialog::Deplacement_de_la_methode_paint for one child:
// installs Proc_STATIC_INFO_VERAD on its window when its class is one of
// the owner-painted kinds. Answers whether it did.
bool do_test(TWinbase* enfant);
// Installs Proc_STATIC_INFO_VERAD on the window of a control of any class
// (a derived static that do_test does not serve), so that it paints through
// its Sous_Paint and receives its mouse messages. Nothing without a window.
void Installer_la_procedure_d_information(TWinbase* controle);
