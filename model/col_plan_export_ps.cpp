// The drawing as PostScript/EPS (one page, or one per colour plate) and as
// Illustrator-layered PostScript for Xara: the frames and layer markers
// around the layers' collection writers; the streams write the heads,
// dictionaries, plates and tails.

#include "foundation/echec_signale.h"  // Texte_de_l_exception_en_cours
#include "foundation/echappements.h"  // chaine_postscript
#include "model/postscript.h"  // TPostScript, rec_postscript
#include "model/ecriture_de_repli.h"  // Ecrire_l_element
#include "model/col_plan.h"
#include "model/wformes.h"           // TForme
#include "platform/vcl/sysutils.h"   // DecimalSeparator

namespace {

// Another plate follows the one just written, so the printed separation
// ends this one with "showpage".
bool une_autre_plaque_suit(TEtape_postscript etape) {
  const Trec_PostScript& r = rec_postscript;
  switch (etape) {
    case Etape_cyan: return r.Chk_Magenta || r.Chk_Jaune || r.Chk_Noir;
    case Etape_magenta: return r.Chk_Jaune || r.Chk_Noir;
    case Etape_jaune: return r.Chk_Noir != 0;
    default: return false;
  }
}

}  // namespace

void tcol_plan::Postscript_out(HWND, TPostScript* ps, const T2DPOINT& page, std::uint32_t couleur, bool drapeau) {
  if (!ps) return;
  TRect cadre;
  Cherche_le_cadre_de_tout_les_plans(cadre);
  const bool nids = rec_postscript.Chk_Nid_hirondelle != 0;
  if (nids) {
    cadre.left -= 2200;
    cadre.top -= 2200;
    cadre.right += 2200;
    cadre.bottom += 2200;
  }
  ps->erreur_soulever = 0;
  ps->write_entete_postcript(cadre, page, couleur, drapeau);
  while (ps->Encore()) {
    if (rec_postscript.Rad_Tout_Doc) {
      for (std::int32_t i = 0; i < compte_tout_les_plans() && !ps->erreur_soulever; ++i) {
        TCalque* c = calque(i);
        if (!c) continue;
        try {
          if (!ps->is_dpf) ps->Ecrire_crlf("%%Layer \"" + chaine_postscript(c->nom) + "\"");
          ps->calque_visible = c->visible;
          if (c->visible == 2) ps->Ecrire_crlf("0 SG 1 SLW");
          if (ps->calque_visible != 0) c->Postscript_out(ps);
        } catch (...) {
          // The export stops here; its writer says the failure with the file.
          ps->erreur_soulever = -1;
          ps->message_erreur = Texte_de_l_exception_en_cours();
        }
      }
    } else if (TCalque* c = calque_actif()) {
      // The selection of the active layer, lowest entry first.
      ps->calque_visible = 1;
      for (std::int32_t k = c->pred_count_sel(); k >= 0 && !ps->erreur_soulever; --k) {
        try {
          if (TForme* e = c->formindex(k))
            Ecrire_l_element(*e, Format_de_repli::postscript, ps->afile.get(), ps, [&] { e->Postscript_out(ps, 0); });
        } catch (...) {
          // The export stops here; its writer says the failure with the file.
          ps->erreur_soulever = -1;
          ps->message_erreur = Texte_de_l_exception_en_cours();
        }
        ps->inc_objet();
      }
    }
    if (ps->erreur_soulever) break;
    if (nids) {
      const TRect r{cadre.left + 2200, cadre.top + 2200, cadre.right - 2200, cadre.bottom - 2200};
      const std::int32_t mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
      ps->trace_un_nid_d_hirondelle(r.left - 500, my);
      ps->trace_un_nid_d_hirondelle(r.right + 500, my);
      ps->trace_un_nid_d_hirondelle(mx, r.top - 500);
      ps->trace_un_nid_d_hirondelle(mx, r.bottom + 500);
    }
    if (ps->Impression && rec_postscript.Chk_Sepa_quadri && une_autre_plaque_suit(ps->Etape))
      ps->Ecrire_crlf("showpage");
    ps->Ecrire_crlf("END_PAGE");
  }
  if (!ps->erreur_soulever) ps->write_fin_postcript();
}

void TCalque::Postscript_out_Xara(TPostScript* ps) {
  ps->Ecrire_crlf("%AI5_BeginLayer");
  // Visible, preview, enabled, printing, ...: a layer hidden on screen is
  // kept, hidden and not printed, as the SVG keeps it in a hidden group.
  ps->Ecrire_crlf(visible != 0 ? "1 1 1 1 0 0 0 0 0 0 Lb" : "0 1 1 0 0 0 0 0 0 0 Lb");
  ps->Ecrire_crlf("(" + chaine_postscript(nom) + ") Ln");
  ps->Ecrire_crlf("1 XR");
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* e = forme(i)) e->Postscript_out_xara(ps);
  ps->Ecrire_crlf("%AI5_EndLayer");
}

void tcol_plan::Postscript_out_Xara(TPostScript* ps, const T2DPOINT& page, std::uint32_t) {
  if (!ps) return;
  const char avant = DecimalSeparator;
  DecimalSeparator = '.';
  try {
    TRect cadre;
    Cherche_le_cadre_de_tout_les_plans(cadre);
    ps->write_entete_postcript_xara(page, cadre);
    for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
      if (TCalque* c = calque(i)) c->Postscript_out_Xara(ps);
    ps->write_fermeture_postcript_xara();
  } catch (...) {
    DecimalSeparator = avant;
    throw;
  }
  DecimalSeparator = avant;
}
