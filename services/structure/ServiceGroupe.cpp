// The groups of pupils and their deletion with everything that names them.
//
// Each kind of dependant is found through the key of the reference its table declares to the
// group (no table walked) and goes through the service that owns it, in the order the deletion
// fixes; a kind with nothing for the group calls nobody, a kind whose owner this server does not
// declare yet refuses the deletion whole ("Service non recensé") and nothing is lost.

#include "services/letters/ServiceCorrespondance.h"
#include "services/structure/ServiceGroupe.h"
#include "declarations/subjects/ServicesMatieres.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/structure/DuplicationGroupes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

TLX_CLASS_IMPL(TServiceGroupe)

void TServiceGroupe::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* g = b->XiGroupe();
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(IServiceGroupe::Declaration(),
                                                                       {{u"ANumeroGroupe", g},
                                                                        {u"ANumeroCree", g},
                                                                        {u"ATableauGroupes", g},
                                                                        {u"ANumeroGroupeSrc", g},
                                                                        {u"ANumeroGroupe1", g},
                                                                        {u"ANumeroGroupe2", g},
                                                                        {u"ANumeroGroupeGEP", b->XiGroupeGEP()},
                                                                        {u"ATableauGroupesGEP", b->XiGroupeGEP()},
                                                                        {u"ANumeroNiveau", b->XiNiveau()},
                                                                        {u"ANumeroContrat", b->XiContrat()},
                                                                        {u"ANumeroClasse", b->XiClasse()}},
                                                                       {{u"AGroupe", g}});
    // The copies' arrays hold article numbers too: the groups a family's copy gives back and the
    // partition map a copy fills and is given again travel as idents, or a client holding its own
    // copy of the tables reads other groups and hands back other partitions.
    articles.push_back({u"Dupliquer", u"AAnciennesPartitions.Elements", b->XiPartition()});
    articles.push_back({u"Dupliquer", u"ANouvellesPartitions.Elements", b->XiPartition()});
    articles.push_back({u"DupliquerFraterie", u"AGroupesModeles.Elements", g});
    articles.push_back({u"DupliquerFraterie", u"AGroupesCrees.Elements", g});
    EnregistrerService(IServiceGroupe::Declaration(), 10, articles);
}

TXiGroupe* TServiceGroupe::Table() const { return Base()->XiGroupe(); }

void TServiceGroupe::ModifierChamp(uint32_t ANumeroGroupe, const std::function<void(TypeGroupe&)>& AChangement) {
    VerifierModificationAutorisee(Table(), ANumeroGroupe);
    TypeGroupe g;
    Table()->LireArticle(ANumeroGroupe, g);
    AChangement(g);
    Table()->ModifierArticle(ANumeroGroupe, g);
}

ComPtr<IResultat> TServiceGroupe::Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] { r = ExecuterTableau(Table(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation); });
    return r;
}

void TServiceGroupe::CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(AGroupe);
}

void TServiceGroupe::Creer(const String& ANom, bool ACreeParTLX, bool AMAJAutoDepuisTLX, uint32_t& ANumeroCree) {
    TXiGroupe* t = Table();
    TypeGroupe g;
    t->RemplirArticleDefaut(g);
    if (ACreeParTLX) {
        g.NomTlx = ANom;
        g.NomVarenta = t->NomVarentaLibre(ANom, 0);
    } else {
        g.NomTlx = t->NomTlxLibre(ANom, 0);
        g.NomVarenta = ANom;
    }
    g.CreeDansTlx = ACreeParTLX;
    g.MAJAutoDepuisTlx = AMAJAutoDepuisTLX;
    g.GenreNotation = TypeGenreNotation::Aucun;
    if (ACreeParTLX) g.NumeroNiveau = Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(g.NomTlx);
    ANumeroCree = t->CreerArticle(g);
}

void TServiceGroupe::CreerParRepartition(const String& ANom, uint32_t& ANumeroCree) {
    TXiGroupe* t = Table();
    TypeGroupe g;
    t->RemplirArticleDefaut(g);
    g.NomTlx = ANom;
    g.NomVarenta = t->NomVarentaLibre(ANom, 0);
    g.CreeDansTlx = true;
    g.MAJAutoDepuisTlx = false;
    g.CreeParRepartition = true;
    g.NumeroNiveau = Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(g.NomTlx);
    // CreerArticle checks the level, contract and imported group the record designates.
    ANumeroCree = t->CreerArticle(g);
}

