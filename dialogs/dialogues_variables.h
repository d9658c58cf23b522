#pragma once
// The typed-variable dialogs. The library dialog lists the document's
// variables, creates, edits and deletes them and keeps a personal copy in
// the settings store; the three edit dialogs (text, number, date) name a
// variable and manage its indices; the fill-in dialog gives the element
// its values; the picker chooses a variable to add; the recolouring
// options colour the elements by a value. Every dialog works on its own
// copy of the library and copies it back into the document when the user
// commits. The modeless ones are kept in their instances and freed once
// their window has gone; a WM_SYSCOMMAND SC_CLOSE closes any of them.

#include <cstdint>  // int32_t
#include <memory>
#include <string>

#include "framework/color_button.h"        // Tcolor_degra_button
#include "framework/help_dialogs.h"        // ThelpDialog
#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog
#include "framework/wbase_fwd.h"           // TWinbase
#include "model/liste_variable.h"          // TD_Liste_variable, TD_Var_base

class metalist;
class TListBox;
class Tedit;
class TNumEdit_plus_moins;
class Tvar_nom_qualite;

// The kind of a variable or of a value: 0 text, 1 number, 2 date, -1 a
// plain value of no kind.
std::int32_t Genre_de_variable(const node* v);
// The 16 x 16 picture of a kind at (x, y); nothing for -1.
void Dessiner_le_genre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t genre);

// The document's library changed in place: marks the drawing modified and
// tells the main window.
void Variables_modifiees();

class TOWnerRozoListDialog : public Tancestor_of_owner_liste_dialog {
 public:
  // `id_nom`: the string-table number of the template's name.
  TOWnerRozoListDialog(TWinbase* owner, std::int32_t id_nom, std::int32_t id_aide, TD_Liste_variable* document);

  std::unique_ptr<TD_Var_base> ma_variable;                 // the variable edited (a private copy)
  TListBox* ma_listbox_de_variables = nullptr;              // the main list
  std::unique_ptr<TD_Liste_variable> ma_liste_de_variable;  // the private copy of the library
  TD_Liste_variable* document = nullptr;                    // the document's library
  std::int32_t id_liste = 200;
  bool ferme = false;  // the window has gone; the object waits to be freed

  void WMMEASUREITEM(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  // Refills the main list with the indices of ma_variable / the variables
  // of ma_liste_de_variable, keeping nothing selected.
  void Fill_liste_indices();
  void fill_liste_variables();
  std::int32_t selection(std::int32_t liste = -1) const;  // -1 without
  void choisir(std::int32_t i, std::int32_t liste = -1);
  // Draws an index with a rounded swatch (edit dialogs) or a square one.
  static void Dessiner_un_indice(DRAWITEMSTRUCT& item, const TD_Indice& i, bool carre);
  static void Dessiner_une_variable(DRAWITEMSTRUCT& item, const TD_Var_base& v);
  void Fermer();  // the window destroyed (the object stays until freed)
};

// The colour button of the edit dialogs: the selected index's colour, or
// the current index colour when none is selected.
class TColor_libeler_bouton : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TVariableDialog : public TOWnerRozoListDialog {
 public:
  TVariableDialog(TWinbase* owner, TD_Liste_variable* liste);
  std::string GetClassName() override;  // "VariableDialog"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  bool unique = true;  // the single library dialog (not one opened by the fill-in dialog)
  void Enregistrer_dans_la_base_de_registre();
  void Relire_a_partir_de_la_base_de_registre();
};

class TCreateVariableDialog : public ThelpDialog {
 public:
  explicit TCreateVariableDialog(TWinbase* owner);
  bool Canclose() override;  // not with an empty name
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
};

class TediterVariableBase : public TOWnerRozoListDialog {
 public:
  TediterVariableBase(TWinbase* owner, std::int32_t id_nom, std::int32_t id_aide, std::int32_t index,
                      const TD_Var_base& variable);
  Tedit* edit_nom_de_la_variable = nullptr;
  TColor_libeler_bouton* color_libeler_bouton = nullptr;
  std::int32_t une_variable_index = 0;

  std::string GetClassName() override;  // "editerVariableBase"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void Repartir_les_couleurs();
  // The private copy's indices into the owner's variable at the index.
  void Affecter_les_indices();
  void Ok() override;

 protected:
  // Applies `faire` to every variable of the document's library bearing
  // the edited variable's name.
  template <class F>
  void dans_le_document(F faire);
  void fill_in_rafraichi();
  void etats();
  // After every command: the buttons' states, and the open fill-in dialog
  // rebuilds its indices (its value kept) with the main window told.
  void apres_une_commande();
  virtual void liberer_l_instance();
};

class TEditerVariableLibelerDialog : public TediterVariableBase {
 public:
  TEditerVariableLibelerDialog(TWinbase* owner, std::int32_t index, const TD_Var_base& v);
  std::string GetClassName() override;
  void WMCOMMAND(TMessage& msg) override;

