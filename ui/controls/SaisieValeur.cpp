#include "ui/controls/SaisieValeur.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace {

// The validator of a field of a kind: what a text is (a value, on its way to one, or neither),
// the owner told of each text refused.
class TValidateurValeur final : public QValidator {
public:
    TValidateurValeur(std::function<State(const QString&)> AEtat, std::function<void()> AAuRefus, QObject* AParent)
        : QValidator(AParent), FEtat(std::move(AEtat)), FAuRefus(std::move(AAuRefus)) {}
    State validate(QString& ATexte, int&) const override {
        const State etat = FEtat(ATexte);
        if (etat == Invalid && FAuRefus) FAuRefus();
        return etat;
    }

private:
    std::function<State(const QString&)> FEtat;
    std::function<void()> FAuRefus;
};

void InstallerValidateur(QLineEdit* AChamp, std::function<QValidator::State(const QString&)> AEtat,
                         std::function<void()> AAuRefus) {
    // No maximum length of the field itself: it would cut a paste without a word.
    AChamp->setMaxLength(32767);
    AChamp->setValidator(new TValidateurValeur(std::move(AEtat), std::move(AAuRefus), AChamp));
}

// The parts of a time of day as typed: its hours, then maybe a separator and its minutes.
const QRegularExpression& FormeHeure() {
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{0,2})\\s*(?:([hH:])\\s*(\\d{0,2})\\s*)?$"));
    return forme;
}

QValidator::State EtatHeure(const QString& ATexte) {
    if (ATexte.trimmed().isEmpty()) return QValidator::Intermediate;
    const QRegularExpressionMatch m = FormeHeure().match(ATexte);
    // Only ASCII digits: \d takes other scripts' too, which read as no number.
    if (!m.hasMatch() || m.captured(1).isEmpty()) return QValidator::Invalid;
    for (QChar c : ATexte)
        if (c.isDigit() && (c < u'0' || c > u'9')) return QValidator::Invalid;
    if (m.captured(1).toInt() > 23 || m.captured(3).toInt() > 59) return QValidator::Invalid;
    return QValidator::Acceptable;
}

} // namespace

void LimiterSaisieEntier(QLineEdit* AChamp, int AMin, int AMax, std::function<void()> AAuRefus) {
    const int chiffres = int(QString::number(AMax).size());
    InstallerValidateur(
        AChamp,
        [AMin, AMax, chiffres](const QString& ATexte) {
            if (ATexte.isEmpty()) return QValidator::Intermediate;
            if (ATexte.size() > chiffres) return QValidator::Invalid;
            for (QChar c : ATexte)
                if (c < u'0' || c > u'9') return QValidator::Invalid;
            const int valeur = ATexte.toInt();
            if (valeur > AMax) return QValidator::Invalid;
            return valeur >= AMin ? QValidator::Acceptable : QValidator::Intermediate;
        },
        std::move(AAuRefus));
}

void LimiterSaisieHeure(QLineEdit* AChamp, std::function<void()> AAuRefus) {
    InstallerValidateur(AChamp, EtatHeure, std::move(AAuRefus));
}

bool LireHeureSaisie(const QString& ATexte, int& AMinutes) {
    if (EtatHeure(ATexte) != QValidator::Acceptable) return false;
    const QRegularExpressionMatch m = FormeHeure().match(ATexte);
    AMinutes = m.captured(1).toInt() * 60 + m.captured(3).toInt();
    return true;
}

void CurseurAuPremierVide(QLineEdit* AChamp) {
    QObject::connect(AChamp, &QLineEdit::cursorPositionChanged, AChamp, [AChamp](int, int APosition) {
        if (AChamp->inputMask().isEmpty() || AChamp->hasSelectedText()) return;
        // The mask's blank stands for each place not typed yet; the separators are no places.
        const QString affiche = AChamp->displayText();
        const qsizetype separateur = AChamp->inputMask().lastIndexOf(u';');
        const QChar vide = separateur >= 0 && separateur + 1 < AChamp->inputMask().size()
                               ? AChamp->inputMask()[separateur + 1]
                               : QChar(u' ');
        qsizetype premier = affiche.indexOf(vide);
        if (premier < 0 || APosition <= premier) return;
        // A place left blank between typed ones is no end: only the blanks after the last digit.
        for (qsizetype i = premier; i < affiche.size(); ++i)
            if (affiche[i] != vide && affiche[i].isDigit()) return;
        AChamp->setCursorPosition(int(premier));
    });
}
