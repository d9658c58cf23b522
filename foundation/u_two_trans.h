#pragma once
// U_two_trans: the band-worker framework. A long job over an index range
// (columns or rows of an image, items of a list) is cut into one contiguous
// band per usable processor; each band runs on a worker thread while the
// user-interface thread waits for a low-priority waiter that ends when the
// running count reaches 0. Beside it: the processor count, the progress line
// drawn over the colour palette window, a memory stream that keeps a private
// copy of its content, and a string list without duplicates.
//
// Dispatch, as every dispatcher of the program does it (UI thread only, one
// dispatch at a time, since the state below is shared):
//   nombre_de_coeur = Get_Cpu_Count();
//   inline when it is 1, when it is >= the job size, or with the preference
//   "Utilisation monocoeur"; otherwise:
//   section_critique = new TCriticalSection; thread_en_cours = nombre_de_coeur;
//   auto* w = new TSeulement_Wait;               // or another waiter
//   for each band i: new MyWorker(i - 1, first, last, ...);
//   w->WaitFor(); delete w; delete section_critique; section_critique = nullptr;
//
// Index
//   1. processor count
//   2. shared state
//   3. worker bases
//   4. waiters
//   5. progress line and the services it draws through
//   6. memory stream with a private copy, string list without duplicates

#include <cstdint>  // int32_t, int64_t, uint32_t
#include <string>   // status texts

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2 work images
#include "platform/base/types.h"       // HWND, COLORREF
#include "platform/vcl/classes.h"      // TStringList
#include "platform/vcl/streams.h"      // TMemoryStream
#include "platform/vcl/syncobjs.h"     // TCriticalSection
#include "platform/vcl/thread.h"       // TThread

// ---- 1. processor count ------------------------------------------------------

// The processors the process may use: bits 0 to 30 of its affinity mask.
class TCPU : public TObject {
 public:
  // Clears the tables and counts at once. EOSError when the affinity mask
  // cannot be read.
  TCPU();
  // Counted on the first call while FCPUCount is 0, kept afterwards: 0 to 31.
  std::uint32_t GetCPUCount();
  std::uint32_t Count() { return GetCPUCount(); }
  // The counting step of GetCPUCount on a given process mask: marks bits 0
  // to 30 and packs their single-bit masks; returns the new FCPUCount.
  std::uint32_t count_mask(std::uint64_t process_mask);

  bool FCPUMask[32] = {};         // bit i of the mask set
  std::uint32_t FCPUMap[32] = {};  // single-bit masks of the usable processors, packed from 0
  std::uint32_t FCPUCount = 0;
};

// A fresh TCPU's count; every dispatch asks anew. While
// nombre_de_coeur_impose is above 0 it answers that instead, so that the
// splits over workers can be checked for a given processor count on any
// machine.
std::int32_t Get_Cpu_Count();
extern std::int32_t nombre_de_coeur_impose;

// Threads are created with 2 MB stacks from the first call on (twice the
// size the program's threads were designed with) instead of the system's
// 8 MB: band workers run on system threads kept between jobs
// (platform/vcl/thread_park), and a dozen of them then stay within the C
// library's cache of stacks should they end. Called by Get_Cpu_Count and
// by every band worker's constructor; cheap after the first call.
void use_band_worker_stacks();

// ---- 2. shared state -------------------------------------------------------------

// One progress slot per band: the band's length and the work done in it.
struct ProgressSlot {
  std::int32_t fait = 0;
  std::int32_t total = 0;
};

extern std::int32_t nombre_de_coeur;  // processor count of the current dispatch
// Workers of the current dispatch not yet completed; changed by ThreadDone
// and read by the waiters, both inside section_critique.
extern std::int32_t thread_en_cours;
// Created by the dispatcher for each parallel dispatch, freed after the
// wait; nil in between.
extern TCriticalSection* section_critique;
// Written by each band's own worker without a lock, read by the waiters;
// never cleared by the framework.
extern ProgressSlot table_de_progression[32];
// Work images the dispatchers bind before starting their workers.
extern TFastBitmap2 image_travail_1;
extern TFastBitmap2 image_travail_2;
extern TFastBitmap2 image_travail_3;
// The percentage the progress line drew last (-1: none).
extern std::int32_t derniere_progression;

// ---- 3. worker bases ----------------------------------------------------------------

// A band worker. It is created running (its start waits for the
// user-interface thread's next turn of cross-thread work, which the
// dispatcher's WaitFor gives it, so the derived constructors always finish
// first) and frees itself when it ends.
class TThread_avec_un_indice : public TThread {
 public:
  TThread_avec_un_indice(std::int32_t an_index, std::int32_t a_commencement);

  std::int32_t index = 0;         // band number from 0; its progress slot
  std::int32_t commencement = 0;  // first index of the band
};

// A worker over the band commencement..finissement (inclusive). Its
// completion handler is ThreadDone, attached by this constructor, before the
// thread can start, so every band is counted down exactly once; a run body
// that throws still ends and is still counted.
class TThread_appliquer_a_une_image : public TThread_avec_un_indice {
 public:
  TThread_appliquer_a_une_image(std::int32_t an_index, std::int32_t a_commencement, std::int32_t a_finissement);

