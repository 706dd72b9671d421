// Builds the login movies the browser tests play: documents made through the
// model's own operations, exported with the real encoder, plus a manifest of
// what each movie must do and where its parts must appear. With --html5 each
// document is also written as its HTML5 page (NAME-page.html), with two more
// users whose pages open in the parent and the top frame.
#include "output/Html5PageExporter.h"
#include "output/SwfExporter.h"
#include "passObjects/Bmovie.h"
#include "passObjects/CaptionFont.h"
#include "passObjects/MovieColor.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

namespace {

const QColor kBack(40, 90, 160);
const QColor kInk(255, 220, 0);
// The button picture: a key colour around a green plate with a red bar.
const QColor kKey(255, 0, 255);
const QColor kPlate(0, 160, 0);
const QColor kBar(200, 0, 0);
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 24;

QImage buttonPicture()
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    picture.fill(kKey);
    QPainter painter(&picture);
    painter.fillRect(QRect(4, 3, 92, 18), kPlate);
    painter.fillRect(QRect(40, 8, 20, 8), kBar);
    return picture;
}

QJsonArray rgb(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}

QJsonArray rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

struct User
{
    const char *name, *password, *link, *frame;
    bool useDefault;
    const char *expectUrl, *expectTarget; // what a login must open
    bool collides; // same name + password text as another user
};

const User kUsers[] = {
    {"alice", "pw1", "target-self.html", "_self", false, "target-self.html", "_self", false},
    {"bob", "pw2", "target-blank.html", "_blank", false, "target-blank.html", "_blank", false},
    {"carol", "pw3", "target-named.html", "content", false, "target-named.html", "content", false},
    {"dave", "pw4", "not-this.html", "_blank", true, "target-default.html", "_self", false},
    // Both give the key "abcdef": the table is searched in list order, so both
    // logins open the first entry's page.
    {"abc", "def", "target-collide1.html", "_self", false, "target-collide1.html", "_self", true},
    {"ab", "cdef", "target-collide2.html", "_self", false, "target-collide1.html", "_self", true},
};

QJsonObject makeMovie(const QString &folder, const QString &name, bool vertical, bool html5)
{
    Bmovie movie;
    movie.transparent = false; // the pages draw the background, as the movie does
    movie.SetBackColor(MovieColor::fromQColor(kBack));
    CaptionFont font;
    font.family = QStringLiteral("Arial");
    font.size = 10;
    font.bold = true;
    for (PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        box->SetCaptionFont(font);
        box->SetCaptionColor(MovieColor::fromQColor(kInk));
    }
    movie.submitButton.SetImage(buttonPicture(), QStringLiteral("fixture.png"));
    movie.SetVertical(!vertical);
    movie.SetVertical(vertical);
    movie.submitButton.SetTransparentPoint(0, 0);
    QJsonArray users;
    auto addUser = [&](const User &u) {
        movie.AddUser(u.name, u.password, u.link, u.frame, u.useDefault);
        const QJsonArray urls{u.expectUrl};
        users.append(QJsonObject{{"name", u.name}, {"password", u.password}, {"urls", urls},
                                 {"target", u.expectTarget}, {"collides", u.collides}});
    };
    // Users that take the default page follow its later changes: erin was
    // added while the page was another one and keeps that page as her own
    // link, as the editor stores it.
    movie.defaultUrl = QStringLiteral("target-old-default.html");
    movie.defaultFrame = QStringLiteral("_blank");
    for (const User &u : kUsers)
        addUser(u);
    if (vertical) // one movie is enough
        addUser({"erin", "pw5", "target-old-default.html", "_blank", true, "target-default.html", "_self", false});
    movie.defaultUrl = QStringLiteral("target-default.html");
    movie.defaultFrame = QStringLiteral("_self");
    movie.SetSwfLocation(folder + QLatin1Char('/'), name + QStringLiteral(".swf"));
    SwfExporter().ExportSwf(movie);
    if (html5) {
        for (const User &u : {User{"pat", "pw6", "target-parent.html", "_parent", false, "target-parent.html", "_parent", false},
                              User{"tom", "pw7", "target-top.html", "_top", false, "target-top.html", "_top", false}})
            addUser(u);
        // A link that would run script (the editor refuses to load one).
        movie.AddUser(QStringLiteral("mal"), QStringLiteral("pw8"),
                      QStringLiteral("java\tscript:top.document.title='pwned'"), QStringLiteral("_top"), false);
        Html5PageExporter().WritePage(movie, folder + QLatin1Char('/') + name + QStringLiteral("-page.html"));
    }

    QJsonArray boxes;
    for (const PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        const int half = box->height / 2;
        boxes.append(QJsonObject{
            {"field", rect(box->left, box->top + half, box->width - 2, half)},
            {"caption", rect(box->left, box->top, box->width, half)},
        });
    }
    const Pbutton &button = movie.submitButton;
    const int bx = button.left, by = button.top - 1;
    return QJsonObject{
        {"name", name},
        {"swf", movie.swfName},
        {"vertical", vertical},
        {"width", movie.width},
        {"height", movie.height},
        {"background", rgb(kBack)},
        {"ink", rgb(kInk)},
        {"boxes", boxes},
        {"button", QJsonObject{
             {"rect", rect(bx, by, button.width, button.height)},
             {"plate", QJsonObject{{"at", QJsonArray{bx + 10, by + 12}}, {"rgb", rgb(kPlate)}}},
             {"bar", QJsonObject{{"at", QJsonArray{bx + 50, by + 12}}, {"rgb", rgb(kBar)}}},
             {"keyed", QJsonObject{{"at", QJsonArray{bx + 1, by + 1}}, {"rgb", rgb(kKey)}}},
         }},
        {"back", QJsonObject{{"rect", vertical ? rect(13, 35, 90, 20) : rect(50, 19, 90, 20)},
                             {"rgb", QJsonArray{212, 212, 212}}}},
        {"users", users},
        {"wrong", QJsonObject{{"name", "alice"}, {"password", "pw2"}}},
        {"scriptLink", QJsonObject{{"name", "mal"}, {"password", "pw8"}}},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool html5 = argc == 3 && QByteArray(argv[2]) == "--html5";
    if (argc != 2 && !html5) {
        std::fprintf(stderr, "usage: gw_make_fixtures <output folder> [--html5]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create folder %s\n", qPrintable(folder));
        return 1;
    }
    DesignFonts::installSubstitutes();
    AppPaths::setAppFolder(folder);
    try {
        const QJsonArray movies{makeMovie(folder, QStringLiteral("vertical"), true, html5),
                                makeMovie(folder, QStringLiteral("horizontal"), false, html5)};
        QFile manifest(folder + QStringLiteral("/manifest.json"));
        if (!manifest.open(QIODevice::WriteOnly) ||
            manifest.write(QJsonDocument(QJsonObject{{"movies", movies}}).toJson()) < 0)
            throw GatewrightError(QStringLiteral("Cannot write %1").arg(manifest.fileName()));
    } catch (const GatewrightError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
