#pragma once
// The drawing (`tcol_plan`): its layers (`TCalque`, bottom first), the active
// layer, the switch that shows the active layer alone, the colour table, the
// undo history, and the two colour-by-layer switches. Most operations go to
// the active layer; painting and the searches over everything go to every
// layer. The drawing writes itself in the native text form (".ato") and the
// native binary form (".bio"); the undo history holds snapshots of the
// layers in the text form, which carries every field of every kind.
//
// Sources: col_plan.cpp (layers, painting, frame and move of everything),
// col_plan_ato.cpp (text writer), col_plan_bio.cpp (binary writer),
// col_plan_annuler.cpp (undo history).

#include <cstdint>  // int32_t, uint32_t, int64_t
#include <ctime>    // time_t
#include <memory>   // unique_ptr
#include <span>
#include <string>
#include <vector>

#include "model/calque.h"      // TCalque
#include "model/col_dessin.h"  // Tcol_dessin
#include "platform/vcl/streams.h"  // TMemoryStream
#include "model/document_de_la_fenetre.h"  // Tascenseur
#include "model/morceaux_partages.h"  // Ttexte_en_morceaux
#include "model/peinture_en_bandes.h"  // Formes_cachees

class Tcollec_guide;
class TPostScript;
class TDXF_File;
class THtmStream;
enum t_Mode_affichage_internet : std::int32_t;  // model/vml_writers.h
enum t_Mode_Ecriture_internet : std::int32_t;
enum t_Mode_Balise_internet : std::int32_t;
class TpovStream;
class TStream_scribus;
class Barre_Tempo;
class Tcol_rules;
class TStringList;
class Metalist_vide;

// Set while the painting code must show outlines only (selection bitmaps,
// interpolation previews); every layer is then painted as an outline layer.
extern bool contour_seulement;

// The writer's form: binary at start. A caller that wants the text form
// clears it and sets it back afterwards; the undo history forces it.
extern bool ecriture_binaire;

// The record a drawing in the binary form carries after its end record
// (999): its value is the CRC-32 (foundation/somme_de_controle.h) of every
// byte before it, the "BB" mark included. Readers stop at the end record,
// so the older ones never see it; a reader that finds it refuses a drawing
// whose bytes no longer match.
inline constexpr std::int32_t kControle_d_integrite_bio = 99999;

// The clock of the writers' "*Date=" and "*Time=" lines and of the undo
// labels; nil: the system clock. Tests pin it.
extern std::time_t (*horloge_du_document)();
// The tick count of the writers' elapsed time; nil: GetTickCount64.
extern std::int64_t (*ticks_du_document)();
// The product's web address, written after "*Schéma:" in both forms.
inline constexpr const char* kAdresse_du_produit = "https://zizire.org";

// The version the text writer states ("*Version=15.4") as the reader takes
// it; undo steps, which carry no header, read as this version.
inline constexpr std::int32_t kVersion_du_redacteur = 15;

// The undo steps' line giving a layer's `visible` byte (2: outlines only),
// which the text form's "visible=true/false" line cannot hold.
inline constexpr const char* kCle_des_calques_en_contour = "Layer visibility";

enum TWrite_liste_annuler : std::int32_t { TWRite_liste_des_annuler = 0, TDOnotWrite_liste_des_annuler = 1 };
enum TKA_Afficher_le_temps : std::int32_t { TK_Afficher_le_temps = 0, TK_Pas_d_indication_du_temps = 1 };

// One undo step: the drawing's layers in the native text form (the layer
// blocks of Ecrire_un_pas_d_annulation), with its label (at most 100
// characters: the time of recording, a blank, the action). The text is in
// pieces shared with the other steps (one piece a layer's lines, one an
// element's block): a step costs what changed since the steps beside it.
class Tannuler_object : public Ttexte_en_morceaux {
 public:
  explicit Tannuler_object(const std::string& label);
  std::string ce_nom_de_l_element_annuler;
};

