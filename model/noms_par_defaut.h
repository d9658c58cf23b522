#pragma once
// The names the native text reader gives unnamed elements, and the name the
// text writer gives back for them.

#include <cstdint>
#include <string>

class tforme_color;

// "Dessin #6élément": an unnamed path of six elements, as read.
std::string Nom_d_un_chemin_sans_nom(std::int32_t elements);
// "Groupe #2 élément", "Pavage #3 élément": an unnamed container, as read.
std::string Nom_d_un_conteneur_sans_nom(const std::string& genre, std::int32_t membres);
// The element's name as the text form writes it: a name the reader would
// give it were it unnamed is written as unnamed ("?"), so that a drawing
// saved, read and saved again gives the same file and reads with the same
// names; any other name as it stands.
std::string Nom_ecrit_en_texte(const tforme_color& f);
// What Nom_ecrit_en_texte reads besides the name and the element's kind:
// the count a default name holds (a path's elements, a container's
// members); 0 for the other kinds.
std::int32_t Membres_du_nom_par_defaut(const tforme_color& f);
