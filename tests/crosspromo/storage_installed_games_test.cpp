/*
 * Checks the register of installed games: where its comma-separated list is read from, where it is
 * written back and what a scan may add. Apart from the scan, the tests fill the stores before the
 * client starts, since the start gathers the list, and then compare what is held with the copies
 * left behind.
 */
#include "crosspromo/promo_rig.h"

#include "platform/cached_text.h"

#include <QDir>

namespace zoo {
namespace {

const QString registerFile = "/norvessa/installedList/installedGames.str";

QString started(PromoRig& rig) {
    rig.client.initByEvent();
    return rig.client.storageInstalledGames->istalledGames();
}

TEST(StorageInstalledGames, GathersEveryPlaceAndWritesBackToThemAll) {
    PromoRig rig;
    const Files& files = rig.platform.files;
    Store& store = rig.platform.stores.open("norvessa/installedList");
    writeCachedText(files.applicationStorage + registerFile, "a,bb,one,two");
    // Written without the packing of cached text, this copy adds nothing, and the full list
    // replaces it. In the result the one- and two-letter keys are gone, and a repeated key stands
    // once.
    writeFile(files.documents + registerFile, "cut short");
    writeCachedText(files.user + registerFile, "three,one");
    store.set("list", "four");

    const QString all = "two,one,three,four,ownkey";
    EXPECT_EQ(started(rig), all);
    for (const QString& folder : {files.applicationStorage, files.documents, files.user})
        EXPECT_EQ(readCachedText(folder + registerFile), all);
    EXPECT_EQ(store.get("list"), all);
}

TEST(StorageInstalledGames, ReadingAndWritingEachNeedTheirPermission) {
    // The third digit lets the list be written, the fourth lets it be read, and missing digits
    // count as refusals. With 1010 the stored list is overwritten unread; with 1001 it is read,
    // but ownkey is not added.
    const struct {
        const char *purposes, *held, *onDisk;
    } cases[] = {{"1010", "ownkey", "ownkey"}, {"1001", "one", "one"}, {"1", "", "one"}};
    for (const auto& [purposes, held, onDisk] : cases) {
        PromoRig rig({}, purposes);
        const QString path = rig.platform.files.applicationStorage + registerFile;
        writeCachedText(path, "one");
        EXPECT_EQ(started(rig), held) << purposes;
        EXPECT_EQ(readCachedText(path), onDisk) << purposes;
    }
}

TEST(StorageInstalledGames, KeepsToApplicationStorageWhenTheDocumentsCannotBeWritten) {
    PromoRig rig;
    // A file in the folder's place makes it impossible to create anything below it.
    writeFile(rig.platform.files.documents, "a file, not a folder");
    writeCachedText(rig.platform.files.user + registerFile, "one");
    EXPECT_EQ(started(rig), "ownkey");
    EXPECT_EQ(readCachedText(rig.platform.files.user + registerFile), "one");
}

TEST(StorageInstalledGames, UsesOnlyTheAppGroupOnMacAndIos) {
    for (const DeviceKind kind : {DeviceKind::mac, DeviceKind::ios, DeviceKind::android}) {
        PromoRig rig({.device = kind});
        const bool apple = kind != DeviceKind::android;
        rig.platform.appGroup->setValue("installedGames", "one");
        EXPECT_EQ(started(rig), apple ? "one,ownkey" : "ownkey");
        EXPECT_EQ(rig.platform.appGroup->value("installedGames"), apple ? "one,ownkey" : "one");
        EXPECT_EQ(QFile::exists(rig.platform.files.applicationStorage + registerFile), !apple);
    }
}

TEST(StorageInstalledGames, TheScanFindsSiblingsAndNeverLeavesTheirFolder) {
    // Ids and keys pair by position, the app itself first. A repeated key, a wrong key for the app
    // or unequal counts add no sibling. The last case has names such as .. that lead to existing
    // folders, so a test for existence alone would not refuse them.
    const struct {
        const char *otherIds, *keys, *found;
    } cases[] = {
        {"org.here,org.absent", "ownkey,here,absent", "ownkey,here"},
        {"org.here,org.absent", "ownkey,twice,twice", "ownkey"},
        {"org.here", "stranger,here", "ownkey"},
        {"org.here", "ownkey", "ownkey"},
        {"..,org.here/files,,.", "ownkey,above,below,blank,same", "ownkey"},
    };
    for (const auto& [otherIds, keys, found] : cases) {
        PromoRig rig({.device = DeviceKind::android});
        QDir().mkpath(rig.device.dataFolder() + "/external/Android/data/org.here/files");
        rig.client.scanInstalledGames(rig.platform.device.facts().appId + ',' + otherIds, keys);
        EXPECT_EQ(rig.client.storageInstalledGames->istalledGames(), found) << keys;
    }
}

} // namespace
} // namespace zoo
