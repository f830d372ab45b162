#include "services/planning/ServicesRelationsRessources.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "server/results/ResultatsStandards.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServiceRelationAbsenceRessourceProf)
TLX_CLASS_IMPL(TServiceRelationAssouplissementMatiereRessource)
TLX_CLASS_IMPL(TServiceRelationPartiesDeClasse)
TLX_CLASS_IMPL(TServiceRelationPersonnelRessource)
TLX_CLASS_IMPL(TServiceRelationProfsIncompatibles)
TLX_CLASS_IMPL(TServiceRelationRessourceEleveBrv)

namespace {

std::vector<TXiClientServeur_*> TablesRessourcesLiens(TBaseXiBrv* ABase) {
    if (const auto* tables = ABase->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) return *tables;
    return {};
}

// The row read, changed and written back (a setter without preliminary check).
template <class T, class X, class F>
void ModifierLienRessource(TServiceBrivel& AService, X* ATable, uint32_t ANumero, F&& AModification) {
    T ligne{};
    if (!ATable->TryLireArticle(ANumero, ligne)) TServiceBrivel::LeverArticleInexistant(ATable);
    AModification(ligne);
    AService.EnTransaction([&] { ATable->ModifierArticle(ANumero, ligne); });
}

// A deletion: the row must exist and, with ASupprimable, be one the table lets go.
template <class X>
void SupprimerLienRessource(TServiceBrivel& AService, X* ATable, uint32_t ANumero, bool ASupprimable = false) {
    if (ASupprimable) AService.VerifierSuppressionAutorisee(ATable, ANumero);
    else ATable->VerifierArticle(ANumero, false);
    AService.EnTransaction([&] { ATable->Supprimer(ANumero); });
}

} // namespace

// Teachers of a resource absence -------------------------------------------------------------

void TServiceRelationAbsenceRessourceProf::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationAbsenceRessourceProf();
    EnregistrerService(IServiceRelationAbsenceRessourceProf::Declaration(), 10,
                       {{u"Creer", u"ANumeroAbsenceRessource", b->XiAbsenceRessource()},
                        {u"Creer", u"ANumeroProf", b->XiProfesseur()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroRelationAbsenceRessourceProf", t},
                        {u"SupprimerTableau", u"ATableauArticles.Elements", t}});
}

void TServiceRelationAbsenceRessourceProf::Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf,
                                                 uint32_t& ANumeroCree) {
    TXiRelationAbsenceRessourceProf* t = Base()->XiRelationAbsenceRessourceProf();
    TypeRelationAbsenceRessourceProf r{};
    t->RemplirArticleDefaut(r);
    r.NumeroAbsenceRessource = ANumeroAbsenceRessource;
    r.NumeroProf = ANumeroProf;
    EnTransaction([&] { ANumeroCree = t->CreerArticle(r); });
}

void TServiceRelationAbsenceRessourceProf::Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) {
    SupprimerLienRessource(*this, Base()->XiRelationAbsenceRessourceProf(), ANumeroRelationAbsenceRessourceProf);
}

ComPtr<IResultat> TServiceRelationAbsenceRessourceProf::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationAbsenceRessourceProf(), true, ATableauArticles, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
}

// Relaxed constraints per subject and resource ----------------------------------------------

void TServiceRelationAssouplissementMatiereRessource::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationAssouplissementMatiereRessource();
    EnregistrerService(IServiceRelationAssouplissementMatiereRessource::Declaration(), 10,
                       {{u"CreerSurModele", u"ARelationAssouplissementMatiereRessource", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessource", TablesRessourcesLiens(b)},
                        {u"Creer", u"ANumeroMatiere", b->XiMatiere()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroRelationAssouplissementMatiereRessource", t},
                        {u"SupprimerTableau", u"ATableauRelationsAssoupMatRessources.Elements", t}});
}

void TServiceRelationAssouplissementMatiereRessource::CreerSurModele(
    TypeRelationAssouplissementMatiereRessource& ARelationAssouplissementMatiereRessource, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        ANumeroCree = Base()->XiRelationAssouplissementMatiereRessource()->CreerArticle(
            ARelationAssouplissementMatiereRessource);
    });
}

