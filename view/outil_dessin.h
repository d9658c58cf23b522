#pragma once
// The path tools: every press and drag adds one node of the tool's kind,
// to a new path (made at the first drag step on empty space, inserted and
// selected at once) or after the grabbed point of the last selected path.
// The node follows the pointer in exclusive-or; near the first point the
// path shows closed; the release records one undo step with the length.
//
// Sources: outil_dessin.cpp (the base and the measurement aids),
// outil_ligne.cpp (the line tool), outil_courbes.cpp (spline, quadratic
// spline, Bézier, arc and arrow tools).

#include <string>
#include <vector>

#include "view/outil_scan.h"

class TestNode;

// The line tool's length text along the segment for a length in tenths of a
// millimetre and a display unit (0 Cm, 1 Mètre, 2 Pouce); empty for the
// other units.
std::string Texte_de_la_longueur_le_long_du_segment(std::int32_t dixiemes_de_mm, std::int32_t unite);

// A text of the measurement aids as it was drawn (exclusive-or): drawn
// again with the same values it goes away.
struct Texte_d_aide {
  std::string texte;
  TPoint position{0, 0};
  double hauteur = 0;         // twips
  std::uint32_t couleur = 0;  // the colour it shows on white
};

class Toutil_dessin : public Toutil_scan {
 public:
  Toutil_dessin(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                std::int32_t message, std::uint16_t help);

  TestNode* ptligne = nullptr;  // the node being dragged (owned by the path)
  // This press: the pointer left the press point; a new path was made.
  bool a_bouge = false;
  bool chemin_nouveau = false;
  // This press counted a shape of the tool's action and named the path;
  // the name it had before (a grabbed path's), for a click taking it back.
  bool action_comptee = false;
  std::string nom_avant;
  TestNode* apoint2 = nullptr;  // node of the last selected path under the pointer
  TRect old_rect{0, 0, 0, 0};
  bool deja_afficher_cloturer = false;
  bool bool_create_guide_horizontale = false;
  bool bool_create_guide_verticale = false;
  bool deja_sur_le_premier = false;
  bool deja_sur_angle_droit = false;
  bool deja_sur_angle_plat = false;
  bool deja_sur_equidistant = false;
  bool deja_sur_angle_soixante = false;
  bool deja_sur_angle_indiquer = false;
  bool deja_sur_mesure = false;
  double angle_coin_un = 0;
  double angle_coin_deux = 0;
  TPoint angle_droit_plot{0, 0};
  TPoint depart_equidistant_plot{0, 0};
  TPoint arriver_equidistant_plot{0, 0};
  std::int32_t longeur_angle_droit = 0;
  std::int32_t equidistant_count_un = 0;
  std::int32_t equidistant_count_deux = 0;
  bool bool_dial_open = false;
  bool bool_premier = false;
  // The corner angles and the last segment's measures on screen (with the
  // preference "Afficher les angles"): its length, its horizontal and
  // vertical extents and its angle; the segment's start and the pointer's
  // x and y where the extents' lines and arrow heads were drawn.
  std::vector<Texte_d_aide> collection_angle_degree;
  std::vector<Texte_d_aide> collection_mesure_millimetre;
  std::vector<Texte_d_aide> collection_mesure_millimetre_horizontale;
  std::vector<Texte_d_aide> collection_mesure_millimetre_verticale;
  std::vector<Texte_d_aide> collection_mesure_millimetre_angulary;
  TPoint mesure_depart{0, 0};
  std::int32_t old_position_hori = 0;
  std::int32_t old_position_verti = 0;
  // The line tool's length along the segment (automatic dimensions):
  // tenths of a millimetre, direction (radians), middle; shown on screen.
  std::int32_t adistance_show_dist = 0;
  double angle_radian_show_dist = 0;
  TPoint pt_middle_deja_show_dist{0, 0};
  bool distance_montree = false;

