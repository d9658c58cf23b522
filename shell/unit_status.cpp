/*
 * Holds the state of the status line and turns reports from the program into it. Callers in lower
 * layers go through the service object at the end, which forwards to window_Status when there is
 * one. The more specific operations build a text with Unit_status::textes and end in
 * Show_a_message or Show_a_message_court. These replace the message, advance numero_du_message,
 * start or stop the message timer and call Redraw. Swatch, tool text and hint live in fields of
 * their own beside the message, so the message underneath reappears when they go. WMTimer ends
 * whatever was timed.
 */
#include "shell/unit_status.h"

#include "foundation/unity.h"       // local_TcolorRef_to_text_html
#include "foundation/wutil.h"       // wutil::GetTickCount
#include "platform/system/sysinfo.h"  // GetSystemInfo
#include "platform/win/win.h"       // timers, cursor, PeekMessage
#include "foundation/table_des_chaines.h"
#include "foundation/trec_pref.h"
#include "shell/wmain.h"            // couleur_survolee
#include "view/services_de_la_fenetre.h"

Twindow_Status* window_Status = nullptr;

namespace {

// A null text becomes an empty message, because constructing a std::string from a null pointer is
// undefined.
std::string texte_de(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// The result is at least 1, so the text of the operation's duration never receives a core count of
// zero.
std::int32_t nombre_de_processeurs() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? static_cast<std::int32_t>(info.dwNumberOfProcessors) : 1;
}

}  // namespace

// ---- timers and painting -----------------------------------------------------

void Twindow_Status::demarrer_minuterie(UINT id, std::int32_t ms) {
  // Without a window there is nothing to clear the text later: it stays
  // until replaced, which is all a windowless line can do.
  if (has_window()) SetTimer(hwindow, id, ms > 0 ? static_cast<UINT>(ms) : 1u, nullptr);
}

// Callers need not know whether the timer runs: KillTimer on an id that is not running merely
// fails, and without a window no timer was started.
void Twindow_Status::arreter_minuterie(UINT id) {
  if (has_window()) KillTimer(hwindow, id);
}

// The code is ignored: whatever its value, the whole line is invalidated and Paint draws it again
// from the fields.
void Twindow_Status::Redraw(std::int32_t code) { invalidate(); }

void Twindow_Status::WMTimer(UINT id) {
  // A timer set with SetTimer fires again and again until killed, so it is stopped before its
  // effect is applied. An unknown id is stopped too, but changes no field and causes no repaint.
  arreter_minuterie(id);
  switch (id) {
    case kTimerStatusMessage:
      message.clear();
      message_minute = false;
      // The swatch belongs to the message: left set, it would be drawn beside the next message
      // that did not reset it.
      carre_du_message = false;
      break;
    case kTimerStatusCouleur:
      couleur_affichee = false;
      break;
    case kTimerStatusOutil:
      texte_outil.clear();
      break;
    default:
      return;
  }
  Redraw(-1);
}

// True when the window under the pointer is the drawing window, the status line or a descendant of
// either. When the position cannot be read or no window lies there the answer is false, so callers
// then act as if the pointer were elsewhere.
bool Twindow_Status::curseur_sur_le_dessin_ou_la_ligne() const {
  POINT p;
  if (!GetCursorPos(&p)) return false;
  HWND sous = WindowFromPoint(p);
  if (sous == nullptr) return false;
  // The null test matters for a line without a window, whose hwindow cannot contain the pointer.
  // IsChild is needed because WindowFromPoint may return a control nested inside the window.
  auto dedans = [sous](HWND w) { return w != nullptr && (sous == w || IsChild(w, sous)); };
  if (Disque_window_services() != nullptr && dedans(Disque_window_services()->Poignee())) return true;
  return dedans(hwindow);
}

// ---- messages ----------------------------------------------------------------------

void Twindow_Status::Show_string(const std::string& text) {
  // The timer of an earlier timed message must stop here, or it would clear this lasting text when
  // it fires. couleur_message is left alone, so the text appears in the colour of the message
  // before it.
  arreter_minuterie(kTimerStatusMessage);
  message = text;
  aide_devant = false;
  ++numero_du_message;
  message_minute = false;
  carre_du_message = false;
  // Drops a swatch on show so that the text is visible at once. Show_a_message does not do this:
  // there a swatch stays in front until its own timer ends.
  couleur_affichee = false;
  Redraw(-1);
}

