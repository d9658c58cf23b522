#pragma once
// "Déplacer une image" (`T_ANIME_MOUVEMENT`, D_ANIME_MOUVEMENT): the dialog a
// Shift-drag of the selection with the arrow tool opens, and the movement
// it starts: the selected elements of the layer go to the drop point in n
// visible steps, along a straight line or a quarter ellipse, optionally
// fading in or out and optionally recording each step for undo. Every step
// repaints the drawing window, so the movement plays as an animation.

#include <cstdint>  // int32_t

#include "framework/cadre_button.h"  // TCadre_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // TPoint, HWND

class TCalque;
class TDisque_window_base;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class T_ANIME_MOUVEMENT;

// The kinds of path, by control id.
enum TGenre_de_mouvement : std::int32_t {
  kMouvementLineaire = 201,     // "Déplacement linéaire"
  kMouvementIncurvePlus = 202,  // starts horizontally, ends vertically
  kMouvementIncurveMoins = 203, // starts vertically, ends horizontally
};

// The dialog's record, kept between openings (linear, every option off at
// start); the four options are copied out on OK.
struct Trec_anime_mouvement {
  std::int32_t genre = kMouvementLineaire;
  bool dupliquer_dans_l_historique = false;  // 204: one undo step per arc step
  bool transparence_evolutive = false;       // 500: the selection appears
  bool faire_disparaitre = false;            // 501: the selection vanishes
  bool afficher_le_cadre = false;            // 301: the selection frame shows meanwhile
};
extern Trec_anime_mouvement rec_anime_mouvement;

// The progression interval count the progressive operations share (0: none
// animates); setting "Nombre d'intervales de progression" of "Attributs",
// read at start-up by the shell, written by this dialog and the shell's
// switch.
extern std::int32_t nombre_d_intervales_de_progression;

// The centre of the quarter ellipse from s to e: (s.x, e.y) for the plus
// kind, (e.x, s.y) for the minus kind; (0, 0) for a straight move or when s
// and e share a coordinate.
TPoint Centre_cinetique(TPoint s, TPoint e, std::int32_t genre);
// The offset of arc step k of n from s (each coordinate rounded, halves to
// even); step n - 1 (and the only step of n = 1) is exactly e - s.
TPoint Decalage_de_l_arc(TPoint s, TPoint e, std::int32_t genre, std::int32_t k, std::int32_t n);

// The movement of the selected elements of `calque`: linear steps of
// ((cible.x - frame.left) div n, (cible.y - frame.top) div n) from the
// selection's frame, or the arc from s to e; `fenetre` shows each step and
// records the arc's undo steps (nil: nothing is repainted nor recorded).
void Do_deplacement_selon_un_droite_ou_un_arc(TDisque_window_base* fenetre, TCalque* calque, TPoint cible, TPoint s,
                                             TPoint e, std::int32_t n, const Trec_anime_mouvement& options);

// The path preview: the box of the two points, the path in a dash-dot-dot
// line, a blue disc at the start and a red one at the end. A click cycles
// the kind of path.
class T_Show_dessin_deplacement : public TCadre_button {
 public:
  T_Show_dessin_deplacement(T_ANIME_MOUVEMENT* dialogue, std::int32_t identifiant);
  TPoint point_depart{0, 0};
  TPoint point_actuel{0, 0};
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  TPoint Obtenir_le_centre_cinetique();

 private:
  T_ANIME_MOUVEMENT* dialogue_;
};

class T_ANIME_MOUVEMENT : public ThelpDialog {
 public:
  // `depart` and `fin` are the drag's start and end; the drawing window's
  // tool palette is hidden while the dialog lives.
  T_ANIME_MOUVEMENT(TWinbase* owner, TDisque_window_base* fenetre, TPoint depart, TPoint fin);
  ~T_ANIME_MOUVEMENT() override;

  T_Show_dessin_deplacement* Show_dessin_deplacement = nullptr;  // 300
  TNumEdit_plus_moins* Edit_nombre_dimage = nullptr;            // 100
  Tradiobutton* radio_lineaire = nullptr;                       // 201
  Tradiobutton* radio_incurver_plus = nullptr;                  // 202
  Tradiobutton* radio_incurver_moins = nullptr;                 // 203
  Tcheckbox* check_dupliquer_dans_l_historique = nullptr;       // 204
  Tcheckbox* check_Transparence_evolutive = nullptr;            // 500
  Tcheckbox* check_faire_disparaitre = nullptr;                 // 501
  Tcheckbox* check_sans_afficher_le_cadre_de_la_selection = nullptr;  // 301
  bool old_show_outil = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
  // The kind the radios show.
  std::int32_t Genre() const;
  // The radios set to this kind, the dialog and the preview repainted.
  void Choisir_le_genre(std::int32_t genre);
  // The movement with the record as OK left it, to `cible`.
  void Do_deplacement_selon_un_droite_ou_un_arc(TPoint cible, TCalque* calque);

 private:
  TDisque_window_base* fenetre_ = nullptr;
};

// What the arrow tool's Shift-release runs: the dialog over the drawing
// window, then, on OK, the movement of `calque`'s selection to `cible`.
void Deplacement_anime_du_dessin(HWND fenetre, TPoint fin, TPoint debut, TPoint cible, TCalque* calque);