  void down(twmsg& ev) override;
  void move(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  // A click (the release ends no drag): what a report of the pointer at the
  // press point made goes, then the base's click.
  void up(twmsg& ev) override;
  // A release that never left the press point: what the press made goes.
  void retirer_le_clic(twmsg& ev);
  void movedown(twmsg& ev) override;
  void oublier_les_elements() override;

  virtual TestNode* fonc_create(twmsg& ev);
  virtual void move_status(twmsg&) {}
  virtual void calcul_deplacement(twmsg& ev, TPoint point);
  virtual std::int32_t nom_action() { return 0; }

  // Line click-by-click mode: the large palette's switch.
  bool is_clic_by_clic();
  // The undo label of a finished path (action text, length or node count).
  std::string Libelle_du_chemin(HDC dc);

 protected:
  // The path drawn once in exclusive-or (dimensions off meanwhile).
  void dessiner_la_forme(HDC dc);
  // The corner symbols and equal-length ticks, the corner angles and the
  // measures for the pointer c.
  void aides(HDC dc, TPoint c);
  void effacer_les_aides(HDC dc);
  // The four measure lists emptied (nothing is erased).
  void vider_les_mesures();
  // The line tool's length text along the segment, drawn or erased (the
  // same exclusive-or drawing); only the line tool with automatic dimensions.
  bool distance_le_long_du_segment() const;
  void dessiner_la_distance(HDC dc);

 private:
  // With the cursor over the horizontal ruler while a path of more than two
  // nodes is dragged: guides at the path's nodes, once per press.
  void guides_du_chemin(twmsg& ev);
  void debut_du_glisser(twmsg& ev, HDC dc);
  // False when the step ended early (the closing preview was left).
  bool redessiner(twmsg& ev, HDC dc);
};

class Toutil_ligne : public Toutil_dessin {
 public:
  using Toutil_dessin::Toutil_dessin;
  ~Toutil_ligne() override;  // the placement window goes with the tool
  // The placement window (view/dialogues_de_la_vue.h), made at the first
  // hover in placement mode; the window system frees it with its owner.
  TWinbase* placer_Visu = nullptr;
  bool deja_depla = false;     // a placement preview is drawn
  TPoint place_point{0, 0};    // centre of the placement preview
  bool place_capture = false;  // the tool holds the mouse for the preview
  TPoint point_precedant{0, 0};

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void dblclic(twmsg& ev) override;
  void right_clic(twmsg& ev) override;
  void middle(twmsg&) override {}
  enum_outils Enum() override { return outil_ligne; }
  void outil_activer(twmsg& ev) override;
  void outil_desactiver() override;
  void oublier_les_elements() override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  std::int32_t indice_du_compteur() const override;
  TestNode* fonc_create(twmsg& ev) override;
  void move_status(twmsg& ev) override { ev.status = 516; }
  void calcul_deplacement(twmsg& ev, TPoint point) override;
  std::int32_t nom_action() override { return 1281; }

  // The logometer at the event's point, in plain line mode without a
  // symbol and while the preference "Logomètre" is "Oui".
  void Affiche_le_dialogue_logometre(twmsg& ev);
  // Placement mode: the segment of the preset length and direction centred
  // on place_point (E0, E1 in twips), its preview in exclusive-or, and the
  // press that places it (a new line, or the extension of a selected line
  // whose end lies on E0), with guides when asked.
  void extremites_du_segment(TPoint& e0, TPoint& e1) const;
  void rozo_place_ligne(twmsg& ev);
  void down_mode_placement(twmsg& ev);

  // ---- shapes built by the line tool (outil_ligne_formes.cpp)
  // "Ligne rectangle": the two-node line becomes a closed outline of the
  // set width around it.
  static void Ligne_en_rectangle(Tforme_dessin* f, double demi_largeur);
  // "Placer un symbole sur la ligne": the two-node line from its start to
  // the dragged node becomes two pieces of wire and the chosen symbol.
  static void Symbole_sur_la_ligne(Tforme_dessin* f, TestNode* tire, double rayon);
  // The symbol a click places at the snapped point (the first switch on).
  void Symbole_au_clic(twmsg& ev);
  // The dragged shape replaced by a gradient picture over its frame.
  void Gradient(twmsg& ev);

 private:
  void escalier(twmsg& ev);
  void marches(HDC dc);
  void fin_du_clic_par_clic(twmsg& ev);
  void apercu_de_placement(twmsg& ev);
};

class Toutil_spline : public Toutil_dessin {
 public:
  using Toutil_dessin::Toutil_dessin;
  void middle(twmsg&) override {}
  enum_outils Enum() override { return outil_spline; }
  std::int32_t indice_du_compteur() const override;
  TestNode* fonc_create(twmsg& ev) override;
  void move_status(twmsg& ev) override { ev.status = 517; }
  std::int32_t nom_action() override { return 1282; }
};

class Toutil_spline_quadra : public Toutil_spline {
 public:
  using Toutil_spline::Toutil_spline;
  std::int32_t indice_du_compteur() const override;
  TestNode* fonc_create(twmsg& ev) override;
  void move_status(twmsg& ev) override { ev.status = 527; }
  std::int32_t nom_action() override { return 1347; }
};

class Toutil_bezier : public Toutil_spline {
 public:
  using Toutil_spline::Toutil_spline;
  std::int32_t indice_du_compteur() const override;
  TestNode* fonc_create(twmsg& ev) override;
  void move_status(twmsg& ev) override { ev.status = 528; }
  std::int32_t nom_action() override { return 1348; }
};

class Toutil_arc : public Toutil_spline {
 public:
  using Toutil_spline::Toutil_spline;
  void moveup(twmsg& ev) override;
  void right_clic(twmsg& ev) override;
  enum_outils Enum() override { return outil_arc; }
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  std::int32_t indice_du_compteur() const override;
  TestNode* fonc_create(twmsg& ev) override;
  void move_status(twmsg& ev) override { ev.status = 515; }
  std::int32_t nom_action() override { return 1283; }
};

// The rigid arrow: a spline stroked as an arrow. Its shapes are named and
// labelled "Une flèche rigide" (1556).
class Toutil_Flecher : public Toutil_dessin {
 public:
  using Toutil_dessin::Toutil_dessin;
  void movedown(twmsg& ev) override;
  enum_outils Enum() override { return outil_flecher; }
  TestNode* fonc_create(twmsg& ev) override;
  std::int32_t nom_action() override { return kActionFleche; }
  static constexpr std::int32_t kActionFleche = 1556;
};
