#include "queries/eleves/RequetesBulletin.h"

#include "queries/eleves/RequetesEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TRequetesBulletin)

uint32_t TRequetesBulletin::BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode) {
    const uint32_t classe = FEleves->DerniereClasseDeLEleveSurLAnnee(AEleve);
    TypeClasse c;
    if (!classe || !FEleves->Classes()->TryLireArticle(classe, c)) return 0;
    if (FPeriodes->EstPeriodeOfficielle(APeriode) && FPeriodes->GenreNotationDePeriode(APeriode) != c.GenreNotation)
        return 0;
    TypeRelationPeriodeNotationClasse r;
    if (!FRelations->TryLireArticle(FRelations->NumeroDeRelation(classe, APeriode), r)) return 0;
    return r.NumeroBulletin;
}
