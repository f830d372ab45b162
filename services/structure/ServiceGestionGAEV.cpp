#include "services/structure/ServiceGestionGAEV.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceGestionGAEV)

namespace {

const char16_t* const NomsCausesGaev[] = {
    u"CRGAEV_PartieFixe",          u"CRGAEV_CoursMixte",
    u"CRGAEV_CoursSubstitutMixte", u"CRGAEV_GroupeMixte",
    u"CRGAEV_GroupePartiesMultiples", u"CRGAEV_CoursPartiesMultiples",
    u"CRGAEV_CoursSubstitutPartiesMultiples", u"CRGAEV_LiensCours",
    u"CRGAEV_LiensEleves",         u"CRGAEV_LiensSubstitutsGenants",
    u"CRGAEV_Autre"};

const TypeCausesRefusGAEV CausesGaevSubstituts{CRGAEV_CoursSubstitutMixte, CRGAEV_CoursSubstitutPartiesMultiples,
                                               CRGAEV_LiensSubstitutsGenants};

// The causes a part-link check's code bits stand for.
TypeCausesRefusGAEV CausesGaevDuLien(uint16_t ACode) {
    TypeCausesRefusGAEV c;
    if (ACode & 0x04) c.Include(CRGAEV_GroupePartiesMultiples);
    if (ACode & 0x10) c.Include(CRGAEV_CoursPartiesMultiples);
    if (ACode & 0x20) c.Include(CRGAEV_LiensCours);
    if (ACode & 0x40) c.Include(CRGAEV_LiensSubstitutsGenants);
    if (ACode & 0xFF8B) c.Include(CRGAEV_Autre);
    return c;
}

bool EstSubstitutGaev(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

// The parts and the pupils' dates in them, for the pupils shared by two parts of a partition.
bool PartiesPartagentUnEleveGaev(TXiRelationRessourceEleve* ALiens, uint32_t APartie, uint32_t AAutre) {
    const std::vector<uint32_t> autres = ALiens->NumerosRelationsDeLaRessource(AAutre, PartieDivision);
    for (uint32_t n : ALiens->NumerosRelationsDeLaRessource(APartie, PartieDivision)) {
        const TypeRelationRessourceEleve& a = ALiens->GetArticle(n, 1)->Contenu();
        for (uint32_t m : autres) {
            const TypeRelationRessourceEleve& b = ALiens->GetArticle(m, 1)->Contenu();
            if (a.NumeroEleve == b.NumeroEleve && a.DateDebut.Valeur <= b.DateFin.Valeur &&
                b.DateDebut.Valeur <= a.DateFin.Valeur)
                return true;
        }
    }
    return false;
}

// A pupil's dates in a resource, cut to the year, as sorted [start, end] pairs.
std::vector<std::pair<double, double>> DatesEleveGaev(TXiRelationRessourceEleve* ALiens, uint32_t AEleve,
                                                      TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                                      TDateTime AFin) {
    std::vector<std::pair<double, double>> dates;
    for (uint32_t n : ALiens->NumerosRelationsEleveRessourceSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin)) {
        const TypeRelationRessourceEleve& r = ALiens->GetArticle(n, 1)->Contenu();
        dates.emplace_back(std::max(r.DateDebut.Valeur, ADebut.Valeur), std::min(r.DateFin.Valeur, AFin.Valeur));
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

} // namespace

void TServiceGestionGAEV::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    EnregistrerService(IServiceGestionGAEV::Declaration(), 10,
                       {{u"ModifierGAEVDuCours", u"ANumeroCours", b->XiCours()},
                        {u"ModifierGAEVDuCours", u"ATableauPartitions.Elements", b->XiPartition()}});
    EnregistrerServiceLocal(IServiceIntegriteGAEV::IID);
}

bool TServiceGestionGAEV::EstBloquant(const TypeCausesRefusGAEV& ACauses, bool ASuppressionSubstituts) {
    if (ACauses.Empty()) return false;
    return !ASuppressionSubstituts || !(ACauses - CausesGaevSubstituts).Empty();
}

String TServiceGestionGAEV::MessageCauses(const TypeCausesRefusGAEV& ACauses, bool ASuppressionSubstituts) {
    String message;
    for (uint8_t c = CRGAEV_PartieFixe; c <= CRGAEV_Autre; ++c) {
        const auto cause = TypeCauseRefusGAEV(c);
        if (!ACauses.Contains(cause) || (ASuppressionSubstituts && CausesGaevSubstituts.Contains(cause))) continue;
        message += NomsCausesGaev[c];
    }
    return message;
}

TServiceGestionGAEV::TAnalyse TServiceGestionGAEV::AnalyserGAEV(uint32_t ACours, bool AArret,
                                                                bool ASuppressionSubstituts) {
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    TXiPartition* partitions = b->XiPartition();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    TAnalyse a;
    std::vector<uint32_t> aExaminer;
    std::set<uint32_t> examinees, analyses;
    auto bloque = [&] { return AArret && EstBloquant(a.Causes, ASuppressionSubstituts); };

    // A course's causes; its parts (those of its groups too) to examine when it does not block.
    auto analyserCours = [&](uint32_t C) {
        if (!analyses.insert(C).second) return;
        TypeCours c;
        cours->LireArticle(C, c);
        if (c.Parente == CoursPere) {
            a.Causes.Include(CRGAEV_Autre);
            return;
        }
        const bool substitut = EstSubstitutGaev(c.StatutCours);
        TypeCausesRefusGAEV causes;
        if (liens->NumerosRessourcesDuCoursParGenreSurDomaine(C, Classe, annee).Count() > 0)
            causes.Include(substitut ? CRGAEV_CoursSubstitutMixte : CRGAEV_CoursMixte);
        std::vector<uint32_t> sesParties = liens->NumerosRessourcesDuCoursParGenreSurDomaine(C, PartieDivision, annee).GetItems();
        for (uint32_t g : liens->NumerosRessourcesDuCoursParGenreSurDomaine(C, Groupe, annee))
            for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(g)) sesParties.push_back(p);
        std::set<uint32_t> classes;
        for (uint32_t p : std::set<uint32_t>(sesParties.begin(), sesParties.end()))
            if (!classes.insert(parties->GetNumeroClasse(p)).second)
                causes.Include(substitut ? CRGAEV_CoursSubstitutPartiesMultiples : CRGAEV_CoursPartiesMultiples);
        a.Causes += causes;
        if (substitut && !causes.Empty()) a.Substituts.insert(C);
        if (!EstBloquant(causes, ASuppressionSubstituts))
            aExaminer.insert(aExaminer.end(), sesParties.begin(), sesParties.end());
    };

