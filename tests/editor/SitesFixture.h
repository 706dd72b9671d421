#pragma once

#include "platform/SettingsStore.h"
#include "publish/ProfileStore.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The publishing windows against a settings store of their own per test.
class SitesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }

    void TearDown() override
    {
        dialogs.verifyDone();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    static ServerData site(const QString &name)
    {
        ServerData record;
        record.ItemName = name;
        record.HostName = name.toLower() + QStringLiteral(".example");
        record.Username = QStringLiteral("user");
        record.Port = 21;
        record.Timeout = 60;
        return record;
    }

    void storeProfiles(const QList<ServerData> &records)
    {
        ProfileStore store;
        for (const ServerData &record : records)
            store.append(record);
        ASSERT_TRUE(store.SaveProfiles(dialogs));
    }

    ProfileStore storedProfiles()
    {
        ProfileStore store;
        store.LoadProfiles(dialogs);
        return store;
    }

    static QStringList storedNames(const ProfileStore &store)
    {
        QStringList names;
        for (const ServerData &record : store.records())
            names << record.ItemName;
        return names;
    }

    // Runs the event loop until the condition holds; false after the time.
    static bool waitUntil(const std::function<bool()> &condition, int milliseconds = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > milliseconds)
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    // Runs action once condition holds, from the event loop (so also while a
    // modal window runs its own loop); a failure when that takes too long.
    static void when(std::function<bool()> condition, std::function<void()> action, const char *what)
    {
        auto *poll = new QTimer(qApp);
        poll->setInterval(5);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, condition, action, clock, what] {
            const bool ready = condition();
            if (ready || clock.elapsed() > 20000) {
                poll->stop();
                poll->deleteLater();
                if (ready)
                    action();
                else
                    ADD_FAILURE() << "waited in vain for " << what;
            }
        });
        poll->start();
    }

    // Acts on the next modal window of type T as soon as it is shown.
    template <typename T>
    static void whenModal(std::function<void(T *)> action)
    {
        when([] { return qobject_cast<T *>(QApplication::activeModalWidget()) != nullptr; },
             [action] { action(qobject_cast<T *>(QApplication::activeModalWidget())); },
             T::staticMetaObject.className());
    }

    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};
