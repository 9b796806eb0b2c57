// Opening a PDF document for the user with the desktop's program for PDF
// files. No program for them: a box says that a PDF reader is needed; a
// reader that fails: a box with its code and name. The texts are language
// texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/types.h"
#include "ratekit/message_numbers.h"

namespace qiv {

struct QivSession;

// "You must have Adobe Acrobat Reader 5.0 or newer installed in order to
// read this information.", in a box captioned with the program's name.
using ratekit::message::kNoPdfReaderText;
inline constexpr const char* kNoPdfReaderCaption = "QIV";
// "Adobe Acrobat failed to start.", followed by " - ", the code and the
// program, in a box captioned "WARNING".
using ratekit::message::kPdfReaderFailedCaption;
using ratekit::message::kPdfReaderFailedText;

// True when the document was handed to the reader.
bool OpenPdfDocument(const QivSession& session, std::string_view path, platform::ui::WindowHandle owner);

}  // namespace qiv
