/*
 * Defines the document name and three query pointers, which start null.
 */
#include "model/document_export_services.h"

std::string Nom_du_document;
bool (*obtenir_la_taille_du_bitmap)(HWND, TPoint&, double) = nullptr;
bool (*cadre_de_la_selection_active)(TRect&) = nullptr;
std::int32_t (*nombre_d_elements_selectionnes)(TCalque*) = nullptr;
