#pragma once
// Installs the drawing window's commands of the files folder (remembered
// images, EXIF text, explored folders, searches, disk space, repair form)
// into view/commandes_installees.h. Called once by the program's start-up.

void installer_les_commandes_des_fichiers();
