// Recording the path of the module file.
#include "module/module_path.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

void recordModulePath(win::ModuleFileSystem& fileSystem, win::ModuleHandle module, CStrPP& modulePath,
                      CStrPP& moduleBasePath) {
    char buffer[win::kMaxPath] = {};
    const std::uint32_t length = fileSystem.moduleFileName(module, buffer, win::kMaxPath);
    if (length == 0 || length >= win::kMaxPath) {
        // No complete path: record none rather than a part of one.
        modulePath = CStrPP();
        moduleBasePath = CStrPP();
        return;
    }
    const std::string_view fileName(buffer, strnlen(buffer, length));
    const char separator = fileSystem.separator();

    // The first two characters are passed over whatever they are (a drive
    // letter and its colon); the first component is taken as it is.
    std::size_t position = fileName.find(separator, std::min<std::size_t>(2, fileName.size()));
    if (position == std::string_view::npos) {
        modulePath = CStrPP(std::string(fileName));
    } else {
        CStrPP path(std::string(fileName.substr(0, position)));
        while (position < fileName.size() && fileName[position] == separator) {
            std::size_t end = fileName.find(separator, position + 1);
            if (end == std::string_view::npos) end = fileName.size();
            const std::string searched(fileName.substr(0, end));
            const auto found = fileSystem.findFile(searched.c_str());
            if (!found) {
                // Never a mixture of found and given names.
                path = CStrPP(std::string(fileName));
                break;
            }
            path += separator;
            path += found->c_str();
            position = end;
        }
        modulePath = path;
    }
    // The extension of the file name is cut; a dot in a folder name stays.
    const int dot = modulePath.FindLast('.');
    const int lastSeparator = modulePath.FindLast(separator);
    moduleBasePath = dot > lastSeparator ? modulePath.Left(dot) : modulePath;
}
