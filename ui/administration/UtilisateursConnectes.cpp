#include "ui/administration/UtilisateursConnectes.h"

#include "data/xi/Xi.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/DateTime.h"
#include "host/InvocateurMultiple.h"
#include "transport/EvenementsPointAcces.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqFormArrondie.h"
#include "users/TypesUtilisateurs.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace {

struct TColonneConnexion {
    const char* Nom;
    int Largeur;
    const char* Titre;
};
constexpr TColonneConnexion cColonnes[] = {{"Poste", 130, "Poste"},    {"EtatCnx", 160, "État"},
                                           {"Base", 171, "Base"},      {"Mode", 80, "Mode"},
                                           {"NomUtil", 155, "Utilisateur"}, {"DureeCnx", 100, "Durée"}};

} // namespace

// --- The table

void TAffichageListeUtilisateurConnecte::Vider() {
    FArticles.clear();
    ConsultationTemporaire = false;
}

void TAffichageListeUtilisateurConnecte::Ajouter(TypeAffUtilisateurConnecte ALigne) {
    ALigne.Affiche = true;
    ALigne.Deploye = true;
    FArticles.push_back(std::move(ALigne));
}

std::vector<size_t> TAffichageListeUtilisateurConnecte::Ordre() const {
    std::vector<size_t> r;
    for (size_t i = 0; i < FArticles.size(); ++i)
        if (FArticles[i].Affiche) r.push_back(i);
    std::stable_sort(r.begin(), r.end(), [this](size_t A, size_t B) {
        const auto& a = FArticles[A];
        const auto& b = FArticles[B];
        return std::tie(b.Protocole, a.IdentConnexionParent, a.IdentConnexion, a.GenreUtilisateur, a.StrIdentite) <
               std::tie(a.Protocole, b.IdentConnexionParent, b.IdentConnexion, b.GenreUtilisateur, b.StrIdentite);
    });
    return r;
}

size_t TAffichageListeUtilisateurConnecte::NombreAffiches() const {
    return size_t(std::count_if(FArticles.begin(), FArticles.end(), [](const auto& A) { return A.Affiche; }));
}

size_t TAffichageListeUtilisateurConnecte::IndexAffiche(size_t ARang) const {
    const std::vector<size_t> ordre = Ordre();
    if (ARang >= ordre.size()) throw EExceptionArticleInexistant(u"Article inexistant");
    return ordre[ARang];
}

std::vector<size_t> TAffichageListeUtilisateurConnecte::Enfants(size_t AIndex) const {
    std::vector<size_t> r;
    const auto& parent = FArticles[AIndex];
    if (parent.Protocole != TCP) return r;
    for (size_t i = 0; i < FArticles.size(); ++i) {
        const auto& a = FArticles[i];
        if (a.Protocole == parent.Protocole && a.IdentConnexionParent == parent.IdentConnexion &&
            a.IdentConnexion != a.IdentConnexionParent)
            r.push_back(i);
    }
    return r;
}

// --- The texts