// The undo history, oldest step first; owns its steps.
class Tannuler_list {
 public:
  std::int32_t current_position = -1;  // last index after each append

  void Add(Tannuler_object* step);  // appends; current_position := last index
  std::int32_t count() const { return std::int32_t(steps_.size()); }
  Tannuler_object* at(std::int32_t i) const;
  // Frees step i. current_position stays on the same step when another
  // step goes, and is clamped to the list when its own step goes.
  void atfree(std::int32_t i);
  // Frees every step; current_position -1.
  void FreeAll();
  // The pieces the steps share; a dropped step's own pieces are freed.
  Tmorceaux_partages& morceaux() { return morceaux_; }

 private:
  std::vector<std::unique_ptr<Tannuler_object>> steps_;
  Tmorceaux_partages morceaux_;
};

// What the writer needs beside the drawing: the arguments of the design's
// `Export_ato`, in their order (1, the stream, and 13, the error flag, are
// passed apart).
struct TArguments_export_ato {
  std::string nom_de_fichier;                                   // 2: header and end lines; an undo step's label
  bool ligne_taille_de_page = false;                            // 3: "*Page size"
  std::int32_t largeur_page = 0;                                // 4: twips
  std::int32_t hauteur_page = 0;                                // 5
  TWrite_liste_annuler liste_annuler = TDOnotWrite_liste_des_annuler;  // 6
  metalist* variables = nullptr;                                // 7: the typed variables; writes its own lines
  Tcollec_guide* guides_verticaux = nullptr;                    // 8
  Tcollec_guide* guides_horizontaux = nullptr;                  // 9
  Tcollec_guide* guides_angulaires = nullptr;                   // 10
  bool quatre_ecrans = false;                                   // 11
  TPoint dec_origine{0, 0};                                     // 12: origin offset of the view
  HWND fenetre = nullptr;                                       // 14
  bool etat_de_la_vue = false;                                  // 15: record the view state
  Tascenseur ascenseurs[8]{};                                   // 16-23: views 0-3, horizontal then vertical
  double zoom = 1.0;                                            // 24
  double zooms[3] = {0, 0, 0};                                  // 25-27: stored views 1-3
  bool vues_definies[3] = {false, false, false};                // 28-30
  Tcol_rules* regles = nullptr;                                 // 31
  bool marque_status = false;                                   // 33: status-line mark -1 (set) or -2
};

class tcol_plan : public Tcol_dessin {
 public:
  tcol_plan();
  ~tcol_plan() override;

  // ---- fields, in order
  std::unique_ptr<TObjectList> list_calque;  // the layers, bottom first, owned
  std::int32_t index_actif = 0;
  bool visible_actif = false;                // paint the active layer alone
  std::uint32_t table_couleur[8][16];        // from table_couleur_par_defaut
  std::unique_ptr<TStringList> Col_mot_cle;  // keywords; may be absent
  std::string pc_commentaire;                // comment; empty when absent
  std::unique_ptr<Tannuler_list> annuler_liste;
  bool bool_color_by_layer = false;          // "*colorbylayer"
  bool bool_color_by_filier = false;         // "*filiairebylayer"

  // ---- layers
  TCalque* calque(std::int32_t i) const;
  TCalque* calque_actif() const { return calque(index_actif); }
  // The active layer; when the index is outside the list, appends
  // "Calque " + (count + 1) and makes it active. Nil on an exception.
  TCalque* Get_calque_actif();
  std::int32_t compte_tout_les_plans() const;
  // The nodes of every path of every layer, closing nodes left out.
  std::int32_t compte_le_nombre_de_point();
  std::int32_t pred_count() const override { return compte_tout_les_plans() - 1; }
  // Deletes the layers that hold no element; may leave none.
  void Supprimer_les_calques_vides();
  // Selects every element of the active layer (made when missing): false
  // when it is empty or wholly selected already. The time since debut
  // (ticks, ms) goes to the status line when some passed.
  bool select_all(std::uint32_t debut);