  // Runs on the UI thread: thread_en_cours -= 1 inside section_critique.
  void ThreadDone(TThread* sender);

  std::int32_t finissement = 0;  // last index of the band, inclusive
};

// ---- 4. waiters (lowest priority, not freed on termination) ----------------------------
// A waiter sleeps between its cycles, woken by each completion handler;
// what it shows it hands to the interface thread, blocked in WaitFor.

// Sleeps until the running count reads 0 (each completion handler wakes
// it); shows nothing.
class TSeulement_Wait : public TThread {
 public:
  TSeulement_Wait();

 protected:
  void Execute() override;
};

// Base of the waiters that tell the processor count on the status line.
class TDup_of_earth : public TThread {
 public:
  TDup_of_earth();
  // "sur " n " cœur"["s"] " de calcul" with n = thread_en_cours, as a short
  // timed message in black.
  void show_number_of_earth();

 protected:
  void Execute() override {}
};

// Every millisecond (sooner when the count reaches 0): the mean progress on
// the progress line with the status estimate, drawn by the interface
// thread; the cycle that reads 0 still draws.
class TWaitThread : public TDup_of_earth {
 public:
  TWaitThread() = default;

 protected:
  void Execute() override;
};

// Every 10 ms (at once when the count reaches 0): the mean progress, a
// repaint of awindow (0: none) and "Progression " with elapsed and
// estimated time on the status line, all done by the interface thread.
class TShowWaitThread : public TDup_of_earth {
 public:
  explicit TShowWaitThread(HWND a_window);

  HWND awindow = nullptr;
  std::int64_t begining_counter_thread = 0;  // tick count at creation

 protected:
  void Execute() override;
  // The status text of one cycle; false: show nothing this cycle.
  virtual bool status_text(std::int32_t percent, std::string& text) const;
};

// As TShowWaitThread, with the image size in the message and nothing shown
// while the mean is 0.
class TShowWaitThread_pixel : public TShowWaitThread {
 public:
  TShowWaitThread_pixel(HWND a_window, std::int32_t a_largeur, std::int32_t a_hauteur);

  std::int32_t largeur = 0;
  std::int32_t hauteur = 0;

 protected:
  bool status_text(std::int32_t percent, std::string& text) const override;
};

// The mean progress of the bands: the sum over slots 0..nombre_de_coeur - 1
// with a non-zero total of fait / total.
double progress_sum();

// ---- 5. progress line ------------------------------------------------------------------

// What the progress displays reach in the application shell and the console
// form, which live above this folder and fill these in when they are
// created. An empty entry skips its part: without a colour window there is
// no progress line, without a status line no message.
struct ProgressServices {
  // The colour palette window (window_Color_instance), 0 while absent.
  HWND (*colour_window)() = nullptr;
  // Twindow_Status.Show_a_message_court(text, colour, timed).
  void (*show_a_message_court)(const std::string& text, COLORREF colour, bool timed) = nullptr;
  // Twindow_Status.Show_temps_d_evolution(text, done, total, start tick).
  void (*show_temps_d_evolution)(const std::string& text, std::int64_t done, std::int64_t total,
                                 std::int64_t start) = nullptr;
  // The console form and its ProgressBar1 are both visible.
  bool (*console_bar_visible)() = nullptr;
  // Sets the console bar's minimum, maximum and position.
  void (*set_console_bar)(std::int32_t minimum, std::int32_t maximum, std::int32_t position) = nullptr;
  // Shows the console bar with its ground painted `ground`, or hides it
  // (a file's reading shows it white for its whole length).
  void (*show_console_bar)(bool show, COLORREF ground) = nullptr;
};
extern ProgressServices progress_services;

// Draws the progress line for value (a percentage) over the colour window's
// client area when the window exists, the preference "Afficher la
// progression" is on and value differs from derniere_progression. With
// with_status it also drives the console bar and shows on the status line
// " Temps estimé = E/T secondes": E the seconds since start_tick, T the whole
// duration estimated from done / total (empty while done is 0).
void Affiche_une_ligne_de_progression(std::int32_t value, bool with_status, std::int64_t start_tick,
                                      std::int64_t done, std::int64_t total);


// ---- 6. streams and lists -------------------------------------------------------------

class Tmemorystream_with_memory : public TMemoryStream {
 public:
  Tmemorystream_with_memory() = default;
  ~Tmemorystream_with_memory() override;
  // Copies the whole content into memoire (une_taille bytes, the low 32 bits
  // of the size); nothing for an empty stream.
  void Copier_dans_la_memoire();

  std::int32_t une_taille = 0;
  std::uint8_t* memoire = nullptr;                     // owned
  std::int32_t* pointer_integer_count_nb_ligne = nullptr;  // attached by users, not used here
};

class TStringList_Unique : public TStringList {
 public:
  // An entry equal to s byte for byte ("Ligne" and "ligne" differ).
  bool This_string_existe(const std::string& s) const;
  // Appends s unless it is already there.
  void Ajouter_ce_mot_dans_les_exifs(const std::string& s);
};
