// twpanelattr: the attribute panel.

#include "panels/wpanelattr.h"

#include <cmath>

#include "foundation/relation.h"         // log_pouce_to_10mm
#include "foundation/uregedit.h"         // "Console"/"Neutre"
#include "foundation/wutil_gradient.h"   // dessin_cyan
#include "framework/console_neutre.h"    // console_neutre
#include "framework/message_box.h"       // LoadString
#include "framework/toolbar.h"           // Get_color_degrader_barre
#include "framework/wmain_services.h"    // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "panels/wpanel_cotation.h"  // the dimension-style panel follows the dimension sliders
#include "panels/wpanel_layer.h"  // Dessin_des_panneaux
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"     // Disque_window
#include "view/dialogues_d_attributs.h"    // Dialogue_d_attribut
#include "view/disque_window_attributs.h"  // T_Set_current, sct_active_cotation
#include "view/disque_window_commandes.h"  // epaisseur_de_ligne_courante
#include "view/outils.h"                   // Attribuer_la_transparence
#include "view/panneaux_state.h"    // wpanel_attr
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kAnnulerLesEffets = 1767;  // "Désactiver tous les effets"
constexpr std::uint16_t kLesAttributsDeDessin = 1307;  // the undo step of a control's change
constexpr std::int32_t kFenetreStyleDeLigne = 9436;   // the line-style window's command

// The comparison is strict, so a screen exactly 1280 pixels wide still gets the compact layout,
// and 1281 gets the larger one. Disposer asks this at each layout, so a change of resolution is
// taken up at the next one.
bool ecran_large() { return GetSystemMetrics(SM_CXSCREEN) > 1280; }

// Moves and shows in one go, so a control hidden by an earlier layout comes back as soon as its
// section opens. A null control or one without a window is skipped, which lets the layout tables
// be walked without tests of their own.
void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  if (w == nullptr || w->hwindow == nullptr) return;
  MoveWindow(w->hwindow, x, y, l, h, TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

// The control is shrunk to nothing as well as hidden. Its former place is lost, so it can only
// come back through placer, which gives it a full rectangle again.
void cacher(TWinbase* w) {
  if (w == nullptr || w->hwindow == nullptr) return;
  MoveWindow(w->hwindow, -1, -1, 0, 0, TRUE);
  ShowWindow(w->hwindow, SW_HIDE);
}

// A slider and its display take the same value and redraw.
void regler(twslide* s, aslide_value* v, std::int32_t valeur) {
  // Each half may be missing on its own: the other one still takes the value. Both get the same
  // number, so this does not suit a pair whose slider and display use different scales, as the
  // transparency does.
  if (s != nullptr) s->set_slide_value(valeur);
  if (v != nullptr) v->set_slide_value(valeur);
}

// Any nonzero value counts as on. Commande_des_effets writes -1 for on, so a comparison with 1
// would read an active effect as off.
bool allume(LongBool b) { return b != 0; }

// Null when no drawing is open or when the drawing has no active layer. Callers test the result
// before asking for its selection.
TCalque* calque_actif() {
  tcol_plan* d = Dessin_des_panneaux();
  return d != nullptr ? d->calque_actif() : nullptr;
}

}  // namespace

std::int32_t Dixiemes_de_mm(std::int32_t twips) { return log_pouce_to_10mm(static_cast<double>(twips)); }
// The division is done on doubles, before the conversion, so the fraction is not cut off too
// early: 1005 goes on as 100.5 and not as 100.
std::int32_t Millimetres(std::int32_t twips) { return log_pouce_to_10mm(static_cast<double>(twips) / 10.0); }
std::int32_t Transparence_affichee(std::int32_t pourcent) {
  // Turns a percentage into the 0 to 255 scale of the display: 0 gives 0, 100 gives 255, and 50
  // gives 127.5, which nearbyint takes to 128 under the default rounding mode, where halves go to
  // the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(pourcent) * 255.0 / 100.0));
}

// The order matters: the panel window must exist before its child controls, and the controls
// before the first layout. The panel makes itself known through wpanel_attr only once its controls
// are there, so code reaching it by that pointer finds them created.
twpanelattr::twpanelattr(TWinbase* owner, const char* title) : twpanel(owner) {
  Creer_le_panneau(title);
  creer_les_controles();
  for (TWinbase* k : {static_cast<TWinbase*>(une_couleur_de_l_ombre), static_cast<TWinbase*>(une_couleur_de_l_ombre_depart),
                      static_cast<TWinbase*>(une_couleur_du_Relief), static_cast<TWinbase*>(une_couleur_de_la_lumiere)})
    ShowWindow(k->hwindow, SW_HIDE);
  wpanel_attr = this;
  // The hook keeps a bare pointer to this panel, so it must not outlive it; the destructor clears
  // it. It sets the switches and the colours but not the slider values, which come from
  // Update_ses_controles_avec_la_selection.
  accorder_le_panneau_des_attributs = [this](TForme& f) {
    Positionnement_des_indicateurs(&f);
    Affecter_les_couleurs_des_attributs(&f);
  };
  GetClientRect(hwindow, &xy_rect);
  Disposer(xy_rect.right);
}

twpanelattr::~twpanelattr() {
  // Only the panel that is still registered clears the two globals. If a second panel has been
  // created since, they belong to it, and destroying the older one must leave them alone.
  if (wpanel_attr != this) return;
  wpanel_attr = nullptr;
  accorder_le_panneau_des_attributs = nullptr;
}

std::string twpanelattr::GetClassName() { return "corvapanelattributs"; }
// With WS_CLIPCHILDREN the panel's background is not painted over its controls. It also means that
// invalidating the panel does not repaint them: they have to be invalidated one by one.
DWORD twpanelattr::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER; }

