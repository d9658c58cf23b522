#pragma once
// u_file_select: the four common dialogs the program opens outside its own
// dialog framework (saving a file, opening one or several files, choosing a
// font with its effects, choosing a colour), each filled with the program's
// fixed choices. Every wrapper answers true when the user confirmed.
//
// Texts are UTF-8. A filter text is a run of zero-terminated description and
// pattern pairs closed by an empty text ("Dessin\0*.ato\0\0").

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND, COLORREF

// Size of the file-name buffer of the save dialog, terminator included.
inline constexpr std::int32_t kTailleNomEnregistrement = 1024;

// Save dialog, explorer style without the platform's overwrite question (the
// callers ask it themselves). `nom`: in, the proposed name; out, the chosen
// path; kTailleNomEnregistrement characters. `titre` null: "Enregistrer un
// fichier avec Zorid-Rozo".
bool Affiche_le_dialogue_d_enregistrement(HWND owner, char* nom, const char* dossier_initial, const char* filtre,
                                          const char* extension_par_defaut, const char* titre);

// Open dialog: the file and its folder must exist. With `multiple` the buffer
// receives, for several files, the folder then the zero-separated names
// closed by an empty name, as the platform returns them. `taille`: the
// buffer's size in characters. The initial folder is cut to 260 characters.
// `index_filtre`: in, the filter shown (from 1); out, the one chosen.
bool Affiche_le_dialogue_de_lecture(HWND owner, char* nom, const char* dossier_initial, const char* filtre,
                                    const char* extension_par_defaut, bool multiple, std::int32_t taille,
                                    const char* titre, std::int32_t& index_filtre);

// Font dialog: TrueType screen fonts with their effects (colour, underline,
// strike-out). `nom_police` holds LF_FACESIZE (32) bytes. The outputs are
// written only when confirmed: size = |round(tenths of points / 10)|, bold
// when the weight is exactly 700. A failure of the dialog counts as a cancel.
bool Affiche_le_dialogue_des_jeux_de_caracteres(HWND owner, char* nom_police, std::int32_t& taille,
                                                COLORREF& couleur, bool& gras, bool& italique, bool& souligne,
                                                bool& barre);

// Colour dialog with its custom-colour part open. `couleur` always receives
// the dialog's result, which is black when the user cancels.
bool Affiche_le_dialogue_des_couleur_window(HWND owner, COLORREF& couleur);