    for (uint32_t c : cours->NumerosCoursFilsOuCours(ACours)) {
        analyserCours(c);
        if (bloque()) return a;
    }
    // The parts are examined round after round, each round over the parts the one before reached;
    // a blocked cause set ends the propagation after its round (within it, with the stop flag).
    std::vector<uint32_t> tour;
    size_t suivante = 0;
    while (!bloque()) {
        if (suivante == tour.size()) {
            if (aExaminer.empty() || EstBloquant(a.Causes, ASuppressionSubstituts)) break;
            tour = std::move(aExaminer);
            aExaminer.clear();
            suivante = 0;
        }
        const uint32_t x = tour[suivante++];
        if (!examinees.insert(x).second) continue;
        TypePartieDeClasse partie;
        parties->LireArticle(x, partie);
        if (partie.NumeroPartition != 0) a.Partitions.insert(partie.NumeroPartition);
        const TypeEnsembleCardinal soeurs = parties->NumerosPartiesDeLaMemePartition(x);
        if (partie.NumeroPartition != 0 && partitions->EstGaev(partie.NumeroPartition)) {
            for (uint32_t s : soeurs) aExaminer.push_back(s);
            continue;
        }
        // 1. A part generated as halves, thirds or girls and boys keeps fixed pupils.
        if (partie.GenerationAutomatique == GAPDedoublement || partie.GenerationAutomatique == GAPUnTiersDeuxTiers ||
            partie.GenerationAutomatique == GAPFillesGarcons)
            a.Causes.Include(CRGAEV_PartieFixe);
        if (bloque()) break;
        // 2. The groups holding the part.
        for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, x)) {
            const std::vector<uint32_t> partiesDuGroupe = composantes->NumerosPartiesDeClasseDuGroupe(g);
            if (!composantes->NumerosClassesComposantesDuGroupe(g).empty()) a.Causes.Include(CRGAEV_GroupeMixte);
            else if (std::any_of(partiesDuGroupe.begin(), partiesDuGroupe.end(), [&](uint32_t p) {
                         return p != x && parties->GetNumeroClasse(p) == partie.NumeroClasse;
                     }))
                a.Causes.Include(CRGAEV_GroupePartiesMultiples);
            else
                aExaminer.insert(aExaminer.end(), partiesDuGroupe.begin(), partiesDuGroupe.end());
        }
        if (bloque()) break;
        // 3. The courses that use the part.
        for (uint32_t r : liens->NumerosRelationsDeLaRessourceSurDomaine(PartieDivision, x, annee)) {
            const uint32_t c = liens->GetArticle(r, 1)->Contenu().NumeroCours;
            TypeCours leCours;
            cours->LireArticle(c, leCours);
            if (leCours.StatutCours != EnseignementNormal && leCours.StatutCours != EnseignementRemplacement &&
                leCours.StatutCours != EnseignementPermanence)
                continue;
            analyserCours(c);
            if (!EstSubstitutGaev(leCours.StatutCours)) {
                a.Cours.insert(c);
                if (leCours.Parente == CoursFils) a.Cours.insert(leCours.NumeroCoursPere);
            }
            if (bloque()) break;
        }
        if (bloque()) break;
        // 4. A pupil shared with another part of the partition at the same time.
        for (uint32_t s : soeurs)
            if (s != x && !examinees.count(s) && PartiesPartagentUnEleveGaev(b->XiRelationRessourceEleve(), x, s)) {
                a.Causes.Include(CRGAEV_LiensEleves);
                break;
            }
        if (bloque()) break;
        // 5. A part of the class outside the partition not linked yet: would the link hold?
        ComPtr<IServiceIntegriteGestionParties> integrite;
        for (uint32_t y : parties->NumerosPartiesDeLaClasseHorsPartition(partie.NumeroClasse, partie.NumeroPartition)) {
            if (b->XiRelationPartiesDeClasse()->ExisteRelation(x, y) || b->XiRelationPartiesDeClasse()->ExisteRelation(y, x))
                continue;
            if (!integrite) GetServiceIntegriteGestionParties(GetListeProxiesServices(), integrite);
            const uint16_t code = integrite->CodeErreurLienParties(x, y);
            if (code == 0) continue;
            a.Causes += CausesGaevDuLien(code);
            if (!ASuppressionSubstituts || (code & ~uint16_t(0x40)) != 0) break;
        }
        if (bloque()) break;
        // 6. The other parts of the partition.
        for (uint32_t s : soeurs) aExaminer.push_back(s);
    }
    return a;
}

