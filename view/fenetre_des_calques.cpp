/*
 * Forwards calls to the layer window through replaceable hooks, testing each one first because
 * calling an empty std::function throws std::bad_function_call.
 */
#include "view/fenetre_des_calques.h"

TFenetre_des_calques fenetre_des_calques;
TListe_des_images_services liste_des_images_services;

void Remplir_la_fenetre_des_calques() {
  if (fenetre_des_calques.remplir) fenetre_des_calques.remplir();
}

void Changer_le_dessin_de_la_fenetre_des_calques(tcol_plan* d) {
  if (fenetre_des_calques.changer_de_dessin) fenetre_des_calques.changer_de_dessin(d);
}

bool Fenetre_des_calques_ouverte() { return fenetre_des_calques.ouverte && fenetre_des_calques.ouverte(); }
