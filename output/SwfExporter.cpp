/*
 * Builds a two-frame login movie by calling a MovieLibrary in a fixed order. The first frame holds
 * the user and password fields with one glyph shape per caption character, one login entry per
 * user and the submit button. The second frame removes those and shows a back button and an error
 * message. Each constructor either uses the caller's library or owns a SwfMovieLibrary whose
 * factory builds the HashedLoginTable. The page-derived factory reads m_movieId, which ExportSwf
 * sets to the output path before any library call, so the table's salt follows the file being
 * written.
 */
#include "SwfExporter.h"

#include "PageLocks.h"
#include "LoginLayout.h"

#include "output/login/DerivedKeyCache.h"
#include "output/login/HashedLoginTable.h"
#include "output/login/LoginCrypto.h"
#include "output/swf/JpegWriter.h"
#include "output/swf/MovieLibrary.h"
#include "output/swf/SwfMovieLibrary.h"
#include "passObjects/Bmovie.h"
#include "passObjects/BuiltinPictures.h"
#include "passObjects/CaptionFont.h"
#include "passObjects/MovieColor.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"

namespace {

using Values = MovieLibrary::Values;
using Placement = MovieLibrary::Placement;

// SWF coordinates are in twips, twenty per pixel, so every pixel value from the document is
// multiplied by this before it reaches the library.
constexpr int kTwips = 20;
constexpr int kCharacterCount = 16; // one more than the 15 character values
constexpr int kPictureCount = 25;   // one more than the 24 picture values
constexpr int kBackWidth = LoginLayout::kBackWidth;
constexpr int kBackHeight = LoginLayout::kBackHeight;

// A shape or button placed at its own colours and size.
Placement placed(int x, int y)
{
    return {0, 0, 0, 0, 0, 0, x, y, 1, 0, 0, 0, 0, 1, 255, 255, 255, 255};
}

// A glyph placed at its own colours, scaled to percent of its design size;
// 0 percent is a real size (a caption font of size 0), not "unscaled".
Placement scaledTo(int x, int y, int percent)
{
    return {1, percent, percent, 0, 0, 0, x, y, 1, 0, 0, 0, 0, 1, 255, 255, 255, 255};
}

Values characterValues(int left, int top, int width, int height, MovieColor::Value colour,
                       bool bold, bool italic, bool underline)
{
    return {left, top, width, height, 3, 1, 6,
            MovieColor::red(colour), MovieColor::green(colour), MovieColor::blue(colour),
            255, 10, bold ? 1 : 0, italic ? 1 : 0, underline ? 1 : 0};
}

Values pictureValues(int width, int height, int pictureId)
{
    return {0, 0, width, height, 3, 1, 7, pictureId, 0,
            0, 0, 0,
            1, 0, width,
            1, height, 0,
            1, 0, -width,
            1, -height, 0};
}

QString appFile(const char *name)
{
    return AppPaths::appFolder() + QLatin1String(name);
}

// What one text box left in the movie: its field and one shape per caption
// character.
struct ExportedBox
{
    int fieldId = 0;
    QList<int> glyphIds;
};

// Pairs the i-th id with the i-th position in glyphs.at, so the layout must supply at least as
// many positions as there are ids, in caption order.
void PlaceGlyphs(MovieLibrary &library, const QList<int> &ids, const LoginLayout::Glyphs &glyphs)
{
    for (qsizetype i = 0; i < ids.size(); ++i)
        library.transformObject(ids[i], ids[i], scaledTo(glyphs.at[i].x(), glyphs.at[i].y(), glyphs.percent));
}

ExportedBox ExportToMovie(MovieLibrary &library, const PtextBox &box)
{
    ExportedBox exported;
    // The field takes the lower half of the box, two pixels narrower than it. For example, left
    // 10, top 40, width 100 and height 30 give half 15, x 200, y (40 + 15) × 20 = 1100, w 2000 −
    // 40 = 1960 and h 300 twips.
    const int half = box.height / 2;
    const int x = box.left * kTwips;
    const int y = (box.top + half) * kTwips;
    const int w = box.width * kTwips - 2 * kTwips;
    const int h = half * kTwips;
    exported.fieldId = box.isPassword ? library.addTextBoxPassword(x, y, w, h, 0)
                                      : library.addTextBox(x, y, w, h, 0);
    // Value-initialisation leaves every entry but the first three at zero, unlike the entries
    // placed() fills in.
    Placement field{};
    field[0] = 0;
    field[1] = 100;
    field[2] = 100;
    library.transformObject(exported.fieldId, exported.fieldId, field);

    // One shape is made per encoded byte, in order, so glyphIds lines up index by index with the
    // positions LoginLayout::caption returns for the same box.
    const QByteArray codes = Cp1252::encode(box.caption);
    const CaptionFont &font = box.captionFont;
    const Values values = characterValues(box.left, box.top, box.width, box.height, box.captionColor,
                                          font.bold, font.italic, font.underline);
    const QByteArray family = Cp1252::encode(font.family);
    exported.glyphIds.reserve(codes.size());
    for (char code : codes)
        exported.glyphIds.append(library.makeShape(family, uchar(code), kCharacterCount, values));

    PlaceGlyphs(library, exported.glyphIds, LoginLayout::caption(box));
    return exported;
}

// Removes the field and every glyph the box added, so the next frame shows none of them.
void RemoveFromMovie(MovieLibrary &library, const ExportedBox &exported)
{
    library.removeObject(exported.fieldId);
    for (int id : exported.glyphIds)
        library.removeObject(id);
}

// What the button left in the movie.
struct ExportedButton
{
    int shapeId = 0;
    int buttonId = 0;
};

void PlaceInMovie(MovieLibrary &library, const Pbutton &button, const ExportedButton &exported)
{
    // The button is placed one pixel above the document's top.
    library.transformObject(exported.buttonId, exported.buttonId, placed(button.left, button.top - 1));
}

ExportedButton ExportToMovie(MovieLibrary &library, const Pbutton &button)
{
    ExportedButton exported;
    // The image goes through a file in the app folder because makeJpeg takes a file name; every
    // button export writes over the same file.
    const QString fileName = appFile("tempButton.jpg");
    JpegWriter::write(button.image, fileName);
    const int picture = library.makeJpeg(fileName, button.width, button.height, button.alphaLength,
                                         button.alphaMask);
    // The single picture shape is passed for all four shape arguments of the button.
    exported.shapeId = library.makeShape(QByteArray(), 0, kPictureCount,
                                         pictureValues(button.width, button.height, picture));
    exported.buttonId = library.makePasswordButton(exported.shapeId, exported.shapeId, exported.shapeId,
                                                   exported.shapeId);
    PlaceInMovie(library, button, exported);
    return exported;
}

// The picture shape stays in the dictionary.
void RemoveFromMovie(MovieLibrary &library, const ExportedButton &exported)
{
    library.removeObject(exported.buttonId);
}

void ExportBackButton(MovieLibrary &library, const Bmovie &movie)
{
    const QString fileName = appFile("back.jpg");
    // The built-in picture is converted to RGB888 before writing. It gets an alpha length of 0
    // with a one-byte zero mask, unlike the submit button, which passes its own alpha data.
    JpegWriter::write(BuiltinPictures::backPicture().convertToFormat(QImage::Format_RGB888), fileName);
    const int picture = library.makeJpeg(fileName, kBackWidth, kBackHeight, 0, QByteArray(1, '\0'));
    const int shape = library.makeShape(QByteArray(), 0, kPictureCount,
                                        pictureValues(kBackWidth, kBackHeight, picture));
    const int button = library.makeButton(shape, shape, shape, shape, 1, 0, QByteArray(), QByteArray());
    const QRect place = LoginLayout::backButton(movie);
    library.transformObject(button, button, placed(place.x(), place.y()));
}

void ExportErrorMessage(MovieLibrary &library, const Bmovie &movie)
{
    // The error text uses the Arial family and the user box's caption colour, with bold, italic
    // and underline all off, whatever the caption fonts say.
    const QByteArray text(LoginLayout::kErrorText);
    const Values values = characterValues(movie.left, movie.top, movie.width, movie.height,
                                          movie.userBox.captionColor, false, false, false);
    const QByteArray family("Arial");
    QList<int> ids;
    ids.reserve(text.size());
    for (char c : text)
        ids.append(library.makeShape(family, uchar(c), kCharacterCount, values));
    PlaceGlyphs(library, ids, LoginLayout::errorMessage(movie));
}

} // namespace