TServiceGestionGAEV::TAnalyse TServiceGestionGAEV::AnalyserNonGAEV(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    TXiPartition* partitions = b->XiPartition();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    TXiRelationRessourceEleve* eleves = b->XiRelationRessourceEleve();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    const TDateTime debut = b->ParametresAnnee()->PremiereDate(), fin = b->ParametresAnnee()->DerniereDate();
    TAnalyse a;
    std::vector<uint32_t> aExaminer;
    std::set<uint32_t> examinees;
    auto partiesDuCours = [&](uint32_t C) {
        for (uint32_t p : liens->NumerosRessourcesDuCoursParGenreSurDomaine(C, PartieDivision, annee)) aExaminer.push_back(p);
        for (uint32_t g : liens->NumerosRessourcesDuCoursParGenreSurDomaine(C, Groupe, annee))
            for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(g)) aExaminer.push_back(p);
    };
    for (uint32_t c : cours->NumerosCoursFilsOuCours(ACours)) partiesDuCours(c);
    while (!aExaminer.empty() && a.CausesNonGAEV.Empty()) {
        const uint32_t x = aExaminer.front();
        aExaminer.erase(aExaminer.begin());
        if (!examinees.insert(x).second) continue;
        TypePartieDeClasse partie;
        parties->LireArticle(x, partie);
        if (partie.NumeroPartition == 0 || !partitions->EstGaev(partie.NumeroPartition)) continue;
        a.Partitions.insert(partie.NumeroPartition);
        // A pupil whose dates in the part are not his dates in its class.
        std::set<uint32_t> lesEleves;
        for (uint32_t n : eleves->NumerosRelationsDeLaRessource(x, PartieDivision))
            lesEleves.insert(eleves->GetArticle(n, 1)->Contenu().NumeroEleve);
        for (uint32_t e : lesEleves)
            if (DatesEleveGaev(eleves, e, PartieDivision, x, debut, fin) !=
                DatesEleveGaev(eleves, e, Classe, partie.NumeroClasse, debut, fin)) {
                a.CausesNonGAEV.Include(CRNGAEV_ElevesNonConstants);
                break;
            }
        for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, x))
            for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(g)) aExaminer.push_back(p);
        for (uint32_t r : liens->NumerosRelationsDeLaRessourceSurDomaine(PartieDivision, x, annee)) {
            const uint32_t c = liens->GetArticle(r, 1)->Contenu().NumeroCours;
            const TypeStatutCours statut = cours->GetArticle(c, 1)->Contenu().StatutCours;
            if (statut != EnseignementNormal && statut != EnseignementRemplacement && statut != EnseignementPermanence)
                continue;
            if (statut == EnseignementNormal) a.Cours.insert(c);
            partiesDuCours(c);
        }
        for (uint32_t s : parties->NumerosPartiesDeLaMemePartition(x)) aExaminer.push_back(s);
    }
    return a;
}

