#pragma once
// The shape collection of the document (`tcol_dessin_main`) and the drawing
// collection (`Tcol_dessin`): an owning, ordered list of shapes (index 0
// painted first, the last index on top), its selection, the frame of the
// selection and the loops that hand every shape to the renderer in use.
// Layers (`TCalque`) and the drawing (`tcol_plan`) are Tcol_dessin.
//
// The selection holds element indexes, never references: `tindex` records
// kept sorted by decreasing `pos`, so entry 0 is the top-most selected
// element and deleting entries in entry order never shifts a later one. An
// entry designating no element is stale; `formindex` (k) then empties the
// whole selection. Inserting, deleting or reordering elements does not touch
// the selection: the caller empties or rebuilds it.
//
// Sources: col_dessin.cpp (selection, painting), col_dessin_cadre.cpp (hit
// tests, frames, moving and their band workers), col_dessin_commandes.cpp
// (selection commands, attribute commands and the attribute workers).

#include <atomic>   // atomic
#include <cstdint>  // int32_t, uint32_t
#include <functional>  // function
#include <memory>   // unique_ptr
#include <mutex>    // unique_lock, recursive_mutex
#include <string>
#include <vector>

#include "model/cotation_souris.h"       // TKind_of_Cotation
#include "model/selection_list.h"        // tcol_select
#include "model/tforme_color_records.h"  // TQA_Quelle_attributs
#include "model/trectangle.h"            // Trectangle, tsur, enum_outils
#include "model/u_object.h"              // metalist

class TForme;
class tforme_pavage;
class Tdeform;
class TPostScript;
class TDXF_File;
class THtmStream;
enum t_Mode_affichage_internet : std::int32_t;  // model/vml_writers.h
enum t_Mode_Ecriture_internet : std::int32_t;
enum t_Mode_Balise_internet : std::int32_t;
class Barre_Tempo;
class Tdbbitmap;
struct twmsg;
namespace Gdiplus {
class Graphics;
}

// The empty frame that every frame search widens.
inline constexpr TRect kCadreVide{2147483647, 2147483647, -2147483647, -2147483647};
// Left and top take the minimum, right and bottom the maximum.
void elargir_le_cadre(TRect& cadre, const TRect& r);
// Windows' IntersectRect: the two rectangles have a non-empty intersection
// (sharing an edge is not meeting).
bool se_rencontrent(const TRect& a, const TRect& b);

// The frame in twips a shape's own-renderer paint may reach at `echelle`
// twips a pixel: its frame widened by half its widest pen and three pixels
// of rounding. The layers and groups leave a shape whose reach misses the
// clip.
TRect portee_zorid(TForme& f, double echelle);

// Held by a band worker of the own renderer while it reads and paints a
// shape with a shadow (nothing for one without): the shadow's steps move
// and recolour the shape itself, which the other workers read too.
std::unique_lock<std::recursive_mutex> verrou_d_ombre(const TForme& f);

// What ok_separer_degrader asks.
enum tseparer_degra : std::int32_t { tsd_separer = 0, tsd_degrader = 1 };

// One band of a split over workers: its first and last item, inclusive.
struct TBande {
  std::int32_t commencement;
  std::int32_t finissement;
  bool operator==(const TBande&) const = default;
};
// The bands `workers` workers take over the items 0..n (n the last item):
// band size n div workers, the last band up to n.
std::vector<TBande> bandes_de_travail(std::int32_t n, std::int32_t workers);
// The bands of the last split over workers of this unit and of the
// drawing's (frame search, moves, attributes, text writing); empty when the
// last operation ran on the calling thread. Written on the user-interface
// thread only, for the status display and the tests.
extern std::vector<TBande> bandes_de_la_derniere_repartition;