SwfExporter::SwfExporter(MovieLibrary *library)
{
    // With no library given, the exporter owns one that uses classic, default-constructed tables.
    if (!library) {
        // Every movie gets its own table, and with it its own random salt.
        m_owned = std::make_unique<SwfMovieLibrary>([] { return std::make_unique<HashedLoginTable>(); });
        library = m_owned.get();
    }
    m_library = library;
}

SwfExporter::SwfExporter(Logins logins, Progress progress)
    : m_progress(std::move(progress)), m_logins(logins)
{
    // Classic tables are default-constructed per movie. Page-derived tables take their salt from
    // the shared cache under m_movieId, use the page iteration count, and report to m_progress.
    if (logins == Logins::Classic) {
        m_owned = std::make_unique<SwfMovieLibrary>([] { return std::make_unique<HashedLoginTable>(); });
    } else {
        // The lambda captures this, so it reads m_movieId and m_progress at the moment the library
        // calls it, not when the exporter is constructed.
        m_owned = std::make_unique<SwfMovieLibrary>([this] {
            DerivedKeyCache &cache = DerivedKeyCache::shared();
            auto table = std::make_unique<HashedLoginTable>(
                cache.saltFor(m_movieId, LoginCrypto::kSaltSize), HashedLoginTable::kPageIterations,
                HashedLoginTable::Derivation::ByPage);
            table->setKeyCache(&cache);
            table->setProgress(m_progress);
            return table;
        });
    }
    m_library = m_owned.get();
}

