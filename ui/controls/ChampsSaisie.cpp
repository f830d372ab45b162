#include "ui/controls/ChampsSaisie.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>

#include <exception>
#include <memory>

TLX_RESOURCESTRING(VqSaisieDynamique, RS_NombreHorsBornes, u"Le nombre saisi doit être compris entre %d et %d.")
TLX_RESOURCESTRING(VqSaisieDynamique, RS_SaisieIncorrecte, u"Saisie incorrecte")

bool ToucheValidationParDefaut(int AKey, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AToucheFinale) {
    if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter) return false;
    AToucheFinale = tvRetour;
    return true;
}

bool ToucheValidationTabulation(int AKey, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AToucheFinale) {
    if (AKey == Qt::Key_Tab) {
        AToucheFinale = tvTabulationAvant;
        return true;
    }
    if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter) return false;
    AToucheFinale = tvRetour;
    return true;
}

// --- the fields

template <class Base>
TChampsSaisie<Base>::TChampsSaisie(QWidget* AParent) : Base(AParent) {
    this->hide();
    this->setFrame(false);
    DrapeauxFinSaisie() = 0;
}

template <class Base>
void TChampsSaisie<Base>::TerminerSaisie(bool AValider) {
    if (!AValider || VideInterdit())
        DrapeauxFinSaisie() |= cSaisieAbandonnee;
    else
        DrapeauxFinSaisie() |= cFinSaisie | cFinParDeplacement | cFinDeLExterieur;
}

template <class Base>
bool TChampsSaisie<Base>::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            if (TabulationParLaFonction()) {
                // The text field: its key function decides, and the focus then moves, which
                // ends the entry on leaving the field.
                const bool rien = !this->hasSelectedText();
                const int position = this->cursorPosition();
                TypeToucheDeValidation finale = ToucheFinale;
                if (FonctionTouche(touche->key(), touche->modifiers(), rien && position == 0,
                                   rien && position == int(this->text().size()), finale))
                    ToucheFinale = finale;
                this->focusNextPrevChild(touche->key() == Qt::Key_Tab && !(touche->modifiers() & Qt::ShiftModifier));
                // Nothing else to take the focus: ended all the same.
                if (DrapeauxFinSaisie() == 0 && !VideInterdit()) DrapeauxFinSaisie() |= cFinSaisie | cFinParDeplacement;
                return true;
            }
            keyPressEvent(touche);
            if (!touche->isAccepted()) {
                this->focusNextPrevChild(touche->key() == Qt::Key_Tab && !(touche->modifiers() & Qt::ShiftModifier));
                if (DrapeauxFinSaisie() == 0 && !VideInterdit()) DrapeauxFinSaisie() |= cFinSaisie | cFinParDeplacement;
            }
            return true;
        }
    }
    return Base::event(AEvent);
}

template <class Base>
void TChampsSaisie<Base>::keyPressEvent(QKeyEvent* AEvent) {
    const int cle = AEvent->key();
    if (cle == Qt::Key_Escape) {
        DrapeauxFinSaisie() |= cSaisieAbandonnee;
        AEvent->accept();
        return;
    }
    bool auDebut = false, aFin = false;
    if (TabulationParLaFonction() && !this->hasSelectedText()) {
        auDebut = this->cursorPosition() == 0;
        aFin = this->cursorPosition() == int(this->text().size());
    }
    TypeToucheDeValidation finale = ToucheFinale;
    if (FonctionTouche(cle, AEvent->modifiers(), auDebut, aFin, finale)) {
        if (!VideInterdit()) {
            ToucheFinale = finale;
            DrapeauxFinSaisie() |= cFinSaisie | cFinParDeplacement;
        }
        AEvent->accept();
        return;
    }
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        // Enter ends the entry even when the key function keeps it.
        if (!VideInterdit()) DrapeauxFinSaisie() |= cFinSaisie;
        AEvent->accept();
        return;
    }
    if (cle == Qt::Key_Tab || cle == Qt::Key_Backtab) {
        AEvent->ignore();
        return;
    }
    Base::keyPressEvent(AEvent);
    // The field keeps its keys: its owner (a list, a dialog) does not see them.
    AEvent->accept();
}

