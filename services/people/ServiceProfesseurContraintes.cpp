// The teachers' address and contact consents (through the address service), their timetable
// constraints (their own constraints record, bounded by the grid) and their workload quotas.

#include "services/people/ServiceProfesseur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesCoordonnees.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <algorithm>
#include <set>

// ---------------------------------------------------------------------------------------------
// Address and contact consents

void TServiceProfesseur::ModifierAdresse(uint32_t ANumero,
                                         const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                         const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeProfesseur p = LireSaLigne(ANumero);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, p.NumeroCoordonnees, AExistante, ANouvelle))
            Table()->ModifierArticle(ANumero, p);
    });
}

#define ADRESSE_PROFESSEUR(Nom, TypeValeur, Operation, Champ)                                                \
    void TServiceProfesseur::Nom(uint32_t ANumeroProfesseur, TypeValeur v) {                                 \
        ModifierAdresse(                                                                                     \
            ANumeroProfesseur, [&](IServiceCoordonnees* s, uint32_t a) { s->Operation(a, v); },              \
            [&](TypeCoordonnees& c) { c.Champ = v; });                                                       \
    }
#define TABLEAU_PROFESSEUR(Nom, TypeValeur)                                                                  \
    ComPtr<IResultat> TServiceProfesseur::Nom##Tableau(std::span<const uint32_t> ATableau, TypeValeur v,      \
                                                       TypeOptionOperationTableau AOption) {                 \
        return Tableau(ATableau, AOption, [&](uint32_t n) { Nom(n, v); });                                   \
    }

ADRESSE_PROFESSEUR(ModifierAdresse1, const String&, ModifierAdresse1, Adresse1)
ADRESSE_PROFESSEUR(ModifierAdresse2, const String&, ModifierAdresse2, Adresse2)
ADRESSE_PROFESSEUR(ModifierAdresse3, const String&, ModifierAdresse3, Adresse3)
ADRESSE_PROFESSEUR(ModifierAdresse4, const String&, ModifierAdresse4, Adresse4)
ADRESSE_PROFESSEUR(ModifierCodePostal, const String&, ModifierCodePostal, CodePostal)
ADRESSE_PROFESSEUR(ModifierTelephoneFixe, const String&, ModifierTelephoneFixe, TelephoneFixe)
ADRESSE_PROFESSEUR(ModifierAccepteSMS, bool, ModifierSMSAutorise, SMSAutorise)
ADRESSE_PROFESSEUR(ModifierAccepteEmail, bool, ModifierEmailAutorise, EmailAutorise)
ADRESSE_PROFESSEUR(ModifierAccepteCourrier, bool, ModifierCourrierPapierAutorise, CourrierPapierAutorise)
TABLEAU_PROFESSEUR(ModifierVille, uint32_t)
TABLEAU_PROFESSEUR(ModifierPays, uint32_t)
TABLEAU_PROFESSEUR(ModifierAccepteSMS, bool)
TABLEAU_PROFESSEUR(ModifierAccepteEmail, bool)
TABLEAU_PROFESSEUR(ModifierAccepteCourrier, bool)

void TServiceProfesseur::ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) {
    VerifierReferenceOuZero(Base()->XiVille(), ANumeroVille);
    ModifierAdresse(
        ANumeroProfesseur, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierNumeroVille(a, ANumeroVille); },
        [&](TypeCoordonnees& c) { c.NumeroVille = ANumeroVille; });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) {
    VerifierReferenceOuZero(Base()->XiPays(), ANumeroPays);
    ModifierAdresse(
        ANumeroProfesseur, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierNumeroPays(a, ANumeroPays); },
        [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}

void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroProfesseur, const String& ATelephonePortable) {
    ModifierAdresse(
        ANumeroProfesseur,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeCoordonnees c;
            Base()->XiCoordonnees()->LireArticle(a, c);
            c.TelephonePortable.Numero = ATelephonePortable;
            s->ModifierTelephonePortable(a, c.TelephonePortable);
        },
        [&](TypeCoordonnees& c) { c.TelephonePortable.Numero = ATelephonePortable; });
}

