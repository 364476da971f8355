#pragma once

#include "sdk/VantleGamesSdk.h"
#include "sdk/local/LocalLibrary.h"
#include "support/TestEngine.h"

namespace Testing {

/// Installs the stand-in for the publisher's library. It has to come before the `TestEngine`: as an earlier base,
/// member or local.
struct WithLocalLibrary {
    Vantle::LocalLibrary& library = Vantle::LocalLibrary::Install();
};

/// The test engine with the stand-in, as the program runs.
struct TestSdk : WithLocalLibrary, TestEngine {
    static Vantle::IVantleGamesSdk& sdk() { return *Vantle::VantleGamesSdk::instance(); }
};

class SdkTest : public testing::Test, public TestSdk {};

} // namespace Testing
