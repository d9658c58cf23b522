// The property console: the drawing's tree and the in-place editing of
// the properties its nodes show.
#include "dialogs/console.h"

#include <algorithm>  // max, min
#include <cctype>     // tolower
#include <cmath>      // lround
#include <cstdio>     // snprintf
#include <cstring>    // strlen
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "dialogs/dialogues_variables.h"  // Genre_de_variable
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine: the docking key
#include "foundation/trace_log.h"        // Trace_log
#include "foundation/trec_pref.h"        // trec_pref
#include "foundation/wutil_files.h"      // verifier_ext
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_des_couleur_window
#include "foundation/u_two_trans.h"       // progress_services: the console bar
#include "foundation/unity.h"            // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "framework/associations.h"      // Ouvrir_avec_de_multiple_programme
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre: where it docks
#include "framework/wmain_services.h"     // wmain_resize
#include "framework/help_pages.h"        // Aide_context, Curseur_du_programme, Show_horloge_curseur
#include "framework/status_line.h"       // Chercher_le_nom_de_la_couleur
#include "model/col_plan_points.h"  // donne_compte_le_nombre_de_point
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/elements_remplaces.h"  // Ecouter_les_elements_remplaces
#include "model/document_export_services.h"  // Nom_du_document
#include "model/deformations.h"          // Tdeform, Sinusoide
#include "model/fitting_deformations.h"  // TDisque_reglable
#include "model/index_color.h"           // T_index_color
#include "model/r_af.h"                  // r_af
#include "model/tool_defaults.h"         // T_forme_cotation
#include "model/selection_list.h"        // tcol_select
#include "model/tforme_dessin.h"         // Tforme_dessin_base
#include "model/tforme_textes.h"         // tforme_text
#include "model/var_nom_qualite.h"
#include "model/wformes.h"
#include "model/wformes2.h"  // tforme_Interpolation, tforme_pavage, tforme_groupe
#include "panels/panneaux_de_mesure.h"   // console_dans_le_cadre
#include "pictures/drawsym.h"  // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // FileExists
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/console_fwd.h"  // console_TreeView1
#include "view/disque_window.h"
#include "view/controles_palette.h"      // TTransparent_slider
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "view/fenetre_des_calques.h"
#include "view/options_palette.h"  // TSmallTransparent_slider
#include "view/outil_palette.h"    // TOutilWindow, TSmallOutilWindow

// The tree shows the drawing as text nodes, some of which carry a pointer to the element or
// deformation they describe. Tree_enum refills it, and TreeView1Click compares the clicked text
// with three tables (numbers, switches, colours) and a few special texts. A switch, a light mode
// or a colour is changed at once, while a number or an arrow style is handed to the scroll bar or
// the list, whose handlers write through donnee_. Where the table row asks for it the shape is
// then recalculated, and both windows are repainted. Since nodes hold bare pointers, the tree, the
// edit state and the pending layers must be dropped together when elements are replaced.
TForm_console* Form_console = nullptr;