  // ---- path commands (col_plan_filature.cpp)
  // Replaces the selected path shape by a blend of 36 steps from it to its
  // copy scaled about its centre by the factor the value dialog asks
  // (over `fenetre`, "1.2" to start); the blend is selected. False, and
  // nothing changed, without a selected path, on Cancel or for a factor 0.
  bool Create_filature(HWND fenetre);

  // ---- shapes go to the active layer
  void Add(node* shape) override;
  void insert(node* shape) override { Add(shape); }
  void Insert(node* shape) { Add(shape); }
  // Elements in all layers (members of groups counted with membres).
  std::int32_t count_tout() override;
  std::int32_t Compte_tout(bool membres);
  // Groups of all layers: each element counts what it is or holds (1 for
  // an element, the node count of a group's tree).
  std::int32_t Compte_tout_les_groupes();

  // ---- the selection lives in the layers: the active layer's
  std::int32_t count_sel() const override;
  std::int32_t pred_count_sel() const override { return count_sel() - 1; }
  TForme* last_selection() override;
  TForme* first_selection() override;
  void select_premier() override;
  void select_dernier() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  bool cherche_le_cadre() override;
  void lasso(std::uint32_t key_state, const TRect& r, bool wholly_inside) override;
  void deforme(Tdeform* d) override;
  void get_dess_attributs(TQA_Quelle_attributs quoi) override;
  // A click over all layers (add: Shift held): the topmost visible layer
  // with a hit keeps its selection and becomes active.
  bool is_selection(const TPoint& p, bool add);
  // The same over the active layer alone unless tous_les_calques.
  bool is_selection(const TPoint& p, bool add, bool tous_les_calques);
  void vide_toutes_les_selections();
  // The active layer's searches of the selection tool (col_dessin_survol.cpp).
  bool sur_cotation_souris(T2DPOINT p, T2DPOINT& milieu, T2DPOINT& p1, T2DPOINT& p2, TKind_of_Cotation& genre,
                           Tforme_dessin*& forme, std::int32_t& i1, std::int32_t& i2);
  bool is_sur_un_segment_de_droite(TPoint p, TPoint& p1, TPoint& p2, Tforme_dessin*& forme);
  // The first layer, in layer order, with an element under p, and that
  // element's position counted from the top of its layer; -1 when none.
  std::int32_t is_selection_multicalque(const TPoint& p, std::int32_t& position);

