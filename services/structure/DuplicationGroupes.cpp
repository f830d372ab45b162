#include "services/structure/DuplicationGroupes.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/structure/ServiceGroupe.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>
#include <set>

namespace {

constexpr uint32_t DernierNumeroDuplication = 99;
constexpr size_t LongueurNomPartitionDuplication = 12;
constexpr size_t LongueurNomPartieDuplication = 16;
constexpr size_t LongueurNomGroupeDuplication = 20;

bool EstChiffreDuplication(char16_t c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void LeverAucunNomLibre(TBaseXiBrv* ABase, uint32_t AGroupe) {
    throw EOperationNonApplicable(
        Format(u"Aucun nom libre pour la copie du groupe %s", ABase->XiGroupe()->GetNomGroupe(AGroupe, true).c_str()));
}

// The first free numbered name from APremier on; none when every candidate is taken.
template <class TLibre>
std::optional<String> PremierNomNumeroteLibre(const String& ABase, size_t ALongueur, uint32_t APremier, TLibre ALibre) {
    for (uint32_t n = std::max<uint32_t>(APremier, 1); n <= DernierNumeroDuplication; ++n) {
        std::optional<String> nom = NomNumeroteGroupe(ABase, ALongueur, n);
        if (!nom) break;
        if (ALibre(*nom)) return nom;
    }
    return std::nullopt;
}

} // namespace

std::optional<String> NomNumeroteGroupe(const String& ABase, size_t ALongueur, uint32_t ANumero, size_t ANbChiffres) {
    uint64_t limite = 1;
    for (size_t i = 0; i < ANbChiffres && limite <= ANumero; ++i) limite *= 10;
    if (ANbChiffres >= ALongueur || ANumero >= limite) return std::nullopt;
    String base = ABase;
    const size_t souligne = base.rfind(u'_');
    if (souligne != String::npos && souligne + 1 < base.size() &&
        std::all_of(base.begin() + souligne + 1, base.end(), EstChiffreDuplication))
        base.resize(souligne);
    if (base.size() > ALongueur - ANbChiffres - 1) base.resize(ALongueur - ANbChiffres - 1);
    String chiffres = UIntToStr(ANumero);
    if (chiffres.size() < ANbChiffres) chiffres.insert(0, ANbChiffres - chiffres.size(), u'0');
    return base + u"_" + chiffres;
}

TBaseXiBrv* TDuplicationGroupes::Base() const { return FService->Base(); }

uint32_t TDuplicationGroupes::DupliquerGroupe(uint32_t ASource, const String& ANouveauNom,
                                              TAssociationPartitions& AAssociation, bool ACreeParTLX) {
    TBaseXiBrv* b = Base();
    TXiGroupe* groupes = b->XiGroupe();
    TypeGroupe source;
    if (ASource == 0 || !groupes->TryLireArticle(ASource, source)) return 0;
    uint32_t cree = 0;
    FService->EnTransaction([&] {
        TXiPartieDeClasse* parties = b->XiPartieDeClasse();
        TXiPartition* partitions = b->XiPartition();
        ComPtr<IServicePartition> servicePartitions;
        ComPtr<IServicePartieDeClasse> serviceParties;
        std::vector<uint32_t> composantesSource = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(ASource);
        std::sort(composantesSource.begin(), composantesSource.end());
        std::vector<uint32_t> nouvellesParties;
        bool partitionCreee = false;
        for (uint32_t numeroPartie : composantesSource) {
            TypePartieDeClasse partie;
            TypePartition partition;
            if (!parties->TryLireArticle(numeroPartie, partie) ||
                !partitions->TryLireArticle(partie.NumeroPartition, partition))
                continue;
            if (!servicePartitions) {
                GetServicePartition(FService->GetListeProxiesServices(), servicePartitions);
                GetServicePartieDeClasse(FService->GetListeProxiesServices(), serviceParties);
            }
            uint32_t nouvelle = 0;
            if (auto it = AAssociation.find(partie.NumeroPartition); it != AAssociation.end()) {
                nouvelle = it->second;
            } else {
                std::set<String> noms;
                for (uint32_t p : partitions->NumerosPartitionsDeLaClasse(partie.NumeroClasse)) {
                    TypePartition autre;
                    if (partitions->TryLireArticle(p, autre)) noms.insert(autre.Nom);
                }
                const std::optional<String> nom = PremierNomNumeroteLibre(
                    partition.Nom, LongueurNomPartitionDuplication, 1, [&](const String& N) { return !noms.contains(N); });
                if (!nom) LeverAucunNomLibre(b, ASource);
                servicePartitions->Creer(*nom, partie.NumeroClasse, GAPAucun, partition.Gaev, nouvelle);
                AAssociation[partie.NumeroPartition] = nouvelle;
                partitionCreee = true;
            }
            TypePartition cible;
            partitions->LireArticle(nouvelle, cible);
            // A partition numbered "…_03" numbers its parts from 3.
            uint32_t premier = 1;
            if (cible.Nom.size() > 2 && EstChiffreDuplication(cible.Nom[cible.Nom.size() - 2]) &&
                EstChiffreDuplication(cible.Nom.back()))
                premier = uint32_t((cible.Nom[cible.Nom.size() - 2] - u'0') * 10 + (cible.Nom.back() - u'0'));
            std::set<String> nomsParties;
            for (uint32_t p : parties->NumerosPartiesDeLaPartition(nouvelle)) {
                TypePartieDeClasse autre;
                if (parties->TryLireArticle(p, autre)) nomsParties.insert(autre.Nom);
            }
            const std::optional<String> nom = PremierNomNumeroteLibre(
                partie.Nom, LongueurNomPartieDuplication, premier, [&](const String& N) { return !nomsParties.contains(N); });
            if (!nom) LeverAucunNomLibre(b, ASource);
            uint32_t creee = 0;
            serviceParties->CreerParGenerationAuto(*nom, partie.NumeroClasse, nouvelle, GAPAucun, 0, creee);
            nouvellesParties.push_back(creee);
        }

        auto libre = [&](const String& N) { return groupes->ChercherParNomTlx(N) == 0 && groupes->ChercherParNomVarenta(N) == 0; };
        String nomTlx, nomVarenta;
        if (!ANouveauNom.empty() && partitionCreee && libre(ANouveauNom)) {
            nomTlx = nomVarenta = ANouveauNom;
        } else {
            bool trouve = false;
            for (uint32_t d = 1; d <= DernierNumeroDuplication && !trouve; ++d) {
                const std::optional<String> t =
                    NomNumeroteGroupe(ANouveauNom.empty() ? source.NomTlx : ANouveauNom, LongueurNomGroupeDuplication, d);
                const std::optional<String> v = NomNumeroteGroupe(ANouveauNom.empty() ? source.NomVarenta : ANouveauNom,
                                                                  LongueurNomGroupeDuplication, d);
                if (!t || !v || !libre(*t) || (*v != *t && groupes->ChercherParNomVarenta(*v) != 0)) continue;
                nomTlx = *t;
                nomVarenta = *v;
                trouve = true;
            }
            if (!trouve) LeverAucunNomLibre(b, ASource);
        }
        TypeGroupe g;
        groupes->RemplirArticleDefaut(g);
        g.NomTlx = nomTlx;
        g.NomVarenta = nomVarenta;
        g.CreeDansTlx = ACreeParTLX;
        g.NumeroNiveau = source.NumeroNiveau;
        g.NumeroContrat = source.NumeroContrat;
        g.GenreNotation = source.GenreNotation;
        g.MAJAutoDepuisTlx = source.MAJAutoDepuisTlx;
        g.EstExtrait = true;
        FService->CreerSurModele(g, cree);
        // The new parts are plain component rows: the copy keeps the level, grading kind and
        // contract copied from its source.
        if (!nouvellesParties.empty()) {
            ComPtr<IServiceRelationGroupeComposante> composantes;
            GetServiceDeListe(FService->GetListeProxiesServices(), composantes);
            std::sort(nouvellesParties.begin(), nouvellesParties.end());
            for (uint32_t p : nouvellesParties) {
                uint32_t relation = 0;
                composantes->Creer(cree, p, PartieDivision, relation);
            }
        }
    });
    return cree;
}

std::vector<uint32_t> TDuplicationGroupes::Fraterie(uint32_t AGroupe) {
    TypeEnsembleCardinal soeurs = Base()->RequetesGroupe()->GroupesDesPartiesSoeurs(AGroupe);
    soeurs.Remove(AGroupe);
    std::vector<uint32_t> r;
    for (uint32_t s : soeurs) r.push_back(s);
    return r;
}

void TDuplicationGroupes::DupliquerFraterie(uint32_t ASource, const String& ANouveauNom, bool ACreeParTLX,
                                            TCardinalDynArray& AGroupesModeles, TCardinalDynArray& AGroupesCrees) {
    AGroupesModeles.clear();
    AGroupesCrees.clear();
    FService->EnTransaction([&] {
        TAssociationPartitions association;
        const std::vector<uint32_t> soeurs = Fraterie(ASource);
        AGroupesModeles.push_back(ASource);
        AGroupesModeles.insert(AGroupesModeles.end(), soeurs.begin(), soeurs.end());
        for (uint32_t g : AGroupesModeles)
            AGroupesCrees.push_back(DupliquerGroupe(g, ANouveauNom, association, ACreeParTLX));
    });
}

std::vector<uint32_t> TDuplicationGroupes::RepresentantsDesFamilles(std::span<const uint32_t> AGroupes) {
    std::set<uint32_t> restants(AGroupes.begin(), AGroupes.end());
    for (uint32_t g : AGroupes) {
        if (!restants.contains(g)) continue;
        for (uint32_t s : Fraterie(g)) restants.erase(s);
    }
    return std::vector<uint32_t>(restants.begin(), restants.end());
}

void TDuplicationGroupes::Identifier(uint32_t AGroupe1, uint32_t AGroupe2, const TypeDomaine& ADomaine,
                                     bool ASupprimerLiens) {
    TBaseXiBrv* b = Base();
    for (uint32_t g : {AGroupe1, AGroupe2})
        if (g != 0 && !b->XiGroupe()->Existe(g)) throw EExceptionArticleInexistant(b->XiGroupe(), g);
    // A group merged into itself stays as it is: deleting the merged group would take it away,
    // with its place in its courses.
    if (AGroupe1 == AGroupe2) return;
    FService->EnTransaction([&] {
        TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        std::vector<uint32_t> cours;
        if (AGroupe2 != 0)
            for (uint32_t lien : relations->NumerosRelationsDeLaRessourceParStatut(Groupe, AGroupe2, {EnseignementNormal},
                                                                                 ADomaine, false)) {
                TypeRelationCoursRessource l;
                relations->LireArticle(lien, l);
                TypeCours c;
                if (!b->XiCours()->TryLireArticle(l.NumeroCours, c) || c.Parente == CoursPere) continue;
                if ((l.DomaineRelation * ADomaine * annee).EstVide()) continue;
                cours.push_back(l.NumeroCours);
            }
        if (!cours.empty() && AGroupe1 != 0) {
            if (ASupprimerLiens) DelierPartiesGenantes(AGroupe1, cours, ADomaine);
            // Through the course service, which tells the courses' and the groups' observers.
            ComPtr<IServiceCours> ressources;
            GetServiceDeListe(FService->GetListeProxiesServices(), ressources);
            const TypeRefusMultiple refus = ressources->ModifierRessources(
                cours, Groupe, {AGroupe2}, {AGroupe1}, TypeDomaineHebdomadaire(ADomaine), {cSansAjouterAuPere});
            if (!refus.empty()) {
                ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
                r->Declencher();
            }
        }
        if (AGroupe2 != 0) FService->Supprimer(AGroupe2);
    });
}

void TDuplicationGroupes::DelierPartiesGenantes(uint32_t AGroupe1, const std::vector<uint32_t>& ACours,
                                                const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    ComPtr<IServiceSubstitut> substituts;
    GetServiceSubstitut(FService->GetListeProxiesServices(), substituts);
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    try {
        TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
        TXiRelationPartiesDeClasse* liens = b->XiRelationPartiesDeClasse();
        const std::vector<uint32_t> partiesGroupe = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(AGroupe1);
        std::set<uint32_t> partiesGenantes;
        for (uint32_t numero : ACours) {
            TypeCours c;
            b->XiCours()->LireArticle(numero, c);
            std::vector<uint32_t> genants;
            if (c.Etat == Impose || c.Etat == Pose) {
                // The group's copy at the course's place meets what the course itself meets
                // there, the course's own resources counted.
                TypePlaceEtDuree emplacement;
                b->XiCours()->GetPlaceEtDuree(numero, emplacement);
                emplacement.Domaine = emplacement.Domaine * ADomaine;
                TAnalyseurSuperposition analyseur(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
                analyseur.ChercherGenants(numero, emplacement, {});
                for (uint32_t g : analyseur.GetListeGenantsSimples())
                    if (g != numero) genants.push_back(g);
            } else if (c.Parente == CoursFils) {
                for (uint32_t f : b->XiCours()->NumerosCoursFils(c.NumeroCoursPere))
                    if (f != numero) genants.push_back(f);
            }
            for (uint32_t g : genants)
                for (uint32_t lien : relations->NumerosRelationsDuCoursParGenreSurDomaine(g, PartieDivision, ADomaine)) {
                    TypeRelationCoursRessource l;
                    relations->LireArticle(lien, l);
                    partiesGenantes.insert(l.NumeroRessource);
                }
        }
        ComPtr<IServiceGestionParties> gestion;
        for (uint32_t r : partiesGenantes)
            for (uint32_t s : partiesGroupe) {
                const uint32_t lien = liens->ChercherRelation(r, s);
                if (lien == 0) continue;
                TypeRelationPartiesDeClasse l;
                liens->LireArticle(lien, l);
                if (l.Obligatoire) continue;
                if (!gestion) GetServiceGestionParties(FService->GetListeProxiesServices(), gestion);
                gestion->DelierLesParties(r, s);
            }
    } catch (...) {
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
}