namespace {

using Entree = Tarbre_memoire::Entree;

// Height of a tree row and indent of a level. Paint and WMLBUTTONDOWN both compute with them, so
// that a click lands on the row drawn there.
constexpr std::int32_t kLigne = 16, kRetrait = 19;
// The tree's rectangle in client pixels. Paint starts one pixel down and draws whole rows only, so
// 34 rows of 16 fit into the height of 545.
constexpr std::int32_t kArbreX = 5, kArbreY = 64, kArbreW = 264, kArbreH = 545;
constexpr std::int32_t kBarreX = 12, kBarreY = 622, kBarreW = 252, kBarreH = 17;  // the progress bar
// Child window ids. WMCOMMAND recognises the list by its id, while WMHSCROLL recognises the scroll
// bar by its handle.
constexpr std::int32_t kBarre = 3001, kListe = 3002;
// Id of the one-second timer behind the clock; WMtimer ignores other ids.
constexpr UINT kTimerSecondes = 2;
// Degrees in a radian. The scroll bar works in whole degrees and the fields concerned in radians:
// position 90 is stored as 90 / 57.2958 = 1.5708.
constexpr double kDegres = 57.29577951308232;
// Taken during static initialisation, so that the clock counts from the program's start and not
// from the opening of the console.
const DWORD kDebut = GetTickCount();

// The head's buttons: zoom in, zoom out, whole page and zoom on the
// selection post their commands to the drawing window, the next element
// its key (character 167), the preferences send theirs. All but the two
// selection buttons are hidden while a file is read.
struct TBouton_de_tete {
  // Top left corner in client pixels. The side of 22 is not stored: it is written out in Paint,
  // WMMousemove, WMLBUTTONDOWN and Curseur_de_la_zone, which must agree.
  std::int32_t x, y;
  // The WM_COMMAND id for the drawing window, not looked at when caractere is set.
  std::int32_t commande;
  char32_t caractere;  // a key instead of a command
  // Sending waits until the drawing window has handled the command; posting returns at once and
  // lets the click finish first.
  bool envoyer;        // sent, not posted
  // While boutons_visibles is false such a button is not drawn and takes no click, hint or cursor
  // either.
  bool masquable;
  const char* glyphe;
  const char* bulle = nullptr;  // the hint the pointer shows over it
};
// Painting, hit test, hint and cursor all walk this table. The squares must not overlap, because
// WMLBUTTONDOWN does not stop at the first hit: in the upper row 192 + 22 = 214 ends before 220
// begins.
constexpr TBouton_de_tete kBoutonsDeTete[] = {
    {220, 8, 301, 0, false, true, "+"},     {244, 8, 302, 0, false, true, "-"},
    {192, 8, 303, 0, false, true, "[ ]"},   {244, 40, 304, 0, false, false, "S"},
    {216, 40, 0, 167, false, false, ">"},   {188, 40, 280, 0, true, true, "P", "Préférence"},
};

// Byte-wise prefix test. A text shorter than the prefix gives false and an empty prefix gives
// true; accented letters must be encoded alike on both sides.
bool commence(const std::string& t, const std::string& p) { return t.compare(0, p.size(), p) == 0; }

// A switch's node is its label alone, or followed by " : " and its state
// (or by the state right after a label ending in "="): "Rayon : 1" is the
// ray effect's switch, "Rayon de cette sphère = ..." only tells a radius.
bool noeud_de_bascule(const std::string& t, const std::string& label) {
  if (!commence(t, label)) return false;
  // The label alone, or any text after a label that ends in "=".
  if (t.size() == label.size() || (!label.empty() && label.back() == '=')) return true;
  // The text is longer than the label here, so the start position is valid. For the label
  // "Relief", the text "Relief : 1" passes and "Relief angle: 30°" does not, as " a" differs from
  // " :".
  return t.compare(label.size(), 2, " :") == 0;
}

std::string n(std::int32_t v) { return std::to_string(v); }

// These casts give null when the node is of another class or is itself null. The table functions
// below dereference the result unchecked and rely on `porte` having been asked first.
tforme_color* element(node* d) { return dynamic_cast<tforme_color*>(d); }
TForme* forme(node* d) { return dynamic_cast<TForme*>(d); }
tforme_text* texte_de(node* d) { return dynamic_cast<tforme_text*>(d); }
Tforme_dessin_base* dessin(node* d) { return dynamic_cast<Tforme_dessin_base*>(d); }
Tdeform* deformation(node* d) { return dynamic_cast<Tdeform*>(d); }

// A numeric property: how the scroll bar's position is read from the field
// and written back, and how the node and the value label read afterwards.
struct TNumerique {
  // Start of the node texts this row answers to, and also the key by which ScrollBar_valueChange
  // finds the row again.
  const char* label;
  // Bounds of the scroll bar. A stored value outside them is shown clamped, but the field keeps it
  // until the bar is moved.
  std::int32_t minimum, maximum;
  // Must have answered true before lire or ecrire is called.
  std::function<bool(node*)> porte;  // the node's object carries the field
  std::function<std::int32_t(node*)> lire;
  std::function<void(node*, std::int32_t)> ecrire;
  // Used only while choisi still points at the node being edited.
  std::function<std::string(node*, std::int32_t)> noeud;   // the node's text after a change
  std::function<std::string(node*, std::int32_t)> valeur;  // the value label; nil: unchanged
  // What a change entails: non repaints only, oui calls calcul on the object itself, parent calls
  // it on the shape that owns the deformation.
  enum { non, oui, parent } recalcul;
};

// Turns a cast into the yes/no question `porte` asks: does this node have the wanted class?
template <class F>
std::function<bool(node*)> si(F f) {
  return [f](node* d) { return f(d) != nullptr; };
}

// The two strings are captured by value because the returned function lives on in a static table,
// long after the caller's strings are gone.
std::function<std::string(node*, std::int32_t)> texte_fixe(const std::string& avant, const std::string& apres) {
  return [avant, apres](node*, std::int32_t p) { return avant + n(p) + apres; };
}

// Built at the first call and never changed afterwards, so TreeView1Click may keep a pointer to a
// row. The order of rows is no priority there: the longest label wins, and only equal lengths fall
// to the earlier row.
const std::vector<TNumerique>& numeriques() {
  static const std::vector<TNumerique> t = [] {
    std::vector<TNumerique> v;
    auto el = si(element);
    // Makes a row for an integer held directly in tforme_color. The field is reached through a
    // member pointer and its value goes to the scroll bar without conversion.
    auto champ = [&](const char* label, std::int32_t mini, std::int32_t maxi, std::int32_t tforme_color::*f,
                     const std::string& avant, const std::string& apres, const std::string& unite, bool recalcul) {
      v.push_back({label, mini, maxi, el, [f](node* d) { return element(d)->*f; },
                   [f](node* d, std::int32_t p) { element(d)->*f = p; }, texte_fixe(avant, apres),
                   texte_fixe(" ", unite), recalcul ? TNumerique::oui : TNumerique::non});
    };
    // The field is a byte, 0 to 255, and the scroll bar a percentage. Writing truncates and
    // reading rounds, which brings each percentage back unchanged: 50 is stored as 127, and 127 *
    // 100 / 255 = 49.8 reads as 50.
    v.push_back({"Transparence", 0, 100, el,
                 [](node* d) { return std::int32_t(pas_round(element(d)->transparent * 100.0 / 255.0)); },
                 [](node* d, std::int32_t p) { element(d)->transparent = std::uint8_t(p * 255 / 100); },
                 texte_fixe("Transparence: ", "%"), texte_fixe(" ", "%"), TNumerique::non});
    // The value label takes the plural only above one: " 0 étape", " 1 étape", " 2 étapes".
    v.push_back({"Nombre d'étape de la bordure", 0, 500, el, [](node* d) { return element(d)->etape; },
                 [](node* d, std::int32_t p) { element(d)->etape = p; },
                 texte_fixe("Nombre d'étape de la bordure: ", ""),
                 [](node*, std::int32_t p) { return " " + n(p) + " étape" + (p > 1 ? "s" : ""); }, TNumerique::non});
    champ("Epaisseur de Bordure", 0, 5000, &tforme_color::bordure, "Epaisseur de Bordure: ", "", " 1/10 mm", false);
    champ("Épaisseur Variable", 0, 1000, &tforme_color::epaisseur_went, "Épaisseur Variable: ", "", " 1/10 mm", false);
    // Like champ, but for fields inside a nested record, which a plain member pointer to
    // tforme_color cannot reach. `f` returns a reference, so the same function serves reading and
    // writing. With twips set, the value is converted on the way out and back again on the way in.
    auto rec = [&](const char* label, std::int32_t mini, std::int32_t maxi, std::function<std::int32_t&(tforme_color&)> f,
                   const std::string& avant, const std::string& apres, const std::string& unite, bool recalcul,
                   bool twips = false) {
      v.push_back({label, mini, maxi, el,
                   [f, twips](node* d) {
                     const std::int32_t x = f(*element(d));
                     return twips ? log_pouce_to_10mm(double(x)) : x;
                   },
                   [f, twips](node* d, std::int32_t p) { f(*element(d)) = twips ? _10mm_to_log_pouce(p) : p; },
                   texte_fixe(avant, apres), texte_fixe(" ", unite), recalcul ? TNumerique::oui : TNumerique::non});
    };
    rec("Taille du contour", 0, 5000, [](tforme_color& e) -> std::int32_t& { return e.rec_outline.border_outline_size; },
        "Taille du contour: ", "", " 1/10 mm", true);
    rec("Rayon angle", 0, 360, [](tforme_color& e) -> std::int32_t& { return e.rec_rayon.rayon_direction; },
        "Rayon angle: ", "", "°", true);
    rec("Relief angle", 0, 360, [](tforme_color& e) -> std::int32_t& { return e.rec_relief.angle; }, "Relief angle: ",
        "°", "°", true);
    // Makes a row for a text attribute. The label is reused as the front of the new node text,
    // which is why it carries its "=": "Pourcent=" with 80 gives "Pourcent=80%".
    auto txt = [&](const char* label, std::int32_t mini, std::int32_t maxi, std::int32_t r_af::*f,
                   const std::string& apres) {
      v.push_back({label, mini, maxi, si(texte_de), [f](node* d) { return texte_de(d)->af.raf.*f; },
                   [f](node* d, std::int32_t p) { texte_de(d)->af.raf.*f = p; }, texte_fixe(label, apres),
                   texte_fixe(" ", apres), TNumerique::oui});
    };
    txt("Taille=", 0, 3200, &r_af::taille, "");
    txt("Pourcent=", 0, 500, &r_af::pourcent, "%");
    // The slant may be negative, so the bar is shifted by 80: the field runs from -80 to 80 while
    // the bar runs from 0 to 160. Position 95 stores 15 and shows "Italique=15%".
    v.push_back({"Italique=", 0, 160, si(texte_de), [](node* d) { return texte_de(d)->af.raf.italique + 80; },
                 [](node* d, std::int32_t p) { texte_de(d)->af.raf.italique = p - 80; },
                 [](node*, std::int32_t p) { return "Italique=" + n(p - 80) + "%"; },
                 [](node*, std::int32_t p) { return " " + n(p - 80) + "%"; }, TNumerique::oui});
    txt("Interlettre=", 0, 200, &r_af::interlettre, "");
    rec("Relief longeur", 0, 5000, [](tforme_color& e) -> std::int32_t& { return e.rec_relief.longeur; },
        "Relief longeur: ", "", "", true);
    rec("Relief lumière", 80, 200, [](tforme_color& e) -> std::int32_t& { return e.rec_relief.lumiere; },
        "Relief lumière: ", "%", "%", false);
    rec("Relief minimum", 0, 100, [](tforme_color& e) -> std::int32_t& { return e.rec_relief.minimum; },
        "Relief minimum: ", "%", "%", false);
    rec("Ombre angle", 0, 360, [](tforme_color& e) -> std::int32_t& { return e.rec_ombre.angle; }, "Ombre angle: ", "°",
        "°", true);
    // The last `true` turns on the unit conversion: the bar and the node show the converted
    // length, not the stored number.
    rec("Ombre longeur", 0, 1000, [](tforme_color& e) -> std::int32_t& { return e.rec_ombre.longeur; },
        "Ombre longeur: ", "", "", true, true);
    rec("Ombre decalage", 0, 1000, [](tforme_color& e) -> std::int32_t& { return e.rec_ombre.decalage; },
        "Ombre decalage: ", "", "", true, true);
    rec("Lumière angle", 0, 360, [](tforme_color& e) -> std::int32_t& { return e.rec_lumiere.angle; },
        "Lumière angle: ", "°", "", false);
    rec("Lumière longeur", 0, 100, [](tforme_color& e) -> std::int32_t& { return e.rec_lumiere.longeur; },
        "Lumière longeur: ", "", "", false);
    champ("Épaisseur", 0, 1000, &tforme_color::epaisseur, "Épaisseur: ", "", " 1/10 mm", false);
    // Edits the same field as the "Épaisseur" row above, but here the shape is recalculated as
    // well.
    champ("Gradian Stroke", 0, 1000, &tforme_color::epaisseur, "Gradian Stroke=", "", "", true);
    rec("Relief décalage de la lumière", 0, 360,
        [](tforme_color& e) -> std::int32_t& { return e.rec_relief.decalage_lumiere; }, "Relief décalage de la lumière=",
        "°", "°", true);
    rec("Relief Ray numbre boucle", 0, 100,
        [](tforme_color& e) -> std::int32_t& { return e.rec_relief.edit_nombre_boucle; }, "Relief Ray numbre boucle= ",
        "", "", true);
    rec("Le contour est une sinusoïde", 0, 32,
        [](tforme_color& e) -> std::int32_t& { return e.rec_outline.border_outline_sinusoidale; },
        "Le contour est une sinusoïde=", "", "", true);
    // The cotation rows need a Tforme_dessin_base. The arrow size goes through the unit conversion
    // in both directions, the arrow angle below does not.
    v.push_back({"Cotation taille flèche", 0, 999, si(dessin),
                 [](node* d) { return log_pouce_to_10mm(double(dessin(d)->cotation.cota_taille)); },
                 [](node* d, std::int32_t p) { dessin(d)->cotation.cota_taille = _10mm_to_log_pouce(p); },
                 texte_fixe("Cotation taille flèche=", ""), texte_fixe(" ", ""), TNumerique::oui});
    v.push_back({"Cotation angle flèche", 0, 180, si(dessin), [](node* d) { return dessin(d)->cotation.cota_angle; },
                 [](node* d, std::int32_t p) { dessin(d)->cotation.cota_angle = p; },
                 texte_fixe("Cotation angle flèche=", "°"), texte_fixe(" ", "°"), TNumerique::oui});
    // The casts used by single rows are small lambdas copied into each function, since the table
    // outlives this initialiser.
    auto inter = [](node* d) { return dynamic_cast<tforme_Interpolation*>(d); };
    v.push_back({"Intermédiaire", 0, 600, si(inter), [inter](node* d) { return inter(d)->nb_forme_intermediaire; },
                 [inter](node* d, std::int32_t p) { inter(d)->nb_forme_intermediaire = p; },
                 texte_fixe("Intermédiaire=", ""), texte_fixe(" ", ""), TNumerique::oui});
    auto disque = [](node* d) { return dynamic_cast<TDisque_reglable*>(d); };
    // Radians in the field, whole degrees on the bar; rounding on reading hides the error of the
    // division. The null `valeur` leaves the value label empty, and the change recalculates the
    // shape the disc belongs to.
    v.push_back({"Disque angle départ=", 0, 360, si(disque),
                 [disque](node* d) { return std::int32_t(pas_round(disque(d)->angle_debut * kDegres)); },
                 [disque](node* d, std::int32_t p) { disque(d)->angle_debut = p / kDegres; },
                 texte_fixe("Disque angle départ=", "°"), nullptr, TNumerique::parent});
    v.push_back({"Disque angle de fin=", 0, 360, si(disque),
                 [disque](node* d) { return std::int32_t(pas_round(disque(d)->angle_fin * kDegres)); },
                 [disque](node* d, std::int32_t p) { disque(d)->angle_fin = p / kDegres; },
                 texte_fixe("Disque angle de fin=", "°"), nullptr, TNumerique::parent});
    // One row for x and one for y. The label handed to the row must be a literal because
    // TNumerique keeps only the pointer, while `rot` may be a local string because texte_fixe
    // copies it.
    for (const char* axe : {"x", "y"}) {
      const bool x = axe[0] == 'x';
      auto lire = [x](node* d) { return x ? deformation(d)->x : deformation(d)->y; };
      auto ecrire = [x](node* d, std::int32_t p) { (x ? deformation(d)->x : deformation(d)->y) = p; };
      const std::string rot = std::string("Rotation centre ") + axe + "=";
      v.push_back({x ? "Rotation centre x=" : "Rotation centre y=", 0, 10000, si(deformation), lire, ecrire,
                   texte_fixe(rot, ""), nullptr, TNumerique::parent});
    }
    // `valeur` is taken as an angle in radians here and as a plain length in "Valeur rayon="
    // below. The node's text, not the object, decides which reading applies.
    v.push_back({"Rotation angle=", 0, 360, si(deformation),
                 [](node* d) { return std::int32_t(pas_round(deformation(d)->valeur * kDegres)); },
                 [](node* d, std::int32_t p) { deformation(d)->valeur = p / kDegres; },
                 texte_fixe("Rotation angle=", "°"), nullptr, TNumerique::parent});
    // Same fields x and y as the rotation centre above, but these rows also show the number in the
    // value label.
    for (const char* axe : {"x", "y"}) {
      const bool x = axe[0] == 'x';
      auto lire = [x](node* d) { return x ? deformation(d)->x : deformation(d)->y; };
      auto ecrire = [x](node* d, std::int32_t p) { (x ? deformation(d)->x : deformation(d)->y) = p; };
      const std::string pos = std::string("Position ") + axe + "=";
      v.push_back({x ? "Position x=" : "Position y=", 0, 10000, si(deformation), lire, ecrire, texte_fixe(pos, ""),
                   texte_fixe(" ", ""), TNumerique::parent});
    }
    // The fraction is cut off when the value is read, so 12.7 shows as 12, and moving the bar
    // stores whole numbers.
    v.push_back({"Valeur rayon=", 0, 10000, si(deformation),
                 [](node* d) { return std::int32_t(deformation(d)->valeur); },
                 [](node* d, std::int32_t p) { deformation(d)->valeur = p; }, texte_fixe("Valeur rayon=", ""),
                 texte_fixe(" ", ""), TNumerique::parent});
    // The period and the amplitude of a sinusoid are kept as positions inside its Rec_sinus
    // record, and are copied one to one.
    auto sinus = [](node* d) { return dynamic_cast<Sinusoide*>(d); };
    v.push_back({"Nb Période=", 0, 32, si(sinus), [sinus](node* d) { return sinus(d)->Rec_sinus.scroll_h.Position; },
                 [sinus](node* d, std::int32_t p) { sinus(d)->Rec_sinus.scroll_h.Position = p; },
                 texte_fixe("Nb Période=", ""), texte_fixe(" ", ""), TNumerique::parent});
    v.push_back({"Amplitude=", 0, 100, si(sinus), [sinus](node* d) { return sinus(d)->Rec_sinus.scroll_v.Position; },
                 [sinus](node* d, std::int32_t p) { sinus(d)->Rec_sinus.scroll_v.Position = p; },
                 texte_fixe("Amplitude=", ""), texte_fixe(" ", ""), TNumerique::parent});
    return v;
  }();
  return t;
}

// A switch: flips its field and answers the new state; false from `porte`
// when the node's object has no such field.
struct TBascule {
  // Also the front of the text written after a click, as in "Contour : 1".
  const char* label;
  std::function<bool(node*)> porte;
  std::function<bool(node*)> basculer;
  // Same meaning as in TNumerique.
  enum { non, oui, parent } recalcul;
};

// A LongBool uses -1, all bits set, for true as Pascal does. Any non-zero value counts as on and
// becomes 0. The new value is returned so that the caller can show it.
LongBool flip(LongBool& b) { return b = b ? 0 : -1; }
bool flip(bool& b) { return b = !b; }

// Built once, like the numeric table. The labels may begin alike ("Relief", "Relief avec TLS"), as
// noeud_de_bascule wants the state right after the label.
const std::vector<TBascule>& bascules() {
  static const std::vector<TBascule> t = [] {
    std::vector<TBascule> v;
    auto el = si(element);
    // Makes a row for a flag of tforme_color; unless asked otherwise the change only repaints.
    auto e = [&](const char* label, std::function<bool(tforme_color&)> f, bool recalcul = false) {
      v.push_back({label, el, [f](node* d) { return f(*element(d)); }, recalcul ? TBascule::oui : TBascule::non});
    };
    auto sinus = [](node* d) { return dynamic_cast<Sinusoide*>(d); };
    // The label ends in "=", so noeud_de_bascule accepts whatever state follows it directly.
    v.push_back({"Symetrique=", si(sinus), [sinus](node* d) { return flip(sinus(d)->Rec_sinus.check_pisur2) != 0; },
                 TBascule::parent});
    e("Relief de multiple couleur", [](tforme_color& f) { return flip(f.rec_relief.check_multiple_color_relief) != 0; });
    e("Relief transition du chemin", [](tforme_color& f) { return flip(f.rec_relief.Check_transition_du_chemin) != 0; });
    // This field is a plain bool, which selects the other flip overload; the rows with "!= 0" work
    // on LongBool fields.
    e("Afficher rectangle d'encadrement", [](tforme_color& f) { return flip(f.show_rect_cadre); });
    // The same flag decides in couleur_du_noeud whether the "Couleur cocarde" node gets a swatch.
    e("Cocarde", [](tforme_color& f) { return flip(f.avec_bordure); });
    e("Rayon avec TLS", [](tforme_color& f) { return flip(f.rec_rayon.rayon_check_hls); });
    e("Rayon avec Exp", [](tforme_color& f) { return flip(f.rec_rayon.rayon_check_exp); });
    e("Relief avec TLS", [](tforme_color& f) { return flip(f.rec_relief.Check_relief_HLS) != 0; });
    e("Relief qui s'estompe", [](tforme_color& f) { return flip(f.rec_relief.check_qui_sestompe) != 0; });
    e("Relief ondulatoire", [](tforme_color& f) { return flip(f.rec_relief.relief_ondulatoire) != 0; });
    e("Relief symétrique", [](tforme_color& f) { return flip(f.rec_relief.relief_symetrique) != 0; });
    e("Relief simple profondeur", [](tforme_color& f) { return flip(f.rec_relief.relief_simple_profondeur) != 0; });
    e("Relief Roue de paon relier", [](tforme_color& f) { return flip(f.rec_relief.relief_Roue_de_paon_relier) != 0; });
    e("Le contour avec une répartition HLS",
      [](tforme_color& f) { return flip(f.rec_outline.border_outline_repartition_hls) != 0; });
    e("Gradian fin", [](tforme_color& f) { return flip(f.rec_gradian.gradian_avec_finesse) != 0; });
    e("Gradian Hue lum sat", [](tforme_color& f) { return flip(f.rec_gradian.gradian_tls) != 0; });
    // The `activer` switches of the gradient, the outline, the shadow, the relief and the ray
    // recalculate the shape. The one of the light, further down, only repaints.
    e("Gradian border", [](tforme_color& f) { return flip(f.rec_gradian.activer) != 0; }, true);
    e("Contour", [](tforme_color& f) { return flip(f.rec_outline.activer) != 0; }, true);
    e("Le contour avec des couleurs HLS",
      [](tforme_color& f) { return flip(f.rec_outline.border_outline_with_hls_color) != 0; });
    // Two flags move together: the HLS colours take the new state of the luminous border.
    // Switching the border off therefore also switches the HLS colours off, even if they had been
    // turned on by their own node.
    e("Le contour avec une bordure lumineuse", [](tforme_color& f) {
      const LongBool b = flip(f.rec_outline.border_outline_lighty);
      f.rec_outline.border_outline_with_hls_color = b;
      return b != 0;
    });
    e("Le contour comme illuminé",
      [](tforme_color& f) { return flip(f.rec_outline.border_outline_show_the_way_as_a_light) != 0; });
    e("Le contour comme une progression externe",
      [](tforme_color& f) { return flip(f.rec_outline.border_outline_progress_outside) != 0; });
    e("Le contour est connecté", [](tforme_color& f) { return flip(f.rec_outline.outline_border_relier) != 0; });
    e("Relief Roue de paon bordure", [](tforme_color& f) { return flip(f.rec_relief.relief_Roue_de_paon_bordure) != 0; });
    e("Relief Roue de paon", [](tforme_color& f) { return flip(f.rec_relief.relief_Roue_de_paon) != 0; });
    e("Relief Rayon sinusoïdale", [](tforme_color& f) { return flip(f.rec_relief.relief_Ray_sinusoidal) != 0; });
    e("Ombre sinusoïdale", [](tforme_color& f) { return flip(f.rec_ombre.sinus) != 0; });
    e("Ombre", [](tforme_color& f) { return flip(f.rec_ombre.activer) != 0; }, true);
    e("Relief", [](tforme_color& f) { return flip(f.rec_relief.activer) != 0; }, true);
    e("Rayon", [](tforme_color& f) { return flip(f.rec_rayon.activer) != 0; }, true);
    // Makes a row for a cotation flag. These need a Tforme_dessin_base and all recalculate the
    // shape.
    auto cot = [&](const char* label, LongBool T_forme_cotation::*f) {
      v.push_back({label, si(dessin), [f](node* d) { return flip(dessin(d)->cotation.*f) != 0; }, TBascule::oui});
    };
    cot("Cotation inversée", &T_forme_cotation::bool_check_inverse);
    cot("Cotation fermer", &T_forme_cotation::bool_check_ferme);
    cot("Cotation coloré", &T_forme_cotation::bool_check_colore);
    cot("Cotation multiligne", &T_forme_cotation::bool_check_multiligne);
    cot("Cotation avec des taquets", &T_forme_cotation::bool_check_Taquet);
    cot("Cotation avec libellé", &T_forme_cotation::bool_check_cote);
    e("Lumière", [](tforme_color& f) { return flip(f.rec_lumiere.activer) != 0; });
    auto pavage = [](node* d) { return dynamic_cast<tforme_pavage*>(d); };
    v.push_back({"Répartition Masqué", si(pavage), [pavage](node* d) { return flip(pavage(d)->masked); },
                 TBascule::non});
    return v;
  }();
  return t;
}

// A colour property: the field it edits and whether the dialog starts on it.
struct TCouleur {
  const char* label;
  bool texte_entier;  // the whole node text must equal the label
  std::function<bool(node*)> porte;
  // Returns a reference, so that the swatch can read the field and the colour dialog can write it
  // through one function.
  std::function<std::uint32_t&(node*)> champ;
  // When false, the dialog opens on the colour last chosen through the console instead of the
  // field's own value.
  bool depart_sur_la_valeur;
};

// Used by TreeView1Click to find the field to edit and by couleur_du_noeud to find the swatch to
// draw.
const std::vector<TCouleur>& couleurs() {
  static const std::vector<TCouleur> t = [] {
    auto el = si(element);
    // Several labels lead to the one colour field of a T_index_color and differ only in the colour
    // the dialog starts on.
    auto stop = [](node* d) { return dynamic_cast<T_index_color*>(d); };
    // None of these labels is the beginning of another, so a text can match one row at most and
    // their order is free.
    return std::vector<TCouleur>{
        {"Couleur contour", true, el, [](node* d) -> std::uint32_t& { return element(d)->couleur_pinceau; }, false},
        {"Couleur remplissage", true, el, [](node* d) -> std::uint32_t& { return element(d)->brush1.lbColor; }, false},
        {"Couleur cocarde", true, el, [](node* d) -> std::uint32_t& { return element(d)->border_color; }, false},
        {"Couleur du cadre", true, el,
         [](node* d) -> std::uint32_t& { return element(d)->show_rect_cadre_avec_cette_couleur; }, false},
        {"Couleur de la cocarde", false, si(stop), [stop](node* d) -> std::uint32_t& { return stop(d)->color; }, true},
        {"Couleur de perpectives", false, si(stop), [stop](node* d) -> std::uint32_t& { return stop(d)->color; }, false},
        {"Couleur des ombres", false, si(stop), [stop](node* d) -> std::uint32_t& { return stop(d)->color; }, false},
        {"Couleur dégradé", false, si(stop), [stop](node* d) -> std::uint32_t& { return stop(d)->color; }, true},
        {"Lumière couleur", false, el, [](node* d) -> std::uint32_t& { return element(d)->rec_lumiere.Color; }, true},
        {"Relief color", false, el, [](node* d) -> std::uint32_t& { return element(d)->rec_relief.color; }, true},
        {"Ombre couleur avant", false, el,
         [](node* d) -> std::uint32_t& { return element(d)->rec_ombre.color_devant; }, true},
        {"Ombre couleur arriere", false, el,
         [](node* d) -> std::uint32_t& { return element(d)->rec_ombre.color_fond; }, true},
    };
  }();
  return t;
}

// The position in this list is the value stored in cotation.debut. It gives the node's text and
// the order of the drop-down list, so entries must not be moved. Its length is repeated as 13 in
// TreeView1Click and as the limit 12 in ComboBox_arrow_styleChange.
const char* const kDebuts[13] = {"Cotation commencement abscent",
                                 "Cotation commencer avec une flèche",
                                 "Cotation commencer avec un cercle",
                                 "Cotation commencer avec un triangle",
                                 "Cotation commencer avec un losange",
                                 "Cotation commencer avec un carré",
                                 "Cotation commencer avec une plume",
                                 "Cotation commencer avec une prise femelle",
                                 "Cotation commencer avec une prise male",
                                 "Cotation commencer avec une prise de terre",
                                 "Cotation commencer en forme de rateau",
                                 "Cotation commencer avec une règlette",
                                 "Cotation commencer avec ligne incliné"};
// Positions 0 to 10 are the values of cotation.fin, but the last entry, at position 11, stands for
// style 12. Both the filling of the list and its change handler translate that one.
const char* const kFins[12] = {"Cotation terminale absente",
                               "Cotation terminale avec une flèche",
                               "Cotation terminale avec un cercle",
                               "Cotation terminale avec un triangle",
                               "Cotation terminale avec un losange",
                               "Cotation terminale avec un carre",
                               "Cotation terminale avec une plume",
                               "Cotation terminale prise femelle",
                               "Cotation terminale prise male",
                               "Cotation terminale prise terre",
                               "Cotation terminale en forme de rateau",
                               "Cotation terminale ligne incliné"};

// The colour a swatch shows for a node, false when it shows none.
bool couleur_du_noeud(const Entree& e, COLORREF& c) {
  // The cast is unchecked: the tree must have stored a node that is still alive. That is why the
  // tree is emptied when elements are replaced.
  node* d = static_cast<node*>(e.objet);
  // Headings and count lines are added without an object and have no colour.
  if (d == nullptr) return false;
  // Variables come first and do not depend on the node's text; a negative kind means a variable
  // without a swatch.
  if (auto* q = dynamic_cast<Tvar_nom_qualite*>(d)) {
    if (Genre_de_variable(q) < 0) return false;
    c = q->couleur;
    return true;
  }
  // This text is in no table: its swatch shows the pen colour, but a click opens no dialog.
  if (commence(e.texte, "Couleur cotation")) {
    if (tforme_color* f = element(d)) {
      c = f->couleur_pinceau;
      return true;
    }
    return false;
  }
  // Only the beginning of the text is compared here, even for rows marked texte_entier.
  for (const TCouleur& k : couleurs()) {
    if (!commence(e.texte, k.label) || !k.porte(d)) continue;
    // No swatch while the cocarde is switched off. The label is made a std::string because
    // comparing two char pointers would compare addresses.
    if (std::string(k.label) == "Couleur cocarde" && !element(d)->avec_bordure) return false;
    c = k.champ(d);
    return true;
  }
  return false;
}

// The tool palette's transparency slider shows the transparency the console
// gives (p percent): the large palette's slider counts 0 .. 255 from
// transparent, the compact one's 0 .. 1 from opaque.
void Suivre_la_transparence(TDisque_window* w, std::int32_t p) {
  // The console can be used before the drawing window has a tool palette.
  if (w == nullptr || w->window_outils == nullptr) return;
  Ttool_drawing* outils = w->window_outils.get();
  if (auto* petite = dynamic_cast<TSmallOutilWindow*>(outils)) {
    if (TSmallTransparent_slider* s = petite->SmallTransparent_slider) {
      // The compact slider counts the other way round: 30 percent transparent puts it at 0.7.
      s->position = 1.0 - p / 100.0;
      // The control object can exist without a window, and InvalidateRect with a null handle would
      // repaint the whole desktop.
      if (s->hwindow != nullptr) InvalidateRect(s->hwindow, nullptr, FALSE);
    }
  } else if (typeid(*outils) == typeid(TOutilWindow)) {
    // Reached only when the palette is exactly a TOutilWindow, which makes the static_cast right;
    // a class derived from it is left alone.
    if (TTransparent_slider* s = static_cast<TOutilWindow*>(outils)->transparent_button) {
      // Integer scale 0 to 255, truncated: 30 percent gives 76.
      s->position_transparent = p * 255 / 100;
      if (s->hwindow != nullptr) InvalidateRect(s->hwindow, nullptr, FALSE);
    }
  }
}

// The drawing window's paint reports its time and the element count.
void Temps_d_affichage(std::int32_t ms, std::int32_t nombre) {
  // The constructor installs this function as a hook. A hidden console ignores the report and does
  // not store the figures.
  TForm_console* c = Form_console;
  if (c == nullptr || c->hwindow == nullptr || !IsWindowVisible(c->hwindow)) return;
  c->Edit_tick = ms;
  c->Edit_nombre_figure = nombre;
  // No background erase is asked for, because Paint fills the whole client area itself.
  InvalidateRect(c->hwindow, nullptr, FALSE);
}

}  // namespace