// The numbers given here are the contract with the handlers below: Appliquer_le_rapport recognises
// the sliders by 100 to 118, 401 and 402 and the switches by 201 to 211, and
// WMSet_Painture_Control the colour keys by 301 to 304. A number changed here must be changed
// there too.
void twpanelattr::creer_les_controles() {
  auto glisseur = [this](const char* t, std::int32_t id, std::int32_t maxi) {
    twslide* s = twslide::Create(this, t, maxi);
    s->identify = id;
    // Runs when the slider is let go. During a drag the changes are applied but only marked as
    // pending, and this turns the whole drag into one undo step. Without a pending change, a plain
    // click and release records nothing.
    s->au_relachement = [this] {
      if (!changement_en_attente_) return;
      // The flag is cleared before recording, so a second release cannot record the same change
      // twice.
      changement_en_attente_ = false;
      Enregistrer_le_changement();
    };
    // The list lets Glissement_en_cours find a slider by its number. A slider created without
    // passing through this helper would be missed there, and would record one undo step for each
    // movement.
    glisseurs_.push_back(s);
    return s;
  };
  auto nom = [this](const char* t, const char* texte) {
    aslide_name* n = aslide_name::Create(this, t);
    n->set_slide_name(texte);
    return n;
  };
  auto entete = [this](const char* t, const char* texte) {
    aslide_delimiteur* n = aslide_delimiteur::Create(this, t);
    n->set_slide_name(texte);
    return n;
  };
  auto bascule = [this](const char* t, std::int32_t id) {
    twslide_on_off* s = twslide_on_off::Create(this, t);
    s->identify = id;
    return s;
  };
  auto param = [this](const char* t, std::int32_t id) {
    aslide_dialogue* d = aslide_dialogue::Create(this, t);
    d->identify = id;
    return d;
  };
  // This is the first control created, and Disposer takes it as the sign that creation has begun.
  // Keep it first, or the layout could run into members that are not set yet.
  un_slide_epaisseur = glisseur("stroke", 100, 100);
  un_slide_value_epaisseur = aslide_value::Create(this, "strokeshow");
  un_slide_name_epaisseur = nom("strokename", "Épaisseur");
  un_slide_variable = glisseur("variable", 101, 100);
  un_slide_value_variable = aslide_value::Create(this, "variableshow");
  un_slide_name_variable = nom("variablename", "Variable");
  un_slide_seconde = glisseur("seconde", 102, 100);
  un_slide_value_seconde = aslide_value::Create(this, "secondeshow");
  un_slide_name_seconde = nom("secondename", "Seconde");
  un_slide_transparence = glisseur("transparence", 103, 100);
  // The slider runs from 0 to 100 while this display shows the 0 to 255 value. The two are
  // therefore set separately throughout and never through regler.
  un_slide_value_transparence = aslide_value_integer::Create(this, "transparenceshow");
  un_slide_name_transparence = nom("transparencename", "Transparence");
  une_couleur_de_l_ombre = twtouche_color::Create(this, 301);
  une_couleur_de_l_ombre_depart = twtouche_color::Create(this, 304);
  une_couleur_du_Relief = twtouche_color::Create(this, 302);
  une_couleur_de_la_lumiere = twtouche_color::Create(this, 303);
  un_slide_delimiteur = entete("Relief", "Relief");
  un_slide_on_ou_off_relief = bascule("Reliefonoroff", 201);
  un_slide_dialogue_relief = param("Dialogrelief", 507);
  un_slide_relief = glisseur("relief", 104, 100);
  un_slide_value_relief = aslide_value::Create(this, "reliefshow");
  un_slide_name_relief = nom("reliefname", "Perspective");
  // Angles run over a full turn, 0 to 360, and use a degree display, unlike the lengths, which
  // stop at 100.
  un_slide_relief_angle = glisseur("reliefangle", 105, 360);
  un_slide_value_relief_angle = aslide_value_angle_degre::Create(this, "reliefanglevalue");
  un_slide_name_relief_angle = nom("reliefanglename", "Angle");
  un_slide_relief_light = glisseur("relieflight", 106, 200);
  un_slide_value_relief_light = aslide_value_pourcent::Create(this, "relieflightvalue");
  un_slide_name_relief_light = nom("relieflightname", "Lumière");
  un_slide_relief_mini = glisseur("reliefminimum", 107, 100);
  un_slide_value_relief_mini = aslide_value_pourcent::Create(this, "relieflightmini");
  un_slide_name_relief_mini = nom("relieflightmini", "Menu simplifié");
  un_slide_delimiteur_lumineux = entete("Light", "Lumière");
  un_slide_on_ou_off_lumineux = bascule("LightOnOff", 202);
  un_slide_dialogue_light = param("Dialoglumiere", 509);
  un_slide_light = glisseur("lightdir", 108, 360);
  un_slide_light_value = aslide_value_angle_degre::Create(this, "lightdirvalue");
  un_slide_light_name = nom("lightdirname", "Direction");
  un_slide_light_border = glisseur("lightborder", 109, 100);
  un_slide_light_value_border = aslide_value::Create(this, "lightbordervalue");
  un_slide_light_name_border = nom("lightbordername", "Bordure");
  un_slide_on_ou_off_ombre = bascule("Shadowonoff", 203);
  un_slide_delimiteur_de_l_ombre = entete("Shadow", "Ombre");
  un_slide_dialogue_de_l_ombre = param("Shadowdialog", 508);
  un_slide_shadow_length = glisseur("shadow", 110, 100);
  un_slide_shadow_length_value = aslide_value::Create(this, "shadowvalue");
  un_slide_shadow_length_name = nom("shadowname", "Distance");
  un_slide_shadow_direction = glisseur("shadowdir", 111, 360);
  un_slide_shadow_direction_value = aslide_value_angle_degre::Create(this, "shadowvalue");
  un_slide_shadow_direction_name = nom("shadowname", "Direction");
  un_slide_shadow_nb_etape = glisseur("shadowstep", 112, 100);
  un_slide_shadow_nb_etape_value = aslide_value::Create(this, "shadowstepvalue");
  un_slide_shadow_nb_etape_name = nom("shadowstepname", "Nb d'étape");
  un_slide_shadow_offset = glisseur("shadowoffset", 113, 100);
  un_slide_shadow_offset_value = aslide_value::Create(this, "shadowoffsetvalue");
  un_slide_shadow_offset_name = nom("shadowoffsetname", "Décalage");
  un_slide_on_ou_off_gradian = bascule("gradianonoff", 205);
  un_slide_delimiteur_des_gradians = entete("gradiandelim", "Gradian");
  un_slide_dialogue_des_gradians = param("gradiandialog", 510);
  un_slide_gradians = glisseur("gradian", 114, 100);
  un_slide_gradians_value = aslide_value::Create(this, "gradianvalue");
  un_slide_gradians_name = nom("gradianname", "Gradian");
  un_slide_on_ou_off_outline = bascule("PannelOutlineonoff", 204);
  un_slide_delimiteur_del_outline = entete("PannelOutlinedelim", "Contour");
  un_slide_dialogue_del_outline = param("PannelOutlinedialog", 511);
  un_slide_outline = glisseur("PannelOutline", 115, 100);
  un_slide_outline_value = aslide_value::Create(this, "Pannelvalue");
  un_slide_outline_name = nom("Pannelname", "Contour");
  un_slide_delimiteur_de_la_rotation = entete("Panneldelimrotat", "Rotation");
  un_slide_rotation = glisseur("Pannelrotat", 116, 360);
  un_slide_rotation_value = aslide_value_angle_degre::Create(this, "Pannelrotatvalue");
  un_slide_rotation_name = nom("Pannelrotatname", "Angle");
  un_slide_on_ou_off_cotation_bool = bascule("PannelCotationonoff", 206);
  un_slide_delimiteur_de_cotation = entete("Panneldelimcotation", "Cotation");
  un_slide_dialogue_de_cotation = param("dialogcotation", 505);
  un_slide_cotation_angle = glisseur("cotationangle", 117, 360);
  un_slide_cotation_value = aslide_value_angle_degre::Create(this, "CotationValue");
  un_slide_cotation_name = nom("Angle", "Angle");
  un_slide_cotation_dimension = glisseur("Cotation_Long_celle_ci", 118, 100);
  un_slide_cotation_dimension_value = aslide_value::Create(this, "Cotation_Long_value");
  un_slide_cotation_dimension_name = nom("Cotation_Long_name", "longeur");
  un_slide_on_ou_off_cotation_fermeture = bascule("cotationcloseopen", 207);
  un_slide_on_ou_off_cotation_colorer = bascule("cotationcolored", 208);
  un_slide_on_ou_off_cotation_sur_tous_les_segments = bascule("cotationeachsegments", 209);
  un_slide_on_ou_off_cotation_afficher_la_cote = bascule("cotation_afficher_lacote", 210);
  un_slide_on_ou_off_cotation_avec_des_taquets = bascule("cotationtaquets", 211);
  un_slide_on_ou_off_cotation_colorer_name = nom("cotationcolorednamed", "Fermeture");
  un_slide_on_ou_off_cotation_fermeture_name = nom("cotationfermeturenamed", "Clôture");
  un_slide_on_ou_off_cotation_sur_tous_les_segments_name = nom("cotationdetouslessegments", "Avec tous les segments");
  un_slide_on_ou_off_cotation_afficher_la_cote_name = nom("cotation_afficher_lacotename", "Mesure de cotation");
  un_slide_on_ou_off_cotation_avec_des_taquets_name = nom("Taquets", "Taquets");
  un_slide_taquet_superieur = glisseur("taquetsup", 401, 100);
  un_slide_taquet_inferieur = glisseur("taquetinf", 402, 100);
  un_slide_taquet_superieur_afficher_la_valeur_numerique = aslide_value::Create(this, "taquetsupval");
  un_slide_taquet_inferieur_afficher_la_valeur_numerique = aslide_value::Create(this, "taquetsupinf");
  un_slide_taquet_denomer_sup = nom("taquetinf", "Haut");
  un_slide_taquet_denomer_inf = nom("taquetsup", "Bas");
  la_pastille_des_cotations_angulaire = twslide_on_off_angulaire::Create(this, "cotangle");
  lintituler_de_sa_pastille_des_cotations_angulaire = nom("cota_intutaleted", "Angle cotation");
  layer_delimiter_option = entete("Option_necessaire", "");
  // The state of this switch and of the lineage one below comes from the drawing and not from the
  // selected element: Accorder_les_pastilles_des_calques sets both.
  une_pastille_on_ou_off_calque_couleur = twslide_on_off_color::Create(this, "OnOff_une_couleur_par_Calque");
  une_pastille_on_ou_off_calque_couleur_intituler = nom("OnOff_une_couleur_par_Calque", "Une couleur par calque");
  un_slide_dialogue_des_calque = aslide_dialogue_layer::Create(this, "Dialogcalque");
  un_slide_dialogue_des_calque->identify = 513;
  une_pastille_on_ou_off_affichage_filiaire = twslide_on_off_filiaire::Create(this, "OnOff_une_couleur_par_Calque");
  une_pastille_on_ou_off_affichage_filiaire_denominated = nom("OnOff_affiler", "Filiaire");
}

