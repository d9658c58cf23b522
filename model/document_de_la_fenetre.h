#pragma once
// The settings of the drawing window that the document writes with the
// drawing (the page record is the shared `Rec_Taille_doc_partage` of
// dialogs/taille_doc.h): the grid, the page frames, the guide drawing
// modes, the own renderer's four smoothing switches and the three stored
// views. A field of the drawing window (`TDisque_window::document`); the
// writers and readers reach it through document_de_la_fenetre(), which
// answers the defaults while there is no drawing window (batch modes, tests
// that build drawings alone). The drawing window installs the services
// below when it is created; unset, there is no drawing window.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // COLORREF

class Tcol_rules;
class tcol_plan;

// The grid ("*Grid ..." lines of the native text header).
struct Tgrille_du_document {
  bool enable = false;     // shown
  bool upper = false;      // drawn above the drawing
  bool active = false;
  bool plus = false;       // drawn as plus signs
  bool isometric = false;
  bool square = false;     // drawn as lines
  bool sinus = false;
  bool smooth = false;
  std::int32_t index = 0;  // unit index
  COLORREF color = 0xC0C0C0;
  COLORREF secondary_color = 0x808080;
  std::int32_t repetition = 0;
  std::int32_t amplitude = 0;
  std::int32_t lumiere = 0;
  std::int32_t saturation = 0;
  std::int32_t pas_x = 567, pas_y = 567, pas_z = 567;  // visible steps, twips
  std::int32_t mag_x = 567, mag_y = 567, mag_z = 567;  // magnetic steps, twips
};

// The page frames (several pages laid out on the drawing).
struct Tcadres_de_page {
  bool allow = false;
  std::int32_t number_x = 1, number_y = 1;
  std::int32_t gutter = 0;
  bool below = false;
  COLORREF color_frame = 0xFF0000;
  COLORREF color_gutter = 0xE0E0E0;
  std::int32_t border_left = 0, border_top = 0, border_right = 0, border_bottom = 0;
  bool magnetic = false;
  std::int32_t sensibility = 0;
};

// A scroll bar as the view records it.
struct Tascenseur {
  std::int32_t nMin = 0, nMax = 0, nPage = 0, nPos = 0;
};

// A stored view: its zoom, its two scroll bars, and whether it is defined.
struct Tvue_memorisee {
  double zoom = 0;
  Tascenseur horizontal, vertical;
  bool defini = false;
};

struct Tdocument_de_la_fenetre {
  Tgrille_du_document grille;
  Tcadres_de_page cadres;
  bool guide_xor = false;  // guides drawn in XOR mode
  bool guide_not = false;  // guides drawn inverted
  // The own renderer's smoothing switches; the renderer starts
  // supersampled (`anti_aliasing_quadruple`).
  bool adoucir = false, flou_plus = false, double_taille = false, quadruple_taille = true;
  Tvue_memorisee vues[3];  // stored views 1 to 3
};

// The drawing window's settings, or the defaults without a drawing window.
const Tdocument_de_la_fenetre& document_de_la_fenetre();
// The same to change (the readers restore it); nil without a drawing window.
Tdocument_de_la_fenetre* document_de_la_fenetre_modifiable();

// The rules of the drawing window (`ma_collection_regle`); nil without a
// drawing window or before the rules are created.
Tcol_rules* regles_de_la_fenetre();

// The drawing the drawing window shows; nil while there is no drawing
// window (the typography windows walk its layers).
tcol_plan* Disque_window_dessin();

// What the object model asks of the drawing window, installed by the drawing
// window when it is created; each answers nil while there is no drawing
// window.
struct TServices_fenetre_de_dessin {
  tcol_plan* (*dessin)() = nullptr;                  // the drawing shown
  Tdocument_de_la_fenetre* (*document)() = nullptr;  // its settings
  Tcol_rules* (*regles)() = nullptr;                 // its rules
};
extern TServices_fenetre_de_dessin services_fenetre_de_dessin;