void TServiceGestionGAEV::ModifierGAEVDuCours(uint32_t ANumeroCours, bool AGAEV, bool AAutoriserSuppressionSubstituts,
                                              bool APropagerPartitions, std::span<const uint32_t> ATableauPartitions) {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ANumeroCours, false);
    for (uint32_t p : ATableauPartitions) b->XiPartition()->VerifierArticle(p, false);
    const std::set<uint32_t> demandees(ATableauPartitions.begin(), ATableauPartitions.end());
    auto verifierPartitions = [&](const std::set<uint32_t>& AAtteintes) {
        if (!APropagerPartitions && AAtteintes != demandees)
            throw EOperationNonApplicable(u"Modifications des partitions non passées en paramètres interdite");
    };
    EnTransaction([&] {
        if (AGAEV) {
            const TAnalyse a = AnalyserGAEV(ANumeroCours, true, AAutoriserSuppressionSubstituts);
            const String message = MessageCauses(a.Causes, AAutoriserSuppressionSubstituts);
            if (!message.empty()) throw EOperationNonApplicable(message);
            verifierPartitions(a.Partitions);
            PasserPartitionsEnGAEV(a.Partitions, AAutoriserSuppressionSubstituts, a.Substituts);
        } else {
            const TAnalyse a = AnalyserNonGAEV(ANumeroCours);
            if (a.CausesNonGAEV.Contains(CRNGAEV_ElevesNonConstants))
                throw EOperationNonApplicable(u"CRNGAEV_ElevesNonConstants");
            verifierPartitions(a.Partitions);
            PasserPartitionsEnNonGAEV(a.Partitions);
        }
    });
}

