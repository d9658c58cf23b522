#pragma once
// The ribbon's action catalogue and its arrangement dialog "Disposition des
// onglets" (`T_Dialog_disposition_pictogramme`, template "D_DISPOSITION"):
// on the left the catalogue's actions that are on no tab, on the right the
// actions of the tab being arranged; the user moves actions between them
// and confirms.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "panels/winruban.h"

class TListBox;

// One catalogue entry: the strip holding its picture, the picture's index,
// the command id posted and the label.
struct T_Entree_du_catalogue {
  const char* bitmap;
  std::int32_t identic;
  std::int32_t icone;
  const char* libeler;
};
// The 158 entries, in catalogue order (the lists' sort key).
std::span<const T_Entree_du_catalogue> Catalogue_du_ruban();

// The available actions: refuses (frees) an action whose command id is on
// a tab of the ribbon's list.
class T_Col_Action {
 public:
  explicit T_Col_Action(const TListe_des_onglets* onglets) : liste_des_onglets(onglets) {}
  // Takes `a` unless its command id is on a tab; answers whether it did.
  bool Add(std::unique_ptr<T_Une_action> a);
  std::vector<std::unique_ptr<T_Une_action>> actions;
  const TListe_des_onglets* liste_des_onglets;
};

class T_Dialog_disposition_pictogramme : public ThelpDialog {
 public:
  static constexpr int kDisponibles = 100, kAttribuees = 101, kInserer = 200, kSupprimer = 201;

  // `onglet` is the tab arranged, `onglets` the ribbon's tabs.
  T_Dialog_disposition_pictogramme(TWinbase* owner, T_Thumb* onglet, const TListe_des_onglets* onglets);
  ~T_Dialog_disposition_pictogramme() override;

  TListBox* une_listbox = nullptr;
  TListBox* deux_listbox = nullptr;
  T_Col_Action col_disponible;
  std::vector<std::unique_ptr<T_Une_action>> col_attribuer;
  T_Thumb* un_onglet_actif;
  const TListe_des_onglets* liste_des_onglets;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void Ok() override;

  // Every catalogue entry offered to col_disponible in order.
  void Ajouter_ces_pictogramme_a_la_collection();
  // Copies of the tab's actions (order key 0) into col_attribuer.
  void Affecter_l_onglet_actif();
  // Sorts both collections by order key and refills both list boxes.
  void Remplir_les_listes();
  // Moves the available action `i` to the tab's list (200) and back (201).
  void Inserer(std::int32_t i);
  void Supprimer(std::int32_t i);
  // Buttons 200 and 201 enabled while their list has a selection.
  void Activer_les_boutons();
};

// Paints one catalogue strip (its pictures side by side, 15 pixels apart,
// on the key colour of pixel (0, 0)); nil for a name that is not a strip of
// the catalogue.
HBITMAP Peindre_la_bande_du_ruban(const char* nom);