void TServiceGroupe::CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiGroupeGEP()->VerifierArticle(ANumeroGroupeGEP, false);
    EnTransaction([&] {
        TypeEnsembleCardinal classes;
        bool uniques = true;
        b->RequetesStructuresGEP()->ClassesDuGroupeGEP(ANumeroGroupeGEP, classes, uniques);
        if (!uniques)
            throw EOperationNonApplicable(u"Des classes du groupe Sconet n'ont pas de correspondance dans TLX");
        TypeGroupeGEP gep;
        b->XiGroupeGEP()->LireArticle(ANumeroGroupeGEP, gep);
        Creer(gep.Nom, true, false, ANumeroCree);
        const String nom = Table()->GetNomGroupe(ANumeroCree, true);
        ComPtr<IServicePartition> partitions;
        ComPtr<IServicePartieDeClasse> parties;
        ComPtr<IServiceGestionGroupe> composantes;
        for (uint32_t classe : classes) {
            if (!partitions) {
                GetServicePartition(GetListeProxiesServices(), partitions);
                GetServicePartieDeClasse(GetListeProxiesServices(), parties);
                GetServiceGestionGroupe(GetListeProxiesServices(), composantes);
            }
            uint32_t partition = b->XiPartition()->PartitionSconetDeLaClasse(classe);
            if (partition == 0) partitions->Creer(u"SIECLE", classe, GAPSconet, false, partition);
            uint32_t partie = 0;
            for (uint32_t p : b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition)) {
                TypePartieDeClasse q;
                b->XiPartieDeClasse()->LireArticle(p, q);
                if (q.Nom == nom) {
                    partie = p;
                    break;
                }
            }
            if (partie == 0) parties->CreerParGenerationAuto(nom, classe, partition, GAPSconet, 0, partie);
            composantes->AjouterUneComposanteAuGroupe(ANumeroCree, partie, PartieDivision, false, true);
        }
        if (!b->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(ANumeroCree, ANumeroGroupeGEP))
            throw EErreurAnormale(u"Groupe Sconet et TLX incompatibles");
        bool renomme = false;
        EtablirCorrespondanceGroupeGEP(ANumeroCree, ANumeroGroupeGEP, false, renomme);
    });
}

ComPtr<IResultat> TServiceGroupe::CreerDepuisGroupesGEPTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    // A table of creations: its failures are reported as such, each named by its imported group.
    EnTransaction([&] {
        r = ExecuterTableauCreation(Base()->XiGroupeGEP(), ATableauGroupesGEP, AOption, [&](uint32_t n) {
            uint32_t cree = 0;
            CreerDepuisGroupeGEP(n, cree);
        });
    });
    return r;
}

void TServiceGroupe::Dupliquer(uint32_t ANumeroGroupeSrc, const String& ANouveauNom, bool ACreeParTLX,
                              TCardinalDynArray& AAnciennesPartitions, TCardinalDynArray& ANouvellesPartitions,
                              uint32_t& ANumeroCree) {
    if (AAnciennesPartitions.size() != ANouvellesPartitions.size())
        throw EArgumentInvalide(u"Les tableaux de partitions n'ont pas la même taille");
    TDuplicationGroupes::TAssociationPartitions association;
    for (size_t i = 0; i < AAnciennesPartitions.size(); ++i)
        association[AAnciennesPartitions[i]] = ANouvellesPartitions[i];
    ANumeroCree = TDuplicationGroupes(this).DupliquerGroupe(ANumeroGroupeSrc, ANouveauNom, association, ACreeParTLX);
    AAnciennesPartitions.clear();
    ANouvellesPartitions.clear();
    for (const auto& [ancienne, nouvelle] : association) {
        AAnciennesPartitions.push_back(ancienne);
        ANouvellesPartitions.push_back(nouvelle);
    }
}
void TServiceGroupe::DupliquerFraterie(uint32_t ANumeroGroupeSrc, const String& ANouveauNom, bool ACreeParTLX,
                                       TCardinalDynArray& AGroupesModeles, TCardinalDynArray& AGroupesCrees) {
    TDuplicationGroupes(this).DupliquerFraterie(ANumeroGroupeSrc, ANouveauNom, ACreeParTLX, AGroupesModeles,
                                                AGroupesCrees);
}
ComPtr<IResultat> TServiceGroupe::DupliquerFraterieTableau(std::span<const uint32_t> ATableauGroupes, bool ACreeParTLX,
                                                           TypeOptionOperationTableau AOption) {
    TDuplicationGroupes duplication(this);
    const std::vector<uint32_t> familles = duplication.RepresentantsDesFamilles(ATableauGroupes);
    // A table of creations: its failures are reported as such, each named by its source group.
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableauCreation(Table(), familles, AOption, [&](uint32_t n) {
            TCardinalDynArray modeles, crees;
            duplication.DupliquerFraterie(n, u"", ACreeParTLX, modeles, crees);
        });
    });
    return r;
}
void TServiceGroupe::Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine,
                                bool ASupprimerLiens) {
    TDuplicationGroupes(this).Identifier(ANumeroGroupe1, ANumeroGroupe2, ADomaine, ASupprimerLiens);
}

