#pragma once

#include "platform/SettingsStore.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// Each test gets its own empty settings store in a temporary folder.
class SettingsSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }

    // The settings file as written, for checking what reached the disk.
    static QByteArray storeText() { return fileBytes(SettingsStore::storeFile()); }

    // From here on the store cannot be written (nor created).
    static void makeStoreUnwritable() { qputenv("XDG_CONFIG_HOME", "/proc/gatewright-no-such-folder"); }

private:
    QTemporaryDir m_dir;
};
