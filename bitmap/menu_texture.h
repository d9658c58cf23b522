#pragma once
// The texture menu: the textures listed in "texture\texture.txt" beside the
// program, each shown by its 120 x 18 thumbnail ("<name>_mini.bmp", made on
// first use), with "&Tracer filaire" (9071) first. The paint tool window
// and the pop-up bars open it; its commands 15000 + k go to the owner.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>

#include "platform/base/types.h"  // HWND

class TBitmap;
class TStringList;

inline constexpr std::int32_t kPremiereTexture = 15000;
inline constexpr std::int32_t kTracerFilaire = 9071;

// Reads a texture picture, ".bmp" or ".jpg" (".jpeg"); raises what the
// reader raises for a file it cannot read.
void Charger_une_texture(const std::string& fichier, TBitmap* image);

// The folder "texture\" beside the program, or the per-user one
// ("c:\ProgramData\ZoridRozo\texture\") once the library moved there
// because the program's folder could not be written.
std::string Dossier_des_textures();
// A picture of the library (a BMP made from its JPEG, a thumbnail) written
// beside its file and renamed over it, so that a failure never leaves a
// cut file a later menu would take as made. A failure is said once for the
// library (`signale` then set); true when written.
bool Ecrire_dans_la_bibliotheque_de_textures(TBitmap* b, const std::string& f, bool& signale);

// A new 120 x 18 picture holding the top-left 120 x 18 pixels of `source`
// (white where the source is smaller); the caller owns it.
void Global_Creer_une_miniature(TBitmap* source, std::unique_ptr<TBitmap>& miniature);

// Builds the menu into `menu` (a pop-up menu the caller made) and fills
// `liste` with the texture picture files in menu order: entry k of the list
// is command 15000 + k. The entry named `courant` is checked. A texture that
// cannot be read is skipped; a thumbnail or a converted picture that cannot
// be written (a read-only folder) is kept in memory and the texture still
// listed. Returns the number of textures; 0 without a list file.
std::int32_t Remplir_le_menu_des_textures(HMENU menu, TStringList* liste, const std::string& courant,
                                          std::int64_t* taille_totale = nullptr);

// Opens the texture menu at the cursor for `owner` (nothing, no message,
// without a list file or without a texture).
void GLobal_Afficher_menu_popup_texture(HWND owner, TStringList* liste, const std::string& courant);