// ---- the form ----------------------------------------------------------------------------------

TForm_console::TForm_console(TDisque_window* fenetre) : Twindow(fenetre), fenetre_(fenetre) {
  // The hooks below capture nothing and look up Form_console at each call, so they follow the
  // latest form and do nothing once it is gone.
  Form_console = this;
  console_TreeView1 = &arbre;
  console_temps_d_affichage = Temps_d_affichage;
  // The drawing window's Remplir_le_tree_exploration.
  console_remplir_l_arbre = [](HWND fenetre, tcol_plan* dessin) {
    if (Form_console != nullptr) Form_console->Tree_enum(fenetre, dessin);
  };
  // A bar switched on in a hidden console does not count as visible.
  progress_services.console_bar_visible = [] {
    return Form_console != nullptr && Form_console->Visible() && Form_console->ProgressBar1.visible;
  };
  // The values are stored as they come. Paint copes with a position outside the range and with an
  // empty range.
  progress_services.set_console_bar = [](std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
    if (Form_console == nullptr) return;
    Form_console->ProgressBar1.minimum = minimum;
    Form_console->ProgressBar1.maximum = maximum;
    Form_console->ProgressBar1.position = position;
    Form_console->Invalider_la_barre();
  };
  // A background of 0 is not drawn as black: Paint reads it as "use the button face colour".
  progress_services.show_console_bar = [](bool montrer, COLORREF fond) {
    if (Form_console == nullptr) return;
    Form_console->ProgressBar1.visible = montrer;
    Form_console->ProgressBar1.fond = fond;
    Form_console->Invalider_la_barre();
  };
  console_boutons = [](bool montrer) {
    if (Form_console == nullptr) return;
    if (montrer)
      Form_console->afficher_les_boutons();
    else
      Form_console->cacher_les_bouton();
  };
  // The tree points at elements and layers of the drawing shown: it is
  // emptied when they are replaced (undo, a drawing read or new, a layer
  // deleted).
  ecoute_des_elements_ = Ecouter_les_elements_remplaces([this](const tcol_plan& dessin) {
    // The notice may concern another drawing, so the addresses are compared. The lambda holds
    // `this`, which is why the destructor must end the listening.
    if (fenetre_ != nullptr && &dessin == fenetre_->wmsg.col_dessin) Oublier_le_calque(nullptr);
  });
  // -1 stands for a missing key. If either coordinate is missing, both fall back to the default
  // place.
  std::int32_t x = RegGetPrivateProfileInt("Zizire N°15", "console_gauche", -1);
  std::int32_t y = RegGetPrivateProfileInt("Zizire N°15", "console_haut", -1);
  // The wanted client area, enlarged by the frame and caption of the chosen styles. Called from a
  // constructor, Getstyle and Getexstyle resolve to the versions of this class.
  RECT cadre{0, 0, 272, 694};
  AdjustWindowRectEx(&cadre, Getstyle(), FALSE, Getexstyle());
  const std::int32_t w = cadre.right - cadre.left, h = cadre.bottom - cadre.top;
  if (x == -1 || y == -1) {
    // Default place near the top right, held at 0 or more on a narrow screen. A form 280 wide on a
    // screen of 1920 starts at 1620.
    x = std::max(0, GetSystemMetrics(SM_CXSCREEN) - w - 20);
    y = 40;
  } else {
    // A position saved on a larger screen is pulled back until the right and bottom edges fit.
    x = std::min(GetSystemMetrics(SM_CXSCREEN) - w, x);
    y = std::min(GetSystemMetrics(SM_CYSCREEN) - h, y);
  }
  create("Console", x, y, w, h, true, false, nullptr, 0);
}