// ---- layout ---------------------------------------------------------------------------------

void twpanelattr::wmsize(TMessage& msg) {
  // The size carried by the message is not used here: the client rectangle is read again. That is
  // why Positionnement_des_indicateurs can post a WM_SIZE with zeros just to ask for a new layout.
  twpanel::wmsize(msg);
  GetClientRect(hwindow, &xy_rect);
  Disposer(xy_rect.right);
}

// Lays the sections out from top to bottom for a client width R. Each section leaves the height
// where the next one starts, in d, then e, then f, so an open section pushes down all that
// follows. With the five effects closed, d is 148, e goes 172 then 196, and f goes 220 then 246.
// The switches' etat must be up to date before the call.
void twpanelattr::Disposer(std::int32_t R) {
  if (un_slide_epaisseur == nullptr) return;  // during the creation
  // Side of the square on/off switches; a below shifts the texts next to them to the right, so
  // that the larger squares do not run into them.
  const std::int32_t s = ecran_large() ? 13 : 10;
  const std::int32_t a = ecran_large() ? 6 : 0;
  // 1. strokes and transparency
  const struct {
    twslide* g;
    aslide_value* v;
    aslide_name* n;
  } traits[] = {{un_slide_epaisseur, un_slide_value_epaisseur, un_slide_name_epaisseur},
                {un_slide_variable, un_slide_value_variable, un_slide_name_variable},
                {un_slide_seconde, un_slide_value_seconde, un_slide_name_seconde}};
  for (std::int32_t i = 0; i < 3; ++i) {
    // The widths follow R so that slider and display never meet. With R at 200, the slider spans
    // 64 to 164 and the display 172 to 198, which leaves a gap of 8 and a margin of 2.
    placer(traits[i].g, 64, 6 + 20 * i, R - 100, 20);
    placer(traits[i].v, R - 28, 12 + 20 * i, 26, 18);
    placer(traits[i].n, 4, 12 + 20 * i, 60, 18);
  }
  placer(un_slide_transparence, 74, 66, R - 110, 20);
  placer(un_slide_value_transparence, R - 32, 72, 26, 18);
  placer(un_slide_name_transparence, 4, 72, 70, 18);
  // 2. colour keys
  placer(une_couleur_du_Relief, 8, 93, 32, 20);
  placer(une_couleur_de_la_lumiere, 48, 93, 32, 20);
  placer(une_couleur_de_l_ombre, 88, 93, 32, 20);
  placer(une_couleur_de_l_ombre_depart, 128, 93, 32, 20);
  // 3. relief
  placer(un_slide_on_ou_off_relief, 2, 118, s, s);
  placer(un_slide_delimiteur, a + 14, 116, R - 62, 18);
  placer(un_slide_dialogue_relief, R - 40, 116, 36, 18);
  std::int32_t d = 148;
  // The switch of the panel decides, not the element itself. Positionnement_des_indicateurs must
  // have copied the element's state into it first, or the section keeps the shape it had for the
  // previous element.
  if (un_slide_on_ou_off_relief->etat) {
    placer(un_slide_name_relief, 4, 144, 70, 18);
    placer(un_slide_relief, 74, 136, R - 110, 20);
    placer(un_slide_value_relief, R - 28, 142, R - 1, 18);
    placer(un_slide_relief_angle, 74, 156, R - 110, 20);
    placer(un_slide_value_relief_angle, R - 28, 162, 26, 18);
    placer(un_slide_name_relief_angle, 4, 162, 70, 18);
    placer(un_slide_relief_light, 74, 176, R - 110, 20);
    placer(un_slide_value_relief_light, R - 33, 182, 31, 18);
    placer(un_slide_name_relief_light, 4, 182, 70, 18);
    placer(un_slide_relief_mini, 74, 196, R - 110, 20);
    placer(un_slide_value_relief_mini, R - 28, 202, 26, 18);
    placer(un_slide_name_relief_mini, 4, 202, 70, 18);
    // Four rows of 20 pixels are open, so the light section starts 80 lower than the 148 of the
    // closed state.
    d = 228;
  } else {
    // The controls of a closed section must be hidden explicitly: the next section moves up onto
    // their place and they would show through it.
    for (TWinbase* w : {static_cast<TWinbase*>(un_slide_name_relief), static_cast<TWinbase*>(un_slide_relief),
                        static_cast<TWinbase*>(un_slide_value_relief), static_cast<TWinbase*>(un_slide_relief_angle),
                        static_cast<TWinbase*>(un_slide_value_relief_angle),
                        static_cast<TWinbase*>(un_slide_name_relief_angle), static_cast<TWinbase*>(un_slide_relief_light),
                        static_cast<TWinbase*>(un_slide_value_relief_light),
                        static_cast<TWinbase*>(un_slide_name_relief_light), static_cast<TWinbase*>(un_slide_relief_mini),
                        static_cast<TWinbase*>(un_slide_value_relief_mini),
                        static_cast<TWinbase*>(un_slide_name_relief_mini)})
      cacher(w);
  }
  // 4. light
  placer(un_slide_on_ou_off_lumineux, 2, d, s, s);
  placer(un_slide_delimiteur_lumineux, a + 14, d - 4, R - 62, 18);
  placer(un_slide_dialogue_light, R - 40, d, 36, 18);
  // Closed, the light section takes 24 pixels. Open, it takes 74, since its two rows have to fit
  // before the shadow switch.
  std::int32_t e = d + 24;
  if (un_slide_on_ou_off_lumineux->etat) {
    placer(un_slide_light, 74, d + 18, R - 110, 20);
    placer(un_slide_light_value, R - 28, d + 24, R - 1, 18);
    placer(un_slide_light_name, 4, d + 24, 70, 18);
    placer(un_slide_light_border, 74, d + 38, R - 110, 20);
    placer(un_slide_light_value_border, R - 28, d + 44, 26, 18);
    placer(un_slide_light_name_border, 4, d + 44, 70, 18);
    e = d + 74;
  } else {
    for (TWinbase* w : {static_cast<TWinbase*>(un_slide_light), static_cast<TWinbase*>(un_slide_light_value),
                        static_cast<TWinbase*>(un_slide_light_name), static_cast<TWinbase*>(un_slide_light_border),
                        static_cast<TWinbase*>(un_slide_light_value_border),
                        static_cast<TWinbase*>(un_slide_light_name_border)})
      cacher(w);
  }
  // 5. shadow
  placer(un_slide_on_ou_off_ombre, 2, e, s, s);
  placer(un_slide_delimiteur_de_l_ombre, a + 14, e - 2, R - 62, 18);
  placer(un_slide_dialogue_de_l_ombre, R - 40, e - 2, 36, 18);
  const struct {
    twslide* g;
    aslide_value* v;
    aslide_name* n;
    // y is the offset of the slider and ligne that of its display and name, 10 pixels lower; both
    // are counted from the top of the section. largeur is the slider's width.
    std::int32_t y, ligne, largeur;
  } ombres[] = {{un_slide_shadow_length, un_slide_shadow_length_value, un_slide_shadow_length_name, 12, 22, R - 116},
                {un_slide_shadow_direction, un_slide_shadow_direction_value, un_slide_shadow_direction_name, 32, 42,
                 R - 110},
                {un_slide_shadow_nb_etape, un_slide_shadow_nb_etape_value, un_slide_shadow_nb_etape_name, 58, 68, R - 110},
                {un_slide_shadow_offset, un_slide_shadow_offset_value, un_slide_shadow_offset_name, 78, 88, R - 110}};
  if (un_slide_on_ou_off_ombre->etat) {
    for (const auto& o : ombres) {
      placer(o.g, 74, e + o.y, o.largeur, 20);
      placer(o.v, R - 28, e + o.ligne, 26, 18);
      placer(o.n, 4, e + o.ligne, 70, 18);
    }
    // e is moved on in both branches, because the gradian section is placed from it: 124 pixels
    // when the four rows are open, 24 when only the heading remains. An element with a shadow thus
    // pushes the rest down by 100.
    e += 124;
  } else {
    for (const auto& o : ombres) {
      cacher(o.g);
      cacher(o.v);
      cacher(o.n);
    }
    e += 24;
  }
  // 6. gradian
  placer(un_slide_on_ou_off_gradian, 2, e, s, s);
  placer(un_slide_delimiteur_des_gradians, a + 14, e - 2, R - 56, 18);
  placer(un_slide_dialogue_des_gradians, R - 40, e, 36, 18);
  // f is the top of the outline section: 24 below the gradian heading when it is closed, 52 when
  // its slider is shown.
  std::int32_t f = e + 24;
  if (un_slide_on_ou_off_gradian->etat) {
    placer(un_slide_gradians, 74, e + 14, R - 120, 20);
    placer(un_slide_gradians_value, R - 28, e + 24, 26, 18);
    placer(un_slide_gradians_name, 4, e + 24, 50, 18);
    f = e + 52;
  } else {
    cacher(un_slide_gradians);
    cacher(un_slide_gradians_value);
    cacher(un_slide_gradians_name);
  }
  // 7. outline
  placer(un_slide_on_ou_off_outline, 2, f, s, s);
  placer(un_slide_delimiteur_del_outline, a + 14, f + 2, R - 66, 18);
  placer(un_slide_dialogue_del_outline, R - 40, f, 36, 18);
  if (un_slide_on_ou_off_outline->etat) {
    placer(un_slide_outline, 64, f + 16, R - 106, 20);
    placer(un_slide_outline_value, R - 28, f + 22, 26, 18);
    placer(un_slide_outline_name, 4, f + 22, 50, 18);
    // From here f is the base of both the rotation and the dimension sections. The rotation has no
    // switch, so the dimension heading can stand at a fixed f + 50.
    f += 46;
  } else {
    cacher(un_slide_outline);
    cacher(un_slide_outline_value);
    cacher(un_slide_outline_name);
    f += 26;
  }
  // 8. rotation
  placer(un_slide_delimiteur_de_la_rotation, 4, f, R - 10, 16);
  placer(un_slide_rotation, 44, f + 16, R - 76, 20);
  placer(un_slide_rotation_value, R - 28, f + 24, 26, 18);
  placer(un_slide_rotation_name, 4, f + 24, 36, 18);
  // 9. dimension and the layer options
  placer(un_slide_on_ou_off_cotation_bool, 2, f + 50, s, s);
  placer(un_slide_delimiteur_de_cotation, 32, f + 50, R - 34, 18);
  placer(un_slide_dialogue_de_cotation, R - 40, f + 50, 36, 18);
  // Common left edge of the option names, 33 or 39 depending on the screen, so that they stay
  // clear of the larger switches.
  const std::int32_t g = a + 33;
  const struct {
    TWinbase* w;
    std::int32_t x, y, l, h;
  } cotation[] = {
      {un_slide_cotation_angle, 42, f + 62, R - 84, 20},
      {un_slide_cotation_value, R - 28, f + 70, 26, 18},
      {un_slide_cotation_name, 4, f + 70, 35, 18},
      {un_slide_cotation_dimension, 64, f + 84, R - 108, 20},
      {un_slide_cotation_dimension_value, R - 28, f + 90, 26, 18},
      {un_slide_cotation_dimension_name, 4, f + 90, 50, 18},
      {un_slide_on_ou_off_cotation_fermeture, 14, f + 115, s, s},
      {un_slide_on_ou_off_cotation_fermeture_name, g, f + 112, 55, 18},
      {un_slide_on_ou_off_cotation_colorer, 14, f + 135, s, s},
      {un_slide_on_ou_off_cotation_colorer_name, g, f + 132, 65, 18},
      {un_slide_on_ou_off_cotation_sur_tous_les_segments, 14, f + 153, s, s},
      {un_slide_on_ou_off_cotation_sur_tous_les_segments_name, g, f + 151, 130, 18},
      {un_slide_on_ou_off_cotation_afficher_la_cote, 14, f + 172, s, s},
      {un_slide_on_ou_off_cotation_afficher_la_cote_name, g, f + 170, 130, 18},
      {un_slide_on_ou_off_cotation_avec_des_taquets, 14, f + 190, s, s},
      {un_slide_on_ou_off_cotation_avec_des_taquets_name, g, f + 186, 130, 18},
      {un_slide_taquet_superieur, 48, f + 200, R - 70, 20},
      {un_slide_taquet_superieur_afficher_la_valeur_numerique, R - 18, f + 210, 32, 18},
      {un_slide_taquet_denomer_sup, 8, f + 210, 32, 18},
      {un_slide_taquet_inferieur, 48, f + 220, R - 70, 20},
      {un_slide_taquet_inferieur_afficher_la_valeur_numerique, R - 18, f + 230, 32, 18},
      {un_slide_taquet_denomer_inf, 8, f + 230, 32, 18},
      {la_pastille_des_cotations_angulaire, 8, f + 255, s, s},
      {lintituler_de_sa_pastille_des_cotations_angulaire, 33, f + 260, R - 50, 20},
      {layer_delimiter_option, 4, f + 275, R - 46, 14},
      {une_pastille_on_ou_off_calque_couleur, a + 4, f + 294, s, s},
      {une_pastille_on_ou_off_calque_couleur_intituler, g, f + 295, 130, 18},
      {un_slide_dialogue_des_calque, R - 40, f + 270, 36, 18},
      {une_pastille_on_ou_off_affichage_filiaire, a + 4, f + 310, s, s},
      {une_pastille_on_ou_off_affichage_filiaire_denominated, g, f + 312, 130, 18},
  };
  // One switch governs the whole table, and the table also holds the layer options at its end.
  // These appear and disappear together with the dimension settings.
  const bool cote = un_slide_on_ou_off_cotation_bool->etat;
  for (const auto& c : cotation) {
    if (cote)
      placer(c.w, c.x, c.y, c.l, c.h);
    else
      cacher(c.w);
  }
  // 10.
  InvalidateRect(un_slide_dialogue_del_outline->hwindow, nullptr, FALSE);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// ---- from the element -------------------------------------------------------------------------

void twpanelattr::Update_ses_controles_avec_la_selection(tforme_color* f) {
  if (f == nullptr) return;
  regler(un_slide_epaisseur, un_slide_value_epaisseur, Dixiemes_de_mm(f->epaisseur));
  regler(un_slide_variable, un_slide_value_variable, Dixiemes_de_mm(f->epaisseur_went));
  regler(un_slide_seconde, un_slide_value_seconde, Dixiemes_de_mm(f->epaisseur_seconde));
  const std::int32_t t = f->Get_transparent();
  // The element keeps its transparency from 0 to 255 and the slider wants a percentage. The
  // product comes before the integer division, or nearly every value would end at 0: 128 gives
  // 12800 / 255, that is 50. The display takes the raw 128.
  un_slide_transparence->set_slide_value(t * 100 / 255);
  un_slide_value_transparence->set_slide_value(t);
  regler(un_slide_relief, un_slide_value_relief, Millimetres(f->rec_relief.longeur));
  regler(un_slide_relief_angle, un_slide_value_relief_angle, f->rec_relief.angle);
  regler(un_slide_relief_light, un_slide_value_relief_light, f->rec_relief.lumiere);
  regler(un_slide_relief_mini, un_slide_value_relief_mini, f->rec_relief.minimum);
  regler(un_slide_light, un_slide_light_value, f->rec_lumiere.angle);
  regler(un_slide_light_border, un_slide_light_value_border, Millimetres(f->rec_lumiere.longeur));
  regler(un_slide_shadow_length, un_slide_shadow_length_value, Millimetres(f->rec_ombre.longeur));
  regler(un_slide_shadow_direction, un_slide_shadow_direction_value, f->rec_ombre.angle);
  regler(un_slide_shadow_nb_etape, un_slide_shadow_nb_etape_value, f->rec_ombre.nbetape);
  regler(un_slide_shadow_offset, un_slide_shadow_offset_value, Millimetres(f->rec_ombre.decalage));
  regler(un_slide_gradians, un_slide_gradians_value, Millimetres(f->epaisseur));
  // A dimension counts as present when either of its ends is nonzero, the same test as for its
  // switch. For any other element the sliders of this section keep their former values, which are
  // out of sight once the switch is off.
  if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0)) {
    regler(un_slide_cotation_angle, un_slide_cotation_value, d->cotation.cota_angle);
    regler(un_slide_cotation_dimension, un_slide_cotation_dimension_value, Millimetres(d->cotation.cota_taille));
    regler(un_slide_taquet_superieur, un_slide_taquet_superieur_afficher_la_valeur_numerique,
           Millimetres(d->cotation.cota_taquet_superieur));
    regler(un_slide_taquet_inferieur, un_slide_taquet_inferieur_afficher_la_valeur_numerique,
           Millimetres(d->cotation.cota_taquet_inferieur));
  }
  Affecter_les_couleurs_des_attributs(f);
  GetClientRect(hwindow, &xy_rect);
  Disposer(xy_rect.right);
}