void TServiceRelationAssouplissementMatiereRessource::Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                                                            TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere,
                                                            uint32_t& ANumeroCree) {
    TypeRelationAssouplissementMatiereRessource r{};
    Base()->XiRelationAssouplissementMatiereRessource()->RemplirArticleDefaut(r);
    r.Diagnostic = ADiagnostic;
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenreRessource;
    r.NumeroMatiere = ANumeroMatiere;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationAssouplissementMatiereRessource::Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) {
    SupprimerLienRessource(*this, Base()->XiRelationAssouplissementMatiereRessource(),
                           ANumeroRelationAssouplissementMatiereRessource, true);
}

ComPtr<IResultat> TServiceRelationAssouplissementMatiereRessource::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsAssoupMatRessources, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationAssouplissementMatiereRessource(), true,
                           ATableauRelationsAssoupMatRessources, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); }, false);
}

// Links between class parts -----------------------------------------------------------------

void TServiceRelationPartiesDeClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationPartiesDeClasse();
    EnregistrerService(IServiceRelationPartiesDeClasse::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationPartiesDeClasse::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroPartie1", b->XiPartieDeClasse()},
                                                 {u"ANumeroPartie2", b->XiPartieDeClasse()},
                                                 {u"ANumeroRelationPartiesDeClasse", t},
                                                 {u"ATableauRelationsPartiesDeClasse", t}},
                                                {{u"ARelationPartiesDeClasse", t}}));
}

void TServiceRelationPartiesDeClasse::CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse,
                                                     uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiRelationPartiesDeClasse()->CreerArticle(ARelationPartiesDeClasse); });
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                            uint32_t& ANumeroCree) {
    TypeRelationPartiesDeClasse r{};
    Base()->XiRelationPartiesDeClasse()->RemplirArticleDefaut(r);
    r.NumeroPartie1 = ANumeroPartie1;
    r.NumeroPartie2 = ANumeroPartie2;
    r.Obligatoire = AObligatoire;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) {
    ModifierLienRessource<TypeRelationPartiesDeClasse>(*this, Base()->XiRelationPartiesDeClasse(),
                                                       ANumeroRelationPartiesDeClasse,
                                                       [&](auto& r) { r.Obligatoire = AObligatoire; });
}

ComPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    std::span<const uint32_t> ATableauRelationsPartiesDeClasse, bool AObligatoire, TypeOptionOperationTableau AOption) {
    // One base transaction: a raised summary undoes the elements done before the failure too.
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiRelationPartiesDeClasse(), false, ATableauRelationsPartiesDeClasse, AOption,
                                   CT_ToutesExceptions, [&](uint32_t n) { ModifierObligatoire(n, AObligatoire); }, false);
    });
    return resultat;
}

void TServiceRelationPartiesDeClasse::ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse,
                                                               bool ACreationManuelle) {
    ModifierLienRessource<TypeRelationPartiesDeClasse>(*this, Base()->XiRelationPartiesDeClasse(),
                                                       ANumeroRelationPartiesDeClasse,
                                                       [&](auto& r) { r.CreationManuelle = ACreationManuelle; });
}

ComPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierCreationManuelleTableau(
    std::span<const uint32_t> ATableauRelationsPartiesDeClasse, bool ACreationManuelle,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationPartiesDeClasse(), false, ATableauRelationsPartiesDeClasse, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { ModifierCreationManuelle(n, ACreationManuelle); },
                           false);
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
    SupprimerLienRessource(*this, Base()->XiRelationPartiesDeClasse(), ANumeroRelationPartiesDeClasse);
}

