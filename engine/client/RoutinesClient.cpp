#include "engine/client/RoutinesClient.h"

#include "engine/client/AppelsServices.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "declarations/classes/ServicesGroupes.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include <vector>

bool ModifierAssouplissementMatiere(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                                    uint32_t AMatiere, bool AAssoupli) {
    auto* relaxations = TableBaseCourante<TXiRelationAssouplissementMatiereRessource>();
    if (!relaxations) return false;
    const uint32_t existante = relaxations->ChercherRelaxation(ADiagnostic, AGenre, ARessource, AMatiere);
    if ((existante != 0) == AAssoupli) return true;
    using I = IServiceRelationAssouplissementMatiereRessource;
    if (AAssoupli) return CreerParService(&I::Creer, ADiagnostic, ARessource, AGenre, AMatiere) != 0;
    return AppelerService(&I::Supprimer, existante);
}

bool CreerCoursGenantsSessionCourante() {
    return AppelerService(&IServiceCoursGenantSession::CreerPourSession, NumeroCourantTable<TXiSessionConseil>());
}

bool CreerCoursGenantsToutesSessions() {
    auto* sessions = TableBaseCourante<TXiSessionConseil>();
    if (!sessions) return false;
    std::vector<uint32_t> ordre;
    sessions->IndexLibelle->NumerosDansOrdre(ordre);
    bool reussi = true;
    for (uint32_t s : ordre) reussi = AppelerService(&IServiceCoursGenantSession::CreerPourSession, s) && reussi;
    return reussi;
}

namespace {

uint32_t LienCoursGenant(uint32_t ASession, uint32_t ACours) {
    auto* liens = TableBaseCourante<TXiCoursGenantSession>();
    return liens ? liens->NumeroDeLien(ASession, ACours) : 0;
}

} // namespace

bool ChercherOuCreerCoursGenantSession(uint32_t ASession, uint32_t ACours) {
    if (const uint32_t lien = LienCoursGenant(ASession, ACours)) return RendreCourant<TXiCoursGenantSession>(lien);
    uint32_t cree = 0;
    return CreerEtRendreCourant<TXiCoursGenantSession>(cree, &IServiceCoursGenantSession::Creer, ASession, ACours,
                                                       pcgObligatoire);
}

bool ModifierPrioriteCoursGenantSession(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    uint32_t lien = LienCoursGenant(ASession, ACours);
    if (!lien) lien = CreerParService(&IServiceCoursGenantSession::Creer, ASession, ACours, pcgObligatoire);
    return lien && AppelerService(&IServiceCoursGenantSession::ModifierPriorite, lien, APriorite);
}

bool ChercherCoursGenantSession(uint32_t ASession, TypePrioriteCoursGenant APriorite, uint32_t ACours) {
    auto* liens = TableBaseCourante<TXiCoursGenantSession>();
    if (!liens) return false;
    TypeCoursGenantSession cle{};
    cle.NumeroSession = ASession;
    cle.Priorite = APriorite;
    cle.NumeroCours = ACours;
    const uint32_t lien = liens->IndexSessionPrioriteCours->Chercher(cle);
    return lien && liens->GestionCourant()->Acceder(lien);
}

int32_t ChercherOuCreerCoursGenantSessionAvecPriorite(uint32_t ASession, TypePrioriteCoursGenant APriorite,
                                                      uint32_t ACours) {
    if (ChercherCoursGenantSession(ASession, APriorite, ACours)) return 1;
    if (LienCoursGenant(ASession, ACours)) return 0;
    uint32_t cree = 0;
    return CreerEtRendreCourant<TXiCoursGenantSession>(cree, &IServiceCoursGenantSession::Creer, ASession, ACours,
                                                       APriorite)
               ? 1
               : -1;
}