// The band-worker dispatch of this unit and of the drawing: one worker per
// band runs travail(index of the band, first, last) while the calling
// (user-interface) thread waits for the waiter; records the bands. An
// exception inside travail ends that band's work and goes no further.
using TTravail_de_bande = void (*)(void* contexte, std::int32_t index, std::int32_t premier, std::int32_t dernier);
void repartir_sur_des_workers(const std::vector<TBande>& bandes, TTravail_de_bande travail, void* contexte);
// The duplication's export (col_dessin_dupliquer.cpp): the native text
// blocks of the collection's selected elements, each text ending "*EOF".
// One text per band of selection entries, each band walked from its last
// entry to its first (selection entries run by decreasing index, so every
// text holds its elements by increasing index); the texts come back from
// the last band to the first, so that read in turn they give the elements
// by increasing index, as the single text of the sequential export does.
// The bands run on workers (TThread_Dupliquer_ces_elements) when the
// processor count is above 1 and below the selection count and the
// single-core preference is off. The texts stay in memory: no file is
// written beside the program.
class tcol_dessin_main;
std::vector<std::string> Exporter_pour_dupliquer(tcol_dessin_main& collection, HWND fenetre);

// The status line's description of a selected element ("Un rectangle est
// sélectionné"...); "" for an element nothing describes.
class TForme;
std::string Description_de_l_element(TForme* forme);

// The processor count the dispatches use (Get_Cpu_Count), stored in the
// framework's shared count.
std::int32_t nombre_de_processeurs();
// The single-core preference "Utilisation monocoeur".
bool monocoeur();

// Which attribute group the copy commands exchange.
enum type_color_action : std::int32_t {
  color_action_brush1 = 0,
  color_action_brush2 = 1,
  color_action_contour = 2,
  color_action_epaisseur = 3
};

// ---- Kinds of the grouping, clipboard and arrangement commands
// Which path shapes que_des_bloc_dessin accepts.
enum T_que_des_dessins : std::int32_t { tqd_fermer = 0, tqd_ouvert = 1, tqd_quelconque = 2 };
// The paste asked.
enum type_de_coller : std::int32_t {
  TdColler_indeterminer = 0,
  TdColler_derodez = 1,
  TdColler_metafile = 2,
  TdColler_bitmap = 3,
  TdColler_bitmap_dib = 4,
  TdColler_drive_surface = 5,
  TdColler_derodez_superposer = 6,
  TdColler_ole_simple = 7,
  TdColler_ole_liaison = 8
};
// The alignments; the four add_ values serve the component drawing and
// move nothing here.
enum type_alignement : std::int32_t {
  alignement_haut = 0,
  alignement_bas,
  alignement_droite,
  alignement_gauche,
  alignement_sommet,
  alignement_profondeur,
  alignement_centrer_vert,
  alignement_centrer_hori,
  add_haut,
  add_bas,
  add_droite,
  add_gauche
};
// The figures of the series, the target's rings and the cylinder's parts.
enum type_de_figure_choisir : std::int32_t { TDF_cercle = 0, TDF_carre = 1, TDF_losange = 2 };
enum Type_de_cible : std::int32_t { TDC_concentrique = 0, TDC_cercle_and_secteur = 1, TDC_arc_de_cercle = 2 };
enum T_cylindre : std::int32_t {
  TC_Extremiter_plane = 0,
  TC_Extremiter_ronde_start,
  TC_Extremiter_ronde_end,
  TC_Extremiter_conique_start,
  TC_Extremiter_conique_end
};
// The step shapes of the spiral staircase.
enum type_de_marche : std::int32_t { TDM_simple_segment = 0, TDM_secteur = 1, TDM_secteur_arrondi = 2 };
// What the component dialog asks the collection to draw.
enum Type_Organigramme_Separateur : std::int32_t {
  TOS_operation_nulle = 0,
  TOS_ligne_simple,
  TOS_ligne_double,
  TOS_avec_fleche,
  TOS_avec_pointe,
  TOS_ligne_separateur,
  TOS_parrallele_simple,
  TOS_parrallele_double,
  TOS_parrallele_separateur,
  TOS_Repartition_Flecher,
  TI_Simple,
  TI_Inverse,
  TI_Bouton_poussoir,
  TI_Bouton_poussoir_appuyer,
  TI_Bouton_poussoir_passant_au_repos,
  TI_interrupteur_deux_etats,
  TI_Voyant,
  TI_Diode,
  TI_Inductance,
  TI_Transformateur,
  TI_resistance_zigzag,
  TI_resistance_zigzag_variable,
  TI_resistance_bloc,
  TI_Condensateur,
  TI_Condensateur_polariser,
  TI_condensateur_variable,
  TI_Diode_electroluminescente,
  TI_transistor_PNP,
  TI_transistor_NPN,
  TI_Haut_parleur,
  TI_Piezo_element,
  TI_ampli_operationelle
};
// Set by the component dialog: the kind, the number of parallel branches,
// the unit length of the components (-1 until first measured).
extern Type_Organigramme_Separateur organigramme_a_dessiner;
extern std::int32_t nombre_de_branches;
extern std::int32_t unite_des_composants;
// The program's internal copy of the last copied elements: clones in the
// order copier stored them, the lowest selected element first.
metalist& presse_papier_interne();
class tcol_plan;
class Tforme_dessin;
enum TD_Transform : std::int32_t;  // model/o_tabpt_figures.h