void TServiceGroupe::ModifierNomTLX(uint32_t ANumeroGroupe, const String& ANomTLX) {
    TXiGroupe* t = Table();
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) {
        // The marks product's name follows when it was the timetable name or was made free from it
        // (ignoring case); a name of its own stays.
        if (AnsiSameText(g.NomVarenta, g.NomTlx) || AnsiSameText(g.NomVarenta, t->NomVarentaLibre(g.NomTlx, ANumeroGroupe)))
            g.NomVarenta = t->NomVarentaLibre(ANomTLX, ANumeroGroupe);
        g.NomTlx = ANomTLX;
    });
}

void TServiceGroupe::ModifierNomVARENTA(uint32_t ANumeroGroupe, const String& ANomVARENTA) {
    TXiGroupe* t = Table();
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) {
        if (!g.CreeDansTlx) g.NomTlx = t->NomTlxLibre(ANomVARENTA, ANumeroGroupe);
        g.NomVarenta = ANomVARENTA;
    });
}

ComPtr<IResultat> TServiceGroupe::ReinitialiserNomVARENTATableau(std::span<const uint32_t> ATableauGroupes,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauGroupes, false, AOption, [&](uint32_t n) {
        ModifierNomVARENTA(n, Table()->NomVarentaLibre(Table()->GetNomGroupe(n, true), n));
    });
}

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.Effectif = AEffectif; });
}
ComPtr<IResultat> TServiceGroupe::ModifierEffectifTableau(std::span<const uint32_t> ATableauGroupes, uint32_t AEffectif,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauGroupes, false, AOption, [&](uint32_t n) { ModifierEffectif(n, AEffectif); });
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.NumeroNiveau = ANumeroNiveau; });
}
ComPtr<IResultat> TServiceGroupe::ModifierNiveauTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroNiveau,
                                                        TypeOptionOperationTableau AOption) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    return Tableau(ATableauGroupes, false, AOption, [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau); });
}

void TServiceGroupe::ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
    Base()->XiGroupeGEP()->VerifierArticle(ANumeroGroupeGEP, true);
    const String nom = Base()->RequetesVisuGroupeGEP()->NomGroupeGEP(ANumeroGroupeGEP);
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) {
        g.NumeroGroupeGEP = ANumeroGroupeGEP;
        g.NomGroupeGEP = nom;
    });
}

