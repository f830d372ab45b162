#include "queries/viescolaire/RequetesPunition.h"

#include "data/valuetypes/GenreRessource.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TRequetesPunition)

namespace {

TypeDomaine SemaineSeule(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

// The punishment's own places [PlaceDemandee, PlaceDemandee + DureePunition - 1] hold the place.
bool CouvreLaPlace(const TypePunition& APunition, int64_t APlace) {
    return int64_t(APunition.PlaceDemandee) <= APlace &&
           APlace <= int64_t(APunition.PlaceDemandee) + int64_t(APunition.DureePunition) - 1;
}

} // namespace

void TRequetesPunition::CoursMatiereEtProfesseurALaPlace(uint32_t AEleve, int32_t APlace, uint32_t& AMatiere,
                                                         uint32_t& AProfesseur, uint32_t& ACours) {
    AMatiere = AProfesseur = ACours = 0;
    uint32_t semaine;
    bool ouvre;
    FPlaces->PlaceCoursDeLaPlaceAnnee(APlace, semaine, ouvre);
    if (!ouvre) return;
    const uint32_t cours = FCoursDEleve->CoursDeLEleveALaPlace(AEleve, APlace);
    if (!FCours->Existe(cours)) return;
    ACours = cours;
    const TypeDomaine semaines = SemaineSeule(semaine);
    AMatiere = FCoursDEleve->MatiereDuCoursPourLEleve(cours, AEleve, semaines, 0);
    TypeTableauDeRessources ressources;
    FCoursDEleve->RessourcesDuCoursPourLEleve(Professeur, true, cours, AEleve, semaines, false, 0, ressources);
    if (ressources[Professeur].Count() > 0) AProfesseur = ressources[Professeur].GetVal(0);
}

int32_t TRequetesPunition::PlacesRestantesDuCoursDeLEleve(uint32_t AEleve, int32_t APlace, uint32_t& AMatiere,
                                                          uint32_t& AProfesseur, uint32_t& ACours) {
    AMatiere = AProfesseur = ACours = 0;
    if (FCours->NombreArticles() == 0) return 1;
    CoursMatiereEtProfesseurALaPlace(AEleve, APlace, AMatiere, AProfesseur, ACours);
    TypeCours cours;
    if (ACours == 0 || !FCours->TryLireArticle(ACours, cours)) return 1;
    uint32_t semaine;
    bool ouvre;
    const int64_t c = FPlaces->PlaceCoursDeLaPlaceAnnee(APlace, semaine, ouvre);
    const int64_t fin = int64_t(FCours->PlaceEffective(cours)) + cours.Duree;
    return fin > c ? int32_t(fin - c) : 1;
}

uint32_t TRequetesPunition::ExclusionDeCoursPendantLeCours(uint32_t AEleve, uint32_t ACours, uint32_t ASemaine) {
    if (AEleve == 0 || ACours == 0 || ASemaine == 0) return 0;
    TypeCours cours;
    const uint32_t nature = FNatures->NatureExclusionCours();
    // A course of no place covers no place at all.
    if (nature == 0 || !FCours->TryLireArticle(ACours, cours) || cours.Duree == 0) return 0;
    const uint32_t place = FCours->PlaceEffective(cours);
    const int64_t premiere = FPlaces->PlaceAnneeDeLaPlaceCours(place, ASemaine);
    const int64_t derniere = FPlaces->PlaceAnneeDeLaPlaceCours(place + cours.Duree - 1, ASemaine);
    TypePunition cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroNaturePunition = nature;
    for (TParcoursCle<TypePunition> p(FPunitions->IndexEleveNatureDate, cle, 2); p.Suivant();) {
        const int64_t q = p.Article().PlaceDemandee;
        if (premiere <= q && q <= derniere) return p.Numero();
    }
    return 0;
}

uint32_t TRequetesPunition::ExclusionDeCoursALaPlace(uint32_t AEleve, int32_t APlace, bool& AExacte) {
    AExacte = false;
    uint32_t semaine;
    bool ouvre;
    FPlaces->PlaceCoursDeLaPlaceAnnee(APlace, semaine, ouvre);
    if (AEleve == 0 || !ouvre) return 0;
    const uint32_t nature = FNatures->NatureExclusionCours();
    if (nature == 0) return 0;

    const uint32_t cours = FCoursDEleve->CoursDeLEleveALaPlace(AEleve, APlace);
    if (cours != 0) {
        const uint32_t p = ExclusionDeCoursPendantLeCours(AEleve, cours, semaine);
        TypePunition punition;
        if (p != 0 && FPunitions->TryLireArticle(p, punition)) AExacte = CouvreLaPlace(punition, APlace);
        return p;
    }

    TypePunition cle{};
    cle.NumeroEleve = AEleve;
    cle.PlaceDemandee = uint32_t(APlace);
    cle.NumeroNaturePunition = nature;
    TParcoursCle<TypePunition> exacte(FPunitions->IndexElevePlaceNature, cle, 3);
    if (exacte.Suivant()) {
        AExacte = true;
        return exacte.Numero();
    }

    cle = {};
    cle.NumeroEleve = AEleve;
    cle.NumeroNaturePunition = nature;
    cle.DateDemande = FPlaces->DateDeLaPlace(APlace);
    for (TParcoursCle<TypePunition> p(FPunitions->IndexEleveNatureDate, cle, 3); p.Suivant();)
        if (CouvreLaPlace(p.Article(), APlace)) {
            AExacte = true;
            return p.Numero();
        }
    return 0;
}

bool TRequetesPunition::UnEleveExcluDeCoursALaPlace(std::span<const uint32_t> AEleves, int32_t APlace,
                                                   bool AStricte) {
    for (uint32_t eleve : AEleves) {
        bool exacte;
        if (ExclusionDeCoursALaPlace(eleve, APlace, exacte) != 0 && (!AStricte || exacte)) return true;
    }
    return false;
}
