#pragma once
// What the text-shape tests share: the headless back end, a throw-away
// settings folder and the stroke-font catalogue of the shipped fonts,
// installed for the test and the previous one put back (other tests leave
// catalogues of their own), and the default current text attributes.

#include <gtest/gtest.h>

#include <memory>

#include "model/font_police.h"       // font_catalogue
#include "model/tool_defaults.h"     // ppr.Rec_text
#include "platform/system/paths.h"   // executable_dir
#include "platform/win/test_api.h"   // use_headless_backend
#include "support/golden.h"          // ScopedSettingsDirs

namespace textes_test {

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    font_catalogue = catalogue_.get();
    // New texts take the current text attributes: the defaults here.
    texte_avant_ = ppr.Rec_text;
    ppr.Rec_text = Trec_text{};
  }
  void TearDown() override {
    font_catalogue = avant_;
    ppr.Rec_text = texte_avant_;
  }

 private:
  test_support::ScopedSettingsDirs dirs_{"textes"};
  o_font_afficher* avant_ = nullptr;
  Trec_text texte_avant_;
  std::unique_ptr<o_font_afficher> catalogue_;
};

}  // namespace textes_test