 protected:
  void liberer_l_instance() override;
};

class TEditerVariableNumeriqueDialog : public TediterVariableBase {
 public:
  TEditerVariableNumeriqueDialog(TWinbase* owner, std::int32_t index, const TD_Var_base& v);
  TNumEdit_plus_moins* edit_nb_chiffre_mantisse = nullptr;  // 500, 1..16
  TNumEdit_plus_moins* edit_nb_decimaux = nullptr;          // 501, 1..16
  std::string GetClassName() override;
  void Setupwindow() override;
  void Ok() override;

 protected:
  void liberer_l_instance() override;
};

class TEditerVariableDateDialog : public TediterVariableBase {
 public:
  TEditerVariableDateDialog(TWinbase* owner, std::int32_t index, const TD_Var_base& v);
  std::string GetClassName() override;
  void WMCOMMAND(TMessage& msg) override;
  // The three edits as a date index name; the message box and nothing
  // more when the date is refused.
  bool Formater_Verifier_la_date(std::string& texte);

 protected:
  void liberer_l_instance() override;
};

class TRenseignerDialog : public TOWnerRozoListDialog {
 public:
  TRenseignerDialog(TWinbase* owner, metalist* valeurs, TD_Liste_variable* liste);
  bool tout_d_abord_affichage = true;     // narrow: the values only
  metalist* my_liste_de_qualiter = nullptr;  // the element's own values
  TListBox* listbox_dindice = nullptr;     // 100

  std::string GetClassName() override;  // "RenseignerDialog"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmsize(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  // After a selection change: the element's values, the library again.
  void Actualisation(metalist* valeurs);
  void Remplir_les_valeurs();
  void Remplir_les_indices();
  void Recolorier_selon_une_variable();
  Tvar_nom_qualite* valeur_choisie() const;
  TD_Var_base* variable_de(const Tvar_nom_qualite& q) const;
};

class TListe_Variable : public TOWnerRozoListDialog {
 public:
  TListe_Variable(TWinbase* owner, const TD_Liste_variable& liste);
  std::string GetClassName() override;  // "Liste_Variable"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
};

// The recolouring options, seven switches kept from one opening to the next.
struct TRec_colorier_variables {
  LongBool uniquement_la_selection = 0;  // 200
  LongBool calque_actif = -1;            // 100
  LongBool tous_les_calques = 0;         // 101
  LongBool les_traits = 0;               // 300
  LongBool les_remplissages = 0;         // 301
  LongBool traits_et_remplissages = -1;  // 302
  LongBool en_xor = 0;                   // 400
};
extern TRec_colorier_variables Rec_colorier_variables;

class TColored_By_Radio : public ThelpDialog {
 public:
  explicit TColored_By_Radio(TWinbase* owner);
  class Tradiobutton* Colorier_tous_les_calques = nullptr;  // 101
  class Tradiobutton* les_trait_et_les_contours = nullptr;  // 302
  class Tcheckbox* colorier_en_xor = nullptr;               // 400
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
};

// Recolours the drawing's elements carrying a value of `v`'s variable by
// the options: each such value's colour to the pen (inverted with the xor
// box) and its picture as the texture, or to the first brush.
void Colorier_selon_la_valeur(class tcol_plan& plan, const Tvar_nom_qualite& v, const TRec_colorier_variables& r);

// The open dialogs, nil when closed.
extern TVariableDialog* VariableDialog;
extern TRenseignerDialog* RenseignerDialog;
extern TListe_Variable* Liste_VariableDialog;
extern TEditerVariableLibelerDialog* EditerVariableLibelerDialog;
extern TEditerVariableNumeriqueDialog* EditerVariableNumeriqueDialog;
extern TEditerVariableDateDialog* EditerVariableDateDialog;
// The colour given to new indices (255 at start), the last variable
// double-clicked in the picker (-1).
extern COLORREF couleur_indice_courante;
extern std::int32_t variable_choisie;

// Creates the dialog for the owner and the list (and the element's
// values), stores it in its instance and shows it; nil when its window
// could not be made.
TVariableDialog* Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste);
TRenseignerDialog* Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables);
// The document's library was replaced: the fill-in dialog closes, the
// library dialog takes a fresh copy.
void Variables_relues_dans_les_dialogues(TD_Liste_variable* liste);
// Closes the open ones and frees every dialog object kept.
void Liberer_les_dialogues_variables();
// The drawing window's variables command (519).
void Installer_les_dialogues_variables();
