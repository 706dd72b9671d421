#pragma once

#include <QString>

// Remote folders and files as the session names them: to curl in URLs, to
// the server in commands. Folders are relative to the login folder unless
// they start with "/".
namespace RemotePath {

// The absolute folder, given the login folder the server named.
QString absolute(const QString &loginFolder, const QString &folder);
// The URL path of a folder, ending in "/": FTP reads "/%2F..." as absolute
// and a plain path as relative; SFTP reads "/..." as absolute and "/~/" as
// the home folder. Each part is percent-encoded.
QString folderUrl(bool sftp, const QString &folder);
// The URL path of a file in subFolder ("a/b", may be empty) of folder.
QString fileUrl(bool sftp, const QString &folder, const QString &subFolder, const QString &name);
// Whether a name holds a control character: a line break in a name would
// end an FTP command and start another, so such names are never sent.
bool hasControlCharacters(const QString &name);
// An absolute path as curl's SFTP quote commands take it: in double quotes,
// with backslashes and quotes escaped.
QString quotedSftp(const QString &path);

} // namespace RemotePath