template <class Base>
void TChampsSaisie<Base>::focusOutEvent(QFocusEvent* AEvent) {
    // Another window that opens (a message box, a menu) is not a leaving of the field.
    if (AEvent->reason() != Qt::ActiveWindowFocusReason && AEvent->reason() != Qt::PopupFocusReason && EstEnCours()) {
        uint8_t& etat = DrapeauxFinSaisie();
        if (etat == 0)
            etat |= VideInterdit() ? uint8_t(cSaisieAbandonnee) : uint8_t(cFinSaisie | cFinParDeplacement | cFinDeLExterieur);
        else if ((etat & cFinDeLExterieur) && VideInterdit())
            etat |= cSaisieAbandonnee;
    }
    Base::focusOutEvent(AEvent);
}

template class TChampsSaisie<QLineEdit>;
template class TChampsSaisie<TVqEditHeure>;
template class TChampsSaisie<TVqEditEntier>;
template class TChampsSaisie<TVqbsSkinDateEdit>;

// --- the entries

namespace {

// The password cell shows a star for each character, whatever the style's own sign.
class TStyleEtoiles : public QProxyStyle {
public:
    int styleHint(StyleHint AIndice, const QStyleOption* AOption, const QWidget* AWidget,
                  QStyleHintReturn* ARetour) const override {
        if (AIndice == SH_LineEdit_PasswordCharacter) return u'*';
        return QProxyStyle::styleHint(AIndice, AOption, AWidget, ARetour);
    }
};

// The field over the rectangle: an empty one hides it, else it shows there with the focus.
void PlacerChamps(QWidget* AChamps, const QRect& ARect) {
    if (ARect.isEmpty()) {
        AChamps->hide();
        return;
    }
    AChamps->setGeometry(ARect);
    AChamps->show();
    AChamps->raise();
    AChamps->update();
    if (AChamps->focusPolicy() != Qt::NoFocus) AChamps->setFocus(Qt::OtherFocusReason);
}

// A press of the mouse elsewhere in the field's window ends the entry as leaving the field does,
// also on a part that takes no focus (a panel, a label, a list's background): the value typed is
// kept, and the press goes on to where it was made.
class TSortieParClicChampsSaisie : public QObject {
public:
    TSortieParClicChampsSaisie(QWidget* AChamps, IControleDynamiqueSaisie* AControle)
        : FChamps(AChamps), FControle(AControle) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::MouseButtonPress || !AObjet->isWidgetType() || !FChamps) return false;
        auto* cible = static_cast<QWidget*>(AObjet);
        if (DrapeauxFinSaisie() == 0 && FChamps->isVisible() && cible->window() == FChamps->window() && cible != FChamps &&
            !FChamps->isAncestorOf(cible))
            FControle->TerminerSaisie(true);
        return false;
    }

private:
    QPointer<QWidget> FChamps;
    IControleDynamiqueSaisie* FControle;
};

