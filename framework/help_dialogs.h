#pragma once
// help_dialogs: the help-aware dialog bases most dialogs derive from, and the
// floating dialogs that shrink to their caption and remember their place.
//
//   TDialog  -> TaideDialog -> ThelpDialog                 (modal, context help)
//   TDialup  -> Taidedlgwindow -> Taidedlgwindow_mini       (modeless, floating)
//            -> TIndicer_dialogue -> TGradian_dialogue
//   Tbutton  -> TButton_Help, Tbeauty_bouton
//   TNumEdit -> Tnumedit_Help
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t

#include "framework/num_edit.h"  // TNumEdit
#include "framework/wcontrol.h"  // Tbutton
#include "framework/wdialog.h"   // TDialog, TDialup

class T_define_gradian;           // model/gradient_editor.h
class T_previsu_linear_gradiant;  // model/gradient_editor.h

// Help indexes of the three buttons every help dialog carries (their
// bubble texts are string-table entries of these numbers).
inline constexpr std::int32_t kAideBoutonOk = 6295;
inline constexpr std::int32_t kAideBoutonAnnuler = 6296;
inline constexpr std::int32_t kAideBoutonAide = 6297;
// The help button's identifier and the Apply button's.
inline constexpr std::int32_t kIdBoutonAide = 999;
inline constexpr std::int32_t kIdBoutonAppliquer = 1000;

// Whether the drawing shown by the drawing window has a last selected
// element. The drawing window installs it when it opens and clears it when
// it closes; while it is empty there is no drawing and no selection.
using Tdessin_a_une_selection = bool (*)();
extern Tdessin_a_une_selection Dessin_a_une_derniere_selection;

// ---- buttons ----------------------------------------------------------------------------

// A template button whose bubble comes from its help index through the
// dialog's F1 handling. No transfer bytes.
class TButton_Help : public Tbutton {
 public:
  // InitResource: Tbutton(owner, identifier, help index).
  TButton_Help(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
};

class Tbeauty_bouton : public Tbutton {
 public:
  using Tbutton::Tbutton;
};

// A numeric edit whose bubble comes from its help index.
class Tnumedit_Help : public TNumEdit {
 public:
  using TNumEdit::TNumEdit;
};

// Creates the TButton_Help objects of OK (1, help 6295), Cancel (2, 6296)
// and the help button (999, 6297), in this order.
void Bouton_Ok_Annul_aide(TWinbase* dialogue);

// ---- modal bases -------------------------------------------------------------------------

class TaideDialog : public TDialog {
 public:
  // TDialog's constructor, then afont_menu.
  TaideDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);
  ~TaideDialog() override;  // deletes afont_menu

  HFONT afont_menu = nullptr;               // "MS Sans Serif", height 15
  Tbeauty_bouton* beauty_bouton_ok = nullptr;  // left to derived dialogs; not owned here

  void Aide_dialog() override;  // the help page id_aide
};

class ThelpDialog : public TaideDialog {
 public:
  // The template name is string-table entry `id_nom` (at most 100
  // characters); then the three help buttons and the program's icon.
  ThelpDialog(TWinbase* owner, std::int32_t id_nom, std::int32_t id_aide);
  // The same for a template named directly (one the string table does not
  // name): the help buttons, the icon and the set-up alike.
  ThelpDialog(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);
  ~ThelpDialog() override;  // destroys derodez_icon

  HICON derodez_icon = nullptr;  // the icon resource "ZORID_ROZO"

  // TDialog's set-up, WS_EX_CONTEXTHELP, centred on the screen, the icon.
  void Setupwindow() override;
  // Enables the Apply button (item 1000) when the drawing has a last
  // selected element, disables it otherwise.
  void Enable_disable_appliquer();
};

// ---- modeless bases ------------------------------------------------------------------------

class Taidedlgwindow : public TDialup {
 public:
  Taidedlgwindow(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);
  ~Taidedlgwindow() override;  // deletes afont_menu

  HFONT afont_menu = nullptr;  // "MS Sans Serif", height 15

  void Aide_dialog() override;  // the help page id_aide
  void Enable_disable_appliquer();  // as ThelpDialog's
  // The controls read into `record`, which is kept (TransferBuffer_appliquer)
  // for Restaure_ces_parametres; then Enable_disable_appliquer. A record of
  // the dialog's own: it must outlive the dialog's window.
  virtual void Enregistre_ces_parametres(void* record);
  // Fills the controls from the kept record, then reads them into
  // TransferBuffer; nothing when no record was kept.
  void Restaure_ces_parametres();
};

// A floating dialog that shrinks to its caption bar (its minimise command)
// and writes its place at every move.
class Taidedlgwindow_mini : public Taidedlgwindow {
 public:
  Taidedlgwindow_mini(TWinbase* owner, const char* nom_du_dialogue, std::int32_t id_aide);

  TRect rect_normal;            // the window rectangle before it shrank
  bool is_mini_caption = false;  // shrunk to its caption

  // SC_MINIMIZE switches between normal and shrunk; SC_MAXIMIZE does
  // nothing; SC_CLOSE closes; other commands get the default procedure.
  // Result is 1 for the commands handled here, so the dialog manager does
  // not minimise or maximise the window as well.
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmmove(TMessage& msg) override;         // left and top into section "Position"
  void WMLBUTTONDOWN(TMessage& msg) override;  // help page when on the tip
  void _Paint(HDC dc) override;                // nothing
};

class TIndicer_dialogue : public Taidedlgwindow_mini {
 public:
  using Taidedlgwindow_mini::Taidedlgwindow_mini;
  virtual void Appliquer_les_indices_des_couleurs_de_transition();  // nothing; for derived dialogs
};

// The base of the gradient dialogs: their stop editor and preview (not
// owned: they are children of the dialog).
class TGradian_dialogue : public TIndicer_dialogue {
 public:
  using TIndicer_dialogue::TIndicer_dialogue;
  T_define_gradian* define_gradian = nullptr;
  T_previsu_linear_gradiant* preview = nullptr;
};
