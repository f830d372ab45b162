#pragma once
// How the main window and its forms reach each other without direct references: a form's
// interfacer registers its components and named treatments under string keys; the main
// window's (InterfaceurPrincipalFenetre, one per process) registers the menu items, the open
// forms' interfacers and a queue of deferred treatments: events queued by any code and run
// later, one per turn of the event loop, when it is about to wait, so that work asked for inside
// an event handler runs after that handler has returned. Main thread only. The engine keeps the
// window-free registry of its forms' interfacers (engine/display/InterfaceursFiches.h); these
// names differ from its own so that a program may hold both.

#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

using TEvenementDiffere = std::function<void(QObject* ASender)>;

class TTraitement {
public:
    explicit TTraitement(TEvenementDiffere ANotifyEvent) : FNotifyEvent(std::move(ANotifyEvent)) {}
    virtual ~TTraitement() = default;
    void Execute(QObject* AParametre) const {
        if (FNotifyEvent) FNotifyEvent(AParametre);
    }

protected:
    TEvenementDiffere FNotifyEvent;
};

class TTraitementDiffere : public TTraitement {
public:
    TTraitementDiffere(TEvenementDiffere ANotifyEvent, QObject* ASender, bool ALibererSender)
        : TTraitement(std::move(ANotifyEvent)), FSender(ASender), FLibererSender(ALibererSender) {}
    ~TTraitementDiffere() override;
    void Execute() const { TTraitement::Execute(FSender); }
    bool Reporte() const { return FReporter; }

private:
    friend class TListeTraitementDiffere;
    QObject* FSender;
    bool FReporter = false;
    bool FLibererSender;
};

// The queue in order of arrival; entries may be empty.
class TListeTraitementDiffere {
public:
    explicit TListeTraitementDiffere(bool AbTientObjets = true) : FTientObjets(AbTientObjets) {}
    ~TListeTraitementDiffere();
    TListeTraitementDiffere(const TListeTraitementDiffere&) = delete;
    TListeTraitementDiffere& operator=(const TListeTraitementDiffere&) = delete;

    int Count() const { return int(FListe.size()); }
    void Add(TTraitementDiffere* ATraitement) { FListe.push_back(ATraitement); }
    TTraitementDiffere* GetTraitementDiffere(int APosition) const;
    void SetTraitementDiffere(int APosition, TTraitementDiffere* ATraitement);
    // From APosition + 1 (-1: the start), the first non-empty entry: its postponed mark
    // cleared, APosition its position. At the end APosition becomes -1.
    bool GetNextTraitementDiffere(int& APosition, TTraitementDiffere*& ATraitement);
    // Marks the entry to stay; a negative position: the first.
    void Reporter(int APosition);
    void Vider(int APosition, bool AbMemeLesReportes);

private:
    void Retirer(size_t APosition);
    std::vector<TTraitementDiffere*> FListe;
    bool FTientObjets;
};

// Run when a popup menu is about to open.
class TMiseAJourMenu {
public:
    explicit TMiseAJourMenu(std::function<void()> AProcObjectUpdate) : FProcObjectUpdate(std::move(AProcObjectUpdate)) {}
    void Update() const {
        if (FProcObjectUpdate) FProcObjectUpdate();
    }

private:
    std::function<void()> FProcObjectUpdate;
};

class TInterfaceurDeFicheFenetre {
public:
    TInterfaceurDeFicheFenetre() = default;
    virtual ~TInterfaceurDeFicheFenetre() = default;
    TInterfaceurDeFicheFenetre(const TInterfaceurDeFicheFenetre&) = delete;
    TInterfaceurDeFicheFenetre& operator=(const TInterfaceurDeFicheFenetre&) = delete;

    // Under ANom, else under the component's own name; nothing when both are empty.
    void AjouterComposant(QObject* AComposant, const QString& ANom = {});
    void AjouterTraitement(const QString& ANom, TEvenementDiffere ATraitement);
    // Runs the treatment of that name when there is one; frees the parameter when asked.
    void ExecuterTraitement(const QString& ANom, QObject* AParametre, bool ALiberer);
    // Null when absent or destroyed since.
    QObject* Composant(const QString& ANom) const;

private:
    QHash<QString, QPointer<QObject>> FComposants;
    QHash<QString, std::shared_ptr<TTraitement>> FTraitements;
};

class TInterfaceurPrincipalFenetre : public TInterfaceurDeFicheFenetre {
public:
    TInterfaceurPrincipalFenetre();
    ~TInterfaceurPrincipalFenetre() override;

    void AjouterMenu(QAction* AMenu);
    QAction* Menu(const QString& ANom) const;

    using TFabriqueInterfaceur = std::function<TInterfaceurDeFicheFenetre*()>;
    // The form is registered in it as "ComposantFiche"; one already under the key is replaced
    // and handed back to nobody (it stays the caller's to free: see RemplacerInterfaceurDeFiche).
    TInterfaceurDeFicheFenetre* CreerInterfaceurDeFiche(QWidget* AFiche, const QString& ACle,
                                                 const TFabriqueInterfaceur& AClasse = {});
    TInterfaceurDeFicheFenetre* InterfaceurDeFiche(const QString& ACle) const;
    // The interfacer detached from the key (now the caller's), AObjet in its place; null when none.
    TInterfaceurDeFicheFenetre* RemplacerInterfaceurDeFiche(const QString& ACle, TInterfaceurDeFicheFenetre* AObjet);
    void SupprimerInterfaceurDeFiche(const QString& ACle);

    // False for an empty event.
    bool AjouterTraitementDiffere(QObject* ASender, bool ALibererSender, TEvenementDiffere AEvent);
    void ViderTraitementsDifferes(bool AbMemeLesReportes);
    TTraitementDiffere* PremierTraitementDiffere();
    // Marks the running treatment (or the head) to run again at a later turn.
    void ReporterTraitementCourant();
    int NombreTraitementsDifferes() const { return FTraitementsDifferes.Count(); }
    // One turn of the queue: the head treatment runs and leaves it (also when it raises),
    // unless it postponed itself. False when nothing ran.
    bool ExecuterTraitementDiffere();
    // Runs ExecuterTraitementDiffere each time the main thread's event loop is about to wait.
    void BrancherBoucle();

private:
    QHash<QString, QPointer<QAction>> FMenus;
    QHash<QString, TInterfaceurDeFicheFenetre*> FInterfaceurs;
    TListeTraitementDiffere FTraitementsDifferes;
    bool FEnExecution = false;
    QMetaObject::Connection FConnexion;
};

TInterfaceurPrincipalFenetre& InterfaceurPrincipalFenetre();

// Closes every secondary window: visible top-level windows other than AFenetrePrincipale are
// cancelled; those shown modally stay for their loop to end on the Escape posted to them, the
// others are hidden. True when any was found.
bool FermerFenetresSecondaires(QWidget* AFenetrePrincipale);
