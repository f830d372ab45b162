#include "services/people/ServicePersonnel.h"

#include "foundation/rtl/Format.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/conseils/RequetesConseils.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ServicesCoordonnees.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Pays.h"

TLX_CLASS_IMPL(TServicePersonnel)

TXiPersonnel* TServicePersonnel::Table() const { return Base()->XiPersonnel(); }

void TServicePersonnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPersonnel* t = Table();
    EnregistrerService(IServicePersonnel::Declaration(), TypesDeClientPersonnes,
                       ParametresArticlesParNom(IServicePersonnel::Declaration(),
                                                {{u"ANumeroPersonnel", t},
                                                 {u"ATableauPersonnel", t},
                                                 {u"ATableauPersonnels", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPresident", t},
                                                 {u"ANumeroCivilite", b->XiCivilite()},
                                                 {u"ANumeroFonction", b->XiFonctionPersonnel()},
                                                 {u"ANumeroAuthentifiant", b->XiAuthentifiant()},
                                                 {u"ANumeroAuthentifiantCAS", b->XiAuthentifiant()},
                                                 {u"ANumeroCoordonnees", b->XiCoordonnees()},
                                                 {u"ANumeroAutorisation", b->XiAutorisationPersonnel()},
                                                 {u"ANumeroPays", b->XiPays()},
                                                 {u"ANumeroUtilisateur", b->XiCopieUtilisateur()},
                                                 {u"ANumeroConseil", b->XiConseilDeClasse()}},
                                                {{u"APersonnel", t},
                                                 {u"AAuthentifiant", b->XiAuthentifiant()},
                                                 {u"AAuthentifiantCAS", b->XiAuthentifiant()},
                                                 {u"ACoordonnees", b->XiCoordonnees()}}));
    EnregistrerService(IServicePhotoPersonnel::Declaration(), TypesDeClientPersonnes,
                       {{u"LirePhotoPersonnel", u"ANumeroPersonnel", t}},
                       {{u"LirePhotoPersonnel", AutorisationsLecturePhoto}});
}

TypePersonnel TServicePersonnel::Lire(uint32_t ANumero) const {
    TypePersonnel p;
    Table()->LireArticle(ANumero, p);
    return p;
}

void TServicePersonnel::ModifierChamp(uint32_t ANumero, bool AVerifier,
                                      const std::function<void(TypePersonnel&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumero);
    TypePersonnel p = Lire(ANumero);
    AChangement(p);
    Table()->ModifierArticle(ANumero, p);
}

ComPtr<IResultat> TServicePersonnel::Tableau(std::span<const uint32_t> APersonnels, TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(Table(), false, APersonnels, AOption, CT_ToutesExceptions, AOperation);
}

void TServicePersonnel::VerifierSesAuthentifiants(uint32_t ANumero) const {
    VerifierAuthentifiantsDeSaPropreLigne(GenreUtilisateurPersonnel, Table()->IdentDeNumero(ANumero));
}

// A record of the teacher-side product is made and at once deleted: a staff row has no reference
// of that genre.
void TServicePersonnel::CreerAuthentifiantInitial(TypePersonnel& APersonnel, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        APersonnel.NumeroAuthentifiantCAS = 0;
        return;
    }
    const uint32_t n = ::CreerAuthentifiantInitial(*this, Base()->XiAuthentifiant(),
                                                   Base()->RequetesAuthentifiantPersonnel(), APersonnel.Nom,
                                                   APersonnel.Prenom, AGenre);
    if (AGenre == GAut_Brivel)
        APersonnel.NumeroAuthentifiant = n;
    else if (AGenre == GAut_ENT)
        APersonnel.NumeroAuthentifiantENT = n;
    else {
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        logins->Supprimer(n);
    }
}

