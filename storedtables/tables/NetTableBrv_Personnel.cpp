#include "storedtables/tables/NetTableBrv_Personnel.h"

#include "data/persistence/NetBase.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TNetPersonnel)
TLX_CLASS_IMPL(TNetPersonnelAvant22)
TLX_CLASS_IMPL(TNetPersonnelAvant21)
TLX_CLASS_IMPL(TNetPersonnelAvantBrivel)
TLX_CLASS_IMPL(TNetInspecteurPedagogique)
TLX_CLASS_IMPL(TNetInspecteurPedagogiqueAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPersonnel)

namespace {

TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetPersonnelChefDEtab, u"Chef d'établissement")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetPersonnelCPE, u"CPE")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetPersonnelAssSociale, u"Ass. sociale")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetPersonnelSurveillant, u"Surveillant")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetPersonnelConseilDiscipline, u"Conseil de discipline")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetFonctionProviseur, u"Proviseur")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetFonctionCPE, u"CPE")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetFonctionAssSociale, u"Assistante sociale")
TLX_RESOURCESTRING(NetTableBrv_Personnel, RS_NetFonctionSurveillant, u"Surveillant")

TypeTablesPersonnel TablesDuPersonnel(TNetXi* ANetTable) {
    auto* personnels = dynamic_cast<TXiPersonnel*>(ANetTable->Table());
    return personnels ? personnels->Tables() : TypeTablesPersonnel{};
}

TBaseXiBrv* BaseBrvDe(TNetXi* ANetTable) {
    return BaseXiBrvDe(ANetTable->BaseXi());
}

// The conversions of the references of a staff member, with the flags of the stored form: the
// own login and the web-space login are obligatory.
class TReferencesPersonnel {
public:
    TReferencesPersonnel(TNetXi* ANetTable, ComPtr<IResultat>& AErreur)
        : FNet(ANetTable), T(TablesDuPersonnel(ANetTable)), FErreur(AErreur) {}

    uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
        return LireReference(FNet, ATable, AIdent, AObligatoire, FErreur);
    }
    uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
        return EcrireReference(FNet, ATable, ANumero, AObligatoire, FErreur);
    }

    // The fields of every layout but the web-space login.
    template <class S>
    void CommunsVersArticle(const S& AStocke, TypePersonnel& AArticle) {
        AArticle.Ident = AStocke.Ident;
        AArticle.OrigineCreation = TypeOrigineCreationPersonnel(uint8_t(AStocke.OrigineCreation));
        AArticle.NumeroCivilite = Lire(T.Civilites, AStocke.IdentCivilite, false);
        AArticle.Nom = AStocke.Nom;
        AArticle.Prenom = AStocke.Prenom;
        AArticle.NumeroFonction = Lire(T.Fonctions, AStocke.IdentFonction, false);
        AArticle.NumeroAuthentifiant = Lire(T.Authentifiants, AStocke.IdentAuthentifiant, true);
        AArticle.NumeroAuthentifiantCAS = Lire(T.Authentifiants, AStocke.IdentAuthentifiantCAS, false);
        AArticle.NumeroCoordonnees = Lire(T.Coordonnees, AStocke.IdentCoordonnees, false);
        AArticle.NumeroAutorisation = Lire(T.Autorisations, AStocke.IdentAutorisation, false);
        AArticle.AutoriseSanction = AStocke.AutoriseSanction;
        AArticle.PresidentConseil = AStocke.PresidentConseil;
        AArticle.DestinataireInfosGenerales = AStocke.DestinataireInfosGenerales;
        AArticle.DestinataireInfosParent = AStocke.DestinataireInfosParent;
    }
    // The fields of 21 and after.
    template <class S>
    void LienUtilisateurVersArticle(const S& AStocke, TypePersonnel& AArticle) {
        AArticle.NumeroAuthentifiantENT = Lire(T.Authentifiants, AStocke.IdentAuthentifiantENT, true);
        AArticle.NumeroRazeVer = Lire(T.RazeVer, AStocke.IdentRazeVer, false);
        AArticle.NumeroCopieUtilisateur = Lire(T.CopiesUtilisateurs, AStocke.IdentCopieUtilisateur, false);
        AArticle.EtatLienUtilisateur = TypeEtatLienUtilisateur(uint8_t(AStocke.EtatLienUtilisateur));
    }

    TNetXi* FNet;
    TypeTablesPersonnel T;

private:
    ComPtr<IResultat>& FErreur;
};

} // namespace

// Staff -------------------------------------------------------------------------------------------

void TNetPersonnel::StockeVersArticle(const TypeNetPersonnel& AStocke, TypePersonnel& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    TReferencesPersonnel r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    r.LienUtilisateurVersArticle(AStocke, AArticle);
    AArticle.NumeroFichierExternePhoto = r.Lire(r.T.FichiersExternes, AStocke.IdentFichierExternePhoto, false);
}

