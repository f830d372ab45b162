#include "ui/controls/CurseursTlx.h"

#include "foundation/product/Curseurs.h"

#include <QPixmap>

#include <map>

namespace curseurs_tlx {

std::map<int, QCursor>& Table() {
    static std::map<int, QCursor> table;
    return table;
}

// The picture of that name, its hot spot at the arrow's tip; null without one.
void* Charger(platform::ModuleHandle, const String& ANom) {
    const QPixmap image(QStringLiteral(":/tlx/curseurs/") + QString::fromUtf16(ANom.data(), qsizetype(ANom.size())) +
                        QStringLiteral(".png"));
    return image.isNull() ? nullptr : new QCursor(image, 0, 0);
}

void Definir(int16_t ANumero, void* ACurseur) {
    if (!ACurseur) {
        Table().erase(ANumero);
        return;
    }
    auto* curseur = static_cast<QCursor*>(ACurseur);
    Table().insert_or_assign(ANumero, *curseur);
    delete curseur;
}

const TEcranCurseurs cEcran{nullptr, &Charger, &Definir};

} // namespace curseurs_tlx

void InstallerEcranCurseursQt() {
    DefinirEcranCurseurs(&curseurs_tlx::cEcran);
    ChargerCurseurs();
}

QCursor CurseurTlx(int ANumero) {
    const auto i = curseurs_tlx::Table().find(ANumero);
    return i == curseurs_tlx::Table().end() ? QCursor(Qt::ArrowCursor) : i->second;
}

bool CurseurTlxPropre(int ANumero) {
    return curseurs_tlx::Table().count(ANumero) != 0;
}