void TServiceProfesseur::ModifierIndicatif(uint32_t ANumeroProfesseur, const String& AAIndicatif) {
    ModifierAdresse(
        ANumeroProfesseur,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeCoordonnees c;
            Base()->XiCoordonnees()->LireArticle(a, c);
            c.TelephonePortable.Indicatif = AAIndicatif;
            s->ModifierTelephonePortable(a, c.TelephonePortable);
        },
        [&](TypeCoordonnees& c) { c.TelephonePortable.Indicatif = AAIndicatif; });
}

// A new address starts blank, then takes the e-mail as an existing one would.
void TServiceProfesseur::ModifierEmail(uint32_t ANumeroProfesseur, const String& AEmail, bool ACorrDefautEmailAutorise) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    TypeProfesseur p = LireSaLigne(ANumeroProfesseur);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (CreerCoordonneesSiAucune(adresses.get(), Base()->XiCoordonnees(), p.NumeroCoordonnees))
            Table()->ModifierArticle(ANumeroProfesseur, p);
        adresses->ModifierEmail(p.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
    });
}

ComPtr<IResultat> TServiceProfesseur::ModifierEmailTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                          const String& AEmail, bool ACorrDefautEmailAutorise,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption,
                   [&](uint32_t n) { ModifierEmail(n, AEmail, ACorrDefautEmailAutorise); });
}

void TServiceProfesseur::ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    TypeProfesseur p = LireSaLigne(ANumeroProfesseur);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (Base()->XiCoordonnees()->Existe(p.NumeroCoordonnees)) {
            adresses->ModifierSurModele(p.NumeroCoordonnees, ACoordonnees);
            return;
        }
        adresses->CreerSurModele(ACoordonnees, p.NumeroCoordonnees);
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

void TServiceProfesseur::ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
    VerifierReferenceOuZero(Base()->XiCoordonnees(), ANumeroCoordonnees);
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    TypeProfesseur p = LireSaLigne(ANumeroProfesseur);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->FaireSurChangement(p.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
        p = Lire(ANumeroProfesseur);
        p.NumeroCoordonnees = ANumeroCoordonnees;
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

#undef TABLEAU_PROFESSEUR
#undef ADRESSE_PROFESSEUR

// ---------------------------------------------------------------------------------------------
// Timetable constraints

void TServiceProfesseur::ModifierContrainte(uint32_t ANumero,
                                            const std::function<void(TypeContraintesProfesseur&)>& AChangement) {
    VerifierModificationAutorisee(Table(), ANumero);
    const TypeProfesseur p = Lire(ANumero);
    EnTransaction([&] {
        TXiContraintesProfesseur* contraintes = Base()->XiContraintesProfesseur();
        if (!contraintes->Existe(p.NumeroContraintes)) LeverModificationImpossible(contraintes);
        VerifierModificationAutorisee(contraintes, p.NumeroContraintes);
        TypeContraintesProfesseur c;
        contraintes->LireArticle(p.NumeroContraintes, c);
        AChangement(c);
        contraintes->ModifierArticle(p.NumeroContraintes, c);
    });
}

#define CONTRAINTE_PROFESSEUR(Nom, TypeValeur, Regle)                                                        \
    void TServiceProfesseur::Nom(uint32_t ANumeroProfesseur, TypeValeur v) {                                 \
        ModifierContrainte(ANumeroProfesseur, [&](TypeContraintesProfesseur& c) { Regle; });                 \
    }                                                                                                        \
    ComPtr<IResultat> TServiceProfesseur::Nom##Tableau(std::span<const uint32_t> ATableau, TypeValeur v,      \
                                                       TypeOptionOperationTableau AOption) {                 \
        return Tableau(ATableau, AOption, [&](uint32_t n) { Nom(n, v); });                                   \
    }

namespace {
// The working days of the grid's week.
uint32_t JoursOuvres(TBaseXiBrv* ABase) { return ABase->ParametresGrille()->JoursParSemaine(); }
// Hours by which a day is shortened: below the places of a grid day.
uint32_t HeuresEcourtees(TBaseXiBrv* ABase, uint32_t AValeur) {
    const uint32_t places = ABase->ParametresGrille()->PlacesParJour();
    return AValeur < places ? AValeur : (places == 0 ? 0 : places - 1);
}
} // namespace

