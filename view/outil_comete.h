#pragma once
// The comet tool: the free-hand trail of a drag becomes a comet, a spray of
// small pictures around the dragged points (model/comete.h). During the drag
// only one black pixel marks each new point; the spray is computed once, at
// release, when the comet enters the drawing.
//
// Source: outil_comete.cpp.

#include "view/outils.h"

class Tforme_comete;

class Toutil_comete : public TOutils {
 public:
  using TOutils::TOutils;
  ~Toutil_comete() override;

  // The comet of the drag under way; the tool owns it until the release
  // hands it to the drawing.
  Tforme_comete* aforme_Comete = nullptr;

  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_Comete; }
  // The comet settings dialog, owned by the drawing window.
  void right_clic(twmsg& ev) override;
};
