#pragma once

#include <QList>
#include <QString>

class PictureFamily;

// The families that live in the codecs module beside the program (ImageMagick,
// LibRaw, FFmpeg, libemf2svg). The module is loaded on the first call and
// stays loaded; without it these families are simply absent.
namespace PictureModule {

// The module's entry point: its families, owned by the module.
using EntryPoint = const QList<const PictureFamily *> *(*)();
inline constexpr const char kEntryPoint[] = "gwPictureFamilies";
inline constexpr const char kBaseName[] = "gw_picture_codecs";

const QList<const PictureFamily *> &families();
// Why the module could not be loaded; empty when it is loaded.
QString loadError();

} // namespace PictureModule