TForm_console::~TForm_console() {
  // First of all, since the listener would otherwise reach into a form being destroyed.
  Ne_plus_ecouter_les_elements_remplaces(ecoute_des_elements_);
  if (console_dans_le_cadre == this) console_dans_le_cadre = nullptr;
  // Cleared only if it still means this form; a form created later has put itself there.
  if (Form_console == this) Form_console = nullptr;
  if (console_TreeView1 == &arbre) console_TreeView1 = nullptr;
  // The hooks are shared by all forms, so they are taken away only when no other form has taken
  // over.
  if (Form_console == nullptr) {
    console_temps_d_affichage = nullptr;
    console_remplir_l_arbre = nullptr;
    console_boutons = nullptr;
    progress_services.console_bar_visible = nullptr;
    progress_services.set_console_bar = nullptr;
    progress_services.show_console_bar = nullptr;
  }
}

std::string TForm_console::GetClassName() { return "TFORM_CONSOLE"; }
// WS_CLIPCHILDREN keeps Paint, which fills the whole client area, from drawing over the scroll bar
// and the list.
DWORD TForm_console::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN; }
// A tool window has no button in the taskbar. Ancrer_dans_le_cadre removes both styles when
// docking.
DWORD TForm_console::Getexstyle() { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST; }

void TForm_console::Setupwindow() {
  Twindow::Setupwindow();
  // Both controls are created without WS_VISIBLE and appear only when a clicked node needs them.
  // The bar ends at x = 229, which leaves room for the value Paint writes at 232.
  ScrollBar_value = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_HORZ, 12, 644, 217, 17, hwindow,
                                    reinterpret_cast<HMENU>(kBarre), nullptr, nullptr);
  // For a drop-down list the height of 300 includes the opened list, not just the closed box.
  ComboBox_arrow_style = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 12, 668, 257,
                                         300, hwindow, reinterpret_cast<HMENU>(kListe), nullptr, nullptr);
  // Drives the clock alone; WMtimer repaints its box once a second.
  SetTimer(hwindow, kTimerSecondes, 1000, nullptr);
}

// IsWindowVisible also looks at the parents, so a docked console in a hidden frame counts as
// hidden.
bool TForm_console::Visible() const { return hwindow != nullptr && IsWindowVisible(hwindow); }

void TForm_console::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  if (ancree) return;  // the keys keep where the floating form stood
  RECT r{};
  // Screen coordinates, the same kind the constructor uses when it reads the keys back.
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileString("Zizire N°15", "console_gauche", std::to_string(r.left).c_str());
  RegWritePrivateProfileString("Zizire N°15", "console_haut", std::to_string(r.top).c_str());
}

// Dragging the left or top edge moves the corner as well, so the position is saved again.
void TForm_console::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  wmmove(msg);
}

// The base method is not called, so the window and the object live on and
// Afficher_ou_cacher_la_console can show them again.
void TForm_console::wmclose(TMessage&) {
  // Closing only hides the form.
  RegWritePrivateProfileString("Console", "console au démarage", "Non");
  ShowWindow(hwindow, SW_HIDE);
  // The menu item's check mark follows the visibility; Afficher_ou_cacher_la_console sets it.
  if (fenetre_ != nullptr && fenetre_->un_menu != nullptr)
    CheckMenuItem(fenetre_->un_menu, kCmdConsole, MF_BYCOMMAND | MF_UNCHECKED);
  if (ancree) wmain_resize();  // its column goes
}

