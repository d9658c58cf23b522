#pragma once
// The clip-art window "Clip-Art": the dictionary's words, the synonyms of
// the chosen word, a preview of a drawing that illustrates it (a scroll bar
// steps through the word's drawings), and a click on an element of the
// preview pastes that element into the drawing (through the drawing
// window's paste, command 232). Command 119 opens and closes it; it tells
// its owner when it closes (WM_USER+186).

#include <cstdint>  // int32_t
#include <memory>
#include <string>

#include "files/collection_text.h"  // the word and file collections
#include "framework/help_dialogs.h" // Taidedlgwindow_mini
#include "framework/wcontrol.h"     // TListBox, TscrollBar, Tedit, Tbutton

class TCalque;
class TDisque_window;
class TForme;
class Trectangle;  // model/trectangle.h
class tcol_plan;

// The word box: shows the current word, empties itself on a click, takes
// no typing.
class TEdit_dico : public Tedit {
 public:
  using Tedit::Tedit;
  void Sous_classement() override;
};

class TDicoWindow : public Taidedlgwindow_mini {
 public:
  static constexpr std::uint16_t kAide = 112;
  static constexpr UINT kTimerCycle = 500;
  // The preview area's top, client pixels; its left is Gauche_de_l_apercu().
  static constexpr std::int32_t kApercuY = 10;

  // `dossier`: the dictionary folder, with its trailing separator.
  TDicoWindow(TWinbase* owner, const std::string& dossier);
  ~TDicoWindow() override;

  TListBox* list1 = nullptr;  // the words
  TListBox* list2 = nullptr;  // the synonyms
  TEdit_dico* Edition = nullptr;
  std::unique_ptr<Tcollection_Principale> list_text;
  std::unique_ptr<Tcollection_Fichier> list_fichier;
  Tcollection_fichier_select list_fichier_select;
  TscrollBar* ascenceur = nullptr;
  std::string repertoire_DC;
  TCalque* un_calque = nullptr;
  std::unique_ptr<tcol_plan> acol_desplan;  // the drawing of the preview
  std::string nom_de_fichier;
  Tbutton* bouton_cycle_stop = nullptr;
  bool timer_cycle = false;
  TMessage mon_message{};
  bool commencer = false;

  std::string GetClassName() override;  // "Zorid-Dico-Window"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmsize(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;  // nothing
  void WMMousemove(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void _Paint(HDC dc) override;

  void Assignation_liste_texte();
  void Synonyme_dans_list2();
  void Synonyme_dans_list1();
  void Edition_change();
  void Select_mot_dans_list(const std::string& mot);
  void Boutton_voir();
  void Boutton_ouvrir();
  void Cacher_ascenseur();
  // Loads that drawing into the preview; false (preview kept) when it cannot be read.
  bool Lecture_derodez(const std::string& fichier);
  // The preview's left, client pixels: 380, or 8 pixels right of the
  // synonyms list when the dialog's font puts the list's edge further.
  std::int32_t Gauche_de_l_apercu() const;
  // The preview area: from its left and top to 5 pixels before the
  // client's right edge and 30 above its bottom.
  RECT Zone_de_l_apercu() const;
  // The element of the preview under a client point, -1 when none: of the
  // elements tried in layer order, the last one hit (the one drawn on top).
  std::int32_t Element_sous_le_point(TPoint p);
  // Whether a client point of the preview area lies on the element, its
  // rectangle grown by 200 twips.
  bool Touche(TPoint p, const Trectangle& e) const;
  // Pastes the element `index` of the preview into the drawing.
  bool Inserer_l_element(std::int32_t index);

 private:
  void Apres_une_commande();
  void Fermeture();
};

// The clip-art window while it is open, else null.
extern TDicoWindow* DicoWindow;
// Command 119: closes an open clip-art window, or opens one over `w` with
// the program folder's "dico" folder. The command holds the window object
// (dialog objects are their opener's to free).
void Show_the_dictionnary(TDisque_window& w);
// Frees the object of a clip-art window whose window is gone.
void Liberer_la_fenetre_du_dictionnaire();

// Puts a copy of the element, moved to the origin, on the clipboard as the
// program's own copy (the drawing window owns it) with its native text;
// the drawing window's paste (232) then inserts it. The text is the
// drawing's native header (naming `nom_d_en_tete` when not empty), the
// element's text and, with `ligne_de_fin`, "*EOF"; it is also written to
// the transfer file "atoclip.txt" in the program folder (a failure to write
// it is said on the status line; the clipboard gets the text all the same).
// `image`, when given, goes on the clipboard as its bitmap too (the
// clipboard then owns it). False without drawing window or clipboard.
bool Placer_l_element_dans_le_presse_papier(const TForme& element, const std::string& nom_d_en_tete = {},
                                            bool ligne_de_fin = false, HBITMAP image = nullptr);
// The transfer file's path: the program folder + "atoclip.txt".
std::string Fichier_de_transfert_du_dictionnaire();
