#include "RecentProjects.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#ifdef GW_HAVE_GLIB
#include <glib.h>
#endif

namespace {

const QString kKey = QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\mainWindow");
const QString kValue = QStringLiteral("MRUList");

Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

#ifdef GW_HAVE_GLIB
// The freedesktop recently-used list, which file choosers and docks show. A
// list that exists but cannot be read is left alone rather than replaced.
void addToDesktopList(const QString &path)
{
    gchar *file = g_build_filename(g_get_user_data_dir(), "recently-used.xbel", nullptr);
    GBookmarkFile *bookmarks = g_bookmark_file_new();
    GError *error = nullptr;
    bool usable = true;
    if (!g_bookmark_file_load_from_file(bookmarks, file, &error)) {
        usable = g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT);
        g_clear_error(&error);
    }
    gchar *uri = usable ? g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, nullptr) : nullptr;
    if (uri) {
        g_bookmark_file_set_mime_type(bookmarks, uri, "application/x-gatewright-project");
        g_bookmark_file_add_application(bookmarks, uri, "Vellumark Flash Gatewright", "gatewright %u");
        gchar *folder = g_path_get_dirname(file);
        g_mkdir_with_parents(folder, 0700);
        g_free(folder);
        g_bookmark_file_to_file(bookmarks, file, nullptr);
        g_free(uri);
    }
    g_bookmark_file_free(bookmarks);
    g_free(file);
}
#endif

} // namespace

QStringList RecentProjects::list()
{
    // The value is a JSON array of paths, so any character of a path survives.
    const QJsonDocument doc = QJsonDocument::fromJson(SettingsStore(kKey).value(kValue).toUtf8());
    QStringList paths;
    for (const QJsonValue &entry : doc.array()) {
        const QString path = entry.toString();
        if (path.isEmpty() || paths.contains(path, pathCase()))
            continue;
        paths << path;
        if (paths.size() == kMaximum)
            break;
    }
    return paths;
}

void RecentProjects::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList paths = list();
    paths.removeAll(full);
    if (pathCase() == Qt::CaseInsensitive) {
        paths.erase(std::remove_if(paths.begin(), paths.end(),
                                   [&](const QString &p) { return p.compare(full, Qt::CaseInsensitive) == 0; }),
                    paths.end());
    }
    paths.prepend(full);
    while (paths.size() > kMaximum)
        paths.removeLast();
    // A list that cannot be kept is no reason to fail the save or load that
    // added to it.
    SettingsStore(kKey).setValue(kValue, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact)));
#ifdef GW_HAVE_GLIB
    addToDesktopList(full);
#endif
}