namespace utilisateurs_connectes {

bool EstEnfant(const TypeAffUtilisateurConnecte& ALigne) {
    return ALigne.IdentConnexion != ALigne.IdentConnexionParent;
}

bool StatutAutorise(TypeStatutConnection AStatut) {
    return AStatut == AutoriseModif || AStatut == AutoriseModifRestreinte || AStatut == AutoriseConsult;
}

String Identite(const TypeAffUtilisateurConnecte& ALigne) {
    switch (ALigne.GenreClient) {
    case GP_ServeurHttp: {
        ComPtr<IInformationApplication> info = GetInformationApplication();
        return (info ? info->GetNomApplication() : String()) + u".net";
    }
    case GP_Relais: return u"Relais";
    default: return ALigne.StrIdentite;
    }
}

String TexteBase(const TypeAffUtilisateurConnecte& ALigne) {
    if (ALigne.Protocole != TCP || ALigne.GenreClient == GP_Relais) return u"-";
    if (ALigne.StrBase.empty()) return u"Non disponible";
    switch (ALigne.GenreBaseDemandee) {
    case GBD_BaseAnneePrecedente: return u"Année " + ALigne.StrBase;
    case GBD_BaseArchive: return u"Archive du " + ALigne.StrBase;
    case GBD_BaseSauvegarde: return u"Sauvegarde du " + ALigne.StrBase;
    default: return ALigne.StrBase;
    }
}

String TexteMode(const TypeAffUtilisateurConnecte& ALigne) {
    if (ALigne.Protocole != TCP || ALigne.GenreClient == GP_ServeurHttp || ALigne.GenreClient == GP_Relais) return u"-";
    switch (ALigne.GenreUtilisateur) {
    case 0: return u"Administratif";
    case 1: return u"Enseignant";
    case 2: return u"Vie scolaire";
    default: return String();
    }
}

String TexteUtilisateur(const TypeAffUtilisateurConnecte& ALigne, size_t ANombreEnfants) {
    if (ALigne.GenreClient == GP_Relais) {
        if (ANombreEnfants == 0) return u"Relais (aucune connexion)";
        if (ANombreEnfants == 1) return u"Relais (1 connexion)";
        return u"Relais (" + IntToStr(int64_t(ANombreEnfants)) + u" connexions)";
    }
    const String identite = Identite(ALigne);
    return identite.empty() ? String(u"Non disponible") : identite;
}

String TexteEtat(const TypeAffUtilisateurConnecte& ALigne, bool AConsultationTemporaire) {
    if (ALigne.Protocole == UDP) return u"Choix d'une base";
    if (ALigne.GenreClient == GP_ServeurHttp || ALigne.GenreClient == GP_Relais) return u"Connecté";
    if (StatutAutorise(ALigne.Statut) && ALigne.TailleRecu < ALigne.TailleTotale) return u"Chargement base en cours ...";
    if (ALigne.ModeExclusif) return u"Connecté en mode exclusif";
    if (AConsultationTemporaire && (ALigne.Statut == AutoriseModif || ALigne.Statut == AutoriseModifRestreinte))
        return u"En consultation temporaire";
    return TexteStatutConnection(uint8_t(ALigne.Statut));
}

String TexteDuree(const TypeAffUtilisateurConnecte& ALigne, TDateTime AMaintenant) {
    if (ALigne.HeureConnexion.Valeur == 0) return u"-";
    if (!StatutAutorise(ALigne.Statut)) return String();
    const double ecoule = std::max(0.0, AMaintenant.Valeur - ALigne.HeureConnexion.Valeur);
    const int64_t jours = int64_t(std::floor(ecoule));
    String r;
    if (jours == 1) r = u"1 jour";
    else if (jours > 1) r = IntToStr(jours) + u" jours";
    return r + TimeToStr(TDateTime(ecoule - double(jours)));
}

String QuestionDeconnexion(const TypeAffUtilisateurConnecte& ALigne) {
    switch (ALigne.GenreClient) {
    case GP_Client: return u"Voulez-vous vraiment déconnecter l'utilisateur '" + Identite(ALigne) + u"' ?";
    case GP_ServeurHttp: return u"Voulez-vous vraiment déconnecter le Serveur HTTP ?";
    case GP_Relais: return u"Voulez-vous vraiment déconnecter le Relais ?";
    case GP_ServiceWeb: return u"Voulez-vous vraiment déconnecter le Service Web ?";
    default: return String();
    }
}

} // namespace utilisateurs_connectes

using namespace utilisateurs_connectes;

// --- The remote client's action

TLX_CLASS_IMPL(TActionUtilisateursConnectesService)

TActionUtilisateursConnectesService::TActionUtilisateursConnectesService(
    IServiceInfosServeur* AService, uint32_t AIdentConnexionPropre, TGestionnaireInvocateursMultiples* AEvenementsServeur)
    : TObjetInterfacable(true), FService(AService), FEvenementsServeur(AEvenementsServeur),
      FIdentPropre(AIdentConnexionPropre) {
    Abonner(true);
}

TActionUtilisateursConnectesService::~TActionUtilisateursConnectesService() {
    Abonner(false);
}