class tcol_dessin_main : public metalist {
 public:
  tcol_dessin_main();
  ~tcol_dessin_main() override;
  tcol_dessin_main(const tcol_dessin_main&) = delete;
  tcol_dessin_main& operator=(const tcol_dessin_main&) = delete;

  // ---- fields, in order
  std::unique_ptr<tcol_select> col_select;  // the selection
  std::unique_ptr<Trectangle> rect_select;  // frame of the selection; (0, 0, 0, 0) at creation
  double surface = -1.0;                    // area of the selection, -1 until computed
  void* editer_bitmap_handle = nullptr;
  std::int32_t long_deja = 0;

  // The element at index i as a shape; nil outside the range or for a node
  // that is not a shape.
  TForme* forme(std::int32_t i) const;

  // ---- virtual operations, in slot order
  // Moves the selection by (dx, dy) twips; workers from 18 entries.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  // sup_vide, then appends the shape on top; the collection owns it.
  void insert(node* item) override;
  // Paints the selection as if moved by (dx, dy) and leaves it in place.
  virtual void paint_deplacement(HDC dc, std::int32_t dx, std::int32_t dy);
  virtual tsur sur_selection(const TPoint& p, enum_outils tool);
  virtual void resize(tresize& r);
  // Recomputes rect_select from the selection; the result carries nothing.
  virtual bool cherche_le_cadre();
  virtual std::int32_t count_sel() const;
  virtual std::int32_t pred_count_sel() const { return count_sel() - 1; }
  virtual TForme* last_selection();
  virtual TForme* first_selection();
  virtual void select_premier();
  virtual void select_dernier();
  virtual void Set_deformation(Tdeform* d);

  // ---- selection queries
  bool selection_pleine() const { return count_sel() > 0; }
  bool nombre_de_la_selection_est_different_du_nombre_d_element() const { return count() != count_sel(); }
  // The element entry k designates; a stale entry empties the selection.
  TForme* formindex(std::int32_t k);
  // The element the record designates, without side effect.
  TForme* formindex(const tindex* record) const;

  // ---- distribution (col_dessin_pavage.cpp)
  // Groups the selection into a tiling over its frame (the members keep
  // their stacking order), widened to `colonnes` x `lignes` cells; the
  // tiling is appended and selected. nil without a selection.
  tforme_pavage* distribuer_la_selection_dans_un_pavage(std::int32_t colonnes, std::int32_t lignes);

  // ---- selection changes
  void vide_selection();
  // Deletes every selected element (entries in order), then empties the selection.
  void free_col_select();
  // Removes nil entries and empty elements, last index first.
  void sup_vide();
  // The same over the elements from index `premier` to the last.
  void sup_vide_depuis(std::int32_t premier);
  void sel_ins_ab(std::int32_t a, std::int32_t b);
  void ajoute_l_index_i_ssi_il_ny_est_pas(std::int32_t i);
  void sel_calcul();

