/*
 * Defines the shared set of window openers, all empty at start.
 */
#include "files/fenetres_des_fichiers.h"

TFenetres_des_fichiers fenetres_des_fichiers;
