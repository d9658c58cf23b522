#pragma once
// The base-stage commands of view/disque_window_table_base.cpp, and what
// their tests read.

#include <cstdint>
#include <span>
#include <string>

struct Tcommande_du_second_etage;
class TStringList_Unique;

std::span<const Tcommande_du_second_etage> Commandes_restantes_de_la_base();

// The web page of a picture (command 11): its file name as title, address
// and tooltip, the date given, and the EXIF lines (none when null), every
// text escaped; lines end with CR LF.
std::string Page_html_d_une_image(const std::string& image, const std::string& date, const TStringList_Unique* exif);

// The lone-point marker style of commands 9494..9496 (0 cross, 2 circle,
// 1 square); false for any other id.
bool Style_de_point_seul_de_la_commande(std::int32_t id, std::int32_t& style);

// The move-bar switch (command 10266), read from "Count"/"Barre de
// déplacement visible" at its first use (hidden when absent).
bool Barres_de_deplacement_visibles();