void TNetPersonnel::ArticleVersStocke(const TypePersonnel& AArticle, TypeNetPersonnel& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    TReferencesPersonnel r(Net(), AErreur);
    const TypeTablesPersonnel& t = r.T;
    AStocke = TypeNetPersonnel{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.IdentCivilite = r.Ecrire(t.Civilites, AArticle.NumeroCivilite, false);
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.IdentFonction = r.Ecrire(t.Fonctions, AArticle.NumeroFonction, false);
    AStocke.IdentAuthentifiant = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
    AStocke.IdentAuthentifiantENT = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
    AStocke.IdentAuthentifiantCAS = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantCAS, false);
    AStocke.IdentCoordonnees = r.Ecrire(t.Coordonnees, AArticle.NumeroCoordonnees, false);
    AStocke.IdentAutorisation = r.Ecrire(t.Autorisations, AArticle.NumeroAutorisation, false);
    AStocke.AutoriseSanction = AArticle.AutoriseSanction;
    AStocke.PresidentConseil = AArticle.PresidentConseil;
    AStocke.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
    AStocke.DestinataireInfosParent = AArticle.DestinataireInfosParent;
    AStocke.IdentRazeVer = r.Ecrire(t.RazeVer, AArticle.NumeroRazeVer, false);
    AStocke.IdentCopieUtilisateur = r.Ecrire(t.CopiesUtilisateurs, AArticle.NumeroCopieUtilisateur, false);
    AStocke.EtatLienUtilisateur = AArticle.EtatLienUtilisateur;
    AStocke.IdentFichierExternePhoto = r.Ecrire(t.FichiersExternes, AArticle.NumeroFichierExternePhoto, false);
}

void TNetPersonnelAvant22::StockeVersArticle(const TypeNetPersonnelAvant22& AStocke, TypePersonnel& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesPersonnel r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    r.LienUtilisateurVersArticle(AStocke, AArticle);
    AArticle.NumeroFichierExternePhoto = 0;
}

void TNetPersonnelAvant21::StockeVersArticle(const TypeNetPersonnelAvant21& AStocke, TypePersonnel& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesPersonnel r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    AArticle.NumeroAuthentifiantENT = r.Lire(r.T.Authentifiants, AStocke.IdentAuthentifiantENT, true);
    AArticle.NumeroFichierExternePhoto = 0;
}

void TNetPersonnelAvantBrivel::StockeVersArticle(const TypeNetPersonnelAvantBrivel& AStocke, TypePersonnel& AArticle,
                                                 uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesPersonnel r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    TBaseXiBrv* base = BaseBrvDe(Net());
    AArticle.NumeroAuthentifiantENT =
        CreerLoginDePersonne(base ? base->RequetesAuthentifiantPersonnel() : nullptr, r.T.Authentifiants, GAut_ENT,
                             AArticle.Nom, AArticle.Prenom);
    AArticle.NumeroFichierExternePhoto = 0;
}

// Inspectors --------------------------------------------------------------------------------------

namespace {

template <class S>
void InspecteurVersArticle(TNetXi* ANet, const S& AStocke, TypeInspecteurPedagogique& AArticle,
                           ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* base = BaseBrvDe(ANet);
    TXiAuthentifiant* logins = base ? base->XiAuthentifiant() : nullptr;
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCivilite =
        LireReference(ANet, base ? base->XiCivilite() : nullptr, AStocke.IdentCivilite, false, AErreur);
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = AStocke.Prenom;
    AArticle.NumeroAuthentifiant = LireReference(ANet, logins, AStocke.IdentAuthentifiant, true, AErreur);
    AArticle.NumeroAuthentifiantCAS = LireReference(ANet, logins, AStocke.IdentAuthentifiantCAS, false, AErreur);
    AArticle.NumeroCoordonnees =
        LireReference(ANet, base ? base->XiCoordonnees() : nullptr, AStocke.IdentCoordonnees, false, AErreur);
}

} // namespace

void TNetInspecteurPedagogique::StockeVersArticle(const TypeNetInspecteurPedagogique& AStocke,
                                                  TypeInspecteurPedagogique& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    InspecteurVersArticle(Net(), AStocke, AArticle, AErreur);
    TBaseXiBrv* base = BaseBrvDe(Net());
    AArticle.NumeroAuthentifiantENT =
        LireReference(Net(), base ? base->XiAuthentifiant() : nullptr, AStocke.IdentAuthentifiantENT, true, AErreur);
}

