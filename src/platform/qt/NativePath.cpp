/*
 * Converts paths between QString text and the file system's own byte encoding, through QFile's
 * encodeName and decodeName.
 */
#include "NativePath.h"

#include <QByteArray>
#include <QFile>

namespace paylode {

std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace paylode