ComPtr<IResultat> TServiceRelationPartiesDeClasse::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsPartiesDeClasse, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiRelationPartiesDeClasse(), true, ATableauRelationsPartiesDeClasse, AOption,
                                   CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return resultat;
}

// A staff member's resources ----------------------------------------------------------------

void TServiceRelationPersonnelRessource::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationPersonnelRessource();
    const std::vector<TXiClientServeur_*> ressources = TablesRessourcesLiens(b);
    EnregistrerService(IServiceRelationPersonnelRessource::Declaration(), 10,
                       {{u"Creer", u"ANumeroPersonnel", b->XiPersonnel()},
                        {u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources},
                        {u"Creer", u"ANumeroCree", t},
                        {u"AffecterLesResourcesAuPersonnel", u"ATableauRessources.Elements", nullptr, false,
                         u"AGenreRessource", ressources},
                        {u"AffecterLesResourcesAuPersonnel", u"ANumeroPersonnel", b->XiPersonnel()},
                        {u"Supprimer", u"ANumeroRelationPersonnelRessource", t},
                        {u"SupprimerTableau", u"ATableauRelationsPersonnelRessource.Elements", t}});
}

void TServiceRelationPersonnelRessource::Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
    TXiRelationPersonnelRessource* t = Base()->XiRelationPersonnelRessource();
    TypeRelationPersonnelRessource r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPersonnel = ANumeroPersonnel;
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    EnTransaction([&] { ANumeroCree = t->CreerArticle(r); });
}