void TServiceGestionGAEV::PasserPartitionsEnGAEV(const std::set<uint32_t>& APartitions, bool ASuppressionSubstituts,
                                                 const std::set<uint32_t>& ASubstituts) {
    TBaseXiBrv* b = Base();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    ComPtr<IServiceSubstitut> substituts;
    GetServiceSubstitut(GetListeProxiesServices(), substituts);
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    try {
        EnTransaction([&] {
            if (!ASubstituts.empty() && !ASuppressionSubstituts) LeverModificationImpossible(b->XiCours());
            TypeDomaine annee;
            annee.AjouterIntervalle(1, 52);
            for (uint32_t s : ASubstituts) substituts->EnleverDomaineSubstitut(s, annee, 0);
            ComPtr<IServicePartition> servicePartitions;
            ComPtr<IServiceGestionParties> liens;
            GetServicePartition(GetListeProxiesServices(), servicePartitions);
            GetServiceGestionParties(GetListeProxiesServices(), liens);
            for (uint32_t p : APartitions) {
                servicePartitions->ModifierGAEV(p, true);
                const uint32_t classe = b->XiPartition()->GetNumeroClasse(p);
                const std::vector<uint32_t> membres = parties->NumerosPartiesDeLaPartition(p);
                const std::vector<uint32_t> dehors = parties->NumerosPartiesDeLaClasseHorsPartition(classe, p);
                for (uint32_t x : membres) {
                    if (!dehors.empty()) liens->LierLaPartieAuxParties(x, dehors, true, true, ASuppressionSubstituts, OOT_AnnulerSiErreur);
                    // Parts of one variable partition share pupils from week to week: unlinked.
                    for (uint32_t y : membres)
                        if (y != x && b->XiRelationPartiesDeClasse()->ExisteRelation(x, y)) liens->DelierLesParties(x, y);
                }
            }
        });
    } catch (...) {
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
}

void TServiceGestionGAEV::PasserPartitionsEnNonGAEV(const std::set<uint32_t>& APartitions) {
    TBaseXiBrv* b = Base();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    const bool parEleves = b->ParametresConfiguration()->Valeurs().GestionParEleves;
    EnTransaction([&] {
        ComPtr<IServicePartition> servicePartitions;
        ComPtr<IServiceGestionParties> liens;
        GetServicePartition(GetListeProxiesServices(), servicePartitions);
        GetServiceGestionParties(GetListeProxiesServices(), liens);
        for (uint32_t p : APartitions) {
            servicePartitions->ModifierGAEV(p, false);
            const uint32_t classe = b->XiPartition()->GetNumeroClasse(p);
            for (uint32_t x : parties->NumerosPartiesDeLaPartition(p))
                for (uint32_t y : parties->NumerosPartiesDeLaClasseHorsPartition(classe, p)) {
                    if (parEleves && PartiesPartagentUnEleveGaev(b->XiRelationRessourceEleve(), x, y)) continue;
                    const uint32_t autre = parties->GetArticle(y, 1)->Contenu().NumeroPartition;
                    if (autre != 0 && b->XiPartition()->EstGaev(autre)) continue;
                    // A pair left unlinked has no link to relax: asking would refuse the whole switch.
                    if (b->XiRelationPartiesDeClasse()->ExisteRelation(x, y))
                        liens->RendreObligatoireOuPasLeLienEntreLesParties(x, y, false);
                }
        }
    });
}

TCardinalDynArray TServiceGestionGAEV::AutresCours(const std::set<uint32_t>& ACours, std::span<const uint32_t> AAnalyses) {
    TXiCours* cours = Base()->XiCours();
    std::set<uint32_t> exclus(AAnalyses.begin(), AAnalyses.end());
    for (uint32_t c : ACours)
        if (cours->GetArticle(c, 1)->Contenu().Parente == CoursPere)
            for (uint32_t f : cours->NumerosCoursFils(c)) exclus.insert(f);
    for (uint32_t c : AAnalyses)
        if (cours->Existe(c) && cours->GetArticle(c, 1)->Contenu().Parente == CoursPere)
            for (uint32_t f : cours->NumerosCoursFils(c)) exclus.insert(f);
    TCardinalDynArray r;
    for (uint32_t c : ACours)
        if (!exclus.count(c)) r.push_back(c);
    return r;
}

TypeCausesRefusGAEV TServiceGestionGAEV::AnalyserPassageEnGAEV(uint32_t ANumeroCours, TCardinalDynArray& AAutresCoursConcernes) {
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    const TAnalyse a = AnalyserGAEV(ANumeroCours, false, true);
    const uint32_t analyse[] = {ANumeroCours};
    AAutresCoursConcernes = AutresCours(a.Cours, analyse);
    return a.Causes;
}

TypeCausesRefusGAEV TServiceGestionGAEV::AnalyserPassageEnGAEVTableau(std::span<const uint32_t> ATableauCours,
                                                                      TCardinalDynArray& ACoursPassant,
                                                                      TCardinalDynArray& ACoursPassantAvecSuppressionSubstituts,
                                                                      TCardinalDynArray& AAutresCoursConcernes) {
    TypeCausesRefusGAEV toutes;
    std::set<uint32_t> concernes;
    ACoursPassant.clear();
    ACoursPassantAvecSuppressionSubstituts.clear();
    for (uint32_t c : ATableauCours) {
        Base()->XiCours()->VerifierArticle(c, false);
        const TAnalyse a = AnalyserGAEV(c, false, true);
        toutes += a.Causes;
        // The courses a blocked course reaches are not listed.
        if (a.Causes.Empty()) ACoursPassant.push_back(c);
        else if (!EstBloquant(a.Causes, true)) ACoursPassantAvecSuppressionSubstituts.push_back(c);
        else continue;
        concernes.insert(a.Cours.begin(), a.Cours.end());
    }
    AAutresCoursConcernes = AutresCours(concernes, ATableauCours);
    return toutes;
}

TypeCausesRefusNonGAEV TServiceGestionGAEV::AnalyserPassageEnNonGAEV(uint32_t ANumeroCours,
                                                                     TCardinalDynArray& AAutresCoursConcernes) {
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    const TAnalyse a = AnalyserNonGAEV(ANumeroCours);
    const uint32_t analyse[] = {ANumeroCours};
    AAutresCoursConcernes = AutresCours(a.Cours, analyse);
    return a.CausesNonGAEV;
}

TypeCausesRefusNonGAEV TServiceGestionGAEV::AnalyserPassageEnNonGAEVTableau(std::span<const uint32_t> ATableauCours,
                                                                            TCardinalDynArray& ACoursPassant,
                                                                            TCardinalDynArray& ACoursVide,
                                                                            TCardinalDynArray& AAutresCoursConcernes) {
    TypeCausesRefusNonGAEV toutes;
    std::set<uint32_t> concernes;
    ACoursPassant.clear();
    ACoursVide.clear();
    for (uint32_t c : ATableauCours) {
        Base()->XiCours()->VerifierArticle(c, false);
        const TAnalyse a = AnalyserNonGAEV(c);
        toutes += a.CausesNonGAEV;
        if (!a.CausesNonGAEV.Empty()) continue;
        ACoursPassant.push_back(c);
        concernes.insert(a.Cours.begin(), a.Cours.end());
    }
    AAutresCoursConcernes = AutresCours(concernes, ATableauCours);
    return toutes;
}

bool TServiceGestionGAEV::ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe, TypeGenreRessource AGenre,
                                                         uint32_t ANumeroComposante) {
    TBaseXiBrv* b = Base();
    if (b->XiRelationGroupeComposante()->EstSansComposante(ANumeroGroupe)) return true;
    TRequetesGAEV* gaev = b->RequetesGAEV();
    const bool groupeGaev = gaev->EstGAEV(Groupe, ANumeroGroupe);
    if (groupeGaev != gaev->EstGAEV(AGenre, ANumeroComposante)) return false;
    if (groupeGaev && AGenre == PartieDivision)
        return !b->RequetesGroupe()->ClassesDuGroupe(ANumeroGroupe).Contains(b->XiPartieDeClasse()->GetNumeroClasse(ANumeroComposante));
    return true;
}

