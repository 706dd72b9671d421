#pragma once

#include "editor/TmainWindow.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A main window on the offscreen platform with a temporary program folder,
// scripted dialogs and a recording desktop shell.
class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        AppPaths::setAppFolder(appDir.path());
        // The program's data (help, player) only where a test puts it, but
        // for a small stand-in for the player and the page's login script, as
        // an installed program has them.
        AppPaths::setDataFolder(appDir.path());
        ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("ruffle")));
        for (const char *name : {"ruffle.js", "gatewright-login.js"}) {
            QFile file(appDir.filePath(QStringLiteral("ruffle/") + QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("// ") + name);
        }
        ASSERT_TRUE(AppPaths::ensureProjectsFolder());
        window = std::make_unique<TmainWindow>(&dialogs);
        window->setShellHandler([this](const QString &target) { opened << target; });
    }

    void TearDown() override
    {
        window.reset();
        dialogs.verifyDone();
        AppPaths::setAppFolder(QString());
        AppPaths::setDataFolder(QString());
    }

    // A fresh default document, without the save prompt.
    void newDocument()
    {
        if (movie())
            movie()->modified = false;
        window->newProject();
    }

    Bmovie *movie() const { return window->currentMovie; }
    QString projects() const { return AppPaths::projectsFolder(); }
    QStringList projectFiles() const { return QDir(projects()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir appDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TmainWindow> window;
    QStringList opened;
};