void twpanelattr::Affecter_les_couleurs_des_attributs(tforme_color* f) {
  if (f == nullptr) return;
  // An active shadow shows its own two colours. Otherwise the same keys show the element's brush
  // and pen colours, so they stay meaningful for an element without a shadow.
  if (allume(f->rec_ombre.activer)) {
    une_couleur_de_l_ombre->sa_couleur = f->rec_ombre.color_devant;
    une_couleur_de_l_ombre_depart->sa_couleur = f->rec_ombre.color_fond;
  } else {
    une_couleur_de_l_ombre->sa_couleur = f->brush1.lbColor;
    une_couleur_de_l_ombre_depart->sa_couleur = f->couleur_pinceau;
  }
  une_couleur_de_la_lumiere->sa_couleur = f->rec_lumiere.Color;
  une_couleur_du_Relief->sa_couleur = allume(f->rec_relief.activer) ? f->rec_relief.color : f->brush2.lbColor;
  if (!allume(f->rec_lumiere.activer)) ShowWindow(une_couleur_de_la_lumiere->hwindow, SW_HIDE);
  ShowWindow(une_couleur_de_l_ombre->hwindow, SW_SHOW);
  ShowWindow(une_couleur_de_l_ombre_depart->hwindow, SW_SHOW);
  // Setting sa_couleur only changes the stored colour. The keys are child windows and have to be
  // invalidated themselves to show it.
  for (twtouche_color* k : {une_couleur_de_l_ombre, une_couleur_de_l_ombre_depart, une_couleur_du_Relief,
                            une_couleur_de_la_lumiere})
    InvalidateRect(k->hwindow, nullptr, FALSE);
}

