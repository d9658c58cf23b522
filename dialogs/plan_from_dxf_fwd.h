#pragma once
// The DXF layer chooser as the DXF opener of the drawing window reaches it:
// the layers the file's entities use, offered before they are inserted.

#include <string>

class TWinbase;
struct TLecture_dxf;
struct TChoix_des_calques_dxf;

// Shows the chooser modally over the file's reading; its answer: Ok, the
// proportions box, and the layers left out.
TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase* owner, const std::string& fichier,
                                               const TLecture_dxf& lecture);