uint32_t TServicePersonnel::CreerDepuis(TypePersonnel& APersonnel) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    uint32_t numero = 0;
    EnTransaction([&] {
        VerifierModeleSansAdresseNiLoginDAutrui(*this, APersonnel.NumeroCoordonnees,
                                                {APersonnel.NumeroAuthentifiant, APersonnel.NumeroAuthentifiantENT,
                                                 APersonnel.NumeroAuthentifiantCAS});
        TXiAuthentifiant* logins = b->XiAuthentifiant();
        if (!logins->Existe(APersonnel.NumeroAuthentifiant)) CreerAuthentifiantInitial(APersonnel, GAut_Brivel);
        if (!logins->Existe(APersonnel.NumeroAuthentifiantENT)) CreerAuthentifiantInitial(APersonnel, GAut_ENT);
        if (!logins->Existe(APersonnel.NumeroAuthentifiantCAS)) CreerAuthentifiantInitial(APersonnel, GAut_CAS);
        numero = Table()->CreerArticle(APersonnel);
        // The evaluations of a former staff member of the same names come back.
        if (const uint32_t ancien = b->XiPersonnelHistorique()->ChercherParNomEtPrenom(APersonnel.Nom, APersonnel.Prenom)) {
            TXiEvaluationHistorique* evaluations = b->XiEvaluationHistorique();
            const auto anciennes = evaluations->NumerosEvaluationsDeLIndividu(ancien, tGI_PersonnelHistorique);
            if (!anciennes.empty()) {
                ComPtr<IServiceEvaluationHistorique> s;
                GetServiceEvaluationHistorique(liste, s);
                for (uint32_t e : anciennes) {
                    TypeEvaluationHistorique v;
                    evaluations->LireArticle(e, v);
                    v.GenreIndividu = tGI_Personnel;
                    v.NumeroIndividu = numero;
                    s->ModifierSurModele(e, v);
                }
            }
            const auto competences = b->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(ancien, tGI_PersonnelHistorique);
            if (!competences.empty()) {
                ComPtr<IServiceRelationEleveCompetence> s;
                GetServiceRelationEleveCompetence(liste, s);
                s->ModifierIndividuTableau(competences, tGI_Personnel, numero, OOT_ContinuerSiErreur);
            }
            const auto sousItems = b->XiRelationEleveSousItem()->NumerosResultatsDeLIndividu(ancien, tGI_PersonnelHistorique);
            if (!sousItems.empty()) {
                ComPtr<IServiceRelationEleveSousItem> s;
                GetServiceRelationEleveSousItem(liste, s);
                s->ModifierIndividuTableau(sousItems, tGI_Personnel, numero, OOT_ContinuerSiErreur);
            }
            ComPtr<IServicePersonnelHistorique> historiques;
            GetServicePersonnelHistorique(liste, historiques);
            historiques->Supprimer(ancien);
        }
        std::vector<uint32_t> classes;
        for (auto p = b->XiClasse()->GetEnumerator(); p.Suivant();) classes.push_back(p.Numero());
        ComPtr<IServiceRelationPersonnelRessource> ressources;
        GetServiceRelationPersonnelRessource(liste, ressources);
        ressources->AffecterLesResourcesAuPersonnel(classes, Classe, numero, OOT_AnnulerSiErreur);
    });
    return numero;
}

ComPtr<IResultat> TServicePersonnel::Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) {
    TypePersonnel p{};
    Table()->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    ANumeroCree = CreerDepuis(p);
    return nullptr;
}

ComPtr<IResultat> TServicePersonnel::CreerPresident(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) {
    TypePersonnel p{};
    Table()->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.PresidentConseil = true;
    ANumeroCree = CreerDepuis(p);
    return nullptr;
}

