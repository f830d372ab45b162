#pragma once
// The connected users: the rows of the server's connections (TCP log-ins, relays with their
// connections, UDP programs choosing a base) in a working table, the texts of their cells, and
// the list that shows them and disconnects a connection through an action object. The action
// is the server's own (TActionUtilisateursConnectesServeur) or, for a remote administration
// client, one over the server-information service.

#include "server/application/ServicesInfosServeur.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class QTimer;
class TTlxStringList;
class TVqbsSkinButton;
class TVqSkinFormArrondie;

// The rows, in the order the action filled them, and the temporary-consultation flag.
class TAffichageListeUtilisateurConnecte {
public:
    void Vider();
    // The record shown and expanded.
    void Ajouter(TypeAffUtilisateurConnecte ALigne);
    void SetDeploye(size_t AIndex, bool AValeur) { FArticles[AIndex].Deploye = AValeur; }
    void SetAffiche(size_t AIndex, bool AValeur) { FArticles[AIndex].Affiche = AValeur; }
    size_t NombreArticles() const { return FArticles.size(); }
    const TypeAffUtilisateurConnecte& Article(size_t AIndex) const { return FArticles[AIndex]; }
    // The shown rows: TCP before UDP, then by parent, connection, user kind and identity.
    size_t NombreAffiches() const;
    // The index of the n-th shown row; raises the missing-article error past the last.
    size_t IndexAffiche(size_t ARang) const;
    const TypeAffUtilisateurConnecte& Affiche(size_t ARang) const { return FArticles[IndexAffiche(ARang)]; }
    // The child connections of a TCP record: same protocol and parent, not the parent itself.
    std::vector<size_t> Enfants(size_t AIndex) const;

    bool ConsultationTemporaire = false;

private:
    std::vector<size_t> Ordre() const;
    std::vector<TypeAffUtilisateurConnecte> FArticles;
};

// The cells' texts.
namespace utilisateurs_connectes {
bool EstEnfant(const TypeAffUtilisateurConnecte& ALigne);
bool StatutAutorise(TypeStatutConnection AStatut);
String Identite(const TypeAffUtilisateurConnecte& ALigne);
String TexteBase(const TypeAffUtilisateurConnecte& ALigne);
String TexteMode(const TypeAffUtilisateurConnecte& ALigne);
String TexteUtilisateur(const TypeAffUtilisateurConnecte& ALigne, size_t ANombreEnfants);
String TexteEtat(const TypeAffUtilisateurConnecte& ALigne, bool AConsultationTemporaire);
// Whole days ("1 jour", "2 jours"), then the rest as a time; "-" without a start.
String TexteDuree(const TypeAffUtilisateurConnecte& ALigne, TDateTime AMaintenant);
// The question before disconnecting the row; empty for a kind that is never disconnected.
String QuestionDeconnexion(const TypeAffUtilisateurConnecte& ALigne);
} // namespace utilisateurs_connectes

// A remote administration client's action: the rows and the disconnection through the
// server-information service of its connection; its own connection is the one it names. Given
// the server's connection events, it follows them until destroyed: each connection,
// disconnection or change of a connection's state (and each change of the UDP presences)
// tells its observer, which refreshes the list.
class TActionUtilisateursConnectesService : public TObjetInterfacable,
                                            public virtual IActionAffichageUtilisateurConnecte {
    TLX_CLASS(TActionUtilisateursConnectesService, TObjetInterfacable)
    TLX_INTERFACES(IActionAffichageUtilisateurConnecte)
public:
    TActionUtilisateursConnectesService(IServiceInfosServeur* AService, uint32_t AIdentConnexionPropre,
                                        TGestionnaireInvocateursMultiples* AEvenementsServeur = nullptr);
    ~TActionUtilisateursConnectesService() override;
    void RemplirTable(TTableAffUtilisateursConnectes& ATable) override;
    void Deconnecter(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
    void SetNotification(IObservateurUtilisateursConnectes* AObservateur) override { FObservateur = AObservateur; }
    uint32_t GetIdentConnexionLocale() override { return FIdentPropre; }
    // Tells the observer that the server's connections changed.
    void Notifier();

private:
    void SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t) { Notifier(); }
    void Abonner(bool AAbonner);

    ComPtr<IServiceInfosServeur> FService;
    TGestionnaireInvocateursMultiples* FEvenementsServeur;
    uint32_t FIdentPropre;
    ComPtr<IObservateurUtilisateursConnectes> FObservateur;
};

// The list of connections.
class TFrameUtilisateurConnecte : public QWidget {
public:
    explicit TFrameUtilisateurConnecte(QWidget* AParent = nullptr);
    ~TFrameUtilisateurConnecte() override;