void TActionUtilisateursConnectesService::Abonner(bool AAbonner) {
    using T = TActionUtilisateursConnectesService;
    if (!FEvenementsServeur) return;
    auto& connectes = FEvenementsServeur->Creer<TEvenementChangementClientsConnectes>();
    auto& presents = FEvenementsServeur->Creer<TEvenementChangementClientsPresents>();
    if (AAbonner) {
        connectes.Ajouter(Methode<&T::SurClientsConnectes>(this));
        presents.Ajouter(Methode<&T::Notifier>(this));
    } else {
        connectes.Enlever(Methode<&T::SurClientsConnectes>(this));
        presents.Enlever(Methode<&T::Notifier>(this));
    }
}

void TActionUtilisateursConnectesService::RemplirTable(TTableAffUtilisateursConnectes& ATable) {
    ATable = {};
    FService->GetInfosClientsConnectes(ATable.ServeurModeExclusif, ATable.Lignes);
}

void TActionUtilisateursConnectesService::Deconnecter(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) {
    FService->DeconnecterClientConnecte(AIdentConnexion, AMode);
}

void TActionUtilisateursConnectesService::Notifier() {
    if (FObservateur) FObservateur->UtilisateursConnectesChange();
}

// --- The list

// What the action calls when the connections change: a refresh, later on the main thread's
// queue, since the action may tell it from inside the server's own bookkeeping.
class TFrameUtilisateurConnecte::TObservateur : public TObjetInterfacable,
                                                public virtual IObservateurUtilisateursConnectes {
public:
    explicit TObservateur(TFrameUtilisateurConnecte* AFrame) : TObjetInterfacable(false), FFrame(AFrame) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IObservateurUtilisateursConnectes>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void UtilisateursConnectesChange() override {
        QMetaObject::invokeMethod(FFrame, [f = FFrame] { f->Actualiser(); }, Qt::QueuedConnection);
    }

private:
    TFrameUtilisateurConnecte* FFrame;
};