ComPtr<IResultat> TServicePersonnel::CreerEntierement(
    TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom, const String& APrenom, uint32_t ANumeroCivilite,
    uint32_t ANumeroFonction, uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
    uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction, bool APresidentConseil,
    bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
    TypePersonnel p{};
    Table()->RemplirArticleDefaut(p);
    p.OrigineCreation = AOrigineCreation;
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ANumeroCivilite;
    p.NumeroFonction = ANumeroFonction;
    p.NumeroAuthentifiant = ANumeroAuthentifiant;
    p.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
    p.NumeroCoordonnees = ANumeroCoordonnees;
    p.NumeroAutorisation = ANumeroAutorisation;
    p.AutoriseSanction = AAutoriseSanction;
    p.PresidentConseil = APresidentConseil;
    p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    p.DestinataireInfosParent = ADestinataireInfosParent;
    ANumeroCree = CreerDepuis(p);
    return nullptr;
}

ComPtr<IResultat> TServicePersonnel::ModifierSurModele(uint32_t ANumeroPersonnel, TypePersonnel& APersonnel) {
    EnTransaction([&] {
        const TypePersonnel actuel = Lire(ANumeroPersonnel);
        IListeServicesInvocables* liste = GetListeProxiesServices();
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(liste, adresses);
        adresses->FaireSurChangement(actuel.NumeroCoordonnees, APersonnel.NumeroCoordonnees, true);
        TXiAuthentifiant* logins = Base()->XiAuthentifiant();
        // The workspace login is taken as received, but not one another row holds (a copy of a
        // colleague's record): the two would share it, and the one's deletion would take it.
        if (APersonnel.NumeroAuthentifiantENT != actuel.NumeroAuthentifiantENT &&
            logins->Existe(APersonnel.NumeroAuthentifiantENT) &&
            logins->NombreReferences(APersonnel.NumeroAuthentifiantENT) > 0)
            LeverModificationImpossible(logins);
        ComPtr<IServiceAuthentifiant> service;
        GetServiceAuthentifiant(liste, service);
        for (uint32_t TypePersonnel::*champ : {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantCAS}) {
            if (!logins->Existe(APersonnel.*champ) && logins->Existe(actuel.*champ))
                APersonnel.*champ = actuel.*champ;
            else if (APersonnel.*champ != actuel.*champ) {
                VerifierSesAuthentifiants(ANumeroPersonnel);
                service->FaireSurChangement(actuel.*champ, APersonnel.*champ);
            }
        }
        APersonnel.Ident = actuel.Ident;
        Table()->ModifierArticle(ANumeroPersonnel, APersonnel);
    });
    return nullptr;
}

void TServicePersonnel::ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat> TServicePersonnel::ModifierCiviliteTableau(std::span<const uint32_t> ATableauPersonnel,
                                                             uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}
void TServicePersonnel::ModifierNom(uint32_t ANumeroPersonnel, const String& ANom) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.Nom = ANom; });
}
void TServicePersonnel::ModifierPrenom(uint32_t ANumeroPersonnel, const String& APrenom) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.Prenom = APrenom; });
}