  // ---- selection by exact class; keep adds to the selection
  void Selection_element_of_Drawing(bool keep);
  void selection_element_Cotations(bool keep);
  // With exactly one element selected: the drawing window repaints and the
  // status line describes the element (col_dessin_description.cpp).
  void redessin_de_la_selection();
  void Selection_element_pixels_bitmap(bool keep);  // bitmap shapes
  void Selection_element_groupe(bool keep);         // groups
  void Selection_element_textuals(bool keep);       // the four text shapes
  // Groups holding a text shape at any depth of nested groups.
  void Selectionner_Les_Groupes_avec_du_texte(bool keep);

  // ---- painting loops
  void paint(HDC dc, TRect* clip);
  void _paint(HDC dc, TRect* clip);
  void rozo(void* bitmap, HDC dc, HDC dc2, Gdiplus::Graphics* g, TRect* clip, float zoom, void* bar,
            bool couleur_par_calque, bool filaire_par_calque, std::uint32_t couleur_du_calque);
  void Zorid(Tdbbitmap* cible, Tdbbitmap* masque, TRect* clip, TRect* clip2, double echelle);
  void rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom);
  void Plot_Sel(HDC dc);
  void paint_sel(HDC dc, enum_outils tool);

  // ---- hit tests (col_dessin_cadre.cpp)
  // Pick (add false) or toggle (add true, Shift held) by a click.
  bool is_selection(const TPoint& p, bool add);
  void is_selection_boucle(const TPoint& p, bool shift);
  // Lowest index hit, without changing the selection.
  bool is_selection_calque(const TPoint& p, std::int32_t& index);

  // ---- what the selection tool hovers (col_dessin_survol.cpp)
  // Where a dimension could be drawn near p among the selected path shapes
  // without a dimension: the middle of the nearest straight segment (else a
  // circle's radius, a diameter, a quarter arc), the measured ends, the
  // kind, the shape and its two node indices; true within 888 twips.
  bool sur_cotation_souris(T2DPOINT p, T2DPOINT& milieu, T2DPOINT& p1, T2DPOINT& p2, TKind_of_Cotation& genre,
                           Tforme_dessin*& forme, std::int32_t& i1, std::int32_t& i2);
  // The first selected path made of one straight segment: its two ends
  // (absolute) and the shape.
  bool is_sur_un_segment_de_droite(TPoint p, TPoint& p1, TPoint& p2, Tforme_dessin*& forme);

  // With exactly one element selected, its deformation under the point.
  Tdeform* sur_quel_def(const TPoint& p, enum_outils tool);
  // Selects the indexes a..b (a <= b); with more indexes than processors,
  // one worker per processor appends its band under the framework lock,
  // and the list is sorted afterwards.
  void Selectionner_les_indices(std::int32_t a, std::int32_t b);

  // ---- frames
  void cherche_le_cadre_de_wforme(TForme* f);
  // Widens `cadre` by every element's reach; found when there is one.
  void Cherche_le_cadre_de_tout_les_cadres(TRect& cadre, bool& found);
  // The rule test: a path one of whose nodes a point rule names is moved
  // by its rule, after the others.
  bool Une_rules_do_it_after_to_avoid_Miscellaneous(TForme* f) const;

  // ---- Shape operations of the collection (col_dessin_operations.cpp)
  // Every selected element is a path shape, closed (tqd_fermer) or open
  // (tqd_ouvert) when asked; false without a selection or on a stale entry.
  bool que_des_bloc_dessin(T_que_des_dessins quoi);
  // WM_USER+11 to the drawing window: it invalidates the selection frame.
  static void send_wm_invalidate_rect(HWND fenetre);
  // Exactly two selected: a the upper (entry 0), b the other.
  bool Get_deux_forme_selectionner(TForme*& a, TForme*& b);
  bool is_deux_cercle(Tforme_dessin*& a, Tforme_dessin*& b);
  bool is_intersection_polygon(Tforme_dessin*& a, Tforme_dessin*& b);
  std::int32_t compte_si_des_segments_ou_des_couples_de_points_sont_separer(LongBool& que_des_chemins);
  std::int32_t Count_nombre_point_func_assembler();
  void Relier_ces_segments_en_un_polygones();
  LongBool assembler_formes(HWND fenetre);
  // Edge to edge from the leftmost (topmost); an undo step on `historique`.
  void accoler_horizontal(tcol_plan* historique);
  void accoler_vertical(tcol_plan* historique);
  // A deformation by its menu code (645 ... 869) on each selected element.
  void Set_deformation(std::int32_t code);
  bool set_Transparency(std::int32_t pourcent);
  LongBool Set_effet_spline(TDM_Tracer mode);
  void Dessiner_des_crochets(bool& fait, TD_Transform genre);
  LongBool Dessiner_une_fleche_rigide(bool& fait, std::int32_t largeur, std::int32_t fut, std::int32_t barbe);
  void Halogiser();
  // One path shape given by the caller.
  void Effet_ligne_orthogonal(Tforme_dessin* p);
  void Effet_ligne_vertical(Tforme_dessin* p);
  void Effet_ligne_horizontal(Tforme_dessin* p);
  void Effet_ligne_Remplacer_ces_points_par_des_courbes(Tforme_dessin* p);
  void Effet_ligne_Remplacer_ces_points_par_des_des_arcs(Tforme_dessin* p);
  void Effet_ligne_Remplacer_ces_arcs_par_des_lignes(Tforme_dessin* p);
  void Ajouter_un_cercle(Tforme_dessin* p, bool& fait);
  void Ajouter_un_carre_parfait(Tforme_dessin* p, bool& fait);
  void Do_carre_diagonal(Tforme_dessin* p, bool& fait);

  // The element counter of the painting loops (the drawing window's count
  // of painted elements); the bands of one paint count at the same time.
  static std::atomic<std::int32_t> compteur_de_formes_peintes;

 private:
  // What the last sweep of a reading (Tinsertions_de_lecture) left: the
  // reading, the number of leading elements it found not empty and the
  // last of them (to see that the list was not changed under it since).
  std::uint64_t lecture_balayee_ = 0;
  std::int32_t balayes_ = 0;
  node* dernier_balaye_ = nullptr;
};

