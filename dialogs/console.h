#pragma once
// The property console `TForm_console` ("Console"): the drawing as a tree,
// one node per layer with its state and counts, under it the property
// nodes of its elements, and last the number of control points. A click on
// a property edits it in place: a number with the scroll bar under the
// tree, a switch at once, a colour in the colour dialog, an arrow end of a
// dimension line from the drop-down list. Every edit goes straight into
// the element, recomputes it where needed and redraws the drawing window.
// Command 201 of the drawing window shows and hides it; it is refilled at
// every selection change while shown. Closing it only hides it.

#include <cstdint>  // int32_t
#include <string>
#include <utility>  // pair
#include <vector>

#include "framework/wbase.h"       // Twindow
#include "model/arbre_memoire.h"   // Tarbre_memoire
#include "view/numeros_des_commandes.h"  // kCmd...

class node;
class tcol_plan;
class TCalque;
class TDisque_window;
class TForme;
class Tforme_TBitMap;

// The edit a click on a property node starts.
struct TEdition_console {
  enum Genre { aucune, numerique, bascule, lumiere, couleur, fleche, image };
  Genre genre = aucune;
  std::string label;        // the matched label
  std::int32_t minimum = 0, maximum = 0, position = 0;
  std::int32_t mode_fleche = 0;  // 1 start, 2 end
};

// An open dialog the console holds for the program: its filter (description
// and pattern pairs) and, after `Execute` confirmed, the chosen file.
struct TOpenDialog_console {
  std::vector<std::pair<std::string, std::string>> Filter;
  std::string DefaultExt;
  std::string InitialDir;
  std::string Title;  // empty: the dialog's own
  std::string FileName;
  bool Execute(HWND owner);  // true when a file was chosen
};

class TForm_console : public Twindow {
 public:
  explicit TForm_console(TDisque_window* fenetre);
  ~TForm_console() override;

  Tarbre_memoire arbre;                   // the tree shown
  Tarbre_memoire::Entree* choisi = nullptr;  // the selected node
  TEdition_console edition;               // the edit in progress
  std::string Label_value;                // the value of the edited property
  std::int32_t Edit_tick = 0;             // the last display time, ms
  std::int32_t Edit_nombre_figure = 0;    // the drawing's element count
  HWND ScrollBar_value = nullptr;
  // The progress bar ("ProgressBar1", painted by the form under the tree),
  // hidden at creation: the progress line drives it while it shows, a
  // file's reading shows it.
  struct TBarre_de_progression {
    bool visible = false;
    std::int32_t minimum = 0, maximum = 100, position = 0;
    COLORREF fond = 0;  // the ground, 0 for the face colour
  } ProgressBar1;
  HWND ComboBox_arrow_style = nullptr;
  // The open dialogs the form lends: a DXF file to preview, an XML or HTML
  // file, a compressed drawing archive.
  TOpenDialog_console OpenDialog_dxf{
      {{"Preview with autodesk file   *.dxf", "*.dxf"}, {"Tous les fichiers            *.*", "*.*"}}, "dxf", "", "", ""};
  TOpenDialog_console OpenDialog_xml{{{"Fichier xml (*.xml)", "*.xml"},
                                      {"Fichier htm  (*.htm)", "*.htm"},
                                      {"Fichier htm  (*.html)", "*.html"},
                                      {"Tous les fichiers (*.*)", "*.*"}},
                                     "xml", "", "", ""};
  TOpenDialog_console OpenDialog_zipper{
      {{"Archive compressé (*.zto)", "*.zto"}, {"Tous les fichiers (*.*)", "*.*"}}, "zto", "", "", ""};

  std::string GetClassName() override;  // "TFORM_CONSOLE"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSetcursor(TMessage& msg) override;
  // Over a head button with a hint, the hint in the status line.
  void WMMousemove(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Repaints the progress bar's place.
  void Invalider_la_barre();

  // The cursor an area of the client shows, by its name for
  // Curseur_du_programme: the text cursor over the two read-only value
  // boxes, the help cursor over the help square (unless a head button lies
  // over it), the arrow elsewhere.
  const char* Curseur_de_la_zone(std::int32_t x, std::int32_t y) const;

  // Refills the tree from the drawing (nothing while hidden).
  void Tree_enum(HWND fenetre, tcol_plan* plan);
  // A click on a node: the edit it starts (the scroll bar, a flip, a
  // dialog or the arrow list).
  void TreeView1Click(Tarbre_memoire::Entree* noeud);
  // The scroll bar moved to `position`: the remembered field takes it.
  void ScrollBar_valueChange(std::int32_t position);
  // An item of the arrow list chosen.
  void ComboBox_arrow_styleChange(std::int32_t index);
  // "Ouvrir l'image" on a picture without a readable file: asks where to
  // write it as a bitmap, writes it there and opens it.
  void Enregistrer_l_image(Tforme_TBitMap& b);
  // A layer about to go: the tree and the edit let go of its elements.
  void Oublier_le_calque(TCalque* calque);
  // The rows shown, in order (the expanded part of the tree).
  std::vector<Tarbre_memoire::Entree*> Lignes_visibles() const;
  // Opens or closes a node as a click on its box does; a layer heading
  // whose elements are not in the tree yet gets them first.
  void Deplier(Tarbre_memoire::Entree* noeud, bool ouvrir);
  // The layer headings still waiting for their elements.
  std::size_t Calques_en_attente() const { return en_attente_.size(); }
  bool Visible() const;
  TDisque_window* fenetre() const { return fenetre_; }
  // Makes the form a child of the main frame, without its caption, which
  // then lays it out as a panel under its "Arborescence" bar; nothing
  // without a frame. `ancree` tells it is done.
  void Ancrer_dans_le_cadre();
  bool ancree = false;
  // The zoom in, zoom out, whole page and preference buttons shown or
  // hidden (hidden while the drawing window reads a file).
  void afficher_les_boutons();
  void cacher_les_bouton();
  bool boutons_visibles = true;

 private:
  TDisque_window* fenetre_;
  std::int32_t ecoute_des_elements_ = 0;  // the ticket of its listener
  std::int32_t premiere_ligne_ = 0;
  node* donnee_ = nullptr;  // the edited object
  // Layer headings whose elements are added when first opened: a drawing of
  // a hundred layers fills only what is looked at.
  std::vector<std::pair<Tarbre_memoire::Entree*, TCalque*>> en_attente_;
  void ajouter_les_elements(TCalque* c, Tarbre_memoire::Entree* tete);
  void effacer_l_edition();
  void redessiner(bool recalcul);
  void ajouter_le_calque(TCalque* c, std::int32_t index, bool selection_seule);
  void ajouter_la_selection(TCalque* c, Tarbre_memoire::Entree* tete);
  Tarbre_memoire::Entree* ajouter_l_entete(TCalque* c, std::int32_t index);
};

// The console, made on the first command 201; nil before.
extern TForm_console* Form_console;

// Command 201: shows the hidden console (docked in the frame when the
// setting "Voulez-vous afficher la console comme un panneau ?" of
// "Zizire N°15" is 1, its default; floating otherwise), hides the shown one.
void Afficher_ou_cacher_la_console(TDisque_window& fenetre);
// The tree refilled from its drawing window after an attribute dialog
// changed the selection's elements; nothing while the console is hidden.
void Reconstruire_l_arbre_de_la_console();
void Installer_la_console();