// A function of management lets give sanctions; a function outside those that receive the
// parents' information takes it away.
void TServicePersonnel::ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.NumeroFonction = ANumeroFonction; });
    TXiFonctionPersonnel* fonctions = Base()->XiFonctionPersonnel();
    const bool existe = fonctions->Existe(ANumeroFonction);
    const TypeGenreFonctionPersonnel genre = existe ? fonctions->GenreFonction(ANumeroFonction) : FP_Aucune;
    if (existe && genre == FP_Direction) ModifierAutoriseSanction(ANumeroPersonnel, true);
    if (!existe || (genre != FP_Direction && genre != FP_VieScolaire && genre != FP_Administratif && genre != FP_Autre))
        ModifierDestinataireInfosParent(ANumeroPersonnel, false);
}
ComPtr<IResultat> TServicePersonnel::ModifierFonctionTableau(std::span<const uint32_t> ATableauPersonnel,
                                                             uint32_t ANumeroFonction, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierFonction(n, ANumeroFonction); });
}
void TServicePersonnel::ModifierAutorisation(uint32_t ANumeroPersonnel, uint32_t ANumeroAutorisation) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.NumeroAutorisation = ANumeroAutorisation; });
}
ComPtr<IResultat> TServicePersonnel::ModifierAutorisationTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                 uint32_t ANumeroAutorisation,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierAutorisation(n, ANumeroAutorisation); });
}
void TServicePersonnel::ModifierAutoriseSanction(uint32_t ANumeroPersonnel, bool AAutoriseSanction) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.AutoriseSanction = AAutoriseSanction; });
}
ComPtr<IResultat> TServicePersonnel::ModifierAutoriseSanctionTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                     bool AAutoriseSanction,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierAutoriseSanction(n, AAutoriseSanction); });
}
void TServicePersonnel::ModifierPresidentConseil(uint32_t ANumeroPersonnel, bool APresidentConseil) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.PresidentConseil = APresidentConseil; });
}
void TServicePersonnel::ModifierDestinataireInfosGenerales(uint32_t ANumeroPersonnel, bool ADestinataireInfosGenerales) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
}
ComPtr<IResultat> TServicePersonnel::ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                               bool ADestinataireInfosGenerales,
                                                                               TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption,
                   [&](uint32_t n) { ModifierDestinataireInfosGenerales(n, ADestinataireInfosGenerales); });
}
void TServicePersonnel::ModifierDestinataireInfosParent(uint32_t ANumeroPersonnel, bool ADestinataireInfosParent) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) { p.DestinataireInfosParent = ADestinataireInfosParent; });
}
ComPtr<IResultat> TServicePersonnel::ModifierDestinataireInfosParentTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                            bool ADestinataireInfosParent,
                                                                            TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption,
                   [&](uint32_t n) { ModifierDestinataireInfosParent(n, ADestinataireInfosParent); });
}
void TServicePersonnel::ModifierLienUtilisateur(uint32_t ANumeroPersonnel, uint32_t ANumeroUtilisateur) {
    ModifierChamp(ANumeroPersonnel, true, [&](TypePersonnel& p) {
        p.NumeroCopieUtilisateur = ANumeroUtilisateur;
        p.EtatLienUtilisateur = ANumeroUtilisateur != 0 ? ELU_Etabli : ELU_Aucun;
    });
}

// ---------------------------------------------------------------------------------------------
// Address

void TServicePersonnel::ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) {
    EnTransaction([&] {
        TypePersonnel p = Lire(ANumeroPersonnel);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (Base()->XiCoordonnees()->Existe(p.NumeroCoordonnees)) {
            adresses->ModifierSurModele(p.NumeroCoordonnees, ACoordonnees);
            return;
        }
        adresses->CreerSurModele(ACoordonnees, p.NumeroCoordonnees);
        Table()->ModifierArticle(ANumeroPersonnel, p);
    });
}

void TServicePersonnel::ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel, uint32_t ANumeroCoordonnees,
                                                     bool AAvecSuppression) {
    VerifierModificationAutorisee(Table(), ANumeroPersonnel);
    TypePersonnel p = Lire(ANumeroPersonnel);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->FaireSurChangement(p.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
        p.NumeroCoordonnees = ANumeroCoordonnees;
        Table()->ModifierArticle(ANumeroPersonnel, p);
    });
}

void TServicePersonnel::ModifierAdresse(uint32_t ANumero, bool AVerifier,
                                        const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                        const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumero);
    TypePersonnel p = Lire(ANumero);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, p.NumeroCoordonnees, AExistante, ANouvelle))
            Table()->ModifierArticle(ANumero, p);
    });
}