    void SetAction(IActionAffichageUtilisateurConnecte* AAction);
    void SetModeDeconnexion(bool AValeur);
    // Refills the table from the action and redraws; nothing without an action.
    void Actualiser();

    TTlxStringList* Liste() const { return FListe; }
    // The list's rows, its two title rows included.
    int32_t NombreLignesListe() const;
    // Selects the shown rows (from 0), as clicks would.
    void SelectionnerRangs(const std::vector<size_t>& ARangs);
    const TAffichageListeUtilisateurConnecte& Table() const { return FTable; }
    uint32_t IdentConnexionPropre() const { return FIdentPropre; }
    // The text of a column's cell on a shown row (from 0).
    QString TexteCellule(const QString& AColonne, size_t ARang) const;
    // The hint of a column's cell on a shown row (from 0): only a state whose client prevents
    // the exclusive mode has one.
    QString HintCellule(const QString& AColonne, size_t ARang) const;
    // The list's hint of a cell, as it asks it (the column by its rank from 0, the row under the
    // titles included).
    QString BulleCellule(int32_t ACol, int32_t ARow) const;
    // The width the six columns need at their own widths.
    int LargeurIdeale() const;

    // The list's requests, as its keys, mouse and menu run them.
    void DemanderOuvertureLigne(size_t ARang);
    void DemanderDeconnexion();
    // The context menu over the selection (empty: none).
    void RemplirMenu(QMenu& AMenu);

    // The yes/no question (true: yes); by default the simple-message service.
    std::function<bool(const QString&)> Confirmer;
    // The time "Durée" counts to; by default the clock's.
    std::function<TDateTime()> Maintenant;

protected:
    // While it shows, "Durée" counts: the list is drawn again every second.
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    // Narrower than its ideal width, the columns share the width in their proportions: a page
    // of a window shows every column without a horizontal bar.
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DeclarerColonnes();
    void AjusterColonnes();
    bool PeutDeconnecter(const TypeAffUtilisateurConnecte& ALigne) const;
    std::vector<size_t> RangsSelectionnes() const;

    class TObservateur;
    TObservateur* FObservateur;
    TTlxStringList* FListe;
    TAffichageListeUtilisateurConnecte FTable;
    ComPtr<IActionAffichageUtilisateurConnecte> FAction;
    uint32_t FIdentPropre = 0;
    bool FModeDeconnexion = true;
    // A refresh under way (its call to the server runs the event loop while it waits), and one
    // asked meanwhile, which follows it rather than nesting a second call inside it.
    bool FEnActualisation = false;
    bool FActualisationDemandee = false;
    QTimer* FMinuterieDuree;
};

// The active-server view: the title "Liste des utilisateurs connectés" over the list, fed by
// the server's action with UDP programs.
class TFrameUtilisateursConnectesServeur : public QWidget {
public:
    TFrameUtilisateursConnectesServeur(IActionAffichageUtilisateurConnecte* AAction, QWidget* AParent = nullptr);
    void Actualiser();
    TFrameUtilisateurConnecte* Frame() const { return FFrame; }

private:
    TFrameUtilisateurConnecte* FFrame;
};

// The modal list of the commands "Afficher la liste" and "Liste des connectes".
class TFicheModaleUtilisateursConnectes {
public:
    explicit TFicheModaleUtilisateursConnectes(QWidget* AOwner = nullptr);
    ~TFicheModaleUtilisateursConnectes();
    // Builds the dialog for the action; shown by Executer.
    void Preparer(IActionAffichageUtilisateurConnecte* AAction, bool AModeDeconnexion, bool AAvecRafraichir);
    // Modal until "Fermer" or the title's close button.
    void Executer();
    void Afficher(IActionAffichageUtilisateurConnecte* AAction, bool AModeDeconnexion, bool AAvecRafraichir) {
        Preparer(AAction, AModeDeconnexion, AAvecRafraichir);
        Executer();
    }
    TVqSkinFormArrondie* Fiche() const { return FFiche; }
    TFrameUtilisateurConnecte* Frame() const { return FFrame; }

private:
    TVqSkinFormArrondie* FFiche;
    TFrameUtilisateurConnecte* FFrame;
    TVqbsSkinButton* FBtnRafraichir;
    bool FFerme = false;
};

// The commands "Afficher la liste" and "Liste des connectes": the modal list of the server's TCP
// connections, disconnection allowed, without "Rafraîchir" (the list follows the server).
void AfficherListeUtilisateursConnectes(IServeur* AServeur, QWidget* AOwner = nullptr);
