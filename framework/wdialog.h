#pragma once
// wdialog: dialog objects built from the program's dialog templates, the
// dialog procedure, the transfer of control values to and from a caller's
// record, and the windows and dialogs that remember their screen position.
//
// Index
//   1. globals: Current_dialog, Dialog_control_font
//   2. TAnc_Dialog: the common base
//   3. TDialog (modal) and TDialup (modeless)
//   4. windows and dialogs that remember their place
//   5. the dialog procedure
//
// Using a dialog. Derive from TDialog (modal) or TDialup (modeless); the
// derived constructor creates one control object per control it handles
// (framework/wcontrol.h), in the order of the fields of its transfer
// record, and the caller points TransferBuffer at the record. Execdialog
// runs the dialog: at WM_INITDIALOG the controls are filled from the record;
// OK (identifier 1) reads them back into it before the dialog ends with 1;
// Cancel (identifier 2) ends with 2 and reads nothing. The caller frees the
// dialog object after the dialog ended; the framework never frees it.
//
// Transfer record layout: one slot per child control, packed (declare the
// record inside #pragma pack(push, 1)): check and radio boxes 4 bytes
// (LongBool, true = -1), an edit its textlen bytes, list and combo boxes a
// TListBoxTransfer, scroll bars a TScrollBarTransfer; buttons, statics and
// group frames take none.
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t
#include <string>   // settings keys

#include "framework/wbase.h"
#include "platform/win/dialogs.h"  // INT_PTR

// ---- 1. globals ----------------------------------------------------------------------

class TAnc_Dialog;

// The dialog object created last; the dialog procedure binds the window
// handle to it at WM_INITDIALOG and lets it answer WM_MEASUREITEM before
// that. Cleared when that object is freed.
extern TAnc_Dialog* Current_dialog;

// "Arial" of height 14, selected into the device context of buttons and
// statics by the dialog procedure. Created at start (wdialog_initialization,
// or on the first dialog message when the start-up did not run), deleted at
// the end (wdialog_finalization).
extern HFONT Dialog_control_font;
void wdialog_initialization();
void wdialog_finalization();

// ---- 2. TAnc_Dialog ------------------------------------------------------------------

// Size of Nom_du_dialogue, terminator included.
inline constexpr int kNomDuDialogueTaille = 257;

class TAnc_Dialog : public TWinbase {
 public:
  // TWinbase(owner); adds the object to Window_list; Current_dialog := it;
  // copies the template name (at most 256 bytes) and the help page.
  TAnc_Dialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);
  ~TAnc_Dialog() override;

  char Nom_du_dialogue[kNomDuDialogueTaille] = {};  // the template's name
  std::int32_t id_aide = 0;            // help page (0: none); its low 16 bits go to the viewer
  TRect rect_help;                     // the help tip "?", client coordinates; set by every paint
  void* TransferBuffer = nullptr;      // the caller's transfer record; nil: nothing transferred
  void* TransferBuffer_appliquer = nullptr;  // the record of Enregistre/restaure_ces_parametres
  HBITMAP the_bitmap = nullptr;        // for derived dialogs; never set nor freed here

  // ---- new virtual operations ----
  virtual void _Paint(HDC dc);  // nothing: a hook for derived dialogs
  virtual void Cancel();        // nothing
  // Whether Cancel (command 2, Escape) ends the dialog after Cancel ran:
  // true; a dialog whose Cancel only takes its changes back says false.
  virtual bool Annuler_ferme_le_dialogue() { return true; }
  // rect_help := (client right - 20, 6, client right - 2, 28) and the help
  // tip drawn at its top-left corner, not highlighted.
  virtual void Placer_la_bulle_d_aide(HDC dc);

  // ---- overrides ----
  HWND GetItemHandle(std::int32_t identifiant) override;  // GetDlgItem
  // Walks the children first to last, each Transfer moving its slot; nothing
  // when TransferBuffer is nil.
  void TransferData(TDirection_transfert direction) override;
  // The base set-up; the sizable style for dialogs holding a gradient
  // editor; the children's handles and set-ups a second time; the controls
  // filled from the buffer; focus and top; the control procedure installed.
  void Setupwindow() override;
  void wmmove(TMessage& msg) override;   // nothing
  void wmclose(TMessage& msg) override;  // nothing
  // Background gradient and the help tip through a memory bitmap.
  void WMPaint(TMessage& msg) override;
  void WMGETTEXT(TMessage& msg) override;      // nothing
  void WMNCMOUSEMOVE(TMessage& msg) override;  // to the top when an interface option is on
  // Passed to every child whose window rectangle holds the cursor.
  void WMMOUSEWHEEL(TMessage& msg) override;
  // To the first TscrollBar child whose window is lParam.
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMsetfocus(TMessage& msg) override;         // nothing
  void WMKeyDown(TMessage& msg) override;          // nothing
  void WMACTIVATE(TMessage& msg) override;         // nothing
  void WMMEASUREITEM(TMessage& msg) override;      // nothing
  void WMDRAWITEM(TMessage& msg) override;         // nothing
  void wmselection_changer(TMessage& msg) override;  // nothing
  void call_help_content() override;  // the help page id_aide when not 0
  // When visible: Invalidate, Update, then Redraw(-1) of every child from
  // the last to the first.
  void Redraw(std::int32_t code) override;

  // ---- services ----
  // enablewindow(GetItemHandle(identifiant), flag).
  void Enable_win_item(std::int32_t identifiant, LongBool actif);
  // "Sélection de  \"<text>\"" on the status line for the item's text
  // without "&" and ":"; nothing when the status line or the item is absent
  // or its text is empty.
  void Afficher_le_nom_des_libeler_dans_les_status(std::int32_t identifiant);
  // Installs the control procedure on the owner-painted children (do_test).
  void Deplacement_de_la_methode_paint();
  // The bytes the transfer record must hold: the sum of the children's
  // slot sizes (a TDirT_Size walk), whatever TransferBuffer is.
  std::int32_t Taille_des_donnees_de_transfert();

 protected:
  // The point of a mouse message (client coordinates, signed 16-bit halves)
  // lies on the help tip.
  bool Sur_la_bulle_d_aide(const TMessage& msg) const;
};

