#include "ui/controls/GardeClic.h"

#include <QAbstractButton>
#include <QEvent>
#include <QVariant>

#include <memory>

namespace {

// Eats its control's double-click presses.
class TFiltreDoubleClic : public QObject {
public:
    explicit TFiltreDoubleClic(QWidget* AControle) : QObject(AControle) {}

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override { return AEvent->type() == QEvent::MouseButtonDblClick; }
};

} // namespace

bool TGardeClic::Executer(const std::function<void()>& AAction) {
    if (FEnCours || !AAction) return false;
    FEnCours = true;
    struct TFin {
        bool& EnCours;
        ~TFin() { EnCours = false; }
    } fin{FEnCours};
    AAction();
    return true;
}

void IgnorerDoubleClic(QWidget* AControle) {
    // Once per control, however many guards it is given.
    static const char* const cMarque = "tlxSansDoubleClic";
    if (!AControle || AControle->property(cMarque).toBool()) return;
    AControle->setProperty(cMarque, true);
    AControle->installEventFilter(new TFiltreDoubleClic(AControle));
}

void ConnecterClicGarde(QAbstractButton* AButton, QObject* AContexte, std::function<void()> AAction) {
    if (!AButton) return;
    IgnorerDoubleClic(AButton);
    auto garde = std::make_shared<TGardeClic>();
    QObject::connect(AButton, &QAbstractButton::clicked, AContexte ? AContexte : AButton,
                     [garde, action = std::move(AAction)] { garde->Executer(action); });
}
