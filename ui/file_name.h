// The journal's file name as typed into the window, as a path for the system.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace veldrim {

inline std::filesystem::path file_path(const QString& typed) {
#ifdef _WIN32
    return typed.toStdWString();
#else
    return QFile::encodeName(typed).toStdString();
#endif
}

}  // namespace veldrim