bool TServiceGestionGAEV::RessourceCompatibleDansCours(TypeGenreRessource AGenre, uint32_t ANumeroNouvelle,
                                                       uint32_t ANumeroCours, uint32_t ANumeroRemplacee,
                                                       const TypeDomaine& ADomaine) {
    if (AGenre != Groupe && AGenre != Classe && AGenre != PartieDivision) return true;
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    TRequetesGAEV* gaev = b->RequetesGAEV();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    const bool coursGaev = gaev->CoursAvecGAEV(ANumeroCours, false);
    // What is replaced: the resource and, for a group, its parts. When the new resource and the
    // replaced one differ in variable membership, a resource counts as replaced only when all its
    // weeks in the course lie inside the domain.
    std::set<std::pair<TypeGenreRessource, uint32_t>> remplacees;
    if (ANumeroRemplacee != 0) {
        const bool memeGenreGaev = gaev->EstGAEV(AGenre, ANumeroRemplacee) == gaev->EstGAEV(AGenre, ANumeroNouvelle);
        auto remplacer = [&](TypeGenreRessource AG, uint32_t AR) {
            if (memeGenreGaev || liens->DomaineDeLaRessourceDansLeCours(AG, AR, ANumeroCours, annee) <= ADomaine)
                remplacees.insert({AG, AR});
        };
        remplacer(AGenre, ANumeroRemplacee);
        if (AGenre == Groupe)
            for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(ANumeroRemplacee)) remplacer(PartieDivision, p);
    }
    std::vector<uint32_t> partiesRestantes;
    bool restantes = false;
    if (coursGaev) {
        for (uint32_t p : liens->NumerosRessourcesDuCoursParGenreSurDomaine(ANumeroCours, PartieDivision, ADomaine))
            if (!remplacees.count({PartieDivision, p})) partiesRestantes.push_back(p);
        for (uint32_t g : liens->NumerosRessourcesDuCoursParGenreSurDomaine(ANumeroCours, Groupe, ADomaine))
            if (!remplacees.count({Groupe, g}))
                for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(g)) partiesRestantes.push_back(p);
        restantes = !partiesRestantes.empty();
    } else {
        for (TypeGenreRessource g : {Groupe, Classe, PartieDivision})
            for (uint32_t r : liens->NumerosRessourcesDuCoursParGenreSurDomaine(ANumeroCours, g, annee))
                if (!remplacees.count({g, r})) restantes = true;
    }
    if (!restantes) return true;
    const bool nouvelleGaev = gaev->EstGAEV(AGenre, ANumeroNouvelle);
    if (nouvelleGaev != coursGaev) return false;
    if (!coursGaev || partiesRestantes.empty()) return true;
    // The parts that share a class with a remaining part, that part itself excepted.
    std::set<uint32_t> conflits;
    for (uint32_t r : partiesRestantes)
        for (uint32_t p : parties->NumerosPartiesDeLaClasse(parties->GetNumeroClasse(r)))
            if (p != r) conflits.insert(p);
    for (uint32_t r : partiesRestantes) conflits.erase(r);
    if (AGenre == Groupe) {
        for (uint32_t p : composantes->NumerosPartiesDeClasseDuGroupe(ANumeroNouvelle))
            if (conflits.count(p)) return false;
        return true;
    }
    return AGenre != PartieDivision || !conflits.count(ANumeroNouvelle);
}
