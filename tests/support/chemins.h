#pragma once
// Where a test finds the sources, its data, the built programs and where it
// leaves a failed golden's picture. The folders are those of the tree being
// built, given by one small unit that configuring writes (chemins.cpp in the
// build folder): as compile-time definitions they would make every test
// unit's command line name its clone's folder, and the shared compiler cache
// would miss on all of them in a clone elsewhere.

namespace chemins_de_test {
const char* sources();         // the clone's top folder
const char* donnees();         // tests/data
const char* programmes();      // the build's bin/
const char* golden_ratees();   // where a failed golden's picture goes
}  // namespace chemins_de_test

#define ZIZIRE_SOURCE_DIR (chemins_de_test::sources())
#define ZIZIRE_TEST_DATA (chemins_de_test::donnees())
#define ZIZIRE_BIN_DIR (chemins_de_test::programmes())
#define ZIZIRE_GOLDEN_FAILURES (chemins_de_test::golden_ratees())
