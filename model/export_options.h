#pragma once
// The option records of the SVG and Processing export dialogs that the
// document's and the shapes' writers read (the dialogs are in
// io/export_dialogs.h and transfer them). Packed transfer records: 32-bit
// booleans (true = -1), texts with their zero.

#include <cstdint>  // int32_t

#include "foundation/unit_initialisation.h"  // TRec_transfert_Parametre_du_Canvas, rec_parametre_du_canvas

#include "platform/base/types.h"  // LongBool

class TStringList;

#pragma pack(push, 1)
struct T_record_svg {
  std::int32_t k_coefficient_epaisseur_svg = 1;         // 100: 1..100
  // Groups are written as <g> elements (with their name as <title>).
  LongBool exporter_aussi_les_groupes = -1;             // 200
  LongBool exporter_tous_les_calques = -1;              // 201
  // "Avec les images pixelisées en bitmap": bitmap shapes write their image.
  LongBool check_avec_les_images_bitmap_avec_les_images_bitmap = -1;  // 203
  LongBool phong_multiple = -1;                         // 202
  TStringList* combo_svg_name = nullptr;                // 1010: the remembered names (filled on opening)
  std::int32_t combo_svg_index = 0;
};

struct Trec_transfert_Processing_data {
  LongBool Un_traitement_sous_forme_d_instructions = -1;  // radio 1001
  LongBool Un_tableau_de_vecteurs = 0;                    // radio 1002
  char pc_filename[101] = {};                             // 1003
};

#pragma pack(pop)

extern T_record_svg rec_svg;
extern Trec_transfert_Processing_data rec_processing;
// The canvas export's page is the record the start-up loads
// (foundation/unit_initialisation.h).
inline TRec_transfert_Parametre_du_Canvas& rec_canvas = rec_parametre_du_canvas;
