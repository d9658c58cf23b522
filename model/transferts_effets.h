#pragma once
// The transfer records of the rays dialog and of the vanishing-point
// projection dialog, which a shape reads (set_rayon, set_projection) and
// fills (get_projection). Booleans are transfer-record booleans (true -1);
// lengths are tenths of a millimetre; angles degrees.

#include "platform/base/types.h"  // LongBool
#include "foundation/trec_pref.h"      // TScrollBarData

struct Trec_transfert_rayon {
  TScrollBarData direction_angle;   // Position: degrees
  TScrollBarData direction_length;  // Position: tenths of a millimetre
  TScrollBarData nombre_delement;   // Position: intermediate copies
  LongBool check_couleur_transition = 0;
  LongBool check_Exponentiel = 0;
  LongBool check_Generer_putot_que_dessiner = 0;
  LongBool check_Par_segment = 0;
  LongBool check_teinte_lumiere_saturation = 0;
};

struct Trec_transfert_projection {
  TScrollBarData direction_angle;        // Position: degrees
  TScrollBarData direction_length;       // Position: tenths of a millimetre
  LongBool bool_check_tronc_de_cone = 0;
  LongBool bool_check_effet_cone_relier = 0;
  LongBool bool_check_effet_teepee = 0;
  TScrollBarData longeur_du_tronc_cone;  // Position: tenths of a millimetre
  LongBool methode_arc_en_ciel = 0;
  LongBool methode_gradians_gris = 0;
  LongBool methode_faire_varier_l_intensite_au_millieu = 0;
  LongBool methode_faire_varier_l_intensite_au_millieu_plus_clair = 0;
  LongBool methode_inverse_le_border = 0;
  LongBool bool_generer_les_segments = 0;
  LongBool bool_fermer_les_polygone = 0;
};
