#pragma once
// The writing of an export file the user asked for (DXF, PostScript,
// POV-Ray, Scribus, VRML, VML, BMP, GIF, TGA, PNG...), as the native save
// writes a drawing: whole, beside its target under a temporary name
// (Tfichier_temporaire), made to reach the disk, then renamed over the
// target. A full disk, a read-only folder or a writer that fails half-way
// leaves the previous file as it was and nothing beside it, and is told in
// a box naming the file and the system's reason.

#include <functional>
#include <string>

#include "platform/base/types.h"  // HWND

// `ecrire` writes the whole file at the path it is given (its streams
// closed before it returns) and throws when it fails. True when `nom` now
// holds the new file; false, said in a box over `fenetre`, otherwise.
// The elements the file could not show (its format has no form for them)
// are named in a box once it is written.
bool Ecrire_l_export(HWND fenetre, const std::string& nom,
                     const std::function<void(const std::string& temporaire)>& ecrire);
// The box naming what the export of `nom` just written left out, if it
// left anything out; the count starts again.
void Dire_les_omissions_de_l_export(HWND fenetre, const std::string& nom);
// The same for a file the program writes on its own while it works (a
// thumbnail kept for the next runs, a film's frames, a picture handed to
// an outside editor): the failure, with the file and the reason, goes to
// the status line (Afficher_un_echec) instead of a box.
bool Ecrire_en_signalant_l_echec(const std::string& nom,
                                 const std::function<void(const std::string& temporaire)>& ecrire);
