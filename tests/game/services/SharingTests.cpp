/*
 * Checks that log lines and pictures become files on disk and are then handed on for sharing. The
 * tests reach the logger and the share manager through their singletons, which exist once the
 * fixture has booted the game. Results are read back from three places: the returned path, the
 * file's contents and the messages in the log. A second fixture boots on a platform without a
 * share sheet and covers the refusals.
 */
#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/services/NativeShareManager.h"
#include "game/services/TarnLogger.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

#include <regex>

namespace Testing {
namespace {

using namespace Tarn;
using testing::ElementsAre;

class SharingTest : public TarnTest {
protected:
    SharingTest() { Boot(); }

    // The picture is wider than it is high, so a swap of width and height would show in the size.
    // With a single fill, one pixel is enough to tell which picture was saved.
    static Own<Texture> Picture(Color32 fill) { return Make<Texture>(Image({4, 3}, fill)); }
};

TEST_F(SharingTest, TheLoggerKeepsTheLastFiftyLinesOfTheLog) {
    TarnLogger& logger = *TarnLogger::instance();
    for (int i = 1; i <= 51; ++i)
        logger.HandleLog(Format("line {0}", i), "", LogLevel::Warning);
    const std::vector<std::string> lines = logger.lines();
    ASSERT_EQ(lines.size(), 50U);
    EXPECT_THAT(lines.front(), testing::HasSubstr(": Warning - line 2\n"));
    EXPECT_THAT(lines.back(), testing::EndsWith(": Warning - line 51\n"));

    // This line goes through the log itself instead of HandleLog, which shows that the logger is
    // listening to it.
    Log::Info("heard by the logger");
    EXPECT_THAT(logger.lines().back(), testing::HasSubstr(": Log - heard by the logger\n"));
    ExpectInfo("heard by the logger");
}

TEST_F(SharingTest, TheRuntimeLogIsWrittenIntoTheDataFolder) {
    TarnLogger::instance()->HandleLog("worth sharing", "at somewhere", LogLevel::Error);
    NativeShareManager::instance()->ShareRuntimeLog();
    const std::string path = Platform::dataFolder() + "/tarn.log";
    EXPECT_EQ(TarnLogger::instance()->logFilePath(), path);
    // The stack trace follows its message on a line of its own.
    EXPECT_THAT(Files::Read(path), testing::HasSubstr(": Error - worth sharing\nat somewhere"));
    ExpectInfo("file written to " + path);
}

TEST_F(SharingTest, ASharedPictureIsAPngInTheDataFolderAndTheLatestOfAFrameIsShared) {
    NativeShareManager& share = *NativeShareManager::instance();
    const Own<Texture> first = Picture(Color32(200, 10, 10, 255));
    const Own<Texture> second = Picture(Color32(10, 200, 10, 255));
    const std::optional<std::string> named = share.ShareTexture(first.Get(), "card.png");
    const std::optional<std::string> unnamed = share.ShareTexture(second.Get());
    ASSERT_TRUE(named && unnamed);
    EXPECT_EQ(*named, Platform::dataFolder() + "/card.png");
    EXPECT_TRUE(std::regex_match(*unnamed, std::regex(".*/quimbles_[0-9]{14}\\.png")));
    const std::optional<Image> image = Image::DecodePng(Files::Read(*unnamed));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), Vector2Int(4, 3));
    EXPECT_EQ(image->At(1, 1), Color32(10, 200, 10, 255));
    // Both pictures were passed on within the same frame. Two steps later exactly one line reports
    // a written file, and it names the second picture: the later request replaces the earlier one.
    Step(2);
    EXPECT_THAT(TakeLogged(LogLevel::Log, "file written to"), ElementsAre(testing::EndsWith(*unnamed)));

    // A null texture yields an empty optional and an error in the log, not an exception.
    EXPECT_FALSE(share.ShareTexture(nullptr));
    ExpectError("Texture is null.");
}

TEST_F(SharingTest, AFileWithoutAPathIsNotSharedOnAPhone) {
    NativeShareManager::instance()->AndroidShare("", NativeShareManager::MIME_TYPE_FILE, "");
    ExpectError("File path is null or empty.");
}

class SharingElsewhereTest : public TarnTest {
protected:
    SharingElsewhereTest() {
        // The platform has to change before Boot, so that the services start up on WebGL.
        Platform::setCurrent(RuntimePlatform::WebGL);
        Boot();
    }
};

TEST_F(SharingElsewhereTest, WhereThereIsNoShareSheetNothingIsShared) {
    const Own<Texture> picture = Make<Texture>(Image({2, 2}, Color32(1, 2, 3, 255)));
    const std::optional<std::string> path = NativeShareManager::instance()->ShareTexture(picture.Get(), "card.png");
    // The picture still gets a path, now in the cache folder. Only the sharing is refused, with a
    // warning that is looked for two steps later.
    EXPECT_EQ(path, Platform::cacheFolder() + "/card.png");
    Step(2);
    ExpectWarning("Sharing is only supported on Android and iOS platforms.");
    EXPECT_TRUE(TakeLogged(LogLevel::Log, "file written to").empty());

    NativeShareManager::instance()->ShareRuntimeLog();
    ExpectWarning("Log sharing is only supported on Android and iOS platforms.");
    EXPECT_TRUE(TarnLogger::instance()->logFilePath().empty());
}

} // namespace
} // namespace Testing