TFrameUtilisateurConnecte::TFrameUtilisateurConnecte(QWidget* AParent)
    : QWidget(AParent), FObservateur(new TObservateur(this)), FListe(new TTlxStringList(this)) {
    setObjectName(QStringLiteral("PanelUtilisateursConnectes"));
    FListe->setObjectName(QStringLiteral("ListeConnections"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FListe);
    FListe->SetModeSkinne(true);
    FListe->SetCouleurFond(clWhite);
    FListe->SetFixedCols(0);
    FListe->SetTlxOptions({AvecMultiSelec, AvecSuppression, AvecModification});
    FListe->SetDefaultRowHeight(18);
    FListe->SetFixedRows(2);
    FListe->SetRowCount(2);
    DeclarerColonnes();
    // "Durée" is drawn from the clock: the list is drawn again every second while it shows.
    Maintenant = [] { return Now(); };
    FMinuterieDuree = new QTimer(this);
    FMinuterieDuree->setObjectName(QStringLiteral("MinuterieDuree"));
    FMinuterieDuree->setInterval(1000);
    QObject::connect(FMinuterieDuree, &QTimer::timeout, this, [this] {
        if (FTable.NombreAffiches() > 0) FListe->viewport()->update();
    });
    FListe->SurRequeteModification = [this](TTlxCustomAbstractList*, TListCoord ACellule) {
        if (ACellule.Y >= FListe->FixedRows()) DemanderOuvertureLigne(size_t(ACellule.Y - FListe->FixedRows()));
        return false;
    };
    FListe->SurRequeteSuppression = [](TTlxCustomAbstractList*, TListCoord) { return true; };
    FListe->SetShowTlxHint(true);
    FListe->OnTlxHint = [this](TTlxCustomAbstractList*, int32_t ACol, int32_t ARow) { return BulleCellule(ACol, ARow); };
    FListe->SurSuppression = [this](TTlxCustomAbstractList*) { DemanderDeconnexion(); };
    FListe->SurAccederInfoFantome = [this](TTlxCustomAbstractList*, int32_t, int32_t) {
        const std::vector<size_t> rangs = RangsSelectionnes();
        return rangs.empty() ? QStringLiteral("???") : QTexte(Identite(FTable.Affiche(rangs.front())));
    };
    FListe->OnContextPopup = [this](TTlxCustomAbstractList*, QPoint APosition) {
        QMenu menu(this);
        RemplirMenu(menu);
        if (!menu.isEmpty()) menu.exec(FListe->mapToGlobal(APosition));
        return true;
    };
    Confirmer = [](const QString& AQuestion) {
        return MessageSimple(true, STexte(AQuestion), String(), GMS_Question,
                             TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true,
                             true) == cReponseMessageSimpleOui;
    };
}

TFrameUtilisateurConnecte::~TFrameUtilisateurConnecte() {
    if (FAction) FAction->SetNotification(nullptr);
    FAction = nullptr;
    delete FObservateur;
}

void TFrameUtilisateurConnecte::DeclarerColonnes() {
    for (const TColonneConnexion& col : cColonnes) {
        const QString nom = QString::fromUtf8(col.Nom);
        const QString texteTitre = QString::fromUtf8(col.Titre);
        auto dessinTitre = [nom, texteTitre](TTlxStringList* L, int32_t ACol, int32_t ARow, QRect& R, TListTlxDrawState) {
            TCanevasListe& c = *L->GetCanvasDessin();
            QFont gras = L->font();
            gras.setBold(true);
            c.Police = gras;
            // "État" to "Durée" grouped under "Connexion" in the first title row.
            QRect r = R;
            if (ARow == 0) L->RectangleFusion(nom, ACol + 1, false, ARow, r);
            const bool groupe = nom != QStringLiteral("Poste");
            DessinerTexteCellule(c, r, 3, 0, ARow == 0 ? (groupe ? QStringLiteral("Connexion") : QString()) : texteTitre, 2);
            c.Police = L->font();
        };
        FListe->AjouterColonneObj(
            nom, col.Largeur, dessinTitre, {},
            [this, nom](TTlxStringList* L, int32_t, int32_t ARow, QRect& R, TListTlxDrawState AEtat) {
                const size_t rang = size_t(ARow - L->FixedRows());
                if (rang >= FTable.NombreAffiches()) return;
                const TypeAffUtilisateurConnecte& ligne = FTable.Affiche(rang);
                TCanevasListe& c = *L->GetCanvasDessin();
                QFont police = L->font();
                police.setItalic(EstEnfant(ligne));
                c.Police = police;
                const TJeuxCouleurs& jeu = TOutilSkinnable::SkinPourDessin(L).SkinJeuxCouleurs();
                const bool propre = FIdentPropre != 0 && ligne.IdentConnexion == FIdentPropre;
                if (propre && !AEtat.Contains(gdSelected)) {
                    c.CouleurPinceau = VersQColor(jeu.CouleurLegere); // the lightest but one, to be seen
                }
                if (nom == QStringLiteral("EtatCnx") && StatutAutorise(ligne.Statut) && ligne.Protocole == TCP &&
                    ligne.TailleRecu < ligne.TailleTotale && ligne.TailleTotale > 0) {
                    // The progress of the base's loading under the text.
                    c.CouleurPinceau = Qt::white;
                    c.FillRect(R);
                    QRect barre = R;
                    barre.setWidth(int(int64_t(R.width()) * ligne.TailleRecu / ligne.TailleTotale));
                    c.CouleurPinceau = VersQColor(jeu.CouleurMoyen1);
                    c.FillRect(barre);
                    c.PinceauVide = true;
                    c.CouleurPolice = Qt::black;
                    DessinerTexteCellule(c, R, 3, 0, TexteCellule(nom, rang), 2);
                    c.PinceauVide = false;
                } else {
                    DessinerTexteCellule(c, R, 3, 0, TexteCellule(nom, rang), 2);
                }
                if (nom == QStringLiteral("EtatCnx") && ligne.ModeExclusifVerrouille) {
                    static const QImage verrou =
                        CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
                    if (!verrou.isNull()) c.Draw(R.right() + 1 - 15, R.top() + 2, verrou);
                }
                c.Police = L->font();
            },
            {});
    }
    int n = 1;
    for (const TColonneConnexion& col : cColonnes) {
        FListe->SetLargeurColParNum(n++, col.Largeur);
        if (std::strcmp(col.Nom, "Poste") != 0) FListe->DefinirFusion(QString::fromUtf8(col.Nom), 1, 0);
    }
}

QString TFrameUtilisateurConnecte::TexteCellule(const QString& AColonne, size_t ARang) const {
    const size_t index = FTable.IndexAffiche(ARang);
    const TypeAffUtilisateurConnecte& l = FTable.Article(index);
    const QString retrait = EstEnfant(l) ? QStringLiteral("  ") : QString();
    if (AColonne == QStringLiteral("Poste")) return retrait + QTexte(l.Poste);
    if (AColonne == QStringLiteral("EtatCnx"))
        return retrait + QTexte(TexteEtat(l, FTable.ConsultationTemporaire));
    if (AColonne == QStringLiteral("Base")) return QTexte(TexteBase(l));
    if (AColonne == QStringLiteral("Mode")) return QTexte(TexteMode(l));
    if (AColonne == QStringLiteral("NomUtil"))
        return retrait + QTexte(TexteUtilisateur(l, FTable.Enfants(index).size()));
    if (AColonne == QStringLiteral("DureeCnx")) return QTexte(TexteDuree(l, Maintenant ? Maintenant() : Now()));
    return {};
}

QString TFrameUtilisateurConnecte::HintCellule(const QString& AColonne, size_t ARang) const {
    if (AColonne != QStringLiteral("EtatCnx") || ARang >= FTable.NombreAffiches()) return {};
    if (!FTable.Affiche(ARang).ModeExclusifVerrouille) return {};
    return QStringLiteral("L'état de la connexion de ce client empêche le passage en mode exclusif");
}

QString TFrameUtilisateurConnecte::BulleCellule(int32_t ACol, int32_t ARow) const {
    if (ARow < FListe->FixedRows()) return {};
    return HintCellule(FListe->GetNomColParRangAffiche(ACol + 1), size_t(ARow - FListe->FixedRows()));
}

void TFrameUtilisateurConnecte::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    FMinuterieDuree->start();
}

