#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"

#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiRelationPeriodeNotationClasse_Base)
TLX_CLASS_IMPL(TXiRelationPeriodeNotationClasse)

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins,
                                                                             TXiClasse* AClasses,
                                                                             TXiPeriodeNotation* APeriodes)
    : FBulletins(ABulletins), FClasses(AClasses), FPeriodes(APeriodes) {
    IndexClassePeriode = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation"});
    IndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
    IndexBulletin = DeclarerIndex(false, {u"NumeroBulletin"});
}

void TXiRelationPeriodeNotationClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FBulletins) DeclarerReferencement(u"NumeroBulletin", FBulletins, false);
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, true);
}

void TXiRelationPeriodeNotationClasse::RemplirArticleDefaut(TypeRelationPeriodeNotationClasse& ARecord) {
    TXiRelationPeriodeNotationClasse_Base::RemplirArticleDefaut(ARecord);
    ARecord.Coefficient = 256;
    ARecord.Arrondi = Type_Arrondi::PasDArrondi;
    ARecord.BulletinPublie = true;
    ARecord.RelevePublie = true;
    if (FBulletins) ARecord.NumeroBulletin = FBulletins->NumeroBulletinStandard();
}

uint32_t TXiRelationPeriodeNotationClasse::NumeroDeRelation(uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroPeriodeNotation = APeriode;
    return IndexClassePeriode->Chercher(cle);
}

const TypeRelationPeriodeNotationClasse* TXiRelationPeriodeNotationClasse::Relation(uint32_t AClasse,
                                                                                    uint32_t APeriode) {
    const uint32_t numero = NumeroDeRelation(AClasse, APeriode);
    return numero == 0 ? nullptr : &GetArticle(numero, 2)->Contenu();
}

bool TXiRelationPeriodeNotationClasse::NotesCloturees(uint32_t APeriode, uint32_t AClasse) {
    const TypeRelationPeriodeNotationClasse* r = Relation(AClasse, APeriode);
    return r && r->NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::AppreciationsCloturees(uint32_t APeriode, uint32_t AClasse) {
    const TypeRelationPeriodeNotationClasse* r = Relation(AClasse, APeriode);
    return r && r->AppCloturee;
}

uint32_t TXiRelationPeriodeNotationClasse::BulletinDeLaClasse(uint32_t AClasse, uint32_t APeriode) {
    if (FPeriodes && FClasses && FPeriodes->EstPeriodeOfficielle(APeriode) && FClasses->Existe(AClasse) &&
        FClasses->GetGenreNotation(AClasse) != FPeriodes->GenreNotationDePeriode(APeriode))
        return 0;
    const TypeRelationPeriodeNotationClasse* r = Relation(AClasse, APeriode);
    return r ? r->NumeroBulletin : 0;
}
