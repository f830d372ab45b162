#include "ui/controls/LongueurSaisie.h"

#include "foundation/rtl/Format.h"
#include "ui/controls/ChainesQt.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace {

class TValidateurLongueur final : public QValidator {
public:
    TValidateurLongueur(int ALongueurMax, std::function<void()> AAuRefus, QObject* AParent)
        : QValidator(AParent), FLongueurMax(ALongueurMax), FAuRefus(std::move(AAuRefus)) {}
    State validate(QString& ATexte, int&) const override {
        if (ATexte.size() <= FLongueurMax) return Acceptable;
        if (FAuRefus) FAuRefus();
        return Invalid;
    }

private:
    int FLongueurMax;
    std::function<void()> FAuRefus;
};

} // namespace

QString TexteLimiteLongueurSaisie(int ALongueurMax) { return QTexte(Format(SLimiteLongueurSaisie, ALongueurMax)); }

void LimiterLongueurSaisie(QLineEdit* AChamp, int ALongueurMax, std::function<void()> AAuRefus) {
    // No maximum length of the field itself: it would cut a paste without a word.
    AChamp->setMaxLength(32767);
    AChamp->setValidator(new TValidateurLongueur(ALongueurMax, std::move(AAuRefus), AChamp));
}

void AvisSousChamp(QLineEdit* AChamp, const QString& AAvis) {
    QToolTip::showText(AChamp->mapToGlobal(QPoint(0, AChamp->height())), AAvis, AChamp);
}