void TServiceGroupe::EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                                                    bool ARenommerLeGroupe, bool& ANomPrevuModifie) {
    TBaseXiBrv* b = Base();
    ANomPrevuModifie = false;
    b->XiGroupeGEP()->VerifierArticle(ANumeroGroupeGEP, true);
    VerifierModificationAutorisee(Table(), ANumeroGroupe);
    EnTransaction([&] {
        TypeGroupeGEP gep{};
        if (ANumeroGroupeGEP != 0) b->XiGroupeGEP()->LireArticle(ANumeroGroupeGEP, gep);
        ComPtr<IServiceRelationCoursServiceGEP> services;
        GetServiceRelationCoursServiceGEP(GetListeProxiesServices(), services);
        services->SupprimerCorrespondancesRessourcesLieesA(Groupe, ANumeroGroupe, ANumeroGroupe, true, false);
        if (Table()->GetNumeroGroupeGEP(ANumeroGroupe) != 0)
            throw EErreurAnormale(u"Le groupe TLX est toujours en correspondance");
        if (ANumeroGroupeGEP != 0 && !gep.Traite) {
            ComPtr<IServiceGroupeGEP> groupesGEP;
            GetServiceGroupeGEP(GetListeProxiesServices(), groupesGEP);
            groupesGEP->ModifierTraite(ANumeroGroupeGEP, true);
        }
        if (ARenommerLeGroupe) {
            // The group's own name (in another case) leaves the national name free for it.
            const String nom = Table()->NomTlxLibre(gep.Nom, ANumeroGroupe);
            ANomPrevuModifie = nom != gep.Nom;
            ModifierNomTLX(ANumeroGroupe, nom);
        }
        TRequetesStructuresGEP::TypeCorrespondancePartiesDivisions parties;
        if (!b->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP, parties))
            throw EOperationNonApplicable(u"Les groupes TLX et Sconet sont incompatibles.");
        if (!parties.empty()) {
            ComPtr<IServicePartieDeClasse> servicePartie;
            GetServicePartieDeClasse(GetListeProxiesServices(), servicePartie);
            for (const auto& [partie, division] : parties) servicePartie->ModifierDivisionGEP(partie, division, true);
        }
        ModifierGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP);
    });
}

void TServiceGroupe::ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const String& ANomGroupeGEP) {
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.NomGroupeGEP = ANomGroupeGEP; });
}

ComPtr<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> tous, groupes;
    Table()->TousLesNumeros(tous);
    for (uint32_t n : tous)
        if (Table()->EstModifiable(n)) groupes.push_back(n);
    return Tableau(groupes, true, AOption, [&](uint32_t n) { ModifierNomGroupeGEP(n, String()); });
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
    Base()->XiContrat()->VerifierArticle(ANumeroContrat, true);
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.NumeroContrat = ANumeroContrat; });
}
ComPtr<IResultat> TServiceGroupe::ModifierContratTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroContrat,
                                                         TypeOptionOperationTableau AOption) {
    Base()->XiContrat()->VerifierArticle(ANumeroContrat, true);
    return Tableau(ATableauGroupes, false, AOption, [&](uint32_t n) { ModifierContrat(n, ANumeroContrat); });
}

bool TServiceGroupe::ContratsSuivis() const {
    TBaseXiBrv* b = Base();
    TypeEtablissementBase principal;
    if (!b->XiEtablissementBase()->TryLireArticle(b->XiEtablissementBase()->NumeroEtablissementPrincipal(), principal))
        return false;
    TypeEtablissement etablissement;
    if (!b->XiEtablissement()->TryLireArticle(principal.NumeroEtablissement, etablissement)) return false;
    return principal.OrigineConstruction == OC_STSWEB && etablissement.Statut == SE_Prive;
}

void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
    VerifierModificationAutorisee(Table(), ANumeroGroupe);
    if (!ContratsSuivis()) return;
    uint32_t contrat = 0;
    TypeGroupe g;
    Table()->LireArticle(ANumeroGroupe, g);
    if (!Base()->RequetesContrat()->ContratDuGroupe(ANumeroGroupe, contrat) && contrat != g.NumeroContrat)
        ModifierContrat(ANumeroGroupe, contrat);
}

ComPtr<IResultat> TServiceGroupe::MettreAJourContratTableauSiNecessaire(std::span<const uint32_t> ATableauGroupes,
                                                                        TypeOptionOperationTableau AOption) {
    return Tableau(ATableauGroupes, false, AOption, [&](uint32_t n) { MettreAJourContratSiNecessaire(n); });
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
    Base()->XiClasse()->VerifierArticle(ANumeroClasse, true);
    if (!ContratsSuivis() || ANumeroClasse == 0) return;
    const TypeEnsembleCardinal groupes = Base()->RequetesGroupe()->GroupesDeLaClasse(ANumeroClasse);
    const std::vector<uint32_t> liste = groupes.GetItems();
    MettreAJourContratTableauSiNecessaire(liste, OOT_ContinuerSiErreur);
}

