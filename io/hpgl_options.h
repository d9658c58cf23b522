#pragma once
// The options of the "Export HPGL" dialog ("D_HPGL") that the shapes'
// HPGL writers read.

struct Trec_hpgl {
  bool Commande_Circle = false;         // "Commande Circle"
  bool Libelles_en_Ascii = false;       // "Libéllés en Ascii"
  bool Coordonnees_Relatives = false;   // "Coordonnées Relatives"
  bool Type_de_ligne = false;           // "Type de ligne"
  bool Pour_InkScape_sans_CRLF = true;  // "Pour InkScape sans CRLF": no line breaks
};
extern Trec_hpgl rec_hpgl;
