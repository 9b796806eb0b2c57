// Memory that runs out inside the engine. This test program replaces the
// global allocation functions so that, once armed, the n-th allocation from
// then on throws std::bad_alloc (the engine, loaded by name, allocates
// through them too). Every call of the engine is run with n = 1, 2, ...
// until it makes fewer than n allocations: at every n the caller sees either
// the answer it gets without the failure or the failure, never a wrong
// answer reported as success; the engine stays usable after each.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "package/package_tariff_fixture.h"
#include "platform/testing/temp_directory.h"
#include "sample_shipment.h"
#include "support/data_directory.h"
#include "support/engine_library.h"

namespace {

// The allocations left before the one that fails; 0: none fails.
std::atomic<long> allocationsBeforeFailure{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  long left = allocationsBeforeFailure.load(std::memory_order_relaxed);
  while (left > 0 && !allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) {}
  if (left == 1) throw std::bad_alloc();
  if (size == 0) size = 1;
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* AllocateOrNull(std::size_t size, std::size_t alignment = 0) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// Every form, so that none of the library's own is linked beside them.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace vorn {
namespace {

using testing::DataDirectory;
using testing::EngineLibrary;

constexpr const char* kMemoryError = "0201";

// Runs call with its n-th allocation failing, for n = 1, 2, ... while the
// call reaches its n-th allocation; check judges each outcome (n given).
void WithEachAllocationFailing(const std::function<void()>& call, const std::function<void(long)>& check) {
  for (long n = 1;; ++n) {
    allocationsBeforeFailure = n;
    call();
    const bool failed = allocationsBeforeFailure.exchange(0) == 0;
    check(n);
    if (!failed) return;
  }
}

// The descriptors the process holds open.
std::size_t OpenDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

std::string SamplesFile(std::string_view name) {
  return platform::testing::ReadFileText(std::filesystem::path(QIV_SAMPLES_DIR) / name);
}

class AllocationFailures : public ::testing::Test {
 protected:
  void start(std::string_view description) {
    data_.build(description);
    handle_ = engine_->InitializeVornEx(data_.withSeparator().c_str());
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    if (handle_ != nullptr) engine_->EndVornEx(handle_);
  }
  rate_tool::ShipmentBytes rate(rate_tool::ShipmentBytes record) {
    engine_->RateShipment2Ex(handle_, record.data(), nullptr);
    return record;
  }
  // Each sample shipment of the folder rated with each allocation failing:
  // the answer without the failure, or the request as sent with code 201.
  void rateEachShipmentOf(const std::filesystem::path& folder) {
    // Once the data folder is settled the engine keeps its handles from one
    // rating to the next, so that the descriptors open stay as they are.
    platform::testing::WaitUntilSettled({data_.path()});
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".shipment") continue;
      const rate_tool::ShipmentBytes request = rate_tool::LoadSampleShipment(entry.path().string());
      const rate_tool::ShipmentBytes answer = rate(request);
      ASSERT_EQ(std::string(answer.data() + 3, 4), "    ") << entry.path();
      rate_tool::ShipmentBytes failed;
      const std::size_t descriptors = OpenDescriptors();
      WithEachAllocationFailing([&] { failed = rate(request); },
                                [&](long n) {
                                  const std::string code(failed.data() + 3, 4);
                                  if (code == "    ") {
                                    EXPECT_TRUE(failed == answer) << entry.path() << " allocation " << n;
                                  } else {
                                    EXPECT_EQ(code, kMemoryError) << entry.path() << " allocation " << n;
                                    // The request as sent, no results.
                                    EXPECT_EQ(std::string(failed.data() + 82, 80),
                                              std::string(request.data() + 82, 80));
                                    EXPECT_EQ(std::string(failed.data() + 976, 700), std::string(700, '\0'));
                                  }
                                  EXPECT_TRUE(rate(request) == answer) << entry.path() << " after " << n;
                                });
      // Nothing opened by a rating that failed stays open.
      EXPECT_EQ(OpenDescriptors(), descriptors) << entry.path();
    }
  }

  EngineLibrary engine_;
  DataDirectory data_{""};
  VornHandle handle_ = nullptr;
};

TEST_F(AllocationFailures, ARatingAnswersAsWithoutThemOr0201) {
  start(SamplesFile("tariffs.dataset"));
  rateEachShipmentOf(std::filesystem::path(QIV_SAMPLES_DIR) / "shipments");
}

TEST_F(AllocationFailures, ARatingOfTheTableAndLaneTariffsAnswersAsWithoutThemOr0201) {
  start(SamplesFile("table_tariffs.dataset"));
  rateEachShipmentOf(std::filesystem::path(QIV_SAMPLES_DIR) / "shipments" / "tables");
}

TEST_F(AllocationFailures, AnInitialisationAnswersZeroOr201) {
  data_.build(SamplesFile("tariffs.dataset"));
  const std::string folder = data_.withSeparator();
  EngineLibrary engine;
  int result = -1;
  WithEachAllocationFailing([&] { result = engine->InitializeVorn(folder.c_str()); },
                            [&](long n) {
                              EXPECT_TRUE(result == 0 || result == 201) << result << " at allocation " << n;
                              if (result == 0) {
                                EXPECT_EQ(engine->EndVorn(), 0);
                              }
                            });
}

TEST_F(AllocationFailures, TheOtherExportsAnswerAsWithoutThemOrTheirFailure) {
  start(SamplesFile("tariffs.dataset"));
  // The effective table's size and entries.
  const std::int16_t size = engine_->GetEffectiveTableSizeEx(handle_);
  ASSERT_GT(size, 0);
  std::int16_t sizeAnswered = 0;
  WithEachAllocationFailing([&] { sizeAnswered = engine_->GetEffectiveTableSizeEx(handle_); },
                            [&](long) { EXPECT_TRUE(sizeAnswered == size || sizeAnswered == -1) << sizeAnswered; });
  std::array<char, 17> entry{}, expected{};
  ASSERT_NE(engine_->GetEffectiveTableEx(handle_, expected.data(), 0), nullptr);
  const char* found = nullptr;
  WithEachAllocationFailing([&] { found = engine_->GetEffectiveTableEx(handle_, entry.data(), 0); },
                            [&](long) { EXPECT_TRUE(found == nullptr || entry == expected); });

  // A tariff's tables.
  std::string tables(222, ' ');
  tables.replace(204, 18, "NACLASS103-14-2025");
  std::string expectedTables = tables;
  ASSERT_EQ(engine_->GetTablesEx(handle_, expectedTables.data()), 1);
  int got = 0;
  std::string answered = tables;
  WithEachAllocationFailing(
      [&] {
        std::memcpy(answered.data(), tables.data(), tables.size());
        got = engine_->GetTablesEx(handle_, answered.data());
      },
      [&](long) { EXPECT_TRUE(got == 0 || (got == 1 && answered == expectedTables)) << got; });

  // A state, and a code's text.
  std::array<char, 2> state{};
  char* stateAnswer = nullptr;
  WithEachAllocationFailing([&] { stateAnswer = engine_->GetStateEx(handle_, state.data(), "10001"); },
                            [&](long) {
                              if (stateAnswer != nullptr) {
                                EXPECT_EQ(std::string(state.data(), 2), "NY");
                              }
                            });
  std::array<char, 80> text{};
  char* textAnswer = nullptr;
  WithEachAllocationFailing(
      [&] {
        text.fill('\0');
        std::memcpy(text.data(), "0217", 4);
        textAnswer = engine_->GetErrorStringEx(handle_, text.data());
      },
      [&](long) {
        if (textAnswer != nullptr) {
          EXPECT_EQ(std::string(text.data() + 4), "Destin Not in Tariff   ");
        }
      });

  // The version text: whole, or the buffer cleared and -1.
  std::array<char, 105> version{}, wholeVersion{};
  ASSERT_EQ(engine_->disp_verEx(handle_, wholeVersion.data()), 0);
  int versionAnswer = 0;
  WithEachAllocationFailing([&] { versionAnswer = engine_->disp_verEx(handle_, version.data()); },
                            [&](long) {
                              if (versionAnswer == 0) {
                                EXPECT_TRUE(version == wholeVersion);
                              } else {
                                EXPECT_TRUE(versionAnswer == -1 && version == decltype(version){});
                              }
                            });
}

TEST_F(AllocationFailures, APackageRatingAnswersAsWithoutThemOrItsStatusIs0201) {
  start(SamplesFile("tariffs.dataset"));
  testing::PackageRequest request{"10"};
  request.at(2, "NAPARCEL").at(10, "03-14-2025");
  std::string answer(710, '#');
  engine_->RatePackageEx(handle_, request.data(), answer.data());
  ASSERT_EQ(answer.substr(2, 4), "    ");
  std::string result(710, '#');
  WithEachAllocationFailing(
      [&] {
        std::memset(result.data(), '#', result.size());
        engine_->RatePackageEx(handle_, request.data(), result.data());
      },
      [&](long n) {
        if (result.substr(2, 4) == "    ") {
          EXPECT_EQ(result, answer) << "allocation " << n;
        } else {
          EXPECT_EQ(result.substr(2, 4), kMemoryError) << "allocation " << n;
        }
      });
}

}  // namespace
}  // namespace vorn