// Copies the on or off state of the element's effects into the switches, which Disposer then reads
// to open or close the sections. It changes nothing in the element.
void twpanelattr::Positionnement_des_indicateurs(tforme_color* f) {
  if (f == nullptr) return;
  un_slide_on_ou_off_relief->etat = allume(f->rec_relief.activer);
  un_slide_on_ou_off_lumineux->etat = allume(f->rec_lumiere.activer);
  un_slide_on_ou_off_ombre->etat = allume(f->rec_ombre.activer);
  un_slide_on_ou_off_gradian->etat = allume(f->rec_gradian.activer);
  un_slide_on_ou_off_outline->etat = allume(f->rec_outline.activer);
  // The order of this array must match that of etats below, as the two are paired by index. A
  // switch added to one has to be added at the same place in the other, and the loop's bound of 6
  // raised.
  twslide_on_off* cote[] = {un_slide_on_ou_off_cotation_bool, un_slide_on_ou_off_cotation_fermeture,
                            un_slide_on_ou_off_cotation_colorer, un_slide_on_ou_off_cotation_sur_tous_les_segments,
                            un_slide_on_ou_off_cotation_afficher_la_cote,
                            un_slide_on_ou_off_cotation_avec_des_taquets};
  if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
    const auto& k = d->cotation;
    const bool etats[] = {k.debut != 0 || k.fin != 0, allume(k.bool_check_ferme), allume(k.bool_check_colore),
                          allume(k.bool_check_multiligne), allume(k.bool_check_cote), allume(k.bool_check_Taquet)};
    for (std::size_t i = 0; i < 6; ++i) cote[i]->etat = etats[i];
  } else {
    // An element that cannot carry a dimension clears all six switches. Otherwise the section
    // would stay open with the options of the element selected before.
    for (twslide_on_off* s : cote) s->etat = false;
  }
  // Posted and not sent, so the layout runs after the caller has finished its own updates. The
  // zeros do no harm to the layout, since wmsize reads the real client rectangle.
  PostMessageA(hwindow, WM_SIZE, 0, 0);
}

