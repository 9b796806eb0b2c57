// Runs an export's body on the calling thread's engine: a thread without
// one gets the export's "no engine" result. No exception leaves the
// library: one that escapes the body is the export's failure, which the
// caller sees (errors/failure_code.h).
#pragma once

#include "errors/failure_code.h"
#include "interface/engine_slots.h"

namespace vorn {

// For an export with a result: a failure inside answers failure, the value
// the export answers when it cannot do its work (for every export it is
// also the "no engine" result).
template <class R, class Body>
R WithEngine(R failure, Body&& body) {
  try {
    RatingEngine* engine = CurrentEngine();
    if (engine == nullptr) return failure;
    return body(*engine);
  } catch (...) {
    return failure;
  }
}

// For an export that answers in the caller's record: a failure inside is
// handed to failed with its code, to be written where the record says how
// the call went. failed must not throw.
template <class Body, class Failed>
void WithEngineReporting(Body&& body, Failed&& failed) {
  try {
    if (RatingEngine* engine = CurrentEngine()) body(*engine);
  } catch (...) {
    failed(CaughtFailureCode());
  }
}

}  // namespace vorn
