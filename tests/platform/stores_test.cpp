/*
 * Checks that stored values reach the disk when they should and survive damaged files and failed
 * writes. Each test changes a store and reads the result back through new objects on the same
 * temporary folder.
 */
#include "platform/stores.h"

#include "platform/files.h"
#include "support/logged.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace zoo {
namespace {

class StoresTest : public testing::Test {
protected:
    // Opens the folder anew, so it sees the file and not the values that the store under test
    // still holds.
    QJsonValue onDisk(const QString& name, const QString& key) const {
        return Stores(folder.path()).open(name).get(key);
    }

    QTemporaryDir folder;
    LoggedErrors errors;
};

TEST_F(StoresTest, ValuesReachTheDiskAtAFlushOrANormalExit) {
    {
        Stores stores(folder.path());
        stores.open("progress").set("level", 3);
        stores.open("progress").set("nothing", QJsonValue::Null);
        stores.open("progress").flush();
        stores.open("progress").set("level", 4);
        // The 4 has not been flushed; leaving the block writes it.
        EXPECT_EQ(onDisk("progress", "level"), 3);
    }
    EXPECT_EQ(onDisk("progress", "level"), 4);
    EXPECT_TRUE(onDisk("progress", "nothing").isNull());
    EXPECT_TRUE(onDisk("progress", "missing").isUndefined());
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(StoresTest, EveryNameHasItsOwnFileInsideTheFolder) {
    // Escaping only the slash would give a/b and a%2Fb the same file, and ../up would leave the
    // folder if used as it stands.
    const QStringList names{"a", "a/b", "a%2Fb", "../up"};
    for (const QString& name : names)
        Stores(folder.path()).open(name).set("name", name);
    for (const QString& name : names)
        EXPECT_EQ(onDisk(name, "name").toString(), name);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), names.size());
}

TEST_F(StoresTest, EachUnreadableFileIsSetAside) {
    // The first is cut short; the second is valid JSON, but a list and not an object.
    for (const char* contents : {"{\"level\": 3", "[]"}) {
        writeFile(folder.filePath("progress.json"), contents);
        EXPECT_TRUE(onDisk("progress", "level").isUndefined());
    }
    EXPECT_EQ(errors.lines.size(), 2);
    EXPECT_EQ(readFile(folder.filePath("progress.json.unreadable")), "{\"level\": 3");
    // The second file gets a number, so it does not overwrite the first.
    EXPECT_EQ(readFile(folder.filePath("progress.json.unreadable2")), "[]");
}

TEST_F(StoresTest, AFullDiskLosesNeitherTheOldFileNorTheNewValues) {
    Stores stores(folder.path());
    Store& store = stores.open("progress");
    store.set("level", 3);
    store.flush();
    store.set("level", 4);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Keeps the hard limit, since a process without privileges could not raise that again.
    const rlimit fiveBytes{5, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default. Ignored,
    // it leaves the write to fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fiveBytes);
    const bool flushed = store.flush();
    // Lifted before anything is checked, because the later flush and other tests need to write.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(errors.lines.size(), 1);
    EXPECT_EQ(onDisk("progress", "level"), 3);
    // The failed flush kept the new value in memory, so trying again is enough.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(onDisk("progress", "level"), 4);
}

} // namespace
} // namespace zoo