void TFrameUtilisateurConnecte::hideEvent(QHideEvent* AEvent) {
    FMinuterieDuree->stop();
    QWidget::hideEvent(AEvent);
}

int32_t TFrameUtilisateurConnecte::NombreLignesListe() const {
    return FListe->RowCount();
}

void TFrameUtilisateurConnecte::SelectionnerRangs(const std::vector<size_t>& ARangs) {
    std::vector<uint32_t> lignes;
    // The list numbers its selected rows from 1 after its title rows, and adds those rows here.
    for (size_t r : ARangs) lignes.push_back(uint32_t(r + 1) - uint32_t(FListe->FixedRows()));
    FListe->DefinirLignesSelectionnees(lignes);
    FListe->viewport()->update();
}

namespace {
// The grid's last line, the vertical bar and the list's frame.
constexpr int cHorsColonnes = 1 + 24 + 6;
int LargeurColonnesDeclarees() {
    int largeur = 0;
    for (const TColonneConnexion& col : cColonnes) largeur += col.Largeur + 1;
    return largeur;
}
} // namespace

int TFrameUtilisateurConnecte::LargeurIdeale() const {
    return LargeurColonnesDeclarees() + cHorsColonnes;
}

void TFrameUtilisateurConnecte::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    AjusterColonnes();
}

void TFrameUtilisateurConnecte::AjusterColonnes() {
    const int declare = LargeurColonnesDeclarees();
    const int n = int(std::size(cColonnes));
    const int disponible = std::min(width() - cHorsColonnes, declare) - n;
    if (disponible <= 0) return;
    int reste = disponible;
    for (int i = 0; i < n; ++i) {
        // The last column takes what the roundings left.
        const int largeur = i + 1 == n ? reste : cColonnes[i].Largeur * disponible / (declare - n);
        FListe->SetLargeurColParNum(i + 1, largeur);
        reste -= largeur;
    }
    FListe->viewport()->update();
}

void TFrameUtilisateurConnecte::SetAction(IActionAffichageUtilisateurConnecte* AAction) {
    if (FAction) FAction->SetNotification(nullptr);
    FIdentPropre = 0;
    FAction = AAction;
    if (FAction) {
        FAction->SetNotification(FObservateur);
        FIdentPropre = FAction->GetIdentConnexionLocale();
    }
    Actualiser();
}

void TFrameUtilisateurConnecte::SetModeDeconnexion(bool AValeur) {
    FModeDeconnexion = AValeur;
    TTlxOptions options = FListe->TlxOptions();
    if (AValeur) options.Include(AvecSuppression);
    else options.Exclude(AvecSuppression);
    FListe->SetTlxOptions(options);
}

