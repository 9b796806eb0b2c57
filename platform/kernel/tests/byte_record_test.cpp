#include "platform/kernel/byte_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

TEST(ByteRecordLayout, FieldsCoverTheRecordOrLieInOrderWithinIt) {
  struct Case {
    const char* what;
    std::vector<FieldSpan> fields;
    bool contiguous;     // over 0..10
    bool orderedWithin;  // within 2..10
  } const cases[] = {
      {"gapless", {{0, 2}, {2, 4}, {6, 4}}, true, false},
      {"a gap", {{2, 2}, {6, 4}}, false, true},
      {"touching the end", {{2, 8}}, false, true},
      {"one byte over the end", {{2, 2}, {6, 5}}, false, false},
      {"running into the next", {{2, 3}, {4, 2}}, false, false},
      {"out of order", {{6, 2}, {2, 2}}, false, false},
      {"before the start", {{1, 2}}, false, false},
      {"none", {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldsAreContiguous(c.fields, 10), c.contiguous);
    EXPECT_EQ(FieldsAreOrderedWithin(c.fields, 2, 10), c.orderedWithin);
  }
}

}  // namespace
}  // namespace platform
