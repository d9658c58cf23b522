// What the program's start-up installs before anything is read, installed
// once for these tests too: the foundation's reports show their boxes, and
// readers and tools reach the bitmap shape's pixels through its hooks.

#include <gtest/gtest.h>

#include "bitmap/forme_bitmap.h"    // installer_la_forme_bitmap
#include "framework/message_box.h"  // installer_les_boites_de_message

namespace {

class Demarrage : public ::testing::Environment {
 public:
  void SetUp() override {
    installer_les_boites_de_message();
    installer_la_forme_bitmap();
  }
};

[[maybe_unused]] ::testing::Environment* const kDemarrage = ::testing::AddGlobalTestEnvironment(new Demarrage);

}  // namespace