void TForm_console::afficher_les_boutons() {
  // Read by Paint, the hit test, the hint and the cursor, so one flag takes the buttons out
  // everywhere.
  boutons_visibles = true;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForm_console::cacher_les_bouton() {
  boutons_visibles = false;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForm_console::Ancrer_dans_le_cadre() {
  TWinbase* cadre = Fenetre_cadre();
  // A second call does nothing, and without a frame window the form stays floating.
  if (ancree || hwindow == nullptr || cadre == nullptr || cadre->hwindow == nullptr) return;
  // The caption, the system menu and the always-on-top state belong to the
  // floating form; docked, the "Arborescence" bar stands for them.
  const bool visible = IsWindowVisible(hwindow) != 0;
  // The styles change before SetParent, because Windows wants WS_CHILD set and WS_POPUP cleared
  // when a window is given a parent. Setting GWL_STYLE replaces all the bits, so WS_VISIBLE has to
  // be carried over by hand.
  SetWindowLongA(hwindow, GWL_EXSTYLE, 0);
  SetWindowLongA(hwindow, GWL_STYLE, WS_CHILD | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0));
  SetParent(hwindow, cadre->hwindow);
  ancree = true;
  // Set before the frame is laid out again. A hidden console is docked without a new layout, which
  // Afficher_ou_cacher_la_console asks for once it has shown the form.
  console_dans_le_cadre = this;
  if (visible) wmain_resize();
}

void TForm_console::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command itself, so they are masked off before comparing.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    wmclose(msg);
    // Marked as handled without reaching the default procedure, which would answer with a WM_CLOSE
    // of its own.
    msg.Result = 1;
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

const char* TForm_console::Curseur_de_la_zone(std::int32_t x, std::int32_t y) const {
  // Half-open rectangle: the left and top edges belong to it, the right and bottom ones do not, as
  // in the hit tests elsewhere.
  auto dans = [x, y](std::int32_t gauche, std::int32_t haut, std::int32_t largeur, std::int32_t hauteur) {
    return x >= gauche && x < gauche + largeur && y >= haut && y < haut + hauteur;
  };
  // Buttons come before the help square, the order clicks follow too. In a client area 272 wide,
  // that square covers x 252 to 268 and overlaps the button at 244 to 265.
  for (const TBouton_de_tete& b : kBoutonsDeTete)
    if ((!b.masquable || boutons_visibles) && dans(b.x, b.y, 22, 22)) return "IDC_ARROW";
  // The display time and the element count are read-only edits.
  if (dans(104, 12, 62, 21) || dans(104, 40, 53, 21)) return "IDC_IBEAM";
  // Without a window the rectangle stays empty, and no point with x from 0 up falls in the help
  // square.
  RECT client{};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  // The same square as in WMLBUTTONDOWN; both must change together.
  if (x >= client.right - 20 && x <= client.right - 4 && y >= 6 && y <= 22) return "HELP_CURSOR";
  return "IDC_ARROW";
}

void TForm_console::WMMousemove(TMessage& msg) {
  Twindow::WMMousemove(msg);
  // LOWORD is unsigned, so the cast to 16 signed bits is needed to keep positions left of or above
  // the client area negative.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  for (const TBouton_de_tete& b : kBoutonsDeTete) {
    // Buttons without a hint, and those hidden at the moment, leave the displayed text alone.
    if (b.bulle == nullptr || (b.masquable && !boutons_visibles)) continue;
    if (x >= b.x && x < b.x + 22 && y >= b.y && y < b.y + 22) Unit_status::Show_string(b.bulle);
  }
}

void TForm_console::WMSetcursor(TMessage& msg) {
  POINT p{0, 0};
  HCURSOR c = nullptr;
  // Only the client area is handled. The tests run in order: the point is converted only once it
  // has been read, and a failure leaves `c` null.
  if (LOWORD(msg.LParam) == HTCLIENT && GetCursorPos(&p) && ScreenToClient(hwindow, &p))
    c = Curseur_du_programme(Curseur_de_la_zone(p.x, p.y));
  // Outside the client area, or without a cursor of that name, the base class decides.
  if (c == nullptr) {
    Twindow::WMSetcursor(msg);
    return;
  }
  SetCursor(c);
  // TRUE tells Windows that the cursor is set and stops further processing.
  msg.Result = TRUE;
}

void TForm_console::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerSecondes || !Visible()) return;
  // The clock's box as Paint draws it, 280 to 350 by 10 to 28, with one pixel more to the right
  // and below. The rest of the form is not repainted each second.
  RECT r{280, 10, 351, 29};
  InvalidateRect(hwindow, &r, FALSE);
}

std::vector<Entree*> TForm_console::Lignes_visibles() const {
  std::vector<Entree*> v;
  // Depth first: a node, then its children if it is unfolded. The position in the list is the row
  // number Paint and WMLBUTTONDOWN work with, and the root itself is not a row. A std::function is
  // needed because the lambda calls itself.
  std::function<void(const Entree&)> marcher = [&](const Entree& e) {
    for (const auto& c : e.enfants) {
      v.push_back(c.get());
      if (c->deplie) marcher(*c);
    }
  };
  // The pointers returned are good only until the tree changes, so the callers ask for a new list
  // each time.
  marcher(arbre.racine);
  return v;
}

Entree* TForm_console::ajouter_l_entete(TCalque* c, std::int32_t index) {
  // Values other than 0 and 1 read as "Filaire ", and for 2 the name of the layer's colour is
  // added.
  std::string etat = c->visible == 0 ? "Invisible" : c->visible == 1 ? "Visible" : "Filaire ";
  if (c->visible == 2) etat += Unit_status::Chercher_le_nom_de_la_couleur(c->color_by_layer);
  // The null object marks a heading, on which TreeView1Click has nothing to edit.
  auto* tete = Tarbre_memoire::de(arbre.AddChildObject(nullptr, "calque '" + c->nom + "' " + etat, nullptr));
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  // Only the active layer gets a line about its selection.
  if (plan != nullptr && index == plan->index_actif) {
    const std::int32_t s = c->count_sel();
    arbre.AddChildObject(tete, s == 0   ? "Aucun élément n'est sélectionné sur ce schéma !"
                               : s == 1 ? "Un élément sélectionné"
                                        : "Nombre d'éléments sélectionnés = " + n(s),
                         nullptr);
  }
  // Put in front of the selection line added just before, so the number of elements is read first.
  arbre.AddChildObjectFirst(tete,
                            c->count() == 0 ? "Aucun élément ne se trouve sur ce schéma!"
                                            : "Nombre  éléments sur ce calque " +
                                                  Convertir_ce_numerique_en_string_separer_par_des_points(c->count(), true),
                            nullptr);
  return tete;
}

void TForm_console::ajouter_la_selection(TCalque* c, Entree* tete) {
  const std::int32_t s = c->count_sel();
  // One device context serves the whole loop. Catching errors per element keeps a failing one from
  // skipping ReleaseDC.
  HDC dc = GetDC(hwindow);
  // At most seven elements are listed in full, from the last of them back to the first: with 12
  // selected, positions 6 down to 0. The lines further down still name the index of each selected
  // element.
  for (std::int32_t k = std::min(s, 7) - 1; k >= 0; --k) {
    // The selection holds positions in the layer, not elements; a missing entry or element is
    // passed over.
    tindex* t = c->col_select ? c->col_select->At(k) : nullptr;
    TForme* f = t != nullptr ? c->forme(t->pos) : nullptr;
    if (f == nullptr) continue;
    try {
      // The comparison is with the exact class: the flag is false for a tforme_groupe and true for
      // other classes, including those derived from it.
      f->Tree_enum(dc, &arbre, tete, typeid(*f) != typeid(tforme_groupe), 0, true, 1);
    } catch (...) {
      // A failing element leaves the rest of the tree.
      Signaler_l_echec("Arbre de l'élément « " + std::string(f->name) + " »");
    }
  }
  ReleaseDC(hwindow, dc);
  const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  if (s > 1) {
    Entree* sel = Tarbre_memoire::de(arbre.AddChildObject(tete, "Sélection", nullptr));
    for (std::int32_t k = 0; k < s; ++k) {
      tindex* t = c->col_select->At(k);
      if (t == nullptr) continue;
      arbre.AddChildObject(sel, zorid ? "N° d'indexation = " + n(t->pos) : "Index = " + n(t->pos) + "°", nullptr);
    }
    // Up to ten indices are shown at once; a longer list stays folded.
    if (s < 11) arbre.Expand(sel);
  } else if (s == 1 && c->col_select->At(0) != nullptr) {
    arbre.AddChildObject(tete, "Sélection avec un index égal à N°" + n(c->col_select->At(0)->pos), nullptr);
  }
}

void TForm_console::ajouter_le_calque(TCalque* c, std::int32_t index, bool selection_seule) {
  if (c == nullptr) return;
  // When all layers are listed, an empty one gets no heading. With the selection alone, the active
  // layer has its heading even if it is empty.
  if (!selection_seule && c->count() == 0) return;
  // A layer of 201 elements is still listed in full, one of 202 shows its selection only.
  if (selection_seule || c->count() > 201) {
    ajouter_la_selection(c, ajouter_l_entete(c, index));
    return;
  }
  // The heading now, its elements when it is opened (the first layer's at
  // once: it opens with the tree).
  en_attente_.emplace_back(ajouter_l_entete(c, index), c);
}

void TForm_console::ajouter_les_elements(TCalque* c, Entree* tete) {
  HDC dc = GetDC(hwindow);
  bool signale = false;  // one report for the layer
  // At least 1, so that a layer with a single element does not divide by zero. With 87 elements
  // the divisor is 86, and element 43 reports 43 * 100 / 86 = 50 percent.
  const std::int32_t dernier = std::max(1, c->count() - 1);
  const bool horloge = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    // The hourglass follows the part of the layer listed.
    if (horloge && i % 22 == 21) Show_horloge_curseur(std::int32_t(std::int64_t(i) * 100 / dernier));
    // An empty place in the layer is skipped and the numbering goes on.
    TForme* f = c->forme(i);
    if (f == nullptr) continue;
    try {
      f->Tree_enum(dc, &arbre, tete, typeid(*f) != typeid(tforme_groupe), 0, true, 1);
    } catch (...) {
      // A failing element leaves the rest of the tree.
      if (!signale) Signaler_l_echec("Arbre de l'élément « " + std::string(f->name) + " »");
      signale = true;
    }
  }
  ReleaseDC(hwindow, dc);
}

