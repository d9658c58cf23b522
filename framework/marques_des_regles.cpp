/*
 * Compares new marker points with the stored ones before overwriting them, and repaints after, so
 * repeated coordinates cost no repaint.
 */
#include "framework/marques_des_regles.h"

#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles

TPoint point_marque_debut{0, 0};
TPoint point_marque_fin{0, 0};

void Marquer_les_regles(TPoint debut, TPoint fin) {
  const bool meme = debut.x == point_marque_debut.x && debut.y == point_marque_debut.y && fin.x == point_marque_fin.x &&
                    fin.y == point_marque_fin.y;
  point_marque_debut = debut;
  point_marque_fin = fin;
  if (!meme) Redessiner_les_regles();
}
