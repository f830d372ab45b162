#include "services/people/ServiceIPR.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

TLX_CLASS_IMPL(TServiceInspecteurPedagogique)

namespace {
// No teacher or staff connection is of the inspectors' kind.
constexpr uint8_t kGenreLigneInspecteur = 0;
} // namespace

TXiInspecteurPedagogique* TServiceInspecteurPedagogique::Table() const {
    return Base()->XiInspecteurPedagogique();
}

void TServiceInspecteurPedagogique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInspecteurPedagogique* t = Table();
    EnregistrerService(IServiceInspecteurPedagogique::Declaration(), TypesDeClientPersonnes,
                       ParametresArticlesParNom(IServiceInspecteurPedagogique::Declaration(),
                                                {{u"ANumeroInspecteurPedagogique", t},
                                                 {u"ATableauInspecteurPedagogique", t},
                                                 {u"ATableauInspecteurs", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroCivilite", b->XiCivilite()},
                                                 {u"ATableauDiscipline", b->XiDiscipline()}},
                                                {{u"AInspecteurPedagogique", t},
                                                 {u"ACoordonnees", b->XiCoordonnees()},
                                                 {u"AAuthentifiant", b->XiAuthentifiant()},
                                                 {u"AAuthentifiantCAS", b->XiAuthentifiant()}}));
    EnregistrerServiceLocal(IServiceIntegriteInspecteurPedagogique::IID);
}

TypeInspecteurPedagogique TServiceInspecteurPedagogique::Lire(uint32_t ANumero) const {
    TypeInspecteurPedagogique i;
    Table()->LireArticle(ANumero, i);
    return i;
}

void TServiceInspecteurPedagogique::ModifierChamp(
    uint32_t ANumero, bool AVerifier, const std::function<void(TypeInspecteurPedagogique&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumero);
    TypeInspecteurPedagogique i = Lire(ANumero);
    AChangement(i);
    Table()->ModifierArticle(ANumero, i);
}

ComPtr<IResultat> TServiceInspecteurPedagogique::Tableau(std::span<const uint32_t> ANumeros,
                                                         TypeOptionOperationTableau AOption,
                                                         const std::function<void(uint32_t)>& AOperation,
                                                         bool ASuppression) {
    return ExecuterTableau(Table(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
}

void TServiceInspecteurPedagogique::VerifierSesAuthentifiants(uint32_t ANumero) const {
    VerifierAuthentifiantsDeSaPropreLigne(kGenreLigneInspecteur, Table()->IdentDeNumero(ANumero));
}

// ---------------------------------------------------------------------------------------------
// Creation

// A record of the teacher-side product is made and at once deleted: an inspector's row has no
// reference of that genre.
void TServiceInspecteurPedagogique::CreerAuthentifiantInitial(TypeInspecteurPedagogique& AInspecteur,
                                                              TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        AInspecteur.NumeroAuthentifiantCAS = 0;
        return;
    }
    const uint32_t n = ::CreerAuthentifiantInitial(*this, Base()->XiAuthentifiant(),
                                                   Base()->RequetesAuthentifiantInspecteur(), AInspecteur.Nom,
                                                   AInspecteur.Prenom, AGenre);
    if (AGenre == GAut_Brivel)
        AInspecteur.NumeroAuthentifiant = n;
    else if (AGenre == GAut_ENT)
        AInspecteur.NumeroAuthentifiantENT = n;
    else {
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        logins->Supprimer(n);
    }
}

void TServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                   uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        VerifierModeleSansAdresseNiLoginDAutrui(*this, AInspecteurPedagogique.NumeroCoordonnees,
                                                {AInspecteurPedagogique.NumeroAuthentifiant,
                                                 AInspecteurPedagogique.NumeroAuthentifiantENT,
                                                 AInspecteurPedagogique.NumeroAuthentifiantCAS});
        TXiAuthentifiant* logins = Base()->XiAuthentifiant();
        if (!logins->Existe(AInspecteurPedagogique.NumeroAuthentifiant))
            CreerAuthentifiantInitial(AInspecteurPedagogique, GAut_Brivel);
        if (!logins->Existe(AInspecteurPedagogique.NumeroAuthentifiantENT))
            CreerAuthentifiantInitial(AInspecteurPedagogique, GAut_ENT);
        if (!logins->Existe(AInspecteurPedagogique.NumeroAuthentifiantCAS))
            CreerAuthentifiantInitial(AInspecteurPedagogique, GAut_CAS);
        ANumeroCree = Table()->CreerArticle(AInspecteurPedagogique);
    });
}

