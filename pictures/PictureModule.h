#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PictureFamily;

// The families that live in the codecs module beside the program (ImageMagick,
// LibRaw, FFmpeg, libemf2svg). The module is loaded on the first call and
// stays loaded. It comes in a package of its own: without it these families
// are absent, and their pictures are refused naming that package.
namespace PictureModule {

// The module's entry point: its families, owned by the module.
using EntryPoint = const QList<const PictureFamily *> *(*)();
inline constexpr const char kEntryPoint[] = "gwPictureFamilies";
inline constexpr const char kBaseName[] = "gw_picture_codecs";

const QList<const PictureFamily *> &families();
// Why the module could not be loaded; empty when it is loaded.
QString loadError();
// The suffixes the module's families read, known without loading it, so a
// program without the module can tell such a picture from no picture.
QStringList suffixes();
// The package that installs the module.
QString packageName();

} // namespace PictureModule
