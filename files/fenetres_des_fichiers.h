#pragma once
// The file windows the control centre opens: the JPEG browser and the three
// windows of the FTP exchange. Each window installs its opener when its
// unit is built; an empty opener is an absent window and the call does
// nothing.

#include <functional>

#include "framework/wbase_fwd.h"  // TWinbase

struct TFenetres_des_fichiers {
  std::function<void(TWinbase*)> navigateur_jpeg;       // TOpen_jpeg_file over the drawing window
  std::function<void(TWinbase*)> envoyer_des_fichiers;  // TSendtheFiles over the owner
  std::function<void(TWinbase*)> dossier_distant;       // TOpenDistantFtpdirectory over the owner
  std::function<void(TWinbase*)> ouvrir_un_fichier;     // TOpenAfile over the owner
};
extern TFenetres_des_fichiers fenetres_des_fichiers;