CONTRAINTE_PROFESSEUR(ModifierTravailEnDemiJournee, bool, c.TravailEnDemiJournee = v)
CONTRAINTE_PROFESSEUR(ModifierMaxMatinsTravailles, uint32_t, c.MaxMatinsTravailles = v)
CONTRAINTE_PROFESSEUR(ModifierMaxApresMidisTravailles, uint32_t, c.MaxApresMidisTravailles = v)
CONTRAINTE_PROFESSEUR(ModifierJoursLibresGarantis, uint32_t, c.JoursLibresGarantis = v)
CONTRAINTE_PROFESSEUR(ModifierDemiJoursLibresGarantis, uint32_t, c.DemiJoursLibresGarantis = v)
// A non-zero day maximum is never exceeded by the morning or afternoon maximum; 0 is no maximum.
CONTRAINTE_PROFESSEUR(ModifierMaxHeuresParJour, uint32_t, {
    c.MaxHeuresParJour = v;
    if (v > 0 && v < c.MaxHeuresMatin) c.MaxHeuresMatin = v;
    if (v > 0 && v < c.MaxHeuresApresMidi) c.MaxHeuresApresMidi = v;
})
CONTRAINTE_PROFESSEUR(ModifierMaxHeuresMatin, uint32_t, {
    c.MaxHeuresMatin = v;
    if (c.MaxHeuresParJour > 0 && c.MaxHeuresParJour < v) c.MaxHeuresMatin = c.MaxHeuresParJour;
})
CONTRAINTE_PROFESSEUR(ModifierMaxHeuresApresMidi, uint32_t, {
    c.MaxHeuresApresMidi = v;
    if (c.MaxHeuresParJour > 0 && c.MaxHeuresParJour < v) c.MaxHeuresApresMidi = c.MaxHeuresParJour;
})
CONTRAINTE_PROFESSEUR(ModifierJoursEcourtesMatin, uint32_t, c.JoursEcourtesAuPlusTotGarantis = std::min(v, JoursOuvres(Base())))
CONTRAINTE_PROFESSEUR(ModifierJoursEcourtesApresMidi, uint32_t, c.JoursEcourtesAuPlusTardGarantis = std::min(v, JoursOuvres(Base())))
CONTRAINTE_PROFESSEUR(ModifierHeuresEcourteesMatin, uint32_t, c.NombreHeuresEcourteesAuPlusTot = HeuresEcourtees(Base(), v))
CONTRAINTE_PROFESSEUR(ModifierHeuresEcourteesApresMidi, uint32_t, c.NombreHeuresEcourteesAuPlusTard = HeuresEcourtees(Base(), v))

#undef CONTRAINTE_PROFESSEUR

void TServiceProfesseur::ModifierJoursDemiPension(uint32_t ANumero,
                                                  const std::function<void(TypeJoursSemaine&)>& AChangement) {
    if (ANumero != 0 && ANumero == Table()->NumeroProfesseurReserve()) LeverArticleParDefaut(Table());
    const TypeProfesseur p = Lire(ANumero);
    EnTransaction([&] {
        TXiContraintesProfesseur* contraintes = Base()->XiContraintesProfesseur();
        if (!contraintes->Existe(p.NumeroContraintes)) LeverModificationImpossible(contraintes);
        TypeContraintesProfesseur c;
        contraintes->LireArticle(p.NumeroContraintes, c);
        AChangement(c.JoursConcernesDemiPension);
        contraintes->ModifierArticle(p.NumeroContraintes, c);
    });
}

void TServiceProfesseur::ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                           const TypeJoursSemaine& AJoursConcernesDemiPension) {
    ModifierJoursDemiPension(ANumeroProfesseur, [&](TypeJoursSemaine& j) { j = AJoursConcernesDemiPension; });
}

ComPtr<IResultat> TServiceProfesseur::ModifierJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TypeJoursSemaine& AJoursConcernesDemiPension,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption,
                   [&](uint32_t n) { ModifierJoursConcernesDemiPension(n, AJoursConcernesDemiPension); });
}

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                                            const TypeJoursSemaine& AJours,
                                                                            bool AAjout) {
    ModifierJoursDemiPension(ANumeroProfesseur, [&](TypeJoursSemaine& j) {
        if (AAjout)
            j += AJours;
        else
            j -= AJours;
    });
}

