#include "ui/bureau/FicheTraceCalcul.h"

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/registry/Registre.h"
#include "platform/Debogueur.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "verification/MenuVeltraneApplicationAvecBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheTraceCalcul)

namespace fiche_trace_calcul {

const char* const cLibelles[] = {"pose des violations (succint)",
                                 "pose des violations (détails des complices)",
                                 "évaluation : définition des 1/2 journées",
                                 "résoluteur : arbre de recherche",
                                 "profilages placement auto et résoluteur",
                                 "placement automatique",
                                 "évaluation : urgence (toujours)",
                                 "évaluation : contraintes (squelette)",
                                 "évaluation : interdictions",
                                 "évaluation : décréments VI",
                                 "évaluation : incréments VP",
                                 "évaluation : appels",
                                 "évaluation : urgence (manuel, pas à pas)",
                                 "évaluation : profilage si manuelle",
                                 "évaluation Tlx ressources",
                                 "poser cours courant",
                                 "répartition salles",
                                 "minimisation permanence",
                                 "notifications base 0",
                                 "répartition cours complexe"};
const char* const cConditions[] = {"cours", "profs", "classes", "parties", "salles", "places", "diagnos"};

QPointer<TFicheTraceCalcul> g_fiche;

void Afficher(const TMessageCommandeMenu& AMessage) {
    if (AMessage.Message.empty()) return;
    MessageSimple(true, AMessage.Detail, AMessage.Message, GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                  false, true);
}

} // namespace fiche_trace_calcul

