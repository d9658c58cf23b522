#pragma once
// "Créer une animation" (`T_Animation_dialogue`, D_ANIMATION): the undo
// history replayed as a slide show. Every undo step becomes an event (a
// picture of the drawing at that step, its label and a duration); the
// events can be reordered, deleted, timed, played in the dialog and
// exported as an AVI film of one frame per event.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/cadre_button.h"  // TCadre_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // HWND, COLORREF
#include "platform/win/controls.h"   // DRAWITEMSTRUCT

class TBitmap;
class tcol_plan;
class TDisque_window;
class TNumEdit_plus_moins;

struct T_evenement {
  std::string my_event_name;                 // the undo step's label
  std::unique_ptr<TBitmap> my_event_bitmap;  // the picture, sized to the preview
  std::int32_t my_time_to_elapse = 200;      // milliseconds
};

// The percentage of step k of c shown while building, or -1 when there is
// no progress to show (a single step: c - 1 would be the divisor).
std::int32_t Pourcentage_de_progression(std::int32_t k, std::int32_t c);
// One event per undo step that reads back, each drawn whole on `papier`
// at the scale that fits the frame of every step, into a picture `largeur`
// wide (rounded down to a multiple of 8) and as high as the frame's
// proportions give, at most `hauteur`.
std::vector<T_evenement> Creer_liste_d_image(tcol_plan& plan, HWND fenetre, COLORREF papier, std::int32_t largeur,
                                            std::int32_t hauteur);
// "Définir": (seconds x 1000) div the number of events; 0 without event.
std::int32_t Duree_par_evenement(std::int32_t secondes, std::int32_t evenements);
// The film: one frame per event in list order, each copied top-left into a
// frame of the first event's size; the frame time is the shortest
// duration. False when nothing was written (`trop_grand`: the 4 GiB limit).
[[nodiscard]] bool Exporter_les_evenements(const std::vector<T_evenement>& evenements, const std::string& fichier, HWND fenetre,
                             bool& trop_grand);

class T_Animation_dialogue;

// The preview (control 100): the selected event's picture at its top left
// over the framed face, or the bare face when no line is selected.
class T_Show_Image : public TCadre_button {
 public:
  explicit T_Show_Image(T_Animation_dialogue* dialogue);
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;

 private:
  T_Animation_dialogue* dialogue_;
};

class T_Animation_dialogue : public ThelpDialog {
 public:
  static constexpr unsigned kTimer = 12345;

  T_Animation_dialogue(TWinbase* owner, TDisque_window* fenetre);
  ~T_Animation_dialogue() override;

  T_Show_Image* Image_Show = nullptr;  // 100
  std::vector<T_evenement> col_image;
  bool is_timer_enabled = false;
  TNumEdit_plus_moins* edit_temporisation = nullptr;     // 601
  TNumEdit_plus_moins* edit_nombre_de_seconde = nullptr; // 602
  bool old_show_outil = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  // The event list draws its lines: the default font's height at 14 plus 3;
  // the name at 18 and the duration in " ms" 45 pixels from the right, in
  // the selection's or the window's system colours, the focus inset by 1.
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void set_text_color(DRAWITEMSTRUCT& item);
  void Rozo_item(DRAWITEMSTRUCT& item);
  void rozo_focus(DRAWITEMSTRUCT& item);
  void Fill_liste_box();
  void Exporter_cette_animation_en_avi();
  std::int32_t Selection();

 private:
  TDisque_window* fenetre_ = nullptr;
  void Selectionner(std::int32_t i);
  void Montrer();
  void Mettre_a_jour();
};

// The history command: the dialog, modal (help text 1145 in help mode).
void Exporter_undo_like_a_video(TDisque_window& fenetre);
