#pragma once
// The commands that work a picture with a stencil element, and the figures
// the magic box paints into a picture (view/disque_window_masques.cpp).
// Their rows are read by the second stage (Commandes_des_masques).

#include <cstdint>  // int32_t
#include <span>
#include <string>
#include "view/numeros_des_commandes.h"  // kCmd...

struct Tcommande_du_second_etage;
std::span<const Tcommande_du_second_etage> Commandes_des_masques();
// The hypertext pages of a picture and its paths (view/disque_window_habillage.cpp):
// 838 and 9025 the text-wrapping pages, 47 their preview outline, 842 the image map.
std::span<const Tcommande_du_second_etage> Commandes_de_l_habillage();


// The strength menu's entry k: "1 Circonvolution", "2 Circonvolutions"...
std::string Texte_de_l_entree_de_flou(std::int32_t k);
// Its number of entries: 32 on a screen wider than 1280 pixels, else 20.
std::int32_t Nombre_d_entrees_de_flou(std::int32_t largeur_de_l_ecran);
