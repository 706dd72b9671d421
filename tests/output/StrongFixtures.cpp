// The project the strong-login browser test publishes with gatewright-cli:
// users with plain and accented logins, one on the default page, one each
// into a new and a named window, and the
// movie's layout, written as strong.gtw and strong.json into FOLDER.
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"
#include "project/ProjectFile.h"
#include "tests/support/MovieLayout.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

// Writes a test project into the folder named on the command line: a movie with five users, saved
// as strong.gtw, and strong.json holding the movie's layout together with each user's name,
// password and the page and window a login with them should open. The exit status is 0 on success,
// 2 without a folder argument, and 1 when the project or the report cannot be written.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gw_strong_fixtures FOLDER\n");
        return 2;
    }
    // The folder is made absolute and given a trailing slash, so the file names below can be
    // appended to it directly; mkpath creates it if it is missing.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    AppPaths::setAppFolder(folder);
    DesignFonts::installSubstitutes();

    // target is the window name a login opens its page in; useDefault makes the user follow the
    // movie's default page and frame instead.
    struct User { QString name, password, page, target; bool useDefault; };
    const QString self = QStringLiteral("_self");
    const User users[] = {
        {QStringLiteral("alice"), QStringLiteral("pw1"), QStringLiteral("target-alice.html"), self, false},
        {QStringLiteral("Zo\u00eb"), QStringLiteral("p\u00e4ss\u20ac"), QStringLiteral("target-zoe.html"), self, false},
        {QStringLiteral("dave"), QStringLiteral("pw4"), QStringLiteral("not-this.html"), self, true},
        // Logins into a new and into a named window.
        {QStringLiteral("bob"), QStringLiteral("pw2"), QStringLiteral("target-bob.html"), QStringLiteral("_blank"), false},
        {QStringLiteral("carol"), QStringLiteral("pw3"), QStringLiteral("target-carol.html"), QStringLiteral("members"),
         false},
    };
    Bmovie movie;
    movie.defaultUrl = QStringLiteral("target-default.html");
    movie.defaultFrame = QStringLiteral("_self");
    QJsonArray list;
    for (const User &u : users) {
        movie.AddUser(u.name, u.password, u.page, u.target, u.useDefault);
        // The report holds the page and window the login really leads to, so dave's entry names
        // target-default.html and _self, not his own not-this.html.
        list.append(QJsonObject{{"name", u.name}, {"password", u.password},
                                {"url", u.useDefault ? movie.defaultUrl : u.page},
                                {"target", u.useDefault ? movie.defaultFrame : u.target}});
    }
    movie.SetSwfLocation(folder, QStringLiteral("strong.swf"));
    try {
        // A save failure prints the error's message and ends with status 1 before strong.json is
        // written.
        ProjectFile::SaveProject(movie, folder + QStringLiteral("strong.gtw"));
    } catch (const GatewrightError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    // The layout object comes first, and the users list is added to it under the key "users".
    QJsonObject report = movieLayout(movie);
    report.insert(QStringLiteral("users"), list);
    QFile out(folder + QStringLiteral("strong.json"));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(report).toJson()) < 0) {
        std::fprintf(stderr, "cannot write strong.json\n");
        return 1;
    }
    return 0;
}