void TNetInspecteurPedagogique::ArticleVersStocke(const TypeInspecteurPedagogique& AArticle,
                                                  TypeNetInspecteurPedagogique& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* base = BaseBrvDe(Net());
    TXiAuthentifiant* logins = base ? base->XiAuthentifiant() : nullptr;
    AStocke = TypeNetInspecteurPedagogique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCivilite =
        EcrireReference(Net(), base ? base->XiCivilite() : nullptr, AArticle.NumeroCivilite, false, AErreur);
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.IdentAuthentifiant = EcrireReference(Net(), logins, AArticle.NumeroAuthentifiant, true, AErreur);
    AStocke.IdentAuthentifiantENT = EcrireReference(Net(), logins, AArticle.NumeroAuthentifiantENT, true, AErreur);
    AStocke.IdentAuthentifiantCAS = EcrireReference(Net(), logins, AArticle.NumeroAuthentifiantCAS, false, AErreur);
    AStocke.IdentCoordonnees =
        EcrireReference(Net(), base ? base->XiCoordonnees() : nullptr, AArticle.NumeroCoordonnees, false, AErreur);
}

void TNetInspecteurPedagogiqueAvantBrivel::StockeVersArticle(const TypeNetInspecteurPedagogiqueAvantBrivel& AStocke,
                                                             TypeInspecteurPedagogique& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    InspecteurVersArticle(Net(), AStocke, AArticle, AErreur);
    TBaseXiBrv* base = BaseBrvDe(Net());
    AArticle.NumeroAuthentifiantENT =
        base ? CreerLoginDePersonne(base->RequetesAuthentifiantInspecteur(), base->XiAuthentifiant(), GAut_ENT,
                                    AArticle.Nom, AArticle.Prenom)
             : 0;
}

// Example staff members ---------------------------------------------------------------------------

void TGestionnaireArticlesInitiauxPersonnel::CreerSiVide(uint32_t ANombreArticlesAvant) {
    auto* base = BaseXiBrvDe(BaseXiBrv());
    TXiPersonnel* table = base ? base->XiPersonnel() : nullptr;
    if (!table || ANombreArticlesAvant != 0) return;
    const struct {
        TypeOrigineCreationPersonnel Origine;
        const TChaineRessource* Nom;
        const TChaineRessource* Fonction; // nil: none
    } exemples[] = {
        {OCPe_Expl_ChefDEtab, &RS_NetPersonnelChefDEtab, &RS_NetFonctionProviseur},
        {OCPe_Expl_CPE, &RS_NetPersonnelCPE, &RS_NetFonctionCPE},
        {OCPe_Expl_AssSociale, &RS_NetPersonnelAssSociale, &RS_NetFonctionAssSociale},
        {OCPe_Expl_Surveillant, &RS_NetPersonnelSurveillant, &RS_NetFonctionSurveillant},
        {OCPe_Expl_ConseilDiscipline, &RS_NetPersonnelConseilDiscipline, nullptr},
    };
    TXiAuthentifiant* logins = table->Tables().Authentifiants;
    TRequetesAuthentifiant* requetes = base->RequetesAuthentifiantPersonnel();
    for (const auto& e : exemples) {
        // Each example on its own: one refused leaves the others to be made.
        try {
            uint32_t numero = table->ChercherPersonnelPredefini(e.Origine);
            if (numero != 0) {
                ArticleInitialTraite(false, numero);
                continue;
            }
            const String nom = LoadResString(*e.Nom);
            numero = table->ChercherParNomEtPrenom(nom, String());
            TypePersonnel personnel;
            if (numero != 0) {
                table->LireArticle(numero, personnel);
                personnel.OrigineCreation = e.Origine;
                table->ModifierArticle(numero, personnel);
            } else {
                table->RemplirArticleDefaut(personnel);
                personnel.Nom = nom;
                personnel.Prenom.clear();
                personnel.OrigineCreation = e.Origine;
                if (e.Fonction && table->Tables().Fonctions)
                    personnel.NumeroFonction = table->Tables().Fonctions->ChercherParNom(LoadResString(*e.Fonction));
                personnel.NumeroAuthentifiant = CreerLoginDePersonne(requetes, logins, GAut_Brivel, nom, String());
                personnel.NumeroAuthentifiantENT = CreerLoginDePersonne(requetes, logins, GAut_ENT, nom, String());
                numero = table->CreerArticle(personnel);
            }
            ArticleInitialTraite(false, numero);
        } catch (const Exception&) {
        }
    }
}

// Factories ---------------------------------------------------------------------------------------

TNetXi* TInstanciateurPersonnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetPersonnel::ClassInfo;
    if (base.Avant({20}))
        classe = &TNetPersonnelAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetPersonnelAvant21::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetPersonnelAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPersonnel>(), u"PERSONNEL",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPersonnel>(),
                                         new TGestionnaireArticlesInitiauxPersonnel(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurInspecteurPedagogique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetInspecteurPedagogiqueAvantBrivel::ClassInfo
                                                 : &TNetInspecteurPedagogique::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInspecteurPedagogique>(), u"INSPECTEURPEDAGOGIQUE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