ComPtr<IResultat> TServiceRelationPersonnelRessource::AffecterLesResourcesAuPersonnel(
    std::span<const uint32_t> ATableauRessources, TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
    TypeOptionOperationTableau AOption) {
    TXiRelationPersonnelRessource* t = Base()->XiRelationPersonnelRessource();
    std::set<uint32_t> actuelles;
    for (uint32_t l : t->NumerosRelationsDuPersonnel(ANumeroPersonnel)) {
        const TypeRelationPersonnelRessource& r = t->GetArticleExistant(l)->Contenu();
        if (r.GenreRessource == AGenreRessource) actuelles.insert(r.NumeroRessource);
    }
    const std::set<uint32_t> voulues(ATableauRessources.begin(), ATableauRessources.end());
    std::vector<uint32_t> aAjouter, aRetirer;
    std::ranges::set_difference(voulues, actuelles, std::back_inserter(aAjouter));
    std::ranges::set_difference(actuelles, voulues, std::back_inserter(aRetirer));

    ComPtr<IResultat> resultat;
    CreerResultatModificationTableauPartielle(int32_t(aAjouter.size() + aRetirer.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(t);
    // A failed addition has no link to name: it is recorded as 0.
    edition->SetSansControleExistence(true);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    auto element = [&](uint32_t ALien, const std::function<void()>& AOperation) {
        try {
            AOperation();
            edition->AjouterReussite();
        } catch (Exception& e) {
            edition->AjouterException(&e, ALien, continuer);
        }
    };
    EnTransaction([&] {
        for (uint32_t ressource : aAjouter)
            element(0, [&] {
                uint32_t cree = 0;
                Creer(ANumeroPersonnel, AGenreRessource, ressource, cree);
            });
        for (uint32_t ressource : aRetirer) {
            const uint32_t lien = t->ChercherRelation(ANumeroPersonnel, AGenreRessource, ressource);
            element(lien, [&] { Supprimer(lien); });
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceRelationPersonnelRessource::Supprimer(uint32_t ANumeroRelationPersonnelRessource) {
    SupprimerLienRessource(*this, Base()->XiRelationPersonnelRessource(), ANumeroRelationPersonnelRessource, true);
}

ComPtr<IResultat> TServiceRelationPersonnelRessource::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsPersonnelRessource, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationPersonnelRessource(), true, ATableauRelationsPersonnelRessource, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

// Incompatible teachers ---------------------------------------------------------------------

void TServiceRelationProfsIncompatibles::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationProfsIncompatibles();
    EnregistrerService(IServiceRelationProfsIncompatibles::Declaration(), 10,
                       {{u"Creer", u"ANumeroProf1", b->XiProfesseur()},
                        {u"Creer", u"ANumeroProf2", b->XiProfesseur()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroRelationProfsIncompatibles", t},
                        {u"SupprimerTableau", u"ATableauRelationsProfsIncompatibles.Elements", t}});
}

void TServiceRelationProfsIncompatibles::Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) {
    TXiRelationProfsIncompatibles* t = Base()->XiRelationProfsIncompatibles();
    TypeRelationProfsIncompatibles r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProf1 = ANumeroProf1;
    r.NumeroProf2 = ANumeroProf2;
    EnTransaction([&] { ANumeroCree = t->CreerArticle(r); });
}

void TServiceRelationProfsIncompatibles::Supprimer(uint32_t ANumeroRelationProfsIncompatibles) {
    SupprimerLienRessource(*this, Base()->XiRelationProfsIncompatibles(), ANumeroRelationProfsIncompatibles);
}

ComPtr<IResultat> TServiceRelationProfsIncompatibles::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsProfsIncompatibles, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationProfsIncompatibles(), true, ATableauRelationsProfsIncompatibles, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
}

// A pupil's membership of a resource between two dates --------------------------------------

void TServiceRelationRessourceEleveBrv::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationRessourceEleve();
    EnregistrerService(IServiceRelationRessourceEleveBrv::Declaration(), 10,
                       {{u"CreerAvecDates", u"ANumeroRessource", nullptr, false, u"AGenreRessource",
                         TablesRessourcesLiens(b)},
                        {u"CreerAvecDates", u"ANumeroEleve", b->XiEleve()},
                        {u"CreerAvecDates", u"ANumeroCree", t},
                        {u"Modifier", u"ANumeroRelationRessourceEleve", t},
                        {u"Modifier", u"ARelationRessourceEleve", t, true},
                        {u"Detruire", u"ANumeroRelationRessourceEleve", t},
                        {u"DetruireTableau", u"ATableauRelationsRessourceEleve.Elements", t}});
}

void TServiceRelationRessourceEleveBrv::CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroEleve, const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                       uint32_t& ANumeroCree) {
    TXiRelationRessourceEleve* t = Base()->XiRelationRessourceEleve();
    TypeRelationRessourceEleve r{};
    t->RemplirArticleDefaut(r);
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenreRessource;
    r.NumeroEleve = ANumeroEleve;
    r.DateDebut = ADateDebut;
    r.DateFin = ADateFin;
    EnTransaction([&] { ANumeroCree = t->CreerArticle(r); });
}

void TServiceRelationRessourceEleveBrv::Modifier(uint32_t ANumeroRelationRessourceEleve,
                                                 TypeRelationRessourceEleve& ARelationRessourceEleve) {
    TXiRelationRessourceEleve* t = Base()->XiRelationRessourceEleve();
    TypeRelationRessourceEleve actuelle{};
    if (!t->TryLireArticle(ANumeroRelationRessourceEleve, actuelle)) LeverArticleInexistant(t);
    ARelationRessourceEleve.Ident = actuelle.Ident;
    EnTransaction([&] { t->ModifierArticle(ANumeroRelationRessourceEleve, ARelationRessourceEleve); });
}

void TServiceRelationRessourceEleveBrv::Detruire(uint32_t ANumeroRelationRessourceEleve) {
    SupprimerLienRessource(*this, Base()->XiRelationRessourceEleve(), ANumeroRelationRessourceEleve, true);
}

ComPtr<IResultat> TServiceRelationRessourceEleveBrv::DetruireTableau(
    std::span<const uint32_t> ATableauRelationsRessourceEleve, TypeOptionOperationTableau AOption) {
    // Its summary is that of a modification.
    return ExecuterTableau(Base()->XiRelationRessourceEleve(), false, ATableauRelationsRessourceEleve, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Detruire(n); });
}