// While a native reader fills collections (one of these alive on the
// thread), `tcol_dessin_main::insert` sweeps only the elements appended
// since its previous sweep of the same reading: a reader changes no element
// it has already inserted, so the layer ends as the whole sweep would leave
// it (an empty element is still removed at the next insertion) at a
// constant cost per insertion instead of one proportional to the layer.
// Nested readings (group members, the binary form's comets) share the
// outermost one.
class Tinsertions_de_lecture {
 public:
  Tinsertions_de_lecture();
  ~Tinsertions_de_lecture();
  Tinsertions_de_lecture(const Tinsertions_de_lecture&) = delete;
  Tinsertions_de_lecture& operator=(const Tinsertions_de_lecture&) = delete;
  // The reading open on this thread, 0 when none.
  static std::uint64_t en_cours();
};

class Tcol_dessin : public tcol_dessin_main {
 public:
  // ---- analyses of a selected bitmap shape (col_dessin_bitmap_analyse.cpp)
  // When the last selected element is exactly a bitmap shape: the outer
  // edges of its dark figure (a QR code...) as segments added to this
  // layer, the left profile's in green, the top profile's in 0x6075F9.
  void QR_Code_Detection();
  // When the last selected element is exactly a bitmap shape: its black
  // pixels with more than four non-black neighbours become white, in place
  // (the border rows and columns stay); true. False for any other element.
  bool Effacer_les_point_noir_isoler();

  Tcol_dessin() = default;

  node* Clone() override;
  void FreeAll() override;  // freeall: empties the selection, then frees the elements
  void freeall() { FreeAll(); }

  // ---- virtual operations it adds
  // Rectangle selection: Shift (bit 4) in key_state adds; wholly_inside
  // takes the elements inside r (edges included), otherwise those that meet it.
  virtual void lasso(std::uint32_t key_state, const TRect& r, bool wholly_inside);
  virtual void deforme(Tdeform* d);
  virtual void set_dess_attributs();
  // Copies the current drawing attributes of group `quoi` into the
  // selection; workers for long selections.
  virtual void get_dess_attributs(TQA_Quelle_attributs quoi);