void Twindow_Status::Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute) {
  // The text is copied, so the caller's buffer may go after the call.
  message = texte_de(text);
  // A new message is newer than the hint, so it comes to the front; the hint itself is kept and
  // shows again when the message is empty.
  aide_devant = false;
  ++numero_du_message;
  couleur_message = couleur;
  carre_du_message = false;
  delai_message = delai_ms;
  message_minute = minute != 0;
  // An untimed message must not be cleared by the timer of the timed one it replaces.
  if (message_minute) demarrer_minuterie(kTimerStatusMessage, delai_ms);
  else arreter_minuterie(kTimerStatusMessage);
  Redraw(-1);
}

void Twindow_Status::Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute) {
  // The same text again is a report too: a caller asking whether anything
  // reported meanwhile must hear yes.
  ++numero_du_message;
  if (minute != 0) {
    // A repeated text does not restart the timer: sent at 0 ms and again at 3000 ms, it still ends
    // about 5000 ms after the first call. A lasting message with the same text stays lasting.
    if (text == message || text == texte_outil) return;
    Show_a_message(text.c_str(), 5000, couleur, -1);
    return;
  }
  // The message already there keeps its colour and its timer, if one runs.
  if (text == message) return;
  arreter_minuterie(kTimerStatusMessage);
  message = text;
  aide_devant = false;
  // A new text has now advanced the counter by two in this call, as it also does on the timed path
  // through Show_a_message. Compare two readings for a difference; do not use them to count
  // messages.
  ++numero_du_message;
  couleur_message = couleur;
  message_minute = false;
  carre_du_message = false;
  Redraw(-1);
}

void Twindow_Status::Show_a_message_loadstring(std::int32_t id) {
  // Only a different id gets through, even if other messages came in between: ids 7, 7, 9, 7 show
  // three times. The field starts at 0, so a first call with id 0 shows nothing. A refused id does
  // not advance numero_du_message either.
  if (id == dernier_id_loadstring) return;
  dernier_id_loadstring = id;
  Show_a_message_court(Texte_de_la_chaine(id), kStatusRouge, 0);
}

void Twindow_Status::Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage,
                                               bool drapeau) {
  const std::string s = Unit_status::textes::message_et_temps(texte_de(text), ms);
  Show_a_message(s.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur,
                                                      std::int32_t periode, std::int32_t inutilise) {
  // The colour is kept as the swatch's, and the swatch goes with the message.
  couleur_du_carre = couleur;
  Show_a_message(text.c_str(), periode, couleur, -1);
  // Must follow the call above, since Show_a_message clears this flag.
  carre_du_message = true;
}

// ---- colours -----------------------------------------------------------------------

void Twindow_Status::Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms,
                                      const std::string& text) {
  // Recorded before the pointer test, so the last colour pointed at is up to date even when no
  // swatch is shown.
  derniere_couleur_pointee = couleur;
  if (curseur_sur_le_dessin_ou_la_ligne()) return;
  couleur_du_carre = couleur;
  couleur_du_texte_carre = couleur_texte;
  texte_du_carre =
      Unit_status::textes::couleur(couleur, Unit_status::Chercher_le_nom_de_la_couleur(couleur), text);
  couleur_affichee = true;
  // Restarting under the same id replaces the running timer, so a series of colours keeps the
  // swatch up until duree_ms after the last one.
  demarrer_minuterie(kTimerStatusCouleur, duree_ms);
  Redraw(-1);
}

void Twindow_Status::Show_this_color_instead(COLORREF couleur) {
  // couleur_survolee changes only when the pointer is outside both windows, whereas
  // derniere_couleur_pointee is updated by the next call in either case.
  if (!curseur_sur_le_dessin_ou_la_ligne()) couleur_survolee = couleur;
  Show_une_couleur(couleur, kStatusBleu, 3200, std::string());
}

void Twindow_Status::Local_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc) {
  // A null buffer is ignored. Otherwise it must hold the seven characters of the colour and the
  // terminator, 8 bytes, or 9 with the blank.
  if (buffer == nullptr) return;
  local_TcolorRef_to_text_html(couleur, buffer, blanc, true);
}

