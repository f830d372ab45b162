// The whole school base damaged at once in the tables of subjects and study codes, people,
// reasons and natures of school life, class parts and partitions, the calendars' links, the
// forecast, internships, rooms, sessions and publications: each damage's exact check-only lines,
// then one correcting run that repairs them in one commit, and a second check that finds only
// what the verifiers leave.

#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace essai_verification_base_complete_ressources {

using namespace essai_verification_base_complete;
using F = TBaseEcoleCompleteEssai;

// The table's first row with one reference broken, which the correcting run points to the
// table's default row (AValeur on the base).
template <class X, class T>
TCasDegat ReferenceRemplacee(const char* ATable, const char* AVerificateur, uint32_t T::*AChamp,
                             uint32_t (*AValeur)(TBaseXiBrv*)) {
    return {ATable, Xi<X>(), [=](TBaseVerificationEssai& b) {
                X* t = b.Base()->template GetTableDeClasse<X>();
                const uint32_t n = Premier<T>(t);
                T r = t->GetArticleExistant(n)->Contenu();
                r.*AChamp = 999;
                t->ModifierArticleSansControle(n, r);
                return TDegat{Referencement(ATable, AVerificateur, n), t->IdentDeNumero(n),
                              [=](TBaseXiBrv* B, uint32_t n) {
                                  T r{};
                                  return B->template GetTableDeClasse<X>()->TryLireArticle(n, r) &&
                                         r.*AChamp == AValeur(B);
                              }};
            }};
}

// A row the whole base lacks, written past the table's checks with one reference broken
// (ARemplir fills it): reported in the table's block of reference faults, deleted by the
// correcting run.
template <class X, class T>
TCasDegat NouvelleLigne(const char* ATable, const char* AVerificateur, void (*ARemplir)(F&, T&)) {
    return {ATable, Xi<X>(), [=](F& b) {
                X* t = b.Base()->template GetTableDeClasse<X>();
                T r{};
                t->RemplirArticleDefaut(r);
                ARemplir(b, r);
                const uint32_t n = b.Ecrire(t, r);
                return TDegat{Referencement(ATable, AVerificateur, n), t->IdentDeNumero(n), Supprime};
            }};
}

// The case with the lines its damage adds in other rows, worked out on the base before it.
TCasDegat AvecLignes(TCasDegat ACas, std::function<std::vector<std::string>(F&)> ALignes) {
    auto abimer = ACas.Abimer;
    ACas.Abimer = [=](F& b) {
        const std::vector<std::string> autres = ALignes(b);
        TDegat d = abimer(b);
        d.Lignes.insert(d.Lignes.end(), autres.begin(), autres.end());
        return d;
    };
    return ACas;
}

// The case whose row may also go, taken along with a row of another case.
TCasDegat OuSupprime(TCasDegat ACas) {
    auto abimer = ACas.Abimer;
    ACas.Abimer = [=](F& b) {
        TDegat d = abimer(b);
        auto repare = d.Repare;
        d.Repare = [=](TBaseXiBrv* B, uint32_t n) { return n == 0 || repare(B, n); };
        return d;
    };
    return ACas;
}

// A damage the correcting run leaves, which the second check lists: its row's number in ANumero.
TCasDegat Reste(TCasDegat ACas, uint32_t& ANumero) {
    auto abimer = ACas.Abimer;
    auto xi = ACas.Xi;
    uint32_t* numero = &ANumero;
    ACas.Abimer = [=](F& b) {
        TDegat d = abimer(b);
        *numero = xi(b.Base())->NumeroDeIdent(d.Ident);
        d.Repare = nullptr;
        return d;
    };
    return ACas;
}

template <class T, class X>
T Lire(X* ATable, uint32_t N) {
    return ATable->GetArticleExistant(N)->Contenu();
}

class VerificationBaseCompleteRessources : public TVerificationBaseCompleteEssai {};

