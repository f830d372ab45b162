#include "foundation/files/NomsFichiers.h"

#include <filesystem>

namespace {

size_t DernierSeparateur(StringView AChemin) {
    return AChemin.rfind(PathDelim);
}

} // namespace

bool EstCheminAbsolu(StringView AChemin) {
    return !AChemin.empty() && AChemin.front() == PathDelim;
}

String ExtractFilePath(StringView AChemin) {
    const size_t i = DernierSeparateur(AChemin);
    return i == StringView::npos ? String() : String(AChemin.substr(0, i + 1));
}

String ExtractFileName(StringView AChemin) {
    const size_t i = DernierSeparateur(AChemin);
    return String(i == StringView::npos ? AChemin : AChemin.substr(i + 1));
}

String ExtractFileExt(StringView AChemin) {
    const size_t point = AChemin.rfind(u'.');
    const size_t separateur = DernierSeparateur(AChemin);
    if (point == StringView::npos || (separateur != StringView::npos && point < separateur)) return {};
    return String(AChemin.substr(point));
}

String ChangeFileExt(StringView AChemin, StringView AExtension) {
    const String extension = ExtractFileExt(AChemin);
    return String(AChemin.substr(0, AChemin.size() - extension.size())) + String(AExtension);
}

String IncludeTrailingPathDelimiter(StringView AChemin) {
    String r(AChemin);
    if (!r.empty() && r.back() != PathDelim) r += PathDelim;
    return r;
}

String GetCurrentDir() {
    std::error_code erreur;
    return CheminDeSysteme(std::filesystem::current_path(erreur).string());
}

String ExpandFileName(StringView AChemin) {
    if (AChemin.empty()) return {};
    String absolu = EstCheminAbsolu(AChemin)
                        ? String(AChemin)
                        : IncludeTrailingPathDelimiter(GetCurrentDir()) + String(AChemin);
    String r = CheminDeSysteme(std::filesystem::path(CheminSysteme(absolu)).lexically_normal().string());
    // A final "." or ".." resolves to a folder, named like any other without a trailing "/":
    // only the root and a path given with a final "/" keep one.
    if (r.size() > 1 && r.back() == PathDelim && AChemin.back() != PathDelim) r.pop_back();
    return r;
}

std::string CheminSysteme(StringView AChemin) {
    return ToUtf8(AChemin);
}

String CheminDeSysteme(const std::string& AChemin) {
    return FromUtf8(AChemin);
}