// Runs the entry of a field made over its control; AApres runs after each event processed (the
// integer entry's checks), AEcrire writes the results back when the entry is validated. The
// field is freed on return, also when an exception escapes.
template <class Champ>
bool Executer(Champ* AChamps, const QRect& ARect, const TFonctionToucheSaisie& AFonctionTouche, bool AControlerVide,
              TypeToucheDeValidation& AToucheFinale, const std::function<void(Champ&)>& AEcrire,
              const std::function<void(Champ&)>& AApres = {}) {
    std::unique_ptr<Champ> champ(AChamps);
    QPointer<Champ> garde(champ.get());
    EnregistrerControleDynamique(std::shared_ptr<IControleDynamiqueSaisie>(champ.get(), [](IControleDynamiqueSaisie*) {}));
    struct Fin {
        ~Fin() { EnregistrerControleDynamique(nullptr); }
    } fin;
    champ->FonctionTouche = AFonctionTouche ? AFonctionTouche : TFonctionToucheSaisie(ToucheValidationParDefaut);
    champ->ToucheFinale = tvAucune;
    DrapeauxFinSaisie() = 0;
    PlacerChamps(champ.get(), ARect);
    const TSortieParClicChampsSaisie sortie(champ.get(), champ.get());
    // A loop of its own, which the end of the program's loop ends too (the entry then dropped):
    // a stop does not wait for the entry to be answered. The end flags are looked at each time
    // the loop wakes and before it waits.
    QEventLoop boucle;
    bool verification = false;
    const auto verifier = [&] {
        if (verification) return;
        if (!garde || !garde->window()->isVisible()) {
            boucle.exit(1);
            return;
        }
        if (DrapeauxFinSaisie() == 0) return;
        verification = true;
        if (AApres) AApres(*champ);
        verification = false;
        if (DrapeauxFinSaisie() != 0) boucle.exit(0);
    };
    if (QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance()) {
        QObject::connect(repartiteur, &QAbstractEventDispatcher::awake, &boucle, verifier);
        QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, &boucle, verifier);
    }
    while (DrapeauxFinSaisie() == 0) {
        try {
            boucle.exec();
        } catch (const std::exception& e) {
            DrapeauxFinSaisie() |= cErreurSaisie;
            qWarning("saisie : %s", e.what());
        }
        if (!garde) {
            // Its control went away with it.
            (void)champ.release();
            return false;
        }
        // Hidden with its window, or the program's loop ending: dropped.
        if (DrapeauxFinSaisie() == 0) DrapeauxFinSaisie() |= cSaisieAbandonnee;
    }
    champ->hide();
    AToucheFinale = champ->ToucheFinale;
    if (AControlerVide && (DrapeauxFinSaisie() & cFinDeLExterieur) && champ->Obligatoire && champ->text().isEmpty())
        DrapeauxFinSaisie() |= cSaisieAbandonnee;
    const bool valide = SaisieValidee(DrapeauxFinSaisie());
    if (valide) AEcrire(*champ);
    return valide;
}

QRect RectFacade(QWidget* AControle) {
    auto* facade = dynamic_cast<IControleFacadeEdition*>(AControle);
    return facade ? facade->GetRectEdition() : QRect();
}

} // namespace

bool SaisieTexte(QWidget* AControle, const QRect& ARect, int ALongueurMax, bool AAutoSelect, bool AObligatoire,
                 const TFonctionToucheSaisie& AFonctionTouche, bool AControlerVideEnSortie,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    auto* champ = new TChampsSaisieSimple(AControle);
    champ->setFont(AControle->font());
    if (ALongueurMax > 0) champ->setMaxLength(ALongueurMax);
    champ->setText(ATexte);
    if (AAutoSelect) champ->selectAll();
    champ->Obligatoire = AObligatoire;
    return Executer<TChampsSaisieSimple>(champ, ARect, AFonctionTouche, AControlerVideEnSortie, AToucheFinale,
                                         [&](TChampsSaisieSimple& c) { ATexte = c.text(); });
}

bool EditerCelluleListe(TTlxCustomAbstractList* AListe, int ACol, int ARow, int ALongueurMax, bool AAutoSelect,
                        bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                        TypeToucheDeValidation& AToucheFinale, QString& ATexte) {
    return SaisieTexte(AListe->viewport(), AListe->RectangleCellule(ACol, ARow), ALongueurMax, AAutoSelect,
                       AObligatoire, AFonctionTouche, true, AToucheFinale, ATexte);
}

bool SaisieTexteSurControle(QWidget* AControle, int ALongueurMax, bool AAutoSelect, bool AObligatoire,
                            const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                            QString& ATexte) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    return SaisieTexte(AControle, RectFacade(AControle), ALongueurMax, AAutoSelect, AObligatoire, AFonctionTouche,
                       false, AToucheFinale, ATexte);
}

bool SaisieMotDePasseCellule(TTlxCustomAbstractList* AListe, int ACol, int ARow, int ALongueurMax, bool AObligatoire,
                             const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                             QString& ATexte) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    QWidget* zone = AListe->viewport();
    auto* champ = new TChampsSaisieSimple(zone);
    champ->setFont(AListe->font());
    QPalette palette = champ->palette();
    palette.setColor(QPalette::Text, Qt::black);
    champ->setPalette(palette);
    auto* etoiles = new TStyleEtoiles;
    etoiles->setParent(champ);
    champ->setStyle(etoiles);
    champ->setEchoMode(QLineEdit::Password);
    if (ALongueurMax > 0)
        LimiterLongueurSaisie(champ, ALongueurMax, [champ, ALongueurMax] {
            AvisSousChamp(champ, TexteLimiteLongueurSaisie(ALongueurMax));
        });
    champ->setText(ATexte);
    champ->selectAll();
    champ->Obligatoire = AObligatoire;
    return Executer<TChampsSaisieSimple>(champ, AListe->RectangleCellule(ACol, ARow), AFonctionTouche, true,
                                         AToucheFinale, [&](TChampsSaisieSimple& c) { ATexte = c.text(); });
}

