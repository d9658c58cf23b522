#pragma once
// A status line that keeps the timed messages it is given (text, duration,
// colour) and the execution times, for the tests that check what the
// status line said.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>  // pair
#include <vector>

#include "framework/status_line.h"  // TStatus_line_service
#include "platform/win/win.h"        // GetCursor

class MessagesDeLaLigneDEtat final : public TStatus_line_service {
 public:
  struct Message {
    std::string texte;
    std::int32_t duree;
    COLORREF couleur;
    bool minute = true;  // cleared after its time (false: stays until replaced)
  };
  std::vector<Message> messages;
  std::vector<std::int32_t> temps_d_execution;  // each execution time shown, ms
  std::vector<std::string> chaines;              // each text shown as it is
  std::vector<std::int32_t> tailles_de_fichier;  // each file size shown
  std::vector<std::pair<std::int64_t, std::int32_t>> tailles_des_donnees;  // each data size shown, and its ms
  void Show_the_Data_size(std::int64_t v, std::int32_t ms) override { tailles_des_donnees.emplace_back(v, ms); }
  TWinbase* objet = nullptr;                     // the status line's window, for messages sent to it
  TWinbase* Objet() override { return objet; }
  std::string affiche;  // the text the line shows now (the last plain text or timed message)
  // The plain texts and the operation times, in the order they came: a
  // time replaces the text the line showed.
  std::vector<std::string> suite;
  void Show_string(const std::string& t) override {
    chaines.push_back(t);
    suite.push_back(t);
    affiche = t;
  }
  void Show_a_message(const char* t, std::int32_t ms, COLORREF c, LongBool minute) override {
    messages.push_back({t, ms, c, minute != 0});
    affiche = t;
  }
  std::vector<std::string> courts;  // each short message, as it is
  struct Court {
    COLORREF couleur;
    bool minute;  // shown for a while (false: stays until replaced)
  };
  std::vector<Court> courts_details;  // each short message's colour and timing, in step with courts
  void Show_a_message_court(const std::string& t, COLORREF c, LongBool minute) override {
    courts.push_back(t);
    courts_details.push_back({c, minute != 0});
  }
  void Show_a_message_loadstring(std::int32_t) override {}
  std::vector<std::pair<std::string, std::int32_t>> messages_et_temps;  // each text and its time, ms
  void Show_a_message_and_a_time(const char* t, std::int32_t ms, std::int32_t, bool) override {
    messages_et_temps.emplace_back(t, ms);
  }
  void Show_une_couleur(COLORREF, COLORREF, std::int32_t, const std::string&) override {}
  void Show_this_color_instead(COLORREF) override {}
  void Show_a_message_cours_and_a_color(const std::string&, COLORREF, std::int32_t, std::int32_t) override {}
  void Show_time_during_of_operation(std::int32_t, std::int32_t) override { suite.push_back("(durée)"); }
  void Afficher_le_temps_d_execution(std::int32_t ms) override { temps_d_execution.push_back(ms); }
  void Set_temp_de_lecture(std::int32_t, std::int32_t) override {}
  void Vider_temp_de_lecture() override {}
  void Set_zoom_factor(double taux, std::int32_t ms, TPoint taille) override {
    messages.push_back({Unit_status::textes::facteur_de_zoom(taux, taille.x, taille.y), ms, kStatusNoir});
  }
  // A reading or writing time with its file: its text, as the status line shows it.
  void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille, std::int32_t duree,
                                        bool ecriture) override {
    messages.push_back({Unit_status::textes::temps_de_lecture_et_fichier(ms, nom, taille, ecriture), duree, kStatusNoir});
  }
  void Show_the_File_size(std::int32_t taille, bool, std::int32_t) override { tailles_de_fichier.push_back(taille); }
  // A size and resolution: its text, as the status line shows it in blue.
  void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t w, std::int32_t h, std::int32_t ms) override {
    messages.push_back({Unit_status::textes::taille_et_resolution(taille, w, h), ms, kStatusBleu});
  }
  // Each evolution text, with the cursor shown as it came (a progress's
  // hourglass frame).
  std::vector<std::pair<std::string, HCURSOR>> evolutions;
  void Show_temps_d_evolution(const std::string& t, std::int64_t, std::int64_t, std::int64_t) override {
    evolutions.emplace_back(t, GetCursor());
  }
  void Redraw(std::int32_t) override {}
  // The busy triangle: "dessiné <offset>" or "occupé"/"libre", in order; the
  // hook runs at each drawing (a test looks at what runs meanwhile).
  std::vector<std::string> triangle;
  std::function<void(std::int32_t)> au_triangle;
  void Set_triangle_occupe(bool occupe) override { triangle.push_back(occupe ? "occupé" : "libre"); }
  void Afficher_le_triangle(std::int32_t d) override {
    triangle.push_back("dessiné " + std::to_string(d));
    if (au_triangle) au_triangle(d);
  }
  void Set_message_des_outils(std::int32_t) override {}
  void Invalidate() override {}
  void Dimension(const TRect&) override {}
  void Show_aide_du_menu(const std::string&) override {}
  void wmStatus_zoom(TMessage&) override {}
  void wmStatus_rotation(TMessage&) override {}
};

// Installs a MessagesDeLaLigneDEtat for the scope and puts back the service
// that was there.
class LigneDEtatTemoin {
 public:
  LigneDEtatTemoin() : avant_(status_line_service) { status_line_service = &ligne; }
  ~LigneDEtatTemoin() { status_line_service = avant_; }
  LigneDEtatTemoin(const LigneDEtatTemoin&) = delete;
  LigneDEtatTemoin& operator=(const LigneDEtatTemoin&) = delete;
  MessagesDeLaLigneDEtat ligne;

 private:
  TStatus_line_service* avant_;
};
