/*
 * Checks a record of two count bytes, high byte first, followed by that many bytes of UTF-8.
 */
#include "platform/cached_text.h"

#include "platform/files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zoo {
namespace {

class CachedTextTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // These folders do not exist yet, so writing has to create them.
    QString path = folder.filePath("new/folder/text.ptx");
};

TEST_F(CachedTextTest, CountsBytesAndRefusesWhatDoesNotFit) {
    const std::pair<QString, QByteArray> cases[] = {
        {"", "0000"}, {"aé", "0003"}, {QString(65535, 'x'), "ffff"}};
    for (const auto& [text, count] : cases) {
        ASSERT_TRUE(writeCachedText(path, text));
        EXPECT_EQ(readFile(path), QByteArray::fromHex(count) + text.toUtf8());
        EXPECT_EQ(readCachedText(path), text);
    }
    // 32768 letters of two bytes make 65536, one more than the count can hold. The record before
    // must survive.
    EXPECT_FALSE(writeCachedText(path, QString(32768, u'é')));
    EXPECT_EQ(readCachedText(path).size(), 65535);
}

TEST_F(CachedTextTest, ReadsOneWholeRecordOrNothing) {
    // 000361 promises three bytes but has one, so nothing is read; 00016162 promises one, so the b
    // is ignored.
    const std::pair<QByteArray, QString> cases[] = {{"00", ""}, {"000361", ""}, {"00016162", "a"}};
    for (const auto& [bytes, text] : cases) {
        writeFile(path, QByteArray::fromHex(bytes));
        EXPECT_EQ(readCachedText(path), text);
    }
}

} // namespace
} // namespace zoo