  // ---- selection commands
  void tout_selectionner();
  void inverse_la_selection();
  void conserver_la_selection();
  void selection_avec(TForme* s);
  // Selects by the criteria of the select-on-criteria dialog's record.
  void selection_sur();
  void free_item(node* element);
  // The selected indexes, highest first, as text of at most capacity - 4
  // characters ("..." when the next one does not fit).
  std::string get_text_index_object_select(std::int32_t capacite);
  bool ok_cotation();

  // ---- attribute commands (each reports whether a selected element was found)
  bool set_couleur(type_color_action action);
  bool set_laser(std::int32_t n, std::uint32_t couleur);
  bool set_no_laser();
  // The inner radius of every selected disc or torus: round(|r x p / 100|).
  bool set_rayon2(std::int32_t p);
  // The degree and grade angle marks of every selected path switched off.
  bool supprimer_indiquer_angle();
  // Every stroke-font text of the collection deleted; the selection emptied.
  void supprimer_bloc_text();
  // Whether the selection can be separated (one group or repetition) or
  // given a gradient (an element that is neither a stroke-font text nor a
  // comet and, for a path, has no width stops and is a single open contour
  // that cannot be closed).
  bool ok_separer_degrader(tseparer_degra quoi);
  bool Appliquer_une_transparence_de_contour_du_filet(std::int32_t t);
  // Every element, selected or not; true when one of them changed.
  bool set_painture(const TPoint& p, std::uint32_t couleur, TRect& r);
  bool set_pinceau(const TPoint& p, std::uint32_t couleur, TRect& r);

  // The element operation of the same name on each selected element (the
  // current setting to the element, or back); true when one was found.
  bool set_degrader();
  bool get_degrader();
  bool set_hachure();
  bool get_hachure();
  bool set_ombre();
  bool get_ombre();
  bool set_relief();
  bool get_relief();
  bool set_lumiere();
  bool get_lumiere();
  bool set_plein_et_delier();
  bool get_plein_et_delier();
  bool supprimer_Plein_delier();
  bool supprimer_le_relief();
  bool supprimer_l_ombre();
  bool supprimer_la_lumiere();
  // true: each element's get_cotation, then the frame; false: set_cotation.
  bool getset_cotation(bool get);
  // true: get_indiquer_angle; false: set_indiquer_angle with one switch
  // shared by all elements.
  bool getset_indiquer_angle(bool get);
  // A path of the selection with exactly one node, and no path with more.
  bool is_points_de_croix();
  // Each colour rule following a selected element by name takes its
  // outline and first fill colours.
  void Changer_la_regle_pour_ces_elements();
  // Each selected element takes the current text attributes (`mode`: a
  // Tmodif_attr_text) with one step of the status window's "Calcul" bar
  // per entry; then the frame. The number of texts among them.
  std::int32_t get_text_attributs(std::int32_t mode);
  // true: each selected comet takes the current comet settings, then the
  // frame; false: gives its settings to them. True when a comet was found.
  bool getset_comete(bool prendre);
  // Each selected element edits itself with the drawing window's event
  // record.
  void editer(twmsg* msg);

  // ---- per-format output of every element (col_dessin_export.cpp)
  // HPGL: `compteur` (the running index of the drawing) grows by the
  // element count; the status line shows the progress of `total` every 500
  // elements.
  void hpgl_out(TStream* f, std::int32_t& compteur, const std::string& nom, std::int32_t total,
                std::int64_t depart, const TRect& page);
  // PostScript: nothing once the writer's erreur_soulever is set; an
  // element that throws sets it.
  void Postscript_out(TPostScript* ps);
  // DXF: last element first.
  void DXF_out(TDXF_File* dxf, Barre_Tempo* progression);
  // VML / HTML elements for the display modes TMDAI_html and TMDAI_vml;
  // nothing for TMDAI_svg. The text, point and colour are not read.
  void Export_image_vml(TStream* html, const std::string& texte, TPoint point, std::uint32_t couleur,
                        t_Mode_affichage_internet mode_affichage, t_Mode_Ecriture_internet mode_ecriture,
                        t_Mode_Balise_internet mode_balise, Barre_Tempo* progression);