void TFrameUtilisateurConnecte::Actualiser() {
    // A change told while the list's call waits for the server is handled once that call is
    // done: a second synchronous call cannot start inside the first one's wait.
    if (FEnActualisation) {
        FActualisationDemandee = true;
        return;
    }
    FEnActualisation = true;
    struct TFin {
        bool& EnCours;
        ~TFin() { EnCours = false; }
    } fin{FEnActualisation};
    do {
        FActualisationDemandee = false;
        if (!FAction) return;
        TTableAffUtilisateursConnectes table;
        FAction->RemplirTable(table);
        FTable.Vider();
        for (const auto& l : table.Lignes) FTable.Ajouter(l);
        FTable.ConsultationTemporaire = table.ServeurModeExclusif;
        FListe->SetRowCount(FListe->FixedRows() + int32_t(FTable.NombreAffiches()));
        FListe->viewport()->update();
    } while (FActualisationDemandee);
}

void TFrameUtilisateurConnecte::DemanderOuvertureLigne(size_t ARang) {
    if (ARang >= FTable.NombreAffiches()) return;
    const size_t index = FTable.IndexAffiche(ARang);
    const TypeAffUtilisateurConnecte& l = FTable.Article(index);
    if (l.Protocole != TCP || l.GenreClient != GP_Relais) return;
    const bool deploye = !l.Deploye;
    FTable.SetDeploye(index, deploye);
    for (size_t e : FTable.Enfants(index)) FTable.SetAffiche(e, deploye);
    FListe->SetRowCount(FListe->FixedRows() + int32_t(FTable.NombreAffiches()));
    FListe->viewport()->update();
}

bool TFrameUtilisateurConnecte::PeutDeconnecter(const TypeAffUtilisateurConnecte& ALigne) const {
    return FModeDeconnexion && ALigne.Protocole == TCP && (FIdentPropre == 0 || ALigne.IdentConnexion != FIdentPropre) &&
           StatutAutorise(ALigne.Statut);
}

std::vector<size_t> TFrameUtilisateurConnecte::RangsSelectionnes() const {
    std::vector<size_t> rangs;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const int64_t ligne = int64_t(FListe->GetLigneSelectionnee(i)) - 1;
        if (ligne >= 0 && size_t(ligne) < FTable.NombreAffiches()) rangs.push_back(size_t(ligne));
    }
    return rangs;
}

void TFrameUtilisateurConnecte::DemanderDeconnexion() {
    const std::vector<size_t> rangs = RangsSelectionnes();
    if (rangs.empty() || !FAction) return;
    if (rangs.size() == 1) {
        const TypeAffUtilisateurConnecte& l = FTable.Affiche(rangs.front());
        const String question = QuestionDeconnexion(l);
        if (!PeutDeconnecter(l) || question.empty() || !Confirmer(QTexte(question))) return;
    } else if (!Confirmer(QStringLiteral("Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?"))) {
        return;
    }
    // Closing a connection is an administrative command.
    if (!AutoriserActionAdministration()) return;
    std::vector<uint32_t> idents;
    for (auto it = rangs.rbegin(); it != rangs.rend(); ++it) {
        const TypeAffUtilisateurConnecte& l = FTable.Affiche(*it);
        if (PeutDeconnecter(l)) idents.push_back(l.IdentConnexion);
    }
    for (uint32_t ident : idents) FAction->Deconnecter(ident, MDA_DeconnexionParAdministrateur);
}

void TFrameUtilisateurConnecte::RemplirMenu(QMenu& AMenu) {
    const std::vector<size_t> rangs = RangsSelectionnes();
    if (rangs.empty()) return;
    QAction* entree;
    if (rangs.size() > 1) {
        entree = AMenu.addAction(QStringLiteral("Déconnecter les utilisateurs sélectionnés"));
    } else {
        const TypeAffUtilisateurConnecte& l = FTable.Affiche(rangs.front());
        QString texte = QStringLiteral("Déconnecter ");
        if (l.GenreClient == GP_Relais) texte += QStringLiteral("le ");
        else if (l.GenreClient != GP_ServeurHttp) texte += QStringLiteral("l'utilisateur ");
        entree = AMenu.addAction(texte + QTexte(Identite(l)));
        entree->setEnabled(l.Protocole == TCP && (FIdentPropre == 0 || l.IdentConnexion != FIdentPropre));
    }
    entree->setObjectName(QStringLiteral("CmdDeconnecter"));
    QObject::connect(entree, &QAction::triggered, this, [this] { DemanderDeconnexion(); });
}

