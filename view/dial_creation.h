#pragma once
// The dialogs of the creation from typed values and named points: a point
// at typed coordinates ("CREATE_DOT"), a segment ("CREATE_SEGMENT"), an
// angular guide ("CREATE_GUIDE"), a square, rectangle or rhombus
// ("CREATE_SQUARE"), a circle ("CREATE_CERCLE") on named points, and the
// search of a named point ("CREATE_SELECT"). Their values stay in the
// records below for the program's run; OK stays disabled until what the
// command needs is filled in. Choosing a name in a point list selects the
// element that holds it.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // TaideDialog
#include "view/couleur_de_creation.h"  // the colour their buttons share

class TDisque_window;
class TNumEdit_plus_moins;
class tcol_plan;


struct Trec_creer_point {
  std::int32_t calque = 0;
  std::string nom;
  std::string x = "0.0", y = "0.0";  // centimetres, at most 10 characters
};
struct Trec_creer_segment {
  std::string premier, dernier;
  std::int32_t calque = 0;
  bool relation = true;
  std::string nom = "Segment";
};
struct Trec_creer_guide {
  std::string position, premier, dernier;
  std::int32_t angle = 0;  // degrees
  bool selon_deux_points = false;
};
enum class Tgenre_de_carre : std::int32_t { carre = 0, rectangle = 1, losange = 2 };
enum class Tvariante_de_carre : std::int32_t { aucune = 0, diagonale = 1, cote = 2 };
struct Trec_creer_carre {
  std::string premier, second;
  std::int32_t calque = 0;
  Tgenre_de_carre genre = Tgenre_de_carre::carre;
  Tvariante_de_carre variante = Tvariante_de_carre::aucune;
  bool relation = true;
  std::int32_t angle = 30;  // degrees, rhombus only
  std::string nom = "Carré";
};
enum class Tgenre_de_cercle : std::int32_t { centre_rayon = 0, diametre = 1, trois_points = 2 };
struct Trec_creer_cercle {
  std::string premier, dernier, troisieme;
  std::int32_t calque = 0;
  Tgenre_de_cercle genre = Tgenre_de_cercle::centre_rayon;
  bool relation = true;
  std::string nom = "Cercle";
};

extern Trec_creer_point Rec_creer_point;
extern Trec_creer_segment Rec_creer_segment;
extern Trec_creer_guide Rec_creer_guide;
extern Trec_creer_carre Rec_creer_carre;
extern Trec_creer_cercle Rec_creer_cercle;

// The names of the named nodes of the drawing's path shapes (exact class),
// sorted, one entry per node (duplicates stay).
std::vector<std::string> Noms_des_points(tcol_plan* dessin);
// The same names in document order (layers, elements, nodes), unsorted.
std::vector<std::string> Noms_des_points_dans_l_ordre(tcol_plan* dessin);

// The common frame: the layer list, the point lists, the colour button and
// the selection of a chosen point's element.
class TDial_creation : public TaideDialog {
 public:
  TDial_creation(TDisque_window* fenetre, const char* modele);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

 protected:
  // Fills the controls from the record / reads them back on OK.
  virtual void Remplir() = 0;
  virtual void Lire() = 0;
  // OK may be pressed.
  virtual bool Complet() = 0;
  // The controls shown or enabled by the kind chosen.
  virtual void Suivre() {}
  void Ok() override;

  void Remplir_les_calques(std::int32_t choisi);
  // `choisi` is selected; when it is not listed (first opening, point gone),
  // the entry at `defaut` when there is one (-1: none).
  void Remplir_les_points(int id, const std::string& choisi, int defaut = -1);
  // The index proposed for a second point: the next name when there are two.
  int Second_propose() const { return noms_.size() >= 2 ? 1 : 0; }
  std::string Point_choisi(int id) const;
  std::string Texte(int id) const;
  bool Coche(int id) const;
  void Cocher(int id, bool oui);
  std::int32_t Calque_choisi() const;
  TDisque_window* fenetre_;
  std::vector<std::string> noms_;
  // The point list is a plain list box (the search), not a drop-down list.
  bool en_liste_ = false;
};

class TCreatePointDialog : public TDial_creation {
 public:
  explicit TCreatePointDialog(TDisque_window* f) : TDial_creation(f, "CREATE_DOT") {}
 protected:
  void Remplir() override;
  void Lire() override;
  bool Complet() override;
};

class TCreateSegmentDialog : public TDial_creation {
 public:
  explicit TCreateSegmentDialog(TDisque_window* f) : TDial_creation(f, "CREATE_SEGMENT") {}
 protected:
  void Remplir() override;
  void Lire() override;
  bool Complet() override;
};

class TCreateguideDialog : public TDial_creation {
 public:
  explicit TCreateguideDialog(TDisque_window* f);
 protected:
  TNumEdit_plus_moins* angle_ = nullptr;  // degrees, 0..360, with its spin button
  void Remplir() override;
  void Lire() override;
  bool Complet() override;
  void Suivre() override;
};

class TCreateCarreDialog : public TDial_creation {
 public:
  explicit TCreateCarreDialog(TDisque_window* f);
  void WMCOMMAND(TMessage& msg) override;
 protected:
  TNumEdit_plus_moins* angle_ = nullptr;  // the rhombus's angle, degrees, 0..360
  void Remplir() override;
  void Lire() override;
  bool Complet() override;
  void Suivre() override;
};

class TCreateCircleDialog : public TDial_creation {
 public:
  explicit TCreateCircleDialog(TDisque_window* f) : TDial_creation(f, "CREATE_CERCLE") {}
 protected:
  void Remplir() override;
  void Lire() override;
  bool Complet() override;
  void Suivre() override;
};

class TCreateSelectDialog : public TDial_creation {
 public:
  explicit TCreateSelectDialog(TDisque_window* f) : TDial_creation(f, "CREATE_SELECT") { en_liste_ = true; }
  void WMCOMMAND(TMessage& msg) override;
 protected:
  void Remplir() override;
  void Lire() override {}
  bool Complet() override;
  // OK selects the chosen point's element as well.
  void Ok() override;
 private:
  void Selectionner();
};
