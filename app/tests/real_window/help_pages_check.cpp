// Help and the Spanish screen in real windows on a desktop (a desktop
// session under xvfb-run), with the desktop's own opener and browser: F1
// typed on the origin field through the X server (xdotool) opens the
// origin's page in English; after the language button, F1 on the
// destination field opens the destination's page in Spanish; each page's
// window is photographed and closed. Then the Spanish screen's menus and
// dialogs are opened and photographed, each in its Spanish caption.
//
//   help_pages_check <artifacts>      exit code 0 when all holds
//
// The program runs on a copy of the sample data set with its libraries;
// the browser keeps its files in a home folder of the check's own, and
// what it leaves running is ended with the check.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "checking_backend.h"
#include "platform/desktop/help.h"
#include "platform/desktop/opener.h"
#include "platform/testing/temp_directory.h"
#include "platform/ui/color.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window.h"
#include "real_window_check.h"
#include "screen/screen_ids.h"
#include "shell/qiv_program.h"

using namespace platform::ui;
using namespace platform::ui::real_window;
using namespace qiv::real_window;

namespace {

// The desktop's id of the first window whose name holds the text; empty
// when none.
std::string WindowNamed(CheckingBackend& backend, const std::string& name) {
  const std::optional<std::string> found = Run(backend, {"xdotool", "search", "--name", name}, {}, 5000, false);
  if (!found) return {};
  return found->substr(0, found->find('\n'));
}

// The window's place on the screen, as xdotool tells it.
std::optional<Rect> PlaceOf(CheckingBackend& backend, const std::string& window) {
  const std::optional<std::string> shell = Run(backend, {"xdotool", "getwindowgeometry", "--shell", window});
  if (!shell) return std::nullopt;
  int x = 0, y = 0, width = 0, height = 0;
  std::istringstream lines(*shell);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") x = value;
    if (key == "Y") y = value;
    if (key == "WIDTH") width = value;
    if (key == "HEIGHT") height = value;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  return Rect::FromSize(x, y, width, height);
}

// F1 typed through the X server on the field: the page of the title opens
// in a window of the browser, which is photographed and closed.
bool HelpPageOpens(CheckingBackend& backend, WindowHandle screen, int field, const std::string& title,
                   const std::string& artifacts, const std::string& name) {
  if (!FocusOnTheDesktop(backend, screen)) return false;
  SetFocus(DialogItem(screen, field));
  if (!Run(backend, {"xdotool", "key", "F1"})) return Failed("F1 could not be typed");
  std::string page;
  if (!Await(
          backend, [&] { return !(page = WindowNamed(backend, title)).empty(); }, "the page \"" + title + "\"", 30000))
    return false;
  Settle(backend, 1500);  // the page drawn
  const std::optional<Rect> place = PlaceOf(backend, page);
  if (!place) return Failed("the page's window has no place");
  const std::optional<Screenshot> shot = Screenshot::Take(backend, artifacts + "/" + name + ".xwd");
  if (!shot || !shot->savePng(artifacts + "/" + name + ".png", *place))
    return Failed(name + ": the screenshot was not saved");
  // The page's text is dark on white.
  if (shot->pixel(place->left + place->width() - 30, place->top + place->height() / 2) != Rgb(255, 255, 255))
    return Failed(name + ": the page is not shown on white");
  Run(backend, {"wmctrl", "-i", "-c", page});
  return Await(
      backend, [&] { return WindowNamed(backend, title).empty(); }, "the page's window closed");
}

// Ends the processes the browser left behind (its helper daemons outlive
// its windows): those whose home is the check's own.
void EndProcessesAtHome(const std::filesystem::path& home) {
  const std::string mine = "HOME=" + home.string();
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream environ(entry.path() / "environ", std::ios::binary);
    for (std::string variable; std::getline(environ, variable, '\0');)
      if (variable == mine) {
        ::kill(static_cast<pid_t>(std::stoi(name)), SIGTERM);
        break;
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  DesktopCheck check(argc, argv);
  if (check.startFailure() != 0) return check.startFailure();
  CheckingBackend& backend = check.backend();
  const std::string& artifacts = check.artifacts();
  const platform::testing::TempDirectory& root = check.root();
  std::filesystem::create_directories(root / "RELEASE");
  std::filesystem::create_directories(root / "WORK");
  std::filesystem::create_directories(root / "HOME");
  ::setenv("HOME", (root / "HOME").c_str(), 1);

  // A shipment rated, so that the rates are offered.
  backend.then([&](WindowHandle screen) {
    SetFocus(DialogItem(screen, qiv::screen_id::OriginField));
    QueueEntries(backend, screen, {"10001", "60601", "85", "1200"});
    return Await(
        backend, [&] { return !DialogItemText(screen, qiv::screen_id::TotalChargesValue).empty(); },
        "the total of the typed shipment");
  });
  backend.then([&](WindowHandle screen) {
    return HelpPageOpens(backend, screen, qiv::screen_id::OriginField, "Origin - QIV Help", artifacts,
                         "help-page-english");
  });
  backend.then([&](WindowHandle screen) {
    SendMessage(screen, msg::Command, CommandParam(qiv::command::Spanish, 0));
    return HelpPageOpens(backend, screen, qiv::screen_id::DestinationField, "Destino - Ayuda de QIV", artifacts,
                         "help-page-spanish");
  });
  // The Spanish screen and its menus, each opened with the menu's own loop.
  backend.then([&](WindowHandle screen) { return Photograph(backend, screen, artifacts, "spanish-screen"); });
  for (int menu = 0; menu < 4; ++menu) {
    backend.then([&, menu](WindowHandle screen) {
      const Rect item = MenuBarItemRect(screen, menu);
      return backend.queueClick(screen, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}) ||
             Failed("the click could not be sent");
    });
    backend.thenWhen([] { return CurrentMenuTracking().popupOpen; },
                     [&, menu](WindowHandle screen) {
                       if (!Photograph(backend, screen, artifacts, "spanish-menu-" + std::to_string(menu)))
                         return false;
                       for (int press = 0; press < 2; ++press) {
                         backend.queueKeyEvent(screen, key::Escape, true);
                         backend.queueKeyEvent(screen, key::Escape, false);
                       }
                       return true;
                     });
  }
  // The dialogs of the commands, each in its Spanish caption.
  struct Opened {
    int command;
    const char* caption;
    const char* name;
    int close;
  };
  static const Opened kDialogs[] = {
      {qiv::command::RatingPrompts, "Opciones de tarificaci\xF3n", "spanish-rating-prompts", 4864},
      {qiv::command::PrintSetup, "Configurar impresi\xF3n de env\xEDos", "spanish-print-setup", 4876},
      {qiv::command::ExportSetup, "Configurar exportaci\xF3n de env\xEDos", "spanish-export-setup", 4872},
      {qiv::command::ConversionCalculator, "Calculadora de conversi\xF3n y densidad", "spanish-calculator",
       command_id::Cancel},
      {qiv::command::TariffDisplay, "Texto de la tarifa", "spanish-tariff-text", 4881},
      {qiv::command::TerminalInformation, "Informaci\xF3n de terminales", "spanish-terminals", 4893},
      {qiv::command::About, "Acerca de QIV", "spanish-about", 4896},
      {qiv::command::LicenseAgreement, "Contrato de licencia", "spanish-license", command_id::Ok},
  };
  for (const Opened& opened : kDialogs) {
    // Once the menu loop has ended.
    backend.thenWhen([] { return !CurrentMenuTracking().active; },
                     [&opened](WindowHandle screen) {
                       PostMessage(screen, msg::Command, CommandParam(opened.command, 0));
                       return true;
                     });
    backend.then(PhotographAndEnd(backend, artifacts, opened.name, opened.close), opened.caption);
  }
  backend.then([&](WindowHandle screen) {
    PostMessage(screen, msg::Command, CommandParam(command_id::Cancel, 0));
    return true;
  });

  platform::desktop::DesktopOpener opener;
  platform::desktop::HtmlHelp help(opener);
  qiv::QivEnvironment environment;
  environment.programPath = (root / "RELEASE" / "qiv").string();
  environment.help = &help;
  environment.opener = &opener;
  std::filesystem::current_path(root / "WORK");
  const int code = qiv::RunQiv(environment);
  EndProcessesAtHome(root / "HOME");
  if (backend.failed()) return 1;
  if (code != 0) return Fail("the program ended with " + std::to_string(code));
  std::printf("help pages check: F1 opened the English and the Spanish page; the Spanish screen photographed\n");
  return 0;
}
