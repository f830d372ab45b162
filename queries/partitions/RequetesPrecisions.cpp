#include "queries/partitions/RequetesPrecisions.h"

#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <set>

TLX_CLASS_IMPL(TRequetesSaisiePrecision)
TLX_CLASS_IMPL(TRequetesPrecisionDroit)
TLX_CLASS_IMPL(TRequetesModalite)
TLX_CLASS_IMPL(TRequetesRelationMatiereMEF)

std::vector<int32_t> TRequetesSaisiePrecision::IndicesGroupesPrecisionDeLaRelation(uint32_t ARelation) {
    std::set<int32_t> indices;
    TypeSaisiePrecision precision;
    for (uint32_t n : FPrecisions->NumerosParRelationCoursRessource(ARelation))
        if (FPrecisions->TryLireArticle(n, precision)) indices.insert(precision.IndiceGroupePrecision);
    return {indices.begin(), indices.end()};
}

TypeEnsembleCardinal TRequetesSaisiePrecision::PrecisionsDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal precisions;
    for (uint32_t relation : FRelationsCours->NumerosRelationsDuCoursSurDomaine(ACours, ADomaine))
        for (uint32_t n : FPrecisions->NumerosParRelationCoursRessource(relation)) precisions.Add(n);
    return precisions;
}

bool TRequetesPrecisionDroit::MemesPrecisionsDeDroit(uint32_t ASource, uint32_t ACible) {
    const std::vector<uint32_t> source = FPrecisions->NumerosParCours(ASource);
    if (source.size() != FPrecisions->NumerosParCours(ACible).size()) return false;
    TypePrecisionDroit p;
    for (uint32_t n : source) {
        if (!FPrecisions->TryLireArticle(n, p)) return false;
        if (FPrecisions->ChercherPrecision(GPDS_Cours, ACible, p.Pour.Genre, p.Pour.NumeroPour, p.Genre) == 0)
            return false;
    }
    return true;
}

bool TRequetesModalite::EstModaliteDeCoEnseignement(uint32_t AModalite) const {
    TypeModalite modalite;
    TypeModaliteGEP modaliteGEP;
    return FModalites->TryLireArticle(AModalite, modalite) &&
           FModalitesGEP->TryLireArticle(modalite.NumeroModaliteGEP, modaliteGEP) && modaliteGEP.CoEns;
}

bool TRequetesRelationMatiereMEF::RelationMatiereMEFUtilisable(uint32_t ARelation) {
    TypeRelationMatiereMEF r;
    TypeMEF mef;
    return FRelations->TryLireArticle(ARelation, r) && !r.Desactivee &&
           TypeDuree() < r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement + r.DureeReduiteEtablissement &&
           FMEF->TryLireArticle(r.NumeroMEF, mef) && mef.NumeroNiveau != 0 &&
           FMeresFilles->NombreRelationsFilles(ARelation) == 0;
}

bool TRequetesRelationMatiereMEF::StructurePRVDeLaRelation(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                                           uint32_t& AStructure) {
    AStructure = 0;
    TypeRelationMatiereMEF r;
    TypeMEF mef;
    if (!FRelations->TryLireArticle(ARelation, r) || !FMEF->TryLireArticle(r.NumeroMEF, mef)) return false;
    TypeRelationMatiereMEF mere;
    const uint32_t matiere = FRelations->TryLireArticle(r.NumeroRelationMere, mere) ? mere.NumeroMatiere : r.NumeroMatiere;
    TypeDuree duree;
    switch (AGenre) {
    case gdpClasse: duree = r.DureeClasseEtablissement; break;
    case gdpDedoublee: duree = r.DureeDedoubleeEtablissement; break;
    case gdpReduite: duree = r.DureeReduiteEtablissement; break;
    }
    AStructure = FStructures->ChercherStructure(mef.NumeroNiveau, matiere, r.ModaliteDElection, r.NumeroMatiere,
                                                r.NumeroDiscipline, AGenre, duree, r.NumeroPonderation);
    return AStructure != 0;
}