void TServicePersonnel::ModifierAvecSMS(uint32_t ANumeroPersonnel, bool AAvecSMS) {
    ModifierAdresse(
        ANumeroPersonnel, false, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierSMSAutorise(a, AAvecSMS); },
        [&](TypeCoordonnees& c) { c.SMSAutorise = AAvecSMS; });
}
ComPtr<IResultat> TServicePersonnel::ModifierAvecSMSTableau(std::span<const uint32_t> ATableauPersonnel, bool AAvecSMS,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierAvecSMS(n, AAvecSMS); });
}
void TServicePersonnel::ModifierAccepteEmail(uint32_t ANumeroPersonnel, bool AAccepteEmail) {
    ModifierAdresse(
        ANumeroPersonnel, false, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierEmailAutorise(a, AAccepteEmail); },
        [&](TypeCoordonnees& c) { c.EmailAutorise = AAccepteEmail; });
}
ComPtr<IResultat> TServicePersonnel::ModifierAccepteEmailTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                 bool AAccepteEmail, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierAccepteEmail(n, AAccepteEmail); });
}
void TServicePersonnel::ModifierAccepteCourrier(uint32_t ANumeroPersonnel, bool AAccepteCourrier) {
    ModifierAdresse(
        ANumeroPersonnel, false,
        [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierCourrierPapierAutorise(a, AAccepteCourrier); },
        [&](TypeCoordonnees& c) { c.CourrierPapierAutorise = AAccepteCourrier; });
}
ComPtr<IResultat> TServicePersonnel::ModifierAccepteCourrierTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                    bool AAccepteCourrier,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) { ModifierAccepteCourrier(n, AAccepteCourrier); });
}
void TServicePersonnel::ModifierPays(uint32_t ANumeroPersonnel, uint32_t ANumeroPays) {
    ModifierAdresse(
        ANumeroPersonnel, false, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierNumeroPays(a, ANumeroPays); },
        [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}
ComPtr<IResultat> TServicePersonnel::ModifierPaysTableau(std::span<const uint32_t> ATableauPersonnels,
                                                         uint32_t ANumeroPays, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnels, AOption, [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}
// A new address starts blank, then takes the e-mail as an existing one would.
void TServicePersonnel::ModifierEmail(uint32_t ANumeroPersonnel, const String& AEmail, bool ACorrDefautEmailAutorise) {
    VerifierModificationAutorisee(Table(), ANumeroPersonnel);
    TypePersonnel p = Lire(ANumeroPersonnel);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (CreerCoordonneesSiAucune(adresses.get(), Base()->XiCoordonnees(), p.NumeroCoordonnees))
            Table()->ModifierArticle(ANumeroPersonnel, p);
        adresses->ModifierEmail(p.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
    });
}
void TServicePersonnel::ModifierTelephonePortable(uint32_t ANumeroPersonnel, const String& ATelephonePortable) {
    ModifierAdresse(
        ANumeroPersonnel, true,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeTelephonePortable t = Base()->XiCoordonnees()->GetArticle(a, 2)->Contenu().TelephonePortable;
            t.Numero = ATelephonePortable;
            s->ModifierTelephonePortable(a, t);
        },
        [&](TypeCoordonnees& c) { c.TelephonePortable.Numero = ATelephonePortable; });
}
void TServicePersonnel::ModifierIndicatif(uint32_t ANumeroPersonnel, const String& AAIndicatif) {
    ModifierAdresse(
        ANumeroPersonnel, true,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeTelephonePortable t = Base()->XiCoordonnees()->GetArticle(a, 2)->Contenu().TelephonePortable;
            t.Indicatif = AAIndicatif;
            s->ModifierTelephonePortable(a, t);
        },
        [&](TypeCoordonnees& c) { c.TelephonePortable.Indicatif = AAIndicatif; });
}

// ---------------------------------------------------------------------------------------------
// Logins

uint32_t TServicePersonnel::AuthentifiantExistant(uint32_t ANumero, TypeGenreAuthentifiant AGenre) const {
    const TypePersonnel p = Lire(ANumero);
    const uint32_t n = AGenre == GAut_ENT ? p.NumeroAuthentifiantENT
                       : AGenre == GAut_CAS ? p.NumeroAuthentifiantCAS
                                            : p.NumeroAuthentifiant;
    if (!Base()->XiAuthentifiant()->Existe(n)) LeverModificationImpossible(Base()->XiAuthentifiant());
    return n;
}

