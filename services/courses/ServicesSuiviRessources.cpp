#include "services/courses/ServicesSuiviRessources.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/XiClientServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TServiceInfosDemandeRemplacement)
TLX_CLASS_IMPL(TServiceModificationRessource)

namespace {
constexpr int32_t TypesDeClientCours = 10;
} // namespace

// ---------------------------------------------------------------------------------------------
// Replacement requests

void TServiceInfosDemandeRemplacement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInfosDemandeRemplacement* t = b->XiInfosDemandeRemplacement();
    EnregistrerService(IServiceInfosDemandeRemplacement::Declaration(), TypesDeClientCours,
                       {{u"Creer", u"ANumeroAnnulation", b->XiAnnulationCours()},
                        {u"Creer", u"ANumeroProfesseur", b->XiProfesseur()},
                        {u"Creer", u"ANumeroLettreEnvoyee", b->XiLettreEnvoyee()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"CreerSurModele", u"AInfosDemandeRemplacement", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"ModifierSurModele", u"ANumeroInfosDemandeRemplacement", t},
                        {u"ModifierSurModele", u"AInfosDemandeRemplacement", t, true},
                        {u"ModifierSinonCreerSurModele", u"ANumeroInfosDemandeRemplacement", t},
                        {u"ModifierSinonCreerSurModele", u"AInfosDemandeRemplacement", t, true},
                        {u"ModifierSinonCreerSurModele", u"ANumeroInfosDemandeRemplacementCree", t},
                        {u"ModifierEstProfesseurExclu", u"ANumeroInfosDemandeRemplacement", t},
                        {u"ModifierLettreEnvoyee", u"ANumeroInfosDemandeRemplacement", t},
                        {u"ModifierLettreEnvoyee", u"ANumeroLettreEnvoyee", b->XiLettreEnvoyee()},
                        {u"ModifierLettreEnvoyeeTableau", u"ATableauInfosDemandesRemplacement.Elements", t},
                        {u"ModifierLettreEnvoyeeTableau", u"ANumeroLettreEnvoyee", b->XiLettreEnvoyee()},
                        {u"Supprimer", u"ANumeroInfosDemandeRemplacement", t},
                        {u"SupprimerTableau", u"ATableauInfosDemandesRemplacement.Elements", t}});
}

void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) {
    TXiInfosDemandeRemplacement* t = Base()->XiInfosDemandeRemplacement();
    TypeInfosDemandeRemplacement d{};
    t->RemplirArticleDefaut(d);
    d.NumeroAnnulation = ANumeroAnnulation;
    d.SemaineRemplacement = ASemaineRemplacement;
    d.NumeroProfesseur = ANumeroProfesseur;
    d.EstProfesseurExclu = AEstProfesseurExclu;
    d.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
    ANumeroCree = t->CreerArticle(d);
}

void TServiceInfosDemandeRemplacement::CreerSurModele(TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                                      uint32_t& ANumeroCree) {
    TypeInfosDemandeRemplacement d = AInfosDemandeRemplacement;
    ANumeroCree = Base()->XiInfosDemandeRemplacement()->CreerArticle(d);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                                         TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) {
    TXiInfosDemandeRemplacement* t = Base()->XiInfosDemandeRemplacement();
    TypeInfosDemandeRemplacement stocke;
    t->LireArticle(ANumeroInfosDemandeRemplacement, stocke);
    TypeInfosDemandeRemplacement copie = AInfosDemandeRemplacement;
    copie.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroInfosDemandeRemplacement, copie);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumeroInfosDemandeRemplacement, TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
    uint32_t& ANumeroInfosDemandeRemplacementCree) {
    if (Base()->XiInfosDemandeRemplacement()->Existe(ANumeroInfosDemandeRemplacement)) {
        ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
        ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
    } else {
        CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
    }
}

void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(uint32_t ANumeroInfosDemandeRemplacement,
                                                                  bool AEstProfesseurExclu) {
    TXiInfosDemandeRemplacement* t = Base()->XiInfosDemandeRemplacement();
    VerifierModificationAutorisee(t, ANumeroInfosDemandeRemplacement);
    TypeInfosDemandeRemplacement d;
    t->LireArticle(ANumeroInfosDemandeRemplacement, d);
    d.EstProfesseurExclu = AEstProfesseurExclu;
    t->ModifierArticle(ANumeroInfosDemandeRemplacement, d);
}

void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(uint32_t ANumeroInfosDemandeRemplacement,
                                                             uint32_t ANumeroLettreEnvoyee) {
    TXiInfosDemandeRemplacement* t = Base()->XiInfosDemandeRemplacement();
    VerifierModificationAutorisee(t, ANumeroInfosDemandeRemplacement);
    TypeInfosDemandeRemplacement d;
    t->LireArticle(ANumeroInfosDemandeRemplacement, d);
    d.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
    t->ModifierArticle(ANumeroInfosDemandeRemplacement, d);
}

ComPtr<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    std::span<const uint32_t> ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInfosDemandeRemplacement(), false, ATableauInfosDemandesRemplacement, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { ModifierLettreEnvoyee(n, ANumeroLettreEnvoyee); });
    });
    return r;
}

void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumeroInfosDemandeRemplacement) {
    TXiInfosDemandeRemplacement* t = Base()->XiInfosDemandeRemplacement();
    VerifierSuppressionAutorisee(t, ANumeroInfosDemandeRemplacement);
    t->Supprimer(ANumeroInfosDemandeRemplacement);
}

ComPtr<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    std::span<const uint32_t> ATableauInfosDemandesRemplacement, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInfosDemandeRemplacement(), true, ATableauInfosDemandesRemplacement, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// ---------------------------------------------------------------------------------------------
// Resource changes