// ---- 3. TDialog and TDialup ------------------------------------------------------------

class TDialog : public TAnc_Dialog {
 public:
  // TAnc_Dialog's constructor, then no buffers, no window, empty rect_help.
  TDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);

  // ---- new virtual operations ----
  // Reads the controls into `record` (remembered in
  // TransferBuffer_appliquer); TransferBuffer is kept.
  virtual void Enregistre_ces_parametres(void* record);
  virtual void Ok();  // TransferData(TDirT_GetData)

  // Fills the controls from TransferBuffer_appliquer, then reads them into
  // TransferBuffer.
  void restaure_ces_parametres();

  // Runs the dialog modally; 1 after OK, 2 after Cancel, -1 when the
  // template is missing, 0 when the owner is not a window.
  INT_PTR Execdialog(HWND owner);

  // ---- overrides ----
  void Setupwindow() override;  // the base set-up, then WS_EX_CONTEXTHELP
  // The check box handling, then Ok when wParam is 1.
  void WMCOMMAND(TMessage& msg) override;
  void WMGETTEXT(TMessage& msg) override;  // nothing
  // To the top when no child holds the focus; help cursor over the tip.
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;  // help page when on the tip
  void WMDEVMODECHANGE(TMessage& msg) override;            // nothing
  void wminvalide_previsualisation(TMessage& msg) override;  // nothing
  void wmtell_parent_slider_move(TMessage& msg) override;    // nothing
  void wmselection_changer(TMessage& msg) override;          // nothing
  void WMStatus_point(TMessage& msg) override;               // nothing
  void Cancel() override;                                    // nothing
};

class TDialup : public TAnc_Dialog {
 public:
  TDialup(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);

  virtual void Ok();  // nothing: a modeless dialog reads nothing on OK

  // Creates the modeless dialog, stores its handle in hwindow and shows it
  // when asked; returns at once (the caller's loop serves it). The handle,
  // 0 on failure.
  HWND Execdialog(HWND owner, bool show_it);

  // ---- overrides ----
  void Setupwindow() override;              // the base set-up, then Deplacer_Positionner
  void WMCOMMAND(TMessage& msg) override;   // the check box handling only
  void WMSYSCOMMAND(TMessage& msg) override;  // SC_CLOSE: Closewindow
  void WMMousemove(TMessage& msg) override;   // to the top; help cursor over the tip
  void WMLBUTTONDOWN(TMessage& msg) override;  // help page when on the tip
  void WMCHAR(TMessage& msg) override;              // nothing
  void WMtimer(TMessage& msg) override;             // nothing
  void wmselection_changer(TMessage& msg) override;  // nothing
};

// ---- 4. windows and dialogs that remember their place ----------------------------------
// Settings section "Position", keys GetClassName() + "_x" / "_y": such
// classes override GetClassName.

class TReplace_Window : public Twindow {
 public:
  // The object only: the most derived constructor calls create() last.
  explicit TReplace_Window(TWinbase* owner);
  void Setupwindow() override;          // the base set-up, then Deplacer_Positionner
  void wmmove(TMessage& msg) override;  // writes the left and top of the window rectangle
};

class TReplace_Dialogue : public TDialup {
 public:
  TReplace_Dialogue(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);
  void Setupwindow() override;          // TDialup's set-up, then Positionnement
  void wmmove(TMessage& msg) override;  // writes the left and top of the window rectangle
  // The saved place when it lies on the desktop (see wdialog.cpp).
  void Positionnement();
};

// Writes the left and top of the window's rectangle into section "Position"
// under its class name and "_x" / "_y" (what the WMMove of the two classes
// above does at every move); nothing while the window is minimised.
void Memoriser_la_position(TWinbase* fenetre);

// Section "Attributs", keys GetClassName() + "_x_" / "_y_": a second,
// independent pair.
void Memoriser_sa_position_dans_la_base_de_registre(TWinbase* fenetre);
// Moves the window there (size kept, no repaint) only when both values are
// stored and the rectangle at that place lies inside the desktop.
void Deplacer_sa_position_depuis_la_base_de_registre(TWinbase* fenetre);

// ---- 5. the dialog procedure -------------------------------------------------------------

// The procedure of every dialog run by TDialog / TDialup::Execdialog. The
// handlers' Result is never its answer (0 unless WM_INITDIALOG, OK...).
INT_PTR DlgProc_Verad(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