void TServicePersonnel::ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                                              bool AActualiserDate) {
    VerifierModificationAutorisee(Table(), ANumeroPersonnel);
    VerifierSesAuthentifiants(ANumeroPersonnel);
    const uint32_t login = AuthentifiantExistant(ANumeroPersonnel, GAut_Brivel);
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(GetListeProxiesServices(), logins);
    logins->Modifier(login, AAuthentifiant, AActualiserDate);
}

void TServicePersonnel::ModifierLoginInternet(uint32_t ANumeroPersonnel, const String& ALogin) {
    TypeLoginChiffre l;
    l.DeChaineHexa(ALogin);
    VerifierModificationAutorisee(Table(), ANumeroPersonnel);
    VerifierSesAuthentifiants(ANumeroPersonnel);
    const uint32_t login = AuthentifiantExistant(ANumeroPersonnel, GAut_Brivel);
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(GetListeProxiesServices(), logins);
    logins->ModifierLoginEnHexa(login, l.EnChaineHexa());
}

void TServicePersonnel::ModifierMotDePasseInternet(uint32_t ANumeroPersonnel, const String& AMotDePasseInternet,
                                                   bool AMasquerLeMot) {
    TypeMotDePasseChiffre m;
    m.DeChaineHexa(AMotDePasseInternet);
    Lire(ANumeroPersonnel);
    VerifierSesAuthentifiants(ANumeroPersonnel);
    EnTransaction([&] {
        const uint32_t login = AuthentifiantExistant(ANumeroPersonnel, GAut_Brivel);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        logins->ModifierMotDePasseEnHexa(login, m.EnChaineHexa());
        logins->ModifierMasquerMotDePasse(login, AMasquerLeMot);
    });
}

void TServicePersonnel::ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                                 bool AActualiserDate) {
    VerifierSesAuthentifiants(ANumeroPersonnel);
    EnTransaction([&] {
        TypePersonnel p = Lire(ANumeroPersonnel);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(p.NumeroAuthentifiantCAS)) {
            logins->Modifier(p.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
            return;
        }
        logins->Creer(AAuthentifiantCAS, p.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroPersonnel, p);
    });
}

void TServicePersonnel::ModifierLoginCAS(uint32_t ANumeroPersonnel, const String& ALoginCAS) {
    TypeLoginChiffre l;
    l.DeChaineHexa(ALoginCAS);
    VerifierModificationAutorisee(Table(), ANumeroPersonnel);
    VerifierSesAuthentifiants(ANumeroPersonnel);
    EnTransaction([&] {
        TypePersonnel p = Lire(ANumeroPersonnel);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(p.NumeroAuthentifiantCAS)) {
            logins->ModifierLoginEnHexa(p.NumeroAuthentifiantCAS, l.EnChaineHexa());
            return;
        }
        TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, GAut_CAS);
        a.Login = l;
        logins->Creer(a, p.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroPersonnel, p);
    });
}

void TServicePersonnel::ModifierLoginENT(uint32_t ANumeroPersonnel, const String& ALoginENT) {
    TypeLoginChiffre l;
    l.DeChaineHexa(ALoginENT);
    if (!Table()->Existe(ANumeroPersonnel)) LeverModificationImpossible(Table());
    VerifierSesAuthentifiants(ANumeroPersonnel);
    EnTransaction([&] {
        const uint32_t ent = AuthentifiantExistant(ANumeroPersonnel, GAut_ENT);
        const TypePersonnel p = Lire(ANumeroPersonnel);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(p.NumeroAuthentifiantCAS)) logins->Supprimer(p.NumeroAuthentifiantCAS);
        logins->ModifierLoginEnHexa(ent, l.EnChaineHexa());
    });
}

ComPtr<IResultat> TServicePersonnel::ModifierLoginENTTableau(std::span<const uint32_t> ATableauPersonnel,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        Base()->RequetesAuthentifiantPersonnel()->GenererLoginPersonne(n, MCL_Aleatoire, GAut_ENT, login);
        ModifierLoginENT(n, login.EnChaineHexa());
    });
}