  // ---- painting
  void paint(HDC dc, TRect* clip, void* bar);
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, void* bar);
  // The plain shapes rozo's paint of `vue` (a view of largeur x hauteur
  // pixels) would paint under opaque fills painted after them, looked for
  // by `ouvriers` bands at once.
  Formes_cachees chercher_les_formes_cachees(const Vue_de_peinture& vue, std::int32_t largeur, std::int32_t hauteur,
                                             std::int32_t ouvriers);
  void Zorid(Tdbbitmap* cible, Tdbbitmap* masque, TRect* clip, TRect* clip2, double zoom);
  void rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, float zoom, TRect* clip);
  // The active layer's selected elements.
  void rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom);

  // ---- frames and moves of everything (workers, one per layer)
  // The frame of all elements of all layers into rect_select.
  void cherche_le_cadre_de_tout_les_cadres(bool& found);
  void Cherche_le_cadre_de_tout_les_plans(TRect& r);
  void Deplace_tout(std::int32_t dx, std::int32_t dy);

  // ---- renders of the whole drawing into a bitmap (col_plan_bitmap.cpp)
  // What every element of every layer draws, in twips: their rectangles
  // with half their widest line (and a text's background frame beyond its
  // text). False, `cadre` untouched, when nothing is drawn. The bitmap
  // renders and the SVG's page cover it.
  bool Cadre_dessine(TRect& cadre) const;
  // The frame to render (the selection, else every element of every
  // layer; `tous_les_calques` forces the latter), twips per pixel f =
  // 1440 / screen dpi / zoom, the twips size and the pixel size (one pixel
  // more each way). rect_select becomes the frame; `sauve` is the old one.
  void obtenir_la_taille_du_bitmap(HWND fenetre, TPoint& pixels, double zoom, double& f, TPoint& twips,
                                   TRect& cadre, TRect& sauve, bool tous_les_calques);
  // A new bitmap of the drawing (the caller deletes it) with the shapes'
  // GDI+ painting on `fond`; nil when none could be made. A bitmap past
  // the picture budget takes the zoom that fits; one that still cannot be
  // made halves `zoom` (at most sixteen times, never to 0); the zoom used is
  // told once (message 8377, in whole percent) unless `deja_averti`. The
  // drawing and rect_select are as before afterwards.
  HBITMAP get_bitmap_image(HWND fenetre, double& zoom, COLORREF fond, bool sablier, TPoint& pixels,
                           bool& deja_averti, bool tous_les_calques);
  // The frame of what the visible elements of the visible layers draw (the
  // PNG exports' frame, whatever is selected); false when none is drawn.
  bool get_the_min_max_extend_plane(TRect& cadre) const;
  // The PNG exports' picture: the visible elements of the visible layers on
  // `fond`, their frame's corner at the origin, round(size / f) pixels each
  // way (f = 1440 / screen dpi / zoom), whatever is selected. `pixels`
  // receives that size before any pixel is made: 0 x 0 when nothing is
  // drawn, which makes no picture. A picture past the memory budget lowers
  // `zoom` (said once, message 8377, unless `deja_averti`). With a
  // `progression` text, the status line and the progress line follow the
  // elements. A new bitmap the caller deletes, or nil.
  HBITMAP get_bitmap_with_the_fade_color(HWND fenetre, double& zoom, COLORREF fond, TPoint& pixels,
                                         bool& deja_averti, const std::string& progression = {});

  // ---- native writers (col_plan_ato.cpp, col_plan_bio.cpp)
  // Writes the drawing in the form ecriture_binaire says. `erreur` is set
  // when an element writer failed: its layer and the following ones are
  // then skipped, the end lines still written.
  void Export_ato(TStream* flux, const TArguments_export_ato& a, bool& erreur);
  void out_header_zorid_rozo(TStream* flux, const std::string& nom_de_fichier, bool quatre_ecrans);
  // One layer's lines and element blocks (with workers from 34 elements).
  void Ecrire_le_calque(TStream* flux, TCalque* c, bool actif, bool& erreur, HWND fenetre);
  // The selection of the active layer, for the clipboard.
  void outsel_ascii_ato(TStream* flux, bool& erreur, HWND fenetre);
  // The same into a file (replacing it only when the writing succeeded).
  // False when the selection could not be written; `cause` (when given)
  // then holds why.
  bool outsel_ascii_ato_file(const std::string& fichier, bool& erreur, HWND fenetre, std::string* cause = nullptr);
  // Header, "*For the Clipboard" and the element blocks of every layer,
  // without layer lines; false when an element writer failed.
  bool out_all_layer_ascii_ato_file(const std::string& fichier, HWND fenetre);
  void Export_binaire(Metalist_vide* tampon, const TArguments_export_ato& a, bool& erreur);

  // ---- document exports (col_plan_export*.cpp). The page the frames are
  // sized on is the drawing window's page record (the file's page without
  // a window).
  // SVG; a file that cannot be created is reported in a box owned by the
  // window. With `ouvrir_apres` the file is handed to the programs
  // registered for ".svg". `nom_annonce`, when given, is the file name the
  // document's comment names, and the elements name their companion files
  // after, instead of `chemin` (a file written under a temporary name and
  // renamed afterwards). True when `chemin` now holds the new file; false
  // (said in the box, the previous file as it was) otherwise.
  bool save_inkscape(HWND fenetre, const std::string& chemin, Barre_Tempo* progression, bool ouvrir_apres,
                     const std::string& nom_annonce = {});
  // The drawing as a Processing sketch at `chemin`; `nom_annonce`, when
  // given, is the sketch's own name (in its header comment, and its DXF and
  // PDF recordings named after it) when `chemin` is a temporary file. The
  // stream's failures throw, up to its close.
  void save_processing_file(HWND fenetre, const std::string& chemin, std::uint32_t fond, Barre_Tempo* progression,
                            const std::string& nom_annonce = {});
  void out_xml(TStream* flux);
  void out_xaml(const std::string& nom_de_fichier, TStream* flux, const T2DPOINT& page);
  void out_graphity_aime_elle(const std::string& client, TStream* flux);
  void Out_inkml(TStream* flux) override;
  // The canvas page with the canvas export's size, border and colours.
  void Out_canvas(TStream* flux, TPoint decalage, Point2D echelle) override;
  // The canvas page's size, border and colours.
  void out_canvas(TStream* flux, TPoint decalage, Point2D echelle, std::int32_t largeur, std::int32_t hauteur,
                  std::int32_t bordure, std::uint32_t couleur_bordure, std::uint32_t couleur_fond);
  void Postscript_out(HWND fenetre, TPostScript* ps, const T2DPOINT& page, std::uint32_t couleur, bool drapeau);
  void Postscript_out_Xara(TPostScript* ps, const T2DPOINT& page, std::uint32_t couleur);
  // True when the written file is not empty.
  [[nodiscard]] bool hpgl_out(const std::string& chemin);
  void DXF_Out(HWND fenetre, TDXF_File* dxf, Barre_Tempo* progression);
  void Reality_Out(TStream* flux);
  void Scribus_out(TStream_scribus* s, const std::string& chemin, const T2DPOINT& page);
  // The duration text, also shown on the status line.
  std::string Export_Image_POV(HWND fenetre, TpovStream* pov);
  void Export_image_vml(THtmStream* html, const std::string& chemin, const T2DPOINT& page,
                        t_Mode_affichage_internet mode_affichage, t_Mode_Ecriture_internet mode_ecriture,
                        t_Mode_Balise_internet mode_balise, std::uint32_t couleur, bool drapeau,
                        Barre_Tempo* progression);
  // Every element into the first layer, the others removed; the selection
  // emptied and the first layer active.
  void combine_en_un_seul_plan();
  // The box of every element of every layer; kCadreVide when there is none.
  void cherche_surface_tous_les_objets(TRect& r);

  // ---- undo history (col_plan_annuler.cpp)
  // The content of an undo step: every layer's block in the text form
  // (Ecrire_le_calque), each followed by the two layer fields the layer
  // lines leave out, its drawing mode (kCle_des_calques_en_contour) and
  // its "zoptions". `erreur` as for Export_ato.
  void Ecrire_un_pas_d_annulation(TStream* flux, bool& erreur, HWND fenetre);
  // The same text in pieces appended to `pas`: one piece for each layer's
  // lines before its elements, one for each element's block, one for the
  // lines after; the pieces made through `partage`, each layer's number
  // of elements in `pas.elements_par_calque`. Shows no progress.
  // With `precedent` (a step written so, most likely the drawing's last),
  // an element writing the bytes of the piece it holds at the same place
  // takes that piece without looking in the table.
  void Ecrire_un_pas_d_annulation(Ttexte_en_morceaux& pas, Tmorceaux_partages& partage, bool& erreur,
                                  const Ttexte_en_morceaux* precedent = nullptr);
  // Elements `premier` to `dernier` of layer `c`, one piece each (with
  // workers from 34 elements).
  // `indices[k]`: a piece element k wrote before, taken when it writes
  // the same bytes.
  static void Ecrire_les_elements_en_morceaux(TCalque* c, std::int32_t premier, std::int32_t dernier,
                                              Ttexte_en_morceaux& texte, Tmorceaux_partages& partage, bool& erreur,
                                              std::span<const Tmorceau> indices = {});
  // The lines of layer `c` before its elements (the null elements taken
  // out first) and after them, as Ecrire_le_calque writes them, and in an
  // undo step or a file written without loss, the layer fields.
  void Ecrire_le_debut_du_calque(TStream* flux, TCalque* c, bool actif);
  static void Ecrire_la_fin_du_calque(TStream* flux, TCalque* c, bool sans_perte);
  // Export_ato's text form cut around the layers: what comes before them,
  // and what comes after (`debut`: the ticks when the writing started).
  void Ecrire_avant_les_calques(TStream* flux, const TArguments_export_ato& a, bool& erreur);
  void Ecrire_apres_les_calques(TStream* flux, const TArguments_export_ato& a, std::int64_t debut);
  static std::int64_t Ticks_d_ecriture();
  void Effectuer_un_clone_de_la_collection_de_dessin(const std::string& label, HWND fenetre,
                                                     TKA_Afficher_le_temps temps);
  void Annul_Action(std::int32_t id, TKA_Afficher_le_temps temps);
  void Annul_Action_avec_une_chaine(const std::string& texte, TKA_Afficher_le_temps temps);
  void Annul_String(const std::string& texte) { Annul_Action_avec_une_chaine(texte, TK_Afficher_le_temps); }
  void Annul_Action_plus_string(std::int32_t id, const std::string& texte);
  void Annul_Action_avec_une_chaine_et_a_time(const std::string& texte, std::int64_t ms, TKA_Afficher_le_temps temps);
  void Annul_Action_avec_une_chaine_et_un_temps(std::int32_t id, std::int64_t ms, TKA_Afficher_le_temps temps);
  void Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(std::int32_t id, std::int64_t ms,
                                                                     std::int32_t coeurs,
                                                                     TKA_Afficher_le_temps temps);
  // Counts the action under "Count\" + texte in the settings store.
  static void Except_cette_chaine_action(const std::string& texte);
};

