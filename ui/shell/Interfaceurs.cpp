#include "ui/shell/Interfaceurs.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/FenetresProprietaires.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QThread>

TTraitementDiffere::~TTraitementDiffere() {
    if (FLibererSender) delete FSender;
}

// TListeTraitementDiffere -----------------------------------------------------------------------

TListeTraitementDiffere::~TListeTraitementDiffere() {
    if (FTientObjets)
        for (TTraitementDiffere* t : FListe) delete t;
}

TTraitementDiffere* TListeTraitementDiffere::GetTraitementDiffere(int APosition) const {
    return APosition >= 0 && APosition < Count() ? FListe[size_t(APosition)] : nullptr;
}

void TListeTraitementDiffere::SetTraitementDiffere(int APosition, TTraitementDiffere* ATraitement) {
    if (APosition < 0 || APosition >= Count()) return;
    if (FTientObjets && FListe[size_t(APosition)] != ATraitement) delete FListe[size_t(APosition)];
    FListe[size_t(APosition)] = ATraitement;
}

bool TListeTraitementDiffere::GetNextTraitementDiffere(int& APosition, TTraitementDiffere*& ATraitement) {
    ATraitement = nullptr;
    if (APosition >= -1)
        for (int i = APosition + 1; i < Count(); ++i)
            if (TTraitementDiffere* t = FListe[size_t(i)]) {
                APosition = i;
                t->FReporter = false;
                ATraitement = t;
                return true;
            }
    APosition = -1;
    return false;
}

void TListeTraitementDiffere::Reporter(int APosition) {
    if (APosition < 0) APosition = 0;
    if (TTraitementDiffere* t = GetTraitementDiffere(APosition)) t->FReporter = true;
}

void TListeTraitementDiffere::Retirer(size_t APosition) {
    TTraitementDiffere* t = FListe[APosition];
    FListe.erase(FListe.begin() + std::ptrdiff_t(APosition));
    if (FTientObjets) delete t;
}

void TListeTraitementDiffere::Vider(int APosition, bool AbMemeLesReportes) {
    if (AbMemeLesReportes) {
        if (APosition == -1) {
            while (!FListe.empty()) Retirer(FListe.size() - 1);
        } else if (APosition >= 0 && APosition < Count()) {
            Retirer(size_t(APosition));
        }
        return;
    }
    for (int i = std::max(APosition, 0); i < Count();) {
        TTraitementDiffere* t = FListe[size_t(i)];
        if (!t) {
            ++i;
            continue;
        }
        if (!t->FReporter) Retirer(size_t(i));
        else ++i;
        if (APosition >= 0) return;
    }
}

// TObjetFenetreInterface ------------------------------------------------------------------------------

TLX_CLASS_IMPL(TObjetFenetreInterface)
TLX_CLASS_IMPL(TInterfaceurDeFicheFenetre)
TLX_CLASS_IMPL(TInterfaceurPrincipalFenetre)

bool TObjetFenetreInterface::ChercherInterface(const TGUID& IID, void** Obj) {
    if (inherited::ChercherInterface(IID, Obj)) return true;
    auto* propre = dynamic_cast<IInterface*>(FObjet.data());
    return propre && propre->QueryInterface(IID, Obj) == S_OK;
}

QObject* TObjetFenetreInterface::ObjetDeComposant(IInterface* AComposant) {
    auto* c = ObjetDe<TObjetFenetreInterface>(AComposant);
    return c ? c->Objet() : nullptr;
}

namespace {

ComPtr<IInterface> Envelopper(QObject* AObjet) {
    return AObjet ? ComPtr<IInterface>(new TObjetFenetreInterface(AObjet)) : nullptr;
}

} // namespace

// TInterfaceurDeFicheFenetre -----------------------------------------------------------------------------

void TInterfaceurDeFicheFenetre::AjouterComposant(QObject* AComposant, const QString& ANom) {
    if (!AComposant) return;
    const QString nom = ANom.isEmpty() ? AComposant->objectName() : ANom;
    if (!nom.isEmpty()) DeclarerComposant(STexte(nom), Envelopper(AComposant).get());
}

void TInterfaceurDeFicheFenetre::AjouterTraitement(const QString& ANom, TEvenementDiffere ATraitement) {
    DeclarerTraitement(STexte(ANom), [t = std::move(ATraitement)](IInterface* AParametre) {
        if (t) t(TObjetFenetreInterface::ObjetDeComposant(AParametre));
    });
}

void TInterfaceurDeFicheFenetre::ExecuterTraitement(const QString& ANom, QObject* AParametre, bool ALiberer) {
    struct TLiberation {
        QObject* Objet;
        bool Liberer;
        ~TLiberation() {
            if (Liberer) delete Objet;
        }
    } liberation{AParametre, ALiberer};
    const ComPtr<IInterface> parametre = Envelopper(AParametre);
    ExecuterTraitement(STexte(ANom), parametre.get());
}

QObject* TInterfaceurDeFicheFenetre::Composant(const QString& ANom) const {
    return TObjetFenetreInterface::ObjetDeComposant(Composant(STexte(ANom)).get());
}