SwfExporter::~SwfExporter() = default;

void SwfExporter::setPageLocks(const PageLocks &locks)
{
    m_locks = std::make_unique<PageLocks>(locks);
}

void SwfExporter::ExportSwf(const Bmovie &movie)
{
    DesignFonts::installSubstitutes();
    MovieLibrary &library = *m_library;
    // The output path also serves as the movie's identity for the salt cache.
    const QString fileName = movie.swfFolder + movie.swfName;
    m_movieId = fileName;

    library.createMovie(10);
    library.setBkColor(MovieColor::red(movie.backColor), MovieColor::green(movie.backColor),
                       MovieColor::blue(movie.backColor));
    // Both boxes are exported before initPasswordStuff and the login entries, so they become part
    // of the first frame.
    const ExportedBox userBox = ExportToMovie(library, movie.userBox);
    const ExportedBox passwordBox = ExportToMovie(library, movie.passwordBox);

    library.initPasswordStuff();
    // Only the movie that hands its login to the page's script can hand a
    // page key over.
    const PageLocks locks = m_locks ? *m_locks
                                    : PageLocks::forPublication(movie, PublishedOutput::Kind::Movie,
                                                                m_logins == Logins::PageDerived);
    // Each user's destination, the default link or the user's own, goes through the page locks.
    // The login key is the user name followed directly by the password, with no separator, and is
    // encoded as Windows-1252 like the URL and frame.
    for (const userData &user : movie.users) {
        const QString url = locks.destinationFor(user.useDefaultLink ? movie.defaultUrl : user.link);
        const QString &frame = user.useDefaultLink ? movie.defaultFrame : user.frame;
        const QString loginKey = user.userName + user.password;
        library.addUsePassURL(Cp1252::encode(loginKey), Cp1252::encode(url), Cp1252::encode(frame));
    }

    // The submit button comes after all login entries; the stop and showFrame that follow end the
    // first frame.
    const ExportedButton button = ExportToMovie(library, movie.submitButton);
    library.addActionStop();
    library.showFrame();

    // The second frame starts by removing everything the first frame placed except the button's
    // picture shape, then adds the back button and the error text.
    RemoveFromMovie(library, userBox);
    RemoveFromMovie(library, passwordBox);
    RemoveFromMovie(library, button);
    ExportBackButton(library, movie);
    ExportErrorMessage(library, movie);
    library.addActionStop();
    library.showFrame();

    // Written with the document's own width and height; the header documents a GatewrightError
    // when the file cannot be written.
    library.writeMovie(fileName, movie.width, movie.height, 10, 0);
}