// The shared colour table: 8 rows of 16 colours (0x00BBGGRR), copied into
// every new drawing and shown by the colour window; the original-colours
// command rewrites rows 0 and 2 to 6. It is the program palette itself
// (framework/color_button.h, `palette_couleurs`) seen as a plain array, so
// that the colour window, the palette dialog, the pop-up chooser and the
// drawings share one table.
extern std::uint32_t (&table_couleur_par_defaut)[8][16];

// ---- texts the writers and the undo history build

// "*Filename=" and "*Path=" lines of a file name (header line 2).
std::vector<std::string> lignes_du_nom_de_fichier(const std::string& nom);
// "Temps d'écriture ..." for an elapsed time in seconds and a file name.
std::string Convertir_un_get_tick_count_temps(double secondes, const std::string& nom);
// A number grouped by three digits with a blank: 1234567 -> "1 234 567".
std::string grouper_par_trois(std::int64_t n);
// The duration text of the undo labels with cores.
std::string texte_de_la_duree(std::int64_t ms);
// "hh:mm:ss " + texte, cut at 100 characters.
std::string label_d_annulation(const std::string& texte);

// Saves the drawing to `fichier` in the form ecriture_binaire says, through
// a temporary file beside it renamed over it at the end. False, and the
// previous file untouched, when an element writer failed or the file could
// not be written; `cause` then receives why (the system's words).
[[nodiscard]] bool Enregistrer_dans_un_fichier(tcol_plan& plan, const std::string& fichier, const TArguments_export_ato& a,
                                 std::string* cause = nullptr);
// Writes the stream's content beside the file under a temporary name, then
// renames it over the file: the previous file stays whole until the new one
// is. False, the file untouched, when either step fails; `cause` then
// receives the system's words for why.
[[nodiscard]] bool Ecrire_atomiquement(TMemoryStream& contenu, const std::string& fichier, std::string* cause = nullptr);
