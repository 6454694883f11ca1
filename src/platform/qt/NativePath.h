#pragma once

#include <QString>
#include <string>

namespace paylode {

// A path as the file system's own bytes, and back: the library code takes paths as bytes, the
// dialogs and captions as text.
std::string NativePath(const QString& path);
QString PathText(const std::string& path);

}  // namespace paylode