// This setter and those that follow bring a slider and its display in line with a value chosen
// elsewhere. They neither apply it to the selection nor record an undo step; that is left to the
// caller.
void twpanelattr::set_value_angle_de_cotation(std::int32_t v) { regler(un_slide_cotation_angle, un_slide_cotation_value, v); }

void twpanelattr::set_value_longeur_de_cotation(std::int32_t v) {
  regler(un_slide_cotation_dimension, un_slide_cotation_dimension_value, v);
}

void twpanelattr::set_value_angle_du_relief(std::int32_t v) { regler(un_slide_relief_angle, un_slide_value_relief_angle, v); }
void twpanelattr::set_value_angle_de_la_lumiere(std::int32_t v) { regler(un_slide_light, un_slide_light_value, v); }
void twpanelattr::set_value_angle_de_l_ombre(std::int32_t v) {
  regler(un_slide_shadow_direction, un_slide_shadow_direction_value, v);
}

// Null when no attribute panel is registered, or when the registered panel is of another type, so
// the result has to be tested.
twpanelattr* Panneau_des_attributs() { return dynamic_cast<twpanelattr*>(wpanel_attr); }

void twpanelattr::invalide_tes_controles() {
  // The panel's own invalidation stops at its children, hence the walk from sibling to sibling. It
  // reaches the direct children only, not windows nested inside them.
  for (HWND h = GetWindow(hwindow, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
    InvalidateRect(h, nullptr, FALSE);
}

// ---- the controls' reports ---------------------------------------------------------------------

bool twpanelattr::Glissement_en_cours(std::int32_t id) const {
  // A slider being dragged holds the mouse, which capture reports. Ids that belong to no slider,
  // such as those of the switches, find no match and give false, so their changes are recorded at
  // once.
  for (const twslide* s : glisseurs_)
    if (s->identify == id && s->capture) return true;
  return false;
}

// Records one undo step for a change that has already been applied. With no drawing window, no
// active layer or nothing selected there is nothing to undo, and no empty step is added.
void twpanelattr::Enregistrer_le_changement() {
  TCalque* c = calque_actif();
  if (Disque_window == nullptr || c == nullptr || c->count_sel() == 0) return;
  // Zeroed beforehand, so the step has a valid, empty text even if the string could not be loaded.
  char texte[256] = {};
  LoadString(kLesAttributsDeDessin, texte, sizeof texte);
  Disque_window->wmsg.col_dessin->Annul_Action_avec_une_chaine(texte, TK_Pas_d_indication_du_temps);
}

void twpanelattr::wmtell_parent_slider_move(TMessage& msg) {
  // The dimension and stroke reports send others on: the change is
  // recorded once, after the outermost report.
  ++rapports_en_cours_;
  // The counter must come down on an exception too. Left at 1, it would make each later report
  // look like a nested one, and no change would be recorded any more.
  try {
    Appliquer_le_rapport(msg);
  } catch (...) {
    --rapports_en_cours_;
    throw;
  }
  // For a stroke report the counter goes to 1, the report for 101 sent from inside takes it to 2
  // and back to 1, and returns here without recording. Back in the outer report it reaches 0, and
  // a single step covers both widths.
  if (--rapports_en_cours_ > 0) return;
  const auto id = static_cast<std::int32_t>(msg.WParam);
  // During a drag each movement arrives here, so twenty movements just set the flag twenty times,
  // and the release records one step.
  if (Glissement_en_cours(id))
    changement_en_attente_ = true;  // recorded when the button is released
  else
    Enregistrer_le_changement();
}

// Handles one report: WParam holds the control's number and LParam its new value. The value goes
// to the matching display and to the selection, and the layout is then redone. Recording is left
// to the caller, since this can run nested.
void twpanelattr::Appliquer_le_rapport(TMessage& msg) {
  const auto id = static_cast<std::int32_t>(msg.WParam);
  const auto v = static_cast<std::int32_t>(msg.LParam);
  TDisque_window* w = Disque_window;
  // Sliders set a value, switches go through the separate call below for on and off. Without a
  // drawing window both do nothing, yet the displays still follow the control.
  auto appliquer = [w, v](T_Set_current q) {
    if (w != nullptr) w->Set_current_value_selon(q, v);
  };
  auto basculer = [w, v](T_Set_current q) {
    if (w != nullptr) w->Set_current_active_attributs(q, v);
  };
  auto afficher = [v](aslide_value* a) { a->set_slide_value(v); };
  // Sliders that need no more than a display and an attribute. 100 and 103 are absent because they
  // have side effects and a branch of their own; listing them here would have no effect.
  const struct {
    std::int32_t id;
    aslide_value* affichage;
    T_Set_current quoi;
  } simples[] = {{101, un_slide_value_variable, sct_stroke_went},
                 {102, un_slide_value_seconde, sct_stroke_seconde},
                 {104, un_slide_value_relief, sct_perspective},
                 {105, un_slide_value_relief_angle, sct_relief_angle},
                 {106, un_slide_value_relief_light, sct_relief_lumiere},
                 {107, un_slide_value_relief_mini, sct_relief_minimum},
                 {108, un_slide_light_value, sct_light_direction},
                 {109, un_slide_light_value_border, sct_light_bordure},
                 {110, un_slide_shadow_length_value, sct_ombre_longeur},
                 {111, un_slide_shadow_direction_value, sct_ombre_direction},
                 {112, un_slide_shadow_nb_etape_value, sct_ombre_nombre_etape},
                 {113, un_slide_shadow_offset_value, sct_ombre_decalage},
                 {114, un_slide_gradians_value, sct_gradians},
                 {115, un_slide_outline_value, sct_outline},
                 {116, un_slide_rotation_value, sct_rotation},
                 {117, un_slide_cotation_value, sct_cotation_angle},
                 {118, un_slide_cotation_dimension_value, sct_cotation_taille},
                 {401, un_slide_taquet_superieur_afficher_la_valeur_numerique,
                  sct_cotation_deplacer_le_taquets_superieur},
                 {402, un_slide_taquet_inferieur_afficher_la_valeur_numerique,
                  sct_cotation_deplacer_le_taquets_inferieur}};
  // These switches have no numeric display, so an entry is just a number and an attribute. Their
  // value comes from the report as it is and is not inverted here.
  const struct {
    std::int32_t id;
    T_Set_current quoi;
  } interrupteurs[] = {{201, sct_relief_on_off},  {202, sct_lumiere_on_off},
                       {203, sct_shadow_on_off},  {205, sct_gradians_on_off},
                       {204, sct_outline_on_off}, {206, sct_active_cotation},
                       {207, sct_cotation_fermeture}, {208, sct_cotation_colorer},
                       {209, sct_cotation_sur_tous_les_segments}, {210, sct_cotation_afficher_la_cote},
                       {211, sct_cotation_afficher_les_taquets}};
  if (id == 100) {
    // The width menu shows it as the current width.
    epaisseur_de_ligne_courante = v;
    afficher(un_slide_value_epaisseur);
    appliquer(sct_stroke);
    // The variable width follows the main one: setting the stroke to 30 brings this slider to 30
    // as well. Moving the variable slider alone does not touch the stroke.
    un_slide_variable->set_slide_value(v);
    // Reports the new variable width as if its own slider had moved, so its display and the
    // selection are updated by the usual path. It has to be sent: a posted message would arrive
    // after the counter is back to 0 and make a second undo step.
    SendMessageA(hwindow, WMP_VALEUR_DU_CONTROLE, 101, LPARAM(v));
  } else if (id == 103) {
    // The tool palette's transparency control follows, in its own scale.
    if (w != nullptr && w->window_outils != nullptr) w->window_outils->Attribuer_la_transparence_en_pourcent(v);
    // The slider's percentage is converted for the display only; the selection receives v itself.
    // At 50 the display shows 128.
    un_slide_value_transparence->set_slide_value(Transparence_affichee(v));
    appliquer(sct_transparence);
    // The open line-style window shows the new transparency: reloaded once
    // the selection has it.
    if (w != nullptr && w->window_outils != nullptr)
      if (const TDialogue_d_attribut* l = Dialogue_d_attribut(kFenetreStyleDeLigne); l != nullptr && l->recharger)
        l->recharger();
  } else {
    // The dimension panel shows the same two settings, so it is brought up to date before the
    // selection is changed. It may not exist, hence the test.
    if ((id == 117 || id == 118) && wpanel_cotation != nullptr) {
      // The angle is passed on in degrees unchanged, while the length is kept there ten times
      // finer: 25 on the slider becomes 250.
      if (id == 117) wpanel_cotation->angle_cotation_en_degre = v;
      else wpanel_cotation->longeur_des_angle_cotation = 10 * v;
      wpanel_cotation->Invalidate();
    }
    // A number stands at most once across the two tables, so at most one entry acts. An unknown
    // number falls through both loops and only causes a new layout.
    for (const auto& s : simples) {
      if (s.id != id) continue;
      afficher(s.affichage);
      appliquer(s.quoi);
    }
    for (const auto& s : interrupteurs) {
      if (s.id != id) continue;
      // Only the dimension options, 207 to 211, announce a change of selection here, and they do
      // so before the switch is applied. The effect switches 201 to 205 and the dimension switch
      // 206 go straight to basculer.
      if (id >= 207) MainWindow_selection_changer();
      basculer(s.quoi);
    }
  }
  // A switch may just have opened or closed its section, so the places of all the sections below
  // are worked out again.
  GetClientRect(hwindow, &xy_rect);
  Disposer(xy_rect.right);
}

// A colour key reports its number in WParam and the chosen colour in LParam. A colour is picked in
// one go and not dragged, so the step is recorded at once, without the pending flag used for the
// sliders.
void twpanelattr::WMSet_Painture_Control(TMessage& msg) {
  const struct {
    WPARAM id;
    T_Set_current quoi;
  } cles[] = {{301, sct_ombre_color}, {302, sct_relief_color}, {303, sct_lumiere_color}, {304, sct_ombre_color_bakground}};
  for (const auto& c : cles)
    if (c.id == msg.WParam && Disque_window != nullptr) {
      Disque_window->Set_current_value_selon(c.quoi, static_cast<std::int32_t>(msg.LParam));
      Enregistrer_le_changement();
    }
}

// ---- paint and mouse ----------------------------------------------------------------------------

bool twpanelattr::Cache_Paint(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  // The neutral console has its own gradient and leaves here, before the interface colour is
  // touched, so there is nothing to restore on this path.
  if (console_neutre) {
    dessin_cyan(dc, xy_rect, Bool_captured ? 1.2 : 1.0);
    return true;
  }
  const std::uint8_t avant = toolbar::couleur_de_l_interface;
  // Colour 1 is replaced by 10 just for this gradient. The setting is shared by the whole
  // interface, so it must be put back after the loop; a return added in between would leave the
  // other bars in the wrong colour.
  if (avant == 1) toolbar::couleur_de_l_interface = 10;
  for (std::int32_t y = 0; y <= xy_rect.bottom; ++y) {
    auto c = static_cast<COLORREF>(toolbar::Get_color_degrader_barre(y, xy_rect.bottom, &xy_rect, 1));
    // Each row of pixels gets its own shade, computed from its height, and is lightened by 10 per
    // channel under the mouse. The cap at 255 matters: 250 + 10 would otherwise not fit in the
    // byte that RGB keeps and would wrap round to a dark 4.
    if (Bool_captured)
      c = RGB(std::min(255, GetRValue(c) + 10), std::min(255, GetGValue(c) + 10), std::min(255, GetBValue(c) + 10));
    HPEN p = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ a = SelectObject(dc, p);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, xy_rect.right, y);
    // The former pen goes back before the deletion, as GDI does not free an object still selected
    // in a device context. With a pen for each row, a missed deletion would use up handles at each
    // repaint.
    SelectObject(dc, a);
    DeleteObject(p);
  }
  toolbar::couleur_de_l_interface = avant;
  return true;
}

void twpanelattr::WMMousemove(TMessage&) {
  GetClientRect(hwindow, &xy_rect);
  POINT p{0, 0};
  GetCursorPos(&p);
  // Kept aside because ScreenToClient overwrites p, while WindowFromPoint needs screen
  // coordinates.
  const POINT ecran = p;
  ScreenToClient(hwindow, &p);
  // Only the panel's own background holds the mouse: over one of its
  // controls the capture goes, or the control would never see its clicks.
  const bool dedans = p.x >= 0 && p.y >= 0 && p.x < xy_rect.right && p.y < xy_rect.bottom &&
                      WindowFromPoint(ecran) == hwindow;
  // The capture is touched only when the mouse comes in or goes out, not at each movement. While
  // it is held, the panel still receives movements outside its area, which is how it learns that
  // the pointer has left.
  if (dedans != Bool_captured) {
    Bool_captured = dedans;
    if (dedans)
      SetCapture(hwindow);
    else if (GetCapture() == hwindow)
      ReleaseCapture();
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void twpanelattr::WMLBUTTONDOWN(TMessage&) {
  if (Disque_window != nullptr) Disque_window->is_aide_context(kAide_des_controles);
}

void twpanelattr::WMLBUTTONUP(TMessage&) {}
void twpanelattr::WMVSCROLL(TMessage&) {}
void twpanelattr::WMMOUSEWHEEL(TMessage&) {}

// The ticks show the state of the first selected element only, while the commands act on the whole
// selection. With nothing selected, the menu still opens, with no tick.
void twpanelattr::WMRButtonDown(TMessage&) {
  TCalque* c = calque_actif();
  tforme_color* f = c != nullptr && c->count_sel() > 0 ? c->formindex(0) : nullptr;
  // The callers' arguments are evaluated before this helper runs, so they have to test f
  // themselves before reading its effects; the test in here would come too late.
  auto coche = [f](bool b) { return UINT(MF_STRING | (f != nullptr && b ? MF_CHECKED : MF_UNCHECKED)); };
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, coche(f != nullptr && allume(f->rec_relief.activer)), 501, "Effet Relief");
  wutil::Appendmenu(m, coche(f != nullptr && allume(f->rec_ombre.activer)), 502, "Effet Ombre");
  wutil::Appendmenu(m, coche(f != nullptr && allume(f->rec_lumiere.activer)), 503, "Effet Lumière");
  wutil::Appendmenu(m, coche(f != nullptr && allume(f->rec_gradian.activer)), 504, "Effet Gradian");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 506, "Paramètes...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 500, "Désactiver les attributs");
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND to this window, where WMCOMMAND
  // picks it up. The menu is no longer needed by then and can be destroyed right after the call.
  TrackPopupMenu(m, TPM_LEFTALIGN, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void twpanelattr::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = msg.WParamLo();
  // Lets through the numbers of the context menu alone. 505 lies within the range but belongs to
  // the dimension dialogue's button, and the other dialogue buttons start at 507.
  if (id < 500 || id > 506 || id == 505) return;
  Commande_des_effets(id);
}

// Applies a menu command to each selected element and returns true only if an effect really
// changed. 500 switches the effects off, 501 to 504 invert one of them, and 506 opens the
// dialogues of the active ones.
bool twpanelattr::Commande_des_effets(std::int32_t id) {
  TCalque* c = calque_actif();
  if (c == nullptr) return false;
  bool change = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    // Each element is inverted from its own state, not aligned on the first: with a shadow on one
    // element and none on the other, 502 swaps them. The reference makes the change land directly
    // in the element, which is recomputed straight away.
    auto inverser = [&](LongBool& b) {
      b = b != 0 ? 0 : -1;
      f->calcul();
      change = true;
    };
    switch (id) {
      case 500: {
        // Has to be read before the switches are cleared just below, or it would be false each
        // time. It keeps the command from counting as a change on elements that had no effect.
        const bool un_effet = allume(f->rec_relief.activer) || allume(f->rec_ombre.activer) ||
                              allume(f->rec_lumiere.activer) || allume(f->rec_gradian.activer) ||
                              allume(f->rec_outline.activer);
        f->rec_relief.activer = f->rec_ombre.activer = f->rec_lumiere.activer = f->rec_gradian.activer =
            f->rec_outline.activer = 0;
        f->calcul();
        // Accumulates over the selection: an element without effects that comes last must not
        // erase the change made by an earlier one.
        change = change || un_effet;
        break;
      }
      // The relief is recomputed like the three other effects: its
      // picture depends on the switch.
      case 501: inverser(f->rec_relief.activer); break;
      case 502: inverser(f->rec_ombre.activer); break;
      case 503: inverser(f->rec_lumiere.activer); break;
      case 504: inverser(f->rec_gradian.activer); break;
      case 506: {
        // The dialogue commands are handled by the drawing window and not by this panel. Without
        // that window there is nowhere to send them.
        HWND d = Disque_window != nullptr ? Disque_window->hwindow : nullptr;
        if (d == nullptr) break;
        const struct {
          LongBool on;
          WPARAM commande;
        } dialogues[] = {{f->rec_relief.activer, 507}, {f->rec_ombre.activer, 508}, {f->rec_lumiere.activer, 509},
                         {f->rec_gradian.activer, 510}, {f->rec_outline.activer, 511}};
        // Posted, so the dialogues open after this loop has finished with the selection. One
        // command goes out for each active effect: relief and outline alone give 507 and 511.
        for (const auto& dlg : dialogues)
          if (dlg.on != 0) PostMessageA(d, WM_COMMAND, dlg.commande, 0);
        break;
      }
      default: break;
    }
  }
  // 506 changes no element and therefore ends here, as does 500 on elements without effects: no
  // redraw and no notice of a change.
  if (!change) return false;
  // Done once, after the whole loop, so a large selection does not redraw for each element. The
  // selection is refreshed first, then the drawing, and the rest of the interface is told last.
  Actualise_la_selection();
  if (Disque_window != nullptr) Disque_window->Redraw(kAnnulerLesEffets);
  MainWindow_selection_changer();
  return true;
}

// Brings the two layer switches in line with the drawing's own flags. They do not depend on the
// selection, which is why Positionnement_des_indicateurs leaves them alone. Without a panel or a
// drawing nothing happens.
void Accorder_les_pastilles_des_calques() {
  auto* p = dynamic_cast<twpanelattr*>(wpanel_attr);
  tcol_plan* d = Dessin_des_panneaux();
  if (p == nullptr || d == nullptr) return;
  auto accorder = [](twslide_on_off* pastille, bool etat) {
    if (pastille == nullptr) return;
    // The state is kept even when the switch has no window yet; only the repaint needs one.
    pastille->etat = etat;
    if (pastille->hwindow != nullptr) InvalidateRect(pastille->hwindow, nullptr, FALSE);
  };
  accorder(p->une_pastille_on_ou_off_calque_couleur, d->bool_color_by_layer);
  accorder(p->une_pastille_on_ou_off_affichage_filiaire, d->bool_color_by_filier);
}

// Reloads the panel from the selection. A hidden panel is left as it is, so it has to be reloaded
// once it is shown. With nothing selected, the last values stay in place.
void Recharger_le_panneau_des_attributs() {
  auto* p = dynamic_cast<twpanelattr*>(wpanel_attr);
  if (p == nullptr || p->hwindow == nullptr || !IsWindowVisible(p->hwindow)) return;
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  // The last element of the selection is the one shown: with three selected, index 2. The count
  // was tested above, so the index cannot be negative.
  TForme* f = c->formindex(c->count_sel() - 1);
  if (f == nullptr) return;
  // The switches come first, because the update below ends with a layout that reads them. In the
  // reverse order the sections would first open and close according to the previous element.
  p->Positionnement_des_indicateurs(f);
  p->Update_ses_controles_avec_la_selection(f);
}