// --- The active-server view

TFrameUtilisateursConnectesServeur::TFrameUtilisateursConnectesServeur(IActionAffichageUtilisateurConnecte* AAction,
                                                                       QWidget* AParent)
    : QWidget(AParent) {
    setObjectName(QStringLiteral("FrameUtilisateursConnectesServeur"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* titre = new QLabel(QStringLiteral("Liste des utilisateurs connectés"), this);
    titre->setObjectName(QStringLiteral("PanelTitreConnections"));
    QFont f = titre->font();
    f.setBold(true);
    titre->setFont(f);
    l->addWidget(titre);
    FFrame = new TFrameUtilisateurConnecte(this);
    l->addWidget(FFrame, 1);
    FFrame->SetAction(AAction);
}

void TFrameUtilisateursConnectesServeur::Actualiser() {
    FFrame->Actualiser();
}

// --- The dialog

TFicheModaleUtilisateursConnectes::TFicheModaleUtilisateursConnectes(QWidget* AOwner)
    : FFiche(new TVqSkinFormArrondie(AOwner)) {
    FFiche->setObjectName(QStringLiteral("FicheModaleUtilisateursConnectes"));
    FFiche->SetCaption(QStringLiteral("Liste des utilisateurs connectés"));
    FFiche->SetFermer(true);
    auto* colonne = new QVBoxLayout(FFiche->Client());
    FFrame = new TFrameUtilisateurConnecte(FFiche->Client());
    colonne->addWidget(FFrame, 1);
    auto* bas = new QHBoxLayout;
    FBtnRafraichir = new TVqbsSkinButton(FFiche->Client());
    FBtnRafraichir->setObjectName(QStringLiteral("BtnRafraichir"));
    FBtnRafraichir->setText(QStringLiteral("Rafraîchir"));
    auto* fermer = new TVqbsSkinButton(FFiche->Client());
    fermer->setObjectName(QStringLiteral("BtnFermer"));
    fermer->setText(QStringLiteral("Fermer"));
    bas->addWidget(FBtnRafraichir);
    bas->addStretch();
    bas->addWidget(fermer);
    colonne->addLayout(bas);
    QObject::connect(FBtnRafraichir, &QAbstractButton::clicked, FFrame, [this] { FFrame->Actualiser(); });
    QObject::connect(fermer, &QAbstractButton::clicked, FFrame, [this] {
        FFerme = true;
        FFiche->hide();
    });
}

TFicheModaleUtilisateursConnectes::~TFicheModaleUtilisateursConnectes() {
    delete FFiche;
}

void TFicheModaleUtilisateursConnectes::Preparer(IActionAffichageUtilisateurConnecte* AAction, bool AModeDeconnexion,
                                                 bool AAvecRafraichir) {
    FFrame->SetAction(AAction);
    FFrame->SetModeDeconnexion(AModeDeconnexion);
    FFiche->SetClientWidth(FFrame->LargeurIdeale() + 40); // the layout's margins
    FFiche->SetClientHeight(300);
    // Sized to the list's columns: a window manager's resize must not cut them, nor squeeze
    // the buttons under their captions.
    FFiche->SetTailleMinimale(TVqCustomFormArrondie::TTailleMinimale::Taille);
    FBtnRafraichir->setVisible(AAvecRafraichir);
}

void TFicheModaleUtilisateursConnectes::Executer() {
    FFerme = false;
    FFiche->setWindowModality(Qt::ApplicationModal);
    FFiche->show();
    QEventLoop boucle;
    while (!FFerme && FFiche->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    FFiche->hide();
}

void AfficherListeUtilisateursConnectes(IServeur* AServeur, QWidget* AOwner) {
    ComPtr<TActionUtilisateursConnectesServeur> action(new TActionUtilisateursConnectesServeur(AServeur, true));
    TFicheModaleUtilisateursConnectes fiche(AOwner);
    fiche.Afficher(action.get(), true, false);
}
