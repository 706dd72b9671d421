#pragma once

#include "ProfileStore.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"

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

    // Acts on the next modal window of type T as soon as it is shown.
    template <typename T>
    static void whenModal(std::function<void(T *)> action)
    {
        auto *poll = new QTimer(qApp);
        poll->setInterval(5);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, action, clock] {
            if (clock.elapsed() > 5000) {
                ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
                poll->stop();
                poll->deleteLater();
            } else if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                action(window);
            }
        });
        poll->start();
    }

    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};
