#include "ui/controls/ClassesFenetres.h"

#include <QString>
#include <QWidget>

#include <vector>

constinit const TComposantFenetre::TDescripteur TComposantFenetre::ClassInfo =
    TDescripteurFenetre::Of<TComposantFenetre>(u"TComposantFenetre", nullptr);

namespace {

std::vector<TClasseFenetre>& RegistreClassesFenetres() {
    static std::vector<TClasseFenetre> classes;
    return classes;
}

} // namespace

TClasseFenetre ClasseFenetreDe(const QWidget* AWidget) {
    const auto* composant = dynamic_cast<const TComposantFenetre*>(AWidget);
    return composant ? composant->ClasseFenetre() : nullptr;
}

void RecenserClasseFenetre(TClasseFenetre AClasse) {
    if (AClasse && !ChercherClasseFenetre(QString::fromUtf16(AClasse->Name))) RegistreClassesFenetres().push_back(AClasse);
}

TClasseFenetre ChercherClasseFenetre(const QString& ANom) {
    for (TClasseFenetre classe : RegistreClassesFenetres())
        if (ANom.compare(QString::fromUtf16(classe->Name), Qt::CaseInsensitive) == 0) return classe;
    return nullptr;
}