ComPtr<IResultat> TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TypeJoursSemaine& AJours, bool AAjout,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption,
                   [&](uint32_t n) { AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, AJours, AAjout); });
}

// A fresh record from the defaults; the one the teacher designated before is left as it is.
void TServiceProfesseur::AffecterContraintesInitiales(uint32_t ANumeroProfesseur) {
    EnTransaction([&] {
        TypeProfesseur p = Lire(ANumeroProfesseur);
        p.NumeroContraintes = CreerContraintes();
        Table()->VerifierReferences(&p);
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

// Thirteen array steps with the default values; a teacher failing one leaves the later ones.
ComPtr<IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                      TypeOptionOperationTableau AOption) {
    TypeContraintesProfesseur d{};
    Base()->XiContraintesProfesseur()->RemplirArticleDefaut(d);
    constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreurRetourSucces;
    const TEtapeTableau etapes[] = {
        [&](auto t) { return ModifierHeuresEcourteesApresMidiTableau(t, d.NombreHeuresEcourteesAuPlusTard, option); },
        [&](auto t) { return ModifierJoursEcourtesApresMidiTableau(t, d.JoursEcourtesAuPlusTardGarantis, option); },
        [&](auto t) { return ModifierHeuresEcourteesMatinTableau(t, d.NombreHeuresEcourteesAuPlusTot, option); },
        [&](auto t) { return ModifierJoursEcourtesMatinTableau(t, d.JoursEcourtesAuPlusTotGarantis, option); },
        [&](auto t) { return ModifierJoursLibresGarantisTableau(t, d.JoursLibresGarantis, option); },
        [&](auto t) { return ModifierDemiJoursLibresGarantisTableau(t, d.DemiJoursLibresGarantis, option); },
        [&](auto t) { return ModifierMaxApresMidisTravaillesTableau(t, d.MaxApresMidisTravailles, option); },
        [&](auto t) { return ModifierMaxMatinsTravaillesTableau(t, d.MaxMatinsTravailles, option); },
        [&](auto t) { return ModifierMaxHeuresApresMidiTableau(t, d.MaxHeuresApresMidi, option); },
        [&](auto t) { return ModifierMaxHeuresMatinTableau(t, d.MaxHeuresMatin, option); },
        [&](auto t) { return ModifierMaxHeuresParJourTableau(t, d.MaxHeuresParJour, option); },
        [&](auto t) { return ModifierTravailEnDemiJourneeTableau(t, d.TravailEnDemiJournee, option); },
        [&](auto t) { return ModifierJoursConcernesDemiPensionTableau(t, d.JoursConcernesDemiPension, option); },
    };
    return ExecuterEtapesTableau(Table(), ATableauProfesseurs, etapes, AOption);
}

// ---------------------------------------------------------------------------------------------
// Quotas: the service rendered never exceeds the service quota.

void TServiceProfesseur::ModifierQuotiteAnnuelle(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteAnnuelle) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.QuotiteAnnuelle = AQuotiteAnnuelle; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierQuotiteAnnuelleTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                    const TypeDuree& AQuotiteAnnuelle,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierQuotiteAnnuelle(n, AQuotiteAnnuelle); });
}
void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteService) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) {
        p.QuotiteService = AQuotiteService;
        if (p.QuotiteServiceRendu > p.QuotiteService) p.QuotiteServiceRendu = p.QuotiteService;
    });
}
ComPtr<IResultat> TServiceProfesseur::ModifierQuotiteServiceTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                   const TypeDuree& AQuotiteService,
                                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierQuotiteService(n, AQuotiteService); });
}
void TServiceProfesseur::ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteServiceRendu) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) {
        p.QuotiteServiceRendu = AQuotiteServiceRendu;
        if (p.QuotiteServiceRendu > p.QuotiteService) p.QuotiteServiceRendu = p.QuotiteService;
    });
}
void TServiceProfesseur::ModifierMaxHeuresServices(uint32_t ANumeroProfesseur, const TypeDuree& AMaxHeuresServices) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.MaxHeuresServices = AMaxHeuresServices; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierMaxHeuresServicesTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                      const TypeDuree& AMaxHeuresServices,
                                                                      TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierMaxHeuresServices(n, AMaxHeuresServices); });
}
