#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

// The longest one download attempt may take.
inline constexpr int kDownloadTimeoutMs = 30000;

// Fetches `address` over HTTP(S) into memory and saves the body as `applicationpath` +
// `fileName` (through a temporary file, so a failed save keeps the previous file). At most
// two attempts, each ended after `timeoutMs`; a network error, an HTTP error status or a file
// that can't be written fails the attempt. An empty address (or one that is not HTTP) gives
// false at once. Runs a local event loop while it waits.
bool Download_File(const QString& applicationpath, const QString& address, const QString& fileName,
                   int timeoutMs = kDownloadTimeoutMs);

// Extracts every entry of the archive whose name contains "csv" (ignoring case) into
// `targetDirectory` and gives targetDirectory + the entry name of the last one extracted; ""
// when none came out or the archive does not exist. An entry whose name climbs out of the
// target directory ("../", an absolute path, a drive letter) is never written: it is skipped.
// The archive is closed and, with `deleteArchive`, deleted, also after an error. What went
// wrong (a damaged archive or entry, a skipped name) is added to `problems` when given.
QString UnpackZip(const QString& archivePath, const QString& targetDirectory, bool deleteArchive,
                  QStringList* problems = nullptr);

// The items joined by a carriage return, without a trailing one.
QString GenerateOutputMessageFromList(const QStringList& items);

} // namespace vornelda