  // Every element handed to the companion program's library, in index
  // order; `un_de_plus` is called once for every index, missing elements
  // included (the command moves the console's progress bar with it).
  void file_derodez(const std::function<void()>& un_de_plus = {});

  // ---- helpers over the whole collection
  void Calcul_tout();
  std::int32_t Compte_tout(bool membres);
  // The groups of every element, members of groups included.
  std::int32_t Compte_tout_les_groupes();

  // ---- Grouping, clipboard and arrangement commands
  // (col_dessin_grouper.cpp, col_dessin_presse_papier.cpp,
  // col_dessin_arranger.cpp). `fenetre` is the drawing window (0: none, then
  // nothing is invalidated); `historique` the drawing whose undo history
  // receives the steps (nil: no step is recorded).

  // Groups the selection into a new group-like element of that kind, which
  // ends selected; a single group, bitmap, blend or an all-path selection
  // is mirrored instead by the two symmetry kinds.
  void grouper_paver(HWND fenetre, type_paver_grouper genre, const char* nom, std::int32_t indice);
  // Every selected group-like element gives back its members, selected.
  void separer();
  void separer_symetrie();
  // The selected closed path shapes become the contours of the first
  // (message 8240 and no change beyond 10,000 points or on a wrong
  // selection).
  void assembler(HWND fenetre, tcol_plan* historique);
  // The single selected assembled path shape is split into its contours.
  void desassembler(HWND fenetre, tcol_plan* historique);
  // The selection painted on white at the window's scale and zoom (the
  // caller deletes it); 0 when no bitmap could be made.
  HBITMAP Creer_selection_bitmap(HWND fenetre, double zoom);
  // Plays the selected elements into a metafile context, moved by
  // (-gauche, -haut).
  void Create_metafile(HWND fenetre, TPoint origine, double zoom, HDC meta, tcol_select* selection,
                       std::int32_t gauche, std::int32_t haut);
  // The selection to the clipboard (bitmap, palette, metafile picture) and
  // to the program's internal copy.
  void copier(HWND proprietaire, HWND fenetre, TPoint origine, double zoom, HPALETTE palette);
  // Pastes the internal copy while the program owns the clipboard; true
  // when something was pasted.
  bool coller(type_de_coller genre, HWND fenetre, HWND proprietaire, double zoom, TPoint origine, bool decaler,
              std::int32_t inutilise);
  // Aligns on the selection frame, or centres a single element on the page
  // (page frame shown) or on the visible area.
  void alignement(HWND fenetre, type_alignement genre, std::int32_t largeur_page, std::int32_t hauteur_page);
  void dessous();
  void dessus();
  void premier_plan();
  void arriere_plan();
  // Equal gaps between at least three selected elements (else the warning
  // sound).
  void reparti_hori(HWND fenetre, tcol_plan* historique);
  void reparti_vert(HWND fenetre, tcol_plan* historique);
  void calcule_la_surface();
  // Path operations (col_dessin_chemins.cpp); "last selected" is the
  // lowest selected element.
  // The first selected path appended to the last one (a question chooses
  // its direction); the warning sound without two paths.
  void Joindre_deux_chemin(HWND fenetre);
  // The two outer lines between two selected circles (tangent ones when
  // `tangentes`) and the line of centres.
  void Joindre_deux_cercles(HWND fenetre, bool tangentes);
  void Convertir_en_bezier();
  void Convertir_en_panneau_de_stop();
  void Flocon_van_koch(HWND fenetre, bool inverse);
  void Flocon_vao_bird(HWND fenetre, bool inverse);
  void Separer_les_splines();
  void difference_des_splines();
  void Inverser_ligne(HWND fenetre, TForme* forme);
  void Inverser_sens(HWND fenetre, TForme* forme);
  void Ajouter_perpendiculaire(HWND fenetre, TForme* forme);
  bool Afficher_millieu(HWND fenetre, TForme* forme, TPoint& millieu);
  void Ajouter_les_angles_droits();
  void ajouter_les_trait_de_coupe_a_la_selection(HWND fenetre);
  void dessiner_les_tangentes();
  void Remplacer_les_points_lignes_par_des_point_cercle_3pt();
  void Get_last_point(TPoint& p, std::int32_t x, std::int32_t y);
  // The last selected stroke-font text becomes one path shape per
  // character, selected (col_dessin_eclater.cpp); the number made, 0 with
  // the warning sound when its font or first glyph is missing.
  std::int32_t eclater_texte(HWND fenetre);
  // Figures on a construction segment, the last selected path of two
  // nodes (col_dessin_generateurs.cpp).
  // Halves the shape until it fits 6000 x 6000 twips, its corner kept.
  static void Ajuste_dimention_pour_effet_arc(TForme* forme);
  void Ajouter_un_nuage();
  void Ajouter_une_fleur();
  void Ajouter_une_corde();
  void Ajouter_un_atome();
  void Ajouter_un_parachute();
  void Ajouter_un_Soleil();
  void ajouter_le_dessin_d_une_feuille();
  void Dessin_dun_Oblong();
  // The axes of the shape's circles and quarter arcs (within 9 twips, one
  // of each); the answer Yes groups them with the selection after an undo
  // step on `historique`. The number of axes drawn.
  std::int32_t Ajouter_axes_au_cercle(HWND fenetre, TForme* forme, tcol_plan* historique);
  // Series of figures on a construction segment (col_dessin_series.cpp).
  // n figures of p % of the segment on the circle it is the diameter of;
  // the selection (the base with it) is deleted and the figures selected.
  void Ajouter_la_repartition_des_cercles(std::int32_t n, std::int32_t p, type_de_figure_choisir figure);
  // n growing figures along q quarter turns from the midpoint, selected.
  void ajouter_le_dessin_d_une_spirale(std::int32_t n, std::int32_t q, type_de_figure_choisir figure);
  void ajouter_le_dessin_d_une_cible(std::int32_t anneaux, Type_de_cible genre, bool supprimer_la_base, bool relief,
                                     std::int32_t secteurs);
  // One part of a cylinder shaded by a light at `angle` degrees; `compteur`
  // grows by the shapes made.
  void dessiner_un_cylindre(T_cylindre partie, std::int32_t largeur, std::int32_t& compteur, std::uint32_t couleur,
                            std::int32_t angle);
  // The plan of a spiral staircase of n steps between the segments a (the
  // last selected) and b (col_dessin_escalier.cpp); contour and fond are the
  // staircase dialog's outline and fill colours. The answer Yes to the
  // question groups the steps after an undo step on `historique`.
  void Escalier_Colimacon(HWND fenetre, TForme* a, bool supprimer, bool bord_droit, bool variation, bool egal,
                          bool cercles, type_de_marche marche, std::int32_t n, TForme* b, std::uint32_t contour,
                          std::uint32_t fond, tcol_plan* historique);
  // Connectors, components and nests (col_dessin_connecteurs.cpp).
  // Draws the kind `organigramme_a_dessiner` beside the one selected
  // element in that direction (add_haut ... add_gauche).
  void Dessinez_un_composant(HWND fenetre, type_alignement direction);
  // The electronic component `genre` beside the element of rectangle r,
  // drawn by the schematic symbol builders at the component unit.
  void dessiner_un_symbole(HWND fenetre, type_alignement direction, Type_Organigramme_Separateur genre, const TRect& r);
  // The path becomes an arrow through its dimension record; size 0: the
  // larger of 8 mm and a quarter of the path's larger side.
  static void affecter_attribut_cotation_flecher(Tforme_dessin* chemin, std::int32_t taille);
  // A grouped swallow-tail mark on every node of the last selected path.
  void Creer_nest_of_swallow_sur_object(HWND fenetre);
};

// Outline and border colours of the laser numbers 1 to 17.
struct TCouleur_laser {
  std::uint32_t contour;
  std::uint32_t bordure;
};
extern const TCouleur_laser table_des_lasers[17];
