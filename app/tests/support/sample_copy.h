// A copy of the sample data set (ZQDATA with the real libraries, an empty
// RELEASE and WORK) that the program runs on, driven by a screen driver.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/desktop/recording_services.h"
#include "platform/testing/temp_directory.h"
#include "screen_driver.h"

namespace qiv::testing {

class SampleCopy {
 public:
  SampleCopy();
  std::filesystem::path work() const { return dir_ / "WORK"; }
  std::filesystem::path data() const { return dir_ / "ZQDATA"; }

  // Lists the level alone in the copy's LEVEL.LVL, so that the program
  // starts on it.
  void useLevel(const std::string& level);

  // Runs the program driven by the driver (installed as the backend).
  int run(ScreenDriver& driver);

  platform::desktop::RecordingHelp help;
  platform::desktop::RecordingOpener opener;
  std::ostringstream diagnostics;

 private:
  platform::testing::TempDirectory dir_;
};

}  // namespace qiv::testing
