#pragma once
// The browser of the drawings read or written: every day's usage log walked
// once, each native drawing the log names as read (or as written, or each
// exported file) listed once, newest found on top; a drawing is shown in a
// preview window when chosen and opened in a new instance of the program on
// a double click or button 300; button 1234 sorts by name or by date.
// Modal, user-interface thread only; the walk does not dispatch messages.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "model/file_names.h"              // T_Un_nom
#include "model/u_object.h"                // metalist

class TListBox;
class Tstatic;
class Tbutton;
class TWPreview_For_Trace_Log;

enum T_lecture_or_ecriture : std::int32_t { TRW_lecture = 0, TRW_ecriture = 1, TRW_expoter = 2 };

class TDialogue_Parcours_les_fichiers_read_or_write : public Tdialog_with_owner_liste_dialog {
 public:
  TDialogue_Parcours_les_fichiers_read_or_write(TWinbase* owner, T_lecture_or_ecriture mode);
  ~TDialogue_Parcours_les_fichiers_read_or_write() override;

  metalist collection_de_fichier_trouver;  // T_Un_nom, in the order found
  TListBox* une_list_file_exported = nullptr;
  Tstatic* un_static_nombre_de_fichier = nullptr;
  Tbutton* un_bouton_ouvrir_un_fichier = nullptr;
  Tstatic* un_static_ouvrir_ce_fichier = nullptr;
  Tbutton* un_bouton_multiple_extension = nullptr;
  Tstatic* un_static_ouvrir_avec_multiple_extention = nullptr;
  Tstatic* un_static_propriete_tout_cours = nullptr;
  Tstatic* un_static_propriete_du_fichier = nullptr;
  T_lecture_or_ecriture lecture_or_ecriture = TRW_lecture;
  std::int32_t global_le_nombre_de_fichier_decouvert = 0;
  TWPreview_For_Trace_Log* preview_un_fichier = nullptr;
  bool bool_alphabetique = false;

  void Recherche_dans_ce_fichier(const std::string& chemin);
  void Ajouter_ce_fichier_mais_sil_nest_pas_deja_present(const std::string& nom);
  void Afficher_ce_fichier(const std::string& chemin);
  void Execute_and_open_this_file(T_Un_nom* fiche);
  // The file a log line names in this mode; empty when the line is not one.
  std::string Nom_de_la_ligne(const std::string& ligne) const;
  // The rows' paths, top first.
  std::vector<std::string> Lignes();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

 private:
  void Remplir();
  T_Un_nom* Fiche_choisie();
  // The preview window's object while its window lives: the window goes with
  // this dialog's window (or when closed), and its object with it.
  TWPreview_For_Trace_Log* Apercu_vivant();
  HWND fenetre_de_l_apercu_ = nullptr;
};

// Full paths by descending byte order (rows, filled from the last, read in
// ascending order); by the modification day, oldest first.
int compare_alphabetique(void* item1, void* item2);
int compare_chronologique(void* item1, void* item2);
