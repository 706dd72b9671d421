/*
 * Reads and stores the per-user choice between publishing the movie and the HTML5 page, as one
 * string setting.
 */
#include "PublishedOutput.h"

#include "platform/SettingsStore.h"

namespace {

const QString kSettingsKey = QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Flash");
const QString kSettingName = QStringLiteral("Publish");
const QString kHtml5 = QStringLiteral("html5");

} // namespace

PublishedOutput::Kind PublishedOutput::current()
{
    // Only the stored value "html5" selects the page; no value or any other value means the movie.
    return SettingsStore(kSettingsKey).value(kSettingName) == kHtml5 ? Kind::Html5Page : Kind::Movie;
}

bool PublishedOutput::setCurrent(Kind kind)
{
    return SettingsStore(kSettingsKey).setValue(kSettingName, kind == Kind::Html5Page ? kHtml5 : QStringLiteral("movie"));
}
