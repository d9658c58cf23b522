#pragma once
// The image search "Rechercher des images": the drawing search's walk for
// picture files of one kind (JPEG, BMP, PNG or GIF), listed and shown
// sixteen at a time as thumbnails on a 4 x 4 grid; the chosen picture can
// be copied, inserted into the drawing or opened in an outside program.
// User-interface thread only.

#include <cstdint>  // int32_t
#include <string>

#include "files/chercher_mes_ato.h"  // dial_generic_found
#include "view/numeros_des_commandes.h"  // kCmd...

class Tstatic;
class dial_recher_des_Jpegs;

// The thumbnail grid, in the place of the dialog's button 102.
class Tdraw_some_bitmap : public Twindow {
 public:
  Tdraw_some_bitmap(dial_recher_des_Jpegs* dialogue, const RECT& place);
  std::string GetClassName() override { return "Tdraw_some_bitmap"; }
  DWORD Getstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONDBLCLK(TMessage& msg) override;

 private:
  dial_recher_des_Jpegs* dialogue_;
};

class dial_recher_des_Jpegs : public dial_generic_found {
 public:
  explicit dial_recher_des_Jpegs(TWinbase* owner);

  Tstatic* Static_resolution = nullptr;  // 105
  Tstatic* Static_file_size = nullptr;   // 106
  Tdraw_some_bitmap* Un_rozo_some_bitmap = nullptr;
  std::int32_t hauteur_item = 0;
  std::int32_t image_selected = -1;
  bool bool_combo_initiliser = false;

  // The first row shown (the scroll bar 103's position).
  std::int32_t Premiere_ligne() const;
  void Choisir(std::int32_t index);
  // Shows resolution and size when `cellule` is the chosen picture.
  void Afficher_la_taille_de_l_image(std::int32_t largeur, std::int32_t hauteur, std::int32_t taille,
                                     std::int32_t cellule);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

 private:
  std::string chemin_choisi() const;
};

// "1 Kio 476 Octets", "0 Octet"...
std::string Texte_de_taille_d_image(std::int32_t octets);
// The list index a click at (x, y) of the grid picks, -1 beyond the last.
std::int32_t Index_de_la_grille(std::int32_t premiere_ligne, std::int32_t x, std::int32_t y, std::int32_t nombre);
// The drawing window's command 867: the question 8341, then the dialog.
void Rechercher_des_jpegs(TWinbase* fenetre);