TFicheTraceCalcul::TFicheTraceCalcul(const QString& ADossier, QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    namespace f = fiche_trace_calcul;
    setObjectName(QStringLiteral("FicheTraceCalcul"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 8, 8, 8);
    auto* cases = new QHBoxLayout;
    FMessageCritique = new TVqSkinCheckBox(Client());
    FMessageCritique->SetCaption(QStringLiteral("message si critique"));
    FMessageCritique->setMinimumWidth(150);
    FMessageCritique->setFixedHeight(20);
    FInhiber = new TVqSkinCheckBox(Client());
    FInhiber->SetCaption(QStringLiteral("inhiber tout"));
    FInhiber->setMinimumWidth(120);
    FInhiber->setFixedHeight(20);
    cases->addWidget(FMessageCritique);
    cases->addWidget(FInhiber);
    cases->addStretch();
    colonne->addLayout(cases);
    auto* milieu = new QHBoxLayout;
    FListe = new QListWidget(Client());
    FListe->setObjectName(QStringLiteral("ListeTraces"));
    for (const char* libelle : f::cLibelles) {
        auto* item = new QListWidgetItem(QString::fromUtf8(libelle), FListe);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FListe->setFixedSize(300, 380);
    milieu->addWidget(FListe);
    FInactives = new QLabel(QStringLiteral("traces non critiques inactives car debuggeur absent et fichier trace inaccessible"),
                            Client());
    FInactives->setWordWrap(true);
    FInactives->setMinimumWidth(290);
    FInactives->hide();
    milieu->addWidget(FInactives);
    auto* groupe = new TVqSkinGroupBox(Client());
    groupe->SetCaption(QStringLiteral(" Conditions "));
    auto* grille = new QGridLayout(groupe);
    grille->setContentsMargins(8, 20, 8, 8);
    // Four rows of a caption over its memo within the list's height.
    grille->setVerticalSpacing(2);
    for (int i = 0; i < 7; ++i) {
        grille->addWidget(new QLabel(QString::fromUtf8(f::cConditions[i]), groupe), (i / 2) * 2, i % 2);
        FMemos[size_t(i)] = new QPlainTextEdit(groupe);
        FMemos[size_t(i)]->setObjectName(QStringLiteral("Memo%1").arg(i));
        FMemos[size_t(i)]->setFixedSize(110, 64);
        grille->addWidget(FMemos[size_t(i)], (i / 2) * 2 + 1, i % 2);
        QObject::connect(FMemos[size_t(i)], &QPlainTextEdit::textChanged, this, [this, i] {
            if (!FRemplissage) EditerCondition(i, FMemos[size_t(i)]->toPlainText());
        });
    }
    milieu->addWidget(groupe);
    colonne->addLayout(milieu);
    auto* bas = new QHBoxLayout;
    auto* reinit = new TVqbsSkinButton(Client());
    reinit->SetCaption(QStringLiteral("réinit profils dbg"));
    reinit->setFixedSize(130, 24);
    auto* tracer = new TVqbsSkinButton(Client());
    tracer->SetCaption(QStringLiteral("tracer profils dbg"));
    tracer->setFixedSize(130, 24);
    FNombreProfils = new QLineEdit(QStringLiteral("9"), Client());
    FNombreProfils->setFixedWidth(40);
    bas->addWidget(reinit);
    bas->addWidget(tracer);
    bas->addWidget(FNombreProfils);
    bas->addStretch();
    colonne->addLayout(bas);

    QObject::connect(reinit, &QAbstractButton::clicked, this, [this] { ReinitProfils(); });
    QObject::connect(tracer, &QAbstractButton::clicked, this, [this] {
        try {
            TracerProfils();
        } catch (const std::exception& e) {
            MessageSimple(true, FromUtf8(e.what()), u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        }
    });
    QObject::connect(FListe, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        if (!FRemplissage) CocherTrace(FListe->row(AItem), AItem->checkState() == Qt::Checked);
    });
    QObject::connect(FListe, &QListWidget::currentRowChanged, this, [this] {
        if (FRemplissage) return;
        LireCases();
        Rafraichir();
    });
    FMessageCritique->OnClick = [this] {
        LireCases();
        Rafraichir();
    };
    FInhiber->OnClick = FMessageCritique->OnClick;

    // The output: the debugger, else the trace file with trace.actif, else none.
    TTracesCalculateur* traces = TracesCalculateur();
    QString caption = QStringLiteral("Traces calcul");
    bool active = false;
    if (platform::DebogueurPresent()) {
        caption += QStringLiteral(" (sur journal)");
        active = true;
    } else if (OptionsLibrairies.trace.actif) {
        try {
            const String dossier = ADossier.isEmpty() ? DossierTraceCalcul() : STexte(ADossier);
            if (!dossier.empty()) {
                traces->OuvrirFichier(dossier);
                caption += QStringLiteral(" (sur fichier)");
                active = true;
            }
        } catch (...) {
        }
    }
    if (!active) {
        caption += QStringLiteral(" (désactivées)");
        FListe->hide();
        FInactives->show();
        traces->Inhibition = true;
        traces->AvecMessageTraceCritique = OptionsLibrairies.trace.actif;
        FInhiber->setEnabled(false);
    }
    SetCaption(caption);
    Rafraichir();
    Client()->layout()->activate();
    // The list, the seven memos in two columns and the margins.
    SetClientWidth(std::max(colonne->sizeHint().width(), 300 + 2 * 110 + 80));
    SetClientHeight(std::max(colonne->sizeHint().height(), 480));
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TFicheTraceCalcul::Rafraichir() {
    TTracesCalculateur* traces = TracesCalculateur();
    FRemplissage = true;
    for (QPlainTextEdit* m : FMemos) {
        m->hide();
        m->clear();
    }
    for (int i = 0; i < FListe->count(); ++i)
        FListe->item(i)->setCheckState(traces->TracesActives.Contains(TypeTraceCalculateur(i)) ? Qt::Checked : Qt::Unchecked);
    if (const int choisie = FListe->currentRow(); choisie >= 0) {
        const TTraceCalculateur& trace = traces->Traces[size_t(choisie)];
        for (int t = 0; t < 7; ++t) {
            if (!trace.FTestables.Contains(TypeTestTraceCalculateur(t))) continue;
            QStringList lignes;
            for (uint32_t n : trace.FConditions[size_t(t)]) lignes << QString::number(n);
            FMemos[size_t(t)]->setPlainText(lignes.join(QLatin1Char('\n')));
            FMemos[size_t(t)]->show();
        }
    }
    FMessageCritique->SetCheckedSansClic(traces->AvecMessageTraceCritique);
    FInhiber->SetCheckedSansClic(traces->Inhibition);
    FRemplissage = false;
}

void TFicheTraceCalcul::LireCases() {
    TTracesCalculateur* traces = TracesCalculateur();
    traces->AvecMessageTraceCritique = FMessageCritique->Checked();
    traces->Inhibition = FInhiber->Checked();
}

void TFicheTraceCalcul::CocherTrace(int ATrace, bool ACoche) {
    if (ATrace < 0 || ATrace >= int(TTracesCalculateur::NombreTraces)) return;
    // The detailed violations need the summary; the constraints' evaluation needs the calls.
    TypeTracesCalculateur& actives = TracesCalculateur()->TracesActives;
    const auto trace = TypeTraceCalculateur(ATrace);
    if (ACoche) actives.Include(trace);
    else actives.Exclude(trace);
    if (ACoche && trace == tcPoserViolation2) actives.Include(tcPoserViolation);
    if (!ACoche && trace == tcPoserViolation) actives.Exclude(tcPoserViolation2);
    if (ACoche && trace == tcEvaluationContraintes) actives.Include(tcEvaluationAppel);
    if (!ACoche && trace == tcEvaluationAppel) actives.Exclude(tcEvaluationContraintes);
    Rafraichir();
}

void TFicheTraceCalcul::SelectionnerTrace(int ATrace) {
    FListe->setCurrentRow(ATrace);
}

void TFicheTraceCalcul::EditerCondition(int ATest, const QString& ATexte) {
    const int choisie = FListe->currentRow();
    if (choisie < 0 || ATest < 0 || ATest >= 7) return;
    std::vector<uint32_t> valeurs;
    bool valide = true;
    for (const QString& ligne : ATexte.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint32_t n = ligne.trimmed().toUInt(&ok);
        // The last line decides the colour.
        valide = ok;
        if (ok) valeurs.push_back(n);
    }
    QPalette p = FMemos[size_t(ATest)]->palette();
    p.setColor(QPalette::Text, valide ? palette().color(QPalette::Text) : QColor(Qt::red));
    FMemos[size_t(ATest)]->setPalette(p);
    TracesCalculateur()->Traces[size_t(choisie)].SetCondition(TypeTestTraceCalculateur(ATest), valeurs);
}

void TFicheTraceCalcul::ReinitProfils() {
    for (size_t i = 0; i < NombreProfilsDebug; ++i) ProfilDebug(i).Initialiser(ProfilDebug(i).Nom());
}

void TFicheTraceCalcul::TracerProfils() {
    const int n = int(StrToInt(STexte(FNombreProfils->text().trimmed())));
    TracerLigneCalcul(u"Trace des profils de debug :");
    for (int i = 0; i <= std::min(n, int(NombreProfilsDebug) - 1); ++i) ProfilDebug(size_t(i)).TracerProfil(u"     ");
}

TFicheTraceCalcul* AfficherFicheTraceCalcul(const QString& ADossier) {
    if (!fiche_trace_calcul::g_fiche) fiche_trace_calcul::g_fiche = new TFicheTraceCalcul(ADossier);
    fiche_trace_calcul::g_fiche->setAttribute(Qt::WA_DeleteOnClose);
    fiche_trace_calcul::g_fiche->show();
    fiche_trace_calcul::g_fiche->raise();
    return fiche_trace_calcul::g_fiche;
}

bool TMenuVeltrane::EstVisible() {
    if (!OptionsCommunProduits.VerifRegistreMenuVeltrane) return true;
    TCleRegistre cle;
    try {
        return cle.Ouvrir(rrLocalMachine, u"Software\\Veltrane\\UsageInterne\\") && cle.LireChaine(u"MenuVeltrane") == u"1";
    } catch (...) {
        return false;
    }
}

void ActiverDesactiverVerificateurBaseMenu(TMenuVeltraneApplicationAvecBase& AMenu) {
    fiche_trace_calcul::Afficher(AMenu.ActiverDesactiverVerificateurBase());
}

void VerifierBaseManuellementMenu(TMenuVeltraneApplicationAvecBase& AMenu) {
    fiche_trace_calcul::Afficher(AMenu.VerifierBaseManuellement());
}

void CorrigerBaseMenu(TMenuVeltraneApplicationAvecBase& AMenu) {
    fiche_trace_calcul::Afficher(AMenu.CorrigerBase());
}