namespace {

// True when a week's date changed.
bool DaterSemaines(TypeModificationRessource& AModification, const TypeDomaine& ADomaine, TDateTime AMaintenant) {
    bool change = false;
    for (uint32_t semaine = 1; semaine <= NombreSemainesModification; ++semaine)
        if (ADomaine.Contient(semaine) && !(AModification.DateModification(semaine) == AMaintenant)) {
            AModification.SetDateModification(semaine, AMaintenant);
            change = true;
        }
    return change;
}

// A new row of the resource and kind of change: the domain's weeks dated, every other week 0.
uint32_t CreerModification(TXiModificationRessource* ATable, TypeGenreRessourceEx AGenre, uint32_t ARessource,
                           TypeGenreModificationRessource AModification, const TypeDomaine& ADomaine,
                           TDateTime AMaintenant) {
    TypeModificationRessource m{};
    ATable->RemplirArticleDefaut(m);
    m.GenreRessourceEx = AGenre;
    m.NumeroRessource = ARessource;
    m.GenreModification = AModification;
    for (TDateTime& date : m.DatesModification) date = TDateTime(0);
    DaterSemaines(m, ADomaine, AMaintenant);
    return ATable->CreerArticle(m);
}

} // namespace

void TServiceModificationRessource::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiModificationRessource* t = b->XiModificationRessource();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessourceEx>())) ressources = *tables;
    EnregistrerService(
        IServiceModificationRessource::Declaration(), TypesDeClientCours,
        {{u"CreerSurModele", u"AModificationRessource", t, true},
         {u"CreerSurModele", u"ANumeroCree", t},
         {u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessourceEx", ressources},
         {u"Creer", u"ANumeroCree", t},
         {u"ModifierDatesModification", u"ANumeroModificationRessource", t},
         {u"ModifierDatesModificationTableau", u"ATableauModificationsRessource.Elements", t},
         {u"MarquerModifieeALaDateRessourceDuGenre", u"ANumeroRessource", nullptr, false, u"AGenreRessourceEx",
          ressources},
         {u"MarquerModifieeALaDateRessourcesDeCours", u"ANumeroCours", b->XiCours()},
         {u"Supprimer", u"ANumeroModificationRessource", t},
         {u"SupprimerTableau", u"ATableauModificationsRessource.Elements", t}});
}

void TServiceModificationRessource::CreerSurModele(TypeModificationRessource& AModificationRessource,
                                                   uint32_t& ANumeroCree) {
    TypeModificationRessource m = AModificationRessource;
    ANumeroCree = Base()->XiModificationRessource()->CreerArticle(m);
}

void TServiceModificationRessource::Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCree) {
    ANumeroCree = CreerModification(Base()->XiModificationRessource(), AGenreRessourceEx, ANumeroRessource,
                                    AGenreModification, ADomaineTraitement, Now());
}

void TServiceModificationRessource::ModifierDatesModification(uint32_t ANumeroModificationRessource,
                                                              const TypeDomaine& ADomaineTraitement) {
    TXiModificationRessource* t = Base()->XiModificationRessource();
    TypeModificationRessource m;
    t->LireArticle(ANumeroModificationRessource, m);
    DaterSemaines(m, ADomaineTraitement, Now());
    t->ModifierArticle(ANumeroModificationRessource, m);
}

ComPtr<IResultat> TServiceModificationRessource::ModifierDatesModificationTableau(
    std::span<const uint32_t> ATableauModificationsRessource, const TypeDomaine& ADomaineTraitement,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModificationRessource(), false, ATableauModificationsRessource, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { ModifierDatesModification(n, ADomaineTraitement); },
                           false);
    });
    return r;
}

void TServiceModificationRessource::Marquer(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                            TypeGenresModificationRessource AGenres, const TypeDomaine& ADomaine,
                                            TDateTime AMaintenant) {
    TXiModificationRessource* t = Base()->XiModificationRessource();
    for (TypeGenreModificationRessource genre : {gmrTlx, gmrTlxActualise}) {
        if (!AGenres.Contains(genre)) continue;
        if (const uint32_t numero = t->ChercherModification(AGenre, ARessource, genre)) {
            TypeModificationRessource m;
            t->LireArticle(numero, m);
            // Marked again within the same instant (courses sharing the resource, one after
            // the other): the row already says so.
            if (DaterSemaines(m, ADomaine, AMaintenant)) t->ModifierArticle(numero, m);
        } else {
            CreerModification(t, AGenre, ARessource, genre, ADomaine, AMaintenant);
        }
    }
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
    const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
    const TDateTime maintenant = Now();
    // Two rows may change: both or neither.
    EnTransaction([&] { Marquer(AGenreRessourceEx, ANumeroRessource, AGenresModification, ADomaine, maintenant); });
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCours(
    uint32_t ANumeroCours, const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ANumeroCours, false);
    const TDateTime maintenant = Now();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    EnTransaction([&] {
        for (uint32_t numero : relations->NumerosRelationsDuCoursSurDomaine(ANumeroCours, ADomaine)) {
            TypeRelationCoursRessource r;
            relations->LireArticle(numero, r);
            Marquer(GenreRessourceExDeGenreRessource(r.GenreRessource), r.NumeroRessource, AGenresModification,
                    r.DomaineRelation * ADomaine * annee, maintenant);
        }
    });
}

void TServiceModificationRessource::Supprimer(uint32_t ANumeroModificationRessource) {
    TXiModificationRessource* t = Base()->XiModificationRessource();
    t->VerifierArticle(ANumeroModificationRessource, false);
    t->Supprimer(ANumeroModificationRessource);
}

ComPtr<IResultat> TServiceModificationRessource::SupprimerTableau(
    std::span<const uint32_t> ATableauModificationsRessource, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModificationRessource(), true, ATableauModificationsRessource, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
