#include "queries/disponibilite/RequetesContraintes.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TRequetesContraintes)

namespace {

uint32_t ImageJours(const TypeJoursSemaine& AJours) {
    uint32_t image = 0;
    for (int d = 0; d < 7; ++d)
        if (AJours.Contains(TypeJourSemaine(d))) image |= 1u << d;
    return image;
}

// The fields a teacher and a class share.
template <class T>
void CopierCommun(const T& AContraintes, TypeContraintesRessource& AResultat) {
    AResultat.TravailEnDemiJournee = AContraintes.TravailEnDemiJournee ? 1 : 0;
    AResultat.MaxHeuresParJour = AContraintes.MaxHeuresParJour;
    AResultat.MaxHeuresMatin = AContraintes.MaxHeuresMatin;
    AResultat.MaxHeuresApresMidi = AContraintes.MaxHeuresApresMidi;
    AResultat.MaxMatinsTravailles = AContraintes.MaxMatinsTravailles;
    AResultat.MaxApresMidisTravailles = AContraintes.MaxApresMidisTravailles;
    AResultat.JoursEcourtesAuPlusTotGarantis = AContraintes.JoursEcourtesAuPlusTotGarantis;
    AResultat.NombreHeuresEcourteesAuPlusTot = AContraintes.NombreHeuresEcourteesAuPlusTot;
    AResultat.JoursEcourtesAuPlusTardGarantis = AContraintes.JoursEcourtesAuPlusTardGarantis;
    AResultat.NombreHeuresEcourteesAuPlusTard = AContraintes.NombreHeuresEcourteesAuPlusTard;
    AResultat.JoursConcernesDemiPension = ImageJours(AContraintes.JoursConcernesDemiPension);
}

// The row, or the table's default row when it cannot be read.
template <class TTable, class T>
T LireOuDefaut(TTable* ATable, uint32_t ANumero) {
    T record;
    if (!ATable->TryLireArticle(ANumero, record)) ATable->InitialiserArticle(&record);
    return record;
}

} // namespace

void TRequetesContraintes::ContraintesRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                TypeContraintesRessource& AResultat) {
    AResultat = {};
    const auto entete = [&](uint32_t AOccurences) {
        AResultat.Genre = uint32_t(AGenre);
        AResultat.Numero = ARessource;
        AResultat.NombreDOccurences = AOccurences;
    };
    switch (AGenre) {
    case Professeur: {
        TypeProfesseur p;
        if (!FProfesseurs->TryLireArticle(ARessource, p)) return;
        entete(uint32_t(p.NombreDOccurences));
        const auto c = LireOuDefaut<TXiContraintesProfesseur, TypeContraintesProfesseur>(FContraintesProfesseurs,
                                                                                         p.NumeroContraintes);
        CopierCommun(c, AResultat);
        AResultat.JoursLibresGarantis = c.JoursLibresGarantis;
        AResultat.DemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
        return;
    }
    case Groupe:
        if (FGroupes->Existe(ARessource)) entete(1);
        return;
    case Classe: {
        TypeClasse k;
        if (!FClasses->TryLireArticle(ARessource, k)) return;
        entete(1);
        CopierCommun(LireOuDefaut<TXiContraintesClasse, TypeContraintesClasse>(FContraintesClasses,
                                                                              k.NumeroContraintes),
                     AResultat);
        return;
    }
    case PartieDivision:
        if (!FParties->Existe(ARessource)) return;
        ContraintesRessource(Classe, FParties->GetNumeroClasse(ARessource), AResultat);
        AResultat.Genre = uint32_t(PartieDivision);
        AResultat.Numero = ARessource;
        AResultat.NombreDOccurences = 1;
        return;
    case Salle: {
        TypeSalle s;
        if (!FSalles->TryLireArticle(ARessource, s)) return;
        entete(uint32_t(s.NombreDOccurences));
        return;
    }
    default:
        return;
    }
}