bool SaisieHeure(QWidget* AControle, const QRect& ARect, QChar ASeparateur, bool AAutoSelect, bool AObligatoire,
                 const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                 TDateTime& AHeure, QString& ATexte) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    auto* champ = new TChampsSaisieHeure(AControle);
    champ->setFont(AControle->font());
    champ->SetSeparateur(ASeparateur);
    champ->SetHeure(AHeure);
    champ->deselect();
    champ->setCursorPosition(int(champ->displayText().size()));
    if (AAutoSelect) champ->selectAll();
    champ->Obligatoire = AObligatoire;
    return Executer<TChampsSaisieHeure>(champ, ARect, AFonctionTouche, true, AToucheFinale, [&](TChampsSaisieHeure& c) {
        AHeure = c.GetHeure();
        ATexte = c.displayText();
    });
}

bool SaisieHeureSurControle(QWidget* AControle, QChar ASeparateur, bool AAutoSelect, bool AObligatoire,
                            const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                            TDateTime& AHeure, QString& ATexte) {
    ATexte.clear();
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    return SaisieHeure(AControle, RectFacade(AControle), ASeparateur, AAutoSelect, AObligatoire, AFonctionTouche,
                       AToucheFinale, AHeure, ATexte);
}

bool SaisieEntier(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, int AMin, int AMax, bool AAutoSelect,
                  bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                  TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                  const QString& AMessageHorsBornes) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    auto* champ = new TChampsSaisieEntier(AControle);
    champ->setFont(AControle->font());
    champ->VideAutorise = false;
    champ->SetBornes(ANegatifAutorise, AMin, AMax);
    if (AValeurIndefinie)
        champ->AfficherTexteInvalide(QString());
    else
        champ->SetValeur(AValeur);
    if (AAutoSelect) champ->selectAll();
    champ->Obligatoire = AObligatoire;
    const auto verifier = [&](TChampsSaisieEntier& c) {
        if (!SaisieValidee(DrapeauxFinSaisie())) return;
        if (c.AfficheTexteInvalide()) {
            DrapeauxFinSaisie() |= cSaisieAbandonnee;
            return;
        }
        if (c.ValeurDansBornes()) return;
        const String message = !AMessageHorsBornes.isEmpty() ? AMessageHorsBornes.toStdU16String()
                                                            : Format(String(RS_NombreHorsBornes), AMin, AMax);
        MessageSimple(true, message, String(RS_SaisieIncorrecte), GMS_Erreur, {BMS_OK}, nullptr, false, true);
        if (c.hasFocus()) {
            DrapeauxFinSaisie() = 0;
            c.selectAll();
        } else {
            DrapeauxFinSaisie() |= cSaisieAbandonnee;
        }
    };
    return Executer<TChampsSaisieEntier>(champ, ARect, AFonctionTouche, true, AToucheFinale,
                                         [&](TChampsSaisieEntier& c) { AValeur = c.Valeur(); }, verifier);
}

bool SaisieEntierCellule(TTlxCustomAbstractList* AListe, int ACol, int ARow, bool ANegatifAutorise, int AMin, int AMax,
                         bool AAutoSelect, bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                         TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                         const QString& AMessageHorsBornes) {
    return SaisieEntier(AListe->viewport(), AListe->RectangleCellule(ACol, ARow), ANegatifAutorise, AMin, AMax,
                        AAutoSelect, AObligatoire, AFonctionTouche, AToucheFinale, AValeur, AValeurIndefinie,
                        AMessageHorsBornes);
}

bool SaisieEntierSurControle(QWidget* AControle, bool ANegatifAutorise, int AMin, int AMax, bool AAutoSelect,
                             bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                             TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                             const QString& AMessageHorsBornes) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    return SaisieEntier(AControle, RectFacade(AControle), ANegatifAutorise, AMin, AMax, AAutoSelect, AObligatoire,
                        AFonctionTouche, AToucheFinale, AValeur, AValeurIndefinie, AMessageHorsBornes);
}
