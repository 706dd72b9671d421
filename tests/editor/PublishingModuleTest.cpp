// The editor as it runs for a user: the publishing windows and the network
// stack are not linked into it but live in the module beside the program,
// opened by the first Preview or Upload. (This binary does not link the
// windows, so it sees the module's.)
#include "EditorFixture.h"
#include "editor/PublishingModule.h"
#include "platform/PrivateModule.h"
#include "tests/support/TestBytes.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

// The shared objects mapped into this process whose names contain one of
// the given parts.
QStringList mappedLibraries(const QStringList &parts)
{
    QStringList found;
    const QList<QByteArray> lines = fileBytes(QStringLiteral("/proc/self/maps")).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.contains('/'))
            continue;
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        for (const QString &part : parts) {
            if (path.contains(part) && !found.contains(path))
                found << path;
        }
    }
    return found;
}

const QStringList networkStack = {QStringLiteral("libcurl"), QStringLiteral("libQt6Network"),
                                  QStringLiteral("libqt6keychain")};

class PublishingModuleTest : public EditorFixture
{
};

// One test, in this order: a process loads the module once.
TEST_F(PublishingModuleTest, StartLeavesTheNetworkStackOutAndTheFirstPreviewAndUploadBringIt)
{
    EXPECT_FALSE(PrivateModule::isLoaded(PublishingModule::kBaseName));
    EXPECT_EQ(mappedLibraries(networkStack), QStringList()) << "loaded with the main window";

    // A Save writes the movie without the network.
    dialogs.answerSave(projects() + QStringLiteral("gate.swf"));
    window->runCommand([this] { window->save(); });
    EXPECT_FALSE(PrivateModule::isLoaded(PublishingModule::kBaseName));

    // The preview for browsers without Flash plays from the local server,
    // which comes with the module.
    ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("ruffle")));
    for (const char *name : {"ruffle.js", "core.ruffle.1.js", "1.wasm"})
        ASSERT_TRUE(writeBytes(appDir.filePath(QStringLiteral("ruffle/") + QLatin1String(name)), "player"));
    window->runCommand([this] { window->preview(); });
    EXPECT_TRUE(PrivateModule::isLoaded(PublishingModule::kBaseName));
    ASSERT_EQ(opened.size(), 1);
    const QUrl url(opened.first());
    EXPECT_EQ(url.scheme(), QStringLiteral("http"));
    EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(url.port(), 0);
    EXPECT_TRUE(url.path().endsWith(QStringLiteral("/gate.html"))) << url.toString().toStdString();
    EXPECT_EQ(mappedLibraries(networkStack).size(), networkStack.size()) << mappedLibraries(networkStack).join(' ').toStdString();

    // Upload shows the module's site manager, which opens its wizard as
    // there are no profiles; the upload window waits beside the main window.
    QStringList shown;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    closer.start();
    window->runCommand([this] { window->upload(); });
    closer.stop();
    EXPECT_EQ(shown, QStringList({QStringLiteral("TForm4"), QStringLiteral("TserversWindow")}));
    int uploadWindows = 0;
    for (const QObject *child : window->children())
        uploadWindows += child->inherits("TwFTP") ? 1 : 0;
    EXPECT_EQ(uploadWindows, 1);

    // A module without the entry point asked for says so.
    QString error;
    EXPECT_EQ(PrivateModule::resolve(PublishingModule::kBaseName, "gwNoSuchEntry", &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("gwNoSuchEntry"))) << error.toStdString();
}

TEST_F(PublishingModuleTest, AMissingModuleIsReportedWithItsName)
{
    QString error;
    EXPECT_EQ(PrivateModule::resolve("gw_no_such_module", PublishingModule::kEntryPoint, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("gw_no_such_module"))) << error.toStdString();
    EXPECT_FALSE(PrivateModule::isLoaded("gw_no_such_module"));
}

} // namespace
