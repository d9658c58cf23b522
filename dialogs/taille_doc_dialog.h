#pragma once
// The page set-up dialog `TTaille_doc_Dialog` ("Configurer la page",
// "DIALOG_TAILLE_DOC"): the printer's surface, a standard format, a custom
// size or the additional screen; portrait or landscape; whether the page
// frame shows; the paper, outside and frame colours; and a grid of
// thumbnails laid on the page. It edits the shared record
// `Rec_Taille_doc_partage` in place; the colour buttons and the frame box
// act on the drawing window's copy at once, so the page shows them while the
// dialog is open. The drawing window's command 202 runs it.

#include <cstdint>  // int32_t
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "foundation/taille_doc_state.h"  // Trec_Taille_doc
#include "framework/color_button.h"       // Tcolor_degra_button
#include "framework/wdialog.h"            // TDialog
#include "view/numeros_des_commandes.h"  // kCmd...

class TNumEdit_plus_moins;
class Tradiobutton;
class Tcheckbox;
class TDisque_window;

// The three colour buttons: the record's paper colour (400), outside colour
// (600) and frame colour (601). A chosen colour goes to the shared record
// and to the drawing window's copy, and the page is repainted.
class Tcolor_taille_doc_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  void WMSet_Painture_Control(TMessage& msg) override;
};

class TTaille_doc_Dialog : public TDialog {
 public:
  explicit TTaille_doc_Dialog(TWinbase* owner);

  TNumEdit_plus_moins* edit_x = nullptr;  // 301, millimetres
  TNumEdit_plus_moins* edit_y = nullptr;  // 302
  Tradiobutton* check_portrait = nullptr;  // 201
  Tradiobutton* Check_paysage = nullptr;   // 202
  Tcheckbox* checkbox_ne_pas_afficher_le_cadre = nullptr;  // 502
  Tcheckbox* check_afficher_les_vignette = nullptr;        // 799
  bool bool_setup_ok = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMDEVMODECHANGE(TMessage& msg) override;
  void Ok() override;

  // X and Y from the format (the printer's surface, the table row in the
  // orientation, nothing for the custom size).
  void MAJ_dimention();
  // The printer's format only: the orientation radio of its surface.
  void send_check_orientation();
  // A French format (height and width in centimetres) as the custom size.
  void formatage_selon_x_y(double hauteur_cm, double largeur_cm);

 private:
  std::vector<Tradiobutton*> formats_;  // 101 to 118
  void cocher_le_format(std::int32_t id, std::int32_t dernier);
  void cocher_l_orientation(bool portrait);
  void etat_des_vignettes();
  void etat_du_cadre();
};

// One entry of the "Formats normés français" menu.
struct TFormat_francais {
  std::int32_t commande;
  const char* texte;
  double hauteur_cm, largeur_cm;
};
const std::vector<TFormat_francais>& Formats_francais();

// The rectangles of the thumbnail grid on a page of `page` twips: the page
// less its margins, cut into (gutters across + 1) x (gutters down + 1)
// cells separated by the gutter widths; margins and gutters in tenths of a
// millimetre. Each rectangle is (left, top, width, height) in twips; none
// when the cells would have no room.
struct TVignette_de_page {
  std::int32_t x, y, largeur, hauteur;
};
std::vector<TVignette_de_page> Vignettes_de_la_page(const Trec_Taille_doc& r, T2DPOINT page);

// The drawing window's command: the record set from the document and the
// window, the dialog run; OK applies it to the page, Cancel gives the
// window its colours back.
void Ouvrir_la_taille_du_document(TDisque_window& fenetre);
void Installer_la_taille_du_document();