void TServicePersonnel::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroPersonnel,
                                                            TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypePersonnel p = Lire(ANumeroPersonnel);
    EnTransaction([&] {
        CreerAuthentifiantInitial(p, AGenreAuthentifiant);
        Table()->ModifierArticle(ANumeroPersonnel, p);
    });
}

ComPtr<IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantPersonnel();
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) {
        TypeAuthentifiant a;
        requetes->LireAuthentifiant(n, a);
        requetes->GenererLoginPersonne(n, AMode, GAut_Brivel, a.Login);
        ModifierAuthentifiant(n, a, false);
    });
}

ComPtr<IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauPersonnel,
                                                                        TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantPersonnel();
    return Tableau(ATableauPersonnel, AOption, [&](uint32_t n) {
        TypeAuthentifiant a;
        requetes->LireAuthentifiant(n, a);
        requetes->MotDePasseAleatoire(0, a.MotDePasse);
        a.MD5MotDePasse = TypeEmpreinteMD5{};
        ModifierAuthentifiant(n, a, true);
    });
}

// ---------------------------------------------------------------------------------------------
// Council presidency

void TServicePersonnel::RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil, uint32_t ANumeroPresident) {
    EnTransaction([&] {
        Table()->VerifierArticle(ANumeroPresident, false);
        const uint32_t actuel = Base()->RequetesConseils()->PresidentDuConseil(ANumeroConseil);
        if (Table()->Existe(actuel)) EnleverPresidentDuConseilDeClasse(ANumeroConseil, actuel);
        // A president no longer allowed to preside is no current president, yet his convocation
        // stays, and the council holds one: every president convocation of the council goes.
        TXiConvocationConseil* t = Base()->XiConvocationConseil();
        for (uint32_t n : t->ConvocationsDuConseilParGenre(ANumeroConseil, GCC_President)) {
            TypeConvocationConseil c;
            if (t->TryLireArticle(n, c))
                EnleverPresidentDuConseilDeClasse(ANumeroConseil, c.NumeroConvoque);
        }
        ComPtr<IServiceConvocationConseil> convocations;
        GetServiceConvocationConseil(GetListeProxiesServices(), convocations);
        uint32_t cree = 0;
        convocations->CreerObligatoire(ANumeroConseil, GCC_President, ANumeroPresident, cree);
    });
}

void TServicePersonnel::EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil, uint32_t ANumeroPresident) {
    uint32_t convocation = 0;
    if (!Base()->XiConvocationConseil()->TrouverConvocation(GCC_President, ANumeroPresident, ANumeroConseil, convocation))
        return;
    ComPtr<IServiceConvocationConseil> convocations;
    GetServiceConvocationConseil(GetListeProxiesServices(), convocations);
    convocations->Supprimer(convocation);
}

// ---------------------------------------------------------------------------------------------
// Photo

void TServicePersonnel::AffecterPhoto(uint32_t ANumeroPersonnel, TFluxSerialisable* AStream) {
    AffecterPhotoPersonne<IServicePersonnel, TypePersonnel>(*this, Table(), ANumeroPersonnel, u"PERSONNELS", AStream);
}

void TServicePersonnel::SupprimerPhoto(uint32_t ANumeroPersonnel) {
    SupprimerPhotoPersonne<TypePersonnel>(*this, Table(), ANumeroPersonnel);
}

ComPtr<IResultat> TServicePersonnel::SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauPersonnels,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPersonnels, AOption, [&](uint32_t n) { SupprimerPhoto(n); });
}

void TServicePersonnel::LirePhotoPersonnel(uint32_t ANumeroPersonnel, TFluxSerialisable*& AStream) {
    LirePhotoPersonne<TypePersonnel>(*this, Table(), ANumeroPersonnel, AStream);
}