// The address is always a new record, whatever the model named.
void TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(
    TypeInspecteurPedagogique& AInspecteurPedagogique, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        AInspecteurPedagogique.NumeroCoordonnees = Base()->XiCoordonnees()->CreerArticle(ACoordonnees);
        CreerSurModele(AInspecteurPedagogique, ANumeroCree);
    });
}

void TServiceInspecteurPedagogique::Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) {
    TypeInspecteurPedagogique i{};
    Table()->RemplirArticleDefaut(i);
    i.Nom = ANom;
    i.Prenom = APrenom;
    CreerSurModele(i, ANumeroCree);
}

// ---------------------------------------------------------------------------------------------
// Identity, disciplines, address

void TServiceInspecteurPedagogique::ModifierCivilite(uint32_t ANumeroInspecteurPedagogique,
                                                     uint32_t ANumeroCivilite) {
    ModifierChamp(ANumeroInspecteurPedagogique, true,
                  [&](TypeInspecteurPedagogique& i) { i.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(
    std::span<const uint32_t> ATableauInspecteurPedagogique, uint32_t ANumeroCivilite,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauInspecteurPedagogique, AOption,
                   [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

// The inspector's disciplines become exactly those given, through the links' owner: every link
// deleted, then one made per discipline, all or nothing.
void TServiceInspecteurPedagogique::ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                                              std::span<const uint32_t> ATableauDiscipline) {
    VerifierModificationAutorisee(Table(), ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationInspecteurDiscipline>(
            *this, Base()->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(ANumeroInspecteurPedagogique));
        AppelerSiReferencants<IServiceRelationInspecteurDiscipline>(*this, ATableauDiscipline, [&](auto* s) {
            s->CreerTableau(ANumeroInspecteurPedagogique, ATableauDiscipline, OOT_AnnulerSiErreur);
        });
    });
}
ComPtr<IResultat> TServiceInspecteurPedagogique::ModifierTableauDisciplineTableau(
    std::span<const uint32_t> ATableauInspecteurPedagogique, std::span<const uint32_t> ATableauDiscipline,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauInspecteurPedagogique, AOption,
                   [&](uint32_t n) { ModifierTableauDiscipline(n, ATableauDiscipline); });
}

void TServiceInspecteurPedagogique::ModifierNom(uint32_t ANumeroInspecteurPedagogique, const String& ANom) {
    ModifierChamp(ANumeroInspecteurPedagogique, true, [&](TypeInspecteurPedagogique& i) { i.Nom = ANom; });
}
void TServiceInspecteurPedagogique::ModifierPrenom(uint32_t ANumeroInspecteurPedagogique,
                                                   const String& APrenom) {
    ModifierChamp(ANumeroInspecteurPedagogique, true,
                  [&](TypeInspecteurPedagogique& i) { i.Prenom = APrenom; });
}

void TServiceInspecteurPedagogique::ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique,
                                                        TypeCoordonnees& ACoordonnees) {
    EnTransaction([&] {
        TypeInspecteurPedagogique i = Lire(ANumeroInspecteurPedagogique);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (Base()->XiCoordonnees()->Existe(i.NumeroCoordonnees)) {
            adresses->ModifierSurModele(i.NumeroCoordonnees, ACoordonnees);
            return;
        }
        adresses->CreerSurModele(ACoordonnees, i.NumeroCoordonnees);
        Table()->ModifierArticle(ANumeroInspecteurPedagogique, i);
    });
}

// ---------------------------------------------------------------------------------------------
// Logins

uint32_t TServiceInspecteurPedagogique::AuthentifiantExistant(uint32_t ANumero,
                                                              TypeGenreAuthentifiant AGenre) const {
    const TypeInspecteurPedagogique i = Lire(ANumero);
    const uint32_t n = AGenre == GAut_ENT   ? i.NumeroAuthentifiantENT
                       : AGenre == GAut_CAS ? i.NumeroAuthentifiantCAS
                                            : i.NumeroAuthentifiant;
    if (!Base()->XiAuthentifiant()->Existe(n)) LeverModificationImpossible(Base()->XiAuthentifiant());
    return n;
}

void TServiceInspecteurPedagogique::ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique,
                                                          TypeAuthentifiant& AAuthentifiant,
                                                          bool AActualiserDate) {
    VerifierSesAuthentifiants(ANumeroInspecteurPedagogique);
    const uint32_t login = AuthentifiantExistant(ANumeroInspecteurPedagogique, GAut_Brivel);
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(GetListeProxiesServices(), logins);
    logins->Modifier(login, AAuthentifiant, AActualiserDate);
}

void TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique,
                                                             TypeAuthentifiant& AAuthentifiantCAS,
                                                             bool AActualiserDate) {
    VerifierSesAuthentifiants(ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        TypeInspecteurPedagogique i = Lire(ANumeroInspecteurPedagogique);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(i.NumeroAuthentifiantCAS)) {
            logins->Modifier(i.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
            return;
        }
        logins->Creer(AAuthentifiantCAS, i.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroInspecteurPedagogique, i);
    });
}

void TServiceInspecteurPedagogique::ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique,
                                                     const String& ALoginCAS) {
    TypeLoginChiffre l;
    l.DeChaineHexa(ALoginCAS);
    VerifierModificationAutorisee(Table(), ANumeroInspecteurPedagogique);
    VerifierSesAuthentifiants(ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        TypeInspecteurPedagogique i = Lire(ANumeroInspecteurPedagogique);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(i.NumeroAuthentifiantCAS)) {
            logins->ModifierLoginEnHexa(i.NumeroAuthentifiantCAS, l.EnChaineHexa());
            return;
        }
        TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Academie, GAut_CAS);
        a.Login = l;
        logins->Creer(a, i.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroInspecteurPedagogique, i);
    });
}

void TServiceInspecteurPedagogique::ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique,
                                                     const String& ALoginENT) {
    TypeLoginChiffre l;
    l.DeChaineHexa(ALoginENT);
    if (!Table()->Existe(ANumeroInspecteurPedagogique)) LeverModificationImpossible(Table());
    VerifierSesAuthentifiants(ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        const uint32_t ent = AuthentifiantExistant(ANumeroInspecteurPedagogique, GAut_ENT);
        const TypeInspecteurPedagogique i = Lire(ANumeroInspecteurPedagogique);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (Base()->XiAuthentifiant()->Existe(i.NumeroAuthentifiantCAS))
            logins->Supprimer(i.NumeroAuthentifiantCAS);
        logins->ModifierLoginEnHexa(ent, l.EnChaineHexa());
    });
}

ComPtr<IResultat>
TServiceInspecteurPedagogique::ModifierLoginENTTableau(std::span<const uint32_t> ATableauInspecteurs,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauInspecteurs, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        Base()->RequetesAuthentifiantInspecteur()->GenererLoginPersonne(n, MCL_Aleatoire, GAut_ENT, login);
        ModifierLoginENT(n, login.EnChaineHexa());
    });
}

void TServiceInspecteurPedagogique::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroInspecteurPedagogique, TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeInspecteurPedagogique i = Lire(ANumeroInspecteurPedagogique);
    VerifierSesAuthentifiants(ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        CreerAuthentifiantInitial(i, AGenreAuthentifiant);
        Table()->ModifierArticle(ANumeroInspecteurPedagogique, i);
    });
}

ComPtr<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(
    std::span<const uint32_t> ATableauInspecteurPedagogique, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantInspecteur();
    return Tableau(ATableauInspecteurPedagogique, AOption, [&](uint32_t n) {
        TypeAuthentifiant a;
        requetes->LireAuthentifiant(n, a);
        requetes->GenererLoginPersonne(n, AMode, GAut_Brivel, a.Login);
        ModifierAuthentifiant(n, a, false);
    });
}

ComPtr<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    std::span<const uint32_t> ATableauInspecteurPedagogique, TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantInspecteur();
    return Tableau(ATableauInspecteurPedagogique, AOption, [&](uint32_t n) {
        TypeAuthentifiant a;
        requetes->LireAuthentifiant(n, a);
        requetes->MotDePasseAleatoire(0, a.MotDePasse);
        a.MD5MotDePasse = TypeEmpreinteMD5{};
        ModifierAuthentifiant(n, a, true);
    });
}

// ---------------------------------------------------------------------------------------------
// Deletion
//
// Each kind of dependant is found through the key of its table's reference to the inspector and
// goes through its owner's service; an owner not declared on this server yet refuses the whole
// deletion when there is anything for it.

