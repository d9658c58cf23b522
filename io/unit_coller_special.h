#pragma once
// Unit_coller_special: the paste-special dialog. It lists what the
// clipboard holds that the program can paste (its own drawing format, a
// bitmap, text, file names), each with the icon of a typical program, lists
// the files with the length of audio files, can put those file names on the
// clipboard as text, and watches the clipboard while open (a member of the
// clipboard-viewer chain) to rebuild its lists on every change.
//
// After OK the paste-special command reads the chosen format's text and
// the superimpose flag below.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog

// The chosen format's text: "Format Zorid-Rozo", "Format Image Bitmap Dib
// W x H Pixels", "Format Texte", "Un nom de fichier" or "Liste de plusieurs
// fichiers : N"; empty until a format is chosen.
extern std::string Texte_du_format_coller_special;
// "&Superposé": an own-format paste goes over the drawing; false at each
// opening.
extern bool Coller_special_superpose;

class T_dialogue_coller_special : public Tdialog_with_owner_liste_dialog {
 public:
  static constexpr int kFormats = 101, kSuperpose = 102, kFichiers = 103, kCopier = 1000;
  static constexpr int kSansRepertoire = 1001, kSansNumero = 1002, kSansDuree = 1003;

  explicit T_dialogue_coller_special(TWinbase* owner);
  ~T_dialogue_coller_special() override;

  // The boxes from the settings, button 1000 off, the lists, and the place
  // in the clipboard-viewer chain.
  void Setupwindow() override;
  void Actualiser_ce_dialogue();           // both lists rebuilt
  void Ajouter_les_noms_des_fichiers();    // the file list
  void Copier_le_nom_de_ces_fichiers();    // the names (and lengths) on the clipboard as text
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;  // items 36 pixels high
  void wmdrawclipboard(TMessage& msg) override;  // WMRozoClipBoard, then passes it on
  // A change of the clipboard: both lists rebuilt and the buttons set.
  void WMRozoClipBoard();
  // A viewer leaving the chain: the next one is taken over when it is the
  // one leaving, otherwise the message goes on down the chain.
  void wmchangecbchain(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;      // leaves the viewer chain
  void Drawitem(DRAWITEMSTRUCT& item) override;
  // The item's colours: the system's highlight for the chosen one, the
  // window's otherwise; the previous ink and ground go to `encre`/`fond`.
  static void Set_text_color(HDC dc, bool choisi, COLORREF& encre, COLORREF& fond);
  // The focus rectangle, inset by one pixel, of the item holding the focus
  // (Focus_d_une_ligne_de_liste), drawn after the item.
  void rozo_focus(DRAWITEMSTRUCT& item) override;
  static void Rozo_focus(HDC dc, const DRAWITEMSTRUCT& item);

  // The duration text of one file: its length ("1:05", hours first when
  // any), " Fichier audio" when the media player fails (no later file of
  // the list is measured then), empty for other files or with box 1003.
  std::string Texte_de_duree(const std::string& fichier);

 private:
  bool coche(int id) const;
  std::vector<std::string> fichiers() const;  // the clipboard's file-drop list
  void apres_commande();
  std::vector<std::string> formats_;          // the items of list 101
  HWND suivant_ = nullptr;                    // the next viewer of the chain
  bool dans_la_chaine_ = false;
  bool lecteur_en_echec_ = false;
};