// ---- times and sizes ---------------------------------------------------------------

void Twindow_Status::Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs) {
  const std::int64_t ecoule = static_cast<std::int64_t>(wutil::GetTickCount()) - debut;
  const std::string s = Unit_status::textes::duree_de_l_operation(
      ecoule, coeurs, trec_pref.bool_check_utilisation_monocoeur != 0, nombre_de_processeurs());
  if (!s.empty()) Show_a_message_court(s, kStatusNoir, -1);
}

void Twindow_Status::Afficher_le_temps_d_execution(std::int32_t ms) {
  const std::string s = Unit_status::textes::temps_d_execution(ms);
  if (!s.empty()) Show_a_message_court(s, kStatusBleu, -1);
}

void Twindow_Status::Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage) {
  // The field keeps the text for the rest of the program after the message has gone;
  // Show_a_message makes its own copy, so emptying the field later does not change the line.
  pc_temp_de_lecture = Unit_status::textes::temps_de_lecture(ms);
  Show_a_message(pc_temp_de_lecture.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, bool ecriture,
                                                      std::int32_t duree_affichage, std::int32_t taille) {
  pc_temp_de_lecture = Unit_status::textes::temps_de_lecture_et_fichier(ms, nom, taille, ecriture);
  Show_a_message(pc_temp_de_lecture.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                                      std::int32_t duree_affichage, bool ecriture) {
  // The bool in third place selects the overload above. With taille there instead, an int, this
  // function would call itself without end.
  Set_temp_de_lecture_and_filename(ms, nom, ecriture, duree_affichage, taille);
}

void Twindow_Status::Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage) {
  const std::string s = Unit_status::textes::taille_du_fichier(taille, plusieurs);
  Show_a_message(s.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur,
                                                       std::int32_t hauteur, std::int32_t duree_affichage) {
  const std::string s = Unit_status::textes::taille_et_resolution(taille, largeur, hauteur);
  Show_a_message(s.c_str(), duree_affichage, kStatusBleu, -1);
}

void Twindow_Status::Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille) {
  const std::string s = Unit_status::textes::facteur_de_zoom(taux, taille.x, taille.y);
  Show_a_message(s.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage) {
  const std::string s = Unit_status::textes::taille_des_donnees(valeur);
  Show_a_message(s.c_str(), duree_affichage, kStatusNoir, -1);
}

void Twindow_Status::Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total,
                                            std::int64_t fait) {
  // Long loops call this instead of returning to the message loop: one
  // message goes through so that the window stays alive.
  MSG msg;
  // Takes at most one message, for any window of this thread. Its handler runs inside this call,
  // so the calling loop must expect program state to change between two steps.
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the loop must still see it
    } else {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  Show_a_message_court(Unit_status::textes::evolution(text, debut, total, fait), kStatusNoir, -1);
}

void Twindow_Status::Afficher_le_triangle(std::int32_t decalage) {
  // Only the state is set here; the service's version also forces the paint.
  triangle_occupe = true;
  decalage_triangle = decalage;
  Redraw(-1);
}

void Twindow_Status::Dimension(const TRect& rect) {
  // Does not repaint, unlike wmStatus_dimension: the new size appears with the next Redraw. Left
  // 100 and right 400 give a width of 300; a width and height both 0 leave the field blank.
  rectangle_largeur_hauteur.x = rect.right - rect.left;
  rectangle_largeur_hauteur.y = rect.bottom - rect.top;
}

// ---- private messages --------------------------------------------------------------

void Twindow_Status::wmStatus_zoom(TMessage& msg) {
  // The zoom tool sends -round(zoom x 100) while dragging; the text shows the value as given.
  libeler_du_zoom = std::to_string(static_cast<std::int32_t>(msg.WParam)) + "%";
  Redraw(-1);
}

void Twindow_Status::wmRozoStatusLine_tools(TMessage& msg) {
  // Four cases follow: -1 with a pointer is a tool text, 5 without one a plain repaint, another id
  // without one a hint from the string table. Any other id with a pointer changes nothing but
  // still repaints.
  const auto id = static_cast<std::int32_t>(msg.WParam);
  if (id == -1 && msg.LParam != 0) {
    // LParam is read as a C string and copied here, so the sender must keep it valid until the
    // message has been handled.
    texte_outil = reinterpret_cast<const char*>(msg.LParam);
    demarrer_minuterie(kTimerStatusOutil, 5000);
  } else if (id == 5 && msg.LParam == 0) {
    // Shows the current text again: a repaint is all it takes.
  } else if (msg.LParam == 0) {
    // A hint goes in front of the message only when it says something new:
    // the tool owner sends the current tool's own text after every drag step,
    // and a tool's report of that step (the hand's distance, a size) must
    // stay readable while the drag lasts.
    std::string t = Texte_de_la_chaine(id);
    if (t != texte_d_aide) {
      // With message_des_outils at 40, a hint with id 40 stays behind the current message and
      // shows only when there is none; id 41 goes in front. An unchanged text does not get here,
      // so it cannot push a newer message back.
      aide_devant = !t.empty() && id != message_des_outils;
      texte_d_aide = std::move(t);
    }
  }
  Redraw(-1);
}

void Twindow_Status::WMStatus_point(TMessage& msg) {
  coordonne = Point_de_la_ligne_d_etat(msg.LParam);
  Redraw(-1);
}

void Twindow_Status::wmStatus_rotation(TMessage& msg) {
  // Tenths of a degree: 455 is painted as 45,5. The value 8000 blanks the field, length included,
  // because the length is painted only beside an angle.
  angle_rotation = static_cast<std::int32_t>(msg.WParam);
  longueur_rotation = static_cast<std::int32_t>(msg.LParam);
  Redraw(-1);
}

void Twindow_Status::wmStatus_dimension(TMessage& msg) {
  rectangle_largeur_hauteur.x = static_cast<std::int32_t>(msg.WParam);
  rectangle_largeur_hauteur.y = static_cast<std::int32_t>(msg.LParam);
  Redraw(-1);
}

// ---- the service the lower layers call -----------------------------------------------

namespace {

// Every call reaches the main frame's status line, and does nothing while
// there is none: the object that installed the service may not be the one
// window_Status names (a test builds several).
class Service_de_la_ligne_d_etat final : public TStatus_line_service {
 public:
  TWinbase* Objet() override { return window_Status; }
  void Show_string(const std::string& text) override {
    if (window_Status != nullptr) window_Status->Show_string(text);
  }
  void Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute) override {
    if (window_Status != nullptr) window_Status->Show_a_message(text, delai_ms, couleur, minute);
  }
  void Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute) override {
    if (window_Status != nullptr) window_Status->Show_a_message_court(text, couleur, minute);
  }
  void Show_a_message_loadstring(std::int32_t id) override {
    if (window_Status != nullptr) window_Status->Show_a_message_loadstring(id);
  }
  void Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage,
                                 bool drapeau) override {
    if (window_Status != nullptr) window_Status->Show_a_message_and_a_time(text, ms, duree_affichage, drapeau);
  }
  void Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms,
                        const std::string& text) override {
    if (window_Status != nullptr) window_Status->Show_une_couleur(couleur, couleur_texte, duree_ms, text);
  }
  void Show_this_color_instead(COLORREF couleur) override {
    if (window_Status != nullptr) window_Status->Show_this_color_instead(couleur);
  }
  void Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur, std::int32_t periode,
                                        std::int32_t inutilise) override {
    if (window_Status != nullptr) window_Status->Show_a_message_cours_and_a_color(text, couleur, periode, inutilise);
  }
  void Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs) override {
    if (window_Status != nullptr) window_Status->Show_time_during_of_operation(debut, coeurs);
  }
  void Afficher_le_temps_d_execution(std::int32_t ms) override {
    if (window_Status != nullptr) window_Status->Afficher_le_temps_d_execution(ms);
  }
  void Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage) override {
    if (window_Status != nullptr) window_Status->Set_temp_de_lecture(ms, duree_affichage);
  }
  void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                        std::int32_t duree_affichage, bool ecriture) override {
    if (window_Status != nullptr)
      window_Status->Set_temp_de_lecture_and_filename(ms, nom, taille, duree_affichage, ecriture);
  }
  void Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille) override {
    if (window_Status != nullptr) window_Status->Set_zoom_factor(taux, duree_affichage, taille);
  }
  void Vider_temp_de_lecture() override {
    // Empties only the kept text; a message already showing it stays until its timer or another
    // message.
    if (window_Status != nullptr) window_Status->pc_temp_de_lecture.clear();
  }
  void Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage) override {
    if (window_Status != nullptr) window_Status->Show_the_File_size(taille, plusieurs, duree_affichage);
  }
  void Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage) override {
    if (window_Status != nullptr) window_Status->Show_the_Data_size(valeur, duree_affichage);
  }
  void Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total,
                              std::int64_t fait) override {
    if (window_Status != nullptr) window_Status->Show_temps_d_evolution(text, debut, total, fait);
  }
  void Redraw(std::int32_t code) override {
    if (window_Status != nullptr) window_Status->Redraw(code);
  }
  void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur, std::int32_t hauteur,
                                         std::int32_t duree_affichage) override {
    if (window_Status != nullptr) window_Status->Show_the_File_size_and_resolution(taille, largeur, hauteur, duree_affichage);
  }
  void Afficher_le_triangle(std::int32_t decalage) override {
    // Needs the window as well as the object: without one the busy state is not even recorded.
    if (!window_Status || !window_Status->hwindow) return;
    window_Status->Afficher_le_triangle(decalage);
    UpdateWindow(window_Status->hwindow);  // the wait that follows holds the message loop
  }
  void Set_triangle_occupe(bool occupe) override {
    if (!window_Status || !window_Status->hwindow) return;
    window_Status->triangle_occupe = occupe;
    InvalidateRect(window_Status->hwindow, nullptr, TRUE);
    // Removing the triangle is painted at once, so it does not linger if the program stays busy;
    // showing it waits for the next paint.
    if (!occupe) UpdateWindow(window_Status->hwindow);
  }
  std::int32_t Message_des_outils() override {
    return window_Status != nullptr ? window_Status->message_des_outils : 0;
  }
  void Set_message_des_outils(std::int32_t code) override {
    if (window_Status == nullptr) return;
    // Another tool: the hint of the one before no longer says what a click does.
    if (code != window_Status->message_des_outils) window_Status->texte_d_aide.clear();
    // Stored after the comparison above, which needs the previous code. Setting the same code
    // again keeps the hint and only repaints.
    window_Status->message_des_outils = code;
    window_Status->Redraw(-1);
  }
  void Invalidate() override {
    if (window_Status != nullptr) window_Status->Invalidate();
  }
  void Dimension(const TRect& rect) override {
    if (window_Status != nullptr) window_Status->Dimension(rect);
  }
  void Show_aide_du_menu(const std::string& text) override {
    if (window_Status == nullptr || window_Status->texte_d_aide == text) return;
    window_Status->texte_d_aide = text;
    // A menu hint always goes in front of the message, with no exception for the tool's own text.
    // An empty text removes the hint and lets what lies behind it show.
    window_Status->aide_devant = !text.empty();
    window_Status->Redraw(-1);
  }
  void wmStatus_zoom(TMessage& msg) override {
    if (window_Status != nullptr) window_Status->wmStatus_zoom(msg);
  }
  void wmStatus_rotation(TMessage& msg) override {
    if (window_Status != nullptr) window_Status->wmStatus_rotation(msg);
  }
  std::uint32_t Numero_du_message() override { return window_Status != nullptr ? window_Status->numero_du_message : 0; }
};

void installer_le_service() {
  // Built once and kept until the program ends, so status_line_service stays valid after any
  // status line is destroyed. Each further construction merely installs the same object again.
  static Service_de_la_ligne_d_etat service;
  status_line_service = &service;
}

}  // namespace

// Neither constructor sets window_Status; until the creator assigns it, the service's calls do
// nothing or return null or 0.
Twindow_Status::Twindow_Status() { installer_le_service(); }

Twindow_Status::Twindow_Status(TWinbase* owner) : SingletonWindowBase(owner) { installer_le_service(); }

Twindow_Status::~Twindow_Status() {
  // The test keeps the destruction of another line from disconnecting the main one. The service
  // stays installed and relies on this null to stop forwarding.
  if (window_Status == this) window_Status = nullptr;
}