void TForm_console::Deplier(Entree* noeud, bool ouvrir) {
  if (noeud == nullptr) return;
  if (ouvrir) {
    // A layer's heading waits in en_attente_ until it is first opened. Nodes that are not there
    // only change their fold state.
    for (auto i = en_attente_.begin(); i != en_attente_.end(); ++i) {
      if (i->first != noeud) continue;
      TCalque* c = i->second;
      // The layer was copied out first, as erasing invalidates the iterator. Removing the entry
      // before the filling means that a heading is filled once at most.
      en_attente_.erase(i);
      // The layer is still the drawing's (a layer deleted since lets the
      // whole tree go first, but a drawing read anew would not).
      tcol_plan* plan = fenetre_ != nullptr ? fenetre_->wmsg.col_dessin : nullptr;
      bool present = false;
      // `c` may be stale, so it is only compared with the layers of the current drawing and not
      // dereferenced until one matches.
      for (std::int32_t k = 0; plan != nullptr && k < plan->compte_tout_les_plans() && !present; ++k)
        present = plan->calque(k) == c;
      if (present) ajouter_les_elements(c, noeud);
      // Needed after the erase: the loop must not advance the invalid iterator.
      break;
    }
  }
  noeud->deplie = ouvrir;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForm_console::Tree_enum(HWND, tcol_plan* plan) {
  // A hidden console does no work. Whoever shows it has to call this afterwards, as
  // Afficher_ou_cacher_la_console does.
  if (!Visible()) return;
  const DWORD t0 = GetTickCount();
  // The edit state, choisi and the waiting layers point at nodes or elements, so they are reset
  // before the nodes are freed.
  effacer_l_edition();
  choisi = nullptr;
  en_attente_.clear();
  arbre.racine.enfants.clear();
  premiere_ligne_ = 0;
  if (plan != nullptr) {
    // 1, also the value when the key is absent, lists only the selection of the active layer;
    // another value lists all the layers.
    const bool selection = RegGetPrivateProfileInt("Zizire 15", "Afficher tous les éléments", 1) == 1;
    if (selection) {
      ajouter_le_calque(plan->calque_actif(), plan->index_actif, true);
    } else {
      try {
        // An exception ends the loop at the layer that raised it; the layers already added remain.
        for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) ajouter_le_calque(plan->calque(i), i, false);
      } catch (...) {
        // The layers read so far stay.
        Signaler_l_echec("Arbre des calques du dessin");
      }
    }
    // Added after the layers, this line makes sure that the root has at least one child.
    arbre.AddChildObject(nullptr, donne_compte_le_nombre_de_point(*plan), nullptr);
    if (!arbre.racine.enfants.empty()) {
      Entree* premier = arbre.racine.enfants[0].get();
      // Goes through Deplier, which fills the first layer if it is waiting. The other headings
      // stay folded and cost nothing until they are opened.
      Deplier(premier, true);
      if (selection) {
        for (auto& e : premier->enfants) arbre.Expand(e.get());
        if (arbre.racine.enfants.size() >= 4) arbre.Expand(arbre.racine.enfants[3].get());
      }
      choisi = premier;
    }
    // Counted over all the layers, whatever part of them the tree lists.
    Edit_nombre_figure = 0;
    for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i)
      if (TCalque* c = plan->calque(i)) Edit_nombre_figure += c->count();
  }
  // The time taken by the listing, shown until the drawing window's next paint reports its own.
  Edit_tick = std::int32_t(GetTickCount() - t0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// The argument is not looked at, so a null layer will do. References to nodes and elements go
// first, then the nodes themselves.
void TForm_console::Oublier_le_calque(TCalque*) {
  // The tree may hold any of the layer's elements: it lets them all go.
  effacer_l_edition();
  choisi = nullptr;
  en_attente_.clear();
  arbre.racine.enfants.clear();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForm_console::effacer_l_edition() {
  edition = TEdition_console{};
  // With donnee_ null, a scroll or list message arriving late finds nothing to change, as both
  // handlers test for it. choisi is left to the caller.
  donnee_ = nullptr;
  Label_value.clear();
  if (ScrollBar_value != nullptr) ShowWindow(ScrollBar_value, SW_HIDE);
  if (ComboBox_arrow_style != nullptr) ShowWindow(ComboBox_arrow_style, SW_HIDE);
}

// An edit shows in two places, so both the drawing and the tree are repainted.
void TForm_console::redessiner(bool) {
  if (fenetre_ != nullptr) fenetre_->Invalidate();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForm_console::TreeView1Click(Entree* noeud) {
  effacer_l_edition();
  // Numbers and arrow styles keep this node so that their handlers can rewrite its text. Switches,
  // light modes and colours clear it when they are done.
  choisi = noeud;
  // A heading or a count line is merely highlighted.
  if (noeud == nullptr || noeud->objet == nullptr || fenetre_ == nullptr) return;
  node* d = static_cast<node*>(noeud->objet);
  // A reference into the node: once noeud->texte is assigned, `t` reads the new text. The branches
  // that rewrite it return without using `t` again.
  const std::string& t = noeud->texte;
  // The longest label that starts the text wins ("Épaisseur Variable"
  // before "Épaisseur", "Relief angle" before "Relief").
  std::size_t meilleur = 0;
  // The three tables compete through `meilleur`, and a later match clears the earlier pointers, so
  // at most one of these is set in the end. For "Relief angle: 30°" the numeric row wins, and the
  // switch "Relief" does not even match.
  const TNumerique* num = nullptr;
  const TBascule* bas = nullptr;
  const TCouleur* coul = nullptr;
  for (const auto& k : numeriques())
    if (commence(t, k.label) && std::strlen(k.label) > meilleur && k.porte(d)) {
      meilleur = std::strlen(k.label);
      num = &k;
    }
  // The stricter test lets a switch take only its own node and not a property whose name begins
  // with the same word.
  for (const auto& k : bascules())
    if (noeud_de_bascule(t, k.label) && std::strlen(k.label) > meilleur && k.porte(d)) {
      meilleur = std::strlen(k.label);
      bas = &k;
      num = nullptr;
    }
  for (const auto& k : couleurs())
    if ((k.texte_entier ? t == k.label : commence(t, k.label)) && std::strlen(k.label) > meilleur && k.porte(d)) {
      meilleur = std::strlen(k.label);
      coul = &k;
      num = nullptr;
      bas = nullptr;
    }
  // These texts are in no table. The return inside the loop limits a click to one step.
  for (const char* lum : {"Lumière binaire", "Lumière parallèle", "Lumière oblique"})
    if (commence(t, lum) && std::strlen(lum) > meilleur && element(d) != nullptr) {
      TRec_lumiere& l = element(d)->rec_lumiere;
      const std::string s = lum;
      // The click moves on to the next mode, in the order binaire, parallèle, oblique and back to
      // binaire. A click on "Lumière binaire" sets paralelle to -1 and the two others to 0, so
      // exactly one flag is on.
      l.binaire = s == "Lumière oblique" ? -1 : 0;
      l.paralelle = s == "Lumière binaire" ? -1 : 0;
      l.oblique = s == "Lumière parallèle" ? -1 : 0;
      noeud->texte = s == "Lumière binaire" ? "Lumière parallèle" : s == "Lumière parallèle" ? "Lumière oblique"
                                                                                          : "Lumière binaire";
      choisi = nullptr;
      edition.genre = TEdition_console::lumiere;
      redessiner(false);
      return;
    }
  if (num != nullptr) {
    edition.genre = TEdition_console::numerique;
    edition.label = num->label;
    edition.minimum = num->minimum;
    edition.maximum = num->maximum;
    // Clamped for the scroll bar only; the object is not written until the bar moves.
    edition.position = std::max(num->minimum, std::min(num->maximum, num->lire(d)));
    // The object ScrollBar_valueChange will write to. Together with edition.label it is all the
    // handler needs.
    donnee_ = d;
    if (ScrollBar_value != nullptr) {
      // No redraw with the range; the next call sets the thumb and draws both at once.
      SetScrollRange(ScrollBar_value, SB_CTL, edition.minimum, edition.maximum, FALSE);
      SetScrollPos(ScrollBar_value, SB_CTL, edition.position, TRUE);
      ShowWindow(ScrollBar_value, SW_SHOW);
    }
    // Rows without `valeur` leave the label empty, as effacer_l_edition cleared it above.
    if (num->valeur) Label_value = num->valeur(d, edition.position);
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  if (bas != nullptr) {
    edition.genre = TEdition_console::bascule;
    edition.label = bas->label;
    // The field changes here, at the click itself; what follows only brings the shape and the text
    // up to date.
    const bool etat = bas->basculer(d);
    if (bas->recalcul == TBascule::oui) {
      if (TForme* f = forme(d)) f->calcul();
    } else if (bas->recalcul == TBascule::parent) {
      // A deformation cannot be recalculated alone: the shape in its `parent` does it, if that is
      // a TForme.
      if (Tdeform* k = deformation(d); k != nullptr)
        if (TForme* f = dynamic_cast<TForme*>(k->parent)) f->calcul();
    }
    // The text keeps the form noeud_de_bascule accepts, so the next click on the node switches
    // back.
    noeud->texte = std::string(bas->label) + " : " + (etat ? "1" : "0");
    choisi = nullptr;
    redessiner(false);
    fenetre_->Selection_changer(true, T_afficher, T_Set_dirty);
    return;
  }
  if (coul != nullptr) {
    edition.genre = TEdition_console::couleur;
    edition.label = coul->label;
    // Kept from one click to the next and shared by all colour nodes, which makes it easy to give
    // several elements one colour. It is 0, black, until a colour is chosen.
    static COLORREF derniere = 0;
    COLORREF c = coul->depart_sur_la_valeur ? coul->champ(d) : derniere;
    // Cancelling leaves the field and `derniere` as they were.
    if (!Affiche_le_dialogue_des_couleur_window(hwindow, c)) return;
    derniere = c;
    coul->champ(d) = c;
    // Giving a fill colour also closes an open drawing that can be closed, and the outline is then
    // recalculated.
    if (std::string(coul->label) == "Couleur remplissage")
      if (auto* p = dynamic_cast<Tforme_dessin*>(d); p != nullptr && p->fermable()) {
        p->fermer_dessin();
        p->calcul();
      }
    if (auto* stop = dynamic_cast<T_index_color*>(d);
        stop != nullptr && std::string(coul->label) == "Couleur de la cocarde" && stop->pos != 0 && stop->pos != 1000) {
      // The stop's place is then edited with the scroll bar.
      edition.genre = TEdition_console::numerique;
      // This label is not in the numeric table; ScrollBar_valueChange tests for it before
      // searching there. Stops at 0 and 1000, the two ends, are excluded above and keep their
      // place.
      edition.label = "Position du dégradé";
      edition.minimum = 0;
      edition.maximum = 1000;
      edition.position = stop->pos;
      donnee_ = d;
      if (ScrollBar_value != nullptr) {
        SetScrollRange(ScrollBar_value, SB_CTL, 0, 1000, FALSE);
        SetScrollPos(ScrollBar_value, SB_CTL, stop->pos, TRUE);
        ShowWindow(ScrollBar_value, SW_SHOW);
      }
    }
    choisi = nullptr;
    redessiner(false);
    return;
  }
  const bool debut = [&] {
    for (const char* l : kDebuts)
      if (commence(t, l)) return true;
    return false;
  }();
  // One more text is accepted here than kFins lists, so that a node reading "Cotation terminale
  // règlette" also opens the list.
  const bool fin = [&] {
    for (const char* l : kFins)
      if (commence(t, l)) return true;
    return commence(t, "Cotation terminale règlette");
  }();
  // The object is checked as well as the text, because `dessin(d)` is dereferenced below without
  // another test.
  if ((debut || fin) && dessin(d) != nullptr) {
    edition.genre = TEdition_console::fleche;
    edition.mode_fleche = debut ? 1 : 2;
    donnee_ = d;
    choisi = noeud;
    if (ComboBox_arrow_style != nullptr) {
      // The same control serves starts and ends, so the items of the previous click have to go
      // first.
      SendMessageA(ComboBox_arrow_style, CB_RESETCONTENT, 0, 0);
      const std::int32_t nb = debut ? 13 : 12;
      for (std::int32_t i = 0; i < nb; ++i)
        SendMessageA(ComboBox_arrow_style, CB_ADDSTRING, 0, LPARAM(debut ? kDebuts[i] : kFins[i]));
      std::int32_t actuel = debut ? dessin(d)->cotation.debut : dessin(d)->cotation.fin;
      // The reverse of the translation in ComboBox_arrow_styleChange: end style 12 is the list's
      // last item, number 11.
      if (!debut && actuel == 12) actuel = 11;
      // Selecting from code sends no CBN_SELCHANGE, so opening the list does not alter the
      // drawing.
      SendMessageA(ComboBox_arrow_style, CB_SETCURSEL, WPARAM(actuel), 0);
      ShowWindow(ComboBox_arrow_style, SW_SHOW);
    }
    return;
  }
  if (t == "Ouvrir l'image") {
    auto* b = dynamic_cast<Tforme_TBitMap*>(d);
    if (b == nullptr) return;
    edition.genre = TEdition_console::image;
    const std::string f = b->nom_de_l_image;
    std::string bas_de_casse = f;
    // tolower is undefined for negative values, which accented letters have where char is signed;
    // hence the cast.
    for (char& ch : bas_de_casse) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The extension is looked for anywhere in the lower-case name, and only if the file exists.
    // The first one found is used.
    for (const char* ext : {".bmp", ".jpg", ".jpeg", ".gif", ".png", ".tga"})
      if (FileExists(f) && bas_de_casse.find(ext) != std::string::npos) {
        // ".jpeg" is handed on as ".jpg", so both spellings lead to the same associated programs.
        const std::string e = std::string(ext) == ".jpeg" ? ".jpg" : ext;
        // Without a loaded bitmap the size is given as 0 by 0.
        const std::int32_t w = b->BitMap ? b->BitMap->Width() : 0, h = b->BitMap ? b->BitMap->Height() : 0;
        Ouvrir_avec_de_multiple_programme(hwindow, e, f, w, h);
        return;
      }
    // The file is missing or has another extension: the picture held by the element is offered for
    // saving instead.
    Enregistrer_l_image(*b);
  }
}

void TForm_console::Enregistrer_l_image(Tforme_TBitMap& b) {
  if (b.BitMap == nullptr) return;
  // Proposed: the drawing's own name with ".bmp", in the folder last used
  // for bitmaps.
  std::string propose;
  // Both kinds of slash count as separators: "C:\plans\maison" becomes "maison", and a name
  // without a folder is kept whole. An unnamed drawing proposes nothing.
  if (!Nom_du_document.empty()) {
    const std::string::size_type p = Nom_du_document.find_last_of("\\/");
    propose = p == std::string::npos ? Nom_du_document : Nom_du_document.substr(p + 1);
    verifier_ext(propose, ".bmp");
  }
  // The buffer starts as zeros and string::copy adds no terminator; stopping one byte short keeps
  // a long name terminated.
  char nom[kTailleNomEnregistrement] = {};
  propose.copy(nom, sizeof nom - 1);
  const std::string dossier = TDisque_window_base::Lecture_du_chemin("bmp");
  // The filter is made of description and pattern pairs separated by zero bytes and ends with two
  // of them. Cancelling leaves everything as it was.
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(),
                                            "Fichiers Bitmap *.bmp\0*.bmp\0Tous les fichiers *.*\0*.*\0\0", "bmp",
                                            "Enregistrer l'image de cet élément"))
    return;
  const std::string f = nom;
  Invalidate_les_panneaux();
  Trace_log("Exporter", f);
  // The folder is remembered once a file is chosen, before it is known whether the writing
  // succeeds.
  TDisque_window_base::Enregistrer_ce_chemin("bmp", f);
  // Nothing written: the element keeps its picture, the previous file
  // stays whole and the user is told which file and why.
  if (!Ecrire_l_export(hwindow, f, [&](const std::string& t) { b.BitMap->SaveToFile(t); })) return;
  Ouvrir_avec_de_multiple_programme(hwindow, ".bmp", f, b.BitMap->Width(), b.BitMap->Height());
  choisi = nullptr;
  redessiner(false);
}

bool TOpenDialog_console::Execute(HWND owner) {
  std::string filtre;
  // Builds the zero-separated list the Windows dialog reads; the last zero, added after the loop,
  // closes it. A std::string can hold the embedded zeros, and c_str() passes them all on.
  for (const auto& [description, motif] : Filter) filtre += description + '\0' + motif + '\0';
  filtre += '\0';
  // Zero-filled and copied one byte short, so a name over 1023 bytes is cut but stays terminated.
  char nom[1024] = {};
  FileName.copy(nom, sizeof nom - 1);
  std::int32_t index = 1;
  if (!Affiche_le_dialogue_de_lecture(owner, nom, InitialDir.c_str(), filtre.c_str(), DefaultExt.c_str(), false,
                                      sizeof nom, Title.empty() ? nullptr : Title.c_str(), index))
    return false;
  // Only an accepted dialog changes FileName; after a cancel it still holds the proposal.
  FileName = nom;
  return true;
}

void TForm_console::ScrollBar_valueChange(std::int32_t position) {
  // Drops a message that comes when no number is being edited or its object has been let go.
  if (edition.genre != TEdition_console::numerique || donnee_ == nullptr) return;
  // Clamped again here, as a caller other than WMHSCROLL may pass any position.
  position = std::max(edition.minimum, std::min(edition.maximum, position));
  edition.position = position;
  // The gradient stop has no row in the table and is settled first. Its place counts in
  // thousandths, so 375 shows as " 37%" after the integer division.
  if (auto* stop = dynamic_cast<T_index_color*>(donnee_); stop != nullptr && edition.label == "Position du dégradé") {
    stop->pos = position;
    Label_value = " " + n(position / 10) + "%";
    redessiner(false);
    return;
  }
  // The row is found again by label and class, the two conditions that chose it at the click.
  for (const auto& k : numeriques()) {
    if (edition.label != k.label || !k.porte(donnee_)) continue;
    k.ecrire(donnee_, position);
    // Without this the tool palette's slider would go on showing the old transparency.
    if (edition.label == "Transparence") Suivre_la_transparence(fenetre_, position);
    // Keeps the start of the node's text, so that another click finds the same property.
    if (choisi != nullptr) choisi->texte = k.noeud(donnee_, position);
    if (k.valeur) Label_value = k.valeur(donnee_, position);
    if (k.recalcul == TNumerique::oui) {
      if (TForme* f = forme(donnee_)) f->calcul();
    } else if (k.recalcul == TNumerique::parent) {
      if (Tdeform* d = deformation(donnee_))
        if (TForme* f = dynamic_cast<TForme*>(d->parent)) f->calcul();
    }
    // One row is enough: a second match would write the field again.
    break;
  }
  redessiner(true);
}

void TForm_console::ComboBox_arrow_styleChange(std::int32_t index) {
  Tforme_dessin_base* d = dessin(donnee_);
  // CB_GETCURSEL answers -1 when nothing is selected. 12 is the last start style; the shorter end
  // list has its own limit below.
  if (edition.genre != TEdition_console::fleche || d == nullptr || index < 0 || index > 12) return;
  if (edition.mode_fleche == 1) {
    // The text comes from the list that gives the style its number, so node and field agree.
    if (choisi != nullptr) choisi->texte = kDebuts[index];
    d->cotation.debut = index;
  } else {
    if (index > 11) return;
    if (choisi != nullptr) choisi->texte = kFins[index];
    // The end list has no "règlette": its last item is style 12.
    d->cotation.fin = index == 11 ? 12 : index;
  }
  // The ends belong to the computed outline, which must be redone before it is painted.
  if (TForme* f = forme(donnee_)) f->calcul();
  redessiner(true);
}

void TForm_console::WMHSCROLL(TMessage& msg) {
  // The bar's own messages carry its handle in LParam; scroll messages from elsewhere are ignored.
  if (reinterpret_cast<HWND>(msg.LParam) != ScrollBar_value || ScrollBar_value == nullptr) return;
  std::int32_t p = GetScrollPos(ScrollBar_value, SB_CTL);
  switch (LOWORD(msg.WParam)) {
    case SB_LINELEFT: p -= 1; break;
    case SB_LINERIGHT: p += 1; break;
    case SB_PAGELEFT: p -= 10; break;
    case SB_PAGERIGHT: p += 10; break;
    case SB_THUMBPOSITION:
    // While the thumb is dragged the position comes with the message in 16 signed bits, enough for
    // the largest range here, 10000.
    case SB_THUMBTRACK: p = std::int16_t(HIWORD(msg.WParam)); break;
    default: break;
  }
  // Steps of 1 or 10 may pass the ends: at position 3 of a range starting at 0, a page to the left
  // gives -7, which becomes 0.
  p = std::max(edition.minimum, std::min(edition.maximum, p));
  // A scroll bar control does not keep the new thumb position by itself; the program has to set
  // it.
  SetScrollPos(ScrollBar_value, SB_CTL, p, TRUE);
  ScrollBar_valueChange(p);
}

void TForm_console::WMVSCROLL(TMessage&) {}

void TForm_console::WMCOMMAND(TMessage& msg) {
  // Sent when the user picks an item, after the selection has changed, so CB_GETCURSEL already
  // gives the new one.
  if (LOWORD(msg.WParam) == kListe && HIWORD(msg.WParam) == CBN_SELCHANGE)
    ComboBox_arrow_styleChange(std::int32_t(SendMessageA(ComboBox_arrow_style, CB_GETCURSEL, 0, 0)));
}

void TForm_console::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  RECT client{};
  GetClientRect(hwindow, &client);
  // A button lies over the help square when the form is narrow: the
  // button takes the click.
  bool sur_un_bouton = false;
  for (const TBouton_de_tete& b : kBoutonsDeTete) {
    // Without a drawing window there is nobody to receive the command, and the buttons take no
    // click.
    if (x < b.x || x >= b.x + 22 || y < b.y || y >= b.y + 22 || fenetre_ == nullptr) continue;
    if (b.masquable && !boutons_visibles) continue;
    sur_un_bouton = true;
    // A button with a character acts as if its key had been typed in the drawing window.
    if (b.caractere != 0)
      PostMessageA(fenetre_->hwindow, WM_CHAR, WPARAM(b.caractere), 0);
    else if (b.envoyer)
      SendMessageA(fenetre_->hwindow, WM_COMMAND, WPARAM(b.commande), 0);
    else
      PostMessageA(fenetre_->hwindow, WM_COMMAND, WPARAM(b.commande), 0);
  }
  if (!sur_un_bouton && x >= client.right - 20 && x <= client.right - 4 && y >= 6 && y <= 22) Aide_context(1150);
  if (x >= kArbreX && x < kArbreX + kArbreW && y >= kArbreY && y < kArbreY + kArbreH) {
    const auto lignes = Lignes_visibles();
    // The inverse of Paint's row placing: a click at y = 100 gives (100 - 64) / 16 = 2, the third
    // row shown.
    const std::int32_t i = premiere_ligne_ + (y - kArbreY) / kLigne;
    // Clicks below the last row do nothing and keep the current edit.
    if (i >= 0 && i < std::int32_t(lignes.size())) {
      Entree* e = lignes[std::size_t(i)];
      std::int32_t niveau = 0;
      // The depth is the number of ancestors below the root, so a top-level node has level 0.
      for (Entree* p = e->parent; p != nullptr && p != &arbre.racine; p = p->parent) ++niveau;
      const std::int32_t bx = kArbreX + 2 + niveau * kRetrait;
      // The sensitive strip is 12 pixels wide although the box drawn is 9. A waiting layer has its
      // box too, thanks to the count line under its heading.
      if (!e->enfants.empty() && x >= bx && x < bx + 12) {
        choisi = e;
        // May add children, after which `lignes` no longer matches the tree; it is not used again.
        Deplier(e, !e->deplie);
      } else {
        TreeView1Click(e);
      }
    }
  }
  // A click anywhere in the console brings a minimised drawing window back, so that the edit can
  // be seen.
  if (fenetre_ != nullptr && IsIconic(fenetre_->hwindow)) ShowWindow(fenetre_->hwindow, SW_RESTORE);
}

void TForm_console::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(hwindow, &client);
  // The whole area is painted each time, which is why the callers invalidate without erasing.
  HBRUSH fond = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &client, fond);
  DeleteObject(fond);
  SetBkMode(dc, TRANSPARENT);
  HFONT f = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  // The previous font is kept because a font must be out of the device context before it is
  // deleted at the end.
  HGDIOBJ avant = SelectObject(dc, f);
  auto ecrire = [&](std::int32_t x, std::int32_t y, const std::string& t) {
    TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
  };
  // The values start after their captions as the face measures them: a
  // face wider than the one the column was set for would run them together.
  auto apres = [&](const char* legende) {
    SIZE t{};
    GetTextExtentPoint32A(dc, legende, std::int32_t(std::strlen(legende)), &t);
    // At least 104, otherwise the caption's start, its width and a gap: a caption 110 wide puts
    // its value at 8 + 110 + 6 = 124.
    return std::max<std::int32_t>(104, 8 + t.cx + 6);
  };
  ecrire(8, 16, "Temps d'affichage");
  ecrire(apres("Temps d'affichage"), 16, n(Edit_tick) + " ms");
  ecrire(8, 44, "Nombre d'objets");
  const std::int32_t x_du_nombre = apres("Nombre d'objets");
  ecrire(x_du_nombre, 44, n(Edit_nombre_figure));
  {
    // "Total" after the count's box (53 wide, or the count when wider).
    SIZE t{};
    const std::string nombre = n(Edit_nombre_figure);
    GetTextExtentPoint32A(dc, nombre.c_str(), std::int32_t(nombre.size()), &t);
    const std::int32_t x_total = x_du_nombre + std::max<std::int32_t>(53, t.cx + 4) + 4;
    // Left of the head buttons of that row.
    if (x_total + 30 <= 188) ecrire(x_total, 44, "Total");
  }
  // Drawn before the buttons, so where they overlap the button is on top, in keeping with who gets
  // the click.
  rozo_help_twip(dc, client.right - 20, 6, false);
  for (const TBouton_de_tete& b : kBoutonsDeTete) {
    if (b.masquable && !boutons_visibles) continue;
    Rectangle(dc, b.x, b.y, b.x + 22, b.y + 22);
    ecrire(b.x + 4, b.y + 4, b.glyphe);
  }
  // The time since the program started, in its box right of the head.
  {
    // 3725 seconds read "1:02:05". The difference is unsigned and stays right across one wrap of
    // the tick counter.
    const DWORD s = (GetTickCount() - kDebut) / 1000;
    char horloge[32];
    std::snprintf(horloge, sizeof horloge, "%u:%02u:%02u", unsigned(s / 3600), unsigned(s / 60 % 60),
                  unsigned(s % 60));
    Rectangle(dc, 280, 10, 350, 28);
    // A second font for the clock alone; the first is selected again before this one is deleted,
    // since the tree below is written with it.
    HFONT calibri = CreateFontA(18, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
    HGDIOBJ a = SelectObject(dc, calibri);
    ecrire(290, 10, horloge);
    SelectObject(dc, a);
    DeleteObject(calibri);
  }
  RECT zone{kArbreX, kArbreY, kArbreX + kArbreW, kArbreY + kArbreH};
  FillRect(dc, &zone, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &zone, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  const auto lignes = Lignes_visibles();
  std::int32_t y = kArbreY + 1;
  // Starts at the first row scrolled to and stops before a row that would cross the lower edge. A
  // start beyond the end of the list draws nothing.
  for (std::size_t i = std::size_t(std::max(0, premiere_ligne_)); i < lignes.size() && y + kLigne <= zone.bottom; ++i) {
    Entree* e = lignes[i];
    std::int32_t niveau = 0;
    for (Entree* p = e->parent; p != nullptr && p != &arbre.racine; p = p->parent) ++niveau;
    // The same formula as `bx` in WMLBUTTONDOWN, so that the box and its sensitive strip coincide.
    const std::int32_t x = kArbreX + 2 + niveau * kRetrait;
    if (!e->enfants.empty()) {
      // The box gets a horizontal stroke in either state and a vertical one only while folded: a
      // plus to open, a minus to close.
      Rectangle(dc, x, y + 3, x + 9, y + 12);
      MoveToEx(dc, x + 2, y + 7, nullptr);
      LineTo(dc, x + 7, y + 7);
      if (!e->deplie) {
        MoveToEx(dc, x + 4, y + 5, nullptr);
        LineTo(dc, x + 4, y + 10);
      }
    }
    // The width of the text sets the end of the highlight and the start of the swatch.
    SIZE t{};
    GetTextExtentPoint32A(dc, e->texte.c_str(), std::int32_t(e->texte.size()), &t);
    // Filled before the text is written, as it would otherwise cover it.
    if (e == choisi) {
      RECT r{x + 12, y, x + 14 + t.cx, y + kLigne};
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    }
    ecrire(x + 13, y + 1, e->texte);
    COLORREF c = 0;
    if (couleur_du_noeud(*e, c)) {
      HBRUSH b = CreateSolidBrush(c);
      if (dynamic_cast<Tvar_nom_qualite*>(static_cast<node*>(e->objet)) != nullptr) {
        // A variable's value: a rounded swatch outlined in the inverse colour.
        HPEN p = CreatePen(PS_SOLID, 1, c ^ 0xFFFFFF);
        // Pen and brush are put back before they are deleted, because GDI does not delete an
        // object still selected.
        HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
        RoundRect(dc, x + 14 + t.cx + 4, y + 2, std::min<LONG>(zone.right - 2, x + 14 + t.cx + 34), y + kLigne - 2, 6, 6);
        SelectObject(dc, ab);
        SelectObject(dc, ap);
        DeleteObject(p);
      } else {
        // The right edge is held inside the tree's frame; after a long text the swatch gets
        // narrower.
        RECT r{x + 14 + t.cx + 4, y + 2, std::min<LONG>(zone.right - 2, x + 14 + t.cx + 40), y + kLigne - 2};
        FillRect(dc, &r, b);
      }
      DeleteObject(b);
    }
    y += kLigne;
  }
  if (!Label_value.empty()) ecrire(232, 646, Label_value);
  if (ProgressBar1.visible) {
    const TBarre_de_progression& b = ProgressBar1;
    RECT barre{kBarreX, kBarreY, kBarreX + kBarreW, kBarreY + kBarreH};
    HBRUSH sol = CreateSolidBrush(b.fond != 0 ? b.fond : GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &barre, sol);
    DeleteObject(sol);
    FrameRect(dc, &barre, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    // Computed in 64 bits, so that neither the difference nor the product below can overflow. With
    // an empty or reversed range only the trough is drawn.
    const std::int64_t etendue = std::int64_t(b.maximum) - b.minimum;
    if (etendue > 0) {
      // A position outside the range counts as the nearer end, so the filled part stays in the
      // frame.
      const std::int64_t fait = std::clamp<std::int64_t>(std::int64_t(b.position) - b.minimum, 0, etendue);
      // The frame leaves 250 of the 252 pixels: position 50 in 0 to 200 fills 50 * 250 / 200 = 62.
      RECT plein{barre.left + 1, barre.top + 1, barre.left + 1 + LONG(fait * (kBarreW - 2) / etendue), barre.bottom - 1};
      HBRUSH bleu = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &plein, bleu);
      DeleteObject(bleu);
    }
  }
  // Only now may the font be deleted, as it is no longer selected.
  SelectObject(dc, avant);
  DeleteObject(f);
}

void TForm_console::Invalider_la_barre() {
  // A null handle would make InvalidateRect repaint all the windows on the screen.
  if (hwindow == nullptr) return;
  RECT barre{kBarreX, kBarreY, kBarreX + kBarreW, kBarreY + kBarreH};
  // Only the bar is marked, so frequent progress steps leave the tree undrawn by the clipping.
  InvalidateRect(hwindow, &barre, FALSE);
}

void Afficher_ou_cacher_la_console(TDisque_window& w) {
  // When this answers true the command is used up and the console stays as it is.
  if (w.is_aide_context(std::uint16_t(kCmdConsole))) return;
  if (Form_console == nullptr) new TForm_console(&w);  // freed by the framework with its window
  if (Form_console->Visible()) {
    // Takes the same way as the close button, through WMSYSCOMMAND to wmclose. Being sent, it is
    // finished when the call returns.
    SendMessageA(Form_console->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  // Docking is tried at each opening until it succeeds. A missing key counts as 1, so the console
  // docks by default.
  if (!Form_console->ancree && RegGetPrivateProfileInt("Zizire N°15", Texte_de_la_chaine(8911).c_str(), 1) == 1)
    Form_console->Ancrer_dans_le_cadre();
  // Shown without activation, so the keyboard stays with the drawing.
  ShowWindow(Form_console->hwindow, SW_SHOWNOACTIVATE);
  RegWritePrivateProfileString("Console", "console au démarage", "Oui");
  if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, kCmdConsole, MF_BYCOMMAND | MF_CHECKED);
  if (Form_console->ancree) wmain_resize();  // its column under the "Arborescence" bar
  // Comes last because Tree_enum returns at once while the form is hidden.
  Form_console->Tree_enum(w.hwindow, w.wmsg.col_dessin);
}

void Reconstruire_l_arbre_de_la_console() {
  if (Form_console == nullptr || !Form_console->Visible() || Form_console->fenetre() == nullptr) return;
  // Asks the drawing window, which comes back through the console_remplir_l_arbre hook with its
  // own handle and drawing.
  Form_console->fenetre()->Remplir_le_tree_exploration();
}

void Installer_la_console() {
  auto& t = Commandes_installees();
  // Calling this twice adds the command only once.
  for (const auto& c : t)
    if (c.premier == kCmdConsole) return;
  // The row's first and last command are the same, so it covers this command alone.
  t.push_back({kCmdConsole, kCmdConsole, [](TDisque_window& w, std::int32_t) { Afficher_ou_cacher_la_console(w); }});
}
