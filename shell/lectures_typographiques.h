#pragma once
// The font lists of the font menus: the installed TrueType faces (found
// through the platform's font enumeration, fontconfig here) and the
// program's vector fonts (`font_catalogue`), each shown as a picture of its
// name. Worker threads make the pictures: one reader per vector font
// (its picture is also cached as "<name>.bmp" in the data folder's
// "Typographie", so the next start loads it) and one TrueType reader. A
// reader fills its own list and hands it over whole when it ends; the
// interface thread never reads a list being filled.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"  // HBITMAP, HMENU

class TForme;

// One TrueType face: its name and, once made, the picture of its name.
struct T_Typo_du_menu {
  std::string name;
  HBITMAP un_bitmap = nullptr;  // owned by the list
};

// A list handed over whole; it frees the pictures with it.
class TListe_des_typos {
 public:
  TListe_des_typos() = default;
  ~TListe_des_typos();
  TListe_des_typos(const TListe_des_typos&) = delete;
  TListe_des_typos& operator=(const TListe_des_typos&) = delete;
  std::vector<T_Typo_du_menu> typos;
};

// The faces of the screen's TrueType fonts, sorted by byte comparison of
// their names: with `seulement_occidentales`, only those of character set
// 0, 1 or 2 (the main menu's reader), else every character set (the
// button's own reading).
std::vector<std::string> lecture_des_true_type(bool seulement_occidentales);
// The published TrueType list, nil until one is published.
std::shared_ptr<const TListe_des_typos> Liste_des_true_types();
// The list, built and published by the calling (interface) thread when no
// reader published one yet.
std::shared_ptr<const TListe_des_typos> Liste_des_true_types_ou_la_lire();
// Forgets the published list (the end of the program; tests).
void Oublier_les_listes_typographiques();

// A new bitmap of the name written in its face at that height, on the
// light-blue gradient; the caller owns it.
HBITMAP Get_un_bitmap(std::int32_t hauteur, const std::string& face);

// The main-menu builder's start of the font lists: the vector-font
// pictures (Lecture_des_Derodez_Execute, which returns when all exist),
// then the TrueType reader in the background.
void Ajouter_les_menus_typographiques();
// The vector-font pictures, one reader per font of `font_catalogue`; the
// cache folder is the data folder's "Typographie".
void Lecture_des_Derodez_Execute();
// Whether Lecture_des_Derodez_Execute has run.
bool Derodez_commences();
// The picture cache file of a vector font.
std::string Fichier_de_l_image_derodez(const std::string& nom);
// Waits for the TrueType reader started by Ajouter_les_menus_typographiques
// (the end of the program; tests).
void Attendre_le_lecteur_true_type();
// The reader has published its list with its pictures.
bool Lecteur_true_type_fini();
// While the reader runs: the index and face of the picture it is making
// (false before its first face and once it has ended).
bool Face_en_lecture(std::int32_t& index, std::string& face);

// The TrueType menu of the typography button (pictures of height 24, the
// first 128 faces, ids 7500 + index, the face of `f` ticked), nil when
// there is no face; `barre` makes a menu bar instead of a pop-up.
HMENU Get_un_menu_de_typographie(bool barre, TForme* f);
// The vector-font menu (the first 199 fonts, ids 7100 + index), nil while
// the vector-font pictures have not been started or there is no font. The
// font of `f`, when a stroke text, is checked.
HMENU Get_menu_fonte_derodez(bool barre, TForme* f = nullptr);
// How many faces a TrueType menu lists at most.
inline constexpr std::int32_t kTrueTypesDuMenuPrincipal = 500;
inline constexpr std::int32_t kTrueTypesDuBouton = 128;
