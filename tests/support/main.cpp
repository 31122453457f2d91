#include <gtest/gtest.h>

// The sanitizer runtime of GCC 12 can take a heap block that lands at a certain offset in a
// page for the thread-storage header of a glibc older than 2.25, and then crash the leak check
// at exit ("Tracer caught signal 11"), depending only on where the heap happens to put things
// (the graphics drivers' threads make it likely). Not watching dynamic thread storage avoids
// it; nothing of ours lives there.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
