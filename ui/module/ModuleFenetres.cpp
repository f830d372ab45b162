// The window module's entry: the table of ModuleFenetres.h over the control library.

#include "ui/module/ModuleFenetres.h"

#include "ui/galerie/Galerie.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

int RendreGalerie(const char* AMorceau, const char* ADossier, const char* APolice) {
    try {
        static int argc = 1;
        static char nom[] = "tlx";
        static char* argv[] = {nom, nullptr};
        std::unique_ptr<QApplication> application;
        if (!QCoreApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
        const QString police = APolice ? QString::fromUtf8(APolice) : QString();
        return RendreGalerieControles(QString::fromUtf8(AMorceau), QString::fromUtf8(ADossier), police) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galerie : %s\n", e.what());
        return 1;
    }
}

constexpr TlxModuleFenetres ModuleFenetres{TlxVersionModuleFenetres, RendreGalerie};

} // namespace

extern "C" __attribute__((visibility("default"))) const TlxModuleFenetres* tlx_fenetres() { return &ModuleFenetres; }
