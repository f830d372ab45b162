#pragma once
// How the main window and its forms reach each other without direct references: a form's
// interfacer registers its components and named treatments under string keys; the main
// window's (InterfaceurPrincipalFenetre, one per process) holds the menu items and a queue of
// deferred treatments: events queued by any code and run later, one per turn of the event loop,
// when it is about to wait, so that work asked for inside an event handler runs after that
// handler has returned. The open forms' interfacers go into the process's one registry
// (foundation/objects/InterfaceurDeFiche.h), where the engine looks its forms up: a window
// interfacer is one of the registry's, its widgets and treatments declared there too, so that a
// grid widget that implements an engine interface is found as that interface. Main thread only.

#include "foundation/objects/InterfaceurDeFiche.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
class QWidget;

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

// A window object as a component or parameter of the registry: it answers, besides its own,
// the interfaces the object implements itself, and gives the object back while it lives.
class TObjetFenetreInterface : public TObjetInterfacable {
    TLX_CLASS(TObjetFenetreInterface, TObjetInterfacable)
public:
    explicit TObjetFenetreInterface(QObject* AObjet = nullptr) : TObjetInterfacable(true), FObjet(AObjet) {}
    QObject* Objet() const { return FObjet.data(); }
    bool ChercherInterface(const TGUID& IID, void** Obj) override;
    // The object behind a component or parameter of the registry; null for any other.
    static QObject* ObjetDeComposant(IInterface* AComposant);

private:
    QPointer<QObject> FObjet;
};

class TInterfaceurDeFicheFenetre : public TInterfaceurDeFiche {
    TLX_CLASS(TInterfaceurDeFicheFenetre, TInterfaceurDeFiche)
public:
    TInterfaceurDeFicheFenetre() = default;

    using TInterfaceurDeFiche::Composant;
    using TInterfaceurDeFiche::ExecuterTraitement;
    // Under ANom, else under the component's own name; nothing when both are empty.
    void AjouterComposant(QObject* AComposant, const QString& ANom = {});
    void AjouterTraitement(const QString& ANom, TEvenementDiffere ATraitement);
    // Runs the treatment of that name when there is one; frees the parameter when asked.
    void ExecuterTraitement(const QString& ANom, QObject* AParametre, bool ALiberer);
    // Null when absent, destroyed since, or not a window object.
    QObject* Composant(const QString& ANom) const;
};

// The main window's interfacer, and the window's face of the registry.
class TInterfaceurPrincipalFenetre : public TInterfaceurDeFicheFenetre {
    TLX_CLASS(TInterfaceurPrincipalFenetre, TInterfaceurDeFicheFenetre)
public:
    TInterfaceurPrincipalFenetre();
    ~TInterfaceurPrincipalFenetre() override;
    TInterfaceurPrincipalFenetre(const TInterfaceurPrincipalFenetre&) = delete;
    TInterfaceurPrincipalFenetre& operator=(const TInterfaceurPrincipalFenetre&) = delete;

    void AjouterMenu(QAction* AMenu);
    QAction* Menu(const QString& ANom) const;

    using TFabriqueInterfaceur = std::function<TInterfaceurDeFicheFenetre*()>;
    // Registers in the process's registry a new interfacer (of the factory's class, else the
    // base one) holding the form as "ComposantFiche"; one already under the key is freed.
    TInterfaceurDeFicheFenetre* CreerInterfaceurDeFiche(QWidget* AFiche, const QString& ACle,
                                                        const TFabriqueInterfaceur& AClasse = {});
    // The window interfacer of the key; null when none, or when the key holds the engine's own.
    TInterfaceurDeFicheFenetre* InterfaceurDeFiche(const QString& ACle) const;
    // AObjet in place of the key's interfacer, which is handed back; when the key is not
    // registered nothing changes and AObjet comes back.
    std::unique_ptr<TInterfaceurDeFiche> RemplacerInterfaceurDeFiche(const QString& ACle,
                                                                     std::unique_ptr<TInterfaceurDeFiche> AObjet);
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
    TListeTraitementDiffere FTraitementsDifferes;
    bool FEnExecution = false;
    QMetaObject::Connection FConnexion;
};

TInterfaceurPrincipalFenetre& InterfaceurPrincipalFenetre();

// Closes every secondary window: visible top-level windows other than AFenetrePrincipale (null:
// the program's main window, FenetrePrincipaleApplication) are cancelled; those shown modally
// stay for their loop to end on the Escape posted to them, the others are hidden. Menus, hints
// and ghosts are left. True when any was found.
bool FermerFenetresSecondaires(QWidget* AFenetrePrincipale);