void TServiceInspecteurPedagogique::Supprimer(uint32_t ANumeroInspecteurPedagogique) {
    VerifierSuppressionAutorisee(Table(), ANumeroInspecteurPedagogique);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        const uint32_t s = ANumeroInspecteurPedagogique;
        const TypeInspecteurPedagogique i = Lire(s);
        auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
            return ReferencantsDeLaPersonne(Table(), s, ATable, AChamp);
        };
        SupprimerParLeurService<IServiceInternetRelationActualitePublic>(*this, de(b->XiInternetRelationActualitePublic()));
        SupprimerParLeurService<IServiceInternetRelationEvenementPublic>(*this, de(b->XiInternetRelationEvenementPublic()));
        {
            const auto stats = b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Academie, s);
            AppelerSiReferencants<IServiceStatsUtilisateurInternet>(*this, stats, [&](auto* service) {
                for (uint32_t n : stats) service->Supprimer(n);
            });
        }
        {
            const auto disciplines = b->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(s);
            AppelerSiReferencants<IServiceRelationInspecteurDiscipline>(*this, disciplines, [&](auto* service) {
                for (uint32_t l : disciplines) service->Supprimer(l);
            });
        }
        {
            const auto profs = b->XiProfesseur()->NumerosProfesseursDeLInspecteur(s);
            AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* service) {
                for (uint32_t p : profs) service->ModifierInspecteur(p, 0);
            });
        }
        SanctionsDemandeesParPersonneSansDemandeur(*this, Table(), s, b->XiSanction());
        {
            // His events and news items stay, without author.
            const auto evenements = de(b->XiInternetEvenement());
            AppelerSiReferencants<IServiceInternetEvenement>(*this, evenements, [&](auto* service) {
                for (uint32_t n : evenements) service->ModifierIndividu(n, tGI_Administratif, 0);
            });
            const auto infos = de(b->XiInternetInfosDiverses());
            AppelerSiReferencants<IServiceInternetInfosDiverses>(*this, infos, [&](auto* service) {
                for (uint32_t n : infos) service->ModifierNumeroIndividu(n, tGI_Administratif, 0);
            });
        }
        {
            // The internship follow-ups and visits he made stay with their internships, made by
            // nobody.
            const auto suivis = de(b->XiSuiviStage());
            AppelerSiReferencants<IServiceSuiviStage>(*this, suivis, [&](auto* service) {
                for (uint32_t n : suivis) service->ModifierIndividu(n, tGI_Administratif, 0);
            });
        }
        AppelerSiReferencants<IServiceLettreEnvoyee>(
            *this, de(b->XiLettreEnvoyee()),
            [&](IServiceLettreEnvoyee* l) { l->GererSuppressionCibleOuDestinataire(GIM_IPR, s); });
        AppelerSiReferencants<IServiceSMSEnvoye>(*this, de(b->XiSMSEnvoye()), [&](IServiceSMSEnvoye* service) {
            service->GererSuppressionCibleOuDestinataire(GIM_IPR, s);
        });
        {
            const auto visas = b->XiVisaCahierDeTexte()->VisasDeLIndividu(s, tGI_Inspecteur);
            AppelerSiReferencants<IServiceVisaCahierDeTexte>(
                *this, visas, [&](IServiceVisaCahierDeTexte* service) {
                    service->SupprimerTableau(visas, OOT_ContinuerSiErreur);
                });
        }

        Table()->Supprimer(s);
        if (b->XiCoordonnees()->Existe(i.NumeroCoordonnees))
            b->XiCoordonnees()->Supprimer(i.NumeroCoordonnees);
        for (uint32_t login : {i.NumeroAuthentifiant, i.NumeroAuthentifiantENT, i.NumeroAuthentifiantCAS})
            if (b->XiAuthentifiant()->Existe(login)) b->XiAuthentifiant()->Supprimer(login);
    });
}

ComPtr<IResultat>
TServiceInspecteurPedagogique::SupprimerTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                                TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauInspecteurPedagogique, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

bool TServiceInspecteurPedagogique::EstSupprimable(uint32_t ANumeroInspecteurPedagogique,
                                                   bool& AEstReferenceParProfesseur,
                                                   bool& AEstArticleParDefaut) {
    TBaseXiBrv* b = Base();
    AEstReferenceParProfesseur = Table()->EstReference(ANumeroInspecteurPedagogique, b->XiProfesseur());
    AEstArticleParDefaut = !Table()->EstSupprimable(ANumeroInspecteurPedagogique);
    return !AEstArticleParDefaut &&
           b->XiVisaCahierDeTexte()->VisasDeLIndividu(ANumeroInspecteurPedagogique, tGI_Inspecteur).empty();
}