bool PublierElement(TypeGenreRessourceEx AGenre, uint32_t AElement, uint8_t AGenres, TDateTime ADate,
                    const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    auto* publications = TableBaseCourante<TXiPublication>();
    if (!publications) return false;
    bool reussi = true;
    std::vector<uint32_t> existantes;
    for (uint8_t bit = 0; bit < 8; ++bit) {
        if (!(AGenres >> bit & 1)) continue;
        TypePublication cle{};
        cle.GenrePublication = TypeGenrePublication(bit);
        cle.GenreRessourceEx = AGenre;
        cle.NumeroRessource = AElement;
        cle.NumeroCalendrier = ACalendrier;
        if (const uint32_t p = publications->IndexGenreRessourceCalendrier->Chercher(cle))
            existantes.push_back(p);
        else
            reussi = CreerParService(&IServicePublication::Creer, AGenre, AElement, TypeGenrePublication(bit), ADate,
                                     ADomaine, ACalendrier) != 0 &&
                     reussi;
    }
    return AppelerServiceTableau(&IServicePublication::ModifierDatesTableau, existantes, ADate, ADomaine) && reussi;
}

bool CreerStructuresPrevisionnellesDesRelationsMatiereMEF() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;
    const TypeGenresDureePrev durees{gdpClasse, gdpDedoublee, gdpReduite};
    std::vector<uint32_t> mefs;
    base->XiMEF()->TousLesNumeros(mefs);
    bool reussi = true;
    for (uint32_t mef : mefs) {
        if (base->XiMEF()->GetArticleExistant(mef)->Contenu().NumeroNiveau == 0) continue;
        for (uint32_t relation : base->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef)) {
            if (base->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu().Desactivee) continue;
            reussi = AppelerService(&IServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre,
                                    relation, durees) &&
                     reussi;
        }
    }
    return reussi;
}

bool CreerRelationsProfMatiereDepuisServicesGEP(uint32_t AProfesseur) {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base || !base->XiProfesseur()->Existe(AProfesseur) || !base->XiProfesseur()->EstProfesseurNonReserve(AProfesseur))
        return false;
    bool reussi = true;
    for (uint32_t professeurGEP : base->XiRelationProfesseurProfesseurGEP()->NumerosProfesseursGEPDeProfesseur(AProfesseur)) {
        TypeServiceGEP cle{};
        cle.NumeroProfesseur = professeurGEP;
        std::vector<uint32_t> services;
        base->XiServiceGEP()->IndexProfesseur->NumerosCorrespondants(&cle, 1, services);
        for (uint32_t service : services) {
            const uint32_t matiereGEP = base->XiServiceGEP()->GetArticleExistant(service)->Contenu().NumeroMatiere;
            const std::vector<uint32_t> liens = base->XiRelationMatiereMatiereGEP()->LiensDeMatiereImportee(matiereGEP);
            if (liens.empty()) continue;
            const uint32_t matiere =
                base->XiRelationMatiereMatiereGEP()->GetArticleExistant(liens.front())->Contenu().NumeroMatiere;
            if (!base->XiMatiere()->Existe(matiere) ||
                base->XiRelationProfMatiere()->RelationPourMatiereEtProf(AProfesseur, matiere) != 0)
                continue;
            reussi = CreerParService(&IServiceRelationProfMatiere::Creer, AProfesseur, matiere, false) != 0 && reussi;
        }
    }
    return reussi;
}

bool RetirerDesPartiesLesElevesHorsGroupeGEP(uint32_t AGroupe) {
    TBaseXiBrv* base = BaseCouranteClient();
    TypeGroupe groupe;
    if (!base || !base->XiGroupe()->TryLireArticle(AGroupe, groupe)) return false;
    if (groupe.NumeroGroupeGEP == 0) return true;
    const TDateTime debut = base->ParametresAnnee()->PremiereDate(), fin = base->ParametresAnnee()->DerniereDate();
    bool reussi = true;
    for (uint32_t partie : base->XiRelationGroupeComposante()->NumerosComposantesDuGroupeDeGenre(PartieDivision, AGroupe)) {
        for (uint32_t eleve : base->XiRelationRessourceEleve()->NumerosElevesDeLaRessource(partie, PartieDivision, debut, fin)) {
            TypeEleve e;
            if (!base->XiEleve()->TryLireArticle(eleve, e) || e.NumeroEleveGEP == 0) continue;
            if (base->XiRelationGroupeEleveGEP()->ChercherParEleveEtGroupe(e.NumeroEleveGEP, groupe.NumeroGroupeGEP))
                continue;
            reussi = AppelerService(&IServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates, eleve,
                                    partie, debut, fin, false, false) &&
                     reussi;
        }
    }
    return reussi;
}
