// The window module's entry: the table of ModuleFenetres.h over the control library.

#include "ui/module/ModuleFenetres.h"

#include "ui/galerie/Galerie.h"
#include "ui/impression/GalerieC86.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

namespace {

int RendreGalerie(const char* AMorceau, const char* ADossier, const char* APolice) {
    try {
        static int argc = 1;
        static char nom[] = "tlx";
        static char* argv[] = {nom, nullptr};
        std::unique_ptr<QApplication> application;
        if (!QCoreApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
        const QString police = APolice ? QString::fromUtf8(APolice) : QString();
        // The printing gallery is the print preview's, beside the control library.
        if (std::string_view(AMorceau) == "c86") {
            if (!police.isEmpty()) {
                QFont::insertSubstitution(QStringLiteral("Arial"), police);
                QFont f(police);
                f.setPointSize(8);
                QApplication::setFont(f);
            }
            return RendreGalerieC86(QString::fromUtf8(ADossier)) ? 0 : 1;
        }
        return RendreGalerieControles(QString::fromUtf8(AMorceau), QString::fromUtf8(ADossier), police) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galerie : %s\n", e.what());
        return 1;
    }
}

constexpr TlxModuleFenetres ModuleFenetres{TlxVersionModuleFenetres, RendreGalerie};

} // namespace

extern "C" __attribute__((visibility("default"))) const TlxModuleFenetres* tlx_fenetres() { return &ModuleFenetres; }
