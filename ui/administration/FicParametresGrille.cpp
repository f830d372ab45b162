#include "ui/administration/FicParametresGrille.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/FormatSettings.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/miseenservice/PilotageServeur.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "users/GestionBaseUtilisateurs.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

TLX_CLASS_IMPL(TFicheParametresGrille)

namespace {

QString Duree(int AMinutes) {
    return QStringLiteral("%1h%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}
QLabel* Texte(const QString& ATexte, QWidget* AParent) {
    QLabel* l = fabrique::Texte(ATexte, AParent);
    l->setFixedWidth(365);
    // As many lines as the text takes at that width: the panel's layout counts fewer from the
    // size hint of a wrapped text, and the list above then covered its first line.
    l->setMinimumHeight(l->heightForWidth(365));
    return l;
}

constexpr int cPlaces[4] = {1, 2, 4, 6};

// The library's radio button gives layouts no size of its own: one line of its caption.
void Dimensionner(TVqSkinRadioButton* ABouton) {
    ABouton->setFixedHeight(20);
    ABouton->setMinimumWidth(ABouton->fontMetrics().horizontalAdvance(ABouton->Caption()) + 28);
}

} // namespace

// The seven days of the grid in columns of 49 pixels, titled "1" to "7": black on white when
// worked, grey otherwise; a click on columns 1 to 6 toggles the day. From the keyboard, as a
// person without a mouse sets the week: the arrows move among the days (a dotted frame round the
// one chosen while the list has the focus), the space bar toggles it.
class TListeJoursOuvres : public QWidget {
public:
    TListeJoursOuvres(TModeleParametresGrille& AModele, QWidget* AParent) : QWidget(AParent), FModele(AModele) {
        setObjectName(QStringLiteral("ListeJoursOuvres"));
        setAccessibleName(QStringLiteral("Jours ouvrés"));
        setFixedSize(7 * 49 + 1, 41);
        setFocusPolicy(Qt::StrongFocus);
    }
    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& noms = FormatSettings().ShortDayNames;
        for (int c = 0; c < 7; ++c) {
            const QRect titre(c * 49, 0, 49, 20), jour(c * 49, 20, 49, 20);
            p.fillRect(titre, palette().button());
            p.setPen(palette().buttonText().color());
            p.drawText(titre, Qt::AlignCenter, QString::number(c + 1));
            const bool ouvre = FModele.JourOuvre(c);
            p.fillRect(jour, ouvre ? QColor(Qt::white) : QColor(Qt::gray));
            p.setPen(ouvre ? QColor(Qt::black) : palette().button().color());
            p.drawText(jour, Qt::AlignCenter, QTexte(noms[FModele.JourDeLaGrille(c) - 1]));
            p.setPen(Qt::darkGray);
            p.drawRect(titre);
            p.drawRect(jour);
        }
        if (hasFocus()) {
            p.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
            p.drawRect(QRect(FCourant * 49 + 2, 22, 45, 16));
        }
    }
    void mousePressEvent(QMouseEvent* AEvenement) override {
        const int jour = std::clamp(int(AEvenement->position().x()) / 49, 0, 6);
        FCourant = jour;
        Basculer(jour);
        update();
    }
    void keyPressEvent(QKeyEvent* AEvenement) override {
        switch (AEvenement->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            FCourant = std::clamp(FCourant + (AEvenement->key() == Qt::Key_Left ? -1 : 1), 0, 6);
            update();
            return;
        case Qt::Key_Space:
            Basculer(FCourant);
            return;
        default:
            QWidget::keyPressEvent(AEvenement);
        }
    }
    void focusInEvent(QFocusEvent* AEvenement) override {
        QWidget::focusInEvent(AEvenement);
        update();
    }
    void focusOutEvent(QFocusEvent* AEvenement) override {
        QWidget::focusOutEvent(AEvenement);
        update();
    }

private:
    void Basculer(int AJour) {
        if (!FModele.BasculerJour(AJour)) return;
        update();
        if (OnChange) OnChange();
    }

    TModeleParametresGrille& FModele;
    // The day the keyboard toggles: the first one that can be.
    int FCourant = 1;
};

QString RepertoireNouvelleBase() {
    if (ComPtr<IGestionDernieresBasesOuvertes> dernieres = GetGestionDernieresBasesOuvertes())
        for (int32_t i = 0; i < dernieres->GetNombreBases(); ++i)
            if (const QFileInfo base(QTexte(dernieres->GetBase(i))); !base.fileName().isEmpty() && base.absoluteDir().exists())
                return base.absolutePath();
    return QTexte(TGestionBaseUtilisateurs::RepertoireParDefaut());
}

TFicheParametresGrille::TFicheParametresGrille(QWidget* AOwner, const TypeParametresGrilleNouvelleBase& AGrille,
                                               bool AConversion)
    : TVqSkinFormArrondie(AOwner), FModele(std::make_unique<TModeleParametresGrille>(AGrille, AConversion)),
      FParametres(AGrille) {
    setObjectName(QStringLiteral("FicheParametresGrille"));
    CreerBase = [](const String& ANom, const TypeParametresGrilleNouvelleBase& AParametres) {
        ComPtr<IPilotageServeur> pilote = GetPilotageServeur();
        return pilote && pilote->CreerNouvelleBase(ANom, AParametres);
    };
    ExecuterDialogue = [](QFileDialog& d) { return d.exec() == QDialog::Accepted; };
    FRepertoireInitial = RepertoireNouvelleBase();
    Informer = [](const QString& AMessage) {
        MessageSimple(true, STexte(AMessage), u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      true, true);
    };
    DemanderConservationDuree = [this] {
        QDialog boite(this);
        boite.setObjectName(QStringLiteral("BoiteConservationDuree"));
        auto* colonne = new QVBoxLayout(&boite);
        colonne->addWidget(new QLabel(QStringLiteral("Conserver la durée des cours..."), &boite));
        auto* sequences = new TVqSkinRadioButton(&boite);
        sequences->setObjectName(QStringLiteral("ConserverSequence"));
        sequences->SetCaption(QStringLiteral("... en nombre de séquences."));
        sequences->SetChecked(true);
        auto* heures = new TVqSkinRadioButton(&boite);
        heures->setObjectName(QStringLiteral("ConserverDuree"));
        heures->SetCaption(QStringLiteral("... en nombre d'heures."));
        Dimensionner(sequences);
        Dimensionner(heures);
        colonne->addWidget(sequences);
        colonne->addWidget(heures);
        auto* ok = new TVqbsSkinButton(&boite);
        ok->setText(QStringLiteral("OK"));
        auto* annuler = new TVqbsSkinButton(&boite);
        annuler->setText(QStringLiteral("Annuler"));
        auto* rangee = new QHBoxLayout;
        rangee->addStretch();
        rangee->addWidget(ok);
        rangee->addWidget(annuler);
        colonne->addLayout(rangee);
        QObject::connect(ok, &QAbstractButton::clicked, &boite, &QDialog::accept);
        QObject::connect(annuler, &QAbstractButton::clicked, &boite, &QDialog::reject);
        if (boite.exec() != QDialog::Accepted) return 0;
        return sequences->Checked() ? 1 : 2;
    };
    ConstruireControles();
    MettreAJourControles();
}

TFicheParametresGrille::~TFicheParametresGrille() = default;

void TFicheParametresGrille::ConstruireControles() {
    const bool conv = FModele->Conversion();
    SetCaption(conv ? QStringLiteral("Convertir la grille horaire de la base")
                    : QStringLiteral("Paramétrage de la grille horaire"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setSpacing(15);

    auto panneau = [&](const QString& ATitre) {
        auto* w = new QWidget(Client());
        w->setFixedWidth(380);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(fabrique::LibelleGras(ATitre, w));
        colonne->addWidget(w);
        return std::pair{w, l};
    };

    auto [pj, lj] = panneau(conv ? QStringLiteral("Modifiez le premier jour de la semaine")
                                 : QStringLiteral("Choisissez le premier jour de la semaine"));
    FCBPremierJour = new TVqbsSkinComboBox(pj);
    FCBPremierJour->setObjectName(QStringLiteral("CBPremierJour"));
    lj->addWidget(FCBPremierJour);
    QObject::connect(FCBPremierJour, &QComboBox::activated, this, [this](int APosition) {
        FModele->ChoisirPremierJour(APosition);
        MettreAJourControles();
    });

    auto [po, lo] = panneau(conv ? QStringLiteral("Modifiez vos jours ouvrés (en blanc)")
                                 : QStringLiteral("Choisissez vos jours ouvrés (en blanc)"));
    FListeJoursOuvres = new TListeJoursOuvres(*FModele, po);
    lo->addWidget(FListeJoursOuvres);
    lo->addSpacing(6);
    lo->addWidget(Texte(QStringLiteral("Votre semaine peut comporter de 1 à 7 jours que vous enlevez ou remettez d'un "
                                       "clic. Les jours en gris ne seront pas pris en compte dans la base."),
                        po));

    auto [pd, ld] = panneau(QStringLiteral("Découpage d'une journée"));
    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(QStringLiteral("Nombre de séquences :"), pd), 0, 0);
    FCBSequences = new TVqbsSkinComboBox(pd);
    FCBSequences->setObjectName(QStringLiteral("CBSequences"));
    FCBSequences->setEnabled(!conv);
    grille->addWidget(FCBSequences, 0, 1, 1, 2);
    grille->addWidget(new QLabel(QStringLiteral("Durée d'une séquence :"), pd), 1, 0);
    FEditDureeSequence = new TVqbsSkinSpinEdit(pd);
    FEditDureeSequence->setObjectName(QStringLiteral("EditDureeSequence"));
    grille->addWidget(FEditDureeSequence, 1, 1);
    FComboUniteDuree = new TVqbsSkinComboBox(pd);
    FComboUniteDuree->setObjectName(QStringLiteral("ComboUniteDuree"));
    FComboUniteDuree->addItems({QStringLiteral("Heures"), QStringLiteral("Minutes")});
    grille->addWidget(FComboUniteDuree, 1, 2);
    grille->addWidget(new QLabel(QStringLiteral("Durée totale d'une journée :"), pd), 2, 0);
    FLabelCalculDureeTotale = new QLabel(pd);
    FLabelCalculDureeTotale->setObjectName(QStringLiteral("LabelCalculDureeTotale"));
    grille->addWidget(FLabelCalculDureeTotale, 2, 1);
    ld->addLayout(grille);
    ld->addWidget(Texte(QStringLiteral("La durée d'une séquence sert au calcul des services des professeurs."), pd));
    ld->addWidget(Texte(QStringLiteral("10 séquences de 60 minutes correspondent à une journée se déroulant entre 8h00 et 18h00."), pd));
    QObject::connect(FCBSequences, &QComboBox::activated, this, [this](int APosition) {
        FModele->SetNbSequences(APosition + 2);
        MettreAJourControles();
    });
    QObject::connect(FComboUniteDuree, &QComboBox::activated, this, [this](int AUnite) {
        FModele->SetUnite(AUnite == 0 ? TModeleParametresGrille::uHeures : TModeleParametresGrille::uMinutes);
        MettreAJourControles();
    });
    QObject::connect(FEditDureeSequence, &QSpinBox::valueChanged, this, [this](int AValeur) {
        // A length out of its bounds is corrected, with its message, when the entry is left.
        if (FMiseAJour || AValeur < FModele->MinimumSaisie() || AValeur > FModele->MaximumSaisie()) return;
        FModele->SetValeurSaisie(AValeur);
        MettreAJourControles();
    });
    QObject::connect(FEditDureeSequence, &QAbstractSpinBox::editingFinished, this, [this] { CorrigerDureeSequence(); });

    if (conv) {
        FPanelConversion = new QWidget(Client());
        FPanelConversion->setObjectName(QStringLiteral("PanelConversion"));
        auto* g = new QGridLayout(FPanelConversion);
        auto cote = [&](int ALigne, bool ADebut, TVqbsSkinComboBox*& ACombo, TVqSkinRadioButton*& AAjouter,
                        TVqSkinRadioButton*& AEnlever) {
            const QString suffixe = ADebut ? QStringLiteral("Debut") : QStringLiteral("Fin");
            AAjouter = new TVqSkinRadioButton(FPanelConversion);
            AAjouter->setObjectName(QStringLiteral("RBAjouter") + suffixe);
            AAjouter->SetCaption(QStringLiteral("Ajouter"));
            AAjouter->SetGroupeIndex(ADebut ? 1 : 2);
            AEnlever = new TVqSkinRadioButton(FPanelConversion);
            AEnlever->setObjectName(QStringLiteral("RBEnlever") + suffixe);
            AEnlever->SetCaption(QStringLiteral("Enlever"));
            AEnlever->SetGroupeIndex(ADebut ? 1 : 2);
            Dimensionner(AAjouter);
            Dimensionner(AEnlever);
            ACombo = new TVqbsSkinComboBox(FPanelConversion);
            ACombo->setObjectName(QStringLiteral("CBSequences") + suffixe);
            g->addWidget(AAjouter, ALigne, 0);
            g->addWidget(AEnlever, ALigne, 1);
            g->addWidget(ACombo, ALigne, 2);
            g->addWidget(new QLabel(ADebut ? QStringLiteral("en début de journée") : QStringLiteral("en fin de journée"),
                                    FPanelConversion),
                         ALigne, 3);
            TVqSkinRadioButton* ajouter = AAjouter;
            auto choisir = [this, ADebut, ajouter](bool AAjouterChoisi) {
                if (FMiseAJour) return;
                String message;
                if (!FModele->SetAjouter(ADebut, AAjouterChoisi, message)) Informer(QTexte(message));
                MettreAJourControles();
                (void)ajouter;
            };
            AAjouter->OnClick = [choisir] { choisir(true); };
            AEnlever->OnClick = [choisir] { choisir(false); };
            TVqbsSkinComboBox* combo = ACombo;
            QObject::connect(ACombo, &QComboBox::activated, this, [this, ADebut, combo](int APosition) {
                FModele->SetSequences(ADebut, combo->itemData(APosition).toInt());
                MettreAJourControles();
            });
        };
        cote(0, true, FCBSequencesDebut, FRBAjouterDebut, FRBEnleverDebut);
        cote(1, false, FCBSequencesFin, FRBAjouterFin, FRBEnleverFin);
        colonne->addWidget(FPanelConversion);
    }

    auto [ps, ls] = panneau(QStringLiteral("Découpage d'une séquence"));
    auto* rangee = new QHBoxLayout;
    const QString libelles[4] = {QStringLiteral("Aucun"), QStringLiteral("en 2"), QStringLiteral("en 4"),
                                 QStringLiteral("en 6")};
    const QString noms[4] = {QStringLiteral("RBUnePlace"), QStringLiteral("RB2Places"), QStringLiteral("RB4Places"),
                             QStringLiteral("RB6Places")};
    for (int i = 0; i < 4; ++i) {
        FRBPlaces[i] = new TVqSkinRadioButton(ps);
        FRBPlaces[i]->setObjectName(noms[i]);
        FRBPlaces[i]->SetCaption(libelles[i]);
        FRBPlaces[i]->SetGroupeIndex(3);
        Dimensionner(FRBPlaces[i]);
        const int places = cPlaces[i];
        FRBPlaces[i]->OnClick = [this, places] {
            if (FMiseAJour) return;
            FModele->SetPlaces(places);
            MettreAJourControles();
        };
        rangee->addWidget(FRBPlaces[i]);
    }
    ls->addLayout(rangee);
    auto* pas = new QHBoxLayout;
    pas->addWidget(new QLabel(QStringLiteral("Durée de chaque pas horaire :"), ps));
    FLabelCalculDureePasHoraire = new QLabel(ps);
    FLabelCalculDureePasHoraire->setObjectName(QStringLiteral("LabelCalculDureePasHoraire"));
    pas->addWidget(FLabelCalculDureePasHoraire);
    ls->addLayout(pas);
    ls->addWidget(Texte(QStringLiteral("Le découpage des séquences permet de créer des cours en demi-heure, quart d'heure..."), ps));
    ls->addWidget(Texte(QStringLiteral("Un découpage en 2 crée 2 pas de 30 min. permettant la création de cours  de 30 "
                                       "minutes, 1h, 1h30, 2h00, 2h30..."),
                        ps));

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    auto* ok = new TVqbsSkinButton(Client());
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setText(QStringLiteral("Valider"));
    ok->SetDefault(true);
    auto* annuler = new TVqbsSkinButton(Client());
    annuler->setObjectName(QStringLiteral("CancelBtn"));
    annuler->setText(QStringLiteral("Annuler"));
    annuler->SetCancel(true);
    boutons->addWidget(ok);
    boutons->addWidget(annuler);
    colonne->addLayout(boutons);
    QObject::connect(ok, &QAbstractButton::clicked, this, [this] { OKBtnClick(); });
    QObject::connect(annuler, &QAbstractButton::clicked, this, [this] { CancelBtnClick(); });
    colonne->activate();
    SetClientWidth(std::max(410, colonne->sizeHint().width()));
    SetClientHeight(colonne->sizeHint().height());
    // Laid out for this size and not resizeable: a window manager's resize must not cut it.
    setMinimumSize(size());
}

void TFicheParametresGrille::MettreAJourControles() {
    FMiseAJour = true;
    const TModeleParametresGrille& m = *FModele;
    const auto& noms = FormatSettings().LongDayNames;
    FCBPremierJour->clear();
    for (uint32_t j : m.JoursDuCombo()) FCBPremierJour->addItem(QTexte(noms[j - 1]));
    FCBPremierJour->setCurrentIndex(0);
    FListeJoursOuvres->update();

    FComboUniteDuree->setCurrentIndex(m.Unite() == TModeleParametresGrille::uHeures ? 0 : 1);
    // Wider than the bounds: a length typed outside them is told, not silently refused.
    FEditDureeSequence->setRange(0, 9999);
    FEditDureeSequence->setValue(m.ValeurSaisie());

    FCBSequences->clear();
    for (int n = 2; n <= m.NbSequencesMax(); ++n) FCBSequences->addItem(QTexte(LibelleNombreSequences(n)));
    const int nombre = m.Conversion() ? m.NombreSequencesConverti() : m.NbSequences();
    FCBSequences->setCurrentIndex(std::clamp(nombre - 2, 0, FCBSequences->count() - 1));

    for (int i = 0; i < 4; ++i) {
        FRBPlaces[i]->setEnabled(m.PlacesPermises(cPlaces[i]));
        FRBPlaces[i]->SetCheckedSansClic(m.Places() == cPlaces[i]);
    }
    const int minutes = m.DureeMinutes();
    FLabelCalculDureeTotale->setText(Duree(minutes * nombre));
    FLabelCalculDureePasHoraire->setText(Duree(minutes / std::max(1, m.Places())));

    if (m.Conversion()) {
        auto remplir = [&](TVqbsSkinComboBox* ACombo, bool ADebut, int ACourant) {
            ACombo->clear();
            for (int n : m.ChoixSequences(ADebut)) {
                ACombo->addItem(QTexte(LibelleNombreSequences(n)), n);
                if (n == ACourant) ACombo->setCurrentIndex(ACombo->count() - 1);
            }
        };
        remplir(FCBSequencesDebut, true, m.SequencesDebut());
        remplir(FCBSequencesFin, false, m.SequencesFin());
        FRBAjouterDebut->SetCheckedSansClic(m.AjouterDebut());
        FRBEnleverDebut->SetCheckedSansClic(!m.AjouterDebut());
        FRBAjouterFin->SetCheckedSansClic(m.AjouterFin());
        FRBEnleverFin->SetCheckedSansClic(!m.AjouterFin());
    }
    FMiseAJour = false;
}

bool TFicheParametresGrille::ConfirmerConservationDuree() {
    if (!FModele->DureeChangee()) return true;
    const int choix = DemanderConservationDuree ? DemanderConservationDuree() : 0;
    if (choix == 0) return false;
    FCoefficientDuree = FModele->Coefficient(choix == 1);
    return true;
}

bool TFicheParametresGrille::CreerBaseABlanc() {
    if (!ConfirmerConservationDuree()) return false;
    String message;
    if (!FModele->Valider(FParametres, message)) {
        Informer(QTexte(message));
        return false;
    }
    if (FModele->Conversion()) return true; // the merge applies the converted grid itself
    QFileDialog dialogue(this, QStringLiteral("Enregistrer la nouvelle base sous"));
    dialogue.setObjectName(QStringLiteral("DialogueNouvelleBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("tlx"));
    dialogue.setNameFilter(QStringLiteral("Bases TLX (*.tlx)"));
    if (!FRepertoireInitial.isEmpty()) dialogue.setDirectory(FRepertoireInitial);
    dialogue.selectFile(QStringLiteral("Sans-nom"));
    if (!ExecuterDialogue(dialogue) || dialogue.selectedFiles().isEmpty()) return false;
    return CreerBase && CreerBase(STexte(dialogue.selectedFiles().front()), FParametres);
}

bool TFicheParametresGrille::CorrigerDureeSequence() {
    const int valeur = FEditDureeSequence->value();
    const int minimum = FModele->MinimumSaisie(), maximum = FModele->MaximumSaisie();
    if (valeur >= minimum && valeur <= maximum) return false;
    if (Informer)
        Informer(QStringLiteral("La durée d'une séquence doit être comprise entre %1 minutes et %2 minutes.")
                     .arg(minimum)
                     .arg(maximum));
    FModele->SetValeurSaisie(std::clamp(valeur, minimum, maximum));
    MettreAJourControles();
    return true;
}

void TFicheParametresGrille::OKBtnClick() {
    // A corrected length is seen before anything is created.
    if (CorrigerDureeSequence()) return;
    if (!CreerBaseABlanc()) return; // the window stays open
    FModalResult = 1;
    close();
}

void TFicheParametresGrille::CancelBtnClick() {
    FModalResult = 2;
    close();
}

int TFicheParametresGrille::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    while (FModalResult == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    hide();
    if (FModalResult == 0) FModalResult = 2;
    return FModalResult;
}

bool SaisirParametresNouvelleBase(const TypeParametresGrilleNouvelleBase& AGrille,
                                  std::function<bool(const String&, const TypeParametresGrilleNouvelleBase&)> ACreerBase) {
    if (!AutoriserActionAdministration()) return false;
    TFicheParametresGrille fiche(nullptr, AGrille, false);
    if (ACreerBase) fiche.CreerBase = std::move(ACreerBase);
    return fiche.ShowModal() == 1;
}

bool AfficherParametresGrilleConversion(TypeParametresGrilleNouvelleBase& AGrille, double& ACoefficient,
                                        int& ASequencesDebut) {
    ACoefficient = 1.0;
    TFicheParametresGrille fiche(nullptr, AGrille, true);
    if (fiche.ShowModal() != 1) return false;
    AGrille = fiche.Parametres();
    ACoefficient = fiche.CoefficientDuree();
    ASequencesDebut = fiche.Modele().DecalageDebut();
    return true;
}
