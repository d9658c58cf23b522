#pragma once
// The DXF export options at start-up and at the end: the integer-coordinate
// switch is kept in the setting
// "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf" of
// section "Attributs" (1 on, 0 off; on by default).

// rec_dxf: the first option on, the second off, the third from the setting.
void dxf_options_initialization();
// Writes the integer-coordinate switch back.
void dxf_options_finalization();
