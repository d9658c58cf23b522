#pragma once
// The Processing sketch stream: shapes write their outlines as calls of the
// sketch function vertex, coordinates in points (twips / 20, rounded).

#include <cstdint>  // int32_t
#include <string>

#include "platform/vcl/streams.h"  // TFileStream

enum T_passage_processing : std::int32_t {
  TPPC_for_drawing = 0,
  TPPC_out_pavage = 1,
  TPPC_first_to_count = 2,
  TPPC_second_out_header = 3,
  TPPC_third_array_generated = 4,
  TPPC_fourth_passage_to_close_the_braket = 5,
};

// The choice of the "D_EXPORT_PROCESSING" dialog: drawing instructions
// (on at start) or a table of line vectors.
extern bool Processing_sous_forme_d_instructions;
extern bool Processing_tableau_de_vecteurs;

class TProcessing_Stream : public TFileStream {
 public:
  TProcessing_Stream(const std::string& file_name, WORD mode, bool variable_coordinates, bool animate_layers)
      : TFileStream(file_name, mode),
        boolean_with_coordonner_variable(variable_coordinates),
        boolean_animate_the_layer(animate_layers) {}

  T_passage_processing passage_processing = TPPC_for_drawing;
  std::string layer_name;
  std::int32_t count_forme_pavage = 1;
  bool boolean_with_coordonner_variable = false;
  bool boolean_animate_the_layer = false;
  std::int32_t count_calque_present = 0;
  std::int32_t count_calque_current = 0;
  std::int32_t int_the_number_of_element = 0;
  std::int32_t int_counter_of_element = 0;

  void Set_layer_name(const std::string& name) { layer_name = name; }
  void Ecrire(const std::string& text);  // UTF-8 text as Windows-1252 bytes
  // "vertex(X,Y);" CR LF, or "vertex(x+X,y+Y);" with variable coordinates.
  void Out_vertex(std::int32_t x, std::int32_t y);
  // Five relative vertices with a depth: (x1,y1,0) (x1,y1,z) (x2,y2,z)
  // (x2,y2,0) (x1,y1,0).
  void Out_facette(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t z);
};

// v / 20 rounded, halves to even.
std::int32_t processing_points(std::int32_t v);
