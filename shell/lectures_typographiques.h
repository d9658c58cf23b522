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
// The vector-font menu (the first 199 fonts, ids 7100 + index): their
// pictures once the vector-font pictures were started; before, the fonts by
// name as the main menu's vector-font sub-menu lists them (nil without that
// sub-menu). Nil when there is no font. The font of `f`, when a stroke
// text, is checked.
HMENU Get_menu_fonte_derodez(bool barre, TForme* f = nullptr);

// The main menu's two font sub-menus, made by the main-menu builder. The
// vector fonts by name, ids 7100 + index (the first 200, a new column every
// 40). The TrueType faces as the pictures of their names, ids 7500 + index
// (the first 500, a new column every 40): the reader's pictures made so far
// at once, the others appended as the reader makes them. The reader fills
// the last TrueType sub-menu made.
HMENU Creer_le_menu_des_fontes_vectorielles();
HMENU Creer_le_menu_des_true_types();
// The sub-menus of the last main menu built; nil before one was built or
// once it is destroyed.
HMENU Menu_principal_des_fontes_vectorielles();
HMENU Menu_principal_des_true_types();
// Interface thread: appends to the main menu's TrueType sub-menu the
// pictures the reader has made since it was last brought up to date.
void Completer_le_menu_des_true_types();
// How many faces a TrueType menu lists at most.
inline constexpr std::int32_t kTrueTypesDuMenuPrincipal = 500;
inline constexpr std::int32_t kTrueTypesDuBouton = 128;
// How many vector fonts the main menu lists at most (ids 7100 to 7299), and
// how many items of a font sub-menu make a column.
inline constexpr std::int32_t kFontesDuMenuPrincipal = 200;
inline constexpr std::int32_t kLignesParColonne = 40;
