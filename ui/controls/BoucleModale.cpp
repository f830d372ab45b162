#include "ui/controls/BoucleModale.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

struct TBoucleModale::TPrive : QObject {
    explicit TPrive(QWidget* AFenetre) : Fenetre(AFenetre) {
        if (!AFenetre) return;
        AFenetre->installEventFilter(this);
        Detruite = QObject::connect(AFenetre, &QObject::destroyed, this, [this] { Quitter(); });
    }
    ~TPrive() override {
        QObject::disconnect(Detruite);
        if (Fenetre) Fenetre->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* AEvenement) override {
        if (AEvenement->type() == QEvent::Hide) Quitter();
        return false;
    }
    void Quitter() {
        Fini = true;
        if (Boucle) Boucle->quit();
    }

    QPointer<QWidget> Fenetre;
    QMetaObject::Connection Detruite;
    QEventLoop* Boucle = nullptr;
    bool Fini = false;
};

TBoucleModale::TBoucleModale(QWidget* AFenetre) : FPrive(std::make_unique<TPrive>(AFenetre)) {}

TBoucleModale::~TBoucleModale() = default;

void TBoucleModale::Executer() {
    if (FPrive->Fini || !FPrive->Fenetre || !FPrive->Fenetre->isVisible()) return;
    QEventLoop boucle;
    FPrive->Boucle = &boucle;
    boucle.exec();
    FPrive->Boucle = nullptr;
}

void TBoucleModale::Quitter() { FPrive->Quitter(); }

bool TBoucleModale::EnCours() const { return FPrive->Boucle != nullptr; }