// TInterfaceurPrincipalFenetre --------------------------------------------------------------------------

TInterfaceurPrincipalFenetre::TInterfaceurPrincipalFenetre() = default;

TInterfaceurPrincipalFenetre::~TInterfaceurPrincipalFenetre() {
    QObject::disconnect(FConnexion);
}

void TInterfaceurPrincipalFenetre::AjouterMenu(QAction* AMenu) {
    if (AMenu && !AMenu->objectName().isEmpty()) FMenus.insert(AMenu->objectName(), AMenu);
}

QAction* TInterfaceurPrincipalFenetre::Menu(const QString& ANom) const {
    return FMenus.value(ANom).data();
}

TInterfaceurDeFicheFenetre* TInterfaceurPrincipalFenetre::CreerInterfaceurDeFiche(QWidget* AFiche, const QString& ACle,
                                                                                  const TFabriqueInterfaceur& AClasse) {
    std::unique_ptr<TInterfaceurDeFicheFenetre> interfaceur(AClasse ? AClasse() : new TInterfaceurDeFicheFenetre);
    if (!interfaceur) return nullptr;
    interfaceur->AjouterComposant(AFiche, QStringLiteral("ComposantFiche"));
    TInterfaceurDeFicheFenetre* garde = interfaceur.get();
    InterfaceurPrincipal().Placer(STexte(ACle), std::move(interfaceur));
    return garde;
}

TInterfaceurDeFicheFenetre* TInterfaceurPrincipalFenetre::InterfaceurDeFiche(const QString& ACle) const {
    return dynamic_cast<TInterfaceurDeFicheFenetre*>(InterfaceurPrincipal().Chercher(STexte(ACle)));
}

std::unique_ptr<TInterfaceurDeFiche> TInterfaceurPrincipalFenetre::RemplacerInterfaceurDeFiche(
    const QString& ACle, std::unique_ptr<TInterfaceurDeFiche> AObjet) {
    return InterfaceurPrincipal().Remplacer(STexte(ACle), std::move(AObjet));
}

void TInterfaceurPrincipalFenetre::SupprimerInterfaceurDeFiche(const QString& ACle) {
    InterfaceurPrincipal().Desenregistrer(STexte(ACle));
}

bool TInterfaceurPrincipalFenetre::AjouterTraitementDiffere(QObject* ASender, bool ALibererSender, TEvenementDiffere AEvent) {
    if (!AEvent) return false;
    FTraitementsDifferes.Add(new TTraitementDiffere(std::move(AEvent), ASender, ALibererSender));
    return true;
}

void TInterfaceurPrincipalFenetre::ViderTraitementsDifferes(bool AbMemeLesReportes) {
    FTraitementsDifferes.Vider(0, AbMemeLesReportes);
}

TTraitementDiffere* TInterfaceurPrincipalFenetre::PremierTraitementDiffere() {
    int position = -1;
    TTraitementDiffere* t = nullptr;
    FTraitementsDifferes.GetNextTraitementDiffere(position, t);
    return t;
}

void TInterfaceurPrincipalFenetre::ReporterTraitementCourant() {
    FTraitementsDifferes.Reporter(0);
}

bool TInterfaceurPrincipalFenetre::ExecuterTraitementDiffere() {
    if (FEnExecution) return false;
    TTraitementDiffere* t = PremierTraitementDiffere();
    if (!t) return false;
    FEnExecution = true;
    struct TFin {
        TInterfaceurPrincipalFenetre* I;
        ~TFin() {
            I->FEnExecution = false;
            I->ViderTraitementsDifferes(false);
        }
    } fin{this};
    try {
        t->Execute();
    } catch (...) {
        // A failed treatment leaves the queue like one that ran.
    }
    return true;
}

void TInterfaceurPrincipalFenetre::BrancherBoucle() {
    if (FConnexion) return;
    QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!repartiteur) return;
    FConnexion = QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, [this] {
        if (ExecuterTraitementDiffere() && FTraitementsDifferes.Count() > 0)
            // More to run: the loop comes round again instead of waiting.
            if (QAbstractEventDispatcher* r = QAbstractEventDispatcher::instance()) r->wakeUp();
    });
}

TInterfaceurPrincipalFenetre& InterfaceurPrincipalFenetre() {
    static TInterfaceurPrincipalFenetre instance;
    return instance;
}

bool FermerFenetresSecondaires(QWidget* AFenetrePrincipale) {
    QWidget* principale = AFenetrePrincipale ? AFenetrePrincipale : FenetrePrincipaleApplication();
    bool trouve = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus, hints and the ghosts that follow a drag are not windows of their own.
        if (w == principale || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
            (w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            continue;
        trouve = true;
        auto* dialogue = qobject_cast<QDialog*>(w);
        if (dialogue) dialogue->setResult(QDialog::Rejected);
        if (w->isModal() || (dialogue && dialogue->isModal())) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        } else {
            w->hide();
        }
    }
    return trouve;
}