void TServiceGroupe::ModifierMAJAutoDepuisTLX(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTLX) {
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.MAJAutoDepuisTlx = AMAJAutoDepuisTLX; });
}

void TServiceGroupe::ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) {
    ModifierChamp(ANumeroGroupe, [&](TypeGroupe& g) { g.GenreNotation = AGenreNotation; });
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
    VerifierModificationAutorisee(Table(), ANumeroGroupe);
    TBaseXiBrv* b = Base();
    TypeGenreNotation genre = TypeGenreNotation::Aucun;
    bool premier = true;
    for (uint32_t c : b->RequetesGroupe()->ClassesDuGroupe(ANumeroGroupe)) {
        TypeClasse classe;
        b->XiClasse()->LireArticle(c, classe);
        if (premier) genre = classe.GenreNotation;
        else if (classe.GenreNotation != genre) genre = TypeGenreNotation::Multiple;
        premier = false;
    }
    ModifierGenreNotation(ANumeroGroupe, genre);
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe) {
    VerifierSuppressionAutorisee(Table(), ANumeroGroupe);
    EnTransaction([&] {
        SupprimerDependants(ANumeroGroupe);
        Table()->Supprimer(ANumeroGroupe);
    });
}

void TServiceGroupe::SupprimerDependants(uint32_t ANumeroGroupe) {
    TBaseXiBrv* b = Base();
    auto de = [&](TXiClientServeur_* ATable) { return ReferencantsDeLaPersonne(Table(), ANumeroGroupe, ATable); };
    auto supprimerTableau = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable, TypeOptionOperationTableau AOption) {
        const auto liste = de(ATable);
        AppelerSiReferencants<I>(*this, liste, [&](I* s) { s->SupprimerTableau(liste, AOption); });
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;

    supprimerTableau(std::type_identity<IServiceRelationFamille>{}, b->XiRelationFamille(), annuler);
    {
        // The group's components go with it, through their service.
        const auto composantes = b->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(ANumeroGroupe);
        AppelerSiReferencants<IServiceRelationGroupeComposante>(
            *this, composantes, [&](auto* s) { s->SupprimerTableau(composantes, annuler); });
    }
    supprimerTableau(std::type_identity<IServicePublication>{}, b->XiPublication(), annuler);
    supprimerTableau(std::type_identity<IServiceInternetRelationActualitePublic>{}, b->XiInternetRelationActualitePublic(),
                     annuler);
    supprimerTableau(std::type_identity<IServiceInternetRelationEvenementPublic>{}, b->XiInternetRelationEvenementPublic(),
                     annuler);
    supprimerTableau(std::type_identity<IServiceService>{}, b->XiService(), annuler);
    supprimerTableau(std::type_identity<IServiceEvaluation>{}, b->XiEvaluation(), OOT_ContinuerSiErreur);
    supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{}, b->XiRelationPersonnelRessource(), annuler);
    // The group takes part in no week of its courses; a refusal ends the deletion.
    TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(b, Groupe, ANumeroGroupe);
    {
        const auto eleves = b->XiRelationRessourceEleve()->NumerosRelationsDeLaRessource(ANumeroGroupe, Groupe);
        AppelerSiReferencants<IServiceRelationRessourceEleveBrv>(*this, eleves, [&](auto* s) {
            for (uint32_t n : eleves) s->Detruire(n);
        });
    }
    TServiceCorrespondance::SupprimerCorrespondancesDeLaRessource(*this, b->XiCorrespondance(), GroupeTlx,
                                                                  Table()->IdentDeNumero(ANumeroGroupe), annuler);
    supprimerTableau(std::type_identity<IServiceRelationSessionDeStageRessource>{},
                     b->XiRelationSessionDeStageRessource(), annuler);
    supprimerTableau(std::type_identity<IServiceModificationRessource>{}, b->XiModificationRessource(), annuler);
}

ComPtr<IResultat> TServiceGroupe::SupprimerTableau(std::span<const uint32_t> ATableauGroupes,
                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauGroupes, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceGroupe::SupprimerTous(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> tous;
    Table()->TousLesNumeros(tous);
    return SupprimerTableau(tous, AOption);
}
