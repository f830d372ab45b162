#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/controls/CurseursTlx.h"

#include <QPixmap>

std::vector<std::pair<int, int>> TaillesCurseursEssai(const std::vector<int>& ANumeros) {
    InstallerEcranCurseursQt();
    std::vector<std::pair<int, int>> tailles;
    for (int n : ANumeros) {
        const QCursor c = CurseurTlx(n);
        tailles.emplace_back(CurseurTlxPropre(n) ? c.pixmap().width() : 0, CurseurTlxPropre(n) ? c.pixmap().height() : 0);
    }
    return tailles;
}