TEST_F(VerificationBaseCompleteRessources, DamageInEveryTableIsListedThenRepairedInOneCommit) {
    // Left by the correcting run: the competence levels' links and the mark whose deletion their
    // rows refuse, the violation handed to the engine's corrector (none in this base), and the
    // forecast service whose subject-MEF link went with its class's study code after its own
    // verifier had run.
    uint32_t itemNiveau = 0, sousItemNiveau = 0, note = 0, violation = 0, servicePrevisionnel = 0;
    std::vector<TCasDegat> cas = {
        ReferenceEffacee<TXiMEFGEP>("TXiMEFGEP", nullptr, &TypeMEFGEP::NumeroMEFStat4),
        ReferenceEffacee<TXiMaitreDeStage>("TXiMaitreDeStage", nullptr, &TypeMaitreDeStage::NumeroCivilite),
        ReferenceRemplacee<TXiMaquetteReleve>(
            "TXiMaquetteReleve", nullptr, &TypeMaquetteReleve::NumeroEntete,
            +[](TBaseXiBrv* B) -> uint32_t { return B->XiEntete()->NumeroEntetePrincipal(); }),
        ReferenceEffacee<TXiMatiere>("TXiMatiere", "TVerificateurMatiere", &TypeMatiere::NumeroDiscipline),
        ReferenceRemplacee<TXiMatiereGEP>(
            "TXiMatiereGEP", "TVerificateurMatiereGEP", &TypeMatiereGEP::NumeroEtablissementBase,
            +[](TBaseXiBrv* B) -> uint32_t {
                return B->XiEtablissementBase()->NumeroEtablissementPrincipal();
            }),
        ReferenceEffacee<TXiMetaMatiere>("TXiMetaMatiere", nullptr,
                                         &TypeMetaMatiere::NumeroPilierDeCompetence),
        ReferenceEffacee<TXiModalite>("TXiModalite", nullptr, &TypeModalite::NumeroModaliteGEP),
        ReferenceEffacee<TXiMotifAbsenceEleve>("TXiMotifAbsenceEleve", nullptr,
                                               &TypeMotifAbsenceEleve::NumeroLettreType),
        ReferenceEffacee<TXiMotifRetard>("TXiMotifRetard", nullptr, &TypeMotifRetard::NumeroLettreType),
        ReferenceEffacee<TXiNaturePunition>("TXiNaturePunition", nullptr,
                                            &TypeNaturePunition::NumeroLettreType),
        ReferenceEffacee<TXiNatureSanction>("TXiNatureSanction", nullptr,
                                            &TypeNatureSanction::NumeroLettreType),
        ReferenceEffacee<TXiPartieDeClasse>("TXiPartieDeClasse", "TVerificateurPartieDeClasse",
                                            &TypePartieDeClasse::NumeroDivisionGEP),
        ReferenceEffacee<TXiPersonnel>("TXiPersonnel", nullptr, &TypePersonnel::NumeroCivilite),
        ReferenceEffacee<TXiPoleDisciplinaire>("TXiPoleDisciplinaire", nullptr,
                                               &TypePoleDisciplinaire::NumeroCoordinateur),
        ReferenceCassee<TXiPrecisionDroit>(
            "TXiPrecisionDroit", nullptr, +[](TypePrecisionDroit& R) { R.Pour.NumeroPour = 999; }),
        ReferenceEffacee<TXiProfesseur>("TXiProfesseur", "TVerificateurProfesseur",
                                        &TypeProfesseur::NumeroCivilite),
        ReferenceEffacee<TXiProfesseurGEP>("TXiProfesseurGEP", "TVerificateurProfesseurGEP",
                                           &TypeProfesseurGEP::NumeroDiscipline),
        ReferenceEffacee<TXiProfesseurPrevisionnel>("TXiProfesseurPrevisionnel",
                                                    "TVerificateurProfesseurPrevisionnel",
                                                    &TypeProfesseurPrevisionnel::NumeroProfSouhaite),
        ReferenceCassee<TXiProgression>(
            "TXiProgression", nullptr, +[](TypeProgression& R) { R.NumeroNiveau = 999; }),
        ReferenceCassee<TXiPublication>(
            "TXiPublication", nullptr, +[](TypePublication& R) { R.NumeroCalendrier = 999; }),
        ReferenceCassee<TXiQuestionnaire>(
            "TXiQuestionnaire", nullptr, +[](TypeQuestionnaire& R) { R.NumeroFichierExterne = 999; }),
        ReferenceEffacee<TXiRelationCoursRessource>("TXiRelationCoursRessource",
                                                    "TVerificateurRelationCoursRessource",
                                                    &TypeRelationCoursRessource::NumeroPonderation),
        ReferenceEffacee<TXiRelationDevoirService>(
            "TXiRelationDevoirService", "TVerificateurRelationDevoirService",
            &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire),
        ReferenceCassee<TXiRelationFamille>(
            "TXiRelationFamille", "TVerificateurRelationFamille",
            +[](TypeRelationFamille& R) { R.NumeroElement = 999; }),
        ReferenceEffacee<TXiRelationMatiereMEF>("TXiRelationMatiereMEF", "TVerificateurRelationMatiereMEF",
                                                &TypeRelationMatiereMEF::NumeroDiscipline),
        ReferenceCassee<TXiRelationServicesPrevisionnels>(
            "TXiRelationServicesPrevisionnels", nullptr,
            +[](TypeRelationServicesPrevisionnels& R) { R.NumeroServiceFils = 999; }),
        ReferenceCassee<TXiRelationSessionDeStageRessource>(
            "TXiRelationSessionDeStageRessource", nullptr,
            +[](TypeRelationSessionDeStageRessource& R) { R.NumeroRessource = 999; }),
        ReferenceCassee<TXiRelationStructureMatiereMEF>(
            "TXiRelationStructureMatiereMEF", "TVerificateurRelationStructureMatiereMEF",
            +[](TypeRelationStructureMatiereMEF& R) { R.NumeroRelationMatiereMEF = 999; }),
        ReferenceCassee<TXiRelationStructureServiceClassePrev>(
            "TXiRelationStructureServiceClassePrev", "TVerificateurRelationStructureServiceClassePrev",
            +[](TypeRelationStructureServiceClassePrev& R) { R.NumeroService = 999; }),
        ReferenceEffacee<TXiResponsable>("TXiResponsable", "TVerificateurResponsable",
                                         &TypeResponsable::NumeroCivilite),
        ReferenceRemplacee<TXiSalle>(
            "TXiSalle", "TVerificateurSalle", &TypeSalle::NumeroSite,
            +[](TBaseXiBrv* B) -> uint32_t { return B->XiSite()->NumeroSitePrincipal(); }),
        ReferenceEffacee<TXiServiceGEP>("TXiServiceGEP", nullptr, &TypeServiceGEP::NumeroDiscipline),
        ReferenceEffacee<TXiServicePrevisionnel>("TXiServicePrevisionnel", "TVerificateurServicePrevisionnel",
                                                 &TypeServicePrevisionnel::NumeroDiscipline),
        ReferenceRemplacee<TXiSessionConseil>(
            "TXiSessionConseil", nullptr, &TypeSessionConseil::NumeroPeriodeNotation,
            +[](TBaseXiBrv* B) -> uint32_t {
                return B->XiPeriodeNotation()->GetPeriodeOfficielle(PeriodeContinue);
            }),
        ReferenceCassee<TXiSessionDeStage>(
            "TXiSessionDeStage", nullptr, +[](TypeSessionDeStage& R) { R.NumeroTypeDeStage = 999; }),
        ReferenceRemplacee<TXiSessionRencontre>(
            "TXiSessionRencontre", nullptr, &TypeSessionRencontre::NumeroPeriodeCalendrier,
            +[](TBaseXiBrv* B) -> uint32_t {
                return B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
            }),
        ReferenceCassee<TXiSiegeSocial>(
            "TXiSiegeSocial", nullptr, +[](TypeSiegeSocial& R) { R.NumeroCompagnieAssurance = 999; }),
        ReferenceCassee<TXiSimulation>(
            "TXiSimulation", nullptr, +[](TypeSimulation& R) { R.NumeroProfesseur = 999; }),
        ReferenceCassee<TXiSousItem>(
            "TXiSousItem", nullptr, +[](TypeSousItem& R) { R.NumeroCompetence = 999; }),
        ReferenceCassee<TXiSousMatiere>(
            "TXiSousMatiere", nullptr, +[](TypeSousMatiere& R) { R.NumeroMatiereMere = 999; }),
        ReferenceEffacee<TXiStage>("TXiStage", "TVerificateurStage",
                                   &TypeStage::NumeroSessionStageHistorique),
        ReferenceEffacee<TXiStructurePRV>("TXiStructurePRV", "TVerificateurStructurePRV",
                                          &TypeStructurePRV::NumeroDiscipline),
        ReferenceEffacee<TXiVille>("TXiVille", nullptr, &TypeVille::NumeroDepartement),
    };
    const std::vector<TCasDegat> autres = {
        // The report's reference faults come under one heading.
        AvecLignes(ReferenceEffacee<TXiMEF>("TXiMEF", nullptr, &TypeMEF::NumeroNiveau),
                   [](F&) { return std::vector<std::string>{"DETECTION DE PROBLEMES DE REFERENCEMENTS"}; }),
        // The address record the structure named is then named by nothing.
        AvecLignes(ReferenceEffacee<TXiStructureAccueil>("TXiStructureAccueil", nullptr,
                                                         &TypeStructureAccueil::NumeroCoordonnees),
                   [](F& b) {
                       const auto s = Lire<TypeStructureAccueil>(
                           b.Base()->XiStructureAccueil(),
                           Premier<TypeStructureAccueil>(b.Base()->XiStructureAccueil()));
                       return std::vector<std::string>{
                           Ligne(u"Article n'est pas référencé !!! (Table TXiCoordonnees ArticleNumero %d)",
                                 s.NumeroCoordonnees)};
                   }),
        // The link's reciprocal then stands alone.
        AvecLignes(ReferenceCassee<TXiRelationPartiesDeClasse>(
                       "TXiRelationPartiesDeClasse", "TVerificateurRelationPartiesDeClasse",
                       +[](TypeRelationPartiesDeClasse& R) { R.NumeroPartie1 = 999; }),
                   [](F& b) {
                       TXiRelationPartiesDeClasse* t = b.Base()->XiRelationPartiesDeClasse();
                       const auto r =
                           Lire<TypeRelationPartiesDeClasse>(t, Premier<TypeRelationPartiesDeClasse>(t));
                       std::vector<std::string> lignes;
                       for (uint32_t m : *t) {
                           const auto l = Lire<TypeRelationPartiesDeClasse>(t, m);
                           if (l.NumeroPartie1 == r.NumeroPartie2 && l.NumeroPartie2 == r.NumeroPartie1)
                               lignes.push_back(Ligne(
                                   u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro %d", m));
                       }
                       return lignes;
                   }),
        // The partition's parts then name a class it is not of (but the table's first part, damaged
        // itself, whose rules are skipped).
        AvecLignes(ReferenceCassee<TXiPartition>(
                       "TXiPartition", nullptr, +[](TypePartition& R) { R.NumeroClasse = 999; }),
                   [](F& b) {
                       const uint32_t partition = Premier<TypePartition>(b.Base()->XiPartition());
                       const uint32_t abimee = Premier<TypePartieDeClasse>(b.Base()->XiPartieDeClasse());
                       std::vector<std::string> lignes;
                       for (uint32_t p : b.Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition))
                           if (p != abimee)
                               lignes.push_back(
                                   Ligne(u"NumeroPartition incorrect pour la PartieDeClasse numéro %d", p));
                       return lignes;
                   }),
        // The national file's class part then has no group.
        AvecLignes(ReferenceCassee<TXiRelationGroupeDivisionGEP>(
                       "TXiRelationGroupeDivisionGEP", "TVerificateurRelationGroupeDivisionGEP",
                       +[](TypeRelationGroupeDivisionGEP& R) { R.NumeroDivision = 999; }),
                   [](F& b) {
                       TXiRelationGroupeDivisionGEP* t = b.Base()->XiRelationGroupeDivisionGEP();
                       return std::vector<std::string>{Ligne(
                           u"Partie de DivisionGEP sans divisionGEP numéro %d",
                           Lire<TypeRelationGroupeDivisionGEP>(t, Premier<TypeRelationGroupeDivisionGEP>(t))
                               .NumeroDivision)};
                   }),
        // The forecast class's services' links to that study code then stand outside the class's.
        AvecLignes(
            ReferenceCassee<TXiRelationClassePrevMEF>(
                "TXiRelationClassePrevMEF", "TVerificateurRelationClassePrevMEF",
                +[](TypeRelationClassePrevMEF& R) { R.NumeroMEF = 999; }),
            [&](F& b) {
                TXiRelationClassePrevMEF* t = b.Base()->XiRelationClassePrevMEF();
                const auto abimee = Lire<TypeRelationClassePrevMEF>(t, Premier<TypeRelationClassePrevMEF>(t));
                std::vector<std::string> lignes;
                TXiRelationServicePrevisionnelMatiereMEF* liens =
                    b.Base()->XiRelationServicePrevisionnelMatiereMEF();
                for (uint32_t l : *liens) {
                    const auto lien = Lire<TypeRelationServicePrevisionnelMatiereMEF>(liens, l);
                    TypeServicePrevisionnel service{};
                    TypeRelationMatiereMEF relation{};
                    if (!b.Base()->XiServicePrevisionnel()->TryLireArticle(lien.NumeroServicePrev, service) ||
                        !b.Base()->XiRelationMatiereMEF()->TryLireArticle(lien.NumeroRelationMatiereMEF,
                                                                          relation) ||
                        service.NumeroClassePrev != abimee.NumeroClassePrev ||
                        relation.NumeroMEF != abimee.NumeroMEF)
                        continue;
                    servicePrevisionnel = lien.NumeroServicePrev;
                    lignes.push_back(Ligne(u"RelationServicePrevisionnelMatiereMef non conforme au MEFs de "
                                           u"la classePrev du ServicePrev numéro %d",
                                           l));
                }
                return lignes;
            }),
        // A whole-year link of a calendar on an alternation of its own, which no other link needs:
        // the calendar then lacks one of its whole-year links, which the correcting run makes again.
        {"TXiRelationAlternancePeriodeCalendrierCalendrier",
         Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
         [](F& b) {
             TXiRelationAlternancePeriodeCalendrierCalendrier* t =
                 b.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
             const uint32_t vide = b.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
             const uint32_t annee = b.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
             uint32_t n = 0;
             for (uint32_t l : *t) {
                 const auto r = Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(t, l);
                 if (!n && r.NumeroCalendrier != 0 && r.NumeroAlternance != vide &&
                     r.NumeroPeriodeCalendrier == annee)
                     n = l;
             }
             auto r = Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(t, n);
             const uint32_t calendrier = r.NumeroCalendrier;
             r.NumeroCalendrier = 999;
             t->ModifierArticleSansControle(n, r);
             std::vector<std::string> lignes =
                 Referencement("TXiRelationAlternancePeriodeCalendrierCalendrier",
                               "TVerificateurRelationAlternancePeriodeCalendrierCalendrier", n);
             lignes.push_back(Ligne(
                 u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro %d",
                 calendrier));
             return TDegat{lignes, t->IdentDeNumero(n), Supprime};
         }},
        // An item below no other, whose parent is gone.
        {"TXiPublicationSurInternet", Xi<TXiPublicationSurInternet>(),
         [](F& b) {
             TXiPublicationSurInternet* t = b.Base()->XiPublicationSurInternet();
             uint32_t n = 0;
             for (uint32_t p : *t)
                 if (!n && t->NombreReferences(p) == 0) n = p;
             auto r = Lire<TypePublicationSurInternet>(t, n);
             r.IdentPere = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiPublicationSurInternet", nullptr, n), t->IdentDeNumero(n),
                           Supprime};
         }},
        // A reason of a class's absence with none for its parts and groups gets the class's.
        {"TXiMotifAbsenceRessource", Xi<TXiMotifAbsenceRessource>(),
         [](F& b) {
             TXiMotifAbsenceRessource* t = b.Base()->XiMotifAbsenceRessource();
             const uint32_t n = Premier<TypeMotifAbsenceRessource>(t);
             auto m = Lire<TypeMotifAbsenceRessource>(t, n);
             m.StatutMotif[Classe] = Administratif;
             m.StatutMotif[Groupe] = SMAucun;
             t->ModifierArticleSansControle(n, m);
             return TDegat{
                 {Ligne(
                     u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro %d",
                     n)},
                 t->IdentDeNumero(n),
                 [](TBaseXiBrv* B, uint32_t n) {
                     TypeMotifAbsenceRessource m{};
                     return B->XiMotifAbsenceRessource()->TryLireArticle(n, m) &&
                            m.StatutMotif[Groupe] == Administratif &&
                            m.StatutMotif[PartieDivision] == Administratif;
                 }};
         }},
        // A period of the school year's weeks in no calendar is deleted.
        {"TXiPeriodeCalendrier", Xi<TXiPeriodeCalendrier>(),
         [](F& b) {
             TXiPeriodeCalendrier* t = b.Base()->XiPeriodeCalendrier();
             auto p = Lire<TypePeriodeCalendrier>(t, t->NumeroPeriodeAnneeComplete());
             p.OrigineCreation = TypeOrigineCreationPeriodeCalendrier{};
             p.Libelle = p.Abreviation = p.LibelleRacine = u"Seule";
             p.DomainePeriode = b.Base()->ParametresAnnee()->DomaineAnnee();
             const uint32_t n = b.Ecrire(t, p);
             return TDegat{{Ligne(u"Aucun calendrier n'existe pour le Periode numéro %d", n)},
                           t->IdentDeNumero(n),
                           Supprime};
         }},
        // The tables the whole base leaves empty, each given one broken row.
        NouvelleLigne<TXiRelationProfMetaMatiere>(
            "TXiRelationProfMetaMatiere", "TVerificateurRelationProfMetaMatiere",
            +[](F& b, TypeRelationProfMetaMatiere& R) {
                R.NumeroProfesseur = 999;
                R.NumeroMetaMatiere = Premier<TypeMetaMatiere>(b.Base()->XiMetaMatiere());
                R.NumeroNiveau = Premier<TypeNiveau>(b.Base()->XiNiveau());
            }),
        NouvelleLigne<TXiRelationNiveauMetaMatiere>(
            "TXiRelationNiveauMetaMatiere", "TVerificateurRelationNiveauMetaMatiere",
            +[](F& b, TypeRelationNiveauMetaMatiere& R) {
                R.NumeroNiveau = 999;
                R.NumeroMetaMatiere = Premier<TypeMetaMatiere>(b.Base()->XiMetaMatiere());
            }),
        NouvelleLigne<TXiRelationRelationsMatiereMEF>(
            "TXiRelationRelationsMatiereMEF", "TVerificateurRelationRelationsMatiereMEF",
            +[](F& b, TypeRelationRelationsMatiereMEF& R) {
                R.NumeroRelationMere = Premier<TypeRelationMatiereMEF>(b.Base()->XiRelationMatiereMEF());
                R.NumeroRelationFille = 999;
            }),
        NouvelleLigne<TXiRelationProfesseurPrevisionnel>(
            "TXiRelationProfesseurPrevisionnel", nullptr,
            +[](F& b, TypeRelationProfesseurPrevisionnel& R) {
                R.NumeroPere = Premier<TypeProfesseurPrevisionnel>(b.Base()->XiProfesseurPrevisionnel());
                R.NumeroFils = 999;
            }),
        NouvelleLigne<TXiRelationDisciplineStructurePRV>(
            "TXiRelationDisciplineStructurePRV", nullptr,
            +[](F&, TypeRelationDisciplineStructurePRV& R) { R.NumeroStructure = 999; }),
        // The structure then has no service left, and goes with its link.
        OuSupprime(ReferenceEffacee<TXiStructureClassePrev>("TXiStructureClassePrev",
                                                            "TVerificateurStructureClassePrev",
                                                            &TypeStructureClassePrev::NumeroDiscipline)),
        Reste(ReferenceCassee<TXiRelationItemNiveau>(
                  "TXiRelationItemNiveau", nullptr, +[](TypeRelationItemNiveau& R) { R.NumeroNiveau = 999; }),
              itemNiveau),
        Reste(ReferenceCassee<TXiRelationSousItemNiveau>(
                  "TXiRelationSousItemNiveau", nullptr,
                  +[](TypeRelationSousItemNiveau& R) { R.NumeroNiveau = 999; }),
              sousItemNiveau),
        Reste(
            ReferenceCassee<TXiNoteDEleve>(
                "TXiNoteDEleve", "TVerificateurNoteDEleve", +[](TypeNoteDEleve& R) { R.NumeroEleve = 999; }),
            note),
        Reste(ReferenceCassee<TXiViolation>(
                  "TXiViolation", "TVerificateurViolation",
                  +[](TypeViolation& R) { R.FIdentite.FNumeroRessource = 999; }),
              violation),
    };
    cas.insert(cas.end(), autres.begin(), autres.end());
    AbimerPuisReparer(cas, [&] {
        std::vector<std::string> reste = {"DETECTION DE PROBLEMES DE REFERENCEMENTS"};
        for (const auto& [table, n] :
             {std::pair{"TXiRelationItemNiveau", itemNiveau},
              std::pair{"TXiRelationSousItemNiveau", sousItemNiveau}, std::pair{"TXiNoteDEleve", note},
              std::pair{"TXiViolation", violation}}) {
            const std::vector<std::string> bloc = Referencement(table, nullptr, n);
            reste.insert(reste.end(), bloc.begin(), bloc.end());
        }
        reste.push_back(Ligne(u"Pas de RelationsServiceMatiereMEF numéro %d", servicePrevisionnel));
        reste.push_back(Ligne(
            u"TVerificateurNoteDEleve - Article n°%d non vérifié à cause d'erreurs de référencements", note));
        reste.push_back(
            Ligne(u"TVerificateurViolation - Article n°%d non vérifié à cause d'erreurs de référencements",
                  violation));
        return Texte(reste);
    });
}

} // namespace essai_verification_base_complete_ressources
