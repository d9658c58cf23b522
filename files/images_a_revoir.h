#pragma once
// The remembered images (settings section "xfile", see
// Memoriser_dans_Regedit in framework/associations.h) read back into a
// review list of whole images with their thumbnails: the main menu's
// "Regarder ces images" lists them, and an entry is inserted into the
// drawing as a bitmap shape. Also the EXIF text of the selected bitmap
// shape written to a text file.
//
// Threads: the list is read back on a worker thread of its own, which
// appends complete entries under the list's lock while the user-interface
// thread reads it; everything else runs on the user-interface thread.

#include <cstdint>  // int32_t
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/types.h"  // HMENU, RECT
#include "view/numeros_des_commandes.h"  // kCmd...

class TBitmap;
struct twmsg;

// One remembered image ready for review.
class T_es_une_image {
 public:
  // Reads the file; a file that cannot be read or has no pixels is retired
  // from the remembered list (the entry stays, not valid).
  explicit T_es_une_image(const std::string& un_nom);
  ~T_es_une_image();
  T_es_une_image(const T_es_une_image&) = delete;
  T_es_une_image& operator=(const T_es_une_image&) = delete;

  std::string nom;
  std::unique_ptr<TBitmap> bitmap;     // the whole image, 24 bits; empty when unreadable
  std::unique_ptr<TBitmap> miniature;  // the thumbnail
  std::int32_t occupation_memoire = 0;
  RECT un_rectangle{0, 0, 0, 0};  // where the main frame last painted the thumbnail
  bool valide = false;

  // Marks the file's slot "Remove_this_file_<name>" (the first slot equal
  // to it without regard to letter case) and clears `valide`.
  void Remove_this_file_from_registery(const std::string& fichier);
};

// The review list, its lock (taken by every reader of the list) and whether
// a reading was started.
extern std::vector<std::shared_ptr<T_es_une_image>> liste_des_images_a_revoir;
extern std::mutex verrou_des_images_a_revoir;
extern bool images_a_revoir_pretes;

// "Memory Image Count"; the framework's Memoriser_dans_Regedit keeps it and
// "Memory Image Explore" as it remembers each file.
std::int32_t Combien_d_image_ont_telle_etait_ouverte();
// "Memory Image Resolution" (60), the longer side of a thumbnail.
std::int32_t Obtenir_la_resolution();
// "Memory Image Aspect Ratio", thousandths, at least 32 (default: screen
// height * 1000 / width).
std::int32_t Obtenir_le_ratio_de_la_miniature();
// Whether the remembered file of that slot value goes into the review list:
// an existing, non-empty file of an image extension (in any letter case).
bool Est_une_image_a_revoir(const std::string& fichier);
// Empties the list and reads the remembered files again on a worker thread;
// marks the list ready at once. The lower folders' view of it
// (fichiers_images_a_revoir) follows each entry added.
void Lecture_des_images_a_revoir();
// Waits for the worker threads started so far (program end, tests).
void Attendre_la_lecture_des_images_a_revoir();
// One item per entry with a bitmap: command 55555 + i, "i+1 <name>", greyed
// unless valid and present, its thumbnail as check-mark pictures.
void Initialisation_des_image_a_revoir(HMENU menu);
// Inserts entry `index` as a bitmap shape of 5000 twips wide at (1000, 1000)
// into the active layer, with its undo step and usage-log line.
void Retrouver_ces_images(twmsg& msg, std::int32_t index);
// The EXIF lines of the selected bitmap shape into a text file chosen by
// the user, then offered to the text programs.
void Enregistrer_les_informations_exif(twmsg& msg);

// The review menu's commands: 55555 + index.

// Loads an image file (".bmp", ".jpg", ".jpeg", ".gif", ".png", ".tga", in
// any letter case) into a 24-bit bitmap; false, nothing said, when it
// cannot be read.
bool Charger_une_image(const std::string& fichier, TBitmap& image);
// The thumbnail of an image: its longer side `resolution`, its shorter
// side resolution * ratio / 1000 (square when the sides differ by less
// than 6), filled by nearest sample.
void Faire_la_miniature(TBitmap& image, std::int32_t resolution, std::int32_t ratio, TBitmap& miniature);
